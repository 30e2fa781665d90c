/*
 * Checks the excise group window: its factor line, its list of rate periods and what saving stores
 * or refuses. The dialog that asks for a period's rates is replaced by TNagrywaneOkno, which a
 * test creates before opening the window and loads with answers. A button, Enter or a menu item in
 * the window then leads to one of its two callbacks, and the answer comes back as a row of
 * GrTabele. Each test sets its own rights, because the fixture grants none.
 */
#include "framework/ui/MEditor.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/ui/FmQORFormularzGrupyAkcyzowej.h"
#include "goods/ui/OknoOkresuStawekAkcyzowych.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/FormularzeSlownikowTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>

#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Stands in for the pricing windows' dialog: records each call and answers with the values queued.
struct TNagrywaneOkno {
    // The values as they were offered to the user, copied before the answer overwrites them. Nowy
    // tells an added period from an edited one.
    struct TWywolanie {
        bool Nowy;
        TDateTime OdDaty;
        Currency Stawka, Procent, Minimum;
        bool MinimumUzywane, ProcentUzywany;
    };
    // One queued answer, in plain doubles so that tests can write it as a short list. OdDaty
    // counts only when a period is added.
    struct TOdpowiedz {
        TDateTime OdDaty;
        double Stawka, Procent, Minimum;
    };
    std::vector<TWywolanie> Wywolania;
    std::vector<TOdpowiedz> Odpowiedzi;

    TNagrywaneOkno()
    {
        // The first callback serves adding, the second editing. Both keep a pointer to this
        // object, so it must stay in place and outlive the windows opened in the test. They take
        // the percent and the minimum in different orders, which is easy to mix up here.
        TOknoOkresuStawekAkcyzowych::Zarejestruj(
            [this](TDmQORWDWykazy*, TDateTime& odDaty, Currency& stawka, bool minimumUzywane,
                   bool procentUzywany, TMCustomDataSet&, Currency& minimum, Currency& procent) {
                // Recorded before Odpowiedz is called, because that writes through the same
                // references and the offered values would be lost.
                Wywolania.push_back({true, odDaty, stawka, procent, minimum, minimumUzywane, procentUzywany});
                return Odpowiedz(&odDaty, stawka, procent, minimum);
            },
            [this](TDmQORWDWykazy*, Currency& stawka, Currency& procent, bool minimumUzywane,
                   bool procentUzywany, Currency& minimum, TDateTime odDaty) {
                Wywolania.push_back(
                    {false, odDaty, stawka, procent, minimum, minimumUzywane, procentUzywany});
                // Editing receives the day by value, so there is nothing to write back to and a
                // null pointer is passed.
                return Odpowiedz(nullptr, stawka, procent, minimum);
            });
    }
    // Empty callbacks replace the ones that point at this object, so a later test cannot call into
    // a destroyed recorder.
    ~TNagrywaneOkno() { TOknoOkresuStawekAkcyzowych::Zarejestruj({}, {}); }
    // Hands out the queued answers in order. With none left it changes nothing and returns false,
    // as when the user gives the dialog up.
    bool Odpowiedz(TDateTime* odDaty, Currency& stawka, Currency& procent, Currency& minimum)
    {
        if (Odpowiedzi.empty())
            return false;
        // Copied and not referenced, since the erase on the next line would leave a reference to
        // the first element dangling.
        const TOdpowiedz o = Odpowiedzi.front();
        Odpowiedzi.erase(Odpowiedzi.begin());
        if (odDaty)
            *odDaty = o.OdDaty;
        stawka = Currency::FromDouble(o.Stawka);
        procent = Currency::FromDouble(o.Procent);
        minimum = Currency::FromDouble(o.Minimum);
        return true;
    }
};

class FormularzGrupyAkcyzowejTest : public FormularzeSlownikowTest
{
protected:
    auto Grupa(int id = -1)
    {
        auto g = TDmQORWDBase::Utworz<TDmQORGrupaAkcyzowa>(nullptr, &W());
        if (id >= 0)
            g->Wczytaj(id);
        return g;
    }
    // Gives each row as its visible cells joined with a bar. Hidden columns are left out, so the
    // text also shows which rates the chosen pattern uses: "2026-01-01|1.25" has the rate alone,
    // "2026-01-01|1.25||" has empty percent and minimum too.
    static QStringList Wiersze(TFmQORFormularzGrupyAkcyzowej& okno)
    {
        QStringList wynik;
        for (int w = 0; w < okno.GrTabele->rowCount(); ++w) {
            QStringList komorki;
            for (int k = 0; k < 4; ++k)
                if (!okno.GrTabele->isColumnHidden(k))
                    komorki << okno.GrTabele->item(w, k)->text();
            wynik << komorki.join(u'|');
        }
        return wynik;
    }
    // Focuses the grid and refreshes the controls before the click, so the status bar's buttons
    // are in the state they have for the grid. The name hides the base class's Przycisk inside
    // this class.
    static void Przycisk(TFmQORFormularzGrupyAkcyzowej& okno, const char* nazwa)
    {
        okno.GrTabele->setFocus();
        okno.UstawStanKontrolek();
        okno.PodajStatBar()->DoButtonClick(okno.PodajStatBar()->FindButton(QString::fromLatin1(nazwa)));
    }
    // Joins the label, the field in brackets and the second label in the order in which the user
    // reads them.
    static QString Linia(TFmQORFormularzGrupyAkcyzowej& okno)
    {
        return okno.LblIleDodJMWAkcJM1->text() + u" ["_s + okno.MEdIleDodJMWAkcJM->text() + u"] "_s +
               okno.LblIleDodJMWAkcJM2->text();
    }
};

TRELVO_NA_OBU_SILNIKACH(FormularzGrupyAkcyzowejTest);

TEST_P(FormularzGrupyAkcyzowejTest, TheFactorLineNamesBothUnits)
{
    ZPrawami({1});
    struct TPrzypadek {
        const char* AkcJM;
        const char* DodJM;
        const char* Linia;
    };
    // A unit that begins with a digit gets no 1 before it, and such an additional unit is joined
    // with an x: "100 L = [1,0000] x 0,5 L". Without an additional unit the factor is empty. The
    // first row comes back at the end to show that the line recovers after the long units.
    const TPrzypadek przypadki[] = {
        {"HTL", "LTR", "Przelicznik jednostki akcyzowej na dodatkową: 1 HTL = [1,0000] LTR"},
        {"100 L", "0,5 L", "Przelicznik jednostki akcyzowej na dodatkową: 100 L = [1,0000] x 0,5 L"},
        {"HTL", "", "Przelicznik jednostki akcyzowej na dodatkową: [] "},
        // Units as long as their fields take stay in the window, in the line's order.
        {"WWWWWWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMMMMMM",
         "Przelicznik jednostki akcyzowej na dodatkową: 1 WWWWWWWWWWWWWWWWWWWW = [1,0000] MMMMMMMMMMMMMMMMMMMM"},
        {"HTL", "LTR", "Przelicznik jednostki akcyzowej na dodatkową: 1 HTL = [1,0000] LTR"},
    };
    auto g = Grupa();
    Edytuj<TFmQORFormularzGrupyAkcyzowej>(*g, [&](TFmQORFormularzGrupyAkcyzowej& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowa grupa akcyzowa"_s);
        for (const TPrzypadek& p : przypadki) {
            WpiszIOpusc(okno.EdAkcJM, QString::fromUtf8(p.AkcJM), okno.EdKod);
            WpiszIOpusc(okno.EdDodJM, QString::fromUtf8(p.DodJM), okno.EdKod);
            EXPECT_EQ(Linia(okno).toStdString(), p.Linia);
            // The first character is zero for an empty string, so the factor is expected to be
            // enabled exactly when an additional unit was given.
            EXPECT_EQ(okno.MEdIleDodJMWAkcJM->isEnabled(), *p.DodJM != 0) << p.AkcJM;
            EXPECT_GT(SprawdzKontrolki(okno), 0);
            // The right edge of each part must lie before the left edge of the next one, so the
            // long units may not push the parts over each other.
            EXPECT_LT(okno.LblIleDodJMWAkcJM1->geometry().right(), okno.MEdIleDodJMWAkcJM->x()) << p.AkcJM;
            EXPECT_LT(okno.MEdIleDodJMWAkcJM->geometry().right(), okno.LblIleDodJMWAkcJM2->x()) << p.AkcJM;
            // The long additional unit is the one case that begins with M, so a single picture is
            // kept.
            if (*p.DodJM == 'M')
                ZachowajZdjecie(okno, u"grupa_akcyzowa_dlugie_jednostki"_s);
        }
    });
}

TEST_P(FormularzGrupyAkcyzowejTest, AGroupIsTypedWithItsPeriodsRefusedWhileRatesLackAndShownAgain)
{
    ZPrawami({1});
    TNagrywaneOkno dialog;
    const TDateTime marzec = TDateTime::EncodeDate(2026, 3, 1);
    const TDateTime styczen = TDateTime::EncodeDate(2026, 1, 1);
    auto g = Grupa();
    OknaTestowe::TOdpowiedzi odpowiedzi({6, 6, 6, 6});
    Edytuj<TFmQORFormularzGrupyAkcyzowej>(*g, [&](TFmQORFormularzGrupyAkcyzowej& okno) {
        WpiszIOpusc(okno.EdNazwa, u"Piwo"_s, okno.EdKod);
        WpiszIOpusc(okno.EdKod, u" PW "_s, okno.EdAkcJM);
        // A comma with a space, a slash and a doubled semicolon all count as separators, and empty
        // items vanish: three prefixes remain, joined with single semicolons.
        WpiszIOpusc(okno.EdPrefiksyCN, u"2203, 2204/2205;;"_s, okno.EdKod);
        EXPECT_EQ(okno.EdPrefiksyCN->text(), u"2203;2204;2205"_s);

        // Added out of order, the periods stand in day order; a second add offers the current row's rate.
        dialog.Odpowiedzi = {{marzec, 2.5, 0, 0}, {styczen, 1.25, 0, 0}};
        Przycisk(okno, "Dodaj");
        Przycisk(okno, "Dodaj");
        ASSERT_EQ(dialog.Wywolania.size(), 2u);
        EXPECT_TRUE(dialog.Wywolania[0].Nowy);
        // With no period in the list yet, the dialog is offered today's date and a rate of 1.
        EXPECT_EQ(dialog.Wywolania[0].OdDaty, TDateTime::Today());
        EXPECT_EQ(dialog.Wywolania[0].Stawka, Currency::FromInt(1));
        // The period just added is the current row, so its 2.5 is the rate offered for the second
        // one.
        EXPECT_EQ(dialog.Wywolania[1].Stawka, Currency::FromDouble(2.5));
        EXPECT_FALSE(dialog.Wywolania[1].ProcentUzywany);
        EXPECT_EQ(Wiersze(okno), (QStringList{u"2026-01-01|1.25"_s, u"2026-03-01|2.50"_s}));

        // The percent and minimum pattern: both sections show and the rows lacking them stop the save.
        okno.CbWzor->setCurrentIndex(2);
        // Changing the index from code does not emit activated, which Qt keeps for the user's own
        // choice, so the signal is sent by hand.
        emit okno.CbWzor->activated(2);
        EXPECT_EQ(Wiersze(okno), (QStringList{u"2026-01-01|1.25||"_s, u"2026-03-01|2.50||"_s}));
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        EXPECT_TRUE(okno.isVisible());
        ASSERT_FALSE(odpowiedzi.Pytania.empty());
        EXPECT_EQ(odpowiedzi.Pytania.back().Tekst,
                  u"We wszystkich okresach ważności stawek akcyzowych powinny "
                  u"być wypełnione odpowiednie stawki akcyzy"_s);
        // The refusal came before anything was written: the table of groups is still empty.
        EXPECT_EQ(Liczba(u"select count(*) from GrupaAkcyzowa"_s), 0);

        // Editing a period keeps its day; the unset rates are offered as 1.
        dialog.Odpowiedzi = {{TDateTime(), 1.5, 20, 0.75}, {TDateTime(), 3, 30, 1}};
        for (int w = 0; w < 2; ++w) {
            okno.GrTabele->setCurrentCell(w, 0);
            okno.PMIEdytujClick();
        }
        // Calls 0 and 1 were the two additions, so the edits are calls 2 and 3.
        ASSERT_EQ(dialog.Wywolania.size(), 4u);
        EXPECT_FALSE(dialog.Wywolania[2].Nowy);
        EXPECT_EQ(dialog.Wywolania[2].OdDaty, styczen);
        EXPECT_EQ(dialog.Wywolania[2].Procent, Currency::FromInt(1));
        EXPECT_TRUE(dialog.Wywolania[2].MinimumUzywane);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    const int id = g->PodajId();
    ASSERT_GT(id, 0);
    // A new data module is loaded, so the window below shows what the tables hold.
    auto ponownie = Grupa(id);
    Edytuj<TFmQORFormularzGrupyAkcyzowej>(*ponownie, [&](TFmQORFormularzGrupyAkcyzowej& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Grupa akcyzowa [%1]"_s.arg(id));
        EXPECT_EQ(okno.EdKod->text(), u"PW"_s);
        EXPECT_EQ(okno.EdPrefiksyCN->text(), u"2203;2204;2205"_s);
        EXPECT_EQ(okno.CbWzor->currentIndex(), 2);
        EXPECT_EQ(Wiersze(okno),
                  (QStringList{u"2026-01-01|1.50|20.00|0.75"_s, u"2026-03-01|3.00|30.00|1.00"_s}));
        // No to the question keeps the period; Yes removes it.
        OknaTestowe::TOdpowiedzi usuwanie({7, 6});
        okno.GrTabele->setCurrentCell(0, 0);
        Przycisk(okno, "Usun");
        EXPECT_EQ(okno.GrTabele->rowCount(), 2);
        Przycisk(okno, "Usun");
        EXPECT_EQ(Wiersze(okno), QStringList{u"2026-03-01|3.00|30.00|1.00"_s});
    });
    // The window was left without F2 after the removal, so both periods are still in the table.
    EXPECT_EQ(Liczba(u"select count(*) from TabelaAkcyzowa where GrAkcId = :G"_s, {{u"G"_s, id}}), 2);
}

TEST_P(FormularzGrupyAkcyzowejTest, EnterAndThePopupEditPeriodsAndAFreshAdditionalUnitStopsTheFirstSave)
{
    ZPrawami({1});
    TNagrywaneOkno dialog;
    auto g = Grupa();
    // The 7 is meant for the deletion tried from the menu below: a No that keeps the row.
    OknaTestowe::TOdpowiedzi odpowiedzi({7});
    Edytuj<TFmQORFormularzGrupyAkcyzowej>(*g, [&](TFmQORFormularzGrupyAkcyzowej& okno) {
        WpiszIOpusc(okno.EdNazwa, u"Wino"_s, okno.EdKod);
        WpiszIOpusc(okno.EdKod, u"WN"_s, okno.EdAkcJM);
        // One answer covers the addition. The edit started by Enter finds the queue empty, yet its
        // call is recorded, and that is what the test counts.
        dialog.Odpowiedzi = {{TDateTime::EncodeDate(2026, 2, 1), 2, 0, 0}};
        Przycisk(okno, "Dodaj");
        ASSERT_EQ(okno.GrTabele->rowCount(), 1);

        // Enter on the grid edits the current period and leaves the focus there.
        okno.GrTabele->setFocus();
        OknaTestowe::Klawisz(okno.GrTabele, Qt::Key_Return);
        ASSERT_EQ(dialog.Wywolania.size(), 2u);
        EXPECT_FALSE(dialog.Wywolania[1].Nowy);
        EXPECT_EQ(okno.PodajAktywnaKontrolke(), okno.GrTabele);

        // A right click opens the menu on the row; its items act as the buttons do.
        okno.PokazMenuTabeli(okno.GrTabele->visualRect(okno.GrTabele->model()->index(0, 0)).center());
        EXPECT_TRUE(okno.PopMen->isVisible());
        EXPECT_EQ(okno.PopMen->defaultAction(), okno.PMIEdytuj);
        EXPECT_TRUE(okno.PMIEdytuj->isEnabled());
        EXPECT_TRUE(okno.PMIUsun->isEnabled());
        okno.PopMen->hide();
        okno.PMIUsun->trigger();
        EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(okno.GrTabele->rowCount(), 1);

        // The current column stays when the grid is shown again; Home does not move it either.
        okno.GrTabele->setCurrentCell(0, 1);
        okno.DostosujKontrolke(okno.GrTabele);
        EXPECT_EQ(okno.GrTabele->currentColumn(), 1);
        OknaTestowe::Klawisz(okno.GrTabele, Qt::Key_Home);
        EXPECT_EQ(okno.GrTabele->currentColumn(), 1);

        // F2 right after typing the additional unit stops at the factor; the next F2 saves.
        okno.EdDodJM->setFocus();
        okno.EdDodJM->setText(u"LTR"_s);
        // The unit is still only in the focused editor at this moment. F2 has to take it first,
        // which enables the factor, and then stops there, so the user sees the factor before
        // anything is stored.
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(okno.PodajAktywnaKontrolke(), okno.MEdIleDodJMWAkcJM);
        EXPECT_TRUE(okno.MEdIleDodJMWAkcJM->isEnabled());
        EXPECT_EQ(Liczba(u"select count(*) from GrupaAkcyzowa"_s), 0);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    EXPECT_EQ(Liczba(u"select count(*) from GrupaAkcyzowa where DodJM = 'LTR'"_s), 1);
}

TEST_P(FormularzGrupyAkcyzowejTest, WithoutRightOneNothingChangesAndNoPeriodIsAdded)
{
    ZPrawami({});
    // The recorder is here to show that the dialog is not opened; it has no answers queued.
    TNagrywaneOkno dialog;
    auto g = Grupa();
    Edytuj<TFmQORFormularzGrupyAkcyzowej>(*g, [&](TFmQORFormularzGrupyAkcyzowej& okno) {
        EXPECT_FALSE(okno.EdNazwa->isEnabled());
        EXPECT_FALSE(okno.CbWzor->isEnabled());
        okno.GrTabele->setFocus();
        // The state is refreshed with the focus on the grid, where the button would stand for a
        // user with the right. It must then be hidden and not merely disabled.
        okno.UstawStanKontrolek();
        EXPECT_FALSE(okno.PodajStatBar()->FindButton(u"Dodaj"_s)->GetVisible());
        okno.PokazMenuTabeli(QPoint(2, 2));
        EXPECT_FALSE(okno.PMIDodaj->isEnabled());
        EXPECT_FALSE(okno.PMIEdytuj->isEnabled());
        okno.PopMen->hide();
        // Calling the handler directly bypasses the disabled menu item, so this shows that the
        // handler checks the right by itself.
        okno.PMIDodajClick();
        EXPECT_TRUE(dialog.Wywolania.empty());
    });
}

} // namespace
