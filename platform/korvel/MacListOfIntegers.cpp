/*
 * Backs a list of integers with a vector that is strict on reading and lenient on writing: a read
 * needs an existing index, a write extends the vector.
 */
#include "platform/korvel/MacListOfIntegers.h"

#include "platform/korvel/MException.h"

#include <algorithm>

TMacListOfIntegers::TMacListOfIntegers(int sizeHint)
{
    FValues.reserve(size_t(std::max(sizeHint, 0)));
}

int TMacListOfIntegers::GetValues(int index) const
{
    if (index < 0 || index >= GetCount())
        throw EMException(QStringLiteral("Indeks listy poza zakresem: %1").arg(index));
    return FValues[size_t(index)];
}

void TMacListOfIntegers::SetValues(int index, int value)
{
    if (index < 0)
        throw EMException(QStringLiteral("Indeks listy poza zakresem: %1").arg(index));
    // Writing index 5 in a list of two gives six values, with zeros at 2 to 4.
    if (index >= GetCount())
        FValues.resize(size_t(index) + 1, 0);
    FValues[size_t(index)] = value;
}
