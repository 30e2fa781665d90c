#pragma once

class TDmQORWDWykazy;

// What the document modules ask of the configuration module about the chain and its shops' warehouses.

// The shop (its contractor id) whose warehouse this is, and the shop's number; -1 and -1 when none.
int PodajSklepMagazynu(TDmQORWDWykazy* wykazy, int magId, int& numerSklepu);
// Head office keeps its shops' warehouses: lot numbers take the shop of the lot's warehouse.
bool CzyCentralaZMagazynamiSklepow(TDmQORWDWykazy* wykazy);
// The database is the back office of the point-of-sale program.
bool CzyZapleczeKasy(TDmQORWDWykazy* wykazy);
