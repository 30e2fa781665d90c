#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Reads an SQL text the way both engines do, so that every rewrite of a
// statement (parameters, dialect) touches the statement itself and never what
// stands inside string literals, quoted names or comments.
class TMSqlTekst
{
public:
    enum TRodzaj {
        rsSlowo,     // name or key word
        rsLiczba,    // number
        rsZnak,      // one punctuation character (operators come as single characters)
        rsOdstep,    // white space
        rsLiteral,   // '...' or $tag$...$tag$
        rsNazwa,     // "quoted name"
        rsKomentarz, // -- to the end of the line, or /* ... */
        rsParametr,  // :name
    };
    struct TKawalek {
        TRodzaj Rodzaj;
        QString Tekst;
    };

    // The text cut into pieces whose concatenation gives the text back.
    static QList<TKawalek> Podziel(const QString& sql);
    static QString Zloz(const QList<TKawalek>& kawalki);

    // Names of the ":name" parameters, each once, in order of first use.
    static QStringList NazwyParametrow(const QString& sql);
    // The text with every ":name" replaced by what znacznik gives for it.
    static QString ZamienParametry(const QString& sql,
                                   const std::function<QString(const QString&)>& znacznik);
    // Statements of a script, split at the semicolons that end them; blank
    // statements are left out.
    static QStringList PodzielNaPolecenia(const QString& sql);
    // The first word of the statement, lower case ("select", "insert", ...).
    static QString PierwszeSlowo(const QString& sql);
    // The table an "insert into" writes, as written ("public.Towar",
    // "Towar"); empty for any other statement.
    static QString TabelaWstawiania(const QString& sql);
};
