/*
 * Installs the program's progress window on construction and replaces both progress executors with
 * empty ones on destruction.
 */
#include "tests/support/OknoPostepuTestu.h"

#include "framework/Postep.h"
#include "framework/ui/FmQORProgress.h"

TOknoPostepuTestu::TOknoPostepuTestu()
{
    TFmQORProgress::Zainstaluj();
}

TOknoPostepuTestu::~TOknoPostepuTestu()
{
    UstawWykonawcePostepu({});
    UstawWykonawceKrokow({});
}
