#pragma once

#include "platform/korvel/MConfig.h"

#include <QString>

class TDmQORWDWykazy;

// Per EDI document kind: up to three switches (automatic export or import) and the kind a document of that
// kind is imported as, in a catalogue of parameters named by the kind's code, "_" and the setting
// ("PZ_AutoEksportEDI", "ZD_ImportEDIJako"). A variant names its group and settings and gives their
// defaults; it calls `ZbudujKatalog` at the end of its constructor, once its answers are complete.
class TQORUstawieniaTypowDokEDI_Base
{
public:
    virtual ~TQORUstawieniaTypowDokEDI_Base() = default;

    // Loads the variant's group over the catalogue: a stored value replaces the catalogue's, a name the
    // catalogue does not know is ignored, a key not stored keeps the value it had.
    void WczytajUstawienia(TDmQORWDWykazy& wykazy);
    // The kind as which a document of the kind is imported; a kind without a code answers itself.
    int PodajImportEDIJako(int rodzaj) const;
    const TMConfig& PodajKonfiguracje() const { return Konfiguracja; }

    virtual QString PodajNazweGrupy() const = 0;
    virtual QString PodajNazweUstawienia1() const = 0;
    virtual QString PodajNazweUstawienia2() const = 0;
    virtual QString PodajNazweUstawienia3() const = 0;
    virtual int PodajDomyslneUstawienie1(int rodzaj) const = 0;
    virtual int PodajDomyslneUstawienie2(int rodzaj) const = 0;
    virtual int PodajDomyslneUstawienie3(int rodzaj) const = 0;
    virtual bool CzyJestUstawienie1(int rodzaj) const = 0;
    virtual bool CzyJestUstawienie2(int rodzaj) const = 0;
    virtual bool CzyJestUstawienie3(int rodzaj) const = 0;
    virtual bool CzyTypObslugiwany(int rodzaj) const = 0;

protected:
    TQORUstawieniaTypowDokEDI_Base() = default;
    void ZbudujKatalog();
    // The settings of the suite's own EDI format, whose import kinds are narrower.
    bool CzyWariantQorEDI() const;

private:
    TMConfig Konfiguracja;
};
