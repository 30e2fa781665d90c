#pragma once

// What the goods import benchmarks share: the realistic records' file, the database they run into and one
// import run as the program makes it. Header only: the benchmarks that use it link the engine, the support
// library does not.

#include "app/engine/ObslugaCicha.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"
#include "bench/support/BazaPomiaru.h"
#include "bench/support/NagranieImportu.h"
#include "bench/support/OczekiwaniaImportu.h"
#include "config/DmQORWDWykazy.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QByteArrayList>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace ImportTowarowPomiaru
{

constexpr int LiczbaPol = 79;

// The contractors of the realistic records, producers and suppliers, each of some hundred and sixty goods
// items as a shop's are; by NIP. TRELVO_KONTRAHENCI_TOWAROW stores another number, up to one producer a goods
// item.
inline const int LiczbaKontrahentow = qEnvironmentVariableIntValue("TRELVO_KONTRAHENCI_TOWAROW") > 0
                                          ? qEnvironmentVariableIntValue("TRELVO_KONTRAHENCI_TOWAROW")
                                          : 500;
inline QString NipKontrahenta(int numer)
{
    return QString::number(5000000000LL + qint64(numer) * 7);
}

// The realistic records: what a shop's full export fills beside the six fields of the plain ones: two extra
// codes with their short names and quantities, a category with a parameter set, stock for two warehouses, a
// producer and two suppliers by NIP, an order code, notes, novelty dates and a loss norm. With `zArtykulami`
// each names an article of its own (field 026), which the run adds; without `zNipami` they name no producer
// and no supplier.
inline void ZapiszPlikPelny(const QString& nazwa, int liczba, bool zArtykulami = false, bool zNipami = true)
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
        if (zArtykulami)
            pola[26] = QStringLiteral("Artykuł %1").arg(i);
        pola[27] = QStringLiteral("szt.");
        pola[28] = QStringLiteral("1;(%1||KA%3|0|6|1),(%2||KB%3|0|12|1)")
                       .arg(kodDod + u'1', kodDod + u'2', QString::number(i));
        pola[29] =
            QStringLiteral("Zupy:Smak(%1:pomidorowa|ogórkowa|żurek),Gramatura(500:100..1000)").arg(i % 3 + 1);
        pola[30] = QStringLiteral("(1|%1),(2|%2)").arg(i % 20).arg(i % 7);
        if (zNipami) {
            pola[33] = NipKontrahenta(i % LiczbaKontrahentow);
            pola[34] = QStringLiteral("(%1|%2)").arg(NipKontrahenta((i + 100) % LiczbaKontrahentow),
                                                     NipKontrahenta((i + 200) % LiczbaKontrahentow));
        }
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
    TQorAktual::TLiczniki Importuj(const QString& sciezka, bool zeStanami = false, bool mierzony = true)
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
        TOczekiwaniaImportu oczekiwania(Polaczenie->GetPolaczenie(), mierzony);
        praca.UruchomImport(TQorAktual::RekordTowaru, rodzaj, QStringLiteral(";"), mapa, true,
                            ZSeparatorem() ? QStringList{QStringLiteral("232300")} : QStringList());
        const TQorAktual::TLiczniki& l = praca.PodajLiczniki();
        oczekiwania.Zakoncz(Rekordy(l));
        return l;
    }

    TMSqlPolaczenie& GetPolaczenie() { return Polaczenie->GetPolaczenie(); }
    // The records a run of counters `l` read.
    static int Rekordy(const TQorAktual::TLiczniki& l)
    {
        return l.DodaneTowary + l.PoprawioneTowary + l.PominieteTowary;
    }
};

} // namespace ImportTowarowPomiaru
