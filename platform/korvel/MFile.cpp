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
    if (terminator == "\r\n" || terminator == "\n") {
        // QIODevice::readLine stops at LF; a CR before it belongs to the line end. Read into the line's own
        // buffer, grown as the line needs: the device's array-returning read makes and resizes a new array
        // of its block size for every line, and a reader that reads line after line into one array needs no
        // new buffer once it holds the longest line.
        constexpr qsizetype Przyrost = 256;
        qsizetype dlugosc = 0;
        for (;;) {
            line.resize(std::max(dlugosc + Przyrost, line.capacity()));
            // At most size - length bytes and the terminating zero, which the array keeps room for.
            const qint64 przeczytane = file.readLine(line.data() + dlugosc, line.size() - dlugosc + 1);
            if (przeczytane <= 0)
                break;
            dlugosc += qsizetype(przeczytane);
            if (dlugosc < line.size() || line.at(dlugosc - 1) == '\n')
                break;
        }
        line.resize(dlugosc);
        if (line.endsWith('\n'))
            line.chop(line.endsWith("\r\n") ? 2 : 1);
        return true;
    }
    line.clear();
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
