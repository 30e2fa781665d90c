#pragma once

#include <QString>

// Where a run keeps what it writes for its user, the run log and the skipped-records files. A build or a
// copy of the program keeps them beside itself while it may write there; an installed program never writes
// into its own folder, whoever runs it (root may write anywhere), and keeps them in the user's data folder.
//
// In the user's data and settings folders (XDG_DATA_HOME and XDG_CONFIG_HOME, ~/.local/share and ~/.config
// by default) every write goes through folders walked one by one from "/": each opened without following a
// link, relative to the one above it, and its owner read from the open descriptor. The user's own folders
// (the home folder, or the XDG folder outside it, and all below) must be the running account's; the folders
// on the way to them the running account's or root's. A link is followed only where it and what it leads to
// are allowed so, as a dotfile manager's links of the user's own are; a link is allowed as the folder that
// holds it, so root's in a folder on the way, as an administrator's to a home folder moved elsewhere. A run
// as root that kept a user's HOME would otherwise write, through the user's links or a folder the user swaps
// in, into root's files.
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
    // As UtworzKatalog, and the folder itself, when it is the running account's, loses the rights of its
    // group and of others: it is to hold personal data.
    static bool UtworzKatalogPrywatny(const QString& katalog);
    // Why the program may not write at a path in the user's data or settings folders, in Polish; empty when
    // it may, or when the path lies elsewhere.
    static QString PowodOdmowySciezki(const QString& sciezka);
    // The path to write the file at through: in the user's data and settings folders one that reaches the
    // file through the descriptor of its folder as the walk opened it, so that no folder or link swapped in
    // on the way since can lead the write elsewhere (a link put at the file's own name is the business of
    // the opener: the walk followed one only where it was allowed); elsewhere the path itself. Empty when the
    // path is refused (the reason in odmowa) or its folder is missing (odmowa empty); with utworzKatalog the
    // missing folders are made as UtworzKatalog makes them. The descriptors stay open for the process's life,
    // one a folder, so a path given out stays the same for the same folder.
    static QString SciezkaZapisu(const QString& sciezka, QString* odmowa = nullptr,
                                 bool utworzKatalog = false);
    // As SciezkaZapisu for a folder: the path of the folder itself through its descriptor, for a library
    // that writes below it by name.
    static QString SciezkaKataloguZapisu(const QString& katalog, QString* odmowa = nullptr,
                                         bool utworzKatalog = false);
    // Deletes the file (a link at its name itself, not where it leads): in the user's folders through its
    // folder's descriptor as the walk opened it. False when nothing was deleted.
    static bool UsunPlik(const QString& sciezka);
    // Why the file cannot be written, in Polish; empty when nothing in its way is seen.
    static QString PowodBrakuZapisu(const QString& sciezkaPliku);
    // Opens a file whose content decides what the run does (its options, a key) for reading: in the user's
    // data and settings folders through the walk of its folders, elsewhere by its name; a link at its name
    // only where the link is the running account's (or, with korzenia, root's), never waiting on a pipe put
    // in its place. What is read is checked on the descriptor opened: a regular file of the running account
    // (or root's, with korzenia) that neither its group nor others may write. The descriptor, or -1 with why
    // not in powod, in Polish ("należy do innego konta"); -1 with an empty powod when the file could not be
    // opened, errno telling why (ENOENT where it is not there).
    static int OtworzDoOdczytu(const QString& sciezka, QString& powod, bool korzenia = false);
    // Whether an account other than the running one (root aside) may read the file: its owner is another, its
    // mode or access list lets others read it, or its group while another account may act as the group's.
    static bool CzytajaInni(const QString& sciezka);
};
