/*
 * Turns text records into bands of the framework's print document and starts a previewed print-out
 * made of them. The printer module calls back with a document and a progress object; an adapter is
 * put over that document and handed to the order's own callback, which adds its records through
 * it.
 */
#include "printing/DokumentWydrukuPasm.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "platform/korvel/MPrintBand.h"
#include "platform/korvel/MPrintDocument.h"
#include "printing/DmQORDrukarka.h"

int TDokumentWydrukuPasm::PodajSzerokosc() const
{
    return FDokument.GetPageWidth();
}

void TDokumentWydrukuPasm::DodajRekord(const TPasmoWydruku& pasmo)
{
    TMPrintBand b(QStringLiteral("Pasmo"));
    // A width of 0 or less takes the whole page, and a wider one is cut to it: 900 on a page of
    // 700 gives 700.
    const int szerokosc =
        pasmo.Szerokosc > 0 ? std::min(pasmo.Szerokosc, FDokument.GetPageWidth()) : FDokument.GetPageWidth();
    b.AddColumn(QStringLiteral("K"), szerokosc, FDokument.TextMode() ? FDokument.GetPageWidth() : 0);
    TMPrintRow& wiersz = b.AddRow(QStringLiteral("W"), 10);
    b.AddStyle(QStringLiteral("S")).SetFont(QStringLiteral("Courier New"), 9);
    TMPrintField& pole = b.AddField(QStringLiteral("Tekst"), QStringLiteral("K"), QStringLiteral("W"));
    pole.Style = QStringLiteral("S");
    pole.WordWrap = true;
    pole.Text = pasmo.Tekst;
    TMPrintField* pola[] = {&pole};
    wiersz.AdjustToFields(b, pola, 1, false, FDokument.TextMode());
    FDokument.AddRecordsInOneColumn(b, 1);
}

void DrukujZlecenieZPodgladem(TDmQORWDWykazy& wykazy, const TZlecenieWydruku& zlecenie)
{
    // The lambda keeps its own copy of the callback, so it holds no reference to `zlecenie`.
    const auto pasma = zlecenie.Pasma;
    wykazy.PodajDrukarke()->DrukujZPodgladem(
        zlecenie.Rodzaj, zlecenie.Tytul,
        [pasma](TMPrintDocument& dokument, TPostep& postep) {
            TDokumentWydrukuPasm d(dokument);
            if (pasma)
                pasma(d, &postep);
        },
        zlecenie.Tytul, zlecenie.Kopie);
}
