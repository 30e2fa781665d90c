#pragma once

#include <QString>

class TDmQORWDWykazy;

// Small questions about contractors answered straight from the database. The outputs are set to their empty
// values first (id -1, empty texts, flags false), so they can be read after a negative answer too.

// The shop with the lowest id that has this number; `pominiety` (-1 none) is left out; with `tylkoAktywne`
// an inactive shop is not reported. `nrObcy` is the shop's outside number (its description 92).
bool SzukajSklepuONumerze(TDmQORWDWykazy* wykazy, int numer, int pominiety, bool tylkoAktywne, int& sklepId,
                          QString& nazwa, QString& nrObcy);
// The shop with the lowest id that has this warehouse.
bool SzukajSklepuZMagazynem(TDmQORWDWykazy* wykazy, int magId, int pominiety, int& sklepId, QString& nazwa,
                            bool& nieaktywny);
// The contractor (shop id -1) or a shop's copy of one: a natural person, forgotten, inactive.
bool PobierzOsobeIAktywnoscKontrahenta(TDmQORWDWykazy* wykazy, int kontrId, int sklepId, bool& osoba,
                                       bool& zapomniana, bool& nieaktywny);
