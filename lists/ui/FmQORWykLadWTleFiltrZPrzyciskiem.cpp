/*
 * Shows a filter's value in a read-only edit beside two buttons, numbered 0 and 1, whose work the
 * filter does itself. Both clicks go through Kliknij, which asks the filter whether the button is
 * active, runs it and then refreshes the controls. Enter in the edit, or a focus request with
 * otworz set, presses button 0 the same way.
 */
#include "lists/ui/FmQORWykLadWTleFiltrZPrzyciskiem.h"

#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

TFmQORWykLadWTleFiltrZPrzyciskiem::TFmQORWykLadWTleFiltrZPrzyciskiem(TFmQORWykLadWTleFiltry& menedzer,
                                                                     TQORWykLadWTle_FiltrZPrzyciskiem& filtr)
    : TFmQORWykLadWTleFiltr(menedzer, filtr), FFiltr(filtr)
{
    SbEdytuj = Przycisk("SbEdytuj", QStringLiteral("…"), [this] { SbEdytujClick(); });
    SbEdytuj->move(230, 4);
    SbKasuj = Przycisk("SbKasuj", QStringLiteral("✕"), [this] { SbKasujClick(); });
    SbKasuj->move(255, 4);
    Edytka = new QLineEdit(this);
    Edytka->setObjectName(QStringLiteral("Edytka"));
    Edytka->setReadOnly(true);
    Edytka->setGeometry(88, 4, 141, 24);
    setTabOrder(Edytka, CbSkrot);
}

void TFmQORWykLadWTleFiltrZPrzyciskiem::Kliknij(QLineEdit* edytka, int przycisk, bool drugiWiersz)
{
    PokazKontrolke(edytka);
    const bool aktywny =
        drugiWiersz ? FFiltr.CzyPrzyciskAktywny2(przycisk) : FFiltr.CzyPrzyciskAktywny(przycisk);
    // The left side of && is tested first, so an inactive button is not run, and the controls are
    // refreshed only when the filter returns true.
    if (aktywny && (drugiWiersz ? FFiltr.KliknijPrzycisk2(przycisk) : FFiltr.KliknijPrzycisk(przycisk)))
        DostosujWszystkieKontrolki();
}

void TFmQORWykLadWTleFiltrZPrzyciskiem::SbEdytujClick()
{
    Kliknij(Edytka, 0, false);
}

void TFmQORWykLadWTleFiltrZPrzyciskiem::SbKasujClick()
{
    Kliknij(Edytka, 1, false);
}

void TFmQORWykLadWTleFiltrZPrzyciskiem::PokazOpis()
{
    TFmQORWykLadWTleFiltr::PokazOpis();
    SbEdytuj->setVisible(FFiltr.CzyPrzyciskWidoczny(0));
    SbKasuj->setVisible(FFiltr.CzyPrzyciskWidoczny(1));
    resize(width(), TQORBazaDanych::SkalujOdleglosc(32));
    DostosujWszystkieKontrolki();
}

void TFmQORWykLadWTleFiltrZPrzyciskiem::UlozKontrolki(int d, int w)
{
    TFmQORWykLadWTleFiltr::UlozKontrolki(d, w);
    // Buttons are placed from the right edge leftwards, and the edit takes what is left. With d =
    // 100, w = 200 and buttons 24 wide, SbKasuj goes to 276, SbEdytuj to 251, and the edit is 250
    // - 100 = 150 wide.
    int prawy = d + w;
    // isHidden() is asked instead of isVisible() because the window lays the panel out while it is
    // still hidden, when isVisible() is false for its children.
    for (QToolButton* b : {SbKasuj, SbEdytuj})
        if (!b->isHidden()) {
            b->move(prawy - b->width(), b->y());
            prawy = b->x() - 1;
        }
    Edytka->setGeometry(d, Edytka->y(), std::max(prawy - d, 1), Edytka->height());
}

void TFmQORWykLadWTleFiltrZPrzyciskiem::UstawFokus(bool zGory, bool otworz, int)
{
    PokazKontrolke(zGory || otworz ? static_cast<QWidget*>(Edytka) : CbSkrot);
    if (otworz && !SbEdytuj->isHidden() && SbEdytuj->isEnabled())
        KliknijPrzycisk(SbEdytuj);
}

bool TFmQORWykLadWTleFiltrZPrzyciskiem::CzyMaFokus()
{
    QWidget* k = PodajAktywnaKontrolke();
    return k == Edytka || k == CbSkrot;
}

void TFmQORWykLadWTleFiltrZPrzyciskiem::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == Edytka) {
        Edytka->setText(FFiltr.PodajTekstWartosci());
        // setText leaves the cursor at the end; position 0 makes a long text show its beginning.
        Edytka->setCursorPosition(0);
        for (int i = 0; i < 2; ++i) {
            QToolButton* b = i == 0 ? SbEdytuj : SbKasuj;
            if (!b->isHidden()) {
                b->setToolTip(FFiltr.PodajOpisPrzycisku(i));
                b->setEnabled(FFiltr.CzyPrzyciskAktywny(i));
            }
        }
    }
    TFmQORWykLadWTleFiltr::DostosujKontrolke(kontrolka);
}

void TFmQORWykLadWTleFiltrZPrzyciskiem::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == Edytka && FFiltr.CzyPrzyciskWidoczny(0) && FFiltr.CzyPrzyciskAktywny(0)) {
        przejdzDalej = false;
        KliknijPrzycisk(SbEdytuj);
        return;
    }
    TFmQORWykLadWTleFiltr::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}
