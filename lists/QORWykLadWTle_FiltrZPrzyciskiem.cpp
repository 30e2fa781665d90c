/*
 * Translates the strip's actions into button presses: a click presses button 0 and clearing
 * presses button 1, both only while no value is imposed. The field number is ignored, so every
 * field leads to the same pair.
 */
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"

TQORWykLadWTle_FiltrZPrzyciskiem::TQORWykLadWTle_FiltrZPrzyciskiem(bool domyslnieWidoczny,
                                                                   const QString& skrot)
    : TQORWykLadWTle_Filtr(domyslnieWidoczny, skrot)
{
}

TQORWykLadWTle_FiltrZPrzyciskiem::~TQORWykLadWTle_FiltrZPrzyciskiem() = default;

bool TQORWykLadWTle_FiltrZPrzyciskiem::Kliknij(int /*pole*/, TQORWykLadWTle_Abstrakcyjny& lista)
{
    if (CzyNarzucony())
        return false;
    // KliknijPrzycisk is given no list, so whatever the chooser needs from it has to be taken
    // here, before the press.
    Przygotuj(lista);
    return KliknijPrzycisk(0);
}

bool TQORWykLadWTle_FiltrZPrzyciskiem::Wyczysc(int /*pole*/)
{
    if (CzyNarzucony())
        return false;
    return KliknijPrzycisk(1);
}

bool TQORWykLadWTle_FiltrZPrzyciskiem::PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek,
                                                       QString& opis, QString& tekst, QString& podpowiedz,
                                                       bool& zamykany, bool& edytowalny) const
{
    TQORWykLadWTle_Filtr::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany,
                                          edytowalny);
    if (n != 0)
        return false;
    tekst = PodajTekstWartosci();
    podpowiedz = PodajOpisPrzycisku(0);
    // An imposed value gets no close mark, because Wyczysc would refuse it.
    zamykany = CzyOgranicza() && !CzyNarzucony();
    return true;
}
