/*
 * Lets the operator view or change a contractor's parameter values of one group on a working copy.
 * The constructor copies the values from the record, and the embedded panel reads and writes that
 * copy through callbacks. WybierzParametry puts the copy back into the record only when the window
 * ends with 1. With Edycja false the panel gets no write callback and OK is hidden.
 */
#include "contractors/ui/FmQORWyborParametrowKontrahenta.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/ui/FmQORParametryKth.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QFrame>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORWyborParametrowKontrahenta_detail
{

const QString Sekcja = u"QorWyDok_FQorWPK_001"_s;

} // namespace FmQORWyborParametrowKontrahenta_detail

namespace fwp = FmQORWyborParametrowKontrahenta_detail;

// Installs only the read callback, because Edycja is set after construction; DostosujKontrolke
// adds the write callback later.
TFmQORWyborParametrowKontrahenta::TFmQORWyborParametrowKontrahenta(QWidget* owner, int grupa,
                                                                   TDmQORKontrahent& kontrahent)
    : TFmQORWDDlgBase(owner), Kontrahent(kontrahent), Grupa(grupa)
{
    setObjectName(u"FmQORWyborParametrowKontrahenta"_s);
    setWindowTitle(TMLgTools::GetString(fwp::Sekcja, u"Caption"_s, u"Parametry"_s));
    resize(445, 571);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    PanTop = new QFrame(PodajObszar());
    PanTop->setObjectName(u"PanTop"_s);
    PanTop->setFrameShape(QFrame::NoFrame);
    uklad->addWidget(PanTop, 1);
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciskiWgNazw(fwp::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});
    // The copy is taken before the panel exists, so a read callback finds the record's values and
    // not an empty set.
    Wartosci = Kontrahent.PodajWartosciParametrow(Grupa);
    Panel = new TFmQORParametryKth(PanTop, Kontrahent.PodajWykazy(), Grupa);
    Panel->UstawOdczytWartosci(
        [this](TFmQORParametryKth& panel, TMacSetOfIntegers& wartosci) { PodajWartosci(panel, wartosci); });
    Panel->UtworzKontrolki();
}

void TFmQORWyborParametrowKontrahenta::PodajWartosci(TFmQORParametryKth&, TMacSetOfIntegers& wartosci)
{
    wartosci = Wartosci;
}

void TFmQORWyborParametrowKontrahenta::ZapiszWartosci(TFmQORParametryKth&, TMacSetOfIntegers& wartosci)
{
    Wartosci = wartosci;
}

// Edycja has to be set before DostosujWszystkieKontrolki, since the adjustment uses it to choose
// between editing and viewing.
bool TFmQORWyborParametrowKontrahenta::WybierzParametry(TDmQORKontrahent& kontrahent, int grupa, bool edycja)
{
    TFmQORWyborParametrowKontrahenta okno(nullptr, grupa, kontrahent);
    okno.Edycja = edycja;
    const QString klucz = u"Okna\\WybParKontr"_s;
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const int wynik = okno.ShowModal();
    okno.ZapiszUstawienia(klucz);
    if (wynik != 1)
        return false;
    // Replaces the record's whole set for this group with the edited copy, so values unselected in
    // the window disappear from it.
    kontrahent.PodajWartosciParametrow(grupa) = okno.Wartosci;
    return true;
}

void TFmQORWyborParametrowKontrahenta::DostosujKontrolke(QWidget* kontrolka)
{
    // A control inside the panel, recognised by an index of 0 or more, is treated like the panel
    // itself: the whole panel is refreshed and the base class is not asked.
    if (kontrolka == Panel || (Panel && Panel->PodajIndeksKontrolki(kontrolka) >= 0)) {
        if (Edycja)
            Panel->UstawZapisWartosci([this](TFmQORParametryKth& panel, TMacSetOfIntegers& wartosci) {
                ZapiszWartosci(panel, wartosci);
            });
        else
            Panel->UstawZapisWartosci({});
        Panel->Odswiez();
        return;
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// In view mode OK is both hidden and disabled. The base adjustment runs afterwards and therefore
// sees this state.
void TFmQORWyborParametrowKontrahenta::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TMStatusButton& ok = bar->ButtonByName(u"OK"_s);
    ok.SetVisible(Edycja);
    ok.SetEnabled(Edycja);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

void TFmQORWyborParametrowKontrahenta::AkceptujWszystkieKontrolki()
{
    // A choice made in a list that still has the focus counts.
    Panel->Akceptuj();
    TFmQORWDDlgBase::AkceptujWszystkieKontrolki();
}

bool TFmQORWyborParametrowKontrahenta::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                      bool akcjaDozwolona)
{
    // An empty result means the button was neither of the two handled there, so the base class
    // gets it.
    if (std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
