/*
 * Runs tables of field texts through the three validators of import formats: goods, contractor and
 * goods list. A case fills a TStanWalidacji with texts keyed by field name and with what is known
 * of the chosen workbook, calls one validator, and compares the result and the message. The tables
 * expect success exactly where the expected message is empty. Messages are compared whole, so
 * wording, line order and line breaks are all part of what is checked.
 */
#include "exchange/WalidacjaFormatu.h"
#include "tests/exchange/Wydruk.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Closes a message that reports a wrong character. A message with range errors alone ends after
// Naglowek. The trailing line break lets a list of digits follow.
const QString Litery = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz\r\n"_s;
// Starts with its own line break, which leaves a blank line after an error line that already ended
// with one.
const QString Naglowek = u"\r\nDopuszczalne znaki dla pól Identyfikatora kolumn:\r\n"_s;

struct Przypadek {
    const char* Opis;
    QHash<QString, QString> Pola;
    // The complete expected text; an empty one also means that validation must succeed.
    QString Komunikat;
    bool Skoroszyt = false;
    int Kolumn = 0;
    bool Wynik = false;
    bool Sklepy = false;
};

TEST(WalidacjaFormatu, TowarTabelaPrzypadkow)
{
    // The column limit counts just when a workbook is chosen: C is column 3 and fails against 2
    // columns, yet passes with no workbook. AA is 27 and fails against 26. Pola is a hash without
    // order, so the order of the error lines has to come from the validator: the sale price is
    // reported before VAT.
    const Przypadek przypadki[] = {
        {"wszystko puste lub same odstępy", {{u"ECenaZak"_s, u"  "_s}, {u"EVat"_s, QString()}}, {}},
        {"małe litery i odstępy wokół litery", {{u"ECenaZak"_s, u"ab"_s}, {u"ECenaSp"_s, u" c "_s}}, {}},
        {"litera z cyfrą", {{u"ECenaZak"_s, u"A1"_s}},
         u"Błędna wartość: cena zakupu\r\n"_s + Naglowek + Litery},
        {"odstęp w środku, łącznik i litera z ogonkiem",
         {{u"ECenaZak"_s, u"A B"_s}, {u"EVat"_s, u"A-"_s}, {u"EJm"_s, u"Ą"_s}},
         u"Błędna wartość: cena zakupu\r\nBłędna wartość: VAT\r\nBłędna wartość: Jm\r\n"_s + Naglowek + Litery},
        {"kolumna C poza arkuszem dwukolumnowym", {{u"ECenaZak"_s, u"C"_s}},
         u"Kolumna z poza zakresu: cena zakupu\r\n"_s + Naglowek, true, 2},
        {"kolumna C bez wybranego skoroszytu", {{u"ECenaZak"_s, u"C"_s}}, {}, false, 2},
        {"kolumna B w arkuszu dwukolumnowym", {{u"ECenaZak"_s, u"B"_s}}, {}, true, 2},
        {"ta sama kolumna w dwóch polach", {{u"ECenaZak"_s, u"B"_s}, {u"ECenaSp"_s, u"B"_s}}, {}, true, 2},
        {"kolejność wierszy tabeli", {{u"EVat"_s, u"Z"_s}, {u"ECenaSp"_s, u"1"_s}},
         u"Błędna wartość: cena sprzedaży\r\nKolumna z poza zakresu: VAT\r\n"_s + Naglowek + Litery, true, 2},
        {"kod CN w komunikacie zakresu", {{u"EKodCN"_s, u"AA"_s}}, u"Kolumna z poza zakresu: kodu KodCN\r\n"_s + Naglowek,
         true, 26},
        {"ilość z średnikiem poza dokumentem sklepów", {{u"EIlosc"_s, u"A;B"_s}},
         u"Błędna wartość: ilość\r\n"_s + Naglowek + Litery},
        {"ukryte pole z cyfrą", {{u"ENrPartii"_s, u"1"_s}}, u"Błędna wartość: numeru partii\r\n"_s + Naglowek + Litery},
        {"NIP w pozycji bez obsługi wyniku", {{u"ENIPPoz"_s, u"A1"_s}},
         u"Błędna wartość: NIP w pozycji\r\n"_s + Naglowek + Litery},
        {"bardzo długi identyfikator nie przechodzi zakresu", {{u"ECenaZak"_s, u"ZZZZZZZZZZ"_s}},
         u"Kolumna z poza zakresu: cena zakupu\r\n"_s + Naglowek, true, 16384},
    };
    for (const Przypadek& p : przypadki) {
        TStanWalidacji s;
        s.Pola = p.Pola;
        s.WybranySkoroszyt = p.Skoroszyt;
        s.IleKolumnArkusza = p.Kolumn;
        // Old text is put in first to prove that the validator replaces the message even when it
        // succeeds.
        QString komunikat = u"stary"_s;
        EXPECT_EQ(ZwalidujFormatTowaru(s, komunikat), p.Komunikat.isEmpty()) << p.Opis;
        EXPECT_EQ(komunikat, p.Komunikat) << p.Opis;
    }
}

TEST(WalidacjaFormatu, DokumentSklepowIObslugaWyniku)
{
    TStanWalidacji s;
    // In this mode the quantity field takes several columns split by semicolons. ZZ passes
    // although the sheet has one column, so the range check does not reach this field. The store
    // number is made of digits, not column letters.
    s.IlosciDlaSklepow = true;
    s.WybranySkoroszyt = true;
    s.IleKolumnArkusza = 1;
    s.Pola = {{u"EIlosc"_s, u"A;ZZ"_s}, {u"ENrSklep"_s, u"3"_s}};
    QString k;
    EXPECT_TRUE(ZwalidujFormatTowaru(s, k)) << k.toStdString();
    s.Pola[u"ENrSklep"_s] = u"3a"_s;
    EXPECT_FALSE(ZwalidujFormatTowaru(s, k));
    // A wrong store number lists the digits alone as allowed characters, without the letters.
    EXPECT_EQ(k, u"Błędna wartość: Nr sklepu"_s + Naglowek + u"0123456789"_s);

    TStanWalidacji w;
    w.ObslugaWyniku = true;
    // With ObslugaWyniku set, A1 passes in ENIPPoz, which the goods table above refuses without
    // it. The "x" in ENrSklep raises no error because IlosciDlaSklepow is off.
    w.Pola = {{u"ENIPPoz"_s, u"A1"_s}, {u"ENrSklep"_s, u"x"_s}};
    EXPECT_TRUE(ZwalidujFormatTowaru(w, k)) << k.toStdString();
    w.Pola[u"ENIPPoz"_s] = u"A 1"_s;
    EXPECT_FALSE(ZwalidujFormatTowaru(w, k));
    // An inner space is still refused, and the hint now lists both letters and digits.
    EXPECT_EQ(k, u"Błędna wartość: Nazwa\r\n"_s + Naglowek + Litery + u"0123456789"_s);
}

TEST(WalidacjaFormatu, Kontrahent)
{
    // One of the two fields is enough. A cell needs a letter and a digit in either order, so "1A"
    // passes, while "A" lacks the row and "12" the column. A column of blanks passes, unlike an
    // empty one.
    const struct {
        QString Kolumna, Komorka, Komunikat;
    } przypadki[] = {
        {{}, {}, u"Komórka z NIPami kontrahentów nie została wskazana.\r\nKolumna z NIPami kontrahentów nie została wskazana."_s},
        {{}, u"A"_s, u"Komórka z NIPami kontrahentów, nie został podany wiersz np. 1\r\n"_s},
        {{}, u"12"_s, u"Komórka z NIPami kontrahentów, nie została podana kolumn np. A\r\n"_s},
        {{}, u"1A"_s, {}},
        {{}, u"A-1"_s, u"Błędna wartość: Komórka z NIPami kontrahentów\r\n"_s},
        {u"A"_s, {}, {}},
        {u"A1"_s, {}, u"Błędna wartość: Kolumna z NIPami kontrahentów"_s},
        {u"   "_s, {}, {}},
    };
    for (const auto& p : przypadki) {
        TStanWalidacji s;
        s.Pola = {{u"ENIPKontr"_s, p.Kolumna}, {u"ECellKontr"_s, p.Komorka}};
        QString k;
        EXPECT_EQ(ZwalidujFormatKontrahenta(s, k), p.Komunikat.isEmpty()) << p.Kolumna.toStdString() << p.Komorka.toStdString();
        EXPECT_EQ(k, p.Komunikat);
    }
}

TEST(WalidacjaFormatu, WykazTowarow)
{
    // Rodzaj decides which field is read: kind 3 reports a missing PKWiU cell although
    // EdWykTowKodKol is filled, and kind 0 checks nothing. Blanks count as filled in but wrong, so
    // they get a different message from an empty text.
    const struct {
        int Rodzaj;
        QString Pole, Tekst, Komunikat;
    } przypadki[] = {
        {1, u"EdWykTowKodKol"_s, {}, u"Komórka z kodem kreskowym nie została wskazana."_s},
        {1, u"EdWykTowKodKol"_s, u"1"_s, u"Komórka z kodem towaru nie została podana np. A"_s},
        {1, u"EdWykTowKodKol"_s, u"   "_s, u"Komórka z kodem towaru nie została podana np. A"_s},
        {1, u"EdWykTowKodKol"_s, u"A1"_s, {}},
        {1, u"EdWykTowKodKol"_s, u"A;B"_s, {}},
        {3, u"EdWykTowKodKol"_s, u"A"_s, u"Komórka z kodem PKWiU nie została wskazana."_s},
        {4, u"EdWykTowKodCNKol"_s, u"7"_s, u"Komórka z kodem CN nie została podana np. A"_s},
        {0, u"EdWykTowKodKol"_s, {}, {}},
    };
    for (const auto& p : przypadki) {
        TStanWalidacji s;
        s.RodzajWeryfikacji = p.Rodzaj;
        s.Pola = {{p.Pole, p.Tekst}};
        QString k;
        EXPECT_EQ(ZwalidujFormatWykazuTowarow(s, k), p.Komunikat.isEmpty()) << p.Rodzaj;
        EXPECT_EQ(k, p.Komunikat);
    }
}

} // namespace
