#pragma once

#include <memory>
#include <vector>

class TDmQORHarmWpis;
class TMacSetOfIntegers;

// The order of the goods rows of a schedule entry's window, held apart from the entries' lines: the grid, the
// print-out and the exports follow it, and saving numbers the lines from it. Each goods item has a position:
// the stored one it was loaded with, or the next free one when added at the end.
class TQORKolejnoscTowarow
{
public:
    struct TPozycja {
        int TowId = -1;
        int Pozycja = 0;
    };
    // The comparison of a sort: result (negative: A first), goods A, position A, goods B, position B, key,
    // ascending.
    using TPorownanie = void (TDmQORHarmWpis::*)(int& wynik, int towIdA, int pozycjaA, int towIdB,
                                                 int pozycjaB, int klucz, bool rosnaco);

    TQORKolejnoscTowarow();
    ~TQORKolejnoscTowarow();

    // A negative position adds at the end; false when the goods item is already in the order.
    bool DodajTowar(int towId, int pozycja);
    int PodajLiczbe() const { return int(Pozycje.size()); }
    int PodajTowId(int indeks) const;
    int PodajPozycje(int indeks) const;
    int ZnajdzTowar(int towId);
    bool Przesun(int indeks, bool wDol);
    void PodajTowary(TMacSetOfIntegers& towary) const;
    void UsunTowar(int towId);
    void UsunTowary(const TMacSetOfIntegers& towary);
    void Numeruj();
    void Wyczysc();
    int PodajNastepnaPozycje() const { return NastepnaPozycja; }
    void Sortuj(int klucz, bool rosnaco, TPorownanie porownanie, TDmQORHarmWpis& wpis);

    // The direction of the last sort of any entry window during the program's run; it starts ascending.
    static bool& OstatnioRosnaco();

private:
    std::vector<TPozycja> Pozycje;
    std::unique_ptr<TMacSetOfIntegers> Towary;
    int NastepnaPozycja = 0;
};
