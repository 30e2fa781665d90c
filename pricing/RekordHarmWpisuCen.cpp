/*
 * Implements the schedule-entry record used by the lists by forwarding to a TDmQORHarmWpis of its
 * own, created with the object.
 */
#include "pricing/RekordHarmWpisuCen.h"

#include "pricing/DmQORHarmWpis.h"

TRekordHarmWpisuCen::TRekordHarmWpisuCen(TDmQORWDWykazy& wykazy)
    : FWpis(TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, &wykazy))
{
}

// Defaulted here because the header only forward-declares TDmQORHarmWpis, while this file sees its
// full definition.
TRekordHarmWpisuCen::~TRekordHarmWpisuCen() = default;

void TRekordHarmWpisuCen::Nowy()
{
    FWpis->Nowy();
}

void TRekordHarmWpisuCen::Wczytaj(int id)
{
    FWpis->Wczytaj(id);
}

bool TRekordHarmWpisuCen::Edytuj()
{
    return FWpis->Edytuj();
}

int TRekordHarmWpisuCen::PodajId() const
{
    return FWpis->PodajId();
}

int TRekordHarmWpisuCen::PodajTyp() const
{
    return FWpis->PodajTyp();
}

void TRekordHarmWpisuCen::UstawTyp(int typ)
{
    FWpis->UstawTyp(typ);
}

int TRekordHarmWpisuCen::PodajStatus() const
{
    return FWpis->PodajStan();
}

void TRekordHarmWpisuCen::KopiujZ(const TRekordHarmWpisu& zrodlo)
{
    // A source of another class is ignored, leaving this entry unchanged.
    if (const auto* z = dynamic_cast<const TRekordHarmWpisuCen*>(&zrodlo))
        FWpis->KopiujZ(&z->Wpis());
}
