#include "config/DmQORWDWykazy.h"
#include "dialogs/ui/FmQORKonfiguracjaPodsumWCenachSp.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"

namespace
{

using namespace OknaTestowe;

class PodsumowanieWCenachSp : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
    }
    void Ustaw(const char* wartosc)
    {
        Parametr(u"PodsumowanieSprzedazyNaMPMWZak"_s, QString::fromLatin1(wartosc), u"Inne"_s);
    }
    QString Wartosc() { return Wykazy().PodajParametr(621)->GetAsString(); }
};

TRELVO_NA_OBU_SILNIKACH(PodsumowanieWCenachSp);

TEST_P(PodsumowanieWCenachSp, TheStoredValueTicksItsRowsAndOkStoresTheTicks)
{
    const struct {
        const char* Wartosc;
        std::vector<int> Wiersze;
        const char* Opis;
        const char* PoOK;
    } przypadki[] = {
        {"1", {0, 1}, "MP, MW w cenach zakupu", "MP;MWZAK"},
        {"ZWRDOST;MP", {0, 3}, "MP, Zwrot do dostawcy", "MP;ZWRDOST"},
        {"PZ, RW", {2, 8}, "PZ, RW", "PZ;RW"},
        {"", {}, "", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Wartosc);
        Ustaw(p.Wartosc);
        EXPECT_EQ(PodajOpisPodsumowaniaWCenachSprzedazy(Wykazy()), QString::fromUtf8(p.Opis));
        PodczasOkna<TFmQORKonfiguracjaPodsumWCenachSp>([&](TFmQORKonfiguracjaPodsumWCenachSp& okno) {
            EXPECT_EQ(okno.PodajWybrane().Values(), p.Wiersze);
            EXPECT_EQ(okno.GrTypyDok->GetRowCount(), 10);
            okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
        EXPECT_TRUE(TFmQORKonfiguracjaPodsumWCenachSp::PokazKonfiguracjePodsumWCenachSp(Wykazy()));
        EXPECT_EQ(Wartosc(), QString::fromLatin1(p.PoOK));
    }
}

TEST_P(PodsumowanieWCenachSp, CancelLeavesTheParameterAsItWas)
{
    Ustaw("PZ;STR");
    PodczasOkna<TFmQORKonfiguracjaPodsumWCenachSp>([](TFmQORKonfiguracjaPodsumWCenachSp& okno) {
        okno.GrTypyDok->OnButtonClick(0, 2, false);
        okno.GrTypyDok->OnButtonClick(0, 9, false);
        okno.GrTypyDok->OnButtonClick(0, 4, true);
        EXPECT_EQ(okno.PodajWybrane().Values(), std::vector<int>{4});
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQORKonfiguracjaPodsumWCenachSp::PokazKonfiguracjePodsumWCenachSp(Wykazy()));
    EXPECT_EQ(Wartosc(), u"PZ;STR"_s);
}

} // namespace
