/*
 * Converts a customer card between its semicolon-separated text and TOpisKarty, with the same
 * field order in both directions.
 */
#include "documents/OpisKarty.h"

#include "platform/korvel/dtTools.h"

#include <QStringList>

using namespace Qt::StringLiterals;

bool RozbierzOpisKarty(const QString& tekst, TOpisKarty& karta)
{
    karta = TOpisKarty();
    // Missing fields read as empty through value(), so 123;;12 gives number and name 123, kind 0
    // and an untouched date.
    const QStringList pola = tekst.trimmed().split(u';');
    karta.Numer = pola.value(0).trimmed();
    if (karta.Numer.isEmpty())
        return false;
    karta.Nazwa = pola.value(1).trimmed();
    // A receipt may carry a card without its holder's name: the number then stands for the holder.
    if (karta.Nazwa.isEmpty())
        karta.Nazwa = karta.Numer;
    bool ok = false;
    const int rodzaj = pola.value(2).trimmed().toInt(&ok);
    karta.Rodzaj = ok && rodzaj >= 0 && rodzaj <= 9 ? rodzaj : 0;
    if (const auto data = TdtTools::TryFromString(pola.value(3).trimmed()))
        karta.Data = *data;
    return true;
}

QString ZbudujOpisKarty(const TOpisKarty& karta)
{
    if (karta.Numer.trimmed().isEmpty())
        return {};
    QString opis =
        karta.Numer.trimmed() + u';' + karta.Nazwa.trimmed() + u';' + QString::number(karta.Rodzaj) + u';';
    // A date value of 0.1 or less is treated as unset and leaves the last field empty after its
    // semicolon.
    if (karta.Data.Value() > 0.1)
        opis += TdtTools::ToString(karta.Data, TdtTools::dtfCompact);
    return opis;
}
