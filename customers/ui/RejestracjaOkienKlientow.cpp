#include "customers/ui/RejestracjaOkienKlientow.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/DmQORTypOsoby.h"
#include "contractors/WeryfikacjaNIP.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/DmQORListaZgod.h"
#include "customers/DmQORRabatyKasowe.h"
#include "customers/DmQORZgoda.h"
#include "customers/QORKonfiguracjaCzyszczeniaDanychOsobowych.h"
#include "customers/QORZestawZgod.h"
#include "customers/ui/FmQORFormularzKontaLoj.h"
#include "customers/ui/FmQORFormularzStalegoKlienta.h"
#include "customers/ui/FmQORFormularzTypuOsoby.h"
#include "customers/ui/FmQORFormularzZgody.h"
#include "customers/ui/FmQORWykazKontLojalnosciowych.h"
#include "customers/ui/FmQORWykazTypowOsob.h"
#include "customers/ui/FmQORWykazZgod.h"
#include "customers/ui/FmQORZgodyKontrahenta.h"
#include "customers/ui/KontaLojKlientow.h"
#include "exchange/ui/FmQORKodTowaru.h"
#include "framework/DmQORElement.h"
#include "framework/ui/FmQORWykazElementow.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <memory>

void ZarejestrujOknaKlientow()
{
    TDmQORElement::ZarejestrujFormularz<TDmQORKontoLoj>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzKontaLoj>(nullptr, static_cast<TDmQORKontoLoj*>(&element));
        });
    ZarejestrujOknoWykazu<TDmQORListaKontLoj, TFmQORWykazKontLojalnosciowych>();
    ZarejestrujKontaLojKlientow();
    TDmQORElement::ZarejestrujFormularz<TDmQORZgoda>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzZgody>(nullptr, static_cast<TDmQORZgoda*>(&element));
        });
    ZarejestrujOknoWykazu<TDmQORListaZgod, TFmQORWykazZgod>();
    TDmQORElement::ZarejestrujFormularz<TDmQORTypOsoby>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzTypuOsoby>(nullptr,
                                                              static_cast<TDmQORTypOsoby*>(&element));
        });
    ZarejestrujOknoWykazu<TDmQORListaTypowOsob, TFmQORWykazTypowOsob>();
    // A regular customer (under the loyalty discount rules) gets his short window, everybody else the
    // contractor window; the edit switches between the two.
    TDmQORKontrahent::ZarejestrujOkno(
        [](TDmQORKontrahent& k, bool stalyKlient) -> std::unique_ptr<TOknoKontrahenta> {
            if (stalyKlient)
                return std::make_unique<TFmQORFormularzStalegoKlienta>(nullptr, &k);
            return std::make_unique<TFmQORFormularzKontrahenta>(nullptr, &k);
        });
    // The short window checks a NIP by the rule of the contractor card and the contractor import.
    TFmQORFormularzStalegoKlienta::UstawSprawdzNIP(&SprawdzPoprawnoscNIP);
    TUslugiFormularzaKontrahenta& kontrahent = TUslugiFormularzaKontrahenta::Biezace();
    kontrahent.CzyBrakWymaganejZgody = [](TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& typy,
                                          const TMacSetOfIntegers* udzielone) {
        TQORZestawZgod zestaw;
        zestaw.WczytajDlaTypowOsob(wykazy, typy);
        zestaw.ZaznaczUdzielone(udzielone != nullptr ? *udzielone : TMacSetOfIntegers());
        return zestaw.CzyBrakWymaganej();
    };
    kontrahent.PokazZgody = [](TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& typy,
                               bool mozeRejestrowac, bool mozeZapomniec) {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy);
        k->Wczytaj(kontrId);
        bool zmiana = false, zapomnij = false;
        PokazZgody(wykazy, {kontrId, k->PodajNazwa(), k->CzyOsobaZapomniana()}, typy, mozeRejestrowac,
                   mozeZapomniec, zmiana, zapomnij);
        return zapomnij ? 1 : zmiana ? 2 : 0;
    };
    // Decisions of a card being edited: handed back to its window, which lends them to the record's save.
    // "Rezygnacja" gives up decisions the record does not hold yet, so it is offered at their first
    // recording.
    kontrahent.WprowadzZgody = [](TDmQORWDWykazy* wykazy, const QString& nazwa, const TMacSetOfIntegers& typy,
                                  TMacSetOfIntegers& zgody, int& forma, double& data, bool pierwsze) {
        bool rezygnacja = false;
        TDateTime dzien(data);
        const bool ok =
            NoweZgody(wykazy, {-1, nazwa, false}, typy, pierwsze, rezygnacja, &zgody, &forma, &dzien);
        data = dzien.Value();
        return ok ? 1 : rezygnacja ? 3 : 2;
    };
    kontrahent.PokazZgodyKontrahenta = [](TDmQORWDWykazy* wykazy, int kontrId) {
        return ObsluzZgodyKontrahenta(wykazy, kontrId);
    };
    // The forgetting runs when the card is saved, whether asked at the choice or at that save.
    kontrahent.PotwierdzZapomnienie = [](TDmQORWDWykazy* wykazy, bool zapisywanaTeraz) {
        return TQORKonfiguracjaCzyszczeniaDanychOsobowych::PokazKomunikatZapominania(wykazy, true,
                                                                                     zapisywanaTeraz);
    };
    // Where the settings scan cards wherever a goods code is typed (and the special rules are off), a code is
    // tried as a card first; only a code of no card layout goes on as goods.
    TFmQORKodTowaru::UstawSprawdzenieKarty([](TDmQORRabatyKasowe& rabaty, QString& kod) {
        return rabaty.CzySkanowacKarteWszedzie() && !rabaty.ZasadySpecjalne &&
               rabaty.SprawdzKarteZKomunikatem(kod, false, true, false);
    });
}
