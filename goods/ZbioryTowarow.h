#pragma once

#include <QString>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// Sets of goods ids with a property, read straight from the goods table for the choosers of the goods
// windows. Each empties `towary`, fills it and gives the number of ids. A shop database has a shop number;
// a chain database is a shop or a head office.
int PobierzWszystkieTowary(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary);
// Goods with a central code, on a chain database; none elsewhere.
int PobierzTowaryZCKU(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary);
// On a shop database the goods that are the shop's own or free of the supplier lock; all goods elsewhere.
int PobierzTowaryBezBlokadyDostawcow(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary);
// The same with the change lock.
int PobierzTowaryBezBlokadyZmian(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary);
// On a shop database the central goods whose sale prices are locked, among the candidates when given;
// none elsewhere.
int PobierzTowaryZBlokadaCenSprzedazy(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary,
                                      const TMacSetOfIntegers* kandydaci = nullptr);

// Prices set by head office (central) or by the shop itself, in batches of at most 255 goods, each batch in
// a transaction of its own unless the caller has one open; every goods item's change is registered.
void UstawPoziomCen(TDmQORWDWykazy* wykazy, bool centralne, const TMacSetOfIntegers& towary);

// The sentence of the warehouse question on how many warehouses are chosen now (two or more).
QString TekstLiczbyMagazynow(int ile);
