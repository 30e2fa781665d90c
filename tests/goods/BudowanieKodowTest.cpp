/*
 * Checks how a list of weighed-code templates completes, numbers, builds, shortens and normalises
 * 13-character codes. A test saves its templates and settings, loads a list with Lista() and hands
 * it a code, which completing, building and normalising rewrite in place. Message boxes are
 * diverted while a test runs: their texts gather in Komunikaty and Odpowiedz supplies the reply,
 * so prompts can be counted and answered.
 */
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "platform/korvel/xTools.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class BudowanieKodowTest : public SlownikiTest
{
protected:
    void SetUp() override
    {
        SlownikiTest::SetUp();
        if (IsSkipped())
            return;
        // The lambda reads Odpowiedz when a box is raised, so a test may change the reply between
        // two calls. It captures this, so the previous handler has to be back before the fixture
        // goes.
        Poprzedni = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int) {
            Komunikaty << tekst;
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox(Poprzedni);
        SlownikiTest::TearDown();
    }

    // The constant part counts the digits after the prefix and includes the subgroup's: 5 with a
    // subgroup of 2 leaves three digits to number.
    void DodajSzablon(int prefix, int stala, int podgrupa, bool kontrola, int precyzja)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKodWazony>(nullptr, &Wykazy());
        k->UstawPrefix(prefix);
        k->UstawNazwe(u"Waga %1"_s.arg(prefix));
        k->UstawCzescStala(stala);
        k->UstawDlugoscPodgrupy(podgrupa);
        k->UstawDodatkowaKontrole(kontrola);
        k->UstawPrecyzje(precyzja);
        k->Zapisz();
    }

    TDmQORWDBase::TModul<TDmQORListaKodowWazonych> Lista()
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, &Wykazy());
        lista->Wczytaj();
        return lista;
    }

    void Wykazy_(const QString& nazwa, const QString& wartosc) { UstawKonfiguracje(u"Wykazy"_s, nazwa, wartosc); }

    QStringList Komunikaty;
    int Odpowiedz = TxTools::idYes;
    TxTools::TObslugaMsgBox Poprzedni;
};

TRELVO_NA_OBU_SILNIKACH(BudowanieKodowTest);

TEST_P(BudowanieKodowTest, CompletesTypedCodesByModeAndNumbersFreeOnes)
{
    DodajSzablon(21, 4, 0, true, 3);
    Wykazy_(u"AutomatyczneWazone"_s, u"1"_s);
    auto lista = Lista();
    struct Przypadek {
        const char16_t* wpisany;
        int tryb;
        bool wynik;
        const char16_t* kod;
    };
    // Digits that fill prefix and constant part, 2 + 4, get seven question marks up to 13
    // characters. A seventh digit is refused in mode 0 but cut off in mode 3, which still refuses
    // a letter or a full 13-digit code. A refused code stays as typed.
    for (const Przypadek& c : {Przypadek{u"211234", 0, true, u"211234???????"}, {u"211234", 1, true, u"211234???????"},
                               {u"211234", 2, true, u"211234???????"}, {u"2112345", 0, false, u"2112345"},
                               {u"2112345", 3, true, u"211234???????"}, {u"21A4", 3, false, u"21A4"},
                               {u"2112345678901", 3, false, u"2112345678901"}}) {
        QString kod = QString::fromUtf16(c.wpisany);
        int prefiks = 0;
        EXPECT_EQ(lista->UzupelnijKodWazony(kod, c.tryb, &prefiks), c.wynik) << kod.toStdString();
        EXPECT_EQ(kod, QString::fromUtf16(c.kod));
    }

    // Numbering a typed prefix: the lowest free number from the first one.
    Wykazy_(u"TworzycWlasneWazone"_s, u"2"_s);
    DodajTowar(u"210001???????"_s);
    DodajTowar(u"210003???????"_s);
    QString kod = u"21"_s;
    // Mode 1 accepts the bare prefix and leaves it alone; mode 0 takes 0002, the gap between the
    // two goods above.
    EXPECT_TRUE(lista->UzupelnijKodWazony(kod, 1));
    EXPECT_EQ(kod, u"21"_s);
    EXPECT_TRUE(lista->UzupelnijKodWazony(kod, 0));
    EXPECT_EQ(kod, u"210002???????"_s);
    EXPECT_TRUE(Komunikaty.isEmpty());

    // Asking, and answering no.
    Wykazy_(u"TworzycWlasneWazone"_s, u"1"_s);
    Odpowiedz = TxTools::idNo;
    kod = u"21"_s;
    EXPECT_FALSE(lista->UzupelnijKodWazony(kod, 0));
    EXPECT_EQ(kod, u"21"_s);
    ASSERT_EQ(Komunikaty.size(), 1);

    // A used-up range: the message outside mode 4, never a number.
    Wykazy_(u"TworzycWlasneWazone"_s, u"2"_s);
    Wykazy_(u"OstatniKodWazony"_s, u"3"_s);
    DodajTowar(u"210002???????"_s);
    Komunikaty.clear();
    // With the last number set to 3 and 0001 to 0003 taken, nothing is free. The code is still the
    // bare 21 that the refused question left behind.
    EXPECT_FALSE(lista->UzupelnijKodWazony(kod, 0));
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_EQ(Komunikaty[0], u"Koniec zakresu numeracji ważonych kodów własnych\r\ndla przedrostka 21."_s);
    EXPECT_FALSE(lista->UzupelnijKodWazony(kod, 4));
    EXPECT_EQ(Komunikaty.size(), 1);
}

TEST_P(BudowanieKodowTest, NumbersAfterTheSubgroupDigits)
{
    DodajSzablon(21, 5, 2, true, 3);
    Wykazy_(u"TworzycWlasneWazone"_s, u"2"_s);
    auto lista = Lista();
    QString kod = u"2107"_s;
    // 07 is the subgroup, so the number gets the remaining 5 - 2 digits: 21, 07, 001 and six
    // question marks. The bare prefix fails below, having no subgroup digits.
    EXPECT_TRUE(lista->UzupelnijKodWazony(kod, 0));
    EXPECT_EQ(kod, u"2107001??????"_s);
    kod = u"21"_s;
    EXPECT_FALSE(lista->UzupelnijKodWazony(kod, 0));
}

TEST_P(BudowanieKodowTest, BuildsFullCodesAndRefusesValuesThatDoNotFit)
{
    DodajSzablon(21, 4, 0, true, 3);
    DodajSzablon(22, 4, 0, true, 0);
    DodajSzablon(23, 3, 0, true, 3);
    auto lista = Lista();
    struct Przypadek {
        const char16_t* wzorzec;
        Currency wartosc;
        bool wynik;
        const char16_t* kod;
    };
    // Raw 12340 is 1.2340, which at three decimals gives the value digits 01234, with a price
    // check digit before them and the code's own after: 211234 1 01234 0. 100 becomes 100000, six
    // digits for five places; prefix 99 has no template.
    for (const Przypadek& c : {
             Przypadek{u"211234???????", Currency::FromRaw(12340), true, u"2112341012340"},
             // No room for the price check digit at six digits: built with 0 there, answered no.
             {u"23123????????", Currency::FromRaw(12340), false, u"231230001234"},
             // Never cut nor signed: the code stays.
             {u"211234???????", Currency::FromInt(100), false, u"211234???????"},
             {u"211234???????", Currency::FromRaw(-12340), false, u"211234???????"},
             {u"991234???????", Currency::FromInt(1), false, u"991234???????"},
         }) {
        QString kod = QString::fromUtf16(c.wzorzec);
        EXPECT_EQ(lista->ZbudujKodWazony(kod, c.wartosc), c.wynik) << kod.toStdString();
        // An expected code may be shorter than 13 characters: for prefix 23 the last digit is not
        // compared.
        const QString oczekiwany = QString::fromUtf16(c.kod);
        EXPECT_EQ(kod.left(oczekiwany.size()), oczekiwany);
    }
    QString kod = u"221234???????"_s;
    EXPECT_TRUE(lista->ZbudujKodWazony(kod, Currency::FromInt(7)));
    EXPECT_EQ(kod.mid(7, 5), u"00007"_s);
}

TEST_P(BudowanieKodowTest, ShortCodesAndCodesOf28)
{
    DodajSzablon(21, 4, 0, true, 3);
    auto lista = Lista();
    QString kod = u"210042???????"_s;
    EXPECT_EQ(lista->PodajKodKrotki(kod), QString());
    Wykazy_(u"KodyKrotkieDoWazonych"_s, u"2"_s);
    EXPECT_EQ(lista->PodajKodKrotki(kod), u"42"_s);
    Wykazy_(u"KodyKrotkieDoWazonych"_s, u"1"_s);
    Wykazy_(u"KodyZaczynajaceSieOdZera"_s, u"1"_s);
    EXPECT_EQ(lista->PodajKodKrotki(kod), u"0042"_s);
    EXPECT_EQ(lista->PodajKodKrotki(u"211500???????"_s), QString());

    kod = u"2812345678901"_s;
    EXPECT_FALSE(lista->NormalizujKod28(kod));
    // The database's switch is read when a list is made.
    UstawKonfiguracje(u"ParametryZewn"_s, u"NormalizowacKody28"_s, u"1"_s);
    EXPECT_FALSE(lista->NormalizujKod28(kod));
    lista = Lista();
    // Normalising keeps the first six digits, zeroes the next six and works out the check digit
    // again: 281234000000 sums to 48 with weights 1 and 3, so it is 2.
    EXPECT_TRUE(lista->NormalizujKod28(kod));
    EXPECT_EQ(kod, u"2812340000002"_s);
    kod = u"2912345678901"_s;
    EXPECT_FALSE(lista->NormalizujKod28(kod));
    EXPECT_EQ(kod, u"2912345678901"_s);
}

} // namespace
