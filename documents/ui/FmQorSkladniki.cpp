/*
 * Shows a modal checklist and turns its ticks into a set of ids. WybierzSkladniki builds the
 * window, hands it the caller's list and set through UstawSkladniki, and runs it; the grid
 * callbacks and the button handler then work on that list through borrowed pointers. Each tick
 * goes straight into the caller's list as it is clicked, whereas the set changes only when OK is
 * accepted. UstawSkladniki has to run before the window is shown, because the button actions rely
 * on both pointers.
 */
#include "documents/ui/FmQorSkladniki.h"

#include "documents/QORListaSkladnikow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QKeySequence>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace FmQorSkladniki_detail
{

const QString Sekcja = u"QorWyDok_FQorSkld_001"_s;

// The ids are plain ASCII, but the default captions hold Polish letters, such as the ł in
// "Składniki", and so must be decoded as UTF-8.
QString Tekst(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

} // namespace FmQorSkladniki_detail

namespace ws = FmQorSkladniki_detail;

// An empty registry key leaves nowhere to store defaults, so MoznaZapisac becomes false and
// ModyfikujPrzyciski hides the "Zapisz" button.
TFmQorSkladniki::TFmQorSkladniki(QWidget* owner, bool pokazDomyslne, const QString& kluczRejestru,
                                 TDmQORWDBase* wykazy)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy), KluczRejestru(kluczRejestru),
      MoznaZapisac(!kluczRejestru.isEmpty()), PokazDomyslne(pokazDomyslne)
{
    setObjectName(u"FmQorSkladniki"_s);
    setWindowTitle(ws::Tekst("Caption", "Składniki"));
    resize(415, 607);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    HdSkladniki = new TMHeader(PodajObszar());
    HdSkladniki->setObjectName(u"HdSkladniki"_s);
    HdSkladniki->GetSections().Add(u"Skladniki"_s, ws::Tekst("HdSkladnikiSections1Title", "Składniki"), 50,
                                   true, false, Qt::AlignHCenter | Qt::AlignVCenter);
    uklad->addWidget(HdSkladniki);
    GrSkladniki = new TMTextGrid(PodajObszar(), HdSkladniki, u"GrSkladniki"_s);
    GrSkladniki->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrSkladniki->setShowGrid(false);
    uklad->addWidget(GrSkladniki, 1);
    // The one column spans the grid.
    HdSkladniki->setStretchLastSection(true);
    // The list pointer is null until UstawSkladniki runs; a request before that, or for a row
    // outside the list, leaves the text as it came.
    GrSkladniki->OnGetText = [this](int, int r, QString& t) {
        if (Skladniki && r >= 0 && r < Skladniki->PodajIlosc())
            t = Skladniki->PodajSkladnik(r).Nazwa;
    };
    GrSkladniki->OnGetEditStyle = [](int, int) { return int(TMTextGrid::esCheckBox); };
    GrSkladniki->OnGetCheckState = [this](int, int r, bool& z, bool& m) {
        m = true;
        z = Skladniki && r >= 0 && r < Skladniki->PodajIlosc() && Skladniki->PodajSkladnik(r).Wybrany;
    };
    GrSkladniki->OnButtonClick = [this](int, int r, bool z) {
        if (!Skladniki || r < 0 || r >= Skladniki->PodajIlosc())
            return;
        Skladniki->PodajSkladnik(r).Wybrany = z;
        GrSkladniki->viewport()->update();
        UstawStanKontrolek();
    };

    const struct {
        const char* Nazwa;
        const char* Id;
        const char* Tekst;
        QKeySequence Klawisz;
    } przyciski[] = {
        {"Ok", "StatBarButtonsOkText", "OK", QKeySequence(Qt::Key_F2)},
        {"Anuluj", "StatBarButtonsAnulujText", "Anuluj", QKeySequence(Qt::Key_Escape)},
        {"Wszystkie", "StatBarButtonsWszystkieText", "Wszystkie", QKeySequence(Qt::Key_Insert)},
        {"Zadna", "StatBarButtonsZadnaText", "Żadna", QKeySequence(Qt::Key_Delete)},
        {"Zapisz", "StatBarButtonsZapiszText", "Zapisz jako domyślne", QKeySequence(Qt::ALT | Qt::Key_F2)},
    };
    for (const auto& p : przyciski) {
        const QString nazwa = QString::fromLatin1(p.Nazwa);
        // A button the bar already has under this name is reused and just gets this window's
        // caption; its shortcut is not touched here.
        TMStatusButton* b = StatBar->FindButton(nazwa);
        if (!b)
            b = StatBar->AddButton(nazwa, QString::fromUtf8(p.Tekst), p.Klawisz);
        b->SetText(ws::Tekst(p.Id, p.Tekst));
    }
    // The chooser's own language section also names the base's field buttons.
    PrzetlumaczPrzyciski(ws::Sekcja, PrzyciskiPol());
    if (!StatBar->FindButton(u"Domyslne"_s))
        StatBar->AddButton(u"Domyslne"_s, u"Domyślne"_s, QKeySequence(Qt::Key_F3));
}

// Both objects stay the caller's and must outlive the window. An empty set means that no choice
// was passed in, so the ticks already in the list stand. Otherwise the set decides every tick:
// with ids 1, 2 and 5 in the list and the set {2, 5}, entry 1 is unticked and the other two are
// ticked.
void TFmQorSkladniki::UstawSkladniki(TQORListaSkladnikow* skladniki, TMacSetOfIntegers* wybrane)
{
    Skladniki = skladniki;
    Wybrane = wybrane;
    if (!Wybrane->GetIsEmpty())
        for (int i = 0; i < Skladniki->PodajIlosc(); ++i)
            Skladniki->PodajSkladnik(i).Wybrany = Wybrane->Contains(Skladniki->PodajSkladnik(i).Id);
    GrSkladniki->setFont(font());
    GrSkladniki->SetRowCount(Skladniki->PodajIlosc());
    GrSkladniki->viewport()->update();
}

// Guards OK: an accepted choice with no ticks would leave an empty set, which UstawSkladniki takes
// as no choice at all.
bool TFmQorSkladniki::CzyJestWybrany() const
{
    for (int i = 0; i < Skladniki->PodajIlosc(); ++i)
        if (Skladniki->PodajSkladnik(i).Wybrany)
            return true;
    return false;
}

void TFmQorSkladniki::AkceptujWybor()
{
    // The set is rebuilt from nothing, so ids that were unticked, or that have no entry in this
    // list, drop out.
    Wybrane->Clear();
    for (int i = 0; i < Skladniki->PodajIlosc(); ++i)
        if (Skladniki->PodajSkladnik(i).Wybrany)
            Wybrane->Add(Skladniki->PodajSkladnik(i).Id);
}

// Stores the current ticks, accepted or not; the caller's set stays as it was and the window stays
// open.
void TFmQorSkladniki::ZapiszJakoDomyslne()
{
    ZapiszSkladnikiWRejestrze(Wykazy, *Skladniki, KluczRejestru);
}

void TFmQorSkladniki::PrzywrocDomyslne()
{
    if (!Wybrane->GetIsEmpty())
        for (int i = 0; i < Skladniki->PodajIlosc(); ++i)
            Skladniki->PodajSkladnik(i).Wybrany = Skladniki->PodajSkladnik(i).Domyslny;
    GrSkladniki->viewport()->update();
}

void TFmQorSkladniki::Zaznacz(bool wybrany)
{
    for (int i = 0; i < Skladniki->PodajIlosc(); ++i)
        Skladniki->PodajSkladnik(i).Wybrany = wybrany;
    GrSkladniki->viewport()->update();
}

void TFmQorSkladniki::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The base goes first, so that the visibility and enabled state set below are the last word on
    // these two buttons.
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    for (const auto& [nazwa, jest] :
         {std::pair{u"Zapisz"_s, MoznaZapisac}, std::pair{u"Domyslne"_s, PokazDomyslne}})
        if (TMStatusButton* b = bar->FindButton(nazwa)) {
            b->SetVisible(jest);
            b->SetEnabled(jest);
        }
}

// Returns true once a press has been carried out and false when OK or "Anuluj" is refused. Just
// those two heed akcjaDozwolona; names not known here go on to the base class.
bool TFmQorSkladniki::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const QString nazwa = przycisk->GetName();
    // The constructor asks for this button as "Ok", hence the comparison that ignores letter case.
    if (nazwa.compare(u"OK"_s, Qt::CaseInsensitive) == 0) {
        if (!akcjaDozwolona)
            return false;
        if (!CzyJestWybrany()) {
            TxTools::MsgBox(ws::Tekst("MsgBrakWybranego", "Brak wybranego składnika"),
                            ws::Tekst("MsgUwaga", "Uwaga"), 48);
            return false;
        }
        // The set must be filled before the modal result is set, as the caller reads it once
        // WybierzSkladniki returns true for result 1.
        AkceptujWybor();
        UstawWynikModalny(1);
        return true;
    }
    if (nazwa == u"Anuluj"_s) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    if (nazwa == u"Wszystkie"_s || nazwa == u"Zadna"_s) {
        Zaznacz(nazwa == u"Wszystkie"_s);
        return true;
    }
    if (nazwa == u"Zapisz"_s) {
        ZapiszJakoDomyslne();
        return true;
    }
    if (nazwa == u"Domyslne"_s) {
        PrzywrocDomyslne();
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool WybierzSkladniki(TDmQORWDBase* wykazy, TQORListaSkladnikow& skladniki, TMacSetOfIntegers& wybrane,
                      bool pokazDomyslne, const QString& kluczRejestru)
{
    auto okno = std::make_unique<TFmQorSkladniki>(nullptr, pokazDomyslne, kluczRejestru, wykazy);
    okno->UstawSkladniki(&skladniki, &wybrane);
    okno->WczytajUstawienia(u"Okna/SkladnikiWyDo"_s);
    // The result is kept before the window settings are saved, which happens after OK and after
    // cancelling alike.
    const bool wynik = okno->ShowModal() == 1;
    okno->ZapiszUstawienia(u"Okna/SkladnikiWyDo"_s);
    return wynik;
}
