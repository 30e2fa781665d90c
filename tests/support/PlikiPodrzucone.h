#pragma once

#include <QByteArray>
#include <QString>

// Files another account left where the program writes, as a folder shared for exchange allows: a file open to
// everyone that belongs to "nobody" (only a test run as root can give it away; elsewhere it stays the
// tester's and false says so), a link to a file elsewhere, and a second name of one.
class TPlikiPodrzucone
{
public:
    // Writes tresc into the file of the path, mode 0666, and gives it to "nobody"; false when it stays ours.
    static bool Obcy(const QString& sciezka, const QByteArray& tresc);
    static void Dowiazanie(const QString& sciezka, const QString& cel);
    // A second name of the file cel (a hard link).
    static void TwardeDowiazanie(const QString& sciezka, const QString& cel);
    // The permission bits of the file (& 0777), -1 when there is none.
    static int Tryb(const QString& sciezka);
};
