/*
 * Shows a filter's choices in a combo and carries the picked row back to the filter. PokazOpis
 * loads the texts, DostosujKontrolke selects the row the filter reports, and AkceptujKontrolke
 * goes the other way, from the selected row to the filter. Apart from the two focus methods, the
 * overrides also run the base panel's version, which looks after the shared controls.
 */
#include "lists/ui/FmQORWykLadWTleFiltrWyborZListy.h"

#include "lists/QORWykLadWTle_FiltrWyborZListy.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QStringList>

TFmQORWykLadWTleFiltrWyborZListy::TFmQORWykLadWTleFiltrWyborZListy(TFmQORWykLadWTleFiltry& menedzer,
                                                                   TQORWykLadWTle_FiltrWyborZListy& filtr)
    : TFmQORWykLadWTleFiltr(menedzer, filtr), FFiltr(filtr)
{
    CbLista = new QComboBox(this);
    CbLista->setObjectName(QStringLiteral("CbLista"));
    CbLista->setGeometry(88, 4, 170, 24);
    PowiazZmiane(CbLista);
    setTabOrder(CbLista, CbSkrot);
}

void TFmQORWykLadWTleFiltrWyborZListy::PokazOpis()
{
    TFmQORWykLadWTleFiltr::PokazOpis();
    QStringList teksty;
    FFiltr.WypelnijTeksty(teksty);
    // addItems appends, so without the clear a second call would list the choices twice.
    CbLista->clear();
    CbLista->addItems(teksty);
    resize(width(), TQORBazaDanych::SkalujOdleglosc(32));
    DostosujWszystkieKontrolki();
}

void TFmQORWykLadWTleFiltrWyborZListy::UlozKontrolki(int d, int w)
{
    TFmQORWykLadWTleFiltr::UlozKontrolki(d, w);
    CbLista->setGeometry(d, CbLista->y(), w, CbLista->height());
}

void TFmQORWykLadWTleFiltrWyborZListy::UstawFokus(bool zGory, bool otworz, int)
{
    if (zGory || otworz) {
        PokazKontrolke(CbLista);
        if (otworz)
            CbLista->showPopup();
    } else {
        PokazKontrolke(CbSkrot);
    }
}

bool TFmQORWykLadWTleFiltrWyborZListy::CzyMaFokus()
{
    QWidget* k = PodajAktywnaKontrolke();
    return k == CbLista || k == CbSkrot;
}

void TFmQORWykLadWTleFiltrWyborZListy::AkceptujKontrolke(QWidget* kontrolka)
{
    // currentIndex() is -1 while nothing is selected, so an empty combo changes nothing; a filter
    // whose CzyNarzucony() is true also keeps its value.
    if (kontrolka == CbLista && !FFiltr.CzyNarzucony() && CbLista->currentIndex() >= 0)
        FFiltr.WybierzIndeks(CbLista->currentIndex());
    TFmQORWykLadWTleFiltr::AkceptujKontrolke(kontrolka);
}

void TFmQORWykLadWTleFiltrWyborZListy::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbLista)
        CbLista->setCurrentIndex(FFiltr.PodajIndeksWartosci());
    TFmQORWykLadWTleFiltr::DostosujKontrolke(kontrolka);
}
