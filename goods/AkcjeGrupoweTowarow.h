#pragma once

#include <QString>
#include <vector>

class TDmQORListaTowarow;

// The items of the goods list's group-operation menu, in the order of the popup.
enum TAkcjaGrupowa : int {
    agZmianaAsortymentu,
    agZmianaKategorii,
    agZmianaParametru,
    agMarzaRabatNarzut,
    agZmianaStawkiVAT,
    agZmianaDrukarkiKuchennej,
    agZmianaProfiluPrtMag,
    agUkrycNaKasie,
    agKlonowanie,
    agDodRabatNaKasach,
    agPrzypisanieProducenta,
    agZmianaStatusu,
    agWydrukEtykiet,
    agWydrukEtykietZdalneZarzadzanie,
    agWysylajNaUrzadzenia,
    agWysylacNaSklepInternetowy,
    agAktwynyWSklepieInter,
    agRodzajStrat,
    agGastroDomyslnaKolejnoscWydruku,
    agPodlegaOO,
    agAktualizacjaDoZamknietejZmianyFiskalnej,
    agZmianaJednoskiMiary,
    agZmianaKodCNAkcyza,
    agZmianaMPP,
    agZmianaGTU,
    agWeryfikacjaTowarowZTurnelo,
    agPrzypisanieKraju,
    agZywnosc,
    agOplataCukrowa,
    agLiczbaAkcji
};

struct TOpisAkcjiGrupowej {
    const char16_t* Nazwa;   // the item's name, "PMIAkcja..."
    const char16_t* Podpis;  // design caption
    const char16_t* IdPodpisu; // translation id; null keeps the design caption
};
const TOpisAkcjiGrupowej& OpisAkcjiGrupowej(int akcja);

// Whether an item is shown and may be chosen, for the logged-in user and the list's restrictions.
struct TStanAkcjiGrupowej {
    bool Widoczna = true;
    bool Dostepna = true;
};
std::vector<TStanAkcjiGrupowej> PodajStanyAkcjiGrupowych(TDmQORListaTowarow& lista);
