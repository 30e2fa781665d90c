#pragma once

#include <QString>

class TQORBazaDanych;

// The shop a find-by-id search names by its contractor id: its number and name. False, with the number 0
// and an empty name, when the id is negative or names no shop.
bool WczytajSklepWyszukiwania(TQORBazaDanych& baza, int sklepId, int& nrSklepu, QString& nazwa);
