/*
 * Puts files, symbolic links and hard links in place for a test and reads permission bits back; a
 * setup step that fails is recorded as a gtest failure.
 */
#include "tests/support/PlikiPodrzucone.h"

#include <QFile>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

bool TPlikiPodrzucone::Obcy(const QString& sciezka, const QByteArray& tresc)
{
    QFile plik(sciezka);
    EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(tresc);
    plik.close();
    const QByteArray nazwa = QFile::encodeName(sciezka);
    // Set by chmod because the umask would narrow a mode given when the file is made.
    EXPECT_EQ(::chmod(nazwa.constData(), 0666), 0);
    const struct passwd* nikt = ::getpwnam("nobody");
    return ::geteuid() == 0 && nikt != nullptr && ::chown(nazwa.constData(), nikt->pw_uid, nikt->pw_gid) == 0;
}

void TPlikiPodrzucone::Dowiazanie(const QString& sciezka, const QString& cel)
{
    EXPECT_TRUE(QFile::link(cel, sciezka));
}

void TPlikiPodrzucone::TwardeDowiazanie(const QString& sciezka, const QString& cel)
{
    EXPECT_EQ(::link(QFile::encodeName(cel).constData(), QFile::encodeName(sciezka).constData()), 0);
}

int TPlikiPodrzucone::Tryb(const QString& sciezka)
{
    struct stat dane {
    };
    // stat follows links, so a symbolic link shows the bits of its target, and a dangling one
    // gives -1.
    return ::stat(QFile::encodeName(sciezka).constData(), &dane) == 0 ? int(dane.st_mode & 0777) : -1;
}
