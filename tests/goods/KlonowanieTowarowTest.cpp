/*
 * Exercises the group operation that clones marked goods, and the dialog that asks for the
 * percentage of price loss. A run skips goods that can't be cloned, and for each other one saves a
 * clone and a transfer template, then ties both goods to the template through a note with order
 * number 23. The helpers follow that note to find a clone, and a second run uses it to see what is
 * already done. Handlers for messages, password and percentage are replaced globally, so they are
 * cleared after use.
 */
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORWzorzec.h"
#include "goods/DmQORKodWazony.h"
#include "goods/KlonowanieTowarow.h"
#include "goods/ui/FmQORKlonowanieTowarow.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "framework/ui/MEditor.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"
#include "tests/goods/ZapisPostepu.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class KlonowanieTowarowTest : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        // Each message is kept as text|caption|flags and answered with 1, so no box can stop the
        // run.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty << u"%1|%2|%3"_s.arg(tekst, tytul).arg(flagi);
            return 1;
        });
        // The operator confirms the service password of the group operation.
        TDmQORListaTowarow::UstawWeryfikacjeHasla([](TQORBazaDanych&, int, bool) {});
    }
    void TearDown() override
    {
        // These handlers are set globally and some capture the fixture or a test's locals, so they
        // have to be cleared before those are gone.
        TxTools::UstawObslugeMsgBox({});
        TDmQORListaTowarow::UstawWeryfikacjeHasla({});
        UstawWyborProcentuStratyKlonowania({});
        TowarTest::TearDown();
    }

    // Builds a list with the given goods marked. Both pauses are set to zero so that a run doesn't
    // wait between goods or batches.
    TDmQORWDBase::TModul<TDmQORListaTowarow> Zaznaczone(const std::vector<int>& idy, int procent = 0)
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, &Wykazy());
        lista->PauzaPartiiMs = 0;
        lista->PauzaTowarowMs = 0;
        lista->ProcentStratyKlonowania = procent;
        for (int id : idy)
            lista->ZaznaczoneTowary.Add(id);
        return lista;
    }
    // The clone of a goods item: the other goods its transfer template names.
    int Klon(int towId)
    {
        // Both goods carry a note 23 with the same text, the template's id, so the clone is the
        // other goods with that text. Gives 0 when there is none.
        return Liczba(u"select K.TowId from Notatki N, Notatki K where N.TowId = :T and N.Kolejnosc = 23 "
                      "and K.Kolejnosc = 23 and K.Tekst = N.Tekst and K.TowId <> N.TowId"_s,
                      {{u"T"_s, towId}});
    }
    int Wzorzec(int towId)
    {
        // The note holds the id as text; a missing note gives an empty text and so 0.
        return Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 23"_s, {{u"T"_s, towId}}).toInt();
    }

    QStringList Komunikaty;
};

TRELVO_NA_OBU_SILNIKACH(KlonowanieTowarowTest);

TEST_P(KlonowanieTowarowTest, UnlinkedGoodsGetAClonePricedLowerAndATransferTemplateLinkingBoth)
{
    Parametr(u"PrefixKlonowanegoTowaru"_s, u"Kl. "_s);
    Parametr(u"SufixKlonowanegoTowaru"_s, u" X"_s);
    Parametr(u"CenySprzedazyBrutto"_s, u"0"_s);
    const int a = Zapisany(u"901"_s, [](TDmQORTowar& t) { t.UstawCeneDet(*Currency::FromString(u"3.49")); });
    const int b = Zapisany(u"902"_s);
    // Any note 23 marks goods as already linked, so b is left out of the run, which then counts 1
    // of 2.
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 23, '999', 0)"_s,
                   {{u"T"_s, b}});
    // A transfer template already has the clone's name: the new one ends with a counter instead.
    Baza().ExecSQL(u"insert into Wzorzec (TypWzorca, Nazwa) values (1, 'Kl. Towar 901 X')"_s);

    auto lista = Zaznaczone({a, b}, 10);
    ZapisPostepu postep;
    lista->WykonajKlonowanie(postep);
    EXPECT_EQ(postep.Linia1, u"Operacja klonowania kartotek"_s);
    EXPECT_EQ(postep.Linia2, u"Można wykonać operację dla 1 z zaznaczonych 2"_s);
    EXPECT_EQ(postep.Linie3, QStringList{u"Gotowe dla: 0 z 1"_s});

    // The remaining checks rest on this id, so the test stops here if no clone was found.
    const int klon = Klon(a);
    ASSERT_GT(klon, 0);
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where TowId = :T"_s, {{u"T"_s, klon}}), u"Kl. Towar 901 X"_s);
    EXPECT_FALSE(Tekst(u"select Kod from Towar where TowId = :T"_s, {{u"T"_s, klon}}).isEmpty());
    // 3.49 less 10 % is 3.141; net prices without price endings keep two decimals.
    EXPECT_EQ(Tekst(u"select CenaDet from Towar where TowId = :T"_s, {{u"T"_s, klon}}).toDouble(), 3.14);

    const int wzId = Wzorzec(a);
    EXPECT_EQ(Wzorzec(klon), wzId);
    // Type 1 is a transfer template. Its name takes the counter 1 in place of the suffix X, and
    // Param1 keeps the 10 percent used for the price.
    EXPECT_EQ(Tekst(u"select TypWzorca || '|' || Nazwa || '|' || Param1 from Wzorzec where WzId = :W"_s,
                    {{u"W"_s, wzId}}),
              u"1|Kl. Towar 901 1|10"_s);
    auto wzorzec = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, &Wykazy());
    wzorzec->Wczytaj(wzId);
    ASSERT_EQ(wzorzec->PodajLiczbePozycji(), 2);
    // The template turns one piece of the original into one of the clone: the first position only
    // takes out, the second only brings in.
    EXPECT_EQ(wzorzec->PodajTowar(0), a);
    EXPECT_EQ(wzorzec->PodajIloscMinus(0), Currency::FromInt(1));
    EXPECT_EQ(wzorzec->PodajIloscPlus(0), Currency());
    EXPECT_EQ(wzorzec->PodajTowar(1), klon);
    EXPECT_EQ(wzorzec->PodajIloscPlus(1), Currency::FromInt(1));
    EXPECT_EQ(wzorzec->PodajIloscMinus(1), Currency());

    // A second run finds nothing left: neither the goods nor its clone are cloned again.
    auto znowu = Zaznaczone({a, b, klon});
    ZapisPostepu drugi;
    znowu->WykonajKlonowanie(drugi);
    EXPECT_EQ(drugi.Linia2, u"Można wykonać operację dla 0 z zaznaczonych 3"_s);
    // a, b and the single clone make three, so the second run added nothing.
    EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 3);
}

// Whether goods count as the shop's own depends on the central code CKU: a filled one bars cloning
// in a shop, an empty one allows it.
TEST_P(KlonowanieTowarowTest, AShopClonesOnlyItsOwnGoodsAndHeadOfficeGivesTheCloneANewCentralCode)
{
    const int wlasny = Zapisany(u"906"_s);
    const int centralny = Zapisany(u"907"_s, [](TDmQORTowar& t) { t.UstawCKU(u"100"_s); });
    // Clears the code by SQL so that these goods count as the shop's own.
    Baza().ExecSQL(u"update Towar set CKU = null where TowId = :T"_s, {{u"T"_s, wlasny}});
    UstawNumerSklepu(2);
    ZapisPostepu sklep;
    Zaznaczone({wlasny, centralny})->WykonajKlonowanie(sklep);
    EXPECT_EQ(sklep.Linia2, u"Można wykonać operację dla 1 z zaznaczonych 2"_s);
    EXPECT_GT(Klon(wlasny), 0);
    EXPECT_EQ(Klon(centralny), 0);
    // Ends the shop part. The central goods were skipped there and have no note yet, so they can
    // still be cloned below.
    UstawNumerSklepu(0);

    UstawCentrale(true);
    ZapisPostepu centrala;
    Zaznaczone({centralny})->WykonajKlonowanie(centrala);
    UstawCentrale(false);
    // The clone must get a code of its own: sharing 100 with the original would leave two goods
    // under one central code.
    const QString cku = Tekst(u"select CKU from Towar where TowId = :T"_s, {{u"T"_s, Klon(centralny)}});
    EXPECT_FALSE(cku.isEmpty());
    EXPECT_NE(cku, u"100"_s);
}

// A weighed goods item's clone takes a code of the weighed-code definition the list stands on, completed when
// the settings number weighed codes; a completion that gives nothing leaves the bare prefix and moves the list
// past its last definition, whose prefix the next weighed clone takes.
TEST_P(KlonowanieTowarowTest, WeighedClonesTakeTheCodeOfTheDefinitionTheListStandsOn)
{
    // Two definitions, so that there is a next one to move to. The prefix takes 2 digits and the
    // constant part 4, which with seven question marks makes the 13 characters of the codes used
    // below.
    for (int prefix : {21, 22}) {
        auto k = TDmQORWDBase::Utworz<TDmQORKodWazony>(nullptr, &Wykazy());
        k->UstawPrefix(prefix);
        k->UstawNazwe(u"Waga %1"_s.arg(prefix));
        k->UstawCzescStala(4);
        k->UstawDlugoscPodgrupy(0);
        k->UstawDodatkowaKontrole(true);
        k->UstawPrecyzje(3);
        k->Zapisz();
    }
    auto kodKlonu = [&](int towId) {
        return Tekst(u"select Kod from Towar where TowId = :T"_s, {{u"T"_s, Klon(towId)}});
    };
    Parametr(u"AutomatyczneWazone"_s, u"0"_s);
    Parametr(u"TworzycWlasneWazone"_s, u"2"_s);
    const int numerowany = Zapisany(u"221113???????"_s);
    ZapisPostepu postep;
    Zaznaczone({numerowany})->WykonajKlonowanie(postep);
    // The original starts with 22, yet the clone gets 21, because the definition the list stands
    // on decides and not the original's code. The constant part is filled with the first number,
    // 0001.
    EXPECT_EQ(kodKlonu(numerowany), u"210001???????"_s);

    // Switches the numbering off, so completing a code gives nothing.
    Parametr(u"TworzycWlasneWazone"_s, u"0"_s);
    const int a = Zapisany(u"211111???????"_s);
    const int b = Zapisany(u"211112???????"_s);
    Zaznaczone({a, b})->WykonajKlonowanie(postep);
    // The first clone is left with the bare prefix 21 and the list moves on, so the second gets
    // 22.
    EXPECT_EQ(kodKlonu(a), u"21"_s);
    EXPECT_EQ(kodKlonu(b), u"22"_s);
}

TEST_P(KlonowanieTowarowTest, AFailingGoodsIsRolledBackWholeAndEarlierClonesStay)
{
    const int a = Zapisany(u"901"_s);
    const int b = Zapisany(u"902"_s);
    // The second goods' template cannot be written: a recipe has its name, which the transfer templates'
    // own check does not see.
    Baza().ExecSQL(u"create unique index WzorzecJednaNazwa on Wzorzec (Nazwa)"_s);
    Baza().ExecSQL(u"insert into Wzorzec (TypWzorca, Nazwa) values (0, 'Towar 902')"_s);
    ZapisPostepu postep;
    // The error leaves the run instead of being swallowed; a comes first and is finished by then.
    EXPECT_ANY_THROW(Zaznaczone({a, b})->WykonajKlonowanie(postep));
    // The failing goods' transaction must be closed, or later work would run inside it.
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    EXPECT_GT(Klon(a), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where TowId = :T and Kolejnosc = 23"_s, {{u"T"_s, b}}), 0);
    // The three are a, b and the clone of a.
    EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 3) << "nothing of the failed clone is left";
    EXPECT_EQ(Liczba(u"select count(*) from Wzorzec where TypWzorca = 1"_s), 1);
}

// Follows the menu handler from start to end: rights first, then the question for the percentage,
// then the run and its closing message.
TEST_P(KlonowanieTowarowTest, HandlerNeedsItsRightsAndTheDialogAndReportsTheEnd)
{
    const int a = Zapisany(u"901"_s);
    int pytania = 0;
    // Stands in for the dialog: it receives the percentage to change and the number of marked
    // goods, and returning false means cancelled.
    UstawWyborProcentuStratyKlonowania([&](int& procent, int liczba) {
        ++pytania;
        // The question starts from 0, although the list was given 25.
        EXPECT_EQ(procent, 0);
        EXPECT_EQ(liczba, 1);
        return false;
    });
    Zaznaczone({a}, 25)->PMIAkcjaGrupowaKlonowanieClick();
    EXPECT_EQ(pytania, 1);
    EXPECT_EQ(Klon(a), 0);
    EXPECT_TRUE(Komunikaty.isEmpty()) << "a cancelled dialog ends silently";

    UstawWyborProcentuStratyKlonowania([&](int& procent, int) {
        // The answer comes back through the reference and is kept on the list, where the run reads
        // it.
        procent = 50;
        return true;
    });
    auto lista = Zaznaczone({a});
    lista->PMIAkcjaGrupowaKlonowanieClick();
    EXPECT_EQ(lista->ProcentStratyKlonowania, 50);
    EXPECT_GT(Klon(a), 0);
    EXPECT_EQ(Komunikaty, QStringList{u"Operacja zakończona pomyślnie|Klonowanie kartotek|64"_s});

    // Lacking either right ends the handler before the question is asked, so the counter stays at
    // 0.
    for (int prawo : {296, 24}) {
        pytania = 0;
        UstawWyborProcentuStratyKlonowania([&](int&, int) { return ++pytania, false; });
        BezPraw({prawo});
        Zaznaczone({a})->PMIAkcjaGrupowaKlonowanieClick();
        EXPECT_EQ(pytania, 0) << prawo;
    }
}

// Tests the dialog alone, without the database fixture, so it sets up the settings folder and the
// message handler itself.
TEST(KlonowanieTowarowOkno, PercentIsAWholeNumberAndABadTextKeepsTheDialogOpen)
{
    UstawKatalogUstawien();
    QStringList komunikaty;
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        komunikaty << u"%1|%2|%3"_s.arg(tekst, tytul).arg(flagi);
        return 1;
    });
    // The text is rounded to two decimals first and then cut to a whole number: 7.5 gives 7, but
    // 7,996 becomes 8.00 and gives 8. Comma and point both work, and spaces around the number do
    // no harm.
    struct {
        QString Tekst;
        int Procent;
    } const przypadki[] = {{u"7.5"_s, 7},
                           {u"7,996"_s, 8},
                           {u" 12 "_s, 12},
                           {u"99.99"_s, 99},
                           // The whole price may be lost: 99.996 rounds to 100.
                           {u"100"_s, 100},
                           {u"99.996"_s, 100}};
    for (const auto& p : przypadki) {
        // The second argument is the number of goods shown and the third the starting percentage.
        TFmQORKlonowanieTowarow okno(nullptr, 4, 0);
        okno.DostosujWszystkieKontrolki();
        EXPECT_EQ(okno.LblTowarow->text(), u"4"_s);
        EXPECT_EQ(okno.EdProcent->text(), u"0"_s);
        okno.EdProcent->setText(p.Tekst);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        EXPECT_EQ(okno.PodajWynikModalny(), 1) << p.Tekst.toStdString();
        EXPECT_EQ(okno.PodajProcent(), p.Procent) << p.Tekst.toStdString();
    }

    // A loss above the whole price is refused as a text that is no number is, also one that its cut would
    // make 100, and a gain no whole percent holds.
    for (const QString& zly : {u"abc"_s, u"100.5"_s, u"100.01"_s, u"250"_s, u"-3000000000"_s, u"1e300"_s, u"inf"_s,
                               u"nan"_s}) {
        // Cleared for each text, so that exactly one message is expected per refusal.
        komunikaty.clear();
        TFmQORKlonowanieTowarow okno(nullptr, 4, 3);
        okno.DostosujWszystkieKontrolki();
        okno.EdProcent->setText(zly);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        // A refused text must not close the dialog with OK. The percentage stays at the starting 3
        // and the field shows it again.
        EXPECT_NE(okno.PodajWynikModalny(), 1) << zly.toStdString();
        EXPECT_EQ(okno.PodajProcent(), 3);
        EXPECT_EQ(okno.EdProcent->text(), u"3"_s);
        EXPECT_EQ(komunikaty, QStringList{u"Błędna wartość straty.|Błędna wartość|48"_s});
    }

    int procent = 9;
    // The call below waits for the dialog, so the steps to run while it is open are registered
    // first.
    OknaTestowe::PodczasOkna<TFmQORKlonowanieTowarow>([](TFmQORKlonowanieTowarow& o) {
        o.EdProcent->setText(u"40"_s);
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQORKlonowanieTowarow::PodajProcentStraty(&procent, 2));
    // Cancelling leaves the caller's 9 alone, although 40 was already typed.
    EXPECT_EQ(procent, 9);
    // The handler refers to a local list, so it has to go before the test returns.
    TxTools::UstawObslugeMsgBox({});
}

} // namespace
