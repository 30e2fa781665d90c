/*
 * Runs a two-step dialog that sets prices for a group of goods. Derived constructors register
 * ways, pages and editors in Sposoby and Edytory, and the methods here look up the control at hand
 * in those two lists instead of knowing the dialogs. Typed values go into Ceny through
 * AkceptujKontrolke; the final OK accepts all controls, calls Ceny.Zastosuj and closes.
 * Registration order matters: it sets which button follows which and which editor gets the focus
 * first.
 */
#include "pricing/ui/FmQORHarmWpisGrupoweCeny.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "pricing/BlokadaTowaru.h"
#include "pricing/DmQORHarmWpis.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

// The set of goods is copied into the dialog, while both entries are used in place and must
// outlive it. The purchase entry may be null.
TFmQORHarmWpisGrupoweCeny::TFmQORHarmWpisGrupoweCeny(QWidget* owner, const TMacSetOfIntegers& towary,
                                                     TDmQORHarmWpis& wpis, TDmQORHarmWpis* wpisZakupu,
                                                     bool zakupu, const QString& sekcja)
    : TFmQORWDDlgBase(owner), Ceny(wpis, zakupu), Towary(towary), WpisZakupu(wpisZakupu), Sekcja(sekcja)
{
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(10, 10, 10, 10);
    auto* linia = new QHBoxLayout;
    LblTowary = new QLabel(PodajObszar());
    LblTowary->setObjectName(u"LblTowary"_s);
    EdTowary = new QLineEdit(PodajObszar());
    EdTowary->setObjectName(u"EdTowary"_s);
    EdTowary->setReadOnly(true);
    EdTowary->setFocusPolicy(Qt::NoFocus);
    linia->addWidget(LblTowary);
    linia->addWidget(EdTowary, 1);
    uklad->addLayout(linia);
    PgCtrl = new QStackedWidget(PodajObszar());
    PgCtrl->setObjectName(u"PgCtrl"_s);
    TsWybor = new QWidget(PgCtrl);
    TsWybor->setObjectName(u"TsWybor"_s);
    new QVBoxLayout(TsWybor);
    PgCtrl->addWidget(TsWybor);
    // Each turn of the page re-evaluates the state of the controls, since the captions and the
    // Enter hint of the buttons depend on the visible page.
    connect(PgCtrl, &QStackedWidget::currentChanged, this, [this] { UstawStanKontrolek(); });
    uklad->addWidget(PgCtrl, 1);
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});
}

QString TFmQORHarmWpisGrupoweCeny::T(const QString& id, const QString& domyslny) const
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

QRadioButton* TFmQORHarmWpisGrupoweCeny::DodajWybor(const char* nazwa, const char* id, const QString& tekst)
{
    auto* rb = new QRadioButton(T(QString::fromLatin1(id), tekst), TsWybor);
    rb->setObjectName(QString::fromLatin1(nazwa));
    TsWybor->layout()->addWidget(rb);
    PowiazZmiane(rb);
    return rb;
}

QWidget* TFmQORHarmWpisGrupoweCeny::DodajStrone(TQORGrupoweCenyHZC::TSposob sposob, QRadioButton* rb,
                                                const char* nazwa)
{
    auto* strona = new QWidget(PgCtrl);
    strona->setObjectName(QString::fromLatin1(nazwa));
    auto* siatka = new QGridLayout(strona);
    // Labels, editors and suffixes use columns 0 to 2, so the stretch in column 3 and in row 10
    // takes the spare room and keeps them at the top left.
    siatka->setColumnStretch(3, 1);
    siatka->setRowStretch(10, 1);
    PgCtrl->addWidget(strona);
    // The first editor is not known yet; DodajEdytor fills it in.
    Sposoby.push_back({sposob, rb, strona, nullptr});
    return strona;
}

TMEditor* TFmQORHarmWpisGrupoweCeny::DodajEdytor(QWidget* strona, int wiersz, const char* etykieta,
                                                 const char* id, const QString& tekst, const char* nazwa,
                                                 TEdytor opis, QLabel** lbl)
{
    auto* l = new QLabel(T(QString::fromLatin1(id), tekst), strona);
    l->setObjectName(QString::fromLatin1(etykieta));
    auto* e = new TMEditor(strona, QString::fromLatin1(nazwa));
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(120);
    PowiazEdytor(e);
    l->setBuddy(e);
    auto* siatka = static_cast<QGridLayout*>(strona->layout());
    siatka->addWidget(l, wiersz, 0);
    siatka->addWidget(e, wiersz, 1, Qt::AlignLeft);
    opis.Edytor = e;
    Edytory.push_back(std::move(opis));
    // The first editor added to a page becomes the one focused when the page opens; later ones
    // find the place taken.
    for (TSposobStrony& s : Sposoby)
        if (s.Strona == strona && s.Pierwszy == nullptr)
            s.Pierwszy = e;
    if (lbl != nullptr)
        *lbl = l;
    return e;
}

// The result points into the vector, so it must not be kept across a further DodajEdytor, which
// may move the elements. Null means the control is not a registered editor.
const TFmQORHarmWpisGrupoweCeny::TEdytor* TFmQORHarmWpisGrupoweCeny::Edytor(QWidget* kontrolka) const
{
    const auto it =
        std::find_if(Edytory.begin(), Edytory.end(), [&](const TEdytor& e) { return e.Edytor == kontrolka; });
    return it == Edytory.end() ? nullptr : &*it;
}

const TFmQORHarmWpisGrupoweCeny::TSposobStrony* TFmQORHarmWpisGrupoweCeny::ZeStrony(QWidget* strona) const
{
    const auto it = std::find_if(Sposoby.begin(), Sposoby.end(),
                                 [&](const TSposobStrony& s) { return s.Strona == strona; });
    return it == Sposoby.end() ? nullptr : &*it;
}

// Null when this dialog has no such way, as with sBrak or a way that only the other dialog offers.
QRadioButton* TFmQORHarmWpisGrupoweCeny::PodajWybor(TQORGrupoweCenyHZC::TSposob sposob) const
{
    for (const TSposobStrony& s : Sposoby)
        if (s.Sposob == sposob)
            return s.Rb;
    return nullptr;
}

bool TFmQORHarmWpisGrupoweCeny::Pokaz(const QString& klucz)
{
    // The choice page comes first because loading the settings may put the focus on one of its
    // buttons. The controls are refreshed after loading, so that the editors show the loaded
    // values.
    PokazStrone(TsWybor);
    WczytajUstawienia(klucz);
    DostosujWszystkieKontrolki();
    const bool ok = ShowModal() == 1;
    ZapiszUstawienia(klucz);
    return ok;
}

void TFmQORHarmWpisGrupoweCeny::PokazStrone(QWidget* strona)
{
    PgCtrl->setCurrentWidget(strona);
}

bool TFmQORHarmWpisGrupoweCeny::CzyStronaWidoczna(QWidget* strona) const
{
    return PgCtrl->currentWidget() == strona;
}

// True for a control on which plain Enter acts as OK. Choice buttons and editors are direct
// children of their page, so the parent tells whether the control is on the visible one.
bool TFmQORHarmWpisGrupoweCeny::CzyKontrolkaZatwierdzajaca(QWidget* kontrolka) const
{
    if (kontrolka == nullptr || !CzyStronaWidoczna(kontrolka->parentWidget()))
        return false;
    if (const TEdytor* e = Edytor(kontrolka))
        return e->Zatwierdza;
    return std::any_of(Sposoby.begin(), Sposoby.end(),
                       [&](const TSposobStrony& s) { return s.Rb == kontrolka; });
}

bool TFmQORHarmWpisGrupoweCeny::ObsluzPrzejscie(QWidget* kontrolka, bool naprzod)
{
    const auto it = std::find_if(Sposoby.begin(), Sposoby.end(),
                                 [&](const TSposobStrony& s) { return s.Rb == kontrolka; });
    if (it == Sposoby.end())
        return TFmQORWDDlgBase::ObsluzPrzejscie(kontrolka, naprzod);
    // The chain of ways stops at either end.
    const int i = int(it - Sposoby.begin()) + (naprzod ? 1 : -1);
    // With three ways, going forward from the last gives index 3 and the focus stays. The move
    // still counts as handled, so the base does not carry the focus elsewhere.
    if (i >= 0 && i < int(Sposoby.size()))
        PokazKontrolke(Sposoby[i].Rb);
    return true;
}

void TFmQORHarmWpisGrupoweCeny::WczytajWlasneUstawienia(QSettings& rejestr, const QString& klucz)
{
    for (const TSposobStrony& s : Sposoby) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for a moment. Without this a choice could not be cleared.
        s.Rb->setAutoExclusive(false);
        s.Rb->setChecked(false);
        s.Rb->setAutoExclusive(true);
        // Click focus keeps the buttons out of the Tab chain; ObsluzPrzejscie moves between them
        // instead.
        s.Rb->setFocusPolicy(Qt::ClickFocus);
    }
    if (QRadioButton* rb = PodajWybor(Ceny.WczytajUstawienia(rejestr, klucz))) {
        rb->setChecked(true);
        PokazKontrolke(rb);
    }
}

void TFmQORHarmWpisGrupoweCeny::ZapiszWlasneUstawienia(QSettings& rejestr, const QString& klucz)
{
    // Zatwierdzony stays sBrak until the prices have been applied, so a cancelled dialog leaves
    // the stored way and values as they were.
    if (Zatwierdzony != TQORGrupoweCenyHZC::sBrak)
        Ceny.ZapiszUstawienia(rejestr, klucz, Zatwierdzony);
}

void TFmQORHarmWpisGrupoweCeny::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (const TEdytor* e = Edytor(kontrolka)) {
        // The forms are set before the modifier is fetched, here and before parsing, so that text
        // is written and read under the same settings.
        Ceny.UstawFormy();
        if (e->Modyfikator) {
            const TQORModyfikatorBase* m = e->Modyfikator();
            tekst = doWyswietlenia ? m->FormatujDwaMiejsca() : m->Formatuj();
        } else if (e->Cena != nullptr) {
            tekst = FormatujCene(false, *e->Cena);
        }
    }
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Text equal to the editing form or to the display form counts as untouched and is not parsed.
// Passing through an editor thus keeps the stored value, even where the display form shows fewer
// digits. Disabled editors are not read at all.
void TFmQORHarmWpisGrupoweCeny::AkceptujKontrolke(QWidget* kontrolka)
{
    if (const TEdytor* e = Edytor(kontrolka); e != nullptr && e->Edytor->isEnabled()) {
        QString edycja, wyswietlany;
        PodajTekstKontrolki(edycja, kontrolka, false);
        PodajTekstKontrolki(wyswietlany, kontrolka, true);
        const QString tekst = e->Edytor->text();
        // Every OK takes the percentage way's text anew, which decides its direction again.
        const bool procent = e->Modyfikator && e->Edytor->objectName() == u"MEdCenyProc"_s;
        if (procent || (tekst != edycja && tekst != wyswietlany)) {
            try {
                if (procent)
                    Ceny.UstawProcentZTekstu(tekst);
                else if (e->Modyfikator) {
                    Ceny.UstawFormy();
                    e->Modyfikator()->UstawZTekstu(tekst);
                } else if (e->Cena != nullptr)
                    *e->Cena = ZamienTekstNaCene(tekst);
            } catch (...) {
                // The editor goes back to the stored value, and the exception travels on, so an OK
                // that met bad text never gets as far as applying prices.
                e->Edytor->Odswiez();
                throw;
            }
        }
        if (!AkceptacjaWszystkich)
            e->Edytor->Odswiez();
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORHarmWpisGrupoweCeny::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (!ctrl && CzyKontrolkaZatwierdzajaca(kontrolka)) {
        // The focus must not move on by itself, because OK may already have turned the page or
        // closed the dialog. Ctrl with Enter keeps its base meaning.
        przejdzDalej = false;
        StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORHarmWpisGrupoweCeny::DostosujKontrolke(QWidget* kontrolka)
{
    if (const TEdytor* e = Edytor(kontrolka)) {
        e->Edytor->Odswiez();
    } else if (kontrolka == EdTowary) {
        QString tekst;
        // A single product is shown by number and name, for example 17 as "[17] " followed by the
        // name; if it is not found, only the number remains. For more goods just their count is
        // shown.
        if (Towary.GetCount() == 1) {
            const int id = Towary.GetValues(0);
            TBlokadaTowaru blokada(Ceny.Wpis.PodajWykazy(), id);
            const TQORBuforTowarow::TTowar* t = blokada.Towar();
            // The name is copied into the text while blokada is still in scope; the pointer t is
            // not used after it.
            tekst = u'[' + QString::number(id) + u"] "_s + (t != nullptr ? t->Nazwa.trimmed() : QString());
        } else {
            tekst = T(Ceny.Zakupu ? u"str_00009"_s : u"str_00016"_s, u"zaznaczonych: "_s) +
                    QString::number(Towary.GetCount());
        }
        EdTowary->setText(tekst);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORHarmWpisGrupoweCeny::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool wybor = CzyStronaWidoczna(TsWybor);
    TMStatusButton& ok = bar->ButtonByName(u"OK"_s);
    // Only the captions change between the pages. The names "OK" and "Anuluj" stay, and
    // ObsluzPrzycisk goes by them.
    ok.SetText(wybor ? T(u"BText"_s, u"Dalej"_s) : T(u"BText_00001"_s, u"Zapisz"_s));
    ok.SetShortCutText(CzyKontrolkaZatwierdzajaca(PodajAktywnaKontrolke()) ? u"F2, Enter"_s : QString());
    bar->ButtonByName(u"Anuluj"_s)
        .SetText(wybor ? T(u"BText_00002"_s, u"Rezygnacja"_s) : T(u"BText_00003"_s, u"Wstecz"_s));
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORHarmWpisGrupoweCeny::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                               bool akcjaDozwolona)
{
    const bool ok = przycisk->HasName(u"OK"_s);
    if (!ok && !przycisk->HasName(u"Anuluj"_s))
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    if (!akcjaDozwolona)
        return false;
    const bool wybor = CzyStronaWidoczna(TsWybor);
    // On a value page this button goes back instead of closing. The first refresh restores the
    // stored values before the page turns, so text typed but not accepted is dropped; the second
    // one updates the controls once the choice page is visible.
    if (!ok) {
        if (wybor) {
            UstawWynikModalny(2);
        } else {
            DostosujWszystkieKontrolki();
            PokazStrone(TsWybor);
            DostosujWszystkieKontrolki();
        }
        return true;
    }
    // Accepting comes before any decision, since both the page turn and the calculation rely on
    // values already being in Ceny.
    AkceptujWszystkieKontrolki();
    if (wybor) {
        const auto it = std::find_if(Sposoby.begin(), Sposoby.end(),
                                     [](const TSposobStrony& s) { return s.Rb->isChecked(); });
        // Without a chosen way there is no page to open: the dialog beeps and stays, and the press
        // counts as handled.
        if (it == Sposoby.end()) {
            QApplication::beep();
            return true;
        }
        PokazStrone(it->Strona);
        if (it->Pierwszy != nullptr)
            PokazKontrolke(it->Pierwszy);
        DostosujWszystkieKontrolki();
        return true;
    }
    const TSposobStrony* s = ZeStrony(PgCtrl->currentWidget());
    if (s == nullptr)
        return true;
    // The order matters: if the calculation throws, the way is not marked as confirmed and the
    // modal result is not set, so the dialog neither closes with OK nor stores its settings as if
    // it had.
    Ceny.Zastosuj(s->Sposob, Towary, WpisZakupu);
    Zatwierdzony = s->Sposob;
    UstawWynikModalny(1);
    return true;
}
