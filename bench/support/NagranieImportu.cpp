/*
 * Takes a snapshot of the database before an import, attaches a recorder to the import's
 * connection, and later runs the recorded statements again through a bare engine on a throwaway
 * copy of that snapshot. A Zacznij call must come before the import and Zakoncz after it; then
 * each replay is a Przygotuj followed by Odtworz, since a replay changes the copy it runs on.
 * FPostgres decides whether FZrodlo and FKopia are file paths or database names, so both are
 * cleaned up according to it. Failures are returned as false, with the reason in FBlad.
 */
#include "bench/support/NagranieImportu.h"

#include "bench/support/SamSilnikPostgres.h"
#include "bench/support/SamSilnikSQLite.h"
#include "bench/support/SpisTabelNagrania.h"
#include "platform/korvel/MSqlNagranie.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORPolaczeniePostgres.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <cstring>
#include <exception>
#include <sqlite3.h>

// At most one of the two is set: Przygotuj empties both through UsunKopie and then fills the one
// for the recorded database, and Odtworz picks its engine by which is there.
struct TNagranieImportu::TSilnik {
    std::unique_ptr<TSamSilnikSQLite> SQLite;
    std::unique_ptr<TSamSilnikPostgres> Postgres;
};

namespace
{

QString Serwer()
{
    return qEnvironmentVariable("TRELVO_TEST_PG");
}

QString ParametryBazy(const QString& nazwa)
{
    // The name is appended as a further keyword, so the server's string has to be in libpq's
    // keyword=value form, not a URI.
    return Serwer() + QStringLiteral(" dbname=") + nazwa;
}

// A statement on the server outside any database of the benchmark's; the server's message when it failed.
QByteArray NaSerwerze(const QString& sql)
{
    // Each call opens its own connection through a temporary object. An empty result means
    // success, which is why callers put it straight into FBlad and test for emptiness.
    try {
        TQORPolaczeniePostgres(Serwer()).Wykonaj(sql);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

} // namespace

TNagranieImportu::TNagranieImportu() : FSilnik(std::make_unique<TSilnik>()) {}

TNagranieImportu::~TNagranieImportu()
{
    // The copy goes before its source. For SQLite nothing more is needed, as the snapshot file
    // lies in FKatalog and is removed with that directory.
    UsunKopie();
    if (FPostgres && !FZrodlo.isEmpty())
        NaSerwerze(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(FZrodlo));
}

bool TNagranieImportu::ZacznijSQLite(TMSqlPolaczenie& polaczenie, const QString& plik)
{
    // Must run before FPostgres changes, because UsunKopie reads it to tell whether the old copy
    // is a file to delete or a database to drop.
    UsunKopie();
    FPostgres = false;
    FZrodlo = FKatalog.filePath(QStringLiteral("zrodlo.sqlite"));
    QFile::remove(FZrodlo);
    // The engine's own copy, page for page, of what the program's connection has committed.
    sqlite3* zrodlo = nullptr;
    sqlite3* cel = nullptr;
    bool udana = false;
    if (sqlite3_open_v2(QFile::encodeName(plik).constData(), &zrodlo, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_open_v2(QFile::encodeName(FZrodlo).constData(), &cel,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        if (sqlite3_backup* kopia = sqlite3_backup_init(cel, "main", zrodlo, "main")) {
            sqlite3_backup_step(kopia, -1);
            udana = sqlite3_backup_finish(kopia) == SQLITE_OK;
        }
        // The message belongs to the destination's handle, so it is read before that handle is
        // closed.
        if (!udana)
            FBlad = QByteArray("the database was not copied: ") + sqlite3_errmsg(cel);
    } else {
        FBlad = "the database to copy did not open: " + QFile::encodeName(plik);
    }
    // SQLite can hand back a handle even when opening failed, so both are closed on every path;
    // closing a null one does nothing.
    sqlite3_close(cel);
    sqlite3_close(zrodlo);
    if (!udana) {
        FZrodlo.clear();
        return false;
    }
    FNagranie = std::make_shared<TMSqlNagranie>();
    // Attached only once the copy is complete, so the first recorded statement meets the same data
    // in the copy as in the run.
    polaczenie.SetNagranie(FNagranie);
    return true;
}

bool TNagranieImportu::ZacznijPostgres(TMSqlPolaczenie& polaczenie, const QString& parametry)
{
    UsunKopie();
    if (FPostgres && !FZrodlo.isEmpty())
        NaSerwerze(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(FZrodlo));
    FPostgres = true;
    // Each recording's database is its own: several profiles keep theirs at once.
    static int numer = 0;
    // For example, the second server recording of process 4121 is named trelvo_nagranie_4121_2.
    // The counter is shared by all objects of the process, so two of them never get the same name.
    FZrodlo = QStringLiteral("trelvo_nagranie_%1_%2").arg(QCoreApplication::applicationPid()).arg(++numer);
    FBlad = NaSerwerze(QStringLiteral("CREATE DATABASE %1").arg(FZrodlo));
    if (!FBlad.isEmpty()) {
        FZrodlo.clear();
        return false;
    }
    // The database is in use by the run's connection, which a template copy does not allow: its dump,
    // sequences included, goes into the new one.
    QProcess zrzut;
    QProcess odczyt;
    // The pipe has to be set up before either process starts. The dump then streams into psql
    // without a file in between.
    zrzut.setStandardOutputProcess(&odczyt);
    zrzut.start(QStringLiteral("pg_dump"),
                {QStringLiteral("--no-owner"), QStringLiteral("--no-acl"), QStringLiteral("-d"), parametry});
    // ON_ERROR_STOP makes psql exit with an error at the first failed statement; without it a
    // partly loaded copy would pass the exit code check below. -X keeps the user's psqlrc out of
    // it.
    odczyt.start(QStringLiteral("psql"),
                 {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                  QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"), ParametryBazy(FZrodlo)});
    // The dump's own exit is checked as well as psql's, since a dump cut short may still load
    // without an error. The -1 waits without a time limit.
    const bool udany = zrzut.waitForFinished(-1) && zrzut.exitStatus() == QProcess::NormalExit &&
                       zrzut.exitCode() == 0 && odczyt.waitForFinished(-1) &&
                       odczyt.exitStatus() == QProcess::NormalExit && odczyt.exitCode() == 0;
    if (!udany) {
        FBlad =
            "the database was not copied: " + zrzut.readAllStandardError() + odczyt.readAllStandardError();
        return false;
    }
    // A dump carries no statistics: the tables the run's planner knew are analysed again in the copy, so the
    // engine alone plans its statements as the import did, where a never-analysed table would be planned blind.
    QProcess analizowane;
    analizowane.start(QStringLiteral("psql"),
                      {QStringLiteral("-X"), QStringLiteral("-A"), QStringLiteral("-t"), QStringLiteral("-d"),
                       parametry, QStringLiteral("-c"),
                       QStringLiteral("select string_agg(quote_ident(relname), ',') from pg_class "
                                      "where relkind = 'r' and relnamespace = 'public'::regnamespace "
                                      "and reltuples >= 0")});
    if (!analizowane.waitForFinished(-1) || analizowane.exitCode() != 0) {
        FBlad = "the run's analysed tables were not read: " + analizowane.readAllStandardError();
        return false;
    }
    const QString tabele = QString::fromUtf8(analizowane.readAllStandardOutput()).trimmed();
    // With no analysed table string_agg gives null, printed as an empty line and trimmed to
    // nothing. ANALYZE without a list would take every table, so it is skipped then.
    if (!tabele.isEmpty()) {
        try {
            TQORPolaczeniePostgres(ParametryBazy(FZrodlo)).Wykonaj(QStringLiteral("ANALYZE ") + tabele);
        } catch (const std::exception& e) {
            FBlad = QByteArray("the copy was not analysed: ") + e.what();
            return false;
        }
    }
    FNagranie = std::make_shared<TMSqlNagranie>();
    polaczenie.SetNagranie(FNagranie);
    return true;
}

void TNagranieImportu::Zakoncz(TMSqlPolaczenie& polaczenie, int rekordy)
{
    // FNagranie itself is kept: only the connection lets go of it, and the replays and TakieSame
    // read it afterwards.
    polaczenie.SetNagranie(nullptr);
    FRekordy = rekordy;
    if (FNagranie && !qEnvironmentVariableIsEmpty("TRELVO_SPIS_OCZEKIWAN"))
        TSpisTabelNagrania(*FNagranie).Wypisz(rekordy);
}

bool TNagranieImportu::TakieSame(const TNagranieImportu& inne, int& inneTeksty)
{
    inneTeksty = 0;
    FBlad.clear();
    if (!FNagranie || !inne.FNagranie) {
        FBlad = "no import run was recorded";
        return false;
    }
    TMSqlNagranie::TCzytnik ten(*FNagranie);
    TMSqlNagranie::TCzytnik tamten(*inne.FNagranie);
    const auto tekst = [](const TMSqlNagranie& n, const TMSqlNagranie::TWpis& w) {
        // A negative Tekst marks the end of an exchange and is no index, so it must not reach
        // Teksty().
        return w.Tekst < 0 ? QByteArray("(the end of an exchange)") : n.Teksty()[w.Tekst];
    };
    TMSqlNagranie::TWpis a, b;
    for (qint64 numer = 1;; ++numer) {
        const bool jest = ten.Nastepny(a);
        // Both readers advance once a pass. With 5 statements against 7, the sixth pass finds only
        // one entry and reports numer - 1, that is 5, in the shorter.
        if (jest != tamten.Nastepny(b)) {
            FBlad = "one recording has more statements than the other: " + QByteArray::number(numer - 1) +
                    " in the shorter";
            return false;
        }
        if (!jest)
            return true;
        const QByteArray sql = tekst(*FNagranie, a);
        // Compared by text rather than by the Tekst index, which refers to each recording's own
        // list. Equal Ile lets the loop below read the values in pairs.
        if (sql != tekst(*inne.FNagranie, b) || a.Ile != b.Ile) {
            FBlad = "statement " + QByteArray::number(numer) + " differs: " + sql + " | " +
                    tekst(*inne.FNagranie, b);
            return false;
        }
        for (int i = 0; i < a.Ile; ++i) {
            const TMSqlNagranie::TWartosc x = ten.Wartosc();
            const TMSqlNagranie::TWartosc y = tamten.Wartosc();
            const QByteArray roznica = "value " + QByteArray::number(i + 1) + " of statement " +
                                       QByteArray::number(numer) + " differs: " + sql + " | " +
                                       QByteArray(x.Dane, x.Dlugosc) + " | " + QByteArray(y.Dane, y.Dlugosc);
            // The bytes are compared instead of using ==, so a floating-point NaN matches an
            // identical NaN, while 0.0 and -0.0 count as different.
            if (x.Rodzaj != y.Rodzaj || x.Calkowita != y.Calkowita ||
                std::memcmp(&x.Rzeczywista, &y.Rzeczywista, sizeof x.Rzeczywista) != 0) {
                FBlad = roznica;
                return false;
            }
            // The increment is reached only when the texts differ, so three differing texts leave
            // inneTeksty at 3 and FBlad with the first. The result can therefore be true with
            // FBlad not empty.
            if (QByteArrayView(x.Dane, x.Dlugosc) != QByteArrayView(y.Dane, y.Dlugosc) && inneTeksty++ == 0)
                FBlad = roznica;
        }
    }
}

void TNagranieImportu::UsunKopie()
{
    // The engines are released before the copy they work on is deleted or dropped.
    FSilnik->SQLite.reset();
    FSilnik->Postgres.reset();
    if (FKopia.isEmpty())
        return;
    if (FPostgres)
        NaSerwerze(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(FKopia));
    else
        for (const char* koncowka : {"", "-wal", "-shm"})
            QFile::remove(FKopia + QLatin1String(koncowka));
    FKopia.clear();
}

bool TNagranieImportu::Przygotuj()
{
    UsunKopie();
    FProszonoPrzedNagraniem = FProszonoPrzedNagraniem || !Nagrane();
    if (FProszonoPrzedNagraniem) {
        FBlad =
            "no import run was recorded before the engine alone's first run (its import runs first, not in "
            "a random order)";
        return false;
    }
    // A number is not used again by this object, which matters because QFile::copy refuses to
    // overwrite an existing file.
    ++FNumerKopii;
    if (FPostgres) {
        FKopia = QStringLiteral("%1_kopia%2").arg(FZrodlo).arg(FNumerKopii);
        // PostgreSQL refuses to copy a template that other sessions are connected to, so nothing
        // may stay connected to FZrodlo; the engine is connected to the copy instead.
        FBlad = NaSerwerze(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(FKopia, FZrodlo));
        if (!FBlad.isEmpty()) {
            FKopia.clear();
            return false;
        }
        FSilnik->Postgres = std::make_unique<TSamSilnikPostgres>(FNagranie, ParametryBazy(FKopia));
        FBlad = FSilnik->Postgres->Blad();
        // When the engine is not ready FKopia stays set, so that the next UsunKopie still removes
        // the copy.
        return FSilnik->Postgres->Gotowy();
    }
    FKopia = FKatalog.filePath(QStringLiteral("kopia%1.sqlite").arg(FNumerKopii));
    if (!QFile::copy(FZrodlo, FKopia)) {
        FBlad = "the database was not copied for the engine alone";
        FKopia.clear();
        return false;
    }
    FSilnik->SQLite = std::make_unique<TSamSilnikSQLite>(FNagranie, FKopia);
    FBlad = FSilnik->SQLite->Blad();
    return FSilnik->SQLite->Gotowy();
}

bool TNagranieImportu::Odtworz()
{
    // Without an engine from Przygotuj this stays false and FBlad keeps its earlier message.
    bool udany = false;
    if (FSilnik->SQLite) {
        udany = FSilnik->SQLite->Odtworz();
        FBlad = FSilnik->SQLite->Blad();
    } else if (FSilnik->Postgres) {
        udany = FSilnik->Postgres->Odtworz();
        FBlad = FSilnik->Postgres->Blad();
    }
    return udany;
}
