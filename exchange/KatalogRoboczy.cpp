#include "exchange/KatalogRoboczy.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"

#include <QApplication>
#include <QDir>

QString UtworzKatalogRoboczy(const QString& nazwa)
{
    const QString katalog = Ustawienia::KatalogPrywatny(nazwa);
    if (katalog.isEmpty()) {
        QApplication::beep();
        throw EMException(QStringLiteral("Nie można utworzyć folderu roboczego %1.")
                              .arg(QDir::toNativeSeparators(QDir(Ustawienia::KatalogDanychUzytkownika()).filePath(nazwa))));
    }
    return katalog;
}
