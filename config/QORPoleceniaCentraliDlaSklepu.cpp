#include "config/QORPoleceniaCentraliDlaSklepu.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

namespace
{
using T = TQORPoleceniaCentraliDlaSklepu;

struct TFlaga {
    const char* Klucz;
    bool T::*Pole;
    bool GdyBrak;
};

const TFlaga Flagi[] = {
    {"EksportPelny", &T::EksportPelny, true},
    {"ReplikacjaSzyfrowana", &T::ReplikacjaSzyfrowana, false},
    {"ReplikacjaSzablonowMenu", &T::ReplikacjaSzablonowMenu, true},
    {"ReplikacjaRegulPunktowych", &T::ReplikacjaRegulPunktowych, false},
    {"SumowaniePunktowWCentrali", &T::SumowaniePunktowWCentrali, false},
    {"NaliczaniePktLojWCentrali", &T::NaliczaniePktLojWCentrali, false},
    {"CentralnaObslugaReklamacji", &T::CentralnaObslugaReklamacji, false},
    {"WyborWSklepieReplikowanychTypowDok", &T::WyborWSklepieReplikowanychTypowDok, false},
    {"HZCPromocjaWSklepieZnosiBlokadeCenSp", &T::HZCPromocjaWSklepieZnosiBlokadeCenSp, false},
    {"BlokadaWzorcowPrzesuniec", &T::BlokadaWzorcowPrzesuniec, true},
    {"BlokadaWzorcowReceptur", &T::BlokadaWzorcowReceptur, true},
    {"BlokadaWzorcowZbiorczychReceptur", &T::BlokadaWzorcowZbiorczychReceptur, true},
    {"DokPrzesunieciaTylkoWzorce", &T::DokPrzesunieciaTylkoWzorce, false},
    {"StaleTekstyDokZCentrali", &T::StaleTekstyDokZCentrali, false},
    {"ReplikacjaTowarowWTrybieZgodnosci", &T::ReplikacjaTowarowWTrybieZgodnosci, true},
    {"ReplikowacMniejDanychDoCentrali", &T::ReplikowacMniejDanychDoCentrali, false},
    {"WolnoDodawacKodyEAN", &T::WolnoDodawacKodyEAN, true},
    {"WolnoDodawacKodyWazone", &T::WolnoDodawacKodyWazone, true},
    {"WolnoDodawacKodyInne", &T::WolnoDodawacKodyInne, true},
    {"NarzucacSklepomBlokadeWydrukuEtykiet", &T::NarzucacSklepomBlokadeWydrukuEtykiet, true},
    {"NarzucacSklepomStraty", &T::NarzucacSklepomStraty, true},
    {"NarzucacSklepomZapasGenZamAsort", &T::NarzucacSklepomZapasGenZamAsort, true},
    {"NarzucacUzytkownikowNaSklepy", &T::NarzucacUzytkownikowNaSklepy, false},
    {"NarzucacRoleUzytkownikow", &T::NarzucacRoleUzytkownikow, false},
    {"NarzucacRoleKasjerow", &T::NarzucacRoleKasjerow, false},
    {"NarzucacPasekNarzedziowy", &T::NarzucacPasekNarzedziowy, false},
    {"NarzucacSklepomKontroleStatusuDoZam", &T::NarzucacSklepomKontroleStatusuDoZam, true},
    {"NarzucacSklepomUzywanieAlarmuReplikacji", &T::NarzucacSklepomUzywanieAlarmuReplikacji, false},
    {"NarzucacSklepomPowodyKorekty", &T::NarzucacSklepomPowodyKorekty, false},
    {"NarzucacSklepomJednostkiMiary", &T::NarzucacSklepomJednostkiMiary, false},
    {"NarzucacWzorceGrupowegoGenReceptur", &T::NarzucacWzorceGrupowegoGenReceptur, false},
    {"NarzucacUstawieniaAutoLogout", &T::NarzucacUstawieniaAutoLogout, false},
    {"NarzucacUstawieniaHaselUz", &T::NarzucacUstawieniaHaselUz, false},
    {"NarzucacDodatkiDoWynagrodzen", &T::NarzucacDodatkiDoWynagrodzen, false},
    {"NarzucacBankiIKontaBankowe", &T::NarzucacBankiIKontaBankowe, false},
    {"NarzucacProwizjeIOdsetki", &T::NarzucacProwizjeIOdsetki, false},
    {"NarzucacDefinicjeKodow", &T::NarzucacDefinicjeKodow, false},
    {"NarzucacMarzownik", &T::NarzucacMarzownik, false},
    {"NarzucacFlagiKrajow", &T::NarzucacFlagiKrajow, false},
};

// A missing key reads 0; the rule brings a stored value into the command's range.
struct TLiczba {
    const char* Klucz;
    int T::*Pole;
    int (*Zakres)(int);
};

const TLiczba Liczby[] = {
    {"ReplikacjaParagonow", &T::ReplikacjaParagonow, [](int v) { return v == 1 || v == 2 ? v : 0; }},
    {"StaleTekstyDokParamZCentrali", &T::StaleTekstyDokParamZCentrali, [](int v) { return v; }},
    {"JakaBlokadaMarzy", &T::JakaBlokadaMarzy, [](int v) { return std::clamp(v, 0, 1); }},
    {"NarzucacSklepomUzycieZapasuZAsort", &T::NarzucacSklepomUzycieZapasuZAsort,
     [](int v) { return v >= 0 && v <= 2 ? v : 0; }},
    {"NarzucacWymuszanieZmianyHaslaUz", &T::NarzucacWymuszanieZmianyHaslaUz,
     [](int v) { return std::clamp(v, 0, 9999); }},
    {"NarzucacSklepomCzasAlarmuReplikacji", &T::NarzucacSklepomCzasAlarmuReplikacji,
     [](int v) { return std::max(v, 0); }},
};

const std::pair<const char*, TDateTime T::*> Daty[] = {
    {"OstatniEksportZeSklepu", &T::OstatniEksportZeSklepu},
    {"PotwierdzenieEksportuZeSklepu", &T::PotwierdzenieEksportuZeSklepu},
    {"OstatniImportZCentrali", &T::OstatniImportZCentrali},
};

const std::pair<const char*, double T::*> Kwoty[] = {
    {"MarginesProcBlokCenyZak", &T::MarginesProcBlokCenyZak},
    {"MarginesPLNBlokCenyZak", &T::MarginesPLNBlokCenyZak},
};
} // namespace

void TQORPoleceniaCentraliDlaSklepu::Wczytaj()
{
    TMConfig grupa;
    Wykazy->Baza->WczytajKonfiguracje(grupa, QStringLiteral("PoleceniaZCentrali"));
    const auto parametr = [&grupa](const char* klucz) { return grupa.FindParam(QLatin1String(klucz)); };
    // Read into a copy: an error of a conversion leaves this object as it was.
    TQORPoleceniaCentraliDlaSklepu nowe(Wykazy);
    for (const TFlaga& f : Flagi) {
        const TMCfgParam* p = parametr(f.Klucz);
        nowe.*f.Pole = p != nullptr ? p->GetAsInteger() != 0 : f.GdyBrak;
    }
    for (const TLiczba& l : Liczby) {
        const TMCfgParam* p = parametr(l.Klucz);
        nowe.*l.Pole = p != nullptr ? l.Zakres(p->GetAsInteger()) : 0;
    }
    for (const auto& [klucz, pole] : Daty) {
        const TMCfgParam* p = parametr(klucz);
        nowe.*pole = p != nullptr ? p->GetAsDateTime() : TDateTime();
    }
    for (const auto& [klucz, pole] : Kwoty) {
        const TMCfgParam* p = parametr(klucz);
        nowe.*pole = p != nullptr ? p->GetAsExtended() : 0.0;
    }
    const TMCfgParam* blokady = parametr("SpecjalneBlokadyWSklepie");
    nowe.SpecjalneBlokadyWSklepie = blokady != nullptr ? blokady->GetAsString().trimmed() : QString();
    *this = nowe;
}
