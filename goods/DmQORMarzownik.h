#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"

#include <QString>

#include <vector>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// One ending of a price band: its number of digits (which sets the period: 0.1 for one digit, 1 for two,
// 10 for three, ...) and its value in hundredths, as "X.49" gives 2 digits and 49.
struct TKoncowka {
    bool Poprawna = false;
    int Cyfry = 0;
    int Wartosc = 0;
};
TKoncowka RozbierzKoncowke(const QString& pozycja);
// The ";"-separated endings of a band into the set, all of one digit count; gives how many values. A bad
// item raises 2408, or when lenient ends the list (an item of another count is then skipped).
int RozbierzKoncowki(const QString& tekst, TMacSetOfIntegers& wartosci, bool lagodnie, int& cyfry);
// The nearest prices at or below (lower) and at or above (upper) the price that have the ending; valid
// when the lower one is a price above zero.
bool KandydaciKoncowki(Currency cena, int wartosc, int cyfry, Currency& dolny, Currency& gorny);

// The price-band table of one sale-price kind (1 retail, 2 wholesale, 3 night): per band of prices the
// endings a computed sale price is moved to and the direction of the move, read from the configuration
// group of the kind.
class TDmQORMarzownik : public TDmQORWDBase
{
public:
    TDmQORMarzownik(QObject* owner, int rodzaj, TDmQORWDWykazy* wykazy);

    void Wczytaj();
    int PodajLiczbeZakresow() const { return int(Zakresy.size()); }
    Currency PodajOdCeny(int zakres) const;
    // The next band's lower bound less 0.01; 0 for the last band.
    Currency PodajDoCeny(int zakres) const;
    // 0 nearest, 1 down, 2 up.
    int PodajZaokraglanie(int zakres) const;
    int PodajCyfryKoncowki(int zakres) const;
    // Empty out of range.
    std::vector<int> PodajKoncowki(int zakres) const;
    // The best lower and upper candidates of the band's endings for the price.
    void KandydaciWZakresie(int zakres, Currency cena, Currency& dolny, bool& jestDolny, Currency& gorny,
                            bool& jestGorny) const;
    // The net price moved to its band's ending (gross prices are rounded as gross); not below the
    // minimum when the table watches it. The VAT rate is in hundredths of a percent (-1 exempt).
    Currency ZaokraglijCene(int stawkaVat, Currency cena, Currency minimum) const;

    int Rodzaj = 1;
    bool CenyBrutto = true;
    bool PilnowacMinCeny = true;

private:
    struct TZakres {
        Currency OdCeny;
        int Zaokraglanie = 0;
        int CyfrKoncowki = 0;
        std::vector<int> Koncowki;
    };
    std::vector<TZakres> Zakresy;
};

// A loaded table of the kind; the caller owns it.
TDmQORWDBase::TModul<TDmQORMarzownik> UtworzMarzownik(TDmQORWDWykazy* wykazy, int rodzaj);
