#include "config/ui/OknaKonfiguracji.h"

#include "config/QORWalidatorParametru.h"
#include "config/ui/FmQORDataZmianyStawekVAT.h"
#include "config/ui/FmQORLiczbaKasKasix7.h"

#include <QDir>
#include <QFileDialog>

void ZarejestrujOknaKonfiguracji()
{
    ZarejestrujDialogDatyZmianyStawekVAT();
    ZarejestrujDialogTrybuPracyStanowisk();
    TQORWalidatorParametru::UstawWyborKatalogu([](QString& sciezka) {
        const QString wybrana = QFileDialog::getExistingDirectory(nullptr, QString(), sciezka);
        if (wybrana.isEmpty())
            return false;
        sciezka = QDir::toNativeSeparators(wybrana);
        return true;
    });
}
