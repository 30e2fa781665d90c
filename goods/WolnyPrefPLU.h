#pragma once

#include <vector>

class TQORBazaDanych;

// Preferred till numbers: the number under which the tills sell a goods item or one of its extra codes.
// A number above 0 is in use; 0 means none.

// The numbers in use stored for every goods item (active or not) and every extra code, in reading order.
std::vector<int> PodajZapisanePrefPLU(TQORBazaDanych& baza);
// The smallest whole number from 1 upwards that is neither stored nor among the card's own numbers (values
// not yet saved); there is no upper bound.
int PodajWolnyPrefPLU(TQORBazaDanych& baza, const std::vector<int>& wlasne);
// The smallest whole number from 1 upwards missing from the numbers.
int NajmniejszyWolnyNumer(const std::vector<int>& numery);
