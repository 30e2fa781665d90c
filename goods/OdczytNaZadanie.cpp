/*
 * Keeps batch reads back, one per kind, beside the union of their ids, and runs them together when
 * a look-up names one of those ids.
 */
#include "goods/OdczytNaZadanie.h"

#include <utility>

void TOdczytNaZadanie::Odloz(int rodzaj, const QVariantList& idy,
                             std::function<void(const QVariantList&)> czytaj)
{
    if (idy.isEmpty())
        FOdlozone.erase(rodzaj);
    else
        FOdlozone[rodzaj] = {idy, std::move(czytaj)};
    // Rebuilt from what remains, since an id of the replaced read may still belong to another
    // kind.
    FIdy.clear();
    for (const auto& [r, odlozony] : FOdlozone)
        for (const QVariant& id : odlozony.Idy)
            FIdy.insert(id.toInt());
}

void TOdczytNaZadanie::Przed(int id)
{
    if (!FIdy.contains(id))
        return;
    // Taken out first: the reads' own look-ups find none put off.
    const std::map<int, TOdlozony> odlozone = std::exchange(FOdlozone, {});
    FIdy.clear();
    for (const auto& [rodzaj, odlozony] : odlozone)
        odlozony.Czytaj(odlozony.Idy);
}
