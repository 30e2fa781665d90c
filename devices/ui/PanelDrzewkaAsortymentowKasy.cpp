/*
 * Hosts the assortment tree inside a panel of the device window, passing refresh and read-only
 * requests down to the tree and its mark requests and change notices up to the panel's own
 * callbacks.
 */
#include "devices/ui/PanelDrzewkaAsortymentowKasy.h"

#include "goods/ui/FmQORDrzewkoAsortymentow.h"

#include <QTableView>

TPanelDrzewkaAsortymentowKasy::TPanelDrzewkaAsortymentowKasy(TDmQORListaAsortymentow& lista, QWidget* panel)
    : FDrzewko(new TFmQORDrzewkoAsortymentow(nullptr, false, nullptr, nullptr, panel, &lista))
{
    // The callback is looked up at call time, so it may be set after construction; without one the
    // tree gets null marks.
    FDrzewko->OnPodajZaznaczone = [this](TFmQORDrzewkoAsortymentow&, TMacSetOfCoords*& zaznaczone) {
        zaznaczone = OnPodajZaznaczone ? OnPodajZaznaczone() : nullptr;
    };
    FDrzewko->OnZmianaZaznaczenia = [this](TFmQORDrzewkoAsortymentow&) {
        if (OnZmianaZaznaczenia)
            OnZmianaZaznaczenia();
    };
}

TPanelDrzewkaAsortymentowKasy::~TPanelDrzewkaAsortymentowKasy()
{
    // If the parent widget has already destroyed the tree, the QPointer is null and this delete
    // does nothing.
    delete FDrzewko.data();
}

QWidget* TPanelDrzewkaAsortymentowKasy::PodajSiatke()
{
    return FDrzewko ? FDrzewko->GrAsortymenty : nullptr;
}

void TPanelDrzewkaAsortymentowKasy::OdswiezDrzewko()
{
    if (FDrzewko)
        FDrzewko->OdswiezDrzewko();
}

void TPanelDrzewkaAsortymentowKasy::UstawTylkoOdczyt(bool tylkoOdczyt)
{
    if (FDrzewko)
        FDrzewko->UstawTylkoDoOdczytu(tylkoOdczyt);
}

void TPanelDrzewkaAsortymentowKasy::Zarejestruj()
{
    TFmQORFormularzKasy::UstawDrzewkoAsortymentow([](TDmQORListaAsortymentow& lista, QWidget* panel) {
        return std::unique_ptr<TPanelDrzewkaAsortymentow>(
            std::make_unique<TPanelDrzewkaAsortymentowKasy>(lista, panel));
    });
}
