// Record reader throughput: 100,000 delimited lines and 100,000 dBase III
// records turned into own-format lines, reported as records per second.
#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Two input files with the same number of records are generated in a temporary directory, and each
// benchmark reads its own file to the end through one shared loop. The generators return a path
// and write the file only when it is absent. They run while the loop's arguments are evaluated, so
// writing is not timed.
constexpr int LiczbaRekordow = 100'000;

QTemporaryDir& Katalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

QString PlikZSeparatorem()
{
    const QString sciezka = Katalog().filePath(QStringLiteral("towary.csv"));
    if (!QFile::exists(sciezka)) {
        QFile plik(sciezka);
        plik.open(QIODevice::WriteOnly);
        // Number 42 gets the 13-digit code 5900000000042. The escaped characters all lie below
        // 256, so toLatin1 writes each as the single byte of that value.
        for (int i = 0; i < LiczbaRekordow; ++i)
            plik.write(QStringLiteral("59%1;\"Mleko \xBF\xF3\xB3te %2\";12,50;23;szt\r\n")
                           .arg(i, 11, 10, QChar(u'0'))
                           .arg(i)
                           .toLatin1());
    }
    return sciezka;
}

QString PlikDbf()
{
    const QString sciezka = Katalog().filePath(QStringLiteral("towary.dbf"));
    if (QFile::exists(sciezka))
        return sciezka;
    const struct {
        const char* nazwa;
        char typ;
        int dlugosc;
    } pola[] = {{"KOD", 'C', 13}, {"NAZWA", 'C', 40}, {"CENA", 'N', 10}, {"VAT", 'C', 4}};
    // One flag byte and the four field widths make 68, which fits the single byte written at
    // offset 10. The header is 32 bytes, 32 for each field and a closing byte, 161 in all, stored
    // low byte first.
    const int dlugoscRekordu = 1 + 13 + 40 + 10 + 4;
    const int dlugoscNaglowka = 32 + 4 * 32 + 1;
    QByteArray dane(32, '\0');
    dane[0] = 3;
    dane[8] = char(dlugoscNaglowka & 0xFF);
    dane[9] = char(dlugoscNaglowka >> 8);
    dane[10] = char(dlugoscRekordu);
    for (const auto& p : pola) {
        QByteArray opis(32, '\0');
        // Replacing as many bytes as the name has keeps the description at 32 bytes, with zeros
        // after the name.
        opis.replace(0, int(qstrlen(p.nazwa)), p.nazwa);
        opis[11] = p.typ;
        opis[16] = char(p.dlugosc);
        dane += opis;
    }
    dane += '\r';
    // The pieces must add up to dlugoscRekordu: 1 + 13 + 40 + 10 + 4. Changing a width here means
    // changing it in pola and in the sum as well.
    for (int i = 0; i < LiczbaRekordow; ++i)
        dane += ' ' + QByteArray::number(5900000000000LL + i) +
                QByteArray("Mleko 3,2% ").leftJustified(40, ' ') +
                QByteArray("12.50").rightJustified(10, ' ') + "23  ";
    dane += '\x1A';
    QFile plik(sciezka);
    plik.open(QIODevice::WriteOnly);
    plik.write(dane);
    return sciezka;
}

void Czytaj(benchmark::State& stan, int rodzajPliku, const QString& plik, const QStringList& mapa)
{
    TObslugaCicha obsluga;
    TOpcjeUruchomienia opcje;
    opcje.KatalogProgramu = Katalog().path();
    opcje.BiezacyKwalifikator = 0;
    const QStringList opisyVat = {QStringLiteral("2323")};
    qint64 rekordy = 0;
    for (auto _ : stan) {
        // A new object for each iteration, so each one opens the file and reads it from the start.
        TQorAktual praca(nullptr, nullptr, obsluga, opcje);
        praca.OtworzPodanyPlikImportu(rodzajPliku, TQorAktual::RekordTowaru, plik);
        praca.UstawUkladImportu(TQorAktual::RekordTowaru, QStringLiteral(";"), mapa, true, opisyVat);
        for (int nr = 0; !praca.CzyKoniecWejscia(); ++nr) {
            if (!praca.WczytajRekord(nr).isEmpty())
                ++rekordy;
        }
    }
    // The count runs over all iterations and kIsRate divides it by the total time: five iterations
    // that yield 100,000 records each report 500,000 over their joint time.
    stan.counters["rekordy/s"] = benchmark::Counter(double(rekordy), benchmark::Counter::kIsRate);
}

void BM_RekordyZSeparatorem(benchmark::State& stan)
{
    Czytaj(stan, TQorAktual::PlikZSeparatorem, PlikZSeparatorem(), {"000", "001", "019", "024", "027"});
}

void BM_RekordyDbf(benchmark::State& stan)
{
    // The names after the digits are those PlikDbf writes into the field descriptions, so the two
    // must change together.
    Czytaj(stan, TQorAktual::PlikDbf, PlikDbf(), {"000KOD", "001NAZWA", "019CENA", "024VAT"});
}

} // namespace

BENCHMARK(BM_RekordyZSeparatorem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RekordyDbf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
