/*
 * A spin box for lengths from 1 to 20 that shows the number with a Polish unit word and reads back
 * only what precedes the first space.
 */
#include "app/ui/DlugoscKodu.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

TDlugoscKodu::TDlugoscKodu(QWidget* rodzic, const QString& nazwa, const QString& nazwaEdycji)
    : QSpinBox(rodzic)
{
    setObjectName(nazwa);
    lineEdit()->setObjectName(nazwaEdycji);
    setRange(1, 20);
}

QString TDlugoscKodu::Tekst(int dlugosc)
{
    if (dlugosc == 1)
        return u"1 znak"_s;
    if (dlugosc == 2 || dlugosc == 3)
        return QString::number(dlugosc) + u" znaki"_s;
    return QString::number(dlugosc) + u" znaków"_s;
}

QString TDlugoscKodu::textFromValue(int wartosc) const
{
    return Tekst(wartosc);
}

int TDlugoscKodu::valueFromText(const QString& tekst) const
{
    return tekst.section(u' ', 0, 0).toInt();
}

QValidator::State TDlugoscKodu::validate(QString& tekst, int&) const
{
    bool ok = false;
    const int wartosc = tekst.section(u' ', 0, 0).toInt(&ok);
    // Blank text stays Intermediate so that the field can be emptied while typing.
    if (!ok)
        return tekst.trimmed().isEmpty() ? QValidator::Intermediate : QValidator::Invalid;
    return wartosc >= minimum() && wartosc <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TDlugoscKodu::stepBy(int kroki)
{
    QSpinBox::stepBy(kroki);
    // Runs after the base step, so the callback sees the new value, and also when a limit left it
    // unchanged.
    if (PoKliknieciu)
        PoKliknieciu();
}
