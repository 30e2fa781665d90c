/*
 * Shows the goods kinds as a small tree of check boxes in a pop-up and hands the choice back to
 * the goods list. The rows, their states and the folded branch live in Filtr; the grid keeps no
 * copy and asks for them through its callbacks while painting. WybierzTypyTowarow runs one
 * session: it loads Filtr from the list, restores the folding, scroll position and row of the last
 * time, shows the window modally and writes Filtr back on OK alone. A change to Filtr therefore
 * has to be followed by a repaint, and by a new row count when the branch is folded or opened.
 */
#include "dialogs/ui/FmQORFiltrTypyTowarow.h"

#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/MacShiftColor.h"

#include <QFrame>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstPanelu(const char* id, const char* domyslny)
{
    // The identifier is plain Latin-1, but the default text is decoded as UTF-8 because it holds
    // Polish letters, as in "Filtr sklepów".
    return TMLgTools::GetString(u"QorWyDok_FQorFTpT"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}
} // namespace

TFmQORFiltrTypyTowarow::TFmQORFiltrTypyTowarow(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORFiltrTypyTowarow"_s);
    setWindowTitle(TekstPanelu("Caption", "Filtr sklepów"));
    // A drop-down: no border, and a click outside closes it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    resize(244, 291);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    PanDrzewko = new QFrame(PodajObszar());
    PanDrzewko->setObjectName(u"PanDrzewko"_s);
    PanDrzewko->setFrameStyle(QFrame::Box | QFrame::Plain);
    uklad->addWidget(PanDrzewko);
    auto* drzewko = new QVBoxLayout(PanDrzewko);
    drzewko->setContentsMargins(1, 1, 1, 1);
    HdTree = new TMHeader(PanDrzewko);
    HdTree->GetSections().Add(u"Typ"_s, QString(), 200, true, false);
    HdTree->setStretchLastSection(true);
    HdTree->hide();
    GrTree = new TMTextGrid(PanDrzewko, HdTree, u"GrTree"_s);
    GrTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrTree->setShowGrid(false);
    QFont czcionka(u"Arial"_s);
    czcionka.setPixelSize(13);
    GrTree->setFont(czcionka);
    drzewko->addWidget(GrTree);

    // Shared by the grid's callbacks below. When it answers false they return early, so a row that
    // the filter does not know is drawn empty and without a check mark.
    auto wiersz = [this](int r, TQORFiltrTypowTowarow::TWiersz& w) { return Filtr.PodajWiersz(r, w); };
    GrTree->OnGetText = [wiersz](int, int r, QString& t) {
        TQORFiltrTypowTowarow::TWiersz w;
        if (!wiersz(r, w))
            return;
        // The tree's levels and its one branch, drawn in the text.
        const QString galaz = w.MaDzieci ? (w.Rozwiniety ? u"[-] "_s : u"[+] "_s) : QString();
        // Each level indents by six spaces, so a row at level 1 starts after 6 spaces, and a row
        // with children gets its "[-] " or "[+] " before the text.
        t = QString(w.Poziom * 6, u' ') + galaz + w.Tekst;
    };
    GrTree->OnGetEditStyle = [](int, int) { return int(TMTextGrid::esCheckBox); };
    GrTree->OnGetCheckState = [wiersz](int, int r, bool& z, bool& m) {
        TQORFiltrTypowTowarow::TWiersz w;
        m = false;
        z = false;
        if (!wiersz(r, w))
            return;
        // A partly checked row has the state 0 and is drawn ticked like a full one; the grey text
        // set in OnGetColors is what tells them apart.
        z = w.Stan >= 0;
        m = w.Dostepny;
    };
    // The tree stands on the button face; the row under the pointer and the current row are shaded toward
    // the selection blue, the current one more and in the panel's text colour.
    GrTree->SetColorsOverSelection(true);
    {
        QPalette paleta = GrTree->palette();
        paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
        paleta.setColor(QPalette::Text, paleta.color(QPalette::ButtonText));
        GrTree->setPalette(paleta);
    }
    // Without tracking Qt sends mouse moves just while a button is held, and eventFilter could not
    // follow the pointer.
    GrTree->setMouseTracking(true);
    GrTree->viewport()->installEventFilter(this);
    GrTree->OnGetColors = [this, wiersz](int, int r, QColor& tlo, QColor& tekst) {
        TQORFiltrTypowTowarow::TWiersz w;
        if (!wiersz(r, w))
            return;
        const QColor twarz = GrTree->palette().color(QPalette::Button);
        const QColor niebieski(0, 120, 215);
        // The current row is settled first and returns, so neither the pointer's shade nor the
        // grey text is applied to it.
        if (r == GrTree->GetRow()) {
            tlo = MacShiftColor(twarz, niebieski, 20);
            tekst = palette().color(QPalette::WindowText);
            return;
        }
        if (r == WierszPodKursorem)
            tlo = MacShiftColor(twarz, niebieski, 10);
        // A partly checked "Towary" and an unavailable kind are grey.
        if (w.Stan == 0 || !w.Dostepny)
            tekst = QColor(Qt::gray);
    };
    // The whole viewport is repainted, not just the clicked cell, so that other rows show their
    // present state as well.
    GrTree->OnButtonClick = [this](int, int r, bool z) {
        Filtr.UstawZaznaczenie(r, z);
        GrTree->viewport()->update();
        UstawStanKontrolek();
    };
    GrTree->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    // Row 0 is the row with the branch; a double click on another row does not fold anything.
    connect(GrTree, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.row() == 0)
            PrzelaczGalaz();
    });

    // The button's own key is F2. Enter reaches it through ObsluzEnter, which is why the shown
    // shortcut text names both.
    StatBar->AddButton(u"OK"_s, u"Zastosuj"_s, QKeySequence(Qt::Key_F2))->SetShortCutText(u"F2, Enter"_s);
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(u"QorWyDok_FQorFTpT"_s,
                         {u"PrevCtrl"_s, u"NextCtrl"_s, u"Enter"_s, u"CtrlEnter"_s, u"OK"_s, u"Anuluj"_s});
    // The branch opens and closes from the keyboard too.
    StatBar->AddButton(u"Galaz"_s, u"Galaz"_s, QKeySequence(Qt::Key_Space), false);
}

void TFmQORFiltrTypyTowarow::PrzelaczGalaz()
{
    const int biezacy = GrTree->GetRow();
    // The filter changes first and answers with the row to stand on, a negative one meaning no
    // move. The grid must learn its new row count before SetRow, since after opening the branch
    // the target may lie beyond the old count.
    const int nowy = Filtr.Zwiniete ? Filtr.Rozwin(biezacy) : Filtr.Zwin(biezacy);
    DostosujKontrolke(GrTree);
    if (nowy >= 0)
        GrTree->SetRow(nowy);
    UstawStanKontrolek();
}

void TFmQORFiltrTypyTowarow::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == GrTree) {
        GrTree->SetRowCount(Filtr.PodajLiczbeWierszy());
        GrTree->viewport()->update();
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORFiltrTypyTowarow::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter in the tree presses OK and returns without the base handler, so the focus does not
    // move on to another control.
    if (kontrolka == GrTree) {
        przejdzDalej = false;
        StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

bool TFmQORFiltrTypyTowarow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                            bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Galaz"_s)) {
        PrzelaczGalaz();
        return true;
    }
    // An empty result means the button was neither handled nor refused there, and it goes on to
    // the base; a false inside the result is an answer and is returned as it is.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORFiltrTypyTowarow::mousePressEvent(QMouseEvent* zdarzenie)
{
    // A Qt pop-up also receives presses made outside of it, with positions relative to itself, so
    // a point outside rect() is a click elsewhere. It goes through the Cancel button, so the
    // window closes the same way as with Escape.
    if (!rect().contains(zdarzenie->position().toPoint())) {
        StatBar->ButtonByName(u"Anuluj"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::mousePressEvent(zdarzenie);
}

bool TFmQORFiltrTypyTowarow::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // The window base may watch the whole application's events, from before the grid is built.
    if (GrTree != nullptr && obiekt == GrTree->viewport()) {
        if (zdarzenie->type() == QEvent::MouseMove) {
            const int r = GrTree->rowAt(static_cast<QMouseEvent*>(zdarzenie)->position().toPoint().y());
            // rowAt gives -1 below the last row, and a row past the filter's count is turned into
            // -1 too, which removes the shade.
            UstawWierszPodKursorem(r < Filtr.PodajLiczbeWierszy() ? r : -1);
        } else if (zdarzenie->type() == QEvent::Leave) {
            UstawWierszPodKursorem(-1);
        }
    }
    return TFmQORWDDlgBase::eventFilter(obiekt, zdarzenie);
}

void TFmQORFiltrTypyTowarow::UstawWierszPodKursorem(int wiersz)
{
    if (wiersz == WierszPodKursorem)
        return;
    WierszPodKursorem = wiersz;
    GrTree->viewport()->update();
}

bool TFmQORFiltrTypyTowarow::WybierzTypyTowarow(TDmQORListaTowarow& lista, QPoint punkt, int szerokosc,
                                                TFmQORWykazTowarow::TStanTypow& stan)
{
    auto okno = std::make_unique<TFmQORFiltrTypyTowarow>(nullptr);
    okno->Filtr.Wczytaj(lista);
    okno->setGeometry(punkt.x(), punkt.y(), szerokosc > 0 ? szerokosc : okno->width(), okno->height());
    okno->Filtr.Zwiniete = stan.Zwiniete;
    // Fills the grid's row count from the filter. It has to follow the folding above and precede
    // the scroll position and row below, which need the rows to exist.
    okno->DostosujWszystkieKontrolki();
    if (stan.GornyWiersz >= 0)
        okno->GrTree->verticalScrollBar()->setValue(stan.GornyWiersz);
    if (stan.Wiersz >= 0)
        okno->GrTree->SetRow(stan.Wiersz);
    const bool ok = okno->ShowModal() == 1;
    if (ok)
        okno->Filtr.Zapisz(lista);
    // The view state goes back to the caller after Cancel as well, so the next opening starts at
    // the same row, scroll position and folding even when the choice itself was dropped.
    stan.Wiersz = okno->GrTree->GetRow();
    stan.GornyWiersz = okno->GrTree->verticalScrollBar()->value();
    stan.Zwiniete = okno->Filtr.Zwiniete;
    return ok;
}

void TFmQORFiltrTypyTowarow::Zarejestruj()
{
    // Hands the goods list two function pointers, through which it can open this panel and
    // describe the filter without naming the panel's class.
    TFmQORWykazTowarow::UstawWybierzTypyTowarow(&TFmQORFiltrTypyTowarow::WybierzTypyTowarow);
    TFmQORWykazTowarow::UstawOpisFiltruTypowTowarow(&TQORFiltrTypowTowarow::OpisFiltru);
}
