/*
 * Edits the start date and up to three values of one period of excise rates. PokazTabelaAkcyzowa
 * copies the caller's values into the window's fields, runs the window and copies them back when
 * it ends with 1. In between, DostosujKontrolke carries fields to controls and AkceptujKontrolke
 * carries typed values back, with Wartosc and CzyUzywany telling which field belongs to an editor
 * and whether it is in use. OK first takes in the controls, then, for a new period, searches the
 * table for one that starts on the same date.
 */
#include "pricing/ui/FmQORTabelaAkcyzowa.h"

#include "framework/Liczby.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace FmQORTabelaAkcyzowa_detail
{

const QString Sekcja = u"QorWyDok_FQorTaGa"_s;

QString T(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// Currency counts in ten-thousandths: raw 1 is 0,0001 and raw 9 999 999 999 is 999999,9999.
// PokazBladWartosci spells the same limits out in its text, so the two have to be changed
// together.
const Currency Minimum = Currency::FromRaw(1);
const Currency MaksimumStawki = Currency::FromRaw(9'999'999'999LL);
const Currency MaksimumProcentu = Currency::FromInt(100);

} // namespace FmQORTabelaAkcyzowa_detail

namespace fta = FmQORTabelaAkcyzowa_detail;

TFmQORTabelaAkcyzowa::TFmQORTabelaAkcyzowa(QWidget* owner, TDmQORWDWykazy* wykazy)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy)
{
    setObjectName(u"FmQORTabelaAkcyzowa"_s);
    setWindowTitle(fta::T(u"Caption"_s, u"Okres obowiązywania stawek"_s));
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->setContentsMargins(12, 14, 12, 14);
    uklad->setHorizontalSpacing(10);
    // The second argument is the key of the translated caption, which differs from the label's
    // object name; the third is the caption's default.
    auto etykieta = [this](const char* nazwa, const char* id, const QString& tekst) {
        auto* l = new QLabel(fta::T(QString::fromLatin1(id), tekst), PodajObszar());
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    LblOdDaty = etykieta("LblOdDaty", "LblOdDatCaption", u"Stawki obowiązują od daty:"_s);
    DtpOdDaty = new QDateEdit(PodajObszar());
    DtpOdDaty->setObjectName(u"DtpOdDaty"_s);
    DtpOdDaty->setCalendarPopup(true);
    auto* bevel = new QFrame(PodajObszar());
    bevel->setObjectName(u"Bevel1"_s);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    LblStawkaAkc = etykieta("LblStawkaAkc", "LblStawkCaption", u"Stawka akcyzowa:"_s);
    MEdStawkaAkc = new TMEditor(PodajObszar(), u"MEdStawkaAkc"_s);
    LblProcCenyMax = etykieta("LblProcCenyMax", "LblProcCCaption", u"Procent ceny maksymalnej:"_s);
    MEdProcCenyMax = new TMEditor(PodajObszar(), u"MEdProcCenyMax"_s);
    LblMinStawkaAkc = etykieta("LblMinStawkaAkc", "LblMinStCaption", u"Minimalna stawka akcyzowa:"_s);
    MEdMinStawkaAkc = new TMEditor(PodajObszar(), u"MEdMinStawkaAkc"_s);
    LblOdDaty->setBuddy(DtpOdDaty);
    LblStawkaAkc->setBuddy(MEdStawkaAkc);
    LblProcCenyMax->setBuddy(MEdProcCenyMax);
    LblMinStawkaAkc->setBuddy(MEdMinStawkaAkc);
    PowiazZmiane(DtpOdDaty);
    for (TMEditor* e : {MEdStawkaAkc, MEdProcCenyMax, MEdMinStawkaAkc}) {
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(120);
        PowiazEdytor(e);
    }
    uklad->addWidget(LblOdDaty, 0, 0);
    uklad->addWidget(DtpOdDaty, 0, 1);
    uklad->addWidget(bevel, 1, 0, 1, 2);
    uklad->addWidget(LblStawkaAkc, 2, 0);
    uklad->addWidget(MEdStawkaAkc, 2, 1);
    uklad->addWidget(LblProcCenyMax, 3, 0);
    uklad->addWidget(MEdProcCenyMax, 3, 1);
    uklad->addWidget(LblMinStawkaAkc, 4, 0);
    uklad->addWidget(MEdMinStawkaAkc, 4, 1);
    uklad->setColumnStretch(1, 1);

    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fta::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});
    // The width follows the layout but does not go below 360: a hint of 300 gives 360, one of 420
    // stays 420.
    resize(std::max(360, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

TFmQORTabelaAkcyzowa::~TFmQORTabelaAkcyzowa() = default;

// Both ends belong to the range: as a percentage 100,0000 passes and 100,0001 does not, while as a
// rate 100,0001 passes. Zero is refused for either.
bool TFmQORTabelaAkcyzowa::CzyWZakresie(Currency wartosc, bool procent)
{
    return wartosc >= fta::Minimum && wartosc <= (procent ? fta::MaksimumProcentu : fta::MaksimumStawki);
}

// Gives the field behind an editor, or null for other controls. A non-null result also serves as
// the test that the control is one of the three TMEditor fields, on which the static_casts in
// AkceptujKontrolke and DostosujKontrolke rely.
Currency* TFmQORTabelaAkcyzowa::Wartosc(QWidget* kontrolka)
{
    if (kontrolka == MEdStawkaAkc)
        return &StawkaAkc;
    if (kontrolka == MEdProcCenyMax)
        return &ProcCenyMax;
    if (kontrolka == MEdMinStawkaAkc)
        return &MinStawkaAkc;
    return nullptr;
}

// The excise rate itself is in use in every case; the other two editors depend on flags that must
// be set before the controls are first adjusted.
bool TFmQORTabelaAkcyzowa::CzyUzywany(QWidget* kontrolka) const
{
    return kontrolka == MEdStawkaAkc || (kontrolka == MEdProcCenyMax && ProcCenyMaxUzywany) ||
           (kontrolka == MEdMinStawkaAkc && MinStawkaAkcUzywana);
}

// Searched from the bottom of the window up: with the minimum rate in use it is that editor,
// otherwise the percentage if used, otherwise the excise rate. ObsluzEnter and the shortcut text
// on OK both depend on this answer.
TMEditor* TFmQORTabelaAkcyzowa::PodajOstatniEdytor() const
{
    if (MinStawkaAkcUzywana)
        return MEdMinStawkaAkc;
    return ProcCenyMaxUzywany ? MEdProcCenyMax : MEdStawkaAkc;
}

void TFmQORTabelaAkcyzowa::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    // An editor not in use shows an empty text, though its field keeps the value and hands it back
    // to the caller. The text is the same whether or not it is for display, so AkceptujKontrolke
    // can compare it with what the editor holds.
    if (const Currency* w = Wartosc(kontrolka))
        tekst = CzyUzywany(kontrolka) ? TxfTools::ToString(*w, 2, 4) : QString();
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORTabelaAkcyzowa::PokazBladWartosci()
{
    TxTools::MsgBox(fta::T(u"TxToolsMsgBox"_s, u"Błąd wprowadzania stawki lub części ceny maksymalnej.\r\n"
                                               "Stawka akcyzowa: kwota 0,0001..999999,9999\r\n"
                                               "Proc. ceny maks.: 0,0001..100,0000."_s),
                    fta::T(u"TxToolsMsgBox_00001"_s, u"Błąd wprowadzania wartości"_s), 48);
}

void TFmQORTabelaAkcyzowa::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == DtpOdDaty) {
        // The date of an existing period is fixed, so the control's date is taken over for a new
        // one only.
        if (NowyOkres)
            OdDaty = TDateTime::FromQDate(DtpOdDaty->date());
    } else if (Currency* w = Wartosc(kontrolka); w != nullptr && CzyUzywany(kontrolka)) {
        auto* edytor = static_cast<TMEditor*>(kontrolka);
        QString jest;
        PodajTekstKontrolki(jest, kontrolka, false);
        // A text equal to the formatted field was not changed and skips the range check. Without
        // this, a field still at 0 would raise the message each time the operator left it, as 0
        // lies below the minimum.
        if (edytor->text() != jest) {
            std::optional<Currency> nowa;
            try {
                // A text that cannot be read leaves nowa empty, so it ends in the same message as
                // a number out of range.
                nowa = CzytajLiczbe(edytor->text(), 4);
            } catch (const std::exception&) {
            }
            if (nowa && CzyWZakresie(*nowa, kontrolka == MEdProcCenyMax))
                *w = *nowa;
            else
                PokazBladWartosci();
            // Runs after both outcomes: an accepted number is shown in its standard format, and a
            // refused text gives way to the value the field still has.
            edytor->Odswiez();
        }
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORTabelaAkcyzowa::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Plain Enter in the last editor in use presses OK, so it goes through the same checks as F2.
    // Ctrl+Enter and Enter in other controls are left to the base window.
    if (kontrolka == PodajOstatniEdytor() && !ctrl) {
        przejdzDalej = false;
        StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORTabelaAkcyzowa::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == DtpOdDaty) {
        // Fields go to the controls here, so a field set from code shows up after this runs. The
        // date can be changed for a new period only, matching what AkceptujKontrolke takes back.
        DtpOdDaty->setDate(OdDaty.ToQDate());
        DtpOdDaty->setEnabled(NowyOkres);
    } else if (Wartosc(kontrolka) != nullptr) {
        const bool uzywany = CzyUzywany(kontrolka);
        auto* edytor = static_cast<TMEditor*>(kontrolka);
        edytor->setEnabled(uzywany);
        edytor->setStyleSheet(uzywany ? QString() : u"color: gray"_s);
        QLabel* etykieta = kontrolka == MEdStawkaAkc
                               ? LblStawkaAkc
                               : (kontrolka == MEdProcCenyMax ? LblProcCenyMax : LblMinStawkaAkc);
        etykieta->setEnabled(uzywany);
        edytor->Odswiez();
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORTabelaAkcyzowa::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The hint follows ObsluzEnter: Enter is named while the cursor is in the editor where it
    // really presses OK.
    bar->ButtonByName(u"OK"_s).SetShortCutText(
        PodajAktywnaKontrolke() == PodajOstatniEdytor() ? u"F2, Enter"_s : u"F2"_s);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORTabelaAkcyzowa::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    if (przycisk->GetName() == u"OK"_s) {
        if (!akcjaDozwolona)
            return true;
        // Only typed values are held to the ranges: a new period with no period to start from keeps its
        // zeros when the operator confirms them untouched.
        AkceptujWszystkieKontrolki();
        // Comes after the controls are accepted, because OdDaty gets the chosen date there. Tabela
        // is null when an existing period is edited, so that period is not reported as a clash
        // with itself.
        if (NowyOkres && Tabela != nullptr) {
            // The search moves the table's own current row, so the position is kept and put back
            // before the message appears. The loop stops at the first match: with dates A, B, C
            // and B chosen, rows 0 and 1 are read. A position below 0 is not restored.
            const int pozycja = Tabela->GetPosition();
            bool jest = false;
            for (int w = 0; w < Tabela->GetCount() && !jest; ++w) {
                Tabela->SetPosition(w);
                jest = TdtTools::DateCompare(Tabela->FieldByName(u"OdDaty"_s).GetAsDateTime(), OdDaty) == 0;
            }
            if (pozycja >= 0)
                Tabela->SetPosition(pozycja);
            if (jest) {
                TxTools::MsgBox(
                    fta::T(u"TxToolsMsgBox_00002"_s,
                           u"Dla tej grupy akcyzowej jest już zdefiniowany okres obowiązywania stawek "
                           "akcyzowych zaczynający się od wybranej daty."_s),
                    fta::T(u"TxToolsMsgBox_00003"_s, u"Już jest okres z tą datą"_s), 48);
                // No modal result is set, so the window stays open and the operator can pick
                // another date.
                return true;
            }
        }
        UstawWynikModalny(1);
        return true;
    }
    // OK has already returned above, so this is reached for other buttons; an empty result means
    // the button is not one it handles, and the base window gets it.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool PokazTabelaAkcyzowa(TDmQORWDWykazy* wykazy, TDateTime& odDaty, Currency& stawkaAkc,
                         Currency& procCenyMax, Currency& minStawkaAkc, bool nowyOkres,
                         TMCustomDataSet* tabela, bool procCenyMaxUzywany, bool minStawkaAkcUzywana)
{
    const QString klucz = u"Okna\\OkresStawekAkcyzowych"_s;
    TFmQORTabelaAkcyzowa okno(nullptr, wykazy);
    // The fields and flags must be filled before DostosujWszystkieKontrolki, which reads them to
    // fill, enable or grey out the controls.
    okno.OdDaty = odDaty;
    okno.StawkaAkc = stawkaAkc;
    okno.ProcCenyMax = procCenyMax;
    okno.MinStawkaAkc = minStawkaAkc;
    okno.NowyOkres = nowyOkres;
    okno.ProcCenyMaxUzywany = procCenyMaxUzywany;
    okno.MinStawkaAkcUzywana = minStawkaAkcUzywana;
    // The table matters for a new period only; a null one turns off the search for a period with
    // the same date.
    okno.Tabela = nowyOkres ? tabela : nullptr;
    okno.setWindowTitle(nowyOkres ? fta::T(u"FmCaption"_s, u"Okres obowiązywania stawek (nowy)"_s)
                                  : fta::T(u"FmCaption_00001"_s, u"Okres obowiązywania stawek (edycja)"_s));
    okno.DostosujWszystkieKontrolki();
    okno.WczytajUstawienia(klucz);
    const bool ok = okno.ShowModal() == 1;
    // The placement is stored for either ending, before the result is looked at.
    okno.ZapiszUstawienia(klucz);
    // The caller's variables change on OK alone, so after a cancel they hold what they held
    // before. For an existing period the date is not written back even then.
    if (ok) {
        if (nowyOkres)
            odDaty = okno.OdDaty;
        stawkaAkc = okno.StawkaAkc;
        procCenyMax = okno.ProcCenyMax;
        minStawkaAkc = okno.MinStawkaAkc;
    }
    return ok;
}

bool DodajOkresStawekAkcyzowych(TDmQORWDWykazy* wykazy, TDateTime& odDaty, Currency& stawkaAkc,
                                Currency& procCenyMax, Currency& minStawkaAkc, TMCustomDataSet& tabela,
                                bool procCenyMaxUzywany, bool minStawkaAkcUzywana)
{
    // The table comes by reference and is therefore there, so a new period is checked against the
    // dates it holds.
    return PokazTabelaAkcyzowa(wykazy, odDaty, stawkaAkc, procCenyMax, minStawkaAkc, true, &tabela,
                               procCenyMaxUzywany, minStawkaAkcUzywana);
}

bool EdytujOkresStawekAkcyzowych(TDmQORWDWykazy* wykazy, Currency& stawkaAkc, Currency& procCenyMax,
                                 TDateTime odDaty, Currency& minStawkaAkc, bool procCenyMaxUzywany,
                                 bool minStawkaAkcUzywana)
{
    // The date is this function's own copy: it is shown but cannot be changed, so the caller gets
    // just the three values back. With no table, no search for a clashing date takes place.
    return PokazTabelaAkcyzowa(wykazy, odDaty, stawkaAkc, procCenyMax, minStawkaAkc, false, nullptr,
                               procCenyMaxUzywany, minStawkaAkcUzywana);
}
