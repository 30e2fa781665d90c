/*
 * Asks how goods being added to a chosen list are to be priced, by an extra discount or by a fixed
 * price of one of four kinds, and hands the choice back as a number and a discount.
 * PokazDodajTowaryDoWybranych builds the window, runs it modally and reads the answer from the
 * held fields Rabat and RodzajCeny. AkceptujKontrolke carries input from the widgets into those
 * fields; PodajTekstKontrolki and DostosujKontrolke carry it back. OK therefore accepts every
 * control first and closes only on a usable answer.
 */
#include "pricing/ui/FmQORDodajTowaryDoWybranych.h"

#include "framework/ui/MEditor.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORDodajTowaryDoWybranych_detail
{

const QString Sekcja = u"QorWyDok_FQORRabK"_s;

QString T(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// The label only displays the key. The key itself works through the status-bar button added with
// the same sequence in the constructor, so the two must be changed together.
QLabel* Skrot(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setStyleSheet(u"font-weight: bold"_s);
    return l;
}

} // namespace FmQORDodajTowaryDoWybranych_detail

namespace fdw = FmQORDodajTowaryDoWybranych_detail;

// Both ways are built even when one is not offered, and the unoffered one is disabled at the end.
// The other methods can thus touch every widget without checking for null.
TFmQORDodajTowaryDoWybranych::TFmQORDodajTowaryDoWybranych(QWidget* owner, bool rabaty, bool staleCeny)
    : TFmQORWDDlgBase(owner), Rabat(false, false), Rabaty(rabaty), StaleCeny(staleCeny)
{
    setObjectName(u"FmQORDodajTowaryDoWybranych"_s);
    setWindowTitle(fdw::T(u"Caption"_s, u"Dodaj towary do listy wybranych"_s));
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->setContentsMargins(12, 12, 12, 12);
    uklad->setHorizontalSpacing(8);
    LblOpis = new QLabel(fdw::T(u"LblOpisCaption"_s, u"Dla wybranych towarów ustaw:"_s), PodajObszar());
    LblOpis->setObjectName(u"LblOpis"_s);
    LblRabatSkrot = fdw::Skrot(PodajObszar(), "LblRabatSkrot", u"Ctrl+R"_s);
    RbRabat = new QRadioButton(fdw::T(u"RbRabatCaption"_s, u"dodatkowy rabat:"_s), PodajObszar());
    RbRabat->setObjectName(u"RbRabat"_s);
    RbRabat->setChecked(true);
    MEdRabat = new TMEditor(PodajObszar(), u"MEdRabat"_s);
    MEdRabat->setAlignment(Qt::AlignRight);
    // The editor's text comes from the held Rabat through this callback, so a new value is shown
    // by refreshing the editor, not by setting its text.
    MEdRabat->OnGetText = [this](bool doWyswietlenia) {
        QString t;
        PodajTekstKontrolki(t, MEdRabat, doWyswietlenia);
        return t;
    };
    LblCenaSkrot = fdw::Skrot(PodajObszar(), "LblCenaSkrot", u"Ctrl+S"_s);
    RbCena = new QRadioButton(fdw::T(u"RbCenaCaption"_s, u"stałą cenę, domyślnie:"_s), PodajObszar());
    RbCena->setObjectName(u"RbCena"_s);
    CbCena = new QComboBox(PodajObszar());
    CbCena->setObjectName(u"CbCena"_s);
    // The order of the items carries meaning: index 0 to 3 plus one becomes RodzajCeny. A
    // translation must keep four lines in this order.
    CbCena->addItems(fdw::T(u"CbCenaItems"_s, u"detaliczna\nhurtowa\nnocna\ndodatkowa"_s).split(u'\n'));
    for (QWidget* w : {static_cast<QWidget*>(RbRabat), static_cast<QWidget*>(RbCena),
                       static_cast<QWidget*>(CbCena), static_cast<QWidget*>(MEdRabat)})
        PowiazZmiane(w);
    // The radio buttons are reached by their keys, not by Tab.
    RbRabat->setFocusPolicy(Qt::ClickFocus);
    RbCena->setFocusPolicy(Qt::ClickFocus);
    uklad->addWidget(LblOpis, 0, 0, 1, 3);
    uklad->addWidget(LblRabatSkrot, 1, 0);
    uklad->addWidget(RbRabat, 1, 1);
    uklad->addWidget(MEdRabat, 1, 2);
    uklad->addWidget(LblCenaSkrot, 2, 0);
    uklad->addWidget(RbCena, 2, 1);
    uklad->addWidget(CbCena, 2, 2);
    uklad->setColumnStretch(2, 1);
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    // The registered shortcut is F2 alone; Enter reaches OK through ObsluzEnter.
    StatBar->ButtonByName(u"OK"_s).SetShortCutText(u"F2, Enter"_s);
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Rabat"_s, u"Rabat"_s, QKeySequence(Qt::CTRL | Qt::Key_R), false);
    StatBar->AddButton(u"Cena"_s, u"Cena"_s, QKeySequence(Qt::CTRL | Qt::Key_S), false);
    PrzetlumaczPrzyciski(fdw::Sekcja,
                         PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s, u"Rabat"_s, u"Cena"_s});
    for (QWidget* w : {static_cast<QWidget*>(LblRabatSkrot), static_cast<QWidget*>(RbRabat),
                       static_cast<QWidget*>(MEdRabat)})
        w->setEnabled(Rabaty);
    for (QWidget* w :
         {static_cast<QWidget*>(LblCenaSkrot), static_cast<QWidget*>(RbCena), static_cast<QWidget*>(CbCena)})
        w->setEnabled(StaleCeny);
    // Longer translated texts widen the window beyond 360.
    resize(std::max(360, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

// Moving the focus into the editor or the list selects the way it belongs to. The radio buttons
// share a parent, so Qt unchecks the other one.
void TFmQORDodajTowaryDoWybranych::UstawStanKontrolek()
{
    QWidget* aktywna = PodajAktywnaKontrolke();
    if (Rabaty && aktywna == MEdRabat && !RbRabat->isChecked())
        RbRabat->setChecked(true);
    else if (StaleCeny && aktywna == CbCena && !RbCena->isChecked())
        RbCena->setChecked(true);
    TFmQORWDDlgBase::UstawStanKontrolek();
}

void TFmQORDodajTowaryDoWybranych::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka,
                                                       bool doWyswietlenia)
{
    if (kontrolka == MEdRabat) {
        // A discount of zero is shown as an empty field, the counterpart of AkceptujKontrolke
        // reading an empty field as zero.
        if (!Rabaty || Rabat.PodajWartosc() == Currency())
            tekst.clear();
        else
            tekst = doWyswietlenia ? Rabat.FormatujZProcentem() : Rabat.Formatuj();
    }
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORDodajTowaryDoWybranych::AkceptujKontrolke(QWidget* kontrolka)
{
    // OK's round of controls reaches the buttons before the editor and the list: showing the held values
    // then would drop a discount or a price kind still being typed or chosen.
    if ((kontrolka == RbRabat || kontrolka == RbCena) && !AkceptacjaWszystkich) {
        // The offered way wins; with both offered, the one selected.
        if (Rabaty && (!StaleCeny || RbRabat->isChecked())) {
            // With discounts alone offered this branch runs whatever is checked; that puts the
            // selection back after Ctrl+S.
            RbRabat->setChecked(true);
            PokazKontrolke(MEdRabat);
        } else {
            RbCena->setChecked(true);
            PokazKontrolke(CbCena);
        }
        DostosujWszystkieKontrolki();
    } else if (kontrolka == MEdRabat && Rabaty) {
        // The editor out of focus shows the display text; either form of the held value is no change.
        QString edycja, wyswietlany;
        // Without this comparison the display form, with its percent sign, would be parsed as if
        // it had been typed.
        PodajTekstKontrolki(edycja, MEdRabat, false);
        PodajTekstKontrolki(wyswietlany, MEdRabat, true);
        if (MEdRabat->text() != edycja && MEdRabat->text() != wyswietlany) {
            const QString tekst = MEdRabat->text();
            if (tekst.trimmed().isEmpty())
                Rabat.UstawWartosc(Currency());
            else
                Rabat.UstawZTekstu(tekst);
        }
        if (!AkceptacjaWszystkich)
            MEdRabat->Odswiez();
    } else if (kontrolka == CbCena && StaleCeny) {
        // No selection gives index -1 and falls back to kind 1; index 2 gives kind 3.
        const int i = CbCena->currentIndex();
        RodzajCeny = i >= 0 && i <= 3 ? i + 1 : 1;
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

// Enter in either input means OK instead of a step to the next control. Ctrl+Enter there is
// swallowed and does nothing.
void TFmQORDodajTowaryDoWybranych::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == MEdRabat || kontrolka == CbCena) {
        przejdzDalej = false;
        if (!ctrl)
            StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORDodajTowaryDoWybranych::DostosujKontrolke(QWidget* kontrolka)
{
    // The list index is the reverse of the mapping in AkceptujKontrolke: kind 3 selects index 2.
    // Index -1 leaves the list blank when fixed prices are not offered.
    if (kontrolka == MEdRabat)
        MEdRabat->Odswiez();
    else if (kontrolka == CbCena)
        CbCena->setCurrentIndex(!StaleCeny ? -1 : (RodzajCeny >= 2 && RodzajCeny <= 4 ? RodzajCeny - 1 : 0));
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

bool TFmQORDodajTowaryDoWybranych::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                  bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        // F2 can arrive while the editor still has the focus, so the check below would otherwise
        // see the previous Rabat or RodzajCeny.
        AkceptujWszystkieKontrolki();
        // A discount of 0 is no answer: the dialog stays open.
        if ((Rabaty && RbRabat->isChecked() && Rabat.PodajWartosc() > Currency()) ||
            (StaleCeny && RbCena->isChecked() && RodzajCeny >= 1 && RodzajCeny <= 4))
            UstawWynikModalny(1);
        // The press counts as handled even when the answer was refused, so it does not go on to
        // ObsluzOKIAnuluj, which could treat OK in its own way.
        return true;
    }
    if (przycisk->HasName(u"Rabat"_s) || przycisk->HasName(u"Cena"_s)) {
        if (!akcjaDozwolona)
            return false;
        const bool rabat = przycisk->HasName(u"Rabat"_s);
        (rabat ? RbRabat : RbCena)->setChecked(true);
        // Accepting the radio button moves the focus to its input, and returns the selection to
        // the offered way if the key asked for the other.
        AkceptujKontrolke(rabat ? RbRabat : RbCena);
        return true;
    }
    // An empty result means the button is not one of that helper's, and the base decides.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Both output references are written only on acceptance; after a refusal or a cancel they keep the
// caller's values.
bool PokazDodajTowaryDoWybranych(int& odpowiedz, Currency& rabat, int liczbaTowarow, bool rabaty,
                                 bool staleCeny)
{
    if (!rabaty && !staleCeny)
        return false;
    const QString klucz = u"Okna\\WybraneTowary"_s;
    TFmQORDodajTowaryDoWybranych okno(nullptr, rabaty, staleCeny);
    okno.WczytajUstawienia(klucz);
    // One item has a sentence of its own; other counts are put between two text pieces, so 5 gives
    // "Dla wybranych 5 towarów ustaw:".
    okno.LblOpis->setText(liczbaTowarow == 1
                              ? fdw::T(u"str"_s, u"Dla wybranego towaru ustaw:"_s)
                              : fdw::T(u"str_00001"_s, u"Dla wybranych "_s) + QString::number(liczbaTowarow) +
                                    fdw::T(u"str_00002"_s, u" towarów ustaw:"_s));
    // With both ways offered the window opens on the discount.
    if (rabaty) {
        okno.RbRabat->setChecked(true);
        okno.PokazKontrolke(okno.MEdRabat);
    } else {
        okno.RbCena->setChecked(true);
        okno.PokazKontrolke(okno.CbCena);
    }
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    // The settings are saved after a cancel as well.
    okno.ZapiszUstawienia(klucz);
    if (ok) {
        const bool zRabatem = okno.RbRabat->isChecked();
        // Kinds run from 1 to 4, so 5 cannot be mistaken for one. Kind 2 gives answer 2 and a
        // discount of zero, even if a discount was typed before switching.
        odpowiedz = zRabatem ? 5 : okno.RodzajCeny;
        rabat = zRabatem ? okno.Rabat.PodajWartosc() : Currency();
    }
    return ok;
}
