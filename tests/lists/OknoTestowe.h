#pragma once

#include "tests/lists/WykazTestowy.h"

#include <QElapsedTimer>
#include <QThread>

// The window's side of a load: its grid position and the poll at its timer.
struct TOknoTestowe {
    TQORWykLadWTle_Abstrakcyjny& Lista;
    int Biezacy = 0;
    int Gorny = 0;
    int Liczba = 0;
    int Widoczne = 20;
    // A column whose text the visible rows have once their details arrived.
    int KolumnaSzczegolow = TWykazTestowy::KolNazwa;

    void Wczytaj(int drugiKlucz = -1, int id = -1)
    {
        Lista.RozpocznijWczytywanie(Biezacy, Gorny, Liczba, Widoczne, drugiKlucz, id);
    }
    void Tik()
    {
        bool odswiez = false;
        bool podsumowania = false;
        Lista.Synchronizuj(Biezacy, Gorny, Liczba, odswiez, podsumowania, Widoczne);
        Lista.SprawdzWatki();
    }
    // Polls until the index is complete and the visible rows have their details.
    bool Czekaj(int ms = 20000)
    {
        QElapsedTimer zegar;
        zegar.start();
        while (zegar.elapsed() < ms) {
            Tik();
            if (Lista.CzyIndeksKompletny() &&
                (Liczba == 0 || !Lista.PodajTekst(Gorny, KolumnaSzczegolow).isEmpty()))
                return true;
            QThread::msleep(10);
        }
        return false;
    }
};
