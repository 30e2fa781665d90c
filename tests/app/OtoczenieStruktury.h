#pragma once

#include "app/ui/StrukturaPliku.h"
#include "platform/korvel/MacListOfIntegers.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QStringList>

// What a structure window takes from the main window, held by the test: the field flags (all set), the field
// list, the VAT descriptions, the warehouse sets and whether an online shop is linked; the saves are counted.
struct OtoczenieStruktury {
    TMacListOfIntegers Flagi;
    QStringList Mapa;
    QStringList Opisy{QStringLiteral("23"), QStringLiteral("-1")};
    TMacSetOfIntegers Stany{10}, StanyMin{10}, StanyMax{10};
    bool JestSklepInternetowy = false;
    int Zapisy = 0;

    explicit OtoczenieStruktury(int liczbaPol)
    {
        for (int i = 0; i < liczbaPol; ++i)
            Flagi.Add(1);
    }
    TStrukturaPliku::TOtoczenie Daj()
    {
        TStrukturaPliku::TOtoczenie o;
        o.Flagi = &Flagi;
        o.MapaPol = &Mapa;
        o.OpisyStawekVAT = &Opisy;
        o.Stany = {&Stany, &StanyMin, &StanyMax};
        o.JestSklepInternetowy = JestSklepInternetowy;
        o.ZapiszOpcje = [this] { ++Zapisy; };
        return o;
    }
};
