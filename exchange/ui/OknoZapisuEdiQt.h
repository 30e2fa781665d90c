#pragma once

#include <QString>

class TDmQOREDI;

// The converter's filter, "opis|wzorzec|opis|wzorzec", as the name filters of a Qt file dialog.
QString FiltrEdiQt(const QString& filtr);

// "EKSPORT EDI: podaj nazwę dla nowego pliku": the save dialog of an export on the module's target folder,
// name and filter; on OK the chosen file's full path becomes the target name, false when cancelled.
bool PokazOknoZapisuEDI(TDmQOREDI& edi);
// Registers the dialog behind the export's seam.
void ZarejestrujOknoZapisuEDI();
