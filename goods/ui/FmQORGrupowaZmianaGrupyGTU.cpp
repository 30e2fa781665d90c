/*
 * Lets the operator choose one GTU group, or none, for the selected goods and holds the choice as
 * text in the worker's NowaWartosc, where an empty string means none. AkceptujKontrolke turns the
 * combo box's index into that text, and DostosujKontrolke finds the index again from the text. The
 * static PokazIWykonaj builds the worker and gives it a callback that shows the window.
 */
#include "goods/ui/FmQORGrupowaZmianaGrupyGTU.h"

#include "goods/GrupyGTU.h"
#include "goods/QORGrupowaZmianaGrupyGTU.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <QToolButton>

using namespace Qt::StringLiterals;

TFmQORGrupowaZmianaGrupyGTU::TFmQORGrupowaZmianaGrupyGTU(QWidget* owner, TQORGrupowaZmianaGrupyGTU& zmiana)
    : TFmQORGrupowaZmianaBase(owner, zmiana, u"w tym bez centralnej blokady grupy GTU:"_s), FZmiana(zmiana)
{
    QWidget* obszar = PodajObszar();
    QGridLayout* uklad = PodajUklad();
    auto* bevel = new QFrame(obszar);
    bevel->setObjectName(u"Bevel1"_s);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    uklad->addWidget(bevel, 2, 0, 1, 3);
    auto* lblProfil = new QLabel(u"Ustaw towarom grupę GTU:"_s, obszar);
    lblProfil->setObjectName(u"LblProfil"_s);
    CbGrupaGTU = new QComboBox(obszar);
    CbGrupaGTU->setObjectName(u"CbGrupaGTU"_s);
    // Index 0 must stay brak: both directions of the exchange treat it as no group.
    QStringList pozycje{u"brak"_s};
    PodajKodyGTU(&pozycje);
    CbGrupaGTU->addItems(pozycje);
    lblProfil->setBuddy(CbGrupaGTU);
    SbGrupyGTU = new QToolButton(obszar);
    SbGrupyGTU->setObjectName(u"SbGrupyGTU"_s);
    SbGrupyGTU->setText(u"?"_s);
    SbGrupyGTU->setToolTip(u"Opis grup GTU"_s);
    // Clicking a button that takes no focus leaves the keyboard focus on the control that had it.
    SbGrupyGTU->setFocusPolicy(Qt::NoFocus);
    connect(SbGrupyGTU, &QToolButton::clicked, this, [this] { SbGrupyGTUClick(); });
    uklad->addWidget(lblProfil, 3, 0);
    uklad->addWidget(CbGrupaGTU, 3, 1);
    uklad->addWidget(SbGrupyGTU, 3, 2);
    uklad->setColumnStretch(0, 1);
    PowiazZmiane(CbGrupaGTU);
    UstawRamkeStala();
}

void TFmQORGrupowaZmianaGrupyGTU::AkceptujKontrolke(QWidget* kontrolka)
{
    // No selection (-1) and brak (0) both become an empty string, so the word brak is not stored
    // as a code.
    if (kontrolka == CbGrupaGTU)
        FZmiana.NowaWartosc = CbGrupaGTU->currentIndex() <= 0 ? QString() : CbGrupaGTU->currentText();
    TFmQORGrupowaZmianaBase::AkceptujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaGrupyGTU::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbGrupaGTU) {
        // An empty value skips the search, and a code the list lacks also ends at 0, so it is
        // shown as brak.
        int indeks = 0;
        for (int i = 1; i < CbGrupaGTU->count() && !FZmiana.NowaWartosc.isEmpty(); ++i)
            if (CbGrupaGTU->itemText(i) == FZmiana.NowaWartosc) {
                indeks = i;
                break;
            }
        CbGrupaGTU->setCurrentIndex(indeks);
    }
    TFmQORGrupowaZmianaBase::DostosujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaGrupyGTU::SbGrupyGTUClick()
{
    PokazOpisGrupGTU();
}

bool TFmQORGrupowaZmianaGrupyGTU::PokazIWykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone)
{
    TQORGrupowaZmianaGrupyGTU zmiana(zaznaczone, wykazy);
    return zmiana.PokazIWykonaj([&zmiana] {
        TFmQORGrupowaZmianaGrupyGTU okno(nullptr, zmiana);
        return okno.Pokaz(u"Okna\\GrupowaZmianaGTU"_s);
    });
}
