#pragma once

#include <cmath>

// Up to two comparisons of a number search. Operators: 0 none, 1 ">", 2 ">=", 3 "<", 4 "<=", 5 "=", 6 "<>";
// `Lub` joins the two by "lub" (either holds), otherwise by "i" (both hold).
class TQORFiltrowanieLiczb
{
public:
    int Operator1 = 0;
    double Wartosc1 = 0;
    bool Lub = false;
    int Operator2 = 0;
    double Wartosc2 = 0;

    static bool CzyOperator(int op) { return op >= 1 && op <= 6; }

    // Whether a value passes the comparisons, as the statement form compares it.
    bool Spelnia(double x) const
    {
        const bool jest1 = CzyOperator(Operator1), jest2 = CzyOperator(Operator2);
        if (!jest1 && !jest2)
            return true;
        const bool w1 = jest1 && Porownaj(x, Operator1, Wartosc1);
        const bool w2 = jest2 && Porownaj(x, Operator2, Wartosc2);
        if (!jest1 || !jest2)
            return jest1 ? w1 : w2;
        return Lub ? (w1 || w2) : (w1 && w2);
    }

private:
    // Compared at the 4 decimals the columns keep, so a typed 0.1 finds a stored 0.1000.
    static bool Porownaj(double liczba, int op, double wartosc)
    {
        const long long x = std::llround(liczba * 10000), w = std::llround(wartosc * 10000);
        switch (op) {
        case 1:
            return x > w;
        case 2:
            return x >= w;
        case 3:
            return x < w;
        case 4:
            return x <= w;
        case 5:
            return x == w;
        default:
            return x != w;
        }
    }
};
