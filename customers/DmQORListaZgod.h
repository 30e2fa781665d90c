#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The consents, active, deleted or all, optionally only those on the forms of some person types.
class TDmQORListaZgod : public TDmQORListaElementow
{
public:
    TDmQORListaZgod(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);

    // 0 active consents, 1 deleted, anything else all.
    int FiltrAktywnych = 0;
    // Whether the list window lets the operator change the filter.
    bool CzyZmianaFiltru = true;
    // When set, only the consents on the forms of these person types; an empty set gives an empty list.
    const TMacSetOfIntegers* TypyOsob = nullptr;

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Zgoda"); }
    QString PodajNazwePolaId() override { return QStringLiteral("ZgId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;
};
