#include "documents/DmQORListaDokumentowBase.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"

using namespace Qt::StringLiterals;

TDmQORListaDokumentowBase::TDmQORListaDokumentowBase(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, true)
{
    Query->GetFields().Add(u"DokId"_s, ftInteger);
    Query->GetFields().Add(u"TypDok"_s, ftInteger);
    Query->GetFields().Add(u"Opcja4"_s, ftInteger);
    Query->GetFields().Add(u"NrDok"_s, ftString);
    Query->GetFields().Add(u"Aktywny"_s, ftInteger);
}

int TDmQORListaDokumentowBase::PodajTypDok()
{
    const int typ = Query->FieldByName(u"TypDok"_s).GetAsInteger();
    return typ <= 0 ? 1 : typ >= 1000 ? 999 : typ;
}

QString TDmQORListaDokumentowBase::PodajOpis()
{
    return Query->FieldByName(u"NrDok"_s).GetAsString().trimmed();
}

void TDmQORListaDokumentowBase::PrzepiszElement(TDmQORElement& element)
{
    auto& d = static_cast<TDmQORDokument&>(element);
    Query->FieldByName(u"TypDok"_s).SetAsInteger(d.PodajTypDok());
    Query->FieldByName(u"Opcja4"_s).SetAsInteger(d.PodajOpcja4());
    Query->FieldByName(u"NrDok"_s).SetAsString(d.PodajNrDok());
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(d.CzyAktywny() ? 1 : 0);
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaDokumentowBase::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORDokument>(nullptr, Wykazy);
}

int TDmQORListaDokumentowBase::IdDokumentu()
{
    return Dokument == nullptr || Dokument->CzyNowy() ? -1 : Dokument->PodajId();
}

QString TDmQORListaDokumentowBase::KolumnyDokumentu()
{
    return u"D.DokId, D.TypDok, D.Opcja4, D.NrDok, D.Aktywny"_s;
}
