#include "framework/DmQORListaElementow.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/ui/FmGrupowaZmianaKategorii.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/GrupowaZmianaTest.h"
#include "tests/support/OknoWyboru.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The category dialog over a real category list whose chooser picks the category the test names, or
// nothing (-1).
class GrupowaZmianaKategoriiTest : public GrupowaZmianaTest
{
protected:
    void SetUp() override
    {
        GrupowaZmianaTest::SetUp();
        // A skip in the base SetUp leaves only that function, so this one has to stop by itself
        // before it uses the database.
        if (IsSkipped())
            return;
        Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('Nabiał')"_s);
        Nabial = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('Pieczywo')"_s);
        Pieczywo = Baza().PobierzAutoId();
        ZarejestrujWybor();
    }
    void ZarejestrujWybor()
    {
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKategorii>([this](TDmQORListaElementow& lista, int) {
            return std::make_unique<TOknoWyboru>([this, &lista](TOknoWyboru&) {
                ++Wybory;
                // Loaded before the search, so that the id has a row to be found on.
                lista.Wczytaj();
                // 1 accepts and 2 cancels. The id is tested first, so -1 cancels without a search,
                // and an id missing from the list cancels as well.
                return Wybrany >= 0 && lista.ZnajdzElement(Wybrany, -1) ? 1 : 2;
            });
        });
    }
    void TearDown() override
    {
        // The registered callback holds this fixture's pointer and belongs to the class, so it
        // must be gone before the fixture is.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKategorii>({});
        GrupowaZmianaTest::TearDown();
    }
    static TMStatusButton& OK(TFmGrupowaZmianaKategorii& okno)
    {
        return okno.PodajStatBar()->ButtonByName(u"OK"_s);
    }

    int Nabial = -1, Pieczywo = -1;
    int Wybrany = -1;
    int Wybory = 0;
};

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaKategoriiTest);

TEST_P(GrupowaZmianaKategoriiTest, AChoiceEnablesOKAndACancelledOneTakesItBack)
{
    auto towary = Lista();
    TDmQORListaKategorii& kategorie = *towary->PodajListeKategorii();
    // The caller's variable still holds an earlier call's category: the dialog opens on nothing all the same.
    int id = Pieczywo;
    TFmGrupowaZmianaKategorii okno(nullptr, &id, &kategorie);
    okno.DostosujWszystkieKontrolki();
    EXPECT_TRUE(okno.RbWybKat->isChecked());
    EXPECT_EQ(okno.lblKatNazwa->text(), u"-"_s);
    EXPECT_FALSE(OK(okno).GetEnabled());
    okno.RbDelKat->click();
    EXPECT_TRUE(OK(okno).GetEnabled());
    okno.RbWybKat->click();
    EXPECT_TRUE(OK(okno).GetEnabled());

    Wybrany = Nabial;
    okno.SbKategoria->click();
    // The dialog writes through the caller's pointer at the moment of choice, not when OK is
    // pressed.
    EXPECT_EQ(id, Nabial);
    EXPECT_EQ(okno.lblKatNazwa->text(), u"Nabiał"_s);
    EXPECT_TRUE(OK(okno).GetEnabled());
    EXPECT_EQ(OK(okno).GetShortCutText(), u"F2"_s);

    // A cancelled chooser doesn't keep the earlier choice: the id goes from Nabial back to -1 and
    // OK is disabled. Going over to removal and back doesn't enable it again.
    Wybrany = -1;
    okno.SbKategoria->click();
    EXPECT_EQ(id, -1);
    EXPECT_EQ(okno.lblKatNazwa->text(), u" - "_s);
    EXPECT_FALSE(OK(okno).GetEnabled());
    okno.RbDelKat->click();
    okno.RbWybKat->click();
    EXPECT_FALSE(OK(okno).GetEnabled());

    // The field keys only swap the two choices.
    EXPECT_TRUE(okno.ObsluzPrzejscie(okno.RbWybKat, true));
    EXPECT_TRUE(okno.RbDelKat->isChecked());
    EXPECT_TRUE(okno.ObsluzPrzejscie(okno.RbDelKat, false));
    EXPECT_TRUE(okno.RbWybKat->isChecked());
}

TEST_P(GrupowaZmianaKategoriiTest, TheEntryGivesTheCategoryOrMinusOneForRemoval)
{
    auto towary = Lista();
    TDmQORListaKategorii& kategorie = *towary->PodajListeKategorii();
    // Enter on the choice opens the chooser as the button does.
    Wybrany = Pieczywo;
    OknaTestowe::PodczasOkna<TFmGrupowaZmianaKategorii>([](TFmGrupowaZmianaKategorii& okno) {
        okno.RbWybKat->setFocus();
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
        OK(okno).DoClick();
    });
    int id = -1;
    EXPECT_TRUE(TFmGrupowaZmianaKategorii::WybierzKategorie(kategorie, &id));
    // Exactly one opening, so the Enter key reached the chooser and didn't confirm the dialog as
    // well.
    EXPECT_EQ(Wybory, 1);
    EXPECT_EQ(id, Pieczywo);

    // Removal after a choice still gives -1.
    OknaTestowe::PodczasOkna<TFmGrupowaZmianaKategorii>([](TFmGrupowaZmianaKategorii& okno) {
        // Wybrany is still Pieczywo, so a category really is chosen before the removal overrides
        // it.
        okno.SbKategoria->click();
        okno.RbDelKat->click();
        OK(okno).DoClick();
    });
    EXPECT_TRUE(TFmGrupowaZmianaKategorii::WybierzKategorie(kategorie, &id));
    EXPECT_EQ(id, -1);

    OknaTestowe::PodczasOkna<TFmGrupowaZmianaKategorii>(
        [](TFmGrupowaZmianaKategorii& okno) { okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick(); });
    EXPECT_FALSE(TFmGrupowaZmianaKategorii::WybierzKategorie(kategorie, &id));
}

// The goods windows' start-up puts the dialog before the goods list's category change.
TEST_P(GrupowaZmianaKategoriiTest, TheGoodsListAsksThroughTheDialog)
{
    ZarejestrujOknaTowarow();
    // Registered again after the start-up's own registrations, so that the test's chooser is the
    // one in force when the button is clicked.
    ZarejestrujWybor();
    const int towId = DodajTowar(u"1"_s);
    auto lista = Lista();
    lista->ZaznaczoneTowary.Add(towId);
    Wybrany = Nabial;
    OknaTestowe::PodczasOkna<TFmGrupowaZmianaKategorii>([](TFmGrupowaZmianaKategorii& okno) {
        okno.SbKategoria->click();
        OK(okno).DoClick();
    });
    // The goods list's own question names the category chosen; No ends it there.
    Odpowiedzi = {7};
    lista->PMIAkcjaGrupowaZmianaKategoriiClick();
    EXPECT_EQ(Wybory, 1);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_TRUE(Komunikaty[0].Tekst.endsWith(u"[id = %1] Nabiał?"_s.arg(Nabial)))
        << Komunikaty[0].Tekst.toStdString();
    // The way of choosing is set on the class, so it is emptied here for the tests that follow.
    TDmQORListaTowarow::UstawWyborKategorii({});
}

} // namespace
