#pragma once

#include "app/engine/PartiaZapisow.h"
#include "platform/korvel/MFieldType.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>

// Every row of a table as text, sorted, columns of the clock (times of the run) left out: two runs that
// stored the same compare equal.
inline QStringList WierszeTabeli(TQORBazaDanych& baza, const QString& tabela)
{
    using namespace Qt::StringLiterals;
    QStringList wiersze;
    auto kursor = baza.GetPolaczenie().Otworz(u"select * from "_s + tabela);
    QVariantList wiersz;
    while (kursor->Nastepny(wiersz)) {
        QStringList komorki;
        for (int k = 0; k < kursor->GetLiczbaKolumn(); ++k)
            if (kursor->GetTypKolumny(k) != ftDateTime &&
                kursor->GetNazwaKolumny(k).compare(u"Czas"_s, Qt::CaseInsensitive) != 0)
                komorki << kursor->GetNazwaKolumny(k).toLower() + u'=' + wiersz[k].toString();
        wiersze << komorki.join(u'|');
    }
    wiersze.sort();
    return wiersze;
}

// Held while a test runs imports with batches of another size or without the read buffer: the run's
// defaults come back however the test ends.
struct TPrzywrocPartie {
    ~TPrzywrocPartie()
    {
        TPartiaZapisow::RekordyWPartii = TPartiaZapisow::DomyslnieRekordyWPartii;
        TPartiaZapisow::BuforOdczytow = true;
        TPartiaZapisow::BuforOdczytowNaSQLite = false;
        TPartiaZapisow::BezOczekiwan = true;
        TPartiaZapisow::RekordyWTle = TPartiaZapisow::DomyslnieRekordyWTle;
    }
};
