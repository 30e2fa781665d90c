#pragma once

#include <QString>

class TQORBazaDanych;

// The first id that the statement gives for the trimmed name (":Nazwa") other than the skipped id (":Id",
// -1 for none); -1 when there is none. Dictionary names are unique but for a record's own id.
int ZnajdzIdPoNazwie(TQORBazaDanych& baza, const QString& sql, const QString& nazwa, int pomijaneId);
