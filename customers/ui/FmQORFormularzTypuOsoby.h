#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORFormularzElementu.h"

#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TDmQORListaZgod;
class TDmQORTypOsoby;
class TMHeader;
class TMTextGrid;

// The edit window of one natural-person type: its name, comment, its consent form (the ordered consents a
// person of the type is asked for, each required or not) and, at head office, whether the type is imposed on
// the shops. The form changes in memory; the record writes it when it is saved.
class TFmQORFormularzTypuOsoby : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzTypuOsoby(QWidget* owner, TDmQORTypOsoby* typ);
    ~TFmQORFormularzTypuOsoby() override;

    TDmQORTypOsoby& PodajTypOsoby() const;
    // Loaded with every consent, active or deleted, to name the form's consents.
    TDmQORListaZgod& PodajListeZgod();
    void OdswiezListeZgod();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void SprawdzPoprawnosc() override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("TypOsoby"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    void SbDodajClick();
    void SbUsunClick();
    void SbWyzejClick();
    void SbNizejClick();
    void SbWymaganaClick();
    void SbDrukujClick();

    QLabel* LblNazwa;
    QLineEdit* EdNazwa;
    QLabel* LblKomentarz;
    QPlainTextEdit* MemKomentarz;
    QLabel* LblZgody;
    QFrame* PanZgody;
    TMHeader* HdZgody;
    TMTextGrid* GrZgody;
    QToolButton* SbDodaj;
    QToolButton* SbUsun;
    QToolButton* SbWyzej;
    QToolButton* SbNizej;
    QToolButton* SbWymagana;
    QToolButton* SbDrukuj;
    QCheckBox* CbNarzucac;
    int OstatniaZgodaId = -1;

private:
    // The consent actions need the right to save and the grid in focus; -1 when there is no current row.
    bool CzyAkcjaNaSiatce() const;
    int BiezacyWiersz() const;
    bool ZnajdzNaLiscie(int zgId);
    void PokazWiersz(int wiersz);

    TDmQORWDBase::TModul<TDmQORListaZgod> ListaZgod;
};
