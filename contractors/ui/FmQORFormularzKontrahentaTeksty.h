#pragma once

#include <QString>

class QWidget;

// The contractor window's texts: every one is looked up under the window's section of the translation
// table, the Polish text being the default.
QString TekstKontrahenta(const char* id, const char* domyslny);
// Translates the captions, hints and item lists of the window's controls found by name; a control the
// window lacks is passed over, and a control keeps its text when the table holds none.
void PrzetlumaczKontrolkiKontrahenta(QWidget* okno);
