/*
 * Holds the state of one set component and its goods entries, and tracks in FZmieniony whether it
 * has changed. The setters raise the flag only when the value differs, while Wyczysc raises it
 * without comparing, so a new object starts as changed. Only UstawZmieniony can lower it, so a
 * caller that fills the object and wants it unchanged does that last. Access by position goes
 * through CzyPozycja, which turns an index outside the entries into a neutral answer or no action.
 */
#include "goods/QORSkladnik.h"

#include <utility>

namespace
{

template <class T> void Ustaw(T& pole, const T& v, bool& zmieniony)
{
    if (pole == v)
        return;
    pole = v;
    zmieniony = true;
}

bool Rozne(Currency a, Currency b)
{
    return (a - b).Abs() >= Currency::FromRaw(1);
}

} // namespace

TQORSkladnik::TQORSkladnik()
{
    Wyczysc();
}

void TQORSkladnik::Wyczysc()
{
    FSkWzId = -1;
    FNazwa.clear();
    FTowIdWzorca = -1;
    FCena = Currency();
    FIlosc = Currency::FromInt(1);
    FObowiazkowy = true;
    FTowary.clear();
    FWyborWielu = FCzyDodatek = FRozneCeny = FWyliczenieCeny = false;
    FZmieniony = true;
}

void TQORSkladnik::UstawSkWzId(int v)
{
    Ustaw(FSkWzId, v, FZmieniony);
}

void TQORSkladnik::UstawNazwe(const QString& v)
{
    Ustaw(FNazwa, v, FZmieniony);
}

void TQORSkladnik::UstawTowIdWzorca(int v)
{
    Ustaw(FTowIdWzorca, v, FZmieniony);
}

void TQORSkladnik::UstawCene(Currency v)
{
    Ustaw(FCena, v, FZmieniony);
}

void TQORSkladnik::UstawIlosc(Currency v)
{
    Ustaw(FIlosc, v, FZmieniony);
}

void TQORSkladnik::UstawObowiazkowy(bool v)
{
    Ustaw(FObowiazkowy, v, FZmieniony);
}

void TQORSkladnik::UstawCzyDodatek(bool v)
{
    Ustaw(FCzyDodatek, v, FZmieniony);
}

void TQORSkladnik::UstawWyborWielu(bool v)
{
    if (FWyborWielu == v)
        return;
    FWyborWielu = v;
    FZmieniony = true;
    if (v)
        return;
    // The first marked entry keeps its mark and later ones lose it: marks off, on, on become off,
    // on, off.
    bool pierwszy = true;
    for (TTowarNazwa& t : FTowary)
        if (t.Domyslny) {
            t.Domyslny = pierwszy;
            pierwszy = false;
        }
}

void TQORSkladnik::UstawRozneCeny(bool v)
{
    if (FRozneCeny == v)
        return;
    FRozneCeny = v;
    FZmieniony = true;
    if (!v)
        FWyliczenieCeny = false;
}

void TQORSkladnik::UstawWyliczenieCeny(bool v)
{
    // FRozneCeny is read at the moment of the call, so UstawRozneCeny(true) must come first; in
    // the other order the request is dropped and not remembered.
    Ustaw(FWyliczenieCeny, v && FRozneCeny, FZmieniony);
}

const TTowarNazwa* TQORSkladnik::PodajTowar(int i) const
{
    return CzyPozycja(i) ? &FTowary[i] : nullptr;
}

int TQORSkladnik::PodajTowId(int i) const
{
    return CzyPozycja(i) ? FTowary[i].TowId : -1;
}

QString TQORSkladnik::PodajNazweTowaru(int i) const
{
    return CzyPozycja(i) ? FTowary[i].Nazwa : QString();
}

bool TQORSkladnik::CzyDomyslny(int i) const
{
    return CzyPozycja(i) && FTowary[i].Domyslny;
}

bool TQORSkladnik::CzyCenaZKartyTow(int i) const
{
    return CzyPozycja(i) && FTowary[i].CenaZKartyTow;
}

Currency TQORSkladnik::PodajCeneTowaru(int i) const
{
    return CzyPozycja(i) ? FTowary[i].Cena : Currency();
}

Currency TQORSkladnik::PodajIloscTowaru(int i) const
{
    return CzyPozycja(i) ? FTowary[i].Ilosc : Currency();
}

void TQORSkladnik::DodajTowar(int towId, const QString& nazwa, bool cenaZKartyTow, Currency ilosc,
                              Currency cena, bool domyslny)
{
    // The braces follow the field order of TTowarNazwa, not the parameter order: cena comes before
    // ilosc here. Both are Currency, so reordering those fields in the struct would swap them
    // without a compile error.
    FTowary.push_back({towId, nazwa, domyslny, cenaZKartyTow, cena, ilosc});
    FZmieniony = true;
}

bool TQORSkladnik::UsunTowar(int i)
{
    if (!CzyPozycja(i))
        return false;
    FTowary.erase(FTowary.begin() + i);
    FZmieniony = true;
    return true;
}

void TQORSkladnik::ZamienTowary(int a, int b)
{
    if (!CzyPozycja(a) || !CzyPozycja(b))
        return;
    std::swap(FTowary[a], FTowary[b]);
    FZmieniony = true;
}

bool TQORSkladnik::UstawDomyslny(int i, bool v)
{
    if (!CzyPozycja(i) || FTowary[i].Domyslny == v)
        return false;
    FZmieniony = true;
    FTowary[i].Domyslny = v;
    // With multiple choice the other marks may stay, and taking a mark off does not move it to
    // another entry, so the component may end up with no default.
    if (!v || FWyborWielu)
        return false;
    for (int k = 0; k < PodajLiczbeTowarow(); ++k)
        if (k != i && FTowary[k].Domyslny) {
            FTowary[k].Domyslny = false;
            return true;
        }
    return false;
}

void TQORSkladnik::UstawCeneZKartyTow(int i, bool v)
{
    if (CzyPozycja(i))
        Ustaw(FTowary[i].CenaZKartyTow, v, FZmieniony);
}

void TQORSkladnik::UstawCeneTowaru(int i, Currency v)
{
    if (CzyPozycja(i) && Rozne(FTowary[i].Cena, v)) {
        FTowary[i].Cena = v;
        FZmieniony = true;
    }
}

void TQORSkladnik::UstawIloscTowaru(int i, Currency v)
{
    if (CzyPozycja(i) && Rozne(FTowary[i].Ilosc, v)) {
        FTowary[i].Ilosc = v;
        FZmieniony = true;
    }
}

Currency TQORSkladnik::PodajCeneDoZapisu() const
{
    if (!FRozneCeny)
        return FCena;
    // Starts at 0, so entry prices of 12, 15 and 9 give 15, and an empty list gives 0.
    Currency najwyzsza;
    for (const TTowarNazwa& t : FTowary)
        if (t.Cena > najwyzsza)
            najwyzsza = t.Cena;
    return najwyzsza;
}
