#pragma once

class TDmQORWDWykazy;

// Carries chosen groups of lot data from a source lot to a target lot through the target's record, so the
// record's rules for number, expiry date and texts apply: the lot number, the expiry date, the four
// descriptions and the delivery origin (date, number, line and quantity of the first delivery, falling back on
// the source's own delivery columns). Only groups that differ are written; with none, the target is not saved.
// A negative id or a lot carried onto itself writes nothing.
void PrzepiszDanePartii(TDmQORWDWykazy* wykazy, int towIdCel, int pmIdCel, int towIdZrodlo, int pmIdZrodlo,
                        bool numer, bool waznosc, bool opisy, bool pochodzenie);
