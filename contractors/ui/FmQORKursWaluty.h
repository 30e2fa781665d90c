#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QWidget;
class TDmQORWaluta;
class TMEditor;

// The rate of one currency on one date for one side (sales or purchase), in two steps: the date, then the
// source rate, spread, effective rate and table number, proposed from the nearest stored date. OK writes
// into the currency's history in memory, and into its current rate when the date is the newest; the
// currency's window saves it.
class TFmQORKursWaluty : public TFmQORWDDlgBase
{
public:
    TFmQORKursWaluty(QWidget* owner, TDmQORWaluta* waluta, bool sprzedaz);

    void PokazStroneDaty();
    void PokazStroneKursu();
    void DopasujWysokosc();
    void ZapiszKurs();

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QWidget* PanData;
    QLabel* LblData;
    QDateEdit* DtpData;
    QWidget* PanKurs;
    QCheckBox* CbJestKurs;
    QLabel* LblKursZr;
    TMEditor* MEdKursZr;
    QLabel* LblSpread;
    TMEditor* MEdSpread;
    QLabel* LblKurs;
    TMEditor* MEdKurs;
    QLabel* LblNrTabeli;
    QLineEdit* EdNrTabeli;

    // Which of the two steps the dialog shows; the panels' visibility says nothing while it is not shown.
    bool StronaKursu = false;
    TDateTime Data;
    bool Zapamietac = false;
    Currency KursZrodlowy;
    Currency Spread;
    Currency KursEfektywny;
    QString NrTabeli;

private:
    // The side's columns of the history.
    QString Pole(const char* sprzedazy, const char* zakupu) const;

    TDmQORWaluta& FWaluta;
    const bool FSprzedaz;
};

// The dialog for the currency's sales side (true) or purchase side; true when it closed with OK.
bool EdytujKursWaluty(TDmQORWaluta& waluta, bool sprzedaz);
