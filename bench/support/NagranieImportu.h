#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class TMSqlNagranie;
class TMSqlPolaczenie;

// An import run's engine-alone reference: the database as the run found it, copied before it started, and
// what the run's connection handed its engine (TMSqlNagranie), which the engine alone runs again on a fresh
// copy of that database, so that the reference is the very statements the import sent, with their values and,
// on the server, their exchanges.
class TNagranieImportu
{
public:
    TNagranieImportu();
    ~TNagranieImportu();
    TNagranieImportu(const TNagranieImportu&) = delete;
    TNagranieImportu& operator=(const TNagranieImportu&) = delete;

    // Before the run: the SQLite file `plik` that `polaczenie` works on, or the server's database the libpq
    // string `parametry` names, is copied as it is, and the connection records from now on. False, with
    // Blad, when the copy failed.
    bool ZacznijSQLite(TMSqlPolaczenie& polaczenie, const QString& plik);
    bool ZacznijPostgres(TMSqlPolaczenie& polaczenie, const QString& parametry);
    // After the run of `rekordy` records: the connection records no more. With TRELVO_SPIS_OCZEKIWAN set,
    // what the run sent goes to stdout by table, statements and exchanges a record.
    void Zakoncz(TMSqlPolaczenie& polaczenie, int rekordy);
    // The records of the run recorded, as Zakoncz was given them.
    int Rekordy() const { return FRekordy; }
    bool Nagrane() const { return FNagranie != nullptr && !FZrodlo.isEmpty(); }
    // Whether `inne` holds the same statements in the same order, each with values of the same kinds and
    // numbers equal, and the same exchanges; where not, the first difference goes to Blad. Texts may differ:
    // a run writes the time it ran, looks up the keys of the second it runs in by a range whose end is
    // shorter after a second ending in nines, and encrypts passwords with a salt of their own. How many did
    // goes to `inneTeksty`, the first of them to Blad. A second passing between two events of one contractor
    // makes one look-up more, so two runs of contractors with events may differ there.
    bool TakieSame(const TNagranieImportu& inne, int& inneTeksty);

    // A fresh copy of the database the run found, with the engine alone on it ready (its texts prepared),
    // for Odtworz. False, with Blad, when it could not be made. Once asked before anything was recorded (a
    // benchmark's runs taken in a random order, its engine alone before its import), false from then on:
    // every run of the engine alone's benchmark fails alike, as the benchmark library's statistics of a
    // benchmark's runs want (they read the first run's, which a failed run lacks).
    bool Przygotuj();
    // The recording run again by the engine alone on the copy Przygotuj made; false, with Blad, when a
    // statement failed.
    bool Odtworz();
    const QByteArray& Blad() const { return FBlad; }

private:
    void UsunKopie();

    QTemporaryDir FKatalog;
    std::shared_ptr<TMSqlNagranie> FNagranie;
    bool FPostgres = false;
    // The copy as the run found it: an SQLite file, or a server database's name.
    QString FZrodlo;
    // The copy the engine alone works on now.
    QString FKopia;
    int FNumerKopii = 0;
    bool FProszonoPrzedNagraniem = false;
    int FRekordy = 0;
    struct TSilnik;
    std::unique_ptr<TSilnik> FSilnik;
    QByteArray FBlad;
};
