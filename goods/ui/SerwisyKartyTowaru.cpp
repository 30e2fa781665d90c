#include "goods/ui/SerwisyKartyTowaru.h"

namespace
{

TSerwisyKartyTowaru& Rejestr()
{
    static TSerwisyKartyTowaru uslugi;
    return uslugi;
}

} // namespace

// The card runs on the main thread only, so the services need no lock.
void ZarejestrujSerwisyKartyTowaru(TSerwisyKartyTowaru uslugi)
{
    Rejestr() = std::move(uslugi);
}

const TSerwisyKartyTowaru& SerwisyKartyTowaru()
{
    return Rejestr();
}
