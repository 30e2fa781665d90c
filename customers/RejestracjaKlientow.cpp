#include "customers/RejestracjaKlientow.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/UslugiKontrahenta.h"
#include "customers/DmQORListaKontLoj.h"

#include <memory>

namespace RejestracjaKlientow_detail
{

class TKontaLojKontrahentow : public TKontaLojalnosciowe
{
public:
    void ZapiszKontaLoj(TDmQORKontrahent& kontrahent, int id) override
    {
        // A list never made holds no change.
        if (TDmQORListaKontLoj* lista = ZnajdzListeKontLoj(kontrahent))
            lista->ZapiszKonta(id);
    }
    void OdswiezKarteKontrahenta(TDmQORWDWykazy* wykazy, int id) override
    {
        TDmQORListaKontLoj::AktualizujKarteKontrahenta(wykazy, id);
    }
    bool CzyJestAktywneKontoLoj(TDmQORKontrahent& kontrahent) override
    {
        return PodajListeKontLoj(kontrahent).CzyJestAktywne();
    }
};

} // namespace RejestracjaKlientow_detail

void ZarejestrujUslugiKlientow()
{
    TUslugiKontrahenta::Biezace().KontaLojalnosciowe =
        std::make_shared<RejestracjaKlientow_detail::TKontaLojKontrahentow>();
}
