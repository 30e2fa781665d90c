#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/QORDaneLogistyczne.h"
#include "contractors/SlownikiWalutIKrajow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/ObslugaTestowa.h"
#include "tests/app/SilnikBazy.h"

#include <QTemporaryDir>
#include <QTest>
#include <condition_variable>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

// What a program imports: the kind of records (TQorAktual::RekordTowaru or RekordKontrahenta, or the assortment
// import's TQorAktual::ImportAsortymentow) and the file.
struct TWejscie {
    int Rodzaj;
    QString Plik;
};

// One program's import beside another's: its own connection to the test's database, its configuration module,
// its folder for the skipped records and its worker, run in the thread that calls Importuj.
class TProgram
{
public:
    TProgram(const TestDatabase& db, const TWejscie& wejscie) : FWejscie(wejscie), FBaza(db.NowePolaczenie())
    {
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FBaza.get());
    }

    // `miedzyPartiami` runs on the worker's thread between two of its batches.
    void Importuj(std::function<void()> miedzyPartiami = {})
    {
        const int rodzajRekordu = FWejscie.Rodzaj;
        const QString& plik = FWejscie.Plik;
        TOpcjeUruchomienia opcje;
        opcje.BiezacyPlType = 7;
        opcje.KatalogProgramu = FKatalog.path();
        TQorAktual praca(FBaza.get(), FWykazy.get(), FObsluga, opcje);
        const bool asortymenty = rodzajRekordu == TQorAktual::ImportAsortymentow;
        FObsluga.Pliki = {plik};
        if (!(asortymenty ? praca.OtworzPlikImportuAsortymentow()
                          : praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, rodzajRekordu, plik))) {
            Blad = u"the input did not open"_s;
            return;
        }
        praca.MiedzyPartiami = std::move(miedzyPartiami);
        if (asortymenty)
            praca.UruchomImportAsortymentow();
        else
            praca.UruchomImport(rodzajRekordu, TQorAktual::PlikWlasny, {}, {}, false, {});
        Liczniki = praca.PodajLiczniki();
        Blad = praca.PodajBladPracy();
    }

    TQorAktual::TLiczniki Liczniki;
    QString Blad;

private:
    TWejscie FWejscie;
    std::unique_ptr<TQORBazaDanych> FBaza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
    TObslugaTestowa FObsluga;
    QTemporaryDir FKatalog;
};

// Two programs' batches in turn: between two of its batches a program hands the turn to the other and waits
// for it back. A program that has ended waits for nothing and keeps nobody waiting.
class TNaPrzemian
{
public:
    void Czekaj(int ja)
    {
        std::unique_lock blokada(FBlokada);
        FZmiana.wait(blokada, [&] { return FKolej == ja || FKoniec[1 - ja]; });
    }
    void Oddaj(int ja)
    {
        {
            std::lock_guard blokada(FBlokada);
            FKolej = 1 - ja;
        }
        FZmiana.notify_all();
        Czekaj(ja);
    }
    void Koniec(int ja)
    {
        {
            std::lock_guard blokada(FBlokada);
            FKoniec[ja] = true;
            FKolej = 1 - ja;
        }
        FZmiana.notify_all();
    }

private:
    std::mutex FBlokada;
    std::condition_variable FZmiana;
    int FKolej = 0;
    bool FKoniec[2] = {};
};

// How the second program's run meets the first's.
enum class TSpotkanie {
    // The second starts once the first has ended: what the two runs count then, together, they count whenever
    // they run.
    JedenPoDrugim,
    // The second starts once the first has stored its first batch, and ends before the first goes on.
    PoPierwszejPartii,
    // Their batches take turns: the first's, the second's, the first's ...
    NaPrzemian,
    // Both run at once, as fast as they go.
    Naraz,
};

const char* Opis(TSpotkanie s)
{
    switch (s) {
    case TSpotkanie::JedenPoDrugim: return "one after the other";
    case TSpotkanie::PoPierwszejPartii: return "the second started after the first's first batch";
    case TSpotkanie::NaPrzemian: return "batches in turn";
    case TSpotkanie::Naraz: return "both at full speed";
    }
    return "";
}

class ImportyRownolegle : public SilnikBazy
{
protected:
    void SetUp() override
    {
        SilnikBazy::SetUp();
        // The couriers' dictionary the configuration module shares, as the program's start registers it.
        ZarejestrujSlownikiWalutIKrajow();
        TPartiaZapisow::RekordyWPartii = 10;
    }
    void TearDown() override
    {
        TPartiaZapisow::RekordyWPartii = TPartiaZapisow::DomyslnieRekordyWPartii;
        SilnikBazy::TearDown();
    }

    QString Plik(const QString& nazwa, const QStringList& linie)
    {
        const QString sciezka = katalog.filePath(nazwa);
        ZapiszBajty(sciezka, (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        return sciezka;
    }

    // Two programs' runs of their files, met as `spotkanie` says; either may be the first.
    void Razem(TSpotkanie spotkanie, TProgram& pierwszy, TProgram& drugi)
    {
        TNaPrzemian kolej;
        std::thread watekDrugiego;
        const auto uruchomDrugiego = [&] {
            watekDrugiego = std::thread([&] {
                if (spotkanie == TSpotkanie::NaPrzemian)
                    kolej.Czekaj(1);
                drugi.Importuj([&] {
                    if (spotkanie == TSpotkanie::NaPrzemian)
                        kolej.Oddaj(1);
                });
                kolej.Koniec(1);
            });
        };
        if (spotkanie == TSpotkanie::Naraz)
            uruchomDrugiego();
        bool pierwszaPartia = true;
        pierwszy.Importuj([&] {
            if (spotkanie == TSpotkanie::Naraz || spotkanie == TSpotkanie::JedenPoDrugim)
                return;
            if (std::exchange(pierwszaPartia, false)) {
                uruchomDrugiego();
                if (spotkanie == TSpotkanie::PoPierwszejPartii) {
                    kolej.Koniec(0);
                    watekDrugiego.join();
                    return;
                }
            }
            kolej.Oddaj(0);
        });
        kolej.Koniec(0);
        if (spotkanie == TSpotkanie::JedenPoDrugim)
            uruchomDrugiego();
        if (watekDrugiego.joinable())
            watekDrugiego.join();
        EXPECT_TRUE(pierwszy.Blad.isEmpty()) << pierwszy.Blad.toStdString();
        EXPECT_TRUE(drugi.Blad.isEmpty()) << drugi.Blad.toStdString();
    }

    // Each meeting of the two programs' runs on a fresh database: `przygotuj` fills it first, `sprawdz` looks at
    // it after; the runs' counters (as `liczniki` takes them from a run) add up to what they add up to one after
    // the other.
    void KazdeSpotkanie(const TWejscie& pierwsze, const TWejscie& drugie,
                        const std::function<std::vector<int>(const TQorAktual::TLiczniki&)>& liczniki,
                        const std::function<void(TQORBazaDanych&)>& sprawdz,
                        const std::function<void(TQORBazaDanych&)>& przygotuj = {})
    {
        std::vector<int> kolejno;
        for (const TSpotkanie spotkanie : {TSpotkanie::JedenPoDrugim, TSpotkanie::PoPierwszejPartii,
                                           TSpotkanie::NaPrzemian, TSpotkanie::Naraz}) {
            SCOPED_TRACE(Opis(spotkanie));
            TestDatabase db(GetParam());
            if (przygotuj)
                przygotuj(db.Baza());
            TProgram a(db, pierwsze);
            TProgram b(db, drugie);
            Razem(spotkanie, a, b);
            sprawdz(db.Baza());
            std::vector<int> razem = liczniki(a.Liczniki);
            const std::vector<int> drugiego = liczniki(b.Liczniki);
            for (size_t i = 0; i < razem.size(); ++i)
                razem[i] += drugiego[i];
            if (spotkanie == TSpotkanie::JedenPoDrugim)
                kolejno = razem;
            EXPECT_EQ(razem, kolejno);
        }
    }
};

int Policz(TQORBazaDanych& baza, const QString& sql)
{
    return baza.GetPolaczenie().PierwszyWiersz(sql, {}).value(0).toInt();
}

// Values of the column held by more than one row of the table.
std::string Powtorzone(TQORBazaDanych& baza, const QString& tabela, const QString& kolumna)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select %2 from %1 where %2 is not null group by %2 having count(*) > 1"_s.arg(tabela, kolumna));
    q.Open();
    QStringList wynik;
    for (; !q.GetEof(); q.Next())
        wynik << q.GetFields().GetField(0)->GetAsString();
    return wynik.join(u", "_s).toStdString();
}

QString KontrahentNr(int i, const QString& seria = {})
{
    QStringList pola(115);
    pola[0] = u"Firma %1"_s.arg(i);
    pola[1] = u"PL 526-%1"_s.arg(1000000 + i);
    pola[3] = u"Polna %1"_s.arg(i);
    pola[6] = u"Kraków"_s;
    // Couriers and shipping kinds, each batch of ten records bringing one of its own.
    pola[74] = u"Wysyłka %1%2"_s.arg(seria).arg((i - 1) / 10);
    pola[75] = u"Kurier %1%2"_s.arg(seria).arg((i - 1) / 10);
    return pola.join(u'\t');
}

// The couriers, then the shipping kinds, of the contractors' dictionary as stored, each in text order.
std::string Logistyka(TQORBazaDanych& baza)
{
    const auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &baza);
    TQORDaneLogistyczne logistyka(wykazy.get());
    logistyka.Wczytaj();
    QStringList kurierzy = logistyka.Kurierzy;
    QStringList wysylki = logistyka.RodzajeWysylki;
    kurierzy.sort();
    wysylki.sort();
    return (kurierzy.join(u", "_s) + u" | "_s + wysylki.join(u", "_s)).toStdString();
}

std::vector<int> Kontrahenci(const TQorAktual::TLiczniki& l)
{
    return {l.DodaniKontrahenci, l.PoprawieniKontrahenci, l.PominieciKontrahenci};
}

// A goods item with every kind of dictionary entry the goods import adds by name: a VAT rate, an assortment, an
// article, a unit, an extra code and a category with its parameters. Each batch of ten records brings entries
// of its own, so that a run meets the other's entries in its later batches.
QString TowarNr(int i, int kod)
{
    const bool pierwsze = i <= 10;
    QStringList pola(79);
    pola[0] = QString::number(kod);
    pola[1] = u"%1 %2"_s.arg(kod < 3100000 ? u"Sok"_s : u"Nektar"_s).arg(i);
    pola[24] = pierwsze ? u"2300"_s : u"700"_s;
    pola[25] = u"Napoje %1"_s.arg((i - 1) / 5);
    pola[26] = u"Sok w kartonie %1"_s.arg((i - 1) / 6);
    pola[27] = pierwsze ? u"szt."_s : u"krat"_s;
    pola[28] = u"1;(58%1||SK%2|0|6|1)"_s.arg(kod, 11, 10, QChar(u'0')).arg(i);
    pola[29] = u"Soki %1:Smak(%2:jabłko|gruszka),Objętość %1(1000:100..2000)"_s.arg((i - 1) / 10).arg(i % 2 + 1);
    return pola.join(u'\t');
}

std::vector<int> Towary(const TQorAktual::TLiczniki& l)
{
    return {l.DodaneTowary,    l.PoprawioneTowary, l.PominieteTowary, l.DodaneAsortymenty, l.DodaneArtykuly,
            l.DodaneJednostki, l.DodaneStawkiVat,  l.DodaneKategorie, l.DodaneParametry};
}

// Two imports of one contractor file at once, however their batches meet: every NIP is stored once, and the
// two runs together count what they count one after the other: each contractor added once, and found and
// updated by the other run.
TEST_P(ImportyRownolegle, TwoContractorImportsOfOneFileAddEveryNipOnce)
{
    constexpr int Ile = 35;
    QStringList linie;
    for (int i = 1; i <= Ile; ++i)
        linie << KontrahentNr(i);
    const QString plik = Plik(u"kontrahenci.txt"_s, linie);
    const TWejscie wejscie{TQorAktual::RekordKontrahenta, plik};
    KazdeSpotkanie(wejscie, wejscie, Kontrahenci, [&](TQORBazaDanych& baza) {
        EXPECT_EQ(Policz(baza, u"select count(*) from Kontrahent"_s), Ile);
        EXPECT_EQ(Powtorzone(baza, u"Kontrahent"_s, u"NIP"_s), std::string());
        EXPECT_EQ(Powtorzone(baza, u"Magazyn"_s, u"Nazwa"_s), std::string());
        EXPECT_EQ(Logistyka(baza), "Kurier 0, Kurier 1, Kurier 2, Kurier 3 | Wysyłka 0, Wysyłka 1, Wysyłka 2, "
                                   "Wysyłka 3");
    });
}

// Two contractor imports of other contractors at once: the couriers and shipping kinds each adds stay, whatever
// the other added to the dictionary meanwhile.
TEST_P(ImportyRownolegle, TwoContractorImportsKeepEachOthersCouriers)
{
    QStringList pierwszy;
    QStringList drugi;
    for (int i = 1; i <= 35; ++i) {
        pierwszy << KontrahentNr(i, u"A"_s);
        drugi << KontrahentNr(100 + i, u"B"_s);
    }
    KazdeSpotkanie({TQorAktual::RekordKontrahenta, Plik(u"kontrahenci_a.txt"_s, pierwszy)},
                   {TQorAktual::RekordKontrahenta, Plik(u"kontrahenci_b.txt"_s, drugi)}, Kontrahenci,
                   [&](TQORBazaDanych& baza) {
                       EXPECT_EQ(Policz(baza, u"select count(*) from Kontrahent"_s), 70);
                       EXPECT_EQ(Logistyka(baza),
                                 "Kurier A0, Kurier A1, Kurier A2, Kurier A3, Kurier B10, Kurier B11, Kurier B12, "
                                 "Kurier B13 | Wysyłka A0, Wysyłka A1, Wysyłka A2, Wysyłka A3, Wysyłka B10, "
                                 "Wysyłka B11, Wysyłka B12, Wysyłka B13");
                   });
}

// Two goods imports at once, of one file and of another that holds half of its goods and others beside them,
// with the same dictionary entries: every code, short name and entry is stored once, and each goods item holds
// the entries its record names.
TEST_P(ImportyRownolegle, TwoGoodsImportsAddEveryCodeAndEntryOnce)
{
    constexpr int Ile = 25;
    QStringList pierwszy;
    QStringList drugi;
    for (int i = 1; i <= Ile; ++i) {
        pierwszy << TowarNr(i, 3000000 + i);
        drugi << TowarNr(i, (i % 2 == 0 ? 3000000 : 3100000) + i);
    }
    const int wszystkie = Ile + (Ile + 1) / 2;
    KazdeSpotkanie(
        {TQorAktual::RekordTowaru, Plik(u"towary.txt"_s, pierwszy)},
        {TQorAktual::RekordTowaru, Plik(u"towary_2.txt"_s, drugi)}, Towary, [&](TQORBazaDanych& baza) {
            EXPECT_EQ(Policz(baza, u"select count(*) from Towar"_s), wszystkie);
            EXPECT_EQ(Policz(baza, u"select count(*) from KodDod"_s), wszystkie);
            EXPECT_EQ(Policz(baza, u"select count(*) from Asort where Nazwa like 'Napoje %'"_s), 5);
            EXPECT_EQ(Policz(baza, u"select count(*) from Artykul where ArtNazwa like 'Sok w kartonie %'"_s), 5);
            EXPECT_EQ(Policz(baza, u"select count(*) from Kategoria where Nazwa like 'Soki %'"_s), 3);
            EXPECT_EQ(Policz(baza, u"select count(*) from Parametr where Nazwa like 'Objętość %'"_s), 3);
            EXPECT_EQ(Policz(baza, u"select count(*) from Vat where Stawka = 700"_s), 1);
            EXPECT_EQ(Policz(baza, u"select count(*) from Towar T join Asort A on A.AsId = T.AsId "
                                   u"join Artykul R on R.ArtId = T.ArtId join JM J on J.JMId = T.JMId "
                                   u"join Kategoria K on K.KatId = T.KatId where A.Nazwa like 'Napoje %' "
                                   u"and R.ArtNazwa like 'Sok w kartonie %' and K.Nazwa like 'Soki %'"_s),
                      wszystkie);
            const struct {
                const char16_t* tabela;
                const char16_t* kolumna;
            } kolumny[] = {{u"Towar", u"Kod"},        {u"KodDod", u"Kod"},       {u"Towar", u"Skrot"},
                           {u"Asort", u"Nazwa"},      {u"Artykul", u"ArtNazwa"}, {u"JM", u"Nazwa"},
                           {u"Kategoria", u"Nazwa"},  {u"Parametr", u"Nazwa"},   {u"Magazyn", u"Nazwa"}};
            for (const auto& k : kolumny)
                EXPECT_EQ(Powtorzone(baza, QString::fromUtf16(k.tabela), QString::fromUtf16(k.kolumna)), std::string())
                    << QString::fromUtf16(k.tabela).toStdString();
        });
}

// A goods import beside a contractor import on a database without a warehouse: the first warehouse, which
// either adds, is added once, and each run counts what it counts alone.
TEST_P(ImportyRownolegle, AGoodsImportBesideAContractorImportAddsTheFirstWarehouseOnce)
{
    QStringList towary;
    QStringList kontrahenci;
    for (int i = 1; i <= 25; ++i) {
        towary << TowarNr(i, 3000000 + i);
        kontrahenci << KontrahentNr(i);
    }
    KazdeSpotkanie(
        {TQorAktual::RekordTowaru, Plik(u"towary.txt"_s, towary)},
        {TQorAktual::RekordKontrahenta, Plik(u"kontrahenci.txt"_s, kontrahenci)},
        [](const TQorAktual::TLiczniki& l) {
            std::vector<int> wynik = Towary(l);
            for (const int n : Kontrahenci(l))
                wynik.push_back(n);
            return wynik;
        },
        [](TQORBazaDanych& baza) {
            EXPECT_EQ(Policz(baza, u"select count(*) from Magazyn"_s), 1);
            EXPECT_EQ(Policz(baza, u"select count(*) from Towar"_s), 25);
            EXPECT_EQ(Policz(baza, u"select count(*) from Kontrahent"_s), 25);
        },
        [](TQORBazaDanych& baza) { baza.ExecSQL(u"delete from Magazyn"_s); });
}

// Two assortment imports of one file at once, and an assortment import beside a goods import whose records name
// the same assortments: every assortment is stored once, under its parent.
TEST_P(ImportyRownolegle, AssortmentImportsBesideEachOtherOrAGoodsImportAddEveryAssortmentOnce)
{
    QStringList asortymenty;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            asortymenty << u"Napoje %1 -> Napoje %1.%2"_s.arg(i).arg(j);
    QStringList towary;
    for (int i = 1; i <= 25; ++i)
        towary << TowarNr(i, 3000000 + i);
    const TWejscie asortymentow{TQorAktual::ImportAsortymentow, Plik(u"asortymenty.txt"_s, asortymenty)};
    const auto sprawdz = [](TQORBazaDanych& baza) {
        EXPECT_EQ(Powtorzone(baza, u"Asort"_s, u"Nazwa"_s), std::string());
        EXPECT_EQ(Policz(baza, u"select count(*) from Asort where Nazwa like 'Napoje %.%'"_s), 25);
        EXPECT_EQ(Policz(baza, u"select count(*) from Asort A join Zasob Z on Z.Id = A.AsId "
                               u"and Z.Typ = 'TREE_PARENT' where A.Nazwa like 'Napoje %.%'"_s),
                  25);
    };
    const auto asortymentyITowary = [](const TQorAktual::TLiczniki& l) {
        return std::vector<int>{l.DodaneAsortymenty, l.PoprawioneAsortymenty, l.DodaneTowary};
    };
    {
        SCOPED_TRACE("two assortment imports");
        KazdeSpotkanie(asortymentow, asortymentow, asortymentyITowary, sprawdz);
    }
    {
        SCOPED_TRACE("an assortment import beside a goods import");
        KazdeSpotkanie(asortymentow, {TQorAktual::RekordTowaru, Plik(u"towary.txt"_s, towary)}, asortymentyITowary,
                       [&](TQORBazaDanych& baza) {
                           sprawdz(baza);
                           EXPECT_EQ(Policz(baza, u"select count(*) from Towar"_s), 25);
                       });
    }
}

// A goods import that links its goods to their suppliers writes the suppliers' rows, as a contractor import
// does: a goods batch and a contractor batch never wait for each other at once, however their records meet
// those rows, and every goods item is stored with its supplier. The contractor batch is the test's own here:
// it updates the second supplier, lets the goods import go, and then updates the first. Record by record, as
// a batch the server refused is written again.
TEST_P(ImportyRownolegle, AGoodsImportLinkingSuppliersAndAContractorBatchUpdatingThemNeverWaitForEachOther)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine lets one writer in at a time";
    struct TPrzywroc {
        bool Wartosc = std::exchange(TPartiaZapisow::BezOczekiwan, false);
        ~TPrzywroc() { TPartiaZapisow::BezOczekiwan = Wartosc; }
    } przywroc;
    const QStringList nipy{u"7770001112"_s, u"7770002223"_s};
    std::vector<int> dostawcy;
    QStringList towary;
    for (int i = 0; i < 2; ++i) {
        dostawcy.push_back(
            Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Dostawca %1"_s.arg(i)}, {u"NIP"_s, nipy[i]}}));
        QStringList pola = TowarNr(i + 1, 3000001 + i).split(u'\t');
        pola[34] = u"(%1)"_s.arg(nipy[i]);
        towary << pola.join(u'\t');
    }
    TProgram program(Db(), {TQorAktual::RekordTowaru, Plik(u"towary.txt"_s, towary)});

    const auto inny = Db().NowePolaczenie();
    const auto zmien = [&](int id) {
        inny->ExecSQL(u"update Kontrahent set Nazwa = Nazwa || '.' where KontrId = :K"_s, {{u"K"_s, id}});
    };
    inny->StartTransakcji();
    TPartiaZapisow::Zablokuj(*inny, TPartiaZapisow::BlokadaKontrahentow);
    zmien(dostawcy[1]);
    std::thread watek([&] { program.Importuj(); });
    // The goods import waits for a lock the contractor batch holds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Policz(Baza(), u"select count(*) from pg_locks where not granted"_s) > 0; }, 10000));
    try {
        zmien(dostawcy[0]);
        inny->KoniecTransakcji();
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        inny->WycofTransakcji();
    }
    watek.join();
    EXPECT_TRUE(program.Blad.isEmpty()) << program.Blad.toStdString();
    EXPECT_EQ(program.Liczniki.DodaneTowary, 2);
    EXPECT_EQ(Policz(Baza(), u"select count(*) from Dostawca D join Towar T on T.TowId = D.TowId "
                             u"where T.Kod in ('3000001', '3000002')"_s),
              2);
    EXPECT_EQ(Policz(Baza(), u"select count(*) from Kontrahent where Nazwa like '%.'"_s), 2);
}

TRELVO_NA_OBU_SILNIKACH(ImportyRownolegle);

} // namespace
