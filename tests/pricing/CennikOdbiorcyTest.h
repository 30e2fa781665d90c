/*
 * Sets up the object that keeps one contractor's terms on chosen goods and reads its saved rows
 * back as text. The two parameters are set before the object is built on the same FWykazy, and a
 * test then works on Rabaty and compares the contents of table Odbiorca through Zapisane.
 */
#pragma once

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/xTools.h"
#include "pricing/QORRabatyNaWybraneTowary.h"
#include "tests/pricing/HarmWpisTest.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"

#include <QString>
#include <QStringList>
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
        // A skip in the base SetUp only leaves that function, so it has to be tested again before
        // FWykazy is used.
        if (IsSkipped())
            return;
        FWykazy->PodajParametr(227)->SetValue(QStringLiteral("1"));
        FWykazy->PodajParametr(228)->SetValue(QStringLiteral("1"));
        Rabaty = std::make_unique<TQORRabatyNaWybraneTowary>(FWykazy.get(), KontrId);
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        // Rabaty was given a raw pointer to FWykazy, so it goes before the base class tears its
        // own state down.
        Rabaty.reset();
        HarmWpisTest::TearDown();
    }

    // The contractor's stored rows as "TowId:RabatTow:StalaCena", "-" for null.
    QStringList Zapisane(int kontrId)
    {
        QStringList w;
        // The fixed order by TowId lets a test compare the whole list with a literal one.
        auto q = Otworz(QStringLiteral("select TowId, RabatTow, StalaCena from Odbiorca where KontrId = :K "
                                       "order by TowId"),
                        {{QStringLiteral("K"), kontrId}});
        auto tekst = [&](const char* pole) {
            TMField& f = q->FieldByName(QString::fromLatin1(pole));
            // Null is tested first, so that an unset discount or price stays distinct from a
            // stored zero.
            return f.GetIsNull() ? QStringLiteral("-") : f.GetAsCurrency().ToString();
        };
        for (; !q->GetEof(); q->Next())
            w << QString::number(q->FieldByName(QStringLiteral("TowId")).GetAsInteger()) + u':' +
                     tekst("RabatTow") + u':' + tekst("StalaCena");
        return w;
    }

    std::unique_ptr<TQORRabatyNaWybraneTowary> Rabaty;
};
