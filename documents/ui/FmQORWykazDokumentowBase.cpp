/*
 * Builds the window listing documents and fits its columns and filter panel to the list it was
 * given. The constructor creates the full stock: status-bar buttons, header sections, filter
 * controls and a one-row grid of sums. Przygotuj then calls Zbuduj, which works once: it removes
 * or retitles columns by what the list offers, stacks the filter lines in use and lets a derived
 * window add its changes through DopasujDoTypu. Only then does the inherited preparation run.
 * Sections are found by name, so the names in the tables, in the list and in the literals must
 * agree.
 */
#include "documents/ui/FmQORWykazDokumentowBase.h"

#include "config/FormyPlatnosci.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "documents/DmQORListaDokumentowBase.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MObrazkiWiersza.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace FmQORWykazDokumentowBase_detail
{

QString Tekst(const QString& id, const char* domyslny)
{
    return TFmQORWykazDokumentowBase::TekstOkna(id, domyslny);
}

// Nazwa identifies the button on the status bar and also forms the key of its text: OK gives
// StatBarButtonsOKText. Tekst is the default for that key.
struct TPrzycisk {
    const char* Nazwa;
    const char* Tekst;
    QKeyCombination Klawisz;
    bool Widoczny;
};

// The entries for the filters carry the keys that UtworzFiltry prints beside the controls, such as
// F5 for FiltrMagazyn and Ctrl+F10 for FiltrOkresDod. A key changed here must change in that label
// too.
const TPrzycisk Przyciski[] = {
    {"PrevCtrl", "Poprz. pole", Qt::Key_Up, false},
    {"NextCtrl", "Nast. pole", Qt::Key_Down, false},
    {"Enter", "Enter", Qt::Key_Return, false},
    {"CtrlEnter", "CtrlEnter", Qt::CTRL | Qt::Key_Return, false},
    {"OK", "OK", Qt::Key_F2, true},
    {"Wszystko", "Wszystko", Qt::Key_F3, true},
    {"Anuluj", "Anuluj", Qt::Key_Escape, true},
    {"Drukuj", "Drukuj", Qt::Key_F4, true},
    {"Ins", "Dodaj", Qt::Key_Insert, true},
    {"Klonuj", "Klonuj", Qt::CTRL | Qt::Key_Insert, true},
    {"Del", "Usuń", Qt::Key_Delete, true},
    {"Szczegoly", "Szczegóły", Qt::Key_F7, true},
    {"Odswiez", "Odswież", Qt::Key_F8, true},
    {"Kontekst", "Kontekst - nazwa", Qt::Key_F9, false},
    {"KontekstKol", "Kontekst", Qt::CTRL | Qt::Key_F9, true},
    {"Kolumny", "Ustawienia", Qt::CTRL | Qt::Key_F8, true},
    {"FiltrMagazyn", "FiltrMagazyn", Qt::Key_F5, false},
    {"FiltrAktywne", "FiltrAktywne", Qt::Key_F6, false},
    {"FiltrKontrahent", "FiltrKontrahent", Qt::Key_F10, false},
    {"FiltrOkres", "FiltrOkres", Qt::Key_F11, false},
    {"FiltrKasa", "FiltrKasa", Qt::Key_F12, false},
    {"Kasuj", "Kasuj", Qt::Key_Delete, false},
    {"FiltrOkresDod", "Data2", Qt::CTRL | Qt::Key_F10, false},
    {"FiltrOkresPom", "Data3", Qt::CTRL | Qt::Key_F11, false},
    {"FiltrOpcja", "Opcja", Qt::CTRL | Qt::Key_F12, false},
    {"FiltrTowar", "FiltrTowar", Qt::CTRL | Qt::Key_F5, false},
    {"FiltrBlokDok", "FiltrBlokDok", Qt::CTRL | Qt::Key_F6, false},
    {"FiltrDostPlatnik", "FiltrDostPlatnik", Qt::CTRL | Qt::Key_D, false},
    {"FiltrOdbPlatnik", "FiltrOdbPlatnik", Qt::CTRL | Qt::Key_O, false},
    {"FiltrFakturowane", "FiltrFakturowane", Qt::CTRL | Qt::Key_F4, false},
    {"FiltrDrugaOpcja", "FiltrDrugaOpcja", Qt::CTRL | Qt::Key_F7, false},
    {"FiltrKontaBank", "FiltrKontaBank", Qt::CTRL | Qt::Key_F3, false},
};

enum TWyrownanie { L, P, S };

// Aktywna is only the starting visibility: DopasujKolumny may show, hide or remove the column
// according to the list.
struct TKolumna {
    const char* Nazwa;
    const char* Tytul;
    int Szerokosc;
    TWyrownanie Wyrownanie;
    bool Aktywna;
};

// The order of the rows is the order in which the sections are added, and the list's extra texts,
// amounts and linked columns come after them. Nazwa doubles as the key for lookups and for the
// translated title: Data gives HeaderSectionsDataTitle.
const TKolumna Kolumny[] = {
    {"DokId", "Id", 50, P, false},
    {"Autor", "Autor", 120, L, false},
    {"Data", "Data", 100, P, true},
    {"NrSklepu", "Sklep", 100, L, true},
    {"NrDok", "Nr dokumentu", 130, L, true},
    {"NrFaktury", "Nr faktury", 130, L, true},
    {"NazwaKasy", "Kasa", 120, L, false},
    {"NumerKasy", "Nr kasy", 60, P, false},
    {"NazwaKontrahenta", "Kontrahent", 200, L, true},
    {"SkrotKontrahenta", "Skrót kontrahenta", 200, L, false},
    {"NIPKontrahenta", "NIP kontrahenta", 200, L, false},
    {"NazwaPlatnika", "Płatnik", 200, L, false},
    {"NIPPlatnika", "NIP platnika", 200, L, false},
    {"DoZaplaty", "Do zapłaty", 90, P, false},
    {"Zaplacono", "Zapłacono", 90, P, false},
    {"Pozostalo", "Pozostało", 90, P, false},
    {"PrzychBrutto", "PrzychBrutto", 90, P, false},
    {"RozchBrutto", "RozchBrutto", 90, P, false},
    {"Netto", "Netto", 90, P, false},
    {"Brutto", "Brutto", 90, P, false},
    {"Vat", "VAT", 90, P, false},
    {"NettoDet", "NettoDet", 90, P, false},
    {"BruttoDet", "BruttoDet", 90, P, false},
    {"Razem", "Razem", 90, P, false},
    {"Opcja1", "Opcja1", 100, S, false},
    {"Opcja2", "Opcja2", 100, S, false},
    {"Opcja3", "Opcja3", 100, S, false},
    {"Opcja4", "Opcja4", 100, S, false},
    {"Opcja5", "Opcja5", 100, S, false},
    {"Opcja6", "Opcja6", 100, S, false},
    {"Opcja7", "Opcja7", 100, S, false},
    {"Opcja8", "Opcja8", 100, S, false},
    {"DataDod", "DataDod", 100, P, false},
    {"DniDoZakRekl", "Dni do zakończenia", 130, P, false},
    {"DataPom", "DataPom", 100, P, false},
    {"WIleDniZakRekl", "Dni realizacji", 130, P, false},
    {"TerminPlat", "Termin płatn.", 100, P, false},
    {"DataPlat", "Data płatn.", 100, P, false},
    {"FormaPlat", "Forma płatn.", 100, L, false},
    {"Kasjer", "Kasjer", 120, L, true},
    {"Zmiana", "Ost. zmiana", 110, P, false},
    {"NazwaMagazynu", "Magazyn", 180, L, false},
    {"RabatProc", "Rabat %", 90, P, false},
    {"RabatCalosciowy", "Rabat Całościowy", 120, P, false},
    {"MarzaProc", "Marża %", 90, P, false},
    {"MarzaKwot", "Marża kw.", 120, P, false},
    {"NettoMag", "NettoMag", 90, P, false},
    {"BruttoMag", "BruttoMag", 90, P, false},
    {"ZaplaconoPodatek", "Zaplacono VAT", 120, P, false},
    {"DoZaplatyPodatek", "Do zapłaty VAT", 120, P, false},
    {"PozostaloPodatek", "Pozostało VAT", 120, P, false},
    {"PozostaloMinVATMPP", "Pozostało min. VAT MPP", 120, P, false},
    {"NazwaKontaBankowego", "Konto bankowe", 200, L, false},
    {"NumerKontaBankowego", "Nr konta", 200, L, false},
    {"NazwaBanku", "Bank", 200, L, false},
    {"AdresBanku", "Adres banku", 200, L, false},
    {"BankKontrahenta", "Bank kontrahenta", 200, L, false},
    {"KontoKontrahenta", "Konto kontrahenta", 200, L, false},
};

// L has no case of its own and falls to the default, left. Numbers and dates marked P also sit at
// the bottom of the cell, while the other two are centred vertically.
Qt::Alignment Wyrownanie(TWyrownanie w)
{
    switch (w) {
    case P:
        return Qt::AlignRight | Qt::AlignBottom;
    case S:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Places a label at design coordinates, which are scaled here, so callers pass unscaled numbers.
// With klawisz set it gets the bold font of the shortcut hints; that font's pixel size is fixed
// and does not go through the scaling. The width comes from the text, which is why UtworzFiltry
// later checks that neighbours do not overlap.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, int x, int y, bool klawisz)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    if (klawisz) {
        QFont f(u"Arial"_s);
        f.setPixelSize(13);
        f.setBold(true);
        l->setFont(f);
    }
    l->adjustSize();
    l->move(TQORBazaDanych::SkalujOdleglosc(x), TQORBazaDanych::SkalujOdleglosc(y));
    return l;
}

// A read-only edit showing a filter's description; its design text is a placeholder.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int x, int y, int szerokosc)
{
    // A pointer to the static scaling function, so that S(x) reads as "x scaled". Scaling happens
    // in these helpers and must not be repeated by their callers.
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    auto* e = new QLineEdit(QString::fromLatin1(nazwa), rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setReadOnly(true);
    // The field can be clicked into, but Tab does not stop on it.
    e->setFocusPolicy(Qt::ClickFocus);
    e->setGeometry(S(x), S(y), S(szerokosc), S(21));
    return e;
}

// The kasuj flag changes only the sign on the button: a cross for clearing a filter, an ellipsis
// for choosing one.
QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& podpowiedz, int x, int y, bool kasuj)
{
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(kasuj ? u"×"_s : u"…"_s);
    b->setToolTip(podpowiedz);
    b->setAutoRaise(true);
    b->setProperty("Tag", 12);
    // A click leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(S(x), S(y), S(24), S(23));
    return b;
}

QComboBox* Lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje, int x, int y, int szerokosc)
{
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    auto* c = new QComboBox(rodzic);
    c->setObjectName(QString::fromLatin1(nazwa));
    c->addItems(pozycje);
    c->setGeometry(S(x), S(y), S(szerokosc), S(21));
    return c;
}

QFrame* Pionowa(QWidget* rodzic, const char* nazwa, int x, int y, int wysokosc)
{
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    auto* f = new QFrame(rodzic);
    f->setObjectName(QString::fromLatin1(nazwa));
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(S(x), S(y), S(2), S(wysokosc));
    return f;
}

// Controls created inside the panel use coordinates relative to it, so UlozFiltry can shift a
// whole filter line by moving the panel alone.
QFrame* Panel(QWidget* rodzic, const char* nazwa, int x, int y, int szerokosc, int wysokosc)
{
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    auto* p = new QFrame(rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setGeometry(S(x), S(y), S(szerokosc), S(wysokosc));
    return p;
}

void Pokaz(std::initializer_list<QWidget*> kontrolki, bool widoczne)
{
    for (QWidget* k : kontrolki)
        k->setVisible(widoczne);
}

// Copies only the vertical position; the control keeps its place along the line. Positions are
// relative to the parent, so both widgets must have the same one.
void PrzeniesNa(QWidget* kontrolka, const QWidget* wzor)
{
    kontrolka->move(kontrolka->x(), wzor->y());
}

// The width a grid's cell needs for a date with its time, as the cells write it, in the grid's own font and
// style, with `obrazki` row pictures ahead of the text and the grid's line at its right. Every digit is the
// font's widest, so no date is cut.
int SzerokoscDatyZCzasem(const QTableView& siatka, int obrazki)
{
    const QFontMetrics miary = siatka.fontMetrics();
    // Finds the widest digit of the font by comparing 1 to 9 with the widest so far, starting from
    // 0. In a font with digits of equal width it stays 0.
    QChar cyfra = u'0';
    for (char16_t c = u'1'; c <= u'9'; ++c)
        if (miary.horizontalAdvance(QChar(c)) > miary.horizontalAdvance(cyfra))
            cyfra = QChar(c);
    // Day, month, hour, minute and second all have two digits in this sample, so the text is as
    // long as a date and time can get in these formats. The separators stay as they are and only
    // the digits are replaced below.
    QString wzor = TdtTools::ToString(TDateTime::EncodeDate(2000, 12, 28), TdtTools::dtfDate) + u' ' +
                   TdtTools::ToString(TDateTime::EncodeTime(20, 58, 58), TdtTools::dtfTime);
    for (QChar& z : wzor)
        if (z.isDigit())
            z = cyfra;
    QStyleOptionViewItem o;
    o.initFrom(&siatka);
    o.font = siatka.font();
    o.fontMetrics = miary;
    o.text = wzor;
    o.features = QStyleOptionViewItem::HasDisplay;
    // The pictures stand side by side, so the decoration is as wide as all of them and as high as
    // one. With none, the feature stays off and the style reserves no room for a decoration.
    if (obrazki > 0) {
        o.features |= QStyleOptionViewItem::HasDecoration;
        o.decorationSize = QSize(obrazki * SzerokoscObrazkaWiersza, SzerokoscObrazkaWiersza);
    }
    // The style adds its own margins around text and decoration, which a bare text width would
    // miss. One more pixel covers the grid line when it is drawn.
    return siatka.style()->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), &siatka).width() +
           (siatka.showGrid() ? 1 : 0);
}

} // namespace FmQORWykazDokumentowBase_detail

namespace wd = FmQORWykazDokumentowBase_detail;

TFmQORWykazDokumentowBase::TFmQORWykazDokumentowBase(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZwykly(owner, lista, tryb)
{
    setObjectName(u"FmQORWykazDokumentow"_s);
    resize(1125, 662);
    setMinimumSize(670, 350);

    // The sums grid is built on the same Header as the data, so the column number its callbacks
    // receive is the index of a header section.
    GrSumy = new TMTextGrid(PanDane, Header, u"GrSumy"_s);
    GrSumy->SetRowCount(1);
    // With a height of 0 the row takes no room until it is given one.
    GrSumy->setFixedHeight(0);
    // A disabled grid takes no clicks or selection, but it would also paint its text in the
    // disabled colour, hence the palette change further down.
    GrSumy->setEnabled(false);
    GrSumy->setFocusPolicy(Qt::NoFocus);
    GrSumy->setFrameShape(QFrame::NoFrame);
    GrSumy->setShowGrid(false);
    GrSumy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrSumy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrSumy->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrSumy->setAutoFillBackground(true);
    GrSumy->setBackgroundRole(QPalette::Button);
    // The row goes under the data only when the panel has a vertical layout.
    if (auto* uklad = qobject_cast<QVBoxLayout*>(PanDane->layout()))
        uklad->addWidget(GrSumy);
    // A sum stands as the amounts above it do, in the grid's own text colour although the row is disabled.
    GrSumy->OnGetAlignment = [this](int kolumna, int, Qt::Alignment& wyrownanie) {
        // Without a section for this column the alignment passed in stays unchanged.
        if (const TMSection* s = Header->GetSections().GetItem(kolumna))
            wyrownanie = s->GetAlignment();
    };
    QPalette paleta = GrSumy->palette();
    paleta.setColor(QPalette::Disabled, QPalette::Text, paleta.color(QPalette::Active, QPalette::Text));
    GrSumy->setPalette(paleta);
    // Supplies the text of a sum on demand. The cell stays empty when the column has no field or
    // the list gives no sum for it; in the second case the text is cleared again, since the call
    // may already have written to it.
    GrSumy->OnGetText = [this](int kolumna, int, QString& tekst) {
        tekst.clear();
        const QString pole = PodajPoleKolumny(kolumna);
        if (!pole.isEmpty() && !PodajListeDokumentow().PodajTekstSumy(tekst, pole, true))
            tekst.clear();
    };

    PMISzczegoly->setText(wd::Tekst(u"PMISzczegolyCaption"_s, "Podgląd &serwisowy"));
    for (QAction* a : {PMIDodaj, PMIUsun, PMIPrzywroc})
        a->setVisible(false);

    for (const wd::TPrzycisk& p : wd::Przyciski) {
        const QString nazwa = QString::fromLatin1(p.Nazwa);
        // A button the inherited bar already has keeps its key and visibility and gets only its
        // text from the table. Missing ones are added with the table's key and visibility.
        TMStatusButton* b = StatBar->FindButton(nazwa);
        if (!b)
            b = StatBar->AddButton(nazwa, QString::fromUtf8(p.Tekst), QKeySequence(p.Klawisz), p.Widoczny);
        b->SetText(wd::Tekst(u"StatBarButtons"_s + nazwa + u"Text"_s, p.Tekst));
    }

    TMSections& sekcje = Header->GetSections();
    // The update spans both the adding of the columns and the widening of the date columns, and
    // closes with the EndUpdate after them.
    sekcje.BeginUpdate();
    for (const wd::TKolumna& k : wd::Kolumny) {
        const QString nazwa = QString::fromLatin1(k.Nazwa);
        TMSection* s =
            sekcje.Add(nazwa, wd::Tekst(u"HeaderSections"_s + nazwa + u"Title"_s, k.Tytul), k.Szerokosc,
                       k.Aktywna, nazwa != u"PozostaloMinVATMPP"_s, wd::Wyrownanie(k.Wyrownanie));
        Q_UNUSED(s);
    }
    // The date columns open wide enough for a date with its time; the first shown one, the date, also has
    // the row's two pictures ahead of it.
    for (const auto& [nazwa, obrazki] :
         {std::pair{u"Data"_s, 2}, std::pair{u"DataDod"_s, 0}, std::pair{u"DataPom"_s, 0},
          std::pair{u"DataPlat"_s, 0}, std::pair{u"Zmiana"_s, 0}})
        if (TMSection* s = sekcje.Find(nazwa))
            s->SetWidth(std::max(s->GetWidth(), wd::SzerokoscDatyZCzasem(*GrDane, obrazki)));
    sekcje.EndUpdate();

    ZakresDatyDod = TQORZakresListyDokumentow(1);
    ZakresDatyDod.UstawDomyslne(false);
    ZakresDatyPom = TQORZakresListyDokumentow(2);
    ZakresDatyPom.UstawDomyslne(false);
    ListaMagazynow = std::make_unique<TDmQORListaMagazynow>(nullptr, false, PodajWykazy());

    // Creates the whole stock of filter controls, so PowiazWybory finds them in place. Which of
    // them are shown is decided later, in UlozFiltry.
    UtworzFiltry();
    PowiazWybory();
}

// The building happens here and not in the constructor because it calls virtual methods such as
// DopasujDoTypu and CzyFiltrBlokad. During the base constructor those calls would not reach the
// derived window's versions.
void TFmQORWykazDokumentowBase::Przygotuj(bool wczytaj)
{
    Zbuduj();
    TFmQORWykazZwykly::Przygotuj(wczytaj);
}

// Fits columns, then filters, then the type's own changes. The order matters: DopasujDoTypu
// retitles labels and sections that the first two steps have set or kept, and the columns it adds
// must not pass through their removals.
void TFmQORWykazDokumentowBase::Zbuduj()
{
    if (FZbudowane)
        return;
    // Set before the work starts, so a second Przygotuj, or a call coming back here midway, leaves
    // the columns alone and adds nothing twice.
    FZbudowane = true;
    TMSections& sekcje = Header->GetSections();
    sekcje.BeginUpdate();
    DopasujKolumny();
    UlozFiltry();
    DopasujDoTypu();
    // Titles stand centred over their columns, whichever way the cells below them are aligned.
    for (int i = 0; i < sekcje.GetCount(); ++i)
        sekcje.GetItem(i)->SetTitleAlignment(Qt::AlignCenter);
    sekcje.EndUpdate();
}

// Looks up a text of this window under one shared section name, which the derived window uses too.
// The default is taken as UTF-8.
QString TFmQORWykazDokumentowBase::TekstOkna(const QString& id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorWyDo"_s, id, QString::fromUtf8(domyslny));
}

// Mode 0 is plain browsing, modes 1 and 2 ask for one document and any above 2 for several.
QString TFmQORWykazDokumentowBase::TekstTrybu()
{
    const int tryb = PodajTryb();
    return tryb == 0   ? wd::Tekst(u"Caption"_s, "Dokumenty")
           : tryb <= 2 ? wd::Tekst(u"AWybierzDokument"_s, "Wybierz dokument")
                       : wd::Tekst(u"AWybierzDokumenty"_s, "Wybierz dokumenty");
}

// The cast is unchecked: the list given to the constructor must be a TDmQORListaDokumentowBase.
TDmQORListaDokumentowBase& TFmQORWykazDokumentowBase::PodajListeDokumentow() const
{
    return *static_cast<TDmQORListaDokumentowBase*>(PodajListe());
}

void TFmQORWykazDokumentowBase::UsunSekcje(const char* nazwa)
{
    TMSections& sekcje = Header->GetSections();
    sekcje.Remove(sekcje.Find(QString::fromLatin1(nazwa)));
}

// False both for a hidden column and for one that has been removed or was never there.
bool TFmQORWykazDokumentowBase::CzyKolumnaAktywna(const QString& nazwaPola) const
{
    const TMSection* s = Header->GetSections().Find(nazwaPola);
    return s && s->GetVisible();
}

// Creates every filter control at its design position, including ones that share a place, since
// UlozFiltry later shows only those that apply. The numbers are design distances that the helpers
// scale. Afterwards the lines are corrected for wide fonts, changes are connected and the Tab
// order is set; each of these steps needs the controls to exist already.
void TFmQORWykazDokumentowBase::UtworzFiltry()
{
    using wd::Etykieta, wd::Pole, wd::Przycisk, wd::Lista, wd::Tekst;
    QFrame* p = PanFiltry;
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    // A starting height with room for the whole design; UlozFiltry replaces it with the height of
    // the lines in use.
    p->setFixedHeight(S(126));

    LblFiltrMagazyn1 = Etykieta(p, "LblFiltrMagazyn1", u"F5"_s, 8, 8, true);
    LblFiltrMagazyn2 =
        Etykieta(p, "LblFiltrMagazyn2", Tekst(u"LblFiltrMagazyn2Caption"_s, "Magazyn:"), 28, 8, false);
    CbFiltrMagazyn = Lista(p, "CbFiltrMagazyn", {}, 144, 4, 145);
    LblFiltrAktywne1 = Etykieta(p, "LblFiltrAktywne1", u"F6"_s, 8, 32, true);
    LblFiltrAktywne2 = Etykieta(p, "LblFiltrAktywne2",
                                Tekst(u"LblFiltrAktywne2Caption"_s, "Aktywne / usunięte:"), 28, 32, false);
    // The entries come as one translated string with a line for each, so a translation has to keep
    // the same number and order of lines.
    CbFiltrAktywne =
        Lista(p, "CbFiltrAktywne",
              Tekst(u"CbFiltrAktywneItems"_s, "aktywne\nusunięte\nwszystkie").split(u'\n'), 184, 28, 105);
    // F5 is also the key of the warehouse line. The two never show together: UlozFiltry moves the
    // shop filter onto the warehouse line and shows one of them.
    LblFiltrSklepy1 = Etykieta(p, "LblFiltrSklepy1", u"F5"_s, 8, 56, true);
    LblFiltrSklepy2 =
        Etykieta(p, "LblFiltrSklepy2", Tekst(u"LblFiltrSklepy2Caption"_s, "Sklep:"), 28, 56, false);
    EdFiltrSklepy = Pole(p, "EdFiltrSklepy", 72, 52, 167);
    SbFiltrSklepy =
        Przycisk(p, "SbFiltrSklepy", Tekst(u"SbFiltrSklepyHint"_s, "Wybierz sklepy"), 240, 52, false);
    SbKasujSklepy =
        Przycisk(p, "SbKasujSklepy", Tekst(u"SbKasujSklepyHint"_s, "Wszystkie sklepy"), 265, 52, true);
    Bv1 = wd::Pionowa(p, "Bv1", 292, 1, 97);

    LblFiltrKontrahent1 = Etykieta(p, "LblFiltrKontrahent1", u"F10"_s, 298, 8, true);
    LblFiltrKontrahent2 = Etykieta(p, "LblFiltrKontrahent2",
                                   Tekst(u"LblFiltrKontrahent2Caption"_s, "Kontrahent:"), 324, 8, false);
    EdFiltrKontrahent = Pole(p, "EdFiltrKontrahent", 428, 3, 185);
    SbFiltrKontrahent = Przycisk(p, "SbFiltrKontrahent",
                                 Tekst(u"SbFiltrKontrahentHint"_s, "Wybierz kontrahenta"), 614, 3, false);
    SbKasujKontrahenta = Przycisk(p, "SbKasujKontrahenta",
                                  Tekst(u"SbKasujKontrahentaHint"_s, "Wszyscy kontrahenci"), 639, 3, true);
    LblOkres1 = Etykieta(p, "LblOkres1", u"F11"_s, 298, 32, true);
    LblOkres2 = Etykieta(p, "LblOkres2", Tekst(u"LblOkres2Caption"_s, "Płatne do:"), 324, 32, false);
    EdOkres = Pole(p, "EdOkres", 428, 27, 210);
    SbOkres = Przycisk(p, "SbOkres", Tekst(u"SbOkresHint"_s, "Wybierz okres"), 639, 27, false);
    LblFiltrKasa1 = Etykieta(p, "LblFiltrKasa1", u"F12"_s, 298, 56, true);
    LblFiltrKasa2 =
        Etykieta(p, "LblFiltrKasa2", Tekst(u"LblFiltrKasa2Caption"_s, "Stanowisko"), 324, 56, false);
    EdFiltrKasa = Pole(p, "EdFiltrKasa", 428, 51, 185);
    SbFiltrKasa =
        Przycisk(p, "SbFiltrKasa", Tekst(u"SbFiltrKasaHint"_s, "Wybierz urządzenie"), 614, 51, false);
    SbKasujKase =
        Przycisk(p, "SbKasujKase", Tekst(u"SbKasujKaseHint"_s, "Wszystkie urządzenia"), 639, 51, true);
    // Stands here only provisionally. When the payment form is offered, UlozFiltry moves the combo
    // onto the line of the cash-register filter, whose caption it borrows.
    CbFiltrFormaPlat = Lista(p, "CbFiltrFormaPlat", {}, 428, 65, 228);
    Bevel1 = wd::Pionowa(p, "Bevel1", 665, 3, 123);

    LblOkresDod1 = Etykieta(p, "LblOkresDod1", u"Ctrl+F10"_s, 670, 5, true);
    LblOkresDod2 = Etykieta(p, "LblOkresDod2", Tekst(u"LblOkresDod2Caption"_s, "Data:"), 728, 5, false);
    EdOkresDod = Pole(p, "EdOkresDod", 832, 4, 201);
    SbOkresDod = Przycisk(p, "SbOkresDod", Tekst(u"SbOkresDodHint"_s, "Wybierz okres"), 1034, 4, false);
    LblOkresPom1 = Etykieta(p, "LblOkresPom1", u"Ctrl+F11"_s, 670, 29, true);
    LblOkresPom2 = Etykieta(p, "LblOkresPom2", Tekst(u"LblOkresPom2Caption"_s, "Data:"), 728, 29, false);
    EdOkresPom = Pole(p, "EdOkresPom", 832, 28, 201);
    SbOkresPom = Przycisk(p, "SbOkresPom", Tekst(u"SbOkresPomHint"_s, "Wybierz okres"), 1034, 28, false);
    LblOpcja = Etykieta(p, "LblOpcja", u"Ctrl+F12"_s, 670, 54, true);
    LblOpcja2 = Etykieta(p, "LblOpcja2", Tekst(u"LblOpcja2Caption"_s, "Status"), 728, 54, false);
    CbFiltrOpcja = Lista(p, "CbFiltrOpcja", {}, 832, 52, 278);
    // Occupies the same place as CbFiltrOpcja and shares its two labels.
    EdStatusSkladniki = Pole(p, "EdStatusSkladniki", 832, 52, 201);
    SbStatusSkladniki = Przycisk(p, "SbStatusSkladniki", {}, 1033, 51, false);

    // The goods filter and the document-lock filter sit side by side on one line, each in its own
    // panel, so they can be hidden or moved separately.
    PanTowar = wd::Panel(p, "PanTowar", 0, 76, 663, 25);
    LblTowar = Etykieta(PanTowar, "LblTowar", u"Ctrl+F5"_s, 8, 4, true);
    LblTowar2 =
        Etykieta(PanTowar, "LblTowar2", Tekst(u"LblTowar2Caption"_s, "Dok. z towarem:"), 60, 4, false);
    EdFiltrTowar = Pole(PanTowar, "EdFiltrTowar", 172, 0, 441);
    SbFiltrTowar =
        Przycisk(PanTowar, "SbFiltrTowar", Tekst(u"SbFiltrTowarHint"_s, "Wybierz towar"), 614, 1, false);
    SbKasujTowar =
        Przycisk(PanTowar, "SbKasujTowar", Tekst(u"SbKasujTowarHint"_s, "Wszystkie towary"), 639, 1, true);
    PanBlokDok = wd::Panel(p, "PanBlokDok", 669, 76, 452, 25);
    LblFiltrBlokadyDok1 = Etykieta(PanBlokDok, "LblFiltrBlokadyDok1", u"Ctrl+F6"_s, 2, 5, true);
    LblFiltrBlokadyDok2 =
        Etykieta(PanBlokDok, "LblFiltrBlokadyDok2",
                 Tekst(u"LblFiltrBlokadyDok2Caption"_s, "Blokady dokumentów:"), 59, 5, false);
    CbFiltrBlokadyDok =
        Lista(PanBlokDok, "CbFiltrBlokadyDok",
              Tekst(u"CbFiltrBlokadyDokItems"_s, "<wszystkie>\nEdycja dla wszystkich\nEdycja na "
                                                 "wyłączność\nBlokada edycji dla wszystkich")
                  .split(u'\n'),
              189, 0, 252);
    LblDostPlatnikiem = Etykieta(p, "LblDostPlatnikiem", u"Ctrl+D"_s, 673, 82, true);
    CbDostPlatnikiem = new QCheckBox(Tekst(u"CbDostPlatnikiemCaption"_s, "Dost. płatnikiem"), p);
    CbDostPlatnikiem->setObjectName(u"CbDostPlatnikiem"_s);
    // Puts the box to the right of its caption, in line with the other filters, where the label
    // comes before the control.
    CbDostPlatnikiem->setLayoutDirection(Qt::RightToLeft);
    CbDostPlatnikiem->setGeometry(S(718), S(82), S(116), S(17));
    LblOdbPlatnikiem = Etykieta(p, "LblOdbPlatnikiem", u"Ctrl+O"_s, 841, 82, true);
    CbOdbPlatnikiem = new QCheckBox(Tekst(u"CbOdbPlatnikiemCaption"_s, "Odb. płatnikiem"), p);
    CbOdbPlatnikiem->setObjectName(u"CbOdbPlatnikiem"_s);
    CbOdbPlatnikiem->setLayoutDirection(Qt::RightToLeft);
    CbOdbPlatnikiem->setGeometry(S(885), S(82), S(116), S(17));

    PanParam5 = wd::Panel(p, "PanParam5", 0, 100, 1121, 24);
    LblFiltrZafakt1 = Etykieta(PanParam5, "LblFiltrZafakt1", u"Ctrl+F4"_s, 8, 4, true);
    LblFiltrZafakt2 = Etykieta(PanParam5, "LblFiltrZafakt2",
                               Tekst(u"LblFiltrZafakt2Caption"_s, "Zafakturowanie:"), 60, 4, false);
    const QStringList fakturowanie =
        Tekst(u"CbFiltrFakturowanieItems"_s, "wszystkie\nluźne\nfakturowane").split(u'\n');
    CbFiltrFakturowanie = Lista(PanParam5, "CbFiltrFakturowanie", fakturowanie, 152, 0, 137);
    LblDrugaOpcja = Etykieta(PanParam5, "LblDrugaOpcja", u"Ctrl+F7"_s, 298, 4, true);
    LblDrugaOpcja2 =
        Etykieta(PanParam5, "LblDrugaOpcja2", Tekst(u"LblDrugaOpcja2Caption"_s, "Rodzaj"), 348, 4, false);
    // The combo starts with the same entries as the invoicing filter.
    CbFiltrDrugaOpcja = Lista(PanParam5, "CbFiltrDrugaOpcja", fakturowanie, 456, 0, 207);
    // The numbering is the reverse of most pairs: LblKontoBank2 holds the key and LblKontoBank the
    // caption. The table of lines below lists them in that order.
    LblKontoBank2 = Etykieta(PanParam5, "LblKontoBank2", u"Ctrl+F3"_s, 670, 4, true);
    LblKontoBank =
        Etykieta(PanParam5, "LblKontoBank", Tekst(u"LblKontoBankCaption"_s, "Konto:"), 718, 4, false);
    EdFiltrKontoBank = Pole(PanParam5, "EdFiltrKontoBank", 768, 0, 289);
    SbFiltrKontoBank = Przycisk(PanParam5, "SbFiltrKontoBank",
                                Tekst(u"SbFiltrKontoBankHint"_s, "Wybierz konta bankowe"), 1058, 1, false);
    SbKasujKontaBank = Przycisk(PanParam5, "SbKasujKontaBank",
                                Tekst(u"SbKasujKontaBankHint"_s, "Wszystkie konta bankowe"), 1083, 1, true);
    // The dividing line of the bank-account filter spans its own panel; a line reaching above it would be
    // cut by the panel's edge.
    Bevel2 = wd::Pionowa(PanParam5, "Bevel2", 665, 0, 24);

    // The design distances suit the design font; a wider one must not run a key into its caption or a
    // caption under its control, so each moves right as far as needed, the control keeping its right edge.
    const std::initializer_list<std::array<QWidget*, 3>> linie{
        {LblFiltrMagazyn1, LblFiltrMagazyn2, CbFiltrMagazyn},
        {LblFiltrAktywne1, LblFiltrAktywne2, CbFiltrAktywne},
        {LblFiltrSklepy1, LblFiltrSklepy2, EdFiltrSklepy},
        {LblFiltrKontrahent1, LblFiltrKontrahent2, EdFiltrKontrahent},
        {LblOkres1, LblOkres2, EdOkres},
        {LblFiltrKasa1, LblFiltrKasa2, EdFiltrKasa},
        {LblFiltrKasa1, LblFiltrKasa2, CbFiltrFormaPlat},
        {LblOkresDod1, LblOkresDod2, EdOkresDod},
        {LblOkresPom1, LblOkresPom2, EdOkresPom},
        {LblOpcja, LblOpcja2, CbFiltrOpcja},
        {LblOpcja, LblOpcja2, EdStatusSkladniki},
        {LblTowar, LblTowar2, EdFiltrTowar},
        {LblFiltrBlokadyDok1, LblFiltrBlokadyDok2, CbFiltrBlokadyDok},
        {LblFiltrZafakt1, LblFiltrZafakt2, CbFiltrFakturowanie},
        {LblDrugaOpcja, LblDrugaOpcja2, CbFiltrDrugaOpcja},
        {LblKontoBank2, LblKontoBank, EdFiltrKontoBank}};
    // At scale 1, a key at x 8 and 20 wide has right() 27, so a caption designed for x 28 moves to
    // 27 + 1 + 4 = 32. The added 1 is there because right() is the last pixel inside a QRect.
    // Lines that share labels appear twice; on the second pass the caption already stands far
    // enough right and stays.
    for (const auto& [klawisz, opis, kontrolka] : linie) {
        opis->move(std::max(opis->x(), klawisz->geometry().right() + 1 + S(4)), opis->y());
        const int lewa = std::max(kontrolka->x(), opis->geometry().right() + 1 + S(4));
        // The width is worked out from the old right edge before the geometry changes. A combo at
        // 144 and 145 wide, pushed to 156, becomes 289 - 156 = 133 wide.
        kontrolka->setGeometry(lewa, kontrolka->y(), kontrolka->geometry().right() + 1 - lewa,
                               kontrolka->height());
    }

    for (QWidget* k : std::initializer_list<QWidget*>{
             CbFiltrMagazyn, CbFiltrAktywne, EdFiltrKontrahent, EdOkres, EdFiltrKasa, CbFiltrFormaPlat,
             EdOkresDod, EdOkresPom, CbFiltrOpcja, EdStatusSkladniki, EdFiltrSklepy, EdFiltrTowar,
             CbFiltrBlokadyDok, CbFiltrFakturowanie, CbFiltrDrugaOpcja, EdFiltrKontoBank, CbDostPlatnikiem,
             CbOdbPlatnikiem})
        PowiazZmiane(k);
    const std::initializer_list<QWidget*> kolejnosc{
        CbFiltrMagazyn,  CbFiltrAktywne,    EdFiltrKontrahent, EdOkres,       EdFiltrKasa, CbFiltrFormaPlat,
        EdOkresDod,      EdOkresPom,        CbFiltrOpcja,      EdFiltrSklepy, PanTowar,    CbDostPlatnikiem,
        CbOdbPlatnikiem, EdStatusSkladniki, PanParam5,         PanBlokDok};
    // Each call places one control after another in the Tab chain, so the pairs have to be set
    // from first to last. The loop stops at the last but one, because it also reads the next
    // element.
    for (auto k = kolejnosc.begin(); k + 1 != kolejnosc.end(); ++k)
        QWidget::setTabOrder(*k, *(k + 1));
}

// Goes through the columns group by group and asks the list twice about most of them: whether it
// can give the column and whether it shows it at first. What it cannot give is removed from the
// header, not hidden. Columns known only to the list are added at the end, after the removals.
void TFmQORWykazDokumentowBase::DopasujKolumny()
{
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    TMSections& sekcje = Header->GetSections();
    auto sekcja = [&](const QString& nazwa) { return sekcje.Find(nazwa); };
    // A column the list can give takes the list's title and is shown when the list shows it at first.
    auto zTytulem = [&](const char* nazwa, const QString& dostepny, const QString& domyslny) {
        if (TMSection* s = sekcja(QString::fromLatin1(nazwa))) {
            if (dostepny.isEmpty()) {
                sekcje.Remove(s);
                return;
            }
            // The list's wording replaces the table's title, because the same column means
            // different amounts or dates in different lists.
            s->SetTitle(dostepny);
            // The list's title may be longer than the design title the width was made for.
            const QFontMetrics miary = Header->fontMetrics();
            // A title 140 pixels wide with an average character of 7 needs 140 + 14 = 154, so a
            // column of 90 grows to 154. A column that is already wider keeps its width.
            s->SetWidth(
                std::max(s->GetWidth(), miary.horizontalAdvance(dostepny) + 2 * miary.averageCharWidth()));
            // Only the emptiness of domyslny matters; its text is never shown. Callers with a
            // plain flag therefore pass the title or an empty string.
            s->SetVisible(!domyslny.isEmpty());
        }
    };
    // The same choice for columns whose title does not come from the list: two flags instead of
    // two texts.
    auto takNie = [&](const char* nazwa, bool dostepna, bool domyslna) {
        if (TMSection* s = sekcja(QString::fromLatin1(nazwa))) {
            if (!dostepna)
                sekcje.Remove(s);
            else
                s->SetVisible(domyslna);
        }
    };
    // Removes the named columns when jest is false and otherwise leaves them, visibility included,
    // as they are.
    auto zostaw = [&](std::initializer_list<const char*> nazwy, bool jest) {
        if (!jest)
            for (const char* n : nazwy)
                UsunSekcje(n);
    };

    // From here on the section answers to SklepDokId, and a search for DokId no longer finds it.
    if (CzySklepowe())
        if (TMSection* s = sekcja(u"DokId"_s))
            s->SetName(u"SklepDokId"_s);

    bool p1, p2, p3, kolejnosc, aktywne;
    QString t1, t2, t3;
    // An empty title means that the list does not offer that amount. One flag, aktywne, decides
    // the starting visibility of all three settlement columns.
    JakPokazacRozliczenia(p1, p2, p3, t1, t2, t3, kolejnosc, aktywne);
    const bool obie = !t1.isEmpty() && !t2.isEmpty();
    zTytulem("DoZaplaty", t1, aktywne ? t1 : QString());
    zTytulem("Zaplacono", t2, aktywne ? t2 : QString());
    const QString pozostalo = wd::Tekst(u"Pozostalo"_s, "Pozostało");
    // What remains is the difference of the other two amounts, so the column stays only when both
    // are offered. Otherwise the empty first text removes it, whatever the second one says.
    zTytulem("Pozostalo", obie ? pozostalo : QString(), aktywne ? pozostalo : QString());
    // Both sections exist here, as their titles are not empty, so the indexes are real ones. With
    // DoZaplaty at 13 and Zaplacono at 14, the latter moves to 13; if it already stands first,
    // nothing moves.
    if (kolejnosc && obie) {
        const int doZaplaty = sekcje.IndexOf(sekcja(u"DoZaplaty"_s));
        const int zaplacono = sekcje.IndexOf(sekcja(u"Zaplacono"_s));
        if (doZaplaty < zaplacono)
            sekcje.Move(zaplacono, doZaplaty);
    }
    bool v1, v2, v3, aktywneVat;
    QString tv1, tv2, tv3;
    // The VAT amounts follow the same rules, with titles and a visibility flag of their own.
    JakPokazacRozliczeniaVAT(v1, v2, v3, tv1, tv2, tv3, aktywneVat);
    const bool obieVat = !tv1.isEmpty() && !tv2.isEmpty();
    zTytulem("DoZaplatyPodatek", tv1, aktywneVat ? tv1 : QString());
    zTytulem("ZaplaconoPodatek", tv2, aktywneVat ? tv2 : QString());
    const QString pozostaloVat = wd::Tekst(u"PozostaloVAT"_s, "Pozostało VAT");
    zTytulem("PozostaloPodatek", obieVat ? pozostaloVat : QString(), aktywneVat ? pozostaloVat : QString());
    bool kwota6 = false;
    // Walks the list's additional amounts until Kwota6 turns up or the list has no more. Without
    // both VAT amounts the loop does not start and the column below is removed.
    for (int i = 0; obieVat && !kwota6; ++i) {
        bool flaga = false;
        QString wyrazenie, nazwa2, pole, naglowek;
        int kolumna = -1;
        if (!lista.KwotaDod(i, flaga, wyrazenie, nazwa2, pole, naglowek, kolumna))
            break;
        kwota6 = pole == u"Kwota6"_s;
    }
    takNie("PozostaloMinVATMPP", obieVat && kwota6, aktywneVat);

    QString d[7], a[7];
    bool odlicz = false;
    // The seven strings are matched by position with the names in kwoty. Vat comes last there,
    // although the column table has it before NettoDet. The true call fills the titles shown at
    // first, the false call the available ones.
    lista.WidoczneKolumnyKwot(true, d[0], d[1], d[2], d[3], d[4], d[5], d[6], odlicz);
    lista.WidoczneKolumnyKwot(false, a[0], a[1], a[2], a[3], a[4], a[5], a[6], odlicz);
    const char* kwoty[] = {"PrzychBrutto", "RozchBrutto", "Netto", "Brutto", "NettoDet", "BruttoDet", "Vat"};
    for (int i = 0; i < 7; ++i)
        zTytulem(kwoty[i], a[i], d[i]);
    // Handles two columns that the list reports together. The question is asked with true for the
    // starting titles and with false for the available ones, and each column then goes through
    // zTytulem.
    auto para = [&](const char* n1, const char* n2, auto&& pytanie) {
        QString d1, d2, a1, a2;
        pytanie(true, d1, d2);
        pytanie(false, a1, a2);
        zTytulem(n1, a1, d1);
        zTytulem(n2, a2, d2);
    };
    para("NettoMag", "BruttoMag", [&](bool f, QString& x, QString& y) { lista.WidoczneKolumnyMag(f, x, y); });
    para("DataDod", "DataPom", [&](bool f, QString& x, QString& y) { lista.WidoczneKolumnyDat(f, x, y); });
    para("DniDoZakRekl", "WIleDniZakRekl",
         [&](bool f, QString& x, QString& y) { lista.WidoczneKolumnyDni(f, x, y); });
    para("RabatProc", "RabatCalosciowy",
         [&](bool f, QString& x, QString& y) { lista.WidoczneKolumnyRabatu(f, x, y); });
    para("MarzaProc", "MarzaKwot",
         [&](bool f, QString& x, QString& y) { lista.WidoczneKolumnyMarzy(f, x, y); });

    // The argument follows the same convention as above: false asks whether the column is
    // available, true whether it is shown at first.
    takNie("TerminPlat", lista.CzyKolumnaTerminuPlat(false), lista.CzyKolumnaTerminuPlat(true));
    // The text typeid gives differs between compilers, so the class name is searched for inside it
    // and not compared whole. For that list DataPlat and FormaPlat keep the state the column table
    // gave them.
    if (!QByteArray(typeid(lista).name()).contains("TDmQORListaFakturNierozliczonych")) {
        bool druga = false;
        const bool dostepne = lista.CzyKolumnyPlatnosci(druga, false);
        const bool domyslne = lista.CzyKolumnyPlatnosci(druga, true);
        takNie("DataPlat", dostepne, domyslne);
        takNie("FormaPlat", dostepne, domyslne);
    }
    int typAutora = 0;
    takNie("Kasjer", lista.PodajTypDokumentuAutora(typAutora), true);
    for (int n = 1; n <= 8; ++n) {
        bool widoczna = false;
        const QString tytul = lista.NazwaOpcji(n, widoczna);
        // Kept in a variable because zTytulem receives a bare pointer into it; it must live until
        // the call on the next line ends.
        const QByteArray nazwa = "Opcja" + QByteArray::number(n);
        zTytulem(nazwa.constData(), tytul, widoczna ? tytul : QString());
    }
    bool razemWidoczna = false;
    const QString razem = lista.NazwaRazem(razemWidoczna);
    zTytulem("Razem", razem, razemWidoczna ? razem : QString());
    zostaw({"NrFaktury"}, lista.CzyNrFaktury());
    zostaw({"NazwaKontaBankowego", "NumerKontaBankowego", "NazwaBanku", "AdresBanku"},
           CzyFiltrKontaBankowego());

    // The value used if the call leaves it alone. Only 3 selects the printer titles; any other
    // kind is titled as a cash register.
    int rodzaj = 1;
    if (!CzyKolumnyKasy(rodzaj)) {
        zostaw({"NazwaKasy", "NumerKasy"}, false);
    } else {
        const bool drukarka = rodzaj == 3;
        if (TMSection* s = sekcja(u"NazwaKasy"_s))
            s->SetTitle(drukarka ? wd::Tekst(u"Drukarka"_s, "Drukarka") : wd::Tekst(u"Kasa"_s, "Kasa"));
        if (TMSection* s = sekcja(u"NumerKasy"_s))
            s->SetTitle(drukarka ? wd::Tekst(u"NrDrukarki"_s, "Nr drukarki")
                                 : wd::Tekst(u"NrKasy"_s, "Nr kasy"));
    }

    // Appended at the right end; a name the header already has stays as it is.
    auto dodaj = [&](const QString& nazwa, const QString& tytul, int szerokosc, Qt::Alignment w,
                     bool widoczna) {
        if (!sekcja(nazwa))
            sekcje.Add(nazwa, tytul, szerokosc, widoczna, true, w);
    };
    // Every number is asked about, because an empty title skips only that one: texts 1 and 7 alone
    // give the columns Tekst1 and Tekst7.
    for (int n = 1; n <= 254; ++n) {
        bool widoczny = false;
        const QString tytul = lista.NazwaTekstu(n, widoczny);
        if (!tytul.isEmpty())
            dodaj(u"Tekst"_s + QString::number(n), tytul, 160, Qt::AlignLeft | Qt::AlignVCenter, widoczny);
    }
    // Has no upper limit of its own and ends when KwotaDod returns false. The variables are
    // declared inside, so nothing is carried over from one amount to the next.
    for (int i = 0;; ++i) {
        bool flaga = false;
        QString wyrazenie, nazwa2, pole, naglowek;
        int kolumna = -1;
        if (!lista.KwotaDod(i, flaga, wyrazenie, nazwa2, pole, naglowek, kolumna))
            break;
        // The list's flag tells whether the column is shown at start.
        dodaj(pole, naglowek, 100, Qt::AlignRight | Qt::AlignBottom, flaga);
    }
    for (int i = 0;; ++i) {
        TDmQORListaDokumentowBase::TKolumnaPowiazana opis;
        TMacSetOfIntegers typy;
        if (!lista.PodajKolumnyPowiazane(i, false, opis, typy))
            break;
        // A linked column that is not available is skipped without ending the loop; only a false
        // from PodajKolumnyPowiazane ends it.
        if (opis.Dostepna)
            dodaj(opis.Pole, opis.Naglowek, 120, Qt::AlignLeft | Qt::AlignVCenter, opis.NaStart);
    }
    QString pole, naglowek;
    bool ukryta = false;
    if (lista.PodajNazwyPowiazanych(pole, naglowek, ukryta)) {
        // The column may already stand in the header. Title, width, alignment and visibility are
        // set below in either case, so a found column ends up like a new one.
        TMSection* s = sekcja(pole);
        if (!s)
            s = sekcje.Add(pole, naglowek, 120);
        s->SetName(pole);
        s->SetTitle(naglowek);
        s->SetWidth(120);
        s->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        s->SetVisible(!ukryta);
    }
}

// Shows the filters this list supports, closes the gaps between them and sets the panel's height
// to match. In design units two lines take 57, three 81 and four 105, and the additional panel
// adds 24. The height grows step by step in wysokosc, and later steps test its value, so their
// order cannot be changed freely.
void TFmQORWykazDokumentowBase::UlozFiltry()
{
    using wd::Pokaz, wd::PrzeniesNa;
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    int rodzajKontrahenta = 0;
    const bool kontrahent = lista.PodajRodzajKontrahenta(rodzajKontrahenta);
    Pokaz(
        {LblFiltrKontrahent1, LblFiltrKontrahent2, EdFiltrKontrahent, SbFiltrKontrahent, SbKasujKontrahenta},
        kontrahent);
    if (!kontrahent)
        for (const char* n : {"NazwaKontrahenta", "SkrotKontrahenta", "NIPKontrahenta",
                              "CharakterKontrahenta", "BankKontrahenta", "KontoKontrahenta"})
            UsunSekcje(n);

    // The shop filter is moved to the warehouse line in any case; only what is shown depends on
    // the kind of list. The field moves before its buttons, because they take their position from
    // it.
    PrzeniesNa(LblFiltrSklepy1, LblFiltrMagazyn1);
    PrzeniesNa(LblFiltrSklepy2, LblFiltrMagazyn2);
    PrzeniesNa(EdFiltrSklepy, CbFiltrMagazyn);
    PrzeniesNa(SbFiltrSklepy, EdFiltrSklepy);
    PrzeniesNa(SbKasujSklepy, EdFiltrSklepy);
    const bool sklepowe = CzySklepowe();
    Pokaz({LblFiltrSklepy1, LblFiltrSklepy2, EdFiltrSklepy, SbFiltrSklepy, SbKasujSklepy}, sklepowe);
    Pokaz({LblFiltrMagazyn1, LblFiltrMagazyn2, CbFiltrMagazyn}, !sklepowe);
    if (!sklepowe)
        UsunSekcje("NrSklepu");

    const bool dataPom = CzyJestDataPom();
    Pokaz({LblOkresDod1, LblOkresDod2, EdOkresDod, SbOkresDod}, CzyJestDataDod());
    Pokaz({LblOkresPom1, LblOkresPom2, EdOkresPom, SbOkresPom}, dataPom);

    // Becomes true when the status line cannot move up because the second extra date holds the
    // line above.
    bool trzeciaLinia = false;
    const bool opcja = CzyFiltrOpcji();
    if (opcja) {
        Pokaz({LblOpcja, LblOpcja2, CbFiltrOpcja}, true);
        if (dataPom) {
            trzeciaLinia = true;
        } else {
            // Without the second extra date its line is free, so the status filter moves up from
            // design y 54 to 29 and needs no third line.
            PrzeniesNa(LblOpcja, LblOkresPom1);
            PrzeniesNa(LblOpcja2, LblOkresPom2);
            PrzeniesNa(CbFiltrOpcja, EdOkresPom);
        }
    } else {
        CbFiltrOpcja->hide();
    }
    // Works like the option filter and uses the same labels, but with a field and a button in
    // place of the combo.
    const bool skladniki = CzyFiltrSkladnikow();
    if (skladniki) {
        Pokaz({LblOpcja, LblOpcja2, EdStatusSkladniki, SbStatusSkladniki}, true);
        if (dataPom) {
            trzeciaLinia = true;
        } else {
            PrzeniesNa(LblOpcja, LblOkresPom1);
            PrzeniesNa(LblOpcja2, LblOkresPom2);
            PrzeniesNa(EdStatusSkladniki, EdOkresPom);
            PrzeniesNa(SbStatusSkladniki, EdOkresPom);
        }
    } else {
        Pokaz({SbStatusSkladniki, EdStatusSkladniki}, false);
    }
    // The labels serve both filters, so they go only when neither is there.
    if (!opcja && !skladniki)
        Pokaz({LblOpcja, LblOpcja2}, false);

    int wysokosc = S(57);
    int rodzaj = 1;
    // The cash register and the payment form share one line and one caption. The cash register
    // comes first: when it applies, the payment form is not asked about at all.
    if (CzyFiltrKasy(rodzaj)) {
        Pokaz({LblFiltrKasa1, LblFiltrKasa2, EdFiltrKasa, SbFiltrKasa, SbKasujKase}, true);
        LblFiltrKasa2->setText(rodzaj == 3 ? wd::Tekst(u"LblFiltrKasa2Drukarka"_s, "Drukarka:")
                                           : wd::Tekst(u"LblFiltrKasa2Kasa"_s, "Kasa:"));
        CbFiltrFormaPlat->hide();
        wysokosc = S(81);
    } else if (CzyFiltrFormyPlatnosci()) {
        Pokaz({LblFiltrKasa1, LblFiltrKasa2, CbFiltrFormaPlat}, true);
        LblFiltrKasa2->setText(wd::Tekst(u"LblFiltrKasa2FormaPlat"_s, "Forma płat.:"));
        Pokaz({EdFiltrKasa, SbFiltrKasa, SbKasujKase}, false);
        // Brings the combo from its provisional place to the height of the hidden cash-register
        // field.
        PrzeniesNa(CbFiltrFormaPlat, EdFiltrKasa);
        wysokosc = S(81);
    } else {
        Pokaz({LblFiltrKasa1, LblFiltrKasa2, EdFiltrKasa, SbFiltrKasa, SbKasujKase, CbFiltrFormaPlat}, false);
    }
    LblFiltrKasa2->adjustSize();
    // The left and right halves share the third line, so a status filter there adds nothing when
    // the cash-register line has already raised the height to 81.
    if (trzeciaLinia)
        wysokosc = S(81);

    const bool towar = CzyFiltrTowaru();
    const bool blokady = CzyFiltrBlokad();
    if (towar || blokady) {
        Pokaz({PanTowar, LblTowar, LblTowar2, EdFiltrTowar, SbFiltrTowar, SbKasujTowar}, towar);
        if (blokady)
            Pokaz({PanBlokDok, CbFiltrBlokadyDok, LblFiltrBlokadyDok1, LblFiltrBlokadyDok2}, true);
        // With two lines used, the goods and lock panels move up from 76 to 52 as the third line,
        // and the height becomes 81. With three used they stay at 76 as the fourth, and it becomes
        // 105. The else matters: a height just raised to 81 must not be raised again.
        if (wysokosc == S(57)) {
            wysokosc = S(81);
            if (towar)
                PanTowar->move(PanTowar->x(), S(52));
            if (blokady)
                PanBlokDok->move(PanBlokDok->x(), S(52));
            // The line was drawn for three rows of filters; shortened, it ends about where the
            // goods panel now begins.
            Bv1->resize(Bv1->width(), S(52));
        } else if (wysokosc == S(81)) {
            wysokosc = S(105);
        }
    }
    if (!towar)
        Pokaz({PanTowar, LblTowar, LblTowar2, EdFiltrTowar, SbFiltrTowar, SbKasujTowar}, false);
    if (!blokady)
        Pokaz({PanBlokDok, CbFiltrBlokadyDok, LblFiltrBlokadyDok1, LblFiltrBlokadyDok2}, false);

    Pokaz({LblDrugaOpcja, LblDrugaOpcja2, CbFiltrDrugaOpcja}, CzyFiltrDrugiejOpcji());
    Pokaz({LblFiltrZafakt1, LblFiltrZafakt2, CbFiltrFakturowanie}, CzyFiltrFakturowania());
    Pokaz({LblKontoBank2, LblKontoBank, EdFiltrKontoBank, SbFiltrKontoBank, SbKasujKontaBank, Bevel2},
          CzyFiltrKontaBankowego());
    // The additional panel always comes last. At scale 1 a height of 81 grows to 105, and the
    // panel, 24 high, lands at 105 - 24 - 4 = 77, which leaves 4 below it.
    if (CzyPanelDodatkowy()) {
        wysokosc += S(24);
        PanParam5->show();
        PanParam5->move(PanParam5->x(), wysokosc - PanParam5->height() - S(4));
        // Continues the upper dividing line inside the panel. The x can be taken over as it is
        // because the panel starts at 0.
        Bevel2->move(Bevel1->x(), Bevel2->y());
    } else {
        PanParam5->hide();
    }
    PanFiltry->setFixedHeight(wysokosc);
    // The dividing line ends above the panel's lower edge, however few lines the panel has.
    Bevel1->resize(Bevel1->width(), std::min(S(123), wysokosc - 2 * Bevel1->y()));
    PanFiltry->show();

    if (!lista.CzyKolumnyPlatnika(false)) {
        UsunSekcje("NazwaPlatnika");
        UsunSekcje("NIPPlatnika");
    }
    // Comes last because the payer line is inserted into a finished layout: UlozFiltryPlatnika
    // shifts lines already placed and adds to the height set above.
    const bool platnik = CzyFiltrPlatnika();
    Pokaz({LblDostPlatnikiem, LblOdbPlatnikiem, CbDostPlatnikiem, CbOdbPlatnikiem}, platnik);
    CbDostPlatnikiem->setEnabled(platnik);
    CbOdbPlatnikiem->setEnabled(platnik);
    if (platnik)
        UlozFiltryPlatnika();
}

// Inserts a line for the two payer boxes right under the contractor. With the contractor's label
// at design y 8, the new line stands at 32, and what was on that line and below it moves down by
// 24. The four controls are placed from left to right, each measured from the right edge of the
// one before, so a longer translation pushes the rest along.
void TFmQORWykazDokumentowBase::UlozFiltryPlatnika()
{
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    const int g4 = S(4), g20 = S(20), d = S(24);
    const int gora = LblFiltrKontrahent1->y() + d;
    LblDostPlatnikiem->move(LblFiltrKontrahent1->x(), gora);
    CbDostPlatnikiem->move(LblDostPlatnikiem->geometry().right() + 1 + g4, gora);
    LblOdbPlatnikiem->move(CbDostPlatnikiem->geometry().right() + 1 + g20, gora);
    CbOdbPlatnikiem->move(LblOdbPlatnikiem->geometry().right() + 1 + g4, gora);
    // Shifts by the current position, not to a fixed one, so what UlozFiltry has already moved
    // keeps its place relative to the others. A second run would shift the lines again; Zbuduj's
    // flag prevents that.
    for (QWidget* k : std::initializer_list<QWidget*>{LblOkres1, LblOkres2, EdOkres, SbOkres, LblFiltrKasa1,
                                                      LblFiltrKasa2, CbFiltrFormaPlat, PanTowar})
        k->move(k->x(), k->y() + d);
    // The height read here is the one UlozFiltry has just fixed, so the panel grows by exactly the
    // inserted line.
    PanFiltry->setFixedHeight(PanFiltry->height() + d);
}
