#pragma once

#include <QKeySequence>
#include <QString>
#include <QToolButton>
#include <functional>

class QMenu;
class TMStatusButtonBar;

// One command of a status-button bar: a caption, a shortcut and its visible and enabled states. The
// object name is the button's name, by which windows address it; the shortcut works also while the
// button is hidden, as long as it is enabled.
class TMStatusButton : public QToolButton
{
    // Found by findChild<TMStatusButton*>, which needs the class's own meta-object.
    Q_OBJECT

public:
    TMStatusButton(TMStatusButtonBar* bar, const QString& name, const QString& text,
                   const QKeySequence& shortCut);

    QString GetName() const { return objectName(); }
    // Names compare without regard to letter case.
    bool HasName(const QString& name) const;

    QString GetText() const { return FText; }
    void SetText(const QString& text);
    bool GetEnabled() const { return isEnabled(); }
    void SetEnabled(bool enabled);
    // The button's own state, whether or not its bar is on screen.
    bool GetVisible() const { return !isHidden(); }
    void SetVisible(bool visible);

    QKeySequence GetShortCut() const { return FShortCut; }
    void SetShortCut(const QKeySequence& shortCut);
    // The shortcut as the button shows it; the shortcut's own text unless set.
    QString GetShortCutText() const;
    void SetShortCutText(const QString& text);


    // Runs the bar's click event for this button, as a click or the shortcut does; true when handled.
    bool DoClick();
    // Pops the menu up at the button, above it when the bar stands at the bottom of its window.
    void DoPopupMenu(QMenu* menu);
    // Shows the button pressed while another command runs the action it stands for, without running the
    // button's own command; released also when the action raises.
    void DoPressEmulation(const std::function<void()>& action);

private:
    void Odswiez();

    TMStatusButtonBar* FBar;
    QString FText;
    QKeySequence FShortCut;
    QString FShortCutText;
};
