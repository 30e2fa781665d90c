/*
 * Connects the contractor record with the user list: the three saving methods hand the call
 * straight back to the contractor, and the choosing method runs the list as a picker over the
 * caller's set.
 */
#include "users/UzytkownicySklepuZListy.h"

#include "contractors/DmQORKontrahent.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "users/DmQORListaUzytkownikow.h"

#include <typeinfo>

void TUzytkownicySklepuZListy::ZapiszUzytkownikowSklepu(TDmQORKontrahent& kontrahent, int id)
{
    kontrahent.ZapiszUzytkownikowSklepu(id);
}

void TUzytkownicySklepuZListy::ZapiszOpiekunow(TDmQORKontrahent& kontrahent, int id)
{
    kontrahent.ZapiszOpiekunow(id);
}

void TUzytkownicySklepuZListy::ZapiszPowiazanegoUzytkownika(TDmQORKontrahent& kontrahent, int id)
{
    kontrahent.ZapiszPowiazanegoUzytkownika(id);
}

bool TUzytkownicySklepuZListy::WybierzUzytkownikow(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& uzytkownicy,
                                                   bool tylkoOpiekunowie)
{
    // Until the window library registers the user list's window there is nothing to choose in.
    if (!TDmQORListaElementow::CzyJestOkno(typeid(TDmQORListaUzytkownikow)))
        return false;
    // Without a registered window the method has already returned false and left the set
    // untouched.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaUzytkownikow>(nullptr, wykazy);
    // Has to be set before the picker runs on the next line.
    lista->TylkoOpiekunowie = tylkoOpiekunowie;
    return lista->WybierzElementyZZaznaczeniem(uzytkownicy, true, nullptr, false);
}
