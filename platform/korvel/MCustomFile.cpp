/*
 * Wraps one QFile whose presence is the open state: FFile is null while closed, and both opening
 * methods set it only after the open succeeded. Reading, writing and seeking reach it through
 * Plik(), which raises when nothing is open. A failed operation ends in BladPliku, which joins the
 * path with Qt's error text.
 */
#include "platform/korvel/MCustomFile.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/PlikiOtwartychBaz.h"

#include <QFile>

#include <unistd.h>

TMCustomFile::TMCustomFile() = default;
TMCustomFile::~TMCustomFile() = default;

void TMCustomFile::Open()
{
    // The old file goes first, so a failed reopening leaves the object closed, not still on the
    // previous file.
    Close();
    auto file = std::make_unique<QFile>();
    QString blad;
    if (!TPlikiOtwartychBaz::Otworz(*file, FPath, FReadOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite, &blad,
                                    FPrivate ? TPlikiOtwartychBaz::Prywatne() : TPlikiOtwartychBaz::Zwykle(),
                                    FPrivate))
        throw EMException(QStringLiteral("Nie można otworzyć pliku %1\n%2").arg(FPath, blad));
    FFile = std::move(file);
}

void TMCustomFile::OpenDescriptor(int fd)
{
    Close();
    auto file = std::make_unique<QFile>(FPath);
    // AutoCloseHandle makes the QFile close the descriptor later; when the open fails it has not
    // taken it over, so it is closed here.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw EMException(QStringLiteral("Nie można otworzyć pliku %1\n%2").arg(FPath, file->errorString()));
    }
    // Stays set afterwards: a later Open on this object is read-only until SetReadOnly(false).
    FReadOnly = true;
    FFile = std::move(file);
}

void TMCustomFile::Close()
{
    FFile.reset();
}

bool TMCustomFile::GetActive() const
{
    return FFile != nullptr;
}

QFile& TMCustomFile::Plik() const
{
    if (!FFile)
        throw EMException(QStringLiteral("Plik %1 nie jest otwarty").arg(FPath));
    return *FFile;
}

void TMCustomFile::BladPliku(const QString& what) const
{
    throw EMException(
        QStringLiteral("%1 pliku %2\n%3").arg(what, FPath, FFile ? FFile->errorString() : QString()));
}

qint64 TMCustomFile::GetSize() const
{
    return Plik().size();
}

qint64 TMCustomFile::GetPointer() const
{
    return Plik().pos();
}

void TMCustomFile::SetPointer(qint64 position)
{
    if (!Plik().seek(position))
        BladPliku(QStringLiteral("Błąd ustawienia pozycji"));
}

QByteArray TMCustomFile::Read(qint64 count)
{
    QByteArray bytes = Plik().read(count);
    // A null array also comes back at the end of the file, so the error state decides whether it
    // is a failure.
    if (bytes.isNull() && Plik().error() != QFileDevice::NoError)
        BladPliku(QStringLiteral("Błąd odczytu"));
    return bytes;
}

void TMCustomFile::Write(const QByteArray& bytes)
{
    if (Plik().write(bytes) != bytes.size())
        BladPliku(QStringLiteral("Błąd zapisu"));
}

void TMCustomFile::Flush()
{
    if (!Plik().flush())
        BladPliku(QStringLiteral("Błąd zapisu"));
}
