#pragma once

#include "lists/QORWykLadWTle_Kopalnia.h"
#include "lists/QORWykLadWTle_Ustawienia.h"

#include <memory>
#include <mutex>

class TQORWykLadWTle_Podsumowania_Abstrakcyjne;

// The worker that loads the details of the pages that need them, the visible ones first, and works out the
// summaries of the current request, on a link of its own. It is started again for every load request with
// that request's settings.
class TQORWykLadWTle_KopalniaDanych : public TQORWykLadWTle_Kopalnia
{
public:
    explicit TQORWykLadWTle_KopalniaDanych(TQORWykLadWTle_Abstrakcyjny& lista);
    ~TQORWykLadWTle_KopalniaDanych() override;

    TQORWykLadWTle_Ustawienia& PodajUstawienia() { return FUstawienia; }
    void Uruchom(const TQORWykLadWTle_Ustawienia& ustawienia, int numer);
    void Zatrzymaj();
    // Window side: a newer order replaces the one in the slot; one of another request is freed.
    void ZlecPodsumowania(std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne> podsumowania);
    // Window side: the finished summaries of the request, or none.
    std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne> PobierzPodsumowania(int numer);

protected:
    void WykonajWatek(TMThread& watek) override;

private:
    std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne> PobierzZlecenie(int& ostatniaStrona);
    void OddajZlecenie(std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne> podsumowania,
                       int ostatniaStrona, bool kompletne);

    TQORWykLadWTle_Ustawienia FUstawienia;
    std::mutex FBlokada;
    int FNumer = -1;
    int FRozmiarStrony = 255;
    std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne> FPodsumowania;
    bool FNoweZlecenie = true;
    int FOstatniaStrona = -1;
    bool FZakonczone = false;
};
