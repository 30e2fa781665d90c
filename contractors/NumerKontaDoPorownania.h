#pragma once

#include <QString>

// The form in which a contractor's stored account numbers are looked up: spaces removed, letter case
// ignored, everything else kept. "PL61 1090 1014..." and "pl611090 1014..." are one number; "611090 1014..."
// and "PL61-1090-1014..." are others. The rows of a list and the bank of a number compare digits only
// (TylkoCyfry), so there "611090 1014..." is the same number as "PL61 1090 1014...".
QString NumerKontaDoPorownania(const QString& numer);
