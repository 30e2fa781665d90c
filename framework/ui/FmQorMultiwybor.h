#pragma once

#include "framework/QORListaWartosciDoWyboru.h"
#include "framework/ui/FmQORWDDlgBase.h"

class TMHeader;
class TMTextGrid;

// The window in which the user ticks several values of a list. It works on the caller's list itself: every
// mark changes the list at once and Cancel leaves the changes there, so a caller that must keep its old marks
// on Cancel works on a copy (Przypisz) and takes the marks over only when Wybierz answers true.
class TFmQorMultiwybor : public TFmQORWDDlgBase
{
public:
    TFmQorMultiwybor(QWidget* owner, TQORListaWartosciDoWyboru* lista, bool moznaZapisac, int tryb);

    // The one way the window opens; true when closed with OK.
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

    TQORListaWartosciDoWyboru& Lista;
    bool MoznaZapisac;
    int Tryb;
};
