#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <tuple>
#include <vector>

// A home folder of its own for one test, with the user's data and settings where a user's are (no
// TRELVO_SETTINGS_DIR, no XDG folders), and a folder outside it of another account's (the system's
// "nobody", given it by chown where the test runs as root): what the program writes through a link planted
// from the one into the other is the fault. The variables come back as they were.
class TDomUzytkownika
{
public:
    TDomUzytkownika();
    ~TDomUzytkownika();
    TDomUzytkownika(const TDomUzytkownika&) = delete;
    TDomUzytkownika& operator=(const TDomUzytkownika&) = delete;

    QString Dom() const { return FKatalog.path() + QStringLiteral("/dom"); }
    QString Obcy() const { return FKatalog.path() + QStringLiteral("/obcy"); }
    // The account Obcy() belongs to.
    static constexpr unsigned InneKonto = 65534;
    // Whether Obcy() is another account's: only root can give it away.
    bool ObcyInnegoKonta() const { return FObcyInnegoKonta; }
    // Writes the file (or makes the folder, with an empty tresc and a name ending in '/') in Obcy(), the
    // other account's as the folder is.
    bool ZapiszUObcego(const QString& nazwa, const QByteArray& tresc);
    // The link `nazwa` to `cel`, its folder made first; false when it could not be made.
    static bool Dowiazanie(const QString& cel, const QString& nazwa);
    // A file's content, "(brak)" when it cannot be read.
    static QByteArray Tresc(const QString& plik);
    static bool Zapisz(const QString& plik, const QByteArray& tresc);

private:
    QTemporaryDir FKatalog;
    bool FObcyInnegoKonta = false;
    std::vector<std::tuple<const char*, QByteArray, bool>> FZmienne;
};
