#pragma once

#include "devices/ui/FmQORFormularzKasy.h"

#include <QPointer>
#include <memory>

class QWidget;
class TDmQORListaAsortymentow;
class TFmQORDrzewkoAsortymentow;

// The goods windows' assortment tree placed on the device window's assortments tab: the device's
// assignment set as the tree's marks, read-only without the right to assign.
class TPanelDrzewkaAsortymentowKasy : public TPanelDrzewkaAsortymentow
{
public:
    TPanelDrzewkaAsortymentowKasy(TDmQORListaAsortymentow& lista, QWidget* panel);
    ~TPanelDrzewkaAsortymentowKasy() override;

    QWidget* PodajSiatke() override;
    void OdswiezDrzewko() override;
    void UstawTylkoOdczyt(bool tylkoOdczyt) override;

    // Puts the panel behind the device window's seam.
    static void Zarejestruj();

private:
    // The panel's layout owns the tree; it is freed here all the same, before the window's lists go.
    QPointer<TFmQORDrzewkoAsortymentow> FDrzewko;
};
