#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORFormularzElementu.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDmQORKontoBankoweKontr;
class TDmQORListaBankow;
class TDmQORListaKontBankowychKontr;

// The edit window of one bank account of a contractor: number, contractor, description, bank, currency, the
// default mark and the white-list mark. The bank follows a typed number's clearing digits; F5 asks the white
// list through the record's owner; OK checks the account against the owner's other accounts. The type and the
// linked VAT account stay hidden, their rules still run on the record.
class TFmQORFormularzKontaBankowegoKontr : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzKontaBankowegoKontr(QWidget* owner, TDmQORKontoBankoweKontr* konto, bool bezKontrahenta);
    ~TFmQORFormularzKontaBankowegoKontr() override;

    TDmQORKontoBankoweKontr& PodajKonto() const;
    bool CzyCzynnyPodatnikVat();
    void SprawdzWWykazieVat();
    void UstawBankZNumeru();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void SprawdzPoprawnosc() override;
    bool CzyMoznaZapisac() override { return Edytowalne; }
    QString PodajKluczRejestru() override { return QStringLiteral("KontoBankKontr"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    void SbBankClick();
    void SbWalutaClick();
    void SbKontoPowiazaneClick();

    QLabel* LblNumer;
    QLineEdit* EdNumer;
    QLabel* LblKontrahent;
    QLineEdit* EdKontrahent;
    QLabel* LblNazwa;
    QLineEdit* EdNazwa;
    QLabel* LblBank;
    QLineEdit* EdBank;
    QToolButton* SbBank;
    QLabel* LblWaluta;
    QLineEdit* EdWaluta;
    QToolButton* SbWaluta;
    QCheckBox* CbKontoDomyslne;
    QCheckBox* CbWykazVat;
    QLabel* LblTypKonta;
    QComboBox* CbTypKonta;
    QLabel* LblPowiazane;
    QLineEdit* EdKontoPowiazane;
    QToolButton* SbKontoPowiazane;

    const bool BezKontrahenta;
    const bool Edytowalne;
    bool KontrahentPokazany = false;
    TDmQORWDBase::TModul<TDmQORListaBankow> ListaBankow;
    // The contractor's active VAT accounts of the bank, to choose the linked one from.
    TDmQORWDBase::TModul<TDmQORListaKontBankowychKontr> ListaKontVat;

private:
    void CofnijTyp();
};
