/*
 * Holds one contractor's discount or fixed price per goods item and merges the changes into the
 * Odbiorca table, whose rows can also carry an order. Two parameters switch the discounts and the
 * fixed prices on separately, and a column whose feature is off is neither loaded nor overwritten.
 * Wczytaj keeps a copy of the rows as read. Zapisz compares the current rows with that copy and
 * with what the table holds at that moment, then updates, inserts or deletes row by row.
 */
#include "pricing/QORRabatyNaWybraneTowary.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"
#include "pricing/UlamekRabatu.h"

#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <vector>

using namespace Qt::StringLiterals;

namespace QORRabatyNaWybraneTowary_detail
{

// What a stored row holds at the time of the save; it decides whether the row can be deleted or
// only emptied.
struct TZapisany {
    bool Zamowil = false;
    bool MaRabat = false;
    bool MaCene = false;
};

// An absent value becomes an invalid QVariant, which Qt SQL treats as NULL, so it stays distinct
// from a stored 0.
QVariant Wartosc(const std::optional<Currency>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

} // namespace QORRabatyNaWybraneTowary_detail

namespace rwt = QORRabatyNaWybraneTowary_detail;

TQORRabatyNaWybraneTowary::TQORRabatyNaWybraneTowary(TDmQORWDWykazy* wykazy, int kontrId)
    : KontrId(kontrId), Wykazy(wykazy)
{
    RabatyWlaczone = Wykazy->PodajParametr(227)->GetAsInteger() != 0;
    StaleCenyWlaczone = Wykazy->PodajParametr(228)->GetAsInteger() != 0;
}

TQORRabatyNaWybraneTowary::~TQORRabatyNaWybraneTowary() = default;

void TQORRabatyNaWybraneTowary::Wczytaj()
{
    Wyczysc();
    Wczytane.clear();
    Zapisane.clear();
    if (KontrId < 0 || (!RabatyWlaczone && !StaleCenyWlaczone))
        return;
    try {
        TKMQuery q;
        Wykazy->Baza->PowiazQuery(q);
        q.SetForwardOnly(true);
        // The column list follows the switches, so the loop below may ask only for the fields of
        // features that are on.
        q.SetSQL(u"select TowId"_s + (RabatyWlaczone ? u", RabatTow"_s : QString()) +
                 (StaleCenyWlaczone ? u", StalaCena"_s : QString()) +
                 u" from Odbiorca\r\nwhere KontrId = :KontrId\r\norder by KontrId, TowId"_s);
        q.ParamByName(u"KontrId"_s).SetAsInteger(KontrId);
        for (q.Open(); !q.GetEof(); q.Next()) {
            TWiersz w;
            if (RabatyWlaczone && !q.FieldByName(u"RabatTow"_s).GetIsNull())
                w.RabatTow = q.FieldByName(u"RabatTow"_s).GetAsCurrency();
            if (StaleCenyWlaczone && !q.FieldByName(u"StalaCena"_s).GetIsNull())
                w.StalaCena = PobierzCeneZPola(q.FieldByName(u"StalaCena"_s));
            // Rows with neither value, such as those with only an order, are held too. PodajTowary
            // leaves them out, but Zapisz sees them as still present and does not remove them.
            Wiersze[q.FieldByName(u"TowId"_s).GetAsInteger()] = w;
        }
        Wczytane = Wiersze;
    } catch (...) {
        Wyczysc();
        throw;
    }
}

bool TQORRabatyNaWybraneTowary::PodajRabatTowaru(int towId, Currency& rabat) const
{
    rabat = Currency();
    const auto it = Wiersze.find(towId);
    if (!RabatyWlaczone || it == Wiersze.end() || !it->second.RabatTow)
        return false;
    rabat = UlamekRabatu(*it->second.RabatTow);
    return true;
}

bool TQORRabatyNaWybraneTowary::PodajStalaCene(int towId, Currency& cena) const
{
    cena = Currency();
    const auto it = Wiersze.find(towId);
    if (!StaleCenyWlaczone || it == Wiersze.end() || !it->second.StalaCena)
        return false;
    // A negative stored price is handed out as 0; the row itself keeps its value.
    cena = std::max(it->second.StalaCena->Round(4), Currency());
    return true;
}

int TQORRabatyNaWybraneTowary::PodajTowary(TMacSetOfIntegers& towary) const
{
    towary.Clear();
    for (const auto& [towId, w] : Wiersze)
        if ((RabatyWlaczone && w.RabatTow) || (StaleCenyWlaczone && w.StalaCena))
            towary.Add(towId);
    return towary.GetCount();
}

// A discount of 0 or less, or any discount while the feature is off, means removal: the row goes
// too unless it has a fixed price.
void TQORRabatyNaWybraneTowary::UstawRabatTowaru(int towId, Currency rabat)
{
    const Currency v = UlamekRabatu(RabatyWlaczone ? rabat : Currency());
    const auto it = Wiersze.find(towId);
    if (v <= Currency()) {
        if (it == Wiersze.end())
            return;
        it->second.RabatTow.reset();
        if (!it->second.StalaCena)
            Wiersze.erase(it);
    } else {
        // The whole row is replaced, because setting a discount drops the item's fixed price.
        // UstawStalaCene does the reverse.
        Wiersze[towId] = TWiersz{v, std::nullopt};
    }
    Zmiany = true;
}

// Unlike a discount, a price of 0 is a real value and is kept. With the feature off, the call only
// takes the price away.
void TQORRabatyNaWybraneTowary::UstawStalaCene(int towId, Currency cena)
{
    const auto it = Wiersze.find(towId);
    if (!StaleCenyWlaczone) {
        if (it == Wiersze.end())
            return;
        it->second.StalaCena.reset();
        if (!it->second.RabatTow)
            Wiersze.erase(it);
    } else {
        // Checked before any change, so a refused price leaves the row and the change flag
        // untouched. A price equal to the limit passes.
        if (cena > LimitZapisu || cena < -LimitZapisu)
            throw EQORWDError(2006);
        Wiersze[towId] = TWiersz{std::nullopt, cena.Round(4)};
    }
    Zmiany = true;
}

void TQORRabatyNaWybraneTowary::UsunTowar(int towId)
{
    if (Wiersze.erase(towId) > 0)
        Zmiany = true;
}

// Keeps the row with both values empty, whereas UsunTowar drops it. Zapisz therefore sets the
// stored columns to NULL but does not delete the record.
void TQORRabatyNaWybraneTowary::WyczyscTowar(int towId)
{
    const auto it = Wiersze.find(towId);
    if (it == Wiersze.end())
        return;
    it->second = TWiersz{};
    Zmiany = true;
}

void TQORRabatyNaWybraneTowary::Wyczysc()
{
    Wiersze.clear();
    Zmiany = false;
}

// The source must be another object, as this one is emptied first. When an item has both values
// and fixed prices are on here, the second setter wins and the price remains.
void TQORRabatyNaWybraneTowary::Kopiuj(const TQORRabatyNaWybraneTowary& zrodlo)
{
    Wyczysc();
    TMacSetOfIntegers towary;
    zrodlo.PodajTowary(towary);
    for (int towId : towary.Values()) {
        Currency v;
        if (zrodlo.PodajRabatTowaru(towId, v))
            UstawRabatTowaru(towId, v);
        if (zrodlo.PodajStalaCene(towId, v))
            UstawStalaCene(towId, v);
    }
}

bool TQORRabatyNaWybraneTowary::CzySaZmiany() const
{
    return (RabatyWlaczone || StaleCenyWlaczone) && Zmiany;
}

void TQORRabatyNaWybraneTowary::Zapisz()
{
    if (!RabatyWlaczone && !StaleCenyWlaczone)
        return;
    const TQORBazaDanych& baza = *Wykazy->Baza;
    TQORTransakcja transakcja(baza);
    std::map<int, rwt::TZapisany> zapisane;
    {
        // Read afresh, with both value columns whatever the switches say, since the choice between
        // update, insert and delete depends on what is stored now. The block closes the query
        // before the writes start.
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetForwardOnly(true);
        q.SetSQL(u"select TowId, Zamowil, RabatTow, StalaCena from Odbiorca\r\nwhere KontrId = :KontrId "
                 "order by KontrId, TowId"_s);
        q.ParamByName(u"KontrId"_s).SetAsInteger(KontrId);
        for (q.Open(); !q.GetEof(); q.Next())
            zapisane[q.FieldByName(u"TowId"_s).GetAsInteger()] = rwt::TZapisany{
                q.FieldByName(u"Zamowil"_s).GetAsCurrency() != Currency(),
                !q.FieldByName(u"RabatTow"_s).GetIsNull(), !q.FieldByName(u"StalaCena"_s).GetIsNull()};
    }
    // Only the columns of the features in use are written: the other one was never read.
    QStringList kolumny;
    if (RabatyWlaczone)
        kolumny << u"RabatTow"_s;
    if (StaleCenyWlaczone)
        kolumny << u"StalaCena"_s;
    const QString warunek = u"\r\nwhere KontrId = :KontrId\r\nand   TowId = :TowId"_s;
    // Builds the assignments and the parameters from the same switches, so they match. An empty
    // TWiersz sets the columns in use to NULL and leaves the order alone.
    auto aktualizuj = [&](int towId, const TWiersz& w) {
        QStringList ustaw;
        QVariantMap p{{u"KontrId"_s, KontrId}, {u"TowId"_s, towId}};
        for (const QString& k : kolumny)
            ustaw << u" "_s + k + u" = :"_s + k;
        if (RabatyWlaczone)
            p.insert(u"RabatTow"_s, rwt::Wartosc(w.RabatTow));
        if (StaleCenyWlaczone)
            p.insert(u"StalaCena"_s, rwt::Wartosc(w.StalaCena));
        baza.ExecSQL(u"update Odbiorca set\r\n"_s + ustaw.join(u",\r\n"_s) + warunek, p);
    };
    const auto trzymany = [&](int towId) { return Wczytane.count(towId) > 0 || Zapisane.count(towId) > 0; };
    std::set<int> zapisaneTeraz;
    // First the stored rows this record once held and no longer has.
    for (const auto& [towId, z] : zapisane) {
        // One the record never held is another program's.
        if (Wiersze.count(towId) > 0 || !trzymany(towId))
            continue;
        zapisaneTeraz.insert(towId);
        // A row goes only when nothing else is kept in it: an order, or the other feature's stored value.
        const bool zostaje = z.Zamowil || (!RabatyWlaczone && z.MaRabat) || (!StaleCenyWlaczone && z.MaCene);
        // With only discounts on, a row that also stores a price of 9.90 loses its discount and
        // stays; a row with no order and no price is deleted.
        if (zostaje)
            aktualizuj(towId, TWiersz{});
        else
            baza.ExecSQL(u"delete from Odbiorca"_s + warunek, {{u"KontrId"_s, KontrId}, {u"TowId"_s, towId}});
    }
    for (const auto& [towId, w] : Wiersze) {
        // Unchanged rows are skipped unless an earlier save wrote them, because Wczytane still
        // shows the state before that save.
        if (const auto wczytany = Wczytane.find(towId);
            wczytany != Wczytane.end() && wczytany->second == w && Zapisane.count(towId) == 0)
            continue;
        zapisaneTeraz.insert(towId);
        TWiersz zapis;
        if (RabatyWlaczone)
            zapis.RabatTow = w.RabatTow;
        if (StaleCenyWlaczone)
            zapis.StalaCena = w.StalaCena;
        const bool cos = zapis.RabatTow || zapis.StalaCena;
        // The row may have vanished from the table since the read: it is then inserted again with
        // no order, but only if it has a value to store.
        if (zapisane.count(towId) > 0)
            aktualizuj(towId, zapis);
        else if (cos)
            baza.ExecSQL(u"insert into Odbiorca (KontrId, TowId, Zamowil, RabatTow, StalaCena)\r\n"
                         "values (:KontrId, :TowId, 0, :RabatTow, :StalaCena)"_s,
                         {{u"KontrId"_s, KontrId},
                          {u"TowId"_s, towId},
                          {u"RabatTow"_s, rwt::Wartosc(zapis.RabatTow)},
                          {u"StalaCena"_s, rwt::Wartosc(zapis.StalaCena)}});
    }
    transakcja.Zatwierdz();
    // Remembered only once the commit has gone through, so that the next save writes these items
    // again.
    Zapisane.insert(zapisaneTeraz.begin(), zapisaneTeraz.end());
    Zmiany = false;
}
