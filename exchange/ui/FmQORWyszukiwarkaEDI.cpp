/*
 * Asks for a text to search goods' names for, how to match it and which names to search. PokazFm
 * loads the caller's criteria into the controls, runs the dialog and writes them back only when it
 * is accepted with a text. The rest keeps the focus in the text field: the choices refuse focus,
 * hidden buttons bound to F11 and F12 switch them, and a click on a choice posts an event that
 * brings the focus back. That event goes from PrzeniesFokus through event() to WMPrzeniesFokus.
 */
#include "exchange/ui/FmQORWyszukiwarkaEDI.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORWyszukiwarkaEDI_detail
{

const QString Sekcja = u"QorWyDok_FQorSEdi"_s;
// The message the window posts to itself, so a click completes before the focus moves.
const QEvent::Type WMPrzeniesFokus = QEvent::Type(QEvent::User + 1515);

QString Tlumacz(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), tekst);
}

} // namespace FmQORWyszukiwarkaEDI_detail

namespace fwe = FmQORWyszukiwarkaEDI_detail;

TFmQORWyszukiwarkaEDI::TFmQORWyszukiwarkaEDI(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORWyszukiwarkaEDI"_s);
    setWindowTitle(fwe::Tlumacz("Caption", u"Szukaj towarów o nazwie"_s));
    UstawRamkeStala();
    auto* uklad = new QGridLayout(PodajObszar());
    const auto etykieta = [this](const char16_t* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, PodajObszar());
        l->setObjectName(QString::fromUtf16(nazwa));
        return l;
    };
    const auto klawisz = [&](const char16_t* nazwa, const char16_t* tekst) {
        QLabel* l = etykieta(nazwa, QString::fromUtf16(tekst));
        QFont f(u"Arial"_s);
        f.setPixelSize(13);
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    const auto uwaga = [&](const char16_t* nazwa, const QString& tekst) {
        QLabel* l = etykieta(nazwa, tekst);
        QFont f(u"Arial"_s);
        f.setPixelSize(12);
        l->setFont(f);
        l->setStyleSheet(u"color: navy"_s);
        return l;
    };
    // Takes the addresses of the button members and fills them as it creates the buttons. Both
    // panels must therefore be built before any line that uses RbPoczatek, RbFragment, RbEDI,
    // RbBaza or RbOba.
    const auto panel =
        [this](const char16_t* nazwa,
               std::initializer_list<std::pair<QRadioButton**, std::pair<const char*, QString>>> rb) {
            auto* p = new QFrame(PodajObszar());
            p->setObjectName(QString::fromUtf16(nazwa));
            p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            auto* u = new QVBoxLayout(p);
            // Each panel has its own group, so checking a button clears only the others of the
            // same question.
            auto* grupa = new QButtonGroup(p);
            for (const auto& [wsk, opis] : rb) {
                *wsk = new QRadioButton(fwe::Tlumacz(opis.first, opis.second), p);
                grupa->addButton(*wsk);
                u->addWidget(*wsk);
            }
            return p;
        };
    LblJakSzukacS = klawisz(u"LblJakSzukacS", u"F11");
    LblJakSzukac = etykieta(u"LblJakSzukac", fwe::Tlumacz("LblJakSzCaption", u"Szukać nazwy:"_s));
    QFrame* panJak = panel(u"PanJakSzukac",
                           {{&RbPoczatek, {"RbPoczatCaption", u"rozpoczynającej się od wpisanego tekstu"_s}},
                            {&RbFragment, {"RbFragmeCaption", u"zawierającej wpisany tekst"_s}}});
    LblGdzieSzukacS = klawisz(u"LblGdzieSzukacS", u"F12");
    LblGdzieSzukac = etykieta(u"LblGdzieSzukac", fwe::Tlumacz("LblGdzieCaption", u"Szukać wśród:"_s));
    QFrame* panGdzie = panel(u"PanGdzieSzukac",
                             {{&RbEDI, {"RbEDICaption", u"nazw odczytanych z pliku EDI"_s}},
                              {&RbBaza, {"RbBazaCaption", u"nazw odczytanych z bazy (gdy towar wybrany)"_s}},
                              {&RbOba, {"RbObaCaption", u"nazw z obu źródeł"_s}}});
    RbPoczatek->setObjectName(u"RbPoczatek"_s);
    RbFragment->setObjectName(u"RbFragment"_s);
    RbEDI->setObjectName(u"RbEDI"_s);
    RbBaza->setObjectName(u"RbBaza"_s);
    RbOba->setObjectName(u"RbOba"_s);
    // Starting choices for a window built directly; PokazFm replaces them with the caller's
    // criteria.
    RbFragment->setChecked(true);
    RbOba->setChecked(true);
    Lblfragment = etykieta(u"Lblfragment", fwe::Tlumacz("LblfragmCaption", u"Szukać tekstu:"_s));
    EdFragment = new QLineEdit(PodajObszar());
    EdFragment->setObjectName(u"EdFragment"_s);
    LblUwaga1 =
        uwaga(u"LblUwaga1", fwe::Tlumacz("LblUwagaCaption", u"Zaznaczona zostanie pierwsza pozycja z towarem "
                                                            u"o pasującej nazwie."_s));
    LblUwaga2 = uwaga(u"LblUwaga2", fwe::Tlumacz("LblUwagaCaption_00001",
                                                 u"Wyszukiwanie kolejnej pozycji o pasującej nazwie - po "
                                                 u"przyciśnięciu Ctrl+N."_s));
    uklad->addWidget(LblJakSzukacS, 0, 0);
    uklad->addWidget(LblJakSzukac, 0, 1);
    uklad->addWidget(panJak, 1, 0, 1, 2);
    uklad->addWidget(LblGdzieSzukacS, 2, 0);
    uklad->addWidget(LblGdzieSzukac, 2, 1);
    uklad->addWidget(panGdzie, 3, 0, 1, 2);
    uklad->addWidget(Lblfragment, 4, 0, 1, 2);
    uklad->addWidget(EdFragment, 5, 0, 1, 2);
    uklad->addWidget(LblUwaga1, 6, 0, 1, 2);
    uklad->addWidget(LblUwaga2, 7, 0, 1, 2);
    uklad->setColumnStretch(1, 1);
    PowiazZmiane(EdFragment);
    // Whether OK is enabled depends on the text being empty, so the state is refreshed with each
    // edit.
    connect(EdFragment, &QLineEdit::textChanged, this, [this] { UstawStanKontrolek(); });
    // The released signal comes from the user's click and not from setChecked, so choices set by
    // code do not post a focus event.
    for (QRadioButton* rb : {RbPoczatek, RbFragment, RbEDI, RbBaza, RbOba}) {
        PowiazZmiane(rb);
        connect(rb, &QAbstractButton::released, this, [this] { PrzeniesFokus(); });
    }
    StatBar->AddButton(u"OK"_s, u"Szukaj pierwszej pozycji"_s, QKeySequence(Qt::Key_F2));
    StatBar->ButtonByName(u"OK"_s).SetShortCutText(u"F2, Enter"_s);
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    // These two buttons exist for their shortcuts. They are hidden below, and their clicks arrive
    // in ObsluzPrzycisk like those of the visible ones.
    StatBar->AddButton(u"JakSzukac"_s, u"JakSzukac"_s, QKeySequence(Qt::Key_F11));
    StatBar->AddButton(u"GdzieSzukac"_s, u"GdzieSzukac"_s, QKeySequence(Qt::Key_F12));
    StatBar->ButtonByName(u"JakSzukac"_s).SetVisible(false);
    StatBar->ButtonByName(u"GdzieSzukac"_s).SetVisible(false);
    PrzetlumaczPrzyciski(
        fwe::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s, u"JakSzukac"_s, u"GdzieSzukac"_s});
    PrzeniesFokus();
    setTabOrder(EdFragment, EdFragment);
    EdFragment->setFocus();
    adjustSize();
}

bool TFmQORWyszukiwarkaEDI::PokazFm(QString& tekst, bool& poczatek, bool& nazwyEDI, bool& nazwyBazy)
{
    TFmQORWyszukiwarkaEDI okno(nullptr);
    // The two source flags map onto three buttons: without nazwyBazy it is RbEDI, whatever
    // nazwyEDI says; with both it is RbOba; with nazwyBazy alone it is RbBaza.
    okno.EdFragment->setText(tekst);
    (poczatek ? okno.RbPoczatek : okno.RbFragment)->setChecked(true);
    (!nazwyBazy ? okno.RbEDI : nazwyEDI ? okno.RbOba : okno.RbBaza)->setChecked(true);
    const QString klucz = u"Okna\\WyszukiwarkaEDI"_s;
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const int wynik = okno.ShowModal();
    okno.ZapiszUstawienia(klucz);
    // The references have not been written yet at this point, so a cancel or an empty text leaves
    // the caller's criteria as they were.
    if (wynik != 1 || okno.EdFragment->text().isEmpty())
        return false;
    tekst = okno.EdFragment->text();
    poczatek = okno.RbPoczatek->isChecked();
    // Each flag is the negation of the opposite button, so RbOba sets both. RbEDI gives true and
    // false, RbBaza false and true.
    nazwyEDI = !okno.RbBaza->isChecked();
    nazwyBazy = !okno.RbEDI->isChecked();
    // The caller always gets at least one source to search.
    if (!nazwyEDI && !nazwyBazy)
        nazwyEDI = nazwyBazy = true;
    return true;
}

void TFmQORWyszukiwarkaEDI::PrzeniesFokus()
{
    // Reapplied on every call, because the policy has to hold again after the base class has
    // worked on the controls.
    for (QRadioButton* rb : {RbPoczatek, RbFragment, RbEDI, RbBaza, RbOba})
        rb->setFocusPolicy(Qt::NoFocus);
    // Posted rather than called directly: the event is delivered once control returns to the event
    // loop, after the current click. Qt's queue takes ownership of the event and deletes it.
    if (!AkceptacjaWszystkich)
        QCoreApplication::postEvent(this, new QEvent(fwe::WMPrzeniesFokus));
}

void TFmQORWyszukiwarkaEDI::WMPrzeniesFokus()
{
    // The flag is tested again because it may have changed between posting and delivery. When the
    // text field already has the focus nothing is done, so several queued events do no harm.
    if (!AkceptacjaWszystkich && focusWidget() != EdFragment)
        PokazKontrolke(EdFragment);
}

bool TFmQORWyszukiwarkaEDI::event(QEvent* zdarzenie)
{
    // The private event is consumed here; all others must reach the base, or the dialog would stop
    // reacting.
    if (zdarzenie->type() == fwe::WMPrzeniesFokus) {
        WMPrzeniesFokus();
        return true;
    }
    return TFmQORWDDlgBase::event(zdarzenie);
}

bool TFmQORWyszukiwarkaEDI::ObsluzPrzejscie(QWidget* kontrolka, bool naprzod)
{
    // The text field is the only stop, so Tab in either direction is answered here without the
    // base moving the focus.
    if (kontrolka == EdFragment)
        return true;
    return TFmQORWDDlgBase::ObsluzPrzejscie(kontrolka, naprzod);
}

void TFmQORWyszukiwarkaEDI::AkceptujKontrolke(QWidget* kontrolka)
{
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
    // Accepting the text refreshes the buttons; accepting any other control sends the focus back
    // to the text.
    if (kontrolka == EdFragment)
        UstawStanKontrolek();
    else
        PrzeniesFokus();
}

void TFmQORWyszukiwarkaEDI::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == EdFragment) {
        przejdzDalej = false;
        // Plain Enter presses OK and returns at once, skipping the base handler, since the dialog
        // may already have its result. Ctrl+Enter goes on to the base, and the flag is cleared
        // again afterwards in case the base set it.
        if (!ctrl) {
            StatBar->DoButtonClick(&StatBar->ButtonByName(u"OK"_s));
            return;
        }
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
    if (kontrolka == EdFragment)
        przejdzDalej = false;
}

void TFmQORWyszukiwarkaEDI::DostosujKontrolke(QWidget* kontrolka)
{
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
    // Runs after the base, so that NoFocus on the choices outlasts whatever the base adjusted.
    if (kontrolka != EdFragment)
        PrzeniesFokus();
}

void TFmQORWyszukiwarkaEDI::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    bar->ButtonByName(u"OK"_s).SetEnabled(!EdFragment->text().isEmpty());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORWyszukiwarkaEDI::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                           bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        // The empty text is tested here as well, so acceptance does not rest on the button's
        // enabled state alone.
        if (!akcjaDozwolona || EdFragment->text().isEmpty())
            return false;
        UstawWynikModalny(1);
        return true;
    }
    // The dereference relies on ObsluzOKIAnuluj returning a value for this button.
    if (przycisk->HasName(u"Anuluj"_s))
        return *ObsluzOKIAnuluj(przycisk, akcjaDozwolona);
    // F11 flips between the two ways of matching. Changing the choice by code sends no released
    // signal, so the focus is set here explicitly.
    if (przycisk->HasName(u"JakSzukac"_s)) {
        if (!akcjaDozwolona)
            return false;
        (RbPoczatek->isChecked() ? RbFragment : RbPoczatek)->setChecked(true);
        PokazKontrolke(EdFragment);
        return true;
    }
    // F12 steps through the sources in a ring: RbEDI, RbBaza, RbOba, then RbEDI again.
    if (przycisk->HasName(u"GdzieSzukac"_s)) {
        if (!akcjaDozwolona)
            return false;
        (RbEDI->isChecked() ? RbBaza : RbBaza->isChecked() ? RbOba : RbEDI)->setChecked(true);
        PokazKontrolke(EdFragment);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
