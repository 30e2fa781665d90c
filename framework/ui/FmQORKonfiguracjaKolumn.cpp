/*
 * Lets the user choose which columns of a list are shown and in what order, then writes the choice
 * into the list's header. Both public functions go through Konfiguruj, which loads the available
 * columns, lays the header's present state over them, runs the window and applies the result. The
 * grid, buttons and keys change just KolumnyBiezace, so the header stays untouched until the
 * window closes with OK. The search options shared by the lists take another way: they are edited
 * as copies in the window and stored by the OK button's handler.
 */
#include "framework/ui/FmQORKonfiguracjaKolumn.h"

#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace FmQORKonfiguracjaKolumn_detail
{

const QString SekcjaOkna = QStringLiteral("QorWyDok_FKolKonf");

QString TekstOkna(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(SekcjaOkna, id, domyslny);
}

// Items of a combo box translated as one text, one item a line.
void Pozycje(QComboBox* pole, const QString& id, const QStringList& domyslne)
{
    // The code reads the choice by index, so a translation must keep the number and the order of
    // the lines. A changed order would swap the meaning of the options.
    const QString tekst = TekstOkna(id, domyslne.join(QLatin1Char('\n')));
    pole->addItems(tekst.split(QLatin1Char('\n')));
}

// The label belongs to `rodzic`, which deletes it; placing it in a layout is left to the caller.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

QComboBox* Lista(QWidget* rodzic, const char* nazwa)
{
    auto* c = new QComboBox(rodzic);
    c->setObjectName(QString::fromLatin1(nazwa));
    return c;
}

// Columns come from `wTle` when it is given, otherwise from `domyslne`, otherwise from the header
// itself. Returns true only after OK with at least one column visible; in the other cases neither
// `sekcje` nor `*drzewko` has been changed.
bool Konfiguruj(TMSections& sekcje, const TMSections* domyslne, const QList<TKolumnaWykazuWTle>* wTle,
                bool opcje, bool* drzewko, const QStringList* ukryte, const QString& przypieta)
{
    auto okno = std::make_unique<TFmQORKonfiguracjaKolumn>(nullptr);
    const UstawieniaWykazow::TOpcjeWykazow& o = UstawieniaWykazow::Opcje();
    // The window works on copies of the shared options, so Anuluj leaves the originals alone.
    // ObsluzPrzycisk writes them back on OK.
    okno->WyszukiwanieWSortowanejKolumnie = o.WyszukiwanieWSortowanejKolumnie;
    okno->Timeout = o.Timeout;
    okno->RozszerzoneWarunkiLiczbowe = o.RozszerzoneWarunkiLiczbowe;
    if (wTle != nullptr) {
        okno->WczytajDostepneKolumnyWTle(*wTle, przypieta, ukryte);
        okno->SaDomyslne = true;
    } else {
        // Without separate defaults the header serves as the source of columns, and SaDomyslne
        // stays false because there is no other state to return to.
        okno->WczytajDostepneKolumny(domyslne != nullptr ? *domyslne : sekcje, przypieta, ukryte);
        okno->SaDomyslne = domyslne != nullptr;
    }
    // Must follow the loading above: the state is matched by name against the loaded columns, and
    // loading would overwrite it.
    okno->WczytajStanNaglowka(sekcje);
    const QString klucz = QStringLiteral("Formularze\\UstawieniaKolumnWykazu");
    okno->WczytajUstawienia(klucz);
    // The optional panels are shown or hidden before the size is worked out, so that the height
    // makes room for those that are used.
    okno->PanStareOpcje->setVisible(opcje);
    okno->PanOpcjaDrzewka->setVisible(drzewko != nullptr);
    if (drzewko != nullptr)
        okno->CbDrzewkoAsPoLewej->setCurrentIndex(*drzewko ? 1 : 0);
    okno->adjustSize();
    okno->resize(600, std::max(400, okno->height()));
    okno->DostosujWszystkieKontrolki();
    int wynik = 0;
    // The window's settings are saved even when the modal loop ends with an exception, which then
    // goes on to the caller.
    try {
        wynik = okno->ShowModal();
    } catch (...) {
        okno->ZapiszUstawienia(klucz);
        throw;
    }
    okno->ZapiszUstawienia(klucz);
    // Checked here too, so that the header is never given a set of columns with none visible.
    if (wynik != 1 || !okno->KolumnyBiezace.CzyJakasWidoczna())
        return false;
    okno->ZastosujDoNaglowka(sekcje);
    if (drzewko != nullptr)
        *drzewko = okno->CbDrzewkoAsPoLewej->currentIndex() == 1;
    return true;
}

} // namespace FmQORKonfiguracjaKolumn_detail

using namespace FmQORKonfiguracjaKolumn_detail;

// Builds the controls and ties the grid to KolumnyBiezace. The two optional panels start hidden;
// Konfiguruj decides which of them appear.
TFmQORKonfiguracjaKolumn::TFmQORKonfiguracjaKolumn(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setWindowTitle(TekstOkna(QStringLiteral("Caption"), QStringLiteral("Konfiguracja kolumn wykazu")));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedWidth(600);
    setMinimumHeight(400);

    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(8, 8, 8, 4);
    auto* gora = new QHBoxLayout();
    Image = new QLabel(PodajObszar());
    Image->setObjectName(QStringLiteral("Image"));
    Image->setFixedSize(32, 32);
    Image->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    gora->addWidget(Image, 0, Qt::AlignTop);
    PanKolumny = new QFrame(PodajObszar());
    PanKolumny->setObjectName(QStringLiteral("PanKolumny"));
    auto* ukladKolumn = new QVBoxLayout(PanKolumny);
    ukladKolumn->setContentsMargins(0, 0, 0, 0);
    ukladKolumn->setSpacing(0);
    HdKolumny = new TMHeader(PanKolumny);
    HdKolumny->setObjectName(QStringLiteral("HdKolumny"));
    // The width of 400 is provisional: DopasujKolumne replaces it with the width of the grid.
    HdKolumny->GetSections().Add(
        QStringLiteral("Kolumny"),
        TekstOkna(QStringLiteral("HdKolumnSections1Title"), QStringLiteral("Dostępne kolumny wykazu")), 400,
        true, false, Qt::AlignCenter);
    ukladKolumn->addWidget(HdKolumny);
    GrKolumny = new TMTextGrid(PanKolumny, HdKolumny, QStringLiteral("GrKolumny"));
    GrKolumny->setShowGrid(false);
    // The grid keeps no copy of the columns; its callbacks read KolumnyBiezace by row whenever a
    // cell is drawn. After a change to the list it is therefore enough to repaint, and a row
    // without a column gives no text.
    GrKolumny->OnGetText = [this](int, int r, QString& t) {
        if (const TQORKonfKolumna* k = KolumnyBiezace.PodajKolumne(r))
            t = k->Tytul;
    };
    GrKolumny->OnGetEditStyle = [](int, int) { return 7; };
    // `z` tells whether the box is ticked and `m` whether the user may change it. Columns fixed as
    // visible or as hidden can't be changed, nor can a row that has no column.
    GrKolumny->OnGetCheckState = [this](int, int r, bool& z, bool& m) {
        const TQORKonfKolumna* k = KolumnyBiezace.PodajKolumne(r);
        z = k != nullptr && k->Widoczna;
        m = k != nullptr && !k->ZawszeWidoczna && !k->ZawszeUkryta;
    };
    GrKolumny->OnButtonClick = [this](int, int r, bool z) { ZmienWidocznosc(r, z); };
    // Whether a column can move depends on the selected row, so the buttons are refreshed with the
    // selection.
    GrKolumny->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    GrKolumny->OnKeyDown = [this](QKeyEvent* k, bool& h) { GrKolumnyKeyDown(k, h); };
    ukladKolumn->addWidget(GrKolumny, 1);
    gora->addWidget(PanKolumny, 1);
    uklad->addLayout(gora, 1);

    PanOpcjaDrzewka = new QFrame(PodajObszar());
    PanOpcjaDrzewka->setObjectName(QStringLiteral("PanOpcjaDrzewka"));
    auto* ukladDrzewka = new QHBoxLayout(PanOpcjaDrzewka);
    ukladDrzewka->setContentsMargins(0, 4, 0, 4);
    LblDrzewkoAsPoLewej = Etykieta(PanOpcjaDrzewka, "LblDrzewkoAsPoLewej",
                                   TekstOkna(QStringLiteral("LblDrzewCaption"),
                                             QStringLiteral("Wybór asortymentu na wykazie towarów:")));
    CbDrzewkoAsPoLewej = Lista(PanOpcjaDrzewka, "CbDrzewkoAsPoLewej");
    Pozycje(CbDrzewkoAsPoLewej, QStringLiteral("CbDrzewkItems"),
            {QStringLiteral("w osobnym oknie"), QStringLiteral("drzewko w oknie towarów")});
    ukladDrzewka->addWidget(LblDrzewkoAsPoLewej);
    ukladDrzewka->addWidget(CbDrzewkoAsPoLewej, 1);
    PanOpcjaDrzewka->hide();
    uklad->addWidget(PanOpcjaDrzewka);

    PanStareOpcje = new QFrame(PodajObszar());
    PanStareOpcje->setObjectName(QStringLiteral("PanStareOpcje"));
    auto* ukladOpcji = new QGridLayout(PanStareOpcje);
    ukladOpcji->setContentsMargins(0, 4, 0, 4);
    auto* bvKarta = new QFrame(PanStareOpcje);
    bvKarta->setObjectName(QStringLiteral("BvKarta"));
    bvKarta->setFrameShape(QFrame::HLine);
    bvKarta->setFrameShadow(QFrame::Sunken);
    ukladOpcji->addWidget(bvKarta, 0, 0, 1, 2);
    LblWspolne = Etykieta(PanStareOpcje, "LblWspolne",
                          TekstOkna(QStringLiteral("LblWspolCaption_00001"),
                                    QStringLiteral("opcje wyszukiwania wspólne dla wszystkich wykazów")));
    LblWspolne->setAlignment(Qt::AlignCenter);
    LblWspolne->setStyleSheet(QStringLiteral("color: rgb(0, 120, 215); font-family: Arial;"));
    ukladOpcji->addWidget(LblWspolne, 1, 0, 1, 2);
    LblWyszukiwarka = Etykieta(
        PanStareOpcje, "LblWyszukiwarka",
        TekstOkna(QStringLiteral("LblWyszuCaption_00001"), QStringLiteral("Rozpoczęcie wpisywania tekstu:")));
    CbWyszukiwarka = Lista(PanStareOpcje, "CbWyszukiwarka");
    Pozycje(CbWyszukiwarka, QStringLiteral("CbWyszukItems_00001"),
            {QStringLiteral("otwiera okno filtru kontekstowego"),
             QStringLiteral("wyszukuje w sortowanej kolumnie")});
    LblTimeout =
        Etykieta(PanStareOpcje, "LblTimeout",
                 TekstOkna(QStringLiteral("LblTimeoCaption"),
                           QStringLiteral("Automatyczne czyszczenie tekstu wyszukiwarki [1..59 sekund]:")));
    EdTimeout = new QLineEdit(PanStareOpcje);
    EdTimeout->setObjectName(QStringLiteral("EdTimeout"));
    // Two characters are enough for 59, but 60 to 99 can still be typed; AkceptujKontrolke brings
    // them into range.
    EdTimeout->setMaxLength(2);
    EdTimeout->setFixedWidth(40);
    LblRozszerzoneWarunkiLiczbowe =
        Etykieta(PanStareOpcje, "LblRozszerzoneWarunkiLiczbowe",
                 TekstOkna(QStringLiteral("LblRozszCaption_00001"),
                           QStringLiteral("Edycja warunków liczbowych w filtrach kontekstowych:")));
    CbRozszerzoneWarunkiLiczbowe = Lista(PanStareOpcje, "CbRozszerzoneWarunkiLiczbowe");
    Pozycje(CbRozszerzoneWarunkiLiczbowe, QStringLiteral("CbRozszeItems_00001"),
            {QStringLiteral("uproszczona"), QStringLiteral("rozszerzona")});
    ukladOpcji->addWidget(LblWyszukiwarka, 2, 0);
    ukladOpcji->addWidget(CbWyszukiwarka, 2, 1);
    ukladOpcji->addWidget(LblTimeout, 3, 0);
    ukladOpcji->addWidget(EdTimeout, 3, 1, Qt::AlignLeft);
    ukladOpcji->addWidget(LblRozszerzoneWarunkiLiczbowe, 4, 0);
    ukladOpcji->addWidget(CbRozszerzoneWarunkiLiczbowe, 4, 1);
    // The labels are long for the fixed width: they wrap rather than being cut.
    for (QLabel* l : {LblWyszukiwarka, LblTimeout, LblRozszerzoneWarunkiLiczbowe})
        l->setWordWrap(true);
    ukladOpcji->setColumnStretch(0, 1);
    PanStareOpcje->hide();
    uklad->addWidget(PanStareOpcje);
    for (QWidget* w : {static_cast<QWidget*>(CbWyszukiwarka), static_cast<QWidget*>(EdTimeout),
                       static_cast<QWidget*>(CbRozszerzoneWarunkiLiczbowe)})
        PowiazZmiane(w);
    // textEdited is sent for the user's typing and not for setText, so the correction made in
    // EdTimeoutChange doesn't call it again.
    connect(EdTimeout, &QLineEdit::textEdited, this, [this] { EdTimeoutChange(); });

    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Anuluj"), QKeySequence(Qt::Key_Escape));
    // The hint is given as text of its own so that the name of the arrow key can be translated;
    // the key itself stays Shift+Up.
    StatBar
        ->AddButton(QStringLiteral("Blizej"), QStringLiteral("Bliżej"), QKeySequence(Qt::SHIFT | Qt::Key_Up))
        ->SetShortCutText(TekstOkna(QStringLiteral("TFmQORKoShortCut"), QStringLiteral("Shift+Góra")));
    StatBar
        ->AddButton(QStringLiteral("Dalej"), QStringLiteral("Dalej"), QKeySequence(Qt::SHIFT | Qt::Key_Down))
        ->SetShortCutText(TekstOkna(QStringLiteral("TFmQORKoShortCut_00001"), QStringLiteral("Shift+Dół")));
    StatBar->AddButton(QStringLiteral("Domyslne"), QStringLiteral("Domyślne"), QKeySequence(Qt::Key_F5));
    // Hidden, yet their keys (Ins, Del) work.
    StatBar->AddButton(QStringLiteral("Wszystkie"), QStringLiteral("Wszystkie"), QKeySequence(Qt::Key_Insert),
                       false);
    StatBar->AddButton(QStringLiteral("Zadna"), QStringLiteral("Żadna"), QKeySequence(Qt::Key_Delete), false);
    PrzetlumaczPrzyciski(SekcjaOkna,
                         {QStringLiteral("OK"), QStringLiteral("Anuluj"), QStringLiteral("Blizej"),
                          QStringLiteral("Dalej"), QStringLiteral("Domyslne"), QStringLiteral("PrevCtrl"),
                          QStringLiteral("NextCtrl"), QStringLiteral("Enter"), QStringLiteral("CtrlEnter"),
                          QStringLiteral("Wszystkie"), QStringLiteral("Zadna")});
}

TFmQORKonfiguracjaKolumn::~TFmQORKonfiguracjaKolumn() = default;

void TFmQORKonfiguracjaKolumn::resizeEvent(QResizeEvent* zdarzenie)
{
    TFmQORWDDlgBase::resizeEvent(zdarzenie);
    DopasujKolumne();
}

// The column is fitted again on showing, since the viewport may have another width by then than at
// the last resize.
void TFmQORKonfiguracjaKolumn::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    DopasujKolumne();
}

// Does nothing while the header has no section. The lower limit of 100 keeps the column usable
// when the viewport is still very narrow.
void TFmQORKonfiguracjaKolumn::DopasujKolumne()
{
    // The one column takes the grid's whole width.
    if (TMSection* s = HdKolumny->GetSections().GetItem(0))
        s->SetWidth(std::max(100, GrKolumny->viewport()->width()));
}

// Takes the available columns from a header. KolumnyDomyslne keeps them as the state to return to,
// and KolumnyBiezace starts as a copy that the user then changes.
void TFmQORKonfiguracjaKolumn::WczytajDostepneKolumny(const TMSections& sekcje, const QString& przypieta,
                                                      const QStringList* ukryte)
{
    KolumnyDomyslne.Wyczysc();
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        const TMSection* s = sekcje.GetItem(i);
        // Being pinned wins over being hidden: a pinned column that also stands in `ukryte` is not
        // marked as hidden. An empty `przypieta` pins nothing.
        const bool przypiety = !przypieta.isEmpty() && s->HasName(przypieta);
        bool ukryty = false;
        for (int j = 0; !przypiety && ukryte != nullptr && j < ukryte->size() && !ukryty; ++j)
            ukryty = s->HasName(ukryte->at(j));
        KolumnyDomyslne.Dodaj(s->GetName(), s->GetTitle(), s->GetVisible(), s->GetWidth(), przypiety,
                              przypiety, ukryty);
    }
    // Ordered before copying, so that both lists start in the same order.
    KolumnyDomyslne.Uporzadkuj();
    KolumnyBiezace.Kopiuj(KolumnyDomyslne);
}

// Does the same from a plain list of columns, which need not match the header's sections. Names
// are compared here with QString's own operators, so upper and lower case differ.
void TFmQORKonfiguracjaKolumn::WczytajDostepneKolumnyWTle(const QList<TKolumnaWykazuWTle>& kolumny,
                                                          const QString& przypieta, const QStringList* ukryte)
{
    KolumnyDomyslne.Wyczysc();
    for (const TKolumnaWykazuWTle& kolumna : kolumny) {
        const TKolumnaWykazuWTle* k = &kolumna;
        const bool przypiety = !przypieta.isEmpty() && k->Nazwa == przypieta;
        const bool ukryty = !przypiety && ukryte != nullptr && ukryte->contains(k->Nazwa);
        KolumnyDomyslne.Dodaj(k->Nazwa, k->Tytul, k->Widoczna, k->Szerokosc, przypiety, przypiety, ukryty);
    }
    KolumnyDomyslne.Uporzadkuj();
    KolumnyBiezace.Kopiuj(KolumnyDomyslne);
}

// Brings the loaded columns to the header's order, visibility and width. `i` is the next place to
// fill and moves on only for sections found among the columns. With columns A, B, C, D and a
// header C, A, D, first C moves to place 0, A already stands at 1, and D moves to 2, which leaves
// B last. Columns the header lacks keep the visibility and width they were loaded with.
void TFmQORKonfiguracjaKolumn::WczytajStanNaglowka(const TMSections& sekcje)
{
    int i = 0;
    for (int s = 0; s < sekcje.GetCount(); ++s) {
        const TMSection* sekcja = sekcje.GetItem(s);
        const int k = KolumnyBiezace.Znajdz(sekcja->GetName());
        if (k < 0)
            continue;
        KolumnyBiezace.UstawWidocznosc(k, sekcja->GetVisible());
        KolumnyBiezace.UstawSzerokosc(k, sekcja->GetWidth());
        if (i < k)
            KolumnyBiezace.Przesun(k, i, false);
        ++i;
    }
    // The moves above follow the header alone, so the list's own ordering is applied once more at
    // the end.
    KolumnyBiezace.Uporzadkuj();
}

// Carries the chosen order, visibility and widths over to the header. The changes are enclosed in
// BeginUpdate and EndUpdate, and the pair is closed on an exception as well; otherwise the header
// would be left in the middle of an update.
void TFmQORKonfiguracjaKolumn::ZastosujDoNaglowka(TMSections& sekcje)
{
    sekcje.BeginUpdate();
    try {
        int i = 0;
        for (int k = 0; k < KolumnyBiezace.PodajIlosc(); ++k) {
            const TQORKonfKolumna* kolumna = KolumnyBiezace.PodajKolumne(k);
            TMSection* s = sekcje.Find(kolumna->Nazwa);
            // A column without a section in the header is passed over and `i` stays, so the places
            // given to the others have no gaps.
            if (s == nullptr)
                continue;
            s->SetVisible(kolumna->Widoczna);
            s->SetWidth(kolumna->Szerokosc);
            // The sections already handled fill the places before `i`, so the current one can only
            // stand at `i` or further on. With a header A, B, C and the choice C, A, B, only C is
            // moved, from 2 to 0; A and B then stand right. Sections the window doesn't know end
            // up behind the known ones.
            if (s->GetIndex() > i)
                s->SetIndex(i);
            ++i;
        }
    } catch (...) {
        sekcje.EndUpdate();
        throw;
    }
    sekcje.EndUpdate();
}

void TFmQORKonfiguracjaKolumn::AkceptujKontrolke(QWidget* kontrolka)
{
    // isVisibleTo asks about the panel itself, whether or not the window is on screen. When the
    // panel wasn't offered, the options keep the values read at opening.
    if (PanStareOpcje->isVisibleTo(this)) {
        if (kontrolka == CbWyszukiwarka && CbWyszukiwarka->currentIndex() >= 0)
            WyszukiwanieWSortowanejKolumnie = CbWyszukiwarka->currentIndex() == 1;
        else if (kontrolka == EdTimeout) {
            // A text that gives no number keeps the former value, and the result is held within 1
            // to 59: 0 becomes 1 and 75 becomes 59.
            Timeout = std::clamp(CalkowitaZPola(EdTimeout->text()).value_or(Timeout), 1, 59);
        } else if (kontrolka == CbRozszerzoneWarunkiLiczbowe &&
                   CbRozszerzoneWarunkiLiczbowe->currentIndex() >= 0)
            RozszerzoneWarunkiLiczbowe = CbRozszerzoneWarunkiLiczbowe->currentIndex() == 1;
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

// The reverse of AkceptujKontrolke: members are put into the controls. For the grid only the
// number of rows is set, as the cells fetch their contents when painted.
void TFmQORKonfiguracjaKolumn::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbWyszukiwarka)
        CbWyszukiwarka->setCurrentIndex(WyszukiwanieWSortowanejKolumnie ? 1 : 0);
    else if (kontrolka == EdTimeout)
        EdTimeout->setText(QString::number(Timeout));
    else if (kontrolka == CbRozszerzoneWarunkiLiczbowe)
        CbRozszerzoneWarunkiLiczbowe->setCurrentIndex(RozszerzoneWarunkiLiczbowe ? 1 : 0);
    else if (kontrolka == GrKolumny) {
        GrKolumny->SetRowCount(KolumnyBiezace.PodajIlosc());
        GrKolumny->Repaint();
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Moving works while the grid is the active control and the row has a neighbour on that side. With
// 5 columns "Blizej" is open for rows 1 to 4 and "Dalej" for rows 0 to 3. ObsluzPrzycisk tests the
// same limits, so the two must be changed together.
void TFmQORKonfiguracjaKolumn::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool aktywna = PodajAktywnaKontrolke() == GrKolumny;
    const int wiersz = GrKolumny->GetRow();
    const int ile = KolumnyBiezace.PodajIlosc();
    if (TMStatusButton* p = bar->FindButton(QStringLiteral("OK")))
        p->SetEnabled(KolumnyBiezace.CzyJakasWidoczna());
    if (TMStatusButton* p = bar->FindButton(QStringLiteral("Blizej")))
        p->SetEnabled(aktywna && wiersz >= 1 && wiersz <= ile - 1);
    if (TMStatusButton* p = bar->FindButton(QStringLiteral("Dalej")))
        p->SetEnabled(aktywna && wiersz >= 0 && wiersz <= ile - 2);
    if (TMStatusButton* p = bar->FindButton(QStringLiteral("Domyslne")))
        p->SetEnabled(SaDomyslne);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

// Handles the window's own buttons and passes the others to the base class. Moving a column ends
// in its own branch, while "Domyslne", "Wszystkie" and "Zadna" share the refresh at the end
// because they may change the whole list.
bool TFmQORKonfiguracjaKolumn::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                              bool akcjaDozwolona)
{
    const int wiersz = GrKolumny->GetRow();
    const int ile = KolumnyBiezace.PodajIlosc();
    const bool aktywna = PodajAktywnaKontrolke() == GrKolumny;
    if (przycisk->HasName(QStringLiteral("OK"))) {
        if (!akcjaDozwolona)
            return false;
        // F2 doesn't move the focus, so a value still being typed has to be taken before the
        // options are stored.
        AkceptujWszystkieKontrolki();
        // With no visible column the window stays open and just its buttons are refreshed.
        if (KolumnyBiezace.CzyJakasWidoczna()) {
            // The shared options are stored here, before the window closes, while the columns
            // reach the header later in Konfiguruj. If the options panel was hidden, the values
            // written are those read at opening.
            UstawieniaWykazow::TOpcjeWykazow& o = UstawieniaWykazow::Opcje();
            o.WyszukiwanieWSortowanejKolumnie = WyszukiwanieWSortowanejKolumnie;
            o.Timeout = Timeout;
            o.RozszerzoneWarunkiLiczbowe = RozszerzoneWarunkiLiczbowe;
            UstawieniaWykazow::ZapiszOpcjeWykazow();
            UstawWynikModalny(1);
        } else {
            UstawStanKontrolek();
        }
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Anuluj"))) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    const bool blizej = przycisk->HasName(QStringLiteral("Blizej"));
    if (blizej || przycisk->HasName(QStringLiteral("Dalej"))) {
        if (!aktywna || (blizej ? (wiersz < 1 || wiersz > ile - 1) : (wiersz < 0 || wiersz > ile - 2)))
            return false;
        // The column may land elsewhere than asked, so the returned row is used from here on: the
        // rows between the old and the new place are repainted and the selection follows the
        // column.
        const int f = KolumnyBiezace.Przesun(wiersz, blizej ? wiersz - 1 : wiersz + 1, true);
        GrKolumny->InvalidateRows(std::min(f, wiersz), std::max(f, wiersz));
        GrKolumny->SetRow(f);
        UstawStanKontrolek();
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Domyslne"))) {
        if (!SaDomyslne)
            return false;
        // Copies the whole list, so the order and widths return along with the visibility.
        // KolumnyDomyslne stays unchanged and can be restored again.
        KolumnyBiezace.Kopiuj(KolumnyDomyslne);
    } else if (przycisk->HasName(QStringLiteral("Wszystkie")) || przycisk->HasName(QStringLiteral("Zadna"))) {
        // If "Zadna" leaves no column visible, ModyfikujPrzyciski turns OK off until one is ticked
        // again.
        const bool widoczne = przycisk->HasName(QStringLiteral("Wszystkie"));
        for (int i = 0; i < ile; ++i)
            KolumnyBiezace.UstawWidocznosc(i, widoczne);
    } else {
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    }
    DostosujKontrolke(GrKolumny);
    UstawStanKontrolek();
    return true;
}

// Only the changed row needs repainting, but the buttons must be refreshed too: hiding the last
// visible column turns OK off.
void TFmQORKonfiguracjaKolumn::ZmienWidocznosc(int wiersz, bool widoczna)
{
    KolumnyBiezace.UstawWidocznosc(wiersz, widoczna);
    GrKolumny->InvalidateRows(wiersz, wiersz);
    UstawStanKontrolek();
}

// Handles the numeric keypad: plus shows and minus hides the selected column, with Shift they act
// on the whole list, and the asterisk inverts the choice. Keys that leave `obsluzony` untouched
// remain for the grid.
void TFmQORKonfiguracjaKolumn::GrKolumnyKeyDown(QKeyEvent* klawisz, bool& obsluzony)
{
    const Qt::KeyboardModifiers m = klawisz->modifiers();
    // The same signs on the main keyboard are let through, and so are combinations with Ctrl or
    // Alt.
    if (!(m & Qt::KeypadModifier) || (m & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    const bool shift = m & Qt::ShiftModifier;
    const int k = klawisz->key();
    const int wiersz = GrKolumny->GetRow();
    if (k == Qt::Key_Plus || k == Qt::Key_Minus) {
        obsluzony = true;
        if (shift) {
            // Goes through the hidden buttons, so that the keypad and the Ins and Del keys share
            // one path.
            if (TMStatusButton* p = StatBar->FindButton(k == Qt::Key_Plus ? QStringLiteral("Wszystkie")
                                                                          : QStringLiteral("Zadna")))
                p->DoClick();
            return;
        }
        // A column with fixed visibility is left as it is, yet the selection still moves down.
        // Pressing the key repeatedly thus walks through the list without stopping at such a
        // column.
        if (const TQORKonfKolumna* kolumna = KolumnyBiezace.PodajKolumne(wiersz);
            kolumna != nullptr && !kolumna->ZawszeWidoczna && !kolumna->ZawszeUkryta)
            ZmienWidocznosc(wiersz, k == Qt::Key_Plus);
        GrKolumny->SetRow(wiersz + 1);
        UstawStanKontrolek();
    } else if (k == Qt::Key_Asterisk && !shift) {
        obsluzony = true;
        // Inverts the columns whose visibility isn't fixed. The rows are changed directly and the
        // grid is repainted once afterwards, not after each row.
        for (int i = 0; i < KolumnyBiezace.PodajIlosc(); ++i) {
            TQORKonfKolumna* kolumna = KolumnyBiezace.PodajKolumne(i);
            if (!kolumna->ZawszeWidoczna && !kolumna->ZawszeUkryta)
                kolumna->UstawWidocznosc(!kolumna->Widoczna);
        }
        DostosujKontrolke(GrKolumny);
        UstawStanKontrolek();
    }
}

// Drops everything but digits as the user types or pastes. Setting the text moves the cursor to
// the end, so its place is remembered and then limited to the new length: "4a" with the cursor at
// 2 becomes "4" with the cursor at 1.
void TFmQORKonfiguracjaKolumn::EdTimeoutChange()
{
    const int kursor = EdTimeout->cursorPosition();
    const QString tekst = TxTools::DelAnyOtherChar(EdTimeout->text(), QStringLiteral("0123456789"));
    if (tekst != EdTimeout->text()) {
        EdTimeout->setText(tekst);
        EdTimeout->setCursorPosition(std::min(kursor, int(tekst.size())));
    }
}

// Variant for a list whose columns are the header's sections; it also offers the shared search
// options. `domyslne` may be null, and then "Domyślne" is disabled.
bool KonfigurujKolumnyWykazu(TMSections& sekcje, const TMSections* domyslne, const QString& przypieta,
                             bool* drzewko, const QStringList* ukryte)
{
    return Konfiguruj(sekcje, domyslne, nullptr, true, drzewko, ukryte, przypieta);
}

// Variant that takes the available columns from `kolumny`, which also serve as the defaults, so
// "Domyślne" is enabled. The shared search options aren't shown here.
bool KonfigurujKolumnyWykazuWTle(TMSections& sekcje, const QList<TKolumnaWykazuWTle>& kolumny,
                                 const QString& przypieta, bool* drzewko, const QStringList* ukryte)
{
    return Konfiguruj(sekcje, nullptr, &kolumny, false, drzewko, ukryte, przypieta);
}
