/*
 * Ties a name to a parameter collection and passes lookups on to it; both copy operations go
 * through Assign, which gives each set parameters of its own.
 */
#include "platform/korvel/MConfig.h"

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"

// Written out because the collection is move-only and has to be cloned through Assign.
TMConfig::TMConfig(const TMConfig& other)
{
    Assign(other);
}

TMConfig& TMConfig::operator=(const TMConfig& other)
{
    Assign(other);
    return *this;
}

TMCfgParam* TMConfig::FindParam(const QString& name) const
{
    return FParams.Find(name);
}

TMCfgParam& TMConfig::ParamByName(const QString& name) const
{
    if (auto* p = FParams.Find(name))
        return *p;
    throw EMException(QStringLiteral("Brak parametru %1").arg(name));
}

TMCfgParam* TMConfig::AddParam(const QString& name, const QString& value)
{
    return FParams.Add(name, value);
}

void TMConfig::Assign(const TMConfig& source)
{
    if (&source == this)
        return;
    FName = source.FName;
    FParams.Assign(source.FParams);
}
