#pragma once

#include <QString>

// The 75 document types with a readable description each, in their own fixed order: entry `indeks` gives its
// code and description; any other index gives false and leaves both as they were.
bool WyliczTypIOpisDokumentu(int& kod, QString& opis, int indeks);
