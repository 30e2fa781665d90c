/*
 * Keeps up to three discount objects per contractor in the record's own object store, with the C++
 * type of a wrapper as the key of each slot. Podaj makes and loads an object on demand, while
 * Znajdz only looks, so a save touches just what was asked for earlier. Both must use the same
 * wrapper type for a slot, since the stored base object is cast back to it.
 */
#include "pricing/RabatyKontrahenta.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/ObiektKontrahenta.h"
#include "pricing/QORRabatyNaTowaryProducenta.h"
#include "pricing/QORRabatyNaWybraneTowary.h"

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace RabatyKontrahenta_detail
{

// One discount object in the record's slot. The record's own round of objects does not write it: the
// discounts are saved later in the save, in their fixed order, by `ZapiszRabatyKontrahenta`.
template <class T, int Rodzaj> class TRabaty : public TObiektKontrahenta
{
public:
    // Rodzaj is not read in the class; it makes the recipient's and the supplier's wrappers of the
    // same T different types, and so gives them separate typeid slots.
    explicit TRabaty(std::unique_ptr<T> rabaty) : Rabaty(std::move(rabaty)) {}
    bool CzySaZmiany() override { return Rabaty->CzySaZmiany(); }
    void Zapisz(TDmQORKontrahent&, int) override {}
    const std::unique_ptr<T> Rabaty;
};

using TWybraneTowary = TRabaty<TQORRabatyNaWybraneTowary, -1>;
using TProducenciOdbiorcy = TRabaty<TQORRabatyNaTowaryProducenta, 0>;
using TProducenciDostawcy = TRabaty<TQORRabatyNaTowaryProducenta, 1>;

int IdKontrahenta(TDmQORKontrahent& kontrahent)
{
    return kontrahent.CzyNowy() ? -1 : kontrahent.PodajId();
}

// The producer discounts receive their kind as the last constructor argument, the chosen goods
// none. Wczytaj runs before the wrapper is built, so a read that throws leaves no half-loaded
// object in the slot.
template <class TObiekt, class... TArgs> auto& Podaj(TDmQORKontrahent& kontrahent, TArgs... args)
{
    auto& obiekt = static_cast<TObiekt&>(kontrahent.PodajObiekt(typeid(TObiekt), [&] {
        using T = typename std::remove_reference_t<decltype(*std::declval<TObiekt>().Rabaty)>;
        auto rabaty = std::make_unique<T>(kontrahent.PodajWykazy(), IdKontrahenta(kontrahent), args...);
        rabaty->Wczytaj();
        return std::make_unique<TObiekt>(std::move(rabaty));
    }));
    return *obiekt.Rabaty;
}

template <class TObiekt> auto* Znajdz(const TDmQORKontrahent& kontrahent)
{
    auto* obiekt = static_cast<TObiekt*>(kontrahent.ZnajdzObiekt(typeid(TObiekt)));
    return obiekt != nullptr ? obiekt->Rabaty.get() : nullptr;
}

} // namespace RabatyKontrahenta_detail

using namespace RabatyKontrahenta_detail;

TQORRabatyNaWybraneTowary& PodajRabatyNaWybraneTowary(TDmQORKontrahent& kontrahent)
{
    return Podaj<TWybraneTowary>(kontrahent);
}

TQORRabatyNaTowaryProducenta& PodajRabatyProducentow(TDmQORKontrahent& kontrahent, int rodzaj)
{
    return rodzaj == 1 ? Podaj<TProducenciDostawcy>(kontrahent, 1)
                       : Podaj<TProducenciOdbiorcy>(kontrahent, 0);
}

TQORRabatyNaWybraneTowary* ZnajdzRabatyNaWybraneTowary(const TDmQORKontrahent& kontrahent)
{
    return Znajdz<TWybraneTowary>(kontrahent);
}

TQORRabatyNaTowaryProducenta* ZnajdzRabatyProducentow(const TDmQORKontrahent& kontrahent, int rodzaj)
{
    return rodzaj == 1 ? Znajdz<TProducenciDostawcy>(kontrahent) : Znajdz<TProducenciOdbiorcy>(kontrahent);
}

void ZapiszRabatyKontrahenta(TDmQORKontrahent& kontrahent, int id)
{
    for (int rodzaj : {0, 1})
        if (auto* producenci = ZnajdzRabatyProducentow(kontrahent, rodzaj)) {
            // An object made while the contractor was new still carries -1, so the id must be set
            // before Zapisz.
            producenci->KontrId = id;
            producenci->Zapisz();
        }
    if (auto* towary = ZnajdzRabatyNaWybraneTowary(kontrahent)) {
        towary->KontrId = id;
        towary->Zapisz();
    }
}

void KopiujCennikOdbiorcy(TDmQORKontrahent& cel, TDmQORKontrahent& zrodlo)
{
    // Podaj on both sides loads whatever was not made yet, and unsaved edits in the source's
    // objects are copied along. The target's objects now exist, so its next save includes them.
    PodajRabatyProducentow(cel, 0).Kopiuj(PodajRabatyProducentow(zrodlo, 0));
    PodajRabatyNaWybraneTowary(cel).Kopiuj(PodajRabatyNaWybraneTowary(zrodlo));
}
