#pragma once

#include <QString>

// The form in which two account numbers are the same account: blanks and hyphens dropped, a leading country
// code dropped, letter case ignored. "PL61 1090-1014..." and "611090 1014..." are one account.
QString NumerKontaDoPorownania(const QString& numer);
