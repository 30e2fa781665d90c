#pragma once

#include "contractors/UslugiKontrahenta.h"

// A shop's users, supervisors and employee user as the contractor record saves them, chosen in the user
// list's marking picker.
class TUzytkownicySklepuZListy : public TUzytkownicySklepu
{
public:
    void ZapiszUzytkownikowSklepu(TDmQORKontrahent& kontrahent, int id) override;
    void ZapiszOpiekunow(TDmQORKontrahent& kontrahent, int id) override;
    void ZapiszPowiazanegoUzytkownika(TDmQORKontrahent& kontrahent, int id) override;
    bool WybierzUzytkownikow(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& uzytkownicy,
                             bool tylkoOpiekunowie) override;
};
