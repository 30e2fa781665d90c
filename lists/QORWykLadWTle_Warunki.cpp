/*
 * Builds the text of SQL conditions that match a column, or a pair of columns, against integers or
 * numbered parameters. A single value becomes a plain equality, while a longer list is spread over
 * several lines. The array versions split parallel arrays by the sign of the second key and hand
 * the chosen entries to the vector versions, which write the text. Nothing is kept between calls.
 */
#include "lists/QORWykLadWTle_Warunki.h"

#include "platform/korvel/MacSetOfIntegers.h"

namespace
{
const QString KoniecLinii = QStringLiteral("\r\n");

QString TerminPary(const QString& poleKlucza, const QString& poleId, const std::pair<int, int>& para)
{
    return poleKlucza + QStringLiteral(" = ") + QString::number(para.first) + QStringLiteral(" and ") +
           poleId + QStringLiteral(" = ") + QString::number(para.second);
}

// Writes ile numbers from index od on, so a caller can print one slice of a longer vector; od +
// ile must not pass its end. Values 7, 8, 9 with an indent of 1 and two per line give " 7, 8," and
// on the next line " 9".
QString ListaLiczb(const std::vector<int>& wartosci, size_t od, size_t ile, int wciecie, int naLinie)
{
    const QString odstep(wciecie, QLatin1Char(' '));
    QString tekst = odstep;
    for (size_t i = 0; i < ile; ++i) {
        // naLinie is tested first because 0 means no line breaks, and a remainder by 0 would be
        // undefined.
        if (i > 0)
            tekst += (naLinie > 0 && i % size_t(naLinie) == 0) ? QStringLiteral(",") + KoniecLinii + odstep
                                                               : QStringLiteral(", ");
        tekst += QString::number(wartosci[od + i]);
    }
    return tekst;
}
} // namespace

QString WarunekParZeSklepem(const QString& poleKlucza, const QString& poleId,
                            const std::vector<std::pair<int, int>>& pary)
{
    if (pary.size() == 1)
        return TerminPary(poleKlucza, poleId, pary.front());
    // The outer parentheses hold the or terms together when the caller joins this condition to
    // others with and, which binds tighter.
    QString tekst = QStringLiteral("(") + KoniecLinii + QStringLiteral(" ");
    for (size_t i = 0; i < pary.size(); ++i) {
        // The break falls at i = 4, 8 and so on, so a full line holds four pairs.
        if (i > 0)
            tekst += i % 4 == 0 ? QStringLiteral(" or") + KoniecLinii + QStringLiteral(" ")
                                : QStringLiteral(" or ");
        tekst += QStringLiteral("(") + TerminPary(poleKlucza, poleId, pary[i]) + QStringLiteral(")");
    }
    return tekst + QStringLiteral(")");
}

QString WarunekIdentyfikatorowBezSklepu(const QString& poleId, const std::vector<int>& identyfikatory)
{
    if (identyfikatory.size() == 1)
        return poleId + QStringLiteral(" = ") + QString::number(identyfikatory.front());
    return poleId + QStringLiteral(" in (") + KoniecLinii +
           ListaLiczb(identyfikatory, 0, identyfikatory.size(), 1, 16) + QStringLiteral(")");
}

QString WarunekParametrowBezSklepu(const QString& poleId, int ile, const QString& prefiks)
{
    // The single parameter still carries the number 0, the name the loop below would give it, so
    // the binding code needs no special case for one id.
    if (ile == 1)
        return poleId + QStringLiteral(" = :") + prefiks + QLatin1Char('0');
    QString tekst = poleId + QStringLiteral(" in (") + KoniecLinii + QLatin1Char(' ');
    for (int i = 0; i < ile; ++i) {
        if (i > 0)
            tekst +=
                i % 16 == 0 ? QStringLiteral(",") + KoniecLinii + QLatin1Char(' ') : QStringLiteral(", ");
        tekst += QLatin1Char(':') + prefiks + QString::number(i);
    }
    return tekst + QLatin1Char(')');
}

QString WarunekParZeSklepem(const QString& poleKlucza, const QString& poleId, int ile,
                            const int* drugieKlucze, const int* identyfikatory)
{
    std::vector<std::pair<int, int>> pary;
    // Second keys 3, -1, 0 select the first and third entry here. The array version of
    // WarunekIdentyfikatorowBezSklepu takes the negative ones, so between them the two use every
    // index below ile exactly once.
    for (int i = 0; i < ile; ++i)
        if (drugieKlucze[i] >= 0)
            pary.emplace_back(drugieKlucze[i], identyfikatory[i]);
    return WarunekParZeSklepem(poleKlucza, poleId, pary);
}

QString WarunekIdentyfikatorowBezSklepu(const QString& poleId, int ile, const int* drugieKlucze,
                                        const int* identyfikatory)
{
    std::vector<int> wybrane;
    for (int i = 0; i < ile; ++i)
        if (drugieKlucze[i] < 0)
            wybrane.push_back(identyfikatory[i]);
    return WarunekIdentyfikatorowBezSklepu(poleId, wybrane);
}

QString FormatujWarunekIn(const QString& kolumna, const TMacSetOfIntegers& wartosci, int wciecie, int prog,
                          int grupa, int naLinie)
{
    const std::vector<int>& v = wartosci.Values();
    if (v.size() == 1)
        return kolumna + QStringLiteral(" = ") + QString::number(v.front());
    // Grouping needs both limits above 0. With prog 4, grupa 2 and five values the loop runs for
    // od 0, 2 and 4 and writes lists of 2, 2 and 1 values; four values stay in one list.
    const bool wGrupach = prog > 0 && grupa > 0 && int(v.size()) > prog;
    const size_t rozmiar = wGrupach ? size_t(grupa) : v.size();
    QString tekst;
    for (size_t od = 0; od < v.size() || od == 0; od += rozmiar) {
        if (od > 0)
            tekst += QStringLiteral(" or") + KoniecLinii + QString(wciecie + 1, QLatin1Char(' '));
        tekst += kolumna + QStringLiteral(" in (") + KoniecLinii +
                 ListaLiczb(v, od, std::min(rozmiar, v.size() - od), wciecie, naLinie) + QStringLiteral(")");
        // For an empty set the step rozmiar is 0, so without this break od would stay 0 and the
        // loop would never end.
        if (v.empty())
            break;
    }
    return wGrupach ? QStringLiteral("(") + tekst + QStringLiteral(")") : tekst;
}
