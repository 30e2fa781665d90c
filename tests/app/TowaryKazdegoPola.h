#pragma once

#include "bench/support/PolaTowarowPelnych.h"

#include <QString>
#include <QStringList>

namespace TowaryKazdegoPola_detail
{

// Stored goods of every field as a supplier's price list gives them again, the goods bench's realistic
// records: names, notes in several fields, two extra codes with short names, a category with parameters,
// stock in two warehouses, every kind of price, the status "1"; an excise item on every fourth, an article
// for every three, the producer and two suppliers among five contractors by NIP (NipKontrahenta of 0 to 4).
// No CN code of the goods item: one given is saved however equal to the stored one, and the file read again
// would update every goods item. With `podwyzka` every third record's retail price is raised.
inline QStringList TowaryKazdegoPola(int liczba, int pierwszy = 0, bool podwyzka = false)
{
    using ImportTowarowPomiaru::NipKontrahenta;
    QStringList linie;
    for (int i = pierwszy; i < pierwszy + liczba; ++i) {
        QStringList pola = ImportTowarowPomiaru::PolaPelne(i, false, false);
        pola[26] = QStringLiteral("Artykuł %1").arg(i / 3);
        pola[33] = NipKontrahenta(i % 5);
        pola[34] = QStringLiteral("(%1|%2)").arg(NipKontrahenta((i + 1) % 5), NipKontrahenta((i + 2) % 5));
        pola[54].clear();
        pola[55] = i % 4 == 0 ? QStringLiteral("1") : QStringLiteral("0");
        if (i % 4 == 0)
            pola[56] = QStringLiteral("(|0,5|%1|0|Zupy akcyzowe|ZA)").arg(i % 9 + 1);
        if (podwyzka && i % 3 == 0)
            pola[19] = QStringLiteral("13,75");
        linie << pola.join(u'\t');
    }
    return linie;
}

// The records TowaryKazdegoPola raises the price of.
inline int PodniesioneCeny(int liczba, int pierwszy = 0)
{
    int ile = 0;
    for (int i = pierwszy; i < pierwszy + liczba; ++i)
        ile += i % 3 == 0 ? 1 : 0;
    return ile;
}

} // namespace TowaryKazdegoPola_detail
