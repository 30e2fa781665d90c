// The schedule services the pricing start-up lends the lists: the record behind the background list's copy,
// and the delete and restore it calls.

#include "lists/UslugiHarmWpisow.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/RejestracjaCen.h"
#include "pricing/RekordHarmWpisuCen.h"
#include "tests/pricing/HarmWpisTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace UslugiHarmWpisowTest_detail
{
// The services are registered for the whole process, so TearDown puts the default ones back and
// later tests do not run with the pricing ones.
class UslugiHarmWpisow : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujUslugiCen();
    }
    void TearDown() override
    {
        TUslugiHarmWpisow::Ustaw(TUslugiHarmWpisow::Domyslne());
        HarmWpisTest::TearDown();
    }
};
} // namespace UslugiHarmWpisowTest_detail

using UslugiHarmWpisowTest_detail::UslugiHarmWpisow;

TRELVO_NA_OBU_SILNIKACH(UslugiHarmWpisow);

TEST_P(UslugiHarmWpisow, KopiaUsuniecieIPrzywrocenie)
{
    // The goods are added in reverse and with the gapped order numbers 7 and 3, so the 0 and 1
    // expected in the copy can only come from renumbering.
    const int a = Towar(u"A"_s), b = Towar(u"B"_s);
    auto zrodlo = Wpis();
    zrodlo->UstawTyp(3);
    zrodlo->UstawNazwe(u"Źródło"_s);
    zrodlo->UstawWaznyOd(TDateTime::Now() + 1);
    zrodlo->UstawWaznyDo(TDateTime::Now() + 2);
    zrodlo->DodajTowar(b, 7);
    zrodlo->DodajTowar(a, 3);
    const int id = zrodlo->Zapisz();

    const TUslugiHarmWpisow& uslugi = TUslugiHarmWpisow::Biezace();
    ASSERT_TRUE(uslugi.UtworzWpis && uslugi.UsunWpis && uslugi.PrzywrocWpis);
    auto wzor = uslugi.UtworzWpis(*FWykazy);
    wzor->Wczytaj(id);
    EXPECT_EQ(wzor->PodajTyp(), 3);
    EXPECT_EQ(wzor->PodajStatus(), 0);
    auto kopia = uslugi.UtworzWpis(*FWykazy);
    // The copy starts as a new record and takes the type and goods of the pattern, but not its id
    // or name: -1 and an empty name remain, so it stands for an entry not yet saved.
    kopia->Nowy();
    kopia->KopiujZ(*wzor);
    EXPECT_EQ(kopia->PodajTyp(), 3);
    EXPECT_EQ(kopia->PodajId(), -1);
    // The service returns a general record, and the goods can be reached only through the pricing
    // type behind it.
    auto* rekord = dynamic_cast<TRekordHarmWpisuCen*>(kopia.get());
    ASSERT_NE(rekord, nullptr);
    ASSERT_EQ(rekord->Wpis().PodajIloscTowarow(), 2);
    EXPECT_EQ(rekord->Wpis().PodajKolejnosc(0), 0);
    EXPECT_EQ(rekord->Wpis().PodajKolejnosc(1), 1);
    EXPECT_EQ(rekord->Wpis().PodajNazwe(), QString());

    // Deleting only sets Aktywny to 0. The row stays, which is what lets the restore below bring
    // the entry back under the same id.
    uslugi.UsunWpis(Baza(), id, false);
    EXPECT_EQ(Liczba(u"select Aktywny from HarmWpis where HarmId = :Id"_s, {{u"Id"_s, id}}), 0);
    uslugi.PrzywrocWpis(Baza(), id, false);
    EXPECT_EQ(Liczba(u"select Aktywny from HarmWpis where HarmId = :Id"_s, {{u"Id"_s, id}}), 1);
}
