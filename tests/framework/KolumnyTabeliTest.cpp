/*
 * Checks the model behind a configurable table: a list of values that may be shown, and a list of
 * columns built from them. Columns take fields and summaries by name from the first list, which
 * also supplies missing titles. The tests follow a layout through its life: filling it, sharing
 * out widths, matching it to a changed list of values and copying it.
 */
#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORKolumnaTabeli.h"
#include "framework/QORListaDanychKolumnyTabeli.h"
#include "framework/QORListaKolumnTabeli.h"
#include "platform/korvel/MException.h"

#include <gtest/gtest.h>

namespace KolumnyTabeliTest
{

// Offers four values at positions 0 to 3, in the order they are added, and starts with no columns.
class KolumnyTabeli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dostepne.Dodaj(QStringLiteral("Kod"), QStringLiteral("Kod towaru"), 0, 0, nullptr);
        // The blank header is deliberate: the value is then expected to take its field name,
        // "Nazwa", as header.
        dostepne.Dodaj(QStringLiteral("Nazwa"), QStringLiteral("  "), 0, 0, nullptr);
        dostepne.Dodaj(QStringLiteral("Cena"), QStringLiteral("Cena"), 3, 2, nullptr);
        dostepne.Dodaj(QStringLiteral("Cena_Podsumowanie"), QStringLiteral("Suma"), 3, 2, nullptr);
    }
    std::vector<int> Szerokosci() const
    {
        std::vector<int> wynik;
        for (int i = 0; i < kolumny.PodajIlosc(); ++i)
            wynik.push_back(kolumny.PodajKolumne(i)->Szerokosc);
        return wynik;
    }
    TQORListaDanychKolumnyTabeli dostepne;
    TQORListaKolumnTabeli kolumny;
};

TEST_F(KolumnyTabeli, WartosciINaglowki)
{
    EXPECT_EQ(dostepne.PodajDane(1)->Naglowek, QStringLiteral("Nazwa"));
    // The search ignores letter case and surrounding spaces, so " cena " finds "Cena" at position
    // 2.
    EXPECT_EQ(dostepne.ZnajdzPole(QStringLiteral(" cena ")), 2);
    EXPECT_EQ(dostepne.ZnajdzPole(QStringLiteral("Brak")), -1);
    EXPECT_EQ(dostepne.PodajDane(-1), nullptr);
    // The count itself is the first position past the end, and it gives null just as -1 does.
    EXPECT_EQ(dostepne.PodajDane(dostepne.PodajIlosc()), nullptr);
    EXPECT_THROW(dostepne.Dodaj(QStringLiteral("zła nazwa;"), QString(), 0, 0, nullptr), EMException);

    // A blank title counts as none, so the first field added supplies its header; the column
    // titled "Towar" below keeps its own.
    TQORKolumnaTabeli* bezTytulu = kolumny.PodajKolumne(kolumny.DodajKolumne(QStringLiteral("  ")));
    EXPECT_EQ(bezTytulu->DodajPole(QStringLiteral("Kod"), dostepne), 0);
    EXPECT_EQ(bezTytulu->TytulKolumny, QStringLiteral("Kod towaru"));
    EXPECT_EQ(bezTytulu->DodajPole(QStringLiteral("Brak"), dostepne), -1);
    TQORKolumnaTabeli* zTytulem = kolumny.PodajKolumne(kolumny.DodajKolumne(QStringLiteral("Towar")));
    zTytulem->DodajPole(QStringLiteral("Nazwa"), dostepne);
    EXPECT_EQ(zTytulem->TytulKolumny, QStringLiteral("Towar"));
    EXPECT_EQ(kolumny.PodajKolumne(-1), nullptr);
}

TEST_F(KolumnyTabeli, SzerokosciNigdyPonadSto)
{
    for (int szerokosc : {50, 40, 30}) {
        TQORKolumnaTabeli* k = kolumny.PodajKolumne(kolumny.DodajKolumne(QStringLiteral("K")));
        // Writes the field directly, which balances nothing: the widths start at 50, 40 and 30, a
        // sum of 120.
        k->Szerokosc = szerokosc;
    }
    // 50 + 40 + 60 is 150, so 50 must go: the second column gives up its whole 40 and the first
    // the other 10.
    kolumny.PodajKolumne(2)->UstawSzerokosc(60);
    EXPECT_EQ(Szerokosci(), std::vector<int>({40, 0, 60}));
    // 150 is cut to 100, which leaves nothing for the other columns.
    kolumny.PodajKolumne(1)->UstawSzerokosc(150);
    EXPECT_EQ(Szerokosci(), std::vector<int>({0, 100, 0}));
    // A negative width leaves the first column at 0 and gives nothing back to the others.
    kolumny.PodajKolumne(0)->UstawSzerokosc(-5);
    EXPECT_EQ(Szerokosci(), std::vector<int>({0, 100, 0}));
}

TEST_F(KolumnyTabeli, UzgodnienieZDostepnymi)
{
    TQORKolumnaTabeli* a = kolumny.PodajKolumne(kolumny.DodajKolumne(QString()));
    a->DodajPole(QStringLiteral("Kod"), dostepne);
    a->DodajPole(QStringLiteral("Nazwa"), dostepne);
    a->UstawPodsumowanieZ(QStringLiteral("Cena_Podsumowanie"), dostepne);
    TQORKolumnaTabeli* b = kolumny.PodajKolumne(kolumny.DodajKolumne(QStringLiteral("Cena")));
    b->DodajPole(QStringLiteral("Cena"), dostepne);
    b->UstawPodsumowanieZ(QStringLiteral("Cena_Podsumowanie"), dostepne);
    // A name the list does not offer keeps the summary there was.
    b->UstawPodsumowanieZ(QStringLiteral("Brak"), dostepne);
    ASSERT_NE(b->Podsumowanie, nullptr);

    // The new list lacks Kod and Cena. The first column loses Kod but lives on with Nazwa; the
    // second loses its only field and is dropped, although its summary is still offered.
    TQORListaDanychKolumnyTabeli teraz;
    teraz.Dodaj(QStringLiteral("Nazwa"), QStringLiteral("Nazwa towaru"), 0, 0, nullptr);
    teraz.Dodaj(QStringLiteral("Cena_Podsumowanie"), QString(), 0, 0, nullptr);
    a->TytulKolumny.clear();
    // After this call b must not be used, as its column is gone, while a still points to the
    // column that stayed.
    EXPECT_TRUE(kolumny.Uzgodnij(teraz));
    ASSERT_EQ(kolumny.PodajIlosc(), 1);
    EXPECT_EQ(a->PodajIlosc(), 1);
    EXPECT_EQ(a->PodajDane(0)->NazwaPola, QStringLiteral("Nazwa"));
    // The title comes from the first value left, as the column was stored with it.
    EXPECT_EQ(a->TytulKolumny, QStringLiteral("Nazwa"));
    EXPECT_NE(a->Podsumowanie, nullptr);

    // With nothing on offer no column keeps a field, so the layout ends up empty and the result is
    // false.
    EXPECT_FALSE(kolumny.Uzgodnij(TQORListaDanychKolumnyTabeli()));
    EXPECT_EQ(kolumny.PodajIlosc(), 0);
}

TEST_F(KolumnyTabeli, KopiowanieUkladu)
{
    TQORListaKolumnTabeli zrodlo;
    TQORKolumnaTabeli* a = zrodlo.PodajKolumne(zrodlo.DodajKolumne(QStringLiteral("Cena")));
    a->DodajPole(QStringLiteral("Cena"), dostepne);
    a->UstawSzerokosc(30);
    a->UstawPodsumowanieZ(QStringLiteral("Cena_Podsumowanie"), dostepne);
    // A column without fields, placed in the middle to show that the copy leaves it out and closes
    // the gap.
    zrodlo.DodajKolumne(QStringLiteral("Pusta"));
    TQORKolumnaTabeli* c = zrodlo.PodajKolumne(zrodlo.DodajKolumne(QString()));
    c->DodajPole(QStringLiteral("Kod"), dostepne);
    c->UstawSzerokosc(70);

    kolumny.DodajKolumne(QStringLiteral("stara"));
    // The result matches the source's three columns, though only two arrive, and "stara" is
    // replaced rather than kept beside them.
    EXPECT_EQ(kolumny.Kopiuj(zrodlo), 3);
    ASSERT_EQ(kolumny.PodajIlosc(), 2);
    EXPECT_EQ(kolumny.PodajKolumne(0)->TytulKolumny, QStringLiteral("Cena"));
    EXPECT_EQ(kolumny.PodajKolumne(1)->TytulKolumny, QStringLiteral("Kod towaru"));
    EXPECT_EQ(Szerokosci(), std::vector<int>({30, 70}));
    ASSERT_NE(kolumny.PodajKolumne(0)->Podsumowanie, nullptr);
    EXPECT_EQ(kolumny.PodajKolumne(0)->Podsumowanie->Naglowek, QStringLiteral("Suma"));
    EXPECT_EQ(kolumny.PodajKolumne(1)->Podsumowanie, nullptr);
    // The copy is independent of its source.
    a->UsunPodsumowanie();
    EXPECT_NE(kolumny.PodajKolumne(0)->Podsumowanie, nullptr);
    // A list copied onto itself keeps its columns.
    EXPECT_EQ(kolumny.Kopiuj(kolumny), 2);
    ASSERT_EQ(kolumny.PodajIlosc(), 2);
    EXPECT_EQ(kolumny.PodajKolumne(1)->TytulKolumny, QStringLiteral("Kod towaru"));
}

} // namespace KolumnyTabeliTest
