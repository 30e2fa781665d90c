/*
 * Checks the document that collects a day's retail price changes together with the stock they
 * applied to. Cena changes the price on the goods card and then passes the old price to
 * ZapiszZamrozonaPrzecene, while Stan sets the stock directly in the database between changes.
 * Linie and Dokumenty read back the lines and the document count separately, because a document
 * can remain after its last line is gone.
 */
#include "tests/documents/DokumentTest.h"

#include "documents/ZamrozonaPrzecena.h"
#include "goods/DmQORTowar.h"

#include <QStringList>

// The day's re-pricing document that freezes the stock of goods whose retail price changed.
class ZamrozonaPrzecenaTest : public DokumentBazaTest
{
protected:
    void SetUp() override
    {
        DokumentBazaTest::SetUp();
        if (IsSkipped())
            return;
        Baza().ExecSQL(QStringLiteral("insert into Asort (Nazwa) values ('Ogólny')"));
        // The new id has to be read straight after its insert, before another insert replaces it.
        // The same goes for the unit below.
        UstawParametr(QStringLiteral("Wykazy"), QStringLiteral("DomyslnyAsortyment"), QString::number(Baza().PobierzAutoId()));
        Baza().ExecSQL(QStringLiteral("insert into JM (Nazwa, Precyzja) values ('kg', 3)"));
        UstawParametr(QStringLiteral("Wykazy"), QStringLiteral("DomyslnaJM"), QString::number(Baza().PobierzAutoId()));
        UstawParametr(QStringLiteral("Wykazy"), QStringLiteral("CenySprzedazyBrutto"), QStringLiteral("0"));
        FTowar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy());
        FTowar->Nowy();
        FTowar->UstawKod(QStringLiteral("100"));
        FTowar->UstawNazwe(QStringLiteral("Szynka"));
        FTowar->UstawCeneEw(Currency::FromInt(5));
        FTowar->UstawCeneDet(Currency::FromInt(10));
        FId = FTowar->Zapisz();
        // Needs FId, so it follows the first save.
        Stan(4);
    }
    void TearDown() override
    {
        FTowar.reset();
        DokumentBazaTest::TearDown();
    }
    void Stan(int ilosc)
    {
        Baza().ExecSQL(QStringLiteral("update Istw set StanMag = :S where TowId = :T"),
                       {{QStringLiteral("S"), ilosc}, {QStringLiteral("T"), FId}});
    }
    void Cena(int cena)
    {
        FTowar->Wczytaj(FId);
        // Taken before the new price overwrites it, because after the save the old price can no
        // longer be read from the goods.
        const Currency stara = FTowar->PodajCeneDet();
        FTowar->UstawCeneDet(Currency::FromInt(cena));
        FTowar->Zapisz();
        ZapiszZamrozonaPrzecene(Wykazy(), *FTowar, stara);
    }
    // The re-pricing lines as "old>new x stock".
    QStringList Linie()
    {
        // Ordered by position, so that two lines compare in the order they were added.
        auto q = Otworz(QStringLiteral("select P.CenaDet, P.CenaPoRab, P.IloscPlus from PozDok P, Dok D "
                                       "where P.DokId = D.DokId and D.TypDok = 19 order by P.Kolejnosc"));
        QStringList wynik;
        for (q->First(); !q->GetEof(); q->Next())
            wynik << q->FieldByName(QStringLiteral("CenaDet")).GetAsCurrency().ToString(2) + QStringLiteral(">") +
                         q->FieldByName(QStringLiteral("CenaPoRab")).GetAsCurrency().ToString(2) + QStringLiteral(" x ") +
                         q->FieldByName(QStringLiteral("IloscPlus")).GetAsCurrency().ToString(0);
        return wynik;
    }
    int Dokumenty() { return Liczba(QStringLiteral("select count(*) from Dok where TypDok = 19")); }

    TDmQORWDBase::TModul<TDmQORTowar> FTowar;
    int FId = -1;
};

TRELVO_NA_OBU_SILNIKACH(ZamrozonaPrzecenaTest);

TEST_P(ZamrozonaPrzecenaTest, ZmianyDniaSkladajaSieWJednaLinie)
{
    // 10 to 12 and 12 to 13 at the same stock merge into one line, 10 to 13.
    Cena(12);
    Cena(13);
    EXPECT_EQ(Linie(), QStringList{QStringLiteral("10.00>13.00 x 4")});
    // Back at the day's first price nothing has changed, so the line goes, but its document stays
    // and is used again below.
    Cena(10);
    EXPECT_EQ(Linie(), QStringList());
    EXPECT_EQ(Dokumenty(), 1);

    // Another stock between two changes freezes a line of its own.
    Cena(11);
    // The first change was frozen at 4 pieces. Extending it to 12 would misstate that stock, so 11
    // to 12 gets its own line with 3.
    Stan(3);
    Cena(12);
    EXPECT_EQ(Linie(), (QStringList{QStringLiteral("10.00>11.00 x 4"), QStringLiteral("11.00>12.00 x 3")}));
    EXPECT_EQ(Dokumenty(), 1);
}

TEST_P(ZamrozonaPrzecenaTest, TrybyZParametru)
{
    Stan(0);
    // With this setting a change at zero stock leaves no document.
    UstawParametr(QStringLiteral("Wykazy"), QStringLiteral("ZamrozonaPrzecenaZKarty"), QStringLiteral("1"));
    Cena(12);
    EXPECT_EQ(Dokumenty(), 0);
    UstawParametr(QStringLiteral("Wykazy"), QStringLiteral("ZamrozonaPrzecenaZKarty"), QStringLiteral("0"));
    Cena(13);
    EXPECT_EQ(Dokumenty(), 0);
    UstawParametr(QStringLiteral("Wykazy"), QStringLiteral("ZamrozonaPrzecenaZKarty"), QStringLiteral("2"));
    Cena(14);
    // The prices 12 and 13 were saved without a document, so the first line starts at 13. Mode 2
    // records it even at zero stock.
    EXPECT_EQ(Linie(), QStringList{QStringLiteral("13.00>14.00 x 0")});
}
