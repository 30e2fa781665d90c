#pragma once

#include <functional>

class TDmQORElement;
class TDmQORWDWykazy;

// The background document list's choice of a template (choose one, no choice of nothing), which the lists
// folder registers in its start-up function; the document id, -1 for none.
using TWyborWzorcaDokumentu = std::function<int(TDmQORWDWykazy* wykazy)>;
void UstawWyborWzorcaDokumentu(TWyborWzorcaDokumentu wybor);
// The template the user picks from the active ones, in the background list when it is in use and registered,
// else in the document list's window; -1 for none.
int WybierzWzorzecDokumentu(TDmQORWDWykazy* wykazy);

// Puts a stored goods item onto a document template the user chooses, with the quantity the user confirms
// and the goods' purchase or retail price, and saves the template. Declining to edit a line already on the
// template, choosing no template or cancelling the quantity changes nothing.
void DodajTowarDoWzorcaDokumentu(TDmQORWDWykazy* wykazy, TDmQORElement* towar);
