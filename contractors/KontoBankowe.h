#pragma once

#include <QString>

// The IBAN length of a two-letter country code (-1 when the table lacks it) and the number standing for the
// two letters in the MOD 97-10 check (both -1 for a code that is not two characters long).
void IBANPobierzDaneKraju(const QString& kod, int& dlugosc, int& numer);

// True for a valid IBAN of a known country; a bare 26-digit number is taken as one of the home country.
bool SprawdzNumerKonta(const QString& numer);
