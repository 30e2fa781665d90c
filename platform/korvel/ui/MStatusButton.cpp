#include "platform/korvel/ui/MStatusButton.h"

#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QMenu>

TMStatusButton::TMStatusButton(TMStatusButtonBar* bar, const QString& name, const QString& text,
                               const QKeySequence& shortCut)
    : QToolButton(bar), FBar(bar), FText(text), FShortCut(shortCut)
{
    setObjectName(name);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::clicked, this, [this] { DoClick(); });
    Odswiez();
}

bool TMStatusButton::HasName(const QString& name) const
{
    return objectName().compare(name, Qt::CaseInsensitive) == 0;
}

void TMStatusButton::SetText(const QString& text)
{
    if (text == FText)
        return;
    FText = text;
    Odswiez();
}

void TMStatusButton::SetEnabled(bool enabled)
{
    setEnabled(enabled);
}

void TMStatusButton::SetVisible(bool visible)
{
    setVisible(visible);
}

void TMStatusButton::SetShortCut(const QKeySequence& shortCut)
{
    FShortCut = shortCut;
    Odswiez();
}

QString TMStatusButton::GetShortCutText() const
{
    return FShortCutText.isEmpty() ? FShortCut.toString(QKeySequence::NativeText) : FShortCutText;
}

void TMStatusButton::SetShortCutText(const QString& text)
{
    FShortCutText = text;
    Odswiez();
}

bool TMStatusButton::DoClick()
{
    return FBar != nullptr && FBar->DoButtonClick(this);
}

void TMStatusButton::DoPopupMenu(QMenu* menu)
{
    if (menu == nullptr)
        return;
    QPoint punkt = mapToGlobal(QPoint(0, 0));
    punkt.ry() -= menu->sizeHint().height();
    if (punkt.y() < 0)
        punkt = mapToGlobal(QPoint(0, height()));
    menu->popup(punkt);
}

void TMStatusButton::Odswiez()
{
    const QString skrot = GetShortCutText();
    setText(skrot.isEmpty() ? FText : skrot + QLatin1Char(' ') + FText);
    // The caption is never cut: the window is as wide as its shown buttons need.
    setMinimumWidth(sizeHint().width());
}

void TMStatusButton::DoPressEmulation(const std::function<void()>& action)
{
    struct TRelease {
        TMStatusButton* Button;
        ~TRelease()
        {
            Button->setDown(false);
            Button->repaint();
        }
    };
    setDown(true);
    repaint();
    const TRelease release{this};
    action();
}
