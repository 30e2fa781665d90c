/*
 * Turns an error code into the message and the description shown to the operator.
 * PodajKomunikatIOpis looks the code up in a constant table, and each fragment of the row found
 * goes through Zloz, which picks the text by the fragment's kind: translated, fixed, or taken from
 * the error itself. The description is the plain concatenation of its fragments, so spaces, line
 * breaks and quotation marks belong to the fragments. Nothing is cached or changed between calls;
 * a code without a row leaves the caller's two strings as they were.
 */
#include "framework/QORWDError.h"

#include "platform/korvel/MLgTools.h"

#include <array>

// The catalogue of messages and descriptions, kept as data: one row per code
// (or per pair of a driver's error and information codes), each text a fragment
// that is either translated, fixed in every language, or the error's extra
// text. No text holds a placeholder, so a translation cannot break the join.
namespace QORWDError_Katalog_detail
{

// Says where the text of a fragment comes from and so which of its two pointers Zloz reads. A new
// kind needs its own case in Zloz; without one it would compile and yield an empty text. The
// factories below are the way rows name a kind, so a new kind wants a factory as well.
enum class Rodzaj : unsigned char {
    // Has to remain the enumerator with value 0 and the default of Fragment, because the slots a
    // row leaves out are filled with it. The loop over the description does not stop here: it goes
    // on through the remaining slots, each of which adds an empty text.
    Brak,       // end of the row's fragments
    // Needs both pointers: the key finds the translation, and the text is handed over with it as
    // the default. The key is part of the contract with the translation module, so renaming one
    // here detaches the translations stored under it.
    Tekst,      // translated, with its Polish default
    // Skips the translation module altogether and has no key. It serves whole sentences, as in row
    // 2072, and also closing marks such as the apostrophe that ends row 2029.
    Staly,      // the same in every language
    // Inserted unchanged, without trimming or a check for emptiness. In row 2019 it is the whole
    // description, so an error raised there without extra text has an empty description.
    Dodatkowy,  // the error's extra text as stored
    // Differs from a translated label followed by the extra text in that the label disappears
    // along with a blank text. Row 2201 raised with FV 12 ends in a new line with Dokument: FV 12,
    // and raised without extra text it ends after the sentence before. Row 2003 uses the separate
    // pair, so its label stays even when no index was given.
    Dokument,   // translated prefix and the extra text, only when the extra text is not blank
    // Gives only the name of the kind with its colon, not the code itself, so a row has to place
    // the extra text right after it, as 2826 does.
    RodzajKodu, // the barcode kind named after the extra text's length
};

// One piece of a message or description. It owns nothing: the pointers refer to string literals,
// which live as long as the program, so fragments can be copied freely and built at compile time.
// Default member values make an omitted fragment a valid empty one.
struct Fragment {
    // Decides which of the two pointers below may be read; for the kinds without texts of their
    // own both are null and must not be dereferenced.
    Rodzaj rodzaj = Rodzaj::Brak;
    // Set for the translated kinds only, null for the rest. It is later read as Latin-1, so keys
    // keep to plain ASCII letters, digits and underscores.
    const char* klucz = nullptr;
    // The default of a translated text, the whole of a fixed one, or the label of a document
    // fragment. It is decoded as UTF-8, so this source has to stay in that encoding for the Polish
    // letters to come out right.
    const char* tekst = nullptr;
};

// The short factory names keep a table row on one line. They are constexpr because the table is,
// which means a row is checked and built by the compiler and costs nothing at start-up.
constexpr Fragment tl(const char* klucz, const char* tekst)
{
    // The values are matched to the fields by position. Key and text have the same type, so
    // reordering the fields of Fragment, or swapping the arguments in a row, would still compile
    // and would look up the sentence as a key.
    return {Rodzaj::Tekst, klucz, tekst};
}
// For text that must read the same in every language. In row 2029 it closes a quotation: the
// translated beginning ends with an opening apostrophe, the extra text follows, and this fragment
// supplies the closing one. A change to one of the three has to keep the marks paired.
constexpr Fragment st(const char* tekst)
{
    // The null holds the place of the key, so that the text lands in the third field; Zloz does
    // not read the key of this kind.
    return {Rodzaj::Staly, nullptr, tekst};
}
// A marker without content: the text is filled in from the error when the row is assembled, so one
// constant row serves every error with its code. It may occur more than once in a row; 2956 names
// the same document in two places.
constexpr Fragment dod()
{
    // Both pointers take their null defaults.
    return {Rodzaj::Dodatkowy};
}
// Joins a label and the extra text into one fragment, so that the two appear or vanish together.
// Rows 2997 and 2998 use it with a colon as the label: with a detail the sentence continues after
// the colon, without one it ends with no colon hanging on it. The row must not add the extra text
// again after it.
constexpr Fragment dokument(const char* klucz, const char* tekst)
{
    return {Rodzaj::Dokument, klucz, tekst};
}
// Takes no key, since the keys of the possible names are fixed in RodzajKoduKreskowego, where the
// length of the extra text chooses among them.
constexpr Fragment rodzajKodu()
{
    return {Rodzaj::RodzajKodu};
}

// Everything the catalogue knows about one code. The message is a single fragment, so a text that
// has to be joined from several pieces belongs in the description. Rows are initialised by
// position, which is why the second code is written out as 0 even where there is none.
struct Wiersz {
    // The search returns the first row that matches, so a code entered twice would never show its
    // second row. The rows stand in ascending order for the reader; the search does not depend on
    // it.
    int kod;
    // Lets two codes share one row: 2301 and 2351 give the same texts, although their kind and
    // caption differ, as those are chosen elsewhere by range. Row 2995 uses the field for its
    // neighbour 2996, so the distance between the two codes is not to be relied on.
    int kodDrugi; // the driver's information code (n + 50), or 0
    // In the rows with a driver's pair of codes this is the extra text itself: the driver's line
    // becomes the message and is repeated in the description under a heading in square brackets.
    Fragment komunikat;
    // Read from left to right as one text. Slots a row does not name become empty fragments. Row
    // 2956 fills all five; a sixth fragment in a row would not compile until the array is
    // enlarged, and enlarging it needs no change in the loop that reads it.
    std::array<Fragment, 5> opis;
};

// clang-format off
constexpr Wiersz Katalog[] = {
    {2001, 0, tl("Mess", "Brak obiektu w bazie danych"), {tl("Descr", "Nie powiodła się próba odczytu rekordu z tabeli w bazie danych")}},
    {2002, 0, tl("Mess_00001", "Brak połączenia z bazą"), {tl("Descr_00001", "Operacja wymaga aktywnego połączenia z bazą danych")}},
    {2003, 0, tl("Mess_00002", "Pozycja listy poza zakresem"), {tl("Descr_00002", "Lista nieaktywna lub przekroczony zakres listy.\r\nWartość indeksu: "), dod()}},
    {2004, 0, tl("Mess_00003", "Nie można utworzyć elementu listy"), {tl("Descr_00003", "Wystąpił błąd podczas tworzenia elementu listy lub odczytu danych z bazy")}},
    {2005, 0, tl("Mess_00004", "Brak formatu kodu ważonego w bazie danych"), {tl("Descr_00004", "W konfiguracji bazy danych nie zdefiniowano formatu kodu ważonego wymaganego do wykonania operacji")}},
    {2006, 0, tl("Mess_00005", "Przekroczony limit ilości lub kwoty"), {tl("Descr_00005", "Wielkość zapisywana do bazy przekracza dopuszczalny zakres pola")}},
    {2007, 0, tl("Mess_00006", "Nie można zapisać towaru"), {tl("Descr_00006", "Podczas zapisu towaru wystąpił błąd. Więcej informacji w poprzednich komunikatach")}},
    {2008, 0, tl("Mess_00007", "Nie znaleziono parametru"), {tl("Descr_00007", "W konfiguracji bazy danych nie ma parametru o podanym numerze")}},
    {2009, 0, tl("Mess_00008", "Pozycja linii dokumentu poza zakresem"), {tl("Descr_00008", "Przekroczony zakres listy linii dokumentu.\r\nWartość indeksu: "), dod()}},
    {2010, 0, tl("Mess_00009", "Brak odpowiedniego okna wykazu"), {tl("Descr_00009", "Dla tej listy elementów nie zaimplementowano wykazu")}},
    {2011, 0, tl("Mess_00010", "Błąd podczas analizy importu z kasy"), {tl("Descr_00010", "Nie powiodła się operacja importu z kasy.\r\n"), tl("Descr_00011", "Więcej informacji można znaleźć w dalszych szczegółach oraz pliku:\r\n"), dod()}},
    {2012, 0, tl("Mess_00011", "Błąd w pliku importu z kasy"), {tl("Descr_00012", "Plik importu z kasy ma nieprawidłową budowę i nie może zostać odczytany")}},
    {2013, 0, tl("Mess_00012", "Błąd w linii PLU pliku importu z kasy"), {tl("Descr_00013", "Linia PLU pliku importu z kasy zawiera nieprawidłowy kod towaru")}},
    {2014, 0, tl("Mess_00013", "Błąd w linii PLU pliku importu z kasy"), {tl("Descr_00014", "Linia PLU pliku importu z kasy zawiera nieprawidłową ilość lub cenę towaru")}},
    {2015, 0, tl("Mess_00014", "Błąd w linii PLU pliku importu z kasy"), {tl("Descr_00015", "Linia PLU pliku importu z kasy zawiera nieprawidłową stawkę VAT lub wartość")}},
    {2016, 0, tl("Mess_00015", "Błąd w linii opcji pliku importu z kasy"), {tl("Descr_00016", "Linia opcji pliku importu z kasy zawiera nieprawidłowe dane")}},
    {2017, 0, tl("Mess_00016", "Niekompletny plik importu z kasy"), {tl("Descr_00017", "Brakuje wymaganej linii "), dod(), tl("Descr_00018", " lub stwierdzono w niej błąd")}},
    {2018, 0, tl("Mess_00017", "Błąd informacji finansowej w pliku importu z kasy"), {tl("Descr_00019", "Informacja finansowa w pliku importu z kasy jest niekompletna lub niezgodna z pozycjami paragonów")}},
    {2019, 0, tl("Mess_00018", "Błąd serwera wydruku kodów kreskowych"), {dod()}},
    {2020, 0, tl("Mess_00019", "Błąd wartości pola w pliku listy"), {tl("Descr_00020", "Pole: "), dod()}},
    {2021, 0, tl("Mess_00020", "Błąd wartości pola w pliku importowym"), {tl("Descr_00021", "Pole: "), dod()}},
    {2022, 0, tl("Mess_00021", "Brak wymaganego pola 'Kod' w pozycji towarowej pliku EDI"), {dod()}},
    {2023, 0, tl("Mess_00022", "Błąd raportu koszykowego w pliku importu z kasy"), {tl("Descr_00022", "Raport koszykowy w pliku importu z kasy ma nieprawidłową budowę")}},
    {2024, 0, tl("Mess_00023", "Brak wymaganego pola 'Stawka' w pozycji towarowej pliku EDI"), {dod()}},
    {2025, 0, tl("Mess_00024", "Pozycja linii paragonu poza zakresem"), {tl("Descr_00023", "Przekroczony zakres listy linii paragonu.\r\nWartość indeksu: "), dod()}},
    {2026, 0, tl("Mess_00025", "Pozycja linii wzorca poza zakresem"), {tl("Descr_00024", "Przekroczony zakres listy linii wzorca.\r\nWartość indeksu: "), dod()}},
    {2027, 0, tl("Mess_00026", "Niewłaściwy status zlecenia"), {tl("Descr_00025", "Próba wykonania nieprawidłowej operacji na obiekcie zlecenia dla Serwera Kasowego")}},
    {2028, 0, tl("Mess_00027", "Niewłaściwy status dla nowego zlecenia"), {tl("Descr_00026", "Próba zapisu nowego zlecenia dla Serwera Kasowego z niewłaściwym statusem docelowym")}},
    {2029, 0, tl("Mess_00028", "Brak implementacji funkcji"), {tl("Descr_00027", "Wywołano niezaimplementowaną funkcję dla klasy '"), dod(), st("'")}},
    {2030, 0, tl("Mess_00029", "Błąd obsługi funkcji 'callback'"), {tl("Descr_00028", "Sterownik urządzenia wywołał z programu funkcję zwrotną '"), dod(), tl("Descr_00029", "' i w trakcie jej wykonywania wystąpił błąd.\r\n")}},
    {2031, 0, tl("Mess_00030", "Brak kopii obiektu ze sklepu w bazie danych centrali"), {tl("Descr_00030", "Nie powiodła się próba odczytu kopii z bazy danych")}},
    {2032, 0, tl("Mess_00031", "Typ obiektu nie podlega replikacji ze sklepu do centrali"), {tl("Descr_00031", "Nie można odczytać takiej kopii z bazy danych")}},
    {2033, 0, tl("Mess_00032", "Nie można modyfikować kopii ze sklepu"), {tl("Descr_00032", "Próba modyfikacji kopii danych ze sklepu przy pomocy klasy wykazowej tylko do odczytu")}},
    {2034, 0, tl("Mess_00033", "Nieprawidłowy identyfikator sklepu lub kopii elementu"), {tl("Descr_00033", "Próba odczytu kopii elementu (towar, kontrahent lub dokument) importowanego ze sklepu "), tl("Descr_00034", "przy użyciu nieprawidłowych (ujemnych) identyfikatorów sklepu lub elementu.")}},
    {2035, 0, tl("Mess_00034", "Brak obsługi okna statusu komunikacji"), {tl("Descr_00035", "Operacja komunikacji wymaga okna statusu, którego nie udostępniono")}},
    {2036, 0, tl("Mess_00035", "Błąd inicjalizacji połączenia z czytnikiem kart"), {tl("Descr_00036", "Nie udało się nawiązać połączenia z czytnikiem kart. Sprawdź podłączenie i ustawienia czytnika")}},
    {2037, 0, tl("Mess_00036", "Konflikt wpisów KasTow podczas transmisji"), {tl("Descr_00037", "Konflikt KasTow (KasaId/Kod/Poprz_TowId/Nowy_TowId): "), dod()}},
    {2038, 0, tl("Mess_00037", "Wykryto uszkodzenie danych podczas transmisji"), {tl("Descr_00038", "Niebezpieczeństwo nadpisania danych dla importu. Operację eksportu należy ponowić. Rodzaj uszkodzenia: "), dod()}},
    {2039, 0, tl("Mess_00038", "Nie można utworzyć dokumentu wskaźnikowego"), {tl("Descr_00039", "Nie powiodła się próba założenia w bazie centrali dokumentu wskaźnikowego,"), tl("Descr_00040", " służacego do powiązania kopii dokumentu ze sklepu z dokumentem w centrali.\r\nSklepId / SklepDokId: "), dod()}},
    {2040, 0, tl("Mess_00039", "Istnieje \"dodatkowa kopia dokumentu sklepowego w magazynie centrali\""), {tl("Descr_00041", "Operacja niedozwolona, jeśli w magazynach centrali są tzw. dodatkowe kopie dokumentów ze sklepów.\r\nDokId: "), dod()}},
    {2041, 0, tl("Mess_00042", "Nie wybrano magazynu dla sklepu"), {tl("Descr_00044", "Operacja wymaga, żeby w karcie sklepu był wybrany jeden z magazynów centrali. Nie wybrano magazynu dla sklepu o id = "), dod()}},
    {2042, 0, tl("Mess_00043", "Dokument zaznaczony w sklepie jako usunięty"), {tl("Descr_00045", "Operacja niedozwolona dla dokumentu zaznaczonego w sklepie jako usunięty.\r\nSklepId / SklepDokId: "), dod()}},
    {2043, 0, tl("Mess_00044", "Nie replika dokumentu ze sklepu"), {tl("Descr_00046", "Wybrany dokument nie jest repliką dokumentu ze sklepu")}},
    {2044, 0, tl("Mess_00045", "Brak repliki dokumentu ze sklepu"), {tl("Descr_00047", "Dla wybranego \"dokumentu wskaźnikowego\" (DokId = "), dod(), tl("Descr_00048", ") nie znaleziono odpowiedniej repliki dokumentu ze sklepu")}},
    {2045, 0, tl("Mess_00046", "Usuwanie partii rozliczonej"), {tl("Descr_00049", "Podczas zapisu zmodyfikowanych pozycji dokumentu próbowano usunąć zapis o partii towaru rozliczony innym dokumentem ("), dod(), st(")")}},
    {2046, 0, tl("Mess_00047", "Błąd grupowej operacji dla towaru"), {tl("Descr_00050", "Operacja grupowa została przerwana. Błąd wystąpił dla towaru: "), dod()}},
    {2047, 0, tl("Mess_00040", "W magazynie centrali jest rozliczenie sieciowe."), {tl("Descr_00042", "Operacja niedozwolona. DokId: "), dod()}},
    {2048, 0, tl("Mess_00041", "Brak partii w bazie danych"), {tl("Descr_00043", "Nie powiodła się próba odczytu rekordu partii towaru z tabeli w bazie danych")}},
    {2050, 0, tl("Mess_00048", "Błąd odczytu danych z pliku"), {tl("Descr_00051", "Wystąpił błąd podczas odczytu danych z pliku wirtualnego kolektora \""), dod(), tl("Descr_00052", "\". Liczniki kolektora pozostaną puste.")}},
    {2051, 0, tl("Mess_00049", "Uszkodzony nagłówek pliku z danymi"), {tl("Descr_00053", "Nagłówek pliku z danymi jest uszkodzony i plik nie może zostać odczytany")}},
    {2052, 0, tl("Mess_00050", "To nie jest plik danymi programu Qorvana 7"), {tl("Descr_00054", "Zapisany w pliku typ programu: "), dod()}},
    {2053, 0, tl("Mess_00051", "To nie jest plik danymi wirtualnego kolektora"), {tl("Descr_00055", "Zapisany w nagłówku typ archiwum: "), dod()}},
    {2054, 0, tl("Mess_00052", "Nieobsługiwana metoda kodowania pliku wirtualnego kolektora"), {tl("Descr_00056", "Plik wirtualnego kolektora został zapisany nieobsługiwaną metodą kodowania")}},
    {2055, 0, tl("Mess_00053", "Niedokończony plik z danymi wirtualnego kolektora"), {tl("Descr_00057", "Zapis pliku wirtualnego kolektora nie został zakończony i plik nie zawiera kompletnych danych")}},
    {2056, 0, tl("Mess_00054", "Nieobsługiwana wersja pliku wirtualnego kolektora"), {tl("Descr_00058", "Plik wirtualnego kolektora został zapisany w wersji, której program nie obsługuje")}},
    {2057, 0, tl("Mess_00055", "Uszkodzone bloki danych w pliku"), {tl("Descr_00059", "Część bloków danych w pliku jest uszkodzona i nie może zostać odczytana")}},
    {2070, 0, tl("EQORWDErGetQORAtMess_00001", "Brak połączenia z serwerem etykiet"), {tl("EQORWDErGetQORAtDescr_00001", "Nie udało się nawiązać połączenia DDE z serwerem wydruku etykiet: "), dod()}},
    {2071, 0, tl("EQORWDErGetQORAtMess_00017", "Niewłaściwy typ dokumentu lub dokument usunięty"), {tl("EQORWDErGetQORAtDescr_00019", "Operacji nie można wykonać dla dokumentu tego typu ani dla dokumentu usuniętego")}},
    {2072, 0, st("Kontrahent usunięty"), {st("Dla nowego dokumentu nie można wybrać kontrahenta usuniętego z listy aktywnych.")}},
    {2073, 0, st("Osoba fizyczna oznaczona jako \"zapomniana\""), {st("Nie można wybrać na dokument osoby fizycznej, której dane zostały usunięte z bazy w związku z \"prawem do zapomnienia\"")}},
    {2081, 0, st("Odrzucono fakturę fiskalną"), {st("Z powodu błędów w pliku importu nie zapisano do bazy faktury fiskalnej.")}},
    {2082, 0, st("Faktura fiskalna bez kontrahenta"), {st("Brak informacji o nabywcy dla faktury fiskalnej w pliku importu.")}},
    {2083, 0, st("Faktura fiskalna bez pozycji"), {st("Brak informacji o pozycjach dla faktury fiskalnej w pliku importu.")}},
    {2084, 0, st("Ponowna linia KTH dla faktury fiskalnej"), {st("Ponowna informacja o nabywcy dla faktury fiskalnej w pliku importu.")}},
    {2100, 0, tl("Mess_00056", "Niespodziewany początek nowej transakcji"), {tl("Descr_00060", "W pliku importu z kasy rozpoczęto nową transakcję przed zakończeniem poprzedniej")}},
    {2101, 0, tl("Mess_00057", "Brak otwartej transakcji"), {tl("Descr_00061", "W pliku importu z kasy wystąpiła linia transakcji bez rozpoczętej transakcji")}},
    {2102, 0, tl("Mess_00058", "Błąd w linii ZAW pliku importu z kasy"), {tl("Descr_00062", "Linia ZAW pliku importu z kasy zawiera nieprawidłowe dane")}},
    {2103, 0, tl("Mess_00059", "Błąd przy próbie anulowania paragonu"), {tl("Descr_00063", "Nie udało się anulować paragonu z pliku importu z kasy")}},
    {2104, 0, tl("Mess_00060", "Odrzucono cały paragon"), {tl("Descr_00064", "Z powodu błędów w liniach paragonu cały paragon z pliku importu z kasy został pominięty")}},
    {2201, 0, tl("Mess_00061", "Została wykryta zmiana (aktualizacja) w dokumentach podczas naprawy okresu otwartego"), {tl("Descr_00065", "W trakcie trwania operacji naprawy okresu otwartego zmodyfikowano któryś dokument. "), tl("Descr_00066", "Liczniki stanów lub ceny magazynowe mogą nie być zgodne z dokumentami. Należy powtórnie uruchomić operację naprawy."), dokument("EQORWDErGetQORAtDescr_00017", "\r\nDokument: ")}},
    {2202, 0, tl("Mess_00061", "Została wykryta zmiana (dodanie) w dokumentach podczas naprawy okresu otwartego"), {tl("Descr_00065", "W trakcie trwania operacji naprawy okresu otwartego dodano dokument. "), tl("Descr_00066", "Liczniki stanów lub ceny magazynowe mogą nie być zgodne z dokumentami. Należy powtórnie uruchomić operację naprawy."), dokument("EQORWDErGetQORAtDescr_00018", "\r\nDokument: ")}},
    {2301, 2351, dod(), {tl("DescrAnsiStri", "[Eksport towarów do inwentaryzatora]:\r\n"), dod()}},
    {2302, 2352, dod(), {tl("DescrAnsiStri_00001", "[Import danych z inwentaryzatora]:\r\n"), dod()}},
    {2303, 2353, dod(), {tl("DescrAnsiStri_00002", "[Zerowanie danych w inwentaryzatorze]:\r\n"), dod()}},
    {2306, 2356, dod(), {tl("DescrAnsiStri_00003", "[Eksport dokumentu do EDI]:\r\n"), dod()}},
    {2307, 2357, dod(), {tl("DescrAnsiStri_00004", "[Tworzenie listy dokumentów do importu z EDI]:\r\n"), dod()}},
    {2308, 2358, dod(), {tl("DescrAnsiStri_00005", "[Import dokumentu z EDI]:\r\n"), dod()}},
    {2321, 2371, dod(), {tl("DescrAnsiStri_00006", "[Drukarka fiskalna]:\r\n"), dod()}},
    {2322, 2372, dod(), {tl("DescrAnsiStri_00007", "[Waga przy kasie]:\r\n"), dod()}},
    {2323, 2373, dod(), {tl("DescrAnsiStri_00008", "[Replikacja plików]:\r\n"), dod()}},
    {2324, 2374, dod(), {tl("DescrAnsiStri_00009", "[Wyświetlacz kasowy]:\r\n"), dod()}},
    {2401, 0, tl("Mess_00062", "Błąd wprowadzania stawki VAT"), {tl("Descr_00067", "Dopuszczalne wartości stawki VAT: 0..100 % oraz ZW")}},
    {2402, 0, tl("Mess_00063", "Błąd wprowadzania wartości marży, narzutu albo rabatu"), {dod()}},
    {2404, 0, tl("Mess_00064", "Błąd wprowadzania kodu kreskowego"), {tl("Descr_00068", "Wpisany lub zeskanowany kod kreskowy nie jest zgodny z obsługiwanymi przez program formatami kodów kreskowych:\r\n"), dod()}},
    {2405, 0, tl("Mess_00065", "Błąd wprowadzania ilości lub kwoty"), {tl("Descr_00069", "Błąd formatu wprowadzanej wielkości")}},
    {2406, 0, tl("Mess_00066", "Błąd wprowadzania ilości lub kwoty"), {tl("Descr_00070", "Wprowadzana wielkość przekracza dopuszczalny zakres")}},
    {2407, 0, tl("Mess_00067", "Błąd wprowadzania licznika"), {tl("Descr_00071", "Wprowadzona wartość licznika jest nieprawidłowa")}},
    {2408, 0, tl("Mess_00068", "Błąd wprowadzania końcówki ceny dla marżownika"), {tl("Descr_00072", "Format końcówki dopuszcza tylko cyfry, znak dziesiętny i ewentualnie znaki 'X'. "), tl("Descr_00073", "Cyfr nie może być więcej niż 8. Znaki 'X' nie mogą występować po cyfrach.\r\n"), tl("Descr_00074", "Dla jednego zakresu można zdefiniować kilka końcówek oddzielonych średnikiem, "), tl("Descr_00075", "jednak liczba cyfr musi być we wszystkich tych końcówkach identyczna, np. X.49;X.99")}},
    {2409, 0, tl("Mess_00069", "Już jest zakres marżownika zaczynający się od tej ceny"), {tl("Descr_00076", "Dla każdego zakresu marżownika cena początkowa musi być inna")}},
    {2410, 0, tl("Mess_00070", "Błąd wprowadzania ceny początkowej marżownika"), {tl("Descr_00077", "Cena początkowa zakresu marżownika musi być liczbą większą od ceny początkowej poprzedniego zakresu")}},
    {2411, 0, tl("Mess_00071", "Za dużo końcówek marżownika"), {tl("Descr_00078", "Dla jednego zakresu marżownika wprowadzono więcej końcówek, niż można zapisać")}},
    {2412, 0, tl("Mess_00072", "Nieprawidłowa definicja zakresu marżownika"), {tl("Descr_00079", "W zakresie rozpoczynającym się od ceny "), dod(), tl("Descr_00080", " nie ma ani jednej ceny zgodnej z wybraną końcówką. Zbyt dużo cyfr w końcówce lub zbyt mały zakres.")}},
    {2413, 0, tl("Mess_00073", "Błąd wprowadzania formatu kodu"), {tl("Descr_00081", "Błąd formatu kodu: "), dod()}},
    {2414, 0, tl("Mess_00074", "Błąd wprowadzania spreadu"), {tl("Descr_00082", "Wprowadzana wielkość przekracza dopuszczalny zakres -99,99..99,99 %.")}},
    {2801, 0, tl("Mess_00075", "Niewystarczające uprawnienia"), {tl("Descr_00083", "Tej zmiany może dokonać tylko użytkownik o uprawnieniu "), dod()}},
    {2802, 0, tl("Mess_00076", "Obiekt już został usunięty"), {tl("Descr_00084", "Nie można wykonać operacji, ponieważ obiekt został już wcześniej usunięty")}},
    {2803, 0, tl("Mess_00077", "Obiekt nie został usunięty"), {tl("Descr_00085", "Nie można wykonać operacji, ponieważ obiekt nie jest oznaczony jako usunięty")}},
    {2804, 0, tl("Mess_00078", "Nie można usunąć samego siebie"), {tl("Descr_00086", "Zabezpieczenie uniemożliwiające usunięcie z bazy wszystkich użytkowników z uprawnieniem administratora")}},
    {2805, 0, tl("Mess_00079", "Do usuwanego magazynu są przydzielone urządzenia kasowe"), {tl("Descr_00087", "Nie można usunąć magazynu, do którego są przydzielone urządzenia kasowe")}},
    {2806, 0, tl("Mess_00080", "Dla usuwanego magazynu znaleziono dokumenty"), {tl("Descr_00088", "Nie można usunąć magazynu, dla którego zapisano dokumenty")}},
    {2807, 0, tl("Mess_00081", "Zaznaczone dokumenty są powiązane z różnymi kontrahentami"), {tl("Descr_00089", "Jeden dokument płatności może rozliczać faktury tylko jednego kontrahenta")}},
    {2808, 0, tl("Mess_00082", "Asortyment jest przydzielony do kasy"), {tl("Descr_00090", "Nie można usunąć asortymentu przydzielonego do kasy")}},
    {2809, 0, tl("Mess_00083", "Asortyment nie jest pusty"), {tl("Descr_00091", "Nie można usunąć asortymentu zawierającego jakiekolwiek towary, w tym również nieaktywne")}},
    {2810, 0, tl("Mess_00084", "Jednostka miary jest używana"), {tl("Descr_00092", "Nie można usunąć jednostki miary używanej przez towary")}},
    {2813, 0, tl("Mess_00085", "Nie wybrano asortymentu"), {tl("Descr_00093", "Przed zapisem do bazy nowego towaru wybierz asortyment, w którym ten towar zostanie umieszczony")}},
    {2814, 0, tl("Mess_00086", "Nie wybrano jednostki miary"), {tl("Descr_00094", "Przed zapisem do bazy nowego towaru wybierz dla niego jednostkę miary")}},
    {2815, 0, tl("Mess_00087", "Nie wybrano stawki VAT"), {tl("Descr_00095", "Przed zapisem do bazy nowego towaru wybierz dla niego stawkę VAT")}},
    {2816, 0, tl("Mess_00088", "Nie podano kodu głównego"), {tl("Descr_00096", "Towar musi mieć podany główny kod, po którym może być identyfikowany na kasach")}},
    {2818, 0, tl("Mess_00089", "Brak wybranego opakowania"), {tl("Descr_00097", "Przypisane opakowanie mogło zostać usunięte")}},
    {2819, 0, tl("Mess_00090", "Nazwa skrócona towaru jest już używana przez inny towar"), {dod()}},
    {2820, 0, tl("Mess_00091", "Towar był wysyłany na kasy"), {tl("Descr_00098", "Towar jest aktualnie na którejś z kas. Nie można zmienić jego statusu, kodów, stawki VAT ani nazwy skróconej")}},
    {2821, 0, tl("Mess_00092", "Tylko kod główny towaru może być kodem ważonym"), {tl("Descr_00099", "Wprowadzony kod główny jest kodem ważonym, a status towaru jest inny niż \"towar\"")}},
    {2822, 0, tl("Mess_00093", "Kod główny towaru jest już używany przez inny towar"), {dod()}},
    {2823, 0, tl("Mess_00094", "Niepoprawna nazwa skrócona towaru"), {dod()}},
    {2824, 0, tl("Mess_00095", "Wpisano taką samą nazwę skróconą dla dwóch kodów towaru"), {dod()}},
    {2826, 0, tl("Mess_00097", "Błąd sumy kontrolnej kodu kreskowego"), {tl("Descr_00102", "Wprowadzony kod"), rodzajKodu(), dod(), tl("Descr_00106", " ma źle wyliczoną sumę kontrolną")}},
    {2827, 0, tl("Mess_00098", "Jeden z kodów dodatkowych jest kodem ważonym"), {tl("Descr_00107", "Wśród kodów dodatkowych towaru nie może być kodu ważonego."), dod()}},
    {2828, 0, tl("Mess_00099", "Jeden z kodów dodatkowych pokrywa się z kodem głównym"), {tl("Descr_00108", "Należy usunąć kod główny spośród kodów dodatkowych lub zmienić kod główny."), dod()}},
    {2830, 0, tl("Mess_00100", "Jeden z kodów dodatkowych jest już używany przez inny towar"), {dod()}},
    {2831, 0, tl("Mess_00101", "Brak identyfikatora użytkownika"), {tl("Descr_00109", "Nie można zapisać użytkownika bez identyfikatora")}},
    {2832, 0, tl("Mess_00102", "Identyfikator użytkownika wykorzystany"), {tl("Descr_00110", "Już jest w bazie użytkownik o tym samym identyfikatorze")}},
    {2833, 0, tl("Mess_00103", "Brak nazwy asortymentu"), {tl("Descr_00111", "Nie można zapisać asortymentu z pustą nazwą")}},
    {2834, 0, tl("Mess_00104", "Nazwa asortymentu wykorzystana"), {tl("Descr_00112", "Już jest w bazie asortyment o tej nazwie")}},
    {2835, 0, tl("Mess_00105", "Brak nazwy magazynu"), {tl("Descr_00113", "Nie można zapisać magazynu z pustą nazwą")}},
    {2836, 0, tl("Mess_00106", "Nazwa magazynu wykorzystana"), {tl("Descr_00114", "Już jest w bazie magazyn o tej nazwie")}},
    {2837, 0, tl("Mess_00107", "Brak nazwy jednostki miary"), {tl("Descr_00115", "Nie można zapisać jednostki miary z pustą nazwą")}},
    {2838, 0, tl("Mess_00108", "Nazwa jednostki miary wykorzystana"), {tl("Descr_00116", "Już jest w bazie jednostka miary o tej nazwie")}},
    {2839, 0, tl("Mess_00109", "Brak nazwy kontrahenta"), {tl("Descr_00117", "Nie można zapisać kontrahenta z pustą nazwą")}},
    {2840, 0, tl("Mess_00110", "Brak nazwy towaru / usługi"), {tl("Descr_00118", "Nie można zapisać towaru ani usługi z pustą nazwą")}},
    {2841, 0, tl("Mess_00111", "Brak autora dokumentu"), {tl("Descr_00119", "Nie można zapisać dokumentu, dla którego nie wybrano autora")}},
    {2842, 0, tl("Mess_00112", "Brak magazynu dla dokumentu"), {tl("Descr_00120", "Nie można zapisać dokumentu, dla którego nie wybrano magazynu")}},
    {2843, 0, tl("Mess_00113", "Nieznany sterownik urządzenia"), {tl("Descr_00121", "Nie znaleziono sterownika o nazwie kodowej '"), dod(), st("'")}},
    {2845, 0, tl("Mess_00115", "Nie wybrano magazynu"), {tl("Descr_00124", "Urządzenie należy przypisać do któregoś magazynu")}},
    {2846, 0, tl("Mess_00116", "Brak urządzeń na tym stanowisku"), {tl("Descr_00125", "Do tego stanowiska nie przypisano żadnych urządzeń")}},
    {2847, 0, tl("Mess_00117", "Drukarka fiskalna zajęta"), {tl("Descr_00126", "Wskazana drukarka fiskalna jest aktualnie obsługiwana. Sprawdź, czy nie ma otwartego paragonu w trybie online")}},
    {2848, 0, tl("Mess_00118", "Brak definicji sterownika"), {tl("Descr_00127", "Dla urządzenia nie wybrano sterownika lub sterownik nie został zainstalowany")}},
    {2849, 0, tl("Mess_00119", "Paragon nie jest otwarty"), {tl("Descr_00128", "Operację można wykonać tylko przy otwartym paragonie")}},
    {2851, 0, tl("Mess_00121", "Brak inwentaryzatora"), {tl("Descr_00131", "Aby zainstalować inwentaryzator należy użyć opcji:\r\nKontrola\r\n Konfiguracja\r\n  Sprzęt\r\n   Inwentaryzator")}},
    {2852, 0, tl("Mess_00122", "Inwentaryzator nie obsługuje eksportu"), {tl("Descr_00132", "Sterownik wybranego inwentaryzatora nie obsługuje eksportu towarów")}},
    {2855, 0, tl("Mess_00125", "Nie wybrano formatu EDI"), {tl("Descr_00135", "W oknie konfiguracji EDI należy wybrać jeden z dostępnych formatów"), dod()}},
    {2856, 0, tl("Mess_00126", "Brak obsługi EDI"), {tl("Descr_00136", "Nie znaleziono sterowników EDI.")}},
    {2857, 0, tl("Mess_00127", "Kod towaru centralnego CKU nie jest unikalny"), {dod()}},
    {2858, 0, tl("Mess_00128", "Nie wpisano ceny ewidencyjnej"), {tl("Descr_00137", "Nie można zapisać towaru bez ceny ewidencyjnej")}},
    {2859, 0, tl("Mess_00129", "Nie wpisano marży"), {tl("Descr_00138", "Nie można zapisać towaru bez marży")}},
    {2860, 0, tl("Mess_00130", "Numer sklepu nie jest unikalny"), {tl("Descr_00139", "W bazie już jest sklep o tym numerze. Nie można zapisać.")}},
    {2861, 0, tl("Mess_00131", "Brak obsługi importu paragonów"), {tl("Descr_00140", "Sterownik kasy nie obsługuje importu paragonów")}},
    {2862, 0, tl("Mess_00132", "To nie jest centrala sieci"), {tl("Descr_00141", "Operacja może być wykonana tylko w centrali sieci sklepów")}},
    {2863, 0, tl("Mess_00133", "To nie jest sklep w sieci"), {tl("Descr_00142", "Operacja może być wykonana tylko w bazie sklepu należącego do sieci sklepów")}},
    {2864, 0, tl("Mess_00134", "Blokada zmian towaru"), {tl("Descr_00143", "Towar ma założoną centralną blokadę zmian, uniemożliwiającą wykonanie wybranej operacji")}},
    {2865, 0, tl("Mess_00135", "Brak towaru w magazynie"), {tl("Descr_00144", "Brak wystarczajacej ilości towaru w magazynie.\r\nNie można zapisać dokumentu.\r\nTowar: "), dod()}},
    {2866, 0, tl("Mess_00136", "Przedostek kodu ważonego nie jest unikalny"), {tl("Descr_00145", "Któryś z innych formatów w konfiguracji już ma ten przedrostek.\r\nId formatu = "), dod()}},
    {2867, 0, tl("Mess_00137", "Niezerowy stan lub blokada"), {tl("Descr_00146", "Towar ma niezerowy stan lub blokadę w którymś z magazynów. Nie można usunąć.")}},
    {2868, 0, tl("Mess_00138", "Towar centralny"), {tl("Descr_00147", "Nie można usunąć towaru centralnego.")}},
    {2869, 0, tl("Mess_00139", "Blokada dostawców towaru"), {tl("Descr_00148", "Towar ma założoną centralną blokadę dostawców, uniemożliwiającą wykonanie wybranej operacji")}},
    {2870, 0, tl("EQORWDErGetQORAtMess_00002", "Nie wybrano sklepu"), {tl("EQORWDErGetQORAtDescr_00003", "Użytkownik narzucany na sklepy musi być przypisany do konkretnego sklepu")}},
    {2871, 0, tl("Mess_00140", "Powtórzona wartość parametru"), {tl("Descr_00149", "Wprowadzona wartość parametru już została użyta w liście dostępnych wartości")}},
    {2872, 0, tl("Mess_00141", "Powtórzony opis wartości"), {tl("Descr_00150", "Wprowadzony tekst już został użyty w liście dostępnych wartości")}},
    {2873, 0, tl("Mess_00142", "Nie podano nazwy dla parametru"), {tl("Descr_00151", "Należy wprowadzić unikalną nazwę dla parametru")}},
    {2874, 0, tl("Mess_00143", "Nazwa parametru nie jest unikalna"), {tl("Descr_00152", "Któryś z innych parametrów w konfiguracji już ma taką nazwę. Id = "), dod()}},
    {2875, 0, tl("Mess_00144", "Nie wprowadzono ani jednej wartości"), {tl("Descr_00153", "Parametr typu 'lista wartości' powinien mieć wpisane jakieś dostępne wartości")}},
    {2876, 0, tl("Mess_00145", "Parametr przypisany do kategorii"), {tl("Descr_00154", "Nie można usunąć parametru wykorzystanego w którejś kategorii.\r\nKategoria: "), dod()}},
    {2877, 0, tl("Mess_00146", "Nie podano nazwy dla kategorii"), {tl("Descr_00155", "Należy wprowadzić unikalną nazwę dla kategorii")}},
    {2878, 0, tl("Mess_00147", "Nazwa kategorii nie jest unikalna"), {tl("Descr_00156", "Któraś z innych kategorii w konfiguracji już ma taką nazwę. Id = "), dod()}},
    {2879, 0, tl("Mess_00148", "Towary przypisane do kategorii"), {tl("Descr_00157", "Nie można usunąć kategorii, do której przypisane są jakieś towary.\r\nJeden z tych towarów: "), dod()}},
    {2880, 0, tl("Mess_00149", "Nie podano nazwy dla grupy towarowej"), {tl("Descr_00158", "Należy wprowadzić unikalną nazwę dla grupy")}},
    {2881, 0, tl("Mess_00150", "Nazwa grupy towarowej nie jest unikalna"), {tl("Descr_00159", "Któraś z innych grup towarowych w konfiguracji już ma taką nazwę. Id = "), dod()}},
    {2882, 0, tl("Mess_00151", "Były już importy z tego sklepu"), {tl("Descr_00160", "Nie można usunąć statusu 'sklep' temu kontrahentowi. W bazie danych są już zapisane wyniki importu z tego sklepu")}},
    {2883, 0, tl("Mess_00152", "Wzorzec dokumentu bez pozycji"), {tl("Descr_00161", "Nie można zapisać wzorca bez pozycji towarowych")}},
    {2884, 0, tl("Mess_00153", "Pozycja bez ilości towaru we wzorcu dokumentu"), {tl("Descr_00162", "Nie można zapisać wzorca, gdyż w przynajmniej jednej z jego pozycji nie podano ilości towaru")}},
    {2885, 0, tl("Mess_00154", "Towar już jest w liniach wzorca"), {tl("Descr_00163", "Wybrany towar został już wcześniej użyty w pozycjach tego wzorca dokumentu")}},
    {2886, 0, tl("Mess_00155", "Nie podano nazwy dla wzorca dokumentu"), {tl("Descr_00164", "Należy wprowadzić unikalną nazwę dla wzorca dokumentu")}},
    {2887, 0, tl("Mess_00156", "Nazwa wzorca dokumentu nie jest unikalna"), {tl("Descr_00165", "Któryś z innych wzorców już ma taką nazwę. Id = "), dod()}},
    {2888, 0, tl("Mess_00157", "Zły format karty stałego klienta"), {tl("Descr_00166", "Kod '"), dod(), tl("Descr_00167", "' nie jest zgodny z obsługiwanymi formatami kodów stałego klienta")}},
    {2889, 0, tl("Mess_00158", "Błąd sumy kontrolnej kodu karty"), {tl("Descr_00168", "Kod '"), dod(), tl("Descr_00169", "' zawiera nieprawidłową sumę kontrolną.\r\nMożliwe, że kod został źle wprowadzony.")}},
    {2890, 0, tl("Mess_00159", "Nieprawidłowy numer sieci sklepów"), {tl("Descr_00170", "Kod '"), dod(), tl("Descr_00171", "' zawiera numer sieci niezgodny z obsługiwanymi")}},
    {2891, 0, tl("Mess_00160", "Blokada karty stałego klienta"), {tl("Descr_00172", "Karta klienta '"), dod(), tl("Descr_00173", "' została zablokowana")}},
    {2892, 0, tl("Mess_00161", "Upłynął termin ważności karty"), {tl("Descr_00174", "Karta stałego klienta była ważna do dnia "), dod()}},
    {2893, 0, tl("Mess_00162", "Błąd wklejania danych ze schowka"), {dod()}},
    {2894, 0, tl("Mess_00163", "Kod główny jest niepoprawny"), {tl("Descr_00175", "Główny kod nie jest zgodny z obsługiwanymi przez program formatami kodów kreskowych:\r\n"), dod()}},
    {2895, 0, tl("Mess_00164", "Kod dodatkowy jest niepoprawny"), {tl("Descr_00176", "Jeden z kodów dodatkowych nie jest zgodny z obsługiwanymi przez program formatami kodów kreskowych:\r\n"), dod()}},
    {2896, 0, tl("Mess_00165", "Automatycznie dodawany kod dodatkowy jest niepoprawny"), {tl("Descr_00177", "Program próbował dla towaru ważonego dodać kod dodatkowy: "), dod(), tl("Descr_00178", "\r\nTaki kod nie jest zgodny z obsługiwanymi przez program formatami kodów kreskowych.")}},
    {2897, 0, tl("Mess_00166", "Automatycznie dodawany kod dodatkowy jest już używany przez inny towar"), {tl("Descr_00179", "Program próbował dla towaru ważonego dodać kod dodatkowy.\r\n"), dod()}},
    {2898, 0, tl("Mess_00167", "Nie znaleziono stałego klienta"), {tl("Descr_00180", "Nie znaleziono stałego klienta o kodzie karty rabatowej '"), dod(), st("'")}},
    {2899, 0, tl("Mess_00168", "Urządzenie przypisane do innego stanowiska"), {tl("Descr_00181", "Na tym stanowisku nie można obsługiwać tego urządzenia. Urządzenie jest przypisane do stanowiska '"), dod(), st("'")}},
    {2900, 0, tl("Mess_00169", "Nie zdefiniowano sklepów"), {tl("Descr_00182", "Operacja wymaga zdefiniowania w bazie co najmniej jednego sklepu")}},
    {2901, 0, tl("Mess_00170", "Źle wypełnione parametry identyfikacji paragonu"), {tl("Descr_00183", "Parametry identyfikacji paragonu są niekompletne lub nieprawidłowe")}},
    {2902, 0, tl("Mess_00171", "Limit zakupów wyczerpany"), {tl("Descr_00184", "Dla karty '"), dod(), tl("Descr_00185", "' kwota limitu zakupów w bieżącym okresie została wyczerpana")}},
    {2903, 0, tl("Mess_00172", "Bieżąca data poza skonfigurowanymi periodami"), {tl("Descr_00186", "Bieżąca data nie należy do żadnego z periodów zdefiniowanych w konfiguracji")}},
    {2904, 0, tl("Mess_00173", "Niewłaściwa karta klienta"), {tl("Descr_00187", "Karta klienta nie może być użyta w tej operacji")}},
    {2905, 0, tl("Mess_00174", "Za mało punktów na karcie"), {tl("Descr_00188", "Liczba punktów zgromadzonych na karcie klienta jest zbyt mała, aby wykonać operację")}},
    {2907, 0, tl("Mess_00175", "Brak potwierdzenia kartą pracownika"), {tl("Descr_00189", "Operacja wymaga potwierdzenia kartą pracownika")}},
    {2908, 0, tl("Mess_00176", "Karta przed terminem ważności"), {tl("Descr_00190", "Karta stałego klienta będzie ważna od dnia "), dod()}},
    {2909, 0, tl("Mess_00177", "Zablokowana sprzedaż na ten typ karty klienta"), {tl("Descr_00191", "Na tym stanowisku nie jest obsługiwany typ karty '"), dod(), st("'")}},
    {2910, 0, tl("Mess_00178", "Nieobsługiwana opcja sterownika"), {tl("Descr_00192", "Sterownik urządzenia nie obsługuje wybranej opcji")}},
    {2911, 0, tl("Mess_00179", "Niewłaściwy sposób sortowania dla typu dokumentu"), {tl("EQORWDErGetQORAtDescr_00002", "Wybrany sposób sortowania nie jest dostępny dla tego typu dokumentu")}},
    {2912, 0, tl("Mess_00180", "Taka pozycja już jest w harmonogramie"), {tl("Descr_00194", "W harmonogramie nie może się znaleźć drugi wpis w tym samym dniu, z tą samą godziną i typem operacji.")}},
    {2913, 0, tl("Mess_00181", "Wielokrotne użycie tej samej wielkości"), {tl("Descr_00195", "W liście wyświetlanych wielkości wybrano więcej niż raz wielkość '"), dod(), st("'.")}},
    {2914, 0, tl("Mess_00182", "Wielokrotne użycie tej samej waluty"), {tl("Descr_00196", "W liście wyświetlanych wielkości wybrano więcej niż raz walutę '"), dod(), st("'.")}},
    {2915, 0, tl("Mess_00183", "Brak nazwy kompletu"), {tl("Descr_00197", "Nie można zapisać kompletu z pustą nazwą")}},
    {2916, 0, tl("Mess_00184", "Nazwa kompletu wykorzystana"), {tl("Descr_00198", "Już jest w bazie komplet o tej nazwie")}},
    {2917, 0, tl("Mess_00185", "Użytkownik bez żadnych uprawnień"), {tl("Descr_00199", "Nie można zapisać do bazy użytkownika, który nic nie może")}},
    {2918, 0, tl("Mess_00186", "Brak kodu waluty"), {tl("Descr_00200", "Nie można zapisać waluty z pustym kodem")}},
    {2919, 0, tl("Mess_00187", "Kod waluty jest już używany przez inną walutę"), {dod()}},
    {2920, 0, tl("Mess_00188", "Jest już waluta domyślna, a może być tylko jedna."), {dod()}},
    {2921, 0, tl("Mess_00189", "Kasjer zalogowany na kasie"), {tl("Descr_00201", "Nie można wykonać operacji dopóki kasjer jest zalogowany. Id kasjera: "), dod()}},
    {2922, 0, tl("Mess_00190", "Zmiana kasjera nie została rozliczona"), {tl("Descr_00202", "Nie można wykonać operacji zmiana kasjera nie zostanie rozliczona. Id kasjera: "), dod()}},
    {2923, 0, tl("Mess_00191", "Nieprawidłowa nazwa dla pliku"), {tl("Descr_00203", "Wprowadzona nazwa zawiera znaki, których nie można użyć w nazwie pliku")}},
    {2924, 0, tl("Mess_00192", "Wprowadzona nazwa jest już używana"), {tl("Descr_00204", "Wprowadzona nazwa jest już używana przez inny element. Należy wprowadzić inną nazwę")}},
    {2925, 0, tl("Mess_00193", "Wybrana drukarka jest już na liście"), {tl("Descr_00205", "Wybranej drukarki nie można dodać do listy drugi raz")}},
    {2926, 0, tl("Mess_00194", "Brak nazwy polityki cenowej"), {tl("Descr_00206", "Nie można zapisać polityki cenowej z pustą nazwą")}},
    {2927, 0, tl("Mess_00195", "Nazwa polityki cenowej wykorzystana"), {tl("Descr_00207", "Już jest w bazie polityka cenowa o tej nazwie")}},
    {2929, 0, tl("Mess_00197", "Brak dostępu do lokalnych plików"), {tl("Descr_00209", "Dostęp do lokalnych plików jest zablokowany przez inną instancję aplikacji. Nie można wykonać operacji: "), dod()}},
    {2930, 0, tl("Mess_00198", "Usuwany artykuł wciąż grupuje jakieś towary"), {tl("Descr_00210", "Nie można usunąć artykułu, do którego jest jeszcze przypisany jakiś towar")}},
    {2931, 0, tl("Mess_00199", "Nie można tak powiązać tych dwóch asortymentów"), {tl("Descr_00211", "Asortyment nie może zostać przypisany do asortymentu "), dod()}},
    {2932, 0, tl("Mess_00200", "Asortyment zawiera inny asortyment"), {tl("Descr_00212", "Nie można usunąć asortymentu zawierającego inne asortymenty")}},
    {2933, 0, tl("Mess_00201", "Kod dodatkowy nadany w centrali"), {tl("Descr_00213", "Nie można modyfikować kodu dodatkowego \""), dod(), tl("Descr_00214", "\" nadanego dla towaru w centrali")}},
    {2934, 0, tl("Mess_00202", "Brak nazwy kraju"), {tl("Descr_00215", "Nie można zapisać kraju z pustą nazwą")}},
    {2935, 0, tl("Mess_00203", "Brak kodu kraju"), {tl("Descr_00216", "Nie można zapisać kraju bez kodu")}},
    {2936, 0, tl("Mess_00204", "Kod kraju wykorzystany"), {tl("Descr_00217", "Już jest w bazie kraj o tym samym kodzie")}},
    {2937, 0, tl("Mess_00205", "Nie wybrano waluty kraju"), {tl("Descr_00218", "Kraj powinien mieć wybraną podstawową walutę")}},
    {2938, 0, tl("Mess_00206", "Nieprawidłowy identyfikator waluty kraju"), {tl("Descr_00219", "Próba zapisu kraju z identyfikatorem nieistniejącej waluty")}},
    {2939, 0, tl("Mess_00207", "Sklepy w kraju usuwanym"), {tl("Descr_00220", "Próba usunięcia kraju, do którego zostały przypisane jakieś sklepy")}},
    {2940, 0, tl("Mess_00208", "Zapisy HZC w kraju usuwanym"), {tl("Descr_00221", "Próba usunięcia kraju, z którym zostały powiązane jakieś wpisy Harmonogramu Zmian Cen")}},
    {2941, 0, tl("Mess_00209", "Dokument nie jest szablonem"), {tl("Descr_00222", "Operację można wykonać tylko dla dokumentu będącego szablonem")}},
    {2943, 0, tl("Mess_00211", "Zamknięcie dnia przerwane po wykryciu zmian"), {tl("Descr_00224", "Podczas operacji zamykania dnia wykryto modyfikację jednego z rozliczanych dokumentów. Operacja została przerwana.\r\n"), tl("Descr_00225", "Szczegóły dokumentu: "), dod()}},
    {2944, 0, tl("Mess_00212", "Zamknięcie dnia przerwane po wykryciu zmian"), {tl("Descr_00226", "Podczas operacji zamykania dnia wykryto modyfikację dokumentów w okresie zamkniętym lub zamykanym. Operacja została przerwana.\r\n"), tl("Descr_00227", "Szczegóły dokumentu: "), dod()}},
    {2945, 0, tl("Mess_00213", "Próba zapisu dokumentu w okresie zamkniętym"), {tl("Descr_00228", "Wolno zapisywać dokumenty tylko z datą późniejszą niż data końca okresu zamkniętego")}},
    {2947, 0, tl("Mess_00215", "Brak kodu dla grupy akcyzowej"), {tl("Descr_00230", "Nie można zapisać grupy akcyzowej z pustym kodem")}},
    {2948, 0, tl("Mess_00216", "Kod grupy akcyzowej wykorzystany"), {tl("Descr_00231", "Już jest w bazie grupa akcyzowa o tym kodzie")}},
    {2949, 0, tl("Mess_00217", "Brak nazwy dla grupy akcyzowej"), {tl("Descr_00232", "Nie można zapisać grupy akcyzowej z pustą nazwą")}},
    {2950, 0, tl("Mess_00218", "Nazwa grupy akcyzowej wykorzystana"), {tl("Descr_00233", "Już jest w bazie grupa akcyzowa o tej nazwie")}},
    {2951, 0, tl("Mess_00219", "Centralnie narzucona grupa akcyzowa"), {tl("Descr_00234", "Nie można w sklepie modyfikować ani usuwać grup akcyzowych zdefiniowanych w centrali")}},
    {2952, 0, tl("Mess_00220", "Używana grupa akcyzowa"), {tl("Descr_00235", "Nie można usunąć grupy akcyzowej wybranej w kartotekach towarów lub użytej już na dokumentach")}},
    {2953, 0, tl("Mess_00221", "Brak nazwy reguły"), {tl("Descr_00236", "Nie można zapisać reguły z pustą nazwą")}},
    {2954, 0, tl("Mess_00222", "Brak formularza danego typu reguły"), {tl("Descr_00237", "Dla tego typu reguły nie ma formularza edycji")}},
    {2955, 0, tl("Mess_00223", "Nie można usunąć pozycji na dok. dostawy"), {tl("Descr_00238", "Do wskazanej pozycji został już wygenerowany zwrot lub rozbieżność o NrDok: "), dod(), tl("Descr_00239", ". Aby usunąć tą pozycję należy ją najpierw usunąć pozycję ze wskazanego dokumentu.")}},
    {2956, 0, tl("Mess_00224", "Nie można usunąć dok. dostawy"), {tl("Descr_00240", "Do usuwanego dokumentu dostawy został już wygenerowany zwrot lub rozbieżność o NrDok: "), dod(), tl("Descr_00241", ". Aby usunąć tą dostawę należy najpierw usunąć dokument: "), dod(), st(".")}},
    {2957, 0, tl("EQORWDErGetQORAtMess", "Kod Subsys jest już używany przez inny towar"), {tl("EQORWDErGetQORAtDescr", "Nie można zapisać kodu Subsys bo jest już wpisany do bazy i powiązany z towarem TowId = "), dod(), st(".")}},
    {2958, 0, tl("EQORWDErGetQORAtMess_00004", "Brak nazwy roli"), {tl("EQORWDErGetQORAtDescr_00005", "Nie można zapisać roli z pustą nazwą")}},
    {2959, 0, tl("EQORWDErGetQORAtMess_00003", "Nazwa roli wykorzystana"), {tl("EQORWDErGetQORAtDescr_00004", "Już jest w bazie rola o tej nazwie")}},
    {2960, 0, tl("EQORWDErGetQORAtMess_00005", "Rola jest używana"), {tl("EQORWDErGetQORAtDescr_00006", "Nie można usunąć roli przypisanej do użytkowników")}},
    {2961, 0, tl("EQORWDErGetQORAtMess_00019", "Błąd wysyłania wiadomości Email"), {dod()}},
    {2962, 0, tl("EQORWDErGetQORAtMess_00018", "Kontrahenci w kraju usuwanym"), {tl("EQORWDErGetQORAtDescr_00020", "Próba usunięcia kraju, do którego zostali przypisani kontrahenci")}},
    {2963, 0, tl("EQORWDErGetQORAtMess_00020", "Nie można usunąć towaru"), {tl("EQORWDErGetQORAtDescr_00021", "Towar użyty na wzorcu receptury lub przesunięcia lub wzorcu receptur zbiorczych. Nie można usunąć.")}},
    {2970, 0, tl("EQORWDErGetQORAtMess_00021", "Brak nazwy typu osoby"), {tl("EQORWDErGetQORAtDescr_00022", "Nie można zapisać typu osoby fizycznej z pustą nazwą")}},
    {2971, 0, tl("EQORWDErGetQORAtMess_00022", "Nazwa typu osoby wykorzystana"), {tl("EQORWDErGetQORAtDescr_00023", "Już jest w bazie typ osoby fizycznej o tej nazwie")}},
    {2972, 0, tl("EQORWDErGetQORAtMess_00023", "Centralny typ osoby"), {tl("EQORWDErGetQORAtDescr_00024", "Nie można usunąć ani przywrócić typu osoby fizycznej narzuconego z centrali.")}},
    {2973, 0, tl("EQORWDErGetQORAtMess_00024", "Centralny typ osoby"), {tl("EQORWDErGetQORAtDescr_00025", "Nie można zmodyfikować typu osoby fizycznej narzuconego z centrali.")}},
    {2974, 0, tl("EQORWDErGetQORAtMess_00025", "Brak nazwy zgody"), {tl("EQORWDErGetQORAtDescr_00026", "Nie można zapisać zgody z pustą nazwą")}},
    {2975, 0, tl("EQORWDErGetQORAtMess_00026", "Nazwa zgody wykorzystana"), {tl("EQORWDErGetQORAtDescr_00027", "Już jest w bazie zgoda o tej nazwie")}},
    {2976, 0, tl("EQORWDErGetQORAtMess_00027", "Zgoda centralna"), {tl("EQORWDErGetQORAtDescr_00028", "Nie można usunąć ani przywrócić zgody narzuconej z centrali.")}},
    {2977, 0, tl("EQORWDErGetQORAtMess_00028", "Zgoda centralna"), {tl("EQORWDErGetQORAtDescr_00029", "Nie można zmodyfikować zgody narzuconej z centrali.")}},
    {2978, 0, tl("EQORWDErGetQORAtMess_00029", "Zgoda użyta w formularzu zgód"), {tl("EQORWDErGetQORAtDescr_00030", "Nie można usunąć zgody, która jest na formularzu któregoś z typów osoby fizycznej.")}},
    {2980, 0, tl("EQORWDErGetQORAtMess_00006", "Brak nazwy profilu"), {tl("EQORWDErGetQORAtDescr_00007", "Nie można zapisać profilu z pustą nazwą")}},
    {2981, 0, tl("EQORWDErGetQORAtMess_00007", "Nazwa profilu wykorzystana"), {tl("EQORWDErGetQORAtDescr_00008", "Już jest w bazie profil o tej nazwie")}},
    {2982, 0, tl("EQORWDErGetQORAtMess_00008", "Profil wykorzystywany dla towarów"), {tl("EQORWDErGetQORAtDescr_00009", "Nie można usunąć profilu przypisanego do towarów")}},
    {2983, 0, tl("EQORWDErGetQORAtMess_00009", "Profil narzucony z centrali"), {tl("EQORWDErGetQORAtDescr_00010", "Nie można modyfikować ani usuwać profilu narzuconego z centrali")}},
    {2984, 0, tl("EQORWDErGetQORAtMess_00010", "Brak nazwy banku"), {tl("EQORWDErGetQORAtDescr_00011", "Nie można zapisać banku z pustą nazwą")}},
    {2985, 0, tl("EQORWDErGetQORAtMess_00012", "Bank ma przypisane aktywne konta"), {tl("EQORWDErGetQORAtDescr_00013", "Nie można usunąć banku, do którego są przypisane aktywne konta.")}},
    {2986, 0, tl("EQORWDErGetQORAtMess_00013", "Brak numeru konta"), {tl("EQORWDErGetQORAtDescr_00014", "Nie można zapisać konta z pustym numerem")}},
    {2987, 0, tl("EQORWDErGetQORAtMess_00014", "Brak waluty"), {tl("EQORWDErGetQORAtDescr_00015", "Nie można zapisać konta bez ustawienia waluty")}},
    {2988, 0, tl("EQORWDErGetQORAtMess_00015", "Brak banku"), {st("Nie można zapisać konta bez przypisania do banku ")}},
    {2989, 0, tl("EQORWDErGetQORAtMess_00016", "Konto z podanym numerem już istnieje"), {tl("EQORWDErGetQORAtDescr_00031", "Nie można zapisać konta ponieważ istenije inne aktywne konto z tym samym numerem")}},
    {2990, 0, tl("EQORWDErGetQORAtMess_00030", "Nieprawidłowy identyfikator banku dla konta"), {tl("EQORWDErGetQORAtDescr_00032", "Próba zapisu konta z identyfikatorem nieistniejącego banku")}},
    {2991, 0, tl("EQORWDErGetQORAtMess_00031", "Nieprawidłowy identyfikator waluty konta"), {tl("EQORWDErGetQORAtDescr_00033", "Próba zapisu konta z identyfikatorem nieistniejącej waluty")}},
    {2992, 0, tl("EQORWDErGetQORAtMess_00032", "Nieprawidłowy identyfikator konta powiązanego"), {tl("EQORWDErGetQORAtDescr_00034", "Próba zapisu konta z identyfikatorem nieistniejącego powiązanego konta")}},
    {2993, 0, tl("EQORWDErGetQORAtMess_00033", "Usuwany magazyn jest powiązany ze sklepem"), {tl("EQORWDErGetQORAtDescr_00035", "Nie można usunąć magazynu powiązanego ze sklepem")}},
    {2994, 0, tl("EQORWDErGetQORAtMess_00034", "Nieprawidłowy identyfikator konta bankowego"), {tl("EQORWDErGetQORAtDescr_00036", "Wybrane konto bankowe nie istnieje w bazie danych")}},
    {2995, 2996, tl("EQORWDErGetQORAtMess_00011", "Brak nazwy"), {tl("EQORWDErGetQORAtDescr_00012", "Nie można zapisać obiektu z pustą nazwą")}},
    {2997, 0, st("Składnik o zerowej długości"), {st("Próba zapisu definicji kodu ze składnikiem o zerowej długości"), dokument("DescrDefKoduDod", ": ")}},
    {2998, 0, st("Składnik o zerowej długości"), {st("Próba zapisu definicji kodu ze składnikiem o zerowej długości"), dokument("DescrDefKoduDod", ": ")}},
    {2999, 0, st("Brak kontrahenta"), {st("Nie można zapisać konta bez przypisania do kontrahenta")}},
    {3000, 0, st("Konto o podanym numerze już przypisane"), {st("Nie można zapisać konta ponieważ istnieje inne konto z tym samym numerem przypisane do kontrahenta")}},
    {3001, 0, st("Receptura w okresie zamkniętym"), {st("Znaleziono przynajmniej jedną powiązaną recepturę: "), dod(), st(" z datą w okresie zamkniętym.\r\n"), st("Nie można zmodyfikować receptur dla poprawionego dokumentu magazynowego.")}},
    {3002, 0, st("Receptura zablokowana do edycji"), {st("Znaleziono przynajmniej jedną powiązaną recepturę: "), dod(), st(" z założoną blokadą edycji.\r\n"), st("Nie można zmodyfikować receptur dla poprawionego dokumentu magazynowego.")}},
    {3003, 0, st("Receptura jest teraz edytowana"), {st("Znaleziono przynajmniej jedną powiązaną recepturę: "), dod(), st(" otwartą do edycji na którymś stanowisku.\r\n"), st("Nie można zmodyfikować receptur dla poprawionego dokumentu magazynowego.")}},
    {3004, 0, st("Brak domyślnej waluty"), {st("Nie można zapisać konta bez ustawienia waluty")}},
    {3005, 0, st("Wpis HZC narzucony z centrali"), {st("Nie można w sklepie modyfikować, usuwać ani przywracać wpisu HZC narzuconego z centrali sieci sklepów.")}},
};
// clang-format on

const Wiersz* ZnajdzWiersz(int kod)
{
    // A linear search from the top, comparing both codes of each row. The test against 0 is needed
    // because 0 in the second field means no second code: without it a lookup of code 0 would
    // match the very first row and report a missing database object. Looking up 2351 passes over
    // the rows before it and stops at 2301, whose second code it is. The result points into the
    // constant table, so it stays valid and is not to be freed.
    for (const Wiersz& w : Katalog)
        if (w.kod == kod || (w.kodDrugi != 0 && w.kodDrugi == kod))
            return &w;
    // Gaps in the numbering are normal: 2049 and 2403, for instance, have no row and end here. The
    // caller has to test for null before using the result.
    return nullptr;
}

// The one way from this table to the translation module. Its section is the one TytulKodu uses for
// the captions, so the keys of the table share their names with the return_ keys there and a new
// key must not collide with them.
QString Tlumacz(const char* klucz, const char* tekst)
{
    // The two encodings differ on purpose of content: section and key are plain ASCII, for which
    // Latin-1 is enough, while the default holds Polish letters that take two bytes each in UTF-8.
    // Read as Latin-1, every such letter would show as two wrong characters.
    return TMLgTools::GetString(QString::fromLatin1(EQORWDError::SekcjaTekstow), QString::fromLatin1(klucz),
                                QString::fromUtf8(tekst));
}

// Decides whether a document label is worth showing. Blank means empty or made up solely of
// characters up to the space, which takes in tabs, line breaks and other control characters. A
// no-break space has a higher code and so counts as content.
bool CzyPusty(const QString& tekst)
{
    // One visible character is enough to settle the answer, so the loop leaves at the first one.
    // Three spaces and a line break run through to the end and count as blank; a space followed by
    // a digit does not.
    for (QChar ch : tekst)
        if (ch.unicode() > u' ')
            return false;
    // An empty text arrives here directly, as the loop has nothing to go through.
    return true;
}

// Names a barcode by its length alone; neither the digits nor the check digit are examined, which
// suits its use in the error about a wrong check digit. Each result begins so that it can follow
// Wprowadzony kod directly and ends with a colon and a space, ready for the code itself.
QString RodzajKoduKreskowego(const QString& kod)
{
    // In row 2826 a code of 13 characters gives Wprowadzony kod EAN 13: followed by the code and
    // the rest of the sentence. Surrounding spaces count towards the length, so an untrimmed code
    // of 13 digits would miss its case.
    switch (kod.size()) {
    case 8:
        return Tlumacz("Descr_00103", " EAN 8: ");
    case 13:
        return Tlumacz("Descr_00104", " EAN 13: ");
    // UPC A has twelve digits with its check digit; a code of eleven characters is given the same
    // name.
    case 11:
    case 12:
        return Tlumacz("Descr_00105", " UPC A: ");
    // Any other length, zero included, gets no name, and the sentence reads Wprowadzony kod: and
    // then the code. The result has no words in it, so it needs no key in the translation module.
    default:
        return QStringLiteral(": ");
    }
}

// Turns one fragment into its text. The error's extra text is passed along for every fragment, and
// the kinds that do not need it ignore it. The result is complete in itself, so the caller only
// has to append the pieces.
QString Zloz(const Fragment& f, const QString& dodatkowy)
{
    // Every enumerator has its case and there is no default, which lets a compiler that checks
    // switches over enumerations warn when a new kind is added and forgotten here.
    switch (f.rodzaj) {
    // For this kind the extra text is left out; a row that wants it beside the sentence adds a
    // separate fragment.
    case Rodzaj::Tekst:
        return Tlumacz(f.klucz, f.tekst);
    // The text is decoded in the same way as the default of a translated one, so a fragment can
    // move between the two kinds without changing its characters.
    case Rodzaj::Staly:
        return QString::fromUtf8(f.tekst);
    // The text is joined in and not used as a format, so a percent sign or a marker such as %1
    // inside a goods name reaches the operator as it is.
    case Rodzaj::Dodatkowy:
        return dodatkowy;
    // The blank test only decides whether the pair appears. When it does, the text is appended in
    // full, with any spaces it has at either end. For a blank text the translation module is not
    // asked at all.
    case Rodzaj::Dokument:
        return CzyPusty(dodatkowy) ? QString() : Tlumacz(f.klucz, f.tekst) + dodatkowy;
    // The extra text serves here only for its length; the fragment after this one prints it.
    case Rodzaj::RodzajKodu:
        return RodzajKoduKreskowego(dodatkowy);
    // Leaves the switch for the shared empty result below, which keeps unused slots from adding
    // anything.
    case Rodzaj::Brak:
        break;
    }
    // Also gives a defined result for a value outside the enumeration, where the function would
    // otherwise end without returning anything.
    return {};
}

} // namespace QORWDError_Katalog_detail

// Both strings are input and output. MacMessage comes in with the base message or, failing that,
// the extra text, and drops the description; MacDescription comes in with the base description and
// drops the message. Whatever they bring survives only when the code has no row. When there is
// one, both strings are replaced, even if the assembled text turns out empty, so a caller must not
// expect its own text to fill a gap.
void EQORWDError::PodajKomunikatIOpis(QString& komunikat, QString& opis) const
{
    namespace k = QORWDError_Katalog_detail;
    // Finding the row comes before anything is written, which is what allows the early return to
    // leave both strings untouched. The pointer refers to the constant table, so there is nothing
    // to release.
    const k::Wiersz* w = k::ZnajdzWiersz(MacCode());
    if (!w)
        return;
    // Texts are fetched at every call so that a change of language shows at once.
    komunikat = k::Zloz(w->komunikat, TekstDodatkowy);
    // The description is gathered in a string of its own, because the caller's may already hold
    // the base description; appending straight to that would put the catalogue's text after the
    // old one instead of in its place.
    QString wynik;
    // Runs through all five slots in the order of the row. For code 2003 with the extra text 7 the
    // first slot gives the sentence about the list with its label Wartość indeksu: and a space,
    // the second adds 7, and the last three add nothing. No separator is put in between, so a
    // missing space has to be added in the table.
    for (const k::Fragment& f : w->opis)
        wynik += k::Zloz(f, TekstDodatkowy);
    // Assigned once, after the last fragment, so the caller never holds a half-built description:
    // should fetching a text throw, this string still has its former content.
    opis = wynik;
}
