#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The writes of a batch that goes without waiting, merged where they share one statement text: the rows of
// many one-row inserts, updates and deletes go to a server as one statement over arrays of their values
// ("unnest"), so that the server runs a handful of statements a batch and not dozens a record. A write moves
// back to join an earlier one of its text only past writes it provably commutes with (another table, or rows
// of the same table that another value of a key column the write names tells apart); two updates that may
// touch one row never share a statement. Writes of a form not recognised here go as they are, and nothing
// moves past them.
class TQORScalanieZapisow
{
public:
    enum TRodzaj { rzWstawienie, rzAktualizacja, rzUsuniecie };

    // The form of a one-row write, read once for its text.
    class TKsztalt
    {
    public:
        TRodzaj Rodzaj = rzWstawienie;
        // Lower case, as the statement names it (quotes and "public." left out).
        QString Tabela;
        int IleParametrow = 0;
        // The columns (lower case) whose value in every row the write touches is a parameter's (from 0):
        // an insert's columns given a bare parameter, an update's or a delete's "column = $n" conditions
        // joined by "and".
        std::vector<std::pair<QString, int>> Klucze;
        // An insert's columns, an update's columns set.
        QStringList Kolumny;
        // The table an insert's select reads its rows from (lower case), empty for one of values, and the
        // "column = $n" conditions of its where clause.
        QString Czytana;
        std::vector<std::pair<QString, int>> KluczeCzytania;

        // The statement that writes many rows, each parameter an array of the server's type named in `typy`
        // (one a parameter, as the server reads the one-row statement).
        QString TekstWielu(const QStringList& typy) const;

    private:
        friend class TQORScalanieZapisow;
        // The text around the place the arrays are read in (FROM, USING, or the select of an insert) and
        // the parameters' markers as pieces, so each marker becomes its array's column.
        QStringList FKawalki;
        std::vector<int> FParametry; // per piece: the parameter (from 0) it stands for, or -1 for text
        int FMiejsceTablic = -1;     // the piece the arrays' unnest goes before
    };

    // The form of `tekst` (its markers "$1", "$2", ...), or none when it is not a one-row write this
    // merging knows how to read.
    static std::shared_ptr<const TKsztalt> Rozpoznaj(const QString& tekst);

    // One queued statement as the plan sees it.
    struct TWpis {
        // A savepoint still open or a release that reaches the server: nothing moves across it.
        bool Bariera = false;
        // None: a write of an unknown form, which goes as it is; only writes to tables it does not name move
        // past it.
        const TKsztalt* Ksztalt = nullptr;
        // The tables (lower case) a write of an unknown form names; none: it may touch any.
        QStringList Tabele;
        // May share a statement with others of its form (its values can go in arrays).
        bool Scalany = false;
        // Inserts into the same table that may go in another order: the table gives no ids of its own to
        // the rows, or the insert names the id column.
        bool WstawieniaPrzemienne = false;
        // The values as they are bound, each a text of its length in Dlugosci, nullptr for NULL; seen in
        // place, so they must outlive the plan.
        std::span<const char* const> Wartosci;
        std::span<const int> Dlugosci;
        // The whole number each value was bound from, none for a value of another kind (its text is read
        // then); empty where no value came so.
        std::span<const std::optional<qint64>> Calkowite;
        // The kinds of the values as they were to be bound; values of another kind never share a statement
        // (a NULL goes with any).
        std::span<const unsigned> Typy;
    };
    // Tables a foreign key ties (lower case, both orders): their writes keep their order.
    using TPowiazania = QSet<std::pair<QString, QString>>;

    // The statements to send, in order: each the entries (indexes into `wpisy`) of one statement, more than
    // one where they are merged, in the order their rows were written.
    static std::vector<std::vector<size_t>> Zaplanuj(const std::vector<TWpis>& wpisy,
                                                     const TPowiazania& powiazania);
};
