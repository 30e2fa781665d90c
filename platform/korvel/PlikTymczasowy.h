#pragma once

#include <QString>

// The program's temporary files. None goes straight into the shared temporary folder, where another user
// could plant a link under a name the program opens, or read what it wrote: each goes into the program's
// private folder ("trelvo-<uid>" in the system's temporary folder, mode 0700, the user's own and no link; a
// fresh folder beside it when another user holds that name), into the folder of the run that made it
// ("przebieg-...", whose lock the run holds while it lives), in a subfolder of its own, so the file keeps the
// name its reader sees (an attachment, an office program's window) and is still created exclusively, never
// through a link, mode 0600.
//
// What a run leaves (a mail program's attachments kept for it after an abort or a kill) goes at a later start
// (UsunPozostawione) by the run's lock: a folder whose run has ended, as its free lock shows, is removed; one
// of a run still going (the same user's second window, an unattended run beside it) is never touched. A
// folder without a lock (one made before runs had folders, or one being made this moment) goes only once it
// is older than a day.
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
    // Removes the files whose names match the wildcard, of this run and of the runs that have ended, and the
    // subfolders they leave empty; the files of runs still going stay. Makes no folder.
    static void UsunStare(const QString& wzorzec);
    // Removes what the runs that have ended left in the private folder. Makes no folder. Called at the start.
    static void UsunPozostawione();
};
