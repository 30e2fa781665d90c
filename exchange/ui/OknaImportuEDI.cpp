#include "exchange/ui/OknaImportuEDI.h"

#include "contractors/DmQORListaWalut.h"
#include "contractors/DmQORWaluta.h"
#include "exchange/DmQOREDI.h"
#include "exchange/FabrykiOkienEDI.h"
#include "goods/DmQORListaMagazynow.h"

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

// The warehouse list with the document's warehouse preselected; -1 when the user closes it.
int WybierzMagazyn(TDmQOREDI& edi, int biezacy)
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, edi.PodajWykazy());
    lista->SzukanyId = biezacy;
    int id = -1;
    return lista->WybierzElement(nullptr, &id) ? id : -1;
}

} // namespace OknaImportuEDI_detail

void ZarejestrujOknaImportuEDI()
{
    UstawOknoWalutyEDI(OknaImportuEDI_detail::PokazWalute);
    TFmQORImportEdiZFtp::Zarejestruj();
    TFmQORListaEDI::Zarejestruj();
    TFmQORPorownanieEDI::Zarejestruj();
    TOknaImportuEDI okna = UstawOknaImportuEDI({});
    okna.Magazyn = OknaImportuEDI_detail::WybierzMagazyn;
    UstawOknaImportuEDI(std::move(okna));
    TFmQORPorownanieEDI::UstawWyszukiwarke(&TFmQORWyszukiwarkaEDI::PokazFm);
    TOknaImportuEDI::UstawWyborKonwertera(&TFmQORWyborEDI::PokazFm);
}
