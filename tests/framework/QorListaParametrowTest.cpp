/*
 * Checks a list of name and number pairs: looking up an index by number, reading a number back by
 * index, sorting, inserting and clearing. The tests build a list through Dodaj and read it back by
 * index, and the sorting test compares whole name lists gathered by Nazwy.
 */
#include "framework/QorListaParametrow.h"

#include <gtest/gtest.h>

namespace QorListaParametrowTest
{

QStringList Nazwy(const TQorListaParametrow& lista)
{
    QStringList wynik;
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        QString nazwa;
        lista.PodajNazwe(i, nazwa);
        wynik.append(nazwa);
    }
    return wynik;
}

TEST(QorListaParametrow, IndeksWartosci)
{
    TQorListaParametrow lista;
    // With no entries there is no last one to fall back to, so the answer is -1.
    EXPECT_EQ(lista.PodajIndeks(1), -1);
    lista.Dodaj(QStringLiteral("a"), 1);
    lista.Dodaj(QStringLiteral("b"), 2);
    EXPECT_EQ(lista.PodajIndeks(1), 0);
    EXPECT_EQ(lista.PodajIndeks(2), 1);
    // An unknown number falls back to the last entry, not to -1.
    EXPECT_EQ(lista.PodajIndeks(7), 1);
    int wartosc = 0;
    lista.PodajWartosc(1, wartosc);
    EXPECT_EQ(wartosc, 2);
}

TEST(QorListaParametrow, SortowanieIDomyslnyNaPoczatku)
{
    TQorListaParametrow lista;
    lista.Dodaj(QStringLiteral("edi"), 3);
    lista.Dodaj(QStringLiteral("Zeta"), 1);
    lista.Dodaj(QStringLiteral("alfa"), 2);
    lista.Dodaj(QStringLiteral("Ćma"), 4);
    lista.Sortuj();
    // By character codes: upper case first, letters beyond ASCII last.
    EXPECT_EQ(Nazwy(lista), QStringList({"Zeta", "alfa", "edi", "Ćma"}));
    lista.Wstaw(QStringLiteral("<domyślny wg ustawień EDI>"), 0, 0);
    EXPECT_EQ(Nazwy(lista), QStringList({"<domyślny wg ustawień EDI>", "Zeta", "alfa", "edi", "Ćma"}));
    EXPECT_EQ(lista.PodajIndeks(0), 0);
    // "edi" was added with number 3 and sorted to index 2; the entry put in front moves it to 3.
    EXPECT_EQ(lista.PodajIndeks(3), 3);
    lista.Wyczysc();
    EXPECT_EQ(lista.PodajIlosc(), 0);
    // Clearing an already empty list must also work.
    lista.Wyczysc();
    EXPECT_EQ(lista.PodajIlosc(), 0);
}

} // namespace QorListaParametrowTest
