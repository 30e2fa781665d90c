#pragma once

#include "config/DmQORWDWykazy.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QWidget>

// Small helpers shared by the goods card's handler files.
namespace KartaTowaru
{

// Answer of a message box: Yes.
constexpr int Tak = 6;

// A picker button's tag tells the Enter handling whether it took a value.
inline void UstawTag(QWidget* przycisk, int tag)
{
    if (przycisk != nullptr)
        przycisk->setProperty("Tag", tag);
}

inline bool Prawo(TDmQORTowar& towar, int numer)
{
    return towar.PodajBazeDanych()->GetUprawnienia().Contains(numer);
}

// A configuration parameter's number; 0 when the configuration does not have it.
inline int Parametr(TDmQORWDWykazy* wykazy, int numer)
{
    TMCfgParam* p = wykazy != nullptr ? wykazy->PodajParametr(numer, false) : nullptr;
    return p != nullptr ? p->GetAsInteger() : 0;
}

// Holds the card's exclusive section for a scope, left on every path; without waiting it may not be had.
class TWSekcji
{
public:
    TWSekcji(TFmQORFormularzTowaru& karta, bool czekaj, int wlasciciel)
        : FKarta(karta), FWlasciciel(wlasciciel), FJest(karta.WejdzDoSekcji(czekaj, wlasciciel))
    {
    }
    ~TWSekcji()
    {
        if (FJest)
            FKarta.WyjdzZSekcji(FWlasciciel);
    }
    TWSekcji(const TWSekcji&) = delete;
    TWSekcji& operator=(const TWSekcji&) = delete;
    bool Jest() const { return FJest; }

private:
    TFmQORFormularzTowaru& FKarta;
    int FWlasciciel;
    bool FJest;
};

} // namespace KartaTowaru
