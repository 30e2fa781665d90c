/*
 * Checks which contractor replication options are on, at the head office and in a shop, while rows
 * of the ReplKth group are stored and changed. Zapisz writes one row, and Wlaczone asks for the
 * option set and lists the indexes it contains in ascending order, so a whole set can be compared
 * at once. At the head office a stored row counts after the groups are loaded again, in a shop at
 * the next call.
 */
#include "tests/contractors/KontrahentTest.h"

#include "contractors/OpcjeReplikacjiKth.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class OpcjeReplikacjiKthTest : public KontrahentBazaTest
{
protected:
    QList<int> Wlaczone()
    {
        const TQORReplPolaKth opcje = PodajOpcjeReplikacjiKontrahentow(Wykazy());
        QList<int> indeksy;
        for (int i = 0; i < LiczbaOpcjiReplikacjiKth; ++i)
            if (opcje.Zawiera(i))
                indeksy << i;
        return indeksy;
    }
    void Zapisz(const QString& nazwa, const QString& wartosc)
    {
        Baza().ZapiszWartoscKonfiguracji(u"ReplKth"_s, nazwa, wartosc);
    }
};

TRELVO_NA_OBU_SILNIKACH(OpcjeReplikacjiKthTest);

TEST_P(OpcjeReplikacjiKthTest, HeadOfficeWithoutRowsHasTheDefaultsAndOptionThirtyEightNeverCounts)
{
    UstawSiec(true, 3, 0);
    EXPECT_EQ(Wlaczone(), (QList<int>{39, 40, 41, 42, 43, 44, 45, 48, 60}));

    for (int i = 0; i < LiczbaOpcjiReplikacjiKth; ++i)
        if (!PodajNazweOpcjiReplikacjiKth(i, true).isEmpty())
            Zapisz(PodajNazweOpcjiReplikacjiKth(i, true), u"1"_s);
    Zapisz(u"ReplKthNieznana"_s, u"1"_s);
    Wykazy()->WczytajWszystkieGrupy();
    QList<int> wszystkie;
    for (int i = 0; i < LiczbaOpcjiReplikacjiKth; ++i)
        if (i != 38)
            wszystkie << i;
    EXPECT_EQ(Wlaczone(), wszystkie);

    Zapisz(u"ReplKthNazwa"_s, u"0"_s);
    // Both names held "1" before. After the reload option 0 is off, while option 9 must still be
    // on although a "2" was stored under ReplKthNIP.
    Zapisz(u"ReplKthNIP"_s, u"2"_s);
    Wykazy()->WczytajWszystkieGrupy();
    const TQORReplPolaKth opcje = PodajOpcjeReplikacjiKontrahentow(Wykazy());
    EXPECT_FALSE(opcje.Zawiera(0));
    EXPECT_TRUE(opcje.Zawiera(9));
}

TEST_P(OpcjeReplikacjiKthTest, ShopSeesAChangeOfItsStoredOptionsAtTheNextCall)
{
    UstawSiec(false, 3, 2);
    EXPECT_FALSE(PodajOpcjeReplikacjiKontrahentow(Wykazy()).Zawiera(14));
    Zapisz(u"ReplKthAktywny"_s, u"1"_s);
    Zapisz(u"ReplKthZapominanie"_s, u"0"_s);
    const TQORReplPolaKth opcje = PodajOpcjeReplikacjiKontrahentow(Wykazy());
    EXPECT_TRUE(opcje.Zawiera(14));
    EXPECT_FALSE(opcje.Zawiera(60));

    // The head office reads its options only with the configuration.
    UstawSiec(true, 3, 0);
    Zapisz(u"ReplKthAktywny"_s, u"0"_s);
    EXPECT_TRUE(PodajOpcjeReplikacjiKontrahentow(Wykazy()).Zawiera(14));
}

} // namespace
