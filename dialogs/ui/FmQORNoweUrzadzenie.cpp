/*
 * Asks which kind of shop device to add and returns it as a number. WybierzRodzajUrzadzenia
 * preselects a radio button from the caller's value, runs the window modally and writes the chosen
 * kind back after OK. The buttons and the kind numbers are tied together only by their position in
 * parallel arrays. OK depends on a button being selected, whether it is clicked or reached through
 * Enter.
 */
#include "dialogs/ui/FmQORNoweUrzadzenie.h"

#include "devices/PytanieONoweUrzadzenie.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QKeySequence>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstUrzadzenia(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorNUrz"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// Index i here belongs to button i of the arrays in Wybrany and WybierzRodzajUrzadzenia: scale,
// checker, labels, counter. Labels are 6 and the counter is 5, so the order is not numeric and all
// three arrays must change together.
constexpr int Rodzaje[4] = {2, 4, 6, 5};
} // namespace

TFmQORNoweUrzadzenie::TFmQORNoweUrzadzenie(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORNoweUrzadzenie"_s);
    setWindowTitle(TekstUrzadzenia("Caption", "Nowe urządzenie..."));
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(16, 8, 16, 8);
    const struct {
        const char* Nazwa;
        const char* Id;
        const char* Tekst;
        // Points at the member that receives the new button, so one loop can create all four.
        QRadioButton** Cel;
    } przyciski[] = {{"RbWaga", "RbWagaCaption", "&Waga", &RbWaga},
                     {"RbSprawdzarka", "RbSprawdCaption", "&Sprawdzarka cen", &RbSprawdzarka},
                     {"RbElektroEtykiety", "RbElektrCaption", "&Elektroniczne etykiety", &RbElektroEtykiety},
                     {"RbLicznik", "RbLiczniCaption", "&Licznik klientów", &RbLicznik}};
    for (const auto& p : przyciski) {
        *p.Cel = new QRadioButton(TekstUrzadzenia(p.Id, p.Tekst), PodajObszar());
        (*p.Cel)->setObjectName(QString::fromLatin1(p.Nazwa));
        PowiazZmiane(*p.Cel);
        uklad->addWidget(*p.Cel);
    }
    StatBar->AddButton(u"OK"_s, u"Dalej"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    // The window numbers its own six buttons, the base's four field buttons among them.
    PrzetlumaczPrzyciski(u"QorWyDok_FQorNUrz"_s,
                         {u"PrevCtrl"_s, u"NextCtrl"_s, u"Enter"_s, u"CtrlEnter"_s, u"OK"_s, u"Anuluj"_s});
    // The window is at least 202 wide and grows when the translated texts need more room.
    resize(std::max(202, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

int TFmQORNoweUrzadzenie::Wybrany() const
{
    const QRadioButton* const przyciski[4] = {RbWaga, RbSprawdzarka, RbElektroEtykiety, RbLicznik};
    for (int i = 0; i < 4; ++i)
        if (przyciski[i]->isChecked())
            return Rodzaje[i];
    return 0;
}

// Enter on a radio button presses OK instead of moving to another control. With nothing selected
// it is still consumed but does nothing.
void TFmQORNoweUrzadzenie::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == RbWaga || kontrolka == RbSprawdzarka || kontrolka == RbElektroEtykiety ||
        kontrolka == RbLicznik) {
        przejdzDalej = false;
        if (Wybrany() != 0)
            StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORNoweUrzadzenie::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s)) {
        const bool jest = Wybrany() != 0;
        ok->SetEnabled(jest);
        // The hint names Enter only when Enter would really confirm, which ObsluzEnter makes
        // depend on the same condition.
        ok->SetShortCutText(jest ? u"F2, Enter"_s : QString());
    }
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORNoweUrzadzenie::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        // Pending control changes are accepted first, so the test below sees the final selection.
        AkceptujWszystkieKontrolki();
        if (Wybrany() == 0)
            return false;
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORNoweUrzadzenie::WybierzRodzajUrzadzenia(int& rodzaj)
{
    // An unknown kind is replaced in the caller's variable itself. A caller that passes 3 gets the
    // scale preselected, and finds 2 in the variable even after Cancel.
    if (rodzaj != 2 && rodzaj != 4 && rodzaj != 5 && rodzaj != 6)
        rodzaj = 2;
    const QString klucz = u"Okna\\NoweUrzadzenie"_s;
    auto okno = std::make_unique<TFmQORNoweUrzadzenie>(nullptr);
    okno->WczytajUstawienia(klucz);
    QRadioButton* const przyciski[4] = {okno->RbWaga, okno->RbSprawdzarka, okno->RbElektroEtykiety,
                                        okno->RbLicznik};
    for (int i = 0; i < 4; ++i)
        if (Rodzaje[i] == rodzaj)
            przyciski[i]->setChecked(true);
    okno->DostosujWszystkieKontrolki();
    const bool ok = okno->ShowModal() == 1;
    okno->ZapiszUstawienia(klucz);
    // Without OK the button selected in the window is ignored.
    if (ok)
        rodzaj = okno->Wybrany();
    return ok;
}

void TFmQORNoweUrzadzenie::Zarejestruj()
{
    // The callback also receives the lists object, which this choice does not need.
    UstawPytajONoweUrzadzenie([](int& rodzaj, TDmQORWDWykazy*) { return WybierzRodzajUrzadzenia(rodzaj); });
}
