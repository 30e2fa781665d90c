#pragma once

#include <QString>
#include <QVariantMap>

class TMacSetOfIntegers;

// Appends "and   <kolumna> in (...)" with one bound parameter per goods id, when the set has fewer than 256
// ids; a larger set reads every row and leaves the choice to the caller.
void OgraniczDoTowarow(QString& sql, QVariantMap& parametry, const TMacSetOfIntegers& towary,
                       const QString& kolumna = QStringLiteral("TowId"));
