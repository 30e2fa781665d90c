/*
 * Fills EDI lines with quantities from the stock-taking collector and registers that import as a
 * callback of TFmQORPorownanieEDI, which must happen before the window can use it.
 */
#include "exchange/ui/ImportWeryfikacjiZInwentaryzatora.h"

#include "config/DmQORWDWykazy.h"
#include "exchange/DmQORInwentaryzator.h"
#include "exchange/LiniaEDI.h"
#include "exchange/ui/FmQORPorownanieEDI.h"
#include "platform/korvel/MCfgParam.h"

bool ImportujWeryfikacjeZInwentaryzatora(TDmQORWDWykazy* wykazy, std::vector<TLiniaEDI>& linie, int metoda,
                                         bool ponowny, const QString& format, int rodzaj)
{
    TDmQORInwentaryzator& inwentaryzator = *wykazy->PodajInwentaryzator();
    // A missing parameter counts as 0, and the device question is skipped.
    const TMCfgParam* wybor = wykazy->PodajParametr(590, false);
    // Before an import only the devices installed on this workstation are offered.
    if (wybor != nullptr && wybor->GetAsInteger() != 0 && !inwentaryzator.Konfiguruj(true))
        return false;
    // Tested after the device choice, so method 0 can still configure the collector.
    if (metoda == 0)
        return false;
    // Only method 2 passes its format on; others send an empty one.
    inwentaryzator.ImportujDoZbioruLinii(linie, true, ponowny, metoda == 2 ? format : QString(), rodzaj);
    return true;
}

void ZarejestrujImportWeryfikacji()
{
    TFmQORPorownanieEDI::UstawImportWeryfikacji(&ImportujWeryfikacjeZInwentaryzatora);
}
