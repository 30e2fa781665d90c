/*
 * Turns a record kind and a numeric field code into text for people: the Polish name of the field
 * and, where one exists, a description of how its value is written in an import or export file.
 * Names sit in two ordered lists where position is the code, and descriptions sit in two maps
 * keyed by the same codes. The TKatalogPol methods and PodajWyjasnieniePola pick the goods or
 * contractor table from the kind, then look the code up. The tables are built on first use and
 * handed out as const references, so there is no state to set up and no required order of calls.
 */
#include "app/engine/KatalogPol.h"

#include <map>

using namespace Qt::StringLiterals;

namespace KatalogPol_detail
{

// Names of the goods fields, where the position in the list is the field code. The trailing
// numbers are only comments, so inserting, removing or moving an entry silently renumbers the ones
// after it, and the keys in WyjasnieniaTowarow would then describe the wrong fields. New fields
// therefore belong at the end. A name wrapped in asterisks marks a field whose value has its own
// description in that map; CzyPoleOznaczone detects the mark from the text alone, so the asterisks
// are data and not decoration.
const QStringList& NazwyTowarow()
{
    // A function-local static is constructed once, on the first call, and C++ guarantees that this
    // happens once even when several threads arrive together. Later calls only return the
    // reference. The _s literals produce QString values from UTF-16 data stored in the program,
    // which is why the Polish letters need no conversion at run time.
    static const QStringList t = {
        u"Kod towaru"_s,                                             // 000
        u"Nazwa towaru"_s,                                           // 001
        u"Nazwa skrócona"_s,                                         // 002
        u"Typ towaru"_s,                                             // 003
        u"Indeks 1 (SWW)"_s,                                         // 004
        u"Indeks 2 (PKWiU)"_s,                                       // 005
        u"Opis1"_s,                                                  // 006
        u"Opis2"_s,                                                  // 007
        u"Opis3"_s,                                                  // 008
        u"Opis4"_s,                                                  // 009
        u"*Notatki*"_s,                                              // 010
        u"Ilość w opakowaniu"_s,                                     // 011
        u"Ile kilogramów/litrów"_s,                                  // 012
        u"Termin ważności"_s,                                        // 013
        u"Preferowany nr. na kasie"_s,                               // 014
        u"Marża (w procentach)"_s,                                   // 015
        u"Rabat hurtowy (w procentach)"_s,                           // 016
        u"Narzut nocny (w procentach)"_s,                            // 017
        u"Cena ewidencyjna"_s,                                       // 018
        u"Cena sprzedaży"_s,                                         // 019
        u"Cena hurtowa"_s,                                           // 020
        u"Cena nocna"_s,                                             // 021
        u"Cena dodatkowa"_s,                                         // 022
        u"Jakie zmiany cen"_s,                                       // 023
        u"Stawka VAT"_s,                                             // 024
        u"Asortyment"_s,                                             // 025
        u"Artykuł"_s,                                                // 026
        u"Jednostka miary"_s,                                        // 027
        u"*Kody dodatkowe*"_s,                                       // 028
        u"*Kategorie*"_s,                                            // 029
        u"*Stany magazynowe*"_s,                                     // 030
        u"*Stany min.*"_s,                                           // 031
        u"*Stany maks.*"_s,                                          // 032
        u"Producent towaru"_s,                                       // 033
        u"*Dostawcy towaru*"_s,                                      // 034
        u"Plik zdjęcia"_s,                                           // 035
        u"Kod na zamówieniach"_s,                                    // 036
        u"Dodatkowy rabat kasowy (w procentach)"_s,                  // 037
        u"*Numery drukarek*"_s,                                      // 038
        u"*Uwagi do dostaw*"_s,                                      // 039
        u"Waga"_s,                                                   // 040
        u"Szerokość"_s,                                              // 041
        u"Wysokość"_s,                                               // 042
        u"Głębokość"_s,                                              // 043
        u"Składowanie"_s,                                            // 044
        u"Ile na palecie/warstwie"_s,                                // 045
        u"Rabat 'z ręki' (Kasix 7) min. (w procentach)"_s,           // 046
        u"Rabat 'z ręki' (Kasix 7) max. (w procentach)"_s,           // 047
        u"Wysyłać na kasy"_s,                                        // 048
        u"Ukryć na kasie"_s,                                         // 049
        u"Status do zamówień"_s,                                     // 050
        u"Subsys kodu głównego"_s,                                   // 051
        u"Przeznaczenie UE"_s,                                       // 052
        u"Przeznaczenie NonUE"_s,                                    // 053
        u"Kod CN"_s,                                                 // 054
        u"Akcyzowy"_s,                                               // 055
        u"*Akcyza*"_s,                                               // 056
        u"Cena przy sprzedaży"_s,                                    // 057
        u"*Atrybuty Gastro*"_s,                                      // 058
        u"Koszt transportu"_s,                                       // 059
        u"Koszt przechowywania"_s,                                   // 060
        u"Koszt inny"_s,                                             // 061
        u"Gramatura"_s,                                              // 062
        u"Ilość głównego składnika kalkulacji"_s,                    // 063
        u"Magazyn, z którego będzie pobierany składnik produkcji"_s, // 064
        u"Narzut kwotowy kosztów produkcji"_s,                       // 065
        u"Narzut dla ilości"_s,                                      // 066
        u"Narzut procentowy kosztów produkcji"_s,                    // 067
        u"Nowość od"_s,                                              // 068
        u"Nowość przez"_s,                                           // 069
        u"Danie na wagę"_s,                                          // 070
        u"Towar wyprzedażowy - przyjęcie do dnia"_s,                 // 071
        u"*Sklep internetowy*"_s,                                    // 072
        u"*Straty*"_s,                                               // 073
        u"Obsługa partii"_s,                                         // 074
        u"Podlega odwrotnemu obciążeniu"_s,                          // 075
        u"Podlega MPP"_s,                                            // 076
        u"Grupa GTU"_s,                                              // 077
        u"Status towaru"_s,                                          // 078
    };
    // The list holds 79 names, codes 0 to 78. NazwaPola takes its upper bound from this list's
    // size, so code 78 still yields a name and 79 is the first one past the end. The reference
    // stays valid after the call because the list is static.
    return t;
}

// Contractor counterpart of NazwyTowarow, with the same rule that position equals code. The two
// numberings are independent: code 28 means additional codes for goods but purchase amounts on
// invoices for a contractor, so a code has no meaning without its kind. The asterisk marks here
// pair with the keys in WyjasnieniaKontrahentow, and both must change together when a field gains
// or loses a description.
const QStringList& NazwyKontrahentow()
{
    // Several names differ only in a suffix, such as the import group at 47 to 55 and the export
    // group at 56 to 64. Both groups list the same nine settings in the same order, so an export
    // code is the import code plus 9: port is 52 for import and 61 for export.
    static const QStringList t = {
        u"Nazwa kontrahenta"_s,                                      // 000
        u"NIP"_s,                                                    // 001
        u"Skrót nazwy"_s,                                            // 002
        u"Ulica"_s,                                                  // 003
        u"Kod pocztowy"_s,                                           // 004
        u"Poczta"_s,                                                 // 005
        u"Miasto"_s,                                                 // 006
        u"Województwo"_s,                                            // 007
        u"Powiat"_s,                                                 // 008
        u"Gmina"_s,                                                  // 009
        u"Nr domu"_s,                                                // 010
        u"Nr lokalu"_s,                                              // 011
        u"Telefon"_s,                                                // 012
        u"Fax"_s,                                                    // 013
        u"Email"_s,                                                  // 014
        u"Nazwa Banku"_s,                                            // 015
        u"Konto"_s,                                                  // 016
        u"Dostawca"_s,                                               // 017
        u"Odbiorca"_s,                                               // 018
        u"Producent"_s,                                              // 019
        u"Sklep"_s,                                                  // 020
        u"*Rodzaj kontaktów*"_s,                                     // 021
        u"Numer analityki"_s,                                        // 022
        u"Kod kontrahenta"_s,                                        // 023
        u"Zakład pracy chronionej"_s,                                // 024
        u"Na przelewie 1"_s,                                         // 025
        u"Na przelewie 2"_s,                                         // 026
        u"*Ceny zakupu na fakturach*"_s,                             // 027
        u"*Kwoty zakupu na fakturach*"_s,                            // 028
        u"Metoda wprowadzania pozycji dokumentu dostawy"_s,          // 029
        u"*Przeliczać VAT w każdej stawce*"_s,                       // 030
        u"Rabat u dostawcy (w procentach)"_s,                        // 031
        u"Forma płatności dostawcy"_s,                               // 032
        u"Termin płatności dostawcy"_s,                              // 033
        u"Czas realizacji zamówienia"_s,                             // 034
        u"Rabat dla odbiorcy (w procentach)"_s,                      // 035
        u"Forma płatności odbiorcy"_s,                               // 036
        u"Termin płatności odbiorcy"_s,                              // 037
        u"Maksymalny kredyt kupiecki"_s,                             // 038
        u"Maksymalne przekroczenie terminu płatności"_s,             // 039
        u"Domyślny poziom cen sprzedaży"_s,                          // 040
        u"Kwoty sprzedaży na fakturach"_s,                           // 041
        u"*Okres rozliczeniowy*"_s,                                  // 042
        u"*Konto Lojalnościowe i karty klienta*"_s,                  // 043
        u"*Numery rejestracyjne*"_s,                                 // 044
        u"*Osoby uprawnione do odbioru faktur*"_s,                   // 045
        u"Kontrahent aktywny"_s,                                     // 046
        u"Serwer FTP - Import"_s,                                    // 047
        u"UserID - Import"_s,                                        // 048
        u"Hasło - Import"_s,                                         // 049
        u"Katalog zdalny - Import"_s,                                // 050
        u"Katalog lokalny - Import"_s,                               // 051
        u"Port - Import"_s,                                          // 052
        u"Tryb pasywny - Import"_s,                                  // 053
        u"Sterownik EDI - Import"_s,                                 // 054
        u"TimeOut - Import"_s,                                       // 055
        u"Serwer FTP - Eksport"_s,                                   // 056
        u"UserID - Eksport"_s,                                       // 057
        u"Hasło - Eksport"_s,                                        // 058
        u"Katalog zdalny - Eksport"_s,                               // 059
        u"Katalog lokalny - Eksport"_s,                              // 060
        u"Port - Eksport"_s,                                         // 061
        u"Tryb pasywny - Eksport"_s,                                 // 062
        u"Sterownik EDI - Eksport"_s,                                // 063
        u"TimeOut - Eksport"_s,                                      // 064
        u"Kraj"_s,                                                   // 065
        u"Sklep - Kraj"_s,                                           // 066
        u"Sklep - Magazyn"_s,                                        // 067
        u"Nasze konto"_s,                                            // 068
        u"Całkowita blokada dostaw w sklepach"_s,                    // 069
        u"Wiek"_s,                                                   // 070
        u"Numer sklepu w sieci"_s,                                   // 071
        u"Numer seryjny bazy sklepu"_s,                              // 072
        u"Rola sklepu"_s,                                            // 073
        u"Rodzaj wysyłki"_s,                                         // 074
        u"Kurier"_s,                                                 // 075
        u"Czy za pobraniem?"_s,                                      // 076
        u"Nr rozliczeniowy"_s,                                       // 077
        u"Nr przesyłki"_s,                                           // 078
        u"Koszt dostawy"_s,                                          // 079
        u"Koszt pobrania"_s,                                         // 080
        u"Kod Kraju"_s,                                              // 081
        u"Osoba kontaktowa"_s,                                       // 082
        u"Telefon kontaktowy"_s,                                     // 083
        u"EMail kontaktowy"_s,                                       // 084
        u"Komentarz"_s,                                              // 085
        u"Uwagi"_s,                                                  // 086
        u"Notatki"_s,                                                // 087
        u"Typ dok. realizującego zam."_s,                            // 088
        u"*Adresy*"_s,                                               // 089
        u"Magazyn produktów gotowych"_s,                             // 090
        u"Utwórz dokument wydania po zakończeniu planu produkcji"_s, // 091
        u"Odbiorca Płatnik"_s,                                       // 092
        u"Dostawca Płatnik"_s,                                       // 093
        u"NIP Płatnika tego kontrahenta"_s,                          // 094
        u"*NIP-y odbiorców tego płatnika*"_s,                        // 095
        u"*NIP-y dostawców tego płatnika*"_s,                        // 096
        u"Data urodzenia"_s,                                         // 097
        u"*Opcje*"_s,                                                // 098
        u"Pochodzenie kontrahenta"_s,                                // 099
        u"PESEL"_s,                                                  // 100
        u"Pracownik"_s,                                              // 101
        u"Czynny podatnik VAT"_s,                                    // 102
        u"Data sprawdzenia statusu VAT"_s,                           // 103
        u"Czynny podatnik UE"_s,                                     // 104
        u"Data sprawdzenia statusu UE"_s,                            // 105
        u"Czynny podatnik non UE"_s,                                 // 106
        u"Data sprawdzenia statusu non UE"_s,                        // 107
        u"Domyślne zobowiązania dostawcy"_s,                         // 108
        u"Domyślne zobowiązania odbiorcy"_s,                         // 109
        u"Potwierdzenie wywozu przez organ celny"_s,                 // 110
        u"Całkowita blokada sprzedaży na sklepach"_s,                // 111
        u"Osoba fizyczna"_s,                                         // 112
        u"*Typy osób fizycznych*"_s,                                 // 113
        u"Podmiot powiązany"_s,                                      // 114
    };
    // The list holds 115 names, codes 0 to 114. Some codes below 79 exist in both tables with
    // unrelated meanings, while 79 to 114 have a name only here.
    return t;
}

// Descriptions of goods fields whose value is a structure or needs special encoding, keyed by
// field code. A map suits this because only 13 of the 79 codes have an entry; the others have no
// key, and PodajWyjasnieniePola answers for them with a question mark. The keys are exactly the
// codes whose names carry asterisks in NazwyTowarow. Each value is a list of display lines,
// normally a title, the schema and then an example, and the order matters because the lines are
// joined as they stand.
const std::map<int, QStringList>& WyjasnieniaTowarow()
{
    // The examples show why a value can't simply be split on commas. In field 30,
    // "(1|20,0),(2|0,0)" uses the comma both as the decimal mark inside a record and as the
    // separator between records, so parentheses have to be matched first and the bar splits the
    // parts afterwards. Field 28 adds a prefix: "2;" selects the second record as the default,
    // counting from 1. In field 29 the number before the colon depends on the parameter type:
    // "Kolor(2:czarny|brązowy|biały|szary)" picks brązowy by position, while "Rozmiar(3:1..10)"
    // gives the value 3 itself.
    static const std::map<int, QStringList> t = {
        {10,
         {
             u"Pole Notatki"_s,
             u"Notatki w QORWin mogą być wielolinijkowe, ale w pliku importu/eksportu pole nie może zawierać znaków CR LF. Jeśli notatki mają się składać z kilku linii, to przejście do nowej linii oznaczamy separatorem tekstowym o postaci: ##EOL##"_s,
             u"Przykład:"_s,
             u"Pierwsza linia notatek##EOL##Druga linia notatek##EOL##Trzecia linia notatek"_s,
         }},
        {28,
         {
             u"Pole Kody dodatkowe"_s,
             u"Pojedyncza struktura kodu ujęta jest w nawiasy okrągłe (), wewnątrz których zapisane są poszczególne parametry związane z kodem dodatkowym rozdzielane znakiem pionowej kreski | zgodnie z poniższym schematem:"_s,
             u"(kod dodatkowy|Subsys kodu dod.|Skrót kodu dod.|Pref. PLU kodu dod.|Ilości w kodzie dod.|Poziom ceny kodu dod.)"_s,
             u"Pole może składać się z wielu takich struktur rozdzielanych przecinkami."_s,
             u"Przed listą kodów dodatkowych podana jest liczba porządkowa (liczona od 1) kodu dodatkowego, którego subsys ustawiony jest jako domyślny. Po tej liczbie następuje średnik."_s,
             u"Przykład:"_s,
             u"2;(5901234567898|1|Mleko 3,2% 1L|12|1|0),(2000000123459||Mleko 3,2% 0,5L|13|1|1)"_s,
         }},
        {29,
         {
             u"Pole Kategoria i parametry"_s,
             u"Struktura pola jest następująca"_s,
             u"Nazwa kategorii:Nazwa parametru 1(wybrana wartość:wartości parametru),…, Nazwa parametru n(wybrana wartość:wartości parametru)"_s,
             u"Numer wybranej wartości parametru w powyższej strukturze liczony jest od 1. Sposób wypełnienia struktury „(wybrana wartość:wartości parametru)” zależy od typu parametru."_s,
             u"  a) Dla parametrów typu „lista wartości” – wybrana wartość jest numerem pozycji wybranego elementu listy liczonym od 1, a w polu lista wartości podajemy wartości parametru rozdzielone pionowymi kreskami, np. (1:czerwony|zielony|niebieski|biały)."_s,
             u"  b) Dla parametrów typu „zakres liczb” – wybrana wartość jest równa wartości wybranej z tego zakresu,w polu lista wartości podajemy skrajne wartości zakresu liczb przypisanych do parametru oddzielone dwiema kropkami, np. (3:1..10)."_s,
             u"Przykład:"_s,
             u"Obuwie:Rozmiar(3:1..10),Kolor(2:czarny|brązowy|biały|szary)"_s,
         }},
        {30,
         {
             u"Pole Stany magazynowe"_s,
             u"Pole ma następującą strukturę:"_s,
             u"(Id Magazynu_1|stan towaru w mag.),…, (Id Magazynu_n|stan towaru w mag.)"_s,
             u"Przykład:"_s,
             u"(1|20,0),(2|0,0),(3|5,0),(4|0,0)"_s,
         }},
        {31,
         {
             u"Pole Stany magazynowe minimalne"_s,
             u"Pole ma następującą strukturę:"_s,
             u"(Id Magazynu_1|stan min. towaru w mag.),…, (Id Magazynu_n|stan min. towaru w mag.)"_s,
             u"Przykład:"_s,
             u"(1|0,0),(2|0,0),(3|0,0),(4|0,0)"_s,
         }},
        {32,
         {
             u"Pole Stany magazynowe maksymalne"_s,
             u"Pole ma następującą strukturę:"_s,
             u"(Id Magazynu_1|stan maks. towaru w mag.),…, (Id Magazynu_n|stan maks. towaru w mag.)"_s,
             u"Przykład:"_s,
             u"(1|100,0),(2|50,0),(3|20,0),(4|60,0)"_s,
         }},
        {34,
         {
             u"Pole Dostawcy"_s,
             u"W polu podane są NIP'y dostawców danego towaru rozdzielane pionowymi kreskami. Całość ujęta jest w nawiasy okrągłe:"_s,
             u"(NIP dostawcy_1|,...|NIP dostawcy_n)"_s,
             u"Przykład:"_s,
             u"(123-456-78-19|5252248481|526 104 08 28|779 000 12 34)"_s,
         }},
        {38,
         {
             u"Pole Numery drukarek"_s,
             u"W polu podane są numery drukarek, do których przypisany jest dany towar rozdzielane pionowymi kreskami. Całość ujęta jest w nawiasy okrągłe:"_s,
             u"(Nr drukarki_1|,…,|Nr drukarki_n)"_s,
             u"Przykład:"_s,
             u"(1|3|5)"_s,
         }},
        {39,
         {
             u"Pole Uwagi do dostaw"_s,
             u"Uwagi do dostaw w QORWin mogą być wielolinijkowe, ale w pliku importu/eksportu pole nie może zawierać znaków CR LF. Jeśli uwagi mają się składać z kilku linii,to przejście do nowej linii oznaczamy separatorem tekstowym o postaci: ##EOL##"_s,
             u"Przykład:"_s,
             u"Pierwsza linia uwag##EOL##Druga linia uwag##EOL##Trzecia linia uwag"_s,
         }},
        {56,
         {
             u"Pole Akcyza"_s,
             u"Struktura pola jest następująca:"_s,
             u"(kodCN_1, Przelicznik_1, Skład_1, CenaMax_1, NazwaGrupyAkc_1, KodGrupyAkc_1),…,(kodCN_n, Przelicznik_n, Skład_n, CenaMax_n, NazwaGrupyAkc_n, KodGrupyAkc_n)"_s,
             u"Przykład:"_s,
             u"(111, 2.0000, 0.7800, 0.0100, Akcyza 1, 3000),(222, 1.0000, 1.0000, 0.0100, Akcyza 2, 2058)"_s,
         }},
        {58,
         {
             u"Pole Atrybuty gastro"_s,
             u"Pole Atrybuty Gastro w QORWin może być wielolinijkowe, ale w pliku importu/eksportu pole nie może zawierać znaków CR LF. Jeśli notatki mają się składać z kilku linii, to przejście do nowej linii oznaczamy separatorem tekstowym o postaci: ##EOL##"_s,
             u"Przykład:"_s,
             u"Pierwszy atrybut##EOL##Drugi atrybut"_s,
         }},
        {72,
         {
             u"Pole Sklep internetowy"_s,
             u"Struktura pola jest następująca:"_s,
             u"(CzyWysylacNaSI|Nazwa_W_SI|Aktywny_W_SI)"_s,
             u"Pola CzyWysylacNaSI i Aktywny_W_SI są polami logicznymi, które mogą przyjmować"_s,
             u"wartości:"_s,
             u"1 lub 0 oznaczające Tak lub Nie"_s,
             u"Przykłady:"_s,
             u"(||) lub (0||0) lub (1|Komoda 4-szuflady|0) lub (1|Komoda 4-szuflady|1)"_s,
         }},
        {73,
         {
             u"Pole Straty"_s,
             u"Struktura pola jest następująca:"_s,
             u"(IdxRodzajuStraty|SprzedazTowaru|NormaStrat)"_s,
             u"IdxRodzajuStraty - numer id rodzaju straty"_s,
             u"SprzedazTowaru:"_s,
             u"  0 - uwzględniać według normy % podczas obliczania strat"_s,
             u"  1 - obliczać w całości ze strat innych towarów"_s,
             u"NormaStrat - wartość normy strat w procentach"_s,
             u"Gdy pole SprzedazTowaru ma wartość 1, to pole NormaStrat może być puste."_s,
             u"Przykłady:"_s,
             u"(1|0|5,5) lub (2|1|2,5) lub (0|1|)"_s,
             u"Uwaga: rodzaje strat muszą być wcześniej zdefiniowane w bazie."_s,
         }},
    };
    // Callers get a const map, so operator[] is not available to them and a lookup has to use find
    // or at. This keeps a query for an undescribed code from adding an empty entry to the shared
    // table.
    return t;
}

// Descriptions of contractor fields, keyed by the codes of NazwyKontrahentow and matching its
// asterisk-marked names one for one. Unlike the goods map, several entries explain plain numeric
// choices instead of nested structures: fields 27, 28 and 30 take 0, 1 or 2, where 2 means that
// the configuration decides. Keys must stay unique, because a map keeps a single entry per key and
// a repeated code in the initializer would drop one of the texts without a compile error.
const std::map<int, QStringList>& WyjasnieniaKontrahentow()
{
    // Field 43 is the densest format. The part before the semicolon names the parent card, with -1
    // for none, and each following group has eight parts in the same order as the fields of
    // TKarta. Empty parts keep their bars: "(119847|20090924|20101231|0||||)" has seven bars, so
    // card code, both dates and a 0 for no invalidation date are set, while type, holder and both
    // descriptions are blank. Export also writes a points balance after the parent card, which
    // import ignores. Field 89 likewise starts with the position of the default address in the
    // list after the semicolon.
    static const std::map<int, QStringList> t = {
        {21,
         {
             u"Rodzaj kontktów"_s,
             u"0 - tymczasowe"_s,
             u"1 - stałe"_s,
             u"2 - umowa"_s,
             u"3 - centrala zatwierdzone"_s,
             u"4 - centrala umowa"_s,
         }},
        {27,
         {
             u"Ceny zakupu na fakturach"_s,
             u"W polu podajemy liczbę naturalną oznaczającą:"_s,
             u"0 - ceny zakupu po rabacie"_s,
             u"1 - ceny zakupu przed rabatem"_s,
             u"2 - ceny zakupu wg konfiguracji"_s,
         }},
        {28,
         {
             u"Kwoty zakupu na fakturach"_s,
             u"W polu podajemy liczbę naturalną oznaczającą:"_s,
             u"0 - kwoty zakupu netto"_s,
             u"1 - kwoty zakupu brutto"_s,
             u"2 - kwoty zakupu wg konfiguracji"_s,
         }},
        {30,
         {
             u"Przeliczać VAT w każdej stawce"_s,
             u"W polu podajemy liczbę naturalną oznaczającą:"_s,
             u"0 - nie"_s,
             u"1 - tak"_s,
             u"2 - wg konfiguracji"_s,
         }},
        {42,
         {
             u"Pole Okres rozliczeniowy"_s,
             u"W polu podajemy liczbę dni lub miesięcy okresu rozliczeniowego. W przypadku liczby dni, po liczbie wstawiamy literę 'd', a przypadku miesięcy po liczbie wstawiamy literę 'm'"_s,
             u"Przykłady"_s,
             u"14d"_s,
             u"6m"_s,
         }},
        {43,
         {
             u"Pole Konto lojalnościowe i karty klienta"_s,
             u"Struktura pola jest następująca:"_s,
             u"(Kod_Karty_Matka);(Kod_karty|ważna_od|ważna_do|unieważniono|TypKarty|Posiadacz|Opis1|Opis2),...,(Kod_karty|ważna_od|ważna_do|unieważniono|TypKarty|Posiadacz|Opis1|Opis2)"_s,
             u"Pola „ważna_od”, „ważna_do”, „unieważniono” są datami w formacie RRRMMDD. Wpisanie w tych polach zera oznacza brak daty. Wpisanie w polu „KontoMatka” wartości -1 oznacza, że nie przypisano Konta Matki do konta. Jeśli nie chcemy przypisać do konta żadnych kart klienta po średniku wpisujemy nawias okrągły otwierający i zamykający bez spacji„()”."_s,
             u"Przykłady:"_s,
             u"(128);(9010|20091305|20101231|0|||Opis1|Opis2),(211533|20090924|20101231|0|||Opis1|),(119847|20090924|20101231|0||||),(9010|20120417|20191231|0||||)"_s,
             u"(-1);()"_s,
             u"lub"_s,
             u"(Kod_Karty_Matka|Stan_punktowy);(Kod_karty|ważna_od|ważna_do|unieważniono|TypKarty|Posiadacz|Opis1|Opis2),...,(Kod_karty|ważna_od|ważna_do|unieważniono|TypKarty|Posiadacz|Opis1|Opis2)"_s,
             u"Elementem dodatkowym jest tu stan punktowy karty umieszczony za kodem karty matki po znaku |. W takim formacie tworzony jest ten rekord podczas eksportu kontrahentów, ale podczas importu stan punktowy nie jest wczytywany."_s,
             u""_s,
         }},
        {44,
         {
             u"Pole Numery rejestracyjne"_s,
             u"Struktura pola jest następująca:"_s,
             u"(Nr_rej_1|…| Nr_rej_n)"_s,
             u"Przykłady:"_s,
             u"(WA 12345|KR 9876A|PO 55512)"_s,
             u"(WA 12345)"_s,
         }},
        {45,
         {
             u"Pole Osoby uprawnione"_s,
             u"Struktura pola jest następująca:"_s,
             u"(Osoba_1|…|Osoba_n)"_s,
             u"Przykłady:"_s,
             u"(Jan Kowalski|Anna Nowak|Piotr Wiśniewski)"_s,
             u"(Jan Kowalski)"_s,
             u""_s,
         }},
        {89,
         {
             u"Pole Adresy"_s,
             u"Struktura pola jest następująca:"_s,
             u"adres_domyślny;(nazwa_adresu_1|Ulica_1|Nr_Domu_1|Nr_Lokalu_1|Miejscowość_1|KodPocztowy_1|Poczta_1|Województwo_1|Powiat_1|Gmina_1|Fax_1|Telefon_1|Email_1|Komentarz_1),...,(nazwa_adresu_n|Ulica_n|Nr_Domu_n|Nr_Lokalu_n|Miejscowość_n|KodPocztowy_n|Poczta_n|Województwo_n|Powiat_n|Gmina_n|Fax_n|Telefon_n|Email_n|Komentarz_n)"_s,
             u"Pole „adres domyślny” jest pozycją adresu domyślnego z listy adresów wymienionych po średniku."_s,
             u"Przykład:"_s,
             u"1;(Adres 1|Polna|12|3|Warszawa|00-001|Warszawa|mazowieckie|Warszawa|Warszawa|22 123 45 68|22 123 45 67|biuro@firma.pl|Jakiś komentarz)"_s,
         }},
        {95,
         {
             u"Pole NIPow Odbiorców Płatnika"_s,
             u"W polu podane są NIP'y odbiorców danego płatnika rozdzielane pionowymi kreskami. Całość ujęta jest w nawiasy okrągłe:"_s,
             u"(NIP odbiorcy_1|,...|NIP odbiorcy_n)"_s,
             u"Przykład:"_s,
             u"(123-456-78-19|5252248481|526 104 08 28|779 000 12 34)"_s,
         }},
        {96,
         {
             u"Pole NIPow Dostawców Płatnika"_s,
             u"W polu podane są NIP'y dostawców danego płatnika rozdzielane pionowymi kreskami. Całość ujęta jest w nawiasy okrągłe:"_s,
             u"(NIP dostawcy_1|,...|NIP dostawcy_n)"_s,
             u"Przykład:"_s,
             u"(123-456-78-19|5252248481|526 104 08 28|779 000 12 34)"_s,
         }},
        {98,
         {
             u"Pole Opcje kontrahenta"_s,
             u"W polu podane są opcje w postaci ciągu cyfr 0 lub 1:"_s,
             u"N1..Nn"_s,
             u"N1 - zgoda na przetwarzanie danych osobowych (1 - zgoda, 0 - brak zgody)"_s,
             u"UWAGA: Aktualnie używana jest tylko cyfra N1."_s,
             u"Przykład:"_s,
             u"1"_s,
         }},
        {113,
         {
             u"Pole Typy osób fizycznych"_s,
             u"W polu podane są numery typów osób fizycznych przypisanych do kontrahenta"_s,
             u"Liczby rozdzielane pionowymi kreskami. Całość ujęta jest w nawiasy okrągłe:"_s,
             u"(Nr_OsFiz_1|,…,|Nr_OsFiz_n)"_s,
             u"Nr_OsFiz_1,...,Nr_OsFiz_n - numery kolejnych typów osób fizycznych przypisanych kontrahentowi."_s,
             u"Przykład:"_s,
             u"(1|3|5)"_s,
             u"Uwaga: typy osób muszą być wcześniej zdefiniowane w bazie."_s,
         }},
    };
    // These texts document the file format for the user and do not drive any parsing in the
    // lookups below. Changing a schema or an example here alters only what is displayed, so it has
    // to be kept in step with the format that is really read and written.
    return t;
}

} // namespace KatalogPol_detail

using namespace KatalogPol_detail;

// Number of interpreted fields for a kind. The count comes from constants kept apart from the name
// lists, so adding a name means updating the matching constant too. NazwaPola depends on the two
// agreeing: with 79 goods names and a count of 79, code 79 is the uninterpreted field. If a name
// were added without raising the count, code 79 would return the new name and no code would reach
// the uninterpreted label.
int TKatalogPol::LiczbaPol(int rodzaj)
{
    // The kind is tested against goods only, so any other value is treated as contractors instead
    // of being rejected. Nazwy and PodajWyjasnieniePola make the same choice, which keeps count,
    // names and descriptions on the same table even for an unexpected kind. A third kind would
    // need all three changed together.
    return rodzaj == RodzajTowary ? LiczbaPolTowarow : LiczbaPolKontrahentow;
}

// Gives the whole name list of a kind, for callers that walk through the codes in order. The names
// come back with their asterisks, and the uninterpreted field is not in the list.
const QStringList& TKatalogPol::Nazwy(int rodzaj)
{
    // Both branches yield a const reference of the same type, so the conditional copies nothing
    // and the result refers directly to the static list. Only the chosen table is built on its
    // first use.
    return rodzaj == RodzajTowary ? NazwyTowarow() : NazwyKontrahentow();
}

// Name of one field, accepting any int. A code falls into one of three cases: inside the list it
// gives the stored name, equal to the field count it gives the label of the uninterpreted field,
// and anything else, including negative codes, gives a null QString. Callers can therefore use
// isEmpty to recognise an unknown code.
QString TKatalogPol::NazwaPola(int rodzaj, int kod)
{
    const QStringList& nazwy = Nazwy(rodzaj);
    // The lower bound is needed because kod is signed and the list index must not be negative. The
    // upper bound uses the real list size and not LiczbaPol, so indexing stays within the list
    // even if the constant and the list disagree.
    if (kod >= 0 && kod < nazwy.size())
        return nazwy[kod];
    // Exactly one code past the fields, the one equal to the count, stands for a column that
    // import does not interpret. This test comes after the range check, so a real name takes
    // precedence if both conditions could hold. With a goods count of 79, code 79 gives the label
    // and 80 falls through to the empty result.
    if (kod == LiczbaPol(rodzaj))
        return NazwaPolaNieinterpretowanego();
    return {};
}

// Tells whether a field's name is wrapped in asterisks, which in both tables coincides with having
// an entry in the description maps. It reads the name, not the maps, so adding a description
// without marking the name leaves this false. Unknown codes and the uninterpreted field also give
// false, since neither produces a wrapped name.
bool TKatalogPol::CzyPoleOznaczone(int rodzaj, int kod)
{
    const QString nazwa = NazwaPola(rodzaj, kod);
    // The length test excludes a name made of a single asterisk, which would otherwise count as
    // both the opening and the closing mark. Both ends are required: "*Akcyza*" passes, while a
    // name with an asterisk at only one end does not.
    return nazwa.size() > 1 && nazwa.startsWith(u'*') && nazwa.endsWith(u'*');
}

// Formats a code as three digits with leading zeros, the same form as the numbers beside the name
// tables. It does not check that the code belongs to any field.
QString TKatalogPol::KodPola(int kod)
{
    // Padding is added on the left up to a width of 3: 7 becomes "007", 28 becomes "028" and 114
    // stays "114". Longer numbers are not cut, because rightJustified truncates only when asked
    // to, so 1234 stays "1234".
    return QString::number(kod).rightJustified(3, u'0');
}

// Label for the code just past the last field. It is kept outside the name lists so that their
// sizes count real fields only, and it is the same for goods and contractors. It has no asterisks,
// so CzyPoleOznaczone does not report it as marked.
QString TKatalogPol::NazwaPolaNieinterpretowanego()
{
    return u"Pole nie interpretowane podczas importu"_s;
}

// Returns the description of a field as one multi-line text. It is a free function, so it is
// called without the TKatalogPol prefix although it uses that class's kind constant. It never
// fails on an unknown code: fields without a description, the uninterpreted field and codes out of
// range all give "?", so that result does not prove that the code is valid. Use NazwaPola to tell
// these cases apart.
QString PodajWyjasnieniePola(int rodzaj, int kod)
{
    // The kind must be resolved before the lookup because the maps share keys: code 30 describes
    // stock levels for goods and VAT recalculation for contractors. Binding by reference avoids
    // copying a map of long texts on each call.
    const auto& wyjasnienia =
        rodzaj == TKatalogPol::RodzajTowary ? WyjasnieniaTowarow() : WyjasnieniaKontrahentow();
    const auto it = wyjasnienia.find(kod);
    // The iterator is compared with end before it is dereferenced, since most codes have no entry.
    // The join puts CR LF between lines and none after the last one: goods code 38 has five lines
    // and so gets four separators. These line breaks are for display only; inside an imported or
    // exported value a line break is written as ##EOL##.
    return it == wyjasnienia.end() ? u"?"_s : it->second.join(u"\r\n"_s);
}
