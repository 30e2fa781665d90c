#pragma once

#include <QString>
#include <functional>

class TDmQORWDWykazy;

// The questions an import asks about a code no goods carries and about deleted goods. The windows live above
// this library and register themselves; without a window the line is skipped, as a batch run would do.

// Result of the window: 1 OK, 5 Ignore, 6 Yes, 7 No; anything else stops the import.
using TOknoPytaniaImportu = std::function<int(const QString& opis)>;
struct TOknaPytanImportu {
    TOknoPytaniaImportu CzyDodac;
    TOknoPytaniaImportu CzyPrzywrocic;
};
// Replaces the registered windows; gives the ones before.
TOknaPytanImportu UstawOknaPytanImportu(TOknaPytanImportu okna);

// False when the import must stop; else whether to add the goods and whether to skip every such line.
bool ZapytajCzyDodacTowar(TDmQORWDWykazy* wykazy, bool& dodac, bool& pominWszystkie, const QString& opis);
// False when the import must stop; else whether to restore and whether the answer holds for every such line.
// A user without right 296 is asked nothing and skips every deleted goods item.
bool ZapytajCzyPrzywrocicTowar(TDmQORWDWykazy* wykazy, bool& przywroc, bool& wszystkie, const QString& opis);
