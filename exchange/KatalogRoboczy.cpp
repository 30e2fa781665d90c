/*
 * Gets a private folder from the settings and turns an empty answer into an exception, so a caller
 * that gets control back holds a non-empty path.
 */
#include "exchange/KatalogRoboczy.h"

#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"

#include <QApplication>
#include <QDir>

QString UtworzKatalogRoboczy(const QString& nazwa)
{
    const QString katalog = Ustawienia::KatalogPrywatny(nazwa);
    if (katalog.isEmpty()) {
        QApplication::beep();
        // The failed call gave no path, so it is put together again for the message and for
        // finding the reason.
        const QString sciezka = QDir(Ustawienia::KatalogDanychUzytkownika()).filePath(nazwa);
        const QString powod = TKatalogPracy::PowodOdmowySciezki(sciezka);
        throw EMException(QStringLiteral("Nie można utworzyć folderu roboczego %1%2.")
                              .arg(QDir::toNativeSeparators(sciezka), powod.isEmpty() ? QString() : QStringLiteral(": ") + powod));
    }
    return katalog;
}
