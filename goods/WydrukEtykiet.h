#pragma once

#include <QString>
#include <functional>
#include <vector>

class TDmQORWDWykazy;

// What the label printing lends the choice of its options: the label printers and the configuration module.
// The printing area implements it.
class TKontekstEtykiet
{
public:
    virtual ~TKontekstEtykiet() = default;
    virtual TDmQORWDWykazy* PodajWykazy() = 0;
    virtual int PodajLiczbeDrukarek() = 0;
    // The printer's descriptive text, as the choice shows it.
    virtual QString PodajOpisDrukarki(int i) = 0;
};

// One currency a label may print its prices in.
struct TWalutaEtykiety {
    int Id = -1;
    QString Nazwa;
};

// The options asked before labels are printed: the rows shown, the values handed in and out.
struct TParametryWydrukuEtykiet {
    int Drukarka = -1;
    int IleSztuk = 1;
    int WalutaId = -1;
    bool IloscZPozycji = false;
    bool IloscZPozycjiTylkoDodatnie = false;
    bool PokazDrukarke = false;
    bool PokazIleSztuk = false;
    bool PokazWalute = false;
    bool Seria = false;
    bool PokazIloscZPozycji = false;
};

// The seams behind the label options: the window that asks them, which the goods windows install, and the
// currencies offered, which the currency list installs. Without a window the options are settled as the
// window would settle them when it shows no row; without currencies none is offered.
class TWydrukEtykiet
{
public:
    using TOkno = std::function<bool(TKontekstEtykiet& kontekst, TParametryWydrukuEtykiet& parametry)>;
    using TWaluty = std::function<std::vector<TWalutaEtykiety>(TDmQORWDWykazy* wykazy)>;

    static void UstawOkno(TOkno okno);
    static void UstawWaluty(TWaluty waluty);
    static std::vector<TWalutaEtykiety> PodajWaluty(TDmQORWDWykazy* wykazy);
    // True when printing may go on with the values handed back.
    static bool WybierzParametryWydrukuEtykiet(TKontekstEtykiet& kontekst,
                                               TParametryWydrukuEtykiet& parametry);
    // No row to show: a valid printer is needed, and a series asks whether to print one label a line.
    static bool BezOkna(TKontekstEtykiet& kontekst, const TParametryWydrukuEtykiet& parametry);
};
