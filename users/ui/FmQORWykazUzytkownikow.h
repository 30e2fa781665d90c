#pragma once

#include "framework/ui/FmQORWykazZwykly.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDmQORListaUzytkownikow;
class TQORSchowek;

// The users of the database with the who, status and Kasix7 filters (at a chain's head office also the shop
// filter): choosing users, and adding, cloning, deleting and restoring them for a logged-in user with right 0
// while neither head office nor an outside system manages the users. A cashier logged on at a till is never
// deleted.
class TFmQORWykazUzytkownikow : public TFmQORWykazZwykly
{
    Q_OBJECT
public:
    TFmQORWykazUzytkownikow(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaUzytkownikow& Uzytkownicy() const;
    // Whether the list shows users read from a shop's copies.
    bool CzyUzytkownicyZeSklepu();
    // Whether the list shows the users head office defines for its shops.
    bool CzyUzytkownicyNaSklepy();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    QString PodajKluczWykazu() override;
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool CzyKolumnaSzukania(const QString& nazwaPola) override;
    bool CzyMoznaPokazacSzczegoly() override;
    bool CzyDodawanieDostepne() override { return !CzyUzytkownicyZeSklepu(); }
    bool CzyKlonowanieDostepne() override { return !CzyUzytkownicyZeSklepu() && !UzytkownicyZCentrali; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return !CzyUzytkownicyZeSklepu(); }
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;
    bool CzyPrzywracanieDostepne() override { return !CzyUzytkownicyZeSklepu(); }
    bool CzyMoznaPrzywrocic() override;
    bool PrzywrocElement() override;

    // The shop chooser of a chain's head office (the dots button and Shift+F7).
    void SbFiltrGrupaClick();
    void StatBarButtonsSklepyClick();
    QString PodajNazweSklepu(int kontrId);

    // The clipboard buttons: copying from the current row and pasting into it or into a role's users.
    void UstawPrzyciskiSchowka(TMStatusButtonBar* bar);
    bool ObsluzPrzyciskSchowka(TMStatusButton* przycisk, bool akcjaDozwolona, bool& obsluzony);
    bool WklejUprawnieniaRoli();
    // The configuration module's clipboard; none in a program that does not install it.
    TQORSchowek* Schowek();

    int WybranySklepId = 0;
    bool UzytkownicyZCentrali = false;

    QLabel* LblFiltrKtorzy1;
    QLabel* LblFiltrKtorzy2;
    QComboBox* CbFiltrKtorzy;
    QLabel* LblSklep1;
    QLabel* LblSklep2;
    QLineEdit* EdSklep;
    QToolButton* SbFiltrGrupa;
    QLabel* LblFiltrAktywni1;
    QLabel* LblFiltrAktywni2;
    QComboBox* CbFiltrAktywni;
    QLabel* LblTylkoPracujacyNaKasix7;
    QCheckBox* CbTylkoPracujacyNaKasix7;

private:
    // Right 0 of the logged-in user and no outside system managing the users.
    bool CzyMoznaZmieniac();
    bool FCentrala = false;
};
