#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable texts in the failure messages of the exchange tests.
inline void PrintTo(const QString& tekst, std::ostream* os)
{
    *os << '"' << tekst.toStdString() << '"';
}

inline void PrintTo(const QStringList& lista, std::ostream* os)
{
    *os << '[' << lista.join(QStringLiteral(" | ")).toStdString() << ']';
}
