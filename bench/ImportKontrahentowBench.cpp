// The contractor import of 100,000 own-format contractors into an empty embedded SQLite database, one worker
// per run as the program makes it, then the same file again, every record an update of the contractor the
// first run added. Prints contractors per second. Beside it the engine alone runs the statements a new
// contractor of the file costs (its savepoint, the contractor row, its description row and its change row, a
// commit every 500 records), prepared once and bound straight on the engine into a fresh database of the same
// schema, and prints our time over its time; a second engine-alone run does the same for the statements an
// updated contractor costs, over the contractors the first run left.
// The same four runs go on the PostgreSQL server scripts/pg-cluster starts as well: there the engine alone
// issues the statements the import issues on the server, prepared once through libpq, the writes the data
// layer queues sent in its pipeline. Without the server those runs are skipped with a message.
// Beside its records a second each import prints its waits for the server and the statements it sent a record
// (SQLite: stepped); with TRELVO_SPIS_OCZEKIWAN set a run also prints the statement texts that cost them, and
// TRELVO_BEZ_BUFORA_ODCZYTOW runs the imports with every look-up asked of the database, for comparison;
// TRELVO_BUFOR_ODCZYTOW_SQLITE runs them on SQLite with the buffer and the batch's look-ups read ahead.

#include "app/engine/ObslugaCicha.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"
#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/OczekiwaniaImportu.h"
#include "bench/support/PomiarSerwera.h"
#include "bench/support/PomiarSilnika.h"
#include "bench/support/SamSilnikPostgres.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace
{

// TRELVO_LICZBA_KONTRAHENTOW makes a shorter run for a quick look.
const int LiczbaKontrahentow = qEnvironmentVariableIntValue("TRELVO_LICZBA_KONTRAHENTOW") > 0
                                   ? qEnvironmentVariableIntValue("TRELVO_LICZBA_KONTRAHENTOW")
                                   : 100000;

// A record's name, NIP and street, as the file gives them and the engine-alone runs bind them. NIPs in no
// particular order, as a file exported from elsewhere gives them.
QByteArray Nazwa(int i)
{
    return QStringLiteral("Kontrahent żółty %1").arg(i).toUtf8();
}
QByteArray Nip(int i)
{
    return QByteArray::number(1000000000LL + (qint64(i) * 7919) % 8999999999LL);
}
QByteArray Ulica(int i)
{
    return QStringLiteral("Polna %1").arg(i % 300).toUtf8();
}

void Licz(benchmark::State& stan)
{
    stan.counters["kontrahenci/s"] =
        benchmark::Counter(double(stan.iterations()) * LiczbaKontrahentow, benchmark::Counter::kIsRate);
}

// A change row, which both engine-alone runs write.
const char* const TekstZmiany =
    R"(insert into Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId, TabId2, Tekst2)
       values (1, getdate(), :Akcja, :Tabela, :Tekst, :TabId, NULL, ''))";

// The other statements of the engine-alone runs, on either engine.
const char* const TekstNowego =
    R"(insert into Kontrahent (AkwId, Nazwa, NaPrzelewie1, NaPrzelewie2, Skrot, Ulica, NrDomu, NrLokalu, Kod,
       Poczta, Miasto, Telefon, Fax, EMail, Bank, Konto, NIP, Staly, Osoba, Dostawca, RabatDost,
       FormaPlatDost, TermPlatDost, CzasRealZam, Producent, Odbiorca, RabatOdb, FormaPlatOdb,
       TermPlatOdb, MaxKredyt, MaxPoTermPlat, KodKarty, KartaAktywna, TermWaznKarty, PoziomRabatu,
       NrAnalityki, KodKontr, ZakPracChron, Aktywny, Rezerwa1, Rezerwa2, IndeksCentr, KontrKrajId,
       Zmiana)
       values (NULL, :Nazwa, '', '', '', :Ulica, '', '', :Kod, '', :Miasto, :Telefon, '', '', '', '', :NIP,
       0, 0, 1, :RabatDost, 0, 0, 0, 0, 0, 0.0, 0, 0, 0.0, 0, '', 0, getdate(), 0, '', '', 0, 1, '',
       '', NULL, NULL, getdate()))";
const char* const TekstOpisu =
    "insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:KontrId, :Znaczenie, :Tekst)";
const char* const TekstWiersza =
    R"(select K.*,
       (select PU.UzId from PowiazanieUz PU where PU.Id = K.KontrId and PU.RodzajPow = 2004 limit 1)
           as PowiazanyUzId,
       (select Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 10) as KCStatus,
       (select Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 140) as Pracownik,
       (select Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 145) as PodmiotPowiazany,
       (select Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 146) as RodzajPodmiotu,
       (select Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 141) as TypDokOdbiorcy,
       (select Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 143) as AutoAktualizacja,
       S.SklepId, S.NrSklepu, S.NrSeryjny, S.MagId, S.Rola, S.KrajId,
       S.OstImport, S.WymImport, S.DataBO, S.KolejnyWDniuBO, S.PelnyImport, S.OstEksport, S.PotwEksport
       from Kontrahent K left outer join Sklep S on (K.KontrId = S.SklepId)
       where K.KontrId = :KontrId)";
const char* const TekstOsob = "select distinct Nazwisko from Osoba where KontrId = :KontrId";
const char* const TekstOpisow =
    "select Znaczenie, Tekst from KontrOpis where KontrId = :KontrId and Znaczenie <= 9999";
const char* const TekstStanu = "select Osoba, Nazwa, Rezerwa2 from Kontrahent where KontrId = :KontrId";
const char* const TekstZapisu =
    R"(update Kontrahent
       set AkwId = NULL, Nazwa = :Nazwa, NaPrzelewie1 = '', NaPrzelewie2 = '', Skrot = '', Ulica = :Ulica,
       NrDomu = '', NrLokalu = '', Kod = :Kod, Poczta = '', Miasto = :Miasto, Telefon = :Telefon,
       Fax = '', EMail = '', Bank = '', Konto = '', NIP = :NIP, Staly = 1, Osoba = NULL, Dostawca = 1,
       RabatDost = :RabatDost, FormaPlatDost = 0, TermPlatDost = 0, CzasRealZam = 1, Producent = 0,
       Odbiorca = 0, RabatOdb = 0.0, FormaPlatOdb = 0, TermPlatOdb = 0, MaxKredyt = 0.0,
       MaxPoTermPlat = 0, NrAnalityki = '', KodKontr = '', ZakPracChron = 0, Aktywny = 1,
       Rezerwa1 = '', Rezerwa2 = '', IndeksCentr = NULL, KontrKrajId = NULL, Zmiana = getdate()
       where KontrId = :KontrId)";
const char* const TekstUsunieciaOpisow =
    R"(delete from KontrOpis
       where KontrId = :KontrId and Znaczenie <= 9999 and Znaczenie <> 10)";
const char* const TekstUsunieciaOsob = "delete from Osoba where KontrId = :KontrId";
const char* const TekstSklepu = "select SklepId from Sklep where SklepId = :KontrId";
// An update's clock, which the import reads on PostgreSQL (the server's statement log of an import run).
const char* const TekstCzasu = "select getdate() as Czas";

// An SQLite file, or a new database on the PostgreSQL server TRELVO_TEST_PG names, and the file.
struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TBazaPomiaruPostgres> Serwer;
    std::unique_ptr<TQORBazaDanych> PlikBazy;
    TQORBazaDanych* Baza = nullptr;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QString Plik;

    explicit Srodowisko(bool postgres = false)
    {
        if (postgres) {
            Serwer =
                std::make_unique<TBazaPomiaruPostgres>(Katalog, QStringLiteral("trelvo_import_kontrahentow"));
            Baza = Serwer->Baza.get();
        } else {
            PlikBazy = BazaPomiaru(Katalog, QStringLiteral("kontrahenci.sqlite"));
            Baza = PlikBazy.get();
        }
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza);
        Plik = Katalog.filePath(QStringLiteral("kontrahenci.txt"));
        QFile f(Plik);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < LiczbaKontrahentow; ++i) {
            QStringList pola(115);
            pola[0] = QString::fromUtf8(Nazwa(i));
            pola[1] = QString::fromLatin1(Nip(i));
            pola[3] = QString::fromUtf8(Ulica(i));
            pola[4] = QStringLiteral("30-001");
            pola[6] = QStringLiteral("Kraków");
            pola[12] = QStringLiteral("12 345 67 89");
            pola[17] = QStringLiteral("1");
            pola[31] = QStringLiteral("2,5");
            f.write((pola.join(u'\t') + QStringLiteral("\r\n")).toUtf8());
        }
    }

    // One run; its counters.
    TQorAktual::TLiczniki Importuj()
    {
        TObslugaCicha obsluga;
        TOpcjeUruchomienia opcje;
        opcje.KatalogProgramu = Katalog.path();
        opcje.BiezacyPlType = 7;
        TQorAktual praca(Baza, Wykazy.get(), obsluga, opcje);
        if (!praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 2, Plik))
            return {};
        TPartiaZapisow::BuforOdczytow = qEnvironmentVariableIsEmpty("TRELVO_BEZ_BUFORA_ODCZYTOW");
        TPartiaZapisow::BuforOdczytowNaSQLite = !qEnvironmentVariableIsEmpty("TRELVO_BUFOR_ODCZYTOW_SQLITE");
        TOczekiwaniaImportu oczekiwania(Baza->GetPolaczenie());
        praca.UruchomImport(2, TQorAktual::PlikWlasny, {}, {}, true, {});
        const TQorAktual::TLiczniki& l = praca.PodajLiczniki();
        oczekiwania.Zakoncz(l.DodaniKontrahenci + l.PoprawieniKontrahenci + l.PominieciKontrahenci);
        return l;
    }
};

// The times of the last runs of new contractors and of updates, for the engine alone's ratios.
double CzasNowych = 0;
double CzasZmian = 0;

Srodowisko& S()
{
    static Srodowisko s;
    return s;
}

// Made at its first use, so that without the server nothing tries to reach it.
Srodowisko& SerwerS()
{
    static Srodowisko s(true);
    return s;
}

void Pomiar(benchmark::State& stan, Srodowisko& srodowisko, bool nowi, double& czas)
{
    for (auto _ : stan) {
        if (nowi) {
            stan.PauseTiming();
            srodowisko.Baza->ExecSQL(QStringLiteral("delete from KontrOpis"));
            srodowisko.Baza->ExecSQL(QStringLiteral("delete from Kontrahent"));
            stan.ResumeTiming();
        }
        QElapsedTimer zegar;
        zegar.start();
        const TQorAktual::TLiczniki l = srodowisko.Importuj();
        czas = double(zegar.nsecsElapsed()) / 1e9;
        // A second run adds nobody: every record finds the contractor the first one added.
        if (l.PominieciKontrahenci != 0 || l.DodaniKontrahenci != (nowi ? LiczbaKontrahentow : 0))
            stan.SkipWithError("a record was skipped or found nothing");
    }
    Licz(stan);
    TOczekiwaniaImportu::Licz(stan);
}

void BM_NowiKontrahenci(benchmark::State& stan)
{
    Pomiar(stan, S(), true, CzasNowych);
}
BENCHMARK(BM_NowiKontrahenci)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The file again: every record found by its NIP and its changed fields saved.
void BM_AktualizacjaKontrahentow(benchmark::State& stan)
{
    Pomiar(stan, S(), false, CzasZmian);
}
BENCHMARK(BM_AktualizacjaKontrahentow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The statements of one new contractor, each prepared once on a connection of its own, bound by the names
// the record binds; the values the file does not give stand as a new contractor's defaults.
class TSamSilnik
{
public:
    explicit TSamSilnik(const QString& plik)
        : S(plik, {
                      "savepoint ZapisKontrahenta",
                      TekstNowego,
                      TekstOpisu,
                      TekstZmiany,
                      "release savepoint ZapisKontrahenta",
                  })
    {
    }

    // The file's contractors as new ones; false when a statement failed.
    bool Importuj()
    {
        return S.Partiami(LiczbaKontrahentow, [&](int i) {
            const QByteArray nazwa = Nazwa(i);
            const QByteArray nip = Nip(i);
            const QByteArray ulica = Ulica(i);
            S.Tekst(Wiersz, S.Numer(Wiersz, ":Nazwa"), nazwa);
            S.Tekst(Wiersz, S.Numer(Wiersz, ":Ulica"), ulica);
            S.Tekst(Wiersz, S.Numer(Wiersz, ":Kod"), "30-001");
            S.Tekst(Wiersz, S.Numer(Wiersz, ":Miasto"), QStringLiteral("Kraków").toUtf8());
            S.Tekst(Wiersz, S.Numer(Wiersz, ":Telefon"), "12 345 67 89");
            S.Tekst(Wiersz, S.Numer(Wiersz, ":NIP"), nip);
            sqlite3_bind_double(S.Polecenie(Wiersz), S.Numer(Wiersz, ":RabatDost"), 0.025);
            if (!S.Krok(Savepoint) || !S.Krok(Wiersz))
                return false;
            const sqlite3_int64 id = sqlite3_last_insert_rowid(S.Baza());
            sqlite3_bind_int64(S.Polecenie(Opis), S.Numer(Opis, ":KontrId"), id);
            sqlite3_bind_int(S.Polecenie(Opis), S.Numer(Opis, ":Znaczenie"), 118);
            S.Tekst(Opis, S.Numer(Opis, ":Tekst"), "0");
            sqlite3_bind_int(S.Polecenie(Zmiana), S.Numer(Zmiana, ":Akcja"), 201);
            sqlite3_bind_int(S.Polecenie(Zmiana), S.Numer(Zmiana, ":Tabela"), 2);
            S.Tekst(Zmiana, S.Numer(Zmiana, ":Tekst"), nazwa);
            sqlite3_bind_int64(S.Polecenie(Zmiana), S.Numer(Zmiana, ":TabId"), id);
            return S.Krok(Opis) && S.Krok(Zmiana) && S.Krok(Release);
        });
    }

private:
    enum TPolecenie { Savepoint, Wiersz, Opis, Zmiana, Release };

    TSamSilnikSQLite S;
};

// The engine alone into a fresh database of the schema; our time of new contractors over its.
void BM_SamSilnik(benchmark::State& stan)
{
    for (auto _ : stan) {
        stan.PauseTiming();
        QTemporaryDir katalog;
        BazaPomiaru(katalog, QStringLiteral("silnik.sqlite"));
        TSamSilnik silnik(katalog.filePath(QStringLiteral("silnik.sqlite")));
        stan.ResumeTiming();
        if (!ZmierzSilnik(
                stan, [&] { return silnik.Importuj(); }, CzasNowych))
            break;
    }
    Licz(stan);
}
BENCHMARK(BM_SamSilnik)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The statements of one contractor's update, each prepared once on a connection of its own, in the order the
// import issues them for a contractor its NIP finds among those it read at the start: the contractor's reads
// (the row, its persons, its descriptions), the savepoint, the check of the stored row, the row, its
// descriptions replaced, its persons, the shop check, the two change rows. The values the file does not give
// stand as the stored contractor's.
class TSamSilnikZmian
{
public:
    explicit TSamSilnikZmian(const QString& plik)
        : S(plik, {
                      TekstWiersza,
                      TekstOsob,
                      TekstOpisow,
                      "savepoint ZapisKontrahenta",
                      TekstStanu,
                      TekstZapisu,
                      TekstUsunieciaOpisow,
                      TekstOpisu,
                      TekstUsunieciaOsob,
                      TekstSklepu,
                      TekstZmiany,
                      "release savepoint ZapisKontrahenta",
                  })
    {
    }

    // The file's contractors as updates of those the first run added, in the file's order; false when a
    // statement failed.
    bool Importuj()
    {
        return S.Partiami(LiczbaKontrahentow, [&](int i) {
            const sqlite3_int64 id = i + 1;
            const QByteArray nazwa = Nazwa(i);
            const QByteArray nip = Nip(i);
            const QByteArray ulica = Ulica(i);
            for (int p : {Wiersz, Osoby, Opisy, Stan, Zapis, UsunOpisy, Opis, UsunOsoby, Sklep})
                sqlite3_bind_int64(S.Polecenie(p), S.Numer(p, ":KontrId"), id);
            if (!S.Krok(Wiersz) || !S.Krok(Osoby) || !S.Krok(Opisy) || !S.Krok(Savepoint) || !S.Krok(Stan))
                return false;
            S.Tekst(Zapis, S.Numer(Zapis, ":Nazwa"), nazwa);
            S.Tekst(Zapis, S.Numer(Zapis, ":Ulica"), ulica);
            S.Tekst(Zapis, S.Numer(Zapis, ":Kod"), "30-001");
            S.Tekst(Zapis, S.Numer(Zapis, ":Miasto"), QStringLiteral("Kraków").toUtf8());
            S.Tekst(Zapis, S.Numer(Zapis, ":Telefon"), "12 345 67 89");
            S.Tekst(Zapis, S.Numer(Zapis, ":NIP"), nip);
            sqlite3_bind_double(S.Polecenie(Zapis), S.Numer(Zapis, ":RabatDost"), 0.025);
            sqlite3_bind_int(S.Polecenie(Opis), S.Numer(Opis, ":Znaczenie"), 130);
            S.Tekst(Opis, S.Numer(Opis, ":Tekst"), "1");
            if (!S.Krok(Zapis) || !S.Krok(UsunOpisy) || !S.Krok(Opis) || !S.Krok(UsunOsoby) || !S.Krok(Sklep))
                return false;
            for (int akcja : {304, 313}) {
                sqlite3_bind_int(S.Polecenie(Zmiana), S.Numer(Zmiana, ":Akcja"), akcja);
                sqlite3_bind_int(S.Polecenie(Zmiana), S.Numer(Zmiana, ":Tabela"), 4);
                S.Tekst(Zmiana, S.Numer(Zmiana, ":Tekst"), QByteArray(""));
                sqlite3_bind_int64(S.Polecenie(Zmiana), S.Numer(Zmiana, ":TabId"), id);
                if (!S.Krok(Zmiana))
                    return false;
            }
            return S.Krok(Release);
        });
    }

private:
    enum TPolecenie {
        Wiersz,
        Osoby,
        Opisy,
        Savepoint,
        Stan,
        Zapis,
        UsunOpisy,
        Opis,
        UsunOsoby,
        Sklep,
        Zmiana,
        Release
    };

    TSamSilnikSQLite S;
};

// The engine alone over the contractors the new-contractor run left; our time of updates over its.
void BM_SamSilnikZmian(benchmark::State& stan)
{
    for (auto _ : stan) {
        stan.PauseTiming();
        // The run of new contractors leaves them in the shared database; when it was filtered out, one fills
        // it.
        if (CzasNowych <= 0)
            S().Importuj();
        TSamSilnikZmian silnik(S().Katalog.filePath(QStringLiteral("kontrahenci.sqlite")));
        stan.ResumeTiming();
        if (!ZmierzSilnik(
                stan, [&] { return silnik.Importuj(); }, CzasZmian))
            break;
    }
    Licz(stan);
}
BENCHMARK(BM_SamSilnikZmian)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same runs on the PostgreSQL server scripts/pg-cluster starts; without the server they are skipped with
// a message. The times of their last runs, for the engine alone's ratios.
double CzasNowychPostgres = 0;
double CzasZmianPostgres = 0;

void BM_NowiKontrahenciPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        Pomiar(stan, SerwerS(), true, CzasNowychPostgres);
}
BENCHMARK(BM_NowiKontrahenciPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The engine alone on PostgreSQL for a new contractor: the statements the import issues there (the server's
// statement log of an import run), in its order: the savepoint, the contractor row with the id it reports,
// its description row, its change row and the release, each waited for as the data layer waits for them (it
// queues none of them). Each is prepared once on a libpq connection of its own.
class TSamSilnikNaSerwerze
{
public:
    explicit TSamSilnikNaSerwerze(const QString& parametry)
        : S(parametry, {"savepoint ZapisKontrahenta", NowyZId().constData(), TekstOpisu, TekstZmiany,
                        "release savepoint ZapisKontrahenta"})
    {
    }

    const TSamSilnikPostgres& Silnik() const { return S; }

    // The file's contractors as new ones; false when a statement failed.
    bool Importuj()
    {
        return S.Partiami(LiczbaKontrahentow, [&](int i) {
            S.Ustaw(Wiersz, ":Nazwa", Nazwa(i));
            S.Ustaw(Wiersz, ":Ulica", Ulica(i));
            S.Ustaw(Wiersz, ":Kod", "30-001");
            S.Ustaw(Wiersz, ":Miasto", QStringLiteral("Kraków").toUtf8());
            S.Ustaw(Wiersz, ":Telefon", "12 345 67 89");
            S.Ustaw(Wiersz, ":NIP", Nip(i));
            S.Ustaw(Wiersz, ":RabatDost", "0.025");
            if (S.Czytaj(Savepoint) < 0)
                return false;
            const long long id = S.Czytaj(Wiersz);
            if (id <= 0)
                return false;
            const QByteArray kontrId = QByteArray::number(id);
            S.Ustaw(Opis, ":KontrId", kontrId);
            S.Ustaw(Opis, ":Znaczenie", "130");
            S.Ustaw(Opis, ":Tekst", "1");
            S.Ustaw(Zmiana, ":Akcja", "301");
            S.Ustaw(Zmiana, ":Tabela", "4");
            S.Ustaw(Zmiana, ":Tekst", "D");
            S.Ustaw(Zmiana, ":TabId", kontrId);
            S.Wyslij(Opis);
            return S.Czytaj(Zmiana) >= 0 && S.Czytaj(Release) >= 0;
        });
    }

private:
    enum TPolecenie { Savepoint, Wiersz, Opis, Zmiana, Release };

    static const QByteArray& NowyZId()
    {
        static const QByteArray tekst = QByteArray(TekstNowego) + "\nRETURNING KontrId";
        return tekst;
    }

    TSamSilnikPostgres S;
};

// The engine alone into a new database of the server; our time of new contractors there over its.
void BM_SamSilnikPostgres(benchmark::State& stan)
{
    if (BezSerwera(stan))
        return;
    for (auto _ : stan) {
        stan.PauseTiming();
        QTemporaryDir katalog;
        TBazaPomiaruPostgres serwer(katalog, QStringLiteral("trelvo_silnik_kontrahentow"));
        TSamSilnikNaSerwerze silnik(serwer.Parametry());
        stan.ResumeTiming();
        if (!ZmierzNaSerwerze(stan, silnik, CzasNowychPostgres))
            break;
    }
    Licz(stan);
}
BENCHMARK(BM_SamSilnikPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_AktualizacjaKontrahentowPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        Pomiar(stan, SerwerS(), false, CzasZmianPostgres);
}
BENCHMARK(BM_AktualizacjaKontrahentowPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The engine alone on PostgreSQL for a contractor's update: the statements the import issues there for a
// contractor its NIP finds (the server's statement log of an import run), in its order: the clock, the
// contractor's reads (the row, its persons, its descriptions), the savepoint, the check of the stored row,
// the row, its descriptions replaced, its persons, the shop check, the two change rows and the release. The
// change rows, which the data layer queues, are only sent and go with the release.
class TSamSilnikZmianNaSerwerze
{
public:
    // The contractors' ids follow the file's order from `pierwszyId`.
    TSamSilnikZmianNaSerwerze(const QString& parametry, long long pierwszyId)
        : S(parametry, {TekstCzasu, TekstWiersza, TekstOsob, TekstOpisow, "savepoint ZapisKontrahenta",
                        TekstStanu, TekstZapisu, TekstUsunieciaOpisow, TekstOpisu, TekstUsunieciaOsob,
                        TekstSklepu, TekstZmiany, "release savepoint ZapisKontrahenta"}),
          FPierwszyId(pierwszyId)
    {
    }

    const TSamSilnikPostgres& Silnik() const { return S; }

    // The file's contractors as updates of those the new-contractor run added; false when a statement
    // failed.
    bool Importuj()
    {
        return S.Partiami(LiczbaKontrahentow, [&](int i) {
            const QByteArray kontrId = QByteArray::number(FPierwszyId + i);
            for (int p : {Wiersz, Osoby, Opisy, Stan, Zapis, UsunOpisy, Opis, UsunOsoby, Sklep})
                S.Ustaw(p, ":KontrId", kontrId);
            S.Ustaw(Zapis, ":Nazwa", Nazwa(i));
            S.Ustaw(Zapis, ":Ulica", Ulica(i));
            S.Ustaw(Zapis, ":Kod", "30-001");
            S.Ustaw(Zapis, ":Miasto", QStringLiteral("Kraków").toUtf8());
            S.Ustaw(Zapis, ":Telefon", "12 345 67 89");
            S.Ustaw(Zapis, ":NIP", Nip(i));
            S.Ustaw(Zapis, ":RabatDost", "0.025");
            S.Ustaw(Opis, ":Znaczenie", "130");
            S.Ustaw(Opis, ":Tekst", "1");
            for (int p : {Czas, Wiersz, Osoby, Opisy, Savepoint, Stan, Zapis})
                if (S.Czytaj(p) < 0)
                    return false;
            S.Wyslij(UsunOpisy);
            S.Wyslij(Opis);
            for (int p : {UsunOsoby, Sklep})
                if (S.Czytaj(p) < 0)
                    return false;
            for (const char* akcja : {"304", "313"}) {
                S.Ustaw(Zmiana, ":Akcja", akcja);
                S.Ustaw(Zmiana, ":Tabela", "4");
                S.Ustaw(Zmiana, ":Tekst", "");
                S.Ustaw(Zmiana, ":TabId", kontrId);
                S.Wyslij(Zmiana);
            }
            return S.Czytaj(Release) >= 0;
        });
    }

private:
    enum TPolecenie {
        Czas,
        Wiersz,
        Osoby,
        Opisy,
        Savepoint,
        Stan,
        Zapis,
        UsunOpisy,
        Opis,
        UsunOsoby,
        Sklep,
        Zmiana,
        Release
    };

    TSamSilnikPostgres S;
    long long FPierwszyId;
};

// The engine alone over the contractors the new-contractor run left on the server; our time of updates there
// over its.
void BM_SamSilnikZmianPostgres(benchmark::State& stan)
{
    if (BezSerwera(stan))
        return;
    for (auto _ : stan) {
        stan.PauseTiming();
        if (CzasNowychPostgres <= 0)
            SerwerS().Importuj();
        const QString parametry = SerwerS().Serwer->Parametry();
        const long long pierwszy =
            TSamSilnikPostgres(parametry, {"select min(KontrId) from Kontrahent"}).Czytaj(0);
        TSamSilnikZmianNaSerwerze silnik(parametry, pierwszy);
        stan.ResumeTiming();
        if (pierwszy <= 0) {
            stan.SkipWithError("the server holds no contractors to update");
            break;
        }
        if (!ZmierzNaSerwerze(stan, silnik, CzasZmianPostgres))
            break;
    }
    Licz(stan);
}
BENCHMARK(BM_SamSilnikZmianPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

// The run waits for its worker in an event loop. The closing report gives each import's shortest run over
// its engine alone's.
int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    UruchomZeStosunkami(argc, argv,
                        {
                            {"nowi kontrahenci / sam silnik (SQLite)", "BM_NowiKontrahenci", "BM_SamSilnik", 1.5},
                            {"aktualizacja kontrahentów / sam silnik (SQLite)", "BM_AktualizacjaKontrahentow",
                             "BM_SamSilnikZmian", 1.5},
                            {"nowi kontrahenci / sam silnik (PostgreSQL)", "BM_NowiKontrahenciPostgres",
                             "BM_SamSilnikPostgres", 1.5},
                            {"aktualizacja kontrahentów / sam silnik (PostgreSQL)",
                             "BM_AktualizacjaKontrahentowPostgres", "BM_SamSilnikZmianPostgres", 1.5},
                            {"nowi kontrahenci: PostgreSQL / SQLite", "BM_NowiKontrahenciPostgres",
                             "BM_NowiKontrahenci", 2.0},
                            {"aktualizacja kontrahentów: PostgreSQL / SQLite",
                             "BM_AktualizacjaKontrahentowPostgres", "BM_AktualizacjaKontrahentow", 2.0},
                        });
    return 0;
}
