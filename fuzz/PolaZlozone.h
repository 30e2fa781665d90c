#pragma once

#include "app/engine/Adres.h"
#include "app/engine/Karta.h"
#include "app/engine/KodDod.h"
#include "app/engine/QorAktual.h"
#include "app/engine/SkladnikAkcyzy.h"

#include <vector>

// A field's text through every parser of the imports' composite fields, as many items expected as it counts.
inline void RozbierzPolaZlozone(const QString& pole)
{
    const int liczba = TQorAktual::PoliczElementyPola(pole);
    std::vector<TSkladnikAkcyzy> akcyza;
    std::vector<TKodDod> kody;
    std::vector<TAdres> adresy;
    std::vector<TKarta> karty;
    TQorAktual::RozbierzSkladnikiAkcyzy(pole, akcyza, liczba);
    TQorAktual::RozbierzKodyDodatkowe(pole, kody, liczba);
    TQorAktual::RozbierzAdresy(pole, adresy);
    TQorAktual::RozbierzKarty(pole, karty, liczba);
}
