/*
 * Tests the quick loading of selected document fields by id, for own documents and for shop
 * replicas. A caller chooses extra columns in Kolumny, loads a set of ids or pairs, and reads the
 * records back; ids already loaded are not queried again. The cases cover the batches, the mapping
 * of payers and settled amounts for replicas, and the VAT amounts that depend on linked documents.
 * Wykazy is shared by the whole fixture and supplies the connection.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QOR_FastInfo_Dokumenty.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/DokumentyTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class SzybkieDaneDokumentow : public DokumentyTest
{
protected:
    void SetUp() override
    {
        DokumentyTest::SetUp();
        // GoogleTest still runs the rest of this method after the base SetUp has skipped the test,
        // so the return is needed before Baza() is used.
        if (IsSkipped())
            return;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    }
    void TearDown() override
    {
        // The module works on the test's connection, so it goes before the base class tears down.
        // After a skipped SetUp it is still empty.
        Wykazy.reset();
        DokumentyTest::TearDown();
    }
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
};

TEST_P(SzybkieDaneDokumentow, PorcjeDo255IdentyfikatorowIRecordyPonownieUzyte)
{
    Wykonaj(
        QStringLiteral("with recursive n(x) as (select 1 union all select x + 1 from n where x < 600) "
                       "insert into Dok (DokId, TypDok, NrDok, Zaplacono) select x, 33, 'D' || x, 1 from n"));
    TQOR_FastInfo_Dokumenty dane;
    TMacSetOfIntegers pierwsze;
    for (int id = 1; id <= 100; ++id)
        pierwsze.Add(id);
    EXPECT_EQ(dane.WczytajDokumenty(Wykazy.get(), pierwsze), 100);
    EXPECT_EQ(dane.LiczbaZapytan, 1);
    TMacSetOfIntegers wszystkie;
    for (int id = 1; id <= 600; ++id)
        wszystkie.Add(id);
    // The -3 is not a document id and is left out before any query, so it counts neither as loaded
    // nor as missing.
    wszystkie.Add(-3);
    wszystkie.Add(9999); // not in the database
    // Cleared so that only the queries of the second load are counted; the first 100 records are
    // reused.
    dane.LiczbaZapytan = 0;
    EXPECT_EQ(dane.WczytajDokumenty(Wykazy.get(), wszystkie), 600);
    // 500 missing ids and the absent one: 255, then 246.
    EXPECT_EQ(dane.LiczbaZapytan, 2);
    const TQORFastInfo_DaneDok* d = dane.PodajWlasny(450);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NrDok, QStringLiteral("D450"));
    EXPECT_EQ(d->PodajTypDok(), 33);
    // Column 18 was not asked for.
    EXPECT_EQ(d->Zaplacono, 0);
    // Positions start at 0 and follow the ids, so the 600th record is document 600.
    EXPECT_EQ(dane.PodajRekord(599)->DokId, 600);
    // -1 stands for own documents, not a shop, so the shop load takes nothing.
    EXPECT_EQ(dane.WczytajDokumentySklepu(Wykazy.get(), -1, pierwsze), 0);
}

TEST_P(SzybkieDaneDokumentow, Repliki_PlatnicyIZaplacono)
{
    Kontrahent(5, QStringLiteral("Płatnik"));
    Wykonaj(QStringLiteral("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (5, 130, '0')"));
    // Shop 2 knows contractor 5 as its number 50. Number 51 has no such link, only a description
    // of its own.
    Wykonaj(QStringLiteral("insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (2, 50, 5)"));
    Wykonaj(QStringLiteral(
        "insert into SklepKontrOpis (SklepId, SklepKontrId, Znaczenie, Tekst) values (2, 51, 130, '0')"));
    // A replica without a head-office document, one with payer 50, one with payer 51.
    Replika(2, 1, 33, QStringLiteral("NrDok='R1';Zaplacono=2;SklepPlatnikId=50"));
    Replika(2, 2, 10033, QStringLiteral("NrDok='R2';SklepPlatnikId=51"));
    // Three rows hold a settled amount for document 700: 10 in the document itself, 4 in shop 3's
    // replica and 5 in shop 2's.
    Dok(700, 15, QStringLiteral("Opcja4=1;Zaplacono=10;Kwota12=1"));
    Replika(3, 9, 15, QStringLiteral("DokId=700;Zaplacono=4"));
    Replika(2, 3, 15, QStringLiteral("DokId=700;Zaplacono=5"));
    TQOR_FastInfo_Dokumenty dane;
    // Extra columns must be chosen before loading; without 18 the settled amount would stay 0, as
    // in the case above.
    for (int k : {8, 18, 22, 25})
        dane.Kolumny.Add(k);
    TMacSetOfCoords pary;
    pary.Add(2, 1);
    pary.Add(2, 2);
    pary.Add(2, 3);
    pary.Add(-1, 700);
    // Neither an own document nor a shop: the pair is skipped, so five pairs give four records.
    pary.Add(-7, 1);
    EXPECT_EQ(dane.WczytajPary(Wykazy.get(), pary), 4);
    const TQORFastInfo_DaneDok* r1 = dane.PodajReplike(2, 1);
    ASSERT_NE(r1, nullptr);
    // A replica with no head-office document reads -1 here.
    EXPECT_EQ(r1->DokId, -1);
    EXPECT_EQ(r1->NrDok, QStringLiteral("R1"));
    EXPECT_EQ(r1->PlatnikId, 5);
    EXPECT_EQ(r1->SklepPlatnikId, 50);
    EXPECT_EQ(dane.PodajReplike(2, 2)->PodajTypDok(), 999);
    // With the VAT-payer option off the shop's own descriptions decide.
    EXPECT_FALSE(r1->PlatnikNiezweryfikowany);
    EXPECT_TRUE(dane.PodajReplike(2, 2)->PlatnikNiezweryfikowany);
    // A replica counts the other shops' settlement replicas of its head-office document.
    EXPECT_EQ(dane.PodajReplike(2, 3)->Zaplacono, 9);
    EXPECT_EQ(dane.PodajWlasny(700)->Zaplacono, 10);
    TMacSetOfCoords wczytane;
    dane.PodajPary(wczytane);
    // Four records are loaded but three pairs come back, as many as shop 2 has replicas here.
    EXPECT_EQ(wczytane.GetCount(), 3);
}

TEST_P(SzybkieDaneDokumentow, PodatekDoZaplatyIMinimumPoZaliczkachIKorektach)
{
    // A correction less its type-41 follow-up, a correction with only a type-35 one, an advance invoice and a
    // receipt whose VAT is owed negated.
    Dok(1, 34, QStringLiteral("Podatek=23;Kwota6=10"));
    Dok(2, 41, QStringLiteral("Podatek=5;Kwota6=4"));
    Dok(3, 34, QStringLiteral("Podatek=23;Kwota6=10"));
    Dok(4, 35, QStringLiteral("Podatek=8;Kwota6=3"));
    Dok(5, 33, QStringLiteral("Opcja4=1;Podatek=50"));
    Dok(6, 41, QStringLiteral("Podatek=12;Kwota6=7"));
    Dok(7, 26, QStringLiteral("Podatek=9;Kwota6=9"));
    // Each pair runs from the earlier document to the one that follows it: 1 to 2, 3 to 4 and 5 to
    // 6.
    Wykonaj(QStringLiteral("insert into Zaleznosc (PoprzedniDokId, DokId) values (1, 2), (3, 4), (5, 6)"));
    TQOR_FastInfo_Dokumenty dane;
    dane.Kolumny.Add(19);
    dane.Kolumny.Add(21);
    const std::vector<int> idy{1, 3, 5, 7};
    // The statement is also built on its own, with -1 for own documents, so its text can be
    // checked apart from the results.
    const QString sql = TQOR_FastInfo_Dokumenty1Sklepu(dane, -1).PodajSQL(Wykazy.get(), idy);
    // The fragments include spaces and line breaks, so a change in layout alone fails this check.
    for (const char* linia :
         {"  when D.TypDok = 34\r\n   then D.Podatek - coalesce(\r\n",
          "    (select top 1 DZal.Podatek from Dok DZal, Zaleznosc Zal where Zal.PoprzedniDokId = D.DokId "
          "and "
          "Zal.DokId = DZal.DokId and DZal.TypDok = 41),\r\n",
          "    (select top 1 DNast.Podatek from Dok DNast, Zaleznosc Z where Z.PoprzedniDokId = D.DokId and "
          "Z.DokId = DNast.DokId and DNast.TypDok = 35))\r\n",
          "  when D.TypDok = 33 and D.Opcja4 <> 0\r\n",
          "  when D.TypDok in (26, 2, 91, 82, 31)\r\n   then -D.Podatek\r\n  else D.Podatek\r\n  end) as "
          "DoZaplatyPodatek,\r\n",
          "   then D.Kwota6 - coalesce(\r\n", "  else D.Kwota6\r\n  end) as MinVatMPP,\r\n"})
        EXPECT_TRUE(sql.contains(QString::fromLatin1(linia))) << linia;
    TMacSetOfIntegers wszystkie;
    for (int id : idy)
        wszystkie.Add(id);
    ASSERT_EQ(dane.WczytajDokumenty(Wykazy.get(), wszystkie), 4);
    // A correction is lowered by its follow-up: 23 - 5 = 18 for type 41, and 23 - 8 = 15 for type
    // 35, which is used when no type 41 exists.
    EXPECT_EQ(dane.PodajWlasny(1)->DoZaplatyPodatek, 18);
    EXPECT_EQ(dane.PodajWlasny(3)->DoZaplatyPodatek, 15);
    // The advance invoice takes the amount of its type 41 follow-up, 12, in place of its own 50;
    // it is not the difference of 38.
    EXPECT_EQ(dane.PodajWlasny(5)->DoZaplatyPodatek, 12);
    EXPECT_EQ(dane.PodajWlasny(7)->DoZaplatyPodatek, -9);
    EXPECT_EQ(dane.PodajWlasny(1)->MinVatMPP, 6);
    EXPECT_EQ(dane.PodajWlasny(3)->MinVatMPP, 7);
    EXPECT_EQ(dane.PodajWlasny(5)->MinVatMPP, 7);
    // Only the VAT to pay is negated for type 26; the minimum stays 9.
    EXPECT_EQ(dane.PodajWlasny(7)->MinVatMPP, 9);
}

TRELVO_NA_OBU_SILNIKACH(SzybkieDaneDokumentow);
} // namespace
