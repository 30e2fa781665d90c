/*
 * Reads one Kasa row by its KasaId and hands out its Numer, while both write methods refuse
 * through the same helper.
 */
#include "documents/DmQORKasa.h"

#include "documents/TylkoOdczyt.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"

using namespace Qt::StringLiterals;

TDmQORKasa::TDmQORKasa(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    // These names must match the columns selected in PrzygotujZapytanie, since PodajNumer looks
    // Numer up by name.
    Query->GetFields().Add(u"KasaId"_s, ftInteger);
    Query->GetFields().Add(u"Numer"_s, ftInteger);
}

int TDmQORKasa::PodajNumer()
{
    return Query->FieldByName(u"Numer"_s).GetAsInteger();
}

void TDmQORKasa::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select KasaId, Numer from Kasa where KasaId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

int TDmQORKasa::Dodaj()
{
    // No return follows in this int method, so the call must not come back.
    OdmowZapisuRekorduTylkoDoOdczytu();
}

void TDmQORKasa::Aktualizuj(int)
{
    OdmowZapisuRekorduTylkoDoOdczytu();
}
