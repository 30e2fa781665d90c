/*
 * Shows the lots of a `TQORListaPrtMag` in a grid under three filters and turns clicks, keys and
 * status bar buttons into actions on the current lot. The window keeps only a pointer to the list,
 * so filters, rows and rights are read from it each time. A filter change goes through
 * `AkceptujKontrolke` into the list's field and on to `Odswiez`, which reloads and puts the cursor
 * back; `DostosujKontrolke` carries the same fields back to the controls. Rows appear only after
 * `Odswiez` has set the row count, so it has to run before the user can work with the grid.
 */
#include "exchange/ui/FmQORWybPrtMag.h"

#include "exchange/QORPartiaDlaEtykiety.h"
#include "framework/ui/KolumnySiatki.h"

#include "config/DmQORWDWykazy.h"
#include "documents/QORListaPrtMag.h"
#include "documents/QORPrtMag.h"
#include "exchange/QORKonfigXls.h"
#include "framework/ui/PocztaWykazu.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
const QString SekcjaWyboruPartii = u"QorWyDok_FQorWyPM"_s;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(SekcjaWyboruPartii, id, domyslny);
}

// The first field is the column's key: the text, the alignment and the omission of the price
// column all go by this name, not by the position in the table. Renaming one here means renaming
// it wherever `PodajNumerKolumnyPartii` and the "CenaZak" test expect it.
const TKolumnaSiatki KolumnyPartii[] = {
    {u"PMId", u"Id partii", u"HdWyborSections1Title_00001", 80, Qt::AlignRight},
    {u"Magazyn", u"Magazyn", u"HdWyborSections1Title_00002", 100, Qt::AlignLeft},
    {u"NrPartii", u"Nr partii", u"HdWyborSections1Title_00003", 90, Qt::AlignLeft},
    {u"DataWazn", u"Data ważności", u"HdWyborSections1Title_00004", 90, Qt::AlignLeft},
    {u"Data", u"Data dostawy", u"HdWyborSections1Title_00005", 85, Qt::AlignLeft},
    {u"NrDost", u"Nr dostawy", u"HdWyborSections1Title_00006", 100, Qt::AlignLeft},
    {u"CenaZak", u"Cena zak.", u"HdWyborSections1Title_00007", 70, Qt::AlignRight},
    {u"Stawka", u"Stawka VAT", u"HdWyborSections1Title_00008", 80, Qt::AlignLeft},
    {u"Dostarczono", u"Dostarczono", u"HdWyborSections1Title_00009", 90, Qt::AlignRight},
    {u"Pozostalo", u"Pozostało", u"HdWyborSections1Title_00010", 70, Qt::AlignRight},
    {u"Rezerwacja", u"Rezerwacja", u"HdWyborSectionsRezerwacTitle", 70, Qt::AlignRight},
    {u"Dostepne", u"Dostępne", u"HdWyborSectionsDostepneTitle", 70, Qt::AlignRight},
};

QLabel* EtykietaKlawisza(const QString& nazwa, const QString& tekst, QWidget* rodzic)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(nazwa);
    QFont f(u"Arial"_s);
    f.setPixelSize(13);
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A filter the list lets the user change; its combo is reached by its key, never by Tab.
void UstawFiltr(QLabel* klawisz, QLabel* etykieta, QComboBox* filtr, bool wolno)
{
    // The key label, the caption and the combo are enabled together, so a filter locked by the
    // list looks locked as a whole.
    klawisz->setEnabled(wolno);
    etykieta->setEnabled(wolno);
    filtr->setEnabled(wolno);
    filtr->setFocusPolicy(Qt::ClickFocus);
}

// The lot picture, with the deleted-element overlay drawn over it, in a 16-pixel area before the text.
class TObrazkiPartii : public QStyledItemDelegate
{
public:
    // The window is the delegate's parent and so deletes it; the grid does not take ownership of a
    // delegate set for a column.
    TObrazkiPartii(TFmQORWybPrtMag* okno, TDmQORWDWykazy* wykazy) : QStyledItemDelegate(okno), Okno(okno), Wykazy(wykazy)
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        const QStringList nazwy = Okno->GrWyborGetGraphicNames(indeks.row());
        // Without picture names (a row outside the list) or without the picture source the cell is
        // painted as an ordinary one, with its text starting at the left edge.
        if (nazwy.isEmpty() || Wykazy == nullptr) {
            QStyledItemDelegate::paint(p, opcje, indeks);
            return;
        }
        // The text gets a copy of the options whose left edge is moved by 18 pixels (16 for the
        // picture and 2 of gap). In a cell starting at x = 100 the text area starts at 118 and the
        // picture is drawn at 101.
        QStyleOptionViewItem tekst(opcje);
        tekst.rect.setLeft(opcje.rect.left() + Rozmiar + 2);
        // The base painting fills only the narrowed text area, so on a selected row the strip
        // under the picture needs its own highlight. The right edge moves left by the width minus
        // 18: in a cell 80 wide it moves by 62, which leaves a strip 18 wide.
        if (opcje.state & QStyle::State_Selected)
            p->fillRect(opcje.rect.adjusted(0, 0, -(opcje.rect.width() - Rozmiar - 2), 0),
                        opcje.palette.brush(QPalette::Highlight));
        const QRect obszar(opcje.rect.left() + 1, opcje.rect.top() + (opcje.rect.height() - Rozmiar) / 2, Rozmiar,
                           Rozmiar);
        // All pictures go into the same square in list order, so a later name covers an earlier
        // one. `GrWyborGetGraphicNames` therefore puts the lot first and the overlay second.
        for (const QString& nazwa : nazwy) {
            const QPixmap obraz = Wykazy->PodajObrazElementu(nazwa);
            if (!obraz.isNull())
                p->drawPixmap(obszar, obraz);
        }
        QStyledItemDelegate::paint(p, tekst, indeks);
    }

private:
    static constexpr int Rozmiar = 16;
    TFmQORWybPrtMag* Okno;
    TDmQORWDWykazy* Wykazy;
};

// The lot list's chooser steps on the window.
class TOknoWyboruPartiiQt : public TOknoWyboruPartii
{
public:
    explicit TOknoWyboruPartiiQt(TQORListaPrtMag& lista) : Okno(nullptr, false, &lista) {}
    void WczytajUstawienia(const QString& klucz) override { Okno.WczytajUstawienia(klucz); }
    void DostosujWszystkieKontrolki() override { Okno.DostosujWszystkieKontrolki(); }
    void UstawNaPartii(int pmId) override { Okno.Odswiez(pmId); }
    void PokazModalnie() override { Okno.ShowModal(); }
    void ZapiszUstawienia(const QString& klucz) override { Okno.ZapiszUstawienia(klucz); }

private:
    TFmQORWybPrtMag Okno;
};
} // namespace


// Hands over a factory, not a window: each request builds a new `TOknoWyboruPartiiQt` for the list
// it is given.
void TFmQORWybPrtMag::Zarejestruj()
{
    UstawOknoWyboruPartii([](TQORListaPrtMag& lista) { return std::make_unique<TOknoWyboruPartiiQt>(lista); });
}

// Builds the controls, menus and buttons without loading any lot. `listaPartii` must not be null,
// because rights are read through it while the columns and buttons are being made.
TFmQORWybPrtMag::TFmQORWybPrtMag(QWidget* owner, bool trybWyboru, TQORListaPrtMag* listaPartii)
    : TFmQORWDDlgBase(owner), ListaPartii(listaPartii), TrybWyboru(trybWyboru)
{
    setObjectName(u"FmQORWybPrtMag"_s);
    setWindowTitle(trybWyboru ? Tekst(u"TFmQORWyCaption"_s, u"Wybierz partię towaru"_s)
                              : Tekst(u"TFmQORWyCaption_00001"_s, u"Partie towaru"_s));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(640, 240);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    PanFiltry = new QWidget(PodajObszar());
    PanFiltry->setObjectName(u"PanFiltry"_s);
    PanFiltry->setFixedHeight(85);
    auto* uf = new QGridLayout(PanFiltry);
    uf->setContentsMargins(6, 4, 6, 4);
    uf->setVerticalSpacing(4);
    LblTowNazwa = new QLabel(Tekst(u"LblTowNaCaption"_s, u"Towar:"_s), PanFiltry);
    LblTowNazwa->setObjectName(u"LblTowNazwa"_s);
    EdTowNazwa = new QLineEdit(PanFiltry);
    EdTowNazwa->setObjectName(u"EdTowNazwa"_s);
    EdTowNazwa->setReadOnly(true);
    // The name can be clicked, for instance to select and copy it, but Tab passes over it.
    EdTowNazwa->setFocusPolicy(Qt::ClickFocus);
    QFont arial(u"Arial"_s);
    arial.setPixelSize(13);
    EdTowNazwa->setFont(arial);
    QPalette informacja = EdTowNazwa->palette();
    informacja.setColor(QPalette::Base, informacja.color(QPalette::ToolTipBase));
    informacja.setColor(QPalette::Text, informacja.color(QPalette::ToolTipText));
    EdTowNazwa->setPalette(informacja);
    PowiazZmiane(EdTowNazwa);

    LblFiltrMagazyn1 = EtykietaKlawisza(u"LblFiltrMagazyn1"_s, u"F5"_s, PanFiltry);
    LblFiltrMagazyn2 = new QLabel(Tekst(u"LblFiltrCaption_00001"_s, u"Magazyn:"_s), PanFiltry);
    LblFiltrMagazyn2->setObjectName(u"LblFiltrMagazyn2"_s);
    CbFiltrMagazyn = new QComboBox(PanFiltry);
    CbFiltrMagazyn->setObjectName(u"CbFiltrMagazyn"_s);
    CbFiltrMagazyn->setFixedWidth(233);
    PowiazZmiane(CbFiltrMagazyn);

    LblFiltrStatusy1 = EtykietaKlawisza(u"LblFiltrStatusy1"_s, u"F6"_s, PanFiltry);
    LblFiltrStatusy2 = new QLabel(Tekst(u"LblFiltrCaption"_s, u"Status partii:"_s), PanFiltry);
    LblFiltrStatusy2->setObjectName(u"LblFiltrStatusy2"_s);
    CbFiltrStatusy = new QComboBox(PanFiltry);
    CbFiltrStatusy->setObjectName(u"CbFiltrStatusy"_s);
    CbFiltrStatusy->setFixedWidth(233);
    PowiazZmiane(CbFiltrStatusy);

    LblUkryjWybrane = EtykietaKlawisza(u"LblUkryjWybrane"_s, u"F9"_s, PanFiltry);
    CbUkryjWybrane = new QCheckBox(Tekst(u"CbUkryjWCaption"_s, u"Ukryj partie już powiązane z tą pozycją"_s),
                                   PanFiltry);
    CbUkryjWybrane->setObjectName(u"CbUkryjWybrane"_s);
    CbUkryjWybrane->setLayoutDirection(Qt::RightToLeft);
    PowiazZmiane(CbUkryjWybrane);

    uf->addWidget(LblTowNazwa, 0, 1);
    uf->addWidget(EdTowNazwa, 0, 2, 1, 4);
    uf->addWidget(LblFiltrMagazyn1, 1, 0);
    uf->addWidget(LblFiltrMagazyn2, 1, 1);
    uf->addWidget(CbFiltrMagazyn, 1, 2);
    uf->addWidget(LblFiltrStatusy1, 2, 0);
    uf->addWidget(LblFiltrStatusy2, 2, 1);
    uf->addWidget(CbFiltrStatusy, 2, 2);
    uf->addWidget(LblUkryjWybrane, 2, 3, Qt::AlignRight);
    uf->addWidget(CbUkryjWybrane, 2, 4);
    uf->setColumnStretch(5, 1);
    uklad->addWidget(PanFiltry);

    auto* panWybor = new QFrame(PodajObszar());
    panWybor->setObjectName(u"PanWybor"_s);
    panWybor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* uw = new QVBoxLayout(panWybor);
    uw->setContentsMargins(1, 1, 1, 1);
    uw->setSpacing(0);
    HdWybor = new TMHeader(panWybor);
    HdWybor->setObjectName(u"HdWybor"_s);
    HdWybor->setFixedHeight(20);
    HdWybor->setStyleSheet(u"QHeaderView::section { border: 1px solid rgb(180, 180, 180); }"_s);
    // Without right 13 the purchase price is neither shown nor exported.
    const bool cenaZak = CzyPrawo(13);
    // A title is never cut: the column is at least as wide as it.
    DodajKolumnySiatki(*HdWybor, SekcjaWyboruPartii, KolumnyPartii,
                       {.WgTytulu = true,
                        .WyrownanieTytulu = Qt::AlignCenter,
                        .Pomin = [cenaZak](const TKolumnaSiatki& k) {
                            return !cenaZak && QString::fromUtf16(k.Nazwa) == u"CenaZak"_s;
                        }});
    GrWybor = new TMTextGrid(panWybor, HdWybor, u"GrWybor"_s);
    GrWybor->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid stores no texts; it asks for each cell by position, so it shows whatever the list
    // holds at that moment.
    GrWybor->OnGetText = [this](int kolumna, int wiersz, QString& tekst) { tekst = GrWyborGetText(kolumna, wiersz); };
    // The alignment is found by the section's name because positions may not match the table.
    // Without right 13 section 6 is "Stawka", which is entry 7 of `KolumnyPartii`; taking entry 6
    // would align it right like the missing price.
    GrWybor->OnGetAlignment = [this](int kolumna, int, Qt::Alignment& wyrownanie) {
        if (const TMSection* s = HdWybor->GetSections().GetItem(kolumna))
            if (const int k = IndeksKolumnySiatki(KolumnyPartii, s->GetName()); k >= 0)
                wyrownanie = KolumnyPartii[k].Wyrownanie | Qt::AlignVCenter;
    };
    // The buttons depend on the current lot, so moving to another cell refreshes the state of the
    // controls.
    GrWybor->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    GrWybor->OnKeyDown = [](QKeyEvent*, bool& obsluzony) { obsluzony = false; };
    // Mouse events of an item view arrive at its viewport, so a filter on the grid itself would
    // not see the clicks.
    GrWybor->viewport()->installEventFilter(this);
    GrWybor->setItemDelegateForColumn(0, new TObrazkiPartii(this, ListaPartii->Wykazy));
    uw->addWidget(HdWybor);
    uw->addWidget(GrWybor, 1);
    uklad->addWidget(panWybor, 1);

    PopMenDrukuj = new QMenu(this);
    PopMenDrukuj->setObjectName(u"PopMenDrukuj"_s);
    PMDrukujEksportXls = PopMenDrukuj->addAction(u"Eksport do Excel"_s);
    PMDrukujEksportXls->setObjectName(u"PMDrukujEksportXls"_s);
    PMDrukujEksportXlsNaEmail = PopMenDrukuj->addAction(u"Eksport xls na Email"_s);
    PMDrukujEksportXlsNaEmail->setObjectName(u"PMDrukujEksportXlsNaEmail"_s);
    // Exceptions are caught here because Qt does not support throwing out of a slot; the user gets
    // a message and the window goes on working.
    auto eksport = [this](int tryb) {
        try {
            EksportujDoXls(tryb);
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    };
    // The mode number is the only difference between the two entries: 1 exports, 5 exports and
    // sends by e-mail.
    connect(PMDrukujEksportXls, &QAction::triggered, this, [eksport] { eksport(1); });
    connect(PMDrukujEksportXlsNaEmail, &QAction::triggered, this, [eksport] { eksport(5); });
    PopMen = new QMenu(this);
    PopMen->setObjectName(u"PopMen"_s);
    KopiujWartoscKomorki = PopMen->addAction(u"Kopiuj wartość komórki"_s);
    KopiujWartoscKomorki->setObjectName(u"KopiujWartoscKomorki"_s);
    connect(KopiujWartoscKomorki, &QAction::triggered, this, [this] { KopiujWartoscKomorkiClick(); });

    struct TP {
        const char* Nazwa;
        const char16_t* Tekst;
        QKeySequence Skrot;
        bool Widoczny;
    };
    // Some entries are created hidden. "FiltrMagazyn", "FiltrStatusy" and "UkryjWybrane" are there
    // for their keys F5, F6 and F9, which the labels beside the filters show and `ObsluzPrzycisk`
    // carries out. The names are the keys by which the rest of the window finds a button, so they
    // must not be translated or changed alone.
    const TP przyciski[] = {
        {"OK", u"OK", QKeySequence(Qt::Key_F2), trybWyboru},
        {"Anuluj", u"Bez wyboru", QKeySequence(Qt::Key_Escape), true},
        {"Etykieta", u"Etykieta", QKeySequence(Qt::Key_F3), true},
        {"Drukuj", u"Drukuj", QKeySequence(Qt::Key_F4), true},
        {"Szczegoly", u"Szczegóły", QKeySequence(Qt::Key_F7), CzyPrawo(229)},
        {"Nowa", u"Nowa", QKeySequence(Qt::CTRL | Qt::Key_N), false},
        {"Wybor", u"Wybor", QKeySequence(Qt::CTRL | Qt::Key_W), false},
        {"FiltrMagazyn", u"FiltrMagazyn", QKeySequence(Qt::Key_F5), false},
        {"FiltrStatusy", u"FiltrStatusy", QKeySequence(Qt::Key_F6), false},
        {"UkryjWybrane", u"UkryjWybrane", QKeySequence(Qt::Key_F9), false},
        {"Odswiez", u"Odśwież", QKeySequence(Qt::Key_F8), true},
    };
    for (const TP& p : przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), QString::fromUtf16(p.Tekst), p.Skrot, p.Widoczny);
    PrzetlumaczPrzyciski(SekcjaWyboruPartii, {u"PrevCtrl"_s, u"NextCtrl"_s, u"Enter"_s, u"CtrlEnter"_s, u"OK"_s,
                                              u"Anuluj"_s, u"Szczegoly"_s, u"Nowa"_s, u"Wybor"_s});
    PrzetlumaczPrzyciski(SekcjaWyboruPartii, {{"UkryjWybrane", "StatBarButtons1Text_00012"},
                                              {"Odswiez", "StatBarButtons1Text_00013"},
                                              {"Etykieta", "StatBarButtonsEtykietaText"}});
    // The window opens wide enough for all columns, with 24 pixels to spare, but never narrower
    // than 1008 or than the button bar. With the table's own widths the columns take 995, giving
    // 1019; without the price column they take 925, giving 949, so 1008 wins.
    int szerokosc = 24;
    const TMSections& sekcje = HdWybor->GetSections();
    for (int i = 0; i < sekcje.GetCount(); ++i)
        szerokosc += sekcje.GetItem(i)->GetWidth();
    resize(std::max({1008, szerokosc, StatBar->sizeHint().width() + 20}), 365 + StatBar->sizeHint().height());
}

// Defined here and not in the header, because the `unique_ptr` members need the complete types,
// which the header only declares.
TFmQORWybPrtMag::~TFmQORWybPrtMag() = default;

// Without the module or its database no right is granted, so whatever depends on one stays hidden
// or refused.
bool TFmQORWybPrtMag::CzyPrawo(int prawo) const
{
    TDmQORWDWykazy* w = ListaPartii->Wykazy;
    return w != nullptr && w->Baza != nullptr && w->Baza->GetUprawnienia().Contains(prawo);
}

// The grid's row can lie outside the list, so it is pulled into range: with 5 lots row 7 gives 4
// and row -1 gives 0. The empty list is handled first, because `std::clamp` with an upper bound
// below the lower one is undefined.
int TFmQORWybPrtMag::BiezacyWiersz() const
{
    const int ile = ListaPartii->PodajLiczbe();
    return ile == 0 ? -1 : std::clamp(GrWybor->GetRow(), 0, ile - 1);
}

// Keeps the cursor on a lot rather than on a row number, since a reload may reorder or drop rows.
// With a negative `pmId` the lot under the cursor is remembered before loading. If lot 40 was in
// row 3 and is now in row 5, the cursor goes to 5; if it is gone, it stays at row 3, or at the
// last row of a shorter list.
void TFmQORWybPrtMag::Odswiez(int pmId)
{
    int wiersz = 0;
    if (ListaPartii->PodajLiczbe() > 0) {
        wiersz = BiezacyWiersz();
        if (pmId < 0)
            pmId = ListaPartii->PodajPMId(wiersz);
    }
    ListaPartii->Wczytaj(5, true);
    // The search is skipped when the lot is still in its old row, and when there is no lot to look
    // for.
    if (ListaPartii->PodajPMId(wiersz) != pmId && pmId >= 0)
        for (int i = 0; i < ListaPartii->PodajLiczbe(); ++i)
            if (ListaPartii->PodajPMId(i) == pmId) {
                wiersz = i;
                break;
            }
    const int ile = ListaPartii->PodajLiczbe();
    wiersz = ile == 0 ? 0 : std::clamp(wiersz, 0, ile - 1);
    // The row count must be set before the cursor, or the target row might not exist in the grid
    // yet.
    GrWybor->SetRowCount(ile);
    GrWybor->Repaint();
    if (ile > 0)
        GrWybor->SetRow(wiersz);
    PokazKontrolke(GrWybor);
    UstawStanKontrolek();
}

// On false `pmId` is left as the caller set it, so the result has to be checked before the number
// is used.
bool TFmQORWybPrtMag::PodajBiezacaPartie(int& pmId) const
{
    const int wiersz = BiezacyWiersz();
    if (wiersz < 0)
        return false;
    pmId = ListaPartii->PodajPMId(wiersz);
    return true;
}

// Goes from the column position through the section's name to the list's own column number, so an
// omitted column does not shift the texts. A position outside the header or the list, such as -1
// from a click on empty space, gives an empty text.
QString TFmQORWybPrtMag::GrWyborGetText(int kolumna, int wiersz) const
{
    const TMSection* s = HdWybor->GetSections().GetItem(kolumna);
    if (s == nullptr || wiersz < 0 || wiersz >= ListaPartii->PodajLiczbe())
        return {};
    return ListaPartii->PodajTekstKolumny(PodajNumerKolumnyPartii(s->GetName()), wiersz);
}

QStringList TFmQORWybPrtMag::GrWyborGetGraphicNames(int wiersz) const
{
    if (wiersz < 0 || wiersz >= ListaPartii->PodajLiczbe())
        return {};
    QStringList nazwy{u"Partia"_s};
    // Status 0 marks a deleted lot. The overlay has to follow the lot's picture, because the
    // delegate paints the names in this order.
    if (ListaPartii->PodajStatus(wiersz) == 0)
        nazwy << u"ElementUsuniety"_s;
    return nazwy;
}

// Shared by Enter and the double click. In choose mode it presses OK, or "Szczegoly" with Ctrl; in
// browse mode it presses "Szczegoly" with or without Ctrl. A row outside the list does nothing.
void TFmQORWybPrtMag::WykonajAkcjeWiersza(int wiersz, bool ctrl)
{
    if (wiersz < 0 || wiersz >= ListaPartii->PodajLiczbe())
        return;
    // The row is made current and the buttons refreshed before the press, because the handler acts
    // on the current lot and not on the `wiersz` passed here.
    GrWybor->SetRow(wiersz);
    UstawStanKontrolek();
    TMStatusButton* przycisk = StatBar->FindButton(ctrl || !TrybWyboru ? u"Szczegoly"_s : u"OK"_s);
    // As a press by the user: a hidden or disabled button does nothing.
    if (przycisk != nullptr && przycisk->GetVisible())
        przycisk->DoClick();
}

void TFmQORWybPrtMag::GrWyborCellClick(int kolumna, int wiersz, Qt::MouseButton przycisk, bool podwojny, bool ctrl,
                                       const QPoint& pozycja)
{
    if (przycisk == Qt::LeftButton && podwojny) {
        WykonajAkcjeWiersza(wiersz, ctrl);
    } else if (przycisk == Qt::RightButton) {
        // The text is kept at the moment of the click, since the menu entry runs later and only
        // knows `TekstKomorki`. An empty cell, or a click beside the rows, still opens the menu
        // but with copying disabled.
        TekstKomorki = GrWyborGetText(kolumna, wiersz);
        KopiujWartoscKomorki->setEnabled(!TekstKomorki.isEmpty());
        PopMen->popup(pozycja);
    }
}

void TFmQORWybPrtMag::KopiujWartoscKomorkiClick()
{
    if (!TekstKomorki.isEmpty())
        QApplication::clipboard()->setText(TekstKomorki);
}

// Takes over just two events of the grid's viewport: the left double click and the right press.
// Everything else, including the single left click that moves the cursor, goes on to the base
// class and the grid.
bool TFmQORWybPrtMag::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (GrWybor != nullptr && obiekt == GrWybor->viewport() &&
        (zdarzenie->type() == QEvent::MouseButtonDblClick || zdarzenie->type() == QEvent::MouseButtonPress)) {
        auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        const bool podwojny = zdarzenie->type() == QEvent::MouseButtonDblClick;
        if ((podwojny && mysz->button() == Qt::LeftButton) || (!podwojny && mysz->button() == Qt::RightButton)) {
            const QModelIndex i = GrWybor->indexAt(mysz->position().toPoint());
            // The right press is consumed below and never reaches the grid, so the cursor has to
            // be moved to the clicked row here.
            if (i.isValid() && !podwojny)
                GrWybor->SetRow(i.row());
            try {
                // A click beside the rows is passed as column and row -1, which the called methods
                // treat as no cell.
                GrWyborCellClick(i.isValid() ? i.column() : -1, i.isValid() ? i.row() : -1, mysz->button(), podwojny,
                                 (mysz->modifiers() & Qt::ControlModifier) != 0, mysz->globalPosition().toPoint());
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
            return true;
        }
    }
    return TFmQORWDDlgBase::eventFilter(obiekt, zdarzenie);
}

void TFmQORWybPrtMag::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    UstawStanKontrolek();
}

// Fills the warehouse combo, each entry carrying its warehouse id as item data. Entry 0 stands for
// all warehouses with id -1, and both `DostosujKontrolke` and `AkceptujKontrolke` count on it
// being first.
void TFmQORWybPrtMag::WczytajMagazyny()
{
    TDmQORWDWykazy* wykazy = ListaPartii->Wykazy;
    ListaMagazynow = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, wykazy);
    // The restriction to the user's warehouses and the sorting are set before `Wczytaj`, so that
    // they apply to this load.
    ListaMagazynow->TylkoMagazynyUzytkownika = true;
    ListaMagazynow->UstawPoleSortowania(u"Nazwa"_s);
    ListaMagazynow->UstawKierunekSortowania(true);
    ListaMagazynow->Wczytaj();
    CbFiltrMagazyn->clear();
    CbFiltrMagazyn->addItem(Tekst(u"WczytajMCbFiltrMItemsAdd"_s, u"<wszystkie>"_s), -1);
    for (int i = 0; i < ListaMagazynow->PodajIlosc(); ++i) {
        // The description and the id are read from the list's current position, so it has to be
        // moved before each entry.
        ListaMagazynow->UstawPozycje(i);
        QString nazwa;
        ListaMagazynow->PodajOpisElementu(nazwa);
        CbFiltrMagazyn->addItem(nazwa, ListaMagazynow->PodajId());
    }
}

// Brings one control in line with the list's present state. The warehouses and statuses are loaded
// on first need and kept, so later calls only set the selection and the access.
void TFmQORWybPrtMag::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdTowNazwa) {
        QString nazwa;
        // The name is a help only: a goods item the buffer cannot give leaves it empty.
        if (TQORBuforTowarow* bufor = ListaPartii->Wykazy ? ListaPartii->Wykazy->PodajBuforTowarow() : nullptr) {
            try {
                // The name is copied while the buffer is held on the goods item. `Odblokuj` stands
                // after the catch, so it also runs when reading the name throws.
                const bool jest = bufor->ZablokujNaTowarze(ListaPartii->TowId);
                if (jest)
                    nazwa = bufor->PodajTowar().Nazwa;
            } catch (const std::exception&) {
            }
            bufor->Odblokuj();
        }
        EdTowNazwa->setText(nazwa);
    } else if (kontrolka == CbFiltrMagazyn) {
        // The existence of `ListaMagazynow` also serves as the mark that the combo has been
        // filled.
        if (!ListaMagazynow)
            WczytajMagazyny();
        UstawFiltr(LblFiltrMagazyn1, LblFiltrMagazyn2, CbFiltrMagazyn, ListaPartii->MoznaZmienicMagazyn);
        const int magId = ListaPartii->FiltrMagazynu;
        // No filter (a negative id) selects entry 0; otherwise the entry is sought by id, and
        // `findData` gives -1 for a warehouse the combo lacks.
        int pozycja = magId < 0 ? 0 : CbFiltrMagazyn->findData(magId);
        if (pozycja < 0) {
            // A warehouse outside the user's list keeps its own name: "<wszystkie>" over a list filtered by
            // one warehouse would tell the user, and the export, something untrue.
            auto wszystkie = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, ListaPartii->Wykazy);
            wszystkie->Wczytaj();
            // The number is the fallback name, kept when even the unrestricted list does not know
            // the warehouse.
            QString nazwa = QString::number(magId);
            if (wszystkie->ZnajdzElement(magId, -1))
                wszystkie->PodajOpisElementu(nazwa);
            // The added entry carries its id, so the next call finds it with `findData` and does
            // not add it again. It is last, hence the position count - 1.
            CbFiltrMagazyn->addItem(nazwa, magId);
            pozycja = CbFiltrMagazyn->count() - 1;
        }
        CbFiltrMagazyn->setCurrentIndex(pozycja);
    } else if (kontrolka == CbFiltrStatusy) {
        UstawFiltr(LblFiltrStatusy1, LblFiltrStatusy2, CbFiltrStatusy, ListaPartii->MoznaZmienicStatus);
        if (!StatusyWczytane) {
            CbFiltrStatusy->clear();
            // The position in the combo is the filter value itself, 0 to 4, so the entries must
            // stay in this order with nothing inserted before them.
            for (int i = 0; i <= 4; ++i)
                CbFiltrStatusy->addItem(NazwaFiltraPartii(i));
            // The designed width is the least: the longest status shows whole in a wider font too.
            CbFiltrStatusy->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            CbFiltrStatusy->setFixedWidth(std::max(233, CbFiltrStatusy->sizeHint().width()));
            StatusyWczytane = true;
        }
        const int filtr = ListaPartii->FiltrStatusu;
        // A filter value outside 0 to 4 leaves the combo with no selection instead of showing a
        // status that does not apply.
        CbFiltrStatusy->setCurrentIndex(filtr >= 0 && filtr <= 4 ? filtr : -1);
    } else if (kontrolka == CbUkryjWybrane) {
        CbUkryjWybrane->setFocusPolicy(Qt::ClickFocus);
        CbUkryjWybrane->setChecked(ListaPartii->UkryjPartiePozycji);
        // Without the lots of a document line there is nothing to hide, so the check box and its
        // key label disappear.
        const bool sa = ListaPartii->PartiePozycji != nullptr;
        CbUkryjWybrane->setVisible(sa);
        LblUkryjWybrane->setVisible(sa);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORWybPrtMag::AkceptujKontrolke(QWidget* kontrolka)
{
    // Stores a new filter value and reloads the list, trying to stay on the current lot. An
    // unchanged value only takes the user back to the grid, which saves a needless load. The field
    // is taken by reference, so the assignment goes straight into the list.
    auto zmien = [this](auto& pole, auto wartosc) {
        if (pole == wartosc) {
            PokazKontrolke(GrWybor);
            return;
        }
        pole = wartosc;
        Odswiez(-1);
    };
    if (kontrolka == CbFiltrStatusy && ListaPartii->MoznaZmienicStatus) {
        const int i = CbFiltrStatusy->currentIndex();
        // With no valid selection the present filter is passed back as the new one, which counts
        // as no change and causes no reload.
        zmien(ListaPartii->FiltrStatusu, i >= 0 && i <= 4 ? i : ListaPartii->FiltrStatusu);
    } else if (kontrolka == CbFiltrMagazyn && ListaPartii->MoznaZmienicMagazyn) {
        const int i = CbFiltrMagazyn->currentIndex();
        // Entry 0 and an empty selection (-1) both mean all warehouses; only a position above 0
        // has its id read.
        zmien(ListaPartii->FiltrMagazynu, i > 0 ? CbFiltrMagazyn->itemData(i).toInt() : -1);
    } else if (kontrolka == CbUkryjWybrane && ListaPartii->PartiePozycji != nullptr) {
        zmien(ListaPartii->UkryjPartiePozycji, CbUkryjWybrane->isChecked());
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORWybPrtMag::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka != GrWybor) {
        TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
        return;
    }
    // Enter on the grid runs the row's action instead of moving to the next control, and an open
    // cell editor is closed first.
    przejdzDalej = false;
    if (GrWybor->GetEditing())
        GrWybor->HideEditorNoMove();
    WykonajAkcjeWiersza(GrWybor->GetRow(), ctrl);
}

// Sets the buttons from the mode, the rights, the current lot and the filters the list lets the
// user change. It only controls what can be pressed; `ObsluzPrzycisk` checks the essential
// conditions again.
void TFmQORWybPrtMag::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    int pmId = -1;
    const bool jest = PodajBiezacaPartie(pmId);
    const bool szczegoly = CzyPrawo(229);
    TMStatusButton& sz = bar->ButtonByName(u"Szczegoly"_s);
    sz.SetVisible(szczegoly);
    sz.SetEnabled(jest && szczegoly);
    TMStatusButton& ok = bar->ButtonByName(u"OK"_s);
    ok.SetVisible(TrybWyboru);
    ok.SetEnabled(!TrybWyboru || jest);
    bar->ButtonByName(u"Anuluj"_s)
        .SetText(TrybWyboru ? Tekst(u"TextTrybDoWy"_s, u"Bez wyboru"_s) : Tekst(u"TextTrybDoWy_00001"_s, u"Powrót"_s));
    // Enter is written beside the key of the button it presses: in choose mode OK shows "F2,
    // Enter", in browse mode the hint moves to "Szczegoly" as "F7, Enter".
    ok.SetShortCutText(TrybWyboru ? ok.GetShortCut().toString(QKeySequence::NativeText) + u", Enter"_s : QString());
    // Enter names the button it stands for; the bar shows a button's own key when given no text.
    sz.SetShortCutText(TrybWyboru ? QString() : sz.GetShortCut().toString(QKeySequence::NativeText) + u", Enter"_s);
    bar->ButtonByName(u"FiltrMagazyn"_s).SetEnabled(ListaPartii->MoznaZmienicMagazyn);
    bar->ButtonByName(u"FiltrStatusy"_s).SetEnabled(ListaPartii->MoznaZmienicStatus);
    bar->ButtonByName(u"UkryjWybrane"_s).SetEnabled(ListaPartii->PartiePozycji != nullptr);
    bar->ButtonByName(u"Etykieta"_s).SetEnabled(ListaPartii->PodajLiczbe() > 0);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

// Carries out the window's own buttons and returns whether the action was done; a button with
// another name is left to the base class. The last branch has no name test, so a name added to
// `wlasny` needs its own branch above it, or it would act as F9.
bool TFmQORWybPrtMag::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    auto jest = [przycisk](const char* nazwa) { return przycisk->HasName(QString::fromLatin1(nazwa)); };
    const bool wlasny = jest("OK") || jest("Anuluj") || jest("Szczegoly") || jest("Odswiez") || jest("Etykieta") ||
                        jest("Drukuj") || jest("FiltrStatusy") || jest("FiltrMagazyn") || jest("UkryjWybrane");
    if (!wlasny)
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    if (!akcjaDozwolona)
        return false;
    int pmId = -1;
    const bool biezaca = PodajBiezacaPartie(pmId);
    if (jest("OK")) {
        if (TrybWyboru && !biezaca)
            return false;
        // The window closes with result 1 for OK and 2 for "Anuluj", by which the two ways out can
        // be told apart. The chosen lot is not passed along; it remains the grid's current one,
        // readable through `PodajBiezacaPartie`.
        UstawWynikModalny(1);
        return true;
    }
    if (jest("Anuluj")) {
        UstawWynikModalny(2);
        return true;
    }
    if (jest("Szczegoly")) {
        if (!CzyPrawo(229) || !biezaca)
            return false;
        // The list is reloaded only when the card returns true. The button counts as handled
        // either way.
        if (PokazKartePartii(ListaPartii->Wykazy, ListaPartii->TowId, pmId, -1, -1, -1, false))
            Odswiez(-1);
        return true;
    }
    if (jest("Odswiez")) {
        Odswiez(-1);
        return true;
    }
    if (jest("Etykieta")) {
        if (!biezaca)
            return false;
        DrukujEtykiete(pmId);
        return true;
    }
    if (jest("Drukuj")) {
        przycisk->DoPopupMenu(PopMenDrukuj);
        return true;
    }
    if (jest("FiltrStatusy") || jest("FiltrMagazyn")) {
        const bool status = jest("FiltrStatusy");
        QComboBox* filtr = status ? CbFiltrStatusy : CbFiltrMagazyn;
        // F5 and F6 work only from the grid, and only for a filter the list allows to change.
        if (PodajAktywnaKontrolke() != GrWybor ||
            !(status ? ListaPartii->MoznaZmienicStatus : ListaPartii->MoznaZmienicMagazyn))
            return false;
        PokazKontrolke(filtr);
        filtr->showPopup();
        return true;
    }
    // F9
    if (ListaPartii->PartiePozycji == nullptr)
        return false;
    // The box is switched before the change is reported, because `AkceptujKontrolke` reads the new
    // filter value from it.
    CbUkryjWybrane->setChecked(!CbUkryjWybrane->isChecked());
    ZmianaKontrolki(CbUkryjWybrane);
    return true;
}

void TFmQORWybPrtMag::DrukujEtykiete(int pmId)
{
    // One lot record is created at the first label and reused. `Wczytaj` fills it anew at each
    // print, so the label shows the lot's current data and not those of the previous one.
    if (!PartiaEtykiety)
        PartiaEtykiety = std::make_unique<TQORPrtMag>(ListaPartii->Wykazy, ListaPartii->TowId, -1);
    PartiaEtykiety->Wczytaj(ListaPartii->TowId, pmId);
    DrukujEtykietePartii(*PartiaEtykiety);
}

bool TFmQORWybPrtMag::FormCloseQuery()
{
    // The window may not close while its mail module is still sending. The module may be null, in
    // which case nothing holds the window back and the base class decides.
    if (ModulEmail && ModulEmail->CzyWysyla()) {
        TxTools::MsgBox(u"Aktywne okno wysyłania wiadomości Email, zamknij okno wiadomości."_s, u"Uwaga"_s,
                        TxTools::mbIconWarning);
        return false;
    }
    return TFmQORWDDlgBase::FormCloseQuery();
}
