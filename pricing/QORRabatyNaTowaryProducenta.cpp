/*
 * Holds one contractor's discounts per producer in memory and writes the differences back to the
 * database. Wczytaj fills the current rows and a copy of them as read; the setters change only the
 * current rows. Zapisz compares the two to find the producers to write, adding those an earlier
 * save wrote. While the feature is switched off, reads give nothing and saves do nothing.
 */
#include "pricing/QORRabatyNaTowaryProducenta.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"
#include "pricing/UlamekRabatu.h"

#include <QVariant>

using namespace Qt::StringLiterals;

TQORRabatyNaTowaryProducenta::TQORRabatyNaTowaryProducenta(TDmQORWDWykazy* wykazy, int kontrId, int rodzaj)
    : KontrId(kontrId), Wykazy(wykazy), Rodzaj(rodzaj)
{
    // A supplier's producer discounts are always kept; a recipient's only when sales use them.
    Wlaczony = Rodzaj == 1 || Wykazy->PodajParametr(226)->GetAsInteger() != 0;
}

TQORRabatyNaTowaryProducenta::~TQORRabatyNaTowaryProducenta() = default;

void TQORRabatyNaTowaryProducenta::Wczytaj()
{
    // All three collections are emptied before the early return, so a switched-off feature or a
    // negative contractor id leaves nothing from an earlier read.
    Wyczysc();
    Wczytane.clear();
    Zapisane.clear();
    if (!Wlaczony || KontrId < 0)
        return;
    try {
        TKMQuery q;
        Wykazy->Baza->PowiazQuery(q);
        q.SetForwardOnly(true);
        q.SetSQL(
            Rodzaj == 1
                ? u"select ProdId, RabatProd from DostProd\r\nwhere DostId = :Id order by DostId, ProdId"_s
                : u"select ProdId, RabatProd from OdbProd\r\nwhere OdbId = :Id order by OdbId, ProdId"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(KontrId);
        // Values are kept as stored, and UlamekRabatu is applied only when one is handed out, so
        // the copy matches the table.
        for (q.Open(); !q.GetEof(); q.Next())
            Wiersze[q.FieldByName(u"ProdId"_s).GetAsInteger()] =
                q.FieldByName(u"RabatProd"_s).GetAsCurrency();
        Wczytane = Wiersze;
    } catch (...) {
        // A read that fails halfway must not leave a partial list that looks complete.
        Wyczysc();
        throw;
    }
}

// A false result comes with a discount of 0, but a stored 0 gives true, so callers must look at
// the result and not at the value.
bool TQORRabatyNaTowaryProducenta::PodajRabatProducenta(int prodId, Currency& rabat) const
{
    rabat = Currency();
    const auto it = Wiersze.find(prodId);
    if (!Wlaczony || it == Wiersze.end())
        return false;
    rabat = UlamekRabatu(it->second);
    return true;
}

int TQORRabatyNaTowaryProducenta::PodajProducentow(TMacSetOfIntegers& producenci) const
{
    producenci.Clear();
    if (Wlaczony)
        for (const auto& w : Wiersze)
            producenci.Add(w.first);
    return producenci.GetCount();
}

void TQORRabatyNaTowaryProducenta::UstawRabatProducenta(int prodId, Currency rabat)
{
    if (!Wlaczony)
        return;
    Wiersze[prodId] = UlamekRabatu(rabat);
    Zmiany = true;
}

void TQORRabatyNaTowaryProducenta::UsunProducenta(int prodId)
{
    if (Wiersze.erase(prodId) > 0)
        Zmiany = true;
}

// Wczytane and Zapisane stay, so a Zapisz after this still deletes the producers that were read.
void TQORRabatyNaTowaryProducenta::Wyczysc()
{
    Wiersze.clear();
    Zmiany = false;
}

// The rows are cleared before the source is read, so the source must be another object.
void TQORRabatyNaTowaryProducenta::Kopiuj(const TQORRabatyNaTowaryProducenta& zrodlo)
{
    Wyczysc();
    TMacSetOfIntegers producenci;
    zrodlo.PodajProducentow(producenci);
    for (int prodId : producenci.Values()) {
        Currency v;
        if (zrodlo.PodajRabatProducenta(prodId, v))
            UstawRabatProducenta(prodId, v);
    }
}

bool TQORRabatyNaTowaryProducenta::CzySaZmiany() const
{
    return Wlaczony && Zmiany;
}

void TQORRabatyNaTowaryProducenta::Zapisz()
{
    if (!Wlaczony)
        return;
    const TQORBazaDanych& baza = *Wykazy->Baza;
    TQORTransakcja transakcja(baza);
    const QString usun = Rodzaj == 1 ? u"delete from DostProd where DostId = :Id and ProdId = :ProdId"_s
                                     : u"delete from OdbProd where OdbId = :Id and ProdId = :ProdId"_s;
    const QString wstaw = Rodzaj == 1 ? u"insert into DostProd (DostId, ProdId, RabatProd)\r\n"_s
                                      : u"insert into OdbProd (OdbId, ProdId, RabatProd)\r\n"_s;
    // Producers missing from the current rows are included so that their records get deleted. With
    // 3 and 7 read, 7 removed and 9 added, 3 is skipped, 7 is deleted and 9 is inserted.
    std::set<int> producenci = Zapisane;
    for (const auto* wiersze : {&Wczytane, &Wiersze})
        for (const auto& w : *wiersze)
            producenci.insert(w.first);
    std::set<int> zapisane;
    for (const int prodId : producenci) {
        const auto obecny = Wiersze.find(prodId);
        const auto wczytany = Wczytane.find(prodId);
        const bool jakWczytany = wczytany != Wczytane.end() && obecny != Wiersze.end() &&
                                 wczytany->second == obecny->second;
        if (jakWczytany && Zapisane.count(prodId) == 0)
            continue;
        // The record's discount replaces whatever is stored for the producer.
        baza.ExecSQL(usun, {{u"Id"_s, KontrId}, {u"ProdId"_s, prodId}});
        // A producer taken away has no current row, so for it the delete above is the whole
        // change.
        if (obecny != Wiersze.end())
            baza.ExecSQL(wstaw + u"values (:Id, :ProdId, :Rabat)"_s,
                         {{u"Id"_s, KontrId}, {u"ProdId"_s, prodId}, {u"Rabat"_s, QVariant::fromValue(obecny->second)}});
        zapisane.insert(prodId);
    }
    transakcja.Zatwierdz();
    // Merged only after the commit, so a save that throws leaves the set as it was.
    Zapisane.insert(zapisane.begin(), zapisane.end());
    Zmiany = false;
}
