/*
 * Copies one schedule entry's details by plain member-wise struct assignment.
 */
#include "lists/QORWykLadWTle_DaneHarmWpisu.h"

void KopiujDaneHarmWpisu(TQORWykLadWTle_DaneHarmWpisu& cel, const TQORWykLadWTle_DaneHarmWpisu& zrodlo)
{
    cel = zrodlo;
}
