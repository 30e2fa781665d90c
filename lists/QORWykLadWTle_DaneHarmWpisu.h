#pragma once

#include "lists/QORWykLadWTle_DaneWiersza.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

// The details of one schedule entry on an index page.
struct TQORWykLadWTle_DaneHarmWpisu : TQORWykLadWTle_DaneWiersza {
    int HarmId = -1;
    bool Aktywny = true;
    int HarmTyp = 1;
    QString Nazwa;
    int Uwzgledniony = 0;
    TDateTime WaznyOd;
    TDateTime WaznyDo;
    QString Opcje;
    int DrugiHarmId = -1;
    int HarmIdCyklicznego = -1;
    QString NazwaCyklicznego;
    int CentrHarmId = -1;
    // Only while the "Sklepy" column is shown.
    TMacSetOfIntegers Sklepy;
};

void KopiujDaneHarmWpisu(TQORWykLadWTle_DaneHarmWpisu& cel, const TQORWykLadWTle_DaneHarmWpisu& zrodlo);
