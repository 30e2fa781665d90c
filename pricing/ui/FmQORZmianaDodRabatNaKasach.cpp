/*
 * Shows a modal dialog in which the user ticks the till discount settings to change and types
 * their new values, all written into the change object passed by reference. Pokaz drives it: it
 * builds the window, fills the counts, fits the size, adjusts the controls and waits for the
 * result. Wartosc ties an editor to its field in that object, and both the text shown and the text
 * accepted go through it, so the object holds the values and the editors merely show them. The
 * object may already be altered when Pokaz returns false, so a caller has to act on the result.
 */
#include "pricing/ui/FmQORZmianaDodRabatNaKasach.h"

#include "config/DmQORWDWykazy.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/FmQORGrupowaZmianaBase.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORZmianaDodRabatNaKasach.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORZmianaDodRabatNaKasach_detail
{

const QString Sekcja = u"QorWyDok_FQorRDNK"_s;
const QString Klucz = u"Okna\\GrOpZmDodRabNaKasach"_s;

QString T(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

template <class K> K* Nazwany(K* kontrolka, const char* nazwa)
{
    kontrolka->setObjectName(QString::fromLatin1(nazwa));
    return kontrolka;
}

} // namespace FmQORZmianaDodRabatNaKasach_detail

namespace frk = FmQORZmianaDodRabatNaKasach_detail;

// Appends a row at the bottom of the content area, so the order of calls is the order on screen.
// The area must have its layout before the first call, because the pointer is used unchecked.
QWidget* TFmQORZmianaDodRabatNaKasach::Wiersz(const char* nazwa)
{
    auto* wiersz = frk::Nazwany(new QWidget(PodajObszar()), nazwa);
    auto* uklad = new QHBoxLayout(wiersz);
    uklad->setContentsMargins(8, 2, 8, 2);
    uklad->setSpacing(6);
    PodajObszar()->layout()->addWidget(wiersz);
    // UstawWysokosc sums the rows in this list, so a row missing from it gets no height.
    FWiersze << wiersz;
    return wiersz;
}

TMEditor* TFmQORZmianaDodRabatNaKasach::Edytor(QWidget* rodzic, const char* nazwa)
{
    auto* e = new TMEditor(rodzic, QString::fromLatin1(nazwa));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFixedWidth(70);
    PowiazEdytor(e);
    return e;
}

TFmQORZmianaDodRabatNaKasach::TFmQORZmianaDodRabatNaKasach(QWidget* owner, TQORZmianaDodRabatNaKasach& zmiana)
    : TFmQORWDDlgBase(owner), Zmiana(zmiana)
{
    setObjectName(u"FmQORZmianaDodRabatNaKasach"_s);
    setWindowTitle(frk::T(u"Caption"_s, u"Grupowa zmiana rabatów na kasach"_s));
    auto* kolumna = new QVBoxLayout(PodajObszar());
    kolumna->setContentsMargins(0, 4, 0, 4);
    kolumna->setSpacing(0);
    const auto licznik = [&](QWidget* wiersz, QLabel*& etykieta, const char* nazwa, const QString& id,
                             const QString& tekst, QLineEdit*& edytor, const char* nazwaEdytora) {
        etykieta = frk::Nazwany(new QLabel(frk::T(id, tekst), wiersz), nazwa);
        edytor = TFmQORGrupowaZmianaBase::Licznik(wiersz, nazwaEdytora);
        wiersz->layout()->addWidget(etykieta);
        // QLayout itself has no addStretch; the cast holds because Wiersz gives every row a
        // QHBoxLayout.
        static_cast<QHBoxLayout*>(wiersz->layout())->addStretch();
        wiersz->layout()->addWidget(edytor);
    };
    licznik(Wiersz("PanIleTowarow"), LblZaznaczonoTowarow, "LblZaznaczonoTowarow", u"LblZaznaCaption"_s,
            u"Zaznaczono towarów:"_s, MEdTowarow, "MEdTowarow");
    licznik(Wiersz("PanRabatNaKasach"), LblBezBlokadyRabNaKasach, "LblBezBlokadyRabNaKasach",
            u"LblBezBlCaption"_s, u"w tym bez blokady rabatu na kasach:"_s, MEdBezBlokRabatuNaKasach,
            "MEdBezBlokRabatuNaKasach");
    licznik(Wiersz("PanRabatZReki"), Label1, "Label1", u"Label1Caption"_s,
            u"w tym bez blokady rabatu \"z ręki\":"_s, MEdBezBlokRabatuZReki, "MEdBezBlokRabatuZReki");
    PanUbytki = Wiersz("PanUbytki");
    licznik(PanUbytki, Label3, "Label3", u"Label3Caption"_s, u"w tym bez blokady ubytków:"_s,
            MEdBezBlokUbytkow, "MEdBezBlokUbytkow");
    QWidget* sep = Wiersz("PanSep");
    auto* bevel = frk::Nazwany(new QFrame(sep), "BvSep");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    sep->layout()->addWidget(bevel);

    const auto opcja = [&](QWidget* wiersz, const char* nazwa, const QString& id, const QString& tekst) {
        auto* c = frk::Nazwany(new QCheckBox(frk::T(id, tekst), wiersz), nazwa);
        wiersz->layout()->addWidget(c);
        static_cast<QHBoxLayout*>(wiersz->layout())->addStretch();
        PowiazZmiane(c);
        return c;
    };
    QWidget* wiersz = Wiersz("PanNRabatNaKasach");
    CbRabatNaKasach = opcja(wiersz, "CbRabatNaKasach", u"CbRabatNCaption"_s, u"Wartość rabatu na kasach:"_s);
    CbRabatNaKasach->setChecked(Zmiana.ZmienRabatNaKasach);
    MEdRabatNaKasach = Edytor(wiersz, "MEdRabatNaKasach");
    LblProcRabatNaKasach = frk::Nazwany(new QLabel(u"%"_s, wiersz), "LblProcRabatNaKasach");
    wiersz->layout()->addWidget(MEdRabatNaKasach);
    wiersz->layout()->addWidget(LblProcRabatNaKasach);
    wiersz = Wiersz("PanWartRabZReki");
    CbRabatZReki =
        opcja(wiersz, "CbRabatZReki", u"CbRabatZCaption"_s, u"Wartość rabatu \"z ręki\" (Kasix 7):"_s);
    CbRabatZReki->setChecked(Zmiana.ZmienRabatZReki);
    MEdMinRabatZReki = Edytor(wiersz, "MEdMinRabatZReki");
    LblMin = frk::Nazwany(new QLabel(u"-"_s, wiersz), "LblMin");
    MEdMaxRabatZReki = Edytor(wiersz, "MEdMaxRabatZReki");
    for (QWidget* w : {static_cast<QWidget*>(MEdMinRabatZReki), static_cast<QWidget*>(LblMin),
                       static_cast<QWidget*>(MEdMaxRabatZReki)})
        wiersz->layout()->addWidget(w);
    PanWartUbytkow = Wiersz("PanWartUbytkow");
    CbUbytki = opcja(PanWartUbytkow, "CbUbytki", u"CbUbytkiCaption"_s, u"Wartość ubytków:"_s);
    CbUbytki->setChecked(Zmiana.ZmienUbytki);
    MEdUbytki = Edytor(PanWartUbytkow, "MEdUbytki");
    PanWartUbytkow->layout()->addWidget(MEdUbytki);
    // The editors line up with the "%" of the first value row.
    auto* odstep = new QWidget(PanWartUbytkow);
    odstep->setFixedWidth(LblProcRabatNaKasach->sizeHint().width());
    PanWartUbytkow->layout()->addWidget(odstep);
    kolumna->addStretch();

    // ObsluzPrzycisk recognises the button by this untranslated name, so the two must stay the
    // same.
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(frk::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});
    UstawRamkeStala();
}

void TFmQORZmianaDodRabatNaKasach::UstawWysokosc()
{
    // Visibility is set first because the sum below skips hidden rows. With losses off, six of the
    // eight rows are counted.
    PanUbytki->setVisible(Zmiana.UbytkiWlaczone);
    PanWartUbytkow->setVisible(Zmiana.UbytkiWlaczone);
    int wysokosc = TQORBazaDanych::SkalujOdleglosc(4) + StatBar->sizeHint().height() + 8;
    // isHidden reports the row's own flag. isVisible would be false for every row here, since
    // Pokaz calls this before the window is shown, and the height would leave all of them out.
    for (QWidget* w : FWiersze)
        if (!w->isHidden())
            wysokosc += w->sizeHint().height();
    // Longer translated texts can widen the window, but it stays at least 409 wide: a hint of 380
    // gives 409, one of 450 gives 450.
    const int szerokosc = std::max(409, PodajObszar()->sizeHint().width());
    setFixedSize(szerokosc, wysokosc);
}

// A const method can still return a writable pointer because Zmiana is a reference to the caller's
// object. For a control outside the table the result is null and miejsca is left as it was.
Currency* TFmQORZmianaDodRabatNaKasach::Wartosc(QWidget* kontrolka, int* miejsca) const
{
    const struct {
        QWidget* Edytor;
        Currency* Wartosc;
        int Miejsca;
    } pola[] = {{MEdRabatNaKasach, &Zmiana.NowyRabatNaKasach, 2},
                {MEdMinRabatZReki, &Zmiana.NowyMinRabatZReki, 1},
                {MEdMaxRabatZReki, &Zmiana.NowyMaxRabatZReki, 1},
                {MEdUbytki, &Zmiana.NoweUbytki, 1}};
    for (const auto& p : pola)
        if (p.Edytor == kontrolka) {
            if (miejsca)
                *miejsca = p.Miejsca;
            return p.Wartosc;
        }
    return nullptr;
}

// Display text is rounded to the field's decimals, while editing text comes from Formatuj without
// that rounding. The base class is called in both cases, with the text already filled in for a
// value editor.
void TFmQORZmianaDodRabatNaKasach::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka,
                                                       bool doWyswietlenia)
{
    int miejsca = 0;
    if (const Currency* wartosc = Wartosc(kontrolka, &miejsca)) {
        TQORRabatKontrahenta modyfikator(false, false);
        modyfikator.UstawWartosc(*wartosc);
        tekst =
            doWyswietlenia ? modyfikator.FormatujZaokraglony(miejsca, false, true) : modyfikator.Formatuj();
    }
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORZmianaDodRabatNaKasach::AkceptujKontrolke(QWidget* kontrolka)
{
    if (Currency* wartosc = Wartosc(kontrolka)) {
        auto* edytor = static_cast<TMEditor*>(kontrolka);
        QString edycja, wyswietlany;
        // An untouched editor may hold either form, so both are produced for the comparison. With
        // 5.25 stored in a one-decimal field, parsing the rounded display text would replace 5.25
        // by the rounded number.
        PodajTekstKontrolki(edycja, kontrolka, false);
        PodajTekstKontrolki(wyswietlany, kontrolka, true);
        // A text left as it was keeps the value's full precision.
        if (edytor->text() != edycja && edytor->text() != wyswietlany) {
            // Blank text is not parsed, so the field gets the value of a newly constructed
            // modifier.
            TQORRabatKontrahenta modyfikator(false, false);
            if (!edytor->text().trimmed().isEmpty())
                modyfikator.UstawZTekstu(edytor->text());
            *wartosc = modyfikator.PodajWartosc();
        }
        if (!AkceptacjaWszystkich)
            edytor->Odswiez();
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

// An editor follows its check box, and a check box passes the call on to its editors. The editor
// branches never call back to a check box, so the recursion ends after one level.
void TFmQORZmianaDodRabatNaKasach::DostosujKontrolke(QWidget* kontrolka)
{
    const auto edytor = [](TMEditor* e, bool wlaczony) {
        e->setEnabled(wlaczony);
        QPalette p = e->palette();
        // Both colours come from the application's palette, since the editor's own Base may
        // already hold the disabled colour and could not restore the normal one.
        p.setColor(QPalette::Base,
                   QApplication::palette(e).color(wlaczony ? QPalette::Base : QPalette::Button));
        e->setPalette(p);
        e->Odswiez();
    };
    if (kontrolka == MEdRabatNaKasach)
        edytor(MEdRabatNaKasach, CbRabatNaKasach->isChecked());
    else if (kontrolka == MEdMinRabatZReki || kontrolka == MEdMaxRabatZReki)
        edytor(static_cast<TMEditor*>(kontrolka), CbRabatZReki->isChecked());
    else if (kontrolka == MEdUbytki)
        edytor(MEdUbytki, CbUbytki->isChecked());
    else if (kontrolka == CbRabatNaKasach)
        DostosujKontrolke(MEdRabatNaKasach);
    else if (kontrolka == CbRabatZReki) {
        DostosujKontrolke(MEdMinRabatZReki);
        DostosujKontrolke(MEdMaxRabatZReki);
    } else if (kontrolka == CbUbytki)
        DostosujKontrolke(MEdUbytki);
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

bool TFmQORZmianaDodRabatNaKasach::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                  bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        // Typed text must reach the object first: F2 can press OK while an editor has the focus,
        // and the range check below reads the object, not the editors.
        AkceptujWszystkieKontrolki();
        Zmiana.ZmienRabatNaKasach = CbRabatNaKasach->isChecked();
        Zmiana.ZmienRabatZReki = CbRabatZReki->isChecked();
        // The hidden losses box may still be ticked from the initial flag, so its tick counts only
        // while losses are enabled. Otherwise a setting the user cannot see would be marked for
        // change.
        Zmiana.ZmienUbytki = Zmiana.UbytkiWlaczone && CbUbytki->isChecked();
        if (!Zmiana.ZmienRabatNaKasach && !Zmiana.ZmienRabatZReki && !Zmiana.ZmienUbytki) {
            TxTools::MsgBox(frk::T(u"TxToolsMsgBox"_s, u"Nie wybrano żadnej wartości do zmiany."_s),
                            frk::T(u"TxToolsMsgBox_00001"_s, u"Operacja przerwana"_s), 48);
            return false;
        }
        // An inverted range would reach every chosen goods item's tills.
        if (Zmiana.ZmienRabatZReki && Zmiana.NowyMinRabatZReki > Zmiana.NowyMaxRabatZReki) {
            // Equal limits pass: 5 to 5 is accepted, 6 to 5 is refused. With the box unticked the
            // range is not compared.
            TxTools::MsgBox(frk::T(u"TxToolsMsgBox_00002"_s,
                                   u"Minimalny rabat \"z ręki\" nie może być większy od maksymalnego."_s),
                            frk::T(u"TxToolsMsgBox_00001"_s, u"Operacja przerwana"_s), 48);
            PokazKontrolke(MEdMinRabatZReki);
            return false;
        }
        // A refused or failed password raises here: the window shows it and stays open.
        TDmQORListaTowarow::WeryfikujHasloSerwisowe(*Zmiana.Wykazy.Baza);
        // Pokaz takes exactly 1 as confirmation, so it is set after the last check.
        UstawWynikModalny(1);
        return true;
    }
    // OK has returned by now, so this serves Anuluj; an empty answer means the button was not
    // handled here and goes on to the base class.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORZmianaDodRabatNaKasach::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    MEdRabatNaKasach->setFocus();
}

bool TFmQORZmianaDodRabatNaKasach::Pokaz(TQORZmianaDodRabatNaKasach& zmiana)
{
    TFmQORZmianaDodRabatNaKasach okno(nullptr, zmiana);
    okno.WczytajUstawienia(frk::Klucz);
    okno.MEdTowarow->setText(QString::number(zmiana.ZaznaczoneTowary.GetCount()));
    okno.MEdBezBlokRabatuNaKasach->setText(QString::number(zmiana.TowaryRabatNaKasach.GetCount()));
    okno.MEdBezBlokRabatuZReki->setText(QString::number(zmiana.TowaryRabatZReki.GetCount()));
    okno.MEdBezBlokUbytkow->setText(QString::number(zmiana.TowaryUbytki.GetCount()));
    // Follows the reading of the settings, so the size worked out from the visible rows is applied
    // last.
    okno.UstawWysokosc();
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    // Written after Anuluj as well as after OK.
    okno.ZapiszUstawienia(frk::Klucz);
    return ok;
}

void TFmQORZmianaDodRabatNaKasach::Zarejestruj()
{
    // Hands over a plain function pointer, so the change class can open this window without
    // knowing its type.
    TQORZmianaDodRabatNaKasach::UstawOkno(&TFmQORZmianaDodRabatNaKasach::Pokaz);
}
