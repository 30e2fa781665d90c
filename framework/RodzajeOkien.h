#pragma once

#include <typeindex>
#include <vector>

// The kinds of list and of record that have a window registered now, for a check that opens every window
// the program has. Each is kept beside its registry (DmQORListaElementow.cpp, DmQORElement.cpp).
namespace RodzajeOkien
{

std::vector<std::type_index> Wykazow();
std::vector<std::type_index> Formularzy();

} // namespace RodzajeOkien
