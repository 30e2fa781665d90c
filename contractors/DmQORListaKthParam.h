#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;

// The contractor parameters of one group in their order, which the operator changes by moving a parameter
// up or down while the list is sorted by it.
class TDmQORListaKthParam : public TDmQORListaElementow
{
public:
    TDmQORListaKthParam(QObject* owner, bool bezBuforowania, int wymagany, TDmQORWDWykazy* wykazy);

    // The group shown; new parameters get it.
    int Wymagany = 0;

    QString PodajNazwa();
    // Swaps the row with the one above or below (`wDol`); only in the ascending order of the parameters.
    void PrzesunParametr(int wiersz, bool wDol);

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe, TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("KthParam"); }
    QString PodajNazwePolaId() override { return QStringLiteral("KthParId"); }
    QString PodajOpis() override { return PodajNazwa(); }
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int) override {}
};
