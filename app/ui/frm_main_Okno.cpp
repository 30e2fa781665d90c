/*
 * Builds the main window in code and keeps its place on the screen between sessions. ZbudujOkno
 * drives the work: the four Zbuduj methods for the tabs create the controls and store them in the
 * window's members, then come the bar buttons, the menu, the rules and finally the placement. The
 * small helpers create a control, name it and put it in a layout in one call, so a tab reads as a
 * list from top to bottom. Placement comes last because it measures what the earlier steps built.
 * UstawPolozenie reads the same user settings that ZapiszPolozenie writes.
 */
#include "app/ui/DlugoscKodu.h"
#include "app/ui/frm_main.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

using namespace Qt::StringLiterals;

// The window as its form lays it out: four tabs of option controls, a status-button bar under each and
// the main menu. Controls carry their documented names.

namespace frm_main_Okno_detail
{

// Hands back the pointer it was given, with its exact type, so that creating, naming and assigning
// a control fit in one expression without a cast.
template <class T> T* Nazwany(T* kontrolka, const QString& nazwa)
{
    kontrolka->setObjectName(nazwa);
    return kontrolka;
}

// Places the box at the end of uklad, so the order of the calls is the order on the screen. The
// parent widget owns the box; the pointer returned is for use, not for deletion.
QCheckBox* Pole(QWidget* rodzic, QBoxLayout* uklad, const QString& nazwa, const QString& tekst)
{
    auto* pole = Nazwany(new QCheckBox(tekst, rodzic), nazwa);
    uklad->addWidget(pole);
    return pole;
}

// Qt makes radio buttons with the same parent exclude one another. The group is the parent here,
// so a choice in one group leaves the other groups alone. The group must already have a layout,
// which Grupa installs.
QRadioButton* Radio(QGroupBox* grupa, const QString& nazwa, const QString& tekst)
{
    auto* radio = Nazwany(new QRadioButton(tekst, grupa), nazwa);
    grupa->layout()->addWidget(radio);
    return radio;
}

// Creates the group together with a vertical layout inside it. Radio adds to that layout, and the
// casts to QBoxLayout in the contractor tabs depend on its being a box layout.
QGroupBox* Grupa(QWidget* rodzic, QBoxLayout* uklad, const QString& tytul)
{
    auto* grupa = new QGroupBox(tytul, rodzic);
    auto* wnetrze = new QVBoxLayout(grupa);
    wnetrze->setSpacing(2);
    wnetrze->setContentsMargins(6, 4, 6, 4);
    uklad->addWidget(grupa);
    return grupa;
}

// A control with its caption on the left.
template <class T> T* ZOpisem(QWidget* rodzic, QBoxLayout* uklad, const QString& opis, T* kontrolka)
{
    // The row has no parent until addLayout hands it to uklad, which then owns it.
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(new QLabel(opis, rodzic));
    // The stretch of 1 gives the control the width left over by the caption.
    wiersz->addWidget(kontrolka, 1);
    uklad->addLayout(wiersz);
    return kontrolka;
}

// Creates the list but does not place it: the caller passes it to ZOpisem or adds it to a layout.
// The entries carry no data of their own, so an entry is known by its index or text, and
// reordering pozycje changes the indices.
QComboBox* Lista(QWidget* rodzic, const QString& nazwa, const QStringList& pozycje)
{
    auto* lista = Nazwany(new QComboBox(rodzic), nazwa);
    lista->addItems(pozycje);
    return lista;
}

// Read-only because the field just shows a result; the operator changes the choice with the button
// beside it.
QLineEdit* Licznik(QWidget* rodzic, const QString& nazwa)
{
    auto* licznik = Nazwany(new QLineEdit(rodzic), nazwa);
    licznik->setReadOnly(true);
    return licznik;
}

// A warehouse counter with its caption on the left and the button that chooses the warehouses on the right.
QLineEdit* Magazyny(QWidget* rodzic, QBoxLayout* uklad, const QString& opis, const QString& nazwa,
                    QAbstractButton*& przycisk)
{
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(new QLabel(opis, rodzic));
    // The suffix builds both object names: "StanMag" gives EdWybMag2StanMag for the field and
    // SBWybMag2StanMag for the button, the same as the members that hold them.
    QLineEdit* licznik = Licznik(rodzic, u"EdWybMag2"_s + nazwa);
    wiersz->addWidget(licznik, 1);
    auto* wybor = Nazwany(new QToolButton(rodzic), u"SBWybMag2"_s + nazwa);
    wybor->setText(u"..."_s);
    wybor->setToolTip(u"Wybierz magazyny"_s);
    wiersz->addWidget(wybor);
    uklad->addLayout(wiersz);
    // The button goes out through the reference parameter because the return value is already
    // taken by the field.
    przycisk = wybor;
    return licznik;
}

// A tab's options scroll when they do not fit the fixed window; its bar stays at the bottom.
QWidget* Zakladka(QWidget* zawartosc, TMStatusButtonBar*& bar, const QString& nazwaBara, QWidget* rodzic)
{
    // The page holds both the scroll area and the bar. UstawPolozenie later looks for the two with
    // findChild on the page, so they must stay inside it.
    auto* strona = new QWidget(rodzic);
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* przewijanie = new QScrollArea(strona);
    // Lets the content widen and grow with the window; otherwise it would keep its own size inside
    // a larger area.
    przewijanie->setWidgetResizable(true);
    przewijanie->setFrameShape(QFrame::NoFrame);
    // The scroll area becomes the owner of zawartosc, which is why the Zbuduj methods can create
    // their page without a parent. The content should have its layout by this point.
    przewijanie->setWidget(zawartosc);
    // With a stretch of 1 the scroll area takes the spare height, and the bar keeps the height it
    // asks for.
    uklad->addWidget(przewijanie, 1);
    // Stored through the reference, so the window's member is filled as soon as the page has been
    // made.
    bar = Nazwany(new TMStatusButtonBar(strona), nazwaBara);
    uklad->addWidget(bar);
    return strona;
}

// Shared by the purchase and sale price lists of import and export, so index 0 is net and 1 is
// gross in all four.
const QStringList NettoBrutto = {u"Netto"_s, u"Brutto"_s};

// Taken apart by position in structured bindings, so the order of the fields matters: swapping
// Lewa and Prawa would swap the columns on the screen without a compile error.
struct TKolumny {
    QWidget* Strona;
    QVBoxLayout* Lewa;
    QVBoxLayout* Prawa;
    // Only where two columns would make the tab taller than the screen.
    QVBoxLayout* Trzecia;
};

// Creates a page with two or three columns of equal width. The page has no parent yet; Zakladka
// passes it to a scroll area. With trzy false, Trzecia is null and must not be used by the caller.
TKolumny Kolumny(bool trzy)
{
    TKolumny k{new QWidget, new QVBoxLayout, new QVBoxLayout, trzy ? new QVBoxLayout : nullptr};
    auto* kolumny = new QHBoxLayout(k.Strona);
    for (QVBoxLayout* kolumna : {k.Lewa, k.Prawa, k.Trzecia})
        if (kolumna != nullptr) {
            kolumna->setSpacing(4);
            // The equal stretch keeps the columns the same width whatever they contain. addLayout
            // also makes the row the owner of the column.
            kolumny->addLayout(kolumna, 1);
        }
    return k;
}

// A group whose caption is too long for one line: the caption wraps inside the group.
QGroupBox* GrupaZOpisem(QWidget* rodzic, QBoxLayout* uklad, const QString& opis)
{
    QGroupBox* grupa = Grupa(rodzic, uklad, {});
    auto* etykieta = new QLabel(opis, grupa);
    etykieta->setWordWrap(true);
    grupa->layout()->addWidget(etykieta);
    return grupa;
}

} // namespace frm_main_Okno_detail

using namespace frm_main_Okno_detail;

// Called once to set up the window, and the order of the steps matters. The bars come into being
// with their tabs, so buttons can follow only after them; the rules are tied once the controls
// exist; the placement measures the result.
void Tfrm_main::ZbudujOkno()
{
    setObjectName(u"frm_main"_s);
    setWindowTitle(u"Import/Eksport bazy towarów/kontrahentów"_s);
    // This call replaces the whole set of flags, so the wanted buttons are listed in full.
    // Changing flags hides a window that is already shown, so this belongs to the building stage.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    QFont czcionka(u"MS Sans Serif"_s);
    // A size in pixels, not points, so the text does not follow the screen's DPI setting. The font
    // is set before UstawPolozenie, whose size hints depend on it.
    czcionka.setPixelSize(14);
    setFont(czcionka);

    PageControl = Nazwany(new QTabWidget(this), u"PageControl"_s);
    // The order of the addTab calls sets the tab numbers 0 to 3 used by PrzyciskiBarow and by the
    // bar handlers. A tab inserted in between would shift the later ones and send their buttons to
    // the wrong place.
    PageControl->addTab(
        Zakladka(ZbudujImportTowarow(), MStatusButtonBar1, u"MStatusButtonBar1"_s, PageControl),
        u"Import towarów"_s);
    PageControl->addTab(
        Zakladka(ZbudujEksportTowarow(), MStatusButtonBar2, u"MStatusButtonBar2"_s, PageControl),
        u"Eksport towarów"_s);
    PageControl->addTab(
        Zakladka(ZbudujImportKontrahentow(), MStatusButtonBar4, u"MStatusButtonBar4"_s, PageControl),
        u"Import kontrahentów"_s);
    PageControl->addTab(
        Zakladka(ZbudujEksportKontrahentow(), MStatusButtonBar5, u"MStatusButtonBar5"_s, PageControl),
        u"Eksport kontrahentów"_s);
    setCentralWidget(PageControl);

    // Goes before the loop below so that the exit button ends up as the last one on each bar.
    DodajPrzyciskiBarow();
    // Each bar has a handler of its own, because the handler is what supplies the tab number to
    // ObsluzBar.
    const std::pair<TMStatusButtonBar*, void (Tfrm_main::*)(TMStatusButton*, bool&)> bary[] = {
        {MStatusButtonBar1, &Tfrm_main::MStatusButtonBar1ButtonClick},
        {MStatusButtonBar2, &Tfrm_main::MStatusButtonBar2ButtonClick},
        {MStatusButtonBar4, &Tfrm_main::MStatusButtonBar4ButtonClick},
        {MStatusButtonBar5, &Tfrm_main::MStatusButtonBar5ButtonClick},
    };
    for (const auto& [bar, obsluga] : bary) {
        // Escape is bound on all four bars; ObsluzBar reacts just for the tab in front, so one
        // press closes the window once.
        bar->AddButton(u"Wyjscie"_s, u"Wyjście"_s, QKeySequence(Qt::Key_Escape));
        // The method pointer is copied into the lambda, since the bary array no longer exists when
        // a button is pressed.
        bar->SetOnButtonClick([this, obsluga](TMStatusButton* przycisk, bool& handled) {
            (this->*obsluga)(przycisk, handled);
        });
    }
    ZbudujMenu();
    PowiazReguly();
    // Last, because it adds up the size hints of the finished tabs, bars and menu.
    UstawPolozenie();
}

namespace frm_main_Okno_detail
{

// One constant for reading and writing, so that UstawPolozenie looks where ZapiszPolozenie has
// written.
const QString KluczOkna = u"Okna\\frm_main"_s;

// Tells a missing or unreadable value from a stored 0, which is a valid position. An entry that
// does not exist becomes an empty text, toInt fails and the result is nullopt; "120" gives 120.
std::optional<int> Liczba(const QSettings& rejestr, const QString& nazwa)
{
    bool ok = false;
    const int n = rejestr.value(nazwa).toString().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace frm_main_Okno_detail

// First works out a default size, centred on the screen, then replaces it with the saved placement
// if that is complete. Every page needs a scroll area and a bar inside, as Zakladka builds them,
// because the pointers found are used directly.
void Tfrm_main::UstawPolozenie()
{
    // The widest and the tallest tab shown whole, with the tab row, the bar and the menu around them.
    QSize tresc;
    for (int i = 0; i < PageControl->count(); ++i) {
        const auto* strona = PageControl->widget(i);
        const auto* przewijanie = strona->findChild<QScrollArea*>();
        // The content is asked, not the scroll area, whose own hint is limited and would make the
        // window too small for a tall tab.
        QSize s = przewijanie->widget()->sizeHint();
        s.rheight() += strona->findChild<TMStatusButtonBar*>()->sizeHint().height();
        // Takes the larger width and the larger height separately: tabs of 700x500 and 600x650
        // give 700x650.
        tresc = tresc.expandedTo(s);
    }
    // The frame counts on both sides, with 8 pixels added: a frame of 2 gives 12.
    const int ramka = 2 * PageControl->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    QSize rozmiar(tresc.width() + ramka, tresc.height() + ramka + PageControl->tabBar()->sizeHint().height() +
                                             menuBar()->sizeHint().height());
    // The window's own screen, else the primary one; with no screen at all an area of 1024x768 is
    // assumed below, so the arithmetic still has something to work on.
    const QScreen* ekran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect obszar = ekran != nullptr ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
    // On a small screen the window is cut to the work area, and the scroll areas make the rest
    // reachable.
    rozmiar = rozmiar.boundedTo(obszar.size());
    // Half of the spare room goes on each side. In a 1920x1040 area starting at 0,0, a 900x700
    // window lands at 510,170. Adding obszar.x() and y() allows for an area that does not start at
    // zero.
    QPoint miejsce(obszar.x() + (obszar.width() - rozmiar.width()) / 2,
                   obszar.y() + (obszar.height() - rozmiar.height()) / 2);

    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(Ustawienia::Klucz(KluczOkna));
    const std::optional<int> l = Liczba(*rejestr, u"Left"_s);
    const std::optional<int> t = Liczba(*rejestr, u"Top"_s);
    const std::optional<int> w = Liczba(*rejestr, u"Width"_s);
    const std::optional<int> h = Liczba(*rejestr, u"Height"_s);
    rejestr->endGroup();
    // All four values or none: a partly saved placement would mix old numbers with the computed
    // ones, so the centred default stays.
    if (l && t && w && h) {
        // The order of the limits matters: the screen first, then the smallest size, which has the
        // last word. A saved 3000x100 on a 1920x1040 area becomes 1920x100 and then 1920x150.
        rozmiar = QSize(*w, *h).boundedTo(obszar.size()).expandedTo(QSize(200, 150));
        // Uses the size already limited above. With a width of 900 on a 1920 area starting at 0, a
        // saved Left of 2500 is pulled back to 1020, so a place saved on a screen since removed
        // comes back into view. std::clamp needs its upper bound not to be below the lower one,
        // which follows from the size fitting the area.
        miejsce = QPoint(std::clamp(*l, obszar.x(), obszar.x() + obszar.width() - rozmiar.width()),
                         std::clamp(*t, obszar.y(), obszar.y() + obszar.height() - rozmiar.height()));
    }
    resize(rozmiar);
    move(miejsce);
}

// Writes the same four values that UstawPolozenie requires together.
void Tfrm_main::ZapiszPolozenie()
{
    // A maximized or minimized window has no geometry worth restoring, so the last normal
    // placement is left in the settings.
    if (isMaximized() || isMinimized())
        return;
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(Ustawienia::Klucz(KluczOkna));
    // x() and y() include the window frame while width() and height() do not, which matches move()
    // and resize() when the values are read back. Mixing in other geometry calls would make the
    // window creep a little with each session.
    rejestr->setValue(u"Left"_s, x());
    rejestr->setValue(u"Top"_s, y());
    rejestr->setValue(u"Width"_s, width());
    rejestr->setValue(u"Height"_s, height());
    rejestr->endGroup();
}

// Ties the menu items to the Click methods that the bar buttons also use, so a command behaves
// alike from both places. The entries under "Konfiguracja" and "Informacja" have no button on the
// bars.
void Tfrm_main::ZbudujMenu()
{
    MainMenu1 = Nazwany(new QMenuBar(this), u"MainMenu1"_s);
    setMenuBar(MainMenu1);
    // Creates one menu item, names it and connects it. The inner lambda copies the method pointer,
    // because the parameter is gone by the time the item is chosen, and drops the checked flag
    // that triggered carries.
    auto akcja = [this](QMenu* menu, const QString& nazwa, const QString& tekst,
                        void (Tfrm_main::*obsluga)()) {
        QAction* a = menu->addAction(tekst);
        a->setObjectName(nazwa);
        connect(a, &QAction::triggered, this, [this, obsluga] { (this->*obsluga)(); });
    };
    QMenu* towary = MainMenu1->addMenu(u"&Towary"_s);
    akcja(towary, u"EksportTowMenu"_s, u"&Eksport"_s, &Tfrm_main::EksportTowMenuClick);
    akcja(towary, u"ImportTowMenu"_s, u"&Import towarów"_s, &Tfrm_main::ImportTowMenuClick);
    akcja(towary, u"StrukturaplikuImportuTowMenu"_s, u"&Struktura pliku importu"_s,
          &Tfrm_main::StrukturaplikuImportuTowMenuClick);
    akcja(towary, u"ImportAsortymentowMenu"_s, u"Import asortymentów"_s,
          &Tfrm_main::ImportAsortymentowMenuClick);
    akcja(towary, u"EksportAsortymentowMenu"_s, u"Eksport asortymentow"_s,
          &Tfrm_main::EksportAsortymentowMenuClick);
    QMenu* kontrahenci = MainMenu1->addMenu(u"&Kontrahenci"_s);
    akcja(kontrahenci, u"EksportKontrMenu"_s, u"&Eksport"_s, &Tfrm_main::EksportKontrMenuClick);
    akcja(kontrahenci, u"ImportKontrMenu"_s, u"&Import"_s, &Tfrm_main::ImportKontrMenuClick);
    akcja(kontrahenci, u"StrukturaplikuImportuKontrMenu"_s, u"&Struktura pliku importu"_s,
          &Tfrm_main::StrukturaplikuImportuKontrMenuClick);
    // The underlined letter is the second one, as K already belongs to "Kontrahenci".
    QMenu* konfiguracja = MainMenu1->addMenu(u"K&onfiguracja"_s);
    akcja(konfiguracja, u"ZapisDoBazy"_s, u"&Zapis"_s, &Tfrm_main::ZapisDoBazyClick);
    akcja(konfiguracja, u"EksportDoPlikuTrelvo"_s, u"&Eksport do pliku"_s,
          &Tfrm_main::EksportDoPlikuTrelvoClick);
    akcja(konfiguracja, u"ImportZPlikuTrelvo"_s, u"&Import z pliku"_s, &Tfrm_main::ImportZPlikuTrelvoClick);
    akcja(konfiguracja, u"KonfiguracjaImportuKontr"_s, u"&Dane dostępu do rejestrów"_s,
          &Tfrm_main::KonfiguracjaImportuKontrClick);
    // Sits directly on the menu bar with no submenu, while akcja needs a QMenu, so it is named and
    // connected by hand.
    QAction* informacja = MainMenu1->addAction(u"&Informacja"_s);
    informacja->setObjectName(u"Informacja1"_s);
    connect(informacja, &QAction::triggered, this, [this] { Informacja1Click(); });
}

// Fills the window's members for the goods import tab and returns its page, still without a
// parent. No choice is checked here, so the starting state has to come from elsewhere.
QWidget* Tfrm_main::ZbudujImportTowarow()
{
    // The bindings follow the field order of TKolumny. The third column is asked for, so trzecia
    // is not null and can be used below.
    const auto [strona, lewa, prawa, trzecia] = Kolumny(true);

    cb_akttow = Pole(strona, lewa, u"cb_akttow"_s, u"Aktualizacja towarów"_s);
    cb_nowetowary = Pole(strona, lewa, u"cb_nowetowary"_s, u"Dodawanie nowych towarów"_s);
    cb_noweasortymenty = Pole(strona, lewa, u"cb_noweasortymenty"_s, u"Dodawanie nowych asortymentów"_s);
    cb_noweartykuly = Pole(strona, lewa, u"cb_noweartykuly"_s, u"Dodawanie nowych artykułów"_s);
    cb_nowejednostki = Pole(strona, lewa, u"cb_nowejednostki"_s, u"Dodawanie nowych jednostek miar"_s);
    cb_nowestawki = Pole(strona, lewa, u"cb_nowestawki"_s, u"Dodawanie nowych stawek VAT"_s);
    cb_nowekategorie = Pole(strona, lewa, u"cb_nowekategorie"_s, u"Dodawanie nowych kategorii"_s);
    cb_noweparametry = Pole(strona, lewa, u"cb_noweparametry"_s, u"Dodawanie nowych parametrów kategorii"_s);
    cb_nowekodywazone = Pole(strona, lewa, u"cb_nowekodywazone"_s, u"Dod. nowych formatów kodów ważonych"_s);
    cb_akceptujKodyWlasneEAN =
        Pole(strona, lewa, u"cb_akceptujKodyWlasneEAN"_s, u"Akceptuj kody własne EAN"_s);

    // The call fills two members: the counter through its return value and the button through the
    // last argument.
    EdWybMag2StanMag = Magazyny(strona, lewa, u"Importuj stany:"_s, u"StanMag"_s, SBWybMag2StanMag);
    EdWybMag2StanMin = Magazyny(strona, lewa, u"Importuj stany min.:"_s, u"StanMin"_s, SBWybMag2StanMin);
    EdWybMag2StanMax = Magazyny(strona, lewa, u"Importuj stany maks.:"_s, u"StanMax"_s, SBWybMag2StanMax);
    CBSumowanieStanow =
        Lista(strona, u"CBSumowanieStanow"_s,
              {u"zmień na stan ost. pozycji tow. w pliku"_s, u"zmień na sumę stanów tow. w pliku"_s,
               u"dodaj do sumy stanów tow. w pliku"_s});
    // Lista gives the combo box a parent but no place; without this line it would not take part in
    // the column's layout.
    lewa->addWidget(CBSumowanieStanow);
    cb_importStanowUjemnych = Pole(strona, lewa, u"cb_importStanowUjemnych"_s, u"Importuj ujemne stany"_s);
    cb_formatujJM = Pole(strona, lewa, u"cb_formatujJM"_s, u"Formatuj jednostki miar"_s);
    cb_poziomCenyZakupuImp = ZOpisem(strona, lewa, u"Poziom ceny zakupu:"_s,
                                     Lista(strona, u"cb_poziomCenyZakupuImp"_s, NettoBrutto));
    cb_poziomCenSprzedazyImp = ZOpisem(strona, lewa, u"Poziom cen sprzedaży:"_s,
                                       Lista(strona, u"cb_poziomCenSprzedazyImp"_s, NettoBrutto));
    // The stretch at the end collects the spare height, so the controls stay together at the top
    // and do not spread down the column.
    lewa->addStretch();

    cb_KodyZaczynajaceSieOdZera =
        Pole(strona, prawa, u"cb_KodyZaczynajaceSieOdZera"_s, u"Akceptuj kody zaczynające się od zera"_s);
    cb_KodyZawierajaceLitery =
        Pole(strona, prawa, u"cb_KodyZawierajaceLitery"_s, u"Akceptuj kody zawierające litery"_s);
    cb_SprawdzajCyfreKontrolnaWEAN =
        Pole(strona, prawa, u"cb_SprawdzajCyfreKontrolnaWEAN"_s, u"Sprawdzaj cyfrę kontrolna w kodach EAN"_s);
    EdKodyKrotkie = ZOpisem(strona, prawa, u"Pomijaj kody krótkie <"_s,
                            Nazwany(new QLineEdit(strona), u"EdKodyKrotkie"_s));
    // These two keep their own type in local variables because Edycja, called below, is needed
    // from it.
    auto* min = new TDlugoscKodu(strona, u"UpDownMinDlugoscKodu"_s, u"EdMinDlugoscKodu"_s);
    auto* max = new TDlugoscKodu(strona, u"UpDownMaxDlugoscKodu"_s, u"EdMaxDlugoscKodu"_s);
    // The explicit QSpinBox makes ZOpisem return the type of the member; otherwise it would be
    // deduced from the argument.
    UpDownMinDlugoscKodu = ZOpisem<QSpinBox>(strona, prawa, u"Min. długość kodu kreskowego"_s, min);
    UpDownMaxDlugoscKodu = ZOpisem<QSpinBox>(strona, prawa, u"Max. długość kodu kreskowego"_s, max);
    // The window holds both the spin box and the edit field inside it, each under its own name.
    EdMinDlugoscKodu = min->Edycja();
    EdMaxDlugoscKodu = max->Edycja();
    cb_KodyWazone = Pole(strona, prawa, u"cb_KodyWazone"_s, u"Akceptuj kody ważone"_s);
    cb_PrzywrocUsuniety = Pole(strona, prawa, u"cb_PrzywrocUsuniety"_s, u"Przywracaj towary usunięte"_s);
    cb_AutoCKU = Pole(strona, prawa, u"cb_AutoCKU"_s, u"Automatycznie nadawaj CKU"_s);
    cb_SzukajTezPoKodachDod =
        Pole(strona, prawa, u"cb_SzukajTezPoKodachDod"_s, u"Szukaj towarów również po kodach dodatkowych"_s);

    prawa->addStretch();

    // The variable g is reused for one group after another, so a Radio call belongs to the group
    // created last above it.
    QGroupBox* g = Grupa(strona, trzecia, u"Towar z nazwą istniejącą w bazie:"_s);
    RBPominTowarZTaSamaNazwa = Radio(g, u"RBPominTowarZTaSamaNazwa"_s, u"Pomiń"_s);
    RBDodajTowarZTaSamaNazwa = Radio(g, u"RBDodajTowarZTaSamaNazwa"_s, u"Dodaj jako nowy"_s);
    RBDodajJakoKodDodatkowy = Radio(g, u"RBDodajJakoKodDodatkowy"_s, u"Dodaj jako kod dodatkowy"_s);
    g = Grupa(strona, trzecia, u"Towar bez nazwy"_s);
    // After a file structure without a name field is accepted, StrukturaplikuImportuTowMenuClick
    // moves a check on this button to RBDodajTowarZNazwaAuto.
    RBPominTowarBezNazwy = Radio(g, u"RBPominTowarBezNazwy"_s, u"Pomiń"_s);
    RBDodajTowarZNazwaAuto = Radio(g, u"RBDodajTowarZNazwaAuto"_s, u"Dodaj z nazwą \"automatyczną\""_s);
    RBDodajTowarBezNazwy = Radio(g, u"RBDodajTowarBezNazwy"_s, u"Pytaj o nazwę"_s);
    g = Grupa(strona, trzecia, u"Towar bez kodu"_s);
    RBPominTowarBezKodu = Radio(g, u"RBPominTowarBezKodu"_s, u"Pomiń"_s);
    RBDodajKodWlasny = Radio(g, u"RBDodajKodWlasny"_s, u"Dodaj z kodem własnym"_s);
    RBPytajOKodTowaru = Radio(g, u"RBPytajOKodTowaru"_s, u"Pytaj o kod"_s);
    g = Grupa(strona, trzecia, u"Importuj towary"_s);
    // The fallback when the accepted file structure has no status field, since the two choices
    // below depend on that field.
    RBTowaryWszystkie = Radio(g, u"RBTowaryWszystkie"_s, u"Wszystkie"_s);
    RBTowaryAktywne = Radio(g, u"RBTowaryAktywne"_s, u"Aktywne"_s);
    RBTowaryUsuniete = Radio(g, u"RBTowaryUsuniete"_s, u"Usunięte"_s);

    auto* artykuly = new QLabel(u"Co robić z towarami artykułu gdy dodajemy nowy towar lub zmieniamy jeden z "
                                "towarów artykułu:"_s,
                                strona);
    // Without wrapping, this long sentence would set the least width of the column and so of the
    // whole tab.
    artykuly->setWordWrap(true);
    trzecia->addWidget(artykuly);
    CBArtykuly =
        Lista(strona, u"CBArtykuly"_s,
              {u"Nie rób nic"_s, u"Nadpisz ich dane danymi z pliku"_s, u"Nadpisz dane z pliku ich danymi"_s});
    trzecia->addWidget(CBArtykuly);
    trzecia->addStretch();
    return strona;
}

// Few enough controls for one column, so the layout is made directly and not through Kolumny. The
// page gets its owner later, in Zakladka.
QWidget* Tfrm_main::ZbudujEksportTowarow()
{
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    cb_poziomCenyZakupuEksp = ZOpisem(strona, uklad, u"Poziom ceny zakupu:"_s,
                                      Lista(strona, u"cb_poziomCenyZakupuEksp"_s, NettoBrutto));
    cb_poziomCenSprzedazyEksp = ZOpisem(strona, uklad, u"Poziom cen sprzedaży:"_s,
                                        Lista(strona, u"cb_poziomCenSprzedazyEksp"_s, NettoBrutto));
    cb_eksportBezCen = Pole(strona, uklad, u"cb_eksportBezCen"_s, u"Nie wysyłaj cen"_s);
    cb_eksportBezMarz =
        Pole(strona, uklad, u"cb_eksportBezMarz"_s, u"Nie wysyłaj marż, rabatów i narzutów"_s);
    cb_eksportBezKategorii =
        Pole(strona, uklad, u"cb_eksportBezKategorii"_s, u"Nie wysyłaj kategorii i parametrów"_s);
    cb_eksportBezKodow = Pole(strona, uklad, u"cb_eksportBezKodow"_s, u"Nie wysyłaj kodów"_s);
    cb_eksportStanowMag = Pole(strona, uklad, u"cb_eksportStanowMag"_s, u"Eksportuj stany magazynowe"_s);
    cb_eksportStanowMinMax = Pole(strona, uklad, u"cb_eksportStanowMinMax"_s, u"Eksportuj stany min/max"_s);
    QGroupBox* g = Grupa(strona, uklad, u"Eksportuj Towary"_s);
    RBTowaryWszystkieEksp = Radio(g, u"RBTowaryWszystkieEksp"_s, u"Wszystkie"_s);
    // OpcjeUruchomienia reads this button and the next one when a run starts, so a change made
    // here counts from the next run.
    RBTowaryAktywneEksp = Radio(g, u"RBTowaryAktywneEksp"_s, u"Aktywne"_s);
    RBTowaryUsunieteEksp = Radio(g, u"RBTowaryUsunieteEksp"_s, u"Usunięte"_s);
    uklad->addStretch();
    return strona;
}

// Two columns are asked for, so trzecia is null and stays unused in this method.
QWidget* Tfrm_main::ZbudujImportKontrahentow()
{
    const auto [strona, lewa, prawa, trzecia] = Kolumny(false);

    cb_aktkontr = Pole(strona, lewa, u"cb_aktkontr"_s, u"Aktualizacja kontrahentów"_s);
    cb_nowykontr = Pole(strona, lewa, u"cb_nowykontr"_s, u"Dodawanie nowych kontrahentów"_s);
    QGroupBox* g = Grupa(strona, lewa, u"Jeśli pole 'NIP' jest puste, to:"_s);
    rb_dodajKontrBezNIPu = Radio(g, u"rb_dodajKontrBezNIPu"_s, u"Dodaj kontrahenta"_s);
    rb_pominKontrBezNIPu = Radio(g, u"rb_pominKontrBezNIPu"_s, u"Pomiń kontrahenta"_s);
    rb_dodajKontrBezNIPuJesliInnyAdres =
        Radio(g, u"rb_dodajKontrBezNIPuJesliInnyAdres"_s, u"Dodaj kontrahenta, jeśli ma inny adres"_s);
    cb_unikalnoscNIP = Pole(strona, lewa, u"cb_unikalnoscNIP"_s, u"Sprawdzaj unikalność NIP (wg Qorvana)"_s);
    // The entries are told apart by position: 0 is the NIP, 1 the customer card code. New kinds
    // belong at the end, so that existing indices keep their meaning.
    CBTypIdentyfikacjiKontrahenta =
        ZOpisem(strona, lewa, u"Identyfikator kontrahenta"_s,
                Lista(strona, u"CBTypIdentyfikacjiKontrahenta"_s, {u"NIP"_s, u"Kod karty klienta"_s}));
    // The three entries run from no check, through a warning, to full control, so the index grows
    // with strictness.
    CBPoprawnoscNIP = ZOpisem(strona, lewa, u"Kontrola poprawności NIP (wg Qorvana)"_s,
                              Lista(strona, u"CBPoprawnoscNIP"_s, {u"brak"_s, u"ostrzeżenie"_s, u"tak"_s}));
    // Its labels resemble those of the empty-NIP group above, but the parent group is another one,
    // so the two choices are made independently.
    g = Grupa(strona, lewa, u"Jeśli NIP dodawanego kontrahenta jest już w bazie, to:"_s);
    rb_PominBoTakiNIPJuzJest = Radio(g, u"rb_PominBoTakiNIPJuzJest"_s, u"Pomiń kontrahenta"_s);
    rb_DodajChociazTakiNIPJuzJest = Radio(g, u"rb_DodajChociazTakiNIPJuzJest"_s, u"Dodaj kontrahenta"_s);
    rb_DodajJesliMaInnyAdres =
        Radio(g, u"rb_DodajJesliMaInnyAdres"_s, u"Dodaj kontrahenta, jeśli ma inny adres"_s);
    lewa->addStretch();

    g = GrupaZOpisem(strona, prawa,
                     u"Jeśli wszystkie pola: 'Dostawca', 'Odbiorca', 'Producent', 'Sklep' są puste, to ustaw "
                     "kontrahenta jako:"_s);
    // layout() returns the general QLayout, while Pole needs a box layout. The cast holds because
    // GrupaZOpisem gets its group from Grupa, which installs a QVBoxLayout. The boxes land under
    // the wrapped caption, which was added first.
    auto* rodzaje = static_cast<QBoxLayout*>(g->layout());
    // Check boxes, not radio buttons, because one contractor may be of several kinds at once.
    cb_dostawca = Pole(g, rodzaje, u"cb_dostawca"_s, u"Dostawcę"_s);
    cb_odbiorca = Pole(g, rodzaje, u"cb_odbiorca"_s, u"Odbiorcę"_s);
    cb_producent = Pole(g, rodzaje, u"cb_producent"_s, u"Producenta"_s);
    cb_sklep = Pole(g, rodzaje, u"cb_sklep"_s, u"Sklep"_s);
    cb_odbiorcaPlatnik = Pole(g, rodzaje, u"cb_odbiorcaPlatnik"_s, u"Odbiorcę płatnika"_s);
    cb_dostawcaPlatnik = Pole(g, rodzaje, u"cb_dostawcaPlatnik"_s, u"Dostawcę płatnika"_s);
    g = Grupa(strona, prawa, u"Importuj kontrahentów:"_s);
    // StrukturaplikuImportuKontrMenuClick returns the choice to this button when the accepted file
    // structure has no status field.
    RBKontrahenciWszyscy = Radio(g, u"RBKontrahenciWszyscy"_s, u"Wszystkich"_s);
    RBKontrahenciAktywni = Radio(g, u"RBKontrahenciAktywni"_s, u"Aktywnych"_s);
    RBKontrahenciUsunieci = Radio(g, u"RBKontrahenciUsunieci"_s, u"Usuniętych"_s);
    prawa->addStretch();
    return strona;
}

// Builds one column in which the first group says whom to send and the second under what
// conditions.
QWidget* Tfrm_main::ZbudujEksportKontrahentow()
{
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    QGroupBox* g = Grupa(strona, uklad, u"Wysyłaj:"_s);
    auto* w = static_cast<QBoxLayout*>(g->layout());
    cb_gdyOdbiorca = Pole(g, w, u"cb_gdyOdbiorca"_s, u"odbiorców"_s);
    cb_gdyDostawca = Pole(g, w, u"cb_gdyDostawca"_s, u"dostawców"_s);
    cb_gdyProducent = Pole(g, w, u"cb_gdyProducent"_s, u"producentów"_s);
    cb_gdySklep = Pole(g, w, u"cb_gdySklep"_s, u"sklepy"_s);
    cb_gdyStaly = Pole(g, w, u"cb_gdyStaly"_s, u"stałych klientów"_s);
    g = Grupa(strona, uklad, u"jeżeli spełnione są poniższe warunki:"_s);
    // Moved to the second group's layout; left as it was, the boxes below would be laid out among
    // the kinds of contractor above.
    w = static_cast<QBoxLayout*>(g->layout());
    // The conditions come in opposite pairs, such as a known and an unknown NIP. They are separate
    // check boxes, so both halves of a pair can be ticked or cleared together.
    cb_gdyKontaktyStale = Pole(g, w, u"cb_gdyKontaktyStale"_s, u"kontakty są stałe"_s);
    cb_gdyKontaktyTymczasowe = Pole(g, w, u"cb_gdyKontaktyTymczasowe"_s, u"kontakty są tymczasowe"_s);
    cb_gdyZnamyNIP = Pole(g, w, u"cb_gdyZnamyNIP"_s, u"znamy NIP"_s);
    cb_gdyNieZnamyNIPu = Pole(g, w, u"cb_gdyNieZnamyNIPu"_s, u"nie znamy NIP-u"_s);
    cb_gdyZakladPracyChr = Pole(g, w, u"cb_gdyZakladPracyChr"_s, u"jest to zakład pracy chronionej"_s);
    cb_gdyNieZakladPracyChr =
        Pole(g, w, u"cb_gdyNieZakladPracyChr"_s, u"nie jest to zakład pracy chronionej"_s);
    // Takes the page as parent and the outer layout, so it stands between the groups and not
    // inside one.
    cb_wysylajOsobyUprawnione = Pole(strona, uklad, u"cb_wysylajOsobyUprawnione"_s,
                                     u"Do odbiorców dołączaj osoby uprawnione do odbioru faktur"_s);
    g = Grupa(strona, uklad, u"Eksportuj kontrahentów"_s);
    RBKontrahenciWszyscyEksp = Radio(g, u"RBKontrahenciWszyscyEksp"_s, u"Wszystkich"_s);
    // Together with the next button it is read by OpcjeUruchomienia at the start of a run, as on
    // the goods export tab.
    RBKontrahenciAktywniEksp = Radio(g, u"RBKontrahenciAktywniEksp"_s, u"Aktywnych"_s);
    RBKontrahenciUsunieciEksp = Radio(g, u"RBKontrahenciUsunieciEksp"_s, u"Usuniętych"_s);
    uklad->addStretch();
    return strona;
}
