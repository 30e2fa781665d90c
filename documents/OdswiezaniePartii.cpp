/*
 * Recomputes summary columns of PrtMag from the RozPrtMag links and the Dok rows behind them.
 * WybierzPartie turns the caller's arguments into a where clause with its parameters, and
 * OdswiezDanePartii puts that choice into each of its updates, so that they work on the same lots.
 * The second entry point selects lots by delivering document instead, and shares the delivery
 * assignments and the rule for choosing the document. Both commit their work as one transaction.
 */
#include "documents/OdswiezaniePartii.h"

#include "config/DmQORWDWykazy.h"
#include "documents/WartosciSql.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace
{
// The assignments of the delivery data, taken from the delivering document joined as Dok.
const QString PrzypisaniaDostawy =
    u" Data = Dok.Data,\r\n"
    " KolejnyWDniu = Dok.KolejnyWDniu,\r\n"
    " NrDostawy = Dok.NrDok,\r\n"
    " KontrId = (select KontrId from DokKontr\r\n"
    "            where DokId = Dok.DokId limit 1),\r\n"
    " NrPozycji = (select PD1.NrPozycji from PozDok PD1, RozPrtMag RPM1\r\n"
    "              where RPM1.TowId = PrtMag.TowId and RPM1.PMId = PrtMag.PMId\r\n"
    "              and   RPM1.Znaczenie = 1\r\n"
    "              and   RPM1.DokId = Dok.DokId\r\n"
    "              and   PD1.DokId = RPM1.DokId\r\n"
    "              and   PD1.Kolejnosc = RPM1.Kolejnosc\r\n"
    "              order by RPM1.Kolejnosc limit 1)"_s;

// The delivering document is the lowest DokId among the lot's meaning-1 links; a lot without one keeps its data.
const QString WarunekDostawy =
    u"and   Dok.DokId = (select min(DokId) from RozPrtMag\r\n"
    "                   where TowId = PrtMag.TowId\r\n"
    "                   and   PMId = PrtMag.PMId\r\n"
    "                   and   Znaczenie = 1)"_s;

// Warunek begins with the word where, so further conditions are joined to it with and. Parametry
// holds the values for exactly the placeholders it names.
struct TWybor {
    QString Warunek;
    QVariantMap Parametry;
};

// The first matching choice wins: wgZmiany overrides the ids, and the date search needs both ids
// negative. A date value below 0.1 counts as no date, and then the ids are used as given, even
// when negative. The date search ignores tabela, as it names PrtMag itself.
TWybor WybierzPartie(int towId, int pmId, TDateTime data, bool wgZmiany, const QString& tabela)
{
    if (wgZmiany)
        return {u"where "_s + tabela + u"Zmiana >= :Data"_s, {{u"Data"_s, DataDoBazy(data)}}};
    if (data.Value() >= 0.1 && towId < 0 && pmId < 0)
        return {u"where exists (select TowId, PMId from RozPrtMag\r\n"
                "              where TowId = PrtMag.TowId\r\n"
                "              and   PMId = PrtMag.PMId\r\n"
                "              and   Znaczenie = -1\r\n"
                "              and   Dzien is not null\r\n"
                "              and   Dzien >= :Data)"_s,
                {{u"Data"_s, DataDoBazy(data)}}};
    return {u"where "_s + tabela + u"TowId = :Tow\r\nand   "_s + tabela + u"PMId = :PM"_s,
            {{u"Tow"_s, towId}, {u"PM"_s, pmId}}};
}

} // namespace

void OdswiezDanePartii(TDmQORWDWykazy* wykazy, int towId, int pmId, bool dostawa, bool dostarczono, bool status,
                       TDateTime data, bool wgZmiany)
{
    TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    const TWybor wybor = WybierzPartie(towId, pmId, data, wgZmiany, {});
    if (dostawa) {
        // Dok joins this update and shares column names such as Data with PrtMag, so the lot's
        // columns need the prefix to be unambiguous.
        const TWybor w = WybierzPartie(towId, pmId, data, wgZmiany, u"PrtMag."_s);
        // A lot with meaning-1 links to documents 40 and 52 takes its data from 40. Its NrPozycji
        // comes from the linked line with the lowest Kolejnosc.
        baza.ExecSQL(u"-- odswiezenie danych dostawy partii\r\n"
                     "update PrtMag set\r\n"_s +
                         PrzypisaniaDostawy + u"\r\nfrom Dok\r\n"_s + w.Warunek + u"\r\n"_s + WarunekDostawy +
                         u"\r\nand   exists (select DokId from RozPrtMag\r\n"
                         "              where TowId = PrtMag.TowId\r\n"
                         "              and   PMId = PrtMag.PMId\r\n"
                         "              and   Znaczenie = 1)"_s,
                     w.Parametry);
    }
    // Counts links of documents that also have a meaning-1 link to the lot. With 10 in the
    // delivering document and -3 in another, both of meaning 0, Dostarczono is 10 while Pozostalo
    // below becomes 7. The exists test keeps a quantity from being added twice when a document has
    // several meaning-1 links.
    if (dostarczono)
        baza.ExecSQL(u"-- odswiezenie ilosci dostarczonej partii\r\n"
                     "update PrtMag set\r\n"
                     " Dostarczono = coalesce((select sum(coalesce(RPM1.IloscPrt, 0.0)) from RozPrtMag RPM1\r\n"
                     "  where RPM1.TowId = PrtMag.TowId and RPM1.PMId = PrtMag.PMId\r\n"
                     "  and   RPM1.Znaczenie in (0, 2, 9)\r\n"
                     "  and   exists (select * from RozPrtMag RPM2\r\n"
                     "                where RPM2.TowId = RPM1.TowId and RPM2.PMId = RPM1.PMId\r\n"
                     "                and   RPM2.Znaczenie = 1\r\n"
                     "                and   RPM2.DokId = RPM1.DokId)), 0.0)\r\n"_s +
                         wybor.Warunek,
                     wybor.Parametry);
    if (status) {
        const QString ruchy = u"(select * from RozPrtMag\r\n"
                              "  where TowId = PrtMag.TowId and PMId = PrtMag.PMId\r\n"
                              "  and   Znaczenie in (0, 2, 5, 6, 9))"_s;
        // The two updates exclude each other through not exists and exists, so the second cannot
        // undo the first. A lot with such links and a status other than 0 is touched by neither.
        baza.ExecSQL(u"-- oznaczenie partii bez ruchow jako usunietych\r\n"
                     "update PrtMag set\r\n"
                     " Status = 0\r\n"_s +
                         wybor.Warunek + u"\r\nand   Status <> 0\r\nand   not exists "_s + ruchy,
                     wybor.Parametry);
        baza.ExecSQL(u"-- przywrocenie usunietych partii z ruchami\r\n"
                     "update PrtMag set\r\n"
                     " Status = 1\r\n"_s +
                         wybor.Warunek + u"\r\nand   Status = 0\r\nand   exists "_s + ruchy,
                     wybor.Parametry);
    }
    // Zmiana is stamped only here, after the updates that may select lots by it, so the selection
    // is not disturbed in between. The outer coalesce gives 0 for a lot with no links, the inner
    // one for a link without a quantity.
    baza.ExecSQL(u"-- odswiezenie stanu i rezerwacji partii\r\n"
                 "update PrtMag set\r\n"
                 " Pozostalo = coalesce((select sum(coalesce(IloscPrt, 0.0)) from RozPrtMag\r\n"
                 "  where TowId = PrtMag.TowId and PMId = PrtMag.PMId\r\n"
                 "  and   Znaczenie = 0), 0.0),\r\n"
                 " Rezerwacja = coalesce((select sum(coalesce(IloscPrt, 0.0)) from RozPrtMag\r\n"
                 "  where TowId = PrtMag.TowId and PMId = PrtMag.PMId\r\n"
                 "  and   Znaczenie = 5), 0.0),\r\n"
                 " Zmiana = getdate()\r\n"_s +
                     wybor.Warunek,
                 wybor.Parametry);
    transakcja.Zatwierdz();
}

// The lots are those dokId has a meaning-1 link to, but the data still comes from the lowest such
// document: called for 52, a lot also delivered by 40 gets the data of 40. The new Zmiana lets a
// later refresh with wgZmiany pick these lots up.
void OdswiezDaneDostawyPartiiDokumentu(TDmQORWDWykazy* wykazy, int dokId)
{
    TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"-- odswiezenie danych dostawy partii zalozonych przez dokument\r\n"
                 "update PrtMag set\r\n"_s +
                     PrzypisaniaDostawy +
                     u",\r\n Zmiana = getdate()\r\n"
                     "from Dok\r\n"
                     "where exists (select DokId from RozPrtMag\r\n"
                     "              where TowId = PrtMag.TowId\r\n"
                     "              and   PMId = PrtMag.PMId\r\n"
                     "              and   DokId = :Dok\r\n"
                     "              and   Znaczenie = 1)\r\n"_s +
                     WarunekDostawy,
                 {{u"Dok"_s, dokId}});
    transakcja.Zatwierdz();
}
