#pragma once

class TDmQORElement;
class TDmQORWDWykazy;

// Puts a stored goods item onto a document template the user chooses, with the quantity the user confirms
// and the goods' purchase or retail price, and saves the template. Declining to edit a line already on the
// template, choosing no template or cancelling the quantity changes nothing.
void DodajTowarDoWzorcaDokumentu(TDmQORWDWykazy* wykazy, TDmQORElement* towar);
