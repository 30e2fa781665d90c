#pragma once

// The realistic goods records of the goods import benchmarks, which the tests of the same runs read too.
// Header only, of Qt alone.

#include <QString>
#include <QStringList>

namespace ImportTowarowPomiaru
{

constexpr int LiczbaPol = 79;

// The contractors of the realistic records, producers and suppliers, each of some hundred and sixty goods
// items as a shop's are; by NIP. TRELVO_KONTRAHENCI_TOWAROW stores another number, up to one producer a goods
// item.
inline const int LiczbaKontrahentow = qEnvironmentVariableIntValue("TRELVO_KONTRAHENCI_TOWAROW") > 0
                                          ? qEnvironmentVariableIntValue("TRELVO_KONTRAHENCI_TOWAROW")
                                          : 500;
inline QString NipKontrahenta(int numer)
{
    return QString::number(5000000000LL + qint64(numer) * 7);
}

// The realistic records: every field a shop's full export fills beside the six of the plain ones: a short
// name, the type, both indexes, four descriptions, notes over two lines, the pack and unit sizes, the shelf
// life, the margin, wholesale discount and night mark-up, every kind of price, two extra codes with their
// short names and pack sizes, a category with its parameter values, stock, minimum and maximum stock for two
// warehouses, a producer and two suppliers by NIP, a picture name, an order code, a till discount, kitchen
// printers, delivery remarks, weight and dimensions, a pallet's quantity, manual discount bounds, the tills'
// switches and the order status, the EU destinations, a CN code, the price kind at sale, costs and grammage,
// novelty dates, a loss norm, the GTU group and the active status. With `zArtykulami` each names an article
// of its own (field 026), which the run adds; without `zNipami` they name no producer and no supplier.
inline QStringList PolaPelne(int i, bool zArtykulami, bool zNipami)
{
    {
        QStringList pola(LiczbaPol);
        const QString kodDod = QStringLiteral("59%1").arg(i, 10, 10, QChar(u'0'));
        pola[0] = QString::number(1000000 + i);
        pola[1] = QStringLiteral("Żurek %1").arg(i);
        pola[2] = QStringLiteral("ŻUR %1").arg(i);
        pola[3] = QStringLiteral("0");
        pola[4] = QStringLiteral("1589-%1").arg(i % 90 + 10);
        pola[5] = QStringLiteral("10,89,11,0");
        pola[6] = QStringLiteral("Zupa w proszku, %1 porcji").arg(i % 6 + 2);
        pola[7] = QStringLiteral("Opakowanie: torebka foliowa");
        pola[8] = QStringLiteral("Kraj pochodzenia: Polska");
        pola[9] = QStringLiteral("Seria %1").arg(i % 100);
        pola[10] =
            QStringLiteral("Towar sezonowy, partia %1##EOL##Przechowywać w suchym i chłodnym miejscu").arg(i);
        pola[11] = QStringLiteral("%1").arg(6 * (i % 4 + 1));
        pola[12] = QStringLiteral("0,5");
        pola[13] = QStringLiteral("365");
        pola[14] = QStringLiteral("0");
        pola[15] = QStringLiteral("25");
        pola[16] = QStringLiteral("5");
        pola[17] = QStringLiteral("10");
        pola[18] = QStringLiteral("9,80");
        pola[19] = QStringLiteral("12,50");
        pola[20] = QStringLiteral("11,20");
        pola[21] = QStringLiteral("13,90");
        pola[22] = QStringLiteral("12,00");
        pola[23] = QStringLiteral("0");
        pola[24] = QStringLiteral("2300");
        pola[25] = QStringLiteral("Asortyment %1").arg(i % 50);
        if (zArtykulami)
            pola[26] = QStringLiteral("Artykuł %1").arg(i);
        pola[27] = QStringLiteral("szt.");
        pola[28] = QStringLiteral("1;(%1||KA%3|0|6|1),(%2||KB%3|0|12|1)")
                       .arg(kodDod + u'1', kodDod + u'2', QString::number(i));
        pola[29] =
            QStringLiteral("Zupy:Smak(%1:pomidorowa|ogórkowa|żurek),Gramatura(500:100..1000)").arg(i % 3 + 1);
        pola[30] = QStringLiteral("(1|%1),(2|%2)").arg(i % 20).arg(i % 7);
        pola[31] = QStringLiteral("(1|2),(2|1)");
        pola[32] = QStringLiteral("(1|%1),(2|%2)").arg(i % 20 + 40).arg(i % 7 + 20);
        if (zNipami) {
            pola[33] = NipKontrahenta(i % LiczbaKontrahentow);
            pola[34] = QStringLiteral("(%1|%2)").arg(NipKontrahenta((i + 100) % LiczbaKontrahentow),
                                                     NipKontrahenta((i + 200) % LiczbaKontrahentow));
        }
        pola[35] = QStringLiteral("zurek_%1.jpg").arg(i);
        pola[36] = kodDod + u'1';
        pola[37] = QStringLiteral("2");
        pola[38] = QStringLiteral("(1|3)");
        pola[39] = QStringLiteral("Dostawa we wtorki, %1 opakowań na palecie").arg(i % 40 + 10);
        pola[40] = QStringLiteral("%1").arg(480 + i % 50);
        pola[41] = QStringLiteral("120");
        pola[42] = QStringLiteral("200");
        pola[43] = QStringLiteral("%1").arg(40 + i % 30);
        pola[44] = QStringLiteral("1");
        pola[45] = QStringLiteral("%1").arg(48 * (i % 3 + 1));
        pola[46] = QStringLiteral("0");
        pola[47] = QStringLiteral("10");
        pola[48] = QStringLiteral("1");
        pola[49] = QStringLiteral("0");
        pola[50] = QStringLiteral("1");
        pola[52] = QStringLiteral("1");
        pola[53] = QStringLiteral("0");
        pola[54] = QStringLiteral("2104 10 00");
        pola[55] = QStringLiteral("0");
        pola[57] = QStringLiteral("0");
        pola[59] = QStringLiteral("0,35");
        pola[60] = QStringLiteral("0,10");
        pola[61] = QStringLiteral("0");
        pola[62] = QStringLiteral("500");
        pola[68] = QStringLiteral("20260101");
        pola[69] = QStringLiteral("30");
        pola[73] = QStringLiteral("(0|0|2,5)");
        pola[74] = QStringLiteral("0");
        pola[75] = QStringLiteral("0");
        pola[76] = QStringLiteral("0");
        pola[77] = QStringLiteral("GTU_01");
        // Active, as the goods export writes a goods item on sale: an empty status is a deleted one.
        pola[78] = QStringLiteral("1");
        return pola;
    }
}

// The categories of a shop's price list, each with parameters of its own and their values, as field 029 names
// them: the category, then each parameter with the number of its value and its list of values (or a range).
inline constexpr int LiczbaKategoriiCennika = 7;
inline QString KategoriaCennika(int i)
{
    const int kategoria = i % LiczbaKategoriiCennika;
    const int n = i / LiczbaKategoriiCennika;
    switch (kategoria) {
    case 0:
        return QStringLiteral("Zupy:Smak(%1:pomidorowa|ogórkowa|żurek),Gramatura(%2:100..1000)")
            .arg(n % 3 + 1)
            .arg(100 + n % 10 * 50);
    case 1:
        return QStringLiteral("Napoje:Pojemność(%1:330 ml|500 ml|1 l|1.5 l),Gazowany(%2:tak|nie)")
            .arg(n % 4 + 1)
            .arg(n % 2 + 1);
    case 2:
        return QStringLiteral("Słodycze:Nadzienie(%1:brak|owocowe|kremowe|orzechowe),Masa netto(%2:20..2000)")
            .arg(n % 4 + 1)
            .arg(50 + n % 20 * 25);
    case 3:
        return QStringLiteral("Przyprawy:Ostrość(%1:łagodna|średnia|ostra)").arg(n % 3 + 1);
    case 4:
        return QStringLiteral("Makarony:Kształt(%1:świderki|muszelki|spaghetti|penne|kolanka),"
                              "Czas gotowania(%2:3..20),Pszenica(%3:zwykła|durum)")
            .arg(n % 5 + 1)
            .arg(5 + n % 8)
            .arg(n % 2 + 1);
    case 5:
        return QStringLiteral("Nabiał:Tłuszcz(%1:0.5 %|2 %|3.2 %|12 %),Opakowanie(%2:karton|butelka|kubek)")
            .arg(n % 4 + 1)
            .arg(n % 3 + 1);
    default:
        return QStringLiteral("Pieczywo:Mąka(%1:pszenna|żytnia|mieszana|razowa),Krojone(%2:tak|nie)")
            .arg(n % 4 + 1)
            .arg(n % 2 + 1);
    }
}

// The records of a shop's price list, as its files fill them: every field of the realistic ones but the
// contractors' NIPs, with the mix such a list has of the fields that hold lists of their own: a third of the
// records name one of seven categories, each with parameters of its own and their values (field 029); a third
// (others) give one extra code with its own short name (field 028), which is their order code (036) too; a
// seventh have notes over two lines (field 010); the others leave those fields empty. `bezPola` empties one
// field more in every record (10, 28 or 29, -1 none), for what that field costs a run.
inline QStringList PolaCennika(int i, int bezPola = -1)
{
    QStringList pola = PolaPelne(i, false, false);
    pola[10] = i % 7 == 3
                   ? QStringLiteral("Towar sezonowy, partia %1##EOL##Przechowywać w suchym miejscu").arg(i)
                   : QString();
    pola[28] = i % 3 == 1
                   ? QStringLiteral("1;(59%1||KA %2|0|6|1)")
                         .arg(QStringLiteral("%1").arg(i, 10, 10, QChar(u'0')) + u'1', QString::number(i))
                   : QString();
    pola[29] = i % 3 == 0 ? KategoriaCennika(i / 3) : QString();
    if (bezPola >= 0)
        pola[bezPola].clear();
    // The order code is the extra code, where there is one.
    if (pola[28].isEmpty())
        pola[36].clear();
    return pola;
}

} // namespace ImportTowarowPomiaru
