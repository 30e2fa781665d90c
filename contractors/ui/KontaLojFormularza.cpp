/*
 * Holds the one shared set of loyalty hooks, built on the first call of Biezace from defaults that
 * give no accounts and open no dialog.
 */
#include "contractors/ui/KontaLojFormularza.h"

namespace KontaLojFormularza_detail
{

TUslugiKontLojFormularza Domyslne()
{
    TUslugiKontLojFormularza u;
    u.ListaKontLoj = [](TDmQORKontrahent&) -> TListaKontLojFormularza* { return nullptr; };
    u.NoweKonto = [](TDmQORWDWykazy*) { return std::unique_ptr<TKontoLojFormularza>(); };
    u.WczytajKonto = [](TDmQORWDWykazy*, int) { return std::unique_ptr<TKontoLojFormularza>(); };
    u.EdytujKonto = [](TDmQORWDWykazy*, TKontoLojFormularza&) { return false; };
    u.AktywneKonta = [](TDmQORWDWykazy*, int) { return QList<int>{}; };
    u.WybierzKonto = [](TDmQORWDWykazy*, int, int) -> std::optional<int> { return std::nullopt; };
    u.SzczegolyKarty = [](TDmQORWDWykazy*, TKontoLojFormularza&, int, const std::array<bool, 7>&) {
        return false;
    };
    // WeryfikacjaHasla is still empty here, so a caller must test it before calling.
    return u;
}

} // namespace KontaLojFormularza_detail

TUslugiKontLojFormularza& TUslugiKontLojFormularza::Biezace()
{
    static TUslugiKontLojFormularza uslugi = KontaLojFormularza_detail::Domyslne();
    return uslugi;
}

void TUslugiKontLojFormularza::Przywroc()
{
    // Assigns into the same object, so references from Biezace stay valid while installed hooks
    // are lost.
    Biezace() = KontaLojFormularza_detail::Domyslne();
}
