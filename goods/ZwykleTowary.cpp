#include "goods/ZwykleTowary.h"

#include "config/DmQORWDWykazy.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QVariantList>

using namespace Qt::StringLiterals;

int WybierzZwykleTowary(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& wynik, const TMacSetOfIntegers& zrodlo)
{
    wynik.Clear();
    // The goods buffer keeps neither the type nor the kind: both are read with the marked ids at once.
    CzytajZaznaczone(*wykazy->Baza, zrodlo, u"select TowId, TypTowaru, SledzPartii from Towar\r\n"_s, false,
                     [&](int towId, const QVariantList& w) {
                         if (TMField::NaCalkowita(w[1]) == 0 && TMField::NaCalkowita(w[2]) == 0)
                             wynik.Add(towId);
                     });
    return wynik.GetCount();
}
