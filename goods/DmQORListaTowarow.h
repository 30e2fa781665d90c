#pragma once

#include "framework/DmQORListaElementow.h"
#include "config/QORProfilPrtMag.h"
#include "goods/AkcjeGrupoweTowarow.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORWarunkiListyTowarow.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TDmQORGrupa;
class TDmQORListaAsortymentow;
class TDmQORListaKategorii;
class TDmQORListaParametrow;
class TDmQORParametr;
class TDmQORWDWykazy;
class TQORBazaDanych;
class TMField;
class TPostep;

// The goods list of every goods window and chooser. The rows come from the goods buffer, which answers
// one conditions record built from the settings below before each load; this module reads from the
// database only the side sets of goods ids (a contractor's goods, a goods group's exclusions, today's
// price changes and promotions).
class TDmQORListaTowarow : public TDmQORListaElementow
{
public:
    // State of a contractor filter: its kind, whether the window may change it, and the cache stamp of its
    // goods set (time of the load and the kind it was loaded for, 0 forcing a reload).
    struct TFiltrKontrahenta {
        int Rodzaj = 1;
        bool Edytowalny = true;
        TDateTime CzasWczytania;
        int OstatniRodzaj = 0;
    };

    // The goods of a contractor for a supplier kind 1..6, or of a recipient (kind 0 below), as the
    // contractors' area reads them.
    struct TZapytanieKontrahenta {
        bool Odbiorca = false;
        int Rodzaj = 1;
        int KontrId = -1;
        int SklepId = -1;
        TDateTime Data;
        const TMacSetOfIntegers* Dostawcy = nullptr; // several suppliers at once
    };
    static void PobierzTowaryKontrahenta(TDmQORWDWykazy& wykazy, const TZapytanieKontrahenta& zapytanie,
                                         TMacSetOfIntegers& towary);

    TDmQORListaTowarow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);
    ~TDmQORListaTowarow() override;

    // Settings.
    int Tryb = 0;
    bool TrybEdytowalny = true;
    bool DlaUrzadzen = false;
    int AsId = -1;
    bool BezPodasortymentow = false;
    bool AsortymentEdytowalny = true;
    int ArtId = -1;
    bool TylkoCentralne = false;
    bool CentralneEdytowalne = true;
    int FiltrUkrycNaKasie = 0;
    int FiltrStatusuZam = -1;
    int FiltrCenyOtwartej = -1;
    bool TylkoNowosci = false;
    bool TylkoWysylaneNaSI = false;
    int FiltrAktywnyWSI = 0;
    int FiltrMPP = -1;
    int FiltrTurnelo = -1;
    QString FiltrGrupyGTU;
    bool FiltrStawkiVat = false;
    qint16 StawkaVat = -1;
    bool IgnorujUprawnienia = false;
    double ParametrLiczbowy = 0;
    int IdDoOdnalezienia = -1;
    TMacSetOfIntegers GrupyTypowWybrane{4};
    TMacSetOfIntegers GrupyTypowDostepne{4};
    bool WlasnyFiltrRodzajow = false;
    bool RodzajZwykle = true, RodzajPrasa = true, RodzajPaliwa = true, RodzajKartony = true,
         RodzajWiniety = true, RodzajZestawy = true, RodzajReceptury = true;
    quint64 KolumnyWyniku = 0;
    TFiltrKontrahenta FiltrDostawcy;
    int IdSklepuDostawcy = -1;
    bool UzyjDostawcowWybranych = false;
    const TMacSetOfIntegers* DostawcyWybrani = nullptr;
    int IdProducenta = -1;
    bool ProducentEdytowalny = true;
    const TMacSetOfIntegers* ProducenciWybrani = nullptr;
    bool GrupaEdytowalna = false;
    TFiltrKontrahenta FiltrOdbiorcy;
    TDateTime DataKontraktow;
    const TMacSetOfIntegers* DozwoloneAsortymenty = nullptr;
    const TMacSetOfIntegers* DozwoloneKategorie = nullptr;
    const TMacSetOfIntegers* TylkoTowary = nullptr;
    const TMacSetOfIntegers* BezTowarow = nullptr;
    TDmQORListaElementow* ListaArtykulow = nullptr;
    bool TrybArtykulow = false;
    int TrybOkna = 0;
    int AkcjeOgraniczone = 0;
    // Which of the goods list window's filters the user may change, and whether it asks for an article
    // while it opens.
    bool UkrycNaKasieDostepny = true, StatusDoZamDostepny = true, PrzySprzedazyDostepny = true,
         NowosciDostepne = true, WysylNaSklepInternDostepny = true, AktywnyWSIDostepny = true,
         PodlegaMPPDostepny = true, WeryfikacjaMobMagDostepna = true, GrupaGTUDostepna = true;
    bool WyborArtykuluPrzyOtwarciu = false;
    std::function<void(TDmQORListaTowarow& lista, const TMacSetOfIntegers& zaznaczone)>
        OnWlaczonoWysylanieNaSklepInternetowy;

    // The marked goods of a group operation.
    TMacSetOfIntegers ZaznaczoneTowary;
    int PierwszyZaznaczony = -1;
    TOknoWykazu* OknoAkcjiGrupowej = nullptr;

    // Configuration values copied at construction and after every open (parameters 0 to 4).
    bool CenyBrutto = false;
    int RachunekMarzy = 0;
    int RachunekRabatuHurtowego = 0;
    int RachunekNarzutuNocnego = 0;
    bool CenySpOdCenyZak = false;

    TDmQORGrupa& Grupa();
    TQORWarunkiListyTowarow& Warunki() { return FWarunki; }

    int PodajTryb();
    bool CzyWSieci();
    bool CzyTylkoCentralne();
    int PodajFiltrArtykulu();
    int PodajIdDostawcy() const { return FIdDostawcy; }
    void UstawIdDostawcy(int id);
    int PodajRodzajFiltraDostawcy() const;
    const TMacSetOfIntegers* PodajDostawcow() const { return DostawcyWybrani; }
    bool CzyFiltrDostawcow() const;
    int PodajIdOdbiorcy() const { return FIdOdbiorcy; }
    void UstawIdOdbiorcy(int id);
    int PodajRodzajFiltraOdbiorcy() const;
    int PodajIdProducenta() const { return IdProducenta; }
    bool CzyProducentEdytowalny() const { return ProducentEdytowalny; }
    const TMacSetOfIntegers* PodajProducentow() const { return ProducenciWybrani; }
    bool CzyGrupaEdytowalna() const { return GrupaEdytowalna; }
    void UstawWlasnyFiltrRodzajow(bool wlaczony);
    bool CzyPokazacZwykle() const;
    bool CzyPokazacPrase() const;
    bool CzyPokazacPaliwa() const;
    bool CzyPokazacKartony() const;
    bool CzyPokazacWiniety() const;
    bool CzyPokazacZestawy() const;
    bool CzyPokazacReceptury() const;
    bool CzyMaUprawnienie282();
    bool CzyMaUprawnienie209();
    int PodajStawkeVat();
    int PodajTypTowaru();
    bool CzyCenyCentralne();
    // Whether the current row carries old prices that read as a record of them; false on a closed or empty
    // list.
    bool CzyWierszMaStareCeny();
    // The description parameter that column WartParam1..5 (0..4) shows; none when it shows none or the
    // parameter is gone (the column then shows none from then on).
    TDmQORParametr* PodajParametrKolumny(int kolumna);
    void ZwolnijParametry();
    // The lot-handling profiles, read on first use; none when work with lots is not in force.
    TListaProfiliPrtMag* PodajProfilePartii();
    // The shop's special locks, read once per module; a failed read raises again on every call.
    QString PodajSpecjalneBlokadyWSklepie();
    void UstawOknoPostepu(TPostep* okno);
    bool CzyAkcjeOgraniczone() const { return AkcjeOgraniczone != 0; }

    // Sorting: the name in the list's letter case and its code; false (code 0) for a field the list does
    // not sort by or the user may not see.
    bool CzyPoleSortowania(QString& nazwa, int& kod);
    int PodajKodSortowania();
    // Both none, or the same members.
    static bool CzyZbioryRowne(const TMacSetOfIntegers* a, const TMacSetOfIntegers* b);
    // Today's price changes of level 1 retail, 2 wholesale, 3 night: per goods the first number of its
    // earliest change of today.
    void WczytajZmianyCen(int poziom);
    // Goods in a sale (true) or a purchase (false) promotion.
    void WczytajTowaryWPromocji(bool sprzedaz);

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void PowiazZBaza() override;
    void UtworzZapytanie() override;
    // The ids of the goods the list would read, in its order, without its rows: for a run that reads each
    // goods item whole by itself and would hold a list row of every column for every goods item only to
    // take its id.
    std::vector<int> WczytajIdentyfikatory();
    QString PodajRodzaj() override { return QStringLiteral("Towar"); }
    QString PodajNazwePolaId() override { return QStringLiteral("TowId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    void PoOtwarciu(bool pelne) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;

    // Column texts.
    void QueryFieldsObslugaPartiiGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsStawkaGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsCenaEwGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsCenaSprzedazyGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsMarzaGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsMarzaEfGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsHurtRabatGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsHurtRabatEfGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsNocNarzutGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsNocNarzutEfGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsIloscGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsJMGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsZmianaGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsPoziomCenGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsUkrycNaKasieGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsWartParamGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsRabatZRekiGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsDodRabatNaKasachGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsCenaOtwartaGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsStatusDoZamGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsCzyNowoscGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsBlokDostawcowGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsIleWCalosciGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsWysylacNaSklepInternetowyGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsAkcyzowyGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsPodlegaMPPGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsTowarZTurneloGetText(TMField& pole, QString& tekst, bool wyswietlanie);

    // Group-operation menu. The captions of the items, translated at construction.
    std::vector<QString> PodpisyAkcji;
    // Remembers the window and the marked goods, and pops the menu up at the window's OK button; false keeps
    // the window open.
    bool AkceptacjaWyboru(TOknoWykazu* okno, const TMacSetOfCoords* zaznaczone) override;
    // An item chosen: its rule is tested again, as a disabled item may still fire; an item whose rule fails
    // or that has no operation ends without a message.
    void AkcjaGrupowaClick(int akcja);
    // Right 12 and no "NWTW" marker among the shop's special locks.
    bool CzyWolnoDodawacTowary();
    bool CzyDrukEtykiet() const;
    // The window library pops the menu up with the items' states; tests register a fake.
    using TPokazMenu = std::function<void(TDmQORListaTowarow& lista, TOknoWykazu& okno,
                                          const std::vector<TStanAkcjiGrupowej>& stany)>;
    static void UstawPokazMenu(TPokazMenu pokaz);
    // The operation behind an item, registered by the area that holds it.
    using TOperacja = std::function<void(TDmQORListaTowarow& lista)>;
    static void UstawOperacje(int akcja, TOperacja operacja);
    // The operation registered for an action, empty when none; reaches also the actions the menu never shows.
    static TOperacja PodajOperacje(int akcja);
    // Whether a label printing module is present (the labels area registers itself).
    static void UstawDrukEtykiet(bool jest);

    // The shared loop of the group operations that set one field of the marked goods: the analysis fills
    // the goods that need the change, in the order of writing; then batches of at most 255 goods are
    // written, each in a transaction of its own with a change row per goods and, at a head office or under
    // remote price management, the shops' stamps. The batch step gets the batch's id list and must stamp
    // the goods' Zmiana and ZmianaIstotna. A stop asked between batches ends with the silent stop; batches
    // written stay.
    using TAnaliza = std::function<void(TMacSetOfIntegers& potrzebne, TPostep& postep)>;
    using TPartia = std::function<void(const QString& listaIdow)>;
    // With `akcja` 0 neither change rows nor shop stamps are written. `tekstZmiany` is the expression over
    // the goods row that the change row's text takes, read before the batch step runs; empty for ''. Shops
    // are stamped at a head office, and under remote price management unless `sklepyTylkoZCentrali`.
    void ZmienTowaryPartiami(TPostep& postep, const QString& tytul, int akcja, const TAnaliza& analiza,
                             const TPartia& partia, const QString& tekstZmiany = QString(),
                             bool sklepyTylkoZCentrali = false);
    // The analysis read of a group operation: the statement up to its conditions (ending with a line break;
    // `zWarunkiem` when it has a where clause), to which the marked ids are added when at most 255 are
    // marked, ordered by TowId. Each row whose first column is a marked goods id is handed on; past 255
    // marked goods the rows of all goods are read and filtered here.
    void CzytajZaznaczone(const QString& zapytanie, bool zWarunkiem,
                          const std::function<void(int towId, const QVariantList& wiersz)>& wiersz,
                          const QString& kolumnaId = QStringLiteral("TowId"));
    // A text of the goods list's group operations, translated under its id.
    static QString TekstAkcji(const char16_t* id, const char16_t* domyslny);
    // The last steps every group operation shares: the service password (a refused or failed verification
    // stops before any change), the run with progress, the result box and the list's refresh after a run.
    // The success text is asked after the run, so that it may tell what the run did. True when the run
    // finished.
    // Under restricted use (`ograniczona`) neither the password nor the success box. The stop box takes its
    // own caption when one is given.
    bool WykonajAkcjeGrupowa(const QString& tytul, const std::function<void(TPostep&)>& operacja,
                             const std::function<QString()>& sukces, const QString& przerwanie,
                             bool ograniczona = false, const QString& tytulPrzerwania = QString());
    // After a group operation: the window that asked is refreshed, so that the goods that left the list go
    // with their marks and the next operation acts on what is shown; without one only the list reloads.
    void OdswiezPoAkcjiGrupowej();
    // The service-password check: returns when the operator confirmed, raises otherwise.
    using TWeryfikacjaHasla = std::function<void(TQORBazaDanych& baza, int rodzaj, bool pytaj)>;
    static void UstawWeryfikacjeHasla(TWeryfikacjaHasla weryfikacja);
    // The service password before any group change: a refused or failed verification raises (the silent stop
    // for a refusal, also when no check is registered), so that nothing changes without it.
    static void WeryfikujHasloSerwisowe(TQORBazaDanych& baza);
    // Marks the marked goods held by tills for the till export with a closed fiscal shift.
    void PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnejClick();
    void WykonajAktualizacjeDoZamknietejZmianyFiskalnej(TPostep& postep);

    // Pause after the analysis and after each batch, so the window keeps up; tests shorten it.
    int PauzaPartiiMs = 100;

    // Assortment and category change. The chooser lists are created on first use and kept; the last
    // choices preset the next ones (-1 none; for the category also its removal).
    TDmQORListaAsortymentow* PodajListeAsortymentow();
    TDmQORListaKategorii* PodajListeKategorii();
    TDmQORListaParametrow* PodajListeParametrow();
    int OstatniAsortyment = -1;
    int OstatniaKategoria = -1;
    int OstatniParametr = -1;
    // Marked goods an operation left out because head office manages the field it changes.
    int LiczbaZablokowanych = 0;
    // Goods the last run of an operation changed.
    int LiczbaZmienionych = 0;
    void PMIAkcjaGrupowaZmianaAsortymentuClick();
    void PMIAkcjaGrupowaZmianaKategoriiClick();
    void WykonajZmianeAsortymentu(TPostep& postep);
    void WykonajZmianeKategorii(TPostep& postep);
    // The category dialog: choose a category from the list or its removal (-1); false when cancelled. The
    // goods dialogs register it; without one the category list is opened to choose one.
    using TWyborKategorii = std::function<bool(TDmQORListaKategorii& lista, int& kategoria)>;
    static void UstawWyborKategorii(TWyborKategorii wybor);
    // Whether loyalty rules refer to the assortments: points rules (`punkty`) or other active rules
    // (`inne`). The loyalty area registers it; without one there are none.
    using TRegulyAsortymentow = std::function<bool(
        TDmQORWDWykazy& wykazy, const TMacSetOfIntegers& asortymenty, bool punkty, bool inne)>;
    static void UstawRegulyAsortymentow(TRegulyAsortymentow reguly);

    // Sending to devices: true switches it on (PoziomCen 0), false off (1).
    bool WysylacNaUrzadzenia = true;
    void PMIAkcjaGrupowaWysylajNaUrzadzeniaClick();
    void WykonajWysylajNaUrzadzenia(TPostep& postep);
    // Pause after every hundredth goods written one by one; tests shorten it.
    int PauzaTowarowMs = 50;

    // Group label printing, through the label print module of the labels area.
    struct TEtykietaTowaru {
        int TowId = -1;
        // CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod, each with whether it is present.
        std::array<double, 5> Ceny{};
        std::array<bool, 5> JestCena{};
        QString Waluta;
    };
    struct TDrukEtykiet {
        // Printer index, copies and currency, asked once; false when cancelled.
        std::function<bool(int& drukarka, int& kopie, QString& waluta)> WybierzDrukarkeEtykietGrupowo;
        std::function<void(int drukarka, int kopie, const TEtykietaTowaru& etykieta)>
            DrukujEtykietyTowaruWGrupie;
        std::function<void(int drukarka)> ZakonczWydrukEtykietGrupowy;
        // One goods item's label of pattern 1 or 2, after the printer and copies choice; `kolejnaEtykieta`
        // false starts a new run of labels.
        std::function<void(int towId, bool kolejnaEtykieta)> DrukujEtykiete1WgId;
        std::function<void(int towId, bool kolejnaEtykieta)> DrukujEtykiete2WgId;
    };
    static void UstawModulEtykiet(TDrukEtykiet modul);
    static const TDrukEtykiet& PodajModulEtykiet();
    void PMIAkcjaGrupowaWydrukEtykietClick();

    // Labels with one shop's prices (SklepFlagi under remote price management). A price counts as present
    // from 0.0001 up.
    struct TQORDaneEtykiety {
        int TowId = -1;
        double CenaDet = 0, CenaHurt = 0, CenaDod = 0, CenaNoc = 0;
        bool JestCenaDet = false, JestCenaHurt = false, JestCenaDod = false, JestCenaNoc = false;
    };
    void PMIAkcjaWydrukEtykietZdalneZarzadzanieClick();
    // Completing takes a buffer's common price for a shop price of exactly 0; printing only individual
    // prices skips records without any. False when the printer choice was cancelled.
    bool DrukujEtykietyZCenamiSklepu(bool uzupelniajBrakujace, bool tylkoZCenamiIndywidualnymi,
                                     std::vector<TQORDaneEtykiety> lista);

    // Head office's change locks on a shop: takes out of the marked goods those whose field group head
    // office manages, counted in LiczbaZablokowanych.
    void PominZablokowaneZCentrali(TPostep& postep, int grupa);
    // The texts that tell that every marked goods was left out: the two lines and the caption.
    struct TTekstyBlokad {
        const char16_t* Linia1;
        const char16_t* Linia2;
        const char16_t* Tytul;
        const char16_t* DomyslnaLinia1 =
            u"Ponieważ wszystkie wybrane towary mają blokadę zmiany z centrali,\n";
    };
    // Runs the filter for a handler on a shop with marked goods; when it leaves nothing, warns and stops
    // with the silent abort.
    void PominZablokowaneWSklepie(int grupa, const TTekstyBlokad& teksty);

    // Hiding on tills: the value chosen, 0 "nie", 1 "tak", 2 "usunąć".
    int WartoscUkrycNaKasie = 0;
    void PMIAkcjaGrupowaUkrycNaKasieClick();
    void WykonajUkrycNaKasie(TPostep& postep);
    // The choice dialog of the goods list windows: the marked total and the locked ones shown, the value
    // chosen and confirmed; false when cancelled.
    using TWyborUkrycNaKasie = std::function<bool(int wszystkie, int zablokowane, int& wartosc)>;
    static void UstawWyborUkrycNaKasie(TWyborUkrycNaKasie wybor);

    // Reverse charge (notes row 139): true sets it, false clears it.
    bool PodlegaOOWlaczyc = true;
    void PMIAkcjaGrupowaPodlegaOOClick();
    void WykonajPodlegaOO(TPostep& postep);

    // Food flag: only goods with a weight or a unit of weight may carry it; the others are left out first
    // and counted in LiczbaBezWagi.
    bool ZywnoscWlaczyc = true;
    int LiczbaBezWagi = 0;
    void PMIAkcjaGrupowaZywnoscClick();
    void PominBezWagi(TPostep& postep);
    void WykonajZywnosc(TPostep& postep);

    // Goods from the mobile warehouse application: notes row 143 "1" becomes the time of verification.
    void PMIAkcjaGrupowaWeryfikacjaTowarowZTurneloClick();
    void WykonajWeryfikacjeTowarowZTurnelo(TPostep& postep);

    // Producer assignment: the producer chosen from the producers' list, -1 none.
    int IdProducentaDoPrzypisania = -1;
    void PMIAkcjaGrupowaPrzypisanieProducentaClick();
    void WykonajPrzypisanieProducenta(TPostep& postep);

    // Sending to the web shop (on also makes the goods active there, off inactive) and the web shop's
    // active flag (notes row 138, only for goods sent). Head office's locks are applied by the workers and
    // counted in LiczbaZablokowanych. Under restricted use (AkcjeOgraniczone) the sending asks nothing, takes
    // its target from that value and ends by pressing the window's "Anuluj".
    bool WysylacNaSIWlaczyc = true;
    bool AktywnyWSIWlaczyc = true;
    void PMIAkcjaGrupowaWysylacNaSklepInternetowyClick();
    void WykonajWysylacNaSklepInternetowy(TPostep& postep);
    void PMIAkcjaGrupowaAktwynyWSklepieInterClick();
    void WykonajAktywnyWSklepieInter(TPostep& postep);
    // Presses a named status-bar button of a list window; the window library registers it.
    using TNacisnijPrzycisk = std::function<void(TOknoWykazu& okno, const QString& przycisk)>;
    static void UstawNacisnijPrzycisk(TNacisnijPrzycisk nacisnij);

    // Country of origin: the country chosen from the active countries, -1 to remove the assignment.
    int IdKrajuPochodzenia = -1;
    // Cloning of the marked goods that were never cloned, each with a transfer template from the goods to its
    // clone, whose retail price is lowered by the loss percentage; one transaction per goods.
    void PMIAkcjaGrupowaKlonowanieClick();
    void WykonajKlonowanie(TPostep& postep);
    int ProcentStratyKlonowania = 0;
    void PMIAkcjaGrupowaPrzypisanieKrajuClick();
    void PominZablokowaneKrajPochodzenia(TPostep& postep);
    void WykonajPrzypisanieKraju(TPostep& postep);

    // Asks for and changes the warehouses whose stock the quantity column sums; true when changed.
    bool ZmienMagazynyStanow();

    // The shop's special locks come from head office's commands, which the goods area's start-up registers
    // the reader of; in a shop none registered raises, as a failed read does.
    using TCzytnikBlokad = std::function<QString(TDmQORWDWykazy& wykazy)>;
    static void UstawCzytnikBlokad(TCzytnikBlokad czytnik);

    // The goods a contractor's goods window offers to link: every goods item, or, in a chain's shop,
    // leaving out the head office's goods that carry its supplier lock or its change lock.
    static int SpiszWszystkieTowary(TDmQORWDWykazy& wykazy, TMacSetOfIntegers& towary);
    static int SpiszTowaryBezBlokadyDostawcow(TDmQORWDWykazy& wykazy, TMacSetOfIntegers& towary);
    static int SpiszTowaryBezBlokadyZmian(TDmQORWDWykazy& wykazy, TMacSetOfIntegers& towary);
    // Whether a supplier other than `kontrId` is imposed on the goods item in the shop.
    static bool CzyInnyDostawcaNarzucony(TDmQORWDWykazy& wykazy, int sklepId, int towId, int kontrId);

private:
    void CzytajUstawienia();
    void PrzygotujTowaryKontrahenta(bool odbiorca);
    // The margin-kind modifier text of a column; `forma` 0 margin, 1 wholesale discount, 2 night mark-up.
    QString TekstModyfikatora(TMField& pole, int rodzaj, TMField* opcja, int rachunek);
    QString TekstEfektywny(TMField* cena, TMField* baza, int rodzaj, int rachunek);

    TQORWarunkiListyTowarow FWarunki;
    int FIdDostawcy = -1;
    int FIdOdbiorcy = -1;
    TMacSetOfIntegers FTowaryDostawcy{0};
    TMacSetOfIntegers FTowaryOdbiorcy{0};
    TMacSetOfIntegers FWykluczoneWgGrupy{0};
    TMacSetOfIntegers FKategorie{0};
    std::optional<TMacSetOfIntegers> FDostawcyWczytani;
    TDateTime FCzasDostawcow;
    TModul<TDmQORGrupa> FGrupa;
    std::array<std::unique_ptr<TDmQORParametr>, 5> FParametry;
    std::optional<QString> FSpecjalneBlokady;
    std::optional<std::unique_ptr<TListaProfiliPrtMag>> FProfilePartii;
    TPostep* FOknoPostepu = nullptr;
    TModul<TDmQORListaAsortymentow> FListaAsortymentow;
    TModul<TDmQORListaKategorii> FListaKategorii;
    TModul<TDmQORListaParametrow> FListaParametrow;
    TMField* FPrecyzja = nullptr;
    TMField* FTypTowaru = nullptr;
    TMField* FOpcjaMarzy = nullptr;
    TMField* FOpcjaRabatu = nullptr;
    TMField* FOpcjaNarzutu = nullptr;
    TMField* FPoziomCen = nullptr;
    TMField* FStareCeny = nullptr;
    TMField* FStawka = nullptr;
    TMField* FCenaEw = nullptr;
    TMField* FCenaDet = nullptr;
    TMField* FCenaHurt = nullptr;
    TMField* FCenaNoc = nullptr;
};

// The unit column of goods and article lists: the precision step ("0.100 ", "0.010 ", "0.001 ", else
// "1.000 ") and the unit's name.
QString TekstJednostkiZPrecyzja(int precyzja, const QString& jednostka);
