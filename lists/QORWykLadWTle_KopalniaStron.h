#pragma once

#include "lists/QORWykLadWTle_Kopalnia.h"
#include "lists/QORWykLadWTle_Poczekalnia.h"

#include <atomic>
#include <memory>
#include <mutex>

class TQORWykLadWTle_IdentyfikatoryDoWyszukania;
class TQORWykLadWTle_StronaIndeksu;
class TQORWykLadWTle_Ustawienia;

// The worker that runs each load request's index statement on a link of its own and cuts the (second key,
// id) rows into index pages for the window thread. It stays alive across requests: a newer request replaces
// the pending one, and the thread drops the old result at its next page.
class TQORWykLadWTle_KopalniaStron : public TQORWykLadWTle_Kopalnia
{
public:
    explicit TQORWykLadWTle_KopalniaStron(TQORWykLadWTle_Abstrakcyjny& lista);
    ~TQORWykLadWTle_KopalniaStron() override;

    void ZlecIndeks(TQORWykLadWTle_Ustawienia& ustawienia, int numer,
                    TQORWykLadWTle_IdentyfikatoryDoWyszukania& doWyszukania);
    void Uruchom();
    void Zatrzymaj();
    // Whether the waiting room's request is not finished.
    bool CzyPracuje() const { return !FPoczekalnia.CzyZakonczone(); }
    int PodajLiczbeStron() const { return FPoczekalnia.PodajLiczbeStron(); }
    std::unique_ptr<TQORWykLadWTle_StronaIndeksu> PobierzStrone() { return FPoczekalnia.PobierzStrone(); }
    // Runs f under the mine lock, which guards the list's row-filter data between the window thread and this
    // thread.
    template <class F> void PodBlokada(F&& f)
    {
        ++FOczekujacy;
        std::lock_guard blokada(FBlokada);
        --FOczekujacy;
        f();
    }

protected:
    void WykonajWatek(TMThread& watek) override;

private:
    int Szukaj(TMThread& watek, const TQORWykLadWTle_Poczekalnia::TZlecenie& zlecenie, int& drugiKlucz,
               int& id);
    void CzytajIndeks(TMThread& watek, const TQORWykLadWTle_Poczekalnia::TZlecenie& zlecenie, int drugiKlucz,
                      int id);

    TQORWykLadWTle_Poczekalnia FPoczekalnia;
    std::mutex FBlokada;
    // The window thread waits for the mine lock: the reader lets it in at its next pause (a mutex alone
    // would let the reader take the lock straight back).
    std::atomic<int> FOczekujacy{0};
};
