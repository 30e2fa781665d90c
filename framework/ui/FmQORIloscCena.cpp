/*
 * Runs a modal question for a quantity and a net price and hands the answers back through the
 * caller's references. Pokaz fills the fields, turns the quantity into packs when a pack holds
 * more than one unit, refreshes the controls, shows the window and converts the count back. While
 * it is open, PodajTekstKontrolki formats the fields as text and AkceptujKontrolke parses changed
 * text back into them. The pack size, price mode and rights must be set before the controls are
 * refreshed, because visibility, captions and formatting depend on them.
 */
#include "framework/ui/FmQORIloscCena.h"

#include "framework/Liczby.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The default goes through UTF-8 because the Polish defaults hold letters outside Latin-1, such as
// "ść"; the identifiers are plain ASCII.
QString TekstIlosciCeny(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorIlCe_001"_s, QString::fromLatin1(id),
                                QString::fromUtf8(domyslny));
}
} // namespace

// Only builds the controls. Quantity, price and pack size are set by Pokaz afterwards, so the
// captions that depend on them are set again in DostosujKontrolke.
TFmQORIloscCena::TFmQORIloscCena(QWidget* owner, int rodzajCen, bool prawoDoCen)
    : TFmQORWDDlgBase(owner), RodzajCen(rodzajCen), PrawoDoCen(prawoDoCen)
{
    setObjectName(u"FmQORIloscCena"_s);
    setWindowTitle(TekstIlosciCeny("Caption", "Ilość i cena towaru na wzorcu"));
    QWidget* obszar = PodajObszar();
    auto* uklad = new QGridLayout(obszar);
    uklad->setContentsMargins(9, 14, 12, 14);
    uklad->setHorizontalSpacing(8);
    auto etykieta = [obszar](const char* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, obszar);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    auto edytor = [this, obszar](const char* nazwa) {
        auto* e = new TMEditor(obszar, QString::fromLatin1(nazwa));
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(110);
        PowiazEdytor(e);
        return e;
    };
    LblIloscZgrzewek =
        etykieta("LblIloscZgrzewek", TekstIlosciCeny("LblIloscCaption_00001", "Ilość opakowań zbiorczych:"));
    MEdIlosc = edytor("MEdIlosc");
    LblIloscWZgrzewce = etykieta("LblIloscWZgrzewce", TekstIlosciCeny("LblIloscCaption", "X"));
    MEdIloscWZgrzewce = edytor("MEdIloscWZgrzewce");
    // The pack size is for display: it comes from the caller, and AkceptujKontrolke has no branch
    // that would take a typed value.
    MEdIloscWZgrzewce->setEnabled(false);
    MEdIloscWZgrzewce->setStyleSheet(u"background-color: palette(tooltip-base);"_s);
    LblJMWZgrzewce = etykieta("LblJMWZgrzewce", TekstIlosciCeny("LblJMWZgCaption", "szt"));
    LblCenaZgrzewki = etykieta("LblCenaZgrzewki", TekstIlosciCeny("LblCenaZCaption", "Cena opakowania:"));
    MEdCena = edytor("MEdCena");
    LblNBCenaZgrzewki = etykieta("LblNBCenaZgrzewki", TekstIlosciCeny("LblNBCenCaption", "brutto"));
    LblIloscZgrzewek->setBuddy(MEdIlosc);
    LblCenaZgrzewki->setBuddy(MEdCena);
    uklad->addWidget(LblIloscZgrzewek, 0, 0);
    uklad->addWidget(MEdIlosc, 0, 1);
    uklad->addWidget(LblIloscWZgrzewce, 0, 2);
    uklad->addWidget(MEdIloscWZgrzewce, 0, 3);
    uklad->addWidget(LblJMWZgrzewce, 0, 4);
    uklad->addWidget(LblCenaZgrzewki, 1, 0);
    uklad->addWidget(MEdCena, 1, 1);
    uklad->addWidget(LblNBCenaZgrzewki, 1, 2, 1, 3);
    setTabOrder(MEdIlosc, MEdCena);

    StatBar->AddButton(u"OK"_s, TekstIlosciCeny("StatBarButtonsOKText", "OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, TekstIlosciCeny("StatBarButtonsAnulujText", "Anuluj"),
                       QKeySequence(Qt::Key_Escape));
    // 464 is the least width; longer translated texts widen the window through the size hint.
    resize(std::max(464, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

// The captions of the count and the price are refreshed in the branch of MEdIloscWZgrzewce, not
// with their own editors. Refreshing MEdCena alone therefore leaves its labels as they were.
void TFmQORIloscCena::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == MEdCena) {
        const bool widoczna = CzyCenaWidoczna();
        MEdCena->setEnabled(widoczna);
        MEdCena->setVisible(widoczna);
        MEdCena->Odswiez();
    } else if (kontrolka == MEdIloscWZgrzewce) {
        // A pack of exactly one unit counts as no pack: the "X", the size and its unit disappear
        // and the count is captioned as a plain quantity.
        const bool opakowania = CzyWOpakowaniach();
        for (QWidget* w :
             std::initializer_list<QWidget*>{MEdIloscWZgrzewce, LblIloscWZgrzewce, LblJMWZgrzewce})
            w->setVisible(opakowania);
        LblIloscZgrzewek->setText(
            opakowania ? TekstIlosciCeny("lDostosujLblIloscCaption_00001", "Ilość opakowań zbiorczych:")
                       : TekstIlosciCeny("lDostosujLblIloscCaption", "Ilość:"));
        LblCenaZgrzewki->setText(opakowania ? TekstIlosciCeny("lDostosujLblCenaZCaption_00001", "Cena:")
                                            : TekstIlosciCeny("lDostosujLblCenaZCaption", "Cena:"));
        LblNBCenaZgrzewki->setText(CenyBrutto ? TekstIlosciCeny("lDostosujLblNBCenCaption_00001", "brutto")
                                              : TekstIlosciCeny("lDostosujLblNBCenCaption", "netto"));
        LblCenaZgrzewki->setVisible(CzyCenaWidoczna());
        LblNBCenaZgrzewki->setVisible(CzyCenaWidoczna());
        MEdIloscWZgrzewce->Odswiez();
    } else if (kontrolka == MEdIlosc) {
        MEdIlosc->Odswiez();
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// The price is formatted the same way whatever `doWyswietlenia` says, while the count has two
// forms. AkceptujKontrolke relies on this: it compares the price with one text and the count with
// two.
void TFmQORIloscCena::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdIlosc)
        tekst = FormatujIlosc(PrecyzjaIlosci, doWyswietlenia, IloscOpakowan.Round(PrecyzjaIlosci));
    else if (kontrolka == MEdIloscWZgrzewce)
        tekst = FormatujIlosc(0, doWyswietlenia, IleWZgrzewce);
    else if (kontrolka == MEdCena)
        tekst = CenyBrutto ? FormatujCeneBrutto(StawkaVat, false, Cena) : FormatujCene(false, Cena);
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORIloscCena::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == MEdIlosc) {
        const QString tekst = MEdIlosc->text().trimmed();
        // The count as shown is no new count: a fractional number of packs stays as it came.
        const Currency pokazana = IloscOpakowan.Round(PrecyzjaIlosci);
        // The field may hold the display form or the editing form, so a text equal to either
        // counts as untouched. With 7 units in packs of 3 the count is 2.3333 and shows as 2:
        // leaving the 2 gives back 7, typing 3 gives 9.
        if (tekst != FormatujIlosc(PrecyzjaIlosci, true, pokazana).trimmed() &&
            tekst != FormatujIlosc(PrecyzjaIlosci, false, pokazana).trimmed()) {
            IloscOpakowan = ZamienTekstNaIlosc(tekst, PrecyzjaIlosci, false);
            IloscWpisana = true;
        }
    } else if (kontrolka == MEdCena && CzyCenaWidoczna()) {
        const QString tekst = MEdCena->text().trimmed();
        QString pokazana;
        PodajTekstKontrolki(pokazana, MEdCena, true);
        // Retaking the shown gross price must not move the net price by a rounding.
        if (tekst != pokazana.trimmed())
            Cena = CenyBrutto ? ZamienTekstBruttoNaCeneNetto(tekst, StawkaVat) : ZamienTekstNaCene(tekst);
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORIloscCena::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter in the last field clicks OK, so it takes the same path through ObsluzPrzycisk as F2.
    // Moving on is switched off because the window is about to close.
    if (kontrolka == MEdCena && !ctrl) {
        przejdzDalej = false;
        StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORIloscCena::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // Enter confirms only from the price field, so the hint follows the active control.
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s))
        ok->SetShortCutText(PodajAktywnaKontrolke() == MEdCena ? u"F2, Enter"_s : u"F2"_s);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORIloscCena::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s) || przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        // What is typed in the field the user leaves by F2 counts too.
        if (przycisk->HasName(u"OK"_s))
            AkceptujWszystkieKontrolki();
        // Pokaz treats 1 as consent; with 2 the caller's quantity and price stay as they were.
        UstawWynikModalny(przycisk->HasName(u"OK"_s) ? 1 : 2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORIloscCena::Pokaz(Currency& ilosc, int rodzajCen, bool prawoDoCen, Currency& cena,
                            Currency ileWZgrzewce, int stawkaVat, bool cenyBrutto, int precyzja)
{
    const QString klucz = u"Okna\\IloscCena"_s;
    auto okno = std::make_unique<TFmQORIloscCena>(nullptr, rodzajCen, prawoDoCen);
    okno->PrecyzjaIlosci = std::clamp(precyzja, 0, 3);
    okno->IleWZgrzewce = ileWZgrzewce;
    okno->IloscWejsciowa = ilosc;
    // Packs are typed as whole numbers, so the caller's precision is replaced by 0 here. The
    // division still keeps four places, so that a fractional count isn't lost before the user
    // types anything.
    if (okno->CzyWOpakowaniach()) {
        okno->IloscOpakowan = PodzielIZaokraglij(4, ilosc, ileWZgrzewce);
        okno->PrecyzjaIlosci = 0;
    } else
        okno->IloscOpakowan = ilosc;
    okno->Cena = cena;
    okno->StawkaVat = stawkaVat;
    okno->CenyBrutto = cenyBrutto;
    okno->WczytajUstawienia(klucz);
    okno->DostosujWszystkieKontrolki();
    const bool ok = okno->ShowModal() == 1;
    // Saved after Anuluj as well, because the window's settings don't depend on the answer.
    okno->ZapiszUstawienia(klucz);
    if (ok) {
        // Converting back could miss the original by a rounding: 1 unit in packs of 24 is kept as
        // 0.0417, and 0.0417 * 24 rounds to 1.001. An untouched count therefore returns the
        // quantity that was handed in.
        if (!okno->IloscWpisana)
            ilosc = okno->IloscWejsciowa;
        else
            ilosc = okno->CzyWOpakowaniach() ? (okno->IloscOpakowan * ileWZgrzewce).Round(3)
                                             : okno->IloscOpakowan;
        cena = okno->Cena;
    }
    return ok;
}

// The quantity and the price of `dane` are passed by reference, so they change in place on OK. The
// lambda captures nothing and calls the static Pokaz, which creates a new window for each
// question.
void TFmQORIloscCena::Zarejestruj()
{
    UstawOknoIlosciICeny([](TIloscICena& dane) {
        return Pokaz(dane.Ilosc, dane.RodzajWzorca, dane.PrawoZmianyCenyZakupu, dane.Cena, dane.IleWZgrzewce,
                     dane.Stawka, dane.CenyBrutto, dane.Precyzja);
    });
}
