#include "goods/QORStanyTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QVariantList>

using namespace Qt::StringLiterals;

TQORStanyTowarow::TQORStanyTowarow(TDmQORWDWykazy& wykazy)
{
    // The record lists at most 255 of the user's warehouses, the first ones in order.
    FOgraniczony = wykazy.PodajMagazynyUzytkownika(nullptr) && wykazy.PodajMagazynyUzytkownika(&FMagazyny);
    while (FMagazyny.GetCount() > 255)
        FMagazyny.Remove(FMagazyny.GetValues(FMagazyny.GetCount() - 1));
    const auto kursor =
        wykazy.Baza->GetPolaczenie().Otworz(u"select I.TowId, I.MagId, I.StanMag, I.StanMin, I.StanMax\r\n"
                                            "from Istw I join Magazyn M on M.MagId = I.MagId"_s);
    QVariantList w;
    while (kursor->Nastepny(w)) {
        // The limits as stored, below 0 too: an import may store a negative one, and what it stored its
        // export must write back, or a round trip of the program's own file would change it.
        const TStan stan{int(w.value(1).toLongLong()), TMField::NaKwote(w.value(2)),
                         PobierzIloscZWartosci(w.value(3), true), PobierzIloscZWartosci(w.value(4), true)};
        FStany[int(w.value(0).toLongLong())].push_back(stan);
    }
}

const TQORStanyTowarow::TStan* TQORStanyTowarow::Stan(int towId, int magId) const
{
    if (magId < 0 || (FOgraniczony && !FMagazyny.Contains(magId)))
        return nullptr;
    const auto it = FStany.find(towId);
    if (it == FStany.end())
        return nullptr;
    // The record's walk over its rows keeps the last match.
    const TStan* wynik = nullptr;
    for (const TStan& s : it->second)
        if (s.MagId == magId)
            wynik = &s;
    return wynik;
}

Currency TQORStanyTowarow::PodajStanMagazynu(int towId, int magId) const
{
    const TStan* s = Stan(towId, magId);
    return s ? s->StanMag.Round(3) : Currency();
}

void TQORStanyTowarow::PodajStanMinMax(int towId, int magId, Currency& stanMin, Currency& stanMax) const
{
    const TStan* s = Stan(towId, magId);
    stanMin = s ? s->StanMin : Currency();
    stanMax = s ? s->StanMax : Currency();
}
