#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QToolButton;

// A row of filter buttons: one per filter the owner reports, each with its summary, its hint and a close
// mark. The panel flows its buttons over lines and tells how high it needs to be for them.
class TMFilterPanel : public QWidget
{
public:
    // Asked for filter n = 0, 1, ... until it reports that no such filter exists.
    using TOnGetFilterInfo =
        std::function<void(int index, bool& exists, QString& summary, QString& columns, QString& hint)>;
    using TOnFilterClick = std::function<void(int index, bool closeMark)>;

    TMFilterPanel(QWidget* parent, const QString& name);

    void SetCloseHint(const QString& hint) { FCloseHint = hint; }
    // Brings the buttons to the owner's filters (a filter's buttons stay while it is there) and lays them out
    // in the panel's width.
    void AdjustFilterButtons();
    // The height the buttons need; 0 without buttons.
    int NeedsHeightForFilterButtons() const { return FNeededHeight; }
    // The filter button of a filter and its close mark, for the window and its tests.
    QToolButton* GetCloseButton(int index) const;

    TOnGetFilterInfo OnGetFilterInfo;
    TOnFilterClick OnFilterClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rozmiesc();
    void Klik(int index, bool closeMark);

    QList<QToolButton*> FButtons;
    QList<QToolButton*> FCloseButtons;
    QString FCloseHint;
    int FNeededHeight = 0;
};
