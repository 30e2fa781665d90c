#pragma once

#include "exchange/WpisHarmonogramuEdi.h"
#include "framework/DmQORElement.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class TDmQOREDI;
class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TMField;
class TQORBazaDanych;
class TQORHarmCykl;
class TQORTowStaraCenaZak;
class TQORTowStareCeny;

// One price-change schedule entry ("wpis HZC"): its header row (HarmWpis), its price lines (HarmCeny), its
// shops (Zasob rows of table 1021) and, for the cyclic kinds, its weekly cycles (HarmCykl). Kinds: 0 sale
// price change, 1 sale promotion, 2 purchase price change, 3 purchase promotion, 4 and 5 their cyclic sale
// forms. Opening reads the header and the shops only; lines and cycles are read on first use, so the lists
// and labels that need the header pay for nothing more.
class TDmQORHarmWpis : public TDmQORElement, public TWpisHarmonogramuEdi
{
public:
    // Change registrations of entries.
    static constexpr int TabelaZmian = 16;
    static constexpr int TabelaSklepow = 1021;
    static constexpr int TabelaCenSklepu = 1023;

    // One price line as held in memory. Removed lines stay (with Inne "TOWAR USUNIETY") until the next load,
    // outside the index.
    struct TLinia {
        int TowId = -1;
        // CenaDet, CenaHurt, CenaDod, CenaNoc: net prices.
        Currency CenaDet, CenaHurt, CenaDod, CenaNoc;
        QString Inne;
        QString CenyNaMod;
        std::optional<int> StawkaWpisu;
        std::optional<int> StawkaTowaru;
    };

    TDmQORHarmWpis(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORHarmWpis() override;

    void PoKonstrukcji() override;

    // --- element hooks ---
    // The edit window comes from the factory the window library registers.
    QString PodajNazwePolaId() override { return QStringLiteral("HarmId"); }
    bool CzySaZmiany() override;
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    // --- header ---
    int PodajTyp();
    void UstawTyp(int typ);
    QString PodajNazwe() override;
    void UstawNazwe(const QString& nazwa);
    QString PodajOpcje();
    bool CzyDlaSklepow();
    void UstawDlaSklepow(bool dlaSklepow);
    bool CzyBlokadyCen();
    void UstawBlokadyCen(bool blokady);
    void NormalizujOpcje();
    // Null when the kind decides.
    std::optional<bool> PodajCenyBrutto();
    void UstawCenyBrutto(bool brutto);
    // The stored flag, or the default of the kind when it is null.
    bool CzyCenyBrutto();
    bool CzyAktywny();
    int PodajStan();
    int PodajCentrHarmId();
    TDateTime PodajWaznyOd() override;
    void UstawWaznyOd(TDateTime data);
    TDateTime PodajWaznyDo() override;
    void UstawWaznyDo(TDateTime data);
    int PodajDrugiHarmId();
    void UstawDrugiHarmId(int id);
    int PodajHarmIdCyklicznego();
    int PodajIloscSklepow() const;
    void PodajSklepy(TMacSetOfIntegers& sklepy) override;
    void UstawSklepy(const TMacSetOfIntegers& sklepy);

    // Fills this record from another loaded entry: kind, gross flag, options, shops, dates, lines (numbered
    // anew after this record's highest) and cycles; not the name, state, links or order numbers.
    void KopiujZ(TDmQORHarmWpis* zrodlo);

    // --- static helpers ---
    static bool CzyTypZakupu(int typ);
    static bool CzyTypPromocji(int typ);
    static bool CzyTypCykliczny(int typ);
    static QString PodajTekstTypu(int typ);
    static QString PodajTekstStanu(int stan);
    static QString PodajTekstDaty(TDateTime chwila, bool zCzasem);
    static QString ZakodujOpcje(bool dlaSklepow, bool blokady);
    static void OdczytajOpcje(const QString& opcje, bool& dlaSklepow, bool& blokady);

    // --- saving and stored entries ---
    // False when the lines were never loaded: the stored lines stay.
    bool ZapiszCeny(int id, bool nowy);
    static void ZapiszSklepy(TDmQORWDWykazy* wykazy, int id, const TMacSetOfIntegers& sklepy, bool zapisac);
    static int WczytajSklepy(TDmQORWDWykazy* wykazy, int id, TMacSetOfIntegers& sklepy, bool tylkoIstniejace);
    static void PolaczWpisy(TQORBazaDanych& baza, int id, int drugiId);
    static int PodajWzorzecCyklicznyZBazy(TQORBazaDanych& baza, int id);
    // Marks the entry and its active partner deleted, cutting a started promotion's end to the server time;
    // in a shop a head-office copy raises 3005 before anything is written.
    static void UsunWpis(TQORBazaDanych& baza, int id, bool czySklep);
    static void PrzywrocWpis(TQORBazaDanych& baza, int id, bool czySklep);
    static QString ZakodujOpisZmiany(int typ, int iloscSklepow, int wzorzec, TDateTime od, TDateTime do_);

    // --- weekly cycles ---
    static void RozlozMinuteTygodnia(int minutaTygodnia, int& dzien, int& godzina, int& minuta);
    static int ZlozMinuteTygodnia(int dzien, int godzina, int minuta);
    static QString PodajTekstDnia(int dzien, bool dlugi);
    static QString PodajTekstMinutyTygodnia(int minutaTygodnia, bool dlugi);
    using TListaCykli = std::vector<std::unique_ptr<TQORHarmCykl>>;
    static void UsunCyklZListy(TListaCykli& lista, int indeks);
    static void WyczyscListeCykli(TListaCykli& lista);
    static int UporzadkujCykle(TListaCykli& lista, int sledzony);
    static void UsunPusteCykle(TListaCykli& lista);
    static bool CzyCyklWolny(const TListaCykli& lista, int& od, int& do_, int pominiety, bool zKoncami);
    bool WczytajCykle();
    bool CzyZmienioneCykle();
    int PodajIloscCykli();
    int PodajPoczatekCyklu(int indeks);
    int PodajKoniecCyklu(int indeks);
    bool DodajCykl(int od, int do_, int* indeks = nullptr);
    bool ZmienCykl(int& indeks, int od, int do_);
    void UsunCykl(int indeks);
    void UsunCykle();
    bool CzySaPusteCykle();

    // --- price lines ---
    void WczytajCeny();
    bool CzyCenyWczytane() const { return CenyOtwarte; }
    int PodajIloscTowarow();
    int PodajTowId(int n);
    int PodajKolejnosc(int n);
    bool CzyJestTowar(int towId);
    int PodajTowary(TMacSetOfIntegers& towary);
    bool DodajTowar(int towId, int kolejnosc);
    bool UstawKolejnosc(int towId, int kolejnosc);
    bool UsunTowar(int towId);
    void UsunTowary(const TMacSetOfIntegers& towary);
    // Level 1 retail (the purchase price in a purchase entry), 2 wholesale, 3 night, 4 additional.
    bool PodajCene(int towId, int poziom, Currency& cena);
    bool UstawCene(int towId, int poziom, Currency cena);
    bool PodajCeny(int towId, Currency& det, Currency& hurt, Currency& dod, Currency& noc);
    // The goods item's price apart from a promotion in force (level 5 the purchase price) and its VAT rate.
    void PodajCenePierwotna(int towId, int poziom, Currency& cena, int& stawka);
    // The same over the goods' notes already read (a grid painting many cells); null reads them.
    void PodajCenePierwotna(int towId, int poziom, Currency& cena, int& stawka, const TQORTowStareCeny* stare,
                            const TQORTowStaraCenaZak* staraZak);
    bool PodajCeneSklepu(int towId, int poziom, Currency& cena);
    bool NaprawStawkiVat(int towId);
    static void UzupelnijStawkiVat(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers* towary);
    static int ZnajdzWpisyDoNaprawy(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& wpisy, int towId);
    static QString ZakodujKolejnosc(int kolejnosc);
    static int OdczytajKolejnosc(const QString& inne);

    // --- comparison of two goods of the entry for a sort ---
    // One goods item's value for a sort key: a text, a price, a quantity or a derived value that may not
    // exist.
    struct TWartoscPorownania {
        enum { Brak, Tekst, Cena, Ilosc, Pochodna } Rodzaj = Brak;
        QString T;
        Currency C;
        bool Jest = false;
    };
    void Porownaj(int& wynik, int towIdA, int pozycjaA, int towIdB, int pozycjaB, int klucz, bool rosnaco);
    TWartoscPorownania PodajWartoscPorownania(int towId, int pozycja, int klucz);
    // What Porownaj gives for the two values: ties fall to the goods ids, a descending sort negates.
    static int PorownajWartosci(const TWartoscPorownania& a, const TWartoscPorownania& b, int towIdA,
                                int towIdB, bool rosnaco);
    // Forgets the goods columns read for an earlier sort: each sort reads them as they are now.
    static void ZapomnijWartosciPorownania();

    // --- what the EDI export reads ---
    int PodajHarmTyp() override { return PodajTyp(); }
    bool CzyNarzucaSklepy() override { return CzyDlaSklepow(); }
    bool CzyBlokujeCeny() override { return CzyBlokadyCen(); }
    bool PodajCenyTowaru(int towId, Currency& cenaDet, Currency& cenaNoc, Currency& cenaDod,
                         Currency& cenaHurt) override;

    bool CenyZmienione = false;
    int MaxKolejnosc = -1;
    int HarmIdDrugiegoZrodla = -1;
    bool CentralaSieci = false;
    bool CentralaNaModemach = false;
    bool MarzeOdCenyZakupu = false;
    bool CenyZakBrutto = false;
    bool CenySpBrutto = false;
    // The lines are held in memory; the index maps a goods id to its line, in ascending goods id.
    std::vector<TLinia> Linie;
    // Goods id to line, kept in ascending goods id; the n-th goods item is reached directly, as the grid and
    // the window's order walk the lines by position.
    struct TIndeksCen {
        using TPary = std::vector<std::pair<int, int>>;
        TPary Pary;
        TPary::iterator begin() { return Pary.begin(); }
        TPary::iterator end() { return Pary.end(); }
        TPary::const_iterator begin() const { return Pary.begin(); }
        TPary::const_iterator end() const { return Pary.end(); }
        size_t size() const { return Pary.size(); }
        void clear() { Pary.clear(); }
        TPary::iterator find(int towId);
        std::pair<TPary::iterator, bool> emplace(int towId, int wiersz);
        void erase(TPary::iterator it) { Pary.erase(it); }
    };
    TIndeksCen IndeksCen;
    std::unique_ptr<TListaCykli> Cykle;
    std::unique_ptr<TListaCykli> CykleWczytane;
    TDmQORHarmWpis* WpisPorownania = nullptr;
    int RachunekPorownania = 0;
    // An EDI import for the edit window to run when it opens: the module that read the document for this new
    // entry (its creator keeps and frees it) and the document's header values. The record only holds them.
    TDmQOREDI* EdiModul = nullptr;
    QString EdiNazwa;
    QString EdiRodzaj;
    bool EdiBlokady = false;
    bool EdiDlaSklepow = false;
    QString EdiSklepy;
    TDateTime EdiOd, EdiDo, EdiOdSp, EdiDoSp;

private:
    TMField& Pole(const char* nazwa);
    void ZamknijCeny();
    void ZwolnijCykle();
    void PrzygotujDatyIOpcje();
    int WzorzecDoZapisu();
    bool CzyZapisacSklepy();
    void WstawCykle(int id);
    bool CzyCykleJakWBazie(int id);
    TLinia* Linia(int towId);

    std::unique_ptr<TMacSetOfIntegers> Sklepy;
    bool CenyOtwarte = false;
    // The lines' select prepared when the entry was opened; a new entry's lines open empty.
    QString SqlCen;
    int SklepCen = -1;
};
