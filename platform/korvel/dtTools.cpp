/*
 * Turns date-times into texts by format number and reads such texts back. Reading tries the fixed
 * layout of stored times by position first, then the compact, dashed and dotted patterns in turn,
 * and the numbers found go through one check of date and time before a value is built.
 * TryFromString answers nullopt for a text it cannot read, and FromString turns that into an
 * exception. SQL literals are made from the same texts as the display forms, then quoted.
 */
#include "platform/korvel/dtTools.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/xTools.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace dtTools_detail
{
// Date and time are formatted apart: a TDateTime has no time zone, and a
// local QDateTime would move a time that falls into a daylight-saving gap.
QString Tekst(TDateTime value, const char* dateFormat, const char* timeFormat)
{
    QString text;
    if (dateFormat)
        text = value.ToQDate().toString(QLatin1String(dateFormat));
    if (timeFormat)
        text += value.ToQTime().toString(QLatin1String(timeFormat));
    return text;
}

// The one place where ranges are checked: the patterns only count digits, so 2023-02-29 or hour 24
// gets this far and comes back as nullopt.
std::optional<TDateTime> Zloz(int y, int mo, int d, int h, int mi, int s, int ms)
{
    QDate date(y, mo, d);
    QTime time(h, mi, s, ms);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return TDateTime::FromQDateTime(date, time);
}

// "YYYY-MM-DD HH:MM:SS" with an optional fraction, as both engines give a stored time back, read by place:
// every goods item read carries a few, and the patterns below cost a hundred times more. Anything else is
// left to them.
std::optional<TDateTime> ZBazy(QStringView t)
{
    const auto cyfra = [&t](qsizetype i) { return t[i] >= u'0' && t[i] <= u'9'; };
    const auto liczba = [&t](qsizetype od, qsizetype ile) {
        int n = 0;
        for (qsizetype i = od; i < od + ile; ++i)
            n = n * 10 + (t[i].unicode() - u'0');
        return n;
    };
    // The length test must stay first, since the positions up to 18 are read without further
    // checks.
    if (t.size() < 19 || t[4] != u'-' || t[7] != u'-' || (t[10] != u' ' && t[10] != u'T') || t[13] != u':' ||
        t[16] != u':')
        return std::nullopt;
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
        if (!cyfra(i))
            return std::nullopt;
    int ms = 0;
    if (t.size() > 19) {
        if ((t[19] != u'.' && t[19] != u',') || t.size() == 20)
            return std::nullopt;
        for (qsizetype i = 20; i < t.size(); ++i)
            if (!cyfra(i))
                return std::nullopt;
        // Takes three digits, filling up with zeros and dropping the rest: ".5" gives 500 and
        // ".1239" gives 123.
        for (qsizetype i = 20; i < 23; ++i)
            ms = ms * 10 + (i < t.size() ? t[i].unicode() - u'0' : 0);
    }
    return Zloz(liczba(0, 4), liczba(5, 2), liczba(8, 2), liczba(11, 2), liczba(14, 2), liczba(17, 2), ms);
}

// A group that took no part in the match is captured as empty, so a date without a time becomes
// midnight and "7:30" gets 0 seconds.
int Liczba(const QRegularExpressionMatch& m, int group)
{
    return m.captured(group).isEmpty() ? 0 : m.captured(group).toInt();
}

// Milliseconds from one to three digits of a fraction ("5" is 500 ms).
int Milisekundy(const QString& fraction)
{
    return fraction.isEmpty() ? 0 : fraction.left(3).leftJustified(3, QLatin1Char('0')).toInt();
}
} // namespace dtTools_detail

QString TdtTools::ToString(TDateTime value, int format)
{
    using dtTools_detail::Tekst;
    switch (format) {
    case dtfMessage:
    case dtfDate:
        return Tekst(value, "yyyy-MM-dd", nullptr);
    case dtfTime:
        return Tekst(value, nullptr, "HH:mm:ss");
    case dtfDBDate:
        // The time is fixed text, so the value's own time of day is dropped.
        return Tekst(value, "yyyy-MM-dd", nullptr) + QLatin1String(" 00:00:00.000");
    case dtfDBDateTime:
        return Tekst(value, "yyyy-MM-dd ", "HH:mm:ss.zzz");
    case dtfCompact:
        return Tekst(value, "yyyyMMdd", "HHmmss");
    // Also takes numbers that have no case of their own, not just dtfDateTime.
    default:
        return Tekst(value, "yyyy-MM-dd ", "HH:mm:ss");
    }
}

std::optional<TDateTime> TdtTools::TryFromString(const QString& text)
{
    // Accepts 8, 12 or 14 digits, and up to three more after the seconds as a fraction:
    // 20240131130509123 ends in 123 ms.
    static const QRegularExpression compact(
        QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})(?:(\\d{2})(\\d{2})(?:(\\d{2})(\\d{0,3}))?)?$"));
    // Shared end of the next two patterns, so it must be initialised before them. The time may be
    // missing, and within it the seconds and the fraction.
    static const QString czas = QStringLiteral("(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d+))?)?)?$");
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})") + czas);
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})") + czas);
    using dtTools_detail::Liczba;
    const QString t = text.trimmed();
    // A nullopt here is not final: "2024-1-5 7:30" is too short for the fixed layout and is read
    // by the iso pattern below.
    if (auto v = dtTools_detail::ZBazy(t))
        return v;
    if (auto m = compact.match(t); m.hasMatch())
        return dtTools_detail::Zloz(Liczba(m, 1), Liczba(m, 2), Liczba(m, 3), Liczba(m, 4), Liczba(m, 5),
                                    Liczba(m, 6), dtTools_detail::Milisekundy(m.captured(7)));
    if (auto m = iso.match(t); m.hasMatch())
        return dtTools_detail::Zloz(Liczba(m, 1), Liczba(m, 2), Liczba(m, 3), Liczba(m, 4), Liczba(m, 5),
                                    Liczba(m, 6), dtTools_detail::Milisekundy(m.captured(7)));
    // Day comes first in this form, so groups 3, 2 and 1 are passed as year, month and day.
    if (auto m = dotted.match(t); m.hasMatch())
        return dtTools_detail::Zloz(Liczba(m, 3), Liczba(m, 2), Liczba(m, 1), Liczba(m, 4), Liczba(m, 5),
                                    Liczba(m, 6), dtTools_detail::Milisekundy(m.captured(7)));
    return std::nullopt;
}

TDateTime TdtTools::FromString(const QString& text, int format)
{
    if (auto v = TryFromString(text))
        return *v;
    throw EMException(
        QStringLiteral("Tekst %1 nie jest poprawną datą").arg(TxTools::Cytat(text, u'\'', u'\'')));
}

QString TdtTools::ToDBField(TDateTime value, int format)
{
    switch (format) {
    case dtfMessage:
    case dtfDate:
    case dtfDBDate:
        return TxTools::ToDBField(ToString(value, dtfDBDate));
    // As text, "20240131..." against "2024-01-31..." is decided at the fifth character, '0'
    // against '-', not by the date, so this literal suits only values kept in the compact form.
    case dtfCompact:
        return TxTools::ToDBField(ToString(value, dtfCompact));
    default:
        return TxTools::ToDBField(ToString(value, dtfDBDateTime));
    }
}

int TdtTools::DateCompare(TDateTime a, TDateTime b)
{
    // Times are cut off before comparing: 08:00 and 23:00 of one day give 0.
    const double da = a.Date().Value(), db = b.Date().Value();
    return da < db ? -1 : (da > db ? 1 : 0);
}

TDateTime TdtTools::Date()
{
    return TDateTime::Today();
}

TDateTime TdtTools::Date(TDateTime value)
{
    return value.Date();
}

QString TdtTools::ToDayOfWeekNamePl(TDateTime value, bool skrot)
{
    static const char* const nazwy[] = {"poniedziałek", "wtorek", "środa", "czwartek",
                                        "piątek",       "sobota", "niedziela"};
    static const char* const skroty[] = {"pon", "wt", "śr", "czw", "pt", "sob", "nd"};
    const int dzien = value.ToQDate().dayOfWeek(); // 1 Monday .. 7 Sunday
    // QDate gives 0 for an invalid date, which would index before the arrays; such a value gets an
    // empty name.
    if (dzien < 1 || dzien > 7)
        return {};
    return QString::fromUtf8(skrot ? skroty[dzien - 1] : nazwy[dzien - 1]);
}
