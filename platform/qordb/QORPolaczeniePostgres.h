#pragma once

#include "platform/korvel/MSqlPolaczenie.h"

#include <QHash>

struct pg_conn;
struct pg_result;

// A database on a PostgreSQL server, reached with a libpq connection string.
// It behaves as the embedded database does where the two engines differ:
// a failed statement inside a transaction spoils only itself (it runs
// behind a savepoint), and an insert reports the id it generated.
class TQORPolaczeniePostgres : public TMSqlPolaczenie
{
public:
    // Raises EQORExceptionBase when the server cannot be reached.
    explicit TQORPolaczeniePostgres(const QString& parametryPolaczenia);
    ~TQORPolaczeniePostgres() override;

    bool GetCzyWTransakcji() override;
    int RodzajSerwera() const override { return 3; }
    QString Przetlumacz(const QString& sql) const override;

protected:
    std::unique_ptr<TMSqlKursor> OtworzWSilniku(const QString& sql, const QVariantList& wartosci) override;
    qint64 WykonajWSilniku(const QString& sql, const QVariantList& wartosci) override;
    QString Znacznik(int numer) const override;

private:
    // The statement's result, or raises with the server's message.
    pg_result* Uruchom(const QString& sql, const QVariantList& wartosci);
    pg_result* UruchomZaPunktemZapisu(const QByteArray& sql, const QVariantList& wartosci);
    QString KolumnaIdentyfikatora(const QString& tabela);

    pg_conn* FPolaczenie = nullptr;
    QHash<QString, QString> FKolumnyId;
};
