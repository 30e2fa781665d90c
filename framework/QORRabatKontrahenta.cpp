/*
 * Lowers or raises a net price by way of its gross price, using the discount held by the base
 * class. At 23 % VAT and a 10 % discount a net 100.00 goes to 123.00 gross, then 110.70, and back
 * to 90.00 net.
 */
#include "framework/QORRabatKontrahenta.h"

#include "framework/StawkaVat.h"

Currency TQORRabatKontrahenta::PodajMinimum() const
{
    // Without permission for negatives the lower bound is 0, so a surcharge is clamped to no
    // discount or refused when typed.
    return DopuszczalnyUjemny ? TQORModyfikatorBase::PodajMinimum() : Currency();
}

Currency TQORRabatKontrahenta::ObnizCeneNetto(int stawkaVat, Currency cenaNetto) const
{
    // A rate of 0 or the exempt rate leaves the price net throughout.
    if (stawkaVat <= 0)
        return ObnizCene(cenaNetto.Round(2), 2);
    return ObliczNetto(stawkaVat, ObnizCene(ObliczBrutto(stawkaVat, cenaNetto, 2), 2));
}

Currency TQORRabatKontrahenta::PodniesCeneNetto(int stawkaVat, Currency cenaNetto) const
{
    if (stawkaVat <= 0)
        return PodniesCene(cenaNetto.Round(2), 2);
    return ObliczNetto(stawkaVat, PodniesCene(ObliczBrutto(stawkaVat, cenaNetto, 2), 2));
}
