/*
 * Passes finished index pages between threads as a first-in, first-out list linked through each
 * page's Nastepna. UstawZlecenie swaps the request and empties the queue under one lock, after
 * which OddajStrone and ZakonczZlecenie turn away callers that still carry the old number. The
 * queue owns what it holds: raw pointers inside, a unique_ptr on the way in and out.
 */
#include "lists/QORWykLadWTle_Poczekalnia.h"

#include "lists/QORWykLadWTle_StronaIndeksu.h"

#include <algorithm>

TQORWykLadWTle_Poczekalnia::~TQORWykLadWTle_Poczekalnia()
{
    UsunStrony();
}

// Takes no lock itself, because UstawZlecenie calls it with FBlokada held and std::mutex is not
// recursive.
void TQORWykLadWTle_Poczekalnia::UsunStrony()
{
    while (FPierwsza) {
        std::unique_ptr<TQORWykLadWTle_StronaIndeksu> strona(FPierwsza);
        // The link is read before `strona` leaves scope and frees the page.
        FPierwsza = strona->Nastepna;
    }
    FOstatnia = nullptr;
    FLiczba = 0;
}

void TQORWykLadWTle_Poczekalnia::UstawZlecenie(const TZlecenie& zlecenie)
{
    std::lock_guard blokada(FBlokada);
    FZlecenie = zlecenie;
    FZlecenie.RozmiarStrony =
        std::clamp(zlecenie.RozmiarStrony, 1, TQORWykLadWTle_StronaIndeksu::NajwiekszaPojemnosc);
    FZakonczone = false;
    UsunStrony();
}

bool TQORWykLadWTle_Poczekalnia::PobierzZlecenie(TZlecenie& zlecenie) const
{
    std::lock_guard blokada(FBlokada);
    if (FZakonczone)
        return false;
    zlecenie = FZlecenie;
    return true;
}

bool TQORWykLadWTle_Poczekalnia::OddajStrone(std::unique_ptr<TQORWykLadWTle_StronaIndeksu>& strona)
{
    std::lock_guard blokada(FBlokada);
    // Tested before release(), so a refused page stays in the caller's pointer.
    if (!strona || strona->PodajNumerZlecenia() != FZlecenie.Numer)
        return false;
    strona->Nastepna = nullptr;
    TQORWykLadWTle_StronaIndeksu* s = strona.release();
    if (FOstatnia)
        FOstatnia->Nastepna = s;
    else
        FPierwsza = s;
    FOstatnia = s;
    ++FLiczba;
    return true;
}

std::unique_ptr<TQORWykLadWTle_StronaIndeksu> TQORWykLadWTle_Poczekalnia::PobierzStrone()
{
    std::lock_guard blokada(FBlokada);
    if (!FPierwsza)
        return nullptr;
    std::unique_ptr<TQORWykLadWTle_StronaIndeksu> strona(FPierwsza);
    FPierwsza = strona->Nastepna;
    // Without this the next OddajStrone would link its page onto one already handed away.
    if (!FPierwsza)
        FOstatnia = nullptr;
    strona->Nastepna = nullptr;
    --FLiczba;
    return strona;
}

int TQORWykLadWTle_Poczekalnia::PodajLiczbeStron() const
{
    std::lock_guard blokada(FBlokada);
    return FLiczba;
}

bool TQORWykLadWTle_Poczekalnia::CzyAktualne(int numer) const
{
    std::lock_guard blokada(FBlokada);
    return numer == FZlecenie.Numer;
}

bool TQORWykLadWTle_Poczekalnia::ZakonczZlecenie(int numer)
{
    std::lock_guard blokada(FBlokada);
    if (numer != FZlecenie.Numer)
        return false;
    FZakonczone = true;
    return true;
}

bool TQORWykLadWTle_Poczekalnia::CzyZakonczone() const
{
    std::lock_guard blokada(FBlokada);
    return FZakonczone;
}
