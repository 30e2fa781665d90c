/*
 * Edits one device: its header fields, assigned assortments, driver parameters, tax rate order,
 * actions and payment forms. The constructor builds the controls first and then loads the lists
 * that fill them. After that DostosujKontrolke brings values from the record to a control and
 * AkceptujKontrolke takes them back, with right 1 covering the device's fields and right 55 the
 * assortments. The device's kind and driver type decide which pages are shown, so accepting
 * another type also refreshes the pages that depend on it. Keyboard shortcuts are status-bar
 * buttons that ObsluzPrzycisk recognises by name.
 */
#include "devices/ui/FmQORFormularzKasy.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORStawkiVat.h"
#include "framework/QORWDError.h"
#include "framework/ui/LiczbaZPola.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/MemoTylkoDoOdczytu.h"
#include "platform/korvel/ui/WidocznoscZakladki.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORFormularzKasy_detail
{

const QString Sekcja = u"QorWyDok_FQorFmKs"_s;

QString Tekst(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// Guards the factory below, which is set and read through separate functions. Both live in
// function-local statics because the registration further down runs during static initialisation,
// when a plain global in another translation unit might not exist yet.
QMutex& Blokada()
{
    static QMutex blokada;
    return blokada;
}

TFmQORFormularzKasy::TFabrykaDrzewka& Drzewko()
{
    static TFmQORFormularzKasy::TFabrykaDrzewka fabryka;
    return fabryka;
}

// Hands out a copy made under the lock. The caller then runs the factory without holding the
// mutex, and replacing the stored one meanwhile cannot pull it away from under that call.
TFmQORFormularzKasy::TFabrykaDrzewka PobierzDrzewko()
{
    QMutexLocker l(&Blokada());
    return Drzewko();
}

// The constant exists for the side effect of its initialiser. The check passed along reads the
// factory when it is called, not now, so it can turn true once UstawDrzewkoAsortymentow has run.
[[maybe_unused]] const bool ZgloszonyPunktDrzewka = PunktyRejestracji::Zglos(
    u"TFmQORFormularzKasy::UstawDrzewkoAsortymentow"_s, [] { return bool(PobierzDrzewko()); });

// Per kind: the icon and the captions of a new, an active and an inactive device with their text ids.
struct TOpisRodzaju {
    const char* Ikona;
    const char* IdNowy;
    const char* Nowy;
    const char* IdAktywny;
    const char* Aktywny;
    const char* IdUsuniety;
    const char* Usuniety;
};

// The rows follow the kind numbers, kind 1 first, and OpisRodzaju indexes them by position. A new
// kind needs its row at the matching place and a wider range check there.
const TOpisRodzaju Rodzaje[] = {
    {"Kasa", "str", "Nowa kasa fiskalna", "str_00002", "Kasa fiskalna", "str_00001",
     "Usunięta kasa fiskalna"},
    {"Waga", "str_00003", "Nowa waga metkująca", "str_00005", "Waga metkująca", "str_00004",
     "Usunięta waga metkująca"},
    {"Talvoprint", "str_00006", "Nowa drukarka fiskalna", "str_00008", "Drukarka fiskalna", "str_00007",
     "Usunięta drukarka fiskalna"},
    {"Sprawdzarka", "str_00009", "Nowa sprawdzarka cen", "str_00011", "Sprawdzarka cen", "str_00010",
     "Usunięta sprawdzarka cen"},
    {"Licznik", "str_00015", "Nowy licznik klientów", "str_00017", "Licznik klientów", "str_00016",
     "Usunięty licznik klientów"},
    {"Sprawdzarka", "str_00012", "Nowe elektroniczne etykiety", "str_00014", "Elektroniczne etykiety",
     "str_00013", "Usunięte elektroniczne etykiety"},
};

// Kind 3 reads row 2, the fiscal printer. A kind outside 1 to 6 gets the first row, so the icon
// and the title have something to show for it.
const TOpisRodzaju& OpisRodzaju(int rodzaj)
{
    return Rodzaje[rodzaj >= 1 && rodzaj <= 6 ? rodzaj - 1 : 0];
}

// The status-bar buttons the window adds: name, design text, shortcut, text id.
struct TPrzycisk {
    const char* Nazwa;
    const char* Tekst;
    QKeyCombination Skrot;
    const char* Id;
};

// The names are keys: ObsluzPrzycisk compares them as text, so a name changed here must be changed
// there too. Several rows carry their own name as the default text; ZbudujPrzyciski leaves those
// buttons invisible and they serve just their shortcuts.
const TPrzycisk Przyciski[] = {
    {"Ins", "Zazn. wszystkie", Qt::Key_Insert, "StatBarButtons1Text_00008"},
    {"Del", "Odzn. wszystkie", Qt::Key_Delete, "StatBarButtons1Text_00009"},
    {"SciagnijStawki", "Ściągnij stawki z urządzenia", Qt::CTRL | Qt::Key_F7, "StatBarButtons1Text_00010"},
    {"PrevTab", "Poprz. zakładka", Qt::SHIFT | Qt::Key_F11, "StatBarButtons1Text_00011"},
    {"PrevTabInaczej", "Poprzednia zakładka", Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab,
     "StatBarButtons1Text_00012"},
    {"NextTab", "Zmiana zakładki", Qt::Key_F11, "StatBarButtons1Text_00013"},
    {"NextTabInaczej", "Następna zakładka", Qt::CTRL | Qt::Key_Tab, "StatBarButtons1Text_00014"},
    {"TabAsortymenty", "TabAsortymenty", Qt::Key_F5, "StatBarButtons1Text_00015"},
    {"TabParametry", "TabParametry", Qt::Key_F6, "StatBarButtons1Text_00016"},
    {"TabStawki", "TabStawki", Qt::Key_F7, "StatBarButtons1Text_00017"},
    {"TestPolaczenia", "TestPolaczenia", Qt::CTRL | Qt::Key_1, "StatBarButtons1Text_00018"},
    {"TabFormyPlatnosciKasix", "TabFormyPlatnosciKasix", Qt::Key_F8, "StatBarButtonsTabFormyText"},
};

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int dlugosc)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setMaxLength(dlugosc);
    return e;
}

QWidget* Strona(QTabWidget* zakladki, const char* nazwa, const QString& tytul)
{
    // Created without a parent because addTab gives the page to the tab widget, which then owns
    // it.
    auto* s = new QWidget;
    s->setObjectName(QString::fromLatin1(nazwa));
    zakladki->addTab(s, tytul);
    return s;
}

} // namespace FmQORFormularzKasy_detail

namespace fk = FmQORFormularzKasy_detail;

// A window asks for the factory once, in its constructor, so a change here affects windows opened
// later and not those already on screen.
void TFmQORFormularzKasy::UstawDrzewkoAsortymentow(TFabrykaDrzewka fabryka)
{
    QMutexLocker l(&fk::Blokada());
    fk::Drzewko() = std::move(fabryka);
}

TFmQORFormularzKasy::TFmQORFormularzKasy(QWidget* owner, TDmQORKasa* kasa)
    : TFmQORFormularzElementu(owner, kasa),
      ListaMagazynow(TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, Wykazy)),
      StawkiVat(std::make_unique<TQORStawkiVat>()),
      ListaAsortymentow(TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, Wykazy)),
      ListaFormPlatnosci(TDmQORWDBase::Utworz<TDmQORListaFormPlatnosciKASIX>(nullptr, Wykazy))
{
    setObjectName(u"FmQORFormularzKasy"_s);
    // The three steps depend on each other's results: the header creates PgCtrl, the pages are
    // added to it, and the loading below fills boxes and grids made by both.
    ZbudujNaglowek();
    ZbudujZakladki();
    ZbudujPrzyciski();
    // Decided once from the device's kind. The filling of CbTyp and the later lookups by row must
    // use this same value, or a row would point at a different driver.
    RodzajSterownika = TDmQORKasa::PodajRodzajSterownika(PodajKase().PodajRodzaj());
    StawkiVat->WczytajZBazy(*Wykazy->PodajBazeDanych());
    Wykazy->OdswiezBuforTowarow(true);

    // The options and the sorting are set before Wczytaj so that the load runs with them.
    ListaAsortymentow->Ilosci = true;
    ListaAsortymentow->PseudoGalezie = true;
    ListaAsortymentow->UstawPoleSortowania(u"Nazwa"_s);
    ListaAsortymentow->UstawKierunekSortowania(true);
    ListaAsortymentow->Wczytaj();
    TMacSetOfIntegers istniejace;
    ListaAsortymentow->PodajWszystkieId(istniejace);
    TMacSetOfCoords& przydzial = PodajKase().Asortymenty;
    // Drops assignments to assortments that the list no longer holds; the second value of a pair
    // is the assortment id. Going from the end keeps the indexes still to be visited valid after
    // Delete.
    for (int i = przydzial.GetCount() - 1; i >= 0; --i)
        if (!istniejace.Contains(przydzial.GetValues(i).second))
            przydzial.Delete(i);
    // The tree is optional. With no factory set, or one that returns nothing, the page stays
    // without a tree, and code elsewhere tests the pointer before using it.
    if (const TFabrykaDrzewka fabryka = fk::PobierzDrzewko()) {
        DrzewkoAsortymentow = fabryka(*ListaAsortymentow, PanAsortymenty);
        if (DrzewkoAsortymentow) {
            // The callbacks capture this window, and the tree works on ListaAsortymentow by
            // reference, so it must not outlive either of them; the destructor sees to that.
            DrzewkoAsortymentow->OnPodajZaznaczone = [this] { return PodajZaznaczoneAsortymenty(); };
            DrzewkoAsortymentow->OnZmianaZaznaczenia = [this] { OdswiezSumyKodow(); };
            DrzewkoAsortymentow->UstawTylkoOdczyt(!CzyMaPrawoAsortymentow());
        }
    }

    ListaMagazynow->UstawPoleSortowania(u"Nazwa"_s);
    ListaMagazynow->Wczytaj();
    // Row i of the box is row i of the warehouse list. PozycjaMagazynu and AkceptujKontrolke
    // translate between the two by index alone, so the list must not be sorted or reloaded without
    // refilling the box.
    for (int i = 0; i < ListaMagazynow->PodajIlosc(); ++i) {
        ListaMagazynow->UstawPozycje(i);
        QString opis;
        ListaMagazynow->PodajOpisElementu(opis);
        CbMagazyn->addItem(opis);
    }
    // Row 0 stands for no driver, which shifts the drivers by one: the driver at index 4 sits in
    // row 5. DostosujKontrolke adds this one and AkceptujKontrolke subtracts it.
    CbTyp->addItem(fk::Tekst("CbTypItemsAdd", "<nie wybrany>"));
    const TQORListaSterownikow* sterowniki = Wykazy->ListaSterownikow;
    for (int i = 0; i < PodajLiczbeSterownikow(sterowniki, RodzajSterownika); ++i)
        CbTyp->addItem(PodajSterownik(sterowniki, RodzajSterownika, i)->Nazwa);
    // The grid receives a pointer to the record's own configuration, not a copy made here, so the
    // record has to stay alive as long as the grid uses it.
    GrParametry->SetConfig(&PodajKase().CfgWlasne);

    PgCtrl->setCurrentWidget(TsAsortymenty);
    UstawWidocznoscZakladek(true);
    if (DrzewkoAsortymentow)
        DrzewkoAsortymentow->OdswiezDrzewko();
    const int rodzaj = PodajKase().PodajRodzaj();
    // The unique number is offered only for kinds 1 and 3; for the others its label and edit stay
    // hidden.
    if (rodzaj != 1 && rodzaj != 3) {
        LblNrUnikatowy->hide();
        EdNrUnikatowy->hide();
    }
    ListaFormPlatnosci->Wczytaj();
    setMinimumSize(630, 480);
}

TFmQORFormularzKasy::~TFmQORFormularzKasy()
{
    // The body of a destructor runs before the members are destroyed, so the tree goes while the
    // list and the panel it was built on still exist.
    DrzewkoAsortymentow.reset();
}

// Lays out the fields in a grid whose third column stretches, and ends by creating the empty
// PgCtrl that ZbudujZakladki fills.
void TFmQORFormularzKasy::ZbudujNaglowek()
{
    QWidget* obszar = PodajObszar();
    auto* uklad = new QVBoxLayout(obszar);
    uklad->setContentsMargins(8, 8, 8, 4);
    auto* naglowek = new QGridLayout;
    uklad->addLayout(naglowek);
    Image2 = new QLabel(obszar);
    Image2->setObjectName(u"Image2"_s);
    Image2->setFixedSize(TQORBazaDanych::SkalujOdleglosc(32), TQORBazaDanych::SkalujOdleglosc(32));
    naglowek->addWidget(Image2, 0, 0, 2, 1, Qt::AlignTop);
    LblNumer = fk::Etykieta(obszar, "LblNumer", fk::Tekst("LblNumerCaption", "Numer:"));
    // Long enough for any number the record stores, in the grouped form a clerk types.
    EdNumer = fk::Pole(obszar, "EdNumer", DlugoscPolaLiczby(0, std::numeric_limits<int>::max()));
    EdNumer->setFixedWidth(TQORBazaDanych::SkalujOdleglosc(60));
    LblNazwa = fk::Etykieta(obszar, "LblNazwa", fk::Tekst("LblNazwaCaption", "Nazwa:"));
    // The record holds names, workstations and unique numbers to the columns' lengths: what the edits take is
    // what is stored.
    EdNazwa = fk::Pole(obszar, "EdNazwa", TDmQORKasa::DlugoscTekstu);
    auto* wiersz1 = new QHBoxLayout;
    wiersz1->addWidget(EdNumer);
    wiersz1->addWidget(LblNazwa);
    wiersz1->addWidget(EdNazwa, 1);
    naglowek->addWidget(LblNumer, 0, 1);
    naglowek->addLayout(wiersz1, 0, 2);
    LblNumerStanowiska = fk::Etykieta(obszar, "LblNumerStanowiska",
                                      fk::Tekst("LblNumerCaption_00001", "Komunikacja ze stanowiska:"));
    EdStanowisko = fk::Pole(obszar, "EdStanowisko", TDmQORKasa::DlugoscTekstu);
    naglowek->addWidget(LblNumerStanowiska, 1, 1);
    naglowek->addWidget(EdStanowisko, 1, 2);
    LblNrUnikatowy = fk::Etykieta(obszar, "LblNrUnikatowy", u"Numer unikatowy:"_s);
    EdNrUnikatowy = fk::Pole(obszar, "EdNrUnikatowy", TDmQORKasa::DlugoscNrUnikatowego);
    naglowek->addWidget(LblNrUnikatowy, 2, 1);
    naglowek->addWidget(EdNrUnikatowy, 2, 2);
    LblMagazyn = fk::Etykieta(obszar, "LblMagazyn", fk::Tekst("LblMagazCaption", "Magazyn dla dokumentów:"));
    CbMagazyn = new QComboBox(obszar);
    CbMagazyn->setObjectName(u"CbMagazyn"_s);
    naglowek->addWidget(LblMagazyn, 3, 1);
    naglowek->addWidget(CbMagazyn, 3, 2);
    LblTyp = fk::Etykieta(obszar, "LblTyp", fk::Tekst("LblTypCaption", "Typ urządzenia (sterownik):"));
    CbTyp = new QComboBox(obszar);
    CbTyp->setObjectName(u"CbTyp"_s);
    CbTyp->setMaxVisibleItems(16);
    naglowek->addWidget(LblTyp, 4, 1);
    naglowek->addWidget(CbTyp, 4, 2);
    LblDodOpis =
        fk::Etykieta(obszar, "LblDodOpis", fk::Tekst("LblDodOpCaption", "Dodatkowy opis sterownika:"));
    MemDodOpis = new QPlainTextEdit(obszar);
    MemDodOpis->setObjectName(u"MemDodOpis"_s);
    UstawMemoTylkoDoOdczytu(*MemDodOpis, true);
    // The driver's note reads as a hint, not as something to type into.
    QPalette podpowiedz = MemDodOpis->palette();
    podpowiedz.setColor(QPalette::Base, podpowiedz.color(QPalette::ToolTipBase));
    podpowiedz.setColor(QPalette::Text, podpowiedz.color(QPalette::ToolTipText));
    MemDodOpis->setPalette(podpowiedz);
    MemDodOpis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemDodOpis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room for three lines of the current font plus 10 pixels for frame and margins, so the height
    // follows the font while the pages below keep the remaining space.
    MemDodOpis->setFixedHeight(MemDodOpis->fontMetrics().lineSpacing() * 3 + 10);
    naglowek->addWidget(LblDodOpis, 5, 1, Qt::AlignTop);
    naglowek->addWidget(MemDodOpis, 5, 2);
    naglowek->setColumnStretch(2, 1);
    // The textEdited signal comes from typing and not from setText, so filling the edits from the
    // record does not set off this refresh.
    for (QLineEdit* e : {EdNumer, EdNazwa, EdStanowisko, EdNrUnikatowy}) {
        PowiazZmiane(e);
        connect(e, &QLineEdit::textEdited, this, [this] { UstawStanKontrolek(); });
    }
    PowiazZmiane(CbMagazyn);
    PowiazZmiane(CbTyp);
    LblNazwa->setBuddy(EdNazwa);
    PgCtrl = new QTabWidget(obszar);
    PgCtrl->setObjectName(u"PgCtrl"_s);
    uklad->addWidget(PgCtrl, 1);
}

// Creates the pages in tab order and connects the grids to the window's methods. It needs PgCtrl
// from ZbudujNaglowek and loads no data: texts, row counts and visibility are set later from the
// record.
void TFmQORFormularzKasy::ZbudujZakladki()
{
    TsAsortymenty = fk::Strona(PgCtrl, "TsAsortymenty", fk::Tekst("TsAsortyCaption", "Asortymenty"));
    auto* ukladAs = new QVBoxLayout(TsAsortymenty);
    PanAsortymenty = new QFrame(TsAsortymenty);
    PanAsortymenty->setObjectName(u"PanAsortymenty"_s);
    // The layout installs itself on the frame, which then owns it, so no pointer is kept.
    new QVBoxLayout(PanAsortymenty);
    ukladAs->addWidget(PanAsortymenty, 1);
    auto* razem = new QHBoxLayout;
    ukladAs->addLayout(razem);
    LblRazemKodow = fk::Etykieta(TsAsortymenty, "LblRazemKodow",
                                 fk::Tekst("LblRazemCaption", "Razem kodów przydzielonych (z usługami):"));
    MEdRazemKodow = fk::Pole(TsAsortymenty, "MEdRazemKodow", 12);
    LblRazemWazonych = fk::Etykieta(TsAsortymenty, "LblRazemWazonych",
                                    fk::Tekst("LblRazemCaption_00001", ", w tym kodów ważonych:"));
    MEdRazemWazonych = fk::Pole(TsAsortymenty, "MEdRazemWazonych", 12);
    // Both sums are calculated and not entered, hence read-only and disabled for everybody,
    // whatever rights the user has.
    for (QLineEdit* e : {MEdRazemKodow, MEdRazemWazonych}) {
        e->setReadOnly(true);
        e->setEnabled(false);
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(TQORBazaDanych::SkalujOdleglosc(80));
    }
    razem->addWidget(LblRazemKodow);
    razem->addWidget(MEdRazemKodow);
    razem->addWidget(LblRazemWazonych);
    razem->addWidget(MEdRazemWazonych);
    razem->addStretch(1);

    TsParametry = fk::Strona(PgCtrl, "TsParametry", fk::Tekst("TsParameCaption", "Parametry"));
    auto* ukladPar = new QVBoxLayout(TsParametry);
    ukladPar->setSpacing(0);
    HdParametry = new TMHeader(TsParametry);
    HdParametry->setObjectName(u"HdParametry"_s);
    HdParametry->GetSections().Add(u"ParNazwa"_s, fk::Tekst("HdParameSections1Title_00001", "Parametr"), 250);
    HdParametry->GetSections().Add(u"ParWartosc"_s, fk::Tekst("HdParameSections1Title_00002", "Wartość"),
                                   250);
    ukladPar->addWidget(HdParametry);
    GrParametry = new TMCfgGrid(TsParametry);
    GrParametry->setObjectName(u"GrParametry"_s);
    // The header above is the grid's: its sections give the columns' widths and scroll with them, and the
    // grid's own would repeat it.
    GrParametry->horizontalHeader()->hide();
    GrParametry->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    GrParametry->horizontalHeader()->setStretchLastSection(false);
    HdParametry->Attach(GrParametry);
    ukladPar->addWidget(GrParametry, 1);
    connect(GrParametry, &TMCfgGrid::itemChanged, this, [this] { UstawStanKontrolek(); });

    TsStawki = fk::Strona(PgCtrl, "TsStawki", fk::Tekst("TsStawkiCaption", "Kolejność stawek"));
    auto* ukladSt = new QHBoxLayout(TsStawki);
    auto* lewa = new QGridLayout;
    ukladSt->addLayout(lewa, 1);
    LblDodawacSymbol1 = fk::Etykieta(TsStawki, "LblDodawacSymbol1",
                                     fk::Tekst("LblDodawCaption", "Dodawać symbol stawki do nazwy towaru:"));
    CbDodawacSymbol = new QComboBox(TsStawki);
    CbDodawacSymbol->setObjectName(u"CbDodawacSymbol"_s);
    // The row order carries the value: row 0 is no and row 1 is yes, and both directions of the
    // exchange with the record depend on it. A translation must keep the two lines in this order.
    CbDodawacSymbol->addItems(fk::Tekst("CbDodawaItems", "nie\ntak").split(u'\n'));
    PowiazZmiane(CbDodawacSymbol);
    auto* uwaga = fk::Etykieta(
        TsStawki, "LblDodawacSymbol2",
        fk::Tekst("LblDodawCaption_00001", "Uwaga: włączenie tej opcji wydłuża wysyłane na drukarkę") +
            u'\n' + fk::Tekst("LblDodawCaption_00002", "nazwy skrócone towarów o 1 znak."));
    QFont drobna = uwaga->font();
    drobna.setItalic(true);
    uwaga->setFont(drobna);
    uwaga->setStyleSheet(u"color: navy"_s);
    LblSciagnijStawki = fk::Etykieta(TsStawki, "LblSciagnijStawki",
                                     fk::Tekst("LblSciagCaption", "Ściągnij stawki z urządzenia:"));
    SbSciagnijStawki = new QToolButton(TsStawki);
    SbSciagnijStawki->setObjectName(u"SbSciagnijStawki"_s);
    SbSciagnijStawki->setText(u"Ctrl+F7"_s);
    PowiazPrzycisk(SbSciagnijStawki, [this] { SbSciagnijStawkiClick(); });
    lewa->addWidget(LblDodawacSymbol1, 0, 0);
    lewa->addWidget(CbDodawacSymbol, 0, 1);
    lewa->addWidget(uwaga, 1, 0, 1, 2);
    lewa->addWidget(LblSciagnijStawki, 2, 0);
    lewa->addWidget(SbSciagnijStawki, 2, 1, Qt::AlignLeft);
    lewa->setRowStretch(3, 1);
    auto* panStawki = new QWidget(TsStawki);
    panStawki->setObjectName(u"PanStawki"_s);
    auto* ukladPanelu = new QVBoxLayout(panStawki);
    ukladPanelu->setContentsMargins(0, 0, 0, 0);
    ukladPanelu->setSpacing(0);
    HdStawki = new TMHeader(panStawki);
    HdStawki->setObjectName(u"HdStawki"_s);
    HdStawki->GetSections().Add(u"Pozycja"_s, fk::Tekst("HdStawkiSections1Title_00001", "Pozycja"), 80);
    HdStawki->GetSections().Add(u"Wartosc"_s, fk::Tekst("HdStawkiSections1Title_00002", "Wartość"), 120, true,
                                false, Qt::AlignRight | Qt::AlignVCenter);
    GrStawki = new TMTextGrid(panStawki, HdStawki, u"GrStawki"_s);
    ukladPanelu->addWidget(HdStawki);
    ukladPanelu->addWidget(GrStawki, 1);
    panStawki->setFixedWidth(TQORBazaDanych::SkalujOdleglosc(220));
    ukladSt->addWidget(panStawki);
    GrStawki->OnGetText = [this](int k, int w, QString& t) { GrStawkiGetText(k, w, t); };
    GrStawki->OnGetEditText = [this](int k, int w, QString& t) { GrStawkiGetEditText(k, w, t); };
    // Without right 1 the order is only shown: no cell editor opens.
    GrStawki->OnGetEditStyle = [this](int k, int) {
        return k == 1 && CzyMaPrawoEdycji() ? int(TMTextGrid::esPickList) : int(TMTextGrid::esNone);
    };
    GrStawki->OnGetDropList = [this](int k, int w, QStringList& l) { GrStawkiGetDropList(k, w, l); };
    GrStawki->OnAcceptText = [this](int k, int w, const QString& t, int) { GrStawkiAcceptText(k, w, t); };
    // Only the value column is affected: a position for which the record reports no rate order is
    // centred, and the rest keep the column's right alignment.
    GrStawki->OnGetAlignment = [this](int k, int w, Qt::Alignment& a) {
        if (k == 1 && !PodajKase().CzyJestKolejnoscStawek(w))
            a = Qt::AlignCenter;
    };
    GrStawki->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    // The first column holds just the position, so moving into it is redirected to the value
    // beside it.
    GrStawki->OnNavigation = [](int& kolumna, int&) {
        if (kolumna == 0)
            kolumna = 1;
    };

    TsInne = fk::Strona(PgCtrl, "TsInne", fk::Tekst("TsInneCaption", "Inne ustawienia"));
    auto* ukladInne = new QVBoxLayout(TsInne);
    // Builds one framed row with a label and a button and hands both back through the reference
    // parameters. It captures locals by reference, so it must not be stored beyond this function.
    const auto panel = [&](const char* nazwa, const QString& tekst, QLabel*& etykieta, QToolButton*& przycisk,
                           const QString& skrot) {
        auto* p = new QFrame(TsInne);
        p->setObjectName(QString::fromLatin1(nazwa));
        p->setFrameShape(QFrame::StyledPanel);
        auto* u = new QHBoxLayout(p);
        etykieta = new QLabel(tekst, p);
        przycisk = new QToolButton(p);
        przycisk->setText(skrot);
        u->addWidget(etykieta, 1);
        u->addWidget(przycisk);
        ukladInne->addWidget(p);
        return p;
    };
    QLabel* lblTest = nullptr;
    PanTestPolaczenia = panel("PanTestPolaczenia", fk::Tekst("PanTestPCaption", "Test połączenia"), lblTest,
                              SbTestPolaczenia, u"Ctrl+1"_s);
    SbTestPolaczenia->setObjectName(u"SbTestPolaczenia"_s);
    PowiazPrzycisk(SbTestPolaczenia, [this] { SbTestPolaczeniaClick(); });
    // Ctrl+1 belongs to the connection test, so action k takes Ctrl+(k + 2): the first panel,
    // PanAkcja1, gets Ctrl+2 and the seventh Ctrl+8. The labels start empty here. The lambda
    // copies k because the loop variable is gone by the time of a click.
    for (int k = 0; k < 7; ++k) {
        const QByteArray nazwa = "PanAkcja" + QByteArray::number(k + 1);
        PanAkcja[k] = panel(nazwa.constData(), QString(), LblAkcja[k], SbAkcja[k], u"Ctrl+%1"_s.arg(k + 2));
        SbAkcja[k]->setObjectName(u"SbAkcja%1"_s.arg(k + 1));
        PowiazPrzycisk(SbAkcja[k], [this, k] { WykonajAkcje(k); });
    }
    ukladInne->addStretch(1);

    TSFormPlatnKasix =
        fk::Strona(PgCtrl, "TSFormPlatnKasix", fk::Tekst("TSFormPlCaption", "Formy płatności Kasix"));
    auto* ukladFp = new QVBoxLayout(TSFormPlatnKasix);
    ukladFp->setSpacing(0);
    HeaderFormPlatnKasix = new TMHeader(TSFormPlatnKasix);
    HeaderFormPlatnKasix->setObjectName(u"HeaderFormPlatnKasix"_s);
    TMSections& s = HeaderFormPlatnKasix->GetSections();
    const auto srodek = Qt::AlignHCenter | Qt::AlignVCenter;
    s.Add(u"ParNazwa"_s, fk::Tekst("HeaderFoSectionsParNazwaTitle", "Id"), 50, false, false,
          Qt::AlignRight | Qt::AlignVCenter);
    s.Add(u"Nazwa"_s, fk::Tekst("HeaderFoSectionsNazwaTitle", "Nazwa"), 210, true, false);
    s.Add(u"Typ"_s, fk::Tekst("HeaderFoSectionsTypTitle", "Typ"), 200, true, false);
    s.Add(u"Reszta"_s, fk::Tekst("HeaderFoSectionsResztaTitle", "Reszta"), 90, true, false, srodek);
    s.Add(u"Autoryzacja"_s, fk::Tekst("HeaderFoSectionsAutoryzaTitle", "Autoryzacja"), 90, true, false,
          srodek);
    s.Add(u"Ukryta"_s, fk::Tekst("HeaderFoSectionsUkrytaTitle", "Ukryta"), 70, true, true, srodek);
    GrDaneFormyPlatn = new TMTextGrid(TSFormPlatnKasix, HeaderFormPlatnKasix, u"GrDaneFormyPlatn"_s);
    ukladFp->addWidget(HeaderFormPlatnKasix);
    ukladFp->addWidget(GrDaneFormyPlatn, 1);
    GrDaneFormyPlatn->OnGetText = [this](int k, int w, QString& t) { GrDaneFormyPlatnGetText(k, w, t); };
    GrDaneFormyPlatn->OnGetEditStyle = [this](int k, int) {
        // The column is recognised by its section name, not its number, so adding a column before
        // it does not move the check box. A missing section yields no editor.
        const TMSection* sekcja = HeaderFormPlatnKasix->GetSections().GetItem(k);
        return sekcja != nullptr && sekcja->GetName() == u"Ukryta"_s ? int(TMTextGrid::esCheckBox)
                                                                     : int(TMTextGrid::esNone);
    };
    GrDaneFormyPlatn->OnGetCheckState = [this](int k, int w, bool& z, bool& m) {
        GrDaneFormyPlatnGetCheckState(k, w, z, m);
    };
    GrDaneFormyPlatn->OnButtonClick = [this](int k, int w, bool z) { GrDaneFormyPlatnButtonClick(k, w, z); };
    connect(PgCtrl, &QTabWidget::currentChanged, this, [this] { GrParametry->Odswiez(); });
}

// Adds the window's own buttons, then the seven actions, then replaces the captions of buttons the
// base class may already have put on the bar. Names given here are what ObsluzPrzycisk later
// tests.
void TFmQORFormularzKasy::ZbudujPrzyciski()
{
    for (const fk::TPrzycisk& p : fk::Przyciski) {
        const QString nazwa = QString::fromLatin1(p.Nazwa);
        // Ins and Del alone start visible, and ModyfikujPrzyciski shows or hides them afterwards.
        // The others exist for their shortcuts.
        const bool widoczny = nazwa == u"Ins"_s || nazwa == u"Del"_s;
        StatBar->AddButton(nazwa, fk::Tekst(p.Id, p.Tekst), QKeySequence(p.Skrot), widoczny);
    }
    // The text ids continue the numbering of the table: 19 + k padded to five digits gives _00019
    // for the first action and _00025 for the seventh. The shortcuts count from Ctrl+2 in step
    // with the button captions set in ZbudujZakladki.
    for (int k = 0; k < 7; ++k)
        StatBar->AddButton(
            u"Akcja%1"_s.arg(k + 1),
            TMLgTools::GetString(fk::Sekcja, u"StatBarButtons1Text_%1"_s.arg(19 + k, 5, 10, QLatin1Char('0')),
                                 u"Akcja%1"_s.arg(k + 1)),
            QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_2 + k)), false);
    static const char* const Bazowe[][2] = {
        {"OK", "StatBarButtons1Text_00001"},        {"Zastosuj", "StatBarButtons1Text_00002"},
        {"Anuluj", "StatBarButtons1Text_00003"},    {"PrevCtrl", "StatBarButtons1Text_00004"},
        {"NextCtrl", "StatBarButtons1Text_00005"},  {"Enter", "StatBarButtons1Text_00006"},
        {"CtrlEnter", "StatBarButtons1Text_00007"},
    };
    // A button that is not on the bar is skipped, and the present caption serves as the default
    // text for the translation.
    for (const auto& b : Bazowe)
        if (TMStatusButton* p = StatBar->FindButton(QString::fromLatin1(b[0])))
            p->SetText(TMLgTools::GetString(fk::Sekcja, QString::fromLatin1(b[1]), p->GetText()));
}

// The constructor takes only a TDmQORKasa, which is what makes the unchecked cast valid.
TDmQORKasa& TFmQORFormularzKasy::PodajKase() const
{
    return *static_cast<TDmQORKasa*>(Element);
}

bool TFmQORFormularzKasy::CzyMaPrawoEdycji()
{
    return Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(1);
}

bool TFmQORFormularzKasy::CzyMaPrawoAsortymentow()
{
    return Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(55);
}

bool TFmQORFormularzKasy::CzyMoznaZapisac()
{
    // Either right is enough to save the window. Holding one does not open the other's data, so
    // each place that changes something has to check its own right, 1 or 55.
    return CzyMaPrawoAsortymentow() || CzyMaPrawoEdycji();
}

// The argument separates what depends on the kind alone, set once at opening, from what also
// follows the driver type and is worked out again after each change of type. For kind 3 with a
// Kasix driver the payment forms page appears while rates and parameters are hidden; with a driver
// outside both families it is the reverse.
void TFmQORFormularzKasy::UstawWidocznoscZakladek(bool wszystkie)
{
    const int rodzaj = PodajKase().PodajRodzaj();
    const QString typ = PodajKase().PodajTyp();
    const bool rodzina = TDmQORKasa::CzySterownikKasix(typ) || TDmQORKasa::CzySterownikMPos(typ);
    const bool formy = (rodzaj == 1 || rodzaj == 3) && rodzina;
    if (wszystkie) {
        UstawWidocznoscZakladki(*PgCtrl, PgCtrl->indexOf(TsAsortymenty), rodzaj != 5);
        // The actions page also needs a communication status handler in Wykazy; without one it
        // stays hidden for every kind.
        UstawWidocznoscZakladki(*PgCtrl, PgCtrl->indexOf(TsInne),
                                bool(Wykazy->OnStatusKomunikacji) && rodzaj >= 1 && rodzaj <= 6 &&
                                    rodzaj != 3);
    }
    UstawWidocznoscZakladki(*PgCtrl, PgCtrl->indexOf(TsStawki), rodzaj == 3 && !rodzina);
    UstawWidocznoscZakladki(*PgCtrl, PgCtrl->indexOf(TSFormPlatnKasix), formy);
    UstawWidocznoscZakladki(*PgCtrl, PgCtrl->indexOf(TsParametry), !formy);
}

bool TFmQORFormularzKasy::CzyZakladkaWidoczna(QWidget* strona) const
{
    // Asks for the page's tab, not for the page widget, because a page that is merely not the
    // current one is invisible as a widget and still reachable.
    return PgCtrl->isVisible() && PgCtrl->isTabVisible(PgCtrl->indexOf(strona));
}

void TFmQORFormularzKasy::Aktywuj(QWidget* strona)
{
    PgCtrl->setCurrentWidget(strona);
}

void TFmQORFormularzKasy::PrzelaczZakladke(bool naprzod)
{
    const int n = PgCtrl->count();
    int i = PgCtrl->currentIndex();
    for (int krok = 0; krok < n; ++krok) {
        // Adding n - 1 steps back by one without going negative: from page 0 of 5 the result is 4.
        // Hidden pages are passed over, and n steps at most bring the search back to its start, so
        // it ends even when no tab is visible.
        i = (i + (naprzod ? 1 : n - 1)) % n;
        if (PgCtrl->isTabVisible(i)) {
            PgCtrl->setCurrentIndex(i);
            return;
        }
    }
}

// Returns the row in the warehouse list, which is also the row in CbMagazyn, or -1 for a negative
// or unknown id. The search may move the list's current position, so callers that need a
// particular row set it themselves.
int TFmQORFormularzKasy::PozycjaMagazynu(int magId)
{
    return magId >= 0 && ListaMagazynow->ZnajdzElement(magId, -1) ? ListaMagazynow->PodajPozycje() : -1;
}

void TFmQORFormularzKasy::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORKasa& kasa = PodajKase();
    const bool edycja = CzyMaPrawoEdycji();
    if (kontrolka == EdNumer) {
        // A number of zero or less means none and shows as an empty field. CzyKontrolkaZmieniona
        // compares with the same expression, so the two must change together.
        EdNumer->setText(kasa.PodajNumer() > 0 ? QString::number(kasa.PodajNumer()) : QString());
        EdNumer->setEnabled(edycja);
    } else if (kontrolka == EdNazwa) {
        EdNazwa->setText(kasa.PodajNazwe());
        EdNazwa->setEnabled(edycja);
    } else if (kontrolka == EdNrUnikatowy) {
        EdNrUnikatowy->setText(kasa.PodajNrUnikatowy());
        EdNrUnikatowy->setEnabled(edycja);
    } else if (kontrolka == EdStanowisko) {
        // The name is shown trimmed and filtered, so the text may differ from the stored one.
        // CzyKontrolkaZmieniona repeats both steps; otherwise such a name would count as edited
        // straight after opening.
        QString stanowisko = kasa.PodajStanowisko().trimmed();
        TQORBazaDanych::FiltrujNazweStanowiska(stanowisko);
        EdStanowisko->setText(stanowisko);
        EdStanowisko->setEnabled(edycja);
    } else if (kontrolka == CbMagazyn) {
        CbMagazyn->setCurrentIndex(PozycjaMagazynu(kasa.PodajMagId()));
        CbMagazyn->setEnabled(edycja);
    } else if (kontrolka == CbTyp) {
        int pozycja = -1;
        // An empty type skips the search. Both an empty type and one no driver matches lead to row
        // 0 and an empty note, while a match at position 2 selects row 3.
        TQORSterownik* s = kasa.PodajTyp().trimmed().isEmpty()
                               ? nullptr
                               : ZnajdzSterownikWgTypu(Wykazy->ListaSterownikow, RodzajSterownika,
                                                       kasa.PodajTyp(), &pozycja);
        CbTyp->setCurrentIndex(s != nullptr ? pozycja + 1 : 0);
        CbTyp->setEnabled(edycja);
        MemDodOpis->setPlainText(s != nullptr ? PodajDodatkowyOpisSterownika(s) : QString());
        const QString typ = kasa.PodajTyp();
        // The same page serves several drivers, so its title is set here from the type, together
        // with the box that changes it.
        PgCtrl->setTabText(PgCtrl->indexOf(TSFormPlatnKasix),
                           typ == u"DF_MPOS"_s ? fk::Tekst("TFmQORFoDostosujstr", "Formy płatności mPOS")
                           : typ == u"DF_MPOS_K17"_s
                               ? fk::Tekst("TFmQORFoDostosujstr_00001", "Formy płatności Next")
                               : fk::Tekst("TFmQORFoDostosujstr_00002", "Formy płatności Kasix"));
    } else if (kontrolka == GrParametry) {
        // Set again on each refresh, so that after a change of type the grid is rebuilt from the
        // record's configuration as it then stands.
        GrParametry->SetConfig(&kasa.CfgWlasne);
        GrParametry->setEnabled(edycja);
    } else if (kontrolka == CbDodawacSymbol) {
        CbDodawacSymbol->setCurrentIndex(kasa.CzyDodawacSymbolStawki() ? 1 : 0);
        // The symbol option applies to fiscal printers, kind 3, and stays disabled for other kinds
        // even with right 1. AkceptujKontrolke tests the kind as well.
        CbDodawacSymbol->setEnabled(edycja && kasa.PodajRodzaj() == 3);
    } else if (kontrolka == GrStawki) {
        DostosujStawki();
    } else if (kontrolka == TsInne) {
        DostosujInne();
    } else if (kontrolka == GrDaneFormyPlatn) {
        // The row count has to match the list before painting, because the cells fetch their texts
        // by row number.
        GrDaneFormyPlatn->SetRowCount(ListaFormPlatnosci->PodajIlosc());
        GrDaneFormyPlatn->Repaint();
    } else if (kontrolka == MEdRazemKodow) {
        MEdRazemKodow->setText(MEdRazemKodowGetText());
    } else if (kontrolka == MEdRazemWazonych) {
        MEdRazemWazonych->setText(MEdRazemWazonychGetText());
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

// The reverse of DostosujKontrolke: takes one control's content into the record. Without right 1
// the record is left alone, but the base class is still called. The assortments are not handled
// here, as the tree and ObsluzPrzycisk change them directly.
void TFmQORFormularzKasy::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORKasa& kasa = PodajKase();
    if (CzyMaPrawoEdycji()) {
        if (kontrolka == EdNumer) {
            // Text that is no whole number becomes -1, which DostosujKontrolke shows as an empty
            // field.
            kasa.UstawNumer(CalkowitaZPola(EdNumer->text()).value_or(-1));
        } else if (kontrolka == EdNazwa) {
            kasa.UstawNazwe(EdNazwa->text());
        } else if (kontrolka == EdNrUnikatowy) {
            kasa.UstawNrUnikatowy(EdNrUnikatowy->text());
        } else if (kontrolka == EdStanowisko) {
            kasa.UstawStanowisko(EdStanowisko->text().trimmed());
        } else if (kontrolka == CbMagazyn) {
            const int i = CbMagazyn->currentIndex();
            if (i >= 0 && i < ListaMagazynow->PodajIlosc()) {
                ListaMagazynow->UstawPozycje(i);
                const int magId = ListaMagazynow->PodajId();
                // Where users are assigned to warehouses, only one assigned to the current user is
                // taken. A refused choice leaves the record's warehouse as it was and tells the
                // operator why.
                if (!Wykazy->CzyPrzydzialUzytkownikowDoMagazynow() ||
                    Wykazy->PodajBazeDanych()->CzyPrzydzielonyUzytkownikowiMagazyn(magId))
                    kasa.UstawMagId(magId);
                else
                    TxTools::MsgBox(
                        fk::Tekst("TFmQORFoAkceptujstr_00002",
                                  "Wybrany magazyn nie może zostać ustawiony, ponieważ nie posiadasz "
                                  "uprawnień do ") +
                            fk::Tekst("TFmQORFoAkceptujstr_00003",
                                      "wskazanego magazynu (Przydział użytkowników do magazynów)."),
                        fk::Tekst("tujTxToolsMsgBoxstrc_str_00001", "Uwaga"),
                        TxTools::mbOK | TxTools::mbIconWarning);
            }
        } else if (kontrolka == CbTyp &&
                   PodajLiczbeSterownikow(Wykazy->ListaSterownikow, RodzajSterownika) > 0) {
            // With no driver of the kind to offer the box holds no choice: the stored type stays as it is.
            try {
                // Row 0 and -1 both mean no driver and give an empty type; any other row is one
                // past the driver's index.
                const int i = CbTyp->currentIndex();
                TQORSterownik* s =
                    i > 0 ? PodajSterownik(Wykazy->ListaSterownikow, RodzajSterownika, i - 1) : nullptr;
                const QString typ = s != nullptr ? s->NazwaTypu : QString();
                // UstawTyp is called only for a real change, so accepting an untouched box does
                // not set the type again. The pages are adjusted afterwards because their
                // visibility reads the new type from the record.
                if (typ != kasa.PodajTyp())
                    kasa.UstawTyp(typ);
                UstawWidocznoscZakladek(false);
                if (!AkceptacjaWszystkich) {
                    // These three depend on the type. They are refreshed here when the box is
                    // accepted by itself, and left alone while AkceptacjaWszystkich is set.
                    DostosujKontrolke(GrStawki);
                    DostosujKontrolke(TsInne);
                    DostosujKontrolke(GrParametry);
                }
            } catch (...) {
                // When setting the type fails, the rates and the actions are drawn again from
                // whatever the record now holds, and the error then goes on to the caller.
                DostosujKontrolke(GrStawki);
                DostosujKontrolke(TsInne);
                throw;
            }
        } else if (kontrolka == CbDodawacSymbol && kasa.PodajRodzaj() == 3) {
            kasa.UstawDodawacSymbolStawki(CbDodawacSymbol->currentIndex() > 0);
        }
    }
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

// Compares a control with exactly the text DostosujKontrolke would put there, not with the parsed
// value: "007" typed over 7 counts as a change. Controls with no branch here are left to the base
// class.
bool TFmQORFormularzKasy::CzyKontrolkaZmieniona(QWidget* kontrolka)
{
    TDmQORKasa& kasa = PodajKase();
    if (kontrolka == EdNumer)
        return EdNumer->text() != (kasa.PodajNumer() > 0 ? QString::number(kasa.PodajNumer()) : QString());
    if (kontrolka == EdNazwa)
        return EdNazwa->text() != kasa.PodajNazwe();
    if (kontrolka == EdNrUnikatowy)
        return EdNrUnikatowy->text() != kasa.PodajNrUnikatowy();
    if (kontrolka == EdStanowisko) {
        QString stanowisko = kasa.PodajStanowisko().trimmed();
        TQORBazaDanych::FiltrujNazweStanowiska(stanowisko);
        return EdStanowisko->text() != stanowisko;
    }
    return TFmQORFormularzElementu::CzyKontrolkaZmieniona(kontrolka);
}

void TFmQORFormularzKasy::SprawdzPoprawnosc()
{
    TDmQORKasa& kasa = PodajKase();
    // A missing warehouse cannot be confirmed away and raises an error. A missing driver only
    // needs the operator's consent, and any answer other than Yes stops the save through
    // EQORPrzerwanie.
    if (kasa.PodajMagId() < 0)
        throw EQORWDError(2845);
    if (kasa.PodajTyp().trimmed().isEmpty() &&
        TxTools::MsgBox(fk::Tekst("sEmptymrYesTxToolsMsgBox",
                                  "Nie wybrano sterownika (typu) urządzenia\r\nCzy na "
                                  "pewno zapisać?"),
                        fk::Tekst("sEmptymrYesTxToolsMsgBox_00001", "Uwaga"),
                        TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
        throw EQORPrzerwanie();
}

// Prepares a new device with a warehouse and a proposed number; for a stored one it only brings
// the name field into view. The list passed in is not used.
void TFmQORFormularzKasy::WczytajParametry(const QList<int>&)
{
    TDmQORKasa& kasa = PodajKase();
    if (!kasa.CzyNowy()) {
        PokazKontrolke(EdNazwa);
        return;
    }
    // A warehouse the list does not hold gives way to the list's first row; the user's warehouse assignment
    // is the box's check, applied when the operator chooses one.
    TQORBazaDanych& baza = *Wykazy->PodajBazeDanych();
    // The position is -1 for an unset warehouse too, so a new device normally starts with the
    // first row. With an empty list the id becomes -1, which SprawdzPoprawnosc refuses on saving.
    if (PozycjaMagazynu(kasa.PodajMagId()) < 0) {
        int magId = -1;
        if (ListaMagazynow->PodajIlosc() > 0) {
            ListaMagazynow->UstawPozycje(0);
            magId = ListaMagazynow->PodajId();
        }
        kasa.UstawMagId(magId);
    }
    TKMQuery q;
    baza.PowiazQuery(q);
    // Fiscal printers, kind 3, are numbered apart from the remaining kinds, which share one
    // series. If the highest number in the series is 7, the new device is offered 8; the operator
    // can still change it.
    q.SetSQL(u"select max(Numer) as MaxNumer from Kasa\r\nwhere Rodzaj "_s +
             (kasa.PodajRodzaj() == 3 ? u"= "_s : u"<> "_s) + u"3"_s);
    q.Open();
    kasa.UstawNumer(q.IsEmpty() ? 1 : q.FieldByName(u"MaxNumer"_s).GetAsInteger() + 1);
}

bool TFmQORFormularzKasy::PotwierdzAnulowanie()
{
    // The second button is the default, so pressing Enter by reflex keeps the window open and the
    // changes in it.
    return TxTools::MsgBox(fk::Tekst("returnTxToolsMsgBox", "Czy na pewno wyjść bez zapisu?"),
                           fk::Tekst("returnTxToolsMsgBox_00001", "W oknie dokonywano zmian"),
                           TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) ==
           TxTools::idYes;
}

QLabel* TFmQORFormularzKasy::PodajObrazIkony()
{
    return Image2;
}

void TFmQORFormularzKasy::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = QString::fromLatin1(fk::OpisRodzaju(PodajKase().PodajRodzaj()).Ikona);
    // The overlay marks an inactive device; for an active one the caller's value is left
    // untouched.
    if (!PodajKase().CzyAktywny())
        nakladka = u"ElementUsuniety"_s;
}

void TFmQORFormularzKasy::DostosujFormularz()
{
    TDmQORKasa& kasa = PodajKase();
    const fk::TOpisRodzaju& o = fk::OpisRodzaju(kasa.PodajRodzaj());
    // The new state is tested first, so a device not yet saved never shows an id. A stored one
    // reads, for example, "Kasa fiskalna [12]", with the wording for a removed device when it is
    // inactive.
    if (kasa.CzyNowy())
        setWindowTitle(fk::Tekst(o.IdNowy, o.Nowy));
    else
        setWindowTitle(
            (kasa.CzyAktywny() ? fk::Tekst(o.IdAktywny, o.Aktywny) : fk::Tekst(o.IdUsuniety, o.Usuniety)) +
            u" ["_s + QString::number(kasa.PodajId()) + u']');
}

void TFmQORFormularzKasy::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // In both grids Enter finishes the cell being edited. Clearing przejdzDalej and returning
    // before the base class keeps the key from also moving on to the next control.
    if (kontrolka == GrParametry) {
        przejdzDalej = false;
        GrParametry->ZatwierdzEdycje();
        return;
    }
    if (kontrolka == GrStawki) {
        przejdzDalej = false;
        GrStawki->HideEditorGoForward();
        return;
    }
    TFmQORFormularzElementu::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORFormularzKasy::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // Ins and Del have two uses: marking assortments while the tree's grid has the focus, and
    // switching the options of a DF_KASIX_7 device on the parameters page. Each use needs its own
    // right, and outside both the buttons disappear.
    const bool drzewko = DrzewkoAsortymentow && CzyMaPrawoAsortymentow() &&
                         PodajAktywnaKontrolke() == DrzewkoAsortymentow->PodajSiatke();
    const bool opcje = CzyMaPrawoEdycji() && PgCtrl->currentWidget() == TsParametry &&
                       PodajKase().PodajTyp() == u"DF_KASIX_7"_s;
    for (const char* nazwa : {"Ins", "Del"})
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa))) {
            p->SetEnabled(drzewko || opcje);
            p->SetVisible(drzewko || opcje);
        }
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
}

// Finds the branch by the button's name and checks there whether the action is possible now, since
// a shortcut can arrive while another page is open. A branch that cannot act returns false; names
// not handled here go to the base class.
bool TFmQORFormularzKasy::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const auto jest = [przycisk](const char* nazwa) { return przycisk->HasName(QString::fromLatin1(nazwa)); };
    if (jest("PrevTab") || jest("NextTab")) {
        if (!ogolnieDozwolone)
            return false;
        PrzelaczZakladke(jest("NextTab"));
        return true;
    }
    if (jest("PrevTabInaczej") || jest("NextTabInaczej")) {
        if (!ogolnieDozwolone)
            return false;
        // The second shortcut presses the first button instead of switching the page itself, so
        // both keys follow one path.
        StatBar->ButtonByName(jest("NextTabInaczej") ? u"NextTab"_s : u"PrevTab"_s).DoClick();
        return true;
    }
    if (jest("TabParametry") || jest("TabAsortymenty") || jest("TabFormyPlatnosciKasix")) {
        QWidget* strona = jest("TabParametry")     ? TsParametry
                          : jest("TabAsortymenty") ? TsAsortymenty
                                                   : TSFormPlatnKasix;
        // Hidden pages are refused, because setting the current widget does not consult the
        // visibility rules.
        if (!ogolnieDozwolone || !CzyZakladkaWidoczna(strona))
            return false;
        Aktywuj(strona);
        if (strona == TsParametry)
            GrParametry->setFocus();
        return true;
    }
    if (jest("TabStawki")) {
        if (!ogolnieDozwolone || !PgCtrl->isVisible())
            return false;
        if (CzyZakladkaWidoczna(TsStawki)) {
            Aktywuj(TsStawki);
            GrStawki->setFocus();
            return true;
        }
        // By the rules of UstawWidocznoscZakladek the rates page is for kind 3 and the actions
        // page for other kinds, so one shortcut can serve both.
        if (CzyZakladkaWidoczna(TsInne)) {
            Aktywuj(TsInne);
            return true;
        }
        return false;
    }
    if (jest("Ins") || jest("Del")) {
        const bool wszystkie = jest("Ins");
        TDmQORKasa& kasa = PodajKase();
        if (PgCtrl->currentWidget() == TsParametry && kasa.PodajTyp() == u"DF_KASIX_7"_s &&
            CzyMaPrawoEdycji()) {
            const TMCfgParams& p = kasa.CfgWlasne.GetParams();
            // Only parameters at odd positions, 1, 3, 5 and so on, are switched to 1 or 0; those
            // between them keep their values. The grid is refreshed because the values are changed
            // behind its back.
            for (int i = 1; i < p.GetCount(); i += 2)
                p.GetItem(i)->SetValue(wszystkie ? u"1"_s : u"0"_s);
            GrParametry->Odswiez();
            return true;
        }
        if (akcjaDozwolona && CzyMaPrawoAsortymentow() && DrzewkoAsortymentow &&
            PodajAktywnaKontrolke() == DrzewkoAsortymentow->PodajSiatke()) {
            // Clearing first makes both keys start from nothing: Del stops there, and Ins adds
            // each listed assortment once. The pairs carry -1 in the first place and the
            // assortment id in the second, the half that the constructor's clean-up reads.
            kasa.Asortymenty.Clear();
            if (wszystkie) {
                TMacSetOfIntegers idy;
                ListaAsortymentow->PodajWszystkieId(idy);
                for (int id : idy.Values())
                    kasa.Asortymenty.Add(-1, id);
            }
            DrzewkoAsortymentow->OdswiezDrzewko();
            OdswiezSumyKodow();
            return wszystkie;
        }
        return false;
    }
    if (jest("SciagnijStawki")) {
        // Repeats the conditions of the page because the shortcut works from anywhere in the
        // window: the rates page must be current, the user must hold right 1 and the device must
        // be a fiscal printer.
        if (!akcjaDozwolona || PgCtrl->currentWidget() != TsStawki || !CzyZakladkaWidoczna(TsStawki) ||
            !CzyMaPrawoEdycji() || PodajKase().PodajRodzaj() != 3)
            return false;
        KliknijPrzycisk(SbSciagnijStawki);
        return true;
    }
    if (jest("TestPolaczenia") || przycisk->GetName().startsWith(u"Akcja"_s, Qt::CaseInsensitive)) {
        if (!akcjaDozwolona || PgCtrl->currentWidget() != TsInne || !CzyZakladkaWidoczna(TsInne))
            return false;
        // The key counts as handled whatever KliknijPrzycisk returns.
        if (jest("TestPolaczenia"))
            return KliknijPrzycisk(SbTestPolaczenia) || true;
        // The digits after the five letters of "Akcja" give the number: "Akcja3" becomes index 2.
        // Text that is no number converts to 0 and so to -1, which the next test rejects before
        // the arrays are indexed.
        const int k = przycisk->GetName().mid(5).toInt() - 1;
        if (k < 0 || k >= 7 || !SbAkcja[k]->isEnabled() || PanAkcja[k]->isHidden())
            return false;
        KliknijPrzycisk(SbAkcja[k]);
        return true;
    }
    return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
