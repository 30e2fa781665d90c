/*
 * Shows a catalogue's fields in a two-column grid where the operator ticks the ones to apply.
 * ModelPolStd stores no cells: it asks the window's GridPol handlers for texts, colours and boxes,
 * and these read the caller's flag list through Flaga. A click on a box passes through the model's
 * setData to GridPolButtonClick, which writes the caller's list at once, so leaving by Wyjscie
 * does not undo it. Zapisz runs the ZapiszOpcje callback and then accepts. UstawWarunkiWierszy
 * belongs before showing, because two goods rows stay unavailable without it.
 */
#include "app/ui/Frm_PolaStd.h"

#include "app/engine/KatalogPol.h"
#include "app/ui/WygladPol.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MacListOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Frm_PolaStd_detail
{

using namespace WygladPol;

// A field code, which is also the grid's row number; CzyWierszDostepny ties it to
// FStratyMiesaWgSprzedazy for goods only.
constexpr int WierszStrat = 73;

// The grid's cells, asked of the window's handlers.
class ModelPolStd : public QAbstractTableModel
{
public:
    // QTableView::setModel does not take ownership, so the window is made the Qt parent and frees
    // the model. FOkno is only a borrowed reference to that window.
    explicit ModelPolStd(TFrm_PolaStd& okno) : QAbstractTableModel(&okno), FOkno(okno) {}

    int rowCount(const QModelIndex& rodzic) const override
    {
        return rodzic.isValid() ? 0 : TKatalogPol::LiczbaPol(FOkno.PodajRodzaj());
    }
    int columnCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& i, int rola) const override
    {
        switch (rola) {
        case Qt::DisplayRole:
            return FOkno.GridPolGetText(i.row(), i.column());
        case Qt::ForegroundRole:
            return FOkno.GridPolGetColors(i.row(), i.column());
        case Qt::CheckStateRole: {
            // An invalid variant makes the view draw no box, which is the case for captions and
            // for unavailable rows.
            if (!FOkno.GridPolGetEditStyle(i.row(), i.column()))
                return {};
            bool wlaczony = true;
            return FOkno.GridPolGetCheckState(i.row(), wlaczony) ? Qt::Checked : Qt::Unchecked;
        }
        default:
            return {};
        }
    }

    // A box that is shown but locked loses ItemIsEnabled, and with it the view's toggling. Cells
    // without a box stay enabled, so they can still be selected and clicked.
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (FOkno.GridPolGetEditStyle(i.row(), i.column())) {
            bool wlaczony = true;
            FOkno.GridPolGetCheckState(i.row(), wlaczony);
            f |= Qt::ItemIsUserCheckable;
            if (!wlaczony)
                f &= ~Qt::ItemIsEnabled;
        }
        return f;
    }

    // The value offered by the view is ignored, because the handler flips the flag itself; the
    // result is the same, as the view offers the opposite of the state shown. The row is then
    // reported as changed so that the TAK or NIE beside the box is redrawn.
    bool setData(const QModelIndex& i, const QVariant&, int rola) override
    {
        if (rola != Qt::CheckStateRole)
            return false;
        FOkno.GridPolButtonClick(i.row(), i.column());
        emit dataChanged(index(i.row(), 0), index(i.row(), 1));
        return true;
    }

    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override
    {
        if (kierunek != Qt::Horizontal || rola != Qt::DisplayRole)
            return {};
        return sekcja == 0 ? u"Nazwa pola"_s : u"Interpretować?"_s;
    }

private:
    TFrm_PolaStd& FOkno;
};

} // namespace Frm_PolaStd_detail

using namespace Frm_PolaStd_detail;

// Any kind other than goods is folded to 1, so the rest of the class meets just two values.
// `flagi` is kept by reference and has to outlive the window.
TFrm_PolaStd::TFrm_PolaStd(QWidget* owner, TMacListOfIntegers& flagi, int rodzaj)
    : QDialog(owner), FFlagi(flagi), FRodzaj(rodzaj == TKatalogPol::RodzajTowary ? 0 : 1)
{
    setObjectName(u"Frm_PolaStd"_s);
    resize(409, 592);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    GridPol = new QTableView(this);
    GridPol->setObjectName(u"GridPol"_s);
    GridPol->setModel(new ModelPolStd(*this));
    GridPol->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPol->setSelectionBehavior(QAbstractItemView::SelectItems);
    GridPol->verticalHeader()->hide();
    QHeaderView* naglowek = GridPol->horizontalHeader();
    naglowek->setObjectName(u"HeaderPolaStd"_s);
    WygladPol::KolorNaglowka(naglowek, this);
    uklad->addWidget(GridPol);

    MStatusButtonBar1 = new TMStatusButtonBar(this);
    MStatusButtonBar1->setObjectName(u"MStatusButtonBar1"_s);
    MStatusButtonBar1->AddButton(u"Zapisz"_s, u"Zapisz"_s, QKeySequence(Qt::Key_F2));
    MStatusButtonBar1->AddButton(u"Wyjscie"_s, u"Wyjście"_s, QKeySequence(Qt::Key_Escape));
    MStatusButtonBar1->SetOnButtonClick([this](TMStatusButton* przycisk, bool& obsluzony) {
        MStatusButtonBar1ButtonClick(przycisk, obsluzony);
    });
    uklad->addWidget(MStatusButtonBar1);

    // The selection model comes with the model set above, so this must follow setModel; setting
    // another model later would create a new selection model without this connection.
    connect(GridPol->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& biezacy) { GridPolNavigation(biezacy); });
    connect(GridPol, &QTableView::clicked, this,
            [this](const QModelIndex& komorka) { GridPolCellClick(komorka); });
    TQORBazaDanych::ZastosujNowyWygladKontrolek(this, 1);
    // The captions and the header's texts set the columns' widths in whatever font this machine maps ours to,
    // and the window widens to show both columns beside the scroll bar.
    naglowek->resizeSection(0, WygladPol::SzerokoscKolumny(GridPol, 0, 290));
    naglowek->resizeSection(1, WygladPol::SzerokoscKolumny(GridPol, 1, 50));
    const int potrzeba = naglowek->length() + WygladPol::ObramowanieSiatki(GridPol);
    resize(std::max(width(), potrzeba), height());
}

void TFrm_PolaStd::UstawWarunkiWierszy(bool jestSklepInternetowy, int stratyMiesaWgSprzedazy)
{
    FJestSklepInternetowy = jestSklepInternetowy;
    FStratyMiesaWgSprzedazy = stratyMiesaWgSprzedazy;
}

const QStringList& TFrm_PolaStd::PodajNazwyPol() const
{
    return TKatalogPol::Nazwy(FRodzaj);
}

int TFrm_PolaStd::Flaga(int r) const
{
    // A list shorter than the catalogue reads as "not applied" past its end.
    return r < FFlagi.GetCount() ? FFlagi.GetValues(r) : 0;
}

// An unavailable row is drawn in silver, has an empty second cell without a box and ignores
// clicks; its flag stays in the list unchanged.
bool TFrm_PolaStd::CzyWierszDostepny(int r) const
{
    // The contractor rows with these numbers depend on nothing.
    if (FRodzaj != TKatalogPol::RodzajTowary)
        return true;
    if (r == WierszSklepuInternetowego)
        return FJestSklepInternetowy;
    if (r == WierszStrat)
        return FStratyMiesaWgSprzedazy != 0;
    return true;
}

QString TFrm_PolaStd::GridPolGetText(int r, int c) const
{
    if (c == 0)
        return TKatalogPol::NazwaPola(FRodzaj, r);
    if (!CzyWierszDostepny(r))
        return {};
    // The text compares the flag with 1 and the box compares it with 0. They agree as long as
    // flags hold only 0 and 1, the values GridPolButtonClick writes.
    return Flaga(r) == 1 ? u"TAK"_s : u"NIE"_s;
}

bool TFrm_PolaStd::GridPolGetEditStyle(int r, int c) const
{
    return c == 1 && CzyWierszDostepny(r);
}

// `wlaczony` is purely an output, set on both paths, so its value on entry does not matter.
bool TFrm_PolaStd::GridPolGetCheckState(int r, bool& wlaczony) const
{
    // The goods code is always taken: its box shows ticked and cannot be pressed.
    if (FRodzaj == TKatalogPol::RodzajTowary && r == 0) {
        wlaczony = false;
        return true;
    }
    wlaczony = true;
    return Flaga(r) != 0;
}

// Refuses the caption column, row 0, the -1 of an invalid index and unavailable rows. Elsewhere 0
// becomes 1 and any other value becomes 0, directly in the caller's list.
void TFrm_PolaStd::GridPolButtonClick(int r, int c)
{
    if (c != 1 || r <= 0 || !CzyWierszDostepny(r))
        return;
    FFlagi.SetValues(r, Flaga(r) == 0 ? 1 : 0);
}

// Unavailability is tested first, so a marked caption in an unavailable row is silver, not red.
QColor TFrm_PolaStd::GridPolGetColors(int r, int c) const
{
    if (!CzyWierszDostepny(r))
        return Srebrny;
    return c == 0 && TKatalogPol::CzyPoleOznaczone(FRodzaj, r) ? Czerwony : Czarny;
}

// Setting the current index raises currentChanged again and re-enters this handler, but now with
// column 1, which the test lets through, so the recursion ends there.
void TFrm_PolaStd::GridPolNavigation(const QModelIndex& biezacy)
{
    // Only a marked caption can hold the cursor: it has an explanation to show.
    if (biezacy.isValid() && biezacy.column() == 0 && !TKatalogPol::CzyPoleOznaczone(FRodzaj, biezacy.row()))
        GridPol->setCurrentIndex(biezacy.siblingAtColumn(1));
}

// Uses the same test as GridPolNavigation, so the captions that can hold the cursor are the ones
// that open an explanation.
void TFrm_PolaStd::GridPolCellClick(const QModelIndex& komorka)
{
    if (komorka.isValid() && komorka.column() == 0 && TKatalogPol::CzyPoleOznaczone(FRodzaj, komorka.row()))
        TxTools::MsgBox(PodajWyjasnieniePola(FRodzaj, komorka.row()), u"Wyjaśnienie"_s, 0);
}

// `obsluzony` is set before the name is examined, so a button with any other name also counts as
// handled and does nothing.
void TFrm_PolaStd::MStatusButtonBar1ButtonClick(TMStatusButton* przycisk, bool& obsluzony)
{
    obsluzony = true;
    if (przycisk->HasName(u"Zapisz"_s)) {
        try {
            // The callback is optional; without one, Zapisz simply accepts the dialog.
            if (ZapiszOpcje)
                ZapiszOpcje();
        } catch (const std::exception& blad) {
            // The flags are already the caller's; the failed save is shown and may be tried again.
            EMException::ShowExceptionNow(blad);
            return;
        }
        accept();
    } else if (przycisk->HasName(u"Wyjscie"_s)) {
        reject();
    }
}

// The reset makes the view ask for its cells again, as flags or row conditions may have changed
// since the last showing. It also clears the selection and the current cell.
void TFrm_PolaStd::FormShow()
{
    setWindowTitle(FRodzaj == TKatalogPol::RodzajTowary ? u"Lista pól pliku towarów"_s
                                                        : u"Lista pól pliku kontrahentów"_s);
    GridPol->reset();
}

void TFrm_PolaStd::showEvent(QShowEvent* zdarzenie)
{
    FormShow();
    QDialog::showEvent(zdarzenie);
}

void TFrm_PolaStd::changeEvent(QEvent* zdarzenie)
{
    QDialog::changeEvent(zdarzenie);
    WygladPol::PoZmianieRodzica(this, zdarzenie);
}
