#pragma once

#include <QString>

// The form in which two account numbers are the same account: blanks and hyphens dropped, letter case
// ignored. The country letters stay: "PL61 1090-1014..." and "pl611090 1014..." are one account, while
// "DE61 1090 1014..." and "611090 1014..." are others.
QString NumerKontaDoPorownania(const QString& numer);
