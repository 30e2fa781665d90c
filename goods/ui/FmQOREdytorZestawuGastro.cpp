/*
 * Edits the components of a gastronomic set and the goods offered in each of them, in two grids
 * side by side. The grids' callbacks read and write Lista by row number, and the row selected in
 * GSkladniki decides whose goods GTowary shows. Changes reach Lista at once, so OK checks and
 * confirms them, and Anuluj closes without putting anything back. When the number of entries
 * changes, PokazSiatki has to run so that the row counts match Lista again. In editable mode a
 * grid carries one extra last row that adds an entry.
 */
#include "goods/ui/FmQOREdytorZestawuGastro.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "framework/ui/KolumnySiatki.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/QORListaSkladnikowWzorcaGastro.h"
#include "goods/QORSkladnik.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>
#include <span>

using namespace Qt::StringLiterals;

namespace FmQOREdytorZestawuGastro_detail
{

const QString Sekcja = u"QorWyDok_FQorEdZG"_s;
// Longest component name, in characters, that GSkladnikiAcceptText keeps.
constexpr int DlugoscNazwy = 60;
// What PokazEdytorZestawuGastro returns when the window ended with neither 1 (saved) nor 2
// (cancelled).
constexpr int WynikNieZamkniety = 0;

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), tekst);
}

// The order matters twice: PodajKodKolumny turns a position here into a k... code, and
// ZastosujUklad and PodajUklad count on eight entries. A new column needs a change in those places
// and in the enum below.
const TKolumnaSiatki KolumnySkladnikow[] = {
    {u"Lp", u"Lp", u"HSkladniSections1Title_00001", 50, Qt::AlignRight},
    {u"Nazwa", u"Nazwa składnika", u"HSkladniSections1Title_00002", 270, Qt::AlignLeft},
    {u"Ilosc", u"Ilość", u"HSkladniSections1Title_00003", 70, Qt::AlignRight},
    {u"Cena", u"Cena br.", u"HSkladniSections1Title_00004", 70, Qt::AlignRight},
    {u"Obowiazkowy", u"O", u"HSkladniSections1Title_00005", 30, Qt::AlignCenter},
    {u"WyborWielu", u"W", u"HSkladniSections1Title_00006", 30, Qt::AlignCenter},
    {u"RozneCeny", u"R", u"HSkladniSections1Title_00007", 30, Qt::AlignCenter},
    {u"WyliczenieCeny", u"C", nullptr, 30, Qt::AlignCenter},
};
// Six columns in the order of the t... codes, which the goods callbacks compare directly with the
// column number.
const TKolumnaSiatki KolumnyTowarow[] = {
    {u"TowId", u"Id", u"HTowarySections1Title_00001", 60, Qt::AlignRight},
    {u"Towary", u"Nazwa towaru", u"HTowarySections1Title_00002", 190, Qt::AlignLeft},
    {u"Domyslny", u"Domyślny", u"HTowarySections1Title_00003", 65, Qt::AlignCenter},
    {u"IloscTowaru", u"Ilość", u"HTowarySections1Title_00004", 50, Qt::AlignRight},
    {u"CenaZKartyTow", u"Cena z karty tow.", u"HTowarySectionsCenaZKarTitle_00001", 80, Qt::AlignCenter},
    {u"CenaTowaru", u"Cena br.", u"HTowarySections1Title_00005", 80, Qt::AlignRight},
};
// These codes start at 1, which leaves 0 free for "no such column" in PodajKodKolumny. A grid
// column is therefore the code minus 1: kNazwa is 2, and the name sits in column 1.
enum : int { kLp = 1, kNazwa, kIlosc, kCena, kObowiazkowy, kWyborWielu, kRozneCeny, kWyliczenieCeny };
// Unlike the codes above, these start at 0 and are the column numbers themselves, so no conversion
// is needed for GTowary.
enum : int { tTowId = 0, tTowary, tDomyslny, tIlosc, tCenaZKarty, tCena };

const QColor Zielony(0, 128, 0);
const QColor Limonkowy(0, 255, 0);
const QColor Niebieski(0, 0, 255);
// The narrowest the components' panel may be dragged.
constexpr int NajmniejSkladnikow = 150;

// A typed number in the user's format; what does not parse counts as 0, and a number past what the columns
// hold is refused with a message naming their range.
Currency Liczba(const QString& tekst)
{
    return TxfTools::TryFromString(tekst.trimmed()) ? TxfTools::FromStringWGranicach(tekst, LimitZapisu) : Currency();
}

// Shown as the program shows prices: two decimals in the Polish form.
QString Cena(Currency c)
{
    return FormatujCene(false, c);
}

} // namespace FmQOREdytorZestawuGastro_detail

namespace ezg = FmQOREdytorZestawuGastro_detail;

TFmQOREdytorZestawuGastro::TFmQOREdytorZestawuGastro(QWidget* owner, TQORListaSkladnikowWzorcaGastro& lista,
                                                     bool edytowalny)
    : TFmQORWDDlgBase(owner), Lista(lista), Edytowalny(edytowalny)
{
    setObjectName(u"FmQOREdytorZestawuGastro"_s);
    setWindowTitle(ezg::T("Caption", u"Edytor zestawu gastronomicznego"_s));
    setMinimumSize(600, 300);
    resize(1119, 426);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);

    auto* panTop = new QWidget(PodajObszar());
    panTop->setObjectName(u"PanTop"_s);
    auto* ut = new QGridLayout(panTop);
    const auto etykieta = [panTop](const char16_t* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, panTop);
        l->setObjectName(QString::fromUtf16(nazwa));
        return l;
    };
    const auto pole = [panTop, this](const char16_t* nazwa, const QString& tekst) {
        auto* c = new QCheckBox(tekst, panTop);
        c->setObjectName(QString::fromUtf16(nazwa));
        // Clicking an option must not take the focus from the grids, since AktywnaSiatka uses the
        // focus to decide which grid the buttons act on.
        c->setFocusPolicy(Qt::NoFocus);
        // The clicked signal comes from the user and not from setChecked, so DostosujKontrolke can
        // set the boxes without triggering another change.
        connect(c, &QAbstractButton::clicked, this, [this, c] { ZmianaKontrolki(c); });
        return c;
    };
    ut->addWidget(etykieta(u"LblOpisNazwa", ezg::T("LblOpisNCaption", u"Nazwa zestawu:"_s)), 0, 0);
    LblNazwa = etykieta(u"LblNazwa", ezg::T("LblNazwaCaption", QString()));
    QFont gruba = LblNazwa->font();
    gruba.setBold(true);
    LblNazwa->setFont(gruba);
    LblNazwa->setStyleSheet(u"color: blue"_s);
    ut->addWidget(LblNazwa, 0, 1, 1, 3);
    ut->addWidget(etykieta(u"Label5", ezg::T("Label5Caption_00001", u"Sprzedaż jako:"_s)), 1, 0);
    // This and RbJakoReceptura are check boxes, so Qt does not make them exclude each other.
    // DostosujKontrolke does, by setting both from Lista.JakoReceptura.
    RbJakoZestaw = pole(u"RbJakoZestaw", ezg::T("RbJakoZeCaption_00001", u"Zestaw produktów"_s));
    RbJakoReceptura =
        pole(u"RbJakoReceptura", ezg::T("RbJakoReCaption_00001", u"Jeden produkt (receptura)"_s));
    CbStalaCenaZestawu =
        pole(u"CbStalaCenaZestawu", ezg::T("CbStalaCCaption_00001", u"Stała cena za zestaw (kartotekowa)"_s));
    ut->addWidget(RbJakoZestaw, 1, 1);
    ut->addWidget(etykieta(u"LblSkrotZestaw", u"Ctrl+Z"_s), 1, 2);
    ut->addWidget(RbJakoReceptura, 2, 1);
    ut->addWidget(etykieta(u"LblSkrotReceptura", u"Ctrl+R"_s), 2, 2);
    ut->addWidget(CbStalaCenaZestawu, 3, 1);
    ut->addWidget(etykieta(u"LblSkrotStalaCena", u"Ctrl+S"_s), 3, 2);
    auto* legenda = new QGridLayout;
    const std::pair<const char*, QString> opisy[] = {
        {"LblOpisOCaption", u"- składnik obowiązkowy"_s},
        {"LblOpisOCaption_00001", u"- dopuszczalny wybór wielu towarów w składniku"_s},
        {"Label1Caption", u"- dopuszczalne różne ceny towarów w składniku"_s},
        {"Label2Caption", u"- wyliczenie ceny sprzedaży produktu poprzez ilość"_s},
    };
    const char16_t* litery[] = {u"O", u"W", u"R", u"C"};
    for (int i = 0; i < 4; ++i) {
        QLabel* l = etykieta(u"", QString::fromUtf16(litery[i]));
        l->setFont(gruba);
        // Two entries to a row, each taking a letter column and a text column: entry 1 goes to row
        // 0, columns 2 and 3, and entry 2 to row 1, columns 0 and 1.
        legenda->addWidget(l, i / 2, (i % 2) * 2);
        legenda->addWidget(etykieta(u"", i == 3 ? opisy[i].second : ezg::T(opisy[i].first, opisy[i].second)),
                           i / 2, (i % 2) * 2 + 1);
    }
    legenda->setColumnStretch(3, 1);
    ut->addLayout(legenda, 4, 0, 1, 4);
    ut->setColumnStretch(3, 1);
    uklad->addWidget(panTop);

    Splitter = new QSplitter(PodajObszar());
    Splitter->setObjectName(u"Splitter"_s);
    Splitter->setHandleWidth(6);
    // Builds one side of the splitter, a header with its grid below, and hands both back through
    // the reference parameters h and g, so the same code fills the members of either side.
    const auto panel = [this](const char16_t* nazwa, const char16_t* naglowek, const char16_t* siatka,
                              std::span<const TKolumnaSiatki> kolumny, TMHeader*& h, TMTextGrid*& g) {
        auto* p = new QWidget(Splitter);
        p->setObjectName(QString::fromUtf16(nazwa));
        auto* u = new QVBoxLayout(p);
        u->setContentsMargins(0, 0, 0, 0);
        u->setSpacing(0);
        h = new TMHeader(p);
        h->setObjectName(QString::fromUtf16(naglowek));
        DodajKolumnySiatki(*h, ezg::Sekcja, kolumny, {.WgTytulu = true});
        g = new TMTextGrid(p, h, QString::fromUtf16(siatka));
        u->addWidget(h);
        u->addWidget(g, 1);
        return p;
    };
    PanSkladniki =
        panel(u"PanSkladniki", u"HSkladniki", u"GSkladniki", ezg::KolumnySkladnikow, HSkladniki, GSkladniki);
    PanTowary = panel(u"PanTowary", u"HTowary", u"GTowary", ezg::KolumnyTowarow, HTowary, GTowary);
    // Section 2 is Ilosc (kIlosc - 1). It is hidden, not removed, so the numbers of the later
    // columns and the stored layout stay as they are; the width calculation and NastepnaKolumna
    // pass over it.
    HSkladniki->GetSections().GetItem(2)->SetVisible(false);
    Splitter->addWidget(PanSkladniki);
    Splitter->addWidget(PanTowary);
    // The components stay at least this wide however the splitter is dragged or the layout was stored.
    PanSkladniki->setMinimumWidth(TQORBazaDanych::SkalujOdleglosc(ezg::NajmniejSkladnikow));
    Splitter->setCollapsible(0, false);
    // The two parts add up to the window's starting width of 1119.
    Splitter->setSizes({520, 599});
    uklad->addWidget(Splitter, 1);

    GSkladniki->OnGetText = [this](int k, int w, QString& t) { t = GSkladnikiGetText(k, w); };
    GSkladniki->OnGetEditText = [this](int k, int w, QString& t) {
        // The adding row shows a prompt as its text, which must not turn up as editable content.
        t = CzyWierszDodawania(GSkladniki, w) ? QString() : GSkladnikiGetText(k, w);
    };
    GSkladniki->OnAcceptText = [this](int k, int w, const QString& t, int) { GSkladnikiAcceptText(k, w, t); };
    GSkladniki->OnGetEditStyle = [this](int k, int w) { return GSkladnikiGetEditStyle(k, w); };
    GSkladniki->OnGetCheckState = [this](int k, int w, bool& zaznaczony, bool& zmienny) {
        const TQORSkladnik* s = Lista.PodajSkladnik(w);
        if (!s)
            return;
        const int kod = PodajKodKolumny(k);
        zaznaczony = kod == ezg::kObowiazkowy  ? s->CzyObowiazkowy()
                     : kod == ezg::kWyborWielu ? s->CzyWyborWielu()
                     : kod == ezg::kRozneCeny  ? s->CzyRozneCeny()
                                               : s->CzyWyliczenieCeny();
        // The C tick depends on the component having different prices; without them it is shown
        // but cannot be changed. GSkladnikiButtonClick applies the same rule.
        zmienny = Edytowalny && (kod != ezg::kWyliczenieCeny || s->CzyRozneCeny());
    };
    GSkladniki->OnButtonClick = [this](int k, int w, bool z) { GSkladnikiButtonClick(k, w, z); };
    // The grids mark their current cell themselves: the name of the current component stays blue beside it,
    // which the style's highlight of the whole row would hide.
    GSkladniki->SetColorsOverSelection(true);
    GTowary->SetColorsOverSelection(true);
    GSkladniki->OnGetColors = [this](int k, int w, QColor& tlo, QColor& tekst) {
        // The highlight is laid down first and the text colour may then be replaced. The adding
        // row has a lighter green for the highlighted case, and the price is greyed when the goods
        // have prices of their own, because the component's price is then not in use.
        const bool podswietlona = CzyPodswietlona(GSkladniki, k, w);
        if (podswietlona)
            Podswietl(tlo, tekst);
        if (CzyWierszDodawania(GSkladniki, w))
            tekst = podswietlona ? ezg::Limonkowy : ezg::Zielony;
        else if (const TQORSkladnik* s = Lista.PodajSkladnik(w);
                 s && PodajKodKolumny(k) == ezg::kCena && s->CzyRozneCeny())
            tekst = palette().color(QPalette::Disabled, QPalette::Text);
        else if (!podswietlona && w == GSkladniki->GetRow() && PodajKodKolumny(k) == ezg::kNazwa)
            tekst = ezg::Niebieski;
    };
    // A new component row shows its goods; the components grid itself keeps its rows.
    GSkladniki->OnSelectCell = [this](int, int) {
        // Has to follow the selection, as the goods rows are counted for the component that is now
        // current.
        DostosujKontrolke(GTowary);
        UstawStanKontrolek();
    };
    GTowary->OnGetText = [this](int k, int w, QString& t) { t = GTowaryGetText(k, w); };
    GTowary->OnGetEditText = [this](int k, int w, QString& t) {
        const TQORSkladnik* s = PodajBiezacySkladnik();
        // With different prices the editor opens with the goods entry's own price, even where the
        // cell is showing the price from the goods card.
        t = k == ezg::tCena && s && s->CzyRozneCeny() ? ezg::Cena(s->PodajCeneTowaru(w))
                                                      : GTowaryGetText(k, w);
    };
    GTowary->OnAcceptText = [this](int k, int w, const QString& t, int) { GTowaryAcceptText(k, w, t); };
    GTowary->OnGetEditStyle = [this](int k, int w) { return GTowaryGetEditStyle(k, w); };
    GTowary->OnGetCheckState = [this](int k, int w, bool& zaznaczony, bool& zmienny) {
        const TQORSkladnik* s = PodajBiezacySkladnik();
        if (!s)
            return;
        zaznaczony = k == ezg::tDomyslny ? s->CzyDomyslny(w) : s->CzyCenaZKartyTow(w);
        // The card price tick can be changed only when the component allows different prices;
        // otherwise the goods share the component's price.
        zmienny = Edytowalny && (k == ezg::tDomyslny || s->CzyRozneCeny());
    };
    GTowary->OnButtonClick = [this](int k, int w, bool z) { GTowaryButtonClick(k, w, z); };
    GTowary->OnGetColors = [this](int k, int w, QColor& tlo, QColor& tekst) {
        const TQORSkladnik* s = PodajBiezacySkladnik();
        const bool podswietlona = CzyPodswietlona(GTowary, k, w);
        if (podswietlona)
            Podswietl(tlo, tekst);
        if (Edytowalny && CzyWierszDodawania(GTowary, w))
            tekst = podswietlona ? ezg::Limonkowy : ezg::Zielony;
        else if (s && k == ezg::tCena && (!s->CzyRozneCeny() || s->CzyCenaZKartyTow(w)))
            tekst = palette().color(QPalette::Disabled, QPalette::Text);
    };
    GTowary->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    GSkladniki->OnKeyDown = [this](QKeyEvent* k, bool& h) { GSkladnikiKeyDown(k, h); };
    GSkladniki->OnNavigationRequest = [this](int r, bool& h) { GSkladnikiNavigation(r, h); };
    GTowary->OnNavigationRequest = [this](int r, bool& h) { GTowaryNavigation(r, h); };
    GSkladniki->OnIsAddingRow = [this](int w) { return CzyWierszDodawania(GSkladniki, w); };
    GTowary->OnIsAddingRow = [this](int w) { return CzyWierszDodawania(GTowary, w); };
    // Lp and the goods id are never the selected cell: the name beside them is.
    GSkladniki->OnNavigation = [this](int& k, int&) {
        if (Edytowalny && PodajKodKolumny(k) == ezg::kLp)
            k = ezg::kNazwa - 1;
    };
    GTowary->OnNavigation = [this](int& k, int&) {
        if (Edytowalny && k == ezg::tTowId)
            k = ezg::tTowary;
    };
    // The panels are watched for resizing, which changes the room left for the name columns.
    PanSkladniki->installEventFilter(this);
    PanTowary->installEventFilter(this);
    // The highlight follows the focus from grid to grid.
    GSkladniki->installEventFilter(this);
    GTowary->installEventFilter(this);
    connect(HSkladniki, &QHeaderView::sectionResized, this, [this] { PrzeliczSzerokosciSkladnikow(); });
    connect(HTowary, &QHeaderView::sectionResized, this, [this] { PrzeliczSzerokosciTowarow(); });
    connect(GSkladniki, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (Edytowalny && CzyWierszDodawania(GSkladniki, i.row())) {
            // The new component takes the place of the adding row, so the clicked row number is
            // already right for it. With 3 components the adding row is 3; afterwards row 3 is the
            // new component and row 4 adds the next.
            Lista.DodajSkladnik();
            PokazSiatki();
            GSkladniki->SetCell(ezg::kNazwa - 1, i.row());
        }
    });
    connect(GTowary, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        // DodajTowar reads goods and may throw, and Qt does not support exceptions leaving a slot,
        // so the error is shown here.
        try {
            if (Edytowalny && CzyWierszDodawania(GTowary, i.row()))
                DodajTowar();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });

    StatBar->AddButton(u"OK"_s, u"Zapisz"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Dodaj"_s, u"Dodaj"_s, QKeySequence(Qt::Key_Insert));
    StatBar->AddButton(u"Usun"_s, u"Usuń"_s, QKeySequence(Qt::Key_Delete));
    StatBar->AddButton(u"MoveUp"_s, u"Przsuń w górę"_s, QKeySequence(Qt::SHIFT | Qt::Key_Up));
    StatBar->AddButton(u"MoveDown"_s, u"Przesuń w dół"_s, QKeySequence(Qt::SHIFT | Qt::Key_Down));
    for (const auto& [nazwa, klawisz] :
         {std::pair{u"JakoZestaw"_s, Qt::Key_Z}, std::pair{u"JakoReceptura"_s, Qt::Key_R},
          std::pair{u"StalaCena"_s, Qt::Key_S}}) {
        // Hidden buttons carry the Ctrl+Z, Ctrl+R and Ctrl+S shortcuts named beside the options;
        // ObsluzPrzycisk acts on them by name.
        StatBar->AddButton(nazwa, nazwa, QKeySequence(Qt::CTRL | klawisz));
        StatBar->ButtonByName(nazwa).SetVisible(false);
    }
    PrzetlumaczPrzyciski(ezg::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s, u"Dodaj"_s,
                                                                   u"Usun"_s, u"MoveUp"_s, u"MoveDown"_s});
    PrzetlumaczPrzyciski(ezg::Sekcja, {{"JakoZestaw", "StatBarButtonsJakoZestText_00001"},
                                       {"JakoReceptura", "StatBarButtonsJakoReceText_00001"},
                                       {"StalaCena", "StatBarButtonsStalaCenText_00001"}});
    LblNazwa->setText(Lista.PodajNazweWzorca());
}

TFmQOREdytorZestawuGastro::~TFmQOREdytorZestawuGastro() = default;

// Finds the column by its section's name and returns its place in KolumnySkladnikow plus one:
// "Cena" is at index 3, so the result is 4, kCena. A missing section or an unknown name gives 0,
// which matches none of the codes.
int TFmQOREdytorZestawuGastro::PodajKodKolumny(int kolumna) const
{
    const TMSection* s = HSkladniki->GetSections().GetItem(kolumna);
    if (!s)
        return 0;
    for (int i = 0; i < int(std::size(ezg::KolumnySkladnikow)); ++i)
        if (s->GetName() == QString::fromUtf16(ezg::KolumnySkladnikow[i].Nazwa))
            return i + 1;
    return 0;
}

// The adding row is the one just past the last entry: row 3 when there are 3. Read-only mode has
// none, and neither has the goods grid while no component is current, as when the components'
// cursor stands on their own adding row.
bool TFmQOREdytorZestawuGastro::CzyWierszDodawania(const TMTextGrid* siatka, int wiersz) const
{
    if (!Edytowalny)
        return false;
    if (siatka == GSkladniki)
        return wiersz == Lista.PodajLiczbeSkladnikow();
    const TQORSkladnik* s = PodajBiezacySkladnik();
    return s && wiersz == s->PodajLiczbeTowarow();
}

// The result can be null, for instance on the adding row, so callers test it before use.
TQORSkladnik* TFmQOREdytorZestawuGastro::PodajBiezacySkladnik() const
{
    return Lista.PodajSkladnik(GSkladniki->GetRow());
}

// Reads a goods record once per id and keeps the needed fields in FDaneTowarow. GTowaryGetText
// gets here for the cells it draws, so without the store drawing would repeat the reads. An id
// that failed to read is stored as well and is not tried again.
const TFmQOREdytorZestawuGastro::TDaneTowaru& TFmQOREdytorZestawuGastro::PodajDaneTowaru(int towId) const
{
    const auto it = FDaneTowarow.find(towId);
    if (it != FDaneTowarow.end())
        return it->second;
    TDaneTowaru dane;
    // A goods item that cannot be read shows three decimals and its entry's own price.
    try {
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Lista.PodajWykazy());
        towar->Wczytaj(towId);
        dane.Precyzja = towar->PodajPrecyzjeJednostki();
        dane.Stawka = towar->PodajStawke();
        dane.CenaDet = towar->PodajCeneDet();
    } catch (const std::exception&) {
        dane.Precyzja = 3;
    }
    return FDaneTowarow.emplace(towId, dane).first->second;
}

// A negative precision from the record is raised to 0 before it is used for rounding or
// formatting.
int TFmQOREdytorZestawuGastro::PodajPrecyzjeTowaru(int towId) const
{
    return std::max(0, PodajDaneTowaru(towId).Precyzja);
}

// Starts from the net price of the stored record, replaces it with the buffer's when the goods are
// found there, and returns the gross price for the goods' VAT rate.
Currency TFmQOREdytorZestawuGastro::PodajCeneZKarty(int towId) const
{
    const TDaneTowaru& dane = PodajDaneTowaru(towId);
    Currency netto = dane.CenaDet;
    // The buffer has the price as it is now; the record read once may be older.
    if (TQORBuforTowarow* bufor = Lista.PodajWykazy()->PodajBuforTowarow()) {
        if (bufor->ZablokujNaTowarze(towId))
            netto = Currency::FromDouble(bufor->PodajTowar().Ceny[1]);
        // Odblokuj follows ZablokujNaTowarze whether or not the goods were found, and the buffer's
        // record is read only between the two. The other uses of the buffer here keep the same
        // order.
        bufor->Odblokuj();
    }
    return ObliczBrutto(dane.Stawka, netto);
}

// The goods grid counts as active when it or a child of it, such as an open editor, has the focus.
// In other cases the answer is the components grid, even if the focus is in neither;
// CzySiatkaAktywna tells those cases apart.
TMTextGrid* TFmQOREdytorZestawuGastro::AktywnaSiatka() const
{
    QWidget* f = focusWidget();
    if (f == GTowary || (f && GTowary->isAncestorOf(f)))
        return GTowary;
    return GSkladniki;
}

bool TFmQOREdytorZestawuGastro::CzySiatkaAktywna() const
{
    QWidget* f = focusWidget();
    return f != nullptr &&
           (f == GSkladniki || f == GTowary || GSkladniki->isAncestorOf(f) || GTowary->isAncestorOf(f));
}

bool TFmQOREdytorZestawuGastro::CzyPodswietlona(const TMTextGrid* siatka, int kolumna, int wiersz) const
{
    // The focus must be on the grid itself: while a cell editor inside it has the focus, no cell
    // is drawn highlighted.
    return siatka->hasFocus() && siatka->GetRow() == wiersz && siatka->GetColumn() == kolumna;
}

void TFmQOREdytorZestawuGastro::Podswietl(QColor& tlo, QColor& tekst) const
{
    tlo = palette().color(QPalette::Active, QPalette::Highlight);
    tekst = palette().color(QPalette::Active, QPalette::HighlightedText);
}

// The set counts as central when its own goods id is positive, CzyCentrala() holds and its record
// in the buffer has a CKU. DodajTowar and SprawdzSkladniki then require a CKU of the goods too.
bool TFmQOREdytorZestawuGastro::CzyCentralny() const
{
    if (Lista.TowIdWzorca <= 0 || !Lista.PodajWykazy()->CzyCentrala())
        return false;
    TQORBuforTowarow& bufor = *Lista.PodajWykazy()->PodajBuforTowarow();
    const bool jest = bufor.ZablokujNaTowarze(Lista.TowIdWzorca);
    // The answer is taken while the record is locked, because it must not be read after Odblokuj.
    const bool cku = jest && !bufor.PodajTowar().CKU.isEmpty();
    bufor.Odblokuj();
    return cku;
}

QString TFmQOREdytorZestawuGastro::GSkladnikiGetText(int kolumna, int wiersz) const
{
    const int kod = PodajKodKolumny(kolumna);
    if (CzyWierszDodawania(GSkladniki, wiersz))
        return kod == ezg::kNazwa ? ezg::T("Txt", u"<Dodaj nowy składnik>"_s) : QString();
    const TQORSkladnik* s = Lista.PodajSkladnik(wiersz);
    if (!s)
        return QString();
    switch (kod) {
    case ezg::kLp:
        return QString::number(wiersz + 1);
    case ezg::kNazwa:
        return s->PodajNazwe();
    case ezg::kIlosc:
        return FormatujDziesietnie(s->PodajIlosc(), 0, 4);
    case ezg::kCena:
        // With different prices there is no single price for the component, so the cell shows
        // zero.
        return ezg::Cena(s->CzyRozneCeny() ? Currency() : s->PodajCene());
    default:
        return QString();
    }
}

void TFmQOREdytorZestawuGastro::GSkladnikiAcceptText(int kolumna, int wiersz, const QString& tekst)
{
    TQORSkladnik* s = Lista.PodajSkladnik(wiersz);
    if (!s || CzyWierszDodawania(GSkladniki, wiersz))
        return;
    const QString t = tekst.trimmed();
    switch (PodajKodKolumny(kolumna)) {
    case ezg::kNazwa:
        // Trimmed a second time because cutting at 60 characters can leave a space at the end.
        s->UstawNazwe(t.left(ezg::DlugoscNazwy).trimmed());
        break;
    case ezg::kIlosc:
        // Text that does not parse comes back as 0, so this test also drops wrong input: the old
        // quantity stays. The price below works the same way.
        if (const Currency v = ezg::Liczba(t); v > Currency())
            s->UstawIlosc(v);
        break;
    case ezg::kCena:
        if (const Currency v = ezg::Liczba(t); !s->CzyRozneCeny() && v > Currency())
            s->UstawCene(v);
        break;
    default:
        break;
    }
}

// Tells the grid which cells open a text editor and which show a tick. Neither applies to the
// adding row.
int TFmQOREdytorZestawuGastro::GSkladnikiGetEditStyle(int kolumna, int wiersz) const
{
    const TQORSkladnik* s = Lista.PodajSkladnik(wiersz);
    if (!s || CzyWierszDodawania(GSkladniki, wiersz))
        return TMTextGrid::esNone;
    switch (PodajKodKolumny(kolumna)) {
    case ezg::kNazwa:
    case ezg::kIlosc:
        return Edytowalny ? TMTextGrid::esSimple : TMTextGrid::esNone;
    case ezg::kCena:
        return Edytowalny && !s->CzyRozneCeny() ? TMTextGrid::esSimple : TMTextGrid::esNone;
    case ezg::kObowiazkowy:
    case ezg::kWyborWielu:
    case ezg::kRozneCeny:
    case ezg::kWyliczenieCeny:
        // Ticks are drawn in read-only mode as well, so the settings can be seen; OnGetCheckState
        // reports them as unchangeable there and GSkladnikiButtonClick ignores clicks.
        return TMTextGrid::esCheckBox;
    default:
        return TMTextGrid::esNone;
    }
}

void TFmQOREdytorZestawuGastro::GSkladnikiButtonClick(int kolumna, int wiersz, bool zaznaczony)
{
    TQORSkladnik* s = Lista.PodajSkladnik(wiersz);
    if (!Edytowalny || !s || CzyWierszDodawania(GSkladniki, wiersz))
        return;
    switch (PodajKodKolumny(kolumna)) {
    case ezg::kObowiazkowy:
        s->UstawObowiazkowy(zaznaczony);
        break;
    case ezg::kWyborWielu:
        s->UstawWyborWielu(zaznaczony);
        GTowary->Repaint();
        break;
    case ezg::kRozneCeny:
        // This tick changes where prices come from, so both grids are redrawn: the component's
        // price turns to a grey zero or back, and the goods switch between the shared price and
        // their own.
        s->UstawRozneCeny(zaznaczony);
        GSkladniki->Repaint();
        GTowary->Repaint();
        break;
    case ezg::kWyliczenieCeny:
        // C cannot be switched on without different prices, whatever the grid passes in.
        s->UstawWyliczenieCeny(zaznaczony && s->CzyRozneCeny());
        break;
    default:
        break;
    }
}

QString TFmQOREdytorZestawuGastro::GTowaryGetText(int kolumna, int wiersz) const
{
    if (CzyWierszDodawania(GTowary, wiersz))
        return kolumna == ezg::tTowary ? ezg::T("Txt_00001", u"<Dodaj nowy towar>"_s) : QString();
    const TQORSkladnik* s = PodajBiezacySkladnik();
    if (!s || !s->PodajTowar(wiersz))
        return QString();
    switch (kolumna) {
    case ezg::tTowId:
        return QString::number(s->PodajTowId(wiersz));
    case ezg::tTowary:
        return s->PodajNazweTowaru(wiersz);
    case ezg::tIlosc: {
        // Uses the same unit precision that GTowaryAcceptText rounds to, so the cell shows the
        // quantity as it was stored.
        const int p = PodajPrecyzjeTowaru(s->PodajTowId(wiersz));
        return FormatujDziesietnie(s->PodajIloscTowaru(wiersz), p, p);
    }
    case ezg::tCena:
        // The price has three sources, tested in this order: the component's price when prices do
        // not differ, the goods card when its tick is set, and otherwise the entry's own price.
        if (!s->CzyRozneCeny())
            return ezg::Cena(s->PodajCene());
        return ezg::Cena(s->CzyCenaZKartyTow(wiersz) ? PodajCeneZKarty(s->PodajTowId(wiersz))
                                                     : s->PodajCeneTowaru(wiersz));
    default:
        return QString();
    }
}

void TFmQOREdytorZestawuGastro::GTowaryAcceptText(int kolumna, int wiersz, const QString& tekst)
{
    TQORSkladnik* s = PodajBiezacySkladnik();
    if (!s || CzyWierszDodawania(GTowary, wiersz) || !s->PodajTowar(wiersz))
        return;
    const Currency v = ezg::Liczba(tekst);
    // Zero, negative and unreadable input leaves the entry unchanged.
    if (v <= Currency())
        return;
    // A quantity is rounded to the precision of the goods' unit: with precision 2, a typed 1.236
    // is stored as 1.24.
    if (kolumna == ezg::tIlosc)
        s->UstawIloscTowaru(wiersz, TxfTools::Round(v, PodajPrecyzjeTowaru(s->PodajTowId(wiersz))));
    else if (kolumna == ezg::tCena && s->CzyRozneCeny())
        s->UstawCeneTowaru(wiersz, v);
}

int TFmQOREdytorZestawuGastro::GTowaryGetEditStyle(int kolumna, int wiersz) const
{
    const TQORSkladnik* s = PodajBiezacySkladnik();
    if (!s || CzyWierszDodawania(GTowary, wiersz) || !s->PodajTowar(wiersz))
        return TMTextGrid::esNone;
    switch (kolumna) {
    case ezg::tDomyslny:
    case ezg::tCenaZKarty:
        return TMTextGrid::esCheckBox;
    case ezg::tIlosc:
        return Edytowalny ? TMTextGrid::esSimple : TMTextGrid::esNone;
    case ezg::tCena:
        return Edytowalny && s->CzyRozneCeny() ? TMTextGrid::esSimple : TMTextGrid::esNone;
    default:
        return TMTextGrid::esNone;
    }
}

void TFmQOREdytorZestawuGastro::GTowaryButtonClick(int kolumna, int wiersz, bool zaznaczony)
{
    TQORSkladnik* s = PodajBiezacySkladnik();
    if (!Edytowalny || !s || CzyWierszDodawania(GTowary, wiersz) || !s->PodajTowar(wiersz))
        return;
    if (kolumna == ezg::tDomyslny) {
        // UstawDomyslny reports whether the grid needs redrawing. The whole grid is repainted, not
        // just the clicked cell.
        if (s->UstawDomyslny(wiersz, zaznaczony))
            GTowary->Repaint();
    } else if (kolumna == ezg::tCenaZKarty && s->CzyRozneCeny()) {
        // The price cell of this row now takes its value from the other source, so the grid is
        // redrawn.
        s->UstawCeneZKartyTow(wiersz, zaznaczony);
        GTowary->Repaint();
    }
}

// The list for choosing goods is built on first use and kept, so later additions do not load it
// again. The filter settings must come before Wczytaj, which reads the list with them.
TDmQORListaTowarow& TFmQOREdytorZestawuGastro::PodajListeTowarow()
{
    if (!FListaTowarow) {
        FListaTowarow = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Lista.PodajWykazy());
        FListaTowarow->UstawWlasnyFiltrRodzajow(true);
        FListaTowarow->RodzajZestawy = false;
        FListaTowarow->Wczytaj();
    }
    return *FListaTowarow;
}

// Lets the user pick goods and adds them to the current component. Closing the picker without a
// choice changes nothing, and three refusals follow in turn: goods that are a set themselves,
// goods without a CKU in a central set, and goods already in this component.
void TFmQOREdytorZestawuGastro::DodajTowar()
{
    TQORSkladnik* s = PodajBiezacySkladnik();
    if (!Edytowalny || !s)
        return;
    TDmQORListaTowarow& lista = PodajListeTowarow();
    int indeks = -1;
    int id = -1;
    if (!lista.WybierzElement(&indeks, &id))
        return;
    // Remembered so that the next opening of the kept list can return to the goods chosen last.
    lista.IdDoOdnalezienia = id;
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Lista.PodajWykazy());
    towar->Wczytaj(id);
    const auto odmowa = [](const QString& tekst, const QString& tytul) { TxTools::MsgBox(tekst, tytul, 48); };
    if (towar->PodajSledzPartii() == 5) {
        odmowa(ezg::T("TxToolsMsgBox", u"Jako towar składnika nie można wybrać towaru typu zestaw."_s),
               ezg::T("TxToolsMsgBox_00001", u"Uwaga"_s));
        return;
    }
    if (towar->PodajCKU().isEmpty() && CzyCentralny()) {
        odmowa(ezg::T("MEdWybierzTTxToolsMsgBox",
                      u"Ponieważ zestaw jest towarem centralnym to jako towary "
                      u"składników można wybierać tylko towary posiadające CKU"_s),
               ezg::T("MEdWybierzTTxToolsMsgBox_00001", u"Uwaga"_s));
        return;
    }
    for (int i = 0; i < s->PodajLiczbeTowarow(); ++i)
        if (s->PodajTowId(i) == id) {
            odmowa(
                ezg::T(
                    "MEdWybierzTTxToolsMsgBox_00004",
                    u"Wybrany towar jest już na liście towarów tego skladnika.\nNależy wybrać inny towar."_s),
                ezg::T("MEdWybierzTTxToolsMsgBox_00005", u"Uwaga"_s));
            return;
        }
    // The count is taken before adding, so n - 1 is the entry that was last until now. The new
    // entry takes over its card price tick, and the first entry of a component starts without it.
    // The quantity starts at 1 and the own price at the gross card price.
    const int n = s->PodajLiczbeTowarow();
    s->DodajTowar(id, towar->PodajNazwe(), n > 0 && s->CzyCenaZKartyTow(n - 1), Currency::FromInt(1),
                  ObliczBrutto(towar->PodajStawke(), towar->PodajCeneDet()), false);
    PokazSiatki();
    // After the addition this number is the adding row, so pressing Enter again adds the next
    // goods. With 2 entries before, the new one is in row 2 and the cursor goes to row 3.
    GTowary->SetRow(s->PodajLiczbeTowarow());
}

// Returns the text of the first fault found, or an empty string when Lista may be saved. Unchanged
// data is not checked. Components are numbered from 1 in the messages, as in the Lp column.
QString TFmQOREdytorZestawuGastro::SprawdzSkladniki()
{
    if (!Lista.CzySaZmiany())
        return QString();
    const bool centralny = CzyCentralny();
    TQORBuforTowarow* bufor = Lista.PodajWykazy()->PodajBuforTowarow();
    for (int i = 0; i < Lista.PodajLiczbeSkladnikow(); ++i) {
        TQORSkladnik& s = *Lista.PodajSkladnik(i);
        const QString n = QString::number(i + 1);
        if (s.PodajNazwe().isEmpty())
            return ezg::T("AKomunik", u"Składnik numer "_s) + n +
                   ezg::T("AKomunikAnsiStri", u" ma pustą nazwę."_s);
        // A missing component quantity is corrected to 1 without a message: its column is hidden
        // by the constructor, so the user would have nowhere to enter it.
        if (s.PodajIlosc() <= Currency())
            s.UstawIlosc(Currency::FromInt(1));
        // A component needs its own price only when the set has no fixed price and the goods have
        // no prices of their own.
        if (!Lista.StalaCena && !s.CzyRozneCeny() && s.PodajCene() <= Currency())
            return ezg::T("AKomunik_00001", u"Nie ustalono ceny składnika numer: "_s) + n + u"."_s;
        for (int k = 0; k < s.PodajLiczbeTowarow(); ++k) {
            // With different prices the entry's own price must be positive even if the card price
            // tick is set.
            if (s.CzyRozneCeny() && s.PodajCeneTowaru(k) <= Currency())
                return ezg::T("AKomunik_00002", u"Nie ustalono ceny towaru w składniku numer: "_s) + n;
            // A goods quantity of 0 is a fault whether or not the goods have prices of their own.
            if (s.PodajIloscTowaru(k) <= Currency())
                return ezg::T("AKomunik_00003", u"Ilość towaru w składniku numer: "_s) + n +
                       ezg::T("AKomunikAnsiStri_00001", u" jest zerowa."_s);
            if (centralny && bufor) {
                const bool jest = bufor->ZablokujNaTowarze(s.PodajTowId(k));
                // Goods missing from the buffer count as having no CKU. The lock is released
                // before the return below, so the early exit does not leave it held.
                const bool bezCKU = !jest || bufor->PodajTowar().CKU.isEmpty();
                bufor->Odblokuj();
                if (bezCKU)
                    return ezg::T(
                        "TFmQOREdSprawdzPAKomunik",
                        u"Ponieważ zestaw jest towarem centralnym to jako towary składników można "
                        u"wybierać tylko towary posiadające CKU.\nPrzynajmniej jeden z wybranych towarów "
                        u"nie posiada CKU."_s);
            }
        }
        // The loop above does nothing for a component without goods, so that case needs a test of
        // its own.
        if (s.PodajLiczbeTowarow() == 0)
            return ezg::T("AKomunik_00004", u"Składnik numer "_s) + n +
                   ezg::T("AKomunikAnsiStri_00002", u" nie ma przydzielonego żadnego towaru."_s);
    }
    return QString();
}

// The components come first: setting their row count can move the current row, and the goods are
// then counted for the component it points to.
void TFmQOREdytorZestawuGastro::PokazSiatki()
{
    DostosujKontrolke(GSkladniki);
    DostosujKontrolke(GTowary);
}

void TFmQOREdytorZestawuGastro::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == GSkladniki) {
        PrzeliczSzerokosciSkladnikow();
        // The extra row in editable mode is the adding row that CzyWierszDodawania recognises.
        GSkladniki->SetRowCount(Lista.PodajLiczbeSkladnikow() + (Edytowalny ? 1 : 0));
        GSkladniki->Repaint();
        return;
    }
    if (kontrolka == GTowary) {
        const TQORSkladnik* s = PodajBiezacySkladnik();
        PrzeliczSzerokosciTowarow();
        // The current component may have changed by now, so an open editor is dropped; accepting
        // its text would write it to goods of a different component.
        if (GTowary->GetEditing())
            GTowary->DiscardEditor();
        // Without a current component the goods grid is empty and has no adding row, as there is
        // nothing to add goods to.
        GTowary->SetRowCount(s ? s->PodajLiczbeTowarow() + (Edytowalny ? 1 : 0) : 0);
        GTowary->Repaint();
        return;
    }
    // The three options depend on each other, so a request for one of them refreshes them
    // together.
    if (kontrolka == RbJakoZestaw || kontrolka == RbJakoReceptura || kontrolka == CbStalaCenaZestawu) {
        RbJakoZestaw->setChecked(!Lista.JakoReceptura);
        RbJakoReceptura->setChecked(Lista.JakoReceptura);
        CbStalaCenaZestawu->setChecked(Lista.StalaCena);
        RbJakoZestaw->setEnabled(Edytowalny);
        RbJakoReceptura->setEnabled(Edytowalny);
        // A fixed price belongs to selling as a single product; for a set of products the box is
        // disabled.
        CbStalaCenaZestawu->setEnabled(Edytowalny && Lista.JakoReceptura);
        return;
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQOREdytorZestawuGastro::AkceptujKontrolke(QWidget* kontrolka)
{
    if (Edytowalny) {
        // Clicking a box that is already ticked unticks it in Qt. The isChecked test then leaves
        // Lista unchanged, and the refresh below puts the tick back.
        if (kontrolka == RbJakoZestaw && RbJakoZestaw->isChecked() && Lista.JakoReceptura) {
            Lista.JakoReceptura = false;
            // A fixed price is allowed only with JakoReceptura, so it is cleared together with it.
            Lista.StalaCena = false;
        } else if (kontrolka == RbJakoReceptura && RbJakoReceptura->isChecked() && !Lista.JakoReceptura) {
            Lista.JakoReceptura = true;
        } else if (kontrolka == CbStalaCenaZestawu && CbStalaCenaZestawu->isChecked() != Lista.StalaCena) {
            Lista.StalaCena = CbStalaCenaZestawu->isChecked();
        }
        // Skipped when the controls are accepted in one go, as on OK: there the boxes need no
        // redrawing and the focus should not jump to the grid.
        if (!AkceptacjaWszystkich &&
            (kontrolka == RbJakoZestaw || kontrolka == RbJakoReceptura || kontrolka == CbStalaCenaZestawu)) {
            DostosujKontrolke(RbJakoZestaw);
            GSkladniki->setFocus();
        }
        if (kontrolka == RbJakoZestaw || kontrolka == RbJakoReceptura || kontrolka == CbStalaCenaZestawu)
            return;
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

// In editable mode Enter walks through the grid: it opens the editor of a text cell, closes an
// open one and moves on, steps over tick cells, and adds an entry on the adding row. Setting
// przejdzDalej to false keeps the focus from leaving for the next control.
void TFmQOREdytorZestawuGastro::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    TMTextGrid* g = Edytowalny ? SiatkaKontrolki(kontrolka) : nullptr;
    if (g == nullptr) {
        TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
        return;
    }
    // Position and editing state are read before HideEditorNoMove, since the steps below decide by
    // how things stood when Enter was pressed.
    const int w = g->GetRow();
    const int k = g->GetColumn();
    const bool edycja = g->GetEditing();
    if (CzyWierszDodawania(g, w)) {
        przejdzDalej = false;
        if (g == GSkladniki) {
            Lista.DodajSkladnik();
            PokazSiatki();
            // Row w was the adding row and now holds the new component, so the cursor goes to its
            // name.
            GSkladniki->SetCell(ezg::kNazwa - 1, w);
        } else {
            DodajTowar();
        }
        return;
    }
    if (g == GSkladniki) {
        const int kod = PodajKodKolumny(k);
        // On C without an open editor the grid has nothing left to visit, so Enter goes to the
        // base class.
        if (kod == ezg::kLp || (kod == ezg::kWyliczenieCeny && !edycja)) {
            TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
            return;
        }
        przejdzDalej = false;
        if (edycja)
            g->HideEditorNoMove();
        if (edycja || kod == ezg::kObowiazkowy || kod == ezg::kWyborWielu || kod == ezg::kRozneCeny) {
            // From the name in column 1 the next visible column is 3, the price, because the
            // quantity in column 2 is hidden. After C the cursor goes to the name in the row
            // below, if there is one.
            if (kod != ezg::kWyliczenieCeny)
                g->SetCell(NastepnaKolumna(g, k), w);
            else if (w + 1 < g->GetRowCount())
                g->SetCell(ezg::kNazwa - 1, w + 1);
        } else {
            g->ShowEditor();
        }
        return;
    }
    if (k == ezg::tCena && !edycja) {
        TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
        return;
    }
    przejdzDalej = false;
    if (edycja)
        g->HideEditorNoMove();
    if (edycja || k == ezg::tTowId || k == ezg::tTowary || k == ezg::tDomyslny) {
        // No visible column follows the price, so NastepnaKolumna gives -1 and the focus returns
        // to the components.
        if (const int nastepna = NastepnaKolumna(g, k); nastepna >= 0)
            g->SetCell(nastepna, w);
        else
            GSkladniki->setFocus();
    } else {
        g->ShowEditor();
    }
}

// Maps a control to its grid, also when the control is an editor inside it. A null or unrelated
// control gives null, which ObsluzEnter takes as "not in a grid".
TMTextGrid* TFmQOREdytorZestawuGastro::SiatkaKontrolki(QWidget* kontrolka) const
{
    for (TMTextGrid* g : {GSkladniki, GTowary})
        if (kontrolka == g || (kontrolka && g->isAncestorOf(kontrolka)))
            return g;
    return nullptr;
}

// Returns the next column that is not hidden, or -1 after the last one or when the grid has no
// model.
int TFmQOREdytorZestawuGastro::NastepnaKolumna(const TMTextGrid* siatka, int kolumna)
{
    const int ile = siatka->model() ? siatka->model()->columnCount() : 0;
    for (int k = kolumna + 1; k < ile; ++k)
        if (!siatka->isColumnHidden(k))
            return k;
    return -1;
}

void TFmQOREdytorZestawuGastro::PrzejdzDoSiatki(TMTextGrid* siatka, int kolumna)
{
    // The row is read before the refresh, which may change it, and set again afterwards. A grid
    // with no current row (-1) starts from row 0.
    const int wiersz = std::max(0, siatka->GetRow());
    DostosujKontrolke(siatka);
    siatka->setFocus();
    siatka->SetCell(kolumna, wiersz);
}

void TFmQOREdytorZestawuGastro::ObsluzWyjscieZSiatki(bool& mozna, QWidget* siatka, bool naprzod)
{
    // The arrows stay in the grids, which are left sideways: up from the first component always (the key
    // then reaches GSkladnikiKeyDown), any row's first or last move while editing.
    if ((siatka == GSkladniki && !naprzod) || (Edytowalny && SiatkaKontrolki(siatka) != nullptr)) {
        mozna = false;
        return;
    }
    TFmQORWDDlgBase::ObsluzWyjscieZSiatki(mozna, siatka, naprzod);
}

void TFmQOREdytorZestawuGastro::GSkladnikiKeyDown(QKeyEvent* klawisz, bool& obsluzone)
{
    // Above the first component there is nothing to go to, not even the window's previous control.
    obsluzone = klawisz->key() == Qt::Key_Up &&
                !(klawisz->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) &&
                GSkladniki->GetRow() == 0;
}

// Handles arrow keys that would leave the grid's usable area. Setting obsluzone stops the grid's
// own movement; where it is not set, the grid moves as usual.
void TFmQOREdytorZestawuGastro::GSkladnikiNavigation(int rodzaj, bool& obsluzone)
{
    if (!Edytowalny)
        return;
    enum { gora = 0, dol = 1, lewo = 2, prawo = 3 };
    const int w = GSkladniki->GetRow();
    const int kod = PodajKodKolumny(GSkladniki->GetColumn());
    const bool skladnik = Lista.PodajSkladnik(w) != nullptr;
    // The two grids are joined in a ring: left from the name enters the goods at their last
    // column, the price, and right from C enters at the goods' name. Lp is skipped, so the name is
    // the leftmost cell. The adding row takes no part in this.
    if (skladnik &&
        ((rodzaj == lewo && kod == ezg::kNazwa) || (rodzaj == prawo && kod == ezg::kWyliczenieCeny))) {
        obsluzone = true;
        GTowary->setFocus();
        GTowary->SetCell(rodzaj == lewo ? ezg::tCena : ezg::tTowary, std::max(0, GTowary->GetRow()));
        return;
    }
    if ((rodzaj == gora && w <= 0) || (rodzaj == dol && w >= GSkladniki->GetRowCount() - 1)) {
        obsluzone = true;
        return;
    }
    // Going up from the adding row lands on the name of the last component, whichever column the
    // cursor was in.
    if (rodzaj == gora && CzyWierszDodawania(GSkladniki, w)) {
        obsluzone = true;
        DostosujKontrolke(GSkladniki);
        GSkladniki->SetCell(ezg::kNazwa - 1, w - 1);
    }
}

void TFmQOREdytorZestawuGastro::GTowaryNavigation(int rodzaj, bool& obsluzone)
{
    if (!Edytowalny)
        return;
    enum { gora = 0, dol = 1, lewo = 2, prawo = 3 };
    const int w = GTowary->GetRow();
    const int k = GTowary->GetColumn();
    // The other half of the ring: left from the goods' name goes to the components' C, and right
    // from the price goes to the components' name.
    if ((rodzaj == lewo && k <= ezg::tTowary) || (rodzaj == prawo && k == ezg::tCena)) {
        obsluzone = true;
        PrzejdzDoSiatki(GSkladniki, rodzaj == lewo ? ezg::kWyliczenieCeny - 1 : ezg::kNazwa - 1);
        return;
    }
    // Movement past the first or last row is swallowed; otherwise this leaves false and the grid
    // moves on its own.
    obsluzone = (rodzaj == gora && w <= 0) || (rodzaj == dol && w >= GTowary->GetRowCount() - 1);
}

void TFmQOREdytorZestawuGastro::PrzeliczSzerokosciSkladnikow()
{
    PrzeliczSzerokoscNazwy(*HSkladniki, *PanSkladniki, ezg::kNazwa - 1, 20, 0);
}

void TFmQOREdytorZestawuGastro::PrzeliczSzerokosciTowarow()
{
    PrzeliczSzerokoscNazwy(*HTowary, *PanTowary, ezg::tTowary, 15, 70);
}

// Gives the name column the width that the other visible columns leave in the panel. It runs when
// a panel or a column is resized and when a grid is refreshed.
void TFmQOREdytorZestawuGastro::PrzeliczSzerokoscNazwy(TMHeader& naglowek, const QWidget& panel, int nazwa,
                                                       int odstep, int najmniej)
{
    // Setting the width resizes a section again, which must not come back here.
    if (FPrzeliczanieSzerokosci || CzyTrwaSkalowanie())
        return;
    FPrzeliczanieSzerokosci = true;
    TMSections& sekcje = naglowek.GetSections();
    int inne = 0;
    // Hidden columns take no room and are left out of the sum.
    for (int i = 0; i < sekcje.GetCount(); ++i)
        if (i != nazwa && sekcje.GetItem(i)->GetVisible())
            inne += sekcje.GetItem(i)->GetWidth();
    // Without scaling, a goods panel of 599 and other columns of 60 + 65 + 50 + 80 + 80 = 335
    // leave 599 - 335 - 15 = 249. A panel of 400 would leave 50, so the minimum of 70 applies.
    sekcje.GetItem(nazwa)->SetWidth(std::max(TQORBazaDanych::SkalujOdleglosc(najmniej),
                                             panel.width() - inne - TQORBazaDanych::SkalujOdleglosc(odstep)));
    FPrzeliczanieSzerokosci = false;
}

bool TFmQOREdytorZestawuGastro::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::Resize) {
        if (obiekt == PanSkladniki)
            PrzeliczSzerokosciSkladnikow();
        else if (obiekt == PanTowary)
            PrzeliczSzerokosciTowarow();
    } else if ((zdarzenie->type() == QEvent::FocusIn || zdarzenie->type() == QEvent::FocusOut) &&
               (obiekt == GSkladniki || obiekt == GTowary)) {
        // Both grids are redrawn because CzyPodswietlona depends on which of them has the focus:
        // one loses its highlight as the other gains it.
        GSkladniki->viewport()->update();
        GTowary->viewport()->update();
    }
    return TFmQORWDDlgBase::eventFilter(obiekt, zdarzenie);
}

// Sets the buttons by the active grid's row. The row count includes the adding row, so the last
// real entry is ile - 2: with 3 components ile is 4, Usun works on rows 0 to 2, MoveUp on 1 and 2,
// MoveDown on 0 and 1.
void TFmQOREdytorZestawuGastro::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TMTextGrid* g = AktywnaSiatka();
    const int w = g->GetRow();
    const int ile = g->GetRowCount();
    bar->ButtonByName(u"OK"_s).SetEnabled(Edytowalny);
    bar->ButtonByName(u"Dodaj"_s).SetEnabled(Edytowalny && CzySiatkaAktywna());
    bar->ButtonByName(u"Usun"_s).SetEnabled(Edytowalny && w >= 0 && w < ile - 1);
    bar->ButtonByName(u"MoveUp"_s).SetEnabled(Edytowalny && w > 0 && w < ile - 1);
    bar->ButtonByName(u"MoveDown"_s).SetEnabled(Edytowalny && w >= 0 && w < ile - 2);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQOREdytorZestawuGastro::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                               bool akcjaDozwolona)
{
    const QString n = przycisk->GetName();
    // Handled before the read-only test below, so a window opened for viewing can still be closed.
    if (n == u"Anuluj"_s) {
        if (!akcjaDozwolona)
            return false;
        // The question appears only when there are changes to lose. Any answer but yes returns
        // true: the button has been dealt with and the window stays open.
        if (Edytowalny && Lista.CzySaZmiany() &&
            TxTools::MsgBox(ezg::T("ifTxToolsMsgBox_00002", u"Czy na pewno wyjść bez zapisu?"_s),
                            ezg::T("ifTxToolsMsgBox_00003", u"Składniki wzorca"_s), 292) != TxTools::idYes)
            return true;
        UstawWynikModalny(2);
        return true;
    }
    // Buttons that change data are refused here in read-only mode, while names not listed still
    // reach the base class.
    if (!akcjaDozwolona || !Edytowalny)
        return n == u"OK"_s || n == u"Dodaj"_s || n == u"Usun"_s || n == u"MoveUp"_s || n == u"MoveDown"_s ||
                       n == u"JakoZestaw"_s || n == u"JakoReceptura"_s || n == u"StalaCena"_s
                   ? false
                   : TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    TMTextGrid* g = AktywnaSiatka();
    const int w = g->GetRow();
    if (n == u"OK"_s) {
        // An open editor in the components grid is closed before Lista is asked for changes.
        if (GSkladniki->GetEditing())
            GSkladniki->HideEditorNoMove();
        AkceptujWszystkieKontrolki();
        // Without changes the window closes with result 1 and neither checks nor asks.
        if (Lista.CzySaZmiany()) {
            if (const QString blad = SprawdzSkladniki(); !blad.isEmpty()) {
                TxTools::MsgBox(blad, ezg::T("TxToolsMsgBoxkomc_str", u"Nie można zapisać składników"_s), 48);
                // SprawdzSkladniki may have corrected quantities before it met the fault, so the
                // grids are drawn again.
                PokazSiatki();
                return true;
            }
            if (TxTools::MsgBox(ezg::T("ifTxToolsMsgBox", u"Czy na pewno zapisać?"_s),
                                ezg::T("ifTxToolsMsgBox_00001", u"Składniki wzorca"_s), 36) != TxTools::idYes)
                return true;
        }
        UstawWynikModalny(1);
        return true;
    }
    if (n == u"Dodaj"_s) {
        if (!CzySiatkaAktywna())
            return false;
        if (g == GSkladniki) {
            Lista.DodajSkladnik();
            PokazSiatki();
            GSkladniki->SetCell(ezg::kCena - 1, Lista.PodajLiczbeSkladnikow() - 1);
        } else {
            DodajTowar();
        }
        UstawStanKontrolek();
        return true;
    }
    if (n == u"Usun"_s) {
        // On the adding row nothing is removed, but the grids are refreshed all the same.
        if (g == GSkladniki && !CzyWierszDodawania(GSkladniki, w))
            Lista.UsunSkladnik(w);
        else if (g == GTowary && !CzyWierszDodawania(GTowary, w))
            if (TQORSkladnik* s = PodajBiezacySkladnik())
                s->UsunTowar(w);
        PokazSiatki();
        UstawStanKontrolek();
        return true;
    }
    if (n == u"MoveUp"_s || n == u"MoveDown"_s) {
        const int cel = n == u"MoveUp"_s ? w - 1 : w + 1;
        // The target may not be the adding row: with 3 components GetRowCount() is 4, so the
        // highest allowed target is 2.
        if (w < 0 || cel < 0 || cel >= g->GetRowCount() - 1 || CzyWierszDodawania(g, w))
            return true;
        if (g == GSkladniki)
            Lista.ZamienSkladniki(w, cel);
        else if (TQORSkladnik* s = PodajBiezacySkladnik())
            s->ZamienTowary(w, cel);
        // The cursor follows the moved entry, so pressing the key again moves the same one
        // further.
        g->SetRow(cel);
        PokazSiatki();
        UstawStanKontrolek();
        return true;
    }
    if (n == u"JakoZestaw"_s) {
        // These three buttons have the same effect on Lista as the option boxes, and one refresh
        // redraws all three boxes.
        Lista.JakoReceptura = false;
        Lista.StalaCena = false;
        DostosujKontrolke(RbJakoZestaw);
        return true;
    }
    if (n == u"JakoReceptura"_s) {
        Lista.JakoReceptura = true;
        DostosujKontrolke(RbJakoZestaw);
        return true;
    }
    if (n == u"StalaCena"_s) {
        if (!Lista.JakoReceptura)
            return false;
        Lista.StalaCena = !Lista.StalaCena;
        DostosujKontrolke(RbJakoZestaw);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Reads the list that PodajUklad writes: entry 0 is the width of the left panel, 1 to 8 are the
// component columns and 9 to 14 the goods columns, so entry 9 is goods column 0. The two methods
// have to change together. An empty list keeps the default layout, and a shorter one sets just the
// columns it covers.
void TFmQOREdytorZestawuGastro::ZastosujUklad(const QList<int>& uklad)
{
    // The right panel gets the rest of the window, but at least 150 in case the stored left width
    // is too large for it.
    if (!uklad.isEmpty())
        Splitter->setSizes({uklad[0], std::max(150, width() - uklad[0])});
    for (int i = 1; i < uklad.size() && i <= 14; ++i) {
        TMSection* s =
            i <= 8 ? HSkladniki->GetSections().GetItem(i - 1) : HTowary->GetSections().GetItem(i - 9);
        if (s)
            s->SetWidth(uklad[i]);
    }
}

QList<int> TFmQOREdytorZestawuGastro::PodajUklad() const
{
    QList<int> uklad{Splitter->sizes().value(0)};
    for (int i = 0; i < 8; ++i)
        uklad << HSkladniki->GetSections().GetItem(i)->GetWidth();
    for (int i = 0; i < 6; ++i)
        uklad << HTowary->GetSections().GetItem(i)->GetWidth();
    return uklad;
}

// Runs the editor on the given list and returns 1 after OK, 2 after Anuluj and 0 for any other
// ending. Edits are made in the list while the window is open, so after 2 it can still hold
// unsaved changes.
int PokazEdytorZestawuGastro(TQORListaSkladnikowWzorcaGastro& lista, bool edytowalny)
{
    TFmQOREdytorZestawuGastro okno(nullptr, lista, edytowalny);
    const QString klucz = u"Okna\\ZestawGastro"_s;
    // An error after the window is up is shown and the window stays, so no edit is lost without a word.
    QList<int> uklad;
    // The stored settings fill uklad, which is applied before the controls are first drawn.
    okno.WczytajUstawienia(klucz, &uklad);
    okno.ZastosujUklad(uklad);
    okno.DostosujWszystkieKontrolki();
    const int wynik = okno.ShowModal();
    // The layout is read while the window still exists, and it is stored whether the user saved or
    // cancelled.
    uklad = okno.PodajUklad();
    okno.ZapiszUstawienia(klucz, &uklad);
    return wynik == 1 || wynik == 2 ? wynik : ezg::WynikNieZamkniety;
}
