// Any bytes as a workbook's list of sheets (ARKUSZE_XLS: the globals of an XLS workbook stream, with its
// BOUNDSHEET records, in a compound file; else the workbook part of an XLSX archive whose other parts are
// fixed), so the mutations reach the sheet list rather than die in the container: the reader either refuses
// the workbook with its error or lists sheets whose every stored cell reads as text, without a crash, a read
// past the file or a read that runs on without end.
#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/Skoroszyt.h"
#include "platform/korvel/MException.h"
#ifdef ARKUSZE_XLS
#include "tests/exchange/PlikZlozonyTestowy.h"
#else
#include "tests/exchange/ZipTestowy.h"
#endif

#include <cstdint>

namespace
{

QByteArray Skoroszyt(const QByteArray& lista)
{
#ifdef ARKUSZE_XLS
    // Small streams live in another table; past its limit the stream lies in the file's own sectors.
    return PlikZlozony(lista.size() < 4096 ? lista + QByteArray(4096 - lista.size(), '\0') : lista);
#else
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    ZipTestowy zip;
    zip.Dodaj(QStringLiteral("_rels/.rels"),
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" Type=\"" + rel + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
              "</Relationships>");
    zip.Dodaj(QStringLiteral("xl/workbook.xml"), lista);
    zip.Dodaj(QStringLiteral("xl/_rels/workbook.xml.rels"),
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
              "<Relationship Id=\"rId2\" Type=\"" + rel + "/worksheet\" Target=\"/xl/worksheets/sheet2.xml\"/>"
              "<Relationship Id=\"rId3\" Type=\"" + rel + "/chartsheet\" Target=\"chartsheets/sheet1.xml\"/>"
              "</Relationships>");
    zip.Dodaj(QStringLiteral("xl/worksheets/sheet1.xml"),
              "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>7</v></c>"
              "<c r=\"B1\" t=\"inlineStr\"><is><t>tekst</t></is></c></row></sheetData></worksheet>");
    zip.Dodaj(QStringLiteral("xl/worksheets/sheet2.xml"), "<worksheet><sheetData/></worksheet>");
    return zip.Dane();
#endif
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    // A list far past what the readers allow only repeats what smaller ones show.
    if (rozmiar > 1 << 20)
        return 0;
    TSkoroszyt s;
    try {
        s.OtworzDane(Skoroszyt(QByteArray(reinterpret_cast<const char*>(dane), qsizetype(rozmiar))));
    } catch (const EMException&) {
        return 0;
    }
    for (int a = 1; a <= s.IleArkuszy(); ++a) {
        s.NazwaArkusza(a);
        for (int w = 1; w <= s.IleWierszy(a); ++w)
            for (int k = 1; k <= s.IleKomorekWiersza(a, w); ++k)
                TKomorkiSkoroszytu::PodajTekstKomorki(s, a, w, s.KolumnaKomorki(a, w, k), 0, 1);
    }
    return 0;
}
