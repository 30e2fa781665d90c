#pragma once

#include <QMutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Factories by the kind of module they serve. The window library registers a window for each kind of
// record or list here, so the data modules open their windows without linking widgets.
template <class TFabryka> class TRejestrFabryk
{
public:
    void Zarejestruj(const std::type_info& rodzaj, TFabryka fabryka)
    {
        QMutexLocker blokada(&FBlokada);
        FFabryki[std::type_index(rodzaj)] = std::move(fabryka);
    }
    // An empty factory when none is registered for exactly this kind.
    TFabryka Znajdz(const std::type_info& rodzaj) const
    {
        QMutexLocker blokada(&FBlokada);
        const auto it = FFabryki.find(std::type_index(rodzaj));
        return it != FFabryki.end() ? it->second : TFabryka();
    }

    // The kinds that have a factory now.
    std::vector<std::type_index> Rodzaje() const
    {
        QMutexLocker blokada(&FBlokada);
        std::vector<std::type_index> rodzaje;
        for (const auto& [rodzaj, fabryka] : FFabryki)
            if (fabryka)
                rodzaje.push_back(rodzaj);
        return rodzaje;
    }

private:
    mutable QMutex FBlokada;
    std::unordered_map<std::type_index, TFabryka> FFabryki;
};
