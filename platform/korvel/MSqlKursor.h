#pragma once

#include "platform/korvel/MFieldType.h"

#include <QString>
#include <QVariantList>

// Rows of one statement as an engine delivers them, walked once from the
// first to the last. Column kinds are known before the first row.
class TMSqlKursor
{
public:
    virtual ~TMSqlKursor() = default;

    virtual int GetLiczbaKolumn() const = 0;
    virtual QString GetNazwaKolumny(int kolumna) const = 0;
    virtual TMFieldType GetTypKolumny(int kolumna) const = 0;
    // Puts the next row into wiersz (one cell per column); false after the
    // last row. Engine failures raise.
    virtual bool Nastepny(QVariantList& wiersz) = 0;
};
