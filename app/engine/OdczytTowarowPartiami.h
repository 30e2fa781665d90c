#pragma once

#include "platform/korvel/KMQueryLink.h"
#include "platform/korvel/MFieldType.h"

#include <QStringList>
#include <QVariantList>
#include <unordered_map>
#include <vector>

class TMSqlPolaczenie;

// The goods record's read by id answered from rows read ahead: a run that reads many goods in a known order
// reads the next few hundred of them with one statement instead of one statement a goods item. Linked to the
// record's query (TKMQuery::SetLink); any other statement, and a goods item not read ahead, goes to the
// connection as it would have without the link. A row is handed out once and then let go, so the run holds
// one batch at a time.
class TOdczytTowarowPartiami : public TKMQueryLink
{
public:
    // `tekstRekordu` is the record's statement by the parameter "TowId", `tekstPartii` the same columns for
    // the goods whose ids the parameters I0, I1, ... name; `kolejnosc` the ids in the order they will be read.
    // `polaRekordu` names the record's fields in their order: a row handed out has those columns first (an
    // empty cell for a field the statement lacks), then the statement's others, so that the record's data set
    // takes it whole instead of cell by cell.
    TOdczytTowarowPartiami(TMSqlPolaczenie& polaczenie, QString tekstRekordu, QString tekstPartii,
                           std::vector<int> kolejnosc, const QStringList& polaRekordu = {});

    // The ids of one batch; the statement of a batch names this many places.
    static constexpr int WielkoscPartii = 500;
    // "(:I0, :I1, ...)" with a place for every id of a batch, for the batch statement's id condition.
    static const QString& MiejscaPartii();

    std::unique_ptr<TMSqlKursor> Otworz(const QString& sql, const QVariantMap& parametry) override;

private:
    // Reads the batch that starts at the id's place in the order; false when the id is not the next one.
    bool WczytajPartie(int towId);

    TMSqlPolaczenie& FPolaczenie;
    const QString FTekstRekordu;
    const QString FTekstPartii;
    const std::vector<int> FKolejnosc;
    size_t FDalej = 0;
    const QStringList FPolaRekordu;
    // Column names and kinds of the first batch, in the order rows are handed out, shared by every row so
    // that the record's data set matches them once.
    QStringList FNazwy;
    std::vector<TMFieldType> FTypy;
    // For each handed-out column the statement's column, -1 for an empty cell.
    std::vector<int> FKolumny;
    // The swaps that put a row in that order.
    std::vector<std::pair<int, int>> FZamiany;
    // The statement's column count, the same for every batch.
    int FKolumnPartii = 0;
    std::unordered_map<int, QVariantList> FWiersze;
};
