/*
 * Switches a line edit between two texts supplied by OnGetText: the editing one on gaining focus,
 * the display one on losing it. Qt's modified flag guards a pending edit, and setText clears it.
 * The optional buttons only report to OnButtonClick; the owner changes the value and calls
 * Odswiez.
 */
#include "framework/ui/MEditor.h"

#include <QFocusEvent>
#include <QResizeEvent>
#include <QToolButton>

TMEditor::TMEditor(QWidget* parent, const QString& nazwa, bool zPrzyciskami) : QLineEdit(parent)
{
    setObjectName(nazwa);
    if (!zPrzyciskami)
        return;
    auto przycisk = [this](Qt::ArrowType strzalka, bool wGore) {
        auto* b = new QToolButton(this);
        b->setArrowType(strzalka);
        // Without this a click would take the focus and swap the text to its display form.
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::ArrowCursor);
        connect(b, &QToolButton::clicked, this, [this, wGore] { KliknijPrzycisk(wGore); });
        return b;
    };
    FGora = przycisk(Qt::UpArrow, true);
    FDol = przycisk(Qt::DownArrow, false);
    // Keeps the text clear of the buttons; must equal the width in resizeEvent.
    setTextMargins(0, 0, 16, 0);
}

void TMEditor::Odswiez()
{
    if (OnGetText)
        setText(OnGetText(!hasFocus()));
    update();
}

void TMEditor::KliknijPrzycisk(bool wGore)
{
    if (OnButtonClick && isEnabled())
        OnButtonClick(wGore);
}

void TMEditor::focusInEvent(QFocusEvent* zdarzenie)
{
    QLineEdit::focusInEvent(zdarzenie);
    if (OnGetText && !isModified()) {
        setText(OnGetText(false));
        selectAll();
    }
}

void TMEditor::focusOutEvent(QFocusEvent* zdarzenie)
{
    QLineEdit::focusOutEvent(zdarzenie);
    if (OnGetText)
        setText(OnGetText(true));
}

void TMEditor::resizeEvent(QResizeEvent* zdarzenie)
{
    QLineEdit::resizeEvent(zdarzenie);
    if (FGora == nullptr)
        return;
    const int w = 16;
    // At height 21 the up button covers rows 1 to 9 and the down button 10 to 19.
    const int h = height() / 2;
    FGora->setGeometry(width() - w - 1, 1, w, h - 1);
    FDol->setGeometry(width() - w - 1, h, w, height() - h - 1);
}
