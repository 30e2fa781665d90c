/*
 * Runs the list window for fiscal and related devices, in which a purpose number held by the
 * shared device list decides the layout, captions, columns, filters and permitted actions. The
 * constructor builds the controls once and UlozFiltry arranges them for the purpose.
 * DostosujKontrolke copies list state into a control and AkceptujKontrolke copies a changed
 * control back, reloading through Odswiez when a filter really changed. Status bar buttons and
 * their shortcuts arrive in ObsluzPrzycisk, while ModyfikujPrzyciski decides which of them are
 * enabled. Operation purposes add a parameter grid below the data, and a schedule entry replaces
 * the state and availability filters with a weekday and time panel. Row-based checks read the
 * list's current position, so code that inspects another row has to move that position first.
 */
#include "devices/ui/FmQORWykazKas.h"

#include "config/DmQORWDWykazy.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaKas.h"
#include "devices/PytanieONoweUrzadzenie.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/LiczbaZPola.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace FmQORWykazKas_detail
{

// Section under which this window's translated texts are looked up; the ids passed to Tekst are
// relative to it.
const QString Sekcja = u"QorWyDok_FQorWyKs"_s;

// Looks up a translated text and hands over the Polish default with it. Ids are plain ASCII and
// decode as Latin-1, but the defaults contain Polish letters and must be decoded as UTF-8.
QString Tekst(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// What the window attaches to each kind 1 to 6.
struct TRodzaj {
    // Object name given to the kind's check box.
    const char* Pole;
    const char* Etykieta;
    // Translation id of the check box caption; Tekst below is its default.
    const char* IdTekstu;
    const char* Tekst;
    // Shortcut as shown beside the box. It is plain text, so it has to be kept in step with
    // Klawisz, which is what the status bar button really reacts to.
    const char* Skrot;
    // Status bar button name, used both to create the button and to recognise it in
    // ObsluzPrzycisk.
    const char* Przycisk;
    Qt::Key Klawisz;
    // Image name for rows of this kind. Two kinds may share one, as kinds 4 and 6 do.
    const char* Obrazek;
    // Object of the delete question, placed between "Czy na pewno usunąć " and " z listy
    // aktywnych?", so it carries neither a leading space nor a question mark.
    const char* Usun;
    const char* UsunTytul;
    const char* Przywroc;
    const char* PrzywrocTytul;
};

// Row r - 1 describes kind r, so the order is part of the data: kind 4 is row 3, the price
// checkers. Code that takes the kind from a list row tests for 1 to 6 before indexing, because
// RodzajWiersza returns 0 when there is no current row.
const TRodzaj Rodzaje[] = {
    {"CbKasy", "LblKasy", "CbKasyCaption", "Kasy fiskalne", "Ctrl+K", "FiltrKasy", Qt::Key_K, "Kasa",
     "tę kasę", "Usuwanie kasy fiskalnej", "tę kasę?", "Przywracanie kasy fiskalnej"},
    {"CbWagi", "LblWagi", "CbWagiCaption", "Wagi metkujące", "Ctrl+W", "FiltrWagi", Qt::Key_W, "Waga",
     "tę wagę", "Usuwanie wagi metkującej", "tę wagę?", "Przywracanie wagi metkującej"},
    {"CbTalvoprint", "LblTalvoprint", "CbTalvopCaption", "Drukarki fiskalne", "Ctrl+D", "FiltrTalvoprint",
     Qt::Key_D, "Talvoprint", "tę drukarkę", "Usuwanie drukarki fiskalnej", "tę drukarkę?",
     "Przywracanie drukarki fiskalnej"},
    {"CbSprawdzarki", "LblSprawdzarki", "CbSprawdCaption", "Sprawdzarki cen", "Ctrl+S", "FiltrSprawdzarki",
     Qt::Key_S, "Sprawdzarka", "tę sprawdzarkę", "Usuwanie sprawdzarki cen", "tę sprawdzarkę?",
     "Przywracanie sprawdzarki cen"},
    {"CbLiczniki", "LblLiczniki", "CbLiczniCaption", "Liczniki klientów", "Ctrl+L", "FiltrLiczniki",
     Qt::Key_L, "Licznik", "ten licznik klientów", "Usuwanie licznika klientów", "ten licznik klientów",
     "Przywracanie licznika klientów"},
    {"CbElektroEtykiety", "LblElektroEtykiety", "CbElektrCaption", "Elektr. etykiety", "Ctrl+E",
     "FiltrElektroEtykiety", Qt::Key_E, "Sprawdzarka", "te elektroniczne etykiety",
     "Usuwanie elektronicznych etykiet", "te elektroniczne etykiety", "Przywracanie elektronicznych etykiet"},
};

// The order of the kind boxes from the top.
constexpr int KolejnoscRodzajow[] = {1, 2, 3, 4, 6, 5};

// Per purpose: the settings key with its text id and the captions before and after loading.
struct TPrzeznaczenie {
    // Text id of the key in Klucz. The key itself passes through the translation lookup, so a
    // translation entry under this id would change which saved settings the window uses.
    const char* IdKlucza;
    const char* Klucz;
    // Title used until the list has been loaded.
    const char* Przed;
    const char* Przegladanie;
    // Titles for choosing one device or several. They are null in the rows where ZLiczba is false,
    // so ZLiczba must be tested before either is read.
    const char* WyborJednego;
    const char* WyborWielu;
    // True when the title depends on the window mode and ends with the number of devices found;
    // false when Przegladanie is shown alone.
    bool ZLiczba;
};

// Indexed directly by purpose, 0 to 13, so a row may not be dropped even when it repeats its
// neighbour: purposes 1, 2 and 3 share the same texts. The rows with ZLiczba false are 6 to 10, 12
// and 13, the same set that CzyOperacja accepts.
const TPrzeznaczenie Przeznaczenia[] = {
    {"FNazwaWy_00001", "Urzadzenia_kasy", "Kasy", "Kasy", "Wybierz kasę", "Wybierz kasy", true},
    {"FNazwaWy_00002", "Urzadzenia_talvoprint", "Drukarki fiskalne", "Drukarki fiskalne",
     "Wybierz drukarkę fiskalną", "Wybierz drukarki fiskalne", true},
    {"FNazwaWy_00002", "Urzadzenia_talvoprint", "Drukarki fiskalne", "Drukarki fiskalne",
     "Wybierz drukarkę fiskalną", "Wybierz drukarki fiskalne", true},
    {"FNazwaWy_00002", "Urzadzenia_talvoprint", "Drukarki fiskalne", "Drukarki fiskalne",
     "Wybierz drukarkę fiskalną", "Wybierz drukarki fiskalne", true},
    {"FNazwaWy_00003", "Urzadzenia_sprzedaz", "Kasy i drukarki fiskalne", "Urządzenia fiskalne",
     "Wybierz urządzenie fiskalne", "Wybierz urządzenia fiskalne", true},
    {"FNazwaWy_00004", "Urzadzenia_zdalne", "Urządzenia", "Urządzenia", "Wybierz urządzenie",
     "Wybierz urządzenia", true},
    {"FNazwaWy_00005", "Urzadzenia_operacja", "Urządzenia", "Wybierz urządzenia i ustaw parametry eksportu",
     nullptr, nullptr, false},
    {"FNazwaWy_00006", "Urzadzenia_operacja", "Urządzenia",
     "Na zaznaczonych urządzeniach będą automatycznie aktualizowane towary", nullptr, nullptr, false},
    {"FNazwaWy_00007", "Urzadzenia_operacja", "Kasy",
     "Wybierz kasy i ustaw parametry importu danych o sprzedaży", nullptr, nullptr, false},
    {"FNazwaWy_00008", "Urzadzenia_operacja", "Kasy",
     "Z zaznaczonych kas okresowo importowane będą dane o sprzedaży", nullptr, nullptr, false},
    {"FNazwaWy_00009", "Urzadzenia_operacja", "Kasy", "Wybierz kasę, ustaw datę i cechy paragonu", nullptr,
     nullptr, false},
    {"FNazwaWy_00010", "Urzadzenia_serkas", "Urządzenia", "Urządzenia", "Wybierz urządzenie",
     "Wybierz urządzenia", true},
    {"FNazwaWy_00011", "Urzadzenia_operacja", "Urządzenia",
     "Dla zaznaczonych urządzeń zostanie zmieniony aktualny poziom cen", nullptr, nullptr, false},
    {"FNazwaWy_00012", "Urzadzenia_operacja", "Liczniki klientów",
     "Z zaznaczonych liczników importowane będą bieżące stany", nullptr, nullptr, false},
};
// Fallback for a purpose outside 0 to 13.
const TPrzeznaczenie InnePrzeznaczenie{"FNazwaWy_00013",     "Urzadzenia",         "Urządzenia", "Urządzenia",
                                       "Wybierz urządzenie", "Wybierz urządzenia", true};

// The bound 13 is the last index of Przeznaczenia and has to grow together with the table; a
// negative or larger purpose gets the general description instead of reading past the array.
const TPrzeznaczenie& OpisPrzeznaczenia(int p)
{
    return p >= 0 && p <= 13 ? Przeznaczenia[p] : InnePrzeznaczenie;
}

// The title of each operation purpose in the schedule's description bar.
QString TytulOperacji(int przeznaczenie)
{
    // A purpose without its own title, such as 10, yields an empty string, and the description bar
    // then shows only the state prefix, if there is one.
    switch (przeznaczenie) {
    case 6:
        return u"EKSPORT DANYCH"_s;
    case 7:
        return u"ZMIANA USTAWIEŃ AUTOMATYCZNEJ AKTUALIZACJI"_s;
    case 8:
        return u"IMPORT DANYCH O SPRZEDAŻY"_s;
    case 9:
        return u"ZMIANA USTAWIEŃ IMPORTÓW OKRESOWYCH"_s;
    case 12:
        return u"ZMIANA POZIOMU CEN"_s;
    case 13:
        return u"ZMIANA USTAWIEŃ IMPORTU LICZNIKÓW"_s;
    default:
        return {};
    }
}

// The label is sized after the font is set, because bold text is wider. Callers place neighbouring
// controls by hand from the label's width(), so the size has to be right as soon as this returns.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, bool gruba = false)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    if (gruba) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->adjustSize();
    return l;
}

} // namespace FmQORWykazKas_detail

namespace wk = FmQORWykazKas_detail;

// Builds the controls in dependency order: the description bar, filters, time panel, kind boxes,
// buttons, columns and finally the splitter with the parameter grid. UlozFiltry comes near the end
// because it touches nearly all of them. The list must already carry its purpose, since the
// columns and the layout depend on it.
TFmQORWykazKas::TFmQORWykazKas(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZwykly(owner, lista, tryb)
{
    setObjectName(u"FmQORWykazKas"_s);
    TDmQORListaKas& kasy = PodajListeKas();
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    // Read once and kept, so the layout, the filter and its shortcut agree on whether the
    // availability filter exists for the life of the window.
    PrzydzialMagazynow = PodajWykazy()->CzyPrzydzialUzytkownikowDoMagazynow();
    // Provisional key; UlozFiltry replaces it with the one belonging to the purpose.
    KluczWykazu = wk::Tekst("FNazwaWy", "Urzadzenia");

    PanOpis = new QLabel(PodajObszar());
    PanOpis->setObjectName(u"PanOpis"_s);
    QFont opis(u"Arial"_s);
    opis.setBold(true);
    opis.setItalic(true);
    PanOpis->setFont(opis);
    PanOpis->setAutoFillBackground(true);
    PanOpis->setIndent(TQORBazaDanych::SkalujOdleglosc(6));
    // Zero height keeps the bar out of sight until UstawTytulOkna opens it for a schedule entry.
    PanOpis->setFixedHeight(0);
    if (auto* uklad = qobject_cast<QVBoxLayout*>(PodajObszar()->layout()))
        uklad->insertWidget(0, PanOpis);

    QFrame* p = PanFiltry;
    LblFiltrAktywne1 = wk::Etykieta(p, "LblFiltrAktywne1", u"F6"_s, true);
    LblFiltrAktywne2 =
        wk::Etykieta(p, "LblFiltrAktywne2", wk::Tekst("LblFiltrCaption", "Aktywne / nieaktywne:"));
    CbFiltrAktywne = new QComboBox(p);
    CbFiltrAktywne->setObjectName(u"CbFiltrAktywne"_s);
    // The position of an item is its meaning: index 0, 1 and 2 become FiltrStanu 0, 1 and 2. A
    // translation must therefore keep three lines in this order.
    CbFiltrAktywne->addItems(wk::Tekst("CbFiltrAItems", "aktywne\nnieaktywne\nwszystkie").split(u'\n'));
    LblFiltrDostepne1 = wk::Etykieta(p, "LblFiltrDostepne1", u"Ctrl+F6"_s, true);
    LblFiltrDostepne2 =
        wk::Etykieta(p, "LblFiltrDostepne2", wk::Tekst("LblFiltrCaption_00002", "Dostępne urządzenia:"));
    CbFiltrDostepne = new QComboBox(p);
    CbFiltrDostepne->setObjectName(u"CbFiltrDostepne"_s);
    // Index 0 limits the list by warehouse and index 1 shows all devices, matching
    // FiltrDostepnosci 0 and 1.
    CbFiltrDostepne->addItems(
        wk::Tekst("CbFiltrDItems_00001", "dostępne wg magazynu\nwszystkie").split(u'\n'));
    for (QComboBox* cb : {CbFiltrAktywne, CbFiltrDostepne}) {
        // The filters take focus from a click but not from Tab, so keyboard users reach them
        // through F6 and Ctrl+F6.
        cb->setFocusPolicy(Qt::ClickFocus);
        cb->setFixedWidth(S(160));
        PowiazZmiane(cb);
    }
    LblFiltrAktywne1->move(S(8), S(8));
    LblFiltrAktywne2->move(S(60), S(8));
    // Placed from the measured label width, so a longer translation pushes the box to the right
    // instead of being covered by it.
    CbFiltrAktywne->move(S(60) + LblFiltrAktywne2->width() + S(6), S(4));

    PanKiedy = new QWidget(p);
    PanKiedy->setObjectName(u"PanKiedy"_s);
    PanKiedy->setAutoFillBackground(true);
    LblDzienTyg =
        wk::Etykieta(PanKiedy, "LblDzienTyg", wk::Tekst("LblDzienCaption", "Uwzględniać w dniach tygodnia:"));
    CbDzienTyg = new QComboBox(PanKiedy);
    CbDzienTyg->setObjectName(u"CbDzienTyg"_s);
    // The item index is stored directly as the day of the week, with Monday as 0 and Sunday as 6,
    // so translated items must keep this order.
    CbDzienTyg->addItems(
        wk::Tekst("CbDzienTItems", "poniedziałki\nwtorki\nśrody\nczwartki\npiątki\nsoboty\nniedziele")
            .split(u'\n'));
    LblGodz = wk::Etykieta(PanKiedy, "LblGodz", wk::Tekst("LblGodzCaption", "o godzinie (HH:MM):"));
    MEdGodz = new QLineEdit(PanKiedy);
    MEdGodz->setObjectName(u"MEdGodz"_s);
    LblMin = wk::Etykieta(PanKiedy, "LblMin", u":"_s);
    MEdMin = new QLineEdit(PanKiedy);
    MEdMin->setObjectName(u"MEdMin"_s);
    LblDzienTyg->move(S(4), S(4));
    CbDzienTyg->setGeometry(LblDzienTyg->width() + S(10), 0, S(120), S(22));
    LblGodz->move(S(4), S(30));
    // The hour editor starts to the right of the wider of the two labels, so neither translation
    // can run under it.
    const int xGodz = std::max(LblGodz->width(), LblDzienTyg->width()) + S(10);
    for (QLineEdit* e : {MEdGodz, MEdMin}) {
        // Two characters are enough for an hour or a minute; the numeric range is not checked
        // here.
        e->setMaxLength(2);
        e->setFixedWidth(S(30));
        // Lets eventFilter handle the colon that jumps from hours to minutes, and Alt with the up
        // or down arrow.
        e->installEventFilter(this);
        PowiazZmiane(e);
    }
    PowiazZmiane(CbDzienTyg);
    // Each time editor carries its up and down arrows; a click takes what was typed first, then steps.
    const int wysokoscCzasu = MEdGodz->sizeHint().height();
    // Creates the up and down buttons for one editor and returns the first x to the right of them.
    // The editor's geometry must be set beforehand, because the buttons are placed from it. With
    // no scaling, an editor at x 200 and 30 wide ends at 229, the buttons start at 230 and the
    // result is 246.
    const auto strzalki = [&](QLineEdit* edytor, void (TFmQORWykazKas::*krok)(bool), QToolButton*& wGore,
                              QToolButton*& wDol) {
        for (const bool gora : {true, false}) {
            auto* b = new QToolButton(PanKiedy);
            b->setObjectName(edytor->objectName() + (gora ? u"WGore"_s : u"WDol"_s));
            b->setArrowType(gora ? Qt::UpArrow : Qt::DownArrow);
            // Without this a click on an arrow would pull the focus out of the editor.
            b->setFocusPolicy(Qt::NoFocus);
            // Holding the button down repeats the click, so the value keeps stepping.
            b->setAutoRepeat(true);
            // The height is split so that both halves always cover the editor: with 23 pixels the
            // upper button gets 11 and the lower one starts at 11 and gets the remaining 12.
            b->setGeometry(edytor->geometry().right() + 1, edytor->y() + (gora ? 0 : wysokoscCzasu / 2), S(16),
                           gora ? wysokoscCzasu / 2 : wysokoscCzasu - wysokoscCzasu / 2);
            connect(b, &QToolButton::clicked, this, [this, edytor, krok, gora] {
                ZmianaKontrolki(edytor);
                (this->*krok)(gora);
            });
            (gora ? wGore : wDol) = b;
        }
        return edytor->geometry().right() + 1 + S(16);
    };
    // Has to precede strzalki, which reads this geometry; the colon and the minute editor are then
    // placed from the x it returns.
    MEdGodz->setGeometry(xGodz, S(26), S(30), wysokoscCzasu);
    const int zaGodzina = strzalki(MEdGodz, &TFmQORWykazKas::MEdGodzButtonClick, MEdGodzWGore, MEdGodzWDol);
    LblMin->move(zaGodzina + S(3), S(30));
    MEdMin->setGeometry(LblMin->geometry().right() + 1 + S(3), S(26), S(30), wysokoscCzasu);
    strzalki(MEdMin, &TFmQORWykazKas::MEdMinButtonClick, MEdMinWGore, MEdMinWDol);
    // The panel has no layout, so it is sized around its hand-placed children. UlozFiltry later
    // reads this size to place the kind boxes and to set the height of the filter panel.
    PanKiedy->adjustSize();

    for (int r = 1; r <= 6; ++r) {
        const wk::TRodzaj& o = wk::Rodzaje[r - 1];
        CbRodzaj[r - 1] = new QCheckBox(wk::Tekst(o.IdTekstu, o.Tekst), p);
        CbRodzaj[r - 1]->setObjectName(QString::fromLatin1(o.Pole));
        // Right-to-left direction puts the tick box after its caption, next to the shortcut label
        // that UlozFiltry places on the right.
        CbRodzaj[r - 1]->setLayoutDirection(Qt::RightToLeft);
        CbRodzaj[r - 1]->setFocusPolicy(Qt::ClickFocus);
        CbRodzaj[r - 1]->adjustSize();
        LblRodzaj[r - 1] = wk::Etykieta(p, o.Etykieta, QString::fromLatin1(o.Skrot), true);
        PowiazZmiane(CbRodzaj[r - 1]);
        // The button exists to carry the Ctrl shortcut of the kind box. Its name is what
        // ObsluzPrzycisk compares, so name and text are both taken from the table.
        StatBar->AddButton(QString::fromLatin1(o.Przycisk), QString::fromLatin1(o.Przycisk),
                           QKeySequence(Qt::CTRL | o.Klawisz), false);
    }
    // The four hint labels announce Ctrl+A and Ctrl+G, whose buttons ModyfikujPrzyciski never
    // shows. UlozFiltry displays them for purpose 3 only.
    LblBlokKomWszystkieKasix1 = wk::Etykieta(p, "LblBlokKomWszystkieKasix1", u"Ctrl+A"_s, true);
    LblBlokKomWszystkieKasix2 =
        wk::Etykieta(p, "LblBlokKomWszystkieKasix2",
                     wk::Tekst("LblBlokKCaption", "Zablokuj komunikację dla wszystkich kas typu Kasix"));
    LblOdblKomWszystkieKasix1 = wk::Etykieta(p, "LblOdblKomWszystkieKasix1", u"Ctrl+G"_s, true);
    LblOdblKomWszystkieKasix2 =
        wk::Etykieta(p, "LblOdblKomWszystkieKasix2",
                     wk::Tekst("LblOdblKCaption", "Odblokuj komunikację dla wszystkich kas typu Kasix"));

    StatBar->AddButton(u"FiltrAktywne"_s, u"FiltrAktywne"_s, QKeySequence(Qt::Key_F6), false);
    StatBar->AddButton(u"FiltrDostepneUrzad"_s, u"FiltrDostepneUrzad"_s, QKeySequence(Qt::CTRL | Qt::Key_F6),
                       false);
    StatBar->AddButton(u"ZachowajUstawienia"_s,
                       wk::Tekst("StatBarButtons1Text_00007", "Zachowaj jako domyślne"),
                       QKeySequence(Qt::ALT | Qt::Key_F2));
    // This button and the next one act on the current station; ModyfikujPrzyciski shows whichever
    // of the two fits its state.
    StatBar->AddButton(u"ZablokujKomunikacje"_s,
                       wk::Tekst("StatBarButtonsZablokujText", "Zablokuj komunikację"),
                       QKeySequence(Qt::CTRL | Qt::Key_Z));
    StatBar->AddButton(u"OdblokujKomunikacje"_s,
                       wk::Tekst("StatBarButtonsOdblokujText", "Odblokuj komunikację"),
                       QKeySequence(Qt::CTRL | Qt::Key_O));
    StatBar->AddButton(u"BlokKomWszystkieKasix"_s,
                       wk::Tekst("StatBarButtonsBlokKomWText", "BlokKomWszystkieKasix"),
                       QKeySequence(Qt::CTRL | Qt::Key_A), false);
    StatBar->AddButton(u"OdblKomWszystkieKasix"_s,
                       wk::Tekst("StatBarButtonsOdblKomWText", "OdblKomWszystkieKasix"),
                       QKeySequence(Qt::CTRL | Qt::Key_G), false);
    // The form's own caption of the context filter over the whole list, a button its form keeps hidden: F9
    // still filters.
    TMStatusButton& kontekst = StatBar->ButtonByName(u"Kontekst"_s);
    kontekst.SetText(u"Kontekst - nazwa"_s);
    kontekst.SetVisible(false);
    // The framework named its buttons under its own section; this window's translations take precedence.
    const char* const standardowe[] = {"PrevCtrl", "NextCtrl",           "CtrlEnter", "OK",       "Wszystko",
                                       "Anuluj",   "ZachowajUstawienia", "Drukuj",    "Ins",      "Klonuj",
                                       "Del",      "Szczegoly",          "Odswiez",   "Kontekst", "Kolumny"};
    // The position in the array makes the text id: index 6, ZachowajUstawienia, reads
    // StatBarButtons1Text_00007. Inserting or moving a name would shift the translations of those
    // after it. A button that is not on the bar is skipped, and its present text serves as the
    // default.
    for (int i = 0; i < int(std::size(standardowe)); ++i)
        if (TMStatusButton* b = StatBar->FindButton(QString::fromLatin1(standardowe[i])))
            b->SetText(TMLgTools::GetString(
                wk::Sekcja, u"StatBarButtons1Text_%1"_s.arg(i + 1, 5, 10, QLatin1Char('0')), b->GetText()));
    if (TMStatusButton* b = StatBar->FindButton(u"KontekstKol"_s))
        b->SetText(TMLgTools::GetString(wk::Sekcja, u"StatBarButtonsKontekstText"_s, b->GetText()));

    TMSections& sekcje = Header->GetSections();
    const auto prawo = Qt::AlignRight | Qt::AlignVCenter;
    const auto srodek = Qt::AlignHCenter | Qt::AlignVCenter;
    // Column names are used elsewhere as identifiers: CzyKolumnaSzukania compares Nazwa, Typ and
    // NazwaMagazynu, and UstalKolory looks for StanKomunikacji. Renaming a column means changing
    // those methods too.
    sekcje.Add(u"KasaId"_s, wk::Tekst("HeaderSections1Title_00001", "Id"), 50, false, true, prawo);
    sekcje.Add(u"Nazwa"_s, wk::Tekst("HeaderSections1Title_00002", "Nazwa"), 150);
    sekcje.Add(u"Numer"_s, wk::Tekst("HeaderSections1Title_00003", "Numer"), 60, true, true, prawo);
    sekcje.Add(u"Typ"_s, wk::Tekst("HeaderSections1Title_00004", "Typ"), 110);
    sekcje.Add(u"NazwaMagazynu"_s, wk::Tekst("HeaderSections1Title_00005", "Magazyn"), 150);
    sekcje.Add(u"Stanowisko"_s, wk::Tekst("HeaderSections1Title_00006", "Stanowisko"), 150);
    sekcje.Add(u"Aktywny"_s, wk::Tekst("HeaderSections1Title_00007", "Aktywna / usunięta"), 100, false, true,
               srodek);
    sekcje.Add(u"PoziomCen"_s, wk::Tekst("HeaderSections1Title_00008", "Poz. cen"), 100, false, true, srodek);
    // The flag is set only for purpose 3, the one purpose where stations can be blocked and
    // unblocked.
    sekcje.Add(u"StanKomunikacji"_s, wk::Tekst("HeaderSectionsStanKomuTitle", "Stan komunikacji"), 100,
               kasy.Przeznaczenie == 3);
    // The titles stand centred whatever side the cells keep, each in a column wide enough for it in the font.
    const QFontMetrics miaraTytulow(Header->font());
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        TMSection* s = sekcje.GetItem(i);
        s->SetTitleAlignment(srodek);
        // Columns are only ever widened here. With no scaling, a title 90 pixels wide in a 60
        // pixel column gives 102, while a 150 pixel column stays as it is.
        s->SetWidth(std::max(s->GetWidth(), miaraTytulow.horizontalAdvance(s->GetTitle()) + S(12)));
    }

    // The parameter panel under the data, sized by the splitter.
    Splitter = new QSplitter(Qt::Vertical, PanWszystko);
    Splitter->setObjectName(u"Splitter"_s);
    if (auto* uklad = qobject_cast<QVBoxLayout*>(PanWszystko->layout())) {
        // The data panel moves from the layout into the splitter and the splitter takes its place.
        // It is added before the parameter panel, which makes it widget 0 and the parameters
        // widget 1, the index used below and in UlozFiltry.
        uklad->removeWidget(PanDane);
        Splitter->addWidget(PanDane);
        uklad->addWidget(Splitter);
    }
    PanParametry = new QWidget;
    PanParametry->setObjectName(u"PanParametry"_s);
    auto* ukladPar = new QVBoxLayout(PanParametry);
    ukladPar->setContentsMargins(0, 0, 0, 0);
    GrParametry = new TMCfgGrid(PanParametry);
    GrParametry->setObjectName(u"GrParametry"_s);
    GrParametry->setHorizontalHeaderLabels({wk::Tekst("HdParameSections1Title_00001", "Nazwa parametru"),
                                            wk::Tekst("HdParameSections1Title_00002", "Wartość parametru")});
    GrParametry->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    GrParametry->horizontalHeader()->setSectionsClickable(false);
    GrParametry->setColumnWidth(0, 300);
    // Only the name column is limited. OgraniczParNazwa may resize it again, which raises this
    // signal once more.
    connect(GrParametry->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int sekcja) {
        if (sekcja == 0)
            OgraniczParNazwa();
    });
    // Resize events of the panel tell eventFilter how wide the name column may become.
    PanParametry->installEventFilter(this);
    ukladPar->addWidget(GrParametry);
    Splitter->addWidget(PanParametry);
    // The parameter panel cannot be dragged shut; its smallest height is the minimum set next.
    Splitter->setCollapsible(1, false);
    // The limits 56 and 180 are the same as in WysokoscPaneluParametrow, so a stored height can
    // always be applied to the panel.
    PanParametry->setMinimumHeight(56);
    PanParametry->setMaximumHeight(180);
    // Provisional sizes; showEvent sets them again when the real height of the splitter is known.
    Splitter->setSizes({400, FWysokoscParametrow});

    // Needs the filters, hints, splitter and parameter grid to exist, so it cannot be moved
    // further up.
    UlozFiltry();
    setMinimumSize(532, 400);
    setWindowTitle(wk::Tekst("Caption", wk::OpisPrzeznaczenia(kasy.Przeznaczenie).Przed));
}

// The cast is unchecked: the window must be created with a TDmQORListaKas, although the
// constructor accepts the base list type.
TDmQORListaKas& TFmQORWykazKas::PodajListeKas() const
{
    return *static_cast<TDmQORListaKas*>(PodajListe());
}

// True for purposes 6 to 10, 12 and 13, which show the parameter grid. Purpose 11 lies between
// them but is an ordinary list.
bool TFmQORWykazKas::CzyOperacja() const
{
    const int p = PodajListeKas().Przeznaczenie;
    return (p >= 6 && p <= 10) || p == 12 || p == 13;
}

// The window edits or shows a schedule entry exactly when the list has a Harmonogram attached.
// This is independent of the purpose, which still selects the title and the parameters.
bool TFmQORWykazKas::CzyHarmonogram() const
{
    return PodajListeKas().Harmonogram != nullptr;
}

// Places the filter controls by hand for the current purpose and derives the panel height from
// what is visible. It works from left to right, with the filters or time panel first, then the
// offered kinds, then the station hints, and each block starts where the previous one really ends.
void TFmQORWykazKas::UlozFiltry()
{
    TDmQORListaKas& kasy = PodajListeKas();
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    const TDmQORListaKas::TRodzaje oferowane = kasy.PodajRodzajePrzeznaczenia();
    const bool harmonogram = CzyHarmonogram();
    // Moved before its right edge is read for xRodzajow just below.
    PanKiedy->move(S(4), S(2));
    // The kind boxes stand right of the filters and the hints right of the kind boxes, as wide as the font
    // draws each of them.
    const QWidget* lewe = harmonogram ? PanKiedy : static_cast<QWidget*>(CbFiltrAktywne);
    // The kind column starts at 380 at the least, or 20 past the control on its left. With no
    // scaling, a filter ending at x 389 moves it to 410.
    const int xRodzajow = std::max(S(380), lewe->geometry().right() + 1 + S(20));
    int prawyRodzajow = xRodzajow;
    int dol = S(8);
    // Kinds that are not offered are hidden and take no row, so the visible ones stay packed. Kind
    // 6 stands above kind 5, as KolejnoscRodzajow says.
    for (int r : wk::KolejnoscRodzajow) {
        QCheckBox* cb = CbRodzaj[r - 1];
        QLabel* lbl = LblRodzaj[r - 1];
        const bool jest = oferowane.count(r) != 0;
        cb->setVisible(jest);
        lbl->setVisible(jest);
        if (jest) {
            cb->move(xRodzajow, dol);
            lbl->move(xRodzajow + cb->width() + S(4), dol);
            prawyRodzajow = std::max(prawyRodzajow, lbl->geometry().right() + 1);
            dol += S(18);
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(LblFiltrAktywne1), static_cast<QWidget*>(LblFiltrAktywne2),
                       static_cast<QWidget*>(CbFiltrAktywne)})
        w->setVisible(!harmonogram);
    // The availability filter makes sense only when users are assigned to warehouses, and a
    // schedule entry does without it altogether.
    for (QWidget* w : {static_cast<QWidget*>(LblFiltrDostepne1), static_cast<QWidget*>(LblFiltrDostepne2),
                       static_cast<QWidget*>(CbFiltrDostepne)})
        w->setVisible(!harmonogram && PrzydzialMagazynow);
    PanKiedy->setVisible(harmonogram);
    if (harmonogram) {
        dol = std::max(dol, PanKiedy->geometry().bottom());
    } else if (PrzydzialMagazynow) {
        // The second filter hangs directly under the first and shares its x positions; the labels
        // sit 2 lower to line up with the text in the box.
        const int gora = CbFiltrAktywne->geometry().bottom() + 1;
        CbFiltrDostepne->move(CbFiltrAktywne->x(), gora);
        LblFiltrDostepne1->move(LblFiltrAktywne1->x(), gora + S(2));
        LblFiltrDostepne2->move(LblFiltrAktywne2->x(), gora + S(2));
        dol = std::max(dol, CbFiltrDostepne->geometry().bottom());
    }
    const bool stacje = kasy.Przeznaczenie == 3;
    const int xPodpowiedzi = prawyRodzajow + S(24);
    // Both hint texts start at one x, past the wider of the two shortcut labels.
    const int xTekstu =
        xPodpowiedzi + std::max(LblBlokKomWszystkieKasix1->width(), LblOdblKomWszystkieKasix1->width()) + S(8);
    const int drugaPodpowiedz =
        S(8) + std::max(LblBlokKomWszystkieKasix1->height(), LblBlokKomWszystkieKasix2->height()) + S(3);
    LblBlokKomWszystkieKasix1->move(xPodpowiedzi, S(8));
    LblBlokKomWszystkieKasix2->move(xTekstu, S(8));
    LblOdblKomWszystkieKasix1->move(xPodpowiedzi, drugaPodpowiedz);
    LblOdblKomWszystkieKasix2->move(xTekstu, drugaPodpowiedz);
    for (QLabel* l : {LblBlokKomWszystkieKasix1, LblBlokKomWszystkieKasix2, LblOdblKomWszystkieKasix1,
                      LblOdblKomWszystkieKasix2})
        l->setVisible(stacje);

    // With no scaling and three kinds, dol is 8 + 3 * 18 = 62 and the panel is 68 high, unless a
    // control on the left reaches lower. With no kinds, 14 would be too little, so the minimum of
    // 31 applies.
    int wysokosc = std::max(dol + S(6), S(31));
    if (stacje)
        wysokosc = std::max({wysokosc, S(45), LblOdblKomWszystkieKasix2->geometry().bottom() + 1 + S(4)});
    PanFiltry->setFixedHeight(wysokosc);
    PanFiltry->show();
    if (stacje) {
        // The window first opens wide enough for both hints; a placement kept by the user comes after. The
        // window is not shown yet, so each layout down to the panel is laid out in turn to learn its width.
        QList<QWidget*> droga;
        // Collects the ancestors from the filter panel up to this window, stopping before the
        // owner. Prepending puts the outermost first, which matters because an inner layout gets
        // its width from the outer one.
        for (QWidget* w = PanFiltry->parentWidget(); w != nullptr && w != parentWidget(); w = w->parentWidget())
            droga.prepend(w);
        for (QWidget* w : droga)
            if (QLayout* uklad = w->layout())
                uklad->activate();
        // The width that is lacking, including a margin of 8. With no scaling, hints ending at x
        // 700 in a panel 640 wide give 701 + 8 - 640 = 69, and the window grows by that much; a
        // negative result leaves it alone.
        const int brak = std::max(LblBlokKomWszystkieKasix2->geometry().right(),
                                  LblOdblKomWszystkieKasix2->geometry().right()) +
                         1 + S(8) - PanFiltry->width();
        if (brak > 0)
            resize(width() + brak, height());
    }

    const wk::TPrzeznaczenie& opis = wk::OpisPrzeznaczenia(kasy.Przeznaczenie);
    // Gives groups of purposes their own key, so printers and operations, for example, do not
    // share one.
    KluczWykazu = wk::Tekst(opis.IdKlucza, opis.Klucz);
    Splitter->widget(1)->setVisible(CzyOperacja());
    // The grid receives a pointer to the configuration held in the list, so the list's data has to
    // outlive its use by the grid.
    if (CzyOperacja())
        GrParametry->SetConfig(&kasy.CfgKontekst);
}

// Keeps a height read from or written to the settings within the panel's limits: 30 becomes 56 and
// 400 becomes 180.
int TFmQORWykazKas::WysokoscPaneluParametrow(int wysokosc)
{
    return std::clamp(wysokosc, 56, 180);
}

// Sets the window title and, for a schedule entry, the coloured description bar. Outside the
// schedule the first match wins: the title before loading, the list's own Tytul, the fixed
// operation title, and last the title with the number found.
void TFmQORWykazKas::UstawTytulOkna(bool wczytano)
{
    TDmQORListaKas& kasy = PodajListeKas();
    if (CzyHarmonogram()) {
        const auto S = &TQORBazaDanych::SkalujOdleglosc;
        PanOpis->setFixedHeight(S(23));
        QPalette tlo = PanOpis->palette();
        tlo.setColor(QPalette::Window, QColor(255, 255, 223));
        // State 2 is an existing entry and gets no prefix, 3 is an inactive one, and any other
        // value counts as a new entry. Odswiez uses the same division when it chooses the first
        // focus.
        const int stan = kasy.StanWpisu;
        QString prefiks;
        QColor kolor(0, 63, 191);
        if (stan == 3) {
            prefiks = u"NIEAKTYWNY: "_s;
            kolor = QColor(127, 127, 127);
        } else if (stan != 2) {
            prefiks = u"NOWY: "_s;
            kolor = QColor(191, 47, 95);
        }
        tlo.setColor(QPalette::WindowText, kolor);
        PanOpis->setPalette(tlo);
        QPalette kiedy = PanKiedy->palette();
        kiedy.setColor(QPalette::Window, QColor(255, 255, 223));
        kiedy.setColor(QPalette::WindowText, QColor(15, 0, 31));
        PanKiedy->setPalette(kiedy);
        PanOpis->setText(prefiks + wk::TytulOperacji(kasy.Przeznaczenie));
        // A new entry has one fixed title; an existing or inactive one is announced as edited or
        // merely shown, depending on whether the user may mark devices.
        if (stan != 2 && stan != 3)
            setWindowTitle(wk::Tekst("str_00030", "Nowy wpis w harmonogramie Serwera Kasowego"));
        else
            setWindowTitle((CzyMoznaZaznaczac() ? wk::Tekst("str_00031", "Edycja")
                                                : wk::Tekst("str_00032", "Szczegóły")) +
                           wk::Tekst("str_00033", " wpisu w harmonogramie Serwera Kasowego"));
        return;
    }
    // Closes the description bar again, which only schedule entries use.
    PanOpis->setFixedHeight(0);
    const int p = kasy.Przeznaczenie;
    const wk::TPrzeznaczenie& opis = wk::OpisPrzeznaczenia(p);
    if (!wczytano) {
        // Purpose 10 with a document attached also lets the user pick printers, so its titles
        // differ from the table both here and after loading.
        setWindowTitle(p == 10 && kasy.Dokument != nullptr ? u"Kasy i drukarki fiskalne"_s
                                                           : QString::fromUtf8(opis.Przed));
        return;
    }
    if (!PodajListe()->Tytul.isEmpty()) {
        setWindowTitle(PodajListe()->Tytul);
        return;
    }
    // Must return before the choice titles are used, because they are null for these purposes.
    if (!opis.ZLiczba) {
        setWindowTitle(p == 10 && kasy.Dokument != nullptr
                           ? u"Wybierz kasę lub drukarkę, ustaw datę i cechy paragonu"_s
                           : QString::fromUtf8(opis.Przegladanie));
        return;
    }
    // Mode 0 browses, 1 and 2 choose one device, and other modes choose several. For purpose 0 in
    // mode 1 with 12 rows the title reads "Wybierz kasę / znaleziono: 12".
    const int tryb = PodajTryb();
    const QString tytul = QString::fromUtf8(tryb == 0                ? opis.Przegladanie
                                            : tryb == 1 || tryb == 2 ? opis.WyborJednego
                                                                     : opis.WyborWielu);
    setWindowTitle(tytul + wk::Tekst("str_00003", " / znaleziono: ") +
                   QString::number(PodajListe()->PodajIlosc()));
}

// Kind of the current row, or 0 when the list is empty or has no current position. Callers treat 0
// as no kind and must not index Rodzaje with it.
int TFmQORWykazKas::RodzajWiersza()
{
    TDmQORListaKas& kasy = PodajListeKas();
    return kasy.PodajIlosc() > 0 && kasy.PodajPozycje() >= 0 ? kasy.PodajRodzajUrzadzenia() : 0;
}

// Supplies the picture for slot 0 only. A kind outside 1 to 6 falls back to the cash register
// image, and a row whose Aktywny is 0 gets the overlay of a removed element.
bool TFmQORWykazKas::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    const int r = RodzajWiersza();
    obrazek = QString::fromLatin1(r >= 1 && r <= 6 ? wk::Rodzaje[r - 1].Obrazek : "Kasa");
    nakladka =
        PodajListe()->Query->FieldByName(u"Aktywny"_s).GetAsInteger() == 0 ? u"ElementUsuniety"_s : QString();
    return true;
}

bool TFmQORWykazKas::CzyKolumnaSzukania(const QString& nazwaPola)
{
    return nazwaPola == u"Nazwa"_s || nazwaPola == u"NazwaMagazynu"_s || nazwaPola == u"Typ"_s;
}

// Guards the shortcuts that work on the list or its filters, so they are refused while another
// control, such as an open filter, has the focus. Having no active control counts as being outside
// the filters.
bool TFmQORWykazKas::CzyFokusPozaFiltrami()
{
    QWidget* aktywna = PodajAktywnaKontrolke();
    return aktywna == nullptr || aktywna == GrDane || aktywna == GrParametry || aktywna == CbDzienTyg ||
           aktywna == MEdGodz || aktywna == MEdMin;
}

// Tells whether the current device belongs to a warehouse assigned to the user. Where there is
// nothing to compare, because there is no row, no assignment of users or no MagId column, the
// answer is true and the restriction does not apply.
bool TFmQORWykazKas::CzyMagazynUzytkownika()
{
    TDmQORListaKas& kasy = PodajListeKas();
    if (kasy.PodajIlosc() == 0 || kasy.PodajPozycje() < 0 ||
        !PodajWykazy()->CzyPrzydzialUzytkownikowDoMagazynow() ||
        kasy.Query->GetFields().FindField(u"MagId"_s) == nullptr)
        return true;
    return PodajWykazy()->PodajBazeDanych()->CzyPrzydzielonyUzytkownikowiMagazyn(
        kasy.Query->FieldByName(u"MagId"_s).GetAsInteger());
}

// Copies list state into one control and sets whether it can be changed; AkceptujKontrolke does
// the reverse. The base class is called at the end for any control, including those handled here.
void TFmQORWykazKas::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORListaKas& kasy = PodajListeKas();
    if (kontrolka == CbFiltrAktywne) {
        for (QWidget* w : {static_cast<QWidget*>(LblFiltrAktywne1), static_cast<QWidget*>(LblFiltrAktywne2),
                           static_cast<QWidget*>(CbFiltrAktywne)})
            w->setEnabled(kasy.FiltrStanuZmienny);
        // A state filter other than 0 or 1 is shown as the third item, all devices.
        CbFiltrAktywne->setCurrentIndex(kasy.FiltrStanu == 0 ? 0 : kasy.FiltrStanu == 1 ? 1 : 2);
    } else if (kontrolka == CbFiltrDostepne) {
        for (QWidget* w : {static_cast<QWidget*>(LblFiltrDostepne1), static_cast<QWidget*>(LblFiltrDostepne2),
                           static_cast<QWidget*>(CbFiltrDostepne)})
            w->setEnabled(kasy.FiltrDostepnosciZmienny);
        CbFiltrDostepne->setCurrentIndex(kasy.FiltrDostepnosci != 0 ? 1 : 0);
    } else if (kontrolka == CbDzienTyg) {
        CbDzienTyg->setCurrentIndex(kasy.DzienTygodnia);
        CbDzienTyg->setEnabled(CzyMoznaZaznaczac());
    } else if (kontrolka == MEdGodz || kontrolka == MEdMin) {
        QString tekst;
        // Asks for the display form, so the editor shows two digits even after a single one was
        // typed.
        PodajTekstKontrolki(tekst, kontrolka, true);
        static_cast<QLineEdit*>(kontrolka)->setText(tekst);
        const bool zmienny = CzyMoznaZaznaczac();
        kontrolka->setEnabled(zmienny);
        const bool godzina = kontrolka == MEdGodz;
        // The two arrows belong to their editor and are enabled and disabled together with it.
        for (QToolButton* b : {godzina ? MEdGodzWGore : MEdMinWGore, godzina ? MEdGodzWDol : MEdMinWDol})
            b->setEnabled(zmienny);
    } else {
        const TDmQORListaKas::TRodzaje oferowane = kasy.PodajRodzajePrzeznaczenia();
        for (int r = 1; r <= 6; ++r)
            if (kontrolka == CbRodzaj[r - 1]) {
                const bool jest = oferowane.count(r) != 0;
                CbRodzaj[r - 1]->setEnabled(jest);
                LblRodzaj[r - 1]->setEnabled(jest);
                // The tick reflects the kinds selected in the list, while being enabled depends on
                // whether the purpose offers that kind.
                CbRodzaj[r - 1]->setChecked(kasy.Rodzaje.count(r) != 0);
            }
    }
    TFmQORWykazZwykly::DostosujKontrolke(kontrolka);
}

void TFmQORWykazKas::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdGodz || kontrolka == MEdMin) {
        const int w = kontrolka == MEdGodz ? PodajListeKas().Godzina : PodajListeKas().Minuta;
        // Display pads to two digits, so 7 is shown as 07; the other form gives the bare number,
        // 7.
        tekst = doWyswietlenia ? u"%1"_s.arg(w, 2, 10, QLatin1Char('0')) : QString::number(w);
        return;
    }
    TFmQORWykazZwykly::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Takes the list's filter field by reference and writes it only when the value differs, so
// choosing the same item again costs no reload and just returns the focus to the grid.
void TFmQORWykazKas::ZmienFiltr(int& filtr, int wartosc)
{
    if (wartosc == filtr) {
        GrDane->setFocus();
        return;
    }
    filtr = wartosc;
    Odswiez(true);
}

// Takes a changed control into the list. The filter part may reload the data; the schedule part
// only stores the day and time.
void TFmQORWykazKas::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORListaKas& kasy = PodajListeKas();
    // While all controls are being accepted together the filters are left out, so none of them
    // starts a reload from here.
    if (!AkceptacjaWszystkich) {
        if (kontrolka == CbFiltrAktywne && kasy.FiltrStanuZmienny && !CzyHarmonogram()) {
            const int i = CbFiltrAktywne->currentIndex();
            ZmienFiltr(kasy.FiltrStanu, i == 0 ? 0 : i == 1 ? 1 : 2);
        } else if (kontrolka == CbFiltrDostepne && PrzydzialMagazynow && !CzyHarmonogram()) {
            ZmienFiltr(kasy.FiltrDostepnosci, CbFiltrDostepne->currentIndex() == 0 ? 0 : 1);
        } else {
            const TDmQORListaKas::TRodzaje oferowane = kasy.PodajRodzajePrzeznaczenia();
            for (int r = 1; r <= 6; ++r)
                if (kontrolka == CbRodzaj[r - 1] && oferowane.count(r) != 0) {
                    // The change is made on a copy and compared with the current set, so that a
                    // reload follows only a real change of kinds.
                    TDmQORListaKas::TRodzaje nowe = kasy.Rodzaje;
                    if (CbRodzaj[r - 1]->isChecked())
                        nowe.insert(r);
                    else
                        nowe.erase(r);
                    if (nowe == kasy.Rodzaje) {
                        GrDane->setFocus();
                    } else {
                        kasy.Rodzaje = nowe;
                        Odswiez(true);
                    }
                }
        }
    }
    // Day and time are stored only for a schedule entry the user may edit; the right itself is
    // decided in CzyMoznaZaznaczac.
    if (CzyHarmonogram() && CzyMoznaZaznaczac()) {
        if (kontrolka == CbDzienTyg && CbDzienTyg->currentIndex() >= 0) {
            kasy.UstawDzienTygodnia(CbDzienTyg->currentIndex());
        } else if (kontrolka == MEdGodz || kontrolka == MEdMin) {
            // Text that yields no number leaves the hour or minute at its present value, so an
            // emptied editor does not turn into 0.
            const std::optional<int> w = CalkowitaZPola(static_cast<QLineEdit*>(kontrolka)->text());
            if (kontrolka == MEdGodz)
                kasy.UstawGodzine(w.value_or(kasy.Godzina));
            else
                kasy.UstawMinute(w.value_or(kasy.Minuta));
        }
    }
    TFmQORWykazZwykly::AkceptujKontrolke(kontrolka);
}

// Steps the hour and then shows what the list kept. At the ends it passes 24 or -1 to
// UstawGodzine, so the handling of the range belongs to the list and not to this window.
void TFmQORWykazKas::MEdGodzButtonClick(bool wGore)
{
    if (!CzyHarmonogram() || !CzyMoznaZaznaczac())
        return;
    PodajListeKas().UstawGodzine(PodajListeKas().Godzina + (wGore ? 1 : -1));
    DostosujKontrolke(MEdGodz);
}

// Works as the hour step does, and changes only the minute field from here: stepping up from 59
// passes 60 to UstawMinute.
void TFmQORWykazKas::MEdMinButtonClick(bool wGore)
{
    if (!CzyHarmonogram() || !CzyMoznaZaznaczac())
        return;
    PodajListeKas().UstawMinute(PodajListeKas().Minuta + (wGore ? 1 : -1));
    DostosujKontrolke(MEdMin);
}

bool TFmQORWykazKas::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if ((obiekt == MEdGodz || obiekt == MEdMin) && zdarzenie->type() == QEvent::KeyPress) {
        auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        // Typing a colon after the hour moves on to the minutes, so 12:30 can be typed straight
        // through. The hour is taken before the focus moves, and the colon is swallowed because it
        // is not part of the number.
        if (obiekt == MEdGodz && klawisz->text() == u":"_s) {
            ZmianaKontrolki(MEdGodz);
            MEdMin->setFocus();
            return true;
        }
        // The modifiers must be exactly Alt; a combination such as Ctrl+Alt+Up passes on to the
        // base class.
        if (klawisz->modifiers() == Qt::AltModifier &&
            (klawisz->key() == Qt::Key_Up || klawisz->key() == Qt::Key_Down)) {
            const bool wGore = klawisz->key() == Qt::Key_Up;
            if (obiekt == MEdGodz)
                MEdGodzButtonClick(wGore);
            else
                MEdMinButtonClick(wGore);
            return true;
        }
    }
    // The name column may take the panel width less a scaled 30, and the limit is recalculated
    // whenever the panel is resized. During scaling this is skipped. The event is not consumed, so
    // normal resizing still happens.
    if (obiekt == PanParametry && zdarzenie->type() == QEvent::Resize && !CzyTrwaSkalowanie()) {
        FMaksSzerokoscParNazwa = PanParametry->width() - TQORBazaDanych::SkalujOdleglosc(30);
        OgraniczParNazwa();
    }
    return TFmQORWykazZwykly::eventFilter(obiekt, zdarzenie);
}

// Looks at the current row only; a caller that needs another row must first set the list position,
// as Blokuj does.
bool TFmQORWykazKas::CzyStacja()
{
    TDmQORListaKas& kasy = PodajListeKas();
    return kasy.PodajIlosc() > 0 && kasy.PodajPozycje() >= 0 &&
           TDmQORKasa::CzySterownikKasix(kasy.PodajTypUrzadzenia());
}

// Sets the state of this window's own buttons and then lets the base class handle the rest. The
// conditions correspond to those in ObsluzPrzycisk, so a change to one usually has to be repeated
// in the other.
void TFmQORWykazKas::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TDmQORListaKas& kasy = PodajListeKas();
    // A button missing from the given bar is silently skipped.
    const auto ustaw = [bar](const char* nazwa, bool wlaczony, bool widoczny) {
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa))) {
            p->SetEnabled(wlaczony);
            p->SetVisible(widoczny);
        }
    };
    ustaw("FiltrAktywne", kasy.FiltrStanuZmienny, false);
    const bool zachowaj = kasy.Przeznaczenie == 6 || kasy.Przeznaczenie == 8;
    ustaw("ZachowajUstawienia", zachowaj, zachowaj);
    // Stopping the stations changes devices: the right of the other changes of devices applies.
    const bool stacje =
        kasy.Przeznaczenie == 3 && PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(1);
    // For an allowed user on a station row exactly one of the two buttons is shown: blocking when
    // its id is not in ZablokowaneId, unblocking when it is. On other rows both are hidden.
    const bool stacja = stacje && CzyStacja();
    const bool zablokowana = stacja && kasy.ZablokowaneId.Contains(kasy.PodajId());
    ustaw("ZablokujKomunikacje", stacja && !zablokowana, stacja && !zablokowana);
    ustaw("OdblokujKomunikacje", zablokowana, zablokowana);
    // Enabled but not visible: the two commands for all stations are reached by Ctrl+A and Ctrl+G,
    // which the labels in the filter panel announce.
    ustaw("BlokKomWszystkieKasix", stacje, false);
    ustaw("OdblKomWszystkieKasix", stacje, false);
    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);
}

// Asks for confirmation, stops or resumes transmission for one station or for all in the list, and
// reloads. It returns true even when the user declines, because the key press has been dealt with.
bool TFmQORWykazKas::Blokuj(bool zablokuj, bool wszystkie)
{
    TDmQORListaKas& kasy = PodajListeKas();
    const QString pytanie =
        wszystkie
            ? (zablokuj ? wk::Tekst("str_00040",
                                    "Czy na pewno zablokować komunikację dla wszystkich kas typu Kasix?")
                        : wk::Tekst("str_00041",
                                    "Czy na pewno odblokować komunikację dla wszystkich kas typu Kasix?"))
            : (zablokuj ? wk::Tekst("str_00042", "Czy na pewno zablokować komunikację dla wybranej kasy?")
                        : wk::Tekst("str_00043", "Czy na pewno odblokować komunikację dla wybranej kasy?"));
    // The second button, No, is the default, so an accidental Enter changes nothing.
    if (TxTools::MsgBox(pytanie, wk::Tekst("str_00044", "Uwaga"),
                        TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        return true;
    TQORBazaDanych& baza = *PodajWykazy()->PodajBazeDanych();
    // The database is told first and the id set changes afterwards, so if the call throws, the
    // window does not mark a state that was not reached.
    const auto wykonaj = [&](int id) {
        if (zablokuj) {
            TDmQORKasa::ZatrzymajTransmisje(baza, id);
            kasy.ZablokowaneId.Add(id);
        } else {
            TDmQORKasa::WznowTransmisje(baza, id);
            kasy.ZablokowaneId.Remove(id);
        }
    };
    if (wszystkie) {
        // The set is built anew from the rows now in the list.
        kasy.ZablokowaneId.Clear();
        for (int i = 0; i < kasy.PodajIlosc(); ++i) {
            // CzyStacja and PodajId both read the current row, so the position has to be moved
            // before either is called.
            kasy.UstawPozycje(i);
            if (CzyStacja())
                wykonaj(kasy.PodajId());
        }
    } else {
        wykonaj(kasy.PodajId());
    }
    // The reload brings the grid and its coloured cells into line with the changed set.
    Odswiez(true);
    return true;
}

// Carries out a button or its shortcut. True means the press was dealt with, even if the user
// cancelled; false means it was refused. Names not recognised here go to the base class.
bool TFmQORWykazKas::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    TDmQORListaKas& kasy = PodajListeKas();
    const auto jest = [przycisk](const char* nazwa) { return przycisk->HasName(QString::fromLatin1(nazwa)); };
    if (jest("FiltrAktywne") || jest("FiltrDostepneUrzad")) {
        const bool aktywne = jest("FiltrAktywne");
        // The state filter must be changeable, and the availability filter needs warehouse
        // assignment. A schedule entry has neither on screen, so both are refused there.
        if (!akcjaDozwolona || !CzyFokusPozaFiltrami() || CzyHarmonogram() ||
            (aktywne ? !kasy.FiltrStanuZmienny : !PrzydzialMagazynow))
            return false;
        QComboBox* cb = aktywne ? CbFiltrAktywne : CbFiltrDostepne;
        PokazKontrolke(cb);
        cb->showPopup();
        return true;
    }
    const TDmQORListaKas::TRodzaje oferowane = kasy.PodajRodzajePrzeznaczenia();
    for (int r = 1; r <= 6; ++r)
        if (jest(wk::Rodzaje[r - 1].Przycisk)) {
            if (!akcjaDozwolona || !CzyFokusPozaFiltrami() || oferowane.count(r) == 0)
                return false;
            // Toggles the box from the keyboard and accepts it at once, which updates the selected
            // kinds and reloads the list.
            CbRodzaj[r - 1]->setChecked(!CbRodzaj[r - 1]->isChecked());
            AkceptujKontrolke(CbRodzaj[r - 1]);
            return true;
        }
    const bool stacje =
        kasy.Przeznaczenie == 3 && PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(1);
    if (jest("ZablokujKomunikacje") || jest("OdblokujKomunikacje")) {
        const bool zablokuj = jest("ZablokujKomunikacje");
        // Refuses an action that would change nothing: blocking requires the id to be absent from
        // the set and unblocking requires it to be present, hence the comparison with zablokuj.
        if (!akcjaDozwolona || !stacje || !CzyFokusPozaFiltrami() || !CzyStacja() ||
            kasy.ZablokowaneId.Contains(kasy.PodajId()) == zablokuj)
            return false;
        return Blokuj(zablokuj, false);
    }
    if (jest("BlokKomWszystkieKasix") || jest("OdblKomWszystkieKasix")) {
        // Unlike the pair for a single station, these do not depend on the focus or on the current
        // row.
        if (!akcjaDozwolona || !stacje)
            return false;
        return Blokuj(jest("BlokKomWszystkieKasix"), true);
    }
    if (jest("ZachowajUstawienia")) {
        if (!akcjaDozwolona || (kasy.Przeznaczenie != 6 && kasy.Przeznaczenie != 8))
            return false;
        // Takes over values still being edited, so that the stored defaults match what the user
        // sees.
        AkceptujWszystkieKontrolki();
        TMacSetOfIntegers idy;
        PodajZaznaczone().ExtractSetOfY(-1, idy);
        try {
            kasy.ZapamietajWybor(idy);
        } catch (const EQORPrzerwanie&) {
            return true;
        }
        // Only purposes 6 and 8 get this far, so anything that is not export is the import of
        // sales, and the reminder names the matching settings.
        const bool eksport = kasy.Przeznaczenie == 6;
        const QString tekst =
            wk::Tekst("str_00050",
                      "Uwaga!!! Jeśli wykorzystywana jest komunikacja on-line (serwer kasowy) z kasami, ") +
            (eksport ? wk::Tekst("str_00051",
                                 "parametry eksportu powinny być ustawione zgodnie z ustawieniami parametrów "
                                 "eksportu w menu:") +
                           u"\r\n"_s +
                           wk::Tekst("str_00052",
                                     "Kontrola -> Obsługa kas, wag i sprawdzarek cen -> Ustawienia online -> "
                                     "Okresowy eksport danych.") +
                           u"\r\n"_s +
                           wk::Tekst("str_00053",
                                     "Uruchamianie eksportu na kasy na różnych parametrach może spowodować "
                                     "niezgodności.")
                     : wk::Tekst("str_00054",
                                 "parametry importu powinny być ustawione zgodnie z ustawieniami parametrów "
                                 "importu w menu:") +
                           u"\r\n"_s +
                           wk::Tekst("str_00055",
                                     "Kontrola -> Obsługa kas, wag i sprawdzarek cen -> Ustawienia online -> "
                                     "Okresowy import sprzedaży.") +
                           u"\r\n"_s +
                           wk::Tekst("str_00056",
                                     "Uruchamianie importu z kas na różnych parametrach może spowodować "
                                     "niezgodności w wartościach importu."));
        TxTools::MsgBox(tekst, wk::Tekst("str_00044", "Uwaga"), TxTools::mbOK | TxTools::mbIconWarning);
        return true;
    }
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORWykazKas::CzyMoznaPokazacSzczegoly()
{
    return PodajListe()->PodajIlosc() > 0 && PodajListe()->PodajPozycje() >= 0 && CzyMagazynUzytkownika() &&
           TFmQORWykazZwykly::CzyMoznaPokazacSzczegoly();
}

// New devices can be added only in the general device list, purpose 5.
bool TFmQORWykazKas::CzyDodawanieDostepne()
{
    return PodajListeKas().Przeznaczenie == 5;
}

bool TFmQORWykazKas::CzyMoznaDodac()
{
    // Right 1 governs changes to devices: adding, removing, restoring and blocking all ask for it.
    return TFmQORWykazZwykly::CzyMoznaDodac() &&
           PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(1);
}

// Lets the user choose the kind before the new element is edited. Kinds 2, 4, 5 and 6 are
// accepted; any other answer, including 1 and 3, cancels the addition. The element must be a
// TDmQORKasa, because the cast is unchecked.
bool TFmQORWykazKas::PrzygotujNowyElement(TDmQORElement* element)
{
    int rodzaj = 0;
    if (!PytajONoweUrzadzenie(rodzaj, PodajWykazy()))
        return false;
    if (rodzaj != 2 && rodzaj != 4 && rodzaj != 5 && rodzaj != 6)
        return false;
    static_cast<TDmQORKasa*>(element)->UstawRodzaj(rodzaj);
    return true;
}

// Offered for purposes 1 to 3 and 5; the right, the warehouse and the state of the row are checked
// separately in CzyMoznaUsunac.
bool TFmQORWykazKas::CzyUsuwanieDostepne()
{
    const int p = PodajListeKas().Przeznaczenie;
    return (p >= 1 && p <= 3) || p == 5;
}

bool TFmQORWykazKas::CzyMoznaUsunac()
{
    TDmQORListaKas& kasy = PodajListeKas();
    // The row count is tested before Aktywny is read, so an empty list never reaches the query
    // field. Removing needs a nonzero Aktywny and restoring needs 0, so at most one of the two is
    // possible for a row.
    return TFmQORWykazZwykly::CzyMoznaUsunac() && kasy.PodajIlosc() > 0 &&
           kasy.Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0 &&
           PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(1) && CzyMagazynUzytkownika();
}

bool TFmQORWykazKas::CzyMoznaPrzywrocic()
{
    TDmQORListaKas& kasy = PodajListeKas();
    return TFmQORWykazZwykly::CzyMoznaPrzywrocic() && kasy.PodajIlosc() > 0 &&
           kasy.Query->FieldByName(u"Aktywny"_s).GetAsInteger() == 0 &&
           PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(1) && CzyMagazynUzytkownika();
}

// Asks in words that fit the kind of device, for example "Czy na pewno usunąć tę wagę z listy
// aktywnych?" for kind 2, and leaves the work to the base class. Without a kind from 1 to 6 there
// is no wording, and nothing is removed.
bool TFmQORWykazKas::UsunElement()
{
    const int r = RodzajWiersza();
    if (r < 1 || r > 6)
        return false;
    const wk::TRodzaj& o = wk::Rodzaje[r - 1];
    if (TxTools::MsgBox(wk::Tekst("str_00060", "Czy na pewno usunąć ") + QString::fromUtf8(o.Usun) +
                            wk::Tekst("str_00061", " z listy aktywnych?"),
                        QString::fromUtf8(o.UsunTytul),
                        TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        return false;
    return TFmQORWykazZwykly::UsunElement();
}

// Follows the same path as UsunElement, with the restoring texts of the kind; No is again the
// default answer.
bool TFmQORWykazKas::PrzywrocElement()
{
    const int r = RodzajWiersza();
    if (r < 1 || r > 6)
        return false;
    const wk::TRodzaj& o = wk::Rodzaje[r - 1];
    if (TxTools::MsgBox(wk::Tekst("str_00062", "Czy na pewno przywrócić ") + QString::fromUtf8(o.Przywroc),
                        QString::fromUtf8(o.PrzywrocTytul),
                        TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        return false;
    return TFmQORWykazZwykly::PrzywrocElement();
}

// Decides whether devices may be marked, which also governs editing the day and time. Schedule
// entries and the settings purposes 7, 9 and 13 depend on right 48 alone; elsewhere the current
// device must belong to the user's warehouse.
bool TFmQORWykazKas::CzyMoznaZaznaczac()
{
    if (!TFmQORWykazZwykly::CzyMoznaZaznaczac())
        return false;
    const int p = PodajListeKas().Przeznaczenie;
    if (CzyHarmonogram() || p == 7 || p == 9 || p == 13)
        return PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(48);
    return CzyMagazynUzytkownika();
}

bool TFmQORWykazKas::CzyZaznaczaniePojedyncze()
{
    return PodajListeKas().Przeznaczenie == 10;
}

// Colours the background of the communication state cell for a blocked station; the text colour is
// left as it came.
void TFmQORWykazKas::UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor&, bool zaznaczony)
{
    const TMSection* sekcja = Header->GetSections().GetItem(kolumna);
    if (sekcja == nullptr || sekcja->GetName() != u"StanKomunikacji"_s)
        return;
    TDmQORListaKas& kasy = PodajListeKas();
    if (wiersz < 0 || wiersz >= kasy.PodajIlosc())
        return;
    // The id can be read only from the current row, so the position is moved to the painted row
    // and put back straight away. Without the restoring step, painting would change the user's
    // current device.
    const int biezacy = kasy.PodajPozycje();
    kasy.UstawPozycje(wiersz);
    const bool zablokowana = kasy.ZablokowaneId.Contains(kasy.PodajId());
    kasy.UstawPozycje(biezacy);
    if (!zablokowana)
        return;
    // A plain row gets pale red. A highlighted one gets a medium red when the grid lacks the focus
    // and a dark one when it has it.
    if (!zaznaczony)
        tlo = QColor(247, 215, 215);
    else
        tlo = StanPodswietlenia() == 1 ? QColor(239, 191, 191) : QColor(111, 79, 79);
}

int TFmQORWykazKas::StanPodswietlenia() const
{
    // A grid without the focus highlights its row faintly (1), the focused grid strongly (2); the red of
    // a blocked cell follows so that its text stays readable on either.
    return GrDane->hasFocus() ? 2 : 1;
}

// Keeps the parameter name column between 120 and the limit set from the panel width. With a limit
// of 400, a column dragged to 500 returns to 400. The inner max keeps the upper bound from falling
// below 120, which std::clamp requires. Resizing calls this method again, and the second pass
// finds the width allowed and stops.
void TFmQORWykazKas::OgraniczParNazwa()
{
    QHeaderView* naglowek = GrParametry->horizontalHeader();
    const int szerokosc = naglowek->sectionSize(0);
    const int dozwolona = std::clamp(szerokosc, 120, std::max(FMaksSzerokoscParNazwa, 120));
    if (dozwolona != szerokosc)
        naglowek->resizeSection(0, dozwolona);
}

// The right needed to change parameters in purposes 6 to 9. Zero means that no separate right is
// asked for, and UstawStanKontrolek then skips the test.
int TFmQORWykazKas::PrawoParametrow() const
{
    switch (PodajListeKas().Przeznaczenie) {
    case 6:
        return 99;
    case 7:
        return 100;
    case 8:
        return 97;
    case 9:
        return 98;
    default:
        return 0;
    }
}

// Brings the parameter grid into line with the marked devices. The parameter under the cursor is
// read before the grid is filled again, so the list can return the row where it now stands and the
// cursor can follow it.
void TFmQORWykazKas::UstawStanKontrolek()
{
    TFmQORWykazZwykly::UstawStanKontrolek();
    if (!CzyOperacja())
        return;
    TDmQORListaKas& kasy = PodajListeKas();
    TMacSetOfIntegers idy;
    PodajZaznaczone().ExtractSetOfY(-1, idy);
    const int indeks =
        kasy.UstawWidocznoscParametrow(idy, GrParametry->RowToParam(GrParametry->currentRow()));
    GrParametry->SetConfig(&kasy.CfgKontekst);
    // An index outside the new rows, for instance when no parameter is visible, leaves the cursor
    // alone.
    if (indeks >= 0 && indeks < GrParametry->rowCount())
        GrParametry->setCurrentCell(indeks, 1);
    bool wlaczony = GrParametry->hasFocus() || GrParametry->rowCount() > 0;
    const int prawo = PrawoParametrow();
    // The user's rights have the last word: without the right for this purpose the grid is
    // disabled even if it has rows.
    if (wlaczony && prawo != 0 && !PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(prawo))
        wlaczony = false;
    GrParametry->setEnabled(wlaczony);
}

void TFmQORWykazKas::OdswiezStan(bool zmiana)
{
    TFmQORWykazZwykly::OdswiezStan(zmiana);
    if (CzyOperacja())
        UstawStanKontrolek();
}

// In an operation, the default action on a device leads on to the parameters instead of closing
// the choice. Modes 1 to 4 go there directly; in higher modes the row must be the only one marked.
// Requests for details and the browsing mode 0 take the ordinary path.
void TFmQORWykazKas::WykonajDomyslnaAkcje(int wiersz, bool szczegoly)
{
    if (CzyOperacja() && !szczegoly && PodajTryb() != 0 && wiersz >= 0 &&
        wiersz < PodajListe()->PodajIlosc()) {
        PodajListe()->UstawPozycje(wiersz);
        const bool ok = (PodajTryb() >= 1 && PodajTryb() <= 4) ||
                        (CzyMoznaZaznaczac() && PodajZaznaczone().GetCount() == 1 && CzyBiezacyZaznaczony());
        if (ok) {
            GrParametry->setFocus();
            return;
        }
    }
    TFmQORWykazZwykly::WykonajDomyslnaAkcje(wiersz, szczegoly);
}

// In operations the default action usually moves to the parameter grid, so the base class does not
// get to mark its button for Enter.
void TFmQORWykazKas::OznaczPrzyciskEnter()
{
    if (!CzyOperacja())
        TFmQORWykazZwykly::OznaczPrzyciskEnter();
}

// Makes the two grids a sequence: the data grid is left forwards and the parameter grid backwards.
// In a schedule entry both directions are open, because the day and time editors are also part of
// the round. The base class receives the result by reference and may still change it.
void TFmQORWykazKas::ObsluzWyjscieZSiatki(bool& mozna, QWidget* siatka, bool naprzod)
{
    if (siatka == GrDane)
        mozna = naprzod || CzyHarmonogram();
    else if (siatka == GrParametry)
        mozna = !naprzod || CzyHarmonogram();
    TFmQORWykazZwykly::ObsluzWyjscieZSiatki(mozna, siatka, naprzod);
}

// Restores the parameter panel's height and the width of its name column after the base class has
// placed the window. A missing value keeps the current setting, and a stored width is held within
// 120 to 520.
void TFmQORWykazKas::WczytajPolozenie(const QString& klucz)
{
    TFmQORWykazZwykly::WczytajPolozenie(klucz);
    if (!CzyOperacja())
        return;
    std::unique_ptr<QSettings> rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(Ustawienia::Klucz(klucz));
    if (const auto wysokosc = LiczbaZRejestru(*rejestr, u"Splitter"_s))
        FWysokoscParametrow = WysokoscPaneluParametrow(*wysokosc);
    if (const auto szerokosc = LiczbaZRejestru(*rejestr, u"ParNazwa"_s))
        GrParametry->setColumnWidth(0, std::clamp(*szerokosc, 120, 520));
}

// Stores the values that WczytajPolozenie reads, under the same names and the same group, and only
// for operations, since other purposes do not show the panel.
void TFmQORWykazKas::ZapiszPolozenie(const QString& klucz)
{
    TFmQORWykazZwykly::ZapiszPolozenie(klucz);
    if (!CzyOperacja())
        return;
    std::unique_ptr<QSettings> rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(Ustawienia::Klucz(klucz));
    rejestr->remove(u"Splitter"_s);
    rejestr->setValue(u"Splitter"_s, WysokoscPaneluParametrow(PanParametry->height()));
    rejestr->remove(u"ParNazwa"_s);
    rejestr->setValue(u"ParNazwa"_s, GrParametry->columnWidth(0));
    rejestr->endGroup();
    rejestr->sync();
}

void TFmQORWykazKas::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWykazZwykly::showEvent(zdarzenie);
    if (CzyOperacja()) {
        // The layouts are run first, the outer before the inner, because the height of the
        // splitter is read right after them.
        if (QLayout* uklad = PodajObszar()->layout())
            uklad->activate();
        if (QLayout* uklad = PanWszystko->layout())
            uklad->activate();
        // The parameter panel gets its remembered height and the data the rest: a splitter of 500
        // with a handle of 5 and a panel of 120 gives 375 and 120. In a very low window the data
        // share stops at 0 instead of going negative.
        const int razem = Splitter->height() - Splitter->handleWidth();
        Splitter->setSizes({std::max(0, razem - FWysokoscParametrow), FWysokoscParametrow});
    }
}

// After the first load of a new schedule entry the focus goes to the weekday, the first thing to
// fill in. Later reloads leave the focus alone, since the flag is cleared on the first pass
// whatever the window shows.
void TFmQORWykazKas::Odswiez(bool flaga)
{
    TFmQORWykazZwykly::Odswiez(flaga);
    if (FPierwszeWczytanie) {
        FPierwszeWczytanie = false;
        if (CzyHarmonogram() && PodajListeKas().StanWpisu != 2 && PodajListeKas().StanWpisu != 3)
            CbDzienTyg->setFocus();
    }
}
