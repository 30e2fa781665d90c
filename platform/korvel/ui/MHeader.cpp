/*
 * Keeps a list of column sections as the source of titles, widths, order and visibility, and
 * pushes it to a header view and the grids attached to it. A change to a section reaches
 * TMSections::Changed, which calls TMHeader::Apply at once or, during an update, a single time at
 * its end. Apply copies the sections to the header and the table views, while a user's drag comes
 * back through sectionResized into the section's width; FApplying keeps the two directions apart.
 * Scrolling a shown grid sideways moves the header and the other grids with it.
 */
#include "platform/korvel/ui/MHeader.h"

#include "platform/korvel/ui/MColumnModel.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

namespace MHeader_detail
{

// The titles of the sections, for the header view itself; it has no rows.
class TModelTytulow : public QAbstractTableModel
{
public:
    TModelTytulow(QObject* parent, TMSections& sections) : QAbstractTableModel(parent), FSections(sections) {}
    int rowCount(const QModelIndex& = {}) const override { return 0; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : FSections.GetCount();
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const TMSection* s = orientation == Qt::Horizontal ? FSections.GetItem(section) : nullptr;
        if (s == nullptr)
            return {};
        if (role == Qt::DisplayRole)
            return s->GetTitle();
        if (role == Qt::TextAlignmentRole)
            return int(s->GetTitleAlignment());
        if (role == Qt::DecorationRole && s->GetImageIndex() >= 0 && s->GetImageIndex() <= 9)
            return Znacznik(s->GetImageIndex());
        return {};
    }
    // The digit of the section's Ctrl+digit key, as the picture before its title.
    static QPixmap Znacznik(int cyfra)
    {
        QPixmap obraz(12, 12);
        obraz.fill(Qt::transparent);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 90));
        p.drawRoundedRect(QRectF(0, 0, 12, 12), 3, 3);
        QFont f = p.font();
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 12, 12), Qt::AlignCenter, QString::number(cyfra));
        return obraz;
    }
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    TMSections& FSections;
};

} // namespace MHeader_detail

TMSection::TMSection(TMSections& sections, const QString& name, const QString& title, int width)
    : FSections(sections), FName(name), FTitle(title), FWidth(std::max(0, width))
{
}

void TMSection::SetName(const QString& name)
{
    // Renaming also rebinds the grids: Apply compares the list of names and calls ColumnsChanged
    // when it differs.
    FName = name;
    FSections.Changed();
}

// Surrounding spaces and letter case are ignored, so " Kod" matches "kod".
bool TMSection::HasName(const QString& name) const
{
    return FName.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0;
}

void TMSection::SetTitle(const QString& title)
{
    FTitle = title;
    FSections.Changed();
}

void TMSection::SetWidth(int width)
{
    // std::clamp needs a lower bound not above the upper one, so a maximum below the minimum
    // counts as the minimum: with 50 and 30 every width becomes 50. With 20 and 200, a width of
    // 500 becomes 200.
    width = std::clamp(width, FMinSize, std::max(FMinSize, FMaxSize));
    if (width == FWidth)
        return;
    FWidth = width;
    FSections.Changed();
}

void TMSection::SetMinSize(int size)
{
    FMinSize = std::max(0, size);
    SetWidth(FWidth);
}

void TMSection::SetMaxSize(int size)
{
    FMaxSize = std::max(0, size);
    SetWidth(FWidth);
}

void TMSection::SetVisible(bool visible)
{
    if (visible == FVisible)
        return;
    FVisible = visible;
    FSections.Changed();
}

void TMSection::SetAlignment(Qt::Alignment alignment)
{
    FAlignment = alignment;
    FSections.Changed();
}

void TMSection::SetTitleAlignment(Qt::Alignment alignment)
{
    FTitleAlignment = alignment;
    FSections.Changed();
}

void TMSection::SetImageIndex(int index)
{
    if (index == FImageIndex)
        return;
    FImageIndex = index;
    FSections.Changed();
}

void TMSection::SetSecondImageIndex(int index)
{
    if (index == FSecondImageIndex)
        return;
    FSecondImageIndex = index;
    FSections.Changed();
}

int TMSection::GetIndex() const
{
    return FSections.IndexOf(this);
}

void TMSection::SetIndex(int index)
{
    FSections.Move(GetIndex(), index);
}

TMSections::TMSections(TMHeader& header) : FHeader(header) {}

TMSections::~TMSections() = default;

TMSection* TMSections::GetItem(int index) const
{
    return index >= 0 && index < GetCount() ? FItems[size_t(index)].get() : nullptr;
}

TMSection* TMSections::Add(const QString& name, const QString& title, int width, bool visible, bool clickable,
                           Qt::Alignment alignment)
{
    // The setters below report changes of their own; the update merges them into one Apply.
    BeginUpdate();
    FItems.push_back(std::make_unique<TMSection>(*this, name, title, width));
    TMSection* s = FItems.back().get();
    s->SetVisible(visible);
    s->SetClickable(clickable);
    s->SetAlignment(alignment);
    Changed();
    EndUpdate();
    // The list holds its sections by unique_ptr, so this pointer stays valid while the list grows
    // or is reordered, until Remove or Clear destroys the section.
    return s;
}

TMSection* TMSections::Find(const QString& name) const
{
    for (const auto& s : FItems)
        if (s->HasName(name))
            return s.get();
    return nullptr;
}

int TMSections::IndexOf(const TMSection* section) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == section)
            return int(i);
    return -1;
}

void TMSections::Move(int from, int to)
{
    if (from < 0 || from >= GetCount())
        return;
    // A target past the end means the last place. The section ends up at index to, as the insert
    // comes after the erase: A B C D moved from 0 to 2 becomes B C A D.
    to = std::clamp(to, 0, GetCount() - 1);
    if (from == to)
        return;
    auto s = std::move(FItems[size_t(from)]);
    FItems.erase(FItems.begin() + from);
    FItems.insert(FItems.begin() + to, std::move(s));
    Changed();
}

void TMSections::Remove(TMSection* section)
{
    const int i = IndexOf(section);
    if (i < 0)
        return;
    FItems.erase(FItems.begin() + i);
    Changed();
}

void TMSections::Clear()
{
    FItems.clear();
    Changed();
}

void TMSections::EndUpdate()
{
    // An extra call is ignored, and an update in which nothing changed ends without an Apply.
    if (FUpdate > 0 && --FUpdate == 0 && FPending)
        Changed();
}

void TMSections::Changed()
{
    if (FUpdate > 0) {
        FPending = true;
        return;
    }
    FPending = false;
    FHeader.Apply();
}

TMHeader::TMHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("Header"));
    // The title model keeps a reference to the sections, so they are created before it.
    FSections = std::make_unique<TMSections>(*this);
    FModel = new MHeader_detail::TModelTytulow(this, *FSections);
    setModel(FModel);
    setSectionsClickable(true);
    setSectionsMovable(false);
    setHighlightSections(false);
    setStretchLastSection(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setMinimumSectionSize(0);
    setFixedHeight(20);
    setStyleSheet(QStringLiteral("QHeaderView::section { border: 1px solid rgb(180, 180, 180); "
                                 "border-left: none; border-top: none; padding: 0 3px; }"));
    // Apply's own resizeSection calls emit this signal too; without the guard they would be taken
    // for a user's drag.
    connect(this, &QHeaderView::sectionResized, this, [this](int index, int, int size) {
        if (FApplying)
            return;
        // The grids take the new width through Apply.
        TMSection* s = FSections->GetItem(index);
        if (s == nullptr)
            return;
        // SetWidth returns without an Apply when the bounded width is the one already held. With a
        // maximum of 200 and the section at 200, a drag to 250 changes nothing in the section, so
        // the check below has to bring the header back to 200 itself.
        s->SetWidth(size);
        // A drag beyond the section's bounds springs back to them.
        if (s->GetWidth() != size)
            Apply();
    });
}

TMHeader::~TMHeader() = default;

void TMHeader::Attach(QAbstractItemView* view)
{
    FViews.append(view);
    // The bar's values are then pixels, the unit of the header's offset, and can be passed on as
    // they are.
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this, view = QPointer<QAbstractItemView>(view)](int v) { Scroll(view, v); });
    Apply();
}

void TMHeader::Scroll(QAbstractItemView* source, int value)
{
    // A grid out of sight (the find row while nothing is searched) scrolls where the shown grid cannot: it
    // goes back to the header's place, or the header would stand off the shown grid's columns.
    if (source != nullptr && !source->isVisibleTo(window())) {
        if (value != offset())
            source->horizontalScrollBar()->setValue(offset());
        return;
    }
    // Setting another grid's bar calls back into this method; the comparison with value lets that
    // chain end once the bars agree.
    setOffset(value);
    for (const auto& view : FViews)
        if (view != nullptr && view->horizontalScrollBar()->value() != value)
            view->horizontalScrollBar()->setValue(value);
}

void TMHeader::Apply()
{
    // The former flag is put back at the end, so an Apply run inside another does not lift the
    // guard for the outer one.
    const bool applying = FApplying;
    FApplying = true;
    if (count() != FSections->GetCount())
        static_cast<MHeader_detail::TModelTytulow*>(FModel)->Reset();
    else
        headerDataChanged(Qt::Horizontal, 0, std::max(0, FSections->GetCount() - 1));
    int sortowana = -1;
    bool rosnaco = true;
    QStringList nazwy;
    // The names in their order stand for the columns: an add, a removal, a move or a rename alters
    // the list, while a new width or title does not and spares the grids a reset.
    for (int i = 0; i < FSections->GetCount(); ++i)
        nazwy << FSections->GetItem(i)->GetName();
    const bool zmianaKolumn = nazwy != FNazwyKolumn;
    FNazwyKolumn = nazwy;
    for (int i = 0; i < FSections->GetCount(); ++i) {
        const TMSection* s = FSections->GetItem(i);
        setSectionHidden(i, !s->GetVisible());
        if (s->GetVisible())
            resizeSection(i, s->GetWidth());
        // Second image 10 marks an ascending sort and 11 a descending one. If several sections
        // carry a mark, the last wins; with none, the indicator is hidden.
        if (s->GetSecondImageIndex() == 10 || s->GetSecondImageIndex() == 11) {
            sortowana = i;
            rosnaco = s->GetSecondImageIndex() == 10;
        }
    }
    setSortIndicatorShown(sortowana >= 0);
    setSortIndicator(sortowana, rosnaco ? Qt::AscendingOrder : Qt::DescendingOrder);
    for (const auto& view : FViews) {
        if (view == nullptr)
            continue;
        // The grid's columns are read again when the sections were added, removed or moved.
        if (auto* model = dynamic_cast<TMColumnModel*>(view->model()); model != nullptr && zmianaKolumn)
            model->ColumnsChanged();
        for (int i = 0; i < FSections->GetCount(); ++i) {
            const TMSection* s = FSections->GetItem(i);
            if (auto* t = qobject_cast<QTableView*>(view.data())) {
                t->setColumnHidden(i, !s->GetVisible());
                if (s->GetVisible())
                    t->setColumnWidth(i, s->GetWidth());
            }
        }
        view->viewport()->update();
    }
    viewport()->update();
    FApplying = applying;
}

int TMHeader::GetSectionLeft(int index) const
{
    // Hidden sections take no room: with widths 50, 80 (hidden) and 30, section 2 starts at 50.
    int left = 0;
    for (int i = 0; i < index && i < FSections->GetCount(); ++i)
        if (FSections->GetItem(i)->GetVisible())
            left += FSections->GetItem(i)->GetWidth();
    return left;
}

void TMHeader::ShowSection(int index)
{
    const TMSection* s = FSections->GetItem(index);
    if (s == nullptr || !s->GetVisible() || FViews.isEmpty() || FViews.first() == nullptr)
        return;
    QScrollBar* pasek = FViews.first()->horizontalScrollBar();
    const int lewy = GetSectionLeft(index);
    const int prawy = lewy + s->GetWidth();
    const int szerokosc = FViews.first()->viewport()->width();
    int v = pasek->value();
    // Scrolls no further than needed. A section from 300 to 400 in a view 250 wide at 0 gives 150.
    // One from 300 to 700 first gives 450, and the next test brings it back to 300, so the left
    // edge wins when the section is wider than the view.
    if (prawy > v + szerokosc)
        v = prawy - szerokosc;
    if (lewy < v)
        v = lewy;
    pasek->setValue(v);
}

int TMHeader::GetVisibleCount() const
{
    int n = 0;
    for (int i = 0; i < FSections->GetCount(); ++i)
        n += FSections->GetItem(i)->GetVisible() ? 1 : 0;
    return n;
}

int TMHeader::GetVisibleSection(int n) const
{
    // n is counted down only at visible sections, because the && skips it for hidden ones. With
    // hidden, shown, shown, n = 1 gives index 2; an n past the last visible section gives -1.
    for (int i = 0; i < FSections->GetCount(); ++i)
        if (FSections->GetItem(i)->GetVisible() && n-- == 0)
            return i;
    return -1;
}

int TMHeader::GetVisiblePosition(int index) const
{
    const TMSection* s = FSections->GetItem(index);
    if (s == nullptr || !s->GetVisible())
        return -1;
    // The reverse of GetVisibleSection: with hidden, shown, shown, index 2 gives position 1.
    int n = 0;
    for (int i = 0; i < index; ++i)
        n += FSections->GetItem(i)->GetVisible() ? 1 : 0;
    return n;
}

void TMHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // The section is looked up before the base class handles the release; -1 means a release
    // beyond the last section.
    const int index = logicalIndexAt(event->position().toPoint());
    QHeaderView::mouseReleaseEvent(event);
    // A click that ended a resize is no click on the section.
    if (index < 0 || cursor().shape() == Qt::SplitHCursor || !FOnSectionClick)
        return;
    if (TMSection* s = FSections->GetItem(index))
        FOnSectionClick(s, event->button(), event->modifiers());
}
