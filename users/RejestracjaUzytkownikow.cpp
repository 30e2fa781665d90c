#include "users/RejestracjaUzytkownikow.h"

#include "contractors/UslugiKontrahenta.h"
#include "users/UzytkownicySklepuZListy.h"

#include <memory>

void ZarejestrujUslugiUzytkownikow()
{
    TUslugiKontrahenta::Biezace().UzytkownicySklepu = std::make_shared<TUzytkownicySklepuZListy>();
}
