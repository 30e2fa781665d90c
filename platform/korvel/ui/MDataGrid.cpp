/*
 * Shows a data set as a table and keeps two cursors in step: the view's current cell and the data
 * set's position. A move by key or mouse ends in currentChanged, which moves the data set; a move
 * from the data set or from code goes through FollowDataSet, which moves the view with
 * FSynchronizacja raised so that nothing is written back. Typing opens one line edit over the
 * current cell, and its text leaves through CloseEditor and then OnAcceptText. Keys pass through
 * OnKeyDown, the editor, OnKeyPress and finally the view, in that order.
 */
#include "platform/korvel/ui/MDataGrid.h"

#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/OpuszczenieEdytora.h"
#include "platform/korvel/ui/ZnakKlawisza.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <utility>

// Reduces a key event to one character, or to a null QChar when it types none. Shift and the
// keypad flag are ignored, so a keypad 5 and a plain 5 give the same result.
QChar ZnakKlawisza(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers m = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (event->key() == Qt::Key_Backspace && m == Qt::NoModifier)
        return QChar(8);
    if (event->key() == Qt::Key_V && m == Qt::ControlModifier)
        return QChar(22);
    if ((m & (Qt::ControlModifier | Qt::AltModifier)) != 0)
        return {};
    const QString tekst = event->text();
    // Control characters and Delete (127) count as no character: Enter brings text of code 13 and
    // yields null. So does text longer than one QChar, such as a symbol stored as a surrogate
    // pair.
    if (tekst.size() != 1 || tekst.at(0).unicode() < 32 || tekst.at(0).unicode() == 127)
        return {};
    return tekst.at(0);
}

TMDataGrid::TMDataGrid(QWidget* parent, TMHeader* header) : QTableView(parent)
{
    setObjectName(QStringLiteral("GrDane"));
    FModel = new TMDataSetModel(this, header);
    setModel(FModel);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One height for every row: GetVisibleRowCount divides by this default size and would be wrong
    // if rows were sized one by one.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setWordWrap(false);
    // The view's own editing is switched off, so cells are edited through ShowEditor and nothing
    // writes typed text into the model.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab is handled in event() instead, where Tabulator chooses the next cell.
    setTabKeyNavigation(false);
    // Scrolling by item makes the scroll bar's value a row number, which SetTopRow relies on;
    // scrolling by pixel would make it a distance.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The selection stays visible while another control has the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    SetStyle(1);
    header->Attach(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (OnTopLeftChanged)
            OnTopLeftChanged();
    });
}

void TMDataGrid::SetDataSet(TMCustomDataSet* dataSet)
{
    FModel->SetDataSet(dataSet);
    FollowDataSet();
}

void TMDataGrid::SetStyle(int style)
{
    FStyle = style;
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(style == 2 ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TMDataGrid::EndUpdate()
{
    // Only the call that really takes the model out of updating moves the cursor. If the model is
    // still updating afterwards, or was not updating before, the view is left alone.
    const bool koniec = FModel->GetUpdating();
    FModel->EndUpdate();
    if (koniec && !FModel->GetUpdating())
        FollowDataSet();
}

void TMDataGrid::Reload()
{
    if (FModel->GetUpdating())
        return;
    FModel->Reload();
    FollowDataSet();
}

// Sets the view's current cell and selection from the data set, without OnSelectCell. With no data
// set, no rows or a negative position the current cell is cleared.
void TMDataGrid::FollowDataSet()
{
    TMCustomDataSet* d = GetDataSet();
    const int wiersz = d != nullptr && FModel->rowCount() > 0 ? d->GetPosition() : -1;
    // Raised while the view is moved, so that currentChanged and selectionChanged do not write the
    // position and the marks back into the data set they came from.
    FSynchronizacja = true;
    if (wiersz < 0) {
        setCurrentIndex({});
    } else {
        // Rows read again keep the column the cursor last stood in.
        int kolumna = currentIndex().isValid() ? currentIndex().column() : FKolumna;
        // The remembered column may be gone or hidden after the header changed. The first visible
        // section then takes its place, or column 0 when the header gives a negative number.
        if (kolumna < 0 || kolumna >= FModel->columnCount() || isColumnHidden(kolumna))
            kolumna = std::max(0, FModel->GetHeader()->GetVisibleSection(0));
        const QModelIndex i = FModel->index(wiersz, kolumna);
        if (FStyle == 2) {
            // NoUpdate moves the cursor without touching the selection. The selection is then
            // replaced in one step by the marked rows, so the current row is highlighted only if
            // it is marked.
            selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
            QItemSelection zaznaczenie;
            for (int r : d->GetBookmarkPositions())
                zaznaczenie.select(FModel->index(r, 0), FModel->index(r, FModel->columnCount() - 1));
            selectionModel()->select(zaznaczenie, QItemSelectionModel::ClearAndSelect);
        } else {
            selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
        }
        scrollTo(i);
    }
    FSynchronizacja = false;
    viewport()->update();
}

int TMDataGrid::GetRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void TMDataGrid::SetRow(int row)
{
    TMCustomDataSet* d = GetDataSet();
    if (d == nullptr || row < 0 || row >= FModel->rowCount())
        return;
    // Compared before FollowDataSet, which moves the current cell and would make the two rows
    // equal. OnSelectCell has to be raised here because currentChanged keeps quiet during that
    // move.
    const bool zmiana = row != GetRow();
    d->SetPosition(row);
    FollowDataSet();
    // A row set from code is a change of cell as a click would make it.
    if (zmiana && OnSelectCell)
        OnSelectCell(currentIndex().column(), row);
}

int TMDataGrid::GetTopRow() const
{
    // rowAt gives -1 when no row lies at the top, as in an empty grid; callers get 0 then.
    return std::max(0, rowAt(0));
}

void TMDataGrid::SetTopRow(int row)
{
    verticalScrollBar()->setValue(row);
}

int TMDataGrid::GetVisibleRowCount() const
{
    const int wysokosc = verticalHeader()->defaultSectionSize();
    // Counts whole rows and never gives less than 1: a viewport 110 high with rows of 20 gives 5,
    // one 15 high gives 1.
    return wysokosc > 0 ? std::max(1, viewport()->height() / wysokosc) : 1;
}

void TMDataGrid::InvalidateRow(int row)
{
    FModel->RefreshRow(row);
}

void TMDataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Stored even while synchronizing, so that the column survives a reset of the model, after
    // which currentIndex() is invalid.
    if (current.isValid())
        FKolumna = current.column();
    if (FSynchronizacja || !current.isValid())
        return;
    TMCustomDataSet* d = GetDataSet();
    if (d != nullptr && current.row() < d->GetCount() && d->GetPosition() != current.row())
        d->SetPosition(current.row());
    // Raised when the row changes; a step sideways within the row raises nothing. The data set has
    // already been moved, so the handler reads the new row.
    if (OnSelectCell && (current.row() != previous.row() || !previous.isValid()))
        OnSelectCell(current.column(), current.row());
}

void TMDataGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    TMCustomDataSet* d = GetDataSet();
    if (FStyle != 2 || FSynchronizacja || d == nullptr || FModel->GetUpdating())
        return;
    // The chosen rows are the data set's marks.
    const int biezacy = d->GetPosition();
    // A mark is set on the data set's current row, so each row is visited in turn. The selection
    // lists every cell of a row, and taking column 0 alone handles each row once.
    for (const QModelIndex& i : deselected.indexes())
        if (i.column() == 0 && i.row() < d->GetCount()) {
            d->SetPosition(i.row());
            d->SetBookmark(false);
        }
    for (const QModelIndex& i : selected.indexes())
        if (i.column() == 0 && i.row() < d->GetCount()) {
            d->SetPosition(i.row());
            d->SetBookmark(true);
        }
    // The visits above moved the data set, so its position is put back.
    if (biezacy >= 0 && biezacy < d->GetCount())
        d->SetPosition(biezacy);
}

int TMDataGrid::EditStyle(int column, int row) const
{
    if (!FModel->OnGetEditStyle || column < 0 || row < 0 || row >= FModel->rowCount())
        return esNone;
    const int styl = FModel->OnGetEditStyle(column, row);
    // Any other style the handler returns counts as esNone, so callers need to tell just three
    // values apart.
    return styl == esSimple || styl == esUpDown ? styl : esNone;
}

// Opens the editor over the current cell and returns whether it did. It refuses when one is
// already open, when there is no current cell or when the cell's style is esNone. The starting
// text is the caller's, else the one from OnGetEditText, else the text the cell shows.
bool TMDataGrid::ShowEditor(const QString* text)
{
    const QModelIndex i = currentIndex();
    if (FEditor != nullptr || !i.isValid())
        return false;
    const int c = i.column();
    const int r = i.row();
    const int styl = EditStyle(c, r);
    if (styl == esNone)
        return false;
    QString tekst;
    if (text != nullptr)
        tekst = *text;
    else if (OnGetEditText)
        OnGetEditText(c, r, tekst);
    else
        tekst = FModel->CellText(c, r);
    // Kept apart from currentIndex(), because the cursor may have moved on by the time the text is
    // taken.
    FEditColumn = c;
    FEditRow = r;
    FEditor = new QFrame(viewport());
    FEditor->setObjectName(QStringLiteral("EdytorKomorki"));
    FEditor->setAutoFillBackground(true);
    auto* uklad = new QHBoxLayout(FEditor);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    FEditorText = new QLineEdit(FEditor);
    FEditorText->setObjectName(QStringLiteral("TekstKomorki"));
    FEditorText->setFrame(false);
    FEditorText->setText(tekst);
    if (const TMSection* s = FModel->GetHeader()->GetSections().GetItem(c))
        FEditorText->setAlignment(s->GetAlignment());
    uklad->addWidget(FEditorText, 1);
    if (styl == esUpDown)
        for (const bool wGore : {true, false}) {
            auto* b = new QToolButton(FEditor);
            b->setObjectName(wGore ? QStringLiteral("PrzyciskWGore") : QStringLiteral("PrzyciskWDol"));
            b->setArrowType(wGore ? Qt::UpArrow : Qt::DownArrow);
            // The buttons must not take the focus: the line edit would get a FocusOut, which can
            // close the editor.
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoRaise(true);
            connect(b, &QToolButton::clicked, this, [this, wGore] {
                const int kolumna = FEditColumn;
                const int wiersz = FEditRow;
                if (OnUpDownClick)
                    OnUpDownClick(kolumna, wiersz, wGore);
                // The value may have changed under the open editor.
                if (FEditorText != nullptr && OnGetEditText) {
                    QString nowy;
                    OnGetEditText(kolumna, wiersz, nowy);
                    FEditorText->setText(nowy);
                }
            });
            uklad->addWidget(b);
        }
    FEditorText->installEventFilter(this);
    setIndexWidget(i, FEditor);
    FEditorText->setFocus();
    // A value opened for editing is selected, so the first key replaces it. Text that was typed is
    // not: after 5 opened the editor, a following 7 must give 57 and not replace the 5.
    if (text == nullptr)
        FEditorText->selectAll();
    return true;
}

void TMDataGrid::CloseEditor(QString* text)
{
    if (FEditor == nullptr)
        return;
    if (text != nullptr && FEditorText != nullptr)
        *text = FEditorText->text();
    QWidget* edytor = FEditor;
    // The window's focus, not the application's: a window that is not active keeps its own.
    const bool fokus = edytor->isAncestorOf(window()->focusWidget());
    // Cleared before the focus moves: the FocusOut that setFocus() causes then finds no editor in
    // eventFilter and cannot start a second closing.
    FEditor = nullptr;
    FEditorText = nullptr;
    // The focus goes back to the grid before the editor goes: a control hidden with the focus hands it on to
    // the window's next field. The view only forgets a cell's widget, it does not delete it: hidden at once,
    // the editor can neither stay over the cell with its text nor take the focus (Tab) before it goes.
    if (fokus)
        setFocus();
    edytor->hide();
    const QModelIndex i = FModel->index(FEditRow, FEditColumn);
    if (i.isValid() && indexWidget(i) == edytor)
        setIndexWidget(i, nullptr);
    // Deleted later, because the closing may run inside an event of the editor's own line edit,
    // which must outlive that event.
    edytor->deleteLater();
}

void TMDataGrid::HideEditorNoMove()
{
    if (FEditor == nullptr)
        return;
    QString tekst;
    const int c = FEditColumn;
    const int r = FEditRow;
    // The editor is gone before the handler runs, so the handler may reload the grid or open
    // another editor. If it throws, the editor stays closed.
    CloseEditor(&tekst);
    if (OnAcceptText)
        OnAcceptText(c, r, tekst);
}

void TMDataGrid::DiscardEditor()
{
    CloseEditor(nullptr);
}

bool TMDataGrid::eventFilter(QObject* object, QEvent* event)
{
    if (FEditor == nullptr || object != FEditorText)
        return QTableView::eventFilter(object, event);
    if (event->type() == QEvent::FocusOut) {
        if (CzyOpuszczaEdytor(*FEditor, *event))
            ZamknijPoOpuszczeniu(
                this, FEditor, [this] { return FEditor.data(); }, [this] { HideEditorNoMove(); });
        // The line edit still gets the event and finishes its own focus handling.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* klawisz = static_cast<QKeyEvent*>(event);
    const int k = klawisz->key();
    if (k == Qt::Key_Escape) {
        DiscardEditor();
        return true;
    }
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && klawisz->modifiers() == Qt::NoModifier) {
        HideEditorNoMove();
        return true;
    }
    // Tab takes the text and goes on from the grid, not from the editor, which stands last in the window's
    // order; a window that put the cursor elsewhere while taking the text has chosen the next cell itself.
    if (bool naprzod = true; CzyTabulator(*event, naprzod)) {
        const QModelIndex komorka = currentIndex();
        HideEditorNoMove();
        if (hasFocus() && currentIndex() == komorka)
            Tabulator(naprzod);
        return true;
    }
    if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
        // The text is stored for the edited row before the cursor leaves it: Up in row 3 hands
        // over row 3's text, then goes to row 2. The key takes the grid's full path, OnKeyDown
        // included.
        HideEditorNoMove();
        keyPressEvent(klawisz);
        return true;
    }
    return false;
}

// Works out where a key leads and notes the kind of step in FKrokNawigacji for keyPressEvent,
// which reports it afterwards. The target passes through OnNavigation's correction before the view
// uses it.
QModelIndex TMDataGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    switch (action) {
    case MoveLeft:
        FKrokNawigacji = nkLeft;
        break;
    case MoveRight:
        FKrokNawigacji = nkRight;
        break;
    // With Ctrl Home and End go to the first and last row instead.
    case MoveHome:
        FKrokNawigacji = ctrl ? nkOther : nkFirstColumn;
        break;
    case MoveEnd:
        FKrokNawigacji = ctrl ? nkOther : nkLastColumn;
        break;
    default:
        FKrokNawigacji = nkOther;
        break;
    }
    return PoprawionaKomorka(QTableView::moveCursor(action, modifiers), OnNavigation);
}

void TMDataGrid::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    if (OnKeyDown)
        OnKeyDown(event, handled);
    if (handled) {
        event->accept();
        return;
    }
    if (FEditor == nullptr && currentIndex().isValid() &&
        EditStyle(currentIndex().column(), currentIndex().row()) != esNone) {
        const QChar znak = ZnakKlawisza(event);
        const bool f2 = event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier;
        // A typed character replaces the cell's text, as in a spreadsheet; so does a pasted text (the
        // clipboard's first line: a copied spreadsheet cell brings its line break).
        const QString tekst = event->matches(QKeySequence::Paste)
                                  ? QGuiApplication::clipboard()->text().section(u'\n', 0, 0).remove(u'\r')
                              : znak.isNull() || znak.unicode() < 32 ? QString()
                                                                     : QString(znak);
        // Backspace (8) and Ctrl+V (22) are below 32 and open nothing as characters. A clipboard
        // holding "12", a line break and "34" opens the editor with 12. An empty clipboard opens
        // none, and the key goes on to OnKeyPress.
        if ((f2 && ShowEditor()) || (!tekst.isEmpty() && ShowEditor(&tekst))) {
            event->accept();
            return;
        }
    }
    const QChar znak = ZnakKlawisza(event);
    const bool spacja = znak == u' ';
    // The space bar goes straight to the view when OnCanProcessKeyDown claims it. Otherwise
    // OnKeyPress sees it first, and the view gets it if it was not consumed. Every other character
    // ends here, consumed or not.
    if (!znak.isNull() && (!spacja || !OnCanProcessKeyDown || !OnCanProcessKeyDown(Qt::Key_Space))) {
        bool zuzyty = false;
        if (OnKeyPress)
            OnKeyPress(znak, zuzyty);
        // A character never starts the view's own search: lists search their own way.
        event->accept();
        if (zuzyty || !spacja)
            return;
    }
    const QModelIndex przed = currentIndex();
    FKrokNawigacji = -1;
    QTableView::keyPressEvent(event);
    const int rodzaj = std::exchange(FKrokNawigacji, -1);
    // nkOther is 0, so the test is for 0 or more; -1 means the key never asked moveCursor for a
    // step. A step that could not move, such as Up in the first row, is reported with equal cells.
    if (rodzaj >= 0 && OnNavigationStep) {
        const QModelIndex po = currentIndex();
        OnNavigationStep(rodzaj, przed.column(), przed.row(), po.column(), po.row());
    }
}

// Reports a click with its cell, or with column and row -1 when it hit no cell.
void TMDataGrid::Klik(QMouseEvent* event, bool podwojny)
{
    if (!OnCellClick)
        return;
    const QModelIndex i = indexAt(event->position().toPoint());
    OnCellClick(i.isValid() ? i.column() : -1, i.isValid() ? i.row() : -1, event->globalPosition().toPoint(),
                event->button(), event->modifiers(), podwojny);
}

void TMDataGrid::mousePressEvent(QMouseEvent* event)
{
    // A click on another cell leaves the edited one: its text is taken first, before the window may read its
    // rows again, so that the click lands where it was aimed and a double click opens that cell's editor.
    if (FEditor != nullptr && indexAt(event->position().toPoint()) != FModel->index(FEditRow, FEditColumn)) {
        try {
            HideEditorNoMove();
        } catch (const std::exception& blad) {
            EMException::ShowExceptionNow(blad);
        }
    }
    QTableView::mousePressEvent(event);
    // Reported after the view has handled the press, so a menu opened by the handler finds the
    // clicked cell already current.
    if (event->button() == Qt::RightButton)
        Klik(event, false);
}

void TMDataGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex i = indexAt(event->position().toPoint());
    // A double click that opens the editor is not reported to OnCellClick; on a cell that takes no
    // typing it is.
    if (i.isValid() && i == currentIndex() && ShowEditor())
        return;
    Klik(event, true);
}

bool TMDataGrid::event(QEvent* event)
{
    // Caught before the view, whose base class would use Tab to move the focus to another control.
    if (bool naprzod = true; CzyTabulator(*event, naprzod)) {
        Tabulator(naprzod);
        return true;
    }
    return QTableView::event(event);
}

void TMDataGrid::Tabulator(bool naprzod)
{
    if (!OnAcceptText) {
        QTableView::focusNextPrevChild(naprzod);
        return;
    }
    const QModelIndex cel = KomorkaTabulatora(
        *this, naprzod, [this](const QModelIndex& i) { return PoprawionaKomorka(i, OnNavigation); },
        [this](const QModelIndex& i) { return EditStyle(i.column(), i.row()) != esNone; });
    // With no further cell that opens an editor, the cursor and the focus stay where they are.
    if (cel.isValid() && cel != currentIndex())
        setCurrentIndex(cel);
}

// Runs on every loss of the grid's own focus, including the one to its cell editor, whose line
// edit is a separate widget.
void TMDataGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    if (OnExit)
        OnExit();
}
