#include "goods/ui/UslugiKartyTowaru.h"

namespace
{

TUslugiKartyTowaru& Rejestr()
{
    static TUslugiKartyTowaru uslugi;
    return uslugi;
}

} // namespace

// The card runs on the main thread only, so the services need no lock.
void ZarejestrujUslugiKartyTowaru(TUslugiKartyTowaru uslugi)
{
    Rejestr() = std::move(uslugi);
}

const TUslugiKartyTowaru& UslugiKartyTowaru()
{
    return Rejestr();
}
