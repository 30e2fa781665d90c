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
    WyborKas::UstawWybierzKase([](TDmQORWDBase::TModul<TDmQORListaElementow>& lista, TDmQORWDWykazy* wykazy,
                                  int rodzaj, int& kasaId, bool nieaktywna) {
        WyborKas::PrzygotujListeKas(lista, wykazy, rodzaj);
        if (kasaId >= 0) {
            // The chosen device must be among the rows, whatever activity the list showed last.
            if (auto* kasy = dynamic_cast<TDmQORListaKas*>(lista.get()))
                if ((nieaktywna && kasy->FiltrStanu == 0) || (!nieaktywna && kasy->FiltrStanu == 1))
                    kasy->FiltrStanu = 2;
            lista->SzukanyId = kasaId;
        }
        bool wszystkie = false;
        int id = -1;
        if (!lista->WybierzElementLubWszystkie(&wszystkie, QStringLiteral("Wszystkie stanowiska"), nullptr, &id))
            return false;
        kasaId = wszystkie || id < 0 ? -1 : id;
        return true;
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
