/*
 * Adds the filling of the fixed choices to the construction step, so the derived constructor has
 * to make only one call.
 */
#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

void TQORWykLadWTle_FiltrWyborZListyStalej::PoKonstrukcjiFiltra()
{
    TQORWykLadWTle_FiltrWyborZListy::PoKonstrukcjiFiltra();
    WypelnijPozycje();
}
