// Workbook reading as the import window does it: a 100,000-row, 10-column XLSX and a 65,000-row,
// 10-column XLS, both made here, opened and every stored cell read as text. Peak memory grows with the
// stored cells (about two dozen bytes each, plus the texts), never with the used area.
#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/Skoroszyt.h"
#include "tests/exchange/ZipTestowy.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>

namespace
{

// The XLSX writer forms a column's address from a single letter, so this may not exceed 26.
constexpr int Kolumn = 10;

// The directory is created at first use and removed when the process ends, so both files outlive
// the benchmark calls that made them.
QTemporaryDir& Katalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

// Five numeric columns and five columns of shared texts.
QString PlikXlsx(int wierszy)
{
    const QString sciezka = Katalog().filePath(QStringLiteral("duzy.xlsx"));
    // A file already made is reused when the library calls the benchmark again. The name does not
    // include the row count, so one process must ask for one count only.
    if (QFile::exists(sciezka))
        return sciezka;
    ZipTestowy zip;
    zip.Dodaj(QStringLiteral("xl/workbook.xml"),
              "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
              "<sheet name=\"Dane\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    zip.Dodaj(QStringLiteral("xl/_rels/workbook.xml.rels"),
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
              "worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
    // Cells refer to these texts by position, 0 to 999, which is why the cell loop takes its index
    // modulo 1000.
    QByteArray teksty = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (int i = 0; i < 1000; ++i)
        teksty += "<si><t>Towar " + QByteArray::number(i) + "</t></si>";
    teksty += "</sst>";
    zip.Dodaj(QStringLiteral("xl/sharedStrings.xml"), teksty);
    QByteArray arkusz =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    // A starting size to spare repeated copying while the sheet grows, 26 MB for 100,000 rows. It
    // is no limit; the array still grows past it.
    arkusz.reserve(wierszy * 260);
    for (int w = 1; w <= wierszy; ++w) {
        const QByteArray nr = QByteArray::number(w);
        arkusz += "<row r=\"" + nr + "\">";
        for (int k = 0; k < Kolumn; ++k) {
            const QByteArray adres = QByteArray(1, char('A' + k)) + nr;
            if (k % 2 == 0)
                arkusz += "<c r=\"" + adres + "\"><v>" + QByteArray::number(w * 1.25 + k) + "</v></c>";
            else
                arkusz +=
                    "<c r=\"" + adres + "\" t=\"s\"><v>" + QByteArray::number((w + k) % 1000) + "</v></c>";
        }
        arkusz += "</row>";
    }
    arkusz += "</sheetData></worksheet>";
    zip.Dodaj(QStringLiteral("xl/worksheets/sheet1.xml"), arkusz);
    zip.Zapisz(sciezka);
    return sciezka;
}

// Writes the low byte first whatever the byte order of the machine, as the XLS format requires.
void U16(QByteArray& b, quint16 v)
{
    char t[2];
    qToLittleEndian(v, t);
    b.append(t, 2);
}

void U32(QByteArray& b, quint32 v)
{
    char t[4];
    qToLittleEndian(v, t);
    b.append(t, 4);
}

// A record is a 4-byte header, type and length, followed by its data. The length has 16 bits, so
// the data must stay below 65,536 bytes.
void Rekord(QByteArray& b, quint16 typ, const QByteArray& dane)
{
    U16(b, typ);
    U16(b, quint16(dane.size()));
    b += dane;
}

// Gives 16 bytes of data, so the whole record takes 20, a size the sheet offset in PlikXls depends
// on. The kind tells the workbook part from the sheet part.
QByteArray Bof(quint16 rodzaj)
{
    QByteArray d;
    U16(d, 0x0600);
    U16(d, rodzaj);
    d += QByteArray(12, '\0');
    return d;
}

// A compound file of 4096-byte sectors holding one "Workbook" stream: five numeric columns (NUMBER) and
// five text columns (LABEL).
QString PlikXls(int wierszy)
{
    const QString sciezka = Katalog().filePath(QStringLiteral("duzy.xls"));
    if (QFile::exists(sciezka))
        return sciezka;
    QByteArray arkusz;
    Rekord(arkusz, 0x0809, Bof(0x0010));
    for (int w = 0; w < wierszy; ++w)
        for (int k = 0; k < Kolumn; ++k) {
            QByteArray d;
            // Rows and columns count from 0 here, though the reader counts from 1. The row has 16
            // bits: 65,000 rows end at 64,999, below the limit of 65,535.
            U16(d, quint16(w));
            U16(d, quint16(k));
            U16(d, 0);
            if (k % 2 == 0) {
                const double v = w * 1.25 + k;
                quint64 bity;
                // Copying the bytes gives the bit pattern of the double without reading it through
                // a pointer of another type, which C++ does not allow.
                std::memcpy(&bity, &v, 8);
                char t[8];
                qToLittleEndian(bity, t);
                d.append(t, 8);
                Rekord(arkusz, 0x0203, d);
            } else {
                const QByteArray tekst = "Towar " + QByteArray::number((w + k) % 1000);
                U16(d, quint16(tekst.size()));
                // Appends one zero byte between the length and the text; a char is added here, not
                // an empty string. The text is plain ASCII, so its byte count is also its
                // character count.
                d += '\0';
                d += tekst;
                Rekord(arkusz, 0x0204, d);
            }
        }
    Rekord(arkusz, 0x000A, {});

    QByteArray globalne;
    Rekord(globalne, 0x0809, Bof(0x0005));
    const QByteArray nazwa = "Dane";
    // Size of the sheet's entry: header 4, offset 4, two zero bytes, name length with its zero
    // byte 2, and the name 4, giving 16.
    const int dlugoscArkusza = 4 + 4 + 2 + 2 + nazwa.size();
    // The entry holds the sheet's offset, so this must be known before the entry is written: 20
    // bytes so far, 16 for the entry and 4 for the closing record make 40. Any record added to
    // globalne has to be counted here too.
    const quint32 poczatekArkusza = quint32(globalne.size() + dlugoscArkusza + 4);
    QByteArray b;
    U32(b, poczatekArkusza);
    b += '\0';
    b += '\0';
    b += char(nazwa.size());
    b += '\0';
    b += nazwa;
    Rekord(globalne, 0x0085, b);
    Rekord(globalne, 0x000A, {});
    const QByteArray strumien = globalne + arkusz;

    constexpr int Sektor = 4096;
    const int sektorowStrumienia = int((strumien.size() + Sektor - 1) / Sektor);
    const int wpisowNaSektor = Sektor / 4;
    int sektorowTablicy = 1;
    // The sector table needs an entry for each of its own sectors, one for the directory and one
    // per stream sector, so its size depends on itself and is found by trying. With 65,000 rows
    // the stream takes 3166 sectors: three table sectors give 3072 entries, too few, and four give
    // 4096 for the 3171 needed.
    while (sektorowTablicy * wpisowNaSektor < sektorowTablicy + 1 + sektorowStrumienia)
        ++sektorowTablicy;
    // Sectors are numbered from 0 after the header: first the table, then the directory, then the
    // stream. With four table sectors the directory is 4 and the stream starts at 5. The parts
    // must be appended to plik in this order.
    const quint32 katalog = quint32(sektorowTablicy);
    const quint32 start = katalog + 1;

    QByteArray plik;
    plik += QByteArray::fromHex("D0CF11E0A1B11AE1");
    plik += QByteArray(16, '\0');
    U16(plik, 0x003E);
    U16(plik, 0x0004);
    U16(plik, 0xFFFE);
    // The sector size as a power of two, 2^12 = 4096; it has to change together with Sektor.
    U16(plik, 12);
    U16(plik, 6);
    plik += QByteArray(6, '\0');
    U32(plik, 1);
    U32(plik, quint32(sektorowTablicy));
    U32(plik, katalog);
    U32(plik, 0);
    // Streams shorter than this belong in a separate small-sector area, which is not written here.
    // The row count must therefore give a stream of at least 4096 bytes; 65,000 rows give about 13
    // MB.
    U32(plik, 4096);
    U32(plik, 0xFFFFFFFE);
    U32(plik, 0);
    U32(plik, 0xFFFFFFFE);
    U32(plik, 0);
    // The header has room for 109 table sectors, and the unused places are marked empty. That
    // covers 109 * 1024 entries, far more than an XLS sheet of these columns can need.
    for (int i = 0; i < 109; ++i)
        U32(plik, i < sektorowTablicy ? quint32(i) : 0xFFFFFFFF);
    // The fields above take 512 bytes; the header still fills a whole sector, so sector 0 begins
    // at byte 4096.
    plik += QByteArray(Sektor - plik.size(), '\0');

    QByteArray tablica;
    for (int i = 0; i < sektorowTablicy; ++i)
        U32(tablica, 0xFFFFFFFD);
    U32(tablica, 0xFFFFFFFE);
    // Each stream sector's entry names the next sector, so sector 5 holds 6, and the last one
    // holds the end mark.
    for (int i = 0; i < sektorowStrumienia; ++i)
        U32(tablica, i + 1 < sektorowStrumienia ? start + quint32(i) + 1 : 0xFFFFFFFE);
    while (tablica.size() < sektorowTablicy * Sektor)
        U32(tablica, 0xFFFFFFFF);
    plik += tablica;

    const auto wpis = [](const QString& nazwaWpisu, int typ, quint32 poczatek, quint32 rozmiar) {
        QByteArray w(128, '\0');
        for (int i = 0; i < nazwaWpisu.size(); ++i)
            qToLittleEndian(quint16(nazwaWpisu[i].unicode()), w.data() + 2 * i);
        // The length is in bytes and includes the closing zero: "Workbook" gives (8 + 1) * 2 = 18.
        // The name field has 64 bytes, so a name may have at most 31 characters.
        qToLittleEndian(quint16((nazwaWpisu.size() + 1) * 2), w.data() + 64);
        w[66] = char(typ);
        qToLittleEndian(quint32(0xFFFFFFFF), w.data() + 68);
        qToLittleEndian(quint32(0xFFFFFFFF), w.data() + 72);
        // The root entry points at entry 1 as its child, so the Workbook entry must directly
        // follow it below.
        qToLittleEndian(quint32(typ == 5 ? 1 : 0xFFFFFFFF), w.data() + 76);
        qToLittleEndian(poczatek, w.data() + 116);
        qToLittleEndian(rozmiar, w.data() + 120);
        return w;
    };
    QByteArray katalogWpisow = wpis(QStringLiteral("Root Entry"), 5, 0xFFFFFFFE, 0) +
                               wpis(QStringLiteral("Workbook"), 2, start, quint32(strumien.size()));
    katalogWpisow += QByteArray(Sektor - katalogWpisow.size(), '\0');
    plik += katalogWpisow;
    plik += strumien;
    // Fills the last stream sector; adds nothing when the stream ends exactly on a sector
    // boundary.
    plik += QByteArray(sektorowStrumienia * Sektor - strumien.size(), '\0');

    QFile f(sciezka);
    f.open(QIODevice::WriteOnly);
    f.write(plik);
    return sciezka;
}

// Opens the file and reads every stored cell of the sheet as text, as the preview does.
void Czytaj(benchmark::State& state, const QString& sciezka)
{
    qint64 komorek = 0;
    for (auto _ : state) {
        // A new object for each iteration, so opening and parsing the file is part of the measured
        // time.
        TSkoroszyt s;
        s.Otworz(sciezka);
        // Reset so that the counters report the cells of one pass, not the sum of all passes.
        komorek = 0;
        const int wierszy = s.IleWierszy(1);
        for (int w = 1; w <= wierszy; ++w)
            for (int k = 1; k <= s.IleKomorekWiersza(1, w); ++k) {
                const QString tekst =
                    TKomorkiSkoroszytu::PodajTekstKomorki(s, 1, w, s.KolumnaKomorki(1, w, k), 0, 0);
                benchmark::DoNotOptimize(tekst);
                ++komorek;
            }
    }
    state.counters["komorek"] = double(komorek);
    // The library multiplies the count of one pass by the number of iterations before dividing by
    // the time.
    state.counters["komorek/s"] =
        benchmark::Counter(double(komorek), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Xlsx100000Wierszy(benchmark::State& state)
{
    // The file is made while the argument is evaluated, before the timed loop starts. It holds
    // 1,000,000 cells.
    Czytaj(state, PlikXlsx(100'000));
}
BENCHMARK(BM_Xlsx100000Wierszy)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Xls65000Wierszy(benchmark::State& state)
{
    // 650,000 cells; the row count stays under the 65,536 rows an XLS sheet can hold.
    Czytaj(state, PlikXls(65'000));
}
BENCHMARK(BM_Xls65000Wierszy)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
