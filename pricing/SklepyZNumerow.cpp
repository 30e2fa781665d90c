/*
 * Finds shop ids by collecting the positive numbers in a text and matching them against the
 * NrSklepu field of the loaded shop list.
 */
#include "pricing/SklepyZNumerow.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

bool ZnajdzSklepyZNumerow(TDmQORWDWykazy* wykazy, const QString& numery, TMacSetOfIntegers& sklepy)
{
    sklepy.Clear();
    TMacSetOfIntegers szukane;
    for (const QString& n : numery.split(QRegularExpression(u"[\\s,;]+"_s), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int nr = n.toInt(&ok);
        if (ok && nr > 0)
            szukane.Add(nr);
    }
    // Without a usable number the shop list is not loaded at all.
    if (szukane.GetIsEmpty())
        return false;
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, wykazy);
    lista->UstawRodzajListy(6);
    lista->FiltrAktywnosci = 2;
    lista->Wczytaj();
    TKMQuery& q = *lista->Query;
    const TMField& nr = q.FieldByName(u"NrSklepu"_s);
    // Walks the list's own query because PodajId reads the row it stands on. Shops sharing a
    // number are all added.
    for (q.First(); !q.GetEof(); q.Next())
        if (!nr.GetIsNull() && szukane.Contains(nr.GetAsInteger()))
            sklepy.Add(lista->PodajId());
    return !sklepy.GetIsEmpty();
}
