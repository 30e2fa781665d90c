#pragma once

#include <QString>
#include <functional>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The device chooser and a device's description that the document list windows, the background cash-register
// filter and the receipt import use; the devices folder fills both in its start-up function.
namespace WyborKas
{

// Lets the operator mark devices of the list's purpose (0 cash registers, 3 fiscal printers); `wybrane`
// holds the marks in and out. True when the operator accepted.
using TWybierzKasy = std::function<bool(TDmQORWDWykazy* wykazy, int cel, TMacSetOfIntegers& wybrane)>;
// "(number) name" of the device.
using TPodajOpisKasy = std::function<QString(TDmQORWDWykazy* wykazy, int kasaId)>;

void UstawWybierzKasy(TWybierzKasy wybor);
void UstawPodajOpisKasy(TPodajOpisKasy opis);
// False, marking nothing, while no chooser is registered.
bool WybierzKasy(TDmQORWDWykazy* wykazy, int cel, TMacSetOfIntegers& wybrane);
// Empty while no description is registered.
QString PodajOpisKasy(TDmQORWDWykazy* wykazy, int kasaId);

} // namespace WyborKas
