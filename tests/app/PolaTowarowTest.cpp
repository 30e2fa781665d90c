// Every field of the goods file under the values a file may hold that are no plain good one: empty, blanks,
// text where a number belongs, numbers out of range, over-long texts, composite fields with a part missing
// or too many, codes twice, names no dictionary holds, lines of the wrong length. One table of rows, each
// the input of one field of one goods record and what the goods item holds afterwards (as the goods export
// writes it) with the lines the record gets; it runs through the own file and through a delimited file on
// each engine, and what it stored goes out through the export and back in unchanged.
#include "app/engine/KatalogPol.h"
#include "app/engine/KodowanieTekstu.h"
#include "tests/app/ImportTowarowTestowy.h"
#include "tests/app/SilnikBazy.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace PolaTowarowTest_detail
{

constexpr int LiczbaPol = 79;
const QString NipProducenta = u"5261040828"_s;
const QString NipDostawcy = u"1112233444"_s;

// The field as the record stored it before: the row's input changed nothing of it.
const QString Bez = u"="_s;

struct TWiersz {
    int Pole;
    QString Klasa;
    QString Wejscie;
    // The field in the goods export after the run; Bez when the goods item kept what it held.
    QString Zapisane;
    // The record's lines (their reasons), uncounted unless Odrzucony.
    QStringList Notatki = {};
    // The goods item is not in the database before the row (a new one takes the defaults).
    bool Nowy = false;
    // Counted as skipped, or abandoned by its field: the goods item is not saved.
    bool Odrzucony = false;
    // The delimited file's own lines where they differ from the own file's.
    std::optional<QStringList> NotatkiRozdzielane = std::nullopt;
    // Why the row goes through the own file only.
    QString TylkoWlasny = {};
    // The number of fields of the row's line when not the format's 79.
    int LiczbaPolLinii = LiczbaPol;
    // The field's value in an earlier line of the same goods code in the same file.
    std::optional<QString> Wczesniej = std::nullopt;
    // Why the goods item does not go round the export unchanged.
    QString BezObiegu = {};
    // Fields of the prepared goods item and of the row's line that differ from what Zapisany gives.
    std::map<int, QString> Podstawa = {};
    // Other fields the value changes, as the export writes them afterwards.
    using TInne = std::map<int, QString>;
    TInne Inne = {};
};

// The code subsystem of another goods item's main code, which no other goods item may take.
const QString ZajetySubsys = u"ZAJETY"_s;

// What a goods item holds before its row, field by field as the own file writes it: every field filled
// with a plain good value, so that a row changes one field alone.
std::map<int, QString> Zapisany(const QString& kod)
{
    return {{0, kod},
            {1, u"Towar "_s + kod},
            {2, u"T"_s + kod},
            {3, u"0"_s},
            {4, u"SWW"_s},
            {5, u"10.71"_s},
            {6, u"Opis 1"_s},
            {7, u"Opis 2"_s},
            {8, u"Opis 3"_s},
            {9, u"Opis 4"_s},
            {10, u"notatka"_s},
            {11, u"12,0"_s},
            {12, u"0,5"_s},
            {13, u"7"_s},
            {14, u"3"_s},
            {15, u"25,0"_s},
            {16, u"2,0"_s},
            {17, u"3,0"_s},
            {18, u"8,0"_s},
            {19, u"10,0"_s},
            {20, u"9,5"_s},
            {21, u"11,0"_s},
            {22, u"12,345"_s},
            {23, u"1"_s},
            {24, u"800"_s},
            {25, u"Pieczywo"_s},
            {26, QString()},
            {27, u"szt."_s},
            {28, QString()},
            {29, u"Obuwie: Rozmiar(42:30..50)"_s},
            {30, u"(1|20,0),(2|3,0)"_s},
            {31, u"(1|5,0),(2|1,0)"_s},
            {32, u"(1|50,0),(2|10,0)"_s},
            {33, QString()},
            {34, QString()},
            {35, u"foto.jpg"_s},
            {36, QString()},
            {37, u"5,0"_s},
            {38, u"(2|5)"_s},
            {39, u"uwagi"_s},
            {40, u"500"_s},
            {41, u"10"_s},
            {42, u"20"_s},
            {43, u"30"_s},
            {44, u"1"_s},
            {45, u"40,0"_s},
            {46, u"1,0"_s},
            {47, u"15,0"_s},
            {48, u"1"_s},
            {49, u"0"_s},
            {50, u"1"_s},
            {51, QString()},
            {52, u"1"_s},
            {53, u"0"_s},
            {54, QString()},
            {55, u"1"_s},
            {56, u"(|1.0000|0.5000|10.0000|Wino|W1)"_s},
            {57, u"1"_s},
            {58, u"gastro"_s},
            {59, u"1,24"_s},
            {60, u"0,5"_s},
            {61, u"0,25"_s},
            {62, u"250,0"_s},
            {63, u"0,5"_s},
            {64, u"2"_s},
            {65, u"1,5"_s},
            {66, u"3,0"_s},
            {67, u"0,1"_s},
            {68, u"20260305"_s},
            {69, u"14"_s},
            {70, u"1"_s},
            {71, QString()},
            {72, u"(||)"_s},
            {73, u"(1|0|5.50)"_s},
            {74, QString()},
            {75, u"1"_s},
            {76, u"0"_s},
            {77, u"GTU_01"_s},
            {78, u"1"_s}};
}

QString Powtorz(const QString& tekst, int ile)
{
    return tekst.repeated(ile);
}

// The notes the import words for a field, with the field's caption as the program names it.
QString Nazwa(int pole)
{
    return TKatalogPol::NazwaPola(TKatalogPol::RodzajTowary, pole).remove(u'*');
}
QString Skrocono(int pole, int dlugosc)
{
    return u"Tekst pola '%1' skrócono do %2 znaków"_s.arg(Nazwa(pole)).arg(dlugosc);
}
QString Pole(int pole, const QString& opis)
{
    return u"Pole %1 „%2”: %3"_s.arg(TKatalogPol::KodPola(pole), Nazwa(pole), opis);
}
QString NieLiczba(int pole, const QString& tekst)
{
    return Pole(pole, u"„%1” nie jest liczbą"_s.arg(tekst));
}
QString NieCalkowita(int pole, const QString& tekst)
{
    return Pole(pole, u"„%1” nie jest liczbą całkowitą"_s.arg(tekst));
}
QString PozaZakresem(int pole, const QString& tekst)
{
    return Pole(pole, u"„%1” przekracza zakres pola"_s.arg(tekst));
}

// The rows. Each field that takes a number or a text, its composite fields and dictionary names, under the
// value classes that apply to it.
// Fields that take a plain number (decimal) or a whole number, each under empty, blanks and a text: an empty
// field, and blanks (the converters trim), give 0; a text never does, the goods item keeps
// its value and the record says which field held what. With each, the export's form of what an empty field
// stores.
struct TPoleLiczbowe {
    int Pole;
    bool Calkowite;
    QString Puste;
};
const TPoleLiczbowe PolaLiczbowe[] = {
    {11, false, u"0,0"_s},
    {12, false, u"0,0"_s},
    {15, false, u"0,0"_s},
    {16, false, u"0,0"_s},
    {17, false, u"0,0"_s},
    {18, false, u"0,0"_s},
    {19, false, u"0,0"_s},
    {20, false, u"0,0"_s},
    {21, false, u"0,0"_s},
    {22, false, u"0,0"_s},
    {37, false, u"0,0"_s},
    {45, false, u"0,0"_s},
    {46, false, u"0,0"_s},
    {47, false, u"0,0"_s},
    {59, false, u"0,0"_s},
    {60, false, u"0,0"_s},
    {61, false, u"0,0"_s},
    {62, false, u"0,0"_s},
    {63, false, u"0,0"_s},
    {65, false, u"0,0"_s},
    {66, false, u"0,0"_s},
    {67, false, u"0,0"_s},
    {13, true, u"0"_s},
    {14, true, u"0"_s},
    // Field 57 sets field 23's column again from its own value.
    {23, true, Bez},
    {40, true, u"0"_s},
    {41, true, u"0"_s},
    {42, true, u"0"_s},
    {43, true, u"0"_s},
    {44, true, u"0"_s},
    {48, true, u"0"_s},
    {49, true, u"0"_s},
    {50, true, u"0"_s},
    {52, true, u"0"_s},
    {53, true, u"0"_s},
    {55, true, u"0"_s},
    {57, true, u"0"_s},
    // No production warehouse; a novelty duration not above 0 is none: the export writes both as -1.
    {64, true, u"-1"_s},
    {69, true, u"-1"_s},
    {70, true, u"0"_s},
    // Stored only where the database works with lots, which this one does not.
    {74, true, Bez},
    {75, true, u"0"_s},
    {76, true, u"0"_s},
};

std::vector<TWiersz> Wiersze()
{
    const QString nie = u" nie jest liczbą"_s;
    const QString dlugi130 = Powtorz(u"Długa nazwa "_s, 11).left(130);
    std::vector<TWiersz> wiersze;
    // An empty greatest manual discount is 0, which takes the least one down with it.
    const TWiersz::TInne zRabatemMin = {{46, u"0,0"_s}};
    const QStringList rabatMin = {Pole(46, u"obniżono do „0,0”: nie może przekraczać rabatu maksymalnego"_s)};
    for (const TPoleLiczbowe& p : PolaLiczbowe) {
        const QStringList notatki = p.Pole == 47 ? rabatMin : QStringList();
        const TWiersz::TInne inne = p.Pole == 47 ? zRabatemMin : TWiersz::TInne();
        wiersze.push_back({.Pole = p.Pole,
                           .Klasa = u"puste"_s,
                           .Wejscie = QString(),
                           .Zapisane = p.Puste,
                           .Notatki = notatki,
                           .Inne = inne});
        wiersze.push_back({.Pole = p.Pole,
                           .Klasa = u"same spacje"_s,
                           .Wejscie = u"   "_s,
                           .Zapisane = p.Puste,
                           .Notatki = notatki,
                           .Inne = inne});
        wiersze.push_back({p.Pole,
                           u"nie liczba"_s,
                           u"1x"_s,
                           Bez,
                           {p.Calkowite ? NieCalkowita(p.Pole, u"1x"_s) : NieLiczba(p.Pole, u"1x"_s)}});
    }
    const std::vector<TWiersz> inne = {

        // 0 and 1: the code and the name.
        {0,
         u"kod za długi"_s,
         u"12345678901234567890123"_s,
         Bez,
         {u"Błąd w kodzie głównym towaru: 12345678901234567890123"_s},
         true,
         true},
        {1, u"tekst za długi"_s, dlugi130, dlugi130.left(120).trimmed(), {Skrocono(1, 120)}},
        // Blanks around a text are no part of what the goods item keeps: a text that fits without them
        // loses nothing and is not noted as cut.
        {1, u"odstępy wokół, tekst pełny"_s, u"  "_s + Powtorz(u"m"_s, 120) + u" "_s, Powtorz(u"m"_s, 120)},
        {1,
         u"znak NUL"_s,
         u"Ser\u0000 żółty"_s,
         u"Ser żółty"_s,
         {u"Z tekstu pola 'Nazwa towaru' usunięto znak NUL"_s}},
        {1,
         u"znak NUL na początku"_s,
         u"\u0000Ser"_s,
         u"Ser"_s,
         {u"Z tekstu pola 'Nazwa towaru' usunięto znak NUL"_s}},
        {4,
         u"znak NUL na końcu"_s,
         u"SWW 2\u0000"_s,
         u"SWW 2"_s,
         {u"Z tekstu pola '%1' usunięto znak NUL"_s.arg(Nazwa(4))}},
        // A mark that begins a text is a character of it, kept as written and read back the same.
        {.Pole = 1,
         .Klasa = u"znak U+FEFF na początku"_s,
         .Wejscie = u"\uFEFFSer"_s,
         .Zapisane = u"?Ser"_s,
         .BezObiegu = u"the own file is Windows-1250, which has no U+FEFF"_s},
        // 2 to 23: plain fields.
        // The short-name rules cut it to their length (12 here), with no note.
        {2, u"tekst za długi"_s, u"S#K BARDZO DLUGI PONAD MIARE"_s, u"S#K BARD"_s},
        {3,
         u"nie liczba"_s,
         u"x"_s,
         Bez,
         {NieCalkowita(3, u"x"_s)},
         false,
         false,
         std::nullopt,
         u"a delimited file gives the goods type by its texts"_s},
        {3,
         u"nie liczba, nowy"_s,
         u"x"_s,
         u"0"_s,
         {NieCalkowita(3, u"x"_s)},
         true,
         false,
         std::nullopt,
         u"a delimited file gives the goods type by its texts"_s},
        {4, u"tekst za długi"_s, Powtorz(u"I"_s, 50), Powtorz(u"I"_s, 40), {Skrocono(4, 40)}},
        {4, u"odstępy wokół, tekst pełny"_s, u"  "_s + Powtorz(u"J"_s, 40) + u" "_s, Powtorz(u"J"_s, 40)},
        {5, u"przecinki"_s, u"1,2,3"_s, u"1.2.3"_s},
        {5, u"odstępy wokół, tekst pełny"_s, u" "_s + Powtorz(u"1,"_s, 20), Powtorz(u"1."_s, 20)},
        {6, u"tekst za długi"_s, Powtorz(u"O"_s, 70), Powtorz(u"O"_s, 60), {Skrocono(6, 60)}},
        {9, u"odstępy wokół, tekst pełny"_s, u"   "_s + Powtorz(u"P"_s, 60), Powtorz(u"P"_s, 60)},
        {10, u"tekst za długi"_s, Powtorz(u"n"_s, 25600), Powtorz(u"n"_s, 25500), {Skrocono(10, 25500)}},
        {11, u"ujemna"_s, u"-3"_s, u"0,0"_s},
        {11, u"za dużo miejsc"_s, u"1,23456"_s, u"1,235"_s},
        {11, u"za duża"_s, u"1000000000000"_s, Bez, {PozaZakresem(11, u"1000000000000"_s)}},
        {13, u"za duża"_s, u"1500"_s, u"999"_s},
        {13, u"ujemna"_s, u"-5"_s, u"0"_s},
        {13, u"ułamek"_s, u"7.5"_s, Bez, {NieCalkowita(13, u"7.5"_s)}},
        {13, u"poza zakresem liczby"_s, u"99999999999"_s, Bez, {NieCalkowita(13, u"99999999999"_s)}},
        {14, u"za duża"_s, u"1234567"_s, u"999999"_s},
        {19, u"nie liczba, nowy"_s, u"abc"_s, u"0,0"_s, {NieLiczba(19, u"abc"_s)}, true},
        {19, u"przecinek"_s, u"2,50"_s, u"2,5"_s},
        {19, u"za dużo miejsc"_s, u"12.345678"_s, u"12,3457"_s},
        {19, u"za duża"_s, u"123456789012345"_s, Bez, {PozaZakresem(19, u"123456789012345"_s)}},
        // 0 for field 23, then field 57 sets the same column from its own value.
        {23, u"poza zakresem"_s, u"5"_s, Bez},
        // 24 to 27: dictionary fields.
        {24,
         u"nie liczba"_s,
         u"zw."_s,
         Bez,
         {NieCalkowita(24, u"zw."_s)},
         false,
         false,
         QStringList{Pole(24, u"nieznany opis stawki VAT „zw.”"_s)}},
        {24,
         u"nie liczba, nowy"_s,
         u"zw."_s,
         u"2300"_s,
         {NieCalkowita(24, u"zw."_s)},
         true,
         false,
         QStringList{Pole(24, u"nieznany opis stawki VAT „zw.”"_s)}},
        {24,
         u"za duża"_s,
         u"40000"_s,
         Bez,
         {Pole(24, u"„40000” nie jest stawką VAT"_s)},
         false,
         false,
         QStringList{Pole(24, u"nieznany opis stawki VAT „40000”"_s)}},
        {24, u"puste"_s, QString(), u"2300"_s},
        {25, u"brak w słowniku"_s, u"Nabiał"_s, u"Nabiał"_s},
        {25, u"tekst za długi"_s, dlugi130, dlugi130.left(120).trimmed(), {Skrocono(25, 120)}},
        {25, u"puste"_s, QString(), Bez},
        {27, u"tekst za długi"_s, Powtorz(u"j"_s, 50), Powtorz(u"j"_s, 40), {Skrocono(27, 40)}},
        {27, u"tekst za długi, nowy"_s, Powtorz(u"k"_s, 50), Powtorz(u"k"_s, 40), {Skrocono(27, 40)}, true},
        {27, u"puste"_s, QString(), Bez},
        // 28: extra codes.
        {28, u"brak części"_s, u"1;(#K9|EAN|KOD|0|1)"_s, Bez, {u"Błąd w polu kodów dodatkowych"_s}},
        {28, u"część nadmiarowa"_s, u"1;(#K9|EAN|KOD|0|1|1|9)"_s, Bez, {u"Błąd w polu kodów dodatkowych"_s}},
        {28, u"kod dwa razy"_s, u"-1;(#K9||A#K|0|2|1),(#K9||B#K|0|3|1)"_s, u"-1;(#K9||B#K|0|3|1)"_s},
        {28,
         u"tekst za długi"_s,
         u"1;(#K9|#K"_s + Powtorz(u"S"_s, 24) + u"|C#K|0|1|1)"_s,
         u"1;(#K9|#K"_s + Powtorz(u"S"_s, 14) + u"|C#K|0|1|1)"_s,
         {Skrocono(28, 20)}},
        // 29: the category and its parameters.
        {29, u"tekst za długi"_s, Powtorz(u"K"_s, 70), Powtorz(u"K"_s, 60), {Skrocono(29, 60)}},
        {29, u"tekst za długi, nowy"_s, Powtorz(u"L"_s, 70), Powtorz(u"L"_s, 60), {Skrocono(29, 60)}, true},
        {29,
         u"nazwa parametru za długa"_s,
         u"Sandały: "_s + Powtorz(u"P"_s, 65) + u"(3:1..9)"_s,
         u"Sandały: "_s + Powtorz(u"P"_s, 60) + u"(3:1..9)"_s,
         {Skrocono(29, 60)}},
        {29,
         u"wartość parametru za długa"_s,
         u"Kapcie: Kolor(2:czarny|"_s + Powtorz(u"b"_s, 45) + u")"_s,
         u"Kapcie: Kolor(2:czarny|"_s + Powtorz(u"b"_s, 40) + u")"_s,
         {Skrocono(29, 40)}},
        {29, u"brak nawiasu"_s, u"Obuwie: Rozmiar(42:30..50"_s, Bez, {u"Błąd w polu parametrów"_s}},
        // A number or a bound no whole number ends the field, not the run: the goods item keeps its value.
        {29,
         u"numer poza zakresem"_s,
         u"Obuwie: Rozmiar(99999999999:30..50)"_s,
         Bez,
         {NieLiczba(29, u"99999999999"_s)}},
        {29, u"granica nie liczba"_s, u"Obuwie: Rozmiar(42:30..5x)"_s, Bez, {NieLiczba(29, u"5x"_s)}},
        // 30 to 32: stock per warehouse.
        {30, u"same spacje"_s, u"   "_s, Bez, {u"   "_s + nie}},
        {30, u"nie liczba"_s, u"x"_s, Bez, {u"x"_s + nie}},
        {30, u"znacznik braku wartości"_s, u"-12345.54321"_s, u"(1|-12345,543),(2|-12345,543)"_s},
        {30, u"za dużo miejsc"_s, u"(1|2,34567)"_s, u"(1|2,346),(2|3,0)"_s},
        {30, u"magazyn dwa razy"_s, u"(1|5),(1|8)"_s, u"(1|8,0),(2|3,0)"_s},
        {30, u"brak części"_s, u"(1|)"_s, Bez, {u"Błąd w polu stanów magazynowych"_s}},
        {30, u"część nadmiarowa"_s, u"(1|5|6)"_s, Bez, {u"Błąd w polu stanów magazynowych"_s}},
        {30,
         u"spacja po przecinku"_s,
         u"(1|5), (2|6)"_s,
         u"(1|5,0),(2|3,0)"_s,
         {u"Błąd w polu stanów magazynowych"_s}},
        {30, u"za duża"_s, u"(1|1000000000000)"_s, Bez, {PozaZakresem(30, u"1000000000000"_s)}},
        {31, u"nie liczba"_s, u"(1|x)"_s, Bez, {u"Błąd w polu stanów magazynowych"_s}},
        {31, u"magazyn dwa razy"_s, u"(1|7),(1|8)"_s, u"(1|8,0),(2|1,0)"_s},
        // A list written under a point reads on a comma system as written; negative limits go out as stored.
        {31, u"kropka dziesiętna"_s, u"(1|2.500000),(2|1.000000)"_s, u"(1|2,5),(2|1,0)"_s},
        {31, u"ujemna"_s, u"(1|-5,0)"_s, u"(1|-5,0),(2|1,0)"_s},
        {32, u"ujemna"_s, u"(2|-7,5)"_s, u"(1|50,0),(2|-7,5)"_s},
        // 33 and 34: producer and suppliers by NIP.
        {33, u"brak w słowniku"_s, u"999-999-99-99"_s, Bez, {u"Brak kontrahenta z NIPem 999-999-99-99"_s}},
        {33, u"myślniki"_s, u"526-10-40-828"_s, NipProducenta},
        {34, u"NIP dwa razy"_s, u"("_s + NipDostawcy + u"|"_s + NipDostawcy + u")"_s,
         u"("_s + NipDostawcy + u")"_s},
        {34, u"bez nawiasu"_s, NipDostawcy, Bez, {u"Błąd w polu NIP-ów dostawców"_s}, false, true},
        // A part too short for a NIP is reported; the suppliers read before it stay.
        {34,
         u"część niepełna"_s,
         u"("_s + NipDostawcy + u"|12345)"_s,
         u"("_s + NipDostawcy + u")"_s,
         {u"Błąd w polu NIP-ów dostawców"_s}},
        {34, u"brak w słowniku"_s, u"(9999999999)"_s, Bez, {u"Brak kontrahenta z NIPem 9999999999"_s}},
        // 35 to 53.
        {35, u"tekst za długi"_s, Powtorz(u"f"_s, 260), Powtorz(u"f"_s, 255), {Skrocono(35, 255)}},
        {36, u"brak w słowniku"_s, u"999"_s, Bez, {u"999 nie jest kodem dodatkowym towaru: Towar #K"_s}},
        {38, u"nie liczba"_s, u"(2|x|5)"_s, u"(2|5)"_s, {u"Błąd w polu numerów drukarek: (2|x|5)"_s}},
        {38, u"bez nawiasów"_s, u"3|4"_s, Bez, {u"Błąd w polu numerów drukarek: 3|4"_s}},
        {38,
         u"długie"_s,
         u"("_s + Powtorz(u"x"_s, 300) + u")"_s,
         Bez,
         {u"Błąd w polu numerów drukarek: ("_s + Powtorz(u"x"_s, 99) +
          u"… (początek wartości o długości 302 znaków)"_s}},
        {38, u"spacje po kresce"_s, u"(3| 4)"_s, u"(3|4)"_s},
        {39, u"tekst za długi"_s, Powtorz(u"u"_s, 260), Powtorz(u"u"_s, 255), {Skrocono(39, 255)}},
        {48, u"poza zakresem"_s, u"5"_s, u"1"_s},
        // A code subsystem belongs to one goods item: each row's is its own.
        {51,
         u"tekst za długi"_s,
         u"#K"_s + Powtorz(u"G"_s, 24),
         u"#K"_s + Powtorz(u"G"_s, 14),
         {Skrocono(51, 20)}},
        {51, u"odstępy wokół, tekst pełny"_s, u"  #K"_s + Powtorz(u"H"_s, 14) + u" "_s,
         u"#K"_s + Powtorz(u"H"_s, 14)},
        // 54 to 56: CN code and excise.
        {54, u"kropki"_s, u"2203.00.01"_s, u"22030001"_s},
        {54, u"bez cyfr"_s, u"abc"_s, Bez, {u"KodCN=abc nie przeszedł walidacji"_s}},
        {54, u"tekst za długi"_s, Powtorz(u"1"_s, 25), Powtorz(u"1"_s, 20), {Skrocono(54, 20)}},
        {56, u"nie liczba"_s, u"(2204|1|zero|10|Wino|W1)"_s, Bez, {NieLiczba(56, u"zero"_s)}},
        {56, u"brak części"_s, u"(2204|1|0,5|10|Wino)"_s, Bez, {u"Błąd w polu *Akcyza*"_s}},
        {56, u"same spacje"_s, u"   "_s, Bez, {u"Błąd w polu Akcyza"_s}},
        // A new group alone is no change of the item (the goods change check leaves groups out): its ratio
        // changes too.
        {56,
         u"tekst za długi"_s,
         u"(|1|0,6|10|"_s + dlugi130 + u"|W2)"_s,
         u"(|1.0000|0.6000|10.0000|"_s + dlugi130.left(120).trimmed() + u"|W2)"_s,
         {Skrocono(56, 120)}},
        // 57 to 77.
        {58, u"tekst za długi"_s, Powtorz(u"g"_s, 2600), Powtorz(u"g"_s, 2550), {Skrocono(58, 2550)}},
        {68, u"zła data"_s, u"31.02.2026"_s, Bez, {u"Błąd w polu 'Nowość Od'"_s}},
        {73, u"nie liczba"_s, u"(1|0|x)"_s, Bez, {NieLiczba(73, u"x"_s)}},
        {73, u"brak części"_s, u"(1|0)"_s, Bez, {u"Straty towaru"_s}, false, true},
        {73, u"rodzaj nie liczba"_s, u"(x|0|5)"_s, Bez, {u"Straty towaru"_s}, false, true},
        // Day, month and year with full stops give the date the eight digits give; a day not after the zero
        // date clears it.
        {68, u"z kropkami"_s, u"06.03.2026"_s, u"20260306"_s},
        {68, u"data zerowa"_s, u"18991230"_s, QString()},
        {10, u"znacznik końca linii"_s, u"a##EOL##b##eol##c"_s, u"a##EOL##b##eol##c"_s},
        {12, u"ujemna"_s, u"-2"_s, u"0,0"_s},
        {14, u"ujemna"_s, u"-5"_s, u"0"_s},
        {40, u"ujemna"_s, u"-5"_s, u"0"_s},
        // The extra till discount is a fraction below 1.
        {37, u"za duża"_s, u"150"_s, u"99,99"_s},
        {62, u"za dużo miejsc"_s, u"1,23456"_s, u"1,23"_s},
        {59, u"za dużo miejsc"_s, u"1,23456"_s, u"1,23"_s},
        // The first excise item takes the goods item's own CN code (field 054, empty here).
        {56,
         u"za dużo miejsc"_s,
         u"(2204|1|0,55555|10|Wino|W1)"_s,
         u"(|1.0000|0.5556|10.0000|Wino|W1)"_s,
         {Pole(56, u"kod CN „2204” pierwszego składnika pominięto: towar nie ma kodu CN"_s)}},
        {73, u"za dużo miejsc"_s, u"(1|0|5,5555)"_s, u"(1|0|5.56)"_s},
        {45, u"za dużo miejsc"_s, u"1,234567"_s, u"1,2346"_s},
        {15, u"za dużo miejsc"_s, u"12,3456"_s, u"12,35"_s},
        // Above 10 the value is a batch-tracking mode of an ordinary goods item, which the export writes
        // back.
        {3,
         u"śledzenie partii"_s,
         u"12"_s,
         u"12"_s,
         {},
         false,
         false,
         std::nullopt,
         u"a delimited file gives the goods type by its texts"_s},
        {77, u"tekst za długi"_s, Powtorz(u"T"_s, 25), Powtorz(u"T"_s, 20), {Skrocono(77, 20)}},
        // Empty text and composite fields: a text field is emptied, a composite or a looked-up one says
        // nothing.
        // An empty short name is made of the goods name.
        {2, u"puste"_s, QString(), u"Towar #K"_s},
        // An existing goods item takes the empty name, which its checks refuse: the record is skipped and the
        // goods item keeps all it holds.
        {1,
         u"puste"_s,
         QString(),
         Bez,
         {u"Błąd zapisu towaru: Brak nazwy towaru / usługi. Nr błędu: 2840"_s},
         false,
         true},
        {1,
         u"same spacje"_s,
         u"   "_s,
         Bez,
         {u"Błąd zapisu towaru: Brak nazwy towaru / usługi. Nr błędu: 2840"_s},
         false,
         true},
        {4, u"puste"_s, QString(), QString()},
        {6, u"puste"_s, QString(), QString()},
        {10, u"puste"_s, QString(), QString()},
        {28, u"puste"_s, QString(), Bez},
        {29, u"puste"_s, QString(), Bez},
        {30, u"puste"_s, QString(), Bez},
        {33, u"puste"_s, QString(), Bez},
        {34, u"puste"_s, QString(), Bez},
        {35, u"puste"_s, QString(), QString()},
        {36, u"puste"_s, QString(), Bez},
        {38, u"puste"_s, QString(), Bez},
        {39, u"puste"_s, QString(), QString()},
        {51, u"puste"_s, QString(), Bez},
        {54, u"puste"_s, QString(), Bez},
        {56, u"puste"_s, QString(), Bez},
        {58, u"puste"_s, QString(), QString()},
        {68, u"puste"_s, QString(), Bez},
        {73, u"puste"_s, QString(), Bez},
        {77, u"puste"_s, QString(), QString()},
        // Names no dictionary holds are added under the default options.
        {24,
         u"brak w słowniku"_s,
         u"500"_s,
         u"500"_s,
         {},
         false,
         false,
         std::nullopt,
         u"a delimited file names a rate by its description, and the list here has none for 500"_s},
        {26, u"brak w słowniku"_s, u"Chleby"_s, u"Chleby"_s},
        // An empty article name keeps the article the goods item has.
        {26, u"puste"_s, QString(), u"Chleby"_s, {}, false, false, std::nullopt, {}, LiczbaPol, u"Chleby"_s},
        {26,
         u"tekst za długi"_s,
         u"A"_s + dlugi130,
         (u"A"_s + dlugi130).left(120).trimmed(),
         {Skrocono(26, 120)}},
        // A character the own file's Windows-1250 lacks is kept; the export has no byte for it.
        {1,
         u"znak spoza strony kodowej"_s,
         u"Towar Жук"_s,
         u"Towar ???"_s,
         {},
         false,
         false,
         std::nullopt,
         {},
         LiczbaPol,
         std::nullopt,
         u"the own file is Windows-1250, which has no Cyrillic letters"_s},
        // A goods code twice in one file: each line is applied in turn, the later one last.
        {19,
         u"kod dwa razy w pliku"_s,
         u"3,5"_s,
         u"3,5"_s,
         {},
         false,
         false,
         std::nullopt,
         {},
         LiczbaPol,
         u"2,5"_s},
        // The own file's status is compared exactly: any text but "1" is deleted, without a note; a stored
        // goods item stays active under the restore option, a new one is added deleted. A delimited file's
        // reader reads every text but the deleted one's as active, so those rows go through the own file.
        {.Pole = 78,
         .Klasa = u"spoza listy"_s,
         .Wejscie = u"x"_s,
         .Zapisane = Bez,
         .TylkoWlasny = u"a delimited file's reader reads it as active"_s},
        // The line: fields past the format's last, and fewer fields than it has.
        {78,
         u"pola ponad format"_s,
         u"1"_s,
         Bez,
         {u"Liczba pól w rekordzie #N wynosi 81, deklarowana liczba pól wynosi 79. Nadmiarowe pola pominięto."_s},
         false,
         false,
         std::nullopt,
         u"columns past a delimited file's list are not read at all"_s,
         81},
        // A number, a fraction, a longer text or a control character is no "1": the goods item is deleted.
        {.Pole = 78,
         .Klasa = u"ujemna"_s,
         .Wejscie = u"-5"_s,
         .Zapisane = Bez,
         .TylkoWlasny = u"a delimited file's reader reads it as active"_s},
        {.Pole = 78,
         .Klasa = u"ułamek"_s,
         .Wejscie = u"1,5"_s,
         .Zapisane = Bez,
         .TylkoWlasny = u"a delimited file's reader reads it as active"_s},
        {.Pole = 78,
         .Klasa = u"za długi"_s,
         .Wejscie = Powtorz(u"1"_s, 10000),
         .Zapisane = Bez,
         .TylkoWlasny = u"a delimited file's reader reads it as active"_s},
        {.Pole = 78,
         .Klasa = u"znak sterujący"_s,
         .Wejscie = u"1\u0001"_s,
         .Zapisane = Bez,
         .TylkoWlasny = u"a delimited file's reader reads it as active"_s},
        {.Pole = 78,
         .Klasa = u"nie liczba, nowy"_s,
         .Wejscie = u"abc"_s,
         .Zapisane = u"0"_s,
         .Nowy = true,
         .TylkoWlasny = u"a delimited file's reader reads it as active"_s,
         .BezObiegu = u"a deleted goods item comes back restored under the restore option"_s},
        // A producer's NIP without a digit is none.
        {.Pole = 33,
         .Klasa = u"nie liczba"_s,
         .Wejscie = u"abc"_s,
         .Zapisane = Bez,
         .Notatki = {Pole(33, u"„abc” nie jest numerem NIP"_s)}},
        {.Pole = 33,
         .Klasa = u"41 znaków"_s,
         .Wejscie = Powtorz(u"x"_s, 41),
         .Zapisane = Bez,
         .Notatki = {Pole(33, u"„%1” nie jest numerem NIP"_s.arg(Powtorz(u"x"_s, 41)))}},
        {.Pole = 33,
         .Klasa = u"tekst za długi"_s,
         .Wejscie = Powtorz(u"x"_s, 10000),
         .Zapisane = Bez,
         .Notatki = {Pole(33, u"„%1…” (początek wartości o długości 10000 znaków) nie jest numerem NIP"_s.arg(
                                  Powtorz(u"x"_s, 100)))}},
        {.Pole = 34,
         .Klasa = u"część bez cyfr"_s,
         .Wejscie = u"(abcdefghijk|"_s + NipDostawcy + u")"_s,
         .Zapisane = u"("_s + NipDostawcy + u")"_s,
         .Notatki = {Pole(34, u"„abcdefghijk” nie jest numerem NIP"_s)}},
        // Characters after the date are left out, and the record says so.
        {.Pole = 68,
         .Klasa = u"9 cyfr"_s,
         .Wejscie = u"202601011"_s,
         .Zapisane = u"20260101"_s,
         .Notatki = {Pole(68, u"„202601011” odczytano jako datę 20260101"_s)}},
        {.Pole = 68,
         .Klasa = u"z kropkami i resztą"_s,
         .Wejscie = u"06.03.2026x"_s,
         .Zapisane = u"20260306"_s,
         .Notatki = {Pole(68, u"„06.03.2026x” odczytano jako datę 20260306"_s)}},
        {.Pole = 71,
         .Klasa = u"9 cyfr"_s,
         .Wejscie = u"202601011"_s,
         .Zapisane = u"20260101"_s,
         .Notatki = {Pole(71, u"„202601011” odczytano jako datę 20260101"_s)},
         .Podstawa = {{50, u"3"_s}}},
        // An excise item has six parts: a seventh is no part of the group's code.
        {.Pole = 56,
         .Klasa = u"część nadmiarowa"_s,
         .Wejscie = u"(|1|0,5|10|Wino|300|9)"_s,
         .Zapisane = Bez,
         .Notatki = {u"Błąd w polu *Akcyza*"_s}},
        // The first item's CN code gives way to the goods item's own (empty here), and the record says so.
        {.Pole = 56,
         .Klasa = u"kod CN składnika"_s,
         .Wejscie = u"(2204|1|0,5|10|Wino|W1)"_s,
         .Zapisane = Bez,
         .Notatki = {Pole(56, u"kod CN „2204” pierwszego składnika pominięto: towar nie ma kodu CN"_s)}},
        {.Pole = 56,
         .Klasa = u"kod CN składnika inny niż towaru"_s,
         .Wejscie = u"(2204|1|0,5|10|Wino|W1)"_s,
         .Zapisane = u"(22030001|1.0000|0.5000|10.0000|Wino|W1)"_s,
         .Notatki = {Pole(56, u"kod CN „2204” pierwszego składnika zastąpiono kodem CN towaru „22030001”"_s)},
         .Podstawa = {{54, u"22030001"_s}}},
        // The greatest manual discount below the least lowers the least, and the record says so.
        {.Pole = 47,
         .Klasa = u"ujemna"_s,
         .Wejscie = u"-5"_s,
         .Zapisane = u"0,0"_s,
         .Notatki = rabatMin,
         .Inne = zRabatemMin},
        // Printers are numbered 1 to 10: another number is left out as one that is no number.
        {.Pole = 38,
         .Klasa = u"poza zakresem"_s,
         .Wejscie = u"(11|99)"_s,
         .Zapisane = Bez,
         .Notatki = {u"Błąd w polu numerów drukarek: (11|99)"_s, u"Błąd w polu numerów drukarek: (11|99)"_s}},
        {.Pole = 38,
         .Klasa = u"jeden poza zakresem"_s,
         .Wejscie = u"(3|0)"_s,
         .Zapisane = u"(3)"_s,
         .Notatki = {u"Błąd w polu numerów drukarek: (3|0)"_s}},
        // A goods item the save refuses is lost with the reason why, and no window is asked for.
        {.Pole = 1,
         .Klasa = u"same spacje, nowy"_s,
         .Wejscie = u"   "_s,
         .Zapisane = Bez,
         .Notatki = {u"Błąd dodania do bazy: Brak nazwy towaru"_s},
         .Nowy = true,
         .Odrzucony = true},
        {.Pole = 51,
         .Klasa = u"subsys innego towaru, nowy"_s,
         .Wejscie = ZajetySubsys,
         .Zapisane = Bez,
         .Notatki = {u"Błąd dodania towaru: Kod Subsys jest już używany przez inny towar"_s},
         .Nowy = true,
         .Odrzucony = true},
        {.Pole = 51,
         .Klasa = u"subsys innego towaru"_s,
         .Wejscie = ZajetySubsys,
         .Zapisane = Bez,
         .Notatki = {u"Błąd zapisu towaru: Kod Subsys jest już używany przez inny towar"_s},
         .Odrzucony = true},
        // Asked about, and dropped uncounted in a run nobody watches; last, as it is no record of the count.
        {40, u"za mało pól"_s, u"1"_s, Bez, {}, false, false, std::nullopt, {}, 40},
    };
    wiersze.insert(wiersze.end(), inne.cbegin(), inne.cend());
    return wiersze;
}

class PolaTowarow : public SilnikBazy
{
protected:
    void SetUp() override
    {
        SilnikBazy::SetUp();
        if (IsSkipped())
            return;
        FLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        for (const QString& nazwa : {u"Główny"_s, u"Sklep"_s})
            Wstaw(u"Magazyn"_s, {{u"Nazwa"_s, nazwa}});
        Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Sadownik"_s}, {u"NIP"_s, NipProducenta}});
        Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Hurtownia"_s}, {u"NIP"_s, NipDostawcy}});
        for (const QString& klucz : {u"ParImportStanow"_s, u"ParImportStanowMin"_s, u"ParImportStanowMax"_s})
            opcje.UstawOpcje(klucz, u"1#2"_s);
        // Negative stock is written, so that the no-value mark shows whether it is read as a quantity.
        opcje.UstawOpcje(u"ParImportStanowUjemnych"_s, u"1"_s);
    }
    void TearDown() override
    {
        QLocale::setDefault(FLocale);
        SilnikBazy::TearDown();
    }

    // One goods import of these lines (UTF-8): the own file, or a delimited one of every field in order; an
    // unattended run (`wsadowy`) as the batch start makes it.
    TQorAktual::TLiczniki Importuj(const QStringList& linie, int rodzaj, bool wsadowy = false)
    {
        const QString plik = katalog.filePath(u"import_%1.txt"_s.arg(++FNumer));
        ZapiszBajty(plik, (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        opcje.BiezacyPlType = TKodowanieTekstu::StronaUtf8;
        opcje.BiezacyKwalifikator = rodzaj == TQorAktual::PlikWlasny ? 2 : 0;
        QStringList mapa;
        for (int kod = 0; kod < LiczbaPol; ++kod)
            mapa << QString::asprintf("%03d", kod);
        // The delimited file names rates as the own file writes them.
        const QStringList opisy = {u"23"_s + u"2300"_s, u"08"_s + u"800"_s, u"-1"_s + u"-1"_s};
        TQorAktual praca(&Baza(), &Wykazy(), obsluga, opcje);
        EXPECT_TRUE(praca.OtworzPodanyPlikImportu(rodzaj, TQorAktual::RekordTowaru, plik));
        praca.UruchomImport(TQorAktual::RekordTowaru, rodzaj,
                            rodzaj == TQorAktual::PlikWlasny ? QString() : u";"_s,
                            rodzaj == TQorAktual::PlikWlasny ? QStringList() : mapa, wsadowy, opisy);
        EXPECT_EQ(praca.PodajBladPracy(), QString());
        return praca.PodajLiczniki();
    }
    static QString LiniaWlasna(std::map<int, QString> pola, int liczba)
    {
        QStringList l(liczba);
        for (const auto& [nr, wartosc] : pola)
            if (nr < liczba)
                l[nr] = wartosc;
        if (liczba > LiczbaPol)
            l[liczba - 1] = u"nadmiar"_s;
        return l.join(u'\t');
    }
    // Every value in quotes, so that blanks and separators reach the record as the own file gives them; the
    // coded fields (type, rate, status) bare, as their texts are compared with the qualifiers they carry.
    static QString LiniaRozdzielana(const std::map<int, QString>& pola, int liczba)
    {
        QStringList l;
        for (int nr = 0; nr < std::min(liczba, LiczbaPol); ++nr) {
            const QString wartosc = pola.count(nr) ? pola.at(nr) : QString();
            l << (nr == 3 || nr == 24 || nr == 78 ? wartosc : u'"' + wartosc + u'"');
        }
        return l.join(u';');
    }
    // The goods as the export writes them, by code.
    std::map<QString, QStringList> Towary()
    {
        std::map<QString, QStringList> wynik;
        for (const QStringList& pola :
             Odczytaj(Eksportuj(TQorAktual::RekordTowaru), TQorAktual::RekordTowaru))
            wynik[pola[0]] = pola;
        return wynik;
    }
    // The reasons of the run's lines for a goods code, the outcome lines of a record that changed nothing or
    // its stock alone left out.
    QStringList Powody(qsizetype od, const QString& kod) const
    {
        QStringList wynik;
        for (const QString& linia : obsluga.Linie().mid(od)) {
            const QStringList czesci = linia.split(u" | "_s);
            if (czesci.size() < 3 || czesci[0] != kod)
                continue;
            const QString powod = czesci.mid(2).join(u" | "_s);
            if (powod != u"Bez zmian"_s && powod != u"Towar identyczny z towarem w bazie"_s &&
                powod != u"Zmieniono stan towaru"_s)
                wynik << powod;
        }
        return wynik;
    }

    QLocale FLocale;
    int FNumer = 0;
};

TEST_P(PolaTowarow, EveryFieldUnderEveryValueClassInTheOwnAndTheDelimitedFile)
{
    const std::vector<TWiersz> wiersze = Wiersze();
    struct TPrzebieg {
        int Rodzaj;
        int PierwszyKod;
    };
    const TPrzebieg przebiegi[] = {{TQorAktual::PlikWlasny, 110000}, {TQorAktual::PlikZSeparatorem, 120000}};
    auto kod = [&](const TPrzebieg& p, size_t i) { return QString::number(p.PierwszyKod + int(i) + 1); };

    // The goods the rows change, stored first through the own file.
    QStringList zapisane;
    for (const TPrzebieg& p : przebiegi)
        for (size_t i = 0; i < wiersze.size(); ++i)
            if (!wiersze[i].Nowy) {
                std::map<int, QString> pola = Zapisany(kod(p, i));
                for (const auto& [nr, wartosc] : wiersze[i].Podstawa)
                    pola[nr] = wartosc;
                zapisane << LiniaWlasna(pola, LiczbaPol);
            }
    std::map<int, QString> zajety = Zapisany(u"109999"_s);
    zajety[51] = ZajetySubsys;
    zapisane << LiniaWlasna(zajety, LiczbaPol);
    const TQorAktual::TLiczniki l0 = Importuj(zapisane, TQorAktual::PlikWlasny);
    ASSERT_EQ(l0.DodaneTowary, zapisane.size()) << obsluga.Linie().join(u'\n').toStdString();
    const std::map<QString, QStringList> przed = Towary();
    std::set<QString> bezObiegu;

    for (const TPrzebieg& p : przebiegi) {
        SCOPED_TRACE(p.Rodzaj == TQorAktual::PlikWlasny ? "own file" : "delimited file");
        QStringList linie;
        QStringList ponowne;
        std::vector<size_t> uzyte;
        for (size_t i = 0; i < wiersze.size(); ++i) {
            const TWiersz& w = wiersze[i];
            if (p.Rodzaj != TQorAktual::PlikWlasny && !w.TylkoWlasny.isEmpty())
                continue;
            std::map<int, QString> pola = Zapisany(kod(p, i));
            for (const auto& [nr, wartosc] : w.Podstawa)
                pola[nr] = wartosc;
            auto linia = [&](const QString& wartosc) {
                pola[w.Pole] = QString(wartosc).replace(u"#K"_s, kod(p, i));
                return p.Rodzaj == TQorAktual::PlikWlasny ? LiniaWlasna(pola, w.LiczbaPolLinii)
                                                          : LiniaRozdzielana(pola, w.LiczbaPolLinii);
            };
            if (w.Wczesniej)
                linie << linia(*w.Wczesniej);
            linie << linia(w.Wejscie);
            uzyte.push_back(i);
            if (pola[54].isEmpty() && !w.Wczesniej && !(w.Nowy && w.Pole == 78))
                ponowne << linie.back();
        }
        const qsizetype poczatek = obsluga.Linie().size();
        const TQorAktual::TLiczniki l = Importuj(linie, p.Rodzaj);
        const std::map<QString, QStringList> po = Towary();
        int dodane = 0;
        int pominiete = 0;
        int numer = 0;
        for (size_t n = 0; n < uzyte.size(); ++n) {
            const size_t i = uzyte[n];
            const TWiersz& w = wiersze[i];
            const QString k = w.Pole == 0 ? w.Wejscie : kod(p, i);
            SCOPED_TRACE(u"pole %1, %2"_s.arg(w.Pole).arg(w.Klasa).toStdString());
            if (w.Nowy && !w.Odrzucony)
                ++dodane;
            if (w.Odrzucony && w.Pole != 34 && w.Pole != 73)
                ++pominiete;
            QStringList notatki =
                p.Rodzaj == TQorAktual::PlikWlasny ? w.Notatki : w.NotatkiRozdzielane.value_or(w.Notatki);
            numer += w.Wczesniej ? 2 : 1;
            // #K stands for the goods code, #N for the record's number in the file.
            for (QString& t : notatki)
                t.replace(u"#K"_s, kod(p, i)).replace(u"#N"_s, QString::number(numer));
            EXPECT_EQ(Powody(poczatek, k).join(u'\n').toStdString(), notatki.join(u'\n').toStdString())
                << k.toStdString();
            const auto zapisany = po.find(kod(p, i));
            if (w.Nowy && w.Odrzucony) {
                EXPECT_EQ(zapisany, po.end());
                continue;
            }
            ASSERT_NE(zapisany, po.end()) << k.toStdString();
            if (!w.BezObiegu.isEmpty()) {
                // The export cannot show it: the database holds the text as the file gave it.
                bezObiegu.insert(kod(p, i));
                if (w.Pole == 1) {
                    EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = :K"_s, {{u"K"_s, kod(p, i)}}),
                              w.Wejscie);
                }
            }
            const QString oczekiwane = w.Zapisane == Bez ? przed.at(kod(p, i))[w.Pole]
                                                         : QString(w.Zapisane).replace(u"#K"_s, kod(p, i));
            EXPECT_EQ(zapisany->second[w.Pole].toStdString(), oczekiwane.toStdString());
            for (const auto& [nr, wartosc] : w.Inne)
                EXPECT_EQ(zapisany->second[nr].toStdString(), wartosc.toStdString()) << "pole " << nr;
        }
        EXPECT_EQ(l.DodaneTowary, dodane);
        EXPECT_EQ(l.PominieteTowary, pominiete);

        // The same lines read again find every goods item as the run before left it: none counts as added or
        // updated, and nothing is registered as changed. Left out are the lines that change their goods at
        // every reading, a CN code given, which always saves, and a code given twice with two values; and a
        // goods item added deleted, which the restore option restores at its next reading.
        const QString zmiany = Tekst(u"select count(*) from Zmiana"_s);
        const qsizetype ponownie = obsluga.Linie().size();
        const TQorAktual::TLiczniki l2 = Importuj(ponowne, p.Rodzaj);
        const std::string dziennik = obsluga.Linie().mid(ponownie).join(u'\n').toStdString();
        EXPECT_EQ(l2.DodaneTowary, 0) << dziennik;
        EXPECT_EQ(l2.PoprawioneTowary, 0) << dziennik;
        EXPECT_EQ(Tekst(u"select count(*) from Zmiana"_s), zmiany) << dziennik;
        EXPECT_EQ(Towary(), po);
    }
    // Nothing of the runs asked for a window: no edit window, no question, only the boxes that end a run and
    // the one that tells why a goods item is not saved (OK alone; a batch run only logs them).
    EXPECT_EQ(obsluga.LiczbaEdycji, 0);
    QStringList pytania;
    for (const QString& p : obsluga.Pytania)
        if (!p.startsWith(u"Koniec: "_s) && !p.startsWith(u"UWAGA: Wykonano import stanów"_s) &&
            !p.startsWith(u"Uwaga: Liczba pól w rekordzie"_s) && !p.startsWith(u"Nie można zapisać towaru: "_s))
            pytania << p;
    EXPECT_EQ(pytania, QStringList()) << pytania.join(u'\n').toStdString();

    // Both ways, on a system whose decimal separator is a comma and on one whose separator is a point: the
    // goods as stored go out and come back unchanged, every field read as written, without a note. Saved
    // once more are the goods whose line gives a CN code, which always saves.
    for (const QLocale& system : {TSeparatorDziesietny::Przecinek(), TSeparatorDziesietny::Kropka()}) {
        const TSeparatorDziesietny separator(system);
        SCOPED_TRACE("decimal separator " + system.decimalPoint().toStdString());
        const QByteArray eksport = Eksportuj(TQorAktual::RekordTowaru);
        const std::map<QString, QStringList> wyeksportowane = Towary();
        int zapisywane = 0;
        for (const auto& [k, pola] : wyeksportowane)
            zapisywane += bezObiegu.count(k) || !pola[54].isEmpty() ? 1 : 0;
        const QString plik = katalog.filePath(u"obieg.txt"_s);
        ZapiszBajty(plik, eksport);
        TQorAktual praca(&Baza(), &Wykazy(), obsluga, [&] {
            TOpcjeUruchomienia o = opcje;
            o.BiezacyPlType = TKodowanieTekstu::StronaWindows;
            return o;
        }());
        const qsizetype poczatek = obsluga.Linie().size();
        ASSERT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, TQorAktual::RekordTowaru, plik));
        praca.UruchomImport(TQorAktual::RekordTowaru, TQorAktual::PlikWlasny, {}, {}, false, {});
        const QString dziennik = obsluga.Linie().mid(poczatek).join(u'\n');
        EXPECT_EQ(praca.PodajLiczniki().DodaneTowary, 0) << dziennik.toStdString();
        EXPECT_EQ(praca.PodajLiczniki().PominieteTowary, 0) << dziennik.toStdString();
        EXPECT_EQ(praca.PodajLiczniki().PoprawioneTowary, zapisywane) << dziennik.toStdString();
        QStringList uwagi;
        for (const auto& [k, pola] : wyeksportowane)
            if (!bezObiegu.count(k))
                uwagi << Powody(poczatek, k);
        EXPECT_EQ(uwagi.join(u'\n').toStdString(), "");
        const std::map<QString, QStringList> poObiegu = Towary();
        for (const auto& [k, pola] : wyeksportowane) {
            if (bezObiegu.count(k))
                continue;
            const auto it = poObiegu.find(k);
            ASSERT_NE(it, poObiegu.end()) << k.toStdString();
            for (int nr = 0; nr < LiczbaPol; ++nr)
                EXPECT_EQ(it->second[nr].toStdString(), pola[nr].toStdString())
                    << k.toStdString() << " pole " << nr;
        }
        // What the export could not show is stored now as it showed it.
        bezObiegu.clear();
    }
}

// An unattended run asks for no edit window, whatever window the program has: a goods item its save refuses
// is lost at once, and its line says why.
TEST_P(PolaTowarow, AnUnattendedRunAsksForNoWindowAndSaysWhyAGoodsItemIsLost)
{
    std::map<int, QString> zajety = Zapisany(u"109999"_s);
    zajety[51] = ZajetySubsys;
    ASSERT_EQ(Importuj({LiniaWlasna(zajety, LiczbaPol), LiniaWlasna(Zapisany(u"130001"_s), LiczbaPol)},
                       TQorAktual::PlikWlasny)
                  .DodaneTowary,
              2);
    obsluga.Edycja = [](TDmQORElement&) { return false; };
    std::map<int, QString> bezNazwy = Zapisany(u"130002"_s);
    bezNazwy[1] = u"   "_s;
    std::map<int, QString> cudzySubsys = Zapisany(u"130001"_s);
    cudzySubsys[51] = ZajetySubsys;
    const qsizetype poczatek = obsluga.Linie().size();
    const TQorAktual::TLiczniki l =
        Importuj({LiniaWlasna(bezNazwy, LiczbaPol), LiniaWlasna(cudzySubsys, LiczbaPol)},
                 TQorAktual::PlikWlasny, true);
    EXPECT_EQ(obsluga.LiczbaEdycji, 0);
    EXPECT_EQ(l.PominieteTowary, 2);
    EXPECT_EQ(Powody(poczatek, u"130002"_s), QStringList{u"Błąd dodania do bazy: Brak nazwy towaru"_s});
    EXPECT_EQ(Powody(poczatek, u"130001"_s),
              QStringList{u"Błąd zapisu towaru: Kod Subsys jest już używany przez inny towar"_s});
    EXPECT_EQ(Tekst(u"select count(*) from Towar where Kod = '130002'"_s), u"0"_s);
}

TRELVO_NA_OBU_SILNIKACH(PolaTowarow);

} // namespace PolaTowarowTest_detail
