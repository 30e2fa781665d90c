#pragma once

#include "documents/CzesciDokumentu.h"
#include "documents/DodatkoweDanePozycji.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/TekstyPozycji.h"
#include "framework/DmQORWDBase.h"
#include "framework/Liczba6.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MacSetOfCoords.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

class TDmQORDokument;
class TDmQORTowar;
class TPostep;
class TMacSetOfIntegers;
class TQORBazaDanych;
class TQORStanyRemanentu;

// The PozDok values of one line as held in memory. Ids are -1 for null.
struct TWartosciPozycji {
    bool BezDokId = true;
    int DokId = -1;
    int Kolejnosc = 0;
    int TowId = -1;
    int SklepTowId = -1;
    int TypPoz = 0; // as stored
    Currency IloscPlus;
    Currency IloscMinus;
    Currency IleWZgrzewce;
    int PoziomCen = 1;
    int Metoda = 0;
    Currency CenaDomyslna;
    Currency CenaPrzedRab;
    Currency RabatProc;
    Currency CenaPoRab;
    Currency Wartosc;
    Currency CenaDet;
    Currency CenaMag;
    int Stawka = -1;
    int TypTowaru = 0;
    bool JestNettoIPodatek = false;
    Currency Netto;
    Currency Podatek;
};

// The lines of one trade document, edited in memory and written by the document's save: the values of
// every line, its texts, the relations between lines kept in texts 22..31, the values by price kind, the
// setters, the totals and the save with its stock and purchase-price effects.
class TDmQORPozycjeDok : public TDmQORWDBase
{
public:
    // Sets up the statement of a lines module without a document (its rows may come from many documents).
    using TPrzygotujZapytanie = std::function<QString(TDmQORPozycjeDok& pozycje)>;

    TDmQORPozycjeDok(QObject* owner, TDmQORDokument* dokument, TDmQORWDWykazy* wykazy);
    ~TDmQORPozycjeDok() override;

    TDmQORDokument* PodajDokument() const { return FDokument; }

    // --- Loading ---
    void Wczytaj();
    void OtworzPuste();
    TPrzygotujZapytanie OnPrzygotujZapytanie;

    // --- Navigation and lines ---
    int PodajLiczbePozycji() const { return int(FLinie.size()); }
    int PodajNumerPozycji() const { return FBiezaca; }
    // 2009 with the index outside the lines.
    void UstawPozycje(int indeks);
    void DodajPozycje(int towId) { WstawPozycje(towId, -1); }
    void WstawPozycje(int towId, int indeks);
    void UsunPozycje();
    void UporzadkujKolejnosci();

    // --- Readers and writers of the current line ---
    bool CzyBezDokId() const { return B().BezDokId; }
    int PodajKolejnosc() const { return B().Kolejnosc; }
    int PodajTowId() const { return B().TowId; }
    int PodajSklepTowId() const { return B().SklepTowId; }
    int PodajTypPozSurowy() const { return B().TypPoz; }
    void UstawTypPozSurowy(int typ) { B().TypPoz = typ; }
    int PodajTypPoz() const;
    void UstawTypPoz(int typ);
    Currency PodajIloscPlus() const { return B().IloscPlus.Round(3); }
    Currency PodajIloscMinus() const { return B().IloscMinus.Round(3); }
    Currency PodajIleWZgrzewce() const { return B().IleWZgrzewce.Round(3); }
    Currency PodajIlosc() const { return PodajIloscPlus() - PodajIloscMinus(); }
    int PodajPoziomCen() const;
    int PodajMetode() const;
    Currency PodajCeneDomyslna() const { return Cena(B().CenaDomyslna); }
    Currency PodajCenePrzedRab() const { return Cena(B().CenaPrzedRab); }
    Currency PodajCenePoRab() const { return Cena(B().CenaPoRab); }
    Currency PodajCeneDet() const { return Cena(B().CenaDet); }
    Currency PodajCeneMag() const { return Cena(B().CenaMag); }
    void UstawCeneDet(Currency cena);
    void UstawCeneMag(Currency cena);
    Currency PodajWartosc() const { return B().Wartosc; }
    Currency PodajRabat() const;
    // The discount percent as stored, without the contractor's discount rules.
    Currency PodajRabatProc() const { return B().RabatProc; }
    int PodajStawke() const;
    void UstawStawke(int stawka) { B().Stawka = stawka; }
    int PodajTypTowaru() const;
    void UstawTypTowaru(int typ) { B().TypTowaru = typ; }
    // The stored Netto and Podatek of the line, when both are there.
    bool PodajZapisaneNettoIPodatek(Currency& netto, Currency& podatek) const;
    // The whole row of the current line.
    const TWartosciPozycji& PodajWartosciWiersza() const { return B(); }

    // --- Answers of the document ---
    // Without a document the type comes from the lines' own TypDok column; when they have none, a strict
    // question fails as reading a missing field does, a lenient one gets the default.
    int PodajTypDok(bool scisle = true, int domyslny = 0) const;
    int PodajOpcja1() const;
    int PodajOpcja3() const;
    int PodajOpcja4() const;
    int PodajOpcja5() const;
    int PodajParam2() const;
    bool CzyCenyZakBrutto() const;
    bool CzyCenySpBrutto() const;
    bool CzyCenyDetBrutto() const { return CzyCenySpBrutto(); }
    bool CzyCenyDokumentuBrutto() const;
    bool CzyVatWCenachDokumentu() const;
    bool CzyVatWCenachDetalicznych() const;
    bool CzyVatWCenachMagazynowych() const;
    // Whether the document imposes a VAT rate on its lines, and which.
    bool PodajStawkeDokumentu(int& stawka) const;
    bool CzyRabatMozeBycUjemny() const;
    bool CzyNarzutZamiastRabatu() const;

    // --- Extra data of the current line ---
    TQORDodatkoweDanePozycji* PodajDodatkoweDane();
    bool CzySaDodatkoweDane() const;

    // --- Line texts and relations between lines ---
    void PrzygotujTekstyPozycji(bool bezWczytywania);
    QString PodajTekstPozycji(int znaczenie);
    void UstawTekstPozycji(int znaczenie, const QString& tekst);
    void WczytajPowiazaniaPozycji();
    // The current line's pairs; with `utworz` an empty set is made when missing.
    TMacSetOfCoords* PodajPowiazaniaPozycji(bool utworz);
    void UsunPowiazaniaPozycji(int kolejnosc);
    void WyczyscPowiazaniaPozycji() { FPowiazania.clear(); }
    // Writes the pairs back into texts 22..31. With `sprawdzDlugosc`, pairs that do not fit 2550 characters
    // raise 2006 naming the line instead of being dropped.
    void ZapiszPowiazaniaPozycji(bool sprawdzDlugosc = false);

    // --- Values by price kind ---
    // The pair as a field holds it: a six-decimal value (warehouse prices with lots) rounded to four.
    void PodajWartosciPozycji(Currency& netto, Currency& podatek, int rodzajCeny);
    void PodajWartosciPozycjiWTrybie(Currency& netto, Currency& podatek, int tryb, int rodzajCeny,
                                     bool zmienCene = false, Currency cena = {}, bool zmienWartosc = false,
                                     Currency wartosc = {});
    // The pair as computed, at two decimals or, for warehouse values with lots, at six.
    void PodajWartosciPozycjiWTrybie(TLiczba6& netto, TLiczba6& podatek, int tryb, int rodzajCeny,
                                     bool zmienCene = false, Currency cena = {}, bool zmienWartosc = false,
                                     Currency wartosc = {});

    // --- Setters (every value is checked before any is written) ---
    void UstawPoziomCenICeneDomyslna(int poziom, Currency cena);
    void UstawIlosciICene(Currency cena, Currency iloscPlus, Currency iloscMinus);
    void UstawIlosciICeny(Currency cenaPoRab, Currency iloscPlus, Currency rabat, Currency iloscMinus);
    void UstawIlosciIWartosci(Currency wartoscPlus, Currency iloscPlus, Currency rabat, Currency wartoscMinus,
                              Currency iloscMinus);
    void UstawIlosciWOpakowaniach(Currency cenaOpakowania, Currency wielkosc, Currency opakowaniaPlus,
                                  Currency rabat, Currency opakowaniaMinus);
    void UstawCenyZRabatem(int wariant, Currency cenaPrzed, Currency cenaPo, Currency rabat,
                           Currency iloscPlus, Currency wielkosc, Currency iloscMinus);
    void UstawCenePrzedRabatem(Currency cenaPrzed, Currency iloscPlus, Currency rabat, Currency wielkosc,
                               Currency iloscMinus);
    void UstawCeneIWartosc(Currency cenaPrzed, Currency wartosc, Currency iloscPlus, Currency wielkosc,
                           Currency iloscMinus);
    void UstawObieCeny(Currency cenaPrzed, Currency iloscPlus, Currency iloscMinus, Currency cenaPo);
    void UstawObieCenyPrzychodu(Currency cenaPrzed, Currency iloscPlus, Currency cenaPo);
    bool CzyJestTowar(int towId);
    void UstawTowar(TDmQORTowar& towar, int magId);

    // --- Totals and GTU groups ---
    void PrzeliczSumy(bool tylkoMagazynowe = false, TPostep* postep = nullptr, int pierwszaPozycja = 0,
                      int procentOd = 0, int procentDo = 100, QList<TWierszRozbicia>* rozbicieMPP = nullptr);
    QString PodajGrupyGTU();
    void OdswiezGrupyGTU();
    // The number in the current line's text 51; 0 when empty or not a number.
    double PodajIloscZTekstuPozycji();

    // --- Save ---
    // Kind 1 a new document, 5 an update of a stored inactive document, 6 of an active one.
    void ZapiszPozycje(int dokId, int rodzaj, int zapisanyMagId, bool zmienionyNaglowek);
    void AktualizujCenyZakupu(int magId, bool cenaZakupuDozwolona, bool pomijajUjemne, bool centrala,
                              bool liczPozycjeRodzaju0);
    // The purchase-price refresh of a save: each goods item once, on its lines in line order; the purchase
    // price may change where `aktualizujCeneEw` holds and the goods item is not locked.
    void OdswiezCenyZakupu(int magId, bool liczPozycjeRodzaju0, bool centrala, bool pomijajUjemne,
                           bool aktualizujCeneEw, const TMacSetOfIntegers* zablokowane);
    int ZbierzTowary(TMacSetOfIntegers& towary, bool tylkoNiezapisane);
    int PodajTowaryZBlokadaCenZakupu(TMacSetOfIntegers& towary, bool sprawdzMargines);
    int PodajTowaryZBlokadaDostawcow(TMacSetOfIntegers& towary, int kontrId);
    void DopiszTowaryDostawcy();
    void DopiszTowaryOdbiorcy();

    // --- Lot data of lines ---
    // The current line's lot links; with `utworz` an empty list is made when missing.
    TListaRozPrtMagJednejPoz* PodajPartiePozycji(bool utworz);
    TListaRekordowProstych* PodajDrugaListePartii(bool utworz);
    // The current line's signed stock quantity; kind 0 counts only with `zRodzajem0`.
    Currency PodajIloscMagazynowa(bool zRodzajem0) const;
    // The lot rows (Partia) of a saved document into its lines.
    void WczytajCechyPartii();
    // The stored lot links of the lines, once in the module's life.
    void WczytajPowiazaniaPartii();
    // Drops the links the lots no longer allow and fits the rest to each line's stock quantity.
    void SprawdzPowiazaniaPartii(bool aktywny, int typ, int opcja1, int opcja4, int magId);
    // A stock level read once is answered once more from memory; true only for that answer.
    bool PodajStanZapamietany(int towId, Currency& wartosc, int magId);

    // --- Lot remainders changed by settlements, written once per lot ---
    void DodajZmianePozostalo(int dokId, int kolejnosc, Currency zmiana);
    // Takes back every settlement the document made; false when it made none.
    bool CofnijRozliczeniaPartii(int dokId);
    void ZapiszZmianyPozostalo(std::set<int>& dokumenty);
    void OznaczZmianeDokumentow(const std::set<int>& dokumenty);
    // The collected changes by (DokId, Kolejnosc) of the lot row, none of them 0.
    const std::map<std::pair<int, int>, Currency>& PodajZmianyPozostalo() const { return FZmianyPozostalo; }
    // The stock-taking lot states held for the document (not owned); an active stock-taking writes them back
    // to its links when its lines are saved with lot work on.
    TQORStanyRemanentu* StanyRemanentu = nullptr;

    // --- Parked lines ---
    void PrzeniesTypyPozDoBufora();
    void PrzywrocTypyPozZBufora();
    void PrzeniesPartieDoBufora();
    void PrzywrocPartieZBufora();
    // The lines of a parked row, with the kinds and lot allocations parking set aside.
    void WczytajZBufora(int dokId);

    // --- Ordering ---
    // What orders the lines (kinds 0..44), set by the caller before `SortujPozycje` or the handlers run.
    int RodzajSortowania = 0;
    bool Rosnaco = true;
    TPostep* OknoPostepu = nullptr;
    bool NarzutZamiastMarzy = false;
    // Position of a line before the sort by its key (kinds 9 and 10: by goods id).
    QHash<int, int> PoprzedniePozycje;
    // The key of kind 26 by goods id.
    std::map<int, Currency> WartosciTowarow;
    // The integer column kind 13 orders by: a PozDok column of the lines (null or below 0 last).
    QString KolumnaCalkowita;
    // Records the key of the current line; the compare answers 0 before, 1 equal, 2 after that key.
    void QLinieCacheCurrentValue();
    int QLinieCompareCurrentValue();
    // Passes the percent of a long work on to the progress window; a stop request aborts silently.
    void QLinieProgress(int procent);
    QString PodajNazweTowaru(int towId);
    Currency PodajMarzePozycji();
    static void RozbierzCeche1(const QString& cecha, double& a, double& b, double& c);
    static void RozbierzCeche2(const QString& cecha, double& a, double& b, double& c);
    // Orders the lines by the sort kind and direction; the previous positions default to the current order.
    void SortujPozycje();

private:
    struct TLinia;
    // The lot stage of one line save.
    struct TEtapPartii {
        int DokId = -1;
        bool Praca = false;
        bool ZmienionyNaglowek = false;
        int M = 0;
        int MInne = 2;
        int K = 0;
        std::set<std::pair<int, int>> Dotkniete;
        bool OdswiezNaglowki = false;
    };
    void RozpocznijEtapPartii(int dokId, int rodzaj, bool zmienionyNaglowek, TEtapPartii& etap);
    void DopasujZapisanePowiazaniaPartii(int rodzaj, TEtapPartii& etap);
    void UsunPowiazanieLinii(int towId, int pmId, int znaczenie, int kolejnosc, TEtapPartii& etap);
    void ZapiszPowiazaniaPartiiLinii(TEtapPartii& etap);
    struct TKluczSortowania;
    struct TCechyTowaru;
    TKluczSortowania KluczPozycji(int indeks);
    int Porownaj(const TKluczSortowania& wiersz, const TKluczSortowania& zapamietany) const;
    const TCechyTowaru& CechyTowaru(int towId);
    void WczytajCechyTowarow(const QList<int>& towary);
    Currency PodajStanWMagazynachUzytkownika(int towId, const TCechyTowaru& cechy);

    TWartosciPozycji& B();
    const TWartosciPozycji& B() const;
    static Currency Cena(Currency c) { return c < Currency() ? Currency() : c; }
    void ZamknijLinie();
    void WczytajWiersze(const QString& sql, const QVariantMap& parametry);
    void UstalLicznik();
    void WczytajPartieISrozliczenia(int dokId);
    // Checks the values of a line before they replace the current ones (2006 beyond the limit).
    void ZapiszWartosci(const TWartosciPozycji& w);
    TWartosciPozycji& Kopia();
    int Dokumentu(int pole) const;
    bool PobierzTekstyDokumentu();

    // Save helpers.
    void DodajZmianeStanu(int towId, Currency zmiana);
    void DodajZmianyStanowZBazy(int dokId, bool odwrotnie);
    void ZapiszZmianyStanow(int magId, TMacSetOfIntegers& towary);
    void OznaczZmianeTowarow(const TMacSetOfIntegers& towary);
    // A goods item's purchase price, stock and warehouse price before the document; all 0 without a row.
    struct TStanTowaru {
        Currency CenaEw;
        Currency StanMag;
        Currency CenaMag;
        bool JestTowar = false;
    };
    void AktualizujCenyZakupuLinii(const std::vector<int>& linieTowaru, int magId, bool cenaZakupuDozwolona,
                                   bool pomijajUjemne, bool centrala, bool liczPozycjeRodzaju0,
                                   const TStanTowaru* stan);
    // What the purchase-price refresh of a save read ahead for AktualizujCenyZakupu, while it runs: each
    // goods item's lines in line order and its stock before the document.
    struct TOdswiezanieCen {
        std::unordered_map<int, std::vector<int>> Linie;
        QHash<int, TStanTowaru> Stany;
    };
    const TOdswiezanieCen* FOdswiezanieCen = nullptr;

    TDmQORDokument* const FDokument;
    std::vector<std::unique_ptr<TLinia>> FLinie;
    int FBiezaca = -1;
    int FLicznikKolejnosci = 1;
    // Whether the rows of a lines module without a document carry TypDok.
    bool FKolumnaTypDok = false;
    bool FZaokraglacCenyMag = true;
    std::unique_ptr<TListaTekstowPozycji> FTeksty;
    std::map<int, TMacSetOfCoords> FPowiazania;
    bool FPowiazaniaWczytane = false;
    bool FPartieWczytane = false;
    std::map<std::pair<int, int>, Currency> FZmianyPozostalo;
    std::unique_ptr<TKluczSortowania> FKluczZapamietany;
    std::map<int, std::unique_ptr<TCechyTowaru>> FCechyTowarow;
    std::unique_ptr<TMacSetOfIntegers> FMagazynyUzytkownika;
    bool FMagazynyOgraniczone = false;
    std::unique_ptr<TListaRekordow> FStanyZapamietane;
    TWartosciPozycji FKopia;
    // Stock change per goods item, in the order the goods came.
    QList<std::pair<int, Currency>> FZmianyStanow;
    QHash<int, int> FIndeksZmianStanow;
    // Goods known to have a stock row in the warehouse, from the purchase-price refresh of this save.
    QSet<int> FZeStanem;
    int FMagazynZeStanem = -1;
};
