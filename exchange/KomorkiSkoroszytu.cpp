/*
 * Turns workbook cells into text and translates between column letters and numbers. A cell's
 * number format may override the reading mode the caller asked for, and the mode then decides how
 * the value is written: as a number, date, percent or recoded text. The functions keep no state,
 * so each result rests on the arguments, the workbook and, for dates and percents, the regional
 * settings.
 */
#include "exchange/KomorkiSkoroszytu.h"

#include "exchange/Skoroszyt.h"
#include "exchange/WartoscKomorki.h"
#include "framework/Kodowanie.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <climits>
#include <cmath>

namespace KomorkiSkoroszytu_detail
{

// Formats are compared whole and with case: "yyyy\-mm\-dd" is found here, a spelling without the
// backslashes is not.
const QStringList FormatyDat = {
    QStringLiteral("YYYY/mm/dd"),         QStringLiteral("[$-415]d\\ mmm\\ yy;@"),
    QStringLiteral("[$-415]d\\ mmmm\\ yyyy;@"), QStringLiteral("YYYY-mm-dd hh:mm"),
    QStringLiteral("yyyy\\-mm\\-dd"),     QStringLiteral("D/MM/YYYY"),
    QStringLiteral("dd/mm/YYYY"),         QStringLiteral("yyyy\\-mm\\-dd\\ hh:mm"),
};

} // namespace KomorkiSkoroszytu_detail

QString TKomorkiSkoroszytu::PodajTekstKomorki(const TSkoroszyt& skoroszyt, int arkusz, int wiersz,
                                              int kolumna, int tryb, int kodowanie, qsizetype maksZnakow)
{
    if (wiersz < 1 || kolumna < 1)
        return {};
    QString format;
    const TWartoscKomorki wartosc = skoroszyt.Wartosc(arkusz, wiersz, kolumna, format);
    // The cell's format wins over the caller's mode, and the percent test comes last, so it also
    // wins over a date.
    if (format != QLatin1String("General")) {
        if (CzyFormatDaty(format))
            tryb = Data;
        if (format.contains(u'%'))
            tryb = Procent;
    }
    const auto tekstKomorki = [&wartosc, maksZnakow](bool wartosci) {
        QString tekst = wartosci ? PodajTekstWartosci(wartosc) : wartosc.ToString();
        if (maksZnakow >= 0)
            tekst.truncate(maksZnakow);
        return tekst;
    };
    switch (tryb) {
    case Liczba: {
        const QString tekst = tekstKomorki(true);
        return tekst.isEmpty() ? QStringLiteral("0.00") : tekst;
    }
    case Data: {
        const double d = skoroszyt.DataCzas(wartosc);
        // A value of day 0, such as 0.5 or a text that is no date, is shown as the cell's own text
        // rather than as a day in 1899.
        if (std::trunc(d) != 0)
            return TekstDatyCzasu(d);
        const QString tekst = tekstKomorki(false);
        return tekst.isEmpty() ? TekstDatyCzasu(d) : tekst;
    }
    case Procent: {
        const QString tekst = tekstKomorki(false);
        if (tekst.isEmpty())
            return QStringLiteral("0");
        double liczba = 0;
        if (!wartosc.AsNumber(liczba))
            return tekst;
        QLocale regionalne;
        regionalne.setNumberOptions(QLocale::OmitGroupSeparator);
        // A stored 0.07 times 100 is slightly more than 7 in binary; 15 significant digits bring
        // back "7". Group separators are left out, so 12.5 gives "1250" without a gap.
        return regionalne.toString(liczba * 100, 'g', 15);
    }
    default: {
        const QString tekst = tekstKomorki(true);
        if (kodowanie == 0 || tekst.isEmpty())
            return tekst;
        // The recoding works on single-byte text, hence the way from UTF-8 to ANSI and back. Code
        // page 0 skips it.
        QByteArray ansi = Kodowanie::Utf8NaAnsi(tekst.toUtf8());
        Kodowanie::KonwertujKodowanie(ansi, kodowanie, 0);
        return QString::fromUtf8(Kodowanie::AnsiNaUtf8(ansi));
    }
    }
}

QString TKomorkiSkoroszytu::PodajTekstWartosci(const TWartoscKomorki& wartosc)
{
    const QString tekst = wartosc.ToString();
    if (wartosc.Formula && tekst.compare(QLatin1String("#div/0!"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0.00");
    return tekst;
}

bool TKomorkiSkoroszytu::CzyFormatDaty(const QString& formatLiczby)
{
    return KomorkiSkoroszytu_detail::FormatyDat.contains(formatLiczby, Qt::CaseSensitive);
}

// The negated comparison also catches a NaN, which must not reach the conversion to whole days
// below.
QString TKomorkiSkoroszytu::TekstDatyCzasu(double dataCzas)
{
    // A cell's number in a date format past any day a QDate holds is shown as the number it is.
    if (!(std::fabs(dataCzas) < 1e9))
        return QString::number(dataCzas, 'g', 15);
    // Days count from 30 December 1899, and floor keeps the time part positive for negative values
    // too: 45000.5 gives 15 March 2023 and 43200000 ms, which is noon.
    const double dni = std::floor(dataCzas);
    const QDate data = QDate(1899, 12, 30).addDays(qint64(dni));
    const qint64 ms = std::llround((dataCzas - dni) * 86400000.0);
    const QLocale regionalne;
    QString tekst = regionalne.toString(data, QLocale::ShortFormat);
    // Rounding can reach a full 86400000 ms, which is no time of day; such a value gets the date
    // alone.
    if (ms > 0 && ms < 86400000)
        tekst += u' ' + regionalne.toString(QTime::fromMSecsSinceStartOfDay(int(ms)), QLocale::LongFormat);
    return tekst;
}

bool TKomorkiSkoroszytu::PodajNumerKolumny(const QString& identyfikator, int& numer)
{
    numer = 0;
    const QString tekst = identyfikator.trimmed().toUpper();
    if (tekst.isEmpty())
        return false;
    qint64 n = 0;
    for (const QChar c : tekst) {
        if (c < u'A' || c > u'Z')
            return false;
        // Letters are digits 1 to 26 in base 26: "AB" gives 1, then 1 * 26 + 2 = 28. The cap at
        // each step keeps the product within 64 bits however long the text is.
        n = std::min<qint64>(n * 26 + (c.unicode() - u'A' + 1), INT_MAX);
    }
    numer = int(n);
    return true;
}

bool TKomorkiSkoroszytu::PodajAdresKomorki(const QString& adres, int& kolumna, int& wiersz)
{
    const QString tekst = adres.trimmed().toUpper();
    if (tekst.isEmpty()) {
        kolumna = -1;
        wiersz = -1;
        return false;
    }
    // Other characters are skipped, so "$B$12" reads as "B" and "12". When a non-empty reference
    // is refused, the row keeps the caller's value.
    QString litery;
    QString cyfry;
    for (const QChar c : tekst) {
        if (c >= u'A' && c <= u'Z')
            litery += c;
        else if (c >= u'0' && c <= u'9')
            cyfry += c;
    }
    const bool kolumnaJest = PodajNumerKolumny(litery, kolumna);
    if (!kolumnaJest || cyfry.isEmpty())
        return false;
    bool ok = false;
    const int n = cyfry.toInt(&ok);
    if (!ok)
        return false;
    wiersz = n;
    return true;
}

QString TKomorkiSkoroszytu::LiteryKolumny(int kolumna)
{
    QString wynik;
    // There is no zero digit, hence the minus one: 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1,
    // "A", together "AB". A number below 1 gives an empty text.
    for (int n = kolumna; n > 0; n = (n - 1) / 26)
        wynik.prepend(QChar(u'A' + (n - 1) % 26));
    return wynik;
}
