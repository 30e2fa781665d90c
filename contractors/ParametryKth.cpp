/*
 * Walks the parameter records of one kind, sorted by "Kolejnosc", and copies each with its values
 * into plain structures that don't depend on the database objects.
 */
#include "contractors/ParametryKth.h"

#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaKthParam.h"
#include "framework/DmQORWDBase.h"

std::vector<TParametrKth> WczytajParametryKth(TDmQORWDWykazy* wykazy, int rodzaj)
{
    std::vector<TParametrKth> parametry;
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKthParam>(nullptr, false, rodzaj, wykazy);
    lista->UstawPoleSortowania(QStringLiteral("Kolejnosc"));
    lista->UstawKierunekSortowania(true);
    lista->Wczytaj();
    // One record object serves the whole loop, so the name and values must be copied out before
    // the next Wczytaj.
    auto parametr = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, wykazy);
    for (int i = 0; i < lista->PodajIlosc(); ++i) {
        lista->UstawPozycje(i);
        parametr->Wczytaj(lista->PodajId());
        TParametrKth p{lista->PodajId(), parametr->PodajNazwa(), {}, {}};
        // Ids and texts are added in pairs, so the same index in both lists means the same value.
        for (int w = 0; w < parametr->PodajLiczbeWartosci(); ++w) {
            p.IdWartosci.push_back(parametr->PodajIdWartosci(w));
            p.Teksty << parametr->PodajTekstWartosci(w);
        }
        parametry.push_back(std::move(p));
    }
    return parametry;
}
