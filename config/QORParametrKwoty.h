#pragma once

#include "platform/korvel/MCfgParam.h"

// An amount that is never negative: a stored negative amount reads as 0.
class TQORParametrKwoty : public TMCfgParam
{
public:
    TQORParametrKwoty(QString name, QString value);
    std::unique_ptr<TMCfgParam> Clone() const override;

    int GetAsInteger() const override;
    double GetAsExtended() const override;
    Currency GetAsCurrency() const override;
};
