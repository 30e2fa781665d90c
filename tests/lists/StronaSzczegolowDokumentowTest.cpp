#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_Kolumna.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "platform/korvel/KMQuery.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/DokumentyTest.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
using Klucze = std::vector<std::pair<int, int>>;

class StronaSzczegolowDokumentow : public DokumentyTest
{
protected:
    // The fixture keeps the lists, since a page frees its records through its list.
    TQORWykLadWTle_Dokumenty* Lista(const TQORWykLadWTle_DokFiltryStale& s)
    {
        FListy.push_back(DokumentyTest::Lista(s));
        return FListy.back().get();
    }
    // A list whose user is logged in on a connection of its own.
    TQORWykLadWTle_Dokumenty* Lista(const TQORWykLadWTle_DokFiltryStale& s,
                                    std::unique_ptr<TQORBazaDanych> baza)
    {
        FPolaczenia.push_back(std::move(baza));
        FWykazy.push_back(TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FPolaczenia.back().get()));
        FListy.push_back(TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(FWykazy.back().get(), s));
        return FListy.back().get();
    }
    void TearDown() override
    {
        FStrona.reset();
        FListy.clear();
        DokumentyTest::TearDown();
    }
    // Only the given columns shown.
    static void Pokaz(TQORWykLadWTle_Dokumenty& lista, std::initializer_list<int> kolumny)
    {
        TQORWykLadWTle_Ustawienia& u = lista.PodajUstawienia();
        for (int i = 0; i < u.PodajLiczbeKolumn(); ++i) {
            TQORWykLadWTle_Kolumna* k = u.PodajKolumne(i);
            k->Pokazana = std::find(kolumny.begin(), kolumny.end(), k->Id) != kolumny.end();
        }
    }
    // One page of the keys loaded for the request, as the data mine loads it; the statements' texts run, in
    // order, land in `Polecenia`.
    void Wczytaj(TQORWykLadWTle_Dokumenty& lista, const Klucze& klucze, int zlecenie = 1)
    {
        FStrona = std::make_unique<TQORWykLadWTle_StronaIndeksu>(&lista, zlecenie, 20);
        for (const auto& [sklep, id] : klucze)
            FStrona->Dodaj(sklep, id);
        FStrona->Sortuj();
        FStrona->UtworzDaneWierszy();
        TKMQuery q;
        Baza().PowiazQuery(q);
        unsigned char znalezione[20] = {};
        lista.WczytajSzczegoly(q, *FStrona, znalezione, lista.PodajUstawienia());
        Znalezione.assign(znalezione, znalezione + FStrona->PodajLiczbeWierszy());
        Polecenie = q.GetSQL();
    }
    TQORWykLadWTle_DaneDokumentu& Dane(int sklep, int id)
    {
        return *static_cast<TQORWykLadWTle_DaneDokumentu*>(
            FStrona->PodajDaneWiersza(FStrona->Znajdz(sklep, id)));
    }
    QString Tekst(TQORWykLadWTle_Dokumenty& lista, int kolumna, int sklep, int id)
    {
        return lista.PodajTekstKomorki(kolumna, 0, sklep, id, &Dane(sklep, id));
    }

    std::vector<unsigned char> Znalezione;
    QString Polecenie;

private:
    std::vector<std::unique_ptr<TQORBazaDanych>> FPolaczenia;
    std::vector<TDmQORWDBase::TModul<TDmQORWDWykazy>> FWykazy;
    std::vector<TDmQORWDBase::TModul<TQORWykLadWTle_Dokumenty>> FListy;
    std::unique_ptr<TQORWykLadWTle_StronaIndeksu> FStrona;
};

TRELVO_NA_OBU_SILNIKACH(StronaSzczegolowDokumentow);

TEST_P(StronaSzczegolowDokumentow, TylkoPotrzebneCzesciIBlokady)
{
    // 1 has no lock, 2 a lock typed -1, 3 one typed 5; 4 was deleted, 9 is gone since the index was read.
    for (int id : {1, 2, 3})
        Dok(id, 33, u"NrDok=' FV %1 '"_s.arg(id));
    Dok(4, 33, u"Aktywny=0"_s);
    Wykonaj(u"insert into Zasob (Tabela, Id, Typ) values (1073, 2, '-1')"_s);
    Wykonaj(u"insert into Zasob (Tabela, Id, Typ) values (1073, 3, '5')"_s);
    TQORWykLadWTle_DokFiltryStale s;
    s.TypyDok.Dodaj(33);
    auto lista = Lista(s);
    Pokaz(*lista, {11});
    Wczytaj(*lista, {{-1, 1}, {-1, 2}, {-1, 3}, {-1, 4}, {-1, 9}});
    EXPECT_TRUE(Polecenie.contains(u"BlokadaDok"_s));
    for (const char* czesc : {"Netto", "Kwota1", "Zntx", "KontrId", "Opcja1", "DataDod"})
        EXPECT_FALSE(Polecenie.contains(QString::fromLatin1(czesc))) << czesc;
    EXPECT_EQ(Znalezione, (std::vector<unsigned char>{1, 1, 1, 1, 0}));
    EXPECT_EQ(Dane(-1, 1).NrDok, u"FV 1"_s);
    EXPECT_TRUE(Dane(-1, 1).BlokadaZnana);
    EXPECT_EQ(Dane(-1, 1).Blokada, 0);
    EXPECT_EQ(Dane(-1, 2).Blokada, 2);
    EXPECT_EQ(Dane(-1, 3).Blokada, 1);
    EXPECT_EQ(Tekst(*lista, 2, -1, 4), u"usunięty"_s);
    EXPECT_TRUE(lista->CzyUsuniety(0, -1, 4, &Dane(-1, 4)));
    EXPECT_FALSE(lista->CzyUsuniety(0, -1, 1, &Dane(-1, 1)));

    // Without the locks, and with the net and VAT shown, the statement grows by those alone.
    s.PokazBlokady = false;
    auto bezBlokad = Lista(s);
    Pokaz(*bezBlokad, {11, 101});
    Wczytaj(*bezBlokad, {{-1, 1}});
    EXPECT_FALSE(Polecenie.contains(u"BlokadaDok"_s));
    EXPECT_TRUE(Polecenie.contains(u" Netto, Podatek,\r\n"_s));
    EXPECT_TRUE(Polecenie.contains(u"where D.DokId = 1\r\n"_s)) << Polecenie.toStdString();
    EXPECT_FALSE(Dane(-1, 1).BlokadaZnana);

    // A mixed page runs the replica statement after the own one; a replica without its central copy reads -1.
    s.ZrodloDokumentow = 2;
    auto obie = Lista(s);
    Replika(3, 30, 33);
    Pokaz(*obie, {11});
    Wczytaj(*obie, {{-1, 1}, {3, 30}});
    EXPECT_TRUE(
        Polecenie.startsWith(u"/* NOWA LISTA DOKUMENTOW - SZCZEGOLY REPLIK DOKUMENTOW SKLEPOWYCH */"_s));
    EXPECT_EQ(Znalezione, (std::vector<unsigned char>{1, 1}));
    EXPECT_EQ(Dane(3, 30).Id, -1);
    EXPECT_EQ(Tekst(*obie, 0, 3, 30), u"3/30"_s);
}

TEST_P(StronaSzczegolowDokumentow, KwotyZDokumentamiNastepnymiIWaluty)
{
    // Invoice 1 is corrected by its type-35 document 2; 3 stands alone.
    Dok(1, 34, u"Netto=100;Podatek=23"_s);
    Dok(2, 35, u"Netto=30;Podatek=6.9"_s);
    Dok(3, 34, u"Netto=50;Podatek=11.5"_s);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (2, 1)"_s);
    TQORWykLadWTle_DokFiltryStale faktury;
    faktury.TypyDok.Dodaj(34);
    auto lista = Lista(faktury);
    Pokaz(*lista, {101, 102});
    Wczytaj(*lista, {{-1, 1}, {-1, 3}});
    EXPECT_EQ(Tekst(*lista, 101, -1, 1), u"70,00"_s);
    EXPECT_EQ(Tekst(*lista, 102, -1, 1), u"86,10"_s);
    EXPECT_EQ(Tekst(*lista, 101, -1, 3), u"50,00"_s);

    // An own list of type 63 adds its type-64 followers to the net, but not to the warehouse net.
    Dok(10, 63, u"Netto=100;NettoMag=100"_s);
    Dok(11, 64, u"Netto=10;NettoMag=10"_s);
    Dok(12, 64, u"Netto=5;NettoMag=5"_s);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (11, 10)"_s);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (12, 10)"_s);
    TQORWykLadWTle_DokFiltryStale zlecenia;
    zlecenia.TypyDok.Dodaj(63);
    auto listaZlecen = Lista(zlecenia);
    Wczytaj(*listaZlecen, {{-1, 10}});
    EXPECT_DOUBLE_EQ(Dane(-1, 10).Netto, 115);

    // Currency rows sum; without any the seventh payment amount stands in, and 0 when that is empty too.
    Dok(20, 21, u"Kwota7=12.5"_s);
    Dok(21, 21, u"Kwota7=12.5"_s);
    Wykonaj(u"insert into DokWaluta (DokId, DokKwota) values (21, 3)"_s);
    Wykonaj(u"insert into DokWaluta (DokId, DokKwota) values (21, 4.25)"_s);
    TQORWykLadWTle_DokFiltryStale paragony;
    paragony.TypyDok.Dodaj(21);
    auto listaParagonow = Lista(paragony);
    Pokaz(*listaParagonow, {234});
    Wczytaj(*listaParagonow, {{-1, 20}, {-1, 21}});
    EXPECT_DOUBLE_EQ(Dane(-1, 20).Waluty, 12.5);
    EXPECT_DOUBLE_EQ(Dane(-1, 21).Waluty, 7.25);
}

TEST_P(StronaSzczegolowDokumentow, KontrahenciSklepowIStareZlecenie)
{
    Kontrahent(50, u"Hurtownia"_s);
    Wykonaj(u"insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (3, 7, 50)"_s);
    Replika(3, 30, 33, u"SklepKontrId=7"_s);
    Dok(1, 33);
    Wykonaj(u"insert into DokKontr (DokId, KontrId) values (1, 50)"_s);
    TQORWykLadWTle_DokFiltryStale s;
    s.ZrodloDokumentow = 2;
    s.TypyDok.Dodaj(33);
    auto lista = Lista(s);
    Pokaz(*lista, {11, 401});
    lista->PrzygotujSzczegoly(1);
    Wczytaj(*lista, {{3, 30}, {-1, 1}});
    // The replica's contractor is the head office's one.
    EXPECT_EQ(Dane(3, 30).KontrId, 50);
    EXPECT_EQ(Tekst(*lista, 401, 3, 30), u"Hurtownia"_s);
    EXPECT_EQ(Tekst(*lista, 401, -1, 1), u"Hurtownia"_s);

    // A page of an older request registers nothing.
    auto nowa = Lista(s);
    Pokaz(*nowa, {11, 401});
    nowa->PrzygotujSzczegoly(2);
    Wczytaj(*nowa, {{3, 30}}, 1);
    EXPECT_EQ(Dane(3, 30).KontrId, 50);
    EXPECT_TRUE(Tekst(*nowa, 401, 3, 30).isEmpty());
}

TEST_P(StronaSzczegolowDokumentow, OsobaFizycznaBezPrawa268)
{
    // Document 1 of a person with the name stored on it, 2 of a company.
    Wykonaj(u"insert into Kontrahent (KontrId, Nazwa, NIP, Osoba) values (57, 'Jan Kowalski', '222', 1)"_s);
    Wykonaj(u"insert into Kontrahent (KontrId, Nazwa, NIP, Osoba) values (58, 'Firma', '111', 0)"_s);
    Dok(1, 33);
    Dok(2, 33);
    Wykonaj(u"insert into DokKontr (DokId, KontrId) values (1, 57)"_s);
    Wykonaj(u"insert into DokKontr (DokId, KontrId) values (2, 58)"_s);
    Wykonaj(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (1, 88, 'Jan K.')"_s);
    Wykonaj(u"delete from Uprawnienie where Rodzaj = 268"_s);
    auto bezPrawa = Db().NowePolaczenie();
    Wykonaj(u"insert into Uprawnienie (UzId, Rodzaj) select UzId, 268 from Uzytkownik"_s);
    auto zPrawem = Db().NowePolaczenie();
    TQORWykLadWTle_DokFiltryStale s;
    s.TypyDok.Dodaj(33);
    for (const bool prawo : {false, true}) {
        SCOPED_TRACE(prawo);
        TQORWykLadWTle_Dokumenty* lista = Lista(s, std::move(prawo ? zPrawem : bezPrawa));
        Pokaz(*lista, {11, 401, 403});
        lista->PrzygotujSzczegoly(1);
        Wczytaj(*lista, {{-1, 1}, {-1, 2}});
        EXPECT_EQ(Tekst(*lista, 401, -1, 1), prawo ? u"Jan K."_s : u"<osoba fizyczna>"_s);
        EXPECT_EQ(Tekst(*lista, 403, -1, 1), prawo ? u"222"_s : u"<osoba fizyczna>"_s);
        EXPECT_EQ(Tekst(*lista, 401, -1, 2), u"Firma"_s);
    }
}

TEST_P(StronaSzczegolowDokumentow, NazwyFormPlatnosciRazNaWczytanie)
{
    Wykonaj(u"insert into FormaPlatnosci (FormaPlat, Tekst) values (6, 'Bon')"_s);
    Dok(1, 33, u"FormaPlat=6;DoZaplaty=10"_s);
    Dok(2, 33, u"FormaPlat=9;DoZaplaty=10"_s);
    TQORWykLadWTle_DokFiltryStale s;
    s.TypyDok.Dodaj(33);
    auto lista = Lista(s);
    Pokaz(*lista, {11, 31});
    lista->PrzygotujSzczegoly(1);
    Wczytaj(*lista, {{-1, 1}, {-1, 2}});
    EXPECT_EQ(Tekst(*lista, 31, -1, 1), u"Bon"_s);
    // A form the names do not reach shows its number.
    EXPECT_EQ(Tekst(*lista, 31, -1, 2), u"9"_s);
    // A second page of the same load keeps the names it has; the next load reads them again.
    Wykonaj(u"update FormaPlatnosci set Tekst = 'Karta' where FormaPlat = 6"_s);
    Wczytaj(*lista, {{-1, 1}});
    EXPECT_EQ(Tekst(*lista, 31, -1, 1), u"Bon"_s);
    lista->PrzygotujSzczegoly(2);
    Wczytaj(*lista, {{-1, 1}}, 2);
    EXPECT_EQ(Tekst(*lista, 31, -1, 1), u"Karta"_s);
}
} // namespace
