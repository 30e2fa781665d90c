/*
 * Shows the users assigned to a shop in a one-column grid and lets a permitted operator add or
 * remove them through the contractor record. Pokaz builds the window on the stack, restores its
 * settings, adjusts the controls and runs it modally. The grid keeps no text of its own: its
 * callbacks ask Kontrahent row by row, so the row count has to be refreshed after the record's
 * list changes. Zastosuj and Delete act on that list at once, while OK passes the shown set back
 * to the record and closes. CzyMoznaZapisac decides both whether those two buttons are enabled and
 * whether a press is carried out.
 */
#include "contractors/ui/FmQORSklepPowUz.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "contractors/DmQORKontrahent.h"
#include "framework/ui/KolumnySiatki.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORSklepPowUz_detail
{

// Translation section shared by the captions, the column title and the button texts of this
// window.
const QString Sekcja = u"QorWyDok_FQorSkUz"_s;

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), tekst);
}

const TKolumnaSiatki Kolumny[] = {
    {u"SklepNazwa", u"Nazwa Użytkownika", u"MHeader1Sections1Title", 250, Qt::AlignLeft},
};

} // namespace FmQORSklepPowUz_detail

namespace fsu = FmQORSklepPowUz_detail;

// The controls are created first and the rows are loaded by the last statement, because loading
// needs the grid to exist. The caption set here is replaced by DostosujFormularz when the window
// is opened through Pokaz.
TFmQORSklepPowUz::TFmQORSklepPowUz(QWidget* owner, TDmQORKontrahent& kontrahent)
    : TFmQORFormularzElementu(owner, &kontrahent), Kontrahent(kontrahent)
{
    setObjectName(u"FmQORSklepPowUz"_s);
    setWindowTitle(fsu::T("Caption", u"Przydział"_s));
    resize(507, 352);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(48, 8, 8, 8);
    Label1 = new QLabel(fsu::T("Label1Caption", u"Przydział użytkowników do sklepu:"_s), PodajObszar());
    Label1->setObjectName(u"Label1"_s);
    Panel1 = new QFrame(PodajObszar());
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* up = new QVBoxLayout(Panel1);
    up->setContentsMargins(1, 1, 1, 1);
    up->setSpacing(0);
    MHeader1 = new TMHeader(Panel1);
    MHeader1->setObjectName(u"MHeader1"_s);
    DodajKolumnySiatki(*MHeader1, fsu::Sekcja, fsu::Kolumny, {.WyrownanieTytulu = Qt::AlignHCenter});
    GRSklepUz = new TMTextGrid(Panel1, MHeader1, u"GRSklepUz"_s);
    GRSklepUz->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid may ask for a row the record does not have, so the index is checked against the
    // current list. With 3 users, rows 0 to 2 return a name and row 3 returns empty text.
    GRSklepUz->OnGetText = [this](int kolumna, int wiersz, QString& tekst) {
        tekst = kolumna == 0 && wiersz >= 0 && wiersz < Kontrahent.PodajLiczbeUzytkownikowSklepu()
                    ? Kontrahent.PodajNazweUzytkownikaSklepu(wiersz)
                    : QString();
    };
    GRSklepUz->OnGetGraphicNames = [this](int wiersz, QStringList& nazwy) {
        if (wiersz >= 0 && wiersz < Kontrahent.PodajLiczbeUzytkownikowSklepu())
            nazwy = {u"Uzytkownik"_s};
    };
    // Takes the palette's disabled text colour for the cells and leaves the background argument as
    // it came.
    GRSklepUz->OnGetColors = [](int, int, QColor&, QColor& tekst) {
        tekst = QPalette().color(QPalette::Disabled, QPalette::Text);
    };
    GRSklepUz->OnGetEditStyle = [](int, int) { return int(TMTextGrid::esNone); };
    GRSklepUz->OnKeyDown = [this](QKeyEvent* klawisz, bool& obsluzony) {
        // Compares the whole modifier set and not just the keypad bit, so the same key pressed
        // together with Shift or Ctrl does not match.
        const bool keypad = klawisz->modifiers() == Qt::KeypadModifier;
        if (keypad && (klawisz->key() == Qt::Key_Plus || klawisz->key() == Qt::Key_Minus) &&
            CzyMoznaZapisac()) {
            // The minimum keeps the selection inside the grid: with 5 rows, row 2 moves to 3,
            // while row 4 stays at 4.
            GRSklepUz->SetRow(std::min(GRSklepUz->GetRow() + 1, GRSklepUz->GetRowCount() - 1));
            UstawStanKontrolek();
            obsluzony = true;
        }
    };
    up->addWidget(MHeader1);
    up->addWidget(GRSklepUz, 1);
    uklad->addWidget(Label1);
    uklad->addWidget(Panel1, 1);
    StatBar->AddButton(u"Delete"_s, u"Usuń"_s, QKeySequence(Qt::Key_Delete));
    StatBar->ButtonByName(u"OK"_s).SetText(u"Zapis i Wyjście"_s);
    StatBar->ButtonByName(u"Zastosuj"_s).SetText(u"Ustaw"_s);
    StatBar->ButtonByName(u"Anuluj"_s).SetText(u"Wyjście"_s);
    StatBar->ButtonByName(u"CtrlEnter"_s).SetText(u"Usuń"_s);
    PrzetlumaczPrzyciski(fsu::Sekcja, QStringList{u"OK"_s, u"Zastosuj"_s, u"Anuluj"_s} + PrzyciskiPol() +
                                          QStringList{u"Delete"_s});
    // A virtual call made in a constructor runs this class's own version, so this reads the users
    // and sets the row count. It must stay below the creation of GRSklepUz.
    DostosujKontrolke(GRSklepUz);
}

// The modal result is not used, because the button handler has already applied its effects to the
// record. Window settings are saved however the window was closed.
void TFmQORSklepPowUz::Pokaz(TDmQORKontrahent& kontrahent)
{
    TFmQORSklepPowUz okno(nullptr, kontrahent);
    okno.WczytajUstawienia();
    okno.DostosujFormularz();
    okno.DostosujWszystkieKontrolki();
    okno.ShowModal();
    okno.ZapiszUstawienia();
}

// Two conditions must hold: central control, if there is one, does not have ZarzUzytK set, and the
// database rights contain 0. A null Wykazy counts as no central control, leaving the decision to
// the rights alone.
bool TFmQORSklepPowUz::CzyMoznaZapisac()
{
    const TQORKontrolaCentralna* kontrola = Wykazy ? Wykazy->PodajKontroleCentralna() : nullptr;
    if (kontrola && kontrola->ZarzUzytK())
        return false;
    return Kontrahent.PodajBazeDanych()->GetUprawnienia().Contains(0);
}

void TFmQORSklepPowUz::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == GRSklepUz) {
        // The record reloads its list before the count is taken; in the other order the grid would
        // be sized for the previous list.
        Kontrahent.WczytajUzytkownikowSklepu();
        GRSklepUz->SetRowCount(Kontrahent.PodajLiczbeUzytkownikowSklepu());
        GRSklepUz->Repaint();
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

void TFmQORSklepPowUz::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
    // The edit form base words OK and Anuluj for saving a record; this form saves nothing itself.
    bar->ButtonByName(u"OK"_s).SetText(fsu::T("StatBarButtons1Text_00001", u"Zapis i Wyjście"_s));
    bar->ButtonByName(u"Anuluj"_s).SetText(fsu::T("StatBarButtons1Text_00003", u"Wyjście"_s));
    TMStatusButton& ustaw = bar->ButtonByName(u"Zastosuj"_s);
    ustaw.SetVisible(true);
    // Uses the same check as ObsluzPrzycisk, so the button state and the handler agree.
    ustaw.SetEnabled(CzyMoznaZapisac());
    bar->ButtonByName(u"Delete"_s).SetEnabled(CzyMoznaZapisac());
    // OK only hands back what is shown, which needs no right: without one nothing could change.
    bar->ButtonByName(u"OK"_s).SetEnabled(true);
}

bool TFmQORSklepPowUz::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Zastosuj"_s) || przycisk->HasName(u"Delete"_s)) {
        // The right is tested again at the moment of the press, so the handler does not depend on
        // the button state being up to date.
        if (!akcjaDozwolona || !CzyMoznaZapisac())
            return false;
        // Delete needs a current row that exists in the list. With no such row nothing is removed,
        // yet the refresh below still runs and the press counts as handled.
        if (przycisk->HasName(u"Zastosuj"_s))
            Kontrahent.WybierzUzytkownikowSklepu();
        else if (GRSklepUz->GetRow() >= 0 && GRSklepUz->GetRow() < Kontrahent.PodajLiczbeUzytkownikowSklepu())
            Kontrahent.UsunUzytkownikaSklepu(GRSklepUz->GetRow());
        // The list may have changed length, so the row count is renewed before the button states
        // are worked out.
        DostosujKontrolke(GRSklepUz);
        UstawStanKontrolek();
        return true;
    }
    if (przycisk->HasName(u"OK"_s)) {
        // Collects the set now shown and gives it to the record before the modal result closes the
        // window.
        TMacSetOfIntegers pokazani;
        Kontrahent.PodajUzytkownikowSklepu(pokazani);
        Kontrahent.UstawZaladowanychUzytkownikowSklepu(pokazani);
        UstawWynikModalny(1);
        return true;
    }
    return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORSklepPowUz::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"Kontrahent"_s;
    // An inactive contractor gets the deleted-element overlay; an active one gets an empty overlay
    // name.
    nakladka = Kontrahent.CzyAktywny() ? QString() : u"ElementUsuniety"_s;
}

void TFmQORSklepPowUz::DostosujFormularz()
{
    setWindowTitle(fsu::T("Caption_00001", u"Ustaw użytkowników"_s));
}
