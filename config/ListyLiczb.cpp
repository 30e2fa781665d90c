/*
 * Builds the SQL text that tests a column against a set of integers. The condition builder cuts
 * the set into chunks and has the list formatter write each one, addressing items by their index
 * in the set. Neither keeps anything between calls.
 */
#include "config/ListyLiczb.h"

#include "platform/korvel/MacSetOfIntegers.h"

QString FormatujListeLiczb(const TMacSetOfIntegers& zbior, int wciecie, int naLinie, bool wcinacPierwsza,
                           int odIndeksu, int najwiecej)
{
    const QString odstep(qBound(0, wciecie, 80), QLatin1Char(' '));
    naLinie = qBound(1, naLinie, 64);
    odIndeksu = qMax(0, odIndeksu);
    QString tekst;
    int zapisane = 0;
    for (int i = odIndeksu; i < zbior.GetCount(); ++i) {
        if (najwiecej >= 1 && zapisane == najwiecej)
            break;
        if (zapisane == 0) {
            if (wcinacPierwsza)
                tekst += odstep;
        } else if (zapisane % naLinie != 0) {
            tekst += QStringLiteral(", ");
        } else {
            tekst += QStringLiteral(",\r\n") + odstep;
        }
        tekst += QString::number(zbior.GetValues(i));
        ++zapisane;
    }
    return tekst;
}

QString FormatujWarunekListyLiczb(const QString& kolumna, const TMacSetOfIntegers& zbior, int wciecie,
                                  int naLinie, int wielkoscPorcji, int prog)
{
    const int ile = zbior.GetCount();
    // An empty set gives an empty text rather than a condition, so the caller decides what that
    // means.
    if (ile == 0)
        return {};
    if (ile == 1)
        return kolumna + QStringLiteral(" = ") + QString::number(zbior.GetValues(0));
    QString tekst;
    const bool wiele = ile > prog;
    if (wiele) {
        // The outer parentheses keep the "or" chain together next to a neighbouring "and".
        tekst = QStringLiteral("(");
        ++wciecie;
    } else {
        // The set holds at most `prog` values here, so one chunk takes them all.
        wielkoscPorcji = qMax(1, prog);
    }
    // A chunk size below 1 would never advance; callers always pass one, but a bad one must not hang.
    wielkoscPorcji = qMax(1, wielkoscPorcji);
    const QString odstep(qBound(0, wciecie, 80), QLatin1Char(' '));
    // Five values with `prog` 3 and chunks of 2 start at 0, 2 and 4: three in-lists.
    for (int poczatek = 0; poczatek < ile; poczatek += wielkoscPorcji) {
        if (poczatek > 0)
            tekst += QStringLiteral(" or\r\n") + odstep;
        tekst += kolumna + QStringLiteral(" in (\r\n") +
                 FormatujListeLiczb(zbior, wciecie, naLinie, true, poczatek, wielkoscPorcji) +
                 QStringLiteral(")");
    }
    if (wiele)
        tekst += QStringLiteral(")");
    return tekst;
}
