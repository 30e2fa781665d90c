// The contractor import of own-format contractors into an empty database, one worker per run as the program
// makes it, on embedded SQLite and on the PostgreSQL server scripts/pg-cluster starts (without the server
// those runs are skipped with a message): new contractors of a plain file; the same file again, every record
// an update of the contractor the first run added; new contractors from a file that fills every field the
// format carries (addresses, accounts, cards, registration numbers, FTP connections, descriptions, payer
// links, person types); and that full file again as a firm's next export gives it, every third contractor's
// telephone and house number changed, into the database its first import filled. Every run takes the main
// window's default options. Each run goes into a fresh database made before its clock starts (the updates'
// after the new contractors' run); only the import is timed. The runs go in three rounds, each profile on
// both engines side by side in every round, and the closing report compares the shortest of each. Beside each
// run, on either engine, the engine alone runs what the import's connection handed its engine in a twin of
// that run, recorded as it went (see TBliznakImportu, TNagranieImportu): the same statement texts, each
// prepared once, with the same values, on the server in the same exchanges, on a copy of the database as the
// import found it. The closing report gives each import over its engine alone, PostgreSQL over SQLite, the
// engines alone against each other, the engines alone's ratio at the full size over the same at a short run's
// size (TRELVO_LICZBA_KONTRAHENTOW_MALO, 5,000 by default), and the statements and waits a record of each
// import; the program exits with 1 when a ratio misses its bound. TRELVO_LICZBA_KONTRAHENTOW sets the full
// size (100,000 by default). Beside its records a second each import prints its waits for the server and the
// statements it sent a record (SQLite: stepped); with TRELVO_SPIS_OCZEKIWAN set a run also prints the
// statement texts that cost them, and TRELVO_BEZ_BUFORA_ODCZYTOW runs the imports with every look-up asked of
// the database, for comparison; TRELVO_BUFOR_ODCZYTOW_SQLITE runs them on SQLite with the buffer and the
// batch's look-ups read ahead; TRELVO_BEZ_WYSYLANIA_W_TLE sends a batch's writes to the server only with its
// reads and its commit, as before the server ran them beside our preparing the next records, and
// TRELVO_PRZEBIEG prints a server run's timeline (TPrzebiegCzasu). With TRELVO_STATYSTYKI_SERWERA set, a
// measured server run prints its costliest statements as the server counted them (a server started with
// pg_stat_statements loaded: TRELVO_PG_OPCJE for scripts/pg-cluster).

#include "app/engine/ObslugaCicha.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"
#include "app/ui/RejestracjaProgramu.h"
#include "bench/support/BazaPomiaru.h"
#include "bench/support/BliznakImportu.h"
#include "bench/support/NagranieImportu.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/OczekiwaniaImportu.h"
#include "bench/support/PomiarSerwera.h"
#include "bench/support/PomiarSilnika.h"
#include "bench/support/StatystykiSerwera.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// A size set in the environment, or its default.
int Liczba(const char* zmienna, int domyslna)
{
    const int liczba = qEnvironmentVariableIntValue(zmienna);
    return liczba > 0 ? liczba : domyslna;
}

// The runs' full size, and the short runs' for how the engines alone compare as a run grows (no more than the
// full size).
const int LiczbaKontrahentow = Liczba("TRELVO_LICZBA_KONTRAHENTOW", 100000);
const int LiczbaKontrahentowMalo =
    std::min(Liczba("TRELVO_LICZBA_KONTRAHENTOW_MALO", 5000), LiczbaKontrahentow);

// Each run of an import and of an engine alone this many times, in rounds; the shortest of each is compared.
constexpr int Rundy = 3;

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

void Licz(benchmark::State& stan, int liczba)
{
    stan.counters["kontrahenci/s"] =
        benchmark::Counter(double(stan.iterations()) * liczba, benchmark::Counter::kIsRate);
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
    // The shipping kind and the courier join the logistics dictionary, which this benchmark's program does
    // not register (the program does so with the contractors' dictionaries): a file naming them here ends its
    // run.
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

// A line of the full file as a firm's next export gives it: every third contractor's telephone and house
// number changed since the export the database holds, the others as they were.
QString ZmienionyPelnyRekord(int i)
{
    if (i % 3 != 1)
        return PelnyRekord(i);
    QStringList p = PelnyRekord(i).split(u'\t');
    p[10] = QString::number(121 + i % 120);
    p[12] = QStringLiteral("22 %1 %2 %3").arg(300 + i % 700).arg(10 + i % 90).arg(10 + (i / 90) % 90);
    return p.join(u'\t');
}

// The options of a contractor import as the main window starts with them: its defaults, not this benchmark's
// own choice, so that a run takes the identification, kinds and fields a user's first run takes.
TMConfig OpcjeOknaGlownego()
{
    TMConfig opcje;
    TMCfgParams& p = opcje.GetParams();
    for (const char16_t* wlaczona : {u"ParAktualKontr", u"ParNowyKontr", u"ParPominKontrBezNIPu",
                                     u"ParPominBoTakiNIPJuzJest", u"ParUstawDostawce", u"ParUstawOdbiorce"})
        p.Add(QString::fromUtf16(wlaczona), QStringLiteral("1"));
    for (const char16_t* wylaczona :
         {u"ParDodajKontrBezNIPu", u"ParDodajKontrBezNIPuJesliInnyAdres", u"ParDodajChociazTakiNIPJuzJest",
          u"ParDodajJesliMaInnyAdres", u"ParUstawProducenta", u"ParUstawSklep", u"ParUstawOdbiorcePlatnika",
          u"ParUstawDostawcePlatnika", u"ParTypIdentyfikacjiKontr"})
        p.Add(QString::fromUtf16(wylaczona), QStringLiteral("0"));
    return opcje;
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

// The file of `liczba` records `rekord` gives, written at its first use into a folder all runs share: every
// run of a size reads the same file.
QString ZapisanyPlik(const QString& nazwa, QString (*rekord)(int), int liczba)
{
    static QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("%1-%2.txt").arg(nazwa).arg(liczba));
    if (QFile::exists(sciezka))
        return sciezka;
    QFile f(sciezka);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < liczba; ++i)
        f.write((rekord(i) + QStringLiteral("\r\n")).toUtf8());
    return sciezka;
}

// A fresh database of one run: an SQLite file, or a new database on the PostgreSQL server TRELVO_TEST_PG
// names; and the file of `liczba` records it imports.
struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TBazaPomiaruPostgres> Serwer;
    std::unique_ptr<TQORBazaDanych> PlikBazy;
    TQORBazaDanych* Baza = nullptr;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QString Plik;
    int Liczba;

    // The full records' file fills every field.
    Srodowisko(bool postgres, bool pelni, int liczba) : Liczba(liczba)
    {
        Plik = pelni ? ZapisanyPlik(QStringLiteral("pelni"), PelnyRekord, liczba)
                     : ZapisanyPlik(QStringLiteral("kontrahenci"), ZwyklyRekord, liczba);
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
        opcje.ZestawOpcji = OpcjeOknaGlownego();
        TQorAktual praca(Baza, Wykazy.get(), obsluga, opcje);
        if (!praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 2, Plik))
            return {};
        TPartiaZapisow::BuforOdczytow = qEnvironmentVariableIsEmpty("TRELVO_BEZ_BUFORA_ODCZYTOW");
        TPartiaZapisow::BuforOdczytowNaSQLite = !qEnvironmentVariableIsEmpty("TRELVO_BUFOR_ODCZYTOW_SQLITE");
        TPartiaZapisow::RekordyWTle = qEnvironmentVariableIsEmpty("TRELVO_BEZ_WYSYLANIA_W_TLE")
                                          ? TPartiaZapisow::DomyslnieRekordyWTle
                                          : 0;
        TOczekiwaniaImportu oczekiwania(Baza->GetPolaczenie(), mierzony);
        const bool statystyki = mierzony && Serwer && StatystykiSerwera::Wlaczone();
        if (statystyki)
            StatystykiSerwera::Zacznij(GetPolaczenie());
        praca.UruchomImport(2, TQorAktual::PlikWlasny, {}, {}, true, {});
        if (statystyki)
            StatystykiSerwera::Pokaz(GetPolaczenie(), Liczba);
        const TQorAktual::TLiczniki& l = praca.PodajLiczniki();
        // Every record of the file is read and looked up, also where the update finds nothing to change and
        // counts it nowhere: the figures a record are the file's.
        oczekiwania.Zakoncz(Rekordy(l));
        return l;
    }

    TMSqlPolaczenie& GetPolaczenie() { return Baza->GetPolaczenie(); }
    int Rekordy(const TQorAktual::TLiczniki&) const { return Liczba; }
};

// The profiles: new contractors of the plain file, the same file again as updates, new full contractors, and
// the full file again with a third of its contractors changed.
enum TProfil { Nowi, Zmiany, Pelni, ZmianyPelnych };

// One import of a profile on one engine at one size: its twin's recording for the engine alone, made at its
// first round, and its shortest run so far, the engine alone's "our time".
struct TPrzebieg {
    TProfil Profil = Nowi;
    bool Postgres = false;
    int Liczba = 0;
    TNagranieImportu Nagranie;
    TBliznakImportu<Srodowisko> Bliznak;
    bool Nagrany = false;
    double Czas = 0;
};

// A run of the profile into a fresh database (for the updates, one the new contractors' run filled); only the
// import is timed.
void Import(benchmark::State& stan, TPrzebieg& p)
{
    if (p.Postgres && BezSerwera(stan))
        return;
    const bool nowi = p.Profil == Nowi || p.Profil == Pelni;
    const auto przygotuj = [&p, nowi] {
        auto srodowisko = std::make_unique<Srodowisko>(
            p.Postgres, p.Profil == Pelni || p.Profil == ZmianyPelnych, p.Liczba);
        if (!nowi)
            srodowisko->Importuj(false);
        if (p.Profil == ZmianyPelnych)
            srodowisko->Plik = ZapisanyPlik(QStringLiteral("zmienieni"), ZmienionyPelnyRekord, p.Liczba);
        return srodowisko;
    };
    for (auto _ : stan) {
        if (!p.Nagrany &&
            !p.Bliznak.Nagraj(p.Nagranie, stan, przygotuj, [](Srodowisko& s) { return s.Importuj(false); }))
            break;
        p.Nagrany = true;
        const std::unique_ptr<Srodowisko> srodowisko = przygotuj();
        if (!p.Bliznak.Zacznij(*srodowisko, stan))
            break;
        ::sync();
        QElapsedTimer zegar;
        zegar.start();
        const TQorAktual::TLiczniki l = srodowisko->Importuj();
        const double czas = double(zegar.nsecsElapsed()) / 1e9;
        if (!p.Bliznak.Sprawdz(*srodowisko, l, stan))
            break;
        // The updates add nobody: every record finds the contractor the first run added.
        if (l.PominieciKontrahenci != 0 || l.DodaniKontrahenci != (nowi ? p.Liczba : 0)) {
            stan.SkipWithError("a record was skipped or found nothing");
            break;
        }
        stan.SetIterationTime(czas);
        if (p.Czas <= 0 || czas < p.Czas)
            p.Czas = czas;
    }
    Licz(stan, p.Liczba);
    TOczekiwaniaImportu::Licz(stan);
}

// The engine alone for a run: what its twin handed the engine, run again on a fresh copy of the database
// that run started from; the import's shortest run over its time.
void SamSilnik(benchmark::State& stan, TPrzebieg& p)
{
    MierzNagranie(stan, p.Nagranie, p.Postgres, p.Czas);
    Licz(stan, p.Liczba);
}

// The benchmarks' names: the import's and its engine alone's, by profile, then "Malo" for the short size and
// "Postgres" for the server.
std::string Nazwa(const char* import, const char* silnik, bool samSilnik, bool malo, bool postgres)
{
    return std::string(samSilnik ? silnik : import) + (malo ? "Malo" : "") + (postgres ? "Postgres" : "");
}

// Every run, in rounds: in each, for the full size and then the short one, each profile's import on SQLite
// and on the server side by side, then their engines alone. The short size's runs are there for the engines
// alone compared as a run grows, and only where it is shorter than the full one.
void Zarejestruj()
{
    struct TNazwy {
        TProfil Profil;
        const char* Import;
        const char* Silnik;
    };
    static const TNazwy profile[] = {
        {Nowi, "BM_NowiKontrahenci", "BM_SamSilnik"},
        {Zmiany, "BM_AktualizacjaKontrahentow", "BM_SamSilnikZmian"},
        {Pelni, "BM_NowiPelniKontrahenci", "BM_SamSilnikPelnych"},
        {ZmianyPelnych, "BM_ZmianyPelnychKontrahentow", "BM_SamSilnikZmianPelnych"}};
    static std::vector<std::unique_ptr<TPrzebieg>> przebiegi;
    for (const bool malo : {false, true}) {
        if (malo && LiczbaKontrahentowMalo == LiczbaKontrahentow)
            continue;
        for (const TNazwy& n : profile)
            for (const bool postgres : {false, true}) {
                auto p = std::make_unique<TPrzebieg>();
                p->Profil = n.Profil;
                p->Postgres = postgres;
                p->Liczba = malo ? LiczbaKontrahentowMalo : LiczbaKontrahentow;
                przebiegi.push_back(std::move(p));
            }
    }
    for (int runda = 0; runda < Rundy; ++runda)
        for (size_t i = 0; i < przebiegi.size(); i += 2)
            for (const bool samSilnik : {false, true})
                for (const bool postgres : {false, true}) {
                    TPrzebieg* p = przebiegi[i + (postgres ? 1 : 0)].get();
                    const TNazwy& n = profile[p->Profil];
                    const std::string nazwa =
                        Nazwa(n.Import, n.Silnik, samSilnik, p->Liczba != LiczbaKontrahentow, postgres);
                    benchmark::RegisterBenchmark(nazwa.c_str(),
                                                 [p, samSilnik](benchmark::State& stan) {
                                                     if (samSilnik)
                                                         SamSilnik(stan, *p);
                                                     else
                                                         Import(stan, *p);
                                                 })
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(1)
                        ->UseManualTime();
                }
}

} // namespace

// The run waits for its worker in an event loop. The closing report gives each import's shortest run over
// its engine alone's and over the same file into SQLite, the engines alone against each other and how that
// grows from the short size to the full one, and each import's statements and waits a record.
int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    // The services the program registers at its start: a contractor's save takes its loyalty cards and
    // person events through them, as the program's import does.
    ZarejestrujUslugiProgramu();
    Zarejestruj();
    return UruchomZeStosunkami(
        argc, argv,
        {
            {"nowi kontrahenci / sam silnik (SQLite)", "BM_NowiKontrahenci", "BM_SamSilnik", 1.5},
            {"aktualizacja kontrahentów / sam silnik (SQLite)", "BM_AktualizacjaKontrahentow",
             "BM_SamSilnikZmian", 1.5},
            {"pełni nowi kontrahenci / sam silnik (SQLite)", "BM_NowiPelniKontrahenci", "BM_SamSilnikPelnych",
             1.5},
            {"nowi kontrahenci / sam silnik (PostgreSQL)", "BM_NowiKontrahenciPostgres",
             "BM_SamSilnikPostgres", 1.3},
            {"aktualizacja kontrahentów / sam silnik (PostgreSQL)", "BM_AktualizacjaKontrahentowPostgres",
             "BM_SamSilnikZmianPostgres", 1.3},
            {"pełni nowi kontrahenci / sam silnik (PostgreSQL)", "BM_NowiPelniKontrahenciPostgres",
             "BM_SamSilnikPelnychPostgres", 1.3},
            {"zmiany pełnych kontrahentów / sam silnik (SQLite)", "BM_ZmianyPelnychKontrahentow",
             "BM_SamSilnikZmianPelnych", 1.5},
            {"zmiany pełnych kontrahentów / sam silnik (PostgreSQL)", "BM_ZmianyPelnychKontrahentowPostgres",
             "BM_SamSilnikZmianPelnychPostgres", 1.3},
            {"zmiany pełnych kontrahentów: PostgreSQL / SQLite", "BM_ZmianyPelnychKontrahentowPostgres",
             "BM_ZmianyPelnychKontrahentow", 1.5},
            {"nowi kontrahenci: PostgreSQL / SQLite", "BM_NowiKontrahenciPostgres", "BM_NowiKontrahenci",
             1.5},
            {"aktualizacja kontrahentów: PostgreSQL / SQLite", "BM_AktualizacjaKontrahentowPostgres",
             "BM_AktualizacjaKontrahentow", 1.5},
            {"pełni nowi kontrahenci: PostgreSQL / SQLite", "BM_NowiPelniKontrahenciPostgres",
             "BM_NowiPelniKontrahenci", 1.5},
            {"nowi kontrahenci, sam silnik: PostgreSQL / SQLite", "BM_SamSilnikPostgres", "BM_SamSilnik", 0},
            {"aktualizacja kontrahentów, sam silnik: PostgreSQL / SQLite", "BM_SamSilnikZmianPostgres",
             "BM_SamSilnikZmian", 0},
            {"pełni nowi kontrahenci, sam silnik: PostgreSQL / SQLite", "BM_SamSilnikPelnychPostgres",
             "BM_SamSilnikPelnych", 0},
            {"nowi kontrahenci, krótki: PostgreSQL / SQLite", "BM_NowiKontrahenciMaloPostgres",
             "BM_NowiKontrahenciMalo", 0},
            {"aktualizacja kontrahentów, krótki: PostgreSQL / SQLite",
             "BM_AktualizacjaKontrahentowMaloPostgres", "BM_AktualizacjaKontrahentowMalo", 0},
            {"pełni nowi kontrahenci, krótki: PostgreSQL / SQLite", "BM_NowiPelniKontrahenciMaloPostgres",
             "BM_NowiPelniKontrahenciMalo", 0},
        },
        {
            {"nowi kontrahenci, sam silnik PG / SQLite: pełny / krótki", "BM_SamSilnikPostgres",
             "BM_SamSilnik", "BM_SamSilnikMaloPostgres", "BM_SamSilnikMalo", 1.0},
            {"aktualizacja, sam silnik PG / SQLite: pełny / krótki", "BM_SamSilnikZmianPostgres",
             "BM_SamSilnikZmian", "BM_SamSilnikZmianMaloPostgres", "BM_SamSilnikZmianMalo", 1.0},
            {"pełni nowi, sam silnik PG / SQLite: pełny / krótki", "BM_SamSilnikPelnychPostgres",
             "BM_SamSilnikPelnych", "BM_SamSilnikPelnychMaloPostgres", "BM_SamSilnikPelnychMalo", 1.0},
        },
        0.1);
}
