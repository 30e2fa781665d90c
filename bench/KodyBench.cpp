// The goods import asks the weighed-code list about every code it reads: decoding and classifying must not
// slow a run of many thousands of goods, and asking for a free own code must stay quick in a large database.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/KodyKreskowe.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORListaKodowWazonych> Lista;
    QStringList Kody;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("kody.sqlite"));
        // Own codes as EAN-8 with prefix 200, freed numbers given again.
        Baza->ZapiszWartoscKonfiguracji(QStringLiteral("Wykazy"), QStringLiteral("JakTworzycKodWlasny"),
                                        QStringLiteral("1"));
        Baza->ZapiszWartoscKonfiguracji(QStringLiteral("Wykazy"),
                                        QStringLiteral("WykorzystanieZwolnionychKodow"), QStringLiteral("1"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();

        // Ten templates, prefixes 20 to 29 (20 needs the non-standard setting).
        Baza->ZapiszWartoscKonfiguracji(QStringLiteral("ParametryZewn"), QStringLiteral("NietypowyKodWaga"),
                                        QStringLiteral("1"));
        for (int prefix = 20; prefix <= 29; ++prefix) {
            auto k = TDmQORWDBase::Utworz<TDmQORKodWazony>(nullptr, Wykazy.get());
            k->UstawPrefix(prefix);
            k->UstawCzescStala(4 + prefix % 3);
            k->UstawDodatkowaKontrole(prefix % 2 == 0);
            k->Zapisz();
        }
        Lista = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy.get());
        Lista->Wczytaj();

        // 100,000 goods: regular EANs, a run of EAN-8 own codes and a few weighed template codes.
        Baza->StartTransakcji();
        for (int i = 0; i < 100000; ++i) {
            QString kod;
            if (i % 10 == 0) {
                kod = QStringLiteral("200") + QString::number(i / 10).rightJustified(4, u'0');
                UzupelnijEAN8(kod);
            } else {
                kod = QStringLiteral("590") + QString::number(i).rightJustified(9, u'0');
                UzupelnijEAN13(kod);
            }
            Baza->ExecSQL(QStringLiteral("insert into Towar (Kod, Nazwa) values (:Kod, :Kod)"),
                          {{QStringLiteral("Kod"), kod}});
        }
        Baza->KoniecTransakcji();

        // Scanned codes: weighed ones of every template, regular EANs, own codes and short codes.
        for (int i = 0; i < 100000; ++i) {
            QString kod;
            switch (i % 4) {
            case 0:
                kod = QString::number(20 + i % 10) + QString::number(1000000000 + i).right(10) + u'0';
                break;
            case 1:
                kod = QStringLiteral("590") + QString::number(i).rightJustified(9, u'0');
                UzupelnijEAN13(kod);
                break;
            case 2:
                kod = QStringLiteral("2001") + QString::number(i % 1000).rightJustified(3, u'0');
                UzupelnijEAN8(kod);
                break;
            default:
                kod = QString::number(100000 + i);
                break;
            }
            Kody << kod;
        }
    }
};

Srodowisko& Dane()
{
    static Srodowisko srodowisko;
    return srodowisko;
}

void RozkodowanieIRodzajKodu(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    for (auto _ : stan) {
        for (const QString& kod : s.Kody) {
            QString kopia = kod;
            Currency wartosc;
            benchmark::DoNotOptimize(
                s.Lista->RozkodujKodWazony(kopia, &wartosc, false, false, true, nullptr));
            benchmark::DoNotOptimize(s.Lista->PodajRodzajKodu(kod));
        }
    }
    stan.SetItemsProcessed(stan.iterations() * s.Kody.size());
}
BENCHMARK(RozkodowanieIRodzajKodu)->Unit(benchmark::kMillisecond);

void WolnyKodWlasnyEAN(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    for (auto _ : stan)
        benchmark::DoNotOptimize(s.Lista->PodajNowyKodWlasny(0));
}
BENCHMARK(WolnyKodWlasnyEAN)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
