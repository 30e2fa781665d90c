// Personal data on SQLite. Forgetting a person who has 2,000 invoices: the copy of his data into each of them
// (20 texts a document), the erasure, the withdrawal of his consents and the deactivation, against the engine
// alone writing the same rows in one transaction. And 10,000 natural persons saved through the contractor
// record with a person type and a granted consent, so with their events and decisions, against the engine
// alone inserting those rows, a transaction each.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORTypOsoby.h"
#include "customers/DmQORZgoda.h"
#include "customers/QORKonfiguracjaCzyszczeniaDanychOsobowych.h"
#include "customers/RejestracjaKlientow.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace
{

// Both sides of each comparison work on these amounts: a forgetting run covers 2,000 documents, a
// saving run 10,000 persons.
constexpr int LiczbaDokumentow = 2000;
constexpr int LiczbaOsob = 10000;
// Only the reference uses this count to write rows: 20 texts for each of 2,000 documents make
// 40,000 inserts a run.
constexpr int ZnaczeniaKopii = 20;

// SQLite numbers named parameters from 1 in the order they first appear, and the reference binds
// by those numbers: here :DokId is 1, :Znaczenie 2 and :Tekst 3. Reordering the names in a
// statement means changing its binds too.
const char* const WstawTekst =
    "insert into TekstDok (DokId, Znaczenie, Tekst) values (:DokId, :Znaczenie, :Tekst)";
const char* const OznaczDokument = "update Dok set Zmiana = getdate() where DokId = :DokId";
const char* const WyczyscOsobe =
    "update Kontrahent set Nazwa = :Nazwa, Telefon = '', Osoba = -1, Aktywny = 0, "
    "Zmiana = getdate() where KontrId = :KontrId";
const char* const WstawZdarzenie = "insert into ZdarzOs (KontrId, Kiedy, Akcja, ZgId, NowyStatus, Zmiana) "
                                   "values (:KontrId, :Kiedy, :Akcja, :ZgId, :Status, getdate())";
const char* const WstawOsobe = "insert into Kontrahent (Nazwa, Osoba, Aktywny) values (:Nazwa, 1, 1)";
const char* const WstawTypOsoby = "insert into KthTypOs (KontrId, TypOsId) values (:KontrId, :TypOsId)";
const char* const WstawStan = "insert into StanZgody (KontrId, ZgId, Status, Kiedy, Zmiana) "
                              "values (:KontrId, :ZgId, 1, :Kiedy, getdate())";

// Both sides share this one database, ours through Baza and the reference through Plik. Members
// are destroyed in reverse order, so Wykazy goes before the Baza it was made on, and the folder
// goes last.
struct TDane {
    QTemporaryDir Katalog;
    QString Plik;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    // Seria is raised by both person-saving runs, so no two runs use the same number in their
    // names.
    int Magazyn = -1, Zgoda = -1, Typ = -1, Seria = 0;
    // Overwritten by each run of NaszZapisOsob and printed by main at the end; it stays 0 if that
    // benchmark did not run.
    double PoleceniaNaOsobe = 0;

    TDane()
    {
        Plik = Katalog.filePath(QStringLiteral("zgody.sqlite"));
        Baza = BazaPomiaru(Katalog, QStringLiteral("zgody.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        ZarejestrujUslugiKlientow();
        Baza->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('M')"));
        Magazyn = Baza->PobierzAutoId();
        auto zgoda = TDmQORWDBase::Utworz<TDmQORZgoda>(nullptr, Wykazy.get());
        zgoda->UstawNazwe(QStringLiteral("Marketing"));
        zgoda->UstawNowyTekst(QStringLiteral("Zgoda na marketing"));
        // The consent is saved before the person type because the type takes its id.
        Zgoda = zgoda->Zapisz();
        auto typ = TDmQORWDBase::Utworz<TDmQORTypOsoby>(nullptr, Wykazy.get());
        typ->UstawNazwa(QStringLiteral("Klient"));
        typ->DodajZgode(Zgoda, true);
        Typ = typ->Zapisz();
    }
};

TDane& Dane()
{
    // Built on the first call. Main makes that call before any benchmark runs, so the schema and
    // the set-up rows are in no measured time.
    static TDane dane;
    return dane;
}

// A person with a telephone, a granted consent and his invoices, each run a new one.
int PrzygotujOsobe()
{
    TDane& d = Dane();
    // Both forgetting runs call this before starting their clock. Documents of earlier runs stay,
    // so the tables grow by 2,000 documents a run.
    TQORTransakcja transakcja(*d.Baza);
    d.Baza->ExecSQL(QStringLiteral("insert into Kontrahent (Nazwa, Telefon, Osoba, Aktywny, Ulica, Miasto) "
                                   "values ('Jan Kowalski', '600100200', 1, 1, 'Długa 1', 'Kraków')"));
    const int id = d.Baza->PobierzAutoId();
    d.Baza->ExecSQL(QStringLiteral("insert into StanZgody (KontrId, ZgId, Status, Kiedy) values (:K, :Z, 1, "
                                   "'20200101000000000000')"),
                    {{QStringLiteral("K"), id}, {QStringLiteral("Z"), d.Zgoda}});
    // The recursive query counts from 1 to 2,000 just to give that many rows; the numbers
    // themselves are not stored.
    d.Baza->ExecSQL(
        QStringLiteral("insert into Dok (TypDok, MagId, Data) select 33, :M, getdate() from (with "
                       "recursive n(i) as (select 1 union all select i + 1 from n where i < %1) select "
                       "i from n) x")
            .arg(LiczbaDokumentow),
        {{QStringLiteral("M"), d.Magazyn}});
    // Takes the highest 2,000 ids as the documents just added: with a maximum of 4000 it links
    // 2001 to 4000. This holds as long as the new ids are consecutive and nothing is added to Dok
    // in between.
    d.Baza->ExecSQL(
        QStringLiteral("insert into DokKontr (DokId, KontrId) select DokId, :K from Dok where DokId > "
                       "(select max(DokId) from Dok) - %1")
            .arg(LiczbaDokumentow),
        {{QStringLiteral("K"), id}});
    transakcja.Zatwierdz();
    return id;
}

double NaszeZapomnienie()
{
    const int id = PrzygotujOsobe();
    QElapsedTimer zegar;
    zegar.start();
    TQORKonfiguracjaCzyszczeniaDanychOsobowych(Dane().Wykazy.get()).ZapomnijOsobe(id);
    return zegar.nsecsElapsed() / 1e9;
}

double SuroweZapomnienie()
{
    TDane& d = Dane();
    const int id = PrzygotujOsobe();
    TSamSilnikSQLite silnik(d.Plik, {WstawTekst, OznaczDokument, WyczyscOsobe, WstawZdarzenie});
    if (!silnik.Gotowy())
        return -1;
    // Read through a helper of its own that is closed before the clock starts, so finding the
    // range costs the reference no measured time.
    const long long ostatni = [&] {
        TSamSilnikSQLite s(d.Plik, {"select max(DokId) from Dok"});
        return s.Liczba(0);
    }();
    QElapsedTimer zegar;
    zegar.start();
    // Takes the write lock at once, and the single COMMIT below falls within the measured time.
    silnik.Wykonaj("BEGIN IMMEDIATE");
    // The same range PrzygotujOsobe linked to the person: for a last id of 4000, documents 2001 to
    // 4000.
    for (long long dok = ostatni - LiczbaDokumentow + 1; dok <= ostatni; ++dok) {
        for (int z = 0; z < ZnaczeniaKopii; ++z) {
            // Polecenie takes a statement's place in the list given to the constructor, from 0,
            // while SQLite counts parameters from 1.
            sqlite3_bind_int64(silnik.Polecenie(0), 1, dok);
            // Runs from 88 to 107, so each text of a document has a Znaczenie of its own.
            sqlite3_bind_int(silnik.Polecenie(0), 2, 88 + z);
            silnik.Tekst(0, 3, QByteArray("Jan Kowalski"));
            silnik.Krok(0);
        }
        sqlite3_bind_int64(silnik.Polecenie(1), 1, dok);
        silnik.Krok(1);
    }
    silnik.Tekst(2, 1, QByteArray("<Osoba 202601010000000000000000000001>"));
    sqlite3_bind_int(silnik.Polecenie(2), 2, id);
    silnik.Krok(2);
    int n = 0;
    for (int akcja : {111, 112, 113}) {
        sqlite3_bind_int(silnik.Polecenie(3), 1, id);
        // Twelve digits, two from the counter and six zeros make a 20-digit time; the counter
        // gives 10, 11 and 12, so the three events differ and stay in order.
        silnik.Tekst(3, 2, QByteArray("202601010000") + QByteArray::number(10 + n++) + "000000");
        sqlite3_bind_int(silnik.Polecenie(3), 3, akcja);
        sqlite3_bind_int(silnik.Polecenie(3), 4, d.Zgoda);
        sqlite3_bind_int(silnik.Polecenie(3), 5, 0);
        silnik.Krok(3);
    }
    silnik.Wykonaj("COMMIT");
    return zegar.nsecsElapsed() / 1e9;
}

// One contractor record serves all the persons, with Nowy starting each; creating the record is
// left out of the time and of the statement count.
double NaszZapisOsob()
{
    TDane& d = Dane();
    const int seria = ++d.Seria;
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, d.Wykazy.get());
    TMacSetOfIntegers udzielone;
    udzielone.Add(d.Zgoda);
    const qint64 przed = d.Baza->GetPolaczenie().GetLiczbaPolecen();
    QElapsedTimer zegar;
    zegar.start();
    for (int i = 0; i < LiczbaOsob; ++i) {
        kontrahent->Nowy();
        kontrahent->UstawNazwa(QStringLiteral("Osoba %1/%2").arg(seria).arg(i));
        kontrahent->UstawOsoba(true);
        kontrahent->DodajTypOsoby(d.Typ);
        // The record is handed the address of the local set, which therefore has to outlive the
        // Zapisz below.
        kontrahent->ZgodyUdzielone = &udzielone;
        kontrahent->Zapisz();
    }
    const double czas = zegar.nsecsElapsed() / 1e9;
    // The difference of the connection's counter over the loop, divided by the persons: 250,000
    // statements would give 25.0.
    d.PoleceniaNaOsobe = double(d.Baza->GetPolaczenie().GetLiczbaPolecen() - przed) / double(LiczbaOsob);
    return czas;
}

// Writes six rows a person (the person, the type, three events and the consent's state), so 60,000
// rows and 10,000 commits a run.
double SuroweWstawieniaOsob()
{
    TDane& d = Dane();
    const int seria = ++d.Seria;
    TSamSilnikSQLite silnik(d.Plik, {WstawOsobe, WstawTypOsoby, WstawZdarzenie, WstawStan});
    if (!silnik.Gotowy())
        return -1;
    QElapsedTimer zegar;
    zegar.start();
    for (int i = 0; i < LiczbaOsob; ++i) {
        silnik.Wykonaj("BEGIN IMMEDIATE");
        silnik.Tekst(0, 1, QStringLiteral("Surowa %1/%2").arg(seria).arg(i).toUtf8());
        silnik.Krok(0);
        // Must be read before the next insert on this connection, which would replace it; the rows
        // below all refer to the person by this id.
        const sqlite3_int64 id = sqlite3_last_insert_rowid(silnik.Baza());
        sqlite3_bind_int64(silnik.Polecenie(1), 1, id);
        sqlite3_bind_int(silnik.Polecenie(1), 2, d.Typ);
        silnik.Krok(1);
        int n = 0;
        for (int akcja : {81, 84, 101}) {
            sqlite3_bind_int64(silnik.Polecenie(2), 1, id);
            // Again 20 digits: fifteen fixed, one from the counter (0, 1, 2) and four zeros.
            silnik.Tekst(2, 2, QByteArray("202601010000000") + QByteArray::number(n++) + "0000");
            sqlite3_bind_int(silnik.Polecenie(2), 3, akcja);
            sqlite3_bind_int(silnik.Polecenie(2), 4, d.Zgoda);
            sqlite3_bind_int(silnik.Polecenie(2), 5, 1);
            silnik.Krok(2);
        }
        sqlite3_bind_int64(silnik.Polecenie(3), 1, id);
        sqlite3_bind_int(silnik.Polecenie(3), 2, d.Zgoda);
        // Equal to the time of the third event above, where the counter is 2.
        silnik.Tekst(3, 3, QByteArray("20260101000000020000"));
        silnik.Krok(3);
        silnik.Wykonaj("COMMIT");
    }
    return zegar.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    Dane();
    // The names here must match those given to Stosunek below, which picks the results by them.
    const std::pair<const char*, double (*)()> pomiary[] = {
        {"ZapomnienieOsobyZDokumentami", &NaszeZapomnienie},
        {"SuroweZapisyZapomnienia", &SuroweZapomnienie},
        {"ZapisOsobZeZgodami", &NaszZapisOsob},
        {"SuroweWstawieniaOsob", &SuroweWstawieniaOsob}};
    // Registration has to come before RunSpecifiedBenchmarks, which runs only what is registered
    // by then.
    for (const auto& [nazwa, pomiar] : pomiary)
        ZarejestrujPomiar(nazwa, pomiar, 2);
    benchmark::Initialize(&argc, argv);
    // Passed as the reporter, it receives the results that the two ratios are then worked out
    // from.
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\nosoba z %d fakturami (%d tekstów na fakturę); %d osób, %.1f poleceń na osobę\n",
                LiczbaDokumentow, ZnaczeniaKopii, LiczbaOsob, Dane().PoleceniaNaOsobe);
    std::printf("odniesienie: %s; %s; %s; %s (jedna transakcja)\n", WstawTekst, OznaczDokument, WyczyscOsobe,
                WstawZdarzenie);
    std::printf("odniesienie: %s; %s; 3 x %s; %s (transakcja na osobę)\n", WstawOsobe, WstawTypOsoby,
                WstawZdarzenie, WstawStan);
    Stosunek(s, "zapomnienie osoby / te same zapisy", "ZapomnienieOsobyZDokumentami",
             "SuroweZapisyZapomnienia", 3.0);
    Stosunek(s, "zapis osoby ze zgodą / wstawienia jej wierszy", "ZapisOsobZeZgodami", "SuroweWstawieniaOsob",
             3.0);
    return 0;
}
