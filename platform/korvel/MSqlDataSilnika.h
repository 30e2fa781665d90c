#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <optional>

// "YYYY-MM-DD HH:MM:SS", or that with a fraction of a second of any number of digits, the forms getdate() and a
// bound date-time store in SQLite and PostgreSQL writes a timestamp in (its microseconds without trailing
// zeros), read by place from the engine's bytes into the very value the general reading gives it (through
// the program's day count, in local time; the fraction's first three digits are its milliseconds). Every row
// an import writes carries its own change stamp, so the last few texts seldom match, and the general way (a
// text, trimmed twice, a day count) cost more than the conversion itself. Any other text, or a date that does
// not exist, is left to the general way.
inline std::optional<QDateTime> MSqlDataSilnika(QByteArrayView t)
{
    if (t.size() < 19 || t.size() == 20 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' ||
        t[16] != ':' || (t.size() > 19 && t[19] != '.'))
        return std::nullopt;
    const auto liczba = [&t](qsizetype od, qsizetype ile) {
        int n = 0;
        for (qsizetype i = od; i < od + ile; ++i) {
            const unsigned cyfra = unsigned(t[i]) - unsigned('0');
            if (cyfra > 9)
                return -1;
            n = n * 10 + int(cyfra);
        }
        return n;
    };
    const int rok = liczba(0, 4), miesiac = liczba(5, 2), dzien = liczba(8, 2);
    const int godzina = liczba(11, 2), minuta = liczba(14, 2), sekunda = liczba(17, 2);
    // The fraction's first three digits, padded with zeros; the digits past them must be digits too, as the
    // general way asks.
    int ms = 0;
    for (qsizetype i = 20; i < 23 || i < t.size(); ++i) {
        const unsigned cyfra = i < t.size() ? unsigned(t[i]) - unsigned('0') : 0;
        if (cyfra > 9)
            return std::nullopt;
        if (i < 23)
            ms = ms * 10 + int(cyfra);
    }
    if (rok < 0 || miesiac < 0 || dzien < 0 || godzina < 0 || minuta < 0 || sekunda < 0 || ms < 0)
        return std::nullopt;
    const QDate data(rok, miesiac, dzien);
    const QTime czas(godzina, minuta, sekunda, ms);
    if (!data.isValid() || !czas.isValid())
        return std::nullopt;
    // Made at once: through the program's day count and back would give the same date and time again, the
    // count keeping far finer than a millisecond.
    return QDateTime(data, czas);
}
