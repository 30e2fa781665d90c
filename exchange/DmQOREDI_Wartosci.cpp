/*
 * Turns the text fields of an import into typed values. The readers that return bool refuse bad
 * text with false and leave the value they should fill as it was, so callers can set a default
 * beforehand; the payment form instead falls back on a fixed entry. Number parsing goes through
 * Liczba, and dates and times through SlowaDaty and Slowo. A time is added to a date, so
 * CzytajDate has to come before CzytajCzas.
 */
#include "exchange/DmQOREDI.h"

#include "config/FormyPlatnosci.h"
#include "framework/Liczby.h"
#include "platform/korvel/xTools.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

namespace
{
// Dates and times take any of "-_=+.,/\|" or blanks between their parts.
QStringList SlowaDaty(const QString& tekst)
{
    QString t = tekst;
    for (QChar& z : t)
        if (QStringLiteral("-_=+.,/\\|").contains(z))
            z = u' ';
    return TxTools::Trim(t).split(QRegularExpression(QStringLiteral("[ \\t\\r\\n]+")), Qt::SkipEmptyParts);
}

// A missing word and one that is not a number both give -1, which the range checks of dates and
// times all reject.
int Slowo(const QStringList& slowa, int i)
{
    bool ok = false;
    const int liczba = slowa.value(i).toInt(&ok);
    return ok ? liczba : -1;
}

// Turns the exception of CzytajLiczbe into an empty result, so one bad field does not break off
// the reading.
std::optional<Currency> Liczba(const QString& tekst, int miejsca)
{
    try {
        return CzytajLiczbe(tekst, miejsca);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
} // namespace

// Levels count from 1 in the order of the list, so "det" gives 1 and "Fifo" 7; changing the order
// would change their meaning.
bool TDmQOREDI::CzytajPoziomCen(const QString& tekst, int& poziom) const
{
    static const QStringList nazwy = {QStringLiteral("Det"), QStringLiteral("Hurt"), QStringLiteral("Noc"),
                                      QStringLiteral("Dod"),  QStringLiteral("Ew"),   QStringLiteral("Mag"),
                                      QStringLiteral("Fifo")};
    const QString t = TxTools::Trim(tekst);
    for (int i = 0; i < nazwy.size(); ++i)
        if (t.compare(nazwy.at(i), Qt::CaseInsensitive) == 0) {
            poziom = i + 1;
            return true;
        }
    return false;
}

// Returns the position of the form: 0 to 4 for the fixed names, from 5 on for those defined in the
// program. Unknown text gives 4, the same as "INNA".
int TDmQOREDI::CzytajFormePlatnosci(const QString& tekst)
{
    static const QStringList litery = {QStringLiteral("GOT"), QStringLiteral("PRZEL"), QStringLiteral("CZEK"),
                                       QStringLiteral("KARTA"), QStringLiteral("INNA")};
    const QString t = TxTools::Trim(tekst);
    for (int i = 0; i < litery.size(); ++i)
        if (t.compare(litery.at(i), Qt::CaseInsensitive) == 0)
            return i;
    if (TQORFormyPlatnosci* formy = PodajFormyPlatnosci())
        for (int i = 5; i < formy->PodajLiczbe(); ++i)
            if (TxTools::Compare(t, formy->PodajNazwe(i), true) == 0)
                return i;
    return 4;
}

bool TDmQOREDI::CzytajStawkeVat(const QString& tekst, int& stawka) const
{
    const QString t = TxTools::Trim(tekst);
    if (t.compare(QStringLiteral("zw"), Qt::CaseInsensitive) == 0) {
        stawka = -1;
        return true;
    }
    const auto liczba = Liczba(t, 1);
    if (!liczba || *liczba < Currency())
        return false;
    // Rates are kept in hundredths of a percent, so "23" gives 2300 and 100% is the upper limit of
    // 10000. The exempt rate is -1, which keeps it apart from a true 0%.
    const qint64 wynik = (*liczba * Currency::FromInt(100)).Trunc();
    if (wynik < 0 || wynik > 10000)
        return false;
    stawka = int(wynik);
    return true;
}

bool TDmQOREDI::CzytajIlosc(const QString& tekst, bool ujemna, Currency& ilosc) const
{
    const auto liczba = Liczba(tekst, 3);
    if (!liczba || (!ujemna && *liczba < Currency()))
        return false;
    ilosc = *liczba;
    return true;
}

bool TDmQOREDI::CzytajCene(const QString& tekst, int miejsca, Currency& kwota, bool& brutto) const
{
    miejsca = qBound(2, miejsca, 5);
    const QString t = TxTools::Trim(tekst);
    if (t.isEmpty())
        return false;
    // The first letter is required and tells net from gross: "n12,50" is 12.50 net and "b1,234.50"
    // is 1234.50 gross. brutto is set before the number is read, so it may change even when the
    // method returns false.
    const QChar litera = t.at(0).toLower();
    if (litera != u'n' && litera != u'b')
        return false;
    brutto = litera == u'b';
    QString liczba;
    for (QChar z : t)
        if (z.isDigit() || z == u'-' || z == u'.' || z == u',')
            liczba.append(z);
    // Amounts typed with a decimal comma are common in files made by hand; a point, when there is one, is the
    // separator and commas are then grouping.
    if (liczba.contains(u'.'))
        liczba.remove(u',');
    else
        liczba.replace(u',', u'.');
    // Currency holds four decimals; five are rounded to them.
    const auto wynik = Liczba(liczba, qMin(miejsca, 4));
    if (!wynik)
        return false;
    kwota = *wynik;
    return true;
}

bool TDmQOREDI::CzytajDate(const QString& tekst, TDateTime& data) const
{
    const QStringList slowa = SlowaDaty(tekst);
    const int dzien = Slowo(slowa, 0), miesiac = Slowo(slowa, 1), rok = Slowo(slowa, 2);
    if (dzien < 1 || dzien > 31 || miesiac < 1 || miesiac > 12 || rok < 1900 || rok > 2100)
        return false;
    // The ranges above let 31.02 through; QDate rejects days the month does not have.
    const QDate d(rok, miesiac, dzien);
    if (!d.isValid())
        return false;
    data = TDateTime::FromQDate(d);
    return true;
}

bool TDmQOREDI::CzytajCzas(const QString& tekst, TDateTime& data) const
{
    const QStringList slowa = SlowaDaty(tekst);
    const int godzina = Slowo(slowa, 0), minuta = Slowo(slowa, 1);
    if (godzina < 0 || godzina > 23 || minuta < 0 || minuta > 59)
        return false;
    // The day is taken from data itself, which must already hold a valid date; the seconds become
    // zero.
    const QDate d = data.ToQDate();
    if (!d.isValid())
        return false;
    data = TDateTime::FromQDateTime(d, QTime(godzina, minuta));
    return true;
}
