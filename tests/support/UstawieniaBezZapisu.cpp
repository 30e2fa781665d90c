/*
 * Takes write access to the installation settings file away from the calling thread on
 * construction and gives it back on destruction, through the file's mode and, for root, the
 * thread's file-system user id.
 */
#include "tests/support/UstawieniaBezZapisu.h"

#include "platform/korvel/Ustawienia.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <pwd.h>
#include <sys/fsuid.h>
#include <unistd.h>

TUstawieniaBezZapisu::TUstawieniaBezZapisu()
{
    {
        auto s = Ustawienia::Instalacji();
        FPlik = s->fileName();
        if (!QFile::exists(FPlik))
            s->setValue(QStringLiteral("Instalacja/Test"), 1);
    }
    QFile::setPermissions(FPlik, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (::geteuid() == 0) {
        // The folder lets the other account through to the file, as /etc/xdg does.
        FKatalog = QFileInfo(FPlik).path();
        FPrawaKatalogu = QFile::permissions(FKatalog);
        QFile::setPermissions(FKatalog, FPrawaKatalogu | QFileDevice::ExeOther);
        if (const passwd* nikt = ::getpwnam("nobody")) {
            ::setfsuid(nikt->pw_uid);
            FJakoNikt = true;
        }
    }
}

TUstawieniaBezZapisu::~TUstawieniaBezZapisu()
{
    // Root's identity comes back first: as nobody the thread could not change the modes below.
    if (FJakoNikt)
        ::setfsuid(0);
    // Empty unless the constructor ran as root and touched the folder.
    if (!FKatalog.isEmpty())
        QFile::setPermissions(FKatalog, FPrawaKatalogu);
    QFile::setPermissions(FPlik, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
}

QByteArray TUstawieniaBezZapisu::Tresc() const
{
    // A file that can't be opened reads as empty.
    QFile f(FPlik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
