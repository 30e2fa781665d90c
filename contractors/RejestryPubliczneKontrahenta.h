#pragma once

#include "contractors/UslugiKontrahenta.h"

// The public-register lookup of a new contractor: the registers with access data, and the import of their
// data into the record. Asking for the tax id is the window library's.
class TRejestryPubliczneKontrahenta : public TRejestryPubliczne
{
public:
    bool CzyRejestrDostepny(TDmQORWDWykazy* wykazy, int rejestr) override;
    bool PobierzDaneKontrahentaZRejestrow(TDmQORKontrahent& kontrahent, const QString& nip) override;
};
