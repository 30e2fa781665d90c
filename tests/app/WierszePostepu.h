#pragma once

#include "app/ui/LProgressView.h"
#include "tests/app/ObslugaTestowa.h"

#include <QStringList>

// The rows the progress window shows of what a run posted, "text|state" each, as the window shows them
// once it has taken every message.
inline QStringList WierszePostepu(const TObslugaTestowa& obsluga)
{
    TLProgressView widok(nullptr);
    for (const auto& k : obsluga.Komunikaty)
        widok.AddMessage(k.Nr, k.Tekst, k.Stan, k.Wartosc);
    widok.CheckMessages();
    QStringList wiersze;
    for (int i = 0; i < widok.topLevelItemCount(); ++i)
        wiersze << widok.topLevelItem(i)->text(0) + u'|' + widok.topLevelItem(i)->text(1);
    return wiersze;
}
