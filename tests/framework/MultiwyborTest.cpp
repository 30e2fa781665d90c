/*
 * Checks a list of values that can be ticked and the window that lets the user tick them. The list
 * finds entries by position or by value, and can keep its marks in the user's settings as
 * defaults. Wybierz opens the window registered for the list class, so registration comes before
 * any test, and the window's steps are handed to PodczasOkna before Wybierz is called. The window
 * ticks the caller's own list, so marks changed there outlive a Cancel.
 */
#include "framework/QORListaWartosciDoWyboru.h"
#include "framework/ui/FmQorMultiwybor.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/framework/OknaTestowe.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

using namespace OknaTestowe;

class Multiwybor : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UstawKatalogUstawien();
        TFmQorMultiwybor::Zarejestruj();
    }
    // The registration is static and would outlast this suite, so an empty one replaces it at the
    // end.
    static void TearDownTestSuite() { TQORListaWartosciDoWyboru::ZarejestrujOkno({}); }

    // Keeps the order given and derives each text from the value, so 10 reads "T10".
    static TQORListaWartosciDoWyboru Lista(std::initializer_list<std::pair<int, bool>> wartosci)
    {
        TQORListaWartosciDoWyboru l;
        for (const auto& [w, z] : wartosci)
            l.Dodaj(w, u"T"_s + QString::number(w), z);
        return l;
    }
    static void Kliknij(TFmQorMultiwybor& okno, const char* przycisk)
    {
        okno.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
    }
};

TEST_F(Multiwybor, TheListKeepsOneEntryPerValueAndCountsMarksByValue)
{
    // Deliberately out of order: 30, 10 and 20 stand at positions 0, 1 and 2, so a position cannot
    // be mistaken for a rank by value.
    TQORListaWartosciDoWyboru l = Lista({{30, false}, {10, true}, {20, true}});
    // Adding a value again is refused and leaves the first entry's text and mark as they were.
    EXPECT_FALSE(l.Dodaj(10, u"inny"_s, false));
    EXPECT_EQ(l.PodajTekst(1), u"T10"_s);
    EXPECT_TRUE(l.CzyWybrana(1));
    // Out of range: neutral answers.
    EXPECT_EQ(l.PodajWartosc(3), 0);
    EXPECT_EQ(l.PodajTekst(-1), QString());
    EXPECT_FALSE(l.CzyWybrana(7));
    // A position outside the list is ignored, as the count of 2 below confirms.
    l.UstawWybrana(9, true);
    bool wybrana = false;
    EXPECT_EQ(l.ZnajdzPozycje(20, &wybrana), 2);
    EXPECT_TRUE(wybrana);
    EXPECT_EQ(l.ZnajdzPozycje(99), -1);
    // Checked values count in ascending order, whatever the list's order.
    EXPECT_EQ(l.PodajLiczbeWybranych(), 2);
    EXPECT_EQ(l.PodajWybrana(0), 10);
    EXPECT_EQ(l.PodajWybrana(1), 20);
    // Past the last checked value the answer is 0, which an entry could also hold, so callers
    // should stay below PodajLiczbeWybranych.
    EXPECT_EQ(l.PodajWybrana(2), 0);
    EXPECT_EQ(l.PodajTekstWybranej(1), u"T20"_s);
    EXPECT_EQ(l.PodajTekstWybranej(2), QString());

    TMacSetOfIntegers zbior;
    zbior.Add(30);
    zbior.Add(77);
    // The set replaces all the marks: 10 and 20 lose theirs and 30 gains one.
    l.UstawWybrane(zbior);
    EXPECT_EQ(l.PodajLiczbeWybranych(), 1) << "a value outside the list is ignored";
    EXPECT_TRUE(l.CzyWartoscWybrana(30));

    TQORListaWartosciDoWyboru kopia;
    l.Tytul = u"Wybierz typy"_s;
    kopia.Przypisz(l);
    EXPECT_EQ(kopia.PodajLiczbe(), 3);
    EXPECT_EQ(kopia.Tytul, u"Wybierz typy"_s);
    EXPECT_TRUE(kopia.CzyWybrana(0));
    // Clearing removes the entries and their marks but keeps the title.
    kopia.Wyczysc();
    EXPECT_EQ(kopia.PodajLiczbe(), 0);
    EXPECT_EQ(kopia.PodajLiczbeWybranych(), 0);
    EXPECT_EQ(kopia.Tytul, u"Wybierz typy"_s);
}

TEST_F(Multiwybor, DefaultsStoredAsOneOrZeroOnlyChangeTheMarks)
{
    TQORListaWartosciDoWyboru l = Lista({{5, true}, {6, false}, {7, true}});
    // The key is written with a backslash, yet the values are found under slashes, each named
    // Wartosc plus the entry's value.
    l.KluczRejestru = u"Testy\\Multiwybor"_s;
    l.ZapiszDoRejestru();
    {
        auto r = Ustawienia::Uzytkownika();
        EXPECT_EQ(r->value(u"Testy/Multiwybor/Wartosc5"_s).toInt(), 1);
        EXPECT_EQ(r->value(u"Testy/Multiwybor/Wartosc6"_s).toInt(), 0);
        // Neither 2 nor a text is a stored mark. Read as a number, "tak" would give 0 and clear
        // the mark of 6, which is why that entry starts ticked below.
        r->setValue(u"Testy/Multiwybor/Wartosc5"_s, 2);
        r->setValue(u"Testy/Multiwybor/Wartosc6"_s, u"tak"_s);
    }
    // The marks start opposite to what was saved, so 7 can become ticked only through its stored
    // 1. Value 8 was never saved.
    TQORListaWartosciDoWyboru odczyt = Lista({{5, false}, {6, true}, {7, false}, {8, true}});
    odczyt.KluczRejestru = l.KluczRejestru;
    odczyt.OdczytajZRejestru(false);
    EXPECT_FALSE(odczyt.CzyWybrana(0)) << "2 leaves the mark";
    EXPECT_TRUE(odczyt.CzyWybrana(1)) << "a text leaves the mark";
    EXPECT_TRUE(odczyt.CzyWybrana(2));
    EXPECT_TRUE(odczyt.CzyWybrana(3)) << "a missing value leaves the mark";
    // The argument decides about missing values: true clears their marks, so 8 loses its own while
    // 7 stays ticked.
    odczyt.OdczytajZRejestru(true);
    EXPECT_FALSE(odczyt.CzyWybrana(3));
    EXPECT_TRUE(odczyt.CzyWybrana(2));
}

// An empty choice by mode: 0 accepts, 1 asks (Yes accepts), 2 refuses and the window stays open.
TEST_F(Multiwybor, AnEmptyChoiceIsTakenAsTheModeSays)
{
    const struct {
        int Tryb;
        int Odpowiedz;
        bool Zamkniete;
        const char* Pytanie;
    } przypadki[] = {
        {0, 0, true, ""},
        {1, TxTools::idYes, true, "Nic nie wybrano.\nCzy na pewno zatwierdzić?"},
        {1, TxTools::idNo, false, "Nic nie wybrano.\nCzy na pewno zatwierdzić?"},
        {2, 0, false, "Nic nie wybrano.\nProszę zaznaczyć przynajmniej jeden składnik."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Tryb);
        TOdpowiedzi odpowiedzi({p.Odpowiedz});
        // A list without entries has nothing ticked, so pressing Ok is an empty choice in each
        // mode.
        TQORListaWartosciDoWyboru l;
        bool zamkniete = false;
        PodczasOkna<TFmQorMultiwybor>([&](TFmQorMultiwybor& okno) {
            Kliknij(okno, "Ok");
            // A modal result of 1 means accepted. Otherwise the window is still open and has to be
            // cancelled, or Wybierz would not return.
            zamkniete = okno.PodajWynikModalny() == 1;
            if (!zamkniete)
                Kliknij(okno, "Anuluj");
        });
        EXPECT_EQ(l.Wybierz(false, p.Tryb), p.Zamkniete);
        EXPECT_EQ(zamkniete, p.Zamkniete);
        if (*p.Pytanie) {
            ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
            EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, QString::fromUtf8(p.Pytanie));
        } else
            EXPECT_TRUE(odpowiedzi.Pytania.empty());
    }
}

TEST_F(Multiwybor, EnterAcceptsOnlyTheSingleCheckedRowAndCancelLeavesTheMarksChangedInTheList)
{
    TQORListaWartosciDoWyboru l = Lista({{1, true}, {2, false}, {3, false}});
    l.Tytul = u"Wybierz typy dokumentów"_s;
    l.TytulKolumny = u"Dostępne typy"_s;
    PodczasOkna<TFmQorMultiwybor>([&](TFmQorMultiwybor& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Wybierz typy dokumentów"_s);
        EXPECT_TRUE(okno.PodajStatBar()->ButtonByName(u"Zapisz"_s).isHidden()) << "no settings key";
        okno.GrSkladniki->setFocus();
        okno.GrSkladniki->SetRow(1);
        // Row 0 holds the only mark, so Enter on row 1 moves it there instead of accepting.
        Klawisz(&okno, Qt::Key_Return);
        EXPECT_EQ(okno.PodajWynikModalny(), 0) << "another row takes the mark";
        EXPECT_TRUE(okno.PodajListe().CzyWybrana(1));
        EXPECT_EQ(okno.PodajListe().PodajLiczbeWybranych(), 1);
        // Row 1 is now the only one ticked, so plain Enter would accept; that makes the refusal a
        // matter of Ctrl alone.
        Klawisz(&okno, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(okno.PodajWynikModalny(), 0) << "Ctrl+Enter never accepts";
        Kliknij(okno, "Wszystkie");
        EXPECT_EQ(okno.PodajListe().PodajLiczbeWybranych(), 3);
        Kliknij(okno, "Anuluj");
    });
    EXPECT_FALSE(l.Wybierz(true, 2));
    // The window works on the caller's list: what was ticked before Cancel stays ticked.
    EXPECT_EQ(l.PodajLiczbeWybranych(), 3) << "Cancel leaves the marks changed in the window";
    // Cancel left all three ticked, so the marks are reset to row 0 alone before the second run.
    l.UstawWybrane(TMacSetOfIntegers());
    l.UstawWybrana(0, true);

    PodczasOkna<TFmQorMultiwybor>([&](TFmQorMultiwybor& okno) {
        okno.GrSkladniki->setFocus();
        okno.GrSkladniki->SetRow(2);
        // The first Enter moves the mark from row 0 to row 2, the second accepts it and closes the
        // window, so no button is pressed.
        Klawisz(&okno, Qt::Key_Return);
        Klawisz(&okno, Qt::Key_Return);
    });
    EXPECT_TRUE(l.Wybierz(false, 2));
    EXPECT_EQ(l.PodajLiczbeWybranych(), 1);
    EXPECT_TRUE(l.CzyWybrana(2));
}

TEST_F(Multiwybor, SaveStoresTheWindowsMarksAsDefaults)
{
    TQORListaWartosciDoWyboru l = Lista({{1, false}, {2, false}});
    // A settings key brings out the Zapisz button, which stays hidden in the previous test, where
    // the list has none.
    l.KluczRejestru = u"Testy\\MultiwyborZapis"_s;
    l.KluczOkna = u"Okna\\MultiwyborTest"_s;
    PodczasOkna<TFmQorMultiwybor>([&](TFmQorMultiwybor& okno) {
        EXPECT_FALSE(okno.PodajStatBar()->ButtonByName(u"Zapisz"_s).isHidden());
        Kliknij(okno, "Wszystkie");
        Kliknij(okno, "Zapisz");
        Kliknij(okno, "Anuluj");
    });
    EXPECT_FALSE(l.Wybierz(true, 0));
    // A fresh list with nothing ticked: both marks found after reading can come only from what
    // Zapisz stored.
    TQORListaWartosciDoWyboru odczyt = Lista({{1, false}, {2, false}});
    odczyt.KluczRejestru = l.KluczRejestru;
    odczyt.OdczytajZRejestru(true);
    EXPECT_EQ(odczyt.PodajLiczbeWybranych(), 2) << "a default stored with Zapisz stays after Cancel";
    // childGroups names only the first part of a key, so the check looks for Okna and not for
    // MultiwyborTest.
    EXPECT_TRUE(Ustawienia::Uzytkownika()->childGroups().contains(u"Okna"_s));
}

} // namespace
