#pragma once

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/xTools.h"
#include "pricing/QORRabatyNaWybraneTowary.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QString>
#include <memory>

// One recipient's discounts and fixed prices on chosen goods, both switched on; message boxes go back to
// their default answerer after each test.
class CennikOdbiorcyTest : public HarmWpisTest
{
protected:
    static constexpr int KontrId = 7;

    void SetUp() override
    {
        HarmWpisTest::SetUp();
        FWykazy->PodajParametr(227)->SetValue(QStringLiteral("1"));
        FWykazy->PodajParametr(228)->SetValue(QStringLiteral("1"));
        Rabaty = std::make_unique<TQORRabatyNaWybraneTowary>(FWykazy.get(), KontrId);
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        Rabaty.reset();
        HarmWpisTest::TearDown();
    }

    std::unique_ptr<TQORRabatyNaWybraneTowary> Rabaty;
};
