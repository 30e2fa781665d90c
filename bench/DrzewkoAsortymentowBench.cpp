// The assortment tree of 5,000 assortments in four levels: loaded and built with every branch expanded in the
// tree panel, against the engine alone reading the same rows; and one search key in the expanded tree,
// against one plain pass over the visible names.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/QORAsTreeNode.h"
#include "goods/ui/FmQORDrzewkoAsortymentow.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORTransakcja.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

// Times two jobs of the assortment tree against plain baselines and prints each ratio beside a
// limit. The one TDane object holds the temporary database, the list module and the tree widget,
// and the measuring functions reach it through TDane::Get. Loading and expanding has to come
// before the key search and the name pass, because both work on the rows that are then visible;
// main therefore runs one load itself before registering anything. The measuring functions return
// seconds taken from their own timer, so setup placed before the timer stays out of the result.
constexpr int LiczbaAsortymentow = 5000;

// What the assortment list reads, sorted by name as its window sorts by default.
const char* const Zapytanie =
    "select AsId, Nazwa, UkrytyNaPanelach, UkrytyNaBonowniku, BezAutoEtykiet, Param1, "
    "(select Sciezka from Zasob where Tabela = 1052 and Id = Asort.AsId and Typ = 'TREE_PARENT' limit 1) "
    "as RodzicAsId from Asort order by Nazwa asc";

// Members are destroyed from the bottom up, so Host and its child Panel go while the list, the
// dictionaries and the database still exist, and the temporary directory goes last. Keep that
// order when adding fields.
struct TDane : TDaneZOknami<TDane> {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORListaAsortymentow> Lista;
    QWidget Host;
    QWidget* Panel = nullptr;
    TFmQORDrzewkoAsortymentow* Drzewko = nullptr;
    QString Plik;
    int Wiersze = 0;

    TDane()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("drzewko.sqlite"));
        Plik = Katalog.filePath(QStringLiteral("drzewko.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        TQORTransakcja transakcja(*Baza);
        // Both tables are emptied first because the loops below count only their own inserts: a
        // row left over would make the table larger than LiczbaAsortymentow.
        Baza->ExecSQL(QStringLiteral("delete from Zasob where Tabela = 1052"));
        Baza->ExecSQL(QStringLiteral("delete from Asort"));
        // 10 top-level, 100 below them, 1,000 below those and the rest on the fourth level.
        std::vector<int> poziom;
        std::vector<int> nastepny;
        int ile = 0;
        // Adds one assortment and returns its id, so that the next level can hang below it. A
        // negative parent means top level and writes no TREE_PARENT row. The counter ile both
        // numbers the names and ends the filling; five padded digits make name order equal
        // insertion order, for example 42 gives "Asortyment 00042".
        auto dodaj = [&](int rodzic) {
            Baza->ExecSQL(
                QStringLiteral("insert into Asort (Nazwa) values (:N)"),
                {{QStringLiteral("N"), QStringLiteral("Asortyment %1").arg(ile, 5, 10, QLatin1Char('0'))}});
            const int id = Baza->PobierzAutoId();
            if (rodzic >= 0)
                Baza->ExecSQL(QStringLiteral("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, :I, "
                                             "'TREE_PARENT', :R)"),
                              {{QStringLiteral("I"), id}, {QStringLiteral("R"), QString::number(rodzic)}});
            ++ile;
            return id;
        };
        for (int i = 0; i < 10; ++i)
            poziom.push_back(dodaj(-1));
        // Each round replaces poziom by its children, ten for each parent: 10 become 100, then
        // 1,000. After it poziom holds the third level and ile is 1,110.
        for (int warstwa = 0; warstwa < 2; ++warstwa) {
            nastepny.clear();
            for (int rodzic : poziom)
                for (int i = 0; i < 10; ++i)
                    nastepny.push_back(dodaj(rodzic));
            poziom = nastepny;
        }
        // The 3,890 still to add are dealt out in turn over the 1,000 third-level parents, so the
        // first 890 get four children and the others three.
        for (int i = 0; ile < LiczbaAsortymentow; ++i)
            dodaj(poziom[size_t(i) % poziom.size()]);
        // The rows are committed before anything is measured; SuroweWczytanie opens the same file
        // by its path, apart from Baza.
        transakcja.Zatwierdz();
        Lista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, Wykazy.get());
        Lista->UstawPoleSortowania(QStringLiteral("Nazwa"));
        Panel = new QWidget(&Host);
        new QVBoxLayout(Panel);
        Drzewko = new TFmQORDrzewkoAsortymentow(nullptr, false, nullptr, nullptr, Panel, Lista.get());
        Drzewko->Szukanie = true;
        Host.resize(800, 600);
        Host.show();
    }
};

// A reload as the hosts run it, then every branch opened.
double NaszeWczytanie()
{
    TDane& d = TDane::Get();
    QElapsedTimer zegar;
    zegar.start();
    // The timed span runs from Zablokuj to Odblokuj inclusive, so work put off until the tree is
    // unlocked still counts. The row count is read only after the clock has stopped.
    d.Drzewko->Zablokuj(false);
    d.Lista->Wczytaj();
    d.Lista->PodajKorzen()->UstawRozwiniecie(true);
    d.Drzewko->Odblokuj();
    const double czas = zegar.nsecsElapsed() / 1e9;
    d.Wiersze = d.Drzewko->PodajLiczbeWierszy();
    return czas;
}

// The lower bound for a load: stepping through the same query and touching each of the seven
// columns. Opening the engine and fetching the statement happen before the clock starts, while the
// reset is timed.
double SuroweWczytanie()
{
    TDane& d = TDane::Get();
    TSamSilnikSQLite silnik(d.Plik, {Zapytanie});
    sqlite3_stmt* p = silnik.Polecenie(0);
    QElapsedTimer zegar;
    zegar.start();
    long long suma = 0;
    while (sqlite3_step(p) == SQLITE_ROW) {
        // Text columns add their length and the others their value, so each column is really read
        // from the row. The total has no meaning of its own; DoNotOptimize below keeps the
        // compiler from dropping it.
        suma += sqlite3_column_int(p, 0) + sqlite3_column_bytes(p, 1) + sqlite3_column_int(p, 2) +
                sqlite3_column_int(p, 3) + sqlite3_column_int(p, 4) + sqlite3_column_int(p, 5) +
                sqlite3_column_bytes(p, 6);
    }
    sqlite3_reset(p);
    const double czas = zegar.nsecsElapsed() / 1e9;
    benchmark::DoNotOptimize(suma);
    return czas;
}

// One key typed into the expanded tree: the last assortment's beginning, so the search walks the tree.
double NaszKlawisz()
{
    TDane& d = TDane::Get();
    // Cleared outside the timed span, so a repeated run starts again from one key and not from the
    // text of the run before.
    d.Drzewko->WyczyscSzukanie(true);
    QElapsedTimer zegar;
    zegar.start();
    d.Drzewko->SzukajZnaku(QLatin1Char('a'));
    return zegar.nsecsElapsed() / 1e9;
}

// The baseline for a key press: compares the first character of each visible name once, using the
// buffer's own character mapping. The typed character is mapped before the clock starts, the
// names' characters within it.
double PrzejscieNazw()
{
    TDane& d = TDane::Get();
    const int znak = TQORBuforTowarow::WartoscZnakuDoPorownania(QLatin1Char('a'));
    QElapsedTimer zegar;
    zegar.start();
    int zgodne = 0;
    for (int i = 0; i < d.Drzewko->PodajLiczbeWierszy(); ++i) {
        const QString& nazwa = d.Drzewko->PodajWezel(i)->Nazwa;
        // The empty test has to stand first, as an empty name has no character at index 0.
        zgodne += !nazwa.isEmpty() && TQORBuforTowarow::WartoscZnakuDoPorownania(nazwa[0]) == znak;
    }
    const double czas = zegar.nsecsElapsed() / 1e9;
    benchmark::DoNotOptimize(zgodne);
    return czas;
}

void Porownaj(TNajkrotszePomiary& s, const char* opis, const char* nasz, const char* wzor, double limit)
{
    const double a = s.Czasy[nasz];
    const double b = s.Czasy[wzor];
    // A baseline of zero gives the ratio 0 instead of a division by zero. Otherwise 12 against 4
    // gives 3.00, which is OK under a limit of 4.0. The verdict is only printed and does not
    // change the exit code.
    const double r = b > 0 ? a / b : 0;
    std::printf("%s: %9.3f ms / %9.3f ms = %6.2f (najwyżej %.1f) %s\n", opis, a, b, r, limit,
                r <= limit ? "OK" : "PRZEKROCZONY");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    // Created after the QApplication and so destroyed before it, as widgets must not outlive the
    // application object.
    auto dane = std::make_unique<TDane>();
    TDane::Biezace() = dane.get();
    TDane& d = *dane;
    // An unrecorded load that expands the tree and fills Wiersze, so the key search and the name
    // pass have rows even when a benchmark filter leaves out the load.
    NaszeWczytanie();
    const std::pair<const char*, double (*)()> pomiary[] = {{"DrzewkoWczytaneIRozwiniete", &NaszeWczytanie},
                                                            {"SuroweZapytanieAsortymentow", &SuroweWczytanie},
                                                            {"KlawiszSzukania", &NaszKlawisz},
                                                            {"PrzejscieWidocznychNazw", &PrzejscieNazw}};
    for (const auto& [nazwa, pomiar] : pomiary)
        ZarejestrujPomiar(nazwa, pomiar, 5);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\nodniesienie: %s\n", Zapytanie);
    std::printf("%d asortymentów, %d widocznych wierszy\n", LiczbaAsortymentow, d.Wiersze);
    // The two names must match those in pomiary letter for letter, since Porownaj looks the times
    // up by them.
    Porownaj(s, "drzewko wczytane i rozwinięte / select", "DrzewkoWczytaneIRozwiniete",
             "SuroweZapytanieAsortymentow", 4.0);
    Porownaj(s, "klawisz szukania / przejście nazw", "KlawiszSzukania", "PrzejscieWidocznychNazw", 2.0);
    return 0;
}
