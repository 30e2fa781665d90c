#pragma once

#include "framework/ui/FmQORFormularzElementu.h"
#include "goods/QORTowStratyMiesa.h"
#include "goods/RegulyEdycjiTowaru.h"
#include "framework/DmQORWDBase.h"
#include "config/QORProfilPrtMag.h"
#include "platform/korvel/Currency.h"

#include <QHash>
#include <QMutex>
#include <initializer_list>
#include <QPointer>
#include <array>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QColor;
class QComboBox;
class QMenu;
class QPoint;
class QScrollArea;
class QTimer;
class QTabWidget;
class QWidget;
class TDmQORKontrahent;
class TDmQORKraj;
class TDmQORListaAsortymentow;
class TDmQORListaElementow;
class TDmQORListaKontrahentow;
class TDmQORListaKrajow;
class TDmQORListaMagazynow;
class TDmQORListaGrupAkcyzowych;
class TDmQORMagazyn;
class TDmQORListaJednostek;
class TDmQORListaKodowWazonych;
class TDmQORListaTowarow;
class TDmQORListaKategorii;
class TDmQORTowar;
class TMEditor;
class TMHeader;
class TMTextGrid;
class TPanelParametrow;
class TQORStawkiVat;
class TDmQORListaKodowWazonych;

// The edit window of one goods item: codes, names, unit, VAT rate and prices in the header, and twelve tabs
// of which those that apply to the goods are shown. Every control shows the record through
// `DostosujKontrolke`; whether a control may change is asked of the edit rules of the goods.
class TFmQORFormularzTowaru : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzTowaru(QWidget* owner, TDmQORTowar* towar);
    ~TFmQORFormularzTowaru() override;

    // The card becomes the goods record's edit window.
    static void Zarejestruj();

    TDmQORTowar& PodajTowar() const;
    const TRegulyEdycjiTowaru& Reguly() const { return *FReguly; }

    // --- edit rules, asked afresh every time ---
    bool CzyMoznaZapisac() override { return Reguly().CzyMoznaZapisac(); }
    bool CzyMoznaZmieniacTowar() const { return Reguly().CzyMoznaZmieniacTowar(); }
    bool CzyMoznaZmieniacPole(int grupa) const { return Reguly().CzyMoznaZmieniacPole(grupa); }
    bool CzyBlokadaCentrali(int rodzaj) const { return Reguly().CzyBlokadaCentrali(rodzaj); }

    // --- framework overrides ---
    QString PodajKluczRejestru() override { return QStringLiteral("Towar"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    // The goods' own picture in place of the icon when the picture folder holds it.
    void UstawIkone() override;
    void DostosujFormularz() override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void DostosujWszystkieKontrolki() override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void WczytajUstawieniaFormularza(const QString& klucz) override;
    void ZapiszUstawieniaFormularza(const QString& klucz) override;

    // The name row: the article panel beside the name when articles are in use.
    void UlozWierszNazwy();
    // The splitter of the name row dragged to x (in the row's coordinates): the article panel takes that
    // width, within the bounds of the layout.
    void PrzesunSplitterNazwy(int x);
    void WypelnijListeJednostek();
    void WypelnijListeKategorii();
    // With categories assigned to assortments, the category list keeps those of the goods' assortment.
    void FiltrujKategorieWgAsortymentu(TDmQORListaElementow& lista, bool pelne);
    void WczytajGrupyAkcyzowe();

    // Posted row selections of the three grids and the focus on a newly chosen page.
    void PokazWierszKodowDodatkowych(int wiersz);
    void PokazWierszDostawcow(int wiersz);
    void PokazWierszOdbiorcow(int wiersz);
    // What the posted selections do once the grid's event has ended.
    void ZaznaczWiersz(TMTextGrid& siatka, int wiersz);
    void UstawFokusNaStronie();

    // Excise-set components: the controls of component `nr` (0 = the form's own), made on first use.
    void UtworzWierszeSkladnikowAkcyzy();
    int PodajSkladnikAkcyzy(QWidget* kontrolka) const;
    void DostosujSkladnikAkcyzy(int nr);

    // The item of the goods-type list for a type and kind.
    static int PodajPozycjeTypuTowaru(int typ, int rodzaj);

    // Excise blocks lie this far apart, or further when the font's controls need more room.
    static constexpr int KrokSkladnika = 72;
    int PodajKrokSkladnika() const { return FKrokSkladnika; }

    // Widths of the article panel; the settings value is bounded when the row is laid out.
    int SzerokoscArtykulu = 400;
    int TrybArtykulu = -1;
    bool CzyArtykuly = false;
    bool CzyWyslanyNaKasy = false;
    bool CzyCentralaZarzadzaTowarami = false;
    bool CzyPokazacSklepInternetowy = false;
    bool CzyOplataCukrowa = false;
    bool CzyDaneLogistyczne = false;
    bool CzyCenyBrutto = false;
    bool CzyBlokadaSkrotu = false;
    bool CzyBlokadaStawki = false;
    bool CzyBlokadaKodu = true;
    bool CzySprzedazUbytki = false;
    bool CzyAkcyzaBezGrupy = false;
    bool CzyOdswiezycListeSubsys = true;
    bool CzyBazaSklepu = false;
    int NrOpisuKompletu = 0;
    QString Rozmiar;
    bool CzyNazwaWgArtykulu = false;

    // Promotional prices swapped out of the record while the card edits the regular ones.
    bool CzyCenyZamienione = false;
    // The goods record outlives the card as a rule; a window freed late must not hand prices to a record
    // gone.
    QPointer<QObject> ZywyTowar;
    bool CzyCenyPromocyjne = false;
    bool CzyCenaZakPromocyjna = false;
    bool CzyPokazCenyPromocyjne = false;
    bool CzyPokazCeneZakPromocyjna = false;
    bool CzyUstawiaPrzyciskiCen = false;
    Currency CenaDetPromocyjna, CenaHurtPromocyjna, CenaDodPromocyjna, CenaNocPromocyjna, CenaEwPromocyjna;
    Currency CenaDetPrzyOtwarciu, CenaHurtPrzyOtwarciu, CenaDodPrzyOtwarciu, CenaNocPrzyOtwarciu;
    int StawkaPrzyOtwarciu = -1;
    // The notes handed to the notes window and back; while the flag is up the memo shows them in place of
    // the record's.
    QString TekstNotatek;
    bool CzyNotatkiZEdytora = false;

    // --- suppliers and customers grids; the last row adds a contractor ---
    void GrDostawcyGetText(int kolumna, int wiersz, QString& tekst);
    void GrOdbiorcyGetText(int kolumna, int wiersz, QString& tekst);
    void GrDostawcyGetAlignment(int kolumna, int wiersz, Qt::Alignment& wyrownanie);
    void GrOdbiorcyGetAlignment(int kolumna, int wiersz, Qt::Alignment& wyrownanie);
    void GrDostawcyGetColors(int kolumna, int wiersz, QColor& kolor, bool zaznaczona);
    void GrOdbiorcyGetColors(int wiersz, bool zaznaczona, QColor& kolor);
    void GrDostawcyCellClick(Qt::MouseButton przycisk, bool podwojne);
    void GrOdbiorcyCellClick(Qt::MouseButton przycisk, bool podwojne);
    void DodajDostawce();
    void DodajOdbiorce();
    void OdfiltrujDostawcow(TDmQORListaElementow& lista);
    void OdfiltrujOdbiorcow(TDmQORListaElementow& lista);
    void DodajKontrahenta(bool dostawca);
    bool CzyCentralaZarzadzaZrodlamiDostaw = false;

    // --- assortment, margins, new category and unit ---
    bool CzyMoznaBracMarzeZAsortymentu() const;
    bool CzyPrzelacznikMarzZAsortymentu() const;
    void SbAsortMarzaClick();
    void SbAsortymentClick();
    void SbNowaKategoriaClick();
    void SbNowaJMClick();
    bool CzyPotwierdzonoZmianeAsortymentu = false;

    // --- CKU, producer, article, set, goods type ---
    void SbCKUClick();
    void SbProducentClick();
    void SbKasujProducentaClick();
    void SbArtykulClick();
    void SbPokazArtykulClick();
    void SbKompletClick();
    void CbTypTowaruIsItemGrayed(int pozycja, bool& wyszarzona);

    // --- windows about the goods, price view, picture, set template ---
    void SbDostawyClick();
    void SbHZCClick();
    void SbKtoreCenyClick();
    void LblCenaEw1Click();
    void SbZdjecieClick();
    void ImageClick() { SbZdjecieClick(); }
    void SbWzorzecZestawuClick();

    // --- recipe template, gastronomy service, component warehouse ---
    void SbWzorzecRecepturyClick();
    void SbDodatkiClick() {}
    void MEdGastroSerwisButtonClick(bool wGore);
    void SbMagazynSkladnikaClick();
    void SbKasujMagazynSkladnikaClick();
    bool CzyWybranoWzorzecReceptury = false;
    bool FormCloseQuery() override;

    // --- a new goods item read from the outside goods database ---
    bool CzyMoznaOdczytacZewnTowar() const;
    void SbOdczytZewnBDTowClick();
    void OdczytajTowarZZewnBazy(const QString& kod);
    bool ZnajdzJednostkeWgNazwy(const QString& nazwa, int& jmId);
    bool CzyZewnBazaTowarow = false;
    QString ZewnBazaNazwa, ZewnBazaUzytkownik, ZewnBazaHaslo;
    int TrybZewnBazyTowarow = 0;

    // --- copy menu, code subsystems, loss norm, GTU, country, e-shop layout ---
    void KopiujClick();
    void FormMouseDown(Qt::MouseButton przycisk, const QPoint& punkt);
    void PanNazwaMouseDown(Qt::MouseButton przycisk, const QPoint& punkt);
    void GrDodKodyCellClick(Qt::MouseButton przycisk, int kolumna, int wiersz, const QPoint& punkt);
    bool PodajTekstPodMyszka(QWidget* edytor, const QPoint& punkt, QString& tekst) const;
    void SbSubsysClick();
    void SbStratyClick();
    void SbGrupyGTUClick();
    void SbKrajPochodzeniaClick();
    void SbKasujKrajPochodzeniaClick();
    void UlozKontrolkiSklepuInternetowego();
    QString TekstDoSkopiowania;
    bool CzyUlozonoSklepInternetowy = false;

    // --- deleting and restoring ---
    virtual bool CzyMoznaUsunac() const;
    virtual bool CzyMoznaPrzywrocic() const;
    bool UsunTowar();
    bool PrzywrocTowar();
    bool WejdzDoSekcji(bool czekaj, int wlasciciel);
    void WyjdzZSekcji(int wlasciciel);
    bool DezaktywujTowar();
    bool AktywujTowar();
    // The delete button away from a field it clears: deletes an active goods or restores an inactive one, and
    // closes the card with OK when that was done.
    bool UsunLubPrzywrocTowar();
    // --- taking edits, the check before saving and the work after it ---
    void AkceptujKontrolke(QWidget* kontrolka) override;
    // The main code left empty gets an own code, typed or not.
    bool CzyPustePoleWypelniane(QWidget* kontrolka) override;
    // Stops silently when a typed sale price had to be brought into the allowed band.
    void AkceptujWszystkieKontrolki() override;
    void SprawdzPoprawnosc() override;
    void PoZapisaniuElementu(bool bylNowy) override;
    void PoZapisaniu(bool bylNowy) override;
    // Keeps a typed net sale price (kind 1 retail, 2 wholesale, 3 night, 4 additional) within the band
    // around its price at opening; true when the price was corrected.
    bool SprawdzMarginesZmianyCeny(Currency& cena, int rodzaj);
    // The goods type and kind of an item of the goods-type list; false for an index outside it.
    static bool RozkodujPozycjeTypuTowaru(int pozycja, int& typ, int& rodzaj);
    void MEdIleWZestawieButtonClick(bool wGore);
    // "dzień" beside a novelty of one day, "dni" beside any other.
    void PokazDniNowosci();
    bool CzyCenaPozaMarginesem = false;
    int OstatniaIloscSkladnikow = 2;
    Currency ZapamietanaMinCenaSpKasix;
    bool CzyWysylanyNaSklepInternetowy = false;
    bool CzyWymuszacCeneZak = false;
    bool CzyWymuszacMarze = false;
    bool CzyZapisacStareCeny = false;
    bool CzyZapisacStaraCeneZak = false;
    bool CzyZmianaCenyDet = false, CzyZmianaCenyHurt = false, CzyZmianaCenyNoc = false, CzyZmianaCenyDod = false;
    bool CzyZamrozicPrzecene = false;
    Currency ZapisanaCenaDet, ZapisanaCenaHurt, ZapisanaCenaNoc, ZapisanaCenaDod;
    // A recipe template to be renamed after the goods inside the goods' own save; -1 none.
    int WzorzecDoZmianyNazwy = -1;

    // --- status-bar buttons and keys ---
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    // Offers the recipe or carton template the saved goods still lacks; never refuses the close.
    bool PrzyZamykaniu(bool zOK, bool bylNowy) override;
    bool CzyMoznaDodawacKodyDodatkowe() const { return Reguly().CzyMoznaDodawacKodyDodatkowe(); }

    // --- extra-codes grid: cells by the names of the header's sections ---
    void GrDodKodyGetText(int kolumna, int wiersz, QString& tekst);
    void GrDodKodyGetEditText(int kolumna, int wiersz, QString& tekst);
    int GrDodKodyGetEditStyle(int kolumna, int wiersz);
    void GrDodKodyGetAlignment(int kolumna, int wiersz, Qt::Alignment& wyrownanie);
    void GrDodKodyGetColors(int kolumna, int wiersz, QColor& tlo, QColor& tekst);
    void GrDodKodyAcceptText(int kolumna, int wiersz, const QString& tekst, int indeks);
    void GrDodKodyNavigation(int& kolumna, int& wiersz);
    void GrDodKodyGetDropList(int kolumna, int wiersz, QStringList& lista);
    void GrDodKodyButtonClick(int kolumna, int wiersz, bool& przyjmij);
    // The grid column of the visible section of that name; -1 when hidden or missing.
    int PodajKolumneKodowDodatkowych(const QString& nazwa) const;
    // The smallest free preferred till number; the extra code `pominiety` (-1: the goods itself) is being
    // numbered, so its own number does not count.
    int PodajWolnyPrefPLU(int pominiety);
    void SbPrefPLUClick();
    // One poll of the barcode reader.
    void TimerCzytnikaTimer();

    // --- stock totals and the returnable packaging ---
    void GrStanyRazemGetText(int kolumna, QString& tekst);
    void GrStanyAfterEdit();
    void SbPowiazanieClick();
    void SbKasujPowiazanieClick();
    void PoOtwarciuListyOpakowan(TDmQORListaTowarow& lista);

protected:
    bool event(QEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;
    // Captions and buttons of the price view; with `odswiezEdytory` the price editors show the chosen set.
    void PokazKtoreCeny(bool odswiezEdytory);

private:
    // Mode 2 of the name row for an article panel of that width, kept within the splitter's bounds.
    void UlozArtykul(int szerokoscArtykulu);
    // Layout of the window from the catalogue of its controls.
    void UtworzKontrolki();
    void UtworzNaglowek(QWidget* obszar);
    void UtworzZakladki(QWidget* obszar);
    void UtworzPrzyciski();
    void UtworzSiatki();
    QWidget* UtworzKontrolke(QWidget* rodzic, char rodzaj, const QString& nazwa, const QString& tekst);
    void UstawWysokosc();
    void PokazUkladZakladek();
    void ZamienCenyPromocyjne();
    void OddajCenyPromocyjne();
    void PgCtrlChange();

    template <class T = QWidget> T* K(const char* nazwa) const
    {
        return findChild<T*>(QString::fromLatin1(nazwa));
    }
    QString Tekst(const char* id, const char* domyslny) const;
    // Shows the controls whose showing belongs to one branch.
    void ZarejestrujPokazy();
    void PokazNaglowek();
    void PokazCeny(QWidget* kontrolka);
    void PokazZakladki(QWidget* kontrolka);
    void PokazAkcyze(QWidget* kontrolka);
    void PokazOplateCukrowa();
    // Places the set button beside the description of number `nr` when that one holds the set.
    void PokazPrzyciskKompletu(QWidget* opis, int nr);
    void PokazPrzyciskMarzZAsortymentu();
    // The category's parameters in their panel, rebuilt when the category's list differs from it.
    void PokazParametry();
    // The state of a one-cell editor.
    void UstawEdytor(QWidget* kontrolka, bool wlaczony);
    bool TekstCeny(const QString& nazwa, QString& tekst, bool doWyswietlenia);
    // The tab TsCenyMrv, whose prices the outside head-office system controls through the goods' marks.
    struct TKontrolaCenCentrali {
        bool Jest = false;
        bool Stala = false;
        Currency MarzaMin, MarzaMax, Marza;
        bool Blokada1 = false, Blokada2 = false;
        bool CzyCenaStala() const { return Jest && Stala; }
        bool CzyCenaIMarzaStale() const { return Jest && !Stala && Blokada1 && Blokada2; }
        bool CzyZakresMarzStaly() const { return Jest && !Stala && Blokada2; }
    };
    TKontrolaCenCentrali PodajKontroleCenCentrali();
    bool CzyMoznaZmieniacCeneCentrali();
    bool CzyPrawoMarzy();
    void ZarejestrujPokazyCentrali();
    void PokazStatusZakupu(QComboBox* status);
    bool TekstCenyCentrali(const QString& nazwa, QString& tekst, bool doWyswietlenia);
    bool AkceptujCenyCentrali(QWidget* kontrolka);
    bool TekstOplaty(const QString& nazwa, QString& tekst);

    TFaktyTowaru FFakty;
    TUstawieniaEdycjiTowaru FUstawienia;
    std::unique_ptr<TRegulyEdycjiTowaru> FReguly;
    TDmQORWDBase::TModul<TDmQORListaJednostek> ListaJednostek;
    TDmQORWDBase::TModul<TDmQORListaKategorii> ListaKategorii;
    TDmQORWDBase::TModul<TDmQORListaGrupAkcyzowych> ListaGrupAkcyzowych;
    std::unique_ptr<TQORStawkiVat> StawkiVat;
    // Linked records, loaded only when the shown id differs from the one held.
    TDmQORWDBase::TModul<TDmQORTowar> TowarPowiazany;
    TDmQORWDBase::TModul<TDmQORMagazyn> Magazyn;
    // The name of a linked record, loaded when it holds another id; `bladOdczytu` (null: the card's own text)
    // when it cannot be read.
    QString NazwaPowiazanego(TDmQORElement& element, int id, const std::function<QString()>& nazwa,
                             const QString& bladOdczytu = QString());
    QHash<QString, std::function<void(QWidget*)>> FPokazy;
    // Loss kinds of the configuration, read on first use.
    std::unique_ptr<TListaRodzajowStrat> ListaNormStrat;
    // None when the database does not handle lots.
    std::unique_ptr<TListaProfiliPrtMag> ProfileObslugiPartii;

    QTabWidget* PgCtrl = nullptr;
    QWidget* FWierszSubsys = nullptr;
    QWidget* FWierszSklepu = nullptr;
    QWidget* PanOpis = nullptr;
    QWidget* PanArtykul = nullptr;
    QWidget* PanNazwa = nullptr;
    QWidget* SplitNazwa = nullptr;
    QWidget* SBox = nullptr;
    QWidget* PanParametry = nullptr;
    TPanelParametrow* PanelParametrow = nullptr;
    TMHeader* HdStany = nullptr;
    TMHeader* HdDodKody = nullptr;
    TMHeader* HdDostawcy = nullptr;
    TMHeader* HdOdbiorcy = nullptr;
    TMTextGrid* GrDodKody = nullptr;
    TMTextGrid* GrDostawcy = nullptr;
    TMTextGrid* GrOdbiorcy = nullptr;
    TMTextGrid* GrStany = nullptr;

    // Per component of an excise set: label, CN label and edit, group label and list, factor label, editor
    // and unit label, composition label and editor, maximum-price label and editor.
    enum TKontrolkaSkladnika : int {
        sLblSkladnik, sLblKodCN, sEdKodCN, sLblGrAkc, sCbGrAkc, sLblIleAkcJM, sMEdIleAkcJM, sLblAkcJM,
        sLblSklad, sMEdSklad, sLblCenaMax, sMEdCenaMax, LiczbaKontrolekSkladnika
    };
    QList<std::array<QWidget*, LiczbaKontrolekSkladnika>> FSkladniki;
    int FKrokSkladnika = KrokSkladnika;
    // Where the designed block's controls stand; a block's columns move right of a long factor caption.
    std::array<int, LiczbaKontrolekSkladnika> FXSkladnika{};
    // Places the designed block by the metrics of its font, wide enough for every caption it may show.
    void UlozBlokSkladnika();

    // Handlers of the buttons, grids and mouse of the dictionaries, pickers and small actions.
    void PolaczAkcjeKarty();
    // Saves a new goods through "OK" without the save question and keeps the card open; true when saved.
    bool ZapiszNowyIZostan();
    bool CzyZostanPoZapisie = false;
    bool CzyZatrzymanoZamkniecie = false;
    void PokazKontrolki(std::initializer_list<const char*> nazwy);
    TDmQORWDBase::TModul<TDmQORListaAsortymentow> ListaAsortymentow;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> ListaKontrahentow;
    TDmQORWDBase::TModul<TDmQORKontrahent> Producent;
    TDmQORWDBase::TModul<TDmQORListaMagazynow> ListaMagazynow;
    TDmQORWDBase::TModul<TDmQORListaKrajow> ListaKrajow;
    TDmQORWDBase::TModul<TDmQORKraj> KrajPochodzenia;
    QMenu* PopMen = nullptr;
    // The card's exclusive section around deleting and restoring.
    QMutex SekcjaDostepu;
    int LicznikDostepu = 0;
    int WlascicielDostepu = 0;
    // Owners of the reader polls in the exclusive section; deleting and restoring own it as 0.
    int LicznikOdczytowCzytnika = 0;
    // Taking edits, per area of the card; each returns whether the control was its own.
    bool AkceptujNaglowek(QWidget* kontrolka);
    bool AkceptujCeny(QWidget* kontrolka);
    bool AkceptujZakladki(QWidget* kontrolka);
    bool AkceptujAkcyze(QWidget* kontrolka);
    void AkceptujKodGlowny(const QString& tekst);
    void AkceptujTypTowaru(int pozycja);
    void AkceptujStawke(int pozycja);
    void AkceptujSkladnikAkcyzy(QWidget* kontrolka, int nr);
    // The text an editor holds for taking: its edit text when it still shows the display text.
    QString TekstDoPrzyjecia(QWidget* kontrolka);
    // Whether a one-cell editor holds the edit text of the record's current value.
    bool CzyBezZmian(QWidget* kontrolka);
    void Odswiez(std::initializer_list<const char*> nazwy);
    void Przerysuj(std::initializer_list<const char*> nazwy);
    TDmQORListaKodowWazonych& KodyWazone();
    // Refuses the save: the message, then the silent stop.
    [[noreturn]] void Odmow(const QString& tekst, const QString& tytul, QWidget* fokus = nullptr);
    bool Zapytaj(const QString& tekst, const QString& tytul, int flagi);
    void SprawdzKodyCentrali();
    void SprawdzAkcyze();
    void SprawdzZmianyCen();
    TDmQORWDBase::TModul<TDmQORListaKodowWazonych> ListaKodowWazonych;
    // Binds the handlers of the extra-codes grid, the stock totals, the packaging and the till-number buttons.
    void PodlaczObslugeKodowIPrzyciskow();
    QString KolumnaKodow(int kolumna) const;
    bool CzyWierszKodowOtwarty(int wiersz);
    void OdswiezKodyDodatkowe(int wiersz);
    bool ZmienTab(QWidget* strona);
    // Enter after a price, margin or VAT-rate entry: false when the control is none of those.
    bool ObsluzEnterCeny(QWidget* kontrolka);
    void DrukujEtykiete(int wzor);
    TDmQORWDBase::TModul<TDmQORListaTowarow> ListaTowarow;
    QTimer* TimerCzytnika = nullptr;
};
