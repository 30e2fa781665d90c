#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The person types, active, deleted or all of them.
class TDmQORListaTypowOsob : public TDmQORListaElementow
{
public:
    TDmQORListaTypowOsob(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);

    // 0 active types, 1 deleted types, anything else all.
    int FiltrAktywnych = 0;
    // Whether the list window lets the operator change the filter.
    bool CzyZmianaFiltru = true;

    // The types taken over from the head office: mode 0 active, 1 deleted, anything else all. The set is
    // emptied first; gives their number.
    static int PobierzTypyOsobZCentrali(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& typy, int tryb);

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("TypOsoby"); }
    QString PodajNazwePolaId() override { return QStringLiteral("TypOsId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;
};
