/*
 * Declares the list of goods categories with overrides that give the base class the query, the id
 * field KatId and the element type. The two constructors differ in what the list works from, and
 * UtworzElement chooses in the same way for the elements it makes.
 */
#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;

// The goods categories, by id or by name.
class TDmQORListaKategorii : public TDmQORListaElementow
{
public:
    TDmQORListaKategorii(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);
    TDmQORListaKategorii(QObject* owner, bool bezBuforowania, TQORBazaDanych* baza);

    QString PodajNazwe();

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Kategoria"); }
    QString PodajNazwePolaId() override { return QStringLiteral("KatId"); }
    // "<bez nazwy>" for a blank name.
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    // Does nothing: bringing back a deleted category takes no step in this list.
    void PrzywrocElement(int) override {}
};
