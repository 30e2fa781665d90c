#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/Skoroszyt.h"
#include "platform/korvel/MException.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include "tests/exchange/Wydruk.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

QString Plik(const QString& nazwa)
{
    return QStringLiteral(TRELVO_TEST_DATA "/skoroszyty/") + nazwa;
}

// Every workbook case runs on the XLSX file and on the XLS file of the same content.
class SkoroszytTest : public ::testing::TestWithParam<const char*>
{
protected:
    TSkoroszyt Otworz(const QString& nazwa)
    {
        TSkoroszyt s;
        s.Otworz(Plik(nazwa + u'.' + QLatin1String(GetParam())));
        return s;
    }
};

INSTANTIATE_TEST_SUITE_P(Rodzaje, SkoroszytTest, ::testing::Values("xlsx", "xls"),
                         [](const auto& info) { return std::string(info.param); });

QString Tekst(const TSkoroszyt& s, int w, int k, int tryb, int kodowanie = 0)
{
    return TKomorkiSkoroszytu::PodajTekstKomorki(s, 1, w, k, tryb, kodowanie);
}

TEST_P(SkoroszytTest, ListsSheetsInOrderWithTheirUsedArea)
{
    const TSkoroszyt s = Otworz(u"pierwszy_pusty"_s);
    ASSERT_EQ(s.IleArkuszy(), 2);
    EXPECT_EQ(s.NazwaArkusza(1), u"Pusty"_s);
    EXPECT_EQ(s.NazwaArkusza(2), u"Dane"_s);
    EXPECT_EQ(s.IleWierszy(1), 0);
    EXPECT_EQ(s.IleKolumn(1), 0);
    EXPECT_EQ(s.IleWierszy(2), 2);
    EXPECT_EQ(s.IleKolumn(2), 2);
    EXPECT_EQ(s.IleKomorekWiersza(2, 2), 1);
    EXPECT_EQ(s.KolumnaKomorki(2, 2, 1), 2);
    EXPECT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 2, 1, 1, 0, 0), u"kod"_s);
    EXPECT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 2, 2, 2, 0, 0), u"7"_s);
    // The font of the default style, as each writer of the fixtures leaves it.
    EXPECT_EQ(s.NazwaCzcionki(), GetParam() == std::string("xls") ? u"Arial"_s : u"Calibri"_s);

    const TSkoroszyt puste = Otworz(u"wszystkie_puste"_s);
    ASSERT_EQ(puste.IleArkuszy(), 2);
    EXPECT_EQ(puste.IleWierszy(1) + puste.IleWierszy(2), 0);
}

TEST_P(SkoroszytTest, ReadsCellsByTheirShownFormat)
{
    const TSkoroszyt s = Otworz(u"komorki"_s);
    ASSERT_GE(s.IleArkuszy(), 2);
    EXPECT_EQ(s.NazwaArkusza(1), u"Komorki"_s);
    EXPECT_EQ(s.NazwaArkusza(2), u"Drugi"_s);
    const QString data = QLocale().toString(QDate(2024, 3, 15), QLocale::ShortFormat);
    const QString dwunastoIPol = QLocale().toString(12.5, 'g', 15);

    struct Przypadek {
        int Wiersz, Kolumna, Tryb;
        QString Oczekiwany;
    };
    const Przypadek przypadki[] = {
        // 0.125 under "0%" and "0.00%" reads 12.5 in every mode; a text keeps its text, an empty cell "0".
        {1, 1, 0, dwunastoIPol}, {1, 1, 1, dwunastoIPol}, {1, 1, 2, dwunastoIPol}, {1, 2, 0, dwunastoIPol},
        {1, 3, 1, u"tekst"_s}, {1, 4, 0, u"0"_s},
        // "yyyy\-mm\-dd" reads a date in every mode; the built-in short date is no date: its number stays.
        {2, 1, 0, data}, {2, 1, 1, data}, {2, 2, 0, u"45366"_s}, {2, 2, 1, u"45366"_s},
        {2, 3, 0, data + u' ' + QLocale().toString(QTime(12, 0), QLocale::LongFormat)},
        // Saved formula results: the division by zero reads "0.00", texts and numbers as saved.
        {3, 1, 0, u"0.00"_s}, {3, 1, 1, u"0.00"_s}, {3, 2, 0, u"abc"_s}, {3, 3, 1, u"2"_s},
        // Shared, boolean and inline cells stored without their address.
        {4, 1, 0, u"Zażółć"_s}, {4, 2, 0, u"TRUE"_s}, {4, 3, 0, u"w linii"_s},
        {5, 1, 0, u"42"_s}, {5, 3, 1, u"2"_s}, {5, 4, 0, u"3.5"_s},
        // Rich runs are joined without phonetic text.
        {6, 2, 0, u"abcd "_s},
        // A cell that stores nothing.
        {9, 9, 0, QString()}, {9, 9, 1, u"0.00"_s}, {0, 1, 1, QString()},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(Tekst(s, p.Wiersz, p.Kolumna, p.Tryb), p.Oczekiwany)
            << p.Wiersz << "," << p.Kolumna << " mode " << p.Tryb;

    // Stored cells of a row in column order, whatever the file wrote about its dimension.
    EXPECT_EQ(s.IleKomorekWiersza(1, 4), 3);
    EXPECT_EQ(s.KolumnaKomorki(1, 4, 3), 3);
    EXPECT_EQ(s.IleWierszy(1), 6);
    EXPECT_EQ(s.IleKolumn(1), 4);
}

TEST_P(SkoroszytTest, ATypedErrorKeepsItsText)
{
    const TSkoroszyt s = Otworz(u"blad_wpisany"_s);
    EXPECT_EQ(Tekst(s, 1, 1, 0), u"#DIV/0!"_s);
    EXPECT_EQ(Tekst(s, 1, 1, 1), u"#DIV/0!"_s);
}

TEST_P(SkoroszytTest, DatesOfThe1904SystemReadTheSameDay)
{
    const TSkoroszyt s = Otworz(u"daty1904"_s);
    EXPECT_EQ(Tekst(s, 1, 1, 0), QLocale().toString(QDate(2024, 3, 15), QLocale::ShortFormat));
}

TEST_P(SkoroszytTest, TextModeConvertsFromTheFormatsCodePage)
{
    const TSkoroszyt s = Otworz(u"komorki"_s);
    EXPECT_EQ(Tekst(s, 4, 1, 0, 0), u"Zażółć"_s);
    // Read as Latin 2, the Windows-1250 bytes of "ż" (0xBF) and "ł" (0xB3) are no Polish letters there,
    // while 0xA5 (Latin 2 "ą") becomes Windows-1250 "ą".
    EXPECT_NE(Tekst(s, 4, 1, 0, 1), u"Zażółć"_s);
    EXPECT_EQ(Tekst(s, 4, 2, 0, 1), u"TRUE"_s);
}

TEST(Skoroszyt, AnyOtherFileEndsInAnErrorAndHoldsNoFile)
{
    QTemporaryDir katalog;
    const QByteArray tresci[] = {QByteArray(), QByteArray("ala ma kota"), QByteArray("PK\x03\x04zepsuty"),
                                 QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\xff')};
    int i = 0;
    for (const QByteArray& tresc : tresci) {
        const QString sciezka = katalog.filePath(QString::number(++i) + u".xlsx"_s);
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        f.close();
        TSkoroszyt s;
        EXPECT_THROW(s.Otworz(sciezka), EMException) << i;
        EXPECT_TRUE(s.PodajNazwePliku().isEmpty());
        EXPECT_EQ(s.IleArkuszy(), 0);
    }
    TSkoroszyt s;
    EXPECT_THROW(s.Otworz(katalog.filePath(u"brak.xls"_s)), EMException);
}

TEST(KomorkiSkoroszytu, ColumnIdentifiers)
{
    struct Przypadek {
        QString Tekst;
        bool Wynik;
        int Numer;
    };
    const Przypadek przypadki[] = {
        {u"A"_s, true, 1},     {u"z"_s, true, 26},    {u" ab "_s, true, 28}, {u"AA"_s, true, 27},
        {u"ZZ"_s, true, 702},  {u"AAA"_s, true, 703}, {u"  "_s, false, 0},   {u"A1"_s, false, 0},
        {u"Ą"_s, false, 0},    {u"A B"_s, false, 0},
        // Past 32 bits the number stays at its maximum, so a range check still refuses it.
        {u"ZZZZZZZZZZZZ"_s, true, INT_MAX},
    };
    for (const Przypadek& p : przypadki) {
        int n = -5;
        EXPECT_EQ(TKomorkiSkoroszytu::PodajNumerKolumny(p.Tekst, n), p.Wynik) << p.Tekst.toStdString();
        EXPECT_EQ(n, p.Numer) << p.Tekst.toStdString();
    }
    EXPECT_EQ(TKomorkiSkoroszytu::LiteryKolumny(1), u"A"_s);
    EXPECT_EQ(TKomorkiSkoroszytu::LiteryKolumny(28), u"AB"_s);
    EXPECT_EQ(TKomorkiSkoroszytu::LiteryKolumny(703), u"AAA"_s);
}

TEST(KomorkiSkoroszytu, CellReferences)
{
    struct Przypadek {
        QString Tekst;
        bool Wynik;
        int Kolumna, Wiersz;
    };
    const Przypadek przypadki[] = {
        {u"B12"_s, true, 2, 12},   {u"12B"_s, true, 2, 12},   {u"b 1 2"_s, true, 2, 12},
        {u"A"_s, false, 1, -7},    {u"12"_s, false, 0, -7},   {u"  "_s, false, -1, -1},
        {u"A99999999999"_s, false, 1, -7},
    };
    for (const Przypadek& p : przypadki) {
        int k = -7, w = -7;
        EXPECT_EQ(TKomorkiSkoroszytu::PodajAdresKomorki(p.Tekst, k, w), p.Wynik) << p.Tekst.toStdString();
        EXPECT_EQ(k, p.Kolumna) << p.Tekst.toStdString();
        EXPECT_EQ(w, p.Wiersz) << p.Tekst.toStdString();
    }
}

} // namespace

namespace
{

// Damaged copies of every test workbook (bytes changed, cut short, blocks repeated) either open or end in
// the reader's error; reading every cell of what opens never fails.
TEST(Skoroszyt, DamagedFilesEndInTheOpeningError)
{
    QRandomGenerator los(40);
    const QDir katalog(QStringLiteral(TRELVO_TEST_DATA "/skoroszyty"));
    int bledow = 0;
    for (const QString& nazwa : katalog.entryList({u"*.xls"_s, u"*.xlsx"_s})) {
        QFile f(katalog.filePath(nazwa));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray wzor = f.readAll();
        for (int i = 0; i < 400; ++i) {
            QByteArray plik = wzor;
            switch (i % 3) {
            case 0:
                for (int z = 0; z < 1 + i % 8; ++z)
                    plik[los.bounded(int(plik.size()))] = char(los.bounded(256));
                break;
            case 1:
                plik.truncate(los.bounded(int(plik.size())));
                break;
            default: {
                const int od = los.bounded(int(plik.size()));
                plik.insert(los.bounded(int(plik.size())), plik.mid(od, 64));
                break;
            }
            }
            TSkoroszyt s;
            try {
                s.OtworzDane(plik);
            } catch (const EMException&) {
                ++bledow;
                continue;
            }
            for (int a = 1; a <= s.IleArkuszy(); ++a)
                for (int w = 1; w <= s.IleWierszy(a); ++w)
                    for (int k = 1; k <= s.IleKomorekWiersza(a, w); ++k)
                        TKomorkiSkoroszytu::PodajTekstKomorki(s, a, w, s.KolumnaKomorki(a, w, k), 2, 1);
        }
    }
    EXPECT_GT(bledow, 0);
}

} // namespace
