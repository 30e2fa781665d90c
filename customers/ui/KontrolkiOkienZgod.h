#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <functional>

class QLabel;
class QWidget;

// A label at its place, as wide as its text.
QLabel* UtworzEtykiete(QWidget* rodzic, const char* nazwa, const QString& tekst, int x, int y);

// A memo that ends its edit when it loses the focus, as the one-line edits do.
class TMemoZWyjsciem : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;
    std::function<void()> PoWyjsciu;
    // Cuts typed or pasted text to the column's size, as a one-line edit's maximum length does.
    void UstawMaksDlugosc(int dlugosc);

protected:
    void focusOutEvent(QFocusEvent* zdarzenie) override;
};
