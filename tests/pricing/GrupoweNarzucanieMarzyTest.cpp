#include "framework/ui/MEditor.h"
#include "goods/AkcjeGrupoweTowarow.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "pricing/QORGrupoweNarzucanieMarzy.h"
#include "pricing/ui/FmQORGrupoweNarzucanieMarzy.h"
#include "pricing/ui/RejestracjaOkienCen.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/GrupowaZmianaTest.h"
#include "tests/support/RozmiarOkna.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;

namespace
{

class GrupoweNarzucanieMarzyTest : public GrupowaZmianaTest
{
protected:
    void SetUp() override
    {
        GrupowaZmianaTest::SetUp();
        if (IsSkipped())
            return;
        Baza().ExecSQL(u"delete from Magazyn"_s);
        for (const QString& nazwa : {u"M1"_s, u"M2"_s}) {
            Baza().ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
            Magazyny << Baza().PobierzAutoId();
        }
        Baza().ExecSQL(u"insert into Vat (Stawka) values (2300)"_s);
        AsId = Asortyment(u"Ogólny"_s);
        Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt', 0)"_s);
        JMId = Baza().PobierzAutoId();
        // Net prices, margins in mark-up form, the wholesale discount in margin form.
        UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"0"_s);
        UstawKonfiguracje(u"Wykazy"_s, u"RachunekMarzy"_s, u"1"_s);
        UstawKonfiguracje(u"Wykazy"_s, u"RachunekRabatuHurtowego"_s, u"0"_s);
    }
    void TearDown() override
    {
        TQORGrupoweNarzucanieMarzy::UstawOkno({});
        GrupowaZmianaTest::TearDown();
    }
    // Goods saved by the goods record need a VAT rate.
    int Towar(const QString& kod, QVariantMap kolumny)
    {
        kolumny.insert(u"Stawka"_s, 2300);
        kolumny.insert(u"JMId"_s, JMId);
        kolumny.insert(u"Skrot"_s, kod);
        if (!kolumny.contains(u"AsId"_s))
            kolumny.insert(u"AsId"_s, AsId);
        return DodajTowar(kod, kolumny);
    }
    void Stan(int towId, int magId, const char* stan, const char* cenaMag = "0")
    {
        Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag, CenaMag) values (:M, :T, :S, :C)"_s,
                       {{u"M"_s, magId},
                        {u"T"_s, towId},
                        {u"S"_s, QString::fromLatin1(stan)},
                        {u"C"_s, QString::fromLatin1(cenaMag)}});
    }
    QStringList Wiersze(const QString& sql, const QVariantMap& p = {})
    {
        QStringList wynik;
        const auto kursor = Baza().GetPolaczenie().Otworz(sql, p);
        QVariantList w;
        while (kursor->Nastepny(w)) {
            QStringList pola;
            for (const QVariant& v : w)
                pola << (TMField::CzyNull(v) ? u"null"_s
                                             : TMField::NaTekst(v).replace(u".0000"_s, QString()));
            wynik << pola.join(u'|');
        }
        return wynik;
    }
    QString Ceny(int towId)
    {
        return Wiersze(u"select CenaDet, CenaHurt, CenaDod from Towar where TowId = :T"_s, {{u"T"_s, towId}})
            .value(0);
    }
    static Currency Procent(const char* tekst)
    {
        return *Currency::FromString(QString::fromLatin1(tekst)) / Currency::FromInt(100);
    }
    // Retail 25 % over the purchase price with a 1 % change margin, wholesale 10 % below the retail price.
    static void CenyDetIHurt(TQORGrupoweNarzucanieMarzy& z)
    {
        z.MarzaDet.UstawWartosc(Procent("25"));
        z.Det.WpisacCene = true;
        z.Det.Margines.UstawWartosc(Procent("1"));
        z.RabatHurt.UstawWartosc(Procent("10"));
        z.Hurt.WpisacCene = true;
    }
    QList<int> Magazyny;
    int AsId = -1, JMId = -1;
};

TRELVO_NA_OBU_SILNIKACH(GrupoweNarzucanieMarzyTest);

// One run over goods that show each rule of the prices: a purchase price of 0 computes no retail price but
// the wholesale price still follows the retail one; a retail price within its change margin is not written
// and makes no repricing line, while the wholesale price takes the computed one; goods under a temporary
// price change get their old-prices record rewritten and keep their card prices; the repricing documents
// (kind 5: type 18, stock as it is) get a line per warehouse for each goods item whose retail price changed.
TEST_P(GrupoweNarzucanieMarzyTest, RunWritesChangedPricesAndRepricesRetail)
{
    const int wMarginesie = Towar(u"11"_s, {{u"CenaEw"_s, 8.032}, {u"CenaDet"_s, 10}});
    const int bezZakupu = Towar(u"12"_s, {{u"CenaEw"_s, 0}, {u"CenaDet"_s, 5}});
    const int zwykly = Towar(u"13"_s, {{u"CenaEw"_s, 8}, {u"CenaDet"_s, 8}, {u"CenaHurt"_s, 9}});
    const int promocja = Towar(u"14"_s, {{u"CenaEw"_s, 4}, {u"CenaDet"_s, 3}, {u"CenaHurt"_s, 2.5}});
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst) values (:T, 2, '7;C;4;3.6;1;0')"_s,
                   {{u"T"_s, promocja}});
    Stan(zwykly, Magazyny[0], "-3");
    Stan(zwykly, Magazyny[1], "4");
    Stan(promocja, Magazyny[1], "2");
    UstawKonfiguracje(u"Zakupy"_s, u"ZakupyTypDokPrzeceny"_s, u"1"_s);
    UstawKonfiguracje(u"Zakupy"_s, u"PrzecenyTylkoStanyDodatnie"_s, u"2"_s);

    const TMacSetOfIntegers towary = Zbior(wMarginesie, 4);
    TQORGrupoweNarzucanieMarzy z(Wykazy(), towary);
    CenyDetIHurt(z);
    z.WykonajZmiany(Postep);

    EXPECT_EQ(Ceny(wMarginesie), u"10|9.04|0"_s);
    EXPECT_EQ(Ceny(bezZakupu), u"5|4.5|0"_s);
    EXPECT_EQ(Ceny(zwykly), u"10|9|0"_s);
    EXPECT_EQ(Ceny(promocja), u"3|2.5|0"_s);
    EXPECT_EQ(
        Wiersze(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 2"_s, {{u"T"_s, promocja}}),
        QStringList{u"7;C;5;4.5;1;0"_s});
    EXPECT_EQ(z.Zapisano, 4);
    EXPECT_EQ(z.RodzajPrzeceny, 5);
    EXPECT_EQ(Wiersze(u"select Tekst from Zmiana where Akcja = 621"_s),
              QStringList{u"Det25 Przec Hurt10 / 4"_s});

    // The line keeps the card's retail price as the price before, also for goods under a promotion.
    EXPECT_EQ(Wiersze(u"select D.TypDok, D.MagId, P.TowId, P.TypPoz, P.IloscPlus, P.CenaDet, P.CenaPoRab, "
                      "P.CenaPrzedRab\r\nfrom PozDok P join Dok D on D.DokId = P.DokId\r\n"
                      "order by D.MagId, P.TowId"_s),
              (QStringList{u"18|%1|%2|6|-3|8|10|8"_s.arg(Magazyny[0]).arg(zwykly),
                           u"18|%1|%2|6|0|3|5|4"_s.arg(Magazyny[0]).arg(promocja),
                           u"18|%1|%2|6|4|8|10|8"_s.arg(Magazyny[1]).arg(zwykly),
                           u"18|%1|%2|6|2|3|5|4"_s.arg(Magazyny[1]).arg(promocja)}));
    EXPECT_EQ(z.Dokumenty.size(), 2u);
}

// With gross sale prices the prices are computed, rounded and compared gross and written net, and the minimum
// price is typed gross.
TEST_P(GrupoweNarzucanieMarzyTest, GrossPricesAreComputedGrossAndWrittenNet)
{
    UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"1"_s);
    UstawKonfiguracje(u"Zakupy"_s, u"ZakupyTypDokPrzeceny"_s, u"5"_s);
    const int a = Towar(u"11"_s, {{u"CenaEw"_s, 8}, {u"CenaDet"_s, 9}});
    const TMacSetOfIntegers towary = Zbior(a, 1);
    TQORGrupoweNarzucanieMarzy z(Wykazy(), towary);
    CenyDetIHurt(z);
    z.OpcjaMinCenySpKASIX = 2;
    z.MinCenaSpKASIX = *Currency::FromString(u"12.30"_s);
    z.WykonajZmiany(Postep);
    // 8 × 1.25 = 10 net, 12.30 gross; wholesale 12.30 × 0.9 = 11.07 gross, 9 net.
    EXPECT_EQ(Wiersze(u"select CenaDet, CenaHurt, MinCenaSp from Towar"_s), QStringList{u"10|9|10"_s});
}

// Each repricing document kind: its type, the lines of a goods item with stock -3 in one warehouse and 2 in
// the other, and a document without lines dropped.
TEST_P(GrupoweNarzucanieMarzyTest, RepricingDocumentsFollowTheKindsStockRule)
{
    const int a = Towar(u"11"_s, {{u"CenaEw"_s, 8}, {u"CenaDet"_s, 8}});
    Stan(a, Magazyny[0], "-3");
    Stan(a, Magazyny[1], "2");
    const struct {
        const char *Typ, *Stany;
        QStringList Pozycje;
    } przypadki[] = {
        {"0", "0", {u"19|0|0"_s, u"19|0|2"_s}},  {"0", "1", {u"19|0|2"_s}},
        {"0", "2", {u"19|0|-3"_s, u"19|0|2"_s}}, {"1", "1", {u"18|6|2"_s}},
        {"1", "0", {u"18|6|0"_s, u"18|6|2"_s}},  {"1", "2", {u"18|6|-3"_s, u"18|6|2"_s}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Typ + std::string("/") + p.Stany);
        Baza().ExecSQL(u"update Towar set CenaDet = 8 where TowId = :T"_s, {{u"T"_s, a}});
        Baza().ExecSQL(u"delete from PozDok"_s);
        Baza().ExecSQL(u"delete from Dok"_s);
        UstawKonfiguracje(u"Zakupy"_s, u"ZakupyTypDokPrzeceny"_s, QString::fromLatin1(p.Typ));
        UstawKonfiguracje(u"Zakupy"_s, u"PrzecenyTylkoStanyDodatnie"_s, QString::fromLatin1(p.Stany));
        const TMacSetOfIntegers towary = Zbior(a, 1);
        TQORGrupoweNarzucanieMarzy z(Wykazy(), towary);
        CenyDetIHurt(z);
        z.WykonajZmiany(Postep);
        EXPECT_EQ(
            Wiersze(u"select D.TypDok, P.TypPoz, P.IloscPlus from PozDok P join Dok D on D.DokId = P.DokId "
                    "order by D.MagId"_s),
            p.Pozycje);
        EXPECT_EQ(Liczba(u"select count(*) from Dok"_s), p.Pozycje.size());
    }
}

// Minimum sale prices: a shop's sale-price lock passes the prices over, but the minimum price still changes
// unless head office manages it (ReplTow MinCenaSp 2, or 1 with the change lock); an equal minimum is not
// written; the suggested minimum is the goods' margin over its highest warehouse price.
TEST_P(GrupoweNarzucanieMarzyTest, MinimumPriceFollowsHeadOfficeLocks)
{
    const struct {
        const char* Tryb;
        int BlokZmian;
        const char* Min;
    } przypadki[] = {{"0", 1, "3.5"}, {"1", 0, "3.5"}, {"1", 1, "0"}, {"2", 0, "0"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.Tryb) + "/" + std::to_string(p.BlokZmian));
        Baza().ExecSQL(u"delete from Towar"_s);
        const int a = Towar(u"11"_s, {{u"CenaEw"_s, 8},
                                      {u"CenaDet"_s, 8},
                                      {u"CKU"_s, u"000123"_s},
                                      {u"BlokCenSp"_s, 1},
                                      {u"BlokZmian"_s, p.BlokZmian},
                                      {u"MinCenaSp"_s, 0}});
        UstawKonfiguracje(u"ReplTow"_s, u"MinCenaSp"_s, QString::fromLatin1(p.Tryb));
        auto sklep = Sklep();
        const TMacSetOfIntegers towary = Zbior(a, 1);
        TQORGrupoweNarzucanieMarzy z(*sklep, towary);
        CenyDetIHurt(z);
        z.OpcjaMinCenySpKASIX = 2;
        z.MinCenaSpKASIX = *Currency::FromString(u"3.5"_s);
        z.WykonajZmiany(Postep);
        EXPECT_EQ(Wiersze(u"select CenaDet, MinCenaSp from Towar"_s),
                  QStringList{u"8|"_s + QString::fromLatin1(p.Min)});
    }

    Baza().ExecSQL(u"delete from Towar"_s);
    const int b = Towar(u"12"_s, {{u"CenaEw"_s, 11}, {u"Marza"_s, 0.2}, {u"OpcjaMarzy"_s, 1}});
    Stan(b, Magazyny[0], "1", "10");
    Stan(b, Magazyny[1], "1", "12");
    const TMacSetOfIntegers towary = Zbior(b, 1);
    TQORGrupoweNarzucanieMarzy z(Wykazy(), towary);
    z.OpcjaMinCenySpKASIX = 3;
    z.WykonajZmiany(Postep);
    EXPECT_EQ(Wiersze(u"select MinCenaSp from Towar"_s), QStringList{u"14.4"_s});
    EXPECT_TRUE(Wiersze(u"select Tekst from Zmiana where Akcja = 621"_s).contains(u"CMinS / 1"_s));
}

// Goods commit in batches of 20: a stop found at the 40th goods item keeps the first batch and rolls back the
// second; the repricing documents are still saved, with the lines of the committed goods only.
TEST_P(GrupoweNarzucanieMarzyTest, StopKeepsCommittedBatchesWithTheirRepricing)
{
    Baza().ExecSQL(u"insert into Towar (Kod, Nazwa, Skrot, Stawka, AsId, JMId, CenaEw, CenaDet) "
                   "with recursive n(i) as (select 1 union all select i + 1 from n where i < 45) "
                   "select '' || (1000 + i), 'T' || i, 'T' || i, 2300, :A, :J, 8, 8 from n"_s,
                   {{u"A"_s, AsId}, {u"J"_s, JMId}});
    const int pierwszy = Liczba(u"select min(TowId) from Towar"_s);
    Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag) select :M, TowId, 1 from Towar"_s,
                   {{u"M"_s, Magazyny[0]}});
    // Kind 3: warehouses with stock only, so the empty second warehouse's document is dropped.
    UstawKonfiguracje(u"Zakupy"_s, u"ZakupyTypDokPrzeceny"_s, u"1"_s);
    UstawKonfiguracje(u"Zakupy"_s, u"PrzecenyTylkoStanyDodatnie"_s, u"1"_s);
    const TMacSetOfIntegers towary = Zbior(pierwszy, 45);
    {
        TQORGrupoweNarzucanieMarzy z(Wykazy(), towary);
        CenyDetIHurt(z);
        // The documents' check, then one before every 20 goods: the fourth is before the 41st.
        Postep.PrzerwijPrzy = 4;
        EXPECT_THROW(z.WykonajZmiany(Postep), EQORPrzerwanie);
        EXPECT_EQ(Liczba(u"select count(*) from Towar where CenaDet = 10"_s), 20);
        EXPECT_EQ(Liczba(u"select count(*) from PozDok"_s), 20);
        EXPECT_EQ(Liczba(u"select count(*) from PozDok where TowId >= :T"_s, {{u"T"_s, pierwszy + 20}}), 0);
        EXPECT_EQ(z.Dokumenty.size(), 1u);
    }
    Postep.PrzerwijPrzy = -1;
    TQORGrupoweNarzucanieMarzy z(Wykazy(), towary);
    CenyDetIHurt(z);
    z.WykonajZmiany(Postep);
    // Goods of the committed batch already have their prices and are not written again.
    EXPECT_EQ(z.Zapisano, 25);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where CenaDet = 10 and CenaHurt = 9"_s), 45);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 621"_s), 2);
}

// The run saves its goods as the goods card does, so a goods item whose main code another goods item (active
// or deleted) also holds is refused with the card's error, and the batch it was in is rolled back. The
// first goods item written already finds the other one, whichever row the engine would list first.
TEST_P(GrupoweNarzucanieMarzyTest, GoodsWhoseCodeAnotherHoldsAreRefusedAsOnTheCard)
{
    for (const int aktywny : {1, 0}) {
        SCOPED_TRACE(aktywny);
        Baza().ExecSQL(u"delete from Towar"_s);
        TMacSetOfIntegers towary;
        for (const QString& skrot : {u"A"_s, u"B"_s})
            towary.Add(DodajTowar(u"500"_s, {{u"Skrot"_s, skrot},
                                             {u"Stawka"_s, 2300},
                                             {u"JMId"_s, JMId},
                                             {u"AsId"_s, AsId},
                                             {u"CenaEw"_s, 8},
                                             {u"CenaDet"_s, 8},
                                             {u"Aktywny"_s, skrot == u"A"_s ? aktywny : 1}}));
        TQORGrupoweNarzucanieMarzy z(Wykazy(), towary);
        CenyDetIHurt(z);
        EXPECT_EQ(KodBledu([&] { z.WykonajZmiany(Postep); }), 2822);
        EXPECT_EQ(Liczba(u"select count(*) from Towar where CenaDet <> 8"_s), 0);
    }
}

// The summary of the chosen options, the change text and the options kept per user: a 25 % margin stored in
// mark-up form shows as 20 % once the configuration chooses the margin form.
TEST_P(GrupoweNarzucanieMarzyTest, SummaryAndStoredOptions)
{
    const TMacSetOfIntegers towary = Zbior(1, 3);
    TQORGrupoweNarzucanieMarzy z(Wykazy(), towary);
    bool zmiany = true;
    z.PodajPodsumowanie(zmiany);
    EXPECT_FALSE(zmiany);
    EXPECT_FALSE(z.CzyCosDoZrobienia());
    z.Det.Drukowac = true;
    EXPECT_FALSE(z.CzyCosDoZrobienia());
    z.MarzaDet.UstawWartosc(Procent("25"));
    z.Det.Wpisac = true;
    z.Hurt.WpisacCeneAsort = true;
    z.OpcjaCenyDod = 4;
    z.OpcjaMinCenySpKASIX = 2;
    EXPECT_TRUE(z.CzyCosDoZrobienia());
    EXPECT_EQ(
        z.PodajPodsumowanie(zmiany),
        u"Zaznaczonych towarów: 3.\r\n\r\n"
        "Opcje dla CENY DETALICZNEJ:\r\n- wpisać domyślną marżę 25 %\r\n- automatyczne drukowanie etykiet\r\n"
        "\r\nOpcje dla CENY HURTOWEJ:\r\n- obliczyć cenę hurtową wg rabatu hurtowego z asortymentu towaru od "
        "ceny detalicznej\r\n\r\n"
        "Opcje dla CENY NOCNEJ:\r\n- brak zmian\r\n\r\n"
        "Modyfikacja CENY DODATKOWEJ:\r\n- wpisać nową cenę detaliczną\r\n\r\n"
        "Modyfikacja JAKIE ZMIANY DOZWOLONE:\r\n- brak zmian\r\n\r\n"
        "Modyfikacja MINIMALNA CENA DLA Kasix:\r\n- Ustaw cenę minimalną:0,01\r\n\r\n"
        "\r\nCzy uruchomić teraz operację dla wybranych towarów?"_s);
    EXPECT_TRUE(zmiany);
    EXPECT_EQ(z.PodajTekstZmiany(), u"Mar25 HurtAsortDod<-NwDet CMinW / 3"_s);

    QTemporaryDir katalog;
    QSettings rejestr(katalog.filePath(u"u.ini"_s), QSettings::IniFormat);
    z.ZapiszUstawienia(rejestr);
    EXPECT_EQ(rejestr.value(u"MarzaOd100"_s).toInt(), 1);
    UstawKonfiguracje(u"Wykazy"_s, u"RachunekMarzy"_s, u"0"_s);
    TQORGrupoweNarzucanieMarzy wczytane(Wykazy(), towary);
    wczytane.WczytajUstawienia(rejestr);
    EXPECT_EQ(wczytane.MarzaDet.FormatujZProcentem(), u"20 %"_s);
    EXPECT_TRUE(wczytane.Det.Wpisac && wczytane.Det.Drukowac && wczytane.Hurt.WpisacCeneAsort);
    EXPECT_FALSE(wczytane.Det.Dociagnac);
    EXPECT_EQ(wczytane.OpcjaCenyDod, 4);
    EXPECT_EQ(wczytane.OpcjaMinCenySpKASIX, 2);

    // First use: nothing stored keeps every default, the minimum price 0.01.
    QSettings pusty(katalog.filePath(u"p.ini"_s), QSettings::IniFormat);
    TQORGrupoweNarzucanieMarzy nowe(Wykazy(), towary);
    nowe.WczytajUstawienia(pusty);
    EXPECT_FALSE(nowe.CzyCosDoZrobienia());
    EXPECT_EQ(nowe.MinCenaSpKASIX, Currency::FromRaw(100));
}

// The goods list's menu item runs the dialog's options and reports the end.
TEST_P(GrupoweNarzucanieMarzyTest, GoodsListItemRunsTheChange)
{
    const int a = Towar(u"11"_s, {{u"CenaEw"_s, 8}, {u"CenaDet"_s, 8}});
    UstawKonfiguracje(u"Zakupy"_s, u"ZakupyTypDokPrzeceny"_s, u"5"_s);
    TDmQORListaTowarow::UstawOperacje(agMarzaRabatNarzut, {});
    ZarejestrujOknaCen();
    const auto operacja = TDmQORListaTowarow::PodajOperacje(agMarzaRabatNarzut);
    ASSERT_TRUE(operacja);
    TQORGrupoweNarzucanieMarzy::UstawOkno([](TQORGrupoweNarzucanieMarzy& z) {
        CenyDetIHurt(z);
        z.Det.Drukowac = true;
        return true;
    });
    // Labels after a finished run: the retail price with its box ticked, the purchase price, no wholesale
    // one.
    std::vector<TDmQORListaTowarow::TEtykietaTowaru> etykiety;
    TDmQORListaTowarow::TDrukEtykiet modul;
    modul.WybierzDrukarkeEtykietGrupowo = [](int& drukarka, int& kopie, QString&) {
        drukarka = 2;
        return kopie == 1;
    };
    modul.DrukujEtykietyTowaruWGrupie = [&](int drukarka, int, const TDmQORListaTowarow::TEtykietaTowaru& e) {
        EXPECT_EQ(drukarka, 2);
        etykiety.push_back(e);
    };
    modul.ZakonczWydrukEtykietGrupowy = [](int) {};
    TDmQORListaTowarow::UstawModulEtykiet(modul);
    auto lista = Lista();
    lista->ZaznaczoneTowary.Add(a);
    operacja(*lista);
    TDmQORListaTowarow::UstawModulEtykiet({});
    EXPECT_EQ(Ceny(a), u"10|9|0"_s);
    ASSERT_EQ(Komunikaty.size(), 3u);
    EXPECT_EQ(Komunikaty[0].Tekst, u"Operacja zakończona pomyślnie"_s);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Grupowe narzucanie warunków sprzedaży"_s);
    EXPECT_EQ(Komunikaty[1].Tekst,
              u"Zaznaczono towarów: 1.\r\nWykonać teraz zbiorczy wydruk etykiet dla tych towarów?"_s);
    EXPECT_EQ(Komunikaty[2].Tekst, u"Pomyślnie zakończono drukowanie etykiet."_s);
    ASSERT_EQ(etykiety.size(), 1u);
    EXPECT_EQ(etykiety[0].TowId, a);
    EXPECT_EQ(etykiety[0].Ceny[1], 10.0);
    EXPECT_EQ(etykiety[0].JestCena, (std::array<bool, 5>{true, true, false, false, false}));

    // A failing save rolls its batch back and reports the interrupted run.
    Baza().ExecSQL(u"update Towar set CenaDet = 8, Skrot = '' where TowId = :T"_s, {{u"T"_s, a}});
    Komunikaty.clear();
    operacja(*lista);
    EXPECT_EQ(Ceny(a), u"8|9|0"_s);
    ASSERT_EQ(Komunikaty.size(), 2u);
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja została przerwana.\r\nCzęść zmian nie została uwzględniona."_s);
}

// The dialog offscreen: first use with every default, the typed value and its assortment box excluding each
// other, the label boxes following their own sections, OK only with an option, the minimum price never below
// 0.01, and the summary asked before the password check closes it; the options are kept per user and
// database and a margin stored in mark-up form shows in the margin form the configuration now chooses.
TEST_P(GrupoweNarzucanieMarzyTest, DialogFillsOptionsAndAsksBeforeRunning)
{
    const TSeparatorDziesietny separator(TSeparatorDziesietny::Przecinek());
    const TMacSetOfIntegers towary = Zbior(1, 2);
    TQORGrupoweNarzucanieMarzy z(Wykazy(), towary);
    PodczasOkna<TFmQORGrupoweNarzucanieMarzy>([&](TFmQORGrupoweNarzucanieMarzy& okno) {
        TMStatusButton& ok = okno.PodajStatBar()->ButtonByName(u"OK"_s);
        EXPECT_FALSE(ok.GetEnabled());
        ZachowajZdjecie(okno, u"grupowe_narzucanie_marzy"_s);
        SprawdzPasekPrzyciskow(okno);
        EXPECT_TRUE(ok.text().contains(u"Wykonaj zmiany na zaznaczonych towarach"_s))
            << ok.text().toStdString();
        EXPECT_TRUE(okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).text().contains(u"Rezygnacja"_s));
        const QColor info = QApplication::palette().color(QPalette::ToolTipText);
        EXPECT_EQ(okno.Det.Wartosc->palette().color(QPalette::Text), info);
        EXPECT_EQ(okno.MEdCenaMinKASIX->palette().color(QPalette::Text), info);
        EXPECT_EQ(okno.Det.MEdMargines->palette().color(QPalette::Active, QPalette::Text),
                  QApplication::palette(okno.Det.MEdMargines).color(QPalette::Active, QPalette::Text));
        EXPECT_EQ(okno.MEdCenaMinKASIX->text(), u"0,01"_s);
        EXPECT_FALSE(okno.MEdCenaMinKASIX->isEnabled());
        EXPECT_TRUE(okno.RbMinCenaBezZmian->isChecked());
        EXPECT_EQ(okno.Hurt.LblWartosc->text(), u"Rabat hurtowy:"_s);
        EXPECT_EQ(okno.LblMinCenaNetBrt->text(), u"netto"_s);
        const auto klik = [&](QAbstractButton* b) {
            b->setChecked(!b->isChecked());
            okno.ZmianaKontrolki(b);
        };
        klik(okno.Det.WpisacCeneAsort);
        EXPECT_FALSE(okno.Det.WpisacCene->isEnabled());
        EXPECT_FALSE(okno.Det.Wartosc->isEnabled());
        EXPECT_TRUE(ok.GetEnabled());
        EXPECT_TRUE(okno.Det.Drukuj->isEnabled());
        EXPECT_FALSE(okno.Noc.Drukuj->isEnabled());
        klik(okno.Det.Drukuj);
        klik(okno.Det.WpisacCeneAsort);
        EXPECT_TRUE(okno.Det.WpisacCene->isEnabled() && okno.Det.Wartosc->isEnabled());
        EXPECT_FALSE(okno.Det.Drukuj->isEnabled() || okno.Det.Drukuj->isChecked());
        EXPECT_FALSE(ok.GetEnabled());

        klik(okno.RbMinCenaWartosc);
        EXPECT_TRUE(okno.MEdCenaMinKASIX->isEnabled());
        for (const QString& tekst : {u"0,004"_s, u""_s}) {
            okno.MEdCenaMinKASIX->setText(tekst);
            okno.AkceptujKontrolke(okno.MEdCenaMinKASIX);
            EXPECT_EQ(z.MinCenaSpKASIX, Currency::FromRaw(100)) << tekst.toStdString();
        }
        okno.MEdCenaMinKASIX->setText(u"2,5"_s);
        okno.AkceptujKontrolke(okno.MEdCenaMinKASIX);
        okno.Det.Wartosc->setText(u"25"_s);
        okno.AkceptujKontrolke(okno.Det.Wartosc);
        klik(okno.Det.Wpisac);
        EXPECT_TRUE(ok.GetEnabled());

        Odpowiedzi = {7};
        ok.DoClick();
        EXPECT_TRUE(okno.isVisible());
        ASSERT_FALSE(Komunikaty.empty());
        EXPECT_EQ(
            Komunikaty.back().Tekst,
            u"Zaznaczonych towarów: 2.\r\n\r\nOpcje dla CENY DETALICZNEJ:\r\n"
            "- wpisać domyślną marżę 25 %\r\n\r\n"
            "Opcje dla CENY HURTOWEJ:\r\n- brak zmian\r\n\r\nOpcje dla CENY NOCNEJ:\r\n- brak zmian\r\n\r\n"
            "Modyfikacja CENY DODATKOWEJ:\r\n- brak zmian\r\n\r\n"
            "Modyfikacja JAKIE ZMIANY DOZWOLONE:\r\n- brak zmian\r\n\r\n"
            "Modyfikacja MINIMALNA CENA DLA Kasix:\r\n- Ustaw cenę minimalną:2,50\r\n\r\n"
            "\r\nCzy uruchomić teraz operację dla wybranych towarów?"_s);
        EXPECT_EQ(Komunikaty.back().Flagi, 292);
        EXPECT_EQ(Weryfikacje, 0);
        ok.DoClick();
    });
    EXPECT_TRUE(TFmQORGrupoweNarzucanieMarzy::Pokaz(z));
    EXPECT_EQ(Weryfikacje, 1);
    EXPECT_TRUE(z.Det.Wpisac);
    EXPECT_EQ(z.OpcjaMinCenySpKASIX, 2);

    // Stored in mark-up form, shown in margin form; Cancel leaves the stored options.
    UstawKonfiguracje(u"Wykazy"_s, u"RachunekMarzy"_s, u"0"_s);
    for (int i = 0; i < 2; ++i) {
        TQORGrupoweNarzucanieMarzy wczytane(Wykazy(), towary);
        PodczasOkna<TFmQORGrupoweNarzucanieMarzy>([&](TFmQORGrupoweNarzucanieMarzy& okno) {
            EXPECT_EQ(okno.Det.Wartosc->text(), u"20,00"_s);
            EXPECT_TRUE(okno.Det.Wpisac->isChecked());
            EXPECT_TRUE(okno.RbMinCenaWartosc->isChecked());
            okno.Det.Wpisac->setChecked(false);
            okno.ZmianaKontrolki(okno.Det.Wpisac);
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
        EXPECT_FALSE(TFmQORGrupoweNarzucanieMarzy::Pokaz(wczytane));
    }
}

} // namespace
