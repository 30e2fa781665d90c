#pragma once

#include <algorithm>
#include <initializer_list>

// Whether the document type is one of those listed.
inline bool TypWsrod(int typ, std::initializer_list<int> typy)
{
    return std::find(typy.begin(), typy.end(), typ) != typy.end();
}
