#include "exchange/DmQOREksportXls.h"
#include "exchange/Skoroszyt.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MException.h"
#include "tests/support/PlikiPodrzucone.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <charconv>
#include <optional>
#include <clocale>

using namespace Qt::StringLiterals;

namespace
{

// Writes through the writer and reads the file back through the import's reader.
class EksportXlsTest : public ::testing::Test
{
protected:
    TSkoroszyt ZapiszIWczytaj(TDmQOREksportXls& eksport, const QString& nazwa = u"eksport.xlsx"_s)
    {
        const QString plik = eksport.ZapiszDoPliku(Katalog.filePath(nazwa));
        TSkoroszyt s;
        s.Otworz(plik);
        return s;
    }

    QTemporaryDir Katalog;
};

TEST_F(EksportXlsTest, SheetNamesLoseForbiddenCharactersAndLeadingBlanksThenKeep31)
{
    struct Przypadek {
        QString Nazwa, Oczekiwana;
    };
    const Przypadek przypadki[] = {
        {u"  Szczegoly/Partii:Towaru"_s, u"SzczegolyPartiiTowaru"_s},
        {u"[a]'b'?*c"_s, u"abc"_s},
        // Cut after the cleaning; trailing blanks stay.
        {u" Lista_Partii_Towaru_bardzo_dluga_nazwa"_s, u"Lista_Partii_Towaru_bardzo_dlu"_s + u'g'},
        {u"Nazwa z odstępem "_s, u"Nazwa z odstępem "_s},
        {u"'/?*:[]"_s, QString()},
        // The workbook refuses a backslash as well: a list title holding one would end the export.
        {u"Stan\\Magazyn"_s, u"StanMagazyn"_s},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TDmQOREksportXls::OczyscNazweArkusza(p.Nazwa), p.Oczekiwana) << p.Nazwa.toStdString();

    TDmQOREksportXls eksport;
    eksport.NowySkoroszyt(3, 1);
    eksport.UstawNazweArkusza(1, u" Dane:2024/03 [kopia] z bardzo długą nazwą"_s);
    eksport.UstawNazweArkusza(2, u"'/?*:[]"_s); // comes out empty: the sheet keeps its name
    eksport.UstawNazweArkusza(3, u"Trzeci "_s);
    EXPECT_EQ(eksport.PodajAktywnyArkusz(), 3);
    const TSkoroszyt s = ZapiszIWczytaj(eksport);
    ASSERT_EQ(s.IleArkuszy(), 3);
    EXPECT_EQ(s.NazwaArkusza(1), u"Dane202403 kopia z bardzo długą"_s);
    EXPECT_EQ(s.NazwaArkusza(2), u"Arkusz2"_s);
    EXPECT_EQ(s.NazwaArkusza(3), u"Trzeci "_s);

    TDmQOREksportXls zUkosnikiem;
    zUkosnikiem.UstawNazweArkusza(1, u"Stan\\Magazyn"_s);
    EXPECT_EQ(ZapiszIWczytaj(zUkosnikiem, u"ukosnik.xlsx"_s).NazwaArkusza(1), u"StanMagazyn"_s);
}

TEST_F(EksportXlsTest, CellKindsDecideValueAndNumberFormat)
{
    const QLocale l;
    const QString tysiace = l.toString(1234567.5, 'f', 2).replace(l.groupSeparator(), u" "_s);
    const QString procent = l.toString(12.5, 'f', 1) + u" %"_s;
    struct Przypadek {
        int Rodzaj;
        QString Tekst;
        TWartoscKomorki::TRodzaj Rodzaj2;
        double Liczba;
        QString Napis, Format;
    };
    const Przypadek przypadki[] = {
        {2, tysiace, TWartoscKomorki::Liczba, 1234567.5, {}, u"#,##0.00"_s},
        {3, tysiace, TWartoscKomorki::Tekst, 0, tysiace, u"General"_s},
        {1, u"1 200"_s, TWartoscKomorki::Liczba, 1200, {}, u"#,##0"_s},
        {7, u"42"_s, TWartoscKomorki::Liczba, 42, {}, u"0"_s},
        {6, procent, TWartoscKomorki::Liczba, 0.125, {}, u"0%"_s},
        // Not a number: the text without its spaces.
        {2, u"brak danych"_s, TWartoscKomorki::Tekst, 0, u"brakdanych"_s, u"#,##0.00"_s},
        {6, u"ok %"_s, TWartoscKomorki::Tekst, 0, u"ok"_s, u"0%"_s},
        {1, QString(), TWartoscKomorki::Pusta, 0, {}, u"#,##0"_s},
        {4, u"2024-03-31"_s, TWartoscKomorki::Tekst, 0, u"2024-03-31"_s, u"YYYY-mm-dd"_s},
        {8, u"13:05"_s, TWartoscKomorki::Tekst, 0, u"13:05"_s, u"hh:mm"_s},
        {5, u"2024-03-31 13:05:00"_s, TWartoscKomorki::Liczba,
         TDateTime::EncodeDate(2024, 3, 31).Value() + TDateTime::EncodeTime(13, 5, 0).Value(), {},
         u"YYYY-mm-dd hh:mm"_s},
        {0, u"Zażółć"_s, TWartoscKomorki::Tekst, 0, u"Zażółć"_s, u"General"_s},
        {99, u"12"_s, TWartoscKomorki::Tekst, 0, u"12"_s, u"General"_s},
    };
    TDmQOREksportXls eksport;
    eksport.NowySkoroszyt(1, 1);
    for (int i = 0; i < int(std::size(przypadki)); ++i)
        eksport.UstawKomorke(i + 2, 3, przypadki[i].Tekst, przypadki[i].Rodzaj);
    const TSkoroszyt s = ZapiszIWczytaj(eksport);
    for (int i = 0; i < int(std::size(przypadki)); ++i) {
        const auto& p = przypadki[i];
        SCOPED_TRACE(QStringLiteral("rodzaj %1 \"%2\"").arg(p.Rodzaj).arg(p.Tekst).toStdString());
        QString format;
        const TWartoscKomorki w = s.Wartosc(1, i + 2, 3, format);
        EXPECT_EQ(w.Rodzaj, p.Rodzaj2);
        if (p.Rodzaj2 == TWartoscKomorki::Liczba)
            EXPECT_NEAR(w.Wartosc, p.Liczba, 1e-9);
        else
            EXPECT_EQ(w.Napis, p.Napis);
        EXPECT_EQ(format.toLower(), p.Format.toLower());
    }
}

// One part of a workbook as the file holds it.
QByteArray CzescSkoroszytu(const QString& plik, const char* czesc)
{
    int blad = 0;
    zip_t* zip = zip_open(QFile::encodeName(plik).constData(), ZIP_RDONLY, &blad);
    if (zip == nullptr)
        return {};
    QByteArray tresc;
    if (zip_file_t* f = zip_fopen(zip, czesc, 0)) {
        char bufor[4096];
        for (zip_int64_t n; (n = zip_fread(f, bufor, sizeof bufor)) > 0;)
            tresc.append(bufor, qsizetype(n));
        zip_fclose(f);
    }
    zip_discard(zip);
    return tresc;
}

// Another program reads a workbook's numbers as XML writes them, a point before the fractions, whatever the
// locale of the machine that wrote it; the program's start keeps the C library's numbers so. The suite runs
// under pl_PL.UTF-8, whose C library writes a decimal comma.
TEST_F(EksportXlsTest, NumbersReachTheFileWithAPointUnderThePolishLocale)
{
    const std::string przedtem = std::setlocale(LC_CTYPE, nullptr);
    if (przedtem.rfind("pl_PL", 0) != 0)
        GTEST_SKIP() << "runs under pl_PL.UTF-8 (scripts/setup makes it), not " << przedtem;
    TDmQOREksportXls eksport;
    eksport.NowySkoroszyt(1, 1);
    eksport.UstawKomorke(1, 1, u"12,5"_s, 2);
    eksport.UstawKomorke(2, 1, u"2027-01-02 00:51"_s, 5);
    eksport.UstawKomorke(3, 1, u"7,5 %"_s, 6);
    const QString plik = eksport.ZapiszDoPliku(Katalog.filePath(u"liczby.xlsx"_s));
    const QByteArray arkusz = CzescSkoroszytu(plik, "xl/worksheets/sheet1.xml");
    ASSERT_FALSE(arkusz.isEmpty());

    const auto liczba = [](const QString& tekst) {
        const QByteArray b = tekst.toLatin1();
        double w = 0;
        const auto [koniec, blad] = std::from_chars(b.constData(), b.constData() + b.size(), w);
        return blad == std::errc() && koniec == b.constData() + b.size() ? std::optional<double>(w)
                                                                          : std::nullopt;
    };
    QStringList wartosci;
    for (const auto& m : QRegularExpression(u"<v>([^<]*)</v>"_s).globalMatch(QString::fromUtf8(arkusz)))
        wartosci << m.captured(1);
    ASSERT_EQ(wartosci.size(), 3) << arkusz.toStdString();
    const double oczekiwane[] = {12.5,
                                 TDateTime::EncodeDate(2027, 1, 2).Value() + TDateTime::EncodeTime(0, 51, 0).Value(),
                                 0.075};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> w = liczba(wartosci[i]);
        ASSERT_TRUE(w.has_value()) << wartosci[i].toStdString();
        EXPECT_NEAR(*w, oczekiwane[i], 1e-9);
    }
    // Every number attribute of the sheet (margins, widths) too.
    const QRegularExpression atrybut(u"\\b(left|right|top|bottom|header|footer|width|defaultRowHeight)=\"([^\"]*)\""_s);
    int atrybuty = 0;
    for (const auto& m : atrybut.globalMatch(QString::fromUtf8(arkusz))) {
        ++atrybuty;
        EXPECT_TRUE(liczba(m.captured(2)).has_value()) << m.captured(0).toStdString();
    }
    EXPECT_GT(atrybuty, 0) << arkusz.toStdString();
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), przedtem) << "the start keeps the rest of the machine's locale";
}

TEST_F(EksportXlsTest, BoldAndWrapAddToTheFormatTheCellAlreadyHas)
{
    TDmQOREksportXls eksport;
    eksport.NowySkoroszyt(2, 1);
    eksport.UstawArkusz(2);
    eksport.UstawKomorke(2, 2, u"Nagłówek"_s, 3, true);
    eksport.UstawKomorke(10, 2, u"5"_s, 2);
    // Written again as a text: the number format stays.
    eksport.UstawKomorke(10, 2, u"pięć"_s, 0);
    const TSkoroszyt s = ZapiszIWczytaj(eksport);
    EXPECT_EQ(s.IleWierszy(1), 0);
    EXPECT_EQ(s.Wartosc(2, 2, 2).Napis, u"Nagłówek"_s);
    QString format;
    EXPECT_EQ(s.Wartosc(2, 10, 2, format).Napis, u"pięć"_s);
    EXPECT_EQ(format, u"#,##0.00"_s);
}

TEST_F(EksportXlsTest, BadInputIsReportedAndNothingIsWritten)
{
    TDmQOREksportXls eksport;
    eksport.NowySkoroszyt(1, 1);
    EXPECT_THROW(eksport.UstawKomorke(1, 1, u"31 lutego"_s, 5), EMException);
    EXPECT_THROW(eksport.UstawKomorke(0, 1, u"x"_s, 0), EMException);
    EXPECT_THROW(eksport.UstawArkusz(2), EMException);

    // A folder in the way that is a file stops the write.
    {
        QFile zajety(Katalog.filePath(u"plik"_s));
        ASSERT_TRUE(zajety.open(QIODevice::WriteOnly));
    }
    EXPECT_THROW(eksport.ZapiszDoPliku(Katalog.filePath(u"plik/katalogu.xlsx"_s)), EMException);

    // Two sheets named alike cannot be stored.
    eksport.NowySkoroszyt(2, 1);
    eksport.UstawNazweArkusza(1, u"Dane"_s);
    eksport.UstawNazweArkusza(2, u"Dane"_s);
    const QString plik = Katalog.filePath(u"dwa.xlsx"_s);
    EXPECT_THROW(eksport.ZapiszDoPliku(plik), EMException);
    EXPECT_FALSE(QFile::exists(plik));
}

// The first export into a folder not there yet (the user's data folder's EDI) makes it, owner-only, and the
// folders above it that are missing too.
TEST_F(EksportXlsTest, AMissingFolderIsMadeOwnerOnly)
{
    TDmQOREksportXls eksport;
    eksport.NowySkoroszyt(1, 1);
    eksport.UstawKomorke(1, 1, u"x"_s, 0);
    const QString plik = Katalog.filePath(u"Trelvo/EDI/XLS0001.xlsx"_s);
    EXPECT_EQ(eksport.ZapiszDoPliku(plik), plik);
    EXPECT_TRUE(QFileInfo(plik).isFile());
    for (const QString& katalog : {Katalog.filePath(u"Trelvo"_s), Katalog.filePath(u"Trelvo/EDI"_s)})
        EXPECT_EQ(TPlikiPodrzucone::Tryb(katalog), 0700) << katalog.toStdString();
}

TEST_F(EksportXlsTest, OlderFormatIsWrittenAsXlsxUnderItsOwnName)
{
    TDmQOREksportXls eksport;
    eksport.NowySkoroszyt(1, 0);
    eksport.UstawKomorke(1, 1, u"7"_s, 1);
    const QString plik = eksport.ZapiszDoPliku(Katalog.filePath(u"stary.XLS"_s));
    EXPECT_EQ(plik, Katalog.filePath(u"stary.XLSx"_s));
    EXPECT_FALSE(QFile::exists(Katalog.filePath(u"stary.XLS"_s)));
    TSkoroszyt s;
    s.Otworz(plik);
    EXPECT_EQ(s.Wartosc(1, 1, 1).Wartosc, 7);

    // A workbook asked for as xlsx keeps the name it was given, and replaces an existing file.
    eksport.NowySkoroszyt(1, 1);
    eksport.UstawKomorke(1, 1, u"8"_s, 1);
    EXPECT_EQ(eksport.ZapiszDoPliku(plik), plik);
    s.Otworz(plik);
    EXPECT_EQ(s.Wartosc(1, 1, 1).Wartosc, 8);
}

// A workbook carries a list's rows, anyone's personal data: it is its owner's alone, and goes over an
// existing file only when that is the user's own regular file. One another account planted in the folder, or
// a link to a file elsewhere, is refused with the reason and left as it was.
TEST_F(EksportXlsTest, TheWorkbookGoesOnlyIntoAFileOfTheUsersOwn)
{
    TDmQOREksportXls eksport;
    eksport.NowySkoroszyt(1, 1);
    eksport.UstawKomorke(1, 1, u"Kowalski"_s, 0);
    const bool obcy = TPlikiPodrzucone::Obcy(Katalog.filePath(u"obcy.xlsx"_s), "obcy");
    QFile cel(Katalog.filePath(u"cel.xlsx"_s));
    ASSERT_TRUE(cel.open(QIODevice::WriteOnly));
    cel.write("cel");
    cel.close();
    TPlikiPodrzucone::Dowiazanie(Katalog.filePath(u"dowiazanie.xlsx"_s), cel.fileName());
    const struct {
        const char* nazwa;
        const char* blad;
        QByteArray zostaje;
    } przypadki[] = {{"obcy.xlsx", "należy do innego użytkownika", "obcy"},
                     {"dowiazanie.xlsx", "jest dowiązaniem symbolicznym", "cel"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        if (!obcy && p.zostaje == "obcy")
            continue;
        QString blad;
        try {
            eksport.ZapiszDoPliku(Katalog.filePath(QString::fromLatin1(p.nazwa)));
        } catch (const EMException& e) {
            blad = e.MacMessage();
        }
        EXPECT_TRUE(blad.contains(QString::fromUtf8(p.blad))) << blad.toStdString();
        QFile f(Katalog.filePath(QString::fromLatin1(p.nazwa)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), p.zostaje);
    }
    const QString plik = eksport.ZapiszDoPliku(Katalog.filePath(u"nowy.xlsx"_s));
    EXPECT_EQ(TPlikiPodrzucone::Tryb(plik), 0600);
    TSkoroszyt s;
    s.Otworz(plik);
    EXPECT_EQ(s.Wartosc(1, 1, 1).ToString(), u"Kowalski"_s);
}

} // namespace
