/*
 * Lets the operator pick one value of a parameter and sets it on a whole set of contractors.
 * Wykonaj drives the sequence: it builds the window, fills it, shows it modally and, after
 * acceptance, runs the change behind a progress window. The choice lives in WybranaWartosc as a
 * value id, with -1 for none; the control handlers translate between that id and the combo
 * position, and both OK and Enter depend on it. The window holds the parameter and the set by
 * reference, so both must outlive it.
 */
#include "contractors/ui/FmQORGrupowaZmianaKthPar.h"

#include "contractors/DmQORKthParam.h"
#include "contractors/QORGrupowaZmianaKthPar.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace FmQORGrupowaZmianaKthPar_detail
{

const QString Sekcja = u"QorWyDok_FQorGrPK"_s;

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), tekst);
}

} // namespace FmQORGrupowaZmianaKthPar_detail

namespace fgz = FmQORGrupowaZmianaKthPar_detail;

TFmQORGrupowaZmianaKthPar::TFmQORGrupowaZmianaKthPar(QWidget* owner, const TMacSetOfIntegers& kontrahenci,
                                                     TDmQORKthParam& parametr)
    : TFmQORWDDlgBase(owner), Parametr(parametr), Kontrahenci(kontrahenci)
{
    setObjectName(u"FmQORGrupowaZmianaKthPar"_s);
    setWindowTitle(fgz::T("Caption", u"Grupowa zmiana wartości parametru"_s));
    UstawRamkeStala();
    auto* uklad = new QGridLayout(PodajObszar());
    LblPar = new QLabel(fgz::T("LblParCaption", u"Parametr:"_s), PodajObszar());
    LblPar->setObjectName(u"LblPar"_s);
    EdPar = new QLineEdit(PodajObszar());
    EdPar->setObjectName(u"EdPar"_s);
    EdPar->setReadOnly(true);
    EdPar->setFocusPolicy(Qt::NoFocus);
    EdPar->setBackgroundRole(QPalette::ToolTipBase);
    EdPar->setForegroundRole(QPalette::ToolTipText);
    EdPar->setAutoFillBackground(true);
    // A stand-by text: PrzygotujOpis replaces it once the number of contractors is known.
    LblOpis1 = new QLabel(fgz::T("LblOpis1Caption", u"Dla zaznaczonych N kontrahentów ustaw wybraną..."_s),
                          PodajObszar());
    LblOpis1->setObjectName(u"LblOpis1"_s);
    LblOpis2 = new QLabel(fgz::T("LblOpis2Caption", u"...wartość:"_s), PodajObszar());
    LblOpis2->setObjectName(u"LblOpis2"_s);
    CbWart = new QComboBox(PodajObszar());
    CbWart->setObjectName(u"CbWart"_s);
    LblOpis2->setBuddy(CbWart);
    uklad->addWidget(LblPar, 0, 0);
    uklad->addWidget(EdPar, 0, 1);
    uklad->addWidget(LblOpis1, 1, 0, 1, 2);
    uklad->addWidget(LblOpis2, 2, 0);
    uklad->addWidget(CbWart, 2, 1);
    uklad->setColumnStretch(1, 1);
    PowiazZmiane(CbWart);
    StatBar->AddButton(u"OK"_s, u"Wykonaj"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fgz::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});
    // The widest key text OK shows, so that the fixed window has room for it.
    StatBar->ButtonByName(u"OK"_s).SetShortCutText(u"F2, Enter"_s);
    setMinimumWidth(358);
}

void TFmQORGrupowaZmianaKthPar::PrzygotujOpis()
{
    EdPar->setText(Parametr.PodajNazwa());
    const int n = Kontrahenci.GetCount();
    // The + binds tighter than ?:, so the number and the plural noun belong to the second branch
    // alone. One contractor gives "Dla zaznaczonego kontrahenta ustaw wybraną...", five give "Dla
    // zaznaczonych 5 kontrahentów ustaw wybraną...".
    LblOpis1->setText(fgz::T("TFmQORGrPrzygotujOpisstr", u"Dla "_s) +
                      (n == 1 ? fgz::T("TFmQORGrPrzygotujOpisstr_00001", u"zaznaczonego kontrahenta "_s)
                              : fgz::T("TFmQORGrPrzygotujOpisstr_00002", u"zaznaczonych "_s) +
                                    QString::number(n) +
                                    fgz::T("TFmQORGrPrzygotujOpisstr_00003", u" kontrahentów "_s)) +
                      fgz::T("TFmQORGrPrzygotujOpisstr_00004", u"ustaw wybraną..."_s));
    // Cleared first so that a repeated call does not double the items. They go in unsorted, so
    // combo position i is value index i of Parametr; AkceptujKontrolke and DostosujKontrolke rely
    // on that.
    CbWart->clear();
    for (int i = 0; i < Parametr.PodajLiczbeWartosci(); ++i)
        CbWart->addItem(Parametr.PodajTekstWartosci(i));
    adjustSize();
}

bool TFmQORGrupowaZmianaKthPar::Wykonaj(TDmQORKthParam& parametr, const TMacSetOfIntegers& kontrahenci)
{
    TFmQORGrupowaZmianaKthPar okno(nullptr, kontrahenci, parametr);
    const QString klucz = u"Okna\\GrupowaZmianaKthParam"_s;
    okno.WczytajUstawienia(klucz);
    // The list has to be filled before the controls are matched to the state, because
    // DostosujKontrolke can only select a position that exists.
    okno.PrzygotujOpis();
    okno.DostosujWszystkieKontrolki();
    const int wynik = okno.ShowModal();
    okno.ZapiszUstawienia(klucz);
    if (wynik != 1)
        return false;
    // The dialog has finished but okno must still be alive, as the lambda reads the chosen value
    // from it. The stop is caught ahead of std::exception, which keeps it out of the error
    // message.
    try {
        WykonajZPostepem(parametr.PodajWykazy(), true, nullptr,
                         [&okno](TPostep& postep) { okno.ZmienWartosci(postep); });
    } catch (const EQORPrzerwanie&) {
        // The operator's stop: the batches done stay, and there is nothing to report.
    } catch (const std::exception& blad) {
        TxTools::MsgBox(QString::fromUtf8(blad.what()), okno.windowTitle(), 48);
    }
    return true;
}

void TFmQORGrupowaZmianaKthPar::ZmienWartosci(TPostep& postep)
{
    TQORGrupowaZmianaKthPar::ZmienWartosci(Parametr, Kontrahenci, WybranaWartosc, postep);
}

void TFmQORGrupowaZmianaKthPar::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbWart) {
        // The combo gives -1 when nothing is selected, and that, like any position outside the
        // list, becomes "no value". With value ids 10, 20 and 30, position 1 stores 20.
        const int i = CbWart->currentIndex();
        WybranaWartosc = i >= 0 && i < Parametr.PodajLiczbeWartosci() ? Parametr.PodajIdWartosci(i) : -1;
        return;
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaKthPar::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbWart) {
        // Without a chosen value the loop condition fails at once and -1 clears the selection; an
        // id that is not on the list ends the same way. There is no break, so of equal ids the
        // last one would be selected.
        int pozycja = -1;
        for (int i = 0; i < Parametr.PodajLiczbeWartosci() && WybranaWartosc >= 0; ++i)
            if (Parametr.PodajIdWartosci(i) == WybranaWartosc)
                pozycja = i;
        CbWart->setCurrentIndex(pozycja);
        return;
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaKthPar::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter acts as OK only with a value chosen and the drop-down closed. With the list open, or
    // with Ctrl held, the key goes to the base class.
    if (kontrolka == CbWart && !ctrl && !CbWart->view()->isVisible() && WybranaWartosc >= 0) {
        przejdzDalej = false;
        StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORGrupowaZmianaKthPar::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TMStatusButton& ok = bar->ButtonByName(u"OK"_s);
    // Enter is advertised only while the combo is active, since ObsluzEnter turns it into OK
    // nowhere else.
    ok.SetShortCutText(PodajAktywnaKontrolke() == CbWart ? u"F2, Enter"_s : QString());
    ok.SetEnabled(WybranaWartosc >= 0);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORGrupowaZmianaKthPar::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                               bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        // The controls are accepted first so that the test sees the current selection. With no
        // value the press still counts as handled, but no modal result is set and the window stays
        // open.
        AkceptujWszystkieKontrolki();
        if (WybranaWartosc >= 0)
            UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s))
        return *ObsluzOKIAnuluj(przycisk, akcjaDozwolona);
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
