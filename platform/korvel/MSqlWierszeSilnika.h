#pragma once

#include <QList>
#include <QVariant>
#include <optional>

// An engine's answer kept as the engine gave it, a cell made into a value only when a reader asks for its
// row: a batch's read ahead keeps the answers of thousands of look-ups, which its records read later one by
// one (some never), and rows made into values at once were a second copy of the answer, read cold.
class TMSqlWierszeSilnika
{
public:
    virtual ~TMSqlWierszeSilnika() = default;
    virtual int GetLiczbaWierszy() const = 0;
    // The first `kolumn` cells of row `nr` into `wiersz`, written over in place (a list shared elsewhere is
    // given an array of its own).
    virtual void Wiersz(int nr, qsizetype kolumn, QVariantList& wiersz) const = 0;
    virtual QVariant Komorka(int nr, int kolumna) const = 0;
    virtual bool CzyNull(int nr, int kolumna) const = 0;
    // The cell as the whole number Komorka would make of it, where the engine reads one in place (a flag's or
    // a whole number's column, not null); none elsewhere. A batch's read ahead tells each row's answer by such a cell.
    virtual std::optional<qint64> Calkowita(int nr, int kolumna) const
    {
        (void)nr;
        (void)kolumna;
        return std::nullopt;
    }
};
