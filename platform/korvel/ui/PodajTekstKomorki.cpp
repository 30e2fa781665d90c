#include "platform/korvel/ui/PodajTekstKomorki.h"

#include "platform/korvel/ui/MTextGrid.h"

bool PodajTekstKomorki(TMTextGrid* siatka, int kolumna, int wiersz, QString& tekst)
{
    if (kolumna < 0 || wiersz < 0)
        return false;
    // A grid without the event has no text to give; calling an empty std::function would throw.
    if (siatka && siatka->OnGetText)
        siatka->OnGetText(kolumna, wiersz, tekst);
    return !tekst.isEmpty();
}
