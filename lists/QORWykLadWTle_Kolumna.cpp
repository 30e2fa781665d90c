/*
 * Unpacks a column's flag integer into separate fields once, in the constructor, and lets a column
 * take over the shown state of another one with the same id.
 */
#include "lists/QORWykLadWTle_Kolumna.h"

#include <algorithm>

namespace
{
// Value types by the three bits 0x700.
constexpr int TypyWartosci[8] = {0, 4, 3, 2, 1, 6, 5, 7};
} // namespace

TQORWykLadWTle_Kolumna::TQORWykLadWTle_Kolumna(const QString& nazwaPola, int id, const QString& tytul,
                                               int szerokosc, int wyrownanie, int flagi)
    : NazwaPola(nazwaPola), Id(id), Tytul(tytul), Szerokosc(std::max(szerokosc, 1)), Wyrownanie(wyrownanie)
{
    Techniczna = flagi & 0x10;
    // The roles exclude one another in this order: technical, context filter, range filter. Flags
    // of 0x60 thus give a context filter only.
    PoleFiltraKontekstowego = !Techniczna && (flagi & 0x20);
    PoleFiltraZakresu = !Techniczna && !PoleFiltraKontekstowego && (flagi & 0x40);
    DomyslnieWybrana = (PoleFiltraKontekstowego || PoleFiltraZakresu) && (flagi & 0x80);
    Sortowalna = !Techniczna && !(flagi & 0x02);
    DomyslnieRosnaco = !(flagi & 0x01);
    MaPodsumowanie = flagi & 0x04;
    DomyslniePokazana = flagi & 0x08;
    Pokazana = DomyslniePokazana;
    // Flags of 0x300 give index 3 and so value type 2.
    TypWartosci = TypyWartosci[(flagi >> 8) & 7];
}

bool TQORWykLadWTle_Kolumna::PrzejmijStan(const TQORWykLadWTle_Kolumna& kolumna)
{
    if (kolumna.Id != Id)
        return false;
    Pokazana = kolumna.Pokazana;
    return true;
}
