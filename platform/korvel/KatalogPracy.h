#pragma once

#include <QString>

// Where a run keeps what it writes for its user, the run log and the skipped-records files. A build or a
// copy of the program keeps them beside itself while it may write there; an installed program never writes
// into its own folder, whoever runs it (root may write anywhere), and keeps them in the user's data folder.
class TKatalogPracy
{
public:
    // The install rules put this file beside the program: it tells an installed program from a build.
    static constexpr const char* ZnacznikInstalacji = "Trelvo_Instalacja.txt";

    // The program's folder (given, or the executable's when empty) unless the program was installed there
    // or the folder is not writable; else the user's data folder.
    static QString Wybierz(const QString& katalogProgramu = {});
    // The user's data folder (~/.local/share/Trelvo), made when missing, owner-only: the run logs and the
    // skipped-records files in it hold contractors' tax numbers and names. One of the user's own that others
    // could enter is narrowed so.
    static QString Danych();
    // Makes every missing folder of the path owner-only (0700), as a folder the program writes into is made;
    // the folders that exist stay as they are. False when one could not be made, or when the path is refused
    // (PowodOdmowySciezki).
    static bool UtworzKatalog(const QString& katalog);
    // Why the program may not write at a path in the user's data or settings folder (~/.local/share,
    // ~/.config), in Polish; empty when it may, or when the path lies elsewhere. Below the home folder no part
    // of the path that exists may be a symbolic link or another account's: a run as root that kept a user's
    // HOME would otherwise write, through the user's links, into files and folders the user may not touch.
    static QString PowodOdmowySciezki(const QString& sciezka);
    // Why the file cannot be written, in Polish; empty when nothing in its way is seen.
    static QString PowodBrakuZapisu(const QString& sciezkaPliku);
};
