// Excise items of a goods item.
#include "goods/DmQORTowar.h"

#include "goods/DmQORGrupaAkcyzowa.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// Compares the five stored values without tolerance. The position is left out because callers pair
// items by their index in the list, which is also the Kolejnosc that ZapiszAkcyzy writes.
bool TakieSame(const TQORTowAkcyza& a, const TQORTowAkcyza& b)
{
    return a.GrAkcId() == b.GrAkcId() && a.PodajKodCN() == b.PodajKodCN() && a.IleAkcJM() == b.IleAkcJM() &&
           a.Sklad() == b.Sklad() && a.CenaMax() == b.CenaMax();
}

} // namespace

const QString& TDmQORTowar::TekstAkcyz()
{
    // The order by Kolejnosc decides each item's index in FAkcyzy.
    static const QString sql =
        u"select * from TowAkcyza\r\nwhere TowId = :TowId\r\norder by TowId, Kolejnosc\r\n"_s;
    return sql;
}

// Reads on first use. A non-null FAkcyzy means already read, so later calls keep pending edits.
void TDmQORTowar::WczytajAkcyzy()
{
    if (FAkcyzy)
        return;
    // Created before the query is considered, so a new goods item, or one known to have no rows,
    // ends with an empty list instead of null.
    FAkcyzy = std::make_unique<std::vector<std::unique_ptr<TQORTowAkcyza>>>();
    if (!CzyNowy() && !BezWierszy(TQORObecnoscSzczegolowTowarow::TowAkcyza)) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(TekstAkcyz());
        q.ParamByName(u"TowId"_s).SetAsInteger(PodajId());
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
            // A null group becomes -1, and ZapiszAkcyzy takes a negative group as none.
            const TMField& grupa = q.FieldByName(u"GrAkcId"_s);
            auto& a = *FAkcyzy->emplace_back(std::make_unique<TQORTowAkcyza>(
                grupa.GetIsNull() ? -1 : grupa.GetAsInteger(), [this] { OznaczZmianeAkcyz(); }));
            if (const TMField& f = q.FieldByName(u"KodCN"_s); !f.GetIsNull())
                a.UstawKodCN(f.GetAsString().trimmed());
            if (const TMField& f = q.FieldByName(u"IleAkcJM"_s); !f.GetIsNull())
                a.UstawIleAkcJM(f.GetAsExtended());
            if (const TMField& f = q.FieldByName(u"Sklad"_s); !f.GetIsNull())
                a.UstawSklad(f.GetAsExtended());
            if (const TMField& f = q.FieldByName(u"CenaMax"_s); !f.GetIsNull())
                a.UstawCenaMax(f.GetAsExtended());
        }
    }
    // Cleared only after the fill, as the items were built with a callback that marks the list
    // changed.
    FAkcyzyZmienione = false;
    FAkcyzyZapisane = {};
    // Copies by value, so later edits of the live items leave the picture used for comparison
    // intact.
    for (const auto& a : *FAkcyzy)
        FAkcyzyZapisane.Wiersze.push_back(*a);
    FAkcyzyZapisane.Pozycji = int(FAkcyzy->size());
}

bool TDmQORTowar::AkcyzyJakWczytane() const
{
    // Adding, removing or fetching an item reads the list first, so an unread list holds no edits.
    if (!FAkcyzy)
        return true;
    // Read and not saved since, the items kept as stored are those the read found.
    const std::vector<TQORTowAkcyza>& wczytane = FAkcyzyZapisane.Wiersze;
    if (FZapisanyOdWczytania || FAkcyzyZapisane.PoZapisie || FAkcyzy->size() != wczytane.size())
        return false;
    for (size_t i = 0; i < wczytane.size(); ++i)
        if (!TakieSame(*(*FAkcyzy)[i], wczytane[i]))
            return false;
    return true;
}

// Drops unsaved edits too, and pointers given out by PodajAkcyze end here. The next access reads
// the rows again.
void TDmQORTowar::ZwolnijAkcyzy()
{
    FAkcyzy.reset();
    FAkcyzyZmienione = false;
    FAkcyzyZapisane = {};
}

int TDmQORTowar::PodajLiczbeAkcyz()
{
    WczytajAkcyzy();
    return int(FAkcyzy->size());
}

// The list keeps ownership. The pointer survives additions, since items are held by unique_ptr,
// but not the item's removal. An index out of range gives null.
TQORTowAkcyza* TDmQORTowar::PodajAkcyze(int i)
{
    WczytajAkcyzy();
    return i >= 0 && i < int(FAkcyzy->size()) ? (*FAkcyzy)[i].get() : nullptr;
}

int TDmQORTowar::DodajAkcyze(int grAkcId)
{
    WczytajAkcyzy();
    FAkcyzy->push_back(std::make_unique<TQORTowAkcyza>(grAkcId, [this] { OznaczZmianeAkcyz(); }));
    OznaczZmianeAkcyz();
    return int(FAkcyzy->size()) - 1;
}

// Later items move down one position. Removing item 0 of three makes the next save compare
// positions 0 and 1 with their former contents and delete position 2.
void TDmQORTowar::UsunAkcyze(int i)
{
    WczytajAkcyzy();
    if (i < 0 || i >= int(FAkcyzy->size()))
        return;
    FAkcyzy->erase(FAkcyzy->begin() + i);
    OznaczZmianeAkcyz();
}

void TDmQORTowar::UsunWszystkieAkcyzy()
{
    if (!FAkcyzy)
        return;
    while (!FAkcyzy->empty())
        FAkcyzy->pop_back();
    OznaczZmianeAkcyz();
}

void TDmQORTowar::ZapiszAkcyzy(int id, bool nowy)
{
    const int akcyzowy = PodajAkcyzowy();
    if (akcyzowy > 0)
        WczytajAkcyzy();
    if (!FAkcyzy)
        return;
    // Akcyzowy serves as the upper limit of the list: with 2 and three items, the last one goes.
    // Cutting from the end keeps the positions of the rest.
    while (int(FAkcyzy->size()) > akcyzowy)
        UsunAkcyze(int(FAkcyzy->size()) - 1);
    // With a limit of 1, a lone item without a group is not stored at all.
    if (akcyzowy == 1 && FAkcyzy->size() == 1 && FAkcyzy->front()->GrAkcId() < 0)
        UsunAkcyze(0);
    // The first item takes the goods item's own KodCN. This precedes the test of FAkcyzyZmienione,
    // so a change marked here still counts.
    if (!FAkcyzy->empty())
        FAkcyzy->front()->UstawKodCN(PodajKodCN());
    if (!FAkcyzyZmienione)
        return;
    const TQORBazaDanych& baza = *PodajBazeDanych();
    // Only the positions the record changed since the read or its last save: an item another program
    // changed or added meanwhile at a position the record left as it was stays. Where the last save's writes
    // may have been undone since, every position the record holds is written.
    static const QStringList tabela{u"towakcyza"_s};
    const std::vector<TQORTowAkcyza>& zapisane = FAkcyzyZapisane.Wiersze;
    const bool wzor = !FAkcyzyZapisane.PoZapisie || ZalezneJakZapisane(tabela);
    for (int p = 0; p < int(FAkcyzy->size()); ++p) {
        const TQORTowAkcyza& a = *(*FAkcyzy)[size_t(p)];
        if (!nowy) {
            // A position beyond the kept rows has nothing to compare with, so it is written.
            if (wzor && p < int(zapisane.size()) && TakieSame(a, zapisane[size_t(p)]))
                continue;
            // Delete then insert stores the position whether or not a row is there now. A new
            // goods item skips the delete.
            baza.ExecSQLWKolejce(u"delete from TowAkcyza where TowId = :TowId and Kolejnosc = :Kolejnosc"_s,
                                 {{u"TowId"_s, id}, {u"Kolejnosc"_s, p}});
        }
        baza.ExecSQLWKolejce(u"insert into TowAkcyza (TowId, Kolejnosc, GrAkcId, KodCN, IleAkcJM, Sklad, CenaMax)\r\n"
                             "values (:TowId, :Kolejnosc, :GrAkcId, :KodCN, :IleAkcJM, :Sklad, :CenaMax)\r\n"_s,
                             {{u"TowId"_s, id},
                              {u"Kolejnosc"_s, p},
                              {u"GrAkcId"_s, a.GrAkcId()},
                              {u"KodCN"_s, a.PodajKodCN()},
                              {u"IleAkcJM"_s, TxfTools::ToDBField(a.IleAkcJM(), 1, 4)},
                              {u"Sklad"_s, TxfTools::ToDBField(a.Sklad(), 1, 4)},
                              {u"CenaMax"_s, TxfTools::ToDBField(a.CenaMax(), 1, 4)}});
    }
    // The positions the record took away: those it never saw stored are another program's.
    const int pozycji = std::max(FAkcyzyZapisane.Pozycji, int(zapisane.size()));
    // The range is half open: with 3 known positions and one item left, positions 1 and 2 are
    // deleted, while 3 and above stay.
    if (!nowy && pozycji > int(FAkcyzy->size()))
        baza.ExecSQLWKolejce(u"delete from TowAkcyza where TowId = :TowId and Kolejnosc >= :Od and Kolejnosc < :Do"_s,
                             {{u"TowId"_s, id}, {u"Od"_s, int(FAkcyzy->size())}, {u"Do"_s, pozycji}});
    FAkcyzyZapisane.Wiersze.clear();
    for (const auto& a : *FAkcyzy)
        FAkcyzyZapisane.Wiersze.push_back(*a);
    // Keeps the highest count reached, not the current size. After shrinking from 3 to 1 it stays
    // 3, so a later save that gets this far deletes positions 1 and 2 again, even if this save's
    // delete was undone.
    FAkcyzyZapisane.Pozycji = std::max(pozycji, int(FAkcyzy->size()));
    // From here AkcyzyJakWczytane answers false for a list in memory, and the next save trusts the
    // kept rows only if ZalezneJakZapisane confirms them.
    FAkcyzyZapisane.PoZapisie = true;
}
