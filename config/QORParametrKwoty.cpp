/*
 * Reads a stored amount as an integer, a double or a currency value. Each read takes the base
 * class's result and raises a negative one to zero.
 */
#include "config/QORParametrKwoty.h"

TQORParametrKwoty::TQORParametrKwoty(QString name, QString value)
    : TMCfgParam(std::move(name), std::move(value))
{
}

std::unique_ptr<TMCfgParam> TQORParametrKwoty::Clone() const
{
    return std::make_unique<TQORParametrKwoty>(*this);
}

int TQORParametrKwoty::GetAsInteger() const
{
    return qMax(0, TMCfgParam::GetAsInteger());
}

double TQORParametrKwoty::GetAsExtended() const
{
    return qMax(0.0, TMCfgParam::GetAsExtended());
}

Currency TQORParametrKwoty::GetAsCurrency() const
{
    const Currency kwota = TMCfgParam::GetAsCurrency();
    return kwota < Currency() ? Currency() : kwota;
}
