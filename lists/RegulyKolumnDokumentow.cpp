/*
 * Decides, for one document list, whether a column id applies and under which caption, visibility,
 * width or date range it appears. The list is known only through its filter set: in variant 0 the
 * type from PodajTypDok mostly picks the rule, in other variants the variant number does. The
 * rules write their answers through reference parameters and keep no state between calls; the
 * file-level data are constant tables. Within a rule the order of tests matters, since special
 * cases and variants return before the general type tables are reached. Amount columns take a
 * default caption first, which the tables of the type or variant may then replace.
 */
#include "lists/RegulyKolumnDokumentow.h"

#include "framework/NazwyKodow.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace
{
// An empty list gives false, and the order of the values carries no meaning.
bool Jest(int wartosc, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), wartosc) != lista.end();
}

// Three closed ranges; 59 to 93 and 99 to 101 lie outside. The option rule and the date columns 13
// and 14 share this test, so a type added here gains the option column and both time-bearing dates
// at once.
bool TypZmiany(int typ)
{
    return (typ >= 56 && typ <= 58) || (typ >= 94 && typ <= 98) || (typ >= 102 && typ <= 110);
}

// True only for a set of exactly this one value: {1} matches 1, while {0, 1} and the empty set do
// not. The count is tested first, so element 0 is not asked of an empty set.
bool TylkoWartosc(const TQORWykLadWTle_LiczbyPosortowane& zbior, int wartosc)
{
    return zbior.PodajLiczbe() == 1 && zbior.Podaj(0) == wartosc;
}

// Any value but 0, negative ones included, takes the second text. Both texts must be
// zero-terminated, because fromUtf16 gets no length.
QString TakNie(int v, const char16_t* zero, const char16_t* inna)
{
    return QString::fromUtf16(v == 0 ? zero : inna);
}

// One column of a rule's table: its id, a caption in place of the default (nullptr keeps it) and whether it
// starts visible.
struct Kolumna {
    int Id;
    const char16_t* Naglowek;
    bool Widoczna;
};

// A miss leaves naglowek and widoczna untouched. Callers rely on that to chain tables with ||, and
// to keep the default caption they put in beforehand when a row holds nullptr.
bool Szukaj(std::initializer_list<Kolumna> kolumny, int id, QString& naglowek, bool& widoczna)
{
    for (const Kolumna& k : kolumny)
        if (k.Id == id) {
            if (k.Naglowek)
                naglowek = QString::fromUtf16(k.Naglowek);
            widoczna = k.Widoczna;
            return true;
        }
    return false;
}

// Everything the numbered queries can ask about one option or parameter. An empty Naglowek means
// that there is no column, whatever the other fields hold.
struct OpisOpcji {
    QString Naglowek;
    QString Tekst;
    int Szerokosc = 120;
    bool Widoczna = false;
};

// The first fitting branch wins. The two variant rules stand before the test for a non-zero
// variant, so the type rules after it apply to variant 0 alone. For example type 21, option 2
// gives "Autoryzacja" with "-" for 0, "OK" for 2 and "BŁĄD" for any other value.
OpisOpcji UstalOpisOpcji(const TQORWykLadWTle_DokFiltryStale& f, int n, int v)
{
    OpisOpcji o;
    // Set before the rules, so an option without a rule still answers with its plain number,
    // beside an empty caption.
    o.Tekst = QString::number(v);
    const int w = f.Wariant;
    const int typ = f.PodajTypDok();
    // Turns the column visible as well, so a branch that wants it hidden has to change o after
    // this call.
    const auto ustaw = [&](const QString& naglowek, const QString& tekst) {
        o.Naglowek = naglowek;
        o.Tekst = tekst;
        o.Widoczna = true;
    };
    if (w == 4 && f.RodzajFakturyOdb == 3 && n == 4)
        ustaw(u"Rezerwacja"_s, TakNie(v, u"nie", u"tak"));
    else if (w == 15 && n == 1)
        ustaw(u"Status"_s, NazwaStatusuZamowieniaOdbiorcy(v));
    else if (w != 0)
        return o;
    else if (Jest(typ, {15, 122}) && n == 1) {
        // Both texts are longer than those of the other options, and the column gets 180 in place
        // of the default 120.
        ustaw(u"Typ należności"_s, TakNie(v, u"kontrahenta wobec sklepu", u"sklepu wobec kontrahenta"));
        o.Szerokosc = 180;
    } else if (typ == 16 && n == 2)
        ustaw(u"Rodzaj remanentu"_s, NazwaRodzajuRemanentu(v));
    else if (typ == 21 && n == 1)
        ustaw(u"Wydruk"_s, TakNie(v, u"OK", u"BŁĄD"));
    else if (typ == 21 && n == 2)
        ustaw(u"Autoryzacja"_s, v == 0 ? u"-"_s : v == 2 ? u"OK"_s : u"BŁĄD"_s);
    else if (typ == 24 && n == 1)
        ustaw(u"Status"_s, NazwaStatusuReklamacji(v));
    else if (typ == 33 && n == 4)
        ustaw(u"Zaliczkowa"_s, v == 1 ? u"tak"_s : v == 2 ? u"rezygn."_s : u"nie"_s);
    else if (typ == 40 && n == 4)
        ustaw(u"Rezerwacja"_s, TakNie(v, u"nie", u"tak"));
    else if (Jest(typ, {48, 49}) && n == 1)
        ustaw(u"Status"_s, NazwaStatusuZamowieniaOdbiorcy(v));
    else if (typ == 54 && n == 1)
        ustaw(u"Wpłata / wypłata"_s, TakNie(v, u"wpłata", u"wypłata"));
    else if (typ == 54 && n == 2) {
        ustaw(u"Operacja"_s, NazwaRodzajuOperacjiKasowej(v, true));
        // Has to follow ustaw, which has just switched visibility on. The column exists with its
        // caption but starts hidden.
        o.Widoczna = false;
    } else if (TypZmiany(typ) && n == 1)
        ustaw(u"Zmiana kasjera"_s, NazwaStanuZmianyKasjera(v));
    else if (typ == 71 && n == 1)
        ustaw(u"Status"_s, NazwaStatusuProdukcji(v));
    else if (Jest(typ, {81, 82}) && n == 1)
        ustaw(u"Fakturowanie"_s, TakNie(v, u"po rozliczeniu", u"od razu"));
    else if (typ == 116 && n == 1)
        ustaw(u"Status"_s, NazwaStatusuCennikaProducenta(v));
    return o;
}

// Every answer leaves as text, the width as "120" and the flag as "1" or "0"; LiczbaZOpisu and
// SzerokoscZOpisu turn such texts back into numbers.
QString WynikOpisu(const OpisOpcji& o, int zapytanie, const QString& wyrownanie)
{
    switch (zapytanie) {
    case 0:
        return o.Tekst;
    case 1:
        return o.Naglowek;
    case 2:
        return QString::number(o.Szerokosc);
    case 3:
        return o.Widoczna ? u"1"_s : u"0"_s;
    case 4:
        return wyrownanie;
    default:
        return {};
    }
}

// One row gives one text meaning to several types. A type may stand in several rows, as 26 does
// for texts 17 and 144, but each pair of type and text occurs once, so the order of the rows does
// not decide anything. Keep it so when adding rows, since the search stops at the first match.
struct TekstTypu {
    // An initializer_list does not own its elements. Those of the constant table live as long as
    // the table itself, but a row built from a temporary list and kept longer would point at dead
    // storage.
    std::initializer_list<int> Typy;
    int Tekst;
    const char16_t* Naglowek;
    bool Widoczny;
};

// The texts of a browse list by its first type; the texts that hang on a switch are decided before.
const TekstTypu TekstyPrzegladu[] = {
    {{2, 3, 4, 26}, 17, u"Komentarz", false},
    {{4, 26}, 144, u"Powód korekty", true},
    {{50}, 17, u"Komentarz", false},
    {{5, 9, 10, 11, 12}, 17, u"Komentarz", false},
    {{90}, 17, u"Komentarz", true},
    {{6, 80}, 17, u"Komentarz", false},
    {{8}, 17, u"Komentarz 1", false},
    {{8}, 18, u"Komentarz 2", false},
    {{8, 36}, 29, u"Nr paragonu", false},
    {{15}, 17, u"Za co", false},
    {{15}, 18, u"Komentarz", false},
    {{16, 18, 19}, 17, u"Powód", false},
    {{21}, 16, u"Nr systemowy", false},
    {{21}, 33, u"Karta Klienta", false},
    {{21}, 120, u"NIP", true},
    {{23}, 17, u"Tytuł", false},
    {{24}, 8, u"Opis reklamacji", false},
    {{24}, 18, u"Realizacja reklamacji", false},
    {{24}, 32, u"Decyzja", false},
    {{34, 37}, 17, u"Powód korekty", true},
    {{48, 49, 119}, 17, u"Komentarz", false},
    {{51}, 17, u"Za co", false},
    {{51}, 18, u"Nr faktury", false},
    {{54}, 17, u"Tytułem", true},
    {{116}, 18, u"Nazwa", false},
    {{121}, 17, u"Za co", false},
    {{122}, 17, u"Tytułem", false},
    {{122, 123}, 18, u"Komentarz", false},
    {{981}, 177, u"Nazwa na inw. mobilnym", true},
};

// The empty result doubles as the test for "not a vehicle text", on which PodajNazweTekstu goes on
// to its next rules.
QString TekstPojazdu(int n)
{
    switch (n) {
    case 9:
        return u"Przebieg"_s;
    case 10:
        return u"Typ pojazdu"_s;
    case 11:
        return u"Nr rejestr."_s;
    case 12:
        return u"Kierowca"_s;
    default:
        return {};
    }
}
} // namespace

// The value affects query 0 alone; caption, width, visibility and alignment come out the same for
// any value. Type 54, option 1, value 0 answers "wpłata", "Wpłata / wypłata", "120", "1" and "C"
// to queries 0 to 4.
QString PodajOpisOpcji(const TQORWykLadWTle_DokFiltryStale& f, int n, int wartosc, int zapytanie)
{
    return WynikOpisu(UstalOpisOpcji(f, n, wartosc), zapytanie, u"C"_s);
}

// Blanks around the number are dropped. Empty text, text with other characters such as "12px", and
// a number too large for int all give the fallback.
int LiczbaZOpisu(const QString& tekst, int brak)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : brak;
}

// The fallback -1 lies below the lower bound, so unreadable text ends as 50. "120" stays 120 and
// "900" becomes 500.
int SzerokoscZOpisu(const QString& tekst)
{
    return std::clamp(LiczbaZOpisu(tekst, -1), 50, 500);
}

// Only type 21 in variant 0 has parameter columns, for parameters 1 and 2. Elsewhere the caption
// stays empty, though the number text and the width of 90 are still answered. Unlike options,
// parameters align with "R".
QString PodajOpisParametru(const TQORWykLadWTle_DokFiltryStale& f, int n, int wartosc, int zapytanie)
{
    OpisOpcji o;
    o.Tekst = QString::number(wartosc);
    o.Szerokosc = 90;
    if (f.Wariant == 0 && f.PodajTypDok() == 21 && (n == 1 || n == 2)) {
        o.Naglowek = n == 1 ? u"Nr par."_s : u"Nr zmiany"_s;
        o.Widoczna = true;
    }
    return WynikOpisu(o, zapytanie, u"R"_s);
}

// The tests run from the general to the particular: texts found in all lists, then those of single
// variants, then the types of variant 0, with the table last. Moving a test past one of the early
// returns for a variant would make its columns vanish there.
QString PodajNazweTekstu(const TQORWykLadWTle_DokFiltryStale& f, int n, bool& widoczna)
{
    // Many branches return a caption without touching this again, so their columns exist but start
    // hidden.
    widoczna = false;
    const int w = f.Wariant;
    const int typ = f.PodajTypDok();
    // The column exists in every list and only its visibility depends on the variant.
    if (n == 28) {
        widoczna = w == 1 || w == 9;
        return u"Dotyczy"_s;
    }
    // Numbers the ten texts from 1: 71 gives "Tekst 1" and 80 gives "Tekst 10". They start hidden
    // in every list.
    if (n >= 71 && n <= 80)
        return u"Tekst "_s + QString::number(n - 70);
    if (w == 1 && n == 17) {
        widoczna = true;
        return u"Za co"_s;
    }
    // Must stand before the return for variant 4, which has no other texts beyond this point. With
    // the switch off, texts 9 to 12 match nothing further down and end empty.
    if ((w == 4 || w == 0) && f.KierowcaINrRejestracyjny && !TekstPojazdu(n).isEmpty())
        return TekstPojazdu(n);
    if (w == 4)
        return {};
    if (w == 15) {
        if (n != 17)
            return {};
        widoczna = true;
        return u"Komentarz"_s;
    }
    // From here on the variant is 0 and the type alone, with its switches, decides.
    if (w != 0)
        return {};
    // Two separate switches feed one text number: types 2, 3 and 9 need DostawyWDrodze, type 6
    // needs WydaniaWDrodze. The caption follows the type.
    if (n == 119 && ((f.DostawyWDrodze && Jest(typ, {2, 3, 9})) || (f.WydaniaWDrodze && typ == 6))) {
        widoczna = true;
        return typ == 6 ? u"Etap wydania"_s : u"Etap dostawy"_s;
    }
    if (n == 247 && Jest(typ, {2, 3}) && f.ZakupyStatusyEtapuWDrodze) {
        widoczna = true;
        return u"Status DWD"_s;
    }
    // Type 91 answers to its own switch and the other types to the general one; both also need
    // CzyCentralaZSklepami. If either condition fails, the table is searched, and it has no text
    // 13.
    if (n == 13 && Jest(typ, {2, 3, 4, 26, 27, 50, 91}) && f.CzyCentralaZSklepami &&
        (typ == 91 ? f.DowartosciowanieDostawPaliwaWCentrali : f.DowartosciowanieDostawWCentrali)) {
        widoczna = true;
        return u"Sprawdzono"_s;
    }
    // Type 32 has both texts unconditionally, type 39 only while Opcje3 contains 1. Text 144 of
    // types 4 and 26 comes from the table instead.
    if ((n == 144 || n == 155) && (typ == 32 || (typ == 39 && f.Opcje3.CzyZawiera(1)))) {
        widoczna = true;
        return n == 144 ? u"Powód korekty"_s : u"Faktura oryginalna"_s;
    }
    for (const TekstTypu& t : TekstyPrzegladu)
        if (t.Tekst == n && Jest(typ, t.Typy)) {
            widoczna = t.Widoczny;
            return QString::fromUtf16(t.Naglowek);
        }
    return {};
}

// The results count only when true is returned. On false klucz may already have been changed: id
// 13 in variant 2 leaves "DataDod" there although the list has no such column.
bool PodajKolumneDaty(const TQORWykLadWTle_DokFiltryStale& f, int id, int& rodzaj, QString& klucz, int& czas,
                      bool& widoczna)
{
    rodzaj = 0;
    czas = 0;
    widoczna = false;
    klucz = u"Data"_s;
    const int w = f.Wariant;
    const int typ = f.PodajTypDok();
    // Returns true so that a rule can fill the three results and leave in one statement. The key
    // is not among them and must be set before.
    const auto ustaw = [&](int r, bool v, int c) {
        rodzaj = r;
        widoczna = v;
        czas = c;
        return true;
    };
    // Column 12 exists in every list, always visible, and only its key, kind and time source vary.
    // Type 8 takes the key "DokumentyDF" only while Opcje3 contains 0; otherwise it keeps
    // "Zwykle". Types 45 and 46 keep "Zwykle" too but take their time from the first parameter.
    if (id == 12) {
        widoczna = true;
        klucz = u"Zwykle"_s;
        if (w == 0 && (Jest(typ, {21, 28, 53, 54, 75, 76}) || (typ == 8 && f.Opcje3.CzyZawiera(0))))
            klucz = u"DokumentyDF"_s;
        else if (w == 0 && typ == 982)
            klucz = u"DokZMobilnegoMag"_s;
        else if (w == 0 && typ == 998)
            klucz = u"WzorceDokumentow"_s;
        else if (w == 0 && (typ == 45 || typ == 46))
            czas = 1;
        else if (w == 17) {
            klucz = u"Rozliczenia"_s;
            rodzaj = 1;
        }
        return true;
    }
    if (id == 13) {
        // In variant 0 the type becomes part of the key, so type 24 uses "DataDod_24" and does not
        // share a range with type 15. The other variants use the one key without a number.
        klucz = w == 0 ? u"DataDod_"_s + QString::number(typ) : u"DataDod"_s;
        // Variants with a fixed answer return inside the switch. Only variant 0 leaves it and goes
        // on to the types below; the rest have no column 13.
        switch (w) {
        case 1:
            return ustaw(5, true, 0);
        case 9:
            return ustaw(2, false, 0);
        case 15:
            return ustaw(7, true, 0);
        case 17:
            return ustaw(6, false, 0);
        case 0:
            break;
        default:
            return false;
        }
        if (typ == 15)
            return ustaw(6, true, 0);
        if (typ == 24)
            return ustaw(9, true, 0);
        if (Jest(typ, {31, 32}))
            return ustaw(6, false, 0);
        if (Jest(typ, {33, 36}))
            return ustaw(3, false, 0);
        if (Jest(typ, {34, 37}))
            return ustaw(4, false, 0);
        if (Jest(typ, {48, 49}))
            return ustaw(7, true, 0);
        if (typ == 50)
            return ustaw(2, false, 0);
        if (typ == 121)
            return ustaw(5, true, 0);
        // These types pair columns 13 and 14: type 56 gives kind 8 with time source 1 here and
        // kind 12 with time source 2 in column 14.
        if (TypZmiany(typ))
            return ustaw(8, true, 1);
        return false;
    }
    // Other variants drop through to the final false, as do types without a second extra date.
    if (id == 14 && w == 0) {
        klucz = u"DataPom_"_s + QString::number(typ);
        if (typ == 24)
            return ustaw(13, true, 0);
        if (typ == 31)
            return ustaw(10, false, 0);
        if (typ == 32)
            return ustaw(11, false, 0);
        if (TypZmiany(typ))
            return ustaw(12, true, 2);
    }
    return false;
}

// A column the list does not have gives 0, the same answer as a date without a time of day.
int PodajCzasKolumnyDaty(const TQORWykLadWTle_DokFiltryStale& f, int id)
{
    int rodzaj = 0, czas = 0;
    bool widoczna = false;
    QString klucz;
    return PodajKolumneDaty(f, id, rodzaj, klucz, czas, widoczna) ? czas : 0;
}

bool CzyKolumnyDniReklamacji(const TQORWykLadWTle_DokFiltryStale& f)
{
    return f.Wariant == 0 && f.PodajTypDok() == 24;
}

// The column starts visible only in variant 17, where the term's base is left to each row (2).
// Types 5 and 49 count only while their own payment switch is on. The form and amount rules repeat
// those two conditions, so a change here has to be carried over to them.
bool CzyKolumnaDatyPlatnosci(const TQORWykLadWTle_DokFiltryStale& f, bool& widoczna, int* podstawa)
{
    widoczna = false;
    int p = 2;
    bool jest = false;
    const int typ = f.PodajTypDok();
    if (f.Wariant == 17) {
        jest = true;
        widoczna = true;
    } else if (f.Wariant == 0) {
        if (Jest(typ, {1, 33, 34, 36, 37, 43, 124}) || (typ == 5 && f.MoznaPlacicZaDokMagazynowe) ||
            (typ == 49 && f.MoznaPlacicZaZamOdb)) {
            jest = true;
            p = 0;
        } else if (Jest(typ, {15, 31, 32, 122})) {
            jest = true;
            p = 1;
        }
    }
    // The pointer may be null. A list without the column reports 2, so the base alone does not
    // tell whether the column exists.
    if (podstawa)
        *podstawa = jest ? p : 2;
    return jest;
}

// Every list with a payment date also has the form of payment, with the same visibility. Types 8,
// 51 and 121 have the form without the date, and there it starts hidden.
bool CzyKolumnaFormyPlatnosci(const TQORWykLadWTle_DokFiltryStale& f, bool& widoczna)
{
    if (CzyKolumnaDatyPlatnosci(f, widoczna))
        return true;
    widoczna = false;
    const int typ = f.PodajTypDok();
    // Type 8 loses the column only when Opcje3 is exactly {1}; an empty set or {0, 1} keeps it.
    return f.Wariant == 0 && ((typ == 8 && !TylkoWartosc(f.Opcje3, 1)) || typ == 51 || typ == 121);
}

// The lists of variant 0 with a payment date, less types 1 and 43. Variant 17 has the date but not
// this column. It starts hidden wherever it exists.
bool CzyKolumnaTerminuPlatnosci(const TQORWykLadWTle_DokFiltryStale& f, bool& widoczna)
{
    widoczna = false;
    const int typ = f.PodajTypDok();
    return f.Wariant == 0 &&
           (Jest(typ, {15, 31, 32, 33, 34, 36, 37, 122, 124}) || (typ == 5 && f.MoznaPlacicZaDokMagazynowe) ||
            (typ == 49 && f.MoznaPlacicZaZamOdb));
}

namespace
{
// Also the register of valid amount ids: PodajKolumneKwoty refuses an id with an empty caption
// before it looks at any table. An id added to a table therefore needs a caption here too, or the
// row is never reached.
QString DomyslnyNaglowekKwoty(int id)
{
    switch (id) {
    case 101:
        return u"Netto"_s;
    case 102:
        return u"Brutto"_s;
    case 103:
        return u"Vat"_s;
    case 111:
        return u"Sp netto"_s;
    case 112:
        return u"Sp brutto"_s;
    case 113:
        return u"Sp vat"_s;
    case 121:
        return u"Zak netto"_s;
    case 122:
        return u"Zak brutto"_s;
    case 123:
        return u"Zak vat"_s;
    case 131:
        return u"Zakup net. zwrotu"_s;
    case 132:
        return u"Sprzedaż br. zwrotu"_s;
    case 171:
        return u"Do zapłaty"_s;
    case 172:
        return u"Zapłacono"_s;
    case 173:
        return u"Pozostało"_s;
    case 174:
        return u"Do zapłaty VAT"_s;
    case 175:
        return u"Zapłacono VAT"_s;
    case 176:
        return u"Pozostało VAT"_s;
    case 181:
        return u"Kwota"_s;
    case 182:
        return u"Wykorzystano"_s;
    case 183:
        return u"Pozostało"_s;
    case 221:
        return u"Min. VAT MPP"_s;
    case 222:
        return u"Pozostało min. VAT MPP"_s;
    case 231:
        return u"Przychód"_s;
    case 232:
        return u"Rozchód"_s;
    case 233:
        return u"Gotówka"_s;
    case 234:
        return u"Waluty"_s;
    case 235:
        return u"Gotówka"_s;
    case 291:
        return u"Razem"_s;
    default:
        // The general amounts are numbered from 1: 201 gives "Kwota1" and 212 gives "Kwota12". Id
        // 213 gives the empty text and so is no column.
        return id >= 201 && id <= 212 ? u"Kwota"_s + QString::number(id - 200) : QString();
    }
}

// Shorthand for the last field of the table rows: W starts the column visible, H hidden.
constexpr bool W = true;
constexpr bool H = false;

// Each type belongs to one group, and that group's table is the whole answer. A miss returns false
// without trying later groups, and the caller goes on to KwotaRozliczen: for type 33, id 102 is
// found here and id 171 there.
bool KwotaPrzegladu(const TQORWykLadWTle_DokFiltryStale& f, int typ, int id, QString& n, bool& v)
{
    if (Jest(typ, {1, 30}))
        return Szukaj({{102, u"Razem", W}, {231, nullptr, W}, {232, nullptr, W}}, id, n, v);
    if (Jest(typ, {2, 3, 4, 6, 7, 26, 27, 63, 64, 80, 91, 982}))
        return Szukaj({{102, nullptr, W},
                       {101, nullptr, H},
                       {103, nullptr, H},
                       {111, nullptr, H},
                       {112, nullptr, H},
                       {113, nullptr, H}},
                      id, n, v);
    if (Jest(typ, {5, 33, 34, 40, 998}))
        return Szukaj({{102, nullptr, W}, {101, nullptr, H}, {103, nullptr, H}}, id, n, v);
    if (Jest(typ, {8, 28, 36, 37, 49}))
        return Szukaj({{101, nullptr, W}, {102, nullptr, W}, {103, nullptr, W}}, id, n, v);
    if (Jest(typ, {9, 10, 11, 12, 23, 25, 50, 78, 88, 100}))
        return Szukaj({{101, nullptr, W},
                       {102, nullptr, H},
                       {103, nullptr, H},
                       {111, nullptr, H},
                       {112, nullptr, H},
                       {113, nullptr, H}},
                      id, n, v);
    if (typ == 14)
        return Szukaj({{101, nullptr, H},
                       {102, nullptr, H},
                       {103, nullptr, H},
                       {111, nullptr, H},
                       {112, nullptr, H},
                       {113, nullptr, H}},
                      id, n, v);
    if (typ == 16) {
        // Working with batches changes captions only, those of 121, 122 and 205. The set of
        // columns and their visibility stay the same.
        const bool p = f.CzyPracaZPartiami;
        return Szukaj({{101, nullptr, H},
                       {102, nullptr, H},
                       {103, nullptr, H},
                       {111, nullptr, H},
                       {112, nullptr, H},
                       {113, nullptr, H},
                       {121, p ? u"Netto wg partii" : u"Netto mag.", W},
                       {122, p ? u"Brutto wg partii" : u"Brutto mag.", W},
                       {201, u"Superata/Manko net.", H},
                       {205, p ? u"Superata/Manko net. wg partii" : u"Superata/Manko net. mag.", H},
                       {231, u"Superata/Manko br.", H}},
                      id, n, v);
    }
    if (Jest(typ, {18, 24, 43}))
        return Szukaj({{101, nullptr, H}, {102, nullptr, H}, {103, nullptr, H}}, id, n, v);
    if (Jest(typ, {20, 59, 60, 66, 75, 76}))
        return Szukaj({{102, nullptr, W}}, id, n, v);
    // Ids 201 to 212 have no fixed meaning across types: 205 is "Karty" here, "Saldo początkowe"
    // in type 123 and a stock-count difference in type 16. Any code using them has to know the
    // type.
    if (typ == 21)
        return Szukaj({{101, nullptr, W},
                       {102, nullptr, W},
                       {103, nullptr, W},
                       {204, u"Czeki", H},
                       {205, u"Karty", H},
                       {206, u"Bony", H},
                       {210, u"Dod f plat", H},
                       {211, u"Przelew", H},
                       {212, u"Inne f plat", H},
                       {233, nullptr, H},
                       {234, nullptr, H}},
                      id, n, v);
    // The second table is asked only after a miss in the first and only for type 31, so types 32
    // and 39 have no 203.
    if (Jest(typ, {31, 32, 39}))
        return Szukaj({{102, nullptr, W}, {101, nullptr, H}, {103, nullptr, H}}, id, n, v) ||
               (typ == 31 && Szukaj({{203, u"Fundusz prom.", H}}, id, n, v));
    // Type 53 adds net and VAT to the shared columns, while type 52 has the gross alone. Cheques
    // are 207 and cards 208 here, against 204 and 205 in type 21.
    if (Jest(typ, {52, 53}))
        return Szukaj({{102, nullptr, W},
                       {206, u"Bony", H},
                       {207, u"Czeki", H},
                       {208, u"Karty", H},
                       {209, u"Inne f. płat.", H},
                       {235, nullptr, H}},
                      id, n, v) ||
               (typ == 53 && Szukaj({{101, nullptr, W}, {103, nullptr, W}}, id, n, v));
    if (typ == 54)
        return Szukaj({{291, u"Kwota", W}}, id, n, v);
    if (typ == 55)
        return Szukaj({{101, u"Punkty", W}}, id, n, v);
    // The first three ids are relabelled as purchase amounts, and the sale amounts keep their
    // default captions. Only the two gross columns start visible. Type 82 adds the two refund
    // columns, hidden.
    if (Jest(typ, {81, 82}))
        return Szukaj({{101, u"Zak netto", H},
                       {102, u"Zak brutto", W},
                       {103, u"Zak vat", H},
                       {111, nullptr, H},
                       {113, nullptr, H},
                       {112, nullptr, W}},
                      id, n, v) ||
               (typ == 82 && Szukaj({{131, nullptr, H}, {132, nullptr, H}}, id, n, v));
    if (typ == 90)
        return Szukaj({{201, u"Przychód pkt.", H}, {202, u"Rozchód pkt.", H}}, id, n, v);
    if (typ == 119)
        return Szukaj({{101, nullptr, W},
                       {102, nullptr, W},
                       {103, nullptr, W},
                       {201, u"Zakup netto", H},
                       {202, u"Zakup VAT", H}},
                      id, n, v);
    if (typ == 123)
        return Szukaj({{201, u"Prowizje", W},
                       {202, u"Odsetki", W},
                       {203, u"Wpłaty", W},
                       {204, u"Wypłaty", W},
                       {205, u"Saldo początkowe", W}},
                      id, n, v);
    if (typ == 124) {
        // Id 201 gives "Dodatek 1" and 210 gives "Dodatek 10", without table rows. Ids 211 and 212
        // fall to the table below, miss, and are no columns of this type.
        if (id >= 201 && id <= 210) {
            n = u"Dodatek "_s + QString::number(id - 200);
            v = true;
            return true;
        }
        return Szukaj({{291, u"Razem do wypłaty", W}}, id, n, v);
    }
    return false;
}

// Reached only after KwotaPrzegladu has missed, so n still holds the default caption. The ids 171
// to 183 used here occur in none of that function's tables, so the two sets add up without
// competing.
bool KwotaRozliczen(const TQORWykLadWTle_DokFiltryStale& f, int typ, int id, QString& n, bool& v)
{
    if (Jest(typ, {15, 33, 36, 43, 122}) || (typ == 5 && f.MoznaPlacicZaDokMagazynowe) ||
        (typ == 49 && f.MoznaPlacicZaZamOdb))
        return Szukaj({{171, nullptr, W}, {172, nullptr, W}, {173, nullptr, W}}, id, n, v);
    // For type 31 the nullptr keeps "Do zapłaty" and "Zapłacono"; type 32 has the same ids
    // reworded as a refund. The VAT columns read the same for both.
    if (typ == 31 || typ == 32)
        return Szukaj({{171, typ == 32 ? u"Do zwrotu" : nullptr, W},
                       {172, typ == 32 ? u"Zwrócono" : nullptr, W},
                       {173, nullptr, W},
                       {174, u"Do zapłaty VAT", H},
                       {175, u"Zapłacono VAT MPP", H},
                       {176, u"Pozostało VAT", H}},
                      id, n, v);
    if (typ == 34 || typ == 37)
        return Szukaj({{171, u"Do dopłaty", W}, {172, u"Dopłacono", W}, {173, nullptr, W}}, id, n, v);
    if (typ == 51 || typ == 121) {
        // The payout wording appears only when Opcje1 is exactly {1}. An empty or mixed set reads
        // as payments in.
        const bool wyplaty = TylkoWartosc(f.Opcje1, 1);
        return Szukaj({{181, wyplaty ? u"Wypłacono" : u"Wpłacono", W},
                       {175, wyplaty ? u"Wypłacono VAT MPP" : u"Wpłacono VAT MPP", H},
                       {182, u"Za dokumenty", H},
                       {183, u"Pozostało", H}},
                      id, n, v);
    }
    return false;
}

// Called for non-zero variants only. The document type plays no part here; variants 4 and 17 also
// look at the invoice kind or at Naleznosci. A variant without a case, such as 15, has no amount
// columns.
bool KwotaWariantu(const TQORWykLadWTle_DokFiltryStale& f, int id, QString& n, bool& v)
{
    const int r = f.RodzajFakturyOdb;
    const bool z = f.Naleznosci;
    switch (f.Wariant) {
    case 1:
        return Szukaj({{172, u"Zapłacono", W}}, id, n, v);
    case 2:
        return Szukaj({{101, u"Zak netto", H},
                       {102, u"Zak brutto", W},
                       {103, u"Zak VAT", H},
                       {111, nullptr, H},
                       {112, nullptr, H},
                       {113, nullptr, H},
                       {231, nullptr, H},
                       {232, nullptr, H}},
                      id, n, v);
    case 3:
        return Szukaj({{101, u"Zak netto", W}, {102, u"Zak brutto", W}, {103, u"Zak VAT", H}}, id, n, v);
    case 4:
        if (Szukaj({{101, nullptr, H}, {103, nullptr, H}, {102, nullptr, W}}, id, n, v))
            return true;
        // Column 171 depends on the invoice kind: kind 4 shows it as "Zaliczka", kind 2 has it
        // hidden while stock documents may be paid. For other kinds the id reaches the last
        // return, whose table lacks it, and the answer is false.
        if (id == 171 && r == 4)
            return Szukaj({{171, u"Zaliczka", W}}, id, n, v);
        if (id == 171 && r == 2 && f.MoznaPlacicZaDokMagazynowe)
            return Szukaj({{171, u"Do zapłaty", H}}, id, n, v);
        // Kinds 3 and 4 are left without the income and outlay columns.
        return r != 3 && r != 4 && Szukaj({{231, nullptr, H}, {232, nullptr, H}}, id, n, v);
    case 5:
    case 6:
    case 8:
    case 13:
    case 16:
    case 18:
        return Szukaj({{101, nullptr, H}, {103, nullptr, H}, {102, nullptr, W}}, id, n, v);
    case 7:
    case 9:
    case 12:
        return Szukaj({{101, nullptr, H},
                       {103, nullptr, H},
                       {111, nullptr, H},
                       {112, nullptr, H},
                       {113, nullptr, H},
                       {102, nullptr, W}},
                      id, n, v);
    case 14:
        return Szukaj({{101, nullptr, H},
                       {103, nullptr, H},
                       {111, nullptr, H},
                       {113, nullptr, H},
                       {102, nullptr, W},
                       {112, nullptr, W}},
                      id, n, v);
    case 11:
        return Szukaj({{181, nullptr, W}, {182, nullptr, W}, {183, nullptr, W}}, id, n, v);
    case 17:
        // Naleznosci only switches the wording between payments in and payouts; ids and visibility
        // do not depend on it. Column 173 keeps its neutral default.
        return Szukaj({{171, z ? u"Do wpłaty" : u"Do wypłaty", W},
                       {172, z ? u"Wpłacono" : u"Wypłacono", W},
                       {173, nullptr, W},
                       {174, z ? u"Do wpłaty VAT" : u"Do wypłaty VAT", H},
                       {175, z ? u"Wpłacono VAT MPP" : u"Wypłacono VAT MPP", H},
                       {176, z ? u"Pozost. do wpłaty VAT" : u"Pozost. do wypłaty VAT", H},
                       {221, nullptr, H},
                       {222, nullptr, H}},
                      id, n, v);
    default:
        return false;
    }
}
} // namespace

// Only the return value tells whether the column exists. On false naglowek may still hold the
// default: id 171 in variant 2 leaves "Do zapłaty" there.
bool PodajKolumneKwoty(const TQORWykLadWTle_DokFiltryStale& f, int id, QString& naglowek, bool& widoczna)
{
    widoczna = false;
    // Must come before the tables, whose rows with nullptr keep whatever caption is already in
    // place.
    naglowek = DomyslnyNaglowekKwoty(id);
    if (naglowek.isEmpty())
        return false;
    if (f.Wariant != 0)
        return KwotaWariantu(f, id, naglowek, widoczna);
    const int typ = f.PodajTypDok();
    return KwotaPrzegladu(f, typ, id, naglowek, widoczna) || KwotaRozliczen(f, typ, id, naglowek, widoczna);
}

bool PodajKolumneMagazynu(const TQORWykLadWTle_DokFiltryStale& f, int id, QString& naglowek, bool& widoczna)
{
    naglowek.clear();
    widoczna = false;
    // Outside variant 0 the type is replaced by 999, which matches neither 11 nor 12. Those lists
    // then get the plain "Magazyn" and no second warehouse column.
    const int typ = f.Wariant == 0 ? f.PodajTypDok() : 999;
    if (id == 342) {
        // Column 342 is the source for type 11 and the target for type 12; column 346 takes the
        // opposite end. Both captions have to be changed together.
        naglowek = typ == 11 ? u"Z magazynu"_s : typ == 12 ? u"Do magazynu"_s : u"Magazyn"_s;
        widoczna = true;
        return true;
    }
    if (id == 346 && (typ == 11 || typ == 12)) {
        naglowek = typ == 11 ? u"Do magazynu"_s : u"Z magazynu"_s;
        widoczna = true;
        return true;
    }
    return false;
}

namespace
{
struct KolumnaKontrahenta {
    int Id;
    const char16_t* Klucz;
    const char16_t* Naglowek;
    bool Widoczna;
};

// Payer ids are the contractor ids plus 50: 403 and 453 are the two NIP columns.
// PodajKolumneKontrahenta tells the halves apart by the bound 450, so new contractor ids must stay
// below it and payer ids at or above it.
const KolumnaKontrahenta KolumnyKontrahentow[] = {
    {401, u"NazwaKontrahenta", u"Kontrahent", true},
    {402, u"SkrotKontrahenta", u"Skrót kontrahenta", false},
    {403, u"NIPKontrahenta", u"NIP kontrahenta", false},
    {411, u"BankKontrahenta", u"Bank kontrahenta", false},
    {412, u"KontoKontrahenta", u"Konto kontrahenta", false},
    {421, u"CharakterKontrahenta", u"Charakter kontrahenta", false},
    {451, u"NazwaPlatnika", u"Płatnik", true},
    {452, u"SkrotPlatnika", u"Skrót płatnika", false},
    {453, u"NIPPlatnika", u"NIP płatnika", false},
    {461, u"BankPlatnika", u"Bank płatnika", false},
    {462, u"KontoPlatnika", u"Konto płatnika", false},
    {471, u"CharakterPlatnika", u"Charakter płatnika", false},
};

// The pointer leads into the constant table, so it stays valid and is not to be freed. An unknown
// id gives nullptr.
const KolumnaKontrahenta* ZnajdzKolumneKontrahenta(int id)
{
    for (const KolumnaKontrahenta& k : KolumnyKontrahentow)
        if (k.Id == id)
            return &k;
    return nullptr;
}

// Variants 1 to 17 have these columns, except 10. In variant 0 the type decides, by closed ranges
// and a list of single types.
bool SaKolumnyKontrahenta(const TQORWykLadWTle_DokFiltryStale& f)
{
    if (f.Wariant != 0)
        return (f.Wariant >= 1 && f.Wariant <= 9) || (f.Wariant >= 11 && f.Wariant <= 17);
    const int t = f.PodajTypDok();
    return (t >= 1 && t <= 7) || (t >= 30 && t <= 34) || (t >= 47 && t <= 51) || (t >= 80 && t <= 82) ||
           (t >= 85 && t <= 87) || Jest(t, {15, 21, 24, 26,  27,  36,  37,  39,  40,  43,  44,
                                            55, 61, 91, 114, 119, 121, 122, 125, 128, 982, 998});
}

// Narrower than the contractor test: variants 4 and 17, and in variant 0 the listed types. Types 5
// and 49 join only while they may be paid for.
bool SaKolumnyPlatnika(const TQORWykLadWTle_DokFiltryStale& f)
{
    if (f.Wariant != 0)
        return f.Wariant == 4 || f.Wariant == 17;
    const int t = f.PodajTypDok();
    return Jest(t, {31, 32, 33, 34, 36, 37, 39, 40, 998}) || (t == 5 && f.MoznaPlacicZaDokMagazynowe) ||
           (t == 49 && f.MoznaPlacicZaZamOdb);
}
} // namespace

bool PodajKolumneKontrahenta(const TQORWykLadWTle_DokFiltryStale& f, int id, QString& naglowek,
                             bool& widoczna)
{
    naglowek.clear();
    widoczna = false;
    const KolumnaKontrahenta* k = ZnajdzKolumneKontrahenta(id);
    // The null test stands first, so an unknown id is refused before the list is examined. Id 453
    // then asks the payer rule: variant 4 gives "NIP płatnika", hidden, and variant 5 gives false.
    if (!k || !(id < 450 ? SaKolumnyKontrahenta(f) : SaKolumnyPlatnika(f)))
        return false;
    naglowek = QString::fromUtf16(k->Naglowek);
    widoczna = k->Widoczna;
    return true;
}

// The same two ids serve as cash register or printer depending on the type, never both in one
// list. Where they exist they start visible.
bool PodajKolumneKasy(const TQORWykLadWTle_DokFiltryStale& f, int id, QString& naglowek, bool& widoczna)
{
    naglowek.clear();
    widoczna = false;
    if (f.Wariant != 0 || (id != 351 && id != 352))
        return false;
    const int typ = f.PodajTypDok();
    if (Jest(typ, {20, 52}))
        naglowek = id == 351 ? u"Kasa"_s : u"Nr kasy"_s;
    else if (Jest(typ, {21, 28, 53, 54, 59, 60, 75, 76}))
        naglowek = id == 351 ? u"Drukarka"_s : u"Nr drukarki"_s;
    else
        return false;
    widoczna = true;
    return true;
}

// Kind 0 is a real answer, as for type 15, so only the return value tells whether the list has the
// filter. wielu is copied from the filter set even when the answer is false.
bool PodajRodzajKontrahenta(const TQORWykLadWTle_DokFiltryStale& f, bool& platnik, int& rodzaj, bool& wielu)
{
    platnik = false;
    rodzaj = 0;
    wielu = f.WieluKontrahentow;
    const int w = f.Wariant;
    const int t = f.PodajTypDok();
    const auto tak = [&](int r) {
        rodzaj = r;
        return true;
    };
    if (w == 0) {
        if (Jest(t, {1, 30}))
            return tak(3);
        if (Jest(t, {2, 3, 4, 26, 27, 31, 32, 39, 47, 50, 61, 81, 82, 85, 86, 87, 91, 114, 127, 128}))
            return tak(1);
        if (Jest(t, {5, 6, 7, 24, 33, 34, 36, 37, 40, 48, 80, 119}))
            return tak(2);
        if (Jest(t, {15, 43, 44, 51, 121, 122, 982, 998}))
            return tak(0);
        if (Jest(t, {21, 28, 55}))
            return tak(4);
        // For these two types the kind also depends on the program number: 5 gives 6, any other
        // number gives 2.
        if (Jest(t, {49, 125}))
            return tak(f.NumerProgramu == 5 ? 6 : 2);
        return false;
    }
    if (Jest(w, {1, 4, 5, 6, 8, 13, 16}))
        return tak(2);
    if (Jest(w, {2, 3, 7, 9, 12, 14, 15}))
        return tak(1);
    if (w == 11)
        return tak(0);
    // The one case where the filter works on the payer; Naleznosci picks kind 2, otherwise 1.
    if (w == 17) {
        platnik = true;
        return tak(f.Naleznosci ? 2 : 1);
    }
    return false;
}

bool CzyKwotyPomniejszoneOSzczegoly(const TQORWykLadWTle_DokFiltryStale& f)
{
    const int typ = f.PodajTypDok();
    return f.Wariant == 0 && (typ == 18 || typ == 19);
}

bool PodajTypDokumentuPierwotnego(const TQORWykLadWTle_DokFiltryStale& f, int* typWczesniejszy)
{
    const int typ = f.PodajTypDok();
    // Type 34 maps to 35 and 37 to 38. Everything else, including those types outside variant 0,
    // gives -1, which is also what the pointer receives; a null pointer is allowed.
    const int wczesniejszy = f.Wariant != 0 ? -1 : typ == 34 ? 35 : typ == 37 ? 38 : -1;
    if (typWczesniejszy)
        *typWczesniejszy = wczesniejszy;
    return wczesniejszy > 0;
}

// Asks CzyTypDok about type 63 instead of comparing the first type, and does not look at the
// variant.
bool CzyDoliczacDokumentyNastepne(const TQORWykLadWTle_DokFiltryStale& f)
{
    return f.ZrodloDokumentow == 0 && f.CzyTypDok(63);
}
