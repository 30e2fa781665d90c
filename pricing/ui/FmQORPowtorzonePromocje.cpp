/*
 * Shows goods that also stand on other promotions at the same time, purchase prices in one grid
 * and sales prices in another, and lets the user tick those to remove. The ticks live in the
 * Wybrany flags of the caller's own records, which the grids read back through callbacks. OK,
 * UsunIWroc and Anuluj first gather the ticked goods ids into the caller's two sets, then ask
 * where needed and close with 1, 4 or 2. PokazPowtorzonePromocje runs the order the window needs:
 * build, load settings, PrzygotujOkno, show, read the layout back, save.
 */
#include "pricing/ui/FmQORPowtorzonePromocje.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "pricing/QORPromocjaTowaru.h"

#include <QApplication>
#include <QDateTime>
#include <QFrame>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORPowtorzonePromocje_detail
{

const QString Sekcja = u"QorWyDok_FQorPoPr"_s;

QString T(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// Describes one grid section. Nazwa is the key by which the text, colour and width code finds the
// column, so it must not be translated; Tytul is only the default title.
struct TKolumna {
    const char16_t* Nazwa;
    const char16_t* Tytul;
    int Szerokosc;
    bool Widoczna;
};

// The order may change freely, as cells are resolved by section name and not by index. Titles are
// looked up by their place in this list, though, so a move also shifts the translation keys.
const std::vector<TKolumna> KolumnyZak{
    {u"Lp", u"Nr poz.", 50, true},
    {u"Towar", u"Towar", 200, true},
    {u"Kod", u"Kod", 100, true},
    {u"TypCeny", u"Typ ceny", 80, true},
    {u"Cena", u"Z bieżącego HZC", 110, true},
    {u"HarmId", u"HarmId", 50, false},
    {u"Separator", u"", 20, true},
    {u"InnaCena", u"Zaplanowana na innym HZC", 80, true},
    {u"HarmNazwa", u"[HarmId]  Nazwa HZC", 200, true},
    {u"CzasPromocji", u"Czas promocji", 230, true},
};

// The four prices are stacked as lines under Cena and InnaCena, so the separate hurt., dod. and
// noc. columns start hidden. Names shared with the purchase list are what couples the widths of
// the two grids.
const std::vector<TKolumna> KolumnySp{
    {u"Lp", u"Nr poz.", 50, true},
    {u"Towar", u"Towar", 200, true},
    {u"Kod", u"Kod", 100, true},
    {u"TypCeny", u"Typ ceny", 80, true},
    {u"Cena", u"Z bieżącego HZC", 110, true},
    {u"CenaHurt", u"Cena hurt.", 60, false},
    {u"CenaDod", u"Cena dod.", 60, false},
    {u"CenaNoc", u"Cena noc.", 60, false},
    {u"Separator", u"", 20, true},
    {u"HarmId", u"HarmId", 50, false},
    {u"InnaCena", u"Zaplanowana na innym HZC", 80, true},
    {u"InnaCenaHurt", u"Cena hurt.", 60, false},
    {u"InnaCenaDod", u"Cena dod.", 60, false},
    {u"InnaCenaNoc", u"Cena noc.", 60, false},
    {u"HarmNazwa", u"[HarmId]  Nazwa HZC", 200, true},
    {u"CzasPromocji", u"Czas promocji", 230, true},
};

// The purchase sections whose widths are kept, after the purchase panel's height.
const QStringList KolumnyUkladu{u"Lp"_s,       u"Towar"_s,     u"TypCeny"_s,     u"Cena"_s,
                                u"InnaCena"_s, u"HarmNazwa"_s, u"CzasPromocji"_s};
constexpr int LinieSprzedazy = 4;

// Adds the sections and looks up their titles under the prefix plus a five-digit number. The
// separator uses up no number, but hidden columns do: in the purchase grid HarmId is 00006 and
// InnaCena, past the separator, is 00007.
void DodajKolumny(TMHeader& naglowek, const std::vector<TKolumna>& kolumny, const QString& przedrostek)
{
    int n = 0;
    for (const TKolumna& k : kolumny) {
        const QString nazwa = QString::fromUtf16(k.Nazwa);
        QString tytul = QString::fromUtf16(k.Tytul);
        if (nazwa != u"Separator"_s)
            tytul = T(przedrostek + QString::number(++n).rightJustified(5, u'0'), tytul);
        // A title wider than its column in the font this machine maps widens the column rather than clip.
        const int szerokosc = std::max(k.Szerokosc, naglowek.fontMetrics().horizontalAdvance(tytul) + 12);
        naglowek.GetSections().Add(nazwa, tytul, szerokosc, k.Widoczna, nazwa != u"Separator"_s);
    }
}

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

const QColor Tlo(204, 255, 255);
const QColor TloWybrane(0, 68, 68);
const QColor Czerwone(255, 136, 136);
const QColor CzerwoneWybrane(255, 34, 34);

// The other entry's cells: a light tint, dark on the selected row with light text to stay readable.
void Zabarwienie(bool wybrany, QColor& tlo, QColor& tekst)
{
    // On a row that is not selected the text colour stays as the grid passed it in.
    tlo = wybrany ? TloWybrane : Tlo;
    if (wybrany)
        tekst = Qt::white;
}

} // namespace FmQORPowtorzonePromocje_detail

namespace fpp = FmQORPowtorzonePromocje_detail;

// Works on the caller's lists and sets in place. Either list and either set may be null; the code
// below tests for it. The periods and names are only stored here and reach the labels in
// PrzygotujOkno.
TFmQORPowtorzonePromocje::TFmQORPowtorzonePromocje(QWidget* owner, TListaPromocjiTowarow* zakupu,
                                                   TListaPromocjiTowarow* sprzedazy,
                                                   TMacSetOfIntegers* doUsunieciaZak,
                                                   TMacSetOfIntegers* doUsunieciaSp, const QString& nazwa,
                                                   TDateTime odZak, TDateTime doZak, TDateTime odSp,
                                                   TDateTime doSp, const QString& sklepy)
    : TFmQORWDDlgBase(owner), Zakupu(zakupu), Sprzedazy(sprzedazy), DoUsunieciaZak(doUsunieciaZak),
      DoUsunieciaSp(doUsunieciaSp), Nazwa(nazwa), OdZak(odZak), DoZak(doZak), OdSp(odSp), DoSp(doSp),
      Sklepy(sklepy)
{
    setObjectName(u"FmQORPowtorzonePromocje"_s);
    setWindowTitle(fpp::T(u"Caption"_s, u"Towary na innych promocjach"_s));
    Zbuduj();
    setMinimumSize(635, 400);
    // The status bar's height is added after Zbuduj, when its buttons are already there to be
    // measured.
    resize(1102, 543 + StatBar->sizeHint().height());
}

TFmQORPowtorzonePromocje::~TFmQORPowtorzonePromocje() = default;

// Creates the controls and wires the grids, but puts in no records: the row counts stay unset
// until PrzygotujOkno. The callbacks read the lists each time they are called, so a changed flag
// needs no more than a repaint to show.
void TFmQORPowtorzonePromocje::Zbuduj()
{
    QWidget* obszar = PodajObszar();
    auto* uklad = new QVBoxLayout(obszar);
    uklad->setContentsMargins(6, 6, 6, 6);
    uklad->setSpacing(4);

    PanTop = new QFrame(obszar);
    PanTop->setObjectName(u"PanTop"_s);
    auto* ut = new QVBoxLayout(PanTop);
    ut->setContentsMargins(0, 0, 0, 0);
    LblInfo1 =
        fpp::Etykieta(PanTop, "LblInfo1",
                      fpp::T(u"LblInfo1Caption_00001"_s,
                             u"Wykryto towary znajdujące się na innych promocjach w tym samym czasie:"_s));
    auto* nazwaLinia = new QHBoxLayout;
    LblNazwaOpis = fpp::Etykieta(PanTop, "LblNazwaOpis", fpp::T(u"LblNazwaCaption"_s, u"Nazwa promocji:"_s));
    LblNazwaPromocji = fpp::Etykieta(PanTop, "LblNazwaPromocji", QString());
    LblNazwaPromocji->setStyleSheet(u"color: blue; font-weight: bold"_s);
    nazwaLinia->addWidget(LblNazwaOpis);
    nazwaLinia->addWidget(LblNazwaPromocji, 1);
    ut->addWidget(LblInfo1);
    ut->addLayout(nazwaLinia);
    uklad->addWidget(PanTop);

    // Fills one "from - to" line and hands the three labels whose text changes back through the
    // reference parameters. The number 1 or 2 only picks the object names and translation keys.
    auto linia = [&](QWidget* rodzic, int n, QLabel*& czas, QLabel*& od, QLabel*& do_) {
        auto* l = new QHBoxLayout(rodzic);
        l->setContentsMargins(0, 0, 0, 0);
        czas = fpp::Etykieta(rodzic, n == 1 ? "LblCzas1" : "LblCzas2", QString());
        auto* lblOd = fpp::Etykieta(rodzic, n == 1 ? "LblOd1" : "LblOd2",
                                    fpp::T(n == 1 ? u"LblOd1Caption"_s : u"LblOd2Caption"_s, u"od"_s));
        od = fpp::Etykieta(rodzic, n == 1 ? "LblCzasPromocjiOd1" : "LblCzasPromocjiOd2", QString());
        auto* lblDo = fpp::Etykieta(rodzic, n == 1 ? "LblDo1" : "LblDo2",
                                    fpp::T(n == 1 ? u"LblDo1Caption"_s : u"LblDo2Caption"_s, u"do"_s));
        do_ = fpp::Etykieta(rodzic, n == 1 ? "LblCzasPromocjiDo1" : "LblCzasPromocjiDo2", QString());
        for (QWidget* w :
             {static_cast<QWidget*>(czas), static_cast<QWidget*>(lblOd), static_cast<QWidget*>(od),
              static_cast<QWidget*>(lblDo), static_cast<QWidget*>(do_)})
            l->addWidget(w);
        l->addStretch(1);
    };
    auto* linia1 = new QWidget(obszar);
    linia1->setObjectName(u"PanCzasPromocji1"_s);
    linia(linia1, 1, LblCzas1, LblCzasPromocjiOd1, LblCzasPromocjiDo1);
    PanCzasPromocji2 = new QWidget(obszar);
    PanCzasPromocji2->setObjectName(u"PanCzasPromocji2"_s);
    linia(PanCzasPromocji2, 2, LblCzas2, LblCzasPromocjiOd2, LblCzasPromocjiDo2);
    uklad->addWidget(linia1);
    uklad->addWidget(PanCzasPromocji2);

    PanSklepy = new QWidget(obszar);
    PanSklepy->setObjectName(u"PanSklepy"_s);
    auto* us = new QHBoxLayout(PanSklepy);
    us->setContentsMargins(0, 0, 0, 0);
    us->addWidget(fpp::Etykieta(PanSklepy, "LblSklepyOpis", fpp::T(u"LblSklepCaption"_s, u"Sklepy:"_s)));
    us->addWidget(fpp::Etykieta(PanSklepy, "LblSklepy", QString()), 1);
    uklad->addWidget(PanSklepy);

    Spliter = new QSplitter(Qt::Vertical, obszar);
    Spliter->setObjectName(u"Spliter"_s);
    // Builds one half of the splitter for either kind of price. The callbacks capture zakupu by
    // value, so each grid keeps asking for its own list after this function has returned.
    auto panel = [&](bool zakupu, QWidget*& pan, TMHeader*& naglowek, TMTextGrid*& siatka) {
        pan = new QWidget(Spliter);
        pan->setObjectName(zakupu ? u"PanPromocjeZak"_s : u"PanPromocjeSp"_s);
        auto* up = new QVBoxLayout(pan);
        up->setContentsMargins(0, 0, 0, 0);
        up->setSpacing(0);
        auto* tytul = fpp::Etykieta(pan, zakupu ? "PanPromZakInfo" : "PanPromSpInfo",
                                    zakupu ? fpp::T(u"PanPromZCaption"_s, u"Promocje zakupu"_s)
                                           : fpp::T(u"PanPromSCaption"_s, u"Promocje sprzedaży"_s));
        tytul->setStyleSheet(u"font-weight: bold"_s);
        naglowek = new TMHeader(pan);
        naglowek->setObjectName(zakupu ? u"HPromZak"_s : u"HPromSp"_s);
        fpp::DodajKolumny(*naglowek, zakupu ? fpp::KolumnyZak : fpp::KolumnySp,
                          zakupu ? u"HPromZakSections1Title_"_s : u"HPromSpSections1Title_"_s);
        // The grid has to be created before the callbacks below: the key handler copies this
        // pointer at the moment it is defined.
        siatka = new TMTextGrid(pan, naglowek, zakupu ? u"GrPromZak"_s : u"GrPromSp"_s);
        siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
        siatka->OnGetText = [this, zakupu](int k, int w, QString& t) {
            t = zakupu ? GrPromZakGetText(k, w) : GrPromSpGetText(k, w);
        };
        siatka->OnGetColors = [this, zakupu](int k, int w, QColor& tlo, QColor& tekst) {
            if (zakupu)
                GrPromZakGetColors(k, w, tlo, tekst);
            else
                GrPromSpGetColors(k, w, tlo, tekst);
        };
        // Prices stand right in their cells; the titles stay left so that they are read from their start.
        siatka->OnGetAlignment = [this, zakupu](int k, int, Qt::Alignment& w) {
            const QString nazwa = Kolumna(zakupu, k);
            if (nazwa.contains(u"Cena"_s) && nazwa != u"TypCeny"_s)
                w = Qt::AlignRight | Qt::AlignVCenter;
        };
        // Only the Lp cell on the first row of a goods item gets style 7; the other cells get 0.
        // One goods item thus has one box, however many other promotions it is on.
        siatka->OnGetEditStyle = [this, zakupu](int k, int w) {
            return Kolumna(zakupu, k) == u"Lp"_s && CzyPierwszy(zakupu, w) ? 7 : 0;
        };
        // A row without a record reads as not ticked.
        siatka->OnGetCheckState = [this, zakupu](int k, int w, bool& zaznaczony, bool& zmienialny) {
            const TQORPromocjaTowaru* r = Rekord(zakupu, w);
            zaznaczony = r != nullptr && r->Wybrany;
            zmienialny = Kolumna(zakupu, k) == u"Lp"_s;
        };
        siatka->OnButtonClick = [this, zakupu](int, int w, bool zaznaczony) {
            const TQORPromocjaTowaru* r = Rekord(zakupu, w);
            // Acts only when the state really differs, so a repeated notice with the same state
            // does not walk the list and repaint.
            if (r != nullptr && r->Wybrany != zaznaczony)
                ZaznaczTowar(zakupu, w, zaznaczony);
            UstawStanKontrolek();
        };
        siatka->OnKeyDown = [this, zakupu, siatka](QKeyEvent* klawisz, bool& obsluzony) {
            const int w = siatka->GetRow();
            const TQORPromocjaTowaru* r = Rekord(zakupu, w);
            // On a first row the space goes to the check box; on the others it stands in for it.
            if (klawisz->key() != Qt::Key_Space || r == nullptr || CzyPierwszy(zakupu, w))
                return;
            ZaznaczTowar(zakupu, w, !r->Wybrany);
            UstawStanKontrolek();
            obsluzony = true;
        };
        up->addWidget(tytul);
        up->addWidget(naglowek);
        up->addWidget(siatka, 1);
    };
    // The purchase panel must be made first. That makes it index 0 in the splitter, which the
    // stretch factors below and the sizes set in UstawWysokoscZakupu rely on.
    panel(true, PanPromocjeZak, HPromZak, GrPromZak);
    panel(false, PanPromocjeSp, HPromSp, GrPromSp);
    // A sales row is the goods item's four price lines: a line picked selects the whole row.
    connect(GrPromSp->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ZaznaczWierszSprzedazy(); });
    // A width set in either grid reaches the like-named section of the other.
    auto sprzegnij = [this](TMHeader* z, TMHeader* na) {
        // The headers are coupled both ways, so each change echoes back. The width comparison ends
        // the echo: Lp set to 70 in one grid sets 70 in the other, whose own signal then finds 70
        // already there. Sections that the other grid lacks or hides are skipped.
        connect(z, &QHeaderView::sectionResized, this, [this, z, na](int indeks, int, int szerokosc) {
            if (CzyTrwaSkalowanie())
                return;
            TMSection* s = z->GetSections().GetItem(indeks);
            TMSection* cel = s != nullptr ? na->GetSections().Find(s->GetName()) : nullptr;
            if (cel != nullptr && cel->GetVisible() && cel->GetWidth() != szerokosc)
                cel->SetWidth(szerokosc);
        });
    };
    sprzegnij(HPromZak, HPromSp);
    sprzegnij(HPromSp, HPromZak);
    // The sales grid takes the rest of the window, as it grows too.
    Spliter->setStretchFactor(0, 0);
    Spliter->setStretchFactor(1, 1);
    Spliter->setChildrenCollapsible(false);
    uklad->addWidget(Spliter, 1);

    // The count of 0 is a starting text; ModyfikujPrzyciski rewrites the caption with the current
    // number.
    StatBar->AddButton(u"OK"_s, u"Zapisz (wybranych towarów do usunięcia: 0)"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"UsunIWroc"_s, u"Usuń zaznaczone i wróć do edycji hzc"_s, QKeySequence(Qt::Key_F3));
    StatBar->AddButton(u"Anuluj"_s, u"Powrót do edycji promocji"_s, QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Zaznacz"_s, u"Zaznacz wszystkie"_s, QKeySequence(Qt::Key_Insert));
    StatBar->AddButton(u"Odznacz"_s, u"Odznacz wszystkie"_s, QKeySequence(Qt::Key_Delete));
    StatBar->AddButton(u"Wykres"_s, u"Wykres"_s, QKeySequence(Qt::Key_F9), false);
    StatBar->ButtonByName(u"Wykres"_s).SetEnabled(false);
    PrzetlumaczPrzyciski(fpp::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"UsunIWroc"_s, u"Anuluj"_s,
                                                                   u"Zaznacz"_s, u"Odznacz"_s, u"Wykres"_s});
}

// Translates a grid index into a section name. This is needed because the two grids differ in
// order: InnaCena is index 7 for purchases and 10 for sales. An unknown index gives an empty name,
// which matches no column.
QString TFmQORPowtorzonePromocje::Kolumna(bool zakupu, int kolumna) const
{
    const TMSection* s = (zakupu ? HPromZak : HPromSp)->GetSections().GetItem(kolumna);
    return s != nullptr ? s->GetName() : QString();
}

void TFmQORPowtorzonePromocje::ZaznaczWierszSprzedazy()
{
    QItemSelectionModel* wybor = GrPromSp->selectionModel();
    const int linia = GrPromSp->GetRow();
    const int kolumny = GrPromSp->model()->columnCount();
    if (linia < 0 || kolumny == 0)
        return;
    const int pierwsza = linia - linia % fpp::LinieSprzedazy;
    const int ostatnia = std::min(pierwsza + fpp::LinieSprzedazy, GrPromSp->GetRowCount()) - 1;
    const QItemSelection wiersz(GrPromSp->model()->index(pierwsza, 0),
                                GrPromSp->model()->index(ostatnia, kolumny - 1));
    bool caly = true;
    for (int l = pierwsza; l <= ostatnia && caly; ++l)
        caly = wybor->isRowSelected(l);
    // The count matters as well as the lines: the block may be fully selected while lines of
    // another record are selected too, and then the selection still has to be replaced. Without
    // this return the handler would call itself without end.
    if (caly && wybor->selectedRows().size() == ostatnia - pierwsza + 1)
        return;
    // Selecting again calls back here, and then finds the whole row selected.
    wybor->select(wiersz, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Finds the record behind a grid row, or null when the list is missing or the row lies outside it.
// The pointer leads into the caller's list, so changes to flags through the list are seen through
// it.
const TQORPromocjaTowaru* TFmQORPowtorzonePromocje::Rekord(bool zakupu, int wiersz) const
{
    const TListaPromocjiTowarow* lista = zakupu ? Zakupu : Sprzedazy;
    const int i = zakupu ? wiersz : wiersz / fpp::LinieSprzedazy;
    // The row is tested for being negative, not the index: -1 / 4 is 0 in C++, so a sales grid
    // with no current row would otherwise yield record 0.
    if (lista == nullptr || wiersz < 0 || i >= int(lista->size()))
        return nullptr;
    return &(*lista)[i];
}

bool TFmQORPowtorzonePromocje::CzyPierwszy(bool zakupu, int wiersz) const
{
    const int i = zakupu ? wiersz : wiersz / fpp::LinieSprzedazy;
    if (!zakupu && wiersz % fpp::LinieSprzedazy != 0)
        return false;
    const TListaPromocjiTowarow* lista = zakupu ? Zakupu : Sprzedazy;
    return lista != nullptr && i >= 0 && i < int(lista->size()) &&
           (i == 0 || (*lista)[i - 1].Pozycja != (*lista)[i].Pozycja);
}

// The item's own price shows once, on its first row, while the other promotion's price shows on
// each row. Columns without a price fall through to TekstWspolny.
QString TFmQORPowtorzonePromocje::GrPromZakGetText(int kolumna, int wiersz) const
{
    const TQORPromocjaTowaru* r = Rekord(true, wiersz);
    if (r == nullptr)
        return {};
    const QString k = Kolumna(true, kolumna);
    const bool pierwszy = CzyPierwszy(true, wiersz);
    if (k == u"TypCeny"_s)
        return pierwszy ? fpp::T(u"Txt"_s, u"Cena zak."_s) : QString();
    if (k == u"Cena"_s)
        return pierwszy ? TQORPromocjaTowaru::TekstCeny(r->Cena) : QString();
    if (k == u"InnaCena"_s)
        return TQORPromocjaTowaru::TekstCeny(r->InnaCena);
    return TekstWspolny(*r, k, pierwszy);
}

// Texts that both grids share; an unknown column, the separator among them, gives an empty text.
// Pozycja counts from 0 and is shown from 1.
QString TFmQORPowtorzonePromocje::TekstWspolny(const TQORPromocjaTowaru& r, const QString& k, bool pierwszy)
{
    // The goods' own columns show on its first row only, the other entry's on each.
    if (k == u"Lp"_s)
        return pierwszy ? QString::number(r.Pozycja + 1) : QString();
    if (k == u"Towar"_s)
        return pierwszy ? r.NazwaTowaru : QString();
    if (k == u"Kod"_s)
        return pierwszy ? r.KodTowaru : QString();
    if (k == u"HarmId"_s)
        return QString::number(r.HarmId);
    if (k == u"HarmNazwa"_s)
        return r.PodajNazweHarm();
    if (k == u"CzasPromocji"_s)
        return r.PodajCzasPromocji();
    return {};
}

// One record spreads over four lines, and the line number picks the price from the two arrays.
// Rekord has already turned negative rows away, so the index stays within 0 to 3.
QString TFmQORPowtorzonePromocje::GrPromSpGetText(int kolumna, int wiersz) const
{
    const TQORPromocjaTowaru* r = Rekord(false, wiersz);
    if (r == nullptr)
        return {};
    const QString k = Kolumna(false, kolumna);
    const int linia = wiersz % fpp::LinieSprzedazy;
    const bool pierwszy = CzyPierwszy(false, wiersz);
    const double wlasne[] = {r->Cena, r->CenaHurt, r->CenaDod, r->CenaNoc};
    const double inne[] = {r->InnaCena, r->InnaCenaHurt, r->InnaCenaDod, r->InnaCenaNoc};
    if (k == u"TypCeny"_s) {
        static const char16_t* const Typy[] = {u"Cena det.", u"Cena hurt.", u"Cena dod.", u"Cena noc."};
        return fpp::T(u"Txt_0000"_s + QString::number(linia + 1), QString::fromUtf16(Typy[linia]));
    }
    if (k == u"Cena"_s)
        return TQORPromocjaTowaru::TekstCeny(wlasne[linia]);
    if (k == u"InnaCena"_s)
        return TQORPromocjaTowaru::TekstCeny(inne[linia]);
    if (linia != 0)
        return {};
    if (k == u"CenaHurt"_s || k == u"CenaDod"_s || k == u"CenaNoc"_s)
        return pierwszy ? TQORPromocjaTowaru::TekstCeny(k == u"CenaHurt"_s  ? r->CenaHurt
                                                        : k == u"CenaDod"_s ? r->CenaDod
                                                                            : r->CenaNoc)
                        : QString();
    if (k == u"InnaCenaHurt"_s)
        return TQORPromocjaTowaru::TekstCeny(r->InnaCenaHurt);
    if (k == u"InnaCenaDod"_s)
        return TQORPromocjaTowaru::TekstCeny(r->InnaCenaDod);
    if (k == u"InnaCenaNoc"_s)
        return TQORPromocjaTowaru::TekstCeny(r->InnaCenaNoc);
    return TekstWspolny(*r, k, pierwszy);
}

// The order of the tests matters: a differing price must be caught before the plain tint, which
// also covers InnaCena. The item's own columns match no branch and keep the colours the grid
// passed in.
void TFmQORPowtorzonePromocje::GrPromZakGetColors(int kolumna, int wiersz, QColor& tlo, QColor& tekst) const
{
    const TQORPromocjaTowaru* r = Rekord(true, wiersz);
    const QString k = Kolumna(true, kolumna);
    const bool wybrany = GrPromZak->GetRow() == wiersz;
    if (k == u"Separator"_s) {
        // Text and background get the same colour, so the column reads as a gap between the two
        // halves of the grid.
        tlo = tekst = QApplication::palette().color(QPalette::Button);
    } else if (r != nullptr && k == u"InnaCena"_s && TQORPromocjaTowaru::CzyRozneCeny(r->Cena, r->InnaCena)) {
        tlo = wybrany ? fpp::CzerwoneWybrane : fpp::Czerwone;
        tekst = wybrany ? QColor(Qt::white) : QColor(Qt::black);
    } else if (k == u"HarmId"_s || k == u"HarmNazwa"_s || k == u"InnaCena"_s || k == u"CzasPromocji"_s) {
        fpp::Zabarwienie(wybrany, tlo, tekst);
    }
}

// Works as in the purchase grid, but per record instead of per line. The current row is checked
// for being at least 0 before it is divided, because -1 / 4 is 0 and would mark the first record
// as selected.
void TFmQORPowtorzonePromocje::GrPromSpGetColors(int kolumna, int wiersz, QColor& tlo, QColor& tekst) const
{
    const TQORPromocjaTowaru* r = Rekord(false, wiersz);
    const QString k = Kolumna(false, kolumna);
    // The four lines of a row are selected together.
    const bool wybrany = GrPromSp->GetRow() >= 0 &&
                         GrPromSp->GetRow() / fpp::LinieSprzedazy == wiersz / fpp::LinieSprzedazy;
    // One differing pair is enough to turn InnaCena red on all four lines of the record. If only
    // the night price differs, the retail line is red as well.
    const bool rozne = r != nullptr && (TQORPromocjaTowaru::CzyRozneCeny(r->Cena, r->InnaCena) ||
                                        TQORPromocjaTowaru::CzyRozneCeny(r->CenaHurt, r->InnaCenaHurt) ||
                                        TQORPromocjaTowaru::CzyRozneCeny(r->CenaDod, r->InnaCenaDod) ||
                                        TQORPromocjaTowaru::CzyRozneCeny(r->CenaNoc, r->InnaCenaNoc));
    if (k == u"Separator"_s) {
        tlo = tekst = QApplication::palette().color(QPalette::Button);
    } else if (k == u"InnaCena"_s && rozne) {
        tlo = wybrany ? fpp::CzerwoneWybrane : fpp::Czerwone;
        tekst = wybrany ? QColor(Qt::white) : QColor(Qt::black);
    } else if (k == u"HarmId"_s || k == u"HarmNazwa"_s || k.startsWith(u"InnaCena"_s) ||
               k == u"CzasPromocji"_s) {
        fpp::Zabarwienie(wybrany, tlo, tekst);
    }
}

// Sets the flag on each record of the same goods in this list, not just the clicked one, because
// removal goes by goods id. An item with three other promotions changes in three rows at once. The
// other list is not touched, and callers refresh the controls themselves.
void TFmQORPowtorzonePromocje::ZaznaczTowar(bool zakupu, int wiersz, bool wartosc)
{
    const TQORPromocjaTowaru* r = Rekord(zakupu, wiersz);
    TListaPromocjiTowarow* lista = zakupu ? Zakupu : Sprzedazy;
    if (r == nullptr)
        return;
    const int towId = r->TowId;
    for (TQORPromocjaTowaru& p : *lista)
        if (p.TowId == towId)
            p.Wybrany = wartosc;
    (zakupu ? GrPromZak : GrPromSp)->Repaint();
}

// Marks or clears one whole list. A null list changes no flags, but the grid and the controls are
// refreshed all the same.
void TFmQORPowtorzonePromocje::UstawZaznaczenie(bool zakupu, bool wartosc)
{
    if (TListaPromocjiTowarow* lista = zakupu ? Zakupu : Sprzedazy)
        for (TQORPromocjaTowaru& p : *lista)
            p.Wybrany = wartosc;
    (zakupu ? GrPromZak : GrPromSp)->Repaint();
    UstawStanKontrolek();
}

// Rebuilds the caller's sets from the flags. Clearing first matters because this runs on each
// press of a closing button: after a refused question the user may untick goods, and their ids
// must not linger.
void TFmQORPowtorzonePromocje::ZbierzWybrane()
{
    for (auto [lista, zbior] : {std::pair{Zakupu, DoUsunieciaZak}, std::pair{Sprzedazy, DoUsunieciaSp}}) {
        if (zbior == nullptr)
            continue;
        zbior->Clear();
        if (lista != nullptr)
            for (const TQORPromocjaTowaru& p : *lista)
                if (p.Wybrany)
                    zbior->Add(p.TowId);
    }
}

// Counts goods, not records, over both lists together. Goods ticked in both grids count once here,
// while the question asked on OK gives the purchase and sales counts apart.
int TFmQORPowtorzonePromocje::PodajLiczbeWybranych() const
{
    TMacSetOfIntegers towary;
    for (const TListaPromocjiTowarow* lista : {Zakupu, Sprzedazy})
        if (lista != nullptr)
            for (const TQORPromocjaTowaru& p : *lista)
                if (p.Wybrany)
                    towary.Add(p.TowId);
    return towary.GetCount();
}

// Compares date, hour and minute and leaves out seconds, in line with a purchase and a sales
// period being the same only if both ends match. 10:15:05 and 10:15:50 count as equal.
bool TFmQORPowtorzonePromocje::CzyTenSamCzas() const
{
    auto doMinuty = [](TDateTime a, TDateTime b) {
        const QDateTime x = a.ToQDateTime();
        const QDateTime y = b.ToQDateTime();
        return x.date() == y.date() && x.time().hour() == y.time().hour() &&
               x.time().minute() == y.time().minute();
    };
    return doMinuty(OdZak, OdSp) && doMinuty(DoZak, DoSp);
}

// Turns the stored data and layout into what the window shows; it must run before the window is
// shown. In uklad, element 0 is the purchase panel's height and the rest are widths in the order
// of KolumnyUkladu. With {200, 60, 220} Lp gets 60 and Towar 220, and the other columns keep their
// widths.
void TFmQORPowtorzonePromocje::PrzygotujOkno(const QList<int>& uklad)
{
    // -1 stands for no stored height and leaves WysokoscZakupu as it is.
    const int wysokosc = uklad.isEmpty() ? -1 : uklad[0];
    for (int i = 1; i < uklad.size() && i <= fpp::KolumnyUkladu.size(); ++i)
        if (TMSection* s = HPromZak->GetSections().Find(fpp::KolumnyUkladu[i - 1]))
            s->SetWidth(uklad[i]);
    PanCzasPromocji2->hide();
    LblCzas1->setText(fpp::T(u"LblCzas1Caption"_s, u"Czas promocji:"_s));
    LblNazwaPromocji->setText(Nazwa);
    PanSklepy->hide();
    if (!Sklepy.isEmpty())
        LblInfo1->setText(fpp::T(u"LblInfo1Caption"_s,
                                 u"Wykryto towary znajdujące się na innych promocjach dla "
                                 u"wybranych sklepów w tym samym czasie"_s));
    const bool saZak = Zakupu != nullptr && !Zakupu->empty();
    const bool saSp = Sprzedazy != nullptr && !Sprzedazy->empty();
    auto okres = [](QLabel* od, QLabel* do_, TDateTime a, TDateTime b) {
        od->setText(TekstDatyICzasu(a));
        do_->setText(TekstDatyICzasu(b));
    };
    GrPromZak->SetRowCount(saZak ? int(Zakupu->size()) : 0);
    // Each sales record needs its four lines, so 3 records make 12 rows.
    GrPromSp->SetRowCount(saSp ? int(Sprzedazy->size()) * fpp::LinieSprzedazy : 0);
    // With one kind of price only, the other panel is hidden and the single period line shows the
    // period of the kind that is left.
    if (!saZak) {
        PanPromocjeZak->hide();
        okres(LblCzasPromocjiOd1, LblCzasPromocjiDo1, OdSp, DoSp);
    } else if (!saSp) {
        PanPromocjeSp->hide();
        okres(LblCzasPromocjiOd1, LblCzasPromocjiDo1, OdZak, DoZak);
    } else {
        if (wysokosc >= 0)
            WysokoscZakupu = wysokosc;
        // Two equal periods are shown on one line; the second line and the separate purchase and
        // sales captions appear only when they differ.
        if (CzyTenSamCzas()) {
            okres(LblCzasPromocjiOd1, LblCzasPromocjiDo1, OdSp, DoSp);
        } else {
            PanCzasPromocji2->show();
            LblCzas1->setText(fpp::T(u"LblCzas1Caption_00001"_s, u"Czas promocji zak:"_s));
            okres(LblCzasPromocjiOd1, LblCzasPromocjiDo1, OdZak, DoZak);
            LblCzas2->setText(fpp::T(u"LblCzas2Caption"_s, u"Czas promocji sp:"_s));
            okres(LblCzasPromocjiOd2, LblCzasPromocjiDo2, OdSp, DoSp);
        }
    }
}

void TFmQORPowtorzonePromocje::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    // Sizes given before the splitter is laid out would be shared out in proportion, not kept in pixels.
    QMetaObject::invokeMethod(this, [this] { UstawWysokoscZakupu(); }, Qt::QueuedConnection);
}

// Shares the splitter's height between the panels and leaves each at least three header heights.
// With 400 to share and a header of 25 the minimum is 75, so a wish for 390 becomes 325 and sales
// keep 75.
void TFmQORPowtorzonePromocje::UstawWysokoscZakupu()
{
    if (PanPromocjeZak->isHidden() || PanPromocjeSp->isHidden())
        return;
    const int calosc = Spliter->height() - Spliter->handleWidth();
    // Capping the minimum at half keeps the lower bound from passing the upper one, which
    // std::clamp requires. With 100 to share both bounds become 50.
    const int najmniej = std::min(calosc / 2, HPromZak->sizeHint().height() * 3);
    const int wysokosc = std::clamp(WysokoscZakupu, najmniej, calosc - najmniej);
    Spliter->setSizes({wysokosc, calosc - wysokosc});
}

// Writes the layout in the order PrzygotujOkno reads it. It is called after the window has closed,
// so it asks isHidden, which tells a panel hidden on purpose from one that is merely not on screen
// with its window.
void TFmQORPowtorzonePromocje::PodajUklad(QList<int>& uklad) const
{
    uklad.clear();
    // A panel not shown keeps the height it would have had.
    uklad.append(PanPromocjeZak->isHidden() ? WysokoscZakupu : PanPromocjeZak->height());
    for (const QString& nazwa : fpp::KolumnyUkladu) {
        const TMSection* s = HPromZak->GetSections().Find(nazwa);
        // A missing section still takes its place with a 0, so that the widths after it stay in
        // step with their names.
        uklad.append(s != nullptr ? s->GetWidth() : 0);
    }
}

void TFmQORPowtorzonePromocje::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s))
        ok->SetText(fpp::T(u"TFmQORPoModyfikustr"_s, u"Zapisz (wybranych towarów do usunięcia: "_s) +
                    QString::number(PodajLiczbeWybranych()) + u')');
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

// Handles marking and the three closing buttons, and leaves the rest to the base class. Returning
// false without setting a modal result means that the step was refused and the window stays.
bool TFmQORPowtorzonePromocje::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                              bool akcjaDozwolona)
{
    const QString nazwa = przycisk->GetName();
    if (nazwa == u"Zaznacz"_s || nazwa == u"Odznacz"_s) {
        const bool wartosc = nazwa == u"Zaznacz"_s;
        QWidget* aktywna = PodajAktywnaKontrolke();
        // If one list is null, the other is the target wherever the focus is. With both present
        // the focused grid decides, and with the focus elsewhere no flag changes.
        if (Zakupu == nullptr)
            UstawZaznaczenie(false, wartosc);
        else if (Sprzedazy == nullptr)
            UstawZaznaczenie(true, wartosc);
        else if (aktywna == GrPromZak)
            UstawZaznaczenie(true, wartosc);
        else if (aktywna == GrPromSp)
            UstawZaznaczenie(false, wartosc);
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    }
    if (nazwa != u"OK"_s && nazwa != u"UsunIWroc"_s && nazwa != u"Anuluj"_s)
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    // Stops before the sets are rebuilt, so an action that is not allowed has no effect on the
    // caller's data.
    if (!akcjaDozwolona)
        return false;
    // Needed for Anuluj too, since the counts below decide whether its question mentions ticked
    // goods.
    ZbierzWybrane();
    const int zak = DoUsunieciaZak != nullptr ? DoUsunieciaZak->GetCount() : 0;
    const int sp = DoUsunieciaSp != nullptr ? DoUsunieciaSp->GetCount() : 0;
    const bool sa = zak > 0 || sp > 0;
    const QString pytanie = fpp::T(u"YesTxToolsMsgBoxstrc_str"_s, u"Pytanie"_s);
    constexpr int TakNie = 4 + 32;
    if (nazwa == u"OK"_s) {
        QString tekst;
        if (Zakupu != nullptr && zak > 0)
            tekst += fpp::T(u"str"_s, u"Wybranych towarów do usunięcia z promocji zakupu: "_s) +
                     QString::number(zak) + u"\r\n"_s;
        if (Sprzedazy != nullptr && sp > 0)
            tekst += fpp::T(u"str_00001"_s, u"Wybranych towarów do usunięcia z promocji sprzedaży: "_s) +
                     QString::number(sp) + u"\r\n"_s;
        // The + binds tighter than the ?:, so the second branch is the whole of "nothing chosen",
        // a line break and the question. With 2 purchase goods and no sales goods the text is one
        // count line followed by the first question.
        tekst += sa ? fpp::T(u"str_00004"_s, u"Usunąć te towary i kontynuować zapis harmonogramu?"_s)
                    : fpp::T(u"str_00002"_s, u"Nie wybrano żadnego towaru do usunięcia."_s) + u"\r\n"_s +
                          fpp::T(u"str_00003"_s, u"Kontynuować zapis harmonogramu?"_s);
        // Only the answer 6 goes on; any other leaves the window open with the ticks intact.
        if (TxTools::MsgBox(tekst, pytanie, TakNie) != 6)
            return false;
        UstawWynikModalny(1);
        return true;
    }
    if (nazwa == u"UsunIWroc"_s) {
        // With nothing ticked there is nothing to confirm, so the question is skipped and the
        // window closes with 4 at once.
        if (sa && TxTools::MsgBox(
                      fpp::T(u"str_00005"_s, u"Usunąć wskazane towary i wrócić do edycji harmonogramu?"_s),
                      fpp::T(u"YesTxToolsMsgBoxstrc_str_00001"_s, u"Pytanie"_s), TakNie) != 6)
            return false;
        UstawWynikModalny(4);
        return true;
    }
    QString tekst;
    // Cancelling must hand back empty sets, so they are cleared here. If the user then declines to
    // cancel, nothing is lost: the flags in the records remain, and the next closing button
    // gathers them again.
    if (sa) {
        tekst = fpp::T(u"str_00006"_s, u"W oknie są zaznaczone towary."_s) + u"\r\n"_s;
        if (DoUsunieciaZak != nullptr)
            DoUsunieciaZak->Clear();
        if (DoUsunieciaSp != nullptr)
            DoUsunieciaSp->Clear();
    }
    tekst += fpp::T(u"str_00007"_s, u"Czy na pewno przerwać zapis harmonogramu?"_s);
    if (TxTools::MsgBox(tekst, fpp::T(u"YesTxToolsMsgBoxstrc_str_00002"_s, u"Pytanie"_s), TakNie) != 6)
        return false;
    UstawWynikModalny(2);
    return true;
}

// Runs the whole dialog and returns 1 to go on saving, 4 to remove the ticked goods and go back to
// editing, or 2 to break off. The sets are filled for 1 and 4, while the Wybrany flags in the
// lists keep the user's ticks in each case.
int PokazPowtorzonePromocje(TListaPromocjiTowarow* zakupu, TListaPromocjiTowarow* sprzedazy,
                            TMacSetOfIntegers* doUsunieciaZak, TMacSetOfIntegers* doUsunieciaSp,
                            const QString& nazwa, TDateTime odZak, TDateTime doZak, TDateTime odSp,
                            TDateTime doSp, const QString& sklepy)
{
    // With nothing to show no window opens, and the caller gets the same 2 as for Anuluj; the sets
    // are not touched on this path.
    if ((zakupu == nullptr || zakupu->empty()) && (sprzedazy == nullptr || sprzedazy->empty()))
        return 2;
    const QString klucz = u"Okna\\PowtorzonePromocje"_s;
    TFmQORPowtorzonePromocje okno(nullptr, zakupu, sprzedazy, doUsunieciaZak, doUsunieciaSp, nazwa, odZak,
                                  doZak, odSp, doSp, sklepy);
    QList<int> uklad;
    okno.WczytajUstawienia(klucz, &uklad);
    okno.PrzygotujOkno(uklad);
    const int wynik = okno.ShowModal();
    // The same list that brought the layout in now takes the current one out. It is read while the
    // window still exists and saved whatever the result was.
    okno.PodajUklad(uklad);
    okno.ZapiszUstawienia(klucz, &uklad);
    return wynik;
}
