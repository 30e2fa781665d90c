#include "users/ui/RejestracjaOkienUzytkownikow.h"

#include "framework/ui/FmQORWykazElementow.h"
#include "users/DmQORListaRol.h"
#include "users/ui/FmQORWykazRol.h"

void ZarejestrujOknaUzytkownikow()
{
    ZarejestrujOknoWykazu<TDmQORListaRol, TFmQORWykazRol>();
}
