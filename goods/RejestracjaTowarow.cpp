/*
 * Connects goods code to hooks that the configuration module and the goods list expose, so those
 * classes need not depend on the code supplied here. The dictionary lists are registered first,
 * followed by the three callbacks.
 */
#include "goods/RejestracjaTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/SlownikiKonfiguracji.h"
#include "platform/qordb/QORBazaDanych.h"

void ZarejestrujUslugiTowarow()
{
    ZarejestrujSlownikiKonfiguracji();
    TDmQORWDWykazy::UstawKonfiguracjeShoper(
        [](TDmQORWDWykazy& wykazy) { return CzyKonfiguracjaShoperKompletna(&wykazy); });
    // The commands object is built and loaded anew on each call, so the reader keeps no copy
    // between calls.
    TDmQORListaTowarow::UstawCzytnikBlokad([](TDmQORWDWykazy& wykazy) {
        TQORPoleceniaCentraliDlaSklepu polecenia(&wykazy);
        polecenia.Wczytaj();
        return polecenia.SpecjalneBlokadyWSklepie;
    });
    TDmQORListaTowarow::UstawWeryfikacjeHasla([](TQORBazaDanych& baza, int rodzaj, bool pytaj) {
        baza.WeryfikacjaHaslaPrzedOperacjaSerwisowa(rodzaj, pytaj);
    });
}
