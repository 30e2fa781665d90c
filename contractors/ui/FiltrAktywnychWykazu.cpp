/*
 * Ties a combo box on a list window's filter panel to the filter value held by the list. The
 * window offers each control and button to this object, whose answer tells whether it was its own;
 * Dostosuj carries the value to the screen and Akceptuj carries the choice back and reloads the
 * list. The filter and its availability are held by reference, so both must outlive this object,
 * and changes made by the list are seen at the next call.
 */
#include "contractors/ui/FiltrAktywnychWykazu.h"

#include "framework/ui/FmQORWykazZwykly.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>

using namespace Qt::StringLiterals;

TFiltrAktywnychWykazu::TFiltrAktywnychWykazu(TFmQORWykazZwykly& okno, const QString& nazwa,
                                             const QString& etykieta, const QString& pozycje, int& filtr,
                                             const bool& dostepny)
    : FOkno(okno), FFiltr(filtr), FDostepny(dostepny)
{
    // The layout is installed on the window's own panel, which therefore must not have one
    // already.
    QFrame* panel = okno.PanFiltry;
    auto* uklad = new QHBoxLayout(panel);
    uklad->setContentsMargins(8, 4, 8, 4);
    Lbl1 = new QLabel(u"F6"_s, panel);
    Lbl1->setObjectName(u"LblFiltr"_s + nazwa + u'1');
    QFont pogrubiona(u"Arial"_s);
    pogrubiona.setPixelSize(13);
    pogrubiona.setBold(true);
    Lbl1->setFont(pogrubiona);
    Lbl2 = new QLabel(etykieta, panel);
    Lbl2->setObjectName(u"LblFiltr"_s + nazwa + u'2');
    Cb = new QComboBox(panel);
    Cb->setObjectName(u"CbFiltr"_s + nazwa);
    // One entry per line of the text, in the order 0, 1, 2 that the filter values follow.
    Cb->addItems(pozycje.split(u'\n'));
    Cb->setMinimumWidth(153);
    Cb->setFocusPolicy(Qt::ClickFocus);
    Lbl1->setBuddy(Cb);
    Lbl2->setBuddy(Cb);
    uklad->addWidget(Lbl1);
    uklad->addWidget(Lbl2);
    uklad->addWidget(Cb);
    uklad->addStretch(1);
    panel->show();
    okno.PowiazZmiane(Cb);
    okno.PodajStatBar()->AddButton(u"FiltrAktywne"_s, u"FiltrAktywne"_s, QKeySequence(Qt::Key_F6), false);
}

bool TFiltrAktywnychWykazu::Dostosuj(QWidget* kontrolka)
{
    if (kontrolka != Cb)
        return false;
    for (QWidget* w : {static_cast<QWidget*>(Lbl1), static_cast<QWidget*>(Lbl2), static_cast<QWidget*>(Cb)})
        w->setEnabled(FDostepny);
    // Any value other than 0 and 1 shows as the third entry.
    Cb->setCurrentIndex(FFiltr == 0 ? 0 : FFiltr == 1 ? 1 : 2);
    return true;
}

bool TFiltrAktywnychWykazu::Akceptuj(QWidget* kontrolka)
{
    if (kontrolka != Cb)
        return false;
    if (!FDostepny)
        return true;
    const int wybrany = Cb->currentIndex() == 0 ? 0 : Cb->currentIndex() == 1 ? 1 : 2;
    // An unchanged choice costs no reload; the focus just goes back to the grid.
    if (wybrany == FFiltr) {
        FOkno.PokazKontrolke(FOkno.GrDane);
        return true;
    }
    FFiltr = wybrany;
    FOkno.Odswiez(true);
    return true;
}

void TFiltrAktywnychWykazu::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    if (TMStatusButton* p = bar->FindButton(u"FiltrAktywne"_s)) {
        p->SetVisible(false);
        p->SetEnabled(FDostepny);
    }
}

bool TFiltrAktywnychWykazu::ObsluzPrzycisk(TMStatusButton* przycisk, bool akcjaDozwolona, bool& obsluzony)
{
    if (!przycisk->HasName(u"FiltrAktywne"_s))
        return false;
    // A true result only says that the button was F6; obsluzony tells separately whether the combo
    // box was opened.
    obsluzony = false;
    if (akcjaDozwolona && FDostepny && (!TylkoZSiatki || FOkno.PodajAktywnaKontrolke() == FOkno.GrDane)) {
        FOkno.PokazKontrolke(Cb);
        Cb->showPopup();
        obsluzony = true;
    }
    return true;
}
