#include "platform/korvel/ui/MCfgGrid.h"

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/ui/OpuszczenieEdytora.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

TMCfgGrid::TMCfgGrid(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(2);
    setHorizontalHeaderLabels({QStringLiteral("Parametr"), QStringLiteral("Wartość")});
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { EdytujWiersz(row); });
}

template <class F> bool TMCfgGrid::Wykonaj(F&& dzialanie)
{
    try {
        dzialanie();
        return true;
    } catch (const std::exception& e) {
        EMException::ShowExceptionNow(e);
    }
    return false;
}

void TMCfgGrid::SetConfig(TMConfig* config)
{
    std::vector<TMCfgParam*> wiersze;
    if (config != nullptr)
        for (int i = 0; i < config->GetParams().GetCount(); ++i)
            if (TMCfgParam* p = config->GetParams().GetItem(i); p->GetVisible())
                wiersze.push_back(p);
    // A host binds its configuration again whenever it refreshes its state, the focus moving into a
    // just-opened editor included: rows that stay as they are keep that editor and what is typed in it.
    if (config == FConfig && wiersze == FWiersze) {
        for (int row = 0; row < rowCount(); ++row)
            item(row, 0)->setText(FWiersze[row]->GetTitle());
        Odswiez();
        return;
    }
    ZamknijEdytor();
    FConfig = config;
    FWiersze = std::move(wiersze);
    setRowCount(int(FWiersze.size()));
    for (int row = 0; row < rowCount(); ++row) {
        setItem(row, 0, new QTableWidgetItem(FWiersze[row]->GetTitle()));
        setItem(row, 1, new QTableWidgetItem);
    }
    Odswiez();
}

TMCfgParam* TMCfgGrid::RowToParam(int row) const
{
    return row >= 0 && row < int(FWiersze.size()) ? FWiersze[row] : nullptr;
}

void TMCfgGrid::Odswiez()
{
    for (int row = 0; row < rowCount(); ++row)
        OdswiezWiersz(row);
}

void TMCfgGrid::OdswiezWiersz(int row)
{
    QString tekst;
    // A display handler that fails leaves the cell empty rather than stopping the whole grid.
    try {
        tekst = FWiersze[row]->GetText(true);
    } catch (const std::exception&) {
    }
    item(row, 1)->setText(tekst);
}

bool TMCfgGrid::EdytujWiersz(int row, const QString* tekst)
{
    if (row < 0)
        row = currentRow();
    TMCfgParam* p = RowToParam(row);
    if (p == nullptr)
        return false;
    ZamknijEdytor();
    const int styl = p->GetEditStyle();
    // A locked parameter comes plain and not typed: nothing to edit.
    if (styl == TMCfgParam::mesNone && !p->GetAllowEdit())
        return false;
    setCurrentCell(row, 1);
    FWierszEdycji = row;
    FEdytor = new QWidget;
    FEdytor->setObjectName(QStringLiteral("Edytor"));
    auto* uklad = new QHBoxLayout(FEdytor);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto przycisk = [&](const QString& nazwa, const QString& tekst, auto slot) {
        auto* b = new QToolButton(FEdytor);
        b->setObjectName(nazwa);
        b->setText(tekst);
        connect(b, &QToolButton::clicked, this, slot);
        uklad->addWidget(b);
    };
    if (styl == TMCfgParam::mesDrop) {
        FLista = new QComboBox(FEdytor);
        FLista->setObjectName(QStringLiteral("ListaRozwijana"));
        if (!Wykonaj([&] {
                if (p->OnPrepareDropList)
                    p->OnPrepareDropList(*p);
            })) {
            ZamknijEdytor();
            return false;
        }
        FLista->addItems(p->GetDropList());
        if (p->GetDropDownCount() > 0)
            FLista->setMaxVisibleItems(p->GetDropDownCount());
        FLista->setEditable(p->GetAllowEdit());
        uklad->addWidget(FLista);
        connect(FLista, qOverload<int>(&QComboBox::activated), this, &TMCfgGrid::WybranoZListy);
    } else {
        FTekst = new QLineEdit(FEdytor);
        FTekst->setObjectName(QStringLiteral("EdytorTekstu"));
        FTekst->setReadOnly(!p->GetAllowEdit());
        if (p->GetEditLimit() > 0)
            FTekst->setMaxLength(p->GetEditLimit());
        uklad->addWidget(FTekst);
        if (styl == TMCfgParam::mesUpDown) {
            przycisk(QStringLiteral("StrzalkaWGore"), QStringLiteral("▲"), [this] { Strzalka(false); });
            przycisk(QStringLiteral("StrzalkaWDol"), QStringLiteral("▼"), [this] { Strzalka(true); });
        } else if (styl == TMCfgParam::mesButton) {
            przycisk(QStringLiteral("Przycisk"), QStringLiteral("..."), [this] { Przycisk(); });
        } else if (styl == TMCfgParam::mesCalendar) {
            przycisk(QStringLiteral("PrzyciskKalendarza"), QStringLiteral("..."),
                     [this] { PokazKalendarz(); });
        }
    }
    UstawTekstEdytora();
    if (tekst != nullptr) {
        if (FTekst != nullptr && !FTekst->isReadOnly())
            FTekst->setText(*tekst);
        else if (FLista != nullptr && FLista->isEditable())
            FLista->setEditText(*tekst);
    }
    setCellWidget(row, 1, FEdytor);
    for (QWidget* w : FEdytor->findChildren<QWidget*>())
        w->installEventFilter(this);
    // The keys typed next go to the value's own control, not to the frame around it and its buttons.
    FEdytor->setFocusProxy(FLista != nullptr ? static_cast<QWidget*>(FLista) : FTekst);
    FEdytor->setFocus();
    return true;
}

bool TMCfgGrid::eventFilter(QObject* object, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (FEdytor == nullptr || w == nullptr || !FEdytor->isAncestorOf(w))
        return QTableWidget::eventFilter(object, event);
    if (CzyOpuszczaEdytor(*FEdytor, *event))
        ZamknijPoOpuszczeniu(
            this, FEdytor, [this] { return FEdytor; }, [this] { ZatwierdzEdycje(); });
    // Enter takes the text, and is spent: the grid, which has the focus again, must not open the row anew.
    if (event->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(event)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            ZatwierdzEdycje();
            return true;
        }
    }
    // Tab takes the text and goes on as it does on the grid itself; a refused text keeps the editor, and the
    // key.
    if (bool naprzod = true; CzyTabulator(*event, naprzod)) {
        if (ZatwierdzEdycje()) {
            setFocus();
            Tabulator(naprzod);
        }
        return true;
    }
    return QTableWidget::eventFilter(object, event);
}

bool TMCfgGrid::event(QEvent* event)
{
    if (bool naprzod = true; CzyTabulator(*event, naprzod)) {
        Tabulator(naprzod);
        return true;
    }
    return QTableWidget::event(event);
}

void TMCfgGrid::Tabulator(bool naprzod)
{
    // A row is one value: the cursor goes to the value of the next parameter that takes typing, on another
    // row where there is one; past the last (the first for Shift+Tab) it stays, and leaves the grid only
    // where no row takes typing.
    const auto przyjmuje = [this](const QModelIndex& i) {
        const TMCfgParam* p = RowToParam(i.row());
        return i.column() == 1 && p != nullptr && p->GetAllowEdit();
    };
    const int wiersz = currentRow();
    const QModelIndex cel = KomorkaTabulatora(
        *this, naprzod, [](const QModelIndex& i) { return i; },
        [&](const QModelIndex& i) { return i.row() != wiersz && przyjmuje(i); });
    if (cel.isValid() && cel.row() != wiersz)
        setCurrentIndex(cel);
    else if (przyjmuje(model()->index(wiersz, 1)))
        setCurrentCell(wiersz, 1);
    else if (!cel.isValid())
        QWidget::focusNextPrevChild(naprzod);
}

void TMCfgGrid::UstawTekstEdytora()
{
    TMCfgParam* p = RowToParam(FWierszEdycji);
    QString tekst;
    Wykonaj([&] { tekst = p->GetText(false); });
    if (FTekst != nullptr)
        FTekst->setText(tekst);
    if (FLista != nullptr) {
        if (FLista->isEditable())
            FLista->setEditText(tekst);
        else
            FLista->setCurrentIndex(FLista->findText(tekst));
    }
}

bool TMCfgGrid::ZatwierdzEdycje()
{
    TMCfgParam* p = RowToParam(FWierszEdycji);
    if (p == nullptr)
        return false;
    if (FTekst != nullptr && !FTekst->isReadOnly()) {
        const QString tekst = FTekst->text();
        if (!Wykonaj([&] { p->SetText(tekst, -1); }))
            return false;
    } else if (FLista != nullptr && FLista->isEditable()) {
        // A typed text that names an item counts as choosing it.
        const QString tekst = FLista->currentText();
        const int indeks = FLista->findText(tekst);
        if (!Wykonaj([&] { p->SetText(tekst, indeks); }))
            return false;
    }
    ZamknijEdytor();
    return true;
}

void TMCfgGrid::AnulujEdycje()
{
    ZamknijEdytor();
}

void TMCfgGrid::WybranoZListy(int index)
{
    TMCfgParam* p = RowToParam(FWierszEdycji);
    const QString tekst = FLista->itemText(index);
    if (Wykonaj([&] { p->SetText(tekst, index); }))
        ZamknijEdytor();
}

void TMCfgGrid::Strzalka(bool wDol)
{
    TMCfgParam* p = RowToParam(FWierszEdycji);
    Wykonaj([&] {
        bool wDolFlaga = wDol;
        if (p->OnBtnClick)
            p->OnBtnClick(*p, wDolFlaga);
        else
            p->SetAsInteger(p->GetAsInteger() + (wDol ? -1 : 1));
    });
    Odswiez();
    UstawTekstEdytora();
}

void TMCfgGrid::Przycisk()
{
    TMCfgParam* p = RowToParam(FWierszEdycji);
    bool zaakceptowano = false;
    Wykonaj([&] {
        if (p->OnBtnClick)
            p->OnBtnClick(*p, zaakceptowano);
    });
    Odswiez();
    UstawTekstEdytora();
}

void TMCfgGrid::PokazKalendarz()
{
    TMCfgParam* p = RowToParam(FWierszEdycji);
    TMCfgParam::TCalendarRecord rekord;
    const bool otwarty = Wykonaj([&] {
        rekord.Date = p->GetAsDateTime();
        if (int(rekord.Date.Value()) <= 0)
            rekord.Date = TDateTime::Today();
        if (p->OnPrepareCalendar)
            p->OnPrepareCalendar(*p, rekord);
    });
    if (!otwarty)
        return;
    auto* kalendarz = new QCalendarWidget(FEdytor);
    kalendarz->setObjectName(QStringLiteral("Kalendarz"));
    kalendarz->setWindowFlags(Qt::Popup);
    if (rekord.MinDate)
        kalendarz->setMinimumDate(rekord.MinDate->ToQDate());
    if (rekord.MaxDate)
        kalendarz->setMaximumDate(rekord.MaxDate->ToQDate());
    kalendarz->setSelectedDate(rekord.Date.ToQDate());
    connect(kalendarz, &QCalendarWidget::clicked, this, [this, p, kalendarz](QDate wybrana) {
        kalendarz->close();
        const TDateTime d = TDateTime::FromQDate(wybrana);
        Wykonaj([&] {
            if (p->OnSetDateTime)
                p->OnSetDateTime(*p, d);
            else
                p->SetAsDateTime(d);
        });
        Odswiez();
        UstawTekstEdytora();
    });
    kalendarz->move(FEdytor->mapToGlobal(QPoint(0, FEdytor->height())));
    kalendarz->show();
}

void TMCfgGrid::ZamknijEdytor()
{
    if (FEdytor == nullptr)
        return;
    const int row = FWierszEdycji;
    QWidget* edytor = FEdytor;
    const bool fokus = edytor->isAncestorOf(QApplication::focusWidget());
    FEdytor = nullptr;
    FTekst = nullptr;
    FLista = nullptr;
    FWierszEdycji = -1;
    // The focus goes back to the grid before the editor goes: a control that holds the focus as it is hidden
    // hands it on, and the grid, which steps through its cells on Tab, would move its cursor for it. The view
    // only forgets a cell's widget: taken out of it first (the view would show it again on a focus change)
    // and hidden at once, the closed editor does not stay over the cell with its text.
    if (fokus)
        setFocus();
    removeCellWidget(row, 1);
    edytor->hide();
    edytor->deleteLater();
    Odswiez();
}

void TMCfgGrid::keyboardSearch(const QString&) {}

void TMCfgGrid::keyPressEvent(QKeyEvent* event)
{
    // An Enter that closed an editor comes up from it; only one typed on the grid itself opens the next.
    if (FEdytor == nullptr && hasFocus() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_F2)) {
        EdytujWiersz();
        return;
    }
    if (FEdytor != nullptr && event->key() == Qt::Key_Escape) {
        AnulujEdycje();
        return;
    }
    // A printable key or Paste on a row not being edited opens its editor with that text, as in the other
    // grids; a parameter that takes no typing opens none.
    if (FEdytor == nullptr && hasFocus()) {
        const QString tekst = event->matches(QKeySequence::Paste)
                                  ? QGuiApplication::clipboard()->text().section(u'\n', 0, 0).remove(u'\r')
                              : event->modifiers() & (Qt::ControlModifier | Qt::AltModifier) ? QString()
                                                                                             : event->text();
        const TMCfgParam* p = RowToParam(currentRow());
        if (!tekst.isEmpty() && tekst.at(0).isPrint() && p != nullptr && p->GetAllowEdit() &&
            EdytujWiersz(currentRow(), &tekst)) {
            event->accept();
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}
