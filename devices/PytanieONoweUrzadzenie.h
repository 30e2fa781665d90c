#pragma once

#include <functional>

class TDmQORWDWykazy;

// The dialog that asks which kind of device to add (scale 2, price checker 4, customer counter 5, shelf
// labels 6): true with the chosen kind; `rodzaj` comes in as the preferred one. The dialogs register it.
using TPytanieONoweUrzadzenie = std::function<bool(int& rodzaj, TDmQORWDWykazy* wykazy)>;
void UstawPytajONoweUrzadzenie(TPytanieONoweUrzadzenie pytanie);
// False, adding nothing, while no dialog is registered.
bool PytajONoweUrzadzenie(int& rodzaj, TDmQORWDWykazy* wykazy);
