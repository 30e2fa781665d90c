/*
 * Changes an ordered set of codes through chainable operators and lists it.
 */
#include "platform/qordb/QORUprawnienia.h"

TQORUprawnienia& TQORUprawnienia::operator<<(int kod)
{
    // Negative codes are silently ignored.
    if (kod >= 0)
        FKody.insert(kod);
    return *this;
}

TQORUprawnienia& TQORUprawnienia::operator>>(int kod)
{
    FKody.erase(kod);
    return *this;
}

QList<int> TQORUprawnienia::GetKody() const
{
    return QList<int>(FKody.begin(), FKody.end());
}
