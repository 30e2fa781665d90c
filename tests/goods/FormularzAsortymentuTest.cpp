/*
 * Drives the assortment card window as a user would and checks what the record and the database
 * hold afterwards. Each test makes a data module with Asortyment, opens the card on it with Edytuj
 * and types, presses F2 or reads controls inside the lambda. Saved values are read back through a
 * second data module loaded by id, so the comparison is with the stored row and not with the
 * object just edited. TOdpowiedzi stands for the user at the message boxes: it gives the queued
 * answers and keeps the texts in Pytania, so it is created before the window opens.
 */
#include "framework/ui/MEditor.h"
#include "goods/DmQORAsortyment.h"
#include "goods/ui/FmQORFormularzAsortymentu.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <QTest>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

class FormularzAsortymentuTest : public FormularzeSlownikowTest
{
protected:
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        // A skip raised in the base SetUp returns from that method alone, so without this check
        // the rights would be set on a fixture that was not prepared.
        if (IsSkipped())
            return;
        ZPrawami({7});
    }
    // With the default -1 nothing is loaded and the caller gets a fresh record; an id from 0 up is
    // read from the database.
    auto Asortyment(int id = -1)
    {
        auto a = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, &W());
        if (id >= 0)
            a->Wczytaj(id);
        return a;
    }
    // Stores an assortment without opening the window and returns the id from Zapisz. A rodzic
    // below 0 leaves the parent unset, which makes a top-level assortment.
    int Nowy(const QString& nazwa, int rodzic = -1, bool ukryty = false)
    {
        auto a = Asortyment();
        a->UstawNazwe(nazwa);
        if (rodzic >= 0)
            a->UstawRodzica(rodzic);
        a->UstawUkrytyNaPanelach(ukryty);
        return a->Zapisz();
    }
    // Types into an editor and leaves it, as the user does.
    static void Wpisz(TFmQORFormularzAsortymentu& okno, TMEditor* e, const QString& tekst)
    {
        // The focus has to be in the editor first, as only then does moving it to EdNazwa make the
        // editor lose it and take its text. For the same reason this helper does not suit EdNazwa
        // itself.
        e->setFocus();
        e->setText(tekst);
        okno.EdNazwa->setFocus();
    }
};

TRELVO_NA_OBU_SILNIKACH(FormularzAsortymentuTest);

// A name typed longer than its column stops at the column's length, and the card saves it.
TEST_P(FormularzAsortymentuTest, ANameTypedLongerThanItsColumnStopsAtItsLength)
{
    auto a = Asortyment();
    // The queued 6 answers Yes to the saving question that F2 brings up.
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    Edytuj<TFmQORFormularzAsortymentu>(*a, [](TFmQORFormularzAsortymentu& okno) {
        okno.EdNazwa->setFocus();
        // Key events pass through the editor's own input handling one character at a time. Of the
        // 130 typed here the last 10 must be dropped, which leaves the 120 expected below.
        QTest::keyClicks(okno.EdNazwa, QString(130, u'k'));
        Zatwierdz(okno.EdNazwa, okno.MEdMarza);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    ASSERT_GT(a->PodajId(), 0);
    EXPECT_EQ(Asortyment(a->PodajId())->PodajNazwe(), QString(120, u'k'));
}

TEST_P(FormularzAsortymentuTest, ModifiersAndTheStockIndexTakeWhatTheUserTypes)
{
    auto a = Asortyment();
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    Edytuj<TFmQORFormularzAsortymentu>(*a, [&](TFmQORFormularzAsortymentu& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowy asortyment"_s);
        EXPECT_EQ(K<QLabel>(okno, "LblRodzic")->text(), u"To będzie jeden z głównych asortymentów."_s);
        EXPECT_FALSE(okno.EdRodzic->isVisibleTo(&okno));
        // A zero margin reads empty and shows "0" for editing.
        EXPECT_EQ(okno.MEdMarza->text(), QString());
        okno.MEdMarza->setFocus();
        EXPECT_EQ(okno.MEdMarza->text(), u"0"_s);
        // The spaces round the name are typed on purpose: the stored name is compared with the
        // bare "Napoje".
        WpiszIOpusc(okno.EdNazwa, u" Napoje "_s, okno.MEdMarza);
        Wpisz(okno, okno.MEdMarza, u"10"_s);
        // A negative discount is not kept: the field goes empty on leaving and the record is saved
        // with zero.
        Wpisz(okno, okno.MEdHurtRabat, u"-5"_s);
        EXPECT_EQ(okno.MEdHurtRabat->text(), QString());
        struct TZapas {
            const char* Tekst;
            const char* Widac;
        };
        // The rows share one editor and build on each other. "abc" shows 7 because the row before
        // left 7 there, "-3" and "0" both clear the field, and the closing 12 is the value the
        // save stores.
        for (const TZapas z : {TZapas{"7", "7"}, {"abc", "7"}, {"-3", ""}, {"0", ""}, {"12", "12"}}) {
            Wpisz(okno, okno.MEdZapas, QString::fromLatin1(z.Tekst));
            EXPECT_EQ(okno.MEdZapas->text(), QString::fromLatin1(z.Widac)) << z.Tekst;
        }
        okno.CbDostepnyNaBonowniku->setChecked(false);
        // setChecked changes the box without emitting clicked, so the signal is sent by hand,
        // after the state, for a handler that reads the box.
        emit okno.CbDostepnyNaBonowniku->clicked(false);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    ASSERT_GT(a->PodajId(), 0);
    auto zapisany = Asortyment(a->PodajId());
    EXPECT_EQ(zapisany->PodajNazwe(), u"Napoje"_s);
    // The 10 typed as a margin must come back as the raw amount 1000.
    EXPECT_EQ(zapisany->PodajMarze(), Currency::FromRaw(1000));
    EXPECT_TRUE(zapisany->PodajRabatHurtowy().IsZero());
    EXPECT_EQ(zapisany->PodajWskaznikZapasu(), 12);
    EXPECT_FALSE(zapisany->CzyDostepnyNaBonowniku());
    Edytuj<TFmQORFormularzAsortymentu>(*zapisany, [&](TFmQORFormularzAsortymentu& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Asortyment [%1]"_s.arg(a->PodajId()));
        EXPECT_FALSE(okno.MEdMarza->text().isEmpty());
        EXPECT_EQ(okno.MEdZapas->text(), u"12"_s);
        EXPECT_FALSE(okno.CbDostepnyNaBonowniku->isChecked());
    });
}

TEST_P(FormularzAsortymentuTest, AModifierOutOfRangeIsRefusedWithTheRange)
{
    auto a = Asortyment();
    // No answer is queued, yet a message shown is still recorded, so the size of Pytania counts
    // the refusals.
    OknaTestowe::TOdpowiedzi odpowiedzi;
    Edytuj<TFmQORFormularzAsortymentu>(*a, [&](TFmQORFormularzAsortymentu& okno) {
        Wpisz(okno, okno.MEdMarza, u"1000000000"_s);
        // A failed ASSERT leaves the lambda alone, not the whole test, but that is enough to keep
        // the next line from indexing an empty list.
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.contains(u"Dopuszczalny zakres:"_s))
            << odpowiedzi.Pytania[0].Tekst.toStdString();
        // The refused number never reached the record, whose margin is still the zero it began
        // with.
        EXPECT_TRUE(a->PodajMarze().IsZero());
        Wpisz(okno, okno.MEdMarza, u"x"_s);
        EXPECT_EQ(odpowiedzi.Pytania.size(), 2u);
    });
}

// The stock indicator reads its number as the other number fields do: the grouped form is a number, and a
// text that is no whole number of days the record can hold is refused with the catalogue's word, the value
// and the text before it kept.
TEST_P(FormularzAsortymentuTest, TheStockIndicatorIsReadAsEveryNumberField)
{
    auto a = Asortyment();
    OknaTestowe::TOdpowiedzi odpowiedzi;
    Edytuj<TFmQORFormularzAsortymentu>(*a, [&](TFmQORFormularzAsortymentu& okno) {
        Wpisz(okno, okno.MEdZapas, u"1 234"_s);
        EXPECT_EQ(a->PodajWskaznikZapasu(), 1234);
        EXPECT_TRUE(odpowiedzi.Pytania.empty());
        // The largest 32-bit signed number is still accepted, so the limit itself lies inside the
        // range.
        Wpisz(okno, okno.MEdZapas, u"2147483647"_s);
        EXPECT_EQ(a->PodajWskaznikZapasu(), 2147483647);
        // The fraction is cut off and not rounded: 7,9 gives 7. This 7 is also the value that the
        // refusals below must leave in place.
        Wpisz(okno, okno.MEdZapas, u"7,9"_s);
        EXPECT_EQ(a->PodajWskaznikZapasu(), 7);
        // 3000000000 is a whole number but lies above 2147483647; the others are readable as
        // floating-point values and still fit no day count.
        for (const char* tekst : {"3000000000", "1e300", "inf", "nan", "-1e300"}) {
            // Counting before each text shows that it brings exactly one message, however many
            // came earlier.
            const size_t pytania = odpowiedzi.Pytania.size();
            Wpisz(okno, okno.MEdZapas, QString::fromLatin1(tekst));
            EXPECT_EQ(a->PodajWskaznikZapasu(), 7) << tekst;
            EXPECT_EQ(okno.MEdZapas->text(), u"7"_s) << tekst;
            ASSERT_EQ(odpowiedzi.Pytania.size(), pytania + 1) << tekst;
            EXPECT_TRUE(odpowiedzi.Pytania.back().Tekst.contains(u"Błąd wprowadzania ilości lub kwoty"_s))
                << odpowiedzi.Pytania.back().Tekst.toStdString();
        }
    });
}

TEST_P(FormularzAsortymentuTest, RightsByLevelHeadOfficeAndAHiddenParent)
{
    const int glowny = Nowy(u"Główny"_s, -1, true);
    const int pod = Nowy(u"Pod"_s, glowny);
    // Opens the card of the given id and returns whether the name can be edited. The margin field
    // and the OK button must agree with the name, so one flag describes the whole card.
    auto czyEdycja = [this](int id) {
        auto a = Asortyment(id);
        bool wynik = false;
        Edytuj<TFmQORFormularzAsortymentu>(*a, [&](TFmQORFormularzAsortymentu& okno) {
            wynik = okno.EdNazwa->isEnabled();
            EXPECT_EQ(okno.MEdMarza->isEnabled(), wynik);
            EXPECT_EQ(FormularzeSlownikowTest::Przycisk(okno, okno.PodajStatBar(), "OK").GetEnabled(), wynik);
        });
        return wynik;
    };
    struct TPrzypadek {
        std::vector<int> Prawa;
        bool Glowny, Pod;
    };
    // Right 7 opens both levels, 133 the top-level assortment alone, 134 the child alone, and an
    // empty list neither.
    for (const TPrzypadek& p :
         {TPrzypadek{{7}, true, true}, {{133}, true, false}, {{134}, false, true}, {{}, false, false}}) {
        ZPrawami(p.Prawa);
        EXPECT_EQ(czyEdycja(glowny), p.Glowny);
        EXPECT_EQ(czyEdycja(pod), p.Pod);
    }
    ZPrawami({7});
    // Right 7 is held again, so the lock must come from the head office exchange together with the
    // setting. The setting is written before the groups are read, or the reading would miss it.
    W().WymianaZCentrala = true;
    FPolaczenie->ZapiszWartoscKonfiguracji(u"KontrolaCentralna"_s, u"ZarzTowK"_s, u"1"_s);
    W().WczytajWszystkieGrupy();
    EXPECT_FALSE(czyEdycja(glowny));

    // A new child of a hidden assortment starts hidden; without the category switch its button is off.
    ZPrawami({7});
    // This record is never saved. Its hidden flag comes from the parent, stored above with ukryty
    // set to true.
    auto nowy = Asortyment();
    nowy->UstawRodzica(glowny);
    Edytuj<TFmQORFormularzAsortymentu>(*nowy, [](TFmQORFormularzAsortymentu& okno) {
        EXPECT_TRUE(okno.CbUkrytyNaPanelach->isChecked());
        EXPECT_EQ(okno.EdRodzic->text(), u"Główny"_s);
        EXPECT_FALSE(okno.SbPrzydzialKategorii->isEnabled());
        EXPECT_TRUE(okno.SbPrzydzialKategorii->font().bold());
        // Ctrl+K is left unhandled, so it opens nothing.
        EXPECT_FALSE(okno.ObsluzPrzycisk(
            &FormularzeSlownikowTest::Przycisk(okno, okno.PodajStatBar(), "PrzydzialKategorii"), true, true));
    });
}

} // namespace
