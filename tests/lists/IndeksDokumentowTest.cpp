#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_Filtr_DokMagazyn.h"
#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"
#include "lists/QORWykLadWTle_IdentyfikatoryPosortowane.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/DokumentyTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
using Klucze = std::vector<std::pair<int, int>>;

class IndeksDokumentow : public DokumentyTest
{
protected:
    // A list whose date filter covers the fixture's days.
    TDmQORWDBase::TModul<TQORWykLadWTle_Dokumenty> Lista(const TQORWykLadWTle_DokFiltryStale& s)
    {
        auto lista = DokumentyTest::Lista(s);
        lista->UstawZakresDat(TDateTime::EncodeDate(2024, 12, 31), TDateTime::EncodeDate(2024, 1, 1));
        return lista;
    }
    // The (shop, id) keys of the statement in the order it gives them; -1 for an own document's shop.
    Klucze Wiersze(const QString& sql)
    {
        Klucze k;
        for (auto q = Otworz(sql); !q->GetEof(); q->Next()) {
            const TMField& sklep = q->FieldByName(u"Idx_SklepId"_s);
            k.emplace_back(sklep.GetIsNull() ? -1 : sklep.GetAsInteger(),
                           q->FieldByName(u"Idx_Id"_s).GetAsInteger());
        }
        return k;
    }
    QString Sql(TQORWykLadWTle_Dokumenty& lista, TQORWykLadWTle_IdentyfikatoryDoWyszukania* szukane = nullptr)
    {
        QString sql;
        lista.PodajSQLIndeksu(lista.PodajUstawienia(), szukane, sql);
        return sql;
    }
    // Warehouses 1 to 3 named "M1" to "M3", own document n of type 1 in warehouse n; the filters of type 1.
    TQORWykLadWTle_DokFiltryStale TrzyMagazyny()
    {
        for (int m = 1; m <= 3; ++m) {
            Wykonaj(u"insert into Magazyn (MagId, Nazwa) values (%1, 'M%1')"_s.arg(m));
            Dok(m, 1, u"MagId=%1"_s.arg(m));
        }
        TQORWykLadWTle_DokFiltryStale s;
        s.TypyDok.Dodaj(1);
        return s;
    }
    // Own documents 1 and 2 and replicas of shops 3 and 5 that share their shop document id 10, on four days.
    TQORWykLadWTle_DokFiltryStale Oba()
    {
        Dok(1, 31, u"Data='2024-03-01 00:00:00.000'"_s);
        Dok(2, 31, u"Data='2024-03-04 00:00:00.000'"_s);
        Replika(3, 10, 31, u"Data='2024-03-03 00:00:00.000'"_s);
        Replika(5, 10, 31, u"Data='2024-03-02 00:00:00.000'"_s);
        Dok(3, 33);
        TQORWykLadWTle_DokFiltryStale s;
        s.ZrodloDokumentow = 2;
        s.TypyDok.Dodaj(31);
        return s;
    }
};

TRELVO_NA_OBU_SILNIKACH(IndeksDokumentow);

TEST_P(IndeksDokumentow, ObaZrodlaWKolejnosciOkna)
{
    auto lista = Lista(Oba());
    lista->PodajUstawienia().UstawSortowanie(12, true);
    const QString sql = Sql(*lista);
    EXPECT_TRUE(sql.contains(u"union\r\n"_s));
    EXPECT_TRUE(sql.contains(u"order by KolSort0  asc, KolSort1  asc, Idx_SklepId  asc, Idx_Id  asc\r\n"_s))
        << sql.toStdString();
    EXPECT_EQ(Wiersze(sql), (Klucze{{-1, 1}, {5, 10}, {3, 10}, {-1, 2}}));
    lista->PodajUstawienia().UstawSortowanie(12, false);
    EXPECT_EQ(Wiersze(Sql(*lista)), (Klucze{{-1, 2}, {3, 10}, {5, 10}, {-1, 1}}));

    // Own documents alone: no union and no shop key to order by.
    TQORWykLadWTle_DokFiltryStale wlasne;
    wlasne.TypyDok.Dodaj(31);
    auto tylkoWlasne = Lista(wlasne);
    const QString sqlWlasnych = Sql(*tylkoWlasne);
    EXPECT_FALSE(sqlWlasnych.contains(u"union"_s));
    EXPECT_FALSE(sqlWlasnych.contains(u"Idx_SklepId "_s));
    EXPECT_EQ(Wiersze(sqlWlasnych).size(), 2u);
}

TEST_P(IndeksDokumentow, PilotZnajdujeSzukaneKlucze)
{
    auto lista = Lista(Oba());
    TQORWykLadWTle_IdentyfikatoryDoWyszukania szukane;
    szukane.Dodaj(-1, 2, 0);
    szukane.Dodaj(5, 10, 0);
    szukane.Dodaj(3, 99, 0);
    szukane.Dodaj(-1, 3, 0); // of another type
    const QString pilot = Sql(*lista, &szukane);
    EXPECT_TRUE(pilot.startsWith(u"/* NOWA LISTA DOKUMENTOW - PILOT */\r\n"_s));
    EXPECT_FALSE(pilot.contains(u"KolSort"_s));
    Klucze k = Wiersze(pilot);
    std::sort(k.begin(), k.end());
    EXPECT_EQ(k, (Klucze{{-1, 2}, {5, 10}}));

    // Only own keys sought: the own half alone, without union or order.
    TQORWykLadWTle_IdentyfikatoryDoWyszukania wlasne;
    wlasne.Dodaj(-1, 1, 0);
    const QString tylkoWlasne = Sql(*lista, &wlasne);
    EXPECT_FALSE(tylkoWlasne.contains(u"union"_s));
    EXPECT_FALSE(tylkoWlasne.contains(u"order by"_s));
    EXPECT_EQ(Wiersze(tylkoWlasne), (Klucze{{-1, 1}}));
}

TEST_P(IndeksDokumentow, DokumentyWskazane)
{
    TQORWykLadWTle_DokFiltryStale s = Oba();
    // Own ones only: the replica half keeps nothing.
    TMacSetOfIntegers jeden;
    jeden.Add(2);
    s.UstawDokumentyWskazane(jeden);
    EXPECT_EQ(Wiersze(Sql(*Lista(s))), (Klucze{{-1, 2}}));
    TMacSetOfCoords pary;
    pary.Add(5, 10);
    pary.Add(-1, 1);
    s.UstawDokumentyWskazane(pary);
    Klucze k = Wiersze(Sql(*Lista(s)));
    std::sort(k.begin(), k.end());
    EXPECT_EQ(k, (Klucze{{-1, 1}, {5, 10}}));
    // Present but emptied: nothing can be listed, so there is no statement at all.
    s.DokumentyWskazane->Wyczysc();
    EXPECT_TRUE(Sql(*Lista(s)).isEmpty());
}

TEST_P(IndeksDokumentow, KorektyTylkoDokumentowZNastepnym)
{
    // Invoice 1 stands before its type-35 document 3; invoice 2 has none, and 4 is followed by a type-33 one.
    Dok(1, 34);
    Dok(2, 34);
    Dok(3, 35);
    Dok(4, 34);
    Dok(5, 33);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (3, 1)"_s);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (5, 4)"_s);
    TQORWykLadWTle_DokFiltryStale s;
    s.TypyDok.Dodaj(34);
    EXPECT_EQ(Indeks(*Lista(s)), (std::vector<int>{1}));
}

TEST_P(IndeksDokumentow, RozliczeniaBezCzesciEdytowanegoDokumentu)
{
    // Invoice 1 and the shop's invoice 10 (whose head-office copy is 2) are paid in full, partly by the
    // payment 120 being edited; invoice 4 is paid in full by other documents.
    Dok(1, 33, u"DoZaplaty=100;Zaplacono=100;Razem=100"_s);
    Dok(2, 31, u"DoZaplaty=50;Zaplacono=0;Razem=50"_s);
    Dok(4, 33, u"DoZaplaty=80;Zaplacono=80;Razem=80"_s);
    Replika(3, 10, 33, u"Data='2024-03-01 00:00:00.000';DokId=2;DoZaplaty=50;Zaplacono=50;Razem=50"_s);
    Dok(120, 15);
    Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie) values "
            "(120, 1, 1, 30), (120, 2, 2, 20)"_s);
    TQORWykLadWTle_DokFiltryStale s;
    s.Wariant = 17;
    s.Naleznosci = true;
    s.ZrodloDokumentow = 2;
    s.TypyDok.Dodaj(33);
    EXPECT_EQ(Indeks(*Lista(s)), (std::vector<int>{}));
    // What the payment being edited settles counts as unpaid, in both halves.
    s.IdDokRozliczajacego = 120;
    auto lista = Lista(s);
    const QString sql = Sql(*lista);
    EXPECT_EQ(sql.count(u"left outer join Rozlicza PR on (PR.RozliczanyDokId = "_s), 2) << sql.toStdString();
    EXPECT_TRUE(sql.contains(u" left outer join Dok DPR on (DPR.DokId = SD.DokId)\r\n"_s));
    EXPECT_EQ(Indeks(*lista), (std::vector<int>{1, 10}));
}

TEST_P(IndeksDokumentow, MagazynyUzytkownika)
{
    const TQORWykLadWTle_DokFiltryStale s = TrzyMagazyny();
    EXPECT_EQ(Indeks(*Lista(s)), (std::vector<int>{1, 2, 3}));

    // With parameter 58 on, a user linked to warehouses 1 and 3 is offered those in the chooser, but the list
    // keeps to the chosen or fixed warehouse only: "<wszystkie>" lists every warehouse's documents.
    for (int m : {1, 3})
        Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:u, 2000, :m)"_s,
                       QVariantMap{{u"u"_s, Baza().GetUzId()}, {u"m"_s, m}});
    Wykonaj(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) "
            "values ('Wykazy', 'PrzydzialUzytkownikowDoMagazynow', '1')"_s);
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    wykazy->WczytajWszystkieGrupy();
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy.get(), s);
    lista->UstawZakresDat(TDateTime::EncodeDate(2024, 12, 31), TDateTime::EncodeDate(2024, 1, 1));
    EXPECT_EQ(Indeks(*lista), (std::vector<int>{1, 2, 3}));
    lista->IdMagazynu = 2;
    EXPECT_EQ(Indeks(*lista), (std::vector<int>{2}));
    lista->IdMagazynu = 3;
    EXPECT_EQ(Indeks(*lista), (std::vector<int>{3}));
}

TEST_P(IndeksDokumentow, MagazynStalyListyZostajeWFiltrze)
{
    const TQORWykLadWTle_DokFiltryStale s = TrzyMagazyny();
    auto lista = Lista(s);
    // The list is fixed to its warehouse after its filters were made, as a caller does.
    lista->IdMagazynu = 2;
    auto* f = dynamic_cast<TQORWykLadWTle_Filtr_DokMagazyn*>(lista->PodajFiltr(10002, true));
    ASSERT_NE(f, nullptr);
    const auto tekst = [&] {
        int pole = 0;
        quint16 skrot = 0;
        QString obrazek, opis, t, podpowiedz;
        bool zamykany = false, edytowalny = false;
        f->PodajOpisPanelu(0, pole, skrot, obrazek, opis, t, podpowiedz, zamykany, edytowalny);
        return t;
    };
    // Preparing the filter for the manager and rebuilding the buttons both keep the fixed warehouse: no
    // other can be picked, the button names the one the list shows.
    for (const bool przygotuj : {true, false}) {
        if (przygotuj)
            f->Przygotuj(*lista);
        else
            f->Odswiez(*lista);
        EXPECT_TRUE(f->CzyNarzucony()) << przygotuj;
        EXPECT_FALSE(f->UstawWartosc(0, 3)) << przygotuj;
        f->WybierzIndeks(2);
        EXPECT_EQ(f->PodajWybranaWartosc(), 2) << przygotuj;
        EXPECT_EQ(tekst(), u"M2"_s) << przygotuj;
        EXPECT_EQ(Indeks(*lista), (std::vector<int>{2})) << przygotuj;
    }
}
} // namespace
