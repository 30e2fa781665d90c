/*
 * Keeps parameters in a vector of owning pointers and finds them by a linear search on the name.
 * Names may repeat: adding does not check, and a search stops at the first match.
 */
#include "platform/korvel/MCfgParams.h"

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"

// Defined here, where TMCfgParam is complete, as destroying the owned parameters requires.
TMCfgParams::TMCfgParams() = default;
TMCfgParams::~TMCfgParams() = default;
TMCfgParams::TMCfgParams(TMCfgParams&&) noexcept = default;
TMCfgParams& TMCfgParams::operator=(TMCfgParams&&) noexcept = default;

TMCfgParam* TMCfgParams::Add(const QString& name, const QString& value)
{
    return Add(std::make_unique<TMCfgParam>(name, value));
}

TMCfgParam* TMCfgParams::Add(std::unique_ptr<TMCfgParam> param)
{
    FItems.push_back(std::move(param));
    // The pointer survives later additions, since the vector moves only its owning pointers.
    return FItems.back().get();
}

TMCfgParam* TMCfgParams::GetItem(int index) const
{
    if (index < 0 || index >= GetCount())
        throw EMException(QStringLiteral("Indeks parametru poza zakresem: %1").arg(index));
    return FItems[size_t(index)].get();
}

int TMCfgParams::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->HasName(name))
            return int(i);
    return -1;
}

TMCfgParam* TMCfgParams::Find(const QString& name) const
{
    int i = IndexOf(name);
    return i < 0 ? nullptr : FItems[size_t(i)].get();
}

void TMCfgParams::Delete(int index)
{
    // Called for its range check alone: a bad index raises before erase.
    GetItem(index);
    FItems.erase(FItems.begin() + index);
}

void TMCfgParams::Clear()
{
    FItems.clear();
}

void TMCfgParams::Assign(const TMCfgParams& source)
{
    if (&source == this)
        return;
    // Cloned aside first, so a failing Clone leaves the old content whole.
    std::vector<std::unique_ptr<TMCfgParam>> copy;
    copy.reserve(source.FItems.size());
    for (const auto& p : source.FItems)
        copy.push_back(p->Clone());
    FItems = std::move(copy);
}
