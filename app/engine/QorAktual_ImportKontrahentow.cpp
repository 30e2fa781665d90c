/*
 * Runs the contractor import on this object through a temporary destroyed after Wykonaj.
 */
#include "app/engine/ImportKontrahentow.h"
#include "app/engine/QorAktual.h"

void TQorAktual::ImportujKontrahentow()
{
    TImportKontrahentow(*this).Wykonaj();
}
