/*
 * Reads the number of one Kasa row found by its KasaId and refuses to write. PodajNumer takes the
 * value from the query's current row, so the record has to be loaded first.
 */
#include "documents/DmQORNumerKasy.h"

#include "documents/TylkoOdczyt.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"

using namespace Qt::StringLiterals;

TDmQORNumerKasy::TDmQORNumerKasy(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    Query->GetFields().Add(u"KasaId"_s, ftInteger);
    Query->GetFields().Add(u"Numer"_s, ftInteger);
}

int TDmQORNumerKasy::PodajNumer()
{
    return Query->FieldByName(u"Numer"_s).GetAsInteger();
}

void TDmQORNumerKasy::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select KasaId, Numer from Kasa where KasaId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

int TDmQORNumerKasy::Dodaj()
{
    // Nothing is returned after this call, so it must leave by an exception.
    OdmowZapisuRekorduTylkoDoOdczytu();
}

void TDmQORNumerKasy::Aktualizuj(int)
{
    OdmowZapisuRekorduTylkoDoOdczytu();
}
