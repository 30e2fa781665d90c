/*
 * Computes the derived columns of the recipient's price list, as text for the grid and print and
 * as numbers for sorting. A column name is first turned into a code by a table that also says
 * where the column may be used. The row and the settings are then joined in a short-lived helper
 * that supplies gross and discounted prices. Text and sort value draw on the same helper
 * functions, so both rest on the same price rules.
 */
#include "pricing/KolumnyRabatowOdbiorcy.h"

#include "framework/Liczby.h"
#include "framework/QORMarza.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORRabatHurtowy.h"
#include "framework/QORRabatKontrahenta.h"
#include "framework/StawkaVat.h"

#include <array>
#include <functional>

using namespace Qt::StringLiterals;

namespace KolumnyRabatowOdbiorcy
{

namespace
{

// An entry's position in the table below is the column's code, so the order has to agree with the
// k... constants; a column inserted in the middle would shift all later codes.
struct TOpisKolumny {
    const char16_t* Nazwa;
    bool Siatka, Wydruk, Sortowanie;
};

// By code: which columns the window computes for its grid, its print and its sort.
constexpr std::array<TOpisKolumny, 25> Kolumny = {{
    {u"TowId", false, false, false},         {u"RabatTow", true, true, true},
    {u"StalaCena", true, true, true},        {u"CenaDet", true, false, false},
    {u"CenaHurt", true, false, false},       {u"CenaNoc", true, false, false},
    {u"CenaDod", true, false, false},        {u"CenaDetPoRab", true, false, true},
    {u"CenaHurtPoRab", true, false, true},   {u"CenaNocPoRab", true, false, true},
    {u"CenaDodPoRab", true, false, true},    {u"CenaEw", true, true, false},
    {u"Kod", false, false, false},           {u"Indeks1", false, false, false},
    {u"Asortyment", false, false, false},    {u"Kategoria", true, true, false},
    {u"NazwaProducenta", true, true, false}, {u"Stawka", true, true, false},
    {u"Nazwa", false, false, false},         {u"MarzaDet", true, true, true},
    {u"RabatHurt", true, true, true},        {u"NarzutNoc", true, true, true},
    {u"MarzaDetKwot", true, true, true},     {u"RabatHurtKwot", true, true, true},
    {u"NarzutNocKwot", true, true, true},
}};

int Kod(const QString& nazwa, bool TOpisKolumny::*kolumna)
{
    // The flag chosen by the caller decides whether a known name counts: "CenaDetPoRab" gives 7
    // for the grid and the sort but -1 for the print. Case and outer spaces are ignored.
    for (size_t i = 0; i < Kolumny.size(); ++i)
        if (Kolumny[i].*kolumna &&
            nazwa.trimmed().compare(QString::fromUtf16(Kolumny[i].Nazwa), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int Forma(int parametr)
{
    return parametr == 0 ? TQORModyfikatorBase::FormaMarza : TQORModyfikatorBase::FormaNarzut;
}

// One row's prices as the columns need them.
struct TCeny {
    // References only, so the row and the settings must outlive this helper.
    const TWiersz& W;
    const TUstawienia& U;
    TQORRabatKontrahenta Rabat{false, false};

    TCeny(const TWiersz& w, const TUstawienia& u) : W(w), U(u)
    {
        // No discount is taken as 0, which lets the price methods run without a separate case.
        Rabat.UstawWartosc(w.Rabat.value_or(Currency()));
    }

    Currency Brutto(Currency x) const { return ObliczBrutto(W.Stawka, x); }
    // The recipient's price of a sale price: net, or gross through the rate when prices are gross.
    Currency PoRabacie(Currency x) const
    {
        // The VAT rate takes part in the discounting only when prices are gross; for net prices 0
        // is passed instead.
        return U.CenyBrutto ? Brutto(Rabat.ObnizCeneNetto(W.Stawka, x)) : Rabat.ObnizCeneNetto(0, x);
    }
    // The price the recipient's own price is built on: retail when there is a discount, else the
    // fixed price, else 0. A discount therefore wins over a fixed price. Retail 10.00 with a
    // discount of 0.10 makes Qn 9.00; a fixed price of 8.00 without a discount stays 8.00.
    Currency Podstawa() const { return W.Rabat ? W.CenaDet : W.StalaCena.value_or(Currency()); }
    Currency Qn() const { return Rabat.ObnizCeneNetto(0, Podstawa()); }
    Currency Qb() const { return Brutto(Rabat.ObnizCeneNetto(W.Stawka, Podstawa())); }
};

// A margin, wholesale discount or night mark-up from its two prices; nullopt when refused.
template <class TModyfikator>
std::optional<Currency> Stosunek(int forma, Currency a, Currency b,
                                 bool (TModyfikator::*wylicz)(Currency*, Currency, Currency))
{
    TModyfikator m(forma);
    // Both prices are rounded to 2 places first, so the ratio matches prices as seen with two
    // decimals. A refusal becomes an empty result, not a zero.
    if (!(m.*wylicz)(nullptr, a.Round(2), b.Round(2)))
        return std::nullopt;
    return m.PodajWartosc();
}

std::optional<Currency> Marza(int forma, Currency zakup, Currency sprzedaz)
{
    return Stosunek<TQORMarza>(forma, zakup, sprzedaz, &TQORMarza::WyliczZCen);
}

std::optional<Currency> Procent(int kod, const TCeny& c)
{
    const TWiersz& w = c.W;
    const TUstawienia& u = c.U;
    switch (kod) {
    case kMarzaDet:
        // Both sides are gross or both net. The wholesale and night ratios below use net prices in
        // either mode.
        return u.CenyBrutto ? Marza(Forma(u.RachunekMarzy), c.Brutto(w.CenaEw), c.Qb())
                            : Marza(Forma(u.RachunekMarzy), w.CenaEw, c.Qn());
    case kRabatHurt:
        // Counted from the purchase price, the wholesale figure is an ordinary margin and takes
        // the margin's form setting; otherwise it is measured against the recipient's price with
        // its own setting. The night mark-up follows the same split.
        if (u.NarzutyOdCenyZakupu)
            return Marza(Forma(u.RachunekMarzy), w.CenaEw, w.CenaHurt);
        return Stosunek<TQORRabatHurtowy>(Forma(u.RachunekRabatuHurtowego), c.Qn(), w.CenaHurt,
                                          &TQORRabatHurtowy::WyliczZCen);
    case kNarzutNoc:
        if (u.NarzutyOdCenyZakupu)
            return Marza(Forma(u.RachunekMarzy), w.CenaEw, w.CenaNoc);
        return Stosunek<TQORNarzutNocny>(Forma(u.RachunekNarzutuNocnego), c.Qn(), w.CenaNoc,
                                         &TQORNarzutNocny::WyliczZCen);
    default:
        return std::nullopt;
    }
}

Currency Kwota(int kod, const TCeny& c)
{
    const TWiersz& w = c.W;
    // Has no meaning for the retail margin, which returns before it is used.
    const Currency druga = kod == kRabatHurtKwot ? w.CenaHurt : w.CenaNoc;
    if (kod == kMarzaDetKwot)
        return c.U.CenyBrutto ? c.Qb() - c.Brutto(w.CenaEw) : c.Qn() - w.CenaEw;
    // The second price minus its base: net wholesale 8.00 against a recipient's price of 9.00
    // gives -1.00. Both sides are brought to gross before subtracting.
    if (c.U.CenyBrutto)
        return c.Brutto(druga) - (c.U.NarzutyOdCenyZakupu ? c.Brutto(w.CenaEw) : c.Qb());
    return druga - (c.U.NarzutyOdCenyZakupu ? w.CenaEw : c.Qn());
}

Currency CenaSprzedazy(int kod, const TWiersz& w)
{
    switch (kod) {
    case kCenaDet:
    case kCenaDetPoRab:
        return w.CenaDet;
    case kCenaHurt:
    case kCenaHurtPoRab:
        return w.CenaHurt;
    case kCenaNoc:
    case kCenaNocPoRab:
        return w.CenaNoc;
    // Stands for kCenaDod and kCenaDodPoRab; callers pass price codes only.
    default:
        return w.CenaDod;
    }
}

} // namespace

int PodajKodKolumny(const QString& nazwa)
{
    return Kod(nazwa, &TOpisKolumny::Siatka);
}

int PodajKodKolumnyWydruku(const QString& nazwa)
{
    return Kod(nazwa, &TOpisKolumny::Wydruk);
}

int PodajKodKolumnySortowania(const QString& nazwa)
{
    return Kod(nazwa, &TOpisKolumny::Sortowanie);
}

QString PodajTekstKolumny(int kod, const TWiersz& w, const TUstawienia& u, bool grupuj)
{
    const TCeny c(w, u);
    switch (kod) {
    case kRabatTow: {
        // Blank keeps "no discount" apart from a discount of 0.
        if (!w.Rabat)
            return {};
        TQORRabatKontrahenta r(false, false);
        // Two places of a fraction are whole percents, so 0.053 shows as 5.
        r.UstawWartosc(w.Rabat->Round(2));
        return r.Formatuj();
    }
    case kStalaCena:
        if (!w.StalaCena)
            return {};
        return u.CenyBrutto ? FormatujCeneBrutto(w.Stawka, grupuj, *w.StalaCena)
                            : FormatujCene(grupuj, *w.StalaCena);
    case kCenaDet:
    case kCenaHurt:
    case kCenaNoc:
    case kCenaDod: {
        const Currency x = CenaSprzedazy(kod, w);
        return FormatujCene(grupuj, u.CenyBrutto ? c.Brutto(x) : x);
    }
    case kCenaDetPoRab:
    case kCenaHurtPoRab:
    case kCenaNocPoRab:
    case kCenaDodPoRab:
        // Without a discount these stay blank, even when a fixed price is set.
        return w.Rabat ? FormatujCene(grupuj, c.PoRabacie(CenaSprzedazy(kod, w))) : QString();
    case kCenaEw:
        // The purchase price is shown net in both price modes.
        return FormatujCene(grupuj, w.CenaEw);
    case kKategoria:
        return w.Kategoria.value_or(QString());
    case kNazwaProducenta:
        return w.Producent.value_or(QString());
    case kStawka:
        return FormatujStawkeVat(w.Stawka, true);
    case kMarzaDet:
    case kRabatHurt:
    case kNarzutNoc: {
        const std::optional<Currency> p = Procent(kod, c);
        if (!p)
            return {};
        // As the modifiers show themselves: percent with exactly two decimals.
        return FormatujDziesietnie(*p * int64_t(100), 2, 2);
    }
    case kMarzaDetKwot:
    case kRabatHurtKwot:
    case kNarzutNocKwot:
        // Filled in every row: with neither discount nor fixed price the recipient's price counts
        // as 0.
        return FormatujCene(grupuj, Kwota(kod, c));
    default:
        return {};
    }
}

Currency PodajWartoscSortowania(int kod, const TWiersz& w, const TUstawienia& u)
{
    const TCeny c(w, u);
    switch (kod) {
    case kRabatTow:
        // Rounded as in the displayed text, so rows that look equal also sort as equal.
        return w.Rabat ? w.Rabat->Round(2) : Currency();
    case kStalaCena:
        return !w.StalaCena ? Currency() : u.CenyBrutto ? c.Brutto(*w.StalaCena) : *w.StalaCena;
    case kCenaDetPoRab:
    case kCenaHurtPoRab:
    case kCenaNocPoRab:
    case kCenaDodPoRab:
        return w.Rabat ? c.PoRabacie(CenaSprzedazy(kod, w)) : Currency();
    case kMarzaDet:
    case kRabatHurt:
    case kNarzutNoc:
        // A ratio that cannot be computed is blank on screen but sorts as 0, among the real zeros;
        // missing discounts and fixed prices do the same.
        return Procent(kod, c).value_or(Currency());
    case kMarzaDetKwot:
    case kRabatHurtKwot:
    case kNarzutNocKwot:
        return Kwota(kod, c);
    // Codes without a sort value, -1 included, give every row 0 and so set no order.
    default:
        return {};
    }
}

} // namespace KolumnyRabatowOdbiorcy
