/*
 * Orders stock records by MagId alone, so two records for one warehouse compare equal whatever
 * their Stan.
 */
#include "app/engine/StanBuf.h"

#include "app/engine/StanRec.h"

int StanBuf::Compare(int kierunek, const DataRecBase& a, const DataRecBase& b) const
{
    const int ma = static_cast<const StanRec&>(a).MagId;
    const int mb = static_cast<const StanRec&>(b).MagId;
    const int wynik = ma > mb ? 1 : (ma < mb ? -1 : 0);
    return kierunek < 0 ? -wynik : wynik;
}

void StanBuf::CopyRec(DataRecBase& cel, const DataRecBase& zrodlo) const
{
    // The casts are unchecked: both records must be StanRec, the type NewRec creates.
    auto& c = static_cast<StanRec&>(cel);
    const auto& z = static_cast<const StanRec&>(zrodlo);
    c.MagId = z.MagId;
    c.Stan = z.Stan;
}

std::unique_ptr<DataRecBase> StanBuf::NewRec() const
{
    return std::make_unique<StanRec>();
}
