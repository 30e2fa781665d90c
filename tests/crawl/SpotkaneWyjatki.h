#pragma once

#include "tests/crawl/Pelzacz.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// What of the reason list the walks met, as their routes tell it: an entry that no route met as it says is
// stale. The whole crawl and the crawl of each start take their own roads on each engine and with each seed,
// so an entry is judged over all their routes together.
class TSpotkaneWyjatki
{
public:
    // The route files under `trasy` as scripts/test-crawl lays them out, each engine's: the whole crawl's in
    // the folder itself for one seed, in a folder "ziarno_<seed>" of it each for several; those of each start
    // walked a few levels deep in its folder "glebokosc_<levels>", laid out the same way.
    static QStringList Pliki(const QString& trasy);

    // Reads the routes; one that is no route of the whole crawl of every start (a short crawl's, a crawl of
    // some starts), or whose walk did not end, is named in `Bledy`.
    explicit TSpotkaneWyjatki(const QStringList& pliki);

    // The entries no route met, as "kind\tkey" with their lines in the list; an entry marked "czasem" never
    // is.
    std::vector<std::pair<QString, int>> Nieaktualne(const TPelzacz::TWyjatki& wyjatki) const;

    QStringList Bledy;

private:
    QSet<QString> FSpotkane;
};
