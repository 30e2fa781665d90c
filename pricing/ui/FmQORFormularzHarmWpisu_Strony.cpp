/*
 * Handles three things the user does in the price schedule entry window: switching pages,
 * double-clicking a cycle row and opening the cyclic template of the sale entry. Rights and
 * refreshing are left to other methods of the same class.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "pricing/DmQORHarmWpis.h"

#include <QCheckBox>
#include <QMetaObject>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

void TFmQORFormularzHarmWpisu::PgCtrlChange()
{
    // The focus moves once the page control has finished switching.
    QMetaObject::invokeMethod(
        this, [this] { PokazPierwszaKontrolkeStrony(PgCtrl->currentWidget()); }, Qt::QueuedConnection);
}

void TFmQORFormularzHarmWpisu::GrHarmCellClick(int, int wiersz, Qt::MouseButton przycisk, bool podwojny)
{
    // The row is checked against the grid's range before the status bar button is pressed from
    // code.
    if (przycisk != Qt::LeftButton || !podwojny || !CzyMoznaZmieniacDane() || !CzyCykliczny() || wiersz < 0 ||
        wiersz >= GrHarm->GetRowCount())
        return;
    PodajStatBar()->ButtonByName(u"Karta"_s).DoClick();
}

void TFmQORFormularzHarmWpisu::SbWzorzecCyklicznyClick()
{
    SbWzorzecCykliczny->setProperty("Tag", 0);
    const int id = PodajWpisSprzedazy().PodajHarmIdCyklicznego();
    if (id < 0)
        return;
    // The flag outlives the block, so the template is released before DostosujKontrolke makes
    // DostosujZakres load the name afresh.
    bool zapisany = false;
    {
        auto wzorzec = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, Wykazy);
        wzorzec->Wczytaj(id);
        zapisany = wzorzec->Edytuj();
        SbWzorzecCykliczny->setProperty("Tag", 1);
    }
    // The template row shows the template's name, which its window may have changed.
    if (zapisany)
        DostosujKontrolke(CbSprzedazy);
}
