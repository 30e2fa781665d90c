/*
 * Loads one configuration group into the fields of a command object, driven by tables that pair a
 * key with a pointer to the member it fills. Wczytaj walks the tables of flags, numbers, dates and
 * amounts in turn and then reads one text by itself. What a missing key gives is decided here, so
 * after a load the member initialisers no longer count. The values are gathered in a temporary
 * object that replaces this one in a single assignment at the end.
 */
#include "config/QORPoleceniaCentraliDlaSklepu.h"

#include "config/DmQORWDWykazy.h"
#include "platform/qordb/OdczytOgraniczen.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

namespace
{
using T = TQORPoleceniaCentraliDlaSklepu;

// What a stored value that is no whole number gives: a command that restricts the shop (a lock, an
// imposition, a permission) gives its restricting side; the replication's own settings read it as 0.
enum TGdyNieczytelna { Zero, Zakaz, Wolno };

// GdyBrak applies when the key is missing, GdyNieczytelna when the key is there but its text is no
// whole number. The two are independent: WolnoDodawacKodyEAN is true when missing, yet an
// unreadable value falls to the forbidding side, false.
struct TFlaga {
    const char* Klucz;
    bool T::*Pole;
    bool GdyBrak;
    TGdyNieczytelna GdyNieczytelna = Zero;
};

// A row that leaves out the fourth value gets Zero and is read as a plain integer. Zakaz suits a
// flag whose true side restricts the shop, Wolno one whose true side permits something, so
// choosing the wrong one would turn an unreadable value into a permission. The order of the rows
// does not matter, since each fills its own member.
const TFlaga Flagi[] = {
    {"EksportPelny", &T::EksportPelny, true},
    {"ReplikacjaSzyfrowana", &T::ReplikacjaSzyfrowana, false},
    {"ReplikacjaSzablonowMenu", &T::ReplikacjaSzablonowMenu, true},
    {"ReplikacjaRegulPunktowych", &T::ReplikacjaRegulPunktowych, false},
    {"SumowaniePunktowWCentrali", &T::SumowaniePunktowWCentrali, false},
    {"NaliczaniePktLojWCentrali", &T::NaliczaniePktLojWCentrali, false, Zakaz},
    {"CentralnaObslugaReklamacji", &T::CentralnaObslugaReklamacji, false},
    {"WyborWSklepieReplikowanychTypowDok", &T::WyborWSklepieReplikowanychTypowDok, false},
    {"HZCPromocjaWSklepieZnosiBlokadeCenSp", &T::HZCPromocjaWSklepieZnosiBlokadeCenSp, false, Wolno},
    {"BlokadaWzorcowPrzesuniec", &T::BlokadaWzorcowPrzesuniec, true, Zakaz},
    {"BlokadaWzorcowReceptur", &T::BlokadaWzorcowReceptur, true, Zakaz},
    {"BlokadaWzorcowZbiorczychReceptur", &T::BlokadaWzorcowZbiorczychReceptur, true, Zakaz},
    {"DokPrzesunieciaTylkoWzorce", &T::DokPrzesunieciaTylkoWzorce, false, Zakaz},
    {"StaleTekstyDokZCentrali", &T::StaleTekstyDokZCentrali, false, Zakaz},
    {"ReplikacjaTowarowWTrybieZgodnosci", &T::ReplikacjaTowarowWTrybieZgodnosci, true},
    {"ReplikowacMniejDanychDoCentrali", &T::ReplikowacMniejDanychDoCentrali, false},
    {"WolnoDodawacKodyEAN", &T::WolnoDodawacKodyEAN, true, Wolno},
    {"WolnoDodawacKodyWazone", &T::WolnoDodawacKodyWazone, true, Wolno},
    {"WolnoDodawacKodyInne", &T::WolnoDodawacKodyInne, true, Wolno},
    {"NarzucacSklepomBlokadeWydrukuEtykiet", &T::NarzucacSklepomBlokadeWydrukuEtykiet, true, Zakaz},
    {"NarzucacSklepomStraty", &T::NarzucacSklepomStraty, true, Zakaz},
    {"NarzucacSklepomZapasGenZamAsort", &T::NarzucacSklepomZapasGenZamAsort, true, Zakaz},
    {"NarzucacUzytkownikowNaSklepy", &T::NarzucacUzytkownikowNaSklepy, false, Zakaz},
    {"NarzucacRoleUzytkownikow", &T::NarzucacRoleUzytkownikow, false, Zakaz},
    {"NarzucacRoleKasjerow", &T::NarzucacRoleKasjerow, false, Zakaz},
    {"NarzucacPasekNarzedziowy", &T::NarzucacPasekNarzedziowy, false, Zakaz},
    {"NarzucacSklepomKontroleStatusuDoZam", &T::NarzucacSklepomKontroleStatusuDoZam, true, Zakaz},
    {"NarzucacSklepomUzywanieAlarmuReplikacji", &T::NarzucacSklepomUzywanieAlarmuReplikacji, false, Zakaz},
    {"NarzucacSklepomPowodyKorekty", &T::NarzucacSklepomPowodyKorekty, false, Zakaz},
    {"NarzucacSklepomJednostkiMiary", &T::NarzucacSklepomJednostkiMiary, false, Zakaz},
    {"NarzucacWzorceGrupowegoGenReceptur", &T::NarzucacWzorceGrupowegoGenReceptur, false, Zakaz},
    {"NarzucacUstawieniaAutoLogout", &T::NarzucacUstawieniaAutoLogout, false, Zakaz},
    {"NarzucacUstawieniaHaselUz", &T::NarzucacUstawieniaHaselUz, false, Zakaz},
    {"NarzucacDodatkiDoWynagrodzen", &T::NarzucacDodatkiDoWynagrodzen, false, Zakaz},
    {"NarzucacBankiIKontaBankowe", &T::NarzucacBankiIKontaBankowe, false, Zakaz},
    {"NarzucacProwizjeIOdsetki", &T::NarzucacProwizjeIOdsetki, false, Zakaz},
    {"NarzucacDefinicjeKodow", &T::NarzucacDefinicjeKodow, false, Zakaz},
    {"NarzucacMarzownik", &T::NarzucacMarzownik, false, Zakaz},
    {"NarzucacFlagiKrajow", &T::NarzucacFlagiKrajow, false, Zakaz},
};

// A missing key reads 0; the rule brings a stored value into the command's range.
struct TLiczba {
    const char* Klucz;
    int T::*Pole;
    // Only a value found in the group passes through this rule. It is a plain function pointer, so
    // a lambda given here cannot capture anything.
    int (*Zakres)(int);
};

// The rules treat a value out of range in two ways: some replace it with 0, others move it to the
// nearest bound. A stored 5 gives 0 for ReplikacjaParagonow but 1 for JakaBlokadaMarzy.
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

// Moments are taken as the parameter converts them, with no range check; a missing key gives a
// default TDateTime.
const std::pair<const char*, TDateTime T::*> Daty[] = {
    {"OstatniEksportZeSklepu", &T::OstatniEksportZeSklepu},
    {"PotwierdzenieEksportuZeSklepu", &T::PotwierdzenieEksportuZeSklepu},
    {"OstatniImportZCentrali", &T::OstatniImportZCentrali},
};

// Margins keep their sign and size as stored, and a missing key gives 0.0.
const std::pair<const char*, double T::*> Kwoty[] = {
    {"MarginesProcBlokCenyZak", &T::MarginesProcBlokCenyZak},
    {"MarginesPLNBlokCenyZak", &T::MarginesPLNBlokCenyZak},
};
} // namespace

// Wykazy and its Baza must be set before this call, as both are used at once. The final assignment
// copies the Wykazy pointer too, which is harmless because the temporary object was built with the
// same one.
void TQORPoleceniaCentraliDlaSklepu::Wczytaj()
{
    TMConfig grupa;
    Wykazy->Baza->WczytajKonfiguracje(grupa, QStringLiteral("PoleceniaZCentrali"));
    // Gives null for a key that is not in the group, so each use below tests the pointer before
    // reading. The pointers are used only while the local grupa exists.
    const auto parametr = [&grupa](const char* klucz) { return grupa.FindParam(QLatin1String(klucz)); };
    // Read into a copy: an error of a conversion leaves this object as it was.
    TQORPoleceniaCentraliDlaSklepu nowe(Wykazy);
    for (const TFlaga& f : Flagi) {
        const TMCfgParam* p = parametr(f.Klucz);
        // Three ways to a flag: a missing key takes the table's default, a Zero row counts any
        // nonzero integer as true, and the other rows hand over the value to use for unreadable
        // text, 1 for Zakaz and 0 for Wolno.
        if (p == nullptr)
            nowe.*f.Pole = f.GdyBrak;
        else if (f.GdyNieczytelna == Zero)
            nowe.*f.Pole = p->GetAsInteger() != 0;
        else
            nowe.*f.Pole = OgraniczenieZKonfiguracji(Wykazy->Baza, QStringLiteral("PoleceniaZCentrali"), *p,
                                                     f.GdyNieczytelna == Zakaz ? 1 : 0) != 0;
    }
    for (const TLiczba& l : Liczby) {
        const TMCfgParam* p = parametr(l.Klucz);
        // The rule is skipped for a missing key, so the 0 is stored directly.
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
    // The only text in the group, so it has no table; a missing key leaves it empty, and blanks
    // around a stored one are dropped.
    const TMCfgParam* blokady = parametr("SpecjalneBlokadyWSklepie");
    nowe.SpecjalneBlokadyWSklepie = blokady != nullptr ? blokady->GetAsString().trimmed() : QString();
    *this = nowe;
}
