#pragma once

#include "platform/korvel/MSqlBuforOdczytow.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <QVariantMap>
#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

class TMSqlKursor;
class TMSqlNagranie;

// The values of a statement's ":name" parameters as a caller holds them, so
// that a caller with its own list (a query's parameters) need not copy them
// into a map for every run.
class TMSqlParametry
{
public:
    virtual ~TMSqlParametry() = default;
    // The value of the name (letter case ignored); nullptr when there is none.
    virtual const QVariant* Znajdz(const QString& nazwa) const = 0;
    // The same, told that the name is the statement's numer-th (from 0): a
    // holder that keeps its values in the statement's order finds it there.
    virtual const QVariant* Znajdz(const QString& nazwa, int /*numer*/) const { return Znajdz(nazwa); }
    // The name and the value at the numer-th place of a holder that keeps its values in an order; none from
    // the others.
    virtual std::pair<const QString*, const QVariant*> NaMiejscu(int /*numer*/) const { return {}; }
    // All the places of the holders below at once, each as NaMiejscu gives it: a statement's values are
    // gathered without a call for every one of them (a record's insert binds some sixty). Empty from the
    // others.
    virtual std::span<const std::pair<const QString*, const QVariant*>> Wskazania() const { return {}; }
    virtual std::span<const std::pair<QString, QVariant>> Pary() const { return {}; }
};

// Named values as a braced list at a call gives them: mostly in the order the statement names them.
using TMSqlListaParametrow = std::initializer_list<std::pair<QString, QVariant>>;

// Values a caller gives in the order the statement names them (the columns of a record's insert), each
// found at its place without comparing names with the others; a name out of place is looked for by name.
class TMSqlParyWgKolejnosci : public TMSqlParametry
{
public:
    const QVariant* Znajdz(const QString& nazwa) const override;
    const QVariant* Znajdz(const QString& nazwa, int numer) const override;
    std::pair<const QString*, const QVariant*> NaMiejscu(int numer) const override
    {
        const auto pary = Pary();
        if (numer < 0 || size_t(numer) >= pary.size())
            return {};
        return {&pary[numer].first, &pary[numer].second};
    }
};

// The values kept here, as added.
class TMSqlParametryWgKolejnosci : public TMSqlParyWgKolejnosci
{
public:
    TMSqlParametryWgKolejnosci() = default;
    TMSqlParametryWgKolejnosci(TMSqlListaParametrow lista) : FWartosci(lista) {}
    void Dodaj(const QString& nazwa, const QVariant& wartosc) { FWartosci.append({nazwa, wartosc}); }
    void Rezerwuj(qsizetype ile) { FWartosci.reserve(ile); }
    std::span<const std::pair<QString, QVariant>> Pary() const override
    {
        return {FWartosci.constData(), size_t(FWartosci.size())};
    }

private:
    QList<std::pair<QString, QVariant>> FWartosci;
};

// The values of a braced list where the call holds them, which is until the call returns: nothing copied.
class TMSqlListaWgKolejnosci : public TMSqlParyWgKolejnosci
{
public:
    explicit TMSqlListaWgKolejnosci(TMSqlListaParametrow lista) : FLista(lista) {}
    std::span<const std::pair<QString, QVariant>> Pary() const override { return {FLista.begin(), FLista.size()}; }

private:
    TMSqlListaParametrow FLista;
};

// Values that stay where their holder keeps them (the cells of a record's row) and names that outlive the
// run, given in the statement's order: a record's insert or update binds some sixty of them, and nothing is
// copied for it. A name out of place is looked for by name.
class TMSqlWskazaniaWgKolejnosci : public TMSqlParametry
{
public:
    void Dodaj(const QString& nazwa, const QVariant& wartosc) { FWartosci.append({&nazwa, &wartosc}); }
    void Rezerwuj(qsizetype ile) { FWartosci.reserve(ile); }
    const QVariant* Znajdz(const QString& nazwa) const override;
    const QVariant* Znajdz(const QString& nazwa, int numer) const override;
    std::pair<const QString*, const QVariant*> NaMiejscu(int numer) const override
    {
        if (numer < 0 || numer >= FWartosci.size())
            return {};
        return FWartosci[numer];
    }
    std::span<const std::pair<const QString*, const QVariant*>> Wskazania() const override
    {
        return {FWartosci.constData(), size_t(FWartosci.size())};
    }

private:
    QVarLengthArray<std::pair<const QString*, const QVariant*>, 80> FWartosci;
};

// The values of one run, in the order of the statement's markers. They point
// into the caller's parameters, which outlive the run, so a run copies no
// value before the engine converts it.
using TMSqlWartosci = QVarLengthArray<const QVariant*, 64>;

// One statement as an engine has prepared it. The connection keeps these per
// final text (after the dialect's rewriting, markers in place), so a
// statement run again is neither cut into pieces nor parsed by the engine.
// What a statement does to the transaction, told by its text alone: the connection and an engine that keeps
// statements back tell it alike.
struct TSterowanieTransakcji {
    enum TSterowanie : quint8 {
        Zwykle,
        Poczatek,
        Zatwierdzenie,
        NowyPunkt,
        ZwolnieniePunktu,
        CofniecieDoPunktu,
        Cofniecie
    };
    // By the statement's first word (lower case) and its text; `punkt` takes the savepoint a "savepoint",
    // "release" or "rollback" names (lower case), the last of two words or more.
    static TSterowanie Tekstu(const QString& slowo, const QString& tekst, QString* punkt = nullptr);
};

class TMSqlPolecenie : public std::enable_shared_from_this<TMSqlPolecenie>
{
public:
    virtual ~TMSqlPolecenie() = default;

    QString Tekst;         // as the engine runs it: markers in place of the ":name"s
    QString Slowo;         // its first word, lower case
    QString Tabela;        // the table an insert writes; empty for other statements
    bool Trwale = false;   // kept by the connection for later runs
    bool WUzyciu = false;  // a cursor is reading its rows
    quint64 Uzyte = 0;     // when last run, for letting go of the least used
};

// A connection to one database as the data sets use it. Every value reaches
// the engine as a bound parameter: statements carry ":name" markers and the
// values come in a map (names compare without regard to letter case).
//
// One connection serves the main window and the worker thread of a run, so
// every statement runs under the connection's recursive lock, and a cursor
// keeps the lock until it is destroyed. A caller that needs several
// statements to follow one another undisturbed (an insert and its new id)
// holds GetBlokada() around them. The id of the last insert is kept per
// calling thread, so two threads that insert at once each get their own.
//
// Statements that read or write rows are prepared once and kept (the least
// recently used go first when more than the limit are kept); the
// kept statements go after any statement that changes the schema, and with
// the connection.
//
// Queued writes: WykonajWKolejce is for inserts, updates and deletes whose
// result nobody reads (change registrations, stock, notes, link rows).
// Inside a transaction an engine that can (PostgreSQL) holds them and sends
// them together, without waiting for each: before any other statement runs
// (a read, a savepoint, the commit), and when many are waiting. A queued
// statement that fails raises there, at the next statement, with its own
// text; every statement the queue held since it was last sent is then undone,
// and a commit that meets the failure rolls the transaction back. A rollback
// drops what is waiting. A queued insert does not report its new id. Where
// the engine cannot queue (SQLite, or outside a transaction) the statement
// runs at once. Opt in only where no later statement depends on the queued
// one's effect being seen in between.
class TMSqlPolaczenie
{
public:
    TMSqlPolaczenie() = default;
    TMSqlPolaczenie(const TMSqlPolaczenie&) = delete;
    TMSqlPolaczenie& operator=(const TMSqlPolaczenie&) = delete;
    virtual ~TMSqlPolaczenie();

    // Runs a statement that gives rows.
    std::unique_ptr<TMSqlKursor> Otworz(const QString& sql, const QVariantMap& parametry = {});
    std::unique_ptr<TMSqlKursor> Otworz(const QString& sql, const TMSqlParametry& parametry);
    // The first row of a statement that gives rows (empty when there is none), for the look-ups a save asks
    // record by record: no data set is built for one row.
    QVariantList PierwszyWiersz(const QString& sql, TMSqlListaParametrow parametry);
    // Runs one statement, or each statement of a text that holds several,
    // and gives the number of rows changed.
    qint64 Wykonaj(const QString& sql, const QVariantMap& parametry = {});
    qint64 Wykonaj(const QString& sql, const TMSqlParametry& parametry);
    // A braced list of values at the call comes here rather than into a map: the values are taken in their
    // order, without a tree built and searched for every statement.
    qint64 Wykonaj(const QString& sql, TMSqlListaParametrow parametry);
    // Runs a write whose result nobody reads, possibly later (see above).
    void WykonajWKolejce(const QString& sql, const QVariantMap& parametry = {});
    void WykonajWKolejce(const QString& sql, const TMSqlParametry& parametry);
    void WykonajWKolejce(const QString& sql, TMSqlListaParametrow parametry);
    // Sends the queued writes now; raises when one failed.
    void WyslijKolejke();
    // While a batch goes without waiting (ZacznijPartieBezOczekiwan): sends the queued writes now without
    // waiting for the server's answers, so that the server runs them while the caller prepares its next
    // records; the next statement of any kind reads those answers first, and a failure among them refuses
    // the batch there as a failure sent with that statement would. Elsewhere, and on an engine that cannot,
    // nothing happens: the queue goes with the next statement as before.
    void WyslijKolejkeWTle();
    // While on (calls nest), the connection serves a run that writes record after record, each record behind a
    // savepoint that fails it as a whole (an import's batch): a write made behind a savepoint the caller holds
    // may then fail at a later statement of the same record (its release at the latest) instead of at its call.
    void WlaczZapisyPartii();
    void WylaczZapisyPartii();
    // An insert of one row into a table whose ids the engine gives, for a caller that needs the new id at once.
    // Where a write may fail later (see WlaczZapisyPartii), an engine that can (PostgreSQL) gives the row an id
    // it took ahead from the table's sequence, several at a time, and queues the insert (see above); elsewhere
    // the insert runs at once. Gives the new id, as GetOstatnieId would. Ids taken ahead and not used when the
    // run ends are gaps, as a failed insert's id is.
    qint64 WstawWKolejce(const QString& sql, const TMSqlParametry& parametry);
    // A write whose result nobody reads: queued where a write may fail later (see WlaczZapisyPartii), at once
    // elsewhere, so that a window's save still meets its failure at the call.
    void WykonajWPartii(const QString& sql, const TMSqlParametry& parametry);
    // Inside a transaction a run's batch may go without waiting for the server at every record: while on,
    // an engine that can (PostgreSQL) queues every write, savepoint and release and sends them with the next
    // read or the commit, and writes made through WykonajWPartii are queued outside a caller's savepoint too.
    // A failure then belongs to no one record: the batch is refused as a whole (CzyPartiaOdrzucona), and the
    // caller rolls it back and writes it again with this off, where each failure is met at its record. When
    // `odNowa`, the ids the engine took ahead since it was turned on are given again in the same order, as
    // the rolled-back rows that had them are gone.
    // A write whose result nobody reads and whose failure its caller meets at the call: queued only while a
    // batch goes without waiting (any failure there is met again with this off), at once elsewhere.
    void WykonajBezOczekiwania(const QString& sql, const TMSqlParametry& parametry);
    void WykonajBezOczekiwania(const QString& sql, const QVariantMap& parametry);
    void WykonajBezOczekiwania(const QString& sql, TMSqlListaParametrow parametry);
    // An insert whose new id the caller needs at once and whose failure it meets at the call: queued with an
    // id taken ahead (as WstawWKolejce) only while a batch goes without waiting, where any failure is met
    // again with this off; at once elsewhere. Gives the new id.
    qint64 WstawBezOczekiwania(const QString& sql, const QVariantMap& parametry);
    // Whether WstawBezOczekiwania queues now rather than running the insert at once: what the caller wrote
    // is then not yet on the server.
    bool CzyWstawBezOczekiwaniaWKolejce() const { return FBezOczekiwan && ZapisWPartii(); }
    // A statement whose answer the caller needs at once and which depends on no write still queued (names no
    // row they write, meets no key they hold): while a batch goes without waiting, an engine that can
    // (PostgreSQL) sends it alone, ahead of the queued writes, which stay queued to go together as they would
    // have. The server then runs it outside the savepoints still queued: a rollback to one of those refuses
    // the batch (CzyPartiaOdrzucona), as the statement stands there. Elsewhere as Wykonaj.
    qint64 WykonajPrzedKolejka(const QString& sql, const QVariantMap& parametry);
    // The same for a statement whose rows the caller reads (an insert's RETURNING).
    std::unique_ptr<TMSqlKursor> OtworzPrzedKolejka(const QString& sql, const QVariantMap& parametry);
    void ZacznijPartieBezOczekiwan();
    void ZakonczPartieBezOczekiwan(bool odNowa);
    bool CzyPartiaOdrzucona() const { return FPartiaOdrzucona; }
    // Reads a batch asks ahead, sent together: while on (calls nest), OtworzPozniej keeps each read, and an
    // engine that can (PostgreSQL) sends the kept ones in one exchange, in the order they came, at the next
    // statement of any kind (a rollback drops them instead) and at WyslijOdczyty; each read's `czytaj` then
    // gets its rows as Otworz would have given them, in that order. A failure raises there, and the reads
    // behind it give nothing. While off, a read runs at once.
    void ZacznijOdczytyRazem();
    // The end (the last of nested calls ends it): reads still kept go without a word, being for no one now.
    void PorzucOdczytyRazem();
    void OtworzPozniej(const QString& sql, const TMSqlParametry& parametry,
                       std::function<void(TMSqlKursor&)> czytaj);
    void WyslijOdczyty();
    // A batch's reads sent as WyslijOdczyty sends them, whose answers are taken group by group (GranicaOdczytow
    // parts them): the first group's at once, each later one's when a read finds no answer kept, all that
    // are left before any other exchange. So a batch's first records run from the first groups' answers
    // while the server still runs the later ones; writes meanwhile leave them to the buffer's judgement
    // (TMSqlBuforOdczytow::NotujUsuniecia). A later group is for answers only the read buffer keeps
    // (TMSqlOdczytZawczasu's): the transaction's end or a rollback to a savepoint drops it. Where reads are
    // not kept, or the engine sends them one after another, every group is read at once.
    void WyslijOdczytyGrupami();
    // The reads kept from here on are the next group's.
    void GranicaOdczytow();
    // The id the last insert of the calling thread generated; -1 when it has
    // made none.
    qint64 GetOstatnieId() const;

    virtual void StartTransakcji();
    // A transaction that is undone as a whole when any of its statements
    // fails (the unit of work of a save): an engine may then spare the
    // protection of each statement on its own (see TQORPolaczeniePostgres).
    virtual void StartTransakcjiCalosciowej() { StartTransakcji(); }
    void KoniecTransakcji();
    void WycofTransakcji();
    virtual bool GetCzyWTransakcji() = 0;
    // What a caller changed in memory on the strength of writes that are not yet committed, and how to put it
    // back: `cofnij` runs when those writes are undone (the transaction rolled back, or ended by a failure,
    // or with the connection, or the savepoint open now rolled back to) and is forgotten when the transaction
    // commits. The caller owns it: once the caller lets it go, nothing runs. Outside a transaction nothing
    // can be undone, nothing is kept and the answer is false. `cofnij` must not raise.
    using TCofniecie = std::shared_ptr<const std::function<void()>>;
    bool PrzyWycofaniu(const TCofniecie& cofnij);
    // The server kind the statements branch on.
    virtual int RodzajSerwera() const = 0;
    // The statement text as this engine will run it (dialect rewriting).
    virtual QString Przetlumacz(const QString& sql) const { return sql; }
    // Statements beyond reads and writes (by their first word) that this
    // engine keeps prepared too.
    virtual bool CzyTrwaleWSilniku(const QString& /*slowo*/) const { return false; }
    // Whether inside a transaction only the connection's own statements change what it reads.
    virtual bool CzyTransakcjaWidziTylkoSwoje() const { return false; }
    // Asks the engine to stop the statement another thread is running on this connection now: that statement
    // raises there. Called from any thread without the connection's lock (the reading thread holds it); a
    // connection with no statement running is left as it was.
    virtual void Przerwij() {}
    // From here on a connection that has once waited the whole time for another program's write lock gives
    // up at once: a run that gave up (the session's end, written as the program closes) waits no more.
    virtual void BezCzekaniaPoRezygnacji() {}
    // Reads whose answers nobody takes, for what the engine keeps of them (a new server session's caches of
    // the tables it will read): an engine that can (PostgreSQL, outside a transaction) sends them now without
    // waiting and runs them while the caller works without it; the next statement of any kind reads their
    // answers first and drops them, failures too. Elsewhere nothing is sent.
    virtual void WyslijBezOdpowiedzi(const QString& /*sql*/) {}

    std::recursive_mutex& GetBlokada() const { return FBlokada; }
    // The text an engine binds for a value: date-times as ISO text with
    // milliseconds (so they compare as text), amounts with a point, flags as
    // 0 and 1, and texts without NUL characters (no text column keeps them).
    static QString TekstParametru(const QVariant& wartosc);
    // The last statements run (time and text, values left out), oldest first.
    QStringList GetOstatniePolecenia() const;
    // How many statements the connection has run or queued since it was opened.
    qint64 GetLiczbaPolecen() const { return FLiczbaPolecen; }
    // What the engine itself did since the connection was opened: the times it waited for the server's answer
    // to what it had sent, and the statements it sent (savepoints and queued writes included); an embedded
    // engine waits for no server and counts the statements it stepped.
    struct TLicznikiSilnika {
        qint64 Oczekiwania = 0;
        qint64 Polecenia = 0;
        // The time the connection's thread spent waiting for the server's answers, where the engine counts
        // it (PostgreSQL's exchanges).
        qint64 CzasOczekiwanNs = 0;
    };
    TLicznikiSilnika GetLicznikiSilnika() const { return FLicznikiSilnika; }
    // While on (calls nest), reads inside a transaction are answered again from memory when the same statement
    // with the same values comes again and no write of this connection since touched a table it names (see
    // TMSqlBuforOdczytow): a run that repeats its look-ups record after record (an import's batch) waits
    // for each only once. Reads may then miss what other sessions commit meanwhile on an engine whose
    // transactions see it; a run opts in only where it holds what it changes for its transaction.
    void WlaczBuforOdczytow();
    void WylaczBuforOdczytow();
    // A look-up by one value (the parameter `klucz`, a column of that name in the tables it reads) whose
    // answers, rows with the id column `id`, the buffer keeps across writes naming other values or other
    // rows' ids (see TMSqlBuforOdczytow::TRegula). `sql` as the caller gives it; kept with the connection.
    void UstawKluczOdczytu(const QString& sql, const QString& klucz, const QString& id, const QStringList& tabele);
    // A look-up `sql` that is the look-up `bezPomijania` (kept under a key rule) with the rows whose id
    // column equals its parameter `pomijany` left out, and otherwise the same columns and rows: the buffer
    // answers it from what it knows of `bezPomijania` by the other parameters (see
    // TMSqlBuforOdczytow::ZnajdzBezWiersza). Kept with the connection.
    void UstawOdczytBezWiersza(const QString& sql, const QString& bezPomijania, const QString& pomijany);
    // Answers read ahead: a batch that read what many runs of a look-up would give by one statement hands
    // each run's rows (names, types and rows filled in, Od from PoczatekOdczytuZawczasu taken before that
    // statement ran) to ZachowajOdczyt, which keeps them under the key the look-up `sql` with `parametry`
    // is kept by, under the same rules as the answer of a read; a look-up's answer of no rows is kept too.
    // The mark is 0, and nothing is kept, while reads are not kept or no transaction is open.
    quint64 PoczatekOdczytuZawczasu();
    // Whether what the open transaction read stays what a read again would give until this connection writes
    // the tables read: a transaction that sees no other session's commits, or one whose reads the read buffer
    // answers again (a run that turns it on takes its answers as they were, other sessions' commits meanwhile
    // missed). False outside a transaction. Asked under one lock: the kept answers of a record's checks ask
    // it at every record.
    bool CzyOdczytyTrwaja();
    // Whether the read buffer holds a good answer of the look-up `sql` with `parametry` (a read of it would
    // not reach the engine).
    bool CzyOdczytZachowany(const QString& sql, const TMSqlParametry& parametry);
    // Whether the engine takes a list of values as one bound array ("= any"), as TMSqlOdczytZawczasu asks.
    virtual bool GetCzyListyJakoTablice() const { return false; }
    // Whether the engine sends the reads OtworzPozniej keeps in one exchange (else one after another).
    virtual bool GetCzyOdczytyRazem() const { return false; }
    void ZachowajOdczyt(const QString& sql, const TMSqlParametry& parametry,
                        std::shared_ptr<TMSqlBuforOdczytow::TWpis> wpis);
    // A batch's answers of the look-up `sql`, each kept in turn exactly as ZachowajOdczyt keeps it: the
    // lock, the statement's parts and the checks that stay the same from one answer to the next are taken
    // once for them all (a batch read ahead keeps thousands).
    struct TZachowywany {
        const TMSqlParametry* Parametry;
        std::shared_ptr<TMSqlBuforOdczytow::TWpis> Wpis;
    };
    void ZachowajOdczyty(const QString& sql, std::span<TZachowywany> odczyty);
    // An answer to fill in and a row to read into for ZachowajOdczyty, out of those the read buffer let go
    // of at its last clearing (TMSqlBuforOdczytow::NowyWpis, WolnyWiersz): new ones while it keeps no reads.
    std::shared_ptr<TMSqlBuforOdczytow::TWpis> NowyWpisOdczytu();
    QVariantList WolnyWierszOdczytu();
    // What the look-up `sql` gives now, known from what this connection itself has just written: the rows
    // exactly as the engine would give them, kept as its answer (as ZachowajOdczyt keeps one) until a write
    // makes it stale.
    void ZachowajZapisany(const QString& sql, const TMSqlParametry& parametry, const QStringList& nazwy,
                          const QList<TMFieldType>& typy, QList<QVariantList> wiersze);
    // Whether an insert of the open transaction took `id` of the column ahead from its sequence, while the
    // read buffer is on: no other session has rows naming it.
    bool CzyIdWzieteWTransakcji(const QString& kolumna, qint64 id);
    // The answer of the look-up `sql` with `parametry` where the caller knows it without the engine (the rows
    // a write it just made put in): `wiersze` with the columns the look-up gave when it last reached the
    // engine in this transaction, kept as ZachowajOdczyt keeps one, as of now, so given right after that
    // write. Nothing is kept before the look-up has run once, nor while reads are not kept.
    void ZachowajOdczytZnany(const QString& sql, const TMSqlParametry& parametry, QList<QVariantList> wiersze);

    // For finding where the waits come from (a benchmark's tally): while on, each wait is also counted under
    // the text of the statement whose answer it waited for (an embedded engine: each statement stepped).
    void SetSpisOczekiwan(bool wlaczony);
    QHash<QString, qint64> GetSpisOczekiwan() const;
    // For a benchmark's engine-alone reference: while one is set, the engine records in it every statement it
    // hands over, with its values and where it waited (see TMSqlNagranie); nullptr stops it.
    void SetNagranie(std::shared_ptr<TMSqlNagranie> nagranie)
    {
        std::lock_guard<std::recursive_mutex> blokada(FBlokada);
        FNagranie = std::move(nagranie);
    }
    // A mark of the data this connection's reads see: while it stays the same and is not zero, a read gives
    // what it gave before. It moves with every statement that is not a read (by its first word), a rollback to
    // a savepoint included; opening and releasing one leave it. Zero where reads may see other sessions'
    // commits at any time: outside a transaction, or on an engine whose transactions see them.
    quint64 PodajWersjeDanych();
    // For a caller that keeps what it worked out from the rows of some tables (a record's checks before its
    // save) for as long as nothing this connection does could change it: a mark of the connection's
    // transaction and writes. Transakcja is 0 outside a transaction; a begin, a commit, a rollback (to a
    // savepoint too) and a transaction ended by releasing its savepoint give the next one another.
    struct TZnakZapisow {
        quint64 Transakcja = 0;
        quint64 Zapis = 0;
    };
    TZnakZapisow PodajZnakZapisow();
    // Asks the connection to watch its writes to `tabela`, telling those that touch only the rows of one id
    // in the column `kolumnaId` (empty: every write counts as touching any row). Kept with the connection.
    void ObserwujZapisy(const QString& tabela, const QString& kolumnaId = {});
    // Whether `znak` still stands for `tabele` (each watched): the same transaction, and since then no
    // write of this connection to them but to the rows of `id` alone. Other sessions' commits are not for
    // this connection to tell.
    bool BezZapisowOd(const TZnakZapisow& znak, const QStringList& tabele, qint64 id);

    void SetLimitPolecen(int limit);
    int GetIlePolecen() const;
    // Lets go of every kept statement.
    void WyczyscPolecenia();

protected:
    // The engine's share. A statement comes from NowePolecenie with its text
    // and marks filled in by the connection; the engine prepares it when it
    // first runs it. Values are given in the order of the markers
    // Znacznik(1), Znacznik(2), ... Called with the lock held.
    virtual std::unique_ptr<TMSqlPolecenie> NowePolecenie() = 0;
    virtual std::unique_ptr<TMSqlKursor> OtworzWSilniku(const std::shared_ptr<TMSqlPolecenie>& polecenie,
                                                        const TMSqlWartosci& wartosci) = 0;
    virtual qint64 WykonajWSilniku(TMSqlPolecenie& polecenie, const TMSqlWartosci& wartosci) = 0;
    // Several reads at once (see OtworzPozniej): a cursor for each, in their order; here one after another.
    using TOdczytyWSilniku = std::vector<std::pair<std::shared_ptr<TMSqlPolecenie>, TMSqlWartosci>>;
    virtual std::vector<std::unique_ptr<TMSqlKursor>> OtworzWieleWSilniku(const TOdczytyWSilniku& odczyty);
    virtual QString Znacznik(int numer) const = 0;
    // A kept statement the connection lets go of.
    virtual void ZwolnijWSilniku(TMSqlPolecenie& /*polecenie*/) {}
    // Whether the engine ever queues a write (KolejkujWSilniku, WstawWKolejceWSilniku): one that never does
    // is not asked, and the statement runs at once without being handed to it first.
    virtual bool CzyKolejkujeWSilniku() const { return false; }
    // Queued writes: false when the engine runs the statement at once instead.
    virtual bool KolejkujWSilniku(const std::shared_ptr<TMSqlPolecenie>& /*polecenie*/,
                                  const TMSqlWartosci& /*wartosci*/)
    {
        return false;
    }
    virtual void WyslijKolejkeWSilniku() {}
    virtual void WyslijKolejkeWTleWSilniku() {}
    virtual void PorzucKolejkeWSilniku() {}
    // An insert queued with an id taken ahead (see WstawWKolejce): the id, or -1 when the engine runs it at
    // once instead. Called only while a run's records are written; the ids left over go with
    // PoWylaczeniuZapisowPartii. The id column of the table a statement queued by WstawWKolejceWSilniku
    // inserts into, or empty.
    virtual QString KolumnaIdWKolejceWSilniku(const TMSqlPolecenie& /*polecenie*/) const { return {}; }
    virtual qint64 WstawWKolejceWSilniku(const std::shared_ptr<TMSqlPolecenie>& /*polecenie*/,
                                         const TMSqlWartosci& /*wartosci*/)
    {
        return -1;
    }
    virtual void PoWylaczeniuZapisowPartii() {}
    // A batch that goes without waiting (see ZacznijPartieBezOczekiwan) begins, and ends written again from
    // its beginning or not.
    virtual void PoczatekPartiiBezOczekiwanWSilniku() {}
    virtual void KoniecPartiiBezOczekiwanWSilniku(bool /*odNowa*/) {}
    bool CzyBezOczekiwan() const { return FBezOczekiwan; }
    // The statement runs for WykonajPrzedKolejka.
    bool CzyPrzedKolejka() const { return FPrzedKolejka; }
    // An engine reports a failure met while a batch goes without waiting.
    void OdrzucPartie()
    {
        if (FBezOczekiwan)
            FPartiaOdrzucona = true;
    }
    // A rollback to the savepoint `punkt`: what is queued behind it is dropped, and only that.
    virtual void PorzucKolejkeDoPunktuWSilniku(const QString& /*punkt*/) { PorzucKolejkeWSilniku(); }
    // After a statement that changed the schema: what the engine keeps of the tables' shape is stale.
    virtual void PoZmianieSchematuWSilniku() {}
    // GetCzyWTransakcji asked with the connection's lock held: the connection asks it around most statements,
    // and an engine that can tells it without taking the lock once more.
    virtual bool CzyWTransakcjiPodBlokada() { return GetCzyWTransakcji(); }
    // An engine that, with the lock held, tells each change of whether a transaction is open as its steps
    // make it (OglosWTransakcji) lets that and PodajWersjeDanych be read without the lock: a record's checks
    // ask them dozens of times. It calls OglaszajTransakcje once, while it is being made.
    void OglaszajTransakcje() { FOglaszaTransakcje = true; }
    void OglosWTransakcji(bool wTransakcji)
    {
        if (wTransakcji != FWTransakcjiOgloszone.load(std::memory_order_relaxed))
            ZmienWTransakcjiOgloszone(wTransakcji);
    }
    bool GetCzyWTransakcjiOgloszone() const { return FWTransakcjiOgloszone.load(std::memory_order_acquire); }
    // Before any statement other than a rollback, the queued writes are sent: here at once, or by an engine
    // that sends them in the same exchange as the statement itself (which then never runs when one failed).
    virtual void PrzedPoleceniemWSilniku() { WyslijKolejkeWSilniku(); }
    // Engines report the id an insert generated through this, with the lock held.
    void UstawOstatnieId(qint64 id);
    // Engines count their waits and the statements they send through these.
    void PoliczOczekiwanie(const QString& tekst)
    {
        ++FLicznikiSilnika.Oczekiwania;
        Spisz(tekst);
    }
    void PoliczPolecenia(qint64 ile = 1) { FLicznikiSilnika.Polecenia += ile; }
    void PoliczCzasOczekiwania(qint64 ns) { FLicznikiSilnika.CzasOczekiwanNs += ns; }
    void Spisz(const QString& tekst)
    {
        if (FSpisOczekiwan)
            ++(*FSpisOczekiwan)[tekst];
    }
    // Where the engine records what it hands over; nullptr, nearly always.
    TMSqlNagranie* Nagranie() const { return FNagranie.get(); }

private:
    struct TPolecenie {
        qint64 Czas; // ms since the epoch
        QString Sql;
    };
    // One statement of a text, cut and rewritten once.
    struct TZapisyTabeli;
    struct TCzesc : TSterowanieTransakcji {
        QString Zrodlo;      // as written, for the record of statements run
        QString Tekst;       // as the engine runs it
        QStringList Nazwy;   // the parameters, in the order of their markers
        // The callers' names last found at each place: a caller that names its values with the same texts
        // (literals, a record's column names) is not compared with the statement again. The copy kept here
        // shares the text's data, which therefore cannot change.
        mutable QStringList NazwyPodane;
        QString Slowo;
        QString Tabela;
        bool Trwale;          // worth keeping prepared
        bool Wycofuje;        // a rollback: what is queued is dropped
        bool ZmieniaSchemat;  // the kept statements go after it
        // What it does to the transaction, for what PrzyWycofaniu keeps.
        TSterowanie Sterowanie = Zwykle;
        // The savepoint a "savepoint", "release" or "rollback to" names (lower case).
        QString Punkt;
        // The kept statement last found for it, so that a run of a known
        // text looks nothing up; it is good while no kept statement has gone
        // since (FZwolnione has not moved).
        mutable TMSqlPolecenie* Znane = nullptr;
        mutable quint64 ZnaneOd = 0;
        // For the read buffer: the text's words, and whether its answers may be kept (-1 not known yet).
        mutable std::shared_ptr<const TMSqlBuforOdczytow::TSlowa> Slowa;
        mutable int DoBufora = -1;
        // Whether it may change data (no read, no savepoint opened or released); -1 not known yet.
        mutable int Zapisuje = -1;
        mutable std::shared_ptr<const TMSqlBuforOdczytow::TRegula> Regula;
        mutable int NrKlucza = -1;
        mutable quint64 RegulaOd = 0;
        // Its text's number in the buffer's keys (0: not given yet).
        mutable quint64 NrBufora = 0;
        // The id column of the answers kept for it (ZachowajOdczyt) as last found: by the names, whose copy
        // here shares their data (which therefore cannot change), and the rule they were looked up for
        // (held, so that no other rule comes at its address).
        mutable QStringList NazwyWpisu;
        mutable std::shared_ptr<const TMSqlBuforOdczytow::TRegula> RegulaWpisu;
        mutable int KolumnaIdWpisu = -1;
        // For ObserwujZapisy, made ready at the first write after the watched tables last changed
        // (FObserwacjeOd): the watched table written (lower case, empty: none, or none that can be told),
        // and the parameter holding the id of the rows it touches (-1: rows of any id).
        mutable QString TabelaObserwowana;
        // Its writes' record in FObserwowane, which stays where it is until a watch changes.
        mutable TZapisyTabeli* ZapisyObserwowanej = nullptr;
        mutable int NrIdObserwowanego = -1;
        mutable bool ZapisNieznany = false;
        mutable quint64 ObserwacjaOd = 0;
    };
    using TCzesci = QList<TCzesc>;

    std::shared_ptr<const TCzesci> Czesci(const QString& sql, bool podziel);
    std::shared_ptr<const TCzesci> ZnajdzCzesci(const QString& sql, bool podziel);
    TCzesc Przygotuj(const QString& sql) const;
    static TMSqlWartosci Wartosci(const TCzesc& czesc, const TMSqlParametry& parametry);
    // Wartosci of many holders alike (a batch's answers read ahead): `miejsca` and `nazwy`, empty at the
    // first, keep where the statement's values stood in the holder they were found in and its names.
    static TMSqlWartosci WartosciWgMiejsc(const TCzesc& czesc, const TMSqlParametry& parametry,
                                          std::vector<int>& miejsca, std::vector<const QString*>& nazwy);
    std::shared_ptr<TMSqlPolecenie> Polecenie(const TCzesc& czesc);
    TMSqlPolecenie* Zachowane(const TCzesc& czesc);
    std::shared_ptr<TMSqlPolecenie> Nowe(const TCzesc& czesc, bool trwale);
    void UsunNajstarsze();
    qint64 WykonajCzesc(const TCzesc& czesc, const TMSqlParametry& parametry);
    // WykonajCzesc in two: what goes before the statement, and its run with its values gathered.
    void PrzedCzescia(const TCzesc& czesc);
    qint64 WykonajZebrane(const TCzesc& czesc, const TMSqlWartosci& wartosci);
    void Zapamietaj(const QString& sql);

    mutable std::recursive_mutex FBlokada;
    // The id of the last insert of the thread that inserted last, found without a look-up (a run inserts from
    // one thread, record after record), and those of the other threads.
    void* FWatekOstatniegoId = nullptr;
    qint64 FOstatnieIdWatku = -1;
    QHash<void*, qint64> FOstatnieId;
    // Kept as run and written out only for a report: every statement passes
    // here, so they go round a fixed ring.
    static constexpr int IlePolecenWPamieci = 20;
    TPolecenie FOstatniePolecenia[IlePolecenWPamieci];
    int FIlePolecenWPamieci = 0;
    int FNastepnePolecenie = 0;
    qint64 FLiczbaPolecen = 0;
    TLicznikiSilnika FLicznikiSilnika;
    std::unique_ptr<QHash<QString, qint64>> FSpisOczekiwan;
    std::shared_ptr<TMSqlNagranie> FNagranie;
    std::unique_ptr<TMSqlBuforOdczytow> FBuforOdczytow;
    QHash<QString, std::shared_ptr<const TMSqlBuforOdczytow::TRegula>> FRegulyOdczytu;
    quint64 FWersjaRegul = 1;
    int FWlaczeniaBufora = 0;
    // UstawOdczytBezWiersza: the look-up without the row, and the parameter naming it.
    QHash<QString, std::pair<QString, QString>> FOdczytyBezWiersza;
    // The texts UstawKluczOdczytu and UstawOdczytBezWiersza were last given, one slot per place of their data
    // (a run tells the same few texts record after record, which neither table ever lets go of): a text
    // found in its slot is told already, without hashing it. A slot holds its text, so no other text's data
    // can lie where its does.
    std::array<QString, 16> FOstatnieKluczeOdczytu;
    std::array<QString, 16> FOstatnieBezWiersza;
    std::shared_ptr<const TMSqlBuforOdczytow::TWpis> OdczytBezWiersza(const TCzesc& czesc,
                                                                      const TMSqlWartosci& wartosci);
    int FWlaczeniaZapisowPartii = 0;
    bool FBezOczekiwan = false;
    bool FPartiaOdrzucona = false;
    bool FPrzedKolejka = false;
    // A run's records are written and the caller holds a savepoint open, or the batch fails as a whole: a
    // write may fail later.
    bool ZapisWPartii() const { return FWlaczeniaZapisowPartii > 0 && (!FPunkty.isEmpty() || FBezOczekiwan); }
    std::unique_ptr<TMSqlKursor> OtworzZBufora(const TCzesc& czesc, const TMSqlWartosci& wartosci);
    // The answer the read buffer gives without the engine, or null; `klucz` is then set when the engine's
    // answer is to be kept (by Zachowujacy), and left with no text's number (0) when the read is not for
    // the buffer.
    std::unique_ptr<TMSqlKursor> ZBufora(const TCzesc& czesc, const TMSqlWartosci& wartosci, TKluczOdczytu& klucz);
    std::unique_ptr<TMSqlKursor> Zachowujacy(const TCzesc& czesc, const TMSqlWartosci& wartosci,
                                             TKluczOdczytu klucz, std::unique_ptr<TMSqlKursor> kursor);
    // The reads OtworzPozniej keeps: the text, the values copied, and who takes the rows.
    struct TOdczytPozniej {
        QString Sql;
        std::shared_ptr<const TCzesci> Czesci;
        TMSqlParametryWgKolejnosci Parametry;
        std::function<void(TMSqlKursor&)> Czytaj;
        int Grupa = 0;
    };
    std::vector<TOdczytPozniej> FOdczytyPozniej;
    int FGrupaOdczytow = 0;
    // The reads WyslijOdczytyGrupami sent whose answers are still to be taken, in the order they were sent.
    struct TCzytanieOdlozone {
        std::function<void(TMSqlKursor&)> Czytaj;
        std::unique_ptr<TMSqlKursor> Kursor;
        int Grupa = 0;
    };
    std::deque<TCzytanieOdlozone> FCzytaniaOdlozone;
    // The first group's answers of those still to be taken; false where none is.
    bool CzytajGrupeOdlozonych();
    void PorzucOdlozone();
    void WyslijOdczytyWSilniku(bool grupami);
    void CzytajOdlozone()
    {
        while (CzytajGrupeOdlozonych()) {
        }
    }
    // WyslijOdczyty with the lock held: with no read kept (nearly always) the lock is not taken again.
    void WyslijOdczytyPodBlokada()
    {
        if (!FOdczytyPozniej.empty())
            WyslijOdczyty();
    }
    int FOdczytyRazem = 0;
    // Whether the read's answers may be kept now; its words and rule made ready.
    bool DoBufora(const TCzesc& czesc);
    // The key the read buffer knows the read's answer by: its text's number, then its values.
    TKluczOdczytu KluczBufora(const TCzesc& czesc, const TMSqlWartosci& wartosci);
    // The number of each final text that has been read through the buffer (see KluczBufora); let go of
    // when it holds too many (texts made anew each time), the numbers going on from the last one.
    QHash<QString, quint64> FNumeryBufora;
    quint64 FOstatniNumerBufora = 0;
    static constexpr qsizetype NajwiecejNumerowBufora = 4096;
    quint64 FWersjaDanych = 1;
    quint64 FTransakcja = 1;
    // What an engine that tells them (see OglaszajTransakcje) last told, and what PodajWersjeDanych gives
    // then: written with the lock held, read without it. The answer is one word, so a reader on another
    // thread never pairs one moment's version with another moment's transaction.
    bool FOglaszaTransakcje = false;
    std::atomic<bool> FWTransakcjiOgloszone{false};
    std::atomic<quint64> FWersjaOgloszona{0};
    void ZmienWTransakcjiOgloszone(bool wTransakcji);
    void OglosWersje();
    // The writes to each watched table: the mark of the last, and the id all those after PrzedSeria wrote
    // the rows of alone (-1: none).
    struct TZapisyTabeli {
        QString KolumnaId;
        quint64 Ostatni = 0;
        qint64 IdSerii = -1;
        quint64 PrzedSeria = 0;
    };
    QHash<QString, TZapisyTabeli> FObserwowane;
    // The watch of a table asked after by name (null: none), found by where the name's data lies when it is
    // written in a caller's source (static data, never moved or changed): callers ask at every record. Each
    // holds while the watches stand as they stood when it was found (FObserwacjeOd), the watches' records
    // staying where they are until then.
    struct TZnanaObserwowana {
        const void* Dane = nullptr;
        qsizetype Dlugosc = 0;
        quint64 Od = 0;
        const TZapisyTabeli* Zapisy = nullptr;
    };
    std::array<TZnanaObserwowana, 32> FZnaneObserwowane;
    const TZapisyTabeli* ZapisyObserwowanej(const QString& tabela);
    // The table and id column names written in a caller's source (static data) whose watch stands as
    // ObserwujZapisy was asked it, by where their data lies: each while the watches stand as they stood
    // then (FObserwacjeOd).
    struct TStalaObserwacja {
        std::pair<std::pair<const void*, qsizetype>, std::pair<const void*, qsizetype>> Nazwy;
        quint64 Od = 0;
    };
    std::array<TStalaObserwacja, 32> FObserwowaneStale;
    quint64 FObserwacjeOd = 1;
    // The mark of the last write whose table could not be told.
    quint64 FZapisNieznany = 0;
    void ObserwujZapis(const TCzesc& czesc, const TMSqlWartosci& wartosci, qint64 idWstawionego,
                       const QString& kolumnaIdWstawionego);
    void PoPoleceniu(const TCzesc& czesc, const TMSqlWartosci& wartosci, qint64 idWstawionego = -1,
                     const QString& kolumnaIdWstawionego = {});
    // What PrzyWycofaniu keeps, each with how many of the callers' savepoints were open when it came.
    struct TWycofanie {
        qsizetype Poziom;
        std::weak_ptr<const std::function<void()>> Cofnij;
    };
    std::vector<TWycofanie> FWycofania;
    // The savepoints the callers hold open, outermost first.
    QStringList FPunkty;
    void PoKoncuCzesci(const TCzesc& czesc, bool wTransakcji, bool udana);
    // Runs and forgets what came while more than `poziom` savepoints were open, newest first.
    void Wycofaj(qsizetype poziom);
    // The texts last run of each kind, known by where their data lies before any lookup: an import runs the
    // same few dozen texts in turn, record after record.
    struct TOstatni {
        QString Tekst;
        std::shared_ptr<const TCzesci> Czesci;
    };
    static constexpr int IleOstatnich = 64;
    TOstatni FOstatnieDoOtwarcia[IleOstatnich];
    TOstatni FOstatnieDoWykonania[IleOstatnich];
    // Texts as given, cut into their statements (Otworz does not cut).
    QHash<QString, std::shared_ptr<const TCzesci>> FTekstyDoOtwarcia;
    QHash<QString, std::shared_ptr<const TCzesci>> FTekstyDoWykonania;
    // The same known by where the text's data lies, which spares hashing the
    // text: texts written in the source (static data, which never moves), and
    // the keys of the maps above (shared, so unchanged while kept).
    QHash<std::pair<const void*, qsizetype>, std::shared_ptr<const TCzesci>> FStaleDoOtwarcia;
    QHash<std::pair<const void*, qsizetype>, std::shared_ptr<const TCzesci>> FStaleDoWykonania;
    // Prepared statements by final text.
    QHash<QString, std::shared_ptr<TMSqlPolecenie>> FPolecenia;
    quint64 FLicznikUzyc = 0;
    // How many times kept statements have been let go of.
    quint64 FZwolnione = 0;
    int FLimitPolecen = 256;
};
