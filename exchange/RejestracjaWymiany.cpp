#include "exchange/RejestracjaWymiany.h"

#include "exchange/DmQORInwentaryzator.h"

void ZarejestrujUslugiWymiany()
{
    TDmQORInwentaryzator::Zarejestruj();
}
