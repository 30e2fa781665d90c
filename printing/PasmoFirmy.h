#pragma once

#include <QString>

class TDmQORWDWykazy;
class TMPrintBand;

// Fills a company band from the company parameters: "Nazwa", "Adres" (a flat number after "/" only when there
// is one), "NIP" and "Tel" after their labels, "BankKonto". With wymagane a missing field is the band's
// error, otherwise it is passed over.
void WypelnijPasmoFirmy(TDmQORWDWykazy* wykazy, TMPrintBand& pasmo, bool wymagane, const QString& etykietaNip,
                        const QString& etykietaTel);
