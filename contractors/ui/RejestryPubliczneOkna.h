#pragma once

#include "contractors/RejestryPubliczneKontrahenta.h"

// The public-register lookup with its windows: the tax-id question of a new contractor and the memo window
// of the differences.
class TRejestryPubliczneOkna : public TRejestryPubliczneKontrahenta
{
public:
    std::optional<QString> PodajNIP(const QString& tytul, const QString& uwaga) override;

    // Installs the lookup, the memo window and the fetch on the configuration module.
    static void Zainstaluj(TDmQORWDWykazy* wykazy);
};
