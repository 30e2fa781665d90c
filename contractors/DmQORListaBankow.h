#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;

// The banks, filtered by status and the context filters.
class TDmQORListaBankow : public TDmQORListaElementow
{
public:
    TDmQORListaBankow(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania = false);

    // 0 active only, 1 deleted only, anything else all.
    int FiltrAktywne = 0;
    bool FiltrAktywneDostepny = true;

    bool CzyAktywny();

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Bank"); }
    QString PodajNazwePolaId() override { return QStringLiteral("BankId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;
};

// The bank with this clearing number, deleted ones too; -1 when none.
int ZnajdzBankWgNrRozliczeniowego(TDmQORWDWykazy* wykazy, const QString& numer);
// The bank of an account number: its digits 3 to 10 are the clearing number; -1 when none.
int ZnajdzBankWgNumeruKonta(TDmQORWDWykazy* wykazy, const QString& numer);
