#include "goods/ui/UslugiKartyTowaru.h"

#include "documents/ZamrozonaPrzecena.h"
#include "goods/DmQORTowar.h"

bool TUslugiKartyTowaru::CzyIstniejeKomplet(TDmQORWDWykazy*, const QString&)
{
    return true;
}

bool TUslugiKartyTowaru::CzySkladnikiZestawuBezCKU(TDmQORTowar&)
{
    return false;
}

TUslugiKartyTowaru::TWzorzec TUslugiKartyTowaru::ZnajdzWzorzecAutomatyczny(TDmQORWDWykazy*, int)
{
    return {};
}

void TUslugiKartyTowaru::ZmienNazweWzorca(TDmQORWDWykazy*, int, const QString&) {}

void TUslugiKartyTowaru::ZapiszPrzeceneZKarty(TDmQORWDWykazy* wykazy, TDmQORTowar& towar, Currency staraCenaDet)
{
    ZapiszZamrozonaPrzecene(wykazy, towar, staraCenaDet);
}

bool TUslugiKartyTowaru::CzyDrukEtykiet(TDmQORWDWykazy*)
{
    return false;
}

void TUslugiKartyTowaru::DrukujEtykieteNowegoTowaru(TDmQORWDWykazy*, int) {}

void TUslugiKartyTowaru::DrukujEtykietePoZmianieCeny(TDmQORWDWykazy*, int, bool, bool, bool, bool) {}
