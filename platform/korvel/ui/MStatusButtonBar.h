#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QKeyCombination;
class QKeySequence;
class TMFlowLayout;
class TMStatusButton;

// The row of commands at the bottom of a window. Buttons are found by name, never by position. A click
// and a button's shortcut raise the same event, which answers whether the window acted on the button; a
// key the event leaves unhandled goes on to the focused control.
class TMStatusButtonBar : public QWidget
{
    // Windows find their bars with findChild<TMStatusButtonBar*>: without its own meta-object any widget
    // would match.
    Q_OBJECT

public:
    using TOnButtonClick = std::function<void(TMStatusButton* button, bool& handled)>;

    explicit TMStatusButtonBar(QWidget* parent);
    ~TMStatusButtonBar() override;

    TMStatusButton* AddButton(const QString& name, const QString& text, const QKeySequence& shortCut,
                              bool visible = true);
    // Removes and frees the button; a button of another bar is left alone.
    void DeleteButton(TMStatusButton* button);
    // Puts the button at that place in the bar's order (a later one when beyond the end).
    void MoveButton(TMStatusButton* button, int index);
    int IndexOf(const TMStatusButton* button) const;
    // Null when the bar has no button of that name (letter case does not matter).
    TMStatusButton* FindButton(const QString& name) const;
    // Raises when the bar has no button of that name.
    TMStatusButton& ButtonByName(const QString& name) const;
    int GetCount() const { return static_cast<int>(FButtons.size()); }
    TMStatusButton* GetButton(int index) const { return FButtons.value(index); }

    void SetOnButtonClick(TOnButtonClick handler) { FOnButtonClick = std::move(handler); }
    bool DoButtonClick(TMStatusButton* button);

    // Brackets a run of changes to the buttons so the bar repaints once.
    void BeginUpdate();
    void EndUpdate();

    // The first enabled button whose shortcut is this key, hidden buttons included; null when none.
    TMStatusButton* FindShortCut(QKeyCombination key) const;
    // True when the widget is, or lies in, the open cell editor of a grid.
    static bool IsCellEditor(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMFlowLayout* FLayout;
    QList<TMStatusButton*> FButtons;
    TOnButtonClick FOnButtonClick;
    int FUpdateCount = 0;
};
