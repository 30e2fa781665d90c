#pragma once

#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The export's file chosen without a window.
class TObslugaPomiaru : public TObslugaCicha
{
public:
    QString Plik;
    QString WybierzPlik(bool, const QString&, const QString&, const QString&) override { return Plik; }
};

// One export run of one record kind (1 goods, 2 contractors) into the handler's file, one worker as the
// export button makes it: its time in seconds, or a negative time and the reason when it failed.
inline double CzasEksportu(TQORBazaDanych* baza, TDmQORWDWykazy* wykazy, TObslugaPomiaru& obsluga,
                           const TOpcjeUruchomienia& opcje, int rodzaj, QString& blad)
{
    QElapsedTimer zegar;
    zegar.start();
    TQorAktual praca(baza, wykazy, obsluga, opcje);
    if (!(rodzaj == TQorAktual::RekordTowaru ? praca.OtworzPlikEksportuTowarow()
                                             : praca.OtworzPlikEksportuKontrahentow())) {
        blad = QStringLiteral("the output file did not open");
        return -1;
    }
    praca.UruchomEksport(rodzaj);
    if (!praca.PodajBladPracy().isEmpty()) {
        blad = praca.PodajBladPracy();
        return -1;
    }
    return double(zegar.nsecsElapsed()) / 1e9;
}

// Whether the file holds a line for each of `liczba` records after its header.
inline bool KazdyRekordMaLinie(const QString& plik, int liczba)
{
    QFile wynik(plik);
    return wynik.open(QIODevice::ReadOnly) && wynik.readAll().count('\n') == liczba + 1;
}

// Export runs into the file, one an iteration; the shortest run in `najkrotszy`, the records a second under
// `licznik`, and an error unless every record got its line.
inline void ZmierzEksport(benchmark::State& stan, TQORBazaDanych* baza, TDmQORWDWykazy* wykazy,
                          const TOpcjeUruchomienia& opcje, int rodzaj, const QString& plik, int liczba,
                          const char* licznik, double& najkrotszy)
{
    TObslugaPomiaru obsluga;
    obsluga.Plik = plik;
    for (auto _ : stan) {
        QString blad;
        const double czas = CzasEksportu(baza, wykazy, obsluga, opcje, rodzaj, blad);
        if (czas < 0) {
            stan.SkipWithError(blad.toStdString().c_str());
            return;
        }
        if (najkrotszy <= 0 || czas < najkrotszy)
            najkrotszy = czas;
    }
    if (!KazdyRekordMaLinie(plik, liczba))
        stan.SkipWithError("not every record got its line");
    stan.counters[licznik] =
        benchmark::Counter(double(stan.iterations()) * liczba, benchmark::Counter::kIsRate);
}

// The middle of the times (the mean of the two middle ones for an even count).
inline double Mediana(std::vector<double> czasy)
{
    if (czasy.empty())
        return 0;
    std::sort(czasy.begin(), czasy.end());
    const size_t n = czasy.size();
    return n % 2 != 0 ? czasy[n / 2] : (czasy[n / 2 - 1] + czasy[n / 2]) / 2;
}
