/*
 * Checks which filters a document list builds from its fixed settings. Each case fills a
 * TQORWykLadWTle_DokFiltryStale, gets a list for it from Lista and lets UtworzFiltry fill an empty
 * catalogue. The tests then read the catalogue back by position, by kind or by caption. The
 * helpers build a new catalogue per call, so their results depend only on the settings passed in.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_Filtr_DokTypy.h"
#include "lists/QORWykLadWTle_Filtr_DokWyborOpcja.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/DokumentyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
class FiltryListyDokumentow : public DokumentyTest
{
protected:
    // The catalogue's document filters by kind, with "*" for the default set; the engine's text and range
    // filters left out.
    QList<int> Rodzaje(const TQORWykLadWTle_DokFiltryStale& s, QList<int>* domyslne = nullptr)
    {
        TQORWykLadWTle_ListaFiltrow katalog;
        Lista(s)->UtworzFiltry(katalog);
        QList<int> r;
        for (int i = 0; i < katalog.PodajLiczbe(); ++i) {
            const TQORWykLadWTle_Filtr& f = *katalog.Podaj(i);
            // Skipped before the default check too, so these two kinds reach neither r nor
            // domyslne.
            if (f.PodajIdentyfikator() == 9998 || f.PodajIdentyfikator() == 9999)
                continue;
            r << f.PodajIdentyfikator();
            // The kinds are appended to domyslne and nothing clears it, so the caller passes an
            // empty list.
            if (domyslne && f.CzyDomyslnieWidoczny())
                *domyslne << f.PodajIdentyfikator();
        }
        return r;
    }
    // The choices of the option filter with the caption: "<wszystkie>" first.
    QStringList Wybory(const TQORWykLadWTle_DokFiltryStale& s, const QString& naglowek)
    {
        TQORWykLadWTle_ListaFiltrow katalog;
        Lista(s)->UtworzFiltry(katalog);
        for (int i = 0; i < katalog.PodajLiczbe(); ++i)
            if (katalog.Podaj(i)->PodajNazwe() == naglowek) {
                // The cast is unchecked: the caption asked for must belong to an option filter.
                auto& f = static_cast<TQORWykLadWTle_Filtr_DokWyborOpcja&>(*katalog.Podaj(i));
                QStringList w;
                int id = 0;
                QString opis;
                // n is the position in the list and id the value behind it: for the returns below,
                // position 1 gives id 2.
                for (int n = 0; f.PodajPozycjeListy(n, id, opis); ++n)
                    w << QString::number(id) + u"="_s + opis;
                return w;
            }
        // Tells a missing filter from one without choices, which would give an empty list.
        return {u"brak"_s};
    }
};

TRELVO_NA_OBU_SILNIKACH(FiltryListyDokumentow);

TEST_P(FiltryListyDokumentow, ZrodloIWariantDecyduja)
{
    struct {
        int Zrodlo;
        int Wariant;
        int Typ;
        bool WBuforze;
        // Compared as a list, so the order of the filters counts as well as their presence.
        QList<int> Rodzaje;
    } przypadki[] = {
        {0, 0, 999, false, {10002, 10003, 10001, 10111}},
        {0, 0, 999, true, {10002, 10003, 10009, 10001, 10111}},
        {1, 0, 999, false, {10101, 10001, 10111}},
        {2, 0, 999, false, {10002, 10003, 10101, 10001, 10111}},
        {0, 0, 21, false, {10002, 10003, 10001, 10111, 10121, 10135, 10131, 10109, 10017}},
        {0, 10, 999, false, {10002, 10003, 10001, 10111, 10131}},
        {0, 17, 999, false, {10002, 10003, 10105, 10001, 10111, 10112, 10121, 10110, 10026, 10071, 10072}},
    };
    for (const auto& p : przypadki) {
        // Source 0, variant 17 and type 999 trace as 17999. The first two rows differ only in
        // WBuforze and both trace as 999.
        SCOPED_TRACE(p.Zrodlo * 10000 + p.Wariant * 1000 + p.Typ);
        TQORWykLadWTle_DokFiltryStale s;
        s.ZrodloDokumentow = p.Zrodlo;
        s.Wariant = p.Wariant;
        s.FiltrWBuforze = p.WBuforze;
        // 999 stands for no type, so TypyDok stays empty in those rows.
        if (p.Typ != 999)
            s.TypyDok.Dodaj(p.Typ);
        EXPECT_EQ(Rodzaje(s), p.Rodzaje);
    }

    // Both sources: the warehouse filter keeps "F5", the shops filter loses it.
    TQORWykLadWTle_DokFiltryStale oba;
    oba.ZrodloDokumentow = 2;
    TQORWykLadWTle_ListaFiltrow katalog;
    Lista(oba)->UtworzFiltry(katalog);
    // ZnajdzRodzaj gives the position that Podaj takes. Both kinds are in the source 2 row above,
    // so both are found.
    const TQORWykLadWTle_Filtr& magazyn = *katalog.Podaj(katalog.ZnajdzRodzaj(10002));
    const TQORWykLadWTle_Filtr& sklepy = *katalog.Podaj(katalog.ZnajdzRodzaj(10101));
    EXPECT_NE(magazyn.PodajSkrot(0), 0);
    EXPECT_EQ(sklepy.PodajSkrot(0), 0);

    QList<int> domyslne;
    Rodzaje(oba, &domyslne);
    // Of the five kinds for source 2, 10002 and 10003 are offered but not visible by default.
    EXPECT_EQ(domyslne, (QList<int>{10101, 10001, 10111}));
}

TEST_P(FiltryListyDokumentow, OpcjeWgTypuIWartosciStalych)
{
    TQORWykLadWTle_DokFiltryStale zwroty;
    zwroty.TypyDok.Dodaj(8);
    // Added as 4, then 2, yet the choices come as 2, then 4: the order of adding does not show.
    zwroty.Opcje1.Dodaj(4);
    zwroty.Opcje1.Dodaj(2);
    EXPECT_EQ(Wybory(zwroty, u"Interpretacja"_s),
              (QStringList{u"-1=<wszystkie>"_s, u"2=dokument przychodowy - uznane reklamacje"_s,
                           u"4=dok. przych. - fiskalne wydanie prezentu"_s}));

    TQORWykLadWTle_DokFiltryStale bank;
    bank.TypyDok.Dodaj(121);
    EXPECT_EQ(Wybory(bank, u"Rodzaj"_s), QStringList{u"brak"_s});
    EXPECT_EQ(Wybory(bank, u"Typ płatności"_s).size(), 6);
    // An option in Opcje2 swaps the filters: "Typ płatności" goes and "Rodzaj" comes, with three
    // choices.
    bank.Opcje2.Dodaj(3);
    EXPECT_EQ(Wybory(bank, u"Rodzaj"_s).size(), 3);
    EXPECT_EQ(Wybory(bank, u"Typ płatności"_s), QStringList{u"brak"_s});

    TQORWykLadWTle_DokFiltryStale wewnetrzne;
    wewnetrzne.TypyDok.Dodaj(39);
    wewnetrzne.Opcje1.Dodaj(4);
    EXPECT_EQ(Wybory(wewnetrzne, u"Rodzaj zakupu"_s), QStringList{u"brak"_s});
    EXPECT_NE(Wybory(wewnetrzne, u"Typ zakupu"_s), QStringList{u"brak"_s});
}

TEST_P(FiltryListyDokumentow, KontrahentNarzuconyIKluczWyboruTypow)
{
    TQORWykLadWTle_DokFiltryStale faktury;
    faktury.TypyDok.Dodaj(33);
    auto lista = Lista(faktury);
    lista->IdKontrahenta = 15;
    TQORWykLadWTle_ListaFiltrow katalog;
    lista->UtworzFiltry(katalog);
    EXPECT_TRUE(katalog.Podaj(katalog.ZnajdzRodzaj(10121))->CzyNarzucony());
    // The same list fills a second catalogue, so only IdKontrahenta can explain the difference: 15
    // forces the filter and -1 leaves it free.
    lista->IdKontrahenta = -1;
    TQORWykLadWTle_ListaFiltrow wolny;
    lista->UtworzFiltry(wolny);
    EXPECT_FALSE(wolny.Podaj(wolny.ZnajdzRodzaj(10121))->CzyNarzucony());

    // The types chooser of a settlements list keeps its choice per database: an SQLite name is a file path,
    // and two files of one name in two folders stay apart.
    TQORWykLadWTle_DokFiltryStale rozliczenia;
    rozliczenia.Wariant = 17;
    // The key is returned by value, because the catalogue k that holds the filter is gone once the
    // lambda returns.
    const auto klucz = [&] {
        TQORWykLadWTle_ListaFiltrow k;
        Lista(rozliczenia)->UtworzFiltry(k);
        return static_cast<TQORWykLadWTle_Filtr_DokTypy&>(*k.Podaj(k.ZnajdzRodzaj(10105)))
            .PodajListe()
            .KluczRejestru;
    };
    const QString nazwa = Baza().GetNazwaBazy();
    EXPECT_TRUE(klucz().endsWith(u"TypyDok\\"_s + Ustawienia::CzescKlucza(nazwa))) << klucz().toStdString();
    // Dropping slashes and underscores would turn both paths into tmpabbaza.db, so the key part
    // has to keep them apart in some other way.
    EXPECT_NE(Ustawienia::CzescKlucza(u"/tmp/a_b/baza.db"_s), Ustawienia::CzescKlucza(u"/tmp/ab_/baza.db"_s));
}
} // namespace
