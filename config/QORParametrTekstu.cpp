/*
 * Trims the base class's text at each string read; the stored value keeps the blanks around it.
 */
#include "config/QORParametrTekstu.h"

TQORParametrTekstu::TQORParametrTekstu(QString name, QString value)
    : TMCfgParam(std::move(name), std::move(value))
{
}

std::unique_ptr<TMCfgParam> TQORParametrTekstu::Clone() const
{
    return std::make_unique<TQORParametrTekstu>(*this);
}

QString TQORParametrTekstu::GetAsString() const
{
    return TMCfgParam::GetAsString().trimmed();
}
