/*
 * Asks which till-hiding setting the marked goods are to get and has the user confirm it.
 * WybierzUkrycTowarNaKasie fills the two counters, keeps their difference for the confirmation
 * question and reads the combo box after the modal run. No goods are changed here: the caller
 * receives the value by reference together with true. The combo box index is itself that value, so
 * the order of its rows is part of the contract.
 */
#include "goods/ui/FmQORWyborUkrycTowarNaKasie.h"

#include "goods/DmQORTowar.h"
#include "goods/ui/FmQORGrupowaZmianaBase.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

using namespace Qt::StringLiterals;

TFmQORWyborUkrycTowarNaKasie::TFmQORWyborUkrycTowarNaKasie(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORWyborUkrycTowarNaKasie"_s);
    setWindowTitle(u"Ukryć towar na Kasix7"_s);
    QWidget* o = PodajObszar();
    auto* u = new QGridLayout(o);
    u->setContentsMargins(8, 8, 8, 8);
    u->setVerticalSpacing(4);
    auto* lblTowarow =
        TFmQORGrupowaZmianaBase::Nazwany(new QLabel(u"Zaznaczono towarów:"_s, o), "LblTowarow");
    MEdTowarow = TFmQORGrupowaZmianaBase::Licznik(o, "MEdTowarow");
    auto* label1 =
        TFmQORGrupowaZmianaBase::Nazwany(new QLabel(u"w tym z blokadą zmian z centrali:"_s, o), "Label1");
    MEdZBlokada = TFmQORGrupowaZmianaBase::Licznik(o, "MEdZBlokada");
    auto* bevel = TFmQORGrupowaZmianaBase::Nazwany(new QFrame(o), "Bevel1");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    auto* lblProfil =
        TFmQORGrupowaZmianaBase::Nazwany(new QLabel(u"Ukryć towary na Kasix 7:"_s, o), "LblProfil");
    CbUkryc = TFmQORGrupowaZmianaBase::Nazwany(new QComboBox(o), "CbUkryc");
    CbUkryc->setMinimumWidth(114);
    lblProfil->setBuddy(CbUkryc);
    u->addWidget(lblTowarow, 0, 0);
    u->addWidget(MEdTowarow, 0, 1, Qt::AlignRight);
    u->addWidget(label1, 1, 0);
    u->addWidget(MEdZBlokada, 1, 1, Qt::AlignRight);
    u->addWidget(bevel, 2, 0, 1, 2);
    u->addWidget(lblProfil, 3, 0);
    u->addWidget(CbUkryc, 3, 1, Qt::AlignRight);
    StatBar->AddButton(u"Ok"_s, u"Wykonaj"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    resize(std::max(316, sizeHint().width()), std::max(119, sizeHint().height()));
    UstawRamkeStala();
}

// The locked goods are expected to be among the marked ones, since the difference is announced as
// the number that can be changed: 10 marked and 3 locked give 7.
bool TFmQORWyborUkrycTowarNaKasie::WybierzUkrycTowarNaKasie(int& wartosc, int zaznaczone, int zablokowane)
{
    const QString klucz = u"Okna\\GrupowaZmianaUkrycNaKasie"_s;
    TFmQORWyborUkrycTowarNaKasie okno(nullptr);
    okno.WczytajUstawienia(klucz);
    okno.MEdTowarow->setText(QString::number(zaznaczone));
    okno.MEdZBlokada->setText(QString::number(zablokowane));
    okno.FLiczbaDoWykonania = zaznaczone - zablokowane;
    // DostosujKontrolke puts the rows into the combo box during this call, so it must precede
    // ShowModal.
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    // The value is written on confirmation only. An index of -1, meaning no selection, becomes 0.
    if (ok)
        wartosc = std::max(0, okno.CbUkryc->currentIndex());
    okno.ZapiszUstawienia(klucz);
    return ok;
}

void TFmQORWyborUkrycTowarNaKasie::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbUkryc) {
        CbUkryc->clear();
        // Rows are added in the order of the values 0, 1 and 2, so that currentIndex can be
        // returned without a mapping. A new value must keep this order.
        for (int w = 0; w <= 2; ++w)
            CbUkryc->addItem(NazwaUkryciaNaKasie(w));
        // Each refill puts the choice back to 0; an earlier selection is not kept.
        CbUkryc->setCurrentIndex(0);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

bool TFmQORWyborUkrycTowarNaKasie::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                  bool akcjaDozwolona)
{
    // The constructor names the button "Ok", and both spellings are accepted here.
    if (przycisk->HasName(u"OK"_s) || przycisk->HasName(u"Ok"_s)) {
        if (!akcjaDozwolona)
            return false;
        AkceptujWszystkieKontrolki();
        // Any answer but 6 sets no modal result. The button still counts as handled and the dialog
        // stays open, so the user can choose another setting or cancel.
        if (TxTools::MsgBox(u"Liczba towarów dla których można wykonać operację: "_s +
                                QString::number(FLiczbaDoWykonania) +
                                u".\r\nCzy zmienić ustawienie parametru \"ukryć na Kasix 7\"?"_s,
                            u"Grupowa zmiana parametru ukryć na Kasix 7"_s, 292) == 6)
            UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        // The caller tests for 1, so 2 reads as a cancel and leaves its value alone.
        UstawWynikModalny(2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
