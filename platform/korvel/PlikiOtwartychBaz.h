#pragma once

#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <sys/types.h>

class QFile;
struct stat;

// The files of the SQLite databases this process holds open, and the one check every input and output file
// of the program passes before it is opened.
//
// SQLite's locks are POSIX locks, which belong to the process: one close() of any descriptor of a file drops
// every lock the process holds on it. Code of ours that opened the database, its write-ahead log or its
// shared-memory file (as an import's input, an export's output, a parameter file) would, on closing it, let
// another program believe it is the last user and delete the log under us. Such a path is refused by name
// and by device and inode (hard links and symbolic links included) before anything opens it. The writers'
// lock file of the database layer is refused alike: a descriptor of ours closed on it would drop its lock.
class TPlikiOtwartychBaz
{
public:
    // Called by the database layer around the life of a connection; a file may be registered more than once.
    // Dodaj gives the name Usun takes, so a file renamed or deleted meanwhile still leaves the list.
    static QString Dodaj(const QString& sciezkaBazy);
    static void Usun(const QString& zarejestrowana);

    // Why the file may not be opened, in the operator's words; empty when it is no file of an open database.
    // A check by name only: what the name leads to may change before it is opened, so it serves where another
    // library opens the file by its name; Otworz checks the file it opens.
    static QString Blad(const QString& sciezka);
    // Raises EMException with Blad() when there is one.
    static void Sprawdz(const QString& sciezka);
    // Why a file for its owner alone may not be written at the path, in the operator's words (see Otworz);
    // empty when nothing is there yet or it is a regular file of the user's own. By name, as Blad.
    static QString BladPlikuPrywatnego(const QString& sciezka);

    // What keeps the existing file `dane` describes (as lstat or fstat gave it) from taking data for its
    // owner alone: the one check of every file the program writes for its owner alone, whatever words its
    // caller then finds. Only a regular file of the user's own with no other name takes them: a symbolic link
    // leads them anywhere; a file another account made, in a folder shared for exchange, stays his with
    // whatever mode he gave it; and a file with a second name (a hard link) is a file of elsewhere too, which
    // writing into it overwrites there, whatever that is (a database, another user's copy). `takzeWlasny` is
    // the one other account whose file counts as the user's own (the database's owner, for a file of the
    // database's own); uid_t(-1) for none.
    enum class TWada { Brak, DowiazanieSymboliczne, NieZwyklyPlik, CudzyPlik, WieleNazw };
    static TWada WadaPlikuPrywatnego(const struct stat& dane, uid_t takzeWlasny = uid_t(-1));

    // Opens the file of the path for plik, refused (EMException with Blad's message) when it is a file of an
    // open database. The file that is checked is the file that is opened: the path is first taken without
    // opening the file (a path descriptor, which holds no POSIX lock, so closing it drops none), its device
    // and inode are compared, and only then is the file opened through that descriptor. A file the call makes
    // is made with `nowego` from its first moment (the umask may narrow them further), never through a link;
    // with `zawezic` an existing file opened for writing is narrowed to them before anything is written. A
    // file written for its owner alone (`nowego` without the group's and others' bits, or `zawezic`) that
    // exists must be a regular file of the user's own, reached by its own name and by no other: a link, a
    // device or pipe, a file another account made (one he planted in a shared folder stays his, whatever is
    // written into it), or a file that has a second name elsewhere is refused with the reason, as a
    // database's file is (WadaPlikuPrywatnego). False when the file cannot be opened, with the
    // system's reason in blad; the QFile has no name of its own then either way, so the caller names the path
    // in its messages.
    static bool Otworz(QFile& plik, const QString& sciezka, QIODevice::OpenMode tryb, QString* blad = nullptr,
                       QFileDevice::Permissions nowego = Zwykle(), bool zawezic = false);
    // What a file of the program's own gets when made: everyone may read and write, as far as the umask lets.
    static QFileDevice::Permissions Zwykle();
    // What a file holding secrets or personal data gets: its owner alone reads and writes it.
    static QFileDevice::Permissions Prywatne() { return QFileDevice::ReadOwner | QFileDevice::WriteOwner; }

    // What the database layer adds to a database's name for the lock file its writers take turns through: one
    // of the database's files like SQLite's own companions.
    static QString KoncowkaPlikuKolejki() { return QStringLiteral("-kolejka"); }
};
