#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <mutex>

class TMSqlKursor;

// A connection to one database as the data sets use it. Every value reaches
// the engine as a bound parameter: statements carry ":name" markers and the
// values come in a map (names compare without regard to letter case).
//
// One connection serves the main window and the worker thread of a run, so
// every statement runs under the connection's recursive lock, and a cursor
// keeps the lock until it is destroyed. A caller that needs several
// statements to follow one another undisturbed (an insert and its new id)
// holds GetBlokada() around them. The id of the last insert is kept per
// calling thread, so two threads that insert at once each get their own.
class TMSqlPolaczenie
{
public:
    TMSqlPolaczenie() = default;
    TMSqlPolaczenie(const TMSqlPolaczenie&) = delete;
    TMSqlPolaczenie& operator=(const TMSqlPolaczenie&) = delete;
    virtual ~TMSqlPolaczenie();

    // Runs a statement that gives rows.
    std::unique_ptr<TMSqlKursor> Otworz(const QString& sql, const QVariantMap& parametry = {});
    // Runs one statement, or each statement of a text that holds several,
    // and gives the number of rows changed.
    qint64 Wykonaj(const QString& sql, const QVariantMap& parametry = {});
    // The id the last insert of the calling thread generated; -1 when it has
    // made none.
    qint64 GetOstatnieId() const;

    virtual void StartTransakcji();
    void KoniecTransakcji();
    void WycofTransakcji();
    virtual bool GetCzyWTransakcji() = 0;
    // The server kind the statements branch on.
    virtual int RodzajSerwera() const = 0;
    // The statement text as this engine will run it (dialect rewriting).
    virtual QString Przetlumacz(const QString& sql) const { return sql; }

    std::recursive_mutex& GetBlokada() const { return FBlokada; }
    // The text an engine binds for a value: date-times as ISO text with
    // milliseconds (so they compare as text), amounts with a point, flags as
    // 0 and 1, and texts without NUL characters (no text column keeps them).
    static QString TekstParametru(const QVariant& wartosc);
    // The last statements run (time and text, values left out), oldest first.
    QStringList GetOstatniePolecenia() const;

protected:
    // The engine's share: one statement whose markers have already been
    // replaced by Znacznik(1), Znacznik(2), ... for the values in that order.
    // Called with the lock held.
    virtual std::unique_ptr<TMSqlKursor> OtworzWSilniku(const QString& sql, const QVariantList& wartosci) = 0;
    virtual qint64 WykonajWSilniku(const QString& sql, const QVariantList& wartosci) = 0;
    virtual QString Znacznik(int numer) const = 0;
    // Engines report the id an insert generated through this.
    void UstawOstatnieId(qint64 id);

private:
    struct TPolecenie {
        qint64 Czas; // ms since the epoch
        QString Sql;
    };
    QString Przygotuj(const QString& sql, const QVariantMap& parametry, QVariantList& wartosci);
    void Zapamietaj(const QString& sql);

    mutable std::recursive_mutex FBlokada;
    QHash<void*, qint64> FOstatnieId;
    // Kept as run and written out only for a report: every statement passes here.
    QList<TPolecenie> FOstatniePolecenia;
};
