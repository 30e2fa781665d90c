#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;

// The back-office users with their filters: activity, which kind of users, users working on Kasix7
// stations, users of one shop, supervisors only, and the context filters. The cashier number shows only for
// holders of the till-service permission.
class TDmQORListaUzytkownikow : public TDmQORListaElementow
{
public:
    TDmQORListaUzytkownikow(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania = false);

    int PodajFiltrKtorzy() const { return FiltrKtorzy; }
    bool PodajTylkoPracujacyNaKasix7() const { return TylkoPracujacyNaKasix7; }
    void UstawFiltrSklepu(int sklepId);
    // The shop id stays for a later UstawFiltrSklepu-less reload.
    void WylaczFiltrSklepu() { FiltrSklepu = false; }
    QString PodajIdentyfikator();
    bool CzyUprawnieniaZRoli();
    // The name of the contractor (a shop of the chain); empty when there is none or it cannot be read.
    QString PodajNazweSklepu(int kontrId);
    // The suite's own users, not users read from a shop's copies.
    virtual bool CzyUzytkownicyZeSklepu() { return false; }

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Uzytkownik"); }
    QString PodajNazwePolaId() override { return QStringLiteral("UzId"); }
    QString PodajOpis() override { return PodajIdentyfikator(); }
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;

    // 0 active, 1 deleted, anything else all.
    int FiltrAktywni = 0;
    bool MoznaZmieniacFiltrAktywni = true;
    // 0 users of the programs, 1 till cashiers, 2 Talvoprint cashiers, 3 all cashiers, 4 all, 5 in no shop,
    // 6 drivers.
    int FiltrKtorzy = 4;
    bool MoznaZmieniacFiltrKtorzy = true;
    bool TylkoPracujacyNaKasix7 = false;
    bool FiltrSklepu = false;
    bool TylkoOpiekunowie = false;
    int SklepId = -1;
};
