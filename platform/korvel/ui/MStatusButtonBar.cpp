#include "platform/korvel/ui/MStatusButtonBar.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MFlowLayout.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

TMStatusButtonBar::TMStatusButtonBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatBar"));
    // Rows of 21 pixels: a window narrower than all its buttons gets a second row instead of a bar that
    // runs past its edge.
    FLayout = new TMFlowLayout(this, 21, 4);
    FLayout->setContentsMargins(2, 0, 2, 0);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Shortcuts must reach the bar before the focused control sees the key, as a dialog key would.
    qApp->installEventFilter(this);
}

TMStatusButtonBar::~TMStatusButtonBar()
{
    qApp->removeEventFilter(this);
}

TMStatusButton* TMStatusButtonBar::AddButton(const QString& name, const QString& text,
                                             const QKeySequence& shortCut, bool visible)
{
    auto* button = new TMStatusButton(this, name, text, shortCut);
    FLayout->addWidget(button);
    button->setVisible(visible);
    FButtons.append(button);
    return button;
}

void TMStatusButtonBar::DeleteButton(TMStatusButton* button)
{
    const int i = IndexOf(button);
    if (i < 0)
        return;
    FButtons.removeAt(i);
    FLayout->removeWidget(button);
    delete button;
}

void TMStatusButtonBar::MoveButton(TMStatusButton* button, int index)
{
    const int i = IndexOf(button);
    if (i < 0)
        return;
    index = std::clamp(index, 0, int(FButtons.size()) - 1);
    FButtons.move(i, index);
    FLayout->moveItem(FLayout->indexOf(button), index);
}

int TMStatusButtonBar::IndexOf(const TMStatusButton* button) const
{
    for (int i = 0; i < FButtons.size(); ++i)
        if (FButtons.at(i) == button)
            return i;
    return -1;
}

TMStatusButton* TMStatusButtonBar::FindButton(const QString& name) const
{
    for (TMStatusButton* button : FButtons)
        if (button->HasName(name))
            return button;
    return nullptr;
}

TMStatusButton& TMStatusButtonBar::ButtonByName(const QString& name) const
{
    TMStatusButton* button = FindButton(name);
    if (button == nullptr)
        throw EMException(QStringLiteral("Brak przycisku %1").arg(name));
    return *button;
}

bool TMStatusButtonBar::DoButtonClick(TMStatusButton* button)
{
    if (button == nullptr || !button->isEnabled() || !FOnButtonClick)
        return false;
    bool handled = false;
    FOnButtonClick(button, handled);
    return handled;
}

void TMStatusButtonBar::BeginUpdate()
{
    if (FUpdateCount++ == 0)
        setUpdatesEnabled(false);
}

void TMStatusButtonBar::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        setUpdatesEnabled(true);
}

TMStatusButton* TMStatusButtonBar::FindShortCut(QKeyCombination key) const
{
    for (TMStatusButton* button : FButtons) {
        const QKeySequence& shortCut = button->GetShortCut();
        if (button->isEnabled() && shortCut.count() == 1 && shortCut[0] == key)
            return button;
    }
    return nullptr;
}

bool TMStatusButtonBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A key travels up from the focused control when it is ignored; it is offered to the buttons once,
    // when it reaches the control that has the focus in this bar's window.
    QWidget* okno = window();
    if (widget->window() != okno || !isVisibleTo(okno))
        return false;
    QWidget* fokus = okno->focusWidget();
    if (widget != (fokus != nullptr ? fokus : okno))
        return false;
    auto* klawisz = static_cast<QKeyEvent*>(event);
    Qt::KeyboardModifiers modyfikatory = klawisz->modifiers() & ~Qt::KeypadModifier;
    int kod = klawisz->key();
    if (kod == Qt::Key_Enter)
        kod = Qt::Key_Return;
    if (kod == Qt::Key_Backtab) {
        kod = Qt::Key_Tab;
        modyfikatory |= Qt::ShiftModifier;
    }
    // Esc in a cell being edited drops that cell's text alone; the window's own Esc acts on the next press.
    if (kod == Qt::Key_Escape && modyfikatory == Qt::NoModifier && IsCellEditor(widget))
        return false;
    TMStatusButton* button = FindShortCut(QKeyCombination(modyfikatory, static_cast<Qt::Key>(kod)));
    return button != nullptr && DoButtonClick(button);
}

bool TMStatusButtonBar::IsCellEditor(const QWidget* widget)
{
    const auto in = [widget](const QWidget* editor) {
        return editor != nullptr && (editor == widget || editor->isAncestorOf(widget));
    };
    for (const QWidget* w = widget != nullptr ? widget->parentWidget() : nullptr; w != nullptr;
         w = w->parentWidget()) {
        if (const auto* g = dynamic_cast<const TMTextGrid*>(w))
            return in(g->GetEditor());
        if (const auto* g = dynamic_cast<const TMDataGrid*>(w))
            return in(g->GetEditor());
        if (const auto* g = qobject_cast<const TMCfgGrid*>(w))
            return in(g->Edytor());
        // A delegate's open editor is the current cell's widget.
        if (const auto* v = qobject_cast<const QAbstractItemView*>(w))
            return in(v->indexWidget(v->currentIndex()));
    }
    return false;
}
