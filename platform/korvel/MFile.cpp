#include "platform/korvel/MFile.h"

#include <QFile>

bool TMFile::ReadLine(QByteArray& line, const QByteArray& terminator)
{
    QFile& file = Plik();
    line.clear();
    if (file.atEnd())
        return false;
    if (terminator == "\r\n" || terminator == "\n") {
        // QIODevice::readLine stops at LF; a CR before it belongs to the line end. Read into a buffer of a
        // line's usual size, doubled while the line goes on: the call that sizes the line itself takes a
        // buffer of the device's whole chunk for every line.
        qsizetype size = 0;
        line.resize(256);
        for (;;) {
            const qint64 room = line.size() - size;
            const qint64 read = file.readLine(line.data() + size, room);
            if (read > 0)
                size += qsizetype(read);
            // Fewer bytes than the room takes: the line or the file ended.
            if (read < room - 1 || line.at(size - 1) == '\n')
                break;
            line.resize(line.size() * 2);
        }
        line.resize(size);
        if (line.endsWith('\n'))
            line.chop(line.endsWith("\r\n") ? 2 : 1);
        return true;
    }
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
