#pragma once

#include <QString>

class TDmQORWDWykazy;

// What the chain's head office allows or imposes on this shop, as the data transmission left it in the
// configuration group "PoleceniaZCentrali". Made, loaded, read and freed within one call.
class TQORPoleceniaCentraliDlaSklepu
{
public:
    explicit TQORPoleceniaCentraliDlaSklepu(TDmQORWDWykazy* wykazy) : Wykazy(wykazy) {}

    // Reads the group; a command missing from it keeps the shop's permissive default.
    void Wczytaj();

    QString SpecjalneBlokadyWSklepie;
    bool WolnoDodawacKodyEAN = false;
    bool WolnoDodawacKodyWazone = false;
    bool WolnoDodawacKodyInne = false;
    bool NarzucacSklepomStraty = false;

private:
    TDmQORWDWykazy* Wykazy;
};
