/*
 * Installs the shop users' service in the current TUslugiKontrahenta and registers, under
 * pwSchowek, a factory that builds a TQORSchowek on the database of the TDmQORWDWykazy it
 * receives.
 */
#include "users/RejestracjaUzytkownikow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/UslugiKontrahenta.h"
#include "users/QORSchowek.h"
#include "users/UzytkownicySklepuZListy.h"

#include <functional>
#include <memory>

void ZarejestrujUslugiUzytkownikow()
{
    TUslugiKontrahenta::Biezace().UzytkownicySklepu = std::make_shared<TUzytkownicySklepuZListy>();
    TDmQORWDWykazy::ZarejestrujPomocnika<TQORSchowek>(
        pwSchowek, std::function<TQORSchowek*(TDmQORWDWykazy&)>(
                       [](TDmQORWDWykazy& wykazy) { return new TQORSchowek(wykazy.PodajBazeDanych()); }));
}
