#pragma once

#include "exchange/LiniaEDI.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <functional>
#include <vector>

class TQORTowaryLiniiEDI;

// The states of the lines of an EDI file against the goods they are linked to, by line position: not
// linked, linked to deleted goods, linked to goods of another VAT rate, sale goods and price lock. Only a
// line that is neither unlinked, nor deleted, nor sale goods may go onto the document.
class TStanyLiniiEDI
{
public:
    // Recomputes the five sets and takes out of `wybrane` every line that may not be chosen.
    void UstalStany(const std::vector<TLiniaEDI>& linie, const TQORTowaryLiniiEDI& towary,
                    TMacSetOfIntegers& wybrane);
    bool CzyWybieralna(int pozycja) const;

    void ZaznaczWszystkie(int liczbaLinii, TMacSetOfIntegers& wybrane) const;
    // Lines that may not be chosen or are chosen leave the set; the others enter it.
    void OdwrocZaznaczenie(int liczbaLinii, TMacSetOfIntegers& wybrane) const;

    // The member of the set to go to from the current row: direction 0 the first, 1 the next and -1 the
    // previous one, wrapping round; -1 when the set is empty or there are no lines.
    static int SzukajWZbiorze(const TMacSetOfIntegers& zbior, int biezacy, int kierunek, int liczbaLinii);
    // The first row from the current one in the direction (0 all rows from the first, 1 forward and -1 back
    // from the row after or before the current one, ending with it) that matches; -1 when none does.
    static int SzukajWiersza(int biezacy, int kierunek, int liczbaWierszy, const std::function<bool(int)>& pasuje);

    TMacSetOfIntegers Niepowiazane;
    TMacSetOfIntegers Usuniete;
    TMacSetOfIntegers InnaStawka;
    TMacSetOfIntegers Wyprzedazowe;
    TMacSetOfIntegers ZBlokadaCeny;
};
