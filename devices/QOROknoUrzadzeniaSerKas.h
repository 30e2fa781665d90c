#pragma once

#include "devices/QORUrzadzenie.h"

class TDmQORKasa;

// What a driver's special action gets from the device edit window: it may write the device's own
// parameters, which the window then saves with the device.
class TQOROknoUrzadzeniaSerKas : public TQORUrzadzenie
{
public:
    TQOROknoUrzadzeniaSerKas(TDmQORKasa& kasa, TQORSterownik* sterownik);

    QString PodajNazweKlasy() const override { return QStringLiteral("TQOROknoUrzadzeniaSerKas"); }
    bool UstawParametr(const QString& nazwa, const QString& wartosc) override;
    void PokazBlad(const std::exception& blad) override;

    TDmQORKasa& RekordKasy;
};
