#pragma once

#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORScalanieZapisow.h"

#include <QByteArrayList>
#include <QHash>
#include <memory>
#include <optional>
#include <vector>

struct pg_conn;
struct pg_result;
struct pg_cancel;

namespace QORPolaczeniePostgres_detail
{
class TParametry;
class TPulaParametrow;
struct TZadanie;
// Gives the values back to the pool they came from, when they came from one.
struct TDoPuli {
    TPulaParametrow* Pula = nullptr;
    void operator()(TParametry* p) const noexcept;
};
using TParametryZPuli = std::unique_ptr<TParametry, TDoPuli>;
struct TZwolnij {
    void operator()(pg_result* wynik) const;
};
using TWynik = std::unique_ptr<pg_result, TZwolnij>;
} // namespace QORPolaczeniePostgres_detail

// A database on a PostgreSQL server, reached with a libpq connection string.
// It behaves as the embedded database does where the two engines differ:
// a failed statement inside a transaction spoils only itself (it runs
// behind a savepoint), and an insert reports the id it generated. A
// transaction undone as a whole on a failure (StartTransakcjiCalosciowej)
// spares the savepoints, which cost the server as much as a short insert,
// and so do statements behind a savepoint a caller holds open (an import's
// record): a failure there fails the record, which the caller rolls back.
// Kept statements are prepared on the server under names of their own;
// queued writes go in libpq's pipeline mode, many to one exchange, and in a
// batch that goes without waiting those of one text go as one statement over
// arrays of their values (see TQORScalanieZapisow).
class TQORPolaczeniePostgres : public TMSqlPolaczenie
{
public:
    // Raises EQORExceptionBase when the server cannot be reached.
    explicit TQORPolaczeniePostgres(const QString& parametryPolaczenia);
    // Whether a kept statement binds whole lists (a batch's read-ahead, `= any($n)`, or a batch's merged
    // writes over arrays, `unnest($n…)`): such a statement is prepared again at its PierwszePonowne-th run
    // and each time its runs double after, since the server's kept plan is made over the tables as they
    // stood at its first runs.
    static bool CzyListowy(const QByteArray& tekstSerwera);
    static constexpr int PierwszePonowne = 8;
    ~TQORPolaczeniePostgres() override;

    void StartTransakcji() override;
    void StartTransakcjiCalosciowej() override;
    bool GetCzyWTransakcji() override;
    int RodzajSerwera() const override { return 3; }
    bool GetCzyListyJakoTablice() const override { return true; }
    bool GetCzyOdczytyRazem() const override { return true; }
    QString Przetlumacz(const QString& sql) const override;
    void Przerwij() override;
    void WyslijBezOdpowiedzi(const QString& sql) override;

protected:
    std::unique_ptr<TMSqlPolecenie> NowePolecenie() override;
    std::unique_ptr<TMSqlKursor> OtworzWSilniku(const std::shared_ptr<TMSqlPolecenie>& polecenie,
                                                const TMSqlWartosci& wartosci) override;
    qint64 WykonajWSilniku(TMSqlPolecenie& polecenie, const TMSqlWartosci& wartosci) override;
    std::vector<std::unique_ptr<TMSqlKursor>> OtworzWieleWSilniku(const TOdczytyWSilniku& odczyty) override;
    QString Znacznik(int numer) const override;
    void ZwolnijWSilniku(TMSqlPolecenie& polecenie) override;
    bool CzyKolejkujeWSilniku() const override { return true; }
    bool KolejkujWSilniku(const std::shared_ptr<TMSqlPolecenie>& polecenie, const TMSqlWartosci& wartosci) override;
    void WyslijKolejkeWSilniku() override;
    void WyslijKolejkeWTleWSilniku() override;
    void PorzucKolejkeWSilniku() override;
    QString KolumnaIdWKolejceWSilniku(const TMSqlPolecenie& polecenie) const override;
    qint64 WstawWKolejceWSilniku(const std::shared_ptr<TMSqlPolecenie>& polecenie,
                                 const TMSqlWartosci& wartosci) override;
    void PoWylaczeniuZapisowPartii() override { FPuleId.clear(); }
    void PoczatekPartiiBezOczekiwanWSilniku() override;
    void KoniecPartiiBezOczekiwanWSilniku(bool odNowa) override;
    void PorzucKolejkeDoPunktuWSilniku(const QString& punkt) override;
    // A table dropped and made again may have another id column, or none.
    void PoZmianieSchematuWSilniku() override
    {
        FKolumnyId.clear();
        FKolumnyIdWczytane = false;
        FPuleId.clear();
        FKsztalty.clear();
        ZwolnijScalone();
        FPowiazania.reset();
    }
    // The queue goes with the next statement (see Uruchom).
    void PrzedPoleceniemWSilniku() override {}
    // The connection's lock is the one GetCzyWTransakcji takes: held already, it is not taken again.
    bool CzyWTransakcjiPodBlokada() override;

private:
    struct TWKolejce {
        std::shared_ptr<TMSqlPolecenie> Polecenie;
        QORPolaczeniePostgres_detail::TParametryZPuli Parametry;
    };

    // The values bound, in room taken from the pool.
    QORPolaczeniePostgres_detail::TParametryZPuli Parametry(const TMSqlWartosci& wartosci);
    QORPolaczeniePostgres_detail::TParametryZPuli Parametry();

    // The statement's result, or raises with the server's message.
    pg_result* Uruchom(TMSqlPolecenie& polecenie, const TMSqlWartosci& wartosci);
    pg_result* UruchomJednorazowo(const QString& sql, const TMSqlWartosci& wartosci);
    QORPolaczeniePostgres_detail::TZadanie Zadanie(TMSqlPolecenie& polecenie,
                                                   const QORPolaczeniePostgres_detail::TParametry& parametry);
    void Wyslij(const QORPolaczeniePostgres_detail::TZadanie& zadanie);
    // A statement new to the session prepared and run in one exchange, outside a transaction: its run's
    // result, or raises when the server refused the preparation.
    QORPolaczeniePostgres_detail::TWynik
    PrzygotujIUruchom(const QORPolaczeniePostgres_detail::TZadanie& zadanie);
    std::vector<QORPolaczeniePostgres_detail::TWynik>
    ZaPunktemZapisu(const std::vector<QORPolaczeniePostgres_detail::TZadanie>& zadania, size_t zKolejki = 0,
                    bool samaKolejka = false);
    // The two halves of ZaPunktemZapisu: the exchange sent (which command's result belongs to which task, -1
    // for a preparation or a savepoint of its own), then its results read and its first failure raised.
    // With `odczytyOdRazu` the server sends each read's answer (a task from zKolejki on) as soon as it has
    // it.
    std::vector<int> WyslijZaPunktem(const std::vector<QORPolaczeniePostgres_detail::TZadanie>& zadania,
                                     size_t zKolejki, bool wlasnePunkty, bool odczytyOdRazu = false);
    std::vector<QORPolaczeniePostgres_detail::TWynik>
    OdbierzZaPunktem(const std::vector<QORPolaczeniePostgres_detail::TZadanie>& zadania,
                     const std::vector<int>& czyje, bool wlasnePunkty);
    // An exchange's results, read as far as one wants them (see TOdbior).
    struct TOdbior;
    // The results up to and with command `polecenie`'s (all of them for SIZE_MAX); where one failed, the rest
    // are read and the failure raised as OdbierzZaPunktem raises it.
    void Odbieraj(TOdbior& odbior, size_t polecenie);
    // The exchange's end once all its results are in: its first failure raised.
    void ZakonczOdbior(TOdbior& odbior);
    // Each failure among the results no cursor took kept in TOdbior::Bledy as it is raised; the first
    // command's that failed of itself (not only after another's failure), or SIZE_MAX.
    size_t OpiszBledy(TOdbior& odbior);
    // The results of the exchange whose reads are read as their cursors ask (FOdbior) read up to read
    // `zadanie`'s, which with `wez` its cursor (TKursorOdbioru) takes.
    class TKursorOdbioru;
    pg_result* OdbierzDla(const std::shared_ptr<TOdbior>& odbior, size_t zadanie, bool wez = true);
    // The exchange sent without waiting (WyslijKolejkeWTleWSilniku), if one is: its results read, before
    // anything else goes to the server; its failure raised unless `zgloszBlad` is false (a rollback, which
    // drops it anyway).
    void DokonczWTle(bool zgloszBlad = true);
    // The transaction's state as the statements sent so far leave it: while an exchange sent without waiting
    // is unanswered libpq says "active", and that exchange only ever runs inside an open transaction.
    int StanTransakcji() const;
    // The queued writes taken out of the queue as the tasks of one exchange; their values stay in `kolejka`.
    std::vector<QORPolaczeniePostgres_detail::TZadanie> ZadaniaKolejki(std::vector<TWKolejce>& kolejka);
    // The failure's text for a developer, or (samoZdanie) the operator's sentence alone, empty where it has
    // none.
    QString KomunikatBledu(pg_result* wynik, bool samoZdanie = false) const;
    // Follows the savepoints the callers open and close (a record's, see ZaPunktemZapisu).
    void PoSterujacym(const TMSqlPolecenie& polecenie);
    // Raises again the failure that broke the record in progress.
    void ZepsutyRekord() const;
    void UstalTekstSerwera(TMSqlPolecenie& polecenie);
    void ZwolnijOdlozone();
    QString KolumnaIdentyfikatora(const QString& tabela);
    // The next id taken ahead from the sequence of the table's id column; `tabelaPuli` is its name in lower
    // case.
    qint64 IdZPuli(const QString& tabela, const QString& tabelaPuli, const QString& kolumna);
    // A savepoint or its end that needs no exchange of its own: the result, or nullptr when it is to be sent.
    pg_result* BezWysylania(const TMSqlPolecenie& polecenie);
    // A savepoint or its release of a batch that goes without waiting, queued.
    pg_result* Odlozony(const TMSqlPolecenie& polecenie);
    // Whether a savepoint the queue holds is still open: the server does not have it yet.
    bool PunktOtwartyWKolejce() const;
    // A statement sent ahead of the queue (WykonajPrzedKolejka) inside a savepoint still queued.
    void OdrzucPrzyCofnieciuPunktuZKolejki();
    // A savepoint or its release put in the queue as it is written.
    void KolejkujSterujace(const TMSqlPolecenie& polecenie);
    // A savepoint's, release's or rollback's statement as the queue holds it, made once a text (see
    // FSterujace).
    const std::shared_ptr<TMSqlPolecenie>& Sterujace(const TMSqlPolecenie& polecenie);
    bool KolejkaPelna() const;
    // The queue of a batch that goes without waiting as it is to be sent: the savepoints released inside it
    // left out (any failure refuses the batch as a whole), the writes of one text merged (see
    // TQORScalanieZapisow).
    void Scal(std::vector<TWKolejce>& kolejka);
    // The server's types of the parameters of each text with the kinds given (text, then the kinds), asked
    // in one exchange for those not known yet; an empty list where the server could not say.
    void Opisz(const QList<std::pair<QByteArray, std::vector<unsigned>>>& teksty);
    static QByteArray KluczTypow(const QByteArray& tekst, const std::vector<unsigned>& typy);

    // Reads sent by WyslijBezOdpowiedzi whose answers are still to be dropped.
    bool FBezOdpowiedzi = false;
    // Declared first, so it outlives the queues that give it their values back.
    std::unique_ptr<QORPolaczeniePostgres_detail::TPulaParametrow> FPulaParametrow;
    pg_conn* FPolaczenie = nullptr;
    // Made with the connection: the cancel request is sent from another thread while this one reads.
    pg_cancel* FAnulowanie = nullptr;
    // The open transaction is undone as a whole on a failure: its statements
    // run without a savepoint each.
    bool FCalosciowa = false;
    // Savepoints the callers hold open (each around one record's writes): a failure behind one undoes
    // the record, so the statements inside go without a savepoint each, and the first failure is kept to
    // be raised again by every statement of the record after it.
    int FPunktyRekordow = 0;
    QString FBladRekordu;
    QString FZdanieBleduRekordu;
    QString FSqlBleduRekordu;
    QHash<QString, QString> FKolumnyId;
    // The schema's tables have been read into FKolumnyId since it was last emptied.
    bool FKolumnyIdWczytane = false;
    qint64 FNumerPolecenia = 0;
    // Prepared statements the server may forget once no transaction is open.
    QByteArrayList FDoZwolnienia;
    std::vector<TWKolejce> FKolejka;
    // The queued writes of a batch sent without waiting for their answers, while the run prepares its next
    // records (see WyslijKolejkeWTle): their tasks and values, kept until the answers are read.
    struct TWToku;
    std::unique_ptr<TWToku> FWToku;
    // The exchange of a batch's reads whose results are read as their cursors are: the client turns the
    // first answers into rows while the server still runs the later statements. Read to its end before
    // anything else goes to the server (DokonczWTle).
    std::shared_ptr<TOdbior> FOdbior;
    // The savepoints' and releases' statements by text: each record queues a pair of the same two.
    QHash<QString, std::shared_ptr<TMSqlPolecenie>> FSterujace;
    // A savepoint opened inside a transaction waits at the head of the queue and goes with the next
    // exchange: a record's savepoint, writes and release cost one. Its name (lower case) while it waits; a
    // rollback that drops it leaves the name, so that the rollback to it and its release send nothing.
    QString FOdlozonyPunkt;
    QString FNiewyslanyPunkt;
    // Refuses the batch: kept for PrzyWycofaniu, which holds what it is given only while its caller does.
    TCofniecie FOdrzucenieZaPunktem;
    // Ids taken ahead, by table (lower case); a portion grows up to a limit as the run inserts more rows.
    struct TPulaId {
        QList<qint64> Wolne;
        qsizetype Nastepny = 0;
        int Porcja = 0;
        // The transaction (PodajZnakZapisow) whose first id from the pool checked the ids left against the
        // table's rows (see IdZPuli).
        quint64 Sprawdzona = 0;
    };
    QHash<QString, TPulaId> FPuleId;
    // While a batch may be written again, the ids it used stay in the pools (see KoniecPartiiBezOczekiwanWSilniku).
    bool FPuleOznaczone = false;
    // For merging a batch's writes: each text's form (none when it is not one that merges), the server's
    // types of its parameters by the kinds bound (see KluczTypow), and the tables foreign keys tie.
    QHash<QByteArray, std::shared_ptr<const TQORScalanieZapisow::TKsztalt>> FKsztalty;
    struct TTypyTekstu {
        QStringList Typy;
        // The merged statement's text for them, once written.
        QByteArray TekstWielu;
        // The merged statement itself, kept prepared on the server like any other that repeats: every batch
        // sends it again, and sent as a text each time the server parsed and planned it anew at every batch,
        // its plans made for the arrays' very values (a join planned for hundreds of rows read the whole
        // table where the kept plan reads each row by its key).
        std::shared_ptr<TMSqlPolecenie> Polecenie;
    };
    // The kept merged statements let go of, as the types they were written for no longer hold.
    void ZwolnijScalone();
    QHash<QByteArray, TTypyTekstu> FTypyParametrow;
    std::optional<TQORScalanieZapisow::TPowiazania> FPowiazania;
};
