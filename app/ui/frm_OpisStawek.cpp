/*
 * Lets the operator edit the description kept for each VAT rate, where an entry is one string: two
 * characters of rate code, then the text. The window holds the entries and the nested model holds
 * none, so a cell read or an edit goes from the grid through the model to the window's GridOpisVAT
 * methods, which split the entry or join it again. Code that replaces the working copy has to call
 * Odswiez on the model afterwards, as Stawki does. The button handler is the one place where the
 * copy reaches the caller's list.
 */
#include "app/ui/frm_OpisStawek.h"

#include "app/ui/KodyStawekVat.h"
#include "app/ui/SiatkaEdycji.h"
#include "app/ui/WygladPol.h"
#include "config/DmQORWDWykazy.h"
#include "framework/QORStawkiVat.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/ui/FmQORStawkiVat.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

class Tfrm_OpisStawek::TModel : public QAbstractTableModel
{
public:
    explicit TModel(Tfrm_OpisStawek& okno) : QAbstractTableModel(&okno), FOkno(okno) {}

    // Called when the copy has already changed. The empty reset makes the view ask for the row
    // count and texts again, and it drops the current cell and the selection.
    void Odswiez()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& rodzic) const override
    {
        return rodzic.isValid() ? 0 : int(FOkno.PodajKopie().size());
    }
    int columnCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& i, int rola) const override
    {
        if (rola == Qt::DisplayRole || rola == Qt::EditRole)
            return FOkno.GridOpisVATGetText(i.row(), i.column());
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (FOkno.GridOpisVATGetEditStyle(i.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& i, const QVariant& wartosc, int rola) override
    {
        if (rola != Qt::EditRole)
            return false;
        FOkno.GridOpisVATAcceptText(i.row(), wartosc.toString());
        emit dataChanged(i, i);
        return true;
    }
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override
    {
        if (kierunek != Qt::Horizontal || rola != Qt::DisplayRole)
            return {};
        return sekcja == 0 ? u"Stawka VAT"_s : u"Opis w pliku"_s;
    }

private:
    Tfrm_OpisStawek& FOkno;
};

Tfrm_OpisStawek::Tfrm_OpisStawek(QWidget* owner, QStringList& lista, TDmQORWDWykazy* wykazy)
    : QDialog(owner), FLista(lista), FKopia(lista), FWykazy(wykazy)
{
    setObjectName(u"frm_OpisStawek"_s);
    setWindowTitle(u"Opis stawek VAT"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    GridOpisVAT = new TSiatkaEdycji(this);
    GridOpisVAT->setObjectName(u"GridOpisVAT"_s);
    FModel = new TModel(*this);
    GridOpisVAT->setModel(FModel);
    GridOpisVAT->setSelectionMode(QAbstractItemView::SingleSelection);
    // With all triggers on, a cell opens for editing as soon as it becomes current; flags() keeps
    // the rate column out of it.
    GridOpisVAT->setEditTriggers(QAbstractItemView::AllEditTriggers);
    GridOpisVAT->verticalHeader()->hide();
    MHeader1 = GridOpisVAT->horizontalHeader();
    MHeader1->setObjectName(u"MHeader1"_s);
    MHeader1->setStretchLastSection(true);
    WygladPol::KolorNaglowka(MHeader1, this);
    uklad->addWidget(GridOpisVAT, 1);

    MStatusButtonBarVAT = new TMStatusButtonBar(this);
    MStatusButtonBarVAT->setObjectName(u"MStatusButtonBarVAT"_s);
    MStatusButtonBarVAT->AddButton(u"Zapisz"_s, u"Akceptuj"_s, QKeySequence(Qt::Key_F2));
    MStatusButtonBarVAT->AddButton(u"Stawki"_s, u"Stawki"_s, QKeySequence(Qt::Key_F3));
    MStatusButtonBarVAT->AddButton(u"Wyjscie"_s, u"Wyjście"_s, QKeySequence(Qt::Key_Escape));
    MStatusButtonBarVAT->SetOnButtonClick([this](TMStatusButton* przycisk, bool& obsluzony) {
        MStatusButtonBarVATButtonClick(przycisk, obsluzony);
    });
    uklad->addWidget(MStatusButtonBarVAT);

    // setModel creates the selection model, so this connection has to come after it.
    connect(GridOpisVAT->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { GridOpisVATNavigation(i); });
    // Without wykazy the default reports no change, so Stawki stops before it reads the rates.
    EdytujStawki = [this] { return FWykazy != nullptr && PokazStawkiVat(*FWykazy); };
    resize(316, 308);
    TQORBazaDanych::ZastosujNowyWygladKontrolek(this, 1);
    // Measured last, so the widths include whatever the shared look has done to the grid.
    DopasujSzerokosci();
}

// The model reads the window's working copy: it goes while the window is still whole, so the view never
// asks it for rows of a half-destroyed window.
Tfrm_OpisStawek::~Tfrm_OpisStawek()
{
    // The view lets go of the model before it is deleted. Deleting a child also takes it off the
    // window's child list, so QObject does not delete it a second time.
    GridOpisVAT->setModel(nullptr);
    delete FModel;
}

void Tfrm_OpisStawek::FormShow()
{
    FModel->Odswiez();
}

// Splits an entry by position: "23Podstawowa" gives "23 %" and "Podstawowa". The number is padded
// to two places, so " 8" gives " 8 %"; a code that is not a number counts as 0. A row outside the
// copy gives an empty text.
QString Tfrm_OpisStawek::GridOpisVATGetText(int r, int c) const
{
    if (r < 0 || r >= FKopia.size())
        return {};
    const QString& wpis = FKopia.at(r);
    if (c == 1)
        return wpis.mid(2, 20);
    const QString kod = wpis.left(2).trimmed();
    if (kod == u"-1"_s)
        return u"ZW"_s;
    return u"%1 %"_s.arg(kod.toInt(), 2);
}

bool Tfrm_OpisStawek::GridOpisVATGetEditStyle(int c) const
{
    return c == 1;
}

// Moves the current cell from the rate to its description. setCurrentIndex raises currentChanged
// again, now with column 1, so the second call does nothing.
void Tfrm_OpisStawek::GridOpisVATNavigation(const QModelIndex& biezacy)
{
    if (biezacy.isValid() && biezacy.column() == 0)
        GridOpisVAT->setCurrentIndex(biezacy.siblingAtColumn(1));
}

// Keeps the two code characters and replaces what follows, so an edit cannot move the entry to
// another rate. The text is stored at the length given; the cut to 20 characters happens on
// reading.
void Tfrm_OpisStawek::GridOpisVATAcceptText(int r, const QString& tekst)
{
    if (r >= 0 && r < FKopia.size())
        FKopia[r] = FKopia[r].left(2) + tekst;
    DopasujSzerokosci();
}

void Tfrm_OpisStawek::DopasujSzerokosci()
{
    // Only the first section is set, because the last one stretches; the grid's minimum width has
    // to reserve room for it.
    MHeader1->resizeSection(0, WygladPol::SzerokoscKolumny(GridOpisVAT, 0, 100));
    GridOpisVAT->setMinimumWidth(MHeader1->sectionSize(0) + WygladPol::SzerokoscKolumny(GridOpisVAT, 1, 0) +
                                 WygladPol::ObramowanieSiatki(GridOpisVAT));
}

void Tfrm_OpisStawek::Stawki()
{
    // A description still being typed has to be in the copy first, as the merge below works from
    // FKopia.
    GridOpisVAT->ZatwierdzEdytor();
    // The rates stored before the operator's changes: one taken away loses its description, one never stored
    // keeps what the settings gave it.
    const auto kody = [this] {
        TQORStawkiVat stawki;
        stawki.WczytajZBazy(*FWykazy->PodajBazeDanych());
        return TKodyStawekVat::Zbuduj(stawki);
    };
    // Read before the rate window opens, since afterwards the database answers with the changed
    // set.
    const QStringList przed = FWykazy != nullptr ? kody().Kody : QStringList();
    if (!EdytujStawki || !EdytujStawki())
        return;
    const TKodyStawekVat po = kody();
    QStringList nowa = po.Kody;
    // Carries texts over by code, in the order of the new rates. With "23A" and "08B" in the copy
    // and new codes 23 and 05, "23A" replaces the new 23 entry, 05 stays as built and "08B" finds
    // no match. If the copy holds a code twice, the later entry wins.
    for (const QString& stary : FKopia)
        for (QString& wpis : nowa)
            if (wpis.left(2) == stary.left(2)) {
                wpis = stary;
                break;
            }
    // Takes the old copy as input, so FKopia is overwritten only after it. An exception up to here
    // leaves the copy untouched.
    TKodyStawekVat::DodajOpisy(nowa, FKopia, przed);
    FKopia = nowa;
    FModel->Odswiez();
    DopasujSzerokosci();
    if (!po.Pominiete.isEmpty())
        TxTools::MsgBox(po.Komunikat(), u"UWAGA"_s, TxTools::mbOK | TxTools::mbIconWarning);
}

void Tfrm_OpisStawek::MStatusButtonBarVATButtonClick(TMStatusButton* przycisk, bool& obsluzony)
{
    obsluzony = true;
    try {
        if (przycisk->HasName(u"Wyjscie"_s)) {
            reject();
        } else if (przycisk->HasName(u"Stawki"_s)) {
            Stawki();
        } else if (przycisk->HasName(u"Zapisz"_s)) {
            GridOpisVAT->ZatwierdzEdytor();
            // The caller's list is filled before ZapiszOpcje, so a save that reads that list finds
            // the new texts. If the save throws, accept() is not reached.
            FLista = FKopia;
            if (ZapiszOpcje)
                ZapiszOpcje();
            accept();
        }
    } catch (const std::exception& blad) {
        // Nothing is swallowed: a failure is shown, the working copy stays as it was and the window open.
        EMException::ShowExceptionNow(blad);
    }
}

void Tfrm_OpisStawek::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    FormShow();
}

void Tfrm_OpisStawek::changeEvent(QEvent* zdarzenie)
{
    QDialog::changeEvent(zdarzenie);
    WygladPol::PoZmianieRodzica(this, zdarzenie);
}
