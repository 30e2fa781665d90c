/*
 * Builds and runs a dialog of six check boxes, one for each bit in a set of schedule entry parts.
 * WybierzDaneWpisuHZC creates the window, loads its settings, has the controls filled from the
 * sets and only then shows it. Box n stands for bit n, and Czesc turns a control back into that n,
 * so one pair of overrides serves all six boxes: DostosujKontrolke carries bits to a box,
 * AkceptujKontrolke carries a box back into the chosen set. Both sets are held by reference and
 * must outlive the window.
 */
#include "pricing/ui/FmQORHarmWpisKopiowanie.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORHarmWpisKopiowanie_detail
{

const QString Sekcja = u"QorWyDok_FQorHWCp"_s;

QString T(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

struct TCzesc {
    const char* Nazwa;
    const char* Id;
    const char16_t* Tekst;
};

// A row's index is also the index in the member array Czesci and the bit number in both sets, so
// reordering rows would tie the boxes to other parts. The constructor's loop runs to 6 and needs
// that many rows.
const TCzesc Czesci[] = {
    {"CbTypWpisu", "CbTypWpiCaption", u"typ wpisu HZC"},
    {"CbOdDo", "CbOdDoCaption", u"początek i koniec promocji"},
    {"CbNarzSklepy", "CbNarzSkCaption", u"opcje narzucania i lista sklepów wpisu centralnego"},
    {"CbCenyZak", "CbCenyZaCaption", u"ceny zakupu"},
    {"CbCenySp", "CbCenySpCaption", u"ceny sprzedaży"},
    {"CbCykle", "CbCykleCaption", u"cykle harmonogramu tygodniowego"},
};

} // namespace FmQORHarmWpisKopiowanie_detail

namespace fhk = FmQORHarmWpisKopiowanie_detail;

TFmQORHarmWpisKopiowanie::TFmQORHarmWpisKopiowanie(QWidget* owner, int rodzaj, bool wklejanie,
                                                   const CzesciWpisuHZC& dostepne, CzesciWpisuHZC& wybrane)
    : TFmQORWDDlgBase(owner), Dostepne(dostepne), Wybrane(wybrane), Wklejanie(wklejanie)
{
    setObjectName(u"FmQORHarmWpisKopiowanie"_s);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(16, 12, 16, 12);
    uklad->setSpacing(6);
    LblKtoreDane = new QLabel(PodajObszar());
    LblKtoreDane->setObjectName(u"LblKtoreDane"_s);
    uklad->addWidget(LblKtoreDane);
    for (int n = 0; n < 6; ++n) {
        const fhk::TCzesc& c = fhk::Czesci[n];
        Czesci[n] =
            new QCheckBox(fhk::T(QString::fromLatin1(c.Id), QString::fromUtf16(c.Tekst)), PodajObszar());
        Czesci[n]->setObjectName(QString::fromLatin1(c.Nazwa));
        PowiazZmiane(Czesci[n]);
        uklad->addWidget(Czesci[n]);
    }
    if (wklejanie) {
        setWindowTitle(fhk::T(u"TFmQORHaCaption"_s, u"Nadpisywanie danych wpisu HZC danymi ze schowka"_s));
        LblKtoreDane->setText(fhk::T(u"TFmQORHaLblKtoreCaption"_s, u"Wybierz, które dane nadpisać:"_s));
    } else {
        setWindowTitle(fhk::T(u"TFmQORHaCaption_00001"_s, u"Kopiowanie danych wpisu HZC do schowka"_s));
        LblKtoreDane->setText(
            fhk::T(u"TFmQORHaLblKtoreCaption_00001"_s, u"Wybierz, które dane skopiować:"_s));
    }
    QString okres;
    // Kind 2 is tested first, so a cyclic entry gets its own text on copy and paste alike.
    // Otherwise a paste gets one text that covers a promotion and a price change, and only a copy
    // tells kind 1 from the rest.
    if (rodzaj == 2)
        okres = fhk::T(u"TFmQORHaCbOdDoCaption"_s, u"okres ważności wpisu cyklicznego"_s);
    else if (wklejanie)
        okres = fhk::T(u"TFmQORHaCbOdDoCaption_00001"_s, u"początek i koniec promocji lub czas zmiany cen"_s);
    else if (rodzaj == 1)
        okres = fhk::T(u"TFmQORHaCbOdDoCaption_00003"_s, u"data i czas zmiany cen"_s);
    else
        okres = fhk::T(u"TFmQORHaCbOdDoCaption_00002"_s, u"początek i koniec promocji"_s);
    // Replaces the text that the loop took from the table for this box.
    Czesci[1]->setText(okres);
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fhk::Sekcja, {{"PrevCtrl", "StatBarButtonsPrevCtrlText"},
                                       {"NextCtrl", "StatBarButtonsNextCtrlText"},
                                       {"Enter", "StatBarButtonsEnterText"},
                                       {"CtrlEnter", "StatBarButtonsCtrlEnteText"},
                                       {"OK", "StatBarButtonsOKText"},
                                       {"Anuluj", "StatBarButtonsAnulujText"}});
    // The hint is read after the last text is set, since longer translations may need more than
    // the minimum width of 365.
    resize(std::max(365, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

// Gives the part number of a box, or -1 for another control, in which case both callers go
// straight to the base class.
int TFmQORHarmWpisKopiowanie::Czesc(QWidget* kontrolka) const
{
    const auto it = std::find(Czesci.begin(), Czesci.end(), kontrolka);
    return it == Czesci.end() ? -1 : int(it - Czesci.begin());
}

void TFmQORHarmWpisKopiowanie::AkceptujKontrolke(QWidget* kontrolka)
{
    // A part that is not available is left alone, so its bit in the chosen set stays as the caller
    // passed it.
    if (const int n = Czesc(kontrolka); n >= 0 && CzyCzescWpisu(Dostepne, n)) {
        const CzesciWpisuHZC bit = CzesciWpisuHZC(1u << n);
        // With 5 (parts 0 and 2) chosen, ticking box 3 gives 5 | 8 = 13, and clearing it again
        // gives 5.
        Wybrane = Czesci[n]->isChecked() ? CzesciWpisuHZC(Wybrane | bit) : CzesciWpisuHZC(Wybrane & ~bit);
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORHarmWpisKopiowanie::DostosujKontrolke(QWidget* kontrolka)
{
    if (const int n = Czesc(kontrolka); n >= 0) {
        Czesci[n]->setChecked(CzyCzescWpisu(Wybrane, n));
        Czesci[n]->setEnabled(CzyCzescWpisu(Dostepne, n));
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

bool TFmQORHarmWpisKopiowanie::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                              bool akcjaDozwolona)
{
    // An empty result means the helper did not deal with this button, so it goes on to the base
    // class.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool WybierzDaneWpisuHZC(CzesciWpisuHZC& wybrane, const CzesciWpisuHZC& dostepne, bool wklejanie, int rodzaj)
{
    const QString klucz = u"Okna\\KopiowanieWpisuHZC"_s;
    TFmQORHarmWpisKopiowanie okno(nullptr, rodzaj, wklejanie, dostepne, wybrane);
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    // Saved whatever the answer was, so cancelling keeps the window's settings too.
    okno.ZapiszUstawienia(klucz);
    return ok;
}
