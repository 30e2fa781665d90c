#pragma once

#include <QChar>
#include <QString>
#include <bitset>
#include <functional>

class TMCustomDataSet;
class TMField;

// Find-as-you-type over rows already sorted by a text column: the rows are narrowed letter by letter to the
// range whose letter at each position matches, reading only the loaded rows. Letters are characters,
// compared by the collation value of the database's sort (TQORBuforTowarow::WartoscZnakuDoPorownania).
namespace SzukanieWKolumnie
{

// Characters the database's sort skips; they do not count as letters.
using TZnakiPomijane = std::bitset<65536>;
// The text of a row of the sorted column.
using TCzytnikWiersza = std::function<QString(int wiersz)>;

// The letter at a position counted from 0; with a table the skipped characters do not count. Null when
// the position is negative or the text ends first.
QChar PodajZnakDoPorownania(const QString& tekst, int pozycja, const TZnakiPomijane* pomijane);

// Narrows the rows from `pierwszy` to `ostatni` to those whose letter at the position has the value of
// `litera`; false, with the range unchanged, when no row has it. Rows of one letter are passed over in
// steps of 64, 8 and 1, so a run of n rows costs about n / 64 + 16 reads.
bool ZawezZakresWierszy(const TCzytnikWiersza& czytaj, int& pierwszy, int& ostatni, int pozycja, QChar litera,
                        const TZnakiPomijane* pomijane);

// The first row whose value starts with the text, as far as its letters match: the text is cut after the
// last matching letter. Without a match the text is emptied and the answer is `start`.
int ZnajdzWKolumnieSortowanej(const TCzytnikWiersza& czytaj, int ilosc, int start, QString& tekst,
                              const TZnakiPomijane* pomijane);
// The same over a data set and its field of that name; without such a field the current row and the text
// stay. The data set is left on the row it reads last.
int ZnajdzWKolumnieSortowanej(TMCustomDataSet& dane, const QString& nazwaPola, QString& tekst,
                              const TZnakiPomijane* pomijane);

} // namespace SzukanieWKolumnie
