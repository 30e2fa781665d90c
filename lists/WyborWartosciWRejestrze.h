#pragma once

#include <QString>

class TQORListaWartosciDoWyboru;

// The stored ticks of a value list: per offered value an integer named "Wartosc" and the value (a minus sign
// for a negative one) under the user's subkey, 1 chosen and 0 not. Every value starts unchosen; an entry that
// is missing or holds anything else changes nothing.
void WczytajWyborZRejestru(TQORListaWartosciDoWyboru& lista, const QString& podklucz);
// How many values are chosen.
int PodajLiczbeWybranych(const TQORListaWartosciDoWyboru& lista);
// Chooses every value when none is chosen.
void WybierzWszystkieGdyBrak(TQORListaWartosciDoWyboru& lista);
// "<nie wybrano>" (or `pustyTekst`) for none, the text of one, "Wybrano n z m" for more, and `wszystkieTekst`
// instead of that when it is given and every value is chosen.
QString OpiszWybor(const TQORListaWartosciDoWyboru& lista, const QString& pustyTekst,
                   const QString& wszystkieTekst = QString());
