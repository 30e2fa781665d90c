/*
 * Finds the row of a sorted column that best matches a typed text, letter by letter. Each letter
 * narrows the range of rows left by the letters before it, and the search ends at the first letter
 * no row has. Rows are read through a callback, so the same search serves a dataset or any other
 * source. Letters are tested only for equal comparison values, so the column may run either way,
 * but rows with equal values must stand together.
 */
#include "framework/ui/SzukanieWKolumnie.h"

#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBuforTowarow.h"

namespace SzukanieWKolumnie
{

namespace
{

// Index in the text of the character holding the counted letter, -1 when the text ends first.
int IndeksZnaku(const QString& tekst, int pozycja, const TZnakiPomijane* pomijane)
{
    if (pozycja < 0)
        return -1;
    if (pomijane == nullptr)
        return pozycja < tekst.size() ? pozycja : -1;
    // Skipped characters do not use up the count: in "A-12" with "-" skipped, position 1 is the
    // "1" at index 2.
    for (int i = 0; i < tekst.size(); ++i)
        if (!pomijane->test(tekst.at(i).unicode()) && pozycja-- == 0)
            return i;
    return -1;
}

int Wartosc(QChar litera)
{
    // A row too short for the position compares as 0.
    return litera.isNull() ? 0 : TQORBuforTowarow::WartoscZnakuDoPorownania(litera);
}

} // namespace

QChar PodajZnakDoPorownania(const QString& tekst, int pozycja, const TZnakiPomijane* pomijane)
{
    const int i = IndeksZnaku(tekst, pozycja, pomijane);
    return i < 0 ? QChar() : tekst.at(i);
}

bool ZawezZakresWierszy(const TCzytnikWiersza& czytaj, int& pierwszy, int& ostatni, int pozycja, QChar litera,
                        const TZnakiPomijane* pomijane)
{
    const int szukana = Wartosc(litera);
    auto wartoscWiersza = [&](int wiersz) {
        return Wartosc(PodajZnakDoPorownania(czytaj(wiersz), pozycja, pomijane));
    };
    int wiersz = pierwszy;
    for (int grupy = 0; wiersz <= ostatni && grupy < 256; ++grupy) {
        const int poczatek = wiersz;
        const int g = wartoscWiersza(wiersz);
        // Jumps to the end of a run of equal rows with few reads: from 0 in a run ending at 99 it
        // goes to 64, then by 8 to 96, then by 1 to 99.
        for (int krok = 64; krok >= 1;) {
            if (wiersz + krok <= ostatni && wartoscWiersza(wiersz + krok) == g)
                wiersz += krok;
            else
                krok = krok > 8 ? 8 : krok > 1 ? 1 : 0;
        }
        if (g == szukana) {
            pierwszy = poczatek;
            ostatni = wiersz;
            return true;
        }
        ++wiersz;
    }
    // The range is untouched on failure, so the caller keeps the rows matched by the earlier
    // letters.
    return false;
}

int ZnajdzWKolumnieSortowanej(const TCzytnikWiersza& czytaj, int ilosc, int start, QString& tekst,
                              const TZnakiPomijane* pomijane)
{
    int pierwszy = 0;
    int ostatni = ilosc - 1;
    int i = 0;
    for (QChar litera; !(litera = PodajZnakDoPorownania(tekst, i, pomijane)).isNull() &&
                       ZawezZakresWierszy(czytaj, pierwszy, ostatni, i, litera, pomijane);)
        ++i;
    if (i < 1) {
        tekst.clear();
        return start;
    }
    // Cuts after the last matched letter but keeps skipped characters before it: "A-1x" with two
    // letters matched becomes "A-1".
    tekst.truncate(IndeksZnaku(tekst, i - 1, pomijane) + 1);
    return pierwszy;
}

int ZnajdzWKolumnieSortowanej(TMCustomDataSet& dane, const QString& nazwaPola, QString& tekst,
                              const TZnakiPomijane* pomijane)
{
    // Taken first, because reading rows moves the dataset's position; the row found is returned,
    // not set.
    const int start = dane.GetPosition();
    TMField* pole = dane.FindField(nazwaPola);
    if (pole == nullptr)
        return start;
    return ZnajdzWKolumnieSortowanej(
        [&](int wiersz) {
            dane.SetPosition(wiersz);
            return pole->GetAsString();
        },
        dane.GetCount(), start, tekst, pomijane);
}

} // namespace SzukanieWKolumnie
