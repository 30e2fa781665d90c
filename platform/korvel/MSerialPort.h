#pragma once

#include <QString>

// Line settings of a serial port and their text forms, as stored in settings and handed to programs that
// drive the port themselves. A value outside its kind has an empty text.
enum TMBaudRate : int {
    br110,
    br300,
    br600,
    br1200,
    br2400,
    br4800,
    br9600,
    br14400,
    br19200,
    br38400,
    br57600,
    br115200,
    br128000,
    br256000
};
enum TMParity : int { paNone, paOdd, paEven, paMark, paSpace };
enum TMStopBits : int { sbOne, sbOneAndHalf, sbTwo };
enum TMByteSize : int { bs5, bs6, bs7, bs8 };

class TMSerialPort
{
public:
    static QString BaudRate2String(TMBaudRate v);
    static QString Parity2String(TMParity v);
    static QString StopBits2String(TMStopBits v);
    static QString ByteSize2String(TMByteSize v);
    // The value a text names (trimmed, any letter case), else `domyslna`.
    static TMBaudRate String2BaudRate(const QString& tekst, TMBaudRate domyslna);
    static TMParity String2Parity(const QString& tekst, TMParity domyslna);
    static TMStopBits String2StopBits(const QString& tekst, TMStopBits domyslna);
    static TMByteSize String2ByteSize(const QString& tekst, TMByteSize domyslna);
};
