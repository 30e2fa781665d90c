/*
 * Reads the replication mode of a field group and decides from it who manages the field,
 * consulting the goods item's change lock only when the mode does not settle it.
 */
#include "goods/PolaReplikowane.h"

#include "config/DmQORWDWykazy.h"
#include "config/PolaReplikacjiTowarow.h"
#include "platform/korvel/MField.h"

int TrybPolaReplikowanego(TDmQORWDWykazy& wykazy, int grupa)
{
    return PodajTrybReplikacjiPola(grupa, &wykazy, false);
}

bool CzyPoleZarzadzaneCentralnie(int tryb, const QVariant& cku, const QVariant& blokZmian)
{
    if (tryb == 0 || TMField::CzyNull(cku) || TMField::NaTekst(cku).isEmpty())
        return false;
    return tryb == 2 || (!TMField::CzyNull(blokZmian) && TMField::NaCalkowita(blokZmian) != 0);
}
