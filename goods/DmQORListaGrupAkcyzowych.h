/*
 * Declares the list of excise groups, whose overrides give the base class the query, the id field
 * GrAkcId and the element type. Descriptions come from the current row, so the list must be
 * positioned before PodajOpis is called.
 */
#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;

// The excise groups.
class TDmQORListaGrupAkcyzowych : public TDmQORListaElementow
{
public:
    TDmQORListaGrupAkcyzowych(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("GrupaAkcyzowa"); }
    QString PodajNazwePolaId() override { return QStringLiteral("GrAkcId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    // Does nothing: this list has no step of its own for bringing back a deleted group.
    void PrzywrocElement(int) override {}
};
