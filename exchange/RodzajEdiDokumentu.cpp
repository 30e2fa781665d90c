/*
 * Maps a document type to its EDI kind. Types whose kind depends on an option are settled in a
 * switch, the others in a fixed table, and an unlisted type gives 0. The overload for a document
 * fetches the option in the form its type needs.
 */
#include "exchange/RodzajEdiDokumentu.h"

#include "documents/DmQORDokument.h"

#include <map>

int RodzajEdiDokumentu(int typDok, int opcja1)
{
    // Types whose kind depends on the option: the purchase-side kind for option 1 (read as 0..1).
    const bool zakup = opcja1 == 1;
    switch (typDok) {
    case 6:
    case 63:
    case 117:
        return zakup ? 11 : 12;
    case 7:
        return zakup ? 15 : 16;
    case 80:
        return zakup ? 17 : 18;
    case 998:
        return zakup ? 13 : 14;
    case 33:
        // This type tells several option values apart: option 3 gives 35, while option 1 gives 20.
        return opcja1 == 2 || opcja1 == 3 || opcja1 == 5 ? 35 : 20;
    default:
        break;
    }
    static const std::map<int, int> rodzaje = {
        {3, 1},   {4, 2},   {5, 9},   {8, 10},   {9, 29},   {10, 30},  {11, 26}, {16, 27},
        {17, 27}, {18, 28}, {20, 32}, {21, 25},  {23, 31},  {26, 3},   {27, 4},  {34, 21},
        {36, 22}, {40, 23}, {43, 24}, {49, 19},  {50, 8},   {61, 8},   {81, 5},  {82, 6},
        {85, 37}, {86, 36}, {87, 7},  {116, 38}, {119, 39}, {127, 41}, {128, 42}};
    const auto it = rodzaje.find(typDok);
    return it != rodzaje.end() ? it->second : 0;
}

int RodzajEdiDokumentu(TDmQORDokument& dokument)
{
    const int typ = dokument.PodajTypDok();
    // Type 33 is compared with 2, 3 and 5, so it needs the wider reading of the option.
    return RodzajEdiDokumentu(typ, typ == 33 ? dokument.PodajOpcja1Do8() : dokument.PodajOpcja1Bin());
}
