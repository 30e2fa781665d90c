#pragma once

#include "platform/korvel/MCfgParam.h"

struct TZakresParametru;

// A whole-number setting held in a range: whatever text the table holds (out of range, not a number, empty),
// every reader gets a number of the range, and a write stores one.
class TQORParametrZakresu : public TMCfgParam
{
public:
    TQORParametrZakresu(QString name, QString value, const TZakresParametru& zakres);
    std::unique_ptr<TMCfgParam> Clone() const override;

    QString GetAsString() const override;
    int GetAsInteger() const override;
    void SetAsInteger(int value) override;
    double GetAsExtended() const override;
    Currency GetAsCurrency() const override;
    TDateTime GetAsDateTime() const override;

    // The value brought into the range.
    int Ogranicz(qint64 wartosc) const;

private:
    int Odczytaj() const;

    const TZakresParametru& FZakres;
};
