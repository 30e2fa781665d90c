#pragma once

#include <QString>

class TQOREtykiety;

// One of the holder's label actions: its default printer (by the server program's name) and what the label
// options ask.
class TQORAkcjaEtykiet
{
public:
    virtual ~TQORAkcjaEtykiet() = default;

    // The default printer's index (one higher with the "none" row); with `zapamietaj` the printer text
    // becomes the matched one, empty when none matched.
    int PodajIndeksDrukarki(TQOREtykiety& etykiety, bool zapamietaj, bool zBrakiem);

    QString Drukarka;
    bool CzyMoznaZmienicDrukarke = false;
    bool CzyPytacOIlosc = false;
    bool CzyPytacOWalute = false;
};
