/*
 * Passes the data of a stock lot to a label printing function registered at run time. The overload
 * taking a loaded lot copies its fields into a plain structure and forwards that to the other one.
 */
#include "exchange/QORPartiaDlaEtykiety.h"

#include "documents/QORPrtMag.h"
#include "platform/korvel/PunktyRejestracji.h"

namespace
{
TDrukEtykietyPartii& Druk()
{
    static TDrukEtykietyPartii druk;
    return druk;
}

// The variable exists only for its initialiser, which reports this registration point at load
// time. The lambda runs when asked, so it sees a function registered later.
[[maybe_unused]] const bool ZgloszonyPunktDruk =
    PunktyRejestracji::Zglos(QStringLiteral("UstawDrukEtykietyPartii"), [] { return bool(Druk()); });
} // namespace

void UstawDrukEtykietyPartii(TDrukEtykietyPartii druk)
{
    Druk() = std::move(druk);
}

void DrukujEtykietePartii(TDmQORWDWykazy* wykazy, int towId, const TQORPartiaDlaEtykiety& partia)
{
    // Calling an empty std::function would throw, so an unregistered printer is passed over
    // silently.
    if (Druk())
        Druk()(wykazy, towId, partia);
}

TQORPartiaDlaEtykiety PartiaDlaEtykiety(TQORPrtMag& partia)
{
    TQORPartiaDlaEtykiety e;
    e.PMId = partia.PMId;
    e.NrPartii = partia.NrPartii;
    e.NrDostawy = partia.NrDostawy;
    e.Opis1 = partia.PodajSzczegol(101);
    e.Opis2 = partia.PodajSzczegol(102);
    e.Opis3 = partia.PodajSzczegol(103);
    e.Opis4 = partia.PodajSzczegol(104);
    e.DataWazn = partia.DataWazn;
    e.Data = partia.Data;
    e.CenaZak = partia.CenaZak;
    e.Stawka = partia.Stawka;
    e.Dostarczono = partia.Dostarczono;
    e.Pozostalo = partia.Pozostalo;
    return e;
}

void DrukujEtykietePartii(TQORPrtMag& partia)
{
    DrukujEtykietePartii(partia.Wykazy, partia.TowId, PartiaDlaEtykiety(partia));
}
