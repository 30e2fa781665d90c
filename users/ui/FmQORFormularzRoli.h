#pragma once

#include "framework/ui/FmQORFormularzElementu.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class TDmQORRola;
class TMHeader;
class TMTextGrid;
class TSiatkaUprawnien;

// The edit window of one role: its name and default flag, and for a user role whether it dictates its users'
// rights and which: login, tills, the driver flag and the permission grid with bulk set and clear, search and
// paste from the permission clipboard. Changes need right 1 and a shop whose roles of the type are its own.
class TFmQORFormularzRoli : public TFmQORFormularzElementu
{
public:
    // Shows the text as a question with "Tak" and "Anuluj"; true when accepted.
    using TPokazTekst = std::function<bool(const QString& tekst, const QString& tytul)>;
    static void UstawPokazTekst(TPokazTekst pokaz);

    TFmQORFormularzRoli(QWidget* owner, TDmQORRola* rola);

    TDmQORRola& PodajRole() const;
    bool CzyRolaKasjera() const;
    bool CzyWlasnaRola() const { return WlasnaRola; }
    // The own role keeps log-in (60) and user administration (0) only for an editor who holds them.
    bool CzyChronione(int kod) const;
    // Editable and the role dictates its users' rights.
    bool CzyPrawaOtwarte();
    bool CzySiatkaWidoczna();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void SprawdzPoprawnosc() override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Rola"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    bool SzukajUprawnien();
    void PrzejdzDoWyniku(bool naprzod);

    QList<int> KodyUprawnien;
    QString TekstSzukania;
    std::deque<int> WynikiSzukania;
    int NrWyniku = 0;
    int RoleZCentrali = -1;
    bool KasyPotwierdzone = false;

    QLabel* LblNazwa = nullptr;
    QLineEdit* EdNazwa = nullptr;
    QCheckBox* CbDomyslna = nullptr;
    QCheckBox* CbUprawnienia = nullptr;
    QFrame* PanUprawnieniaUzytkownikow = nullptr;
    QFrame* PanUprTop = nullptr;
    QCheckBox* CbQorvana = nullptr;
    QCheckBox* CbKasy = nullptr;
    QCheckBox* CbKierowca = nullptr;
    QFrame* PanUprawnienia = nullptr;
    TMHeader* HdUprawnienia = nullptr;
    TMTextGrid* GrUprawnienia = nullptr;
    TSiatkaUprawnien* Siatka = nullptr;

private:
    void UstawWyglad();
    void UstawPanele();
    void DostosujUprawnienia();

    bool WlasnaRola = false;
};
