/*
 * Runs the set-up routine of four framework windows, so that start-up code needs one call and none
 * of their headers.
 */
#include "framework/ui/RejestracjaOkienSzkieletu.h"

#include "framework/ui/FmQORFiltryKontekstowe.h"
#include "framework/ui/FmQORIloscCena.h"
#include "framework/ui/FmQORProgress.h"
#include "framework/ui/FmQorMultiwybor.h"

void ZarejestrujOknaSzkieletu()
{
    TFmQORProgress::Zainstaluj();
    TFmQORFiltryKontekstowe::Zarejestruj();
    TFmQORIloscCena::Zarejestruj();
    TFmQorMultiwybor::Zarejestruj();
}
