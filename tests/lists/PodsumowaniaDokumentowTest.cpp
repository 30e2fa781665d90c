#include "framework/Liczby.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_Kolumna.h"
#include "lists/QORWykLadWTle_Podsumowania_Abstrakcyjne.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/LiczbaPozaZakresem.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/DokumentyTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
using Klucze = std::vector<std::pair<int, int>>;

class PodsumowaniaDokumentow : public DokumentyTest
{
protected:
    // The page of the rows with the given columns shown, its details and its summary row loaded as the data
    // mine loads them.
    std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne>
    Wczytaj(TQORWykLadWTle_Dokumenty& lista, TQORWykLadWTle_StronaIndeksu& strona, const Klucze& klucze,
            std::initializer_list<int> kolumny, TMacSetOfIntegers& widoczne,
            const TMacSetOfCoords* zaznaczone = nullptr)
    {
        TQORWykLadWTle_Ustawienia& u = lista.PodajUstawienia();
        for (int i = 0; i < u.PodajLiczbeKolumn(); ++i) {
            TQORWykLadWTle_Kolumna* k = u.PodajKolumne(i);
            k->Pokazana = std::find(kolumny.begin(), kolumny.end(), k->Id) != kolumny.end();
            if (k->Pokazana)
                widoczne.Add(k->Id);
        }
        for (int k : kolumny)
            EXPECT_TRUE(widoczne.Contains(k)) << "the list has no column " << k;
        TKMQuery q;
        Baza().PowiazQuery(q);
        lista.PrzygotujSzczegoly(1);
        for (const auto& [sklep, id] : klucze)
            strona.Dodaj(sklep, id);
        strona.Sortuj();
        strona.UtworzDaneWierszy();
        unsigned char znalezione[20] = {};
        lista.WczytajSzczegoly(q, strona, znalezione, u);
        auto p = lista.UtworzPodsumowania(u, widoczne, 1, zaznaczone);
        if (p && p->WypelnijPaczke(strona))
            lista.WczytajPodsumowania(q, *p, u);
        return p;
    }
    // The summary row of the given columns over the rows against the total of what those rows show, for each
    // column; a column whose rows total 0 would prove nothing and fails.
    void Zgodne(const TQORWykLadWTle_DokFiltryStale& s, const Klucze& klucze,
                std::initializer_list<int> kolumny, const TMacSetOfCoords* zaznaczone = nullptr)
    {
        auto lista = Lista(s);
        TQORWykLadWTle_StronaIndeksu strona(lista.get(), 1, 20);
        TMacSetOfIntegers widoczne;
        auto p = Wczytaj(*lista, strona, klucze, kolumny, widoczne, zaznaczone);
        ASSERT_TRUE(p);
        for (int kolumna : widoczne.Values()) {
            Currency suma;
            for (const auto& [sklep, id] : klucze)
                if (!zaznaczone || zaznaczone->Contains(sklep, id))
                    suma += Currency::FromDouble(lista->PodajWartoscKomorki(
                        kolumna, 0, sklep, id, strona.PodajDaneWiersza(strona.Znajdz(sklep, id))));
            EXPECT_NE(suma.Raw(), 0) << kolumna;
            EXPECT_EQ(lista->FormatujPodsumowanie(*p, kolumna), FormatujKwote(true, suma)) << kolumna;
        }
        strona.UsunDaneWierszy();
    }
    static TQORWykLadWTle_DokFiltryStale Typy(std::initializer_list<int> typy, int wariant = 0)
    {
        TQORWykLadWTle_DokFiltryStale s;
        s.Wariant = wariant;
        for (int t : typy)
            s.TypyDok.Dodaj(t);
        return s;
    }
};

TRELVO_NA_OBU_SILNIKACH(PodsumowaniaDokumentow);

TEST_P(PodsumowaniaDokumentow, FakturyDostawcowZZaplataMinusem)
{
    Dok(1, 31, u"DoZaplaty=123;Zaplacono=23;Podatek=23;ZaplaconoPodatek=3;Razem=123"_s);
    Dok(2, 31, u"DoZaplaty=10.5;Zaplacono=0;Podatek=1.5;Razem=10.5"_s);
    Replika(3, 7, 31, u"DoZaplaty=40;Zaplacono=40;Podatek=7;Razem=40"_s);
    TQORWykLadWTle_DokFiltryStale s = Typy({31});
    s.ZrodloDokumentow = 2;
    Zgodne(s, {{-1, 1}, {-1, 2}, {3, 7}}, {171, 172, 173, 174, 175});
}

TEST_P(PodsumowaniaDokumentow, ZwrotyIOpakowaniaDostawIFakturOdbiorcy)
{
    // A delivery, its return (type 4) and a packaging document (type 1).
    Dok(1, 2, u"Netto=100;Podatek=23;Kwota1=5;Kwota2=1;Kwota3=2;Kwota4=1;Kwota5=7"_s);
    Dok(2, 4, u"Netto=30;Podatek=6.9;Kwota1=1;Kwota5=2"_s);
    Dok(3, 1, u"Netto=8;Podatek=1;Kwota1=4;Kwota2=2;Kwota3=3;Kwota4=1;Kwota5=1"_s);
    for (int wariant : {2, 4}) {
        SCOPED_TRACE(wariant);
        Zgodne(Typy({2}, wariant), {{-1, 1}, {-1, 2}, {-1, 3}}, {101, 102, 231, 232});
    }
}

TEST_P(PodsumowaniaDokumentow, PrzelewyBezKwotyIRozliczeniaZobowiazan)
{
    // Transfers of no positive amount negate their payments and what those settle.
    Dok(1, 51, u"Zaplacono=20"_s);
    Dok(2, 51, u"Zaplacono=5"_s);
    Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie) values (1, 1, 9, 12)"_s);
    Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie) values (2, 1, 9, 5)"_s);
    Zgodne(Typy({51}, 11), {{-1, 1}, {-1, 2}}, {181, 182, 183});

    // Payables being settled by payment 40, which already settles part of invoice 10.
    Dok(10, 33, u"DoZaplaty=100;Zaplacono=60;Podatek=18;ZaplaconoPodatek=10"_s);
    Dok(11, 33, u"DoZaplaty=50;Zaplacono=0;Podatek=9"_s);
    Dok(40, 51);
    Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie, RozliczeniePodatku) "
            "values (40, 1, 10, 25, 4)"_s);
    TQORWykLadWTle_DokFiltryStale zobowiazania = Typy({33}, 17);
    zobowiazania.IdDokRozliczajacego = 40;
    Zgodne(zobowiazania, {{-1, 10}, {-1, 11}}, {171, 172, 173, 174, 175});
}

TEST_P(PodsumowaniaDokumentow, CentralaZZaliczkamiSklepow)
{
    // An advance 1 of the head office, paid also in shops 3 and 4 by their type-15 copies.
    Dok(1, 15, u"Zaplacono=10;ZaplaconoPodatek=1;Opcja4=1"_s);
    Dok(2, 15, u"Zaplacono=7;ZaplaconoPodatek=2"_s);
    Replika(3, 11, 15, u"DokId=1;Zaplacono=4;ZaplaconoPodatek=0.5"_s);
    Replika(4, 12, 15, u"DokId=1;Zaplacono=6;ZaplaconoPodatek=1"_s);
    Replika(5, 13, 15, u"DokId=1;Zaplacono=100;Aktywny=0"_s);
    TQORWykLadWTle_DokFiltryStale s = Typy({15});
    s.CzyCentralaZSklepami = true;
    Zgodne(s, {{-1, 1}, {-1, 2}}, {172});
}

TEST_P(PodsumowaniaDokumentow, KorektyIDokumentySkladowe)
{
    // Correction 1 less its type-35 document 2; 3 without any.
    Dok(1, 34, u"Netto=100;Podatek=23;Razem=123"_s);
    Dok(2, 35, u"Netto=30;Podatek=6.9;Razem=36.9"_s);
    Dok(3, 34, u"Netto=50;Podatek=11.5;Razem=61.5"_s);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (2, 1)"_s);
    Zgodne(Typy({34}), {{-1, 1}, {-1, 3}}, {101, 102});

    // Orders of types 5 and 63 with the type-64 documents that follow them.
    Dok(10, 63, u"Netto=100;NettoDet=120"_s);
    Dok(11, 64, u"Netto=10;NettoDet=12"_s);
    Dok(12, 5, u"Netto=7;NettoDet=8"_s);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (11, 10)"_s);
    Zgodne(Typy({5, 63}), {{-1, 10}, {-1, 12}}, {101, 102});

    // A correction list that also holds type 63 counts the corrected copy only, never the type-64 follow-ups.
    Dok(20, 34, u"Netto=40;Podatek=9.2"_s);
    Dok(21, 35, u"Netto=10;Podatek=2.3"_s);
    Dok(22, 64, u"Netto=5;Podatek=1.15"_s);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (21, 20), (22, 20)"_s);
    Zgodne(Typy({34, 63}), {{-1, 20}}, {101, 102});
}

// An amount another program stored past every amount (a 17-digit number in SQLite, NaN in PostgreSQL's
// numeric) leaves the page and its summary row readable: the cells and the sums that take it in say they
// cannot be shown, the rest show.
TEST_P(PodsumowaniaDokumentow, KwotaPozaZakresemZostawiaStroneISumyCzytelne)
{
    const QString obca = GetParam() == TSilnikBazy::SQLite ? u"1e16"_s : u"'NaN'"_s;
    Dok(1, 33, u"Netto=100;Podatek=23;RabatProc=0.125"_s);
    Dok(2, 33, u"Netto=50;Podatek=11.5"_s);
    Wykonaj(u"update Dok set Netto = %1, RabatProc = %1 where DokId = 2"_s.arg(obca));
    auto lista = Lista(Typy({33}));
    TQORWykLadWTle_StronaIndeksu strona(lista.get(), 1, 20);
    TMacSetOfIntegers widoczne;
    auto p = Wczytaj(*lista, strona, {{-1, 1}, {-1, 2}}, {101, 102, 103, 300}, widoczne);
    ASSERT_TRUE(p);
    QStringList komorki, sumy;
    for (int id : {1, 2})
        for (int kolumna : {101, 102, 103, 300})
            komorki << lista->PodajTekstKomorki(kolumna, 0, -1, id,
                                                strona.PodajDaneWiersza(strona.Znajdz(-1, id)));
    for (int kolumna : {101, 102, 103})
        sumy << lista->FormatujPodsumowanie(*p, kolumna);
    const QString napis = TLiczbaPozaZakresem::Napis();
    EXPECT_EQ(komorki, (QStringList{u"100,00"_s, u"123,00"_s, u"23,00"_s, u"12,5 %"_s, napis, napis,
                                    u"11,50"_s, napis}));
    EXPECT_EQ(sumy, (QStringList{napis, napis, u"34,50"_s}));
    strona.UsunDaneWierszy();
}

TEST_P(PodsumowaniaDokumentow, ZaznaczoneIParametry)
{
    Dok(1, 33, u"Netto=10"_s);
    Dok(2, 33, u"Netto=20"_s);
    TMacSetOfCoords zaznaczone;
    zaznaczone.Add(-1, 2);
    Zgodne(Typy({33}), {{-1, 1}, {-1, 2}}, {101}, &zaznaczone);

    // 555 (on by default) in browse mode, 556 (off by default) when the user marks rows.
    auto lista = Lista(Typy({33}));
    bool dlaZaznaczonych = true;
    EXPECT_TRUE(lista->CzyPodsumowaniaWlaczone(dlaZaznaczonych));
    EXPECT_FALSE(dlaZaznaczonych);
    lista->PodajDzialanieOkna().UstawWyborWielu();
    EXPECT_FALSE(lista->CzyPodsumowaniaWlaczone(dlaZaznaczonych));
    EXPECT_TRUE(dlaZaznaczonych);
}

TEST_P(PodsumowaniaDokumentow, StronyTejSamejWielkosci)
{
    // Pages of two own documents run one statement with other ids each time; the last page holds one, and a
    // replica page comes between.
    for (int id = 1; id <= 5; ++id)
        Dok(id, 33, u"Netto=%1"_s.arg(id * 10));
    Replika(3, 7, 33, u"Netto=1000"_s);
    TQORWykLadWTle_DokFiltryStale s = Typy({33});
    s.ZrodloDokumentow = 2;
    auto lista = Lista(s);
    TMacSetOfIntegers kolumny;
    kolumny.Add(101);
    auto p = lista->UtworzPodsumowania(lista->PodajUstawienia(), kolumny, 1, nullptr);
    ASSERT_TRUE(p);
    TKMQuery q;
    Baza().PowiazQuery(q);
    for (const Klucze& strona :
         {Klucze{{-1, 1}, {-1, 2}}, Klucze{{3, 7}}, Klucze{{-1, 3}, {-1, 4}}, Klucze{{-1, 5}}}) {
        TQORWykLadWTle_StronaIndeksu paczka(lista.get(), 1, 20);
        for (const auto& [sklep, id] : strona)
            paczka.Dodaj(sklep, id);
        ASSERT_TRUE(p->WypelnijPaczke(paczka));
        lista->WczytajPodsumowania(q, *p, lista->PodajUstawienia());
    }
    EXPECT_EQ(lista->FormatujPodsumowanie(*p, 101), FormatujKwote(true, Currency::FromDouble(1150)));
}
} // namespace
