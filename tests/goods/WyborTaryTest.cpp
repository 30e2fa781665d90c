/*
 * Checks how WybierzTare turns the list in a goods item's third description field into one tare.
 * Each test stores a goods item, sets the parameter SprzedazWyborTary and calls the function,
 * first where no window may appear and then where two tares must be offered. The window cases
 * queue a timer before the call, because the call returns only after the modal window closes.
 */
#include "tests/goods/TowarTest.h"

#include "goods/ui/FmQORTary.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QApplication>
#include <QTimer>

// The tare of a goods item from the list in its configured description field.
class WyborTaryTest : public TowarTest
{
protected:
    int TowarZTarami(const QString& opis3)
    {
        return Zapisany(u"300"_s, [&](TDmQORTowar& t) { t.UstawOpis(3, opis3); });
    }
    qint64 Polecenia() { return Wykazy().Baza->GetPolaczenie().GetLiczbaPolecen(); }
};

TRELVO_NA_OBU_SILNIKACH(WyborTaryTest);

TEST_P(WyborTaryTest, BezOknaGdyNieMaCzegoWybierac)
{
    const int id = TowarZTarami(u"2"_s);
    for (const char* parametr : {"0", "5"}) {
        // With either of these two values the tare is zeroed without a single database command,
        // although the goods item does have a tare of 2.
        Parametr(u"SprzedazWyborTary"_s, QString::fromLatin1(parametr), u"Sprzedaz"_s);
        // No case expects 7, so a result that was never written shows up.
        double tara = 7;
        const qint64 przed = Polecenia();
        EXPECT_TRUE(WybierzTare(&Wykazy(), id, tara));
        EXPECT_EQ(Polecenia(), przed) << parametr;
        EXPECT_EQ(tara, 0);
    }
    Parametr(u"SprzedazWyborTary"_s, u"3"_s, u"Sprzedaz"_s);
    // At most one number can be read from each list, so nothing is left to choose: "abc;x" yields
    // 0 and still returns true, and "0,5" is read with a decimal comma as 0.5.
    struct {
        const char* lista;
        double tara;
    } const przypadki[] = {{"2", 2}, {"   ", 0}, {"abc;x", 0}, {"0,5", 0.5}};
    for (const auto& p : przypadki) {
        Baza().ExecSQL(u"update Towar set Opis3 = :O where TowId = :T"_s,
                       {{u"O"_s, QString::fromLatin1(p.lista)}, {u"T"_s, id}});
        double tara = 7;
        EXPECT_TRUE(WybierzTare(&Wykazy(), id, tara)) << p.lista;
        EXPECT_DOUBLE_EQ(tara, p.tara) << p.lista;
        EXPECT_EQ(QApplication::topLevelWidgets().size(), 0) << p.lista;
    }
}

TEST_P(WyborTaryTest, OknoZDwiemaTarami)
{
    Parametr(u"SprzedazWyborTary"_s, u"3"_s, u"Sprzedaz"_s);
    const int id = TowarZTarami(u"1;x;2"_s);
    QStringList widziane;
    QTimer::singleShot(0, [&] {
        auto* okno = dynamic_cast<TFmQORTary*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        for (int w = 0; w < okno->GrTary->GetRowCount(); ++w) {
            QString t;
            okno->GrTary->OnGetText(0, w, t);
            widziane << t;
        }
        // Rows count from 0 and "x" got none, so row 1 is the tare 2.
        okno->GrTary->SetRow(1);
        bool dalej = true;
        okno->ObsluzEnter(okno->GrTary, dalej, false);
    });
    double tara = 0;
    EXPECT_TRUE(WybierzTare(&Wykazy(), id, tara));
    EXPECT_EQ(widziane, (QStringList{u"1,000"_s, u"2,000"_s}));
    EXPECT_EQ(tara, 2);

    QTimer::singleShot(0, [] {
        auto* okno = dynamic_cast<TFmQORTary*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        okno->PodajStatBar()->DoButtonClick(&okno->PodajStatBar()->ButtonByName(u"Anuluj"_s));
    });
    // 9 is not in the list, so finding it afterwards proves that cancelling leaves the caller's
    // value alone.
    tara = 9;
    EXPECT_FALSE(WybierzTare(&Wykazy(), id, tara));
    EXPECT_EQ(tara, 9);
}
