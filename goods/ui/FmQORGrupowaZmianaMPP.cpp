/*
 * Lets the user set or clear the split-payment mark on the selected goods and choose whether goods
 * under reverse charge get it too. PokazIWykonaj builds the worker object and hands it a callback
 * that opens this window. Accepting a control writes its state into that worker, and adjusting a
 * control reads it back, so the worker rather than the widgets holds the choice.
 */
#include "goods/ui/FmQORGrupowaZmianaMPP.h"

#include "goods/QORGrupowaZmianaMPP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TFmQORGrupowaZmianaMPP::TFmQORGrupowaZmianaMPP(QWidget* owner, TQORGrupowaZmianaMPP& zmiana)
    : TFmQORGrupowaZmianaBase(owner, zmiana,
                              u"w tym bez centralnej blokady mechanizmu podzielonej płatności:"_s),
      FZmiana(zmiana)
{
    setWindowTitle(u"Grupowa zmiana znacznika mechanizmu podzielonej płatności MPP"_s);
    QWidget* o = PodajObszar();
    QGridLayout* u = PodajUklad();
    auto* label1 = new QLabel(u"Wszystkich towarów podlegających rozliczeniu Odwrotnym Obciążeniem:"_s, o);
    label1->setObjectName(u"Label1"_s);
    MEdTowarowOO = Licznik(o, "MEdTowarowOO");
    auto* label2 = new QLabel(u"w tym bez centralnej blokady mechanizmu podzielonej płatności:"_s, o);
    label2->setObjectName(u"Label2"_s);
    MEdBezBlokadyTowarowOO = Licznik(o, "MEdBezBlokadyTowarowOO");
    MEdTowarowOO->setText(QString::number(zmiana.WszystkieOO.GetCount()));
    // The second counter is the total less the blocked goods: with 12 goods under reverse charge
    // and 3 of them blocked, it shows 9.
    MEdBezBlokadyTowarowOO->setText(
        QString::number(zmiana.WszystkieOO.GetCount() - zmiana.IleZablokowanychOO));
    auto* bevel = new QFrame(o);
    bevel->setObjectName(u"Bevel1"_s);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    auto* lblProfil = new QLabel(u"Ustaw towarom znacznik mechanizmu podzielonej płatności (MPP) na:"_s, o);
    lblProfil->setObjectName(u"LblProfil"_s);
    CbMPP = new QComboBox(o);
    CbMPP->setObjectName(u"CbMPP"_s);
    CbMPP->addItems({u"nie"_s, u"tak"_s});
    lblProfil->setBuddy(CbMPP);
    CbPrzepiszDlaOO = new QCheckBox(
        u"Dodatkowo ustaw znacznik MPP wszystkim towarom podlegającym Odwrotnemu Obciążeniu"_s, o);
    CbPrzepiszDlaOO->setObjectName(u"CbPrzepiszDlaOO"_s);
    u->addWidget(label1, 2, 0);
    u->addWidget(MEdTowarowOO, 2, 1);
    u->addWidget(label2, 3, 0);
    u->addWidget(MEdBezBlokadyTowarowOO, 3, 1);
    u->addWidget(bevel, 4, 0, 1, 2);
    u->addWidget(lblProfil, 5, 0);
    u->addWidget(CbMPP, 5, 1);
    u->addWidget(CbPrzepiszDlaOO, 6, 0, 1, 2);
    PowiazZmiane(CbMPP);
    PowiazZmiane(CbPrzepiszDlaOO);
    UstawRamkeStala();
    // The designed 568 x 214 is the least; a wider font widens the long labels and the window with them.
    resize(std::max(568, sizeHint().width()), std::max(214, sizeHint().height()));
}

void TFmQORGrupowaZmianaMPP::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbMPP) {
        // The item order matters: index 0 is "nie" and gives false, index 1 is "tak" and gives
        // true. The extra box depends on this value, so it is adjusted right after the worker
        // changes.
        FZmiana.UstawWlaczMPP(CbMPP->currentIndex() != 0);
        DostosujKontrolke(CbPrzepiszDlaOO);
    } else if (kontrolka == CbPrzepiszDlaOO && FZmiana.WlaczMPP) {
        // Reached only while WlaczMPP is true, so with "nie" chosen a change of this box leaves
        // UstawDlaOO as it was.
        FZmiana.UstawDlaOO = CbPrzepiszDlaOO->isChecked();
    }
    TFmQORGrupowaZmianaBase::AkceptujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaMPP::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbMPP) {
        CbMPP->setCurrentIndex(FZmiana.WlaczMPP ? 1 : 0);
    } else if (kontrolka == CbPrzepiszDlaOO) {
        CbPrzepiszDlaOO->setChecked(FZmiana.UstawDlaOO);
        CbPrzepiszDlaOO->setEnabled(FZmiana.WlaczMPP);
    }
    TFmQORGrupowaZmianaBase::DostosujKontrolke(kontrolka);
}

bool TFmQORGrupowaZmianaMPP::PokazIWykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone)
{
    // The window keeps a reference to this object, so it is created inside the callback and is
    // gone before zmiana is.
    TQORGrupowaZmianaMPP zmiana(zaznaczone, wykazy);
    return zmiana.PokazIWykonaj([&zmiana] {
        TFmQORGrupowaZmianaMPP okno(nullptr, zmiana);
        return okno.Pokaz(u"Okna\\GrupowaZmianaMPP"_s);
    });
}
