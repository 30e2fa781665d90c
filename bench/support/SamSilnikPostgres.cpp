/*
 * Runs a benchmark's statements straight through libpq, with no data layer between. The statements
 * come either from marked texts, whose values the caller fills in, or from a recording, which is
 * replayed with its own values. Both constructors prepare on the server first and switch to
 * pipeline mode last; after that a send only queues a statement and counts it in FWyslane.
 * Synchronizuj ends an exchange: it reads one answer for each counted statement, then the sync's
 * own, and sets the count back to zero. A send that is not counted would shift the answers of
 * everything after it.
 */
#include "bench/support/SamSilnikPostgres.h"

#include "bench/support/PrzebiegCzasu.h"

#include "platform/korvel/MSqlNagranie.h"
#include "platform/qordb/QORPolaczeniePostgres.h"

#include <QByteArrayList>
#include <QHash>
#include <QRegularExpression>
#include <QtGlobal>
#include <libpq-fe.h>

namespace
{

// The text with its marks numbered as the server takes them ("$1" ...), and the marks in that order.
QByteArray TekstSerwera(const char* tekst, QByteArrayList& znaczniki)
{
    // The lookbehind keeps a cast such as "::text" from being taken for a mark: its second colon
    // follows a colon, and its first has no letter after it.
    static const QRegularExpression znacznik(QStringLiteral(R"((\?\d+|(?<![:\w]):[A-Za-z_]\w*))"));
    const QString zrodlo = QString::fromUtf8(tekst);
    QString wynik;
    qsizetype od = 0;
    for (const auto& z : znacznik.globalMatch(zrodlo)) {
        const QByteArray nazwa = z.captured().toUtf8();
        // Numbers go by first appearance and a repeated mark keeps its own: "a = :Id or b = :Kod
        // or c = :Id" becomes "a = $1 or b = $2 or c = $1". The digits of "?2" do not count
        // either: met first, it is $1.
        qsizetype numer = znaczniki.indexOf(nazwa);
        if (numer < 0) {
            numer = znaczniki.size();
            znaczniki.append(nazwa);
        }
        wynik += zrodlo.mid(od, z.capturedStart() - od) + u'$' + QString::number(numer + 1);
        od = z.capturedEnd();
    }
    return (wynik + zrodlo.mid(od)).toUtf8();
}

} // namespace

// PQping asks only whether the server accepts connections and needs no valid login, so an empty
// answer here does not replace asking Gotowy after connecting.
QByteArray TSamSilnikPostgres::Niedostepny()
{
    const QByteArray serwer = qgetenv("TRELVO_TEST_PG");
    if (serwer.isEmpty())
        return "TRELVO_TEST_PG is not set (source scripts/pg-cluster)";
    if (PQping(serwer.constData()) != PQPING_OK)
        return "the server TRELVO_TEST_PG names does not answer: " + serwer;
    return {};
}

TSamSilnikPostgres::TSamSilnikPostgres(const QString& parametryPolaczenia,
                                       const std::vector<const char*>& teksty)
{
    FPolaczenie = PQconnectdb(parametryPolaczenia.toUtf8().constData());
    if (PQstatus(FPolaczenie) != CONNECTION_OK) {
        FBlad = PQerrorMessage(FPolaczenie);
        return;
    }
    // A statement's place in the texts is the number the other methods take, so a savepoint gets
    // its entry too, though it is not prepared.
    for (const char* tekst : teksty) {
        TPolecenie p;
        p.Nazwa = "silnik_" + QByteArray::number(qsizetype(FPolecenia.size()));
        const QByteArray sql = TekstSerwera(tekst, p.Znaczniki);
        // The server prepares no savepoint: it goes as text.
        if (sql.startsWith("savepoint") || sql.startsWith("release")) {
            p.Tekst = sql;
            FPolecenia.push_back(std::move(p));
            continue;
        }
        PGresult* r = PQprepare(FPolaczenie, p.Nazwa.constData(), sql.constData(), 0, nullptr);
        const bool udany = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!udany) {
            FBlad = PQerrorMessage(FPolaczenie) + sql;
            return;
        }
        // The new arrays are null, so a value that is not set before a run goes as NULL.
        p.Wartosci.resize(size_t(p.Znaczniki.size()));
        FPolecenia.push_back(std::move(p));
    }
    // Pipeline mode comes last because libpq refuses its synchronous calls, PQprepare and PQexec
    // among them, once the connection is in it.
    FGotowy = PQenterPipelineMode(FPolaczenie) == 1;
}

TSamSilnikPostgres::TSamSilnikPostgres(std::shared_ptr<const TMSqlNagranie> nagranie,
                                       const QString& parametryPolaczenia)
    : FNagranie(std::move(nagranie))
{
    // The server's type numbers of the values the program's connection gives a type.
    constexpr unsigned oidBytea = 17;
    constexpr unsigned oidNumeric = 1700;
    FPolaczenie = PQconnectdb(parametryPolaczenia.toUtf8().constData());
    if (PQstatus(FPolaczenie) != CONNECTION_OK) {
        FBlad = PQerrorMessage(FPolaczenie);
        return;
    }
    PQsetClientEncoding(FPolaczenie, "UTF8");
    for (const char* ustawienie : {"SET standard_conforming_strings = on", "SET datestyle = 'ISO, YMD'",
                                   "SET client_min_messages = warning"})
        PQclear(PQexec(FPolaczenie, ustawienie));
    // The setting exists from server 11 on (110000 in libpq's numbering); an older server would
    // answer with an error.
    if (PQserverVersion(FPolaczenie) >= 110000)
        PQclear(PQexec(FPolaczenie, "SET jit = off"));
    // From a text's number and its value kinds to the place in FPolecenia, so that a text is
    // prepared once for each set of kinds.
    QHash<std::pair<int, QByteArray>, int> przygotowane;
    TMSqlNagranie::TCzytnik czytnik(*FNagranie);
    TMSqlNagranie::TWpis wpis;
    while (czytnik.Nastepny(wpis)) {
        if (wpis.Tekst < 0)
            continue;
        std::vector<Oid> typy;
        QByteArray rodzaje;
        for (int i = 0; i < wpis.Ile; ++i) {
            const TMSqlNagranie::TWartosc w = czytnik.Wartosc();
            // Type 0 leaves the choice to the server, which infers it from the statement. A null
            // goes this way too, as its kind says nothing of the column.
            typy.push_back(w.Rodzaj == TMSqlNagranie::rnBajty    ? oidBytea
                           : w.Rodzaj == TMSqlNagranie::rnLiczba ? oidNumeric
                                                                 : 0);
            // One letter a value: bytes, a number and a text give "bnt". The same text run with a
            // null for the number gives "btt" and so a second prepared statement.
            rodzaje += char(typy.back() == oidBytea ? 'b' : typy.back() == oidNumeric ? 'n' : 't');
        }
        const std::pair<int, QByteArray> klucz(wpis.Tekst, rodzaje);
        auto znane = przygotowane.constFind(klucz);
        if (znane == przygotowane.cend()) {
            TPolecenie p;
            p.Nazwa = "silnik_" + QByteArray::number(qsizetype(FPolecenia.size()));
            const QByteArray& tekst = FNagranie->Teksty()[wpis.Tekst];
            PGresult* r =
                PQprepare(FPolaczenie, p.Nazwa.constData(), tekst.constData(), int(typy.size()), typy.data());
            const bool udany = PQresultStatus(r) == PGRES_COMMAND_OK;
            PQclear(r);
            if (!udany) {
                FBlad = PQerrorMessage(FPolaczenie) + tekst;
                return;
            }
            p.TekstPrzygotowania = tekst;
            p.Typy.assign(typy.begin(), typy.end());
            p.Listowy = TQORPolaczeniePostgres::CzyListowy(tekst);
            p.NastepnePrzygotowanie = TQORPolaczeniePostgres::PierwszePonowne;
            FPolecenia.push_back(std::move(p));
            znane = przygotowane.insert(klucz, int(FPolecenia.size() - 1));
        }
        // One entry for each statement and none for a wait, the order in which Odtworz counts
        // through them.
        FWgWpisow.push_back(*znane);
    }
    FGotowy = PQenterPipelineMode(FPolaczenie) == 1;
}

// Works only on an object built from a recording. Statements are queued until the recording shows
// a wait, an entry with a negative text number; there Synchronizuj collects the answers, and the
// texts in FWymiana let a failure be traced to its statement.
bool TSamSilnikPostgres::Odtworz()
{
    if (!FGotowy || !FNagranie)
        return false;
    // With TRELVO_PRZEBIEG the server's processor time for the run, beside the import's in its timeline.
    const QString serwer = QStringLiteral("/proc/%1/stat").arg(PQbackendPID(FPolaczenie));
    const double procesor = TPrzebiegCzasu::CzasProcesora(serwer);
    // The destructor does the printing, so the time is reported on each way out of the run, a
    // failed one included.
    struct TWypisz {
        const QString& Serwer;
        double Procesor;
        ~TWypisz()
        {
            if (!qEnvironmentVariableIsEmpty("TRELVO_PRZEBIEG"))
                std::printf("engine alone processor time: server %.2f s\n",
                            TPrzebiegCzasu::CzasProcesora(Serwer) - Procesor);
        }
    } wypisz{serwer, procesor};
    std::vector<const char*> wartosci;
    std::vector<int> dlugosci;
    std::vector<int> formaty;
    size_t numer = 0;
    TMSqlNagranie::TCzytnik czytnik(*FNagranie);
    TMSqlNagranie::TWpis wpis;
    while (czytnik.Nastepny(wpis)) {
        // The first failure stops the run: the server refuses what follows it in the transaction.
        if (wpis.Tekst < 0) {
            if (Synchronizuj() >= 0) {
                FWymiana.clear();
                continue;
            }
            // The failed answer's number is also its place in FWymiana, as both count from the
            // start of the exchange. It stays -1 when no single statement failed.
            if (FNumerBledu >= 0 && FNumerBledu < int(FWymiana.size()))
                FBlad += FNagranie->Teksty()[FWymiana[size_t(FNumerBledu)]];
            return false;
        }
        FWymiana.push_back(wpis.Tekst);
        wartosci.clear();
        dlugosci.clear();
        formaty.clear();
        for (int i = 0; i < wpis.Ile; ++i) {
            const TMSqlNagranie::TWartosc w = czytnik.Wartosc();
            // Bytes go in binary format with their length. The rest goes as text, where libpq
            // ignores the length and reads up to the zero byte. The send copies the values into
            // the connection's buffer, so these vectors can be filled anew for the next statement.
            wartosci.push_back(w.Rodzaj == TMSqlNagranie::rnNull ? nullptr : w.Dane);
            dlugosci.push_back(w.Dlugosc);
            formaty.push_back(w.Rodzaj == TMSqlNagranie::rnBajty ? 1 : 0);
        }
        const int nr = FWgWpisow[numer++];
        TPolecenie& p = FPolecenia[size_t(nr)];
        // Runs are counted only for statements that bind lists. If the first threshold were 8, the
        // statement would be prepared again at runs 8, 16 and 32, each time just before the run
        // itself.
        if (p.Listowy && ++p.Uruchomienia == p.NastepnePrzygotowanie) {
            p.NastepnePrzygotowanie *= 2;
            // A name in use cannot be prepared again, hence a new one: statement 3 goes from
            // "silnik_3" to "silnik_3_2", then "silnik_3_3".
            p.Nazwa = "silnik_" + QByteArray::number(nr) + '_' + QByteArray::number(++p.Przygotowania);
            PQsendPrepare(FPolaczenie, p.Nazwa.constData(), p.TekstPrzygotowania.constData(),
                          int(p.Typy.size()), p.Typy.data());
            // Its answer comes first: the exchange's texts stay in step with its answers.
            FWymiana.insert(FWymiana.end() - 1, wpis.Tekst);
            ++FWyslane;
        }
        PQsendQueryPrepared(FPolaczenie, p.Nazwa.constData(), wpis.Ile, wartosci.data(), dlugosci.data(),
                            formaty.data(), 0);
        ++FWyslane;
    }
    // A recording may end without a wait; what is still queued is collected here.
    return FWyslane == 0 || Synchronizuj() >= 0;
}

TSamSilnikPostgres::~TSamSilnikPostgres()
{
    PQfinish(FPolaczenie);
}

// Counted from 1, as the server's "$1" is; 0 means the statement has no such mark, and Ustaw must
// not be called with one.
int TSamSilnikPostgres::Numer(int polecenie, const char* nazwa) const
{
    return int(FPolecenia[size_t(polecenie)].Znaczniki.indexOf(QByteArray(nazwa))) + 1;
}

void TSamSilnikPostgres::Wyslij(int polecenie)
{
    const TPolecenie& p = FPolecenia[size_t(polecenie)];
    if (!p.Tekst.isEmpty()) {
        WyslijTekst(p.Tekst.constData());
        return;
    }
    std::vector<const char*> wartosci;
    std::vector<int> dlugosci;
    for (const QByteArray& w : p.Wartosci) {
        // A null array is NULL, while an empty one that is not null is an empty text.
        wartosci.push_back(w.isNull() ? nullptr : w.constData());
        dlugosci.push_back(int(w.size()));
    }
    PQsendQueryPrepared(FPolaczenie, p.Nazwa.constData(), int(wartosci.size()), wartosci.data(),
                        dlugosci.data(), nullptr, 0);
    ++FWyslane;
}

void TSamSilnikPostgres::WyslijTekst(const char* sql)
{
    // Goes by the extended protocol, which pipeline mode works with, so the text must hold a
    // single statement.
    PQsendQueryParams(FPolaczenie, sql, 0, nullptr, nullptr, nullptr, nullptr, 0);
    ++FWyslane;
}

long long TSamSilnikPostgres::Czytaj(int polecenie)
{
    Wyslij(polecenie);
    return Synchronizuj();
}

// Every answer up to the sync; the last statement's first value.
long long TSamSilnikPostgres::Synchronizuj()
{
    // The sync also sends what is queued. After an error the server skips the statements up to
    // this point and then works normally again.
    PQpipelineSync(FPolaczenie);
    long long liczba = 0;
    bool udany = true;
    for (int n = 0; n < FWyslane; ++n) {
        PGresult* r = PQgetResult(FPolaczenie);
        const ExecStatusType stan = PQresultStatus(r);
        if (stan != PGRES_COMMAND_OK && stan != PGRES_TUPLES_OK) {
            // Only the first error is kept, as the later ones merely say that the pipeline was
            // aborted. With three statements sent and the second refused, FNumerBledu is 1, the
            // third comes back aborted and the result is -1.
            if (udany) {
                FBlad = PQresultErrorMessage(r);
                FNumerBledu = n;
            }
            udany = false;
        }
        if (n == FWyslane - 1 && stan == PGRES_TUPLES_OK)
            liczba = PQntuples(r) > 0 ? QByteArray(PQgetvalue(r, 0, 0)).toLongLong() : 0;
        PQclear(r);
        // Each statement's answer ends with a null result.
        while ((r = PQgetResult(FPolaczenie)) != nullptr)
            PQclear(r);
    }
    FWyslane = 0;
    // The sync has a result of its own with no null after it. Left unread, it would be taken for
    // the first answer of the next exchange.
    PGresult* r = PQgetResult(FPolaczenie);
    udany = udany && PQresultStatus(r) == PGRES_PIPELINE_SYNC;
    PQclear(r);
    return udany ? liczba : -1;
}

// `rekord` queues or reads the statements of one record and returns false to stop; the records
// since the last commit then stay uncommitted.
bool TSamSilnikPostgres::Partiami(int liczba, const std::function<bool(int)>& rekord)
{
    if (!FGotowy)
        return false;
    WyslijTekst("BEGIN");
    for (int i = 0; i < liczba; ++i) {
        if (!rekord(i))
            return false;
        // The data layer waits for the commit, as a failed one must stop the run.
        if (i % 500 == 499) {
            // With 1200 records the commits come after records 499 and 999 and once more at the
            // end.
            WyslijTekst("COMMIT");
            if (Synchronizuj() < 0)
                return false;
            WyslijTekst("BEGIN");
        }
    }
    WyslijTekst("COMMIT");
    return Synchronizuj() >= 0;
}
