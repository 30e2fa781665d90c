// The choice of the EDI converter before an export or import.

#include "tests/exchange/PorownanieEdiTest.h"

#include "exchange/DmQOREDI.h"
#include "exchange/ui/FmQORWyborEDI.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace
{

class WyborEdi : public EdiTest
{
protected:
    void SetUp() override
    {
        EdiTest::SetUp();
        if (IsSkipped())
            return;
        // The fake converter "Konwerter testowy" comes first in the module's order.
        Lista << &Male << &Duze << &Polskie;
    }
    FalszywyKonwerter Male{u"abc"_s, u"MALE"_s};
    FalszywyKonwerter Duze{u"Abc"_s, u"DUZE"_s};
    FalszywyKonwerter Polskie{u"Łódź"_s, u"PL"_s};

    // The names the window offered, the one shown first; it confirms the position given.
    QStringList Pokazane;
    QString Wstepny;
    void Wybierz(int pozycja)
    {
        WOknie<TFmQORWyborEDI>([this, pozycja](TFmQORWyborEDI& o) {
            Pokazane.clear();
            for (int i = 0; i < o.CbTyp->count(); ++i)
                Pokazane << o.CbTyp->itemText(i);
            Wstepny = o.CbTyp->currentText();
            o.CbTyp->setCurrentIndex(pozycja);
            // Enter on the list confirms the shown choice.
            bool dalej = true;
            o.ObsluzEnter(o.CbTyp, dalej, false);
            EXPECT_FALSE(dalej);
        });
    }
};

TRELVO_NA_OBU_SILNIKACH(WyborEdi);

TEST_P(WyborEdi, NazwyWgBajtowIWybranyIndeks)
{
    auto edi = UtworzEdi();
    edi->PokazacListe = true;
    edi->UstawSterownik(2);
    Wybierz(3);
    TFmQORWyborEDI::PokazFm(*edi);
    EXPECT_EQ(Pokazane, (QStringList{u"Abc"_s, u"Konwerter testowy"_s, u"abc"_s, u"Łódź"_s}));
    EXPECT_EQ(Wstepny, u"Abc"_s);
    EXPECT_EQ(edi->PodajIndeksSterownika(), 3);

    // No converter current: the last name is offered; the third name is converter 1, not 2.
    edi->UstawSterownik(-1);
    Wybierz(2);
    TFmQORWyborEDI::PokazFm(*edi);
    EXPECT_EQ(Wstepny, u"Łódź"_s);
    EXPECT_EQ(edi->PodajIndeksSterownika(), 1);

    // Cancel ends the caller's operation silently and keeps the converter.
    WOknie<TFmQORWyborEDI>([](TFmQORWyborEDI& o) { o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick(); });
    EXPECT_THROW(TFmQORWyborEDI::PokazFm(*edi), EQORPrzerwanie);
    EXPECT_EQ(edi->PodajIndeksSterownika(), 1);
}

TEST_P(WyborEdi, BezListyBezOkna)
{
    auto edi = UtworzEdi();
    edi->UstawSterownik(2);
    QTimer* straz = WOknie<TFmQORWyborEDI>([](TFmQORWyborEDI& o) {
        ADD_FAILURE() << "no window is asked for";
        o.reject();
    });
    TFmQORWyborEDI::PokazFm(*edi);
    EXPECT_EQ(edi->PodajIndeksSterownika(), 2);
    edi->UstawSterownik(-1);
    try {
        TFmQORWyborEDI::PokazFm(*edi);
        ADD_FAILURE() << "2855 expected";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2855);
    }
    edi->Sterowniki.clear();
    edi->PokazacListe = true;
    try {
        TFmQORWyborEDI::PokazFm(*edi);
        ADD_FAILURE() << "2856 expected";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2856);
    }
    QCoreApplication::processEvents();
    delete straz;
}

} // namespace
