#pragma once

#include "platform/korvel/MCfgParam.h"

class TDmQORWDWykazy;

// A record id chosen from a dictionary: an empty text or one that is no number reads as -1 (none). Given the
// configuration module, a missing warehouse (0 or less) reads as the user's default warehouse instead.
class TQORParametrId : public TMCfgParam
{
public:
    TQORParametrId(QString name, QString value, const TDmQORWDWykazy* wykazy = nullptr);
    std::unique_ptr<TMCfgParam> Clone() const override;

    QString GetAsString() const override;
    int GetAsInteger() const override;
    double GetAsExtended() const override;

private:
    const TDmQORWDWykazy* FWykazy;
};
