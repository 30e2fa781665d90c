#pragma once

#include "framework/DmQORWDBase.h"

#include <QString>
#include <functional>

class TDmQORListaElementow;
class TDmQORWDWykazy;

// The device chooser and a device's description that the document list windows, the background cash-register
// filter and the receipt import use; the devices folder fills both in its start-up function.
namespace WyborKas
{

// Lets the operator pick one device of that kind (1 cash registers, 3 fiscal printers), or every device, in
// `lista`, made as `PrzygotujListeKas` makes it and kept for later picks. With a device given in `kasaId` the
// list opens on it and also shows devices of its activity (`nieaktywna`). True when the operator accepted;
// `kasaId` is then the chosen device, -1 for every device.
using TWybierzKase = std::function<bool(TDmQORWDBase::TModul<TDmQORListaElementow>& lista,
                                        TDmQORWDWykazy* wykazy, int rodzaj, int& kasaId, bool nieaktywna)>;
// "(number) name" of the device; "???" stands for the name of a device that cannot be read.
using TPodajOpisKasy = std::function<QString(TDmQORWDWykazy* wykazy, int kasaId)>;
// The list of a one-device pick of that device kind (1 cash registers, 3 fiscal printers): made when `lista`
// holds none (active devices only), then narrowed to that kind alone. A list made earlier keeps what the
// user left in its window.
using TPrzygotujListeKas = std::function<void(TDmQORWDBase::TModul<TDmQORListaElementow>& lista,
                                              TDmQORWDWykazy* wykazy, int rodzaj)>;

void UstawWybierzKase(TWybierzKase wybor);
void UstawPodajOpisKasy(TPodajOpisKasy opis);
void UstawPrzygotujListeKas(TPrzygotujListeKas przygotuj);
// False, choosing nothing, while no chooser is registered.
bool WybierzKase(TDmQORWDBase::TModul<TDmQORListaElementow>& lista, TDmQORWDWykazy* wykazy, int rodzaj,
                 int& kasaId, bool nieaktywna);
// Empty while no description is registered.
QString PodajOpisKasy(TDmQORWDWykazy* wykazy, int kasaId);
// False, leaving `lista` as it is, while none is registered.
bool PrzygotujListeKas(TDmQORWDBase::TModul<TDmQORListaElementow>& lista, TDmQORWDWykazy* wykazy, int rodzaj);

} // namespace WyborKas
