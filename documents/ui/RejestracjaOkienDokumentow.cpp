#include "documents/ui/RejestracjaOkienDokumentow.h"

#include "documents/DmQORListaDokumentow.h"
#include "documents/DmQORListaDokumentowDowolnychTypow.h"
#include "documents/ui/FmQORWykazDokumentow.h"
#include "documents/ui/FmQORWykazDokumentowDowolnegoTypu.h"
#include "framework/ui/FmQORWykazElementow.h"

void ZarejestrujOknaDokumentow()
{
    ZarejestrujOknoWykazu<TDmQORListaDokumentow, TFmQORWykazDokumentow>();
    ZarejestrujOknoWykazu<TDmQORListaDokumentowDowolnychTypow, TFmQORWykazDokumentowDowolnegoTypu>();
}
