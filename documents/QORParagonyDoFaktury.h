#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORDokument;

// The invoice for receipts (type 36) a list offers receipts for, and a second document the receipt import
// is handed; neither is owned, and the value is empty while the invoice is null. It writes the condition
// that keeps the receipts the invoice may cover: by date and by the buyer's tax id printed on the receipt.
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

    // The earliest receipt date; 0 for no lower bound.
    TDateTime PodajDateOd() const;
    // Lines of the condition for own documents (D., TekstDok) or shops' copies (SD., SklepTekstDok); empty
    // unless the invoice is one for receipts.
    QString PodajWarunek(bool sklepowe) const;
};

// The date range alone of the receipts an invoice for receipts may cover.
struct TQORZakresParagonowDoFaktury {
    TDmQORDokument* Dokument = nullptr;

    TDateTime PodajDateOd() const;
    QString PodajWarunek(bool sklepowe) const;
};
