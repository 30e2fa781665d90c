#include "app/engine/QorAktual.h"

#include "config/PolaReplikacjiTowarow.h"
#include "framework/DmQORWDBase.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORTowar.h"
#include "goods/QORTowStareCeny.h"
#include "platform/korvel/MacSetOfIntegers.h"

using namespace Qt::StringLiterals;

namespace QorAktual_Artykuly_detail
{

// The items of the "Artykuły" list.
constexpr int NadpiszIchDane = 1;
constexpr int NadpiszDaneZPliku = 2;

// The copy leaves the old price records (the regular prices a promotion replaced) in memory only.
void ZapiszStareCeny(TDmQORWDWykazy* wykazy, TDmQORTowar& towar, bool stareCeny, bool staraCenaZak)
{
    if (stareCeny)
        towar.PodajStareCeny().Zapisz(wykazy, towar.PodajId(), true);
    if (staraCenaZak)
        towar.PodajStaraCeneZak().Zapisz(wykazy, towar.PodajId(), true);
}

} // namespace QorAktual_Artykuly_detail

using namespace QorAktual_Artykuly_detail;

bool TQorAktual::KopiujPolaArtykulu(TDmQORTowar& towar)
{
    const int tryb = FOpcje.Liczba(u"ParArtykulyEdycja"_s, 0);
    const int artId = towar.PodajArtId();
    if ((tryb != NadpiszIchDane && tryb != NadpiszDaneZPliku) || artId < 0)
        return false;
    // The goods item's own article, not the one the import looked up last: a record without an article
    // field must not spread its fields over another record's article.
    auto artykul = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, &Wykazy());
    artykul->Wczytaj(artId);
    TMacSetOfIntegers towary;
    artykul->OtworzListeTowarow(&towary);
    if (towary.GetCount() < 2)
        return false;
    const TQORWspolnePolaArtykulu pola = PodajWspolnePolaArtykulu(&Wykazy());
    const TQORReplPolaTow bezReplikacji;
    for (const int id : towary.Values()) {
        if (tryb == NadpiszDaneZPliku && id == towar.PodajId())
            continue;
        // Fresh for every goods item: a carton's copy leaves the flags as they were given, and the flags of
        // the goods before it must not save it or its old price records.
        bool zmieniony = false, stareCeny = false, staraCenaZak = false;
        // A fresh record per goods: its old price records are read for its own id.
        auto inny = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
        inny->Wczytaj(id);
        if (tryb == NadpiszIchDane) {
            inny->KopiujPolaZTowaru(towar, zmieniony, pola, bezReplikacji, bezReplikacji, stareCeny, staraCenaZak);
            if (zmieniony)
                ZapiszTowarAtomowo(*inny);
            ZapiszStareCeny(&Wykazy(), *inny, stareCeny, staraCenaZak);
            continue;
        }
        if (!inny->PodajAktywny())
            continue;
        towar.KopiujPolaZTowaru(*inny, zmieniony, pola, bezReplikacji, bezReplikacji, stareCeny, staraCenaZak);
        ZapiszStareCeny(&Wykazy(), towar, stareCeny, staraCenaZak);
        return true;
    }
    return true;
}
