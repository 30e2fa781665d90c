/*
 * Lets the user pick one tare value of a goods item. WybierzTare fetches the item's text list and
 * settles an empty list or a single value by itself; with more values it shows the dialog.
 * WczytajTary turns the text into DSTary, which the grid reads by row number through its
 * callbacks. OK copies the current row's value into Tara, and WybierzTare takes it from there only
 * when the modal result is 1.
 */
#include "goods/ui/FmQORTary.h"

#include "framework/Liczby.h"
#include "framework/ui/KolumnySiatki.h"
#include "goods/TaryTowaru.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"

#include <QFrame>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORTary_detail
{

const QString Sekcja = u"QorWyDok_FQorTary"_s;
const TKolumnaSiatki Kolumny[] = {{u"Tara", u"Wybierz tarę:", u"HdTarySections1Title", 50, Qt::AlignRight}};

} // namespace FmQORTary_detail

namespace ftr = FmQORTary_detail;

TFmQORTary::TFmQORTary(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORTary"_s);
    setWindowTitle(TMLgTools::GetString(ftr::Sekcja, u"Caption"_s, u"Wybór tary"_s));
    setMinimumSize(200, 150);
    resize(200, 150);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* panTary = new QFrame(PodajObszar());
    panTary->setObjectName(u"PanTary"_s);
    panTary->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* ut = new QVBoxLayout(panTary);
    ut->setContentsMargins(1, 1, 1, 1);
    ut->setSpacing(0);
    HdTary = new TMHeader(panTary);
    HdTary->setObjectName(u"HdTary"_s);
    DodajKolumnySiatki(*HdTary, ftr::Sekcja, ftr::Kolumny, {.WgTytulu = true});
    GrTary = new TMTextGrid(panTary, HdTary, u"GrTary"_s);
    GrTary->setSelectionBehavior(QAbstractItemView::SelectRows);
    // DSTary is the one store of the values, and the grid asks for a cell's text here. A row
    // outside the vector leaves the text as it was passed in.
    GrTary->OnGetText = [this](int, int wiersz, QString& tekst) {
        if (wiersz >= 0 && wiersz < int(DSTary.size()))
            tekst = FormatujIlosc(3, true, Currency::FromDouble(DSTary[wiersz]));
    };
    GrTary->OnGetAlignment = [](int, int, Qt::Alignment& w) { w = Qt::AlignRight | Qt::AlignVCenter; };
    ut->addWidget(HdTary);
    ut->addWidget(GrTary, 1);
    uklad->addWidget(panTary, 1);
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->ButtonByName(u"OK"_s).SetShortCutText(u"F2, Enter"_s);
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(ftr::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});
}

// Words are taken by index until SelectWordEx finds none. Skipped words leave no gap: "2;abc;3"
// gives the rows 2 and 3 and the result 2, so a row number is an index into DSTary and not into
// the words.
int TFmQORTary::WczytajTary(const QString& tekst)
{
    DSTary.clear();
    for (int i = 0;; ++i) {
        const std::optional<QString> slowo = TxTools::SelectWordEx(tekst, i, u";"_s);
        if (!slowo)
            break;
        // Rounded to three decimals, so 0.12345 is kept as 0.123. Equal values stay as separate
        // rows.
        if (const std::optional<double> v = TxfTools::TryFromString(*slowo))
            DSTary.push_back(TxfTools::Round(*v, 3));
    }
    // The row count has to follow the vector after each load, because the grid's rows index it.
    GrTary->SetRowCount(int(DSTary.size()));
    return int(DSTary.size());
}

void TFmQORTary::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter on the grid acts as a click on OK. Ctrl+Enter is swallowed as well, but chooses
    // nothing.
    if (kontrolka == GrTary) {
        przejdzDalej = false;
        if (!ctrl)
            StatBar->DoButtonClick(&StatBar->ButtonByName(u"OK"_s));
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORTary::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == GrTary)
        GrTary->Repaint();
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

bool TFmQORTary::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s) && akcjaDozwolona) {
        AkceptujWszystkieKontrolki();
        const int w = GrTary->GetRow();
        // Without a valid current row the choice is 0.
        Tara = w >= 0 && w < int(DSTary.size()) ? DSTary[w] : 0;
        UstawWynikModalny(1);
        return true;
    }
    // An empty optional means that the helper did not take the button, which then goes on to the
    // base class.
    if (std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool WybierzTare(TDmQORWDWykazy* wykazy, int towId, double& tara)
{
    const QString tekst = PodajListeTarTowaru(wykazy, towId);
    if (tekst.isEmpty()) {
        tara = 0;
        return true;
    }
    TFmQORTary okno(nullptr);
    // The dialog object also does the parsing, so it exists before the number of values is known.
    // A text whose words are no numbers ends here with tara 0.
    const int ile = okno.WczytajTary(tekst);
    if (ile <= 1) {
        tara = ile == 1 ? okno.DSTary.front() : 0;
        return true;
    }
    const QString klucz = u"Okna\\WyborTary"_s;
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    // The first value is preselected, so Enter straight away takes it.
    okno.GrTary->SetRow(0);
    const int wynik = okno.ShowModal();
    if (wynik == 1)
        tara = okno.Tara;
    // The window's settings are saved after a cancel too.
    okno.ZapiszUstawienia(klucz);
    return wynik == 1;
}
