#pragma once

#include "app/engine/PartiaZapisow.h"

#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>

// What a batch's reads ahead ask for, taken off its records' lines alone (no statement, no dictionary:
// nothing a batch before can change). At a full batch's end the next batch's are taken while the server runs
// the batch's last writes and its commit (see TPartiaZapisow::PrzedZatwierdzeniem); they are tied to the
// record number and the input's place they were taken from, so that a batch taken again, which begins
// elsewhere, takes its own.
template <typename TKlucze> class TKluczeNastepnejPartii
{
public:
    // The record number and the input's place the next record is read from.
    using TMiejsce = std::pair<int, qint64>;

    // At a full batch's end: the next batch's, where there is one and it reads ahead (the connection keeps
    // the reads).
    void Ustal(bool nastepna, const TMiejsce& miejsce, const std::function<TKlucze()>& ustal)
    {
        FKlucze.reset();
        if (!nastepna || !TPartiaZapisow::BuforOdczytow)
            return;
        try {
            FKlucze.emplace(miejsce, ustal());
        } catch (...) {
            // Met again where it always was: at the next batch's beginning, after this batch's commit.
            FKlucze.reset();
        }
    }
    // At a batch's beginning: those the batch before took where they are this batch's, else its own.
    TKlucze Wez(const TMiejsce& miejsce, const std::function<TKlucze()>& ustal)
    {
        std::optional<std::pair<TMiejsce, TKlucze>> klucze = std::move(FKlucze);
        FKlucze.reset();
        return klucze && klucze->first == miejsce ? std::move(klucze->second) : ustal();
    }
    // A batch that reads nothing ahead drops what was taken for it.
    void Zapomnij() { FKlucze.reset(); }

private:
    std::optional<std::pair<TMiejsce, TKlucze>> FKlucze;
};
