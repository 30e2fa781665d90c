/*
 * Shows the assortment tree that TDmQORListaAsortymentow holds as a flat grid of rows and lets the
 * user pick, mark, search and move its nodes. OdswiezDrzewko is the centre: it saves the current
 * row's path, rebuilds FWiersze from the nodes, restores the position and tells the model, so code
 * that changes expansion, marks or the cut node calls it afterwards. A reload of the list belongs
 * between Zablokuj and Odblokuj, which empty the rows first and rebuild them last, because the
 * rows point into the list's nodes. Moves, by cut and paste or by dragging, meet in
 * PrzeniesAsortyment, which asks, writes in a transaction and has the host reload. Mouse and key
 * events enter through eventFilter, and events for the host pass through ZdarzenieHosta.
 */
#include "goods/ui/FmQORDrzewkoAsortymentow.h"

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWykazElementow.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/QORAsTreeNode.h"
#include "goods/ui/FmQORWykazAsortymentowZDrzewkiem.h"
#include "goods/ui/ModelDrzewkaAsortymentow.h"
#include "goods/ui/RegulySlownikow.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/LiczbaPozaZakresem.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacListOfIntegers.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORDrzewkoAsortymentow_detail
{

const QString Sekcja = u"QorWyDok_FQorAsTr"_s;
// Both the drawing in TRysowanieDrzewa and the expander hit test in eventFilter count with this
// width in pixels, so the two stay aligned when it changes.
constexpr int WciecieNaPoziom = 16;
// Stands for the root in FNadWezlem while a drag rests on it, because there -1 already means that
// no node is being watched.
constexpr int KluczKorzenia = -999999999;

// The Polish text passed in is the fallback; the id selects the entry in the shared section of the
// language tools.
QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// Keeps the replaceable clock in a function's static variable, so it is shared by all trees in the
// process and exists on first use.
TFmQORDrzewkoAsortymentow::TZegar& Zegar()
{
    static TFmQORDrzewkoAsortymentow::TZegar zegar;
    return zegar;
}

// One header column: Nazwa is the key that cell code compares with, Id names the translated title,
// and Szerokosc is a lower limit that a long title may exceed.
struct TKolumna {
    const char* Nazwa;
    const char* Tytul;
    const char* Id;
    Qt::Alignment Wyrownanie;
    int Szerokosc;
    bool Sortowalna;
};

// The order here is the initial order of the sections. The names must match those tested in
// PodajTekst and SekcjeIlosci, or the column comes out blank; the last field makes the header
// clickable for sorting.
const TKolumna Kolumny[] = {
    {"Nazwa", "Asortyment", "HdAsortySections1Title_00001", Qt::AlignLeft, 300, true},
    {"AsId", "Id", "HdAsortySections1Title_00002", Qt::AlignRight, 40, true},
    {"WysylanychNaSI", "Wys. na SI", "HdAsortySectionsWysylanyTitle", Qt::AlignRight, 80, true},
    {"Towarow", "Towarów", "HdAsortySections1Title_00003", Qt::AlignRight, 80, false},
    {"Opakowan", "Opakowań", "HdAsortySections1Title_00004", Qt::AlignRight, 70, false},
    {"Uslug", "Usług", "HdAsortySections1Title_00005", Qt::AlignRight, 60, false},
    {"KodowDod", "K. dodatkowych", "HdAsortySections1Title_00006", Qt::AlignRight, 105, false},
    {"KodowWag", "K. ważonych", "HdAsortySections1Title_00007", Qt::AlignRight, 85, false},
    {"UkrytyNaPanelach", "Ukryty na panelach Kasix", "HdAsortySectionsUkrytyNaTitle", Qt::AlignHCenter, 120,
     false},
    {"DostepnyNaBonowniku", "Dostępny na Bonowniku", "HdAsortySectionsDostepnyTitle", Qt::AlignHCenter, 120,
     false},
    {"BezAutoEtykiet", "Autom. etykiety", "HdAsortySectionsBezAutoETitle", Qt::AlignHCenter, 120, false},
    {"Param1", "Dni zapasu dla gen. zam", "HdAsortySectionsParam1Title", Qt::AlignHCenter, 100, true},
};

// Count sections and the place of each count in the node's counts.
const std::pair<const char16_t*, int> SekcjeIlosci[] = {
    {u"Towarow", 0}, {u"KodowDod", 1}, {u"Opakowan", 2},
    {u"Uslug", 3},   {u"KodowWag", 4}, {u"WysylanychNaSI", 5},
};

// Returns the place in the node's counts, which is not the column's place: "Opakowan" is the fifth
// column but count 2. A section that is no count gives -1, and callers use that to go on to other
// kinds of cell.
int IndeksIlosci(const QString& sekcja)
{
    for (const auto& [nazwa, indeks] : SekcjeIlosci)
        if (sekcja.compare(QString::fromUtf16(nazwa), Qt::CaseInsensitive) == 0)
            return indeks;
    return -1;
}

// Indents the name cell by the row's depth and draws the expander of a branch; the row's own colours
// stand for the selection, so the view's highlight is left out.
class TRysowanieDrzewa : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Works on a copy of the options so that the selection and focus marks can be dropped, then
    // leaves text, icon and check box to the base class in a rectangle moved right by the indent.
    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        QStyleOptionViewItem o = opcje;
        o.state &= ~QStyle::State_Selected;
        o.state &= ~QStyle::State_HasFocus;
        const QVariant poziom = indeks.data(TModelDrzewkaAsortymentow::RolaPoziomu);
        // A cell without a level is not drawn as a tree cell: it needs no indent and no expander.
        if (!poziom.isValid()) {
            QStyledItemDelegate::paint(p, o, indeks);
            return;
        }
        // The base class will paint just the narrowed rectangle, so the whole cell is filled here
        // first; otherwise the indent strip would miss the row's colour.
        const QVariant tlo = indeks.data(Qt::BackgroundRole);
        if (tlo.canConvert<QColor>())
            p->fillRect(o.rect, tlo.value<QColor>());
        const int wciecie = poziom.toInt() * WciecieNaPoziom;
        if (indeks.data(TModelDrzewkaAsortymentow::RolaRozwijalny).toBool()) {
            // A box of 9 by 9 pixels, 3 pixels into the node's own indent step and centred on the
            // row's height.
            const QRect r(o.rect.left() + wciecie + 3, o.rect.center().y() - 4, 9, 9);
            p->save();
            p->setPen(QColor(128, 128, 128));
            p->setBrush(Qt::white);
            p->drawRect(r);
            p->setPen(Qt::black);
            p->drawLine(r.left() + 2, r.center().y(), r.right() - 2, r.center().y());
            // The horizontal stroke alone makes a minus for an open branch; this second stroke
            // turns it into a plus for a closed one.
            if (!indeks.data(TModelDrzewkaAsortymentow::RolaRozwiniety).toBool())
                p->drawLine(r.center().x(), r.top() + 2, r.center().x(), r.bottom() - 2);
            p->restore();
        }
        // One extra step is left for the expander even on rows without one, so names of one level
        // line up. At level 2 the content starts 2 * 16 + 16 = 48 pixels from the cell's left
        // edge.
        o.rect.setLeft(o.rect.left() + wciecie + WciecieNaPoziom);
        QStyledItemDelegate::paint(p, o, indeks);
    }
};

// A valid new parent: not a pseudo row, not the moved one nor below it, not its present parent; the root
// unless the moved one is top-level already.
bool CzyCelPrzeniesienia(const TQORAsTreeNode* przenoszony, const TQORAsTreeNode* cel)
{
    if (przenoszony == nullptr || cel == nullptr || przenoszony->Rodzaj == TQORAsTreeNode::Korzen ||
        cel->Rodzaj == TQORAsTreeNode::PseudoGalaz || cel == przenoszony || przenoszony->Rodzic == cel)
        return false;
    // Looks upwards from the target, so a move that would put a node under its own descendant, and
    // so cut a ring off the tree, is refused.
    return !cel->CzyMaPrzodka(przenoszony->Id, false);
}

} // namespace FmQORDrzewkoAsortymentow_detail

namespace dra = FmQORDrzewkoAsortymentow_detail;

// Replaces the time source of Teraz for all trees; an empty function brings back the built-in
// timer.
void TFmQORDrzewkoAsortymentow::UstawZegar(TZegar zegar)
{
    dra::Zegar() = std::move(zegar);
}

// Time in milliseconds for measuring intervals, not a time of day. The built-in timer starts with
// the first call, so its values mean something just in comparison with each other.
qint64 TFmQORDrzewkoAsortymentow::Teraz()
{
    if (dra::Zegar())
        return dra::Zegar()();
    static QElapsedTimer czas;
    if (!czas.isValid())
        czas.start();
    // Never 0, which stands for "no time recorded".
    return czas.elapsed() + 1;
}

// Builds the header first, since the search row, the tree and the totals row all take their
// columns from it. The list is borrowed and must be there already; FWykaz and FWykazTowarow may be
// null, which changes how row actions and host events run later.
TFmQORDrzewkoAsortymentow::TFmQORDrzewkoAsortymentow(QWidget* owner, bool wysylanyNaSI,
                                                     TFmQORWykazElementow* wykazTowarow,
                                                     TFmQORWykazAsortymentowZDrzewkiem* wykaz, QWidget* panel,
                                                     TDmQORListaAsortymentow* lista)
    : TFmQORWDBase(owner), FWykaz(wykaz), FWykazTowarow(wykazTowarow), FLista(lista),
      FSciezka(std::make_unique<TMacListOfIntegers>()), FWysylanyNaSI(wysylanyNaSI)
{
    setObjectName(u"FQorAsTr"_s);
    setWindowFlags(Qt::Widget);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    PanAsortymenty = new QFrame(this);
    PanAsortymenty->setObjectName(u"PanAsortymenty"_s);
    PanAsortymenty->setFrameShape(QFrame::StyledPanel);
    PanAsortymenty->setFrameShadow(QFrame::Sunken);
    uklad->addWidget(PanAsortymenty);
    auto* ukladPanelu = new QVBoxLayout(PanAsortymenty);
    ukladPanelu->setContentsMargins(1, 1, 1, 1);
    ukladPanelu->setSpacing(0);

    HdAsortymenty = new TMHeader(PanAsortymenty);
    HdAsortymenty->setObjectName(u"HdAsortymenty"_s);
    HdAsortymenty->setStretchLastSection(false);
    TMSections& sekcje = HdAsortymenty->GetSections();
    sekcje.BeginUpdate();
    // Titles come from the language tools with the table's text as fallback, so the needed width
    // is known only after the lookup.
    for (const dra::TKolumna& k : dra::Kolumny) {
        const QString tytul = dra::Tekst(QString::fromLatin1(k.Id), QString::fromUtf8(k.Tytul));
        // A title is never cut: the window's font may be larger than the one the widths were made for.
        const int szerokosc =
            std::max(k.Szerokosc, HdAsortymenty->fontMetrics().horizontalAdvance(tytul) + 24);
        TMSection* s = sekcje.Add(QString::fromLatin1(k.Nazwa), tytul, szerokosc);
        s->SetAlignment(k.Wyrownanie | Qt::AlignVCenter);
        s->SetClickable(k.Sortowalna);
    }
    // Without it the column is gone: neither stored settings nor the column settings can show it.
    if (!FWysylanyNaSI)
        sekcje.Remove(sekcje.Find(u"WysylanychNaSI"_s));
    sekcje.EndUpdate();
    ukladPanelu->addWidget(HdAsortymenty);
    // Exceptions are shown here and not passed on, because Qt does not support throwing out of its
    // event handling.
    HdAsortymenty->SetOnSectionClick(
        [this](TMSection* sekcja, Qt::MouseButton przycisk, Qt::KeyboardModifiers) {
            if (przycisk != Qt::LeftButton)
                return;
            try {
                HdAsortymentySectionClick(sekcja->GetName());
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
        });

    // The search row is a display and takes neither focus nor input; typing stays with the tree,
    // which passes the letters to SzukajZnaku.
    GrZnajdz = new TMTextGrid(PanAsortymenty, HdAsortymenty, u"GrZnajdz"_s);
    GrZnajdz->setFocusPolicy(Qt::NoFocus);
    GrZnajdz->setEnabled(false);
    GrZnajdz->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrZnajdz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrZnajdz->SetRowCount(1);
    // The bar after the text is a drawn caret that TimerKasowaniePrzeszukiwarkiTimer blinks
    // through FKursor. GrAsortymenty is read when a cell is asked for, so it may be created after
    // this callback is set.
    GrZnajdz->OnGetText = [this](int kolumna, int, QString& tekst) {
        const TMSection* s = HdAsortymenty->GetSections().GetItem(kolumna);
        if (s != nullptr && s->HasName(u"Nazwa"_s))
            tekst = FSzukany + (FKursor && GrAsortymenty->hasFocus() ? u"|"_s : QString());
    };
    GrZnajdz->OnGetColors = [this](int kolumna, int, QColor& tlo, QColor& tekst) {
        const TMSection* s = HdAsortymenty->GetSections().GetItem(kolumna);
        tekst = QColor(0, 0, 255);
        tlo = s != nullptr && s->HasName(u"Nazwa"_s) ? palette().color(QPalette::Base)
                                                     : palette().color(QPalette::Button);
    };
    GrZnajdz->hide();
    ukladPanelu->addWidget(GrZnajdz);

    GrAsortymenty = new QTableView(PanAsortymenty);
    GrAsortymenty->setObjectName(u"GrAsortymenty"_s);
    FModel = new TModelDrzewkaAsortymentow(*this, HdAsortymenty);
    GrAsortymenty->setModel(FModel);
    GrAsortymenty->setItemDelegate(new dra::TRysowanieDrzewa(GrAsortymenty));
    GrAsortymenty->horizontalHeader()->hide();
    GrAsortymenty->verticalHeader()->hide();
    GrAsortymenty->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GrAsortymenty->verticalHeader()->setDefaultSectionSize(GrAsortymenty->fontMetrics().height() + 4);
    GrAsortymenty->setShowGrid(false);
    GrAsortymenty->setWordWrap(false);
    GrAsortymenty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrAsortymenty->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrAsortymenty->setSelectionMode(QAbstractItemView::SingleSelection);
    GrAsortymenty->setTabKeyNavigation(false);
    GrAsortymenty->setIconSize(QSize(16, 16));
    GrAsortymenty->viewport()->setAcceptDrops(true);
    HdAsortymenty->Attach(GrAsortymenty);
    // Must follow setModel, because setting a model gives the view a new selection model and a
    // connection to the old one would be lost.
    connect(GrAsortymenty->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& nowy, const QModelIndex& stary) {
                // OdswiezDrzewko moves the current row itself while it rebuilds; reacting then
                // would report a change the user did not make.
                if (FOdbudowa || CzyZablokowany())
                    return;
                // Rows below the current branch have their own background, so a move of the cursor
                // can change the colours of many rows, not just the two involved.
                if (stary.isValid() || nowy.isValid())
                    FModel->Odswiez();
                try {
                    GrAsortymentySelectCell(nowy.row());
                } catch (const std::exception& blad) {
                    PokazBlad(blad);
                }
            });
    ukladPanelu->addWidget(GrAsortymenty, 1);

    GrRazemKodow = new TMTextGrid(PanAsortymenty, HdAsortymenty, u"GrRazemKodow"_s);
    GrRazemKodow->setFocusPolicy(Qt::NoFocus);
    GrRazemKodow->setEnabled(false);
    GrRazemKodow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrRazemKodow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrRazemKodow->SetRowCount(1);
    // The totals come from PodajTekstRazem at the moment of painting, so Repaint is enough to
    // bring this row up to date.
    GrRazemKodow->OnGetText = [this](int kolumna, int, QString& tekst) {
        const TMSection* s = HdAsortymenty->GetSections().GetItem(kolumna);
        if (s != nullptr)
            tekst = PodajTekstRazem(s->GetName());
    };
    GrRazemKodow->hide();
    ukladPanelu->addWidget(GrRazemKodow);

    TmDrag = new QTimer(this);
    TmDrag->setObjectName(u"TmDrag"_s);
    // KrokPrzeciagania counts its delays in these ticks of 100 ms, so a new interval also changes
    // the scrolling speed and the time until a branch opens.
    TmDrag->setInterval(100);
    // The pointer's position is read from the cursor and not from drag events, as the tick must
    // also work while the pointer is outside the tree and sends none.
    connect(TmDrag, &QTimer::timeout, this,
            [this] { KrokPrzeciagania(GrAsortymenty->viewport()->mapFromGlobal(QCursor::pos())); });
    // This timer both blinks the caret and ends an idle search; it runs as long as the window
    // exists and does nothing while no text is typed.
    TimerKasowaniePrzeszukiwarki = new QTimer(this);
    TimerKasowaniePrzeszukiwarki->setObjectName(u"TimerKasowaniePrzeszukiwarki"_s);
    TimerKasowaniePrzeszukiwarki->setInterval(300);
    connect(TimerKasowaniePrzeszukiwarki, &QTimer::timeout, this,
            [this] { TimerKasowaniePrzeszukiwarkiTimer(); });

    // The tree becomes a child filling the host's panel and takes its font. This has to come
    // before the row heights are measured below.
    if (panel != nullptr) {
        auto* ukladHosta = panel->layout() != nullptr ? panel->layout() : new QVBoxLayout(panel);
        ukladHosta->setContentsMargins(0, 0, 0, 0);
        ukladHosta->addWidget(this);
        setFont(panel->font());
    }
    // The one-line rows follow the font the window ends with: the machine's face for "Arial" or the
    // host panel's may be taller than the one these heights were first made for.
    const int linia = fontMetrics().height();
    HdAsortymenty->setFixedHeight(std::max(20, linia + 6));
    GrZnajdz->setFixedHeight(std::max(20, linia + 6));
    GrRazemKodow->setFixedHeight(std::max(19, linia + 5));
    if (TDmQORWDBase* wykazy = TDmQORWDBase::ModulWykazow(FLista->PodajWykazy()))
        FModel->OnGetPicture = [wykazy](const QString& nazwa, const QString& nakladka) {
            // The icon routine draws into a label, so a temporary one of the view's icon size is
            // drawn on and its picture taken out.
            QLabel obraz;
            obraz.resize(16, 16);
            wykazy->RysujIkoneElementu(&obraz, nazwa, Qt::transparent, nakladka);
            return obraz.pixmap();
        };
    setVisible(true);
    TimerKasowaniePrzeszukiwarki->start();
}

// Both timers are stopped before the rows go, so no tick can work on a tree half taken down.
TFmQORDrzewkoAsortymentow::~TFmQORDrzewkoAsortymentow()
{
    TmDrag->stop();
    TimerKasowaniePrzeszukiwarki->stop();
    WyczyscWiersze(FWiersze);
}

// --- rows --------------------------------------------------------------------------------------------

TQORAsTreeNode* TFmQORDrzewkoAsortymentow::PodajWezel(int wiersz) const
{
    // Gives null while locked, and callers rely on that: the list may be replacing its nodes then.
    return CzyZablokowany() ? nullptr : PodajWezelWiersza(FWiersze, wiersz);
}

int TFmQORDrzewkoAsortymentow::PodajPoziom(int wiersz) const
{
    return PodajPoziomWiersza(FWiersze, wiersz);
}

// The row comes from the view itself, so it is -1 before a first row is set and when the grid is
// empty.
int TFmQORDrzewkoAsortymentow::PodajBiezacyWiersz() const
{
    const QModelIndex i = GrAsortymenty->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// A row out of range is ignored and the current one stays. The column is kept, but never lies
// before the first visible section, so the grid does not scroll sideways or stand on a hidden
// leading column.
void TFmQORDrzewkoAsortymentow::UstawBiezacyWiersz(int wiersz)
{
    if (wiersz < 0 || wiersz >= FModel->rowCount())
        return;
    const int kolumna =
        std::max(0, std::max(GrAsortymenty->currentIndex().column(), HdAsortymenty->GetVisibleSection(0)));
    GrAsortymenty->setCurrentIndex(FModel->index(wiersz, kolumna));
    GrAsortymenty->scrollTo(FModel->index(wiersz, kolumna));
}

TQORAsTreeNode* TFmQORDrzewkoAsortymentow::PodajBiezacyWezel() const
{
    return PodajWezel(PodajBiezacyWiersz());
}

// The root counts here as well as the pseudo row of a branch: neither is an assortment that could
// be cut or dragged.
bool TFmQORDrzewkoAsortymentow::CzyPseudo(const TQORAsTreeNode* wezel) const
{
    return wezel != nullptr &&
           (wezel->Rodzaj == TQORAsTreeNode::Korzen || wezel->Rodzaj == TQORAsTreeNode::PseudoGalaz);
}

// Saves where the cursor stands as ids in FSciezka, because row numbers and node pointers do not
// survive a rebuild or a reload.
void TFmQORDrzewkoAsortymentow::ZapamietajSciezke()
{
    PodajSciezkeWiersza(FWiersze, *FSciezka, PodajBiezacyWiersz());
}

// Rebuilds rows, marks, model and cursor from the nodes as they are now. It reads nothing from the
// database, and a call made while a rebuild is running returns at once.
void TFmQORDrzewkoAsortymentow::OdswiezDrzewko()
{
    if (FOdbudowa)
        return;
    if (!FWiersze.empty()) {
        // Both calls need the old rows, so they come before the clearing. On a first build there
        // are no rows and a path saved earlier is used.
        UstawBiezacyAsortyment(true);
        ZapamietajSciezke();
        WyczyscWiersze(FWiersze);
    }
    int wiersz = 0;
    if (!CzyZablokowany() && FLista->PodajKorzen() != nullptr) {
        wiersz = ZbudujWiersze(FWiersze, FLista->PodajKorzen(), FSciezka.get());
        // A request to go to a given node counts once and overrides the saved path. The flag is
        // dropped even when no row matches, and then the path's row stays.
        if (FLista->Lokalizuj) {
            FLista->Lokalizuj = false;
            int znaleziony = -1;
            for (int i = 0; i < int(FWiersze.size()); ++i) {
                const TQORAsTreeNode* w = FWiersze[i].Wezel;
                // A negative id asks for the root, which is found by its kind and not by its id.
                if (FLista->IdDoZlokalizowania < 0) {
                    if (w->Rodzaj == TQORAsTreeNode::Korzen) {
                        znaleziony = i;
                        break;
                    }
                    continue;
                }
                if (w->Id != FLista->IdDoZlokalizowania)
                    continue;
                // A branch and its pseudo row carry the same id. With the branch in row 4 and its
                // pseudo row in row 5, WolPseudoGalaz lets the loop go on from 4 to 5; without it
                // the loop ends at 4. If the pseudo row is not shown, the branch stays the answer.
                if (w->Rodzaj == TQORAsTreeNode::PseudoGalaz) {
                    znaleziony = i;
                    break;
                }
                if (w->Rodzaj == TQORAsTreeNode::Galaz || w->Rodzaj == TQORAsTreeNode::Lisc) {
                    znaleziony = i;
                    if (!FLista->WolPseudoGalaz)
                        break;
                }
            }
            if (znaleziony >= 0)
                wiersz = znaleziony;
        }
    }
    // The states must be fresh before the model is rebuilt, since cells and totals read them from
    // the nodes.
    UstalStanyZaznaczenia();
    // Holds off the current-row handler and nested rebuilds. It is also cleared when something
    // throws, or no later refresh would ever run.
    FOdbudowa = true;
    try {
        // The model has to know the new row count first, because UstawBiezacyWiersz checks against
        // it.
        FModel->Przebuduj();
        GrRazemKodow->setVisible(PodajZaznaczone() != nullptr);
        GrRazemKodow->Repaint();
        UstawBiezacyWiersz(wiersz);
        DostosujKontrolke(HdAsortymenty);
        if (FWykaz != nullptr)
            FWykaz->OdswiezStan(false);
    } catch (...) {
        FOdbudowa = false;
        throw;
    }
    FOdbudowa = false;
}

// Copies the cursor's row into the list, where the rest of the program reads the choice. Without a
// row the list gets id -1, the root kind and a null node. While locked the list keeps what it had.
void TFmQORDrzewkoAsortymentow::UstawBiezacyAsortyment(bool powiadom)
{
    if (CzyZablokowany())
        return;
    FLista->BiezacyId = -1;
    FLista->BiezacyRodzaj = TQORAsTreeNode::Korzen;
    FLista->Biezacy = nullptr;
    if (TQORAsTreeNode* wezel = PodajBiezacyWezel()) {
        FLista->BiezacyId = wezel->Id;
        FLista->BiezacyRodzaj = wezel->Rodzaj;
        FLista->Biezacy = wezel;
    }
    // Puts the list on the same element; rows with a negative id have no element to stand on.
    if (FLista->BiezacyId >= 0)
        FLista->ZnajdzElement(FLista->BiezacyId, -1);
    // The true passed to the host marks a cursor movement, which it may let settle; clicks and
    // Enter send false for a choice to take at once.
    if (powiadom) {
        GrAsortymenty->viewport()->update();
        if (OnZmianaAsortymentu)
            ZdarzenieHosta([this] { OnZmianaAsortymentu(*this, true); });
    }
}

// Clears just the scrolling and hovering state of a drag. FPrzeciagany is left alone, so the
// callers decide whether the drag itself is over.
void TFmQORDrzewkoAsortymentow::PrzeciaganieBezczynne()
{
    FTykniecia = 0;
    FOkresPrzewijania = 4;
    FKierunekPrzewijania = 0;
    FNadWezlem = -1;
    TmDrag->stop();
}

// Takes the tree off the nodes before the list reloads them. Calls may be nested, and each needs
// its Odblokuj.
void TFmQORDrzewkoAsortymentow::Zablokuj(bool zachowajSzukanie)
{
    FPrzeciagany = -1;
    FStartPrzeciagania = 0;
    PrzeciaganieBezczynne();
    // Must come before the counter is raised, because the current node can no longer be read once
    // the tree is locked. The second and later nested calls find no rows and keep the path already
    // saved.
    if (!FWiersze.empty()) {
        UstawBiezacyAsortyment(false);
        ZapamietajSciezke();
        WyczyscWiersze(FWiersze);
    }
    // A node to be found after the reload goes to the front of the path: with SzukanyId 7 and the
    // path 3, 1 the result is 7, 3, 1. The request is then used up.
    if (FLista->SzukanyId >= 0) {
        TMacListOfIntegers sciezka;
        sciezka.Add(FLista->SzukanyId);
        for (int i = 0; i < FSciezka->GetCount(); ++i)
            sciezka.Add(FSciezka->GetValues(i));
        *FSciezka = sciezka;
        FLista->SzukanyId = -1;
    }
    ++FBlokada;
    // Keeps the typed text while another window is active; it lasts until the last Odblokuj.
    if (zachowajSzukanie)
        FZachowajSzukanie = true;
    // Tells the view that the rows are gone, so it holds no index into nodes about to be freed.
    FModel->Przebuduj();
}

// Rebuilds only when the last lock goes: after two calls of Zablokuj the first Odblokuj takes the
// counter from 2 to 1 and nothing is shown yet.
void TFmQORDrzewkoAsortymentow::Odblokuj()
{
    if (FBlokada > 0)
        --FBlokada;
    if (FBlokada == 0) {
        FZachowajSzukanie = false;
        OdswiezDrzewko();
    }
}

void TFmQORDrzewkoAsortymentow::WypelnijIndeksSciezki()
{
    // During the reload the ancestors of every id of the index come out expanded.
    FLista->Sledzone.clear();
    // The first negative id ends the useful part of the path, so 7, 3, -1 gives 7 and 3. The nodes
    // are not known before the reload, hence the null values.
    for (int i = 0; i < FSciezka->GetCount() && FSciezka->GetValues(i) >= 0; ++i)
        FLista->Sledzone.insert(FSciezka->GetValues(i), nullptr);
}

// --- columns -----------------------------------------------------------------------------------------

void TFmQORDrzewkoAsortymentow::PokazTylkoNazwe()
{
    // The narrow form of the tree: the name alone, stretched over the full width and without
    // sorting by a click.
    TMSections& sekcje = HdAsortymenty->GetSections();
    sekcje.BeginUpdate();
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        TMSection* s = sekcje.GetItem(i);
        s->SetVisible(s->HasName(u"Nazwa"_s));
        if (s->HasName(u"Nazwa"_s))
            s->SetClickable(false);
    }
    sekcje.EndUpdate();
    HdAsortymenty->setStretchLastSection(true);
}

// The indent, the expander and the search text all live in the name column, so it is brought to
// the front and shown whatever the stored settings say.
void TFmQORDrzewkoAsortymentow::UstawKolumneNazwy()
{
    TMSections& sekcje = HdAsortymenty->GetSections();
    if (TMSection* s = sekcje.Find(u"Nazwa"_s)) {
        sekcje.BeginUpdate();
        s->SetIndex(0);
        s->SetVisible(true);
        sekcje.EndUpdate();
    }
}

// The flag stops the marks from being changed in GrAsortymentyButtonClick and WykonajAkcjeWiersza.
void TFmQORDrzewkoAsortymentow::UstawTylkoDoOdczytu(bool tylkoDoOdczytu)
{
    FTylkoDoOdczytu = tylkoDoOdczytu;
}

// Brings one control into line with the current state; a control that is none of the tree's own
// goes to the base class.
void TFmQORDrzewkoAsortymentow::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == HdAsortymenty) {
        TMSections& sekcje = HdAsortymenty->GetSections();
        sekcje.BeginUpdate();
        // When the list was read without counts, their columns would show nothing true, so they
        // are hidden.
        if (!FLista->Ilosci)
            for (const auto& [nazwa, indeks] : dra::SekcjeIlosci)
                if (TMSection* s = sekcje.Find(QString::fromUtf16(nazwa)))
                    s->SetVisible(false);
        int miejsce = 0;
        for (int i = 0; i < sekcje.GetCount(); ++i) {
            TMSection* s = sekcje.GetItem(i);
            if (FWykaz == nullptr)
                continue;
            int obrazek = -1;
            if (s->GetVisible()) {
                // Places are counted over the visible sections, sortable or not, so a number
                // matches what the user sees. The first nine get pictures 1 to 9 and the tenth
                // gets 0; a column that cannot be sorted uses up its number without showing it.
                ++miejsce;
                if (s->GetClickable() && miejsce <= 10)
                    obrazek = miejsce % 10;
            }
            s->SetImageIndex(obrazek);
            const bool sortowana = s->HasName(FLista->PoleSortowania);
            // Pictures 10 and 11 show ascending and descending order, and -1 leaves the section
            // without one.
            s->SetSecondImageIndex(sortowana ? (FLista->Rosnaco ? 10 : 11) : -1);
        }
        sekcje.EndUpdate();
        // A sorted column may have been scrolled out of sight, so it is brought into view.
        if (FWykaz != nullptr)
            if (TMSection* s = sekcje.Find(FLista->PoleSortowania); s != nullptr && s->GetVisible())
                HdAsortymenty->ShowSection(s->GetIndex());
        return;
    }
    if (kontrolka == GrZnajdz) {
        GrZnajdz->setVisible(!FSzukany.isEmpty());
        GrZnajdz->Repaint();
        return;
    }
    if (kontrolka == GrAsortymenty) {
        GrAsortymenty->viewport()->update();
        return;
    }
    if (kontrolka == GrRazemKodow) {
        GrRazemKodow->setVisible(PodajZaznaczone() != nullptr);
        GrRazemKodow->Repaint();
        return;
    }
    TFmQORWDBase::DostosujKontrolke(kontrolka);
}

// A click on the sorted column turns the direction round; a click on another one sorts by it,
// ascending. The search ends first, as its text belongs to the old order.
void TFmQORDrzewkoAsortymentow::HdAsortymentySectionClick(const QString& sekcja)
{
    WyczyscSzukanie(true);
    if (FWykaz == nullptr)
        return;
    const QString pole = FLista->PoleSortowania;
    const bool rosnaco = FLista->Rosnaco;
    if (sekcja.compare(pole.trimmed(), Qt::CaseInsensitive) == 0) {
        FLista->UstawKierunekSortowania(!rosnaco);
    } else {
        FLista->UstawPoleSortowania(sekcja);
        // The list may refuse a field. Then the old one is still set and its direction must not be
        // touched.
        if (FLista->PoleSortowania != pole)
            FLista->UstawKierunekSortowania(true);
    }
    // Compares with the values from before the click, so a refused change costs no reload.
    if (FLista->PoleSortowania != pole || FLista->Rosnaco != rosnaco)
        FWykaz->Odswiez(true);
}

// --- cells -------------------------------------------------------------------------------------------

QString TFmQORDrzewkoAsortymentow::PodajTekst(const QString& sekcja, int wiersz) const
{
    // Gives null for a locked tree or a row out of range, and the cell is then empty.
    const TQORAsTreeNode* w = PodajWezel(wiersz);
    if (w == nullptr || sekcja.isEmpty())
        return {};
    if (sekcja == u"Nazwa"_s)
        return w->Nazwa;
    // The root and pseudo rows have a name and counts, but no id and no settings of their own.
    const bool wlasciwy = w->Rodzaj == TQORAsTreeNode::Galaz || w->Rodzaj == TQORAsTreeNode::Lisc;
    if (sekcja == u"AsId"_s)
        return wlasciwy ? QString::number(w->Id) : QString();
    // Counts are tested before the rows without settings are turned away, so the root and pseudo
    // rows show theirs too.
    const int ilosc = dra::IndeksIlosci(sekcja);
    if (ilosc >= 0)
        return QString::number(w->Ilosci[size_t(ilosc)]);
    if (!wlasciwy)
        return {};
    if (sekcja == u"UkrytyNaPanelach"_s)
        return w->UkrytyNaPanelach ? dra::Tekst(u"CMDrGrAsortyTxtNUkrytyNa"_s, u"TAK"_s)
                                   : dra::Tekst(u"CMDrGrAsortyTxtNUkrytyNa_00001"_s, u"NIE"_s);
    if (sekcja == u"DostepnyNaBonowniku"_s)
        return w->DostepnyNaBonowniku ? dra::Tekst(u"CMDrGrAsortyTxtNDostepny"_s, u"TAK"_s)
                                      : dra::Tekst(u"CMDrGrAsortyTxtNDostepny_00001"_s, u"NIE"_s);
    // The field says that automatic labels are off, while the column's title speaks of labels
    // being on; so true reads as not printed.
    if (sekcja == u"BezAutoEtykiet"_s)
        return w->BezAutoEtykiet ? dra::Tekst(u"CMDrGrAsortyTxtNBezAutoE"_s, u"nie drukowane"_s)
                                 : dra::Tekst(u"CMDrGrAsortyTxtNBezAutoE_00001"_s, u"DRUKOWANE"_s);
    if (sekcja == u"Param1"_s) {
        // No value at all and a value of 0 are different cases: the first shows the out-of-range
        // text, the second says that nothing was set.
        if (!w->WskaznikZapasu)
            return TLiczbaPozaZakresem::Napis();
        return *w->WskaznikZapasu != 0 ? QString::number(*w->WskaznikZapasu)
                                       : dra::Tekst(u"QORDrGrAsortyTxtAnsiStri"_s, u"nie ustawiono"_s);
    }
    return {};
}

// True for the current node itself and for anything below it; PodajKolory tints these rows.
bool TFmQORDrzewkoAsortymentow::CzyWGaleziBiezacego(const TQORAsTreeNode* wezel) const
{
    const TQORAsTreeNode* biezacy = PodajBiezacyWezel();
    if (biezacy == nullptr)
        return false;
    // A branch's pseudo row is below it; a pseudo row has nothing below itself.
    for (const TQORAsTreeNode* w = wezel; w != nullptr; w = w->Rodzic)
        if (w == biezacy)
            return true;
    return false;
}

// The whole typed text has to match. A name that agrees with a part of it is not highlighted.
bool TFmQORDrzewkoAsortymentow::CzyPasujeDoSzukanego(const TQORAsTreeNode* wezel) const
{
    return !FSzukany.isEmpty() && wezel->PodajZgodnoscNazwy(FSzukany) == FSzukany.size();
}

// Text colours go by rank: pseudo rows, then the cut node, then search matches, then the rest. The
// pseudo test comes first because such a row shares its branch's id and would otherwise look cut
// as well. A selected row keeps one background whatever its place.
void TFmQORDrzewkoAsortymentow::PodajKolory(int wiersz, bool wybrany, QColor& tlo, QColor& tekst) const
{
    if (wybrany)
        tlo = QColor(47, 79, 95);
    const TQORAsTreeNode* w = PodajWezel(wiersz);
    if (w == nullptr)
        return;
    if (CzyPseudo(w))
        tekst = wybrany ? QColor(175, 175, 175) : QColor(79, 79, 79);
    else if (FWyciety >= 0 && w->Id == FWyciety)
        tekst = wybrany ? QColor(127, 255, 127) : QColor(63, 159, 63);
    else if (CzyPasujeDoSzukanego(w))
        tekst = wybrany ? QColor(0, 255, 255) : QColor(0, 0, 255);
    else
        tekst = wybrany ? QColor(Qt::white) : QColor(Qt::black);
    if (wybrany)
        return;
    // The stripe and the current branch are independent, which gives four backgrounds.
    const bool pasek = PodajPasekWiersza(FWiersze, wiersz);
    if (CzyWGaleziBiezacego(w))
        tlo = pasek ? QColor(223, 223, 215) : QColor(223, 223, 255);
    else
        tlo = pasek ? QColor(255, 255, 215) : QColor(Qt::white);
    // Place 5 in the counts is WysylanychNaSI. This colour replaces the one chosen above, on
    // unselected rows that are not fully marked.
    if (FWysylanyNaSI && w->StanZaznaczenia != TQORAsTreeNode::StanZaznaczony && w->Ilosci[5] > 0)
        tekst = QColor(0, 120, 215);
}

// Returns the name of a picture for the model to fetch; the root has none, and an open branch
// differs from a closed one.
QString TFmQORDrzewkoAsortymentow::PodajObrazek(int wiersz) const
{
    const TQORAsTreeNode* w = PodajWezel(wiersz);
    if (w == nullptr || w->Rodzaj == TQORAsTreeNode::Korzen)
        return {};
    if (w->Rodzaj == TQORAsTreeNode::PseudoGalaz)
        return u"AsortymentZawartosc"_s;
    if (w->Rodzaj == TQORAsTreeNode::Galaz && w->Rozwiniety)
        return u"AsortymentOtwarty"_s;
    return u"Asortyment"_s;
}

QString TFmQORDrzewkoAsortymentow::PodajTekstRazem(const QString& sekcja) const
{
    // Without a marking set there is nothing to total, and the row is hidden then as well.
    TMacSetOfCoords* zaznaczone = PodajZaznaczone();
    if (zaznaczone == nullptr || CzyZablokowany() || FLista->PodajKorzen() == nullptr)
        return {};
    if (sekcja == u"Nazwa"_s)
        return dra::Tekst(u"Txt"_s, u"Asortymentów "_s) + QString::number(zaznaczone->GetCount());
    const int ilosc = dra::IndeksIlosci(sekcja);
    if (ilosc < 0)
        return {};
    // Summed anew over the whole tree for each count cell, so no stored totals can fall behind the
    // marks.
    TQORAsTreeNode::TIlosci sumy{};
    FLista->PodajKorzen()->SumujZaznaczone(sumy);
    return QString::number(sumy[size_t(ilosc)]);
}

// Row -1 stands for the whole tree, which the asterisk key uses. Leaves and pseudo rows have
// nothing to open and are ignored.
void TFmQORDrzewkoAsortymentow::GrAsortymentyExpandOrCollapseTreeBranch(int wiersz, bool rozwin)
{
    if (CzyZablokowany())
        return;
    if (wiersz == -1) {
        if (FLista->PodajKorzen() != nullptr)
            FLista->PodajKorzen()->UstawRozwiniecie(rozwin);
    } else {
        TQORAsTreeNode* w = PodajWezel(wiersz);
        if (w == nullptr || (w->Rodzaj != TQORAsTreeNode::Korzen && w->Rodzaj != TQORAsTreeNode::Galaz))
            return;
        w->Rozwiniety = rozwin;
    }
    OdswiezDrzewko();
}

// The row argument is not needed, as the view already has the new current row.
void TFmQORDrzewkoAsortymentow::GrAsortymentySelectCell(int)
{
    UstawBiezacyAsortyment(true);
    UstawStanKontrolek();
}

// --- marking -----------------------------------------------------------------------------------------

TMacSetOfCoords* TFmQORDrzewkoAsortymentow::PodajZaznaczone() const
{
    // A null result means that nothing can be marked now, and it also hides the totals row. The
    // set belongs to the goods window or the host, so callers change it in place and do not free
    // it.
    if (FWykaz != nullptr)
        return FWykaz->CzyTrybZaznaczania() ? &FWykaz->PodajZaznaczone() : nullptr;
    TMacSetOfCoords* zaznaczone = nullptr;
    if (OnPodajZaznaczone)
        OnPodajZaznaczone(const_cast<TFmQORDrzewkoAsortymentow&>(*this), zaznaczone);
    return zaznaczone;
}

// Derives each node's state from the set of marked ids. The set is the truth; the states serve
// display and totals and must be worked out again after either the set or the tree changes.
void TFmQORDrzewkoAsortymentow::UstalStanyZaznaczenia()
{
    TMacSetOfCoords* zaznaczone = PodajZaznaczone();
    if (zaznaczone != nullptr && FLista->PodajKorzen() != nullptr)
        FLista->PodajKorzen()->PrzeliczZaznaczenie(*zaznaczone);
}

void TFmQORDrzewkoAsortymentow::ZglosZmianeZaznaczenia()
{
    if (OnZmianaZaznaczenia)
        ZdarzenieHosta([this] { OnZmianaZaznaczenia(*this); });
}

// Changes the marks from a click on a row's check box. Any state other than fully marked takes the
// mark away.
void TFmQORDrzewkoAsortymentow::GrAsortymentyButtonClick(int kolumna, int stan, int wiersz)
{
    // Cancelling a cut rebuilds the rows, so it comes before the node is looked up.
    PrzerwijPrzeciaganie();
    TMacSetOfCoords* zaznaczone = PodajZaznaczone();
    TQORAsTreeNode* w = PodajWezel(wiersz);
    if (CzyZablokowany() || !FModel->CzyKolumnaNazwy(kolumna) || zaznaczone == nullptr || FTylkoDoOdczytu ||
        w == nullptr)
        return;
    w->Zaznacz(*zaznaczone, stan == TQORAsTreeNode::StanZaznaczony);
    OdswiezDrzewko();
    ZglosZmianeZaznaczenia();
}

// --- row action --------------------------------------------------------------------------------------

void TFmQORDrzewkoAsortymentow::ZdarzenieHosta(const std::function<void()>& zdarzenie)
{
    // The host's code runs between Zajmij and Zwolnij of the goods list. Zwolnij is also called
    // when the event throws, so the calls stay paired; without a goods list the event simply runs.
    if (FWykazTowarow == nullptr) {
        zdarzenie();
        return;
    }
    FWykazTowarow->Zajmij(true, 0);
    try {
        zdarzenie();
    } catch (...) {
        FWykazTowarow->Zwolnij(0);
        throw;
    }
    FWykazTowarow->Zwolnij(0);
}

// The action of Enter and of a double click. What it does depends on the host: a button it names,
// the details, a confirmed choice or a changed mark.
void TFmQORDrzewkoAsortymentow::WykonajAkcjeWiersza(int wiersz, bool ctrl)
{
    if (CzyZablokowany())
        return;
    PrzerwijPrzeciaganie();
    TQORAsTreeNode* w = PodajWezel(wiersz);
    if (w == nullptr)
        return;
    // Puts the list on this element first, because the buttons pressed below are not told which
    // row was meant.
    if (w->Id >= 0)
        FLista->ZnajdzElement(w->Id, -1);
    if (FWykaz == nullptr) {
        // Outside the assortment window the host says which button stands for the action; if it
        // names none, nothing happens.
        TMStatusButton* przycisk = nullptr;
        if (OnPodajPrzyciskAkcji)
            ZdarzenieHosta([&] { OnPodajPrzyciskAkcji(*this, przycisk); });
        if (przycisk != nullptr)
            ZdarzenieHosta([&] { przycisk->DoClick(); });
        return;
    }
    const int tryb = FWykaz->PodajTryb();
    // Ctrl opens the details in every mode, so an element can be looked at even while one is being
    // chosen.
    if (ctrl || tryb == 0) {
        FWykaz->Nacisnij(u"Szczegoly"_s);
        return;
    }
    if (!FWykaz->CzyTrybZaznaczania()) {
        FWykaz->Nacisnij(u"OK"_s);
        return;
    }
    TMacSetOfCoords* zaznaczone = PodajZaznaczone();
    if (zaznaczone == nullptr || FTylkoDoOdczytu || !FWykaz->CzyMoznaZaznaczac())
        return;
    // In marking mode the first action marks this row alone and a second on the same row confirms.
    // With 1 and 2 marked, acting on 5 leaves just 5 marked; acting on 5 again finds the set
    // unchanged and presses OK.
    TMacSetOfCoords poprzednie = *zaznaczone;
    zaznaczone->Clear();
    w->Zaznacz(*zaznaczone, true);
    OdswiezDrzewko();
    ZglosZmianeZaznaczenia();
    // Two sets are equal when their sizes agree and taking one from the other leaves nothing. A
    // set that was empty before never confirms.
    if (poprzednie.GetCount() > 0 && poprzednie.GetCount() == zaznaczone->GetCount()) {
        poprzednie.RemoveSet(*zaznaczone);
        if (poprzednie.GetCount() == 0)
            FWykaz->Nacisnij(u"OK"_s);
    }
}

// On the tree, Enter acts on the row and the focus stays where it is; the host then hears of a
// definite choice.
void TFmQORDrzewkoAsortymentow::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka != GrAsortymenty) {
        TFmQORWDBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
        return;
    }
    przejdzDalej = false;
    WykonajAkcjeWiersza(PodajBiezacyWiersz(), ctrl);
    if (OnZmianaAsortymentu)
        ZdarzenieHosta([this] { OnZmianaAsortymentu(*this, false); });
}

// The menu also opens on the root or on empty space, with position -1 for no element. The
// coordinates are those of the screen.
void TFmQORDrzewkoAsortymentow::PokazMenuWiersza(int wiersz, int x, int y)
{
    if (FWykaz == nullptr || CzyZablokowany())
        return;
    int pozycja = -1;
    const TQORAsTreeNode* w = PodajWezel(wiersz);
    if (w != nullptr && w->Id >= 0 && FLista->ZnajdzElement(w->Id, -1))
        pozycja = FLista->PodajPozycje();
    FWykaz->PokazMenuPodreczne(pozycja, QPoint(x, y));
}

// --- moving ------------------------------------------------------------------------------------------

bool TFmQORDrzewkoAsortymentow::CzyPrzenoszenieDostepne() const
{
    // A move needs someone to reload the tree afterwards: the assortment window or a host that set
    // OnPrzeniesiono.
    return FWykaz != nullptr || bool(OnPrzeniesiono);
}

// Cutting writes nothing and just remembers the id, which PodajKolory shows in green until it is
// pasted or cancelled. With tylkoSprawdz it answers whether a cut is possible now and changes
// nothing. A drag and a cut exclude each other.
bool TFmQORDrzewkoAsortymentow::WytnijAsortyment(bool tylkoSprawdz)
{
    if (CzyZablokowany() || !CzyPrzenoszenieDostepne() || FPrzeciagany >= 0 ||
        RegulySlownikow::CzyTowaryZCentrali(FLista->PodajWykazy()) || FWyciety >= 0)
        return false;
    const TQORAsTreeNode* w = PodajBiezacyWezel();
    if (w == nullptr || (w->Rodzaj != TQORAsTreeNode::Galaz && w->Rodzaj != TQORAsTreeNode::Lisc) ||
        !CzyWolnoPrzeniesc(FLista->PodajWykazy(), w))
        return false;
    if (!tylkoSprawdz) {
        FWyciety = w->Id;
        OdswiezDrzewko();
    }
    return true;
}

void TFmQORDrzewkoAsortymentow::AnulujWyciecie()
{
    if (FWyciety < 0)
        return;
    FWyciety = -1;
    OdswiezDrzewko();
}

// The cut node is looked up anew by id, so one that has gone from the tree cannot be pasted. True
// means that the paste was allowed; the user may still have answered no in PrzeniesAsortyment.
bool TFmQORDrzewkoAsortymentow::WklejAsortyment(bool tylkoSprawdz)
{
    if (CzyZablokowany() || !CzyPrzenoszenieDostepne() || FPrzeciagany >= 0 || FWyciety < 0 ||
        FLista->PodajKorzen() == nullptr)
        return false;
    TQORAsTreeNode* cel = PodajBiezacyWezel();
    const TQORAsTreeNode* przenoszony = FLista->PodajKorzen()->ZnajdzWezel(FWyciety);
    if (!dra::CzyCelPrzeniesienia(przenoszony, cel) || !CzyWolnoPrzeniescDo(FLista->PodajWykazy(), cel))
        return false;
    if (!tylkoSprawdz)
        PrzeniesAsortyment(FWyciety, cel);
    return true;
}

// Ends both ways of moving. Use ZakonczPrzeciaganie to leave a cut in place.
void TFmQORDrzewkoAsortymentow::PrzerwijPrzeciaganie()
{
    ZakonczPrzeciaganie();
    AnulujWyciecie();
}

void TFmQORDrzewkoAsortymentow::ZakonczPrzeciaganie()
{
    FPrzeciagany = -1;
    FStartPrzeciagania = 0;
    PrzeciaganieBezczynne();
}

bool TFmQORDrzewkoAsortymentow::RozpocznijPrzeciaganie(int wiersz)
{
    if (FPrzeciagany >= 0 || CzyZablokowany() || !CzyPrzenoszenieDostepne() || FWyciety >= 0)
        return false;
    // Dragging needs right 7 in the database and goods that are not kept centrally.
    if (!FLista->PodajBazeDanych()->GetUprawnienia().Contains(7) ||
        RegulySlownikow::CzyTowaryZCentrali(FLista->PodajWykazy()))
        return false;
    const TQORAsTreeNode* w = PodajWezel(wiersz);
    if (w == nullptr || (w->Rodzaj != TQORAsTreeNode::Galaz && w->Rodzaj != TQORAsTreeNode::Lisc))
        return false;
    PrzeciaganieBezczynne();
    // The id is kept and not the node, because branches opened during the drag rebuild the rows.
    // The time beside it lets ObsluzUpuszczanie tell a drag from a slipped click.
    FPrzeciagany = w->Id;
    FStartPrzeciagania = Teraz();
    TmDrag->start();
    return true;
}

// Answers for the row under the pointer and changes nothing. A row of -1 gives a null node, so
// empty space is no target.
bool TFmQORDrzewkoAsortymentow::CzyMoznaUpuscic(int wiersz)
{
    if (CzyZablokowany() || FPrzeciagany < 0 || !CzyPrzenoszenieDostepne() || FWyciety >= 0 ||
        FLista->PodajKorzen() == nullptr)
        return false;
    return dra::CzyCelPrzeniesienia(FLista->PodajKorzen()->ZnajdzWezel(FPrzeciagany), PodajWezel(wiersz));
}

// One tick of a drag. Above or below the grid it scrolls; over a closed branch it counts how long
// the pointer rests there and then opens it.
void TFmQORDrzewkoAsortymentow::KrokPrzeciagania(const QPoint& punkt)
{
    const int y = punkt.y();
    // The drag ended while the timer was still running, so the timer is stopped from here.
    if (FPrzeciagany < 0) {
        PrzeciaganieBezczynne();
        return;
    }
    QScrollBar* pasek = GrAsortymenty->verticalScrollBar();
    const int wysokosc = GrAsortymenty->viewport()->height();
    if (y < 0 || y > wysokosc) {
        const int kierunek = y < 0 ? -1 : 1;
        FNadWezlem = -1;
        if (FKierunekPrzewijania == kierunek) {
            // Scrolling speeds up while the pointer stays outside. The first tick scrolls at once
            // and the next step takes 4 ticks; downwards the wait then falls to 3, 2 and 1,
            // upwards it goes straight to 1.
            if (++FTykniecia >= FOkresPrzewijania) {
                FTykniecia = 0;
                if (FOkresPrzewijania > 1)
                    FOkresPrzewijania = kierunek < 0 ? 1 : FOkresPrzewijania - 1;
            }
        } else {
            FKierunekPrzewijania = kierunek;
            FTykniecia = 0;
            FOkresPrzewijania = 4;
        }
        // The counter is 0 on a change of direction and each time the wait is over, and those are
        // the ticks that scroll by one step.
        if (FTykniecia == 0)
            pasek->setValue(pasek->value() + kierunek);
        return;
    }
    FKierunekPrzewijania = 0;
    FOkresPrzewijania = 4;
    // Only resting on the name opens a branch: the other columns are the counts and flags of the row.
    const QModelIndex indeks = GrAsortymenty->indexAt(punkt);
    TQORAsTreeNode* w = FModel->CzyKolumnaNazwy(indeks.column()) ? PodajWezel(indeks.row()) : nullptr;
    const TQORAsTreeNode* przeciagany =
        FLista->PodajKorzen() != nullptr ? FLista->PodajKorzen()->ZnajdzWezel(FPrzeciagany) : nullptr;
    bool kandydat = w != nullptr && !w->Rozwiniety &&
                    (w->Rodzaj == TQORAsTreeNode::Korzen || w->Rodzaj == TQORAsTreeNode::Galaz);
    // The dragged node and everything below it are no targets, so there is no point in opening
    // them.
    for (const TQORAsTreeNode* r = w; kandydat && r != nullptr; r = r->Rodzic)
        kandydat = r != przeciagany;
    if (!kandydat) {
        FTykniecia = 0;
        FNadWezlem = -1;
        return;
    }
    const int klucz = w->Rodzaj == TQORAsTreeNode::Korzen ? dra::KluczKorzenia : w->Id;
    // The pointer has come to another node, so the count starts again from this one.
    if (klucz != FNadWezlem) {
        FTykniecia = 0;
        FNadWezlem = klucz;
        return;
    }
    // The first tick over a node only notes it and seven more open it, so with 100 ms ticks a rest
    // of about 0.7 to 0.8 seconds is needed.
    if (++FTykniecia >= 7) {
        FTykniecia = 0;
        FNadWezlem = -1;
        w->Rozwiniety = true;
        OdswiezDrzewko();
    }
}

// Asks, writes the new parent and has the tree reloaded; true only after a committed move. A null
// target and the root both mean the top level, stored as parent -1. A failed save is thrown on to
// the caller.
bool TFmQORDrzewkoAsortymentow::PrzeniesAsortyment(int id, TQORAsTreeNode* cel)
{
    const int celId = cel == nullptr || cel->Rodzaj == TQORAsTreeNode::Korzen ? -1 : cel->Id;
    PrzeciaganieBezczynne();
    // Nothing can be moved, so the leftovers of a cut or drag are dropped and the rows redrawn
    // without the cut colour.
    if (id < 0 || id == celId || !CzyPrzenoszenieDostepne()) {
        FPrzeciagany = -1;
        FStartPrzeciagania = 0;
        FWyciety = -1;
        OdswiezDrzewko();
        return false;
    }
    bool przeniesiono = false;
    ZdarzenieHosta([&] {
        // One object serves both records. The target is read first and its name and flag are
        // copied out, because reading the moved one replaces them.
        auto asortyment = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, FLista->PodajWykazy());
        QString nazwaCelu;
        bool celUkryty = false;
        if (celId >= 0) {
            asortyment->Wczytaj(celId);
            nazwaCelu = asortyment->PodajNazwe();
            celUkryty = asortyment->CzyUkrytyNaPanelach();
        }
        asortyment->Wczytaj(id);
        QString pytanie =
            dra::Tekst(u"str"_s, u"Czy na pewno chcesz przenieść asortyment \""_s) +
            asortyment->PodajNazwe() + u"\"\r\n"_s +
            dra::Tekst(u"str_00001"_s,
                       u"wraz z całą zawartością - wszystkimi jego towarami i podasortymentami\r\n"_s);
        if (celId < 0)
            pytanie += dra::Tekst(u"str_00003"_s, u"tak, żeby się stał jednym z głównych asortymentów?"_s);
        else
            pytanie += dra::Tekst(u"str_00002"_s, u"do asortymentu \""_s) + nazwaCelu + u"\" ?\r\n"_s;
        // The user is warned only when the move changes something: a visible assortment going
        // under a hidden one.
        if (!asortyment->CzyUkrytyNaPanelach() && celUkryty)
            pytanie +=
                dra::Tekst(u"TFmQORDrPrzeniesstr"_s,
                           u"\r\nPonieważ asortyment docelowy jest ukryty na panelach Kasix,\r\n"_s) +
                dra::Tekst(u"TFmQORDrPrzeniesstr_00001"_s,
                           u"przenoszony asortyment i jego podasortymenty zostaną również ukryte.\r\n"_s) +
                dra::Tekst(u"TFmQORDrPrzeniesstr_00002"_s, u"Kontynuować?\r\n"_s);
        const int lokalizuj = FWyciety >= 0 ? FWyciety : FPrzeciagany;
        // Cleared before the question, so whatever the answer is, no cut or drag is left over.
        FPrzeciagany = -1;
        FStartPrzeciagania = 0;
        FWyciety = -1;
        if (TxTools::MsgBox(pytanie, dra::Tekst(u"iesTxToolsMsgBoxstrc_str"_s, u"Przenoszenie asortymentu"_s),
                            292) != 6) {
            // Without the answer 6 nothing was written; the refresh just takes the cut colour
            // away.
            OdswiezDrzewko();
            return;
        }
        try {
            TQORTransakcja transakcja(*FLista->PodajBazeDanych());
            // Read again inside the transaction, because the record may have changed while the
            // question was open. If it already has the wanted parent, nothing is saved and the
            // move still counts as done.
            asortyment->Wczytaj(id);
            if (asortyment->PodajRodzica() != celId) {
                asortyment->UstawRodzica(celId);
                asortyment->Zapisz();
            }
            transakcja.Zatwierdz();
        } catch (...) {
            // The host shows the stored tree before the error reaches the window. What made the save fail
            // need not have left a change stamp newer than the tree's last look (it may be older than the
            // second the look allows for, or written outside the program), so the tree is read again
            // whatever the stamps say.
            FLista->CzasWczytania = TDateTime();
            PoPrzeniesieniu(lokalizuj);
            throw;
        }
        przeniesiono = true;
        PoPrzeniesieniu(lokalizuj);
    });
    return przeniesiono;
}

// The id is set before the reload, since Zablokuj takes it into the path from which the cursor is
// restored.
void TFmQORDrzewkoAsortymentow::PoPrzeniesieniu(int id)
{
    FLista->SzukanyId = id;
    if (FWykaz != nullptr)
        FWykaz->Odswiez(true);
    if (OnPrzeniesiono)
        ZdarzenieHosta([this] { OnPrzeniesiono(*this); });
}

// Runs a whole drag: exec returns once the button is released or the drag is cancelled. The
// pressed row is forgotten first, so further mouse movement cannot start a second one.
void TFmQORDrzewkoAsortymentow::PrzeciagnijMysza()
{
    const int wiersz = FWierszWcisniecia;
    FWierszWcisniecia = -1;
    if (!RozpocznijPrzeciaganie(wiersz))
        return;
    auto* dane = new QMimeData();
    // ObsluzUpuszczanie does not read this data; it goes by FPrzeciagany, so a drag that did not
    // start in this tree finds no valid target.
    dane->setData(u"application/x-trelvo-asortyment"_s, QByteArray::number(FPrzeciagany));
    QDrag przeciaganie(GrAsortymenty);
    przeciaganie.setMimeData(dane);
    przeciaganie.exec(Qt::MoveAction);
    // The drag ended, with a drop or without.
    FPrzeciagany = -1;
    FStartPrzeciagania = 0;
    PrzeciaganieBezczynne();
}

// Returns true for the three drag events it answers and false for all others, which eventFilter
// then handles further.
bool TFmQORDrzewkoAsortymentow::ObsluzUpuszczanie(QEvent* zdarzenie)
{
    const QEvent::Type rodzaj = zdarzenie->type();
    if (rodzaj != QEvent::DragEnter && rodzaj != QEvent::DragMove && rodzaj != QEvent::Drop)
        return false;
    auto* upuszczenie = static_cast<QDropEvent*>(zdarzenie);
    const QPoint punkt = upuszczenie->position().toPoint();
    const int wiersz = GrAsortymenty->indexAt(punkt).row();
    const bool mozna = CzyMoznaUpuscic(wiersz);
    if (rodzaj != QEvent::Drop) {
        // Entering is accepted even over a wrong row, because Qt sends no move events to a widget
        // that refused the entry, and a valid row further on could not be reached.
        if (mozna || rodzaj == QEvent::DragEnter)
            upuszczenie->acceptProposedAction();
        else
            upuszczenie->ignore();
        return true;
    }
    // A drop so soon after the press is a click that slipped, not a move.
    if (!mozna || punkt.x() <= 0 || punkt.y() <= 0 || FStartPrzeciagania == 0 ||
        Teraz() - FStartPrzeciagania < 500) {
        upuszczenie->ignore();
        return true;
    }
    upuszczenie->acceptProposedAction();
    // Both ids are taken by value: PrzeciagnijMysza clears FPrzeciagany after the drag, and the
    // node may be gone by the time the move runs.
    const int id = FPrzeciagany;
    const TQORAsTreeNode* cel = PodajWezel(wiersz);
    const int celId = cel->Rodzaj == TQORAsTreeNode::Korzen ? -1 : cel->Id;
    // The move asks and reloads once the drag's own loop is over.
    QTimer::singleShot(0, this, [this, id, celId] {
        try {
            TQORAsTreeNode* korzen = FLista->PodajKorzen();
            // A target gone meanwhile is no reason to move to the top level.
            TQORAsTreeNode* wezel = korzen == nullptr || celId < 0 ? korzen : korzen->ZnajdzWezel(celId);
            if (wezel != nullptr)
                PrzeniesAsortyment(id, wezel);
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    return true;
}

// --- finding by typing -------------------------------------------------------------------------------

void TFmQORDrzewkoAsortymentow::PokazSzukany()
{
    GrAsortymenty->viewport()->update();
    DostosujKontrolke(GrZnajdz);
}

// Adds one character to the search text, or takes one off for character 8, and goes to the first
// match. True means that the key was used up, even when the text did not change.
bool TFmQORDrzewkoAsortymentow::SzukajZnaku(QChar znak)
{
    const bool cofnij = znak == QChar(8);
    if (!cofnij && znak.unicode() < 32)
        return false;
    TQORAsTreeNode* korzen = FLista->PodajKorzen();
    // Searching is switched off or there is nothing to search. The key is still used up, so the
    // grid does not act on it.
    if (!Szukanie || CzyZablokowany() || korzen == nullptr || FLista->PodajIlosc() == 0) {
        WyczyscSzukanie(false);
        return true;
    }
    // A search cannot begin with a space, and backspace has nothing to remove yet.
    if (FSzukany.isEmpty() && (cofnij || znak == u' '))
        return true;
    FCzasSzukania = Teraz();
    const QString stary = FSzukany;
    if (cofnij)
        FSzukany.chop(1);
    else
        FSzukany += znak;
    // The text is cut back to the longest part that some name matches. If "nab" is found but
    // "nabx" matches only 3 characters, the text returns to "nab" and the cursor stays.
    int dlugosc = 0;
    korzen->PodajNajdluzszaZgodnosc(dlugosc, FSzukany);
    FSzukany.truncate(dlugosc);
    if (FSzukany != stary && !FSzukany.isEmpty()) {
        const TQORAsTreeNode* start = nullptr;
        if (TQORAsTreeNode* w = korzen->SzukajNazwy(start, FSzukany, true)) {
            // A node inside a closed branch has no row, so its ancestors are opened before the
            // rows are rebuilt.
            w->RozwinPrzodkow();
            OdswiezDrzewko();
            for (int i = 0; i < int(FWiersze.size()); ++i)
                if (FWiersze[i].Wezel == w)
                    UstawBiezacyWiersz(i);
        } else {
            FSzukany.clear();
        }
    }
    // Taken again because the rebuild may have been slow, and that time should not count as idle.
    FCzasSzukania = Teraz();
    GrAsortymenty->viewport()->update();
    UstawStanKontrolek();
    if (FSzukany != stary)
        DostosujKontrolke(GrZnajdz);
    if (OnZmianaAsortymentu)
        ZdarzenieHosta([this] { OnZmianaAsortymentu(*this, true); });
    return true;
}

// Goes to the next or previous match from the cursor and returns whether there is one. With
// tylkoSprawdz the cursor stays. A cursor on the root counts as standing before the first node.
bool TFmQORDrzewkoAsortymentow::SzukajAsortymentu(bool wPrzod, bool tylkoSprawdz)
{
    TQORAsTreeNode* korzen = FLista->PodajKorzen();
    if (FSzukany.isEmpty() || korzen == nullptr)
        return false;
    const TQORAsTreeNode* start = PodajBiezacyWezel();
    if (start != nullptr && start->Rodzaj == TQORAsTreeNode::Korzen)
        start = nullptr;
    TQORAsTreeNode* w = nullptr;
    // The tree search never meets a pseudo row, which stands right after its branch: forward from it
    // is forward from the branch, and backward the branch itself comes first.
    if (start != nullptr && start->Rodzaj == TQORAsTreeNode::PseudoGalaz) {
        TQORAsTreeNode* galaz = start->Rodzic;
        start = galaz;
        if (!wPrzod && galaz->PodajZgodnoscNazwy(FSzukany) == FSzukany.size())
            w = galaz;
    }
    // Kept apart from the result, because a backward search without a starting node must report
    // nothing, whatever the tree search returns.
    const TQORAsTreeNode* poczatek = start;
    if (w == nullptr)
        w = korzen->SzukajNazwy(start, FSzukany, wPrzod);
    // Backward from the root or from before the first node, nothing precedes.
    if (w == nullptr || (!wPrzod && poczatek == nullptr))
        return false;
    if (tylkoSprawdz || CzyZablokowany())
        return true;
    w->RozwinPrzodkow();
    OdswiezDrzewko();
    for (int i = 0; i < int(FWiersze.size()); ++i)
        if (FWiersze[i].Wezel == w)
            UstawBiezacyWiersz(i);
    FCzasSzukania = Teraz();
    return true;
}

// Shortens the text to what the present tree still matches, for use after the names have changed;
// without a tree it becomes empty. The return inside leaves just the inner function, so the host's
// event is still closed properly.
void TFmQORDrzewkoAsortymentow::DopasujSzukanie()
{
    ZdarzenieHosta([this] {
        TQORAsTreeNode* korzen = FLista->PodajKorzen();
        int dlugosc = 0;
        if (korzen != nullptr)
            korzen->PodajNajdluzszaZgodnosc(dlugosc, FSzukany);
        if (dlugosc >= FSzukany.size())
            return;
        FSzukany.truncate(dlugosc);
        GrAsortymenty->viewport()->update();
        UstawStanKontrolek();
        DostosujKontrolke(GrZnajdz);
    });
}

// The full form also resets the idle time and the caret and redraws even if there was no text. The
// short form does nothing without text, so it can be called on each loss of focus.
void TFmQORDrzewkoAsortymentow::WyczyscSzukanie(bool pelne)
{
    const bool byl = !FSzukany.isEmpty();
    FSzukany.clear();
    if (pelne) {
        FCzasSzukania = 0;
        FKursor = false;
    }
    if (!byl && !pelne)
        return;
    PokazSzukany();
    UstawStanKontrolek();
}

void TFmQORDrzewkoAsortymentow::TimerKasowaniePrzeszukiwarkiTimer()
{
    if (FSzukany.isEmpty())
        return;
    QWidget* okno = window();
    // In the active window the search ends when the focus leaves the tree or the user stops typing
    // for the set time. In an inactive one it ends at once, unless Zablokuj asked for it to be
    // kept.
    if (okno != nullptr && okno->isActiveWindow()) {
        FKursor = !FKursor;
        int limit = UstawieniaWykazow::Opcje().Timeout;
        // Seconds, forced into 1 to 59: a setting of 0 acts as 1 and one of 90 as 59.
        limit = std::clamp(limit, 1, 59);
        if (QApplication::focusWidget() != GrAsortymenty)
            WyczyscSzukanie(false);
        else if (Teraz() - FCzasSzukania >= qint64(limit) * 1000)
            WyczyscSzukanie(false);
    } else if (!FZachowajSzukanie) {
        WyczyscSzukanie(false);
        FKursor = false;
    }
    GrZnajdz->Repaint();
}

// --- grid events -------------------------------------------------------------------------------------

bool TFmQORDrzewkoAsortymentow::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // Errors from handlers end here as a message, since an exception must not pass through Qt's
    // event delivery.
    auto wykonaj = [this](const std::function<void()>& akcja) {
        try {
            akcja();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    };
    // The window base filters the whole application's events, from before the grid exists.
    if (GrAsortymenty == nullptr)
        return TFmQORWDBase::eventFilter(obiekt, zdarzenie);
    if (obiekt == GrAsortymenty && zdarzenie->type() == QEvent::KeyPress) {
        auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        const int k = klawisz->key();
        // The keypad flag is removed so that plus, minus and asterisk work the same from the
        // numeric pad.
        const Qt::KeyboardModifiers m = klawisz->modifiers() & ~Qt::KeypadModifier;
        if (m == Qt::NoModifier && (k == Qt::Key_Plus || k == Qt::Key_Minus || k == Qt::Key_Asterisk)) {
            // With a search running these keys are letters of the text.
            if (FSzukany.isEmpty()) {
                wykonaj([&] {
                    // Asterisk opens the whole tree, plus and minus act on the current row, and
                    // minus is the one that closes.
                    GrAsortymentyExpandOrCollapseTreeBranch(k == Qt::Key_Asterisk ? -1 : PodajBiezacyWiersz(),
                                                            k != Qt::Key_Minus);
                });
                return true;
            }
        }
        const QString tekst = klawisz->text();
        // Takes a single printable character or backspace, with or without Shift. With Ctrl or Alt
        // the key is left for shortcuts.
        if ((m & (Qt::ControlModifier | Qt::AltModifier)) == 0 && tekst.size() == 1 &&
            (tekst[0].unicode() >= 32 || tekst[0] == QChar(8))) {
            bool obsluzony = false;
            wykonaj([&] { obsluzony = SzukajZnaku(tekst[0]); });
            if (obsluzony)
                return true;
        }
        return false;
    }
    if (obiekt == GrAsortymenty && zdarzenie->type() == QEvent::FocusOut) {
        wykonaj([&] { WyczyscSzukanie(false); });
        return false;
    }
    if (obiekt == GrAsortymenty->viewport()) {
        if (ObsluzUpuszczanie(zdarzenie))
            return true;
        if (zdarzenie->type() == QEvent::MouseMove) {
            auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
            // A drag needs the left button alone, a press remembered on a row, and more than 3
            // pixels of movement, counted as horizontal plus vertical distance.
            if (mysz->buttons() == Qt::LeftButton && FWierszWcisniecia >= 0 &&
                (mysz->position().toPoint() - FPunktWcisniecia).manhattanLength() > 3) {
                wykonaj([&] { PrzeciagnijMysza(); });
                return true;
            }
        }
        if (zdarzenie->type() == QEvent::MouseButtonRelease) {
            FWierszWcisniecia = -1;
            // A click is a choice made, which the host takes at once rather than after the cursor settles.
            if (static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton && OnZmianaAsortymentu)
                wykonaj([&] { ZdarzenieHosta([this] { OnZmianaAsortymentu(*this, false); }); });
        }
        if (zdarzenie->type() == QEvent::MouseButtonPress) {
            auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
            const QModelIndex indeks = GrAsortymenty->indexAt(mysz->position().toPoint());
            // Forgotten on each press and set again only for a plain left press on a visible cell.
            // With a modifier key or a second button no drag can start.
            FWierszWcisniecia = -1;
            if (mysz->button() == Qt::LeftButton && mysz->buttons() == Qt::LeftButton &&
                mysz->modifiers() == Qt::NoModifier && indeks.isValid() &&
                !HdAsortymenty->isSectionHidden(indeks.column())) {
                FPunktWcisniecia = mysz->position().toPoint();
                FWierszWcisniecia = indeks.row();
            }
            if (mysz->button() == Qt::RightButton) {
                wykonaj([&] {
                    // The cut is cancelled and the row made current before the menu opens, so its
                    // commands act on the clicked row. A click on empty space leaves the current
                    // row as it was.
                    PrzerwijPrzeciaganie();
                    UstawBiezacyWiersz(indeks.row());
                    PokazMenuWiersza(indeks.row(), int(mysz->globalPosition().x()),
                                     int(mysz->globalPosition().y()));
                    if (OnZmianaAsortymentu)
                        ZdarzenieHosta([this] { OnZmianaAsortymentu(*this, false); });
                });
                return true;
            }
            // A click on the expander opens or closes the branch.
            if (mysz->button() == Qt::LeftButton && FModel->CzyKolumnaNazwy(indeks.column()) &&
                indeks.data(TModelDrzewkaAsortymentow::RolaRozwijalny).toBool()) {
                const QRect r = GrAsortymenty->visualRect(indeks);
                // Distance from the start of the node's own indent step, to match the drawing. At
                // level 2 in a column starting at 0, a click at 40 gives 8 and hits the expander;
                // one at 50 gives 18 and is an ordinary click.
                const int x =
                    int(mysz->position().x()) - r.left() - PodajPoziom(indeks.row()) * dra::WciecieNaPoziom;
                if (x >= 0 && x < dra::WciecieNaPoziom) {
                    wykonaj([&] {
                        GrAsortymentyExpandOrCollapseTreeBranch(
                            indeks.row(), !indeks.data(TModelDrzewkaAsortymentow::RolaRozwiniety).toBool());
                    });
                    // Used up, so opening or closing a branch does not move the cursor to it.
                    return true;
                }
            }
        }
        if (zdarzenie->type() == QEvent::MouseButtonDblClick) {
            auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
            if (mysz->button() == Qt::LeftButton) {
                // The row number is kept for the later call, and a click below the last row gives
                // -1, for which WykonajAkcjeWiersza does nothing.
                const int wiersz = GrAsortymenty->indexAt(mysz->position().toPoint()).row();
                const bool ctrl = mysz->modifiers() & Qt::ControlModifier;
                // The action runs once the mouse handling is over, as it may close the window.
                QTimer::singleShot(0, this, [this, wiersz, ctrl] {
                    try {
                        WykonajAkcjeWiersza(wiersz, ctrl);
                        if (OnZmianaAsortymentu)
                            ZdarzenieHosta([this] { OnZmianaAsortymentu(*this, false); });
                    } catch (const std::exception& blad) {
                        PokazBlad(blad);
                    }
                });
                return true;
            }
        }
    }
    return TFmQORWDBase::eventFilter(obiekt, zdarzenie);
}
