#pragma once

#include <QHeaderView>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class QAbstractItemView;
class QAbstractTableModel;
class TMHeader;
class TMSections;

// One column of a header: a name (the data field it shows), a title, a width, whether it is shown and
// clickable, and two pictures: the number of its Ctrl+digit key (0 to 9, -1 none) and the sort mark
// (10 ascending, 11 descending, -1 none).
class TMSection
{
public:
    TMSection(TMSections& sections, const QString& name, const QString& title, int width);

    const QString& GetName() const { return FName; }
    void SetName(const QString& name);
    // Names compare without regard to letter case and surrounding blanks.
    bool HasName(const QString& name) const;
    const QString& GetTitle() const { return FTitle; }
    void SetTitle(const QString& title);
    int GetWidth() const { return FWidth; }
    // Kept within the minimum and maximum sizes, also when the user drags the section's edge.
    void SetWidth(int width);
    int GetMinSize() const { return FMinSize; }
    void SetMinSize(int size);
    int GetMaxSize() const { return FMaxSize; }
    void SetMaxSize(int size);
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool visible);
    bool GetClickable() const { return FClickable; }
    void SetClickable(bool clickable) { FClickable = clickable; }
    Qt::Alignment GetAlignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment alignment);
    // The title's own alignment; the cells' until one is set.
    Qt::Alignment GetTitleAlignment() const { return FTitleAlignment.value_or(FAlignment); }
    void SetTitleAlignment(Qt::Alignment alignment);
    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    int GetSecondImageIndex() const { return FSecondImageIndex; }
    void SetSecondImageIndex(int index);
    // A number of the owner's (a background list keeps its column id here).
    int GetTag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    // The position in the collection, which is the order on screen.
    int GetIndex() const;
    void SetIndex(int index);

private:
    TMSections& FSections;
    QString FName;
    QString FTitle;
    int FWidth;
    int FMinSize = 0;
    int FMaxSize = std::numeric_limits<int>::max();
    bool FVisible = true;
    bool FClickable = true;
    Qt::Alignment FAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    std::optional<Qt::Alignment> FTitleAlignment;
    int FImageIndex = -1;
    int FSecondImageIndex = -1;
    int FTag = 0;
};

// The ordered sections of a header; it owns them. Every change reaches the header and the grids that
// share it, once per outermost BeginUpdate/EndUpdate.
class TMSections
{
public:
    explicit TMSections(TMHeader& header);
    ~TMSections();

    int GetCount() const { return int(FItems.size()); }
    TMSection* GetItem(int index) const;
    TMSection* Add(const QString& name, const QString& title, int width, bool visible = true,
                   bool clickable = true, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // Null when no section has the name.
    TMSection* Find(const QString& name) const;
    int IndexOf(const TMSection* section) const;
    void Move(int from, int to);
    // Frees the section; nothing when it is not one of these.
    void Remove(TMSection* section);
    void Clear();
    void BeginUpdate() { ++FUpdate; }
    void EndUpdate();
    void Changed();

private:
    TMHeader& FHeader;
    std::vector<std::unique_ptr<TMSection>> FItems;
    int FUpdate = 0;
    bool FPending = false;
};

// The title row of one or more grids: its sections are their columns. Grids attached to it take its
// order, widths and visibility and scroll with it, so a one-row grid can stand between it and a data grid.
class TMHeader : public QHeaderView
{
public:
    using TOnSectionClick =
        std::function<void(TMSection* section, Qt::MouseButton button, Qt::KeyboardModifiers shift)>;

    explicit TMHeader(QWidget* parent);
    ~TMHeader() override;

    TMSections& GetSections() { return *FSections; }
    void SetOnSectionClick(TOnSectionClick handler) { FOnSectionClick = std::move(handler); }
    // The grid follows the sections; its model must be a TMColumnModel.
    void Attach(QAbstractItemView* view);
    // Left edge of a section in header pixels (hidden sections count 0).
    int GetSectionLeft(int index) const;
    // Scrolls the attached grids so that the section is whole in view.
    void ShowSection(int index);
    // The number of shown sections.
    int GetVisibleCount() const;
    // Index of the n-th shown section (from 0), -1 when there is none.
    int GetVisibleSection(int n) const;
    // Position of a section among the shown ones, -1 when hidden or missing.
    int GetVisiblePosition(int index) const;

    void Apply();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Scroll(QAbstractItemView* source, int value);

    std::unique_ptr<TMSections> FSections;
    QAbstractTableModel* FModel;
    QList<QPointer<QAbstractItemView>> FViews;
    TOnSectionClick FOnSectionClick;
    bool FApplying = false;
    // The section names the grids were last given, in order.
    QStringList FNazwyKolumn;
    int FPressedSection = -1;
};
