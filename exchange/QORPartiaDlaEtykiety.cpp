#include "exchange/QORPartiaDlaEtykiety.h"

namespace
{
TDrukEtykietyPartii& Druk()
{
    static TDrukEtykietyPartii druk;
    return druk;
}
} // namespace

void UstawDrukEtykietyPartii(TDrukEtykietyPartii druk)
{
    Druk() = std::move(druk);
}

void DrukujEtykietePartii(TDmQORWDWykazy* wykazy, int towId, const TQORPartiaDlaEtykiety& partia)
{
    if (Druk())
        Druk()(wykazy, towId, partia);
}
