#pragma once

#include <QString>

// The question before marked goods leave an entry's list, the noun declined for the count: "zaznaczony
// towar" for one, "zaznaczone towary" for 2 to 4 (not 12 to 14, and so on by the last digit), else
// "zaznaczonych towarów".
QString TekstUsuwaniaTowarow(int ilosc);
