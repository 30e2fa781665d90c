/*
 * Gives a window its object name, a caption equal to that name and a 13-pixel Arial font, through
 * a static helper that windows of another base can call too.
 */
#include "app/ui/FmAWDBase.h"

#include <QFont>

TFmAWDBase::TFmAWDBase(QWidget* owner) : TFmQORWDBase(owner)
{
    UstawWyglad(this, QStringLiteral("FmAWDBase"));
}

void TFmAWDBase::UstawWyglad(QWidget* okno, const QString& nazwa)
{
    okno->setObjectName(nazwa);
    okno->setWindowTitle(nazwa);
    QFont czcionka(QStringLiteral("Arial"));
    czcionka.setPixelSize(13);
    okno->setFont(czcionka);
}
