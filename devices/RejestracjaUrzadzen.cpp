#include "devices/RejestracjaUrzadzen.h"

#include "devices/DmQORKasa.h"
#include "devices/DmQORListaKas.h"
#include "documents/WyborKas.h"
#include "platform/korvel/MacSetOfIntegers.h"

void ZarejestrujUslugiUrzadzen()
{
    WyborKas::UstawPodajOpisKasy([](TDmQORWDWykazy* wykazy, int kasaId) {
        auto kasa = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, wykazy);
        kasa->Wczytaj(kasaId);
        return kasa->PodajOpis();
    });
    // No mark at all is an answer too: the filters that ask take it for every device.
    WyborKas::UstawWybierzKasy([](TDmQORWDWykazy* wykazy, int cel, TMacSetOfIntegers& wybrane) {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, wykazy, cel);
        return lista->WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false);
    });
}
