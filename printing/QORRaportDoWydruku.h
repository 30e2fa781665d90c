#pragma once

#include <QString>

class TMPrintBand;

// A report handed to the grid print: its name for the stored settings and the caller's bands, which stay the
// caller's. A parameters or filters band prints only when its placement event is set.
struct TQORRaportDoWydruku {
    QString Nazwa;
    TMPrintBand* PasmoNaglowka = nullptr;
    TMPrintBand* PasmoParametrow = nullptr;
    int LiczbaParametrow = 0;
    TMPrintBand* PasmoZamkniecia = nullptr;
    TMPrintBand* PasmoPodsumowania = nullptr;
    TMPrintBand* PasmoFiltrow = nullptr;
    int LiczbaPodsumowan = 0;
    bool DrukujLinie = true;
    bool DrukujPodsumowanie = true;
    bool DrukujFirme = true;
    bool DrukujFiltry = true;
    bool DrukujParametry = true;
};
