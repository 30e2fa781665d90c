#pragma once

#include <QString>
#include <vector>

class TMPrintBand;

// A document print-out handed to the grid print: the caller's bands, named "G..." for graphic and "T..." for
// text output, in the caller's order or that of a band template, and the switches of its blocks.
struct TQORDokumentDoWydruku {
    QString Nazwa;
    TMPrintBand* PasmoStopki = nullptr;
    std::vector<TMPrintBand*> Pasma;
    QString SzablonPasm;
    bool PokazKontrahenta = true;
    bool PokazAdresDod = true;
    bool KorektaKontrahenta = false;
    bool KorektaPlatnika = false;
    // For kind 49 the contractor and additional-address blocks of the description band follow the switches.
    int Rodzaj = 0;
    int LiczbaRozbic = 0;
    int LiczbaPlatNaDzien = 0;
    bool DrukujPlatNaDzien = false;
};
