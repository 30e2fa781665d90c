/*
 * Installs callbacks at start-up, so the windows and the parameter validator reach folder choice,
 * password checks and configuration values through hooks.
 */
#include "config/ui/OknaKonfiguracji.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORWalidatorParametru.h"
#include "config/ui/FmQORDataZmianyStawekVAT.h"
#include "config/ui/FmQORLiczbaKasKasix7.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/FmQORWykazZwykly.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/OknoPliku.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDir>

void ZarejestrujOknaKonfiguracji()
{
    ZarejestrujDialogDatyZmianyStawekVAT();
    ZarejestrujDialogTrybuPracyStanowisk();
    TQORWalidatorParametru::UstawWyborKatalogu([](QString& sciezka) {
        const QString wybrana = TOknoPliku::Katalog(nullptr, QString(), sciezka);
        // An empty choice returns before the assignment, leaving the caller's path as it was.
        if (wybrana.isEmpty())
            return false;
        // On Windows C:/EDI becomes C:\EDI.
        sciezka = QDir::toNativeSeparators(wybrana);
        return true;
    });
    // The number of point-of-sale stations changes only under the operator's service password.
    TFmQORLiczbaKasKasix7::UstawWeryfikacjeSerwisowa(
        [](TDmQORWDWykazy& wykazy) { wykazy.Baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3, false); });
    // Parameter 57 is read at each call, not at registration, so a later change is seen; a null
    // wykazy gives an empty text.
    TFmQORWykazZwykly::UstawZrodloZnakowPomijanych([](TDmQORWDWykazy* wykazy) {
        return wykazy != nullptr ? wykazy->PodajParametr(57)->GetAsString() : QString();
    });
}
