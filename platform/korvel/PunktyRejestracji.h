#pragma once

#include <QString>

#include <functional>
#include <map>

// The seams where a higher folder fills in a service for a lower one (a window factory, a reader, a
// dialog). Each seam names itself here, beside its storage, with a question whether it is filled, so that
// a test can run the program's start-up and find every seam left empty.
namespace PunktyRejestracji
{

using TCzyUstawiony = std::function<bool()>;

// Always true, so that a seam's source can name itself in an initialiser at namespace scope.
bool Zglos(const QString& nazwa, TCzyUstawiony czyUstawiony);
// Every seam linked into the program, by name.
std::map<QString, TCzyUstawiony> Wszystkie();

} // namespace PunktyRejestracji
