#include "pricing/QORPromocjaTowaru.h"

#include "framework/Liczby.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/dtTools.h"

#include <QTime>
#include <cmath>

using namespace Qt::StringLiterals;

QString TQORPromocjaTowaru::PodajCzasPromocji() const
{
    return TekstDatyICzasu(WaznyOd) + u" - "_s + TekstDatyICzasu(WaznyDo);
}

QString TQORPromocjaTowaru::PodajNazweHarm() const
{
    return u'[' + QString::number(HarmId) + u"] "_s + HarmNazwa;
}

QString TQORPromocjaTowaru::TekstCeny(double cena)
{
    // With the user's decimal separator, as the entry window shows the same prices.
    return cena < -0.9 ? QString() : FormatujCene(false, Currency::FromDouble(cena));
}

bool TQORPromocjaTowaru::CzyRozneCeny(double a, double b)
{
    // Prices a cent apart or more, compared as the floating numbers they are: rounding their difference to a
    // whole number would pass its range for a difference past the amounts'.
    return !(std::fabs(a - b) * 10000 < 99.5);
}

int PorownajPromocjeTowaru(const TQORPromocjaTowaru& a, const TQORPromocjaTowaru& b)
{
    if (a.Pozycja != b.Pozycja)
        return a.Pozycja < b.Pozycja ? -1 : 1;
    if (a.WaznyOd.Value() != b.WaznyOd.Value())
        return a.WaznyOd.Value() < b.WaznyOd.Value() ? -1 : 1;
    return 0;
}

QString TekstDatyICzasu(TDateTime czas)
{
    const QTime t = czas.ToQTime();
    return TdtTools::ToString(czas, TdtTools::dtfMessage) + u' ' +
           QString::number(t.hour()).rightJustified(2, u'0') + u':' +
           QString::number(t.minute()).rightJustified(2, u'0');
}
