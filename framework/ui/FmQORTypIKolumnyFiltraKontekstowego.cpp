/*
 * Lets the user pick, in a frameless popup, one of two filter kinds and the columns it searches.
 * Wykonaj edits copies of both column sets and writes back the chosen kind's set on acceptance.
 * The list has fixed rows: 0 and 3 are headings, 1 and 2 the kinds, and from 4 on come the columns
 * of the current kind. PodajDaneWiersza derives these rows from the copies, and DostosujKontrolke
 * redraws the list from it after a change. A click outside the popup accepts or cancels, for which
 * a timer and the mouse handlers grab the mouse.
 */
#include "framework/ui/FmQORTypIKolumnyFiltraKontekstowego.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MacShiftColor.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORFiltrKontekstowy.h"

#include <QCursor>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace FmQORTypIKolumnyFiltraKontekstowego_detail
{
const QString Sekcja = QStringLiteral("QorWyDok_FQorFiKK");

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}
} // namespace FmQORTypIKolumnyFiltraKontekstowego_detail

TFmQORTypIKolumnyFiltraKontekstowego::TFmQORTypIKolumnyFiltraKontekstowego() : TFmQORWDDlgBase(nullptr)
{
    using namespace FmQORTypIKolumnyFiltraKontekstowego_detail;
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(Tekst(QStringLiteral("Caption_00001"), QStringLiteral("Typ i kolumny")));
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    GrTree = new QListWidget(PodajObszar());
    GrTree->setObjectName(QStringLiteral("GrTree"));
    GrTree->setMouseTracking(true);
    {
        // Button face under the rows; the hot row and the selected row are shifted toward blue.
        const QColor tlo = palette().color(QPalette::Button);
        const QColor niebieski(0, 120, 215);
        GrTree->setStyleSheet(
            QStringLiteral("QListWidget { background: %1; } QListWidget::item:hover:!selected { background: %2; } "
                           "QListWidget::item:selected { background: %3; color: %4; }")
                .arg(tlo.name(), MacShiftColor(tlo, niebieski, 10).name(), MacShiftColor(tlo, niebieski, 20).name(),
                     palette().color(QPalette::WindowText).name()));
    }
    uklad->addWidget(GrTree);
    connect(GrTree, &QListWidget::itemChanged, this, [this](QListWidgetItem* element) {
        // DostosujKontrolke changes texts, flags and boxes too, and each change raises this
        // signal. Without the guard a redraw would be taken for a toggle by the user and start
        // another redraw.
        if (FWypelnianie)
            return;
        // Qt reports a click on a box twice, first as itemChanged and then as itemClicked. The
        // flag tells the second handler that the work is done; otherwise ticking row 5 would set
        // column 1 here and clear it again there.
        FPrzelaczonoPole = true;
        UstawZaznaczenie(GrTree->row(element), element->checkState() == Qt::Checked);
    });
    // A toggle by the keyboard is followed by no click; each click starts afresh.
    connect(GrTree, &QListWidget::itemPressed, this, [this] { FPrzelaczonoPole = false; });
    connect(GrTree, &QListWidget::itemClicked, this, [this](QListWidgetItem* element) {
        // Reading the flag also clears it, so it covers one click only.
        const bool przelaczono = std::exchange(FPrzelaczonoPole, false);
        if (przelaczono || !(element->flags() & Qt::ItemIsEnabled))
            return;
        // A click on the text beside the box counts as well: on row 6 it flips column 2, and on a
        // kind row it selects that kind unless it is already current.
        const int wiersz = GrTree->row(element);
        if (wiersz == 1 || wiersz == 2) {
            if (wiersz - 1 != Rodzaj)
                UstawRodzaj(wiersz - 1);
        } else if (wiersz >= 4 && wiersz - 4 < Biezace().GetIleDostepnych()) {
            UstawZaznaczenie(wiersz, !Biezace().GetWybrane(wiersz - 4));
        }
    });
    connect(GrTree, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* element) {
        // The first click of the pair has already passed through itemClicked. On the other kind's
        // row it made that kind current, so the double click accepts it; on a column row it
        // flipped the box, which WybierzTylko overrides by clearing the whole set first.
        const int wiersz = GrTree->row(element);
        if ((wiersz == 1 || wiersz == 2) && wiersz - 1 == Rodzaj) {
            if (CzyWyborPoprawny())
                Kliknij(QStringLiteral("OK"));
        } else if (wiersz >= 4) {
            WybierzTylko(wiersz);
        }
    });
    // A heading is never the current row: the cursor steps over it in the direction it moved.
    connect(GrTree, &QListWidget::currentRowChanged, this, [this](int wiersz) {
        // Moving down from 2 to 3 gives 3 > 2 and goes on to 4; moving up from 4 to 3 goes to 2.
        // Moving up from 1 to 0 would give -1, so the cursor returns to 1. The setCurrentRow call
        // enters this handler again with the final row, and that inner pass updates the controls.
        if (wiersz == 0 || wiersz == 3) {
            const bool wDol = wiersz > FPoprzedniWiersz;
            int cel = wDol && wiersz + 1 < GrTree->count() ? wiersz + 1 : wiersz - 1;
            if (cel < 0)
                cel = wiersz + 1;
            FPoprzedniWiersz = cel;
            GrTree->setCurrentRow(cel);
            return;
        }
        FPoprzedniWiersz = wiersz;
        UstawStanKontrolek();
    });

    setMouseTracking(true);
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    // Over the list and the button bar the child widgets receive the mouse moves, so the window
    // polls the pointer to notice that it has left.
    Timer->setInterval(100);
    connect(Timer, &QTimer::timeout, this, &TFmQORTypIKolumnyFiltraKontekstowego::TimerTimer);

    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("Zastosuj"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Rezygnacja"), QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(QStringLiteral("ZapiszJakoDomyslne"), QStringLiteral("Zapisz jako kolumny domyślne"),
                       QKeySequence(Qt::Key_F3));
    StatBar->AddButton(QStringLiteral("Wszystkie"), QStringLiteral("Zazn. wsz."), QKeySequence(Qt::Key_Insert));
    StatBar->AddButton(QStringLiteral("Zadne"), QStringLiteral("Odzn. wsz."), QKeySequence(Qt::Key_Delete));
    PrzetlumaczPrzyciski(Sekcja, {
                                     {"PrevCtrl", "StatBarButtonsPrevCtrlText_00001"},
                                     {"NextCtrl", "StatBarButtonsNextCtrlText_00001"},
                                     {"Enter", "StatBarButtonsEnterText_00001"},
                                     {"CtrlEnter", "StatBarButtonsCtrlEnteText_00001"},
                                     {"OK", "StatBarButtonsOKText_00001"},
                                     {"Anuluj", "StatBarButtonsAnulujText_00001"},
                                     {"ZapiszJakoDomyslne", "StatBarButtonsZapiszJaText_00001"},
                                     {"Wszystkie", "StatBarButtonsWszystkiText_00001"},
                                     {"Zadne", "StatBarButtonsZadneText_00001"},
                                 });
}

// Returns true when a choice was accepted and written to filtr and to the column set of the chosen
// kind. On false those stay as they were, yet tekstoweListy or liczboweListy may have changed,
// because saving the default columns writes to them at once, even if the popup is cancelled later.
bool TFmQORTypIKolumnyFiltraKontekstowego::Wykonaj(TQORFiltrKontekstowy& filtr, TQORPolaFiltrowane& tekstowe,
                                                   TQORPolaFiltrowane& liczbowe, int lewo, int gora, int szerokosc,
                                                   TQORPolaFiltrowane& tekstoweListy,
                                                   TQORPolaFiltrowane& liczboweListy)
{
    TFmQORTypIKolumnyFiltraKontekstowego okno;
    okno.Rodzaj = filtr.Rodzaj;
    okno.KopiaTekstowych.Kopiuj(tekstowe);
    okno.KopiaLiczbowych.Kopiuj(liczbowe);
    okno.TekstoweListy = &tekstoweListy;
    okno.LiczboweListy = &liczboweListy;
    const int n = std::max(okno.KopiaTekstowych.GetIleDostepnych(), okno.KopiaLiczbowych.GetIleDostepnych());
    // With no columns for either kind there is nothing to choose, and the popup is not shown.
    if (n == 0)
        return false;
    // A kind without columns cannot stay current, so the other one replaces it. The check above
    // guarantees that the other one has some.
    if (okno.KopiaTekstowych.GetIleDostepnych() == 0)
        okno.Rodzaj = 1;
    else if (okno.KopiaLiczbowych.GetIleDostepnych() == 0)
        okno.Rodzaj = 0;
    // With rows of 18 pixels and 6 columns in the longer list, the rows take 18 * (6 + 4) = 180
    // pixels, to which the bar, a margin and the frame are added. The total stops at 400.
    const int wiersz = std::max(okno.GrTree->fontMetrics().height() + 4, 18);
    // High enough for the longer column list, so switching the kind never resizes the popup.
    const int wysokosc =
        std::min(400, wiersz * (n + 4) + okno.StatBar->sizeHint().height() + 12 + 2 * okno.GrTree->frameWidth());
    okno.setGeometry(lewo, gora, std::max(szerokosc, okno.StatBar->sizeHint().width()), wysokosc);
    okno.DostosujWszystkieKontrolki();
    // The rows must exist before one can become current. Starting on the current kind's row means
    // that Enter accepts at once if a column is ticked.
    okno.GrTree->setCurrentRow(okno.Rodzaj == 0 ? 1 : 2);
    okno.UstawStanKontrolek();
    if (okno.ShowModal() != 1)
        return false;
    // Ticks changed for the kind that was not chosen are dropped with the copies.
    if (okno.Rodzaj == 0 && tekstowe.GetIleDostepnych() > 0) {
        filtr.Rodzaj = 0;
        tekstowe.KopiujWybrane(okno.KopiaTekstowych);
        return true;
    }
    if (okno.Rodzaj == 1 && liczbowe.GetIleDostepnych() > 0) {
        filtr.Rodzaj = 1;
        liczbowe.KopiujWybrane(okno.KopiaLiczbowych);
        return true;
    }
    return false;
}

// Describes one row from the copies and returns false for a row that does not exist, which is how
// PodajLiczbeWierszy finds the end. A change to the row numbers here must be matched wherever rows
// 1, 2 and 4 are tested.
bool TFmQORTypIKolumnyFiltraKontekstowego::PodajDaneWiersza(int wiersz, TDaneWiersza& dane) const
{
    using namespace FmQORTypIKolumnyFiltraKontekstowego_detail;
    const TQORPolaFiltrowane& biezace = Rodzaj == 0 ? KopiaTekstowych : KopiaLiczbowych;
    // Clears what an earlier call left behind, since callers may reuse one object and the cases
    // fill in different fields.
    dane = {};
    switch (wiersz) {
    case 0:
        dane.Tekst = Tekst(QStringLiteral("TFmQORTyDaneWierAOpis_00004"), QStringLiteral("rodzaj filtra:"));
        return true;
    case 1:
    case 2:
        dane.Poziom = 1;
        dane.Tekst = wiersz == 1
                         ? Tekst(QStringLiteral("TFmQORTyDaneWierAOpis_00005"), QStringLiteral("wyszukiwanie tekstu"))
                         : Tekst(QStringLiteral("TFmQORTyDaneWierAOpis_00006"), QStringLiteral("wyszukiwanie liczb"));
        // A negative Stan means an unticked box, 0 or more a ticked one. With Rodzaj 1, row 2 gets
        // 0 and row 1 gets -1.
        dane.Stan = Rodzaj == wiersz - 1 ? 0 : -1;
        dane.Dostepny = (wiersz == 1 ? KopiaTekstowych : KopiaLiczbowych).GetIleDostepnych() > 0;
        return true;
    case 3:
        dane.Tekst =
            Tekst(QStringLiteral("TFmQORTyDaneWierAOpis_00007"), QStringLiteral("wyszukiwanie w kolumnach:"));
        return true;
    default:
        // With 4 columns the rows 4 to 7 exist and row 8 is refused, so the list has 8 rows.
        if (wiersz < 4 || wiersz - 4 >= biezace.GetIleDostepnych())
            return false;
        dane.Poziom = 2;
        dane.Tekst = biezace.GetOpis(wiersz - 4);
        dane.Stan = biezace.GetWybrane(wiersz - 4) ? 1 : -1;
        return true;
    }
}

int TFmQORTypIKolumnyFiltraKontekstowego::PodajLiczbeWierszy() const
{
    TDaneWiersza dane;
    int n = 0;
    while (PodajDaneWiersza(n, dane))
        ++n;
    return n;
}

// Ignores a kind without columns, so Rodzaj keeps its value. The list is refilled because the rows
// from 4 on belong to the new kind and their number may differ.
void TFmQORTypIKolumnyFiltraKontekstowego::UstawRodzaj(int rodzaj)
{
    if ((rodzaj == 0 ? KopiaTekstowych : KopiaLiczbowych).GetIleDostepnych() == 0)
        return;
    Rodzaj = rodzaj;
    DostosujKontrolke(GrTree);
    UstawStanKontrolek();
}

// Carries a box's new state into the copies. The closing redraw makes the boxes follow the copies,
// whatever Qt has just toggled.
void TFmQORTypIKolumnyFiltraKontekstowego::UstawZaznaczenie(int wiersz, bool wartosc)
{
    if ((wiersz == 1 || wiersz == 2) && wartosc) {
        UstawRodzaj(wiersz - 1);
    } else if (wiersz >= 4 && wiersz - 4 < Biezace().GetIleDostepnych()) {
        Biezace().SetWybrane(wiersz - 4, wartosc);
        UstawStanKontrolek();
    }
    // A kind switched off by its own box stays on: the other kind is chosen by its row.
    DostosujKontrolke(GrTree);
}

// Leaves exactly one column ticked. There is no upper check: both callers pass a row taken from
// the list itself.
void TFmQORTypIKolumnyFiltraKontekstowego::WybierzTylko(int wiersz)
{
    if (wiersz < 4)
        return;
    Biezace().WyczyscWybrane();
    Biezace().SetWybrane(wiersz - 4, true);
    DostosujKontrolke(GrTree);
    UstawStanKontrolek();
}

// Mouse and keyboard shortcuts press the named button instead of repeating its work; the modal
// result is set in ObsluzPrzycisk alone.
void TFmQORTypIKolumnyFiltraKontekstowego::Kliknij(const QString& przycisk)
{
    StatBar->ButtonByName(przycisk).DoClick();
}

// Ticks of the other kind do not count: with columns ticked only for text, the choice is not valid
// while numbers are current.
bool TFmQORTypIKolumnyFiltraKontekstowego::CzyWyborPoprawny() const
{
    const TQORPolaFiltrowane& biezace = Rodzaj == 0 ? KopiaTekstowych : KopiaLiczbowych;
    return biezace.GetIleDostepnych() > 0 && biezace.GetIleWybranych() > 0;
}

void TFmQORTypIKolumnyFiltraKontekstowego::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == GrTree) {
        FWypelnianie = true;
        // Read before rows are removed, as removing the current one makes Qt move the cursor.
        // Existing items are reused, so a redraw with the same number of rows leaves the cursor
        // where it was.
        const int biezacy = GrTree->currentRow();
        const int n = PodajLiczbeWierszy();
        while (GrTree->count() > n)
            delete GrTree->takeItem(GrTree->count() - 1);
        while (GrTree->count() < n)
            GrTree->addItem(QString());
        const QColor wyrozniony = palette().color(QPalette::Highlight);
        for (int i = 0; i < n; ++i) {
            TDaneWiersza dane;
            PodajDaneWiersza(i, dane);
            QListWidgetItem* element = GrTree->item(i);
            element->setText(QString(dane.Poziom * 4, u' ') + dane.Tekst);
            Qt::ItemFlags flagi = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (dane.Poziom == 0) {
                element->setForeground(wyrozniony);
                // Qt draws a box wherever this role holds a value, so a heading needs an empty
                // one.
                element->setData(Qt::CheckStateRole, QVariant());
            } else {
                flagi |= Qt::ItemIsUserCheckable;
                element->setCheckState(dane.Stan >= 0 ? Qt::Checked : Qt::Unchecked);
                // A kind without columns stays visible but can be neither ticked nor chosen.
                if (!dane.Dostepny)
                    flagi &= ~Qt::ItemIsEnabled;
            }
            element->setFlags(flagi);
        }
        // Switching from 10 rows to 6 with the cursor on row 8 puts it on row 5. If only the 4
        // fixed rows remained, this would be heading 3 and the row handler would step off it.
        if (biezacy >= n)
            GrTree->setCurrentRow(n - 1);
        FWypelnianie = false;
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Takes a point in window coordinates; frameGeometry is in screen coordinates, hence the
// conversion.
bool TFmQORTypIKolumnyFiltraKontekstowego::CzyPozaOknem(int x, int y) const
{
    return !frameGeometry().contains(mapToGlobal(QPoint(x, y)));
}

// Called for mouse moves and by the timer. Back inside, the grab must end, or the list and the
// buttons would get no clicks.
void TFmQORTypIKolumnyFiltraKontekstowego::FormMouseMove(const QPoint& punkt)
{
    // Holding the mouse while it is outside lets the click that should close the popup reach it.
    if (CzyPozaOknem(punkt.x(), punkt.y()))
        grabMouse();
    else
        releaseMouse();
}

void TFmQORTypIKolumnyFiltraKontekstowego::FormMouseDown(Qt::MouseButton przycisk, const QPoint& punkt)
{
    // Outside, a left click accepts and any other button cancels. A left click with no column
    // ticked does nothing, and the popup stays open.
    if (!CzyPozaOknem(punkt.x(), punkt.y()))
        return;
    if (przycisk != Qt::LeftButton)
        Kliknij(QStringLiteral("Anuluj"));
    else if (CzyWyborPoprawny())
        Kliknij(QStringLiteral("OK"));
}

void TFmQORTypIKolumnyFiltraKontekstowego::TimerTimer()
{
    // While this window holds the mouse, the moves reach mouseMoveEvent directly, and a grab by
    // another widget is not to be taken from it. An inactive popup does not grab either.
    if (isVisible() && isActiveWindow() && QWidget::mouseGrabber() == nullptr)
        FormMouseMove(mapFromGlobal(QCursor::pos()));
}

void TFmQORTypIKolumnyFiltraKontekstowego::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    Timer->start();
}

void TFmQORTypIKolumnyFiltraKontekstowego::hideEvent(QHideEvent* zdarzenie)
{
    Timer->stop();
    releaseMouse();
    TFmQORWDDlgBase::hideEvent(zdarzenie);
}

void TFmQORTypIKolumnyFiltraKontekstowego::mouseMoveEvent(QMouseEvent* zdarzenie)
{
    // During a grab the position may be negative or beyond the window's size, which is what
    // CzyPozaOknem tests for.
    FormMouseMove(zdarzenie->position().toPoint());
    TFmQORWDDlgBase::mouseMoveEvent(zdarzenie);
}

void TFmQORTypIKolumnyFiltraKontekstowego::mousePressEvent(QMouseEvent* zdarzenie)
{
    FormMouseDown(zdarzenie->button(), zdarzenie->position().toPoint());
    TFmQORWDDlgBase::mousePressEvent(zdarzenie);
}

bool TFmQORTypIKolumnyFiltraKontekstowego::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // Every window sees the application's events first (the base's filter of dialog keys): the keypad keys of
    // the list do their work here once and go on to the list all the same, as any key of the list does.
    if (obiekt == GrTree && zdarzenie->type() == QEvent::KeyPress)
        GrTreeKeyDown(*static_cast<QKeyEvent*>(zdarzenie));
    return TFmQORWDDlgBase::eventFilter(obiekt, zdarzenie);
}

void TFmQORTypIKolumnyFiltraKontekstowego::GrTreeKeyDown(const QKeyEvent& klawisz)
{
    const auto mod = klawisz.modifiers();
    // The plus, minus and asterisk of the main keyboard lack the keypad modifier and are left to
    // the list.
    if (!(mod & Qt::KeypadModifier) || (mod & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    const bool shift = mod & Qt::ShiftModifier;
    const int wiersz = GrTree->currentRow();
    const int k = klawisz.key();
    // Shift is tested first, so Shift with plus ticks all columns even when the cursor is on a
    // single column.
    if ((k == Qt::Key_Plus || k == Qt::Key_Minus) && shift) {
        Kliknij(k == Qt::Key_Plus ? QStringLiteral("Wszystkie") : QStringLiteral("Zadne"));
    } else if (k == Qt::Key_Plus && (wiersz == 1 || wiersz == 2)) {
        UstawRodzaj(wiersz - 1);
    } else if ((k == Qt::Key_Plus || k == Qt::Key_Minus) && wiersz >= 4) {
        // Plus on row 5 ticks column 1 and moves to row 6, so repeated presses tick one column
        // after another. On the last row the cursor stays and no row change updates the controls,
        // hence the explicit call at the end.
        Biezace().SetWybrane(wiersz - 4, k == Qt::Key_Plus);
        DostosujKontrolke(GrTree);
        if (wiersz + 1 < GrTree->count())
            GrTree->setCurrentRow(wiersz + 1);
        UstawStanKontrolek();
    } else if (k == Qt::Key_Asterisk && !shift) {
        // Inverts the ticks of the current kind: of 4 columns with only the first ticked, the
        // other 3 become ticked. If all were ticked, none remains and the choice is no longer
        // valid.
        for (int i = 0; i < Biezace().GetIleDostepnych(); ++i)
            Biezace().SetWybrane(i, !Biezace().GetWybrane(i));
        DostosujKontrolke(GrTree);
        UstawStanKontrolek();
    }
}

void TFmQORTypIKolumnyFiltraKontekstowego::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrTree) {
        // Cleared before the base class gets the flag, as Enter has its own meaning in the list.
        // On the other kind's row the first Enter selects that kind and the second accepts; on a
        // column row Enter keeps that column alone.
        przejdzDalej = false;
        const int wiersz = GrTree->currentRow();
        if (wiersz == 1 || wiersz == 2) {
            if (Rodzaj != wiersz - 1)
                UstawRodzaj(wiersz - 1);
            else if (CzyWyborPoprawny())
                Kliknij(QStringLiteral("OK"));
        } else if (wiersz >= 4) {
            WybierzTylko(wiersz);
        }
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORTypIKolumnyFiltraKontekstowego::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    const bool poprawny = CzyWyborPoprawny();
    TMStatusButton& ok = bar->ButtonByName(QStringLiteral("OK"));
    ok.SetEnabled(poprawny);
    bar->ButtonByName(QStringLiteral("ZapiszJakoDomyslne")).SetEnabled(poprawny);
    // Enter is shown beside F2 just where ObsluzEnter would press OK: in the list, on the current
    // kind's row, with a valid choice. The two conditions have to change together.
    const bool enterZatwierdza =
        poprawny && PodajAktywnaKontrolke() == GrTree && GrTree->currentRow() == (Rodzaj == 0 ? 1 : 2);
    ok.SetShortCutText(enterZatwierdza ? QStringLiteral("F2, Enter") : QString());
}

bool TFmQORTypIKolumnyFiltraKontekstowego::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                          bool akcjaDozwolona)
{
    const QString nazwa = przycisk->GetName();
    // Buttons not listed here go to the base class. A new own button needs a name here and a
    // branch before the last else, which takes whatever is left for Wszystkie or Zadne.
    static const QStringList wlasne{QStringLiteral("Anuluj"), QStringLiteral("OK"),
                                    QStringLiteral("ZapiszJakoDomyslne"), QStringLiteral("Wszystkie"),
                                    QStringLiteral("Zadne")};
    if (!wlasne.contains(nazwa, Qt::CaseInsensitive))
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    if (!akcjaDozwolona)
        return false;
    if (przycisk->HasName(QStringLiteral("Anuluj"))) {
        UstawWynikModalny(2);
    } else if (przycisk->HasName(QStringLiteral("OK"))) {
        // The choice is tested after the controls have been accepted; if it is not valid, no
        // result is set and the popup stays open.
        AkceptujWszystkieKontrolki();
        if (CzyWyborPoprawny())
            UstawWynikModalny(1);
    } else if (przycisk->HasName(QStringLiteral("ZapiszJakoDomyslne"))) {
        AkceptujWszystkieKontrolki();
        // Copies the ticks straight into the caller's set for the current kind and sets no modal
        // result, so the user can go on choosing.
        if (CzyWyborPoprawny() && TekstoweListy != nullptr && LiczboweListy != nullptr)
            (Rodzaj == 0 ? *TekstoweListy : *LiczboweListy).KopiujWybrane(Biezace());
    } else {
        // One loop serves both buttons: wszystkie is true for ticking and false for clearing, and
        // the other kind's ticks are not touched.
        const bool wszystkie = przycisk->HasName(QStringLiteral("Wszystkie"));
        for (int i = 0; i < Biezace().GetIleDostepnych(); ++i)
            Biezace().SetWybrane(i, wszystkie);
        DostosujKontrolke(GrTree);
        UstawStanKontrolek();
    }
    return true;
}
