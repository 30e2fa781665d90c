#pragma once

#include "framework/Postep.h"

#include <QString>
#include <QStringList>

// A progress window that keeps its lines and stops when told to before a given question. Code handed to
// the window thread runs at once and is counted.
struct ZapisPostepu : TPostep {
    QStringList Linie3;
    QString Linia1, Linia2;
    int Pytania = 0;
    int PrzerwijPrzy = -1;
    int WWatkuOkna = 0;
    void UstawTekst1(const QString& t) override { Linia1 = t; }
    void UstawTekst2(const QString& t) override { Linia2 = t; }
    void UstawTekst3(const QString& t) override
    {
        if (!t.isEmpty())
            Linie3 << t;
    }
    void UstawProcent(int) override {}
    bool CzyPrzerwac() override { return ++Pytania == PrzerwijPrzy; }
    void WykonajWWatkuOkna(const std::function<void()>& kod) override
    {
        ++WWatkuOkna;
        kod();
    }
};
