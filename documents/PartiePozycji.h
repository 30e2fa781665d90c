#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// Lots of document lines: a receipt line opens a lot, and saving the document again takes back the lot the
// same line created, so the lot keeps its id and history. None of these recomputes the lot; the caller
// refreshes it (OdswiezDanePartii) afterwards.

// The open or deleted lot at the rate in the warehouse that the line (DokId, Kolejnosc) created; -1 when none.
int SzukajPartiiUtworzonejPrzezPozycje(TDmQORWDWykazy* wykazy, int towId, int magId, int stawka, int dokId,
                                       int kolejnosc);
// The lot of a line. With `szukajWczesniejszej` a lot the line created at the same price (4 decimals) and rate
// is taken back, keeping its number and price, unless it is in `pomin` or, without `pomin`, the line already
// moves it; otherwise a new lot is inserted with its meaning-1 link. A blank number is stored as none.
int UtworzPartieMagazynowa(TDmQORWDWykazy* wykazy, int towId, int magId, Currency cenaZak, int stawka, TDateTime data,
                           int kolejnyWDniu, const QString& nrPartii, TDateTime dataWazn, bool szukajWczesniejszej,
                           int dokId, int kolejnosc, TDateTime dzien, const TMacSetOfIntegers* pomin,
                           bool* odzyskana);
// A new lot of the goods item copied from another (number, expiry date and price), in the warehouse, at the
// date and the rate given. EQORWDError 2048, and nothing written, when the source lot is not stored.
int UtworzKopiePartii(TDmQORWDWykazy* wykazy, int towId, int pmIdZrodla, int magId, TDateTime data,
                      int kolejnyWDniu, int stawka);
