/*
 * Runs a benchmark's statements directly on SQLite through a connection of its own. Opening
 * applies the settings and registers the program's functions before anything is prepared, since a
 * statement that calls an unknown function does not prepare. A statement's number is its place in
 * the texts given, or in the recording's. Each run steps its statement to the end and resets it,
 * which makes it ready for new values. One thread at a time may use the connection, as it is
 * opened without SQLite's mutexes.
 */
#include "bench/support/SamSilnikSQLite.h"

#include "platform/korvel/MSqlNagranie.h"
#include "platform/qordb/QORPolaczenieSQLite.h"

#include <QFile>
#include <sqlite3.h>

void TSamSilnikSQLite::Otworz(const QString& plik)
{
    // Without the create flag a missing file is an error, not a new empty database. In the
    // settings below a negative cache size counts in KiB: -65536 is 64 MiB.
    if (sqlite3_open_v2(QFile::encodeName(plik).constData(), &FBaza,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return;
    // The settings the program's connection works with.
    Wykonaj(R"(PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 10000; PRAGMA cache_size = -65536;
               PRAGMA foreign_keys = ON)");
    // The program's own functions and comparisons: the schema's indexes call some of them.
    TQORPolaczenieSQLite::RejestrujFunkcje(FBaza);
}

bool TSamSilnikSQLite::Przygotuj(const char* tekst)
{
    sqlite3_stmt* p = nullptr;
    // The persistent flag tells SQLite that the statement will be kept for long and run many
    // times.
    if (sqlite3_prepare_v3(FBaza, tekst, -1, SQLITE_PREPARE_PERSISTENT, &p, nullptr) != SQLITE_OK) {
        FBlad = QByteArray(sqlite3_errmsg(FBaza)) + ": " + tekst;
        sqlite3_finalize(p);
        return false;
    }
    FPolecenia.push_back(p);
    return true;
}

TSamSilnikSQLite::TSamSilnikSQLite(const QString& plik, const std::vector<const char*>& teksty)
{
    Otworz(plik);
    if (!FBaza)
        return;
    for (const char* tekst : teksty)
        if (!Przygotuj(tekst))
            return;
    FGotowy = true;
}

TSamSilnikSQLite::TSamSilnikSQLite(std::shared_ptr<const TMSqlNagranie> nagranie, const QString& plik)
    : FNagranie(std::move(nagranie))
{
    Otworz(plik);
    if (!FBaza || !Wykonaj("PRAGMA journal_mode = WAL"))
        return;
    // The texts are prepared in the recording's order, so an entry's text number finds its
    // statement directly.
    for (const QByteArray& tekst : FNagranie->Teksty())
        if (!Przygotuj(tekst.constData()))
            return;
    FGotowy = true;
}

bool TSamSilnikSQLite::Odtworz()
{
    if (!FGotowy || !FNagranie)
        return false;
    TMSqlNagranie::TCzytnik czytnik(*FNagranie);
    TMSqlNagranie::TWpis wpis;
    while (czytnik.Nastepny(wpis)) {
        // A wait means nothing here: SQLite has answered by the time a step returns.
        if (wpis.Tekst < 0)
            continue;
        sqlite3_stmt* p = FPolecenia[size_t(wpis.Tekst)];
        // SQLite numbers parameters from 1.
        for (int i = 1; i <= wpis.Ile; ++i) {
            const TMSqlNagranie::TWartosc w = czytnik.Wartosc();
            switch (w.Rodzaj) {
            case TMSqlNagranie::rnNull:
                sqlite3_bind_null(p, i);
                break;
            case TMSqlNagranie::rnCalkowita:
                sqlite3_bind_int64(p, i, w.Calkowita);
                break;
            case TMSqlNagranie::rnRzeczywista:
                sqlite3_bind_double(p, i, w.Rzeczywista);
                break;
            case TMSqlNagranie::rnBajty:
                // SQLITE_STATIC makes no copy, so the bytes must stay in place until the statement
                // has been stepped through.
                sqlite3_bind_blob(p, i, w.Dane, w.Dlugosc, SQLITE_STATIC);
                break;
            default:
                sqlite3_bind_text(p, i, w.Dane, w.Dlugosc, SQLITE_STATIC);
            }
        }
        int wynik = SQLITE_ROW;
        while (wynik == SQLITE_ROW)
            wynik = sqlite3_step(p);
        // Without the reset, the next binding to this statement would be refused. The error's
        // message can still be read after it.
        sqlite3_reset(p);
        if (wynik != SQLITE_DONE) {
            FBlad = QByteArray(sqlite3_errmsg(FBaza)) + ": " + FNagranie->Teksty()[wpis.Tekst];
            return false;
        }
    }
    return true;
}

TSamSilnikSQLite::~TSamSilnikSQLite()
{
    // Statements go before the connection: sqlite3_close refuses to close one that still has any.
    for (sqlite3_stmt* p : FPolecenia)
        sqlite3_finalize(p);
    sqlite3_close(FBaza);
}

bool TSamSilnikSQLite::Wykonaj(const char* sql)
{
    return sqlite3_exec(FBaza, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// BEGIN IMMEDIATE takes the write lock at once, so a batch does not find it taken at its first
// write. With 1200 records the commits follow records 499 and 999 and the end.
bool TSamSilnikSQLite::Partiami(int liczba, const std::function<bool(int)>& rekord)
{
    if (!FGotowy || !Wykonaj("BEGIN IMMEDIATE"))
        return false;
    for (int i = 0; i < liczba; ++i) {
        if (!rekord(i))
            return false;
        if (i % 500 == 499 && (!Wykonaj("COMMIT") || !Wykonaj("BEGIN IMMEDIATE")))
            return false;
    }
    return Wykonaj("COMMIT");
}

bool TSamSilnikSQLite::Krok(int polecenie)
{
    sqlite3_stmt* p = Polecenie(polecenie);
    int wynik = SQLITE_ROW;
    while (wynik == SQLITE_ROW)
        wynik = sqlite3_step(p);
    // The reset keeps the bound values: a parameter not set again has its old value in the next
    // run.
    sqlite3_reset(p);
    return wynik == SQLITE_DONE;
}

long long TSamSilnikSQLite::Liczba(int polecenie)
{
    sqlite3_stmt* p = Polecenie(polecenie);
    long long liczba = -1;
    int wynik = sqlite3_step(p);
    // The column is read before the next step, which would replace the row. A NULL in it reads as
    // 0.
    if (wynik == SQLITE_ROW)
        liczba = sqlite3_column_int64(p, 0);
    while (wynik == SQLITE_ROW)
        wynik = sqlite3_step(p);
    sqlite3_reset(p);
    return wynik == SQLITE_DONE ? liczba : -1;
}

void TSamSilnikSQLite::Tekst(int polecenie, int numer, const QByteArray& tekst)
{
    // SQLite takes its own copy, so the caller's array may go before the statement runs.
    sqlite3_bind_text(Polecenie(polecenie), numer, tekst.constData(), int(tekst.size()), SQLITE_TRANSIENT);
}

// The name includes its colon; 0 means the statement has no such parameter.
int TSamSilnikSQLite::Numer(int polecenie, const char* nazwa) const
{
    return sqlite3_bind_parameter_index(Polecenie(polecenie), nazwa);
}
