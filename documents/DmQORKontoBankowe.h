#pragma once

#include "framework/DmQORElement.h"

// One of the firm's own bank accounts as far as document numbers read it: its number suffix.
class TDmQORKontoBankowe : public TDmQORElement
{
public:
    TDmQORKontoBankowe(QObject* owner, TDmQORWDWykazy* wykazy);

    QString PodajSufix();

    QString PodajNazwePolaId() override { return QStringLiteral("KBId"); }
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool, int) override {}
    // Accounts are kept by the bank modules; this record only reads.
    int Dodaj() override;
    void Aktualizuj(int id) override;
};
