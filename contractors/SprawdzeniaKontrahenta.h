#pragma once

#include "contractors/UslugiKontrahenta.h"

class TDmQORWDWykazy;

// The change-log notes of the register checks made while a contractor was edited: 317 the VAT status,
// 318 the EU VAT status, 319 the register-data import, each with the check date, its result and the NIP.
class TRejestracjaSprawdzen : public TSprawdzeniaKontrahenta
{
public:
    void RejestrujSprawdzenia(TDmQORKontrahent& kontrahent, int id) override;
};

// True when the contractor's description 145 is "1".
bool CzyKontrahentPodmiotemPowiazanym(TDmQORWDWykazy* wykazy, int kontrId);
