#include "framework/ui/MEditor.h"
#include "goods/AkcjeGrupoweTowarow.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "pricing/QORZmianaDodRabatNaKasach.h"
#include "pricing/ui/FmQORZmianaDodRabatNaKasach.h"
#include "pricing/ui/RejestracjaOkienCen.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/GrupowaZmianaTest.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;

namespace
{

class ZmianaDodRabatNaKasachTest : public GrupowaZmianaTest
{
protected:
    void TearDown() override
    {
        TQORZmianaDodRabatNaKasach::UstawOkno({});
        GrupowaZmianaTest::TearDown();
    }
    QString Rezerwa2(int towId)
    {
        const auto kursor = Baza().GetPolaczenie().Otworz(u"select Rezerwa2 from Towar where TowId = :T"_s,
                                                          {{u"T"_s, towId}});
        QVariantList w;
        return kursor->Nastepny(w) ? TMField::NaTekst(w[0]) : u"-"_s;
    }
    int ZnaczkiSklepow()
    {
        return Liczba(u"select count(*) from SklepFlagi where ZmianaIstotna is not null"_s);
    }
    void WyczyscZmiany() { Baza().ExecSQL(u"delete from Zmiana"_s); }
    static Currency Ulamek(const char* tekst) { return *Currency::FromString(QString::fromLatin1(tekst)); }
};

TRELVO_NA_OBU_SILNIKACH(ZmianaDodRabatNaKasachTest);

// Which chosen goods may take each setting: only a shop's goods with a central code are ever held back,
// each setting by the mode of its own field group and, in mode 1, by the goods' change lock.
TEST_P(ZmianaDodRabatNaKasachTest, LockAnalysisFollowsEachSettingsFieldGroup)
{
    const int wolny = DodajTowar(u"1"_s, {{u"CKU"_s, u"C1"_s}, {u"BlokZmian"_s, 0}});
    const int zablokowany = DodajTowar(u"2"_s, {{u"CKU"_s, u"C2"_s}, {u"BlokZmian"_s, 1}});
    const int lokalny = DodajTowar(u"3"_s, {{u"BlokZmian"_s, 1}});
    DodajTowar(u"4"_s, {{u"CKU"_s, u"C4"_s}});
    UstawKonfiguracje(u"ReplTow"_s, u"RabatNaKasach"_s, u"2"_s);
    UstawKonfiguracje(u"ReplTow"_s, u"MinMaxRbZReki"_s, u"1"_s);
    UstawKonfiguracje(u"ReplTow"_s, u"Ubytki"_s, u"0"_s);
    TMacSetOfIntegers zaznaczone;
    for (int id : {wolny, zablokowany, lokalny})
        zaznaczone.Add(id);
    const auto analiza = [&](TDmQORWDWykazy& wykazy) {
        TQORZmianaDodRabatNaKasach zmiana(wykazy, zaznaczone);
        zmiana.AnalizujBlokadyRabatow(Postep);
        return std::vector<std::vector<int>>{zmiana.TowaryRabatNaKasach.Values(),
                                             zmiana.TowaryRabatZReki.Values(), zmiana.TowaryUbytki.Values()};
    };
    auto sklep = Sklep();
    EXPECT_EQ(analiza(*sklep),
              (std::vector<std::vector<int>>{{lokalny}, {wolny, lokalny}, zaznaczone.Values()}));
    EXPECT_EQ(Postep.Linia2, u"Analiza blokad z centrali..."_s);
    // A head office and a database standing alone let every chosen goods item take every setting.
    auto centrala = Centrala();
    for (TDmQORWDWykazy* wykazy : {centrala.get(), &Wykazy()})
        EXPECT_EQ(analiza(*wykazy), (std::vector<std::vector<int>>(3, zaznaczone.Values())));

    // A stop during the analysis ends the entry silently: no dialog, nothing written.
    bool pokazane = false;
    TQORZmianaDodRabatNaKasach::UstawOkno([&](TQORZmianaDodRabatNaKasach&) { return pokazane = true; });
    Postep.Pytania = 0;
    Postep.PrzerwijPrzy = 1;
    EXPECT_THROW(PokazZmianeDodRabatNaKasach(sklep.get(), zaznaczone), EQORPrzerwanie);
    EXPECT_FALSE(pokazane);
}

// The update packs the four values, writes only goods whose text changes, registers each, stamps the shops
// only at a head office, and counts changed and skipped goods per setting.
TEST_P(ZmianaDodRabatNaKasachTest, UpdateWritesChangedTextsWithTheirChangeRowsAndCounts)
{
    const int pusty = DodajTowar(u"1"_s);
    const int taki = DodajTowar(u"2"_s, {{u"Rezerwa2"_s, u"0.1;0.05;0.02;0.3"_s}});
    const int inny = DodajTowar(u"3"_s, {{u"Rezerwa2"_s, u"0.1;0.2;0.0;0.0"_s}});
    const int obcy = DodajTowar(u"4"_s, {{u"Rezerwa2"_s, u"0.1;0.2;0.0;0.0"_s}});
    for (int id : {pusty, taki, inny, obcy})
        Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) values (1, :T)"_s, {{u"T"_s, id}});
    TMacSetOfIntegers zaznaczone;
    for (int id : {pusty, taki, inny})
        zaznaczone.Add(id);
    TDmQORListaTowarow::UstawOperacje(agDodRabatNaKasach, {});
    ZarejestrujOknaCen();
    ASSERT_TRUE(TDmQORListaTowarow::PodajOperacje(agDodRabatNaKasach));
    TQORZmianaDodRabatNaKasach::UstawOkno([&](TQORZmianaDodRabatNaKasach& z) {
        EXPECT_EQ(z.TowaryRabatNaKasach.GetCount(), 3);
        z.NowyRabatNaKasach = Ulamek("0.05");
        return true;
    });
    WyczyscZmiany();
    EXPECT_TRUE(PokazZmianeDodRabatNaKasach(&Wykazy(), zaznaczone));
    EXPECT_EQ(Rezerwa2(pusty), u"0.0;0.05;0.0;0.0"_s);
    EXPECT_EQ(Rezerwa2(taki), u"0.1;0.05;0.02;0.3"_s);
    EXPECT_EQ(Rezerwa2(inny), u"0.1;0.05;0.0;0.0"_s);
    EXPECT_EQ(Rezerwa2(obcy), u"0.1;0.2;0.0;0.0"_s);
    EXPECT_EQ(Zmiany(9), (QStringList{u"204:%1:"_s.arg(pusty), u"204:%1:"_s.arg(inny)}));
    EXPECT_EQ(ZnaczkiSklepow(), 0);
    EXPECT_EQ(Komunikaty.back().Tytul, u"Grupowa zmiana dodatkowego rabatów"_s);
    EXPECT_EQ(Komunikaty.back().Flagi, 64);
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja zakończona.\r\n\r\nZmieniono dodatkowy rabat na \"5,00 %\" dla tylu towarów: 2.\r\n"
              "Tyle towarów pominięto: 1 bo już miały ustawiony taki rabat.\r\n"_s);

    // At a head office every written goods item is stamped for the shops; the range and the losses (the
    // losses are offered at sale only) change together, a zero discount shows as nothing between quotes.
    UstawKonfiguracje(u"Sprzedaz"_s, u"SprzedazUbytki"_s, u"1"_s);
    auto centrala = Centrala();
    TQORZmianaDodRabatNaKasach::UstawOkno([&](TQORZmianaDodRabatNaKasach& z) {
        EXPECT_TRUE(z.UbytkiWlaczone);
        z.ZmienRabatNaKasach = false;
        z.ZmienRabatZReki = z.ZmienUbytki = true;
        z.NowyMinRabatZReki = Ulamek("0.02");
        z.NowyMaxRabatZReki = Ulamek("0.3");
        z.NoweUbytki = Ulamek("0.1");
        return true;
    });
    WyczyscZmiany();
    EXPECT_TRUE(PokazZmianeDodRabatNaKasach(centrala.get(), zaznaczone));
    EXPECT_EQ(Rezerwa2(pusty), u"0.1;0.05;0.02;0.3"_s);
    EXPECT_EQ(Rezerwa2(inny), u"0.1;0.05;0.02;0.3"_s);
    EXPECT_EQ(Zmiany(9).size(), 2);
    EXPECT_EQ(ZnaczkiSklepow(), 2);
    EXPECT_EQ(
        Komunikaty.back().Tekst,
        u"Operacja zakończona.\r\n\r\nZmieniono rabat z ręki na \"2,00 % - 30,00 %\" dla tylu towarów: 2.\r\n"
        "Tyle towarów pominięto: 1 bo już miały ustawiony taki rabat.\r\n\r\nZmieniono ubytki na "
        "\"10,00 %\" dla tylu towarów: 1.\r\nTyle towarów pominięto: 2 bo już miały ustawione takie "
        "ubytki.\r\n"_s);
}

// Past 255 chosen goods the rows are read without an id list and filtered here; a failure inside the
// transaction leaves nothing, and the message then says so instead of counting writes that are gone.
TEST_P(ZmianaDodRabatNaKasachTest, ManyGoodsReadWholeAndAFailureLeavesNothing)
{
    Towary(310, u"Rezerwa2"_s, u""_s);
    const TMacSetOfIntegers zaznaczone = Zbior(1, 300);
    TQORZmianaDodRabatNaKasach zmiana(Wykazy(), zaznaczone);
    zmiana.AnalizujBlokadyRabatow(Postep);
    zmiana.NowyRabatNaKasach = Ulamek("0.1234");
    zmiana.ZapiszRabatyNaKasach(Postep);
    EXPECT_EQ(zmiana.ZmienionoRabatNaKasach, 300);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Rezerwa2 = '0.0;0.1234;0.0;0.0'"_s), 300);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Rezerwa2 = ''"_s), 10);

    // A head office whose shops' stamps cannot be written: the whole update is rolled back.
    auto centrala = Centrala();
    Baza().ExecSQL(u"drop table SklepFlagi"_s);
    TQORZmianaDodRabatNaKasach wycofana(*centrala, zaznaczone);
    wycofana.AnalizujBlokadyRabatow(Postep);
    wycofana.NowyRabatNaKasach = Ulamek("0.2");
    EXPECT_ANY_THROW(wycofana.ZapiszRabatyNaKasach(Postep));
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Rezerwa2 = '0.0;0.1234;0.0;0.0'"_s), 300);
    EXPECT_EQ(wycofana.PodajKomunikat(false),
              u"Operacja została przerwana!\r\nNie zapisano żadnej zmiany.\r\n"_s);

    // A stop asked before the transaction writes nothing and reports zero counts.
    TQORZmianaDodRabatNaKasach przerwana(Wykazy(), zaznaczone);
    przerwana.AnalizujBlokadyRabatow(Postep);
    Postep.Pytania = 0;
    Postep.PrzerwijPrzy = 1;
    EXPECT_THROW(przerwana.ZapiszRabatyNaKasach(Postep), EQORPrzerwanie);
    EXPECT_TRUE(przerwana.PodajKomunikat(false).startsWith(
        u"Operacja została przerwana!\r\n\r\nZmieniono dodatkowy rabat na \"\" dla tylu towarów: 0.\r\n"_s));
}

// The dialog: losses rows only when losses are calculated at sale, the counts from the analysis, values
// kept to two decimals of the percentage, and OK refusing no choice, an out-of-range value and an inverted
// range, each with the dialog left open.
TEST_P(ZmianaDodRabatNaKasachTest, DialogTakesValuesAndRefusesWhatCannotBeWritten)
{
    const TSeparatorDziesietny separator(TSeparatorDziesietny::Przecinek());
    TMacSetOfIntegers zaznaczone = Zbior(1, 3);
    for (const bool ubytki : {false, true}) {
        UstawKonfiguracje(u"Sprzedaz"_s, u"SprzedazUbytki"_s, ubytki ? u"2"_s : u"0"_s);
        TQORZmianaDodRabatNaKasach zmiana(Wykazy(), zaznaczone);
        zmiana.AnalizujBlokadyRabatow(Postep);
        zmiana.TowaryUbytki.Remove(2);
        int wysokosc = 0;
        PodczasOkna<TFmQORZmianaDodRabatNaKasach>([&](TFmQORZmianaDodRabatNaKasach& okno) {
            wysokosc = okno.height();
            EXPECT_EQ(okno.PanUbytki->isVisible(), ubytki);
            EXPECT_EQ(okno.PanWartUbytkow->isVisible(), ubytki);
            EXPECT_EQ(okno.MEdTowarow->text(), u"3"_s);
            EXPECT_EQ(okno.MEdBezBlokUbytkow->text(), u"2"_s);
            EXPECT_TRUE(okno.CbRabatNaKasach->isChecked());
            EXPECT_FALSE(okno.MEdMinRabatZReki->isEnabled());
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
        EXPECT_FALSE(TFmQORZmianaDodRabatNaKasach::Pokaz(zmiana));
        if (!ubytki) {
            EXPECT_LT(wysokosc, 300);
        }
    }

    TQORZmianaDodRabatNaKasach zmiana(Wykazy(), zaznaczone);
    zmiana.AnalizujBlokadyRabatow(Postep);
    Komunikaty.clear();
    PodczasOkna<TFmQORZmianaDodRabatNaKasach>([&](TFmQORZmianaDodRabatNaKasach& okno) {
        TMStatusButton& ok = okno.PodajStatBar()->ButtonByName(u"OK"_s);
        okno.CbRabatNaKasach->setChecked(false);
        ok.DoClick();
        EXPECT_TRUE(okno.isVisible());
        ASSERT_FALSE(Komunikaty.empty());
        EXPECT_EQ(Komunikaty.back().Tekst, u"Nie wybrano żadnej wartości do zmiany."_s);
        EXPECT_EQ(Komunikaty.back().Tytul, u"Operacja przerwana"_s);
        okno.CbRabatNaKasach->setChecked(true);
        okno.CbUbytki->setChecked(true);
        okno.ZmianaKontrolki(okno.CbUbytki);
        EXPECT_TRUE(okno.MEdUbytki->isEnabled());
        for (const QString& zly : {u"100"_s, u"-1"_s}) {
            okno.MEdRabatNaKasach->setText(zly);
            EXPECT_EQ(KodBledu([&] { okno.AkceptujKontrolke(okno.MEdRabatNaKasach); }), 2402)
                << zly.toStdString();
        }
        okno.MEdRabatNaKasach->setText(u"99,99"_s);
        okno.AkceptujKontrolke(okno.MEdRabatNaKasach);
        EXPECT_EQ(zmiana.NowyRabatNaKasach, Ulamek("0.9999"));
        okno.MEdUbytki->setText(u"12,34"_s);
        okno.AkceptujKontrolke(okno.MEdUbytki);
        EXPECT_EQ(zmiana.NoweUbytki, Ulamek("0.1234"));
        EXPECT_EQ(okno.MEdUbytki->text(), u"12,3 %"_s);
        // Leaving the editor with its display text parses nothing again.
        okno.AkceptujKontrolke(okno.MEdUbytki);
        EXPECT_EQ(zmiana.NoweUbytki, Ulamek("0.1234"));
        okno.MEdRabatNaKasach->setText(u"  "_s);
        okno.AkceptujKontrolke(okno.MEdRabatNaKasach);
        EXPECT_EQ(zmiana.NowyRabatNaKasach, Currency());
        EXPECT_EQ(okno.MEdRabatNaKasach->text(), QString());

        okno.CbRabatZReki->setChecked(true);
        okno.ZmianaKontrolki(okno.CbRabatZReki);
        okno.MEdMinRabatZReki->setText(u"20"_s);
        okno.AkceptujKontrolke(okno.MEdMinRabatZReki);
        okno.MEdMaxRabatZReki->setText(u"10"_s);
        okno.AkceptujKontrolke(okno.MEdMaxRabatZReki);
        ok.DoClick();
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(Komunikaty.back().Tekst,
                  u"Minimalny rabat \"z ręki\" nie może być większy od maksymalnego."_s);
        EXPECT_EQ(Weryfikacje, 0);
        okno.MEdMaxRabatZReki->setText(u"30"_s);
        okno.AkceptujKontrolke(okno.MEdMaxRabatZReki);
        ok.DoClick();
    });
    EXPECT_TRUE(TFmQORZmianaDodRabatNaKasach::Pokaz(zmiana));
    EXPECT_EQ(Weryfikacje, 1);
    EXPECT_TRUE(zmiana.ZmienRabatNaKasach && zmiana.ZmienRabatZReki && zmiana.ZmienUbytki);
    EXPECT_EQ(zmiana.NowyMaxRabatZReki, Ulamek("0.3"));
}

} // namespace
