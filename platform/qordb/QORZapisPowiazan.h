#pragma once

#include <QString>

class TQORBazaDanych;
class TZmianyZbioru;

// One owner's links of one kind in a link table (the owner's column, RodzajPow, the linked id's column), as
// a save writes them: only what the record changed since it read them. A link it took away is deleted, one
// it added inserted unless another program made the same meanwhile; the links another program made or took
// away since the read stay so. The table and columns are the program's own names, never outside input.
class TQORZapisPowiazan
{
public:
    TQORZapisPowiazan(QString tabela, QString kolumnaWlasciciela, QString kolumnaPowiazanego);

    // Queued with the save's other writes.
    void Zapisz(const TQORBazaDanych& baza, int wlasciciel, int rodzaj, const TZmianyZbioru& zmiany) const;

private:
    QString FUsun;
    QString FDodaj;
};
