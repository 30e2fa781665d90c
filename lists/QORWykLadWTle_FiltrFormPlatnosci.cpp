/*
 * Runs a filter whose value is the set of ticks in a value list. Przygotuj has the descendant fill
 * that list, button 0 opens the dialog for ticking, and button 1 ticks everything, which lifts the
 * restriction. After a confirmed dialog or a value taken from another filter,
 * WybierzWszystkieGdyBrak is applied to the list.
 */
#include "lists/QORWykLadWTle_FiltrFormPlatnosci.h"

#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/WyborWartosciWRejestrze.h"

TQORWykLadWTle_FiltrFormPlatnosci::TQORWykLadWTle_FiltrFormPlatnosci(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrZPrzyciskiem(domyslnieWidoczny, QStringLiteral("F12"))
{
    Lista.Tytul = QStringLiteral("Wybierz formy płatności");
    Lista.TytulKolumny = QStringLiteral("Formy płatności");
}

bool TQORWykLadWTle_FiltrFormPlatnosci::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    // The base must confirm the same kind first, because the cast below is unchecked.
    if (!TQORWykLadWTle_FiltrZPrzyciskiem::PrzejmijWartosc(filtr))
        return false;
    Lista = static_cast<const TQORWykLadWTle_FiltrFormPlatnosci&>(filtr).Lista;
    WybierzWszystkieGdyBrak();
    return true;
}

void TQORWykLadWTle_FiltrFormPlatnosci::Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista)
{
    // Filling just an empty list keeps the user's ticks when Odswiez comes here again. If the
    // lookup data is not there yet, the list stays empty and a later call tries again.
    if (Lista.PodajLiczbe() == 0 && lista.PodajWykazy())
        Wypelnij(lista.PodajWykazy());
}

void TQORWykLadWTle_FiltrFormPlatnosci::Odswiez(TQORWykLadWTle_Abstrakcyjny& lista)
{
    Przygotuj(lista);
}

bool TQORWykLadWTle_FiltrFormPlatnosci::Wyczysc(int /*pole*/)
{
    // Reports no change when the filter restricts nothing; otherwise it does the same as button 1.
    return CzyOgraniczaWybor() && KliknijPrzycisk(1);
}

bool TQORWykLadWTle_FiltrFormPlatnosci::CzyOgraniczaWybor() const
{
    const int ile = PodajLiczbeWybranych(Lista);
    // Of five values, one to four ticked restrict the list, while none or all five do not. An
    // empty list never restricts.
    return ile > 0 && ile < Lista.PodajLiczbe();
}

bool TQORWykLadWTle_FiltrFormPlatnosci::CzyPrzyciskAktywny(int przycisk) const
{
    return przycisk == 0 || (przycisk == 1 && CzyOgraniczaWybor());
}

bool TQORWykLadWTle_FiltrFormPlatnosci::KliknijPrzycisk(int przycisk)
{
    if (przycisk == 1) {
        for (int i = 0; i < Lista.PodajLiczbe(); ++i)
            Lista.UstawWybrana(i, true);
        return true;
    }
    // An empty choice is refused in the dialog, which stays open; the dialog works on this list, so
    // cancelling leaves in it the marks changed there.
    if (przycisk != 0 || !Lista.Wybierz(false, 2))
        return false;
    WybierzWszystkieGdyBrak();
    return true;
}

QString TQORWykLadWTle_FiltrFormPlatnosci::PodajOpisPrzycisku(int przycisk) const
{
    return przycisk == 1 ? QStringLiteral("Bez filtrowania") : QStringLiteral("Wybór form płatności");
}

QString TQORWykLadWTle_FiltrFormPlatnosci::PodajTekstWartosci() const
{
    return OpiszWybor(Lista, QStringLiteral("<wszystkie>"), QStringLiteral("<wszystkie>"));
}

void TQORWykLadWTle_FiltrFormPlatnosci::WybierzWszystkieGdyBrak()
{
    ::WybierzWszystkieGdyBrak(Lista);
}
