/*
 * Shows a window's permission set as a grid of check boxes and turns clicks and keypad keys into
 * changes of that set. No tick is stored here: texts and boxes are worked out from the row codes
 * and the window's hooks whenever the grid asks. Edits come down to `Zmien`, which changes one
 * code, lets the rules adjust the others and takes the step back if it would give a code the
 * operator may not give; its callers redraw and call `PoZmianie`. The search works on row numbers,
 * and the caller holds the hits and the position among them.
 */
#include "users/ui/SiatkaUprawnien.h"

#include "framework/ui/FmQORFiltrNazwyTowaru.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORUprawnienia.h"
#include "users/ui/UprawnieniaFormularza.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

// `FKody` is a reference, so the caller's list has to outlive the grid. Of the hooks only
// `Nadawalne` may be left empty; the others are called without a check.
TSiatkaUprawnien::TSiatkaUprawnien(QWidget* panel, const QString& tytul, const QList<int>& kody,
                                   TMStatusButtonBar* bar, THaki haki)
    : FKody(kody), FBar(bar), FHaki(std::move(haki))
{
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(1, 1, 1, 1);
    uklad->setSpacing(0);
    FNaglowek = new TMHeader(panel);
    FNaglowek->setObjectName(u"HdUprawnienia"_s);
    FNaglowek->GetSections().Add(u"Uprawnienia"_s, tytul, 50, true, false,
                                 Qt::AlignHCenter | Qt::AlignVCenter);
    FSiatka = new TMTextGrid(panel, FNaglowek, u"GrUprawnienia"_s);
    FSiatka->setShowGrid(false);
    // As the Qt parent the grid deletes this object, so it has to be created with `new`. The
    // lambdas below capture `this` and rely on that shared lifetime.
    setParent(FSiatka);
    uklad->addWidget(FNaglowek);
    uklad->addWidget(FSiatka, 1);
    FSiatka->OnGetText = [this](int, int w, QString& t) { Tekst(w, t); };
    FSiatka->OnGetEditStyle = [](int, int) { return int(TMTextGrid::esCheckBox); };
    FSiatka->OnGetCheckState = [this](int, int w, bool& z, bool& m) { StanWiersza(w, z, m); };
    FSiatka->OnButtonClick = [this](int, int w, bool z) { Klik(w, z); };
    FSiatka->OnKeyDown = [this](QKeyEvent* k, bool& h) { Klawisz(k, h); };
    FSiatka->OnGetGraphicNames = [this](int w, QStringList& nazwy) {
        if (w >= 0 && w < FKody.size())
            nazwy = QStringList{u"Uprawnienie"_s};
    };
    // The grid's home key would leave the hit the search moved to.
    FSiatka->OnNavigationRequest = [](int rodzaj, bool& obsluzony) {
        if (rodzaj == 4)
            obsluzony = true;
    };
    // The one section spans the grid.
    FWidokSiatki = FSiatka->viewport();
    FWidokSiatki->installEventFilter(this);
}

bool TSiatkaUprawnien::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // The viewport excludes the scroll bar, so the section narrows when one appears.
    if (zdarzenie->type() == QEvent::Resize && obiekt == FWidokSiatki)
        if (TMSection* sekcja = FNaglowek->GetSections().GetItem(0))
            sekcja->SetWidth(FSiatka->viewport()->width());
    return QObject::eventFilter(obiekt, zdarzenie);
}

// A refused row leaves `kod` untouched.
bool TSiatkaUprawnien::KodWiersza(int wiersz, int& kod) const
{
    if (wiersz < 0 || wiersz >= FKody.size())
        return false;
    kod = FKody.at(wiersz);
    return true;
}

void TSiatkaUprawnien::Tekst(int wiersz, QString& tekst) const
{
    int kod = 0;
    if (!KodWiersza(wiersz, kod)) {
        tekst.clear();
        return;
    }
    // The grid draws no indent of its own: the name is shifted by spaces of the indent's width.
    int wciecie = 0;
    // Codes outside the indent table's range leave the variable as it is, hence the zero above.
    PodajWciecieUprawnienia(kod, wciecie);
    // At least 1, as it is a divisor. The division rounds down: an indent of 32 with a space 5
    // wide gives 6 spaces.
    const int spacja = std::max(1, QFontMetrics(FSiatka->font()).horizontalAdvance(u' '));
    tekst = QString(wciecie / spacja, u' ') + NazwaUprawnienia(kod);
}

void TSiatkaUprawnien::StanWiersza(int wiersz, bool& zaznaczony, bool& zmienny) const
{
    int kod = 0;
    zaznaczony = zmienny = false;
    if (!KodWiersza(wiersz, kod))
        return;
    const TQORUprawnienia& zbior = FHaki.Zbior();
    zaznaczony = zbior.Contains(kod);
    // The rules correct the set they are given, so they run on a copy: drawing a row must not
    // change the edited set. Only the codes they return as forced are used.
    TQORUprawnienia kopia = zbior;
    const TQORUprawnienia wymuszone = LogiczniePoprawUprawnienia(kopia);
    // A ticked code that the operator may not give can still be cleared, but once cleared its box
    // is locked.
    zmienny = FHaki.Edytowalna() && !wymuszone.Contains(kod) &&
              !(kod == Uprawnienie::AdministracjaUzytkownikow && FHaki.ChronionaAdministracja()) &&
              (zaznaczony || !FHaki.Nadawalne || FHaki.Nadawalne(kod));
}

// Neither redraws nor notifies, so that a caller can make many changes and do both once.
void TSiatkaUprawnien::Zmien(int kod, bool dodac)
{
    TQORUprawnienia& zbior = FHaki.Zbior();
    const TQORUprawnienia przed = zbior;
    // Taking away a protected right 0 turns into adding it, so it stays in the set whichever path
    // asked.
    if (dodac || (kod == Uprawnienie::AdministracjaUzytkownikow && FHaki.ChronionaAdministracja()))
        zbior << kod;
    else
        zbior >> kod;
    LogiczniePoprawUprawnienia(zbior, &przed);
    // The rules may have added codes beyond the one asked for, so each new one is checked. A
    // single forbidden code brings the whole earlier set back, not just that code.
    if (FHaki.Nadawalne)
        for (int dodany : zbior.GetKody())
            if (!przed.Contains(dodany) && !FHaki.Nadawalne(dodany)) {
                zbior = przed;
                return;
            }
}

void TSiatkaUprawnien::Klik(int wiersz, bool zaznaczony)
{
    int kod = 0;
    if (!FHaki.Edytowalna() || !KodWiersza(wiersz, kod))
        return;
    Zmien(kod, zaznaczony);
    // Needed even when `Zmien` took the change back, so that the box shows the set and not the
    // click.
    FSiatka->Repaint();
    FHaki.PoZmianie();
}

void TSiatkaUprawnien::UstawUprawnienie(int kod, bool wartosc)
{
    // A code without a row gives -1, which `KodWiersza` refuses, so nothing changes.
    Klik(int(FKody.indexOf(kod)), wartosc);
}

void ObsluzKlawiszZaznaczania(QKeyEvent* klawisz, bool& obsluzony, TMTextGrid* siatka, TMStatusButtonBar* bar,
                              const TKlawiszeZaznaczania& klawisze)
{
    const Qt::KeyboardModifiers m = klawisz->modifiers();
    // The same characters typed on the main keyboard lack the keypad modifier and stay with the
    // grid.
    if ((m & (Qt::ControlModifier | Qt::AltModifier)) || !(m & Qt::KeypadModifier))
        return;
    const bool shift = (m & Qt::ShiftModifier) != 0;
    const int klucz = klawisz->key();
    if (klucz == Qt::Key_Plus || klucz == Qt::Key_Minus) {
        obsluzony = true;
        if (shift) {
            if (TMStatusButton* p = bar->FindButton(klucz == Qt::Key_Plus ? u"Wszystkie"_s : u"Zadne"_s))
                p->DoClick();
            // The button's own handler does the work and the notifying, so `PoZmianie` is not
            // called here.
            return;
        }
        const int wiersz = siatka->GetRow();
        klawisze.Ustaw(wiersz, klucz == Qt::Key_Plus);
        siatka->InvalidateRows(wiersz, wiersz);
        // On the last row the selection stays: with 10 rows, row 9 gives 10 < 10, which is false.
        if (wiersz + 1 < siatka->GetRowCount())
            siatka->SetRow(wiersz + 1);
        klawisze.PoZmianie();
    } else if (klucz == Qt::Key_Asterisk && !shift && klawisze.Stan) {
        obsluzony = true;
        for (int w = 0; w < siatka->GetRowCount(); ++w) {
            bool zmienny = false;
            bool zaznaczony = false;
            // Asked at the row's turn, not beforehand: turning over an earlier row may have forced
            // or freed this one.
            klawisze.Stan(w, zmienny, zaznaczony);
            if (zmienny)
                klawisze.Ustaw(w, !zaznaczony);
        }
        klawisze.PoOdwroceniu();
        klawisze.PoZmianie();
    }
}

void TSiatkaUprawnien::Klawisz(QKeyEvent* klawisz, bool& obsluzony)
{
    // Also stops Shift with + or -, so a read-only grid does not press the bar's buttons.
    if (!FHaki.Edytowalna())
        return;
    TKlawiszeZaznaczania klawisze;
    klawisze.Ustaw = [this](int wiersz, bool stan) {
        // One code may free or force others: the whole grid is drawn again.
        if (int kod = 0; KodWiersza(wiersz, kod))
            Zmien(kod, stan);
        FSiatka->Repaint();
    };
    klawisze.Stan = [this](int wiersz, bool& zmienny, bool& zaznaczony) {
        // The two flags come in opposite orders in the hook and in `StanWiersza`. Both are
        // `bool&`, so the compiler would not notice a mix-up.
        StanWiersza(wiersz, zaznaczony, zmienny);
    };
    klawisze.PoOdwroceniu = [this] { FSiatka->Repaint(); };
    klawisze.PoZmianie = FHaki.PoZmianie;
    ObsluzKlawiszZaznaczania(klawisz, obsluzony, FSiatka, FBar, klawisze);
}

void TSiatkaUprawnien::ZaznaczWszystkie(bool wartosc)
{
    // A locked row (forced by the rules, or right 0 of the own record) keeps its state whatever its place. A
    // row that a later row forced when its turn came is free once that row is cleared, so the pass repeats.
    for (TQORUprawnienia przed; przed != FHaki.Zbior();) {
        przed = FHaki.Zbior();
        for (int w = 0; w < FKody.size(); ++w) {
            bool zaznaczony = false;
            bool zmienny = false;
            StanWiersza(w, zaznaczony, zmienny);
            if (zmienny && zaznaczony != wartosc)
                Zmien(FKody.at(w), wartosc);
        }
    }
    // `Klik` does not ask whether the row is free, so code 2 is taken out even if the pass above
    // skipped it; the rules then run on the result.
    if (!wartosc)
        UstawUprawnienie(2, false);
    FSiatka->Repaint();
    FHaki.PoZmianie();
}

// `tekst` has to be in lower case already, as only the names are lowered here. Without a hit the
// current row and `nr` stay as they were.
bool TSiatkaUprawnien::Szukaj(const QString& tekst, std::deque<int>& wyniki, int& nr)
{
    wyniki.clear();
    for (int w = 0; w < FKody.size(); ++w)
        if (NazwaUprawnienia(FKody.at(w)).toLower().contains(tekst)) {
            wyniki.push_back(w);
            if (wyniki.size() == 1) {
                FSiatka->SetRow(w);
                FSiatka->setFocus();
                nr = 0;
            }
        }
    return !wyniki.empty();
}

void TSiatkaUprawnien::Przejdz(bool naprzod, const std::deque<int>& wyniki, int& nr)
{
    if (wyniki.empty())
        return;
    // Stops at both ends instead of wrapping: with 3 hits, forward from 2 gives min(3, 2) = 2 and
    // back from 0 gives max(-1, 0) = 0.
    nr = naprzod ? std::min(nr + 1, int(wyniki.size()) - 1) : std::max(nr - 1, 0);
    FSiatka->SetRow(wyniki.at(std::size_t(nr)));
    FSiatka->setFocus();
}

std::optional<bool> TSiatkaUprawnien::Kontekst(QString& tekst, std::deque<int>& wyniki, int& nr,
                                               const TTekstyKontekstu& teksty)
{
    // The dialog edits a copy, so cancelling leaves the caller's text and hits alone.
    QString wpisany = tekst;
    bool cyfry = false;
    if (!PokazWyszukiwanieKontekstowe(wpisany, cyfry, u"OknoUprUz"_s, nullptr, false, QString(), QString(),
                                      0))
        return std::nullopt;
    if (wpisany.isEmpty()) {
        wyniki.clear();
        FHaki.PoZmianie();
        return std::nullopt;
    }
    tekst = wpisany.toLower();
    const bool znaleziono = Szukaj(tekst, wyniki, nr);
    // Called before the message box, so the window's buttons already match the new hits while the
    // message is open.
    FHaki.PoZmianie();
    if (znaleziono)
        TxTools::MsgBox(teksty.Znaleziono + tekst + u"\":"_s + QString::number(wyniki.size()),
                        teksty.TytulZnaleziono, TxTools::mbIconInformation);
    else
        TxTools::MsgBox(teksty.Brak + tekst + u'"', teksty.TytulBrak, TxTools::mbIconInformation);
    return znaleziono;
}

void TSiatkaUprawnien::UstawWyglad(bool doEdycji, const QWidget* wzor)
{
    // Without a colour group the colour applies to the active, inactive and disabled states alike.
    // Only the colour changes; the grid is not disabled, so it can still be scrolled and searched.
    QPalette paleta = FSiatka->palette();
    paleta.setColor(QPalette::Text, doEdycji ? wzor->palette().color(QPalette::Text)
                                             : wzor->palette().color(QPalette::Disabled, QPalette::Text));
    FSiatka->setPalette(paleta);
}
