/*
 * Declares the list of goods groups as a set of overrides: the base class drives loading, sorting
 * and editing, and asks here for the query, the id field and the element type. PodajOpis and
 * PodajNazwe both describe the row the query stands on.
 */
#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;

// The stored goods groups.
class TDmQORListaGrup : public TDmQORListaElementow
{
public:
    TDmQORListaGrup(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);

    QString PodajNazwe();

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Grupa"); }
    QString PodajNazwePolaId() override { return QStringLiteral("GrId"); }
    QString PodajOpis() override { return PodajNazwe(); }
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    // Empty on purpose of the interface: restoring a group changes nothing in this list.
    void PrzywrocElement(int) override {}
};
