#include "contractors/SlownikiKonfiguracjiKontrahentow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/QORWDError.h"

#include <functional>

void ZarejestrujSlownikiKonfiguracjiKontrahentow()
{
    TDmQORWDWykazy::ZarejestrujPomocnika<TDmQORListaElementow>(
        pwListaKontrahentowProdukcji,
        std::function<TDmQORListaElementow*(TDmQORWDWykazy&)>([](TDmQORWDWykazy& w) {
            auto* lista = new TDmQORListaKontrahentow(nullptr, false, &w);
            lista->UstawRodzajListy(2);
            return lista;
        }));
    TDmQORWDWykazy::UstawNazweKontrahenta([](TDmQORWDWykazy& w, int id) -> std::optional<QString> {
        TDmQORKontrahent kontrahent(nullptr, &w);
        try {
            kontrahent.Wczytaj(id);
        } catch (const EQORWDError& blad) {
            // A contractor gone since the value was set shows as unknown; any other failure is the caller's.
            if (blad.MacCode() != 2001)
                throw;
            return std::nullopt;
        }
        return kontrahent.PodajNazwa();
    });
}
