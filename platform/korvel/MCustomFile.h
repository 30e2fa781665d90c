#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QFile;

// A file opened by path with 64-bit byte positions. Bytes go in and out as
// they are: code pages are the caller's business.
class TMCustomFile
{
public:
    TMCustomFile();
    virtual ~TMCustomFile();
    TMCustomFile(const TMCustomFile&) = delete;
    TMCustomFile& operator=(const TMCustomFile&) = delete;

    const QString& GetPath() const { return FPath; }
    // Takes effect at the next Open.
    void SetPath(const QString& path) { FPath = path; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    // A file holding secrets or personal data: made readable by its owner only from its first moment, and an
    // existing one narrowed so before it is written. Takes effect at the next Open.
    void SetPrivate(bool prywatny) { FPrivate = prywatny; }

    // Read-only: the file must exist. Otherwise opened for reading and
    // writing, created when missing, its content kept; the position is 0.
    // Raises EMException "Nie można otworzyć pliku ..." on failure, and refuses a file of an open
    // database (TPlikiOtwartychBaz::Otworz).
    void Open();
    // Reads through a descriptor the caller opened and checked (the path names it in messages only), so the
    // file read is the file checked; the file owns the descriptor from then on, also when this raises.
    void OpenDescriptor(int fd);
    void Close();
    bool GetActive() const;

    qint64 GetSize() const;
    qint64 GetPointer() const;
    void SetPointer(qint64 position);

    // Up to count bytes from the position; fewer at the end of the file.
    QByteArray Read(qint64 count);
    // Raises EMException when not every byte was written.
    void Write(const QByteArray& bytes);
    // Hands what is still buffered to the system; raises EMException when it cannot be written (a full disk),
    // which a close alone would pass over in silence.
    void Flush();

protected:
    QFile& Plik() const;
    [[noreturn]] void BladPliku(const QString& what) const;

private:
    QString FPath;
    bool FReadOnly = true;
    bool FPrivate = false;
    std::unique_ptr<QFile> FFile;
};
