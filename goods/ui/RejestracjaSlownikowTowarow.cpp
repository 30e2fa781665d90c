/*
 * Ties the goods dictionaries' record and list classes to the windows that show them, so the
 * framework can open a window without knowing its class. Two templates cover the regular cases,
 * one for edit forms and one for lists that differ only by their description; lists with a window
 * class of their own are registered by hand. Nothing is shown here: each registration stores a
 * function that builds the window later, when it is asked for.
 */
#include "goods/ui/RejestracjaSlownikowTowarow.h"

#include "framework/OknoWykazu.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaGrup.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORParametr.h"
#include "goods/ui/FmQORFormularzArtykulu.h"
#include "goods/ui/FmQORFormularzAsortymentu.h"
#include "goods/ui/FmQORFormularzDefinicjiKodu.h"
#include "goods/ui/FmQORFormularzGrupy.h"
#include "goods/ui/FmQORFormularzGrupyAkcyzowej.h"
#include "goods/ui/FmQORFormularzJednostki.h"
#include "goods/ui/FmQORFormularzKategorii.h"
#include "goods/ui/FmQORFormularzKoduWazonego.h"
#include "goods/ui/FmQORFormularzParametru.h"
#include "goods/ui/FmQORWykazAsortymentowZDrzewkiem.h"
#include "goods/ui/FmQORWykazParametrow.h"
#include "goods/ui/FmQORWykazSlownika.h"
#include "goods/ui/PanelParametrowKarty.h"

#include <memory>

namespace
{

template <class TElement, class TFormularz> void ZarejestrujFormularz()
{
    // TElement is both the key of the registration and the target of the cast below, so the form
    // gets the concrete record type it was written for.
    TDmQORElement::ZarejestrujFormularz<TElement>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            // The cast is unchecked: it holds only as long as the framework calls this function
            // for records of type TElement. The form has no parent widget, so the returned
            // unique_ptr is its only owner.
            return std::make_unique<TFormularz>(nullptr, static_cast<TElement*>(&element));
        });
}

template <class TLista> void ZarejestrujWykaz(const TOpisWykazuSlownika& opis)
{
    // The lambda keeps a reference to the description, not a copy, so the object passed in must
    // outlive the registration; a temporary would be gone by the time a window opens.
    TDmQORListaElementow::ZarejestrujOkno<TLista>(
        [&opis](TDmQORListaElementow& lista, int tryb) -> std::unique_ptr<TOknoWykazu> {
            return std::make_unique<TFmQORWykazSlownika>(nullptr, &lista, tryb, opis);
        });
}

} // namespace

void ZarejestrujOknaSlownikowTowarow()
{
    using namespace OpisyWykazowSlownikow;
    // Choosing many assortments is the flat list's; every other mode shows the tree.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaAsortymentow>(
        [](TDmQORListaElementow& lista, int tryb) -> std::unique_ptr<TOknoWykazu> {
            if (tryb == 3 || tryb == 4)
                return std::make_unique<TFmQORWykazSlownika>(nullptr, &lista, tryb, Asortymenty());
            return std::make_unique<TFmQORWykazAsortymentowZDrzewkiem>(nullptr, &lista, tryb);
        });
    ZarejestrujWykaz<TDmQORListaGrupAkcyzowych>(GrupyAkcyzowe());
    ZarejestrujWykaz<TDmQORListaGrup>(Grupy());
    ZarejestrujWykaz<TDmQORListaJednostek>(Jednostki());
    ZarejestrujWykaz<TDmQORListaKategorii>(Kategorie());
    ZarejestrujWykaz<TDmQORListaMagazynow>(Magazyny());
    // The parameters' window takes no description, so it cannot go through the template above.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaParametrow>(
        [](TDmQORListaElementow& lista, int tryb) -> std::unique_ptr<TOknoWykazu> {
            return std::make_unique<TFmQORWykazParametrow>(nullptr, &lista, tryb);
        });
    ZarejestrujFormularz<TDmQORJednostka, TFmQORFormularzJednostki>();
    ZarejestrujFormularz<TDmQORKodWazony, TFmQORFormularzKoduWazonego>();
    ZarejestrujFormularz<TDmQORParametr, TFmQORFormularzParametru>();
    ZarejestrujFormularz<TDmQORKategoria, TFmQORFormularzKategorii>();
    ZarejestrujFormularz<TDmQORAsortyment, TFmQORFormularzAsortymentu>();
    ZarejestrujFormularz<TDmQORArtykul, TFmQORFormularzArtykulu>();
    ZarejestrujFormularz<TDmQORGrupa, TFmQORFormularzGrupy>();
    ZarejestrujFormularz<TDmQORDefinicjaKodu, TFmQORFormularzDefinicjiKodu>();
    ZarejestrujFormularz<TDmQORGrupaAkcyzowa, TFmQORFormularzGrupyAkcyzowej>();
    // A group's form has a second use, as a filter editor, registered apart from its use for
    // editing a record.
    TDmQORGrupa::ZarejestrujFormularzFiltra(&TFmQORFormularzGrupy::EdytujJakoFiltr);
    // The panel is handed over as a bare pointer; a parent widget, when given, deletes it as Qt
    // does with its children.
    TPanelParametrow::Zarejestruj([](QWidget* rodzic) { return new TPanelParametrowKarty(rodzic); });
}
