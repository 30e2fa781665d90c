/*
 * Lets the operator edit the VAT rates in a grid. PokazStawkiVat loads them into one set, copies
 * it to a second one to compare with later, sets up the grid and runs the window. The model holds
 * no data: it asks the window for each cell and hands typed text to PrzyjmijTekst, which passes it
 * to GrStawkiAcceptText to change the working set. UstawSiatke has to follow such a change,
 * because the row count is stored there and the grid learns of it through a model reset.
 */
#include "pricing/ui/FmQORStawkiVat.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/OpuszczenieEdytora.h"
#include "platform/korvel/ui/SiatkaEdytowalna.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORStawkiVat_detail
{

const QString Sekcja = u"QorWyDok_FQORVat"_s;
const QString KluczOkna = u"Formularze\\StawkiVat"_s;
constexpr int PrawoEdycjiStawek = 1;
constexpr int ParametrUlamkoweStawkiVat = 59;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

} // namespace FmQORStawkiVat_detail

using namespace FmQORStawkiVat_detail;

// The grid's one column, asked of the window's handlers.
class TFmQORStawkiVat::TModel : public QAbstractTableModel
{
public:
    // The window is also the model's Qt parent and deletes it along with itself, so nothing else
    // has to free it.
    explicit TModel(TFmQORStawkiVat& okno) : QAbstractTableModel(&okno), FOkno(okno) {}

    // A full reset, since one accepted text can change the number of rows and the content of
    // several at once. It clears the grid's current cell, which is why GrStawkiAcceptText places
    // the cursor again afterwards.
    void Odswiez()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& rodzic) const override
    {
        // A valid parent means Qt is asking for the children of a cell; a flat table has to answer
        // 0 there.
        return rodzic.isValid() ? 0 : FOkno.PodajLiczbeWierszy();
    }
    int columnCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : 1; }

    QVariant data(const QModelIndex& i, int rola) const override
    {
        switch (rola) {
        case Qt::DisplayRole:
            return FOkno.GrStawkiGetText(i.row());
        case Qt::EditRole:
            return FOkno.GrStawkiGetEditText(i.row());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(FOkno.GrStawkiGetAlignment(i.row()) | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        // Asked anew for the cell on each call, so a lost edit right makes the cells read-only
        // even before UstawSiatke runs again.
        if (FOkno.GrStawkiGetEditStyle(i.row()))
            f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& i, const QVariant& wartosc, int rola) override
    {
        if (rola != Qt::EditRole)
            return false;
        FOkno.PrzyjmijTekst(i.row(), wartosc.toString());
        return true;
    }

    QVariant headerData(int, Qt::Orientation kierunek, int rola) const override
    {
        if (kierunek != Qt::Horizontal)
            return {};
        if (rola == Qt::DisplayRole)
            return Tekst(u"HdStawkiSections1Title"_s, u"Stawka podatku"_s);
        if (rola == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return {};
    }

private:
    TFmQORStawkiVat& FOkno;
};

TFmQORStawkiVat::TFmQORStawkiVat(TDmQORWDWykazy& wykazy, QWidget* owner)
    : TFmQORWDDlgBase(owner), FWykazy(wykazy)
{
    setObjectName(u"FmQORStawkiVat"_s);
    setWindowTitle(Tekst(u"Caption"_s, u"Konfiguracja stawek VAT"_s));
    UstawRamkeStala();

    auto* uklad = new QHBoxLayout(PodajObszar());
    Image = new QLabel(PodajObszar());
    Image->setObjectName(u"Image"_s);
    Image->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    Image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    uklad->addWidget(Image);

    PanStawki = new QWidget(PodajObszar());
    PanStawki->setObjectName(u"PanStawki"_s);
    auto* panel = new QVBoxLayout(PanStawki);
    panel->setContentsMargins(0, 0, 0, 0);
    GrStawki = new TSiatkaEdytowalna(PanStawki);
    GrStawki->setObjectName(u"GrStawki"_s);
    FModel = new TModel(*this);
    GrStawki->setModel(FModel);
    GrStawki->setSelectionMode(QAbstractItemView::SingleSelection);
    GrStawki->verticalHeader()->hide();
    GrStawki->horizontalHeader()->setObjectName(u"HdStawki"_s);
    GrStawki->horizontalHeader()->setSectionsClickable(false);
    GrStawki->horizontalHeader()->setStretchLastSection(true);
    GrStawki->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                              QAbstractItemView::EditKeyPressed);
    panel->addWidget(GrStawki);
    uklad->addWidget(PanStawki, 1);

    const std::tuple<QString, QString, QKeySequence, bool> przyciski[] = {
        {u"OK"_s, u"Zapis"_s, QKeySequence(Qt::Key_F2), true},
        {u"Anuluj"_s, u"Wyjscie bez zapisu"_s, QKeySequence(Qt::Key_Escape), true},
    };
    for (const auto& [nazwa, tekst, skrot, widoczny] : przyciski)
        StatBar->AddButton(nazwa, tekst, skrot, widoczny);
    // The bar's order: the two commands first, then the hidden moves between fields.
    PrzetlumaczPrzyciski(Sekcja, QStringList{u"OK"_s, u"Anuluj"_s} + PrzyciskiPol());
    resize(300, 320);
}

TFmQORStawkiVat::~TFmQORStawkiVat() = default;

bool TFmQORStawkiVat::CzyEdycjaDozwolona() const
{
    TQORBazaDanych* baza = FWykazy.PodajBazeDanych();
    // Without a database the answer is no, which is what lets ObsluzPrzycisk use the database
    // pointer after this check.
    if (baza == nullptr || !baza->GetUprawnienia().Contains(PrawoEdycjiStawek))
        return false;
    // The control answers "managed" while its last load failed, so the rates stay read-only then.
    const TQORKontrolaCentralna* kontrola = FWykazy.PodajKontroleCentralna();
    return kontrola != nullptr && !kontrola->ZarzTowK();
}

int TFmQORStawkiVat::PodajLiczbeWierszy() const
{
    return FWiersze;
}

// The extra row exists only while editing is allowed: 4 rates give 5 rows, row 4 being "<nowa>",
// or just 4 rows when read-only. FWiersze must be set before the reset, because the grid asks for
// the row count again during it.
void TFmQORStawkiVat::UstawSiatke()
{
    const bool edycja = CzyEdycjaDozwolona();
    FWiersze = Stawki.PodajLiczbe() + (edycja ? 1 : 0);
    GrStawki->setEditTriggers(edycja ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                           QAbstractItemView::EditKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
    FModel->Odswiez();
}

void TFmQORStawkiVat::UstawWierszPozniej(int wiersz)
{
    ZaznaczPoKroku(*GrStawki, [this, wiersz] { UstawWiersz(wiersz); });
}

void TFmQORStawkiVat::UstawWiersz(int wiersz)
{
    // The rows are counted when the move runs, not when it was asked for, and the wanted row is
    // held within them: with 4 rows, row 4 becomes row 3. An empty grid is left alone, as
    // std::clamp needs an upper bound not below the lower one.
    const int wiersze = FModel->rowCount({});
    if (wiersze == 0)
        return;
    GrStawki->setCurrentIndex(FModel->index(std::clamp(wiersz, 0, wiersze - 1), 0));
}

void TFmQORStawkiVat::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // The cell's editor is the grid's own: Enter there ends the edit rather than leaving the grid.
    if (kontrolka != GrStawki) {
        TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
        return;
    }
    przejdzDalej = false;
    // Noted before the editor closes, since accepting its text may reset the model and clear the
    // current index. Just the row number is used later, against the new row count: with 3 rates, a
    // rate typed in row 3 makes 5 rows, so the cursor can go on to row 4.
    const QModelIndex biezacy = GrStawki->currentIndex();
    ZamknijEdytor();
    KrokEnter(*GrStawki, [this, biezacy] {
        if (biezacy.isValid() && biezacy.row() + 1 < FModel->rowCount({}))
            GrStawki->setCurrentIndex(FModel->index(biezacy.row() + 1, 0));
    });
}

bool TFmQORStawkiVat::ZamknijEdytor()
{
    const QModelIndex biezacy = GrStawki->currentIndex();
    // indexWidget gives the cell's open editor, or null when none is open. The delegate's signals
    // are sent in the order of a normal edit: commitData first, which takes the text through
    // setData to GrStawkiAcceptText, then closeEditor.
    QWidget* edytor = biezacy.isValid() ? GrStawki->indexWidget(biezacy) : nullptr;
    if (edytor == nullptr)
        return false;
    QAbstractItemDelegate* delegat = GrStawki->itemDelegateForIndex(biezacy);
    emit delegat->commitData(edytor);
    emit delegat->closeEditor(edytor, QAbstractItemDelegate::NoHint);
    return true;
}

void TFmQORStawkiVat::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s))
        ok->SetEnabled(CzyEdycjaDozwolona());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORStawkiVat::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Anuluj"_s)) {
        UstawWynikModalny(2);
        return true;
    }
    if (!przycisk->HasName(u"OK"_s))
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    // The right may have gone since the bar was last refreshed, so it is checked again before any
    // text is accepted.
    if (!CzyEdycjaDozwolona())
        return false;
    // The window's round of controls passes the grid by, so a rate still being typed is taken here.
    ZamknijEdytor();
    AkceptujWszystkieKontrolki();
    // An unchanged set ends with 2, as Anuluj does: no question, no write, and PokazStawkiVat
    // returns false. The sets are compared, not the edits, so a rate removed and typed in again
    // also counts as no change.
    if (Stawki.CzyRowne(StawkiPierwotne)) {
        UstawWynikModalny(2);
        return true;
    }
    if (TxTools::MsgBox(
            Tekst(u"ifmrYesTxToolsMsgBox"_s, u"Czy na pewno chcesz zmienić aktualny zestaw stawek VAT?"_s),
            Tekst(u"ifmrYesTxToolsMsgBox_00001"_s, u"UWAGA: zmiana stawek VAT"_s),
            TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
        return true;
    // A failed write raises to the bar's handler, which shows it; the window stays open with the edits.
    Stawki.ZapiszDoBazy(*FWykazy.PodajBazeDanych());
    UstawWynikModalny(1);
    return true;
}

QString TFmQORStawkiVat::GrStawkiGetText(int r) const
{
    if (r < Stawki.PodajLiczbe())
        return FormatujStawkeVat(Stawki.PodajStawke(r), true);
    return Tekst(u"Txt"_s, u"<nowa>"_s);
}

QString TFmQORStawkiVat::GrStawkiGetEditText(int r) const
{
    // The editor of the new row starts empty, so the "<nowa>" shown in the cell is not taken for
    // typed text.
    return r < Stawki.PodajLiczbe() ? FormatujStawkeVat(Stawki.PodajStawke(r), false) : QString();
}

bool TFmQORStawkiVat::GrStawkiGetEditStyle(int r) const
{
    return CzyEdycjaDozwolona() && r >= 0 && r <= Stawki.PodajLiczbe();
}

Qt::Alignment TFmQORStawkiVat::GrStawkiGetAlignment(int r) const
{
    return r < Stawki.PodajLiczbe() ? Qt::AlignRight : Qt::AlignHCenter;
}

// A row r below n changes an existing rate and r equal to n adds one. The text is converted and
// checked for a duplicate before the set is touched, so an exception or a refusal leaves the rates
// as they were.
void TFmQORStawkiVat::GrStawkiAcceptText(int r, const QString& tekst)
{
    const int n = Stawki.PodajLiczbe();
    if (!CzyEdycjaDozwolona() || r < 0 || r > n)
        return;
    const QString przyciety = tekst.trimmed();
    if (przyciety.isEmpty()) {
        // The cursor stays at r, where the next rate or "<nowa>" now stands: with 3 rates,
        // clearing row 2 makes row 2 the new one. An empty text in the new row itself adds
        // nothing.
        if (r < n) {
            Stawki.UsunStawke(r);
            UstawSiatke();
            UstawStanKontrolek();
            UstawWierszPozniej(r);
        }
        return;
    }
    // A missing parameter counts as switched off, the same as the value 0.
    const TMCfgParam* ulamkowe = FWykazy.PodajParametr(ParametrUlamkoweStawkiVat);
    const int stawka =
        ZamienTekstNaStawkeVat(przyciety, ulamkowe != nullptr && ulamkowe->GetAsInteger() != 0);
    // Has to come before the duplicate check: a rate retyped in its own row is already in the set
    // and would be reported as a duplicate.
    if (r < n && Stawki.PodajStawke(r) == stawka)
        return;
    if (Stawki.CzyZawiera(stawka)) {
        TxTools::MsgBox(TMLgTools::GetString(Sekcja, u"TxToolsMsgBox"_s, u"Lista zawiera już tą stawkę"_s),
                        TMLgTools::GetString(Sekcja, u"TxToolsMsgBox_00001"_s, u"Stawki VAT"_s),
                        TxTools::mbOK | TxTools::mbIconInformation);
        return;
    }
    if (r == n) {
        Stawki.DodajStawke(stawka);
        UstawSiatke();
        UstawStanKontrolek();
        // The new row has moved down by one: with 3 rates, adding in row 3 makes 4 and puts the
        // cursor in row 4, ready for another.
        UstawWierszPozniej(r + 1);
        return;
    }
    Stawki.UsunStawke(r);
    Stawki.DodajStawke(stawka);
    UstawSiatke();
    UstawStanKontrolek();
    // The changed rate may stand in another row than the one it was typed in, so its index is
    // looked up rather than r used again.
    UstawWierszPozniej(Stawki.PodajIndeks(stawka));
}

// The model calls this from within Qt's event handling, which exceptions must not pass through, so
// a std::exception ends here as a message.
void TFmQORStawkiVat::PrzyjmijTekst(int r, const QString& tekst)
{
    try {
        GrStawkiAcceptText(r, tekst);
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
}

bool PokazStawkiVat(TDmQORWDWykazy& wykazy)
{
    auto okno = std::make_unique<TFmQORStawkiVat>(wykazy);
    okno->Stawki.WczytajZBazy(*wykazy.PodajBazeDanych());
    // Taken straight after loading, before an edit can change Stawki; OK decides by this copy
    // whether there is anything to write.
    okno->StawkiPierwotne.Przypisz(okno->Stawki);
    okno->WczytajUstawienia(KluczOkna);
    // The placement is stored whichever way the window ends, then the window goes with the pointer.
    struct TZapisPolozenia {
        TFmQORStawkiVat& Okno;
        // zapis is declared after okno and so destroyed before it: the window still exists when
        // its placement is stored, also when an exception ends the function.
        ~TZapisPolozenia() { Okno.ZapiszUstawienia(KluczOkna); }
    } zapis{*okno};
    // Until this call FWiersze is 0 and the grid shows no rows, so it has to come after the rates
    // are loaded.
    okno->UstawSiatke();
    okno->DostosujWszystkieKontrolki();
    return okno->ShowModal() == 1;
}
