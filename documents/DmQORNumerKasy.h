#pragma once

#include "framework/DmQORElement.h"

// A shop device (cash register and others) as far as document numbers read it: its number.
class TDmQORNumerKasy : public TDmQORElement
{
public:
    TDmQORNumerKasy(QObject* owner, TDmQORWDWykazy* wykazy);

    int PodajNumer();

    QString PodajNazwePolaId() override { return QStringLiteral("KasaId"); }
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool, int) override {}
    // Devices are kept by the device modules; this record only reads.
    int Dodaj() override;
    void Aktualizuj(int id) override;
};
