// The contractor list window offscreen over 100,000 contractors with three parameter columns shown, each
// beside its reference from the same run: the first page against the list module's own load of the same
// rows, a sort by a click on a column title against the sqlite3 shell selecting the same columns in that
// order, and one find keystroke against a plain list window over the same list. Aims: first page under 5 s,
// sort under 3 s, keystroke under 50 ms.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/PowlokaSqlite3.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/ui/FmQORWykazKontrahentow.h"
#include "framework/ui/FmQORWykazZwykly.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{

constexpr int LiczbaKontrahentow = 100000;

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QList<int> Parametry;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("wykaz.sqlite"));
        // Each statement commits on its own: inside one transaction a statement of many rows keeps a
        // statement journal that spills to a temporary file, and here that file cannot be written. Names of
        // many first letters, so a find keystroke has somewhere to go.
        Baza->ExecSQL(
            QStringLiteral("insert into Kontrahent (Nazwa, Skrot, NIP, Dostawca, Odbiorca, Staly, Aktywny) "
                           "with recursive n(i) as (select 1 union all select i + 1 from n where i < :Ile) "
                           "select substr('abcdkmstz', (i % 9) + 1, 1) || 'irma ' || (i * 7919 % 100003), "
                           "'K' || i, '526' || i, i % 3 = 0, i % 3 <> 0, 1, 1 from n"),
            {{QStringLiteral("Ile"), LiczbaKontrahentow}});
        for (int kod : {130, 133})
            Baza->ExecSQL(
                QStringLiteral("insert into KontrOpis (KontrId, Znaczenie, Tekst) select KontrId, :Kod, "
                               "case :Kod when 133 then '20240105' else '1' end from Kontrahent"),
                {{QStringLiteral("Kod"), kod}});
        for (int p = 0; p < 3; ++p) {
            Baza->ExecSQL(
                QStringLiteral("insert into KthParam (Kolejnosc, Nazwa, Wymagany) values (:K, :N, 0)"),
                {{QStringLiteral("K"), p}, {QStringLiteral("N"), QStringLiteral("Parametr %1").arg(p)}});
            const int id = Baza->PobierzAutoId();
            Parametry << id;
            for (int w = 0; w < 4; ++w)
                Baza->ExecSQL(QStringLiteral("insert into KthParWartosc (KthParId, Kolejnosc, Tekst) "
                                             "values (:P, :K, :T)"),
                              {{QStringLiteral("P"), id},
                               {QStringLiteral("K"), w},
                               {QStringLiteral("T"), QStringLiteral("wartość %1.%2").arg(p).arg(w)}});
            Baza->ExecSQL(QStringLiteral("insert into KthWartosc (KontrId, KPWId) "
                                         "select K.KontrId, (select min(KPWId) from KthParWartosc "
                                         "where KthParId = :P) + K.KontrId % 4 from Kontrahent K"),
                          {{QStringLiteral("P"), id}});
        }
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
    }
};

Srodowisko& S()
{
    static Srodowisko s;
    return s;
}

// The references of this run, in seconds, for the ratios of the window's measurements.
double CzasWczytania = 0;
double CzasSortowaniaSqlite3 = 0;
double CzasKlawiszaWykazu = 0;

TDmQORWDBase::TModul<TDmQORListaKontrahentow> NowaLista()
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, S().Wykazy.get());
    lista->UstawRodzajListy(0);
    return lista;
}

// The window with the parameter columns shown, loaded and on screen.
struct TOtwartyWykaz {
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> Lista = NowaLista();
    std::unique_ptr<TFmQORWykazKontrahentow> Okno;
    TOtwartyWykaz()
    {
        Ustawienia::Uzytkownika()->remove(QStringLiteral("Wykazy"));
        Okno = std::make_unique<TFmQORWykazKontrahentow>(nullptr, Lista.get(), 0);
        for (int id : S().Parametry)
            Okno->Header->GetSections().Find(QStringLiteral("KPWTekst%1").arg(id))->SetVisible(true);
        Okno->Przygotuj(true);
        Okno->show();
        QApplication::processEvents();
    }
};

void Porownaj(benchmark::State& stan, const char* nazwa, double czas, double odniesienie, double granica,
              double cel)
{
    if (odniesienie <= 0)
        return;
    stan.counters[nazwa] = czas / odniesienie;
    std::printf("%s: %.6f s, reference %.6f s, ratio %.2f (at most %.1f), aim under %.3f s: %s\n", nazwa,
                czas, odniesienie, czas / odniesienie, granica, cel,
                czas / odniesienie <= granica && czas < cel ? "held" : "MISSED");
}

void WczytanieListy(benchmark::State& stan)
{
    auto lista = NowaLista();
    for (int id : S().Parametry)
        lista->KolumnyParametrow->Add(id);
    for (auto _ : stan) {
        QElapsedTimer t;
        t.start();
        lista->Wczytaj();
        CzasWczytania =
            CzasWczytania > 0 ? std::min(CzasWczytania, t.nsecsElapsed() / 1e9) : t.nsecsElapsed() / 1e9;
    }
    stan.counters["wiersze"] = lista->PodajIlosc();
}
BENCHMARK(WczytanieListy)->Unit(benchmark::kMillisecond)->Iterations(3);

void PierwszaStronaOkna(benchmark::State& stan)
{
    double najkrotszy = 0;
    for (auto _ : stan) {
        QElapsedTimer t;
        t.start();
        TOtwartyWykaz wykaz;
        const double czas = t.nsecsElapsed() / 1e9;
        najkrotszy = najkrotszy > 0 ? std::min(najkrotszy, czas) : czas;
        benchmark::DoNotOptimize(wykaz.Lista->PodajIlosc());
    }
    Porownaj(stan, "pierwsza_strona/Wczytaj", najkrotszy, CzasWczytania, 1.5, 5.0);
}
BENCHMARK(PierwszaStronaOkna)->Unit(benchmark::kMillisecond)->Iterations(3);

void SortowanieSqlite3(benchmark::State& stan)
{
    QString kolumny;
    for (int id : S().Parametry)
        kolumny +=
            QStringLiteral(", (select KPW.Tekst from KthParWartosc KPW join KthWartosc KW on KW.KPWId = "
                           "KPW.KPWId where KPW.KthParId = %1 and KW.KontrId = K.KontrId)")
                .arg(id);
    const QString skrypt =
        QStringLiteral(".output /dev/null\nselect K.KontrId, K.Nazwa, K.Skrot, K.NIP%1 from "
                       "Kontrahent K where K.Aktywny <> 0 order by K.Nazwa, K.KontrId;\n")
            .arg(kolumny);
    for (auto _ : stan) {
        QByteArray blad;
        const double czas =
            CzasPowlokiSqlite3(S().Katalog.filePath(QStringLiteral("wykaz.sqlite")), skrypt, blad);
        if (czas < 0) {
            stan.SkipWithError(blad.constData());
            break;
        }
        CzasSortowaniaSqlite3 = CzasSortowaniaSqlite3 > 0 ? std::min(CzasSortowaniaSqlite3, czas) : czas;
    }
}
BENCHMARK(SortowanieSqlite3)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void SortowanieKliknieciemNaglowka(benchmark::State& stan)
{
    TOtwartyWykaz wykaz;
    TMSection* nazwa = wykaz.Okno->Header->GetSections().Find(QStringLiteral("Nazwa"));
    double najkrotszy = 0;
    for (auto _ : stan) {
        QElapsedTimer t;
        t.start();
        wykaz.Okno->HeaderSectionClick(nazwa, Qt::LeftButton, {});
        const double czas = t.nsecsElapsed() / 1e9;
        najkrotszy = najkrotszy > 0 ? std::min(najkrotszy, czas) : czas;
    }
    Porownaj(stan, "sortowanie/sqlite3", najkrotszy, CzasSortowaniaSqlite3, 3.0, 3.0);
    // What of it the window adds to the list's own load of the rows.
    Porownaj(stan, "sortowanie/Wczytaj", najkrotszy, CzasWczytania, 1.5, 3.0);
}
BENCHMARK(SortowanieKliknieciemNaglowka)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The plain list window over the same contractor list, with the name column alone.
class TZwyklyWykaz : public TFmQORWykazZwykly
{
public:
    explicit TZwyklyWykaz(TDmQORListaElementow* lista) : TFmQORWykazZwykly(nullptr, lista, 0)
    {
        Header->GetSections().Add(QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 300);
    }
    QString PodajKluczWykazu() override { return QStringLiteral("PomiarKontrahentow"); }
    void UstawTytulOkna(bool) override {}
    bool CzyKolumnaSzukania(const QString& nazwa) override { return nazwa == QStringLiteral("Nazwa"); }
};

// One keystroke of find-as-you-type in the name column, sorted by it.
template <class TOkno> double Klawisz(benchmark::State& stan, TOkno& okno)
{
    // The window read the list options with its placement.
    UstawieniaWykazow::Opcje().WyszukiwanieWSortowanejKolumnie = true;
    okno.HeaderSectionClick(okno.Header->GetSections().Find(QStringLiteral("Nazwa")), Qt::LeftButton, {});
    double najkrotszy = 0;
    for (auto _ : stan) {
        okno.WyczyscSzukanie(false);
        okno.CzasOdswiezeniaStanu = 0;
        bool obsluzony = false;
        QElapsedTimer t;
        t.start();
        okno.GrDaneKeyPress(QChar(u'm'), obsluzony);
        const double czas = t.nsecsElapsed() / 1e9;
        najkrotszy = najkrotszy > 0 ? std::min(najkrotszy, czas) : czas;
    }
    stan.counters["wiersz"] = okno.PodajListe()->PodajPozycje();
    return najkrotszy;
}

void KlawiszZwyklegoWykazu(benchmark::State& stan)
{
    auto lista = NowaLista();
    TZwyklyWykaz okno(lista.get());
    okno.Przygotuj(true);
    okno.show();
    QApplication::processEvents();
    CzasKlawiszaWykazu = Klawisz(stan, okno);
}
BENCHMARK(KlawiszZwyklegoWykazu)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void KlawiszSzukania(benchmark::State& stan)
{
    TOtwartyWykaz wykaz;
    Porownaj(stan, "klawisz/zwykly_wykaz", Klawisz(stan, *wykaz.Okno), CzasKlawiszaWykazu, 3.0, 0.05);
}
BENCHMARK(KlawiszSzukania)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
