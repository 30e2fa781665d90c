/*
 * Adds a second row to the one-row chooser panel for the filter's second field, with its own
 * label, value, two buttons and shortcut combo. The second row talks to the filter through the
 * methods ending in 2, or with index 1, and the first row's values and keys stay with the base
 * class. PokazOpis and UlozKontrolki call TFmQORWykLadWTleFiltr directly, since the one-row
 * versions in between set a one-row height and place one row of buttons.
 */
#include "lists/ui/FmQORWykLadWTleFiltrZPrzyciskiemPodwojny.h"

#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny::TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny(
    TFmQORWykLadWTleFiltry& menedzer, TQORWykLadWTle_FiltrZPrzyciskiem& filtr)
    : TFmQORWykLadWTleFiltrZPrzyciskiem(menedzer, filtr)
{
    LblOpis2 = new QLabel(this);
    LblOpis2->setObjectName(QStringLiteral("LblOpis2"));
    LblOpis2->move(24, 32);
    Edytka2 = new QLineEdit(this);
    Edytka2->setObjectName(QStringLiteral("Edytka2"));
    Edytka2->setReadOnly(true);
    Edytka2->setGeometry(88, 28, 141, 24);
    SbEdytuj2 = Przycisk("SbEdytuj2", QStringLiteral("…"), [this] { Kliknij(Edytka2, 0, true); });
    SbEdytuj2->move(230, 28);
    SbKasuj2 = Przycisk("SbKasuj2", QStringLiteral("✕"), [this] { Kliknij(Edytka2, 1, true); });
    SbKasuj2->move(255, 28);
    // The parent is PanDodatki, not the panel, so the geometry set below is relative to
    // PanDodatki.
    CbSkrot2 = new QComboBox(PanDodatki);
    CbSkrot2->setObjectName(QStringLiteral("CbSkrot2"));
    CbSkrot2->setFont(CbSkrot->font());
    CbSkrot2->setToolTip(CbSkrot->toolTip());
    CbSkrot2->setGeometry(CbSkrot->x(), 28, CbSkrot->width(), 24);
    PowiazZmiane(CbSkrot2);
    // setTabOrder links one pair at a time, so the pairs are given in walking order: first row's
    // edit and shortcut, then the second row's.
    setTabOrder(Edytka, CbSkrot);
    setTabOrder(CbSkrot, Edytka2);
    setTabOrder(Edytka2, CbSkrot2);
}

int TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny::PodajSzerokoscOpisu()
{
    LblOpis->adjustSize();
    LblOpis2->adjustSize();
    // Both rows share one description column, as wide as the wider label needs. If SkalujOdleglosc
    // leaves distances as they are, labels of 50 and 70 give 16 + 70 + 8 = 94.
    return TQORBazaDanych::SkalujOdleglosc(16) + std::max(LblOpis->width(), LblOpis2->width()) +
           TQORBazaDanych::SkalujOdleglosc(8);
}

void TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny::WypelnijSkroty(const QStringList& teksty)
{
    TFmQORWykLadWTleFiltrZPrzyciskiem::WypelnijSkroty(teksty);
    // Copied from CbSkrot after the base has filled it, so a shortcut has the same position in
    // both combos; DostosujKontrolke relies on that when it uses PozycjaSkrotu for CbSkrot2.
    CbSkrot2->clear();
    for (int i = 0; i < CbSkrot->count(); ++i)
        CbSkrot2->addItem(CbSkrot->itemText(i));
}

void TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny::PokazOpis()
{
    TFmQORWykLadWTleFiltr::PokazOpis();
    QString tekst;
    PodajFiltr().PodajEtykiete(1, tekst);
    LblOpis2->setText(tekst);
    LblOpis2->adjustSize();
    SbEdytuj->setVisible(PodajFiltr().CzyPrzyciskWidoczny(0));
    SbKasuj->setVisible(PodajFiltr().CzyPrzyciskWidoczny(1));
    SbEdytuj2->setVisible(PodajFiltr().CzyPrzyciskWidoczny2(0));
    SbKasuj2->setVisible(PodajFiltr().CzyPrzyciskWidoczny2(1));
    UstawDwaWiersze();
    CbSkrot->move(CbSkrot->x(), 4);
    CbSkrot2->move(CbSkrot->x(), 28);
    DostosujWszystkieKontrolki();
}

void TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny::UlozKontrolki(int d, int w)
{
    TFmQORWykLadWTleFiltr::UlozKontrolki(d, w);
    LblOpis2->move(TQORBazaDanych::SkalujOdleglosc(16), LblOpis2->y());
    // Both rows keep their buttons in the same columns, also where one row hides its button.
    int prawy = d + w;
    for (auto [b1, b2] : {std::pair{SbKasuj, SbKasuj2}, std::pair{SbEdytuj, SbEdytuj2}})
        if (!b1->isHidden() || !b2->isHidden()) {
            // b1 is moved even when it is hidden, because b2 takes its column from it. A column
            // disappears, and the edits grow, only when both rows hide the button.
            b1->move(prawy - b1->width(), b1->y());
            b2->move(b1->x(), b2->y());
            prawy = b1->x() - 1;
        }
    Edytka->setGeometry(d, Edytka->y(), std::max(prawy - d, 1), Edytka->height());
    Edytka2->setGeometry(d, Edytka2->y(), Edytka->width(), Edytka2->height());
}

void TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny::UstawFokus(bool zGory, bool otworz, int)
{
    // Coming from above enters the first row, and otworz then presses its chooser too. otworz
    // without zGory opens the second row's chooser, and with neither the focus goes to CbSkrot2,
    // the last stop in the tab order.
    if (zGory) {
        PokazKontrolke(Edytka);
        if (otworz && !SbEdytuj->isHidden() && SbEdytuj->isEnabled())
            KliknijPrzycisk(SbEdytuj);
    } else if (otworz) {
        PokazKontrolke(Edytka2);
        if (!SbEdytuj2->isHidden() && SbEdytuj2->isEnabled())
            KliknijPrzycisk(SbEdytuj2);
    } else {
        PokazKontrolke(CbSkrot2);
    }
}

bool TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny::CzyMaFokus()
{
    QWidget* k = PodajAktywnaKontrolke();
    return TFmQORWykLadWTleFiltrZPrzyciskiem::CzyMaFokus() || k == Edytka2 || k == CbSkrot2;
}

void TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbSkrot2)
        PrzyjmijSkrot(CbSkrot2, 1);
    TFmQORWykLadWTleFiltrZPrzyciskiem::AkceptujKontrolke(kontrolka);
}

void TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny::DostosujKontrolke(QWidget* kontrolka)
{
    // The base call at the end still runs for the second row's controls; the one-row class does
    // nothing of its own for them and hands them on.
    if (kontrolka == CbSkrot2) {
        CbSkrot2->setCurrentIndex(PozycjaSkrotu(PodajFiltr().PodajSkrot(1)));
    } else if (kontrolka == Edytka2) {
        Edytka2->setText(PodajFiltr().PodajTekstWartosci2());
        Edytka2->setCursorPosition(0);
        for (int i = 0; i < 2; ++i) {
            QToolButton* b = i == 0 ? SbEdytuj2 : SbKasuj2;
            if (!b->isHidden()) {
                b->setToolTip(PodajFiltr().PodajOpisPrzycisku2(i));
                b->setEnabled(PodajFiltr().CzyPrzyciskAktywny2(i));
            }
        }
    }
    TFmQORWykLadWTleFiltrZPrzyciskiem::DostosujKontrolke(kontrolka);
}

void TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter in the second edit opens the second chooser and stops there; when that button is
    // hidden or inactive the key gets the base handling.
    if (kontrolka == Edytka2 && PodajFiltr().CzyPrzyciskWidoczny2(0) && PodajFiltr().CzyPrzyciskAktywny2(0)) {
        przejdzDalej = false;
        KliknijPrzycisk(SbEdytuj2);
        return;
    }
    TFmQORWykLadWTleFiltrZPrzyciskiem::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}
