#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TMSqlNagranie;

struct sqlite3;
struct sqlite3_stmt;

// The engine alone, as a benchmark's reference: a connection of its own on an SQLite file with the settings
// and functions the program's connection works with, and the statements of one record, each prepared once.
// What a reference times is then only the engine running them.
class TSamSilnikSQLite
{
public:
    TSamSilnikSQLite(const QString& plik, const std::vector<const char*>& teksty);
    // The same for running again what a connection of the program handed SQLite (see TMSqlNagranie): each of
    // the recording's texts prepared once, in the journal mode the program's connection works in.
    TSamSilnikSQLite(std::shared_ptr<const TMSqlNagranie> nagranie, const QString& plik);
    ~TSamSilnikSQLite();
    TSamSilnikSQLite(const TSamSilnikSQLite&) = delete;
    TSamSilnikSQLite& operator=(const TSamSilnikSQLite&) = delete;

    // False when the file did not open or a statement did not prepare.
    bool Gotowy() const { return FGotowy; }
    sqlite3* Baza() const { return FBaza; }
    sqlite3_stmt* Polecenie(int numer) const { return FPolecenia[size_t(numer)]; }
    bool Wykonaj(const char* sql);
    // Records 0 .. liczba - 1 as the imports batch them: one transaction, committed every 500 records and at
    // the end; false when the statements did not prepare, a record's statement failed or a commit did.
    bool Partiami(int liczba, const std::function<bool(int)>& rekord);
    // Every row of a read is stepped through, as a cursor reads them; false when the statement failed.
    bool Krok(int polecenie);
    // The same for a read whose first column picks the next step: that column of its first row, -1 without a
    // row or when the statement failed.
    long long Liczba(int polecenie);
    void Tekst(int polecenie, int numer, const QByteArray& tekst);
    // The number of a named parameter (":Nazwa") of the statement.
    int Numer(int polecenie, const char* nazwa) const;
    // The recording's statements in its order, each value bound at its place and every row of a read stepped
    // through; false when one failed, Blad then says which and why.
    bool Odtworz();
    const QByteArray& Blad() const { return FBlad; }

private:
    sqlite3* FBaza = nullptr;
    std::vector<sqlite3_stmt*> FPolecenia;
    bool FGotowy = false;
    std::shared_ptr<const TMSqlNagranie> FNagranie;
    QByteArray FBlad;
    void Otworz(const QString& plik);
    bool Przygotuj(const char* tekst);
};
