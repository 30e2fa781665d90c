#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// While it lives, the user's settings are ones the system refuses to write: the settings folder moves to a
// fresh one whose user file is a folder, which no account, root included, can write as a file. The
// settings folder the test had comes back at the end.
class TUstawieniaUzytkownikaBezZapisu
{
public:
    TUstawieniaUzytkownikaBezZapisu();
    ~TUstawieniaUzytkownikaBezZapisu();
    TUstawieniaUzytkownikaBezZapisu(const TUstawieniaUzytkownikaBezZapisu&) = delete;
    TUstawieniaUzytkownikaBezZapisu& operator=(const TUstawieniaUzytkownikaBezZapisu&) = delete;

private:
    QTemporaryDir FKatalog;
    QByteArray FPoprzedni;
    bool FByl = false;
};
