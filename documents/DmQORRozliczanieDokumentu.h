#pragma once

#include "config/QORProfilPrtMag.h"
#include "documents/QORRoFaPozycjaFaktury.h"
#include "documents/QORRoFaRezerwacjaNaFakturze.h"
#include "framework/DmQORWDBase.h"
#include "framework/Liczba6.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacIntegerIndex.h"

#include <QString>
#include <QVariantMap>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class TDmQORDokument;
class TDmQORPozycjeDok;
class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TQORBazaDanych;
class TQORRozliczenieFaktKorPartiami;
class TQORStanyRemanentu;

// Settles one saved document against warehouse lots: a receipt line opens a lot, an issue takes the oldest
// lots first, a return goes back to the lots of what it returns, a sales invoice takes over what its issues
// took and reserves the rest, and the warehouse prices of the lines then follow their lots. A run is
// UstawZmienionePozycje, RozliczDokument, KorygujCenyWgFIFO, OznaczZmienioneDokumenty; every write opens a
// transaction only when none is open, so inside a save everything commits with the save.
class TDmQORRozliczanieDokumentu : public TDmQORWDBase
{
public:
    // Mode 3: a run started from outside; mode 4: a nested run for an invoice whose issue took its lots.
    TDmQORRozliczanieDokumentu(QObject* owner, int tryb, TDmQORWDWykazy* wykazy);
    ~TDmQORRozliczanieDokumentu() override;

    void UstawZmienionePozycje(int dokId, const TMacSetOfIntegers* pozycje);
    // True when the document's kind of lot movement is not 0.
    bool RozliczDokument(int dokId, int magId, const TMacSetOfIntegers* pozycje, int kolejnyWDniu, TDateTime data,
                         bool aktywny, int kontrId, int opcja4, int opcja1, int typDok);
    void KorygujCenyWgFIFO(bool zgoda, std::set<int>* zapisane, int dokId, TDateTime teraz);
    void OznaczZmienioneDokumenty();
    // Whether the stored movement links of the lines still give the lines' quantities.
    bool CzyRozliczeniePoprawne(int dokId, int magId, bool zRodzajem, int opcja4, int opcja1, int typDok);

    // Purchase prices remembered for lines of services and prepaid items.
    void UstawCenePozycji(int dokId, int kolejnosc, Currency cena);
    bool PodajCenePozycji(int dokId, int kolejnosc, Currency& cena) const;
    void WyczyscCenyPozycji() { FCenyPozycji.clear(); }

    const std::set<int>& PodajZmienioneDokumenty() const { return FZmienioneDokumenty; }

    // Unit-level look-ups of linked documents, shared with the price correction.
    static int SzukajPoprzedniegoDokumentu(TDmQORWDWykazy* wykazy, int dokId, int typDok);
    static int SzukajDokumentuPowiazanegoTekstowo(TDmQORWDWykazy* wykazy, int dokId, int typDok);
    // The lot movement of a line (3 decimals): positive puts goods into stock.
    static Currency RuchPozycji(int typPoz, Currency iloscPlus, Currency iloscMinus);

private:
    struct TPozycja {
        int Kolejnosc = 0;
        int TowId = -1;
        int TypPoz = 0;
        Currency IloscPlus, IloscMinus, CenaPoRab, CenaPrzedRab, CenaMag;
        int Stawka = 0;
        int TypTowaru = 0;
        QString KodKreskowy;
    };
    struct TRozliczenie {
        int TowId = -1, PMId = -1, DokId = -1, Kolejnosc = 0, Znaczenie = 0;
        Currency IloscPrt;
        QString NrPartii, KopiaPartii;
        Currency CenaZak;
        int Stawka = 0;
        int MagId = -1;
    };
    struct TUtworzonaPartia {
        int Kolejnosc = 0, TowId = -1, PMId = -1;
        QString NrPartii;
        TDateTime DataWazn;
        std::array<QString, 4> Opisy;
    };
    struct TPrasa {
        int RozKolejnosc = 0;
        Currency Rozliczenie;
        int TowId = -1, PMId = -1;
    };
    struct TRozchodPrzeceny {
        int TowId = -1, PMId = -1; // -1 for a row that holds only a value
        Currency IloscPrt;
        QString NrPartii;
        Currency CenaZak;
        int Stawka = 0;
    };
    struct TReceptura {
        int Kolejnosc = 0;
        Currency IloscRef, WartoscRef, CenaZak;
    };
    struct TDaneTowaru {
        int Profil = 0;
        int TermWazn = 0;
        Currency CenaZak;
        QString Kod;
    };
    // The writes of one operation: a transaction is opened at the first write only when none is open, and
    // committed at the end or rolled back when an error passes.
    class TZapis
    {
    public:
        explicit TZapis(TQORBazaDanych& baza) : FBaza(baza) {}
        ~TZapis();
        TZapis(const TZapis&) = delete;
        TZapis& operator=(const TZapis&) = delete;
        void Rozpocznij();
        void Zatwierdz();

    private:
        TQORBazaDanych& FBaza;
        bool FWlasna = false;
    };
    // What a document's run keeps while it settles.
    struct TStanDokumentu {
        int DokId = -1, MagId = -1, KolejnyWDniu = 0, KontrId = -1, TypDok = 0, Rodzaj = 0;
        TDateTime Data;
    };

    // --- general helpers ---
    TQORBazaDanych& Baza() const;
    const TDaneTowaru& DaneTowaru(int towId);
    TListaProfiliPrtMag* PodajProfilePrtMag();
    TQORStanyRemanentu& PodajStanyRemanentu();
    bool CzyPartiamiWOkresieOtwartym(int towId);
    void Dotknij(int dokId, int kolejnosc) { FZmienionePozycje.insert({dokId, kolejnosc}); }
    void Dodaj(int towId, int pmId, int znaczenie, int dokId, int kolejnosc, Currency ilosc);
    void Usun(int towId, int pmId, int znaczenie, int dokId, int kolejnosc);
    void Ustaw(int towId, int pmId, int znaczenie, int dokId, int kolejnosc, Currency ilosc);
    void Odswiez(int towId, int pmId, bool dostawa, bool dostarczono, bool status);
    // Adds the quantity to the line's link of the meaning on the lot: inserted when missing, deleted at 0.
    void DodajDoRozliczenia(int towId, int pmId, int znaczenie, int dokId, int kolejnosc, Currency ilosc);
    static Currency Mniejsza(Currency a, Currency b) { return a < b ? a : b; }
    // a / b at four decimals; 0 for b of 0.
    static Currency Podziel(Currency a, Currency b);
    // A six-decimal value by a quantity, as a price of four decimals.
    static Currency Podziel(TLiczba6 a, Currency b);
    QString WarunekPozycji(const TMacSetOfIntegers* pozycje) const;

    // --- loading ---
    void WczytajPozycje(int dokId, const TMacSetOfIntegers* pozycje);
    void WczytajRozliczenia(int dokId, int rodzaj, const TMacSetOfIntegers* pozycje);
    void WczytajUtworzonePartie(int dokId, const TMacSetOfIntegers* pozycje);
    void WczytajPowiazaniaZDostawamiPrasy(int dokId);
    bool WczytajRozliczeniaPowiazanegoWydania();
    bool PodajSumyRozliczenPozycji(int kolejnosc, int dokId, Currency& ilosc, Currency& wartosc);

    // --- documents a return goes back to ---
    int SzukajDostawyDoZwrotu(int dokId, int magId);
    int WczytajDostawyDoZwrotu(std::vector<int>& dostawy, int dokId, TMacIntegerIndex& pozycjaDostawy,
                               TMacIntegerIndex& dokumentDostawy, int typDok, int magId);
    bool SzukajKorektyDoZwrotu(int& przedKorektaId, int& korektaId, int kolejnyWDniu, TDateTime data, int typDok,
                               int magId, int dokId);
    int WczytajWydaniaDoZwrotu(std::vector<int>& wydania, int dokId, int typDok, int magId);

    // --- lot searches ---
    static QString SqlKwalifikacjiPartii(bool fifo);
    static QVariantMap ParametryKwalifikacji(int towId, int magId, int kolejnyWDniu, TDateTime data);
    void RozliczRozchodFifo(int towId, int magId, int kolejnyWDniu, TDateTime data, const QString& nrPartii,
                            int kontrId, int rodzaj, Currency& ilosc, Currency cena, int stawka, int kolejnosc,
                            int dokId);
    void RozliczRozchodOstatniaPartia(int towId, int magId, int kolejnyWDniu, TDateTime data, const QString& nrPartii,
                                      int kontrId, int rodzaj, Currency& ilosc, Currency cena, int stawka,
                                      int kolejnosc, int dokId);
    bool RozliczRezerwacjeFifo(int towId, int kolejnyWDniu, TDateTime data, Currency ilosc, int kolejnosc, int dokId,
                               int magId, TListaPozycjiFaktury& lista);
    // The newest qualifying lot of the goods item, -1 when none; `komentarz` is the statement's first line.
    int SzukajOstatniejPartii(const QString& komentarz, int towId, int magId, int kolejnyWDniu, TDateTime data);
    void RozliczKorekteFifo(TQORRozliczenieFaktKorPartiami& rozl, int dokId, int magId, int kolejnyWDniu,
                            TDateTime data, int wydanieId);
    void RozliczKorekteOstatniaPartia(TQORRozliczenieFaktKorPartiami& rozl, int dokId, int magId, int kolejnyWDniu,
                                      TDateTime data);

    // --- re-settlement of a line's links ---
    bool AktualizujRozliczeniaPozycji(const TPozycja& p, int dokId, int magId, bool mozeTworzyc, Currency cena,
                                      int przebieg, int rodzaj, Currency& ilosc, int kolejnyWDniu, TDateTime data);
    bool AktualizujRozliczenieUslugi(int dokId, int kolejnosc, Currency& ilosc, int towId);
    bool RozliczPozycjeRemanentu(int dokId, int kolejnosc, Currency& ilosc, int towId);
    bool RozliczPozycjeZmianyStawkiVat(int towId, int stawka, int kolejnyWDniu, TDateTime data, int magId,
                                       bool mozeTworzyc, Currency& ilosc, int kolejnoscPrzed, int kolejnosc,
                                       int dokId);
    bool RozliczPozycjeRozliczeniaPrasy(int towId, bool mozeTworzyc, Currency& ilosc, int kolejnosc, int dokId);
    static int ZrodloKopii(const QString& znacznik, int pmId);

    // --- new, copied and cloned lots ---
    int UtworzPartie(int towId, int magId, int znaczenie, const TMacSetOfIntegers* pozycje, const QString& nrPartii,
                     int rodzaj, int termWazn, Currency ilosc, int kolejnosc, int dokId, int stawka, Currency cena,
                     int kolejnyWDniu, TDateTime data);
    int PrzejmijDaneDawnejPartii(QString& nrPartii, TDateTime& dataWazn, const TMacSetOfIntegers* pozycje, int towId,
                                 int kolejnosc, int dokId, std::array<QString, 4>& opisy);
    int KopiujPartie(int towId, int stawka, Currency ilosc, int kolejnosc, int dokId, int wydanieId,
                     int kolejnyWDniu, TDateTime data, int magId, int pmIdZrodla);
    int KlonujPartie(int towIdZrodla, int pmIdZrodla, Currency ilosc, int kolejnosc, int dokId, int kolejnyWDniu,
                     TDateTime data, int magId, int stawka, Currency cena, const QString& nrPartii, int towId);
    void DodajRozchodPrzeceny(int dokId, int kolejnosc, Currency wartosc);
    bool RozliczPrzychodPrzeceny(int towId, int stawka, int kolejnyWDniu, TDateTime data, int magId,
                                 bool mozeTworzyc, TLiczba6& wartosc, Currency& ilosc, int kolejnosc, int dokId);

    // --- related documents ---
    void RozliczZPowiazanychDostaw(const std::vector<int>& dostawy, int towId, int pozycjaDostawy, int dokumentDostawy,
                                   int typDok, Currency& ilosc, Currency cena, int stawka, int kolejnosc, int dokId,
                                   int magId);
    void RozliczZPowiazanychWydan(const std::vector<int>& wydania, int towId, int typDok, Currency& ilosc,
                                  int kolejnosc, int dokId, int magId);
    bool RozliczZPartiiFaktury(int towId, int dokId, TListaRezerwacjiNaFakturze& lista, Currency& ilosc,
                               Currency cena, int stawka, int kolejnosc);
    bool CzyPozycjaZnosiPoprzednia(size_t indeks) const;
    bool WczytajNaglowekFaktury(int dokId, TDateTime& data, int& kontrId, int& opcja4, int& opcja1, int& typDok,
                                int& magId, int& kolejnyWDniu);

    // --- invoices and corrections ---
    void WczytajPozycjeFaktury(TListaPozycjiFaktury& lista);
    void WczytajRozliczeniaFaktury(TListaPozycjiFaktury& lista, int dokId, int magId);
    void RozdzielWydaniaNaFakture(TListaPozycjiFaktury& lista, int dokId, int magId);
    void ZapiszRozliczeniaFaktury(TListaPozycjiFaktury& lista, int dokId);
    void PodajNierozliczonaIloscFaktury(TListaPozycjiFaktury& lista, Currency& ilosc, int towId, int kolejnosc);
    void WczytajPozycjeKorektyZwrotu(TQORRozliczenieFaktKorPartiami& rozl, int typDok);
    void WczytajRozliczeniaKorektyFaktury(TQORRozliczenieFaktKorPartiami& rozl, int dokId, int kolejnyWDniu,
                                          TDateTime data, int magId, int typDok, int rodzaj, int& wydanieId);
    void ZapiszRozliczeniaKorektyFaktury(TQORRozliczenieFaktKorPartiami& rozl, int dokId, int magId, int rodzaj);

    // --- prices ---
    struct TRozliczenieCeny {
        int Znaczenie = 0;
        Currency IloscPrt;
        Currency CenaZak;
        int Stawka = 0;
    };
    struct TWynikCeny {
        Currency CenaMag, Netto, Podatek, CenaRem;
    };
    bool PoliczCenePozycjiWgFIFO(const std::vector<TRozliczenieCeny>& roz, int tryb, int stawka, Currency cenaRef,
                                 Currency q, Currency iloscPlus, TWynikCeny& wynik) const;
    static bool WyrownajZaokraglenia(TDmQORPozycjeDok& pozycje);
    bool PodajCeneZakPoprzedniejDostawy(Currency& cena, int towId, int kolejnyWDniu, TDateTime data, int magId);
    bool PodajCeneZakOstatniejPartii(Currency& cena, int towId, TDateTime data, int magId);
    bool PodajCeneMagPowiazanejPozycji(Currency& cena, int dokId, int kolejnosc, int towId);
    bool PodajPowiazanaPozycje(int& dokId, int& kolejnosc, int typDok, int kolejnoscPozycji, int dokIdPozycji);
    bool PodajCeneZakZDostawyPrasy(int dokId, int kolejnosc, Currency& cena);
    void RozlozKosztReceptury(Currency koszt, Currency wartoscRef, Currency iloscRef, bool bezCeny);

    const int FTryb;
    bool FOdswiezanieDostaw = true;
    int FAktualizacjaCenyEw = 0;
    std::set<std::pair<int, int>> FZmienionePozycje;
    std::map<std::pair<int, int>, Currency> FCenyPozycji;
    std::set<int> FZmienioneDokumenty;
    std::unique_ptr<TListaProfiliPrtMag> FProfile;
    bool FProfileWczytane = false;
    std::unique_ptr<TQORStanyRemanentu> FStanyRemanentu;
    int FPowiazanyDokument = -1;
    std::map<int, TDaneTowaru> FTowary;

    std::vector<TPozycja> FPoz;
    std::vector<TRozliczenie> FRoz;
    std::vector<TUtworzonaPartia> FUtworzonePartie;
    bool FUtworzonePartieWczytane = false;
    std::vector<TPrasa> FPras;
    std::vector<TRozliczenie> FRozMMW;
    std::vector<TRozchodPrzeceny> FRozPrzec;
    std::vector<TReceptura> FRec;
    TMacIntegerIndex FIndeksRoz, FIndeksUtworzonych, FIndeksMMW, FIndeksPras;
};

// The run after a document's lines are saved: a negative DokId stands for the document's own id (nothing for a
// document not saved yet or a shop's copy), a negative MagId for its warehouse and type 999 for its type.
// `zmienione` holds the numbers of the lines the save changed, or is null. The module is freed also when an
// error passes on; a run already going on for the document is not started again from inside it.
void RozliczDokumentPartiami(TDmQORDokument& dokument, int dokId, int magId, int typ,
                             const TMacSetOfIntegers* zmienione);
