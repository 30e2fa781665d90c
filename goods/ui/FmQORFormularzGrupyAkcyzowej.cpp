/*
 * Edits an excise group: its name and units, the converter between the two units, the formula and
 * a dated history of rates. Single fields pass between window and group through DostosujKontrolke
 * and AkceptujKontrolke, while PokazTabele redraws the whole grid from the group's dataset, so a
 * grid row number is also a dataset position. The chosen formula decides which rate columns are
 * shown, written and required. The dataset's current position is shared by the methods, so each
 * sets it before touching a field. Changes are gated by CzyMoznaZapisac, and naming an additional
 * unit for the first time interrupts the save until the user has seen the converter.
 */
#include "goods/ui/FmQORFormularzGrupyAkcyzowej.h"

#include "framework/Liczby.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/ui/OknoOkresuStawekAkcyzowych.h"
#include "goods/ui/RegulySlownikow.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// The order is that of the grid's columns: column k shows Pola[k]. PokazTabele hides columns 2 and
// 3 by number and PMIDodajClick skips the date with k + 1, so a change of order has to be made in
// all these places.
const QString Pola[] = {u"OdDaty"_s, u"StawkaAkc"_s, u"ProcCenyMax"_s, u"MinStawkaAkc"_s};

// Tells whether a unit's name carries its own quantity, as "100 l" does. Only the digits 0 to 9
// count, and empty text gives false.
bool ZaczynaSieCyfra(const QString& tekst)
{
    return !tekst.isEmpty() && tekst.at(0) >= u'0' && tekst.at(0) <= u'9';
}
} // namespace

// Lays out the controls and binds their actions without reading the group's data. The group is
// kept as a bare pointer and must stay alive while the window uses it.
TFmQORFormularzGrupyAkcyzowej::TFmQORFormularzGrupyAkcyzowej(QWidget* owner, TDmQORGrupaAkcyzowa* grupa)
    : TFmQORFormularzSlownika(owner, grupa, u"QorWyDok_FQorFmGA"_s, u"Waluta"_s), FGrupa(grupa)
{
    setObjectName(u"FmQORFormularzGrupyAkcyzowej"_s);
    Etykieta("LblNazwa", Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), 56, 12);
    EdNazwa = Kontrolka<QLineEdit>("EdNazwa", 105, 8, 433, 23);
    EdNazwa->setMaxLength(120);
    Etykieta("LblKod", Tekst(u"LblKodCaption"_s, u"Kod:"_s), 56, 40);
    EdKod = Kontrolka<QLineEdit>("EdKod", 105, 36, 113, 23);
    EdKod->setMaxLength(20);
    Etykieta("LblAkcJM", Tekst(u"LblAkcJMCaption"_s, u"Akcyzowa jednostka miary:"_s), 230, 40);
    EdAkcJM = Kontrolka<QLineEdit>("EdAkcJM", 448, 36, 90, 23);
    EdAkcJM->setMaxLength(20);
    Etykieta("LblDodJM",
             Tekst(u"LblDodJMCaption"_s, u"Dodatkowa jednostka miary dla przelicznika w karcie towaru:"_s), 8,
             68);
    EdDodJM = Kontrolka<QLineEdit>("EdDodJM", 448, 64, 90, 23);
    EdDodJM->setMaxLength(20);
    LblIleDodJMWAkcJM1 = Etykieta("LblIleDodJMWAkcJM1", QString(), 56, 96);
    MEdIleDodJMWAkcJM = new TMEditor(PodajObszar(), u"MEdIleDodJMWAkcJM"_s);
    MEdIleDodJMWAkcJM->setGeometry(PolozenieEdytoraPrzelicznika, 92, 73, 23);
    MEdIleDodJMWAkcJM->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The editor asks for its text through this callback, once for display and once for editing,
    // so the value stays in the group and the two forms may differ.
    MEdIleDodJMWAkcJM->OnGetText = [this](bool doWyswietlenia) {
        QString tekst;
        PodajTekstKontrolki(tekst, MEdIleDodJMWAkcJM, doWyswietlenia);
        return tekst;
    };
    PowiazZmiane(MEdIleDodJMWAkcJM);
    LblIleDodJMWAkcJM2 = Etykieta("LblIleDodJMWAkcJM2", QString(), 440, 96);
    Etykieta("LblWzor", Tekst(u"LblWzorCaption"_s, u"Wzór:"_s), 56, 124);
    CbWzor = Kontrolka<QComboBox>("CbWzor", 105, 120, 433, 23);
    // The position in the list is the formula number kept in the group, from 0 to 2, so a changed
    // text must keep the number and the order of its lines.
    CbWzor->addItems(Tekst(u"CbWzorItems"_s,
                           u"stawka1 x ilość\nstawka1 x ilość + X proc. wartości "
                           u"maksymalnej\nstawka1 x ilość + X proc. wart. max, nie mniej niż "
                           u"stawka2 x ilość"_s)
                         .split(u'\n'));
    Etykieta("LblSklad", Tekst(u"LblSkladCaption"_s, u"Dod. parametr:"_s), 56, 152);
    CbSklad = Kontrolka<QComboBox>("CbSklad", 160, 148, 200, 23);
    // Here too the position, from 0 to 3, is the stored value.
    CbSklad->addItems(
        Tekst(u"CbSkladItems"_s, u"<brak>\nzawartość alkoholu 100%\nstopień plato\nwartość opałowa"_s)
            .split(u'\n'));
    Etykieta("LblPrefiksyCN", Tekst(u"LblPrefiCaption"_s, u"Prefiksy CN:"_s), 56, 180);
    EdPrefiksyCN = Kontrolka<QLineEdit>("EdPrefiksyCN", 160, 176, 378, 23);
    EdPrefiksyCN->setMaxLength(255);
    Etykieta("LblTabele", Tekst(u"LblTabelCaption"_s, u"Historia zmian stawek akcyzowych:"_s), 8, 206);
    GrTabele = new QTableWidget(PodajObszar());
    GrTabele->setObjectName(u"GrTabele"_s);
    GrTabele->setGeometry(8, 226, 530, 218);
    GrTabele->setColumnCount(4);
    GrTabele->setHorizontalHeaderLabels({Tekst(u"HdTabeleSections1Title_00001"_s, u"Od daty"_s),
                                         Tekst(u"HdTabeleSections1Title_00002"_s, u"Stawka akcyzy"_s),
                                         Tekst(u"HdTabeleSections1Title_00003"_s, u"Proc. ceny max"_s),
                                         Tekst(u"HdTabeleSections1Title_00004"_s, u"Min stawka akcyzy"_s)});
    const int szerokosci[] = {110, 130, 130, 130};
    for (int i = 0; i < 4; ++i)
        GrTabele->setColumnWidth(i, szerokosci[i]);
    GrTabele->horizontalHeader()->setSectionsClickable(false);
    GrTabele->verticalHeader()->hide();
    // Cells are not edited in place; rates change through the dialogs opened by the PMI methods.
    GrTabele->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrTabele->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrTabele->setSelectionMode(QAbstractItemView::SingleSelection);
    GrTabele->horizontalHeader()->setObjectName(u"HdTabele"_s);
    GrTabele->horizontalHeader()->setStyleSheet(
        u"QHeaderView::section { border: 1px solid rgb(180, 180, 180); border-left: none; border-top: none; }"_s);
    // Runs a menu or grid action and shows its error, as an exception must not leave a Qt slot.
    // The connections take this lambda by value, because they outlive the constructor.
    auto wykonaj = [this](void (TFmQORFormularzGrupyAkcyzowej::*akcja)()) {
        try {
            (this->*akcja)();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    };
    connect(GrTabele, &QTableWidget::cellDoubleClicked, this,
            [wykonaj] { wykonaj(&TFmQORFormularzGrupyAkcyzowej::PMIEdytujClick); });
    PopMen = new QMenu(this);
    PopMen->setObjectName(u"PopMen"_s);
    auto pozycja = [&](const char* nazwa, const QString& tekst, QKeySequence klawisz,
                       void (TFmQORFormularzGrupyAkcyzowej::*akcja)()) {
        // The inner lambda copies its captures; the outer one may hold references, since it is
        // called only inside the constructor.
        QAction* a = PopMen->addAction(tekst, this, [wykonaj, akcja] { wykonaj(akcja); });
        a->setObjectName(QString::fromLatin1(nazwa));
        // The keys are the window's own; the menu only names them.
        a->setShortcut(klawisz);
        // With this context the shortcut reacts only while the menu itself has the focus, so it
        // does not compete with the same key in the grid or on the status bar.
        a->setShortcutContext(Qt::WidgetShortcut);
        return a;
    };
    PMIEdytuj = pozycja("PMIEdytuj", Tekst(u"PMIEdytuCaption"_s, u"&Edytuj stawki akcyzy"_s),
                        QKeySequence(Qt::Key_Return), &TFmQORFormularzGrupyAkcyzowej::PMIEdytujClick);
    PMIDodaj = pozycja("PMIDodaj", Tekst(u"PMIDodajCaption"_s, u"&Dodaj stawki akcyzy"_s),
                       QKeySequence(Qt::Key_Insert), &TFmQORFormularzGrupyAkcyzowej::PMIDodajClick);
    PMIUsun = pozycja("PMIUsun", Tekst(u"PMIUsunCaption"_s, u"&Usuń stawki akcyzy"_s),
                      QKeySequence(Qt::Key_Delete), &TFmQORFormularzGrupyAkcyzowej::PMIUsunClick);
    // The default entry matches what a double click on a row does.
    PopMen->setDefaultAction(PMIEdytuj);
    GrTabele->installEventFilter(this);
    GrTabele->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GrTabele, &QWidget::customContextMenuRequested, this, [this](const QPoint& punkt) {
        try {
            PokazMenuTabeli(GrTabele->viewport()->mapFrom(GrTabele, punkt));
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    // ObsluzPrzycisk and ModyfikujPrzyciski find these two buttons by name, so the names must stay
    // the same in all three places.
    StatBar->AddButton(u"Dodaj"_s, Tekst(u"StatBarButtons1Text_00008"_s, u"Dodaj"_s),
                       QKeySequence(Qt::Key_Insert));
    StatBar->AddButton(u"Usun"_s, Tekst(u"StatBarButtons1Text_00009"_s, u"Usuń"_s),
                       QKeySequence(Qt::Key_Delete));
    resize(546, 444 + PodajStatBar()->sizeHint().height());
}

// Has to run after each change of the two labels' texts, because every position on the line is
// derived from their widths.
void TFmQORFormularzGrupyAkcyzowej::UlozPrzelicznik()
{
    // The line ends at the editor, whatever the units' lengths: long ones move the editor right, and the
    // window widens for the unit after it.
    constexpr int odstep = 6;
    constexpr int lewa = 8;
    LblIleDodJMWAkcJM1->adjustSize();
    LblIleDodJMWAkcJM2->adjustSize();
    // A first label 400 wide keeps the editor from starting before 8 + 400 + 6 = 414; with a short
    // one the editor stays at its usual place.
    MEdIleDodJMWAkcJM->move(std::max(PolozenieEdytoraPrzelicznika, lewa + LblIleDodJMWAkcJM1->width() + odstep),
                            MEdIleDodJMWAkcJM->y());
    LblIleDodJMWAkcJM1->move(MEdIleDodJMWAkcJM->x() - odstep - LblIleDodJMWAkcJM1->width(),
                             LblIleDodJMWAkcJM1->y());
    LblIleDodJMWAkcJM2->move(MEdIleDodJMWAkcJM->geometry().right() + 1 + odstep, LblIleDodJMWAkcJM2->y());
    const int potrzeba = LblIleDodJMWAkcJM2->geometry().right() + 1 + lewa;
    // The window only grows here and does not shrink back for shorter units. An area 546 wide that
    // needs 580 makes the window 34 pixels wider.
    if (PodajObszar()->width() < potrzeba)
        resize(width() + potrzeba - PodajObszar()->width(), height());
}

// Requires the user's right and, for a group already stored, that it is not imposed centrally; a
// new group needs only the right. Filling, accepting, the menu and the status bar buttons go by
// this answer.
bool TFmQORFormularzGrupyAkcyzowej::CzyMoznaZapisac()
{
    return RegulySlownikow::MaPrawo(Wykazy, 1) && (FGrupa->CzyNowy() || !FGrupa->CzyNarzuconaCentralnie());
}

void TFmQORFormularzGrupyAkcyzowej::DostosujFormularz()
{
    UstawTytul(u"Nowa grupa akcyzowa"_s, u"Grupa akcyzowa ["_s);
}

// Formulas 1 and 2 use the percentage of the maximum price, formula 0 does not.
bool TFmQORFormularzGrupyAkcyzowej::CzyProcent()
{
    return FGrupa->PodajWzor() == 1 || FGrupa->PodajWzor() == 2;
}

// Only formula 2 has a minimum rate, so a minimum implies a percentage too; PokazTabele relies on
// this when it picks the last visible column.
bool TFmQORFormularzGrupyAkcyzowej::CzyMinimum()
{
    return FGrupa->PodajWzor() == 2;
}

// Turns the grid's current row into a dataset position. With three periods it returns 0, 1 or 2;
// no current row, or one beyond the dataset, gives -1, which callers must test before use.
int TFmQORFormularzGrupyAkcyzowej::BiezacyWiersz()
{
    const int wiersz = GrTabele->currentRow();
    return wiersz >= 0 && wiersz < FGrupa->PodajTabele().GetCount() ? wiersz : -1;
}

void TFmQORFormularzGrupyAkcyzowej::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka,
                                                        bool doWyswietlenia)
{
    if (kontrolka == MEdIleDodJMWAkcJM) {
        // Without an additional unit the converter is displayed blank, while the text for editing
        // still gives the stored number.
        tekst = doWyswietlenia && FGrupa->PodajDodJM().trimmed().isEmpty()
                    ? QString()
                    : FormatujKurs(false, FGrupa->PodajIleDodJMWAkcJM());
        return;
    }
    TFmQORFormularzSlownika::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Writes one control into the group. When saving is not allowed nothing is written, but the base
// class is still called.
void TFmQORFormularzGrupyAkcyzowej::AkceptujKontrolke(QWidget* kontrolka)
{
    if (CzyMoznaZapisac()) {
        // A control accepted by itself withdraws the earlier mark of a new unit. While all are
        // accepted the mark must survive, because AkceptujWszystkieKontrolki reads it afterwards.
        if (!AkceptacjaWszystkich)
            FNowaJednostka = false;
        if (kontrolka == EdNazwa) {
            FGrupa->UstawNazwe(EdNazwa->text());
        } else if (kontrolka == EdKod) {
            FGrupa->UstawKod(EdKod->text());
        } else if (kontrolka == EdAkcJM) {
            FGrupa->UstawAkcJM(EdAkcJM->text());
            PokazPrzelicznik();
        } else if (kontrolka == EdDodJM) {
            // The former state has to be read before the new unit is stored; only a step from
            // empty to filled moves the user to the converter, not a change from one unit to
            // another.
            const bool bylaPusta = FGrupa->PodajDodJM().trimmed().isEmpty();
            FGrupa->UstawDodJM(EdDodJM->text());
            PokazPrzelicznik();
            if (bylaPusta && !FGrupa->PodajDodJM().trimmed().isEmpty()) {
                FNowaJednostka = true;
                PokazKontrolke(MEdIleDodJMWAkcJM);
            }
        } else if (kontrolka == MEdIleDodJMWAkcJM) {
            const QString tekst = MEdIleDodJMWAkcJM->text().trimmed();
            // A cleared converter counts as 1 rather than as zero.
            FGrupa->UstawIleDodJMWAkcJM(tekst.isEmpty() ? Currency::FromInt(1) : ZamienTekstNaKurs(tekst));
        } else if (kontrolka == CbWzor) {
            const int i = CbWzor->currentIndex();
            // An index outside the list, such as -1 for no selection, falls back to formula 0.
            FGrupa->UstawWzor(i >= 0 && i <= 2 ? i : 0);
            // The formula decides which columns are visible, so the grid is redrawn at once.
            PokazTabele();
        } else if (kontrolka == CbSklad) {
            const int i = CbSklad->currentIndex();
            FGrupa->UstawSklad(i >= 0 && i <= 3 ? i : 0);
        } else if (kontrolka == EdPrefiksyCN) {
            FGrupa->UstawPrefiksyCN(EdPrefiksyCN->text());
        }
    }
    TFmQORFormularzSlownika::AkceptujKontrolke(kontrolka);
}

// Stops the save once when an additional unit has just been named. The unit may have been accepted
// just before, which the flag remembers, or during this call, which the comparison with the former
// state finds. Going from empty to "kg" thus interrupts the first attempt; at the next one the
// unit is no longer empty at the start, the flag is down, and the call returns normally.
void TFmQORFormularzGrupyAkcyzowej::AkceptujWszystkieKontrolki()
{
    const bool bylaPusta = FGrupa->PodajDodJM().trimmed().isEmpty();
    TFmQORFormularzSlownika::AkceptujWszystkieKontrolki();
    const bool nowa = FNowaJednostka || (bylaPusta && !FGrupa->PodajDodJM().trimmed().isEmpty());
    // Cleared before the exception, otherwise each further attempt would be stopped as well.
    FNowaJednostka = false;
    if (!nowa)
        return;
    DostosujWszystkieKontrolki();
    PokazKontrolke(MEdIleDodJMWAkcJM);
    // The exception keeps the caller from going on; the user is already at the converter.
    throw EQORPrzerwanie();
}

void TFmQORFormularzGrupyAkcyzowej::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter on a filled grid opens the current period and keeps the focus there. With Ctrl, on an
    // empty table or without the right to save, the base class decides.
    if (kontrolka == GrTabele && !ctrl && CzyMoznaZapisac() && FGrupa->PodajTabele().GetCount() > 0) {
        przejdzDalej = false;
        PMIEdytujClick();
        return;
    }
    TFmQORFormularzSlownika::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

bool TFmQORFormularzGrupyAkcyzowej::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // The grids' navigation to the row's first cell (Home) is not the grid's to make here.
    if (obiekt == GrTabele && zdarzenie->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_Home)
        return true;
    return TFmQORFormularzSlownika::eventFilter(obiekt, zdarzenie);
}

// Expects the point in the coordinates of the grid's viewport, as both rowAt and the placing of
// the menu use them.
void TFmQORFormularzGrupyAkcyzowej::PokazMenuTabeli(const QPoint& punkt)
{
    PokazKontrolke(GrTabele);
    // Below the last row rowAt gives -1 and the current row stays, so the menu then acts on that
    // one.
    if (const int wiersz = GrTabele->rowAt(punkt.y()); wiersz >= 0)
        GrTabele->setCurrentCell(wiersz, std::max(0, GrTabele->currentColumn()));
    UstawStanKontrolek();
    const bool mozna = CzyMoznaZapisac();
    // Adding needs only the right to save, while editing and deleting need a current period too.
    // The states are set before popup, which returns without waiting for a choice.
    PMIDodaj->setEnabled(mozna);
    PMIEdytuj->setEnabled(mozna && BiezacyWiersz() >= 0);
    PMIUsun->setEnabled(PMIEdytuj->isEnabled());
    PopMen->popup(GrTabele->viewport()->mapToGlobal(punkt));
}

// Composes the line around the converter and enables it only when an additional unit exists. Both
// units are trimmed first, so one made of spaces counts as none.
void TFmQORFormularzGrupyAkcyzowej::PokazPrzelicznik()
{
    const QString akcJM = FGrupa->PodajAkcJM().trimmed();
    const QString dodJM = FGrupa->PodajDodJM().trimmed();
    const bool jest = !dodJM.isEmpty();
    if (!jest) {
        LblIleDodJMWAkcJM1->setText(
            Tekst(u"LblIleDoCaption_00002"_s, u"Przelicznik jednostki akcyzowej na dodatkową:"_s));
        LblIleDodJMWAkcJM2->clear();
    } else {
        // A unit without a number gets "1 " before it, so "hl" reads "1 hl =" and "100 l" reads
        // "100 l =". After the editor it is the reverse: "szt" stands alone, but "1000 szt"
        // becomes "x 1000 szt", as the converter multiplies it.
        LblIleDodJMWAkcJM1->setText(
            Tekst(u"str_00002"_s, u"Przelicznik jednostki akcyzowej na dodatkową: "_s) +
            (ZaczynaSieCyfra(akcJM) ? QString() : u"1 "_s) + akcJM + u" ="_s);
        LblIleDodJMWAkcJM2->setText((ZaczynaSieCyfra(dodJM) ? u"x "_s : QString()) + dodJM);
    }
    LblIleDodJMWAkcJM1->setEnabled(jest);
    LblIleDodJMWAkcJM2->setEnabled(jest);
    MEdIleDodJMWAkcJM->setEnabled(jest && CzyMoznaZapisac());
    // The layout measures the labels, so it comes after both texts are set.
    UlozPrzelicznik();
    // The text is asked for again because it depends on whether there is an additional unit; the
    // modified mark is taken off first, since what is shown now comes from the group.
    MEdIleDodJMWAkcJM->setModified(false);
    MEdIleDodJMWAkcJM->Odswiez();
}

// Redraws the grid from the dataset and leaves the dataset on its last row, so callers set the
// position again before using it.
void TFmQORFormularzGrupyAkcyzowej::PokazTabele()
{
    TMCustomDataSet& tabela = FGrupa->PodajTabele();
    // Remembered before the row count changes, because removing rows can move the grid's current
    // cell.
    const int biezacy = GrTabele->currentRow();
    GrTabele->setRowCount(tabela.GetCount());
    for (int w = 0; w < tabela.GetCount(); ++w) {
        tabela.SetPosition(w);
        for (int k = 0; k < 4; ++k) {
            const TMField& pole = tabela.FieldByName(Pola[k]);
            QString tekst;
            if (!pole.GetIsNull()) {
                if (k == 0) {
                    const TDateTime data = pole.GetAsDateTime();
                    // A value under 0.1 stands for no starting date; this is the initial period,
                    // and its date cell stays blank. PMIUsunClick uses the same limit.
                    if (data.Value() >= 0.1)
                        tekst = TdtTools::ToString(data, TdtTools::dtfDate);
                } else {
                    tekst = TxfTools::ToString(pole.GetAsCurrency(), 2, 4);
                }
            }
            auto* komorka = new QTableWidgetItem(tekst);
            komorka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces.
            GrTabele->setItem(w, k, komorka);
        }
    }
    // Hiding a column does not touch the dataset, so values entered under another formula are
    // still there when it is chosen again.
    GrTabele->setColumnHidden(2, !CzyProcent());
    GrTabele->setColumnHidden(3, !CzyMinimum());
    // The current cell stays in its column unless the pattern hid it.
    const int ostatnia = CzyMinimum() ? 3 : CzyProcent() ? 2 : 1;
    // Row and column are brought back into range. After the last of three rows is deleted, 2
    // becomes 1, and no current row becomes 0; with formula 0 a cell in column 3 moves to column
    // 1. An empty table gets no current cell.
    if (tabela.GetCount() > 0)
        GrTabele->setCurrentCell(qBound(0, biezacy, tabela.GetCount() - 1),
                                 std::clamp(GrTabele->currentColumn(), 0, ostatnia));
}

// Fields show their values even when the group may not be changed; they are just disabled then.
// The converter and the grid have their own methods, as other fields redraw them too.
void TFmQORFormularzGrupyAkcyzowej::DostosujKontrolke(QWidget* kontrolka)
{
    const bool mozna = CzyMoznaZapisac();
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(FGrupa->PodajNazwe());
        EdNazwa->setEnabled(mozna);
    } else if (kontrolka == EdKod) {
        EdKod->setText(FGrupa->PodajKod());
        EdKod->setEnabled(mozna);
    } else if (kontrolka == EdAkcJM) {
        EdAkcJM->setText(FGrupa->PodajAkcJM());
        EdAkcJM->setEnabled(mozna);
    } else if (kontrolka == EdDodJM) {
        EdDodJM->setText(FGrupa->PodajDodJM());
        EdDodJM->setEnabled(mozna);
    } else if (kontrolka == MEdIleDodJMWAkcJM) {
        PokazPrzelicznik();
    } else if (kontrolka == CbWzor) {
        CbWzor->setCurrentIndex(FGrupa->PodajWzor());
        CbWzor->setEnabled(mozna);
    } else if (kontrolka == CbSklad) {
        CbSklad->setCurrentIndex(FGrupa->PodajSklad());
        CbSklad->setEnabled(mozna);
    } else if (kontrolka == EdPrefiksyCN) {
        EdPrefiksyCN->setText(FGrupa->PodajPrefiksyCN());
        EdPrefiksyCN->setEnabled(mozna);
    } else if (kontrolka == GrTabele) {
        PokazTabele();
    }
    TFmQORFormularzSlownika::DostosujKontrolke(kontrolka);
}

// Each period needs its rate, and the percentage or the minimum only if the formula uses it: with
// formula 1 an empty MinStawkaAkc passes. An empty history passes too. The first gap found shows
// the message and throws, so the base check runs only on a filled history.
void TFmQORFormularzGrupyAkcyzowej::SprawdzPoprawnosc()
{
    TMCustomDataSet& tabela = FGrupa->PodajTabele();
    for (int w = 0; w < tabela.GetCount(); ++w) {
        tabela.SetPosition(w);
        if (tabela.FieldByName(u"StawkaAkc"_s).GetIsNull() ||
            (CzyProcent() && tabela.FieldByName(u"ProcCenyMax"_s).GetIsNull()) ||
            (CzyMinimum() && tabela.FieldByName(u"MinStawkaAkc"_s).GetIsNull())) {
            TxTools::MsgBox(
                Tekst(u"TxToolsMsgBox"_s, u"We wszystkich okresach ważności stawek akcyzowych "
                                          u"powinny być wypełnione odpowiednie stawki akcyzy"_s),
                Tekst(u"TxToolsMsgBox_00001"_s, u"Brak danych w historii zmian stawek akcyzowych"_s),
                TxTools::mbIconWarning);
            throw EQORPrzerwanie();
        }
    }
    TFmQORFormularzSlownika::SprawdzPoprawnosc();
}

void TFmQORFormularzGrupyAkcyzowej::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The two buttons appear only while the grid is the active control, and deleting needs a
    // current period as well.
    const bool dodaj = PodajAktywnaKontrolke() == GrTabele && CzyMoznaZapisac();
    const bool usun = dodaj && BiezacyWiersz() >= 0;
    for (const auto& [nazwa, stan] : {std::pair{u"Dodaj"_s, dodaj}, std::pair{u"Usun"_s, usun}})
        if (TMStatusButton* p = bar->FindButton(nazwa)) {
            p->SetEnabled(stan);
            p->SetVisible(stan);
        }
    TFmQORFormularzSlownika::ModyfikujPrzyciski(bar);
}

bool TFmQORFormularzGrupyAkcyzowej::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                   bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Dodaj"_s) || przycisk->HasName(u"Usun"_s)) {
        // A button disabled by ModyfikujPrzyciski is refused here as well, so it does nothing
        // while another control is active.
        if (!akcjaDozwolona || !przycisk->GetEnabled())
            return false;
        if (przycisk->HasName(u"Dodaj"_s))
            PMIDodajClick();
        else
            PMIUsunClick();
        return true;
    }
    return TFmQORFormularzSlownika::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORFormularzGrupyAkcyzowej::PMIEdytujClick()
{
    const int wiersz = BiezacyWiersz();
    if (!CzyMoznaZapisac() || wiersz < 0)
        return;
    TMCustomDataSet& tabela = FGrupa->PodajTabele();
    tabela.SetPosition(wiersz);
    // An empty rate is offered in the dialog as 1.
    auto wartosc = [&](const QString& nazwa) {
        const TMField& pole = tabela.FieldByName(nazwa);
        return pole.GetIsNull() ? Currency::FromInt(1) : pole.GetAsCurrency();
    };
    Currency stawka = wartosc(u"StawkaAkc"_s);
    Currency procent = wartosc(u"ProcCenyMax"_s);
    Currency minimum = wartosc(u"MinStawkaAkc"_s);
    // The starting date is only passed to the dialog; this method does not change it.
    const TDateTime odDaty = tabela.FieldByName(u"OdDaty"_s).GetAsDateTime().Date();
    if (TOknoOkresuStawekAkcyzowych::EdytujOkresStawekAkcyzowych(Wykazy, stawka, procent, CzyMinimum(),
                                                                 CzyProcent(), minimum, odDaty)) {
        // The position is set again, since it is shared state and the dialog ran in between.
        tabela.SetPosition(wiersz);
        tabela.FieldByName(u"StawkaAkc"_s).SetAsCurrency(stawka);
        // Fields the formula does not use are left alone; otherwise the 1 offered for an empty
        // rate would end up stored in a hidden column.
        if (CzyProcent())
            tabela.FieldByName(u"ProcCenyMax"_s).SetAsCurrency(procent);
        if (CzyMinimum())
            tabela.FieldByName(u"MinStawkaAkc"_s).SetAsCurrency(minimum);
    }
    PokazTabele();
    UstawStanKontrolek();
}

void TFmQORFormularzGrupyAkcyzowej::PMIDodajClick()
{
    if (!CzyMoznaZapisac())
        return;
    TMCustomDataSet& tabela = FGrupa->PodajTabele();
    TDateTime odDaty = TDateTime::Today();
    // Kept in the order of Pola without the date: rate, percentage, minimum. They start at 1 and
    // take over the values of the current period, so a new period begins as a copy of it.
    Currency wartosci[3] = {Currency::FromInt(1), Currency::FromInt(1), Currency::FromInt(1)};
    if (const int wiersz = BiezacyWiersz(); wiersz >= 0) {
        tabela.SetPosition(wiersz);
        for (int k = 0; k < 3; ++k)
            if (const TMField& pole = tabela.FieldByName(Pola[k + 1]); !pole.GetIsNull())
                wartosci[k] = pole.GetAsCurrency();
    }
    // The call takes the minimum before the percentage, so index 2 precedes index 1 here.
    if (TOknoOkresuStawekAkcyzowych::DodajOkresStawekAkcyzowych(
            Wykazy, odDaty, wartosci[0], CzyMinimum(), CzyProcent(), tabela, wartosci[2], wartosci[1])) {
        const TDateTime dzien = odDaty.Date();
        int miejsce = -1;
        // Looks for the first period that starts later, which keeps the history in date order.
        // With periods from January, March and June, one from April gets position 2, before June,
        // and one from July finds no place and is appended.
        for (int w = 0; w < tabela.GetCount() && miejsce < 0; ++w) {
            tabela.SetPosition(w);
            const TDateTime jest = tabela.FieldByName(u"OdDaty"_s).GetAsDateTime().Date();
            // Two periods must not start on the same day, so a date already present adds nothing
            // and leaves the existing rates unchanged.
            if (jest == dzien) {
                PokazTabele();
                UstawStanKontrolek();
                return;
            }
            if (jest > dzien)
                miejsce = w;
        }
        if (miejsce >= 0) {
            tabela.SetPosition(miejsce);
            tabela.Insert();
        } else {
            tabela.Append();
        }
        tabela.FieldByName(u"OdDaty"_s).SetAsDateTime(dzien);
        tabela.FieldByName(u"StawkaAkc"_s).SetAsCurrency(wartosci[0]);
        if (CzyProcent())
            tabela.FieldByName(u"ProcCenyMax"_s).SetAsCurrency(wartosci[1]);
        if (CzyMinimum())
            tabela.FieldByName(u"MinStawkaAkc"_s).SetAsCurrency(wartosci[2]);
        PokazTabele();
        // The new period becomes the current row: the place of insertion, or the last row after an
        // append.
        GrTabele->setCurrentCell(miejsce >= 0 ? miejsce : tabela.GetCount() - 1, 0);
    } else {
        PokazTabele();
    }
    UstawStanKontrolek();
}

void TFmQORFormularzGrupyAkcyzowej::PMIUsunClick()
{
    const int wiersz = BiezacyWiersz();
    if (!CzyMoznaZapisac() || wiersz < 0)
        return;
    TMCustomDataSet& tabela = FGrupa->PodajTabele();
    tabela.SetPosition(wiersz);
    const TDateTime data = tabela.FieldByName(u"OdDaty"_s).GetAsDateTime();
    // The initial period has no date to name, so it gets a question of its own.
    const QString pytanie =
        data.Value() < 0.1
            ? Tekst(u"str_00004"_s,
                    u"Czy na pewno usunąć początkowy okres obowiązywania stawek akcyzowych?"_s)
            : Tekst(u"str_00005"_s, u"Czy na pewno usunąć okres obowiązywania stawek akcyzowych od daty "_s) +
                  TdtTools::ToString(data, TdtTools::dtfDate) + u'?';
    if (TxTools::MsgBox(pytanie,
                        Tekst(u"ifTxToolsMsgBoxstrc_str"_s, u"Usuwanie okresu obowiązywania stawek"_s),
                        292) != TxTools::idYes)
        return;
    // The row is chosen again after the question, because Delete removes whatever is at the shared
    // position.
    tabela.SetPosition(wiersz);
    tabela.Delete();
    // The redraw also picks the next current row, the last one if the deleted row was at the end.
    PokazTabele();
    UstawStanKontrolek();
}
