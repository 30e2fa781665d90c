#pragma once

#include "framework/ui/FmQORParametr.h"

#include <QList>
#include <QStringList>

class QComboBox;

// A parameter row that chooses one of the parameter's listed values; the host gets the chosen value's id.
class TFmQORParametrLista : public TFmQORParametr
{
public:
    // The pairs are taken while both lists have an entry.
    TFmQORParametrLista(QWidget* owner, TFmQORParametry* parametry, int idParametru, const QString& nazwa,
                        const QList<int>& idWartosci, const QStringList& teksty);

    QWidget* PodajKontrolke() override;
    void UlozKontrolke(int lewa, int szerokosc) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;

    QComboBox* CbWartosc;
    QList<int> IdWartosci;
};
