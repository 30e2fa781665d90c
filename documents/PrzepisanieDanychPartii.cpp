/*
 * Copies chosen data of one lot to another: number, expiry date, descriptions and origin details.
 * Both lots are read in one query into plain records, compared group by group, and only the groups
 * that were asked for and differ are written through the target's lot object. Reading, comparing
 * and saving sit inside one transaction, confirmed after the save.
 */
#include "documents/PrzepisanieDanychPartii.h"

#include "config/DmQORWDWykazy.h"
#include "documents/QORPrtMag.h"
#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// The arrays here run in step: the same index gives the detail kind for the query and for writing,
// and the column name under which it is read. Reordering one alone would mix up the details.
constexpr std::array<int, 4> Opisy{101, 102, 103, 104};
constexpr std::array<int, 4> Pochodzenie{1101, 1102, 1103, 1104};
const std::array<QString, 4> NazwyPochodzenia{u"OrygData"_s, u"OrygNrDostawy"_s, u"OrygNrPozycji"_s,
                                              u"OrygDostarczono"_s};

struct TDanePartii {
    QString NrPartii;
    TDateTime DataWazn;
    std::array<QString, 4> Opisy;
    std::array<QString, 4> Pochodzenie;
};

// A quantity with up to three decimals and a dot, whatever the workstation's separator.
QString IloscZKropka(Currency ilosc)
{
    QString t = FormatujDziesietnie(ilosc, 0, 3);
    // Only the first character that is neither a digit nor a minus is replaced, so "12,5" becomes
    // "12.5" and "12" stays as it is.
    for (QChar& c : t)
        if (!c.isDigit() && c != u'-') {
            c = u'.';
            break;
        }
    return t;
}

QString Podzapytanie(int typ, const QString& nazwa)
{
    // Each piece ends with a comma, so the select that uses it must have another column after the
    // last one.
    return u" (select Tekst from SzczegPrtMag where TowId = PrtMag.TowId and PMId = PrtMag.PMId and TypDanych = "_s +
           QString::number(typ) + u" limit 1) as "_s + nazwa + u",\r\n"_s;
}

TDanePartii Odczytaj(const TKMQuery& q, bool zrodlo)
{
    TDanePartii d;
    d.NrPartii = q.FieldByName(u"NrPartii"_s).GetAsString().trimmed();
    const TMField& wazn = q.FieldByName(u"DataWazn"_s);
    // A null date becomes the empty date, and a time of day is cut off.
    d.DataWazn = wazn.GetIsNull() ? TDateTime() : TdtTools::Date(wazn.GetAsDateTime());
    for (int i = 0; i < 4; ++i) {
        d.Opisy[i] = q.FieldByName(u"DodOpisPartii%1"_s.arg(i + 1)).GetAsString().trimmed();
        d.Pochodzenie[i] = q.FieldByName(NazwyPochodzenia[i]).GetAsString().trimmed();
    }
    // The target is returned as stored. Filling its origin from its own delivery would hide that
    // these details are missing.
    if (!zrodlo)
        return d;
    // A lot that is not itself a copy tells where it came from by its own delivery columns.
    const TMField& data = q.FieldByName(u"Data"_s);
    // The lot's own columns fill only empty details. A source that already carries an origin
    // position 3 keeps it although its own position is 7, so a copy of a copy still names the
    // first origin.
    if (d.Pochodzenie[0].isEmpty() && !data.GetIsNull())
        d.Pochodzenie[0] = TdtTools::ToString(data.GetAsDateTime(), TdtTools::dtfCompact).left(8);
    const TMField& nrDostawy = q.FieldByName(u"NrDostawy"_s);
    if (d.Pochodzenie[1].isEmpty() && !nrDostawy.GetIsNull())
        d.Pochodzenie[1] = nrDostawy.GetAsString().trimmed();
    const TMField& nrPozycji = q.FieldByName(u"NrPozycji"_s);
    if (d.Pochodzenie[2].isEmpty() && !nrPozycji.GetIsNull())
        d.Pochodzenie[2] = QString::number(nrPozycji.GetAsInteger());
    const TMField& dostarczono = q.FieldByName(u"Dostarczono"_s);
    if (d.Pochodzenie[3].isEmpty() && !dostarczono.GetIsNull())
        d.Pochodzenie[3] = IloscZKropka(PobierzIloscZPola(dostarczono, true)).trimmed();
    return d;
}

bool TaSamaWaznosc(TDateTime zrodlo, TDateTime cel)
{
    // A source value below 0.1 means no expiry date and equals only an empty target date; real
    // dates are compared by day.
    if (zrodlo.Value() < 0.1)
        return cel.IsNull();
    return !cel.IsNull() && TdtTools::DateCompare(zrodlo, cel) == 0;
}

} // namespace

void PrzepiszDanePartii(TDmQORWDWykazy* wykazy, int towIdCel, int pmIdCel, int towIdZrodlo, int pmIdZrodlo,
                        bool numer, bool waznosc, bool opisy, bool pochodzenie)
{
    if (towIdCel < 0 || pmIdCel < 0 || towIdZrodlo < 0 || pmIdZrodlo < 0)
        return;
    // Copying a lot onto itself would change nothing, so it ends before the database is touched.
    if (towIdCel == towIdZrodlo && pmIdCel == pmIdZrodlo)
        return;
    TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    QString sql = u"-- odczyt danych partii do przepisania\r\n"
                  "select NrPartii, DataWazn, Data, NrDostawy, NrPozycji, Dostarczono,\r\n"_s;
    for (int i = 0; i < 4; ++i)
        sql += Podzapytanie(Opisy[i], u"DodOpisPartii%1"_s.arg(i + 1));
    for (int i = 0; i < 4; ++i)
        sql += Podzapytanie(Pochodzenie[i], NazwyPochodzenia[i]);
    // These columns close the list after the last comma and identify the rows in the loop below.
    sql += u" TowId, PMId\r\n"
           "from PrtMag\r\n"
           "where ((TowId = :TowCel and PMId = :PMCel) or\r\n"
           "       (TowId = :TowZr and PMId = :PMZr))"_s;
    TKMQuery q;
    OtworzZapytanie(baza, q, sql,
                    {{u"TowCel"_s, towIdCel}, {u"PMCel"_s, pmIdCel}, {u"TowZr"_s, towIdZrodlo}, {u"PMZr"_s, pmIdZrodlo}});
    std::optional<TDanePartii> zrodlo;
    std::optional<TDanePartii> cel;
    // The query sets no order, so each row is assigned by its ids and not by its place.
    for (q.First(); !q.GetEof(); q.Next()) {
        const int tow = q.FieldByName(u"TowId"_s).GetAsInteger();
        const int pm = q.FieldByName(u"PMId"_s).GetAsInteger();
        if (tow == towIdZrodlo && pm == pmIdZrodlo)
            zrodlo = Odczytaj(q, true);
        else if (tow == towIdCel && pm == pmIdCel)
            cel = Odczytaj(q, false);
    }
    // Both lots must exist; otherwise nothing is written and the transaction is left unconfirmed.
    if (!zrodlo || !cel)
        return;
    // Each flag is narrowed to a real difference, so the target is neither loaded nor saved when
    // the chosen data already agree. Descriptions and origin compare as whole groups: one
    // differing text rewrites its four.
    numer = numer && zrodlo->NrPartii != cel->NrPartii;
    waznosc = waznosc && !TaSamaWaznosc(zrodlo->DataWazn, cel->DataWazn);
    opisy = opisy && zrodlo->Opisy != cel->Opisy;
    pochodzenie = pochodzenie && zrodlo->Pochodzenie != cel->Pochodzenie;
    if (!numer && !waznosc && !opisy && !pochodzenie)
        return;
    TQORPrtMag partia(wykazy, towIdCel, pmIdCel);
    // The target is loaded in full before it is changed, so that the save keeps the values of the
    // groups left out.
    partia.Wczytaj(towIdCel, pmIdCel);
    if (numer)
        partia.NrPartii = zrodlo->NrPartii;
    if (waznosc)
        partia.DataWazn = zrodlo->DataWazn;
    for (int i = 0; i < 4; ++i) {
        // Empty source texts are passed on as well, so the target is not left with a detail the
        // source lacks merely because it was skipped here.
        if (opisy)
            partia.UstawSzczegol(Opisy[i], zrodlo->Opisy[i]);
        if (pochodzenie)
            partia.UstawSzczegol(Pochodzenie[i], zrodlo->Pochodzenie[i]);
    }
    partia.Zapisz();
    transakcja.Zatwierdz();
}
