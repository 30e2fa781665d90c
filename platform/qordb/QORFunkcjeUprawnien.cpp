/*
 * Describes permission codes and edits sets of them in place. Name and till lookups go through one
 * search of a constant table, so a code without a row gets a fallback answer. A second table of
 * dependencies drives the correction of a set, which adds needed codes or drops dependants and
 * reports what is forced. Roles are stored in the same sets as pairs of marker codes treated as
 * two bits, and the encoding and decoding functions must agree on which marker is which bit. No
 * state is kept between calls; everything lives in the caller's set.
 */
#include "platform/qordb/QORFunkcjeUprawnien.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace QORFunkcjeUprawnien_detail
{

// One catalogue row. The name is a UTF-8 literal with Polish letters, so it has to be decoded as
// UTF-8 when it becomes a QString.
struct TOpisUprawnienia {
    int Kod;
    const char* Nazwa;
    bool Kasowe;
};

// Codes without a row are named by their number and are no till permissions. The names say what the right lets a
// user do where the program checks it.
constexpr std::array<TOpisUprawnienia, 100> Katalog{{
    {Uprawnienie::AdministracjaUzytkownikow, "Administracja użytkownikami", false},
    {Uprawnienie::EdycjaRol, "Edycja ról", false},
    {4, "Opcje drukarki przy wydruku", false},
    {7, "Edycja asortymentów i kategorii", false},
    {8, "Narzucanie dostawców towarom w sklepach", false},
    {9, "Raporty", false},
    {10, "Raporty w programie nr 3", false},
    {12, "Dodawanie towarów", false},
    {13, "Ceny zakupu i ceny magazynowe", false},
    {15, "Dodawanie kontrahentów wszystkich rodzajów", false},
    {16, "Dokumenty wszystkich typów i okres zamknięty", false},
    {22, "Dodawanie towarów do wzorców dokumentów", false},
    {24, "Klonowanie towarów", false},
    {26, "Stany magazynowe", false},
    {27, "Paragony TV i sprzedaż z okienka", false},
    {28, "Zamówienia do dostawców", false},
    {29, "Dokumenty zakupu", false},
    {30, "Dokumenty sprzedaży", false},
    {31, "Dokumenty magazynowe", false},
    {32, "Dokumenty rozliczeń i płatności", false},
    {37, "Wzorce dokumentów", false},
    {40, "Paragony i utargi", false},
    {42, "Zmiana kursów walut", false},
    {48, "Zadania w harmonogramie Serwera Kasowego", false},
    {49, "Wydania prezentów", false},
    {55, "Konfiguracja kas i wysyłanie towarów na kasy", false},
    {Uprawnienie::ObslugaNaKasach, "Obsługa na kasach", true},
    {Uprawnienie::ZnacznikKasjera1, "Rola kasjera (znacznik 1)", true},
    {Uprawnienie::ZnacznikKasjera2, "Rola kasjera (znacznik 2)", true},
    {Uprawnienie::LogowanieDoProgramow, "Logowanie do programów", false},
    {61, "Zmiany kasjerów", false},
    {65, "Zmiana harmonogramu zmian cen", false},
    {67, "Zmiana ceny ewidencyjnej", false},
    {68, "Zmiana wszystkich cen sprzedaży", false},
    {Uprawnienie::ZnacznikRoli1, "Rola użytkownika (znacznik 1)", false},
    {Uprawnienie::ZnacznikRoli2, "Rola użytkownika (znacznik 2)", false},
    {77, "Dodawanie kodów dodatkowych", false},
    {78, "Dodawanie towarów prasowych", false},
    {81, "Dodawanie producentów", false},
    {82, "Dodawanie dostawców", false},
    {83, "Dodawanie odbiorców", false},
    {84, "Dodawanie stałych klientów", false},
    {85, "Dodawanie sklepów", false},
    {86, "Dodawanie kontrahentów bez roli", false},
    {87, "Zmiana ceny magazynowej", false},
    {88, "Zmiana stanów minimalnych i maksymalnych", false},
    {89, "Edycja partii towaru", false},
    {90, "Zmiana ceny detalicznej", false},
    {91, "Zmiana ceny hurtowej", false},
    {92, "Zmiana ceny nocnej", false},
    {93, "Zmiana ceny dodatkowej", false},
    {94, "Zmiana stawki VAT", false},
    {Uprawnienie::PrzydzialSklepowOpiekuna, "Przydział sklepów opiekuna", false},
    {103, "Raporty towaru i kontrahenta w programie nr 3", false},
    {126, "Raporty towaru i kontrahenta", false},
    {130, "Zmiany punktów lojalnościowych", false},
    {133, "Edycja asortymentów głównych", false},
    {134, "Edycja podasortymentów", false},
    {135, "Edycja kategorii i parametrów", false},
    {136, "Zmiana kodu głównego towaru centralnego", false},
    {137, "Odczyt towaru z zewnętrznej bazy towarów", false},
    {142, "Grupowa zmiana asortymentu", false},
    {Uprawnienie::UzytkownikSklepuInternetowego, "Użytkownik sklepu internetowego Shoper", false},
    {151, "Aktualizacja danych kontrahenta z rejestrów publicznych", false},
    {152, "Konfiguracja kolumn list dokumentów", false},
    {154, "Konfiguracja kolumn listy towarów", false},
    {155, "Konfiguracja kolumn listy kontrahentów", false},
    {156, "Konfiguracja kolumn list słowników", false},
    {219, "Zamówienia odbiorców", false},
    {228, "Cena zakupu na karcie partii", false},
    {229, "Karta partii", false},
    {231, "Wartości zamówień do dostawców", false},
    {232, "Wartości zamówień odbiorców", false},
    {233, "Wartości dokumentów zakupu", false},
    {234, "Wartości dokumentów sprzedaży", false},
    {235, "Wartości dokumentów magazynowych", false},
    {236, "Wartości dokumentów rozliczeń i płatności", false},
    {238, "Drukowanie i eksport list dokumentów", false},
    {243, "Zmiana statusów podatnika VAT", false},
    {260, "Zgody kontrahentów", false},
    {261, "Zmiana typów osób", false},
    {262, "Zmiana decyzji w zgodach", false},
    {263, "Drukowanie zgód", false},
    {264, "Zapominanie danych osobowych", false},
    {Uprawnienie::Kierowca, "Kierowca", false},
    {266, "Nowy kontrahent jako firma", false},
    {267, "Nowy kontrahent jako osoba fizyczna", false},
    {268, "Kontrahenci będący osobami fizycznymi", false},
    {269, "Wszystkie ustawienia sklepu internetowego", false},
    {270, "Sklep internetowy", false},
    {272, "Zmiana statusu dla zamówień", false},
    {278, "Oznaczanie pracowników", false},
    {284, "Wysyłanie towarów do sklepu internetowego", false},
    {285, "Nazwa towaru w sklepie internetowym", false},
    {286, "Aktywność towaru w sklepie internetowym", false},
    {Uprawnienie::PrzywracanieRol, "Przywracanie ról", false},
    {295, "Usuwanie i przywracanie kontrahentów", false},
    {296, "Zmiany grupowe i przywracanie towarów", false},
    {297, "Zmiana statusu towarów", false},
    {305, "Kod EAN towaru w sklepie internetowym", false},
}};

// (code, the code it needs): administering users, editing roles and the other office work need the log-in.
constexpr std::array<std::pair<int, int>, 4> Wymagane{{
    {Uprawnienie::AdministracjaUzytkownikow, Uprawnienie::LogowanieDoProgramow},
    {Uprawnienie::EdycjaRol, Uprawnienie::LogowanieDoProgramow},
    {Uprawnienie::PrzydzialSklepowOpiekuna, Uprawnienie::LogowanieDoProgramow},
    {Uprawnienie::PrzywracanieRol, Uprawnienie::EdycjaRol},
}};

// Linear search by code, so the order of rows carries no meaning and the first match wins. The
// pointer refers to the constant table and stays valid for the whole run; a code without a row
// gives nullptr, which callers must test.
const TOpisUprawnienia* Opis(int kod)
{
    for (const TOpisUprawnienia& o : Katalog)
        if (o.Kod == kod)
            return &o;
    return nullptr;
}

// Writes a number 0..3 as two marker codes: bit 0 is the first, bit 1 the second. Higher bits are
// ignored, so 4 would be stored like 0; callers check the range beforehand.
void UstawZnaczniki(TQORUprawnienia& u, int indeks, int pierwszy, int drugi)
{
    // Both markers go first, otherwise moving from index 3 to index 1 would leave the second one
    // behind and still read as 3.
    u >> pierwszy >> drugi;
    if (indeks & 1)
        u << pierwszy;
    if (indeks & 2)
        u << drugi;
}

// The reverse of UstawZnaczniki, with the same weights: only the second marker present gives 2,
// both give 3, neither gives 0.
int OdczytajZnaczniki(const TQORUprawnienia& u, int pierwszy, int drugi)
{
    return (u.Contains(pierwszy) ? 1 : 0) + (u.Contains(drugi) ? 2 : 0);
}

} // namespace QORFunkcjeUprawnien_detail

using namespace QORFunkcjeUprawnien_detail;

QString NazwaUprawnienia(int kod)
{
    // A code outside the catalogue still gets a readable name: 5 has no row and becomes
    // "Uprawnienie 5".
    const TOpisUprawnienia* o = Opis(kod);
    return o ? QString::fromUtf8(o->Nazwa) : u"Uprawnienie %1"_s.arg(kod);
}

bool CzyToJestUprawnienieKasowe(int kod)
{
    const TOpisUprawnienia* o = Opis(kod);
    // An unknown code counts as no till permission.
    return o && o->Kasowe;
}

// Changes the caller's set directly; the returned set is separate and holds only needed codes.
// Without a previous set, {294} gains 1 in the first pass and 60 in the second, and the result is
// {1, 60}.
TQORUprawnienia LogiczniePoprawUprawnienia(TQORUprawnienia& uprawnienia, const TQORUprawnienia* poprzednie)
{
    // Rules may chain (294 needs 1, which needs 60): repeat until nothing moves.
    for (bool zmiana = true; zmiana;) {
        zmiana = false;
        for (const auto& [kod, wymagany] : Wymagane) {
            if (!uprawnienia.Contains(kod) || uprawnienia.Contains(wymagany))
                continue;
            // The dependant goes only if the previous set held both codes, meaning the needed one
            // was just removed. From {1, 60, 294} with 60 taken away, 1 is dropped and then 294 in
            // the same pass, as its rule comes later. If the dependant is new, the needed code is
            // added instead.
            if (poprzednie && poprzednie->Contains(wymagany) && poprzednie->Contains(kod))
                uprawnienia >> kod;
            else
                uprawnienia << wymagany;
            zmiana = true;
        }
    }
    // Gathered after the loop, so it reflects the corrected set: a code dropped above no longer
    // forces anything.
    TQORUprawnienia wymuszone;
    for (const auto& [kod, wymagany] : Wymagane)
        if (uprawnienia.Contains(kod))
            wymuszone << wymagany;
    return wymuszone;
}

// Numbers 5..8 are passed on as cashier levels 1..4, so 7 becomes level 3. Zero and negative
// numbers leave the set as it was, and the markers of the other kind of role are not touched.
void ZakodujRoleUzytkownikaDoUprawnien(TQORUprawnienia& uprawnienia, int numerRoli)
{
    if (numerRoli > 4)
        ZakodujRoleKasjeraDoUprawnien(uprawnienia, numerRoli - 4);
    else if (numerRoli >= 1)
        UstawZnaczniki(uprawnienia, numerRoli - 1, Uprawnienie::ZnacznikRoli1, Uprawnienie::ZnacznikRoli2);
}

void ZakodujRoleKasjeraDoUprawnien(TQORUprawnienia& uprawnienia, int poziom)
{
    // A level out of range changes nothing, not even the present markers; role number 9 arrives
    // here as 5 and is ignored.
    if (poziom < 1 || poziom > 4)
        return;
    // Level 1 is index 0 and is stored as no marker at all; level 3 is index 2 and sets only code
    // 59.
    UstawZnaczniki(uprawnienia, poziom - 1, Uprawnienie::ZnacznikKasjera1, Uprawnienie::ZnacznikKasjera2);
}

int DekodujRoleUzytkownikaZUprawnien(const TQORUprawnienia& uprawnienia)
{
    // A set without either marker reads as role 1, so this result cannot tell a stored role 1 from
    // a role never stored.
    return 1 + OdczytajZnaczniki(uprawnienia, Uprawnienie::ZnacznikRoli1, Uprawnienie::ZnacznikRoli2);
}

int DekodujRoleKasjeraZUprawnien(const TQORUprawnienia& uprawnienia)
{
    // Gives the role number 5..8, not the level: code 59 alone yields 7. The number fits
    // ZakodujRoleUzytkownikaDoUprawnien as it is, while ZakodujRoleKasjeraDoUprawnien needs it
    // less 4.
    return 5 + OdczytajZnaczniki(uprawnienia, Uprawnienie::ZnacznikKasjera1, Uprawnienie::ZnacznikKasjera2);
}
