#pragma once

#include <QString>

// The statement forms the layer rewrites, kept together so that every
// statement of the system passes through the same rules on its way to an
// engine. Statements are written for server kind 3; these rewrite what a
// statement may still carry of other forms (TOP) and what SQLite lacks.
class TQORDialekt
{
public:
    // "select [distinct] top n ..." becomes "select [distinct] ... LIMIT n",
    // also in sub-selects; literals, quoted names and comments are left alone.
    static QString ZamienTopNaLimit(const QString& sql);
    // What kind-3 texts use and SQLite reads otherwise: the "public." schema
    // prefix is dropped, "cast(x as date)" becomes "date(x)" and
    // "cast(x as timestamp)" becomes "(x)" (SQLite would make numbers of them).
    static QString DlaSQLite(const QString& sql);
};
