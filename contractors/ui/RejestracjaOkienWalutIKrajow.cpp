/*
 * Registers the list windows and edit forms of countries and currencies, and fills the contractor
 * window's hooks for countries, voivodeships, shipping kinds and couriers. Country hooks open a
 * fresh data module on each call, while the other three read dictionaries that the configuration
 * module already holds. Those three accept a null configuration and then give an empty list.
 */
#include "contractors/ui/RejestracjaOkienWalutIKrajow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORListaKrajow.h"
#include "contractors/DmQORListaWalut.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/QORDaneLogistyczne.h"
#include "contractors/QORDaneWojewodztwa.h"
#include "contractors/ui/FmQORFormularzKraju.h"
#include "contractors/ui/FmQORFormularzWaluty.h"
#include "contractors/ui/FmQORWykazKrajow.h"
#include "contractors/ui/FmQORWykazWalut.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/QORWDError.h"
#include "framework/ui/FmQORWykazElementow.h"

#include <QStringList>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// One dictionary of the logistics data as its entries, in dictionary order.
QStringList Nazwy(TDmQORWDWykazy* wykazy, int (TQORDaneLogistyczne::*ilosc)() const,
                  QString (TQORDaneLogistyczne::*nazwa)(int) const)
{
    // The two member pointers must belong to the same dictionary, since the count from one bounds
    // the index given to the other. With a count of 2 the entries 0 and 1 are read, and a count of
    // 0 gives an empty list.
    QStringList nazwy;
    if (wykazy == nullptr)
        return nazwy;
    const TQORDaneLogistyczne& dane = *wykazy->PodajDaneLogistyczne();
    for (int i = 0; i < (dane.*ilosc)(); ++i)
        nazwy.append((dane.*nazwa)(i));
    return nazwy;
}

} // namespace

void ZarejestrujOknaWalutIKrajow()
{
    ZarejestrujOknoWykazu<TDmQORListaKrajow, TFmQORWykazKrajow>();
    TDmQORElement::ZarejestrujFormularz<TDmQORKraj>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            // The unchecked cast relies on the factory being registered for TDmQORKraj.
            return std::make_unique<TFmQORFormularzKraju>(nullptr, static_cast<TDmQORKraj*>(&element));
        });
    ZarejestrujOknoWykazu<TDmQORListaWalut, TFmQORWykazWalut>();
    TDmQORElement::ZarejestrujFormularz<TDmQORWaluta>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzWaluty>(nullptr, static_cast<TDmQORWaluta*>(&element));
        });
    TUslugiFormularzaKontrahenta& u = TUslugiFormularzaKontrahenta::Biezace();
    u.NazwaKraju = [](TDmQORWDWykazy* w, int krajId) {
        auto kraj = TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, w);
        // There is no catch here: the hook has to raise for an unknown country, so the exception
        // from the load passes to the caller.
        kraj->Wczytaj(krajId);
        return kraj->PodajNazwa();
    };
    u.WybierzKraj = [](TDmQORWDWykazy* w, int biezacy, bool zmiany,
                       const QString& brakTekst) -> std::optional<int> {
        auto kraje = TDmQORWDBase::Utworz<TDmQORListaKrajow>(nullptr, false, w, zmiany);
        // Set before the window opens, so that the list can start on the current country.
        kraje->SzukanyId = biezacy;
        bool brak = false;
        int id = -1;
        if (!kraje->WybierzElementLubWszystkie(&brak, brakTekst, nullptr, &id))
            return std::nullopt;
        // Three outcomes stay apart: closing the list has already returned nullopt, the extra
        // button sets brak and gives -1, and choosing country 12 gives 12.
        return brak ? -1 : id;
    };
    u.Wojewodztwa = [](TDmQORWDWykazy* w) {
        // Replaces the default hook, which asks the configuration for the names by another method;
        // both give an empty list for a null configuration.
        return w != nullptr ? w->PodajDaneWojewodztw()->Wojewodztwa : QStringList{};
    };
    u.RodzajeWysylki = [](TDmQORWDWykazy* w) {
        return Nazwy(w, &TQORDaneLogistyczne::PodajIloscRodzajowWysylki,
                     &TQORDaneLogistyczne::PodajRodzajWysylki);
    };
    u.Kurierzy = [](TDmQORWDWykazy* w) {
        return Nazwy(w, &TQORDaneLogistyczne::PodajIloscKurierow, &TQORDaneLogistyczne::PodajKuriera);
    };
}
