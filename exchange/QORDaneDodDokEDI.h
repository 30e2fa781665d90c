#pragma once

#include <QString>

// Document data an EDI file carries beside its lines, handed back to the caller of an import.
struct TQORDaneDodDokEDI {
    TQORDaneDodDokEDI() { Wyczysc(); }
    void Wyczysc() { *this = TQORDaneDodDokEDI(0); }

    QString NrZamowien;
    int SposobPlatn = -1;
    int TerminPlatn = -1;
    QString DataRealizacji;
    QString IdObcy;
    bool DokZeSklepuInt = false;
    QString ZaplaconoZaZamowienie;
    QString WymagacPelnejRealizacji;
    QString DanePlatnosciQor2www;
    QString IdZamowieniaShoper;
    QString DokRealizacjiZmOdb;
    QString NazwaOdbiorcy;
    QString NIPOdbiorcy;
    int Liczba1 = 0;
    bool Flaga1 = false;
    bool Flaga2 = false;
    int Liczba2 = 1;
    double Kwota1 = 0.0;
    int Id1 = -1;
    double Kwota2 = 0.0;
    int Id2 = -1;
    bool Flaga3 = true;
    bool Flaga4 = true;

private:
    explicit TQORDaneDodDokEDI(int) {}
};
