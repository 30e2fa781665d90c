/*
 * Builds the goods list window: its status bar buttons, grid columns, filter controls and the
 * optional assortment tree beside the grid. Two static tables describe buttons and columns, and
 * the small builder TBudowa creates labelled filter controls from short calls. The constructor
 * runs the steps in a fixed order, because the supplier, recipient and tree set-up work on
 * controls that the earlier building steps create. What the window shows depends on the goods list
 * it is given, on the user's rights and on the kind of site. Window creation goes through a
 * registered factory, and both the clock and the comparison window can be replaced from outside
 * through function objects held in static storage.
 */
#include "goods/ui/FmQORWykazTowarow.h"
#include <utility>

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/SzukanieKontrahentow.h"
#include "framework/QORStawkiVat.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/FmQORDrzewkoAsortymentow.h"
#include "goods/ui/FmQORWykazTowarow_Pomoc.h"
#include "goods/ui/UkladLiniiFiltrow.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORWykazTowarow_detail
{

// A function-local static is constructed on first use, so code running during static
// initialisation of another translation unit can reach it safely in any order. It stays empty
// until UstawZegar fills it.
TFmQORWykazTowarow::TZegar& Zegar()
{
    static TFmQORWykazTowarow::TZegar zegar;
    return zegar;
}

// Kept inside a function for the same reason as the clock: the registration constant below runs
// during static initialisation, and the lambda it hands over reads this slot.
TFmQORWykazTowarow::TFabrykaPorownania& FabrykaPorownania()
{
    static TFmQORWykazTowarow::TFabrykaPorownania fabryka;
    return fabryka;
}

// Exists for the side effect of its initialiser, which announces the hook by name at program
// start. The lambda reads the slot when it is called, not when it is registered, so a factory
// installed later is still seen. The attribute silences the warning about a constant nobody reads.
[[maybe_unused]] const bool ZgloszonyPunktPorownania = PunktyRejestracji::Zglos(
    u"TFmQORWykazTowarow::UstawFabrykePorownania"_s, [] { return bool(FabrykaPorownania()); });

// One row of the button table. DodajPrzyciski applies the rows from top to bottom, so the position
// of a row decides the position of its button on the bar, and the OK row has to stay first because
// the others are placed relative to it.
struct TPrzycisk {
    // The key by which the bar finds a button, and by which TekstPrzycisku finds its text.
    // UstawWidokAsortymentow also looks up "Szczegoly" by this name, so renaming a row means
    // changing those lookups too.
    const char* Nazwa;
    // Design text in UTF-8, used as the fallback when the translation is looked up, and as the
    // final text where Id is null.
    const char* Tekst;
    // The filter rows' shortcuts are repeated as plain text in the bold labels of the filter
    // panels: FiltrStawka has Alt+V here and LblStawka1 shows "Alt+V". Change both together, or
    // the window will advertise a key that does something else.
    QKeyCombination Skrot;
    // Starting visibility. Most filter rows start hidden, since their shortcut is shown beside the
    // filter control itself. Del and Kasuj share the Delete key, and only Del starts visible.
    bool Widoczny;
    // Translation key, or null for a button whose design text is not looked up.
    const char* Id;
};
// The bar's buttons in its order; a null id keeps the design text.
const TPrzycisk Przyciski[] = {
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
    {"Kontekst", "Kontekst", Qt::Key_F9, true, "StatBarButtons1Text_00020"},
    {"KontekstKol", "Kontekst", Qt::CTRL | Qt::Key_F9, true, "StatBarButtonsKontekstText"},
    {"Kolumny", "Ustawienia", Qt::CTRL | Qt::Key_F8, true, "StatBarButtons1Text_00022"},
    {"TowarXls", "Filtr z pliku Excel", Qt::CTRL | Qt::Key_E, true, "StatBarButtonsTowarXlsText_00001"},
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
    {"FiltrUkrycNaKasie", "Ukryć na kasie", Qt::ALT | Qt::Key_P, false, "StatBarButtons1Text_00035"},
    {"FiltrStatusDoZam", "FiltrStatusDoZam", Qt::CTRL | Qt::Key_S, false, nullptr},
    {"FiltrNowosci", "Nowości", Qt::ALT | Qt::Key_N, false, "StatBarButtonsFiltrNowText_00001"},
    {"FiltrWysylNaSklepIntern", "FiltrWysylNaSklepIntern", Qt::ALT | Qt::Key_I, false, nullptr},
    {"FiltrAktywnyWSI", "FiltrAktywnyWSI", Qt::ALT | Qt::Key_A, false, nullptr},
    {"FiltrCenaOtwarta", "FiltrCenaOtwarta", Qt::ALT | Qt::Key_S, false, nullptr},
    {"FiltrOdbiorca", "FiltrOdbiorca", Qt::CTRL | Qt::Key_F4, false, nullptr},
    {"FiltrPodlegaMPP", "FiltrPodlegaMPP", Qt::ALT | Qt::Key_M, false, nullptr},
    {"FiltrGrupaGTU", "FiltrGrupaGTU", Qt::CTRL | Qt::Key_G, false, nullptr},
    {"FiltrTurnelo", "FiltrTurnelo", Qt::ALT | Qt::Key_W, false, nullptr},
};

// One row of the column table, in the order in which the columns are added to the header.
// DodajKolumny leaves out some rows depending on rights and on the mobile stocktaking setting, so
// a row's index here is not a reliable column index in the grid; go by Pole instead.
struct TKolumna {
    // Field name, used as the section's key and by TytulKolumny to find the translated title.
    const char* Pole;
    // Design title in UTF-8, the fallback for the translation and the final title when Id is null.
    const char* Tytul;
    int Szerokosc;
    Qt::Alignment Wyrownanie;
    // Null where the title has no translation key, as for MinCenaSp, whose design title is then
    // used as it stands.
    const char* Id;
};
// These three aliases carry the horizontal part alone; DodajKolumny adds the vertical centring
// when it creates the section.
constexpr Qt::Alignment L = Qt::AlignLeft;
constexpr Qt::Alignment R = Qt::AlignRight;
constexpr Qt::Alignment C = Qt::AlignHCenter;
const TKolumna Kolumny[] = {
    {"TowId", "Id", 50, R, "HeaderSections1Title_00001"},
    {"Nazwa", "Nazwa", 200, L, "HeaderSections1Title_00002"},
    {"Skrot", "Nazwa na kasie", 150, L, "HeaderSections1Title_00003"},
    {"Kod", "Kod", 120, L, "HeaderSections1Title_00004"},
    {"Indeks1", "SWW", 100, L, "HeaderSections1Title_00005"},
    {"Indeks2", "PKWiU", 100, L, "HeaderSections1Title_00006"},
    {"CKU", "CKU", 100, L, "HeaderSections1Title_00007"},
    {"Marza", "Marża zał.", 70, R, "HeaderSections1Title_00008"},
    {"MarzaEf", "Marża rz.", 70, R, "HeaderSections1Title_00009"},
    {"HurtRabat", "Rab hurt zał.", 70, R, "HeaderSections1Title_00010"},
    {"HurtRabatEf", "Rab hurt rz.", 70, R, "HeaderSections1Title_00011"},
    {"NocNarzut", "Narz noc zał.", 70, R, "HeaderSections1Title_00012"},
    {"NocNarzutEf", "Narz noc rz.", 70, R, "HeaderSections1Title_00013"},
    {"CenaEw", "Cena ewidencyjna", 110, R, "HeaderSections1Title_00014"},
    {"CenaDet", "Cena detaliczna", 110, R, "HeaderSections1Title_00015"},
    {"CenaHurt", "Cena hurtowa", 110, R, "HeaderSections1Title_00016"},
    {"CenaDod", "Cena dodatkowa", 110, R, "HeaderSections1Title_00017"},
    {"CenaNoc", "Cena nocna", 110, R, "HeaderSections1Title_00018"},
    {"MinCenaSp", "Min. cena sp. Kasix", 140, R, nullptr},
    {"Stawka", "Stawka VAT", 100, R, "HeaderSections1Title_00019"},
    {"Zmiana", "Ost. zmiana", 100, R, "HeaderSections1Title_00020"},
    {"IloscZBlokada", "Ilość", 90, R, "HeaderSections1Title_00021"},
    {"JM", "JM", 80, L, "HeaderSections1Title_00022"},
    {"Asortyment", "Asortyment", 100, L, "HeaderSections1Title_00023"},
    {"Kategoria", "Kategoria", 100, L, "HeaderSections1Title_00024"},
    {"Opis1", "Opis 1", 250, L, "HeaderSections1Title_00025"},
    {"Opis2", "Opis 2", 250, L, "HeaderSections1Title_00026"},
    {"Opis3", "Opis 3", 250, L, "HeaderSections1Title_00027"},
    {"Opis4", "Opis 4", 250, L, "HeaderSections1Title_00028"},
    {"NazwaProducenta", "Producent", 200, L, "HeaderSections1Title_00029"},
    {"PoziomCen", "Wysyłać", 50, C, "HeaderSections1Title_00030"},
    {"ArtNazwa", "Artykuł", 200, L, "HeaderSections1Title_00031"},
    {"WartParam1", "Parametr 1", 90, L, "HeaderSections1Title_00032"},
    {"WartParam2", "Parametr 2", 90, L, "HeaderSections1Title_00033"},
    {"WartParam3", "Parametr 3", 90, L, "HeaderSections1Title_00034"},
    {"WartParam4", "Parametr 4", 90, L, "HeaderSections1Title_00035"},
    {"WartParam5", "Parametr 5", 90, L, "HeaderSections1Title_00036"},
    {"MinRabatZReki", "Min. rabat z ręki", 80, R, "HeaderSections1Title_00037"},
    {"MaxRabatZReki", "Max. rabat z ręki", 80, R, "HeaderSections1Title_00038"},
    {"NrDrukarki", "Nr druk. kuchennej", 120, R, "HeaderSections1Title_00039"},
    {"UkrycNaKasie", "Ukryć na Kasix 7", 120, C, "HeaderSections1Title_00040"},
    {"DodRabatNaKasach", "Dodatkowy rab. na kasach", 160, L, "HeaderSections1Title_00041"},
    {"PrefPLU", "Pref. nr na kasie", 100, R, "HeaderSectionsPrefPLUTitle"},
    {"CenaOtwarta", "Przy sprzedaży", 120, L, "HeaderSectionsCenaOtwaTitle"},
    {"StatusZam", "Status do zam.", 100, L, "HeaderSectionsStatusZaTitle"},
    {"CzyNowosc", "Czy nowość", 80, L, "HeaderSectionsCzyNowosTitle_00001"},
    {"BlokDostawcow", "Blok. dost.", 100, L, "HeaderSectionsBlokDostTitle_00001"},
    {"BlokCenyZak", "Blok. c. zak.", 100, L, "HeaderSectionsBlokCenyTitle_00001"},
    {"BlokCenSp", "Blok. c. sp.", 100, L, "HeaderSectionsBlokCenSTitle_00001"},
    {"BlokZmian", "Blok innych zm.", 100, L, "HeaderSectionsBlokZmiaTitle_00001"},
    {"IleWCalosci", "Ile kg/litrów", 80, L, "HeaderSectionsIleWCaloTitle_00001"},
    {"IleWZgrzewce", "Ilość w opak. zbiorczym", 80, L, nullptr},
    {"WysylacNaSklepInternetowy", "Wysyłać na SI", 80, C, "HeaderSectionsWysylacNTitle_00001"},
    {"AktywnyWSI", "Aktywny w SI", 80, C, "HeaderSectionsAktywnyWTitle"},
    {"NazwaWSI", "Nazwa w SI", 200, L, "HeaderSectionsNazwaWSITitle"},
    {"KodCN", "Kod CN", 80, L, nullptr},
    {"Akcyzowy", "Akcyzowy", 80, C, nullptr},
    {"PodlegaMPP", "Podlega MPP", 60, L, nullptr},
    {"GrupaGTU", "Grupa GTU", 80, L, nullptr},
    {"TowarZTurnelo", "Weryfikacja z MM", 110, L, nullptr},
};

// Names the columns that need the online shop right. A new column of that kind must be added here
// as well as to the table, otherwise users without the right would get it.
bool CzyKolumnaSklepuInternetowego(const QString& pole)
{
    return pole == u"WysylacNaSklepInternetowy" || pole == u"AktywnyWSI" || pole == u"NazwaWSI";
}

// Translates one caption with its design text as the fallback. Keys are plain ASCII, so Latin-1 is
// enough for them, while the fallback holds Polish letters such as those in "Usuń" and has to be
// read as UTF-8.
QString T(const char* id, const char* domyslny)
{
    return Tekst(QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

} // namespace FmQORWykazTowarow_detail

namespace wt = FmQORWykazTowarow_detail;

// Replaces the time source used by Teraz for the whole program, not for one window. Passing an
// empty function brings the built-in timer back.
void TFmQORWykazTowarow::UstawZegar(TZegar zegar)
{
    wt::Zegar() = std::move(zegar);
}

// Gives a time in milliseconds for measuring delays. Without an injected clock it counts from the
// first call, so values are good for differences and comparisons but are not a time of day. An
// injected clock's value is returned unchanged, without the added 1, so that clock has to avoid 0
// itself.
qint64 TFmQORWykazTowarow::Teraz()
{
    if (wt::Zegar())
        return wt::Zegar()();
    // Started once, by the initialiser lambda on the first call. That call returns about 1, and a
    // call 250 ms later returns about 251.
    static QElapsedTimer start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Never 0, which stands for nothing pending.
    return start.elapsed() + 1;
}

// Installs the maker of the comparison window. An empty function removes it, after which
// Zarejestruj's factory falls back to the main window.
void TFmQORWykazTowarow::UstawFabrykePorownania(TFabrykaPorownania fabryka)
{
    wt::FabrykaPorownania() = std::move(fabryka);
}

// Registers how a goods list opens its window. Which window is made is decided at each opening,
// from the list's TrybOkna and the comparison factory present at that moment, so the factory may
// be installed after this call.
void TFmQORWykazTowarow::Zarejestruj()
{
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>(
        [](TDmQORListaElementow& lista, int tryb) -> std::unique_ptr<TOknoWykazu> {
            // The cast is unchecked, but the factory is registered for TDmQORListaTowarow, so that
            // is the type of list it is called with.
            auto& towary = static_cast<TDmQORListaTowarow&>(lista);
            // Mode 2 asks for the comparison window; any other value goes straight to the main
            // window below.
            if (towary.TrybOkna == 2) {
                // Without the comparison window the list opens in the main one rather than not at all.
                if (wt::FabrykaPorownania())
                    return wt::FabrykaPorownania()(towary, tryb);
            }
            return std::make_unique<TFmQORWykazTowarow>(nullptr, &lista, tryb);
        });
}

// The base class receives the list first, which is why PodajListeTowarow can be used in the body.
// From there the order matters: rights before columns, controls before the code that fills or
// hides them, and the minimum width last, when the captions and entries that decide it are in
// place.
TFmQORWykazTowarow::TFmQORWykazTowarow(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZwykly(owner, lista, tryb)
{
    setObjectName(u"FQorWyTw"_s);
    setMaximumWidth(4000);
    resize(1345, 361 + 160);
    setWindowTitle(wt::T("Caption", "Towary"));
    TDmQORListaTowarow& towary = *PodajListeTowarow();

    // Read once, before DodajKolumny, which drops the online shop columns when this is false. A
    // right granted while the window is open does not add them.
    FSklepInternetowy = towary.PodajBazeDanych()->GetUprawnienia().Contains(wt::PrawoSklepuInternetowego);
    FTowaryZPliku.Clear();
    // Also has to be known before DodajKolumny, where it decides whether the TowarZTurnelo column
    // exists.
    FMobilnyMagazynier = PodajWykazy()->CzyInwentaryzacjaMobilna();
    FStawkiVat = std::make_unique<TQORStawkiVat>();

    // Buttons, top filters, one-line panels and columns, in that order. ZbudujPaneleJednoliniowe
    // places its panels just below PanFiltry and creates the combo boxes that the next calls fill.
    DodajPrzyciski();
    ZbudujFiltry();
    ZbudujPaneleJednoliniowe();
    DodajKolumny();

    UstawPanelDostawcy();
    UstawPanelOdbiorcy();
    // The first entry means no restriction, so status s sits at index s + 1: status 0 is entry 1
    // and status 3 is entry 4. Code that turns the selected index into a status has to subtract 1.
    CbStatusDoZam->clear();
    CbStatusDoZam->addItem(wt::T("TFmQORWyCbStatusItemsAdd", "wszystkie"));
    for (int s = 0; s <= 3; ++s)
        CbStatusDoZam->addItem(NazwaStatusuZam(s, false));

    TmZmianaAs = new QTimer(this);
    TmZmianaAs->setObjectName(u"TmZmianaAs"_s);
    // The timer is only prepared here, with a tick of 100 ms; it is not started in the
    // constructor.
    TmZmianaAs->setInterval(100);
    connect(TmZmianaAs, &QTimer::timeout, this, [this] { Wykonaj([this] { TmZmianaAsTimer(); }); });

    // Comes after ZbudujPaneleJednoliniowe because it needs the splitter, the tree's frame and the
    // assortment controls made there.
    UstawWidokAsortymentow();
    // At least the design minimum, and wide enough for the widest filter with its caption: the filter lines
    // wrap rather than widen the window past a 1280-pixel screen.
    setMinimumSize(std::max(800, PanFiltry->minimumSizeHint().width()), 400);
}

// Releases what the window owns in a deliberate order. The timer stops first, so that its callback
// cannot run on a window that is partly taken apart.
TFmQORWykazTowarow::~TFmQORWykazTowarow()
{
    TmZmianaAs->stop();
    // The list outlives the window (a card keeps its chooser's): it must not keep pointing at the window's
    // spreadsheet filter, nor at the window as the one its group operations refresh.
    TDmQORListaTowarow& lista = *PodajListeTowarow();
    // Only a pointer to this window's own filter is cleared; a filter set by someone else on the
    // same list is left alone. FTowaryZPliku dies with the window, so leaving the pointer would
    // make it dangle.
    if (lista.TylkoTowary == &FTowaryZPliku)
        lista.TylkoTowary = nullptr;
    // The same check for ownership: if another window has since taken over the group operations,
    // its registration stays.
    if (lista.OknoAkcjiGrupowej == this)
        lista.OknoAkcjiGrupowej = nullptr;
    FMagazyn.reset();
    FProducent.reset();
    FDostawca.reset();
    FStawkiVat.reset();
    FListaArtykulow.reset();
    FListaProducentow.reset();
    FListaDostawcow.reset();
    FListaAsortymentowFiltru.reset();
    // The tree panel before its list.
    // Cleared first: the panel's destruction moves the focus, and the window asks about the panel then.
    delete std::exchange(FDrzewkoAsortymentow, nullptr);
    // The tree panel was built with a raw pointer to this list, so the list may go only once the
    // panel is deleted.
    FListaAsortymentowDrzewka.reset();
}

// Saves casting at each use. The unchecked cast relies on the window being created with a goods
// list, as the factory in Zarejestruj does.
TDmQORListaTowarow* TFmQORWykazTowarow::PodajListeTowarow() const
{
    return static_cast<TDmQORListaTowarow*>(PodajListe());
}

// The right edge of the category filter's edit, in the coordinates of its parent PanGrupa. It is
// meaningful only after the layout has placed the edit.
int TFmQORWykazTowarow::PodajKoniecFiltrow()
{
    return EdFiltrGrupa->x() + EdFiltrGrupa->width();
}

// Brings the bar into line with the table. Buttons already on the bar are reused and given the
// table's text, shortcut and visibility; the others are created. Either way each is then moved to
// its place, so the result does not depend on which buttons were there before.
void TFmQORWykazTowarow::DodajPrzyciski()
{
    int miejsce = 0;
    for (const wt::TPrzycisk& p : wt::Przyciski) {
        const QString nazwa = QString::fromLatin1(p.Nazwa);
        TMStatusButton* przycisk = StatBar->FindButton(nazwa);
        // Reusing an existing button avoids a second one with the same name, which would make
        // lookups by name ambiguous.
        if (przycisk == nullptr)
            przycisk =
                StatBar->AddButton(nazwa, QString::fromUtf8(p.Tekst), QKeySequence(p.Skrot), p.Widoczny);
        else {
            przycisk->SetText(QString::fromUtf8(p.Tekst));
            przycisk->SetShortCut(QKeySequence(p.Skrot));
            przycisk->SetVisible(p.Widoczny);
        }
        // The design text was set just above, so reading it back from the button gives the
        // fallback for the translation. Rows with a null id skip this and keep it.
        if (p.Id != nullptr)
            przycisk->SetText(wt::Tekst(QString::fromLatin1(p.Id), przycisk->GetText()));
        // The position of OK is looked up on each pass, as moving buttons can shift it. With OK at
        // index 3, the third row, Wszystko, goes to 3 + 2 = 5. The max keeps the target from going
        // below zero if the lookup gives a negative index.
        const int pierwszy = StatBar->IndexOf(StatBar->FindButton(u"OK"_s));
        StatBar->MoveButton(przycisk, std::max(0, pierwszy) + miejsce++);
    }
    // EtykietaSys acts as a caption on the bar rather than something to press, so it is disabled
    // as well as starting hidden.
    StatBar->ButtonByName(u"EtykietaSys"_s).SetEnabled(false);
    // These three buttons are not in the table, so their texts are translated separately. The same
    // pairs of name and key are repeated in TekstPrzycisku and must be kept in step.
    PrzetlumaczPrzyciski(u"QorWyDok_FQorWyTw"_s, {{"PrevCtrl", "StatBarButtons1Text_00001"},
                                                  {"NextCtrl", "StatBarButtons1Text_00002"},
                                                  {"CtrlEnter", "StatBarButtons1Text_00003"}});
}

// Finds a button's translated text by name: first among the three buttons outside the table, then
// in the table. An unknown name, or a row with a null id such as FiltrGrupa, gives domyslny back
// unchanged.
QString FmQORWykazTowarow_detail::TekstPrzycisku(const QString& nazwa, const QString& domyslny)
{
    // Built once, on the first call. The keys match those passed to PrzetlumaczPrzyciski in
    // DodajPrzyciski.
    static const std::pair<const char*, const char*> ramy[] = {{"PrevCtrl", "StatBarButtons1Text_00001"},
                                                                {"NextCtrl", "StatBarButtons1Text_00002"},
                                                                {"CtrlEnter", "StatBarButtons1Text_00003"}};
    for (const auto& [n, id] : ramy)
        if (nazwa == QLatin1String(n))
            return Tekst(QString::fromLatin1(id), domyslny);
    for (const TPrzycisk& p : Przyciski)
        if (p.Id != nullptr && nazwa == QLatin1String(p.Nazwa))
            return Tekst(QString::fromLatin1(p.Id), domyslny);
    return domyslny;
}

// The counterpart of TekstPrzycisku for column titles. "Marza" is looked up under
// HeaderSections1Title_00008, while "MinCenaSp" has no key and returns domyslny. It ignores
// rights, so it answers for columns the current window left out too.
QString FmQORWykazTowarow_detail::TytulKolumny(const QString& pole, const QString& domyslny)
{
    for (const TKolumna& k : Kolumny)
        if (k.Id != nullptr && pole == QLatin1String(k.Pole))
            return Tekst(QString::fromLatin1(k.Id), domyslny);
    return domyslny;
}

// Creates the header sections from the table, skipping those the user or the site has no use for.
void TFmQORWykazTowarow::DodajKolumny()
{
    TMSections& sekcje = Header->GetSections();
    // Groups the additions into one update of the header. The skips inside the loop use continue,
    // so the matching EndUpdate is still reached.
    sekcje.BeginUpdate();
    for (const wt::TKolumna& k : wt::Kolumny) {
        const QString pole = QString::fromLatin1(k.Pole);
        // Without the rights or the app, the columns do not exist: not even the column settings offer them.
        if (!FSklepInternetowy && wt::CzyKolumnaSklepuInternetowego(pole))
            continue;
        if (!FMobilnyMagazynier && pole == u"TowarZTurnelo")
            continue;
        const QString tytul = QString::fromUtf8(k.Tytul);
        // Nazwa, Skrot and Kod are the only fields passed with the first flag set; the second flag
        // is true for every column. The table gives just the horizontal alignment, so vertical
        // centring is joined in here.
        sekcje.Add(pole, k.Id != nullptr ? wt::Tekst(QString::fromLatin1(k.Id), tytul) : tytul, k.Szerokosc,
                   pole == u"Nazwa" || pole == u"Skrot" || pole == u"Kod", true,
                   k.Wyrownanie | Qt::AlignVCenter);
    }
    sekcje.EndUpdate();
}

namespace FmQORWykazTowarow_detail
{

// Creates filter controls with uniform looks and adds them in call order, from left to right. It
// works in two ways: with Linia set, controls go to a wrapping line of the top panel; with Linia
// null, they go to the plain row in Uklad. It owns nothing itself, so copies are cheap and it can
// be dropped once the row is built.
struct TBudowa {
    // Qt parent of each control made here, and therefore the one that deletes it.
    QWidget* Rodzic;
    // May be null, but only when Linia is set, as Dodaj then never touches it.
    QHBoxLayout* Uklad;
    // A filter line of the top panel, which wraps its groups instead of the one-line panels' row.
    TUkladLiniiFiltrow* Linia = nullptr;

    // The single place that chooses between the wrapping line and the plain row, so the methods
    // below need not care which they serve. A stretch of 0 leaves the control at its own size
    // while others take the spare width.
    void Dodaj(QWidget* w, int rozciagniecie = 0) const
    {
        if (Linia != nullptr)
            Linia->DodajKontrolke(w, rozciagniecie);
        else
            Uklad->addWidget(w, rozciagniecie);
    }

    // Makes the bold label that shows a filter's shortcut. In a wrapping line it also begins a new
    // group, so it has to be called before the caption and controls of the same filter; those
    // added afterwards join its group.
    QLabel* Skrot(const QString& nazwa, const QString& tekst) const
    {
        auto* l = new QLabel(tekst, Rodzic);
        l->setObjectName(nazwa);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        // A key label opens its filter's group, which wraps as a whole.
        if (Linia != nullptr)
            Linia->NowaGrupa();
        // Added after NowaGrupa, so that the label becomes the first item of the new group instead
        // of the last item of the previous one.
        Dodaj(l);
        return l;
    }
    // A plain caption. Unlike Skrot it does not begin a group, so it stays on the same line as the
    // shortcut label before it.
    QLabel* Napis(const QString& nazwa, const QString& tekst) const
    {
        auto* l = new QLabel(tekst, Rodzic);
        l->setObjectName(nazwa);
        // A narrow window never cuts a caption: the filter lines keep their texts whole.
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        Dodaj(l);
        return l;
    }
    // Makes a combo box, possibly empty, to be filled later, as CbStawka and CbStatusDoZam are. A
    // width of 0 sets no minimum; a positive one keeps the box usable while it has no entries.
    QComboBox* Lista(const QString& nazwa, const QStringList& pozycje, int szerokosc = 0) const
    {
        auto* c = new QComboBox(Rodzic);
        c->setObjectName(nazwa);
        c->addItems(pozycje);
        // Focus comes from a click and not from Tab, so tabbing does not wander through the
        // filters.
        c->setFocusPolicy(Qt::ClickFocus);
        // Follows the contents, so the box also adjusts when entries are added after it is built.
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        c->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        if (szerokosc > 0)
            c->setMinimumWidth(szerokosc);
        Dodaj(c);
        return c;
    }
    QCheckBox* Pole(const QString& nazwa, const QString& tekst) const
    {
        auto* c = new QCheckBox(tekst, Rodzic);
        c->setObjectName(nazwa);
        // Right-to-left layout puts the box after its caption, so the caption reads like those of
        // the other filters.
        c->setLayoutDirection(Qt::RightToLeft);
        c->setFocusPolicy(Qt::ClickFocus);
        c->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Dodaj(c);
        return c;
    }
    // A read-only edit that displays the description of the chosen filter; the user changes the
    // filter through the buttons next to it, not by typing. It stretches by default, to give long
    // descriptions the spare width.
    QLineEdit* Edycja(const QString& nazwa, int rozciagniecie = 1) const
    {
        auto* e = new QLineEdit(Rodzic);
        e->setObjectName(nazwa);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        Dodaj(e, rozciagniecie);
        return e;
    }
    // An empty text makes a clear button with an icon; any other text, such as "..." or "▼", makes
    // a button that opens a choice.
    QToolButton* Przycisk(const QString& nazwa, const QString& tekst, const QString& podpowiedz) const
    {
        auto* b = new QToolButton(Rodzic);
        b->setObjectName(nazwa);
        b->setText(tekst);
        if (tekst.isEmpty()) {
            // A clear button: its picture, and beside it "Del" while the Delete key clears its filter.
            b->setIcon(b->style()->standardIcon(QStyle::SP_DialogCloseButton));
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        b->setToolTip(podpowiedz);
        // A click leaves the focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setProperty("Tag", 1);
        Dodaj(b);
        return b;
    }
};

// Creates a one-line panel and hands its row back through uklad. The frame owns that layout. The
// height of 25 is a starting value, which ZbudujPaneleJednoliniowe raises for its own panels when
// the font needs more.
QFrame* Panel(QWidget* rodzic, const QString& nazwa, QHBoxLayout*& uklad)
{
    auto* p = new QFrame(rodzic);
    p->setObjectName(nazwa);
    p->setFixedHeight(25);
    uklad = new QHBoxLayout(p);
    uklad->setContentsMargins(6, 1, 6, 1);
    uklad->setSpacing(4);
    return p;
}

// Entries are translated as one text with a line for each entry, so their order and number come
// from the text found. The CbUkrycNItems default gives "Wszystkie" at index 0 and "Usunięte" at
// index 3; a translation has to keep the same lines in the same order for the indexes to mean the
// same.
QStringList Pozycje(const char* id, const QStringList& domyslne)
{
    return Tekst(QString::fromLatin1(id), domyslne.join(u'\n')).split(u'\n');
}

} // namespace FmQORWykazTowarow_detail

// Fills the top panel. It gives PanFiltry its layout, and a widget can have only one, so it is
// meant to run once for a window.
void TFmQORWykazTowarow::ZbudujFiltry()
{
    // Three lines of filters, each wrapping onto a further one in a window too narrow for it; the panel's
    // height follows the lines it needs.
    PanFiltry->setMinimumHeight(0);
    // Lifts the height limit, so the panel can grow when its lines wrap in a narrow window.
    PanFiltry->setMaximumHeight(QWIDGETSIZE_MAX);
    PanFiltry->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    PanFiltry->show();
    auto* linie = new QVBoxLayout(PanFiltry);
    linie->setContentsMargins(6, 2, 6, 2);
    linie->setSpacing(1);
    // Starts a new filter line below the previous one. Adding the layout passes its ownership to
    // linie, and the returned builder has no plain row because it works through Linia.
    auto linia = [&] {
        auto* u = new TUkladLiniiFiltrow();
        u->setSpacing(4);
        linie->addLayout(u);
        return wt::TBudowa{PanFiltry, nullptr, u};
    };
    using wt::T;

    wt::TBudowa l1 = linia();
    l1.Skrot(u"LblFiltrTpT1"_s, u"F10"_s);
    l1.Napis(u"LblFiltrTpT2"_s, T("LblFiltrCaption_00001", "Typy towarów:"));
    // No stretch here, but a fixed minimum width, so the list of goods types stays readable
    // without taking room from the filters that follow.
    EdFiltrTpT = l1.Edycja(u"EdFiltrTpT"_s, 0);
    EdFiltrTpT->setMinimumWidth(160);
    SbFiltrTpT = l1.Przycisk(u"SbFiltrTpT"_s, u"▼"_s, T("SbFiltrTHint", "Wybór typów towaru"));
    connect(SbFiltrTpT, &QToolButton::clicked, this, [this] { Wykonaj([this] { SbFiltrTpTClick(); }); });
    l1.Skrot(u"LblCentralne"_s, u"Alt+C"_s);
    CbCentralne = l1.Pole(u"CbCentralne"_s, T("CbCentraCaption", "Centralne"));
    l1.Skrot(u"LblStawka1"_s, u"Alt+V"_s);
    l1.Napis(u"LblStawka2"_s, T("LblStawkCaption", "Stawka:"));
    // Created without entries, at a minimum width of 90 so it does not collapse until it is
    // filled.
    CbStawka = l1.Lista(u"CbStawka"_s, {}, 90);
    l1.Skrot(u"LblWidocznoscSkrot"_s, u"Alt+P"_s);
    l1.Napis(u"LblWidocznosc"_s, T("LblWidocCaption", "w Kasix 7:"));
    CbUkrycNaKasach =
        l1.Lista(u"CbUkrycNaKasach"_s,
                 wt::Pozycje("CbUkrycNItems", {u"Wszystkie"_s, u"Ukryte"_s, u"Widoczne"_s, u"Usunięte"_s}));
    l1.Skrot(u"LblNowosci"_s, u"Alt+N"_s);
    CbNowosci = l1.Pole(u"CbNowosci"_s, T("CbNowoscCaption_00001", "Nowości"));
    l1.Skrot(u"LblWysylNaSklepIntern"_s, u"Alt+I"_s);
    CbWysylNaSklepIntern = l1.Pole(u"CbWysylNaSklepIntern"_s, T("CbWysylNCaption_00001", "Wysyłane na SI"));
    l1.Skrot(u"LblAktywnyWSI"_s, u"Alt+A"_s);
    l1.Napis(u"LblAktywnyWSI2"_s, u"Aktywny w SI:"_s);
    CbAktywnyWSI = l1.Lista(u"CbAktywnyWSI"_s, {u"Wszystkie"_s, u"Tak"_s, u"Nie"_s});

    wt::TBudowa l2 = linia();
    l2.Skrot(u"LblFiltrStatusy1"_s, u"F6"_s);
    l2.Napis(u"LblFiltrStatusy2"_s, T("LblFiltrCaption", "Status towaru:"));
    CbFiltrStatusy = l2.Lista(u"CbFiltrStatusy"_s, {}, 190);
    l2.Skrot(u"LblPrzySprzedazy1"_s, u"Alt+S"_s);
    l2.Napis(u"LblPrzySprzedazy2"_s, T("LblPrzySCaption", "Przy sprzedaży:"));
    CbPrzySprzedazy = l2.Lista(u"CbPrzySprzedazy"_s,
                               wt::Pozycje("CbPrzySpItems", {u"wszystkie"_s, u"cena zamknięta"_s,
                                                             u"cena otwarta"_s, u"tylko rabat z karty"_s}));
    // The article filter sits in a panel of its own inside the second line, with a plain row, so
    // its label, edit and buttons can never be separated by wrapping.
    QHBoxLayout* ukladArtykulu = nullptr;
    PanArtykul = wt::Panel(PanFiltry, u"PanArtykul"_s, ukladArtykulu);
    // The surrounding line already provides the spacing, so the inner panel's margins would push
    // its controls out of line with their neighbours.
    ukladArtykulu->setContentsMargins(0, 0, 0, 0);
    wt::TBudowa art{PanArtykul, ukladArtykulu};
    art.Skrot(u"LblFiltrArtykul1"_s, u"Ctrl+F6"_s);
    art.Napis(u"LblFiltrArtykul2"_s, T("LblFiltrCaption_00002", "Artykuł:"));
    EdFiltrArtykul = art.Edycja(u"EdFiltrArtykul"_s);
    SbFiltrArtykul = art.Przycisk(u"SbFiltrArtykul"_s, u"..."_s, T("SbFiltrAHint", "Wybierz artykuł"));
    SbFiltrBezArtykulu =
        art.Przycisk(u"SbFiltrBezArtykulu"_s, QString(), T("SbFiltrBHint", "Nie filtruj po artykule"));
    connect(SbFiltrArtykul, &QToolButton::clicked, this,
            [this] { Wykonaj([this] { SbFiltrArtykulClick(); }); });
    connect(SbFiltrBezArtykulu, &QToolButton::clicked, this,
            [this] { Wykonaj([this] { SbFiltrBezArtykuluClick(); }); });
    // The builder for the inner panel has no Linia, so its Skrot cannot open a group in the outer
    // line. It is opened by hand here, or the article panel would join the group of the filter
    // before it.
    l2.Linia->NowaGrupa();
    l2.Dodaj(PanArtykul, 4);

    wt::TBudowa l3 = linia();
    l3.Skrot(u"LblPodlegaMPPSkrot"_s, u"Alt+M"_s);
    l3.Napis(u"LblPodlegaMPP"_s, u"Podlega MPP:"_s);
    CbPodlegaMPP = l3.Lista(u"CbPodlegaMPP"_s, {u"wszystkie"_s, u"nie"_s, u"tak"_s});
    l3.Skrot(u"LblGrupaGTUSkrot"_s, u"Ctrl+G"_s);
    l3.Napis(u"LblGrupaGTU"_s, u"Grupa GTU:"_s);
    CbGrupaGTU = l3.Lista(u"CbGrupaGTU"_s, {});
    CbGrupaGTU->setMaxVisibleItems(15);
    SbGrupyGTU = l3.Przycisk(u"SbGrupyGTU"_s, u"?"_s, u"Opis grup GTU"_s);
    connect(SbGrupyGTU, &QToolButton::clicked, this, [this] { Wykonaj([this] { SbGrupyGTUClick(); }); });
    l3.Skrot(u"LblTurneloSkrot"_s, u"Alt+W"_s);
    l3.Napis(u"LblTurnelo"_s, u"Razizoz Ezoredaroz - weryfikacja:"_s);
    PanTowTurneloInfo = new QFrame(PanFiltry);
    PanTowTurneloInfo->setObjectName(u"PanTowTurneloInfo"_s);
    PanTowTurneloInfo->setFixedSize(26, 24);
    // Lets the small frame paint a background of its own, as it serves as a colour sample next to
    // the filter.
    PanTowTurneloInfo->setAutoFillBackground(true);
    // The row colour of such goods (VCL 16765676 is blue 255, green 210, red 236).
    PanTowTurneloInfo->setStyleSheet(u"background-color: rgb(236, 210, 255);"_s);
    PanTowTurneloInfo->setToolTip(u"Towary do weryfikacji z Turnelo"_s);
    l3.Dodaj(PanTowTurneloInfo);
    CbTurnelo = l3.Lista(u"CbTurnelo"_s, {u"wszystkie"_s, u"zweryfikowane"_s, u"niezweryfikowane"_s});

    // Runs after all three lines are built, since it needs each of these controls to exist.
    // EdFiltrTpT is left out on purpose, as is explained where the second group is connected.
    for (QWidget* k : std::initializer_list<QWidget*>{
             CbFiltrStatusy, CbStawka, CbUkrycNaKasach, CbPrzySprzedazy, CbPodlegaMPP, CbGrupaGTU,
             CbAktywnyWSI, CbTurnelo, CbCentralne, CbNowosci, CbWysylNaSklepIntern, EdFiltrArtykul})
        PowiazZmiane(k);
}

// Adds five one-line panels under the top filters, then rearranges the data area so that the
// assortment tree can stand beside the grid. It relies on PanFiltry already being in the window's
// vertical layout.
void TFmQORWykazTowarow::ZbudujPaneleJednoliniowe()
{
    using wt::T;
    auto* obszar = static_cast<QVBoxLayout*>(PodajObszar()->layout());
    // Each insertion moves the position on by one, so the panels appear in the order of the code.
    // With PanFiltry at index 0, PanGrupa lands at 1 and PanAsortyment at 5.
    int miejsce = obszar->indexOf(PanFiltry) + 1;
    // Reused for all panels: each call of Panel overwrites it with the new row. A builder
    // therefore has to be made right after its own panel, while the pointer still refers to that
    // row.
    QHBoxLayout* u = nullptr;

    PanGrupa = wt::Panel(PodajObszar(), u"PanGrupa"_s, u);
    wt::TBudowa g{PanGrupa, u};
    g.Skrot(u"LblFiltrGrupa1"_s, u"Ctrl+F5"_s);
    g.Napis(u"LblFiltrGrupa2"_s, T("LblFiltrCaption_00003", "Filtry kategorie / parametry:"));
    EdFiltrGrupa = g.Edycja(u"EdFiltrGrupa"_s);
    SbFiltrGrupa = g.Przycisk(u"SbFiltrGrupa"_s, u"..."_s,
                              T("SbFiltrGHint", "Zmień ustawienia filtru po kategoriach i parametrach"));
    SbFiltrBezGrupy = g.Przycisk(u"SbFiltrBezGrupy"_s, QString(),
                                 T("SbFiltrBHint_00001", "Bez filtrowania po kategoriach lub parametrach"));
    connect(SbFiltrGrupa, &QToolButton::clicked, this, [this] { Wykonaj([this] { SbFiltrGrupaClick(); }); });
    connect(SbFiltrBezGrupy, &QToolButton::clicked, this,
            [this] { Wykonaj([this] { SbFiltrBezGrupyClick(); }); });
    obszar->insertWidget(miejsce++, PanGrupa);

    PanProducent = wt::Panel(PodajObszar(), u"PanProducent"_s, u);
    wt::TBudowa p{PanProducent, u};
    p.Skrot(u"LblFiltrProducent1"_s, u"Ctrl+F7"_s);
    p.Napis(u"LblFiltrProducent2"_s, T("LblFiltrCaption_00005", "Tylko towary producenta:"));
    EdFiltrProducent = p.Edycja(u"EdFiltrProducent"_s);
    SbFiltrProducent = p.Przycisk(u"SbFiltrProducent"_s, u"..."_s, QString());
    SbFiltrBezProducenta = p.Przycisk(u"SbFiltrBezProducenta"_s, QString(), QString());
    connect(SbFiltrProducent, &QToolButton::clicked, this,
            [this] { Wykonaj([this] { SbFiltrProducentClick(); }); });
    connect(SbFiltrBezProducenta, &QToolButton::clicked, this,
            [this] { Wykonaj([this] { SbFiltrBezProducentaClick(); }); });
    p.Skrot(u"LblStatusDoZamSkrot"_s, u"Ctrl+S"_s);
    p.Napis(u"LblStatusDoZam"_s, T("LblStatuCaption", "Status do zam.:"));
    // Left empty here; the constructor adds the entries once the panels are built.
    CbStatusDoZam = p.Lista(u"CbStatusDoZam"_s, {}, 130);
    obszar->insertWidget(miejsce++, PanProducent);

    PanDostawca = wt::Panel(PodajObszar(), u"PanDostawca"_s, u);
    wt::TBudowa d{PanDostawca, u};
    d.Skrot(u"LblDostawca1"_s, u"Ctrl+F2"_s);
    // Left empty because its entries depend on the supplier mode, which UstawPanelDostawcy works
    // out.
    CbDostawca = d.Lista(u"CbDostawca"_s, {}, 220);
    EdDostawca = d.Edycja(u"EdDostawca"_s);
    SbFiltrDostawcy =
        d.Przycisk(u"SbFiltrDostawcy"_s, u"..."_s, T("SbFiltrDHint", "Zmień ustawienia filtru dostawców"));
    SbFiltrBezDostawcow = d.Przycisk(u"SbFiltrBezDostawcow"_s, QString(),
                                     T("SbFiltrBHint_00003", "Bez filtrowania po dostawcach"));
    connect(SbFiltrDostawcy, &QToolButton::clicked, this,
            [this] { Wykonaj([this] { SbFiltrDostawcyClick(); }); });
    connect(SbFiltrBezDostawcow, &QToolButton::clicked, this,
            [this] { Wykonaj([this] { SbFiltrBezDostawcowClick(); }); });
    obszar->insertWidget(miejsce++, PanDostawca);

    PanOdbiorca = wt::Panel(PodajObszar(), u"PanOdbiorca"_s, u);
    wt::TBudowa o{PanOdbiorca, u};
    o.Skrot(u"LblOdbiorca1"_s, u"Ctrl+F4"_s);
    CbOdbiorca = o.Lista(u"CbOdbiorca"_s, {}, 220);
    EdOdbiorca = o.Edycja(u"EdOdbiorca"_s);
    obszar->insertWidget(miejsce++, PanOdbiorca);

    PanAsortyment = wt::Panel(PodajObszar(), u"PanAsortyment"_s, u);
    wt::TBudowa a{PanAsortyment, u};
    LblFiltrAsortyment1 = a.Skrot(u"LblFiltrAsortyment1"_s, u"F5"_s);
    LblFiltrAsortyment2 = a.Napis(u"LblFiltrAsortyment2"_s, T("LblFiltrCaption_00004", "Asortyment:"));
    EdFiltrAsortyment = a.Edycja(u"EdFiltrAsortyment"_s);
    SbFiltrAsortyment =
        a.Przycisk(u"SbFiltrAsortyment"_s, u"..."_s, T("SbFiltrAHint_00001", "Pokaż drzewko asortymentów"));
    connect(SbFiltrAsortyment, &QToolButton::clicked, this,
            [this] { Wykonaj([this] { SbFiltrAsortymentClick(); }); });
    LblBezPodasortymentow = a.Skrot(u"LblBezPodasortymentow"_s, u"Shift+F5"_s);
    CbBezPodasortymentow = a.Pole(u"CbBezPodasortymentow"_s, T("CbBezPodCaption", "Bez podasortymentów"));
    obszar->insertWidget(miejsce++, PanAsortyment);

    // A filter's description edit shows its filter again when left; the goods kinds' edit alone does not.
    for (QWidget* k : std::initializer_list<QWidget*>{CbStatusDoZam, CbDostawca, CbOdbiorca, CbBezPodasortymentow,
                                                      EdFiltrGrupa, EdFiltrProducent, EdDostawca, EdOdbiorca,
                                                      EdFiltrAsortyment})
        PowiazZmiane(k);
    // Each line as tall as its controls need in the font the window got.
    for (QFrame* panel : {PanGrupa, PanProducent, PanDostawca, PanOdbiorca, PanAsortyment})
        panel->setFixedHeight(std::max(panel->maximumHeight(), panel->layout()->sizeHint().height()));

    // The data area: the tree's panel on the left of the grid, beyond a splitter.
    auto* ukladWszystko = static_cast<QVBoxLayout*>(PanWszystko->layout());
    // Taken out of the old layout first, as the splitter is about to manage PanDane instead.
    ukladWszystko->removeWidget(PanDane);
    Splitter = new QSplitter(Qt::Horizontal, PanWszystko);
    Splitter->setObjectName(u"Splitter"_s);
    Splitter->setHandleWidth(5);
    // Neither side can be dragged down to nothing; the tree is hidden through
    // UstawWidokAsortymentow, not by the splitter.
    Splitter->setChildrenCollapsible(false);
    PanAsortymenty = new QFrame(Splitter);
    PanAsortymenty->setObjectName(u"PanAsortymenty"_s);
    PanAsortymenty->setMinimumWidth(200);
    auto* ukladDrzewka = new QVBoxLayout(PanAsortymenty);
    ukladDrzewka->setContentsMargins(0, 0, 0, 0);
    // The order fixes the indexes: the tree is 0, the data 1, and handle(1) is the bar between
    // them, which UstawWidokAsortymentow shows and hides.
    Splitter->addWidget(PanAsortymenty);
    Splitter->addWidget(PanDane);
    // Extra width goes to the grid when the window grows, while the tree keeps its size.
    Splitter->setStretchFactor(1, 1);
    // Starting proportions rather than exact pixels: the splitter shares out any difference from
    // its real width according to these values.
    Splitter->setSizes({220, 1100});
    ukladWszystko->addWidget(Splitter, 1);
}

// Shows a contractor's name in the given edit. The tax number is an output of the lookup that is
// not needed here, so it is dropped. Only exceptions derived from std::exception are absorbed;
// others still reach the caller.
void TFmQORWykazTowarow::PokazNazweKontrahenta(QLineEdit* pole, int id)
{
    // A failed read is shown and the window is still built; the edit tells that the name is unknown.
    try {
        QString nip;
        pole->setText(PobierzNazweINipKontrahenta(PodajWykazy(), id, nip));
    } catch (const std::exception& blad) {
        EMException::ShowExceptionNow(blad);
        pole->setText(u"???"_s);
    }
}

// Chooses the supplier filter's mode and fills its combo box to match. The meaning of an index
// depends on the mode: index 2 is the supplier's contracts in mode 1, but in modes 2 and 3
// contracts are at index 3. Code that reads the selection has to look at FTrybDostawcy first.
void TFmQORWykazTowarow::UstawPanelDostawcy()
{
    TDmQORListaTowarow& towary = *PodajListeTowarow();
    // Makes repeated calls harmless to the list, as the entries are added afresh below.
    CbDostawca->clear();
    const int dostawca = towary.PodajIdDostawcy();
    // A negative id means that the list has no fixed supplier; 0 counts as a real id.
    if (dostawca >= 0) {
        PanDostawca->show();
        PokazNazweKontrahenta(EdDostawca, dostawca);
        int numer = 0;
        // A store number is accepted only when the call succeeds and the number is positive. This
        // test comes before the one for the head office, so a site that meets both conditions gets
        // mode 2.
        if (PodajWykazy()->PodajNumerSklepu(numer, false) && numer > 0) {
            FTrybDostawcy = 2;
            CbDostawca->addItems({wt::T("CbDostawItemsAdd", "Towary wszystkich dostawców"),
                                  wt::T("CbDostawItemsAdd_00001", "Co wolno zamówić u dostawcy:"),
                                  wt::T("CbDostawItemsAdd_00002", "Tylko towary dostawcy:"),
                                  wt::T("TFmQORWyCbDostawItemsAdd", "Towary z kontraktów dostawcy")});
        } else if (PodajWykazy()->CzyCentrala(false)) {
            // Head office: entries distinguish the suppliers of the stores from those of the head
            // office itself.
            FTrybDostawcy = 3;
            CbDostawca->addItems({wt::T("CbDostawItemsAdd_00003", "Towary wszystkich dostawców"),
                                  wt::T("CbDostawItemsAdd_00004", "Towary dostawcy sklepów:"),
                                  wt::T("CbDostawItemsAdd_00005", "Towary dostawcy centrali:"),
                                  wt::T("TFmQORWyCbDostawItemsAdd_00001", "Towary z kontraktów dostawcy")});
        } else {
            // Neither a numbered store nor the head office, so there are three entries instead of
            // four.
            FTrybDostawcy = 1;
            CbDostawca->addItems({wt::T("CbDostawItemsAdd_00006", "Towary wszystkich dostawców"),
                                  wt::T("CbDostawItemsAdd_00007", "Tylko towary dostawcy:"),
                                  wt::T("TFmQORWyCbDostawItemsAdd_00002", "Towary z kontraktów dostawcy")});
        }
        // The supplier comes from the list and is not chosen in this window, so the buttons for
        // choosing and clearing suppliers are hidden.
        SbFiltrDostawcy->hide();
        SbFiltrBezDostawcow->hide();
    } else if (towary.CzyFiltrDostawcow()) {
        // The list filters by a set of suppliers. There is a single entry and nothing to switch,
        // so the box is disabled and the choice is made through the two buttons shown here.
        FTrybDostawcy = 4;
        SbFiltrDostawcy->show();
        SbFiltrBezDostawcow->show();
        CbDostawca->addItem(wt::T("TFmQORWyCbDostawItemsAdd_00003", "Towary dostawców:"));
        CbDostawca->setEnabled(false);
    } else {
        PanDostawca->hide();
        // Mode 0 stands for no supplier filter at all, with the whole panel hidden.
        FTrybDostawcy = 0;
    }
}

// The recipient's version of the supplier panel, with just two modes: 0 when the list has no
// recipient, 1 when it has. In mode 1, index 0 shows goods for all recipients and index 1 those of
// this one.
void TFmQORWykazTowarow::UstawPanelOdbiorcy()
{
    TDmQORListaTowarow& towary = *PodajListeTowarow();
    const int odbiorca = towary.PodajIdOdbiorcy();
    if (odbiorca < 0) {
        PanOdbiorca->hide();
        FTrybOdbiorcy = 0;
        return;
    }
    PanOdbiorca->show();
    FTrybOdbiorcy = 1;
    PokazNazweKontrahenta(EdOdbiorca, odbiorca);
    CbOdbiorca->clear();
    CbOdbiorca->addItems({wt::T("TFmQORWyCbOdbiorItemsAdd", "Towary wszystkich odbiorców"),
                          wt::T("TFmQORWyCbOdbiorItemsAdd_00001", "Tylko towary odbiorcy:")});
}

// Switches between the tree beside the grid and the one-line assortment filter, according to
// FPokazDrzewko. The tree and its list are created when first needed and kept on repeated calls;
// switching the tree off destroys both, so turning it on again starts with new ones.
void TFmQORWykazTowarow::UstawWidokAsortymentow()
{
    if (FPokazDrzewko) {
        if (!FListaAsortymentowDrzewka) {
            FListaAsortymentowDrzewka =
                TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, PodajWykazy());
            // Set, along with the sorting, before the panel receives the list, so the tree is
            // built from a list that is already configured.
            FListaAsortymentowDrzewka->PseudoGalezie = true;
            FListaAsortymentowDrzewka->UstawPoleSortowania(u"Nazwa"_s);
            FListaAsortymentowDrzewka->UstawKierunekSortowania(true);
        }
        if (FDrzewkoAsortymentow == nullptr) {
            // The panel is parented to PanAsortymenty but is also deleted explicitly, because it
            // must not outlive the list whose raw pointer it gets here.
            FDrzewkoAsortymentow = new TFmQORDrzewkoAsortymentow(
                nullptr, false, this, nullptr, PanAsortymenty, FListaAsortymentowDrzewka.get());
            FDrzewkoAsortymentow->Szukanie = true;
            // The callbacks capture the window, which is sound because the destructor deletes the
            // panel before the window's own members go.
            FDrzewkoAsortymentow->OnZmianaAsortymentu = [this](TFmQORDrzewkoAsortymentow& panel,
                                                               bool kursor) {
                ZmianaAsortymentuWDrzewku(panel, kursor);
            };
            FDrzewkoAsortymentow->PokazTylkoNazwe();
            // Moving something in the tree can change which goods belong where, so the goods list
            // is refreshed.
            FDrzewkoAsortymentow->OnPrzeniesiono = [this](TFmQORDrzewkoAsortymentow&) { Odswiez(true); };
            FDrzewkoAsortymentow->OnPodajPrzyciskAkcji = [this](TFmQORDrzewkoAsortymentow&,
                                                                TMStatusButton*& p) {
                p = StatBar->FindButton(u"Szczegoly"_s);
            };
        }
        // The tree takes over the choice of assortment, so the shortcut label, the open button and
        // the option without subassortments disappear. The caption and EdFiltrAsortyment stay
        // visible.
        LblFiltrAsortyment1->hide();
        SbFiltrAsortyment->hide();
        LblBezPodasortymentow->hide();
        CbBezPodasortymentow->hide();
        PanAsortymenty->show();
        Splitter->handle(1)->show();
        FDrzewkoAsortymentow->DostosujKontrolke(FDrzewkoAsortymentow->HdAsortymenty);
        OdswiezSzukanie();
        FDrzewkoAsortymentow->DostosujKontrolke(FDrzewkoAsortymentow->GrAsortymenty);
        FDrzewkoAsortymentow->DostosujKontrolke(FDrzewkoAsortymentow->GrRazemKodow);
    } else {
        // The bar goes together with the tree's frame.
        Splitter->handle(1)->hide();
        PanAsortymenty->hide();
        LblFiltrAsortyment1->show();
        SbFiltrAsortyment->show();
        LblBezPodasortymentow->show();
        CbBezPodasortymentow->show();
        // Same order as in the destructor: pointer cleared, panel deleted, and only then its list
        // released.
        delete std::exchange(FDrzewkoAsortymentow, nullptr);
        FListaAsortymentowDrzewka.reset();
    }
}

// Reaches labels that have no member of their own, by the object name given when they were built,
// for example "LblStawka2". The search covers nested panels and gives null for an unknown name.
QLabel* TFmQORWykazTowarow::Etykieta(const char* nazwa) const
{
    return findChild<QLabel*>(QString::fromLatin1(nazwa));
}

// Runs a step between Zajmij and Zwolnij and releases on both ways out. An exception of any type
// is passed on after the release, so the caller still sees the failure. Zajmij stands outside the
// try, so if it throws itself, Zwolnij is not called.
void TFmQORWykazTowarow::PodBlokada(const std::function<void()>& krok)
{
    Zajmij(true, 0);
    try {
        krok();
    } catch (...) {
        Zwolnij(0);
        throw;
    }
    Zwolnij(0);
}
