#include "exchange/ui/OknaImportuEDI.h"

#include "contractors/DmQORListaWalut.h"
#include "contractors/DmQORWaluta.h"
#include "exchange/DmQOREDI.h"
#include "exchange/FabrykiOkienEDI.h"

#include "exchange/ui/FmQORImportEdiZFtp.h"
#include "exchange/ui/FmQORListaEDI.h"
#include "exchange/ui/FmQORPorownanieEDI.h"
#include "exchange/ui/FmQORWyborEDI.h"
#include "exchange/ui/FmQORWyszukiwarkaEDI.h"

namespace OknaImportuEDI_detail
{

// The currency the converter names, found by the file's code, in its edit window; a code of no currency (or
// of the home one) opens nothing.
void PokazWalute(TDmQOREDI& edi, const QString& kodWaluty)
{
    int id = -1;
    QString nazwa;
    Currency kurs;
    bool aktywna = false;
    if (!ZnajdzWaluteWgWzorcaKodu(edi.PodajWykazy(), kodWaluty, id, nazwa, kurs, aktywna))
        return;
    auto waluta = TDmQORWDBase::Utworz<TDmQORWaluta>(nullptr, edi.PodajWykazy());
    waluta->Wczytaj(id);
    waluta->Edytuj();
}

} // namespace OknaImportuEDI_detail

void ZarejestrujOknaImportuEDI()
{
    UstawOknoWalutyEDI(OknaImportuEDI_detail::PokazWalute);
    TFmQORImportEdiZFtp::Zarejestruj();
    TFmQORListaEDI::Zarejestruj();
    TFmQORPorownanieEDI::Zarejestruj();
    TFmQORPorownanieEDI::UstawWyszukiwarke(&TFmQORWyszukiwarkaEDI::PokazFm);
    TOknaImportuEDI::UstawWyborKonwertera(&TFmQORWyborEDI::PokazFm);
}
