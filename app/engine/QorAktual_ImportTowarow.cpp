/*
 * Runs the goods import through a fresh temporary, so no importer outlives the call.
 */
#include "app/engine/ImportTowarow.h"
#include "app/engine/QorAktual.h"

void TQorAktual::ImportujTowary()
{
    TImportTowarow(*this).Wykonaj();
}
