#pragma once

#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

// The export's file chosen without a window.
class TObslugaPomiaru : public TObslugaCicha
{
public:
    QString Plik;
    QString WybierzPlik(bool, const QString&, const QString&, const QString&) override { return Plik; }
};

// Export runs of one record kind (1 goods, 2 contractors) into the file, one worker per iteration as the
// export button makes it; the shortest run in `najkrotszy`, the records a second under `licznik`, and an
// error unless the file holds a line for each of `liczba` records after its header.
inline void ZmierzEksport(benchmark::State& stan, TQORBazaDanych* baza, TDmQORWDWykazy* wykazy,
                          const TOpcjeUruchomienia& opcje, int rodzaj, const QString& plik, int liczba,
                          const char* licznik, double& najkrotszy)
{
    TObslugaPomiaru obsluga;
    obsluga.Plik = plik;
    for (auto _ : stan) {
        QElapsedTimer zegar;
        zegar.start();
        TQorAktual praca(baza, wykazy, obsluga, opcje);
        if (!(rodzaj == TQorAktual::RekordTowaru ? praca.OtworzPlikEksportuTowarow()
                                                 : praca.OtworzPlikEksportuKontrahentow())) {
            stan.SkipWithError("the output file did not open");
            return;
        }
        praca.UruchomEksport(rodzaj);
        if (!praca.PodajBladPracy().isEmpty()) {
            stan.SkipWithError(praca.PodajBladPracy().toStdString().c_str());
            return;
        }
        const double czas = double(zegar.nsecsElapsed()) / 1e9;
        if (najkrotszy <= 0 || czas < najkrotszy)
            najkrotszy = czas;
    }
    QFile wynik(plik);
    wynik.open(QIODevice::ReadOnly);
    if (wynik.readAll().count('\n') != liczba + 1)
        stan.SkipWithError("not every record got its line");
    stan.counters[licznik] =
        benchmark::Counter(double(stan.iterations()) * liczba, benchmark::Counter::kIsRate);
}
