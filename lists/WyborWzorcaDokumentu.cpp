#include "lists/WyborWzorcaDokumentu.h"

#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"

int WybierzWzorzecZWykazuWTle(TDmQORWDWykazy* wykazy)
{
    TQORWykLadWTle_DokFiltryStale stale;
    stale.UstawTypDok(0, wykazy, 998, false);
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy, stale);
    TQORWykLadWTle_DzialanieOkna& dzialanie = lista->PodajDzialanieOkna();
    dzialanie.UstawWyborJednego(false);
    return lista->PokazOkno() ? dzialanie.WybranyId : -1;
}
