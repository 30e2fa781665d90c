#pragma once

#include <QString>

// The text a context filter looks for in its text columns.
class TQORFiltrowanieTekstu
{
public:
    void SetSekwencja(const QString& sekwencja) { FSekwencja = sekwencja; }
    QString GetSekwencja() const { return FSekwencja; }

private:
    QString FSekwencja;
};
