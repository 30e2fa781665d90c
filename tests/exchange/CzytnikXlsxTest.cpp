#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/Skoroszyt.h"
#include "platform/korvel/MException.h"
#include "tests/exchange/BladSkoroszytu.h"
#include "tests/exchange/KosztOdczytu.h"
#include "tests/exchange/ZipTestowy.h"

#include <QFile>
#include <QString>
#include <QStringEncoder>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// A workbook of one sheet with shared texts, its two parts as given; with more sheets, each names the same part.
ZipTestowy Skoroszyt(const std::function<void(ZipTestowy&)>& arkuszITeksty, int arkuszy = 1)
{
    QByteArray wpisy = "<sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/>";
    for (int i = 2; i <= arkuszy; ++i)
        wpisy += "<sheet name=\"A" + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i) +
                 "\" r:id=\"rId1\"/>";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    ZipTestowy zip;
    zip.Dodaj(u"_rels/.rels"_s, "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                "relationships\"><Relationship Id=\"rId1\" Type=\"" +
                                    rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    zip.Dodaj(u"xl/workbook.xml"_s,
              "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
              "xmlns:r=\"" +
                  rel +
                  "\"><sheets>" + wpisy + "</sheets></workbook>");
    zip.Dodaj(u"xl/_rels/workbook.xml.rels"_s,
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" Type=\"" +
                  rel +
                  "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                  "<Relationship Id=\"rId2\" Type=\"" +
                  rel +
                  "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                  "</Relationships>");
    arkuszITeksty(zip);
    return zip;
}

const QByteArray Arkusz =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
const QByteArray KoniecArkusza = "</sheetData></worksheet>";
const QByteArray Teksty = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";

// A text in UTF-16 of either byte order.
QByteArray Utf16(const QString& tekst, bool odNajmlodszego)
{
    return QStringEncoder(odNajmlodszego ? QStringConverter::Utf16LE : QStringConverter::Utf16BE)(tekst);
}

struct TBomba {
    const char* Nazwa;
    std::function<void(ZipTestowy&)> Czesci;
    const char* Blad;
};

// Each workbook, under a megabyte, is refused with its reason, within the time and without taking more memory.
template <size_t N> void Odrzucone(const TBomba (&bomby)[N], qint64 ms, qint64 pamiec)
{
    for (const TBomba& b : bomby) {
        SCOPED_TRACE(b.Nazwa);
        const QByteArray plik = Skoroszyt(b.Czesci).Dane();
        EXPECT_LT(plik.size(), 1'000'000);
        const TKosztOdczytu koszt = KosztOtwarcia(plik);
        EXPECT_TRUE(koszt.Blad.contains(QString::fromUtf8(b.Blad))) << koszt.Blad.toStdString();
        EXPECT_LT(koszt.Ms, LimitCzasu(ms));
        EXPECT_LT(koszt.Pamiec, pamiec);
    }
}

// Workbooks of a few hundred kilobytes that unpack to hundreds of megabytes or keep millions of rows: each is
// refused with its reason before it takes memory.
TEST(CzytnikXlsx, ABombIsRefusedWithoutTakingMemory)
{
    const TBomba bomby[] = {
        {"empty rows",
         [](ZipTestowy& z) {
             z.DodajPowtorzone(u"xl/worksheets/sheet1.xml"_s, Arkusz, "<row r=\"7\"/>", 2'000'000,
                               KoniecArkusza);
         },
         "Za dużo wierszy"},
        {"a shared text of many runs",
         [](ZipTestowy& z) {
             z.Dodaj(u"xl/worksheets/sheet1.xml"_s, Arkusz + KoniecArkusza);
             z.DodajPowtorzone(u"xl/sharedStrings.xml"_s, Teksty + "<si>",
                               "<r><t>" + QByteArray(60'000, 'A') + "</t></r>", 2'000, "</si></sst>");
         },
         "za długi tekst"},
        {"one inline text",
         [](ZipTestowy& z) {
             z.DodajPowtorzone(u"xl/worksheets/sheet1.xml"_s, Arkusz + "<row><c t=\"inlineStr\"><is><t>", "A",
                               50'000'000, "</t></is></c></row>" + KoniecArkusza);
         },
         "za długi tekst lub znacznik"},
        {"one attribute",
         [](ZipTestowy& z) {
             z.DodajPowtorzone(u"xl/worksheets/sheet1.xml"_s, Arkusz + "<row><c r=\"", "A", 50'000'000,
                               "\"/></row>" + KoniecArkusza);
         },
         "za długi tekst lub znacznik"},
        {"a comment",
         [](ZipTestowy& z) {
             z.DodajPowtorzone(u"xl/worksheets/sheet1.xml"_s, Arkusz + "<!--", "<a>", 20'000'000,
                               "-->" + KoniecArkusza);
         },
         "za długi tekst lub znacznik"},
        {"entities of a DTD",
         [](ZipTestowy& z) {
             z.DodajPowtorzone(u"xl/worksheets/sheet1.xml"_s,
                               "<!DOCTYPE worksheet [<!ENTITY a \"" + QByteArray(4000, 'A') + "\">]>" +
                                   Arkusz + "<row><c t=\"inlineStr\"><is><t>",
                               "&a;", 10'000'000, "</t></is></c></row>" + KoniecArkusza);
         },
         "deklaracja DTD"},
        {"a sheet past its ceiling",
         [](ZipTestowy& z) {
             z.DodajPowtorzone(u"xl/worksheets/sheet1.xml"_s, Arkusz, " ", 1'000'000, KoniecArkusza,
                               600'000'000);
         },
         "jest za duża"},
        {"a sheet larger than its directory says",
         [](ZipTestowy& z) {
             z.DodajPowtorzone(u"xl/worksheets/sheet1.xml"_s, Arkusz + "<row><c t=\"inlineStr\"><is><t>",
                               "A</t><t>", 60'000'000, "</t></is></c></row>" + KoniecArkusza, 100'000);
         },
         "Błąd w części xl/worksheets/sheet1.xml"},
        {"styles past their ceiling",
         [](ZipTestowy& z) {
             z.Dodaj(u"xl/worksheets/sheet1.xml"_s, Arkusz + KoniecArkusza);
             z.DodajPowtorzone(u"xl/styles.xml"_s, "<styleSheet><cellXfs>", "<xf/>", 1'000'000,
                               "</cellXfs></styleSheet>", 20'000'000);
         },
         "xl/styles.xml skoroszytu jest za duża"},
    };
    Odrzucone(bomby, 60'000, 200 * 1024 * 1024);
}

// Namespace declarations cost the XML reader at every element while they are in scope, and no byte ceiling
// counts them: a sheet declaring thousands, at one element or one per level, is refused at once, within a second
// and without taking memory; a workbook's few declarations, repeated at every row, are read as any.
TEST(CzytnikXlsx, NamespaceDeclarationsBeyondAFewDozenAreRefused)
{
    // n declarations at the sheet's element, then n rows; n levels declaring one each, a row at each.
    const auto wJednym = [](int n) {
        return [n](ZipTestowy& z) {
            QByteArray deklaracje;
            for (int i = 0; i < n; ++i)
                deklaracje += " xmlns:p" + QByteArray::number(i) + "=\"urn:x\"";
            z.DodajPowtorzone(u"xl/worksheets/sheet1.xml"_s,
                              "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"" +
                                  deklaracje + "><sheetData>",
                              "<row><c t=\"inlineStr\"><is><t>A</t></is></c></row>", n, KoniecArkusza);
        };
    };
    const auto naPoziomach = [](int n) {
        return [n](ZipTestowy& z) {
            QByteArray koniec;
            for (int i = 0; i < n; ++i)
                koniec += "</x:e>";
            z.DodajPowtorzone(u"xl/worksheets/sheet1.xml"_s, Arkusz,
                              "<x:e xmlns:x=\"urn:x\"><row><c><v>1</v></c></row>", n, koniec + KoniecArkusza);
        };
    };
    // n declarations at the sheet's element, its declaration in one byte order naming an encoding, the rest
    // in the other, which the reader reads by the name. Each value and row holds U+3C00, whose bytes in the
    // other order read "<", so a watch that took the bytes in the order of the declaration would meet a "<"
    // often enough never to find a text too long, and no tag of the reader's.
    const auto wDrugimPorzadku = [](int n, const char* kodowanie, bool deklaracjaOdNajmlodszego) {
        return [=](ZipTestowy& z) {
            QString deklaracje;
            for (int i = 0; i < n; ++i)
                deklaracje += u" xmlns:p"_s + QString::number(i) + u"=\"urn:\u3C00\u3E00\""_s;
            const bool reszta = !deklaracjaOdNajmlodszego;
            z.DodajPowtorzone(
                u"xl/worksheets/sheet1.xml"_s,
                Utf16(u"<?xml version=\"1.0\" encoding=\""_s + QLatin1String(kodowanie) + u"\"?>"_s,
                      deklaracjaOdNajmlodszego) +
                    Utf16(
                        u"<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\""_s +
                            deklaracje + u"><sheetData>"_s,
                        reszta),
                Utf16(u"<row><c t=\"inlineStr\"><is><t>\u3C00\u3E00</t></is></c></row>"_s, reszta), n,
                Utf16(QString::fromLatin1(KoniecArkusza), reszta));
        };
    };
    DoKorpusu("xlsx", u"deklaracje_w_jednym_znaczniku.xlsx"_s, Skoroszyt(wJednym(200)).Dane());
    DoKorpusu("xlsx", u"deklaracje_na_poziomach.xlsx"_s, Skoroszyt(naPoziomach(200)).Dane());
    DoKorpusu("xlsx", u"deklaracje_utf16be_w_bajtach_le.xlsx"_s,
              Skoroszyt(wDrugimPorzadku(200, "UTF-16BE", true)).Dane());
    DoKorpusu("xlsx", u"deklaracje_utf16_w_bajtach_be.xlsx"_s,
              Skoroszyt(wDrugimPorzadku(200, "UTF-16", false)).Dane());
    const TBomba bomby[] = {
        {"many at one element", wJednym(30'000), "za dużo deklaracji przestrzeni nazw XML"},
        {"one at each of many levels", naPoziomach(40'000), "za dużo deklaracji przestrzeni nazw XML"},
        {"UTF-16BE declared in little-endian bytes, the rest big-endian",
         wDrugimPorzadku(30'000, "UTF-16BE", true), "nieobsługiwane kodowanie UTF-16BE"},
        {"UTF-16 declared in big-endian bytes without a mark, the rest little-endian",
         wDrugimPorzadku(30'000, "UTF-16", false), "nieobsługiwane kodowanie UTF-16"},
        {"another encoding declared than the bytes show",
         [](ZipTestowy& z) {
             z.Dodaj(u"xl/worksheets/sheet1.xml"_s, "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + Arkusz + KoniecArkusza);
         },
         "nieobsługiwane kodowanie UTF-16"},
    };
    Odrzucone(bomby, 1000, 100 * 1024 * 1024);

    QByteArray wiersze;
    for (int i = 1; i <= 200; ++i)
        wiersze += "<x:row xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                   "xmlns:r=\"urn:r\" xmlns:y=\"urn:y\"><x:c t=\"inlineStr\"><x:is><x:t>W" +
                   QByteArray::number(i) + "</x:t></x:is></x:c></x:row>";
    TSkoroszyt s;
    s.OtworzDane(Skoroszyt([&](ZipTestowy& z) {
                     z.Dodaj(u"xl/worksheets/sheet1.xml"_s, Arkusz + wiersze + KoniecArkusza);
                 }).Dane());
    EXPECT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 1, 200, 1, 0, 0), u"W200"_s);

    // A sheet in UTF-16 that declares what its bytes are reads as any.
    const struct {
        const char* bom;
        bool odNajmlodszego;
        const char* kodowanie;
    } utf16[] = {{"\xFF\xFE", true, "UTF-16"}, {"\xFE\xFF", false, "UTF-16"}, {"", true, "UTF-16"},
                 {"", true, "UTF-16LE"},       {"", false, "UTF-16BE"},       {"\xFF\xFE", true, "UTF-16LE"}};
    for (const auto& u : utf16) {
        SCOPED_TRACE(std::string(u.kodowanie) + (u.odNajmlodszego ? " LE" : " BE") + (*u.bom ? " BOM" : ""));
        TSkoroszyt w;
        const QByteArray czesc =
            QByteArray(u.bom) +
            Utf16(QString::fromLatin1("<?xml version=\"1.0\" encoding=\"" + QByteArray(u.kodowanie) + "\"?>" +
                                      Arkusz + "<row><c t=\"inlineStr\"><is><t>W1</t></is></c></row>" +
                                      KoniecArkusza),
                  u.odNajmlodszego);
        const QByteArray plik =
            Skoroszyt([&](ZipTestowy& z) { z.Dodaj(u"xl/worksheets/sheet1.xml"_s, czesc); }).Dane();
        EXPECT_EQ(BladSkoroszytu(plik), QString());
        w.OtworzDane(plik);
        EXPECT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(w, 1, 1, 1, 0, 0), u"W1"_s);
    }
}

// One part named by many sheets is read again for each: past the count of sheets, or past what the whole read
// may unpack, the workbook is refused at once, before the first sheet is read.
TEST(CzytnikXlsx, ASheetNamedOverAndOverIsRefused)
{
    struct {
        const char* nazwa;
        int arkuszy;
        qint64 spacji;
        const char* blad;
    } przypadki[] = {
        {"many entries of a small sheet", 5000, 0, "za dużo arkuszy (więcej niż 1024)"},
        {"a few entries of a large sheet", 4, 300'000'000, "więcej niż 1024 MB"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QByteArray plik = Skoroszyt(
                                    [&](ZipTestowy& z) {
                                        z.DodajPowtorzone(u"xl/worksheets/sheet1.xml"_s,
                                                          Arkusz + "<row><c><v>1</v></c></row>", " ", p.spacji,
                                                          KoniecArkusza);
                                    },
                                    p.arkuszy)
                                    .Dane();
        EXPECT_LT(plik.size(), 1'000'000);
        const QString blad = BladSkoroszytu(plik);
        EXPECT_TRUE(blad.contains(QString::fromUtf8(p.blad))) << blad.toStdString();
    }
    // As many entries as a real workbook has are read, each with the part's cells.
    TSkoroszyt s;
    s.OtworzDane(Skoroszyt(
                     [](ZipTestowy& z) {
                         z.Dodaj(u"xl/worksheets/sheet1.xml"_s, Arkusz + "<row><c><v>7</v></c></row>" + KoniecArkusza);
                     },
                     3)
                     .Dane());
    ASSERT_EQ(s.IleArkuszy(), 3);
    EXPECT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 3, 1, 1, 0, 0), u"7"_s);
}

// Parts far larger than one read of the XML reader come through whole, every shared and inline text of
// 20,000 rows in its cell.
TEST(CzytnikXlsx, LargePartsAreReadWhole)
{
    constexpr int Wierszy = 20'000;
    QByteArray wiersze;
    QByteArray teksty = Teksty;
    for (int w = 1; w <= Wierszy; ++w) {
        const QByteArray n = QByteArray::number(w);
        teksty += "<si><t>Towar " + n + "</t></si>";
        wiersze += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"s\"><v>" + QByteArray::number(w - 1) +
                   "</v></c><c r=\"B" + n + "\" t=\"inlineStr\"><is><t>Opis " + n + "</t></is></c></row>";
    }
    const QByteArray plik = Skoroszyt([&](ZipTestowy& z) {
                                z.Dodaj(u"xl/worksheets/sheet1.xml"_s, Arkusz + wiersze + KoniecArkusza);
                                z.Dodaj(u"xl/sharedStrings.xml"_s, teksty + "</sst>");
                            }).Dane();
    TSkoroszyt s;
    s.OtworzDane(plik);
    ASSERT_EQ(s.IleWierszy(1), Wierszy);
    for (int w = 1; w <= Wierszy; ++w) {
        ASSERT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 1, w, 1, 0, 0), u"Towar %1"_s.arg(w));
        ASSERT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 1, w, 2, 0, 0), u"Opis %1"_s.arg(w));
    }
}

} // namespace
