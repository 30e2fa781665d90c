#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <typeinfo>
#include <utility>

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

// A hook of a struct of services counts as filled while it holds another function than the struct's default:
// every lambda has a type of its own, so whatever is installed in place of the default has another target.
template <class TSygnatura>
bool CzyInnyNizDomyslny(const std::function<TSygnatura>& hak, const std::function<TSygnatura>& domyslny)
{
    return hak.target_type() != domyslny.target_type();
}
// An interface counts as filled while it is an implementation of another class than the default one.
template <class T> bool CzyInnyNizDomyslny(const std::shared_ptr<T>& hak, const std::shared_ptr<T>& domyslny)
{
    if (!hak || !domyslny)
        return bool(hak) != bool(domyslny);
    return typeid(*hak) != typeid(*domyslny);
}

// Names each given member of a struct of services as the seam "klasa::member", filled while the member in
// use differs from the one the defaults give.
template <class TUslugi, class... TPola>
bool ZglosPola(const QString& klasa, TUslugi& (*biezace)(), TUslugi (*domyslne)(),
               std::pair<const char*, TPola TUslugi::*>... pola)
{
    (Zglos(klasa + QStringLiteral("::") + QString::fromLatin1(pola.first),
           [biezace, domyslne, pole = pola.second] {
               return CzyInnyNizDomyslny(biezace().*pole, domyslne().*pole);
           }),
     ...);
    return true;
}

} // namespace PunktyRejestracji
