#pragma once

#include <functional>

// The loss-percentage question of goods cloning: the window library registers its dialog here, so that the
// goods list asks without linking widgets. True on OK with the whole percentage in `procent`; on cancel
// `procent` stays as it was.
using TWyborProcentuStraty = std::function<bool(int& procent, int liczbaTowarow)>;
void UstawWyborProcentuStratyKlonowania(TWyborProcentuStraty wybor);
// False when no dialog is registered.
bool WybierzProcentStratyKlonowania(int& procent, int liczbaTowarow);
