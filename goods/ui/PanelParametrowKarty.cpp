/*
 * Adapts the framework's parameter panel to the interface the goods card uses, forwarding calls to
 * one embedded TFmQORParametry. Values travel through Czytnik and Pisarz, which reach the inner
 * panel only in OdswiezParametry.
 */
#include "goods/ui/PanelParametrowKarty.h"

#include "framework/ui/FmQORParametr.h"
#include "framework/ui/FmQORParametry.h"

#include <QVBoxLayout>

TPanelParametrowKarty::TPanelParametrowKarty(QWidget* rodzic) : TPanelParametrow(rodzic)
{
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    FPanel = new TFmQORParametry(nullptr);
    FPanel->setParent(this);
    uklad->addWidget(FPanel);
    // Needed because setParent hides a widget.
    FPanel->show();
}

TPanelParametrowKarty::~TPanelParametrowKarty()
{
    // Deleted before the base destructor runs; the panel leaves its parent's child list, so it is
    // not deleted twice.
    delete FPanel;
}

void TPanelParametrowKarty::UsunParametry()
{
    FPanel->UsunParametry();
}

int TPanelParametrowKarty::PodajLiczbeParametrow()
{
    return FPanel->PodajLiczbeParametrow();
}

int TPanelParametrowKarty::PodajIdParametru(int indeks)
{
    return FPanel->PodajParametr(indeks)->IdParametru;
}

int TPanelParametrowKarty::PodajIndeksAktywnego()
{
    return FPanel->PodajIndeksAktywnego();
}

void TPanelParametrowKarty::PokazParametr(int indeks)
{
    FPanel->PokazParametr(indeks);
}

void TPanelParametrowKarty::DodajParametrListy(int id, const QString& nazwa, const QStringList& teksty,
                                               const QList<int>& wartosci)
{
    // The inner panel takes values before texts, the reverse of this interface.
    FPanel->DodajParametrListy(id, nazwa, wartosci, teksty);
}

void TPanelParametrowKarty::DodajParametrZakresu(int id, const QString& nazwa, int od, int doWartosci)
{
    FPanel->DodajParametrZakresu(id, nazwa, od, doWartosci);
}

void TPanelParametrowKarty::UlozParametry(bool zLiterami)
{
    FPanel->UlozParametry(zLiterami);
}

void TPanelParametrowKarty::OdswiezParametry()
{
    // Cleared first, so a removed reader or writer stops being used. The lambdas hold copies:
    // assigning Czytnik or Pisarz later has no effect until this method runs again.
    FPanel->OnPodajWartosc = nullptr;
    FPanel->OnUstawWartosc = nullptr;
    if (Czytnik)
        FPanel->OnPodajWartosc = [czytnik = Czytnik](TFmQORParametry*, int id, int& wartosc) {
            wartosc = czytnik(id);
        };
    if (Pisarz)
        FPanel->OnUstawWartosc = [pisarz = Pisarz](TFmQORParametry*, int id, int wartosc) {
            pisarz(id, wartosc);
        };
    FPanel->OdswiezParametry();
}
