/*
 * Turns the operator's edits of a recipient's price list into changes of the discount and
 * fixed-price object, and tells the caller whether to redraw nothing, one row or the whole list.
 * Typed values are parsed completely before anything is stored. An edit that leaves no value goes
 * to the removal question instead, and single and group removals share one routine for it.
 */
#include "pricing/EdycjaCennikaOdbiorcy.h"

#include "framework/Liczby.h"
#include "framework/QORRabatKontrahenta.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/xTools.h"
#include "pricing/QORRabatyNaTowaryProducenta.h"
#include "pricing/QORRabatyNaWybraneTowary.h"

using namespace Qt::StringLiterals;

namespace EdycjaCennikaOdbiorcy_detail
{

// Discounts are held as fractions, so one percentage point is 0.01.
const Currency JedenProcent = Currency::FromRaw(Currency::Skala / 100);

} // namespace EdycjaCennikaOdbiorcy_detail

namespace eco = EdycjaCennikaOdbiorcy_detail;

// Only a reference is kept, so the price list must outlive this object.
TEdycjaCennikaOdbiorcy::TEdycjaCennikaOdbiorcy(TQORRabatyNaWybraneTowary& rabaty) : Rabaty(rabaty) {}

TSkutekEdycjiCennika TEdycjaCennikaOdbiorcy::PrzyjmijRabat(int towId, const QString& tekst)
{
    if (!Rabaty.RabatyWlaczone)
        return TSkutekEdycjiCennika::Brak;
    const QString t = tekst.trimmed();
    TQORRabatKontrahenta rabat(false, false);
    if (!t.isEmpty())
        rabat.UstawZTekstu(t);
    // Empty text, zero and anything below zero end here, so a discount of 0 is not stored.
    if (rabat.PodajWartosc() <= Currency())
        return UsunTowar(towId);
    Rabaty.UstawRabatTowaru(towId, rabat.PodajWartosc());
    return TSkutekEdycjiCennika::OdswiezWiersz;
}

TSkutekEdycjiCennika TEdycjaCennikaOdbiorcy::PrzyjmijStalaCene(int towId, const QString& tekst, int stawka,
                                                               bool cenyBrutto)
{
    if (!Rabaty.StaleCenyWlaczone)
        return TSkutekEdycjiCennika::Brak;
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return UsunTowar(towId);
    // The list holds net prices, so a gross entry is converted first. Parsing runs before the
    // store, and an error in it leaves the old price in place.
    Rabaty.UstawStalaCene(towId, cenyBrutto ? ZamienTekstBruttoNaCeneNetto(t, stawka) : ZamienTekstNaCene(t));
    return TSkutekEdycjiCennika::OdswiezWiersz;
}

TSkutekEdycjiCennika TEdycjaCennikaOdbiorcy::ZmienRabat(int towId, bool wGore)
{
    if (!Rabaty.RabatyWlaczone)
        return TSkutekEdycjiCennika::Brak;
    Currency rabat;
    if (!Rabaty.PodajRabatTowaru(towId, rabat)) {
        // Stepping down has nothing to lower when no discount is set; stepping up starts from 0
        // and gives 1 %.
        if (!wGore)
            return TSkutekEdycjiCennika::Brak;
        rabat = Currency();
    }
    // Rounding to whole percents comes before the step: 0.053 becomes 0.05, then 0.06 going up or
    // 0.04 going down. From 0.01 a step down reaches 0 and asks the removal question.
    rabat = rabat.Round(2);
    if (wGore)
        rabat = (rabat + eco::JedenProcent).Round(2);
    else if (rabat > Currency())
        rabat = (rabat - eco::JedenProcent).Round(2);
    if (rabat <= Currency())
        return UsunTowar(towId);
    // This object serves only as a range check; a value it refuses is reported before the price
    // list is touched.
    TQORRabatKontrahenta granice(false, false);
    if (!granice.UstawWartosc(rabat))
        granice.ZglosBladZakresu(nullptr);
    Rabaty.UstawRabatTowaru(towId, rabat);
    return TSkutekEdycjiCennika::OdswiezWiersz;
}

TSkutekEdycjiCennika TEdycjaCennikaOdbiorcy::UsunTowar(int towId)
{
    return Usun({towId},
                u"Usunąć towar z listy ustalonych stałych cen / rabatów oraz z listy towarów odbiorcy?\n"
                "[Tak] - usunąć ustalone ceny / rabaty i z listy towarów odbiorcy.\n"
                "[Nie] - usunąć tylko ustalone ceny / rabaty zostawiając towar na liście towarów "
                "odbiorcy.\n"
                "[Anuluj] - nie usuwać towaru."_s);
}

TSkutekEdycjiCennika TEdycjaCennikaOdbiorcy::UsunTowary(const QList<int>& towary)
{
    if (towary.isEmpty() || (!Rabaty.RabatyWlaczone && !Rabaty.StaleCenyWlaczone))
        return TSkutekEdycjiCennika::Brak;
    return Usun(towary,
                u"Usunąć widoczne towary z listy ustalonych stałych cen / rabatów oraz z listy towarów "
                "odbiorcy?\n"
                "[Tak] - usunąć ustalone ceny / rabaty i z listy towarów odbiorcy.\n"
                "[Nie] - usunąć tylko ustalone ceny / rabaty zostawiając towary na liście towarów "
                "odbiorcy.\n"
                "[Anuluj] - anulowanie operacji."_s);
}

TSkutekEdycjiCennika TEdycjaCennikaOdbiorcy::Usun(const QList<int>& towary, const QString& pytanie)
{
    // The third button, Cancel, is the default, so a hasty Enter removes nothing.
    const int odpowiedz =
        TxTools::MsgBox(pytanie, u"Wybrane towary"_s,
                        TxTools::mbYesNoCancel | TxTools::mbIconQuestion | TxTools::mbDefButton3);
    if (odpowiedz != TxTools::idYes && odpowiedz != TxTools::idNo)
        return TSkutekEdycjiCennika::Brak;
    // One answer covers the whole list: Yes takes the goods out through UsunTowar of the price
    // list, No only clears their prices.
    for (int towId : towary)
        if (odpowiedz == TxTools::idYes)
            Rabaty.UsunTowar(towId);
        else
            Rabaty.WyczyscTowar(towId);
    // Rows may have disappeared, so even a single removal asks for the whole list to be refreshed.
    return TSkutekEdycjiCennika::OdswiezListe;
}

bool TEdycjaCennikaOdbiorcy::WyczyscCennik(TQORRabatyNaTowaryProducenta& producenta)
{
    if (TxTools::MsgBox(u"Czy na pewno wyczyścić cały indywidualny cennik odbiorcy?"_s,
                        u"Czyszczenie cennika"_s,
                        TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
        return false;
    // Both parts are emptied together and only after Yes; false tells the caller that nothing
    // changed.
    producenta.Wyczysc();
    Rabaty.Wyczysc();
    return true;
}
