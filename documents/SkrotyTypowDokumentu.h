#pragma once

#include <QString>

class TMacSetOfIntegers;

// The short symbol of a bare document type code ("FAKT_DOST"), empty for a code without one. Only type 39
// looks at the list's sets of first and third option values; without both it is "FAKT_WEWN_DOST".
QString SkrotTypuDokumentu(int typ, const TMacSetOfIntegers* opcje1 = nullptr,
                           const TMacSetOfIntegers* opcje3 = nullptr);
