#pragma once

#include "goods/ui/FmQORGrupowaZmianaBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class TDmQORWDWykazy;
class TMEditor;
class TMacSetOfIntegers;
class TQORGrupowaZmianaStatusuTowaru;

// The status change's dialog: the goods status, the order status with its sale-out date and the novelty,
// each chosen by its own check box, as the user's rights allow.
class TFmQORGrupowaZmianaStatusuTowaru : public TFmQORGrupowaZmianaBase
{
public:
    TFmQORGrupowaZmianaStatusuTowaru(QWidget* owner, TQORGrupowaZmianaStatusuTowaru& zmiana);

    static bool PokazIWykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone);

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;

    QCheckBox* CbZmianaStatusTowaru;
    QLabel* LblStatus;
    QComboBox* CbStatus;
    QCheckBox* CbZmianaStatusDoZam;
    QLabel* LblStatDoZam;
    QComboBox* CbStatusDoZam;
    QDateEdit* DtpWyprzedaz;
    QCheckBox* CbZmianaNowosc;
    QCheckBox* CbNowosc;
    QLabel* LblNowoscOd;
    QDateEdit* DtpNowoscOd;
    QLabel* LblNowoscPrzez;
    TMEditor* MEdNowoscPrzez;
    QLabel* LblNowoscDni;

private:
    bool Prawo(int kod) const;
    void UstawDniNowosci();

    TQORGrupowaZmianaStatusuTowaru& FZmiana;
};
