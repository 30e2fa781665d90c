#include "devices/RejestracjaUrzadzen.h"

#include "devices/DmQORKasa.h"
#include "documents/WyborKas.h"

void ZarejestrujUslugiUrzadzen()
{
    WyborKas::UstawPodajOpisKasy([](TDmQORWDWykazy* wykazy, int kasaId) {
        auto kasa = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, wykazy);
        kasa->Wczytaj(kasaId);
        return kasa->PodajOpis();
    });
}
