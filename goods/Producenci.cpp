#include "goods/Producenci.h"

#include "framework/QORWDError.h"

#include <QMutex>

namespace Producenci_detail
{

struct TRejestr {
    QMutex Blokada;
    TProducenci Producenci;
};

TRejestr& Rejestr()
{
    static TRejestr r;
    return r;
}

TProducenci Zarejestrowani()
{
    auto& r = Rejestr();
    QMutexLocker blokada(&r.Blokada);
    return r.Producenci;
}

} // namespace Producenci_detail

void ZarejestrujProducentow(TProducenci producenci)
{
    auto& r = Producenci_detail::Rejestr();
    QMutexLocker blokada(&r.Blokada);
    r.Producenci = std::move(producenci);
}

QString PodajKodProducenta(TDmQORWDWykazy* wykazy, int kontrId)
{
    const auto czytnik = Producenci_detail::Zarejestrowani().PodajKod;
    return czytnik ? czytnik(wykazy, kontrId).trimmed() : QString();
}

int PodajLicznikArtykulow(TDmQORWDWykazy* wykazy, int kontrId)
{
    const auto czytnik = Producenci_detail::Zarejestrowani().PodajLicznikArtykulow;
    if (!czytnik)
        throw EQORWDError(2001);
    return czytnik(wykazy, kontrId);
}

void UstawLicznikArtykulow(TDmQORWDWykazy* wykazy, int kontrId, int licznik)
{
    const auto zapis = Producenci_detail::Zarejestrowani().UstawLicznikArtykulow;
    if (!zapis)
        throw EQORWDError(2001);
    zapis(wykazy, kontrId, licznik);
}
