#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct pg_conn;
class TMSqlNagranie;

// The engine alone on PostgreSQL, as a benchmark's reference: a libpq connection of its own and the
// statements of one record, each prepared once on the server. The connection stays in pipeline mode: a write
// whose result nobody reads is only sent, and goes to the server with whatever follows it; a read ends the
// exchange and waits for every answer before it, which is what the data layer's queued writes give at the
// least.
class TSamSilnikPostgres
{
public:
    // The texts mark values as "?1" or ":Nazwa", as the SQLite references do; each distinct mark becomes one
    // numbered value of the server's statement.
    TSamSilnikPostgres(const QString& parametryPolaczenia, const std::vector<const char*>& teksty);
    // The same for running again what a connection of the program sent the server (see TMSqlNagranie), with
    // the session settings that connection makes: each of the recording's texts prepared once for each set
    // of value kinds it ran with, as the program's connection prepares it (and again as the runs of one that
    // binds whole lists double, as it does too).
    TSamSilnikPostgres(std::shared_ptr<const TMSqlNagranie> nagranie, const QString& parametryPolaczenia);
    ~TSamSilnikPostgres();
    TSamSilnikPostgres(const TSamSilnikPostgres&) = delete;
    TSamSilnikPostgres& operator=(const TSamSilnikPostgres&) = delete;

    // Why the server TRELVO_TEST_PG names cannot be used; empty when it answers.
    static QByteArray Niedostepny();

    // False when the server was not reached or a statement did not prepare; Blad says why.
    bool Gotowy() const { return FGotowy; }
    const QByteArray& Blad() const { return FBlad; }
    // The values of a statement's next run, by the number Numer gives less one; a null array is NULL.
    std::vector<QByteArray>& Wartosci(int polecenie) { return FPolecenia[size_t(polecenie)].Wartosci; }
    int Numer(int polecenie, const char* nazwa) const;
    // The value of a named mark (":Nazwa") for the statement's next run.
    void Ustaw(int polecenie, const char* nazwa, const QByteArray& wartosc)
    {
        Wartosci(polecenie)[size_t(Numer(polecenie, nazwa) - 1)] = wartosc;
    }
    // Sends the statement with its values, its answer read later.
    void Wyslij(int polecenie);
    // Sends the statement and waits for its answer and every one before it: the first column of its first
    // row, 0 without a row, -1 when a statement failed.
    long long Czytaj(int polecenie);
    // Records 0 .. liczba - 1 as the imports batch them: one transaction, committed every 500 records and at
    // the end, each commit waited for; false when a statement failed.
    bool Partiami(int liczba, const std::function<bool(int)>& rekord);
    // The recording's statements in its order, each exchange of the program's sent as one: its statements
    // in the pipeline and their answers waited for where the program waited; false when one failed.
    bool Odtworz();

private:
    struct TPolecenie {
        QByteArray Nazwa;
        // A statement the server does not prepare, sent as it is.
        QByteArray Tekst;
        QByteArrayList Znaczniki;
        std::vector<QByteArray> Wartosci;
        // A recorded statement that binds whole lists is prepared again as its runs double, as the program's
        // connection does (TQORPolaczeniePostgres::CzyListowy): its text and value types for that.
        QByteArray TekstPrzygotowania;
        std::vector<unsigned> Typy;
        bool Listowy = false;
        int Uruchomienia = 0;
        int NastepnePrzygotowanie = 0;
        int Przygotowania = 1;
    };

    void WyslijTekst(const char* sql);
    long long Synchronizuj();

    pg_conn* FPolaczenie = nullptr;
    std::vector<TPolecenie> FPolecenia;
    std::shared_ptr<const TMSqlNagranie> FNagranie;
    // For each statement of the recording, in its order, the prepared statement it runs as.
    std::vector<int> FWgWpisow;
    // The texts of the exchange under way, and which of its statements failed first, for the failure's
    // report.
    std::vector<int> FWymiana;
    int FNumerBledu = -1;
    int FWyslane = 0;
    bool FGotowy = false;
    QByteArray FBlad;
};
