#include "goods/DmQORTowar.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

void TDmQORTowar::WczytajJakTowar(TDmQORTowar& zrodlo)
{
    if (&zrodlo == this)
        return;
    if (zrodlo.CzyNowy() || zrodlo.CzyKopiaSklepu())
        throw EMException(QStringLiteral("Towar do skopiowania nie jest wczytany z bazy"));
    const int id = zrodlo.PodajId();
    PrzedZamknieciem();
    Query->Close();
    TQORBazaDanych* baza = PodajBazeDanych();
    baza->PowiazQuery(*Query);
    Query->SetOpenEmpty(false);
    IdSklepu = -1;
    IdKopii = -1;
    CzasWczytania = zrodlo.CzasWczytania;
    // The statement stays that of a read by id, so that a later reopen reads the same goods item.
    if (Query->GetSQL() != zrodlo.Query->GetSQL())
        Query->SetSQL(zrodlo.Query->GetSQL());
    if (TMParam* p = Query->FindParam(PodajNazwePolaId()))
        p->SetAsInteger(id);
    try {
        Query->OpenAsCopy(*zrodlo.Query);
    } catch (...) {
        Nowy();
        throw;
    }
    // What a read by id starts with; the buffer already holds the row.
    ZacznijPoOtwarciu(false);
    // The same rows as the source's, read once for both.
    if (!zrodlo.FWierszeNotatek)
        zrodlo.FWierszeNotatek = std::make_shared<TWierszeNotatek>();
    FWierszeNotatek = zrodlo.FWierszeNotatek;
    FZnakNotatek = zrodlo.FZnakNotatek;
}
