/*
 * Builds small controls directly in code: a label placed at fixed coordinates and a memo with a
 * callback on leaving and a length limit.
 */
#include "customers/ui/KontrolkiOkienZgod.h"

#include <QLabel>
#include <QTextCursor>

#include <algorithm>

QLabel* UtworzEtykiete(QWidget* rodzic, const char* nazwa, const QString& tekst, int x, int y)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->move(x, y);
    l->adjustSize();
    return l;
}

void TMemoZWyjsciem::focusOutEvent(QFocusEvent* zdarzenie)
{
    QPlainTextEdit::focusOutEvent(zdarzenie);
    if (PoWyjsciu)
        PoWyjsciu();
}

void TMemoZWyjsciem::UstawMaksDlugosc(int dlugosc)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this, dlugosc] {
        const QString tekst = toPlainText();
        if (tekst.size() <= dlugosc)
            return;
        // Replacing the text loses the cursor, so its place is taken first. The replacement fires
        // textChanged again; that pass finds the text within the limit and returns.
        const int pozycja = std::min(textCursor().position(), dlugosc);
        setPlainText(tekst.left(dlugosc));
        QTextCursor kursor = textCursor();
        kursor.setPosition(pozycja);
        setTextCursor(kursor);
    });
}
