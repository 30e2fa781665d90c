#pragma once

#include "platform/qordb/QORUprawnienia.h"

#include <QString>

// The permission catalogue: names, till permissions, the rules that keep a set consistent and the marker
// codes that stand for a user's roles inside its rights.

// Codes the programs give a fixed meaning.
namespace Uprawnienie
{
constexpr int AdministracjaUzytkownikow = 0;
constexpr int EdycjaRol = 1;
constexpr int ObslugaNaKasach = 57;
constexpr int ZnacznikKasjera1 = 58;
constexpr int ZnacznikKasjera2 = 59;
constexpr int LogowanieDoProgramow = 60;
constexpr int ZnacznikRoli1 = 72;
constexpr int ZnacznikRoli2 = 73;
constexpr int PrzydzialSklepowOpiekuna = 101;
constexpr int UzytkownikSklepuInternetowego = 150;
constexpr int Kierowca = 265;
constexpr int PrzywracanieRol = 294;
} // namespace Uprawnienie

QString NazwaUprawnienia(int kod);
bool CzyToJestUprawnienieKasowe(int kod);
// Corrects the set so that every code it holds has the codes it needs. With the previous set given, a
// needed code that was just taken away takes its dependants with it; otherwise the needed code is added.
// Gives the codes the rules force, which the grids show fixed.
TQORUprawnienia LogiczniePoprawUprawnienia(TQORUprawnienia& uprawnienia,
                                           const TQORUprawnienia* poprzednie = nullptr);
// User roles 1..4 and cashier levels 1..4 are held as two marker codes each (role numbers 5..8 are the
// cashier levels); adding a role first takes away the markers of the previous one.
void ZakodujRoleUzytkownikaDoUprawnien(TQORUprawnienia& uprawnienia, int numerRoli);
void ZakodujRoleKasjeraDoUprawnien(TQORUprawnienia& uprawnienia, int poziom);
// Role 1..4 from the user-role markers, 5..8 from the cashier-role markers.
int DekodujRoleUzytkownikaZUprawnien(const TQORUprawnienia& uprawnienia);
int DekodujRoleKasjeraZUprawnien(const TQORUprawnienia& uprawnienia);
