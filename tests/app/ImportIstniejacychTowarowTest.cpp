// The goods import over a database that already holds the goods: what each branch for an existing goods
// item writes, counts and reports.
#include "app/engine/ImportTowarow.h"
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlNagranie.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORZnacznikZmianyTowaru.h"
#include "tests/app/ImportTowarowTestowy.h"
#include "tests/app/PorownanieImportow.h"

#include <QSettings>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ImportTowarowTest_detail;

namespace ImportIstniejacychTowarowTest_detail
{

class ImportIstniejacychTowarow : public ImportTowarow
{
protected:
    // One branch: the goods item as the first run stores it, what the database holds beside it, the
    // second run's record and options, and what that run leaves.
    struct TPrzypadek {
        const char* Opis;
        std::map<int, QString> Zapisany;
        std::function<void(int towId)> Przygotuj;
        std::map<int, QString> Rekord;
        std::map<QString, QString> Opcje;
        // Statements of one value (":Id" the goods item's id) and the text each must give.
        std::vector<std::pair<QString, QString>> Wiersze;
        int Poprawione = 0;
        int Pominiete = 0;
        // The reasons of the skipped-records lines, in order.
        QStringList Powody;
    };

    void Sprawdz(const std::vector<TPrzypadek>& przypadki)
    {
        const TOpcjeUruchomienia domyslne = opcje;
        int numer = 0;
        for (const TPrzypadek& p : przypadki) {
            SCOPED_TRACE(p.Opis);
            const QString kod = QString::number(300000 + ++numer);
            const QString nazwa = u"Towar "_s + QString::number(numer);
            opcje = domyslne;
            Importuj({Towar(kod, nazwa, p.Zapisany)});
            ASSERT_EQ(Liczniki().DodaneTowary, 1) << Pominiete().join(u'\n').toStdString();
            const int id = Liczba(u"select TowId from Towar where Kod = :Kod"_s, {{u"Kod"_s, kod}});
            if (p.Przygotuj)
                p.Przygotuj(id);
            for (const auto& [klucz, wartosc] : p.Opcje)
                opcje.UstawOpcje(klucz, wartosc);
            Importuj({Towar(kod, nazwa, p.Rekord)});
            ASSERT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
            for (const auto& [sql, tekst] : p.Wiersze)
                EXPECT_EQ(Tekst(sql, sql.contains(u":Id"_s) ? QVariantMap{{u"Id"_s, id}} : QVariantMap{}),
                          tekst)
                    << sql.toStdString();
            EXPECT_EQ(Liczniki().DodaneTowary, 0);
            EXPECT_EQ(Liczniki().PoprawioneTowary, p.Poprawione);
            EXPECT_EQ(Liczniki().PominieteTowary, p.Pominiete);
            QStringList powody;
            for (const QString& linia : Pominiete()) {
                EXPECT_TRUE(linia.startsWith(kod + u" | "_s + nazwa + u" | "_s)) << linia.toStdString();
                powody << linia.section(u" | "_s, 2);
            }
            EXPECT_EQ(powody, p.Powody) << powody.join(u'\n').toStdString();
        }
        opcje = domyslne;
    }
    // A configuration parameter of the run's module, for the run only.
    void UstawParametr(int numer, int wartosc)
    {
        Wykazy().PodajParametr(numer, false)->SetAsInteger(wartosc);
    }
};

// A database of a chain: the installation knows it before the configuration module is made.
class ImportTowarowSieci : public ImportIstniejacychTowarow
{
protected:
    void SetUp() override
    {
        Ustawienia::Instalacji()->setValue(u"Instalacja/CentralaSieci"_s, Centrala());
        Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, LiczbaSklepow());
        ImportIstniejacychTowarow::SetUp();
    }
    void TearDown() override
    {
        ImportIstniejacychTowarow::TearDown();
        Ustawienia::Instalacji()->remove(u"Instalacja/CentralaSieci"_s);
        Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
    }
    virtual bool Centrala() const = 0;
    virtual int LiczbaSklepow() const { return 2; }
};

// The chain's head office.
class ImportTowarowCentrali : public ImportTowarowSieci
{
protected:
    bool Centrala() const override { return true; }
};

// A head office whose shops are not counted in the installation is a head office all the same.
class ImportTowarowCentraliBezSklepow : public ImportTowarowCentrali
{
protected:
    int LiczbaSklepow() const override { return 0; }
};

// Shop 3 of the chain.
class ImportTowarowSklepu : public ImportTowarowSieci
{
protected:
    void SetUp() override
    {
        ImportTowarowSieci::SetUp();
        if (IsSkipped())
            return;
        Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"3"_s);
        Wykazy().WczytajWszystkieGrupy();
    }
    bool Centrala() const override { return false; }
};

const QString Straty =
    u"select count(*) || ' ' || min(IdxRodzStrat) || ' ' || min(Odliczanie) from TowStraty "
    "where TowId = :Id"_s;

QString Notatka(int wiersz)
{
    return u"select Tekst from Notatki where TowId = :Id and Kolejnosc = "_s + QString::number(wiersz);
}

} // namespace ImportIstniejacychTowarowTest_detail

using namespace ImportIstniejacychTowarowTest_detail;

TEST_P(ImportIstniejacychTowarow, EachBranchWritesCountsAndReportsAsItsRulesSay)
{
    opcje.JestSklepInternetowy = true;
    const auto sql = [this](const QString& tekst) {
        return [this, tekst](int id) { Baza().ExecSQL(tekst, {{u"Id"_s, id}}); };
    };
    Sprawdz({
        // Loss norms: an equal first norm is left alone; a deduct flag of 2 equals no stored flag.
        {"equal loss norm",
         {{73, u"(0|1|2,5)"_s}},
         {},
         {{73, u"(0|1|2,5)"_s}},
         {},
         {{Straty, u"1 0 1"_s}},
         0,
         0,
         {u"Bez zmian"_s}},
        {"deduct flag 2",
         {{73, u"(0|1|2,5)"_s}},
         sql(u"update TowStraty set NormaStrat = 0.025 where TowId = :Id"_s),
         {{73, u"(0|2|2,5)"_s}},
         {},
         {{Straty, u"1 0 1"_s}},
         1,
         0,
         {u"Bez zmian"_s}},
        {"several norms replaced by one",
         {{73, u"(0|0|2,5)"_s}},
         sql(u"insert into TowStraty (TowId, IdxRodzStrat, Odliczanie, NormaStrat) values (:Id, 1, 1, 0.05)"_s),
         {{73, u"(2|0|4)"_s}},
         {},
         {{Straty, u"1 2 0"_s},
          {u"select count(*) from TowStraty where TowId = :Id and NormaStrat = 0.04"_s, u"1"_s}},
         1,
         0,
         {u"Bez zmian"_s}},
        // A goods item saved for another field keeps only the field's norm: its own norms, the field's kind
        // taken out, are not written back over it.
        {"norm of a stored kind with the goods saved",
         {{72, u"(1|Stara nazwa|0)"_s}, {73, u"(0|0|2,5)"_s}},
         sql(u"insert into TowStraty (TowId, IdxRodzStrat, Odliczanie, NormaStrat) values (:Id, 1, 1, 0.05)"_s),
         {{72, u"(1| Nowa nazwa |1)"_s}, {73, u"(1|0|4)"_s}},
         {},
         {{Straty, u"1 1 0"_s},
          {u"select count(*) from TowStraty where TowId = :Id and NormaStrat = 0.04"_s, u"1"_s}},
         1,
         0,
         {}},
        // The e-shop name and active flag are written at once; the save follows the change mark.
        {"e-shop rows",
         {{72, u"(1|Stara nazwa|0)"_s}},
         {},
         {{72, u"(1| Nowa nazwa |1)"_s}},
         {},
         {{Notatka(135), u"Nowa nazwa"_s}, {Notatka(138), u"1"_s}},
         1,
         0,
         {}},
        {"novelty date error",
         {},
         {},
         {{68, u"32.13.2020"_s}},
         {},
         {},
         0,
         0,
         {u"Błąd w polu 'Nowość Od'"_s, u"Bez zmian"_s}},
        // Field 71 counts only for clearance goods, and there an empty date is an error.
        {"clearance date of clearance goods",
         {{50, u"3"_s}},
         {},
         {{50, u"3"_s}, {71, u"20301231"_s}},
         {},
         {{Notatka(137), u"20301231"_s}},
         1,
         0,
         {}},
        {"empty clearance date",
         {{50, u"3"_s}},
         {},
         {{50, u"3"_s}},
         {},
         {},
         0,
         0,
         {u"Błąd w polu 'Towar wyprzedażowy - przyjęcie do dnia'"_s, u"Bez zmian"_s}},
        {"clearance date of other goods",
         {},
         {},
         {{71, u"xx"_s}},
         {},
         {{Notatka(137), QString()}},
         0,
         0,
         {u"Bez zmian"_s}},
        // Field 51 gives an existing goods item's main code its subsystem; field 38 writes a changed set
        // only.
        {"subsystem of the main code",
         {},
         {},
         {{51, u"S1"_s}},
         {},
         {{u"select SubsysKoduGlownego from Towar where TowId = :Id"_s, u"S1"_s},
          {u"select count(*) from Subsys where KodSubsys = 'S1' and TowId = :Id"_s, u"1"_s}},
         1,
         0,
         {}},
        {"same printers",
         {{38, u"(2|5)"_s}},
         {},
         {{38, u"(5|2)"_s}},
         {},
         {{Notatka(29), u"2,5"_s}},
         0,
         0,
         {u"Bez zmian"_s}},
        {"other printers", {{38, u"(2|5)"_s}}, {}, {{38, u"(3)"_s}}, {}, {{Notatka(29), u"3"_s}}, 1, 0, {}},
        // The pack-code step gives the subsystem entry the extra code and saves once more.
        {"pack code",
         {},
         sql(u"insert into Subsys (KodSubsys, TowId, Domyslny) values ('X1', :Id, 0)"_s),
         {{28, u"(200091|X1||0|1|0)"_s}},
         {},
         {{u"select KodZgrzewki from Subsys where KodSubsys = 'X1'"_s, u"200091"_s}},
         1,
         0,
         {}},
        // A goods item inactive in the file and in the database is restored and counted.
        {"restored",
         {{78, u"1"_s}},
         sql(u"update Towar set Aktywny = 0 where TowId = :Id"_s),
         {{78, u"0"_s}},
         {},
         {{u"select Aktywny from Towar where TowId = :Id"_s, u"1"_s}},
         1,
         0,
         {u"Bez zmian"_s}},
        {"deleted stays deleted",
         {{78, u"1"_s}},
         sql(u"update Towar set Aktywny = 0 where TowId = :Id"_s),
         {{78, u"0"_s}},
         {{u"ParPrzywrocUsuniety"_s, u"0"_s}},
         {{u"select Aktywny from Towar where TowId = :Id"_s, u"0"_s}},
         0,
         0,
         {u"Bez zmian"_s}},
        // Excise items count by CN code and numbers, not by group; letters in field 55 are a flag of 0,
        // without a line, and field 56 is dropped then.
        {"new excise item",
         {{54, u"22030001"_s}, {55, u"1"_s}, {56, u"(22030001|1|0,5|10|Piwo|PW)"_s}},
         {},
         {{54, u"22030001"_s}, {55, u"1"_s}, {56, u"(22030001|2|0,5|10|Piwo|PW)"_s}},
         {},
         {{u"select count(*) from TowAkcyza where TowId = :Id and IleAkcJM = 2"_s, u"1"_s}},
         1,
         0,
         {}},
        {"excise item of another group",
         {{54, u"22030001"_s}, {55, u"1"_s}, {56, u"(22030001|1|0,5|10|Piwo|PW)"_s}},
         {},
         // Without the CN code field, which would save the goods item whatever else it holds.
         {{55, u"1"_s}, {56, u"(22030001|1|0,5|10|Wino|WN)"_s}},
         {},
         {{u"select G.Kod from TowAkcyza A join GrupaAkcyzowa G on G.GrAkcId = A.GrAkcId where A.TowId = :Id"_s,
           u"PW"_s}},
         0,
         0,
         {u"Bez zmian"_s}},
        // Letters are no excise flag: the stored one stays, so the excise items are still taken.
        {"letters as excise flag",
         {{54, u"22030001"_s}, {55, u"1"_s}, {56, u"(22030001|1|0,5|10|Piwo|PW)"_s}},
         {},
         {{54, u"22030001"_s}, {55, u"tak"_s}, {56, u"(22030001|2|0,5|10|Piwo|PW)"_s}},
         {},
         {{u"select Akcyzowy from Towar where TowId = :Id"_s, u"1"_s},
          {u"select count(*) from TowAkcyza where TowId = :Id and IleAkcJM = 2"_s, u"1"_s}},
         1,
         0,
         {u"Pole 055 „Akcyzowy”: „tak” nie jest liczbą całkowitą"_s}},
        // An empty production warehouse is none (-1), not warehouse 0.
        {"no production warehouse",
         {},
         {},
         {},
         {},
         {{Notatka(33), u"0;0;0;-1;0;0;0"_s}},
         0,
         0,
         {u"Bez zmian"_s}},
        {"deactivated",
         {{78, u"1"_s}},
         {},
         {{78, u"0"_s}},
         {{u"ParPrzywrocUsuniety"_s, u"0"_s}},
         {{u"select Aktywny from Towar where TowId = :Id"_s, u"0"_s}},
         1,
         0,
         {u"Bez zmian"_s}},
    });
}

// A run keeps no copy of each goods item it saves in the goods buffer; a buffer the program keeps beyond
// its runs catches up at the run's end, and the goods list shows every goods item as it is stored.
TEST_P(ImportIstniejacychTowarow, TheProgramsGoodsBufferCatchesUpWithARunAtItsEnd)
{
    bool zaladowany = false;
    opcje.BuforTowarowZaladowany = &zaladowany;
    Importuj({Towar(u"400001"_s, u"Sok"_s)});
    ASSERT_TRUE(zaladowany);
    TQORBuforTowarow& bufor = *Wykazy().PodajBuforTowarow();
    const int przed = bufor.IleJestTowarow();
    ASSERT_GE(przed, 1);

    std::vector<int> wTrakcie;
    obserwator = [&](TImportTowarow&) { wTrakcie.push_back(bufor.IleJestTowarow()); };
    Importuj({Towar(u"400002"_s, u"Woda"_s), Towar(u"400003"_s, u"Cola"_s),
              Towar(u"400001"_s, u"Sok jabłkowy"_s)});
    obserwator = {};
    ASSERT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
    ASSERT_EQ(Liczniki().DodaneTowary, 2);
    ASSERT_EQ(Liczniki().PoprawioneTowary, 1);
    EXPECT_EQ(wTrakcie, std::vector<int>(3, przed));

    EXPECT_EQ(bufor.IleJestTowarow(), przed + 2);
    const auto nazwa = [&](const QString& kod) {
        const int id = Liczba(u"select TowId from Towar where Kod = :Kod"_s, {{u"Kod"_s, kod}});
        QString wynik;
        if (bufor.ZablokujNaTowarze(id))
            wynik = bufor.PodajTowar().Nazwa;
        bufor.Odblokuj();
        return wynik;
    };
    EXPECT_EQ(nazwa(u"400001"_s), u"Sok jabłkowy"_s);
    EXPECT_EQ(nazwa(u"400003"_s), u"Cola"_s);

    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, &Wykazy());
    lista->UstawPoleSortowania(u"nazwa"_s);
    lista->Wczytaj();
    QStringList nazwy;
    for (int i = 0; i < lista->PodajIlosc(); ++i) {
        lista->UstawPozycje(i);
        nazwy << lista->Query->FieldByName(u"Nazwa"_s).GetDisplayText();
    }
    for (const QString& n : {u"Cola"_s, u"Sok jabłkowy"_s, u"Woda"_s})
        EXPECT_TRUE(nazwy.contains(n)) << nazwy.join(u", "_s).toStdString();
    EXPECT_FALSE(nazwy.contains(u"Sok"_s));
}

// Goods on many pages of the goods table, every one of them updated in one run.
constexpr int IleTowarowAktualizacji = 400;
constexpr double NajmniejWMiejscu = 0.9;

// A price update of stored goods changes no indexed column of their rows, the change stamp included (it is
// indexed in a table of its own), and each page keeps room for the new version of its rows: on the server
// the rows' updates stay on their pages and write none of the goods' indexes, as the server's own statistics
// count them. The stamp moves all the same, and the readers of changes find the goods by it.
TEST_P(ImportIstniejacychTowarow, APriceUpdateOfStoredGoodsWritesNoGoodsIndexOnTheServer)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "only the server keeps a row's updated version on its page";
    const auto linie = [](const QString& cena) {
        QStringList wynik;
        for (int i = 0; i < IleTowarowAktualizacji; ++i)
            wynik << Towar(QString::number(500000 + i), u"Żurek %1"_s.arg(i), {{19, cena}});
        return wynik;
    };
    const auto aktualizacje = [this] {
        // A backend hands the server its counts at most once a second unless told to.
        Baza().ExecSQL(u"select pg_stat_force_next_flush()"_s);
        const QVariantList w = Baza().GetPolaczenie().PierwszyWiersz(
            u"select n_tup_upd, n_tup_hot_upd from pg_stat_user_tables where relid = 'towar'::regclass"_s,
            {});
        return std::pair{w.value(0).toLongLong(), w.value(1).toLongLong()};
    };
    Importuj(linie(u"12,50"_s));
    ASSERT_EQ(Liczniki().DodaneTowary, IleTowarowAktualizacji) << Pominiete().join(u'\n').toStdString();
    const QVariant stempel =
        Baza().GetPolaczenie().PierwszyWiersz(u"select max(Zmiana) from Towar"_s, {}).value(0);
    const auto [wszystkiePrzed, wMiejscuPrzed] = aktualizacje();

    Importuj(linie(u"13,75"_s));
    ASSERT_EQ(Liczniki().PoprawioneTowary, IleTowarowAktualizacji) << Pominiete().join(u'\n').toStdString();
    const auto [wszystkie, wMiejscu] = aktualizacje();
    EXPECT_GE(wszystkie - wszystkiePrzed, IleTowarowAktualizacji);
    EXPECT_GE(double(wMiejscu - wMiejscuPrzed), NajmniejWMiejscu * double(wszystkie - wszystkiePrzed))
        << (wMiejscu - wMiejscuPrzed) << " of " << (wszystkie - wszystkiePrzed)
        << " updates stayed on their page";
    EXPECT_EQ(Liczba(u"select count(*) from Towar T where CenaDet = 13.75 and "_s +
                         TQORZnacznikZmianyTowaru::Warunek(u"T.TowId"_s, u"> :Stempel"_s),
                     {{u"Stempel"_s, stempel}}),
              IleTowarowAktualizacji);
}

// A stored goods item's record that names none of its excise items and extra codes leaves them as stored:
// telling it unchanged reads no excise item, and the extra codes once, for the record's own look-ups, none
// for its stored copy; the minimum and maximum it gives a warehouse are compared after one read of the row.
// Without the read buffer every look-up of a record goes to the engine, on either engine, and the recording
// counts them.
TEST_P(ImportIstniejacychTowarow, ARecordThatChangesNothingOfAStoredItemReadsNoRowTwice)
{
    const TPrzywrocPartie przywroc;
    TPartiaZapisow::BuforOdczytow = false;
    const QString magazyn = QString::number(Wstaw(u"Magazyn"_s, {{u"Nazwa"_s, u"Główny"_s}}));
    opcje.UstawOpcje(u"ParImportStanowMin"_s, magazyn);
    opcje.UstawOpcje(u"ParImportStanowMax"_s, magazyn);
    const QString linia = Towar(u"300900"_s, u"Piwo jasne"_s,
                                {{19, u"4,20"_s}, {31, u"("_s + magazyn + u"|5)"_s}, {32, u"("_s + magazyn + u"|20)"_s}});
    Importuj({linia});
    ASSERT_EQ(Liczniki().DodaneTowary, 1) << Pominiete().join(u'\n').toStdString();
    const int id = Liczba(u"select TowId from Towar where Kod = :Kod"_s, {{u"Kod"_s, u"300900"_s}});
    Wstaw(u"TowAkcyza"_s, {{u"TowId"_s, id}, {u"Kolejnosc"_s, 0}, {u"KodCN"_s, u"22030001"_s}}, false);
    Wstaw(u"KodDod"_s, {{u"TowId"_s, id}, {u"Kolejnosc"_s, 1}, {u"Kod"_s, u"5901234123457"_s}}, false);

    auto nagranie = std::make_shared<TMSqlNagranie>();
    Baza().GetPolaczenie().SetNagranie(nagranie);
    Importuj({linia});
    Baza().GetPolaczenie().SetNagranie(nullptr);
    ASSERT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
    EXPECT_EQ(Liczniki().PoprawioneTowary, 0);
    int akcyzy = 0;
    int kody = 0;
    int poziomy = 0;
    TMSqlNagranie::TCzytnik czytnik(*nagranie);
    for (TMSqlNagranie::TWpis wpis; czytnik.Nastepny(wpis);) {
        for (int i = 0; i < wpis.Ile; ++i)
            czytnik.Wartosc();
        if (wpis.Tekst < 0)
            continue;
        const QString tekst = QString::fromUtf8(nagranie->Teksty()[wpis.Tekst]);
        akcyzy += tekst.contains(u"from TowAkcyza\r\nwhere TowId"_s, Qt::CaseInsensitive);
        kody += tekst.contains(u"from KodDod\r\nwhere TowId"_s, Qt::CaseInsensitive);
        poziomy += tekst.startsWith(u"select StanM"_s, Qt::CaseInsensitive);
    }
    EXPECT_EQ(akcyzy, 0);
    EXPECT_EQ(kody, 1);
    EXPECT_EQ(poziomy, 1);
    EXPECT_EQ(Tekst(u"select cast(StanMin as integer) || '/' || cast(StanMax as integer) from Istw "
                    u"where TowId = :Id and MagId = "_s + magazyn,
                    {{u"Id"_s, id}}),
              u"5/20"_s);
    EXPECT_EQ(Liczba(u"select count(*) from TowAkcyza where TowId = :Id"_s, {{u"Id"_s, id}}), 1);
    EXPECT_EQ(Liczba(u"select count(*) from KodDod where TowId = :Id"_s, {{u"Id"_s, id}}), 1);
}

TEST_P(ImportIstniejacychTowarow, ACodeOnATillWithAWrongCheckDigitIsNotSaved)
{
    // UPC-A: the only check digits the first half of a record does not test.
    const QString kod = u"036000291453"_s;
    Importuj({Towar(kod, u"Sok"_s)});
    const int id = Liczba(u"select TowId from Towar"_s);
    Baza().ExecSQL(u"insert into KasTow (KasaId, TowId, KodWyslany, FlagaExp) values (1, :Id, :Kod, 0)"_s,
                   {{u"Id"_s, id}, {u"Kod"_s, kod}});
    UstawParametr(15, 1);
    Importuj({Towar(kod, u"Sok pomarańczowy"_s, {{73, u"(0|0|1)"_s}})});
    EXPECT_EQ(
        Pominiete(),
        QStringList{
            kod +
            u" | Sok pomarańczowy | Nie można poprawić sumy kontrolnej EAN towaru wysłanego na kasę"_s});
    EXPECT_EQ(Liczniki().PominieteTowary, 1);
    EXPECT_EQ(Tekst(u"select Nazwa from Towar"_s), u"Sok"_s);
    // What the record wrote before the save stays.
    EXPECT_EQ(Liczba(u"select count(*) from TowStraty where TowId = :Id"_s, {{u"Id"_s, id}}), 1);
}

TEST_P(ImportTowarowSklepu, KeepsACentralGoodsItemTheRecordDeletes)
{
    Importuj({Towar(u"300001"_s, u"Chleb"_s, {{78, u"1"_s}})});
    Baza().ExecSQL(u"update Towar set CKU = '2000000001'"_s);
    opcje.UstawOpcje(u"ParPrzywrocUsuniety"_s, u"0"_s);
    Importuj({Towar(u"300001"_s, u"Chleb"_s, {{78, u"0"_s}})});
    EXPECT_EQ(Pominiete(), QStringList({u"300001 | Chleb | Nie można usunąć towaru centralnego"_s,
                                        u"300001 | Chleb | Bez zmian"_s}))
        << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(Liczniki().PominieteTowary, 0);
    EXPECT_EQ(Liczniki().PoprawioneTowary, 0);
    EXPECT_EQ(Liczba(u"select Aktywny from Towar"_s), 1);
}

TEST_P(ImportTowarowCentrali, AHeadOfficeGivesAGoodsItemWithoutCkuItsCku)
{
    Sprawdz({
        {"automatic CKU",
         {},
         {},
         {},
         {{u"ParAutoCKU"_s, u"1"_s}},
         {{u"select count(*) from Towar where TowId = :Id and CKU <> ''"_s, u"1"_s}},
         1,
         0,
         {}},
        {"CKU off",
         {},
         {},
         {},
         {},
         {{u"select count(*) from Towar where TowId = :Id and CKU <> ''"_s, u"0"_s}},
         0,
         0,
         {u"Bez zmian"_s}},
    });
}

// A CN code in the record saves the goods item even when it is the stored one, and the head office marks it
// for its shops; the record without the field is left alone.
TEST_P(ImportTowarowCentrali, TheSameCnCodeSavesTheGoodsItemForTheShops)
{
    const auto sklepy = [this](int id) {
        Baza().ExecSQL(u"delete from SklepFlagi where TowId = :Id"_s, {{u"Id"_s, id}});
        for (int sklep : {1, 2})
            Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) values (:S, :Id)"_s,
                           {{u"S"_s, sklep}, {u"Id"_s, id}});
    };
    const QString oznaczone = u"select count(*) from SklepFlagi where TowId = :Id and ZmianaIstotna is not null"_s;
    Sprawdz({
        {"the same CN code", {{54, u"2203.00"_s}}, sklepy, {{54, u"220300"_s}}, {}, {{oznaczone, u"2"_s}}, 1, 0, {}},
        {"no CN code", {{54, u"2203.00"_s}}, sklepy, {}, {}, {{oznaczone, u"0"_s}}, 0, 0, {u"Bez zmian"_s}},
    });
}

TEST_P(ImportTowarowCentraliBezSklepow, AHeadOfficeGivesCkuWhateverItsShopCount)
{
    Sprawdz({{"automatic CKU",
              {},
              {},
              {},
              {{u"ParAutoCKU"_s, u"1"_s}},
              {{u"select count(*) from Towar where TowId = :Id and CKU <> ''"_s, u"1"_s}},
              1,
              0,
              {}}});
}

TRELVO_NA_OBU_SILNIKACH(ImportIstniejacychTowarow);
TRELVO_NA_OBU_SILNIKACH(ImportTowarowCentrali);
TRELVO_NA_OBU_SILNIKACH(ImportTowarowCentraliBezSklepow);
TRELVO_NA_OBU_SILNIKACH(ImportTowarowSklepu);
