/*
 * Covers the two decisions made before mobile collector data reaches a schedule entry: which
 * source to use, and which set of data to take. The first follows parameter 589 and whether Dok
 * holds a document of type 981, with the question window answered while it is open. The second has
 * the list replaced by a scripted function and the message boxes by prepared answers. The
 * parameter, the documents and the replaced list are state the calls share, so each test sets them
 * up before it asks.
 */
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/ui/FmQORCzyImportowacZInwMobilnego.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QDate>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;
using OknaTestowe::TOdpowiedzi;

namespace ImportZInwMobilnegoTest_detail
{

class ImportZInwMobilnego : public HarmWpisTest
{
protected:
    void TearDown() override
    {
        // A test's list function captures that test's locals by reference, so it must not stay
        // registered once the test is over.
        UstawWyborDanychInwMobilnego({});
        HarmWpisTest::TearDown();
    }
    int DaneMobilne()
    {
        Baza().ExecSQL(u"insert into Dok (TypDok, MagId, UzId, Data, Aktywny) values (981, 1, 1, :D, 1)"_s,
                       {{u"D"_s, QDate(2026, 3, 2)}});
        // The highest DokId is the new row's as long as ids grow with each insert.
        return Liczba(u"select max(DokId) from Dok"_s);
    }
    bool Zapytaj(int parametr, bool& mobilny)
    {
        FWykazy->PodajParametr(589)->SetValue(QString::number(parametr));
        return CzyImportZInwMobilnego(FWykazy.get(), mobilny);
    }
};

TEST_P(ImportZInwMobilnego, ZrodloWgParametruIPytania)
{
    // Kept across the calls: parameter 1 must write true over this false, and parameter 2 must
    // then write false over that true.
    bool mobilny = false;
    // Fixed by the parameter, or the collector while the database has no mobile data: nothing is asked.
    EXPECT_TRUE(Zapytaj(1, mobilny));
    EXPECT_TRUE(mobilny);
    EXPECT_TRUE(Zapytaj(2, mobilny));
    EXPECT_FALSE(mobilny);
    EXPECT_TRUE(Zapytaj(0, mobilny));
    EXPECT_FALSE(mobilny);
    // Documents of another type are no mobile data.
    Baza().ExecSQL(u"insert into Dok (TypDok, MagId, UzId, Data, Aktywny) values (982, 1, 1, :D, 1)"_s,
                   {{u"D"_s, QDate(2026, 3, 2)}});
    EXPECT_TRUE(Zapytaj(0, mobilny));
    EXPECT_FALSE(mobilny);

    // With a type 981 document present, parameter 0, which returned at once above, now opens the
    // window. Each window action is prepared before the call, because the call does not return
    // until the window is answered.
    DaneMobilne();
    PodczasOkna<TFmQORCzyImportowacZInwMobilnego>(
        [](TFmQORCzyImportowacZInwMobilnego& okno) { QTest::keyClick(&okno, Qt::Key_S); });
    EXPECT_TRUE(Zapytaj(5, mobilny));
    EXPECT_FALSE(mobilny);
    PodczasOkna<TFmQORCzyImportowacZInwMobilnego>(
        [](TFmQORCzyImportowacZInwMobilnego& okno) { okno.SbMobilny->click(); });
    EXPECT_TRUE(Zapytaj(0, mobilny));
    EXPECT_TRUE(mobilny);
    PodczasOkna<TFmQORCzyImportowacZInwMobilnego>([](TFmQORCzyImportowacZInwMobilnego& okno) {
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    // Cancelling shows in the returned value alone, so mobilny is not compared here.
    EXPECT_FALSE(Zapytaj(0, mobilny));
}

TEST_P(ImportZInwMobilnego, DaneJuzZaimportowanePytajaPonownie)
{
    const int a = DaneMobilne();
    const int b = DaneMobilne();
    // The list's choices in order: the first call uses a and b, the second a and -1, which stands
    // for leaving without a choice.
    std::vector<int> wybory{a, b, a, -1};
    std::vector<QString> tytuly;
    UstawWyborDanychInwMobilnego([&](TDmQORWDWykazy*, const QString& tytul) {
        tytuly.push_back(tytul);
        const int id = wybory.front();
        wybory.erase(wybory.begin());
        return id;
    });
    TMacSetOfIntegers zaimportowane;
    zaimportowane.Add(a);
    {
        // No: the list again, and b is not imported yet.
        TOdpowiedzi odpowiedzi({TxTools::idNo});
        EXPECT_EQ(WybierzDaneZInwMobilnego(FWykazy.get(), true, &zaimportowane), b);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(
            odpowiedzi.Pytania[0].Tekst,
            u"Te dane zostały już zaimportowane na edytowany wpis HZC.\r\nNa pewno dodać je ponownie?"_s);
        // The second button, No, is the default, so a hasty Enter does not add the data twice.
        EXPECT_EQ(odpowiedzi.Pytania[0].Flagi & TxTools::mbDefButton2, TxTools::mbDefButton2);
    }
    TOdpowiedzi odpowiedzi({TxTools::idNo});
    // No again, then the list is left without a choice.
    EXPECT_EQ(WybierzDaneZInwMobilnego(FWykazy.get(), false, &zaimportowane), -1);
    // Two lists in each of the two calls, so a refused repeat goes back to the list and does not
    // end the call.
    EXPECT_EQ(tytuly.size(), 4u);
    EXPECT_EQ(tytuly[0], u"Wybierz dane wyeksportowane z mobilnego inwentaryzatora"_s);
}

TRELVO_NA_OBU_SILNIKACH(ImportZInwMobilnego);

} // namespace ImportZInwMobilnegoTest_detail
