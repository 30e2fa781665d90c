#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/Skoroszyt.h"
#include "platform/korvel/MException.h"
#include "tests/exchange/BladSkoroszytu.h"
#include "tests/exchange/PlikZlozonyTestowy.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

QByteArray Rekord(quint16 typ, const QByteArray& dane)
{
    QByteArray r(4, '\0');
    qToLittleEndian<quint16>(typ, r.data());
    qToLittleEndian<quint16>(quint16(dane.size()), r.data() + 2);
    return r + dane;
}

QByteArray Bof(quint16 rodzaj)
{
    QByteArray d(16, '\0');
    qToLittleEndian<quint16>(0x0600, d.data());
    qToLittleEndian<quint16>(rodzaj, d.data() + 2);
    return Rekord(0x0809, d);
}

// A workbook stream whose globals list `arkuszy` sheets, every one starting at the same sheet: a NUMBER cell
// 7 in A1 and `wypelnienie` records of 60,000 bytes the reader passes over.
QByteArray Strumien(int arkuszy, int wypelnienie)
{
    constexpr int Boundsheet = 4 + 9;
    const quint32 arkusz = quint32(Bof(5).size() + arkuszy * Boundsheet + 4);
    QByteArray s = Bof(5);
    for (int i = 0; i < arkuszy; ++i) {
        QByteArray d(9, '\0');
        qToLittleEndian<quint32>(arkusz, d.data());
        d[6] = 1;
        d[8] = 'A';
        s += Rekord(0x0085, d);
    }
    s += Rekord(0x000A, {});
    QByteArray liczba(14, '\0');
    const double siedem = 7;
    std::memcpy(liczba.data() + 6, &siedem, 8);
    s += Bof(0x10) + Rekord(0x0203, liczba);
    for (int i = 0; i < wypelnienie; ++i)
        s += Rekord(0x00EF, QByteArray(60'000, 'x'));
    s += Rekord(0x000A, {});
    // Past the small streams' limit, so the stream lies in the file's own sectors.
    return s + Rekord(0x00EF, QByteArray(4096, 'x'));
}

// Sheets listed many times each read the same records again: past the count of sheets, or past what the whole
// read may go through, the workbook is refused with the reason; a few entries are read as any sheets.
TEST(CzytnikXls, ASheetListedOverAndOverIsRefused)
{
    struct {
        const char* nazwa;
        int arkuszy;
        int wypelnienie;
        const char* blad;
    } przypadki[] = {
        {"many entries of a small sheet", 5000, 0, "za dużo arkuszy (więcej niż 1024)"},
        {"entries of a large sheet", 1000, 40, "więcej niż 1024 MB"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QByteArray plik = PlikZlozony(Strumien(p.arkuszy, p.wypelnienie));
        EXPECT_LT(plik.size(), 3'000'000);
        const QString blad = BladSkoroszytu(plik);
        EXPECT_TRUE(blad.contains(QString::fromUtf8(p.blad))) << blad.toStdString();
    }
    TSkoroszyt s;
    s.OtworzDane(PlikZlozony(Strumien(3, 2)));
    ASSERT_EQ(s.IleArkuszy(), 3);
    EXPECT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 3, 1, 1, 0, 0), u"7"_s);
}

} // namespace
