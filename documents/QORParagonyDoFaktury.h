#pragma once

class TDmQORDokument;

// The document that takes the receipts a list offers (an invoice for receipts) and a second document the
// receipt import is handed; neither is owned, and the value is empty while the first is null.
struct TQORParagonyDoFaktury {
    TDmQORDokument* Dokument = nullptr;
    TDmQORDokument* DrugiDokument = nullptr;

    void Ustaw(TDmQORDokument* dokument, TDmQORDokument* drugi)
    {
        Dokument = dokument;
        DrugiDokument = drugi;
    }
    void Wyczysc() { Ustaw(nullptr, nullptr); }
    bool CzyUstawione() const { return Dokument != nullptr; }
};
