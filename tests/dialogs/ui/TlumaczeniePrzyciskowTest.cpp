// The field-navigation buttons of the dialog base take their texts from each window's own section, so a
// translation of the window reaches every button of its status bar.

#include "dialogs/ui/FmQORInwentaryzator.h"
#include "dialogs/ui/FmQORKonfiguracjaListyTekstow.h"
#include "dialogs/ui/FmQORKonfiguracjaPodsumWCenachSp.h"
#include "dialogs/ui/FmQorEmailPodpis.h"
#include "dialogs/ui/FmQorKonfiguracjaEMail.h"
#include "dialogs/ui/FmQorWiadomoscEmail.h"
#include "exchange/DmQORInwentaryzator.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"
#include "tests/support/JezykTestowy.h"

#include <functional>
#include <memory>

namespace
{

// Loads a test language in which every button text names its own section, then builds each window
// and compares the four buttons with the texts of that section.
class TlumaczeniePrzyciskow : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
    }
};

TRELVO_NA_OBU_SILNIKACH(TlumaczeniePrzyciskow);

TEST_P(TlumaczeniePrzyciskow, TheNavigationButtonsAreTranslatedInTheWindowsSection)
{
    // The message and the inventory module are declared before the factories because the windows
    // built from them refer to these objects and are destroyed first.
    TWiadomoscEmail wiadomosc;
    auto inwentaryzator = TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, &Wykazy());
    TDmQORWDWykazy* wykazy = &Wykazy();
    // Holds functions that build the windows, not the windows themselves, so that each one is
    // created only after the test language is loaded.
    const struct {
        const char* Sekcja;
        std::function<std::unique_ptr<TFmQORWDDlgBase>()> Utworz;
    } okna[] = {
        {"QorWyDok_FQorWEm", [&] { return std::make_unique<TFmQorWiadomoscEmail>(nullptr, wiadomosc); }},
        {"QorWyDok_FQorKPS", [&] { return std::make_unique<TFmQORKonfiguracjaPodsumWCenachSp>(nullptr, wykazy); }},
        {"QorWyDok_FQorInw",
         [&] { return std::make_unique<TFmQORInwentaryzator>(nullptr, inwentaryzator.get()); }},
        {"QorWyDok_FQorKLT",
         [] { return std::make_unique<TFmQORKonfiguracjaListyTekstow>(nullptr, nullptr, true, QStringList{}); }},
        {"QorWyDok_FQorEmPo_001", [&] { return std::make_unique<TFmQorEmailPodpis>(nullptr, wykazy); }},
        {"QorWyDok_FQorKoEm_001", [&] { return std::make_unique<TFmQorKonfiguracjaEMail>(nullptr, wykazy); }},
    };
    // The order matters: the button at index i gets the entry numbered i + 1, so PrevCtrl takes
    // 00001 and CtrlEnter takes 00004.
    const char* const przyciski[] = {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter"};
    // For the first window and button the line gives the entry StatBarButtons1Text_00001 the text
    // "QorWyDok_FQorWEm PrevCtrl". With the section inside the text, a window reading another
    // window's section fails the comparison.
    QByteArray wpisy;
    for (const auto& o : okna)
        for (int i = 0; i < 4; ++i)
            wpisy += QByteArray(o.Sekcja) + "\tStatBarButtons1Text_0000" + QByteArray::number(i + 1) + '\t' +
                     o.Sekcja + ' ' + przyciski[i] + '\n';
    const TJezykTestowy jezyk(wpisy);
    // Stops here if the entries were not loaded, since every comparison below would then fail for
    // that one reason.
    ASSERT_TRUE(jezyk.CzyWczytany());
    for (const auto& o : okna) {
        SCOPED_TRACE(o.Sekcja);
        // Each window lives for one pass only, so no two of them exist at the same time.
        const auto okno = o.Utworz();
        for (const char* p : przyciski)
            EXPECT_EQ(okno->PodajStatBar()->ButtonByName(QString::fromLatin1(p)).GetText(),
                      QString::fromLatin1(o.Sekcja) + u' ' + QString::fromLatin1(p));
    }
}

} // namespace
