/*
 * Opens the document list limited to one document type, lets the user pick an entry and returns
 * its id. The type goes into the fixed filters before the list is created from them.
 */
#include "lists/WyborWzorcaDokumentu.h"

#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"

int WybierzDokumentZWykazuWTle(TDmQORWDWykazy* wykazy, int typDok, const QString& tytul)
{
    TQORWykLadWTle_DokFiltryStale stale;
    stale.UstawTypDok(0, wykazy, typDok, false);
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy, stale);
    TQORWykLadWTle_DzialanieOkna& dzialanie = lista->PodajDzialanieOkna();
    dzialanie.UstawWyborJednego(false);
    if (!tytul.isEmpty())
        dzialanie.TytulOkna = tytul;
    // WybranyId counts only when the window was accepted; dzialanie refers into lista, so it is
    // read while the list still exists.
    return lista->PokazOkno() ? dzialanie.WybranyId : -1;
}

int WybierzWzorzecZWykazuWTle(TDmQORWDWykazy* wykazy)
{
    return WybierzDokumentZWykazuWTle(wykazy, 998);
}
