/*
 * Shows the lines of a fiscal receipt and lets the user pick those to take onto a document. The
 * lines, their selection and the totals live in Import; the grid callbacks read them from there
 * while painting. A click, key or filter box changes the selection in Import first, and then the
 * affected filters, grid and total are adjusted from it. Przygotuj has to set the mode and texts
 * before the controls are adjusted and the window is shown, as Zarejestruj does.
 */
#include "exchange/ui/FmQORImportParagonu.h"

#include "framework/ui/KolumnySiatki.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORNumerKasy.h"
#include "exchange/ImportParagonowNaDokument.h"
#include "exchange/QORImportParagonu.h"
#include "framework/Liczby.h"
#include "goods/DmQORJednostka.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace OknoImportuParagonu_detail
{
const QString SekcjaImportuParagonu = u"QorWyDok_FQorImPg"_s;

QString T(const QString& id, const QString& tekst)
{
    return TMLgTools::GetString(SekcjaImportuParagonu, id, tekst);
}

// The size is in pixels, the same unit as the fixed widths and heights of the window.
QFont CzcionkaImportuParagonu(int piksele, bool pogrubiona, bool kursywa = false)
{
    QFont f(u"Arial"_s);
    f.setPixelSize(piksele);
    f.setBold(pogrubiona);
    f.setItalic(kursywa);
    return f;
}

// A label with a sunken frame, used for values that are shown but cannot be edited.
QLabel* TekstStatyczny(QWidget* rodzic, const QString& nazwa)
{
    auto* l = new QLabel(rodzic);
    l->setObjectName(nazwa);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return l;
}

QLabel* Etykieta(QWidget* rodzic, const QString& nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(nazwa);
    return l;
}

// Holds the replaceable function that describes the device, returned by reference so that
// UstawOpisUrzadzenia can swap it. The default loads the cash register and gives its number in
// brackets, so number 12 becomes "[12] ".
TFmQORImportParagonu::TOpisUrzadzenia& OpisUrzadzenia()
{
    static TFmQORImportParagonu::TOpisUrzadzenia opis = [](TQORImportParagonu& import, int kasaId) {
        auto kasa = TDmQORWDBase::Utworz<TDmQORNumerKasy>(nullptr, import.PodajWykazy());
        kasa->Wczytaj(kasaId);
        return u"["_s + QString::number(kasa->PodajNumer()) + u"] "_s;
    };
    return opis;
}

// The first text of each row is the section name that OnGetText compares, so renaming a column
// here leaves its cells empty unless the callback is changed too.
const TKolumnaSiatki Kolumny[] = {
    {u"LP", u"LP", u"HdPozycjSections1Title_00001", 50, Qt::AlignRight},
    {u"Towar", u"Towar", u"HdPozycjSections1Title_00002", 250, Qt::AlignLeft},
    {u"Cena", u"Cena", u"HdPozycjSections1Title_00003", 80, Qt::AlignRight},
    {u"IloscDostepna", u"Ilość dostępna*", u"HdPozycjSectionsIloscDosTitle", 100, Qt::AlignRight},
    {u"Ilosc", u"Ilość na parag.", u"HdPozycjSections1Title_00004", 100, Qt::AlignRight},
    {u"Wartosc", u"Wartość", u"HdPozycjSections1Title_00005", 90, Qt::AlignRight},
};
} // namespace OknoImportuParagonu_detail

using namespace OknoImportuParagonu_detail;

// After the swap the parameter holds the former function, which is returned so that the caller can
// put it back later.
TFmQORImportParagonu::TOpisUrzadzenia TFmQORImportParagonu::UstawOpisUrzadzenia(TOpisUrzadzenia opis)
{
    std::swap(OpisUrzadzenia(), opis);
    return opis;
}

// Builds the description, the grid, the filters and the status buttons from top to bottom. The
// title and labels set here are defaults; Przygotuj replaces those that depend on the document or
// device.
TFmQORImportParagonu::TFmQORImportParagonu(QWidget* owner, TQORImportParagonu& import)
    : TFmQORWDDlgBase(owner), Import(import)
{
    setObjectName(u"FmQORImportParagonu"_s);
    setWindowTitle(T(u"Caption"_s, u"Import paragonu fiskalnego na dokument"_s));
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    auto* panOpis = new QWidget(PodajObszar());
    panOpis->setObjectName(u"PanOpis"_s);
    panOpis->setMinimumHeight(57);
    auto* uo = new QGridLayout(panOpis);
    uo->setContentsMargins(6, 4, 6, 4);
    uo->setVerticalSpacing(3);
    LblUrzadzenie = Etykieta(panOpis, u"LblUrzadzenie"_s, T(u"LblUrzadCaption"_s, u"Kasa/drukarka:"_s));
    StUrzadzenie = TekstStatyczny(panOpis, u"StUrzadzenie"_s);
    LblData = Etykieta(panOpis, u"LblData"_s, T(u"LblDataCaption"_s, u"Data wystawienia:"_s));
    StData = TekstStatyczny(panOpis, u"StData"_s);
    StData->setFixedWidth(137);
    LblCechy = Etykieta(panOpis, u"LblCechy"_s, T(u"LblCechyCaption"_s, u"Numer paragonu:"_s));
    StCechy = TekstStatyczny(panOpis, u"StCechy"_s);
    uo->addWidget(LblUrzadzenie, 0, 0);
    uo->addWidget(StUrzadzenie, 0, 1, 1, 3);
    uo->addWidget(LblData, 1, 0);
    uo->addWidget(StData, 1, 1);
    uo->addWidget(LblCechy, 1, 2);
    uo->addWidget(StCechy, 1, 3);
    uo->setColumnStretch(3, 1);
    uklad->addWidget(panOpis);

    auto* panPozycje = new QFrame(PodajObszar());
    panPozycje->setObjectName(u"PanPozycje"_s);
    panPozycje->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* up = new QVBoxLayout(panPozycje);
    up->setContentsMargins(1, 1, 1, 1);
    up->setSpacing(0);
    HdPozycje = new TMHeader(panPozycje);
    HdPozycje->setObjectName(u"HdPozycje"_s);
    HdPozycje->setFixedHeight(20);
    DodajKolumnySiatki(*HdPozycje, SekcjaImportuParagonu, Kolumny, {.WgTytulu = true});
    GrPozycje = new TMTextGrid(panPozycje, HdPozycje, u"GrPozycje"_s);
    GrPozycje->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrPozycje->OnGetText = [this](int kolumna, int wiersz, QString& tekst) {
        const TMSection* s = HdPozycje->GetSections().GetItem(kolumna);
        // A column without a section or a row outside the receipt leaves the text as it came.
        if (s == nullptr || wiersz < 0 || wiersz >= Import.PodajLiczbePozycji())
            return;
        const QString n = s->GetName();
        if (n == u"LP"_s) {
            tekst = QString::number(wiersz + 1);
        } else if (n == u"Towar"_s) {
            if (TQORBuforTowarow* bufor = Import.PodajWykazy()->PodajBuforTowarow()) {
                try {
                    // The name is copied while the buffer stands on the goods. If the read throws,
                    // the cell is left empty and painting goes on.
                    if (bufor->ZablokujNaTowarze(Import.PodajTowId(wiersz)))
                        tekst = bufor->PodajTowar().Nazwa;
                } catch (const std::exception&) {
                    tekst.clear();
                }
                // Runs after success, after a refused lock and after an exception alike, so the
                // buffer is not left locked by painting.
                bufor->Odblokuj();
            }
        } else if (n == u"Cena"_s) {
            tekst = FormatujCeneBrutto(Import.PodajStawke(wiersz), true, Import.PodajCeneNetto(wiersz));
        } else if (n == u"Ilosc"_s) {
            // The number of decimals depends on the goods' unit; PrecyzjaIlosci remembers it, so
            // repainting does not query the database for each cell.
            tekst = FormatujIlosc(PrecyzjaIlosci(Import.PodajTowId(wiersz)), true, Import.PodajIlosc(wiersz));
        } else if (n == u"IloscDostepna"_s) {
            tekst = FormatujIlosc(PrecyzjaIlosci(Import.PodajTowId(wiersz)), true,
                                  Import.PodajIloscDostepna(wiersz));
        } else if (n == u"Wartosc"_s) {
            tekst = FormatujKwote(true, Import.PodajBrutto(wiersz));
        }
    };
    GrPozycje->OnGetAlignment = [this](int kolumna, int, Qt::Alignment& wyrownanie) {
        if (const TMSection* s = HdPozycje->GetSections().GetItem(kolumna))
            wyrownanie = s->GetAlignment();
    };
    GrPozycje->OnGetEditStyle = [](int kolumna, int) {
        // Goes by position and not by name: the check box belongs to whichever column stands first
        // in Kolumny.
        return kolumna == 0 ? int(TMTextGrid::esCheckBox) : 0;
    };
    GrPozycje->OnGetCheckState = [this](int, int wiersz, bool& zaznaczony, bool& aktywny) {
        zaznaczony = Import.CzyWybrana(wiersz);
        // The box can be changed only when lines may be chosen at all and something is left to
        // take. A line with an available quantity of 0 is closed, unless it is of type 1 and its
        // packaging return is open to choice.
        aktywny = wiersz >= 0 && wiersz < Import.PodajLiczbePozycji() && Import.WyborPozycji &&
                  ((Import.CzyZwrotOpakowaniaDoWyboru(wiersz) && Import.PodajTypTowaru(wiersz) == 1) ||
                   !Import.PodajIloscDostepna(wiersz).IsZero());
    };
    GrPozycje->OnGetGraphicNames = [this](int wiersz, QStringList& nazwy) {
        if (wiersz < 0 || wiersz >= Import.PodajLiczbePozycji())
            return;
        static const char* const rodzaje[] = {"Towar", "Opakowanie", "Usluga", "PrePaid"};
        const int typ = Import.PodajTypTowaru(wiersz);
        // Types 1 to 3 pick their own picture name and any other number falls back to the first,
        // so 2 gives "Usluga" and 7 gives "Towar".
        nazwy << QString::fromLatin1(typ >= 1 && typ <= 3 ? rodzaje[typ] : rodzaje[0]);
    };
    GrPozycje->OnGetPicture = [this](const QString& nazwa, const QString&) {
        return Import.PodajWykazy()->PodajObrazElementu(nazwa);
    };
    GrPozycje->OnButtonClick = [this](int, int wiersz, bool zaznaczony) {
        GrPozycjeButtonClick(wiersz, zaznaczony);
    };
    GrPozycje->OnKeyDown = [this](QKeyEvent* k, bool& obsluzony) { GrPozycjeKeyDown(k, obsluzony); };
    GrPozycje->OnNavigationRequest = &TFmQORImportParagonu::GrPozycjeNavigation;
    GrPozycje->OnGetColors = [this](int, int wiersz, QColor&, QColor& tekst) {
        // Selected lines keep the normal colour. Unselected ones are greyed, with a separate light
        // grey for the current row.
        if (wiersz < 0 || wiersz >= Import.PodajLiczbePozycji() || Import.CzyWybrana(wiersz))
            return;
        tekst = wiersz == GrPozycje->GetRow() ? QColor(0xC0, 0xC0, 0xC0)
                                              : palette().color(QPalette::Disabled, QPalette::Text);
    };
    up->addWidget(HdPozycje);
    up->addWidget(GrPozycje, 1);
    uklad->addWidget(panPozycje, 1);

    auto* panFiltry = new QWidget(PodajObszar());
    panFiltry->setObjectName(u"PanFiltry"_s);
    panFiltry->setMinimumHeight(87);
    auto* uf = new QGridLayout(panFiltry);
    uf->setContentsMargins(6, 3, 6, 3);
    uf->setVerticalSpacing(1);
    struct TFiltr {
        const char16_t* Klawisz;
        const char16_t* NazwaKlawisza;
        const char16_t* Nazwa;
        const char16_t* Id;
        const char16_t* Tekst;
        const char16_t* Licznik;
        Qt::CheckState Stan;
    };
    // The order of these rows is fixed: positions 0, 1 and 2 are assigned to the named members
    // after the loop.
    const TFiltr filtry[] = {
        {u"F10", u"LblFiltrTowary", u"CbFiltrTowary", u"CbFiltrTCaption", u"Sprzedaż", u"LblLicznikTow",
         Qt::Checked},
        {u"F11", u"LblFiltrSpOpak", u"CbFiltrSpOpak", u"CbFiltrSCaption", u"Wydanie opakowań",
         u"LblLicznikSpOpak", Qt::PartiallyChecked},
        {u"F12", u"LblFiltrZwrOpak", u"CbFiltrZwrOpak", u"CbFiltrZCaption", u"Zwrot opakowań",
         u"LblLicznikZwOpak", Qt::PartiallyChecked},
    };
    QLabel* klawisze[3];
    QCheckBox* pola[3];
    QLabel* liczniki[3];
    for (int i = 0; i < 3; ++i) {
        const TFiltr& f = filtry[i];
        klawisze[i] = Etykieta(panFiltry, QString::fromUtf16(f.NazwaKlawisza), QString::fromUtf16(f.Klawisz));
        klawisze[i]->setFont(CzcionkaImportuParagonu(13, true));
        pola[i] = new QCheckBox(T(QString::fromUtf16(f.Id), QString::fromUtf16(f.Tekst)), panFiltry);
        pola[i]->setObjectName(QString::fromUtf16(f.Nazwa));
        // The third state shows that only part of a group is selected.
        pola[i]->setTristate(true);
        pola[i]->setCheckState(f.Stan);
        pola[i]->setLayoutDirection(Qt::RightToLeft);
        // The boxes take no focus, so the keyboard stays with the grid; F10 to F12 reach them
        // through the hidden status buttons.
        pola[i]->setFocusPolicy(Qt::NoFocus);
        liczniki[i] = Etykieta(panFiltry, QString::fromUtf16(f.Licznik), u"0/0"_s);
        liczniki[i]->setMinimumWidth(50);
        uf->addWidget(klawisze[i], i, 0);
        uf->addWidget(pola[i], i, 1, Qt::AlignRight);
        uf->addWidget(liczniki[i], i, 2);
        // The callback outlives the local arrays, so it captures a copy of this pointer.
        QCheckBox* pole = pola[i];
        // The clicked signal comes from the user's click and not from setCheckState, so the
        // refresh in DostosujFiltr does not start another click.
        connect(pole, &QCheckBox::clicked, this, [this, pole] { KliknijFiltr(pole); });
    }
    LblFiltrTowary = klawisze[0];
    LblFiltrSpOpak = klawisze[1];
    LblFiltrZwrOpak = klawisze[2];
    CbFiltrTowary = pola[0];
    CbFiltrSpOpak = pola[1];
    CbFiltrZwrOpak = pola[2];
    LblLicznikTow = liczniki[0];
    LblLicznikSpOpak = liczniki[1];
    LblLicznikZwOpak = liczniki[2];
    uf->setColumnStretch(3, 1);
    LblRazem = Etykieta(panFiltry, u"LblRazem"_s, T(u"LblRazemCaption"_s, u"Razem wartość paragonu:"_s));
    LblWybrane =
        Etykieta(panFiltry, u"LblWybrane"_s, T(u"LblWybraCaption"_s, u"Wartość pozycji wybranych:"_s));
    for (QLabel* l : {LblRazem, LblWybrane}) {
        l->setFont(CzcionkaImportuParagonu(16, false));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto edytor = [panFiltry](const QString& nazwa) {
        auto* e = new QLineEdit(panFiltry);
        e->setObjectName(nazwa);
        // Both totals are display only; their text is written by DostosujKontrolke.
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(129);
        e->setFont(CzcionkaImportuParagonu(16, false));
        return e;
    };
    MEdRazem = edytor(u"MEdRazem"_s);
    MEdWybrane = edytor(u"MEdWybrane"_s);
    uf->addWidget(LblRazem, 0, 4);
    uf->addWidget(MEdRazem, 0, 5);
    uf->addWidget(LblWybrane, 1, 4);
    uf->addWidget(MEdWybrane, 1, 5);
    Bevel1 = new QFrame(panFiltry);
    Bevel1->setObjectName(u"Bevel1"_s);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    LblOpis = Etykieta(panFiltry, u"LblOpis"_s, T(u"LblOpisCaption"_s, u"*) Ilość dostępna"_s));
    LblOpis->setFont(CzcionkaImportuParagonu(12, false, true));
    LblOpis->setWordWrap(true);
    auto* opis = new QVBoxLayout;
    opis->setSpacing(1);
    opis->addWidget(Bevel1);
    opis->addWidget(LblOpis);
    uf->addLayout(opis, 2, 4, 1, 2);
    uklad->addWidget(panFiltry);

    struct TP {
        const char* Nazwa;
        const char16_t* Tekst;
        QKeySequence Skrot;
        bool Widoczny;
    };
    // The three filter buttons are invisible and exist for their shortcuts. Their names are
    // matched in ObsluzPrzycisk.
    const TP przyciski[] = {
        {"OK", u"Wciągnij pozycje na dokument", QKeySequence(Qt::Key_F2), true},
        {"Anuluj", u"Rezygnacja", QKeySequence(Qt::Key_Escape), true},
        {"FiltrTowary", u"FiltrTowary", QKeySequence(Qt::Key_F10), false},
        {"FiltrSpOpak", u"FiltrSpOpak", QKeySequence(Qt::Key_F11), false},
        {"FiltrZwrOpak", u"FiltrZwrOpak", QKeySequence(Qt::Key_F12), false},
        {"Wszystkie", u"Zazn. wsz.", QKeySequence(Qt::Key_Insert), true},
        {"Zadne", u"Odzn. wsz.", QKeySequence(Qt::Key_Delete), true},
    };
    for (const TP& p : przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), QString::fromUtf16(p.Tekst), p.Skrot, p.Widoczny);
    StatBar->ButtonByName(u"OK"_s).SetShortCutText(u"F2, Enter"_s);
    PrzetlumaczPrzyciski(SekcjaImportuParagonu,
                         {u"PrevCtrl"_s, u"NextCtrl"_s, u"Enter"_s, u"CtrlEnter"_s, u"OK"_s, u"Anuluj"_s});
    PrzetlumaczPrzyciski(SekcjaImportuParagonu, {{"Wszystkie", "StatBarButtons1Text_00009"},
                                                 {"Zadne", "StatBarButtons1Text_00010"}});
    // The designed smallest size clips the totals and the status buttons in this font.
    const int szerokosc = std::max({600, minimumSizeHint().width(), StatBar->sizeHint().width() + 20});
    setMinimumSize(szerokosc, std::max(300, minimumSizeHint().height()));
    // Opens at 702 wide unless the computed minimum is larger: 640 gives 702, 760 gives 760. The
    // status bar's height is added to the 306 for the rest.
    resize(std::max(702, szerokosc), 306 + StatBar->sizeHint().height());
}

// Adapts the window to one receipt or a set of receipts. Call it once Import holds the receipt
// data, because the dates, numbers and line count are read here.
void TFmQORImportParagonu::Przygotuj(int trybOkna, int kasaId, bool zbiorParagonow)
{
    // Modes below 2 only show the lines: check boxes, filters and the select buttons then change
    // nothing.
    Import.WyborPozycji = trybOkna >= 2;
    const bool drukarka = Import.ParagonZDrukarki;
    // A set of receipts and a single receipt have separate translation ids but share the same
    // Polish default.
    auto id = [zbiorParagonow](const char* wZbiorze, const char* wJednym) {
        return QString::fromLatin1(zbiorParagonow ? wZbiorze : wJednym);
    };
    LblUrzadzenie->setText(drukarka ? T(id("FmLblUrzadCaption", "FmLblUrzadCaption_00001"), u"Drukarka:"_s)
                                    : T(u"FmLblUrzadCaption_00002"_s, u"Kasa:"_s));
    // Type 8 is worded as a return and 24 as a complaint; every other type gets the invoice
    // wording.
    const int typ = Import.Dokument->PodajTypDok();
    if (typ == 8) {
        setWindowTitle(
            T(id("FmCaption", "FmCaption_00003"), u"Import paragonu fiskalnego na dokument zwrotu"_s));
        LblOpis->setText(
            T(id("PokazWieFmLblOpisCaption", "MImPokazFmLblOpisCaption"),
              u"*) Ilość dostępna - ilość, którą jeszcze możemy zwrócić (po uwzględnieniu istniejących "
              "zwrotów i faktur do paragonu)"_s));
    } else if (typ == 24) {
        setWindowTitle(T(id("FmCaption_00001", "FmCaption_00004"),
                         u"Import paragonu fiskalnego na dokument reklamacji"_s));
        // A complaint has no explanation of the available quantity, so the line above the note
        // goes with it.
        LblOpis->hide();
        Bevel1->hide();
    } else {
        setWindowTitle(
            T(id("FmCaption_00002", "FmCaption_00005"), u"Import paragonu fiskalnego na fakturę"_s));
        LblOpis->setText(
            T(id("PokazWieFmLblOpisCaption_00001", "MImPokazFmLblOpisCaption_00001"),
              u"*) Ilość dostępna - ilość, którą jeszcze możemy użyć na fakturze (po uwzględnieniu "
              "istniejących faktur i zwrotów)"_s));
    }
    // A negative register id means no device to describe, and the describing function is not
    // called.
    StUrzadzenie->setText(kasaId < 0 ? QString() : OpisUrzadzenia()(Import, kasaId));
    QString data = TdtTools::ToString(Import.DataOd, TdtTools::dtfDate);
    // Dates are day numbers with the time as the fraction, so the floor compares whole days.
    // 45000.3 to 45000.9 shows one date, 45000.9 to 45001.1 shows a range.
    if (std::floor(Import.DataOd.Value()) < std::floor(Import.DataDo.Value()))
        data += u" - "_s + TdtTools::ToString(Import.DataDo, TdtTools::dtfDate);
    // Without lines, a start date under 0.1 counts as not set and the field stays empty.
    StData->setText(Import.PodajLiczbePozycji() > 0 || Import.DataOd.Value() >= 0.1 ? data : QString());
    StCechy->setText(Import.NumeryParagonow);
}

// Gives the decimals for a quantity of the goods, from FPrecyzje when already known and otherwise
// by one query.
int TFmQORImportParagonu::PrecyzjaIlosci(int towId)
{
    const auto znana = FPrecyzje.constFind(towId);
    if (znana != FPrecyzje.constEnd())
        return *znana;
    int precyzja = 3;
    try {
        TKMQuery q;
        Import.PodajWykazy()->PodajBazeDanych()->PowiazQuery(q);
        // The left join keeps goods without a unit in the result, with a null JMId, and they then
        // fall to the default of 3.
        q.SetSQL(u"select j.JMId, j.Precyzja from Towar t left join JM j on j.JMId = t.JMId "
                 "where t.TowId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(towId);
        q.Open();
        // As the goods card shows them: its unit's decimals, 3 for goods without a unit.
        if (!q.IsEmpty() && !q.FieldByName(u"JMId"_s).GetIsNull())
            precyzja = RozkodujPrecyzje(q.FieldByName(u"Precyzja"_s)).Miejsca;
    } catch (const std::exception&) {
        // Painting never fails on the precision's account.
        precyzja = 3;
    }
    // The default is remembered after a failure too, so a failing query is not repeated on every
    // repaint.
    FPrecyzje.insert(towId, precyzja);
    return precyzja;
}

// The single source of both totals' texts; DostosujKontrolke calls it as well when it fills the
// entries.
void TFmQORImportParagonu::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdRazem)
        tekst = FormatujKwote(doWyswietlenia, Import.PodajRazem());
    else if (kontrolka == MEdWybrane)
        tekst = FormatujKwote(doWyswietlenia, Import.PodajWybrane());
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORImportParagonu::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter does not step through the controls here: from the grid it accepts, from anywhere else
    // it returns to the grid. Ctrl makes no difference.
    przejdzDalej = false;
    if (kontrolka == GrPozycje)
        StatBar->ButtonByName(u"OK"_s).DoClick();
    else
        PokazKontrolke(GrPozycje);
    Q_UNUSED(ctrl);
}

// Any box other than the two packaging ones counts as the goods group.
TGrupaFiltraParagonu TFmQORImportParagonu::Grupa(QCheckBox* filtr) const
{
    if (filtr == CbFiltrSpOpak)
        return TGrupaFiltraParagonu::SprzedazOpakowan;
    if (filtr == CbFiltrZwrOpak)
        return TGrupaFiltraParagonu::ZwrotOpakowan;
    return TGrupaFiltraParagonu::Towary;
}

void TFmQORImportParagonu::DostosujFiltr(QCheckBox* filtr)
{
    // Stops a nested refresh while a box is being set; KliknijFiltr checks the same flag.
    if (OdswiezanieFiltrow)
        return;
    OdswiezanieFiltrow = true;
    try {
        int zaznaczone = 0;
        int razem = 0;
        Import.PoliczGrupe(Grupa(filtr), zaznaczone, razem);
        // The state follows the counts, whatever the click made of it: 0 of 5 is unchecked, 2 of 5
        // partial, 5 of 5 checked. Zero is tested first, so an empty group, 0 of 0, shows as
        // unchecked and not as complete.
        filtr->setCheckState(zaznaczone == 0      ? Qt::Unchecked
                             : zaznaczone < razem ? Qt::PartiallyChecked
                                                  : Qt::Checked);
        QLabel* klawisz = filtr == CbFiltrTowary   ? LblFiltrTowary
                          : filtr == CbFiltrSpOpak ? LblFiltrSpOpak
                                                   : LblFiltrZwrOpak;
        QLabel* licznik = filtr == CbFiltrTowary   ? LblLicznikTow
                          : filtr == CbFiltrSpOpak ? LblLicznikSpOpak
                                                   : LblLicznikZwOpak;
        // The key label of packaging returns is lit only for document type 36 with a packaging
        // document attached; the other two need only the right to choose.
        klawisz->setEnabled(Import.WyborPozycji &&
                            (filtr != CbFiltrZwrOpak ||
                             (Import.Dokument->PodajTypDok() == 36 && Import.DokumentOpakowan != nullptr)));
        licznik->setText(QString::number(zaznaczone) + u'/' + QString::number(razem));
    } catch (...) {
        // The flag has to fall before the exception leaves, otherwise later filter refreshes and
        // clicks would be ignored.
        OdswiezanieFiltrow = false;
        throw;
    }
    OdswiezanieFiltrow = false;
    filtr->setFocusPolicy(Qt::NoFocus);
    // Focus goes back to the grid, where the selection keys and Enter work.
    PokazKontrolke(GrPozycje);
}

void TFmQORImportParagonu::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == GrPozycje) {
        // The row count is set before repainting, so the callbacks are asked about the lines
        // Import has now.
        GrPozycje->SetRowCount(Import.PodajLiczbePozycji());
        GrPozycje->Repaint();
    } else if (kontrolka == CbFiltrTowary || kontrolka == CbFiltrSpOpak || kontrolka == CbFiltrZwrOpak) {
        DostosujFiltr(static_cast<QCheckBox*>(kontrolka));
    } else if (kontrolka == MEdRazem || kontrolka == MEdWybrane) {
        QString tekst;
        PodajTekstKontrolki(tekst, kontrolka, true);
        static_cast<QLineEdit*>(kontrolka)->setText(tekst);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Used after changes that may touch many lines. MEdRazem is left out because the value of the
// whole receipt does not depend on the selection.
void TFmQORImportParagonu::OdswiezZaznaczenia()
{
    for (QWidget* k :
         std::initializer_list<QWidget*>{CbFiltrTowary, CbFiltrSpOpak, CbFiltrZwrOpak, GrPozycje, MEdWybrane})
        DostosujKontrolke(k);
    UstawStanKontrolek();
}

void TFmQORImportParagonu::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // Both buttons also need the grid to be the active control, so Insert and Delete select lines
    // only from there.
    const bool wybor = Import.WyborPozycji && PodajAktywnaKontrolke() == GrPozycje;
    bar->ButtonByName(u"Wszystkie"_s).SetEnabled(wybor);
    bar->ButtonByName(u"Zadne"_s).SetEnabled(wybor);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORImportParagonu::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    const QString n = przycisk->GetName();
    // Button names are compared without regard to case.
    auto jest = [&n](const char* nazwa) { return n.compare(QLatin1String(nazwa), Qt::CaseInsensitive) == 0; };
    if (jest("OK")) {
        if (!akcjaDozwolona)
            return false;
        // If the lines cannot be taken, the window stays open with the selection intact, yet the
        // button still counts as handled.
        if (Import.WciagnijPozycje())
            UstawWynikModalny(1);
        return true;
    }
    if (jest("Anuluj")) {
        if (!akcjaDozwolona)
            return false;
        // Any result other than 1 is a refusal for Zarejestruj.
        UstawWynikModalny(2);
        return true;
    }
    QCheckBox* filtr = jest("FiltrTowary")    ? CbFiltrTowary
                       : jest("FiltrSpOpak")  ? CbFiltrSpOpak
                       : jest("FiltrZwrOpak") ? CbFiltrZwrOpak
                                              : nullptr;
    if (filtr != nullptr || jest("Wszystkie") || jest("Zadne")) {
        // The hidden filter buttons are checked here too, so their shortcuts do nothing in a
        // window that only shows the lines.
        if (!akcjaDozwolona || !Import.WyborPozycji)
            return false;
        if (filtr != nullptr) {
            KliknijFiltr(filtr);
        } else {
            if (jest("Wszystkie"))
                Import.ZaznaczWszystkie();
            else
                Import.OdznaczWszystkie();
            OdswiezZaznaczenia();
        }
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORImportParagonu::GrPozycjeButtonClick(int wiersz, bool zaznaczony)
{
    // When Import refuses the change, the row is redrawn so that its check box shows the real
    // state again.
    if (!Import.Kliknij(wiersz, zaznaczony)) {
        GrPozycje->InvalidateRows(wiersz, wiersz);
        return;
    }
    // Type 1 is packaging, which may be counted as issued or as returned, so both packaging
    // filters are recounted; any other type touches only the goods filter.
    if (Import.PodajTypTowaru(wiersz) == 1) {
        DostosujKontrolke(CbFiltrSpOpak);
        DostosujKontrolke(CbFiltrZwrOpak);
    } else {
        DostosujKontrolke(CbFiltrTowary);
    }
    DostosujKontrolke(GrPozycje);
    DostosujKontrolke(MEdWybrane);
}

void TFmQORImportParagonu::GrPozycjeNavigation(int rodzaj, bool& obsluzone)
{
    // Only request kind 4 is marked as handled; the others are reported as not handled.
    obsluzone = rodzaj == 4;
}

void TFmQORImportParagonu::GrPozycjeKeyDown(QKeyEvent* klawisz, bool& obsluzony)
{
    const Qt::KeyboardModifiers m = klawisz->modifiers();
    // Only keys of the numeric keypad count, and only without Ctrl or Alt. Other keys leave
    // obsluzony as it was, for the grid to deal with.
    if (!Import.WyborPozycji || (m & (Qt::ControlModifier | Qt::AltModifier)) || !(m & Qt::KeypadModifier))
        return;
    const bool shift = m & Qt::ShiftModifier;
    const int k = klawisz->key();
    if (k == Qt::Key_Plus || k == Qt::Key_Minus) {
        obsluzony = true;
        // With Shift the keys act on all lines by clicking the status button, so ObsluzPrzycisk
        // does the selecting and refreshing.
        if (shift) {
            if (TMStatusButton* b = StatBar->FindButton(k == Qt::Key_Plus ? u"Wszystkie"_s : u"Zadne"_s))
                b->DoClick();
            return;
        }
        const int wiersz = GrPozycje->GetRow();
        // Plus selects the current line, minus deselects it, and the cursor moves down so that
        // repeated presses run through the list. With 10 rows the cursor stops at row 9, as 10 is
        // not below the count.
        GrPozycjeButtonClick(wiersz, k == Qt::Key_Plus);
        GrPozycje->InvalidateRows(wiersz, wiersz);
        if (wiersz + 1 < GrPozycje->GetRowCount())
            GrPozycje->SetRow(wiersz + 1);
    } else if (k == Qt::Key_Asterisk && !shift) {
        obsluzony = true;
        // The asterisk inverts the selection, which can affect all groups, hence the full refresh.
        Import.OdwrocZaznaczenia();
        OdswiezZaznaczenia();
    }
}

void TFmQORImportParagonu::KliknijFiltr(QCheckBox* filtr)
{
    if (OdswiezanieFiltrow)
        return;
    // By now the click has already changed the box. Without the right to choose, the group is left
    // alone and the refresh below puts the box back to the state counted from Import.
    if (Import.WyborPozycji) {
        Import.PrzelaczGrupe(Grupa(filtr));
        DostosujKontrolke(GrPozycje);
        DostosujKontrolke(MEdWybrane);
    }
    OdswiezZaznaczenia();
}

void TFmQORImportParagonu::Zarejestruj()
{
    // Installs the function that shows this window for an import; it returns true only when the
    // lines were taken.
    UstawOknoImportuParagonu([](TQORImportParagonu& import, int trybOkna, int kasaId, bool zbiorParagonow) {
        TFmQORImportParagonu okno(nullptr, import);
        okno.Przygotuj(trybOkna, kasaId, zbiorParagonow);
        const QString klucz = u"Okna\\LinieParagonu"_s;
        okno.WczytajUstawienia(klucz);
        // Runs after Przygotuj, since the boxes and key labels depend on WyborPozycji; it also
        // fills the grid and the totals before the window appears.
        okno.DostosujWszystkieKontrolki();
        const int wynik = okno.ShowModal();
        okno.ZapiszUstawienia(klucz);
        return wynik == 1;
    });
}
