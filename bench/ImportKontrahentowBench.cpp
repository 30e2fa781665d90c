// The contractor import of 100,000 own-format contractors into an empty embedded SQLite database, one worker
// per run as the program makes it, then the same file again, every record an update of the contractor the
// first run added. Prints contractors per second. A third run adds new contractors from a file that fills
// every field the format carries (addresses, accounts, cards, registration numbers, FTP connections,
// descriptions, payer links, person types), into a database of its own. The same runs go on the PostgreSQL
// server scripts/pg-cluster starts as well; without the server those runs are skipped with a message. Each
// run goes into a fresh database, the updates' after the new contractors' run. Beside each run, on either
// engine, the engine alone runs what the import's connection handed its engine in a twin of that run,
// recorded as it went (see TBliznakImportu, TNagranieImportu): the same statement texts, each prepared once,
// with the same values, on the server in the same exchanges, on a copy of the database as the import found
// it; and prints our time over its time. The closing report gives each ratio, the engines alone against each
// other, and the statements and waits a record of each import; the program exits with 1 when a ratio misses
// its bound.
// Beside its records a second each import prints its waits for the server and the statements it sent a record
// (SQLite: stepped); with TRELVO_SPIS_OCZEKIWAN set a run also prints the statement texts that cost them, and
// TRELVO_BEZ_BUFORA_ODCZYTOW runs the imports with every look-up asked of the database, for comparison;
// TRELVO_BUFOR_ODCZYTOW_SQLITE runs them on SQLite with the buffer and the batch's look-ups read ahead;
// TRELVO_BEZ_WYSYLANIA_W_TLE sends a batch's writes to the server only with its reads and its commit, as
// before the server ran them beside our preparing the next records, and TRELVO_PRZEBIEG prints a server run's
// timeline (TPrzebiegCzasu).

#include "app/engine/ObslugaCicha.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"
#include "bench/support/BazaPomiaru.h"
#include "bench/support/BliznakImportu.h"
#include "bench/support/NagranieImportu.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/OczekiwaniaImportu.h"
#include "bench/support/PomiarSerwera.h"
#include "bench/support/PomiarSilnika.h"
#include "config/DmQORWDWykazy.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <unistd.h>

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

// The full record's own bank account, the one field 68 names; it is in the database's list.
const QString NaszeKonto = QStringLiteral("61 1090 1014 0000 0712 1981 2874");

// A line of a contractor whose every field is filled, as an export from a firm's own database gives it. In
// groups of ten: the first is a recipient who pays for the next six (their field 94 names its NIP), the
// eighth a natural person, the ninth a supplier, the tenth pays for the eighth as a recipient and for the
// ninth as a supplier (fields 95 and 96); the second to fourth share the first's loyalty account as their
// parent. Every name the lookups seek is in the database (countries, the warehouse, our account, person
// types), so no record is skipped and none notes more than a real file would.
QString PelnyRekord(int i)
{
    const int r = i % 10;
    const int grupa = i - r;
    const QString n = QString::number(i);
    const bool osoba = r == 7;
    static const QStringList miasta{QStringLiteral("Kraków"),  QStringLiteral("Łódź"),
                                    QStringLiteral("Gdańsk"),  QStringLiteral("Poznań"),
                                    QStringLiteral("Wrocław"), QStringLiteral("Zielona Góra")};
    static const QStringList wojewodztwa{QStringLiteral("małopolskie"),  QStringLiteral("łódzkie"),
                                         QStringLiteral("pomorskie"),    QStringLiteral("wielkopolskie"),
                                         QStringLiteral("dolnośląskie"), QStringLiteral("lubuskie")};
    const QString miasto = miasta[i % miasta.size()];
    const QString kod = QStringLiteral("%1-%2").arg(10 + i % 89).arg(i % 1000, 3, 10, QChar(u'0'));
    const QString kodKarty = [](int k) { return QStringLiteral("29%1").arg(k, 10, 10, QChar(u'0')); }(i);
    QStringList p(115);
    p[0] = osoba ? QStringLiteral("Kowalska Zofia %1").arg(i)
                 : QStringLiteral("Przedsiębiorstwo Handlowe „Źródło” %1 sp. z o.o.").arg(i);
    p[1] = QString::fromLatin1(Nip(i));
    p[2] = osoba ? QStringLiteral("Kowalska %1").arg(i) : QStringLiteral("PH Źródło %1").arg(i);
    p[3] = QString::fromUtf8(Ulica(i));
    p[4] = kod;
    p[5] = miasto;
    p[6] = miasto;
    p[7] = wojewodztwa[i % wojewodztwa.size()];
    p[8] = QStringLiteral("powiat %1").arg(miasto);
    p[9] = QStringLiteral("gmina %1").arg(miasto);
    p[10] = QString::number(1 + i % 120);
    p[11] = QString::number(1 + i % 40);
    p[12] = QStringLiteral("12 %1 %2 %3").arg(300 + i % 700).arg(10 + i % 90).arg(10 + (i / 90) % 90);
    p[13] = QStringLiteral("12 %1 %2 00").arg(300 + i % 700).arg(10 + i % 90);
    p[14] = QStringLiteral("biuro%1@zrodlo-handel.pl").arg(i);
    p[15] = QStringLiteral("Bank Spółdzielczy w Zielonkach");
    p[16] = QStringLiteral("%1 8591 0007 %2 %3 %4")
                .arg(10 + i % 90)
                .arg(1000 + i % 9000)
                .arg(1000 + (i / 9000) % 9000)
                .arg(1000 + (i * 7) % 9000);
    const bool dostawca = r == 8 || r == 9;
    p[17] = dostawca ? QStringLiteral("1") : QStringLiteral("0");
    p[18] = r != 8 ? QStringLiteral("1") : QStringLiteral("0");
    p[19] = r == 8 ? QStringLiteral("1") : QStringLiteral("0");
    p[20] = QStringLiteral("0");
    p[21] = QString::number(1 + i % 2);
    p[22] = QStringLiteral("201-%1").arg(i, 6, 10, QChar(u'0'));
    p[23] = QStringLiteral("K%1").arg(i, 7, 10, QChar(u'0'));
    p[24] = QStringLiteral("0");
    p[25] = QStringLiteral("PH Źródło %1").arg(i);
    p[26] = QStringLiteral("%1, %2 %3").arg(p[3], kod, miasto);
    p[27] = QStringLiteral("0");
    p[28] = QStringLiteral("0");
    p[29] = QStringLiteral("1");
    p[30] = QStringLiteral("0");
    p[31] = dostawca ? QStringLiteral("2,5") : QStringLiteral("0");
    p[32] = QStringLiteral("1");
    p[33] = QStringLiteral("14");
    p[34] = QStringLiteral("3");
    p[35] = QStringLiteral("%1,5").arg(i % 8);
    p[36] = QStringLiteral("2");
    p[37] = QStringLiteral("21");
    p[38] = QStringLiteral("15000,00");
    p[39] = QStringLiteral("30");
    p[40] = QStringLiteral("2");
    p[41] = QStringLiteral("0");
    p[42] = r % 2 ? QStringLiteral("14d") : QStringLiteral("1m");
    // One card a contractor, without an end of validity; the second to fourth of a group belong to the
    // first's account as its family.
    p[43] = QStringLiteral("(%1|0.000);(%2|20240115|0|0|1|%3|karta stałego klienta|)")
                .arg(r >= 1 && r <= 3 ? QStringLiteral("29%1").arg(grupa, 10, 10, QChar(u'0'))
                                      : QStringLiteral("-1"),
                     kodKarty, osoba ? p[0] : QStringLiteral("Jan Nowak"));
    p[44] = QStringLiteral("(KR%1A|KR%1B)").arg(i % 100000, 5, 10, QChar(u'0'));
    p[45] = QStringLiteral("(Jan Nowak|Anna Wiśniewska)");
    p[46] = QStringLiteral("1");
    // Both EDI connections.
    p[47] = QStringLiteral("ftp.zrodlo%1.pl").arg(i);
    p[48] = QStringLiteral("edi%1").arg(i);
    p[49] = QStringLiteral("Haslo-%1").arg(i * 31 % 100000);
    p[50] = QStringLiteral("wymiana/do_nas");
    p[51] = QStringLiteral("import/%1").arg(i);
    p[52] = QStringLiteral("21");
    p[53] = QStringLiteral("1");
    p[54] = QStringLiteral("EDI XML");
    p[55] = QStringLiteral("30000");
    p[56] = QStringLiteral("ftp.zrodlo%1.pl").arg(i);
    p[57] = QStringLiteral("edi%1").arg(i);
    p[58] = QStringLiteral("Haslo-%1").arg(i * 37 % 100000);
    p[59] = QStringLiteral("wymiana/od_nas");
    p[60] = QStringLiteral("eksport/%1").arg(i);
    p[61] = QStringLiteral("21");
    p[62] = QStringLiteral("1");
    p[63] = QStringLiteral("EDI XML");
    p[64] = QStringLiteral("30000");
    p[65] = QStringLiteral("Polska");
    // A shop's country and warehouse: no contractor here is a shop.
    p[66] = QString();
    p[67] = QString();
    p[68] = NaszeKonto;
    p[69] = QStringLiteral("0");
    p[70] = osoba ? QString::number(20 + i % 60) : QString();
    p[71] = QStringLiteral("0");
    p[72] = QString();
    p[73] = QStringLiteral("0");
    // The shipping kind and the courier join the logistics dictionary, which this benchmark's program does not
    // register (the program does so with the contractors' dictionaries): a file naming them here ends its run.
    p[74] = QString();
    p[75] = QString();
    p[76] = QStringLiteral("0");
    p[77] = QStringLiteral("R/%1").arg(i);
    p[78] = QString();
    p[79] = QStringLiteral("15,00");
    p[80] = QStringLiteral("5,00");
    p[81] = QStringLiteral("PL");
    p[82] = QStringLiteral("Jan Nowak");
    p[83] = QStringLiteral("600 %1 %2").arg(100 + i % 900).arg(100 + (i / 900) % 900);
    p[84] = QStringLiteral("jan.nowak%1@zrodlo-handel.pl").arg(i);
    p[85] = QStringLiteral("Stały klient od %1 roku").arg(2005 + i % 20);
    p[86] = QStringLiteral("Dostawy tylko w dni robocze, rampa od strony podwórza");
    p[87] = QStringLiteral("Faktury wysyłać pocztą elektroniczną");
    p[88] = QStringLiteral("Faktura Sprzedaży");
    p[89] =
        QStringLiteral("1;(Magazyn główny|ul. Składowa|%1|2|%2|%3|%2|%4|powiat %2|gmina %2||12 300 00 %5|"
                       "magazyn%6@zrodlo-handel.pl|dostawy 7-15),(Sklep firmowy|ul. Rynek|%7||%2|%3|%2|%4|"
                       "powiat %2|gmina %2|||sklep%6@zrodlo-handel.pl|)")
            .arg(QString::number(1 + i % 50), miasto, kod, p[7], QString::number(10 + i % 90), n,
                 QString::number(1 + i % 30));
    p[90] = QStringLiteral("Magazyn nr 1");
    p[91] = QStringLiteral("1");
    p[92] = r == 0 || r == 9 ? QStringLiteral("1") : QStringLiteral("0");
    p[93] = r == 9 ? QStringLiteral("1") : QStringLiteral("0");
    p[94] = r >= 1 && r <= 6 ? QString::fromLatin1(Nip(grupa)) : QString();
    p[95] = r == 9 ? QStringLiteral("(%1)").arg(QString::fromLatin1(Nip(grupa + 7))) : QString();
    p[96] = r == 9 ? QStringLiteral("(%1)").arg(QString::fromLatin1(Nip(grupa + 8))) : QString();
    p[97] = osoba ? QStringLiteral("19%1-%2-%3")
                        .arg(50 + i % 50)
                        .arg(1 + i % 12, 2, 10, QChar(u'0'))
                        .arg(1 + i % 28, 2, 10, QChar(u'0'))
                  : QString();
    p[98] = osoba ? QStringLiteral("11") : QStringLiteral("0");
    p[99] = QStringLiteral("1");
    p[100] = osoba ? QStringLiteral("%1").arg(50010100000LL + i) : QString();
    p[101] = QStringLiteral("0");
    p[102] = osoba ? QStringLiteral("0") : QStringLiteral("1");
    p[103] = QStringLiteral("2026-12-01");
    p[104] = osoba ? QStringLiteral("0") : QStringLiteral("1");
    p[105] = QStringLiteral("2026-12-01");
    p[106] = QStringLiteral("0");
    p[107] = QStringLiteral("2026-12-01");
    p[108] = QStringLiteral("0");
    p[109] = QStringLiteral("1");
    p[110] = QStringLiteral("0");
    p[111] = QStringLiteral("0");
    p[112] = osoba ? QStringLiteral("1") : QStringLiteral("0");
    p[113] = osoba ? QStringLiteral("(1|2)") : QString();
    p[114] = QStringLiteral("0");
    return p.join(u'\t');
}

// A line of a contractor of the plain file: a name, a NIP, an address, a phone and a discount.
QString ZwyklyRekord(int i)
{
    QStringList pola(115);
    pola[0] = QString::fromUtf8(Nazwa(i));
    pola[1] = QString::fromLatin1(Nip(i));
    pola[3] = QString::fromUtf8(Ulica(i));
    pola[4] = QStringLiteral("30-001");
    pola[6] = QStringLiteral("Kraków");
    pola[12] = QStringLiteral("12 345 67 89");
    pola[17] = QStringLiteral("1");
    pola[31] = QStringLiteral("2,5");
    return pola.join(u'\t');
}

// The file of the records `rekord` gives, written at its first use into a folder all runs share: every run
// reads the same file.
QString ZapisanyPlik(const QString& nazwa, QString (*rekord)(int))
{
    static QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(nazwa);
    if (QFile::exists(sciezka))
        return sciezka;
    QFile f(sciezka);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < LiczbaKontrahentow; ++i)
        f.write((rekord(i) + QStringLiteral("\r\n")).toUtf8());
    return sciezka;
}

// A fresh database of one run: an SQLite file, or a new database on the PostgreSQL server TRELVO_TEST_PG
// names; and the file it imports.
struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TBazaPomiaruPostgres> Serwer;
    std::unique_ptr<TQORBazaDanych> PlikBazy;
    TQORBazaDanych* Baza = nullptr;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QString Plik;

    // The full records' file fills every field.
    explicit Srodowisko(bool postgres = false, bool pelni = false)
    {
        Plik = pelni ? ZapisanyPlik(QStringLiteral("pelni.txt"), PelnyRekord)
                     : ZapisanyPlik(QStringLiteral("kontrahenci.txt"), ZwyklyRekord);
        if (postgres) {
            Serwer = std::make_unique<TBazaPomiaruPostgres>(
                Katalog, pelni ? QStringLiteral("trelvo_import_pelnych_kontrahentow")
                               : QStringLiteral("trelvo_import_kontrahentow"));
            Baza = Serwer->Baza.get();
        } else {
            PlikBazy = BazaPomiaru(Katalog, QStringLiteral("kontrahenci.sqlite"));
            Baza = PlikBazy.get();
        }
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza);
        if (pelni) {
            // What the full records' lookups find: the country, our account and two person types (the
            // warehouse is the one a run adds to an empty list).
            Baza->ExecSQL(
                QStringLiteral("insert into Kraj (Kod, Nazwa, Aktywny) values ('PL', 'Polska', 1)"));
            Baza->ExecSQL(QStringLiteral("insert into KontoBankowe (Nazwa, Numer, Domyslne, Aktywne) "
                                         "values ('Rachunek bieżący', :Numer, 1, 1)"),
                          QVariantMap{{QStringLiteral("Numer"), NaszeKonto}});
            Baza->ExecSQL(QStringLiteral("insert into TypOs (Nazwa) values ('Klient detaliczny')"));
            Baza->ExecSQL(QStringLiteral("insert into TypOs (Nazwa) values ('Pracownik firmy')"));
        }
    }

    // The next run is recorded for its engine alone, from the database as it is now; false, the benchmark
    // skipped with the reason, when the database could not be copied.
    bool Nagrywaj(TNagranieImportu& nagranie, benchmark::State& stan)
    {
        const bool udane =
            Serwer ? nagranie.ZacznijPostgres(Baza->GetPolaczenie(), Serwer->Parametry())
                   : nagranie.ZacznijSQLite(Baza->GetPolaczenie(),
                                            Katalog.filePath(QStringLiteral("kontrahenci.sqlite")));
        if (!udane)
            stan.SkipWithError(("the import was not recorded: " + nagranie.Blad()).constData());
        return udane;
    }

    // One run; its counters. A run that only prepares a measurement is `mierzony` false
    // (TOczekiwaniaImportu).
    TQorAktual::TLiczniki Importuj(bool mierzony = true)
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
        TPartiaZapisow::RekordyWTle = qEnvironmentVariableIsEmpty("TRELVO_BEZ_WYSYLANIA_W_TLE")
                                          ? TPartiaZapisow::DomyslnieRekordyWTle
                                          : 0;
        TOczekiwaniaImportu oczekiwania(Baza->GetPolaczenie(), mierzony);
        praca.UruchomImport(2, TQorAktual::PlikWlasny, {}, {}, true, {});
        const TQorAktual::TLiczniki& l = praca.PodajLiczniki();
        // Every record of the file is read and looked up, also where the update finds nothing to change and
        // counts it nowhere: the figures a record are the file's.
        oczekiwania.Zakoncz(Rekordy(l));
        return l;
    }

    TMSqlPolaczenie& GetPolaczenie() { return Baza->GetPolaczenie(); }
    static int Rekordy(const TQorAktual::TLiczniki&) { return LiczbaKontrahentow; }
};

// The times of the last runs of new contractors and of updates, for the engine alone's ratios.
double CzasNowych = 0;
double CzasZmian = 0;

// What each run's last import handed its engine, for its engine alone: updates, new contractors and new
// full contractors, on SQLite and on the server.
TNagranieImportu& Nagranie(int rodzaj, bool postgres)
{
    static TNagranieImportu nagrania[3][2];
    return nagrania[rodzaj][postgres ? 1 : 0];
}
constexpr int Zmiany = 0;
constexpr int Nowi = 1;
constexpr int Pelni = 2;

// A run of new contractors (the full ones with `pelni`) into a fresh database or, without `nowi`, of the
// same file again into a database that run filled; its time in seconds (the run alone) to `czas`.
void Pomiar(benchmark::State& stan, bool postgres, bool pelni, bool nowi, double& czas)
{
    const auto przygotuj = [=] {
        auto srodowisko = std::make_unique<Srodowisko>(postgres, pelni);
        if (!nowi)
            srodowisko->Importuj(false);
        return srodowisko;
    };
    for (auto _ : stan) {
        stan.PauseTiming();
        TBliznakImportu<Srodowisko> bliznak;
        bool gotowe = bliznak.Nagraj(Nagranie(pelni  ? Pelni
                                              : nowi ? Nowi
                                                     : Zmiany,
                                              postgres),
                                     stan, przygotuj, [](Srodowisko& s) { return s.Importuj(false); });
        const std::unique_ptr<Srodowisko> srodowisko = gotowe ? przygotuj() : nullptr;
        gotowe = gotowe && bliznak.Zacznij(*srodowisko, stan);
        ::sync();
        stan.ResumeTiming();
        if (!gotowe)
            break;
        QElapsedTimer zegar;
        zegar.start();
        const TQorAktual::TLiczniki l = srodowisko->Importuj();
        czas = double(zegar.nsecsElapsed()) / 1e9;
        if (!bliznak.Sprawdz(*srodowisko, l, stan))
            break;
        // A second run adds nobody: every record finds the contractor the first one added.
        if (l.PominieciKontrahenci != 0 || l.DodaniKontrahenci != (nowi ? LiczbaKontrahentow : 0))
            stan.SkipWithError("a record was skipped or found nothing");
    }
    Licz(stan);
    TOczekiwaniaImportu::Licz(stan);
}

void BM_NowiKontrahenci(benchmark::State& stan)
{
    Pomiar(stan, false, false, true, CzasNowych);
}
BENCHMARK(BM_NowiKontrahenci)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The file again: every record found by its NIP and its changed fields saved.
void BM_AktualizacjaKontrahentow(benchmark::State& stan)
{
    Pomiar(stan, false, false, false, CzasZmian);
}
BENCHMARK(BM_AktualizacjaKontrahentow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The engine alone for a run: what its import's last run in this process handed the engine, run again on a
// fresh copy of the database that run started from; our last run over its time.
void SamSilnik(benchmark::State& stan, int rodzaj, bool postgres, double naszCzas)
{
    MierzNagranie(stan, Nagranie(rodzaj, postgres), postgres, naszCzas);
    Licz(stan);
}

void BM_SamSilnik(benchmark::State& stan)
{
    SamSilnik(stan, Nowi, false, CzasNowych);
}
BENCHMARK(BM_SamSilnik)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikZmian(benchmark::State& stan)
{
    SamSilnik(stan, Zmiany, false, CzasZmian);
}
BENCHMARK(BM_SamSilnikZmian)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// New contractors with every field the format carries, and their engine alone.
double CzasPelnych = 0;

void BM_NowiPelniKontrahenci(benchmark::State& stan)
{
    Pomiar(stan, false, true, true, CzasPelnych);
}
BENCHMARK(BM_NowiPelniKontrahenci)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SamSilnikPelnych(benchmark::State& stan)
{
    SamSilnik(stan, Pelni, false, CzasPelnych);
}
BENCHMARK(BM_SamSilnikPelnych)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The same runs on the PostgreSQL server scripts/pg-cluster starts; without the server they are skipped with
// a message. The times of their last runs, for the engine alone's ratios.
double CzasNowychPostgres = 0;
double CzasZmianPostgres = 0;

void BM_NowiKontrahenciPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        Pomiar(stan, true, false, true, CzasNowychPostgres);
}
BENCHMARK(BM_NowiKontrahenciPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SamSilnikPostgres(benchmark::State& stan)
{
    SamSilnik(stan, Nowi, true, CzasNowychPostgres);
}
BENCHMARK(BM_SamSilnikPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_AktualizacjaKontrahentowPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        Pomiar(stan, true, false, false, CzasZmianPostgres);
}
BENCHMARK(BM_AktualizacjaKontrahentowPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SamSilnikZmianPostgres(benchmark::State& stan)
{
    SamSilnik(stan, Zmiany, true, CzasZmianPostgres);
}
BENCHMARK(BM_SamSilnikZmianPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

double CzasPelnychPostgres = 0;

void BM_NowiPelniKontrahenciPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        Pomiar(stan, true, true, true, CzasPelnychPostgres);
}
BENCHMARK(BM_NowiPelniKontrahenciPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SamSilnikPelnychPostgres(benchmark::State& stan)
{
    SamSilnik(stan, Pelni, true, CzasPelnychPostgres);
}
BENCHMARK(BM_SamSilnikPelnychPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

// The run waits for its worker in an event loop. The closing report gives each import's shortest run over
// its engine alone's and over the same file into SQLite, the engines alone against each other, and each
// import's statements and waits a record.
int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    return UruchomZeStosunkami(
        argc, argv,
        {
            {"nowi kontrahenci / sam silnik (SQLite)", "BM_NowiKontrahenci", "BM_SamSilnik", 1.5},
            {"aktualizacja kontrahentów / sam silnik (SQLite)", "BM_AktualizacjaKontrahentow",
             "BM_SamSilnikZmian", 1.5},
            {"nowi kontrahenci / sam silnik (PostgreSQL)", "BM_NowiKontrahenciPostgres",
             "BM_SamSilnikPostgres", 1.3},
            {"aktualizacja kontrahentów / sam silnik (PostgreSQL)", "BM_AktualizacjaKontrahentowPostgres",
             "BM_SamSilnikZmianPostgres", 1.3},
            {"nowi kontrahenci: PostgreSQL / SQLite", "BM_NowiKontrahenciPostgres", "BM_NowiKontrahenci",
             2.0},
            {"aktualizacja kontrahentów: PostgreSQL / SQLite", "BM_AktualizacjaKontrahentowPostgres",
             "BM_AktualizacjaKontrahentow", 2.0},
            {"pełni nowi kontrahenci / sam silnik (SQLite)", "BM_NowiPelniKontrahenci", "BM_SamSilnikPelnych",
             1.5},
            {"pełni nowi kontrahenci / sam silnik (PostgreSQL)", "BM_NowiPelniKontrahenciPostgres",
             "BM_SamSilnikPelnychPostgres", 1.3},
            {"pełni nowi kontrahenci: PostgreSQL / SQLite", "BM_NowiPelniKontrahenciPostgres",
             "BM_NowiPelniKontrahenci", 2.0},
            {"nowi kontrahenci, sam silnik: PostgreSQL / SQLite", "BM_SamSilnikPostgres", "BM_SamSilnik", 0},
            {"aktualizacja kontrahentów, sam silnik: PostgreSQL / SQLite", "BM_SamSilnikZmianPostgres",
             "BM_SamSilnikZmian", 0},
            {"pełni nowi kontrahenci, sam silnik: PostgreSQL / SQLite", "BM_SamSilnikPelnychPostgres",
             "BM_SamSilnikPelnych", 0},
        });
}
