// Users on SQLite against plain sqlite3 in the same run: saving a role that dictates its users' rights over
// 5,000 users of whom half lack one code, against sqlite3 inserting exactly the missing codes and their
// change rows; and the employee-contractor analysis over 5,000 users whose contractors are all right, against
// a sqlite3 join of those users, links and contractors. Each figure is printed with its statements per user
// and its ratio and limit.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "users/DmQORRola.h"
#include "users/DmQORUzytkownik.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace
{
constexpr int Uzytkownikow = 5000;
// ZapisRoliSurowy repeats this id and the code below as the literals 10 and 6 in its SQL, so a
// change here must be made there as well.
constexpr int RolaDyktujaca = 10;
constexpr int BrakujacyKod = 6;

// First called while TDane is being constructed, so the directory is finished earlier and removed
// later than the database in it.
QTemporaryDir& Katalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

// The one data set shared by all four measurements: our database object and a plain sqlite3
// connection, both on the same file, so both sides work on the same rows.
struct TDane {
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    sqlite3* Surowa = nullptr;
    // Statements per user, left by the latest run of ZapisRoli and Analiza for main to print at
    // the end.
    double PolecenRoli = 0, PolecenAnalizy = 0;
    TDane()
    {
        Baza = BazaPomiaru(Katalog(), QStringLiteral("uzytkownicy.sqlite"));
        Baza->ExecSQL(QStringLiteral("insert into Rola (RolaId, Typ, Nazwa, Aktywna, Domyslna, "
                                     "UprawnieniaZRoli) values (%1, 0, 'DYKTUJACA', "
                                     "1, 0, 1)")
                          .arg(RolaDyktujaca));
        // The role has three codes. Its users receive 60 and 5 below, which leaves BrakujacyKod as
        // the one they can lack.
        Baza->ExecSQL(
            QStringLiteral("insert into RolaUprawnienie (RolaId, Rodzaj) values (%1, 60), (%1, 5), (%1, %2)")
                .arg(RolaDyktujaca)
                .arg(BrakujacyKod));
        // Users 2 and up, each with an employee contractor already right and linked.
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into Uzytkownik (Identyfikator, Nazwisko, Aktywny, NrKasjera, Rola, "
                           "RolaKasjera, Zmiana) "
                           "select 'U' || i, 'Nazwisko ' || i, 1, 1, %2, 5, getdate() from n")
                .arg(Uzytkownikow)
                .arg(RolaDyktujaca));
        Baza->ExecSQL(QStringLiteral("insert into Uprawnienie (UzId, Rodzaj) select UzId, 60 from Uzytkownik "
                                     "where Rola = %1")
                          .arg(RolaDyktujaca));
        Baza->ExecSQL(QStringLiteral("insert into Uprawnienie (UzId, Rodzaj) select UzId, 5 from Uzytkownik "
                                     "where Rola = %1")
                          .arg(RolaDyktujaca));
        // The contractor's id is derived from the user's, so user 2 gets 100002. The link and
        // description inserts below repeat the same sum and must stay in step with it.
        Baza->ExecSQL(
            QStringLiteral("insert into Kontrahent (KontrId, Nazwa, Skrot, Aktywny) select UzId + 100000, "
                           "Nazwisko, Nazwisko, 1 from Uzytkownik"));
        Baza->ExecSQL(
            QStringLiteral("insert into PowiazanieUz (UzId, RodzajPow, Id) select UzId, 2004, UzId + 100000 "
                           "from Uzytkownik"));
        Baza->ExecSQL(
            QStringLiteral("insert into KontrOpis (KontrId, Znaczenie, Tekst) select UzId + 100000, 140, '1' "
                           "from Uzytkownik"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        // Opened last, when the tables exist and are filled.
        sqlite3_open(Katalog().filePath(QStringLiteral("uzytkownicy.sqlite")).toUtf8().constData(), &Surowa);
    }
    // Half the role's users lack the code again, their change rows gone.
    void Przygotuj()
    {
        // Removing the code from everyone first makes the state the same whatever the previous run
        // saved; the next insert returns it to users with an even id.
        Baza->ExecSQL(QStringLiteral("delete from Uprawnienie where Rodzaj = %1").arg(BrakujacyKod));
        Baza->ExecSQL(QStringLiteral("insert into Uprawnienie (UzId, Rodzaj) select UzId, %1 from Uzytkownik "
                                     "where Rola = %2 and UzId % 2 = 0")
                          .arg(BrakujacyKod)
                          .arg(RolaDyktujaca));
        // Emptied so that change rows do not pile up and slow the later runs.
        Baza->ExecSQL(QStringLiteral("delete from Zmiana"));
    }
    // Builds the data on the first call. Main calls it before registering anything, so no
    // measurement includes the fill.
    static TDane& Get()
    {
        static TDane d;
        return d;
    }
};

// Restores the missing codes first, since a save supplies them and a second one would find nothing
// to do. Preparing, loading and renaming the role stay outside the clock; only Zapisz is timed.
double ZapisRoli()
{
    TDane& d = TDane::Get();
    d.Przygotuj();
    auto rola = TDmQORWDBase::Utworz<TDmQORRola>(nullptr, d.Wykazy.get());
    rola->Wczytaj(RolaDyktujaca);
    rola->UstawNazwe(QStringLiteral("DYKTUJACA 2"));
    const qint64 przed = d.Baza->GetPolaczenie().GetLiczbaPolecen();
    QElapsedTimer z;
    z.start();
    rola->Zapisz();
    const double t = z.nsecsElapsed() / 1e9;
    // The difference of the connection's statement counter, spread over the users: 500 statements
    // for 5,000 users would give 0.10. A value that reaches 1 or more means the work goes user by
    // user.
    d.PolecenRoli = double(d.Baza->GetPolaczenie().GetLiczbaPolecen() - przed) / Uzytkownikow;
    return t;
}

// What the save must write at least: the missing code of each user who lacks it and one change row each.
double ZapisRoliSurowy()
{
    TDane& d = TDane::Get();
    d.Przygotuj();
    QElapsedTimer z;
    z.start();
    // One transaction for all the inserts, committed before the clock is read, so the reference
    // pays for one commit rather than one per row.
    sqlite3_exec(d.Surowa, "begin", nullptr, nullptr, nullptr);
    sqlite3_stmt* brakujacy = nullptr;
    // The inserts below add to Uprawnienie while this query is still being stepped. It walks
    // Uzytkownik, which does not change, so a user already handled does not come up again.
    sqlite3_prepare_v2(
        d.Surowa,
        "select UzId, Identyfikator from Uzytkownik U where Rola = 10 and not exists (select 1 "
        "from Uprawnienie P where P.UzId = U.UzId and P.Rodzaj = 6)",
        -1, &brakujacy, nullptr);
    sqlite3_stmt* kod = nullptr;
    sqlite3_prepare_v2(d.Surowa, "insert into Uprawnienie (UzId, Rodzaj) values (?, 6)", -1, &kod, nullptr);
    sqlite3_stmt* zmiana = nullptr;
    sqlite3_prepare_v2(
        d.Surowa,
        "insert into Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId, TabId2, Tekst2) values "
        "(1, '2026-01-01 00:00:00.000', 134, 2, ?, ?, -1, '')",
        -1, &zmiana, nullptr);
    while (sqlite3_step(brakujacy) == SQLITE_ROW) {
        const int id = sqlite3_column_int(brakujacy, 0);
        sqlite3_bind_int(kod, 1, id);
        sqlite3_step(kod);
        // A statement has to be reset before new values can be bound to it for the next user.
        sqlite3_reset(kod);
        // SQLite must copy this text, because the pointer belongs to the row of brakujacy and is
        // no longer valid after its next step.
        sqlite3_bind_text(zmiana, 1, reinterpret_cast<const char*>(sqlite3_column_text(brakujacy, 1)), -1,
                          SQLITE_TRANSIENT);
        sqlite3_bind_int(zmiana, 2, id);
        sqlite3_step(zmiana);
        sqlite3_reset(zmiana);
    }
    sqlite3_finalize(brakujacy);
    sqlite3_finalize(kod);
    sqlite3_finalize(zmiana);
    sqlite3_exec(d.Surowa, "commit", nullptr, nullptr, nullptr);
    return z.nsecsElapsed() / 1e9;
}

// Times one analysis over all the users and records its statements per user. The set of ids is
// passed empty, and the three counters are only filled in by the call.
double Analiza()
{
    TDane& d = TDane::Get();
    const qint64 przed = d.Baza->GetPolaczenie().GetLiczbaPolecen();
    int utworzeni = 0, zaktualizowani = 0, pierwszy = -1;
    QElapsedTimer z;
    z.start();
    TDmQORUzytkownik::UtworzKontrahentowPracownikow(d.Wykazy.get(), TMacSetOfIntegers(), false, utworzeni,
                                                    zaktualizowani, pierwszy);
    const double t = z.nsecsElapsed() / 1e9;
    d.PolecenAnalizy = double(d.Baza->GetPolaczenie().GetLiczbaPolecen() - przed) / Uzytkownikow;
    // Only the benchmark user has no contractor: one is created, once.
    benchmark::DoNotOptimize(utworzeni + zaktualizowani);
    return t;
}

double AnalizaSurowa()
{
    TDane& d = TDane::Get();
    QElapsedTimer z;
    z.start();
    sqlite3_stmt* s = nullptr;
    // Outer joins keep users without a link or contractor in the result, as the analysis has to
    // see them too. The codes 2004 and 140 are the ones the constructor writes.
    sqlite3_prepare_v2(
        d.Surowa,
        "select PU.Id, U.UzId, U.Identyfikator, U.Nazwisko, K.Nazwa, K.Skrot, U.Aktywny, K.Aktywny, "
        "(select '1' from KontrOpis KO where KO.KontrId = K.KontrId and KO.Znaczenie = 140 and "
        "KO.Tekst = '1' limit 1) from Uzytkownik U left outer join PowiazanieUz PU on (PU.UzId = "
        "U.UzId and PU.RodzajPow = 2004) left outer join Kontrahent K on (K.KontrId = PU.Id)",
        -1, &s, nullptr);
    long long suma = 0;
    // Asking for the size of every column makes SQLite produce each value, and the sum keeps the
    // compiler from dropping the loop.
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            suma += sqlite3_column_bytes(s, i);
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(suma);
    return z.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TDane::Get();
    // The benchmark user gets its contractor before anything is measured, so the analysis finds all right.
    Analiza();
    // These names are the keys by which Stosunek finds the results below, so both places must be
    // changed together.
    ZarejestrujPomiar("RolaDyktujacaNasza", [] { return ZapisRoli(); });
    ZarejestrujPomiar("RolaDyktujacaSurowa", [] { return ZapisRoliSurowy(); });
    ZarejestrujPomiar("AnalizaKontrahentowNasza", [] { return Analiza(); });
    ZarejestrujPomiar("AnalizaKontrahentowSurowa", [] { return AnalizaSurowa(); });
    benchmark::Initialize(&argc, argv);
    // Collects the results as the run's reporter and has to outlive it, since the ratios are
    // computed from it afterwards.
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    // Printed after the run because the measurements fill these figures. If a filter leaves the
    // role save out, its figure stays 0; the analysis has one from the call above.
    std::printf("\npolecenia na użytkownika: zapis roli %.2f, analiza kontrahentów %.4f\n",
                TDane::Get().PolecenRoli, TDane::Get().PolecenAnalizy);
    std::printf("\nnasz czas / odniesienie:\n");
    // The last argument is the limit of the ratio: 3 times the reference for the save and 5 times
    // for the analysis.
    Stosunek(s, "rola dyktująca, 5000 użytkowników / brakujące kody i zmiany", "RolaDyktujacaNasza",
             "RolaDyktujacaSurowa", 3.0);
    Stosunek(s, "analiza kontrahentów, 5000 użytkowników / złączenie", "AnalizaKontrahentowNasza",
             "AnalizaKontrahentowSurowa", 5.0);
    return 0;
}
