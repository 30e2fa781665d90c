#pragma once

#include "app/engine/ObslugaPracy.h"

// For runs whose messages nobody reads (measurements, fuzzing, the wait of a
// batch run): no question is answered, no line kept.
class TObslugaCicha : public TObslugaPracy
{
public:
    int Pytanie(const QString&, const QString&, int) override { return 0; }
    void Komunikat(int, const QString&, int, int) override {}
    void Dziennik(const QString&) override {}
};
