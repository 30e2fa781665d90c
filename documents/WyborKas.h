#pragma once

#include "framework/DmQORWDBase.h"

#include <QString>
#include <functional>

class TDmQORListaElementow;
class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The device chooser and a device's description that the document list windows, the background cash-register
// filter and the receipt import use; the devices folder fills both in its start-up function.
namespace WyborKas
{

// Lets the operator mark devices of the list's purpose (0 cash registers, 3 fiscal printers); `wybrane`
// holds the marks in and out. True when the operator accepted.
using TWybierzKasy = std::function<bool(TDmQORWDWykazy* wykazy, int cel, TMacSetOfIntegers& wybrane)>;
// "(number) name" of the device; "???" stands for the name of a device that cannot be read.
using TPodajOpisKasy = std::function<QString(TDmQORWDWykazy* wykazy, int kasaId)>;
// The list of a one-device pick of that device kind (1 cash registers, 3 fiscal printers): made when `lista`
// holds none (active devices only), then narrowed to that kind alone. A list made earlier keeps what the
// user left in its window.
using TPrzygotujListeKas = std::function<void(TDmQORWDBase::TModul<TDmQORListaElementow>& lista,
                                              TDmQORWDWykazy* wykazy, int rodzaj)>;

void UstawWybierzKasy(TWybierzKasy wybor);
void UstawPodajOpisKasy(TPodajOpisKasy opis);
void UstawPrzygotujListeKas(TPrzygotujListeKas przygotuj);
// False, marking nothing, while no chooser is registered.
bool WybierzKasy(TDmQORWDWykazy* wykazy, int cel, TMacSetOfIntegers& wybrane);
// Empty while no description is registered.
QString PodajOpisKasy(TDmQORWDWykazy* wykazy, int kasaId);
// False, leaving `lista` as it is, while none is registered.
bool PrzygotujListeKas(TDmQORWDBase::TModul<TDmQORListaElementow>& lista, TDmQORWDWykazy* wykazy, int rodzaj);

} // namespace WyborKas
