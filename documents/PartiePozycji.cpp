/*
 * Finds, takes back, creates and copies lots of document lines. A lot belongs to the line that
 * created it through a RozPrtMag link of meaning 1, and both searches here recognise it by that
 * link. UtworzPartieMagazynowa runs such a search when asked, then either reopens the lot found or
 * inserts a new one with its link, all in one transaction. New and copied lots go through the same
 * insert, which starts their quantities at zero.
 */
#include "documents/PartiePozycji.h"

#include "config/DmQORWDWykazy.h"
#include "documents/WartosciSql.h"
#include "documents/ZapisyPartii.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

using namespace Qt::StringLiterals;

namespace
{
// Added to a query on PrtMag that already has a where clause; the query must bind Dok and Kol.
// Here Kol is the line's Kolejnosc, while in the insert and the update below it is the ordinal
// within the day.
const QString UtworzonaPrzezPozycje = u"and exists (select * from RozPrtMag\r\n"
                                      "            where TowId = PrtMag.TowId and PMId = PrtMag.PMId\r\n"
                                      "            and   Znaczenie = 1\r\n"
                                      "            and   DokId = :Dok and Kolejnosc = :Kol)\r\n"_s;

// The first PMId in id order, so both engines give the same lot; -1 when there is none.
int PierwszyPMId(TDmQORWDWykazy* wykazy, const QString& sql, const QVariantMap& parametry)
{
    TKMQuery q;
    OtworzZapytanie(*wykazy->Baza, q, sql + u"order by PMId\r\nlimit 1"_s, parametry);
    if (q.IsEmpty())
        return -1;
    const TMField& pole = q.FieldByName(u"PMId"_s);
    return pole.GetIsNull() ? -1 : pole.GetAsInteger();
}

// A new open lot with no quantities under the goods item's next id, which it gives; a blank number is stored
// as none. Another program founding a lot of the same goods item at once costs neither save its lot.
int WstawPartie(TDmQORWDWykazy* wykazy, int towId, int magId, TDateTime data, int kolejnyWDniu,
                const QString& nrPartii, const QVariant& dataWazn, const QVariant& cena, int stawka)
{
    const TQORBazaDanych& baza = *wykazy->Baza;
    return baza.WstawPodNastepnymNumerem(
        u"-- zalozenie partii\r\n"
        "insert into PrtMag (\r\n"
        " TowId, PMId, MagId, Status,\r\n"
        " Data, KolejnyWDniu,\r\n"
        " NrPartii, DataWazn,\r\n"
        " CenaZak, Stawka, Pozostalo, Rezerwacja, Dostarczono, Zmiana)\r\n"
        "values (:Tow, :PM, :Mag, 1, :Data, :Kol, :Nr, :Wazn, :Cena, :Stawka, 0.0, 0.0, 0.0, getdate())"_s,
        {{u"Tow"_s, towId},
         {u"Mag"_s, IdDoBazy(magId)},
         {u"Data"_s, DataDoBazy(data)},
         {u"Kol"_s, kolejnyWDniu},
         {u"Nr"_s, nrPartii.trimmed().isEmpty() ? QVariant() : QVariant(nrPartii)},
         {u"Wazn"_s, dataWazn},
         {u"Cena"_s, cena},
         {u"Stawka"_s, stawka}},
        [&](QVariantMap& p) {
            // The id is drawn inside the callback and placed in the insert's parameters there, so
            // the stored row and the returned id agree. wTransakcji only receives an output that
            // is not used here.
            bool wTransakcji = false;
            const int pmId = baza.GenerujPMIdWTransakcji(wTransakcji, towId);
            p.insert(u"PM"_s, pmId);
            return pmId;
        });
}

} // namespace

// Price plays no part here, unlike in the search of UtworzPartieMagazynowa. When the line created
// several matching lots, the lowest PMId is given.
int SzukajPartiiUtworzonejPrzezPozycje(TDmQORWDWykazy* wykazy, int towId, int magId, int stawka, int dokId,
                                       int kolejnosc)
{
    return PierwszyPMId(wykazy,
                        u"-- wyszukiwanie partii zalozonej przez pozycje\r\n"
                        "select PMId\r\n"
                        "from PrtMag\r\n"
                        "where TowId = :Tow\r\n"
                        "and   MagId = :Mag\r\n"
                        "and   Status in (0, 1)\r\n"
                        "and   Stawka = :Stawka\r\n"_s +
                            UtworzonaPrzezPozycje,
                        {{u"Tow"_s, towId},
                         {u"Mag"_s, magId},
                         {u"Stawka"_s, stawka},
                         {u"Dok"_s, dokId},
                         {u"Kol"_s, kolejnosc}});
}

int UtworzPartieMagazynowa(TDmQORWDWykazy* wykazy, int towId, int magId, Currency cenaZak, int stawka, TDateTime data,
                           int kolejnyWDniu, const QString& nrPartii, TDateTime dataWazn, bool szukajWczesniejszej,
                           int dokId, int kolejnosc, TDateTime dzien, const TMacSetOfIntegers* pomin,
                           bool* odzyskana)
{
    if (odzyskana != nullptr)
        *odzyskana = false;
    TQORBazaDanych& baza = *wykazy->Baza;
    // The same converted price serves the search and the insert, so a lot saved earlier at this
    // price can be matched by equality.
    const QVariant cena = KwotaDoBazy(cenaZak);
    TQORTransakcja transakcja(baza);
    int pmId = -1;
    if (szukajWczesniejszej) {
        QString sql = u"-- wyszukiwanie dawniej zalozonej partii do odzyskania\r\n"
                      "select PMId\r\n"
                      "from PrtMag\r\n"
                      "where TowId = :Tow\r\n"
                      "and   MagId = :Mag\r\n"
                      "and   Status in (0, 1)\r\n"
                      "and   CenaZak = :Cena\r\n"
                      "and   Stawka = :Stawka\r\n"_s +
                      UtworzonaPrzezPozycje;
        // Without pomin the database tells which lots are taken: one that this line already moves,
        // by a link of meaning 0, 2 or 9, is left out. With pomin the caller's set decides
        // instead, after the query.
        if (pomin == nullptr)
            sql += u"and not exists (select * from RozPrtMag\r\n"
                   "                where TowId = PrtMag.TowId and PMId = PrtMag.PMId\r\n"
                   "                and   Znaczenie in (0, 2, 9)\r\n"
                   "                and   DokId = :Dok and Kolejnosc = :Kol)\r\n"_s;
        pmId = PierwszyPMId(wykazy, sql,
                            {{u"Tow"_s, towId},
                             {u"Mag"_s, magId},
                             {u"Cena"_s, cena},
                             {u"Stawka"_s, stawka},
                             {u"Dok"_s, dokId},
                             {u"Kol"_s, kolejnosc}});
        // A lot in pomin counts as not found, so a new one is inserted below.
        if (pomin != nullptr && pmId >= 0 && pomin->Contains(pmId))
            pmId = -1;
    }
    if (pmId < 0) {
        pmId = WstawPartie(wykazy, towId, magId, data, kolejnyWDniu, nrPartii, DataDoBazy(dataWazn), cena, stawka);
        // This link marks the line as the creator. Without it a later save could not find the lot
        // again, and OdswiezDanePartii would have no delivering document for it.
        DodajRozliczeniePartii(wykazy, towId, pmId, 1, dokId, kolejnosc, Currency(), dzien);
    } else {
        // Status 1 brings back a lot marked deleted. The nrPartii given is not written, and price
        // and rate already match from the search. No link is added, since the search required one.
        baza.ExecSQL(u"-- odzyskanie partii zalozonej dawniej przez pozycje\r\n"
                     "update PrtMag set\r\n"
                     " Status = 1,\r\n"
                     " Data = :Data,\r\n"
                     " KolejnyWDniu = :Kol,\r\n"
                     " DataWazn = :Wazn,\r\n"
                     " Zmiana = getdate()\r\n"
                     "where TowId = :Tow\r\n"
                     "and   PMId = :PM"_s,
                     {{u"Data"_s, DataDoBazy(data)},
                      {u"Kol"_s, kolejnyWDniu},
                      {u"Wazn"_s, DataDoBazy(dataWazn)},
                      {u"Tow"_s, towId},
                      {u"PM"_s, pmId}});
        if (odzyskana != nullptr)
            *odzyskana = true;
    }
    transakcja.Zatwierdz();
    return pmId;
}

// Unlike UtworzPartieMagazynowa, this writes no link, so the copy is not tied to a document line
// until the caller stores one.
int UtworzKopiePartii(TDmQORWDWykazy* wykazy, int towId, int pmIdZrodla, int magId, TDateTime data,
                      int kolejnyWDniu, int stawka)
{
    TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    TKMQuery q;
    OtworzZapytanie(baza, q,
                    u"-- odczyt partii kopiowanej\r\n"
                    "select NrPartii, DataWazn, CenaZak from PrtMag\r\n"
                    "where TowId = :Tow\r\n"
                    "and   PMId = :PM"_s,
                    {{u"Tow"_s, towId}, {u"PM"_s, pmIdZrodla}});
    // A copy of a lot that is not stored would link a line to no lot.
    if (q.IsEmpty())
        throw EQORWDError(2048);
    // Expiry date and price are passed on as the raw field values, without conversion. The copy
    // gets its own PMId within the same goods item and starts with zero quantities, whatever the
    // source lot has left.
    const int pmId =
        WstawPartie(wykazy, towId, magId, data, kolejnyWDniu, q.FieldByName(u"NrPartii"_s).GetAsString(),
                    q.FieldByName(u"DataWazn"_s).GetValue(), q.FieldByName(u"CenaZak"_s).GetValue(), stawka);
    transakcja.Zatwierdz();
    return pmId;
}
