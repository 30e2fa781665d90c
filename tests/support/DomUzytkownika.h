#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <tuple>
#include <vector>

// A home folder of its own for one test, with the user's data and settings where a user's are (no
// TRELVO_SETTINGS_DIR, no XDG folders), and a folder outside it that stands for another account's: what the
// program writes through a link planted from the one into the other is the fault. The variables come back
// as they were.
class TDomUzytkownika
{
public:
    TDomUzytkownika();
    ~TDomUzytkownika();
    TDomUzytkownika(const TDomUzytkownika&) = delete;
    TDomUzytkownika& operator=(const TDomUzytkownika&) = delete;

    QString Dom() const { return FKatalog.path() + QStringLiteral("/dom"); }
    QString Obcy() const { return FKatalog.path() + QStringLiteral("/obcy"); }
    // The link `nazwa` to `cel`, its folder made first; false when it could not be made.
    static bool Dowiazanie(const QString& cel, const QString& nazwa);
    // A file's content, "(brak)" when it cannot be read.
    static QByteArray Tresc(const QString& plik);
    static bool Zapisz(const QString& plik, const QByteArray& tresc);

private:
    QTemporaryDir FKatalog;
    std::vector<std::tuple<const char*, QByteArray, bool>> FZmienne;
};
