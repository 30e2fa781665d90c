#include "customers/ui/KontrolkiOkienZgod.h"

#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>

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
        // setPlainText clears the modified mark, typing sets it: only the user's input is cut.
        const int nadmiar = document()->characterCount() - 1 - dlugosc;
        if (nadmiar <= 0 || !document()->isModified())
            return;
        QTextCursor kursor = textCursor();
        const int koniec = kursor.position();
        // The characters just put in end at the cursor; drop those first.
        const int poczatek = koniec >= nadmiar ? koniec - nadmiar : dlugosc;
        kursor.setPosition(poczatek);
        kursor.setPosition(koniec >= nadmiar ? koniec : dlugosc + nadmiar, QTextCursor::KeepAnchor);
        kursor.removeSelectedText();
    });
}
