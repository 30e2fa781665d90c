/*
 * Runs a window that lists the sets in a text grid, for browsing or, in choice mode, for picking
 * one. The grid holds no data of its own: its cells are read from the query inside Komplety, and
 * that query's position is the current row which buttons, menu and actions work on. Enter, double
 * click and the context menu lead to the same status-bar button handling, and an action that
 * reports success makes the list reload. The reload runs under a progress window, then puts the
 * grid, the current row and the button states back in step. WybranaNazwa carries the name to find
 * into a load and the chosen name out to the caller.
 */
#include "goods/ui/FmQORWykazKompletow.h"

#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/KolumnySiatki.h"
#include "goods/QORKomplet.h"
#include "goods/QORKomplety.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QAction>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORWykazKompletow_detail
{

const QString Sekcja = u"QorWyDok_FQORWKpl"_s;
const QString KluczOkna = u"Wykazy\\Komplety"_s;

QString Tlumacz(const QString& id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, id, tekst);
}

// The first text of an entry doubles as the query field name: the grid's text callback takes the
// section's name and passes it to FieldByName. Renaming one here without the query, or the
// reverse, breaks reading that column.
const TKolumnaSiatki Kolumny[] = {
    {u"Nazwa", u"Nazwa", u"HdDaneSections1Title_00001", 200, Qt::AlignLeft},
    {u"Poczatek", u"Tekst podpowiedzi", u"HdDaneSections1Title_00002", 50, Qt::AlignLeft},
};

} // namespace FmQORWykazKompletow_detail

namespace wkp = FmQORWykazKompletow_detail;

// Builds the controls only. The grid has no rows until PrzeladujKomplety is called, so the caller
// must do that before showing the window.
TFmQORWykazKompletow::TFmQORWykazKompletow(QWidget* owner, TDmQORWDWykazy* wykazy, bool trybWyboru)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy), Komplety(std::make_unique<TQORKomplety>(wykazy)),
      TrybWyboru(trybWyboru)
{
    setObjectName(u"FmQORWykazKompletow"_s);
    setWindowTitle(
        wkp::Tlumacz(u"Caption"_s, u"Wykaz kompletów dla towarów (podpowiedzi dla sprzedawcy) "_s));
    setMinimumSize(500, 200);
    resize(634, 379);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    PanOpis = new QLabel(PodajObszar());
    PanOpis->setObjectName(u"PanOpis"_s);
    PanOpis->setMinimumHeight(25);
    QFont czcionka(u"Arial"_s);
    czcionka.setPixelSize(16);
    czcionka.setBold(true);
    czcionka.setItalic(true);
    PanOpis->setFont(czcionka);
    PanOpis->setStyleSheet(u"color: purple"_s);
    uklad->addWidget(PanOpis);

    auto* panDane = new QFrame(PodajObszar());
    panDane->setObjectName(u"PanDane"_s);
    panDane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* ud = new QVBoxLayout(panDane);
    ud->setContentsMargins(1, 1, 1, 1);
    ud->setSpacing(0);
    HdDane = new TMHeader(panDane);
    HdDane->setObjectName(u"HdDane"_s);
    DodajKolumnySiatki(*HdDane, wkp::Sekcja, wkp::Kolumny,
                       {.WgTytulu = true, .WyrownanieTytulu = Qt::AlignCenter});
    GrDane = new TMTextGrid(panDane, HdDane, u"GrDane"_s);
    GrDane->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Painting borrows the query that also holds the current row, so the position is moved to the
    // wanted row, read and put back. With row 2 current and row 5 being painted it goes 2, 5, 2;
    // without the last step, repainting would change which set the buttons act on. For a closed
    // query or a row out of range the text is left untouched.
    GrDane->OnGetText = [this](int kolumna, int wiersz, QString& tekst) {
        TKMQuery& q = Komplety->Zapytanie();
        if (!q.GetActive() || wiersz < 0 || wiersz >= q.GetCount())
            return;
        const int stara = q.GetPosition();
        q.SetPosition(wiersz);
        const QString nazwa = HdDane->GetSections().GetItem(kolumna)->GetName();
        const QString wartosc = q.FieldByName(nazwa).GetAsString();
        tekst = nazwa == u"Poczatek"_s ? TQORKomplety::TekstPoczatku(wartosc) : wartosc;
        q.SetPosition(stara);
    };
    GrDane->OnSelectCell = [this](int kolumna, int wiersz) { GrDaneSelectCell(kolumna, wiersz); };
    GrDane->OnNavigationRequest = &TFmQORWykazKompletow::GrDaneNavigation;
    GrDane->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in viewport coordinates, hence the mapping through the viewport. A click
    // below the last row gives row -1, and the menu still opens.
    connect(GrDane, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = GrDane->indexAt(p);
        GrDaneCellClick(i.isValid() ? i.row() : -1, Qt::RightButton, {}, GrDane->viewport()->mapToGlobal(p),
                        false);
    });
    // The signal brings neither the button nor the modifier keys, so the left button is assumed
    // and the keyboard state is read at this moment, to tell a Ctrl double click from a plain one.
    connect(GrDane, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        GrDaneCellClick(i.row(), Qt::LeftButton, QApplication::keyboardModifiers(), {}, true);
    });
    ud->addWidget(HdDane);
    ud->addWidget(GrDane, 1);
    uklad->addWidget(panDane, 1);

    PopMen = new QMenu(this);
    PopMen->setObjectName(u"PopMen"_s);
    // A menu item runs the handler of the button named in its last argument. The button is looked
    // up when the item is triggered, which lets the menu be built before the buttons are added
    // below. Errors are caught here because an exception must not travel through Qt's signal
    // delivery.
    const auto pozycja = [this](const char16_t* nazwa, const char16_t* id, const char16_t* tekst,
                                const char16_t* przycisk) {
        QAction* a = PopMen->addAction(wkp::Tlumacz(QString::fromUtf16(id), QString::fromUtf16(tekst)));
        a->setObjectName(QString::fromUtf16(nazwa));
        const QString p = QString::fromUtf16(przycisk);
        connect(a, &QAction::triggered, this, [this, p] {
            try {
                if (StatBar->FindButton(p))
                    ObsluzPrzycisk(StatBar->FindButton(p), true, true);
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
        });
    };
    pozycja(u"PMISzczegoly", u"PMISzczeCaption", u"&Szczegóły", u"Szczegoly");
    pozycja(u"PMIDodaj", u"PMIDodajCaption", u"&Dodaj", u"Dodaj");
    pozycja(u"PMIKlonuj", u"PMIKlonuCaption", u"&Klonuj", u"Klonuj");
    pozycja(u"PMIUsun", u"PMIUsunCaption", u"&Usuń", u"Usun");

    StatBar->AddButton(u"OK"_s, u"Wybór"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Bez wyboru"_s, QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Szczegoly"_s, u"Szczegóły"_s, QKeySequence(Qt::Key_F7));
    StatBar->AddButton(u"Dodaj"_s, u"Dodaj"_s, QKeySequence(Qt::Key_Insert));
    StatBar->AddButton(u"Klonuj"_s, u"Klonuj"_s, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    StatBar->AddButton(u"Usun"_s, u"Usuń"_s, QKeySequence(Qt::Key_Delete));
    StatBar->AddButton(u"Odswiez"_s, u"Odśwież"_s, QKeySequence(Qt::Key_F8));
    // A button added above must be named in this list too, or it is left out of the translation
    // call.
    QStringList przyciski = PrzyciskiPol();
    przyciski << u"OK"_s << u"Anuluj"_s << u"Szczegoly"_s << u"Dodaj"_s << u"Klonuj"_s << u"Usun"_s
              << u"Odswiez"_s;
    PrzetlumaczPrzyciski(wkp::Sekcja, przyciski);
    // Set after the general translation so that the caption for the current mode is the one that
    // stays: resignation when choosing, exit when browsing.
    StatBar->ButtonByName(u"Anuluj"_s)
        .SetText(TrybWyboru ? wkp::Tlumacz(u"BText"_s, u"Rezygnacja"_s)
                            : wkp::Tlumacz(u"BText_00001"_s, u"Wyjście"_s));
}

TFmQORWykazKompletow::~TFmQORWykazKompletow() = default;

// The current row is the query's position, not the grid's. Callers treat a negative value as no
// current row.
int TFmQORWykazKompletow::PodajWiersz() const
{
    return Komplety->PodajPozycje();
}

bool TFmQORWykazKompletow::CzyWolnoEdytowac() const
{
    return CzyWolnoEdytowacKomplety(Wykazy);
}

// Reloads the list and restores the window around it. Throws EQORPrzerwanie when the load did not
// finish, so code after a call runs only with a loaded list.
void TFmQORWykazKompletow::PrzeladujKomplety()
{
    // A local guard whose destructor runs on normal return and on a throw alike, so the grid gets
    // its rows back after a failed load too. The row count goes first, since a row can be selected
    // only once it exists; a closed query gives zero rows.
    struct TPoPrzeladowaniu {
        TFmQORWykazKompletow& Okno;
        ~TPoPrzeladowaniu()
        {
            Okno.GrDane->SetRowCount(
                Okno.Komplety->Zapytanie().GetActive() ? Okno.Komplety->Zapytanie().GetCount() : 0);
            if (Okno.PodajWiersz() >= 0)
                Okno.GrDane->SetRow(Okno.PodajWiersz());
            Okno.GrDane->Repaint();
            Okno.UstawStanKontrolek();
            Okno.PokazKontrolke(Okno.GrDane);
        }
    } po{*this};
    // The grid reads nothing while the worker rebuilds the rows.
    GrDane->SetRowCount(0);
    const bool wczytano = WykonajZPostepem(Wykazy, false, nullptr, [this](TPostep& postep) {
        postep.UstawTekst1(wkp::Tlumacz(u"AFmProgrUstawTek"_s, u"Trwa odświeżanie listy"_s));
        postep.UstawTekst2(wkp::Tlumacz(u"AFmProgrUstawTek_00001"_s, u"Wykaz kompletów"_s));
        WczytajKomplety();
    });
    // The progress window has shown why the load failed; the caller stops as it would on the error itself.
    if (!wczytano)
        throw EQORPrzerwanie();
}

// Reloads the rows and returns to the same set by name, ignoring case. The current name replaces
// WybranaNazwa first; with no current row, the name set by the caller is searched for. If it is
// not found, the old position is kept within range: position 4 with 4 rows left becomes min(4, 3)
// = 3. An empty result leaves the position alone.
void TFmQORWykazKompletow::WczytajKomplety()
{
    int p = Komplety->PodajPozycje();
    if (p >= 0)
        WybranaNazwa = Komplety->PodajNazwe();
    Komplety->Wczytaj();
    TKMQuery& q = Komplety->Zapytanie();
    for (q.First(); !q.GetEof(); q.Next()) {
        if (Komplety->PodajNazwe().compare(WybranaNazwa, Qt::CaseInsensitive) == 0) {
            p = q.GetPosition();
            break;
        }
        // Without an earlier row the fallback is the first one. Starting from -1 with the wanted
        // name in row 2, p becomes 0 after row 0 and then 2 at the match.
        if (p < 0)
            p = 0;
    }
    if (q.GetCount() > 0)
        q.SetPosition(std::min(std::max(p, 0), q.GetCount() - 1));
}

// Makes the row current, then presses a button on its behalf. In choice mode that is OK, or
// Szczegoly when details are asked for; in browsing mode it is Szczegoly either way. A row out of
// range, such as -1 from an empty list, does nothing.
void TFmQORWykazKompletow::WybierzWiersz(int wiersz, bool szczegoly)
{
    TKMQuery& q = Komplety->Zapytanie();
    if (wiersz < 0 || !q.GetActive() || wiersz >= q.GetCount())
        return;
    // Must come before the click, because the button handlers take the set from the query's
    // position.
    q.SetPosition(wiersz);
    GrDane->SetRow(wiersz);
    StatBar->DoButtonClick(&StatBar->ButtonByName(szczegoly || !TrybWyboru ? u"Szczegoly"_s : u"OK"_s));
}

// A click on a row makes it current first, so the menu acts on what was clicked. A click outside
// the rows keeps the earlier current row, and the items then refer to that one.
void TFmQORWykazKompletow::PokazMenuPodreczne(int wiersz, const QPoint& punkt)
{
    TKMQuery& q = Komplety->Zapytanie();
    if (wiersz >= 0 && q.GetActive() && wiersz < q.GetCount()) {
        q.SetPosition(wiersz);
        GrDane->SetRow(wiersz);
    }
    const bool jest = PodajWiersz() >= 0;
    const bool wolno = CzyWolnoEdytowac();
    PopMen->findChild<QAction*>(u"PMISzczegoly"_s)->setEnabled(jest);
    PopMen->findChild<QAction*>(u"PMIDodaj"_s)->setEnabled(wolno);
    PopMen->findChild<QAction*>(u"PMIKlonuj"_s)->setEnabled(wolno && jest);
    PopMen->findChild<QAction*>(u"PMIUsun"_s)->setEnabled(wolno && jest);
    PopMen->popup(punkt);
}

// Shows Enter beside the shortcut of the button that Enter would press, for example "F2, Enter" on
// OK in choice mode. The hint goes away when there is no current row, as Enter then does nothing.
void TFmQORWykazKompletow::UstawSkrotyPrzyciskow()
{
    const bool jest = PodajWiersz() >= 0;
    TMStatusButton& glowny = StatBar->ButtonByName(TrybWyboru ? u"OK"_s : u"Szczegoly"_s);
    TMStatusButton& drugi = StatBar->ButtonByName(TrybWyboru ? u"Szczegoly"_s : u"OK"_s);
    glowny.SetShortCutText(jest ? glowny.GetShortCut().toString() + u", Enter"_s : QString());
    drugi.SetShortCutText(QString());
}

// Needs only a current row; the editing right is not asked for here, which matches how the
// Szczegoly button is enabled. A true result makes ObsluzPrzycisk reload the list.
bool TFmQORWykazKompletow::EdytujKomplet()
{
    return PodajWiersz() >= 0 && ::EdytujKomplet(Wykazy, false, Komplety->PodajNazwe());
}

bool TFmQORWykazKompletow::DodajKomplet()
{
    return CzyWolnoEdytowac() && ::EdytujKomplet(Wykazy, true, QString());
}

// Passes the "new" flag together with the current name, where adding passes an empty name and
// editing passes the name without the flag.
bool TFmQORWykazKompletow::KlonujKomplet()
{
    return CzyWolnoEdytowac() && PodajWiersz() >= 0 && ::EdytujKomplet(Wykazy, true, Komplety->PodajNazwe());
}

// Returns true when a deletion was carried out, so that the list is reloaded. Yes also clears the
// field in linked goods and reports their number, No deletes the set alone, and any other answer
// changes nothing.
bool TFmQORWykazKompletow::UsunKomplet()
{
    if (!CzyWolnoEdytowac() || PodajWiersz() < 0)
        return false;
    const QString nazwa = Komplety->PodajNazwe();
    const QString tekst =
        wkp::Tlumacz(u"ifmrYesTxToolsMsgBoxstr_00001"_s, u"Komplet o nazwie "_s) + nazwa +
        wkp::Tlumacz(u"ifmrYesTxToolsMsgBoxstr_00002"_s, u" zostanie usunięty.\r\n"_s) +
        wkp::Tlumacz(
            u"ifmrYesTxToolsMsgBoxstr_00003"_s,
            u"Czy dla towarów dotychczas powiązanych z tym kompletem wyczyścić odpowiednie pole Opis ?\r\n\r\n"_s) +
        wkp::Tlumacz(u"ifmrYesTxToolsMsgBoxstr_00004"_s,
                     u" [TAK] - usunięcie kompletu i wyczyszczenie pola Opis w powiązanych towarach\r\n"_s) +
        wkp::Tlumacz(
            u"ifmrYesTxToolsMsgBoxstr_00005"_s,
            u" [NIE] - tylko usunięcie kompletu, mogą pozostać towary z nieprawidłowym wpisem\r\n"_s) +
        wkp::Tlumacz(u"ifmrYesTxToolsMsgBoxstr_00006"_s,
                     u" [ANULUJ] - rezygnacja z usunięcia tego kompletu"_s);
    // The third button, Cancel, is the default, so pressing Enter by reflex deletes nothing.
    const int odp =
        TxTools::MsgBox(tekst, wkp::Tlumacz(u"ifmrYesTxToolsMsgBoxstrc_00001"_s, u"Usuwanie kompletu"_s),
                        TxTools::mbYesNoCancel | TxTools::mbIconQuestion | TxTools::mbDefButton3);
    if (odp == TxTools::idYes) {
        int ile = 0;
        ::UsunKomplet(Wykazy, nazwa, &ile);
        TxTools::MsgBox(wkp::Tlumacz(u"ifmrYesTxToolsMsgBoxstr_00007"_s,
                                     u"Wyczyszczono odpowiednie pole Opis dla towarów: "_s) +
                            QString::number(ile),
                        wkp::Tlumacz(u"ifmrYesTxToolsMsgBoxstrc_00002"_s, u"Usunięto komplet"_s),
                        TxTools::mbIconInformation);
        return true;
    }
    if (odp == TxTools::idNo) {
        ::UsunKomplet(Wykazy, nazwa);
        return true;
    }
    return false;
}

// Enter in the grid is used up here and acts as a double click would, with Ctrl asking for
// details. Other controls keep the base behaviour.
void TFmQORWykazKompletow::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrDane) {
        przejdzDalej = false;
        WybierzWiersz(PodajWiersz(), ctrl);
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORWykazKompletow::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == PanOpis) {
        PanOpis->setText(TrybWyboru
                             ? wkp::Tlumacz(u"PanOpisCaption_00001"_s, u"Wybierz jeden z kompletów:"_s)
                             : wkp::Tlumacz(u"PanOpisCaption_00002"_s, u"Lista wszystkich kompletów:"_s));
        return;
    }
    if (kontrolka == GrDane) {
        GrDane->Repaint();
        return;
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// The enabling conditions mirror those checked again in ObsluzPrzycisk and in the action methods;
// change them together. OK is hidden outside choice mode.
void TFmQORWykazKompletow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool jest = PodajWiersz() >= 0;
    const bool wolno = CzyWolnoEdytowac();
    bar->ButtonByName(u"OK"_s).SetVisible(TrybWyboru);
    bar->ButtonByName(u"OK"_s).SetEnabled(TrybWyboru && jest);
    bar->ButtonByName(u"Anuluj"_s).SetEnabled(true);
    bar->ButtonByName(u"Szczegoly"_s).SetEnabled(jest);
    bar->ButtonByName(u"Dodaj"_s).SetEnabled(wolno);
    bar->ButtonByName(u"Klonuj"_s).SetEnabled(wolno && jest);
    bar->ButtonByName(u"Usun"_s).SetEnabled(wolno && jest);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    UstawSkrotyPrzyciskow();
}

// Returns true when the click was acted on, even if the user then cancelled the action, and false
// when it was not allowed. Names not known here go to the base class.
bool TFmQORWykazKompletow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    const QString n = przycisk->GetName();
    const bool jest = PodajWiersz() >= 0;
    const bool wolno = CzyWolnoEdytowac();
    // Checks permission and the given condition, runs the action, and reloads only if the action
    // returned true. Cancelling a deletion therefore leaves the list and the current row as they
    // are.
    const auto akcja = [&](bool warunek, bool (TFmQORWykazKompletow::*f)()) {
        if (!akcjaDozwolona || !warunek)
            return false;
        if ((this->*f)())
            PrzeladujKomplety();
        return true;
    };
    if (n == u"OK"_s) {
        if (!akcjaDozwolona || !TrybWyboru || !jest)
            return false;
        AkceptujWszystkieKontrolki();
        // The name is stored before the window closes, because WybierzKompletZWykazu reads it from
        // here once the modal result is 1.
        WybranaNazwa = Komplety->PodajNazwe();
        UstawWynikModalny(1);
        return true;
    }
    if (n == u"Anuluj"_s)
        return *ObsluzOKIAnuluj(przycisk, akcjaDozwolona);
    if (n == u"Szczegoly"_s)
        return akcja(jest, &TFmQORWykazKompletow::EdytujKomplet);
    if (n == u"Dodaj"_s)
        return akcja(wolno, &TFmQORWykazKompletow::DodajKomplet);
    if (n == u"Klonuj"_s)
        return akcja(wolno && jest, &TFmQORWykazKompletow::KlonujKomplet);
    if (n == u"Usun"_s)
        return akcja(wolno && jest, &TFmQORWykazKompletow::UsunKomplet);
    if (n == u"Odswiez"_s) {
        if (!akcjaDozwolona)
            return false;
        PrzeladujKomplety();
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Marks a request as handled for kind 4 alone and overwrites whatever the flag held before. It
// uses no window state.
void TFmQORWykazKompletow::GrDaneNavigation(int rodzaj, bool& obsluzone)
{
    obsluzone = rodzaj == 4;
}

// Moves the query along with the grid selection, then refreshes the controls, since which buttons
// are enabled depends on there being a current row.
void TFmQORWykazKompletow::GrDaneSelectCell(int, int wiersz)
{
    TKMQuery& q = Komplety->Zapytanie();
    if (wiersz >= 0 && q.GetActive() && wiersz < q.GetCount())
        q.SetPosition(wiersz);
    UstawStanKontrolek();
}

// A single left click needs no action here, because selecting the row already goes through
// GrDaneSelectCell.
void TFmQORWykazKompletow::GrDaneCellClick(int wiersz, Qt::MouseButton przycisk,
                                           Qt::KeyboardModifiers klawisze, const QPoint& punkt, bool podwojne)
{
    if (przycisk == Qt::LeftButton && podwojne)
        WybierzWiersz(wiersz, klawisze.testFlag(Qt::ControlModifier));
    else if (przycisk == Qt::RightButton)
        PokazMenuPodreczne(wiersz, punkt);
}

// Returns true and changes nazwa only when a set was chosen with OK; otherwise nazwa keeps its
// value. If the first load fails, PrzeladujKomplety throws, so the window is not shown and the
// settings are not saved.
bool WybierzKompletZWykazu(TDmQORWDWykazy* wykazy, QString& nazwa)
{
    TFmQORWykazKompletow okno(nullptr, wykazy, true);
    QList<int> parametry;
    okno.WczytajUstawienia(wkp::KluczOkna, &parametry);
    // The only stored parameter is the width of the first column. With none stored, the width from
    // the column table, 200, stays.
    if (!parametry.isEmpty())
        okno.HdDane->GetSections().GetItem(0)->SetWidth(parametry.first());
    // Must be set before the load, which looks for this name to make the caller's present set the
    // current row.
    okno.WybranaNazwa = NormalizujNazweKompletu(nazwa);
    okno.PrzeladujKomplety();
    okno.DostosujWszystkieKontrolki();
    const int wynik = okno.ShowModal();
    if (wynik == 1)
        nazwa = okno.WybranaNazwa;
    // The width is saved after cancelling as well, in the same one-element form that is read
    // above.
    parametry = {okno.HdDane->GetSections().GetItem(0)->GetWidth()};
    okno.ZapiszUstawienia(wkp::KluczOkna, &parametry);
    return wynik == 1;
}
