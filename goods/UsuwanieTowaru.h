#pragma once

class QString;
class TDmQORWDWykazy;

// A goods item is never removed: deleting clears its Aktywny flag, restoring sets it again. Each runs in its
// own transaction unless the caller has one open.

// Raises 2868 for central goods in a shop, 2867 for stock or a lock in a warehouse examined, 2963 for goods on
// a recipe, transfer or collective-recipe template.
void DezaktywujTowarBezStanow(TDmQORWDWykazy* wykazy, int towId);
// Asks before restoring goods whose VAT rate is no longer configured (No keeps it deleted) and refuses
// central goods in a shop, each with its message; `powod` takes the short reason of a refusal for a run's
// report.
bool CzyMoznaPrzywrocicTowar(TDmQORWDWykazy* wykazy, int towId, QString* powod = nullptr);
// Restores only what CzyMoznaPrzywrocicTowar allows; false when it did not.
bool PrzywrocTowar(TDmQORWDWykazy* wykazy, int towId, QString* powod = nullptr);
// The head office's question before deleting goods that shops hold in stock. Shops whose stock the user saw
// are left out of the next deletion's stock check of the same goods; refusal ends the action silently.
void SprawdzStanTowaruWSklepach(TDmQORWDWykazy* wykazy, int towId);
