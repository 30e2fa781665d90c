#include "app/engine/QorAktual.h"
#include "platform/korvel/MException.h"

// The operations of the runs that the goods, contractor and assortment
// imports and exports bring. Until each arrives its run ends here with a
// clear message instead of reporting work that was never done; a module that
// brings one removes it from this file.

using namespace Qt::StringLiterals;

namespace QorAktual_Operacje_detail
{

[[noreturn]] void Niedostepne(const QString& co)
{
    throw EMException(u"%1: ta funkcja nie jest jeszcze dostępna w programie."_s.arg(co));
}

} // namespace QorAktual_Operacje_detail

using namespace QorAktual_Operacje_detail;

void TQorAktual::ImportujKontrahentow()
{
    Niedostepne(u"Import kontrahentów"_s);
}
