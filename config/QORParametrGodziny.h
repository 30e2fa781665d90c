#pragma once

#include "platform/korvel/MCfgParam.h"

// A time of day kept as minutes after midnight ("1080" is 18:00), shown and typed as "HH:MM".
class TQORParametrGodziny : public TMCfgParam
{
public:
    TQORParametrGodziny(QString name, QString value);
    std::unique_ptr<TMCfgParam> Clone() const override;

    QString GetAsString() const override;
    // "H:MM" or "H;MM"; a text that is no time of day leaves the value as it was.
    void SetAsString(const QString& value) override;
    int GetAsInteger() const override;
    void SetAsInteger(int value) override;
    double GetAsExtended() const override;
    void SetAsExtended(double value) override;
    TDateTime GetAsDateTime() const override;
    void SetAsDateTime(TDateTime value) override;

    static int Ogranicz(int minuty);

private:
    int Minuty() const;
};
