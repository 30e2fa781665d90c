#pragma once

#include "platform/korvel/Currency.h"

#include <QString>
#include <optional>

// The computed columns of a recipient's discounts and fixed prices on chosen goods: the goods item's sale
// prices, the prices after the recipient's discount, and the margins, discounts and mark-ups between them.
// Nothing is stored: the window computes each cell, each printed value and each sort key from one row's
// inputs, so all three always agree.
namespace KolumnyRabatowOdbiorcy
{

enum TKod : int {
    kTowId = 0,
    kRabatTow,
    kStalaCena,
    kCenaDet,
    kCenaHurt,
    kCenaNoc,
    kCenaDod,
    kCenaDetPoRab,
    kCenaHurtPoRab,
    kCenaNocPoRab,
    kCenaDodPoRab,
    kCenaEw,
    kKod,
    kIndeks1,
    kAsortyment,
    kKategoria,
    kNazwaProducenta,
    kStawka,
    kNazwa,
    kMarzaDet,
    kRabatHurt,
    kNarzutNoc,
    kMarzaDetKwot,
    kRabatHurtKwot,
    kNarzutNocKwot,
};

// One goods row: its prices (net, four decimals), VAT rate in hundredths of a percent, and the recipient's
// discount (a fraction) or fixed price (net) on it. A row with both is discounted.
struct TWiersz {
    Currency CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod;
    int Stawka = 0;
    std::optional<Currency> Rabat;
    std::optional<Currency> StalaCena;
    std::optional<QString> Kategoria;
    std::optional<QString> Producent;
};

// How the window shows the row: gross prices, the wholesale and night columns against the purchase price,
// and the configuration's forms of margin, wholesale discount and night mark-up (0: the fraction of the
// derived price, any other value: of the base price).
struct TUstawienia {
    bool CenyBrutto = false;
    bool NarzutyOdCenyZakupu = false;
    int RachunekMarzy = 1;
    int RachunekRabatuHurtowego = 0;
    int RachunekNarzutuNocnego = 1;
};

// The code of a column by name for the grid's texts, the print and export values and the in-memory sort;
// -1 for a column the window does not compute there.
int PodajKodKolumny(const QString& nazwa);
int PodajKodKolumnyWydruku(const QString& nazwa);
int PodajKodKolumnySortowania(const QString& nazwa);

// The cell's text, with the thousands separator when `grupuj` (shown and printed) or without (edited);
// empty for a code not computed or a value refused.
QString PodajTekstKolumny(int kod, const TWiersz& w, const TUstawienia& u, bool grupuj);
// The number behind the text, for sorting; 0 where the text is empty.
Currency PodajWartoscSortowania(int kod, const TWiersz& w, const TUstawienia& u);

} // namespace KolumnyRabatowOdbiorcy
