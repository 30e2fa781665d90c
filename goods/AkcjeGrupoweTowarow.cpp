/*
 * Describes the group actions on goods and works out, for a given goods list, which of them are
 * visible and which can be used. The action number ties both halves together: it indexes the table
 * of descriptions and the vector of states. A state comes from the user's rights, the restriction
 * on the list, program parameters and a few checks asked of the list and its data module. The
 * states are a snapshot, so a change in any of these needs a new call.
 */
#include "goods/AkcjeGrupoweTowarow.h"

#include "goods/DmQORWzorzec.h"

#include "config/DmQORWDWykazy.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORWzorzec.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

namespace AkcjeGrupoweTowarow_detail
{

// A row's place is its action number, so the rows must follow the order of the ag constants. A new
// action needs its constant and its row at the same place.
constexpr TOpisAkcjiGrupowej Akcje[] = {
    {u"PMIAkcjaGrupowaZmianaAsortymentu", u"Zmiana &asortymentu", u"PMIAkcjaCaption"},
    {u"PMIAkcjaGrupowaZmianaKategorii", u"Zmiana &kategorii", u"PMIAkcjaCaption_00001"},
    {u"PMIAkcjaGrupowaZmianaParametru", u"Zmiana &wartości jednego parametru", u"PMIAkcjaCaption_00002"},
    {u"PMIAkcjaGrupowaMarzaRabatNarzut", u"Ustalenie &marż / przeliczenie cen sprzedaży", u"PMIAkcjaCaption_00003"},
    {u"PMIAkcjaGrupowaZmianaStawkiVAT", u"Zmiana stawki &VAT", u"PMIAkcjaCaption_00004"},
    {u"PMIAkcjaGrupowaZmianaDrukarkiKuchennej", u"Wybór &drukarek kuchennych", u"PMIAkcjaCaption_00005"},
    {u"PMIAkcjaGrupowaZmianaProfiluPrtMag", u"Zmiana &profilu obsługi partii towarów", u"PMIAkcjaCaption_00006"},
    {u"PMIAkcjaGrupowaUkrycNaKasie", u"&Ukryć towary na Kasix 7", u"PMIAkcjaCaption_00007"},
    {u"PMIAkcjaGrupowaKlonowanie", u"K&lonowanie kartotek do wzorców przesunięć", u"PMIAkcjaCaption_00008"},
    {u"PMIAkcjaGrupowaDodRabatNaKasach", u"Zmiana &rabatów na kasach", u"PMIAkcjaCaption_00009"},
    {u"PMIAkcjaGrupowaPrzypisanieProducenta", u"Pr&zypisanie producenta", u"PMIAkcjaCaption_00010"},
    {u"PMIAkcjaGrupowaZmianaStatusu", u"Zmiana &statusu", u"PMIAkcjaCaption_00011"},
    {u"PMIAkcjaGrupowaWydrukEtykiet", u"Wydruk &etykiet", u"PMIAkcjaCaption_00012"},
    {u"PMIAkcjaWydrukEtykietZdalneZarzadzanie", u"Wydruk e&tykiet z cenami wg sklepów/magazynów",
     u"PMIAkcjaCaption_00015"},
    {u"PMIAkcjaGrupowaWysylajNaUrzadzenia", u"Ustawienie wysyłania &na urządzenia", u"PMIAkcjaCaption_00013"},
    {u"PMIAkcjaGrupowaWysylacNaSklepInternetowy", u"Wysyłać na sklep internetowy", u"PMIAkcjaCaption_00017"},
    {u"PMIAkcjaGrupowaAktwynyWSklepieInter", u"Aktywny w sklepie internetowym", u"PMIAkcjaCaption_00016"},
    {u"PMIAkcjaGrupowaRodzajStrat", u"Przypisanie rodzaju strat", u"PMIAkcjaCaption_00014"},
    {u"PMIAkcjaGrupowaGastroDomyslnaKolejnoscWydruku", u"Gastronomia - domyślna kolejność wydruku",
     u"PMIAkcjaCaption_00018"},
    {u"PMIAkcjaGrupowaPodlegaOO", u"Podlega rozliczeniu Odwrotnym Obciążeniem", u"PMIAkcjaCaption_00020"},
    {u"PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnej", u"Aktualizacja do \"zamkniętej zmiany fiskalnej\" ",
     u"PMIAkcjaCaption_00019"},
    {u"PMIAkcjaGrupowaZmianaJednoskiMiary", u"Zmiana &jednostki miary", u"PMIAkcjaCaption_00021"},
    {u"PMIAkcjaGrupowaZmianaKodCNAkcyza", u"Zmiana k&od CN i znacznika akcyzowy", nullptr},
    {u"PMIAkcjaGrupowaZmianaMPP", u"Zna&cznik mechanizmu podzielonej płatności (MPP)", nullptr},
    {u"PMIAkcjaGrupowaZmianaGTU", u"Zmiana grupy GTU", nullptr},
    {u"PMIAkcjaGrupowaWeryfikacjaTowarowZTurnelo", u"Weryfikacja towarów z Turnelo", nullptr},
    {u"PMIAkcjaGrupowaPrzypisanieKraju", u"Przypisanie kraju pochodzenia", nullptr},
    {u"PMIAkcjaGrupowaZywnosc", u"Zmiana znacznika żywność", nullptr},
    {u"PMIAkcjaGrupowaOplataCukrowa", u"Opłata cukrowa", nullptr},
};
// Catches a missing or surplus row only; two swapped rows still compile and would give each action
// the other's description.
static_assert(std::size(Akcje) == agLiczbaAkcji);

} // namespace AkcjeGrupoweTowarow_detail

// The number is used as an index without a check, so it must lie between 0 and agLiczbaAkcji - 1.
const TOpisAkcjiGrupowej& OpisAkcjiGrupowej(int akcja)
{
    return AkcjeGrupoweTowarow_detail::Akcje[akcja];
}

std::vector<TStanAkcjiGrupowej> PodajStanyAkcjiGrupowych(TDmQORListaTowarow& lista)
{
    TDmQORWDWykazy& wykazy = *lista.PodajWykazy();
    // Taken once, so every decision in this call rests on the same set of rights.
    const TQORUprawnienia prawa = lista.PodajBazeDanych()->GetUprawnienia();
    auto prawo = [&](int numer) { return prawa.Contains(numer); };
    // True when the list is not restricted. Some actions then use it for visibility, others only
    // for being enabled.
    const bool r = !lista.CzyAkcjeOgraniczone();
    // The common condition for changing goods: right 296 on an unrestricted list.
    const bool zmiany = prawo(296) && r;
    // One entry per action number; an action that no call of ustaw below covers keeps the default
    // state.
    std::vector<TStanAkcjiGrupowej> stany(agLiczbaAkcji);
    auto ustaw = [&](int akcja, bool widoczna, bool dostepna) { stany[size_t(akcja)] = {widoczna, dostepna}; };

    ustaw(agZmianaAsortymentu, r, prawo(142) && r);
    // On a restricted list these disappear; on an unrestricted one without right 296 they stay
    // visible but disabled.
    for (int a : {agZmianaKategorii, agZmianaParametru, agMarzaRabatNarzut, agZmianaStawkiVAT, agUkrycNaKasie,
                  agPodlegaOO})
        ustaw(a, r, zmiany);
    ustaw(agZmianaDrukarkiKuchennej, r, r && zmiany);
    // Hidden and disabled whatever the rights and parameters say; its row in the table still has
    // to stay, as it holds the number's place.
    ustaw(agGastroDomyslnaKolejnoscWydruku, false, false);
    // Value 2 of the parameter hides the action. The list's restriction plays no part here, so
    // right 296 is tested directly instead of through zmiany.
    const bool turnelo = wykazy.PodajParametr(589)->GetAsInteger() != 2;
    ustaw(agWeryfikacjaTowarowZTurnelo, turnelo, prawo(296) && turnelo);
    const bool partie = wykazy.CzyPracaZPartiami() && r;
    ustaw(agZmianaProfiluPrtMag, partie, partie && zmiany);
    // Cloning adds goods: the shop's special locks must allow new goods (right 12 and no "NWTW"), and head
    // office must leave the shop its transfer templates.
    ustaw(agKlonowanie, true,
          zmiany && prawo(24) && lista.CzyWolnoDodawacTowary() && CzyMoznaEdytowacWzorce(&wykazy, 1));
    // Unlike the first group, these stay visible on a restricted list and are only disabled.
    for (int a : {agDodRabatNaKasach, agPrzypisanieProducenta, agAktualizacjaDoZamknietejZmianyFiskalnej,
                  agZmianaKodCNAkcyza, agZmianaJednoskiMiary, agZmianaGTU, agZmianaMPP})
        ustaw(a, true, zmiany);
    // Right 297 is enough here: a user with 297 but not 296 can change the status while the
    // actions that depend on zmiany stay disabled.
    ustaw(agZmianaStatusu, true, (prawo(296) || prawo(297)) && r);
    const bool etykiety = lista.CzyDrukEtykiet() && r;
    ustaw(agWydrukEtykiet, true, etykiety);
    // Shops' own prices are kept only where this database manages them remotely; elsewhere the item would
    // print common prices under a shop's name.
    const bool cenySklepow = etykiety && wykazy.CzyZdalneZarzadzanieCenami();
    ustaw(agWydrukEtykietZdalneZarzadzanie, cenySklepow, cenySklepow);
    // No right is tested here, only the restriction.
    ustaw(agWysylajNaUrzadzenia, true, r);
    // With the parameter at 0 the action is hidden, even for a user who holds right 296.
    const bool straty = wykazy.PodajParametr(79)->GetAsInteger() != 0 && r;
    ustaw(agRodzajStrat, straty, straty && zmiany);
    // Right 270 is required together with either of the other two: 284 and 270 show the action,
    // 284 and 269 without 270 do not. The restriction on the list is not considered.
    const bool wysylac = (prawo(284) || prawo(269)) && prawo(270);
    ustaw(agWysylacNaSklepInternetowy, wysylac, wysylac);
    // The same pattern with 286 in place of 284, so a user holding 269 and 270 gets both shop
    // actions.
    const bool aktywny = (prawo(286) || prawo(269)) && prawo(270);
    ustaw(agAktwynyWSklepieInter, aktywny, aktywny);
    return stany;
}
