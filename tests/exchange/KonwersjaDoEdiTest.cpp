/*
 * Checks the conversion of a worksheet into the line-based EDI text file: the exact lines, the
 * line count and the remarks about unreadable cells. Most tests build a small sheet, pass it
 * through the fixture's Konwertuj and compare the lines; two also give the file to the EDI reader,
 * which holds writer and reader to one format. Two others call the conversion directly, to meet a
 * disk that refuses data and a workbook whose text would swell enormously. The workbook and the
 * result object belong to the fixture and are reused, so remarks must be checked before the next
 * conversion.
 */
#include "exchange/KonwersjaDoEdi.h"
#include "exchange/PlikTekstowyEdi.h"
#include "exchange/Skoroszyt.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/exchange/ArkuszTestowy.h"
#include "tests/exchange/EdiTest.h"
#include "tests/exchange/KosztOdczytu.h"
#include "tests/exchange/Wydruk.h"
#include "tests/exchange/ZipTestowy.h"

#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace
{

class KonwersjaDoEdi : public EdiTest
{
protected:
    void SetUp() override
    {
        EdiTest::SetUp();
        if (IsSkipped())
            return;
        // The id is kept because lines carrying this code must show it in TowId.
        T1 = Towar(u"5900000000011"_s);
        Towar(u"5900000000028"_s);
    }
    // Converts the sheet under the entries; the file's lines without their CR LF.
    QStringList Konwertuj(const ArkuszTestowy& arkusz, TOpcjeKonwersjiEdi o)
    {
        arkusz.Wczytaj(Skoroszyt);
        // The options come by value, so the workbook, sheet and path set here do not reach the
        // caller's copy, which tests alter and pass in again.
        o.Skoroszyt = &Skoroszyt;
        o.Arkusz = 1;
        o.SciezkaPliku = Katalog.filePath(u"Impxls.imp"_s);
        KonwertujDoEdi(Wykazy.get(), o, nullptr, Wynik);
        QFile f(o.SciezkaPliku);
        f.open(QIODevice::ReadOnly);
        const QByteArray bajty = f.readAll();
        EXPECT_TRUE(bajty.endsWith("\r\n"));
        // Equal counts prove that no line feed stands without its carriage return.
        EXPECT_EQ(bajty.count("\r\n"), bajty.count('\n'));
        return CzytajLiniePlikuEdi(o.SciezkaPliku);
    }

    int T1 = 0;
    // The options hold only a pointer to this workbook, so it has to outlive the conversion.
    TSkoroszyt Skoroszyt;
    TWynikKonwersjiEdi Wynik;
};

INSTANTIATE_TEST_SUITE_P(Sqlite, KonwersjaDoEdi, ::testing::Values(TSilnikBazy::SQLite), NazwaSilnika);

TEST_P(KonwersjaDoEdi, DokumentBruttoPustyKluczINieczytelnaCena)
{
    ArkuszTestowy a;
    // Each row brings its own case: plain numbers, a blank key that drops the row, a name full of
    // characters with a meaning in the format, and numbers typed as text with a comma or a percent
    // sign.
    a.Wiersz(1, {u"Kod"_s, u"Nazwa"_s, u"Vat"_s, u"Ilość"_s, u"Cena"_s})
        .Wiersz(2, {u"5900000000011"_s, u"Mleko łaciate"_s, 23.0, 2.0, 12.3})
        .Wiersz(3, {u"   "_s, u"pominięty"_s})
        .Wiersz(4, {u"'5900000000028"_s, u"Ser X}Cena{n0.01\r\nY\0Z\tW"_s, u"zw"_s, QVariant(), u"abc"_s})
        .Wiersz(5, {u"5900000000011"_s, u"Woda"_s, u"23%"_s, u"1,5"_s, u"2,46"_s});
    TOpcjeKonwersjiEdi o;
    // Fields map to column letters, except ERow, which holds the number of the first data row; 2
    // skips the headings.
    o.Pola = {{u"EKodEAN"_s, u"A"_s}, {u"ENazwaTow"_s, u"B"_s}, {u"EVat"_s, u"C"_s},
              {u"EIlosc"_s, u"D"_s},  {u"ECenaZak"_s, u"E"_s}, {u"ERow"_s, u"2"_s}};
    // Prices are read as gross. Cena keeps them with the prefix b, while the lot's CenaZak gets
    // the net price with n: 12.30 / 1.23 = 10.00 and 2.46 / 1.23 = 2.00.
    o.Brutto = {{u"ChBCenaZakBrutto"_s, true}};
    const QString t1 = QString::number(T1);
    // IdxLinii is the sheet row less one, so the dropped row 3 leaves a gap: 1, 3, 4. In the name
    // the braces vanish, and CR, LF and NUL become spaces; otherwise the cell could end its own
    // field and add a Cena of its own.
    EXPECT_EQ(Konwertuj(a, o),
              (QStringList{
                  u"Linia:Nazwa{Mleko łaciate}Kod{5900000000011}Vat{23}Ilosc{2}Cena{b12.30}Wartosc{}IleWOpak{1}"
                  "IdxLinii{1}TowId{"_s + t1 + u"}"_s,
                  u"Partia:IdxLinii{1}IdxPartii{1}Ilosc{2}CenaZak{n10.00}"_s,
                  u"Linia:Nazwa{Ser XCenan0.01  Y Z\tW}Kod{5900000000028}Vat{zw}Ilosc{0.00}Wartosc{}IleWOpak{1}"
                  "IdxLinii{3}TowId{}"_s,
                  u"Partia:IdxLinii{3}IdxPartii{3}Ilosc{0.00}"_s,
                  u"Linia:Nazwa{Woda}Kod{5900000000011}Vat{23}Ilosc{1.5}Cena{b2.46}Wartosc{}IleWOpak{1}"
                  "IdxLinii{4}TowId{"_s + t1 + u"}"_s,
                  u"Partia:IdxLinii{4}IdxPartii{4}Ilosc{1.5}CenaZak{n2.00}"_s,
                  u"IloscLinii:3"_s,
              }));
    EXPECT_EQ(Wynik.IloscLinii, 3);
    // The unreadable price costs only the Cena and CenaZak fields; the row is still written and
    // counted.
    EXPECT_EQ(Wynik.Uwagi, QStringList{u"Wiersz 4, kolumna E: „abc” nie jest liczbą."_s});

    // The EDI reader takes the file apart into the lines, codes, rates, prices and lots written.
    auto edi = UtworzEdi();
    Wczytaj(*edi, CzytajLiniePlikuEdi(Katalog.filePath(u"Impxls.imp"_s)));
    ASSERT_EQ(edi->DSLinie.size(), 3u);
    EXPECT_EQ(edi->DSLinie[0].Kody, u"5900000000011"_s);
    // Rates are read back in hundredths of a percent, so 23 becomes 2300, and the exempt "zw"
    // becomes -1.
    EXPECT_EQ(edi->DSLinie[0].Stawka, 2300);
    EXPECT_EQ(edi->DSLinie[0].Cena, Currency::FromDouble(12.3));
    EXPECT_TRUE(edi->DSLinie[0].CenaBrutto);
    EXPECT_EQ(edi->DSLinie[1].Stawka, -1);
    EXPECT_FALSE(edi->DSLinie[1].Cena.has_value());
    EXPECT_EQ(edi->DSLinie[2].Ilosc, Currency::FromDouble(1.5));
    ASSERT_EQ(edi->DSPartie.size(), 3u);
    EXPECT_EQ(edi->DSPartie[0].CenaZak, Currency::FromInt(10));
    // The lot finds its line by the same index that was written, gap included, not by its position
    // in the list.
    EXPECT_EQ(edi->DSPartie[2].IdxPoz, 4);

    // A cell of any length is quoted by its start and its length.
    {
        ArkuszTestowy dlugi;
        dlugi.Wiersz(1, {u"5900000000011"_s, u"Woda"_s, 23.0, 1.0, QString(300, u'x')});
        // A copy with its own first row, since this sheet has no headings.
        TOpcjeKonwersjiEdi d = o;
        d.Pola[u"ERow"_s] = u"1"_s;
        Konwertuj(dlugi, d);
        EXPECT_EQ(
            Wynik.Uwagi,
            QStringList{u"Wiersz 1, kolumna E: „%1…” (początek wartości o długości 300 znaków) nie jest "
                        u"liczbą."_s.arg(QString(100, u'x'))});
    }
}

// Without ERow reading starts at row 1, which gives index 0. Without a quantity column the line
// says 1.00 while its lot leaves the quantity empty.
TEST_P(KonwersjaDoEdi, BezKolumnyIlosciIZNiedozwolonaStawka)
{
    ArkuszTestowy a;
    a.Wiersz(1, {u"5900000000028"_s, 150.0, u"bez cyfr"_s});
    TOpcjeKonwersjiEdi o;
    o.Pola = {{u"EKodEAN"_s, u"A"_s}, {u"EVat"_s, u"B"_s}, {u"EIleWZgrzewce"_s, u"C"_s}, {u"EStanPocz"_s, u"D"_s}};
    // The default rate replaces a text without a rate, as "VAT" below shows, but not a number out
    // of range: 150 leaves Vat empty and adds a remark.
    o.DomyslnaStawka = 8;
    const QStringList linie = Konwertuj(a, o);
    ASSERT_EQ(linie.size(), 3);
    EXPECT_TRUE(linie[0].startsWith(u"Linia:Nazwa{}Kod{5900000000028}Vat{}Ilosc{1.00}Wartosc{}IleWOpak{1}StanPocz{0}"_s))
        << linie[0].toStdString();
    EXPECT_EQ(linie[1], u"Partia:IdxLinii{0}IdxPartii{0}Ilosc{}CenaZak{n0.00}"_s);
    // Just one remark: the text without digits in column C is passed over silently.
    EXPECT_EQ(Wynik.Uwagi, QStringList{u"Wiersz 1, kolumna B: „150” nie jest stawką VAT od 0 do 100."_s});

    a.Wiersz(1, {u"5900000000028"_s, u"VAT"_s});
    EXPECT_TRUE(Konwertuj(a, o)[0].contains(u"Vat{8}"_s));
}

// A disk that takes nothing more: the conversion ends with the write error, not with a file cut short.
TEST_P(KonwersjaDoEdi, AFileTheDiskCannotTakeFailsTheConversion)
{
    ArkuszTestowy a;
    a.Wiersz(1, {u"5900000000028"_s, 23.0});
    a.Wczytaj(Skoroszyt);
    TOpcjeKonwersjiEdi o;
    o.Pola = {{u"EKodEAN"_s, u"A"_s}, {u"EVat"_s, u"B"_s}};
    o.Skoroszyt = &Skoroszyt;
    o.Arkusz = 1;
    o.SciezkaPliku = Katalog.filePath(u"Impxls.imp"_s);
    rlimit przed{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &przed), 0);
    rlimit pelny = przed;
    // Only the soft limit is lowered, since an ordinary process may raise it again up to the hard
    // limit, but could not undo a lowered hard one.
    pelny.rlim_cur = 0;
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it leaves the write to fail with an error, so this must come before the limit is set.
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &pelny);
    QString blad;
    // The exception is caught here so that the limit and the signal handler, both process-wide,
    // are restored before any check; later tests could not write files otherwise.
    try {
        KonwertujDoEdi(Wykazy.get(), o, nullptr, Wynik);
    } catch (const EMException& e) {
        blad = e.MacMessage();
    }
    ::setrlimit(RLIMIT_FSIZE, &przed);
    // Put back after the limit, so that no write can meet the zero limit with the default handler.
    std::signal(SIGXFSZ, sygnal);
    EXPECT_TRUE(blad.startsWith(u"Nie można zapisać pliku "_s)) << blad.toStdString();
}

TEST_P(KonwersjaDoEdi, Harmonogram)
{
    ArkuszTestowy a;
    // In schedule mode the header fields name single cells. The serial date 45413.4375 is 1 May
    // 2024 plus 0.4375 of a day, 10.5 hours, hence 01.05.2024 and 10.30. Only a capital Y switches
    // a flag on: B5 gives 1, B6 gives 0.
    a.Komorka(u"B1"_s, u"Promocja lato"_s)
        .Komorka(u"B2"_s, u"1,2"_s)
        .Komorka(u"B3"_s, 45413.4375, u"YYYY-mm-dd hh:mm"_s)
        .Komorka(u"B4"_s, u"2024-05-31"_s)
        .Komorka(u"B5"_s, u"Y"_s)
        .Komorka(u"B6"_s, u"y"_s)
        .Wiersz(10, {u"5900000000011"_s, QVariant(), 4.99});
    TOpcjeKonwersjiEdi o;
    o.TrybHarmonogramu = true;
    o.Pola = {{u"ENIPPoz"_s, u"B1"_s},     {u"ECenaRetro"_s, u"B2"_s}, {u"EDataDod"_s, u"B3"_s},
              {u"EDataPom"_s, u"B4"_s},    {u"ENarzSklepy"_s, u"B5"_s}, {u"EBlokCen"_s, u"B6"_s},
              {u"EKodEAN"_s, u"A"_s},      {u"ECenaSp"_s, u"C"_s},      {u"ERow"_s, u"10"_s}};
    // The article line carries the special price from column C and index 9 for row 10; no Partia
    // line follows it in this mode.
    EXPECT_EQ(Konwertuj(a, o), (QStringList{
                                   u"NazwaHZC:Promocja lato"_s,
                                   u"SklepyHZC:1.2"_s,
                                   u"Data:01.05.2024"_s,
                                   u"DataOdCzas:10.30"_s,
                                   u"Data2:31.05.2024"_s,
                                   u"TypDok:HZC_PROMOCJA"_s,
                                   u"CzyNarzucacSklepyHZC:1"_s,
                                   u"BlokadyCenHZC:0"_s,
                                   u"Linia:Nazwa{}Kod{5900000000011}Ilosc{1.00}Wartosc{}IleWOpak{1}CenaSp{n4.99}"
                                   "IdxLinii{9}TowId{"_s + QString::number(T1) + u"}"_s,
                                   u"IloscLinii:1"_s,
                               }));
    auto edi = UtworzEdi();
    Wczytaj(*edi, CzytajLiniePlikuEdi(Katalog.filePath(u"Impxls.imp"_s)));
    EXPECT_EQ(edi->Naglowek.Tekst(u"Data"_s), u"01.05.2024"_s);
    ASSERT_EQ(edi->DSLinie.size(), 1u);
    EXPECT_EQ(edi->DSLinie[0].CenaSp, Currency::FromDouble(4.99));

    // Only the promotion cells, the start holding no date: a one-off change.
    o.Pola.remove(u"EDataDod"_s);
    o.Pola.remove(u"EDataPom"_s);
    o.Pola.insert(u"EPromocjaOd"_s, u"B5"_s);
    o.Pola.insert(u"EPromocjaDo"_s, u"B4"_s);
    const QStringList zmiana = Konwertuj(a, o);
    EXPECT_TRUE(zmiana.contains(u"TypDok:HZC_ZMIANA"_s));
    EXPECT_TRUE(zmiana.contains(u"Data2:31.05.2024"_s));
}

TEST_P(KonwersjaDoEdi, IlosciDlaSklepowIRabaty)
{
    ArkuszTestowy a;
    a.Komorka(u"C1"_s, u"Sklep Centrum [12]"_s).Wiersz(2, {u"5900000000011"_s, 5.0, 7.0});
    TOpcjeKonwersjiEdi o;
    o.JestDokument = true;
    o.TypDokumentu = 61;
    o.IlosciDlaSklepow = true;
    // One column number per run, chosen by NrPrzebiegu: 3 is column C, and 0 means no column for
    // that run.
    o.KolumnyIlosci = {3, 0};
    o.WierszNumerowSklepow = 1;
    o.Pola = {{u"EKodEAN"_s, u"A"_s}, {u"ERow"_s, u"2"_s}};
    const QString t1 = QString::number(T1);
    // The shop number 12 is taken from the brackets in row 1 of column C, and the quantity 7 from
    // the same column; the 5 in column B is not used.
    EXPECT_EQ(Konwertuj(a, o), (QStringList{u"NrWystawcyWSieciSklepow:12"_s,
                                            u"Linia:Nazwa{}Kod{5900000000011}Ilosc{7}Wartosc{}IleWOpak{1}IdxLinii{1}TowId{"_s +
                                                t1 + u"}"_s,
                                            u"Partia:IdxLinii{1}IdxPartii{1}Ilosc{7}CenaZak{n0.00}"_s, u"IloscLinii:1"_s}));
    // The second run has column 0, so the shop number is empty and the quantities are 0, but the
    // lines are still written.
    o.NrPrzebiegu = 1;
    const QStringList drugi = Konwertuj(a, o);
    EXPECT_EQ(drugi[0], u"NrWystawcyWSieciSklepow:"_s);
    EXPECT_TRUE(drugi[1].contains(u"Ilosc{0}"_s));
    EXPECT_TRUE(drugi[2].contains(u"Ilosc{0}"_s));

    TOpcjeKonwersjiEdi r;
    r.TrybRabatow = true;
    r.Pola = {{u"EKodEAN"_s, u"A"_s}, {u"ECenaZak"_s, u"B"_s}, {u"ECenaSp"_s, u"C"_s}, {u"ERow"_s, u"2"_s}};
    // In discount mode both prices are taken as net, marked n, from columns B and C of the same
    // row.
    EXPECT_TRUE(Konwertuj(a, r)[0].contains(u"Cena{n5.00}Wartosc{}IleWOpak{1}CenaSp{n7.00}"_s));
}

// A workbook of one shared text of `znakow` letters A that cell A of every one of `wierszy` rows shows.
QByteArray TekstNaKazdymWierszu(int wierszy, int znakow)
{
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    ZipTestowy zip;
    zip.Dodaj(u"_rels/.rels"_s, "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                "relationships\"><Relationship Id=\"rId1\" Type=\"" +
                                    rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    zip.Dodaj(u"xl/workbook.xml"_s,
              "<workbook xmlns:r=\"" + rel +
                  "\"><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    zip.Dodaj(u"xl/_rels/workbook.xml.rels"_s,
              "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel +
                  "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + rel +
                  "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>");
    // The text is stored once and each row only refers to entry 0, so a small package stands for
    // rows times letters of cell text.
    zip.DodajPowtorzone(u"xl/sharedStrings.xml"_s, "<sst><si><t>", "A", znakow, "</t></si></sst>");
    zip.DodajPowtorzone(u"xl/worksheets/sheet1.xml"_s, "<worksheet><sheetData>",
                        "<row><c t=\"s\"><v>0</v></c></row>", wierszy, "</sheetData></worksheet>");
    return zip.Dane();
}

// One long shared text on every row, named by every entry: each value is cut to what its field holds, so the
// lines are as long as the row's fields and no longer, the pass takes a second and little memory, and the
// file, its owner's alone, never grows past its ceiling.
TEST_P(KonwersjaDoEdi, ATextSharedByEveryRowIsCutToItsFieldsAndTheFileIsBounded)
{
    DoKorpusu("xlsx", u"tekst_na_kazdym_wierszu.xlsx"_s, TekstNaKazdymWierszu(30, 10'000));
    const QByteArray plik = TekstNaKazdymWierszu(100, 1'000'000);
    // The package stays under 8 kB, yet 100 rows of 26 fields with a million letters each would
    // make 2.6 billion letters if nothing were cut.
    EXPECT_LT(plik.size(), 8'000);
    Skoroszyt.OtworzDane(plik);
    TOpcjeKonwersjiEdi o;
    o.Skoroszyt = &Skoroszyt;
    o.Arkusz = 1;
    o.SciezkaPliku = Katalog.filePath(u"Impxls.imp"_s);
    for (const char* pole :
         {"EKodEAN",     "ENazwaTow",   "EVat",        "EJm",        "EAsort",   "ESWW",      "EPkwiu",
          "EKodCN",      "EGrupaGTU",   "EIlosc",      "ECenaZak",   "EWartosc", "EStanPocz", "EKomentarz1",
          "EKomentarz2", "EOpis1",      "EOpis2",      "EOpis3",     "EOpis4",   "ENIPPoz",   "EDataDod",
          "EDataPom",    "EPromocjaOd", "EPromocjaDo", "ECenaRetro", "ENrPartii"})
        o.Pola.insert(QString::fromLatin1(pole), u"A"_s);
    // Time, memory and any error are measured around the conversion alone; opening the workbook is
    // already done.
    const TKosztOdczytu koszt = KosztWykonania([&] { KonwertujDoEdi(Wykazy.get(), o, nullptr, Wynik); });
    EXPECT_EQ(koszt.Blad, QString());
    EXPECT_LT(koszt.Ms, LimitCzasu(1000));
    EXPECT_LT(koszt.Pamiec, 100 * 1024 * 1024);
    EXPECT_EQ(Wynik.IloscLinii, 100);
    EXPECT_LT(QFileInfo(o.SciezkaPliku).size(), 100 * 4'000);
    // Qt reports the rights of a file's owner both as Owner and as User when that owner is the
    // current user. Exact equality rules out any right for the group or others.
    EXPECT_EQ(QFile::permissions(o.SciezkaPliku), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadUser | QFileDevice::WriteUser);
    const QStringList linie = CzytajLiniePlikuEdi(o.SciezkaPliku);
    // 100 Linia lines, 100 Partia lines and the closing IloscLinii.
    ASSERT_EQ(linie.size(), 201);
    // Returns what stands between the braces of the named field in the first line; the expected
    // lengths below are thus the limits of each field.
    const auto grupa = [&](const QString& nazwa) {
        const qsizetype od = linie[0].indexOf(nazwa + u'{') + nazwa.size() + 1;
        return linie[0].mid(od, linie[0].indexOf(u'}', od) - od);
    };
    EXPECT_EQ(grupa(u"Nazwa"_s), QString(120, u'A'));
    EXPECT_EQ(grupa(u"Kod"_s), QString(40, u'A'));
    EXPECT_EQ(grupa(u"KodCN"_s), QString(20, u'A'));
    EXPECT_EQ(grupa(u"Komentarz1"_s), QString(255, u'A'));
    EXPECT_EQ(grupa(u"Opis1"_s), QString(60, u'A'));
    EXPECT_EQ(grupa(u"DataDod"_s), QString(40, u'A'));
    // Three remarks for each of the 100 rows; each quotes only the start of the value, so remarks
    // stay short as well.
    EXPECT_EQ(Wynik.Uwagi.size(), 3 * 100);
    EXPECT_LT(Wynik.Uwagi.value(0).size(), 1'200);

    // A ceiling below what the 100 rows need: the conversion must fail, and what is left on disk
    // must not exceed 50,000 bytes. The message gives the limit in whole megabytes, hence 1 MB.
    o.MaksRozmiarPliku = 50'000;
    EXPECT_TRUE(KosztWykonania([&] {
                    KonwertujDoEdi(Wykazy.get(), o, nullptr, Wynik);
                }).Blad.contains(u"przekroczyłby 1 MB"_s));
    EXPECT_LE(QFileInfo(o.SciezkaPliku).size(), 50'000);
}

// A plain TEST, as the function needs no database. Spaces inside the brackets are dropped, so "[ 1
// 2 ]" gives 12, while a number outside brackets gives an empty text.
TEST(KonwersjaDoEdiNawiasy, NumerSklepu)
{
    EXPECT_EQ(PodajNumerZNawiasow(u"Sklep [ 1 2 ]"_s), u"12"_s);
    EXPECT_EQ(PodajNumerZNawiasow(u"Sklep 12"_s), QString());
}

} // namespace
