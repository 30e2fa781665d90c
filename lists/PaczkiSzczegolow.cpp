/*
 * Writes the missing keys as SQL text in limited batches and deletes each written pair from the
 * set. The sign of the second key decides which function takes a pair, so a caller can repeat
 * either one until its text comes back empty.
 */
#include "lists/PaczkiSzczegolow.h"

#include "platform/korvel/MacSetOfCoords.h"

QString PodajIdentyfikatoryWlasne(TMacSetOfCoords& brakujace)
{
    QString tekst;
    int ile = 0;
    for (int i = 0; i < brakujace.GetCount() && ile < 255;) {
        const auto [klucz, id] = brakujace.GetValues(i);
        // Only a skipped pair advances i, because deleting a pair brings the next one to the same
        // position.
        if (klucz >= 0) {
            ++i;
            continue;
        }
        // With 17 ids the line breaks fall before the 1st and the 17th.
        tekst += ile == 0        ? QStringLiteral("\r\n ")
                 : ile % 16 == 0 ? QStringLiteral(",\r\n ")
                                 : QStringLiteral(", ");
        tekst += QString::number(id);
        brakujace.Delete(i);
        ++ile;
    }
    return tekst;
}

QString PodajParySklepowe(TMacSetOfCoords& brakujace, const QString& poleId)
{
    QString tekst;
    int ile = 0;
    for (int i = 0; i < brakujace.GetCount() && ile < 64;) {
        const auto [klucz, id] = brakujace.GetValues(i);
        if (klucz < 0) {
            ++i;
            continue;
        }
        if (ile > 0)
            tekst += ile % 4 == 0 ? QStringLiteral(" or\r\n ") : QStringLiteral(" or ");
        tekst += QStringLiteral("(SklepId = ") + QString::number(klucz) + QStringLiteral(" and ") + poleId +
                 QStringLiteral(" = ") + QString::number(id) + QLatin1Char(')');
        brakujace.Delete(i);
        ++ile;
    }
    return tekst;
}
