#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORWDWykazy;

// What the documents linked to a user tell of its work at a till, and the document and till that decided it.
struct TStanZmianyKasjera {
    // 0 nothing, 1 only a kind-2 link to a shift document, 2 logged in at a till, 3 and 5 a shift document of
    // kind 1 (5 when its Opcja3 is 3).
    int Stan = 0;
    int DokId = -1;
    TDateTime Moment1;
    TDateTime Moment2;
    int KasaId = -1;
    int NrKasy = 0;
    QString NazwaKasy;
    QString Stanowisko;
};

// With `preferuj5` state 5 wins over 3 once reached, else 3 over 5. Documents whose both moments lie after
// `limit` (when above 0.1) do not count.
TStanZmianyKasjera PodajStanZmianyKasjera(TDmQORWDWykazy* wykazy, int uzId, bool preferuj5, TDateTime limit);
// Refuses (2921) while the cashier is logged in at a till.
void SprawdzCzyKasjerWylogowany(TDmQORWDWykazy* wykazy, int uzId);
