#pragma once

#include "framework/DmQORElement.h"

#include <QString>

class TDmQORWDWykazy;

// One country (table Kraj): its code and name, as the goods' country of origin names it.
class TDmQORKraj : public TDmQORElement
{
public:
    TDmQORKraj(QObject* owner, TDmQORWDWykazy* wykazy);

    QString PodajNazwa();
    void UstawNazwa(const QString& nazwa);
    QString PodajKod();
    void UstawKod(const QString& kod);

    QString PodajNazwePolaId() override { return QStringLiteral("KrajId"); }
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
};
