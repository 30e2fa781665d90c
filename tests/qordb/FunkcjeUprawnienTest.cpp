/*
 * Checks the lookup that turns a right's numeric code into the name shown to users, and the test
 * for rights that belong to cash desks. Some codes are compared with their exact names, a longer
 * list only has to avoid the numbered fallback, and two codes have to produce it.
 */
#include "platform/qordb/QORFunkcjeUprawnien.h"

#include <gtest/gtest.h>

// The rights the program checks show by their names in the permission grids and in messages, never as a bare
// number; a code the program never checks keeps its number.
TEST(FunkcjeUprawnien, EveryRightTheProgramChecksHasItsName)
{
    const struct {
        int Kod;
        const char* Nazwa;
    } nazwy[] = {
        {0, "Administracja użytkownikami"},
        {13, "Ceny zakupu i ceny magazynowe"},
        {26, "Stany magazynowe"},
        {42, "Zmiana kursów walut"},
        {57, "Obsługa na kasach"},
        {60, "Logowanie do programów"},
        {90, "Zmiana ceny detalicznej"},
        {151, "Aktualizacja danych kontrahenta z rejestrów publicznych"},
        {233, "Wartości dokumentów zakupu"},
        {238, "Drukowanie i eksport list dokumentów"},
        {243, "Zmiana statusów podatnika VAT"},
        {268, "Kontrahenci będący osobami fizycznymi"},
        {296, "Zmiany grupowe i przywracanie towarów"},
        {16, "Dokumenty wszystkich typów i okres zamknięty"},
        {236, "Wartości dokumentów rozliczeń i płatności"},
    };
    // The names are UTF-8 literals with Polish letters, so they are decoded with fromUtf8 before
    // comparing; the code is printed on failure, as the loop alone would not tell which entry
    // differed.
    for (const auto& n : nazwy)
        EXPECT_EQ(NazwaUprawnienia(n.Kod), QString::fromUtf8(n.Nazwa)) << n.Kod;
    // These codes need some name, whatever its wording: the fallback is "Uprawnienie ", with its
    // blank, followed by the number, so finding that prefix means the code has no name.
    for (int kod :
         {1,   4,   7,   8,   9,   10,  12,  15,  22,  24,  27,  28,  29,  30,  31,  32,  37,  40,  48,  49,
          55,  61,  65,  67,  68,  77,  78,  81,  82,  83,  84,  85,  86,  87,  88,  89,  91,  92,  93,  94,
          101, 103, 126, 130, 133, 134, 135, 136, 137, 142, 152, 154, 155, 156, 219, 228, 229, 231, 232, 234,
          235, 260, 261, 262, 263, 264, 266, 267, 269, 270, 272, 278, 284, 285, 286, 294, 295, 297, 305})
        EXPECT_FALSE(NazwaUprawnienia(kod).startsWith(QStringLiteral("Uprawnienie "))) << kod;
    EXPECT_EQ(NazwaUprawnienia(3), QStringLiteral("Uprawnienie 3"));
    EXPECT_EQ(NazwaUprawnienia(282), QStringLiteral("Uprawnienie 282"));
    // Having a name does not make a right a cash desk one: 90 and 57 are both named above, yet
    // just 57 counts.
    EXPECT_FALSE(CzyToJestUprawnienieKasowe(90));
    EXPECT_TRUE(CzyToJestUprawnienieKasowe(57));
}
