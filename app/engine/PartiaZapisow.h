#pragma once

#include <algorithm>

#include "platform/korvel/OczekiwanieNaOperatora.h"

#include <QString>
#include <functional>
#include <optional>

class TQORBazaDanych;

// The writes of an import run in batches of records: one transaction
// committed every RekordyWPartii records and at every end of the run, each
// record's writes behind a savepoint of their own (ZaPunktemZapisu), so that
// a commit per record does not set the pace, a refused record leaves nothing
// of itself and a crash loses at most the batch in progress. A transaction
// the caller already holds is left to the caller: the run only writes in it.
// While the run's thread waits for the operator (a question, an edit window),
// the batch is committed and the next one begins after the answer: an open
// transaction would keep every other program from writing for as long as the
// window stays open.
//
// Whether a record is new is decided against what the database holds inside the batch's transaction, and two
// imports' decisions take turns: the embedded engine's transaction holds the write lock from its beginning,
// and on PostgreSQL every batch begins with a lock of the import's kind that lasts until its commit (see
// Zablokuj). A batch takes that lock first, before it reads or locks anything else, so that a batch waiting
// for it holds nothing another one could wait for: two imports never deadlock on it. An import that writes
// the rows of another kind's records (a goods import linking its goods to their producer and suppliers
// updates those contractors' rows) takes that kind's lock too, right after its own: two batches that each
// hold rows the other wants would otherwise wait for each other until the server broke one off. The locks are
// always taken in the order goods, contractors, warehouses.
class TPartiaZapisow : private TOczekiwanieNaOperatora::TPrzerwa
{
public:
    // The locks of the imports' decisions, one per kind of record they add: imports of one kind take turns
    // batch by batch, a goods import and a contractor import go side by side unless the goods import writes
    // contractors' rows. A warehouse either may add is decided under a lock of its own, taken after the
    // kind's.
    enum TBlokada { BlokadaKontrahentow = 1, BlokadaTowarow = 2, BlokadaMagazynow = 3 };
    static constexpr int DomyslnieRekordyWPartii = 500;
    // Records a batch holds; tests set 1 to compare a run with batches with one committed record by record.
    static inline int RekordyWPartii = DomyslnieRekordyWPartii;
    // On a server a batch first goes without waiting for it at each record (see
    // TMSqlPolaczenie::ZacznijPartieBezOczekiwan), and is written again record by record when the server
    // refuses any of it; tests turn it off to compare with record by record from the start.
    static inline bool BezOczekiwan = true;
    // In a batch that goes without waiting, the writes of every so many records go to the server without
    // waiting for its answers (TMSqlPolaczenie::WyslijKolejkeWTle): it runs them while the run reads and
    // prepares the next records, instead of all of the batch's at its commit while the run waits.
    static constexpr int DomyslnieRekordyWTle = 100;
    static inline int RekordyWTle = DomyslnieRekordyWTle;
    // While the run goes, a server's connection answers a look-up repeated inside the batch from memory (see
    // TMSqlPolaczenie::WlaczBuforOdczytow); tests turn it off to compare with every look-up asked.
    static inline bool BuforOdczytow = true;
    // The embedded engine reads its file in less time than the buffer's bookkeeping of the batch's writes
    // takes (measured with the look-ups read ahead too): off there unless a measurement asks for it.
    static inline bool BuforOdczytowNaSQLite = false;

    TPartiaZapisow(const TQORBazaDanych& baza, TBlokada blokada);
    ~TPartiaZapisow() override;
    TPartiaZapisow(const TPartiaZapisow&) = delete;
    TPartiaZapisow& operator=(const TPartiaZapisow&) = delete;

    // The lock of another kind whose rows the run's records write, taken after the run's own in every batch.
    void BlokujTez(TBlokada blokada) { FDruga = blokada; }

    void Zacznij();
    // One more record of the batch: a full batch is committed and the next
    // one begun.
    void PoRekordzie();
    // Whether no record of the batch begun has been taken yet: what the batch's records will look up may be
    // read for all of them now.
    bool CzyPoczatekPartii() const { return FRekordy == 0; }
    // The records the batch begun takes after the one in progress.
    int RekordyPoBiezacym() const { return std::max(RekordyWPartii - FRekordy - 1, 0); }
    // The batch in progress goes without waiting (see DecyzjeAktualne).
    bool CzyBezOczekiwan() const { return FBezOczekiwan; }
    // The run's records, batch after batch: `rekord` takes one (false when the run is over, which keeps the
    // last batch). Where a batch goes without waiting, `zapamietaj` keeps at its beginning what the run holds
    // in memory (the input's place, counters, the skipped-records file, dictionaries); when the server refuses
    // any of the batch, the batch is rolled back, `przywroc` puts that back and the batch is taken again
    // record by record, where each failure is met at its own record as it always was. `koniec` runs when
    // such a batch is over: kept (false) or to be taken again (true).
    void Przebieg(const std::function<bool()>& rekord, const std::function<void()>& zapamietaj,
                  const std::function<void()>& przywroc, const std::function<void(bool)>& koniec);
    // Every end keeps what the records wrote, as a commit per record would.
    // A commit that fails is rolled back, and raises again only when
    // zgloszBlad (an end already on its way with an error keeps that one).
    void Zakoncz(bool zgloszBlad);
    // The run stopped because the batch after a record could not begin (the database stayed locked): that
    // record was kept whole, and no record of the next batch was begun.
    bool CzyPrzerwanaMiedzyRekordami() const { return FMiedzyRekordami; }

    // Takes the lock for the rest of the open transaction: on PostgreSQL an advisory lock held until the
    // commit or rollback; nothing on the embedded engine, whose writer holds the whole database's lock. With
    // `druga`, that one's lock right after it, in the same wait for the server.
    static void Zablokuj(const TQORBazaDanych& baza, TBlokada blokada, std::optional<TBlokada> druga = {});

    // Called between two batches, when the run holds no transaction (tests let another program's batch in).
    std::function<void()> MiedzyPartiami;
    // The run's own work between two batches, when it holds no transaction (after MiedzyPartiami).
    std::function<void()> PoPartii;
    // The run's work for the next batch that asks the database nothing (reading its records and what they
    // will look up), at a full batch that goes without waiting: the batch's last writes go to the server
    // first without waiting, and the server runs them beside this work instead of after it, before the
    // commit. The decisions of the next batch's records still wait for its own transaction.
    std::function<void()> PrzedZatwierdzeniem;
    // Just before a batch that goes without waiting is committed: false where a decision its records took
    // from the batch's reads ahead no longer holds (another program committed since), and the batch is then
    // taken again record by record, each record asking the database itself.
    std::function<bool()> DecyzjeAktualne;

    // The writes of one record: inside a transaction behind the named
    // savepoint, so that a failure leaves nothing of them and the batch goes
    // on; outside one, as they are.
    static void ZaPunktemZapisu(const TQORBazaDanych& baza, const QString& punkt,
                                const std::function<void()>& zapis);

private:
    bool Przed() override;
    void Po() override;
    void Odlacz();

    const TQORBazaDanych& FBaza;
    TBlokada FBlokada;
    std::optional<TBlokada> FDruga;
    bool FWlasnaTransakcja = false;
    int FRekordy = 0;
    bool FMiedzyRekordami = false;
    // Set as the thread's break while the batch runs, with the one it replaced.
    bool FPodlaczona = false;
    bool FZBuforem = false;
    bool FZapisyPartii = false;
    // The batch in progress goes without waiting, and is written again from its beginning if refused.
    bool FBezOczekiwan = false;
    // Record by record until the batch in progress ends (it is being written again, or began in the middle
    // of a record after the operator's answer).
    bool FRekordPoRekordzie = false;
    // The batch's commit before a question was refused: the batch is to be written again.
    bool FOdrzuconaPrzedPytaniem = false;
    bool FSerwer = false;
    std::function<void(bool)> FKoniecPartii;
    void ZacznijBezOczekiwan();
    void ZakonczBezOczekiwan(bool odNowa);
    bool CzyOdrzucona() const;
    bool CzyDecyzjeAktualne() const { return !FBezOczekiwan || !DecyzjeAktualne || DecyzjeAktualne(); }
    TOczekiwanieNaOperatora::TPrzerwa* FPoprzednia = nullptr;
};
