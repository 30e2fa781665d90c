/*
 * Reads till receipts, finds them by their features and writes their tax id through three
 * replaceable functions that other code registers. Each function sits in its own static holder,
 * and one mutex guards all three. A call copies the function under the lock and runs the copy
 * after releasing it. With nothing registered, reading falls back to the database tables,
 * searching gives -1 and writing raises an error.
 */
#include "exchange/QORParagonKasowy.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QMutex>

using namespace Qt::StringLiterals;

namespace ParagonKasowy_detail
{
// The static is built on first use, as are the three holders below, so registering works even from
// another file's static initialiser.
QMutex& BlokadaCzytnika()
{
    static QMutex blokada;
    return blokada;
}

TCzytnikParagonuKasowego& Czytnik()
{
    static TCzytnikParagonuKasowego czytnik;
    return czytnik;
}

TSzukanieParagonuKasowego& Szukanie()
{
    static TSzukanieParagonuKasowego szukanie;
    return szukanie;
}

TZapisNIPParagonuKasowego& ZapisNIP()
{
    static TZapisNIPParagonuKasowego zapis;
    return zapis;
}

// The caller owns the query and must keep it alive while reading rows; this only binds, fills and
// opens it.
void OtworzParagon(TKMQuery& q, TQORBazaDanych& baza, const QString& sql, int id)
{
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    q.ParamByName(u"Id"_s).SetValue(id);
    q.Open();
}

// The schema keeps the receipt's number, date and lines with their goods and quantities.
TQORParagonKasowy WczytajZBazy(TDmQORWDWykazy& wykazy, int parId)
{
    TQORBazaDanych& baza = *wykazy.PodajBazeDanych();
    TKMQuery naglowek;
    OtworzParagon(naglowek, baza, u"select NrPar, Data from Paragon where ParId = :Id"_s, parId);
    if (naglowek.GetEof())
        throw EQORWDError(2001);
    // Only the id, number, date and the lines' goods and quantities are filled from the tables.
    // Payments, tax id, card code and the lines' rates and values keep their defaults, so a caller
    // can't tell them from data that was really read.
    TQORParagonKasowy p;
    p.ParId = parId;
    p.CechyPar = naglowek.FieldByName(u"NrPar"_s).GetAsString();
    const TDateTime data = naglowek.FieldByName(u"Data"_s).GetAsDateTime();
    p.DataCzas = data.IsNull() ? TDateTime::Now() : data;
    TKMQuery pozycje;
    OtworzParagon(pozycje, baza, u"select TowId, Ilosc from PozPar where ParId = :Id order by Kolejnosc"_s,
                  parId);
    for (pozycje.First(); !pozycje.GetEof(); pozycje.Next()) {
        TQORPozycjaParagonuKasowego poz;
        poz.TowId = pozycje.FieldByName(u"TowId"_s).GetAsId();
        poz.Ilosc = pozycje.FieldByName(u"Ilosc"_s).GetAsCurrency();
        p.Pozycje.push_back(poz);
    }
    return p;
}
} // namespace ParagonKasowy_detail

using namespace ParagonKasowy_detail;

TCzytnikParagonuKasowego UstawCzytnikParagonuKasowego(TCzytnikParagonuKasowego czytnik)
{
    QMutexLocker l(&BlokadaCzytnika());
    // The swap stores the new reader and leaves the old one in the parameter, which is returned so
    // that the caller can put it back later.
    std::swap(Czytnik(), czytnik);
    return czytnik;
}

TQORParagonKasowy WczytajParagonKasowy(TDmQORWDWykazy& wykazy, int parId)
{
    TCzytnikParagonuKasowego czytnik;
    {
        // The lock covers only the copy. The mutex is not recursive, so a reader that itself
        // called a function of this file would deadlock if the lock were still held.
        QMutexLocker l(&BlokadaCzytnika());
        czytnik = Czytnik();
    }
    return czytnik ? czytnik(wykazy, parId) : WczytajZBazy(wykazy, parId);
}

TZapisNIPParagonuKasowego UstawZapisNIPParagonuKasowego(TZapisNIPParagonuKasowego zapis)
{
    QMutexLocker l(&BlokadaCzytnika());
    std::swap(ZapisNIP(), zapis);
    return zapis;
}

void ZapiszNIPParagonuKasowego(TDmQORWDWykazy& wykazy, int parId, const QString& nip)
{
    TZapisNIPParagonuKasowego zapis;
    {
        QMutexLocker l(&BlokadaCzytnika());
        zapis = ZapisNIP();
    }
    // There is no fallback for writing: failing loudly keeps a caller from believing the tax id
    // was stored.
    if (!zapis)
        throw EQORWDError(2001);
    zapis(wykazy, parId, nip);
}

TSzukanieParagonuKasowego UstawSzukanieParagonuKasowego(TSzukanieParagonuKasowego szukanie)
{
    QMutexLocker l(&BlokadaCzytnika());
    std::swap(Szukanie(), szukanie);
    return szukanie;
}

int ZnajdzParagonWgCech(TDmQORWDWykazy& wykazy, int kasaId, int numerT, TDateTime dzien, int numerZ,
                        int numerP)
{
    TSzukanieParagonuKasowego szukanie;
    {
        QMutexLocker l(&BlokadaCzytnika());
        szukanie = Szukanie();
    }
    // Without a search the answer is the same as for a receipt that was not found, so callers need
    // only one check.
    return szukanie ? szukanie(wykazy, kasaId, numerT, dzien, numerZ, numerP) : -1;
}
