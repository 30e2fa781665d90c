/*
 * Writes single pieces of the where clause for the document list: a date bound, two option filters
 * and the settlement filter. The pieces start with "and", so the code that builds the statement
 * can append them after its first condition. A filter that is off gives an empty string; a date
 * bound is always written, and its caller decides whether it is wanted.
 */
#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "documents/DmQORListaDokumentowBase.h"
#include "documents/RegulyTypowDokumentu.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"

using namespace Qt::StringLiterals;

// rodzajDaty 1 takes DataDod, 2 takes DataPom and other values plain Data. Column and bounds
// switch together, so one date's limits can't land on another's column.
QString TDmQORListaDokumentowBase::WarunekDat(bool dolna, int rodzajDaty)
{
    QString sql = u" and   "_s + Alias() + u"Data"_s;
    TDateTime od = DataOd;
    TDateTime do_ = DataDo;
    if (rodzajDaty == 1) {
        sql += u"Dod"_s;
        od = DataDodOd;
        do_ = DataDodDo;
    } else if (rodzajDaty == 2) {
        sql += u"Pom"_s;
        od = DataPomOd;
        do_ = DataPomDo;
    }
    // The bound keeps its time of day: both bounds are inclusive to the millisecond.
    sql += dolna ? u" >= "_s + TdtTools::ToDBField(od, TdtTools::dtfDBDateTime)
                 : u" <= "_s + TdtTools::ToDBField(do_, TdtTools::dtfDBDateTime);
    return sql + u"\r\n"_s;
}

QString TDmQORListaDokumentowBase::WarunekFiltraA(int opcja)
{
    // Zero is a real value to compare with; a negative one turns the filter off.
    const int wartosc = PodajWartoscFiltraA();
    if (wartosc < 0)
        return {};
    return u" and   "_s + Alias() + u"Opcja"_s + QString::number(opcja) + u" = "_s +
           QString::number(wartosc) + u"\r\n"_s;
}

QString TDmQORListaDokumentowBase::WarunekFiltraB(int opcja)
{
    if (!CzyFiltrBWielokrotny()) {
        const int wartosc = PodajWartoscFiltraB();
        if (wartosc < 0)
            return {};
        return u" and   "_s + Alias() + u"Opcja"_s + QString::number(opcja) + u" = "_s +
               QString::number(wartosc) + u"\r\n"_s;
    }
    // An empty set means no condition here, unlike in WarunekMagazynow, where it matches nothing.
    const TMacSetOfIntegers& statusy = PodajStatusyFiltraB();
    if (statusy.GetCount() == 0)
        return {};
    return u" and   "_s + Alias() + u"Opcja"_s + QString::number(opcja) + u" in ("_s +
           FormatujListeLiczb(statusy, 1, 16, true) + u")"_s;
}

QString TDmQORListaDokumentowBase::WarunekRozliczen()
{
    // 0 leaves the filter out, 1 keeps documents that no listed invoice settles, other values keep
    // those settled by at least one.
    const int filtr = PodajFiltrFakturowania();
    if (filtr == 0)
        return {};
    QString sql = u" and "_s;
    if (filtr == 1)
        sql += u"not "_s;
    sql += u"exists(select top 1 "_s;
    // Any settling invoice counts, active or not.
    if (CzySklepowe())
        sql +=
            u"SR.SklepDokId  from SklepDok SDF, SklepRozlicza SR\r\n"
            "  where SDF.SklepId = SR.SklepId and SDF.SklepDokId = SR.SklepDokId\r\n"
            "     and   SR.RozliczanySklepId = SD.SklepId and SR.RozliczanySklepDokId = SD.SklepDokId \r\n"_s;
    else
        sql += u"R.DokId from Dok DF, Rozlicza R \r\n"
               "  where DF.DokId = R.DokId and  R.RozliczanyDokId = D.DokId \r\n"_s;
    sql += (CzySklepowe() ? u" and SDF.TypDok in ("_s : u" and DF.TypDok in ("_s) + ListaTypowFaktur() +
           u") \r\n)\r\n"_s;
    return sql;
}
