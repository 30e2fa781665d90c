#include "dialogs/ui/WyborKoloru.h"

#include "config/DmQORWDWykazy.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>

using namespace Qt::StringLiterals;

bool WybierzKolor(QColor& kolor)
{
    QColorDialog okno(kolor, QApplication::activeWindow());
    okno.setObjectName(u"CdKolory"_s);
    // The same dialog on every desktop, and one a test can answer.
    okno.setOption(QColorDialog::DontUseNativeDialog);
    if (okno.exec() != QDialog::Accepted || !okno.selectedColor().isValid())
        return false;
    kolor = okno.selectedColor();
    return true;
}

void ZarejestrujWyborKoloru()
{
    TDmQORWDWykazy::UstawWyborKoloru(&WybierzKolor);
}
