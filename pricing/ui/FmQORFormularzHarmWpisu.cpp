/*
 * Builds the window that edits one price-change entry: a header of fields, a tab with the price
 * grid, a tab with the weekly schedule and a status bar. Two tables describe the grid's columns
 * and the bar's buttons, and the code walks them to create and translate both. The constructor
 * builds the header first, then the tabs, then the buttons, and only then reads the parameters
 * that settle titles and calculation modes. The first showing selects the goods tab, hides columns
 * that do not suit the entry and queues an EDI import if one is due. The destructor hides the
 * window before releasing what it owns.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"
#include "pricing/DaneTowarowHZC.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisu_detail
{
const QString Sekcja = u"QorWyDok_FQorFmHW"_s;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// The price grid's columns in their default order: name, title, width, right-aligned, shown, text id.
struct TKolumnaCen {
    // Other methods find a column by this name, among them UstawTytulyPochodnych and UkryjKolumny,
    // and they silently skip a name they cannot find. A rename here must be made there too. It is
    // read as Latin-1, so keep it plain ASCII.
    const char* Nazwa;
    // Read as UTF-8, since titles such as "Marża det." hold Polish letters.
    const char* Tytul;
    // The least starting width; DodajDomyslneKolumnyCen enlarges it for a longer title.
    int Szerokosc;
    bool WPrawo;
    // The starting state only: UkryjKolumny may later hide a column that is shown here.
    bool Widoczna;
    const char* Id;
};
// The titles of RabatHurt, NarzutNoc and their two PProm counterparts are provisional, because the
// constructor replaces them according to MarzeOdCenyZakupu.
const TKolumnaCen KolumnyCen[] = {
    {"Lp", "Lp", 80, true, true, "HdCenySections1Title_00001"},
    {"Nazwa", "Nazwa", 170, false, true, "HdCenySections1Title_00002"},
    {"Kod", "Kod", 90, false, true, "HdCenySections1Title_00003"},
    {"CKU", "CKU", 100, false, false, "HdCenySections1Title_00004"},
    {"AktZak", "Akt c. zak.", 75, true, true, "HdCenySections1Title_00005"},
    {"AktDet", "Akt. c. det.", 80, true, true, "HdCenySections1Title_00006"},
    {"CenaZak", "C. zakupu", 85, true, true, "HdCenySections1Title_00007"},
    {"MarzaDet", "Marża det.", 80, true, false, "HdCenySections1Title_00008"},
    {"RabatHurt", "Rabat hurt.", 80, true, false, "HdCenySections1Title_00009"},
    {"NarzutNoc", "Narzut noc.", 80, true, false, "HdCenySections1Title_00010"},
    {"CenaDet", "C. detaliczna", 85, true, true, "HdCenySections1Title_00011"},
    {"CenaHurt", "C. hurtowa", 85, true, true, "HdCenySections1Title_00012"},
    {"CenaDod", "C. dodatkowa", 85, true, true, "HdCenySections1Title_00013"},
    {"CenaNoc", "C. nocna", 85, true, true, "HdCenySections1Title_00014"},
    {"PKWiU", "PKWiU", 100, false, false, "HdCenySectionsPKWiUTitle_00001"},
    {"SWW", "SWW", 100, false, false, "HdCenySectionsSWWTitle_00001"},
    {"Stawka", "Stawka VAT", 80, false, false, "HdCenySectionsStawkaTitle_00001"},
    {"Ilosc", "Ilość", 80, false, false, "HdCenySectionsIloscTitle_00001"},
    {"Asortyment", "Asortyment", 150, false, false, "HdCenySectionsAsortymeTitle_00001"},
    {"Kategoria", "Kategoria", 150, false, false, "HdCenySectionsKategoriTitle_00001"},
    {"Opis1", "Opis 1", 150, false, false, "HdCenySectionsOpis1Title_00001"},
    {"Opis2", "Opis 2", 150, false, false, "HdCenySectionsOpis2Title_00001"},
    {"Opis3", "Opis 3", 150, false, false, "HdCenySectionsOpis3Title_00001"},
    {"Opis4", "Opis 4", 150, false, false, "HdCenySectionsOpis4Title_00001"},
    {"NazwaProducenta", "Producent", 150, false, false, "HdCenySectionsNazwaProTitle_00001"},
    {"PrzySprz", "Przy sprzedaży", 80, false, false, "HdCenySectionsPrzySprzTitle_00001"},
    {"StatusDoZam", "Status do zam.", 80, false, false, "HdCenySectionsStatusDoTitle_00001"},
    {"CzyNowosc", "Czy nowość", 80, false, false, "HdCenySectionsCzyNowosTitle_00001"},
    {"PPromDet", "Przed prom. c. det.", 120, true, true, "HdCenySectionsPPromDetTitle"},
    {"PPromHurt", "Przed prom. c. hurt.", 120, true, false, "HdCenySectionsPPromHurTitle"},
    {"PPromNoc", "Przed prom. c. noc.", 120, true, false, "HdCenySectionsPPromNocTitle"},
    {"PPromDod", "Przed prom. c. dod.", 120, true, false, "HdCenySectionsPPromDodTitle"},
    {"PPromZak", "Przed prom. c. zak.", 120, true, true, "HdCenySectionsPPromZakTitle"},
    {"PPromMarzaDet", "Przed prom. marża det.", 120, true, false, "HdCenySectionsPPromMarTitle"},
    {"PPromRabatHurt", "Przed prom. rabat hurt.", 120, true, false, "HdCenySectionsPPromRabTitle"},
    {"PPromNarzutNoc", "Przed prom. narzut noc.", 120, true, false, "HdCenySectionsPPromNarTitle"},
};

// The status-bar buttons beyond the base's, in the window definition's order: name, text, shortcut, shown,
// id.
struct TPrzycisk {
    // The constructor adds a button under this name and then looks it up by the same name to set
    // its translated text.
    const char* Nazwa;
    const char* Tekst;
    // One button holds one combination. A second key for the same action takes a button of its
    // own, as Etykieta1 with F3 does beside Etykieta2 with Ctrl+F3.
    QKeyCombination Skrot;
    // A button that is not shown is still added to the bar, which gives its shortcut a place.
    // Ctrl+G, for example, belongs to GrupaSklepow, while the visible button is SbGrupaSklepow in
    // the header.
    bool Widoczny;
    const char* Id;
};
const TPrzycisk Przyciski[] = {
    {"Drukuj", "Drukuj", Qt::Key_F4, true, "StatBarButtons1Text_00004"},
    {"UstalCenyZak", "Ustal c. zak.", Qt::CTRL | Qt::Key_F5, true, "StatBarButtons1Text_00005"},
    {"UstalCenySp", "Ustal c. sp.", Qt::Key_F5, true, "StatBarButtons1Text_00006"},
    {"Karta", "Szczegóły", Qt::Key_F7, true, "StatBarButtons1Text_00007"},
    {"Dodaj", "Dodaj", Qt::CTRL | Qt::Key_Insert, true, "StatBarButtonsDodajText"},
    {"Usun", "Usun", Qt::CTRL | Qt::Key_Delete, true, "StatBarButtons1Text_00012"},
    {"Wszystko", "Wszystko", Qt::Key_Insert, false, "StatBarButtons1Text_00013"},
    {"Nic", "Nic", Qt::Key_Delete, false, "StatBarButtons1Text_00014"},
    {"Etykieta1", "Etykieta1", Qt::Key_F3, false, "StatBarButtons1Text_00015"},
    {"Etykieta2", "Etykieta", Qt::CTRL | Qt::Key_F3, true, "StatBarButtons1Text_00016"},
    {"Etykiety", "Etykiety", Qt::SHIFT | Qt::Key_F3, true, "StatBarButtons1Text_00017"},
    {"EDI", "Eksport EDI", Qt::CTRL | Qt::Key_E, true, "StatBarButtons1Text_00018"},
    {"WiecejEDI", "Import EDI", Qt::CTRL | Qt::SHIFT | Qt::Key_E, true, "StatBarButtons1Text_00019"},
    {"ImportInw", "Inwentaryzator", Qt::CTRL | Qt::Key_I, true, "StatBarButtonsImportInText"},
    {"XLS", "Eksport XLS", Qt::CTRL | Qt::Key_X, true, "StatBarButtonsXLSText_00001"},
    {"Kolumny", "Ustawienia", Qt::CTRL | Qt::Key_F8, true, "StatBarButtons1Text_00020"},
    {"GrupaSklepow", "GrupaSklepow", Qt::CTRL | Qt::Key_G, false, "StatBarButtons1Text_00021"},
    {"TabTowary", "TabTowary", Qt::Key_F8, false, "StatBarButtonsTabTowarText"},
    {"TabHarmonogram", "TabHarmonogram", Qt::Key_F9, false, "StatBarButtonsTabHarmoText"},
    {"Kopiuj", "Kopiuj", Qt::CTRL | Qt::ALT | Qt::Key_C, false, "StatBarButtonsKopiujText"},
    {"Wklej", "Wklej", Qt::CTRL | Qt::ALT | Qt::Key_V, false, "StatBarButtonsWklejText"},
    {"Sklepy", "Sklepy", Qt::CTRL | Qt::Key_S, false, "StatBarButtonsSklepyText"},
};

// Reads a parameter as a yes or no. A null wykazy and a parameter that is not found both count as
// no, so a caller cannot tell a missing parameter from one set to 0.
bool Parametr(TDmQORWDWykazy* wykazy, int numer)
{
    const TMCfgParam* p = wykazy != nullptr ? wykazy->PodajParametr(numer, false) : nullptr;
    return p != nullptr && p->GetAsInteger() != 0;
}
} // namespace FmQORFormularzHarmWpisu_detail

namespace okno = FmQORFormularzHarmWpisu_detail;

// The window keeps working on the entry it is given but does not own it. The steps depend on one
// another: widgets before their titles and texts, parameters before the titles that follow from
// them, and the preparation of the entries last.
TFmQORFormularzHarmWpisu::TFmQORFormularzHarmWpisu(QWidget* owner, TDmQORHarmWpis* wpis)
    : TFmQORFormularzElementu(owner, wpis), ZaznaczoneTowary(std::make_unique<TMacSetOfIntegers>(100)),
      SklepyPrzedZmiana(std::make_unique<TMacSetOfIntegers>(100)),
      ImportyInwentaryzatora(std::make_unique<TMacSetOfIntegers>(100))
{
    setObjectName(u"FmQORFormularzHarmWpisu"_s);
    PodajObszar()->setMinimumSize(635, 240);
    resize(953, 469 + 40);
    // Must precede ZbudujStrony, which adds the tabs to the layout created here.
    ZbudujNaglowek();
    ZbudujStrony();
    for (const auto& p : okno::Przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), QString::fromUtf8(p.Tekst), QKeySequence(p.Skrot),
                           p.Widoczny);
    // The field buttons come from the dialog base; this window's own texts for them win.
    PrzetlumaczPrzyciski(okno::Sekcja, {{"OK", "StatBarButtons1Text_00001"},
                                        {"Zastosuj", "StatBarButtons1Text_00002"},
                                        {"Anuluj", "StatBarButtons1Text_00003"},
                                        {"PrevCtrl", "StatBarButtons1Text_00008"},
                                        {"NextCtrl", "StatBarButtons1Text_00009"},
                                        {"Enter", "StatBarButtons1Text_00010"},
                                        {"CtrlEnter", "StatBarButtons1Text_00011"}});
    // The buttons were added with their Polish texts; each gets its translation here, and a name
    // the bar does not know is skipped.
    for (const auto& p : okno::Przyciski)
        if (TMStatusButton* b = StatBar->FindButton(QString::fromLatin1(p.Nazwa)))
            b->SetText(okno::Tekst(QString::fromLatin1(p.Id), QString::fromUtf8(p.Tekst)));
    // F3 on the hidden "Etykieta1" prints the same label, so the shown button names both keys.
    if (TMStatusButton* b = StatBar->FindButton(u"Etykieta2"_s))
        b->SetShortCutText(u"F3, Ctrl+F3"_s);

    CenySpBrutto = okno::Parametr(Wykazy, 0);
    // The flag is negative: it is set when the rights do not contain 13.
    BezCenZakupu = !Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(13);
    // These three modes are kept as 1 or 0 whatever nonzero number the parameter holds, so a
    // parameter of 2 gives 1.
    RachunekMarzyOd100 = okno::Parametr(Wykazy, 1) ? 1 : 0;
    RachunekRabatuOd100 = okno::Parametr(Wykazy, 2) ? 1 : 0;
    RachunekNarzutuOd100 = okno::Parametr(Wykazy, 3) ? 1 : 0;
    MarzeOdCenyZakupu = okno::Parametr(Wykazy, 4);
    KolejnoscTowarow = std::make_unique<TQORKolejnoscTowarow>();
    // Possible only now: ZbudujStrony has created HdCeny and the line above the sort order has
    // read MarzeOdCenyZakupu.
    UstawTytulyPochodnych(*HdCeny, MarzeOdCenyZakupu);
    PrzygotujWpisy(false, false);
}

// Retitles the four columns whose meaning depends on how margins are counted. With
// marzeOdCenyZakupu true RabatHurt reads "Marża hurt.", otherwise "Rabat hurt.". The header is a
// parameter, so one other than HdCeny can be given the same titles; a column it lacks is skipped.
// Widths and visibility stay as they were.
void TFmQORFormularzHarmWpisu::UstawTytulyPochodnych(TMHeader& naglowek, bool marzeOdCenyZakupu)
{
    const struct {
        const char* Kolumna;
        const char *IdTak, *Tak, *IdNie, *Nie;
    } marze[] = {
        {"RabatHurt", "STitle", "Marża hurt.", "STitle_00001", "Rabat hurt."},
        {"NarzutNoc", "STitle_00002", "Marża noc.", "STitle_00003", "Narzut noc."},
        {"PPromRabatHurt", "TFmQORFoSTitle", "Przed prom. marża hurt.", "TFmQORFoSTitle_00001",
         "Przed prom. rabat hurt."},
        {"PPromNarzutNoc", "TFmQORFoSTitle_00002", "Przed prom. marża noc.", "TFmQORFoSTitle_00003",
         "Przed prom. narzut noc."},
    };
    for (const auto& m : marze)
        if (TMSection* s = naglowek.GetSections().Find(QString::fromLatin1(m.Kolumna)))
            s->SetTitle(marzeOdCenyZakupu
                            ? okno::Tekst(QString::fromLatin1(m.IdTak), QString::fromUtf8(m.Tak))
                            : okno::Tekst(QString::fromLatin1(m.IdNie), QString::fromUtf8(m.Nie)));
}

// The members are released by hand because C++ would otherwise destroy them in the reverse order
// of their declaration, and a mere reordering in the header would change the sequence.
TFmQORFormularzHarmWpisu::~TFmQORFormularzHarmWpisu()
{
    // The base would hide the window only after this part is gone, and an hour or minute field losing the
    // focus then asks this window for its text: it goes while everything it reads is still there.
    hide();
    // What the window owns goes in a fixed order before the base; the element belongs to whoever opened it.
    KolejnoscTowarow.reset();
    ZaimportowanePlikiEDI.clear();
    ListaKontrahentow.reset();
    ListaTowarow.reset();
    DaneTowarow.reset();
    DrugiWpis.reset();
    KolumnyUkryte.clear();
    ZaznaczoneTowary.reset();
    ImportyInwentaryzatora.reset();
    SklepyPrzedZmiana.reset();
}

// Places the header's controls at fixed coordinates and keeps them in members for the other
// methods. The small lambdas below each make one kind of control and set its object name, so a new
// field should go through them.
void TFmQORFormularzHarmWpisu::ZbudujNaglowek()
{
    QWidget* obszar = PodajObszar();
    // ZbudujStrony later appends the tabs to this same layout, so they take the height left under
    // the header panel.
    auto* uklad = new QVBoxLayout(obszar);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    PanOgolne = new QWidget(obszar);
    PanOgolne->setObjectName(u"PanOgolne"_s);
    // The lowest row starts at 171 and its button is 24 high, ending at 195. Another row needs a
    // larger height here, or it is cut off.
    PanOgolne->setFixedHeight(201);
    uklad->addWidget(PanOgolne);
    PanStatus = new QLabel(PanOgolne);
    PanStatus->setObjectName(u"PanStatus"_s);
    PanStatus->setAlignment(Qt::AlignCenter);
    PanStatus->setFrameShape(QFrame::Panel);
    PanStatus->setFrameShadow(QFrame::Sunken);
    // Without this a child label does not paint its palette's background, and a colour given to
    // the status panel would not show.
    PanStatus->setAutoFillBackground(true);
    PanStatus->setGeometry(0, 0, 953, 21);
    const auto etykieta = [&](const char* nazwa, const char* id, const char* tekst, int x, int y) {
        auto* l = new QLabel(okno::Tekst(QString::fromLatin1(id), QString::fromUtf8(tekst)), PanOgolne);
        l->setObjectName(QString::fromLatin1(nazwa));
        // Three pixels lower than the given row, to bring the text level with the 23-pixel fields.
        // Callers pass a label and its field the same y.
        l->move(x, y + 3);
        l->adjustSize();
        return l;
    };
    const auto dwukropek = [&](const char* nazwa, int x, int y) {
        auto* l = new QLabel(u":"_s, PanOgolne);
        l->setObjectName(QString::fromLatin1(nazwa));
        QFont f(u"Arial"_s);
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(15, 0, 31));
        l->setPalette(p);
        l->move(x, y + 3);
        return l;
    };
    const auto pole = [&](const char* nazwa, int x, int y, int szerokosc, int dlugosc) {
        auto* e = new QLineEdit(PanOgolne);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setGeometry(x, y, szerokosc, 23);
        // A length of 0 leaves Qt's own limit in place. EdSklepy uses that, since its list of
        // shops has no fixed length.
        if (dlugosc > 0)
            e->setMaxLength(dlugosc);
        PowiazZmiane(e);
        return e;
    };
    const auto lista = [&](const char* nazwa, const char* id, QStringList pozycje, int x, int y,
                           int szerokosc) {
        auto* c = new QComboBox(PanOgolne);
        c->setObjectName(QString::fromLatin1(nazwa));
        // All items travel as one translatable text and are split again after translation. A
        // translation must therefore separate them with \r\n and keep their order; with a bare \n
        // they would come back as a single item.
        const QString tekst = okno::Tekst(QString::fromLatin1(id), pozycje.join(u"\r\n"_s));
        c->addItems(tekst.split(u"\r\n"_s));
        c->setGeometry(x, y, szerokosc, 23);
        PowiazZmiane(c);
        return c;
    };
    const auto pudelko = [&](const char* nazwa, const char* id, const char* tekst, int x, int y,
                             int szerokosc) {
        auto* c = new QCheckBox(okno::Tekst(QString::fromLatin1(id), QString::fromUtf8(tekst)), PanOgolne);
        c->setObjectName(QString::fromLatin1(nazwa));
        c->setGeometry(x, y, szerokosc, 23);
        PowiazZmiane(c);
        return c;
    };
    const auto data = [&](const char* nazwa, int x, int y) {
        auto* d = new QDateEdit(PanOgolne);
        d->setObjectName(QString::fromLatin1(nazwa));
        d->setCalendarPopup(true);
        d->setDisplayFormat(u"yyyy-MM-dd"_s);
        d->setGeometry(x, y, 100, 23);
        PowiazZmiane(d);
        return d;
    };
    const auto edytor = [&](const char* nazwa, int x, int y) {
        auto* e = new TMEditor(PanOgolne, QString::fromLatin1(nazwa), true);
        // Two characters are enough for an hour or a minute.
        e->setMaxLength(2);
        e->setGeometry(x, y, 40, 23);
        PowiazEdytor(e);
        return e;
    };
    Image2 = new QLabel(PanOgolne);
    Image2->setObjectName(u"Image2"_s);
    Image2->setGeometry(8, 24, 32, 32);
    LblNazwa = etykieta("LblNazwa", "LblNazwaCaption", "Nazwa:", 56, 24);
    EdNazwa = pole("EdNazwa", 160, 24, 465, 40);
    LblTyp = etykieta("LblTyp", "LblTypCaption", "Typ wpisu:", 56, 48);
    CbTyp = lista("CbTyp", "CbTypItems", {u"jednorazowa zmiana cen"_s, u"tymczasowe ceny (promocja)"_s}, 160,
                  48, 235);
    // The ampersand makes Alt+Z a key for the box; CbSprzedazy has Alt+S in the same way.
    CbZakupu = pudelko("CbZakupu", "CbZakupuCaption", "&ZAKUPU", 404, 48, 81);
    // Lies 18 pixels to the right of the box's left edge, over its caption, and the pair for
    // SPRZEDAŻY is laid out alike (494 and 512). If a box moves, its label must move by the same
    // amount.
    LblZakupu = etykieta("LblZakupu", "LblZakupCaption", "ZAKUPU", 422, 48);
    CbSprzedazy = pudelko("CbSprzedazy", "CbSprzedCaption", "&SPRZEDAŻY", 494, 48, 105);
    LblSprzedazy = etykieta("LblSprzedazy", "LblSprzeCaption", "SPRZEDAŻY", 512, 48);
    LblOd = etykieta("LblOd", "LblOdCaption", "Okres promocji od:", 2, 72);
    // Room for the longest of the captions the kinds give it ("Okres prom. cen zak. od:").
    LblOd->setFixedWidth(166);
    DtpOdDaty = data("DtpOdDaty", 168, 72);
    MEdOdGodz = edytor("MEdOdGodz", 272, 72);
    LblOdSep = dwukropek("LblOdSep", 314, 72);
    MEdOdMin = edytor("MEdOdMin", 322, 72);
    LblDo = etykieta("LblDo", "LblDoCaption", "do:", 372, 72);
    DtpDoDaty = data("DtpDoDaty", 398, 72);
    MEdDoGodz = edytor("MEdDoGodz", 502, 72);
    LblDoSep = dwukropek("LblDoSep", 544, 72);
    MEdDoMin = edytor("MEdDoMin", 552, 72);
    CbOkresCenSp = pudelko("CbOkresCenSp", "CbOkresCCaption", "taki sam dla cen sp.:", 8, 96, 150);
    // This row repeats the x positions of the row at 72, so each bound of the sale-price period
    // stands under its counterpart. Move both rows together.
    DtpOdDatySp = data("DtpOdDatySp", 168, 96);
    MEdOdGodzSp = edytor("MEdOdGodzSp", 272, 96);
    LblOdSepSp = dwukropek("LblOdSepSp", 314, 96);
    MEdOdMinSp = edytor("MEdOdMinSp", 322, 96);
    LblDoSp = etykieta("LblDoSp", "LblDoSpCaption", "do:", 372, 96);
    DtpDoDatySp = data("DtpDoDatySp", 398, 96);
    MEdDoGodzSp = edytor("MEdDoGodzSp", 502, 96);
    LblDoSepSp = dwukropek("LblDoSepSp", 544, 96);
    MEdDoMinSp = edytor("MEdDoMinSp", 552, 96);
    LblZakladaBlokady = etykieta("LblZakladaBlokady", "LblZaklaCaption", "Zakładać blokady cen:", 8, 120);
    CbZakladaBlokady = lista("CbZakladaBlokady", "CbZakladItems", {u"nie"_s, u"tak"_s}, 160, 120, 97);
    LblNarzucany = etykieta("LblNarzucany", "LblNarzuCaption", "Wpis dla:", 290, 120);
    CbNarzucany =
        lista("CbNarzucany", "CbNarzucItems", {u"centrali"_s, u"wybranych sklepów"_s}, 360, 120, 209);
    // Shares the row at 144 with LblSklepy at 50 and EdSklepy at 160, so this long text and those
    // two compete for the same space.
    LblNaModemach = etykieta("LblNaModemach", "LblNaModCaption",
                             "Wybór sklepów ma znaczenie tylko dla cen sprzedaży:", 8, 144);
    QFont pochyla = LblNaModemach->font();
    pochyla.setItalic(true);
    LblNaModemach->setFont(pochyla);
    LblSklepy = etykieta("LblSklepy", "LblSklepCaption", "Wybrane sklepy:", 50, 144);
    EdSklepy = pole("EdSklepy", 160, 144, 385, 0);
    // The shops are picked with the two buttons beside the field, not typed.
    EdSklepy->setReadOnly(true);
    // The face text is passed in ready and is not translated, because it is a key name or dots;
    // only the tooltip goes through the translations.
    const auto przycisk = [&](const char* nazwa, const QString& tekst, const char* idPodp,
                              const char* podpowiedz, int x, int y, int w, int h) {
        auto* b = new QToolButton(PanOgolne);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setText(tekst);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setToolTip(okno::Tekst(QString::fromLatin1(idPodp), QString::fromUtf8(podpowiedz)));
        b->setGeometry(x, y, w, h);
        return b;
    };
    // The face names a key that belongs to the bar button GrupaSklepow in the table above. The
    // same holds for SbSklepy, SbKopiuj and SbWklej, so a changed shortcut has to be changed in
    // both places.
    SbGrupaSklepow =
        przycisk("SbGrupaSklepow", u"Ctrl+G"_s, "SbGrupaSHint", "Wybór grupy sklepów", 548, 144, 57, 24);
    // Beside the group button, which a head office on modems shows too.
    SbSklepy = przycisk("SbSklepy", u"Ctrl+S"_s, "SbSklepyHint",
                        "Zaznaczanie sklepów, do których wpis jest replikowany", 607, 144, 75, 24);
    LblWzorzecCykliczny = etykieta("LblWzorzecCykliczny", "LblWzorzCaption", "Utworzono wg wzorca:", 8, 171);
    EdWzorzecCykliczny = pole("EdWzorzecCykliczny", 160, 171, 441, 40);
    EdWzorzecCykliczny->setReadOnly(true);
    SbWzorzecCykliczny = przycisk("SbWzorzecCykliczny", u"..."_s, "SbWzorzeHint",
                                  "Podgląd wzorca cyklicznego", 603, 171, 24, 24);
    const auto naglowekKolumny = [&](const char* nazwa, const char* id, const char* tekst, int y) {
        QLabel* l = etykieta(nazwa, id, tekst, 640, y);
        QFont f(u"Arial"_s);
        // The font is set before the size is asked for; measured earlier, the hint would be that
        // of the normal font.
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 120, 215));
        l->setPalette(p);
        l->setAlignment(Qt::AlignCenter);
        // Centred over its button, as wide and as tall as its bold text needs.
        const QSize potrzeba = l->sizeHint();
        // The button below is 81 wide and starts at 640. A text 101 wide gives a left edge of 640
        // - 20 / 2 = 630 and reaches ten pixels past the button on both sides; a text of 81 or
        // less keeps the button's own width.
        const int szerokosc = std::max(81, potrzeba.width());
        l->setGeometry(640 - (szerokosc - 81) / 2, y, szerokosc, std::max(16, potrzeba.height()));
        return l;
    };
    LblKopiuj = naglowekKolumny("LblKopiuj", "LblKopiuCaption", "K O P I U J", 24);
    SbKopiuj = przycisk("SbKopiuj", u"Ctrl+Alt+C"_s, "SbKopiujHint", "Kopiowanie danych wpisu do schowka",
                        640, 40, 81, 29);
    LblWklej = naglowekKolumny("LblWklej", "LblWklejCaption", "W K L E J", 75);
    SbWklej =
        przycisk("SbWklej", u"Ctrl+Alt+V"_s, "SbWklejHint", "Nadpisanie danymi ze schowka", 640, 91, 81, 29);
    PowiazPrzycisk(SbKopiuj, &TFmQORFormularzHarmWpisu::SbKopiujClick);
    PowiazPrzycisk(SbSklepy, &TFmQORFormularzHarmWpisu::SbSklepyClick);
    PowiazPrzycisk(SbGrupaSklepow, &TFmQORFormularzHarmWpisu::SbGrupaSklepowClick);
    PowiazPrzycisk(SbWklej, &TFmQORFormularzHarmWpisu::SbWklejClick);
    PowiazPrzycisk(SbWzorzecCykliczny, &TFmQORFormularzHarmWpisu::SbWzorzecCyklicznyClick);
    // The spin buttons of the eight hour and minute fields step their bound by one.
    for (const bool poczatek : {true, false})
        for (const bool sprzedaz : {false, true})
            for (const bool minuta : {false, true})
                Edytor(poczatek, sprzedaz, minuta)->OnButtonClick = [this, poczatek, sprzedaz,
                                                                     minuta](bool wGore) {
                    // The flags are captured by value, since the loop variables are gone when a
                    // click comes. The last two arguments are opposites, so a click changes either
                    // the minute or the hour: up on an hour field passes step 1 with false and
                    // true, up on a minute field step 1 with true and false.
                    UstawOkres(poczatek, sprzedaz, wGore ? 1 : -1, nullptr, QString(), minuta, !minuta);
                };
}

// Adds the table's columns to the given header in their default order. It does not clear the
// header first, so a header that already has these columns must be emptied by the caller.
void TFmQORFormularzHarmWpisu::DodajDomyslneKolumnyCen(TMHeader& naglowek)
{
    // A title wider than its column's default width widens the column, so that no title is cut.
    const QFontMetrics miara(naglowek.font());
    for (const auto& k : okno::KolumnyCen) {
        // The translated title is measured, not the Polish one in the table. A column of width 90
        // whose title takes 100 pixels becomes max(90, 100 + 14) = 114; the 14 leaves some room
        // around the text.
        const QString tytul = okno::Tekst(QString::fromLatin1(k.Id), QString::fromUtf8(k.Tytul));
        TMSection* s = naglowek.GetSections().Add(
            QString::fromLatin1(k.Nazwa), tytul, std::max(k.Szerokosc, miara.horizontalAdvance(tytul) + 14),
            k.Widoczna, true,
            k.WPrawo ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        if (s->HasName(u"Lp"_s))
            OgraniczKolumneLp(*s);
    }
}

// Shared by the price header and the schedule header, so that both number columns obey the same
// limits. Their default width of 80 lies inside the range.
void TFmQORFormularzHarmWpisu::OgraniczKolumneLp(TMSection& lp)
{
    // Row numbers need no more room than a few digits, and never less.
    lp.SetMinSize(50);
    lp.SetMaxSize(130);
}

// Needs the layout made by ZbudujNaglowek. Builds both tabs the same way, then connects their
// headers and grids to this window's handlers.
void TFmQORFormularzHarmWpisu::ZbudujStrony()
{
    PgCtrl = new QTabWidget(PodajObszar());
    PgCtrl->setObjectName(u"PgCtrl"_s);
    // Keeps the Tab key from stopping at the tab bar; Qt passes the policy on to it.
    PgCtrl->setFocusPolicy(Qt::NoFocus);
    PodajObszar()->layout()->addWidget(PgCtrl);
    // A tab holding a panel with a header above its grid.
    const auto strona = [this](QWidget*& zakladka, QWidget*& panel, TMHeader*& naglowek, TMTextGrid*& siatka,
                               const char* nazwa, const char* nazwaPanelu, const char* nazwaNaglowka,
                               const char* nazwaSiatki, const QString& tytul) {
        // Created without a parent because addTab takes it over.
        zakladka = new QWidget;
        zakladka->setObjectName(QString::fromLatin1(nazwa));
        PgCtrl->addTab(zakladka, tytul);
        panel = new QWidget(zakladka);
        panel->setObjectName(QString::fromLatin1(nazwaPanelu));
        auto* uklad = new QVBoxLayout(zakladka);
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->addWidget(panel);
        // The header has to exist before the grid, whose constructor takes it.
        naglowek = new TMHeader(panel);
        naglowek->setObjectName(QString::fromLatin1(nazwaNaglowka));
        siatka = new TMTextGrid(panel, naglowek, QString::fromLatin1(nazwaSiatki));
        auto* ukladPanelu = new QVBoxLayout(panel);
        ukladPanelu->setContentsMargins(0, 0, 0, 0);
        ukladPanelu->setSpacing(0);
        ukladPanelu->addWidget(naglowek);
        ukladPanelu->addWidget(siatka);
    };
    // The first tab added has index 0, and FormShow selects the goods by that number. Keep this
    // call first.
    strona(TSTowary, PanCeny, HdCeny, GrCeny, "TSTowary", "PanCeny", "HdCeny", "GrCeny",
           okno::Tekst(u"TSTowaryCaption"_s, u"Towary"_s));
    DodajDomyslneKolumnyCen(*HdCeny);
    HdCeny->SetOnSectionClick(
        [this](TMSection* s, Qt::MouseButton, Qt::KeyboardModifiers) { HdCenySectionClick(s); });
    // The window supplies the cell texts on request, so changed data needs a repaint of the grid
    // and no copying into it.
    GrCeny->OnGetText = [this](int k, int w, QString& t) { GrCenyGetText(k, w, t); };
    PodlaczSiatkeCen();

    strona(TSHarmonogram, PanHarm, HdHarm, GrHarm, "TSHarmonogram", "PanHarm", "HdHarm", "GrHarm",
           okno::Tekst(u"TSHarmonCaption"_s, u"Tygodniowy harmonogram cykliczny"_s));
    OgraniczKolumneLp(*HdHarm->GetSections().Add(u"Lp"_s, okno::Tekst(u"HdHarmSectionsLpTitle"_s, u"Lp"_s),
                                                 80, true, false, Qt::AlignRight | Qt::AlignVCenter));
    HdHarm->GetSections().Add(u"Od"_s, okno::Tekst(u"HdHarmSectionsOdTitle"_s, u"Początek promocji"_s), 200,
                              true, false);
    HdHarm->GetSections().Add(u"Do"_s, okno::Tekst(u"HdHarmSectionsDoTitle"_s, u"Koniec promocji"_s), 200,
                              true, false);
    GrHarm->OnGetText = [this](int k, int w, QString& t) { GrHarmGetText(k, w, t); };
    GrHarm->OnCellClick = [this](int k, int w, QPoint, Qt::MouseButton przycisk, Qt::KeyboardModifiers,
                                 bool podwojny) { GrHarmCellClick(k, w, przycisk, podwojny); };
    // Does nothing while DrugiWpis is missing, which also covers a selection reported before it
    // has been created.
    GrHarm->OnSelectCell = [this](int, int) {
        if (DrugiWpis)
            UstawStanKontrolek();
    };
    // Connected last on purpose: adding the first tab to an empty tab widget makes it current, and
    // PgCtrlChange would then run before the grids were complete.
    connect(PgCtrl, &QTabWidget::currentChanged, this, [this] { PgCtrlChange(); });
}

// Qt sends this event at every showing, also when a minimized window is restored; FormShow itself
// sees to it that its work is done once.
void TFmQORFormularzHarmWpisu::showEvent(QShowEvent* zdarzenie)
{
    TFmQORFormularzElementu::showEvent(zdarzenie);
    FormShow();
}

void TFmQORFormularzHarmWpisu::FormShow()
{
    if (PokazanoOkno)
        return;
    // Set before the work starts, so a further show event during it finds the flag and returns at
    // once.
    PokazanoOkno = true;
    // Tab 0 can be hidden, and then the current tab is left alone.
    if (PgCtrl->isTabVisible(0))
        PgCtrl->setCurrentIndex(0);
    // The EDI document an entry was created from is imported once the window stands on screen.
    if (PodajWpis().EdiModul)
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Qt does not support exceptions leaving code called by its event loop, so a
                // failed import is caught here and shown as a message. As the call is bound to
                // this window, Qt drops it if the window is destroyed first.
                try {
                    ImportujZEDIPrzyOtwarciu();
                } catch (const std::exception& blad) {
                    PokazBlad(blad);
                }
            },
            Qt::QueuedConnection);
    // Still runs ahead of the import queued above, which has to wait for control to return to the
    // event loop.
    UkryjKolumny();
}

// Hides the price columns that have no use for the entry's kind, state and price range. It only
// hides: a column that fits again after a change is not brought back here.
void TFmQORFormularzHarmWpisu::UkryjKolumny()
{
    const bool cykliczny = CzyCykliczny();
    // The PProm columns, with the prices from before the promotion, remain only for an entry in
    // state 1 that is not cyclic.
    const bool trwa = PodajWpis().PodajStan() == 1;
    // For such an entry range 0 removes the seven sale-side PProm columns, range 1 removes only
    // PPromZak, and another range removes none. A cyclic entry loses all eight and CenaZak as
    // well, nine in total.
    const int zakres = PodajZakresCen();
    QStringList ukryj;
    if (cykliczny)
        ukryj << u"CenaZak"_s;
    if (cykliczny || !trwa || zakres == 0)
        ukryj << u"PPromDet"_s << u"PPromHurt"_s << u"PPromNoc"_s << u"PPromDod"_s << u"PPromMarzaDet"_s
              << u"PPromRabatHurt"_s << u"PPromNarzutNoc"_s;
    if (cykliczny || !trwa || zakres == 1)
        ukryj << u"PPromZak"_s;
    for (const QString& nazwa : ukryj)
        if (TMSection* s = HdCeny->GetSections().Find(nazwa)) {
            // The name is recorded even if the column was hidden already, as PPromHurt is by
            // default. The check below keeps each name in the list once, however often this method
            // runs.
            s->SetVisible(false);
            if (!KolumnyUkryte.contains(nazwa))
                KolumnyUkryte << nazwa;
        }
}

// Gives the base this window's own picture in the header instead of the one the base created,
// which is hidden. Image2 comes from ZbudujNaglowek, so a call before that has no picture to
// return.
QLabel* TFmQORFormularzHarmWpisu::PodajObrazIkony()
{
    Image->hide();
    Image2->setFixedSize(32, 32);
    return Image2;
}

// The picture is the same for every entry and only the overlay varies. It is worked out from
// CzyAktywny at each call, so after the entry's state changes the icon has to be asked for again.
void TFmQORFormularzHarmWpisu::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"ZmianaCeny"_s;
    nakladka = PodajWpis().CzyAktywny() ? QString() : u"ElementUsuniety"_s;
}
