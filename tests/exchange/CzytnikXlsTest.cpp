#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/Skoroszyt.h"
#include "platform/korvel/MException.h"
#include "tests/exchange/BladSkoroszytu.h"
#include "tests/exchange/KosztOdczytu.h"
#include "tests/exchange/PlikZlozonyTestowy.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <functional>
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

// The workbook opens within a second and without taking 100 MB more.
void OtwieraSieTanio(const QByteArray& plik)
{
    const TKosztOdczytu koszt = KosztOtwarcia(plik);
    EXPECT_EQ(koszt.Blad, QString());
    EXPECT_LT(koszt.Ms, LimitCzasu(1000));
    EXPECT_LT(koszt.Pamiec, 100 * 1024 * 1024);
}

// The globals of a workbook stream that list `arkuszy` worksheets, every one starting right after them.
QByteArray Globalne(int arkuszy)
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
    return s + Rekord(0x000A, {});
}

// A workbook stream whose globals list `arkuszy` sheets, every one starting at the same sheet: a NUMBER cell
// 7 in A1 and `wypelnienie` records of 60,000 bytes the reader passes over.
QByteArray Strumien(int arkuszy, int wypelnienie)
{
    QByteArray liczba(14, '\0');
    const double siedem = 7;
    std::memcpy(liczba.data() + 6, &siedem, 8);
    QByteArray s = Globalne(arkuszy) + Bof(0x10) + Rekord(0x0203, liczba);
    for (int i = 0; i < wypelnienie; ++i)
        s += Rekord(0x00EF, QByteArray(60'000, 'x'));
    s += Rekord(0x000A, {});
    // Past the small streams' limit, so the stream lies in the file's own sectors.
    return s + Rekord(0x00EF, QByteArray(4096, 'x'));
}

// A sheet listed past the count of sheets is refused with the reason; a large sheet listed a thousand times
// is read once, not a thousand times; a few entries are read as any sheets.
TEST(CzytnikXls, ASheetListedOverAndOverIsRefusedOrReadOnce)
{
    const QString blad = BladSkoroszytu(PlikZlozony(Strumien(5000, 0)));
    EXPECT_TRUE(blad.contains(u"za dużo arkuszy (więcej niż 1024)"_s)) << blad.toStdString();
    const QByteArray duzy = PlikZlozony(Strumien(1000, 40));
    EXPECT_GT(duzy.size(), 2'000'000);
    OtwieraSieTanio(duzy);
    TSkoroszyt s;
    s.OtworzDane(PlikZlozony(Strumien(3, 2)));
    ASSERT_EQ(s.IleArkuszy(), 3);
    EXPECT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 3, 1, 1, 0, 0), u"7"_s);
}

// A workbook stream whose globals list `arkuszy` sheets, every one starting at the same sheet of `tekstow`
// LABEL cells down column A, each a text of `znakow` letters (the row's letter, A to Z, over and over).
QByteArray StrumienTekstow(int arkuszy, int tekstow, int znakow)
{
    QByteArray s = Globalne(arkuszy) + Bof(0x10);
    for (int w = 0; w < tekstow; ++w) {
        QByteArray etykieta(9, '\0');
        qToLittleEndian<quint16>(quint16(w), etykieta.data());
        qToLittleEndian<quint16>(quint16(znakow), etykieta.data() + 6);
        s += Rekord(0x0204, etykieta + QByteArray(znakow, char('A' + w % 26)));
    }
    return s + Rekord(0x000A, {}) + Rekord(0x00EF, QByteArray(4096, 'x'));
}

// Every entry of a sheet listed many times holds the sheet's cells, but the sheet is read once: 500 entries
// of one sheet of 2 MB of texts open within a second and without keeping their texts 500 times.
TEST(CzytnikXls, ASheetOfLongTextsListedManyTimesIsReadOnce)
{
    DoKorpusu("xls", u"arkusz_tekstow_wiele_razy.xls"_s, PlikZlozony(StrumienTekstow(20, 10, 300)));
    DoKorpusu("arkusze_xls", u"arkusz_tekstow_wiele_razy"_s, StrumienTekstow(20, 10, 300));
    const QByteArray plik = PlikZlozony(StrumienTekstow(500, 260, 8000));
    EXPECT_GT(plik.size(), 2'000'000);
    OtwieraSieTanio(plik);
    TSkoroszyt s;
    s.OtworzDane(plik);
    ASSERT_EQ(s.IleArkuszy(), 500);
    EXPECT_EQ(s.IleWierszy(500), 260);
    EXPECT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 500, 260, 1, 0, 0), QString(8000, u'Z'));
    EXPECT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 1, 2, 1, 0, 0), QString(8000, u'B'));
}

// The workbook file of Strumien(1, 0) with some of its compound-file structure changed.
QByteArray Zmieniony(const std::function<void(QByteArray& plik)>& zmien)
{
    QByteArray plik = PlikZlozony(Strumien(1, 0));
    zmien(plik);
    return plik;
}

void U32(QByteArray& plik, qsizetype gdzie, quint32 wartosc)
{
    qToLittleEndian(wartosc, plik.data() + gdzie);
}

// The entry of a sector in the table of PlikZlozony's files, whose table sectors come first.
qsizetype WpisTablicy(quint32 sektor)
{
    return 512 * (1 + qsizetype(sektor / 128)) + 4 * (sektor % 128);
}

// Continuation sectors of the table's list at the file's end, each slot filled with the byte, each pointing at
// the next and the last at the first again or at the chain's end; the header points at the first.
void DalszaLista(QByteArray& p, int sektorow, char wypelnienie, bool wPetli)
{
    const quint32 pierwszy = quint32(p.size() / 512 - 1);
    for (int i = 0; i < sektorow; ++i) {
        QByteArray sektor(512, wypelnienie);
        U32(sektor, 508, i + 1 < sektorow ? pierwszy + quint32(i) + 1 : wPetli ? pierwszy : 0xFFFFFFFE);
        p += sektor;
    }
    U32(p, 0x44, pierwszy);
    U32(p, 0x48, quint32(sektorow));
}

void KatalogWPetli(QByteArray& p)
{
    const quint32 katalog = qFromLittleEndian<quint32>(p.constData() + 0x30);
    U32(p, WpisTablicy(katalog), katalog);
}

// A compound file whose sector table names one sector many times, or whose chains come back to a sector they
// passed, would grow the table and read the same sectors again and again: a few kilobytes took hundreds of
// megabytes. Each is refused with its reason, within a second and without taking memory.
TEST(CzytnikXls, ASectorTableOrChainThatRepeatsASectorIsRefused)
{
    const struct {
        const char* nazwa;
        std::function<void(QByteArray&)> zmien;
        const char* blad;
        const char* korpus;
    } przypadki[] = {
        {"one table sector listed in every slot of the header",
         [](QByteArray& p) {
             for (int i = 0; i < 109; ++i)
                 U32(p, 0x4C + 4 * i, 0);
         },
         "sektor tablicy sektorów podany więcej niż raz", "tablica_sektor_wiele_razy.xls"},
        {"continuations of the list that name the table's sector in every slot, and a looping directory",
         [](QByteArray& p) {
             DalszaLista(p, 12, '\0', false);
             KatalogWPetli(p);
         },
         "sektor tablicy sektorów podany więcej niż raz", "tablica_rosnaca_i_katalog_w_petli.xls"},
        {"a continuation of the list that comes back to itself",
         [](QByteArray& p) { DalszaLista(p, 2, '\xFF', true); },
         "pętla w tablicy sektorów", "lista_tablicy_w_petli.xls"},
        {"a directory chain that comes back to its sector",
         KatalogWPetli,
         "wraca do sektora, który już przeszedł", "katalog_w_petli.xls"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        DoKorpusu("xls", QString::fromLatin1(p.korpus), Zmieniony(p.zmien));
        const TKosztOdczytu koszt = KosztOtwarcia(Zmieniony(p.zmien));
        EXPECT_TRUE(koszt.Blad.contains(QString::fromUtf8(p.blad))) << koszt.Blad.toStdString();
        EXPECT_LT(koszt.Ms, LimitCzasu(1000));
        EXPECT_LT(koszt.Pamiec, 100 * 1024 * 1024);
    }
    EXPECT_EQ(KosztOtwarcia(Zmieniony([](QByteArray&) {})).Blad, QString());
}

// A workbook of one sheet whose cell A1 shows the first of `tekstow` shared texts of `znakow` letters A each: the
// first letter in the SST record (or, for later texts, the CONTINUE record before) and each further one in a
// CONTINUE record of its own (a flags byte and the letter), after `pustych` empty CONTINUE records.
QByteArray TekstyWCiaguContinue(int tekstow, int znakow, int pustych)
{
    QByteArray sst(8, '\0');
    qToLittleEndian<quint32>(quint32(tekstow), sst.data());
    qToLittleEndian<quint32>(quint32(tekstow), sst.data() + 4);
    QByteArray naglowek(3, '\0');
    qToLittleEndian<quint16>(quint16(znakow), naglowek.data());
    QByteArray wspolne = Rekord(0x00FC, sst + naglowek + "A");
    for (int i = 0; i < pustych; ++i)
        wspolne += Rekord(0x003C, {});
    const QByteArray dalszy = Rekord(0x003C, QByteArray("\0A", 2));
    wspolne.reserve(wspolne.size() + qsizetype(tekstow) * znakow * dalszy.size());
    for (int t = 0; t < tekstow; ++t) {
        if (t > 0)
            wspolne += Rekord(0x003C, naglowek + "A");
        for (int i = 1; i < znakow; ++i)
            wspolne += dalszy;
    }
    constexpr int Boundsheet = 4 + 9;
    const QByteArray koniec = Rekord(0x000A, {});
    QByteArray arkusz(9, '\0');
    qToLittleEndian<quint32>(quint32(Bof(5).size() + Boundsheet + wspolne.size() + koniec.size()), arkusz.data());
    arkusz[6] = 1;
    arkusz[8] = 'A';
    QByteArray komorka(10, '\0');
    return PlikZlozony(Bof(5) + Rekord(0x0085, arkusz) + wspolne + koniec + Bof(0x10) + Rekord(0x00FD, komorka) +
                       koniec + Rekord(0x00EF, QByteArray(4096, 'x')));
}

// Texts split across a hundred and fifty thousand CONTINUE records read whole, in time that grows with the file, not
// with its square; empty CONTINUE records past a few dozen are refused.
TEST(CzytnikXls, ATextAcrossManyContinueRecordsReadsWholeAndEmptyOnesAreRefused)
{
    DoKorpusu("xls", u"tekst_w_wielu_continue.xls"_s, TekstyWCiaguContinue(2, 150, 0));
    DoKorpusu("xls", u"puste_continue.xls"_s, TekstyWCiaguContinue(1, 3, 100));
    const QByteArray plik = TekstyWCiaguContinue(3, 50'000, 0);
    EXPECT_GT(plik.size(), 800'000);
    OtwieraSieTanio(plik);
    TSkoroszyt s;
    s.OtworzDane(plik);
    EXPECT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 1, 1, 1, 0, 0), QString(50'000, u'A'));

    s.OtworzDane(TekstyWCiaguContinue(1, 3, 64));
    EXPECT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 1, 1, 1, 0, 0), u"AAA"_s);
    const TKosztOdczytu puste = KosztOtwarcia(TekstyWCiaguContinue(1, 3, 200'000));
    EXPECT_TRUE(puste.Blad.contains(u"za dużo pustych rekordów CONTINUE"_s)) << puste.Blad.toStdString();
    EXPECT_LT(puste.Ms, LimitCzasu(1000));
    EXPECT_LT(puste.Pamiec, 100 * 1024 * 1024);
}

} // namespace
