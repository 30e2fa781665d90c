#pragma once

#include "framework/Postep.h"

#include <QString>
#include <functional>

// The progress of a run timed without a window: texts and the bar dropped, never stopped, window-thread code
// run at once.
struct TPostepBezOkna : TPostep {
    void UstawTekst1(const QString&) override {}
    void UstawTekst2(const QString&) override {}
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int) override {}
    bool CzyPrzerwac() override { return false; }
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
};
