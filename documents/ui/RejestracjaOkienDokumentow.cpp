#include "documents/ui/RejestracjaOkienDokumentow.h"

#include "documents/DmQORListaDokumentow.h"
#include "documents/DmQORListaDokumentowDowolnychTypow.h"
#include "documents/DmQORListaKopiiSklepowychDokDowolnychTypow.h"
#include "documents/WzorzecDokumentu.h"
#include "documents/ui/FmQORWykazDokumentow.h"
#include "documents/ui/FmQORWykazDokumentowDowolnegoTypu.h"
#include "framework/ui/FmQORWykazElementow.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/UslugiKartyTowaru.h"

void ZarejestrujOknaDokumentow()
{
    ZarejestrujOknoWykazu<TDmQORListaDokumentow, TFmQORWykazDokumentow>();
    ZarejestrujOknoWykazu<TDmQORListaDokumentowDowolnychTypow, TFmQORWykazDokumentowDowolnegoTypu>();
    // Factories go by the list's exact class: the shop-copy list opens the any-type window too.
    ZarejestrujOknoWykazu<TDmQORListaKopiiSklepowychDokDowolnychTypow, TFmQORWykazDokumentowDowolnegoTypu>();
    // The goods card chooses the template in the document list window these registrations open.
    TUslugiKartyTowaru::Biezace().DodajTowarDoWzorcaDokumentu =
        [](TDmQORWDWykazy* wykazy, TDmQORTowar& towar) { DodajTowarDoWzorcaDokumentu(wykazy, &towar); };
}
