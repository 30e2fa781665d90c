/*
 * Holds the fixed order and the indents of the permission rows. The order is cut into blocks at
 * the places where optional rows belong, and `SpiszUprawnieniaFormularza` joins them, putting in
 * the optional blocks as the settings say. The indents are looked up separately by code, so a
 * row's depth does not depend on its block. A new code therefore needs a place in one block and,
 * if it is to be indented, a range in `Wciecia`.
 */
#include "users/ui/UprawnieniaFormularza.h"

#include "config/DmQORWDWykazy.h"
#include "customers/DmQORRabatyKasowe.h"
#include "framework/DmQORWDBase.h"

#include <iterator>

namespace UprawnieniaFormularza_detail
{

// A row belongs under the nearest earlier row with a smaller indent, so moving a code can change
// its apparent parent. Here 127 has indent 16 and 176 after it has 32, which puts 176 under 127.
constexpr int Poczatek[] = {
    0,   101, 1,   42,  293, 260, 2,   79,  3,   43,  4,   41,  5,   281, 158, 159, 230, 47,  55,  6,
    54,  48,  97,  98,  99,  100, 65,  7,   133, 134, 135, 24,  53,  75,  76,  8,   9,   257, 127, 176,
    126, 177, 117, 179, 118, 180, 119, 181, 120, 182, 121, 183, 122, 184, 123, 185, 124, 189,
};
// With lots the list runs 124, 189, 125, 186, 275; without them 189 is followed directly by 275.
constexpr int Partie1[] = {
    125,
    186,
};
constexpr int Srodek1[] = {
    275, 277, 128, 187, 129, 188, 116, 178, 139, 190, 198, 199, 10,  256, 56,  160, 103, 162, 104,
    163, 105, 164, 106, 165, 107, 166, 108, 167, 109, 168, 110, 169, 111, 170, 112, 171, 113, 172,
};
constexpr int Partie2[] = {
    114,
    173,
};
constexpr int Srodek2[] = {
    274, 276, 115, 174, 102, 161, 138, 175, 192, 193, 194, 195, 196, 197, 273, 239, 140, 141, 258, 66,  221,
    222, 223, 224, 225, 226, 227, 259, 298, 283, 287, 289, 11,  296, 297, 77,  136, 137, 94,  142, 272, 68,
    90,  91,  92,  93,  67,  13,  87,  88,  12,  78,  26,  269, 284, 285, 286, 305, 270, 89,  229, 228, 14,
    294, 295, 15,  81,  82,  83,  84,  85,  86,  278, 266, 267, 268, 151, 243, 261, 262, 263, 264,
};
constexpr int ZasadySpecjalne[] = {
    44,
    45,
};
// Three levels show here: 33 has indent 16, 280 has 32 and 279 has 48.
constexpr int Koniec[] = {
    52,  95,  18,  64,  25,  16,  96,  144, 33,  216, 27,  254, 280, 279, 34,  19,  210, 28,  248,
    231, 220, 291, 217, 218, 219, 247, 232, 35,  300, 302, 301, 303, 304, 290, 146, 148, 20,  211,
    29,  244, 233, 36,  145, 147, 21,  46,  30,  234, 245, 37,  143, 22,  212, 271, 31,  246, 235,
    38,  288, 23,  213, 32,  249, 236, 39,  214, 40,  250, 51,  50,  49,  251, 132, 131, 130, 63,
    80,  74,  62,  61,  255, 71,  70,  215, 69,  253, 237, 240, 241, 242, 238, 149, 292, 299, 306,
    152, 153, 154, 155, 156, 157, 206, 207, 208, 200, 201, 202, 203, 204, 205, 282, 209,
};

// Both ends belong to the range, so a single code has `Od` equal to `Do`.
struct TWciecie {
    int Od;
    int Do;
    int Wciecie;
};

// Codes from 12 to 305 not named here have no indent.
constexpr TWciecie Wciecia[] = {
    {12, 12, 16},   {13, 13, 32},   {15, 15, 16},   {19, 23, 32},   {26, 27, 32},   {28, 32, 48},
    {33, 39, 16},   {40, 40, 32},   {42, 42, 16},   {46, 46, 48},   {49, 49, 48},   {50, 50, 32},
    {51, 51, 16},   {56, 56, 16},   {61, 61, 48},   {62, 62, 32},   {63, 64, 16},   {67, 68, 16},
    {69, 69, 48},   {70, 70, 32},   {71, 71, 16},   {74, 74, 32},   {77, 80, 16},   {81, 86, 32},
    {87, 88, 16},   {90, 93, 32},   {94, 94, 16},   {96, 96, 16},   {101, 129, 16}, {130, 130, 48},
    {131, 131, 32}, {132, 139, 16}, {141, 142, 16}, {143, 143, 32}, {144, 148, 16}, {151, 151, 16},
    {160, 190, 32}, {192, 192, 16}, {193, 193, 32}, {194, 194, 16}, {195, 195, 32}, {196, 196, 16},
    {197, 197, 32}, {198, 198, 16}, {199, 199, 32}, {201, 202, 16}, {204, 205, 16}, {207, 209, 16},
    {210, 213, 48}, {214, 214, 32}, {215, 215, 48}, {216, 217, 32}, {218, 219, 48}, {220, 220, 16},
    {222, 229, 16}, {231, 236, 48}, {237, 238, 16}, {240, 243, 16}, {244, 249, 32}, {250, 250, 16},
    {251, 251, 32}, {253, 255, 32}, {256, 259, 16}, {261, 264, 16}, {266, 267, 48}, {268, 268, 64},
    {269, 269, 16}, {270, 270, 32}, {271, 271, 48}, {272, 272, 16}, {274, 275, 16}, {276, 277, 32},
    {279, 279, 48}, {280, 280, 32}, {281, 281, 16}, {283, 283, 16}, {284, 286, 32}, {287, 289, 16},
    {290, 291, 32}, {294, 298, 16}, {300, 305, 32},
};

// The length is deduced from the array, so a block can grow without a count to keep in step.
template <std::size_t N> void Dodaj(QList<int>& kody, const int (&lista)[N])
{
    kody.append(QList<int>(std::begin(lista), std::end(lista)));
}

} // namespace UprawnieniaFormularza_detail

namespace uf = UprawnieniaFormularza_detail;

// `wykazy` must not be null. The caller's list is emptied first, so a repeated call does not
// double the rows.
void SpiszUprawnieniaFormularza(TDmQORWDWykazy* wykazy, QList<int>& kody)
{
    kody.clear();
    kody.reserve(300);
    const bool partie = wykazy->CzyPracaZPartiami();
    bool zasadySpecjalne = false;
    {
        // The object is needed only for this one flag.
        auto rabaty = TDmQORWDBase::Utworz<TDmQORRabatyKasowe>(nullptr, wykazy);
        zasadySpecjalne = rabaty->ZasadySpecjalne;
    }
    uf::Dodaj(kody, uf::Poczatek);
    if (partie)
        uf::Dodaj(kody, uf::Partie1);
    uf::Dodaj(kody, uf::Srodek1);
    if (partie)
        uf::Dodaj(kody, uf::Partie2);
    uf::Dodaj(kody, uf::Srodek2);
    if (zasadySpecjalne)
        uf::Dodaj(kody, uf::ZasadySpecjalne);
    uf::Dodaj(kody, uf::Koniec);
}

void PodajWciecieUprawnienia(int kod, int& wciecie)
{
    // `Koniec` ends its order with codes that include 306, which falls outside this range just as
    // 0 to 11 do; for these the caller's starting value decides.
    if (kod < 12 || kod > 305)
        return;
    wciecie = 0;
    // The first matching range wins. Code 117 falls in 101 to 129 and gets 16; code 14 lies
    // between the entries for 13 and 15 and keeps the 0 set above.
    for (const uf::TWciecie& w : uf::Wciecia)
        if (kod >= w.Od && kod <= w.Do) {
            wciecie = w.Wciecie;
            return;
        }
}
