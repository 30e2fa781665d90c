/*
 * Builds in memory a minimal OLE compound file around a byte stream, with every number
 * little-endian. The size is settled first, so one zero-filled buffer holds the whole file and the
 * later steps only write over it.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>

// A compound file of 512-byte sectors holding the stream as "Workbook": the sector table first, then the
// directory, then the stream.
inline QByteArray PlikZlozony(const QByteArray& strumien)
{
    constexpr int S = 512;
    constexpr quint32 Koniec = 0xFFFFFFFE;
    const quint32 sektorow = quint32((strumien.size() + S - 1) / S);
    quint32 tablicy = 1;
    // The table also lists its own sectors and the directory, at 128 entries a sector. A stream of
    // 200 sectors needs 202 entries with one table sector, more than 128, so two are used: 256
    // covers 203.
    while (tablicy * (S / 4) < tablicy + 1 + sektorow)
        ++tablicy;
    const quint32 katalog = tablicy;
    QByteArray plik(qsizetype(S) * (1 + tablicy + 1 + sektorow), '\0');
    const auto u16 = [&](qsizetype gdzie, quint16 v) { qToLittleEndian(v, plik.data() + gdzie); };
    const auto u32 = [&](qsizetype gdzie, quint32 v) { qToLittleEndian(v, plik.data() + gdzie); };
    std::memcpy(plik.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    u16(0x18, 0x3E);
    u16(0x1A, 3);
    u16(0x1C, 0xFFFE);
    u16(0x1E, 9);
    u16(0x20, 6);
    u32(0x2C, tablicy);
    u32(0x30, katalog);
    u32(0x38, 4096);
    u32(0x3C, Koniec);
    u32(0x44, Koniec);
    for (quint32 i = 0; i < 109; ++i)
        u32(0x4C + 4 * i, i < tablicy ? i : 0xFFFFFFFF);
    const auto wpis = [&](quint32 sektor, quint32 nastepny) {
        // The header fills the first 512 bytes, so sector 0 starts at 512 and the entry of sector
        // 130 lies at 1024 + 8.
        u32(qsizetype(S) * (1 + sektor / (S / 4)) + 4 * (sektor % (S / 4)), nastepny);
    };
    for (quint32 i = 0; i < tablicy * (S / 4); ++i)
        wpis(i, 0xFFFFFFFF);
    for (quint32 i = 0; i < tablicy; ++i)
        wpis(i, 0xFFFFFFFD);
    wpis(katalog, Koniec);
    for (quint32 i = 0; i < sektorow; ++i)
        wpis(katalog + 1 + i, i + 1 < sektorow ? katalog + 2 + i : Koniec);
    const auto pozycja = [&](qsizetype nr, const QString& nazwa, int typ, quint32 start, quint32 rozmiar) {
        const qsizetype p = qsizetype(S) * (1 + katalog) + 128 * nr;
        for (qsizetype i = 0; i < nazwa.size(); ++i)
            u16(p + 2 * i, nazwa[i].unicode());
        // The stored length is in bytes and counts the closing zero: 18 for "Workbook".
        u16(p + 64, quint16(2 * (nazwa.size() + 1)));
        plik[p + 66] = char(typ);
        u32(p + 116, start);
        u32(p + 120, rozmiar);
    };
    pozycja(0, QStringLiteral("Root Entry"), 5, Koniec, 0);
    pozycja(1, QStringLiteral("Workbook"), 2, katalog + 1, quint32(strumien.size()));
    std::memcpy(plik.data() + qsizetype(S) * (2 + katalog), strumien.constData(), size_t(strumien.size()));
    return plik;
}
