#pragma once

#include "framework/QORListaWartosciDoWyboru.h"
#include "framework/ui/FmQORWDDlgBase.h"

class TMHeader;
class TMTextGrid;

// The window in which the user ticks several values of a list. It works on a copy of the caller's list and
// hands the marks back only on OK, so a cancelled choice leaves the caller's marks as they were.
class TFmQorMultiwybor : public TFmQORWDDlgBase
{
public:
    TFmQorMultiwybor(QWidget* owner, TQORListaWartosciDoWyboru* lista, bool moznaZapisac, int tryb);

    // The one way the window opens; true when closed with OK, the caller's list then holds the marks.
    static bool Wybierz(TQORListaWartosciDoWyboru& lista, bool moznaZapisac, int tryb);
    static void Zarejestruj();

    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;

    TMHeader* HdSkladniki;
    TMTextGrid* GrSkladniki;

    // The marks the window works on.
    const TQORListaWartosciDoWyboru& PodajListe() const { return Lista; }

private:
    bool CzyMoznaZapisac() const;
    // Refuses an empty choice as the mode says, by a silent stop.
    void SprawdzWybor(bool zapis);
    void WybierzJeden(int wiersz, bool ctrl);

    TQORListaWartosciDoWyboru Lista;
    bool MoznaZapisac;
    int Tryb;
};
