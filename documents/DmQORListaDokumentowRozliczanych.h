#pragma once

#include "documents/DmQORListaDokumentowBase.h"
#include "platform/korvel/Currency.h"

class TQORDokWBufPowiazania;

// The documents a document settles (Rozlicza), in their order, with the amount and VAT settled on each.
class TDmQORListaDokumentowRozliczanych : public TDmQORListaDokumentowBase
{
public:
    TDmQORListaDokumentowRozliczanych(QObject* owner, TDmQORWDWykazy* wykazy);

    void UtworzZapytanie() override;

    // Appends a settled document; the list keeps it until it is saved.
    void DodajRozliczenie(int rozliczanyDokId, Currency rozliczenie, Currency rozliczeniePodatku);
    // Opens the list with the settled documents a parked document keeps as links of kind 4: the id, and the
    // amount and VAT settled as the text's fields separated by ";".
    void WczytajZBufora(const TQORDokWBufPowiazania& bufor);
    // Writes the list under the document. A new document writes nothing for an empty or all-zero list; a
    // stored one with header and activity unchanged writes nothing while the rows agree at 2 decimals.
    void Zapisz(int dokId, bool aktywny, bool nowy, bool zmienionyNaglowek, bool zapisanyAktywny);
};
