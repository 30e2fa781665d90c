/*
 * Checks the rules that decide, from a document list's fixed filters alone, which columns it has,
 * under what caption and with what visibility flag. Each test builds a filter object through one
 * helper, passes it to free functions and compares the result and the out-parameters with literal
 * values, so no database or list object is involved. Tables of cases cover what follows from the
 * variant and the document type; rules that also depend on a switch or an option set get a named
 * filter object that is changed between calls. The tests share no state, but inside a test the
 * out-parameters are reused and such an object keeps its earlier settings, so the order of
 * statements matters there.
 */
#include "lists/RegulyKolumnDokumentow.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
TQORWykLadWTle_DokFiltryStale Lista(int wariant, int typ)
{
    TQORWykLadWTle_DokFiltryStale f;
    f.Wariant = wariant;
    // 999 stands for a list with no fixed type: `TypyDok` stays empty, as for {15, 999}, where the
    // variant alone has to decide.
    if (typ != 999)
        f.TypyDok.Dodaj(typ);
    return f;
}

TEST(RegulyKolumnDokumentow, OpcjeIParametry)
{
    // `Zapytanie` selects what is asked about option `N`: 0 turns `Wartosc` into its text, 1 gives
    // the caption, and 2 to 4 ask for other properties. Answers are compared as strings even when
    // they are numbers: {0, 15, 1, 0, 2} must give "180". Queries other than 0 pass a value too,
    // so the signature stays the same.
    struct {
        int Wariant, Typ, N, Wartosc, Zapytanie;
        QString Wynik;
    } przypadki[] = {
        {0, 33, 4, 2, 0, u"rezygn."_s},
        {0, 33, 4, 7, 0, u"nie"_s},
        {0, 33, 4, 1, 0, u"tak"_s},
        {0, 21, 2, 2, 0, u"OK"_s},
        {0, 21, 2, 0, 0, u"-"_s},
        {0, 21, 2, 1, 0, u"BŁĄD"_s},
        {0, 15, 1, 0, 2, u"180"_s},
        {0, 15, 1, 1, 0, u"sklepu wobec kontrahenta"_s},
        {0, 24, 1, 0, 2, u"120"_s},
        {0, 54, 2, 0, 1, u"Operacja"_s},
        {0, 54, 2, 0, 3, u"0"_s},
        {0, 54, 1, 0, 3, u"1"_s},
        {0, 57, 1, 0, 1, u"Zmiana kasjera"_s},
        {0, 24, 1, 0, 4, u"C"_s},
        // No rule: no caption, the value in decimal.
        {0, 33, 3, 5, 1, QString()},
        {0, 33, 3, 5, 0, u"5"_s},
        {2, 33, 4, 2, 0, u"2"_s},
        {15, 999, 1, 1, 1, u"Status"_s},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PodajOpisOpcji(Lista(p.Wariant, p.Typ), p.N, p.Wartosc, p.Zapytanie), p.Wynik)
            << p.Wariant << "/" << p.Typ << " opcja " << p.N << " zapytanie " << p.Zapytanie;
    // Variant 4 has a caption for option 4 only under a matching `RodzajFakturyOdb`: 3 gives one,
    // 4 gives none. `QString()` equals any empty string here, so null and empty results both pass.
    TQORWykLadWTle_DokFiltryStale rezerwacje = Lista(4, 999);
    rezerwacje.RodzajFakturyOdb = 3;
    EXPECT_EQ(PodajOpisOpcji(rezerwacje, 4, 0, 1), u"Rezerwacja"_s);
    rezerwacje.RodzajFakturyOdb = 4;
    EXPECT_EQ(PodajOpisOpcji(rezerwacje, 4, 0, 1), QString());

    // Parameters answer the same query numbers as options do. Type 21 has a caption for parameter
    // 1 but none for parameter 3, while type 33 is asked only for queries 4 and 2.
    EXPECT_EQ(PodajOpisParametru(Lista(0, 21), 1, 0, 1), u"Nr par."_s);
    EXPECT_EQ(PodajOpisParametru(Lista(0, 21), 2, 0, 3), u"1"_s);
    EXPECT_EQ(PodajOpisParametru(Lista(0, 21), 3, 0, 1), QString());
    EXPECT_EQ(PodajOpisParametru(Lista(0, 33), 1, 0, 4), u"R"_s);
    EXPECT_EQ(PodajOpisParametru(Lista(0, 33), 1, 0, 2), u"90"_s);
}

TEST(RegulyKolumnDokumentow, Teksty)
{
    struct {
        int Wariant, Typ, N;
        QString Naglowek;
        bool Widoczna;
    } przypadki[] = {
        {0, 999, 28, u"Dotyczy"_s, false}, {1, 999, 28, u"Dotyczy"_s, true},
        {9, 999, 28, u"Dotyczy"_s, true},  {3, 2, 73, u"Tekst 3"_s, false},
        {0, 2, 17, u"Komentarz"_s, false}, {0, 90, 17, u"Komentarz"_s, true},
        {4, 2, 17, QString(), false},      {1, 999, 17, u"Za co"_s, true},
        {0, 21, 120, u"NIP"_s, true},      {0, 32, 144, u"Powód korekty"_s, true},
        {0, 39, 144, QString(), false},    {0, 2, 13, QString(), false},
        {0, 2, 9, QString(), false},
    };
    for (const auto& p : przypadki) {
        // Starts as the opposite of the expected flag, so a function that returns without writing
        // it fails. This holds for rows with no caption too: {4, 2, 17} must still set the flag to
        // false.
        bool widoczna = !p.Widoczna;
        EXPECT_EQ(PodajNazweTekstu(Lista(p.Wariant, p.Typ), p.N, widoczna), p.Naglowek)
            << p.Wariant << "/" << p.Typ << " tekst " << p.N;
        EXPECT_EQ(widoczna, p.Widoczna) << p.Wariant << "/" << p.Typ << " tekst " << p.N;
    }
    bool widoczna = false;
    TQORWykLadWTle_DokFiltryStale korekty = Lista(0, 39);
    // The caption of text 155 is checked on a type-39 list whose third option is fixed to 1; the
    // table above cannot express that, as it sets only variant and type.
    korekty.Opcje3.Dodaj(1);
    EXPECT_EQ(PodajNazweTekstu(korekty, 155, widoczna), u"Faktura oryginalna"_s);

    // Checked deliveries need the head office and the switch of their kind.
    TQORWykLadWTle_DokFiltryStale paliwo = Lista(0, 91);
    paliwo.CzyCentralaZSklepami = true;
    // The general delivery switch must not be enough for type 91: with it and the head office on,
    // the caption is still empty until the fuel switch is set.
    paliwo.DowartosciowanieDostawWCentrali = true;
    EXPECT_EQ(PodajNazweTekstu(paliwo, 13, widoczna), QString());
    paliwo.DowartosciowanieDostawPaliwaWCentrali = true;
    EXPECT_EQ(PodajNazweTekstu(paliwo, 13, widoczna), u"Sprawdzono"_s);
    TQORWykLadWTle_DokFiltryStale dostawy = Lista(0, 2);
    // Type 2 is built up in the other order, switch first and head office second, so that each
    // condition is seen to be required.
    dostawy.DowartosciowanieDostawWCentrali = true;
    EXPECT_EQ(PodajNazweTekstu(dostawy, 13, widoczna), QString());
    dostawy.CzyCentralaZSklepami = true;
    EXPECT_EQ(PodajNazweTekstu(dostawy, 13, widoczna), u"Sprawdzono"_s);

    TQORWykLadWTle_DokFiltryStale kierowca = Lista(4, 999);
    kierowca.KierowcaINrRejestracyjny = true;
    EXPECT_EQ(PodajNazweTekstu(kierowca, 12, widoczna), u"Kierowca"_s);
    // Having a caption does not make a column visible: the driver's text exists here but its flag
    // is false.
    EXPECT_FALSE(widoczna);
}

TEST(RegulyKolumnDokumentow, DatyIPlatnosci)
{
    // The calls below share these variables. In the first three checks `rodzaj` and `czas` are
    // expected to change each time (0, 8, 12 and 0, 1, 2), so a value left over from the call
    // before cannot pass.
    int rodzaj = -1, czas = -1;
    bool widoczna = false;
    QString klucz;
    EXPECT_TRUE(PodajKolumneDaty(Lista(0, 999), 12, rodzaj, klucz, czas, widoczna));
    EXPECT_EQ(std::make_tuple(rodzaj, klucz, czas, widoczna), std::make_tuple(0, u"Zwykle"_s, 0, true));
    EXPECT_TRUE(PodajKolumneDaty(Lista(0, 57), 13, rodzaj, klucz, czas, widoczna));
    EXPECT_EQ(std::make_tuple(rodzaj, klucz, czas, widoczna), std::make_tuple(8, u"DataDod_57"_s, 1, true));
    EXPECT_TRUE(PodajKolumneDaty(Lista(0, 57), 14, rodzaj, klucz, czas, widoczna));
    EXPECT_EQ(std::make_tuple(rodzaj, czas), std::make_tuple(12, 2));
    EXPECT_TRUE(PodajKolumneDaty(Lista(17, 999), 12, rodzaj, klucz, czas, widoczna));
    EXPECT_EQ(std::make_tuple(rodzaj, klucz), std::make_tuple(1, u"Rozliczenia"_s));
    EXPECT_FALSE(PodajKolumneDaty(Lista(2, 31), 14, rodzaj, klucz, czas, widoczna));
    EXPECT_FALSE(PodajKolumneDaty(Lista(0, 33), 14, rodzaj, klucz, czas, widoczna));
    TQORWykLadWTle_DokFiltryStale zwroty = Lista(0, 8);
    zwroty.Opcje3.Dodaj(1);
    PodajKolumneDaty(zwroty, 12, rodzaj, klucz, czas, widoczna);
    EXPECT_EQ(klucz, u"Zwykle"_s);
    // `Opcje3` now holds both 1 and 0, which changes the date key. The object stays in this state
    // for the payment form check below, where it is the counterpart of the list that holds 1
    // alone.
    zwroty.Opcje3.Dodaj(0);
    PodajKolumneDaty(zwroty, 12, rodzaj, klucz, czas, widoczna);
    EXPECT_EQ(klucz, u"DokumentyDF"_s);

    // A type-8 list loses its payment form only when its fixed third option is exactly 1.
    TQORWykLadWTle_DokFiltryStale zwrotyTylko1 = Lista(0, 8);
    zwrotyTylko1.Opcje3.Dodaj(1);
    EXPECT_FALSE(CzyKolumnaFormyPlatnosci(zwrotyTylko1, widoczna));
    EXPECT_TRUE(CzyKolumnaFormyPlatnosci(zwroty, widoczna));
    EXPECT_FALSE(widoczna);

    int podstawa = -1;
    // The basis of the payment date is an optional out-parameter: 2 for variant 17, 1 for type 32
    // and 0 for type 33. The later calls leave it out.
    EXPECT_TRUE(CzyKolumnaDatyPlatnosci(Lista(17, 999), widoczna, &podstawa));
    EXPECT_EQ(std::make_pair(podstawa, widoczna), std::make_pair(2, true));
    EXPECT_TRUE(CzyKolumnaDatyPlatnosci(Lista(0, 32), widoczna, &podstawa));
    EXPECT_EQ(podstawa, 1);
    EXPECT_TRUE(CzyKolumnaDatyPlatnosci(Lista(0, 33), widoczna, &podstawa));
    EXPECT_EQ(podstawa, 0);
    TQORWykLadWTle_DokFiltryStale wydania = Lista(0, 5);
    EXPECT_FALSE(CzyKolumnaDatyPlatnosci(wydania, widoczna));
    EXPECT_FALSE(CzyKolumnaTerminuPlatnosci(wydania, widoczna));
    // This one switch gives a type-5 list its payment date, form and due date columns together.
    wydania.MoznaPlacicZaDokMagazynowe = true;
    EXPECT_TRUE(CzyKolumnaDatyPlatnosci(wydania, widoczna));
    EXPECT_TRUE(CzyKolumnaFormyPlatnosci(wydania, widoczna));
    EXPECT_TRUE(CzyKolumnaTerminuPlatnosci(wydania, widoczna));
}

TEST(RegulyKolumnDokumentow, Kwoty)
{
    struct {
        int Wariant, Typ, Id;
        bool Jest;
        QString Naglowek;
        bool Widoczna;
    } przypadki[] = {
        {0, 1, 102, true, u"Razem"_s, true},
        {0, 52, 101, false, QString(), false},
        {0, 53, 101, true, u"Netto"_s, true},
        {0, 21, 202, false, QString(), false},
        {0, 21, 205, true, u"Karty"_s, false},
        {0, 31, 203, true, u"Fundusz prom."_s, false},
        {0, 32, 171, true, u"Do zwrotu"_s, true},
        {0, 124, 207, true, u"Dodatek 7"_s, true},
        {0, 33, 104, false, QString(), false},
        {0, 33, 300, false, QString(), false},
        {17, 999, 174, true, u"Do wypłaty VAT"_s, false},
        {11, 999, 181, true, u"Kwota"_s, true},
        {10, 999, 102, false, QString(), false},
    };
    for (const auto& p : przypadki) {
        QString naglowek;
        bool widoczna = false;
        EXPECT_EQ(PodajKolumneKwoty(Lista(p.Wariant, p.Typ), p.Id, naglowek, widoczna), p.Jest)
            << p.Wariant << "/" << p.Typ << " kolumna " << p.Id;
        // Caption and flag are compared only where the column exists; in rows with `Jest` false
        // they are fillers and nothing is promised about them.
        if (p.Jest) {
            EXPECT_EQ(std::make_pair(naglowek, widoczna), std::make_pair(p.Naglowek, p.Widoczna))
                << p.Wariant << "/" << p.Typ << " kolumna " << p.Id;
        }
    }
    QString n;
    bool v = false;
    TQORWykLadWTle_DokFiltryStale rozliczenia = Lista(17, 999);
    // Receivables turn the caption of column 174 round: the table expects "Do wypłaty VAT" for the
    // same variant without this flag.
    rozliczenia.Naleznosci = true;
    EXPECT_TRUE(PodajKolumneKwoty(rozliczenia, 174, n, v));
    EXPECT_EQ(n, u"Do wpłaty VAT"_s);
    TQORWykLadWTle_DokFiltryStale zaliczki = Lista(4, 999);
    // In variant 4, columns 171 and 231 exclude each other for the kinds tried: kind 4 has only
    // 171, kind 2 only 231.
    zaliczki.RodzajFakturyOdb = 4;
    EXPECT_TRUE(PodajKolumneKwoty(zaliczki, 171, n, v));
    EXPECT_EQ(std::make_pair(n, v), std::make_pair(u"Zaliczka"_s, true));
    EXPECT_FALSE(PodajKolumneKwoty(zaliczki, 231, n, v));
    zaliczki.RodzajFakturyOdb = 2;
    EXPECT_FALSE(PodajKolumneKwoty(zaliczki, 171, n, v));
    EXPECT_TRUE(PodajKolumneKwoty(zaliczki, 231, n, v));
    TQORWykLadWTle_DokFiltryStale wplaty = Lista(0, 51);
    wplaty.Opcje1.Dodaj(1);
    EXPECT_TRUE(PodajKolumneKwoty(wplaty, 181, n, v));
    EXPECT_EQ(n, u"Wypłacono"_s);
    // Adds 0 beside the 1 already there, so the set no longer fixes the option to 1 and column 175
    // is captioned as paid in.
    wplaty.Opcje1.Dodaj(0);
    EXPECT_TRUE(PodajKolumneKwoty(wplaty, 175, n, v));
    EXPECT_EQ(n, u"Wpłacono VAT MPP"_s);
}

TEST(RegulyKolumnDokumentow, MagazynyKontrahenciKasyIPredykaty)
{
    QString n;
    bool v = false;
    EXPECT_TRUE(PodajKolumneMagazynu(Lista(0, 999), 342, n, v));
    EXPECT_EQ(n, u"Magazyn"_s);
    EXPECT_TRUE(PodajKolumneMagazynu(Lista(0, 12), 346, n, v));
    EXPECT_EQ(n, u"Z magazynu"_s);
    // The same type and column as above, but variant 1 has no source warehouse.
    EXPECT_FALSE(PodajKolumneMagazynu(Lista(1, 12), 346, n, v));
    EXPECT_TRUE(PodajKolumneKasy(Lista(0, 20), 351, n, v));
    EXPECT_EQ(n, u"Kasa"_s);
    EXPECT_TRUE(PodajKolumneKasy(Lista(0, 21), 351, n, v));
    EXPECT_EQ(n, u"Drukarka"_s);

    TQORWykLadWTle_DokFiltryStale wydania = Lista(0, 5);
    EXPECT_TRUE(PodajKolumneKontrahenta(wydania, 401, n, v));
    EXPECT_FALSE(PodajKolumneKontrahenta(wydania, 451, n, v));
    wydania.MoznaPlacicZaDokMagazynowe = true;
    EXPECT_TRUE(PodajKolumneKontrahenta(wydania, 451, n, v));
    EXPECT_EQ(std::make_pair(n, v), std::make_pair(u"Płatnik"_s, true));
    // Variants 10 and 18 have neither a contractor column nor a contractor kind, so the column
    // rule and the filter rule must agree.
    for (int w : {10, 18}) {
        bool platnik = false, wielu = false;
        int rodzaj = -1;
        EXPECT_FALSE(PodajKolumneKontrahenta(Lista(w, 999), 401, n, v));
        EXPECT_FALSE(PodajRodzajKontrahenta(Lista(w, 999), platnik, rodzaj, wielu));
    }

    struct {
        int Wariant, Typ, NumerProgramu;
        bool Jest;
        int Rodzaj;
        bool Platnik;
    } filtry[] = {
        {0, 49, 5, true, 6, false},   {0, 49, 3, true, 2, false},   {0, 1, 3, true, 3, false},
        {0, 21, 3, true, 4, false},   {0, 999, 3, false, 0, false}, {17, 999, 3, true, 1, true},
        {11, 999, 3, true, 0, false}, {9, 999, 3, true, 1, false},
    };
    for (const auto& p : filtry) {
        TQORWykLadWTle_DokFiltryStale f = Lista(p.Wariant, p.Typ);
        f.NumerProgramu = p.NumerProgramu;
        f.WieluKontrahentow = true;
        // `platnik` starts opposite to the expected value and `wielu` starts false. `wielu` must
        // be copied from the filters even when the function returns false, as for {0, 999, 3}, so
        // it is checked outside the condition below. The program number matters as well: type 49
        // gives kind 6 under 5 but kind 2 under 3.
        bool platnik = !p.Platnik, wielu = false;
        int rodzaj = -1;
        EXPECT_EQ(PodajRodzajKontrahenta(f, platnik, rodzaj, wielu), p.Jest) << p.Wariant << "/" << p.Typ;
        EXPECT_TRUE(wielu);
        if (p.Jest) {
            EXPECT_EQ(std::make_pair(rodzaj, platnik), std::make_pair(p.Rodzaj, p.Platnik))
                << p.Wariant << "/" << p.Typ;
        }
    }

    // The original document's type depends on the variant too, and the out-parameter may be left
    // out. For type 37 the earlier type is 38.
    EXPECT_FALSE(PodajTypDokumentuPierwotnego(Lista(2, 34)));
    int wczesniejszy = 0;
    EXPECT_TRUE(PodajTypDokumentuPierwotnego(Lista(0, 37), &wczesniejszy));
    EXPECT_EQ(wczesniejszy, 38);
    TQORWykLadWTle_DokFiltryStale z63 = Lista(0, 5);
    // The list now holds types 5 and 63. Following documents are added to its amounts until
    // `ZrodloDokumentow` becomes 1.
    z63.TypyDok.Dodaj(63);
    EXPECT_TRUE(CzyDoliczacDokumentyNastepne(z63));
    z63.ZrodloDokumentow = 1;
    EXPECT_FALSE(CzyDoliczacDokumentyNastepne(z63));
    EXPECT_TRUE(CzyKwotyPomniejszoneOSzczegoly(Lista(0, 19)));
    EXPECT_FALSE(CzyKwotyPomniejszoneOSzczegoly(Lista(1, 19)));
}
} // namespace
