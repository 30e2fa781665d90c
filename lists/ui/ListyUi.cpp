/*
 * Connects the list code to its windows through registered callbacks: a factory that returns each
 * new list window as a unique_ptr, a date and time chooser, and a document template chooser.
 */
#include "lists/ui/ListyUi.h"

#include "documents/WzorzecDokumentu.h"
#include "framework/ui/FmQORDataZCzasem.h"
#include "lists/OknoWykLadWTle.h"
#include "lists/QORWykLadWTle_Filtr_HZCWaznyOdDo.h"
#include "lists/WyborWzorcaDokumentu.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"

void ZarejestrujListyUi()
{
    TOknoWykLadWTle::ZarejestrujOkno(
        [](TQORWykLadWTle_Abstrakcyjny& lista) -> std::unique_ptr<TOknoWykLadWTle> {
            return std::make_unique<TFmQORWykLadWTleOkno>(nullptr, lista);
        });
    TQORWykLadWTle_Filtr_HZCWaznyOdDo::ZarejestrujWyborDaty(&WybierzDateICzas);
    UstawWyborWzorcaDokumentu(&WybierzWzorzecZWykazuWTle);
}
