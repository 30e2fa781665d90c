#include "lists/QORWykLadWTle_Kopalnia.h"

#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QThread>
#include <chrono>

TQORWykLadWTle_Kopalnia::TQORWykLadWTle_Kopalnia(TQORWykLadWTle_Abstrakcyjny& lista) : FLista(lista)
{
    FWatek.SetProcedure([this](TMThread& watek) {
        WykonajWatek(watek);
        FZakonczonyNormalnie = true;
    });
}

TQORWykLadWTle_Kopalnia::~TQORWykLadWTle_Kopalnia() = default;

void TQORWykLadWTle_Kopalnia::UruchomWatek()
{
    FZakonczonyNormalnie = false;
    FLink = FLista.PodajBazeDanych()->WypozyczSklonowanyLink();
    FWatek.SetAlive(true);
}

void TQORWykLadWTle_Kopalnia::ZatrzymajWatek()
{
    FWatek.SetAlive(false);
    Obudz();
    // Again every 50 ms: a statement begun just after the first interrupt is unwanted as well. The thread is
    // looked at every millisecond meanwhile, so a new load does not wait out a whole pause for an idle one.
    while (FWatek.GetAlive()) {
        PrzerwijPolecenie();
        for (int i = 0; i < 50 && FWatek.GetAlive(); ++i)
            QThread::msleep(1);
    }
    if (FLink)
        FLista.PodajBazeDanych()->ZwrotSklonowanegoLinku(std::move(FLink), FZakonczonyNormalnie);
    FLink.reset();
}

void TQORWykLadWTle_Kopalnia::PrzerwijPolecenie(int numer)
{
    // Under the lock the thread takes to end a statement: it cannot begin its next one meanwhile, so the
    // interrupt reaches only the statement it was meant for.
    std::lock_guard blokada(FBlokadaPolecenia);
    if (FLink && FNumerPolecenia != -2 && (numer < 0 || FNumerPolecenia != numer))
        FLink->Przerwij();
}

void TQORWykLadWTle_Kopalnia::Obudz()
{
    {
        std::lock_guard blokada(FBlokadaCzekania);
        FObudzony = true;
    }
    FCzekanie.notify_all();
}

void TQORWykLadWTle_Kopalnia::Czekaj(int ms)
{
    std::unique_lock blokada(FBlokadaCzekania);
    FCzekanie.wait_for(blokada, std::chrono::milliseconds(ms), [this] { return FObudzony; });
    FObudzony = false;
}

void TQORWykLadWTle_Kopalnia::PokazBladWatku()
{
    if (!FWatek.GetAlive())
        FWatek.ShowExitError(false);
}

TQORWykLadWTle_Kopalnia::TPolecenie::TPolecenie(TQORWykLadWTle_Kopalnia& kopalnia, int numer)
    : FKopalnia(kopalnia)
{
    std::lock_guard blokada(FKopalnia.FBlokadaPolecenia);
    FKopalnia.FNumerPolecenia = numer;
}

TQORWykLadWTle_Kopalnia::TPolecenie::~TPolecenie()
{
    std::lock_guard blokada(FKopalnia.FBlokadaPolecenia);
    FKopalnia.FNumerPolecenia = -2;
}
