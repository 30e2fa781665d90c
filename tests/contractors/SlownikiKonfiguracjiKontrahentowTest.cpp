#include "tests/contractors/KontrahentTest.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/SlownikiKonfiguracjiKontrahentow.h"
#include "platform/korvel/MCfgParam.h"

#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

class SlownikiKonfiguracjiKontrahentowTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujSlownikiKonfiguracjiKontrahentow();
    }
    // The module frees its list through its registration, so it goes first.
    void TearDown() override
    {
        KontrahentBazaTest::TearDown();
        for (const auto pomocnik : {pwListaKontrahentow, pwListaStalychKlientow, pwListaKontrahentowProdukcji})
            TDmQORWDWykazy::ZarejestrujPomocnika(pomocnik, {});
        TDmQORWDWykazy::UstawNazweKontrahenta({});
    }
};

TRELVO_NA_OBU_SILNIKACH(SlownikiKonfiguracjiKontrahentowTest);

// The production contractor parameter shows the stored contractor through the record, "?" for one gone.
TEST_P(SlownikiKonfiguracjiKontrahentowTest, ContractorParameterShowsTheRecordsName)
{
    auto k = Nowy();
    k->UstawNazwa(u"Piekarnia Łódź"_s);
    const int id = k->Zapisz();

    TMCfgParam& p = *Wykazy()->PodajParametr(743);
    p.SetValue(QString::number(id));
    EXPECT_EQ(p.GetText(true), u"Piekarnia Łódź"_s);
    p.SetValue(QString::number(id + 1000));
    EXPECT_EQ(p.GetText(true), u"?"_s);
}

// The choosers of the configuration get the contractor list of their kind.
TEST_P(SlownikiKonfiguracjiKontrahentowTest, ChoosersGetTheListOfTheirKind)
{
    for (const auto& [pomocnik, rodzaj] :
         {std::pair{pwListaKontrahentow, 0}, std::pair{pwListaStalychKlientow, 4},
          std::pair{pwListaKontrahentowProdukcji, 2}}) {
        auto* lista = dynamic_cast<TDmQORListaKontrahentow*>(Wykazy()->PodajSlownik(pomocnik, false));
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->RodzajListy, rodzaj);
    }
}

} // namespace
