#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;

// The firm's own bank accounts with the code of their currency and the names of their bank and warehouse.
class TDmQORListaKontBankowych : public TDmQORListaElementow
{
public:
    TDmQORListaKontBankowych(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania = false);

    // 0 active only, 1 deleted only, anything else all.
    int FiltrAktywne = 0;
    bool FiltrAktywneDostepny = true;
    // Each applied only above 0.
    int FiltrBankId = -1;
    int FiltrTyp = -1;
    bool DomyslneNaPoczatku = false;

    bool CzyAktywne();
    bool CzyDomyslne();
    QString PodajNazweBanku();

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("KontoBankowe"); }
    QString PodajNazwePolaId() override { return QStringLiteral("KBId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;

    // The computed columns are filtered through their source tables.
    static void WarunekFiltru(QString& przed, QString& po, const QString& pole);
};

// The own account with this number, or for an empty number the first default one: its number and bank name.
bool ZnajdzKontoFirmy(TDmQORWDWykazy* wykazy, const QString& numer, QString& konto, QString& bank);
