#include "contractors/SlownikiKonfiguracjiKontrahentow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/RejestracjaKontBankowych.h"
#include "contractors/SlownikiWalutIKrajow.h"
#include "framework/QORWDError.h"

#include <functional>
#include <optional>
#include <utility>

void ZarejestrujSlownikiKonfiguracjiKontrahentow()
{
    ZarejestrujSlownikiWalutIKrajow();
    ZarejestrujKontaBankowe();
    // The configuration's contractor choosers: all contractors (kind 0), regular customers (kind 4) and
    // production contractors (kind 2).
    for (const auto& [pomocnik, rodzaj] :
         {std::pair{pwListaKontrahentow, 0}, std::pair{pwListaStalychKlientow, 4},
          std::pair{pwListaKontrahentowProdukcji, 2}})
        TDmQORWDWykazy::ZarejestrujPomocnika<TDmQORListaElementow>(
            pomocnik, std::function<TDmQORListaElementow*(TDmQORWDWykazy&)>([rodzaj = rodzaj](TDmQORWDWykazy& w) {
                auto* lista = new TDmQORListaKontrahentow(nullptr, false, &w);
                lista->UstawRodzajListy(rodzaj);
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
