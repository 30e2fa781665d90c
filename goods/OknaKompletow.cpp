/*
 * Holds one shared set of window callbacks that starts with defaults answering false, so code
 * reached without any windows installed takes the cancelled path. The setters swap one callback
 * each, and an empty function given to them brings its default back.
 */
#include "goods/OknaKompletow.h"

#include "platform/korvel/PunktyRejestracji.h"

#include <utility>

namespace
{

TOknaKompletow Domyslne()
{
    TOknaKompletow o;
    o.EdytujKompletWOknie = [](TQORKomplet&) { return false; };
    o.WybierzKompletZWykazu = [](TDmQORWDWykazy*, QString&) { return false; };
    return o;
}

// This constant exists for the call in its initialiser; nothing here reads its value.
[[maybe_unused]] const bool ZgloszoneOknaKompletow =
    PunktyRejestracji::ZglosPola(QStringLiteral("TOknaKompletow"), &TOknaKompletow::Biezace, &Domyslne,
                                 std::pair{"EdytujKompletWOknie", &TOknaKompletow::EdytujKompletWOknie},
                                 std::pair{"WybierzKompletZWykazu", &TOknaKompletow::WybierzKompletZWykazu});

} // namespace

TOknaKompletow& TOknaKompletow::Biezace()
{
    // Built on first use, so a setter run from another file's static initialisation already finds
    // it ready.
    static TOknaKompletow okna = Domyslne();
    return okna;
}

void TOknaKompletow::UstawEdytujKompletWOknie(std::function<bool(TQORKomplet&)> f)
{
    Biezace().EdytujKompletWOknie = f ? std::move(f) : Domyslne().EdytujKompletWOknie;
}

void TOknaKompletow::UstawWybierzKompletZWykazu(std::function<bool(TDmQORWDWykazy*, QString&)> f)
{
    Biezace().WybierzKompletZWykazu = f ? std::move(f) : Domyslne().WybierzKompletZWykazu;
}

void TOknaKompletow::Przywroc()
{
    Biezace() = Domyslne();
}
