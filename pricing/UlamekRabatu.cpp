/*
 * Limits a discount fraction by storing it in a contractor-discount modifier and reading it back.
 */
#include "pricing/UlamekRabatu.h"

#include "framework/QORRabatKontrahenta.h"

Currency UlamekRabatu(Currency ulamek)
{
    TQORRabatKontrahenta rabat(false, false);
    rabat.UstawWartosc(ulamek);
    return rabat.PodajWartosc();
}
