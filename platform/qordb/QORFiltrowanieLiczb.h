#pragma once

#include <QString>
#include <QStringView>
#include <cmath>
#include <optional>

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

    // A typed value of a comparison, rounded to the 4 decimals the columns keep. A text that is no number
    // raises EMException; so does a number past what a number column holds (plus or minus
    // 99,999,999,999.9999), with a message that names the range.
    static double WartoscZTekstu(const QString& tekst);
    // The same without raising: nullopt for a text that is no number or a number past the range.
    static std::optional<double> SprobujWartoscZTekstu(QStringView tekst);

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
    // Compared at the 4 decimals the columns keep, so a typed 0.1 finds a stored 0.1000. The ten-thousandths
    // stay a floating number: a whole type holds them only up to the amounts' range, and a value set past it
    // (a list's own, not typed) compares as it is where its ten-thousandths pass the floating range too.
    static bool Porownaj(double liczba, int op, double wartosc)
    {
        double x = liczba * 10000, w = wartosc * 10000;
        if (std::isfinite(x) && std::isfinite(w)) {
            x = std::round(x);
            w = std::round(w);
        } else {
            x = liczba;
            w = wartosc;
        }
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
