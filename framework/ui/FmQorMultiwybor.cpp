/*
 * Shows a modal window with a check list of the values in Lista and returns whether the user
 * accepted the choice. The grid keeps no marks of its own: its callbacks read Lista and write each
 * change to it at once. Mouse, Enter and status-bar buttons lead to the same few methods, and Ok
 * and Zapisz pass through SprawdzWybor, which stops them with an exception when nothing is chosen
 * and Tryb does not allow it. Wybierz runs the whole sequence: placement, filling, showing, and
 * saving the placement.
 */
#include "framework/ui/FmQorMultiwybor.h"

#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QApplication>
#include <QKeySequence>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
QString Tekst(const char* id, const char* domyslny)
{
    // The default is read as UTF-8 because it may hold Polish letters, as in "Składniki"; the ids
    // are plain ASCII.
    return TMLgTools::GetString(u"QorWyDok_FQorMultiwybor"_s, QString::fromLatin1(id),
                                QString::fromUtf8(domyslny));
}
} // namespace

TFmQorMultiwybor::TFmQorMultiwybor(QWidget* owner, TQORListaWartosciDoWyboru* lista, bool moznaZapisac,
                                   int tryb)
    : TFmQORWDDlgBase(owner), Lista(*lista), MoznaZapisac(moznaZapisac), Tryb(tryb)
{
    setObjectName(u"FmQorMultiwybor"_s);
    setWindowTitle(Lista.Tytul);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(360, 180);
    resize(449, 329);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    HdSkladniki = new TMHeader(PodajObszar());
    HdSkladniki->setObjectName(u"HdSkladniki"_s);
    HdSkladniki->GetSections().Add(u"Skladniki"_s, Tekst("HdSkladnikiSections1Title", "Składniki"), 50, true,
                                   false, Qt::AlignHCenter | Qt::AlignVCenter);
    HdSkladniki->setStretchLastSection(true);
    uklad->addWidget(HdSkladniki);
    GrSkladniki = new TMTextGrid(PodajObszar(), HdSkladniki, u"GrSkladniki"_s);
    GrSkladniki->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrSkladniki->setShowGrid(false);
    uklad->addWidget(GrSkladniki, 1);
    // The list's own column title replaces the translated default given when the section was
    // added.
    if (HdSkladniki->GetSections().GetCount() > 0)
        HdSkladniki->GetSections().GetItem(0)->SetTitle(Lista.TytulKolumny);

    GrSkladniki->OnGetText = [this](int, int r, QString& t) { t = Lista.PodajTekst(r); };
    GrSkladniki->OnGetEditStyle = [](int, int) { return int(TMTextGrid::esCheckBox); };
    GrSkladniki->OnGetCheckState = [this](int, int r, bool& z, bool& m) {
        // `m` lets the box be changed only on rows that exist in the list, the same range that
        // OnButtonClick checks before writing.
        m = r >= 0 && r < Lista.PodajLiczbe();
        z = Lista.CzyWybrana(r);
    };
    GrSkladniki->OnButtonClick = [this](int, int r, bool z) {
        if (r < 0 || r >= Lista.PodajLiczbe())
            return;
        Lista.UstawWybrana(r, z);
        GrSkladniki->viewport()->update();
        UstawStanKontrolek();
    };
    // A double click on a row's text chooses that value alone, and on the single chosen value accepts.
    connect(GrSkladniki, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.row() < 0 || i.row() >= Lista.PodajLiczbe())
            return;
        // Accepting through the Ok button can throw, and an exception must not leave a slot called
        // from Qt's event loop, so it is shown here.
        try {
            WybierzJeden(i.row(), QApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });

    // The names are the keys by which ObsluzPrzycisk, ModyfikujPrzyciski and WybierzJeden find the
    // buttons; renaming one here means changing it there too.
    const struct {
        const char* Nazwa;
        const char* Id;
        const char* Tekst;
        QKeySequence Klawisz;
    } przyciski[] = {
        {"Ok", "StatBarButtons1Text_00005", "OK", QKeySequence(Qt::Key_F2)},
        {"Anuluj", "StatBarButtons1Text_00006", "Anuluj", QKeySequence(Qt::Key_Escape)},
        {"Wszystkie", "StatBarButtons1Text_00007", "Wszystko", QKeySequence(Qt::Key_Insert)},
        {"Zadna", "StatBarButtons1Text_00008", "Nic", QKeySequence(Qt::Key_Delete)},
        {"Zapisz", "StatBarButtons1Text_00009", "Zapisz jako domyślne", QKeySequence(Qt::ALT | Qt::Key_F2)},
    };
    for (const auto& p : przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), Tekst(p.Id, p.Tekst), p.Klawisz);
}

bool TFmQorMultiwybor::CzyMoznaZapisac() const
{
    // Saving needs both the caller's permission and a registry key to save under. The same test
    // hides the button and guards its action.
    return MoznaZapisac && !Lista.KluczRejestru.isEmpty();
}

void TFmQorMultiwybor::DostosujKontrolke(QWidget* kontrolka)
{
    // The row count is taken from Lista on each call, so a list whose length has changed gets the
    // right number of rows.
    GrSkladniki->SetRowCount(Lista.PodajLiczbe());
    GrSkladniki->viewport()->update();
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQorMultiwybor::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The base class goes first, so that the state set below for Zapisz is the one that stays.
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    if (TMStatusButton* b = bar->FindButton(u"Zapisz"_s)) {
        b->SetVisible(CzyMoznaZapisac());
        b->SetEnabled(CzyMoznaZapisac());
    }
}

void TFmQorMultiwybor::SprawdzWybor(bool zapis)
{
    // One chosen value is enough in each mode. With none, mode 2 refuses, mode 1 asks and goes on
    // only after Yes, and other modes accept the empty choice. Refusal is an exception, so the
    // caller's next steps, closing the window or saving, are not reached.
    if (Lista.PodajLiczbeWybranych() >= 1)
        return;
    if (Tryb == 2) {
        TxTools::MsgBox(Tekst("NicNieWybrano", "Nic nie wybrano.") + u'\n' +
                            Tekst("ZaznaczJeden", "Proszę zaznaczyć przynajmniej jeden składnik."),
                        Tekst("NieZaznaczonoElementu", "Nie zaznaczono ani jednego elementu."), 48);
        throw EQORPrzerwanie();
    }
    if (Tryb == 1) {
        const QString pytanie = zapis ? Tekst("CzyZapisac", "Czy na pewno zapisać?")
                                      : Tekst("CzyZatwierdzic", "Czy na pewno zatwierdzić?");
        if (TxTools::MsgBox(Tekst("NicNieWybrano", "Nic nie wybrano.") + u'\n' + pytanie,
                            Tekst("NieZaznaczonoOpcji", "Nie zaznaczono żadnej opcji"), 36) != TxTools::idYes)
            throw EQORPrzerwanie();
    }
}

void TFmQorMultiwybor::WybierzJeden(int wiersz, bool ctrl)
{
    // With values 1 and 3 chosen, the first call for row 3 leaves 3 alone and the second accepts
    // the window. Ctrl prevents the accepting, so the row just stays chosen. Going through the
    // button keeps the checks of Ok in one place.
    if (!ctrl && Lista.PodajLiczbeWybranych() == 1 && Lista.CzyWybrana(wiersz)) {
        StatBar->ButtonByName(u"Ok"_s).DoClick();
        return;
    }
    Lista.UstawWybrane(TMacSetOfIntegers());
    Lista.UstawWybrana(wiersz, true);
    GrSkladniki->viewport()->update();
}

void TFmQorMultiwybor::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // The row is checked against the list because an empty list has no row to choose; Enter then
    // goes to the base class, as it does from other controls.
    const int wiersz = GrSkladniki->GetRow();
    if (kontrolka == GrSkladniki && wiersz >= 0 && wiersz < Lista.PodajLiczbe()) {
        przejdzDalej = false;
        WybierzJeden(wiersz, ctrl);
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

bool TFmQorMultiwybor::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Ok"_s)) {
        if (!akcjaDozwolona)
            return false;
        // The order matters: pending edits are accepted first, then the choice is checked, and the
        // result that ends the window is set last. An exception from either earlier step leaves
        // the window open.
        AkceptujWszystkieKontrolki();
        SprawdzWybor(false);
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    if (przycisk->HasName(u"Wszystkie"_s) || przycisk->HasName(u"Zadna"_s)) {
        // The set starts empty, which is already the answer for Zadna; Wszystkie fills it first.
        // Either way the whole previous choice is replaced.
        TMacSetOfIntegers wartosci;
        if (przycisk->HasName(u"Wszystkie"_s))
            Lista.PodajWszystkie(wartosci);
        Lista.UstawWybrane(wartosci);
        GrSkladniki->viewport()->update();
        return true;
    }
    if (przycisk->HasName(u"Zapisz"_s)) {
        if (!CzyMoznaZapisac())
            return false;
        AkceptujWszystkieKontrolki();
        // Passing true changes only the question asked in mode 1. No modal result is set, so the
        // window stays open after saving.
        SprawdzWybor(true);
        Lista.ZapiszDoRejestru();
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQorMultiwybor::Wybierz(TQORListaWartosciDoWyboru& lista, bool moznaZapisac, int tryb)
{
    TFmQorMultiwybor okno(nullptr, &lista, moznaZapisac, tryb);
    // Without a key the placement is not kept: an empty key would read the settings' root.
    const bool placement = !lista.KluczOkna.isEmpty();
    if (placement)
        okno.WczytajUstawienia(lista.KluczOkna);
    // Fills the grid from the list before the window is shown.
    okno.DostosujWszystkieKontrolki();
    // 1 is the result set by Ok; Anuluj sets 2, so cancelling gives false. The placement is saved
    // in both cases.
    const bool ok = okno.ShowModal() == 1;
    if (placement)
        okno.ZapiszUstawienia(lista.KluczOkna);
    return ok;
}

void TFmQorMultiwybor::Zarejestruj()
{
    // Hands the list class a function that opens this window, so the parameters of Wybierz have to
    // keep matching TOkno.
    TQORListaWartosciDoWyboru::ZarejestrujOkno(TQORListaWartosciDoWyboru::TOkno(&TFmQorMultiwybor::Wybierz));
}
