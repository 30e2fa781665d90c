#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QFrame;
class TDmQORArtykul;
class TDmQORListaTowarow;
class TDmQORParametr;
class TDmQORTowar;
class TMHeader;
class TMTextGrid;
class TMacSetOfIntegers;

// Step 2 of the article-size wizard: one row per prepared goods item, ticked to be created, with its main
// code and name ending to correct. Nothing is saved here; the ticks stay in the caller's set.
class TFmQORNoweRozmiary2 : public TFmQORWDDlgBase
{
public:
    enum : int { kRozmiar, kKod, kPostfix };

    TFmQORNoweRozmiary2(QWidget* owner, TDmQORArtykul& artykul, TDmQORListaTowarow& towary,
                        TDmQORParametr* rozmiar, TMacSetOfIntegers& zaznaczone);

    // True when closed with OK and at least one row ticked.
    static bool Pokaz(TDmQORArtykul& artykul, TDmQORListaTowarow& towary, TDmQORParametr* rozmiar,
                      TMacSetOfIntegers& zaznaczone);
    static void Zarejestruj();

    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QString PodajTekst(int kolumna, int wiersz);
    // A typed cell: the main code, or the name ending (the ending alone or the whole name).
    void PrzyjmijTekst(int kolumna, int wiersz, const QString& tekst);
    void GrRozmiaryKeyDown(QKeyEvent* klawisz, bool& obsluzony);

    QFrame* PanRozmiary;
    TMHeader* HdRozmiary;
    TMTextGrid* GrRozmiary;

private:
    TDmQORTowar* Towar(int wiersz);
    void Zaznacz(int wiersz, bool zaznaczony);
    void ZaznaczWszystkie(int jak);

    TDmQORArtykul& Artykul;
    TDmQORListaTowarow& Towary;
    TDmQORParametr* Rozmiar;
    TMacSetOfIntegers& Zaznaczone;
};
