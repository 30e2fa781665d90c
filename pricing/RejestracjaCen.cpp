/*
 * Plugs pricing code into hooks owned by other folders, so they can work with receipts, schedule
 * entries, contractor discounts and assortment rules through function pointers, lambdas and one
 * shared object. ZarejestrujUslugiCen just installs the hooks; the record modules are created
 * inside them, at the time of a call. A receipt leaves here as a plain TQORParagonKasowy value, so
 * the reader needs no database module afterwards.
 */
#include "pricing/RejestracjaCen.h"

#include "contractors/UslugiKontrahenta.h"
#include "exchange/QORParagonKasowy.h"
#include "goods/DmQORListaTowarow.h"
#include "lists/UslugiHarmWpisow.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/DmQORParagon.h"
#include "pricing/DmQORPozycjePar.h"
#include "pricing/RabatyKontrahenta.h"
#include "pricing/RegulyTowarowIAsortymentow.h"
#include "pricing/RekordHarmWpisuCen.h"

#include <memory>

namespace RejestracjaCen_detail
{

// The receipt import reads a till's receipt through the receipt record, with its payments and lines.
TQORParagonKasowy CzytajParagon(TDmQORWDWykazy& wykazy, int parId)
{
    // The record module lives for this call alone, so whatever the caller needs has to be copied
    // into p before returning.
    auto paragon = TDmQORWDBase::Utworz<TDmQORParagon>(nullptr, &wykazy);
    paragon->Wczytaj(parId);
    TQORParagonKasowy p;
    p.ParId = parId;
    p.CechyPar = paragon->PodajCechyPar();
    p.DataCzas = paragon->PodajDataCzas();
    p.Brutto = paragon->PodajBrutto();
    p.Gotowka = paragon->PodajGotowka();
    p.Czek = paragon->PodajCzek();
    p.Karta = paragon->PodajKarta();
    p.Bony = paragon->PodajBony();
    p.Waluty = paragon->PodajWaluty();
    p.NIP = paragon->PodajNIP();
    p.KodKarty = paragon->PodajKodKarty();
    TDmQORPozycjePar* linie = paragon->PodajPozycjePar();
    // The line list may be null; the flag tells such a receipt from one whose list is merely
    // empty.
    p.MaPozycje = linie != nullptr;
    for (int i = 0; linie != nullptr && i < linie->PodajLiczbePozycji(); ++i) {
        // Moves the list to line i. The getters below read the current line, so this has to come
        // first.
        linie->UstawPozycje(i);
        TQORPozycjaParagonuKasowego poz;
        poz.TowId = linie->PodajTowId();
        poz.TypPozPar = linie->PodajTypPozPar();
        poz.Stawka = linie->PodajStawke();
        poz.Ilosc = linie->PodajIlosc();
        poz.RabatKwot = linie->PodajRabatKwot();
        poz.WartoscBrutto = linie->PodajWartoscBrutto();
        p.Pozycje.push_back(poz);
    }
    return p;
}

class TRabatyCen : public TCennikiIRabaty
{
public:
    void ZapiszRabaty(TDmQORKontrahent& kontrahent, int id) override
    {
        ZapiszRabatyKontrahenta(kontrahent, id);
    }
};

} // namespace RejestracjaCen_detail

void ZarejestrujUslugiCen()
{
    UstawCzytnikParagonuKasowego(&RejestracjaCen_detail::CzytajParagon);
    UstawSzukanieParagonuKasowego([](TDmQORWDWykazy& wykazy, int kasaId, int t, TDateTime dzien, int z,
                                     int p) { return ZnajdzParagonKasy(&wykazy, kasaId, t, dzien, z, p); });
    UstawZapisNIPParagonuKasowego([](TDmQORWDWykazy& wykazy, int parId, const QString& nip) {
        auto paragon = TDmQORWDBase::Utworz<TDmQORParagon>(nullptr, &wykazy);
        // Loaded before the change, so that saving updates the existing receipt with its other
        // fields intact.
        paragon->Wczytaj(parId);
        paragon->UstawNIP(nip);
        paragon->Zapisz();
    });
    // Works on a copy of the current services and puts the whole set back, so members not assigned
    // here keep their values.
    TUslugiHarmWpisow uslugi = TUslugiHarmWpisow::Biezace();
    uslugi.UtworzWpis = [](TDmQORWDWykazy& wykazy) -> std::unique_ptr<TRekordHarmWpisu> {
        return std::make_unique<TRekordHarmWpisuCen>(wykazy);
    };
    uslugi.UsunWpis = &TDmQORHarmWpis::UsunWpis;
    uslugi.PrzywrocWpis = &TDmQORHarmWpis::PrzywrocWpis;
    TUslugiHarmWpisow::Ustaw(std::move(uslugi));
    TUslugiKontrahenta::Biezace().CennikiIRabaty = std::make_shared<RejestracjaCen_detail::TRabatyCen>();
    TDmQORListaTowarow::UstawRegulyAsortymentow(
        [](TDmQORWDWykazy& wykazy, const TMacSetOfIntegers& asortymenty, bool punkty, bool inne) {
            return CzyAsortymentyWRegulach(&wykazy, asortymenty, punkty, inne);
        });
}
