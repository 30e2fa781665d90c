#pragma once

#include <QString>
#include <functional>

// Opens a file an export window has just written, in the program the desktop gives its kind. Tests put their
// own opening in its place, since a test run must open nothing.
namespace OtwarcieEksportu
{
// True when a program took the file.
using TOtwarcie = std::function<bool(const QString& plik)>;

// Where no program takes the file, the user is told so, and where the file is.
void Otworz(const QString& plik);
// Puts `otwarcie` in place and returns the one it replaces.
TOtwarcie Ustaw(TOtwarcie otwarcie);
// The desktop's opening, through xdg-open.
bool OtworzWProgramieSystemu(const QString& plik);
} // namespace OtwarcieEksportu
