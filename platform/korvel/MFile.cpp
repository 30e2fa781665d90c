#include "platform/korvel/MFile.h"

#include <QFile>
#include <algorithm>

bool TMFile::ReadLine(QByteArray& line, const QByteArray& terminator)
{
    QFile& file = Plik();
    if (file.atEnd()) {
        line.clear();
        return false;
    }
    const bool lf = terminator.size() == 1 ? terminator.front() == '\n'
                                           : terminator.size() == 2 && terminator.front() == '\r' &&
                                                 terminator.back() == '\n';
    if (lf) {
        // QIODevice::readLine stops at LF; a CR before it belongs to the line end. Read into a buffer of a
        // line's usual size, doubled while the line goes on: the call that sizes the line itself takes a
        // buffer of the device's whole chunk for every line. A caller reading line after line into one array
        // keeps its buffer; one shared with another array takes a new one rather than copy what it held.
        if (!line.isDetached())
            line = QByteArray();
        line.resize(std::max<qsizetype>(line.capacity(), 256));
        qsizetype size = 0;
        for (;;) {
            const qint64 room = line.size() - size;
            const qint64 read = file.readLine(line.data() + size, room);
            if (read > 0)
                size += qsizetype(read);
            // Fewer bytes than the room takes: the line or the file ended.
            if (read < room - 1 || line.at(size - 1) == '\n')
                break;
            // Reserved exactly: a resize alone rounds a large array up to the next power of two, which
            // for a line of some megabytes takes twice what the doubling asks.
            line.reserve(line.size() * 2);
            line.resize(line.capacity());
        }
        if (size > 0 && line.at(size - 1) == '\n')
            size -= size > 1 && line.at(size - 2) == '\r' ? 2 : 1;
        line.resize(size);
        return true;
    }
    line.resize(0);
    char c;
    while (file.getChar(&c)) {
        line += c;
        if (!terminator.isEmpty() && line.endsWith(terminator)) {
            line.chop(terminator.size());
            break;
        }
    }
    return true;
}

void TMFile::WriteLine(const QByteArray& line, const QByteArray& terminator)
{
    Write(line + terminator);
}

void TMFile::SetEof()
{
    QFile& file = Plik();
    if (!file.resize(file.pos()))
        BladPliku(QStringLiteral("Błąd obcięcia"));
}
