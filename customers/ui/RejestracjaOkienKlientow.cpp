#include "customers/ui/RejestracjaOkienKlientow.h"

#include "customers/ui/KontaLojKlientow.h"

void ZarejestrujOknaKlientow()
{
    ZarejestrujKontaLojKlientow();
}
