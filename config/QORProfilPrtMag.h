#pragma once

#include <QString>
#include <array>
#include <memory>
#include <vector>

class TDmQORWDWykazy;
class TMCfgParam;
class TMConfig;

// A lot-handling profile: how lots of the goods that name it are handled. Profiles live in the database
// configuration, group "ProfilePrtMag", as parameters "Ann_Key" (profile number nn, two digits).
struct TQORProfilPrtMag {
    QString Nazwa;
    bool NarzuconyZCentrali = false;
    // Lots settled when documents are saved (strong), else only when the day is closed (weak).
    bool PartieWOkresieOtwartym = false;
    int FormatkaNowejPartii = 0;
    int UnikalnyNrPartii = 1;
    std::array<QString, 4> DodOpisPartii;
    bool WyborPartiiNaKorekcieDostawy = false;
    bool WyborPartiiNaKorekcieOdbiorcy = false;
    int WyborPartiiNaParagonieDF = 0;
    int WyborPartiiNaDokRozchodowym = 0;
    int WyborPartiiNaFaktOdb = 0;
};

// The list's record at index n is profile number n; index 0 always holds the default profile once loaded.
using TListaProfiliPrtMag = std::vector<std::unique_ptr<TQORProfilPrtMag>>;

// Defaults of a fresh record; the default profile is named "Domyślny".
void InicjujProfilPrtMag(TQORProfilPrtMag& profil, bool domyslny);
TMCfgParam* PodajParametrProfilu(const TMConfig& konfiguracja, int numer, const QString& klucz);
// False, the record untouched, when the profile has no name; missing or malformed keys keep the field or take
// the older key that stood for it.
bool WczytajProfilZKonfiguracji(TQORProfilPrtMag& profil, const TMConfig& konfiguracja, int numer);
// Profiles 0, 1, ... up to the first number without a name; gives their count.
int WypelnijProfilePrtMag(TListaProfiliPrtMag& lista, TDmQORWDWykazy& wykazy);
// None when work with lots is not in force.
std::unique_ptr<TListaProfiliPrtMag> WczytajProfilePrtMag(TDmQORWDWykazy& wykazy);
// None outside the list.
TQORProfilPrtMag* PodajProfilPrtMag(const TListaProfiliPrtMag& lista, int indeks);
// Never none: an empty list first gets a default profile and an index outside the list reads as 0.
TQORProfilPrtMag& PodajProfilPrtMagWgIndeksu(TListaProfiliPrtMag& lista, int indeks);
void UsunProfilePrtMag(TListaProfiliPrtMag& lista);
void ZwolnijProfilePrtMag(std::unique_ptr<TListaProfiliPrtMag>& lista);
// The lot window labels the lot number of plant passports apart.
bool CzyProfilPaszportowRoslin(const TQORProfilPrtMag& profil);
