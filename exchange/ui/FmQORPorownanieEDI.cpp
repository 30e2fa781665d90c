/*
 * Shows the lines read from an EDI file next to the goods they are linked to in the database, lets
 * the user repair the links, and settles which lines go on to the document or schedule entry.
 * IdentyfikujTowaryEDI drives it: it builds the window over the caller's lines and selection set,
 * computes the line states, marks the lines, and shows the window unless a parameter lets a clean
 * match through. Stany, Wybrane and the current grid row are the shared state from which the
 * counters and button states are drawn. UstalStanyLinii therefore has to run before the first
 * display and again after links or lines change. The tool buttons and their hidden twins on the
 * status bar lead to the same click handlers, and the modal result 1 is what the entry takes as
 * acceptance.
 */
#include "exchange/ui/FmQORPorownanieEDI.h"

#include "config/DmQORWDWykazy.h"
#include "config/RodzajeEdi.h"
#include "exchange/DmQOREDI.h"
#include "exchange/FabrykiOkienEDI.h"
#include "exchange/QORCenySklepuCentraliNaModemach.h"
#include "exchange/ui/ModelLiniiEDI.h"
#include "framework/ui/KolumnySiatki.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/SiatkaEdytowalna.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
// Tekst looks up the window's texts in this section, and the grid columns and the buttons from
// PrzyciskiPol are translated from it too.
const QString SekcjaPorownania = u"QorWyDok_FQorPEdi"_s;
const QString TytulImportuEdi = u"Import EDI"_s;

constexpr Qt::Alignment Lewo = Qt::AlignLeft;
constexpr Qt::Alignment Prawo = Qt::AlignRight;
constexpr Qt::Alignment Srodek = Qt::AlignHCenter;
// Each row gives a column's name, default title, text id, width and cell alignment. The last four
// have no text id. Stored widths are read back by position, so a column inserted in the middle
// takes over the width saved for its neighbour.
const TKolumnaSiatki SekcjeLinii[] = {
    {u"LP", u"LP", u"HdLinieSections1Title_00001", 60, Prawo},
    {u"Nazwa", u"Nazwa", u"HdLinieSections1Title_00002", 200, Lewo},
    {u"Kody", u"Kod(-y)", u"HdLinieSections1Title_00003", 100, Lewo},
    {u"JM", u"JM", u"HdLinieSections1Title_00004", 50, Lewo},
    {u"Asortyment", u"Asortyment", u"HdLinieSections1Title_00005", 90, Lewo},
    {u"Indeks1", u"Indeks", u"HdLinieSections1Title_00006", 70, Lewo},
    {u"Indeks2", u"PKWiU", u"HdLinieSections1Title_00007", 70, Lewo},
    {u"Stawka", u"Stawka", u"HdLinieSections1Title_00008", 50, Prawo},
    {u"Cena", u"Cena", u"HdLinieSections1Title_00009", 70, Prawo, true},
    {u"CenaHurt", u"C. hurt.", u"HdLinieSections1Title_00010", 70, Prawo, true},
    {u"CenaDod", u"C. dod.", u"HdLinieSections1Title_00011", 70, Prawo, true},
    {u"CenaNoc", u"C. noc.", u"HdLinieSections1Title_00012", 70, Prawo, true},
    {u"CenaSp", u"Cena sp.", u"HdLinieSections1Title_00013", 70, Prawo, true},
    {u"StanPocz", u"Stan pocz.", u"HdLinieSections1Title_00014", 70, Prawo},
    {u"Ilosc", u"Ilość", u"HdLinieSections1Title_00015", 70, Prawo},
    {u"IloscWeryf", u"Ilość weryf.", u"HdLinieSectionsIloscWerTitle_00001", 70, Prawo},
    {u"IloscRoz", u"Różnica ilości", u"HdLinieSectionsIloscRozTitle_00001", 80, Prawo},
    {u"Wartosc", u"Wartość", u"HdLinieSections1Title_00016", 80, Prawo, true},
    {u"IleWZgrzewce", u"W zgrzewce", u"HdLinieSections1Title_00017", 80, Prawo, true},
    {u"Opis1", u"Opis 1", u"HdLinieSectionsOpis1Title", 100, Lewo},
    {u"Opis2", u"Opis 2", u"HdLinieSectionsOpis2Title", 100, Lewo},
    {u"Opis3", u"Opis 3", u"HdLinieSectionsOpis3Title", 100, Lewo},
    {u"Opis4", u"Opis 4", u"HdLinieSectionsOpis4Title", 100, Lewo},
    {u"Wyprzedazowy", u"Wyprzedażowy", nullptr, 100, Srodek},
    {u"BlokadaCeny", u"Przekroczenie ceny zak.", nullptr, 100, Srodek},
    {u"GrupaGTU", u"Grupa GTU", nullptr, 80, Lewo},
    {u"KodCN", u"Kod CN", nullptr, 80, Lewo},
};

// An entry with Widoczny false still gets its button and shortcut, it just does not start out
// visible on the bar.
struct TOpisPrzyciskuPorownania {
    const char* Nazwa;
    const char16_t* Tekst;
    QKeySequence Skrot;
    bool Widoczny;
};

// The hook lives in a function-local static, so it is built on first use. Code that sets it during
// static initialisation in another translation unit does not depend on the order in which the
// units start.
TFmQORPorownanieEDI::TImportWeryfikacji& ImportWeryfikacji()
{
    static TFmQORPorownanieEDI::TImportWeryfikacji import;
    return import;
}

// Only the initialiser matters here: it reports the hook under its name before main runs. The
// lambda reads the hook when it is called, so it sees an implementation plugged in later.
[[maybe_unused]] const bool ZgloszonyPunktImportWeryfikacji = PunktyRejestracji::Zglos(
    QStringLiteral("TFmQORPorownanieEDI::UstawImportWeryfikacji"), [] { return bool(ImportWeryfikacji()); });
} // namespace

// The swap leaves the previous hook in the parameter, which is returned, so a caller can put it
// back afterwards. An empty function unplugs the import, and ImportujWeryfikacje then throws.
TFmQORPorownanieEDI::TImportWeryfikacji TFmQORPorownanieEDI::UstawImportWeryfikacji(TImportWeryfikacji import)
{
    std::swap(ImportWeryfikacji(), import);
    return import;
}

QString TFmQORPorownanieEDI::Tekst(const QString& id, const QString& domyslny) const
{
    return TMLgTools::GetString(SekcjaPorownania, id, domyslny);
}

// Wykazy must not be null, as the initialiser list already asks it for the database; modulEDI may
// be, and CzyImportWeryfikacyjny checks for that. The constructor loads the goods but does not
// compute the states, so the caller has to call UstalStanyLinii before relying on Stany.
TFmQORPorownanieEDI::TFmQORPorownanieEDI(QWidget* owner, const QString& nazwaPliku, int rodzajEDI,
                                         TMacSetOfIntegers& wybrane, std::vector<TLiniaEDI>& linie,
                                         TDmQOREDI* modulEDI, TDmQORWDWykazy* wykazy)
    : TFmQORWDDlgBase(owner), Linie(linie), Wybrane(wybrane), Wykazy(wykazy), ModulEDI(modulEDI),
      NazwaPliku(nazwaPliku), RodzajEDI(rodzajEDI), Towary(wykazy->PodajBazeDanych())
{
    setObjectName(u"FmQORPorownanieEDI"_s);
    // True when the user lacks right 13. It is set before Zbuduj, which hands this object to the
    // title and line models.
    BezCenZakupu = !Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(13);
    Zbuduj();
    // The model exists only once Zbuduj has run, so the row count cannot be set earlier.
    FModel->UstawLiczbeWierszy(int(Linie.size()));
    WczytajTowaryLinii();
}

TFmQORPorownanieEDI::~TFmQORPorownanieEDI()
{
    ZwolnijZakladanieTowarow();
}

void TFmQORPorownanieEDI::Zbuduj()
{
    setWindowTitle(Tekst(u"Caption"_s, u"Identyfikacja towarów przy imporcie"_s));
    setMinimumSize(640, 360);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    auto* panLinie = new QWidget(PodajObszar());
    panLinie->setObjectName(u"PanLinie"_s);
    auto* ukladLinii = new QVBoxLayout(panLinie);
    ukladLinii->setContentsMargins(0, 0, 0, 0);
    ukladLinii->setSpacing(0);
    HdLinie = new TMHeader(panLinie);
    HdLinie->setObjectName(u"HdLinie"_s);
    DodajKolumnySiatki(*HdLinie, SekcjaPorownania, SekcjeLinii, {});
    {
        // Titles stand centred whatever side their cells keep; no section is dragged to nothing.
        TMSections& sekcje = HdLinie->GetSections();
        sekcje.BeginUpdate();
        for (int i = 0; i < sekcje.GetCount(); ++i) {
            TMSection* s = sekcje.GetItem(i);
            s->SetTitleAlignment(Qt::AlignCenter);
            // LP stays at least 20 wide and the other columns 3, while GrupaGTU and KodCN keep
            // whatever minimum they were created with.
            if (s->HasName(u"LP"_s))
                s->SetMinSize(20);
            else if (!s->HasName(u"GrupaGTU"_s) && !s->HasName(u"KodCN"_s))
                s->SetMinSize(3);
        }
        sekcje.EndUpdate();
    }
    HdLinie->setModel(new TTytulyLiniiEDI(HdLinie, *this));
    HdLinie->SetOnSectionClick([this](TMSection* s, Qt::MouseButton, Qt::KeyboardModifiers) {
        // Qt does not support exceptions leaving a handler into its event loop, so every handler
        // connected in this method catches them and shows the message itself.
        try {
            HdLinieSectionClick(s);
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    GrLinie = new TSiatkaEdytowalna(panLinie);
    GrLinie->setObjectName(u"GrLinie"_s);
    FModel = new TModelLiniiEDI(GrLinie, HdLinie, *this);
    GrLinie->setModel(FModel);
    GrLinie->setItemDelegate(new TRysowanieLiniiEDI(GrLinie));
    GrLinie->horizontalHeader()->hide();
    GrLinie->verticalHeader()->hide();
    GrLinie->setShowGrid(false);
    GrLinie->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrLinie->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited by default. IdentyfikujTowaryEDI switches the edit triggers on just
    // for the verification import.
    GrLinie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control instead of walking through its cells.
    GrLinie->setTabKeyNavigation(false);
    QFont czcionka(u"Arial"_s);
    czcionka.setPixelSize(12);
    GrLinie->setFont(czcionka);
    GrLinie->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row has room for two lines of text and 6 spare pixels: with a font height of 14 that
    // gives 2 * 14 + 6 = 34.
    GrLinie->verticalHeader()->setDefaultSectionSize(2 * QFontMetrics(czcionka).height() + 6);
    GrLinie->setStyleSheet(u"QTableView { background: white; }"_s);
    HdLinie->Attach(GrLinie);
    ukladLinii->addWidget(HdLinie);
    ukladLinii->addWidget(GrLinie, 1);
    // The selection model is created by setModel, so this connection must come after it; giving
    // the grid another model would leave the connection on the old selection model. A new current
    // row changes both the painting and the set of allowed buttons, hence the two calls.
    connect(GrLinie->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        try {
            FModel->OdswiezWszystko();
            UstawStanKontrolek();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    uklad->addWidget(panLinie, 1);

    auto* panPrzyciski = new QWidget(PodajObszar());
    panPrzyciski->setObjectName(u"PanPrzyciski"_s);
    panPrzyciski->setFixedHeight(175);
    auto* siatka = new QGridLayout(panPrzyciski);
    siatka->setContentsMargins(6, 4, 6, 4);
    siatka->setVerticalSpacing(2);
    auto etykieta = [&](const char* nazwa, const QString& id, const QString& tekst) {
        auto* l = new QLabel(Tekst(id, tekst), panPrzyciski);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    auto licznik = [&](const char* nazwa, const QColor& kolor) {
        auto* p = new QLabel(u"0"_s, panPrzyciski);
        p->setObjectName(QString::fromLatin1(nazwa));
        p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        p->setFixedWidth(60);
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        p->setStyleSheet(u"background: white; color: %1;"_s.arg(kolor.name()));
        return p;
    };
    const QColor maroon(0x80, 0, 0);
    const QColor navy(0, 0, 0x80);
    PanNiepowiazanych = licznik("PanNiepowiazanych", maroon);
    PanUsunietych = licznik("PanUsunietych", maroon);
    PanInnychStawek = licznik("PanInnychStawek", maroon);
    PanWyprzedazowy = licznik("PanWyprzedazowy", maroon);
    PanBlokadaCeny = licznik("PanBlokadaCeny", maroon);
    PanWybranych = licznik("PanWybranych", navy);
    LblWybranych =
        etykieta("LblWybranych", u"LblWybraCaption"_s, u"Pozycji wybranych do wciągnięcia na dokument:"_s);
    // The order of the pairs is the order of the rows on screen. LblWybranych is kept as a member
    // because ModyfikujPrzyciski rewords it for a schedule entry.
    const std::pair<QLabel*, QLabel*> liczniki[] = {
        {etykieta("LblNiepowiazanych", u"LblNiepoCaption"_s,
                  u"Pozycji niepowiązanych z żadnym towarem z bazy:"_s),
         PanNiepowiazanych},
        {etykieta("LblUsunietych", u"LblUsuniCaption"_s, u"Pozycji powiązanych z towarami usuniętymi:"_s),
         PanUsunietych},
        {etykieta("LblInnychStawek", u"LblInnycCaption"_s,
                  u"Pozycji powiązanych z towarami o innej stawce VAT:"_s),
         PanInnychStawek},
        {etykieta("LblWyprzedazowy", u"LblWyprzCaption"_s,
                  u"Pozycji powiązanych z towarami wyprzedażowymi:"_s),
         PanWyprzedazowy},
        {etykieta("LblBlokadaCeny", u"LblBlokaCaption"_s, u"Pozycji powiązanych z blokadą ceny:"_s),
         PanBlokadaCeny},
        {LblWybranych, PanWybranych},
    };
    // The six counters fill rows 0 to 5, so wiersz ends at 6 and the legend goes there, across
    // columns 0 and 1. The eight buttons use rows 0 to 7 of columns 2 and 3 in the same grid.
    int wiersz = 0;
    for (const auto& [l, p] : liczniki) {
        siatka->addWidget(l, wiersz, 0);
        siatka->addWidget(p, wiersz, 1);
        ++wiersz;
    }
    auto* legenda = new QHBoxLayout;
    legenda->addWidget(etykieta("LblLegenda", u"LblLegenCaption"_s, u"Legenda:"_s));
    auto panel = [&](const char* nazwa, const QString& id, const QString& tekst, unsigned tlo,
                     unsigned kolor) {
        QLabel* p = etykieta(nazwa, id, tekst);
        p->setFrameShape(QFrame::Panel);
        p->setStyleSheet(u"background: %1; color: %2; padding: 1px 4px;"_s.arg(
            TModelLiniiEDI::Kolor(tlo).name(), TModelLiniiEDI::Kolor(kolor).name()));
        legenda->addWidget(p);
    };
    panel("PanPlik", u"PanPlikCaption"_s, u"dane z kolejnej pozycji pliku EDI"_s, 0xDFFFFF, 0x000000);
    panel("PanBaza", u"PanBazaCaption"_s, u"dane z bazy dla pasującego towaru"_s, 0xFFFFFF, 0x9F0000);
    legenda->addStretch(1);
    siatka->addLayout(legenda, wiersz, 0, 1, 2);
    siatka->setColumnStretch(0, 0);

    // Przycisk is the address of the member that receives the created button. NazwaEtykiety must
    // be the button's name with "Lbl" in place of "Sb", because ModyfikujPrzyciski finds the label
    // by that rule.
    struct TOpisSb {
        QToolButton** Przycisk;
        const char* Nazwa;
        const char16_t* Skrot;
        const char* NazwaEtykiety;
        const char16_t* Etykieta;
        const char16_t* Id;
    };
    const TOpisSb przyciski[] = {
        {&SbWybor, "SbWybor", u"F5", "LblWybor", u"Wybór towaru", u"LblWyborCaption"},
        {&SbPrzywroc, "SbPrzywroc", u"F6", "LblPrzywroc", u"Przywróć towar", u"LblPrzywCaption"},
        {&SbKartaNowy, "SbKartaNowy", u"F7", "LblKartaNowy", u"Nowy towar", u"LblKartaCaption"},
        {&SbUsunPowiazanie, "SbUsunPowiazanie", u"F8", "LblUsunPowiazanie", u"Usuń powiązanie",
         u"LblUsunPCaption"},
        {&SbAutomat, "SbAutomat", u"Shift+F5", "LblAutomat",
         u"Ponowne wyszukiwanie towarów dla pozycji niepowiązanych", u"LblAutomCaption"},
        {&SbPrzywrocWszystkie, "SbPrzywrocWszystkie", u"Shift+F6", "LblPrzywrocWszystkie",
         u"Przywróć wszystkie usunięte towary, powiązane z pozycjami", u"LblPrzywCaption_00001"},
        {&SbNoweWszystkie, "SbNoweWszystkie", u"Shift+F7", "LblNoweWszystkie",
         u"Załóż nowe towary dla wszystkich pozycji niepowiązanych", u"LblNoweWCaption"},
        {&SbUsunWszystkie, "SbUsunWszystkie", u"Shift+F8", "LblUsunWszystkie",
         u"Usuń powiązania (wszystkie lub tylko z towarami usuniętymi)", u"LblUsunWCaption"},
    };
    // The actions are matched with przyciski by index alone. A new button needs an entry at the
    // same place in both tables and a higher limit in the loop below.
    const std::function<void()> akcje[] = {
        [this] { SbWyborClick(); },         [this] { SbPrzywrocClick(); },
        [this] { SbKartaNowyClick(); },     [this] { SbUsunPowiazanieClick(); },
        [this] { SbAutomatClick(); },       [this] { SbPrzywrocWszystkieClick(); },
        [this] { SbNoweWszystkieClick(); }, [this] { SbUsunWszystkieClick(); },
    };
    for (int i = 0; i < 8; ++i) {
        const TOpisSb& o = przyciski[i];
        auto* b = new QToolButton(panPrzyciski);
        b->setObjectName(QString::fromLatin1(o.Nazwa));
        b->setText(QString::fromUtf16(o.Skrot));
        b->setFixedWidth(64);
        // A click on the button does not take the keyboard focus away from the grid.
        b->setFocusPolicy(Qt::NoFocus);
        QLabel* l = etykieta(o.NazwaEtykiety, QString::fromUtf16(o.Id), QString::fromUtf16(o.Etykieta));
        // Index 2 is SbKartaNowy. Its label is remembered because the text switches between a new
        // good and the card of an existing one.
        if (i == 2)
            LblKartaNowy = l;
        *o.Przycisk = b;
        // The action is copied into the lambda, since the akcje table is local and no longer
        // exists when the button is clicked.
        const std::function<void()> akcja = akcje[i];
        connect(b, &QToolButton::clicked, this, [this, akcja] {
            try {
                akcja();
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
        });
        siatka->addWidget(b, i, 2);
        siatka->addWidget(l, i, 3);
    }
    siatka->setColumnStretch(3, 1);
    siatka->setColumnMinimumWidth(1, 70);
    uklad->addWidget(panPrzyciski);

    // The eight entries from Wybor to UsunWszystkie are hidden twins of the tool buttons and
    // supply their shortcuts. ObsluzPrzycisk recognises entries by name, so a name changed here
    // has to be changed there as well.
    const TOpisPrzyciskuPorownania bar[] = {
        {"OK", u"Na dokument", QKeySequence(Qt::Key_F2), true},
        {"Anuluj", u"Rezygnacja", QKeySequence(Qt::Key_Escape), true},
        {"Wybor", u"Wybór towaru", QKeySequence(Qt::Key_F5), false},
        {"Przywroc", u"Przywróć towar", QKeySequence(Qt::Key_F6), false},
        {"KartaNowy", u"Nowy towar", QKeySequence(Qt::Key_F7), false},
        {"UsunPowiazanie", u"Usuń powiązanie", QKeySequence(Qt::Key_F8), false},
        {"Automat", u"Wyszukiwanie", QKeySequence(Qt::SHIFT | Qt::Key_F5), false},
        {"PrzywrocWszystkie", u"Przywróć wszystkie", QKeySequence(Qt::SHIFT | Qt::Key_F6), false},
        {"NoweWszystkie", u"Nowe towary", QKeySequence(Qt::SHIFT | Qt::Key_F7), false},
        {"UsunWszystkie", u"Usuń powiązania", QKeySequence(Qt::SHIFT | Qt::Key_F8), false},
        {"Szukaj", u"Szukaj", QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {"SzukajWgNazwy", u"Szukaj nazwy", QKeySequence(Qt::Key_F9), true},
        {"Poprzedni", u"Poprzedni", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_N), false},
        {"Nastepny", u"Następny", QKeySequence(Qt::CTRL | Qt::Key_N), true},
        {"Wszystkie", u"Zazn. wszystkie", QKeySequence(Qt::Key_Insert), true},
        {"Zaden", u"Odzn. wszystkie", QKeySequence(Qt::Key_Delete), true},
    };
    PrzetlumaczPrzyciski(SekcjaPorownania, PrzyciskiPol());
    // Text ids are numbered on from the buttons already listed by PrzyciskiPol. With three of them
    // n starts at 4 and OK looks up StatBarButtons1Text_00004. A button inserted into the table
    // shifts the ids of all those after it.
    int n = int(PrzyciskiPol().size()) + 1;
    for (const TOpisPrzyciskuPorownania& p : bar) {
        TMStatusButton* b = StatBar->AddButton(QString::fromLatin1(p.Nazwa), QString::fromUtf16(p.Tekst),
                                               p.Skrot, p.Widoczny);
        b->SetText(Tekst(u"StatBarButtons1Text_%1"_s.arg(n++, 5, 10, QLatin1Char('0')), b->GetText()));
    }
    // Poprzedni is hidden, so the visible button shows the shortcut for both directions.
    StatBar->ButtonByName(u"Nastepny"_s).SetShortCutText(u"[Shift+]Ctrl+N"_s);
    // This button has a text id of its own and is added after the loop, which keeps it out of the
    // numbering above. It starts hidden, and ModyfikujPrzyciski decides whether it appears.
    TMStatusButton* weryf = StatBar->AddButton(u"ImportWeryf"_s, u"Import weryfikacyjny"_s,
                                               QKeySequence(Qt::CTRL | Qt::Key_I), false);
    weryf->SetText(Tekst(u"StatBarButtonsImportWeText_00001"_s, weryf->GetText()));

    PopMenSzukaj = new QMenu(this);
    PopMenSzukaj->setObjectName(u"PopMenSzukaj"_s);
    // The numbers are the search kinds handed to SzukajWStanie, not menu positions, so they may
    // have gaps. Zero is not used here, because RodzajSzukania equal to 0 means that no search has
    // been chosen yet.
    const std::pair<const char16_t*, int> pozycje[] = {
        {u"Szukaj pozycji &niepowiązanych", 1}, {u"Szukaj towarów &usuniętych", 2},
        {u"Szukaj różnic w stawce &VAT", 3},    {u"Szukaj towary wyprzedażowe", 6},
        {u"Szukaj zmiana ceny zakupu", 7},
    };
    const char* nazwyMenu[] = {"MISzukajBrakPowiazania", "MISzukajTowarUsuniety", "MISzukajRozneStawki",
                               "MISzukajTowaryWyprzedazowe", "MISzukajBlokadaCeny"};
    // Only the first three items have text ids; the loop shows the last two with the text from the
    // table.
    const QString idyMenu[] = {u"MISzukajCaption"_s, u"MISzukajCaption_00001"_s, u"MISzukajCaption_00002"_s};
    for (int i = 0; i < 5; ++i) {
        const QString tekst = QString::fromUtf16(pozycje[i].first);
        QAction* a = PopMenSzukaj->addAction(i < 3 ? Tekst(idyMenu[i], tekst) : tekst);
        a->setObjectName(QString::fromLatin1(nazwyMenu[i]));
        const int rodzaj = pozycje[i].second;
        connect(a, &QAction::triggered, this, [this, rodzaj] {
            try {
                // The kind is stored before the search, so Nastepny and Poprzedni have something
                // to repeat. UstawStanKontrolek is called afterwards because those two buttons
                // depend on it.
                RodzajSzukania = rodzaj;
                SzukajWStanie(rodzaj, 0);
                UstawStanKontrolek();
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
        });
    }
    // The counters, the legend and the action labels need more than the designed 624 pixels.
    resize(std::max({624, sizeHint().width(), StatBar->sizeHint().width() + 20}),
           421 + StatBar->sizeHint().height());
}

bool TFmQORPorownanieEDI::CzyHarmonogram() const
{
    return CzyRodzajHarmonogramu(RodzajEDI);
}

// The kinds 0 to 8, 36 to 38, 41 and 42 give true. So 8 passes while 9 and 40 do not, and a
// negative kind gives false.
bool TFmQORPorownanieEDI::CzyDostawca() const
{
    return (RodzajEDI >= 0 && RodzajEDI <= 8) || (RodzajEDI >= 36 && RodzajEDI <= 38) || RodzajEDI == 41 ||
           RodzajEDI == 42;
}

// Lines without a link are skipped, and a good linked to two lines is passed twice. With no links
// at all Wczytaj still runs, with an empty list.
void TFmQORPorownanieEDI::WczytajTowaryLinii()
{
    std::vector<int> idy;
    idy.reserve(Linie.size());
    for (const TLiniaEDI& l : Linie)
        if (l.TowId)
            idy.push_back(*l.TowId);
    Towary.Wczytaj(idy);
}

// Gives null for a position outside the list and for a line without a link, so callers can pass
// the -1 of PodajBiezacaLinie. The range is checked first because -1 cast to size_t would index
// far past the end.
const TTowarLiniiEDI* TFmQORPorownanieEDI::Towar(int pozycja) const
{
    if (pozycja < 0 || pozycja >= int(Linie.size()) || !Linie[size_t(pozycja)].TowId)
        return nullptr;
    return Towary.Podaj(*Linie[size_t(pozycja)].TowId);
}

// Gives -1 when there is no current cell, and also when the row lies beyond the lines, since the
// model's row count is set separately from the list.
int TFmQORPorownanieEDI::PodajBiezacaLinie() const
{
    const int w = GrLinie->currentIndex().isValid() ? GrLinie->currentIndex().row() : -1;
    return w >= 0 && w < int(Linie.size()) ? w : -1;
}

void TFmQORPorownanieEDI::UstawBiezacaLinie(int pozycja)
{
    if (pozycja < 0 || pozycja >= FModel->rowCount())
        return;
    // The column is kept so that the jump does not move the cursor sideways. An invalid current
    // index has column -1, which becomes 0.
    const int kolumna = std::max(0, GrLinie->currentIndex().column());
    GrLinie->setCurrentIndex(FModel->index(pozycja, kolumna));
}

// The order matters: the states are computed from the loaded goods, and the counters read the
// states. Call this after a change to the lines or their links, otherwise the counters and buttons
// describe the old ones.
void TFmQORPorownanieEDI::UstalStanyLinii()
{
    WczytajTowaryLinii();
    Stany.UstalStany(Linie, Towary, Wybrane);
    PokazLiczniki();
}

void TFmQORPorownanieEDI::PokazLiczniki()
{
    PanNiepowiazanych->setText(QString::number(Stany.Niepowiazane.GetCount()));
    PanUsunietych->setText(QString::number(Stany.Usuniete.GetCount()));
    PanInnychStawek->setText(QString::number(Stany.InnaStawka.GetCount()));
    PanWyprzedazowy->setText(QString::number(Stany.Wyprzedazowe.GetCount()));
    PanBlokadaCeny->setText(QString::number(Stany.ZBlokadaCeny.GetCount()));
    PanWybranych->setText(QString::number(Wybrane.GetCount()));
}

// Serves changes of the selection alone, so the states are not recomputed and just the selected
// counter is updated. A row number repaints that row; a negative value stands for a change to the
// whole selection and repaints the first visible column.
void TFmQORPorownanieEDI::OdswiezWybor(int wiersz)
{
    PanWybranych->setText(QString::number(Wybrane.GetCount()));
    if (wiersz >= 0)
        FModel->OdswiezWiersz(wiersz);
    else
        FModel->OdswiezKolumne(FModel->PierwszaWidoczna());
    UstawStanKontrolek();
}

// The marking goes through Stany, so the states must be current. Both ImportujWeryfikacje and
// IdentyfikujTowaryEDI call UstalStanyLinii first.
void TFmQORPorownanieEDI::ZaznaczWszystkieLinie()
{
    Stany.ZaznaczWszystkie(int(Linie.size()), Wybrane);
    OdswiezWybor(-1);
}

void TFmQORPorownanieEDI::OdznaczWszystkieLinie()
{
    Wybrane.Clear();
    OdswiezWybor(-1);
}

void TFmQORPorownanieEDI::OdwrocZaznaczenieLinii()
{
    Stany.OdwrocZaznaczenie(int(Linie.size()), Wybrane);
    OdswiezWybor(-1);
}

// Applies to kind 27 when the module holds lines from its own import and parameter 591 is
// non-zero. A missing parameter counts as switched off.
bool TFmQORPorownanieEDI::CzyImportWeryfikacyjny()
{
    if (RodzajEDI != 27 || ModulEDI == nullptr || !ModulEDI->LinieZWlasnegoImportu)
        return false;
    const TMCfgParam* p = Wykazy->PodajParametr(591, false);
    return p != nullptr && p->GetAsInteger() != 0;
}

void TFmQORPorownanieEDI::ImportujWeryfikacje()
{
    if (!ImportWeryfikacji())
        throw EMException(u"Import z inwentaryzatora nie jest dostępny"_s);
    const TMCfgParam* metoda = Wykazy->PodajParametr(592, false);
    // A missing parameter 592 gives method 0. The format in parameter 593 is read for method 2
    // alone; for the others it stays empty.
    const int m = metoda != nullptr ? metoda->GetAsInteger() : 0;
    QString format;
    if (m == 2)
        if (const TMCfgParam* p = Wykazy->PodajParametr(593, false))
            format = p->GetAsString().trimmed();
    // The device choice (parameter 590) comes first, whatever the method; with method 0 nothing is read.
    if (!ImportWeryfikacji()(Wykazy, Linie, m, ImportWeryfPonowny, format, RodzajEDI))
        return;
    ImportWeryfWykonany = true;
    // The hook receives the line list itself and may extend it. With 10 rows shown and 12 lines
    // afterwards, the grid grows to 12, the states are recomputed and the marking is done anew for
    // the whole list. When the count has not grown, the user's selection is kept and the rows are
    // only repainted.
    if (int(Linie.size()) > FModel->rowCount()) {
        FModel->UstawLiczbeWierszy(int(Linie.size()));
        UstalStanyLinii();
        ZaznaczWszystkieLinie();
    }
    FModel->OdswiezWszystko();
    DostosujWszystkieKontrolki();
}

// Derives every caption and enabled state afresh from the current line, Stany and Wybrane, so it
// can be called at any moment and keeps nothing between calls. The title set here replaces the one
// from Zbuduj, adding the file name.
void TFmQORPorownanieEDI::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const int biezaca = PodajBiezacaLinie();
    const bool harmonogram = CzyHarmonogram();
    setWindowTitle(u"Identyfikacja towarów przy imporcie (plik EDI \""_s + NazwaPliku.trimmed() + u"\")"_s);
    LblWybranych->setText(harmonogram ? u"Pozycji wybranych do wciągnięcia na wpis harmonogramu:"_s
                                      : u"Pozycji wybranych do wciągnięcia na dokument:"_s);
    TMStatusButton& ok = bar->ButtonByName(u"OK"_s);
    ok.SetText(harmonogram ? u"Do harmonogramu"_s : u"Na dokument"_s);
    ok.SetEnabled(Wybrane.GetCount() > 0);
    const bool niepowiazana = biezaca >= 0 && Stany.Niepowiazane.Contains(biezaca);
    // Dims the label together with its button. The label is found by name: "SbWybor" without its
    // first two letters gives "LblWybor".
    auto ustaw = [](QToolButton* b, bool wlaczony) {
        b->setEnabled(wlaczony);
        if (auto* l = b->parentWidget()->findChild<QLabel*>(u"Lbl"_s + b->objectName().mid(2)))
            l->setEnabled(wlaczony);
    };
    ustaw(SbWybor, niepowiazana);
    ustaw(SbPrzywroc, biezaca >= 0 && Stany.Usuniete.Contains(biezaca) && CzyMoznaPrzywracacTowary());
    // F7 has two roles. On an unlinked line it creates a good, which needs the right to do so; on
    // a linked line it opens the card and needs only a current line.
    if (niepowiazana) {
        LblKartaNowy->setText(u"Nowy towar"_s);
        ustaw(SbKartaNowy, CzyMoznaZakladacTowary());
    } else {
        LblKartaNowy->setText(u"Karta towaru"_s);
        ustaw(SbKartaNowy, biezaca >= 0);
    }
    ustaw(SbUsunPowiazanie, biezaca >= 0 && !niepowiazana);
    ustaw(SbAutomat, Stany.Niepowiazane.GetCount() > 0);
    ustaw(SbPrzywrocWszystkie, Stany.Usuniete.GetCount() > 0 && CzyMoznaPrzywracacTowary());
    ustaw(SbNoweWszystkie, Stany.Niepowiazane.GetCount() > 0 && CzyMoznaZakladacTowary());
    // Enabled as soon as one line is linked: with 10 lines it is off at 10 unlinked and on at 9.
    // An empty list compares 0 with 0 and leaves it off.
    ustaw(SbUsunWszystkie, Stany.Niepowiazane.GetCount() < int(Linie.size()));
    bar->ButtonByName(u"Poprzedni"_s).SetEnabled(RodzajSzukania != 0);
    bar->ButtonByName(u"Nastepny"_s).SetEnabled(RodzajSzukania != 0);
    TMStatusButton& weryf = bar->ButtonByName(u"ImportWeryf"_s);
    const bool weryfikacja = CzyImportWeryfikacyjny();
    weryf.SetVisible(weryfikacja);
    weryf.SetEnabled(weryfikacja);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORPorownanieEDI::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const QString n = przycisk->GetName();
    auto jest = [&n](const char* nazwa) { return n.compare(QLatin1String(nazwa), Qt::CaseInsensitive) == 0; };
    const std::pair<const char*, QToolButton*> klikniecia[] = {
        {"Wybor", SbWybor},
        {"Przywroc", SbPrzywroc},
        {"KartaNowy", SbKartaNowy},
        {"UsunPowiazanie", SbUsunPowiazanie},
        {"Automat", SbAutomat},
        {"PrzywrocWszystkie", SbPrzywrocWszystkie},
        {"NoweWszystkie", SbNoweWszystkie},
        {"UsunWszystkie", SbUsunWszystkie},
    };
    // The hidden twins press the matching tool button, so a shortcut follows the same path as the
    // mouse, including its error handling. When the action is not allowed they still report true
    // and the base class does not get the button.
    for (const auto& [nazwa, sb] : klikniecia)
        if (jest(nazwa)) {
            if (akcjaDozwolona)
                KliknijPrzycisk(sb);
            return true;
        }
    if (jest("OK")) {
        if (!akcjaDozwolona)
            return false;
        // The controls are accepted first and the states computed after that, so the checks below
        // work on the current lines. The selection is counted again for the same reason; if it is
        // empty, the button counts as handled and the window stays open.
        AkceptujWszystkieKontrolki();
        UstalStanyLinii();
        if (Wybrane.GetCount() == 0)
            return true;
        // Only selected lines count towards the VAT question. With three mismatched lines of which
        // none is marked, inne stays 0 and nothing is asked. Any answer other than 6 returns to
        // the window.
        int inne = 0;
        for (int w : Wybrane.Values())
            if (Stany.InnaStawka.Contains(w))
                ++inne;
        if (inne > 0 &&
            TxTools::MsgBox(
                u"UWAGA: Niektóre z wybranych pozycji mają inną stawkę VAT niż towary z którymi są "
                "powiązane.\r\nCzy na pewno kontynuować import?"_s,
                TytulImportuEdi, 36) != 6)
            return true;
        // Result 1 lets FormCloseQuery close the window without a question, whereas the 2 set by
        // Anuluj makes it ask first.
        UstawWynikModalny(1);
        return true;
    }
    if (jest("Anuluj")) {
        if (akcjaDozwolona)
            UstawWynikModalny(2);
        return akcjaDozwolona;
    }
    // The buttons below do their work without checking permission themselves, so a disallowed one
    // is passed to the base class here.
    if (!akcjaDozwolona)
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    if (jest("Szukaj")) {
        przycisk->DoPopupMenu(PopMenSzukaj);
        return true;
    }
    if (jest("SzukajWgNazwy")) {
        SzukajWgNazwy();
        return true;
    }
    if (jest("Nastepny")) {
        Nastepny(1);
        return true;
    }
    if (jest("Poprzedni")) {
        // Shift+Ctrl+N is Ctrl+N backwards: the bar shows its Ctrl+N button pressed while it searches.
        TMStatusButton* nastepny = RodzajSzukania != 0 ? StatBar->FindButton(u"Nastepny"_s) : nullptr;
        if (nastepny != nullptr)
            nastepny->DoPressEmulation([this] { Nastepny(-1); });
        else
            Nastepny(-1);
        return true;
    }
    if (jest("Wszystkie")) {
        ZaznaczWszystkieLinie();
        return true;
    }
    if (jest("Zaden")) {
        OdznaczWszystkieLinie();
        return true;
    }
    if (jest("ImportWeryf")) {
        // The flag is raised after a failed attempt as well as a successful one, and the hook
        // receives it on the next run. The exception is rethrown so the caller still learns of the
        // failure.
        try {
            ImportujWeryfikacje();
        } catch (...) {
            ImportWeryfPonowny = true;
            throw;
        }
        ImportWeryfPonowny = true;
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Any way of closing other than acceptance needs the user's confirmation; an answer other than 6
// keeps the window open.
bool TFmQORPorownanieEDI::FormCloseQuery()
{
    if (PodajWynikModalny() == 1)
        return true;
    const QString pytanie = CzyHarmonogram() ? u"Czy rezygnujesz z importu linii do wpisu harmonogramu?"_s
                                             : u"Czy rezygnujesz z importu linii na dokument?"_s;
    return TxTools::MsgBox(pytanie, TytulImportuEdi, 36) == 6;
}

// Returns true when the lines in wybrane are to be imported. After a cancelled window the marks
// made so far stay in the set, so the caller must go by the result and not by the set. The unnamed
// text parameter is not used.
bool IdentyfikujTowaryEDI(TDmQORWDWykazy* wykazy, TDmQOREDI* modulEDI, std::vector<TLiniaEDI>& linie,
                          const QString&, const QString& nazwaPliku, int rodzajEDI,
                          TMacSetOfIntegers& wybrane)
{
    TFmQORPorownanieEDI okno(nullptr, nazwaPliku, rodzajEDI, wybrane, linie, modulEDI, wykazy);
    // The shop's goods placed for this comparison serve it alone: whatever way the window ends, they go.
    const auto koniec = qScopeGuard([] { TQORCenySklepuCentraliNaModemach::Biezacy().reset(); });
    // The states come before the marking, which relies on them, and both come before the test that
    // may skip the window.
    okno.UstalStanyLinii();
    okno.ZaznaczWszystkieLinie();
    const TMCfgParam* pomin = wykazy->PodajParametr(541, false);
    // The window is skipped when every line got marked, none has a different VAT rate and
    // parameter 541 is non-zero. With 5 lines and 5 marks the import goes straight on; with 4
    // marks the user gets to see the window.
    if (wybrane.GetCount() == int(linie.size()) && okno.Stany.InnaStawka.GetCount() == 0 &&
        pomin != nullptr && pomin->GetAsInteger() != 0)
        // The stored placement and widths stay as they are: the window was not shown.
        return true;
    const QString klucz = u"Okna\\PorownanieEDI"_s;
    QList<int> szerokosci;
    okno.WczytajUstawienia(klucz, &szerokosci);
    TMSections& sekcje = okno.HdLinie->GetSections();
    sekcje.BeginUpdate();
    // The loop stops at the shorter of the two lists, so with fewer stored widths than columns the
    // remaining columns keep their default width.
    for (int i = 0; i < sekcje.GetCount() && i < szerokosci.size(); ++i)
        sekcje.GetItem(i)->SetWidth(szerokosci.at(i));
    sekcje.EndUpdate();
    if (okno.CzyImportWeryfikacyjny())
        okno.GrLinie->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed);
    okno.DostosujWszystkieKontrolki();
    const bool wynik = okno.ShowModal() == 1;
    // The list still holds the widths that were read, so it is emptied before the current ones are
    // collected. They are saved after a cancelled window too, and while the window object still
    // exists, as the sections belong to it.
    szerokosci.clear();
    for (int i = 0; i < sekcje.GetCount(); ++i)
        szerokosci.append(sekcje.GetItem(i)->GetWidth());
    okno.ZapiszUstawienia(klucz, &szerokosci);
    return wynik && wybrane.GetCount() > 0;
}

// The first call takes out the registered set and leaves an empty one in its place, and the last
// call puts it back with this window added. The entries of other dialogs survive, but between the
// two calls no window is registered.
void TFmQORPorownanieEDI::Zarejestruj()
{
    TOknaImportuEDI okna = UstawOknaImportuEDI({});
    // The module's own line list and selection set are passed by reference, so the links and marks
    // made in the window land directly in the module.
    okna.PorownanieEDI = [](TDmQOREDI& edi, const QString& komunikat, const QString& plik, int rodzaj) {
        return IdentyfikujTowaryEDI(edi.PodajWykazy(), &edi, edi.DSLinie, komunikat, plik, rodzaj,
                                    edi.WybraneLinie);
    };
    UstawOknaImportuEDI(std::move(okna));
}
