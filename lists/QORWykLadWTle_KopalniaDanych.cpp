/*
 * Runs a worker loop that fills index pages with row details and, when no page asks for them, does
 * one step of the summaries. The summaries object travels through a single slot guarded by
 * FBlokada: the window puts it in, the thread takes it out, works on it without the lock and hands
 * it back, until it is complete and the window collects it. FNoweZlecenie tells the thread on
 * return that its object is outdated. The settings, request number and page size have no lock, so
 * Uruchom sets them while the thread is stopped.
 */
#include "lists/QORWykLadWTle_KopalniaDanych.h"

#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_ListaStron.h"
#include "lists/QORWykLadWTle_Podsumowania_Abstrakcyjne.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "platform/korvel/KMQuery.h"

#include <QThread>
#include <algorithm>
#include <array>

TQORWykLadWTle_KopalniaDanych::TQORWykLadWTle_KopalniaDanych(TQORWykLadWTle_Abstrakcyjny& lista)
    : TQORWykLadWTle_Kopalnia(lista)
{
}

TQORWykLadWTle_KopalniaDanych::~TQORWykLadWTle_KopalniaDanych()
{
    // The thread runs this class's WykonajWatek on its fields, so it must have ended before they
    // are destroyed; the base destructor would be too late.
    Zatrzymaj();
}

void TQORWykLadWTle_KopalniaDanych::Uruchom(const TQORWykLadWTle_Ustawienia& ustawienia, int numer)
{
    Zatrzymaj();
    FUstawienia.Kopiuj(ustawienia);
    FNumer = numer;
    // The upper limit matches the fixed size of the array that WykonajWatek passes to
    // WczytajSzczegoly.
    FRozmiarStrony =
        std::clamp(FLista.PodajRozmiarStrony(), 1, int(TQORWykLadWTle_StronaIndeksu::NajwiekszaPojemnosc));
    UruchomWatek();
}

void TQORWykLadWTle_KopalniaDanych::Zatrzymaj()
{
    ZatrzymajWatek();
    // With the thread gone nothing can be handed back any more, so this leaves the slot empty.
    ZlecPodsumowania(nullptr);
}

void TQORWykLadWTle_KopalniaDanych::ZlecPodsumowania(
    std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne> podsumowania)
{
    std::lock_guard blokada(FBlokada);
    FPodsumowania.reset();
    if (podsumowania && podsumowania->PodajNumerZlecenia() == FNumer)
        FPodsumowania = std::move(podsumowania);
    FOstatniaStrona = -1;
    FZakonczone = false;
    FNoweZlecenie = true;
    Obudz();
}

std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne>
TQORWykLadWTle_KopalniaDanych::PobierzPodsumowania(int numer)
{
    std::lock_guard blokada(FBlokada);
    if (!FZakonczone || !FPodsumowania)
        return nullptr;
    // The slot is emptied before the number is compared, so finished summaries of another request
    // are freed here.
    auto podsumowania = std::move(FPodsumowania);
    FOstatniaStrona = -1;
    FZakonczone = false;
    FNoweZlecenie = true;
    if (podsumowania->PodajNumerZlecenia() != numer)
        return nullptr;
    return podsumowania;
}

std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne>
TQORWykLadWTle_KopalniaDanych::PobierzZlecenie(int& ostatniaStrona)
{
    std::lock_guard blokada(FBlokada);
    if (FZakonczone || !FPodsumowania)
        return nullptr;
    // Clearing the flag ties the object to this order: if the flag is set again before
    // OddajZlecenie, the object is dropped there.
    if (FNoweZlecenie) {
        FNoweZlecenie = false;
        FOstatniaStrona = -1;
    }
    ostatniaStrona = FOstatniaStrona;
    return std::move(FPodsumowania);
}

void TQORWykLadWTle_KopalniaDanych::OddajZlecenie(
    std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne> podsumowania, int ostatniaStrona,
    bool kompletne)
{
    std::lock_guard blokada(FBlokada);
    // Freed when the window ordered other summaries meanwhile.
    if (FNoweZlecenie || FPodsumowania || FZakonczone)
        return;
    FPodsumowania = std::move(podsumowania);
    FOstatniaStrona = ostatniaStrona;
    FZakonczone = kompletne;
}

void TQORWykLadWTle_KopalniaDanych::WykonajWatek(TMThread& watek)
{
    TQORWykLadWTle_StronaIndeksu strona(&FLista, FNumer, FRozmiarStrony);
    TKMQuery zapytanie;
    zapytanie.SetPolaczenie(FLink.get());
    zapytanie.SetForwardOnly(true);
    std::array<unsigned char, TQORWykLadWTle_StronaIndeksu::NajwiekszaPojemnosc> znalezione;
    int kroki = 0;
    // After 500 statements without an idle wait the thread rests for 50 ms.
    const auto Krok = [&kroki] {
        if (++kroki >= 500) {
            QThread::msleep(50);
            kroki = 0;
        }
    };
    TQORWykLadWTle_ListaStron& strony = FLista.PodajListeStron();
    while (!watek.GetShouldEnd()) {
        try {
            if (strony.PodajStroneDoSzczegolow(strona)) {
                strona.UtworzDaneWierszy();
                // The array is reused, so marks from the previous page must not reach this one.
                znalezione.fill(0);
                zapytanie.Close();
                {
                    TPolecenie polecenie(*this, FNumer);
                    try {
                        FLista.WczytajSzczegoly(zapytanie, strona, znalezione.data(), FUstawienia);
                    } catch (...) {
                        zapytanie.Close();
                        throw;
                    }
                }
                zapytanie.Close();
                strony.PrzejmijSzczegoly(strona, znalezione.data());
                Krok();
                continue;
            }
            int ostatniaStrona = -1;
            auto podsumowania = PobierzZlecenie(ostatniaStrona);
            if (!podsumowania) {
                Czekaj(50);
                kroki = 0;
                continue;
            }
            bool kompletne = false;
            if (strony.PodajStroneDoPodsumowan(*podsumowania, ostatniaStrona, kompletne)) {
                zapytanie.Close();
                {
                    TPolecenie polecenie(*this, FNumer);
                    try {
                        FLista.WczytajPodsumowania(zapytanie, *podsumowania, FUstawienia);
                    } catch (...) {
                        zapytanie.Close();
                        throw;
                    }
                }
                zapytanie.Close();
                Krok();
            } else {
                Czekaj(50);
                kroki = 0;
            }
            // Handed back after each step, so that the next round looks for details first and a
            // newer order can take its place.
            OddajZlecenie(std::move(podsumowania), ostatniaStrona, kompletne);
        } catch (...) {
            // Interrupted by the stop: no error of the list's.
            if (watek.GetShouldEnd())
                return;
            // Leaving by an exception skips the base class's setting of FZakonczonyNormalnie, so
            // the link is returned as not ended normally.
            throw;
        }
    }
}
