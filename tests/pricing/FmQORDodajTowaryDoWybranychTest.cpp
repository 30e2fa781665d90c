/*
 * Drives the dialog that asks whether chosen goods get a discount or a fixed price, through its
 * function and its controls. PodczasOkna is given the steps before PokazDodajTowaryDoWybranych is
 * called, and they run on the window which that call opens. The call reports its outcome in two
 * variables, the kind of answer and the discount, checked once it returns. The last test builds
 * the window directly to look at its state when just one way is offered.
 */
#include "pricing/ui/FmQORDodajTowaryDoWybranych.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;

namespace FmQORDodajTowaryDoWybranychTest_detail
{

TEST(DodajTowaryDoWybranych, RabatLubStalaCena)
{
    // An unexpected message box is answered, not waited for, and shows in the record.
    OknaTestowe::TOdpowiedzi pudelka;
    int odpowiedz = 0;
    Currency rabat = Currency::FromInt(7);
    // With neither way offered there is nothing to choose, so the call returns false with no
    // window steps prepared.
    EXPECT_FALSE(PokazDodajTowaryDoWybranych(odpowiedz, rabat, 3, false, false));

    // The typed "12,5" needs a comma as the decimal separator in both windows below.
    const TSeparatorDziesietny separator(TSeparatorDziesietny::Przecinek());
    PodczasOkna<TFmQORDodajTowaryDoWybranych>([](TFmQORDodajTowaryDoWybranych& okno) {
        EXPECT_EQ(okno.LblOpis->text(), u"Dla wybranych 7 towarów ustaw:"_s);
        TMStatusButton& ok = okno.PodajStatBar()->ButtonByName(u"OK"_s);
        // An empty discount is no answer.
        ok.DoClick();
        EXPECT_TRUE(okno.isVisible());
        okno.MEdRabat->setText(u"12,5"_s);
        okno.AkceptujKontrolke(okno.MEdRabat);
        // Acceptance turns the typed percentage into a fraction, 12,5 / 100 = 0.125, and adds the
        // percent sign to the text.
        EXPECT_EQ(okno.Rabat.PodajWartosc(), Currency::FromDouble(0.125));
        EXPECT_EQ(okno.MEdRabat->text(), u"12,5 %"_s);
        ok.DoClick();
    });
    EXPECT_TRUE(PokazDodajTowaryDoWybranych(odpowiedz, rabat, 7, true, true));
    // A discount is answered as 5, a fixed price as its list index plus one: index 2 gives 3
    // below.
    EXPECT_EQ(odpowiedz, 5);
    EXPECT_EQ(rabat, Currency::FromDouble(0.125));

    PodczasOkna<TFmQORDodajTowaryDoWybranych>([](TFmQORDodajTowaryDoWybranych& okno) {
        EXPECT_EQ(okno.LblOpis->text(), u"Dla wybranego towaru ustaw:"_s);
        okno.PodajStatBar()->ButtonByName(u"Cena"_s).DoClick();
        EXPECT_TRUE(okno.RbCena->isChecked());
        okno.CbCena->setCurrentIndex(2);
        okno.AkceptujKontrolke(okno.CbCena);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(PokazDodajTowaryDoWybranych(odpowiedz, rabat, 1, true, true));
    EXPECT_EQ(odpowiedz, 3);
    // The variable still held 0.125 from the first window, so zero shows that a fixed price clears
    // it.
    EXPECT_EQ(rabat, Currency());
    EXPECT_TRUE(pudelka.Pytania.empty());
}

TEST(DodajTowaryDoWybranych, EnterWEdytorzeIListyDzialaJakOK)
{
    OknaTestowe::TOdpowiedzi pudelka;
    const TSeparatorDziesietny separator(TSeparatorDziesietny::Przecinek());
    int odpowiedz = 0;
    Currency rabat;
    bool poCtrlEnter = false;
    PodczasOkna<TFmQORDodajTowaryDoWybranych>([&](TFmQORDodajTowaryDoWybranych& okno) {
        // The keys go to whatever has the focus, so the result also proves that the window opens
        // in the discount field.
        QTest::keyClicks(okno.focusWidget(), u"12,5"_s);
        OknaTestowe::Klawisz(&okno, Qt::Key_Return, Qt::ControlModifier);
        poCtrlEnter = okno.isVisible();
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
        // If Enter did not close the window, Anuluj ends it, so the test fails on the result
        // instead of waiting forever.
        if (okno.isVisible() && okno.PodajWynikModalny() == 0)
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_TRUE(PokazDodajTowaryDoWybranych(odpowiedz, rabat, 2, true, true));
    EXPECT_TRUE(poCtrlEnter);
    EXPECT_EQ(odpowiedz, 5);
    EXPECT_EQ(rabat, Currency::FromDouble(0.125));

    // Ctrl+S moves to the fixed price; Enter in the list confirms the kind shown.
    PodczasOkna<TFmQORDodajTowaryDoWybranych>([](TFmQORDodajTowaryDoWybranych& okno) {
        OknaTestowe::Klawisz(&okno, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(okno.focusWidget(), okno.CbCena);
        okno.CbCena->setCurrentIndex(1);
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
        if (okno.isVisible() && okno.PodajWynikModalny() == 0)
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_TRUE(PokazDodajTowaryDoWybranych(odpowiedz, rabat, 2, true, true));
    EXPECT_EQ(odpowiedz, 2);
    EXPECT_TRUE(pudelka.Pytania.empty());
}

TEST(DodajTowaryDoWybranych, NieoferowanySposobOdsylaDoDrugiego)
{
    {
        // The first flag offers the discount, the second the fixed price.
        TFmQORDodajTowaryDoWybranych okno(nullptr, false, true);
        okno.DostosujWszystkieKontrolki();
        EXPECT_FALSE(okno.MEdRabat->isEnabled());
        okno.PodajStatBar()->ButtonByName(u"Rabat"_s).DoClick();
        EXPECT_TRUE(okno.RbCena->isChecked());
        EXPECT_EQ(okno.CbCena->currentIndex(), 0);
    }
    TFmQORDodajTowaryDoWybranych okno(nullptr, true, false);
    okno.DostosujWszystkieKontrolki();
    // With no fixed price offered the list has no selection, whereas above it starts at index 0.
    EXPECT_EQ(okno.CbCena->currentIndex(), -1);
    okno.PodajStatBar()->ButtonByName(u"Cena"_s).DoClick();
    EXPECT_TRUE(okno.RbRabat->isChecked());
}

} // namespace FmQORDodajTowaryDoWybranychTest_detail
