/*
 * Connects the pricing windows and rules to the goods, contractor and list code by storing
 * callbacks in their registries. ZarejestrujOknaCen does the wiring and has to run before those
 * callbacks are needed; windows returned by the factories are created only when a factory is
 * called. The contractor callbacks work on the pricing objects of the record they are given, so
 * they keep no state of their own. PokazHarmonogramTowaru opens the schedule entries of one goods
 * item, either in a background list or in a directly browsed one.
 */
#include "pricing/ui/RejestracjaOkienCen.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/DmQORElement.h"
#include "goods/AkcjeGrupoweTowarow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/OknoOkresuStawekAkcyzowych.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_HarmWpisy.h"
#include "lists/WyborWzorcaDokumentu.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/DmQORListaHarmWpisow.h"
#include "pricing/QORGrupowaZmianaStawkiVAT.h"
#include "pricing/QORGrupoweNarzucanieMarzy.h"
#include "pricing/QORRabatyNaTowaryProducenta.h"
#include "pricing/QORRabatyNaWybraneTowary.h"
#include "pricing/QORZmianaDodRabatNaKasach.h"
#include "pricing/RabatyKontrahenta.h"
#include "pricing/RegulyTowarowIAsortymentow.h"
#include "pricing/ui/FmQORCzyImportowacZInwMobilnego.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "pricing/ui/FmQORGrupowaZmianaStawkiVAT.h"
#include "pricing/ui/FmQORGrupoweNarzucanieMarzy.h"
#include "pricing/ui/FmQORTabelaAkcyzowa.h"
#include "pricing/ui/FmQORWykKontrRabatyIStCenyTowarow.h"
#include "pricing/ui/FmQORWykazHarmWpisow.h"
#include "pricing/ui/FmQORZmianaDodRabatNaKasach.h"

#include <memory>

namespace RejestracjaOkienCen_detail
{

// The goods card's warnings before goods are deleted or moved to another assortment.
class TRegulyZCen : public TRegulyLojalnosciowe
{
public:
    // The last two arguments are always opposites: punktowe true passes true and false, punktowe
    // false passes false and true, so one call asks for one kind of rule.
    bool CzyRegulyDlaAsortymentow(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& asortymenty,
                                  bool punktowe) override
    {
        return CzyAsortymentyWRegulach(wykazy, asortymenty, punktowe, !punktowe);
    }
    // This program keeps the points itself.
    bool CzyPunktyOnline(TDmQORWDWykazy*) override { return false; }
    QString PodajRegulyZTowarem(TDmQORWDWykazy* wykazy, int towId, bool punktowe) override
    {
        QString tekst;
        if (punktowe)
            PodajRegulyPunktoweTowaru(wykazy, towId, tekst);
        else
            PodajRegulyTowaru(wykazy, towId, tekst);
        return tekst;
    }
};

// The contractor window edits the producer discounts of both sides and the recipient's price list (its
// producer discounts and chosen goods) in the record's objects; the contractor's save writes them.
void UstawRabatyKontrahenta(TUslugiFormularzaKontrahenta& u)
{
    // An empty result means no discount is set for the producer, which differs from a set discount
    // of zero. Index 1 selects the supplier's side and 0 the recipient's.
    u.RabatProducenta = [](TDmQORKontrahent& k, bool dostawca, int prodId) -> std::optional<Currency> {
        Currency rabat;
        if (PodajRabatyProducentow(k, dostawca ? 1 : 0).PodajRabatProducenta(prodId, rabat))
            return rabat;
        return std::nullopt;
    };
    // No value removes the producer's entry instead of storing zero, so that "no discount" and
    // "zero discount" stay distinct.
    u.UstawRabatProducenta = [](TDmQORKontrahent& k, bool dostawca, int prodId,
                                std::optional<Currency> rabat) {
        auto& producenci = PodajRabatyProducentow(k, dostawca ? 1 : 0);
        if (rabat)
            producenci.UstawRabatProducenta(prodId, *rabat);
        else
            producenci.UsunProducenta(prodId);
    };
    u.ProducenciZRabatem = [](TDmQORKontrahent& k, bool dostawca) {
        TMacSetOfIntegers producenci;
        PodajRabatyProducentow(k, dostawca ? 1 : 0).PodajProducentow(producenci);
        return QList<int>(producenci.Values().begin(), producenci.Values().end());
    };
    u.KopiujCennik = KopiujCennikOdbiorcy;
    // Clears side 0 and the chosen goods; the supplier's producer discounts, side 1, are not
    // touched.
    u.WyczyscCennik = [](TDmQORKontrahent& k) {
        PodajRabatyProducentow(k, 0).Wyczysc();
        PodajRabatyNaWybraneTowary(k).Wyczysc();
    };
    u.PokazRabatyIStaleCenyTowarow = PokazRabatyIStaleCeny;
}

} // namespace RejestracjaOkienCen_detail

void ZarejestrujOknaCen()
{
    RejestracjaOkienCen_detail::UstawRabatyKontrahenta(TUslugiFormularzaKontrahenta::Biezace());
    // The window gets a plain pointer to the list, so the list must outlive it; the returned
    // unique_ptr carries ownership of the window alone.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaHarmWpisow>(
        [](TDmQORListaElementow& lista, int tryb) -> std::unique_ptr<TOknoWykazu> {
            return std::make_unique<TFmQORWykazHarmWpisow>(nullptr, tryb, &lista);
        });
    TOknaPomocniczeTowaru::UstawPokazHarmonogramZmianCen([](TDmQORWDWykazy* wykazy, int towId) {
        PokazHarmonogramTowaru(wykazy, towId, wykazy->CzyNowyWykazDokumentow());
    });
    TUslugiKartyTowaru::Biezace().Reguly = std::make_shared<RejestracjaOkienCen_detail::TRegulyZCen>();
    UstawWyborDanychInwMobilnego([](TDmQORWDWykazy* wykazy, const QString& tytul) {
        return WybierzDokumentZWykazuWTle(wykazy, TypDanychInwMobilnego, tytul);
    });
    TDmQORElement::ZarejestrujFormularz<TDmQORHarmWpis>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            // The cast is unchecked and rests on the type named in the registration, so the two
            // must be changed together.
            return std::make_unique<TFmQORFormularzHarmWpisu>(nullptr,
                                                              static_cast<TDmQORHarmWpis*>(&element));
        });
    TOknoOkresuStawekAkcyzowych::Zarejestruj(
        [](TDmQORWDWykazy* wykazy, TDateTime& odDaty, Currency& stawka, bool minimumUzywane,
           bool procentUzywany, TMCustomDataSet& tabela, Currency& minimum, Currency& procent) {
            // The callback receives minimum before percent, while this function takes percent
            // before minimum, and the two flags are turned round likewise. Each pair shares one
            // type, so the compiler would not notice a swap.
            return DodajOkresStawekAkcyzowych(wykazy, odDaty, stawka, procent, minimum, tabela,
                                              procentUzywany, minimumUzywane);
        },
        [](TDmQORWDWykazy* wykazy, Currency& stawka, Currency& procent, bool minimumUzywane,
           bool procentUzywany, Currency& minimum, TDateTime odDaty) {
            // The date arrives by value here, unlike when a period is added, so a date changed
            // during the edit does not reach the caller. The two flags change places again.
            return EdytujOkresStawekAkcyzowych(wykazy, stawka, procent, odDaty, minimum, procentUzywany,
                                               minimumUzywane);
        });
    TFmQORZmianaDodRabatNaKasach::Zarejestruj();
    // The goods list is refreshed only when the change reports true; otherwise it is left as it
    // is. The VAT and margin actions below follow the same pattern.
    TDmQORListaTowarow::UstawOperacje(agDodRabatNaKasach, [](TDmQORListaTowarow& lista) {
        if (PokazZmianeDodRabatNaKasach(lista.PodajWykazy(), lista.ZaznaczoneTowary))
            lista.OdswiezPoAkcjiGrupowej();
    });
    TFmQORGrupowaZmianaStawkiVAT::Zarejestruj();
    // Unlike the other two group actions, this one also passes on the first selected item.
    TDmQORListaTowarow::UstawOperacje(agZmianaStawkiVAT, [](TDmQORListaTowarow& lista) {
        if (OtworzGrupowaZmianeStawkiVAT(lista.PodajWykazy(), lista.ZaznaczoneTowary, lista.PierwszyZaznaczony))
            lista.OdswiezPoAkcjiGrupowej();
    });
    TFmQORGrupoweNarzucanieMarzy::Zarejestruj();
    TDmQORListaTowarow::UstawOperacje(agMarzaRabatNarzut, [](TDmQORListaTowarow& lista) {
        if (PokazGrupoweNarzucanieMarzy(lista.PodajWykazy(), lista.ZaznaczoneTowary))
            lista.OdswiezPoAkcjiGrupowej();
    });
}

void PokazHarmonogramTowaru(TDmQORWDWykazy* wykazy, int towId, bool wykazWTle)
{
    if (wykazWTle) {
        auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_HarmWpisy>(wykazy, 0, -1);
        // The goods item and the browsing mode are set before the window is shown, so it opens
        // already limited to that item.
        lista->UstawTowar(towId);
        lista->PodajDzialanieOkna().UstawPrzegladanie();
        lista->PokazOkno();
        return;
    }
    auto lista = TDmQORWDBase::Utworz<TDmQORListaHarmWpisow>(nullptr, wykazy);
    // Again the filter goes in first, because browsing starts with the next call.
    lista->FiltrTowaru = towId;
    lista->Przegladaj();
}
