#include "platform/korvel/xfTools.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/xTools.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace xfTools_detail
{
// Drops the binary noise below 15 significant digits, so that a value
// written 2.675 is treated as 2.675 and not 2.67499999999999982236431605997495353221893310546875.
double BezSzumu(double x)
{
    return QString::number(x, 'g', 15).toDouble();
}

// Trailing zeros beyond `keep` decimals go, and the point with them when
// nothing is kept.
QString PrzytnijZera(QString text, int keep)
{
    qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return text;
    qsizetype minEnd = point + (keep > 0 ? keep + 1 : 0);
    qsizetype end = text.size();
    while (end > minEnd && text[end - 1] == QLatin1Char('0'))
        --end;
    if (end == point + 1)
        --end;
    text.truncate(end);
    return text;
}

inline bool SeparatorGrup(QChar z)
{
    return z == u' ' || z == u'\u00A0' || z == u'\u202F';
}

void SprawdzSkonczona(double value)
{
    if (!std::isfinite(value))
        throw EMException(QStringLiteral("Wartość nie jest liczbą skończoną"));
}
} // namespace xfTools_detail

double TxfTools::Round(double value, int decimals)
{
    if (!std::isfinite(value) || decimals > 15)
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // A whole product has no noise to clean: fifteen digits write it exactly. Most stored amounts are such.
    if (scaled == std::trunc(scaled) && std::fabs(scaled) < 1e15)
        return scaled / scale;
    // std::round rounds halves away from zero. A value whose scaled form passes the floating range has no
    // decimals left to round: it stays as it is, where the scaling would make it infinite.
    const double rounded = std::round(xfTools_detail::BezSzumu(scaled)) / scale;
    return std::isfinite(rounded) ? rounded : value;
}

Currency TxfTools::Round(Currency value, int decimals)
{
    return value.Round(decimals);
}

QString TxfTools::ToString(double value, int decimals, int maxDecimals)
{
    xfTools_detail::SprawdzSkonczona(value);
    const int places = std::max(decimals, maxDecimals);
    double rounded = Round(value, places);
    if (rounded == 0)
        rounded = 0.0; // no "-0.00"
    const int keep = maxDecimals > decimals ? decimals : places;
    // Whole numbers, most amounts and counts in stored texts, are written without the general conversion.
    constexpr double Dokladne = 9007199254740992.0; // 2^53
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < Dokladne) {
        QString text = QString::number(qint64(rounded));
        if (keep > 0)
            text += u'.' + QString(keep, u'0');
        return text;
    }
    QString text = QString::number(rounded, 'f', places);
    return maxDecimals > decimals ? xfTools_detail::PrzytnijZera(std::move(text), decimals) : text;
}

QString TxfTools::ToString(Currency value, int decimals, int maxDecimals)
{
    const int places = std::min(std::max(decimals, maxDecimals), int(Currency::Miejsca));
    QString text = value.ToString(places);
    return maxDecimals > decimals ? xfTools_detail::PrzytnijZera(std::move(text), decimals) : text;
}

QStringView TxfTools::BezSeparatorowGrup(QStringView liczba, QString& bufor)
{
    using xfTools_detail::SeparatorGrup;
    if (std::none_of(liczba.begin(), liczba.end(), SeparatorGrup))
        return liczba;
    const qsizetype poczatek = !liczba.isEmpty() && (liczba[0] == u'-' || liczba[0] == u'+') ? 1 : 0;
    qsizetype koniec = poczatek;
    while (koniec < liczba.size() && liczba[koniec] != u',' && liczba[koniec] != u'.')
        ++koniec;
    // Before the separator: one to three digits, then groups of a separator and three digits.
    qsizetype cyfry = 0;
    bool grupy = false;
    for (qsizetype i = poczatek; i < koniec; ++i) {
        if (liczba[i].isDigit() && liczba[i].unicode() < 128) {
            ++cyfry;
            if (cyfry > 3 && grupy)
                return liczba;
        } else if (SeparatorGrup(liczba[i]) && cyfry >= 1 && cyfry <= 3 && (!grupy || cyfry == 3)) {
            grupy = true;
            cyfry = 0;
        } else {
            return liczba;
        }
    }
    // The first group is the number's leading digits: a zero there ("0 123") is no grouping.
    if (!grupy || cyfry != 3 || liczba[poczatek] == u'0')
        return liczba;
    bufor.clear();
    bufor.reserve(liczba.size());
    for (qsizetype i = 0; i < liczba.size(); ++i)
        if (i >= koniec || !SeparatorGrup(liczba[i]))
            bufor.append(liczba[i]);
    return bufor;
}

std::optional<double> TxfTools::TryFromString(QStringView text)
{
    // A sign, then digits with an optional point or comma and more digits (either side may be empty, not
    // both). Checked by hand: an import parses numbers in every field of every record.
    QString bezGrup;
    const QStringView t = BezSeparatorowGrup(text.trimmed(), bezGrup);
    const auto cyfry = [&t](qsizetype& i) {
        const qsizetype od = i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        return i - od;
    };
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype ileCyfr = cyfry(i);
    if (i < t.size() && (t[i] == u'.' || t[i] == u',')) {
        ++i;
        ileCyfr += cyfry(i);
    }
    if (i != t.size() || ileCyfr == 0)
        return std::nullopt;
    // The text is plain ASCII now; the standard reader rounds it exactly as the locale-free Qt one does,
    // without the copies Qt makes on the way.
    QVarLengthArray<char, 64> znaki;
    for (const QChar c : t)
        if (c != u'+')
            znaki.append(c == u',' ? '.' : char(c.unicode()));
    double v = 0;
    const auto [koniec, blad] = std::from_chars(znaki.cbegin(), znaki.cend(), v);
    if (blad != std::errc() || koniec != znaki.cend())
        return std::nullopt;
    return v;
}

double TxfTools::FromString(const QString& text, int decimals)
{
    auto v = TryFromString(text);
    if (!v)
        throw EMException(
            QStringLiteral("Tekst %1 nie jest poprawną liczbą").arg(TxTools::Cytat(text, u'\'', u'\'')));
    return decimals >= 0 ? Round(*v, decimals) : *v;
}

Currency TxfTools::FromStringWGranicach(const QString& text, Currency granica)
{
    FromString(text);
    const std::optional<Currency> liczba = TryFromStringWGranicach(text, granica);
    if (!liczba)
        throw EMException(QStringLiteral("Liczba %1 jest poza dopuszczalnym zakresem: %2")
                              .arg(TxTools::Cytat(text.trimmed(), u'\'', u'\''), NapisGranicy(granica)));
    return *liczba;
}

std::optional<Currency> TxfTools::TryFromStringWGranicach(QStringView text, Currency granica)
{
    if (!TryFromString(text))
        return std::nullopt;
    QString bezGrup;
    const std::optional<Currency> liczba = Currency::FromString(BezSeparatorowGrup(text.trimmed(), bezGrup));
    if (!liczba || *liczba > granica || *liczba < -granica)
        return std::nullopt;
    return liczba;
}

QString TxfTools::NapisGranicy(Currency granica)
{
    const QString cyfry = granica.Abs().ToShortString();
    const qsizetype kropka = cyfry.contains(u'.') ? cyfry.indexOf(u'.') : cyfry.size();
    QString wynik;
    for (qsizetype i = 0; i < kropka; ++i) {
        if (i > 0 && (kropka - i) % 3 == 0)
            wynik += u' ';
        wynik += cyfry[i];
    }
    if (kropka < cyfry.size())
        wynik += u',' + cyfry.mid(kropka + 1);
    return QStringLiteral("od -%1 do %1").arg(wynik);
}

QString TxfTools::ToDBField(Currency value)
{
    return value.ToShortString();
}

QString TxfTools::ToDBField(double value, int minDecimals, int maxDecimals)
{
    return ToString(value, minDecimals, maxDecimals);
}

double TxfTools::FromDBField(const QString& text)
{
    return FromString(text);
}
