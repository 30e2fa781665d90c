#pragma once

#include "platform/korvel/MException.h"

#include <cstdint>
#include <optional>

// A text a number field cannot take. Its message names the field and the bound the number must keep; the
// window leaves the text as typed, so the clerk corrects it rather than types it anew.
class EOdmowaLiczbyPola : public EMException
{
public:
    // `liczba`: the whole number the text reads as, none where it reads as no whole number.
    EOdmowaLiczbyPola(const QString& podpis, int64_t od, int64_t doo, std::optional<int64_t> liczba);

    int PodajRodzaj() const override { return 1; }
};
