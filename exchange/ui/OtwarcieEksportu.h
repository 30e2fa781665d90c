#pragma once

#include <QString>
#include <functional>

// Opens a file an export window has just written, in the program the desktop gives its kind. Tests put their
// own opening in its place, since a test run must open nothing.
namespace OtwarcieEksportu
{
using TOtwarcie = std::function<void(const QString& plik)>;

void Otworz(const QString& plik);
// Puts `otwarcie` in place and returns the one it replaces.
TOtwarcie Ustaw(TOtwarcie otwarcie);
} // namespace OtwarcieEksportu
