#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <functional>

class TDmQORWDWykazy;
class TQORPrtMag;

// One lot handed to label printing, as stored (edits not yet saved never reach a label).
struct TQORPartiaDlaEtykiety {
    int PMId = -1;
    QString NrPartii;
    QString NrDostawy;
    QString Opis1, Opis2, Opis3, Opis4;
    TDateTime DataWazn;
    TDateTime Data;
    Currency CenaZak;
    int Stawka = -1;
    Currency Dostarczono;
    Currency Pozostalo;
};

// The label data of a lot as loaded.
TQORPartiaDlaEtykiety PartiaDlaEtykiety(TQORPrtMag& partia);

// Label printing lives above this folder and registers here; without it a lot's label prints nothing.
using TDrukEtykietyPartii = std::function<void(TDmQORWDWykazy* wykazy, int towId, const TQORPartiaDlaEtykiety&)>;
void UstawDrukEtykietyPartii(TDrukEtykietyPartii druk);
void DrukujEtykietePartii(TDmQORWDWykazy* wykazy, int towId, const TQORPartiaDlaEtykiety& partia);
// Prints the label of a loaded lot.
void DrukujEtykietePartii(TQORPrtMag& partia);
