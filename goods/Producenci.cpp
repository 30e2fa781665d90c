/*
 * Reaches a producer's data through a contractor record created and loaded anew for each call. No
 * record is kept here between calls, so storing the counter is a load, a change and a save of its
 * own.
 */
#include "goods/Producenci.h"

#include "contractors/DmQORKontrahent.h"
#include "framework/DmQORWDBase.h"

namespace
{

TDmQORWDBase::TModul<TDmQORKontrahent> Producent(TDmQORWDWykazy* wykazy, int kontrId)
{
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy);
    k->Wczytaj(kontrId);
    return k;
}

} // namespace

QString PodajKodProducenta(TDmQORWDWykazy* wykazy, int kontrId)
{
    return Producent(wykazy, kontrId)->PodajKodKontr().trimmed();
}

int PodajLicznikArtykulow(TDmQORWDWykazy* wykazy, int kontrId)
{
    return Producent(wykazy, kontrId)->PodajLicznikArtykulow();
}

void UstawLicznikArtykulow(TDmQORWDWykazy* wykazy, int kontrId, int licznik)
{
    auto k = Producent(wykazy, kontrId);
    k->UstawLicznikArtykulow(licznik);
    k->Zapisz();
}
