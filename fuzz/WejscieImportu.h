#pragma once

#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"

#include "fuzz/PlikWejscia.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>

// The fuzz input as the worker's import file: the first byte holds the run's settings, the rest is the file
// in the run's folder, which is the program's folder too; the worker answers nothing and asks no one. The
// code page is one of those the import offers, picked by the settings' bits from the one given up. An empty
// input opens nothing.
class TWejscieImportu
{
public:
    TWejscieImportu(const uint8_t* dane, size_t rozmiar, int bitStrony)
        : Ustawienia(rozmiar > 0 ? dane[0] : 0), FRozmiar(rozmiar),
          FSciezka(rozmiar > 0 ? PlikWejscia(dane + 1, rozmiar - 1, QStringLiteral("wejscie.txt"))
                               : PlikWejscia(nullptr, 0, QStringLiteral("wejscie.txt")))
    {
        static constexpr int strony[] = {0, 1, 2, 3, 7};
        Opcje.KatalogProgramu = KatalogWejscia().path();
        Opcje.BiezacyPlType = strony[(Ustawienia >> bitStrony) % 5];
    }

    // The worker on the options as they stand, the file opened as the kind given and its layout set, its
    // records counted as the import counts them first; nullptr where the file is refused or
    // there is none.
    TQorAktual* Otworz(int rodzajPliku, int rodzajRekordu, const QString& separator, const QStringList& mapa,
                       const QStringList& stawki)
    {
        if (FRozmiar == 0)
            return nullptr;
        FPraca = std::make_unique<TQorAktual>(nullptr, nullptr, FObsluga, Opcje);
        if (!FPraca->OtworzPodanyPlikImportu(rodzajPliku, rodzajRekordu, FSciezka))
            return nullptr;
        FPraca->UstawUkladImportu(rodzajRekordu, separator, mapa, true, stawki);
        const int rekordy = FPraca->PoliczRekordy();
        (void)rekordy;
        return FPraca.get();
    }

    // Called once a record read: every read takes at least a line, so the end must come before there are more
    // reads than bytes.
    void PoRekordzie()
    {
        if (++FOdczyty > FRozmiar + 1)
            __builtin_trap();
    }

    const uint8_t Ustawienia;
    TOpcjeUruchomienia Opcje;

private:
    const size_t FRozmiar;
    const QString FSciezka;
    size_t FOdczyty = 0;
    TObslugaCicha FObsluga;
    std::unique_ptr<TQorAktual> FPraca;
};
