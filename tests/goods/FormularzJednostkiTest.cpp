/*
 * Opens the unit-of-measure form on a record, works it with typed keys, combo signals and F2, and
 * checks what the JM table holds afterwards. Each test sets the rights before opening the form,
 * takes a record from Jednostka and passes it to Edytuj with a callback that runs against the open
 * form. Checks on widgets sit inside that callback, while checks on stored data follow once Edytuj
 * has returned. Between them the tests cover length limits, trimming, the mapping of combo entries
 * to precision codes, refused saves and the read-only states.
 */
#include "goods/DmQORJednostka.h"
#include "goods/ui/FmQORFormularzJednostki.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <QTest>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace
{

class FormularzJednostkiTest : public FormularzeSlownikowTest
{
protected:
    int Kod(int id) { return Liczba(u"select Precyzja from JM where JMId = :I"_s, {{u"I"_s, id}}); }
    // centrJMId is pasted into the statement as SQL text instead of being bound, so it must be a
    // literal such as null or 7; null makes a unit that does not come from head office.
    int NowaJednostka(const QString& nazwa, int kod, const QString& centrJMId = u"null"_s)
    {
        Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja, CentrJMId) values (:N, :P, "_s + centrJMId + u')',
                       {{u"N"_s, nazwa}, {u"P"_s, kod}});
        return Baza().PobierzAutoId();
    }
    // With the default id of -1 nothing is loaded, and the form treats the record as a new unit;
    // an id of 0 or above loads that row first.
    auto Jednostka(int id = -1)
    {
        auto j = TDmQORWDBase::Utworz<TDmQORJednostka>(nullptr, &W());
        if (id >= 0)
            j->Wczytaj(id);
        return j;
    }
};

TRELVO_NA_OBU_SILNIKACH(FormularzJednostkiTest);

// A name typed longer than its column stops at the column's length: the card saves it, where the server
// would refuse the whole record in its own words and the embedded database would keep more than it holds.
TEST_P(FormularzJednostkiTest, ANameTypedLongerThanItsColumnStopsAtItsLength)
{
    ZPrawami({1});
    auto j = Jednostka();
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    EXPECT_TRUE((Edytuj<TFmQORFormularzJednostki>(*j, [](TFmQORFormularzJednostki& okno) {
        okno.EdNazwa->setFocus();
        QTest::keyClicks(okno.EdNazwa, QString(50, u'k'));
        Zatwierdz(okno.EdNazwa, okno.CbPrecyzja);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    })));
    EXPECT_EQ(Liczba(u"select count(*) from JM where Nazwa = :N"_s, {{u"N"_s, QString(40, u'k')}}), 1);
}

TEST_P(FormularzJednostkiTest, ANewUnitIsTypedSavedAndShownAgain)
{
    ZPrawami({1});
    auto j = Jednostka();
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    EXPECT_TRUE((Edytuj<TFmQORFormularzJednostki>(*j, [](TFmQORFormularzJednostki& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowa jednostka miary"_s);
        EXPECT_EQ(okno.CbPrecyzja->count(), 6);
        WpiszIOpusc(okno.EdNazwa, u"  paczka "_s, okno.CbPrecyzja);
        okno.CbPrecyzja->setCurrentIndex(4);
        // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so the
        // test emits it by hand to have the form take the new entry.
        emit okno.CbPrecyzja->activated(4);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    })));
    const int id = j->PodajId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Liczba(u"select count(*) from JM where Nazwa = 'paczka'"_s), 1);
    EXPECT_EQ(Kod(id), 2);
    auto ponownie = Jednostka(id);
    Edytuj<TFmQORFormularzJednostki>(*ponownie, [id](TFmQORFormularzJednostki& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Jednostka miary [%1]"_s.arg(id));
        EXPECT_EQ(okno.EdNazwa->text(), u"paczka"_s);
        EXPECT_EQ(okno.CbPrecyzja->currentText(), u"0.01"_s);
    });
}

TEST_P(FormularzJednostkiTest, EachEntryStoresItsOwnCode)
{
    ZPrawami({1});
    struct TPrzypadek {
        int Przed;
        const char* Widac;
        int Wpis;
        int Po;
    };
    // A stored 5 reads as thousandths; quarters switched to tenths or halves keep only the entry's code.
    for (const TPrzypadek p : {TPrzypadek{5, "0.001", 5, 3},
                               {-2, "1, sprzedaż na ćwiartki", 3, 1},
                               {-2, "1, sprzedaż na ćwiartki", 1, -1},
                               {-1, "1, sprzedaż na połówki", 2, 0},
                               {0, "1", 0, -2},
                               {3, "0.001", 4, 2}}) {
        // Rows pile up over the loop and the form refuses a repeated name, so each case gets its
        // own; adding 10 keeps the number positive, as in J8_3 for code -2 and entry 3.
        const int id = NowaJednostka(u"J%1_%2"_s.arg(p.Przed + 10).arg(p.Wpis), p.Przed);
        auto j = Jednostka(id);
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        Edytuj<TFmQORFormularzJednostki>(*j, [p](TFmQORFormularzJednostki& okno) {
            EXPECT_EQ(okno.CbPrecyzja->currentText(), QString::fromUtf8(p.Widac)) << p.Przed;
            okno.CbPrecyzja->setCurrentIndex(p.Wpis);
            emit okno.CbPrecyzja->activated(p.Wpis);
            OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        });
        EXPECT_EQ(Kod(id), p.Po) << p.Przed << " -> " << p.Wpis;
    }
}

TEST_P(FormularzJednostkiTest, ARefusedSaveKeepsTheFormOpenAndWritesNothing)
{
    ZPrawami({1});
    NowaJednostka(u"kg"_s, 3);
    // The spaces around kg do not count in the comparison, so it clashes with the stored row. The
    // numbers only pick the expected wording and label failures.
    for (const auto& [nazwa, kod] : {std::pair{u""_s, 2837}, std::pair{u" kg "_s, 2838}}) {
        auto j = Jednostka();
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        bool otwarte = false;
        Edytuj<TFmQORFormularzJednostki>(*j, [&](TFmQORFormularzJednostki& okno) {
            WpiszIOpusc(okno.EdNazwa, nazwa, okno.CbPrecyzja);
            OknaTestowe::Klawisz(&okno, Qt::Key_F2);
            otwarte = okno.isVisible();
        });
        EXPECT_TRUE(otwarte) << kod;
        ASSERT_EQ(odpowiedzi.Pytania.size(), 2u) << kod;
        EXPECT_EQ(odpowiedzi.Pytania[1].Tekst.contains(kod == 2837 ? u"pustą nazwą"_s : u"o tej nazwie"_s),
                  true)
            << odpowiedzi.Pytania[1].Tekst.toStdString();
        EXPECT_EQ(Liczba(u"select count(*) from JM"_s), 1);
    }
}

TEST_P(FormularzJednostkiTest, WithoutTheRightOrUnderHeadOfficeTheUnitIsReadOnly)
{
    const int zCentrali = NowaJednostka(u"centralna"_s, 0, u"7"_s);
    const int wlasna = NowaJednostka(u"sklepowa"_s, 0);
    // Returns true only when name, precision and OK are all disabled; false means at least one is
    // enabled. The inner check ties that answer to CzyMoznaZapisac.
    auto tylkoOdczyt = [this](int id) {
        auto j = Jednostka(id);
        bool wynik = false;
        Edytuj<TFmQORFormularzJednostki>(*j, [&](TFmQORFormularzJednostki& okno) {
            wynik = !okno.EdNazwa->isEnabled() && !okno.CbPrecyzja->isEnabled() &&
                    !Przycisk(okno, okno.PodajStatBar(), "OK").GetEnabled();
            EXPECT_EQ(wynik, !okno.CzyMoznaZapisac());
        });
        return wynik;
    };
    ZPrawami({});
    EXPECT_TRUE(tylkoOdczyt(wlasna));
    ZPrawami({1});
    EXPECT_FALSE(tylkoOdczyt(wlasna));
    EXPECT_FALSE(tylkoOdczyt(zCentrali));
    // A shop whose head office imposes its units keeps head office's own.
    Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
    Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"3"_s);
    Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"NarzucacSklepomJednostkiMiary"_s, u"1"_s);
    ZPrawami({1});
    EXPECT_TRUE(tylkoOdczyt(zCentrali));
    EXPECT_FALSE(tylkoOdczyt(wlasna));
    // Taken out again so that the last step, and tests run later, do not start with this setting
    // still at 5.
    Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
    // Goods managed by the outside head-office system: every unit.
    ZPrawami({1});
    W().WymianaZCentrala = true;
    FPolaczenie->ZapiszWartoscKonfiguracji(u"KontrolaCentralna"_s, u"ZarzTowK"_s, u"1"_s);
    // Reloading comes after the flag and the configuration value are both set, so that the form
    // opened next works with them.
    W().WczytajWszystkieGrupy();
    EXPECT_TRUE(tylkoOdczyt(wlasna));
}

} // namespace
