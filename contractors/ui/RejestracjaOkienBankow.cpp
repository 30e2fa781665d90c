/*
 * Registers list windows and edit forms for banks, the firm's accounts and contractors' accounts,
 * then fills three hooks of the shared TUslugiFormularzaKontrahenta. The forms are factories keyed
 * by record type, which receive the record as a TDmQORElement and build the window around it. The
 * hooks create the data module they need on each call, except for the contractor's account list,
 * which the caller supplies and which therefore keeps the marks.
 */
#include "contractors/ui/RejestracjaOkienBankow.h"

#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/ui/FmQORFormularzBanku.h"
#include "contractors/ui/FmQORFormularzKontaBankowego.h"
#include "contractors/ui/FmQORFormularzKontaBankowegoKontr.h"
#include "contractors/ui/FmQORWykazBankow.h"
#include "contractors/ui/FmQORWykazKontBankowych.h"
#include "contractors/ui/FmQORWykazKontBankowychKontr.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/ui/FmQORWykazElementow.h"
#include "platform/korvel/KMQuery.h"

#include <memory>

void ZarejestrujOknaBankow()
{
    ZarejestrujOknoWykazu<TDmQORListaBankow, TFmQORWykazBankow>();
    TDmQORElement::ZarejestrujFormularz<TDmQORBank>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            // The cast is unchecked. It holds because the factory is registered for TDmQORBank, so
            // the type argument above and the cast must be changed together.
            return std::make_unique<TFmQORFormularzBanku>(nullptr, static_cast<TDmQORBank*>(&element));
        });
    ZarejestrujOknoWykazu<TDmQORListaKontBankowych, TFmQORWykazKontBankowych>();
    ZarejestrujOknoWykazu<TDmQORListaKontBankowychKontr, TFmQORWykazKontBankowychKontr>();
    TDmQORElement::ZarejestrujFormularz<TDmQORKontoBankowe>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzKontaBankowego>(
                nullptr, static_cast<TDmQORKontoBankowe*>(&element));
        });
    TDmQORElement::ZarejestrujFormularz<TDmQORKontoBankoweKontr>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            auto& konto = static_cast<TDmQORKontoBankoweKontr&>(element);
            // BezKontrahenta is read once, when the form is built, so it has to be set on the
            // account before editing starts.
            return std::make_unique<TFmQORFormularzKontaBankowegoKontr>(nullptr, &konto,
                                                                        konto.BezKontrahenta);
        });
    TUslugiFormularzaKontrahenta& u = TUslugiFormularzaKontrahenta::Biezace();
    u.KontaFirmy = [](TDmQORWDWykazy* w) {
        QList<TUslugiFormularzaKontrahenta::TKontoFirmy> konta;
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, w);
        lista->Wczytaj();
        // The getters take no row number and read the row the query stands on, so the cursor has
        // to walk the loaded list. An empty list gives no accounts. The braces fill TKontoFirmy by
        // position: Numer, Bank, Domyslne.
        for (lista->Query->First(); !lista->Query->GetEof(); lista->Query->Next())
            konta << TUslugiFormularzaKontrahenta::TKontoFirmy{lista->PodajOpis(), lista->PodajNazweBanku(),
                                                               lista->CzyDomyslne()};
        return konta;
    };
    // With changes allowed the rows may be marked; the count of marked rows, or -1 after browsing only.
    u.KontaBankoweKontrahenta = [](TDmQORWDWykazy*, TDmQORListaKontBankowychKontr& lista, bool zmiany) {
        // The lambda's return type is deduced, so both branches have to return int.
        if (zmiany)
            return lista.WybierzElementy(nullptr, nullptr);
        lista.Przegladaj();
        return -1;
    };
    u.PokazBank = [](TDmQORWDWykazy* w, int bankId) {
        auto bank = TDmQORWDBase::Utworz<TDmQORBank>(nullptr, w);
        // The record is loaded before its window opens, and an exception from the load goes on to
        // the caller.
        bank->Wczytaj(bankId);
        bank->EdytujBezZapisu();
    };
}
