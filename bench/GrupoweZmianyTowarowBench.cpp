// The goods group changes on SQLite, and on PostgreSQL when TRELVO_TEST_PG holds a server's connection
// string: the GTU group and the split-payment flag of 100,000 marked goods in batches of 100, each with its
// change rows, the goods' update and the shops' stamps of a head office, and so the sugar fee (two meanings),
// a parameter value (one insert a goods item) and the lot-handling profile; the CN code of 10,000 goods one
// by one; a deactivation of 10,000 goods with its checks per goods item. Each runs three times, alternating
// with the same batches' bare statements on the engine's own client (sqlite3 or libpq alone) as the
// reference, and reports the best of each and their ratio (the change should take at most twice the
// reference). The statements a run issues are counted by the connection, per batch (per goods item for the CN
// code), for the first and the last batch of a run over 1,000 goods and of the measured run: the same figures
// say that a batch costs the same however many goods are marked.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "goods/DmQORParametr.h"
#include "goods/QORGrupowaZmianaGrupyGTU.h"
#include "goods/QORGrupowaZmianaKodCN.h"
#include "goods/QORGrupowaZmianaMPP.h"
#include "goods/QORGrupowaZmianaOplatyCukrowej.h"
#include "goods/QORGrupowaZmianaProfiluPrtMag.h"
#include "goods/QORGrupowaZmianaStatusuTowaru.h"
#include "goods/QORGrupowaZmianaWartosciParametru.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <memory>
#include <vector>

namespace
{

constexpr int LiczbaTowarow = 100000;
constexpr int LiczbaPojedynczych = 10000;
constexpr int LiczbaMala = 1000;
constexpr int Partia = 100;
constexpr int Rund = 3;

// A progress without a window that notes the connection's statement count at every report: the worker
// reports once before its first batch and once after each, so the differences are the batches' statements.
struct TPostepBezOkna : TPostep {
    const TMSqlPolaczenie* Polaczenie = nullptr;
    std::vector<qint64> Znaczniki;

    void Zaznacz()
    {
        if (Polaczenie)
            Znaczniki.push_back(Polaczenie->GetLiczbaPolecen());
    }
    void UstawTekst1(const QString&) override {}
    void UstawTekst2(const QString&) override { Zaznacz(); }
    void UstawTekst3(const QString&) override { Zaznacz(); }
    void UstawProcent(int procent) override
    {
        if (procent >= 0)
            Zaznacz();
    }
    bool CzyPrzerwac() override { return false; }
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }

    // The statements of the first and the last of the run's last `ile` steps.
    std::pair<qint64, qint64> PierwszyIOstatni(int ile) const
    {
        if (int(Znaczniki.size()) < ile + 1)
            return {-1, -1};
        const size_t od = Znaczniki.size() - size_t(ile) - 1;
        return {Znaczniki[od + 1] - Znaczniki[od], Znaczniki.back() - Znaczniki[Znaczniki.size() - 2]};
    }
};

// The engine's own client alone: each text (one statement or several) is sent as it is, and a read's rows are
// all taken in.
class TSurowyKlient
{
public:
    virtual ~TSurowyKlient() = default;
    virtual bool Wykonaj(const QByteArray& sql) = 0;
};

class TSurowySQLite : public TSurowyKlient
{
public:
    explicit TSurowySQLite(const QString& plik) : FSilnik(plik, {}) {}
    bool Wykonaj(const QByteArray& sql) override { return FSilnik.Wykonaj(sql.constData()); }

private:
    TSamSilnikSQLite FSilnik;
};

class TSurowyPostgres : public TSurowyKlient
{
public:
    explicit TSurowyPostgres(const QString& parametry)
        : FPolaczenie(PQconnectdb(parametry.toUtf8().constData()))
    {
    }
    ~TSurowyPostgres() override { PQfinish(FPolaczenie); }
    bool Wykonaj(const QByteArray& sql) override
    {
        PGresult* wynik = PQexec(FPolaczenie, sql.constData());
        const ExecStatusType stan = PQresultStatus(wynik);
        PQclear(wynik);
        return stan == PGRES_COMMAND_OK || stan == PGRES_TUPLES_OK;
    }

private:
    PGconn* FPolaczenie;
};

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TBazaPomiaruPostgres> Serwer;
    std::unique_ptr<TQORBazaDanych> Plik;
    TQORBazaDanych* Baza = nullptr;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    bool Postgres;
    // The parameter value change's category, parameter and goods buffer, made on its first run.
    TDmQORWDBase::TModul<TDmQORParametr> Parametr;

    explicit Srodowisko(bool postgres) : Postgres(postgres)
    {
        if (postgres) {
            Serwer = std::make_unique<TBazaPomiaruPostgres>(Katalog, QStringLiteral("trelvo_grupowe"));
            Baza = Serwer->Baza.get();
        } else {
            Plik = BazaPomiaru(Katalog, QStringLiteral("grupowe.sqlite"));
            Baza = Plik.get();
        }
        Ustawienia::Instalacji()->setValue(QStringLiteral("Instalacja/CentralaSieci"), true);
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza);
        Wykazy->WczytajWszystkieGrupy();
        Baza->StartTransakcji();
        Baza->ExecSQL(
            QStringLiteral("insert into Towar (TowId, Kod) with recursive n(i) as (select 1 union all "
                           "select i + 1 from n where i < 100000) select i, 'T' || i from n"));
        Baza->ExecSQL(QStringLiteral("insert into SklepFlagi (SklepId, TowId) select 1, TowId from Towar"));
        Baza->KoniecTransakcji();
    }
    std::unique_ptr<TSurowyKlient> Surowy() const
    {
        if (Postgres)
            return std::make_unique<TSurowyPostgres>(Serwer->Parametry());
        return std::make_unique<TSurowySQLite>(Katalog.filePath(QStringLiteral("grupowe.sqlite")));
    }
    // Every goods item back to the value before the change, so each run writes them all; the server is
    // given its statistics and its space back, as a run on a database in use would find them.
    void Przywroc(const char* sql)
    {
        Baza->ExecSQL(QString::fromLatin1(sql));
        Baza->ExecSQL(QStringLiteral("delete from Zmiana"));
        if (Postgres)
            Baza->ExecSQL(QStringLiteral("vacuum analyze"));
    }
};

Srodowisko* S(bool postgres)
{
    static std::unique_ptr<Srodowisko> s[2];
    if (!s[postgres])
        s[postgres] = std::make_unique<Srodowisko>(postgres);
    return s[postgres].get();
}

bool BrakSerwera(benchmark::State& stan, bool postgres)
{
    if (postgres && qEnvironmentVariableIsEmpty("TRELVO_TEST_PG")) {
        stan.SkipWithError("TRELVO_TEST_PG is not set");
        return true;
    }
    return false;
}

TMacSetOfIntegers Pierwsze(int ile)
{
    TMacSetOfIntegers z(ile);
    for (int i = 1; i <= ile; ++i)
        z.Add(i);
    return z;
}

QByteArray Lista(int od, int ile)
{
    QByteArray lista;
    for (int id = od; id < od + ile; ++id)
        lista += (id == od ? "" : ", ") + QByteArray::number(id);
    return lista;
}

// The change rows of a batch ("#" stands for its id list).
QByteArray WierszeZmian(const char* akcja, const char* tekst)
{
    return QByteArray(
               "insert into Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId) select 1, getdate(), ") +
           akcja + ", 9, " + tekst + ", TowId from Towar where TowId in (#)";
}

const QByteArray StemplSklepow = "update SklepFlagi set ZmianaIstotna = getdate() where TowId in (#)";

// The reference's batches: each batch's statements over its id list, with its begin and commit, in one text.
bool PartieSurowe(TSurowyKlient& klient, int ile, const std::vector<QByteArray>& polecenia)
{
    bool dobrze = true;
    for (int od = 1; od <= ile; od += Partia) {
        const QByteArray lista = Lista(od, Partia);
        QByteArray tekst = "begin;\n";
        for (const QByteArray& p : polecenia)
            tekst += QByteArray(p).replace("#", lista) + ";\n";
        tekst += "commit";
        dobrze = klient.Wykonaj(tekst) && dobrze;
    }
    return dobrze;
}

// One change: the restore before it (untimed), our run over `ile` goods (false when it did not write them
// all), and the reference over the same goods.
struct TPrzebieg {
    const char* Przywroc;
    std::function<bool(Srodowisko&, int ile, TPostepBezOkna&)> Nasz;
    std::function<bool(Srodowisko&, TSurowyKlient&, int ile)> Odniesienie;
    int Ile;
    // How many goods a step of the progress covers: a batch, or the CN worker's report every 20 goods.
    int Krok;
};

double Sekundy(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void Porownanie(benchmark::State& stan, bool postgres, const TPrzebieg& p, const char* nazwa)
{
    if (BrakSerwera(stan, postgres))
        return;
    Srodowisko& s = *S(postgres);
    const TMSqlPolaczenie& polaczenie = s.Baza->GetPolaczenie();
    for (auto _ : stan) {
        // The statements counted on a small run, then on the measured one below.
        s.Przywroc(p.Przywroc);
        TPostepBezOkna maly;
        maly.Polaczenie = &polaczenie;
        const qint64 przedMalym = polaczenie.GetLiczbaPolecen();
        if (!p.Nasz(s, LiczbaMala, maly))
            stan.SkipWithError("not every goods item was written");
        const qint64 malyRazem = polaczenie.GetLiczbaPolecen() - przedMalym;
        const auto [malyPierwszy, malyOstatni] =
            maly.PierwszyIOstatni(LiczbaMala / p.Krok - (p.Krok < Partia));

        std::vector<double> nasze, odniesienia;
        std::pair<qint64, qint64> duzy;
        qint64 duzyRazem = 0;
        for (int runda = 0; runda < Rund; ++runda) {
            s.Przywroc(p.Przywroc);
            TPostepBezOkna postep;
            postep.Polaczenie = &polaczenie;
            const qint64 przed = polaczenie.GetLiczbaPolecen();
            auto start = std::chrono::steady_clock::now();
            const bool dobrze = p.Nasz(s, p.Ile, postep);
            nasze.push_back(Sekundy(std::chrono::steady_clock::now() - start));
            if (!dobrze)
                stan.SkipWithError("not every goods item was written");
            duzyRazem = polaczenie.GetLiczbaPolecen() - przed;
            duzy = postep.PierwszyIOstatni(p.Ile / p.Krok - (p.Krok < Partia));

            s.Przywroc(p.Przywroc);
            const std::unique_ptr<TSurowyKlient> klient = s.Surowy();
            start = std::chrono::steady_clock::now();
            const bool surowoDobrze = p.Odniesienie(s, *klient, p.Ile);
            odniesienia.push_back(Sekundy(std::chrono::steady_clock::now() - start));
            if (!surowoDobrze)
                stan.SkipWithError("a reference statement failed");
        }
        const auto [pierwszy, ostatni] = duzy;
        const double nasz = *std::min_element(nasze.begin(), nasze.end());
        const double odniesienie = *std::min_element(odniesienia.begin(), odniesienia.end());
        stan.SetIterationTime(nasz);
        stan.counters["nasz_s"] = nasz;
        stan.counters["odniesienie_s"] = odniesienie;
        stan.counters["stosunek"] = nasz / odniesienie;
        for (int r = 0; r < Rund; ++r) {
            stan.counters["nasz" + std::to_string(r + 1)] = nasze[size_t(r)];
            stan.counters["odn" + std::to_string(r + 1)] = odniesienia[size_t(r)];
        }
        // Per step of the progress: a batch of 100, or 20 goods of the CN worker.
        stan.counters["pol_1000_pierwszy"] = double(malyPierwszy);
        stan.counters["pol_1000_ostatni"] = double(malyOstatni);
        stan.counters["pol_pierwszy"] = double(pierwszy);
        stan.counters["pol_ostatni"] = double(ostatni);
        stan.counters["pol_razem_1000"] = double(malyRazem);
        stan.counters["pol_razem"] = double(duzyRazem);
        std::printf("%s %s: ours %.3f %.3f %.3f s, reference %.3f %.3f %.3f s, best %.3f / %.3f = %.2f; "
                    "statements per %s: 1,000 goods first %lld last %lld, %d goods first %lld last %lld; "
                    "in all %lld and %lld\n",
                    nazwa, postgres ? "PostgreSQL" : "SQLite", nasze[0], nasze[1], nasze[2], odniesienia[0],
                    odniesienia[1], odniesienia[2], nasz, odniesienie, nasz / odniesienie,
                    p.Krok == Partia ? "batch of 100" : "20 goods", (long long)malyPierwszy,
                    (long long)malyOstatni, p.Ile, (long long)pierwszy, (long long)ostatni,
                    (long long)malyRazem, (long long)duzyRazem);
        std::fflush(stdout);
    }
}

// Our run of a change of the marked goods that writes them all.
template <class TZmiana, class TUstaw> auto ZmianaZaznaczonych(TUstaw ustaw)
{
    return [ustaw](Srodowisko& s, int ile, TPostepBezOkna& postep) {
        const TMacSetOfIntegers zaznaczone = Pierwsze(ile);
        TZmiana zmiana(zaznaczone, s.Wykazy.get());
        zmiana.DoZmiany = zaznaczone;
        ustaw(zmiana);
        zmiana.WykonajZmiane(postep);
        return zmiana.IleZmienionych == ile;
    };
}

const TPrzebieg& GTU()
{
    static const TPrzebieg p{"update Towar set GrupaGTU = null",
                             ZmianaZaznaczonych<TQORGrupowaZmianaGrupyGTU>(
                                 [](TQORGrupowaZmianaGrupyGTU& z) { z.NowaWartosc = QStringLiteral("05"); }),
                             [](Srodowisko&, TSurowyKlient& klient, int ile) {
                                 return PartieSurowe(
                                     klient, ile,
                                     {WierszeZmian("204", "''"),
                                      WierszeZmian("233", "coalesce(GrupaGTU, '') || ' -> ' || '05'"),
                                      "update Towar set GrupaGTU = '05', Zmiana = getdate(), ZmianaIstotna = "
                                      "getdate() where TowId in (#)",
                                      StemplSklepow});
                             },
                             LiczbaTowarow, Partia};
    return p;
}

const TPrzebieg& MPP()
{
    static const TPrzebieg p{
        "delete from Notatki where Kolejnosc = 140",
        ZmianaZaznaczonych<TQORGrupowaZmianaMPP>([](TQORGrupowaZmianaMPP&) {}),
        [](Srodowisko&, TSurowyKlient& klient, int ile) {
            return PartieSurowe(
                klient, ile,
                {WierszeZmian("204", "''"), "delete from Notatki where TowId in (#) and Kolejnosc = 140",
                 "insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) select TowId, 140, '1', 0 from "
                 "Towar "
                 "where TowId in (#)",
                 "update Towar set Zmiana = getdate(), ZmianaIstotna = getdate() where TowId in (#)",
                 StemplSklepow});
        },
        LiczbaTowarow, Partia};
    return p;
}

// The CN code goods item by goods item, each in its own transaction with its first excise item.
const TPrzebieg& KodCN()
{
    static const TPrzebieg p{
        "update Towar set KodCN = '1'",
        [](Srodowisko& s, int ile, TPostepBezOkna& postep) {
            TMacSetOfIntegers zaznaczone = Pierwsze(ile);
            TQORGrupowaZmianaKodCN zmiana(s.Wykazy.get(), zaznaczone);
            zmiana.ZmianaKodu = true;
            zmiana.NowyKodCN = QStringLiteral("22030010");
            zmiana.AnalizujBlokady(postep);
            zmiana.WykonajZmiane(postep);
            return zmiana.IleZmienionychKodow == ile;
        },
        [](Srodowisko&, TSurowyKlient& klient, int ile) {
            bool dobrze = true;
            for (int id = 1; id <= ile; ++id) {
                const QByteArray t = QByteArray::number(id);
                dobrze = klient.Wykonaj("begin;\nupdate Towar set KodCN = '22030010', Zmiana = getdate(), "
                                        "ZmianaIstotna = getdate() where TowId = " +
                                        t +
                                        ";\nupdate TowAkcyza set KodCN = '22030010' where Kolejnosc = 0 and "
                                        "TowId = " +
                                        t + ";\ncommit") &&
                         dobrze;
            }
            return dobrze;
        },
        LiczbaPojedynczych, 20};
    return p;
}

// A deactivation with its template and stock checks per goods item, then the batches.
const TPrzebieg& Dezaktywacja()
{
    static const TPrzebieg p{
        "update Towar set Aktywny = 1",
        [](Srodowisko& s, int ile, TPostepBezOkna& postep) {
            const TMacSetOfIntegers zaznaczone = Pierwsze(ile);
            TQORGrupowaZmianaStatusuTowaru zmiana(zaznaczone, s.Wykazy.get());
            zmiana.ZmianaStatusu = true;
            zmiana.NowyStatusUsuniety = true;
            zmiana.WykonajZmiane(postep);
            return zmiana.IleZmienionych == ile;
        },
        [](Srodowisko&, TSurowyKlient& klient, int ile) {
            bool dobrze = true;
            for (int id = 1; id <= ile; ++id) {
                const QByteArray t = QByteArray::number(id);
                dobrze = klient.Wykonaj("select PW.WzId from PozWz PW, Wzorzec W where PW.TowId = " + t +
                                        " and W.WzId = PW.WzId and W.TypWzorca in (0, 1, 3)") &&
                         dobrze;
                dobrze = klient.Wykonaj("select StanMag, BlokadaMag from Istw where TowId = " + t +
                                        " order by TowId, MagId") &&
                         dobrze;
            }
            return PartieSurowe(
                       klient, ile,
                       {WierszeZmian("202", "''"), StemplSklepow,
                        "update Towar set Aktywny = 0, Zmiana = getdate(), ZmianaIstotna = getdate() "
                        "where TowId in (#)"}) &&
                   dobrze;
        },
        LiczbaPojedynczych, Partia};
    return p;
}

// The sugar fee switched on with a drink volume: two meanings a goods item.
const TPrzebieg& OplataCukrowa()
{
    static const TPrzebieg p{
        "delete from TowIntParam",
        [](Srodowisko& s, int ile, TPostepBezOkna& postep) {
            const TMacSetOfIntegers zaznaczone = Pierwsze(ile);
            TQORGrupowaZmianaOplatyCukrowej zmiana(s.Wykazy.get(), &zaznaczone);
            zmiana.CzyZmiana[0] = zmiana.CzyZmiana[1] = true;
            zmiana.NowaWartosc[0] = 1;
            zmiana.NowaWartosc[1] = 33000;
            zmiana.WykonajZmiane(postep);
            return zmiana.IleZmienionych[0] == ile && zmiana.IleZmienionych[1] == ile;
        },
        [](Srodowisko&, TSurowyKlient& klient, int ile) {
            return klient.Wykonaj(
                       "select T.TowId, T.CKU, T.BlokZmian, (select IP.Param from TowIntParam IP where "
                       "IP.TowId = T.TowId and IP.Znaczenie = 0 limit 1), (select IP.Param from "
                       "TowIntParam IP where IP.TowId = T.TowId and IP.Znaczenie = 1 limit 1), (select "
                       "IP.Param from TowIntParam IP where IP.TowId = T.TowId and IP.Znaczenie = 7 limit "
                       "1) from Towar T order by T.TowId") &&
                   PartieSurowe(
                       klient, ile,
                       {WierszeZmian("204", "''"),
                        "delete from TowIntParam where Znaczenie = 0 and TowId in (#)",
                        "insert into TowIntParam (TowId, Znaczenie, Param) select TowId, 0, 1 from Towar "
                        "where TowId in (#)",
                        "delete from TowIntParam where Znaczenie = 1 and TowId in (#)",
                        "insert into TowIntParam (TowId, Znaczenie, Param) select TowId, 1, 33000 from Towar "
                        "where TowId in (#)",
                        "update Towar set Zmiana = getdate(), ZmianaIstotna = getdate() where TowId in (#)",
                        StemplSklepow});
        },
        LiczbaTowarow, Partia};
    return p;
}

// One description parameter given a value the goods lack: one insert a goods item, the batch's rows read
// from the values.
const TPrzebieg& WartoscParametru()
{
    static const TPrzebieg p{
        "delete from TowWartosc",
        [](Srodowisko& s, int ile, TPostepBezOkna& postep) {
            if (!s.Parametr) {
                s.Baza->ExecSQL(
                    QStringLiteral("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) "
                                   "values (1, 'Rozmiar', 1, 1, 99)"));
                s.Baza->ExecSQL(QStringLiteral("insert into Kategoria (KatId, Nazwa) values (1, 'K')"));
                s.Baza->ExecSQL(QStringLiteral("insert into KatParam (KatId, ParId) values (1, 1)"));
                s.Baza->ExecSQL(QStringLiteral("update Towar set KatId = 1"));
                s.Wykazy->WczytajBuforTowarow(false, 0);
                s.Parametr = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, s.Wykazy.get());
                s.Parametr->Wczytaj(1);
            }
            const TMacSetOfIntegers zaznaczone = Pierwsze(ile);
            TQORGrupowaZmianaWartosciParametru zmiana(s.Wykazy.get(), zaznaczone, *s.Parametr);
            zmiana.AnalizujKategorie(postep);
            zmiana.WybranaWartosc = 7;
            zmiana.WykonajZmiane(postep);
            return zmiana.IleZmienionych == ile;
        },
        [](Srodowisko&, TSurowyKlient& klient, int ile) {
            bool dobrze =
                klient.Wykonaj("select TowId, (select Wartosc from TowWartosc where TowId = Towar.TowId "
                               "and ParId = 1) from Towar order by TowId");
            for (int od = 1; od <= ile; od += Partia) {
                const QByteArray lista = Lista(od, Partia);
                QByteArray tekst = "begin;\n";
                for (int id = od; id < od + Partia; ++id)
                    tekst += "insert into TowWartosc (TowId, ParId, Wartosc) values (" +
                             QByteArray::number(id) + ", 1, 7);\n";
                tekst += "insert into Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId) select 1, "
                         "getdate(), 204, "
                         "9, '', TowId from TowWartosc where TowId in (" +
                         lista +
                         ") and ParId = 1;\nupdate Towar set Zmiana = getdate(), ZmianaIstotna = getdate() "
                         "where TowId in (" +
                         lista +
                         ");\nupdate SklepFlagi set Zmiana = getdate(), ZmianaIstotna = getdate() where "
                         "TowId in (" +
                         lista + ");\ncommit";
                dobrze = klient.Wykonaj(tekst) && dobrze;
            }
            return dobrze;
        },
        LiczbaTowarow, Partia};
    return p;
}

const TPrzebieg& ProfilPartii()
{
    static const TPrzebieg p{
        "update Towar set ObslugaPartii = 0",
        ZmianaZaznaczonych<TQORGrupowaZmianaProfiluPrtMag>(
            [](TQORGrupowaZmianaProfiluPrtMag& z) { z.Profil = 1; }),
        [](Srodowisko&, TSurowyKlient& klient, int ile) {
            return klient.Wykonaj("select TowId, ObslugaPartii from Towar order by TowId") &&
                   PartieSurowe(
                       klient, ile,
                       {WierszeZmian("204", "''"),
                        WierszeZmian("227",
                                     "coalesce(cast(ObslugaPartii as varchar(20)), '') || ' -> ' || '1'"),
                        "update Towar set ObslugaPartii = 1, Zmiana = getdate(), ZmianaIstotna = getdate() "
                        "where "
                        "TowId in (#)",
                        StemplSklepow});
        },
        LiczbaTowarow, Partia};
    return p;
}

void OplataCukrowaTowarow(benchmark::State& stan, bool postgres)
{
    Porownanie(stan, postgres, OplataCukrowa(), "OplataCukrowa");
}
void WartoscParametruTowarow(benchmark::State& stan, bool postgres)
{
    Porownanie(stan, postgres, WartoscParametru(), "WartoscParametru");
}
void ProfilPartiiTowarow(benchmark::State& stan, bool postgres)
{
    Porownanie(stan, postgres, ProfilPartii(), "ProfilPartii");
}

void GrupaGTU(benchmark::State& stan, bool postgres)
{
    Porownanie(stan, postgres, GTU(), "GTU");
}
void ZnacznikMPP(benchmark::State& stan, bool postgres)
{
    Porownanie(stan, postgres, MPP(), "MPP");
}
void ZmianaKoduCN(benchmark::State& stan, bool postgres)
{
    Porownanie(stan, postgres, KodCN(), "KodCN");
}
void DezaktywacjaTowarow(benchmark::State& stan, bool postgres)
{
    Porownanie(stan, postgres, Dezaktywacja(), "Dezaktywacja");
}

BENCHMARK_CAPTURE(GrupaGTU, SQLite, false)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(ZnacznikMPP, SQLite, false)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(ZmianaKoduCN, SQLite, false)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(DezaktywacjaTowarow, SQLite, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(GrupaGTU, PostgreSQL, true)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(ZnacznikMPP, PostgreSQL, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(ZmianaKoduCN, PostgreSQL, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(DezaktywacjaTowarow, PostgreSQL, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

BENCHMARK_CAPTURE(OplataCukrowaTowarow, SQLite, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(WartoscParametruTowarow, SQLite, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(ProfilPartiiTowarow, SQLite, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(OplataCukrowaTowarow, PostgreSQL, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(WartoscParametruTowarow, PostgreSQL, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(ProfilPartiiTowarow, PostgreSQL, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

} // namespace

BENCHMARK_MAIN();
