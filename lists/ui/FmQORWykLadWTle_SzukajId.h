#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWDDlgBase.h"

#include <QString>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TDmQORListaKontrahentow;
class TDmQORWDWykazy;
class TMEditor;
class TQORBazaDanych;

// "Znajdź po ID": the system id of an own record, or the shop and replica id of a shop's record, as the
// list holds them (scope 0 own, 1 replicas, 2 both).
class TFmQORWykLadWTle_SzukajId : public TFmQORWDDlgBase
{
public:
    TFmQORWykLadWTle_SzukajId(QWidget* owner, int rodzaj, TDmQORWDWykazy* wykazy, TQORBazaDanych* baza);
    ~TFmQORWykLadWTle_SzukajId() override;

    bool CzyWlasne() const { return FRodzaj == 0 || FRodzaj == 2; }
    bool CzyRepliki() const { return FRodzaj == 1 || FRodzaj == 2; }
    void RozmiescKontrolki();
    bool WczytajSklep();
    void SbSklepClick();

    bool ObsluzPrzejscie(QWidget* kontrolka, bool naprzod) override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* LblOpisGlowny;
    QRadioButton* RbWlasne;
    QLabel* LblSkrotWlasne;
    QLabel* LblIdWlasny;
    TMEditor* MEdIdWlasny;
    QRadioButton* RbRepliki;
    QLabel* LblSkrotRepliki;
    QLabel* LblIdSklepu;
    TMEditor* MEdIdSklepu;
    QLineEdit* EdSklep;
    QToolButton* SbSklep;
    QLabel* LblIdRepliki;
    TMEditor* MEdIdRepliki;

    int SklepId = -1;
    int NrSklepu = 0;
    QString NazwaSklepu;
    int DokId = -1;
    int SklepDokId = -1;

private:
    // Whether the own id, or the shop's, is what OK takes now.
    bool SciezkaWlasna() const;
    bool SciezkaReplik() const;

    int FRodzaj;
    TDmQORWDWykazy* FWykazy;
    TQORBazaDanych* FBaza;
    bool FBladWejscia = false;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FListaKontrahentow;
};

// Asks for the id to seek; on OK the pair becomes (-1, own id) or (shop id, replica id). The pair is also
// what the dialog starts from.
bool SzukajDokumentuPoId(TDmQORWDWykazy* wykazy, TQORBazaDanych* baza, int& sklepId, int& id, int rodzaj);
