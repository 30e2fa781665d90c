#pragma once

#include "platform/korvel/MCfgParam.h"

// A text setting whose readers never see the blanks typed around it.
class TQORParametrTekstu : public TMCfgParam
{
public:
    TQORParametrTekstu(QString name, QString value);
    std::unique_ptr<TMCfgParam> Clone() const override;

    QString GetAsString() const override;
};
