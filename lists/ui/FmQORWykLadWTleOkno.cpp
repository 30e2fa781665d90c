/*
 * Builds and drives the window that shows a background-loaded list in a grid, with a clickable
 * header, a totals row, filter panels and a command bar. The grid holds no data: its callbacks ask
 * the list for texts, colours, pictures and check marks whenever it draws. A reload hands the
 * cursor, top row and row count to the list, and a timer then carries the progress of the loading
 * back into the grid, the title and the totals. FIndeksKompletny ties these parts together, since
 * marking, row colours and multiple selection wait until it is true. Header sections must be
 * created before the saved layout is applied, and the sort order is restored after both.
 */
#include "lists/ui/FmQORWykLadWTleOkno.h"

#include "framework/DmQORWDBase.h"
#include "framework/ui/PocztaWykazu.h"
#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_RekDlaDrukEksp.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MAdvFilterPanel.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace
{
QWidget* Panel(QWidget* rodzic, const QString& nazwa)
{
    auto* panel = new QWidget(rodzic);
    panel->setObjectName(nazwa);
    return panel;
}

// Maps the column's alignment number: 1 is right, 2 is centred and any other value falls back to
// left. Vertical centring is added in all three cases.
Qt::Alignment Wyrownanie(int wyrownanie)
{
    return (wyrownanie == 1   ? Qt::AlignRight
            : wyrownanie == 2 ? Qt::AlignHCenter
                              : Qt::AlignLeft) |
           Qt::AlignVCenter;
}
} // namespace

// Only builds the controls and wires their callbacks. The header has no sections yet
// (WczytajUstawieniaOkna creates them), and no rows are requested before the first showEvent.
TFmQORWykLadWTleOkno::TFmQORWykLadWTleOkno(QWidget* owner, TQORWykLadWTle_Abstrakcyjny& lista)
    : TFmQORWDDlgBase(owner), FLista(lista)
{
    setObjectName(QStringLiteral("FmQORWykLadWTleOkno"));
    resize(818, 455);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    PanGora = Panel(PodajObszar(), QStringLiteral("PanGora"));
    // Of these 65 pixels the separator BvGora takes 2, which leaves 63 for the filter panels.
    PanGora->setFixedHeight(65);
    auto* ukladGory = new QVBoxLayout(PanGora);
    ukladGory->setContentsMargins(0, 0, 0, 0);
    ukladGory->setSpacing(0);
    PanFiltryKontekstowe = Panel(PanGora, QStringLiteral("PanFiltryKontekstowe"));
    auto* ukladFiltrow = new QHBoxLayout(PanFiltryKontekstowe);
    ukladFiltrow->setContentsMargins(0, 0, 0, 0);
    ukladFiltrow->setSpacing(0);
    FiltPan = new TMAdvFilterPanel(PanFiltryKontekstowe, QStringLiteral("FiltPan"));
    FiltTools = new TMAdvFilterPanel(PanFiltryKontekstowe, QStringLiteral("FiltTools"));
    FiltTools->setFixedWidth(TQORBazaDanych::SkalujOdleglosc(74));
    UtworzPanelFiltrow();
    ukladFiltrow->addWidget(FiltPan, 1);
    ukladFiltrow->addWidget(FiltTools);
    ukladGory->addWidget(PanFiltryKontekstowe, 1);
    BvGora = new QFrame(PanGora);
    BvGora->setObjectName(QStringLiteral("BvGora"));
    BvGora->setFrameShape(QFrame::HLine);
    BvGora->setFrameShadow(QFrame::Sunken);
    BvGora->setFixedHeight(2);
    ukladGory->addWidget(BvGora);
    uklad->addWidget(PanGora);

    PanSrodek = Panel(PodajObszar(), QStringLiteral("PanSrodek"));
    auto* ukladSrodka = new QHBoxLayout(PanSrodek);
    ukladSrodka->setContentsMargins(0, 0, 0, 0);
    Splitter = new QSplitter(Qt::Horizontal, PanSrodek);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setHandleWidth(5);
    Splitter->setChildrenCollapsible(false);
    PanDrzewko = Panel(Splitter, QStringLiteral("PanDrzewko"));
    PanDrzewko->resize(120, PanDrzewko->height());
    // Starts hidden; DostosujKontrolke shows it when the window's mode allows a tree and the list
    // has one.
    PanDrzewko->setVisible(false);
    PanTabela = Panel(Splitter, QStringLiteral("PanTabela"));
    // The order of these two calls fixes the indexes in the splitter: 0 for the tree, 1 for the
    // table. The stretch factor below relies on it to give spare width to the table.
    Splitter->addWidget(PanDrzewko);
    Splitter->addWidget(PanTabela);
    Splitter->setStretchFactor(1, 1);
    ukladSrodka->addWidget(Splitter);
    uklad->addWidget(PanSrodek, 1);

    auto* ukladTabeli = new QVBoxLayout(PanTabela);
    ukladTabeli->setContentsMargins(0, 0, 0, 0);
    ukladTabeli->setSpacing(0);
    HdTabela = new TMHeader(PanTabela);
    HdTabela->setObjectName(QStringLiteral("HdTabela"));
    HdTabela->setFixedHeight(20);
    ukladTabeli->addWidget(HdTabela);
    GrTabela = new TMTextGrid(PanTabela, HdTabela, QStringLiteral("GrTabela"));
    GrTabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrTabela->setSelectionMode(QAbstractItemView::SingleSelection);
    GrTabela->setIconSize(QSize(16, 16));
    ukladTabeli->addWidget(GrTabela, 1);
    // Takes the same header as GrTabela, so that the totals follow the columns of the main grid.
    GrSumy = new TMTextGrid(PanTabela, HdTabela, QStringLiteral("GrSumy"));
    GrSumy->setFixedHeight(19);
    GrSumy->setEnabled(false);
    GrSumy->setFocusPolicy(Qt::NoFocus);
    GrSumy->setShowGrid(false);
    GrSumy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrSumy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrSumy->verticalHeader()->setDefaultSectionSize(19);
    QPalette paleta = GrSumy->palette();
    // The totals grid is disabled, which would grey its text. The base takes the button colour to
    // look like a footer, and the disabled text takes the active colour to stay readable.
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    paleta.setColor(QPalette::Disabled, QPalette::Text, paleta.color(QPalette::Active, QPalette::Text));
    GrSumy->setPalette(paleta);
    GrSumy->setVisible(false);
    ukladTabeli->addWidget(GrSumy);

    PanDol = Panel(PodajObszar(), QStringLiteral("PanDol"));
    PanDol->setFixedHeight(26);
    PanDol->setVisible(false);
    uklad->addWidget(PanDol);

    // The row is checked against the current row count and the column is turned into the list's
    // id, so the list is never asked for a row the grid doesn't have.
    GrTabela->OnGetText = [this](int kolumna, int wiersz, QString& tekst) {
        if (wiersz >= 0 && wiersz < GrTabela->GetRowCount())
            tekst = FLista.PodajTekst(wiersz, IdKolumny(kolumna));
    };
    // While the index is incomplete the grid keeps its default colours, because the list isn't
    // asked about marks or colours of rows that may still change.
    GrTabela->OnGetColors = [this](int kolumna, int wiersz, QColor& tlo, QColor& czcionka) {
        if (!FIndeksKompletny || wiersz < 0 || wiersz >= GrTabela->GetRowCount())
            return;
        const bool zaznaczona = GrTabela->selectionModel()->isRowSelected(wiersz);
        // In choose-many mode the rows not marked stay readable but step back.
        if (FLista.PodajDzialanieOkna().Tryb == TQORWykLadWTle_DzialanieOkna::WyborWielu &&
            !FLista.CzyWierszZaznaczony(wiersz))
            czcionka =
                zaznaczona ? QColor(0xC0, 0xC0, 0xC0) : palette().color(QPalette::Disabled, QPalette::Text);
        // Called last, so the list receives the font colour already dimmed for unmarked rows.
        FLista.PodajKolory(wiersz, IdKolumny(kolumna), tlo, czcionka, zaznaczona);
    };
    // A column the list doesn't know leaves the alignment as the grid passed it in.
    GrTabela->OnGetAlignment = [this](int kolumna, int, Qt::Alignment& wyrownanie) {
        if (const TQORWykLadWTle_Kolumna* k = FLista.PodajUstawienia().ZnajdzKolumneId(IdKolumny(kolumna)))
            wyrownanie = Wyrownanie(k->Wyrownanie);
    };
    // Each picture adds two names, so the result has 0, 2 or 4 entries. With only the second
    // picture present it is n2, n2b, at the front of the list.
    GrTabela->OnGetGraphicNames = [this](int wiersz, QStringList& nazwy) {
        bool pierwszy = false, drugi = false;
        QString n1, n1b, n2, n2b;
        FLista.PodajObrazki(wiersz, pierwszy, n1, n1b, drugi, n2, n2b);
        nazwy.clear();
        if (pierwszy)
            nazwy << n1 << n1b;
        if (drugi)
            nazwy << n2 << n2b;
    };
    // The drawing routine needs a label to paint on, so a temporary one of 16 by 16, the grid's
    // icon size, is used and its pixmap returned. Without a lists module the pixmap stays empty.
    GrTabela->OnGetPicture = [this](const QString& nazwa, const QString& nakladka) {
        QLabel obraz;
        obraz.resize(16, 16);
        if (TDmQORWDBase* wykazy = TDmQORWDBase::ModulWykazow(FLista.PodajWykazy()))
            wykazy->RysujIkoneElementu(&obraz, nazwa, Qt::transparent, nakladka);
        return obraz.pixmap();
    };
    // The filter buttons draw their pictures from the same store (the text search's magnifier).
    FiltPan->OnGetPicture = GrTabela->OnGetPicture;
    // The check box of choose-many mode sits in the first shown column.
    GrTabela->OnGetEditStyle = [this](int kolumna, int wiersz) {
        // The column is compared with the first visible section, not with section 0, so the check
        // box moves along when the user hides or reorders columns. Rows that CzyPozaLista reports
        // get none.
        return FLista.PodajDzialanieOkna().Tryb == TQORWykLadWTle_DzialanieOkna::WyborWielu &&
                       !FLista.CzyPozaLista(wiersz) && kolumna == HdTabela->GetVisibleSection(0)
                   ? int(TMTextGrid::esCheckBox)
                   : int(TMTextGrid::esNone);
    };
    // Until the index is complete each box shows as unmarked and can't be changed; after that
    // MozeZaznaczac decides whether the user may change it.
    GrTabela->OnGetCheckState = [this](int, int wiersz, bool& zaznaczony, bool& zmienny) {
        const TQORWykLadWTle_DzialanieOkna& d = FLista.PodajDzialanieOkna();
        zaznaczony = FIndeksKompletny && FLista.CzyWierszZaznaczony(wiersz);
        zmienny = FIndeksKompletny && d.MozeZaznaczac;
    };
    GrSumy->OnGetAlignment = GrTabela->OnGetAlignment;
    // The row is ignored, as the totals grid has one row at most.
    GrSumy->OnGetText = [this](int kolumna, int, QString& tekst) {
        tekst = FLista.PodajTekstPodsumowania(IdKolumny(kolumna));
    };
    HdTabela->SetOnSectionClick([this](TMSection* sekcja, Qt::MouseButton przycisk, Qt::KeyboardModifiers) {
        if (przycisk == Qt::LeftButton)
            HdTabelaSectionClick(sekcja);
    });

    GrTabela->OnKeyDown = [this](QKeyEvent* klawisz, bool& obsluzony) {
        GrTabelaKeyDown(klawisz, obsluzony);
    };
    GrTabela->OnButtonClick = [this](int, int wiersz, bool zaznaczony) {
        GrTabelaButtonClick(wiersz, zaznaczony);
    };
    GrTabela->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    // Once the user moves the cursor, a row still to be located must not pull it away later.
    GrTabela->OnNavigationRequest = [this](int, bool&) { FLista.PrzerwijWyszukiwanie(); };
    // An item view receives its mouse events on the viewport, so the filter has to sit there and
    // not on the grid itself.
    GrTabela->viewport()->installEventFilter(this);

    // Captions, states and visibility of the commands follow the mode (ModyfikujPrzyciski).
    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("BezWyboru"), QStringLiteral("Bez wyboru"), QKeySequence(Qt::Key_F3));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Anuluj"), QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(QStringLiteral("Drukuj"), QStringLiteral("Drukuj"), QKeySequence(Qt::Key_F4));
    StatBar->AddButton(QStringLiteral("Ins"), QStringLiteral("Dodaj"), QKeySequence(Qt::Key_Insert));
    StatBar->AddButton(QStringLiteral("Klonuj"), QStringLiteral("Klonuj"),
                       QKeySequence(Qt::CTRL | Qt::Key_Insert));
    StatBar->AddButton(QStringLiteral("Del"), QStringLiteral("Usuń"), QKeySequence(Qt::Key_Delete));
    StatBar->AddButton(QStringLiteral("Szczegoly"), QStringLiteral("Szczegóły"), QKeySequence(Qt::Key_F7));
    StatBar->AddButton(QStringLiteral("Odswiez"), QStringLiteral("Odśwież"), QKeySequence(Qt::Key_F8));
    StatBar->AddButton(QStringLiteral("Kolumny"), QStringLiteral("Ustawienia"),
                       QKeySequence(Qt::CTRL | Qt::Key_F8));
    StatBar->AddButton(QStringLiteral("PokazFiltry"), QStringLiteral("PokazFiltry"),
                       QKeySequence(Qt::Key_F12), false);
    StatBar->AddButton(QStringLiteral("ZnajdzId"), QStringLiteral("Znajdź Id"),
                       QKeySequence(Qt::CTRL | Qt::Key_I));

    PopMen = new QMenu(this);
    PopMen->setObjectName(QStringLiteral("PopMen"));
    // Creates a menu item whose action runs inside a try block, because an exception must not
    // escape from a Qt slot into the event loop. The action is captured by value, since this
    // helper's parameter is gone by the time the item is clicked.
    auto pozycja = [this](QMenu* menu, const char* nazwa, const QString& tekst, std::function<void()> akcja) {
        QAction* a = menu->addAction(tekst);
        a->setObjectName(QString::fromLatin1(nazwa));
        connect(a, &QAction::triggered, this, [this, akcja] {
            try {
                akcja();
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
        });
        return a;
    };
    // PMIAkcja learns which command was chosen only from this number, 0 to 5. A new item needs a
    // new number, and moving an item in the menu must not change its number.
    PMISzczegoly = pozycja(PopMen, "PMISzczegoly", QStringLiteral("&Szczegóły"), [this] { PMIAkcja(0); });
    PMIDodaj = pozycja(PopMen, "PMIDodaj", QStringLiteral("&Dodaj"), [this] { PMIAkcja(1); });
    PMIKlonuj = pozycja(PopMen, "PMIKlonuj", QStringLiteral("Klo&nuj"), [this] { PMIAkcja(2); });
    PMIUsun = pozycja(PopMen, "PMIUsun", QStringLiteral("&Usuń"), [this] { PMIAkcja(3); });
    PMIPrzywroc = pozycja(PopMen, "PMIPrzywroc", QStringLiteral("&Przywróć"), [this] { PMIAkcja(4); });
    PMIKopiujTekstKomorki = pozycja(PopMen, "PMIKopiujTekstKomorki", QStringLiteral("&Kopiuj tekst komórki"),
                                    [this] { PMIAkcja(5); });
    PopMenDrukuj = new QMenu(this);
    PopMenDrukuj->setObjectName(QStringLiteral("PopMenDrukuj"));
    // The helper may capture by reference because it is called only within the constructor. The
    // inner action outlives the constructor, so it copies rodzaj. The kinds don't follow the menu
    // order: the template printout is fifth but has kind 0.
    auto druk = [&](const char* nazwa, const QString& tekst, int rodzaj) {
        return pozycja(PopMenDrukuj, nazwa, tekst, [this, rodzaj] { DrukujLubEksportuj(rodzaj); });
    };
    PMIDrukujNaDrukarce = druk("PMIDrukujNaDrukarce", QStringLiteral("Wydruk na &drukarce"), 1);
    PMIDrukujDoExcel = druk("PMIDrukujDoExcel", QStringLiteral("Eksport do &Excel"), 2);
    PMIDrukujDoPliku = druk("PMIDrukujDoPliku", QStringLiteral("Eksport do pliku &TXT"), 3);
    PMIDrukujDoOpenOffice = druk("PMIDrukujDoOpenOffice", QStringLiteral("Eksport do &OpenOffice"), 4);
    PMIDrukujWgSzablonu = druk("PMIDrukujWgSzablonu", QStringLiteral("Wydruk wg &szablonu"), 0);
    PMIDrukujEksportPdfNaEmail =
        druk("PMIDrukujEksportPdfNaEmail", QStringLiteral("Eksport pdf na Email"), 5);
    PMIDrukujEksportXlsNaEmail =
        druk("PMIDrukujEksportXlsNaEmail", QStringLiteral("Eksport xls na Email"), 6);

    // Only prepared here. PrzeladujWykaz starts it, and each tick stops it and starts it again
    // after its work.
    TimerWykLadWTle = new QTimer(this);
    TimerWykLadWTle->setObjectName(QStringLiteral("TimerWykLadWTle"));
    TimerWykLadWTle->setInterval(100);
    connect(TimerWykLadWTle, &QTimer::timeout, this, [this] { TimerWykLadWTleTimer(); });
}

// The list is held by reference and can outlive the window, so loading is stopped here too, for a
// window destroyed without passing through done().
TFmQORWykLadWTleOkno::~TFmQORWykLadWTleOkno()
{
    FLista.ZatrzymajWczytywanie();
}

// Returns -1 when there is no such section or its tag matches no column of the list; the callbacks
// pass that value on as the column id.
int TFmQORWykLadWTleOkno::IdKolumny(int kolumna) const
{
    // The section carries the list's column id, so the grid's column order never reaches the list.
    const TMSection* sekcja = HdTabela->GetSections().GetItem(kolumna);
    return sekcja && FLista.PodajUstawienia().ZnajdzKolumneId(sekcja->GetTag()) ? sekcja->GetTag() : -1;
}

// Counts whole rows: a viewport of 400 with rows of 19 gives 21. The first max prevents division
// by zero, and the second reports at least one row even for a viewport of no height.
int TFmQORWykLadWTleOkno::WidoczneWiersze() const
{
    const int wysokosc = std::max(GrTabela->verticalHeader()->defaultSectionSize(), 1);
    return std::max(GrTabela->viewport()->height() / wysokosc, 1);
}

// Rebuilds the sections from the list's columns, with default widths and visibility that the saved
// layout may then replace. Technical columns get no section, so the indexes differ: with columns
// A, T (technical) and B, B is column 2 but section 1.
void TFmQORWykLadWTleOkno::UtworzKolumnyNaglowka()
{
    TMSections& sekcje = HdTabela->GetSections();
    sekcje.Clear();
    const TQORWykLadWTle_Ustawienia& u = FLista.PodajUstawienia();
    for (int i = 0; i < u.PodajLiczbeKolumn(); ++i) {
        const TQORWykLadWTle_Kolumna& k = *u.PodajKolumne(i);
        if (k.Techniczna)
            continue;
        TMSection* s = sekcje.Add(k.NazwaPola, k.Tytul, TQORBazaDanych::SkalujOdleglosc(k.Szerokosc),
                                  k.DomyslniePokazana);
        // IdKolumny reads this tag back, which links a section to its column wherever the user
        // drags it.
        s->SetTag(k.Id);
        s->SetClickable(k.Sortowalna);
        // Titles centred; the cells take the column's own alignment (OnGetAlignment).
        s->SetAlignment(Qt::AlignCenter);
    }
}

// Applies the stored order, widths and visibility to existing sections. The two output parameters
// keep the caller's values unless both a sort column and a direction are stored.
void TFmQORWykLadWTleOkno::WczytajKolumnyZRejestru(QString& sortowanie, bool& rosnaco)
{
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(Ustawienia::Klucz(FLista.PodajKluczRejestru()) + QStringLiteral("/Columns"));
    TMSections& sekcje = HdTabela->GetSections();
    const int n = sekcje.GetCount();
    std::vector<std::pair<int, QString>> kolejnosc;
    for (int i = 0; i < n; ++i) {
        TMSection* s = sekcje.GetItem(i);
        // The fallback position lies behind the stored ones: with 4 sections, section 2 without a
        // stored index gets 4 + 2 = 6, after stored positions 0 to 3.
        int pozycja = n + i;
        const QString nazwa = s->GetName();
        bool ok = false;
        // A missing key reads as an empty text, so ok becomes false and the default stays. This
        // keeps a stored 0 apart from no value at all.
        const int indeks = rejestr->value(nazwa + QStringLiteral("/Index")).toString().toInt(&ok);
        if (ok)
            pozycja = indeks;
        const int rozmiar = rejestr->value(nazwa + QStringLiteral("/Size")).toString().toInt(&ok);
        // A stored width of 0 or less becomes 1, so a section marked visible keeps some width.
        if (ok)
            s->SetWidth(std::max(rozmiar, 1));
        const int aktywna = rejestr->value(nazwa + QStringLiteral("/Active")).toString().toInt(&ok);
        if (ok)
            s->SetVisible(aktywna != 0);
        kolejnosc.emplace_back(pozycja, nazwa);
    }
    // Equal positions keep the header's order; sections without a stored index follow the stored ones.
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Places the sections from left to right. They are looked up by name because each move shifts
    // the indexes: for A, B, C stored as C, A, B, moving C to 0 already puts A at 1 and B at 2.
    for (int i = 0; i < int(kolejnosc.size()); ++i)
        if (TMSection* s = sekcje.Find(kolejnosc[i].second))
            sekcje.Move(sekcje.IndexOf(s), i);
    const QVariant sort = rejestr->value(QStringLiteral("Sort"));
    bool ok = false;
    const int kierunek = rejestr->value(QStringLiteral("Order")).toString().toInt(&ok);
    if (sort.isValid() && ok) {
        sortowanie = sort.toString();
        rosnaco = kierunek != 0;
    }
    rejestr->endGroup();
    bool widoczna = false;
    // If the stored settings hide every column, the first one in the restored order is shown, so
    // the table never comes up without columns. This has to follow both the moves and the
    // visibility settings.
    for (int i = 0; i < n; ++i)
        widoczna = widoczna || sekcje.GetItem(i)->GetVisible();
    if (n > 0 && !widoczna)
        sekcje.GetItem(0)->SetVisible(true);
}

// Stores what WczytajKolumnyZRejestru reads. The index is the section's current place, and the
// width is written as shown; it is later set back without scaling, as only default widths go
// through SkalujOdleglosc.
void TFmQORWykLadWTleOkno::ZapiszKolumnyWRejestrze(const QString& sortowanie, bool rosnaco)
{
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(Ustawienia::Klucz(FLista.PodajKluczRejestru()) + QStringLiteral("/Columns"));
    const TMSections& sekcje = HdTabela->GetSections();
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        const TMSection* s = sekcje.GetItem(i);
        rejestr->setValue(s->GetName() + QStringLiteral("/Index"), i);
        rejestr->setValue(s->GetName() + QStringLiteral("/Size"), s->GetWidth());
        rejestr->setValue(s->GetName() + QStringLiteral("/Active"), s->GetVisible() ? 1 : 0);
    }
    // The old pair is removed first, so a list that no longer has a sort column leaves no stale
    // one behind.
    rejestr->remove(QStringLiteral("Sort"));
    rejestr->remove(QStringLiteral("Order"));
    if (!sortowanie.trimmed().isEmpty()) {
        rejestr->setValue(QStringLiteral("Sort"), sortowanie);
        rejestr->setValue(QStringLiteral("Order"), rosnaco ? 1 : 0);
    }
    rejestr->endGroup();
}

// The sections have to exist before their saved layout can be applied, and both steps run in one
// header update. EndUpdate is called on the error path as well, to balance BeginUpdate before the
// exception goes on.
void TFmQORWykLadWTleOkno::WczytajUstawieniaOkna()
{
    TFmQORWDBase::WczytajUstawienia(FLista.PodajKluczRejestru());
    TMSections& sekcje = HdTabela->GetSections();
    sekcje.BeginUpdate();
    QString sortowanie;
    bool rosnaco = true;
    try {
        UtworzKolumnyNaglowka();
        WczytajKolumnyZRejestru(sortowanie, rosnaco);
    } catch (...) {
        sekcje.EndUpdate();
        throw;
    }
    sekcje.EndUpdate();
    // With nothing stored the list keeps the sorting it already has.
    if (!sortowanie.isEmpty())
        FLista.PodajUstawienia().UstawSortowanieWgNazwy(sortowanie, rosnaco);
    UstawPrzyciskiFiltrow(true, true);
}

void TFmQORWykLadWTleOkno::ZapiszUstawieniaOkna()
{
    TQORWykLadWTle_Ustawienia& u = FLista.PodajUstawienia();
    ZapiszKolumnyWRejestrze(u.PodajNazweSortowania(), u.CzyRosnaco());
    TFmQORWDBase::ZapiszUstawienia(FLista.PodajKluczRejestru());
}

// Paints at once, where update() would wait for the event loop.
void TFmQORWykLadWTleOkno::PrzerysujSiatke()
{
    GrTabela->viewport()->repaint();
}

// Sets the title and control states before the window appears; loading starts later, from
// showEvent.
int TFmQORWykLadWTleOkno::ShowModal()
{
    UstawTytulOkna();
    DostosujWszystkieKontrolki();
    // The header and panels take no focus, so the framework's walk over the controls passes them by.
    for (QWidget* kontrolka : {static_cast<QWidget*>(HdTabela), PanDrzewko, PanDol})
        DostosujKontrolke(kontrolka);
    return TFmQORWDDlgBase::ShowModal();
}

void TFmQORWykLadWTleOkno::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    // Show events can come again after the window was hidden, and only the first one may start the
    // initial load.
    if (FPierwszePokazanie) {
        FPierwszePokazanie = false;
        PrzeladujWykaz(false);
    }
}

void TFmQORWykLadWTleOkno::done(int wynik)
{
    // The timer stops first, so no further tick synchronizes with a list whose loading is being
    // ended. Clearing the flag also locks the check boxes while the window closes.
    TimerWykLadWTle->stop();
    FIndeksKompletny = false;
    FLista.ZatrzymajWczytywanie();
    TFmQORWDDlgBase::done(wynik);
}

// Reads FIndeksKompletny and FWierszeWTytule, so it must be called after they change.
void TFmQORWykLadWTleOkno::UstawTytulOkna()
{
    setWindowTitle(FLista.PodajNaglowek(FIndeksKompletny, FWierszeWTytule));
}

// Starts a new load with the present filters, columns and sorting. While AkceptacjaWszystkich is
// set it returns without doing anything; a planned reload then stays pending, because its time is
// cleared only further down.
void TFmQORWykLadWTleOkno::PrzeladujWykaz(bool odswiezFiltry, int drugiKlucz, int id)
{
    if (AkceptacjaWszystkich)
        return;
    UstawPrzyciskiFiltrow(odswiezFiltry, false);
    GrTabela->SetRow(GrTabela->GetRow());
    TQORWykLadWTle_Ustawienia& u = FLista.PodajUstawienia();
    // All flags are cleared and then set from the visible sections, so the list knows which
    // columns are shown. Technical columns have no section and end up false.
    for (int i = 0; i < u.PodajLiczbeKolumn(); ++i)
        u.PodajKolumne(i)->Pokazana = false;
    const TMSections& sekcje = HdTabela->GetSections();
    for (int i = 0; i < sekcje.GetCount(); ++i)
        if (sekcje.GetItem(i)->GetVisible())
            if (TQORWykLadWTle_Kolumna* k = u.ZnajdzKolumne(sekcje.GetItem(i)->GetName()))
                k->Pokazana = true;
    // This load also serves a planned one, so the pending time is dropped.
    FOpoznionePrzeladowanie = QDateTime();
    // Reset before the title and the grid are adjusted, since both read it: the grid goes back to
    // single selection and the busy cursor.
    FIndeksKompletny = false;
    FWierszeWTytule = 0;
    UstawTytulOkna();
    DostosujKontrolke(GrTabela);
    int biezacy = GrTabela->GetRow();
    // rowAt gives -1 when no row lies at the top, as in an empty grid; that counts as row 0.
    int gorny = std::max(GrTabela->rowAt(0), 0);
    int liczba = GrTabela->GetRowCount();
    FLista.RozpocznijWczytywanie(biezacy, gorny, liczba, WidoczneWiersze(), drugiKlucz, id);
    // The row count is set first, because scrolling and moving the cursor need the target rows to
    // exist.
    if (liczba != GrTabela->GetRowCount())
        GrTabela->SetRowCount(liczba);
    if (gorny >= 0 && gorny < liczba)
        GrTabela->scrollTo(GrTabela->model()->index(gorny, 0), QAbstractItemView::PositionAtTop);
    if (biezacy != GrTabela->GetRow())
        GrTabela->SetRow(biezacy);
    UstawStanKontrolek();
    TimerWykLadWTle->start();
}

// Each call moves the time forward, so a burst leads to one reload: after calls at 0, 400 and 900
// ms it comes with the first tick at or after 1900 ms.
void TFmQORWykLadWTleOkno::ZaplanujPrzeladowanie()
{
    FOpoznionePrzeladowanie = QDateTime::currentDateTime();
}

void TFmQORWykLadWTleOkno::TimerWykLadWTleTimer()
{
    // Taking in the controls' values may run the event loop; the grid must not change under it.
    if (AkceptacjaWszystkich)
        return;
    // Stopped while the step runs, so that an event loop started inside it can't enter the step a
    // second time.
    TimerWykLadWTle->stop();
    try {
        int biezacy = GrTabela->GetRow();
        int gorny = std::max(GrTabela->rowAt(0), 0);
        int liczba = GrTabela->GetRowCount();
        bool odswiez = false;
        bool podsumowania = false;
        bool zmiana = false;
        // The cursor, top row and row count go in as the grid has them; the code below compares
        // them with the grid and changes only what differs, so an idle tick doesn't disturb
        // scrolling.
        FLista.Synchronizuj(biezacy, gorny, liczba, odswiez, podsumowania, WidoczneWiersze());
        if (liczba != GrTabela->GetRowCount()) {
            GrTabela->SetRowCount(liczba);
            zmiana = true;
        }
        if (gorny >= 0 && gorny < liczba && gorny != GrTabela->rowAt(0)) {
            GrTabela->scrollTo(GrTabela->model()->index(gorny, 0), QAbstractItemView::PositionAtTop);
            zmiana = true;
        }
        if (biezacy != GrTabela->GetRow()) {
            GrTabela->SetRow(biezacy);
            zmiana = true;
        }
        if (odswiez)
            GrTabela->Repaint();
        if (podsumowania) {
            zmiana = true;
            DostosujKontrolke(GrSumy);
        }
        // The index counts as complete only when loading has ended too. If this state is
        // unchanged, only a new row count refreshes the title; if it has switched, the cursor
        // shape and selection mode must follow as well.
        const bool kompletny = FLista.CzyIndeksKompletny() && !FLista.CzyWczytuje();
        if (kompletny == FIndeksKompletny) {
            if (FLista.PodajLiczbeWierszy() != FWierszeWTytule) {
                FWierszeWTytule = FLista.PodajLiczbeWierszy();
                UstawTytulOkna();
            }
        } else {
            FIndeksKompletny = kompletny;
            FWierszeWTytule = FLista.PodajLiczbeWierszy();
            UstawTytulOkna();
            DostosujKontrolke(GrTabela);
            zmiana = true;
        }
        FLista.SprawdzWatki();
        // Ctrl is polled on each tick rather than caught as a key event, and the header is redone
        // only when the answer changes.
        const bool znaczniki = CzyPokazacZnacznikiCtrl();
        if (znaczniki != FZnacznikiCtrl) {
            FZnacznikiCtrl = znaczniki;
            DostosujKontrolke(HdTabela);
        }
        if (zmiana)
            UstawStanKontrolek();
    } catch (const std::exception& e) {
        // After an error is shown the timer is still started below, so the next tick tries again.
        EMException::ShowExceptionNow(e);
    }
    TimerWykLadWTle->start();
    if (FOpoznionePrzeladowanie.isValid() &&
        FOpoznionePrzeladowanie.msecsTo(QDateTime::currentDateTime()) >= 1000)
        PrzeladujWykaz(false);
}

bool TFmQORWykLadWTleOkno::CzyPokazacZnacznikiCtrl() const
{
    // Ctrl alone, on this window's grid: Ctrl+digit then sorts by the digit's column.
    return FLista.PodajDzialanieOkna().ZnacznikiCtrl && QApplication::activeWindow() == this &&
           focusWidget() == GrTabela &&
           (QGuiApplication::queryKeyboardModifiers() &
            (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

// Brings one control in line with the list's state and the window's mode, then passes it to the
// base class in all cases. Callers change the state first and then name the control that shows it.
void TFmQORWykLadWTleOkno::DostosujKontrolke(QWidget* kontrolka)
{
    const TQORWykLadWTle_DzialanieOkna& d = FLista.PodajDzialanieOkna();
    TQORWykLadWTle_Ustawienia& u = FLista.PodajUstawienia();
    if (kontrolka == HdTabela) {
        TMSections& sekcje = HdTabela->GetSections();
        sekcje.BeginUpdate();
        // Counts only visible sortable sections, so others use up no digit: sortable, unsortable,
        // sortable gives badges 1, none, 2. The tenth gets 0 and later ones none.
        int k = 0;
        for (int i = 0; i < sekcje.GetCount(); ++i) {
            TMSection* s = sekcje.GetItem(i);
            const TQORWykLadWTle_Kolumna* kolumna = u.ZnajdzKolumneId(s->GetTag());
            const bool sortowalna = s->GetVisible() && s->GetClickable() && kolumna && kolumna->Sortowalna;
            // -1 stands for no picture.
            int znacznik = -1;
            int kierunek = -1;
            if (sortowalna) {
                // Badges 1 to 9 then 0, as the digits of the Ctrl+digit keys.
                if (FZnacznikiCtrl && k <= 9)
                    znacznik = k < 9 ? k + 1 : 0;
                ++k;
                // Picture 10 marks ascending order and 11 descending; PokazKolumneSortowania finds
                // the sorted column by a value of 10 or more.
                if (kolumna->Id == u.PodajKolumneSortowania())
                    kierunek = u.CzyRosnaco() ? 10 : 11;
            }
            s->SetImageIndex(znacznik);
            s->SetSecondImageIndex(kierunek);
        }
        sekcje.EndUpdate();
        HdTabela->viewport()->update();
    } else if (kontrolka == GrTabela) {
        // Several rows can be selected only in row style and with a complete index.
        const auto tryb = d.StylWierszowy && FIndeksKompletny ? QAbstractItemView::ExtendedSelection
                                                              : QAbstractItemView::SingleSelection;
        if (GrTabela->selectionMode() != tryb)
            GrTabela->setSelectionMode(tryb);
        // The hourglass stays until the index is complete.
        if (FIndeksKompletny)
            GrTabela->viewport()->unsetCursor();
        else
            GrTabela->viewport()->setCursor(Qt::BusyCursor);
    } else if (kontrolka == GrSumy) {
        const bool pokazane = FLista.CzyPodsumowaniaPokazane();
        GrSumy->setVisible(pokazane);
        // The row exists only while the totals are shown, so the hidden grid has nothing to ask
        // the list for.
        if (GrSumy->GetRowCount() != (pokazane ? 1 : 0))
            GrSumy->SetRowCount(pokazane ? 1 : 0);
        GrSumy->Repaint();
    } else if (kontrolka == PanDrzewko) {
        PanDrzewko->setVisible(FLista.PodajDzialanieOkna().MozeDrzewko && FLista.CzyMaDrzewko());
    } else if (kontrolka == PanDol) {
        PanDol->setVisible(false);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Relies on the pictures set by DostosujKontrolke(HdTabela), which must run first. It does nothing
// when the sort column is hidden or there is none.
void TFmQORWykLadWTleOkno::PokazKolumneSortowania()
{
    const TMSections& sekcje = HdTabela->GetSections();
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        const TMSection* s = sekcje.GetItem(i);
        if (s->GetVisible() && s->GetClickable() && s->GetSecondImageIndex() >= 10) {
            HdTabela->ShowSection(i);
            return;
        }
    }
}

// Ignores a missing section and columns that can't be sorted. For example, a click on the column
// sorted ascending turns it descending, and a click on another column uses that column's
// DomyslnieRosnaco.
void TFmQORWykLadWTleOkno::HdTabelaSectionClick(TMSection* sekcja)
{
    TQORWykLadWTle_Ustawienia& u = FLista.PodajUstawienia();
    const TQORWykLadWTle_Kolumna* k = sekcja ? u.ZnajdzKolumne(sekcja->GetName()) : nullptr;
    if (!k || !k->Sortowalna)
        return;
    // The same column again turns the order round; another starts in its own default order.
    const bool rosnaco = u.PodajKolumneSortowania() == k->Id ? !u.CzyRosnaco() : k->DomyslnieRosnaco;
    // Set before the reload, which has to fetch the rows in the new order. The header is adjusted
    // next, because scrolling to the sorted column looks for its new picture.
    u.UstawSortowanie(k->Id, rosnaco);
    PrzeladujWykaz(false);
    DostosujKontrolke(HdTabela);
    PokazKolumneSortowania();
    UstawStanKontrolek();
}
