#pragma once

#include "platform/korvel/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class TPostep;
class TQORKonfigXls;
struct TQORRozPrtMag;

// The settlements of one lot as the lot card shows and exports them. Column codes: 0 DokId, 1 NrDok,
// 2 DataDok, 3 ByloPrzed, 4 ByloPo, 5 ZmianaStanu, 6 Rezerwacja, 7 Sprzedaz.
namespace ArkuszPartii
{

// The text of one settlement cell; `stan` is the stock before and after the row (`PodajStanyPartii`).
QString TekstRozliczenia(const TQORRozPrtMag& r, int kod, const std::pair<Currency, Currency>& stan);

// The spreadsheet cell kind of a column: DokId 7, DataDok 4, the quantities 2, the document number 3.
int PodajRodzajKomorki(int kod);

// What the export writes, gathered from the card before the work starts, so that the work reads no window.
struct TDane {
    QString NrPartii;
    QString Data;
    QString Towar;
    QString Magazyn;
    QString Dostawca;
    QStringList Tytuly;
    QList<int> Kody;
    // The cell texts of every grid row, one per shown column.
    std::vector<QStringList> Wiersze;
};

struct TWynik {
    // The file written; empty when the action writes none.
    QString Plik;
    // The action asks for the file to be opened (done by the caller, in the window thread).
    bool Otworz = false;
};

// Writes the sheet "Szczegoly_Partii_Towaru": heading rows 2 to 9 in bold, data from row 10, every row from
// column 2; texts in the export code page. An export for e-mail is saved only, into the temporary folder.
// The action is the settings' AkcjaEksportu: 0 and 2 save and open, 1 saves; a stored value outside 0 to 2
// saves nothing.
TWynik ZapiszArkuszPartii(const TDane& dane, const TQORKonfigXls& konfiguracja, bool eksportNaEmail,
                          TPostep* postep);

} // namespace ArkuszPartii
