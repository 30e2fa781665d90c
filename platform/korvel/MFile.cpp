#include "platform/korvel/MFile.h"

#include <QFile>

bool TMFile::ReadLine(QByteArray& line, const QByteArray& terminator)
{
    QFile& file = Plik();
    line.clear();
    if (file.atEnd())
        return false;
    if (terminator == "\r\n" || terminator == "\n") {
        // QIODevice::readLine stops at LF; a CR before it belongs to the line end.
        line = file.readLine();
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
