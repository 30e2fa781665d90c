#pragma once

#include "contractors/OknoKontrahenta.h"
#include "framework/DmQORWDBase.h"
#include "framework/QorListaParametrow.h"
#include "framework/ui/FmQORFormularzElementu.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QHash>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

class QAbstractButton;
class QAbstractItemModel;
class QAction;
class QMenu;
class TDmQORListaElementow;
class TFmQORParametryKth;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QToolButton;
class TDmQORKontrahent;
class TDmQORListaKontrahentow;
class TDmQORListaMagazynow;
class TDmQORMagazyn;
class TMEditor;
class TMHeader;
class TMStatusButton;
class TMStatusButtonBar;
class TMTextGrid;
class TKontoLojFormularza;
class TMacSetOfIntegers;
class TRegulyEdycjiKontrahenta;

// The contractor edit window: a header with the name, the kind of contacts and the roles, and nine pages
// (additional addresses, general data with the FTP exchange settings, supplier, recipient, producer, shop,
// discounts, logistics, production). Every control has one branch that shows the record in it and, when
// editable, one that takes its value into the record; who may change what is asked of the contractor's edit
// rules at each question. The window writes nothing to the database: the record saves what it holds.
class TFmQORFormularzKontrahenta : public TFmQORFormularzElementu, public TOknoKontrahenta
{
public:
    TFmQORFormularzKontrahenta(QWidget* owner, TDmQORKontrahent* kontrahent);
    // Makes this window the one a contractor record opens.
    static void Zarejestruj();
    ~TFmQORFormularzKontrahenta() override;

    TDmQORKontrahent* PodajKontrahenta() const { return Kontrahent; }

    // --- rights (the contractor's edit rules) ---
    bool CzyMoznaZapisac() override;
    bool CzyMoznaModyfikowac() const;
    bool CzyMoznaEdytowacPole(int grupa) const;
    bool CzyMoznaEdytowacCzynnyPodatnikVat() const;
    bool CzyMoznaEdytowacCzynnyPodatnikUE() const;
    bool CzyMoznaEdytowacCzynnyPodatnikNonUE() const;
    bool CzyMoznaEdytowacOsobeFizyczna() const;
    bool CzyMoznaEdytowacTypyOsob() const;

    // --- frame ---
    QString PodajKluczRejestru() override { return QStringLiteral("Kontrahent"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;
    void DostosujWszystkieKontrolki() override;
    void AkceptujWszystkieKontrolki() override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ZapiszParametry(QList<int>& lista) override;
    void PokazStroneOdbiorcy();
    void PgCtrlChange();
    void UstawFokusNaStronie();
    bool CzyOsobaBezNIP() const;

    // --- TOknoKontrahenta ---
    void UstawBezZapisu(bool bezZapisu) override { TFmQORFormularzElementu::UstawBezZapisu(bezZapisu); }
    void WczytajUstawienia() override { TFmQORFormularzElementu::WczytajUstawienia(); }
    void ZapiszUstawienia() override { TFmQORFormularzElementu::ZapiszUstawienia(); }
    bool CzyMoznaEdytowac() override { return true; }
    int ShowModal() override { return TFmQORFormularzElementu::ShowModal(); }
    void UstawZastosowano() override { Zapisano = true; }
    bool CzyZastosowano() override { return Zapisano; }
    void PokazZakladkeOdbiorcy() override { PokazStroneOdbiorcy(); }

    // --- handlers of the buttons ---
    void SbKrajKontrahentaClick();
    void SbKasujKrajKontrahentaClick();
    void SbDodajWojewodztwoClick();
    void SbUsunWojewodztwoClick();
    void SbUstawKontoBankoweClick();
    void SbBankClick();
    void SbTypyOsClick();
    void SbPracownikClick();
    void SbZgodyClick();
    bool CzyMoznaRejestrowacZgody() const;
    bool CzyMoznaZapomniecDane() const;
    bool WprowadzNoweZgody();
    void SbPWDClick() { ZmienHasloFtp(false); }
    void SbEkspPWDClick() { ZmienHasloFtp(true); }
    void PgFtpChange();
    void SbDodajAdresClick();
    void SbUsunAdresClick();
    void SbAdresyUsunWojewClick();
    void SbDodajRodzWysylkiClick() { EdytujDaneLogistyczne(false); }
    void SbDodajKurieraClick() { EdytujDaneLogistyczne(true); }
    void SbUsunRodzWysylkiClick() { UsunDaneLogistyczne(false); }
    void SbUsunKurieraClick() { UsunDaneLogistyczne(true); }
    void SbMagazynProdClick();
    void SbKasujMagazynProdClick();
    void SbTowaryDostawcyClick();
    void SbTowaryOdbiorcyClick();
    void SbTowaryProducentaClick();
    void SbFormularzStalegoKlientaClick();
    void SbParametryStKliClick();
    void SbDostPlatnikaClick() { KliknijPlatnika(false); }
    void SbOdbPlatnikaClick() { KliknijPlatnika(true); }
    void SbMagazynClick();
    void SbKasujMagazynClick();

    // The account against the VAT taxpayers' list, for the bank-account window and the register processing.
    bool SprawdzRachunekWWykazieVat(const QString& konto, QString& nip, QString& komunikat);
    // The status-bar actions on the public registers: the contractor's data updated from the registers, and
    // its VAT and EU VAT statuses checked by its NIP. False without `akcja`, or when a right or the register
    // service is missing; nothing changes then.
    bool AktualizacjaDanych(bool akcja);
    bool SprawdzenieStatusuVat(bool akcja);

    // --- the recipient's individual price list ---
    void PMIKopiujCennikClick();
    void PMIWyczyscCennikClick();
    void SbTowRabStCenaClick();
    // A click on the producers' name title sorts them by name, reversing the direction at each click.
    void HdProducenciSectionClick(int sekcja);
    // The copy's source list never offers the edited contractor.
    void UsunBiezacegoZListy(TDmQORListaElementow& lista);

    // --- shop pickers and assignments ---
    void SbKrajClick();
    void SbKasujKrajClick();
    void SbCentralaDlaPelvinoClick();
    void SbKasujCentralaDlaPelvinoClick();
    void SbUzytkownicyClick();
    void SbOpiekunowieClick();
    bool CzyWidocznaCentralaFranszyzy() const;
    void PodajWartosciParametrowSklepu(TFmQORParametryKth& panel, TMacSetOfIntegers& wartosci);
    void UstawWartosciParametrowSklepu(TFmQORParametryKth& panel, TMacSetOfIntegers& wartosci);

    // --- producer discounts (supplier's grid `GrDostProd` with `dostawca`, else the recipient's) ---
    QString TekstRabatuProducenta(bool dostawca, int wiersz, bool doEdycji);
    // A typed percentage; an empty text or 0 removes the discount. Raises 2402 out of range.
    void AkceptujRabatProducenta(bool dostawca, int wiersz, const QString& tekst);
    // The up and down buttons: one whole percent up or down, the first step up from none 1 %.
    void ZmienRabatProducenta(bool dostawca, int wiersz, bool wGore);
    void UstawEdytoryRabatow();

    // --- check before saving ---
    void SprawdzPoprawnosc() override;
    bool PotwierdzAnulowanie() override;
    bool CzyZaznaczonaRola() const;
    void WyczyscZnacznikiWykazuVat();

    // --- contact persons (the grid's cell events) ---
    QString GrOsobyGetText(int kolumna, int wiersz) const;
    QString GrOsobyGetEditText(int kolumna, int wiersz) const;
    bool GrOsobyGetEditStyle(int kolumna, int wiersz) const;
    void GrOsobyAcceptText(int kolumna, int wiersz, const QString& tekst);
    void ZlecZaznaczenieOsoby(int wiersz);
    void ZaznaczOsobe(int wiersz);

    // Data members the pages share.
    QStringList NumeryNaszychKont;
    TQorListaParametrow ListaSterownikowEDI;
    TDateTime DataSprawdzeniaStatusu;
    bool StatusVatZmienionyRecznie = false;
    bool StatusUEZmienionyRecznie = false;
    bool StatusNonUEZmienionyRecznie = false;
    bool JednoKontoLoj = true;
    bool BylPlatnikiemDost = false;
    bool BylPlatnikiemOdb = false;
    bool OdznaczonoPlatnikaDost = false;
    bool OdznaczonoPlatnikaOdb = false;
    QString NazwaPlatnikaDost;
    QString NazwaPlatnikaOdb;
    // New consent decisions recorded in this window, lent to the record until it is saved.
    std::unique_ptr<TMacSetOfIntegers> NoweZgody;
    int FormaNowychZgod = 0;
    TDateTime DataNowychZgod;

    // --- loyalty accounts and cards (the panel of the recipient page) ---
    // The current account of the single-account panel, created on demand when `utworz` and allowed.
    TKontoLojFormularza* PodajKontoLoj(bool utworz);
    int PodajLiczbeAktywnychKont();
    int PodajLiczbeWidocznychKont();
    // The account of a row of `GrKonta`; none for the new-account row, which `nowyWiersz` then tells.
    TKontoLojFormularza* PodajKontoWiersza(int wiersz, bool* nowyWiersz = nullptr);
    void OtworzKontoWiersza(int wiersz);
    bool UsunKonto(int wiersz);
    bool UstalDaneKontaMatki();
    void UstawSkrotKasujKontoMatka();
    QString GrKontaGetText(int kolumna, int wiersz);
    QString GrKartyGetText(int kolumna, int wiersz);
    void SbKontoMatkaClick();
    void SbKasujKontoMatkaClick();
    // True when the key was taken.
    bool EdKontoMatkaKeyDown(int klawisz, Qt::KeyboardModifiers shift);
    bool KontoMialoKarty = false;
    QString OpisKontaMatki;
    int IdOpisanegoKontaMatki = -1;

    // --- status-button bar ---
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

protected:
    // The discounts page's individual price list and chosen-goods discounts or fixed prices.
    bool CzyCennikIndywidualny() const;
    bool CzyRabatyNaWybraneTowary() const;
    // The vehicle registration numbers of the contractor, editable with `zmiany`; true when shown.
    virtual bool PokazNumeryRejestracyjne(bool zmiany);

private:
    using TAkcja = std::function<void()>;
    // One control's branches: shown, and (for an editable control) taken in.
    void Rejestruj(QWidget* kontrolka, TAkcja pokaz, TAkcja akceptuj = {});
    void Pokaz(QWidget* kontrolka) { DostosujKontrolke(kontrolka); }
    bool Wszystkie() const { return AkceptacjaWszystkich; }

    // Construction of the pages.
    void UtworzNaglowek(QWidget* obszar);
    void UtworzStroneOgolne(QWidget* strona);
    void UtworzStroneFtp(QWidget* strona, bool eksport);
    void UtworzStroneAdresy(QWidget* strona);
    void UtworzStroneDaneLog(QWidget* strona);
    void UtworzStroneProdukcja(QWidget* strona);
    void UtworzStronyRol();
    void UtworzStroneDostawca(QWidget* strona);
    void UtworzStroneOdbiorca(QWidget* strona);
    // On tabs as wide as a laptop's screen the tall pages put their lower parts beside their upper ones (the
    // receiver's terms in two columns, the loyalty accounts below them), so the window fits the screen's
    // height; says whether the tabs were wide enough.
    bool UlozStronyNaSzerokimEkranie(int szerokoscZakladek);
    // The split-payment row after the strike-off date, or in its place when there is none.
    void UlozWierszRozliczeniaMPP();
    bool UlozStroneOdbiorcaWDwochKolumnach(int szerokoscZakladek);
    // The smallest area for the header and the tabs that shows every page whole.
    QSize PodajNajmniejszyObszar() const;
    void UtworzStroneProducent(QWidget* strona);
    void UtworzStroneSklep(QWidget* strona);
    void PrzetlumaczTeksty();
    void WypelnijListy();
    void PowiazKontrolki();

    // Branches by page.
    void RejestrujNaglowek();
    void RejestrujOgolne();
    void RejestrujStatusy();
    void RejestrujFtp(bool eksport);
    void RejestrujAdresy();
    void RejestrujDaneLog();
    void RejestrujProdukcje();
    void RejestrujDostawce();
    void RejestrujOdbiorce();
    void RejestrujProducenta();
    void RejestrujPlatnikow();
    void RejestrujOsoby();
    void ZatwierdzEdycjeOsoby();
    void PrzejdzDoNastepnejOsoby();
    void RejestrujSklep();
    void PokazPrzyciskiRol();
    // Shows every control of the page again: what may be edited there follows the role.
    void PokazStrone(QWidget* strona);
    void WypelnijFormyPlatnosci();
    bool CzyParametr(int numer) const;
    bool CzyCentralaSieci() const;
    bool CzyStronaOdbiorcyZPrzodu() const;
    // A discount editor's text: empty for none, else the percentage.
    QString TekstRabatu(Currency rabat, bool doWyswietlenia) const;
    static Currency RabatZTekstu(const QString& tekst);
    // A whole number typed into an edit; `stary` when it is none.
    static int LiczbaZEdycji(const QLineEdit* edycja, int stary);
    // The longest settlement period the edit takes, and the largest article counter.
    static constexpr int NajdluzszyOkresRozliczeniowy = 9999;
    static constexpr int NajwiekszyLicznikArtykulow = 999'999'999;
    void OtworzTowaryKontrahenta(QToolButton* przycisk, int rodzaj, bool rola);

    // Payer helpers.
    bool SprawdzPlatnika(bool odbiorca);
    void KliknijPlatnika(bool odbiorca);
    void PoZmianieRoliPlatnika(bool odbiorca);

    // Shop helpers.
    bool CzySklepEdytowalny() const;
    void PokazMagazyn();
    int FMagId = -1;
    QString FNazwaMagazynu;
    void RejestrujPowiazaniaSklepu();
    // Asks before a warehouse another shop uses is assigned to this one.
    bool CzyPrzypisacMagazyn(int magId);
    void PokazKraj();
    // A picker's edit and buttons: the edit empty without an item, else the item's name, or "<błąd odczytu>"
    // (text id `idBledu`) when `nazwa` raises.
    void PokazPowiazanie(QLineEdit* edycja, QToolButton* wybierz, QToolButton* kasuj, bool mozna, int id,
                         const std::function<QString(int)>& nazwa, const char* idBledu);
    void PokazCentrale();
    void PokazUzytkownikow();
    int FKrajSklepuId = -1;
    QString FNazwaKrajuSklepu;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> ListaSklepowCentrali;
    std::unique_ptr<TMacSetOfIntegers> IdSklepowCentrali;
    void PrzejmijNIPDoRejestrow();
    // Producer rows for the producers holding a discount that the list lacks.
    void DodajProducentowZRabatem(bool dostawca);
    // Loads the producers list with the producers the contractor's discounts name.
    void WczytajProducentow();
    void OdswiezSiatkiProducentow();
    void UstawNawigacjeRabatow();
    void PowiazCennik();

    // The steps of the check before saving that read more than a line.
    void SprawdzPrawaNowego();
    void SprawdzNIP();
    void SprawdzSklep();
    void SprawdzDanePodatnika();
    void SprawdzDaneOsobowe();
    [[noreturn]] void Przerwij(QWidget* pokaz = nullptr);
    bool Pytaj(const QString& tekst, const QString& tytul, int styl, int tak = 6);
    void PokazZakladki();
    void PokazStatusy();
    void PokazStatus(int ktory);
    void PokazDateSprawdzenia(QDateEdit* data, int kod);

    // FTP helpers.
    struct TStronaFtp;
    TStronaFtp& StronaFtp(bool eksport);
    bool CzyStronaFtpZmienna(bool eksport) const;
    void ZmienHasloFtp(bool eksport);
    void PokazDefinicjeFtp(bool eksport, QWidget* pomin);

    // Address helpers.
    int LiczbaAdresow();
    int WybranyAdres() const;
    bool CzyAdresyEdytowalne() const;
    void PokazPolaAdresu();

    // Logistics helpers.
    void EdytujDaneLogistyczne(bool kurierzy);
    void UsunDaneLogistyczne(bool kurierzy);
    bool CzyLogistykaEdytowalna() const;
    void PokazSlownik(QComboBox* cb, const QStringList& slownik, const QString& zapisany,
                      bool dopiszZapisany);
    // A stored whole number; `brak` when the text is none.
    static int LiczbaZOpisu(const QString& tekst, int brak);

    TDmQORKontrahent* Kontrahent;
    std::unique_ptr<TRegulyEdycjiKontrahenta> Reguly;
    QHash<QWidget*, TAkcja> FPokaz;
    QHash<QWidget*, TAkcja> FAkceptuj;
    // The dictionaries as the combo boxes were last filled from them.
    QStringList FWojewodztwa;
    QStringList FWojewodztwaAdresu;
    QStringList FRodzajeWysylki;
    QStringList FKurierzy;
    // The country whose name `EdKrajKontrahenta` shows.
    int FKrajId = -1;
    QString FNazwaKraju;
    TDmQORWDBase::TModul<TDmQORMagazyn> MagazynProdukcji;
    TDmQORWDBase::TModul<TDmQORListaMagazynow> ListaMagazynow;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> ListaProducentow;
    QAbstractItemModel* ModelProducentow = nullptr;
    QAbstractItemModel* ModelProducentowDost = nullptr;
    int ProducentWWierszu(int wiersz);

    // Loyalty panel and status-bar helpers.
    // Rows of the recipient page: the birth date under the regular customer's keys, the consent under it,
    // the loyalty accounts across the page below them.
    static constexpr int RzadDatyUrodzenia = 18;
    static constexpr int RzadKontLoj = RzadDatyUrodzenia + 2;
    void UtworzPanelKontLoj(QWidget* strona);
    void RejestrujKontaLoj();
    void UtworzPrzyciski();
    bool ObsluzEnterKontLoj(QWidget* kontrolka, bool& przejdzDalej, bool ctrl);
    bool CzyStronaZPrzodu(QWidget* strona) const;
    // Clicks an enabled speed button from code; false for a missing or disabled one.
    bool Kliknij(QAbstractButton* przycisk);
    bool ZmienStrone(QWidget* strona);
    bool PokazSzczegolyKarty();
    bool DodajKarte();
    bool UsunKarteLubKonto();
    TKontoLojFormularza* NoweKontoLoj();
    bool CzyMoznaZmieniacKontoMatke();
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> ListaKontrahentowKontaMatki;

public:
    // Controls, by their documented names.
    QTabWidget* PgCtrl = nullptr;
    QWidget *TsAdresy = nullptr, *TsOgolne = nullptr, *TsDostawca = nullptr, *TsOdbiorca = nullptr,
            *TsProducent = nullptr, *TsSklep = nullptr, *TsRabaty = nullptr, *TsDaneLog = nullptr,
            *TsProdukcja = nullptr;
    QTabWidget* PgFtp = nullptr;
    QWidget *TsFtpImport = nullptr, *TsFtpEksport = nullptr;

    QLineEdit *EdNazwa = nullptr, *EdSkrot = nullptr, *EdNaPrzelewie1 = nullptr, *EdNaPrzelewie2 = nullptr;
    QComboBox* CbStaly = nullptr;
    QCheckBox *CbDostawca = nullptr, *CbOdbiorca = nullptr, *CbProducent = nullptr, *CbStalyKlient = nullptr,
              *CbSklep = nullptr, *CbOsobaFizyczna = nullptr, *CbPracownik = nullptr;
    QLineEdit* EdTypyOs = nullptr;
    QToolButton *SbTypyOs = nullptr, *SbZgody = nullptr, *SbPracownik = nullptr;

    QLineEdit *EdUlica = nullptr, *EdNrDomu = nullptr, *EdNrLokalu = nullptr, *EdKod = nullptr,
              *EdMiasto = nullptr, *EdPoczta = nullptr, *EdPowiat = nullptr, *EdGmina = nullptr,
              *EdTelefon = nullptr, *EdFax = nullptr, *EdEMail = nullptr, *EdNIP = nullptr, *EdBank = nullptr,
              *EdKonto = nullptr, *EdKodKontrahenta = nullptr, *EdNrAnalityki = nullptr, *EdPesel = nullptr,
              *EdKrajKontrahenta = nullptr;
    QLabel* LblPesel = nullptr;
    QComboBox *CbWojewodztwo = nullptr, *CbNaszeKonto = nullptr, *CbZakladPracyChronionej = nullptr,
              *CbRozliczacPelnyVATMPP = nullptr, *CbCzynnyPodatnikVat = nullptr,
              *CbCzynnyPodatnikUE = nullptr, *CbCzynnyPodatnikNonUE = nullptr;
    QCheckBox *CbPodmiotPowiazany = nullptr, *CbNaliczaOplateCukrowa = nullptr, *CbAutoAktualizacja = nullptr;
    QToolButton *SbKrajKontrahenta = nullptr, *SbKasujKrajKontrahenta = nullptr,
                *SbDodajWojewodztwo = nullptr, *SbUsunWojewodztwo = nullptr, *SbUstawKontoBankowe = nullptr,
                *SbBank = nullptr;
    QDateEdit *DtpCzynnyPodatnikVat = nullptr, *DtpCzynnyPodatnikUE = nullptr,
              *DtpCzynnyPodatnikNonUE = nullptr, *DtpWykreslenieVat = nullptr;
    QLabel *LblWykreslenieVat = nullptr, *LblRozliczacPelnyVATMPP = nullptr;

    QLineEdit *EdSerwerFTP = nullptr, *EdPort = nullptr, *EdUserID = nullptr, *EdTimeout = nullptr,
              *EdKatalogZdalny = nullptr, *EdKatalogLokalny = nullptr;
    QCheckBox *CbTrybPasywny = nullptr, *CbBezTLS = nullptr;
    QComboBox* CbSterownikEDI = nullptr;
    QToolButton* SbPWD = nullptr;
    QLineEdit *EdEkspSerwerFTP = nullptr, *EdEkspPort = nullptr, *EdEkspUserID = nullptr,
              *EdEkspTimeout = nullptr, *EdEkspKatalogZdalny = nullptr, *EdEkspKatalogLokalny = nullptr;
    QCheckBox *CbEkspTrybPasywny = nullptr, *CbEkspBezTLS = nullptr;
    QComboBox* CbEkspSterownikEDI = nullptr;
    QToolButton* SbEkspPWD = nullptr;

    QComboBox *CbAdresy = nullptr, *CbDomyslnyAdres = nullptr, *CbAdresyWojewodztwo = nullptr;
    QLabel* LblNrAdresu = nullptr;
    QToolButton *SbDodajAdres = nullptr, *SbUsunAdres = nullptr, *SbAdresyDodajWojew = nullptr,
                *SbAdresyUsunWojew = nullptr;
    QLineEdit *EdAdresyNazwa = nullptr, *EdAdresyUlica = nullptr, *EdAdresyKod = nullptr,
              *EdAdresyMiasto = nullptr, *EdAdresyFax = nullptr, *EdAdresyTelefon = nullptr,
              *EdAdresyEMail = nullptr, *EdAdresyKomentarz = nullptr, *EdAdresyPowiat = nullptr,
              *EdAdresyGmina = nullptr, *EdAdresyPoczta = nullptr, *EdAdresyNrDomu = nullptr,
              *EdAdresyNrLokalu = nullptr, *EdAdresyNazwaOdbiorcy = nullptr;

    QComboBox *CbRodzajWysylki = nullptr, *CbKurier = nullptr, *CbZaPobraniem = nullptr,
              *CbTypDokFinansowego = nullptr;
    TMEditor *MEdKosztDostawy = nullptr, *MEdKosztPobrania = nullptr;
    QLineEdit *EdNrPrzesylki = nullptr, *EdKodKraju = nullptr, *EdOsobaKontaktowa = nullptr,
              *EdTelefonKontaktowy = nullptr, *EdEMailKontaktowy = nullptr, *EdNrRozliczeniowy = nullptr,
              *EdKomentarz = nullptr, *EdUwagi = nullptr, *EdNotatki = nullptr;
    QLineEdit *EdNrHaliCC = nullptr, *EdNrKlientaCC = nullptr, *EdNrHaliDelivery = nullptr,
              *EdNrKlientaDelivery = nullptr, *EdNrHaliDoZamowien = nullptr;
    QToolButton *SbDodajRodzWysylki = nullptr, *SbUsunRodzWysylki = nullptr, *SbDodajKuriera = nullptr,
                *SbUsunKuriera = nullptr;
    QLineEdit* EdMagazynProd = nullptr;
    QToolButton *SbMagazynProd = nullptr, *SbKasujMagazynProd = nullptr;
    QCheckBox* CbTworzycDokPrzes = nullptr;

    QCheckBox* CbZgodaPrzetwDanOs = nullptr;
    QDateEdit* DtpDataUrodzenia = nullptr;
    // The birth date picker's tick box: ticked exactly when the customer has a birth date.
    QCheckBox* CbDataUrodzenia = nullptr;
    QTableView *GrDostProd = nullptr, *GrProducenci = nullptr;
    QLabel *LblDostProdRabOpis = nullptr, *LblProdOpis = nullptr;

    // Supplier page.
    TMEditor* MEdRabatDostawcy = nullptr;
    QComboBox *CbZakBrutto = nullptr, *CbZakPrzedRb = nullptr, *CbZakPrzeliczacWStawkach = nullptr,
              *CbMetodaWprPozDokDost = nullptr, *CbFormaPlatDost = nullptr, *CbDomyslnieZobowDost = nullptr,
              *CbBlokadaDostawcy = nullptr;
    QLineEdit *EdTermPlatDost = nullptr, *EdCzasRealZam = nullptr, *EdNrKlenvar = nullptr,
              *EdPlatnikDost = nullptr;
    QCheckBox* CbDostPlatnik = nullptr;
    QLabel *LblDostPlatnika = nullptr, *LblPlatnikDost = nullptr;
    QToolButton *SbTowaryDostawcy = nullptr, *SbDostPlatnika = nullptr;

    // Recipient page.
    TMEditor *MEdRabatOdbiorcy = nullptr, *MEdMaxKredyt = nullptr;
    QComboBox *CbFormaPlatOdb = nullptr, *CbOkresRozliczeniowy = nullptr, *CbPoziomCenSprzedazy = nullptr,
              *CbSprzBrutto = nullptr, *CbPotwierdzenieWSAD = nullptr, *CbDomyslnieZobowOdb = nullptr,
              *CbDomyslnyDok = nullptr;
    QCheckBox *CbBlokadaSprzedazy = nullptr, *CbOdbPlatnik = nullptr;
    QLineEdit *EdTermPlatOdb = nullptr, *EdMaxPoTermPlat = nullptr, *EdOkresRozliczeniowy = nullptr,
              *EdPochodzenieKontr = nullptr, *EdPlatnikOdb = nullptr;
    QLabel *LblOdbPlatnika = nullptr, *LblPlatnikOdb = nullptr, *LblFormularzStalegoKlienta = nullptr;
    QToolButton *SbTowaryOdbiorcy = nullptr, *SbFormularzStalegoKlienta = nullptr, *SbParametryStKli = nullptr,
                *SbOdbPlatnika = nullptr;
    QWidget* PanOsoby = nullptr;
    QTableView* GrOsoby = nullptr;
    QLabel *LblKonta = nullptr, *LblStan = nullptr;
    QWidget *PanPokazKonta = nullptr, *PanPokazKarty = nullptr;
    TMHeader *HdKonta = nullptr, *HdKarty = nullptr;
    TMTextGrid *GrKonta = nullptr, *GrKarty = nullptr;
    QCheckBox* CbKontaUsuniete = nullptr;
    TMEditor* MEdStan = nullptr;
    QLineEdit* EdKontoMatka = nullptr;
    QToolButton *SbKontoMatka = nullptr, *SbKasujKontoMatka = nullptr;

    // Producer page.
    QLineEdit* EdLicznikArtykulow = nullptr;
    QLabel* LblLicznikArtykulow = nullptr;
    QToolButton* SbTowaryProducenta = nullptr;

    // Shop page.
    QLineEdit *EdNrSklepu = nullptr, *EdNrSeryjny = nullptr, *EdOstImport = nullptr, *EdDataBO = nullptr,
              *EdOstEksport = nullptr, *EdPotwEksport = nullptr, *EdNumerObcySklepu = nullptr,
              *EdImiePodmiotu = nullptr, *EdNazwiskoPodmiotu = nullptr, *EdMagazyn = nullptr;
    QComboBox *CbPelnyImport = nullptr, *CbRola = nullptr, *CbJQorReplEksportEDI = nullptr,
              *CbJQorReplImportEDI = nullptr, *CbRodzajPodmiotu = nullptr;
    QDateEdit *DtWymImport = nullptr, *DtpDataUrodzeniaPodmiotu = nullptr;
    QCheckBox *CbBlokWSklepieNwTow = nullptr, *CbBlokWSklepieNwPrasy = nullptr;
    TMEditor* MEdPriorytetRozdzialuStanu = nullptr;
    QLabel *LblPriorytetStanu = nullptr, *LblImiePodmiotu = nullptr, *LblImiePodmiotu2 = nullptr,
           *LblDataUrodzeniaPodmiotu = nullptr;
    QToolButton *SbMagazyn = nullptr, *SbKasujMagazyn = nullptr;
    QLabel *LblKraj = nullptr, *LblCentralaDlaPelvino = nullptr, *LbUzytkownicy = nullptr;
    QLineEdit *EdKraj = nullptr, *EdCentralaDlaPelvino = nullptr, *EdUzytkownicy = nullptr, *EdOpiekunowie = nullptr;
    QToolButton *SbKraj = nullptr, *SbKasujKraj = nullptr, *SbCentralaDlaPelvino = nullptr,
                *SbKasujCentralaDlaPelvino = nullptr, *SbUzytkownicy = nullptr, *SbOpiekunowie = nullptr;
    QWidget* PanSklepParam = nullptr;
    TFmQORParametryKth* PanelParametrow = nullptr;

    // Discounts page and its menu.
    QLabel* LblTowOpis = nullptr;
    QToolButton* SbTowRabStCena = nullptr;
    QMenu* PopMenCennik = nullptr;
    QAction *PMIKopiujCennik = nullptr, *PMIWyczyscCennik = nullptr;

private:
    struct TStronaFtp {
        int Grupa;
        int KodDefinicji, KodKataloguLokalnego, KodKataloguZdalnego, KodSterownika;
        QLineEdit *Serwer, *Port, *Uzytkownik, *Czas, *KatalogZdalny, *KatalogLokalny;
        QCheckBox *Pasywny, *BezTls;
        QComboBox* Sterownik;
        QToolButton* Haslo;
    };
    TStronaFtp FFtp[2]{};
};
