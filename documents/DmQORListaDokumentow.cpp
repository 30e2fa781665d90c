#include "documents/DmQORListaDokumentow.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MParam.h"

using namespace Qt::StringLiterals;

TDmQORListaDokumentow::TDmQORListaDokumentow(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORListaDokumentowBase(owner, wykazy)
{
}

void TDmQORListaDokumentow::UtworzZapytanie()
{
    QString sql = u"select "_s + KolumnyDokumentu() + u"\r\nfrom Dok D\r\nwhere D.TypDok = :Typ\r\n"_s;
    if (Aktywne == 0)
        sql += u"and   D.Aktywny <> 0\r\n"_s;
    else if (Aktywne == 1)
        sql += u"and   D.Aktywny = 0\r\n"_s;
    Query->SetSQL(sql + u"order by D.DokId"_s);
    Query->ParamByName(u"Typ"_s).SetAsInteger(TypDok);
}
