/*
 * Single entry point that makes the contractor windows usable: it registers the contractor and
 * parameter forms and the contractor list, fills the hooks for person types, the wholesaler and
 * the tax number, then calls the registrations of currencies, banks and dialogs. All of them write
 * to the same TUslugiFormularzaKontrahenta, each to different hooks, so none overwrites another's.
 */
#include "contractors/ui/RejestracjaOkienKontrahentow.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/DmQORTypOsoby.h"
#include "contractors/SzukanieKontrahentow.h"
#include "contractors/WeryfikacjaNIP.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/FmQORFormularzKthParam.h"
#include "contractors/ui/FmQORWykazKontrahentow.h"
#include "contractors/ui/RejestracjaDialogowKontrahenta.h"
#include "contractors/ui/RejestracjaOkienBankow.h"
#include "contractors/ui/RejestracjaOkienWalutIKrajow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/ui/FmQORWykazElementow.h"
#include "platform/korvel/MacSetOfIntegers.h"

void ZarejestrujOknaKontrahentow()
{
    TFmQORFormularzKontrahenta::Zarejestruj();
    TFmQORFormularzKthParam::Zarejestruj();
    ZarejestrujOknoWykazu<TDmQORListaKontrahentow, TFmQORWykazKontrahentow>();

    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    uslugi.NazwaTypuOsoby = [](TDmQORWDWykazy* wykazy, int typOsId) {
        auto typ = TDmQORWDBase::Utworz<TDmQORTypOsoby>(nullptr, wykazy);
        try {
            // The load raises for an unknown id, and the hook promises an empty name instead, so
            // the exception must not leave the lambda.
            typ->Wczytaj(typOsId);
        } catch (const std::exception&) {
            // No such type: the window shows no name.
            return QString();
        }
        return typ->PodajNazwa().trimmed();
    };
    uslugi.WybierzTypyOsob = [](TDmQORWDWykazy* wykazy, TMacSetOfIntegers& zaznaczone,
                                const TMacSetOfIntegers& zablokowane, bool zmiany) {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaTypowOsob>(nullptr, false, wykazy);
        // The filter fields are set before the choice opens below.
        lista->FiltrAktywnych = 0;
        lista->CzyZmianaFiltru = false;
        // The last argument means view only, the reverse of the hook's flag: zmiany false passes
        // true. The marks come back through zaznaczone.
        return lista->WybierzElementyZZaznaczeniem(zaznaczone, true, &zablokowane, !zmiany);
    };
    uslugi.IdKontrahentaHurtowni = &PodajIdKontrahentaHurtowni;
    // The card checks a NIP by the rule the contractor import applies under the same setting.
    uslugi.KontrolaNIP = &SprawdzPoprawnoscNIP;
    ZarejestrujOknaWalutIKrajow();
    ZarejestrujOknaBankow();
    ZarejestrujDialogiKontrahenta();
}
