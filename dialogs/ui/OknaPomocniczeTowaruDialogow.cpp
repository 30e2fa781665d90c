#include "dialogs/ui/OknaPomocniczeTowaruDialogow.h"

#include "dialogs/ui/FmQORHistoriaDostaw.h"
#include "dialogs/ui/FmQORZdjecie.h"
#include "dialogs/ui/FmQORZewnKodTowaru.h"

void TOknaPomocniczeTowaruDialogow::PokazHistorieDostaw(TDmQORTowar& towar, bool szybki)
{
    TFmQORHistoriaDostaw::PokazHistorieDostaw(towar, szybki);
}

bool TOknaPomocniczeTowaruDialogow::PokazZdjecie(TDmQORWDWykazy* wykazy, int rodzaj, QString& plik,
                                                 bool wybor)
{
    return TFmQORZdjecie::PokazZdjecie(wykazy, plik, wybor, rodzaj);
}

bool TOknaPomocniczeTowaruDialogow::WprowadzKodTowaru(QString& kod)
{
    return TFmQORZewnKodTowaru::PodajKod(kod);
}
