/*
 * Converts two semicolon-separated texts of a goods record to structures and back. Reading is
 * tolerant: a missing or unreadable part gets a default instead of an error. Writing gives amounts
 * one fixed form through Dopisz.
 */
#include "goods/RezerwyTowaru.h"

#include "platform/korvel/xfTools.h"

#include <QStringList>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace RezerwyTowaru_detail
{

// A part beyond the end reads as empty, so a text with fewer semicolons still parses.
QString Czesc(const QStringList& czesci, int i)
{
    return i < czesci.size() ? czesci[i].trimmed() : QString();
}

std::optional<Currency> Liczba(const QString& tekst)
{
    const std::optional<double> v = TxfTools::TryFromString(tekst);
    if (!v)
        return std::nullopt;
    // A number that Currency refuses counts as unreadable, so the caller's default applies.
    try {
        return Currency::FromDouble(*v);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The amount's own digits with the zeros after the first decimal cut ("0.0", "12.5", "3.1416"), added to the
// packed text: every goods record sets these values, and a new one several times over.
void Dopisz(QString& tekst, Currency v)
{
    // With four places "12.5000" has 7 characters and the loop may cut down to 4, which gives
    // "12.5"; "0.0000" stops at "0.0".
    const QString cyfry = v.ToString(Currency::Miejsca);
    qsizetype koniec = cyfry.size();
    while (koniec > cyfry.size() - (Currency::Miejsca - 1) && cyfry[koniec - 1] == u'0')
        --koniec;
    tekst += QStringView(cyfry).left(koniec);
}

QString Tekst(Currency v)
{
    QString tekst;
    Dopisz(tekst, v);
    return tekst;
}

} // namespace RezerwyTowaru_detail

using namespace RezerwyTowaru_detail;

TRezerwa1 RozbierzRezerwe1(const QString& tekst)
{
    const QStringList czesci = tekst.trimmed().split(u';');
    TRezerwa1 r;
    bool ok = false;
    const int rodzaj = Czesc(czesci, 0).toInt(&ok);
    // A kind outside 0 to 2 goes to the nearer end, so "7" becomes 2 and "-1" becomes 0; text that
    // is no whole number gives 0.
    r.Skladowanie = ok ? std::clamp(rodzaj, 0, 2) : 0;
    // A missing or unreadable amount becomes 1, while a negative one becomes 0.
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
    QString tekst;
    tekst.reserve(48);
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (i > 0)
            tekst += u';';
        Dopisz(tekst, r[i]);
    }
    return tekst;
}
