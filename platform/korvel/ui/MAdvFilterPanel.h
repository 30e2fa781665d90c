#pragma once

#include "platform/korvel/ui/MObrazkiWiersza.h"

#include <QLineEdit>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QToolButton;
class TMAdvFilterPanel;

// The inline editor of a filter button. Windows recognise it by its class name, so it has its own
// meta-object.
class TMFilterEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TMFilterEdit(QWidget* parent);

    // What Return does in the editor, for windows whose dialog keys take Return before the editor sees it.
    void KeyEnter();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class TMAdvFilterPanel;
    friend class TMFilterButton;
    TMAdvFilterPanel* FPanel = nullptr;
};

// One button of a filter panel: a shortcut text, a picture, a caption and a value text, a hint, an optional
// close box and, when editable, an inline editor over the button. Two tags let the owner tell its buttons
// apart.
class TMFilterButton : public QWidget
{
    Q_OBJECT

public:
    explicit TMFilterButton(TMAdvFilterPanel* panel);

    int Tag = -1;
    int Tag2 = -1;
    void SetShortCutText(const QString& text);
    QString GetShortCutText() const { return FShortCutText; }
    // The picture drawn before the caption, by its name through the panel's OnGetPicture.
    void SetPictureName(const QString& name);
    void SetCaption(const QString& caption);
    QString GetCaption() const { return FCaption; }
    void SetText(const QString& text);
    QString GetText() const { return FText; }
    void SetHint(const QString& hint);
    void SetCloseBox(bool on);
    bool GetCloseBox() const { return FCloseBox; }
    void SetEditable(bool on) { FEditable = on; }
    bool GetEditable() const { return FEditable; }
    void SetMinTextSpace(int space);

    // Drops the button's choice menu, filled through the panel's OnGetBtnMenuItem.
    void DoShowMenu();
    // Opens the inline editor (edit event 0 first); `selectAll` selects the text, else the caret goes last.
    void DoOpenEdit(bool selectAll);
    TMFilterEdit* GetEditor() const { return FEdit; }
    QToolButton* GetButton() const { return FButton; }
    int PreferredWidth() const;

private:
    friend class TMAdvFilterPanel;
    void Refresh();
    int PictureWidth() const;

    TMAdvFilterPanel* FPanel;
    QToolButton* FButton;
    QToolButton* FClose;
    TMFilterEdit* FEdit;
    QString FShortCutText;
    QString FPictureName;
    QString FCaption;
    QString FText;
    bool FCloseBox = false;
    bool FEditable = false;
    int FMinTextSpace = 0;
};

// A panel of filter buttons that flow over rows; it tells how high it must be for a number of rows.
class TMAdvFilterPanel : public QWidget
{
public:
    // Edit events: 0 editing begins (the text may be replaced), 1 the text changed, 2 accepted, 3 cancelled.
    enum { feBegin = 0, feChange = 1, feAccept = 2, feCancel = 3 };

    TMAdvFilterPanel(QWidget* parent, const QString& name);

    void BeginUpdate();
    void EndUpdate();
    int GetCount() const { return int(FButtons.size()); }
    TMFilterButton* GetButton(int index) const { return FButtons.value(index); }
    int IndexOf(const TMFilterButton* button) const;
    TMFilterButton* AddButton();
    void DeleteButton(int index);
    // The height the buttons need for that many rows (0: all of them), spacing included.
    int NeedsHeightForFilterButtons(int rows) const;
    // Closes the open editor: `restore` cancels the edit (event 3), else it closes without an event.
    void CancelEdit(bool restore);
    TMFilterButton* GetEditedButton() const { return FEdited; }

    int ButtonSpacingX = 4;
    int ButtonSpacingY = 4;

    std::function<void(TMFilterButton*)> OnFilterButtonClick;
    std::function<void(TMFilterButton*, int n, bool& exists, QString& text, int& id)> OnGetBtnMenuItem;
    std::function<void(TMFilterButton*, int id)> OnBtnMenuItemClick;
    std::function<void(TMFilterButton*)> OnFilterButtonClose;
    std::function<void(TMFilterButton*, int event, QString& text)> OnFilterButtonEdit;
    // Whether the key moves the editing to the button at `position` (changed in place).
    std::function<bool(int& position, int key)> OnGetNextFilterEditOnKey;
    // The pictures of the buttons by their names; without it the buttons show none.
    TMOnGetPicture OnGetPicture;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TMFilterButton;
    friend class TMFilterEdit;
    void Arrange();
    // Rows of buttons at the panel's width: the first button of each row.
    QList<int> RowStarts() const;
    void Edit(TMFilterButton* button, int event, QString& text);
    void EndEdit(bool accept, int key);
    void Run(const std::function<void()>& step);

    QList<TMFilterButton*> FButtons;
    TMFilterButton* FEdited = nullptr;
    int FUpdateCount = 0;
    bool FClosing = false;
};
