#pragma once

#include <QString>

// The goods changed since a moment. Their change stamp Towar.Zmiana is indexed in a table of its own,
// ZnacznikZmianyTowaru, which triggers keep equal to it: an index on the goods row itself would make every
// goods update write all of the row's indexes on the server. A read of the changed goods finds them there.
class TQORZnacznikZmianyTowaru
{
public:
    // The condition of a goods read that keeps the goods whose stamp compares as `porownanie` says
    // (">= :Od"), the goods row's id named as `towId` ("T.TowId").
    static QString Warunek(const QString& towId, const QString& porownanie);
};
