/*
 * Counts, for each table, the statements of a recording and the exchanges they end, and prints
 * both as averages for one record. The constructor does the counting in one pass, with the table
 * of each text worked out beforehand; Wypisz only sorts and prints.
 */
#include "bench/support/SpisTabelNagrania.h"

#include "platform/korvel/MSqlNagranie.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

TSpisTabelNagrania::TSpisTabelNagrania(const TMSqlNagranie& nagranie)
{
    QList<QByteArray> tabele;
    tabele.reserve(nagranie.Teksty().size());
    for (const QByteArray& tekst : nagranie.Teksty())
        tabele << Tabela(tekst);
    TMSqlNagranie::TCzytnik czytnik(nagranie);
    TMSqlNagranie::TWpis wpis;
    int ostatni = -1;
    while (czytnik.Nastepny(wpis)) {
        if (wpis.Tekst < 0) {
            // An exchange is put down to the table of the last statement before the wait. An
            // insert into a, an insert into b and a wait give each table one statement, but the
            // exchange to b alone.
            if (ostatni >= 0)
                ++FTabele[tabele[ostatni]].Wymiany;
            continue;
        }
        // The values are read and dropped, to bring the reader to the next entry.
        for (int i = 0; i < wpis.Ile; ++i)
            czytnik.Wartosc();
        ++FTabele[tabele[wpis.Tekst]].Polecenia;
        ostatni = wpis.Tekst;
    }
}

QByteArray TSpisTabelNagrania::Tabela(const QByteArray& tekst)
{
    static const QRegularExpression transakcja(
        QStringLiteral("^\\s*(savepoint|release|rollback|begin|commit|start|set|select\\s+pg_advisory)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression zapis(
        QStringLiteral("^\\s*(?:with\\b.*?\\)\\s*)?(?:insert\\s+into|update|delete\\s+from)\\s+\"?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression odczyt(QStringLiteral("\\bfrom\\s+\"?(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString t = QString::fromUtf8(tekst);
    if (t.contains(transakcja))
        return QByteArrayLiteral("(transakcja)");
    // A write is looked for first, because it may read other tables: "INSERT INTO "Towar" SELECT
    // ... FROM Stan" counts for "towar", not "stan".
    QRegularExpressionMatch m = zapis.match(t);
    if (!m.hasMatch())
        m = odczyt.match(t);
    return m.hasMatch() ? m.captured(1).toLower().toUtf8() : QByteArrayLiteral("(inne)");
}

void TSpisTabelNagrania::Wypisz(int rekordy) const
{
    // At least 1, so that zero records do not divide by zero.
    const double n = std::max(rekordy, 1);
    std::vector<std::pair<QByteArray, TTabela>> wg;
    for (auto i = FTabele.cbegin(); i != FTabele.cend(); ++i)
        wg.emplace_back(i.key(), i.value());
    std::sort(wg.begin(), wg.end(), [](const auto& a, const auto& b) {
        // Most exchanges first, and among equals most statements.
        return std::pair(a.second.Wymiany, a.second.Polecenia) >
               std::pair(b.second.Wymiany, b.second.Polecenia);
    });
    std::printf("\nby table, a record:   statements   exchanges\n");
    for (const auto& [tabela, t] : wg)
        std::printf("%-20s %12.3f %11.3f\n", tabela.constData(), double(t.Polecenia) / n,
                    double(t.Wymiany) / n);
}
