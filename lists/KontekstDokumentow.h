#pragma once

class TDmQORDokument;

// The two documents for which a receipt list is opened (an invoice and its companion); not owned, the caller
// keeps them alive as long as the list.
class KontekstDokumentow
{
public:
    void Wyczysc()
    {
        Dokument1 = nullptr;
        Dokument2 = nullptr;
    }
    void Ustaw(TDmQORDokument* pierwszy, TDmQORDokument* drugi)
    {
        Dokument1 = pierwszy;
        Dokument2 = drugi;
    }
    // A holder whose first document is not set copies as empty.
    void Kopiuj(const KontekstDokumentow& zrodlo)
    {
        if (zrodlo.CzyUstawiony())
            Ustaw(zrodlo.Dokument1, zrodlo.Dokument2);
        else
            Wyczysc();
    }
    bool CzyUstawiony() const { return Dokument1 != nullptr; }

    TDmQORDokument* Dokument1 = nullptr;
    TDmQORDokument* Dokument2 = nullptr;
};
