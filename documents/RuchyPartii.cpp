/*
 * Orders a lot's movement links and works out the stock around them. The chronological comparison
 * is the base: it decides which movements count as earlier for the stock sums, and it breaks ties
 * in the stock, reservation and sale columns. One function sums the stock for a single link by
 * walking the list, another does it for the whole list in one pass, and the sort uses the second
 * for the two stock columns. Sorting rewrites the lot's own list, while the sums do not depend on
 * the order the links stand in.
 */
#include "documents/RuchyPartii.h"

#include "documents/PorownaniePartii.h"
#include "documents/QORPrtMag.h"
#include "platform/korvel/dtTools.h"

#include <algorithm>

// The first key that differs decides, so two links compare as 0 only when date, order in the day,
// DokId and line agree.
int PorownajRozliczeniaChronologicznie(const TQORPrtMag&, const TQORRozPrtMag& a, const TQORRozPrtMag& b)
{
    if (const int d = PorownajWartosci(TdtTools::DateCompare(a.DataDok, b.DataDok), 0))
        return d;
    if (const int k = PorownajWartosci(a.KolejnyWDniu, b.KolejnyWDniu))
        return k;
    if (const int id = PorownajWartosci(a.DokId, b.DokId))
        return id;
    return PorownajWartosci(a.Kolejnosc, b.Kolejnosc);
}

// The link must be an element of the lot's own list, not a copy, because it is recognised by its
// address. With movements of 10, -3 and -2 on successive days, the second link gives 10 before and
// 7 after.
Currency PodajStanPartiiPrzyRozliczeniu(TQORPrtMag& partia, const TQORRozPrtMag& rozliczenie, bool przed)
{
    Currency stan;
    for (const TQORRozPrtMag& r : partia.PodajListePowiazan()) {
        if (r.Znaczenie != 0)
            continue;
        // The link itself is told apart by address, since comparing it with itself gives 0 and
        // would leave its quantity out of the stock after.
        const bool ten = &r == &rozliczenie;
        if (ten ? !przed : PorownajRozliczeniaChronologicznie(partia, r, rozliczenie) < 0)
            stan = (stan + r.IloscPrt).Round(3);
    }
    return stan;
}

// Sorts indexes rather than links, so the list stays untouched and the results can be stored by
// each link's place in it.
std::vector<std::pair<Currency, Currency>> PodajStanyPartii(TQORPrtMag& partia)
{
    const auto& lista = partia.PodajListePowiazan();
    std::vector<std::pair<Currency, Currency>> stany(lista.size());
    std::vector<int> kolejnosc(lista.size());
    for (size_t i = 0; i < lista.size(); ++i)
        kolejnosc[i] = int(i);
    const auto porownaj = [&](int a, int b) {
        return PorownajRozliczeniaChronologicznie(partia, lista[size_t(a)], lista[size_t(b)]);
    };
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](int a, int b) { return porownaj(a, b) < 0; });
    // Links equal in time do not count each other as earlier.
    Currency stan;
    // Takes one group of links equal in time per turn; koniec ends one past the group.
    for (size_t i = 0; i < kolejnosc.size();) {
        size_t koniec = i + 1;
        while (koniec < kolejnosc.size() && porownaj(kolejnosc[i], kolejnosc[koniec]) == 0)
            ++koniec;
        // The group's total is gathered apart from stan, so its members start from the same stock.
        // From 10, a group of 5 and -2 gives 10 and 15, then 10 and 8, and the next group starts
        // from 13.
        Currency poGrupie = stan;
        for (size_t j = i; j < koniec; ++j) {
            const TQORRozPrtMag& r = lista[size_t(kolejnosc[j])];
            const bool ruch = r.Znaczenie == 0;
            // A link whose meaning is not 0 moves no stock, so it gets the stock of its moment
            // both before and after.
            stany[size_t(kolejnosc[j])] = {stan, ruch ? (stan + r.IloscPrt).Round(3) : stan};
            if (ruch)
                poGrupie = (poGrupie + r.IloscPrt).Round(3);
        }
        stan = poGrupie;
        i = koniec;
    }
    return stany;
}

int PorownajRozliczeniaPartii(TQORPrtMag& partia, const TQORRozPrtMag& a, const TQORRozPrtMag& b, bool rosnaco,
                              int kolumna)
{
    int wynik = 0;
    switch (kolumna) {
    case 0:
        wynik = PorownajWartosci(a.DokId, b.DokId);
        break;
    case 1:
        wynik = PorownajTekstyPartii(a.NrDok, b.NrDok);
        break;
    case 3:
    case 4: {
        const bool przed = kolumna == 3;
        wynik = PorownajWartosci(PodajStanPartiiPrzyRozliczeniu(partia, a, przed), PodajStanPartiiPrzyRozliczeniu(partia, b, przed));
        if (wynik == 0)
            wynik = PorownajRozliczeniaChronologicznie(partia, a, b);
        break;
    }
    case 5:
    case 6:
    case 7: {
        // Columns 5, 6 and 7 show quantities of the meanings 0, 5 and 6.
        const int m = kolumna == 5 ? 0 : kolumna == 6 ? 5 : 6;
        const bool ma = a.Znaczenie == m;
        const bool mb = b.Znaczenie == m;
        // A link with a quantity in this column ranks above one without, so ascending order puts
        // the blank ones first.
        if (ma && mb)
            wynik = PorownajWartosci(a.IloscPrt, b.IloscPrt);
        else if (ma != mb)
            wynik = ma ? 1 : -1;
        if (wynik == 0)
            wynik = PorownajRozliczeniaChronologicznie(partia, a, b);
        break;
    }
    default:
        wynik = PorownajRozliczeniaChronologicznie(partia, a, b);
        break;
    }
    // The sign is turned after the tie-break, so descending order reverses the chronology of equal
    // values too.
    return rosnaco ? wynik : -wynik;
}

// The list keeps its order while indexes are sorted, because the comparisons read the links in
// place. For columns 0 and 1 equal links keep their present order, as the sort is stable.
void SortujRozliczeniaPartii(TQORPrtMag& partia, int kolumna, bool rosnaco)
{
    auto& lista = partia.PodajListePowiazan();
    // Stocks before and after depend on the other links, not on where they stand, so they are worked out once.
    const std::vector<std::pair<Currency, Currency>> stany =
        kolumna == 3 || kolumna == 4 ? PodajStanyPartii(partia) : std::vector<std::pair<Currency, Currency>>();
    std::vector<int> kolejnosc(lista.size());
    for (size_t i = 0; i < lista.size(); ++i)
        kolejnosc[i] = int(i);
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](int i, int j) {
        if (kolumna == 3 || kolumna == 4) {
            const auto& si = kolumna == 3 ? stany[i].first : stany[i].second;
            const auto& sj = kolumna == 3 ? stany[j].first : stany[j].second;
            int w = PorownajWartosci(si, sj);
            if (w == 0)
                w = PorownajRozliczeniaChronologicznie(partia, lista[i], lista[j]);
            return (rosnaco ? w : -w) < 0;
        }
        return PorownajRozliczeniaPartii(partia, lista[i], lista[j], rosnaco, kolumna) < 0;
    });
    std::vector<TQORRozPrtMag> posortowane;
    posortowane.reserve(lista.size());
    for (int i : kolejnosc)
        posortowane.push_back(lista[i]);
    // The whole content is replaced, so references to links taken before the sort must not be used
    // afterwards.
    lista = std::move(posortowane);
}
