#pragma once

#include <QString>
#include <QtGlobal>

class TMSqlPolaczenie;

// The PostgreSQL server's own counts of a table's row updates and of those that stayed on their page (heap
// only: no index written), read after the connection has handed the server its counts of what it did.
struct TAktualizacjeTabeli {
    qint64 Wszystkie = 0;
    qint64 WMiejscu = 0;

    static TAktualizacjeTabeli Odczytaj(TMSqlPolaczenie& polaczenie, const QString& tabela);
    TAktualizacjeTabeli operator-(const TAktualizacjeTabeli& wczesniej) const
    {
        return {Wszystkie - wczesniej.Wszystkie, WMiejscu - wczesniej.WMiejscu};
    }
};
