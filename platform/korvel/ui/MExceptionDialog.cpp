#include "platform/korvel/ui/MExceptionDialog.h"

#include "platform/korvel/MException.h"

#include <QList>

namespace MExceptionDialog_detail
{

// Components in use, the latest last; the event loop runs on the main thread only.
QList<const TMExceptionDialog*>& Uzywane()
{
    static QList<const TMExceptionDialog*> uzywane;
    return uzywane;
}

} // namespace MExceptionDialog_detail

using namespace MExceptionDialog_detail;

TMExceptionDialog::TMExceptionDialog(QObject* owner) : QObject(owner) {}

TMExceptionDialog::~TMExceptionDialog()
{
    SetUsed(false);
}

void TMExceptionDialog::SetUsed(bool used)
{
    if (used == FUsed)
        return;
    FUsed = used;
    if (used)
        Uzywane().append(this);
    else
        Uzywane().removeAll(this);
}

bool TMExceptionDialog::PokazWyjatek(const std::exception& blad)
{
    if (Uzywane().isEmpty())
        return false;
    EMException::ShowExceptionNow(blad);
    return true;
}
