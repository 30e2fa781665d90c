#include "goods/RezerwyTowaru.h"

#include "platform/korvel/xfTools.h"

#include <QStringList>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace RezerwyTowaru_detail
{

QString Czesc(const QStringList& czesci, int i)
{
    return i < czesci.size() ? czesci[i].trimmed() : QString();
}

std::optional<Currency> Liczba(const QString& tekst)
{
    const std::optional<double> v = TxfTools::TryFromString(tekst);
    if (!v)
        return std::nullopt;
    try {
        return Currency::FromDouble(*v);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The amount's own digits: formatting it as a double to ten places only to cut the zeros again costs a save
// more than the rest of the packing.
QString Tekst(Currency v)
{
    return TxfTools::ToString(v, 1, 10);
}

} // namespace RezerwyTowaru_detail

using namespace RezerwyTowaru_detail;

TRezerwa1 RozbierzRezerwe1(const QString& tekst)
{
    const QStringList czesci = tekst.trimmed().split(u';');
    TRezerwa1 r;
    bool ok = false;
    const int rodzaj = Czesc(czesci, 0).toInt(&ok);
    r.Skladowanie = ok ? std::clamp(rodzaj, 0, 2) : 0;
    r.IleNaPalecie = std::max(Liczba(Czesc(czesci, 1)).value_or(Currency::FromInt(1)), Currency());
    r.KodNaZamowieniach = Czesc(czesci, 2);
    return r;
}

QString ZlozRezerwe1(const TRezerwa1& r)
{
    return QString::number(r.Skladowanie) + u';' + Tekst(r.IleNaPalecie) + u';' + r.KodNaZamowieniach.trimmed();
}

TRezerwa2 RozbierzRezerwe2(const QString& tekst)
{
    const QStringList czesci = tekst.trimmed().split(u';');
    TRezerwa2 r;
    for (int i = 0; i < 4; ++i)
        r[i] = Liczba(Czesc(czesci, i)).value_or(Currency());
    return r;
}

QString ZlozRezerwe2(const TRezerwa2& r)
{
    return Tekst(r[0]) + u';' + Tekst(r[1]) + u';' + Tekst(r[2]) + u';' + Tekst(r[3]);
}
