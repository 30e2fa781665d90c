#include "documents/DmQORListaDokumentowNastepnych.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MParam.h"

using namespace Qt::StringLiterals;

void TDmQORListaDokumentowNastepnych::UtworzZapytanie()
{
    Query->SetSQL(
        u"select "_s + KolumnyDokumentu() +
        u"\r\nfrom Zaleznosc Z, Dok D\r\nwhere Z.PoprzedniDokId = :Dok\r\nand   D.DokId = Z.DokId\r\n"
        "order by D.DokId"_s);
    Query->ParamByName(u"Dok"_s).SetAsInteger(IdDokumentu());
}
