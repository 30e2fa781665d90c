#pragma once

#include "platform/korvel/MCfgParams.h"

#include <QString>

class TMCfgParam;

// A named set of configuration parameters (a configuration group, or the
// options of a run); empty when created.
class TMConfig
{
public:
    TMConfig() = default;
    explicit TMConfig(QString name) : FName(std::move(name)) {}
    TMConfig(const TMConfig& other);
    TMConfig& operator=(const TMConfig& other);
    TMConfig(TMConfig&&) noexcept = default;
    TMConfig& operator=(TMConfig&&) noexcept = default;

    const QString& GetName() const { return FName; }
    void SetName(const QString& name) { FName = name; }

    TMCfgParams& GetParams() { return FParams; }
    const TMCfgParams& GetParams() const { return FParams; }

    // nullptr when the set lacks the name (letter case ignored).
    TMCfgParam* FindParam(const QString& name) const;
    // Raises EMException "Brak parametru <name>" when the set lacks the name.
    TMCfgParam& ParamByName(const QString& name) const;
    TMCfgParam* AddParam(const QString& name, const QString& value = {});
    // Copies the name and every parameter (of its own kind) of the source.
    void Assign(const TMConfig& source);

private:
    QString FName;
    TMCfgParams FParams;
};
