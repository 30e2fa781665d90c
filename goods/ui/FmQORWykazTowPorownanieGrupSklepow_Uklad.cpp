/*
 * Builds the window's fixed appearance from constant tables of grid columns, status bar buttons
 * and filter lines, and shares out width between its panels. ZbudujFiltrySklepow creates the shop
 * filter controls but puts them in no layout; UlozPanelFiltrow later finds them by object name and
 * places them, so it has to run second. UstawKolumnyIPrzyciski turns the column and button tables
 * into header sections and bar buttons, with texts looked up in layers. PanWszystkoResize is
 * independent of the tables: eventFilter calls it when the outer splitter changes size.
 */
#include "goods/ui/FmQORWykazTowPorownanieGrupSklepow.h"
#include "goods/ui/FmQORWykazTowarow_Pomoc.h"
#include "goods/ui/UkladLiniiFiltrow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORWykazTowPorownanieGrupSklepow_detail
{

// One row describes one header section. UstawKolumnyIPrzyciski adds the sections in row order, so
// a row's position decides both its place in the grid and its text id.
struct TKolumna {
    const char* Pole;
    // Read as UTF-8, because titles such as "Marża zał." hold Polish letters, while Pole is read
    // as Latin-1 and has to stay plain ASCII. It is the last fallback when no translation is
    // found.
    const char* Tytul;
    int Szerokosc;
    Qt::Alignment Wyrownanie;
    bool Widoczna;
};
// Only the horizontal part is kept in the table; Qt::AlignVCenter is joined to it when the section
// is added.
constexpr Qt::Alignment L = Qt::AlignLeft;
constexpr Qt::Alignment R = Qt::AlignRight;
constexpr Qt::Alignment C = Qt::AlignHCenter;
// The goods grid's own columns, numbered for their text ids in this order.
const TKolumna Kolumny[] = {
    {"TowId", "Id", 50, R, false},
    {"Nazwa", "Nazwa", 200, L, true},
    {"Skrot", "Nazwa na kasie", 150, L, false},
    {"Kod", "Kod", 120, L, true},
    {"Indeks1", "SWW", 100, L, false},
    {"Indeks2", "PKWiU", 100, L, false},
    {"CKU", "CKU", 100, L, false},
    {"Marza", "Marża zał.", 70, R, false},
    {"MarzaEf", "Marża rz.", 70, R, false},
    {"HurtRabat", "Rab hurt zał.", 70, R, false},
    {"HurtRabatEf", "Rab hurt rz.", 70, R, false},
    {"NocNarzut", "Narz noc zał.", 70, R, false},
    {"NocNarzutEf", "Narz noc rz.", 70, R, false},
    {"CenaEw", "Cena ewidencyjna", 110, R, false},
    {"CenaDet", "Cena detaliczna", 110, R, false},
    {"CenaHurt", "Cena hurtowa", 110, R, false},
    {"CenaDod", "Cena dodatkowa", 110, R, false},
    {"CenaNoc", "Cena nocna", 110, R, false},
    {"Stawka", "Stawka VAT", 100, R, false},
    {"Zmiana", "Ost. zmiana", 100, R, false},
    {"IloscZBlokada", "Ilość", 90, R, false},
    {"JM", "JM", 80, L, false},
    {"Asortyment", "Asortyment", 100, L, false},
    {"Kategoria", "Kategoria", 100, L, false},
    {"Opis1", "Opis1", 250, L, false},
    {"Opis2", "Opis2", 250, L, false},
    {"Opis3", "Opis3", 250, L, false},
    {"Opis4", "Opis4", 250, L, false},
    {"NazwaProducenta", "Producent", 200, L, false},
    {"PoziomCen", "Wysyłać", 50, C, false},
    {"ArtNazwa", "Artykuł", 200, L, false},
    {"WartParam1", "Parametr 1", 90, L, false},
    {"WartParam2", "Parametr 2", 90, L, false},
    {"WartParam3", "Parametr 3", 90, L, false},
    {"WartParam4", "Parametr 4", 90, L, false},
    {"WartParam5", "Parametr 5", 90, L, false},
    {"MinRabatZReki", "Min. rabat z ręki", 80, R, false},
    {"MaxRabatZReki", "Max. rabat z ręki", 80, R, false},
    {"ObslugaPartii", "Partie", 55, C, false},
};

// One row describes one status bar button. A button already in the bar is found by Nazwa and
// reused, taking its shortcut and visibility from the row; a missing one is created.
struct TPrzycisk {
    const char* Nazwa;
    const char* Tekst;
    QKeyCombination Skrot;
    bool Widoczny;
    // The text id in this window's catalogue, written out and not counted, so moving a row changes
    // the button's place but not its text. With a null id the button keeps the text given by
    // TekstPrzycisku.
    const char* Id;
};
// The status bar's own buttons in their order; `KontekstKol` and `FiltrNowosci` are translated last.
const TPrzycisk Przyciski[] = {
    {"PrevCtrl", "Poprz. pole", Qt::Key_Up, false, "StatBarButtons1Text_00001"},
    {"NextCtrl", "Nast. pole", Qt::Key_Down, false, "StatBarButtons1Text_00002"},
    {"Enter", "Enter", Qt::Key_Return, false, nullptr},
    {"CtrlEnter", "CtrlEnter", Qt::CTRL | Qt::Key_Return, false, "StatBarButtons1Text_00003"},
    {"OK", "OK", Qt::Key_F2, true, "StatBarButtons1Text_00004"},
    {"EtykietaSys", "EtykietaSys", Qt::CTRL | Qt::Key_F3, false, "StatBarButtons1Text_00005"},
    {"Wszystko", "Wszystko", Qt::Key_F3, true, "StatBarButtons1Text_00006"},
    {"Anuluj", "Anuluj", Qt::Key_Escape, true, "StatBarButtons1Text_00007"},
    {"PrzeniesTen", "Przenieś", Qt::CTRL | Qt::Key_X, false, "StatBarButtons1Text_00008"},
    {"PrzeniesTu", "Przenieś tu", Qt::CTRL | Qt::Key_V, false, "StatBarButtons1Text_00009"},
    {"NastepnyZnaleziony", "Następny", Qt::CTRL | Qt::Key_N, true, "StatBarButtons1Text_00010"},
    {"PoprzedniZnaleziony", "Poprzedni", Qt::CTRL | Qt::Key_P, true, "StatBarButtons1Text_00011"},
    {"Drukuj", "Drukuj", Qt::Key_F4, true, "StatBarButtons1Text_00012"},
    {"Ins", "Dodaj", Qt::Key_Insert, true, "StatBarButtons1Text_00013"},
    {"Klonuj", "Klonuj", Qt::CTRL | Qt::Key_Insert, true, "StatBarButtons1Text_00014"},
    {"Del", "Usuń", Qt::Key_Delete, true, "StatBarButtons1Text_00015"},
    {"Szczegoly", "Szczegóły", Qt::Key_F7, true, "StatBarButtons1Text_00016"},
    {"Magazyn", "Magazyn", Qt::CTRL | Qt::Key_M, true, "StatBarButtons1Text_00017"},
    {"Parametry", "Parametry", Qt::CTRL | Qt::Key_R, true, "StatBarButtons1Text_00018"},
    {"Odswiez", "Odswież", Qt::Key_F8, true, "StatBarButtons1Text_00019"},
    {"Kontekst", "Kontekst - nazwa", Qt::Key_F9, true, "StatBarButtons1Text_00020"},
    {"KontekstKol", "Kontekst", Qt::CTRL | Qt::Key_F7, true, "StatBarButtonsKontekstText"},
    {"KontekstPKWiU", "PKWiU", Qt::CTRL | Qt::Key_F9, true, "StatBarButtons1Text_00021"},
    {"Kolumny", "Ustawienia", Qt::CTRL | Qt::Key_F8, true, "StatBarButtons1Text_00022"},
    {"FiltrAsortyment", "Asortyment", Qt::Key_F5, false, "StatBarButtons1Text_00023"},
    {"FiltrCentralne", "FiltrCentralne", Qt::ALT | Qt::Key_C, false, nullptr},
    {"FiltrStawka", "Stawka", Qt::ALT | Qt::Key_V, false, "StatBarButtons1Text_00025"},
    {"FiltrStatusy", "Status towaru", Qt::Key_F6, false, "StatBarButtons1Text_00026"},
    {"FiltrTpT", "Typy towarów", Qt::Key_F10, false, "StatBarButtons1Text_00027"},
    {"FiltrDostawca", "Dostawca", Qt::CTRL | Qt::Key_F2, false, "StatBarButtons1Text_00028"},
    {"FiltrGrupa", "FiltrGrupa", Qt::CTRL | Qt::Key_F5, false, nullptr},
    {"FiltrProducent", "FiltrProducent", Qt::CTRL | Qt::Key_F7, false, nullptr},
    {"FiltrArtykul", "FiltrArtykul", Qt::CTRL | Qt::Key_F6, false, nullptr},
    {"BezPodasortymentow", "BezPodasortymentow", Qt::SHIFT | Qt::Key_F5, false, "StatBarButtons1Text_00032"},
    {"ZmienWyslijNaKasy", "Wysyłaj na urządzenia", Qt::CTRL | Qt::Key_W, true, "StatBarButtons1Text_00033"},
    {"Kasuj", "Kasuj", Qt::Key_Delete, false, "StatBarButtons1Text_00034"},
    {"FiltrParametrySklepow", "FiltrParametrySklepow", Qt::Key_F11, false, nullptr},
    {"GrupowanieSklepow", "GrupowanieSklepow", Qt::ALT | Qt::Key_G, false, "StatBarButtons1Text_00036"},
    {"FiltrPole", "FiltrPole", Qt::Key_F12, false, nullptr},
    {"FiltrStatusDoZam", "FiltrStatusDoZam", Qt::CTRL | Qt::Key_S, false, nullptr},
    {"FiltrNowosci", "Nowości", Qt::ALT | Qt::Key_N, true, "StatBarButtonsFiltrNowText_00001"},
    {"FiltrCenaOtwarta", "FiltrCenaOtwarta", Qt::ALT | Qt::Key_S, false, nullptr},
    {"FiltrOdbiorca", "FiltrOdbiorca", Qt::CTRL | Qt::Key_F4, false, nullptr},
    {"FiltrWysylNaSklepIntern", "FiltrWysylNaSklepIntern", Qt::ALT | Qt::Key_I, false, nullptr},
    {"FiltrAktywnyWSI", "FiltrAktywnyWSI", Qt::ALT | Qt::Key_A, false, nullptr},
    {"FiltrPodlegaMPP", "FiltrPodlegaMPP", Qt::ALT | Qt::Key_M, false, nullptr},
    {"FiltrGrupaGTU", "FiltrGrupaGTU", Qt::CTRL | Qt::Key_G, false, nullptr},
};

// The filter panel's four lines: each group is a filter's controls by name, the one marked stretching.
struct TGrupa {
    // Object names, in the order the controls are placed. They must match the names the controls
    // were given, since findChild is the only link between this table and the widgets.
    std::initializer_list<const char*> Nazwy;
    // Has to repeat one of the names in Nazwy to have an effect; null leaves the whole group at
    // its own width.
    const char* Rozciagana = nullptr;
};
// The outer level is a line, the next a group and the innermost a control name. In the second
// line, for example, CbGrupowanie is listed in its group and then repeated as the stretching
// control.
const std::initializer_list<TGrupa> Linie[] = {
    {{{"LblFiltrTpT1", "LblFiltrTpT2", "EdFiltrTpT", "SbFiltrTpT"}},
     {{"LblCentralne", "CbCentralne"}},
     {{"LblStawka1", "LblStawka2", "CbStawka"}},
     {{"LblWysylNaSklepIntern", "CbWysylNaSklepIntern"}},
     {{"LblAktywnyWSI", "LblAktywnyWSI2", "CbAktywnyWSI"}}},
    {{{"LblFiltrStatusy1", "LblFiltrStatusy2", "CbFiltrStatusy"}},
     {{"LblNowosci", "CbNowosci"}},
     {{"LblGrupowanie1", "LblGrupowanie2", "CbGrupowanie"}, "CbGrupowanie"}},
    {{{"LblPrzySprzedazy1", "LblPrzySprzedazy2", "CbPrzySprzedazy"}},
     {{"LblTurneloSkrot", "LblTurnelo", "PanTowTurneloInfo", "CbTurnelo"}},
     {{"PanArtykul"}, "PanArtykul"}},
    {{{"LblPodlegaMPPSkrot", "LblPodlegaMPP", "CbPodlegaMPP"}},
     {{"LblGrupaGTUSkrot", "LblGrupaGTU", "CbGrupaGTU", "SbGrupyGTU"}},
     {{"LblFiltrParametrySklepow1", "LblFiltrParametrySklepow2", "EdFiltrParametrySklepow",
       "SbFiltrParametrySklepow"},
      "EdFiltrParametrySklepow"}},
};

// Makes a label owned by `rodzic`. The object name matters as much as the text, because
// UlozPanelFiltrow looks labels up by it; `skrot` marks a label that shows a keyboard shortcut and
// makes it bold.
QLabel* NowaEtykieta(QWidget* rodzic, const QString& nazwa, const QString& tekst, bool skrot)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(nazwa);
    // The fixed horizontal policy keeps a label at the width of its text, so spare room in a line
    // goes to other controls.
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    if (skrot) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace FmQORWykazTowPorownanieGrupSklepow_detail

using namespace FmQORWykazTowPorownanieGrupSklepow_detail;

// Creates the controls of the shop parameter and grouping filters as children of PanFiltry. Their
// names must equal those in `Linie`; a control whose name differs is passed over there and never
// gets a place.
void TFmQORWykazTowPorownanieGrupSklepow::ZbudujFiltrySklepow()
{
    LblFiltrParametrySklepow1 = NowaEtykieta(PanFiltry, u"LblFiltrParametrySklepow1"_s, u"F11"_s, true);
    LblFiltrParametrySklepow2 = NowaEtykieta(PanFiltry, u"LblFiltrParametrySklepow2"_s,
                                             Tekst(u"LblFiltrCaption"_s, u"Sklepy:"_s), false);
    EdFiltrParametrySklepow = new QLineEdit(PanFiltry);
    EdFiltrParametrySklepow->setObjectName(u"EdFiltrParametrySklepow"_s);
    // The field only displays the choice: it takes neither typing nor focus, and the choice is
    // made through the button beside it.
    EdFiltrParametrySklepow->setReadOnly(true);
    EdFiltrParametrySklepow->setFocusPolicy(Qt::NoFocus);
    SbFiltrParametrySklepow = new QToolButton(PanFiltry);
    SbFiltrParametrySklepow->setObjectName(u"SbFiltrParametrySklepow"_s);
    SbFiltrParametrySklepow->setText(u"▼"_s);
    SbFiltrParametrySklepow->setProperty("Tag", 12);
    SbFiltrParametrySklepow->setToolTip(Tekst(u"SbFiltrPHint"_s, u"Wybór parametrów sklepów"_s));
    connect(SbFiltrParametrySklepow, &QToolButton::clicked, this,
            [this] { Wykonaj([this] { SbFiltrParametrySklepowClick(); }); });
    LblGrupowanie1 = NowaEtykieta(PanFiltry, u"LblGrupowanie1"_s, u"Alt+G"_s, true);
    LblGrupowanie2 =
        NowaEtykieta(PanFiltry, u"LblGrupowanie2"_s, Tekst(u"LblGrupoCaption"_s, u"Grupować po:"_s), false);
    CbGrupowanie = new QComboBox(PanFiltry);
    CbGrupowanie->setObjectName(u"CbGrupowanie"_s);
    // A mouse click can focus the list but the Tab key passes over it.
    CbGrupowanie->setFocusPolicy(Qt::ClickFocus);
    // The width hint comes from the 16 characters set below and not from the longest entry, so a
    // long grouping name cannot push the line wider.
    CbGrupowanie->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CbGrupowanie->setMinimumContentsLength(16);
    PowiazZmiane(CbGrupowanie);
}

// Replaces the header sections with those of `Kolumny`, then brings the status bar into line with
// `Przyciski`. Button texts are set in two steps, first from the goods list window and then from
// this window's own catalogue, and the second step relies on the first.
void TFmQORWykazTowPorownanieGrupSklepow::UstawKolumnyIPrzyciski()
{
    TMSections& sekcje = Header->GetSections();
    sekcje.BeginUpdate();
    sekcje.Clear();
    // Counts from one and is padded to five digits, so TowId gets HeaderSections1Title_00001 and
    // Nazwa HeaderSections1Title_00002. Inserting a row in the middle shifts the ids of all rows
    // after it.
    int numer = 1;
    for (const TKolumna& k : Kolumny) {
        const QString pole = QString::fromLatin1(k.Pole);
        // The title is sought under the numbered id first, then through TytulKolumny by field
        // name, with the table's own title as the last resort.
        sekcje.Add(pole,
                   Tekst(u"HeaderSections1Title_%1"_s.arg(numer++, 5, 10, QChar(u'0')),
                         FmQORWykazTowarow_detail::TytulKolumny(pole, QString::fromUtf8(k.Tytul))),
                   k.Szerokosc, k.Widoczna, pole == u"Nazwa" || pole == u"Skrot" || pole == u"Kod",
                   k.Wyrownanie | Qt::AlignVCenter);
    }
    sekcje.EndUpdate();

    // The bar keeps only this window's buttons, in this window's order.
    for (const char* nazwa : {"TowarXls", "FiltrUkrycNaKasie", "FiltrTurnelo"})
        if (TMStatusButton* p = StatBar->FindButton(QString::fromLatin1(nazwa)))
            StatBar->DeleteButton(p);
    // Rises once per row, since by then each row has a button, so the table index is also the
    // place in the bar: PrevCtrl goes to 0, NextCtrl to 1.
    int miejsce = 0;
    for (const TPrzycisk& p : Przyciski) {
        const QString nazwa = QString::fromLatin1(p.Nazwa);
        TMStatusButton* przycisk = StatBar->FindButton(nazwa);
        if (przycisk == nullptr)
            przycisk =
                StatBar->AddButton(nazwa, QString::fromUtf8(p.Tekst), QKeySequence(p.Skrot), p.Widoczny);
        // The goods list window's translation stands where this window's catalogue has none.
        przycisk->SetText(FmQORWykazTowarow_detail::TekstPrzycisku(nazwa, QString::fromUtf8(p.Tekst)));
        // Set for found and new buttons alike, so a button that was already in the bar drops its
        // former shortcut and visibility.
        przycisk->SetShortCut(QKeySequence(p.Skrot));
        przycisk->SetVisible(p.Widoczny);
        StatBar->MoveButton(przycisk, miejsce++);
    }
    // Stands after the loop because ButtonByName gives a reference, and the loop has made sure
    // that this button exists.
    StatBar->ButtonByName(u"EtykietaSys"_s).SetEnabled(false);
    // Passes the button's present text as the fallback, so a missing entry in this window's
    // catalogue leaves the text from the loop above untouched.
    auto tlumacz = [this](const TPrzycisk& p) {
        if (TMStatusButton* przycisk = StatBar->FindButton(QString::fromLatin1(p.Nazwa)))
            przycisk->SetText(Tekst(QString::fromLatin1(p.Id), przycisk->GetText()));
    };
    // Compares the characters and not the pointers, as equal literals need not share one address.
    const auto ostatnie = [](const TPrzycisk& p) {
        return qstrcmp(p.Nazwa, "KontekstKol") == 0 || qstrcmp(p.Nazwa, "FiltrNowosci") == 0;
    };
    // The first pass skips rows without an id and the two late rows; the second takes just those
    // two and does not test Id, so both need one.
    for (const TPrzycisk& p : Przyciski)
        if (p.Id != nullptr && !ostatnie(p))
            tlumacz(p);
    for (const TPrzycisk& p : Przyciski)
        if (ostatnie(p))
            tlumacz(p);
}

// Empties the panel's layout and refills it from `Linie`. The widgets stay children of PanFiltry
// throughout, which is why findChild can still reach them once their old lines are gone. If the
// panel's layout is not a QVBoxLayout, nothing is changed.
void TFmQORWykazTowPorownanieGrupSklepow::UlozPanelFiltrow()
{
    auto* linie = qobject_cast<QVBoxLayout*>(PanFiltry->layout());
    if (linie == nullptr)
        return;
    // The inherited lines give up their controls, which go into this window's four lines.
    while (QLayoutItem* element = linie->takeAt(0)) {
        // Deleting a layout item does not delete the widget it holds, so the controls survive.
        // When the element is itself a line, the delete after this loop removes that emptied
        // layout.
        if (QLayout* linia = element->layout())
            while (QLayoutItem* w = linia->takeAt(0))
                delete w;
        delete element;
    }
    // These three have no place in `Linie`. Without a layout they would keep their old position
    // and could cover the new lines, so they are hidden.
    for (const char* nazwa : {"LblWidocznoscSkrot", "LblWidocznosc", "CbUkrycNaKasach"})
        if (auto* w = PanFiltry->findChild<QWidget*>(QString::fromLatin1(nazwa)))
            w->hide();
    for (const std::initializer_list<TGrupa>& grupy : Linie) {
        auto* linia = new TUkladLiniiFiltrow();
        linia->setSpacing(4);
        // The panel's layout takes ownership of the line here, so nothing has to delete it later.
        linie->addLayout(linia);
        for (const TGrupa& g : grupy) {
            linia->NowaGrupa();
            for (const char* nazwa : g.Nazwy) {
                QWidget* w = PanFiltry->findChild<QWidget*>(QString::fromLatin1(nazwa));
                // A control that does not exist is passed over and the rest of its group still
                // goes in.
                if (w == nullptr)
                    continue;
                // In the grouping filter, both labels get a stretch of 0 and CbGrupowanie gets 4,
                // so the list takes the line's spare width.
                const bool rozciagana = g.Rozciagana != nullptr && qstrcmp(g.Rozciagana, nazwa) == 0;
                linia->DodajKontrolke(w, rozciagana ? 4 : 0);
            }
        }
    }
}

// Shares the outer splitter's width among tree, goods and shops, starting from the current widths.
// Say the width is 1000, handles 5, minimums 150 for the tree and 200 for the others, and the tree
// now 600 wide: it is cut to 1000-5-200-5-200 = 590, goods get 1000-590-5-5-200 = 200 and shops
// the remaining 200.
void TFmQORWykazTowPorownanieGrupSklepow::PanWszystkoResize()
{
    if (CzyTrwaSkalowanie() || Splitter == nullptr || SplitTowary == nullptr)
        return;
    const int minDrzewka = PanAsortymenty->minimumWidth();
    const int minSklepow = PanSklepy->minimumWidth();
    // The goods panel is given at least the larger of the other two minimums while there is room
    // for it.
    const int m = std::max(minDrzewka, minSklepow);
    const int szerokosc = Splitter->width();
    const int uchwytTowarow = SplitTowary->handleWidth();
    // A hidden tree takes neither room nor a handle.
    const bool drzewko = !PanAsortymenty->isHidden();
    const int uchwytDrzewka = drzewko ? Splitter->handleWidth() : 0;
    int drzewo = 0;
    if (drzewko) {
        drzewo = std::max(PanAsortymenty->width(), minDrzewka);
        drzewo = std::min(drzewo, szerokosc - uchwytDrzewka - m - uchwytTowarow - minSklepow);
        // The minimum is applied after the cap, so in a narrow window, where the cap may even be
        // negative, the tree still keeps its least width.
        drzewo = std::max(drzewo, minDrzewka);
    }
    int dane = std::max(PanDane->width(), m);
    dane = std::min(dane, szerokosc - drzewo - uchwytDrzewka - uchwytTowarow - minSklepow);
    // When the cap pushes the goods panel below `m`, only its own minimum still holds.
    dane = std::max(dane, PanDane->minimumWidth());
    const int towary = std::max(0, szerokosc - drzewo - uchwytDrzewka);
    if (drzewko)
        Splitter->setSizes({drzewo, towary});
    // In a window too narrow for all minimums the two sizes add up to more than there is;
    // QSplitter then fits them to the real width itself.
    SplitTowary->setSizes({dane, std::max(minSklepow, towary - uchwytTowarow - dane)});
}

// Reacts to the outer splitter's resize, when its width() already gives the new value. Resizes are
// ignored while FPierwszePokazanie is set. The event always goes on to the base class, whose
// answer decides whether it is consumed.
bool TFmQORWykazTowPorownanieGrupSklepow::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == Splitter && zdarzenie->type() == QEvent::Resize && !FPierwszePokazanie)
        PanWszystkoResize();
    return TFmQORWykazTowarow::eventFilter(obiekt, zdarzenie);
}
