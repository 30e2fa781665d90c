/*
 * Keeps the quantity balance of one invoice line before and after a correction: what the line
 * holds in each state and how much of it is already tied to lots. Callers set the quantities
 * first, then trim a wanted amount with the Ogranicz methods and only then book it with the Dodaj
 * methods, which check no limit themselves. Quantities are rounded to 3 places after each step so
 * that comparisons with zero stay exact.
 */
#include "documents/QORRoKorPozycja.h"

#include "documents/ListyWlasne.h"

namespace
{
bool Ogranicz(Currency wolne, Currency& ilosc)
{
    // The cap comes before the floor because the free amount can itself be negative: with -2 free
    // and 5 wanted, the quantity becomes -2 and then 0, and the result is false.
    if (ilosc > wolne)
        ilosc = wolne;
    if (ilosc <= Currency())
        ilosc = Currency();
    return !ilosc.IsZero();
}
} // namespace

TQORRoKorPozycja::TQORRoKorPozycja(int kolejnosc) : Kolejnosc(kolejnosc)
{
}

void TQORRoKorPozycja::UstawPrzedKorekta(int16_t stawka, Currency ilosc, Currency cena, Currency cenaMag)
{
    StawkaPrzed = stawka;
    IloscPrzed = ilosc;
    CenaPrzed = cena;
    CenaMagPrzed = cenaMag;
}

void TQORRoKorPozycja::UstawPoKorekcie(int16_t stawka, Currency ilosc, Currency cena, Currency cenaMag)
{
    StawkaPo = stawka;
    IloscPo = ilosc;
    CenaPo = cena;
    CenaMagPo = cenaMag;
}

TQORRoKorSprzedazPartii* TQORRoKorPozycja::PodajSprzedaz(int indeks) const
{
    return ElementListy(FSprzedaz, indeks);
}

void TQORRoKorPozycja::WyczyscSprzedaz()
{
    WyczyscOdKonca(FSprzedaz);
}

TQORRoKorSprzedazPartii* TQORRoKorPozycja::SzukajSprzedazy(int pmId, int& pozycja, int gora, int dol) const
{
    return SzukajBinarnie(FSprzedaz, pmId, pozycja, gora, dol, [](const TQORRoKorSprzedazPartii& s) { return s.PMId; });
}

Currency TQORRoKorPozycja::PodajSprzedanePrzed(int pmId) const
{
    Currency suma;
    for (const auto& s : FSprzedaz)
        if ((pmId == -1 || s->PMId == pmId) && !s->SprzedanePrzed.IsZero())
            suma = (suma + s->SprzedanePrzed).Round(3);
    return suma;
}

Currency TQORRoKorPozycja::PodajSprzedanePo(int pmId) const
{
    Currency suma;
    for (const auto& s : FSprzedaz)
        if ((pmId == -1 || s->PMId == pmId) && !s->SprzedanePo.IsZero())
            suma = (suma + s->SprzedanePo).Round(3);
    return suma;
}

Currency TQORRoKorPozycja::PodajZmianeSprzedazy(int pmId) const
{
    return (PodajSprzedanePo(pmId) - PodajSprzedanePrzed(pmId)).Round(3);
}

bool TQORRoKorPozycja::OgraniczDoNieprzypisanegoPrzed(Currency& ilosc) const
{
    return Ogranicz((IloscPrzed - PodajSprzedanePrzed(-1)).Round(3), ilosc);
}

bool TQORRoKorPozycja::OgraniczDoNieprzypisanegoPo(Currency& ilosc) const
{
    return Ogranicz((IloscPo - PodajSprzedanePo(-1)).Round(3), ilosc);
}

TQORRoKorSprzedazPartii& TQORRoKorPozycja::ZnajdzLubDodajSprzedaz(int pmId)
{
    // A failed search leaves in `pozycja` the place that keeps the list sorted, which later binary
    // searches rely on. Inserting moves only the owning pointers, so references to other records
    // stay valid.
    int pozycja = 0;
    if (TQORRoKorSprzedazPartii* s = SzukajSprzedazy(pmId, pozycja, PodajLiczbeSprzedazy() - 1, 0))
        return *s;
    auto s = std::make_unique<TQORRoKorSprzedazPartii>();
    s->PMId = pmId;
    return **FSprzedaz.insert(FSprzedaz.begin() + pozycja, std::move(s));
}

void TQORRoKorPozycja::DodajSprzedanePrzed(int pmId, Currency ilosc)
{
    TQORRoKorSprzedazPartii& s = ZnajdzLubDodajSprzedaz(pmId);
    s.SprzedanePrzed = (s.SprzedanePrzed + ilosc).Round(3);
}

void TQORRoKorPozycja::DodajSprzedanePo(int pmId, Currency ilosc)
{
    TQORRoKorSprzedazPartii& s = ZnajdzLubDodajSprzedaz(pmId);
    s.SprzedanePo = (s.SprzedanePo + ilosc).Round(3);
}
