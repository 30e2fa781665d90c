#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <functional>

class TDmQORWDWykazy;
class TQORDaneKolumnyTabeli;
class TQORListaDanychKolumnyTabeli;
class TQORListaKolumnTabeli;

// The table print-out and export of the printing module, as a list window calls it. The printing module
// registers itself at start; without it a list cannot print.
namespace WydrukWykazu
{

// The calling window's side of a table print.
struct TWywolania {
    using TWartosc = std::function<void(TQORDaneKolumnyTabeli& kolumna, QString& tekst, TDateTime& data,
                                        double& liczba, int& calkowita)>;
    // The value of an extra column's cell on the current row.
    TWartosc PodajDaneKomorkiWydruku;
    // Extra columns, kept apart by the print-out.
    std::function<void(TQORListaDanychKolumnyTabeli& dane, TQORListaKolumnTabeli& kolumny)>
        UzupelnijKolumnyWydruku;
    // Binds a column to its data field, before the rows are walked.
    std::function<void(TQORDaneKolumnyTabeli& kolumna)> PowiazKolumneZPolem;
    // The value of a bound cell on the current row.
    TWartosc PodajWartoscKomorki;
    // Moves the list to the row the printed row number stands for.
    std::function<void(int numer)> PrzejdzDoWierszaWydruku;
    // The columns to print; none ends the print without a message.
    std::function<void(TQORListaDanychKolumnyTabeli& dane, TQORListaKolumnTabeli& kolumny, int cel)>
        PrzygotujKolumnyWydruku;
};

// Targets: 0 printer with preview, 1 spreadsheet, 2 text file, 3 office document, 4 PDF file, 5 spreadsheet
// file. Gives the file produced for targets 1, 4 and 5. A cancelled dialog stops with EQORPrzerwanie.
using TDrukujLubEksportujTabele =
    std::function<QString(TDmQORWDWykazy* wykazy, const QString& tytul, const QString& podtytul,
                          const TWywolania& wywolania, int ileWierszy, int cel, const QString& klucz)>;
// The print module's flag by which exports write their files for an e-mail attachment.
using TFlagaEksportuEmail = std::function<void(TDmQORWDWykazy* wykazy, bool eksportEmail)>;

void Zarejestruj(TDrukujLubEksportujTabele drukuj, TFlagaEksportuEmail flaga);
// Raises when no printing module is registered.
QString DrukujLubEksportujTabele(TDmQORWDWykazy* wykazy, const QString& tytul, const QString& podtytul,
                                 const TWywolania& wywolania, int ileWierszy, int cel, const QString& klucz);
void UstawEksportEmail(TDmQORWDWykazy* wykazy, bool eksportEmail);

} // namespace WydrukWykazu
