/*
 * Reads one KontoBankowe row by its KBId and hands out its Sufix as text; adding and updating are
 * both refused through a shared helper.
 */
#include "documents/DmQORKontoBankowe.h"

#include "documents/TylkoOdczyt.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"

using namespace Qt::StringLiterals;

TDmQORKontoBankowe::TDmQORKontoBankowe(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    // KBId is also the name PodajNazwePolaId reports, so renaming it means changing both places
    // and the select.
    Query->GetFields().Add(u"KBId"_s, ftInteger);
    Query->GetFields().Add(u"Sufix"_s, ftString);
}

QString TDmQORKontoBankowe::PodajSufix()
{
    return Query->FieldByName(u"Sufix"_s).GetAsString();
}

void TDmQORKontoBankowe::PrzygotujZapytanie(int id)
{
    // The statement has to be set first, because ParamByName looks for the :Id it contains.
    Query->SetSQL(u"select KBId, Sufix from KontoBankowe where KBId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

int TDmQORKontoBankowe::Dodaj()
{
    OdmowZapisuRekorduTylkoDoOdczytu();
}

void TDmQORKontoBankowe::Aktualizuj(int)
{
    OdmowZapisuRekorduTylkoDoOdczytu();
}
