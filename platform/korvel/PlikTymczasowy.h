#pragma once

#include <QString>

// The program's temporary files. None goes straight into the shared temporary folder, where another user
// could plant a link under a name the program opens, or read what it wrote: each goes into the program's
// private folder ("trelvo-<uid>" in the system's temporary folder, mode 0700, the user's own and no link; a
// fresh folder beside it when another user holds that name), in a subfolder of its own, so the file keeps the
// name its reader sees (an attachment, an office program's window) and is still created exclusively, never
// through a link, mode 0600.
class TPlikTymczasowy
{
public:
    // The private folder, ending with a separator. Raises EMException when none can be made.
    static QString Katalog();
    // A new empty file named `nazwa` (a separator in it becomes "_") in a fresh subfolder of the private
    // folder; its path. Raises EMException when it cannot be made.
    static QString Utworz(const QString& nazwa);
    // A file Utworz made goes with its subfolder; any other file by itself.
    static void Usun(const QString& plik);
    // A file handed to another program that reads it later (the desktop's mail program takes the name and
    // returns at once): it goes as Usun takes it when the program ends, or at UsunOdlozone.
    static void UsunPrzyZakonczeniu(const QString& plik);
    // Removes the files given to UsunPrzyZakonczeniu so far.
    static void UsunOdlozone();
    // Removes the files of earlier runs whose names match the wildcard, and the subfolders they leave empty.
    // Makes no folder.
    static void UsunStare(const QString& wzorzec);
};
