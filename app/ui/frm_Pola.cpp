/*
 * Lets the operator put together the column list of an import file: the left grid offers the
 * catalogue fields, the right one shows the chosen entries in order. A row number on the left is
 * also the field code, and the last row stands for a column that is not interpreted. Both models
 * read from the window; the buttons change the working copy and then reset the right model or
 * report the changed rows. Focus on a grid decides which buttons are enabled, and UstawSekcje
 * decides whether the second column holds a width, a name or is hidden.
 */
#include "app/ui/frm_Pola.h"

#include "app/engine/KatalogPol.h"
#include "app/ui/MapaPol.h"
#include "app/ui/SiatkaEdycji.h"
#include "app/ui/WygladPol.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace frm_Pola_detail
{

using namespace WygladPol;

// SP_CustomBase is no picture of its own, so it serves as the mark for "no icon"; only then is the
// text shown.
QToolButton* Przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst, const QString& podpowiedz,
                      QStyle::StandardPixmap ikona = QStyle::SP_CustomBase)
{
    auto* przycisk = new QToolButton(rodzic);
    przycisk->setObjectName(nazwa);
    if (ikona != QStyle::SP_CustomBase)
        przycisk->setIcon(rodzic->style()->standardIcon(ikona));
    else
        przycisk->setText(tekst);
    przycisk->setToolTip(podpowiedz);
    przycisk->setMinimumSize(36, 28);
    return przycisk;
}

} // namespace frm_Pola_detail

using namespace frm_Pola_detail;

// Read only: the row count is fixed once the window's constructor has filled FNazwy, so no refresh
// method is needed.
class Tfrm_Pola::TModelWyboru : public QAbstractTableModel
{
public:
    explicit TModelWyboru(Tfrm_Pola& okno) : QAbstractTableModel(&okno), FOkno(okno) {}

    int rowCount(const QModelIndex& rodzic) const override
    {
        return rodzic.isValid() ? 0 : FOkno.PodajLiczbeWyboru();
    }
    int columnCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& i, int rola) const override
    {
        if (rola == Qt::DisplayRole)
            return FOkno.GridWyboruGetText(i.row());
        if (rola == Qt::ForegroundRole)
            return FOkno.GridWyboruGetColors(i.row());
        return {};
    }
    QVariant headerData(int, Qt::Orientation kierunek, int rola) const override
    {
        return kierunek == Qt::Horizontal && rola == Qt::DisplayRole ? QVariant(u"Lista interpretacji pól"_s)
                                                                     : QVariant();
    }

private:
    Tfrm_Pola& FOkno;
};

class Tfrm_Pola::TModelUzytkownika : public QAbstractTableModel
{
public:
    explicit TModelUzytkownika(Tfrm_Pola& okno) : QAbstractTableModel(&okno), FOkno(okno) {}

    // For changes in the number of entries. The view loses its current row, which SBUsunClick
    // therefore sets again.
    void Odswiez()
    {
        beginResetModel();
        endResetModel();
    }
    // For changes that keep the number of entries: unlike a reset, it leaves the current cell and
    // the selection alone. Both rows must exist, the smaller first.
    void OdswiezWiersze(int od, int doWiersza) { emit dataChanged(index(od, 0), index(doWiersza, 1)); }

    int rowCount(const QModelIndex& rodzic) const override
    {
        return rodzic.isValid() ? 0 : int(FOkno.PodajKopie().size());
    }
    int columnCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : 2; }
    // Although const, this can change the window's copy: GridUzytkownikaGetText rewrites an entry
    // with a two-digit code while reading it.
    QVariant data(const QModelIndex& i, int rola) const override
    {
        if (rola == Qt::DisplayRole || rola == Qt::EditRole)
            return FOkno.GridUzytkownikaGetText(i.row(), i.column());
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (FOkno.GridUzytkownikaGetEditStyle(i.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& i, const QVariant& wartosc, int rola) override
    {
        if (rola != Qt::EditRole)
            return false;
        FOkno.GridUzytkownikaAcceptText(i.row(), wartosc.toString());
        emit dataChanged(i.siblingAtColumn(0), i.siblingAtColumn(1));
        return true;
    }
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override
    {
        if (kierunek != Qt::Horizontal || rola != Qt::DisplayRole)
            return {};
        if (sekcja == 0)
            return u"Interpretacja pola w importowanym pliku"_s;
        // With neither section active this returns the width heading, but the column is then
        // hidden.
        return FOkno.CzySekcjaAktywna(u"Nazwa"_s) ? u"Nazwa"_s : u"Szerokość"_s;
    }

private:
    Tfrm_Pola& FOkno;
};

// Any rodzaj other than goods is stored as 1, so later code has just two cases. FRodzaj is set
// before the body, which needs it to ask the catalogue for the number of fields.
Tfrm_Pola::Tfrm_Pola(QWidget* owner, const QStringList& nazwyPol, QStringList& lista, int rodzaj)
    : QDialog(owner), FLista(lista), FKopia(lista), FRodzaj(rodzaj == TKatalogPol::RodzajTowary ? 0 : 1)
{
    setObjectName(u"frm_Pola"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const int liczba = TKatalogPol::LiczbaPol(FRodzaj);
    // Captions are cut or filled with empty ones to exactly liczba, so that an index is also a
    // field code. With liczba 5 and three captions, codes 3 and 4 stay blank and the extra caption
    // lands at index 5.
    FNazwy = nazwyPol.mid(0, liczba);
    while (FNazwy.size() < liczba)
        FNazwy.append(QString());
    FNazwy.append(u"Pole nie interpretowane podczas importu"_s);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* panele = new QHBoxLayout;
    panele->setContentsMargins(4, 4, 4, 4);
    uklad->addLayout(panele, 1);

    GridWyboru = new TSiatkaEdycji(this);
    GridWyboru->setObjectName(u"GridWyboru"_s);
    FModelWyboru = new TModelWyboru(*this);
    GridWyboru->setModel(FModelWyboru);
    GridWyboru->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridWyboru->setSelectionMode(QAbstractItemView::SingleSelection);
    GridWyboru->verticalHeader()->hide();
    HeaderNazwaLewy = GridWyboru->horizontalHeader();
    HeaderNazwaLewy->setObjectName(u"HeaderNazwaLewy"_s);
    HeaderNazwaLewy->setStretchLastSection(true);
    KolorNaglowka(HeaderNazwaLewy, this);
    panele->addWidget(GridWyboru);

    auto* przyciski = new QVBoxLayout;
    przyciski->addStretch();
    SBDodaj = Przycisk(this, u"SBDodaj"_s, {}, u"Dodaj pole"_s, QStyle::SP_ArrowRight);
    SBNieInterpretowane =
        Przycisk(this, u"SBNieInterpretowane"_s, u"p.n.i."_s, u"Dodaj pole nie interpretowane"_s);
    SBUsun = Przycisk(this, u"SBUsun"_s, {}, u"Usuń pole"_s, QStyle::SP_ArrowLeft);
    SBWGore = Przycisk(this, u"SBWGore"_s, {}, u"Przesuń w górę"_s, QStyle::SP_ArrowUp);
    SBWDol = Przycisk(this, u"SBWDol"_s, {}, u"Przesuń w dół"_s, QStyle::SP_ArrowDown);
    for (QToolButton* b : {SBDodaj, SBNieInterpretowane, SBUsun, SBWGore, SBWDol})
        przyciski->addWidget(b);
    przyciski->addStretch();
    panele->addLayout(przyciski);

    GridUzytkownika = new TSiatkaEdycji(this);
    GridUzytkownika->setObjectName(u"GridUzytkownika"_s);
    FModelUzytkownika = new TModelUzytkownika(*this);
    GridUzytkownika->setModel(FModelUzytkownika);
    GridUzytkownika->setSelectionMode(QAbstractItemView::SingleSelection);
    GridUzytkownika->setEditTriggers(QAbstractItemView::AllEditTriggers);
    GridUzytkownika->verticalHeader()->hide();
    HeaderNazwaISzerokosc = GridUzytkownika->horizontalHeader();
    HeaderNazwaISzerokosc->setObjectName(u"HeaderNazwaISzerokosc"_s);
    HeaderNazwaISzerokosc->setStretchLastSection(true);
    KolorNaglowka(HeaderNazwaISzerokosc, this);
    panele->addWidget(GridUzytkownika, 1);

    MStatusButtonBarPola = new TMStatusButtonBar(this);
    MStatusButtonBarPola->setObjectName(u"MStatusButtonBarPola"_s);
    MStatusButtonBarPola->AddButton(u"Zapisz"_s, u"Akceptuj"_s, QKeySequence(Qt::Key_F2));
    MStatusButtonBarPola->AddButton(u"Wyjscie"_s, u"Wyjście"_s, QKeySequence(Qt::Key_Escape));
    MStatusButtonBarPola->SetOnButtonClick([this](TMStatusButton* przycisk, bool& obsluzony) {
        MStatusButtonBarPolaButtonClick(przycisk, obsluzony);
    });
    uklad->addWidget(MStatusButtonBarPola);

    connect(SBDodaj, &QToolButton::clicked, this, [this] { SBDodajClick(); });
    connect(SBNieInterpretowane, &QToolButton::clicked, this, [this] { SBNieInterpretowaneClick(); });
    connect(SBUsun, &QToolButton::clicked, this, [this] { SBUsunClick(); });
    connect(SBWGore, &QToolButton::clicked, this, [this] { SBWGoreClick(); });
    connect(SBWDol, &QToolButton::clicked, this, [this] { SBWDolClick(); });
    connect(GridWyboru, &QTableView::clicked, this, [this](const QModelIndex& i) { GridWyboruCellClick(i); });
    // Both selection models come from setModel, so these connections have to follow it.
    connect(GridWyboru->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { GridWyboruSelectCell(i.row()); });
    connect(GridUzytkownika->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { GridUzytkownikaNavigation(i); });
    GridWyboru->installEventFilter(this);
    GridUzytkownika->installEventFilter(this);
    // Neither section is active at the start: this hides the second column and fits the widths for
    // the first time. It uses both grids, the right header and the right model, so it cannot move
    // above them.
    UstawSekcje(u"Szerokosc"_s, false);

    resize(812, 527);
    TQORBazaDanych::ZastosujNowyWygladKontrolek(this, 1);
}

// The models read the window's working copy: they go while the window is still whole, so no view asks
// them for rows of a half-destroyed window.
Tfrm_Pola::~Tfrm_Pola()
{
    // Each view is detached before its model is deleted, so it is never left pointing at a deleted
    // one.
    GridWyboru->setModel(nullptr);
    GridUzytkownika->setModel(nullptr);
    delete FModelWyboru;
    delete FModelUzytkownika;
}

// Sets one flag and leaves the other alone, so switching from width to name takes two calls: one
// to clear "Szerokosc", one to set "Nazwa". Case is ignored. A name that matches neither changes
// no flag but still refreshes the column.
void Tfrm_Pola::UstawSekcje(const QString& nazwa, bool aktywna)
{
    if (nazwa.compare(u"Szerokosc"_s, Qt::CaseInsensitive) == 0)
        FSzerokosc = aktywna;
    else if (nazwa.compare(u"Nazwa"_s, Qt::CaseInsensitive) == 0)
        FNazwa = aktywna;
    // A delimited file has nothing after the code: the second column goes.
    GridUzytkownika->setColumnHidden(1, !FSzerokosc && !FNazwa);
    // The heading is worked out from the flags, so the header has to be told to ask again.
    FModelUzytkownika->headerDataChanged(Qt::Horizontal, 1, 1);
    DopasujSzerokosci();
}

// Zero or less means no fixed width; DopasujSzerokosci then sets only a minimum.
void Tfrm_Pola::UstawStalaSzerokoscListy(int szerokosc)
{
    FStalaSzerokoscListy = szerokosc;
    DopasujSzerokosci();
}

void Tfrm_Pola::DopasujSzerokosci()
{
    // The catalogue's captions, which both grids show, set both caption columns; the left grid's one column
    // stretches over it, and the right grid's second column over the rest of it.
    const int podpisy = SzerokoscKolumny(GridWyboru, 0, 250);
    // 350 is the floor: with a frame of 4, captions of 300 give 350 and captions of 400 give 404.
    GridWyboru->setFixedWidth(std::max(350, podpisy + ObramowanieSiatki(GridWyboru)));
    HeaderNazwaISzerokosc->resizeSection(0, std::max(podpisy, SzerokoscKolumny(GridUzytkownika, 0, 270)));
    int druga = 0;
    if (!GridUzytkownika->isColumnHidden(1)) {
        druga = SzerokoscKolumny(GridUzytkownika, 1, 70);
        // A stretched column shrinks no further than the width it was last given.
        HeaderNazwaISzerokosc->resizeSection(1, druga);
    }
    // Counts druga and not the second section's real width, which may be stretched beyond its
    // need. A first section of 300, druga 70 and a frame of 4 need 374: the minimum becomes 393,
    // or, with a fixed width of 360 asked for, the grid is fixed at 374.
    const int potrzeba = HeaderNazwaISzerokosc->sectionSize(0) + druga + ObramowanieSiatki(GridUzytkownika);
    if (FStalaSzerokoscListy > 0)
        GridUzytkownika->setFixedWidth(std::max(FStalaSzerokoscListy, potrzeba));
    else
        GridUzytkownika->setMinimumWidth(std::max(393, potrzeba));
}

bool Tfrm_Pola::CzySekcjaAktywna(const QString& nazwa) const
{
    if (nazwa.compare(u"Szerokosc"_s, Qt::CaseInsensitive) == 0)
        return FSzerokosc;
    if (nazwa.compare(u"Nazwa"_s, Qt::CaseInsensitive) == 0)
        return FNazwa;
    return false;
}

// Runs at each show event, so it may run more than once; a row already current on the left is
// kept.
void Tfrm_Pola::FormShow()
{
    FModelUzytkownika->Odswiez();
    setWindowTitle(FRodzaj == TKatalogPol::RodzajTowary ? u"Lista pól pliku towarów"_s
                                                        : u"Lista pól pliku kontrahentów"_s);
    GridWyboru->setFocus();
    // Row 0 exists in any case, as FNazwy ends with the extra caption.
    if (!GridWyboru->currentIndex().isValid())
        GridWyboru->setCurrentIndex(FModelWyboru->index(0, 0));
    SBUsun->setEnabled(!FKopia.isEmpty());
    SBWGore->setEnabled(FKopia.size() > 1);
    SBWDol->setEnabled(FKopia.size() > 1);
}

QString Tfrm_Pola::GridWyboruGetText(int r) const
{
    // value() gives an empty text for a row outside the list, -1 included.
    return FNazwy.value(r);
}

// Silver is tested first, so a shop row that cannot be added is not shown in red even if it is
// marked. The condition is the one in CzyMoznaDodac, and the two have to change together.
QColor Tfrm_Pola::GridWyboruGetColors(int r) const
{
    if (FRodzaj == TKatalogPol::RodzajTowary && r == WierszSklepuInternetowego && !FJestSklepInternetowy)
        return Srebrny;
    return TKatalogPol::CzyPoleOznaczone(FRodzaj, r) ? Czerwony : Czarny;
}

// Only marked fields have an explanation to show. Whether the field can be added is not asked, so
// a silver row that is marked still explains itself.
void Tfrm_Pola::GridWyboruCellClick(const QModelIndex& komorka)
{
    if (komorka.isValid() && TKatalogPol::CzyPoleOznaczone(FRodzaj, komorka.row()))
        TxTools::MsgBox(PodajWyjasnieniePola(FRodzaj, komorka.row()), u"Wyjaśnienie"_s, 0);
}

bool Tfrm_Pola::CzyMoznaDodac(int r) const
{
    // Only the goods row of the online shop depends on a setting; the contractor row 072 does not.
    return !(FRodzaj == TKatalogPol::RodzajTowary && r == WierszSklepuInternetowego &&
             !FJestSklepInternetowy);
}

void Tfrm_Pola::GridWyboruSelectCell(int r)
{
    SBDodaj->setEnabled(CzyMoznaDodac(r));
}

// Focus on the left means adding, so the three buttons that act on the right list go off;
// GridUzytkownikaEnter sets them again from the size of the list.
void Tfrm_Pola::GridWyboruEnter()
{
    SBDodaj->setEnabled(CzyMoznaDodac(GridWyboru->currentIndex().row()));
    SBUsun->setEnabled(false);
    SBWGore->setEnabled(false);
    SBWDol->setEnabled(false);
}

// Takes an entry apart by position. "05CENA" becomes "005CENA", since its third character is not a
// digit; column 0 is then caption 5 and column 1 "CENA". The third character is now a digit, so
// another read changes nothing. The rewrite is made in the copy itself, hence the missing const.
QString Tfrm_Pola::GridUzytkownikaGetText(int r, int c)
{
    if (r < 0 || r >= FKopia.size())
        return {};
    QString& wpis = FKopia[r];
    // An entry written with a two-digit code takes its three-digit form.
    if (wpis.size() >= 3 && !wpis.at(2).isDigit())
        wpis.prepend(u'0');
    if (c == 0) {
        bool ok = false;
        const int kod = wpis.left(3).toInt(&ok);
        // A code beyond the list gives an empty caption, as does one that is not a number.
        return ok ? FNazwy.value(kod) : QString();
    }
    return wpis.mid(3, FRodzaj == TKatalogPol::RodzajTowary ? 20 : 10);
}

bool Tfrm_Pola::GridUzytkownikaGetEditStyle(int c) const
{
    return c == 1;
}

// Keeps the first three characters as the code, which relies on the three-digit form the entry got
// when its cell was read. With no section active the edit is ignored and the entry stays as it is.
void Tfrm_Pola::GridUzytkownikaAcceptText(int r, const QString& tekst)
{
    if (r < 0 || r >= FKopia.size() || (!FSzerokosc && !FNazwa))
        return;
    FKopia[r] = FKopia[r].left(3) + tekst;
    DopasujSzerokosci();
}

// Jumps to column 1 only while that column is visible. The jump calls this method again with
// column 1, and it ends there.
void Tfrm_Pola::GridUzytkownikaNavigation(const QModelIndex& biezacy)
{
    if (biezacy.isValid() && biezacy.column() == 0 && (FSzerokosc || FNazwa))
        GridUzytkownika->setCurrentIndex(biezacy.siblingAtColumn(1));
}

// Removal needs one entry, moving needs two. The current row plays no part here; the click
// handlers check it themselves.
void Tfrm_Pola::UstawPrzyciskiListy()
{
    SBUsun->setEnabled(!FKopia.isEmpty());
    SBWGore->setEnabled(FKopia.size() > 1);
    SBWDol->setEnabled(FKopia.size() > 1);
}

void Tfrm_Pola::GridUzytkownikaEnter()
{
    SBDodaj->setEnabled(false);
    UstawPrzyciskiListy();
}

void Tfrm_Pola::OdswiezListe()
{
    FModelUzytkownika->Odswiez();
}

// The row number is the code, so KodPola(r) is the whole entry; a width or name is typed in later.
// The entry goes to the end, and a field may be added more than once.
void Tfrm_Pola::SBDodajClick()
{
    const int r = GridWyboru->currentIndex().row();
    // CzyMoznaDodac accepts -1, so a missing current row has to be tested separately.
    if (r < 0 || !CzyMoznaDodac(r))
        return;
    FKopia.append(TKatalogPol::KodPola(r));
    OdswiezListe();
}

void Tfrm_Pola::SBNieInterpretowaneClick()
{
    // The number of fields is one past the last catalogue code, and so the index of the extra
    // caption.
    FKopia.append(TKatalogPol::KodPola(TKatalogPol::LiczbaPol(FRodzaj)));
    OdswiezListe();
    GridWyboru->setFocus();
}

void Tfrm_Pola::SBUsunClick()
{
    if (FKopia.isEmpty()) {
        SBUsun->setEnabled(false);
        return;
    }
    const int r = GridUzytkownika->currentIndex().row();
    if (r < 0 || r >= FKopia.size())
        return;
    // An edit is stored by row number, and after the removal that row holds a different entry or
    // none, so no editor may stay open.
    GridUzytkownika->PorzucEdytor();
    FKopia.removeAt(r);
    OdswiezListe();
    // The entry that moved into the gap becomes current, or else the new last one: removing row 2
    // of three gives row 1, removing row 0 gives row 0.
    if (!FKopia.isEmpty())
        GridUzytkownika->setCurrentIndex(FModelUzytkownika->index(std::min<int>(r, FKopia.size() - 1), 0));
    UstawPrzyciskiListy();
}

// Both rows must exist, which the callers check. The current cell follows the moved entry to s, so
// repeated clicks carry the same entry on; its column is kept, or 0 is used if there was no
// current cell.
void Tfrm_Pola::Zamien(int r, int s)
{
    GridUzytkownika->PorzucEdytor();
    FKopia.swapItemsAt(r, s);
    FModelUzytkownika->OdswiezWiersze(std::min(r, s), std::max(r, s));
    const int kolumna = std::max(0, GridUzytkownika->currentIndex().column());
    GridUzytkownika->setCurrentIndex(FModelUzytkownika->index(s, kolumna));
}

void Tfrm_Pola::SBWGoreClick()
{
    const int r = GridUzytkownika->currentIndex().row();
    // Excludes the first row, which has no row above it, and -1, which means no current row.
    if (r > 0 && r < FKopia.size())
        Zamien(r, r - 1);
}

void Tfrm_Pola::SBWDolClick()
{
    const int r = GridUzytkownika->currentIndex().row();
    if (r >= 0 && r + 1 < FKopia.size())
        Zamien(r, r + 1);
}

void Tfrm_Pola::MStatusButtonBarPolaButtonClick(TMStatusButton* przycisk, bool& obsluzony)
{
    obsluzony = true;
    if (przycisk->HasName(u"Wyjscie"_s)) {
        reject();
        return;
    }
    if (!przycisk->HasName(u"Zapisz"_s))
        return;
    // Text still being typed has to be in the copy before it is checked and handed over.
    GridUzytkownika->ZatwierdzEdytor();
    // A goods list must contain an entry with code 0; a contractor list has no such condition.
    // MapaPol::KodPola gets the code from an entry, while TKatalogPol::KodPola makes an entry from
    // a code.
    if (FRodzaj == TKatalogPol::RodzajTowary &&
        std::none_of(FKopia.cbegin(), FKopia.cend(),
                     [](const QString& wpis) { return MapaPol::KodPola(wpis) == 0; })) {
        TxTools::MsgBox(u"Nie wskazano pola z kodem towaru"_s, u"UWAGA"_s, TxTools::mbOK);
        return;
    }
    FLista = FKopia;
    try {
        if (ZapiszOpcje)
            ZapiszOpcje();
    } catch (const std::exception& blad) {
        // The list is the caller's now; the failed save is shown and may be tried again.
        EMException::ShowExceptionNow(blad);
        return;
    }
    accept();
}

void Tfrm_Pola::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    FormShow();
}

void Tfrm_Pola::changeEvent(QEvent* zdarzenie)
{
    QDialog::changeEvent(zdarzenie);
    WygladPol::PoZmianieRodzica(this, zdarzenie);
}

// Only watches for focus: the event goes on to the base class, whose answer is returned, so
// nothing is consumed here.
bool Tfrm_Pola::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::FocusIn) {
        if (obiekt == GridWyboru)
            GridWyboruEnter();
        else if (obiekt == GridUzytkownika)
            GridUzytkownikaEnter();
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
