/*
 * Checks the weighing window against a scale whose readings are planned in advance. Each lambda
 * stops the window's timer and calls TimerTimer by hand, so one call takes one reading and the
 * display can be checked between them. The window closes by itself on a finished weighing or a
 * scale error, and Zwaz then returns the outcome. The scale counts the ends of weighing, which
 * must match the number of runs however they finish.
 */
#include "dialogs/ui/FmQORZwaz.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"

#include <QLabel>
#include <deque>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

using namespace OknaTestowe;

// A checkout scale that gives its planned readings one per poll; an empty reading is none, a missing
// mass a scale error.
class TWagaTestowa : public TFmQORKodTowaru::TWaga
{
public:
    // The fields are filled by position, so {1.25, true, code} is a finished weighing and {} a
    // poll without a reading. Blad is looked at before Masa, so with it set the mass does not
    // matter.
    struct TOdczyt {
        std::optional<double> Masa;
        bool Zakonczone = false;
        QString Kod{};
        bool Blad = false;
    };
    std::deque<TOdczyt> Odczyty;
    int Zakonczenia = 0;

    bool CzyOtwarta() override { return true; }
    bool Otworz() override { return true; }
    void RozpocznijWazenie() override {}
    bool OdczytajWage(bool& zKodem, double& waga, QString& kod) override
    {
        // Once the plan is used up, further polls simply report no reading.
        if (Odczyty.empty())
            return false;
        const TOdczyt o = Odczyty.front();
        // Removed before the error is thrown, so the next poll goes on to the next reading instead
        // of repeating the failure.
        Odczyty.pop_front();
        if (o.Blad)
            throw EMException(u"Waga nie odpowiada"_s);
        // The output arguments are left untouched when there is no reading.
        if (!o.Masa)
            return false;
        zKodem = o.Zakonczone;
        waga = *o.Masa;
        kod = o.Kod;
        return true;
    }
    void ZakonczWazenie() override { ++Zakonczenia; }
    void Zamknij() override {}
    QString PodajKodDomyslny() override { return u"2000"_s; }
    bool CzyTowarMoznaWazyc(int) override { return true; }
};

class Zwaz : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { UstawKatalogUstawien(); }
};

TEST_F(Zwaz, AFinishedWeighingClosesWithItsMassAndCode)
{
    TWagaTestowa waga;
    // Five readings for the five TimerTimer calls below.
    waga.Odczyty = {{0.5}, {0.5004}, {}, {1.25}, {1.25, true, u"2712345"_s}};
    PodczasOkna<TFmQORZwaz>([&](TFmQORZwaz& okno) {
        // With the timer running, extra polls could take readings between the checks.
        okno.Timer->stop();
        const int przed = okno.PodajLiczbeOdswiezen();
        okno.TimerTimer();
        EXPECT_EQ(okno.PanMasa->text(), u"0,500"_s);
        const int poPierwszym = okno.PodajLiczbeOdswiezen();
        EXPECT_GT(poPierwszym, przed);
        // 0.5004 differs from the 0.5 on display by 0.0004, so the refresh count must stand still.
        okno.TimerTimer();
        EXPECT_EQ(okno.PodajLiczbeOdswiezen(), poPierwszym) << "a change below 0.001 repaints nothing";
        okno.TimerTimer();
        EXPECT_EQ(okno.PanMasa->text(), QString()) << "no reading blanks the panel";
        okno.TimerTimer();
        EXPECT_EQ(okno.PanMasa->text(), u"1,250"_s);
        okno.TimerTimer();
        EXPECT_EQ(okno.PodajWynikModalny(), 1) << "closes by itself";
    });
    // Starting values that no reading holds, so the window has to overwrite both.
    double masa = -1;
    QString kod = u"x"_s;
    EXPECT_TRUE(TFmQORZwaz::Zwaz(waga, masa, kod));
    EXPECT_DOUBLE_EQ(masa, 1.25);
    EXPECT_EQ(kod, u"2712345"_s);
    EXPECT_EQ(waga.Zakonczenia, 1);
}

TEST_F(Zwaz, AScaleErrorOrRezygnacjaCancelsAndTheWeighingAlwaysEnds)
{
    TWagaTestowa waga;
    waga.Odczyty = {{0.7}, {std::nullopt, false, {}, true}};
    TOdpowiedzi odpowiedzi;
    PodczasOkna<TFmQORZwaz>([&](TFmQORZwaz& okno) {
        okno.Timer->stop();
        okno.TimerTimer();
        // The second reading throws. Nothing is clicked afterwards, so the error itself has to
        // close the window for Zwaz to return.
        okno.TimerTimer();
        EXPECT_FALSE(okno.Timer->isActive()) << "the timer stays stopped";
    });
    double masa = 0;
    QString kod;
    EXPECT_FALSE(TFmQORZwaz::Zwaz(waga, masa, kod));
    // The 0.7 read before the error must not leak into the caller's mass.
    EXPECT_EQ(masa, 0);
    EXPECT_EQ(waga.Zakonczenia, 1);

    waga.Odczyty = {{0.7}};
    PodczasOkna<TFmQORZwaz>([&](TFmQORZwaz& okno) {
        okno.Timer->stop();
        okno.TimerTimer();
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQORZwaz::Zwaz(waga, masa, kod)) << "a mass shown is not taken on Rezygnacja";
    // The scale object is reused, so the count goes from 1 to 2, one for each run.
    EXPECT_EQ(waga.Zakonczenia, 2);
}

} // namespace
