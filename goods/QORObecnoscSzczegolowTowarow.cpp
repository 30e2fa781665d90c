/*
 * Reads once which goods have rows in six detail tables, so later questions are answered from
 * memory without a statement. The notes themselves are read only on request, by a separate call.
 * Both are snapshots: rows added afterwards are not seen.
 */
#include "goods/QORObecnoscSzczegolowTowarow.h"

#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QVariantList>

using namespace Qt::StringLiterals;

TQORObecnoscSzczegolowTowarow::TQORObecnoscSzczegolowTowarow(const TQORBazaDanych& baza)
{
    // The names must stand in the order of TTabela, because the same index picks the table here
    // and the set in CzyMaWiersze.
    static const QString Tabele[IleTabel] = {u"KodDod"_s,  u"TowAkcyza"_s,  u"TowStraty"_s,
                                             u"Notatki"_s, u"TowWartosc"_s, u"TowIntParam"_s};
    for (int t = 0; t < IleTabel; ++t) {
        const auto kursor = baza.GetPolaczenie().Otworz(u"select distinct TowId from "_s + Tabele[t]);
        QVariantList w;
        while (kursor->Nastepny(w))
            if (!w.value(0).isNull())
                FTowary[t].insert(int(w.value(0).toLongLong()));
    }
}

bool TQORObecnoscSzczegolowTowarow::CzyMaWiersze(TTabela tabela, int towId) const
{
    return FTowary[tabela].contains(towId);
}

void TQORObecnoscSzczegolowTowarow::WczytajNotatki(const TQORBazaDanych& baza)
{
    // Rows are appended below, so without this a second call would double the notes.
    FNotatki.clear();
    const auto kursor = baza.GetPolaczenie().Otworz(
        u"select TowId, Kolejnosc, Tekst, KoniecLinii from Notatki\r\norder by TowId, Kolejnosc"_s);
    QVariantList w;
    while (kursor->Nastepny(w))
        FNotatki[int(w.value(0).toLongLong())].push_back(
            {int(w.value(1).toLongLong()),
             w.value(2).isNull() ? std::nullopt : std::optional<QString>(w.value(2).toString()),
             int(w.value(3).toLongLong())});
    FNotatkiWczytane = true;
}

const std::vector<TQORObecnoscSzczegolowTowarow::TWierszNotatki>*
TQORObecnoscSzczegolowTowarow::PodajNotatki(int towId) const
{
    // Shared empty list for goods without notes, which keeps "no notes" apart from the null that
    // means "not read".
    static const std::vector<TWierszNotatki> Brak;
    if (!FNotatkiWczytane)
        return nullptr;
    const auto it = FNotatki.find(towId);
    return it == FNotatki.end() ? &Brak : &it->second;
}
