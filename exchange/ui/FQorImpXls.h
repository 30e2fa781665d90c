#pragma once

#include "exchange/FormatyImportu.h"
#include "exchange/Skoroszyt.h"
#include "framework/ImportXls.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QHash>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTabWidget;
class QTableView;
class TDmQORDokument;
class TQORKonfigXls;
struct TOpcjeKonwersjiEdi;
struct TOpcjeImportuPlikuEdi;
struct TOpcjeKontrahentowZXls;
struct TOpcjeTowarowZXls;
struct TStanWalidacji;
class TDmQORWDWykazy;
class TMHeader;
class TMTextGrid;
class TModelPodgladu;

// The spreadsheet import window: it works in one kind, fixed when it opens (0 goods lines, tab "Towar";
// 1 contractors by tax id, tab "Kontrahent"; 2 goods by codes, tab "Wykaz Towar"), keeps the named import
// formats of that kind, opens one workbook and shows a preview of the chosen sheet.
class TFQorImpXls : public TFmQORWDDlgBase
{
public:
    TFQorImpXls(QWidget* owner, TDmQORWDWykazy* wykazy, TImportXls::TObslugaPozycji obslugaPozycji,
                TDmQORDokument* dokument, TImportXls::TObslugaPoImporcie obslugaPoImporcie,
                QStringList* odbiorcaNazwyPliku, bool pytajOPonownyImport);
    ~TFQorImpXls() override;

    // Registers the window behind the framework's entries.
    static void Zarejestruj();
    // The opening routine: creates, shows modally and frees the window.
    static bool PokazImportXls(const TImportXls::TParametry& parametry, TMacSetOfIntegers& znalezione);
    // The file dialog of "Otworz": gives the chosen path, empty when cancelled. Tests put their own.
    using TWyborPliku = std::function<QString(QWidget* okno, const QString& katalog, const QString& filtr)>;
    static TWyborPliku UstawWyborPliku(TWyborPliku wybor);

    // Everything the opening routine does before the window is shown (kind, modes, formats, states).
    void Przygotuj(int rodzajImportu, TImportXls::TObslugaWyniku obslugaWyniku, bool trybRabatow);

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    // --- formats ---------------------------------------------------------------------------------------
    void WczytajFormaty();
    bool ZapiszFormaty();
    void UsunBiezacyFormat();
    void WybierzDomyslnyFormat();
    void UstawDomyslnyFormat();
    void UsunDomyslnyFormat(const QString& typ);
    void PokazBiezacyFormat();
    void PokazFormatTowar();
    void PokazFormatKontr();
    void PokazFormatWykTow();
    bool ZapiszFormatZKontrolek(const QString& typ);
    bool ZnajdzBiezacyFormat(int& pozycja) const;

    // --- the workbook ----------------------------------------------------------------------------------
    TSkoroszyt& PodajSkoroszyt();
    // Opens `PlikXls` unless it is the file held, lists its sheets and chooses one; raises on failure.
    void OtworzSkoroszyt();
    void WybierzArkusz(int poprzedniNumer, const QString& poprzedniaNazwa);
    bool CzyArkuszPusty(int arkusz);
    void OdswiezPodglad();
    void WypelnijPodglad();
    QString PodajTekstKomorki(int wiersz, int kolumna, int tryb);
    static bool PodajNumerKolumny(const QString& identyfikator, int& numer);
    static bool PodajAdresKomorki(const QString& adres, int& kolumna, int& wiersz);
    bool CzyPokazacPodglad();
    void WyczyscPola(bool zNazwa);
    void ZablokujPola();
    void OdblokujPola();

    // --- checks and the imports of the three tabs ----------------------------------------------------------
    // The tab's entries and the window's state as the checks read them.
    TStanWalidacji StanWalidacji();
    bool ZwalidujFormatTowaru(QString& komunikat);
    bool ZwalidujFormatKontrahenta(QString& komunikat);
    bool ZwalidujFormatWykazuTowarow(QString& komunikat);
    // The options of the headless runs, read from the entries on the main thread before a run starts.
    TOpcjeKonwersjiEdi OpcjeKonwersji();
    TOpcjeImportuPlikuEdi OpcjeImportuEdi();
    TOpcjeKontrahentowZXls OpcjeKontrahentow();
    TOpcjeTowarowZXls OpcjeTowarow();
    // The conversion passes and their imports; true when a pass was imported (the window then closes with OK).
    bool ImportujTowary();
    void ImportKontrahentow();
    void WyszukajTowary();
    // The import folder and code page between the window and a settings object, either way.
    void PrzekazKatalogIKodowanie(TQORKonfigXls& konfiguracja, bool doUstawien);
    // The converted file: "Impxls.imp" in the user's own EDI working folder.
    QString PodajSciezkePlikuEdi() const;

    // --- document predicates ---------------------------------------------------------------------------
    bool CzyDokumentSprzedazy();
    bool CzyCenaPrzedRabatemJakoCena();
    bool CzyDokumentZCenaSprzedazy();
    bool CzyIloscWZgrzewce();
    bool CzyIlosciDlaSklepow();
    void UstawPanelCen();
    void UstawTrybRabatow();

    // --- state read by the callers and the later steps of an import --------------------------------------
    const QString& PodajPlikXls() const { return PlikXls; }
    int PodajNrArkusza() const { return NrArkusza; }
    int PodajNrBiezacegoFormatu() const { return NrBiezacegoFormatu; }
    const QString& PodajKatalogImpRoboczy() const { return KatalogImpRoboczy; }
    const TMacSetOfIntegers& PodajZnalezioneId() const { return ZnalezioneId; }
    const TFormatyImportu& PodajFormaty() const { return Formaty; }
    // The folder of the program's binaries, ending in a separator.
    static QString KatalogBinariow();

private:
    void Zbuduj();
    void ZbudujTowar(QWidget* strona);
    void ZbudujKontrahent(QWidget* strona);
    void ZbudujWykazTowar(QWidget* strona);
    QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, int x, int y,
                     const char* id = nullptr);
    QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int x, int y, int szerokosc = 35);
    QCheckBox* Brutto(QWidget* rodzic, const char* nazwa, int x, int y, const char* id = nullptr);
    TMTextGrid* SiatkaFormatow(QWidget* rodzic, TMHeader*& naglowek, const char* nazwaNaglowka,
                               const char* nazwaSekcji, const char* nazwa, const char* idTytulu, int rodzaj);
    QTableView* Podglad(QWidget* rodzic, const char* nazwa, bool rozmiary);
    QString Tekst(const QString& id, const QString& domyslny) const;
    int X(int x) const { return int(x * FSkala + 0.5); }

    QComboBox* ListaArkuszy() const;
    QLineEdit* PoleWierszaOd() const;
    QLineEdit* PoleWierszaDo() const;
    QTableView* SiatkaPodgladu() const;
    TMTextGrid* SiatkaFormatowRodzaju() const;
    QLineEdit* PoleNazwy() const;
    // Whether the control belongs to the page of the window's kind.
    bool CzyNaStronieRodzaju(QWidget* kontrolka) const;
    void DostosujTowar(QWidget* kontrolka);
    void DostosujKontrahent(QWidget* kontrolka);
    void DostosujWykazTowar(QWidget* kontrolka);
    void DostosujListeArkuszy(QComboBox* lista, const char* id);
    void UstawWeryfikacjePoParametrze();
    bool ZapiszFormat();
    // False when the import stopped before it began (no sheet, no verification column, a No).
    bool Import();
    void WybierzArkuszFormatu(QComboBox* lista, const FormatImportu& format);
    static TWyborPliku PodajWyborPliku();
    bool WczytajKolumnyIlosci(const QString& tekst);
    bool WczytajWierszNumerowSklepow(const QString& tekst);
    int Pytaj(const QString& id, const QString& tekst, const QString& idTytulu, const QString& tytul, int flagi);
    int TypDokumentu();
    int Opcja1Bin();

    TDmQORWDWykazy* Wykazy;
    TImportXls::TObslugaPozycji ObslugaPozycji;
    TDmQORDokument* Dokument;
    TImportXls::TObslugaPoImporcie ObslugaPoImporcie;
    QStringList* OdbiorcaNazwyPliku;
    bool PytajOPonownyImport;
    TImportXls::TObslugaWyniku ObslugaWyniku;
    bool TrybRabatow = false;

    TFormatyImportu Formaty;
    TMacSetOfIntegers ZnalezioneId{100};
    TMacSetOfIntegers KolumnyIlosci{100};
    QString PlikXls;
    QString NazwaPlikuEdi = QStringLiteral("Impxls");
    QString SciezkaPlikuEdi;
    QString KatalogImpRoboczy;
    int KodowanieImpRobocze = 0;
    int RodzajImportu = 0;
    int NrArkusza = -1;
    int IleWierszyArkusza = -1;
    int IleKolumnArkusza = -1;
    int NrBiezacegoFormatu = -1;
    int NrPoprzedniegoFormatu = -1;
    int NrPrzebiegu = 0;
    int WierszNumerowSklepow = 0;
    int RodzajWeryfikacji = 0;
    bool FormatPokazany = false;
    bool EdycjaFormatu = false;
    bool DodawanieFormatu = false;
    bool JestFormatDomyslny = false;
    bool PolaZablokowane = false;
    bool DokumentSprzedazy = false;
    // While WyczyscPola shows the entries again: empty them, and the name entries too.
    bool Czyszczenie = false;
    bool CzyszczenieNazwy = false;
    std::unique_ptr<TSkoroszyt> Skoroszyt;
    double FSkala = 1;

    QTabWidget* PCImport = nullptr;
    QWidget* TsTowar = nullptr;
    QWidget* TsPotwierdzenie = nullptr;
    QWidget* TsWykazTowar = nullptr;
    QWidget* PBottom = nullptr;
    QWidget* PanCennikProd = nullptr;
    QScrollArea* SbFormatPola = nullptr;
    TMHeader* HFormatList = nullptr;
    TMHeader* HFormatKontr = nullptr;
    TMHeader* HFormatWykTow = nullptr;
    TMTextGrid* GrFormatList = nullptr;
    TMTextGrid* GrFormatKontr = nullptr;
    TMTextGrid* GrFormatWykTow = nullptr;
    QTableView* SgPodglad = nullptr;
    QTableView* SgPodgldKontr = nullptr;
    QTableView* SgPodgladWykTow = nullptr;
    TModelPodgladu* ModelPodgladu[3] = {};
    QComboBox* CbArkusz = nullptr;
    QComboBox* CbArkuszKontr = nullptr;
    QComboBox* CbArkuszWykTow = nullptr;
    QComboBox* CbWeryfiTow = nullptr;
    QComboBox* CbSzukajWykTow = nullptr;
    QCheckBox* CbSzukajTezKodyDod = nullptr;
    QLineEdit* ENazSzablon = nullptr;
    QLineEdit* ENazSzablonKontr = nullptr;
    QLineEdit* ENazSzablonuWykTow = nullptr;
    QLineEdit* ERow = nullptr;
    QLineEdit* ERowStop = nullptr;
    QLineEdit* ERowKontr = nullptr;
    QLineEdit* ERowStopKontr = nullptr;
    QLineEdit* EdRowStartWykTow = nullptr;
    QLineEdit* EdRowStopWykTow = nullptr;
    QLineEdit* ECellKontr = nullptr;
    QLineEdit* ENIPKontr = nullptr;
    QHash<QString, QLineEdit*> PolaTowaru;
    QHash<QString, QCheckBox*> PolaBrutto;
    QHash<QString, QLabel*> Etykiety;
    QHash<QString, QLineEdit*> PolaWykazu;
};
