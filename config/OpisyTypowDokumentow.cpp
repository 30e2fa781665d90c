/*
 * Enumerates the document types by position. A caller counts an index up from 0 and receives a
 * code and a display text each time, until the answer is false. Everything comes from one constant
 * table, whose row order is the order of the enumeration. Each text goes through
 * TekstOpisowDokumentu, which gets the row's key along with the wording kept here. The end of the
 * table is taken from its size, so an added row is enumerated without any other change.
 */
#include "config/OpisyTypowDokumentow.h"

#include "framework/NazwyKodow.h"

#include <iterator>

namespace OpisyTypowDokumentow_detail
{

// One row of the table. Both texts point to string literals, which live as long as the program, so
// nothing has to be freed.
struct TOpisTypu {
    // The code is not the position: row 0 has code 2, and code 1 stands in row 12. A row may move
    // without changing what its code means, but callers will then meet it at another index.
    int Kod;
    // Handed over together with the key; in a row without a key it is the only text there is.
    const char* Opis;
    // The key belongs to the text, not to the place in the table, though the numbers now run with
    // the rows. A row that moves has to take its key along, or the key would stand for another
    // type's text. Null in the last two rows.
    const char* Id;
};

// Supplier documents first, then customer, till and fiscal-printer documents, payments, stock operations,
// auxiliary documents, production, bank and payroll documents; the last two are shown as they stand.
const TOpisTypu OpisyTypow[] = {
    {2, "PZ", "WyliczTyAOpis"},
    {3, "MP", "WyliczTyAOpis_00001"},
    {4, "Zwrot do dostawcy", "WyliczTyAOpis_00002"},
    {26, "Rozbieżność z dostawy", "WyliczTyAOpis_00003"},
    {27, "Wymiana towaru u dostawcy", "WyliczTyAOpis_00004"},
    {81, "Dostawa prasy", "WyliczTyAOpis_00005"},
    {82, "Rozliczenie dostawy prasy", "WyliczTyAOpis_00006"},
    {91, "Dostawa paliwa", "WyliczTyAOpis_00007"},
    {87, "Kontrakt z dostawcą", "WyliczTyAOpis_00008"},
    {85, "Cenik dostawcy", "WyliczTyAOpis_00009"},
    {116, "Cenik producenta", "WyliczTyAOpis_00010"},
    {50, "Zamówienie u dostawcy", "WyliczTyAOpis_00011"},
    {1, "Obrót opakowaniami", "WyliczTyAOpis_00012"},
    {31, "Faktura dostawcy", "WyliczTyAOpis_00013"},
    {32, "Faktura korygująca dostawcy", "WyliczTyAOpis_00014"},
    {5, "WZ", "WyliczTyAOpis_00015"},
    {6, "MW", "WyliczTyAOpis_00016"},
    {7, "Zwrot od odbiorcy", "WyliczTyAOpis_00017"},
    {80, "Rozbieżność z wydania", "WyliczTyAOpis_00018"},
    {49, "Zamówienie od odbiorcy", "WyliczTyAOpis_00019"},
    {40, "Faktura pro-forma", "WyliczTyAOpis_00020"},
    {33, "Faktura własna", "WyliczTyAOpis_00021"},
    {34, "Faktura korygująca fakturę własną", "WyliczTyAOpis_00022"},
    {24, "Reklamacja", "WyliczTyAOpis_00023"},
    {20, "Import sprzedaży z kas - pozycje towarowe", "WyliczTyAOpis_00024"},
    {52, "Import sprzedaży z kas - raport fiskalny", "WyliczTyAOpis_00025"},
    {21, "Paragon (Talvoprint lub Kasix)", "WyliczTyAOpis_00026"},
    {28, "WZ-ka paragonowa", "WyliczTyAOpis_00027"},
    {8, "Zwrot do paragonu", "WyliczTyAOpis_00028"},
    {36, "Faktura do paragonu", "WyliczTyAOpis_00029"},
    {37, "Faktura korygująca fakturę do paragonu", "WyliczTyAOpis_00030"},
    {53, "Raport fiskalny (Talvoprint lub Kasix)", "WyliczTyAOpis_00031"},
    {54, "Wpłaty/wypłaty na kasie i zmiana kasjera (Talvoprint lub Kasix)", "WyliczTyAOpis_00032"},
    {59, "Anulowane paragony (Talvoprint lub Kasix)", "WyliczTyAOpis_00033"},
    {60, "Storno pozycji paragonów (Talvoprint lub Kasix)", "WyliczTyAOpis_00034"},
    {45, "Odbiór częściowy", "WyliczTyAOpis_00035"},
    {55, "Wydanie prezentu", "WyliczTyAOpis_00036"},
    {90, "Zmiana punktów", "WyliczTyAOpis_00037"},
    {77, "Przyjęcie zużytych opakowań", "WyliczTyAOpis_00038"},
    {75, "Sprzedaż winiet", "WyliczTyAOpis_00039"},
    {76, "Zwrot winiet", "WyliczTyAOpis_00040"},
    {56, "Rozliczenie zmiany kasjera", "WyliczTyAOpis_00041"},
    {51, "Wpłaty i wypłaty (KP, KW, przelewy itp.)", "WyliczTyAOpis_00042"},
    {15, "Rozliczenie z kontrahentem", "WyliczTyAOpis_00043"},
    {43, "Nota księgowa", "WyliczTyAOpis_00044"},
    {25, "Receptura", "WyliczTyAOpis_00045"},
    {78, "Przesunięcie - przecena", "WyliczTyAOpis_00046"},
    {88, "Przesunięcie - gratisy", "WyliczTyAOpis_00047"},
    {9, "PW", "WyliczTyAOpis_00048"},
    {10, "RW", "WyliczTyAOpis_00049"},
    {11, "MM", "WyliczTyAOpis_00050"},
    {23, "Strata", "WyliczTyAOpis_00051"},
    {79, "Stany licznika przejść", "WyliczTyAOpis_00052"},
    {44, "Karta przewozu", "WyliczTyAOpis_00053"},
    {92, "Stan stacji paliw", "WyliczTyAOpis_00054"},
    {16, "Remanent", "WyliczTyAOpis_00055"},
    {18, "Przecena", "WyliczTyAOpis_00056"},
    {100, "Zmiana stawek VAT", "WyliczTyAOpis_00057"},
    {14, "BO", "WyliczTyAOpis_00058"},
    {30, "Bilans opakowań", "WyliczTyAOpis_00059"},
    {69, "Dok. pomocnicze dla Fifrano", "WyliczTyAOpis_00060"},
    {66, "Zbita sprzedaż detaliczna", "WyliczTyAOpis_00061"},
    {70, "Dok. pomocniczy Status zmiany kasjera", "WyliczTyAOpis_00062"},
    {73, "Dok. pomocniczy Korekta partii", "WyliczTyAOpis_00063"},
    {71, "Plan produkcji", "WyliczTyAOpis_00064"},
    {115, "Kalkulacja", "WyliczTyAOpis_00065"},
    {111, "Czas pracy", "WyliczTyAOpis_00066"},
    {119, "Kalkulacja zamówienia", "WyliczTyAOpis_00067"},
    {121, "Wpłaty i wypłaty bankowe (BP, BW)", "WyliczTyAOpis_00068"},
    {122, "Rozrachunki bankowe", "WyliczTyAOpis_00069"},
    {123, "Wyciąg bankowy", "WyliczTyAOpis_00070"},
    {124, "Lista płac", "WyliczTyAOpis_00071"},
    {125, "Zapotrzebowanie na poczet zamówinia odbiorcy", "WyliczTyAOpis_00072"},
    {126, "Planowana zmiana stawki VAT", nullptr},
    {127, "Kontrakt z dostawcą - ilościowy", nullptr},
};

} // namespace OpisyTypowDokumentow_detail

// False leaves `kod` and `opis` untouched, so after a loop they still hold the last type found.
bool WyliczTypIOpisDokumentu(int& kod, QString& opis, int indeks)
{
    using namespace OpisyTypowDokumentow_detail;
    // The last row, index 74, gives code 127; index 75 ends the enumeration. A negative index is
    // refused in the same way.
    if (indeks < 0 || indeks >= int(std::size(OpisyTypow)))
        return false;
    const TOpisTypu& t = OpisyTypow[indeks];
    kod = t.Kod;
    // Rows 73 and 74 pass a null key, so TekstOpisowDokumentu has to accept one.
    opis = TekstOpisowDokumentu(t.Id, t.Opis);
    return true;
}
