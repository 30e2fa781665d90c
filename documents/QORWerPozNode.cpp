/*
 * Holds the lot settlements of one document line as a list sorted by (PrtDokId, PrtKolejnosc),
 * which DodajRozliczenie maintains by inserting in place.
 */
#include "documents/QORWerPozNode.h"

#include "documents/ListyWlasne.h"
#include "documents/QORWeryfikacjaPozycji.h"

#include <tuple>

void TQORWerPozNode::DodajRozliczenie(int prtDokId, int prtKolejnosc, Currency ilosc)
{
    auto it = FRozliczenia.begin();
    for (; it != FRozliczenia.end(); ++it) {
        const auto klucz = std::tuple(it->PrtDokId, it->PrtKolejnosc);
        // A duplicate is met before any larger key, so the exception leaves the list as it was.
        if (klucz == std::tuple(prtDokId, prtKolejnosc))
            throw BladWeryfikacjiPozycji(0);
        // The first larger key marks the place to insert; without one the entry goes to the end.
        if (klucz > std::tuple(prtDokId, prtKolejnosc))
            break;
    }
    FRozliczenia.insert(it, {prtDokId, prtKolejnosc, ilosc});
}

bool TQORWerPozNode::ZnajdzRozliczenie(int prtDokId, int prtKolejnosc, Currency& ilosc) const
{
    for (const TQORWerPozRozliczenie& r : FRozliczenia)
        if (r.PrtDokId == prtDokId && r.PrtKolejnosc == prtKolejnosc) {
            ilosc = r.Ilosc;
            return true;
        }
    ilosc = Currency();
    return false;
}

void TQORWerPozNode::UsunRozliczenia()
{
    WyczyscOdKonca(FRozliczenia);
}
