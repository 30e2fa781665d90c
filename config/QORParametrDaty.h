#pragma once

#include "platform/korvel/MCfgParam.h"

// A date kept in the compact form "YYYYMMDD". A text that is no date never fails a reader: it reads as the
// kind's fallback.
class TQORParametrDaty : public TMCfgParam
{
public:
    enum TRodzaj {
        rdZDomyslna,  // unset or unreadable: the fallback date
        rdOpcjonalna, // unset or unreadable: day 0, shown as an empty text
        rdOdRoku2000, // unset, unreadable or earlier: 1 January 2000
    };

    TQORParametrDaty(QString name, QString value, TRodzaj rodzaj, TDateTime domyslna = {});
    std::unique_ptr<TMCfgParam> Clone() const override;

    QString GetAsString() const override;
    int GetAsInteger() const override;
    double GetAsExtended() const override;
    TDateTime GetAsDateTime() const override;

private:
    TDateTime Odczytaj() const;

    TRodzaj FRodzaj;
    TDateTime FDomyslna;
};
