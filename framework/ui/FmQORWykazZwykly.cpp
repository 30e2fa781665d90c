/*
 * Builds the list window's grid: a section header, a one-row search grid and a data grid that
 * share that header, with the rows coming from the list module's query. The constructor wires the
 * grid events to handlers, which sort, mark, search, open the menu or run the default action.
 * Sorting and a change of columns end in Odswiez, which settles the sort field, adapts the header
 * and lets the base window reload. The query's current row is shared state: painting and marking
 * both work on the row the query stands on. Printing detaches the grid from the query for as long
 * as the rows are walked.
 */
#include "framework/ui/FmQORWykazZwykly.h"

#include "framework/DmQORListaElementow.h"
#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORKolumnaTabeli.h"
#include "framework/QORListaDanychKolumnyTabeli.h"
#include "framework/QORListaKolumnTabeli.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "framework/ui/KolumnySiatki.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace FmQORWykazZwykly_detail
{

qint64 Teraz()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The holder is a local static, built on the first call, so it can be used while other static
// objects are still being set up.
TFmQORWykazZwykly::TZrodloZnakowPomijanych& ZrodloZnakowPomijanych()
{
    static TFmQORWykazZwykly::TZrodloZnakowPomijanych zrodlo;
    return zrodlo;
}

// The variable exists for the sake of its initializer, which registers the point at start-up. The
// check reads the holder when it is called, so a source set after the registration counts too.
[[maybe_unused]] const bool ZgloszonyPunktZrodloZnakowPomijanych =
    PunktyRejestracji::Zglos(QStringLiteral("TFmQORWykazZwykly::UstawZrodloZnakowPomijanych"),
                             [] { return bool(ZrodloZnakowPomijanych()); });

} // namespace FmQORWykazZwykly_detail

using FmQORWykazZwykly_detail::Teraz;

// The header comes first, because both grids take it in their constructors. Handlers that may
// throw are wrapped in Wykonaj, which shows the error instead of letting it escape into Qt's event
// loop.
TFmQORWykazZwykly::TFmQORWykazZwykly(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazElementow(owner, lista, tryb)
{
    setMinimumSize(500, 250);
    resize(640, 420);
    StatBar->AddButton(QStringLiteral("Kolumny"), QStringLiteral("Ustawienia"),
                       QKeySequence(Qt::CTRL | Qt::Key_F8));
    // Beside the sort-column filter a plain list calls its search-columns filter plainly, and stands it there:
    // after the refresh.
    TMStatusButton& kontekst = StatBar->ButtonByName(QStringLiteral("Kontekst"));
    kontekst.SetText(QStringLiteral("Kontekst"));
    // The target is the index of KontekstKol less one, read before the move: with KontekstKol at 8
    // the button goes to 7.
    StatBar->MoveButton(&kontekst, StatBar->IndexOf(&StatBar->ButtonByName(QStringLiteral("KontekstKol"))) - 1);

    PanWszystko = new QFrame(PodajObszar());
    PanWszystko->setObjectName(QStringLiteral("PanWszystko"));
    auto* ukladWszystko = new QVBoxLayout(PanWszystko);
    ukladWszystko->setContentsMargins(0, 0, 0, 0);
    PanDane = new QFrame(PanWszystko);
    PanDane->setObjectName(QStringLiteral("PanDane"));
    PanDane->setFrameShape(QFrame::Panel);
    PanDane->setFrameShadow(QFrame::Sunken);
    ukladWszystko->addWidget(PanDane);
    auto* uklad = new QVBoxLayout(PanDane);
    uklad->setContentsMargins(1, 1, 1, 1);
    uklad->setSpacing(0);
    Header = new TMHeader(PanDane);
    Header->SetOnSectionClick([this](TMSection* s, Qt::MouseButton b, Qt::KeyboardModifiers m) {
        Wykonaj([&] { HeaderSectionClick(s, b, m); });
    });
    uklad->addWidget(Header);
    GrZnajdz = new TMTextGrid(PanDane, Header, QStringLiteral("GrZnajdz"));
    GrZnajdz->SetRowCount(1);
    GrZnajdz->setFixedHeight(20);
    // The search row only displays text. It is disabled and takes no focus, so the keys stay with
    // GrDane, and it starts hidden until DostosujKontrolke decides whether it shows.
    GrZnajdz->setEnabled(false);
    GrZnajdz->setFocusPolicy(Qt::NoFocus);
    GrZnajdz->setFrameShape(QFrame::NoFrame);
    GrZnajdz->setShowGrid(false);
    GrZnajdz->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrZnajdz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrZnajdz->hide();
    GrZnajdz->OnGetText = [this](int c, int r, QString& t) { GrZnajdzGetText(c, r, t); };
    GrZnajdz->OnGetColors = [this](int c, int r, QColor& b, QColor& t) { GrZnajdzGetColors(c, r, b, t); };
    uklad->addWidget(GrZnajdz);
    GrDane = new TMDataGrid(PanDane, Header);
    GrDane->setFrameShape(QFrame::NoFrame);
    // Stretch 1 gives the data grid the spare height, while the search row stays at its fixed 20
    // pixels.
    uklad->addWidget(GrDane, 1);
    UkladDanych()->addWidget(PanWszystko, 1);

    TMDataSetModel& model = GrDane->GetModel();
    model.OnGetColors = [this](int c, int r, QColor& b, QColor& t) { GrDaneGetColors(c, r, b, t); };
    // Style 7 goes only to existing rows in modes 5 and 6. With 10 rows in mode 5, rows 0 to 9 get
    // 7 and row 10 gets 0; in mode 0 every row gets 0.
    model.OnGetEditStyle = [this](int, int r) {
        return CzyTrybZaznaczania() && r >= 0 && r < PodajListe()->PodajIlosc() ? 7 : 0;
    };
    model.OnGetCheckState = [this](int r, bool& z, bool& m) { GrDaneGetCheckState(r, z, m); };
    model.OnButtonClick = [this](int r, bool z) { Wykonaj([&] { GrDaneButtonClick(r, z); }); };
    // Appends four names in a fixed order, picture and overlay for 0 and then for 1, so the second
    // pair keeps its place even when the first is empty.
    model.OnGetGraphicNames = [this](int, QStringList& nazwy) {
        for (int ktory = 0; ktory < 2; ++ktory) {
            QString obrazek;
            QString nakladka;
            // A refused picture may have left a name half set, so both names are emptied before
            // they are added.
            if (!PodajObrazekWiersza(obrazek, nakladka, ktory))
                obrazek.clear(), nakladka.clear();
            nazwy << obrazek << nakladka;
        }
    };
    GrDane->OnKeyDown = [this](QKeyEvent* k, bool& h) { Wykonaj([&] { GrDaneKeyDown(k, h); }); };
    // The key counts as handled before the handler runs, so that holds even if the handler throws;
    // the handler can still set it back to false.
    GrDane->OnKeyPress = [this](QChar z, bool& h) {
        h = true;
        Wykonaj([&] { GrDaneKeyPress(z, h); });
    };
    GrDane->OnCanProcessKeyDown = [this](int k) { return GrDaneCanProcessKeyDown(k); };
    GrDane->OnExit = [this] { GrDaneExit(); };
    GrDane->OnSelectCell = [this](int c, int r) { Wykonaj([&] { GrDaneSelectCell(c, r); }); };
    GrDane->OnNavigationStep = [this](int k, int sc, int sr, int nc, int nr) {
        Wykonaj([&] { GrDaneNavigation(k, sc, sr, nc, nr); });
    };
    GrDane->OnCellClick = [this](int c, int r, QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m, bool d) {
        Wykonaj([&] { GrDaneCellClick(c, r, p, b, m, d); });
    };
    // The synchronisation is queued, so it runs after the current scroll has finished. With this
    // window as the context object, Qt drops the call if the window is destroyed first.
    GrDane->OnTopLeftChanged = [this] {
        int zrodlo = 0;
        if (CzySynchronizowacPrzewijanie(zrodlo, GrDane))
            QMetaObject::invokeMethod(
                this, [this, zrodlo] { SynchronizujPrzewijanie(zrodlo); }, Qt::QueuedConnection);
    };
    KontrolkaDanych = GrDane;
    // Focus given to the window as a whole goes on to the data grid.
    setFocusProxy(GrDane);

    // Ticks every 300 ms, but not yet: showEvent starts it and PrzyZamykaniuOkna stops it.
    TimerKasowaniePrzeszukiwarki = new QTimer(this);
    TimerKasowaniePrzeszukiwarki->setObjectName(QStringLiteral("TimerKasowaniePrzeszukiwarki"));
    TimerKasowaniePrzeszukiwarki->setInterval(300);
    connect(TimerKasowaniePrzeszukiwarki, &QTimer::timeout, this,
            [this] { Wykonaj([&] { TimerKasowaniePrzeszukiwarkiTimer(); }); });

    WyczyscSzukanie(true);
    // Pairs a button name with the number that ends its text key, so PrevCtrl looks up
    // StatBarButtons1Text_00001. Names the bar does not have are skipped, and the present caption
    // is passed along with the key.
    const std::pair<const char*, const char*> tlumaczenia[] = {
        {"PrevCtrl", "00001"}, {"NextCtrl", "00002"}, {"CtrlEnter", "00003"}, {"OK", "00004"},
        {"Wszystko", "00005"}, {"Anuluj", "00006"},   {"Drukuj", "00007"},    {"Ins", "00008"},
        {"Klonuj", "00009"},   {"Del", "00010"},      {"Szczegoly", "00011"}, {"Odswiez", "00012"},
        {"Kolumny", "00014"}};
    const QString sekcja = QStringLiteral("QorWyDok_FQorWyk1");
    for (const auto& [nazwa, numer] : tlumaczenia)
        if (TMStatusButton* p = StatBar->FindButton(QString::fromLatin1(nazwa)))
            p->SetText(TMLgTools::GetString(
                sekcja, QStringLiteral("StatBarButtons1Text_") + QLatin1String(numer), p->GetText()));
    TMStatusButton& kontekstKol = StatBar->ButtonByName(QStringLiteral("KontekstKol"));
    kontekstKol.SetText(
        TMLgTools::GetString(sekcja, QStringLiteral("StatBarButtonsKontekstText"), kontekstKol.GetText()));
}

// The names stand in the order of the numbers in the constructor's table: Kontekst takes place 13,
// which that table leaves out, and Kolumny is fourteenth. Keep the order when adding a button.
void TFmQORWykazZwykly::PrzetlumaczPrzyciskiWykazu(const QString& sekcja)
{
    PrzetlumaczPrzyciskiWgNazw(
        sekcja,
        {QStringLiteral("PrevCtrl"), QStringLiteral("NextCtrl"), QStringLiteral("CtrlEnter"),
         QStringLiteral("OK"), QStringLiteral("Wszystko"), QStringLiteral("Anuluj"), QStringLiteral("Drukuj"),
         QStringLiteral("Ins"), QStringLiteral("Klonuj"), QStringLiteral("Del"), QStringLiteral("Szczegoly"),
         QStringLiteral("Odswiez"), QStringLiteral("Kontekst"), QStringLiteral("Kolumny")});
    PrzetlumaczPrzyciski(sekcja, {{"KontekstKol", "StatBarButtonsKontekstText_00001"}});
}

TFmQORWykazZwykly::~TFmQORWykazZwykly()
{
    // Closing the dialog moves the focus and repaints: the grids must not call into this half-destroyed
    // window.
    GrDane->OnExit = nullptr;
    GrDane->OnSelectCell = nullptr;
    GrDane->OnNavigationStep = nullptr;
    GrDane->OnTopLeftChanged = nullptr;
    // Detached only after the selection and scroll handlers are cleared, so that letting go of the
    // query cannot call them. The query itself belongs to the list module.
    GrDane->SetDataSet(nullptr);
    GrDane->GetModel().OnGetColors = nullptr;
    GrDane->GetModel().OnGetCheckState = nullptr;
    GrDane->GetModel().OnGetGraphicNames = nullptr;
    GrZnajdz->OnGetText = nullptr;
    GrZnajdz->OnGetColors = nullptr;
}

// One source serves all windows of this class, and a later call replaces the earlier one.
void TFmQORWykazZwykly::UstawZrodloZnakowPomijanych(TZrodloZnakowPomijanych zrodlo)
{
    FmQORWykazZwykly_detail::ZrodloZnakowPomijanych() = std::move(zrodlo);
}

// Qt may send a show event more than once, so a running timer is left alone; starting it again
// would begin its 300 ms afresh. The grid takes the focus each time.
void TFmQORWykazZwykly::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWykazElementow::showEvent(zdarzenie);
    if (!TimerKasowaniePrzeszukiwarki->isActive())
        TimerKasowaniePrzeszukiwarki->start();
    GrDane->setFocus();
}

// The counterpart of showEvent: a hidden window needs no ticks, and showing it again restarts the
// timer.
void TFmQORWykazZwykly::PrzyZamykaniuOkna()
{
    TimerKasowaniePrzeszukiwarki->stop();
    TFmQORWykazElementow::PrzyZamykaniuOkna();
}

// The column counts shown sections only: with the middle one of three sections hidden, column 1 is
// the third section. Returns false both for a place outside the grid and for an empty text. The
// list is left standing on the given row.
bool TFmQORWykazZwykly::PodajTekstKomorki(int kolumna, int wiersz, QString& tekst)
{
    tekst.clear();
    const int sekcja = Header->GetVisibleSection(kolumna);
    if (kolumna < 0 || wiersz < 0 || sekcja < 0)
        return false;
    // The field reads from the query's current row, so the list must be moved before the text is
    // taken.
    PodajListe()->UstawPozycje(wiersz);
    TMField& pole =
        PodajListe()->Query->FieldByName(Header->GetSections().GetItem(sekcja)->GetName().trimmed());
    tekst = pole.GetDisplayText();
    return !tekst.isEmpty();
}

// --- showing the data --------------------------------------------------------------------------------

void TFmQORWykazZwykly::DostosujKontrolke(QWidget* kontrolka)
{
    // Adapts one control per call. The header branch works out KolumnaSzukania and the search
    // row's branch reads it, so the header has to be adapted first.
    TDmQORListaElementow& lista = *PodajListe();
    if (kontrolka == GrDane) {
        // Modes 3 and 4, where many rows can be chosen, get style 2. The others, the marking modes
        // 5 and 6 included, get style 1.
        GrDane->SetStyle(PodajTryb() == 3 || PodajTryb() == 4 ? 2 : 1);
        // The query is attached only when the grid does not hold it already, as after a detachment
        // for printing; otherwise a reload of the same query is enough.
        if (GrDane->GetDataSet() != lista.Query.get())
            GrDane->SetDataSet(lista.Query.get());
        else
            GrDane->Reload();
    } else if (kontrolka == Header) {
        // Setting the pictures again starts an empty cache, so pictures whose settings changed are
        // redrawn after the next refresh.
        UstawObrazki();
        TMSections& sekcje = Header->GetSections();
        const int sortowana = UstawObrazkiNaglowka(*Header, lista.PoleSortowania, lista.Rosnaco);
        // Stays -1 unless the sort section is visible, the option to search in the sorted column
        // is on and the field can be searched. What is kept is the place among the shown sections,
        // not the section index: after one hidden section, section 3 gives 2.
        KolumnaSzukania = -1;
        if (sortowana >= 0 && sekcje.GetItem(sortowana)->GetVisible()) {
            Header->ShowSection(sortowana);
            if (UstawieniaWykazow::Opcje().WyszukiwanieWSortowanejKolumnie &&
                CzyKolumnaSzukania(lista.PoleSortowania))
                KolumnaSzukania = Header->GetVisiblePosition(sortowana);
        }
    } else if (kontrolka == GrZnajdz) {
        // A search column always shows the row; without one it shows unless the settings hide it.
        GrZnajdz->setVisible(KolumnaSzukania >= 0 || !CzyUkrywacWyszukiwarke());
        GrZnajdz->InvalidateRows(0, 0);
        GrZnajdz->Repaint();
    }
    TFmQORWykazElementow::DostosujKontrolke(kontrolka);
}

void TFmQORWykazZwykly::UstawObrazki()
{
    // The row pictures are the configuration module's; without it rows show none.
    TDmQORWDBase* wykazy = TDmQORWDBase::ModulWykazow(PodajWykazy());
    if (wykazy == nullptr) {
        GrDane->GetModel().OnGetPicture = nullptr;
        return;
    }
    // Every painted row asks for its pictures; a page shows a handful of kinds, so each kind is drawn
    // once per setting of the pictures instead of through a label made and destroyed per row.
    auto narysowane = std::make_shared<QHash<std::pair<QString, QString>, QPixmap>>();
    // The cache is held by shared pointer, so copies of this handler fill the same one, and it
    // goes away with the last of them. The module is held by plain pointer and must outlive the
    // handler.
    GrDane->GetModel().OnGetPicture = [wykazy, narysowane](const QString& nazwa, const QString& nakladka) {
        const auto klucz = std::make_pair(nazwa, nakladka);
        // The key joins picture and overlay, so one picture under two overlays is drawn and kept
        // twice.
        if (const auto it = narysowane->constFind(klucz); it != narysowane->cend())
            return *it;
        // The label is never shown. It only gives the module something to draw on, and its pixmap
        // is copied into the cache before the label is destroyed.
        QLabel obraz;
        obraz.resize(16, 16);
        wykazy->RysujIkoneElementu(&obraz, nazwa, Qt::transparent, nakladka);
        return *narysowane->insert(klucz, obraz.pixmap());
    };
}

// --- sorting and refresh -----------------------------------------------------------------------------

void TFmQORWykazZwykly::HeaderSectionClick(TMSection* sekcja, Qt::MouseButton przycisk, Qt::KeyboardModifiers)
{
    if (przycisk == Qt::LeftButton)
        Sortuj(sekcja);
}

// A click on the section already sorted by turns the direction round; a click on another sorts by
// it ascending. Sorted by A ascending, a click on A gives A descending, and a click on B then
// gives B ascending. The search is cleared even when a nameless section changes nothing.
void TFmQORWykazZwykly::Sortuj(TMSection* sekcja)
{
    WyczyscSzukanie(true);
    TDmQORListaElementow& lista = *PodajListe();
    const QString stare = lista.PoleSortowania.trimmed();
    const bool stareRosnaco = lista.Rosnaco;
    const QString nazwa = sekcja->GetName().trimmed();
    if (nazwa.isEmpty())
        return;
    if (!stare.isEmpty() && sekcja->HasName(stare)) {
        lista.UstawKierunekSortowania(!lista.Rosnaco);
    } else {
        lista.UstawPoleSortowania(nazwa);
        // The direction goes back to ascending only if the field the list now holds belongs to the
        // clicked section.
        if (sekcja->HasName(lista.PoleSortowania))
            lista.UstawKierunekSortowania(true);
    }
    // Compared with the values saved at the start, so a click that changed neither field nor
    // direction costs no reload.
    if (lista.PoleSortowania.trimmed() != stare || lista.Rosnaco != stareRosnaco)
        Odswiez(false);
}

// Settles the sort field, adapts the header, then lets the base reload, with the grid's updates
// held back all the while. An error passes on to the caller once the grid is usable again.
void TFmQORWykazZwykly::Odswiez(bool flaga)
{
    TDmQORListaElementow& lista = *PodajListe();
    GrDane->BeginUpdate();
    // Despite its name this runs on both ways out, after an error and after a good reload. It
    // brings back the search display, the focus and the alignment of the grids.
    auto poBledzie = [this] {
        OdswiezSzukanie();
        UstawFokusNaDanych();
        SynchronizujSiatki(GrDane);
    };
    try {
        WyczyscSzukanie(true);
        const TMSections& sekcje = Header->GetSections();
        // Only a section that is visible, clickable and named can carry the sorting.
        auto klikalna = [&](const TMSection* s) {
            return s->GetVisible() && s->GetClickable() && !s->GetName().trimmed().isEmpty();
        };
        // The sort column may have been hidden since the last refresh. Its field is then dropped,
        // and the first section that qualifies takes over, ascending; if none does, the field
        // stays empty.
        if (!lista.PoleSortowania.trimmed().isEmpty()) {
            bool jest = false;
            for (int i = 0; i < sekcje.GetCount() && !jest; ++i)
                jest = klikalna(sekcje.GetItem(i)) && sekcje.GetItem(i)->HasName(lista.PoleSortowania);
            if (!jest)
                lista.UstawPoleSortowania(QString());
        }
        if (lista.PoleSortowania.trimmed().isEmpty())
            for (int i = 0; i < sekcje.GetCount(); ++i)
                if (klikalna(sekcje.GetItem(i))) {
                    lista.UstawPoleSortowania(sekcje.GetItem(i)->GetName().trimmed());
                    lista.UstawKierunekSortowania(true);
                    break;
                }
        // Has to follow the choice of the sort field, because the header's sort mark and
        // KolumnaSzukania are both derived from it.
        DostosujKontrolke(Header);
        OdswiezSzukanie();
        TFmQORWykazElementow::Odswiez(flaga);
    } catch (...) {
        // Every BeginUpdate needs its EndUpdate, on this way out too, before the focus and the
        // search are restored.
        GrDane->EndUpdate();
        poBledzie();
        throw;
    }
    GrDane->EndUpdate();
    const QString pole = lista.PoleSortowania.trimmed();
    // The cached characters are dropped when the list is sorted by NIP or was at the last good
    // refresh. Going from NIP to another field clears them once; the refresh after that keeps
    // them, since PoleZnakowPomijanych has moved on by then.
    if (pole == QStringLiteral("NIP") || PoleZnakowPomijanych == QStringLiteral("NIP")) {
        ZnakiPomijane.reset();
        ZnakiPomijaneGotowe = false;
    }
    PoleZnakowPomijanych = pole;
    poBledzie();
}

// --- settings ----------------------------------------------------------------------------------------

void TFmQORWykazZwykly::WczytajPolozenie(const QString& klucz)
{
    // The sort settings start as an empty field and ascending, which hold if nothing else is read.
    // Odswiez later replaces an empty field with the first section that can be sorted by.
    TFmQORWykazElementow::WczytajPolozenie(klucz);
    UstawieniaWykazow::WczytajOpcjeWykazow();
    QString sortowanie;
    bool rosnaco = true;
    UstawieniaWykazow::WczytajKolumnyNaglowka(*Header, klucz, sortowanie, rosnaco, true);
    PodajListe()->UstawPoleSortowania(sortowanie);
    PodajListe()->UstawKierunekSortowania(rosnaco);
}

void TFmQORWykazZwykly::ZapiszPolozenie(const QString& klucz)
{
    // Holds the indexes of the sections that CzyKolumnaTrwala turns down. If of three sections
    // only the middle one is turned down, the set holds just 1.
    TMacSetOfIntegers bezWidocznosci(100);
    const TMSections& sekcje = Header->GetSections();
    for (int i = 0; i < sekcje.GetCount(); ++i)
        if (!CzyKolumnaTrwala(sekcje.GetItem(i)->GetName()))
            bezWidocznosci.Add(i);
    TFmQORWykazElementow::ZapiszPolozenie(klucz);
    UstawieniaWykazow::ZapiszKolumnyNaglowka(*Header, klucz, PodajListe()->PoleSortowania,
                                             PodajListe()->Rosnaco, &bezWidocznosci);
}

// --- buttons and keys --------------------------------------------------------------------------------

bool TFmQORWykazZwykly::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (!przycisk->HasName(QStringLiteral("Kolumny")))
        return TFmQORWykazElementow::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    // The right is tested where the action runs, not only when the button is enabled.
    if (!akcjaDozwolona || !CzyMoznaKonfigurowacKolumny())
        return false;
    WyczyscSzukanie(false);
    TMSections& sekcje = Header->GetSections();
    bool zmiana = false;
    // The header is held still while the columns are being changed, and both ways out release it.
    sekcje.BeginUpdate();
    try {
        // A second window of the same list and mode is made only to lend its untouched columns as
        // the pattern. It is never shown here, and must live until the dialog returns, since wzor
        // points into it.
        std::unique_ptr<TOknoWykazu> drugie = UtworzWzorKolumn();
        // The list may open a window of another kind; the dialog then gets no pattern.
        auto* wzor = dynamic_cast<TFmQORWykazZwykly*>(drugie.get());
        zmiana = KonfigurujKolumnyWykazu(sekcje, wzor != nullptr ? &wzor->Header->GetSections() : nullptr,
                                         QString(), nullptr, nullptr);
    } catch (...) {
        sekcje.EndUpdate();
        throw;
    }
    sekcje.EndUpdate();
    // Reloads after the header has been released. The answer of PrzygotujKolumnyZapytania is
    // passed on as the reload's flag.
    if (zmiana)
        Odswiez(PrzygotujKolumnyZapytania());
    return true;
}

std::unique_ptr<TOknoWykazu> TFmQORWykazZwykly::UtworzWzorKolumn()
{
    return PodajListe()->UtworzOkno(PodajTryb());
}

// Enter in the data grid runs the row's default action instead of moving to the next control; Ctrl
// asks for the details. Other controls keep the base behaviour.
void TFmQORWykazZwykly::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka != GrDane) {
        TFmQORWykazElementow::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
        return;
    }
    przejdzDalej = false;
    // An Enter less than 200 ms after CzasSzukania does nothing, so one that comes right behind a
    // search does not also open the row: at 150 ms it is dropped, at 200 ms it counts.
    if (Teraz() - CzasSzukania >= 200)
        WykonajDomyslnaAkcje(GrDane->GetRow(), ctrl);
}

void TFmQORWykazZwykly::GrDaneKeyDown(QKeyEvent* klawisz, bool& obsluzony)
{
    // The keypad flag is taken out so that the other modifiers can be compared exactly; where the
    // keypad matters, the event's own modifiers are asked.
    const Qt::KeyboardModifiers m = klawisz->modifiers() & ~Qt::KeypadModifier;
    const int k = klawisz->key();
    // Ctrl and a digit of the main keyboard click the shown section in that place (0 the tenth).
    if (m == Qt::ControlModifier && k >= Qt::Key_0 && k <= Qt::Key_9 &&
        !(klawisz->modifiers() & Qt::KeypadModifier)) {
        // Set before the section is looked up, so the key is used up even when no clickable
        // section stands in that place.
        obsluzony = true;
        // Key 1 gives place 0, key 9 gives place 8, and key 0 gives place 9.
        const int miejsce = k == Qt::Key_0 ? 9 : k - Qt::Key_1;
        TMSection* s = Header->GetSections().GetItem(Header->GetVisibleSection(miejsce));
        if (s != nullptr && s->GetClickable())
            Sortuj(s);
        return;
    }
    // Marking answers only to the numeric keypad, in a marking mode that allows changes, so not in
    // mode 6. The same characters on the main keyboard are not taken here.
    if (!(klawisz->modifiers() & Qt::KeypadModifier) || !CzyTrybZaznaczania() || !CzyMoznaZaznaczac())
        return;
    const bool plus = k == Qt::Key_Plus;
    const bool minus = k == Qt::Key_Minus;
    const bool shift = m & Qt::ShiftModifier;
    TDmQORListaElementow& lista = *PodajListe();
    if (plus || minus) {
        obsluzony = true;
        // With Ctrl or Alt the key is consumed but marks nothing.
        if (m & (Qt::ControlModifier | Qt::AltModifier))
            return;
        // Marking works on the list's current element, so the grid's row must be the same one;
        // otherwise another element than the highlighted one would be marked.
        const bool naBiezacym = GrDane->GetRow() >= 0 && GrDane->GetRow() == lista.PodajPozycje();
        auto nastepny = [&] { GrDane->SetRow(GrDane->GetRow() + 1); };
        // With single marking, plus moves the mark to the current row and minus clears it if the
        // current row has it. Shift clears it from anywhere and keeps the selection where it is.
        if (CzyZaznaczaniePojedyncze()) {
            if (plus)
                ZaznaczTylkoBiezacy();
            else if ((naBiezacym && CzyBiezacyZaznaczony()) || shift)
                OdznaczWszystkie();
            if (!shift)
                nastepny();
        } else if (shift) {
            plus ? ZaznaczWszystkie() : OdznaczWszystkie();
        } else if (naBiezacym && !lista.CzyIdPuste()) {
            PoZaznaczeniu([&] {
                // The order matters: the row is marked and repainted before the selection steps
                // down, or the mark would land on the next row.
                ZaznaczBiezacy(plus);
                OdswiezWiersz(GrDane->GetRow());
                nastepny();
            });
        }
        return;
    }
    if (k == Qt::Key_Asterisk && m == Qt::NoModifier && !CzyZaznaczaniePojedyncze()) {
        obsluzony = true;
        OdwrocZaznaczenie();
    }
}

// The state is refreshed even when the operation throws, because some marks may have changed by
// then. It passes false since the operations repaint the row they touch.
void TFmQORWykazZwykly::PoZaznaczeniu(const std::function<void()>& operacja)
{
    try {
        operacja();
    } catch (...) {
        OdswiezStan(false);
        throw;
    }
    OdswiezStan(false);
}

// The row number is ignored: the mark goes to the list's current element. In mode 6 the click is
// refused.
void TFmQORWykazZwykly::GrDaneButtonClick(int, bool zaznaczony)
{
    if (!CzyMoznaZaznaczac())
        return;
    if (CzyZaznaczaniePojedyncze()) {
        zaznaczony ? ZaznaczTylkoBiezacy() : OdznaczWszystkie();
        return;
    }
    PoZaznaczeniu([&] {
        ZaznaczBiezacy(zaznaczony);
        OdswiezWiersz(GrDane->GetRow());
    });
}

// Also ignores the row number and relies on the query standing on the row being painted. A row
// without a key shows unmarked and cannot be changed.
void TFmQORWykazZwykly::GrDaneGetCheckState(int, bool& zaznaczony, bool& zmienny)
{
    zaznaczony = false;
    zmienny = false;
    int k = -1;
    int id = -1;
    if (!PodajListe()->PodajKlucz(k, id))
        return;
    bool stan = false;
    // A locked row shows its forced state, whatever the set of marks says, and zmienny stays
    // false.
    if (CzyZablokowany(k, id, stan)) {
        zaznaczony = stan;
        return;
    }
    zaznaczony = CzyBiezacyZaznaczony();
    zmienny = CzyMoznaZaznaczac();
}

// In the marking modes unmarked rows are greyed, in a lighter grey on the selected row so that it
// stays readable. UstalKolory comes afterwards and can override this, but only while the query is
// open and has rows.
void TFmQORWykazZwykly::GrDaneGetColors(int kolumna, int wiersz, QColor& tlo, QColor& tekst)
{
    const bool wybrany = wiersz == GrDane->GetRow();
    if (CzyTrybZaznaczania() && !CzyBiezacyZaznaczony())
        tekst = wybrany ? QColor(192, 192, 192)
                        : QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    const TKMQuery& q = *PodajListe()->Query;
    if (q.GetActive() && !q.IsEmpty())
        UstalKolory(kolumna, wiersz, tlo, tekst, wybrany);
}

void TFmQORWykazZwykly::GrDaneCellClick(int kolumna, int wiersz, QPoint punkt, Qt::MouseButton przycisk,
                                        Qt::KeyboardModifiers shift, bool podwojne)
{
    const bool ctrl = shift & Qt::ControlModifier;
    if (podwojne && przycisk == Qt::LeftButton) {
        // ObsluzPodwojneKlikniecie gets the double click first; the default action runs only if it
        // declines.
        if (!ObsluzPodwojneKlikniecie(kolumna, wiersz, ctrl))
            WykonajDomyslnaAkcje(wiersz, ctrl);
    } else if (przycisk == Qt::RightButton) {
        QString tekst;
        // The clicked column is a section index and is turned into a shown place here. Below the
        // last row the text stays empty, so copying is disabled while the menu still opens.
        if (wiersz >= 0 && wiersz < PodajListe()->PodajIlosc())
            PodajTekstKomorki(Header->GetVisiblePosition(kolumna), wiersz, tekst);
        FZapamietanyTekstKomorki = tekst;
        KopiujWartoscKomorki->setEnabled(!tekst.isEmpty());
        PokazMenuPodreczne(wiersz, punkt);
    }
}

void TFmQORWykazZwykly::GrDaneSelectCell(int, int)
{
    // A search moves the selection itself, and clearing it then would wipe the text being searched
    // for.
    if (!TrwaSzukanie)
        WyczyscSzukanie(false);
    SynchronizujSiatki(GrDane);
    int zrodlo = 0;
    if (CzySynchronizowacPrzewijanie(zrodlo, GrDane))
        QMetaObject::invokeMethod(
            this, [this, zrodlo] { SynchronizujPrzewijanie(zrodlo); }, Qt::QueuedConnection);
    PoZmianieKomorki();
    UstawStanKontrolek();
}

void TFmQORWykazZwykly::GrDaneNavigation(int rodzaj, int staraKolumna, int staryWiersz, int nowaKolumna,
                                         int nowyWiersz)
{
    // The positions reported may lie outside the grid and are clamped to it: with 10 rows, row 10
    // becomes 9 and -1 becomes 0. PoNawigacji is told only while the grid has the focus.
    if (QApplication::focusWidget() == GrDane) {
        const int wiersze = GrDane->model()->rowCount();
        const int kolumny = GrDane->model()->columnCount();
        // The inner max keeps the upper bound at 0 for an empty grid, as std::clamp requires a
        // bound not below the lower one.
        const auto wWierszach = [wiersze](int w) { return std::clamp(w, 0, std::max(0, wiersze - 1)); };
        const auto wKolumnach = [kolumny](int k) { return std::clamp(k, 0, std::max(0, kolumny - 1)); };
        PoNawigacji(GrDane, rodzaj, wKolumnach(staraKolumna), wWierszach(staryWiersz),
                    wKolumnach(nowaKolumna), wWierszach(nowyWiersz));
    }
    SynchronizujSiatki(GrDane);
}

void TFmQORWykazZwykly::OdswiezWiersz(int wiersz)
{
    GrDane->InvalidateRow(wiersz);
}

// --- marking, focus, state ---------------------------------------------------------------------------

void TFmQORWykazZwykly::ZaznaczWszystkie()
{
    TFmQORWykazElementow::ZaznaczWszystkie();
    GrDane->viewport()->update();
}

void TFmQORWykazZwykly::OdznaczWszystkie()
{
    TFmQORWykazElementow::OdznaczWszystkie();
    GrDane->viewport()->update();
}

void TFmQORWykazZwykly::OdwrocZaznaczenie()
{
    TFmQORWykazElementow::OdwrocZaznaczenie();
    GrDane->viewport()->update();
}

// The mark that is removed may be on any visible row, so the whole view is repainted and not just
// the current row.
void TFmQORWykazZwykly::ZaznaczTylkoBiezacy()
{
    TFmQORWykazElementow::ZaznaczTylkoBiezacy();
    GrDane->viewport()->update();
}

void TFmQORWykazZwykly::OdswiezStan(bool zmiana)
{
    TFmQORWykazElementow::OdswiezStan(zmiana);
    CzasOdswiezeniaStanu = Teraz();
    if (zmiana)
        GrDane->viewport()->update();
}

// The base CzyMoznaDodac rests on this answer, so an element can be added only while the grid is
// the active control.
bool TFmQORWykazZwykly::CzyFokusNaDanych()
{
    return PodajAktywnaKontrolke() == GrDane;
}

// Goes to the data control that last had the focus, and leaves the focus alone if it is already on
// the data.
void TFmQORWykazZwykly::UstawFokusNaDanych()
{
    if (!CzyFokusNaDanych() && KontrolkaDanych != nullptr)
        PokazKontrolke(KontrolkaDanych);
}

void TFmQORWykazZwykly::ZapamietajKontrolkeDanych()
{
    if (PodajAktywnaKontrolke() == GrDane)
        KontrolkaDanych = GrDane;
}

void TFmQORWykazZwykly::UstawStanKontrolek()
{
    // The data control is noted before the base sets the states of the controls.
    ZapamietajKontrolkeDanych();
    TFmQORWykazElementow::UstawStanKontrolek();
}

// --- print columns -----------------------------------------------------------------------------------

bool TFmQORWykazZwykly::CzyDaneKolumny(TMSection* sekcja, QString& tytul, int& typ, int& wyrownanie, int)
{
    // Type 0 falls to the default branch of PodajWartoscKomorki, so a column goes out as its
    // display text unless told otherwise. Only the horizontal part of the alignment is passed on.
    tytul = sekcja->GetTitle();
    typ = 0;
    wyrownanie = int(sekcja->GetAlignment() & Qt::AlignHorizontal_Mask);
    return true;
}

// Fills in the same values as for the column itself but answers no, so no summary columns are made
// by default.
bool TFmQORWykazZwykly::CzyDanePodsumowania(TMSection* sekcja, QString& tytul, int& typ, int& wyrownanie,
                                            int cel)
{
    CzyDaneKolumny(sekcja, tytul, typ, wyrownanie, cel);
    return false;
}

// Two passes: the first registers the data of the accepted sections, hidden ones included, and
// adds up the visible widths; the second makes printed columns of the visible sections alone. The
// total must be known before any width can be turned into a share.
void TFmQORWykazZwykly::PrzygotujKolumnyWydruku(TQORListaDanychKolumnyTabeli& dane,
                                                TQORListaKolumnTabeli& kolumny, int cel)
{
    const TMSections& sekcje = Header->GetSections();
    const QString podsumowanie = QStringLiteral("_Podsumowanie");
    int suma = 0;
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        TMSection* s = sekcje.GetItem(i);
        QString tytul;
        int typ = 0;
        int wyrownanie = 0;
        if (!CzyDaneKolumny(s, tytul, typ, wyrownanie, cel))
            continue;
        dane.Dodaj(s->GetName(), tytul, typ, wyrownanie, nullptr);
        if (s->GetVisible())
            suma += s->GetWidth();
        if (CzyDanePodsumowania(s, tytul, typ, wyrownanie, cel))
            dane.Dodaj(s->GetName() + podsumowanie, tytul, typ, wyrownanie, nullptr);
    }
    // With no visible width the total would be 0 and the division below would fail.
    suma = std::max(1, suma);
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        TMSection* s = sekcje.GetItem(i);
        QString tytul;
        int typ = 0;
        int wyrownanie = 0;
        if (!s->GetVisible() || !CzyDaneKolumny(s, tytul, typ, wyrownanie, cel))
            continue;
        TQORKolumnaTabeli* kolumna = kolumny.PodajKolumne(kolumny.DodajKolumne(tytul));
        kolumna->DodajPole(s->GetName(), dane);
        // A whole percentage, rounded down: widths 100, 200 and 33 add up to 333 and give 30, 60
        // and 9, so the shares may come to less than 100.
        kolumna->UstawSzerokosc(100 * s->GetWidth() / suma);
        if (CzyDanePodsumowania(s, tytul, typ, wyrownanie, cel))
            kolumna->UstawPodsumowanieZ(s->GetName() + podsumowanie, dane);
    }
}

void TFmQORWykazZwykly::PowiazKolumneZPolem(TQORDaneKolumnyTabeli& kolumna)
{
    // FindField may give no field; PodajWartoscKomorki then returns at once and leaves its outputs
    // as they were.
    kolumna.PoleDanych = PodajListe()->Query->FindField(kolumna.NazwaPola.trimmed());
}

// The column's type picks the one output that is set: 1 and 2 the integer, 3 and 4 the number, 5
// to 7 the date, the rest the text. The caller must read the one that matches.
void TFmQORWykazZwykly::PodajWartoscKomorki(TQORDaneKolumnyTabeli& kolumna, QString& tekst, TDateTime& data,
                                            double& liczba, int& calkowita)
{
    TMField* pole = kolumna.PoleDanych;
    if (pole == nullptr)
        return;
    switch (kolumna.Typ) {
    case 1:
    case 2:
        calkowita = pole->GetAsInteger();
        break;
    case 3:
    case 4:
        // A number no amount holds, as another program may store it, goes out as not a number: the table
        // says of that cell alone that it cannot be shown, and the rest of the list goes out.
        liczba = TMField::CzyPozaZakresem(pole->Komorka()) ? std::numeric_limits<double>::quiet_NaN()
                                                           : pole->GetAsExtended();
        break;
    case 5:
    case 6:
    case 7:
        data = pole->GetAsDateTime();
        break;
    default:
        tekst = pole->GetDisplayText();
    }
}

bool TFmQORWykazZwykly::RozpocznijPrzewijanie()
{
    // The walk moves the query's current row, so the grid lets go of the query first and does not
    // follow each step.
    GrDane->SetDataSet(nullptr);
    return TFmQORWykazElementow::RozpocznijPrzewijanie();
}

void TFmQORWykazZwykly::ZakonczPrzewijanie()
{
    TFmQORWykazElementow::ZakonczPrzewijanie();
    // Attached again only after the base has ended the walk, so the grid does not see the query
    // halfway through.
    GrDane->SetDataSet(PodajListe()->Query.get());
}
