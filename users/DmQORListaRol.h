#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;

// The roles of one type (0 user roles, 1 cashier roles) with the activity filter. Every opening first brings
// roles still held only as marker codes to the role table.
class TDmQORListaRol : public TDmQORListaElementow
{
public:
    TDmQORListaRol(QObject* owner, TDmQORWDWykazy* wykazy, int typRoli, bool bezBuforowania = false);

    QString PodajNazwe();
    bool CzyUprawnieniaZRoli();
    bool CzyAktywna();
    // Asked of head office once for the list's life.
    bool CzyRoleNarzucone();
    static bool CzyRoleNarzuconeZCentrali(TDmQORWDWykazy* wykazy, int typ);

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Rola"); }
    QString PodajNazwePolaId() override { return QStringLiteral("RolaId"); }
    QString PodajOpis() override { return PodajNazwe(); }
    void PrzepiszElement(TDmQORElement& element) override;
    void PrzedOtwarciem(bool pelne) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;

    const int TypRoli;
    // 0 active, 1 deleted, anything else all.
    int FiltrAktywne = 0;
    bool MoznaZmieniacFiltrAktywne = true;
    bool RoleNarzucone = false;
    bool RoleNarzuconeSprawdzone = false;
};
