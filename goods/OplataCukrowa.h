#pragma once

class TDmQORTowar;

// Inputs and results of the drink fees of one goods item: the sugar fee (per litre, by the whole grams of
// sugar in 100 ml, sweetener, caffeine or taurine, juice and electrolyte drinks) and the fee on alcoholic
// drinks in unit packages of at most 300 ml. Inputs are kept as the integration parameters store them.
struct TQORDaneOplatyCukrowej {
    int IleMLNapoju = 0;    // millilitres x 100
    int IleGramCukru = 0;   // grams per 100 ml x 1000
    bool SubstancjaSlodzaca = false;
    bool KofeinaLubTauryna = false;
    bool Sok = false;
    bool RoztworWE = false;
    int IleMLAlkoholu = 0;  // millilitres x 100
    int ProcentAlkoholu = 0; // percent x 100

    // Sugar-fee components per litre.
    double StalaDo5g = 0;
    double StalaPowyzej5g = 0;
    double ZmiennaZwykla = 0;
    double Kofeina = 0;
    double ZmiennaSok = 0;
    double ZmiennaRoztworWE = 0;

    double StawkaCukrowa = 0;
    double OplataCukrowaJM = 0;
    double StawkaOdMalpek = 0;
    double OplataOdMalpekJM = 0;

    void ObliczCukrowa();
    void ObliczOdMalpek();
    // The fixed fees and the caffeine-or-taurine fee, never capped.
    double CzescStala() const { return StalaDo5g + StalaPowyzej5g + Kofeina; }
};

// Integration parameter codes of the fee inputs.
enum TParamOplatyCukrowej : int {
    kOplataCukrowa = 0, kIleMLNapoju = 1, kIleGramCukru = 2, kSubstancjaSlodzaca = 3, kKofeina = 4, kSok = 5,
    kRoztworWE = 6, kOplataOdMalpek = 7, kIleMLAlkoholu = 8, kProcentAlkoholu = 9
};

// The sugar-fee rate per litre of the goods, with the fee per unit of measure and the fixed part; all 0
// when the fee does not apply to the goods.
double ObliczOplateCukrowa(TDmQORTowar& towar, double& naJM, double& stala);
// The small-bottle rate per litre, with the fee per unit of measure; both 0 when the fee does not apply.
double ObliczOplateOdMalpek(TDmQORTowar& towar, double& naJM);
