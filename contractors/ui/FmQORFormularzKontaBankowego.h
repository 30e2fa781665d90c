#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORFormularzElementu.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDmQORKontoBankowe;
class TDmQORListaBankow;
class TDmQORListaKontBankowych;

// The edit window of one of the firm's own bank accounts: number, description, bank, currency, suffix, type,
// default mark and, for an ordinary account, its linked VAT account of the same bank. It keeps the VAT link
// consistent while the user edits and asks before a number that contractors use changes. Read-only without
// right 1, and in a shop whose head office imposes banks and bank accounts.
class TFmQORFormularzKontaBankowego : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzKontaBankowego(QWidget* owner, TDmQORKontoBankowe* konto);
    ~TFmQORFormularzKontaBankowego() override;

    TDmQORKontoBankowe& PodajKonto() const;

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void SprawdzPoprawnosc() override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("KontoBank"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    void SbWalutaClick();
    void SbBankClick();
    void SbKontoPowiazaneClick();

    QLabel* LblNumer;
    QLineEdit* EdNumer;
    QLabel* LblNazwa;
    QLineEdit* EdNazwa;
    QLabel* LblBank;
    QLineEdit* EdBank;
    QToolButton* SbBank;
    QLabel* LblWaluta;
    QLineEdit* EdWaluta;
    QToolButton* SbWaluta;
    QLabel* LblSufix;
    QLineEdit* EdSufix;
    QLabel* LblTypKonta;
    QComboBox* CbTypKonta;
    QCheckBox* CbKontoDomyslne;
    QLabel* LblPowiazane;
    QLineEdit* EdKontoPowiazane;
    QToolButton* SbKontoPowiazane;

    TDmQORWDBase::TModul<TDmQORListaBankow> ListaBankow;
    TDmQORWDBase::TModul<TDmQORListaKontBankowych> ListaPowiazanych;
    bool NarzuconeZCentrali = false;

private:
    // Puts the type box back to the record's type after a refused change.
    void CofnijTyp();
};
