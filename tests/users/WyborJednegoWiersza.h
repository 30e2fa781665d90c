#pragma once

#include "framework/DmQORListaElementow.h"
#include "framework/OknoWykazu.h"
#include "tests/support/OknoWyboru.h"

#include <memory>

// A list window that chooses one row as the operator would: the row with the id, or nothing for -1.
class TWyborJednegoWiersza : public TOknoWyboru
{
public:
    TWyborJednegoWiersza(TDmQORListaElementow& lista, int id)
        : TOknoWyboru([&lista, id](TOknoWyboru&) {
              return id >= 0 && lista.ZnajdzElement(id, -1) ? TDmQORListaElementow::WynikOK
                                                            : TDmQORListaElementow::WynikAnuluj;
          }),
          FLista(lista)
    {
    }
    // The list window reads its list as it is prepared.
    void Przygotuj(bool) override { FLista.Wczytaj(); }
    bool CzyMoznaZaznaczac() override { return false; }

private:
    TDmQORListaElementow& FLista;
};

// The contractor list's window for the rest of the test: it chooses the contractor with the id.
template <class TLista> void Wybieraj(int id)
{
    TDmQORListaElementow::ZarejestrujOkno<TLista>(
        [id](TDmQORListaElementow& lista, int) -> std::unique_ptr<TOknoWykazu> {
            return std::make_unique<TWyborJednegoWiersza>(lista, id);
        });
}
