/*
 * Edits a code definition as an ordered list of components, one grid row each. The grid keeps no
 * data: its callbacks read FDefinicja by row index and write changes back through
 * GrSkladnikiAcceptText and GrSkladnikiButtonClick. While editing is allowed one extra row follows
 * the last component and serves for adding, so a row number equal to Skladnikow() is valid in the
 * grid but not in the definition. After a change the grid and the derived pattern have to be
 * refreshed, which the handlers do themselves. SprawdzPoprawnosc checks the rules that concern the
 * components together.
 */
#include "goods/ui/FmQORFormularzDefinicjiKodu.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "framework/ui/LiczbaZPola.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/ui/RegulySlownikow.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

// The grid callbacks capture this and use FDefinicja whenever the grid asks for a cell, so the
// definition must outlive the form.
TFmQORFormularzDefinicjiKodu::TFmQORFormularzDefinicjiKodu(QWidget* owner, TDmQORDefinicjaKodu* definicja)
    : TFmQORFormularzSlownika(owner, definicja, u"QorWyDok_FQorFmDK"_s, u"DefinicjaKodu"_s),
      FDefinicja(definicja)
{
    setObjectName(u"FmQORFormularzDefinicjiKodu"_s);
    QLabel* lblNazwa = Etykieta("LblNazwa", u"Nazwa:"_s, 56, 12);
    EdNazwa = Kontrolka<QLineEdit>("EdNazwa", 120, 8, 406, 23);
    OgraniczDoKolumny(EdNazwa, u"DefinicjaKodu"_s, u"Nazwa"_s);
    QLabel* label1 = Etykieta("Label1", u"Definicja:"_s, 56, 42);
    // Makes a field for derived values: read-only, without focus and in the tooltip colour, so
    // that it does not look like an input.
    auto pomoc = [this](const char* nazwa, int lewa, int szerokosc) {
        auto* e = new QLineEdit(PodajObszar());
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setGeometry(lewa, 38, szerokosc, 23);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
        e->setPalette(p);
        return e;
    };
    EdDefinicja = pomoc("EdDefinicja", 120, 290);
    QLabel* lblDlugosc = Etykieta("LblDlugosc", u"Długość"_s, 418, 42);
    EdDlugosc = pomoc("EdDlugosc", 477, 49);
    // At least 49 pixels, but wider when the font needs it: if "0000" measures 40, then 40 + 16 =
    // 56 is used; if it measures 28, the 49 stays.
    EdDlugosc->setFixedWidth(std::max(49, EdDlugosc->fontMetrics().horizontalAdvance(u"0000"_s) + 16));
    auto* panGrid = new QWidget(PodajObszar());
    panGrid->setObjectName(u"PanGrid"_s);
    HSkladniki = new TMHeader(panGrid);
    HSkladniki->setObjectName(u"HSkladniki"_s);
    HSkladniki->setGeometry(8, 76, 518, 22);
    TMSections& s = HSkladniki->GetSections();
    // The first string of a section is the key that Kolumna returns and the callbacks compare
    // with, the second is the visible title. Renaming a key without its comparisons would leave
    // that column empty and not editable.
    s.Add(u"Lp"_s, u"Lp"_s, 40, false, false, Qt::AlignRight | Qt::AlignVCenter);
    s.Add(u"Rodzaj"_s, u"Rodzaj"_s, 150, true, false);
    s.Add(u"Dlugosc"_s, u"Długość"_s, 100, true, false, Qt::AlignRight | Qt::AlignVCenter);
    s.Add(u"Tekst"_s, u"Znaki"_s, 80, true, true);
    for (int i = 0; i < s.GetCount(); ++i)
        s.GetItem(i)->SetTitleAlignment(Qt::AlignCenter);
    GrSkladniki = new TMTextGrid(panGrid, HSkladniki, u"GrSkladniki"_s);
    // The name and the pattern stretch with the window, the length keeps to its right edge and the grid
    // takes the height that is left.
    auto* siatka = new QVBoxLayout(panGrid);
    siatka->setContentsMargins(0, 0, 0, 0);
    siatka->setSpacing(0);
    siatka->addWidget(HSkladniki);
    siatka->addWidget(GrSkladniki, 1);
    // From here the layouts decide positions and sizes, so the coordinates given to these widgets
    // above no longer place them.
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->addWidget(lblNazwa, 0, 0, Qt::AlignRight);
    uklad->addWidget(EdNazwa, 0, 1, 1, 3);
    uklad->addWidget(label1, 1, 0, Qt::AlignRight);
    uklad->addWidget(EdDefinicja, 1, 1);
    uklad->addWidget(lblDlugosc, 1, 2);
    uklad->addWidget(EdDlugosc, 1, 3);
    uklad->addWidget(panGrid, 2, 0, 1, 4);
    uklad->setColumnStretch(1, 1);
    uklad->setRowStretch(2, 1);
    GrSkladniki->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrSkladniki->setSelectionMode(QAbstractItemView::SingleSelection);
    // ModyfikujPrzyciski and ObsluzPrzycisk look these buttons up by name, so the names must agree
    // in all three places.
    StatBar->AddButton(u"Usun"_s, u"Usuń"_s, QKeySequence(Qt::Key_Delete));
    StatBar->AddButton(u"WGore"_s, u"Przesuń w górę"_s, QKeySequence(Qt::SHIFT | Qt::Key_Up));
    StatBar->AddButton(u"WDol"_s, u"Przesuń w dół"_s, QKeySequence(Qt::SHIFT | Qt::Key_Down));
    resize(534, 296 + PodajStatBar()->sizeHint().height() - 30);

    // The adding row has to be dealt with first, since no component stands behind it and the reads
    // below would go past the end of the definition.
    GrSkladniki->OnGetText = [this](int k, int w, QString& t) {
        const QString pole = Kolumna(k);
        if (w >= Skladnikow()) {
            t = pole == u"Rodzaj"_s ? u"<dodaj nowy>"_s : QString();
            return;
        }
        if (pole == u"Lp"_s)
            t = QString::number(w + 1);
        else if (pole == u"Rodzaj"_s)
            t = NazwaRodzajuSkladnika(FDefinicja->PodajRodzajSkladnika(w));
        else if (pole == u"Dlugosc"_s)
            t = QString::number(FDefinicja->PodajDlugoscSkladnika(w));
        else if (pole == u"Tekst"_s)
            t = FDefinicja->PodajTekstSkladnika(w);
    };
    // The assignment takes the handler as it is now, so it must come after OnGetText has been set.
    GrSkladniki->OnGetEditText = GrSkladniki->OnGetText;
    // Decides how a cell is edited. The characters are open for kind 2 alone, the fixed digits;
    // the adding row and a locked definition have no editor.
    GrSkladniki->OnGetEditStyle = [this](int k, int w) {
        if (!CzyMoznaZapisac() || w >= Skladnikow())
            return int(TMTextGrid::esNone);
        const QString pole = Kolumna(k);
        if (pole == u"Rodzaj"_s)
            return int(TMTextGrid::esDropList);
        if (pole == u"Dlugosc"_s)
            return int(TMTextGrid::esUpDown);
        if (pole == u"Tekst"_s && FDefinicja->PodajRodzajSkladnika(w) == 2)
            return int(TMTextGrid::esSimple);
        return int(TMTextGrid::esNone);
    };
    // The list is filled in the order of the kind numbers 0 to 4, which lets GrSkladnikiAcceptText
    // use the chosen index directly as the kind.
    GrSkladniki->OnGetDropList = [](int, int, QStringList& lista) {
        for (int r = 0; r < 5; ++r)
            lista << NazwaRodzajuSkladnika(r);
    };
    GrSkladniki->OnGetAlignment = [this](int k, int w, Qt::Alignment& a) {
        const QString pole = Kolumna(k);
        if (w >= Skladnikow())
            a = Qt::AlignCenter;
        else
            a = (pole == u"Lp"_s || pole == u"Dlugosc"_s ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    };
    // A locked definition is drawn in the disabled colour. Otherwise the adding row is green,
    // bright when it is the current row and dark when it is not, and component rows keep the
    // colour they came with.
    GrSkladniki->OnGetColors = [this](int, int w, QColor&, QColor& t) {
        if (!CzyMoznaZapisac())
            t = palette().color(QPalette::Disabled, QPalette::Text);
        else if (w >= Skladnikow())
            t = w == GrSkladniki->GetRow() ? QColor(0, 255, 0) : QColor(0, 128, 0);
    };
    GrSkladniki->OnAcceptText = [this](int k, int w, const QString& t, int i) {
        GrSkladnikiAcceptText(k, w, t, i);
    };
    // A component's fixed digits take no more than the component is long.
    GrSkladniki->OnGetEditLimit = [this](int k, int w, int& limit) {
        if (Kolumna(k) == u"Tekst"_s && w >= 0 && w < Skladnikow())
            limit = FDefinicja->PodajDlugoscSkladnika(w);
    };
    // The grid reports the downward direction while the handler expects upward, hence the
    // negation.
    GrSkladniki->OnButtonClick = [this](int k, int w, bool wDol) {
        if (Kolumna(k) == u"Dlugosc"_s)
            GrSkladnikiButtonClick(w, !wDol);
    };
    // Must agree with the extra row counted in DostosujKontrolke: the first index after the
    // components, and only while editing is allowed.
    GrSkladniki->OnIsAddingRow = [this](int w) { return CzyMoznaZapisac() && w == Skladnikow(); };
    // Moving and deleting depend on the current row, so the buttons are re-evaluated when the
    // selection moves.
    GrSkladniki->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    // A double click adds a component on the adding row; on a component row this handler does
    // nothing.
    connect(GrSkladniki, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& indeks) {
        if (CzyMoznaZapisac() && indeks.row() >= Skladnikow()) {
            PokazKontrolke(GrSkladniki);
            DodajNowySkladnik();
        }
    });

    // Orders from the central office are read only with lists present and a shop number above 0.
    // If they impose the code definitions, CzyMoznaZapisac refuses and the whole form becomes a
    // view.
    int numer = 0;
    if (Wykazy != nullptr && Wykazy->PodajNumerSklepu(numer, false) && numer > 0) {
        TQORPoleceniaCentraliDlaSklepu polecenia(Wykazy);
        polecenia.Wczytaj();
        FNarzucone = polecenia.NarzucacDefinicjeKodow;
    }
}

// Translates a grid column into its section key. An index without a section gives an empty string,
// which equals none of the keys, so the callbacks treat such a column as unknown.
QString TFmQORFormularzDefinicjiKodu::Kolumna(int kolumna) const
{
    const TMSection* s = HSkladniki->GetSections().GetItem(kolumna);
    return s != nullptr ? s->GetName() : QString();
}

int TFmQORFormularzDefinicjiKodu::Skladnikow()
{
    return FDefinicja->PodajLiczbeSkladnikow();
}

// Checked again in the handlers and not just when the controls are enabled, because the grid and
// the shortcuts reach them by separate ways.
bool TFmQORFormularzDefinicjiKodu::CzyMoznaZapisac()
{
    return !FNarzucone && RegulySlownikow::MaPrawo(Wykazy, 1);
}

void TFmQORFormularzDefinicjiKodu::DostosujFormularz()
{
    UstawTytul(u"Nowa definicja kodu"_s, u"Definicja kodu ["_s);
}

void TFmQORFormularzDefinicjiKodu::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(FDefinicja->PodajNazwe());
        EdNazwa->setEnabled(CzyMoznaZapisac());
    } else if (kontrolka == EdDefinicja || kontrolka == EdDlugosc) {
        // The pattern and its length are refreshed together whichever of the two is named, so
        // callers pass EdDefinicja alone. The length is the number of characters in the pattern.
        const QString wzorzec = FDefinicja->PodajWzorzec();
        EdDefinicja->setText(wzorzec);
        EdDlugosc->setText(QString::number(wzorzec.size()));
    } else if (kontrolka == GrSkladniki) {
        // One row more than there are components while editing is allowed, for the adding row.
        GrSkladniki->SetRowCount(Skladnikow() + (CzyMoznaZapisac() ? 1 : 0));
        GrSkladniki->Repaint();
    }
    TFmQORFormularzSlownika::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzDefinicjiKodu::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdNazwa && CzyMoznaZapisac())
        FDefinicja->UstawNazwe(EdNazwa->text());
    TFmQORFormularzSlownika::AkceptujKontrolke(kontrolka);
}

// Stores an edited cell in the definition. Values that do not fit are ignored, and the repaint at
// the end shows the stored value again.
void TFmQORFormularzDefinicjiKodu::GrSkladnikiAcceptText(int kolumna, int wiersz, const QString& tekst,
                                                         int indeks)
{
    if (!CzyMoznaZapisac() || wiersz < 0 || wiersz >= Skladnikow())
        return;
    const QString pole = Kolumna(kolumna);
    if (pole == u"Rodzaj"_s) {
        // A negative index means the kind came as text, so it is looked up by name; text that
        // matches no kind stays negative and changes nothing.
        int rodzaj = indeks;
        for (int r = 0; rodzaj < 0 && r < 5; ++r)
            if (NazwaRodzajuSkladnika(r) == tekst)
                rodzaj = r;
        if (rodzaj >= 0 && rodzaj < 5 && rodzaj != FDefinicja->PodajRodzajSkladnika(wiersz))
            FDefinicja->UstawRodzajSkladnika(wiersz, rodzaj);
    } else if (pole == u"Dlugosc"_s) {
        // Text that is not a whole number becomes -1 and fails the range test together with 0 and
        // 31.
        const int dlugosc = CalkowitaZPola(tekst).value_or(-1);
        if (dlugosc >= 1 && dlugosc <= 30)
            FDefinicja->UstawDlugoscSkladnika(wiersz, dlugosc);
    } else if (pole == u"Tekst"_s && FDefinicja->PodajRodzajSkladnika(wiersz) == 2) {
        // Cut to the component's length before the digits are checked: with length 3, "12345"
        // becomes "123". Fewer digits are accepted here and refused later by SprawdzPoprawnosc.
        const QString znaki = tekst.left(FDefinicja->PodajDlugoscSkladnika(wiersz));
        for (const QChar z : znaki)
            if (z < u'0' || z > u'9') {
                // Leaves before the setter, so one wrong character rejects the entire entry and
                // the stored digits stay.
                TxTools::MsgBox(u"W tym polu można używać tylko liczb."_s, u"Błędne znaki"_s, 48);
                return;
            }
        FDefinicja->UstawTekstSkladnika(wiersz, znaki);
    }
    GrSkladniki->Repaint();
    DostosujKontrolke(EdDefinicja);
}

// Changes the length by one step. Going down stops at 1, since a component of zero length would be
// refused on saving.
void TFmQORFormularzDefinicjiKodu::GrSkladnikiButtonClick(int wiersz, bool wGore)
{
    if (!CzyMoznaZapisac() || wiersz < 0 || wiersz >= Skladnikow())
        return;
    const int dlugosc = FDefinicja->PodajDlugoscSkladnika(wiersz);
    if (wGore && dlugosc < 29)
        FDefinicja->UstawDlugoscSkladnika(wiersz, dlugosc + 1);
    else if (!wGore && dlugosc > 1)
        FDefinicja->UstawDlugoscSkladnika(wiersz, dlugosc - 1);
    GrSkladniki->Repaint();
    DostosujKontrolke(EdDefinicja);
}

// The first component added is the goods code, kind 0 with length 4, because a definition must
// contain one. Once it is there, further ones start as kind 1 with length 1, so adding does not
// create a second goods code.
void TFmQORFormularzDefinicjiKodu::DodajNowySkladnik()
{
    bool kod = false;
    for (int i = 0; i < Skladnikow(); ++i)
        kod = kod || FDefinicja->PodajRodzajSkladnika(i) == 0;
    if (kod)
        FDefinicja->DodajSkladnik(1, 1);
    else
        FDefinicja->DodajSkladnik(0, 4);
    // The row count has to grow with the definition, otherwise the new component would take the
    // place of the adding row.
    DostosujKontrolke(GrSkladniki);
    DostosujKontrolke(EdDefinicja);
}

void TFmQORFormularzDefinicjiKodu::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrSkladniki && CzyMoznaZapisac() &&
        GrSkladniki->GetRow() >= Skladnikow()) {
        // Enter on the adding row adds a component, and clearing the flag asks for the focus not
        // to move on. The base form is still called and sees the cleared flag.
        przejdzDalej = false;
        DodajNowySkladnik();
    }
    TFmQORFormularzSlownika::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

// Throws when the definition cannot be saved; a plain return means it passed. The name and an
// empty list are checked before the components are counted.
void TFmQORFormularzDefinicjiKodu::SprawdzPoprawnosc()
{
    TFmQORFormularzSlownika::SprawdzPoprawnosc();
    if (FDefinicja->PodajNazwe().trimmed().isEmpty())
        throw EQORWDError(2996);
    const int ile = Skladnikow();
    if (ile == 0)
        throw EQORWDError(2997, nullptr, u"brak składników"_s);
    int cen = 0, kodow = 0, niepelnych = 0;
    for (int i = 0; i < ile; ++i) {
        if (FDefinicja->PodajDlugoscSkladnika(i) == 0)
            throw EQORWDError(2998, nullptr, u"Składnik nr %1 definicji kodu ma zerową długość"_s.arg(i + 1));
        const int rodzaj = FDefinicja->PodajRodzajSkladnika(i);
        // Kinds 3 and 4 are both prices and share one counter, so a definition with one of each
        // has two prices and is refused.
        cen += rodzaj == 3 || rodzaj == 4;
        kodow += rodzaj == 0;
        // Fixed digits must fill their component: "123" in a component of length 5 counts as
        // incomplete, which also happens when the length is raised after typing.
        niepelnych +=
            rodzaj == 2 && FDefinicja->PodajTekstSkladnika(i).size() != FDefinicja->PodajDlugoscSkladnika(i);
    }
    QString komunikat;
    // One message is shown, by precedence: duplicates first, then a missing goods code, then
    // incomplete digits.
    if (cen > 1 || kodow > 1)
        komunikat = u"Nie można zapisać definicji kodu ponieważ istnieje\nwięcej niż jeden składnik"_s +
                    (cen > 1 ? u" cen"_s : QString()) + (cen > 1 && kodow > 1 ? u", "_s : QString()) +
                    (kodow > 1 ? u" kodu towaru"_s : QString());
    else if (kodow == 0)
        komunikat = u"Nie można zapisać definicji kodu ponieważ brak składnika z kodem towaru."_s;
    else if (niepelnych > 0)
        komunikat =
            u"Nie można zapisać definicji kodu ponieważ stałe znaki\nnie ma zdefiniowanych wszystkich znaków.\n"_s;
    if (!komunikat.isEmpty()) {
        TxTools::MsgBox(komunikat, u"Błędna konfiguracja"_s, 48);
        // The user has already read the reason, so the exception carries none; without it the
        // caller would take the definition as correct.
        throw EQORPrzerwanie();
    }
}

// The three buttons are hidden below two components. With three, row 0 can move down, row 2 can
// move up, and row 3, the adding row, can do neither nor be deleted.
void TFmQORFormularzDefinicjiKodu::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool mozna = CzyMoznaZapisac();
    const int ile = Skladnikow();
    const int wiersz = GrSkladniki->GetRow();
    auto ustaw = [bar, mozna, ile](const char* nazwa, bool stan) {
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa))) {
            p->SetVisible(mozna && ile >= 2);
            p->SetEnabled(mozna && ile >= 2 && stan);
        }
    };
    ustaw("WGore", wiersz > 0 && wiersz < ile);
    ustaw("WDol", wiersz >= 0 && wiersz < ile - 1);
    // Delete is also an ordinary key while typing a name, so removing a component requires the
    // grid to be the active control.
    ustaw("Usun", wiersz >= 0 && wiersz < ile && PodajAktywnaKontrolke() == GrSkladniki);
    TFmQORFormularzSlownika::ModyfikujPrzyciski(bar);
}

bool TFmQORFormularzDefinicjiKodu::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                  bool akcjaDozwolona)
{
    const int wiersz = GrSkladniki->GetRow();
    if (przycisk->HasName(u"WGore"_s) || przycisk->HasName(u"WDol"_s)) {
        if (!akcjaDozwolona || !CzyMoznaZapisac())
            return false;
        // Cell edits are addressed by row index, so an editor left open across the move could end
        // up on the component that took over the row.
        if (GrSkladniki->GetEditing())
            GrSkladniki->HideEditorNoMove();
        const bool wGore = przycisk->HasName(u"WGore"_s);
        // The selection follows the moved component, from row 2 to row 1 when moving up, so
        // repeated presses keep moving the same one. If the definition reports no move, the
        // selection stays.
        if (wiersz >= 0 && wiersz < Skladnikow() && FDefinicja->PrzesunSkladnik(wiersz, wGore, false)) {
            GrSkladniki->SetCell(GrSkladniki->GetColumn(), wGore ? wiersz - 1 : wiersz + 1);
            GrSkladniki->Repaint();
            DostosujKontrolke(EdDefinicja);
            UstawStanKontrolek();
        }
        // True even when nothing moved: the button was recognised and needs no further handling.
        return true;
    }
    if (przycisk->HasName(u"Usun"_s)) {
        // Repeats the conditions of the button state, adding row included, so that no row outside
        // the definition reaches UsunSkladnik.
        if (!akcjaDozwolona || PodajAktywnaKontrolke() != GrSkladniki || !CzyMoznaZapisac() || wiersz < 0 ||
            wiersz >= Skladnikow())
            return false;
        if (TxTools::MsgBox(u"Usunąć składnik?"_s, u"Usuwanie"_s, 36) == 6) {
            FDefinicja->UsunSkladnik(wiersz);
            // The grid shrinks first, then the pattern is rebuilt from the remaining components,
            // and last the buttons are set for the row that is now current.
            DostosujKontrolke(GrSkladniki);
            DostosujKontrolke(EdDefinicja);
            UstawStanKontrolek();
        }
        return true;
    }
    return TFmQORFormularzSlownika::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
