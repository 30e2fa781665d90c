#pragma once

#include "config/OperacjeSterownikow.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/MConfig.h"

#include <QString>

class TDmQORListaJednostek;
class TDmQORWDWykazy;
class TQORSterownik;

// The scale at this workstation's checkout: which driver serves it and with which parameters comes from the
// installation's settings ("WagaPrzyKasie"); one weighing at a time is started, read and ended through that
// driver. A refusal of the driver, or a call without a driver or an open scale, ends the caller's action
// silently.
class TDmQORWagaPrzyKasie : public TDmQORWDBase, public TModulSesjiSterownika
{
public:
    // The settings key of the installation, below which each driver has its parameters.
    static const QString Klucz;

    TDmQORWagaPrzyKasie(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORWagaPrzyKasie() override;

    // True when a driver serves the scale; with `tylkoParametry` the driver found before is kept.
    bool WczytajUstawienia(bool tylkoParametry);
    void PrzygotujParametry();
    bool CzyOtwarta() const { return UchwytSesji != 0; }
    // An open scale is closed first.
    bool Otworz();
    void RozpocznijWazenie();
    // False while the scale has no reading yet; `zKodem` with a goods code the scale sent.
    bool OdczytajWage(bool& zKodem, double& waga, QString& kod);
    void ZakonczWazenie();
    // Closes an open scale once; a second call does nothing.
    void Zamknij();

    TMConfig Config;
    TDmQORWDWykazy* const WDWykazy;
    TQORSterownik* Sterownik = nullptr;
    QString KodDomyslny;
};

// Whether the goods item's unit is among the weighed units of configuration parameter 36; with no such
// units, or a goods item without a unit, every goods item may be weighed.
bool CzyTowarMoznaWazyc(TDmQORWDWykazy* wykazy, int towId);
// The names of the units of an id-set text, "?" for an id the list lacks.
QString JednostkiWazoneJakoTekst(TDmQORListaJednostek& jednostki, const QString& idy);
