/*
 * Lets the operator choose among eight taxpayer codes shown as three branches of leaves, and moves
 * that choice between a dialog and a contractor list's filter. WybraneTypy and the three collapsed
 * flags are the state; the tree is redrawn from them, and its signals come back as row numbers to
 * UstawZaznaczenie and RozwinGalaz. Rows are numbered over what is shown, so a row number holds
 * only until a branch is collapsed or expanded. WybierzTypyPodatnika runs one showing from the
 * list's filter back to it, and PodajOpisFiltruTypowPodatnika puts the same filter into words.
 */
#include "contractors/ui/FmQORFiltrTypyPodatnika.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MacShiftColor.h"

#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORFiltrTypyPodatnika_detail
{

// A branch owns the codes from PierwszyKod on, Ile of them in a row. Tytul ends with an open
// bracket that PodajWiersz closes after the count.
struct TGalaz {
    int PierwszyKod;
    int Ile;
    const char16_t* Tytul;
    // The description of all the branch's codes at once.
    const char16_t* Wszystkie;
};
// The branches cover codes 0-3, 4-5 and 6-7 without gaps or overlaps. Liscie and Opisy are indexed
// by the same codes, so a new code means changing all three tables, LiczbaKodow and the size of
// WybraneTypy together.
constexpr TGalaz Galezie[3] = {
    {0, 4, u"Podatnik VAT (", u"podatnicy VAT, "},
    {4, 2, u"Podatnik UE (", u"podatnicy UE, "},
    {6, 2, u"Podatnik non UE (", u"podatnicy non UE, "},
};
constexpr const char16_t* Liscie[8] = {u"czynny",     u"zwolniony",        u"niezarejestrowany",
                                       u"wykreślony", u"czynny",           u"niezarejestrowany",
                                       u"czynny",     u"niezarejestrowany"};
// Each text ends with a comma and a space so that the texts can simply be strung together; the
// last comma is cut off at the end.
constexpr const char16_t* Opisy[8] = {
    u"VAT czynny, ", u"VAT zwolniony, ",        u"VAT niezarejestrowany, ", u"VAT wykreślony, ",
    u"UE czynny, ",  u"UE niezarejestrowany, ", u"non UE czynny, ",         u"non UE niezarejestrowany, "};
constexpr int LiczbaKodow = 8;

} // namespace FmQORFiltrTypyPodatnika_detail

using namespace FmQORFiltrTypyPodatnika_detail;

TFmQORFiltrTypyPodatnika::TFmQORFiltrTypyPodatnika(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORFiltrTypyPodatnika"_s);
    setWindowTitle(u"Filtr podatnika"_s);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    PanDrzewko = new QFrame(PodajObszar());
    PanDrzewko->setObjectName(u"PanDrzewko"_s);
    auto* ukladPanelu = new QVBoxLayout(PanDrzewko);
    ukladPanelu->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(PanDrzewko);
    GrTree = new QTreeWidget(PanDrzewko);
    GrTree->setObjectName(u"GrTree"_s);
    GrTree->setHeaderHidden(true);
    GrTree->setColumnCount(1);
    GrTree->header()->setStretchLastSection(true);
    GrTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    QFont czcionka(u"Arial"_s);
    czcionka.setPixelSize(13);
    GrTree->setFont(czcionka);
    // The tree stands on the button face; the row under the mouse and the current row are shaded toward
    // the selection blue, the current one more and in the form's text colour.
    GrTree->setMouseTracking(true);
    {
        const QColor tlo = palette().color(QPalette::Button);
        const QColor niebieski(0, 120, 215);
        GrTree->setStyleSheet(
            u"QTreeWidget { background: %1; } QTreeWidget::item:hover:!selected { background: %2; } "
            "QTreeWidget::item:selected { background: %3; color: %4; }"_s.arg(
                tlo.name(), MacShiftColor(tlo, niebieski, 10).name(),
                MacShiftColor(tlo, niebieski, 20).name(), palette().color(QPalette::WindowText).name()));
    }
    ukladPanelu->addWidget(GrTree);
    for (const TGalaz& g : Galezie) {
        auto* galaz = new QTreeWidgetItem(GrTree);
        // The flags leave out Qt's automatic tristate: a branch's box is worked out from
        // WybraneTypy, not by the tree.
        galaz->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        for (int k = 0; k < g.Ile; ++k) {
            auto* lisc = new QTreeWidgetItem(galaz);
            lisc->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            lisc->setText(0, QString::fromUtf16(Liscie[g.PierwszyKod + k]));
        }
    }
    // Connected after the items are built, so giving the leaves their texts calls no handler.
    connect(GrTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* e) {
        if (!Odswiezanie)
            UstawZaznaczenie(WierszElementu(e), e->checkState(0) != Qt::Unchecked);
    });
    const auto rozwin = [this](QTreeWidgetItem* e, bool rozwiniety) {
        if (!Odswiezanie)
            RozwinGalaz(WierszElementu(e), rozwiniety);
    };
    connect(GrTree, &QTreeWidget::itemExpanded, this, [rozwin](QTreeWidgetItem* e) { rozwin(e, true); });
    connect(GrTree, &QTreeWidget::itemCollapsed, this, [rozwin](QTreeWidgetItem* e) { rozwin(e, false); });
    connect(GrTree, &QTreeWidget::currentItemChanged, this, [this] { UstawStanKontrolek(); });
    StatBar->AddButton(u"OK"_s, u"Zastosuj"_s, QKeySequence(Qt::Key_F2))->SetShortCutText(u"F2, Enter"_s);
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnuj"_s, QKeySequence(Qt::Key_Escape));
    resize(230, 302);
}

TFmQORFiltrTypyPodatnika::~TFmQORFiltrTypyPodatnika() = default;

// Gives the flag itself, so RozwinGalaz can assign to it; each index besides 0 and 1 means the
// third branch.
bool& TFmQORFiltrTypyPodatnika::Zwinieta(int galaz)
{
    return galaz == 0 ? ZwinietaGalazVat : galaz == 1 ? ZwinietaGalazUE : ZwinietaGalazNonUE;
}

bool TFmQORFiltrTypyPodatnika::Zwinieta(int galaz) const
{
    // The cast only reuses the choice of flag above; the value is read and not changed.
    return const_cast<TFmQORFiltrTypyPodatnika*>(this)->Zwinieta(galaz);
}

// Turns a shown row into a branch and a leaf, with leaf -1 for the branch's own row. r is the row
// of the branch being looked at, and a collapsed branch adds no leaf rows. With all expanded, row
// 5 is the UE branch itself (1 + 4 rows before it); with VAT collapsed, row 2 is the first UE
// leaf, code 4. After a false result the two outputs mean nothing.
bool TFmQORFiltrTypyPodatnika::Polozenie(int wiersz, int& galaz, int& lisc) const
{
    if (wiersz < 0)
        return false;
    int r = 0;
    for (galaz = 0; galaz < 3; ++galaz) {
        if (r == wiersz) {
            lisc = -1;
            return true;
        }
        ++r;
        const int ile = Zwinieta(galaz) ? 0 : Galezie[galaz].Ile;
        if (wiersz < r + ile) {
            lisc = wiersz - r;
            return true;
        }
        r += ile;
    }
    return false;
}

// Describes a row from the state alone, without asking the tree. Stan is 1 for chosen, -1 for not
// chosen and 0 for a branch chosen in part.
bool TFmQORFiltrTypyPodatnika::PodajWiersz(int wiersz, TWiersz& opis) const
{
    int galaz = 0, lisc = 0;
    if (!Polozenie(wiersz, galaz, lisc))
        return false;
    const TGalaz& g = Galezie[galaz];
    opis.Galaz = lisc < 0;
    opis.Poziom = lisc < 0 ? 0 : 1;
    opis.Rozwiniety = lisc < 0 && !Zwinieta(galaz);
    if (lisc >= 0) {
        opis.Tekst = QString::fromUtf16(Liscie[g.PierwszyKod + lisc]);
        opis.Stan = WybraneTypy[size_t(g.PierwszyKod + lisc)] ? 1 : -1;
        return true;
    }
    int k = 0;
    for (int i = 0; i < g.Ile; ++i)
        k += WybraneTypy[size_t(g.PierwszyKod + i)];
    // Two of the four VAT codes give "Podatnik VAT (2 z 4)", all four "Podatnik VAT (wszystkie)".
    opis.Tekst =
        QString::fromUtf16(g.Tytul) +
        (k == g.Ile ? u"wszystkie)"_s : QString::number(k) + u" z "_s + QString::number(g.Ile) + u")"_s);
    opis.Stan = k == g.Ile ? 1 : k > 0 ? 0 : -1;
    return true;
}

// Asks for rows until one is refused: 3 with all branches collapsed, 11 with all expanded.
int TFmQORFiltrTypyPodatnika::PodajLiczbeWierszy() const
{
    TWiersz opis;
    int n = 0;
    while (PodajWiersz(n, opis))
        ++n;
    return n;
}

// A leaf's row sets its own code, a branch's row all the codes of the branch. A row that is not
// shown changes nothing.
void TFmQORFiltrTypyPodatnika::UstawZaznaczenie(int wiersz, bool zaznaczony)
{
    int galaz = 0, lisc = 0;
    if (!Polozenie(wiersz, galaz, lisc))
        return;
    const TGalaz& g = Galezie[galaz];
    for (int i = 0; i < g.Ile; ++i)
        if (lisc < 0 || lisc == i)
            WybraneTypy[size_t(g.PierwszyKod + i)] = zaznaczony;
    DostosujKontrolke(GrTree);
    UstawStanKontrolek();
}

void TFmQORFiltrTypyPodatnika::RozwinGalaz(int wiersz, bool rozwiniety)
{
    int galaz = 0, lisc = 0;
    // Leaves have nothing to expand, so their rows are ignored like rows out of range.
    if (!Polozenie(wiersz, galaz, lisc) || lisc >= 0)
        return;
    Zwinieta(galaz) = !rozwiniety;
    DostosujKontrolke(GrTree);
    UstawStanKontrolek();
}

// Relies on the constructor having added the top-level items and their children in the order of
// Galezie.
QTreeWidgetItem* TFmQORFiltrTypyPodatnika::ElementWiersza(int wiersz) const
{
    int galaz = 0, lisc = 0;
    if (!Polozenie(wiersz, galaz, lisc))
        return nullptr;
    QTreeWidgetItem* g = GrTree->topLevelItem(galaz);
    return lisc < 0 ? g : g->child(lisc);
}

// Looks through the shown rows for the item. A leaf under a collapsed branch has no row and gives
// -1, as does a null element, since every shown row has an item.
int TFmQORFiltrTypyPodatnika::WierszElementu(const QTreeWidgetItem* element) const
{
    const int n = PodajLiczbeWierszy();
    for (int w = 0; w < n; ++w)
        if (ElementWiersza(w) == element)
            return w;
    return -1;
}

void TFmQORFiltrTypyPodatnika::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == GrTree) {
        // The flag makes the tree's handlers ignore what this refresh does, and the blocker holds
        // the tree's signals back; both last until the refresh ends.
        Odswiezanie = true;
        const QSignalBlocker blokada(GrTree);
        // Leaves are reached as children, not by row, so those in collapsed branches are brought
        // up to date too.
        for (int g = 0; g < 3; ++g) {
            QTreeWidgetItem* galaz = GrTree->topLevelItem(g);
            for (int i = 0; i < Galezie[g].Ile; ++i)
                galaz->child(i)->setCheckState(
                    0, WybraneTypy[size_t(Galezie[g].PierwszyKod + i)] ? Qt::Checked : Qt::Unchecked);
        }
        // Rows are read through the current collapsed flags, so each branch is set before its row is asked.
        for (int g = 0; g < 3; ++g)
            GrTree->topLevelItem(g)->setExpanded(!Zwinieta(g));
        const int n = PodajLiczbeWierszy();
        for (int w = 0; w < n; ++w) {
            TWiersz opis;
            PodajWiersz(w, opis);
            // Only the branches' texts and boxes are left to set; a leaf's text is fixed and its
            // box was set above.
            if (opis.Galaz) {
                QTreeWidgetItem* e = ElementWiersza(w);
                e->setText(0, opis.Tekst);
                e->setCheckState(0, opis.Stan == 1   ? Qt::Checked
                                    : opis.Stan == 0 ? Qt::PartiallyChecked
                                                     : Qt::Unchecked);
            }
        }
        GrTree->viewport()->update();
        Odswiezanie = false;
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

int TFmQORFiltrTypyPodatnika::PodajGornyWiersz() const
{
    // Asks for the item just inside the viewport's corner, which is the first row in view; an
    // empty spot there gives -1.
    return WierszElementu(GrTree->itemAt(1, 1));
}

int TFmQORFiltrTypyPodatnika::PodajBiezacyWiersz() const
{
    return WierszElementu(GrTree->currentItem());
}

// A row that does not exist, such as one remembered from a fuller tree, leaves the scroll position
// alone.
void TFmQORFiltrTypyPodatnika::UstawGornyWiersz(int wiersz)
{
    if (QTreeWidgetItem* e = ElementWiersza(wiersz))
        GrTree->scrollToItem(e, QAbstractItemView::PositionAtTop);
}

void TFmQORFiltrTypyPodatnika::UstawBiezacyWiersz(int wiersz)
{
    if (QTreeWidgetItem* e = ElementWiersza(wiersz))
        GrTree->setCurrentItem(e);
}

// The right and bottom edges are counted as left + width and top + height, themselves outside: a
// window at 100 and 230 wide holds x from 100 to 329, and 330 is outside.
bool TFmQORFiltrTypyPodatnika::CzyPozaOknem(const QPoint& punkt) const
{
    const QRect r = frameGeometry();
    return punkt.x() < r.left() || punkt.x() >= r.left() + r.width() || punkt.y() < r.top() ||
           punkt.y() >= r.top() + r.height();
}

// As a popup the dialog also receives presses beyond its frame; such a press acts as Anuluj and
// goes no further.
void TFmQORFiltrTypyPodatnika::mousePressEvent(QMouseEvent* zdarzenie)
{
    if (CzyPozaOknem(zdarzenie->globalPosition().toPoint())) {
        StatBar->ButtonByName(u"Anuluj"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::mousePressEvent(zdarzenie);
}

void TFmQORFiltrTypyPodatnika::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // Confirming needs at least one chosen code, so an empty choice cannot be written to the list
    // from here.
    bool jest = false;
    for (bool w : WybraneTypy)
        jest = jest || w;
    bar->ButtonByName(u"OK"_s).SetEnabled(jest);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORFiltrTypyPodatnika::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                              bool akcjaDozwolona)
{
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// The collapsed flags and the two row numbers go in and out, so the caller can keep them between
// showings, while the filter changes only on confirmation. Returns true when confirmed.
bool WybierzTypyPodatnika(TDmQORListaKontrahentow& lista, bool& zwinietaVat, bool& zwinietaUE,
                          bool& zwinietaNonUE, int& gornyWiersz, int& biezacyWiersz, int x, int y,
                          int szerokosc)
{
    TFmQORFiltrTypyPodatnika okno(nullptr);
    for (int kod = 0; kod < LiczbaKodow; ++kod)
        okno.WybraneTypy[size_t(kod)] = lista.FiltrPodatnika->Contains(kod);
    okno.setGeometry(x, y, szerokosc, okno.height());
    // The flags must be in place before the refresh, and the refresh before the rows are set: the
    // remembered numbers count shown rows and would point at other items under other flags.
    okno.ZwinietaGalazVat = zwinietaVat;
    okno.ZwinietaGalazUE = zwinietaUE;
    okno.ZwinietaGalazNonUE = zwinietaNonUE;
    okno.DostosujWszystkieKontrolki();
    if (gornyWiersz >= 0)
        okno.UstawGornyWiersz(gornyWiersz);
    if (biezacyWiersz >= 0)
        okno.UstawBiezacyWiersz(biezacyWiersz);
    const bool ok = okno.ShowModal() == 1;
    if (ok) {
        lista.FiltrPodatnika->Clear();
        for (int kod = 0; kod < LiczbaKodow; ++kod)
            if (okno.WybraneTypy[size_t(kod)])
                lista.FiltrPodatnika->Add(kod);
    }
    // Written back after a cancel as well; a row that is not found comes back as -1, which the
    // next call takes as nothing to restore.
    biezacyWiersz = okno.PodajBiezacyWiersz();
    gornyWiersz = okno.PodajGornyWiersz();
    zwinietaVat = okno.ZwinietaGalazVat;
    zwinietaUE = okno.ZwinietaGalazUE;
    zwinietaNonUE = okno.ZwinietaGalazNonUE;
    return ok;
}

// A fully chosen branch is named by one common text, a partly chosen one code by code. Codes 0, 4
// and 5 give "VAT czynny, podatnicy UE", with ogranicza true because 3 is not 8. An empty filter
// also counts as restricting and has its own text.
QString PodajOpisFiltruTypowPodatnika(TDmQORListaKontrahentow& lista, bool& ogranicza)
{
    int wszystkich = 0;
    QString tekst;
    for (const TGalaz& g : Galezie) {
        QString czesc;
        int k = 0;
        for (int i = 0; i < g.Ile; ++i)
            if (lista.FiltrPodatnika->Contains(g.PierwszyKod + i)) {
                czesc += QString::fromUtf16(Opisy[g.PierwszyKod + i]);
                ++k;
            }
        tekst += k == g.Ile ? QString::fromUtf16(g.Wszystkie) : czesc;
        wszystkich += k;
    }
    ogranicza = wszystkich != LiczbaKodow;
    if (!ogranicza)
        tekst = u"<bez filtrowania>"_s;
    // The trailing space has to go first, or the comma before it would not be found at the end.
    tekst = tekst.trimmed();
    if (tekst.isEmpty())
        return u"NIC NIE WYBRANO"_s;
    if (tekst.endsWith(u','))
        tekst.chop(1);
    return tekst;
}
