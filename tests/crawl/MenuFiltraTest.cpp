// The crawl's judgement of a filter button's choice menu: the value in force, which the button shows, is
// chosen and not judged; another value acts when the button shows it, though the rows stay the same.

#include "platform/korvel/ui/MAdvFilterPanel.h"
#include "tests/crawl/Pelzacz.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

TEST(MenuFiltra, TheValueInForceIsChosenNotJudgedAndAnotherShowsOnItsButton)
{
    QTemporaryDir katalog;
    TPelzacz::TUstawienia ustawienia;
    ustawienia.PlikTrasy = katalog.filePath(u"trasa.txt"_s);
    ustawienia.KatalogRoboczy = katalog.path();
    ustawienia.CiszaToBlad = true;
    TPelzacz pelzacz(ustawienia, {});

    QDialog okno;
    auto* panel = new TMAdvFilterPanel(&okno, u"FiltPan"_s);
    new QVBoxLayout(&okno);
    okno.layout()->addWidget(panel);
    TMFilterButton* przycisk = panel->AddButton();
    przycisk->SetCaption(u"Magazyn:"_s);
    const QStringList wartosci{u"<wszystkie>"_s, u"Magazyn główny"_s};
    przycisk->SetText(wartosci.first());
    panel->OnGetBtnMenuItem = [&](TMFilterButton*, int n, bool& jest, QString& tekst, int& id) {
        jest = n < wartosci.size();
        if (jest) {
            tekst = wartosci.at(n);
            id = n;
        }
    };
    // As a list's filter does: the value in force chosen again changes nothing.
    panel->OnBtnMenuItemClick = [&](TMFilterButton* p, int id) { p->SetText(wartosci.at(id)); };
    okno.show();

    int menu = 0;
    pelzacz.Aktywuj(
        u"przycisk filtra"_s,
        [&] {
            ++menu;
            przycisk->DoShowMenu();
            return true;
        },
        0);
    // Each value was chosen in turn, the value in force first.
    EXPECT_EQ(menu, 2);
    EXPECT_EQ(przycisk->GetText(), u"Magazyn główny"_s);
    EXPECT_TRUE(pelzacz.Bledy().isEmpty()) << pelzacz.Bledy().join(u'\n').toStdString();
    EXPECT_EQ(pelzacz.IleCichych(), 0);
}

} // namespace
