#pragma once

#include <QString>
#include <memory>
#include <vector>

class TMCfgParam;

// Ordered, owning collection of configuration parameters; order of adding is
// kept because the parameter files and the editor show it.
class TMCfgParams
{
public:
    TMCfgParams();
    ~TMCfgParams();
    TMCfgParams(TMCfgParams&&) noexcept;
    TMCfgParams& operator=(TMCfgParams&&) noexcept;
    TMCfgParams(const TMCfgParams&) = delete;
    TMCfgParams& operator=(const TMCfgParams&) = delete;

    // Appends a plain parameter and returns it (owned by the collection).
    TMCfgParam* Add(const QString& name = {}, const QString& value = {});
    // Appends a parameter of any derived kind.
    TMCfgParam* Add(std::unique_ptr<TMCfgParam> param);

    int GetCount() const { return int(FItems.size()); }
    // Index from 0; outside the range raises EMException.
    TMCfgParam* GetItem(int index) const;
    // The first parameter of the name (letter case ignored) or nullptr.
    TMCfgParam* Find(const QString& name) const;
    int IndexOf(const QString& name) const;
    void Delete(int index);
    void Clear();
    // Replaces the content by copies of the other collection's parameters.
    void Assign(const TMCfgParams& source);

private:
    std::vector<std::unique_ptr<TMCfgParam>> FItems;
};
