#include "documents/QORZakresListyDokumentow.h"

#include <QtGlobal>

TQORZakresListyDokumentow::TQORZakresListyDokumentow(int rodzajDaty) : RodzajDaty(rodzajDaty)
{
    UstawDomyslne(false);
}

void TQORZakresListyDokumentow::UstawDomyslne(bool platnosci)
{
    JakiZakres = RodzajDaty == 0 ? (platnosci ? 6 : 2) : 0;
    IleOstatnichDni = 7;
    PrzyszloscTez = true;
    const TDateTime dzis = TDateTime::Today();
    DataPoczatkowa = PoczatekZakresu = KoniecZakresu = DataPlatnosci = dzis;
    TerminPlatnosci = 0;
    if (RodzajDaty == 0)
        Normalizuj(platnosci);
}

void TQORZakresListyDokumentow::Przypisz(const TQORZakresListyDokumentow& inny)
{
    const int rodzaj = RodzajDaty;
    *this = inny;
    RodzajDaty = rodzaj;
}

void TQORZakresListyDokumentow::Normalizuj(bool platnosci)
{
    if ((JakiZakres < 0 || JakiZakres > 5) && !(platnosci && (JakiZakres == 6 || JakiZakres == 7)))
        JakiZakres = 0;
    IleOstatnichDni = qBound(0, IleOstatnichDni, 9999);
    const TDateTime dzis = TDateTime::Today();
    if (DataPoczatkowa.Date() > dzis)
        DataPoczatkowa = dzis;
    if (PoczatekZakresu > KoniecZakresu)
        PoczatekZakresu = KoniecZakresu;
    TerminPlatnosci = qBound(-999, TerminPlatnosci, 999);
}

void TQORZakresListyDokumentow::PodajDaty(TDateTime& od, TDateTime& do_, bool platnosci, bool& doDnia)
{
    if (RodzajDaty == 0)
        Normalizuj(platnosci);
    const TDateTime dzis = TDateTime::Today();
    od = do_ = TDateTime();
    switch (JakiZakres) {
    case 1:
        od = do_ = dzis - 1;
        break;
    case 2:
        od = do_ = dzis;
        break;
    case 3:
        od = dzis - IleOstatnichDni;
        do_ = dzis;
        break;
    case 4:
        od = DataPoczatkowa.Date();
        do_ = dzis;
        break;
    case 5:
        od = PoczatekZakresu.Date();
        do_ = KoniecZakresu.Date();
        break;
    case 6:
        do_ = dzis + TerminPlatnosci;
        break;
    case 7:
        do_ = DataPlatnosci.Date();
        break;
    default:
        break;
    }
    if (PrzyszloscTez && JakiZakres >= 1 && JakiZakres <= 4)
        do_ = TDateTime();
    doDnia = JakiZakres == 6 || JakiZakres == 7;
}
