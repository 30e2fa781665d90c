#pragma once

#include <QString>

// The text a context filter looks for in its text columns.
class TQORFiltrowanieTekstu
{
public:
    // The longest text looked for, in UTF-16 units. SQLite refuses a LIKE pattern of more than 50,000 bytes,
    // where PostgreSQL takes any: a unit takes at most three bytes of UTF-8 (an escaped "%" or "_" two),
    // and the pattern adds a "%" on each side. The edits that take the text hold no more; a longer text set
    // from elsewhere is kept to its beginning, so a list answers alike on both engines.
    static constexpr int NajdluzszaSekwencja = 16000;

    void SetSekwencja(const QString& sekwencja) { FSekwencja = sekwencja.left(NajdluzszaSekwencja); }
    QString GetSekwencja() const { return FSekwencja; }

private:
    QString FSekwencja;
};
