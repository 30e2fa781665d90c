#pragma once

#include <QString>
#include <unordered_set>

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

private:
    std::unordered_set<int> FTowary[IleTabel];
};
