#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

class TDmQORListaKontrahentow;
class TMHeader;
class TMTextGrid;
class TQORKontrahenciPlatnika;

// "Konfiguracja kontrahentów płatnika": the contractors one payer pays for, edited in memory; OK hands them
// to the payer's links, which the contractor's save writes. Also the chooser of a contractor's own payer.
class TFmQORKonfiguracjaKontrahentowPlatnika : public TFmQORWDDlgBase
{
public:
    TFmQORKonfiguracjaKontrahentowPlatnika(QWidget* owner, bool edycja, TQORKontrahenciPlatnika& platnik);
    ~TFmQORKonfiguracjaKontrahentowPlatnika() override;

    // True however the dialog was closed; the links change only through OK.
    static bool Pokaz(TQORKontrahenciPlatnika& platnik, bool edycja);
    // A payer of the kind chosen among the contractors marked as payers and set on `platnik`; `nazwa`
    // receives its name. -1 (nothing changed) when none was chosen.
    static int WybierzPlatnika(TQORKontrahenciPlatnika* platnik, QString& nazwa);

    void WczytajKontrahentow();
    void OdswiezSiatke();
    TDmQORListaKontrahentow& PodajListeKontrahentow();
    int WybierzKontrahenta(QString& nazwa);
    void Dodaj();

    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool FormCloseQuery() override;

    TMHeader* Header;
    TMTextGrid* GrKontr;

    TMacSetOfIntegers Kontrahenci;
    bool Zmieniono = false;
    const bool Edycja;

private:
    void GrKontrGetText(int kolumna, int wiersz, QString& tekst);

    TQORKontrahenciPlatnika& Platnik;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> ListaKontrahentow;
    int WierszNazwy = -1;
    QString NazwaWiersza;
    QString NipWiersza;
};
