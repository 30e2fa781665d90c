/*
 * Keeps the program's one consent print function, empty until UstawDrukujZgody sets it and handed
 * out by reference through PodajDrukujZgody.
 */
#include "customers/DrukZgod.h"

#include <utility>

namespace DrukZgod_detail
{

TDrukujZgody& Druk()
{
    static TDrukujZgody druk;
    return druk;
}

} // namespace DrukZgod_detail

void UstawDrukujZgody(TDrukujZgody druk)
{
    DrukZgod_detail::Druk() = std::move(druk);
}

const TDrukujZgody& PodajDrukujZgody()
{
    return DrukZgod_detail::Druk();
}
