#include "platform/qordb/QORFunkcjeUprawnien.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace QORFunkcjeUprawnien_detail
{

struct TOpisUprawnienia {
    int Kod;
    const char* Nazwa;
    bool Kasowe;
};

// Codes without a row are named by their number and are no till permissions.
constexpr std::array<TOpisUprawnienia, 12> Katalog{{
    {Uprawnienie::AdministracjaUzytkownikow, "Administracja użytkownikami", false},
    {Uprawnienie::EdycjaRol, "Edycja ról", false},
    {Uprawnienie::ObslugaNaKasach, "Obsługa na kasach", true},
    {Uprawnienie::ZnacznikKasjera1, "Rola kasjera (znacznik 1)", true},
    {Uprawnienie::ZnacznikKasjera2, "Rola kasjera (znacznik 2)", true},
    {Uprawnienie::LogowanieDoProgramow, "Logowanie do programów", false},
    {Uprawnienie::ZnacznikRoli1, "Rola użytkownika (znacznik 1)", false},
    {Uprawnienie::ZnacznikRoli2, "Rola użytkownika (znacznik 2)", false},
    {Uprawnienie::PrzydzialSklepowOpiekuna, "Przydział sklepów opiekuna", false},
    {Uprawnienie::UzytkownikSklepuInternetowego, "Użytkownik sklepu internetowego Shoper", false},
    {Uprawnienie::Kierowca, "Kierowca", false},
    {Uprawnienie::PrzywracanieRol, "Przywracanie ról", false},
}};

// (code, the code it needs): administering users, editing roles and the other office work need the log-in.
constexpr std::array<std::pair<int, int>, 4> Wymagane{{
    {Uprawnienie::AdministracjaUzytkownikow, Uprawnienie::LogowanieDoProgramow},
    {Uprawnienie::EdycjaRol, Uprawnienie::LogowanieDoProgramow},
    {Uprawnienie::PrzydzialSklepowOpiekuna, Uprawnienie::LogowanieDoProgramow},
    {Uprawnienie::PrzywracanieRol, Uprawnienie::EdycjaRol},
}};

const TOpisUprawnienia* Opis(int kod)
{
    for (const TOpisUprawnienia& o : Katalog)
        if (o.Kod == kod)
            return &o;
    return nullptr;
}

void UstawZnaczniki(TQORUprawnienia& u, int indeks, int pierwszy, int drugi)
{
    u >> pierwszy >> drugi;
    if (indeks & 1)
        u << pierwszy;
    if (indeks & 2)
        u << drugi;
}

int OdczytajZnaczniki(const TQORUprawnienia& u, int pierwszy, int drugi)
{
    return (u.Contains(pierwszy) ? 1 : 0) + (u.Contains(drugi) ? 2 : 0);
}

} // namespace QORFunkcjeUprawnien_detail

using namespace QORFunkcjeUprawnien_detail;

QString NazwaUprawnienia(int kod)
{
    const TOpisUprawnienia* o = Opis(kod);
    return o ? QString::fromUtf8(o->Nazwa) : u"Uprawnienie %1"_s.arg(kod);
}

bool CzyToJestUprawnienieKasowe(int kod)
{
    const TOpisUprawnienia* o = Opis(kod);
    return o && o->Kasowe;
}

TQORUprawnienia LogiczniePoprawUprawnienia(TQORUprawnienia& uprawnienia, const TQORUprawnienia* poprzednie)
{
    // Rules may chain (294 needs 1, which needs 60): repeat until nothing moves.
    for (bool zmiana = true; zmiana;) {
        zmiana = false;
        for (const auto& [kod, wymagany] : Wymagane) {
            if (!uprawnienia.Contains(kod) || uprawnienia.Contains(wymagany))
                continue;
            if (poprzednie && poprzednie->Contains(wymagany) && poprzednie->Contains(kod))
                uprawnienia >> kod;
            else
                uprawnienia << wymagany;
            zmiana = true;
        }
    }
    TQORUprawnienia wymuszone;
    for (const auto& [kod, wymagany] : Wymagane)
        if (uprawnienia.Contains(kod))
            wymuszone << wymagany;
    return wymuszone;
}

void ZakodujRoleUzytkownikaDoUprawnien(TQORUprawnienia& uprawnienia, int numerRoli)
{
    if (numerRoli > 4)
        ZakodujRoleKasjeraDoUprawnien(uprawnienia, numerRoli - 4);
    else if (numerRoli >= 1)
        UstawZnaczniki(uprawnienia, numerRoli - 1, Uprawnienie::ZnacznikRoli1, Uprawnienie::ZnacznikRoli2);
}

void ZakodujRoleKasjeraDoUprawnien(TQORUprawnienia& uprawnienia, int poziom)
{
    if (poziom < 1 || poziom > 4)
        return;
    UstawZnaczniki(uprawnienia, poziom - 1, Uprawnienie::ZnacznikKasjera1, Uprawnienie::ZnacznikKasjera2);
}

int DekodujRoleUzytkownikaZUprawnien(const TQORUprawnienia& uprawnienia)
{
    return 1 + OdczytajZnaczniki(uprawnienia, Uprawnienie::ZnacznikRoli1, Uprawnienie::ZnacznikRoli2);
}

int DekodujRoleKasjeraZUprawnien(const TQORUprawnienia& uprawnienia)
{
    return 5 + OdczytajZnaczniki(uprawnienia, Uprawnienie::ZnacznikKasjera1, Uprawnienie::ZnacznikKasjera2);
}
