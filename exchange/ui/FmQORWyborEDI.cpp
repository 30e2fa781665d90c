/*
 * Lets the user pick the EDI converter for the operation about to run. PokazFm checks the
 * converters, shows a sorted list when the module asks for it, and writes the choice back as an
 * index into the module's own order. Cancelling throws EQORPrzerwanie, so callers must let that
 * exception end their operation.
 */
#include "exchange/ui/FmQORWyborEDI.h"

#include "config/QORSterownik.h"
#include "exchange/DmQOREDI.h"
#include "framework/Kodowanie.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace FmQORWyborEDI_detail
{

const QString Sekcja = u"QorWyDok_FQorWEdi"_s;

// Names sort by their bytes in the 8-bit code page the converters' names are written in: upper case before
// lower case, and Polish letters after every plain one.
QByteArray KluczSortowania(const QString& nazwa)
{
    QByteArray bajty = nazwa.toUtf8();
    Kodowanie::KonwertujKodowanie(bajty, Kodowanie::StronaUtf8, 0);
    return bajty;
}

} // namespace FmQORWyborEDI_detail

namespace fwb = FmQORWyborEDI_detail;

TFmQORWyborEDI::TFmQORWyborEDI(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORWyborEDI"_s);
    setWindowTitle(TMLgTools::GetString(fwb::Sekcja, u"Caption"_s, u"Wybierz format EDI"_s));
    UstawRamkeStala();
    auto* uklad = new QHBoxLayout(PodajObszar());
    LblTyp =
        new QLabel(TMLgTools::GetString(fwb::Sekcja, u"LblTypCaption"_s, u"Sterownik:"_s), PodajObszar());
    LblTyp->setObjectName(u"LblTyp"_s);
    CbTyp = new QComboBox(PodajObszar());
    CbTyp->setObjectName(u"CbTyp"_s);
    CbTyp->setMinimumWidth(260);
    uklad->addWidget(LblTyp);
    uklad->addWidget(CbTyp, 1);
    PowiazZmiane(CbTyp);
    StatBar->AddButton(u"OK"_s, u"Dalej"_s, QKeySequence(Qt::Key_F2));
    StatBar->ButtonByName(u"OK"_s).SetShortCutText(u"F2, Enter"_s);
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fwb::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});
    adjustSize();
}

void TFmQORWyborEDI::PokazFm(TDmQOREDI& edi)
{
    edi.SprawdzKonwertery(edi.PokazacListe);
    if (!edi.PokazacListe)
        return;
    TFmQORWyborEDI okno(nullptr);
    okno.CbTyp->clear();
    // Each name travels with its index in the module, because sorting breaks the link between list
    // position and driver. If driver 3 sorts first, choosing position 0 must still set driver 3.
    std::vector<std::pair<QString, int>> wybory;
    for (int i = 0; i < edi.PodajLiczbeSterownikow(); ++i)
        wybory.emplace_back(edi.PodajSterownik(i).Sterownik->Nazwa, i);
    // The stable sort keeps drivers with equal names in the module's order.
    std::stable_sort(wybory.begin(), wybory.end(), [](const auto& a, const auto& b) {
        return fwb::KluczSortowania(a.first) < fwb::KluczSortowania(b.first);
    });
    for (const auto& w : wybory)
        okno.CbTyp->addItem(w.first);
    // An index outside the list becomes -1, which matches no entry, and the last entry is then
    // preselected. With an empty list that works out as -1, no selection.
    int biezacy = edi.PodajIndeksSterownika();
    if (biezacy < 0 || biezacy >= okno.CbTyp->count())
        biezacy = -1;
    const auto znaleziony =
        std::find_if(wybory.begin(), wybory.end(), [biezacy](const auto& w) { return w.second == biezacy; });
    okno.CbTyp->setCurrentIndex(znaleziony != wybory.end() ? int(znaleziony - wybory.begin())
                                                           : int(wybory.size()) - 1);

    const QString klucz = u"Okna\\WyborEDI"_s;
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const int wynik = okno.ShowModal();
    // The window's settings are saved before the result is examined, so they are kept after a
    // cancel too.
    okno.ZapiszUstawienia(klucz);
    if (wynik != 1)
        throw EQORPrzerwanie();
    // No selection counts as position 0. With an empty list the test below fails and the module's
    // driver stays unchanged.
    const int pozycja = std::max(okno.CbTyp->currentIndex(), 0);
    if (pozycja < int(wybory.size()))
        edi.UstawSterownik(wybory[size_t(pozycja)].second);
}

void TFmQORWyborEDI::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter in the list presses OK, while Ctrl+Enter does not. The base handler runs in both
    // cases.
    if (kontrolka == CbTyp) {
        przejdzDalej = false;
        if (!ctrl)
            StatBar->DoButtonClick(&StatBar->ButtonByName(u"OK"_s));
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
    // The base receives the flag by reference and may set it again, so it is cleared a second time
    // to keep the focus from moving on.
    if (kontrolka == CbTyp)
        przejdzDalej = false;
}

bool TFmQORWyborEDI::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // A filled result means that the button was dealt with, even when the value is false; only an
    // empty one goes on to the base.
    if (std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
