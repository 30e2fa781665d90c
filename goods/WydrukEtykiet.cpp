/*
 * Settles the options of a label print through two replaceable hooks, one for the options window
 * and one for the currency list. The hooks live in one shared record guarded by a mutex. Callers
 * copy a hook under the lock and run it after releasing, so a hook may take its time or install
 * another without blocking on that lock.
 */
#include "goods/WydrukEtykiet.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"

#include <QMutex>
#include <utility>

using namespace Qt::StringLiterals;

namespace WydrukEtykiet_detail
{

struct THaki {
    TWydrukEtykiet::TOkno Okno;
    TWydrukEtykiet::TWaluty Waluty;
};

// Created on first use, so it is ready even if another file's static initialisation reaches it
// first.
THaki& Haki()
{
    static THaki haki;
    return haki;
}

QMutex& Blokada()
{
    static QMutex blokada;
    return blokada;
}

// A function is handed over instead of a value, so asking later can reflect a hook installed after
// static initialisation.
[[maybe_unused]] const bool ZgloszoneOkno =
    PunktyRejestracji::Zglos(u"TWydrukEtykiet::UstawOkno"_s, [] { return bool(Haki().Okno); });
[[maybe_unused]] const bool ZgloszoneWaluty =
    PunktyRejestracji::Zglos(u"TWydrukEtykiet::UstawWaluty"_s, [] { return bool(Haki().Waluty); });

} // namespace WydrukEtykiet_detail

namespace wet = WydrukEtykiet_detail;

void TWydrukEtykiet::UstawOkno(TOkno okno)
{
    QMutexLocker l(&wet::Blokada());
    wet::Haki().Okno = std::move(okno);
}

void TWydrukEtykiet::UstawWaluty(TWaluty waluty)
{
    QMutexLocker l(&wet::Blokada());
    wet::Haki().Waluty = std::move(waluty);
}

std::vector<TWalutaEtykiety> TWydrukEtykiet::PodajWaluty(TDmQORWDWykazy* wykazy)
{
    TWaluty waluty;
    {
        QMutexLocker l(&wet::Blokada());
        waluty = wet::Haki().Waluty;
    }
    // The local copy stays valid even if the hook is replaced during the call.
    return waluty ? waluty(wykazy) : std::vector<TWalutaEtykiety>();
}

bool TWydrukEtykiet::BezOkna(TKontekstEtykiet& kontekst, const TParametryWydrukuEtykiet& p)
{
    // Printer numbers start at 0: with two printers 0 and 1 pass, while the default -1 refuses.
    if (p.Drukarka < 0 || p.Drukarka >= kontekst.PodajLiczbeDrukarek())
        return false;
    if (!p.Seria)
        return true;
    const QString sekcja = u"QorWyDok_FQorWEty"_s;
    return TxTools::MsgBox(
               TMLgTools::GetString(sekcja, u"returnTxToolsMsgBox"_s,
                                    u"Czy wydrukować po jednej etykiecie dla każdej pozycji dokumentu?"_s),
               TMLgTools::GetString(sekcja, u"returnTxToolsMsgBox_00001"_s, u"Wydruk serii etykiet"_s),
               TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes;
}

bool TWydrukEtykiet::WybierzParametryWydrukuEtykiet(TKontekstEtykiet& kontekst, TParametryWydrukuEtykiet& p)
{
    // Only these three flags open the window; PokazIloscZPozycji alone does not.
    if (!p.PokazDrukarke && !p.PokazIleSztuk && !p.PokazWalute)
        return BezOkna(kontekst, p);
    TOkno okno;
    {
        QMutexLocker l(&wet::Blokada());
        okno = wet::Haki().Okno;
    }
    // With no window installed, requested rows are not shown and the values handed in are used as
    // they are.
    return okno ? okno(kontekst, p) : BezOkna(kontekst, p);
}
