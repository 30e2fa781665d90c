#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;
class TMField;

// The description parameters: all of them, or those linked to one category with the category's default
// value (WartDom) in the category's own order.
class TDmQORListaParametrow : public TDmQORListaElementow
{
public:
    TDmQORListaParametrow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);
    TDmQORListaParametrow(QObject* owner, bool bezBuforowania, TQORBazaDanych* baza);

    QString PodajNazwe();
    bool CzyZakres();
    int PodajWartMin();
    int PodajWartMax();
    // "Lista" for 0, "Zakres" for any other TypPar.
    static void QueryFieldsTypParGetText(TMField& pole, QString& tekst, bool wyswietlanie);

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Parametr"); }
    QString PodajNazwePolaId() override { return QStringLiteral("ParId"); }
    QString PodajOpis() override;
    // A newly linked parameter starts with the lower bound of a range or the first listed value.
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int) override {}

    // -1: every parameter; a category id: the parameters linked to it.
    int KatIdFiltru = -1;
    // Whether the list window may change the category filter.
    bool FiltrKategoriiDostepny = true;
};
