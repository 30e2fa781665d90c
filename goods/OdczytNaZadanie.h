#pragma once

#include <QSet>
#include <QVariantList>
#include <functional>
#include <map>

// Batch reads put off until a look-up first needs one of their answers: what a batch's check before saving a
// stored goods item asks of it (another goods item holding its codes or short names) is wanted only by the
// records that change their goods item, and a price list read again changes few or none. The first look-up
// that leaves out one of the ids runs every read put off, for all their ids at once: later records then find
// their answers read, and a batch whose records change nothing reads none of them.
class TOdczytNaZadanie
{
public:
    // Puts off the read `czytaj` of `idy` (goods ids, as int) as the read of `rodzaj`, in place of that
    // kind's read put off before; no ids put none off.
    void Odloz(int rodzaj, const QVariantList& idy, std::function<void(const QVariantList&)> czytaj);
    // Before a look-up that leaves out the goods item `id`: the reads put off run when one holds it.
    void Przed(int id);

private:
    struct TOdlozony {
        QVariantList Idy;
        std::function<void(const QVariantList&)> Czytaj;
    };
    std::map<int, TOdlozony> FOdlozone;
    QSet<int> FIdy;
};
