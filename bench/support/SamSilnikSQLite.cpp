#include "bench/support/SamSilnikSQLite.h"

#include "platform/qordb/QORPolaczenieSQLite.h"

#include <QFile>
#include <sqlite3.h>

TSamSilnikSQLite::TSamSilnikSQLite(const QString& plik, const std::vector<const char*>& teksty)
{
    if (sqlite3_open_v2(QFile::encodeName(plik).constData(), &FBaza,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return;
    // The settings the program's connection works with.
    Wykonaj(R"(PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 10000; PRAGMA cache_size = -65536;
               PRAGMA foreign_keys = ON)");
    // The program's own functions and comparisons: the schema's indexes call some of them.
    TQORPolaczenieSQLite::RejestrujFunkcje(FBaza);
    for (const char* tekst : teksty) {
        sqlite3_stmt* p = nullptr;
        if (sqlite3_prepare_v3(FBaza, tekst, -1, SQLITE_PREPARE_PERSISTENT, &p, nullptr) != SQLITE_OK) {
            sqlite3_finalize(p);
            return;
        }
        FPolecenia.push_back(p);
    }
    FGotowy = true;
}

TSamSilnikSQLite::~TSamSilnikSQLite()
{
    for (sqlite3_stmt* p : FPolecenia)
        sqlite3_finalize(p);
    sqlite3_close(FBaza);
}

bool TSamSilnikSQLite::Wykonaj(const char* sql)
{
    return sqlite3_exec(FBaza, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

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
    sqlite3_reset(p);
    return wynik == SQLITE_DONE;
}

long long TSamSilnikSQLite::Liczba(int polecenie)
{
    sqlite3_stmt* p = Polecenie(polecenie);
    long long liczba = -1;
    int wynik = sqlite3_step(p);
    if (wynik == SQLITE_ROW)
        liczba = sqlite3_column_int64(p, 0);
    while (wynik == SQLITE_ROW)
        wynik = sqlite3_step(p);
    sqlite3_reset(p);
    return wynik == SQLITE_DONE ? liczba : -1;
}

void TSamSilnikSQLite::Tekst(int polecenie, int numer, const QByteArray& tekst)
{
    sqlite3_bind_text(Polecenie(polecenie), numer, tekst.constData(), int(tekst.size()), SQLITE_TRANSIENT);
}

int TSamSilnikSQLite::Numer(int polecenie, const char* nazwa) const
{
    return sqlite3_bind_parameter_index(Polecenie(polecenie), nazwa);
}
