#pragma once

#include "platform/korvel/MSqlPolaczenie.h"

#include <QHash>
#include <memory>

struct sqlite3;
class TQORKolejkaPiszacych;
namespace QORPolaczenieSQLite_detail
{
class TUruchomienie;
}

// The embedded database: one SQLite file with foreign keys on, in WAL mode
// once the program may write to it. The server functions the statements use
// are registered on every connection, and the statements pass the dialect
// rules on their way in.
class TQORPolaczenieSQLite : public TMSqlPolaczenie
{
public:
    // With utworz a missing file is created, readable by its owner only (it
    // will hold the password hashes); otherwise a missing file raises.
    // Opening writes nothing to an existing file.
    TQORPolaczenieSQLite(const QString& sciezka, bool utworz);
    ~TQORPolaczenieSQLite() override;

    // Switches the file to WAL mode (kept in the file), unless it is there already, and makes the writers'
    // lock file where it is missing.
    void WlaczWAL();

    void StartTransakcji() override;
    bool GetCzyWTransakcji() override;
    // A transaction takes the write lock at its start and reads one snapshot to its end.
    bool CzyTransakcjaWidziTylkoSwoje() const override { return true; }
    int RodzajSerwera() const override { return 3; }
    // An import sets and releases a savepoint per record.
    bool CzyTrwaleWSilniku(const QString& slowo) const override
    {
        return slowo == QLatin1String("savepoint") || slowo == QLatin1String("release");
    }
    QString Przetlumacz(const QString& sql) const override;
    void Przerwij() override;
    void BezCzekaniaPoRezygnacji() override;

    // Registers the server functions and text comparisons that the statements and the schema's indexes call
    // on an engine connection: each of ours, or another one opened on a file of the same schema.
    static void RejestrujFunkcje(sqlite3* baza);

protected:
    std::unique_ptr<TMSqlPolecenie> NowePolecenie() override;
    std::unique_ptr<TMSqlKursor> OtworzWSilniku(const std::shared_ptr<TMSqlPolecenie>& polecenie,
                                                const TMSqlWartosci& wartosci) override;
    qint64 WykonajWSilniku(TMSqlPolecenie& polecenie, const TMSqlWartosci& wartosci) override;
    QString Znacznik(int numer) const override;
    // A table dropped and made again may give its ids now, or no longer.
    void PoZmianieSchematuWSilniku() override { FTabeleZId.clear(); }
    bool CzyWTransakcjiPodBlokada() override;

private:
    // A run of a statement tells whether its steps began or ended a transaction.
    friend class QORPolaczenieSQLite_detail::TUruchomienie;
    bool CzyTabelaZIdentyfikatorem(const QString& tabela);
    void SprawdzPozaCzekaniem() const;

    sqlite3* FBaza = nullptr;
    // The file as registered with TPlikiOtwartychBaz while the connection lives.
    QString FSciezka;
    // Takes turns at the write lock with the other programs on the file.
    std::unique_ptr<TQORKolejkaPiszacych> FKolejka;
    QHash<QString, bool> FTabeleZId;
};
