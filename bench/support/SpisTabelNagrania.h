#pragma once

#include <QByteArray>
#include <QMap>

class TMSqlNagranie;

// What a recorded run sent, by the table each statement works on: statements a record, and on a server the
// exchanges a record, each counted to the table of the statement whose answer was waited for. A slow profile
// then shows which table's writes and reads are left, not only the totals.
class TSpisTabelNagrania
{
public:
    struct TTabela {
        qint64 Polecenia = 0;
        qint64 Wymiany = 0;
    };

    explicit TSpisTabelNagrania(const TMSqlNagranie& nagranie);

    // The table a statement text works on: the one it writes, else the first one it reads; a transaction's
    // own statements (savepoints, begin, commit) are "(transakcja)", anything else "(inne)".
    static QByteArray Tabela(const QByteArray& tekst);

    const QMap<QByteArray, TTabela>& Tabele() const { return FTabele; }
    // The table, costliest first, to stdout, per record of `rekordy`.
    void Wypisz(int rekordy) const;

private:
    QMap<QByteArray, TTabela> FTabele;
};
