/*
 * Loads lot-handling profiles from the configuration into a list that owns them and whose
 * positions are the profile numbers. WczytajProfilePrtMag first checks that lots are in use, then
 * WypelnijProfilePrtMag sets each record to its defaults and lays the stored keys over them,
 * stopping at the first number without a name. The lookups give pointers or references to records
 * inside the list, so these must not be kept once it is emptied or refilled.
 */
#include "config/QORProfilPrtMag.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// Keeps two cases apart: no value means the key is missing, so the caller keeps its default or
// tries an older key, while text that is no number counts as 0.
std::optional<int> Liczba(const TMConfig& k, int numer, const QString& klucz)
{
    const TMCfgParam* p = PodajParametrProfilu(k, numer, klucz);
    if (p == nullptr)
        return std::nullopt;
    bool ok = false;
    const int v = p->GetValue().trimmed().toInt(&ok);
    return ok ? v : 0;
}

// A choice of lots: 0 and 2 as they stand, anything else 1.
int Wybor(int v)
{
    return v == 0 || v == 2 ? v : 1;
}

} // namespace

void InicjujProfilPrtMag(TQORProfilPrtMag& profil, bool domyslny)
{
    // Assigning a fresh record clears whatever an earlier load left in any field.
    profil = TQORProfilPrtMag();
    if (domyslny)
        profil.Nazwa = TMLgTools::GetString(u"QorWyDok_FQorProf"_s, u"ProfilNazwa"_s, u"Domyślny"_s);
}

TMCfgParam* PodajParametrProfilu(const TMConfig& konfiguracja, int numer, const QString& klucz)
{
    // Profile 3 with key "Nazwa" gives "A03_Nazwa". The width is only a minimum, so number 100
    // gives "A100_Nazwa".
    return konfiguracja.FindParam(u"A%1_%2"_s.arg(numer, 2, 10, QChar(u'0')).arg(klucz.trimmed()));
}

bool WczytajProfilZKonfiguracji(TQORProfilPrtMag& profil, const TMConfig& k, int n)
{
    // The name key decides whether the profile exists, so it is tested before any field is
    // written. A name that is present but empty still counts.
    const TMCfgParam* nazwa = PodajParametrProfilu(k, n, u"Nazwa"_s);
    if (nazwa == nullptr)
        return false;
    profil.Nazwa = nazwa->GetValue().trimmed();
    profil.NarzuconyZCentrali = Liczba(k, n, u"NarzuconyZCentrali"_s).value_or(0) != 0;
    // The older key is read only when the newer one is missing; an unreadable newer value already
    // counts as 0 and wins.
    if (auto v = Liczba(k, n, u"PartieWOkresieOtwartym"_s); v || (v = Liczba(k, n, u"DostawaAutoNowaPartia"_s)))
        profil.PartieWOkresieOtwartym = *v != 0;
    if (auto v = Liczba(k, n, u"FormatkaNowejPartii"_s); v && *v >= 0 && *v <= 5)
        profil.FormatkaNowejPartii = *v;
    // A number outside 0 to 2 keeps the default 1, but unreadable text arrives as 0, which is in
    // range and is stored.
    if (auto v = Liczba(k, n, u"UnikalnyNrPartii"_s); v && *v >= 0 && *v <= 2)
        profil.UnikalnyNrPartii = *v;
    for (int i = 0; i < 4; ++i)
        if (const TMCfgParam* p = PodajParametrProfilu(k, n, u"DodOpisPartii%1"_s.arg(i + 1)))
            profil.DodOpisPartii[i] = p->GetValue().trimmed();
    const auto reczne = Liczba(k, n, u"ReczneRozliczanie"_s);
    if (auto v = Liczba(k, n, u"WyborPartiiNaKorekcieDostawy"_s); v || (v = reczne))
        profil.WyborPartiiNaKorekcieDostawy = *v != 0;
    if (auto v = Liczba(k, n, u"WyborPartiiNaKorekcieOdbiorcy"_s))
        profil.WyborPartiiNaKorekcieOdbiorcy = *v != 0;
    // The older key knows only yes and no, so a 2 there gives 1, while a 2 in the field's own key
    // stays 2.
    if (auto v = Liczba(k, n, u"WyborPartiiNaDokRozchodowym"_s))
        profil.WyborPartiiNaDokRozchodowym = Wybor(*v);
    else if (reczne)
        profil.WyborPartiiNaDokRozchodowym = *reczne != 0 ? 1 : 0;
    if (auto v = Liczba(k, n, u"WyborPartiiNaFaktOdb"_s))
        profil.WyborPartiiNaFaktOdb = Wybor(*v);
    // Must come after WyborPartiiNaDokRozchodowym is settled, because a missing key copies that
    // result.
    if (auto v = Liczba(k, n, u"WyborPartiiNaParagonieDF"_s))
        profil.WyborPartiiNaParagonieDF = Wybor(*v);
    else
        profil.WyborPartiiNaParagonieDF = profil.WyborPartiiNaDokRozchodowym;
    return true;
}

int WypelnijProfilePrtMag(TListaProfiliPrtMag& lista, TDmQORWDWykazy& wykazy)
{
    UsunProfilePrtMag(lista);
    lista.push_back(std::make_unique<TQORProfilPrtMag>());
    // Record 0 exists before anything is read, so the list is never empty and keeps the default
    // name when "A00_Nazwa" is missing.
    InicjujProfilPrtMag(*lista.front(), true);
    TMConfig konfiguracja;
    wykazy.Baza->WczytajKonfiguracje(konfiguracja, u"ProfilePrtMag"_s);
    // The numbers must run without a gap: names at 0, 1 and 3 give two profiles.
    for (int n = 0;; ++n) {
        if (n < int(lista.size())) {
            if (!WczytajProfilZKonfiguracji(*lista[n], konfiguracja, n))
                break;
            continue;
        }
        // A new record joins the list only after its name was found; otherwise it is freed on
        // leaving the loop.
        auto profil = std::make_unique<TQORProfilPrtMag>();
        InicjujProfilPrtMag(*profil, false);
        if (!WczytajProfilZKonfiguracji(*profil, konfiguracja, n))
            break;
        lista.push_back(std::move(profil));
    }
    return int(lista.size());
}

std::unique_ptr<TListaProfiliPrtMag> WczytajProfilePrtMag(TDmQORWDWykazy& wykazy)
{
    if (!wykazy.CzyPracaZPartiami())
        return nullptr;
    auto lista = std::make_unique<TListaProfiliPrtMag>();
    WypelnijProfilePrtMag(*lista, wykazy);
    return lista;
}

TQORProfilPrtMag* PodajProfilPrtMag(const TListaProfiliPrtMag& lista, int indeks)
{
    return indeks >= 0 && indeks < int(lista.size()) ? lista[indeks].get() : nullptr;
}

TQORProfilPrtMag& PodajProfilPrtMagWgIndeksu(TListaProfiliPrtMag& lista, int indeks)
{
    if (lista.empty()) {
        lista.push_back(std::make_unique<TQORProfilPrtMag>());
        InicjujProfilPrtMag(*lista.front(), true);
    }
    // Runs after the empty list was given a record, so index 0 is valid here.
    if (indeks < 0 || indeks >= int(lista.size()))
        indeks = 0;
    return *lista[indeks];
}

void UsunProfilePrtMag(TListaProfiliPrtMag& lista)
{
    // Frees the records from the last to the first.
    while (!lista.empty())
        lista.pop_back();
}

void ZwolnijProfilePrtMag(std::unique_ptr<TListaProfiliPrtMag>& lista)
{
    if (lista)
        UsunProfilePrtMag(*lista);
    lista.reset();
}

bool CzyProfilPaszportowRoslin(const TQORProfilPrtMag& profil)
{
    // The name alone marks this profile, so renaming it changes the answer.
    return TxTools::Compare(profil.Nazwa, u"paszporty roślin"_s, true) == 0;
}
