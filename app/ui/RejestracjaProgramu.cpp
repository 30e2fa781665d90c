/*
 * Runs the start-up registration of the program's folders one after another in a single fixed
 * sequence. ZarejestrujUslugiProgramu passes no arguments and looks at no result, so whatever the
 * calls set up is kept by the folders themselves and this function decides only their order.
 */
#include "app/ui/RejestracjaProgramu.h"

#include "config/ui/OknaKonfiguracji.h"
#include "contractors/RejestracjaKontrahentow.h"
#include "contractors/ui/RejestracjaOkienKontrahentow.h"
#include "customers/RejestracjaKlientow.h"
#include "customers/ui/RejestracjaOkienKlientow.h"
#include "devices/RejestracjaUrzadzen.h"
#include "devices/ui/RejestracjaOkienUrzadzen.h"
#include "dialogs/ui/RejestracjaOkienDialogow.h"
#include "documents/RejestracjaDokumentow.h"
#include "documents/ui/RejestracjaOkienDokumentow.h"
#include "exchange/RejestracjaWymiany.h"
#include "exchange/ui/RejestracjaOkienWymiany.h"
#include "framework/ui/RejestracjaOkienSzkieletu.h"
#include "goods/RejestracjaTowarow.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "lists/ui/ListyUi.h"
#include "platform/qordb/ui/RejestracjaOkienBazy.h"
#include "pricing/RejestracjaCen.h"
#include "pricing/ui/RejestracjaOkienCen.h"
#include "printing/ui/UslugiWydrukow.h"
#include "users/RejestracjaUzytkownikow.h"
#include "users/ui/RejestracjaOkienUzytkownikow.h"

void ZarejestrujUslugiProgramu()
{
    ZarejestrujOknaBazy();
    ZarejestrujOknaSzkieletu();
    ZarejestrujOknaKonfiguracji();
    // From here on, a folder that has both calls registers its services before its windows; keep
    // that order when adding a folder.
    ZarejestrujUslugiKontrahentow();
    ZarejestrujOknaKontrahentow();
    ZarejestrujUslugiTowarow();
    ZarejestrujOknaTowarow();
    ZarejestrujUslugiDokumentow();
    ZarejestrujOknaDokumentow();
    ZarejestrujUslugiWymiany();
    ZarejestrujOknaWymiany();
    ZarejestrujListyUi();
    // The device services come before the two price calls and the device windows after them, so
    // this pair is the one that does not stand together.
    ZarejestrujUslugiUrzadzen();
    ZarejestrujUslugiCen();
    ZarejestrujOknaCen();
    ZarejestrujOknaUrzadzen();
    ZarejestrujUslugiKlientow();
    ZarejestrujOknaKlientow();
    ZarejestrujUslugiUzytkownikow();
    ZarejestrujOknaUzytkownikow();
    ZarejestrujOknaDialogow();
    // Before any configuration module is made: the print-out module is one of its helpers.
    ZarejestrujUslugiWydrukow();
}
