#pragma once

#include "app/ParametryWywolania.h"
#include "app/engine/ObslugaPracy.h"
#include "app/engine/OpcjeUruchomienia.h"
#include "app/ui/StrukturaPliku.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/MacListOfIntegers.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenuBar;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class TDmQORListaMagazynow;
class TQORCzekanieNaZapis;
class TDmQORWDWykazy;
class TUslugiPartiiMagazynowych;
class TDziennikPracy;
class TMConfig;
class TMExceptionDialog;
class TMFile;
class TMStatusButton;
class TMStatusButtonBar;
class TQORBazaDanych;
class TQorAktual;
class Tfrm_progress;
struct TOpcjaOkna;

// The tool's main window and the owner of everything that lives as long as the program: the connection,
// the configuration module, the warehouse list, the run log and every option of a run on four tabs. It
// starts the program (log-in, configuration, options from the defaults file and the group "TRELVO"), runs
// an unattended contractor import from the command line, and saves the options when the operator closes
// it. In batch mode nothing waits on a window: every message goes to the run log only.
class Tfrm_main : public QMainWindow, public TObslugaPracy
{
public:
    // What the window asks when it needs a file: the open or save dialog of the system unless replaced
    // (the Qt form of the filter, an initial folder and file name); an empty result means cancelled.
    using TWyborPliku = std::function<QString(bool doZapisu, const QString& filtr, const QString& katalog,
                                              const QString& nazwa)>;

    // The arguments without the program's name. The program's folder holds the run log and the file names
    // of a parameter file; empty means the folder of the executable when writable, else the user's data
    // folder.
    explicit Tfrm_main(const QStringList& argumenty, const QString& katalogProgramu = {},
                       QWidget* owner = nullptr);
    ~Tfrm_main() override;

    // --- lifecycle -----------------------------------------------------------------------------------------
    void FormCreate();
    // The first show: connects, prepares the configuration, the warehouse list and the options, logs the
    // start and, in batch mode, checks the action and the file and starts the run.
    void FormShow();
    void FormCloseQuery(bool& CanClose);
    void TimerUkryjTimer();
    bool CzySklepShoperSkonfigurowany();
    bool CzySklepInternetowy();
    // The exit code for the scheduler (KodyWyjscia.h).
    int PodajKodWyjscia() const { return FKodWyjscia; }
    // The program's main window ends the application when it closes.
    void UstawKoniecAplikacji(bool koniec) { FKoniecAplikacji = koniec; }

    // --- command line and run log --------------------------------------------------------------------------
    void WczytajParametryWywolania(const QStringList& argumenty);
    // A message box in normal work (flags as TxTools::MsgBox), and always one line of the run log; flags -1
    // only logs. The box's answer, or 0 when none was shown.
    int PokazKomunikat(const QString& tekst, const QString& tytul, int flagi);

    // --- options
    // ---------------------------------------------------------------------------------------------
    void UstawOpcjeDomyslne();
    void ZbierzOpcje(TMConfig& opcje);
    void UstawOpcje(TMConfig& opcje);

    // --- parameter files and the group "TRELVO"
    // --------------------------------------------------------------
    bool OtworzPlikDomyslny();
    // Whether the defaults file was there and read.
    bool WczytajPlikDomyslny();
    bool OtworzPlikParametrow();
    void ImportujOpcjeZPliku();
    bool UtworzPlikParametrow();
    void ZapiszPlikParametrow(TMConfig& opcje);
    void EksportujOpcjeDoPliku();
    void ZapiszOpcjeWBazie();

    // --- commands
    // ---------------------------------------------------------------------------------------------
    void ZapisDoBazyClick();
    // The access data of the public registers that the contractor window's update from the registers uses.
    void KonfiguracjaImportuKontrClick();
    void EksportDoPlikuTrelvoClick();
    void ImportZPlikuTrelvoClick();
    void Informacja1Click();
    void ImportTowMenuClick();
    void EksportTowMenuClick();
    void ImportAsortymentowMenuClick();
    void EksportAsortymentowMenuClick();
    void StrukturaplikuImportuTowMenuClick();
    void ImportKontrMenuClick();
    void EksportKontrMenuClick();
    void StrukturaplikuImportuKontrMenuClick();
    bool SprawdzStrukturePliku(int rodzajRekordu, int typPliku, const QString& separator,
                               const QStringList& mapaPol);
    void MStatusButtonBar1ButtonClick(TMStatusButton* przycisk, bool& handled);
    void MStatusButtonBar2ButtonClick(TMStatusButton* przycisk, bool& handled);
    void MStatusButtonBar4ButtonClick(TMStatusButton* przycisk, bool& handled);
    void MStatusButtonBar5ButtonClick(TMStatusButton* przycisk, bool& handled);

    // --- options that depend on each other or on the input file's structure -----------------------------
    void RBPominTowarBezNazwyClick();
    void RBTowaryAktywneClick();
    void RBTowaryUsunieteClick();
    void RBKontrahenciAktywniClick();
    void RBKontrahenciUsunieciClick();
    void UpDownMinDlugoscKoduClick();
    void UpDownMaxDlugoscKoduClick();
    void SBWybMag2StanMagClick();
    void SBWybMag2StanMinClick();
    void SBWybMag2StanMaxClick();
    void cb_nowykontrClick();
    void cb_odbiorcaClick();
    void cb_dostawcaClick();
    void cb_gdyKontaktyStaleClick();
    void cb_gdyKontaktyTymczasoweClick();
    void cb_gdyZnamyNIPClick();
    void cb_gdyNieZnamyNIPuClick();
    void cb_gdyZakladPracyChrClick();
    void cb_gdyNieZakladPracyChrClick();

    // --- TObslugaPracy: what a run needs of the window ----------------------------------------------------
    int Pytanie(const QString& tekst, const QString& tytul, int flagi) override;
    void Komunikat(int nr, const QString& tekst, int wartosc, int stan) override;
    void Dziennik(const QString& tekst) override;
    QString WybierzPlik(bool doZapisu, const QString& filtr, const QString& katalog,
                        const QString& nazwa) override;
    void Czekaj(TQorAktual& praca, const QString& tytul) override;

    TWyborPliku WyborPliku;

    // --- state
    // ----------------------------------------------------------------------------------------------
    bool UnikalnoscNIP = false;
    int BiezacyPlType = 0;
    bool ZamykanieBezPytania = false;
    bool BuforTowarowWczytany = false;
    int BiezacyOdLinii = 2;
    int BiezacyDoLinii = 999999;
    std::unique_ptr<TQORBazaDanych> BazaDanych;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORListaMagazynow> ListaMagazynow;
    std::unique_ptr<TUslugiPartiiMagazynowych> UslugiPartii;
    TParametryWywolania Wywolanie;
    std::unique_ptr<TDziennikPracy> PlikLogu;
    TMacSetOfIntegers ImportStanow{100};
    TMacSetOfIntegers ImportStanowMin{100};
    TMacSetOfIntegers ImportStanowMax{100};
    TMacListOfIntegers PolaPlikuTow{100};
    TMacListOfIntegers PolaPlikuKontr{100};
    QStringList MapaPolTow;
    QStringList MapaPolKontr;
    QStringList OpisyStawekVAT;
    int BiezacyKwalifikator = 0;
    std::unique_ptr<TMFile> PlikParametrowOdczyt;
    bool JestSklepInternetowy = false;
    int StratyMiesaWgSprzedazy = 0;

    // Option members.
    QString NazwaPlikuImportuTow;
    QString NazwaPlikuEksportuTow;
    QString NazwaPlikuImportuKontr;
    QString NazwaPlikuEksportuKontr;
    QString NazwaPlikuKonfiguracji;
    int PlTypeTow = 0;
    int PlTypeKontr = 0;
    int TypPlikuTow = 0;
    int TypPlikuKontr = 0;
    QString SeparatorTow = QStringLiteral("\t");
    QString SeparatorKontr = QStringLiteral("\t");
    int KwalifikatorTekstuTow = 0;
    int KwalifikatorTekstuKontr = 0;
    int FormatCen = 0;
    int OdLiniiTow = 2;
    int DoLiniiTow = 999999;
    int OdLiniiKontr = 2;
    int DoLiniiKontr = 999999;
    QString PoleAktywnyTow;
    QString PoleUsunietyTow;
    QString PoleAktywnyKontr;
    QString PoleUsunietyKontr;
    QString PoleTypTowarZwy;
    QString PoleTypTowarPra;
    QString PoleTypTowarPal;
    QString PoleTypTowarKar;
    QString PoleTypTowarWin;
    QString PoleTypTowarZestaw;
    QString PoleTypTowarReceptura;
    QString PoleTypOpakowanie;
    QString PoleTypUsluga;
    QString PoleTypPrepaid;
    QString PoleDostawca;
    QString PoleOdbiorca;
    QString PoleProducent;
    QString PoleSklep;

    // --- controls (object names as documented) ----------------------------------------------------------
    QMenuBar* MainMenu1;
    QTabWidget* PageControl;
    TMStatusButtonBar* MStatusButtonBar1;
    TMStatusButtonBar* MStatusButtonBar2;
    TMStatusButtonBar* MStatusButtonBar4;
    TMStatusButtonBar* MStatusButtonBar5;
    QTimer* TimerUkryj;
    TMExceptionDialog* MExceptionDialog;
    Tfrm_progress* frm_progress;

    QCheckBox *cb_akttow, *cb_nowetowary, *cb_noweasortymenty, *cb_noweartykuly, *cb_nowejednostki,
        *cb_nowestawki, *cb_nowekategorie, *cb_noweparametry, *cb_nowekodywazone, *cb_akceptujKodyWlasneEAN;
    QLineEdit *EdWybMag2StanMag, *EdWybMag2StanMin, *EdWybMag2StanMax;
    QAbstractButton *SBWybMag2StanMag, *SBWybMag2StanMin, *SBWybMag2StanMax;
    QComboBox* CBSumowanieStanow;
    QCheckBox *cb_importStanowUjemnych, *cb_formatujJM, *cb_KodyZaczynajaceSieOdZera,
        *cb_KodyZawierajaceLitery, *cb_SprawdzajCyfreKontrolnaWEAN;
    QLineEdit* EdKodyKrotkie;
    QSpinBox *UpDownMinDlugoscKodu, *UpDownMaxDlugoscKodu;
    QLineEdit *EdMinDlugoscKodu, *EdMaxDlugoscKodu;
    QCheckBox *cb_KodyWazone, *cb_PrzywrocUsuniety, *cb_AutoCKU;
    QComboBox *cb_poziomCenyZakupuImp, *cb_poziomCenSprzedazyImp, *cb_poziomCenyZakupuEksp,
        *cb_poziomCenSprzedazyEksp;
    QCheckBox *cb_eksportBezCen, *cb_eksportBezMarz, *cb_eksportBezKategorii, *cb_eksportBezKodow,
        *cb_eksportStanowMag, *cb_eksportStanowMinMax;
    QRadioButton *RBPominTowarZTaSamaNazwa, *RBDodajTowarZTaSamaNazwa, *RBDodajJakoKodDodatkowy;
    QRadioButton *RBPominTowarBezNazwy, *RBDodajTowarZNazwaAuto, *RBDodajTowarBezNazwy;
    QRadioButton *RBPominTowarBezKodu, *RBDodajKodWlasny, *RBPytajOKodTowaru;
    QRadioButton *RBTowaryWszystkie, *RBTowaryAktywne, *RBTowaryUsuniete;
    QRadioButton *RBTowaryWszystkieEksp, *RBTowaryAktywneEksp, *RBTowaryUsunieteEksp;
    QComboBox* CBArtykuly;
    QCheckBox* cb_SzukajTezPoKodachDod;
    QCheckBox *cb_aktkontr, *cb_nowykontr;
    QRadioButton *rb_dodajKontrBezNIPu, *rb_pominKontrBezNIPu, *rb_dodajKontrBezNIPuJesliInnyAdres;
    QCheckBox* cb_unikalnoscNIP;
    QComboBox *CBTypIdentyfikacjiKontrahenta, *CBPoprawnoscNIP;
    QRadioButton *rb_PominBoTakiNIPJuzJest, *rb_DodajChociazTakiNIPJuzJest, *rb_DodajJesliMaInnyAdres;
    QCheckBox *cb_dostawca, *cb_odbiorca, *cb_producent, *cb_sklep, *cb_odbiorcaPlatnik, *cb_dostawcaPlatnik;
    QRadioButton *RBKontrahenciWszyscy, *RBKontrahenciAktywni, *RBKontrahenciUsunieci;
    QCheckBox *cb_gdyOdbiorca, *cb_gdyDostawca, *cb_gdyProducent, *cb_gdySklep, *cb_gdyStaly,
        *cb_gdyKontaktyStale, *cb_gdyKontaktyTymczasowe, *cb_gdyZnamyNIP, *cb_gdyNieZnamyNIPu,
        *cb_gdyZakladPracyChr, *cb_gdyNieZakladPracyChr, *cb_wysylajOsobyUprawnione;
    QRadioButton *RBKontrahenciWszyscyEksp, *RBKontrahenciAktywniEksp, *RBKontrahenciUsunieciEksp;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void ZbudujOkno();
    QWidget* ZbudujImportTowarow();
    QWidget* ZbudujEksportTowarow();
    QWidget* ZbudujImportKontrahentow();
    QWidget* ZbudujEksportKontrahentow();
    void ZbudujMenu();
    void ZbudujTabeleOpcji();

    void Polacz();
    void Przygotuj();
    // The separator and date lines that open each start in the run log.
    void LogujPoczatek();
    // Frees the modules that use the connection and closes the session; false when it could not be closed.
    bool ZwolnijPolaczenie();
    void StartWsadowy();
    // Closes by the program's own decision: no question, no saving, the exit code for the scheduler.
    void ZamknijSam(int kodWyjscia);
    void PokazBlad(const std::exception& blad);
    // The contractor import of the menu and of a batch run; the exit code it earns.
    int ImportujKontrahentow();
    // One run: the worker is made on the window's options, opens its file and runs; it is freed and the
    // progress view emptied whatever happens. The exit code the run earns.
    int Uruchom(const std::function<bool(TQorAktual&)>& otworz,
                const std::function<void(TQorAktual&)>& start);
    TOpcjeUruchomienia OpcjeUruchomienia();
    TStrukturaPliku::TOtoczenie OtoczenieStruktury(bool towary);
    // Rule 2 of the status choices: a file without the status field cannot tell active from deleted.
    void SprawdzWyborStatusu(bool towary, QAbstractButton* klikniety);
    void WybierzMagazyny(TMacSetOfIntegers& zbior, QLineEdit* licznik);
    // Rule 7: of each pair of export conditions one stays ticked.
    void ZachowajJedenZPary(QCheckBox* klikniety, QCheckBox* drugi);
    void PowiazReguly();
    // Placement of the window: centred at a size that shows the widest tab whole, unless the user's is
    // stored.
    void UstawPolozenie();
    void ZapiszPolozenie();
    void ObsluzBar(int zakladka, TMStatusButton* przycisk, bool& handled);
    void DodajPrzyciskiBarow();

    const TOpcjaOkna* ZnajdzOpcje(const QString& klucz) const;
    bool ZastosujOpcje(TMConfig& opcje, const QString& klucz);
    void ZastosujOpcje(TMConfig& opcje, const QString& od, const QString& doKlucza);
    void ZastosujGrupeNIP(TMConfig& opcje, const QString& pierwszy, const QString& drugi,
                          QRadioButton* trzeci);
    void OdswiezLicznikMagazynow(const TMacSetOfIntegers& zbior, QLineEdit* licznik);
    // Reads the warehouse list again and rewrites the three stock counters.
    void OdswiezMagazyny();
    void OgraniczDlugosciKodow();
    void UstawPlikiDomyslne();
    void WczytajOpisyStawek();
    void UstawOpisyStawek(TMConfig& opcje);
    void UstawMapePol(TMConfig& opcje, QStringList& mapa, const QString& licznik, const QString& podstawa,
                      int ostatni);
    void PoprawMapyPol();
    void CzytajOtwartyPlik();
    // Whether the database's group held options of the window's.
    bool WczytajOpcjeZBazy();
    // The run log's lines on where this start's options came from and the files' code pages: the options the
    // window stored in the database win over the defaults file, which a line in the crontab cannot show.
    void LogujZrodloOpcji(bool zPliku, bool zBazy);
    void ZamknijPlikOdczytu();
    QString Wybierz(bool doZapisu, const QString& filtr, const QString& katalog, const QString& nazwa);

    QString FKatalogProgramu;
    std::vector<TOpcjaOkna> FOpcje;
    bool FPokazano = false;
    bool FKoniecAplikacji = false;
    int FKodWyjscia = 0;
    // Batch mode answers every message box of the shared modules itself; the answerer it replaced.
    std::function<int(const QString&, const QString&, int)> FPoprzedniaObsluga;
    bool FObslugaMsgBox = false;
    // Nor does it show a window while it waits for the database; the main thread's watcher it took off.
    TQORCzekanieNaZapis* FPoprzedniObserwatorCzekania = nullptr;
};
