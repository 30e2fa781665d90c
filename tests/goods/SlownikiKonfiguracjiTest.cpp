#include "config/DmQORWDWykazy.h"
#include "goods/DmQORJednostka.h"
#include "goods/SlownikiKonfiguracji.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class SlownikiKonfiguracjiTest : public SlownikiTest
{
protected:
    void SetUp() override
    {
        SlownikiTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujSlownikiKonfiguracji();
    }
    // The module frees its lists through their registration, so it goes first.
    void TearDown() override
    {
        SlownikiTest::TearDown();
        for (auto rodzaj : {pwListaJednostek, pwListaAsortymentow, pwListaMagazynow})
            TDmQORWDWykazy::ZarejestrujPomocnika(rodzaj, {});
    }
};

TRELVO_NA_OBU_SILNIKACH(SlownikiKonfiguracjiTest);

// The program's registration is what lets a dictionary parameter show a name instead of "?".
TEST_P(SlownikiKonfiguracjiTest, ParametersShowUnitsByNameFromTheRegisteredList)
{
    auto jednostka = TDmQORWDBase::Utworz<TDmQORJednostka>(nullptr, &Wykazy());
    jednostka->UstawNazwe(u"kg"_s);
    const int kg = jednostka->Zapisz();

    EXPECT_EQ(Wykazy().PodajNazweZeSlownika(pwListaJednostek, kg), u"kg"_s);
    EXPECT_EQ(Wykazy().PodajNazweZeSlownika(pwListaJednostek, kg + 1000), u"?"_s);
    ASSERT_NE(Wykazy().PodajSlownik(pwListaMagazynow, false), nullptr);
    ASSERT_NE(Wykazy().PodajSlownik(pwListaAsortymentow, false), nullptr);
}

} // namespace
