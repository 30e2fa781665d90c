#pragma once

#include "framework/DmQORListaElementow.h"
#include "framework/OknoWykazu.h"
#include "platform/korvel/MacSetOfCoords.h"

#include <QString>
#include <memory>

// A list window that chooses one row as the operator would: the row with the id, or nothing for -1.
class TWyborJednegoWiersza : public TOknoWykazu
{
public:
    TWyborJednegoWiersza(TDmQORListaElementow& lista, int id) : FLista(lista), FId(id) {}
    // The list window reads its list as it is prepared.
    void Przygotuj(bool) override { FLista.Wczytaj(); }
    int ShowModal() override
    {
        if (FId < 0 || !FLista.ZnajdzElement(FId, -1))
            return TDmQORListaElementow::WynikAnuluj;
        return TDmQORListaElementow::WynikOK;
    }
    void ZapiszUstawienia() override {}
    void UstawTekstWszystko(const QString&) override {}
    void UstawMoznaPusty(bool) override {}
    TMacSetOfCoords& PodajZaznaczone() override { return FZaznaczone; }
    void UstawBlokady(const TMacSetOfCoords&, const TMacSetOfCoords&) override {}
    void ZastosujBlokady() override {}
    bool CzyMoznaZaznaczac() override { return false; }

private:
    TDmQORListaElementow& FLista;
    int FId;
    TMacSetOfCoords FZaznaczone;
};

// The contractor list's window for the rest of the test: it chooses the contractor with the id.
template <class TLista> void Wybieraj(int id)
{
    TDmQORListaElementow::ZarejestrujOkno<TLista>(
        [id](TDmQORListaElementow& lista, int) -> std::unique_ptr<TOknoWykazu> {
            return std::make_unique<TWyborJednegoWiersza>(lista, id);
        });
}
