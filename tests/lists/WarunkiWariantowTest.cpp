/*
 * Checks the conditions that DodajWarunkiWariantu appends to a statement text by running them and
 * comparing the ids of the documents that come back. A test inserts rows with Dok, Replika,
 * Rozlicza or plain SQL, sets fields of a TQORWykLadWTle_DokFiltryStale and passes it to Wlasne or
 * Repliki, which build the text for the half without or with shops. Refused input is tested by
 * calling DodajWarunkiWariantu directly. Rows stay in the tables between the checks of one test,
 * so a later expectation also depends on what was inserted earlier.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "tests/lists/DokumentyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
using V = std::vector<int>;

class WarunkiWariantow : public DokumentyTest
{
protected:
    // The base class is named in the return because this method hides the base's Wlasne; without
    // the qualifier the call with a QString would find just this overload and not compile.
    V Wlasne(const TQORWykLadWTle_DokFiltryStale& s, int sortowanie = 12)
    {
        QString t;
        Lista(s)->DodajWarunkiWariantu(t, false, sortowanie);
        return DokumentyTest::Wlasne(t);
    }
    V Repliki(const TQORWykLadWTle_DokFiltryStale& s)
    {
        QString t;
        Lista(s)->DodajWarunkiWariantu(t, true, 12);
        return DokumentyTest::Repliki(t);
    }
    // The settled amount is fixed at 5, so a test that needs another one has to update the row
    // afterwards.
    void Rozlicza(int dok, int rozliczany, int kolejnosc = 1)
    {
        Wykonaj(
            u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie) values (%1, %2, %3, 5)"_s
                .arg(dok)
                .arg(kolejnosc)
                .arg(rozliczany));
    }
};

TRELVO_NA_OBU_SILNIKACH(WarunkiWariantow);

TEST_P(WarunkiWariantow, WyciagBankowyIFakturaDostawcy)
{
    // Invoices 1 to 3; 1 settled by an active statement 10, 2 by the statement 11 being made, 3 by a deleted
    // one.
    for (int id : {1, 2, 3})
        Dok(id, 31, u"Param1=0;Opcja2=0"_s);
    Dok(10, 123);
    Dok(11, 123);
    Dok(12, 123, u"Aktywny=0"_s);
    Rozlicza(10, 1);
    Rozlicza(11, 2);
    Rozlicza(12, 3);
    TQORWykLadWTle_DokFiltryStale wyciag;
    wyciag.Wariant = 1;
    // 10, 11 and 12 are settled by nothing, and the inactive 12 is not filtered out here. Naming
    // 11 as the current document makes its own settlement not count, which brings 2 back.
    EXPECT_EQ(Wlasne(wyciag), (V{3, 10, 11, 12}));
    wyciag.IdDokBiezacego = 11;
    EXPECT_EQ(Wlasne(wyciag), (V{2, 3, 10, 11, 12}));

    // For a correction the kind is that of the document it follows.
    Wykonaj(u"delete from Dok"_s);
    Wykonaj(u"delete from Rozlicza"_s);
    Dok(20, 2, u"Opcja1=4"_s);
    Dok(21, 2, u"Opcja1=1"_s);
    Dok(22, 4, u"Opcja1=1"_s);
    Dok(23, 4, u"Opcja1=4"_s);
    // Each correction carries the opposite Opcja1 to the document it follows: 22 has 1 but follows
    // 20 with 4, and 23 has 4 but follows 21 with 1. A condition that read the correction's own
    // value would swap 22 and 23 in the two results below.
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (22, 20)"_s);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (23, 21)"_s);
    TQORWykLadWTle_DokFiltryStale dostawcy;
    dostawcy.Wariant = 2;
    dostawcy.FiltrRodzajuFaktury = true;
    EXPECT_EQ(Wlasne(dostawcy), (V{20, 23}));
    dostawcy.TypDokDocelowego = 32;
    EXPECT_EQ(Wlasne(dostawcy), (V{22}));
    // A document settled by a payment is still open for an invoice, one settled by another invoice is not.
    Dok(30, 51);
    Dok(31, 31);
    // The settling document's type decides: 30 is of type 51 and leaves 20 in the list, 31 is of
    // type 31 and takes 22 out, so only the result for 32 changes.
    Rozlicza(30, 20);
    Rozlicza(31, 22);
    dostawcy.TypDokDocelowego = 31;
    EXPECT_EQ(Wlasne(dostawcy), (V{20, 23}));
    dostawcy.TypDokDocelowego = 32;
    EXPECT_EQ(Wlasne(dostawcy), (V{}));
}

TEST_P(WarunkiWariantow, ZaliczkiReklamacjeISklepy)
{
    Dok(1, 33, u"Opcja1=0;Opcja2=0;Zaplacono=10"_s);
    Dok(2, 33, u"Opcja1=1;Opcja2=0;Zaplacono=-10"_s);
    Dok(3, 33, u"Opcja1=1;Opcja2=0;Zaplacono=-10"_s);
    // Advance 3 is used up by what it settles.
    Rozlicza(3, 50);
    // The helper wrote 5; the amount has to carry the sign of the advance's -10 and be at least as
    // large to use it up.
    Wykonaj(u"update Rozlicza set Rozliczenie = -20"_s);
    TQORWykLadWTle_DokFiltryStale zaliczki;
    zaliczki.Wariant = 11;
    // The sign of Kwota picks the side: 0 gives the negative advance 2, and the smallest amount
    // above it gives the positive advance 1.
    zaliczki.Kwota = 0;
    EXPECT_EQ(Wlasne(zaliczki), (V{2}));
    zaliczki.Kwota = 0.01L;
    EXPECT_EQ(Wlasne(zaliczki), (V{1}));

    Dok(4, 24, u"Opcja1=2"_s);
    Dok(5, 24, u"Opcja1=3"_s);
    TQORWykLadWTle_DokFiltryStale reklamacje;
    // Sort 41 leaves out document 5 with Opcja1=3, 42 keeps it alone, and 11 does not split them.
    // Documents 1 to 3 are of type 33 and still come back under 41, so the set of types is not
    // itself applied by this text.
    reklamacje.TypyDok.Dodaj(24);
    EXPECT_EQ(Wlasne(reklamacje, 41), (V{1, 2, 3, 4}));
    EXPECT_EQ(Wlasne(reklamacje, 42), (V{5}));
    EXPECT_EQ(Wlasne(reklamacje, 11).size(), 5u);

    Replika(7, 1, 33);
    Replika(8, 2, 33);
    // No set of shops at all means no restriction, while a set that exists but is empty matches no
    // shop; the three checks keep these two states apart.
    TQORWykLadWTle_DokFiltryStale sklepy;
    sklepy.ZrodloDokumentow = 1;
    EXPECT_EQ(Repliki(sklepy), (V{1, 2}));
    sklepy.UtworzSklepy().Dodaj(8);
    EXPECT_EQ(Repliki(sklepy), (V{2}));
    sklepy.UtworzSklepy().Wyczysc();
    EXPECT_EQ(Repliki(sklepy), (V{}));
}

TEST_P(WarunkiWariantow, RozliczeniaZDokumentemRozliczajacymIBez)
{
    // An invoice 1 half paid, of which the payment 9 being edited settled 5; a return 2 unsettled.
    Dok(1, 33, u"DoZaplaty=10;Zaplacono=5;Razem=10"_s);
    Dok(2, 7, u"Razem=3"_s);
    Dok(3, 33, u"DoZaplaty=10;Zaplacono=10;Razem=10"_s);
    Dok(9, 51);
    Rozlicza(9, 3);
    TQORWykLadWTle_DokFiltryStale s;
    s.Wariant = 17;
    s.Naleznosci = true;
    s.TypyDok.Dodaj(33);
    s.TypyDok.Dodaj(7);
    s.PokazBlokady = false;
    // Captures s by reference and makes a new list on each call, so changes to s between the calls
    // take effect.
    const auto indeks = [&] {
        auto lista = Lista(s);
        lista->UstawZakresDat(TDateTime(), TDateTime());
        return Indeks(*lista);
    };
    // A return is open while nothing settles it and its total is not zero.
    EXPECT_EQ(Wlasne(s), (V{1, 2}));
    s.TypyDok.Wyczysc();
    s.TypyDok.Dodaj(33);
    EXPECT_EQ(indeks(), (V{1}));
    // What the payment being edited settles counts as unpaid again.
    s.IdDokRozliczajacego = 9;
    // Payment 9 settled 5 of invoice 3, so of its 10 paid only 5 count against the 10 due, and it
    // joins the half-paid invoice 1.
    EXPECT_EQ(indeks(), (V{1, 3}));
}

TEST_P(WarunkiWariantow, WariantZInnymZrodlemNieJestZbudowany)
{
    // DlaSklepow names the half that must be refused: for 4 the shop half throws and the other
    // builds, for 15 it is the other way round.
    struct {
        int Wariant;
        bool DlaSklepow;
    } przypadki[] = {{4, true},  {5, true},  {9, true},  {11, true},
                     {12, true}, {13, true}, {14, true}, {15, false}};
    for (const auto& p : przypadki) {
        TQORWykLadWTle_DokFiltryStale s;
        s.Wariant = p.Wariant;
        // The text starts non-empty so that the check after the exception shows that nothing was
        // appended before the refusal.
        QString t = u"x"_s;
        try {
            Lista(s)->DodajWarunkiWariantu(t, p.DlaSklepow, 12);
            ADD_FAILURE() << p.Wariant;
        } catch (const EMException& e) {
            EXPECT_EQ(e.MacMessage(), u"Brak implementacji"_s) << p.Wariant;
        }
        EXPECT_EQ(t, u"x"_s) << p.Wariant;
        // The other half builds.
        QString inna;
        EXPECT_NO_THROW(Lista(s)->DodajWarunkiWariantu(inna, !p.DlaSklepow, 12)) << p.Wariant;
    }
}

TEST_P(WarunkiWariantow, RaportPromocjiPrzyjmujeTylkoListyLiczb)
{
    Wykonaj(u"insert into Kasa (KasaId, Nazwa, Numer, Typ) values (4, 'Kasix', 1, 'DF_KSXG')"_s);
    Wykonaj(u"insert into Kasa (KasaId, Nazwa, Numer, Typ) values (5, 'Obca', 2, 'DF_INNA')"_s);
    Wykonaj(
        u"insert into SklepKasa (SklepId, SklepKasaId, Nazwa, Numer, Typ) values (7, 40, 'Kasix', 1, 'DF_KSXN')"_s);
    Dok(1, 21);
    Dok(2, 21);
    Dok(3, 21);
    Wykonaj(u"insert into DokKasa (DokId, KasaId) values (1, 4)"_s);
    Wykonaj(u"insert into DokKasa (DokId, KasaId) values (2, 5)"_s);
    Wykonaj(u"insert into DokKasa (DokId, KasaId) values (3, 4)"_s);
    // Replica 10 is shop 7's copy of receipt 1, replica 11 one without an own copy.
    Replika(7, 10, 21, u"SklepKasaId=40;DokId=1"_s);
    Replika(7, 11, 21, u"SklepKasaId=40"_s);
    Wykonaj(u"insert into Regula (RegulaId, Typ) values (60, 2)"_s);
    Wykonaj(u"insert into RegulaDok (DokId, RegulaId) values (1, 60)"_s);
    Wykonaj(u"insert into SklepRegula (SklepId, SklepRegulaId, Typ) values (7, 61, 2)"_s);
    Wykonaj(u"insert into SklepRegulaDok (SklepId, SklepDokId, SklepRegulaId) values (7, 11, 61)"_s);
    TQORWykLadWTle_DokFiltryStale s;
    s.Wariant = 6;
    // Document 2 drops out through the type of its register 5, even though no list of registers is
    // set.
    EXPECT_EQ(Wlasne(s), (V{1, 3}));
    EXPECT_EQ(Repliki(s), (V{10, 11}));
    // Spaces around the numbers are accepted. Document 1 has a rule of type 2 in RegulaDok; for
    // replicas the shop's own table counts, so 11 passes and 10 does not, although its own copy 1
    // has such a rule.
    s.TypyRegul = u" 1, 2"_s;
    EXPECT_EQ(Wlasne(s), (V{1}));
    EXPECT_EQ(Repliki(s), (V{11}));
    s.TypyRegul.clear();
    s.IdKas = u"4,5 "_s;
    // Naming register 5 does not lift the condition on the register type, so document 2 is still
    // absent.
    EXPECT_EQ(Wlasne(s), (V{1, 3}));
    // The replicas are tested through their own copies, so the one without a copy drops out.
    EXPECT_EQ(Repliki(s), (V{10}));
    // One text that would close the bracket around the list, one with an empty item and one that
    // is no number. Each must throw before the statement text is touched.
    for (const QString& zla : {u"1) or (1=1"_s, u"1,,2"_s, u"x"_s}) {
        s.IdKas = zla;
        QString t;
        EXPECT_THROW(Lista(s)->DodajWarunkiWariantu(t, false, 12), EMException) << zla.toStdString();
        EXPECT_TRUE(t.isEmpty());
        // Cleared so that the next call has a bad TypyRegul only and its exception cannot come
        // from IdKas.
        s.IdKas.clear();
        s.TypyRegul = zla;
        EXPECT_THROW(Lista(s)->DodajWarunkiWariantu(t, true, 12), EMException) << zla.toStdString();
        EXPECT_TRUE(t.isEmpty());
        s.TypyRegul.clear();
    }
}
} // namespace
