#pragma once

// What the goods import benchmarks share: the realistic records' file, the database they run into and one
// import run as the program makes it. Header only: the benchmarks that use it link the engine, the support
// library does not.

#include "app/engine/KodowanieTekstu.h"
#include "app/engine/ObslugaCicha.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"
#include "bench/support/BazaPomiaru.h"
#include "bench/support/NagranieImportu.h"
#include "bench/support/OczekiwaniaImportu.h"
#include "bench/support/PolaTowarowPelnych.h"
#include "bench/support/StatystykiSerwera.h"
#include "config/DmQORWDWykazy.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QByteArrayList>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace ImportTowarowPomiaru
{

inline void ZapiszPlikPelny(const QString& nazwa, int liczba, bool zArtykulami = false, bool zNipami = true)
{
    QFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly))
        return;
    for (int i = 0; i < liczba; ++i)
        f.write((PolaPelne(i, zArtykulami, zNipami).join(u'\t') + QStringLiteral("\r\n")).toUtf8());
}

// The stored goods' records: a shop's price list (PolaCennika, `bezPola` emptied in every record), but the CN
// code (a CN code given is saved and sent on to the shops even when it is the stored one, so every record
// would count as changed), and every fourth goods item excise, with an excise item of its group. With
// `podwyzka` every third record's retail price is raised, as a supplier's price list changes a third of its
// prices.
inline void ZapiszPlikZapisanych(const QString& nazwa, int liczba, bool podwyzka = false, int bezPola = -1)
{
    QFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly))
        return;
    for (int i = 0; i < liczba; ++i) {
        QStringList pola = PolaCennika(i, bezPola);
        if (podwyzka && i % 3 == 0)
            pola[19] = QStringLiteral("13,75");
        pola[54].clear();
        pola[55] = i % 4 == 0 ? QStringLiteral("1") : QStringLiteral("0");
        if (i % 4 == 0)
            pola[56] = QStringLiteral("(|0,5|%1|0|Zupy akcyzowe|ZA)").arg(i % 9 + 1);
        f.write((pola.join(u'\t') + QStringLiteral("\r\n")).toUtf8());
    }
}

// The goods that ZapiszPlikZapisanych raises the price of: every third.
inline int PodniesioneCeny(int liczba)
{
    return (liczba + 2) / 3;
}

// The records as users' files fill them, for a run with the program's default options (TBazaImportu::
// Importuj's `jakProgram`): every field of the realistic ones but the contractors' NIPs, names new to the
// database whose till names collide as truncated till names do: each three records of the file give one short
// name, and every tenth such name is held by a goods item stored before (ZapiszPlikStarychTowarow). Every
// `rekordowNaArtykul` records name a new article. Without `zeSkrotami` the file gives no short name and the
// import makes each from the name, its words shortened: the three records' names are alike there too, and
// every tenth three's is stored. With `kontrahenci` each names a producer and two suppliers by NIP among
// that many contractors stored (TBazaImportu::DodajKontrahentowIMagazyny), the next records the next ones,
// so one contractor is named by three goods items of a batch.
// Short enough for the numbers the save gives it to follow it uncut: a number cut into the name would
// number it into another group's.
inline QString SkrotRealny(int grupa)
{
    return QStringLiteral("ŻUR %1").arg(grupa);
}

inline const char* SmakRealny(int grupa)
{
    static const char* const smaki[] = {"śląski", "staropolski", "z chrzanem", "wiejski"};
    return smaki[grupa % 4];
}

// A goods item's name of a group: "Żurek 12 śląski 40 g nr 37" gives the short name "Żur 12 ślą".
inline QString NazwaRealna(int grupa, int numer)
{
    return QStringLiteral("Żurek %1 %2 %3 g nr %4")
        .arg(grupa)
        .arg(QString::fromUtf8(SmakRealny(grupa)))
        .arg(40 + numer % 5 * 5)
        .arg(numer);
}

inline void ZapiszPlikRealny(const QString& nazwa, int liczba, bool zeSkrotami = true, int kontrahenci = 0,
                             int rekordowNaArtykul = 4)
{
    QFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly))
        return;
    for (int i = 0; i < liczba; ++i) {
        QStringList pola = PolaPelne(i, false, false);
        pola[1] = NazwaRealna(i / 3, i);
        pola[2] = zeSkrotami ? SkrotRealny(i / 3) : QString();
        pola[26] = QStringLiteral("Artykuł żurku %1").arg(i / rekordowNaArtykul);
        if (kontrahenci > 0) {
            pola[33] = NipKontrahenta(i % kontrahenci);
            pola[34] = QStringLiteral("(%1|%2)").arg(NipKontrahenta((i + 1) % kontrahenci),
                                                     NipKontrahenta((i + 2) % kontrahenci));
        }
        f.write((pola.join(u'\t') + QStringLiteral("\r\n")).toUtf8());
    }
}

// The goods stored before a realistic file runs, named otherwise: for every tenth short name of the file one
// that holds it, and one that holds the short name made of the names of the file without them.
inline void ZapiszPlikStarychTowarow(const QString& nazwa, int liczba)
{
    QFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly))
        return;
    for (int j = 0; j * 15 < liczba; ++j) {
        const int grupa = j / 2 * 10;
        QStringList pola(LiczbaPol);
        pola[0] = QString::number(3000000 + j);
        pola[1] = QStringLiteral("Towar z bazy %1").arg(j);
        pola[2] =
            j % 2 == 0
                ? SkrotRealny(grupa)
                : QStringLiteral("Żur %1 %2").arg(grupa).arg(QString::fromUtf8(SmakRealny(grupa)).left(3));
        pola[19] = QStringLiteral("5,00");
        pola[24] = QStringLiteral("2300");
        pola[27] = QStringLiteral("szt.");
        pola[78] = QStringLiteral("1");
        f.write((pola.join(u'\t') + QStringLiteral("\r\n")).toUtf8());
    }
}

// With TRELVO_PLIK_Z_SEPARATOREM set, a run reads the same records from a delimited file instead: every field
// before the status in quotes, ";" between them, the rate by its description.
inline bool ZSeparatorem()
{
    return !qEnvironmentVariableIsEmpty("TRELVO_PLIK_Z_SEPARATOREM");
}

// The delimited copy of an own file, written beside it once.
inline QString PlikZSeparatorem(const QString& wlasny)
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

// A fresh database of its own: an SQLite file, or a new database on the PostgreSQL server TRELVO_TEST_PG
// names.
struct TBazaImportu {
    QTemporaryDir Katalog;
    std::unique_ptr<TBazaPomiaruPostgres> Serwer;
    std::unique_ptr<TQORBazaDanych> Plik;
    TQORBazaDanych* Polaczenie = nullptr;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;

    explicit TBazaImportu(bool postgres = false)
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

    // The connection closed and a new one logged in, with its own configuration module, as a program started
    // for one import meets the database: on the server a new process whose caches hold nothing of it yet.
    // What a run measures after it is a process's first import, not a second over a connection warmed by
    // the first.
    void PolaczOdNowa()
    {
        Wykazy.reset();
        if (Serwer) {
            Serwer->PolaczOdNowa();
            Polaczenie = Serwer->Baza.get();
        } else {
            Plik.reset();
            Plik = ZalogujPomiar(Katalog.filePath(QStringLiteral("import.sqlite")));
            Polaczenie = Plik.get();
        }
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Polaczenie);
    }

    // What the realistic records name: two warehouses, the producer and the suppliers (`kontrahenci` of
    // them, NipKontrahenta's).
    void DodajKontrahentowIMagazyny(int kontrahenci = LiczbaKontrahentow)
    {
        for (const char* nazwa : {"Magazyn nr 1", "Magazyn nr 2"})
            Polaczenie->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values (:Nazwa)"),
                                {{QStringLiteral("Nazwa"), QString::fromLatin1(nazwa)}});
        Polaczenie->ExecSQL(
            QStringLiteral(
                "insert into Kontrahent (Nazwa, NIP) "
                "with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < :Ile) "
                "select 'Kontrahent ' || i, cast(5000000000 + i * 7 as varchar(20)) from n"),
            {{QStringLiteral("Ile"), kontrahenci}});
    }

    // The next run is recorded for its engine alone, from the database as it is now; false, the benchmark
    // skipped with the reason, when the database could not be copied.
    bool Nagrywaj(TNagranieImportu& nagranie, benchmark::State& stan)
    {
        const bool udane = Serwer ? nagranie.ZacznijPostgres(Polaczenie->GetPolaczenie(), Serwer->Parametry())
                                  : nagranie.ZacznijSQLite(Polaczenie->GetPolaczenie(),
                                                           Katalog.filePath(QStringLiteral("import.sqlite")));
        if (!udane)
            stan.SkipWithError(("the import was not recorded: " + nagranie.Blad()).constData());
        return udane;
    }

    // One run; its counters. A run that only prepares a measurement is `mierzony` false
    // (TOczekiwaniaImportu).
    // `jakProgram`: with the options the program's main window starts with (the same-name check on, units
    // added), not the benchmark's own.
    // `strona`: the file's code page (TKodowanieTekstu), UTF-8 but for the goods export's own files.
    TQorAktual::TLiczniki Importuj(const QString& sciezka, bool zeStanami = false, bool mierzony = true,
                                   bool jakProgram = false, int strona = TKodowanieTekstu::StronaUtf8)
    {
        TObslugaCicha obsluga;
        TOpcjeUruchomienia opcje;
        opcje.KatalogProgramu = Katalog.path();
        opcje.BiezacyPlType = strona;
        if (!jakProgram) {
            opcje.UstawOpcje(QStringLiteral("ParTowarZTaSamaNazwa"), QStringLiteral("2"));
            opcje.UstawOpcje(QStringLiteral("ParNoweJednostki"), QStringLiteral("0"));
        }
        // The realistic records' stock, minimum and maximum stock go to both warehouses.
        if (zeStanami)
            for (const char* klucz : {"ParImportStanow", "ParImportStanowMin", "ParImportStanowMax"})
                opcje.UstawOpcje(QString::fromLatin1(klucz), QStringLiteral("1#2"));
        const int rodzaj = ZSeparatorem() ? TQorAktual::PlikZSeparatorem : TQorAktual::PlikWlasny;
        QStringList mapa;
        for (int pole = 0; ZSeparatorem() && pole < LiczbaPol - 1; ++pole)
            mapa << QStringLiteral("%1").arg(pole, 3, 10, QChar(u'0'));
        opcje.BiezacyKwalifikator = 0;
        if (mierzony && PolePominiete >= 0)
            opcje.PolaPlikuTow[size_t(PolePominiete)] = 0;
        TQorAktual praca(Polaczenie, Wykazy.get(), obsluga, opcje);
        if (!praca.OtworzPodanyPlikImportu(rodzaj, TQorAktual::RekordTowaru,
                                           ZSeparatorem() ? PlikZSeparatorem(sciezka) : sciezka))
            return {};
        TPartiaZapisow::BuforOdczytow = qEnvironmentVariableIsEmpty("TRELVO_BEZ_BUFORA_ODCZYTOW");
        TPartiaZapisow::BuforOdczytowNaSQLite = !qEnvironmentVariableIsEmpty("TRELVO_BUFOR_ODCZYTOW_SQLITE");
        TPartiaZapisow::RekordyWTle = qEnvironmentVariableIsEmpty("TRELVO_BEZ_WYSYLANIA_W_TLE")
                                          ? TPartiaZapisow::DomyslnieRekordyWTle
                                          : 0;
        if (const int ile = qEnvironmentVariableIntValue("TRELVO_REKORDY_W_TLE"); ile > 0)
            TPartiaZapisow::RekordyWTle = ile;
        const bool statystyki = mierzony && Serwer && StatystykiSerwera::Wlaczone();
        if (statystyki)
            StatystykiSerwera::Zacznij(GetPolaczenie());
        TOczekiwaniaImportu oczekiwania(Polaczenie->GetPolaczenie(), mierzony);
        praca.UruchomImport(TQorAktual::RekordTowaru, rodzaj, QStringLiteral(";"), mapa, true,
                            ZSeparatorem() ? QStringList{QStringLiteral("232300")} : QStringList());
        const TQorAktual::TLiczniki& l = praca.PodajLiczniki();
        oczekiwania.Zakoncz(Rekordy(l));
        if (statystyki)
            StatystykiSerwera::Pokaz(GetPolaczenie(), Rekordy(l));
        return l;
    }

    TMSqlPolaczenie& GetPolaczenie() { return Polaczenie->GetPolaczenie(); }
    // The records a run of counters `l` read: those it counted, or the file's RekordyPliku where that is more
    // (a stored goods item the file leaves unchanged is counted nowhere).
    int Rekordy(const TQorAktual::TLiczniki& l) const
    {
        return std::max(l.DodaneTowary + l.PoprawioneTowary + l.PominieteTowary, RekordyPliku);
    }
    int RekordyPliku = 0;
    // A field the measured runs do not take into stored goods items (-1: every field).
    int PolePominiete = -1;
};

} // namespace ImportTowarowPomiaru
