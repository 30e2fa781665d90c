#include "framework/QORWDError.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/SlownikiTest.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The installation belongs to a chain of shops while this lives.
struct SiecSklepow {
    explicit SiecSklepow(int sklepy) { Ustawienia::Instalacji()->setValue(Klucz, sklepy); }
    ~SiecSklepow() { Ustawienia::Instalacji()->remove(Klucz); }
    SiecSklepow(const SiecSklepow&) = delete;
    SiecSklepow& operator=(const SiecSklepow&) = delete;
    inline static const QString Klucz = u"Instalacja/LiczbaSklepowSieci"_s;
};

class GrupaAkcyzowaTest : public SlownikiTest
{
protected:
    TDmQORWDBase::TModul<TDmQORGrupaAkcyzowa> Nowa()
    {
        return TDmQORWDBase::Utworz<TDmQORGrupaAkcyzowa>(nullptr, &Wykazy());
    }

    int Dodaj(const QString& kod, const QString& nazwa)
    {
        auto g = Nowa();
        g->UstawKod(kod);
        g->UstawNazwe(nazwa);
        return g->Zapisz();
    }

    static void DodajStawke(TMCustomDataSet& t, TDateTime data, int stawka)
    {
        t.Append();
        t.FieldByName(u"OdDaty"_s).SetAsDateTime(data);
        t.FieldByName(u"StawkaAkc"_s).SetAsCurrency(Currency::FromInt(stawka));
    }

    QStringList Stawki(int id)
    {
        TKMQuery t;
        WczytajTabeleAkcyzowa(t, &Wykazy(), id, false);
        QStringList wynik;
        for (t.First(); !t.GetEof(); t.Next())
            wynik << t.FieldByName(u"OdDaty"_s).GetAsDateTime().ToQDateTime().toString(u"yyyy-MM-dd hh:mm"_s) +
                         u'=' + QString::number(t.FieldByName(u"StawkaAkc"_s).GetAsCurrency().Trunc());
        return wynik;
    }
};

TRELVO_NA_OBU_SILNIKACH(GrupaAkcyzowaTest);

TEST(OpcjeWzoru, DecodeEncodeAndCNPrefixes)
{
    struct Przypadek {
        const char16_t* tekst;
        bool ok;
        int wzor;
        int sklad;
    };
    for (const Przypadek& c : {Przypadek{u"03K", true, 2, 3}, {u"02a", true, 1, 1}, {u"13A", false, 0, 0},
                               {u"0A", false, 0, 0}, {u"", false, 0, 0}, {u"01X", true, 0, 0}}) {
        int wzor = -1, sklad = -1;
        EXPECT_EQ(OdkodujOpcjeWzoru(QString::fromUtf16(c.tekst), wzor, sklad), c.ok);
        EXPECT_EQ(std::pair(wzor, sklad), std::pair(c.wzor, c.sklad));
    }
    EXPECT_EQ(ZakodujOpcjeWzoru(7, 9), ZakodujOpcjeWzoru(0, 0));
    EXPECT_EQ(ZakodujOpcjeWzoru(2, 3), u"03K"_s);

    EXPECT_EQ(NormalizujPrefiksyCN(u"2203, 2204 ;;2205."_s), u"2203;2204;2205"_s);
    EXPECT_EQ(NormalizujPrefiksyCN(u";;;"_s), QString());
    EXPECT_EQ(NormalizujPrefiksyCN(u"22 03"_s), u"22;03"_s);
    EXPECT_EQ(DopasujPrefiksCN(u"2203;22"_s, u"2203 10 01"_s), 4);
    EXPECT_EQ(DopasujPrefiksCN(u"2203"_s, u"1022031"_s), 4);
    EXPECT_EQ(DopasujPrefiksCN(QString(), u"2203"_s), 0);
    EXPECT_EQ(DopasujPrefiksCN(u"2203"_s, u"abc"_s), 0);
    EXPECT_EQ(ZostawTylkoCyfry(u" 22-03 x1 "_s), u"22031"_s);
}

TEST_P(GrupaAkcyzowaTest, RefusesInTheirOrderAndLeavesNothingWritten)
{
    const int piwo = Dodaj(u"P"_s, u"Piwo"_s);
    Dodaj(u"W"_s, u"Wino"_s);
    auto g = Nowa();
    EXPECT_EQ(g->PodajWzor(), 0);
    EXPECT_EQ(g->PodajSklad(), 0);
    g->UstawNazwe(u"Wino"_s);
    EXPECT_EQ(KodBledu([&] { g->Zapisz(); }), 2947);
    g->UstawKod(u"W"_s);
    g->UstawNazwe(u" "_s);
    EXPECT_EQ(KodBledu([&] { g->Zapisz(); }), 2949);
    g->UstawNazwe(u"Wino"_s);
    EXPECT_EQ(KodBledu([&] { g->Zapisz(); }), 2948);
    g->UstawKod(u"X"_s);
    EXPECT_EQ(KodBledu([&] { g->Zapisz(); }), 2950);
    EXPECT_EQ(Liczba(u"select count(*) from GrupaAkcyzowa"_s), 2);

    g->UstawNazwe(u"Spirytus"_s);
    g->UstawWzor(2);
    g->UstawSklad(1);
    g->UstawPrefiksyCN(u"2207, 2208."_s);
    DodajStawke(g->PodajTabele(), TDateTime::EncodeDate(2025, 1, 1), 5);
    const int id = g->Zapisz();
    g->Wczytaj(id);
    EXPECT_EQ(g->PodajWzor(), 2);
    EXPECT_EQ(g->PodajSklad(), 1);
    EXPECT_EQ(g->PodajPrefiksyCN(), u"2207;2208"_s);
    EXPECT_EQ(g->PodajIleDodJMWAkcJM(), Currency::FromInt(1));
    EXPECT_EQ(Stawki(id), QStringList{u"2025-01-01 00:00=5"_s});

    // Imposed by head office, but this is no shop: it may be changed.
    Baza().ExecSQL(u"update GrupaAkcyzowa set CentrGrAkcId = 1 where GrAkcId = :I"_s, {{u"I"_s, piwo}});
    g->Wczytaj(piwo);
    EXPECT_TRUE(g->CzyNarzuconaCentralnie());
    g->Zapisz();

    Baza().ExecSQL(u"insert into TowAkcyza (TowId, GrAkcId) values (1, :I)"_s, {{u"I"_s, id}});
    EXPECT_EQ(KodBledu([&] { UsunGrupeAkcyzowa(&Wykazy(), id); }), 2952);
    Baza().ExecSQL(u"delete from TowAkcyza"_s);
    UsunGrupeAkcyzowa(&Wykazy(), id);
    EXPECT_EQ(Liczba(u"select count(*) from TabelaAkcyzowa"_s), 0);
}

TEST_P(GrupaAkcyzowaTest, HeadOfficeGroupIsGuardedOnlyInAShopOutsideProgramSix)
{
    const int piwo = Dodaj(u"P"_s, u"Piwo"_s);
    Baza().ExecSQL(u"update GrupaAkcyzowa set CentrGrAkcId = 1 where GrAkcId = :I"_s, {{u"I"_s, piwo}});
    // Shop 2 of a chain of 3; the installation's role is read when a configuration module is made.
    const SiecSklepow siec(3);
    Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"2"_s);
    auto sklep = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    sklep->WczytajWszystkieGrupy();
    int numer = 0;
    ASSERT_TRUE(sklep->PodajNumerSklepu(numer, false));
    auto g = TDmQORWDBase::Utworz<TDmQORGrupaAkcyzowa>(nullptr, sklep.get());
    g->Wczytaj(piwo);
    g->UstawNazwe(u"Piwo jasne"_s);
    EXPECT_EQ(KodBledu([&] { g->Zapisz(); }), 2951);
    EXPECT_EQ(KodBledu([&] { UsunGrupeAkcyzowa(sklep.get(), piwo); }), 2951);
    EXPECT_EQ(Liczba(u"select count(*) from GrupaAkcyzowa where Nazwa = 'Piwo'"_s), 1);

    // The same shop, reached by program 6, changes and deletes it.
    TQORBazaDanych program6(6, u"1.0"_s);
    program6.PolaczBezOkna(Db().Nazwa(), TestDatabase::Uzytkownik(), TestDatabase::Haslo());
    ASSERT_TRUE(program6.GetPolaczenieAktywne());
    auto wykazy6 = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &program6);
    wykazy6->WczytajWszystkieGrupy();
    auto g6 = TDmQORWDBase::Utworz<TDmQORGrupaAkcyzowa>(nullptr, wykazy6.get());
    g6->Wczytaj(piwo);
    g6->UstawNazwe(u"Piwo jasne"_s);
    g6->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from GrupaAkcyzowa where Nazwa = 'Piwo jasne'"_s), 1);
    UsunGrupeAkcyzowa(wykazy6.get(), piwo);
    EXPECT_EQ(Liczba(u"select count(*) from GrupaAkcyzowa"_s), 0);
}

TEST_P(GrupaAkcyzowaTest, RatesAreSavedAsADifferenceByDay)
{
    const int id = Dodaj(u"P"_s, u"Piwo"_s);
    const TDateTime styczen = TDateTime::EncodeDate(2025, 1, 1);
    const TDateTime luty = TDateTime::EncodeDate(2025, 2, 1);
    const TDateTime marzec = TDateTime::EncodeDate(2025, 3, 1);
    Baza().ExecSQL(u"insert into TabelaAkcyzowa (GrAkcId, OdDaty, StawkaAkc) values (:I, :D, 1)"_s,
                   {{u"I"_s, id}, {u"D"_s, (styczen + 0.5).ToQDateTime()}});
    Baza().ExecSQL(u"insert into TabelaAkcyzowa (GrAkcId, OdDaty, StawkaAkc) values (:I, :D, 2)"_s,
                   {{u"I"_s, id}, {u"D"_s, luty.ToQDateTime()}});
    Baza().ExecSQL(u"insert into TabelaAkcyzowa (GrAkcId, OdDaty, StawkaAkc) values (:I, :D, 3)"_s,
                   {{u"I"_s, id}, {u"D"_s, marzec.ToQDateTime()}});

    auto g = Nowa();
    g->Wczytaj(id);
    TMCustomDataSet& t = g->PodajTabele();
    ASSERT_EQ(t.GetCount(), 3);
    t.SetPosition(0);
    EXPECT_EQ(t.FieldByName(u"OdDaty"_s).GetAsDateTime().Value(), styczen.Value());
    // March goes, February changes, April is new; January keeps its rate but loses its time of day.
    t.SetPosition(2);
    t.Delete();
    t.SetPosition(1);
    t.FieldByName(u"StawkaAkc"_s).SetAsCurrency(Currency::FromInt(20));
    DodajStawke(t, TDateTime::EncodeDate(2025, 4, 1), 4);
    g->Zapisz();
    EXPECT_EQ(Stawki(id), (QStringList{u"2025-01-01 00:00=1"_s, u"2025-02-01 00:00=20"_s, u"2025-04-01 00:00=4"_s}));

    // A record whose rates were never requested leaves them alone; an emptied table removes them.
    g->Wczytaj(id);
    g->UstawAkcJM(u"hl"_s);
    g->Zapisz();
    EXPECT_EQ(Stawki(id).size(), 3);
    TMCustomDataSet& pusta = g->PodajTabele();
    while (pusta.GetCount() > 0) {
        pusta.SetPosition(0);
        pusta.Delete();
    }
    g->Zapisz();
    EXPECT_TRUE(Stawki(id).isEmpty());
}

} // namespace

namespace
{

TEST_P(GrupaAkcyzowaTest, ListSortsByUnitThenNameAndRefusesOtherFields)
{
    struct Grupa {
        const char16_t* kod;
        const char16_t* nazwa;
        const char16_t* jm;
    };
    for (const Grupa& g : {Grupa{u"1", u"Wino", u"hl"}, {u"2", u"Piwo", u"hl"}, {u"3", u"Olej", u"kg"}}) {
        auto r = Nowa();
        r->UstawKod(QString::fromUtf16(g.kod));
        r->UstawNazwe(QString::fromUtf16(g.nazwa));
        r->UstawAkcJM(QString::fromUtf16(g.jm));
        r->Zapisz();
    }
    auto lista = TDmQORWDBase::Utworz<TDmQORListaGrupAkcyzowych>(nullptr, false, &Wykazy());
    EXPECT_FALSE(lista->CzyPoleSortowania(u"OpcjeWzoru"_s));
    lista->UstawPoleSortowania(u"akcjm"_s);
    lista->UstawKierunekSortowania(false);
    lista->Wczytaj();
    QStringList nazwy;
    for (int i = 0; i < lista->PodajIlosc(); ++i) {
        lista->UstawPozycje(i);
        nazwy << lista->PodajOpis();
    }
    EXPECT_EQ(nazwy, (QStringList{u"Olej"_s, u"Piwo"_s, u"Wino"_s}));
}

} // namespace
