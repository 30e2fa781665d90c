/*
 * Keeps the order of use as a doubly linked chain through the entries, oldest first, so that
 * adding, moving and removing take constant time.
 */
#include "goods/QORPGSRingBuffer.h"

#include "goods/QORPGSDana.h"

void TQORPGSRingBuffer::Wyczysc()
{
    for (TQORPGSDana* d = FPierwszy; d != nullptr;) {
        // The next link is saved before it is cleared.
        TQORPGSDana* nastepny = d->FNastepnyUzyty;
        d->FNastepnyUzyty = d->FPoprzedniUzyty = nullptr;
        d = nastepny;
    }
    FPierwszy = FOstatni = nullptr;
    FLiczba = 0;
}

void TQORPGSRingBuffer::DodajNaKoniec(TQORPGSDana* dana)
{
    dana->FPoprzedniUzyty = FOstatni;
    dana->FNastepnyUzyty = nullptr;
    if (FOstatni != nullptr)
        FOstatni->FNastepnyUzyty = dana;
    else
        FPierwszy = dana;
    FOstatni = dana;
    ++FLiczba;
}

void TQORPGSRingBuffer::Usun(TQORPGSDana* dana)
{
    // A missing neighbour means the entry is an end of the chain, so FPierwszy or FOstatni moves
    // instead.
    if (dana->FPoprzedniUzyty != nullptr)
        dana->FPoprzedniUzyty->FNastepnyUzyty = dana->FNastepnyUzyty;
    else
        FPierwszy = dana->FNastepnyUzyty;
    if (dana->FNastepnyUzyty != nullptr)
        dana->FNastepnyUzyty->FPoprzedniUzyty = dana->FPoprzedniUzyty;
    else
        FOstatni = dana->FPoprzedniUzyty;
    dana->FNastepnyUzyty = dana->FPoprzedniUzyty = nullptr;
    --FLiczba;
}

void TQORPGSRingBuffer::PrzesunNaKoniec(TQORPGSDana* dana)
{
    if (dana == FOstatni)
        return;
    // The entry must already be in the chain; the count drops and rises again.
    Usun(dana);
    DodajNaKoniec(dana);
}

TQORPGSDana* TQORPGSRingBuffer::PobierzNajstarszy()
{
    // With 99,999 entries nothing is given up; with 100,000 the oldest is.
    if (FLiczba < Pojemnosc || FPierwszy == nullptr)
        return nullptr;
    TQORPGSDana* najstarszy = FPierwszy;
    Usun(najstarszy);
    return najstarszy;
}
