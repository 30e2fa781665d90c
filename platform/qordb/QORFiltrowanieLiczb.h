#pragma once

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
};
