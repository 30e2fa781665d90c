/*
 * Lays filter buttons out in rows and lets one of them at a time be edited in place. The panel
 * keeps the button list and the handlers its owner sets; a button builds its label, places its
 * parts and asks the panel to arrange the rows again, unless an update is open. While a button is
 * edited the panel remembers it and its editor points back to the panel; ending the edit clears
 * both links before the handler is told. The typed text goes to the handler alone, so a button's
 * own text changes only through SetText.
 */
#include "platform/korvel/ui/MAdvFilterPanel.h"

#include "platform/korvel/MException.h"

#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace MAdvFilterPanel_detail
{
// Height of a button in pixels, and also the width kept for its close box.
constexpr int Wysokosc = 22;
}

TMFilterEdit::TMFilterEdit(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("FilterEdit"));
}

void TMFilterEdit::KeyEnter()
{
    if (FPanel)
        FPanel->EndEdit(true, Qt::Key_Return);
}

void TMFilterEdit::keyPressEvent(QKeyEvent* event)
{
    // DoOpenEdit sets FPanel and closing the editor clears it, so without an open edit these keys
    // act as in a plain line edit.
    if (FPanel && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        KeyEnter();
        return;
    }
    // Esc ends the edit here and never reaches the window.
    if (FPanel && event->key() == Qt::Key_Escape) {
        event->accept();
        FPanel->CancelEdit(true);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Leaving the editor accepts its text; the key 0 keeps EndEdit from moving on to another button.
void TMFilterEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup (the editor's own menu) takes the focus only for a moment.
    if (FPanel && isVisible() && event->reason() != Qt::PopupFocusReason)
        FPanel->EndEdit(true, 0);
}

TMFilterButton::TMFilterButton(TMAdvFilterPanel* panel) : QWidget(panel), FPanel(panel)
{
    setObjectName(QStringLiteral("FilterButton"));
    FButton = new QToolButton(this);
    FButton->setObjectName(QStringLiteral("Przycisk"));
    // Neither tool button takes the focus, so pressing one does not end an open edit through the
    // editor's focus-out.
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FClose = new QToolButton(this);
    FClose->setObjectName(QStringLiteral("Zamknij"));
    FClose->setText(QStringLiteral("×"));
    FClose->setAutoRaise(true);
    FClose->setFocusPolicy(Qt::NoFocus);
    FClose->setVisible(false);
    FEdit = new TMFilterEdit(this);
    FEdit->setVisible(false);
    // textEdited comes from the user's typing, not from the setText in DoOpenEdit. The handler
    // works on a copy: what it writes there does not return to the editor.
    connect(FEdit, &QLineEdit::textEdited, this, [this](const QString& t) {
        QString tekst = t;
        FPanel->Edit(this, TMAdvFilterPanel::feChange, tekst);
    });
    // Clicks run after the button's own event: a handler may rebuild the panel and delete this button.
    connect(FButton, &QToolButton::clicked, this, [this] {
        // With the button as the timer's context, the call is dropped if the button is deleted
        // before it runs.
        QTimer::singleShot(0, this, [this] {
            if (FEditable)
                DoOpenEdit(true);
            else if (FPanel->OnFilterButtonClick)
                FPanel->Run([this] { FPanel->OnFilterButtonClick(this); });
        });
    });
    connect(FClose, &QToolButton::clicked, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (FPanel->OnFilterButtonClose)
                FPanel->Run([this] { FPanel->OnFilterButtonClose(this); });
        });
    });
}

void TMFilterButton::SetShortCutText(const QString& text)
{
    FShortCutText = text;
    Refresh();
}

void TMFilterButton::SetPictureName(const QString& name)
{
    // The picture is asked for only when the name changes, so OnGetPicture has to be set before
    // the name is.
    if (name == FPictureName)
        return;
    FPictureName = name;
    const QPixmap obraz =
        name.isEmpty() || !FPanel->OnGetPicture ? QPixmap() : FPanel->OnGetPicture(name, QString());
    FButton->setIcon(obraz.isNull() ? QIcon() : QIcon(obraz));
    FButton->setIconSize(QSize(SzerokoscObrazkaWiersza, SzerokoscObrazkaWiersza));
    FButton->setToolButtonStyle(obraz.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    Refresh();
}

int TMFilterButton::PictureWidth() const
{
    return FButton->icon().isNull() ? 0 : FButton->iconSize().width() + 4;
}

void TMFilterButton::SetCaption(const QString& caption)
{
    FCaption = caption;
    Refresh();
}

void TMFilterButton::SetText(const QString& text)
{
    FText = text;
    Refresh();
}

void TMFilterButton::SetHint(const QString& hint)
{
    FButton->setToolTip(hint);
}

void TMFilterButton::SetCloseBox(bool on)
{
    FCloseBox = on;
    FClose->setVisible(on);
    Refresh();
}

void TMFilterButton::SetMinTextSpace(int space)
{
    FMinTextSpace = space;
    Refresh();
}

// The value counts as at least FMinTextSpace wide, so a short value leaves room for typing. With a
// label 70 wide, 20 of it the value, and a minimum of 50, the rest is 50 and the width 50 + 50 +
// 16 = 116; a close box makes it 138.
int TMFilterButton::PreferredWidth() const
{
    const QFontMetrics fm(FButton->font());
    const int tekst = std::max(fm.horizontalAdvance(FText), FMinTextSpace);
    const int reszta =
        FButton->text().isEmpty() ? 0 : fm.horizontalAdvance(FButton->text()) - fm.horizontalAdvance(FText);
    return std::max(reszta + tekst + 16, 24) + PictureWidth() +
           (FCloseBox ? MAdvFilterPanel_detail::Wysokosc : 0);
}

void TMFilterButton::Refresh()
{
    QString t;
    if (!FShortCutText.isEmpty())
        t += FShortCutText + QLatin1Char(' ');
    if (!FCaption.isEmpty())
        t += FCaption + QLatin1Char(' ');
    t += FText;
    FButton->setText(t);
    const int w = width();
    const int z = FCloseBox ? MAdvFilterPanel_detail::Wysokosc : 0;
    FButton->setGeometry(0, 0, std::max(w - z, 1), MAdvFilterPanel_detail::Wysokosc);
    FClose->setGeometry(w - z, 0, z, MAdvFilterPanel_detail::Wysokosc);
    // The editor covers the value part of the button.
    const QFontMetrics fm(FButton->font());
    // A long caption must still leave the editor 40 pixels. At width 100 with a close box 78
    // remain, so a caption ending at 54 gives way and the editor starts at 38.
    const int lewy = std::min(fm.horizontalAdvance(t.left(t.size() - FText.size())) + 4 + PictureWidth(),
                              std::max(w - z - 40, 0));
    FEdit->setGeometry(lewy, 1, std::max(w - z - lewy, 40), MAdvFilterPanel_detail::Wysokosc - 2);
    // A new label may change the preferred width and so the place of the buttons after this one.
    if (FPanel && FPanel->FUpdateCount == 0)
        FPanel->Arrange();
}

void TMFilterButton::DoShowMenu()
{
    if (!FPanel->OnGetBtnMenuItem)
        return;
    QMenu menu(this);
    // The handler is asked for items 0, 1, 2 and on until it leaves `jest` false; three items take
    // four calls.
    for (int n = 0;; ++n) {
        bool jest = false;
        QString tekst;
        int id = 0;
        FPanel->OnGetBtnMenuItem(this, n, jest, tekst, id);
        if (!jest)
            break;
        QAction* a = menu.addAction(tekst);
        a->setData(id);
    }
    if (menu.isEmpty())
        return;
    QAction* wybrana = menu.exec(mapToGlobal(QPoint(0, height())));
    if (wybrana && FPanel->OnBtnMenuItemClick) {
        const int id = wybrana->data().toInt();
        FPanel->Run([this, id] { FPanel->OnBtnMenuItemClick(this, id); });
    }
}

// Another button's edit is accepted first. The begin event goes out before FEdited is set, so its
// handler may replace the text but does not yet see this button as the edited one.
void TMFilterButton::DoOpenEdit(bool selectAll)
{
    if (FPanel->FEdited && FPanel->FEdited != this)
        FPanel->EndEdit(true, 0);
    QString tekst = FText;
    FPanel->Edit(this, TMAdvFilterPanel::feBegin, tekst);
    FPanel->FEdited = this;
    FEdit->FPanel = FPanel;
    FEdit->setText(tekst);
    FEdit->show();
    FEdit->raise();
    FEdit->setFocus();
    if (selectAll)
        FEdit->selectAll();
    else
        FEdit->end(false);
}

TMAdvFilterPanel::TMAdvFilterPanel(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
}

void TMAdvFilterPanel::BeginUpdate()
{
    ++FUpdateCount;
}

void TMAdvFilterPanel::EndUpdate()
{
    // Nested updates arrange once, at the outermost end; an EndUpdate without its BeginUpdate does
    // nothing.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        Arrange();
}

int TMAdvFilterPanel::IndexOf(const TMFilterButton* button) const
{
    for (int i = 0; i < FButtons.size(); ++i)
        if (FButtons.at(i) == button)
            return i;
    return -1;
}

TMFilterButton* TMAdvFilterPanel::AddButton()
{
    auto* b = new TMFilterButton(this);
    b->setObjectName(QStringLiteral("FilterButton%1").arg(FButtons.size()));
    FButtons.append(b);
    if (FUpdateCount == 0)
        Arrange();
    return b;
}

void TMAdvFilterPanel::DeleteButton(int index)
{
    if (index < 0 || index >= FButtons.size())
        return;
    TMFilterButton* b = FButtons.takeAt(index);
    // Forgetting the button before it is hidden makes EndEdit return at once, so its open edit
    // ends with no event.
    if (FEdited == b)
        FEdited = nullptr;
    b->hide();
    // Deletion waits for the event loop, as the call may come from one of this button's own
    // handlers.
    b->deleteLater();
    if (FUpdateCount == 0)
        Arrange();
}

// Must wrap exactly as Arrange does, or the height computed from it will not fit the rows. At
// width 200 and spacing 4, buttons 90 wide end at 94 and 188; the third would pass 196, so the
// rows start at 0 and 2.
QList<int> TMAdvFilterPanel::RowStarts() const
{
    QList<int> wiersze;
    const int szerokosc = std::max(width(), 100);
    int x = ButtonSpacingX;
    for (int i = 0; i < FButtons.size(); ++i) {
        const int w = std::min(FButtons.at(i)->PreferredWidth(), szerokosc - 2 * ButtonSpacingX);
        if (i == 0 || x + w > szerokosc - ButtonSpacingX) {
            wiersze.append(i);
            x = ButtonSpacingX;
        }
        x += w + ButtonSpacingX;
    }
    return wiersze;
}

int TMAdvFilterPanel::NeedsHeightForFilterButtons(int rows) const
{
    const int wierszy = int(RowStarts().size());
    // Asking for more rows than exist gives the existing ones, but at least one, so an empty panel
    // asked for 3 rows is 30 high at spacing 4. Two rows take 2 * 26 + 4 = 56.
    const int n = rows <= 0 ? wierszy : std::min(rows, std::max(wierszy, 1));
    return n * (MAdvFilterPanel_detail::Wysokosc + ButtonSpacingY) + ButtonSpacingY;
}

void TMAdvFilterPanel::Arrange()
{
    const int szerokosc = std::max(width(), 100);
    int x = ButtonSpacingX;
    int y = ButtonSpacingY;
    for (int i = 0; i < FButtons.size(); ++i) {
        TMFilterButton* b = FButtons.at(i);
        const int w = std::min(b->PreferredWidth(), szerokosc - 2 * ButtonSpacingX);
        if (i > 0 && x + w > szerokosc - ButtonSpacingX) {
            x = ButtonSpacingX;
            y += MAdvFilterPanel_detail::Wysokosc + ButtonSpacingY;
        }
        // Rows below the panel's height are not shown: its owner gives it as many rows as it lets the
        // buttons have (the filters' manager lists them all).
        b->setVisible(y + MAdvFilterPanel_detail::Wysokosc <= height());
        if (b->geometry() != QRect(x, y, w, MAdvFilterPanel_detail::Wysokosc)) {
            b->setGeometry(x, y, w, MAdvFilterPanel_detail::Wysokosc);
            // The count is saved, not zeroed afterwards, because a resize can arrange the panel
            // inside an open update.
            const int licznik = FUpdateCount;
            // The button lays out its parts; the panel is being arranged already.
            FUpdateCount = 1;
            b->Refresh();
            FUpdateCount = licznik;
        }
        x += w + ButtonSpacingX;
    }
}

void TMAdvFilterPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

// A standard exception from a handler is shown here and the caller goes on, so a failed begin
// event still opens the editor.
void TMAdvFilterPanel::Run(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        EMException::ShowExceptionNow(e);
    }
}

void TMAdvFilterPanel::Edit(TMFilterButton* button, int event, QString& text)
{
    if (OnFilterButtonEdit)
        Run([&] { OnFilterButtonEdit(button, event, text); });
}

void TMAdvFilterPanel::EndEdit(bool accept, int key)
{
    TMFilterButton* b = FEdited;
    if (!b || FClosing)
        return;
    // Hiding the editor can take its focus away. The flag and the links cleared before hide() keep
    // that from ending the same edit twice.
    FClosing = true;
    QString tekst = b->FEdit->text();
    FEdited = nullptr;
    b->FEdit->FPanel = nullptr;
    b->FEdit->hide();
    FClosing = false;
    int pozycja = IndexOf(b);
    // The next position is settled before the accept event, whose handler may change the buttons.
    // Moving on needs an accepting key, a handler that agrees and a position other than the
    // current one.
    const bool dalej = accept && key != 0 && OnGetNextFilterEditOnKey && pozycja >= 0 &&
                       OnGetNextFilterEditOnKey(pozycja, key) && pozycja != IndexOf(b);
    Edit(b, accept ? feAccept : feCancel, tekst);
    // GetButton gives null for a position outside the list, and then no editor opens.
    if (dalej)
        if (TMFilterButton* nastepny = GetButton(pozycja))
            nastepny->DoOpenEdit(true);
}

void TMAdvFilterPanel::CancelEdit(bool restore)
{
    TMFilterButton* b = FEdited;
    if (!b)
        return;
    if (restore) {
        EndEdit(false, 0);
        return;
    }
    // The same links are cleared before hiding, so the focus-out cannot turn this silent close
    // into an accept.
    FEdited = nullptr;
    b->FEdit->FPanel = nullptr;
    b->FEdit->hide();
}
