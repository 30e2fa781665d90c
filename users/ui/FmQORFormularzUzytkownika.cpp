/*
 * Builds and runs the edit window of one user record, for ordinary users and for users tied to a
 * shop. The constructor lays out the top panel, the tab pages, the grids and the status bar in
 * that order, then reads the record and the settings to hide or limit controls. Grids hold no user
 * data of their own: their callbacks ask the record behind PodajUzytkownika when a cell is drawn
 * or clicked. The role lists are loaded on first need and also yield the set of roles that dictate
 * rights, which, together with CzyMoznaZapisac, decides whether the permission grid can be edited.
 * CzyMoznaEdytowac may first have to ask for a shop.
 */
#include "users/ui/FmQORFormularzUzytkownika.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/SzukanieKontrahentow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/WidocznoscZakladki.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "users/DmQORListaRol.h"
#include "users/DmQORRola.h"
#include "users/DmQORUzNaSklep.h"
#include "users/DmQORUzytkownik.h"
#include "users/ui/SiatkaUprawnien.h"
#include "users/ui/UprawnieniaFormularza.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace FmQORFormularzUzytkownika_detail
{

// Does nothing, so the e-mail hook has something to call until another handler is assigned. The
// registration below compares the hook against this same object, and so it has to be defined
// first: initializers in one source file run from top to bottom.
const TFmQORFormularzUzytkownika::TEdytujKonfiguracjeEMail BezKonfiguracjiEMail = [](TDmQORWDWykazy*, int) {};

// The variable exists for its initializer, which registers the hook's name and a check when the
// program loads. Nothing reads its value, hence maybe_unused.
[[maybe_unused]] const bool ZgloszonyEMail =
    PunktyRejestracji::Zglos(u"TFmQORFormularzUzytkownika::EdytujKonfiguracjeEMailUzytkownika"_s, [] {
        // True once the hook holds something other than the do-nothing default, that is, once a
        // real editor has been plugged in.
        return PunktyRejestracji::CzyInnyNizDomyslny(
            TFmQORFormularzUzytkownika::EdytujKonfiguracjeEMailUzytkownika(), BezKonfiguracjiEMail);
    });

// The text comes in already translated, while the object name is a fixed ASCII identifier by which
// the widget can be looked up. The parent owns the label, as with the other small factories below.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* etykieta = new QLabel(tekst, rodzic);
    etykieta->setObjectName(QString::fromLatin1(nazwa));
    return etykieta;
}

// A length of 0 leaves Qt's own limit in place. That is what EdIdentyfikator and EdNazwisko get
// here; their limit is set at the end of the constructor from the database column.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int dlugosc = 0)
{
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(QString::fromLatin1(nazwa));
    if (dlugosc > 0)
        pole->setMaxLength(dlugosc);
    return pole;
}

QCheckBox* Znacznik(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* pole = new QCheckBox(tekst, rodzic);
    pole->setObjectName(QString::fromLatin1(nazwa));
    return pole;
}

QComboBox* Lista(QWidget* rodzic, const char* nazwa)
{
    auto* lista = new QComboBox(rodzic);
    lista->setObjectName(QString::fromLatin1(nazwa));
    // The combos are created empty and filled later, so without a minimum they would be laid out
    // for no content at all.
    lista->setMinimumWidth(160);
    return lista;
}

// The speed buttons show their shortcut as the caption, in bold.
QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& skrot)
{
    auto* przycisk = new QToolButton(rodzic);
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    przycisk->setText(skrot);
    QFont czcionka(u"Arial"_s);
    czcionka.setBold(true);
    // Text and font both have to be set before the width is worked out below, because sizeHint
    // measures the caption in the current font. A long shortcut in bold may need more than the 56
    // pixels.
    przycisk->setFont(czcionka);
    // As wide as the design's, or as its key's caption asks in the font shown.
    przycisk->setMinimumWidth(std::max(56, przycisk->sizeHint().width()));
    przycisk->setProperty("Tag", 0);
    return przycisk;
}

QFrame* Linia(QWidget* rodzic, const char* nazwa)
{
    auto* linia = new QFrame(rodzic);
    linia->setObjectName(QString::fromLatin1(nazwa));
    linia->setFrameShape(QFrame::HLine);
    linia->setFrameShadow(QFrame::Sunken);
    return linia;
}

QFrame* Panel(QWidget* rodzic, const char* nazwa)
{
    auto* panel = new QFrame(rodzic);
    panel->setObjectName(QString::fromLatin1(nazwa));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

// A header and its grid filling the panel.
TMTextGrid* Siatka(QFrame* panel, TMHeader*& naglowek, const char* nazwaNaglowka, const char* nazwa)
{
    // The panel must not have a layout yet, since Qt refuses a second one on the same widget. The
    // header is handed back through the reference parameter and the grid as the result.
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(1, 1, 1, 1);
    uklad->setSpacing(0);
    naglowek = new TMHeader(panel);
    naglowek->setObjectName(QString::fromLatin1(nazwaNaglowka));
    // The grid takes its header in the constructor, so the header has to be created first.
    auto* siatka = new TMTextGrid(panel, naglowek, QString::fromLatin1(nazwa));
    siatka->setShowGrid(false);
    siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    uklad->addWidget(naglowek);
    uklad->addWidget(siatka, 1);
    return siatka;
}

// One row of the button table below. Nazwa and Skrot are read as Latin-1 and must stay plain
// ASCII; Tekst is read as UTF-8 because the captions hold Polish letters. Nazwa is also the key by
// which UtworzPrzyciski finds the button's translation.
struct TPrzycisk {
    const char* Nazwa;
    const char* Tekst;
    const char* Skrot;
    bool Widoczny;
};

// After the base's OK and Anuluj, in the bar's order.
const TPrzycisk Przyciski[] = {
    {"Wszystkie", "Wszystkie", "Ins", true},
    {"Zadne", "Żadne", "Del", true},
    {"PrevTab", "Poprz. zakładka", "Shift+F11", false},
    {"PrevTabInaczej", "Poprzednia zakładka", "Ctrl+Shift+Tab", false},
    {"NextTab", "Zmiana zakładki", "F11", false},
    {"NextTabInaczej", "Następna zakładka", "Ctrl+Tab", false},
    {"TabQorvana", "TabQorvana", "F5", false},
    {"TabKasy", "TabKasy", "F6", false},
    {"TabMagUz", "TabMagUz", "F7", false},
    {"ZmianaHasla", "Zmiana hasła", "Ctrl+H", false},
    {"UprDoSchowka", "Kopiuj uprawnienia", "Ctrl+F5", true},
    {"UprZeSchowka", "Wklej uprawnienia", "Ctrl+F6", true},
    {"NarzedziaDoSchowka", "Kopiuj ust. zakł. \"Narzędzia\"", "Ctrl+F3", true},
    {"NarzedziaZeSchowka", "Wklej ust. zakł. \"Narzędzia\"", "Ctrl+F4", true},
    {"TabSklepOp", "TabSklepOp", "F9", false},
    {"ZmianaHaslaPrepaid", "Zmiana hasła PrePaid", "Ctrl+M", false},
    {"WymusZmianeHasla", "WymusZmianeHasla", "Ctrl+W", false},
    {"Kontekst", "Kontekst", "Ctrl+F9", true},
    {"KontekstPrev", "Kontekst poprzedni", "Ctrl+P", true},
    {"KontekstNext", "Kontekst następny", "Ctrl+N", true},
    {"PanelDoSchowka", "Kopiuj panel sklepu", "Ctrl+F1", true},
    {"PanelZeSchowka", "Wklej panel sklepu", "Ctrl+F2", true},
    {"KopiujNaSklepy", "Kopiuj na wiele sklepów", "Shift+Ctrl+Ins", true},
    {"PasekNarzedziowy", "PasekNarzedziowy", "Ctrl+I", false},
    {"PasekNarzDoSchowka", "Kopiuj pasek narz.", "Ctrl+F11", true},
    {"PasekNarzZeSchowka", "Wklej pasek narz.", "Ctrl+F12", true},
    {"KonfigEmail", "KonfigEmail", "F3", false},
    {"PowiazanyKontrahent", "Powiązany kontrahent", "Ctrl+K", false},
};

// The lists of roles hold every role, the deleted ones too.
TDmQORWDBase::TModul<TDmQORListaRol> ListaRol(TDmQORWDWykazy* wykazy, int typ)
{
    // typ is 0 for the roles of users and 1 for those of cashiers, as the two callers pass it. The
    // filter is set before Wczytaj so that the load already takes it into account.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaRol>(nullptr, wykazy, typ);
    lista->FiltrAktywne = 2;
    lista->Wczytaj();
    return lista;
}

} // namespace FmQORFormularzUzytkownika_detail

namespace fuz = FmQORFormularzUzytkownika_detail;

// One callback shared by all windows of this class. The function-local static is created on first
// use, so it can be assigned through the returned reference even while other files are still
// initializing.
TFmQORFormularzUzytkownika::TKonfigurujPasek& TFmQORFormularzUzytkownika::OnKonfigurujPasekNarzedziowy()
{
    static TKonfigurujPasek konfiguracja;
    return konfiguracja;
}

TFmQORFormularzUzytkownika::TEdytujKonfiguracjeEMail&
TFmQORFormularzUzytkownika::EdytujKonfiguracjeEMailUzytkownika()
{
    // Starts as a copy of the do-nothing handler. An assignment through the returned reference
    // replaces it for every user window at once.
    static TEdytujKonfiguracjeEMail edycja = fuz::BezKonfiguracjiEMail;
    return edycja;
}

// Looks a caption up in this window's text section, with the Polish text passed along as the
// default. Equal texts still have separate ids: "Identyfikator:" is LblIdentCaption in the top
// panel and LblIdentCaption_00001 on the till page, so the two can be translated differently.
QString TFmQORFormularzUzytkownika::Tekst(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmUz"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// The four builders depend on their order. UtworzGore installs the layout to which UtworzZakladki
// adds the pages, and UtworzSiatki puts its grids into the panels of those pages. The rest of the
// constructor works on finished controls.
TFmQORFormularzUzytkownika::TFmQORFormularzUzytkownika(QWidget* owner, TDmQORUzytkownik* uzytkownik)
    : TFmQORFormularzElementu(owner, uzytkownik)
{
    setObjectName(u"FmQORFormularzUzytkownika"_s);
    UtworzGore();
    UtworzZakladki();
    UtworzSiatki();
    UtworzPrzyciski();

    TDmQORUzytkownik& u = PodajUzytkownika();
    // These two remember the record as it was loaded. They are taken before the role's rights are
    // read into the same set just below, so for a new user the till flag shows the state before
    // the role had its say.
    KasjerPoWczytaniu = u.Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach);
    JezykPoWczytaniu = u.PodajJezyk();
    // Only a new user with a real role (id above 0) that dictates rights starts with the role's
    // set. An existing user keeps the rights that came with the record.
    if (u.CzyNowy() && u.PodajRole() > 0 && TDmQORRola::CzyUprawnieniaZRoli(Wykazy, u.PodajRole()))
        u.PodajBazeDanych()->WczytajUprawnieniaRoliUzytkownika(u.Uprawnienia, -1, u.PodajRole());
    // The head-office flag and parameter 252 are read once and kept in members. CzyMoznaNadzorowac
    // and CzyPrzydzialKasjerow2 use the stored values, so a change of settings does not reach them
    // through a fresh query.
    CentralaSieci = Wykazy->CzyCentrala(false);
    ParametrKasjerow = Wykazy->PodajParametr(252)->GetAsInteger();
    // With 0 the whole till assignment disappears: the line, the caption and the panel, and with
    // the panel the GrKasy grid inside it. The three belong together and have to be switched
    // together.
    if (ParametrKasjerow == 0)
        for (QWidget* w : std::initializer_list<QWidget*>{BPrzydzialDoKas, LblKasy, PanKasy})
            w->setVisible(false);
    CbOpiekun->setVisible(!u.CzyUzytkownikSklepu());
    CbUzytShoper->setVisible(false);
    // LblPracownik is the caption of SbPowKontrahent, made as a pair in UtworzGore, so both follow
    // the same condition. For a new user neither is shown.
    SbPowKontrahent->setVisible(!u.CzyNowy());
    LblPracownik->setVisible(!u.CzyNowy());
    // The limits of the text fields are taken from the table that matches the kind of user, so a
    // shop user's identifier is held to the column of UzNaSklep and not to that of Uzytkownik.
    const QString tabela = u.CzyUzytkownikSklepu() ? u"UzNaSklep"_s : u"Uzytkownik"_s;
    for (const auto& [pole, kolumna] : {std::pair{EdIdentyfikator, u"Identyfikator"_s},
                                        std::pair{EdNazwisko, u"Nazwisko"_s},
                                        std::pair{EdKodKasjera, u"KodKasjera"_s},
                                        std::pair{EdIdentPrepaid, u"IdentPrepaid"_s}})
        OgraniczDoKolumny(pole, tabela, kolumna);
    SpiszUprawnieniaFormularza(Wykazy, KodyUprawnien);
    if (u.CzyUzytkownikSklepu())
        UstawWidocznoscZakladki(*PgCtrl, PgCtrl->indexOf(TSSklepy), false);
    // Connected only now, after the pages were added and one was possibly hidden. Those steps can
    // change the current page, and before this point that moves no focus.
    connect(PgCtrl, &QTabWidget::currentChanged, this, [this] { PgCtrlChange(); });
    // The grids are long: the window may be made larger.
    UstawRamkeZmienna();
    // Runs after controls were hidden, because the minimum is computed from what the layout still
    // has to show.
    UstawNajmniejszyRozmiar();
    // Qt keeps a resize within the minimum size. If distances are not scaled up, the requested 760
    // is below the minimum of 765, so the window opens at least 765 wide and, unless the content
    // needs more, 620 high.
    resize(TQORBazaDanych::SkalujOdleglosc(760), TQORBazaDanych::SkalujOdleglosc(620));
}

// Takes the larger of the design size and what the content needs, separately for each direction.
// With unscaled distances and content asking for 800 by 400, the minimum becomes 800 by 460.
void TFmQORFormularzUzytkownika::UstawNajmniejszyRozmiar()
{
    const QSize zawartosc = minimumSizeHint();
    setMinimumSize(std::max(TQORBazaDanych::SkalujOdleglosc(765), zawartosc.width()),
                   std::max(TQORBazaDanych::SkalujOdleglosc(460), zawartosc.height()));
}

TFmQORFormularzUzytkownika::~TFmQORFormularzUzytkownika() = default;

void TFmQORFormularzUzytkownika::UtworzGore()
{
    QWidget* obszar = PodajObszar();
    // This must stay a QVBoxLayout: UtworzZakladki adds the tab control to it and casts it back to
    // that type to set the stretch.
    auto* uklad = new QVBoxLayout(obszar);
    uklad->setContentsMargins(4, 4, 4, 4);
    PanTop = new QFrame(obszar);
    PanTop->setObjectName(u"PanTop"_s);
    uklad->addWidget(PanTop);
    auto* siatka = new QGridLayout(PanTop);
    siatka->setContentsMargins(0, 0, 0, 0);
    // The icon label is not created here but taken over, renamed and moved into the panel, where
    // it spans the two rows of fields. PodajObrazIkony later hands out the same label.
    Image->setObjectName(u"Image2"_s);
    Image->setParent(PanTop);
    siatka->addWidget(Image, 0, 0, 2, 1, Qt::AlignTop);
    LblIdentyfikator = fuz::Etykieta(PanTop, "LblIdentyfikator", Tekst("LblIdentCaption", "Identyfikator:"));
    EdIdentyfikator = fuz::Pole(PanTop, "EdIdentyfikator");
    LblNazwisko = fuz::Etykieta(PanTop, "LblNazwisko", Tekst("LblNazwiCaption", "Nazwisko:"));
    EdNazwisko = fuz::Pole(PanTop, "EdNazwisko");
    LblJezyk = fuz::Etykieta(PanTop, "LblJezyk", Tekst("LblJezykCaption", "Język:"));
    CbJezyk = fuz::Lista(PanTop, "CbJezyk");
    LblRolaUzytkownika = fuz::Etykieta(PanTop, "LblRolaUzytkownika", Tekst("LblRolaUCaption", "Rola:"));
    CbRolaUzytkownika = fuz::Lista(PanTop, "CbRolaUzytkownika");
    siatka->addWidget(LblIdentyfikator, 0, 1);
    siatka->addWidget(EdIdentyfikator, 0, 2);
    siatka->addWidget(LblNazwisko, 0, 3);
    siatka->addWidget(EdNazwisko, 0, 4, 1, 3);
    siatka->addWidget(LblJezyk, 1, 1);
    siatka->addWidget(CbJezyk, 1, 2);
    siatka->addWidget(LblRolaUzytkownika, 1, 3);
    siatka->addWidget(CbRolaUzytkownika, 1, 4, 1, 3);
    // Column 4 holds the surname and the user role, so these two grow when the window is widened
    // while the identifier and language keep their width.
    siatka->setColumnStretch(4, 1);
    for (QLabel* e : {LblIdentyfikator, LblNazwisko, LblJezyk, LblRolaUzytkownika})
        e->setBuddy(nullptr);

    auto* znaczniki = new QHBoxLayout;
    CbQorvana =
        fuz::Znacznik(PanTop, "CbQorvana", Tekst("CbQorvanaCaption", "Logowanie do programów Qorvana"));
    CbKasy = fuz::Znacznik(PanTop, "CbKasy", Tekst("CbKasyCaption", "Obsługa na kasach"));
    CbOpiekun = fuz::Znacznik(PanTop, "CbOpiekun", Tekst("CbOpiekuCaption", "Opiekun sklepów"));
    CbUzytShoper =
        fuz::Znacznik(PanTop, "CbUzytShoper", Tekst("CbUzytShCaption_00001", "Użytkownik sklepu Shoper"));
    CbKierowca = fuz::Znacznik(PanTop, "CbKierowca", Tekst("CbKierowCaption_00001", "Kierowca"));
    for (QCheckBox* z : {CbQorvana, CbKasy, CbOpiekun, CbUzytShoper, CbKierowca})
        znaczniki->addWidget(z);
    znaczniki->addStretch(1);
    siatka->addLayout(znaczniki, 2, 1, 1, 6);

    auto* przyciski = new QHBoxLayout;
    // Makes one caption and button pair of the button row. The pointers are taken by reference, so
    // the call itself fills the members, and the order of the calls below is the order on screen.
    // The shortcut doubles as the button's caption.
    const auto para = [&](QLabel*& etykieta, const char* nazwaEtykiety, const QString& tekst,
                          QToolButton*& przycisk, const char* nazwa, const char* skrot,
                          void (TFmQORFormularzUzytkownika::*obsluga)()) {
        etykieta = fuz::Etykieta(PanTop, nazwaEtykiety, tekst);
        przycisk = fuz::Przycisk(PanTop, nazwa, QString::fromLatin1(skrot));
        // The button never takes the focus, so a click leaves the caret in the field being edited.
        przycisk->setFocusPolicy(Qt::NoFocus);
        PowiazPrzycisk(przycisk, obsluga);
        przyciski->addWidget(etykieta);
        przyciski->addWidget(przycisk);
        przyciski->addSpacing(8);
    };
    para(LblPasekNarzedzi, "LblPasekNarzedzi", Tekst("LblPasekCaption", "Pasek narzędzi:"), SbNarzedzia,
         "SbNarzedzia", "Ctrl+I", &TFmQORFormularzUzytkownika::SbNarzedziaClick);
    // Must follow the call above, which is what assigns SbNarzedzia.
    SbNarzedzia->setToolTip(Tekst("SbNarzedHint", "Ikonki paska narzędziowego"));
    para(LblZmianaHasla, "LblZmianaHasla", Tekst("LblZmianCaption", "Zmiana hasła:"), SbZmianaHasla,
         "SbZmianaHasla", "Ctrl+H", &TFmQORFormularzUzytkownika::SbZmianaHaslaClick);
    para(LblWymusZmianeHasla, "LblWymusZmianeHasla", Tekst("LblWymusCaption", "Wymuś zmianę hasła:"),
         SbWymusZmianeHasla, "SbWymusZmianeHasla", "Ctrl+W",
         &TFmQORFormularzUzytkownika::SbWymusZmianeHaslaClick);
    para(LblKonfigEmail, "LblKonfigEmail", u"Konfiguracja email:"_s, SbKonfigEmail, "SbKonfigEmail", "F3",
         &TFmQORFormularzUzytkownika::SbKonfigEmailClick);
    para(LblPracownik, "LblPracownik", Tekst("LblPracoCaption", "Powiązany kontrahent:"), SbPowKontrahent,
         "SbPowKontrahent", "Ctrl+K", &TFmQORFormularzUzytkownika::SbPowKontrahentClick);
    przyciski->addStretch(1);
    siatka->addLayout(przyciski, 3, 1, 1, 6);

    // The inputs of the top panel. Those of the till page are connected in UtworzZakladki, once
    // they exist.
    for (QWidget* k :
         std::initializer_list<QWidget*>{EdIdentyfikator, EdNazwisko, CbJezyk, CbQorvana, CbRolaUzytkownika,
                                         CbKasy, CbOpiekun, CbUzytShoper, CbKierowca})
        PowiazZmiane(k);
    // Set explicitly because Qt would otherwise follow the order of creation, in which the role
    // list comes before CbQorvana. The links are made pair by pair from the front, so a new
    // control has to be inserted into the chain at its place.
    setTabOrder(EdIdentyfikator, EdNazwisko);
    setTabOrder(EdNazwisko, CbJezyk);
    setTabOrder(CbJezyk, CbQorvana);
    setTabOrder(CbQorvana, CbRolaUzytkownika);
    setTabOrder(CbRolaUzytkownika, CbKasy);
    setTabOrder(CbKasy, CbOpiekun);
    setTabOrder(CbOpiekun, CbUzytShoper);
    setTabOrder(CbUzytShoper, CbKierowca);
}

void TFmQORFormularzUzytkownika::UtworzZakladki()
{
    PgCtrl = new QTabWidget(PodajObszar());
    PgCtrl->setObjectName(u"PgCtrl"_s);
    PodajObszar()->layout()->addWidget(PgCtrl);
    // The page is created without a parent, and addTab makes the tab control its owner. The order
    // of the calls to this lambda is the order of the tabs.
    const auto zakladka = [this](const char* nazwa, const QString& tytul) {
        auto* strona = new QWidget;
        strona->setObjectName(QString::fromLatin1(nazwa));
        PgCtrl->addTab(strona, tytul);
        return strona;
    };
    TsQorvana = zakladka("TsQorvana", Tekst("TsQorvanaCaption", "Qorvana"));
    PanUprawnienia = fuz::Panel(TsQorvana, "PanUprawnienia");
    (new QVBoxLayout(TsQorvana))->addWidget(PanUprawnienia);

    TsKasy = zakladka("TsKasy", Tekst("TsKasyCaption", "Kasy"));
    auto* kasy = new QGridLayout(TsKasy);
    LblKodKasjera =
        fuz::Etykieta(TsKasy, "LblKodKasjera", Tekst("LblKodKaCaption", "Kod karty identyfikacyjnej:"));
    EdKodKasjera = fuz::Pole(TsKasy, "EdKodKasjera", 20);
    LblRolaKasjera = fuz::Etykieta(TsKasy, "LblRolaKasjera",
                                   Tekst("LblRolaKCaption", "Rola kasjera (poziom uprawnień na kasie):"));
    CbRolaKasjera = fuz::Lista(TsKasy, "CbRolaKasjera");
    LblNrKasjera = fuz::Etykieta(TsKasy, "LblNrKasjera", Tekst("LblNrKasCaption", "Numer kasjera:"));
    // Three characters at most, so the largest plain number that fits is 999.
    EdNrKasjera = fuz::Pole(TsKasy, "EdNrKasjera", 3);
    EdNrKasjera->setMaximumWidth(60);
    BPrepaid = fuz::Linia(TsKasy, "BPrepaid");
    LblPrepaid = fuz::Etykieta(TsKasy, "LblPrepaid",
                               Tekst("LblPrepaCaption", "Logowanie do serwisu PrePaid - Kasix7 / Pelvino:"));
    LblIdentPrepaid =
        fuz::Etykieta(TsKasy, "LblIdentPrepaid", Tekst("LblIdentCaption_00001", "Identyfikator:"));
    EdIdentPrepaid = fuz::Pole(TsKasy, "EdIdentPrepaid", 60);
    LblZmianaHaslaPrepaid =
        fuz::Etykieta(TsKasy, "LblZmianaHaslaPrepaid", Tekst("LblZmianCaption_00001", "Zmiana hasła:"));
    SbZmianaHaslaPrepaid = fuz::Przycisk(TsKasy, "SbZmianaHaslaPrepaid", u"Ctrl+M"_s);
    SbZmianaHaslaPrepaid->setFocusPolicy(Qt::NoFocus);
    PowiazPrzycisk(SbZmianaHaslaPrepaid, &TFmQORFormularzUzytkownika::SbZmianaHaslaPrepaidClick);
    BPrzydzialDoKas = fuz::Linia(TsKasy, "BPrzydzialDoKas");
    LblKasy =
        fuz::Etykieta(TsKasy, "LblKasy", Tekst("LblKasyCaption", "Przydział kasjera do kas fiskalnych:"));
    PanKasy = fuz::Panel(TsKasy, "PanKasy");
    kasy->addWidget(LblKodKasjera, 0, 0);
    kasy->addWidget(EdKodKasjera, 0, 1);
    kasy->addWidget(LblRolaKasjera, 1, 0);
    kasy->addWidget(CbRolaKasjera, 1, 1);
    kasy->addWidget(LblNrKasjera, 2, 0);
    // The field is at most 60 pixels wide in a much wider column; without the alignment Qt would
    // centre it in the cell instead of lining it up with the fields above.
    kasy->addWidget(EdNrKasjera, 2, 1, Qt::AlignLeft);
    kasy->addWidget(BPrepaid, 3, 0, 1, 4);
    kasy->addWidget(LblPrepaid, 4, 0, 1, 4);
    kasy->addWidget(LblIdentPrepaid, 5, 0);
    kasy->addWidget(EdIdentPrepaid, 5, 1);
    kasy->addWidget(LblZmianaHaslaPrepaid, 5, 2);
    kasy->addWidget(SbZmianaHaslaPrepaid, 5, 3);
    kasy->addWidget(BPrzydzialDoKas, 6, 0, 1, 4);
    kasy->addWidget(LblKasy, 7, 0, 1, 4);
    kasy->addWidget(PanKasy, 8, 0, 1, 4);
    // The till panel in row 8 takes the spare height, and the fields above keep theirs.
    kasy->setRowStretch(8, 1);
    kasy->setColumnStretch(1, 1);
    for (QWidget* k :
         std::initializer_list<QWidget*>{EdKodKasjera, CbRolaKasjera, EdNrKasjera, EdIdentPrepaid})
        PowiazZmiane(k);

    TsMagUz = zakladka("TsMagUz", Tekst("TsMagUzCaption", "Magazyny"));
    LblMagUz =
        fuz::Etykieta(TsMagUz, "LblMagUz", Tekst("LblMagUzCaption", "Przydział użytkownika do magazynów:"));
    PanMagUz = fuz::Panel(TsMagUz, "PanMagUz");
    auto* magazyny = new QVBoxLayout(TsMagUz);
    magazyny->addWidget(LblMagUz);
    magazyny->addWidget(PanMagUz, 1);

    TSSklepy = zakladka("TSSklepy", Tekst("TSSklepyCaption", "Sklepy"));
    Label1 = fuz::Etykieta(TSSklepy, "Label1", Tekst("Label1Caption", "Przydział użytkownika do sklepów:"));
    Panel1 = fuz::Panel(TSSklepy, "Panel1");
    auto* sklepy = new QVBoxLayout(TSSklepy);
    sklepy->addWidget(Label1);
    sklepy->addWidget(Panel1, 1);

    TSOpiekun = zakladka("TSOpiekun", Tekst("TSOpiekuCaption", "Opiekun"));
    LblSklepOpiekun = fuz::Etykieta(TSOpiekun, "LblSklepOpiekun",
                                    Tekst("LblSklepCaption", "Przydział opiekuna do sklepów:"));
    PanSklepOp = fuz::Panel(TSOpiekun, "PanSklepOp");
    auto* opiekun = new QVBoxLayout(TSOpiekun);
    opiekun->addWidget(LblSklepOpiekun);
    opiekun->addWidget(PanSklepOp, 1);
    // Gives the extra height of the window to the pages, as the top panel has no stretch. The cast
    // relies on the layout that UtworzGore installed.
    static_cast<QVBoxLayout*>(PodajObszar()->layout())->setStretchFactor(PgCtrl, 1);
}

void TFmQORFormularzUzytkownika::UtworzSiatki()
{
    TSiatkaUprawnien::THaki haki;
    // The explicit reference in the return type matters: the grid then works on the record's own
    // set of rights. A plain lambda would return a copy, and changes made to it would not reach
    // the record.
    haki.Zbior = [this]() -> TQORUprawnienia& { return PodajUzytkownika().Uprawnienia; };
    // A role that dictates the rights leaves the grid read-only.
    haki.Edytowalna = [this] { return CzyMoznaZapisac() && !CzyRolaDyktuje(); };
    // True while the window shows the record of the person who is logged in. It is asked anew at
    // each call, like the other hooks, and not fixed when the grid is built.
    haki.ChronionaAdministracja = [this] { return CzyZalogowany(); };
    // A changed right can affect other controls, so their state is refreshed after each change in
    // the grid.
    haki.PoZmianie = [this] { UstawStanKontrolek(); };
    Siatka = new TSiatkaUprawnien(PanUprawnienia, Tekst("HdUprawnSections1Title", "Uprawnienia"),
                                  KodyUprawnien, StatBar, std::move(haki));
    HdUprawnienia = Siatka->PodajNaglowek();
    GrUprawnienia = Siatka->PodajSiatke();

    GrKasy = fuz::Siatka(PanKasy, HdKasy, "HdKasy", "GrKasy");
    TMSections& kasy = HdKasy->GetSections();
    kasy.Add(u"NrKasy"_s, Tekst("HdKasySections1Title_00001", "Nr kasy"), 100, true, false,
             Qt::AlignRight | Qt::AlignVCenter);
    kasy.Add(u"NazwaKasy"_s, Tekst("HdKasySections1Title_00002", "Nazwa kasy"), 220, true, false);
    kasy.Add(u"NrKasjera"_s, Tekst("HdKasySections1Title_00003", "Nr kasjera na tej kasie"), 150, true, false,
             Qt::AlignRight | Qt::AlignVCenter);
    GrMagUz = fuz::Siatka(PanMagUz, HdMagUz, "HdMagUz", "GrMagUz");
    HdMagUz->GetSections().Add(u"MUNazwa"_s, Tekst("HdMagUzSections1Title", "Nazwa magazynu"), 400, true,
                               false);
    GRSklepUz = fuz::Siatka(Panel1, MHeader1, "MHeader1", "GRSklepUz");
    MHeader1->GetSections().Add(u"SklepNazwa"_s, Tekst("MHeader1Sections1Title", "Nazwa Sklepu"), 250, true,
                                false);
    GrSklepOp = fuz::Siatka(PanSklepOp, HdSklepOp, "HdSklepOp", "GrSklepOp");
    HdSklepOp->GetSections().Add(u"SONazwa"_s, Tekst("HdSklepOSectionsSONazwaTitle", "Nazwa Sklepu"), 400,
                                 true, false);

    GrKasy->OnGetText = [this](int k, int w, QString& t) { GrKasyGetText(k, w, t); };
    GrKasy->OnGetEditText = [this](int k, int w, QString& t) { GrKasyGetEditText(k, w, t); };
    GrKasy->OnGetEditLimit = [this](int k, int w, int& d) { GrKasyGetEditLimit(k, w, d); };
    GrKasy->OnAcceptText = [this](int k, int w, const QString& t, int) { GrKasyAcceptText(k, w, t); };
    // The grid passes the state z before m, but the handlers take m first. Both are bool
    // references, so a mix-up would compile without a word and swap their meaning; the same holds
    // for GrMagUz and GrSklepOp below.
    GrKasy->OnGetCheckState = [this](int, int w, bool& z, bool& m) { GrKasyGetCheckState(w, m, z); };
    GrKasy->OnButtonClick = [this](int k, int w, bool z) { GrKasyButtonClick(k, w, z); };
    GrMagUz->OnGetText = [this](int, int w, QString& t) { t = PodajUzytkownika().PodajNazweMagazynu(w); };
    GrMagUz->OnGetCheckState = [this](int, int w, bool& z, bool& m) { GrMagUzGetCheckState(w, m, z); };
    GrMagUz->OnButtonClick = [this](int, int w, bool z) { GrMagUzButtonClick(w, z); };
    // This grid gets a text callback but none for check boxes or clicks: it lists the shops and
    // offers nothing to tick.
    GRSklepUz->OnGetText = [this](int, int w, QString& t) { t = PodajUzytkownika().PodajNazweSklepu(w); };
    GrSklepOp->OnGetText = [this](int, int w, QString& t) {
        t = PodajUzytkownika().PodajNazweSklepuOpiekuna(w);
    };
    GrSklepOp->OnGetCheckState = [this](int, int w, bool& z, bool& m) { GrSklepOpGetCheckState(w, m, z); };
    GrSklepOp->OnButtonClick = [this](int, int w, bool z) { GrSklepOpButtonClick(w, z); };
    // One key handler serves the four grids, so each lambda carries its own grid along. s is
    // captured by value because the loop variable is gone when a key is pressed. The permission
    // grid is not among them.
    for (TMTextGrid* s : {GrKasy, GrMagUz, GRSklepUz, GrSklepOp})
        s->OnKeyDown = [this, s](QKeyEvent* k, bool& h) { GrSiatkiKeyDown(s, k, h); };
    UstawWygladSiatek();
}

void TFmQORFormularzUzytkownika::UtworzPrzyciski()
{
    // The base's edit-form buttons; the user window offers no "Tylko zapis".
    for (const fuz::TPrzycisk& p : fuz::Przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), QString::fromUtf8(p.Tekst),
                           QKeySequence(QString::fromLatin1(p.Skrot)), p.Widoczny);
    // Matches translations to buttons by name, so it has to come after the loop that adds them.
    // OK, Anuluj, PrevCtrl, NextCtrl, Enter and CtrlEnter are not in the table above and come from
    // the base. KonfigEmail and PowiazanyKontrahent have no entry here and keep the caption from
    // the table.
    PrzetlumaczPrzyciski(u"QorWyDok_FQorFmUz"_s,
                         {{"OK", "StatBarButtons1Text_00001"},
                          {"Anuluj", "StatBarButtons1Text_00002"},
                          {"Wszystkie", "StatBarButtons1Text_00003"},
                          {"Zadne", "StatBarButtons1Text_00004"},
                          {"PrevCtrl", "StatBarButtons1Text_00005"},
                          {"NextCtrl", "StatBarButtons1Text_00006"},
                          {"Enter", "StatBarButtons1Text_00007"},
                          {"CtrlEnter", "StatBarButtons1Text_00008"},
                          {"PrevTab", "StatBarButtons1Text_00009"},
                          {"PrevTabInaczej", "StatBarButtons1Text_00010"},
                          {"NextTab", "StatBarButtons1Text_00011"},
                          {"NextTabInaczej", "StatBarButtons1Text_00012"},
                          {"TabQorvana", "StatBarButtons1Text_00013"},
                          {"TabKasy", "StatBarButtons1Text_00014"},
                          {"TabMagUz", "StatBarButtons1Text_00015"},
                          {"ZmianaHasla", "StatBarButtons1Text_00016"},
                          {"UprDoSchowka", "StatBarButtonsUprDoSchText"},
                          {"UprZeSchowka", "StatBarButtonsUprZeSchText"},
                          {"NarzedziaDoSchowka", "StatBarButtonsNarzedziText"},
                          {"NarzedziaZeSchowka", "StatBarButtonsNarzedziText_00001"},
                          {"TabSklepOp", "StatBarButtonsTabSklepText"},
                          {"ZmianaHaslaPrepaid", "StatBarButtonsZmianaHaText"},
                          {"WymusZmianeHasla", "StatBarButtonsWymusZmiText"},
                          {"Kontekst", "StatBarButtonsKontekstText_00003"},
                          {"KontekstPrev", "StatBarButtonsKontekstText_00004"},
                          {"KontekstNext", "StatBarButtonsKontekstText_00005"},
                          {"PanelDoSchowka", "StatBarButtonsPanelDoSText_00001"},
                          {"PanelZeSchowka", "StatBarButtonsPanelZeSText_00001"},
                          {"KopiujNaSklepy", "StatBarButtonsKopiujNaText_00001"},
                          {"PasekNarzedziowy", "StatBarButtonsPasekNarText"},
                          {"PasekNarzDoSchowka", "StatBarButtonsPasekNarText_00001"},
                          {"PasekNarzZeSchowka", "StatBarButtonsPasekNarText_00002"}});
}

// The cast holds because the constructor accepts only a TDmQORUzytkownik and passes it to the base
// as the element. A shop user is reached through the same reference.
TDmQORUzytkownik& TFmQORFormularzUzytkownika::PodajUzytkownika() const
{
    return *static_cast<TDmQORUzytkownik*>(Element);
}

// Loaded at the first call and kept for the life of the window. All callers share one list and
// with it its current position, so a caller must set the position itself before reading a role.
TDmQORListaRol& TFmQORFormularzUzytkownika::PodajListeRolUzytkownika()
{
    if (!ListaRolUzytkownika)
        ListaRolUzytkownika = fuz::ListaRol(Wykazy, 0);
    return *ListaRolUzytkownika;
}

// Works like the list above but has a cache of its own, so moving through one list does not
// disturb the other.
TDmQORListaRol& TFmQORFormularzUzytkownika::PodajListeRolKasjera()
{
    if (!ListaRolKasjera)
        ListaRolKasjera = fuz::ListaRol(Wykazy, 1);
    return *ListaRolKasjera;
}

// A new user is ruled out first, having no stored id to compare. A shop user is ruled out as well:
// such records belong to another table, where the same number can mean a different person.
bool TFmQORFormularzUzytkownika::CzyZalogowany()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    return !u.CzyNowy() && !u.CzyUzytkownikSklepu() && u.PodajId() == u.PodajBazeDanych()->GetUzId();
}

// Without a central control object nothing is managed centrally and the answer is false.
bool TFmQORFormularzUzytkownika::CzyZarzadzaCentrala()
{
    TQORKontrolaCentralna* kontrola = Wykazy->PodajKontroleCentralna();
    return kontrola != nullptr && kontrola->ZarzUzytK();
}

// Asks about the rights of the person logged in, who does the editing, and not about the rights of
// the user being edited, which are in PodajUzytkownika().Uprawnienia.
bool TFmQORFormularzUzytkownika::CzyPrawo(int kod)
{
    return Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(kod);
}

// Looks the record's current role up in the set built by WypelnijRole, so the answer follows a
// change of role at once and without a query. Until the lists are filled there are no roles in the
// set to match.
bool TFmQORFormularzUzytkownika::CzyRolaDyktuje()
{
    return RoleZUprawnieniamiZRoli.Contains(PodajUzytkownika().PodajRole());
}

// Needs three things at once: the record may be saved, the editor holds the right to assign shops
// to supervisors, and the program runs at the head office.
bool TFmQORFormularzUzytkownika::CzyMoznaNadzorowac()
{
    return CzyMoznaZapisac() && CzyPrawo(Uprawnienie::PrzydzialSklepowOpiekuna) && CentralaSieci;
}

// A stricter test than the one in the constructor. With parameter 252 at 1 the constructor leaves
// the till panel visible, yet this is false; with 2 both hold.
bool TFmQORFormularzUzytkownika::CzyPrzydzialKasjerow2()
{
    return ParametrKasjerow == 2;
}

// Central management of users blocks saving before any right is looked at, so even an
// administrator cannot save then. Otherwise the editor needs the right to administer users, and
// the record must not be one imposed by the head office.
bool TFmQORFormularzUzytkownika::CzyMoznaZapisac()
{
    if (CzyZarzadzaCentrala())
        return false;
    return CzyPrawo(Uprawnienie::AdministracjaUzytkownikow) &&
           !PodajUzytkownika().CzyNarzuconyPrzezCentrale();
}

QString TFmQORFormularzUzytkownika::PodajKluczRejestru()
{
    return u"Uzytkownik"_s;
}

QLabel* TFmQORFormularzUzytkownika::PodajObrazIkony()
{
    // Stretches whatever picture is set to the fixed square, so icons of different sizes take the
    // same 32 scaled units.
    Image->setScaledContents(true);
    Image->setFixedSize(TQORBazaDanych::SkalujOdleglosc(32), TQORBazaDanych::SkalujOdleglosc(32));
    return Image;
}

void TFmQORFormularzUzytkownika::PodajIkone(QString& obraz, QString& nakladka)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    obraz = CzyZalogowany() ? u"UzytkownikBiezacy"_s : u"Uzytkownik"_s;
    // The overlay is assigned for an inactive user only; otherwise the caller's value stays as it
    // was passed in.
    if (!u.CzyAktywny())
        nakladka = u"ElementUsuniety"_s;
}

// With the default texts, an active user with id 17 gives "Użytkownik [17]" and a deleted one
// "Usunięty użytkownik [17]". A new user has no number in the title.
void TFmQORFormularzUzytkownika::DostosujFormularz()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    QString tytul;
    if (u.CzyNowy())
        tytul = Tekst("str", "Nowy użytkownik");
    else
        tytul = (u.CzyAktywny() ? Tekst("str_00001", "Użytkownik [")
                                : Tekst("str_00002", "Usunięty użytkownik [")) +
                QString::number(u.PodajId()) + u']';
    // The cast is allowed only after the check that this is a shop user. A shop id of 0 or less
    // means no shop is set, and the title then ends without one. This part applies to new users
    // too.
    if (u.CzyUzytkownikSklepu())
        if (const int sklep = static_cast<TDmQORUzNaSklep&>(u).PodajSklepId(); sklep > 0) {
            // Filled by the call below but not used; the title needs just the name it returns.
            QString nip;
            tytul += Tekst("TFmQORFoDostosujstr_00003", " - Sklep: ") +
                     PobierzNazweINipKontrahenta(Wykazy, sklep, nip);
        }
    setWindowTitle(tytul);
}

void TFmQORFormularzUzytkownika::WypelnijRole()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    // Rebuilt together with the lists. Only the second pass, over the user roles, adds to it; the
    // cashier roles are passed with dyktujace false.
    RoleZUprawnieniamiZRoli.Clear();
    // Fills one combo and the list of ids that runs parallel to it: the item at index i stands for
    // the role idy[i]. Both are cleared together and extended together, and nothing may be added
    // to one without the other.
    const auto wypelnij = [this](TDmQORListaRol& lista, QComboBox* pole, QList<int>& idy, int biezaca,
                                 bool dyktujace) {
        idy.clear();
        pole->clear();
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            // The calls that follow read the role at the list's current position, so it has to be
            // moved first.
            lista.UstawPozycje(i);
            // A deleted role is left out unless the user has it, as the record could not be shown
            // correctly without it. With roles 3, 5 (deleted) and 8, a user in role 5 sees all
            // three, and a user in role 3 sees 3 and 8.
            if (!lista.CzyAktywna() && lista.PodajId() != biezaca)
                continue;
            pole->addItem(lista.PodajNazwe());
            idy << lista.PodajId();
            if (dyktujace && lista.CzyUprawnieniaZRoli())
                RoleZUprawnieniamiZRoli.Add(lista.PodajId());
        }
    };
    // Clearing and filling a combo changes its current index and sends signals; the first item
    // added to an empty combo is selected at once. The flag stays up meanwhile to mark these
    // changes as the program's and not the user's.
    AktualizacjaKontrolek = true;
    wypelnij(PodajListeRolKasjera(), CbRolaKasjera, IdRolKasjera, u.PodajRoleKasjera(), false);
    wypelnij(PodajListeRolUzytkownika(), CbRolaUzytkownika, IdRolUzytkownika, u.PodajRole(), true);
    AktualizacjaKontrolek = false;
    RoleWczytane = true;
}

void TFmQORFormularzUzytkownika::DostosujWszystkieKontrolki()
{
    // Done before the base adjusts the controls, since the combos need their items by then and
    // CzyRolaDyktuje needs its set. The flag makes it happen once per window.
    if (!RoleWczytane)
        WypelnijRole();
    TFmQORFormularzElementu::DostosujWszystkieKontrolki();
    // Climbs from the active control through its parents until it meets a page of the tab control.
    // With the focus in the top panel, or nowhere, strona stays null.
    QWidget* aktywna = PodajAktywnaKontrolke();
    QWidget* strona = nullptr;
    for (QWidget* w = aktywna; w != nullptr && strona == nullptr; w = w->parentWidget())
        if (PgCtrl->indexOf(w) >= 0)
            strona = w;
    // The till page is shown if the focus is on it or if the Qorvana page is hidden; otherwise the
    // Qorvana page is shown if visible. So with the focus in EdKodKasjera the till page stays, and
    // with it in EdNazwisko the Qorvana page comes up. If both are hidden, the current page does
    // not change.
    if (CzyTabWidoczna(TsKasy) && (strona == TsKasy || !CzyTabWidoczna(TsQorvana)))
        PgCtrl->setCurrentWidget(TsKasy);
    else if (CzyTabWidoczna(TsQorvana))
        PgCtrl->setCurrentWidget(TsQorvana);
}

// A widget that is no page gives index -1, for which Qt answers false.
bool TFmQORFormularzUzytkownika::CzyTabWidoczna(QWidget* zakladka) const
{
    return PgCtrl->isTabVisible(PgCtrl->indexOf(zakladka));
}

// The tab control signals a switch only when the page really changes. The direct call makes sure
// the first control gets the focus even when the page was already in front; after a real switch
// the request is just queued twice.
void TFmQORFormularzUzytkownika::UstawTab(QWidget* zakladka)
{
    PgCtrl->setCurrentWidget(zakladka);
    PgCtrlChange();
}

bool TFmQORFormularzUzytkownika::CzyMoznaEdytowac()
{
    // Null for an ordinary user, who goes straight to the base's check. A negative shop id marks a
    // shop user with no shop chosen yet.
    auto* sklepowy = dynamic_cast<TDmQORUzNaSklep*>(&PodajUzytkownika());
    if (sklepowy != nullptr && sklepowy->PodajSklepId() < 0) {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy);
        lista->UstawRodzajListy(6);
        lista->UstawTylkoStali(false);
        int indeks = -1;
        // Starts at -1 so that a dialog accepted without a real choice is still caught by the test
        // below.
        int id = -1;
        // No choice, or a contractor that is no shop, leaves the window unopened without a word.
        if (!lista->WybierzElement(&indeks, &id) || id < 0)
            return false;
        // The picked contractor is loaded to make sure it is a shop. The id goes into the record
        // only after that, so a refusal leaves the record unchanged and the next attempt asks
        // again.
        auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy);
        kontrahent->Wczytaj(id);
        if (!kontrahent->CzySklep())
            return false;
        sklepowy->UstawSklepId(id);
    }
    // Having a shop is only the first condition; the base still decides whether the window may
    // open.
    return TFmQORFormularzElementu::CzyMoznaEdytowac();
}

// The page is read when the timer fires, not when it is set, so after several quick switches the
// focus goes to the page finally shown. Passing the window as context drops the call if the window
// is destroyed first.
void TFmQORFormularzUzytkownika::PgCtrlChange()
{
    // Once the page control has finished switching.
    QTimer::singleShot(0, this, [this] { PokazPierwszaKontrolkeStrony(PgCtrl->currentWidget()); });
}
