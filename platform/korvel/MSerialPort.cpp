/*
 * Converts serial line settings between enum values and text. Each setting has one table whose
 * positions match the enum's values, so Tekst indexes it and Wartosc searches it for an index that
 * casts straight back. A change to an enum's order needs the same change in its table.
 */
#include "platform/korvel/MSerialPort.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace MSerialPort_detail
{

const QStringList& Szybkosci()
{
    // In the order of TMBaudRate: br9600 is 6 and finds "9600".
    static const QStringList t = {u"110"_s,   u"300"_s,    u"600"_s,    u"1200"_s,  u"2400"_s,
                                  u"4800"_s,  u"9600"_s,   u"14400"_s,  u"19200"_s, u"38400"_s,
                                  u"57600"_s, u"115200"_s, u"128000"_s, u"256000"_s};
    return t;
}
const QStringList& Parzystosci()
{
    static const QStringList t = {u"None"_s, u"Odd"_s, u"Even"_s, u"Mark"_s, u"Space"_s};
    return t;
}
const QStringList& BityStopu()
{
    static const QStringList t = {u"1"_s, u"1.5"_s, u"2"_s};
    return t;
}
const QStringList& BityDanych()
{
    static const QStringList t = {u"5"_s, u"6"_s, u"7"_s, u"8"_s};
    return t;
}

QString Tekst(const QStringList& teksty, int v)
{
    // An enum here can hold any int, so the index is checked before at(), which requires a valid
    // one.
    return v >= 0 && v < teksty.size() ? teksty.at(v) : QString();
}

int Wartosc(const QStringList& teksty, const QString& tekst, int domyslna)
{
    const QString t = tekst.trimmed();
    // Whole texts are compared: " even " gives 2 in the parity table, while "9600 baud" matches no
    // speed.
    for (int i = 0; i < teksty.size(); ++i)
        if (teksty.at(i).compare(t, Qt::CaseInsensitive) == 0)
            return i;
    // Returned unchecked, so a caller may pass a value outside the enum to recognise an unknown
    // text.
    return domyslna;
}

} // namespace MSerialPort_detail

namespace sp = MSerialPort_detail;

QString TMSerialPort::BaudRate2String(TMBaudRate v)
{
    return sp::Tekst(sp::Szybkosci(), v);
}
QString TMSerialPort::Parity2String(TMParity v)
{
    return sp::Tekst(sp::Parzystosci(), v);
}
QString TMSerialPort::StopBits2String(TMStopBits v)
{
    return sp::Tekst(sp::BityStopu(), v);
}
QString TMSerialPort::ByteSize2String(TMByteSize v)
{
    return sp::Tekst(sp::BityDanych(), v);
}

TMBaudRate TMSerialPort::String2BaudRate(const QString& tekst, TMBaudRate domyslna)
{
    return TMBaudRate(sp::Wartosc(sp::Szybkosci(), tekst, domyslna));
}
TMParity TMSerialPort::String2Parity(const QString& tekst, TMParity domyslna)
{
    return TMParity(sp::Wartosc(sp::Parzystosci(), tekst, domyslna));
}
TMStopBits TMSerialPort::String2StopBits(const QString& tekst, TMStopBits domyslna)
{
    return TMStopBits(sp::Wartosc(sp::BityStopu(), tekst, domyslna));
}
TMByteSize TMSerialPort::String2ByteSize(const QString& tekst, TMByteSize domyslna)
{
    return TMByteSize(sp::Wartosc(sp::BityDanych(), tekst, domyslna));
}
