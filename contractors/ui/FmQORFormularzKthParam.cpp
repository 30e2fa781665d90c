/*
 * Edits a parameter's name and its ordered list of text values, which the user can extend, change,
 * delete and rearrange. The grid draws straight from the record through callbacks, with one extra
 * row after the last value for typing a new one. Accepted text goes through GrWartosciAcceptText
 * and moves through SBarListaButtonClick; both change the record first, then the grid, then the
 * state of the buttons. CzyMoznaPrzesunac is the single rule for moving, used to enable the
 * buttons and again when one is pressed.
 */
#include "contractors/ui/FmQORFormularzKthParam.h"

#include "contractors/DmQORKthParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORFormularzKthParam_detail
{

const QString Sekcja = u"QorWyDok_FQorFmPK"_s;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

} // namespace FmQORFormularzKthParam_detail

namespace fpk = FmQORFormularzKthParam_detail;

TFmQORFormularzKthParam::TFmQORFormularzKthParam(QWidget* owner, TDmQORKthParam* parametr)
    : TFmQORFormularzElementu(owner, parametr), Parametr(parametr)
{
    setObjectName(u"FmQORFormularzKthParam"_s);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(48, 8, 8, 8);
    auto* wierszNazwy = new QHBoxLayout;
    LblNazwa = new QLabel(fpk::Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), PodajObszar());
    LblNazwa->setObjectName(u"LblNazwa"_s);
    EdNazwa = new QLineEdit(PodajObszar());
    EdNazwa->setObjectName(u"EdNazwa"_s);
    OgraniczDoKolumny(EdNazwa, u"KthParam"_s, u"Nazwa"_s);
    LblNazwa->setBuddy(EdNazwa);
    wierszNazwy->addWidget(LblNazwa);
    wierszNazwy->addWidget(EdNazwa, 1);
    uklad->addLayout(wierszNazwy);
    PowiazZmiane(EdNazwa);

    PanWartosci = new QFrame(PodajObszar());
    PanWartosci->setObjectName(u"PanWartosci"_s);
    PanWartosci->setFrameShape(QFrame::Panel);
    PanWartosci->setFrameShadow(QFrame::Sunken);
    auto* ukladWartosci = new QVBoxLayout(PanWartosci);
    ukladWartosci->setContentsMargins(1, 1, 1, 1);
    ukladWartosci->setSpacing(0);
    HdWartosci = new TMHeader(PanWartosci);
    HdWartosci->setObjectName(u"HdWartosci"_s);
    HdWartosci->GetSections().Add(u"Tekst"_s, fpk::Tekst(u"HdWartosSections1Title"_s, u"Wartości"_s), 326,
                                  true, false, Qt::AlignHCenter | Qt::AlignVCenter);
    ukladWartosci->addWidget(HdWartosci);
    GrWartosci = new TMTextGrid(PanWartosci, HdWartosci, u"GrWartosci"_s);
    GrWartosci->setSelectionBehavior(QAbstractItemView::SelectRows);
    ukladWartosci->addWidget(GrWartosci, 1);
    uklad->addWidget(PanWartosci, 1);
    // The editor of a cell takes no more than a value's column holds.
    const int dlugosc = Element->PodajBazeDanych()->PodajDlugoscKolumny(u"KthParWartosc"_s, u"Tekst"_s);
    GrWartosci->OnGetEditLimit = [dlugosc](int, int, int& limit) { limit = dlugosc; };

    // Rows from 0 to one below the count are values, and the row equal to the count is the entry
    // row. Both tests ask the record at each call, so they stay right after a value is added or
    // removed.
    const auto wartosc = [this](int wiersz) {
        return wiersz >= 0 && wiersz < Parametr->PodajLiczbeWartosci();
    };
    const auto wejscie = [this](int wiersz) { return wiersz == Parametr->PodajLiczbeWartosci(); };
    GrWartosci->OnGetText = [this, wartosc, wejscie](int, int wiersz, QString& tekst) {
        tekst = wartosc(wiersz)   ? Parametr->PodajTekstWartosci(wiersz)
                : wejscie(wiersz) ? fpk::Tekst(u"Txt"_s, u"<nowy tekst>"_s)
                                  : QString();
    };
    GrWartosci->OnGetEditText = [this, wartosc](int, int wiersz, QString& tekst) {
        tekst = wartosc(wiersz) ? Parametr->PodajTekstWartosci(wiersz) : QString();
    };
    GrWartosci->OnGetAlignment = [wejscie](int, int wiersz, Qt::Alignment& wyrownanie) {
        wyrownanie = (wejscie(wiersz) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    };
    // Colours just the entry row, bright green while it is the current row of the focused grid and
    // dark green otherwise. The colours of value rows are left untouched.
    GrWartosci->OnGetColors = [this, wejscie](int, int wiersz, QColor&, QColor& tekst) {
        if (CzyMoznaZapisac() && wejscie(wiersz))
            tekst = wiersz == GrWartosci->GetRow() && GrWartosci->hasFocus() ? QColor(0, 255, 0)
                                                                             : QColor(0, 128, 0);
    };
    GrWartosci->OnGetEditStyle = [this, wartosc, wejscie](int, int wiersz) {
        return CzyMoznaZapisac() && (wartosc(wiersz) || wejscie(wiersz)) ? int(TMTextGrid::esSimple)
                                                                         : int(TMTextGrid::esNone);
    };
    GrWartosci->OnAcceptText = [this](int kolumna, int wiersz, const QString& tekst, int) {
        GrWartosciAcceptText(kolumna, wiersz, tekst);
    };
    // Whether a value can move depends on the current row, so each change of cell refreshes the
    // buttons.
    GrWartosci->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    GrWartosci->OnKeyDown = [this](QKeyEvent* klawisz, bool& obsluzony) {
        if (klawisz->modifiers() == Qt::ShiftModifier &&
            (klawisz->key() == Qt::Key_Up || klawisz->key() == Qt::Key_Down)) {
            // The keys go through the buttons, so a move by keyboard meets the same checks as one
            // by mouse. The key counts as handled even when the value cannot move, which keeps the
            // grid from acting on it as well.
            SBarLista->ButtonByName(klawisz->key() == Qt::Key_Up ? u"WGore"_s : u"WDol"_s).DoClick();
            obsluzony = true;
        }
    };
    PowiazZmiane(GrWartosci);

    SBarLista = new TMStatusButtonBar(PodajObszar());
    SBarLista->setObjectName(u"SBarLista"_s);
    SBarLista
        ->AddButton(u"WGore"_s, fpk::Tekst(u"SBarListButtons1Text_00001"_s, u"przesuń"_s),
                    QKeySequence(Qt::SHIFT | Qt::Key_Up))
        ->SetShortCutText(u"Shift+w górę"_s);
    SBarLista
        ->AddButton(u"WDol"_s, fpk::Tekst(u"SBarListButtons1Text_00002"_s, u"przesuń"_s),
                    QKeySequence(Qt::SHIFT | Qt::Key_Down))
        ->SetShortCutText(u"Shift+w dół"_s);
    SBarLista->SetOnButtonClick(
        [this](TMStatusButton* p, bool& obsluzony) { obsluzony = SBarListaButtonClick(p); });
    uklad->addWidget(SBarLista);
    resize(349 + 40, 371 + 40);
}

// The grid is a child widget and is destroyed by the base destructor, after this class's part is
// gone. A late selection or repaint would then call methods of a half-destroyed window, so these
// two callbacks are cut first.
TFmQORFormularzKthParam::~TFmQORFormularzKthParam()
{
    GrWartosci->OnSelectCell = nullptr;
    GrWartosci->OnGetColors = nullptr;
}

// Ties this window to the TDmQORKthParam type, which is what makes the cast in the factory valid.
// The window is created without an owner, so the returned unique_ptr alone owns it.
void TFmQORFormularzKthParam::Zarejestruj()
{
    TDmQORElement::ZarejestrujFormularz<TDmQORKthParam>([](TDmQORElement& element) {
        return std::make_unique<TFmQORFormularzKthParam>(nullptr, &static_cast<TDmQORKthParam&>(element));
    });
}

bool TFmQORFormularzKthParam::CzyMoznaZapisac()
{
    return Element->PodajBazeDanych()->GetUprawnienia().Contains(1);
}

void TFmQORFormularzKthParam::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"ParametrLista"_s;
    nakladka.clear();
}

void TFmQORFormularzKthParam::DostosujFormularz()
{
    const int rodzaj = Parametr->PodajWymagany();
    const QString nazwaRodzaju = rodzaj == 0 ? fpk::Tekst(u"strKonte"_s, u"sklepów"_s)
                                 : rodzaj == 1
                                     ? fpk::Tekst(u"TFmQORFoDostosujstrKonte_00001"_s, u"stałych klientów"_s)
                                     : u"???"_s;
    setWindowTitle(Parametr->CzyNowy() ? fpk::Tekst(u"str"_s, u"Nowy parametr "_s) + nazwaRodzaju
                                       : fpk::Tekst(u"str_00001"_s, u"Parametr "_s) + nazwaRodzaju + u" ["_s +
                                             QString::number(Parametr->PodajId()) + u"]"_s);
}

void TFmQORFormularzKthParam::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(Parametr->PodajNazwa());
        EdNazwa->setEnabled(CzyMoznaZapisac());
    } else if (kontrolka == GrWartosci) {
        // Three values give four rows with the right to save and three without it, when the grid
        // is also disabled.
        GrWartosci->SetRowCount(Parametr->PodajLiczbeWartosci() + (CzyMoznaZapisac() ? 1 : 0));
        GrWartosci->setEnabled(CzyMoznaZapisac());
        GrWartosci->Repaint();
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzKthParam::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdNazwa && CzyMoznaZapisac())
        Parametr->UstawNazwe(EdNazwa->text());
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

// Handles adding, changing and deleting. The row equal to the number of values adds, and empty
// text over an existing value deletes it.
void TFmQORFormularzKthParam::GrWartosciAcceptText(int kolumna, int wiersz, const QString& tekst)
{
    const int ile = Parametr->PodajLiczbeWartosci();
    if (!CzyMoznaZapisac() || kolumna != 0 || wiersz < 0 || wiersz > ile)
        return;
    // The text is normalized before the tests for emptiness, so input that normalizes to nothing
    // is treated as empty.
    const QString t = TDmQORKthParam::NormalizujTekstWartosci(tekst);
    if (wiersz == ile) {
        if (t.isEmpty())
            return;
        Parametr->DodajWartosc(t);
        // The row count must grow before the cursor moves. With two values the entry row is 2;
        // after the addition there are three values and four rows, and the cursor goes to row 3.
        DostosujKontrolke(GrWartosci);
        // The cursor stays on the entry row, so values can be typed one after another.
        GrWartosci->SetRow(Parametr->PodajLiczbeWartosci());
    } else if (t.isEmpty()) {
        Parametr->UsunWartosc(wiersz);
        DostosujKontrolke(GrWartosci);
    } else {
        Parametr->ZmienWartosc(wiersz, t);
        // The number of rows is unchanged, so redrawing this one is enough.
        GrWartosci->InvalidateRows(wiersz, wiersz);
    }
    UstawStanKontrolek();
}

void TFmQORFormularzKthParam::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrWartosci) {
        if (GrWartosci->GetEditing())
            GrWartosci->HideEditorNoMove();
        // The row is read after the editor is closed, because accepting text can change both the
        // cursor and the number of rows. On the last row the cursor stays put, and focus remains
        // in the grid in every case.
        const int wiersz = GrWartosci->GetRow() + 1;
        if (wiersz < GrWartosci->GetRowCount())
            GrWartosci->SetRow(wiersz);
        GrWartosci->setFocus();
        przejdzDalej = false;
        return;
    }
    TFmQORFormularzElementu::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

// With three values, row 0 can go down, row 2 can go up, row 1 can go both ways, and the entry row
// 3 cannot move at all.
bool TFmQORFormularzKthParam::CzyMoznaPrzesunac(bool wDol)
{
    const int ile = Parametr->PodajLiczbeWartosci();
    const int wiersz = GrWartosci->GetRow();
    QWidget* aktywna = PodajAktywnaKontrolke();
    // While a cell is being edited the focus may lie in a child of the grid, which has to count as
    // the grid too.
    const bool siatka = aktywna == GrWartosci || (aktywna != nullptr && GrWartosci->isAncestorOf(aktywna));
    if (!CzyMoznaZapisac() || ile < 2 || !siatka || wiersz < 0 || wiersz >= ile)
        return false;
    return wDol ? wiersz < ile - 1 : wiersz > 0;
}

void TFmQORFormularzKthParam::UstawStanKontrolek()
{
    TFmQORFormularzElementu::UstawStanKontrolek();
    SBarLista->BeginUpdate();
    try {
        SBarLista->ButtonByName(u"WGore"_s).SetEnabled(CzyMoznaPrzesunac(false));
        SBarLista->ButtonByName(u"WDol"_s).SetEnabled(CzyMoznaPrzesunac(true));
    } catch (...) {
        SBarLista->EndUpdate();
        throw;
    }
    SBarLista->EndUpdate();
}

bool TFmQORFormularzKthParam::SBarListaButtonClick(TMStatusButton* przycisk)
{
    const bool wDol = przycisk->HasName(u"WDol"_s);
    // The condition is checked again at the moment of the move, as the call can come from the
    // grid's keys as well. False tells the bar that the press was not handled.
    if ((!wDol && !przycisk->HasName(u"WGore"_s)) || !CzyMoznaPrzesunac(wDol))
        return false;
    const int wiersz = GrWartosci->GetRow();
    const int cel = wDol ? wiersz + 1 : wiersz - 1;
    // Moving row 1 down swaps values 1 and 2, and the cursor follows the value to row 2. An open
    // editor is discarded before the cursor moves, since its text belongs to the old row, which
    // now holds the other value.
    Parametr->ZamienWartosci(wiersz, cel);
    GrWartosci->DiscardEditor();
    GrWartosci->SetRow(cel);
    GrWartosci->Repaint();
    UstawStanKontrolek();
    return true;
}
