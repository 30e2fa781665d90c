#pragma once

class TDmQORWDWykazy;

// A goods item is never removed: deleting clears its Aktywny flag, restoring sets it again. Each runs in its
// own transaction unless the caller has one open.

// Raises 2868 for central goods in a shop, 2867 for stock or a lock in a warehouse examined, 2963 for goods on
// a recipe, transfer or collective-recipe template.
void DezaktywujTowarBezStanow(TDmQORWDWykazy* wykazy, int towId);
void PrzywrocTowar(TDmQORWDWykazy* wykazy, int towId);
// The head office's question before deleting goods that shops hold in stock. Shops whose stock the user saw
// are left out of the next deletion's stock check of the same goods; refusal ends the action silently.
void SprawdzStanTowaruWSklepach(TDmQORWDWykazy* wykazy, int towId);
