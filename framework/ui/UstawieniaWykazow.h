#pragma once

#include <QString>

class QSettings;
class TMHeader;
class TMacSetOfIntegers;

// What a user changed in the lists, kept per user under "Wykazy": the columns of a header (order, width,
// visibility) with the list's sort, and three options shared by every list.
namespace UstawieniaWykazow
{

// Writes the settings out; a write the system refused reaches the caller instead of passing for done.
void ZapiszRejestr(QSettings& rejestr, const QString& klucz);

// The options shared by all lists; main thread only.
struct TOpcjeWykazow {
    // A typed letter searches the sorted column; otherwise it opens the context filter.
    bool WyszukiwanieWSortowanejKolumnie = false;
    // Seconds without typing after which the search text is cleared, 1 to 59.
    int Timeout = 10;
    bool RozszerzoneWarunkiLiczbowe = false;
};
TOpcjeWykazow& Opcje();

// Reorders, resizes and shows or hides the header's sections from the settings under the key (for a list
// "Wykazy\" and its key) and gives the stored sort; an empty sort column and ascending when none is
// stored. With `pokazJedna` a header left with no shown section shows its first one.
void WczytajKolumnyNaglowka(TMHeader& naglowek, const QString& klucz, QString& kolumnaSortowania,
                            bool& rosnaco, bool pokazJedna);
// Stores every section's position, width and, unless its position is in `bezWidocznosci`, its shown flag;
// then the sort, which a blank column removes.
void ZapiszKolumnyNaglowka(TMHeader& naglowek, const QString& klucz, const QString& kolumnaSortowania,
                           bool rosnaco, const TMacSetOfIntegers* bezWidocznosci);
// Without the "Wykazy" key the options keep the values they have.
void WczytajOpcjeWykazow();
void ZapiszOpcjeWykazow();

} // namespace UstawieniaWykazow
