#pragma once

#include "platform/korvel/DateTime.h"

// The date range a document list is limited by, picked in words (all, yesterday, today, the last N days, from
// a date, a period, payable within a term or up to a date) and turned into bounds relative to today each time
// the list loads. Kinds 6 and 7 limit the payment date and exist only where the caller allows them.
class TQORZakresListyDokumentow
{
public:
    // 0 the document date, 1 the second date, 2 the third date.
    explicit TQORZakresListyDokumentow(int rodzajDaty = 0);

    void UstawDomyslne(bool platnosci);
    // Every field but the date kind.
    void Przypisz(const TQORZakresListyDokumentow& inny);
    // Brings the kind and the values into their limits; kinds 6 and 7 only with payment kinds allowed.
    void Normalizuj(bool platnosci);
    // The bounds for today, 0 for an open side; `doDnia` is set for the payment kinds 6 and 7.
    void PodajDaty(TDateTime& od, TDateTime& do_, bool platnosci, bool& doDnia);

    int RodzajDaty = 0;
    int JakiZakres = 0;
    int IleOstatnichDni = 7;
    bool PrzyszloscTez = true;
    TDateTime DataPoczatkowa;
    TDateTime PoczatekZakresu;
    TDateTime KoniecZakresu;
    int TerminPlatnosci = 0;
    TDateTime DataPlatnosci;
};
