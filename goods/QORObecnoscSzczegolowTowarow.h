#pragma once

#include <QString>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TQORBazaDanych;

// Which goods have rows in the detail tables a walk over many goods reads, taken once at its start. A goods
// record told of it skips the statement for a detail the goods item has no row of: most goods have no
// extra codes, excise items or loss norms, and an export paid for an empty statement per goods item and
// table. Read within the walk's own transaction, so it agrees with what the statements would return.
class TQORObecnoscSzczegolowTowarow
{
public:
    enum TTabela { KodDod, TowAkcyza, TowStraty, Notatki, TowWartosc, TowIntParam, IleTabel };

    explicit TQORObecnoscSzczegolowTowarow(const TQORBazaDanych& baza);

    bool CzyMaWiersze(TTabela tabela, int towId) const;

    // One Notatki row of a goods item as the goods record keeps it.
    struct TWierszNotatki {
        int Kolejnosc = 0;
        std::optional<QString> Tekst;
        int KoniecLinii = 0;
    };
    // Reads the Notatki rows of every goods item too, for a walk that shows every goods item's notes: one
    // statement for the walk in place of one for each goods item.
    void WczytajNotatki(const TQORBazaDanych& baza);
    // A goods item's rows in Kolejnosc order; null unless the notes were read with the walk.
    const std::vector<TWierszNotatki>* PodajNotatki(int towId) const;

private:
    std::unordered_set<int> FTowary[IleTabel];
    bool FNotatkiWczytane = false;
    std::unordered_map<int, std::vector<TWierszNotatki>> FNotatki;
};
