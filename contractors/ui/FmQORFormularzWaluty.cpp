/*
 * Builds the window that edits one currency and moves values between its controls and the record
 * in memory. Data takes two paths: DostosujKontrolke and PodajTekstKontrolki show what the record
 * holds, and AkceptujKontrolke writes typed values back if the user's rights allow it. Each rate
 * is stored once per side, for purchase and for sales, and is also shown as its reciprocal, so a
 * change to one editor refreshes its partner. The rate history hangs on the record's own query,
 * and the status bar buttons and the context menu lead from it to the same rate dialog. Before a
 * save, SprawdzPoprawnosc asks about an empty or repeated name.
 */
#include "contractors/ui/FmQORFormularzWaluty.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/ui/FmQORKursWaluty.h"
#include "framework/Liczby.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORFormularzWaluty_detail
{

// Every text lookup in this window goes through this section name, the button captions included,
// so changing it cuts the window off from all its translations at once.
const QString Sekcja = u"QorWyDok_FQorFmWa"_s;

// Callers keep the Polish wording beside its id, and both are handed to the lookup together.
QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

} // namespace FmQORFormularzWaluty_detail

namespace fw = FmQORFormularzWaluty_detail;

// The order matters near the end: the controls, menu and status bar buttons exist first, then the
// home currency's code is read and the history opened, and only then is the window measured and
// sized.
TFmQORFormularzWaluty::TFmQORFormularzWaluty(QWidget* owner, TDmQORWaluta* waluta)
    : TFmQORFormularzElementu(owner, waluta)
{
    setObjectName(u"FmQORFormularzWaluty"_s);
    UstawRamkeZmienna();
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    QWidget* obszar = PodajObszar();
    // Created without a parent because obszar can carry only one top-level layout, which is calosc
    // further down; addLayout adopts this one there. The controls do not wait for that, as the
    // helpers below give them obszar as parent straight away.
    auto* uklad = new QGridLayout();
    uklad->setContentsMargins(56, 8, 8, 4);
    const auto etykieta = [&](const char* nazwa, const QString& id, const char* tekst) {
        auto* l = new QLabel(fw::Tekst(id, QString::fromUtf8(tekst)), obszar);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    // The length limit binds setText as well as typing: QLineEdit cuts a longer text to the limit,
    // so a stored value longer than the field would be shown shortened.
    const auto pole = [&](const char* nazwa, int dlugosc) {
        auto* e = new QLineEdit(obszar);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMaxLength(dlugosc);
        PowiazZmiane(e);
        return e;
    };
    const auto pudelko = [&](const char* nazwa, const QString& id, const char* tekst) {
        auto* c = new QCheckBox(fw::Tekst(id, QString::fromUtf8(tekst)), obszar);
        c->setObjectName(QString::fromLatin1(nazwa));
        PowiazZmiane(c);
        return c;
    };
    // The minimum is the sample's width plus 12, and the maximum is never below the minimum. A
    // sample of 80 pixels gives 92 to 110; one of 120 gives 132 for both, so a large font fixes
    // the width instead of contradicting the limit of 110.
    const auto liczba = [&](const char* nazwa) {
        auto* e = new TMEditor(obszar, QString::fromLatin1(nazwa));
        e->setAlignment(Qt::AlignRight);
        // A rate in full, however the long codes beside it narrow the window's columns.
        const int szerokosc = e->fontMetrics().horizontalAdvance(u"9 999 999,9999"_s) + 12;
        e->setMinimumWidth(szerokosc);
        e->setMaximumWidth(std::max(110, szerokosc));
        PowiazEdytor(e);
        return e;
    };
    const auto pogrubiona = [&](const char* nazwa) {
        auto* l = new QLabel(obszar);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setStyleSheet(u"font-weight: bold; color: navy;"_s);
        return l;
    };
    uklad->addWidget(etykieta("LblNazwa", u"LblNazwaCaption"_s, "Nazwa:"), 0, 0);
    uklad->addWidget(EdNazwa = pole("EdNazwa", 40), 0, 1, 1, 3);
    uklad->addWidget(etykieta("LblKod", u"LblKodCaption"_s, "Kod:"), 1, 0);
    uklad->addWidget(EdKod = pole("EdKod", 10), 1, 1);
    // Wide enough for the longest code in the widest usual letter: ten times M at the present
    // limit. The count comes from maxLength, so a new limit in the line above carries over by
    // itself.
    EdKod->setMinimumWidth(EdKod->fontMetrics().horizontalAdvance(QString(EdKod->maxLength(), u'M')) + 12);
    // textEdited fires for the user's typing only, not for setText, so DostosujKontrolke can
    // refill the field without setting this off.
    connect(EdKod, &QLineEdit::textEdited, this, [this] { ZmianaKontrolki(EdKod); });
    uklad->addWidget(
        CbDomyslna = pudelko("CbDomyslna", u"CbDomyslCaption"_s, "Waluta domyślna (może być tylko jedna)"), 1,
        2, 1, 4);
    uklad->addWidget(etykieta("LblZakupy", u"LblZakupCaption"_s, "DOKUMENTY ZAKUPU"), 2, 0, 1, 3);
    uklad->addWidget(etykieta("LblSprzedaz", u"LblSprzeCaption"_s, "DOKUMENTY SPRZEDAŻY"), 2, 3, 1, 3);
    // Purchase on the left, sales on the right.
    uklad->addWidget(CbDlaZakupu =
                         pudelko("CbDlaZakupu", u"CbDlaZakCaption"_s, "Używać waluty na dokumentach zakupu"),
                     3, 0, 1, 3);
    uklad->addWidget(CbDlaSprzedazy = pudelko("CbDlaSprzedazy", u"CbDlaSprCaption"_s,
                                              "Używać waluty na dokumentach sprzedaży"),
                     3, 3, 1, 3);
    uklad->addWidget(etykieta("LblKursZak", u"LblKursZCaption"_s, "Kurs:"), 4, 0);
    uklad->addWidget(MEdPLNZak = liczba("MEdPLNZak"), 4, 1);
    uklad->addWidget(LblPLNZak = pogrubiona("LblPLNZak"), 4, 2);
    uklad->addWidget(etykieta("LblKurs", u"LblKursCaption"_s, "Kurs:"), 4, 3);
    uklad->addWidget(MEdPLN = liczba("MEdPLN"), 4, 4);
    uklad->addWidget(LblPLN = pogrubiona("LblPLN"), 4, 5);
    uklad->addWidget(Lbl1PLNZak = pogrubiona("Lbl1PLNZak"), 5, 0);
    uklad->addWidget(MEdEURZak = liczba("MEdEURZak"), 5, 1);
    uklad->addWidget(LblEURZak = pogrubiona("LblEURZak"), 5, 2);
    uklad->addWidget(Lbl1PLN = pogrubiona("Lbl1PLN"), 5, 3);
    uklad->addWidget(MEdEUR = liczba("MEdEUR"), 5, 4);
    uklad->addWidget(LblEUR = pogrubiona("LblEUR"), 5, 5);
    uklad->addWidget(CbImportKursuZakupu = pudelko("CbImportKursuZakupu", u"CbImportCaption"_s,
                                                   "Importować kurs dla dokumentów zakupu"),
                     6, 0, 1, 3);
    uklad->addWidget(CbImportKursuSprzedazy = pudelko("CbImportKursuSprzedazy", u"CbImportCaption_00001"_s,
                                                      "Importować kurs dla dokumentów sprzedaży"),
                     6, 3, 1, 3);
    uklad->addWidget(etykieta("LblSpreadZak", u"LblSpreaCaption_00001"_s, "Domyślny spread:"), 7, 0);
    uklad->addWidget(MEdSpreadZak = liczba("MEdSpreadZak"), 7, 1);
    uklad->addWidget(etykieta("LblSpread", u"LblSpreaCaption"_s, "Domyślny spread:"), 7, 3);
    uklad->addWidget(MEdSpread = liczba("MEdSpread"), 7, 4);
    uklad->addWidget(CbReszta =
                         pudelko("CbReszta", u"CbResztaCaption"_s, "Można wydawać resztę w tej walucie"),
                     8, 3, 1, 3);
    uklad->addWidget(CbUkryjNaKASIX = pudelko("CbUkryjNaKASIX", u"CbUkryjNCaption"_s, "Ukryj na Kasix"), 9, 3,
                     1, 3);
    uklad->addWidget(etykieta("LblSkrot1", u"LblSkrotCaption"_s, "Skrót jednostki walutowej:"), 8, 0, 1, 2);
    uklad->addWidget(EdSkrot1 = pole("EdSkrot1", 10), 8, 2);
    uklad->addWidget(etykieta("LblSkrot100", u"LblSkrotCaption_00001"_s, "Skrót 1/00 jedn. wal.:"), 9, 0, 1,
                     2);
    uklad->addWidget(EdSkrot100 = pole("EdSkrot100", 10), 9, 2);
    // The fields are gone through side by side: the purchase column whole, then the sales one.
    QWidget* const kolejnosc[] = {EdNazwa,   EdKod,          CbDomyslna,          CbDlaZakupu,  MEdPLNZak,
                                  MEdEURZak, CbImportKursuZakupu, MEdSpreadZak,  CbDlaSprzedazy, CbReszta,
                                  CbUkryjNaKASIX, MEdPLN,     MEdEUR,   CbImportKursuSprzedazy, MEdSpread,
                                  EdSkrot1,  EdSkrot100};
    // Each call puts one control directly after the previous one, so the 17 controls need 16 links
    // made from front to back. A new control has to be added to the list above to get its place.
    for (size_t i = 1; i < std::size(kolejnosc); ++i)
        setTabOrder(kolejnosc[i - 1], kolejnosc[i]);

    HdCeny = new TMHeader(obszar);
    HdCeny->setObjectName(u"HdCeny"_s);
    const struct {
        const char* Pole;
        const char* Tytul;
        int Szerokosc;
    } sekcje[] = {
        {"Data", "Data", 90},         {"KursZakZr", "Kurs zak. źr.", 85}, {"SpreadZak", "Spread zak.", 85},
        {"KursZak", "Kurs zak.", 85}, {"KursZr", "Kurs sp. źr.", 85},     {"Spread", "Spread sp.", 85},
        {"Kurs", "Kurs sp.", 85}};
    int numer = 0;
    // The running number is padded to five digits, so the titles are looked up as
    // HdCenySections1Title_00001 to HdCenySections1Title_00007. The id depends on the position in
    // the list: a column inserted in the middle shifts the ids of all columns after it.
    for (const auto& s : sekcje)
        HdCeny->GetSections().Add(QString::fromLatin1(s.Pole),
                                  fw::Tekst(u"HdCenySections1Title_%1"_s.arg(++numer, 5, 10, QChar(u'0')),
                                            QString::fromUtf8(s.Tytul)),
                                  s.Szerokosc, true, false, Qt::AlignRight | Qt::AlignVCenter)
            ->SetTitleAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The grid is built on the header, so HdCeny has to exist with its sections before this line.
    GrKursy = new TMDataGrid(obszar, HdCeny);
    GrKursy->setObjectName(u"GrKursy"_s);
    GrKursy->setMinimumHeight(120);
    MEdNrTabeliZak = new QLineEdit(obszar);
    MEdNrTabeliZak->setObjectName(u"MEdNrTabeliZak"_s);
    MEdNrTabeli = new QLineEdit(obszar);
    MEdNrTabeli->setObjectName(u"MEdNrTabeli"_s);
    // The table numbers are told about the current row, not typed: they wear the colours of a hint.
    for (QLineEdit* e : {MEdNrTabeliZak, MEdNrTabeli}) {
        e->setReadOnly(true);
        // With no focus policy the field is passed over by both Tab and the mouse, which is why
        // these two are missing from the tab order above.
        e->setFocusPolicy(Qt::NoFocus);
        // The colours are changed in a copy, so they take effect only once the palette is set back
        // on the field.
        QPalette p = e->palette();
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
        e->setPalette(p);
    }
    auto* opisy = new QGridLayout();
    opisy->addWidget(
        etykieta("LblNrTabeliZak", u"LblNrTabCaption"_s, "Nr tabeli kursowej dla kursu zakupowego:"), 0, 0);
    opisy->addWidget(MEdNrTabeliZak, 0, 1);
    opisy->addWidget(
        etykieta("LblNrTabeli", u"LblNrTabCaption_00001"_s, "Nr tabeli kursowej dla kursu sprzedażowego:"), 1,
        0);
    opisy->addWidget(MEdNrTabeli, 1, 1);

    // Installed directly on obszar. The stretch of 1 goes to the history alone, so when the window
    // is made taller the grid takes the extra height and the fields keep theirs.
    auto* calosc = new QVBoxLayout(obszar);
    calosc->setContentsMargins(0, 0, 0, 0);
    calosc->addLayout(uklad);
    calosc->addWidget(HdCeny);
    calosc->addWidget(GrKursy, 1);
    calosc->addLayout(opisy);

    // The grid reports more than the window uses; the modifiers and the last flag are dropped
    // here.
    GrKursy->OnCellClick = [this](int kolumna, int wiersz, QPoint punkt, Qt::MouseButton przycisk,
                                  Qt::KeyboardModifiers,
                                  bool) { GrKursyCellClick(kolumna, wiersz, punkt, przycisk); };
    GrKursy->OnSelectCell = [this](int kolumna, int wiersz) { GrKursySelectCell(kolumna, wiersz); };

    PopMen = new QMenu(this);
    PopMen->setObjectName(u"PopMen"_s);
    PMIKursZak =
        PopMen->addAction(fw::Tekst(u"PMIKursZCaption"_s, u"Dodaj / edytuj kurs dla dokumentów &ZAKUPU"_s),
                          this, [this] { PMIKursZakClick(); });
    PMIKursZak->setObjectName(u"PMIKursZak"_s);
    PMIKursZak->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    PMIKursSp =
        PopMen->addAction(fw::Tekst(u"PMIKursSCaption"_s, u"Dodaj / edytuj kurs dla dokumentów &SPRZEDAŻY"_s),
                          this, [this] { PMIKursSpClick(); });
    PMIKursSp->setObjectName(u"PMIKursSp"_s);
    PMIKursSp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // The status bar owns the two keys; in the menu they are only shown.
    for (QAction* a : {PMIKursZak, PMIKursSp})
        a->setShortcutContext(Qt::WidgetShortcut);

    // The names KursZak and KursSp are the link to ModyfikujPrzyciski and ObsluzPrzycisk, which
    // find the buttons by them. A renamed button would no longer be hidden, enabled or handled
    // there.
    StatBar->AddButton(u"KursZak"_s, u"Kurs zakupu"_s, QKeySequence(Qt::CTRL | Qt::Key_Z));
    StatBar->AddButton(u"KursSp"_s, u"Kurs sprzedaży"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
    PrzetlumaczPrzyciski(fw::Sekcja, QStringList{u"OK"_s, u"Zastosuj"_s, u"Anuluj"_s} + PrzyciskiPol() +
                                         QStringList{u"KursZak"_s, u"KursSp"_s});

    int id = -1;
    bool aktywna = false;
    QString nazwa, skrot1, skrot100;
    // Only the code is kept, in KodDomyslnej; the other variables are there because the call fills
    // them too. The code is read once, so the rate labels go on naming the currency that was the
    // home one when the window opened.
    ZnajdzWaluteDomyslna(Wykazy, id, aktywna, nazwa, KodDomyslnej, skrot1, skrot100);
    OtworzKursy();
    // A stored currency is mostly opened to enter today's rate.
    if (!PodajWalute().CzyKopiaSklepu() && !PodajWalute().CzyNowy() && Prawo42())
        MEdPLN->setFocus();
    DopasujMinimum();
    // Called after the minimum is set, because QWidget holds a new size to it: with a width hint
    // of 600 the request is 640, but the window opens 656 wide.
    resize(std::max(640, sizeHint().width()), std::max(479, sizeHint().height()));
}

// Has to run again whenever label texts may have changed: the constructor, showEvent and each
// refresh of a rate editor call it.
void TFmQORFormularzWaluty::DopasujMinimum()
{
    // The explicit minimum keeps the layout from raising it: it follows the labels, which translations and
    // long codes lengthen, and a window narrower than it grows. A label's new text reaches the window's own
    // measure only once the layouts have run: they are measured afresh here.
    for (QLayout* uklad : findChildren<QLayout*>())
        uklad->invalidate();
    // Comes after all layouts have been marked stale, so that the hints read in the next line are
    // computed from the present texts and not taken from the cache.
    PodajObszar()->updateGeometry();
    // The larger value wins in each direction: a hint of 720 by 400 gives a minimum of 720 by 440.
    setMinimumSize(std::max(656, minimumSizeHint().width()), std::max(440, minimumSizeHint().height()));
}

TFmQORFormularzWaluty::~TFmQORFormularzWaluty() = default;

void TFmQORFormularzWaluty::showEvent(QShowEvent* zdarzenie)
{
    TFmQORFormularzElementu::showEvent(zdarzenie);
    // Until the window is shown its controls count as hidden, so the labels filled before weighed nothing.
    DopasujMinimum();
}

// The cast is unchecked and rests on the constructor, which accepts nothing but a TDmQORWaluta and
// hands it to the base class as the element.
TDmQORWaluta& TFmQORFormularzWaluty::PodajWalute() const
{
    return *static_cast<TDmQORWaluta*>(Element);
}

// Guards the name, code, abbreviations, flags and default spreads. The rates do not depend on it.
bool TFmQORFormularzWaluty::Prawo1()
{
    return CzyMoznaEdytowacWaluty(Wykazy);
}

// Guards the rates alone, so a user may hold this right without being able to change anything else
// about the currency.
bool TFmQORFormularzWaluty::Prawo42()
{
    return CzyMoznaZmieniacKursyWalut(Wykazy);
}

// The record is asked on each call, not a stored flag, so ticking or clearing CbDomyslna takes
// effect on the rate editors as soon as they are refreshed.
bool TFmQORFormularzWaluty::CzyKursyEdytowalne()
{
    return Prawo42() && !PodajWalute().CzyDomyslna();
}

// May be called repeatedly: the query is opened only when closed, and the grid is attached only
// once. DostosujKontrolke relies on this whenever it refreshes the history.
void TFmQORFormularzWaluty::OtworzKursy()
{
    TKMQuery& kursy = *PodajWalute().QKursy;
    if (!kursy.GetActive()) {
        kursy.Open();
        // Tied to the opening, so the history starts at its last row while later refreshes leave
        // the row chosen by the user alone.
        kursy.Last();
    }
    if (GrKursy->GetDataSet() == nullptr)
        GrKursy->SetDataSet(&kursy);
}

void TFmQORFormularzWaluty::PokazNrTabel()
{
    TKMQuery& kursy = *PodajWalute().QKursy;
    // A field may be read only on a real row: the query has to be open, hold rows and stand on
    // one. Otherwise both numbers are blanked, so that those of an earlier row do not linger.
    const bool wiersz = kursy.GetActive() && !kursy.IsEmpty() && kursy.GetPosition() >= 0;
    MEdNrTabeliZak->setText(wiersz ? kursy.FieldByName(u"NrTabeliZak"_s).GetAsString() : QString());
    MEdNrTabeli->setText(wiersz ? kursy.FieldByName(u"NrTabeli"_s).GetAsString() : QString());
}

// Supplies an editor's text in two forms, one for display and one for typing. The reverse rates
// are worked out on each request and not stored: a rate of 4.0000 gives 0.2500 in the partner
// editor.
void TFmQORFormularzWaluty::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    TDmQORWaluta& w = PodajWalute();
    // Shown grouped as in the history below, typed over plain.
    if (kontrolka == MEdPLN)
        tekst = FormatujKurs(doWyswietlenia, w.PodajKurs());
    else if (kontrolka == MEdEUR)
        tekst = FormatujKurs(doWyswietlenia, OdwrocKurs(w.PodajKurs()));
    else if (kontrolka == MEdPLNZak)
        tekst = FormatujKurs(doWyswietlenia, w.PodajKursZak());
    else if (kontrolka == MEdEURZak)
        tekst = FormatujKurs(doWyswietlenia, OdwrocKurs(w.PodajKursZak()));
    else if (kontrolka == MEdSpread || kontrolka == MEdSpreadZak) {
        const Currency spread = kontrolka == MEdSpread ? w.PodajSpread() : w.PodajSpreadZak();
        // The percent sign belongs to the display form only; the form for typing is the bare
        // number.
        tekst = doWyswietlenia ? FormatujProcent(1, spread) + u" %"_s : FormatujProcent(0, spread);
    }
    // The base class gets the text after it has been filled in, and is called for every control,
    // including those not handled above.
    TFmQORFormularzElementu::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Takes one control's value into the record. Each branch tests the control together with its
// right, so without the right the record stays as it was and the call simply goes on to the base
// class.
void TFmQORFormularzWaluty::AkceptujKontrolke(QWidget* kontrolka)
{
    // An editor shows its display text until it is typed in; only typed text is taken.
    if (const auto* editor = dynamic_cast<TMEditor*>(kontrolka); editor != nullptr && !editor->isModified()) {
        TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
        return;
    }
    TDmQORWaluta& w = PodajWalute();
    const bool prawo1 = Prawo1();
    const auto pokaz = [this](std::initializer_list<QWidget*> kontrolki) {
        for (QWidget* k : kontrolki)
            DostosujKontrolke(k);
    };
    // While the whole window is taken every control is shown afterwards; showing the reverse rate now would
    // drop what was typed there before it is taken.
    const auto pokazPoZmianie = [&](std::initializer_list<QWidget*> kontrolki) {
        if (!AkceptacjaWszystkich)
            pokaz(kontrolki);
    };
    if (kontrolka == EdNazwa && prawo1) {
        w.UstawNazwa(EdNazwa->text());
    } else if (kontrolka == EdKod && prawo1) {
        w.UstawKod(EdKod->text());
        // The currency's code stands in the labels beside the rates, and those labels are rebuilt
        // only when a rate editor is refreshed.
        pokazPoZmianie({MEdPLN, MEdEUR, MEdPLNZak, MEdEURZak});
    } else if (kontrolka == CbDomyslna && prawo1) {
        w.UstawDomyslna(CbDomyslna->isChecked());
        // The home currency has a fixed rate of 1 and spread of 0, so switching the flag changes
        // what all six editors show and whether the rates can be typed.
        pokazPoZmianie({MEdPLN, MEdEUR, MEdPLNZak, MEdEURZak, MEdSpread, MEdSpreadZak});
    } else if (kontrolka == CbReszta && prawo1) {
        w.UstawReszta(CbReszta->isChecked());
    } else if (kontrolka == CbDlaZakupu && prawo1) {
        w.UstawDlaZakupu(CbDlaZakupu->isChecked());
    } else if (kontrolka == CbDlaSprzedazy && prawo1) {
        w.UstawDlaSprzedazy(CbDlaSprzedazy->isChecked());
    } else if (kontrolka == CbImportKursuZakupu && prawo1) {
        w.UstawImportKursuZakupu(CbImportKursuZakupu->isChecked());
    } else if (kontrolka == CbImportKursuSprzedazy && prawo1) {
        w.UstawImportKursuSprzedazy(CbImportKursuSprzedazy->isChecked());
    } else if (kontrolka == CbUkryjNaKASIX && prawo1) {
        w.UstawUkrycNaKasie(CbUkryjNaKASIX->isChecked());
    } else if ((kontrolka == MEdPLN || kontrolka == MEdPLNZak) && CzyKursyEdytowalne()) {
        // One branch serves both sides: MEdPLN stands for sales and MEdPLNZak for purchases. Only
        // the rate of that side is set, and only its reverse is shown again.
        const bool sprzedaz = kontrolka == MEdPLN;
        const Currency kurs = ZamienTekstNaKurs(static_cast<TMEditor*>(kontrolka)->text());
        sprzedaz ? w.UstawKurs(kurs) : w.UstawKursZak(kurs);
        pokazPoZmianie({sprzedaz ? MEdEUR : MEdEURZak});
    } else if ((kontrolka == MEdEUR || kontrolka == MEdEURZak) && CzyKursyEdytowalne()) {
        // The reverse rate is kept only when it differs from the one shown: its four decimals would
        // otherwise move the rate itself.
        const bool sprzedaz = kontrolka == MEdEUR;
        const Currency odwrotny = ZamienTekstNaKurs(static_cast<TMEditor*>(kontrolka)->text());
        const Currency kurs = sprzedaz ? w.PodajKurs() : w.PodajKursZak();
        // With a rate of 4.3217 the reverse shows as 0.2314. Typing 0.2314 again gives a
        // difference that rounds to zero, so 4.3217 stays; converting it back would have made it
        // 4.3215. Typing 0.2500 differs by about 0.0186, so the rate becomes 4.0000.
        if (!(odwrotny - OdwrocKurs(kurs)).Round(4).IsZero()) {
            sprzedaz ? w.UstawKurs(OdwrocKurs(odwrotny)) : w.UstawKursZak(OdwrocKurs(odwrotny));
            pokaz({sprzedaz ? MEdPLN : MEdPLNZak});
        }
        // Done even when the rate was kept, so the editor returns from the typed text to the value
        // the record gives. Unlike the other branches, this one refreshes while the whole window
        // is being taken too.
        pokaz({kontrolka});
    } else if ((kontrolka == MEdSpread || kontrolka == MEdSpreadZak) && prawo1 && !w.CzyDomyslna()) {
        // Spreads fall under right 1, not under the right to change rates, and those of the home
        // currency are never taken from the editor.
        const Currency spread = ZamienTekstNaProcent(static_cast<TMEditor*>(kontrolka)->text());
        kontrolka == MEdSpread ? w.UstawSpread(spread) : w.UstawSpreadZak(spread);
    } else if (kontrolka == EdSkrot1 && prawo1) {
        w.UstawSkrot1(EdSkrot1->text());
    } else if (kontrolka == EdSkrot100 && prawo1) {
        w.UstawSkrot100(EdSkrot100->text());
    }
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

// Shows one control from the record: its value, and for most controls whether it may be changed.
// The tables below pair controls with values, so a new plain field or check box needs a row here
// and a branch in AkceptujKontrolke.
void TFmQORFormularzWaluty::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORWaluta& w = PodajWalute();
    const bool prawo1 = Prawo1();
    const struct {
        QLineEdit* Pole;
        QString Wartosc;
    } teksty[] = {{EdNazwa, w.PodajNazwa()},
                  {EdKod, w.PodajKod()},
                  {EdSkrot1, w.PodajSkrot1()},
                  {EdSkrot100, w.PodajSkrot100()}};
    for (const auto& t : teksty)
        if (kontrolka == t.Pole) {
            // Setting the same text again would still move the cursor to the end and drop the
            // selection and undo history, which would disturb someone typing in the field.
            if (t.Pole->text() != t.Wartosc)
                t.Pole->setText(t.Wartosc);
            t.Pole->setEnabled(prawo1);
        }
    const struct {
        QCheckBox* Pole;
        bool Wartosc;
    } flagi[] = {{CbDomyslna, w.CzyDomyslna()},
                 {CbReszta, w.CzyReszta()},
                 {CbDlaZakupu, w.CzyDlaZakupu()},
                 {CbDlaSprzedazy, w.CzyDlaSprzedazy()},
                 {CbImportKursuZakupu, w.CzyImportKursuZakupu()},
                 {CbImportKursuSprzedazy, w.CzyImportKursuSprzedazy()},
                 {CbUkryjNaKASIX, w.CzyUkrycNaKasie()}};
    for (const auto& f : flagi)
        if (kontrolka == f.Pole) {
            f.Pole->setChecked(f.Wartosc);
            f.Pole->setEnabled(prawo1);
        }
    if (kontrolka == MEdPLN || kontrolka == MEdEUR || kontrolka == MEdPLNZak || kontrolka == MEdEURZak) {
        auto* e = static_cast<TMEditor*>(kontrolka);
        const bool tylkoOdczyt = !CzyKursyEdytowalne();
        // Read-only and not disabled, so the rate can still be focused and copied. Qt does not
        // grey such a field by itself, hence the palette below.
        e->setReadOnly(tylkoOdczyt);
        QPalette paleta = e->palette();
        // The normal colour is taken from the window and not from the editor, whose own palette
        // may still hold the grey of an earlier refresh.
        paleta.setColor(QPalette::Text,
                        tylkoOdczyt ? QColor(Qt::gray) : palette().color(QPalette::WindowText));
        e->setPalette(paleta);
        const QString kod = w.PodajKod();
        // With PLN as the home currency and EUR as the code, the first row reads "[rate] PLN =
        // 1.00 EUR" and the second "1.00 PLN = [reverse] EUR". Any of the four rate editors
        // rewrites the labels of both sides.
        LblPLN->setText(KodDomyslnej + u" = 1.00 "_s + kod);
        LblPLNZak->setText(LblPLN->text());
        Lbl1PLN->setText(u"1.00 "_s + KodDomyslnej + u" = "_s);
        Lbl1PLNZak->setText(Lbl1PLN->text());
        LblEUR->setText(kod);
        LblEURZak->setText(kod);
        // The codes may have changed the labels' length, so the minimum is taken again after all
        // six are set.
        DopasujMinimum();
        e->Odswiez();
    } else if (kontrolka == MEdSpread || kontrolka == MEdSpreadZak) {
        static_cast<TMEditor*>(kontrolka)->Odswiez();
    } else if (kontrolka == GrKursy) {
        OtworzKursy();
        PokazNrTabel();
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

// The two rate buttons are visible only while the history has the focus, and enabled only if the
// rates may also be changed. Each menu item copies its button's state; if the bar has no such
// button, the item is left as it was.
void TFmQORFormularzWaluty::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
    const bool naSiatce = PodajAktywnaKontrolke() == GrKursy;
    for (const char* nazwa : {"KursZak", "KursSp"})
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa))) {
            p->SetVisible(naSiatce);
            p->SetEnabled(naSiatce && CzyKursyEdytowalne());
            (p->HasName(u"KursZak"_s) ? PMIKursZak : PMIKursSp)->setEnabled(p->GetEnabled());
        }
}

bool TFmQORFormularzWaluty::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                           bool akcjaDozwolona)
{
    const bool zakup = przycisk->HasName(u"KursZak"_s);
    if (zakup || przycisk->HasName(u"KursSp"_s)) {
        // The conditions are tested again at the moment of the action, without relying on how the
        // button was last drawn. False reports the button as not handled, and the dialog stays
        // closed.
        if (!akcjaDozwolona || PodajAktywnaKontrolke() != GrKursy || !CzyKursyEdytowalne())
            return false;
        zakup ? PMIKursZakClick() : PMIKursSpClick();
        return true;
    }
    return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Serves both sides. The dialog opens only when the rates may be changed, and if it returns false
// nothing is redrawn.
void TFmQORFormularzWaluty::EdytujKurs(bool sprzedaz)
{
    if (!CzyKursyEdytowalne() || !EdytujKursWaluty(PodajWalute(), sprzedaz))
        return;
    // Both sides are refreshed whichever was edited, along with the history and its table numbers.
    // The casts give the list a single element type, which the loop needs.
    for (QWidget* k :
         {static_cast<QWidget*>(MEdPLNZak), static_cast<QWidget*>(MEdEURZak), static_cast<QWidget*>(MEdPLN),
          static_cast<QWidget*>(MEdEUR), static_cast<QWidget*>(GrKursy)})
        DostosujKontrolke(k);
}

void TFmQORFormularzWaluty::PMIKursZakClick()
{
    EdytujKurs(false);
}

void TFmQORFormularzWaluty::PMIKursSpClick()
{
    EdytujKurs(true);
}

// The focus has to come first: ModyfikujPrzyciski enables the two menu items only when the grid is
// the active control. A negative row means no history row was hit, and the selection then stays
// where it was.
void TFmQORFormularzWaluty::PokazMenuKursu(int wiersz, QPoint punkt)
{
    GrKursy->setFocus();
    if (wiersz >= 0)
        GrKursy->SetRow(wiersz);
    // Brings the menu items up to date before they are shown. popup returns at once, so a chosen
    // item runs only after this method has ended.
    ModyfikujPrzyciski(StatBar);
    PopMen->popup(punkt);
}

void TFmQORFormularzWaluty::GrKursyCellClick(int, int wiersz, QPoint punkt, Qt::MouseButton przycisk)
{
    if (przycisk == Qt::RightButton)
        PokazMenuKursu(wiersz, punkt);
}

int TFmQORFormularzWaluty::GrKursyGetEditStyle(int, int)
{
    return 0;
}

void TFmQORFormularzWaluty::GrKursyNavigation(int rodzaj, bool& obsluzone)
{
    if (rodzaj == 4)
        obsluzone = true;
}

void TFmQORFormularzWaluty::GrKursySelectCell(int, int)
{
    PokazNrTabel();
    UstawStanKontrolek();
}

// Only the answer 6 counts as consent to leave without saving; every other result gives false.
bool TFmQORFormularzWaluty::PotwierdzAnulowanie()
{
    return TxTools::MsgBox(fw::Tekst(u"returnTxToolsMsgBox"_s, u"Czy na pewno wyjść bez zapisu?"_s),
                           fw::Tekst(u"returnTxToolsMsgBox_00001"_s, u"W oknie dokonywano zmian"_s),
                           292) == 6;
}

// Both name checks are questions, not prohibitions. Returning normally lets the save go on, while
// any answer other than 6 throws EQORPrzerwanie to break it off.
void TFmQORFormularzWaluty::SprawdzPoprawnosc()
{
    TFmQORFormularzElementu::SprawdzPoprawnosc();
    TDmQORWaluta& w = PodajWalute();
    // The trimmed name is used for the checks and messages only; the record keeps the spaces. A
    // name of blanks alone therefore counts as empty, and " Euro " is looked up as "Euro".
    const QString nazwa = w.PodajNazwa().trimmed();
    if (nazwa.isEmpty()) {
        if (TxTools::MsgBox(fw::Tekst(u"str_00007"_s, u"Uwaga: pole nazwa nie jest wypełnione.\r\n"_s) +
                                fw::Tekst(u"str_00008"_s, u"Czy na pewno zapisać walutę z pustą nazwą?"_s),
                            fw::Tekst(u"ifTxToolsMsgBoxstrc_str"_s, u"Zapis waluty"_s), 260) != 6)
            throw EQORPrzerwanie();
        // An empty name the user has accepted ends the checks here, so it is not also compared
        // with the names of other currencies.
        return;
    }
    int id = -1;
    bool aktywna = false;
    QString inna, kod;
    // The currency's own id goes along with the name, since the question below is about a
    // different currency using it. That currency's data comes back in the variables above and is
    // described in the message.
    if (!ZnajdzWaluteWgNazwy(Wykazy, id, aktywna, inna, kod, nazwa, w.PodajId()))
        return;
    if (TxTools::MsgBox(fw::Tekst(u"str_00009"_s, u"Uwaga: nazwa "_s) + u'"' + nazwa + u'"' +
                            fw::Tekst(u"str_00010"_s, u" jest już używana przez inną walutę:\r\n"_s) +
                            PodajOpisWaluty(id, aktywna, inna, kod) + u"\r\n"_s +
                            fw::Tekst(u"str_00011"_s, u"Czy na pewno zapisać walutę z nieunikalną nazwą?"_s),
                        fw::Tekst(u"ifTxToolsMsgBoxstrc_str_00001"_s, u"Zapis waluty - nieunikalna nazwa"_s),
                        260) != 6)
        throw EQORPrzerwanie();
}

// Either right is enough, because the window holds two separately guarded groups of values.
// AkceptujKontrolke has already kept out changes the user has no right to make.
bool TFmQORFormularzWaluty::CzyMoznaZapisac()
{
    return Prawo1() || Prawo42();
}

void TFmQORFormularzWaluty::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"Waluta"_s;
    nakladka = PodajWalute().CzyAktywna() ? QString() : u"ElementUsuniety"_s;
}

// A new currency gets a title without an id. Otherwise the id closes the title: number 7 gives
// "Waluta [7]", or "Usunięta waluta [7]" when it is no longer active.
void TFmQORFormularzWaluty::DostosujFormularz()
{
    TDmQORWaluta& w = PodajWalute();
    if (w.CzyNowy())
        setWindowTitle(fw::Tekst(u"str"_s, u"Nowa waluta"_s));
    else
        setWindowTitle((w.CzyAktywna() ? fw::Tekst(u"str_00001"_s, u"Waluta ["_s)
                                       : fw::Tekst(u"str_00002"_s, u"Usunięta waluta ["_s)) +
                       QString::number(w.PodajId()) + u']');
}
