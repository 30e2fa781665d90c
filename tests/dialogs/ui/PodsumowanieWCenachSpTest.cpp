/*
 * Checks how a parameter holding document type codes as text maps to the ticked rows of a grid and
 * back. The window parses the stored text into ticks, and OK writes the ticked codes back in row
 * order, joined with semicolons. The functions giving a row's code and name are checked as well,
 * since the codes are what gets stored while the names follow the language.
 */
#include "config/DmQORWDWykazy.h"
#include "dialogs/ui/FmQORKonfiguracjaPodsumWCenachSp.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"
#include "tests/support/JezykTestowy.h"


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
    // Ustaw writes the parameter by name and this reads it by number; the tests rely on both
    // reaching the same one.
    QString Wartosc() { return Wykazy().PodajParametr(621)->GetAsString(); }
};

TRELVO_NA_OBU_SILNIKACH(PodsumowanieWCenachSp);

TEST_P(PodsumowanieWCenachSp, TheStoredValueTicksItsRowsAndOkStoresTheTicks)
{
    // Each text goes through the window with no row clicked, so PoOK shows how OK normalises it.
    // "1" stands for rows 0 and 1 and becomes "MP;MWZAK", "ZWRDOST;MP" is put into row order, and
    // the comma of "PZ, RW" turns into a semicolon.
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
        // The description is taken before the window opens, so it is built from the raw stored
        // text and not from the normalised one.
        EXPECT_EQ(PodajOpisPodsumWCenachSp(Wykazy()), QString::fromUtf8(p.Opis));
        PodczasOkna<TFmQORKonfiguracjaPodsumWCenachSp>([&](TFmQORKonfiguracjaPodsumWCenachSp& okno) {
            EXPECT_EQ(okno.PodajWybrane().Values(), p.Wiersze);
            EXPECT_EQ(okno.GrTypyDok->GetRowCount(), 10);
            okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
        // OK returns true even when the stored text stays the same, as in the empty case.
        EXPECT_TRUE(TFmQORKonfiguracjaPodsumWCenachSp::PokazKonfiguracjePodsumWCenachSp(Wykazy()));
        EXPECT_EQ(Wartosc(), QString::fromLatin1(p.PoOK));
    }
}

TEST_P(PodsumowanieWCenachSp, CancelLeavesTheParameterAsItWas)
{
    Ustaw("PZ;STR");
    PodczasOkna<TFmQORKonfiguracjaPodsumWCenachSp>([](TFmQORKonfiguracjaPodsumWCenachSp& okno) {
        // The last argument is the new state of the tick. PZ in row 2 and STR in row 9 start
        // ticked and are cleared, then row 4 is ticked, which leaves only 4.
        okno.GrTypyDok->OnButtonClick(0, 2, false);
        okno.GrTypyDok->OnButtonClick(0, 9, false);
        okno.GrTypyDok->OnButtonClick(0, 4, true);
        EXPECT_EQ(okno.PodajWybrane().Values(), std::vector<int>{4});
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQORKonfiguracjaPodsumWCenachSp::PokazKonfiguracjePodsumWCenachSp(Wykazy()));
    EXPECT_EQ(Wartosc(), u"PZ;STR"_s);
}

// Each row's name comes from its own translation entry; the codes stay fixed whatever the translation holds.
TEST_P(PodsumowanieWCenachSp, RowNamesAreTranslatedByTheirOwnEntries)
{
    // The numbers in the entry names do not follow the rows: the first has no number and row 5
    // jumps to 00010. They have to be listed and cannot be computed from the row.
    const struct {
        const char* Kod;
        const char* Id;
        const char* Nazwa;
    } wiersze[] = {
        {"MP", "TFmQORKoGetOpisPreturn", "MP"},
        {"MWZAK", "TFmQORKoGetOpisPreturn_00001", "MW w cenach zakupu"},
        {"PZ", "TFmQORKoGetOpisPreturn_00002", "PZ"},
        {"ZWRDOST", "TFmQORKoGetOpisPreturn_00003", "Zwrot do dostawcy"},
        {"ROZBDOST", "TFmQORKoGetOpisPreturn_00004", "Rozbieżność z dostawy"},
        {"ROZBWYD", "TFmQORKoGetOpisPreturn_00010", "Rozbieżność z wydania - w cenach zakupu"},
        {"ZWODB", "TFmQORKoGetOpisPreturn_00011", "Zwrot od odbiorcy - w cenach zakupu"},
        {"PW", "TFmQORKoGetOpisPreturn_00012", "PW"},
        {"RW", "TFmQORKoGetOpisPreturn_00013", "RW"},
        {"STR", "TFmQORKoGetOpisPreturn_00014", "Strata"},
    };
    // These names are the untranslated ones, so this loop must run before the test language is
    // loaded.
    for (int w = 0; w < 10; ++w) {
        EXPECT_EQ(PodajKodTypuDok(w), QString::fromLatin1(wiersze[w].Kod));
        EXPECT_EQ(PodajOpisTypuDok(w), QString::fromUtf8(wiersze[w].Nazwa));
    }
    // The rows run from 0 to 9, and a row on either side of that range gives an empty text instead
    // of failing.
    EXPECT_EQ(PodajKodTypuDok(10), QString());
    EXPECT_EQ(PodajOpisTypuDok(-1), QString());
    // Each line holds section, entry and text separated by tabs. Row 5 gets the text T5, so a row
    // reading another row's entry would show the wrong number.
    QByteArray wpisy;
    for (int w = 0; w < 10; ++w)
        wpisy += QByteArray("QorWyDok_FQorKPS\t") + wiersze[w].Id + "\tT" + QByteArray::number(w) + "\n";
    const TJezykTestowy jezyk(wpisy);
    ASSERT_TRUE(jezyk.CzyWczytany());
    QStringList przetlumaczone;
    for (int w = 0; w < 10; ++w)
        przetlumaczone << PodajOpisTypuDok(w);
    // The code is read while the translation is loaded: row 5 is then named T5 but still has the
    // code ROZBWYD.
    const QString kod = PodajKodTypuDok(5);
    EXPECT_EQ(przetlumaczone, (QStringList{u"T0"_s, u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s, u"T5"_s, u"T6"_s,
                                           u"T7"_s, u"T8"_s, u"T9"_s}));
    EXPECT_EQ(kod, u"ROZBWYD"_s);
}

} // namespace
