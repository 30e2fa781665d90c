#pragma once

#include "exchange/WydrukZPodgladem.h"

class TMPrintDocument;

// The print document of a simple print-out (one text a record) over the framework's document.
class TDokumentWydrukuPasm : public TDokumentWydruku
{
public:
    explicit TDokumentWydrukuPasm(TMPrintDocument& dokument) : FDokument(dokument) {}
    bool CzyPasmaDopasowane() const override { return true; }
    int PodajSzerokosc() const override;
    void DodajRekord(const TPasmoWydruku& pasmo) override;
    TMPrintDocument* DokumentRamowy() override { return &FDokument; }

private:
    TMPrintDocument& FDokument;
};

// Prints a simple print-out with preview through the configuration module's print-out module.
void DrukujZlecenieZPodgladem(TDmQORWDWykazy& wykazy, const TZlecenieWydruku& zlecenie);
