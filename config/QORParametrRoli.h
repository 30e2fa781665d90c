#pragma once

#include "platform/korvel/MCfgParam.h"

class TDmQORWDWykazy;

// A number bounded by the role of the installation: the shop number (0 in a head office, at most the chain's
// number of shops) or the point-of-sale workstations working through files (at most those installed).
class TQORParametrRoli : public TMCfgParam
{
public:
    enum TRodzaj { rrNrSklepu, rrStanowiskaKasix7, rrStanowiskaDromix };

    TQORParametrRoli(QString name, QString value, TRodzaj rodzaj, const TDmQORWDWykazy& wykazy);
    std::unique_ptr<TMCfgParam> Clone() const override;

    int GetAsInteger() const override;

private:
    TRodzaj FRodzaj;
    const TDmQORWDWykazy& FWykazy;
};
