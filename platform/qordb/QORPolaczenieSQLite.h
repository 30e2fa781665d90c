#pragma once

#include "platform/korvel/MSqlPolaczenie.h"

#include <QHash>

struct sqlite3;

// The embedded database: one SQLite file in WAL mode with foreign keys on.
// The server functions the statements use are registered on every
// connection, and the statements pass the dialect rules on their way in.
class TQORPolaczenieSQLite : public TMSqlPolaczenie
{
public:
    // With utworz a missing file is created; otherwise a missing file raises.
    TQORPolaczenieSQLite(const QString& sciezka, bool utworz);
    ~TQORPolaczenieSQLite() override;

    void StartTransakcji() override;
    bool GetCzyWTransakcji() override;
    int RodzajSerwera() const override { return 3; }
    QString Przetlumacz(const QString& sql) const override;

protected:
    std::unique_ptr<TMSqlPolecenie> NowePolecenie() override;
    std::unique_ptr<TMSqlKursor> OtworzWSilniku(const std::shared_ptr<TMSqlPolecenie>& polecenie,
                                                const QVariantList& wartosci) override;
    qint64 WykonajWSilniku(TMSqlPolecenie& polecenie, const QVariantList& wartosci) override;
    QString Znacznik(int numer) const override;

private:
    void RejestrujFunkcje();
    bool CzyTabelaZIdentyfikatorem(const QString& tabela);

    sqlite3* FBaza = nullptr;
    QHash<QString, bool> FTabeleZId;
};
