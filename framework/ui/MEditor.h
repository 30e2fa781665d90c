#pragma once

#include <QLineEdit>
#include <functional>

class QToolButton;

// A one-cell editor: a line edit that shows one text while it is edited and another for display, and
// optionally carries up and down buttons at its right edge.
class TMEditor : public QLineEdit
{
public:
    // The text to show: for display (`doWyswietlenia`) or for editing.
    using TOnGetText = std::function<QString(bool doWyswietlenia)>;
    using TOnButtonClick = std::function<void(bool wGore)>;

    TMEditor(QWidget* parent, const QString& nazwa, bool zPrzyciskami = false);

    // Drops any pending edit and shows the current text again.
    void Odswiez();
    void KliknijPrzycisk(bool wGore);

    TOnGetText OnGetText;
    TOnButtonClick OnButtonClick;

protected:
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    QToolButton* FGora = nullptr;
    QToolButton* FDol = nullptr;
};
