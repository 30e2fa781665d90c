#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <optional>
#include <vector>

class TDmQORWDWykazy;
class TPostep;
class TQORBazaDanych;

// One receipt of the goods item: a document line with its document and supplier.
struct TDostawaTowaru {
    // The line's document and place in it; -1 where the row stands for no stored line.
    int DokId = -1;
    int Kolejnosc = 0;
    TDateTime Data;
    int KolejnyWDniu = 0;
    QString NrDok;
    // The lowest number among the documents that settle this one.
    QString Faktura;
    int TypPoz = 0;
    // Signed: issues and returns are negative.
    Currency Ilosc;
    // The part still in stock; none for a line that brought nothing in.
    std::optional<Currency> Pozostalo;
    Currency CenaPoRab;
    Currency CenaDet;
    int Stawka = 0;
    QString Kontrahent;
    QString Skrot;
    QString Komentarz1;
    QString Komentarz2;
};

// The recent receipts of one goods item over the configured number of days, with the goods' present stock
// spread over them from the newest backwards, sortable by any of the window's columns. A line comes once for
// each contractor its document is linked to; the stock is spread over the line once, every row of it showing
// the same part.
class TQORHistoriaDostaw
{
public:
    // The window's columns, in their designed order.
    enum TKolumna : int {
        kData,
        kNrDok,
        kFaktura,
        kIlosc,
        kPozostalo,
        kCenaNetto,
        kCenaSp,
        kKontrahent,
        kSkrot,
        kKomentarz1,
        kKomentarz2,
        kLiczbaKolumn
    };

    // The document types whose lines count as receipts, in the statement's order.
    static const std::vector<int>& TypyDokumentow();

    // The date of the latest active opening balance over every warehouse, or 0 when none.
    static TDateTime UstalGraniceBO(TDmQORWDWykazy* wykazy);
    // The first day of the progress scale: the opening balance, else the day of the first document, else
    // today.
    static TDateTime PoczatekSkali(TQORBazaDanych& baza, TDateTime granicaBO);
    // Today less `dni` days, cut back to the opening balance unless history before it is allowed.
    static TDateTime PoczatekOkresu(int dni, TDateTime granicaBO, bool przedBO);
    // The signed quantity of a line by its kind: kind 4 negated, kind 7 only what went out.
    static Currency IloscZeZnakiem(int typPoz, Currency iloscPlus, Currency iloscMinus);
    // Spreads the stock over the lines, newest first: each positive line keeps what the stock still covers.
    // Adjacent rows of one stored line share its part.
    static void RozlozStan(std::vector<TDostawaTowaru>& dostawy, Currency stan);

    // Reads the receipts dated from `poczatek` on, newest first, and spreads the stock over them. The
    // progress goes to `postep` every 50 lines; false when the user stopped it. `poczatekSkali` is the first
    // day of the progress scale (PoczatekSkali; 0 takes `poczatek`).
    bool Wczytaj(TQORBazaDanych& baza, int towId, TDateTime poczatek, Currency stan, TDateTime poczatekSkali,
                 TPostep* postep);
    // The statement Wczytaj runs, with :TowId and :Od bound.
    static QString PodajZapytanie();

    // The same column again reverses the order; another column sorts ascending with ties newest first.
    void Sortuj(int kolumna);
    int PodajKolumneSortowania() const { return FKolumna; }
    bool CzyOdwrotnie() const { return FOdwrotnie; }

    // Prices shown and compared gross by each line's VAT rate.
    bool CenyBrutto = false;

    const std::vector<TDostawaTowaru>& PodajDostawy() const { return FDostawy; }
    std::vector<TDostawaTowaru>& PodajDostawy() { return FDostawy; }

private:
    // -1, 0 or 1 for the two lines by the sort column alone.
    int PorownajWedlugKolumny(const TDostawaTowaru& a, const TDostawaTowaru& b) const;

    std::vector<TDostawaTowaru> FDostawy;
    int FKolumna = kData;
    // As built, the first sort by date turns the reversal off and gives the newest rows first.
    bool FOdwrotnie = true;
};
