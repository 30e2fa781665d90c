/*
 * Checks the group change of goods' status by what it leaves behind. All tests but the last insert
 * goods with stock, templates or notes, mark their ids in a set, run
 * TQORGrupowaZmianaStatusuTowaru with a lambda in place of the window, and compare the Towar rows,
 * the counters and often the Zmiana rows or the closing message. Message boxes, answers and
 * progress are recorded or steered through fields of the base fixture, so answers and the stopping
 * point have to be set before a run. The last test builds the dialog itself, drives its controls
 * by hand and reads what they put into the change object.
 */
#include "framework/ui/MEditor.h"
#include "goods/DmQORTowar.h"
#include "goods/QORGrupowaZmianaStatusuTowaru.h"
#include "goods/ui/FmQORGrupowaZmianaStatusuTowaru.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/GrupowaZmianaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

class GrupowaZmianaStatusuTest : public GrupowaZmianaTest
{
protected:
    // The run with the dialog's choices as `wybor` sets them.
    bool Uruchom(TQORGrupowaZmianaStatusuTowaru& zmiana,
                 const std::function<void(TQORGrupowaZmianaStatusuTowaru&)>& wybor)
    {
        // The lambda takes the place of the dialog: PokazIWykonaj calls it, wybor fills in the
        // fields, and the true says that the user accepted. The result is handed back unchanged,
        // and it is true even for a run stopped half way, as
        // AStoppedRunCountsOnlyTheGoodsItReached expects.
        return zmiana.PokazIWykonaj([&] {
            wybor(zmiana);
            return true;
        });
    }
    int Aktywny(int towId)
    {
        return Liczba(u"select Aktywny from Towar where TowId = :T"_s, {{u"T"_s, towId}});
    }
    // Puts the goods on a new template of type typ. The first test expects type 0 to hold a
    // deactivation back and type 2 to let it through.
    void Wzorzec(int towId, int typ)
    {
        Baza().ExecSQL(u"insert into Wzorzec (TypWzorca, Nazwa) values (:T, 'W')"_s, {{u"T"_s, typ}});
        // Read straight after the template's own insert, before another insert can change which id
        // was generated last.
        const int wzId = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into PozWz (WzId, TowId) values (:W, :T)"_s,
                       {{u"W"_s, wzId}, {u"T"_s, towId}});
    }
    // The stock may be negative or a fraction. Without magId it lands in warehouse 1.
    void Stan(int towId, double stan, int magId = 1)
    {
        Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag) values (:M, :T, :S)"_s,
                       {{u"M"_s, magId}, {u"T"_s, towId}, {u"S"_s, stan}});
    }
    // Static, so it can be passed by name as the wybor of Uruchom. ZmianaStatusu switches the
    // status change on and NowyStatusUsuniety picks its direction; with the second left unset the
    // run activates the goods instead.
    static void Usun(TQORGrupowaZmianaStatusuTowaru& z)
    {
        z.ZmianaStatusu = true;
        z.NowyStatusUsuniety = true;
    }
};

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaStatusuTest);

// Nine goods go through one run and each must end under exactly one count: 4 changed, 1 already
// deactivated, 1 on a template, 2 with stock and 1 locked, which makes 9.
TEST_P(GrupowaZmianaStatusuTest, DeactivationSkipsTemplatesLocksAndStockButActivationIsNeverChecked)
{
    const int zwykly = DodajTowar(u"1"_s);
    const int juzUsuniety = DodajTowar(u"2"_s, {{u"Aktywny"_s, 0}});
    const int naRecepturze = DodajTowar(u"3"_s);
    const int naProdukcji = DodajTowar(u"4"_s);
    const int zeStanem = DodajTowar(u"5"_s);
    // Types 2 and 3 get the same stock of 5 as zeStanem further down, yet both are expected to be
    // deactivated: stock does not hold these types back.
    const int usluga = DodajTowar(u"6"_s, {{u"TypTowaru"_s, 2}});
    const int prepaid = DodajTowar(u"7"_s, {{u"TypTowaru"_s, 3}});
    const int ujemny = DodajTowar(u"8"_s);
    // The CKU locks this goods item because the run is made through Sklep(). Through Centrala() it
    // is no obstacle: the test of parameter 450 deactivates bezStanu, which has a CKU too.
    const int centralny = DodajTowar(u"9"_s, {{u"CKU"_s, u"C9"_s}});
    Wzorzec(naRecepturze, 0);
    Wzorzec(naProdukcji, 2);
    for (int id : {zeStanem, usluga, prepaid})
        Stan(id, 5);
    // Below zero and smaller than one in size, so the check has to be for stock other than zero:
    // neither "more than 0" nor cutting to a whole number would hold this one back.
    Stan(ujemny, -0.5);
    TMacSetOfIntegers zaznaczone;
    for (int id :
         {zwykly, juzUsuniety, naRecepturze, naProdukcji, zeStanem, usluga, prepaid, ujemny, centralny})
        zaznaczone.Add(id);
    // An id with no row in Towar. It shows up in none of the counters, so a marked id without
    // goods is passed over without a word.
    zaznaczone.Add(9999);

    auto sklep = Sklep();
    TQORGrupowaZmianaStatusuTowaru zmiana(zaznaczone, sklep.get());
    EXPECT_TRUE(Uruchom(zmiana, Usun));
    for (int id : {zwykly, naProdukcji, usluga, prepaid})
        EXPECT_EQ(Aktywny(id), 0) << id;
    for (int id : {naRecepturze, zeStanem, ujemny, centralny})
        EXPECT_EQ(Aktywny(id), 1) << id;
    EXPECT_EQ(zmiana.IleZmienionych, 4);
    EXPECT_EQ(zmiana.IlePominietych, 1);
    EXPECT_EQ(zmiana.IleNaWzorcach, 1);
    EXPECT_EQ(zmiana.IleZeStanemWMagazynie, 2);
    EXPECT_EQ(zmiana.IleZablokowanych, 1);
    // One Zmiana row for each goods item really changed; the five left alone write none.
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 202"_s), 4);
    // Each reason for skipping has its own line here because its count is above zero. In the
    // stopped run below, locks, stock and templates count nothing and their lines are missing from
    // the report.
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja zakończona.\r\nZmieniono status na \"Usunięty\" dla tylu towarów: 4.\r\n"
              "Tyle towarów pominięto: 1 bo już miały taki status.\r\n"
              "Tyle towarów pominięto z blokadą centralną: 1\r\n"
              "Tyle towarów pominięto z niezerowym stanem w którymś magazynie: 2\r\n"
              "Towary użyte na wzorcu receptury lub przesunięcia - pominięto towarów: 1\r\n"_s);

    // Activation goes through whatever holds a deactivation back.
    Baza().ExecSQL(u"update Towar set Aktywny = 0"_s);
    // The same set again, 9999 included. With Aktywny at 0 throughout, none of the nine can be
    // skipped as already active, so a count below 9 would mean that a template, a lock or stock
    // got in the way.
    TQORGrupowaZmianaStatusuTowaru aktywacja(zaznaczone, sklep.get());
    EXPECT_TRUE(Uruchom(aktywacja, [](TQORGrupowaZmianaStatusuTowaru& z) { z.ZmianaStatusu = true; }));
    EXPECT_EQ(aktywacja.IleZmienionych, 9);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 203"_s), 9);
}

// A stop after a batch reports only the rows walked so far: goods past the stop are neither skipped nor
// held back for a template.
TEST_P(GrupowaZmianaStatusuTest, AStoppedRunCountsOnlyTheGoodsItReached)
{
    Towary(250, u"Aktywny"_s, 1);
    // Leaves 150 goods to change: 51-150 fill the first batch of 100, and 201-250 are left for the
    // second. Of the goods already inactive, 1-50 lie before the stop and 151-200 after it.
    Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId <= 50 or TowId between 151 and 200"_s);
    Wzorzec(240, 0);
    // Asked after the reading, then before each batch: the third ask comes after batch 1 (goods 51-150).
    Postep.PrzerwijPrzy = 3;
    const TMacSetOfIntegers zaznaczone = Zbior(1, 250);
    TQORGrupowaZmianaStatusuTowaru zmiana(zaznaczone, &Wykazy());
    EXPECT_TRUE(Uruchom(zmiana, Usun));
    // The 50 + 50 inactive from the start and the 100 of batch 1, which stay written after the
    // stop.
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Aktywny = 0"_s), 200);
    EXPECT_EQ(Aktywny(201), 1);
    // 50 skipped and not 100, as 151-200 were not reached, and no line about templates, as goods
    // 240 was not reached either.
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja została przerwana!\r\nZmieniono status na \"Usunięty\" dla tylu towarów: 100.\r\n"
              "Tyle towarów pominięto: 50 bo już miały taki status.\r\n"_s)
        << Komunikaty.back().Tekst.toStdString();
}

// Runs the same three goods under each value of the setting: 0 holds back goods with stock without
// asking, 1 and 2 ask first, and 3 deactivates them without asking. The answer is No (7) in case 1
// and Yes (6) in case 2, so both ways out of the question are covered.
TEST_P(GrupowaZmianaStatusuTest, GoodsWithStockInTheShopsFollowParameter450)
{
    struct Przypadek {
        const char16_t* Tryb;
        std::vector<int> Odpowiedzi;
        int Flagi;    // of the question, 0 for none
        int Usuniete; // of the two goods with stock
        // Compared with a line end added, so that a count of 2 cannot match the start of, say, 20.
        const char16_t* Linia;
    };
    for (const Przypadek& p : {Przypadek{u"0", {}, 0, 0, u"Tyle towarów pominięto z niezerowym stanem: 2"},
                               Przypadek{u"1", {7}, 308, 0, u"Tyle towarów pominięto z niezerowym stanem: 2"},
                               Przypadek{u"2", {6}, 52, 2, u"Zmieniono status z niezerowym stanem: 2"},
                               Przypadek{u"3", {}, 0, 2, u"Zmieniono status z niezerowym stanem: 2"}}) {
        // The cases share one database and one fixture, so the rows, messages and answers of the
        // case before must go first. Otherwise Komunikaty[0] could be an older message and the
        // StatusZam count would include older goods.
        Baza().ExecSQL(u"delete from Towar"_s);
        Baza().ExecSQL(u"delete from Istw"_s);
        Baza().ExecSQL(u"delete from SklepTowar"_s);
        Baza().ExecSQL(u"delete from SklepIstw"_s);
        Komunikaty.clear();
        Odpowiedzi = p.Odpowiedzi;
        const int a = DodajTowar(u"A"_s, {{u"CKU"_s, u"CA"_s}, {u"StatusZam"_s, 0}});
        const int b = DodajTowar(u"B"_s, {{u"CKU"_s, u"CB"_s}, {u"StatusZam"_s, 0}});
        const int bezStanu = DodajTowar(u"C"_s, {{u"CKU"_s, u"CC"_s}, {u"StatusZam"_s, 0}});
        Stan(a, 2);
        // Stock only in a shop: found by the shops' check, which parameter 3 leaves out, and then the
        // warehouse check finds no warehouse outside the shops.
        Baza().ExecSQL(u"insert into SklepTowar (SklepId, SklepTowId, TowId) values (4, 40, :T)"_s,
                       {{u"T"_s, b}});
        Baza().ExecSQL(u"insert into SklepIstw (SklepId, SklepTowId, MagId, StanMag) values (4, 40, 7, 3)"_s);
        Stan(b, 3, 7);
        Baza().ExecSQL(u"delete from Sklep"_s);
        Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (4, 4)"_s);
        UstawKonfiguracje(u"Centrala"_s, u"UsuwanieTowaruZCKUZeStanemWSklepach"_s,
                          QString::fromUtf16(p.Tryb));
        auto centrala = Centrala();
        TMacSetOfIntegers zaznaczone;
        for (int id : {a, b, bezStanu})
            zaznaczone.Add(id);
        TQORGrupowaZmianaStatusuTowaru zmiana(zaznaczone, centrala.get());
        EXPECT_TRUE(Uruchom(zmiana, [](TQORGrupowaZmianaStatusuTowaru& z) {
            Usun(z);
            z.ZmianaStatusuDoZam = true;
            z.StatusZam = 2;
        }));
        const std::string opis = QString::fromUtf16(p.Tryb).toStdString();
        EXPECT_EQ(Aktywny(bezStanu), 0) << opis;
        // Each comparison gives 0 or 1, so the sum is the number of goods with stock that were
        // deactivated.
        const int usuniete = (Aktywny(a) == 0) + (Aktywny(b) == 0);
        // Mode 3 reads no shop list: the warehouse check then finds a's stock and b's stock alike.
        EXPECT_EQ(usuniete, p.Usuniete) << opis;
        // The second run changes only the status.
        EXPECT_EQ(Liczba(u"select count(*) from Towar where StatusZam = 2"_s), 1) << opis;
        // With a question there are at least two messages, the question first and the report last.
        // ASSERT_GE ends the test before [0] could be read from an empty vector. Without a
        // question the report must stand alone.
        if (p.Flagi != 0) {
            ASSERT_GE(Komunikaty.size(), 2u) << opis;
            EXPECT_EQ(
                Komunikaty[0].Tekst,
                u"Tyle towarów ma niezerowy stan w którymś z magazynów sklepu : 2\r\nCzy na pewno usunąć?"_s);
            EXPECT_EQ(Komunikaty[0].Tytul, u"Niezerowy stan towaru w sklepach"_s);
            EXPECT_EQ(Komunikaty[0].Flagi, p.Flagi);
        } else {
            EXPECT_EQ(Komunikaty.size(), 1u) << opis;
        }
        EXPECT_TRUE(Komunikaty.back().Tekst.contains(QString::fromUtf16(p.Linia) + u"\r\n"_s))
            << Komunikaty.back().Tekst.toStdString();
    }
}

// The shops found carrying one goods item must not narrow the warehouse check of the goods after it.
TEST_P(GrupowaZmianaStatusuTest, AGoodsHeldBackForShopStockLeavesTheNextGoodsCheckedOnEveryWarehouse)
{
    // Created and marked before bezStanu, so that the goods held back for shop stock come ahead of
    // the goods whose check is being watched.
    const int wSklepie = DodajTowar(u"A"_s, {{u"CKU"_s, u"CA"_s}});
    const int bezStanu = DodajTowar(u"B"_s);
    Baza().ExecSQL(u"delete from Sklep"_s);
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu, MagId) values (4, 4, 7)"_s);
    Baza().ExecSQL(u"insert into SklepTowar (SklepId, SklepTowId, TowId) values (4, 40, :T)"_s,
                   {{u"T"_s, wSklepie}});
    // The stock of 3 is written to SklepIstw alone, with no row in Istw. That is why the goods
    // item is counted in ZNiezerowymStanem below while IleZeStanemWMagazynie stays 0.
    Baza().ExecSQL(u"insert into SklepIstw (SklepId, SklepTowId, MagId, StanMag) values (4, 40, 7, 3)"_s);
    UstawKonfiguracje(u"Centrala"_s, u"UsuwanieTowaruZCKUZeStanemWSklepach"_s, u"0"_s);
    auto centrala = Centrala();
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(wSklepie);
    zaznaczone.Add(bezStanu);
    TQORGrupowaZmianaStatusuTowaru zmiana(zaznaczone, centrala.get());
    EXPECT_TRUE(Uruchom(zmiana, Usun));
    EXPECT_EQ(Aktywny(wSklepie), 1);
    EXPECT_EQ(Aktywny(bezStanu), 0);
    EXPECT_EQ(zmiana.IleZeStanemWMagazynie, 0);
    EXPECT_EQ(zmiana.ZNiezerowymStanem.GetCount(), 1);
}

TEST_P(GrupowaZmianaStatusuTest, SaleOutDateRoundTripsThroughTheGoodsRecordAndNoveltyIsWritten)
{
    // StatusZam is already the 3 chosen below, so the status needs no change but the date does:
    // the status counter stays at 0 and the date counter goes to 1.
    const int towId = DodajTowar(u"1"_s, {{u"StatusZam"_s, 3}});
    // The sale-out date is kept as text, year first, in a Notatki row with Kolejnosc 137. An older
    // date is put there so the test can tell replacing it from adding a second row.
    Baza().ExecSQL(
        u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 137, '20240101', 0)"_s,
        {{u"T"_s, towId}});
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(towId);
    const TDateTime data = TDateTime::EncodeDate(2026, 3, 15);
    auto wybor = [&](TQORGrupowaZmianaStatusuTowaru& z) {
        z.ZmianaStatusuDoZam = true;
        z.StatusZam = 3;
        z.WyprzedazDo = data;
        z.ZmianaNowosci = true;
        z.NowoscOd = int(TDateTime::EncodeDate(2026, 1, 2).Value());
        z.NowoscPrzez = 14;
    };
    TQORGrupowaZmianaStatusuTowaru zmiana(zaznaczone, &Wykazy());
    EXPECT_TRUE(Uruchom(zmiana, wybor));
    EXPECT_EQ(zmiana.IleZmienionychDatWyprzedazy, 1);
    EXPECT_EQ(zmiana.IleZmienionychStatusowDoZam, 0);
    EXPECT_EQ(zmiana.IleZmienionychNowosci, 1);
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 137 and Tekst = '20260315'"_s), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 137"_s), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 204"_s), 1);
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    towar->Wczytaj(towId);
    // Both sides are cut to whole days, so a time of day in either value cannot make them differ.
    EXPECT_EQ(std::floor(towar->PodajWyprzedazDo().Value()), std::floor(data.Value()));
    EXPECT_EQ(towar->PodajNowoscOd().Value(), TDateTime::EncodeDate(2026, 1, 2).Value());
    EXPECT_EQ(towar->PodajNowoscPrzez(), 14);

    // The same choices again: nothing left to write.
    TQORGrupowaZmianaStatusuTowaru drugi(zaznaczone, &Wykazy());
    // Status, date and novelty all match what is stored now, and the goods item counts as skipped
    // once, not once for each choice.
    EXPECT_TRUE(Uruchom(drugi, wybor));
    EXPECT_EQ(drugi.IlePominietych, 1);
}

// Which controls the user may use, by rights 296, 297 and 272.
TEST_P(GrupowaZmianaStatusuTest, TheDialogsControlsFollowTheRights)
{
    // The first three flags say which change boxes are enabled, the last whether ticking the
    // second one really opens its list. That takes both 296 and 272: with 296 alone the box is
    // enabled, but the tick is taken back.
    struct Przypadek {
        QList<int> Prawa;
        bool Status, DoZam, Nowosc, StatusDoZamWlaczony;
    };
    const std::vector<Przypadek> przypadki{{{297}, true, false, false, false},
                                           {{296}, false, true, true, false},
                                           {{296, 272}, false, true, true, true},
                                           {{296, 297, 272}, true, true, true, true}};
    UstawKonfiguracje(u"Wykazy"_s, u"DomyslnieDniNowosciTowaru"_s, u"9"_s);
    for (const Przypadek& p : przypadki) {
        Baza().ExecSQL(u"delete from Uprawnienie"_s);
        for (int k : p.Prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) select UzId, :R from Uzytkownik"_s,
                           {{u"R"_s, k}});
        // The connection and wykazy are made anew after the rights are written, so nothing held by
        // an earlier case's objects plays a part. The order of declarations matters too: okno
        // works on zmiana, and wykazy uses baza through a raw pointer, so each must be destroyed
        // before what it depends on.
        const std::unique_ptr<TQORBazaDanych> baza = Db().NowePolaczenie();
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
        TMacSetOfIntegers zaznaczone;
        zaznaczone.Add(1);
        TQORGrupowaZmianaStatusuTowaru zmiana(zaznaczone, wykazy.get());
        TFmQORGrupowaZmianaStatusuTowaru okno(nullptr, zmiana);
        okno.DostosujWszystkieKontrolki();
        EXPECT_EQ(okno.CbZmianaStatusTowaru->isEnabled(), p.Status) << p.Prawa.size();
        EXPECT_EQ(okno.CbZmianaStatusDoZam->isEnabled(), p.DoZam);
        EXPECT_EQ(okno.CbZmianaNowosc->isEnabled(), p.Nowosc);
        // setChecked works on a disabled box as well, so with right 297 alone the tick goes in and
        // ZmianaKontrolki has to take it out again.
        okno.CbZmianaStatusDoZam->setChecked(true);
        okno.ZmianaKontrolki(okno.CbZmianaStatusDoZam);
        EXPECT_EQ(okno.CbStatusDoZam->isEnabled(), p.StatusDoZamWlaczony);
        EXPECT_EQ(okno.CbZmianaStatusDoZam->isChecked(), p.StatusDoZamWlaczony);
        okno.UstawStanKontrolek();
        // No other change is ticked in this window, so OK is enabled just when the tick has
        // survived.
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"OK"_s).isEnabled(), p.StatusDoZamWlaczony);
        // The sale-out date starts a month after the server's day and is open for status 3 only.
        const int dzis = int(std::floor(baza->PobierzCzasSerwera().Value()));
        // The month is a fixed 31 days: 15 March 2026 gives 15 April, but 1 February 2026 gives 4
        // March.
        EXPECT_EQ(okno.DtpWyprzedaz->date(), TDateTime(double(dzis + 31)).ToQDateTime().date());
        okno.CbStatusDoZam->setCurrentIndex(3);
        okno.ZmianaKontrolki(okno.CbStatusDoZam);
        EXPECT_EQ(okno.DtpWyprzedaz->isEnabled(), p.StatusDoZamWlaczony);
    }

    // Days typed: 0 gives 1 ("dzień"), no number parameter 87 ("dni").
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(1);
    TQORGrupowaZmianaStatusuTowaru zmiana(zaznaczone, &Wykazy());
    TFmQORGrupowaZmianaStatusuTowaru okno(nullptr, zmiana);
    okno.DostosujWszystkieKontrolki();
    okno.CbZmianaNowosc->setChecked(true);
    okno.ZmianaKontrolki(okno.CbZmianaNowosc);
    okno.CbNowosc->setChecked(true);
    okno.ZmianaKontrolki(okno.CbNowosc);
    EXPECT_EQ(zmiana.NowoscPrzez, 9);
    EXPECT_EQ(zmiana.NowoscOd, int(std::floor(TdtTools::Date().Value())));
    struct Dni {
        const char16_t* Tekst;
        int Wynik;
        const char16_t* Etykieta;
    };
    for (const Dni& d :
         {Dni{u"0", 1, u"dzień"}, Dni{u"-3", 1, u"dzień"}, Dni{u"abc", 9, u"dni"}, Dni{u"12", 12, u"dni"}}) {
        okno.MEdNowoscPrzez->setText(QString::fromUtf16(d.Tekst));
        // A number below 1 is raised to 1, so -3 ends like 0. The label follows the resulting
        // number and not the text typed.
        okno.AkceptujKontrolke(okno.MEdNowoscPrzez);
        EXPECT_EQ(zmiana.NowoscPrzez, d.Wynik) << QString::fromUtf16(d.Tekst).toStdString();
        EXPECT_EQ(okno.LblNowoscDni->text(), QString::fromUtf16(d.Etykieta));
    }
    // CbZmianaNowosc stays ticked, so the novelty is still to be changed, now with 0 for both its
    // start and its days.
    okno.CbNowosc->setChecked(false);
    okno.ZmianaKontrolki(okno.CbNowosc);
    EXPECT_EQ(zmiana.NowoscPrzez, 0);
    EXPECT_EQ(zmiana.NowoscOd, 0);

    // The question names the goods in the plural, unlike the window; No keeps the window open.
    okno.CbZmianaStatusTowaru->setChecked(true);
    okno.ZmianaKontrolki(okno.CbZmianaStatusTowaru);
    // 7 answers No. The question must then be the only message, so no report follows, and the
    // service password is not asked for.
    Odpowiedzi = {7};
    okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    ASSERT_EQ(Komunikaty.size(), 1u);
    // The novelty ticked above asks its own line too.
    EXPECT_TRUE(Komunikaty[0].Tekst.startsWith(u"Czy ustawić teraz statusy towarów na \"Aktywny\"\r\n"_s));
    EXPECT_TRUE(Komunikaty[0].Tekst.endsWith(u"\r\ndla 1 towaru?\r\n"_s));
    EXPECT_EQ(Komunikaty[0].Tytul, u"Grupowa zmiana statusu towarów"_s);
    EXPECT_EQ(Komunikaty[0].Flagi, 292);
    EXPECT_EQ(Weryfikacje, 0);
}

} // namespace
