#pragma once

#include "platform/korvel/MCustomFile.h"

// A text file of 8-bit lines.
class TMFile : public TMCustomFile
{
public:
    // The next line up to the terminator, without it. With the CR LF
    // terminator a lone LF also ends a line, so files saved on Unix read the
    // same. False at the end of the file, when no byte is left.
    bool ReadLine(QByteArray& line, const QByteArray& terminator = QByteArrayLiteral("\r\n"));
    // The bytes and then the terminator, at the position; raises on failure.
    void WriteLine(const QByteArray& line, const QByteArray& terminator = QByteArrayLiteral("\r\n"));
    // Cuts the file at the position.
    void SetEof();
};
