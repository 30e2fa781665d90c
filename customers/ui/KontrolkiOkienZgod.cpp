#include "customers/ui/KontrolkiOkienZgod.h"

#include <QLabel>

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
