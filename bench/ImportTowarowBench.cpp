// The goods import from an own-format file into embedded SQLite, one worker per run as the program makes it:
// 100,000 new goods into a fresh database; the same goods again, each record changing a price; the new goods
// with 1% bad records (a short code, no name, an unknown unit with adding units off), which are rejected
// while the run goes on. Prints records per second, and the time of the sqlite3 shell's ".import" of the same
// file into a table of 79 text columns, with our time over its time. For the bad file's ratio the clean and
// the bad file run three times each, in turns, and their shortest runs are compared. The engine alone runs
// the statements a new goods item of the clean file costs (its two look-ups, the check before saving, the
// goods, notes, stock and change rows, its savepoint, a commit every 500 records), prepared once and bound
// straight on the engine into a fresh database of the same schema: the least any import issuing them could
// take. A second engine-alone run does the same for the price updates: the statements a one-price update
// costs, over a database the clean file's import filled.
// The new goods and the price updates run on the PostgreSQL server scripts/pg-cluster starts as well, each
// beside its engine alone there: the statements the import issues on the server, prepared once through libpq,
// the writes the data layer queues sent in its pipeline; and psql's "\copy" of the clean file into a table of
// 79 text columns. Without the server those runs are skipped with a message.
// The realistic records (BM_PelneTowary, the file a shop's full export gives) run on both engines, each beside
// the engine alone running the same statements for the same file's records, on PostgreSQL sent in libpq's
// pipeline and waited for only where the goods row's id is needed. The closing report gives each ratio the
// imports are held to, of the shortest runs (--benchmark_repetitions=3 for three).
// Beside its records a second each import prints its waits for the server and the statements it sent a record
// (SQLite: stepped); with TRELVO_SPIS_OCZEKIWAN set a run also prints the statement texts that cost them, and
// TRELVO_BEZ_BUFORA_ODCZYTOW runs the imports with every look-up asked of the database, for comparison;
// TRELVO_BUFOR_ODCZYTOW_SQLITE runs them on SQLite with the buffer and the batch's look-ups read ahead.

#include "app/engine/ObslugaCicha.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"
#include "bench/PoleceniaPelnychTowarow.h"
#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/OczekiwaniaImportu.h"
#include "bench/support/PomiarSerwera.h"
#include "bench/support/PomiarSilnika.h"
#include "bench/support/PowlokaSqlite3.h"
#include "bench/support/SamSilnikPostgres.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <iterator>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace
{

// TRELVO_LICZBA_TOWAROW makes a shorter run for a quick look.
const int LiczbaTowarow = qEnvironmentVariableIntValue("TRELVO_LICZBA_TOWAROW") > 0
                              ? qEnvironmentVariableIntValue("TRELVO_LICZBA_TOWAROW")
                              : 100000;
constexpr int LiczbaPol = 79;

enum TPlik { Nowe, Zmiany, ZBlednymi, Pelne };

// The statements every engine-alone run issues: the code look-up, the check before saving, a change row.
const char* const TekstSzukaniaKodu =
    R"(select * from (select TowId, Kod, 1 as Gdzie from Towar where Kod = ?1 limit 1) as G
       union all
       select * from (select T.TowId, T.Kod, 2 as Gdzie from KodDod D join Towar T on T.TowId = D.TowId
                      where D.Kod = ?1 limit 1) as K)";
const char* const TekstSprawdzenia =
    "select (select count(*) from Asort where AsId = ?1), (select count(*) from JM where JMId = ?2)";
const char* const TekstZmiany =
    R"(insert into Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId, TabId2, Tekst2)
       values (1, getdate(), ?1, 9, ?2, ?3, NULL, ''))";

// The other statements of the engine-alone runs, on either engine, as the import issues them.
const char* const TekstSkrotu =
    R"(select * from (select TowId, Nazwa, Aktywny, 0 as ZKoduDod from Towar where Skrot = ?1 limit 1) as G
       union all
       select * from (select T.TowId, T.Nazwa, T.Aktywny, 1 as ZKoduDod from Towar T, KodDod KD
                  where T.TowId = KD.TowId and KD.Skrot = ?1 limit 1) as D)";
const char* const TekstNowegoTowaru =
    R"(insert into Towar (AsId, ArtId, JMId, KatId, Producent, Nazwa, Skrot, Kod, SubsysKoduGlownego,
       KodGlownyCentralny, TypTowaru, Indeks1, Indeks2, Opis1, Opis2, Opis3, Opis4, TermWazn, Marza,
       HurtRabat, NocNarzut, OpcjaMarzy, OpcjaRabatu, OpcjaNarzutu, CenaEw, CenaDet, CenaHurt, CenaNoc,
       CenaDod, CenaOtwarta, PoziomCen, PrefPLU, Stawka, IleWZgrzewce, IleWCalosci, KodZgrzewki,
       Aktywny, Waga, Szerokosc, Wysokosc, Glebokosc, CKU, KodCN, BlokDostawcow, BlokCenyZak,
       BlokCenSp, BlokZmian, Rezerwa1, Rezerwa2, SledzPartii, ObslugaPartii, NrDrukarki, Akcyzowy,
       Przeznaczenie, UkrycNaKasie, StatusZam, NowoscOd, NowoscPrzez, WysylacNaSklepInternetowy,
       MinCenaSp, GrupaGTU, KrajIdPochodzenia, Zywnosc, Zmiana, ZmianaIstotna)
       values (?1, NULL, ?2, NULL, NULL, ?3, ?3, ?4, NULL, NULL, 0, '', '', '', '', '', '', 0, 0.0, 0.0,
       0.0, 1, 0, 1, 0.0, ?5, 0.0, 0.0, 0.0, 0, 1, 0, 2300, 0.0, 0.0, '', 1, 0, 0, 0, 0, '', '', 0, 0,
       0, 0, '0;0.0;', '0.0;0.0;0.0;0.0', 0, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, NULL, '', NULL,
       NULL, getdate(), getdate()))";
const char* const TekstNotatki =
    "insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (?1, ?2, ?3, 0)";
const char* const TekstStanow =
    R"(insert into Istw (MagId, TowId, StanMag, BlokadaMag, CenaMag, StanMin, StanMax)
       select distinct MagId, CAST(?1 AS INTEGER), 0.0, 0.0, CAST(0.0 AS NUMERIC(15,4)),
          CAST(0.0 AS NUMERIC(15,4)), CAST(0.0 AS NUMERIC(15,4))
       from Magazyn)";
const char* const TekstWierszaTowaru =
    R"(select T.*,
       (select Tekst from Notatki where TowId = ?1 and Kolejnosc = 29 LIMIT 1) as NrDrukarek,
       (select Tekst from Notatki where TowId = ?1 and Kolejnosc = 142 LIMIT 1) as Lokalizacja,
       (select Tekst from Notatki where TowId = ?1 and Kolejnosc = 144 LIMIT 1) as NazwaBotaniczna,
       P.OpakId, P.IleWOpak, P.Tandem
       from Towar T left outer join Powiazanie P on (T.TowId = P.TowId)
       where T.TowId = ?1)";
const char* const TekstKas = "select count(*) as Ile from KasTow where TowId = ?1 and FlagaExp <> -1";
const char* const TekstKodowDod =
    R"(select Kolejnosc, Skrot, Kod, SubsysKoduDod, PoziomCen, PrefPLU, IleWKodzie, KodCentralny,
       (select count(*) from KasTow where KodWyslany = KodDod.Kod and FlagaExp <> -1) as Wyslany
       from KodDod where TowId = ?1 order by Kolejnosc asc)";
const char* const TekstSkrotuInnego =
    R"(select * from (select TowId, Nazwa, Aktywny, 0 as ZKoduDod from Towar
                    where Skrot = ?1 and TowId <> ?2 limit 1) as G
       union all
       select * from (select T.TowId, T.Nazwa, T.Aktywny, 1 as ZKoduDod from Towar T, KodDod KD
                  where T.TowId = KD.TowId and KD.Skrot = ?1 and T.TowId <> ?2 limit 1) as D)";
const char* const TekstNotatek =
    "select Kolejnosc, Tekst, KoniecLinii from Notatki where TowId = ?1 order by Kolejnosc";
const char* const TekstZapisuCeny =
    R"(update Towar set Producent = NULL, Opis1 = '', Opis2 = '', Opis3 = '', Opis4 = '', TermWazn = 0,
       Marza = 0.0, HurtRabat = 0.0, NocNarzut = 0.0, OpcjaMarzy = 1, OpcjaRabatu = 0,
       OpcjaNarzutu = 1, CenaEw = 0.0, CenaDet = ?1, CenaHurt = 0.0, CenaNoc = 0.0, CenaDod = 0.0,
       CenaOtwarta = 0, PrefPlu = 0, IleWZgrzewce = 0.0, IleWCalosci = 0.0, Waga = 0, Szerokosc = 0,
       Wysokosc = 0, Glebokosc = 0, BlokDostawcow = 0, BlokCenyZak = 0, BlokCenSp = 0, BlokZmian = 0,
       Rezerwa1 = '0;0.0;', Rezerwa2 = '0.0;0.0;0.0;0.0', SledzPartii = 0, ObslugaPartii = NULL,
       NrDrukarki = NULL, Akcyzowy = 0, Przeznaczenie = 0, UkrycNaKasie = 0, StatusZam = 0,
       NowoscOd = NULL, NowoscPrzez = NULL, WysylacNaSklepInternetowy = NULL, MinCenaSp = NULL,
       GrupaGTU = '', KrajIdPochodzenia = NULL, Zywnosc = NULL, Zmiana = getdate(),
       ZmianaIstotna = getdate()
       where TowId = ?2)";
const char* const TekstBezStanu =
    R"(select M.MagId from Magazyn M
       where not exists (select 1 from Istw I where I.MagId = M.MagId and I.TowId = ?1) limit 1)";
const char* const TekstCenKas = "update KasTow set ZmianyCen = 1 where TowId = ?1";

// Statements the import issues on PostgreSQL beside those (a goods item's own statements there are taken from
// the server's statement log of an import run).
const char* const TekstKoduTowaru =
    R"(select * from (select 1 as Rodzaj, TowId, AsId, TypTowaru, Indeks1, Nazwa, Aktywny, IleWZgrzewce as Ilosc
                      from Towar where Kod = ?1 limit 1) as G
       union all
       select * from (select 2 as Rodzaj, T.TowId, T.AsId, T.TypTowaru, T.Indeks1, T.Nazwa, T.Aktywny,
                             KD.IleWKodzie as Ilosc
                      from Towar T, KodDod KD where KD.Kod = ?1 and KD.TowId = T.TowId limit 1) as D)";
const char* const TekstKasy = "select KasaId from KasTow where TowId = ?1 and FlagaExp <> -1 LIMIT 1";
const char* const TekstCzasu = "select getdate() as Czas";
const char* const TekstPowiazan = "delete from Powiazanie where TowId = ?1";

// One own-format line per goods item; `cena` is the retail price, every hundredth record of the bad file
// is bad in one of three ways.
void ZapiszPlik(const QString& nazwa, const QString& cena, bool zBlednymi, int liczba = LiczbaTowarow)
{
    QFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly))
        return;
    for (int i = 0; i < liczba; ++i) {
        QStringList pola(LiczbaPol);
        pola[0] = QString::number(1000000 + i);
        // Names that differ within the short name's twelve characters, as a shop's goods mostly do: names
        // alike there would have the short-name search walk its numbers past every goods item before them.
        pola[1] = QStringLiteral("Żurek %1").arg(i);
        pola[19] = cena;
        pola[24] = QStringLiteral("2300");
        pola[25] = QStringLiteral("Asortyment %1").arg(i % 50);
        pola[27] = QStringLiteral("szt.");
        if (zBlednymi && i % 100 == 99) {
            switch ((i / 100) % 3) {
            case 0:
                pola[0] = QStringLiteral("1");
                break;
            case 1:
                pola[1].clear();
                break;
            default:
                pola[27] = QStringLiteral("beczka");
                break;
            }
        }
        f.write((pola.join(u'\t') + QStringLiteral("\r\n")).toUtf8());
    }
}

// The contractors of the realistic records, producers and suppliers, each of some hundred and sixty goods
// items as a shop's are; by NIP.
constexpr int LiczbaKontrahentow = 500;
QString NipKontrahenta(int numer)
{
    return QString::number(5000000000LL + qint64(numer) * 7);
}

// The realistic records: what a shop's full export fills beside the six fields of the plain ones: two extra
// codes with their short names and quantities, a category with a parameter set, stock for two warehouses, a
// producer and two suppliers by NIP, an order code, notes, novelty dates and a loss norm.
void ZapiszPlikPelny(const QString& nazwa, int liczba = LiczbaTowarow)
{
    QFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly))
        return;
    for (int i = 0; i < liczba; ++i) {
        QStringList pola(LiczbaPol);
        const QString kodDod = QStringLiteral("59%1").arg(i, 10, 10, QChar(u'0'));
        pola[0] = QString::number(1000000 + i);
        pola[1] = QStringLiteral("Żurek %1").arg(i);
        pola[19] = QStringLiteral("12,50");
        pola[24] = QStringLiteral("2300");
        pola[25] = QStringLiteral("Asortyment %1").arg(i % 50);
        pola[27] = QStringLiteral("szt.");
        pola[28] = QStringLiteral("1;(%1||KA%3|0|6|1),(%2||KB%3|0|12|1)")
                       .arg(kodDod + u'1', kodDod + u'2', QString::number(i));
        pola[29] =
            QStringLiteral("Zupy:Smak(%1:pomidorowa|ogórkowa|żurek),Gramatura(500:100..1000)").arg(i % 3 + 1);
        pola[30] = QStringLiteral("(1|%1),(2|%2)").arg(i % 20).arg(i % 7);
        pola[33] = NipKontrahenta(i % LiczbaKontrahentow);
        pola[34] = QStringLiteral("(%1|%2)").arg(NipKontrahenta((i + 100) % LiczbaKontrahentow),
                                                 NipKontrahenta((i + 200) % LiczbaKontrahentow));
        pola[36] = kodDod + u'1';
        pola[39] = QStringLiteral("Dostawa we wtorki, %1 opakowań na palecie").arg(i % 40 + 10);
        pola[68] = QStringLiteral("20260101");
        pola[69] = QStringLiteral("30");
        pola[73] = QStringLiteral("(0|0|2,5)");
        f.write((pola.join(u'\t') + QStringLiteral("\r\n")).toUtf8());
    }
}

// With TRELVO_PLIK_Z_SEPARATOREM set, a run reads the same records from a delimited file instead: every field
// before the status in quotes, ";" between them, the rate by its description.
bool ZSeparatorem()
{
    return !qEnvironmentVariableIsEmpty("TRELVO_PLIK_Z_SEPARATOREM");
}

// The delimited copy of an own file, written beside it once.
QString PlikZSeparatorem(const QString& wlasny)
{
    const QString sciezka = wlasny + QStringLiteral(".csv");
    QFile we(wlasny), wy(sciezka);
    if (QFile::exists(sciezka) || !we.open(QIODevice::ReadOnly) || !wy.open(QIODevice::WriteOnly))
        return sciezka;
    while (!we.atEnd()) {
        QByteArray linia = we.readLine();
        while (linia.endsWith('\n') || linia.endsWith('\r'))
            linia.chop(1);
        QByteArrayList pola = linia.split('\t').mid(0, LiczbaPol - 1);
        for (QByteArray& pole : pola)
            pole = '"' + pole + '"';
        wy.write(pola.join(';') + "\r\n");
    }
    return sciezka;
}

struct Pliki {
    QTemporaryDir Katalog;
    QString Sciezka[4];

    Pliki()
    {
        Sciezka[Nowe] = Katalog.filePath(QStringLiteral("nowe.txt"));
        Sciezka[Zmiany] = Katalog.filePath(QStringLiteral("zmiany.txt"));
        Sciezka[ZBlednymi] = Katalog.filePath(QStringLiteral("bledne.txt"));
        ZapiszPlik(Sciezka[Nowe], QStringLiteral("12,50"), false);
        ZapiszPlik(Sciezka[Zmiany], QStringLiteral("13,75"), false);
        ZapiszPlik(Sciezka[ZBlednymi], QStringLiteral("12,50"), true);
        Sciezka[Pelne] = Katalog.filePath(QStringLiteral("pelne.txt"));
        ZapiszPlikPelny(Sciezka[Pelne]);
    }
};

Pliki& P()
{
    static Pliki p;
    return p;
}

// A fresh database of its own: an SQLite file, or a new database on the PostgreSQL server TRELVO_TEST_PG
// names.
struct Baza {
    QTemporaryDir Katalog;
    std::unique_ptr<TBazaPomiaruPostgres> Serwer;
    std::unique_ptr<TQORBazaDanych> Plik;
    TQORBazaDanych* Polaczenie = nullptr;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;

    explicit Baza(bool postgres = false)
    {
        if (postgres) {
            Serwer = std::make_unique<TBazaPomiaruPostgres>(Katalog, QStringLiteral("trelvo_import_towarow"));
            Polaczenie = Serwer->Baza.get();
        } else {
            Plik = BazaPomiaru(Katalog, QStringLiteral("import.sqlite"));
            Polaczenie = Plik.get();
        }
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Polaczenie);
        // Adding units is off, so that an unknown one rejects its record: the file's one is there.
        Polaczenie->ExecSQL(QStringLiteral("insert into JM (Nazwa, Precyzja) values ('szt.', 0)"));
    }

    // What the realistic records name: two warehouses, the producer and the suppliers.
    void DodajKontrahentowIMagazyny()
    {
        for (const char* nazwa : {"Magazyn nr 1", "Magazyn nr 2"})
            Polaczenie->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values (:Nazwa)"),
                                {{QStringLiteral("Nazwa"), QString::fromLatin1(nazwa)}});
        for (int i = 0; i < LiczbaKontrahentow; ++i)
            Polaczenie->ExecSQL(QStringLiteral("insert into Kontrahent (Nazwa, NIP) values (:Nazwa, :NIP)"),
                                {{QStringLiteral("Nazwa"), QStringLiteral("Kontrahent %1").arg(i)},
                                 {QStringLiteral("NIP"), NipKontrahenta(i)}});
    }

    // One run; its counters.
    TQorAktual::TLiczniki Importuj(TPlik plik) { return Importuj(P().Sciezka[plik], plik == Pelne); }
    TQorAktual::TLiczniki Importuj(const QString& sciezka, bool zeStanami = false)
    {
        TObslugaCicha obsluga;
        TOpcjeUruchomienia opcje;
        opcje.KatalogProgramu = Katalog.path();
        opcje.BiezacyPlType = 7;
        opcje.UstawOpcje(QStringLiteral("ParTowarZTaSamaNazwa"), QStringLiteral("2"));
        opcje.UstawOpcje(QStringLiteral("ParNoweJednostki"), QStringLiteral("0"));
        // The realistic records' stock goes to both warehouses.
        if (zeStanami)
            opcje.UstawOpcje(QStringLiteral("ParImportStanow"), QStringLiteral("1#2"));
        const int rodzaj = ZSeparatorem() ? TQorAktual::PlikZSeparatorem : TQorAktual::PlikWlasny;
        QStringList mapa;
        for (int pole = 0; ZSeparatorem() && pole < LiczbaPol - 1; ++pole)
            mapa << QStringLiteral("%1").arg(pole, 3, 10, QChar(u'0'));
        opcje.BiezacyKwalifikator = 0;
        TQorAktual praca(Polaczenie, Wykazy.get(), obsluga, opcje);
        if (!praca.OtworzPodanyPlikImportu(rodzaj, TQorAktual::RekordTowaru,
                                           ZSeparatorem() ? PlikZSeparatorem(sciezka) : sciezka))
            return {};
        TPartiaZapisow::BuforOdczytow = qEnvironmentVariableIsEmpty("TRELVO_BEZ_BUFORA_ODCZYTOW");
        TPartiaZapisow::BuforOdczytowNaSQLite = !qEnvironmentVariableIsEmpty("TRELVO_BUFOR_ODCZYTOW_SQLITE");
        TOczekiwaniaImportu oczekiwania(Polaczenie->GetPolaczenie());
        praca.UruchomImport(TQorAktual::RekordTowaru, rodzaj, QStringLiteral(";"), mapa, true,
                            ZSeparatorem() ? QStringList{QStringLiteral("232300")} : QStringList());
        const TQorAktual::TLiczniki& l = praca.PodajLiczniki();
        oczekiwania.Zakoncz(l.DodaneTowary + l.PoprawioneTowary + l.PominieteTowary);
        return l;
    }
};

// The shortest run of the clean file.
double CzasNowych = 0;

// The clean and the bad file each run this many times, in turns, and the shortest runs are compared: a run's
// time on this machine drifts by a quarter within minutes, more than the difference measured.
constexpr int PowtorzeniaPorownania = 3;

void Najkrotszy(double& najkrotszy, double czas)
{
    if (najkrotszy <= 0 || czas < najkrotszy)
        najkrotszy = czas;
}

// A run of the file into a fresh database; its counters, and its time in seconds (the run alone).
TQorAktual::TLiczniki Uruchom(TPlik plik, double& czas, bool postgres = false)
{
    // The files are written before the first run, not in its time; they and the databases of the runs
    // before are on the disk first: the kernel would write them out while this run is timed, and the two
    // runs compared would pay for different amounts of it.
    P();
    ::sync();
    auto baza = std::make_unique<Baza>(postgres);
    QElapsedTimer zegar;
    zegar.start();
    const TQorAktual::TLiczniki l = baza->Importuj(plik);
    czas = double(zegar.nsecsElapsed()) / 1e9;
    return l;
}

void Licz(benchmark::State& stan)
{
    stan.counters["rekordy/s"] =
        benchmark::Counter(double(stan.iterations()) * LiczbaTowarow, benchmark::Counter::kIsRate);
}

// An import's figures: beside its records a second, its waits and statements a record.
void LiczImport(benchmark::State& stan)
{
    Licz(stan);
    TOczekiwaniaImportu::Licz(stan);
}

bool WszystkieDodane(const TQorAktual::TLiczniki& l)
{
    return l.DodaneTowary == LiczbaTowarow;
}

bool OdrzuconeSameBledne(const TQorAktual::TLiczniki& l)
{
    return l.PominieteTowary == LiczbaTowarow / 100 && l.DodaneTowary == LiczbaTowarow - LiczbaTowarow / 100;
}

// The clean file into a fresh database of either engine; its shortest run goes to `najkrotszy`.
void PomiarNowych(benchmark::State& stan, bool postgres, double& najkrotszy)
{
    for (auto _ : stan) {
        double czas = 0;
        if (!WszystkieDodane(Uruchom(Nowe, czas, postgres)))
            stan.SkipWithError("not every goods item was added");
        Najkrotszy(najkrotszy, czas);
        stan.SetIterationTime(czas);
    }
    LiczImport(stan);
}

void BM_NoweTowary(benchmark::State& stan)
{
    PomiarNowych(stan, false, CzasNowych);
}
BENCHMARK(BM_NoweTowary)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The bad file's shortest run, and its ratio to the clean file's shortest one.
void BM_NoweZBlednymi(benchmark::State& stan)
{
    for (auto _ : stan) {
        double zBlednymi = 0;
        for (int i = 0; i < PowtorzeniaPorownania; ++i) {
            double czas = 0;
            if (!WszystkieDodane(Uruchom(Nowe, czas)))
                stan.SkipWithError("not every goods item was added");
            Najkrotszy(CzasNowych, czas);
            if (!OdrzuconeSameBledne(Uruchom(ZBlednymi, czas)))
                stan.SkipWithError("the bad records were not rejected alone");
            Najkrotszy(zBlednymi, czas);
        }
        stan.SetIterationTime(zBlednymi);
        stan.counters["czas/czas_czystego"] = zBlednymi / CzasNowych;
    }
    LiczImport(stan);
}
BENCHMARK(BM_NoweZBlednymi)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The shortest run of the price updates, for the engine alone's ratio.
double CzasZmian = 0;

// A fresh database holding the clean file's goods, which the update runs find.
std::unique_ptr<Baza> BazaZNowymi(bool postgres = false)
{
    P();
    auto baza = std::make_unique<Baza>(postgres);
    baza->Importuj(Nowe);
    ::sync();
    return baza;
}

// The update file over the clean file's goods on either engine; its shortest run goes to `najkrotszy`.
void PomiarZmian(benchmark::State& stan, bool postgres, double& najkrotszy)
{
    for (auto _ : stan) {
        auto baza = BazaZNowymi(postgres);
        QElapsedTimer zegar;
        zegar.start();
        const TQorAktual::TLiczniki l = baza->Importuj(Zmiany);
        const double czas = double(zegar.nsecsElapsed()) / 1e9;
        if (l.PoprawioneTowary != LiczbaTowarow)
            stan.SkipWithError("not every goods item was updated");
        Najkrotszy(najkrotszy, czas);
        stan.SetIterationTime(czas);
    }
    LiczImport(stan);
}

void BM_ZmianyCen(benchmark::State& stan)
{
    PomiarZmian(stan, false, CzasZmian);
}
BENCHMARK(BM_ZmianyCen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The realistic records as new goods; its shortest run for the engine alone's ratio.
double CzasPelnych = 0;

// The realistic file into a fresh database of either engine with its warehouses and contractors; its shortest
// run goes to `najkrotszy`.
void PomiarPelnych(benchmark::State& stan, bool postgres, double& najkrotszy)
{
    for (auto _ : stan) {
        P();
        auto baza = std::make_unique<Baza>(postgres);
        baza->DodajKontrahentowIMagazyny();
        ::sync();
        QElapsedTimer zegar;
        zegar.start();
        const TQorAktual::TLiczniki l = baza->Importuj(Pelne);
        const double czas = double(zegar.nsecsElapsed()) / 1e9;
        if (!WszystkieDodane(l))
            stan.SkipWithError("not every goods item was added");
        Najkrotszy(najkrotszy, czas);
        stan.SetIterationTime(czas);
    }
    LiczImport(stan);
}

void BM_PelneTowary(benchmark::State& stan)
{
    PomiarPelnych(stan, false, CzasPelnych);
}
BENCHMARK(BM_PelneTowary)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// A million realistic records (TRELVO_LICZBA_TOWAROW_PAMIEC for another number) as new goods into a fresh
// database of either engine; prints the process's peak resident memory (getrusage's maximum) in MB, which must
// stay bound by the run's dictionaries and buffers, not by the file. Run alone, so that no other benchmark's
// peak is the one printed.
void PamiecMilionaTowarow(benchmark::State& stan, bool postgres)
{
    if (postgres && BezSerwera(stan))
        return;
    const int liczba = qEnvironmentVariableIntValue("TRELVO_LICZBA_TOWAROW_PAMIEC") > 0
                           ? qEnvironmentVariableIntValue("TRELVO_LICZBA_TOWAROW_PAMIEC")
                           : 1000000;
    for (auto _ : stan) {
        stan.PauseTiming();
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("milion.txt"));
        ZapiszPlikPelny(plik, liczba);
        auto baza = std::make_unique<Baza>(postgres);
        baza->DodajKontrahentowIMagazyny();
        stan.ResumeTiming();
        if (baza->Importuj(plik, true).DodaneTowary != liczba)
            stan.SkipWithError("not every goods item was added");
    }
    rusage zuzycie{};
    getrusage(RUSAGE_SELF, &zuzycie);
    stan.counters["maxrss_MB"] = double(zuzycie.ru_maxrss) / 1024.0;
    stan.counters["rekordy/s"] =
        benchmark::Counter(double(stan.iterations()) * liczba, benchmark::Counter::kIsRate);
}

void BM_PamiecMilionaTowarow(benchmark::State& stan)
{
    PamiecMilionaTowarow(stan, false);
}
BENCHMARK(BM_PamiecMilionaTowarow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_PamiecMilionaTowarowPostgres(benchmark::State& stan)
{
    PamiecMilionaTowarow(stan, true);
}
BENCHMARK(BM_PamiecMilionaTowarowPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The sqlite3 shell's ".import" of the clean file into a new database's table of 79 text columns.
void BM_Sqlite3Import(benchmark::State& stan)
{
    QStringList kolumny;
    for (int i = 0; i < LiczbaPol; ++i)
        kolumny << QStringLiteral("P%1 text").arg(i);
    for (auto _ : stan) {
        stan.PauseTiming();
        QTemporaryDir katalog;
        const QString skrypt = QStringLiteral("create table Towar (%1);\n.mode tabs\n.import '%2' Towar\n")
                                   .arg(kolumny.join(QStringLiteral(", ")), P().Sciezka[Nowe]);
        stan.ResumeTiming();
        QByteArray blad;
        const double czas =
            CzasPowlokiSqlite3(katalog.filePath(QStringLiteral("shell.sqlite")), skrypt, blad);
        if (czas < 0) {
            stan.SkipWithError(blad.constData());
            break;
        }
        if (CzasNowych > 0)
            stan.counters["nasz/sqlite3"] = CzasNowych / czas;
    }
    Licz(stan);
}
BENCHMARK(BM_Sqlite3Import)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The statements of one new goods item, each prepared once on a connection of its own; in the order of
// TPolecenie, the goods row's constant values standing as the import binds them.
class TSamSilnik
{
public:
    explicit TSamSilnik(const QString& plik)
        : S(plik, {
                      TekstSzukaniaKodu,
                      TekstSkrotu,
                      "savepoint ZapisTowaru",
                      TekstSprawdzenia,
                      TekstNowegoTowaru,
                      TekstNotatki,
                      TekstStanow,
                      TekstZmiany,
                      "release savepoint ZapisTowaru",
                  })
    {
    }

    // The clean file's records; false when a statement failed.
    bool Importuj()
    {
        return S.Partiami(LiczbaTowarow, [&](int i) {
            const QByteArray kod = QByteArray::number(1000000 + i);
            const QByteArray nazwa = QStringLiteral("Żurek %1").arg(i).toUtf8();
            const int asId = i % 50 + 1;
            S.Tekst(Kod, 1, kod);
            S.Tekst(Skrot, 1, nazwa);
            if (!S.Krok(Kod) || !S.Krok(Skrot) || !S.Krok(Savepoint))
                return false;
            sqlite3_bind_int(S.Polecenie(Sprawdzenie), 1, asId);
            sqlite3_bind_int(S.Polecenie(Sprawdzenie), 2, 1);
            sqlite3_bind_int(S.Polecenie(Towar), 1, asId);
            sqlite3_bind_int(S.Polecenie(Towar), 2, 1);
            S.Tekst(Towar, 3, nazwa);
            S.Tekst(Towar, 4, kod);
            sqlite3_bind_double(S.Polecenie(Towar), 5, 12.5);
            if (!S.Krok(Sprawdzenie) || !S.Krok(Towar))
                return false;
            const sqlite3_int64 id = sqlite3_last_insert_rowid(S.Baza());
            static const QByteArray notatki[2][2] = {{"136", "0"}, {"33", "0;0;0;0;0;0;0"}};
            for (const auto& n : notatki) {
                sqlite3_bind_int64(S.Polecenie(Notatki), 1, id);
                sqlite3_bind_int(S.Polecenie(Notatki), 2, n[0].toInt());
                S.Tekst(Notatki, 3, n[1]);
                if (!S.Krok(Notatki))
                    return false;
            }
            sqlite3_bind_int64(S.Polecenie(Istw), 1, id);
            if (!S.Krok(Istw))
                return false;
            const std::pair<int, QByteArray> zmiany[] = {{201, nazwa}, {219, QByteArray()}};
            for (const auto& [akcja, tekst] : zmiany) {
                sqlite3_bind_int(S.Polecenie(Zmiana), 1, akcja);
                S.Tekst(Zmiana, 2, tekst);
                sqlite3_bind_int64(S.Polecenie(Zmiana), 3, id);
                if (!S.Krok(Zmiana))
                    return false;
            }
            return S.Krok(Release);
        });
    }

private:
    enum TPolecenie { Kod, Skrot, Savepoint, Sprawdzenie, Towar, Notatki, Istw, Zmiana, Release };

    TSamSilnikSQLite S;
};

// What the engine alone's new goods find, which the import adds as it goes: the unit, a warehouse and the
// fifty assortments.
void DodajSlownikiSilnika(TQORBazaDanych& baza)
{
    baza.ExecSQL(QStringLiteral("insert into JM (Nazwa, Precyzja) values ('szt.', 0)"));
    baza.ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Magazyn nr 1')"));
    for (int i = 0; i < 50; ++i)
        baza.ExecSQL(QStringLiteral("insert into Asort (Nazwa) values (:Nazwa)"),
                     {{QStringLiteral("Nazwa"), QStringLiteral("Asortyment %1").arg(i)}});
}

// The engine alone into a fresh database with the import's warehouse, assortments and unit; our time over
// its.
void BM_SamSilnik(benchmark::State& stan)
{
    for (auto _ : stan) {
        stan.PauseTiming();
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("silnik.sqlite"));
        {
            DodajSlownikiSilnika(*BazaPomiaru(katalog, QStringLiteral("silnik.sqlite")));
        }
        TSamSilnik silnik(plik);
        ::sync();
        stan.ResumeTiming();
        if (!ZmierzSilnik(
                stan, [&] { return silnik.Importuj(); }, CzasNowych))
            break;
    }
    Licz(stan);
}
BENCHMARK(BM_SamSilnik)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The statements of one price update, each prepared once on a connection of its own, in the order the import
// issues them for a goods item its code finds: the code look-up, the goods item's reads (the row, its till
// links, extra codes, the short name's check, notes, its assortment), the savepoint, the check before saving,
// the two change rows, the goods row, the warehouses without stock, the tills' price flag. Each read's answer
// is read as the import reads it; the goods row's unchanged values stand as the import binds them.
class TSamSilnikZmian
{
public:
    explicit TSamSilnikZmian(const QString& plik)
        : S(plik, {
                      TekstSzukaniaKodu,
                      TekstWierszaTowaru,
                      TekstKas,
                      TekstKodowDod,
                      TekstSkrotuInnego,
                      TekstNotatek,
                      R"(select A.*,
                   (select Sciezka from Zasob where Tabela = 1052 and Id = A.AsId and Typ = 'TREE_PARENT'
                    limit 1) as RodzicAsId
               from Asort A where A.AsId = ?1)",
                      "savepoint ZapisTowaru",
                      TekstSprawdzenia,
                      TekstZmiany,
                      TekstZapisuCeny,
                      TekstBezStanu,
                      TekstCenKas,
                      "release savepoint ZapisTowaru",
                  })
    {
    }

    // The update file's records over the clean file's goods; false when a statement failed or a goods item
    // was not found.
    bool Importuj()
    {
        return S.Partiami(LiczbaTowarow, [&](int i) {
            const QByteArray kod = QByteArray::number(1000000 + i);
            const QByteArray nazwa = QStringLiteral("Żurek %1").arg(i).toUtf8();
            S.Tekst(Kod, 1, kod);
            const sqlite3_int64 id = S.Liczba(Kod);
            if (id < 0)
                return false;
            for (int odczyt : {Wiersz, Kasy, KodyDod, Notatki})
                sqlite3_bind_int64(S.Polecenie(odczyt), 1, id);
            S.Tekst(Skrot, 1, nazwa);
            sqlite3_bind_int64(S.Polecenie(Skrot), 2, id);
            sqlite3_bind_int(S.Polecenie(Asortyment), 1, i % 50 + 1);
            if (!S.Krok(Wiersz) || !S.Krok(Kasy) || !S.Krok(KodyDod) || !S.Krok(Skrot) || !S.Krok(Notatki) ||
                !S.Krok(Asortyment) || !S.Krok(Savepoint))
                return false;
            sqlite3_bind_int(S.Polecenie(Sprawdzenie), 1, i % 50 + 1);
            sqlite3_bind_int(S.Polecenie(Sprawdzenie), 2, 1);
            if (!S.Krok(Sprawdzenie))
                return false;
            const std::pair<int, QByteArray> zmiany[] = {{204, QByteArray()}, {213, "z 12.5 na 13.75 netto"}};
            for (const auto& [akcja, tekst] : zmiany) {
                sqlite3_bind_int(S.Polecenie(Zmiana), 1, akcja);
                S.Tekst(Zmiana, 2, tekst);
                sqlite3_bind_int64(S.Polecenie(Zmiana), 3, id);
                if (!S.Krok(Zmiana))
                    return false;
            }
            sqlite3_bind_double(S.Polecenie(Towar), 1, 13.75);
            sqlite3_bind_int64(S.Polecenie(Towar), 2, id);
            sqlite3_bind_int64(S.Polecenie(BezStanu), 1, id);
            sqlite3_bind_int64(S.Polecenie(CenyKas), 1, id);
            return S.Krok(Towar) && S.Krok(BezStanu) && S.Krok(CenyKas) && S.Krok(Release);
        });
    }

private:
    enum TPolecenie {
        Kod,
        Wiersz,
        Kasy,
        KodyDod,
        Skrot,
        Notatki,
        Asortyment,
        Savepoint,
        Sprawdzenie,
        Zmiana,
        Towar,
        BezStanu,
        CenyKas,
        Release
    };

    TSamSilnikSQLite S;
};

// The engine alone over a database the clean file's import filled, as the update runs find it; our shortest
// update run over its time.
void BM_SamSilnikZmian(benchmark::State& stan)
{
    for (auto _ : stan) {
        stan.PauseTiming();
        auto baza = BazaZNowymi();
        TSamSilnikZmian silnik(baza->Katalog.filePath(QStringLiteral("import.sqlite")));
        stan.ResumeTiming();
        if (!ZmierzSilnik(
                stan, [&] { return silnik.Importuj(); }, CzasZmian))
            break;
    }
    Licz(stan);
}
BENCHMARK(BM_SamSilnikZmian)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The values a realistic record of the file binds in the engine-alone runs, read from its line as the import
// reads them: the texts, the whole numbers and the quantities, in the order of NazwyPelnych. The ids the
// database gave are known from the values that name them: the assortments in the order the file first names
// them after the root, the contractors in the order they were added, the goods item's own id given apart.
const QByteArray NazwyPelnych[] = {
    ":Kod",       ":Nazwa",     ":Skrot1",    ":Skrot2",     ":KodA",     ":KodB",  ":SkrotA",
    ":SkrotB",    ":Uwagi",     ":ZmianaAs",  ":ZmianaKodu", ":Rezerwa1", ":Id",    ":AsId",
    ":Producent", ":DostawcaA", ":DostawcaB", ":Wartosc",    ":StanA",    ":StanB",
};
constexpr int TekstyPelnego = 12;

struct TPelny {
    QByteArray Wartosci[std::size(NazwyPelnych)];
};

// A list field's items: "(a|b),(c|d)" gives {{a, b}, {c, d}}.
QList<QByteArrayList> Pozycje(QByteArray pole)
{
    QList<QByteArrayList> wynik;
    pole = pole.mid(1, pole.size() - 2);
    for (const QByteArray& p : pole.split(')'))
        if (!p.isEmpty())
            wynik.append(p.mid(p.startsWith(",(") ? 2 : p.startsWith('(') ? 1 : 0).split('|'));
    return wynik;
}

qint64 KontrahentZNip(const QByteArray& nip)
{
    return (nip.toLongLong() - NipKontrahenta(0).toLongLong()) / 7 + 1;
}

// False when the line is not one of ZapiszPlikPelny's.
bool Pelny(QByteArray linia, TPelny& r)
{
    while (linia.endsWith('\n') || linia.endsWith('\r'))
        linia.chop(1);
    const QByteArrayList pola = linia.split('\t');
    if (pola.size() != LiczbaPol)
        return false;
    const QList<QByteArrayList> kody = Pozycje(pola[28].mid(pola[28].indexOf(';') + 1));
    const QList<QByteArrayList> dostawcy = Pozycje(pola[34]);
    const QList<QByteArrayList> stany = Pozycje(pola[30]);
    const qsizetype smak = pola[29].indexOf("Smak(") + 5;
    if (kody.size() != 2 || kody[0].size() < 3 || kody[1].size() < 3 || dostawcy.size() != 1 ||
        dostawcy[0].size() != 2 || stany.size() != 2 || stany[0].size() != 2 || stany[1].size() != 2 || smak < 5)
        return false;
    const QByteArray& nazwa = pola[1];
    const QByteArray asId = QByteArray::number(pola[25].mid(pola[25].lastIndexOf(' ') + 1).toInt() + 2);
    const QByteArray wartosci[] = {
        pola[0],
        nazwa,
        nazwa + " 1",
        nazwa + " 2",
        kody[0][0],
        kody[1][0],
        kody[0][2],
        kody[1][2],
        pola[39],
        "z -1 na " + asId,
        "z '' na '" + pola[0] + "'",
        "0;0.0;" + pola[36],
        QByteArray(),
        asId,
        QByteArray::number(KontrahentZNip(pola[33])),
        QByteArray::number(KontrahentZNip(dostawcy[0][0])),
        QByteArray::number(KontrahentZNip(dostawcy[0][1])),
        QByteArray::number(pola[29].mid(smak, pola[29].indexOf(':', smak) - smak).toInt() - 1),
        stany[0][1],
        stany[1][1],
    };
    std::copy(std::begin(wartosci), std::end(wartosci), std::begin(r.Wartosci));
    return true;
}

// The realistic file's lines from `od` on, each read as its record's values for `rekord` (its number from
// 0); false when a line is not one of the file's or `rekord` failed.
bool CzytajPelne(int od, const std::function<bool(int, TPelny&)>& rekord,
                 const std::function<bool(int, const std::function<bool(int)>&)>& partiami)
{
    QFile plik(P().Sciezka[Pelne]);
    if (!plik.open(QIODevice::ReadOnly))
        return false;
    for (int i = 0; i < od; ++i)
        plik.readLine();
    TPelny r;
    return partiami(LiczbaTowarow - od, [&](int n) { return Pelny(plik.readLine(), r) && rekord(od + n, r); });
}

// The realistic records' statements, as the import issues them for a new goods item of the file (the
// statement texts and their order taken from the import's run): its look-ups and short-name checks, the
// category's parameters saved, the producer's and the suppliers' reads, the goods row saved new, then twice
// again with the supplier links, its notes, extra codes, stock, loss norm, parameter values and change rows.
// Each is prepared once on a connection of its own, the record's own values bound by name, over a database
// the import filled with the file's first records, whose dictionaries the later ones find.
class TSamSilnikPelnych
{
public:
    explicit TSamSilnikPelnych(const QString& plik)
        : S(plik, std::vector<const char*>(std::begin(PoleceniaPelnych), std::end(PoleceniaPelnych)))
    {
        if (!S.Gotowy())
            return;
        for (size_t p = 0; p < std::size(PoleceniaPelnych); ++p) {
            std::vector<std::pair<int, int>> wiazania;
            sqlite3_stmt* polecenie = S.Polecenie(int(p));
            for (int n = 1; n <= sqlite3_bind_parameter_count(polecenie); ++n) {
                const char* nazwa = sqlite3_bind_parameter_name(polecenie, n);
                const auto w = std::find(std::begin(NazwyPelnych), std::end(NazwyPelnych), QByteArray(nazwa));
                wiazania.emplace_back(n, int(w - std::begin(NazwyPelnych)));
            }
            Wiazania.push_back(std::move(wiazania));
        }
    }

    // Records `od` to the end of the realistic file as new goods; false when a statement failed or named a
    // value the record lacks.
    bool Importuj(int od)
    {
        return CzytajPelne(
            od,
            [&](int i, TPelny& r) {
                r.Wartosci[12] = QByteArray::number(i + 1);
                for (const unsigned char p : KolejnoscPelnych) {
                    sqlite3_stmt* polecenie = S.Polecenie(p);
                    for (const auto& [numer, wartosc] : Wiazania[p]) {
                        if (wartosc < TekstyPelnego)
                            S.Tekst(p, numer, r.Wartosci[wartosc]);
                        else if (wartosc < int(std::size(NazwyPelnych)) - 2)
                            sqlite3_bind_int64(polecenie, numer, r.Wartosci[wartosc].toLongLong());
                        else if (wartosc < int(std::size(NazwyPelnych)))
                            sqlite3_bind_double(polecenie, numer, r.Wartosci[wartosc].toDouble());
                        else
                            return false;
                    }
                    if (!S.Krok(p))
                        return false;
                }
                return true;
            },
            [&](int liczba, const std::function<bool(int)>& rekord) { return S.Partiami(liczba, rekord); });
    }

private:
    TSamSilnikSQLite S;
    std::vector<std::vector<std::pair<int, int>>> Wiazania;
};

// The realistic records the engine alone runs after the import filled the database with the first ones.
constexpr int PierwszePelne = 60;

// A database of either engine with the realistic records' warehouses and contractors, which the import filled
// with the file's first records.
std::unique_ptr<Baza> BazaZPierwszymiPelnymi(bool postgres, benchmark::State& stan)
{
    auto baza = std::make_unique<Baza>(postgres);
    baza->DodajKontrahentowIMagazyny();
    const QString pierwsze = baza->Katalog.filePath(QStringLiteral("pierwsze.txt"));
    QFile zrodlo(P().Sciezka[Pelne]);
    QFile cel(pierwsze);
    if (!zrodlo.open(QIODevice::ReadOnly) || !cel.open(QIODevice::WriteOnly))
        return nullptr;
    for (int i = 0; i < PierwszePelne; ++i)
        cel.write(zrodlo.readLine());
    cel.close();
    if (baza->Importuj(pierwsze, true).DodaneTowary != PierwszePelne) {
        stan.SkipWithError("the first realistic records were not added");
        return nullptr;
    }
    ::sync();
    return baza;
}

// The engine alone's time for the records after the first, set as the iteration's for the whole file at the
// same pace a record, so that it compares with the import of the whole file.
void CzasCalegoPliku(benchmark::State& stan, double czas)
{
    stan.SetIterationTime(czas * LiczbaTowarow / (LiczbaTowarow - PierwszePelne));
}

// The engine alone for the realistic records; our time a record over its time a record.
void BM_SamSilnikPelnych(benchmark::State& stan)
{
    for (auto _ : stan) {
        auto baza = BazaZPierwszymiPelnymi(false, stan);
        if (!baza)
            break;
        TSamSilnikPelnych silnik(baza->Katalog.filePath(QStringLiteral("import.sqlite")));
        double czas = 0;
        if (!ZmierzSilnik(
                stan, [&] { return silnik.Importuj(PierwszePelne); },
                CzasPelnych * (LiczbaTowarow - PierwszePelne) / LiczbaTowarow, &czas))
            break;
        CzasCalegoPliku(stan, czas);
    }
    Licz(stan);
}
BENCHMARK(BM_SamSilnikPelnych)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The same runs on the PostgreSQL server scripts/pg-cluster starts, each in a new database of the server; a
// run without the server is skipped with a message. The shortest runs there of new goods and of price
// updates, for the ratios.
double CzasNowychPostgres = 0;
double CzasZmianPostgres = 0;

void BM_NoweTowaryPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        PomiarNowych(stan, true, CzasNowychPostgres);
}
BENCHMARK(BM_NoweTowaryPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The engine alone on PostgreSQL for a new goods item of the clean file: the statements the import issues
// there (the server's statement log of an import run), in its order: the code look-up, the short-name check
// twice, the savepoint, the check before saving, the short-name check, the code's goods look-up, the goods
// row with the id it reports, the notes, the stock, the change rows and the release. Each is prepared once on
// a libpq connection of its own. The notes and the change rows, which the data layer queues, are only sent
// and go with the next statement waited for; every other statement waits for its answer, as the data layer's
// do.
class TSamSilnikNaSerwerze
{
public:
    explicit TSamSilnikNaSerwerze(const QString& parametry)
        : S(parametry, {TekstSzukaniaKodu, TekstSkrotu, "savepoint ZapisTowaru", TekstSprawdzenia,
                        TekstKoduTowaru, NowyTowarZId().constData(), TekstNotatki, TekstStanow, TekstZmiany,
                        "release savepoint ZapisTowaru"})
    {
    }

    const TSamSilnikPostgres& Silnik() const { return S; }

    // The clean file's records into the database; false when a statement failed or found what it should not.
    bool Importuj()
    {
        return S.Partiami(LiczbaTowarow, [&](int i) {
            const QByteArray kod = QByteArray::number(1000000 + i);
            const QByteArray nazwa = QStringLiteral("Żurek %1").arg(i).toUtf8();
            const QByteArray asId = QByteArray::number(i % 50 + 1);
            S.Wartosci(Kod) = {kod};
            S.Wartosci(Skrot) = {nazwa};
            S.Wartosci(Sprawdzenie) = {asId, "1"};
            S.Wartosci(KodTowaru) = {kod};
            S.Wartosci(Towar) = {asId, "1", nazwa, kod, "12.5"};
            if (S.Czytaj(Kod) != 0 || S.Czytaj(Skrot) != 0 || S.Czytaj(Skrot) != 0 ||
                S.Czytaj(Savepoint) < 0 || S.Czytaj(Sprawdzenie) != 1 || S.Czytaj(Skrot) != 0 ||
                S.Czytaj(KodTowaru) != 0)
                return false;
            const long long id = S.Czytaj(Towar);
            if (id <= 0)
                return false;
            const QByteArray towId = QByteArray::number(id);
            const std::pair<QByteArray, QByteArray> notatki[] = {{"136", "0"}, {"33", "0;0;0;0;0;0;0"}};
            for (const auto& [kolejnosc, tekst] : notatki) {
                S.Wartosci(Notatki) = {towId, kolejnosc, tekst};
                S.Wyslij(Notatki);
            }
            S.Wartosci(Istw) = {towId};
            S.Wyslij(Istw);
            const std::pair<QByteArray, QByteArray> zmiany[] = {{"201", nazwa}, {"219", ""}};
            for (const auto& [akcja, tekst] : zmiany) {
                S.Wartosci(Zmiana) = {akcja, tekst, towId};
                S.Wyslij(Zmiana);
            }
            return S.Czytaj(Release) >= 0;
        });
    }

private:
    enum TPolecenie { Kod, Skrot, Savepoint, Sprawdzenie, KodTowaru, Towar, Notatki, Istw, Zmiana, Release };

    static const QByteArray& NowyTowarZId()
    {
        static const QByteArray tekst = QByteArray(TekstNowegoTowaru) + "\nRETURNING TowId";
        return tekst;
    }

    TSamSilnikPostgres S;
};

// The engine alone into a new database of the server with the import's unit, warehouse and assortments; our
// shortest run of new goods on the server over its time.
void BM_SamSilnikPostgres(benchmark::State& stan)
{
    if (BezSerwera(stan))
        return;
    for (auto _ : stan) {
        stan.PauseTiming();
        QTemporaryDir katalog;
        TBazaPomiaruPostgres serwer(katalog, QStringLiteral("trelvo_silnik_towarow"));
        DodajSlownikiSilnika(*serwer.Baza);
        TSamSilnikNaSerwerze silnik(serwer.Parametry());
        stan.ResumeTiming();
        if (!ZmierzNaSerwerze(stan, silnik, CzasNowychPostgres))
            break;
    }
    Licz(stan);
}
BENCHMARK(BM_SamSilnikPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_ZmianyCenPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        PomiarZmian(stan, true, CzasZmianPostgres);
}
BENCHMARK(BM_ZmianyCenPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The engine alone on PostgreSQL for a one-price update: the statements the import issues there for a goods
// item its code finds (the server's statement log of an import run), in its order: the code look-up, the
// clock, the goods item's reads (the row, its till links, extra codes, the short name's check, notes), the
// savepoint, the check before saving, the short-name check, the code's goods look-up, the till read, the
// change rows, the goods row, its links, the warehouses without stock, the tills' price flag and the release;
// the change rows queued as the data layer queues them.
class TSamSilnikZmianNaSerwerze
{
public:
    explicit TSamSilnikZmianNaSerwerze(const QString& parametry)
        : S(parametry,
            {TekstSzukaniaKodu, TekstCzasu, TekstWierszaTowaru, TekstKas, TekstKodowDod, TekstSkrotuInnego,
             TekstNotatek, "savepoint ZapisTowaru", TekstSprawdzenia, TekstKoduTowaru, TekstKasy, TekstZmiany,
             TekstZapisuCeny, TekstPowiazan, TekstBezStanu, TekstCenKas, "release savepoint ZapisTowaru"})
    {
    }

    const TSamSilnikPostgres& Silnik() const { return S; }

    // The update file's records over the clean file's goods; false when a statement failed or a goods item
    // was not found.
    bool Importuj()
    {
        return S.Partiami(LiczbaTowarow, [&](int i) {
            const QByteArray kod = QByteArray::number(1000000 + i);
            const QByteArray nazwa = QStringLiteral("Żurek %1").arg(i).toUtf8();
            S.Wartosci(Kod) = {kod};
            const long long id = S.Czytaj(Kod);
            if (id <= 0)
                return false;
            const QByteArray towId = QByteArray::number(id);
            for (int p : {Wiersz, Kasy, KodyDod, Notatki, Kasa, Powiazania, BezStanu, CenyKas})
                S.Wartosci(p) = {towId};
            S.Wartosci(Skrot) = {nazwa, towId};
            S.Wartosci(KodTowaru) = {kod};
            S.Wartosci(Sprawdzenie) = {QByteArray::number(i % 50 + 1), "1"};
            S.Wartosci(Towar) = {"13.75", towId};
            for (int p : {Czas, Wiersz, Kasy, KodyDod, Skrot, Notatki, Savepoint, Sprawdzenie, Skrot,
                          KodTowaru, Kasa})
                if (S.Czytaj(p) < 0)
                    return false;
            const std::pair<QByteArray, QByteArray> zmiany[] = {{"204", ""},
                                                                {"213", "z 12.5 na 13.75 netto"}};
            for (const auto& [akcja, tekst] : zmiany) {
                S.Wartosci(Zmiana) = {akcja, tekst, towId};
                S.Wyslij(Zmiana);
            }
            for (int p : {Towar, Powiazania, BezStanu, CenyKas, Release})
                if (S.Czytaj(p) < 0)
                    return false;
            return true;
        });
    }

private:
    enum TPolecenie {
        Kod,
        Czas,
        Wiersz,
        Kasy,
        KodyDod,
        Skrot,
        Notatki,
        Savepoint,
        Sprawdzenie,
        KodTowaru,
        Kasa,
        Zmiana,
        Towar,
        Powiazania,
        BezStanu,
        CenyKas,
        Release
    };

    TSamSilnikPostgres S;
};

// The engine alone over a database of the server the clean file's import filled; our shortest update run on
// the server over its time.
void BM_SamSilnikZmianPostgres(benchmark::State& stan)
{
    if (BezSerwera(stan))
        return;
    for (auto _ : stan) {
        stan.PauseTiming();
        auto baza = BazaZNowymi(true);
        TSamSilnikZmianNaSerwerze silnik(baza->Serwer->Parametry());
        stan.ResumeTiming();
        if (!ZmierzNaSerwerze(stan, silnik, CzasZmianPostgres))
            break;
    }
    Licz(stan);
}
BENCHMARK(BM_SamSilnikZmianPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The realistic records on the server: the import of the whole file, and the engine alone there.
double CzasPelnychPostgres = 0;

void BM_PelneTowaryPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        PomiarPelnych(stan, true, CzasPelnychPostgres);
}
BENCHMARK(BM_PelneTowaryPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The engine alone on PostgreSQL for the realistic records: the same statements as on SQLite, in the same
// order, each prepared once on a libpq connection of its own and sent in its pipeline without waiting for its
// answer, as libpq allows; a record waits only for the goods row, whose id the statements after it bind, and
// the batch for its commit.
class TSamSilnikPelnychNaSerwerze
{
public:
    explicit TSamSilnikPelnychNaSerwerze(const QString& parametry) : S(parametry, Teksty())
    {
        if (!S.Gotowy())
            return;
        for (size_t p = 0; p < std::size(PoleceniaPelnych); ++p) {
            std::vector<std::pair<int, int>> wiazania;
            for (size_t w = 0; w < std::size(NazwyPelnych); ++w)
                if (const int numer = S.Numer(int(p), NazwyPelnych[w].constData()); numer > 0)
                    wiazania.emplace_back(numer - 1, int(w));
            Wiazania.push_back(std::move(wiazania));
        }
    }

    const TSamSilnikPostgres& Silnik() const { return S; }

    bool Importuj(int od)
    {
        return CzytajPelne(
            od,
            [&](int, TPelny& r) {
                r.Wartosci[12].clear();
                for (const unsigned char p : KolejnoscPelnych) {
                    std::vector<QByteArray>& wartosci = S.Wartosci(p);
                    for (const auto& [numer, wartosc] : Wiazania[p])
                        wartosci[size_t(numer)] = r.Wartosci[wartosc];
                    if (p != NowyTowar) {
                        S.Wyslij(p);
                        continue;
                    }
                    const long long id = S.Czytaj(p);
                    if (id <= 0)
                        return false;
                    r.Wartosci[12] = QByteArray::number(id);
                }
                return true;
            },
            [&](int liczba, const std::function<bool(int)>& rekord) { return S.Partiami(liczba, rekord); });
    }

private:
    // The goods row's insert among PoleceniaPelnych, which reports the id on the server.
    static constexpr unsigned char NowyTowar = 34;

    static std::vector<const char*> Teksty()
    {
        static const QByteArray zId = QByteArray(PoleceniaPelnych[NowyTowar]) + "\nRETURNING TowId";
        std::vector<const char*> teksty(std::begin(PoleceniaPelnych), std::end(PoleceniaPelnych));
        teksty[NowyTowar] = zId.constData();
        return teksty;
    }

    TSamSilnikPostgres S;
    std::vector<std::vector<std::pair<int, int>>> Wiazania;
};

void BM_SamSilnikPelnychPostgres(benchmark::State& stan)
{
    if (BezSerwera(stan))
        return;
    for (auto _ : stan) {
        auto baza = BazaZPierwszymiPelnymi(true, stan);
        if (!baza)
            break;
        TSamSilnikPelnychNaSerwerze silnik(baza->Serwer->Parametry());
        if (!silnik.Silnik().Gotowy()) {
            stan.SkipWithError(("the engine alone did not start: " + silnik.Silnik().Blad()).constData());
            break;
        }
        double czas = 0;
        if (!ZmierzSilnik(
                stan, [&] { return silnik.Importuj(PierwszePelne); },
                CzasPelnychPostgres * (LiczbaTowarow - PierwszePelne) / LiczbaTowarow, &czas))
            break;
        CzasCalegoPliku(stan, czas);
    }
    Licz(stan);
}
BENCHMARK(BM_SamSilnikPelnychPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// psql's "\copy" of the clean file into a new database's table of 79 text columns; our new goods' time over
// its.
void BM_PsqlCopy(benchmark::State& stan)
{
    if (BezSerwera(stan))
        return;
    QStringList kolumny;
    for (int i = 0; i < LiczbaPol; ++i)
        kolumny << QStringLiteral("P%1 text").arg(i);
    for (auto _ : stan) {
        stan.PauseTiming();
        QTemporaryDir katalog;
        TBazaPomiaruPostgres serwer(katalog, QStringLiteral("trelvo_psql_copy"));
        serwer.Baza->ExecSQL(
            QStringLiteral("create table Wiersze (%1)").arg(kolumny.join(QStringLiteral(", "))));
        serwer.Baza.reset();
        // The text format reads a backslash as an escape; the file has none, and the carriage return ends the
        // line's last field, which the table takes as text.
        const QString polecenie =
            QStringLiteral("\\copy Wiersze from '%1' with (format text, delimiter E'\\t')")
                .arg(P().Sciezka[Nowe]);
        ::sync();
        stan.ResumeTiming();
        QProcess psql;
        QElapsedTimer zegar;
        zegar.start();
        psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                            QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"),
                                            serwer.Parametry(), QStringLiteral("-c"), polecenie});
        if (!psql.waitForFinished(-1) || psql.exitStatus() != QProcess::NormalExit || psql.exitCode() != 0) {
            stan.SkipWithError(("psql failed: " + psql.readAllStandardError()).constData());
            break;
        }
        const double czas = double(zegar.nsecsElapsed()) / 1e9;
        stan.SetIterationTime(czas);
        if (CzasNowychPostgres > 0)
            stan.counters["nasz/psql"] = CzasNowychPostgres / czas;
    }
    Licz(stan);
}
BENCHMARK(BM_PsqlCopy)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

// The run waits for its worker in an event loop. The closing report gives each import's shortest run over
// its engine alone's (the whole file at the engine alone's pace a record) and over the same file into SQLite.
int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    UruchomZeStosunkami(
        argc, argv,
        {
            {"nowe towary / sam silnik (SQLite)", "BM_NoweTowary", "BM_SamSilnik", 1.5},
            {"pełne towary / sam silnik (SQLite)", "BM_PelneTowary", "BM_SamSilnikPelnych", 1.5},
            {"pełne towary / sam silnik (PostgreSQL)", "BM_PelneTowaryPostgres", "BM_SamSilnikPelnychPostgres",
             1.5},
            {"pełne towary: PostgreSQL / SQLite", "BM_PelneTowaryPostgres", "BM_PelneTowary", 2.0},
            {"nowe towary / sam silnik (PostgreSQL)", "BM_NoweTowaryPostgres", "BM_SamSilnikPostgres", 1.5},
            {"nowe towary: PostgreSQL / SQLite", "BM_NoweTowaryPostgres", "BM_NoweTowary", 2.0},
            {"zmiany cen: PostgreSQL / SQLite", "BM_ZmianyCenPostgres", "BM_ZmianyCen", 2.0},
            {"zmiany cen / sam silnik (SQLite)", "BM_ZmianyCen", "BM_SamSilnikZmian", 1.5},
            {"zmiany cen / sam silnik (PostgreSQL)", "BM_ZmianyCenPostgres", "BM_SamSilnikZmianPostgres", 1.5},
        });
    return 0;
}
