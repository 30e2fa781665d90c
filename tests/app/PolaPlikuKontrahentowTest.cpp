// Every field of the contractor file under empty, blank, wrong, out-of-range and over-long values: one row of
// the table a field and a kind of value, run through the own format and the delimited format on each engine,
// then the whole database exported and read back unchanged.

#include "app/engine/KatalogPol.h"
#include "app/engine/KodowanieTekstu.h"
#include "app/engine/PlikWlasny.h"
#include "contractors/SlownikiWalutIKrajow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/SilnikBazy.h"
#include "tests/support/SeparatorDziesietny.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace PolaPlikuKontrahentowTest_detail
{

using TPola = std::map<int, QString>;

constexpr int LiczbaPol = 115;
enum TFormat { Wlasny = 1, Rozdzielany = 2, Oba = 3 };

// How a record ends: the counter it moves, "Kontrahent bez zmian" for an unchanged one, nothing for a record
// dropped without counting.
enum class TKoniec { Poprawiony, BezZmian, Dodany, Pominiety, Porzucony };

// One row: the field's text in the record of a prepared contractor (or of a new one), what the export
// writes of the field afterwards (nothing: what was stored before), the record's entries in order, and how
// the record ends. "%K" in any text stands for the row's number.
struct TWiersz {
    int Pole;
    const char* Klasa;
    QString Wejscie;
    std::optional<QString> Zapisane;
    QStringList Uwagi;
    TKoniec Koniec;
    // Other fields the value changes, as the export writes them.
    TPola Inne = {};
    // Fields of the prepared contractor and of the record that differ from the base.
    TPola Podstawa = {};
    int Formaty = Oba;
    bool Nowy = false;
    // A description the export shows only in part, as stored afterwards: its code and text.
    std::optional<std::pair<int, QString>> Opis = {};
    // Fields of the record alone that differ from the prepared contractor's.
    TPola WRekordzie = {};
};

// Texts compared as one std::string each, so that a failure shows them.
std::string T(const QString& tekst)
{
    return tekst.toStdString();
}

std::string T(const QStringList& teksty)
{
    return teksty.join(u"\n"_s).toStdString();
}

QString R(const char* liczba)
{
    return PlikWlasny::Real(*Currency::FromString(QString::fromLatin1(liczba)));
}

QString Dlugi(int dlugosc, QChar znak = u'x')
{
    return QString(dlugosc, znak);
}

// A field as the notes name it: its caption in the field catalogue.
QString Nazwa(int pole)
{
    return TKatalogPol::NazwaPola(2, pole).remove(u'*');
}

QString Skrocono(int pole, int dlugosc)
{
    return u"Tekst pola '%1' skrócono do %2 znaków"_s.arg(Nazwa(pole)).arg(dlugosc);
}

// The note of a value a field does not take.
QString Pole(int pole, const QString& opis)
{
    return u"Pole %1 „%2”: %3"_s.arg(pole, 3, 10, QChar(u'0')).arg(Nazwa(pole), opis);
}

// The table is data: its rows stay laid out as rows.
// clang-format off
// The prepared contractor: every field holds a value the export writes back as it is, most of them other
// than what an empty field would give.
TPola Podstawa()
{
    const QStringList wartosci = {
        /*000*/ {}, {}, u"Skr"_s, u"Polna"_s, u"30-001"_s, u"Kraków"_s, u"Kraków"_s, u"małopolskie"_s,
        u"krakowski"_s, u"Zielonki"_s,
        /*010*/ u"12"_s, u"3"_s, u"12 345 67 89"_s, u"12 345 67 80"_s, u"biuro@firma.pl"_s, u"Bank Polski"_s,
        u"61 1090 1014 0000 0712 1981 2874"_s, u"1"_s, u"1"_s, u"0"_s,
        /*020*/ u"0"_s, u"2"_s, u"201-1"_s, u"K001"_s, u"0"_s, u"Firma"_s, u"Spółka"_s, u"1"_s, u"1"_s, u"1"_s,
        /*030*/ u"1"_s, R("5"), u"3"_s, u"14"_s, u"5"_s, R("2.5"), u"3"_s, u"21"_s, R("1500"), u"30"_s,
        /*040*/ u"3"_s, u"1"_s, u"30d"_s, u"(-1|0.000);(K%K|20200101|20301231|0|5|Jan Nowak|opis 1|opis 2)"_s,
        u"(KR1|KR2)"_s, u"(Anna|Jan)"_s, u"1"_s, {}, {}, {},
        /*050*/ u"edi/przych"_s, u"edi/lokal"_s, u"-1"_s, u"0"_s, u"EDI1"_s, u"10000"_s, {}, {}, {},
        u"edi/wych"_s,
        /*060*/ u"edi/lokal2"_s, u"-1"_s, u"0"_s, u"EDI2"_s, u"10000"_s, u"Polska"_s, {}, {},
        u"11 2222 3333 4444 5555 6666 7777"_s, u"0"_s,
        /*070*/ u"45"_s, u"0"_s, {}, u"0"_s, u"Paczka"_s, u"DPD"_s, u"tak"_s, u"123"_s, u"P1"_s, u"15,00"_s,
        /*080*/ u"5,00"_s, u"PL"_s, u"Jan Kowalski"_s, u"600 100 200"_s, u"jan@firma.pl"_s, u"komentarz"_s,
        u"uwagi"_s, u"notatki"_s, u"Faktura Sprzedaży"_s,
        u"1;(Dom|Leśna|1|2|Gdańsk|80-001|Gdańsk|pomorskie|gdański|Pruszcz|58 1|58 2|dom@firma.pl|uwaga)"_s,
        /*090*/ u"Magazyn nr 1"_s, u"1"_s, u"0"_s, u"0"_s, {}, {}, {}, u"1980-05-17"_s, u"0"_s, u"1"_s,
        /*100*/ {}, u"0"_s, u"1"_s, u"2024-01-15"_s, u"1"_s, u"2024-01-16"_s, u"0"_s, u"2024-01-17"_s, u"2"_s,
        u"1"_s,
        /*110*/ u"0"_s, u"0"_s, u"0"_s, {}, u"0"_s};
    TPola pola;
    for (int i = 0; i < LiczbaPol; ++i)
        pola[i] = wartosci.value(i);
    return pola;
}

// A natural person without a firm's data: consents, PESEL and person types of its own.
const TPola Osoba = {{98, u"1"_s}, {100, u"80051712345"_s}, {112, u"1"_s}, {113, u"(1)"_s}};

const QString BezZmian = u"Kontrahent bez zmian"_s;

std::vector<TWiersz> Tabela()
{
    using K = TKoniec;
    const K P = K::Poprawiony, B = K::BezZmian;
    std::vector<TWiersz> w;

    // --- 000, 001: name and NIP ---
    w.push_back({0, "empty", {}, {}, {}, B});
    w.push_back({0, "blanks only", u"   "_s, {}, {}, B});
    w.push_back({0, "over-long", Dlugi(300, u'n'), Dlugi(255, u'n'), {Skrocono(0, 255)}, P});
    // Blanks around the name are no part of what the contractor keeps: a full name loses nothing.
    w.push_back({0, "full length, blanks around", u"  "_s + Dlugi(255, u'm') + u" "_s, Dlugi(255, u'm'), {}, P});
    w.push_back({0, "a NUL", QStringLiteral("Nowa\0Nazwa"), u"NowaNazwa"_s,
                 {u"Z tekstu pola 'Nazwa kontrahenta' usunięto znak NUL"_s}, P});
    w.push_back({0, "outside the code page", u"Na\u0081zwa"_s, u"Na\u0081zwa"_s,
                 {u"W tekście pola 'Nazwa kontrahenta' są znaki spoza strony kodowej pliku"_s}, P});
    // The record refuses to save a contractor without a name.
    w.push_back({0, "empty, new contractor", {}, {}, {u"Brak nazwy kontrahenta"_s}, K::Pominiety, {}, {}, Oba, true});
    w.push_back({1, "empty", {}, {}, {u"Brak NIPu kontrahenta"_s}, K::Pominiety});
    w.push_back({1, "blanks only", u"   "_s, {}, {u"Brak NIPu kontrahenta"_s}, K::Pominiety, {}, {}, Wlasny});
    for (const auto& [format, znak] : {std::pair{Wlasny, u'7'}, {Rozdzielany, u'8'}})
        w.push_back({1, "over-long, new contractor", Dlugi(50, znak), Dlugi(40, znak), {Skrocono(1, 40)}, K::Dodany,
                     {}, {}, format, true});

    // --- text columns: empty and blanks clear, blanks around are no change, a long text is cut ---
    // Columns of the contractor table and descriptions (255 characters a text).
    const struct {
        int Pole;
        int Dlugosc;
    } kolumny[] = {{2, 120},  {3, 120},  {4, 20},   {5, 120},  {6, 120},  {7, 255},  {8, 255},  {9, 255},
                   {10, 20},  {11, 20},  {12, 120}, {13, 120}, {14, 255}, {15, 120}, {16, 60},  {22, 60},
                   {23, 60},  {25, 60},  {26, 60},  {70, 255}, {76, 255}, {77, 255}, {78, 255}, {79, 255},
                   {80, 255}, {81, 255}, {82, 255}, {83, 255}, {84, 255}, {85, 255}, {86, 255}, {87, 255},
                   {100, 255}, {103, 255}, {105, 255}, {107, 255}};
    const TPola podstawa = Podstawa();
    for (const auto& k : kolumny) {
        const QString& przed = podstawa.at(k.Pole);
        const K pusty = przed.isEmpty() ? B : P;
        w.push_back({k.Pole, "empty", {}, u""_s, {}, pusty});
        w.push_back({k.Pole, "blanks only", u"  "_s, u""_s, {}, pusty, {}, {}, Wlasny});
        if (!przed.isEmpty())
            w.push_back({k.Pole, "blanks around", u" "_s + przed + u"  "_s, {}, {}, B, {}, {}, Wlasny});
        w.push_back({k.Pole, "over-long", Dlugi(k.Dlugosc + 7), Dlugi(k.Dlugosc), {Skrocono(k.Pole, k.Dlugosc)}, P});
    }
    // 097 is taken only when not empty.
    w.push_back({97, "empty", {}, {}, {}, B});
    w.push_back({97, "blanks only", u"  "_s, {}, {}, B, {}, {}, Wlasny});
    w.push_back({97, "over-long", Dlugi(260), Dlugi(255), {Skrocono(97, 255)}, P});

    // --- yes/no fields: empty and blanks give the default, any number but 0 is yes; the delimited reader
    // turns 017 to 019 into "1" only for the option's text ---
    const struct {
        int Pole;
        bool Domyslna;
    } flagi[] = {{17, false}, {18, false}, {19, false}, {24, false}, {101, false},
                 {104, true}, {106, true}, {110, false}, {111, false}};
    for (const auto& f : flagi) {
        const QString przed = podstawa.at(f.Pole);
        const QString domyslna = f.Domyslna ? u"1"_s : u"0"_s;
        const bool kodowane = f.Pole <= 19;
        w.push_back({f.Pole, "empty", {}, domyslna, {}, przed == domyslna ? B : P});
        w.push_back({f.Pole, "blanks only", u"  "_s, domyslna, {}, przed == domyslna ? B : P, {}, {}, Wlasny});
        w.push_back({f.Pole, "a number other than 0 or 1", u"2"_s, u"1"_s, {}, przed == u"1"_s ? B : P, {}, {},
                     kodowane ? Wlasny : Oba});
        w.push_back({f.Pole, "negative", u"-1"_s, u"1"_s, {}, przed == u"1"_s ? B : P, {}, {}, kodowane ? Wlasny : Oba});
        if (kodowane)
            w.push_back({f.Pole, "not the option's text", u"2"_s, u"0"_s, {}, przed == u"0"_s ? B : P, {}, {},
                         Rozdzielany});
    }
    // The supplier block exists only in a chain's databases: elsewhere the record keeps none.
    w.push_back({69, "yes outside a chain", u"1"_s, u"0"_s, {}, B});
    // 112 and 114 are taken only when not empty.
    w.push_back({112, "empty", {}, {}, {}, B});
    w.push_back({112, "yes", u"1"_s, u"1"_s, {}, P});
    w.push_back({114, "empty", {}, {}, {}, B});
    w.push_back({114, "a number other than 0 or 1", u"7"_s, u"1"_s, {}, P});

    // --- integers: empty gives the field's default, the record holds each to its range ---
    w.push_back({21, "empty", {}, u"1"_s, {}, P});
    w.push_back({21, "negative", u"-5"_s, u"-5"_s, {}, P});
    w.push_back({32, "empty", {}, u"0"_s, {}, P});
    w.push_back({32, "negative", u"-3"_s, u"0"_s, {}, P});
    w.push_back({33, "blanks only", u"   "_s, u"0"_s, {}, P, {}, {}, Wlasny});
    w.push_back({33, "above its range", u"12000"_s, u"9999"_s, {}, P});
    w.push_back({33, "negative", u"-5"_s, u"0"_s, {}, P});
    w.push_back({34, "empty", {}, u"1"_s, {}, P});
    w.push_back({34, "zero", u"0"_s, u"1"_s, {}, P});
    w.push_back({36, "negative", u"-1"_s, u"0"_s, {}, P});
    w.push_back({37, "above its range", u"10000"_s, u"9999"_s, {}, P});
    w.push_back({39, "empty", {}, u"0"_s, {}, P});
    w.push_back({39, "not set", u"-1"_s, u"-1"_s, {}, P});
    w.push_back({39, "above its range", u"10000"_s, {}, {u"Błąd w polu 'Maksymalny termin płatności'"_s}, B});
    w.push_back({39, "below its range", u"-2"_s, {}, {u"Błąd w polu 'Maksymalny termin płatności'"_s}, B});
    w.push_back({102, "empty", {}, u"1"_s, {}, B});
    w.push_back({102, "not a payer", u"0"_s, u"0"_s, {}, P});
    w.push_back({102, "outside 0 to 2", u"5"_s, u"5"_s, {}, P});
    w.push_back({108, "empty", {}, u"0"_s, {}, P});
    w.push_back({108, "zero", u"0"_s, u"0"_s, {}, P});
    w.push_back({109, "negative", u"-4"_s, u"-4"_s, {}, P});

    // --- numbers: a point or a comma, divided by 100 for the discounts, held to 0 .. 99.99 % ---
    w.push_back({31, "empty", {}, R("0"), {}, P});
    w.push_back({31, "a point", u"12.5"_s, R("12.5"), {}, P});
    w.push_back({31, "above its range", u"150"_s, R("99.99"), {}, P});
    w.push_back({31, "negative", u"-5"_s, R("0"), {}, P});
    w.push_back({31, "too many decimals", u"12,3456789"_s, R("12.35"), {}, P});
    w.push_back({35, "blanks only", u"  "_s, R("0"), {}, P, {}, {}, Wlasny});
    w.push_back({35, "above its range", u"100"_s, R("99.99"), {}, P});
    w.push_back({38, "empty", {}, R("0"), {}, P});
    w.push_back({38, "negative", u"-100"_s, R("0"), {}, P});
    w.push_back({38, "too many decimals", u"1500,126"_s, R("1500.13"), {}, P});

    // --- the six options of the packed text ---
    const struct {
        int Pole;
        const char* Blad;
        const char* Inna; // a value no option word stands for, as the export writes it back
    } opcje[] = {{27, "Błąd w polu 'Ceny zakupu na fakturach'", "2"},
                 {28, "Błąd w polu 'Kwoty zakupu na fakturach'", "2"},
                 {29, "Błąd w polu 'Metoda wprowadzania pozycji dokumentu zakupu'", "2"},
                 {30, "Błąd w polu 'Przeliczaj VAT w każdej stawce'", "2"},
                 {40, "Błąd w polu 'Domyślny poziom cen sprzedaży'", "1"},
                 {41, "Błąd w polu 'Kwoty sprzedaży na fakturach'", "2"}};
    for (const auto& o : opcje) {
        const QString blad = QString::fromUtf8(o.Blad);
        w.push_back({o.Pole, "empty", {}, {}, {}, B});
        w.push_back({o.Pole, "blanks only", u"  "_s, {}, {blad}, B, {}, {}, Wlasny});
        w.push_back({o.Pole, "-1", u"-1"_s, {}, {blad}, B});
        w.push_back({o.Pole, "no option's value", u"7"_s, QString::fromLatin1(o.Inna), {}, P});
    }
    w.push_back({40, "wholesale", u"2"_s, u"2"_s, {}, P});

    // --- 042: settlement period ---
    w.push_back({42, "empty", {}, {}, {}, B});
    w.push_back({42, "months", u"2m"_s, u"2m"_s, {}, P});
    w.push_back({42, "no unit", u"30x"_s, {}, {u"Błąd w polu *Okres rozliczeniowy*"_s}, B});
    w.push_back({42, "blanks only", u"   "_s, {}, {u"Błąd w polu *Okres rozliczeniowy*"_s}, B, {}, {}, Wlasny});
    w.push_back({42, "not a number", u"xd"_s, {}, {Pole(42, u"wartości „xd” nie przyjęto"_s)}, B});
    w.push_back({42, "negative", u"-5d"_s, {}, {Pole(42, u"wartości „-5d” nie przyjęto"_s)}, B});
    w.push_back({42, "zero", u"0d"_s, u"0d"_s, {}, P});

    // --- 043: the loyalty account and its cards ---
    const QString konto = u"(-1|0.000);"_s;
    const QString karta = u"(K%K|20200101|20301231|0|5|Jan Nowak|opis 1|opis 2)"_s;
    const auto karty = [&](const QString& t) { return konto + karta + u","_s + t; };
    const auto typKarty = [&](const QString& typ) {
        return konto + u"(K%K|20200101|20301231|0|"_s + typ + u"|Jan Nowak|opis 1|opis 2)"_s;
    };
    w.push_back({43, "empty", {}, {}, {}, B});
    w.push_back({43, "a new card without a type", karty(u"(N%K|20200101|0|0||||)"_s),
                 karty(u"(N%K|20200101|0|0|5|||)"_s), {}, P});
    w.push_back({43, "a new card of a type that is no number", karty(u"(N%K|20200101|0|0|x|||)"_s),
                 karty(u"(N%K|20200101|0|0|5|||)"_s), {Pole(43, u"typ karty N%K „x” nie jest liczbą od 0 do 99"_s)},
                 P});
    w.push_back({43, "a new card of a type above 99", karty(u"(N%K|20200101|0|0|150|||)"_s),
                 karty(u"(N%K|20200101|0|0|5|||)"_s),
                 {Pole(43, u"typ karty N%K „150” nie jest liczbą od 0 do 99"_s)}, P});
    w.push_back({43, "a new card of a type, new account", u"(-1|0.000);(N%K|20200101|0|0||||)"_s,
                 u"(-1|0.000);(N%K|20200101|0|0|0|||)"_s, {}, P, {}, {{43, {}}}});
    w.push_back({43, "a card's type empty", typKarty({}), {}, {}, B});
    w.push_back({43, "a card's type no number", typKarty(u"x"_s), {},
                 {Pole(43, u"typ karty K%K „x” nie jest liczbą od 0 do 99"_s)}, B});
    w.push_back({43, "a card's type negative", typKarty(u"-1"_s), {},
                 {Pole(43, u"typ karty K%K „-1” nie jest liczbą od 0 do 99"_s)}, B});
    // Each date is read in the form its own text has.
    w.push_back({43, "a date with dots", konto + u"(K%K|01.01.2020|20301231|0|5|Jan Nowak|opis 1|opis 2)"_s, {},
                 {}, B});
    w.push_back({43, "no valid-to date", karty(u"(E%K|20200101|20201340|0|1|||)"_s), {},
                 {u"Błąd w polu 'waznaDo' karty klienta"_s}, B});
    w.push_back({43, "a card's type changed", typKarty(u"7"_s), typKarty(u"7"_s), {}, P});
    // Each format's row has a code of its own.
    for (const auto& [format, znak] : {std::pair{Wlasny, u'C'}, {Rozdzielany, u'D'}})
        w.push_back({43, "over-long card code", karty(u"("_s + Dlugi(45, znak) + u"|20200101|0|0|1|||)"_s),
                     karty(u"("_s + Dlugi(40, znak) + u"|20200101|0|0|1|||)"_s), {Skrocono(43, 40)}, P, {}, {},
                     format});
    w.push_back({43, "over-long holder", karty(u"(H%K|20200101|0|0|1|"_s + Dlugi(130) + u"||)"_s),
                 karty(u"(H%K|20200101|0|0|1|"_s + Dlugi(120) + u"||)"_s), {Skrocono(43, 120)}, P});
    w.push_back({43, "over-long description", karty(u"(O%K|20200101|0|0|1||"_s + Dlugi(50) + u"|)"_s),
                 karty(u"(O%K|20200101|0|0|1||"_s + Dlugi(40) + u"|)"_s), {Skrocono(43, 40)}, P});
    w.push_back({43, "no date", karty(u"(D%K|31.02.2020|0|0|1|||)"_s), {},
                 {u"Błąd w polu 'waznaOd' karty klienta"_s}, B});
    w.push_back({43, "a card with a missing part", konto + u"(K%K|20200101|20301231|0|5|Jan Nowak|opis 1)"_s,
                 {}, {u"Błąd w polu *Konta lojalnościowe*"_s}, B});
    w.push_back({43, "a card with an extra part", konto + u"(K%K|20200101|20301231|0|5|Jan Nowak|opis 1|a|b)"_s,
                 konto + u"(K%K|20200101|20301231|0|5|Jan Nowak|opis 1|a|b)"_s, {}, P});
    w.push_back({43, "no account segment", karta, {}, {u"Brak segmentu (konto matka)"_s}, B});
    w.push_back({43, "a card code twice", karty(u"(T%K|20200101|0|0|1|||),(T%K|20200101|0|0|2|||)"_s),
                 karty(u"(T%K|20200101|0|0|1|||)"_s),
                 {u"Karta klienta z kodem T%K jest w konflikcie z inną kartą"_s}, P});

    // --- 044: registration numbers; 045: persons authorised to receive invoices ---
    w.push_back({44, "empty", {}, {}, {}, B});
    w.push_back({44, "no numbers", u"()"_s, {}, {}, B});
    w.push_back({44, "another list", u"(KR3)"_s, u"(KR3)"_s, {}, P});
    w.push_back({44, "no parentheses", u"KR3"_s, {}, {u"Błąd w polu numerów rejestracyjnych"_s}, B});
    w.push_back({44, "a number twice", u"(KR1|KR2|KR1)"_s, {}, {}, B});
    w.push_back({44, "over-long number", u"(KR1|"_s + Dlugi(260) + u")"_s, u"(KR1|"_s + Dlugi(255) + u")"_s,
                 {Skrocono(44, 255)}, P});
    w.push_back({45, "empty", {}, {}, {}, B});
    w.push_back({45, "another list", u"(Ewa)"_s, u"(Ewa)"_s, {}, P});
    w.push_back({45, "no parenthesis", u"Ewa"_s, {}, {u"Błąd w polu osób uprawnionych do odbioru faktury"_s}, B});
    w.push_back({45, "a person twice", u"(Jan|Anna|Jan)"_s, {}, {}, B});
    w.push_back({45, "over-long name", u"(Anna|"_s + Dlugi(130) + u")"_s, u"(Anna|"_s + Dlugi(120) + u")"_s,
                 {Skrocono(45, 120)}, P});

    // --- 046: active; an inactive contractor with a card account is no export's, so these have none ---
    const TPola bezKont{{43, {}}};
    w.push_back({46, "deleted", u"0"_s, u"0"_s, {}, P, {}, bezKont});
    w.push_back({46, "empty", {}, u"1"_s, {}, B, {}, bezKont});
    w.push_back({46, "a number other than 0 or 1", u"3"_s, u"1"_s, {}, B, {}, bezKont, Wlasny});
    w.push_back({46, "neither option's text", u"x"_s, u"1"_s, {}, B, {}, bezKont, Rozdzielany});

    // --- connections: folders, drivers ---
    w.push_back({50, "empty", {}, u""_s, {}, P});
    w.push_back({50, "blanks around", u" edi/przych "_s, {}, {}, B, {}, {}, Wlasny});
    w.push_back({50, "out of the EDI folder", u"../x"_s, {},
                 {u"Błąd w polu 'Import Katalog zdalny': Katalog \"../x\" musi być podkatalogiem katalogu EDI: nie może "
                  u"zaczynać się od dysku ani katalogu głównego i nie może zawierać \".\", \"..\" ani \":\"."_s},
                 B});
    w.push_back({50, "out of the EDI folder, of any length", u"../"_s + Dlugi(300), {},
                 {u"Błąd w polu 'Import Katalog zdalny': Katalog \"../"_s + Dlugi(97) +
                  u"…\" (początek wartości o długości 303 znaków) musi być podkatalogiem katalogu EDI: nie może "
                  u"zaczynać się od dysku ani katalogu głównego i nie może zawierać \".\", \"..\" ani \":\"."_s},
                 B});
    w.push_back({51, "over-long", Dlugi(260), Dlugi(255), {Skrocono(51, 255)}, P});
    w.push_back({54, "empty", {}, u""_s, {}, P});
    w.push_back({54, "over-long", Dlugi(260), Dlugi(255), {Skrocono(54, 255)}, P});
    w.push_back({60, "over-long", Dlugi(260), Dlugi(255), {Skrocono(60, 255)}, P});
    w.push_back({63, "blanks around", u" EDI2 "_s, {}, {}, B, {}, {}, Wlasny});
    // Without a server the definition still keeps what the file gives of it.
    w.push_back({52, "a port without a server", u"21"_s, u"21"_s, {}, P});
    w.push_back({53, "a number other than 0 or 1 without a server", u"2"_s, u"1"_s, {}, P});
    w.push_back({61, "a port without a server", u"2121"_s, u"2121"_s, {}, P});
    w.push_back({47, "a server", u"ftp.firma.pl"_s, u"ftp.firma.pl"_s, {}, P});
    w.push_back({47, "over-long", Dlugi(300), {}, {Pole(47, u"połączenia nie zapisano: jego definicja przekracza 255 znaków"_s)},
                 B});

    w.push_back({55, "a time-out without a server", u"5000"_s, u"5000"_s, {}, P});
    w.push_back({56, "a server", u"ftp.wysylka.pl"_s, u"ftp.wysylka.pl"_s, {}, P});
    w.push_back({57, "a user without a server", u"jan"_s, u"jan"_s, {}, P});

    // --- a shop: number, serial number, role, country and warehouse live in its shop row; shop numbers are
    // the rows' own, as a number belongs to one shop ---
    const TPola sklep{{20, u"%K"_s}, {71, u"%K"_s}};
    // The record's field 71 says 0, no shop's number: the number of field 20 stands and the record says why.
    w.push_back({20, "a number", u"%K"_s, u"%K"_s, {Pole(71, u"wartości „0” nie przyjęto"_s)}, P, {{71, u"%K"_s}},
                 {}, Wlasny});
    w.push_back({20, "not the option's text", u"%K"_s, u"0"_s, {}, B, {}, {}, Rozdzielany});
    // A shop no more has no shop number: the record's number of field 71 is not taken.
    const QString bezSklepu = Pole(71, u"wartości „%K” nie przyjęto: kontrahent nie jest sklepem"_s);
    w.push_back({20, "empty on a shop", {}, u"0"_s, {bezSklepu}, P, {{71, u"0"_s}}, sklep});
    // A number below 1 keeps the shop's: nothing is stored otherwise, so the contractor is unchanged.
    w.push_back({20, "negative on a shop", u"-2"_s, {}, {}, B, {}, sklep, Wlasny});
    w.push_back({20, "negative on a shop", u"-2"_s, u"0"_s, {bezSklepu}, P, {{71, u"0"_s}}, sklep, Rozdzielany});
    // A delimited file marks a shop with the option's text in field 20 and numbers it in field 71.
    for (const auto& [format, oznaczenie] : {std::pair{Wlasny, TPola{}}, {Rozdzielany, TPola{{20, u"1"_s}}}}) {
        const auto dodaj = [&, format = format, oznaczenie = oznaczenie](TWiersz wiersz) {
            wiersz.Podstawa = sklep;
            wiersz.Formaty = format;
            wiersz.WRekordzie = oznaczenie;
            w.push_back(wiersz);
        };
        dodaj({71, "another number", u"9000%K"_s, u"9000%K"_s, {}, P, {{20, u"9000%K"_s}}});
        // Field 20's option text numbers the shop 1 in a delimited file, and 0 is no number to replace it: a
        // shop keeps its number and the record says why.
        const QString zero = Pole(71, u"wartości „0” nie przyjęto"_s);
        if (format == Wlasny)
            dodaj({71, "zero", u"0"_s, {}, {zero}, B});
        else
            dodaj({71, "zero", u"0"_s, u"1"_s, {zero}, P, {{20, u"1"_s}}});
        dodaj({72, "over-long", Dlugi(70), Dlugi(60), {Skrocono(72, 60)}, P});
        dodaj({72, "a control character", u"SN\u0001X"_s, u"SN\u0001X"_s, {}, P});

        // The record reads a role outside 0 to 3 as 0: the file's 7 is the stored 0 as the contractor keeps it,
        // so a re-import of the same 7 does not count a change each time; nor does a delimited file's field 20,
        // whose number field 71 gives back.
        dodaj({73, "outside 0 to 3", u"7"_s, u"0"_s, {}, B});
        dodaj({66, "a country", u"Czechy"_s, u"Czechy"_s, {}, P});
        // A new contractor is told which of its fields the missing name was in.
        dodaj({66, "not in the dictionary, new contractor", u"Niemcy"_s, u""_s,
               {u"W bazie nie ma takiego kraju"_s, u"Błąd w polu 'Sklep - Kraj'"_s}, K::Dodany, {}, sklep, format,
               true});
        dodaj({67, "not in the dictionary, new contractor", u"Sklad"_s, u""_s,
               {u"W bazie nie ma takiego magazynu"_s, u"Błąd w polu 'Sklep-magazyn'"_s}, K::Dodany, {}, sklep, format,
               true});
        dodaj({67, "a warehouse", u"Hurtownia"_s, u"Hurtownia"_s, {}, P});
    }

    // --- dictionaries ---
    w.push_back({65, "letter case", u"POLSKA"_s, {}, {}, B});
    w.push_back({65, "another country", u"Czechy"_s, u"Czechy"_s, {}, P});
    w.push_back({65, "not in the dictionary", u"Niemcy"_s, {}, {u"W bazie nie ma takiego kraju"_s}, B});
    w.push_back({65, "not in the dictionary, new contractor", u"Niemcy"_s, u""_s,
                 {u"W bazie nie ma takiego kraju"_s, u"Błąd w polu 'Kraj'"_s}, K::Dodany, {}, {}, Oba, true});
    w.push_back({65, "empty", {}, {}, {}, B});
    w.push_back({68, "empty", {}, {}, {}, B});
    w.push_back({68, "another own account", u"22 3333 4444 5555 6666 7777 8888"_s,
                 u"22 3333 4444 5555 6666 7777 8888"_s, {}, P});
    w.push_back({68, "not an own account", u"99 9999"_s, {},
                 {u"Podany numer naszego konta (99 9999) nie jest zdefiniowany w bazie"_s}, B});
    w.push_back({74, "another kind", u"Paleta"_s, u"Paleta"_s, {}, P});
    w.push_back({74, "blanks only", u"   "_s, {}, {}, B, {}, {}, Wlasny});
    w.push_back({74, "over-long", Dlugi(260), Dlugi(255), {Skrocono(74, 255)}, P});
    w.push_back({75, "empty", {}, {}, {}, B});
    w.push_back({88, "another name", u"WZ"_s, u"WZ"_s, {}, P});
    w.push_back({88, "a name in other letter case", u"wz"_s, {}, {u"Błąd w polu 'Typ dokumentu finansowego'"_s}, B});
    w.push_back({88, "containing paragon", u"Paragon"_s, u"Paragon / WZ-ka paragonowa"_s, {}, P});
    w.push_back({90, "another warehouse", u"Hurtownia"_s, u"Hurtownia"_s, {}, P});
    w.push_back({90, "not in the dictionary", u"Sklad"_s, {}, {u"W bazie nie ma takiego magazynu"_s}, B});
    w.push_back({90, "not in the dictionary, new contractor", u"Sklad"_s, u""_s,
                 {u"W bazie nie ma takiego magazynu"_s, u"Błąd w polu 'Magazyn produktów gotowych'"_s}, K::Dodany, {},
                 {}, Oba, true});
    w.push_back({91, "no issue document", u"0"_s, u"0"_s, {}, P});
    w.push_back({91, "neither 0 nor 1", u"2"_s, {},
                 {u"Błąd w polu 'Utwórz dokument wydania po zakończeniu planu produkcji'"_s}, B});
    w.push_back({92, "payer", u"1"_s, u"1"_s, {}, P});
    w.push_back({92, "neither 0 nor 1", u"5"_s, {}, {u"Błąd w polu 'Odbiorca Płatnik'"_s}, B});
    w.push_back({93, "not a supplier", u"1"_s, {}, {}, B, {}, {{17, u"0"_s}}});

    // --- 089: extra addresses ---
    const QString adres = u"(Dom|Leśna|1|2|Gdańsk|80-001|Gdańsk|pomorskie|gdański|Pruszcz|58 1|58 2|dom@firma.pl|uwaga)"_s;
    w.push_back({89, "empty", {}, {}, {}, B});
    w.push_back({89, "two addresses", u"2;"_s + adres + u",(Biuro|||||||||||||)"_s,
                 u"2;"_s + adres + u",(Biuro|||||||||||||)"_s, {}, P});
    w.push_back({89, "a missing part", u"1;(Dom|Leśna|1|2|Gdańsk|80-001|Gdańsk|pomorskie|gdański|Pruszcz|58 1|58 2|x)"_s,
                 {}, {u"Błąd w polu *Adresy*"_s}, B});
    w.push_back({89, "an extra part", u"1;"_s + adres.chopped(1) + u"|x)"_s, u"1;"_s + adres.chopped(1) + u"|x)"_s,
                 {}, P});
    // The parser stops at 100 addresses, which then differ from the field's count.
    QString adresy = u"1;"_s;
    for (int i = 0; i <= 100; ++i)
        adresy += (i ? u","_s : u""_s) + u"(A%1|||||||||||||)"_s.arg(i);
    w.push_back({89, "more than 100 addresses", adresy, {}, {u"Błąd w polu *Adresy*"_s}, B});
    // A contractor that is no shop has no shop row for its fields to go to: a value is noted, not taken.
    for (const auto& [pole, wartosc] : {std::pair{66, u"Czechy"_s}, {67, u"Hurtownia"_s}, {71, u"77"_s},
                                        {72, u"SN\u0001X"_s}, {73, u"2"_s}})
        w.push_back({pole, "no shop", wartosc, {},
                     {Pole(pole, u"wartości „%1” nie przyjęto: kontrahent nie jest sklepem"_s.arg(wartosc))}, B});
    w.push_back({89, "a default address that is no number", u"x;"_s + adres, {},
                 {Pole(89, u"„x” nie jest liczbą całkowitą"_s)}, B});
    w.push_back({89, "over-long part", u"1;("_s + Dlugi(260) + u"|||||||||||||)"_s,
                 u"1;("_s + Dlugi(255) + u"|||||||||||||)"_s, {Skrocono(89, 255)}, P});

    // --- 094 to 096: payer links; 9000000001 is a payer of the database ---
    w.push_back({94, "a payer", u"9000000001"_s, u"9000000001"_s, {}, P});
    w.push_back({94, "no such payer", u"9999999999"_s, {}, {u"Brak kontrahenta z NIPem płatnika 9999999999"_s}, B});
    w.push_back({95, "a recipient", u"(9000000001)"_s, u"(9000000001)"_s, {}, P, {}, {{92, u"1"_s}}});
    w.push_back({95, "a recipient twice", u"(9000000001|9000000001)"_s, u"(9000000001)"_s, {}, P, {},
                 {{92, u"1"_s}}});
    w.push_back({95, "no parenthesis", u"9000000001)"_s, {}, {u"Błąd w polu NIP-ów odbiorców płatnika"_s},
                 K::Porzucony, {}, {{92, u"1"_s}}});
    w.push_back({95, "no such recipient", u"(9999999999)"_s, {},
                 {u"Brak kontrahenta z NIPem odbiorcy płatnika 9999999999"_s}, B, {}, {{92, u"1"_s}}});
    w.push_back({95, "no such recipient, of any length", u"("_s + Dlugi(300) + u")"_s, {},
                 {u"Brak kontrahenta z NIPem odbiorcy płatnika "_s + Dlugi(100) +
                  u"… (początek wartości o długości 300 znaków)"_s},
                 B, {}, {{92, u"1"_s}}});
    // A list with a part left over links nobody to a contractor already stored.
    w.push_back({95, "a part left over", u"(9000000001|123)"_s, {}, {u"Błąd w polu NIP-ów odbiorców płatnika"_s}, B,
                 {}, {{92, u"1"_s}}});
    w.push_back({96, "a supplier", u"(9000000001)"_s, u"(9000000001)"_s, {}, P, {}, {{93, u"1"_s}}});
    w.push_back({96, "no such supplier", u"(9999999999)"_s, {},
                 {u"Brak kontrahenta z NIPem dostawcy płatnika9999999999"_s}, B, {}, {{93, u"1"_s}}});
    w.push_back({96, "no parenthesis", u"9000000001)"_s, {}, {u"Błąd w polu NIP-ów dostawców płatnika"_s},
                 K::Porzucony, {}, {{93, u"1"_s}}});

    // --- 098: consents; 099: origin; 113: person types ---
    w.push_back({98, "none, as the export writes it", u"0"_s, {}, {}, B});
    w.push_back({98, "a consent of a firm", u"1"_s, {},
                 {u"Kontrahent nie jest osobą fizyczną - zablokowana możliwość aktualizowania zgód"_s}, B});
    w.push_back({98, "not a digit", u"x"_s, {}, {u"Błąd w polu Opcje kontrahenta. Opcja nr: 1"_s}, B});
    w.push_back({98, "a person's further consents", u"101"_s, u"1"_s, {}, P, {}, Osoba, Oba, false, {{118, u"101"_s}}});
    w.push_back({98, "over-long", u"1"_s + Dlugi(259, u'0'), u"1"_s, {Skrocono(98, 255)}, P, {}, Osoba, Oba, false,
                 {{118, u"1"_s + Dlugi(254, u'0')}}});
    w.push_back({99, "two characters", u"AB"_s, {}, {u"Błąd w polu Pochodzenie kontrahenta"_s}, B});
    w.push_back({99, "empty", {}, u""_s, {}, P});
    w.push_back({113, "a firm's types", u"(2)"_s, {},
                 {u"Kontrahent nie jest osobą fizyczną - zablokowana możliwość aktualizowania osób fizycznych i ich "
                  u"typów"_s},
                 B});
    w.push_back({113, "other types", u"(2|3)"_s, u"(2|3)"_s, {}, P, {}, Osoba});
    w.push_back({113, "a type twice", u"(1|1)"_s, {}, {}, B, {}, Osoba});
    // The listed types as the record would keep them are the stored ones: the contractor is unchanged.
    w.push_back({113, "a type the dictionary lacks", u"(1|99)"_s, {},
                 {u"Nie istnieje w bazie typ osoby o numerze Id=99"_s}, B, {}, Osoba});
    w.push_back({113, "a type the dictionary lacks beside another", u"(2|99)"_s, u"(2)"_s,
                 {u"Nie istnieje w bazie typ osoby o numerze Id=99"_s}, P, {}, Osoba});
    w.push_back({113, "no parentheses", u"1|2"_s, {}, {u"Błąd w polu typów osób fizycznych"_s}, B, {}, Osoba});
    // A part that is no number is noted; a list of which none is read keeps the stored types.
    w.push_back({113, "parts that are no numbers", u"(a|b)"_s, {},
                 {Pole(113, u"„a” nie jest liczbą całkowitą"_s), Pole(113, u"„b” nie jest liczbą całkowitą"_s)}, B,
                 {}, Osoba});
    w.push_back({113, "a part that is no number", u"(2|x)"_s, u"(2)"_s,
                 {Pole(113, u"„x” nie jest liczbą całkowitą"_s)}, P, {}, Osoba});

    // --- a number field holding no number: the field is noted with its text, an existing contractor keeps
    // what it holds, a new one takes what an empty field gives (nothing for a field taken only when not
    // empty), and the record and the run go on; a delimited file turns 017 to 020 and 046 into numbers ---
    const struct {
        int Pole;
        const char* Wejscie;
        int Formaty;
    } nieCalkowite[] = {
        {17, "x", Wlasny}, {18, "tak", Wlasny}, {20, "tak", Wlasny}, {21, "x", Oba}, {24, "1,5", Oba},
        {27, "x", Oba}, {30, "x", Oba}, {32, "x1", Oba}, {33, "12,5", Oba}, {34, "99999999999", Oba},
        {36, "x", Oba}, {37, "-", Oba}, {39, "x", Oba}, {40, "x", Oba}, {41, "x", Oba}, {46, "tak", Wlasny},
        {52, "x", Oba}, {53, "x", Oba}, {55, "x", Oba}, {61, "x", Oba}, {62, "x", Oba}, {64, "x", Oba},
        {69, "x", Oba}, {71, "x", Oba}, {73, "x", Oba}, {91, "x", Oba}, {92, "x", Oba}, {93, "x", Oba},
        {101, "x", Oba}, {102, "x", Oba}, {104, "x", Oba}, {106, "x", Oba}, {108, "x", Oba}, {109, "x", Oba},
        {110, "x", Oba}, {111, "x", Oba}, {112, "x", Oba}, {114, "x", Oba},
    };
    for (const auto& n : nieCalkowite) {
        const QString tekst = QString::fromUtf8(n.Wejscie);
        w.push_back({n.Pole, "not a number", tekst, {}, {Pole(n.Pole, u"„%1” nie jest liczbą całkowitą"_s.arg(tekst))},
                     B, {}, {}, n.Formaty});
    }
    for (const auto& [pole, tekst] : {std::pair{31, u"1.234,5"_s}, {35, u"5%"_s}, {38, u"1e5"_s}})
        w.push_back({pole, "not a number", tekst, {}, {Pole(pole, u"„%1” nie jest liczbą"_s.arg(tekst))}, B});
    w.push_back({38, "beyond what the column keeps", u"99999999999999"_s, {},
                 {Pole(38, u"„99999999999999” przekracza zakres pola"_s)}, B});
    // A new contractor: the value of an empty field, or nothing where an empty field gives nothing.
    const struct {
        int Pole;
        std::optional<QString> Zapisane;
        bool Calkowita;
    } nowi[] = {{21, u"1"_s, true}, {32, u"0"_s, true}, {38, R("0"), false}, {27, u"2"_s, true},
                {102, u"1"_s, true}, {71, u"0"_s, true}, {112, {}, true}};
    for (const auto& n : nowi)
        w.push_back({n.Pole, "not a number, new contractor", u"x"_s, n.Zapisane,
                     {Pole(n.Pole, n.Calkowita ? u"„x” nie jest liczbą całkowitą"_s : u"„x” nie jest liczbą"_s)},
                     K::Dodany, {}, {}, Oba, true});

    // --- more fields than the format has ---
    w.push_back({LiczbaPol, "more fields", u"nadmiar"_s, {},
                 {u"Liczba pól w rekordzie %R wynosi 116, deklarowana liczba pól wynosi 115. Nadmiarowe pola "
                  u"pominięto."_s},
                 B, {}, {}, Wlasny});
    return w;
}

// clang-format on

// "%K" stands for the row's number, "%R" for its record's number in the run's file.
QString Podstaw(QString tekst, int nr, int rekord = 0)
{
    return tekst.replace(u"%K"_s, QString::number(nr)).replace(u"%R"_s, QString::number(rekord));
}

// Windows-1250 bytes of an own-format or delimited line; a NUL goes into the file as the byte it is.
QByteArray Bajty(const QString& linia)
{
    QByteArray wynik;
    const QStringList czesci = linia.split(QChar(0));
    for (qsizetype i = 0; i < czesci.size(); ++i) {
        if (i > 0)
            wynik += '\0';
        wynik += TKodowanieTekstu::Koduj(czesci[i], TKodowanieTekstu::StronaWindows);
    }
    return wynik;
}

// A delimited line of the 115 fields in code order, ";" between them; a value holding ";" is enclosed in
// double quotes.
QString Rozdzielana(const QStringList& pola)
{
    QStringList kolumny;
    for (const QString& p : pola)
        kolumny << (p.contains(u';') ? u'"' + p + u'"' : p);
    return kolumny.join(u';');
}

class PolaPlikuKontrahentow : public SilnikBazy
{
protected:
    struct TPrzebieg {
        std::vector<int> Liczniki;
        // Entries by the record's NIP and name as read ("NIP | name"), in order.
        std::map<QString, QStringList> Uwagi;
        QString Blad;
    };

    // One import run of these lines of the given format. The questions it asks come before the end's box.
    TPrzebieg Importuj(const std::vector<QStringList>& rekordy, TFormat format,
                       const QStringList& pytaniaPrzedKoncem = {})
    {
        QByteArray plik;
        for (const QStringList& pola : rekordy)
            plik += Bajty(format == Wlasny ? pola.join(u'\t') : Rozdzielana(pola)) + "\r\n";
        const QString nazwa = katalog.filePath(u"kontrahenci.txt"_s);
        ZapiszBajty(nazwa, plik);
        opcje.BiezacyPlType = TKodowanieTekstu::StronaWindows;
        opcje.BiezacyKwalifikator = format == Wlasny ? 2 : 0;
        QStringList mapa;
        if (format == Rozdzielany)
            for (int i = 0; i < LiczbaPol; ++i)
                mapa << u"%1"_s.arg(i, 3, 10, QChar(u'0'));
        const qsizetype poczatek = obsluga.Linie().size();
        const qsizetype pytaniaPrzed = obsluga.Pytania.size();
        TQorAktual praca(&Baza(), &Wykazy(), obsluga, opcje);
        EXPECT_TRUE(praca.OtworzPodanyPlikImportu(
            format == Wlasny ? TQorAktual::PlikWlasny : TQorAktual::PlikZSeparatorem, 2, nazwa));
        praca.UruchomImport(2, 0, u";"_s, mapa, false, {});
        TPrzebieg wynik;
        const TQorAktual::TLiczniki& l = praca.PodajLiczniki();
        wynik.Liczniki = {l.DodaniKontrahenci, l.PoprawieniKontrahenci, l.PominieciKontrahenci};
        wynik.Blad = praca.PodajBladPracy();
        for (const QString& linia : obsluga.Linie().mid(poczatek))
            if (qEnvironmentVariableIsSet("K139_DEBUG"))
                std::cerr << T(linia) << "\n";
        for (const QString& linia : obsluga.Linie().mid(poczatek))
            if (linia.count(u" | "_s) >= 2)
                wynik.Uwagi[linia.section(u" | "_s, 0, 1)] << linia.section(u" | "_s, 2);
        // Nothing of an engine-only run waits for an operator: its only box is the end's.
        const QStringList pytania = obsluga.Pytania.mid(pytaniaPrzed);
        EXPECT_EQ(pytania.join(u'\n').toStdString(),
                  (pytaniaPrzedKoncem + QStringList{wynik.Blad.isEmpty()
                                                        ? u"Koniec: Aktualizację zakończono"_s
                                                        : pytania.value(pytaniaPrzedKoncem.size())})
                      .join(u'\n')
                      .toStdString());
        EXPECT_EQ(obsluga.LiczbaEdycji, 0);
        return wynik;
    }

    // Each contractor's change stamp with his card columns, by NIP.
    std::map<QString, QString> Stemple()
    {
        std::map<QString, QString> wynik;
        auto q = Otworz(u"select NIP, Zmiana, KodKarty, KartaAktywna, PoziomRabatu from Kontrahent"_s);
        for (q->First(); !q->GetEof(); q->Next())
            wynik[q->FieldByName(u"NIP"_s).GetAsString()] =
                q->FieldByName(u"Zmiana"_s).GetAsString() + u" "_s +
                q->FieldByName(u"KodKarty"_s).GetAsString() + u"/"_s +
                q->FieldByName(u"KartaAktywna"_s).GetAsString() + u"/"_s +
                q->FieldByName(u"PoziomRabatu"_s).GetAsString();
        return wynik;
    }
    // The run again, which finds every contractor as the run before left him: the contractors it wrote, with
    // what it noted of them.
    QStringList Zmienieni(const std::map<QString, QString>& przed, const TPrzebieg& przebieg)
    {
        QStringList wynik;
        for (const auto& [nip, stempel] : Stemple())
            if (const auto p = przed.find(nip); p == przed.end() || p->second != stempel) {
                QStringList uwagi;
                for (const auto& [rekord, u] : przebieg.Uwagi)
                    if (rekord.startsWith(nip + u" | "_s))
                        uwagi << u;
                wynik << nip + u": "_s + (p == przed.end() ? u"new"_s : p->second) + u" -> "_s + stempel +
                             u" "_s + uwagi.join(u"; "_s);
            }
        return wynik;
    }

    // The export of every contractor, by NIP as stored.
    std::map<QString, QStringList> Wyeksportowani(QByteArray* plik = nullptr)
    {
        const QByteArray bajty = Eksportuj(2);
        if (plik)
            *plik = bajty;
        std::map<QString, QStringList> wynik;
        for (const QStringList& pola : Odczytaj(bajty, 2))
            wynik[pola[1]] = pola;
        return wynik;
    }

    void SetUp() override
    {
        SilnikBazy::SetUp();
        // The logistics dictionary of the configuration module, as the program's start registers it.
        ZarejestrujSlownikiWalutIKrajow();
    }

    void Slowniki()
    {
        Wstaw(u"Kraj"_s, {{u"Kod"_s, u"PL"_s}, {u"Nazwa"_s, u"Polska"_s}});
        Wstaw(u"Kraj"_s, {{u"Kod"_s, u"CZ"_s}, {u"Nazwa"_s, u"Czechy"_s}});
        Wstaw(u"Magazyn"_s, {{u"Nazwa"_s, u"Magazyn nr 1"_s}});
        Wstaw(u"Magazyn"_s, {{u"Nazwa"_s, u"Hurtownia"_s}});
        Wstaw(u"KontoBankowe"_s, {{u"Numer"_s, u"11 2222 3333 4444 5555 6666 7777"_s}, {u"Aktywne"_s, 1}});
        Wstaw(u"KontoBankowe"_s, {{u"Numer"_s, u"22 3333 4444 5555 6666 7777 8888"_s}, {u"Aktywne"_s, 1}});
        for (const QString& typ : {u"Klient"_s, u"Senior"_s, u"Student"_s})
            Wstaw(u"TypOs"_s, {{u"Nazwa"_s, typ}});
        Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Płatnik"_s}, {u"NIP"_s, u"9000000001"_s}, {u"Odbiorca"_s, 1}});
    }
};

} // namespace PolaPlikuKontrahentowTest_detail

using namespace PolaPlikuKontrahentowTest_detail;

TEST_P(PolaPlikuKontrahentow, EveryFieldUnderEveryKindOfValueBothWaysInBothFormats)
{
    Slowniki();
    // The rows of each format, each with its own prepared contractor.
    struct TPrzypadek {
        const TWiersz* Wiersz;
        TFormat Format;
        int Nr;
        int NrRekordu;     // in its format's run
        QStringList Przed; // the prepared contractor's fields
        QStringList Rekord;
    };
    const std::vector<TWiersz> tabela = Tabela();
    std::vector<TPrzypadek> przypadki;
    const TPola podstawa = Podstawa();
    for (const TFormat format : {Wlasny, Rozdzielany}) {
        int nrRekordu = 0;
        for (const TWiersz& w : tabela) {
            if (!(w.Formaty & format))
                continue;
            const int nr = int(przypadki.size()) + 1;
            TPola pola = podstawa;
            for (const auto& [pole, wartosc] : w.Podstawa)
                pola[pole] = wartosc;
            pola[0] = u"Firma %1"_s.arg(nr);
            pola[1] = QString::number(2000000000 + nr);
            QStringList przed;
            for (const auto& [pole, wartosc] : pola)
                przed << Podstaw(wartosc, nr);
            QStringList rekord = przed;
            for (const auto& [pole, wartosc] : w.WRekordzie)
                rekord[pole] = Podstaw(wartosc, nr);
            if (w.Pole < LiczbaPol)
                rekord[w.Pole] = Podstaw(w.Wejscie, nr);
            else
                rekord << Podstaw(w.Wejscie, nr);
            przypadki.push_back({&w, format, nr, ++nrRekordu, przed, rekord});
        }
    }

    // The prepared contractors come in whole and go out as they came.
    std::vector<QStringList> przygotowani;
    for (const TPrzypadek& p : przypadki)
        if (!p.Wiersz->Nowy)
            przygotowani.push_back(p.Przed);
    const TPrzebieg przygotowanie = Importuj(przygotowani, Wlasny);
    ASSERT_EQ(T(przygotowanie.Blad), "");
    EXPECT_EQ(przygotowanie.Liczniki, (std::vector<int>{int(przygotowani.size()), 0, 0}));
    EXPECT_TRUE(przygotowanie.Uwagi.empty()) << przygotowanie.Uwagi.begin()->second.join(u'\n').toStdString();
    // Each added contractor holds the card his field gave in his card columns from the start.
    EXPECT_EQ(T(Tekst(u"select count(*) from Kontrahent k join KontoLoj a on a.KontrId = k.KontrId "
                      "join KartaLoj c on c.KontoId = a.KontoId "
                      "where a.Aktywne <> 0 and (k.KodKarty is null or k.KodKarty <> c.KodKarty "
                      "or k.KartaAktywna <> 1 or k.PoziomRabatu <> c.TypKarty)"_s)),
              "0");
    // Read again, the prepared file finds them all as it left them.
    {
        const auto przed = Stemple();
        const TPrzebieg ponownie = Importuj(przygotowani, Wlasny);
        EXPECT_EQ(ponownie.Liczniki, (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(T(Zmienieni(przed, ponownie)), "");
    }
    {
        const auto przed = Wyeksportowani();
        for (const QStringList& p : przygotowani) {
            ASSERT_TRUE(przed.count(p[1])) << p[1].toStdString();
            const QStringList& wyeksportowany = przed.at(p[1]);
            for (int pole = 0; pole < LiczbaPol; ++pole)
                ASSERT_EQ(T(wyeksportowany[pole]), T(p[pole])) << "field " << pole << " of " << T(p[0]);
        }
    }

    // The table, a run a format.
    for (const TFormat format : {Wlasny, Rozdzielany}) {
        std::vector<QStringList> rekordy;
        std::vector<int> oczekiwane{0, 0, 0};
        for (const TPrzypadek& p : przypadki) {
            if (p.Format != format)
                continue;
            rekordy.push_back(p.Rekord);
            switch (p.Wiersz->Koniec) {
            case TKoniec::Dodany:
                ++oczekiwane[0];
                break;
            case TKoniec::Poprawiony:
                ++oczekiwane[1];
                break;
            case TKoniec::Pominiety:
                ++oczekiwane[2];
                break;
            default:
                break;
            }
        }
        const TPrzebieg przebieg = Importuj(rekordy, format);
        SCOPED_TRACE(format == Wlasny ? "own format" : "delimited");
        EXPECT_EQ(T(przebieg.Blad), "");
        EXPECT_EQ(przebieg.Liczniki, oczekiwane);
        const auto po = Wyeksportowani();
        for (const TPrzypadek& p : przypadki) {
            if (p.Format != format)
                continue;
            const TWiersz& w = *p.Wiersz;
            SCOPED_TRACE(u"field %1, %2 (row %3)"_s.arg(w.Pole)
                             .arg(QString::fromUtf8(w.Klasa))
                             .arg(p.Nr)
                             .toStdString());
            const QString nip = p.Rekord[1].left(40).trimmed() + u" | "_s +
                                QString(p.Rekord[0]).remove(QChar(0)).left(255).trimmed();
            QStringList uwagi;
            for (const QString& u : w.Uwagi)
                uwagi << Podstaw(u, p.Nr, p.NrRekordu);
            if (w.Koniec == TKoniec::BezZmian)
                uwagi << BezZmian;
            const auto znalezione = przebieg.Uwagi.find(nip);
            EXPECT_EQ(T(znalezione == przebieg.Uwagi.end() ? QStringList() : znalezione->second), T(uwagi));
            // The contractor as the export writes it: the field as the row says, every other as before.
            const QString klucz = w.Pole == 1 && w.Zapisane ? Podstaw(*w.Zapisane, p.Nr) : p.Przed[1];
            const auto kontrahent = po.find(klucz);
            if (w.Nowy && w.Koniec != TKoniec::Dodany) {
                EXPECT_TRUE(kontrahent == po.end());
                continue;
            }
            if (kontrahent == po.end()) {
                ADD_FAILURE() << "no contractor " << T(klucz);
                continue;
            }
            const QStringList& pola = kontrahent->second;
            for (int pole = 0; pole < LiczbaPol; ++pole) {
                QString oczekiwany = p.Przed[pole];
                if (pole == w.Pole && w.Zapisane)
                    oczekiwany = Podstaw(*w.Zapisane, p.Nr);
                else if (const auto inne = w.Inne.find(pole); inne != w.Inne.end())
                    oczekiwany = Podstaw(inne->second, p.Nr);
                EXPECT_EQ(T(pola[pole]), T(oczekiwany)) << "field " << pole;
            }
            if (w.Opis) {
                EXPECT_EQ(
                    T(Tekst(u"select o.Tekst from KontrOpis o join Kontrahent k on k.KontrId = o.KontrId "
                            "where k.NIP = :Nip and o.Znaczenie = :Kod"_s,
                            {{u"Nip"_s, klucz}, {u"Kod"_s, w.Opis->first}})),
                    T(w.Opis->second));
            }
        }

        // The same records read again find every contractor as the run before left him: none counts as
        // updated, and nothing is written or registered.
        const auto stemple = Stemple();
        const QString zmiany = Tekst(u"select count(*) from Zmiana"_s);
        const TPrzebieg ponownie = Importuj(rekordy, format);
        EXPECT_EQ(T(ponownie.Blad), "");
        EXPECT_EQ(ponownie.Liczniki, (std::vector<int>{0, 0, oczekiwane[2]}));
        EXPECT_EQ(T(Zmienieni(stemple, ponownie)), "");
        EXPECT_EQ(T(Tekst(u"select count(*) from Zmiana"_s)), T(zmiany));
        EXPECT_EQ(Wyeksportowani(), po);
    }

    // Both ways, on a system whose decimal separator is a point and on one whose separator is a comma: what
    // the export writes of every contractor reads back as no change.
    for (const QLocale& system : {TSeparatorDziesietny::Kropka(), TSeparatorDziesietny::Przecinek()}) {
        const TSeparatorDziesietny separator(system);
        SCOPED_TRACE("decimal separator " + system.decimalPoint().toStdString());
        QByteArray plik;
        const auto wszyscy = Wyeksportowani(&plik);
        const QString nazwa = katalog.filePath(u"kontrahenci.txt"_s);
        ZapiszBajty(nazwa, plik);
        opcje.BiezacyKwalifikator = 2;
        const qsizetype poczatek = obsluga.Linie().size();
        TQorAktual praca(&Baza(), &Wykazy(), obsluga, opcje);
        ASSERT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 2, nazwa));
        praca.UruchomImport(2, 0, {}, {}, false, {});
        EXPECT_EQ(T(praca.PodajBladPracy()), "");
        const TQorAktual::TLiczniki& l = praca.PodajLiczniki();
        EXPECT_EQ((std::vector<int>{l.DodaniKontrahenci, l.PoprawieniKontrahenci, l.PominieciKontrahenci}),
                  (std::vector<int>{0, 0, 0}));
        QStringList inne;
        int bezZmian = 0;
        for (const QString& linia : obsluga.Linie().mid(poczatek)) {
            if (linia.count(u" | "_s) < 2)
                continue;
            const QString powod = linia.section(u" | "_s, 2);
            // A text that holds bytes outside the code page still holds them when it comes back; a card
            // the contractor holds without an end of validity is in conflict with itself read again, and
            // stays as it is.
            if (powod == BezZmian)
                ++bezZmian;
            else if (!powod.endsWith(u"są znaki spoza strony kodowej pliku"_s) &&
                     !(powod.startsWith(u"Karta klienta z kodem "_s) &&
                       powod.endsWith(u" jest w konflikcie z inną kartą"_s)))
                inne << linia;
        }
        EXPECT_EQ(bezZmian, int(wszyscy.size()));
        EXPECT_TRUE(inne.isEmpty()) << inne.join(u'\n').toStdString();
        EXPECT_EQ(Wyeksportowani(), wszyscy);
    }
}

// A field read as a number whose text is none is noted and nothing more: the record is saved with its other
// fields, and the records after it are read.
TEST_P(PolaPlikuKontrahentow, ANumberFieldHoldingNoNumberLeavesTheRecordAndTheRunGoing)
{
    Slowniki();
    TPola pola = Podstawa();
    pola[0] = u"Firma 1"_s;
    pola[1] = u"2000000001"_s;
    QStringList przed;
    for (const auto& [pole, wartosc] : pola)
        przed << Podstaw(wartosc, 1);
    ASSERT_EQ(Importuj({przed}, Wlasny).Liczniki, (std::vector<int>{1, 0, 0}));
    QStringList nastepny = przed;
    nastepny[0] = u"Firma 2"_s;
    nastepny[1] = u"2000000002"_s;
    for (const TFormat format : {Wlasny, Rozdzielany}) {
        SCOPED_TRACE(format == Wlasny ? "own format" : "delimited");
        QStringList rekord = przed;
        rekord[3] = format == Wlasny ? u"Leśna"_s : u"Długa"_s;
        rekord[32] = u"x1"_s;
        rekord[38] = u"abc"_s;
        nastepny[32] = u"x2"_s;
        TPrzebieg przebieg = Importuj({rekord, nastepny}, format);
        EXPECT_EQ(T(przebieg.Blad), "");
        EXPECT_EQ(przebieg.Liczniki, (std::vector<int>{format == Wlasny ? 1 : 0, 1, 0}));
        EXPECT_EQ(T(przebieg.Uwagi[u"2000000001 | Firma 1"_s]),
                  T(QStringList{Pole(32, u"„x1” nie jest liczbą całkowitą"_s),
                                Pole(38, u"„abc” nie jest liczbą"_s)}));
        EXPECT_EQ(T(przebieg.Uwagi[u"2000000002 | Firma 2"_s]),
                  T(QStringList{Pole(32, u"„x2” nie jest liczbą całkowitą"_s)} +
                    (format == Wlasny ? QStringList{} : QStringList{BezZmian})));
        const auto po = Wyeksportowani();
        QStringList oczekiwany = przed;
        oczekiwany[3] = rekord[3];
        EXPECT_EQ(T(po.at(przed[1])), T(oczekiwany));
        ASSERT_TRUE(po.count(nastepny[1]));
        EXPECT_EQ(T(po.at(nastepny[1])[32]), "0");
    }
}

// A delimited record short of the columns its field list declares is asked about; an answer that neither
// ignores nor aborts passes over it uncounted, and the records after it are read.
TEST_P(PolaPlikuKontrahentow, ADelimitedRecordShortOfColumnsIsAskedAboutAndPassedOver)
{
    Slowniki();
    QStringList krotki, pelny;
    for (const auto& [pole, wartosc] : Podstawa()) {
        krotki << Podstaw(wartosc, 1);
        pelny << Podstaw(wartosc, 2);
    }
    krotki[0] = u"Firma 1"_s;
    krotki[1] = u"2000000001"_s;
    krotki = krotki.mid(0, 100);
    pelny[0] = u"Firma 2"_s;
    pelny[1] = u"2000000002"_s;
    const TPrzebieg przebieg =
        Importuj({krotki, pelny}, Rozdzielany,
                 {u"Uwaga: Liczba pól w rekordzie 1 wynosi 100, deklarowana liczba pól wynosi 115."_s});
    EXPECT_EQ(T(przebieg.Blad), "");
    EXPECT_EQ(przebieg.Liczniki, (std::vector<int>{1, 0, 0}));
    const auto po = Wyeksportowani();
    EXPECT_FALSE(po.count(krotki[1]));
    EXPECT_TRUE(po.count(pelny[1]));
}

// An empty VAT status is what the contractor window gives a new contractor: no VAT payer for a regular
// customer, shop, employee or natural person without a NIP who is no producer, a payer for everyone else.
TEST_P(PolaPlikuKontrahentow, AnEmptyVatStatusIsWhatTheContractorWindowGivesAPersonWithoutANip)
{
    opcje.UstawOpcje(u"ParPominKontrBezNIPu"_s, u"0"_s);
    opcje.UstawOpcje(u"ParDodajKontrBezNIPu"_s, u"1"_s);
    const struct {
        const char* Nazwa;
        TPola Pola;
        const char* Status;
    } przypadki[] = {
        {"osoba", {{112, u"1"_s}, {100, u"80051712345"_s}}, "0"},
        {"osoba z NIP-em", {{1, u"5260001246"_s}, {112, u"1"_s}}, "1"},
        {"firma", {{112, u"0"_s}}, "1"},
        {"pracownik", {{101, u"1"_s}}, "0"},
        {"sklep", {{20, u"1"_s}}, "0"},
        {"stały klient", {{43, u"(-1|0.000);(S1|20200101|0|0|1|||)"_s}}, "0"},
        {"osoba producent", {{112, u"1"_s}, {19, u"1"_s}}, "1"},
        {"osoba płatnik VAT", {{112, u"1"_s}, {102, u"1"_s}}, "1"},
    };
    std::vector<QStringList> rekordy;
    for (const auto& p : przypadki) {
        QStringList pola(LiczbaPol);
        pola[0] = QString::fromUtf8(p.Nazwa);
        pola[18] = u"1"_s;
        for (const auto& [pole, wartosc] : p.Pola)
            pola[pole] = wartosc;
        rekordy.push_back(pola);
    }
    const TPrzebieg przebieg = Importuj(rekordy, Wlasny);
    ASSERT_EQ(T(przebieg.Blad), "");
    ASSERT_EQ(przebieg.Liczniki, (std::vector<int>{int(rekordy.size()), 0, 0}));
    std::map<QString, QString> statusy;
    for (const QStringList& pola : Odczytaj(Eksportuj(2), 2))
        statusy[pola[0]] = pola[102];
    for (const auto& p : przypadki)
        EXPECT_EQ(T(statusy[QString::fromUtf8(p.Nazwa)]), p.Status) << p.Nazwa;
}

TRELVO_NA_OBU_SILNIKACH(PolaPlikuKontrahentow);
