/*
 * Compares goods across shops: the inherited goods grid stands on the left, and a second grid on
 * the right has the same rows and a column for each shop or group of shops. A timer orders values
 * for the goods around the visible rows through QReq, a worker thread runs the queries, and a
 * later tick moves the answers from QRsp into FBufor, from which the cells are painted. A refresh
 * rebuilds the columns, empties the queues and the buffer, and then reloads the goods. The busy
 * lock keeps the worker's queries out of a refresh. Both grids must agree on row count, current
 * row and top row, which the Synchronizuj methods see to.
 */
#include "goods/ui/FmQORWykazTowPorownanieGrupSklepow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/ui/FmQORFiltrKthParam.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/QORPGSKwerenda.h"
#include "goods/ui/FmQORWykazTowarow_Pomoc.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORWykazTowPorownanieGrupSklepow_detail
{

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorWyTP"_s, id, domyslny);
}

// The worker's owner of the busy lock; the window's own work is owner 0.
constexpr int WlascicielWatku = 1001;

} // namespace FmQORWykazTowPorownanieGrupSklepow_detail

namespace wpg = FmQORWykazTowPorownanieGrupSklepow_detail;

TFmQORWykazTowPorownanieGrupSklepow::TFmQORWykazTowPorownanieGrupSklepow(QWidget* owner,
                                                                         TDmQORListaElementow* lista,
                                                                         int tryb)
    : TFmQORWykazTowarow(owner, lista, tryb)
{
    setObjectName(u"FQorWyTP"_s);
    setMinimumWidth(std::max(minimumWidth(), 1000));

    // The goods grid, a splitter, then the shops' grid under its header and find row.
    const int miejsce = Splitter->indexOf(PanDane);
    // PanDane's place was read beforehand because addWidget below moves it out of Splitter. The
    // new splitter has no parent until insertWidget takes it over.
    SplitTowary = new QSplitter(Qt::Horizontal);
    SplitTowary->setObjectName(u"SplitTowary"_s);
    SplitTowary->setHandleWidth(5);
    SplitTowary->setChildrenCollapsible(false);
    Splitter->insertWidget(miejsce, SplitTowary);
    SplitTowary->addWidget(PanDane);
    PanDane->setMinimumWidth(200);
    // The shops' scroll bar scrolls both grids; one between them would only split the window.
    GrDane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanSklepy = new QFrame(SplitTowary);
    PanSklepy->setObjectName(u"PanSklepy"_s);
    PanSklepy->setMinimumWidth(200);
    SplitTowary->addWidget(PanSklepy);
    // The goods keep their width and the shops take what the window gains or loses, within the panes'
    // minimums (PanWszystkoResize).
    SplitTowary->setStretchFactor(0, 0);
    SplitTowary->setStretchFactor(1, 1);
    SplitTowary->setSizes({550, 500});
    Splitter->setStretchFactor(Splitter->indexOf(SplitTowary), 1);
    Splitter->installEventFilter(this);
    auto* uklad = new QVBoxLayout(PanSklepy);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    HdSklepy = new TMHeader(PanSklepy);
    HdSklepy->setObjectName(u"HdSklepy"_s);
    HdSklepy->setFixedHeight(20);
    // A placeholder column. Its name matches no shop or group, so the first ZbudujKolumnySklepow
    // replaces it.
    HdSklepy->GetSections().Add(u"KolumnaTestowa"_s,
                                wpg::Tekst(u"HdSklepySections1Title"_s, u"Kolumna testowa"_s), 200, true,
                                false, Qt::AlignCenter);
    GrZnajdzSklepy = new TMTextGrid(PanSklepy, HdSklepy, u"GrZnajdzSklepy"_s);
    GrZnajdzSklepy->setFixedHeight(20);
    GrZnajdzSklepy->SetRowCount(1);
    // This row takes no input here; it shows a shop's number or a group's size, in purple while
    // grouping is on and in dark blue otherwise.
    GrZnajdzSklepy->setEnabled(false);
    GrZnajdzSklepy->setFocusPolicy(Qt::NoFocus);
    GrZnajdzSklepy->OnGetText = [this](int k, int w, QString& t) { GrZnajdzSklepyGetText(k, w, t); };
    GrZnajdzSklepy->OnGetAlignment = [](int, int, Qt::Alignment& a) { a = Qt::AlignCenter; };
    GrZnajdzSklepy->OnGetColors = [this](int, int, QColor& tlo, QColor& tekst) {
        tlo = palette().color(QPalette::Button);
        tekst = FIdParametruGrupowania >= 0 ? QColor(128, 0, 128) : QColor(0, 0, 128);
    };
    GrSklepy = new TMTextGrid(PanSklepy, HdSklepy, u"GrSklepy"_s);
    GrSklepy->OnGetText = [this](int k, int w, QString& t) { GrSklepyGetText(k, w, t); };
    GrSklepy->OnGetColors = [this](int k, int w, QColor& tlo, QColor& t) { GrSklepyGetColors(k, w, tlo, t); };
    GrSklepy->OnKeyDown = [this](QKeyEvent* k, bool& h) { Wykonaj([&] { GrSklepyKeyDown(k, h); }); };
    // The shop grid is the goods grid's second half: its row is the goods row, and a double click acts on
    // that row as in the goods grid.
    GrSklepy->OnSelectCell = [this](int, int) { Wykonaj([this] { GrSklepySelectCell(); }); };
    GrSklepy->OnCellClick = [this](int k, int w, QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m,
                                   bool d) { Wykonaj([&] { GrDaneCellClick(k, w, p, b, m, d); }); };
    // Right in the goods grid's last column enters the shops.
    GrDane->OnKeyDown = [this, klawiszeDanych = GrDane->OnKeyDown](QKeyEvent* k, bool& h) {
        // Arrow keys on the numeric keypad carry KeypadModifier, so it is masked out before the
        // test. With Ctrl, Shift or Alt held the key skips the move between grids.
        if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            Wykonaj([&] { h = PrzejdzMiedzySiatkami(GrDane, k->key()); });
        // The handler the base class had set was captured before being replaced, and it still gets
        // the keys that did not move between the grids.
        if (!h && klawiszeDanych)
            klawiszeDanych(k, h);
    };
    GrSklepy->OnGetAlignment = [this](int k, int w, Qt::Alignment& a) {
        if (FWydruk)
            return;
        // The buffer's code 2 centres the text, 1 puts it right, and anything else, including the
        // initial 0, puts it left.
        int wyrownanie = 0;
        const int towId = PodajIdTowaruWiersza(w);
        FBufor.PodajWyrownanie(wyrownanie, FTypyDanych.PodajBiezacyTyp(), towId, SklepyKolumny(k));
        a = (wyrownanie == 2   ? Qt::AlignHCenter
             : wyrownanie == 1 ? Qt::AlignRight
                               : Qt::AlignLeft) |
            Qt::AlignVCenter;
    };
    // Scrolling the shops scrolls the goods to the same top row.
    connect(GrSklepy->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // The leading grid is settled now, but the scrolling waits for the event loop, so it does
        // not happen inside the scroll bar's own signal. With this window as the context object, a
        // call still waiting is dropped when the window is destroyed.
        int zrodlo = 0;
        if (CzySynchronizowacPrzewijanie(zrodlo, GrSklepy))
            QMetaObject::invokeMethod(
                this, [this, zrodlo] { SynchronizujPrzewijanie(zrodlo); }, Qt::QueuedConnection);
    });
    uklad->addWidget(HdSklepy);
    uklad->addWidget(GrZnajdzSklepy);
    uklad->addWidget(GrSklepy, 1);

    // The data kind, at the right end of the assortment strip.
    if (auto* u = qobject_cast<QHBoxLayout*>(PanAsortyment->layout())) {
        auto* skrot = new QLabel(u"F12"_s, PanAsortyment);
        skrot->setObjectName(u"LblPole1"_s);
        LblPole1 = skrot;
        QFont f = skrot->font();
        f.setBold(true);
        skrot->setFont(f);
        auto* napis = new QLabel(wpg::Tekst(u"LblPole2Caption"_s, u"Typ danych:"_s), PanAsortyment);
        napis->setObjectName(u"LblPole2"_s);
        CbPole = new QComboBox(PanAsortyment);
        CbPole->setObjectName(u"CbPole"_s);
        CbPole->setMinimumWidth(234);
        // These entries last until the first Przygotuj, which clears the combo and fills it from
        // FTypyDanych.
        CbPole->addItems(wpg::Tekst(u"CbPoleItems"_s, u"Narz. cena det."_s).split(u'\n'));
        CbPole->setFocusPolicy(Qt::ClickFocus);
        u->addWidget(skrot);
        u->addWidget(napis);
        u->addWidget(CbPole);
    }
    PowiazZmiane(CbPole);
    ZbudujFiltrySklepow();
    UstawKolumnyIPrzyciski();
    UlozPanelFiltrow();

    FListaSklepow = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, PodajWykazy());
    // The order set here is the order of the ungrouped columns, since ZbudujKolumnySklepow numbers
    // the shops as the list returns them.
    FListaSklepow->UstawRodzajListy(6);
    FListaSklepow->FiltrAktywnosci = 0;
    FListaSklepow->UstawPoleSortowania(u"NrSklepu"_s);
    FListaSklepow->UstawKierunekSortowania(true);
    FFiltrParametrowSklepow = std::make_unique<TFmQORFiltrKthParam>(nullptr, PodajWykazy(), 0);

    // The timer and the worker are only prepared here; the first showEvent starts both, so no
    // query runs in the background before the window is shown.
    TimerSklepy = new QTimer(this);
    TimerSklepy->setObjectName(u"TimerSklepy"_s);
    TimerSklepy->setInterval(300);
    connect(TimerSklepy, &QTimer::timeout, this, [this] { Wykonaj([this] { ObsluzOdpowiedzi(false); }); });
    ThrSklepy.SetProcedure([this](TMThread& watek) { ThrSklepyProcedure(watek); });
    FBazaWatku = PodajWykazy() != nullptr ? PodajWykazy()->Baza : nullptr;
    // The callback ends the worker before the database is disconnected. It captures this window,
    // so the number is kept for the destructor to withdraw it.
    if (FBazaWatku != nullptr)
        FNumerPrzedOdlaczeniem = FBazaWatku->ZarejestrujPrzedOdlaczeniem([this] { ZatrzymajWczytywanie(); });
}

TFmQORWykazTowPorownanieGrupSklepow::~TFmQORWykazTowPorownanieGrupSklepow()
{
    // The worker uses the window's queues and lock, so it has to end before anything else is taken
    // apart. The database callback goes next, and then the grid handlers: the grids are child
    // widgets, destroyed after this class's members, and must not call back into them.
    ZatrzymajWczytywanie();
    if (FBazaWatku != nullptr)
        FBazaWatku->WyrejestrujPrzedOdlaczeniem(FNumerPrzedOdlaczeniem);
    GrSklepy->OnGetText = nullptr;
    GrSklepy->OnGetAlignment = nullptr;
    GrSklepy->OnGetColors = nullptr;
    GrSklepy->OnKeyDown = nullptr;
    GrSklepy->OnSelectCell = nullptr;
    GrSklepy->OnCellClick = nullptr;
    GrZnajdzSklepy->OnGetText = nullptr;
    GrZnajdzSklepy->OnGetColors = nullptr;
}

void TFmQORWykazTowPorownanieGrupSklepow::Zarejestruj()
{
    UstawFabrykePorownania([](TDmQORListaTowarow& lista, int tryb) -> std::unique_ptr<TOknoWykazu> {
        // The caller owns the new window through the unique_ptr, as it gets no owner widget. The
        // list is passed on by address and must outlive the window.
        return std::make_unique<TFmQORWykazTowPorownanieGrupSklepow>(nullptr, &lista, tryb);
    });
}

void TFmQORWykazTowPorownanieGrupSklepow::Przygotuj(bool wczytaj)
{
    // The kinds are filled before the base class prepares the window, so that a saved position has
    // something to point at. A second call finds them present and keeps the user's choice.
    if (FTypyDanych.PodajLiczbe() == 0) {
        FTypyDanych.Wypelnij(false, true);
        CbPole->clear();
        for (int i = 0; i < FTypyDanych.PodajLiczbe(); ++i)
            CbPole->addItem(FTypyDanych.PodajNazwe(i));
        CbPole->setCurrentIndex(FTypyDanych.PodajIndeks());
    }
    TFmQORWykazTowarow::Przygotuj(wczytaj);
}

void TFmQORWykazTowPorownanieGrupSklepow::ZbudujKolumnySklepow()
{
    // Everything that ties shops to columns is emptied together, because the ids, the counts and
    // the column numbers index one another. Without grouping each shop gets its own column; with
    // it, shops sharing a parameter value share a column.
    FKolumnaSklepu.Clear();
    FSklepyKolumn.clear();
    FKolumnaGrupy.Clear();
    FIdSklepow.clear();
    FIdGrup.clear();
    FNrSklepu.Clear();
    FLiczbaSklepowGrupy.Clear();
    TMacIntegerIndex indeks;
    FFiltrParametrowSklepow->WypelnijIndeksFiltru(indeks);
    FListaSklepow->FiltrWartosciParametrow.clear();
    for (const auto& [wartosc, parametr] : indeks.Values())
        FListaSklepow->FiltrWartosciParametrow[wartosc] = parametr;
    FListaSklepow->KolumnyParametrow->Clear();
    // The grouping parameter has to be requested before Wczytaj, since a shop's group is then read
    // from the loaded query.
    if (FIdParametruGrupowania >= 0)
        FListaSklepow->KolumnyParametrow->Add(FIdParametruGrupowania);
    FListaSklepow->Wczytaj();
    struct TKolumna {
        QString Nazwa;
        QString Tytul;
    };
    std::vector<TKolumna> kolumny;
    TKMQuery& q = *FListaSklepow->Query;
    const TFmQORFiltrKthParam::TParametr* parametr = nullptr;
    // In the shops' query the prefix is followed by the parameter's id, so parameter 12 is read
    // from KPWId12. Further down the same prefix with a value's id names a header section.
    const QString poleGrupy = u"KPWId"_s + QString::number(FIdParametruGrupowania);
    if (FIdParametruGrupowania >= 0) {
        for (const TFmQORFiltrKthParam::TParametr& p : FFiltrParametrowSklepow->PodajParametry())
            if (p.Id == FIdParametruGrupowania)
                parametr = &p;
        // A parameter gone from the filter's list, or not in the shops' columns, groups nothing.
        if (parametr == nullptr || q.FindField(poleGrupy) == nullptr) {
            FIdParametruGrupowania = -1;
            parametr = nullptr;
        }
    }
    if (parametr == nullptr) {
        for (int i = 0; i < FListaSklepow->PodajIlosc(); ++i) {
            FListaSklepow->UstawPozycje(i);
            const int id = FListaSklepow->PodajId();
            // The column number is the size of FIdSklepow before the shop is appended, so
            // FIdSklepow[column] gives the shop back.
            FKolumnaSklepu.Add(id, int(FIdSklepow.size()));
            FIdSklepow.push_back(id);
            FNrSklepu.Add(id, q.FieldByName(u"NrSklepu"_s).GetAsInteger());
            QString tytul = q.FieldByName(u"Skrot"_s).GetAsString().trimmed();
            if (tytul.isEmpty())
                tytul = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
            kolumny.push_back({u"SklepId"_s + QString::number(id), tytul});
        }
    } else {
        // Every value of the parameter starts at zero, so Contains below also tests whether a
        // shop's value belongs to the parameter. Shops with a null or foreign value get no column.
        for (int wartosc : parametr->IdWartosci)
            FLiczbaSklepowGrupy.Add(wartosc, 0);
        std::vector<std::pair<int, int>> sklepyGrup;
        for (int i = 0; i < FListaSklepow->PodajIlosc(); ++i) {
            FListaSklepow->UstawPozycje(i);
            const TMField& pole = q.FieldByName(poleGrupy);
            if (pole.GetIsNull() || !FLiczbaSklepowGrupy.Contains(pole.GetAsInteger()))
                continue;
            const int wartosc = pole.GetAsInteger();
            FLiczbaSklepowGrupy.Add(wartosc, FLiczbaSklepowGrupy.Get(wartosc) + 1);
            sklepyGrup.emplace_back(FListaSklepow->PodajId(), wartosc);
        }
        // Columns can be numbered only after all shops are counted, because empty groups are left
        // out. If values 5, 8 and 9 have 2, 0 and 3 shops, value 5 gets column 0 and value 9
        // column 1, in the parameter's own order.
        for (size_t i = 0; i < parametr->IdWartosci.size(); ++i) {
            const int wartosc = parametr->IdWartosci[i];
            if (FLiczbaSklepowGrupy.Get(wartosc) <= 0)
                continue;
            FKolumnaGrupy.Add(wartosc, int(FIdGrup.size()));
            FIdGrup.push_back(wartosc);
            kolumny.push_back(
                {u"KPWId"_s + QString::number(wartosc),
                 i < size_t(parametr->Teksty.size()) ? parametr->Teksty[qsizetype(i)].trimmed() : QString()});
        }
        // The shops kept from the first pass now get their group's column, so several shops may
        // map to the same number.
        for (const auto& [sklep, wartosc] : sklepyGrup)
            FKolumnaSklepu.Add(sklep, FKolumnaGrupy.Get(wartosc));
    }
    FSklepyKolumn = TQORPGSBufor::PodajSklepyKolumn(FKolumnaSklepu);
    // The user's widths stay while the shops and their titles do.
    TMSections& sekcje = HdSklepy->GetSections();
    bool zmiana = sekcje.GetCount() != int(kolumny.size());
    for (int i = 0; !zmiana && i < sekcje.GetCount(); ++i) {
        const TMSection* s = sekcje.GetItem(i);
        // The sections are created with AlignLeft | AlignVCenter, so just the horizontal part is
        // compared. Comparing the whole value would find a change on every refresh and lose the
        // widths.
        zmiana = s->GetName() != kolumny[size_t(i)].Nazwa || s->GetTitle() != kolumny[size_t(i)].Tytul ||
                 (s->GetAlignment() & Qt::AlignHorizontal_Mask) != Qt::AlignLeft;
    }
    if (!zmiana)
        return;
    // The guard pairs EndUpdate with BeginUpdate even if adding a section throws.
    sekcje.BeginUpdate();
    const auto koniec = qScopeGuard([&] { sekcje.EndUpdate(); });
    sekcje.Clear();
    for (const TKolumna& k : kolumny) {
        TMSection* s = sekcje.Add(k.Nazwa, k.Tytul, 100, true, false, Qt::AlignLeft | Qt::AlignVCenter);
        s->SetMinSize(10);
        s->SetMaxSize(1000);
        s->SetTitleAlignment(Qt::AlignCenter);
    }
}

void TFmQORWykazTowPorownanieGrupSklepow::Odswiez(bool flaga)
{
    // The lock is held from before the columns change until the goods are loaded, so the worker
    // starts no query in between. The guard gives it back on every way out, also after an
    // exception.
    Zajmij(true, 0);
    TimerSklepy->stop();
    bool udane = false;
    const auto koniec = qScopeGuard([&] {
        Zwolnij(0);
        // Before the first show the timer stays off, as showEvent will start it.
        if (FPierwszePokazanie == false)
            TimerSklepy->start();
        // Values are ordered at once only after a complete refresh; udane is set by the last
        // statement, so an exception skips this. The lock is already released by then and the
        // worker can take the requests.
        if (udane)
            ObsluzOdpowiedzi(true);
    });
    ZbudujKolumnySklepow();
    DostosujKontrolke(GrZnajdzSklepy);
    DostosujKontrolke(EdFiltrParametrySklepow);
    DostosujKontrolke(CbGrupowanie);
    // Requests and answers made for the previous rows and columns are dropped. This happens under
    // the lock, so a query still running cannot add a stale answer afterwards.
    QReq.Clear();
    QRsp.Clear();
    FBufor.Wyczysc();
    {
        // The shop grid takes the goods grid's rows and top row also when the goods failed to load.
        const auto wyrownaj = qScopeGuard([this] {
            GrSklepy->SetRowCount(PodajListe()->PodajIlosc());
            SynchronizujPrzewijanie(0);
        });
        TFmQORWykazTowarow::Odswiez(flaga);
    }
    GrZnajdzSklepy->update();
    udane = true;
}

void TFmQORWykazTowPorownanieGrupSklepow::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWykazTowarow::showEvent(zdarzenie);
    // The shops' title and find rows as high as the goods', so that the rows of both grids stand level.
    HdSklepy->setFixedHeight(GrDane->mapTo(PanDane, QPoint(0, 0)).y() - GrZnajdzSklepy->height());
    if (!FPierwszePokazanie)
        return;
    // What follows runs once per window; later shows merely level the rows. If the splitter is
    // 1205 wide with a handle of 5, the goods get 550 and the shops 650.
    FPierwszePokazanie = false;
    // The goods panel opens at its designed width.
    SplitTowary->setSizes({550, std::max(0, SplitTowary->width() - SplitTowary->handleWidth() - 550)});
    PanWszystkoResize();
    ThrSklepy.SetAlive(true);
    TimerSklepy->start();
}

void TFmQORWykazTowPorownanieGrupSklepow::ZatrzymajWczytywanie()
{
    // The timer stops first, so that no tick orders more work or starts the worker again. The
    // method is called on closing, before a database disconnect and from the destructor, so it
    // must bear being repeated.
    TimerSklepy->stop();
    // A request already running finishes before the worker ends.
    ThrSklepy.SetAlive(false);
    ThrSklepy.WaitFor();
    // The queues are emptied only after the worker has ended, because its last query could still
    // have added an answer.
    QReq.Clear();
    QRsp.Clear();
}

void TFmQORWykazTowPorownanieGrupSklepow::PrzyZamykaniuOkna()
{
    // The worker has to be finished before its closing error is asked for, and both come before
    // the base class closes the window.
    ZatrzymajWczytywanie();
    ThrSklepy.ShowExitError(false);
    TFmQORWykazTowarow::PrzyZamykaniuOkna();
}

void TFmQORWykazTowPorownanieGrupSklepow::PrzegladajWiersze(const std::function<void(TDmQORListaElementow&)>& krok)
{
    TDmQORListaElementow& l = *PodajListe();
    // The goods the window acts on (the card, a choice, a deletion) are the current row's: painting the
    // shops and loading their values look at other rows and leave the list where it stood.
    const int biezaca = l.PodajPozycje();
    TMPrzegladanieDanych przegladanie(*l.Query);
    // Guards run in reverse order, so the position is put back while przegladanie still exists,
    // also when the step throws. A position no longer within the list is not restored.
    const auto powrot = qScopeGuard([&] {
        if (biezaca >= 0 && biezaca < l.PodajIlosc())
            l.UstawPozycje(biezaca);
    });
    krok(l);
}

int TFmQORWykazTowPorownanieGrupSklepow::PodajIdTowaruWiersza(int wiersz)
{
    // Rows outside the list give -1, which callers take as no goods; a grid may still ask about
    // such a row while the counts are being matched.
    if (wiersz < 0 || wiersz >= PodajListe()->PodajIlosc())
        return -1;
    int id = -1;
    PrzegladajWiersze([&](TDmQORListaElementow& l) {
        l.UstawPozycje(wiersz);
        id = l.PodajId();
    });
    return id;
}

int TFmQORWykazTowPorownanieGrupSklepow::SpiszTowaryWierszy(TMacSetOfIntegers& towary, int pierwszy, int ile)
{
    towary.Clear();
    // The start is clipped before the end is worked out, so the length is kept: from -5 for 20
    // rows gives rows 0 to 19, not 0 to 14. The result counts distinct goods, and 0 means there is
    // nothing to load.
    pierwszy = std::max(0, pierwszy);
    const int koniec = std::min(PodajListe()->PodajIlosc(), pierwszy + ile);
    if (pierwszy >= koniec)
        return 0;
    PrzegladajWiersze([&](TDmQORListaElementow& l) {
        for (int w = pierwszy; w < koniec; ++w) {
            l.UstawPozycje(w);
            towary.Add(l.PodajId());
        }
    });
    return towary.GetCount();
}

void TFmQORWykazTowPorownanieGrupSklepow::ObsluzOdpowiedzi(bool restart)
{
    // A tick first takes in the finished answers and then orders values for the rows in view. The
    // restart flag comes from a refresh, which has emptied the buffer, so the whole grid must be
    // repainted.
    if (restart)
        GrSklepy->Repaint();
    if (!ThrSklepy.GetAlive()) {
        // The error that ended the worker is shown once; only a refresh starts it again.
        ThrSklepy.ShowExitError(false);
        if (restart && !FPierwszePokazanie)
            ThrSklepy.SetAlive(true);
    }
    std::unique_ptr<TQORPGSKwerenda> odpowiedz;
    while (QRsp.GetAny(odpowiedz)) {
        int sklep = -1;
        FBufor.PrzyjmijOdpowiedz(*odpowiedz, sklep);
        // Only the answered shop's column is repainted, which under grouping is the column of its
        // whole group.
        if (sklep >= 0 && FKolumnaSklepu.Contains(sklep))
            GrSklepy->InvalidateColumn(FKolumnaSklepu.Get(sklep));
    }
    // The range is two screens of rows, with half a screen on either side of the view. With top
    // row 100 and 20 visible rows it runs from 90 to 129; at the top of the list it is 0 to 39.
    const int widoczne = GrSklepy->GetVisibleRowCount();
    TMacSetOfIntegers towary(100);
    if (SpiszTowaryWierszy(towary, GrSklepy->GetTopRow() - widoczne / 2, 2 * widoczne) == 0 ||
        FKolumnaSklepu.GetCount() == 0)
        return;
    // All shops with a column are ordered, including those scrolled out of sight sideways.
    TMacSetOfIntegers sklepy(100);
    for (const auto& [sklep, kolumna] : FKolumnaSklepu.Values())
        sklepy.Add(sklep);
    // A full queue waits for the next tick.
    FBufor.ZlecWczytanie(QReq, FTypyDanych.PodajBiezacyTyp(), sklepy, towary);
}

void TFmQORWykazTowPorownanieGrupSklepow::ThrSklepyProcedure(TMThread& watek)
{
    // The query object is kept across turns of the loop and is destroyed on the worker's own
    // thread when the loop ends.
    std::unique_ptr<TKMQuery> zapytanie;
    while (!watek.GetShouldEnd()) {
        bool wykonano = false;
        // If the window holds the lock, the worker skips this turn instead of running a query. The
        // inner block releases the lock before any sleep, so the window can take it meanwhile.
        if (Zajmij(false, wpg::WlascicielWatku)) {
            const auto zwolnij = qScopeGuard([&] { Zwolnij(wpg::WlascicielWatku); });
            wykonano = WykonajKwerende(zapytanie);
        }
        // After a completed query the loop goes straight to the next one; the pause of 50 ms
        // applies when there was no work or no lock.
        if (!wykonano)
            QThread::msleep(50);
    }
}

void TFmQORWykazTowPorownanieGrupSklepow::GrSklepyGetText(int kolumna, int wiersz, QString& tekst)
{
    tekst.clear();
    // The print fill alone uses the buffer and the list's position while it runs.
    if (FWydruk)
        return;
    const int towId = PodajIdTowaruWiersza(wiersz);
    // The buffer is asked for the column's whole set of shops, which is one shop without grouping
    // and possibly several with it.
    if (towId >= 0)
        FBufor.PodajTekst(tekst, FTypyDanych.PodajBiezacyTyp(), towId, SklepyKolumny(kolumna));
}

void TFmQORWykazTowPorownanieGrupSklepow::GrZnajdzSklepyGetText(int kolumna, int wiersz, QString& tekst)
{
    tekst.clear();
    if (wiersz != 0 || kolumna < 0)
        return;
    if (FIdParametruGrupowania < 0) {
        if (kolumna >= int(FIdSklepow.size()))
            return;
        const int id = FIdSklepow[size_t(kolumna)];
        if (FNrSklepu.Contains(id))
            tekst = wpg::Tekst(u"Txt_00004"_s, u"sklep nr "_s) + QString::number(FNrSklepu.Get(id));
        return;
    }
    if (kolumna >= int(FIdGrup.size()) || !FLiczbaSklepowGrupy.Contains(FIdGrup[size_t(kolumna)]))
        return;
    const int n = FLiczbaSklepowGrupy.Get(FIdGrup[size_t(kolumna)]);
    tekst = QString::number(n);
    // Polish plurals: 1 gives "sklep", 3 and 22 give "sklepy", 5 and 21 give "sklepów". The test
    // for 10 to 19 must precede the last-digit test, or 12 and 112 would come out as "sklepy".
    if (n == 1)
        tekst += wpg::Tekst(u"Txt"_s, u" sklep"_s);
    else if (n % 100 >= 10 && n % 100 <= 19)
        tekst += wpg::Tekst(u"Txt_00001"_s, u" sklepów"_s);
    else if (n % 10 < 2 || n % 10 > 4)
        tekst += wpg::Tekst(u"Txt_00003"_s, u" sklepów"_s);
    else
        tekst += wpg::Tekst(u"Txt_00002"_s, u" sklepy"_s);
}

void TFmQORWykazTowPorownanieGrupSklepow::UstawTytulOkna(bool wczytano)
{
    TFmQORWykazTowarow::UstawTytulOkna(wczytano);
    QString tytul = wpg::Tekst(u"str"_s, u"Porównanie towarów na grupach sklepów"_s);
    // The caption set by the base class is replaced, and the warehouses are added only once the
    // rows are loaded, with texts from this window's own section.
    if (wczytano)
        tytul += FmQORWykazTowarow_detail::MagazynyWTytule(
            PodajWykazy(), FMagazynTytulu,
            {u"QorWyDok_FQorWyTP", u"str_00003", u"str_00004", u"str_00005", u"str_00006"});
    setWindowTitle(tytul);
}

void TFmQORWykazTowPorownanieGrupSklepow::WczytajUstawieniaDodatkowe(const QString& klucz)
{
    TFmQORWykazTowarow::WczytajUstawieniaDodatkowe(klucz);
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(Ustawienia::Klucz(klucz));
    // A value that is no whole number is left alone; a position beyond the kinds takes the last one.
    if (const auto pozycja = LiczbaZRejestru(*rejestr, u"TypDanychDlaSklepow"_s)) {
        FTypyDanych.UstawIndeks(*pozycja);
        DostosujKontrolke(CbPole);
    }
}

void TFmQORWykazTowPorownanieGrupSklepow::ZapiszUstawieniaDodatkowe(const QString& klucz)
{
    TFmQORWykazTowarow::ZapiszUstawieniaDodatkowe(klucz);
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(Ustawienia::Klucz(klucz));
    // The kind is saved as its position, so reordering the kinds would change what a stored value
    // selects.
    rejestr->setValue(u"TypDanychDlaSklepow"_s, FTypyDanych.PodajIndeks());
}

int TFmQORWykazTowPorownanieGrupSklepow::PodajGornyWierszSklepow() const
{
    // The scroll bar counts in rows, so its value can be compared directly with the goods grid's
    // top row.
    return GrSklepy->verticalScrollBar()->value();
}

void TFmQORWykazTowPorownanieGrupSklepow::SynchronizujSiatki(QWidget* siatka)
{
    TFmQORWykazTowarow::SynchronizujSiatki(siatka);
    // Differing counts mean that the list has changed, so the goods grid leads whichever grid
    // asked. The count goes first, because the row and the scroll position must exist before they
    // can be set. With equal counts the grid that moved sets the other's row.
    if (GrSklepy->GetRowCount() != PodajListe()->PodajIlosc()) {
        GrSklepy->SetRowCount(PodajListe()->PodajIlosc());
        GrSklepy->SetRow(GrDane->GetRow());
        GrSklepy->verticalScrollBar()->setValue(GrDane->GetTopRow());
    } else if (siatka == GrSklepy) {
        GrDane->SetRow(GrSklepy->GetRow());
    } else {
        GrSklepy->SetRow(GrDane->GetRow());
    }
}

bool TFmQORWykazTowPorownanieGrupSklepow::CzySynchronizowacPrzewijanie(int& zrodlo, QWidget* siatka)
{
    // Equal top rows end the exchange: scrolling one grid from the other signals again, and that
    // signal stops here.
    if (GrDane->GetTopRow() == PodajGornyWierszSklepow())
        return false;
    zrodlo = siatka == GrSklepy ? 1 : 0;
    return true;
}

void TFmQORWykazTowPorownanieGrupSklepow::SynchronizujPrzewijanie(int zrodlo)
{
    // The call may arrive late from the event queue, so the rows are compared again. With goods at
    // 40, shops at 43 and source 1, the goods move to 43; a second waiting call then finds them
    // equal and does nothing.
    if (GrDane->GetTopRow() == PodajGornyWierszSklepow())
        return;
    if (zrodlo == 1)
        GrDane->SetTopRow(PodajGornyWierszSklepow());
    else
        GrSklepy->verticalScrollBar()->setValue(GrDane->GetTopRow());
}
