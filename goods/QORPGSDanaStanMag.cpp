/*
 * Loads the stock of goods in one shop and adds it up over a column's shops. The statement sums
 * the warehouse rows per shop item, WczytajWyniki adds the items that share a goods id, and the
 * summary adds the shops.
 */
#include "goods/QORPGSDanaStanMag.h"

#include "config/ListyLiczb.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/MacSetOfIntegers.h"

using namespace Qt::StringLiterals;

QString TQORPGSDanaStanMag::PodajSQL(TDmQORWDWykazy&, int idSklepu, const TMacSetOfIntegers& towary) const
{
    // The inner select is tied to the outer row by shop and shop item, so each row carries only
    // its own stock.
    return NaglowekSQLPorownania() +
           u"select TowId,\r\n"
           " (select sum(StanMag) from SklepIstw\r\n"
           "  where SklepId = SklepTowar.SklepId and SklepTowId = SklepTowar.SklepTowid) as Stan\r\n"
           "from SklepTowar\r\n"
           "where SklepId = "_s +
           QString::number(idSklepu) + u"\r\nand TypTowaru in (0, 1, 3)\r\nand TowId in (\r\n"_s +
           FormatujListeLiczb(towary, 1, 16, true) + u")\r\n"_s;
}

void TQORPGSDanaStanMag::WczytajWyniki(TDmQORWDWykazy&, const std::vector<TQORPGSDana*>& dane,
                                       TKMQuery& zapytanie, const TMacIntegerIndex& indeks)
{
    const TMField& towId = zapytanie.FieldByName(u"TowId"_s);
    const TMField& stan = zapytanie.FieldByName(u"Stan"_s);
    // Rows are added to the entries, so every quantity must start from zero.
    for (TQORPGSDana* d : dane)
        static_cast<TQORPGSDanaStanMag*>(d)->FIlosc = Currency();
    // Several rows of one goods item (its copies in the shop) add up.
    for (; !zapytanie.GetEof(); zapytanie.Next()) {
        const int pozycja = indeks.Get(towId.GetAsInteger());
        if (pozycja < 0)
            continue;
        auto* d = static_cast<TQORPGSDanaStanMag*>(dane[size_t(pozycja)]);
        // Two rows of 1.5 and 2.25 for one goods id leave 3.75 in its entry.
        d->FIlosc = (d->FIlosc + PobierzIloscZPola(stan, true)).Round(3);
        d->FStan = StanZWartoscia;
    }
}

void TQORPGSDanaStanMag::Przepisz(const TQORPGSDana& inna)
{
    TQORPGSDana::Przepisz(inna);
    if (inna.PodajTyp() == PodajTyp())
        FIlosc = static_cast<const TQORPGSDanaStanMag&>(inna).FIlosc;
}

void TQORPGSDanaStanMag::ZerujPodsumowanie(TQORPGSPodsumowanie& p) const
{
    p.Wartosc1 = Currency();
    p.Licznik1 = 0;
}

void TQORPGSDanaStanMag::DodajDoPodsumowania(TQORPGSPodsumowanie& p, bool maWartosc) const
{
    // Shops without a value are left out and are not counted as zero stock.
    if (!maWartosc)
        return;
    ++p.Licznik1;
    p.Wartosc1 = (p.Wartosc1 + FIlosc).Round(3);
}

QString TQORPGSDanaStanMag::PodajTekstPodsumowania(const TQORPGSPodsumowanie& p) const
{
    // The counter, not the sum, decides whether the cell is empty: loaded stock of zero is still
    // shown as a quantity.
    return p.Licznik1 == 0 ? QString() : FormatujIlosc(3, false, p.Wartosc1);
}
