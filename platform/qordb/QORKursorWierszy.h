#pragma once

#include "platform/korvel/MSqlKursor.h"

#include <QStringList>
#include <vector>

// Rows already in memory, handed out once: the goods buffer's answer to a list.
class TQORKursorWierszy : public TMSqlKursor
{
public:
    QStringList Nazwy;
    std::vector<TMFieldType> Typy;
    std::vector<QVariantList> Wiersze;

    int GetLiczbaKolumn() const override { return int(Nazwy.size()); }
    QString GetNazwaKolumny(int kolumna) const override { return Nazwy[kolumna]; }
    TMFieldType GetTypKolumny(int kolumna) const override { return Typy[kolumna]; }
    // Cursors that share one list of names (copies of it) let a data set read by them match its columns once.
    const QStringList* GetNazwyKolumn() const override { return &Nazwy; }
    bool Nastepny(QVariantList& wiersz) override
    {
        if (FNastepny >= Wiersze.size())
            return false;
        wiersz = std::move(Wiersze[FNastepny++]);
        return true;
    }

private:
    size_t FNastepny = 0;
};
