#pragma once

class TDmQORDokument;

// The one document for which a list is opened; not owned.
class KontekstDokumentu
{
public:
    void Wyczysc() { Dokument = nullptr; }
    // Only a set holder is copied.
    void Kopiuj(const KontekstDokumentu& zrodlo)
    {
        if (zrodlo.CzyUstawiony())
            Dokument = zrodlo.Dokument;
    }
    bool CzyUstawiony() const { return Dokument != nullptr; }

    TDmQORDokument* Dokument = nullptr;
};
