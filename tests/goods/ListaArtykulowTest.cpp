/*
 * Checks the article list and the records it makes against a test database. A test writes articles
 * and goods through the fixture's helpers, sets a sort field, filters or a wanted article on the
 * list, and calls Wczytaj, which is when those choices reach the rows. The rows are then walked by
 * position, since the list's id and fields are those of the current row. Settings are changed in
 * the database between calls on one list, so the tests also show that a list follows them without
 * being made again.
 */
#include "framework/Postep.h"
#include "framework/QORWDError.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORListaArtykulow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The third line of a progress window is all the list writes.
struct TekstyPostepu : TPostep {
    // Lines are kept in the order they come, so comparing the whole list also shows that nothing
    // more was written.
    QStringList Teksty3;
    void UstawTekst1(const QString&) override {}
    void UstawTekst2(const QString&) override {}
    void UstawTekst3(const QString& tekst) override { Teksty3 << tekst; }
    void UstawProcent(int) override {}
    bool CzyPrzerwac() override { return false; }
    // The code runs at once in the calling thread, so a load that hands work to the window needs
    // no window here.
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
};

class ListaArtykulowTest : public SlownikiTest
{
protected:
    void SetUp() override
    {
        SlownikiTest::SetUp();
        // A skip in the base set-up ends only that function, so it has to be asked for here;
        // without the return the statements below would run for a skipped test.
        if (IsSkipped())
            return;
        // The goods record's schema brings the price columns; an older one lacks them.
        auto towar = Otworz(u"select * from Towar limit 0"_s);
        // The statement above fetches no rows but still describes the columns. Adding a column
        // that exists would be an SQL error, so only those not found are added.
        for (const auto& [kolumna, typ] : {std::pair{u"Stawka"_s, u"INTEGER"_s},
                                           {u"CenaDet"_s, u"NUMERIC(15,4)"_s},
                                           {u"Marza"_s, u"NUMERIC(15,4)"_s},
                                           {u"OpcjaMarzy"_s, u"INTEGER"_s}})
            if (towar->FindField(kolumna) == nullptr)
                Baza().ExecSQL(u"alter table Towar add column "_s + kolumna + u' ' + typ);
    }

    // Without an argument the list works on the fixture's own dictionaries. A test about rights
    // passes others, built over a connection of its own, and keeps ownership of them.
    TDmQORWDBase::TModul<TDmQORListaArtykulow> Lista(TDmQORWDWykazy* wykazy = nullptr)
    {
        return TDmQORWDBase::Utworz<TDmQORListaArtykulow>(nullptr, false, wykazy ? wykazy : &Wykazy());
    }

    int Artykul(const QString& nazwa, int glowny = -1) { return DodajArtykul(&Wykazy(), nazwa, glowny); }

    // The shown texts of the columns, row by row: "a|b|c".
    static QStringList Teksty(TDmQORListaArtykulow& lista, const QStringList& kolumny)
    {
        QStringList wiersze;
        // The position is set before the fields are read because they answer for the current row.
        // The list is left on its last row, so a check of its position has to come before this
        // call or after a new load.
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            QStringList wiersz;
            for (const QString& k : kolumny)
                wiersz << lista.Query->FieldByName(k).GetDisplayText();
            wiersze << wiersz.join(u'|');
        }
        return wiersze;
    }
};

TRELVO_NA_OBU_SILNIKACH(ListaArtykulowTest);

TEST_P(ListaArtykulowTest, EveryArticleIsListedWithTheValuesOfOneOfItsGoods)
{
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('kg', 3)"_s);
    // The id is read before the next insert, which would put its own in place of this one.
    const int kg = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('Odzież')"_s);
    const int kat = Baza().PobierzAutoId();

    const int bluza = Artykul(u"Bluza"_s);
    // B1 belongs to the same article, with prices and a tax rate that appear nowhere in the
    // expected row, so taking the wrong goods would show.
    DodajTowar(u"B1"_s, {{u"ArtId"_s, bluza}, {u"CenaEw"_s, 1}, {u"CenaDet"_s, 2}, {u"Stawka"_s, 800}});
    const int glowny = DodajTowar(u"B2"_s, {{u"ArtId"_s, bluza},
                                            {u"CenaEw"_s, 8},
                                            {u"CenaDet"_s, 10},
                                            {u"Stawka"_s, 2300},
                                            {u"JMId"_s, kg},
                                            {u"KatId"_s, kat},
                                            {u"Marza"_s, 0.2},
                                            {u"OpcjaMarzy"_s, 0}});
    // B2, added second, is named as the article's main goods, and the row is expected to show its
    // values.
    AktualizujArtykul(&Wykazy(), bluza, QString(), true, glowny);
    const int adidasy = Artykul(u"Adidasy"_s);
    DodajTowar(u"A1"_s, {{u"ArtId"_s, adidasy}, {u"CenaEw"_s, 0}, {u"CenaDet"_s, 10}, {u"Stawka"_s, 0}});
    // Just added by an import: no goods yet, and still to be found.
    const int czapka = Artykul(u"Czapka"_s);
    const int stary = Artykul(u"Stary"_s);
    DodajTowar(u"S1"_s, {{u"ArtId"_s, stary}, {u"CenaDet"_s, 5}, {u"Aktywny"_s, 0}});

    const QStringList kolumny{u"ArtNazwa"_s, u"CenaEw"_s,  u"CenaDet"_s, u"Stawka"_s,
                              u"Marza"_s,    u"MarzaEf"_s, u"JM"_s,      u"Kategoria"_s};
    auto lista = Lista();
    TekstyPostepu postep;
    lista->UstawOknoPostepu(&postep);
    lista->Wczytaj();
    // postep is declared after the list and is destroyed before it, so the list must not keep the
    // pointer.
    lista->UstawOknoPostepu(nullptr);
    EXPECT_EQ(postep.Teksty3, QStringList{u"artykuły: 4"_s});
    // Bluza shows 10 net at 23 % tax as 12,30 gross, with a margin of (10 - 8) / 8 = 25 %.
    // Precision 3 gives the unit 0.001 kg. Adidasy has a purchase price of 0, so its margins stay
    // empty. Czapka has no goods and Stary only an inactive one, so both keep a row with just the
    // name.
    EXPECT_EQ(Teksty(*lista, kolumny), (QStringList{
                                           u"Bluza|8,00|12,30|23 %|25,00|25,00|0.001 kg|Odzież"_s,
                                           u"Adidasy|0,00|10,00|0 %||||"_s,
                                           u"Czapka|||||||"_s,
                                           u"Stary|||||||"_s,
                                       }));

    // Net sale prices and margins on the sale price.
    UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"0"_s);
    // The same two prices now give (10 - 8) / 10 = 20 %.
    UstawKonfiguracje(u"Wykazy"_s, u"RachunekMarzy"_s, u"0"_s);
    // Precision 0 makes the unit 1.000 where precision 3 made it 0.001.
    Baza().ExecSQL(u"update JM set Precyzja = 0"_s);
    lista->Wczytaj();
    EXPECT_EQ(Teksty(*lista, kolumny).first(), u"Bluza|8,00|10,00|23 %|20,00|20,00|1.000 kg|Odzież"_s);

    // Located on the wanted article, else on the first row.
    lista->SzukaneId = czapka;
    lista->Wczytaj();
    EXPECT_EQ(lista->PodajId(), czapka);
    lista->SzukaneId = -1;
    lista->Wczytaj();
    EXPECT_EQ(lista->PodajPozycje(), 0);
    EXPECT_EQ(lista->PodajOpis(), u"Bluza"_s);

    // Deleting an article that groups goods is refused and its row stays.
    EXPECT_EQ(KodBledu([&] { lista->UsunElement(bluza); }), 2930);
    // Czapka groups no goods and can go. PrzywrocElement does not bring its row back, so the load
    // finds 4 - 1 = 3 articles.
    lista->UsunElement(czapka);
    lista->PrzywrocElement(czapka);
    lista->Wczytaj();
    EXPECT_EQ(lista->PodajIlosc(), 3);

    auto wzor = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, &Wykazy());
    wzor->Wczytaj(adidasy);
    // The copy takes the template's name yet counts as new. The static_cast below is unchecked and
    // rests on this list making TDmQORArtykul records.
    auto kopia = lista->UtworzElement(wzor.get());
    EXPECT_TRUE(kopia->CzyNowy());
    EXPECT_EQ(static_cast<TDmQORArtykul&>(*kopia).PodajNazwe(), u"Adidasy"_s);
}

TEST_P(ListaArtykulowTest, SortsByTheBufferCodesAndHidesPurchasePricesWithoutRight13)
{
    const int tani = Artykul(u"Tani brutto"_s);
    DodajTowar(u"T"_s, {{u"ArtId"_s, tani}, {u"CenaEw"_s, 9}, {u"CenaDet"_s, 10}, {u"Stawka"_s, 0}});
    const int drogi = Artykul(u"Drogi brutto"_s);
    DodajTowar(u"D"_s, {{u"ArtId"_s, drogi}, {u"CenaEw"_s, 1}, {u"CenaDet"_s, 9.5}, {u"Stawka"_s, 2300}});
    const int pusty = Artykul(u"Bez towarów"_s);

    struct Przypadek {
        const char16_t* pole;
        bool rosnaco;
        int kod;
        QList<int> kolejnosc;
    };
    // By margin Drogi has (9.5 - 1) / 1 = 850 % and Tani (10 - 9) / 9, about 11 %, so descending
    // order puts Drogi first. No article here has a category, and rows with equal keys come in the
    // order they were added.
    const QList<Przypadek> przypadki{
        {u"artnazwa", true, 4, {pusty, drogi, tani}},
        {u"ArtNazwa", false, 4, {tani, drogi, pusty}},
        // Gross prices: 10 at 0 % comes before 9.50 at 23 %; an article without goods has no price.
        {u"CenaDet", true, 31, {pusty, tani, drogi}},
        {u"marzaef", false, 20, {drogi, tani, pusty}},
        {u"Kategoria", true, 3, {tani, drogi, pusty}},
    };
    auto lista = Lista();
    EXPECT_TRUE(lista->PolaTekstowe->CzyTakiePoleJestDostepne(u"ArtNazwa"_s));
    EXPECT_TRUE(lista->PolaLiczbowe->CzyTakiePoleJestDostepne(u"ArtId"_s));
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(QString::fromUtf16(p.pole).toStdString());
        lista->UstawPoleSortowania(QString::fromUtf16(p.pole));
        lista->UstawKierunekSortowania(p.rosnaco);
        // The list may hold the field in its own spelling, so letter case is left out of the
        // comparison.
        EXPECT_EQ(lista->PoleSortowania.compare(QString::fromUtf16(p.pole), Qt::CaseInsensitive), 0);
        EXPECT_EQ(lista->PodajKodSortowania(), p.kod);
        lista->Wczytaj();
        QList<int> idy;
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            idy << lista->PodajId();
        }
        EXPECT_EQ(idy, p.kolejnosc);
    }
    QString pole = u"marza"_s;
    // Both arguments are also results: the field comes back in the list's own spelling and the
    // code is written over the -1.
    int kod = -1;
    EXPECT_TRUE(lista->KodSortowaniaPola(pole, kod));
    EXPECT_EQ(pole, u"Marza"_s);
    EXPECT_EQ(kod, 19);
    UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"0"_s);
    pole = u"CENAHURT"_s;
    EXPECT_TRUE(lista->KodSortowaniaPola(pole, kod));
    EXPECT_EQ(kod, 32);
    // A name that is no sort field of the article list gives false and sets the code to 0, in
    // place of the 32 left by the call before.
    pole = u"Nazwa"_s;
    EXPECT_FALSE(lista->KodSortowaniaPola(pole, kod));
    EXPECT_EQ(kod, 0);

    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 13"_s);
    // The connection is opened after the right is deleted, so the list over it works without right
    // 13. It is declared before the dictionaries and the list that use it, and so is destroyed
    // after them.
    const std::unique_ptr<TQORBazaDanych> bezPrawa = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, bezPrawa.get());
    auto ograniczona = Lista(wykazy.get());
    ograniczona->UstawPoleSortowania(u"Kategoria"_s);
    EXPECT_EQ(ograniczona->PodajKodSortowania(), 3);
    // A refused field, whatever its letter case, leaves the sort as it was: Kategoria stays in
    // force after each attempt.
    for (const QString& zakazane : {u"Marza"_s, u"MarzaEf"_s, u"cenaew"_s}) {
        EXPECT_FALSE(ograniczona->CzyPoleSortowania(zakazane));
        ograniczona->UstawPoleSortowania(zakazane);
        EXPECT_EQ(ograniczona->PoleSortowania, u"Kategoria"_s);
    }
}

// The goods buffer answers the article rows itself, so it keeps the rows the list's context filters keep: a
// row one of whose chosen columns meets a filter, the Polish letters without regard to case and "%" as
// itself; every filter must hold; the located article is found among the rows kept.
TEST_P(ListaArtykulowTest, ContextFiltersKeepTheArticlesTheirColumnsMeet)
{
    // The letters "żół" stand in the first article's name and in the index of the second one's
    // goods, so adding Indeks1 to the chosen columns widens the result from one article to two.
    const int sok = Artykul(u"Sok żółty"_s);
    DodajTowar(u"S"_s, {{u"ArtId"_s, sok}, {u"Indeks1"_s, u"S-1"_s}});
    const int woda = Artykul(u"Woda 50%"_s);
    DodajTowar(u"W"_s, {{u"ArtId"_s, woda}, {u"Indeks1"_s, u"Żółw"_s}});
    const int chleb = Artykul(u"Chleb"_s);
    auto lista = Lista();
    // Operator 0 marks a text condition on Tekst; another value makes a number condition that
    // compares with Wartosc.
    struct TWarunek {
        QStringList Pola;
        QString Tekst;
        int Operator = 0;
        double Wartosc = 0;
    };
    int pozycja = -1;
    const auto filtruj = [&](const QList<TWarunek>& warunki, int szukany = -1) {
        // Filters add up on the list and must all hold, so those of the case before are removed
        // first.
        TQORFiltrKontekstowy::WyczyscFiltry(lista->FiltryKontekstowe);
        for (const TWarunek& w : warunki) {
            TQORFiltrKontekstowy wzor(w.Operator == 0 ? 0 : 1);
            // The template gets the columns the list offers, and their choices are then cleared so
            // that only the ones named in the condition count.
            wzor.SkopiujDaneZ(*lista->PolaTekstowe, *lista->PolaLiczbowe, nullptr);
            wzor.PolaTekstowe.WyczyscWybrane();
            wzor.PolaLiczbowe.WyczyscWybrane();
            for (const QString& pole : w.Pola)
                (wzor.Rodzaj == 0 ? wzor.PolaTekstowe : wzor.PolaLiczbowe).WybierzTakiePole(pole, true);
            wzor.FiltrowanieTekstu.SetSekwencja(w.Tekst);
            wzor.FiltrowanieLiczb.Operator1 = w.Operator;
            wzor.FiltrowanieLiczb.Wartosc1 = w.Wartosc;
            TQORFiltrKontekstowy::DodajFiltr(lista->FiltryKontekstowe, *lista->PolaTekstowe,
                                             *lista->PolaLiczbowe, wzor);
        }
        lista->SzukaneId = szukany;
        lista->Wczytaj();
        // The position is noted before the loop below moves it.
        pozycja = lista->PodajPozycje();
        QList<int> idy;
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            idy << lista->PodajId();
        }
        return idy;
    };
    EXPECT_EQ(filtruj({{{u"ArtNazwa"_s}, u"ŻÓŁ"_s}}), QList<int>{sok});
    EXPECT_EQ(filtruj({{{u"ArtNazwa"_s, u"Indeks1"_s}, u"ŻÓŁ"_s}}), (QList<int>{sok, woda}));
    // As a wildcard the sign would match each name; taken as itself it is found only in "Woda
    // 50%".
    EXPECT_EQ(filtruj({{{u"ArtNazwa"_s}, u"%"_s}}), QList<int>{woda});
    // The text is only searched for. No index holds it, and the cases after this one still find
    // their rows.
    EXPECT_EQ(filtruj({{{u"Indeks1"_s}, u"; drop table Towar; --"_s}}), QList<int>{});
    // Chleb was added last and has the highest id, so equality (5) finds it and "greater than" (1)
    // finds nothing.
    EXPECT_EQ(filtruj({{{u"ArtId"_s}, {}, 5, double(chleb)}}), QList<int>{chleb});
    EXPECT_EQ(filtruj({{{u"ArtId"_s}, {}, 1, double(chleb)}}), QList<int>{});
    // An "o" is in both Sok and Woda. Operator 4 keeps ids up to and including Sok's, so the two
    // conditions together leave Sok.
    EXPECT_EQ(filtruj({{{u"ArtNazwa"_s}, u"o"_s}, {{u"ArtId"_s}, {}, 4, double(sok)}}), QList<int>{sok});
    // A column the article rows do not offer restricts nothing, as a list's statement passes it over.
    EXPECT_EQ(filtruj({{{u"Kod"_s}, u"zzz"_s}}).size(), 3);

    // Woda is the second of the two rows kept, hence position 1. Chleb, wanted in the next call,
    // is filtered out, so the list stands on row 0.
    EXPECT_EQ(filtruj({{{u"ArtNazwa"_s}, u"o"_s}}, woda), (QList<int>{sok, woda}));
    EXPECT_EQ(pozycja, 1);
    EXPECT_EQ(filtruj({{{u"ArtNazwa"_s}, u"o"_s}}, chleb), (QList<int>{sok, woda}));
    EXPECT_EQ(pozycja, 0);
}

} // namespace
