#include "devices/RejestracjaUrzadzen.h"

#include "devices/DmQORKasa.h"
#include "devices/DmQORListaKas.h"
#include "documents/WyborKas.h"
#include "framework/DmQORListaElementow.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <exception>

void ZarejestrujUslugiUrzadzen()
{
    WyborKas::UstawPodajOpisKasy([](TDmQORWDWykazy* wykazy, int kasaId) {
        auto kasa = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, wykazy);
        try {
            kasa->Wczytaj(kasaId);
        } catch (const std::exception&) {
            // A filter on a device that cannot be read still shows that it filters.
            kasa->UstawNazwe(QStringLiteral("???"));
        }
        return kasa->PodajOpis();
    });
    // No mark at all is an answer too: the filters that ask take it for every device.
    WyborKas::UstawWybierzKasy([](TDmQORWDWykazy* wykazy, int cel, TMacSetOfIntegers& wybrane) {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, wykazy, cel);
        return lista->WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false);
    });
    WyborKas::UstawPrzygotujListeKas(
        [](TDmQORWDBase::TModul<TDmQORListaElementow>& lista, TDmQORWDWykazy* wykazy, int rodzaj) {
            if (!lista) {
                // The purpose decides the kinds the list may offer at all: fiscal printers or cash registers.
                auto kasy = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, wykazy, rodzaj == 3 ? 3 : 0);
                kasy->FiltrStanu = 0;
                lista = std::move(kasy);
            }
            if (auto* kasy = dynamic_cast<TDmQORListaKas*>(lista.get()))
                kasy->Rodzaje = {rodzaj};
        });
}
