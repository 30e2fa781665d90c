#pragma once

class QString;
class TMacSetOfCoords;

// What a list module needs of its list window. The list windows of the window library implement it, so
// the list modules open them without linking widgets.
class TOknoWykazu
{
public:
    virtual ~TOknoWykazu() = default;
    // Placement; with `wczytaj` also the options and the first load.
    virtual void Przygotuj(bool wczytaj) = 0;
    // The modal result: 1 OK, 2 Cancel, 12 all.
    virtual int ShowModal() = 0;
    virtual void ZapiszUstawienia() = 0;
    // The caption of the "all" choice; an empty text keeps the window's own.
    virtual void UstawTekstWszystko(const QString& tekst) = 0;
    // Whether OK is allowed with no row marked (marking modes).
    virtual void UstawMoznaPusty(bool moznaPusty) = 0;
    // The rows marked by key (first key, id).
    virtual TMacSetOfCoords& PodajZaznaczone() = 0;
    virtual void UstawBlokady(const TMacSetOfCoords& zablokowane, const TMacSetOfCoords& zaznaczone) = 0;
    virtual void ZastosujBlokady() = 0;
    virtual bool CzyMoznaZaznaczac() = 0;
    // The list mode the window was opened in; -1 when it does not say.
    virtual int PodajTrybOkna() const { return -1; }
    // Reloads the list and shows it again: rows, marks and totals as the list now holds them. A window that
    // shows nothing of the list's rows has nothing to refresh.
    virtual void Odswiez(bool) {}
};
