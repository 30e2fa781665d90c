#pragma once

#include "platform/korvel/MFieldType.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <mutex>
#include <span>

class TMSqlWierszeSilnika;

// Rows of one statement as an engine delivers them, walked once from the
// first to the last. Column kinds are known before the first row.
class TMSqlKursor
{
public:
    virtual ~TMSqlKursor() = default;

    virtual int GetLiczbaKolumn() const = 0;
    virtual QString GetNazwaKolumny(int kolumna) const = 0;
    virtual TMFieldType GetTypKolumny(int kolumna) const = 0;
    // The column names as one list that every run of the statement hands out, so that a reader of many runs
    // can tell it has matched them already; nullptr where the engine keeps no such list.
    virtual const QStringList* GetNazwyKolumn() const { return nullptr; }
    // The kinds of the columns in the same way: one list that the runs whose columns take the same kinds hand
    // out, or nullptr.
    virtual const QList<TMFieldType>* GetTypyKolumn() const { return nullptr; }
    // Puts the next row into wiersz (one cell per column); false after the
    // last row. Engine failures raise.
    virtual bool Nastepny(QVariantList& wiersz) = 0;
    // The cells `kolumny` of the next row, one for each in their order, into `komorki`; false after the last
    // row. A reader of two cells of a goods row (well over a hundred) has the others left unmade where the
    // cursor can.
    virtual bool NastepneKomorki(std::span<const int> kolumny, QVariantList& komorki)
    {
        QVariantList wiersz;
        if (!Nastepny(wiersz))
            return false;
        komorki.resize(qsizetype(kolumny.size()));
        for (size_t i = 0; i < kolumny.size(); ++i)
            komorki[qsizetype(i)] = wiersz.value(kolumny[i]);
        return true;
    }
    // Whether every cell of the row Nastepny put last is empty or in its column's kind already (as
    // TMField::BezZmianyWTypie tells; a column of no kind takes any cell): a reader whose fields are of the
    // columns' kinds then need not look at each cell. False where the engine does not tell.
    virtual bool GetWierszWRodzajach() const { return false; }
    // The rows not handed out yet, as the engine keeps them, `od` the first of them; the cursor hands out
    // none after. Null (and the cursor as it was) where the engine keeps no such answer.
    virtual std::shared_ptr<const TMSqlWierszeSilnika> WezWiersze(int& od)
    {
        (void)od;
        return nullptr;
    }

    // The connection's lock, held until the cursor is gone (see TMSqlPolaczenie). Kept here, let go after
    // the engine's own cursor has been torn down, rather than by a second cursor wrapped around it: every
    // read made two objects and every call went through both.
    void Zablokuj(std::unique_lock<std::recursive_mutex> blokada) { FBlokada = std::move(blokada); }

private:
    std::unique_lock<std::recursive_mutex> FBlokada;
};
