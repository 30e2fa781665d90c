/*
 * Checks numeric and date conversions at the edges of their target types, using one table of named
 * cases run by a single loop. Each case turns its result into text, so a converted value, a raised
 * error and a value kept as out of range can all be compared in the same way. Two ways of refusing
 * are covered: reading a value into a field type keeps the number and marks it, while asking for
 * an amount, whole number or date raises an error. Typed text is held to a bound passed by the
 * caller and is refused with a message naming that range.
 */
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/LiczbaPozaZakresem.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xfTools.h"

#include <QDate>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace
{

// What a conversion gives: its text, or the kind of error it raises with the error's text.
QString Wynik(const std::function<QString()>& konwersja)
{
    // Only these two error kinds become text. Another exception leaves this function and the loop
    // that called it, so the test fails and the cases after it do not run.
    try {
        return konwersja();
    } catch (const std::overflow_error& e) {
        // The messages hold Polish letters, as in "liczb całkowitych", so the bytes must be read
        // as UTF-8 to match the expected text.
        return QStringLiteral("overflow: ") + QString::fromUtf8(e.what());
    } catch (const EMException& e) {
        // The differing prefix makes a case fail when the right message arrives through the wrong
        // kind of error.
        return QStringLiteral("EMException: ") + e.MacMessage();
    }
}

// Describes a value after reading, so a case checks its type as well as its digits. With four
// decimals held in 64 bits, 922337203685477 still fits and gives "Currency 922337203685477", while
// 922337203685478 gives "poza zakresem: 922337203685478".
QString Rodzaj(const QVariant& v)
{
    // The out-of-range check comes first because a kept number is also a variant with a type name
    // of its own, which would otherwise be printed instead of the marker.
    return TMField::CzyPozaZakresem(v) ? QStringLiteral("poza zakresem: ") + TMField::NaTekst(v)
                                       : QString::fromLatin1(v.typeName()) + u' ' + TMField::NaTekst(v);
}

// Every conversion of a typed or read number to a narrower type, at its bounds: a value within is converted,
// one past is refused (raised, or kept as the number it is), never converted out of range.
TEST(GraniceKonwersji, TypedAndReadNumbersAtTheirBounds)
{
    // One raw unit below 100 000 000 000, which is 99 999 999 999.9999. Typing -99999999999.99995
    // must therefore fail: rounded to four decimals it becomes -100 000 000 000.
    const Currency kolumny = Currency::FromRaw(100'000'000'000LL * Currency::Skala - 1);
    // This is 1e306, which a double can hold, but multiplying it by 10 000 to round at four
    // decimals would overflow to infinity. Its length also exercises the message that quotes just
    // the first 100 characters.
    const QString cyfr307 = u'1' + QString(306, u'0');
    // The single bound passed in serves both signs, so the lower end is its negation. The three
    // refusals for range share this text and must match it exactly, separators included.
    const QString naGranicy = QStringLiteral("od -99 999 999 999,9999 do 99 999 999 999,9999");
    // Building the table runs no conversion, since each one waits in a lambda. Those with [&]
    // refer to the locals above, so they may be called only while this test body is running.
    const struct {
        // Printed when a case fails, to tell which row it was.
        const char* Opis;
        // Neighbouring rows pin both sides of a limit. 2^62 converts, while 2^63 is refused
        // although the largest 64-bit integer, 2^63 - 1, rounds to that same double. Day 2958465.5
        // is still 9999-12-31 and 2958466 is refused.
        std::function<QString()> Konwersja;
        // Compared whole, including any error prefix, so changing the wording of a message breaks
        // its row.
        QString Oczekiwany;
    } przypadki[] = {
        // A typed number within a bound, in the Polish grouped form too.
        {"typed at the bound", [&] { return TxfTools::FromStringWGranicach(u"99 999 999 999,9999"_s, kolumny).ToString(); },
         QStringLiteral("99999999999.9999")},
        {"typed at the negative bound", [&] { return TxfTools::FromStringWGranicach(u"-99999999999.9999"_s, kolumny).ToString(); },
         QStringLiteral("-99999999999.9999")},
        {"typed past the bound", [&] { return TxfTools::FromStringWGranicach(u"100000000000"_s, kolumny).ToString(); },
         QStringLiteral("EMException: Liczba '100000000000' jest poza dopuszczalnym zakresem: ") + naGranicy},
        {"typed rounding past the bound", [&] { return TxfTools::FromStringWGranicach(u"-99999999999.99995"_s, kolumny).ToString(); },
         QStringLiteral("EMException: Liczba '-99999999999.99995' jest poza dopuszczalnym zakresem: ") + naGranicy},
        {"typed 307 digits", [&] { return TxfTools::FromStringWGranicach(cyfr307, kolumny).ToString(); },
         QStringLiteral("EMException: Liczba '") + cyfr307.left(100) +
             QStringLiteral("…' (początek wartości o długości 307 znaków) jest poza dopuszczalnym zakresem: ") + naGranicy},
        {"typed no number", [&] { return TxfTools::FromStringWGranicach(u"1e15"_s, kolumny).ToString(); },
         QStringLiteral("EMException: Tekst '1e15' nie jest poprawną liczbą")},
        {"amounts' bound named", [] { return TxfTools::NapisGranicy(Currency::FromRaw(std::numeric_limits<int64_t>::max())); },
         QStringLiteral("od -922 337 203 685 477,5807 do 922 337 203 685 477,5807")},
        // A floating number rounded at four decimals stays finite, and so its SQL literal.
        {"rounded 307 digits", [&] { return QString::number(TxfTools::Round(cyfr307.toDouble(), 4)); }, QStringLiteral("1e+306")},
        {"literal of 307 digits", [&] { return TxfTools::ToDBField(cyfr307.toDouble(), 0, 4).left(5); }, QStringLiteral("10000")},
        // What the fixed-point type takes as it is read.
        {"amount read whole at the bound", [] { return Rodzaj(TMField::DoTypuOdczytanej(qlonglong(922337203685477), ftCurrency)); },
         QStringLiteral("Currency 922337203685477")},
        {"amount read whole past the bound", [] { return Rodzaj(TMField::DoTypuOdczytanej(qlonglong(922337203685478), ftCurrency)); },
         QStringLiteral("poza zakresem: 922337203685478")},
        {"amount read past the bound", [] { return Rodzaj(TMField::DoTypuOdczytanej(1e16, ftCurrency)); },
         QStringLiteral("poza zakresem: 1e+16")},
        {"amount read as a number's text past it", [] { return Rodzaj(TMField::DoTypuOdczytanej(u"99999999999999999999"_s, ftCurrency)); },
         QStringLiteral("poza zakresem: 99999999999999999999")},
        {"amount of a number's text past it", [] { return TMField::NaKwote(u"99999999999999999999"_s).ToString(); },
         QStringLiteral("overflow: Liczba poza zakresem kwot")},
        {"amount of a text that is no number", [] { return TMField::NaKwote(u"abc"_s).ToString(); }, QStringLiteral("0.0000")},
        {"amount of a kept number", [] { return TMField::NaKwote(QVariant::fromValue(TLiczbaPozaZakresem{u"1e16"_s})).ToString(); },
         QStringLiteral("overflow: Liczba poza zakresem kwot")},
        {"floating of a kept number", [] { return QString::number(TMField::NaZmiennoprzecinkowa(QVariant::fromValue(TLiczbaPozaZakresem{u"1e16"_s}))); },
         QStringLiteral("1e+16")},
        // Whole numbers: 64 bits from a floating number or a text, 32 bits for an id or a kind.
        {"whole of 2^62", [] { return QString::number(TMField::NaCalkowita(4611686018427387904.0)); }, QStringLiteral("4611686018427387904")},
        {"whole of 2^63", [] { return QString::number(TMField::NaCalkowita(9223372036854775808.0)); },
         QStringLiteral("overflow: Liczba poza zakresem liczb całkowitych")},
        {"whole of NaN", [] { return QString::number(TMField::NaCalkowita(std::numeric_limits<double>::quiet_NaN())); },
         QStringLiteral("overflow: Liczba poza zakresem liczb całkowitych")},
        {"whole of a text past 64 bits", [] { return QString::number(TMField::NaCalkowita(u"99999999999999999999"_s)); },
         QStringLiteral("overflow: Liczba poza zakresem liczb całkowitych")},
        {"whole read past 64 bits", [] { return Rodzaj(TMField::DoTypuOdczytanej(1e20, ftInteger)); }, QStringLiteral("poza zakresem: 1e+20")},
        {"id at the int's end", [] { return QString::number(TMField::NaInt(qlonglong(2147483647))); }, QStringLiteral("2147483647")},
        {"id past the int", [] { return QString::number(TMField::NaInt(qlonglong(2147483648))); },
         QStringLiteral("overflow: Liczba poza zakresem liczb całkowitych")},
        {"id below the int", [] { return QString::number(TMField::NaInt(qlonglong(-2147483649))); },
         QStringLiteral("overflow: Liczba poza zakresem liczb całkowitych")},
        // Dates: a number read as days, from 0001-01-01 to 9999-12-31; any floating number as a date is defined.
        {"date's last day", [] { return TMField::NaDateTime(2958465.5).ToQDate().toString(Qt::ISODate); }, QStringLiteral("9999-12-31")},
        {"date past the last day", [] { return TMField::NaDateTime(2958466.0).ToQDate().toString(Qt::ISODate); },
         QStringLiteral("overflow: Data poza zakresem")},
        {"date before the first day", [] { return TMField::NaDateTime(-693594.0).ToQDate().toString(Qt::ISODate); },
         QStringLiteral("overflow: Data poza zakresem")},
        {"date read past the last day", [] { return Rodzaj(TMField::DoTypuOdczytanej(3e6, ftDateTime)); }, QStringLiteral("poza zakresem: 3e+06")},
        {"days of 1e300", [] { return QString::number(TDateTime(1e300).ToQDate().isValid()); }, QStringLiteral("0")},
        {"days of NaN", [] { return QString::number(TDateTime(std::numeric_limits<double>::quiet_NaN()).Date().ToQDate().isValid()); },
         QStringLiteral("0")},
    };
    // EXPECT_EQ lets later rows run after a mismatch, and std::string makes both texts readable in
    // the failure output.
    for (const auto& p : przypadki)
        EXPECT_EQ(Wynik(p.Konwersja).toStdString(), p.Oczekiwany.toStdString()) << p.Opis;
}

} // namespace
