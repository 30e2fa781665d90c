/*
 * Tests the wizard step that names and picks goods for the sizes of an article. The fixture builds
 * the article and three goods in memory; one test feeds texts straight to the window's cell
 * methods and reads the goods, the other works the modal window by buttons and keys. The set of
 * ticked rows belongs to the caller and is shared with the window, so ticks can be checked while
 * it is open.
 */
#include "dialogs/ui/FmQORNoweRozmiary2.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/RozmiaryArtykulu.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"

#include <QLineEdit>

namespace
{

using namespace OknaTestowe;

// Three goods items of the article "Buty" prepared in memory, as the wizard leaves them for its second step.
class NoweRozmiary2 : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        Artykul = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, &Wykazy());
        Artykul->Nowy();
        Artykul->UstawNazwe(u"Buty"_s);
        Towary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, &Wykazy());
        for (const char* rozmiar : {"40", "41", "42"}) {
            // The list hands out its current element, so the new row has to be made current before
            // PodajElement can return it.
            Towary->UstawPozycje(Towary->DodajPustyWiersz());
            auto& t = *static_cast<TDmQORTowar*>(Towary->PodajElement());
            t.UstawNazwe(u"Buty "_s + QString::fromLatin1(rozmiar));
            t.UstawKod(u"2000"_s + QString::fromLatin1(rozmiar));
        }
    }
    void TearDown() override
    {
        // Both modules were given the base fixture's Wykazy(), so they are released before the
        // base is torn down.
        Towary.reset();
        Artykul.reset();
        TowarTest::TearDown();
    }
    // Moves the list's current row as a side effect, so a later PodajElement returns this goods.
    TDmQORTowar& Towar(int w)
    {
        Towary->UstawPozycje(w);
        return *static_cast<TDmQORTowar*>(Towary->PodajElement());
    }

    TDmQORWDBase::TModul<TDmQORArtykul> Artykul;
    TDmQORWDBase::TModul<TDmQORListaTowarow> Towary;
};

TRELVO_NA_OBU_SILNIKACH(NoweRozmiary2);

TEST_P(NoweRozmiary2, TheEndingOrTheWholeNameGiveTheSameGoodsName)
{
    TMacSetOfIntegers zaznaczone;
    TFmQORNoweRozmiary2 okno(nullptr, *Artykul, *Towary, nullptr, zaznaczone);
    const struct {
        const char* Wpisane;
        const char* Nazwa;
    } przypadki[] = {
        {"42", "Buty 42"}, {"Buty 42", "Buty 42"}, {"BUTY 42", "Buty 42"}, {"Butyxx", "Buty xx"}};
    for (const auto& p : przypadki) {
        okno.PrzyjmijTekst(TFmQORNoweRozmiary2::kPostfix, 2, QString::fromLatin1(p.Wpisane));
        EXPECT_EQ(Towar(2).PodajNazwe(), QString::fromLatin1(p.Nazwa)) << p.Wpisane;
    }
    EXPECT_EQ(okno.PodajTekst(TFmQORNoweRozmiary2::kPostfix, 2), u"xx"_s);
    // "Buty " takes 5 of the 120 characters, which leaves room for 115 of the 200 typed.
    okno.PrzyjmijTekst(TFmQORNoweRozmiary2::kPostfix, 1, QString(200, u'x'));
    EXPECT_EQ(Towar(1).PodajNazwe().size(), 120) << "cut to fit";
    // The cut comes before the trim: the leading blank counts among the 20 characters, so 19
    // digits remain.
    okno.PrzyjmijTekst(TFmQORNoweRozmiary2::kKod, 0, u" 123456789012345678901234"_s);
    EXPECT_EQ(Towar(0).PodajKod(), u"1234567890123456789"_s) << "20 characters, trimmed";
    EXPECT_EQ(okno.PodajTekst(TFmQORNoweRozmiary2::kRozmiar, 0), QString()) << "no size parameter";
    // The cell editors take no more than the record keeps.
    okno.DostosujKontrolke(okno.GrRozmiary);
    for (const auto& [kolumna, limit] :
         {std::pair{int(TFmQORNoweRozmiary2::kKod), 20}, std::pair{int(TFmQORNoweRozmiary2::kPostfix), 255}}) {
        okno.GrRozmiary->SetCell(kolumna, 0);
        ASSERT_TRUE(okno.GrRozmiary->ShowEditor());
        const auto* edytor = okno.GrRozmiary->GetEditor()->findChild<QLineEdit*>(u"TekstKomorki"_s);
        ASSERT_NE(edytor, nullptr);
        EXPECT_EQ(edytor->maxLength(), limit) << kolumna;
        // Drops the editor without accepting its text, so the next column starts clean.
        okno.GrRozmiary->DiscardEditor();
    }
}

TEST_P(NoweRozmiary2, OkStaysOffUntilARowIsTickedAndTheTicksReachTheWizard)
{
    TFmQORNoweRozmiary2::Zarejestruj();
    TMacSetOfIntegers zaznaczone;
    PodczasOkna<TFmQORNoweRozmiary2>([&](TFmQORNoweRozmiary2& okno) {
        TMStatusButtonBar* bar = okno.PodajStatBar();
        EXPECT_FALSE(bar->ButtonByName(u"OK"_s).isEnabled());
        bar->ButtonByName(u"OK"_s).DoClick();
        EXPECT_EQ(okno.PodajWynikModalny(), 0);
        bar->ButtonByName(u"Wszystkie"_s).DoClick();
        EXPECT_EQ(zaznaczone.GetCount(), 3);
        okno.GrRozmiary->setFocus();
        okno.GrRozmiary->SetRow(1);
        // Keypad minus clears the tick of row 1, leaving rows 0 and 2; the asterisk below then
        // inverts the ticks, so row 1 alone is ticked.
        QTest::keyClick(okno.GrRozmiary, Qt::Key_Minus, Qt::KeypadModifier);
        EXPECT_FALSE(zaznaczone.Contains(1));
        EXPECT_EQ(okno.GrRozmiary->GetRow(), 2) << "on to the next row";
        QTest::keyClick(okno.GrRozmiary, Qt::Key_Asterisk, Qt::KeypadModifier);
        EXPECT_EQ(zaznaczone.GetCount(), 1);
        EXPECT_TRUE(zaznaczone.Contains(1));
        EXPECT_TRUE(bar->ButtonByName(u"OK"_s).isEnabled());
        bar->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(TFmQORNoweRozmiary2::Pokaz(*Artykul, *Towary, nullptr, zaznaczone));
    EXPECT_EQ(zaznaczone.Values(), std::vector<int>{1});

    PodczasOkna<TFmQORNoweRozmiary2>([](TFmQORNoweRozmiary2& okno) {
        okno.PodajStatBar()->ButtonByName(u"Zadne"_s).DoClick();
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQORNoweRozmiary2::Pokaz(*Artykul, *Towary, nullptr, zaznaczone));
    // The ticks are cleared although the window was cancelled: they go straight into the caller's
    // set, and Cancel does not bring them back.
    EXPECT_TRUE(zaznaczone.GetIsEmpty());
    // Leaves no chooser set for tests that run later in the same process.
    UstawWybierzNoweRozmiary({});
}

} // namespace
