#pragma once

class TDmQORKthParam;
class TMacSetOfIntegers;
class TPostep;

// One value of one contractor parameter set on many contractors: the shops for a shop parameter, the
// contractors with an active loyalty account for a regular-customer parameter; the parameter's other values
// they hold are dropped, their other parameters stay. Runs behind the progress window and commits every three
// contractors, so a stop or an error keeps the batches done before it.
class TQORGrupowaZmianaKthPar
{
public:
    // `parametr` loaded with its values. A value no longer among them ends the run with an error before
    // anything changes; a stop asked for is noticed at the batch points only.
    static void ZmienWartosci(TDmQORKthParam& parametr, const TMacSetOfIntegers& kontrahenci, int wartoscId,
                              TPostep& postep);
    static constexpr int Partia = 3;
};
