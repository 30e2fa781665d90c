/*
 * Points TRELVO_SETTINGS_DIR at a temporary folder in which a directory occupies the user file's
 * name, and restores the variable afterwards.
 */
#include "tests/support/UstawieniaUzytkownikaBezZapisu.h"

#include <QDir>
#include <QFile>

TUstawieniaUzytkownikaBezZapisu::TUstawieniaUzytkownikaBezZapisu()
    : FPoprzedni(qgetenv("TRELVO_SETTINGS_DIR")), FByl(qEnvironmentVariableIsSet("TRELVO_SETTINGS_DIR"))
{
    QDir(FKatalog.path()).mkdir(QStringLiteral("Uzytkownik.ini"));
    qputenv("TRELVO_SETTINGS_DIR", QFile::encodeName(FKatalog.path()));
}

TUstawieniaUzytkownikaBezZapisu::~TUstawieniaUzytkownikaBezZapisu()
{
    // Unset again, not left set but empty.
    if (FByl)
        qputenv("TRELVO_SETTINGS_DIR", FPoprzedni);
    else
        qunsetenv("TRELVO_SETTINGS_DIR");
}
