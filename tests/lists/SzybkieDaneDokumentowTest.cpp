#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QOR_FastInfo_Dokumenty.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/DokumentyTest.h"

#include <gtest/gtest.h>

namespace
{
class SzybkieDaneDokumentow : public DokumentyTest
{
protected:
    void SetUp() override
    {
        DokumentyTest::SetUp();
        if (IsSkipped())
            return;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    }
    void TearDown() override
    {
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
    wszystkie.Add(-3);
    wszystkie.Add(9999); // not in the database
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
    EXPECT_EQ(dane.PodajRekord(599)->DokId, 600);
    EXPECT_EQ(dane.WczytajDokumentySklepu(Wykazy.get(), -1, pierwsze), 0);
}

TEST_P(SzybkieDaneDokumentow, Repliki_PlatnicyIZaplacono)
{
    Kontrahent(5, QStringLiteral("Płatnik"));
    Wykonaj(QStringLiteral("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (5, 130, '0')"));
    Wykonaj(QStringLiteral("insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (2, 50, 5)"));
    Wykonaj(QStringLiteral(
        "insert into SklepKontrOpis (SklepId, SklepKontrId, Znaczenie, Tekst) values (2, 51, 130, '0')"));
    // A replica without a head-office document, one with payer 50, one with payer 51.
    Replika(2, 1, 33, QStringLiteral("NrDok='R1';Zaplacono=2;SklepPlatnikId=50"));
    Replika(2, 2, 10033, QStringLiteral("NrDok='R2';SklepPlatnikId=51"));
    Dok(700, 15, QStringLiteral("Opcja4=1;Zaplacono=10;Kwota12=1"));
    Replika(3, 9, 15, QStringLiteral("DokId=700;Zaplacono=4"));
    Replika(2, 3, 15, QStringLiteral("DokId=700;Zaplacono=5"));
    TQOR_FastInfo_Dokumenty dane;
    for (int k : {8, 18, 22, 25})
        dane.Kolumny.Add(k);
    TMacSetOfCoords pary;
    pary.Add(2, 1);
    pary.Add(2, 2);
    pary.Add(2, 3);
    pary.Add(-1, 700);
    pary.Add(-7, 1);
    EXPECT_EQ(dane.WczytajPary(Wykazy.get(), pary), 4);
    const TQORFastInfo_DaneDok* r1 = dane.PodajReplike(2, 1);
    ASSERT_NE(r1, nullptr);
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
    EXPECT_EQ(wczytane.GetCount(), 3);
}

TRELVO_NA_OBU_SILNIKACH(SzybkieDaneDokumentow);
} // namespace
