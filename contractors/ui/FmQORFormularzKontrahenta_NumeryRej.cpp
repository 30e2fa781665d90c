/*
 * Passes the contractor to the free PokazNumeryRejestracyjne and always returns true.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "contractors/ui/FmQORNumeryRejestracyjne.h"

bool TFmQORFormularzKontrahenta::PokazNumeryRejestracyjne(bool zmiany)
{
    ::PokazNumeryRejestracyjne(*Kontrahent, zmiany);
    return true;
}
