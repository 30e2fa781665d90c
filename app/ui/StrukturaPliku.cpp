/*
 * Builds and runs one import-structure dialog in two variants, goods or contractors, chosen by
 * FRodzaj. The constructor creates the controls, then Wypelnij writes the given options into them,
 * and each showing from code passes through FormShow, which turns the stored separator into a
 * radio button. CBTypPlikuChange is the hub: it enables, greys or overwrites the other controls to
 * suit the selected file kind, and it is called again whenever values have been loaded. PodajWynik
 * goes the other way and turns the controls back into options. The field and VAT editors opened
 * from the button bar work directly on the lists that FOtoczenie points to.
 */
#include "app/ui/StrukturaPliku.h"

#include "app/ui/Frm_PolaStd.h"
#include "app/ui/SiatkaEdycji.h"
#include "app/ui/WygladPol.h"
#include "app/ui/frm_OpisStawek.h"
#include "app/ui/frm_Pola.h"
#include "framework/ui/LiczbaZPola.h"
#include "platform/korvel/MacListOfIntegers.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <iterator>
#include <span>

using namespace Qt::StringLiterals;

namespace StrukturaPliku_detail
{

// The four file kinds are positions in CBTypPliku and at the same time the values stored in
// TOpcje::TypPliku, so the combo's items must stay in this order.
constexpr int PlikWlasny = 0;
constexpr int PlikZSeparatorem = 1;
constexpr int PlikStalejSzerokosci = 2;
constexpr int PlikDbf = 3;
// UTF-8 is the one listed code page whose stored value differs from its place in the list: it is
// stored as 7 but stands at position 4. The four before it use their position, 0 to 3, as the
// value.
constexpr int PlTypeUtf8 = 7;
constexpr int PozycjaUtf8 = 4;
// The pages the list does not offer but stored options may hold: shown by their names while they are the
// stored choice, so that confirming the window keeps how the next file is read.
constexpr const char16_t* StronyPozaLista[] = {u"DOS", u"LOGIC", u"CSK"};
// The stored value that belongs to the first entry of StronyPozaLista; the rest follow one by one,
// so 4 is "DOS", 5 is "LOGIC" and 6 is "CSK".
constexpr int PierwszaPozaLista = 4;
// The open end of the line range, equal to the default of TOpcje::DoLinii and the largest number
// the six digits of a line field can hold.
constexpr int OstatniaLinia = 999999;

// One row of the value group: the object names of its edit and label, the caption, and the text
// used for the own format. The row's place in its table is also its index in EdycjeWartosci,
// EtykietyWartosci and TOpcje::Wartosci, so moving a row changes the meaning of stored options.
struct TWartosc {
    const char16_t* Pole;
    const char16_t* Etykieta;
    const char16_t* Opis;
    // What the own format writes for it.
    const char16_t* Wlasny;
};

// The goods types in the order of their controls, top to bottom.
const TWartosc TypyTowaru[] = {
    {u"EdPoleTypTowarZwy", u"LbTowarZwykly", u"Towar-zwykły:", u"0"},
    {u"EdPoleTypTowarPra", u"LbPrasa", u"Prasa:", u"11"},
    {u"EdPoleTypTowarPal", u"LbPaliwo", u"Paliwo:", u"12"},
    {u"EdPoleTypTowarKar", u"LbKarton", u"Karton:", u"13"},
    {u"EdPoleTypTowarWin", u"LbWinieta", u"Winieta:", u"14"},
    {u"EdPoleTypTowarZestaw", u"LbZestaw", u"Zestaw", u"15"},
    {u"EdPoleTypTowarReceptura", u"LbReceptura", u"Receptura", u"16"},
    {u"EdPoleTypOpakowanie", u"LbOpakowanie", u"Opakowanie:", u"1"},
    {u"EdPoleTypUsluga", u"LbUsluga", u"Usługa:", u"2"},
    {u"EdPoleTypPrepaid", u"LbPrepaid", u"Prepaid:", u"3"},
};

// The own format writes "1" for each of these, because every kind of contractor has a field of its
// own there, while the goods types above are told apart by different codes.
const TWartosc RodzajeKontrahenta[] = {
    {u"EdPoleDostawca", u"LbDostawca", u"Dostawca:", u"1"},
    {u"EdPoleOdbiorca", u"LbOdbiorca", u"Odbiorca:", u"1"},
    {u"EdPoleProducent", u"LbProducent", u"Producent:", u"1"},
    {u"EdPoleSklep", u"LbSklep", u"Sklep:", u"1"},
};

// Any kind other than RodzajTowary gets the contractor table. The span points into constant arrays
// of this file, so it stays valid for the whole run.
std::span<const TWartosc> Wartosci(int rodzaj)
{
    if (rodzaj == TStrukturaPliku::RodzajTowary)
        return TypyTowaru;
    return RodzajeKontrahenta;
}

// Returns the control it was given, so that a control can be created, named and stored in its
// member in one expression.
template <class T> T* Nazwany(T* kontrolka, const QString& nazwa)
{
    kontrolka->setObjectName(nazwa);
    return kontrolka;
}

// The first alternative of the pattern takes up to three digits, the empty text included, and the
// second takes four to six with an optional blank before the last three. An empty field can
// therefore be left, and readers must go through NumerLinii with a default.
QLineEdit* Linia(QWidget* rodzic, const QString& nazwa)
{
    auto* pole = Nazwany(new QLineEdit(rodzic), nazwa);
    // Digits only, at most six, grouped by a blank as a clerk types them ("123 456").
    pole->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,3}|[0-9]{1,3} ?[0-9]{3}"_s), pole));
    pole->setMaxLength(DlugoscPolaLiczby(0, 999'999));
    return pole;
}

// The line number an edit shows: its trimmed text, or the default when that is no number.
int NumerLinii(const QLineEdit* pole, int domyslny)
{
    return CalkowitaZPola(pole->text()).value_or(domyslny);
}

} // namespace StrukturaPliku_detail

using namespace StrukturaPliku_detail;

// The order matters: Wypelnij uses the control pointers that Zbuduj sets, and the colours it gives
// the edits must come after the common look has been applied. FOtoczenie is a copy, but the
// pointers in it are not owned, so the lists behind them must outlive the window.
TStrukturaPliku::TStrukturaPliku(int rodzaj, const TOpcje& opcje, const TOtoczenie& otoczenie, QWidget* owner)
    : QDialog(owner), FRodzaj(rodzaj), FOtoczenie(otoczenie)
{
    Zbuduj();
    TQORBazaDanych::ZastosujNowyWygladKontrolek(this, 1);
    Wypelnij(opcje);
}

TStrukturaPliku::~TStrukturaPliku() = default;

// Creates all controls for the kind in FRodzaj and connects them only at the end. CBFormatCen,
// LabelFormatCen and GBTowInne are made for goods alone and stay null for contractors, which is
// why other methods test CBFormatCen before using it.
void TStrukturaPliku::Zbuduj()
{
    const bool towary = FRodzaj == RodzajTowary;
    setObjectName(towary ? u"frm_StrukturaPlikuTow"_s : u"frm_StrukturaPlikuKontr"_s);
    setWindowTitle(towary ? u"Struktura pliku importu towarów"_s : u"Struktura pliku importu kontrahentów"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont czcionka(u"MS Sans Serif"_s);
    czcionka.setPixelSize(13);
    setFont(czcionka);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* panel = new QWidget(this);
    panel->setObjectName(u"Panel"_s);
    auto* siatka = new QGridLayout(panel);
    uklad->addWidget(panel, 1);

    auto* typ = new QHBoxLayout;
    typ->addWidget(new QLabel(u"Typ pliku importu"_s, panel));
    CBTypPliku = Nazwany(new QComboBox(panel), u"CBTypPliku"_s);
    CBTypPliku->addItems({u"Plik w formacie programu Trelvo"_s, u"Plik tekstowy z separatorem pól"_s,
                          u"Plik tekstowy ze stałą szerokością kolumn"_s, u"Plik formatu DBase III"_s});
    typ->addWidget(CBTypPliku, 1);
    siatka->addLayout(typ, 0, 0, 1, 2);

    GBSeparatory = Nazwany(new QGroupBox(u"Separator"_s, panel), u"GBSeparatory"_s);
    auto* separatory = new QHBoxLayout(GBSeparatory);
    rbTabulator = Nazwany(new QRadioButton(u"&tabulator"_s, GBSeparatory), u"rbTabulator"_s);
    rbSrednik = Nazwany(new QRadioButton(u"ś&rednik"_s, GBSeparatory), u"rbSrednik"_s);
    rbBrakSeparatora = Nazwany(new QRadioButton(u"&brak"_s, GBSeparatory), u"rbBrakSeparatora"_s);
    rbInny = Nazwany(new QRadioButton(u"&inny"_s, GBSeparatory), u"rbInny"_s);
    EdInnySeparator = Nazwany(new QLineEdit(GBSeparatory), u"EdInnySeparator"_s);
    for (QWidget* w : {static_cast<QWidget*>(rbTabulator), static_cast<QWidget*>(rbSrednik),
                       static_cast<QWidget*>(rbBrakSeparatora), static_cast<QWidget*>(rbInny)})
        separatory->addWidget(w);
    separatory->addWidget(EdInnySeparator, 1);
    siatka->addWidget(GBSeparatory, 1, 0, 1, 2);

    GBZnaczeniaPolaStatus =
        Nazwany(new QGroupBox(u"Wartości pola \"Status\""_s, panel), u"GBZnaczeniaPolaStatus"_s);
    auto* status = new QFormLayout(GBZnaczeniaPolaStatus);
    LbAktywny = Nazwany(new QLabel(u"Aktywny:"_s, GBZnaczeniaPolaStatus), u"LbAktywny"_s);
    LbUsuniety = Nazwany(new QLabel(u"Usunięty:"_s, GBZnaczeniaPolaStatus), u"LbUsuniety"_s);
    EdPoleAktywny = Nazwany(new QLineEdit(GBZnaczeniaPolaStatus), u"EdPoleAktywny"_s);
    EdPoleUsuniety = Nazwany(new QLineEdit(GBZnaczeniaPolaStatus), u"EdPoleUsuniety"_s);
    status->addRow(LbAktywny, EdPoleAktywny);
    status->addRow(LbUsuniety, EdPoleUsuniety);

    GrupaWartosci =
        towary ? Nazwany(new QGroupBox(u"Wartości pola \"Typ towaru\""_s, panel), u"GBPoleTypTowaru"_s)
               : Nazwany(new QGroupBox(u"Wartości pól"_s, panel), u"GBPolaTypKontr"_s);
    auto* wartosci = new QFormLayout(GrupaWartosci);
    // Labels and edits are appended in table order, so index i means the same value in both lists,
    // in the table and in the options.
    for (const TWartosc& w : Wartosci(FRodzaj)) {
        auto* etykieta =
            Nazwany(new QLabel(QString::fromUtf16(w.Opis), GrupaWartosci), QString::fromUtf16(w.Etykieta));
        auto* pole = Nazwany(new QLineEdit(GrupaWartosci), QString::fromUtf16(w.Pole));
        wartosci->addRow(etykieta, pole);
        EtykietyWartosci.append(etykieta);
        EdycjeWartosci.append(pole);
    }

    // Qualifier, price unit, code page and line range: in the goods window's group "Inne", directly on
    // the contractor window's panel.
    QWidget* inne = panel;
    // The form has no parent yet. For goods it becomes the layout of GBTowInne just below; for
    // contractors it is put into the panel's grid near the end.
    auto* formularz = new QFormLayout;
    if (towary) {
        GBTowInne = Nazwany(new QGroupBox(u"Inne"_s, panel), u"GBTowInne"_s);
        inne = GBTowInne;
        GBTowInne->setLayout(formularz);
    }
    CBKwalifikatorTekstu = Nazwany(new QComboBox(inne), u"CBKwalifikatorTekstu"_s);
    CBKwalifikatorTekstu->addItems({u"\""_s, u"'"_s, u"Brak"_s});
    formularz->addRow(new QLabel(u"Kwalifikator tekstu:"_s, inne), CBKwalifikatorTekstu);
    if (towary) {
        CBFormatCen = Nazwany(new QComboBox(inne), u"CBFormatCen"_s);
        CBFormatCen->addItems({u"złotych (np. 2,50; 2.50; itp)"_s, u"groszach (np. 250 oznacza 2,50zł)"_s});
        LabelFormatCen = Nazwany(new QLabel(u"Ceny podawane w:"_s, inne), u"LabelFormatCen"_s);
        formularz->addRow(LabelFormatCen, CBFormatCen);
    }
    CBPolskieZnaki = Nazwany(new QComboBox(inne), u"CBPolskieZnaki"_s);
    // The positions are the stored code-page values for the first four entries, and "UTF-8" must
    // stay at PozycjaUtf8. Wypelnij may add one more entry after it.
    CBPolskieZnaki->addItems({u"Windows"_s, u"Latin II"_s, u"Mazovia"_s, u"ASCII"_s, u"UTF-8"_s});
    formularz->addRow(new QLabel(u"Standard polskich znaków:"_s, inne), CBPolskieZnaki);
    MEOdLinii = Linia(inne, u"MEOdLinii"_s);
    MEDoLinii = Linia(inne, u"MEDoLinii"_s);
    auto* linie = new QHBoxLayout;
    linie->addWidget(new QLabel(towary ? u"od"_s : u"Od"_s, inne));
    linie->addWidget(MEOdLinii);
    linie->addWidget(new QLabel(towary ? u"do"_s : u"Do"_s, inne));
    linie->addWidget(MEDoLinii);
    formularz->addRow(new QLabel(u"Analizuj linie"_s, inne), linie);

    if (towary) {
        // For goods the tall value group fills the left column over two rows, with the status and
        // "Inne" groups stacked beside it. For contractors the two groups stand side by side and
        // the form runs below both.
        siatka->addWidget(GrupaWartosci, 2, 0, 2, 1);
        siatka->addWidget(GBZnaczeniaPolaStatus, 2, 1);
        siatka->addWidget(GBTowInne, 3, 1);
    } else {
        siatka->addWidget(GBZnaczeniaPolaStatus, 2, 0);
        siatka->addWidget(GrupaWartosci, 2, 1);
        siatka->addLayout(formularz, 3, 0, 1, 2);
    }
    // Row 4 holds nothing and takes up the spare height, so the groups above keep together at the
    // top.
    siatka->setRowStretch(4, 1);

    MStatusButtonBarStrukturaPliku =
        Nazwany(new TMStatusButtonBar(this), u"MStatusButtonBarStrukturaPliku"_s);
    // The first argument is the name that MStatusButtonBarStrukturaPlikuButtonClick compares with
    // HasName, so a name changed here has to be changed there too.
    MStatusButtonBarStrukturaPliku->AddButton(u"Akceptuj"_s, u"Akceptuj"_s, QKeySequence(Qt::Key_F2));
    MStatusButtonBarStrukturaPliku->AddButton(u"Pola"_s, u"Pola"_s, QKeySequence(Qt::Key_F3));
    if (towary)
        MStatusButtonBarStrukturaPliku->AddButton(u"OpisStawekVAT"_s, u"Opis VAT"_s,
                                                  QKeySequence(Qt::Key_F4));
    MStatusButtonBarStrukturaPliku->AddButton(u"Wyjscie"_s, u"Wyjście"_s, QKeySequence(Qt::Key_Escape));
    MStatusButtonBarStrukturaPliku->SetOnButtonClick([this](TMStatusButton* przycisk, bool& obsluzony) {
        MStatusButtonBarStrukturaPlikuButtonClick(przycisk, obsluzony);
    });
    uklad->addWidget(MStatusButtonBarStrukturaPliku);

    // Connected after everything is built: adding the first items to a combo already changes its
    // index, and CBTypPlikuChange would then run on pointers that are not set yet.
    connect(CBTypPliku, &QComboBox::currentIndexChanged, this, [this] { CBTypPlikuChange(); });
    // toggled also fires when code checks a button, and for the button being switched off as well.
    // The handlers therefore look at isChecked instead of assuming they were chosen.
    connect(rbTabulator, &QRadioButton::toggled, this, [this] { rbTabulatorClick(); });
    connect(rbSrednik, &QRadioButton::toggled, this, [this] { rbSrednikClick(); });
    connect(rbBrakSeparatora, &QRadioButton::toggled, this, [this] { rbBrakSeparatoraClick(); });
    connect(rbInny, &QRadioButton::toggled, this, [this] { rbInnyClick(); });
    // On leaving the field, not as it is typed: a number typed digit by digit passes through smaller ones
    // ("1 234" through "1"), which the range's bounds would replace under the clerk's hands.
    if (towary) {
        // The contractor window has no such checks; its line numbers are only read, with defaults,
        // in PodajWynik.
        connect(MEOdLinii, &QLineEdit::editingFinished, this, [this] { MEOdLiniiChange(); });
        connect(MEDoLinii, &QLineEdit::editingFinished, this, [this] { MEDoLiniiChange(); });
    }
}

void TStrukturaPliku::Wypelnij(const TOpcje& opcje)
{
    {
        // Blocked so that the handler does not run from the signal; it is called explicitly below,
        // which also covers a file kind equal to the current one, where the combo would send no
        // signal. A kind outside the list, such as 7, leaves nothing selected (-1).
        const QSignalBlocker blokada(CBTypPliku);
        CBTypPliku->setCurrentIndex(
            opcje.TypPliku >= 0 && opcje.TypPliku < CBTypPliku->count() ? opcje.TypPliku : -1);
    }
    CBTypPlikuChange();
    MEOdLinii->setText(QString::number(opcje.OdLinii));
    MEDoLinii->setText(QString::number(opcje.DoLinii));
    CBKwalifikatorTekstu->setCurrentIndex(opcje.Kwalifikator);
    // Cuts the list back to its five fixed entries, so that no more than one extra page is ever
    // shown.
    while (CBPolskieZnaki->count() > PozycjaUtf8 + 1)
        CBPolskieZnaki->removeItem(PozycjaUtf8 + 1);
    // A stored 5 gives index 1, "LOGIC", added at position 5 with 5 as its data, which PodajWynik
    // reads back. A stored 7 gives 3, outside the table, and goes to the branch below, where a
    // value above 3 selects UTF-8 and 0 to 3 select their own position.
    const int pozaLista = opcje.PlType - PierwszaPozaLista;
    if (pozaLista >= 0 && pozaLista < int(std::size(StronyPozaLista))) {
        CBPolskieZnaki->addItem(QString::fromUtf16(StronyPozaLista[pozaLista]), opcje.PlType);
        CBPolskieZnaki->setCurrentIndex(PozycjaUtf8 + 1);
    } else {
        CBPolskieZnaki->setCurrentIndex(opcje.PlType > 3 ? PozycjaUtf8 : opcje.PlType);
    }
    if (CBFormatCen != nullptr)
        CBFormatCen->setCurrentIndex(opcje.FormatCen);
    // Only remembered here; the radio buttons are set from it in FormShow.
    FSeparator = opcje.Separator;
    EdPoleAktywny->setText(opcje.PoleAktywny);
    EdPoleUsuniety->setText(opcje.PoleUsuniety);
    // A list shorter than the edits is allowed: value() returns an empty text for a missing index.
    for (int i = 0; i < EdycjeWartosci.size(); ++i)
        EdycjeWartosci[i]->setText(opcje.Wartosci.value(i));
    if (FRodzaj == RodzajTowary) {
        FKopieTypow.clear();
        for (const QLineEdit* pole : EdycjeWartosci)
            FKopieTypow.append(pole->text());
    }
    // Needed a second time because the lines above have written stored values over what the file
    // kind dictates, such as the price unit of the own format.
    CBTypPlikuChange();
}

// Changes colours only, never the enabled state, so callers set that separately. The label may be
// null, as it is for EdInnySeparator; the edit must not be.
void TStrukturaPliku::Wyszarz(QLabel* etykieta, QLineEdit* pole, bool szare)
{
    if (etykieta != nullptr) {
        QPalette p = etykieta->palette();
        p.setColor(QPalette::WindowText,
                   palette().color(szare ? QPalette::Disabled : QPalette::Active, QPalette::WindowText));
        etykieta->setPalette(p);
    }
    QPalette p = pole->palette();
    p.setColor(QPalette::Base, szare ? palette().color(QPalette::Button) : QColor(Qt::white));
    pole->setPalette(p);
}

// Disabling a group box disables the edits inside it, and Wyszarz then gives them and their labels
// the matching colours.
void TStrukturaPliku::UstawGrupeWartosci(bool wlaczona)
{
    GBZnaczeniaPolaStatus->setEnabled(wlaczona);
    GrupaWartosci->setEnabled(wlaczona);
    Wyszarz(LbAktywny, EdPoleAktywny, !wlaczona);
    Wyszarz(LbUsuniety, EdPoleUsuniety, !wlaczona);
    for (int i = 0; i < EdycjeWartosci.size(); ++i)
        Wyszarz(EtykietyWartosci[i], EdycjeWartosci[i], !wlaczona);
}

void TStrukturaPliku::CBTypPlikuChange()
{
    const int typ = CBTypPliku->currentIndex();
    if (FRodzaj == RodzajTowary) {
        if (typ == PlikWlasny) {
            FKopieTypow.clear();
            for (int i = 0; i < EdycjeWartosci.size(); ++i) {
                FKopieTypow.append(EdycjeWartosci[i]->text());
                EdycjeWartosci[i]->setText(QString::fromUtf16(TypyTowaru[i].Wlasny));
            }
        } else {
            for (int i = 0; i < EdycjeWartosci.size() && i < FKopieTypow.size(); ++i)
                EdycjeWartosci[i]->setText(FKopieTypow.at(i));
        }
    }
    // With no kind selected (-1) the separators, qualifier and price unit keep their present
    // state.
    if (typ >= 0) {
        const bool wlasny = typ == PlikWlasny;
        const bool dbf = typ == PlikDbf;
        GBSeparatory->setEnabled(!dbf);
        for (QRadioButton* rb : {rbTabulator, rbSrednik, rbInny})
            rb->setEnabled(!wlasny && !dbf);
        // The choice of no separator is open only for fixed-width files, where the columns are
        // found by their widths.
        rbBrakSeparatora->setEnabled(typ == PlikStalejSzerokosci);
        // If another button was checked, this also runs rbTabulatorClick through the toggled
        // signal.
        if (wlasny)
            rbTabulator->setChecked(true);
        if (wlasny || dbf) {
            EdInnySeparator->clear();
            Wyszarz(nullptr, EdInnySeparator, true);
        }
        CBKwalifikatorTekstu->setEnabled(!wlasny && !dbf);
        if (CBFormatCen != nullptr) {
            // Position 0 is prices in zloty, the same value PodajWynik returns for the own format.
            if (wlasny)
                CBFormatCen->setCurrentIndex(0);
            CBFormatCen->setEnabled(!wlasny);
        }
        UstawGrupeWartosci(!wlasny);
        // A goods DBF file is set to the full range, 1 to 999999, on every call, the one from
        // FormShow included. The contractor window leaves its range alone.
        if (FRodzaj == RodzajTowary && dbf) {
            MEOdLinii->setText(u"1"_s);
            MEDoLinii->setText(QString::number(OstatniaLinia));
        }
    } else if (FRodzaj == RodzajKontrahenci) {
        GrupaWartosci->setEnabled(true);
    }
    if (CBFormatCen != nullptr) {
        LabelFormatCen->setVisible(true);
        CBFormatCen->setVisible(true);
        if (TMStatusButton* opis = MStatusButtonBarStrukturaPliku->FindButton(u"OpisStawekVAT"_s)) {
            opis->SetEnabled(true);
            opis->SetVisible(true);
        }
    }
}

// Does nothing when the button is being switched off, since the newly chosen button's handler sets
// up the edit. The next two handlers follow the same rule.
void TStrukturaPliku::rbTabulatorClick()
{
    if (rbTabulator->isChecked()) {
        EdInnySeparator->setEnabled(false);
        EdInnySeparator->clear();
        Wyszarz(nullptr, EdInnySeparator, true);
    }
}

void TStrukturaPliku::rbSrednikClick()
{
    if (rbSrednik->isChecked()) {
        EdInnySeparator->setEnabled(false);
        EdInnySeparator->clear();
        Wyszarz(nullptr, EdInnySeparator, true);
    }
}

void TStrukturaPliku::rbBrakSeparatoraClick()
{
    if (rbBrakSeparatora->isChecked()) {
        EdInnySeparator->setEnabled(false);
        EdInnySeparator->clear();
        Wyszarz(nullptr, EdInnySeparator, true);
    }
}

// Unlike the three handlers above, this one acts in both directions: it opens the edit and moves
// the focus there when chosen, and closes it when another button takes over. It does not touch the
// text.
void TStrukturaPliku::rbInnyClick()
{
    const bool wybrany = rbInny->isChecked();
    EdInnySeparator->setEnabled(wybrany);
    Wyszarz(nullptr, EdInnySeparator, !wybrany);
    if (wybrany)
        EdInnySeparator->setFocus();
}

// FSeparator changes only in Wypelnij, so each showing from code starts again from the stored
// separator. For example, "|" checks rbInny and appears in the edit.
void TStrukturaPliku::FormShow()
{
    if (FSeparator == u"\t"_s)
        rbTabulator->setChecked(true);
    else if (FSeparator == u";"_s)
        rbSrednik->setChecked(true);
    else if (FSeparator.isEmpty())
        rbBrakSeparatora->setChecked(true);
    // The edit is set directly here because setChecked sends no signal when the button is already
    // checked, and the handlers would then not run.
    if (FSeparator == u"\t"_s || FSeparator == u";"_s || FSeparator.isEmpty()) {
        EdInnySeparator->clear();
        EdInnySeparator->setEnabled(false);
        Wyszarz(nullptr, EdInnySeparator, true);
    } else {
        rbInny->setChecked(true);
        EdInnySeparator->setText(FSeparator);
        EdInnySeparator->setEnabled(true);
        Wyszarz(nullptr, EdInnySeparator, false);
    }
    // Must come last: for the own format it replaces the button just chosen with the tabulator,
    // and for the own and DBF kinds it empties the edit.
    CBTypPlikuChange();
}

void TStrukturaPliku::MEOdLiniiChange()
{
    const int od = NumerLinii(MEOdLinii, 1);
    if (CBTypPliku->currentIndex() == PlikWlasny) {
        if (od < 2)
            MEOdLinii->setText(u"2"_s);
    } else if (od < 1) {
        MEOdLinii->setText(u"1"_s);
    }
}

// Raises the end of the range to its start: with 10 and 5 typed, the end becomes 10. It runs when
// the end field is left, so a start raised later is caught only by PodajWynik.
void TStrukturaPliku::MEDoLiniiChange()
{
    if (NumerLinii(MEDoLinii, 1) < NumerLinii(MEOdLinii, 1))
        MEDoLinii->setText(MEOdLinii->text());
}

// Besides reading the controls it rewrites the line edits, so calling it changes what the window
// shows.
TStrukturaPliku::TOpcje TStrukturaPliku::PodajWynik()
{
    TOpcje w;
    w.TypPliku = CBTypPliku->currentIndex();
    w.Separator = FSeparator;
    // Only the two text kinds read the radio buttons. The own format and DBF return the stored
    // separator unchanged, even though the buttons may show something else.
    if (w.TypPliku == PlikZSeparatorem || w.TypPliku == PlikStalejSzerokosci) {
        if (rbTabulator->isChecked())
            w.Separator = u"\t"_s;
        else if (rbSrednik->isChecked())
            w.Separator = u";"_s;
        else if (rbInny->isChecked())
            w.Separator = EdInnySeparator->text();
        else
            w.Separator.clear();
    }
    // The blank that groups the digits is dropped, so "123 456" becomes "123456" before the range
    // checks and the reading below.
    for (QLineEdit* pole : {MEOdLinii, MEDoLinii}) {
        const QSignalBlocker blokada(pole);
        pole->setText(pole->text().remove(u' '));
    }
    // A field still being typed in when the window is accepted has not been left.
    if (FRodzaj == RodzajTowary) {
        // The start is corrected before the end, which is compared with it: in the own format 1 to
        // 1 first becomes 2 to 1 and then 2 to 2.
        MEOdLiniiChange();
        MEDoLiniiChange();
    }
    w.OdLinii = NumerLinii(MEOdLinii, 1);
    w.DoLinii = NumerLinii(MEDoLinii, OstatniaLinia);
    w.Kwalifikator = CBKwalifikatorTekstu->currentIndex();
    const int pozycja = CBPolskieZnaki->currentIndex();
    // The reverse of the choice in Wypelnij: an added page returns the value kept as its data,
    // "UTF-8" returns 7, and the first four return their position.
    w.PlType = pozycja > PozycjaUtf8 ? CBPolskieZnaki->currentData().toInt()
               : pozycja == PozycjaUtf8 ? PlTypeUtf8
                                        : pozycja;
    if (w.TypPliku == PlikWlasny) {
        // The own format has fixed values, whatever the edits show.
        w.PoleAktywny = u"1"_s;
        w.PoleUsuniety = u"0"_s;
        for (const TWartosc& wartosc : Wartosci(FRodzaj))
            w.Wartosci.append(QString::fromUtf16(wartosc.Wlasny));
        w.FormatCen = 0;
    } else {
        w.PoleAktywny = EdPoleAktywny->text();
        w.PoleUsuniety = EdPoleUsuniety->text();
        for (const QLineEdit* pole : EdycjeWartosci)
            w.Wartosci.append(pole->text());
        w.FormatCen = CBFormatCen != nullptr ? CBFormatCen->currentIndex() : 0;
    }
    return w;
}

// The own format opens the catalogue of standard fields, the other kinds open the editor of the
// field map. Flagi and, for the other kinds, MapaPol are dereferenced unchecked, so the caller
// must supply them.
void TStrukturaPliku::Pola()
{
    TMacListOfIntegers& flagi = *FOtoczenie.Flagi;
    if (CBTypPliku->currentIndex() == PlikWlasny) {
        // Flags 30, 31 and 32 stand for stock, minimum and maximum stock, and each becomes 1 when
        // its warehouse set exists and is not empty, otherwise 0. They are written straight into
        // the run's list before the catalogue receives it; an index past the list's end is
        // skipped.
        if (FRodzaj == RodzajTowary)
            for (int i = 0; i < 3; ++i)
                if (const TMacSetOfIntegers* stany = FOtoczenie.Stany[size_t(i)]; 30 + i < flagi.GetCount())
                    flagi.SetValues(30 + i, stany != nullptr && stany->GetCount() > 0 ? 1 : 0);
        TFrm_PolaStd katalog(this, flagi, FRodzaj);
        katalog.UstawWarunkiWierszy(FOtoczenie.JestSklepInternetowy, FOtoczenie.StratyMiesaWgSprzedazy);
        katalog.ZapiszOpcje = FOtoczenie.ZapiszOpcje;
        katalog.exec();
        return;
    }
    // This catalogue is never shown; it is created only to supply the field names for the editor.
    TFrm_PolaStd katalog(this, flagi, FRodzaj);
    Tfrm_Pola edytor(this, katalog.PodajNazwyPol(), *FOtoczenie.MapaPol, FRodzaj);
    edytor.UstawJestSklepInternetowy(FOtoczenie.JestSklepInternetowy);
    edytor.ZapiszOpcje = FOtoczenie.ZapiszOpcje;
    const int typ = CBTypPliku->currentIndex();
    // The name section is switched on for DBF and the width section for fixed-width files; a file
    // with separators has neither.
    edytor.UstawSekcje(u"Nazwa"_s, typ == PlikDbf);
    edytor.UstawSekcje(u"Szerokosc"_s, typ == PlikStalejSzerokosci);
    if (typ == PlikStalejSzerokosci)
        edytor.UstawStalaSzerokoscListy(348);
    edytor.exec();
}

// Without a list of descriptions there is nothing to edit, and the button does nothing.
void TStrukturaPliku::OpisStawek()
{
    if (FOtoczenie.OpisyStawekVAT == nullptr)
        return;
    Tfrm_OpisStawek okno(this, *FOtoczenie.OpisyStawekVAT, FOtoczenie.Wykazy);
    okno.ZapiszOpcje = FOtoczenie.ZapiszOpcje;
    okno.exec();
}

// Each known button is marked as handled before its work starts, so the early return below also
// leaves it handled. A button with another name leaves the flag as it came.
void TStrukturaPliku::MStatusButtonBarStrukturaPlikuButtonClick(TMStatusButton* przycisk, bool& obsluzony)
{
    if (przycisk->HasName(u"Akceptuj"_s)) {
        obsluzony = true;
        // Equal texts would leave active and deleted records indistinguishable; two empty ones
        // count as equal too. The own format is exempt because PodajWynik gives it the fixed "1"
        // and "0". After the message the window stays open.
        if (CBTypPliku->currentIndex() != PlikWlasny && EdPoleAktywny->text() == EdPoleUsuniety->text()) {
            TxTools::MsgBox(u"Pola 'Aktywny' i 'Usunięty' nie mogą być takie same"_s, u"BŁĄD"_s,
                            TxTools::mbOK);
            return;
        }
        accept();
    } else if (przycisk->HasName(u"Wyjscie"_s)) {
        obsluzony = true;
        // Closes without PodajWynik; changes already made in the lists by the editors are not
        // undone here.
        reject();
    } else if (przycisk->HasName(u"Pola"_s)) {
        obsluzony = true;
        Pola();
    } else if (przycisk->HasName(u"OpisStawekVAT"_s)) {
        obsluzony = true;
        OpisStawek();
    }
}

void TStrukturaPliku::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // Restored from being minimised, the window is shown again by the window system: what the operator chose
    // in it stays.
    if (!zdarzenie->spontaneous())
        FormShow();
}

void TStrukturaPliku::changeEvent(QEvent* zdarzenie)
{
    QDialog::changeEvent(zdarzenie);
    // Acts only on a change of parent and only when there is a parent; other events get just the
    // base class's handling.
    WygladPol::PoZmianieRodzica(this, zdarzenie);
}
