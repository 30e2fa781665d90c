/*
 * Keeps one window factory for the whole process behind a mutex; a list asks it for a window and
 * gets null when none is registered.
 */
#include "lists/OknoWykLadWTle.h"

#include <mutex>

namespace
{
std::mutex& Blokada()
{
    static std::mutex blokada;
    return blokada;
}

TOknoWykLadWTle::TFabryka& Fabryka()
{
    static TOknoWykLadWTle::TFabryka fabryka;
    return fabryka;
}
} // namespace

void TOknoWykLadWTle::ZarejestrujOkno(TFabryka fabryka)
{
    std::lock_guard blokada(Blokada());
    Fabryka() = std::move(fabryka);
}

std::unique_ptr<TOknoWykLadWTle> TOknoWykLadWTle::UtworzOkno(TQORWykLadWTle_Abstrakcyjny& lista)
{
    TFabryka fabryka;
    {
        std::lock_guard blokada(Blokada());
        fabryka = Fabryka();
    }
    // Called on a copy outside the lock, so the factory may itself use the registration.
    return fabryka ? fabryka(lista) : nullptr;
}
