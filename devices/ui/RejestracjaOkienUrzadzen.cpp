/*
 * Connects the device windows to the rest of the program through factories and callbacks, so that
 * the framework and the exchange dialogs can use them without naming the concrete classes. One
 * function does all the registering, and the objects themselves are created later, when a
 * registered function is called. A small adapter lets the goods-code dialog work with the checkout
 * scale through its own interface.
 */
#include "devices/ui/RejestracjaOkienUrzadzen.h"

#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "devices/DmQORListaKas.h"
#include "devices/DmQORWagaPrzyKasie.h"
#include "devices/ui/FmQORFormularzFormyPlatnosci.h"
#include "devices/ui/FmQORFormularzKasy.h"
#include "devices/ui/FmQORFormularzMagazynu.h"
#include "devices/ui/FmQORWykazFormPlatnosciKASIX.h"
#include "devices/ui/FmQORWykazKas.h"
#include "devices/ui/FmQORWykazKodowWazonych.h"
#include "devices/ui/PanelDrzewkaAsortymentowKasy.h"
#include "exchange/QORImportParagonu.h"
#include "exchange/ui/FmQORImportParagonu.h"
#include "exchange/ui/FmQORKodTowaru.h"
#include "framework/ui/FmQORWykazElementow.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORMagazyn.h"

#include <QString>
#include <memory>

namespace RejestracjaOkienUrzadzen_detail
{

// The checkout scale as the goods-code dialog weighs on it.
class TWagaKoduTowaru : public TFmQORKodTowaru::TWaga
{
public:
    // Takes over the scale module, which then lives as long as the adapter.
    explicit TWagaKoduTowaru(TDmQORWDBase::TModul<TDmQORWagaPrzyKasie> waga) : FWaga(std::move(waga)) {}
    bool CzyOtwarta() override { return FWaga->CzyOtwarta(); }
    bool Otworz() override { return FWaga->Otworz(); }
    void RozpocznijWazenie() override { FWaga->RozpocznijWazenie(); }
    bool OdczytajWage(bool& zKodem, double& waga, QString& kod) override
    {
        return FWaga->OdczytajWage(zKodem, waga, kod);
    }
    void ZakonczWazenie() override { FWaga->ZakonczWazenie(); }
    void Zamknij() override { FWaga->Zamknij(); }
    QString PodajKodDomyslny() override { return FWaga->KodDomyslny; }
    // The leading :: is needed: without it the name would resolve to this one-argument method,
    // which hides the global function of the same name.
    bool CzyTowarMoznaWazyc(int towId) override { return ::CzyTowarMoznaWazyc(FWaga->WDWykazy, towId); }

private:
    TDmQORWDBase::TModul<TDmQORWagaPrzyKasie> FWaga;
};

} // namespace RejestracjaOkienUrzadzen_detail

void ZarejestrujOknaUrzadzen()
{
    TFmQORKodTowaru::UstawUtworzWage([](TDmQORWDWykazy* wykazy) -> std::unique_ptr<TFmQORKodTowaru::TWaga> {
        auto waga = TDmQORWDBase::Utworz<TDmQORWagaPrzyKasie>(nullptr, wykazy);
        // When the scale's settings do not load, the dialog is given a null pointer instead of an
        // adapter.
        if (!waga->WczytajUstawienia(false))
            return nullptr;
        return std::make_unique<RejestracjaOkienUrzadzen_detail::TWagaKoduTowaru>(std::move(waga));
    });
    TFmQORImportParagonu::UstawOpisUrzadzenia([](TQORImportParagonu& import, int kasaId) {
        auto kasa = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, import.PodajWykazy());
        kasa->Wczytaj(kasaId);
        // Number 3 with the name " Kasa A " gives "[3] Kasa A".
        return u'[' + QString::number(kasa->PodajNumer()) + QStringLiteral("] ") +
               kasa->PodajNazwe().trimmed();
    });
    ZarejestrujOknoWykazu<TDmQORListaFormPlatnosciKASIX, TFmQORWykazFormPlatnosciKASIX>();
    TDmQORElement::ZarejestrujFormularz<TDmQORFormaPlatnosciKASIX>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            // The static_cast makes no run-time check; it relies on this function being called
            // just for elements of the type it is registered under. The same holds for the device
            // and warehouse forms below.
            return std::make_unique<TFmQORFormularzFormyPlatnosci>(
                nullptr, static_cast<TDmQORFormaPlatnosciKASIX*>(&element));
        });
    TDmQORElement::ZarejestrujFormularz<TDmQORKasa>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzKasy>(nullptr, static_cast<TDmQORKasa*>(&element));
        });
    TPanelDrzewkaAsortymentowKasy::Zarejestruj();
    // Pairs the list class with the window class that shows it; a new list window needs a line
    // like this one.
    ZarejestrujOknoWykazu<TDmQORListaKas, TFmQORWykazKas>();
    ZarejestrujOknoWykazu<TDmQORListaKodowWazonych, TFmQORWykazKodowWazonych>();
    TDmQORElement::ZarejestrujFormularz<TDmQORMagazyn>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzMagazynu>(nullptr, static_cast<TDmQORMagazyn*>(&element));
        });
}
