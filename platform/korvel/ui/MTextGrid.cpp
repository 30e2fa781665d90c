#include "platform/korvel/ui/MTextGrid.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/OpuszczenieEdytora.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSizePolicy>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

class TMTextGrid::TModel : public TMColumnModel
{
public:
    TModel(TMTextGrid& grid, TMHeader* header) : TMColumnModel(&grid, header), FGrid(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : FGrid.FRowCount;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : FHeader->GetSections().GetCount();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const int c = index.column();
        const int r = index.row();
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole) {
            QString tekst;
            if (FGrid.OnGetText)
                FGrid.OnGetText(c, r, tekst);
            return tekst;
        }
        if (role == Qt::TextAlignmentRole && FGrid.OnGetAlignment) {
            Qt::Alignment wyrownanie = Qt::AlignLeft | Qt::AlignVCenter;
            FGrid.OnGetAlignment(c, r, wyrownanie);
            return int(wyrownanie);
        }
        if (role == Qt::CheckStateRole) {
            if (!CzyWybor(c, r))
                return {};
            bool zaznaczony = false;
            bool zmienny = false;
            FGrid.OnGetCheckState(c, r, zaznaczony, zmienny);
            return zaznaczony ? Qt::Checked : Qt::Unchecked;
        }
        if (role == Qt::DecorationRole) {
            if (!FGrid.OnGetGraphicNames || c != FHeader->GetVisibleSection(0))
                return {};
            QStringList nazwy;
            FGrid.OnGetGraphicNames(r, nazwy);
            const QPixmap obraz = ZlozObrazkiWiersza(nazwy, FGrid.OnGetPicture);
            return obraz.isNull() ? QVariant() : QVariant(obraz);
        }
        if ((role == Qt::BackgroundRole || role == Qt::ForegroundRole) && FGrid.OnGetColors) {
            QColor tlo;
            QColor tekst;
            FGrid.OnGetColors(c, r, tlo, tekst);
            const QColor& kolor = role == Qt::BackgroundRole ? tlo : tekst;
            return kolor.isValid() ? QVariant(kolor) : QVariant();
        }
        if (role == Qt::FontRole && FGrid.OnChangeFont) {
            QFont czcionka = FGrid.font();
            FGrid.OnChangeFont(c, r, czcionka);
            return czcionka;
        }
        return {};
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::CheckStateRole || !FGrid.OnButtonClick)
            return false;
        FGrid.OnButtonClick(index.column(), index.row(), value.toInt() == Qt::Checked);
        emit dataChanged(index, index);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (CzyWybor(index.column(), index.row())) {
            bool zaznaczony = false;
            bool zmienny = false;
            FGrid.OnGetCheckState(index.column(), index.row(), zaznaczony, zmienny);
            if (zmienny)
                f |= Qt::ItemIsUserCheckable;
        }
        return f;
    }
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    void Zmiana(int c1, int r1, int c2, int r2) { emit dataChanged(index(r1, c1), index(r2, c2)); }

private:
    bool CzyWybor(int c, int r) const
    {
        return FGrid.OnGetEditStyle && FGrid.OnGetCheckState && FGrid.OnGetEditStyle(c, r) == 7;
    }
    TMTextGrid& FGrid;
};

namespace MTextGrid_detail
{

class TDelegate : public QStyledItemDelegate
{
public:
    explicit TDelegate(TMTextGrid& grid) : QStyledItemDelegate(&grid), FGrid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!FGrid.GetColorsOverSelection()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The view has already painted the row's highlight under the cell: the cell covers it with the
        // grid's own background, then draws as an unselected cell without the focus tint.
        QStyleOptionViewItem o = option;
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        painter->fillRect(o.rect, o.palette.brush(QPalette::Base));
        QStyledItemDelegate::paint(painter, o, index);
    }

private:
    TMTextGrid& FGrid;
};

} // namespace MTextGrid_detail

TMTextGrid::TMTextGrid(QWidget* parent, TMHeader* header, const QString& name) : QTableView(parent)
{
    setObjectName(name);
    FModel = new TModel(*this, header);
    setModel(FModel);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setItemDelegate(new MTextGrid_detail::TDelegate(*this));
    header->Attach(this);
}

void TMTextGrid::SetColorsOverSelection(bool on)
{
    FColorsOverSelection = on;
    viewport()->update();
}

void TMTextGrid::SetStyle(int style)
{
    FStyle = style;
    setSelectionMode(style == 2 ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TMTextGrid::SetRowCount(int rows)
{
    DiscardEditor();
    rows = std::max(0, rows);
    // The rows are read again where the cursor stood, in its column: a window refreshes its grid after each
    // value it takes, and the next key goes on from that cell.
    const int wiersz = GetRow();
    const int kolumna = std::max(0, GetColumn());
    FRowCount = rows;
    FModel->Reset();
    if (wiersz >= 0 && rows > 0)
        SetCell(std::min(kolumna, std::max(0, FModel->columnCount() - 1)), std::min(wiersz, rows - 1));
}

int TMTextGrid::GetRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void TMTextGrid::SetRow(int row)
{
    if (row < 0 || row >= FRowCount)
        return;
    int kolumna = std::max(0, currentIndex().column());
    setCurrentIndex(FModel->index(row, kolumna));
}

void TMTextGrid::InvalidateCell(int column, int row)
{
    if (row >= 0 && row < FRowCount && column >= 0 && column < FModel->columnCount())
        FModel->Zmiana(column, row, column, row);
}

void TMTextGrid::InvalidateRows(int from, int to)
{
    from = std::max(0, from);
    to = std::min(FRowCount - 1, to);
    if (from <= to && FModel->columnCount() > 0)
        FModel->Zmiana(0, from, FModel->columnCount() - 1, to);
}

void TMTextGrid::InvalidateColumn(int column)
{
    if (column < 0 || column >= FModel->columnCount() || isColumnHidden(column))
        return;
    viewport()->update(QRect(columnViewportPosition(column), 0, columnWidth(column), viewport()->height()));
}

void TMTextGrid::Repaint()
{
    viewport()->update();
}

int TMTextGrid::GetTopRow() const
{
    return std::max(0, rowAt(0));
}

int TMTextGrid::GetVisibleRowCount() const
{
    const int wysokosc = verticalHeader()->defaultSectionSize();
    return wysokosc > 0 ? std::max(1, viewport()->height() / wysokosc) : 1;
}

int TMTextGrid::GetColumn() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void TMTextGrid::SetCell(int column, int row)
{
    if (row >= 0 && row < FRowCount && column >= 0 && column < FModel->columnCount())
        setCurrentIndex(FModel->index(row, column));
}

template <class F> bool TMTextGrid::Run(F&& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        EMException::ShowExceptionNow(e);
        return false;
    }
}

bool TMTextGrid::ShowEditor(const QString* text)
{
    const int c = GetColumn();
    const int r = GetRow();
    if (FEditor != nullptr || c < 0 || r < 0 || !OnGetEditStyle)
        return false;
    const int styl = OnGetEditStyle(c, r);
    if (!CzyStylEdytora(styl))
        return false;
    QString tekst;
    if (OnGetEditText)
        OnGetEditText(c, r, tekst);
    if (text != nullptr)
        tekst = *text;
    FEditColumn = c;
    FEditRow = r;
    FEditStyle = styl;
    FPicked = -1;
    FEditor = new QWidget;
    FEditor->setObjectName(QStringLiteral("EdytorKomorki"));
    auto* uklad = new QHBoxLayout(FEditor);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    QWidget* fokus = nullptr;
    if (styl == esPickList || styl == esDropList) {
        FEditorList = new QComboBox(FEditor);
        FEditorList->setObjectName(QStringLiteral("ListaKomorki"));
        FEditorList->setEditable(styl == esPickList);
        QStringList lista;
        if (OnGetDropList)
            OnGetDropList(c, r, lista);
        FEditorList->addItems(lista);
        if (styl == esPickList)
            FEditorList->setEditText(tekst);
        else
            FEditorList->setCurrentIndex(FEditorList->findText(tekst));
        // A picked item counts as picked until the text is typed over.
        connect(FEditorList, qOverload<int>(&QComboBox::activated), this, [this](int i) { FPicked = i; });
        connect(FEditorList, &QComboBox::editTextChanged, this, [this](const QString& t) {
            if (FPicked >= 0 && FEditorList->itemText(FPicked) != t)
                FPicked = -1;
        });
        uklad->addWidget(FEditorList);
        fokus = FEditorList;
    } else {
        FEditorText = new QLineEdit(FEditor);
        FEditorText->setObjectName(QStringLiteral("TekstKomorki"));
        if (int limit = 0; OnGetEditLimit && (OnGetEditLimit(c, r, limit), limit > 0))
            FEditorText->setMaxLength(limit);
        FEditorText->setText(tekst);
        // A key that opened the editor is typing: a step accepts it first.
        FEditorText->setModified(text != nullptr);
        FEditorText->setFrame(false);
        uklad->addWidget(FEditorText);
        fokus = FEditorText;
        if (styl == esUpDown) {
            auto* przyciski = new QVBoxLayout;
            przyciski->setContentsMargins(0, 0, 0, 0);
            przyciski->setSpacing(0);
            for (const bool dol : {false, true}) {
                auto* b = new QToolButton(FEditor);
                b->setObjectName(dol ? QStringLiteral("PrzyciskWDol") : QStringLiteral("PrzyciskWGore"));
                b->setArrowType(dol ? Qt::DownArrow : Qt::UpArrow);
                b->setFocusPolicy(Qt::NoFocus);
                b->setAutoRepeat(true);
                b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
                b->setFixedWidth(16);
                connect(b, &QToolButton::clicked, this, [this, dol] { Step(dol); });
                przyciski->addWidget(b);
            }
            uklad->addLayout(przyciski);
        }
        if (styl == esEllipsis) {
            auto* b = new QToolButton(FEditor);
            b->setObjectName(QStringLiteral("PrzyciskKomorki"));
            b->setText(QStringLiteral("..."));
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QToolButton::clicked, this, [this] { EditButton(); });
            uklad->addWidget(b);
        }
    }
    fokus->installEventFilter(this);
    setIndexWidget(FModel->index(r, c), FEditor);
    fokus->setFocus();
    return true;
}

void TMTextGrid::CloseEditor(QString* text, int* index)
{
    if (FEditor == nullptr)
        return;
    if (text != nullptr)
        *text = FEditorList != nullptr ? FEditorList->currentText() : FEditorText->text();
    // A list that takes no typing has always picked its current item.
    if (index != nullptr)
        *index = FEditorList != nullptr && !FEditorList->isEditable() ? FEditorList->currentIndex() : FPicked;
    QWidget* edytor = FEditor;
    const bool fokus = edytor->isAncestorOf(QApplication::focusWidget());
    FEditor = nullptr;
    FEditorText = nullptr;
    FEditorList = nullptr;
    FEditStyle = esNone;
    // The focus goes back to the grid before the editor goes: a control hidden with the focus hands it on to
    // the window's next field. The view only forgets a cell's widget: hidden at once, the editor can neither
    // show its text nor take the focus (Tab) before it goes.
    if (fokus)
        setFocus();
    edytor->hide();
    setIndexWidget(FModel->index(FEditRow, FEditColumn), nullptr);
    edytor->deleteLater();
}

void TMTextGrid::HideEditorNoMove()
{
    if (FEditor == nullptr)
        return;
    QString tekst;
    int indeks = -1;
    const int c = FEditColumn;
    const int r = FEditRow;
    CloseEditor(&tekst, &indeks);
    if (OnAcceptText)
        OnAcceptText(c, r, tekst, indeks);
}

void TMTextGrid::HideEditorGoForward()
{
    const QModelIndex komorka = currentIndex();
    HideEditorNoMove();
    if (currentIndex() == komorka)
        KrokEnter(*this, [this] { KrokPoKomorkach(true); });
}

void TMTextGrid::DiscardEditor()
{
    CloseEditor(nullptr, nullptr);
}

void TMTextGrid::EditButton()
{
    const int c = FEditColumn;
    const int r = FEditRow;
    Run([&] {
        bool accept = true;
        if (OnEditButtonClick)
            OnEditButtonClick(c, r, accept);
    });
}

void TMTextGrid::Step(bool down)
{
    if (FEditorText == nullptr)
        return;
    const int c = FEditColumn;
    const int r = FEditRow;
    Run([&] {
        // The step starts from what was typed, as it would once the editor closed.
        if (FEditorText->isModified() && OnAcceptText)
            OnAcceptText(c, r, FEditorText->text(), -1);
        if (FEditorText == nullptr)
            return;
        if (OnButtonClick)
            OnButtonClick(c, r, down);
        if (FEditorText == nullptr)
            return;
        QString tekst;
        if (OnGetEditText)
            OnGetEditText(c, r, tekst);
        FEditorText->setText(tekst);
        FEditorText->selectAll();
    });
}

bool TMTextGrid::eventFilter(QObject* object, QEvent* event)
{
    if (FEditor != nullptr && FEditor->isAncestorOf(qobject_cast<QWidget*>(object)) &&
        CzyOpuszczaEdytor(*FEditor, *event)) {
        ZamknijPoOpuszczeniu(
            this, FEditor, [this] { return FEditor; }, [this] { Run([this] { HideEditorNoMove(); }); });
        return QTableView::eventFilter(object, event);
    }
    if (FEditor != nullptr && event->type() == QEvent::KeyPress &&
        FEditor->isAncestorOf(qobject_cast<QWidget*>(object))) {
        auto* klawisz = static_cast<QKeyEvent*>(event);
        if (klawisz->key() == Qt::Key_Escape) {
            DiscardEditor();
            return true;
        }
        if ((klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter) &&
            klawisz->modifiers() == Qt::NoModifier) {
            Run([this] { HideEditorNoMove(); });
            return true;
        }
        // Tab takes the text and goes on from the grid, not from the editor, which stands last in the
        // window's order; a refused text keeps the cursor on its cell, and a window that put the cursor
        // elsewhere while taking the text (a new row's value, on the next new row) has chosen the next cell
        // itself.
        if (bool naprzod = true; CzyTabulator(*event, naprzod)) {
            const QModelIndex komorka = currentIndex();
            if (Run([this] { HideEditorNoMove(); }) && hasFocus() && currentIndex() == komorka)
                Tabulator(naprzod);
            return true;
        }
        if ((klawisz->key() == Qt::Key_Up || klawisz->key() == Qt::Key_Down) && FEditStyle == esUpDown) {
            Step(klawisz->key() == Qt::Key_Down);
            return true;
        }
        if ((klawisz->key() == Qt::Key_Up || klawisz->key() == Qt::Key_Down) && FEditorList == nullptr) {
            Run([this] { HideEditorNoMove(); });
            keyPressEvent(klawisz);
            return true;
        }
    }
    return QTableView::eventFilter(object, event);
}

bool TMTextGrid::event(QEvent* event)
{
    if (bool naprzod = true; CzyTabulator(*event, naprzod)) {
        Tabulator(naprzod);
        return true;
    }
    return QTableView::event(event);
}

void TMTextGrid::Tabulator(bool naprzod)
{
    if (!OnAcceptText) {
        QTableView::focusNextPrevChild(naprzod);
        return;
    }
    // The window may make the step itself, as it may for any key's move.
    if (OnNavigationRequest) {
        bool handled = false;
        if (!Run([&] { OnNavigationRequest(naprzod ? int(MoveNext) : int(MovePrevious), handled); }) ||
            handled)
            return;
    }
    KrokPoKomorkach(naprzod);
}

void TMTextGrid::KrokPoKomorkach(bool naprzod)
{
    const QModelIndex cel = KomorkaTabulatora(
        *this, naprzod, [this](const QModelIndex& i) { return PoprawionaKomorka(i, OnNavigation); },
        [this](const QModelIndex& i) {
            return OnGetEditStyle && CzyStylEdytora(OnGetEditStyle(i.column(), i.row()));
        },
        OnIsAddingRow);
    if (cel.isValid() && cel != currentIndex())
        setCurrentIndex(cel);
}

bool TMTextGrid::CzyStylEdytora(int styl)
{
    return styl == esSimple || styl == esEllipsis || styl == esPickList || styl == esUpDown ||
           styl == esDropList;
}

void TMTextGrid::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    if (OnKeyDown)
        OnKeyDown(event, handled);
    if (handled) {
        event->accept();
        return;
    }
    if (FEditor == nullptr && event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        if (ShowEditor()) {
            event->accept();
            return;
        }
    }
    // Paste on a cell not being edited opens its editor with the clipboard's text, as typing would; a copied
    // spreadsheet cell brings its line break, which is no part of the value.
    if (FEditor == nullptr && event->matches(QKeySequence::Paste)) {
        const QString schowek = QGuiApplication::clipboard()->text().section(u'\n', 0, 0).remove(u'\r');
        if (!schowek.isEmpty() && PokazEdytorDlaKlawisza(schowek)) {
            event->accept();
            return;
        }
    }
    // A printable key starts the cell's editor with that text.
    const QString tekst = event->text();
    if (FEditor == nullptr && !tekst.isEmpty() && tekst.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && PokazEdytorDlaKlawisza(tekst)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool TMTextGrid::PokazEdytorDlaKlawisza(const QString& tekst)
{
    if (ShowEditor(&tekst))
        return true;
    // A click may leave the cursor on a cell that takes no text, such as the adding row's other cells: the
    // key goes to the cell the window's moves give for it, as a key that moved there would.
    const QModelIndex biezaca = currentIndex();
    const QModelIndex cel = PoprawionaKomorka(biezaca, OnNavigation);
    if (!cel.isValid() || cel == biezaca || cel.row() != biezaca.row() || !OnGetEditStyle ||
        !CzyStylEdytora(OnGetEditStyle(cel.column(), cel.row())))
        return false;
    setCurrentIndex(cel);
    return ShowEditor(&tekst);
}

void TMTextGrid::keyboardSearch(const QString& search)
{
    // In a grid that takes typed text a key the cell does not take must not move the cursor to a row whose
    // text begins with it: the keys after it would replace that row's stored value.
    if (!OnAcceptText)
        QTableView::keyboardSearch(search);
}

void TMTextGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (ShowEditor() || !OnCellClick)
        return;
    const QModelIndex i = indexAt(event->position().toPoint());
    Run([&] {
        OnCellClick(i.isValid() ? i.column() : -1, i.isValid() ? i.row() : -1,
                    event->globalPosition().toPoint(), event->button(), event->modifiers(), true);
    });
}

QModelIndex TMTextGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (FEditor != nullptr)
        Run([this] { HideEditorNoMove(); });
    if (OnNavigationRequest) {
        bool handled = false;
        Run([&] { OnNavigationRequest(int(action), handled); });
        if (handled)
            return currentIndex();
    }
    return PoprawionaKomorka(QTableView::moveCursor(action, modifiers), OnNavigation);
}

void TMTextGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // A click on another cell leaves the edited one: its text is taken before the new cell is served, so a
    // double click there opens the new cell's editor.
    if (FEditor != nullptr && (current.row() != FEditRow || current.column() != FEditColumn))
        Run([this] { HideEditorNoMove(); });
    QTableView::currentChanged(current, previous);
    if (OnSelectCell && current.isValid())
        OnSelectCell(current.column(), current.row());
}
