// The main goods list window over 100,000 goods in 50 assortments on SQLite, the goods buffer loaded: its
// opening to the first page, a filter change and a tree choice, and one 50-row page painted, each beside a
// reference of the same run (the list module's own load, its load so filtered, the page's cells read through
// the model).

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/QORAsTreeNode.h"
#include "goods/ui/FmQORDrzewkoAsortymentow.h"
#include "goods/ui/FmQORWykazTowarow.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MDataSetModel.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

// Builds one database and one window in TDane, then times window actions and plain list loads on
// them in the order of the table in main. Each measuring function does one action under its own
// timer and returns seconds, so its preparation stays out of the result. The measurements share
// the list and the window, and what one sets there, such as a filter or an assortment, is not
// undone before the next. PokazStrone has to run before a page is painted or its cells are read.
constexpr int LiczbaTowarow = 100000;
constexpr int LiczbaAsortymentow = 50;
constexpr int WierszeStrony = 50;

// Members are destroyed in reverse order of declaration: the window before its list, the list
// before Wykazy, and the database before the folder holding its file. A new member belongs after
// whatever it uses.
struct TDane : TDaneZOknami<TDane> {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORListaTowarow> Lista;
    std::unique_ptr<TFmQORWykazTowarow> Okno;
    // The time handed to the window's clock. Only WyborWDrzewku moves it, so the real time of a
    // run has no say in it.
    qint64 Zegar = 1000;
    int Filtr = 0;
    int Wezel = 1;
    // Each paint overwrites this, so main prints the count of the last one, or 0 when the painting
    // was filtered out of the run.
    qint64 PolecenNaStrone = 0;
    int WierszeListy = 0;

    TDane()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("towary.sqlite"));
        {
            TQORTransakcja transakcja(*Baza);
            for (int a = 1; a <= LiczbaAsortymentow; ++a)
                Baza->ExecSQL(QStringLiteral("insert into Asort (Nazwa) values (:N)"),
                              {{QStringLiteral("N"), QStringLiteral("Asortyment %1").arg(a)}});
            // AsId is the lowest assortment id plus i % 50, which needs consecutive ids: item 49
            // gets the lowest plus 49, item 50 the lowest again, and every assortment ends up with
            // 2,000 goods. UkrycNaKasie runs through 0, 1 and 2, so each value covers about a
            // third of the goods.
            Baza->ExecSQL(
                QStringLiteral("insert into Towar (Kod, Nazwa, CenaDet, Stawka, AsId, UkrycNaKasie) "
                               "with recursive n(i) as (select 1 union all select i + 1 from n where "
                               "i < :Ile) select 'T' || i, 'Towar ' || i, i % 97, 2300, "
                               "(select min(AsId) from Asort) + i % :As, i % 3 from n"),
                {{QStringLiteral("Ile"), LiczbaTowarow}, {QStringLiteral("As"), LiczbaAsortymentow}});
            transakcja.Zatwierdz();
        }
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        // Comes after the commit, so that the buffer is filled from the finished goods.
        Wykazy->OdswiezBuforTowarow(false);
        TFmQORWykazTowarow::UstawZegar([this] { return Zegar; });
        TFmQORWykazTowarow::Zarejestruj();
    }
    // The clock function captured this object's address, so it is replaced with an empty one
    // before the object goes away.
    ~TDane() { TFmQORWykazTowarow::UstawZegar({}); }

    // The window as the list module opens it, on its first page.
    void Otworz()
    {
        // The old window goes first, because the next assignment frees the list it was made from.
        // On a reopening this teardown is part of the time Otwarcie returns.
        Okno.reset();
        Lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy.get());
        std::unique_ptr<TOknoWykazu> okno = Lista->UtworzOkno(0);
        // The cast is unchecked: UtworzOkno(0) must return a TFmQORWykazTowarow. Ownership passes
        // from the temporary pointer to Okno.
        Okno.reset(static_cast<TFmQORWykazTowarow*>(okno.release()));
        Okno->Przygotuj(true);
        Okno->resize(1500, 1200);
        Okno->show();
        // Handles the events queued by showing the window, so that they count in the opening.
        QApplication::processEvents();
    }
};

double Otwarcie()
{
    TDane& d = TDane::Get();
    QElapsedTimer zegar;
    zegar.start();
    d.Otworz();
    const double czas = zegar.nsecsElapsed() / 1e9;
    d.WierszeListy = d.Lista->PodajIlosc();
    return czas;
}

// The list module's own load of the same list, with the groups of the window's columns.
double WczytanieListy()
{
    TDane& d = TDane::Get();
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, d.Wykazy.get());
    lista->KolumnyWyniku = d.Lista->KolumnyWyniku;
    QElapsedTimer zegar;
    zegar.start();
    lista->Wczytaj();
    return zegar.nsecsElapsed() / 1e9;
}

// The filter alternates between indexes 1 and 2, starting with 1, so every call is a real change
// and never repeats the choice before it.
double ZmianaFiltra()
{
    TDane& d = TDane::Get();
    d.Filtr = d.Filtr == 1 ? 2 : 1;
    d.Okno->CbUkrycNaKasach->setCurrentIndex(d.Filtr);
    QElapsedTimer zegar;
    zegar.start();
    // Called directly with the combo box, so the timer covers the handling of the accepted choice
    // but not the setting of the index.
    d.Okno->AkceptujKontrolke(d.Okno->CbUkrycNaKasach);
    return zegar.nsecsElapsed() / 1e9;
}

// Flips the filter on the window's own list, so each load selects other rows than the one before.
// The value stays on that list afterwards.
double WczytanieFiltrowane()
{
    TDane& d = TDane::Get();
    d.Lista->FiltrUkrycNaKasie = d.Lista->FiltrUkrycNaKasie == 1 ? 2 : 1;
    QElapsedTimer zegar;
    zegar.start();
    d.Lista->Wczytaj();
    return zegar.nsecsElapsed() / 1e9;
}

double WyborWDrzewku()
{
    TDane& d = TDane::Get();
    TFmQORDrzewkoAsortymentow& drzewko = *d.Okno->PodajDrzewko();
    drzewko.GrAsortymentyExpandOrCollapseTreeBranch(-1, true);
    // Steps through rows 1 to the last and skips row 0. With 51 rows, 1 becomes 2, and 50 wraps to
    // 1 (50 % 50 + 1). The tree needs at least two rows, or the divisor is zero.
    d.Wezel = d.Wezel % (drzewko.PodajLiczbeWierszy() - 1) + 1;
    drzewko.UstawBiezacyWiersz(d.Wezel);
    QElapsedTimer zegar;
    zegar.start();
    d.Okno->ZmianaAsortymentuWDrzewku(drzewko, false);
    // Moves the window's clock by hand and calls the timer's handler directly, so no real waiting
    // enters the measured time.
    d.Zegar += 100;
    d.Okno->TmZmianaAsTimer();
    return zegar.nsecsElapsed() / 1e9;
}

// Takes a node from 1 to 5 that always differs from the one last chosen in the tree: 4 gives 5, 5
// gives 1, 6 gives 2. Wezel itself does not change, so repetitions load the same assortment.
double WczytanieAsortymentu()
{
    TDane& d = TDane::Get();
    d.Lista->AsId = d.Okno->PodajDrzewko()->PodajWezel(d.Wezel % 5 + 1)->Id;
    QElapsedTimer zegar;
    zegar.start();
    d.Lista->Wczytaj();
    return zegar.nsecsElapsed() / 1e9;
}

// Brings the window to a known page whatever the earlier measurements left: no assortment chosen,
// two more columns visible, 50 rows high, scrolled to row 1000.
void PokazStrone(TDane& d)
{
    d.Okno->UstawPokazDrzewko(true);
    d.Lista->AsId = -1;
    d.Okno->Odswiez(true);
    TMDataGrid& siatka = *d.Okno->GrDane;
    // A page of 50 rows with the name, code, price and VAT columns.
    for (const char* pole : {"CenaDet", "Stawka"})
        d.Okno->Header->GetSections().Find(QString::fromLatin1(pole))->SetVisible(true);
    d.Okno->Odswiez(d.Okno->UstalKolumnyDanych());
    siatka.resize(siatka.width(), siatka.rowHeight(0) * WierszeStrony + 2);
    // OdczytKomorek starts at the same row; change both together, or the two measurements cover
    // different cells.
    siatka.SetTopRow(1000);
    // Uses up the paints caused by the resize and the scroll before the timer starts.
    QApplication::processEvents();
}

double MalowanieStrony()
{
    TDane& d = TDane::Get();
    TMDataGrid& siatka = *d.Okno->GrDane;
    const qint64 polecen = d.Baza->GetPolaczenie().GetLiczbaPolecen();
    QElapsedTimer zegar;
    zegar.start();
    // repaint() paints before it returns, while update() would only queue the paint and leave the
    // timer with nothing to measure.
    siatka.viewport()->repaint();
    const double czas = zegar.nsecsElapsed() / 1e9;
    d.PolecenNaStrone = d.Baza->GetPolaczenie().GetLiczbaPolecen() - polecen;
    return czas;
}

// The page's cells read through the model with the roles the grid's paint asks for.
double OdczytKomorek()
{
    TDane& d = TDane::Get();
    TMDataGrid& siatka = *d.Okno->GrDane;
    TMDataSetModel& model = siatka.GetModel();
    const int gora = 1000;
    QElapsedTimer zegar;
    zegar.start();
    qint64 suma = 0;
    for (int r = gora; r < gora + WierszeStrony; ++r)
        for (int n = 0; n < d.Okno->Header->GetVisibleCount(); ++n) {
            // Maps the n-th visible position to its section, so hidden columns are not read.
            const QModelIndex i = model.index(r, d.Okno->Header->GetVisibleSection(n));
            suma += model.data(i, Qt::DisplayRole).toString().size();
            for (int rola : {int(Qt::DecorationRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole),
                             int(Qt::TextAlignmentRole), int(Qt::FontRole), int(Qt::CheckStateRole)})
                suma += model.data(i, rola).isValid() ? 1 : 0;
        }
    const double czas = zegar.nsecsElapsed() / 1e9;
    // The sum exists only to keep the compiler from dropping the reads.
    benchmark::DoNotOptimize(suma);
    return czas;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    auto dane = std::make_unique<TDane>();
    TDane::Biezace() = dane.get();
    // Opens a window up front, so that a run filtered to a later measurement still has one to work
    // on.
    dane->Otworz();
    // Each window action stands beside its reference. The order matters: the cell reading relies
    // on the page set up for the painting before it. The Stosunek calls below repeat these names
    // and must match them.
    const std::pair<const char*, double (*)()> pomiary[] = {
        {"OtwarcieWykazuTowarow", &Otwarcie},        {"WczytanieListyTowarow", &WczytanieListy},
        {"ZmianaFiltraWykazu", &ZmianaFiltra},       {"WczytanieListyFiltrowanej", &WczytanieFiltrowane},
        {"WyborWDrzewkuWykazu", &WyborWDrzewku},     {"WczytanieListyAsortymentu", &WczytanieAsortymentu},
        {"MalowanieStronyWykazu", &MalowanieStrony}, {"OdczytKomorekStrony", &OdczytKomorek},
    };
    for (const auto& [nazwa, pomiar] : pomiary)
        benchmark::RegisterBenchmark(nazwa,
                                     [pomiar = pomiar](benchmark::State& s) {
                                         // Runs again before each repetition, outside the time
                                         // that MalowanieStrony returns.
                                         if (pomiar == &MalowanieStrony)
                                             PokazStrone(TDane::Get());
                                         MierzRecznie(s, pomiar);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\n%d towarów, %d asortymentów, %d wierszy wykazu\n", LiczbaTowarow, LiczbaAsortymentow,
                dane->WierszeListy);
    Stosunek(s, "otwarcie wykazu do pierwszej strony / Wczytaj listy", "OtwarcieWykazuTowarow",
             "WczytanieListyTowarow", 1.5);
    Stosunek(s, "zmiana filtra / Wczytaj listy tak filtrowanej", "ZmianaFiltraWykazu",
             "WczytanieListyFiltrowanej", 1.5);
    Stosunek(s, "wybór w drzewku / Wczytaj listy asortymentu", "WyborWDrzewkuWykazu",
             "WczytanieListyAsortymentu", 1.5);
    Stosunek(s, "malowanie strony 50 wierszy / odczyt jej komórek", "MalowanieStronyWykazu",
             "OdczytKomorekStrony", 2.0);
    std::printf("poleceń SQL na malowanie strony: %lld\n", static_cast<long long>(dane->PolecenNaStrone));
    TDane::Biezace() = nullptr;
    dane.reset();
    return 0;
}
