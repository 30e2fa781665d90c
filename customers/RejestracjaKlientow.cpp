/*
 * Supplies the contractor code with its loyalty account and consent services, so that it can reach
 * them through interfaces without knowing the classes behind them. ZarejestrujUslugiKlientow
 * stores one object of each class in the current TUslugiKontrahenta. The objects keep no data:
 * each call works on the contractor, the id or the lists passed to it and hands the work to the
 * account, event, consent or erasure classes.
 */
#include "customers/RejestracjaKlientow.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/UslugiKontrahenta.h"
#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/QORKonfiguracjaCzyszczeniaDanychOsobowych.h"
#include "customers/QORZdarzOs.h"
#include "customers/QORZestawZgod.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <memory>

namespace RejestracjaKlientow_detail
{

class TKontaLojKontrahentow : public TKontaLojalnosciowe
{
public:
    void ZapiszKontaLoj(TDmQORKontrahent& kontrahent, int id) override
    {
        // A list never made holds no change.
        if (TDmQORListaKontLoj* lista = ZnajdzListeKontLoj(kontrahent))
            lista->ZapiszKonta(id);
    }
    void OdswiezKarteKontrahenta(TDmQORWDWykazy* wykazy, int id) override
    {
        TDmQORListaKontLoj::AktualizujKarteKontrahenta(wykazy, id);
    }
    bool CzyJestAktywneKontoLoj(TDmQORKontrahent& kontrahent) override
    {
        // This call gives the list by reference, so there is no null case as in ZapiszKontaLoj.
        return PodajListeKontLoj(kontrahent).CzyJestAktywne();
    }
    bool UniewaznijWazneKarty(TDmQORWDWykazy* wykazy, int kontoId, TDateTime teraz) override
    {
        auto konto = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, wykazy);
        konto->Wczytaj(kontoId);
        bool zmienione = false;
        for (int poz = 0; poz < konto->PodajLiczbeKart(); ++poz) {
            const TDateTime koniec = konto->PodajKoniecWaznosciKarty(poz);
            if (TDmQORKontoLoj::CzyDataPusta(koniec) || TDmQORKontoLoj::PorownajDoMinuty(teraz, koniec) > 0) {
                konto->UstawUniewazniono(poz, teraz);
                zmienione = true;
            }
        }
        // The account is written only if at least one card was marked, and the result tells the
        // caller the same.
        if (zmienione)
            konto->Zapisz();
        return zmienione;
    }
};

// Person events, consent decisions and the forgetting of a person, for every contractor save.
class TZgodyOsob : public TZgodyIDaneOsobowe
{
public:
    // No status is given, so the event never touches a consent's stored state. Zapisz writes
    // nothing for a negative id or action 0.
    void ZapiszZdarzenieOsoby(TDmQORWDWykazy* wykazy, int id, int akcja, int typOsId) override
    {
        TQORZdarzOs zdarzenie;
        zdarzenie.Inicjuj(id);
        zdarzenie.Akcja = akcja;
        zdarzenie.TypOsId = typOsId;
        zdarzenie.Zapisz(wykazy);
    }
    void ZapiszZgody(TDmQORKontrahent& kontrahent, int id, bool nowy) override
    {
        // Only decisions the window lent are recorded.
        if (kontrahent.ZgodyUdzielone == nullptr)
            return;
        TMacSetOfIntegers typy;
        kontrahent.KopiujTypyOsob(typy);
        TQORZestawZgod zestaw;
        // Loading empties the set and makes the entries, so marking the grants must follow it. A
        // granted id that none of the types lists has no entry and is not recorded.
        zestaw.WczytajDlaTypowOsob(kontrahent.PodajWykazy(), typy);
        zestaw.ZaznaczUdzielone(*kontrahent.ZgodyUdzielone);
        zestaw.FormaDec = kontrahent.FormaZgod;
        zestaw.DataDec = kontrahent.DataZgod;
        zestaw.ZapiszDecyzje(kontrahent.PodajWykazy(), id);
        // An existing contractor may still hold grants from person types he no longer has; these
        // are withdrawn after the new decisions are written.
        if (!nowy)
            WycofajZgodyNiewymagane(kontrahent.PodajWykazy(), id, typy);
    }
    bool CzyNazwaZapomniana(TDmQORWDWykazy* wykazy, const QString& nazwa) override
    {
        return TQORKonfiguracjaCzyszczeniaDanychOsobowych(wykazy).CzyNazwaZapomnianej(nazwa);
    }
    bool ZapomnijOsobe(TDmQORWDWykazy* wykazy, int id) override
    {
        return TQORKonfiguracjaCzyszczeniaDanychOsobowych(wykazy).ZapomnijOsobe(id);
    }
};

} // namespace RejestracjaKlientow_detail

void ZarejestrujUslugiKlientow()
{
    // The assignment replaces a service stored earlier, so a repeated call leaves fresh objects in
    // place, not duplicates.
    TUslugiKontrahenta::Biezace().KontaLojalnosciowe =
        std::make_shared<RejestracjaKlientow_detail::TKontaLojKontrahentow>();
    TUslugiKontrahenta::Biezace().ZgodyIDaneOsobowe =
        std::make_shared<RejestracjaKlientow_detail::TZgodyOsob>();
}
