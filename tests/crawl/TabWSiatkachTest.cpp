// Tab and Shift+Tab in every grid with a cell editor, in each window that has one, opened as the program
// opens it on the crawl's seed, both engines, offscreen: from every column of the grid's first row, its last
// and the one before it (the last row of data where the grid ends in its adding row), a digit (which opens
// the cell's editor where the cell takes text), Tab or Shift+Tab, another digit taken by Tab. The key lands
// on the next cell in the order shown that takes text and the grid keeps the focus: never a cell that takes
// no text, never the cell just left, never a field of the window, and never past the grid's last row or
// before its first, where another row's stored value would take the next digit; from the last cell the cursor
// goes on to the grid's adding row where the grid ends in one that takes no typing, else stays. No row but
// the ones typed into holds another value after the step. Enter after a digit takes it and goes where the
// grid's window gives it, the grid's own step on as Tab goes, and a text typed on an adding row a second time
// is added again or refused with a word. A number typed on any cell of the first and the last row reaches
// that row alone, and an adding row that takes typed text adds it whole from its first key. A window whose
// grids the seed leaves without a row to type into gets the few rows they need first, so that no grid goes
// unchecked.

#include "app/engine/KatalogPol.h"
#include "app/ui/RejestracjaProgramu.h"
#include "app/ui/frm_OpisStawek.h"
#include "app/ui/frm_Pola.h"
#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaKrajow.h"
#include "contractors/ui/FmQORNumeryRejestracyjne.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaKas.h"
#include "devices/ui/FmQORWykazKas.h"
#include "dialogs/ui/FmQORInwentaryzator.h"
#include "dialogs/ui/FmQORKonfiguracjaListyTekstow.h"
#include "dialogs/ui/FmQORNoweRozmiary2.h"
#include "exchange/DmQOREDI.h"
#include "exchange/DmQORInwentaryzator.h"
#include "exchange/ui/FmQORPorownanieEDI.h"
#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/DmQORWzorzec.h"
#include "goods/QORListaSkladnikowWzorcaGastro.h"
#include "goods/QORSkladnik.h"
#include "goods/QORTowStratyMiesa.h"
#include "goods/ui/FmQOREdytorZestawuGastro.h"
#include "goods/ui/FmQORFormularzDefinicjiKodu.h"
#include "goods/ui/FmQORStratyTowaru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/korvel/ui/MColumnModel.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/DmQORListaHarmWpisow.h"
#include "pricing/QORRabatyNaWybraneTowary.h"
#include "pricing/ui/FmQORStawkiVat.h"
#include "pricing/ui/FmQORWykKontrRabatyIStCenyTowarow.h"
#include "tests/app/oknaprogramu/BudowyModulow.h"
#include "tests/crawl/BazaZasiewuCrawl.h"
#include "tests/crawl/ZasiewCrawl.h"
#include "tests/devices/SterownikTestowy.h"
#include "tests/support/BazaTest.h"
#include "users/DmQORListaUzytkownikow.h"
#include "users/DmQORUzytkownik.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace
{

class TabWSiatkach : public TBazaZasiewuCrawl
{
protected:
    TabWSiatkach() : TBazaZasiewuCrawl(true) {}

    void SetUp() override
    {
        TBazaZasiewuCrawl::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A question a typed digit raises is answered No: the digit is only a probe.
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString&, const QString&, int) {
            ++FKomunikaty;
            return TxTools::idNo;
        });
        FOdpowiedzUstawiona = true;
    }
    void TearDown() override
    {
        if (FOdpowiedzUstawiona)
            TxTools::UstawObslugeMsgBox(FPoprzednia);
        TBazaZasiewuCrawl::TearDown();
    }

    // The id of the first row of a list of kind T, -1 for an empty list.
    template <class T, class... A> int Pierwszy(A... argumenty)
    {
        auto lista = BudowyModulow::Lista<T>(*Wykazy, argumenty...);
        lista->Wczytaj();
        if (lista->PodajIlosc() == 0)
            return -1;
        lista->UstawPozycje(0);
        return lista->PodajId();
    }
    // A record of kind T, the stored one with `id` or a new one, of the test's configuration module or of
    // `wykazy`.
    template <class T> TDmQORWDBase::TModul<T> Rekord(int id, TDmQORWDWykazy* wykazy = nullptr)
    {
        auto r = TDmQORWDBase::Utworz<T>(nullptr, wykazy != nullptr ? wykazy : Wykazy.get());
        if (id >= 0)
            r->Wczytaj(id);
        else
            r->Nowy();
        return r;
    }

    TQORBazaDanych& B() { return *Wykazy->PodajBazeDanych(); }
    int PierwszyId(const QString& sql)
    {
        return B().GetPolaczenie().PierwszyWiersz(sql, {}).value(0).toInt();
    }
    // A configuration module of its own over the test's database: one that loaded `sterowniki`, or a chain's
    // head office's.
    TDmQORWDBase::TModul<TDmQORWDWykazy> Modul(TQORListaSterownikow* sterowniki, bool centrala = false)
    {
        if (centrala)
            Ustawienia::Instalacji()->setValue(u"Instalacja/CentralaSieci"_s, true);
        auto modul = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, sterowniki, &Baza());
        modul->WczytajWszystkieGrupy();
        Ustawienia::Instalacji()->remove(u"Instalacja/CentralaSieci"_s);
        return modul;
    }

    // Opens each window of the table as the program opens it on the seed, with the rows its grids need
    // first, and runs `wSiatce` on every grid of it that takes typed text (given the window's name, the
    // window and the grid): it gives the faults it found, and whether a typed digit opened an editor in the
    // grid.
    using TWSiatce = std::function<QStringList(const std::string&, QWidget&, QTableView&, bool&)>;
    void WKazdejSiatce(const TWSiatce& wSiatce);

    TxTools::TObslugaMsgBox FPoprzednia;
    bool FOdpowiedzUstawiona = false;
    // The messages shown so far.
    int FKomunikaty = 0;
};

TRELVO_NA_OBU_SILNIKACH(TabWSiatkach);

QString Nazwa(const QWidget* w)
{
    if (w == nullptr)
        return u"nothing"_s;
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The grids of a window that take typed text: the text and data grids with a handler for it, every
// parameter grid, and the plain views whose cells a delegate edits.
std::vector<QTableView*> SiatkiZEdytorem(QWidget& okno)
{
    std::vector<QTableView*> siatki;
    // The text and data grids carry no meta-object of their own: a cast by it would take any table view.
    for (QTableView* s : okno.findChildren<QTableView*>()) {
        const auto* tekstowa = dynamic_cast<const TMTextGrid*>(s);
        const auto* danych = dynamic_cast<const TMDataGrid*>(s);
        bool zwykla = false;
        if (tekstowa == nullptr && danych == nullptr && dynamic_cast<const TMCfgGrid*>(s) == nullptr &&
            s->model() != nullptr && s->editTriggers() != QAbstractItemView::NoEditTriggers)
            for (int r = 0; r < s->model()->rowCount() && !zwykla; ++r)
                for (int k = 0; k < s->model()->columnCount() && !zwykla; ++k)
                    zwykla = s->model()->flags(s->model()->index(r, k)).testFlag(Qt::ItemIsEditable);
        if ((tekstowa != nullptr && tekstowa->OnAcceptText) || (danych != nullptr && danych->OnAcceptText) ||
            dynamic_cast<const TMCfgGrid*>(s) != nullptr || zwykla)
            siatki.push_back(s);
    }
    return siatki;
}

// What the fields of the window outside `siatka` that take typing show.
std::map<QPointer<QWidget>, QString> Teksty(QWidget& okno, const QWidget& siatka)
{
    std::map<QPointer<QWidget>, QString> teksty;
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        if (w == &siatka || siatka.isAncestorOf(w))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w); e != nullptr && !e->isReadOnly())
            teksty[w] = e->text();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w); s != nullptr && !s->isReadOnly())
            teksty[w] = s->text();
        else if (auto* t = qobject_cast<QPlainTextEdit*>(w); t != nullptr && !t->isReadOnly())
            teksty[w] = t->toPlainText();
        else if (auto* t = qobject_cast<QTextEdit*>(w); t != nullptr && !t->isReadOnly())
            teksty[w] = t->toPlainText();
    }
    return teksty;
}

bool WSiatce(const QWidget* siatka, const QWidget* w)
{
    return w != nullptr && (w == siatka || siatka->isAncestorOf(w));
}

// The cell editor of the grid that holds the focus, null while the grid itself has it.
QWidget* Edytor(const QTableView& siatka)
{
    QWidget* w = QApplication::focusWidget();
    return WSiatce(&siatka, w) && w != &siatka ? w : nullptr;
}

// What an editor shows, its list's pick included: the text a key typed into it went to.
QString TekstEdytora(const QWidget& w)
{
    for (const QWidget* v = &w; v != nullptr; v = v->parentWidget())
        if (const auto* lista = qobject_cast<const QComboBox*>(v))
            return lista->currentText();
    if (const auto* e = qobject_cast<const QLineEdit*>(&w))
        return e->text();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(&w))
        return s->text();
    return {};
}

// A list that takes no typing answers a key by its pick: the key reached it all the same.
bool TylkoLista(const QWidget& w)
{
    for (const QWidget* v = &w; v != nullptr; v = v->parentWidget())
        if (const auto* lista = qobject_cast<const QComboBox*>(v))
            return !lista->isEditable();
    return false;
}

QString Kolumna(const QTableView& siatka, int k)
{
    // A text or data grid's columns are its header's sections.
    const auto* kolumny = dynamic_cast<const TMColumnModel*>(siatka.model());
    const TMSection* sekcja = kolumny != nullptr ? kolumny->GetHeader()->GetSections().GetItem(k) : nullptr;
    const QString tytul = sekcja != nullptr ? sekcja->GetTitle().simplified()
                                            : siatka.model()->headerData(k, Qt::Horizontal).toString();
    return tytul.isEmpty() ? QString::number(k) : u"\""_s + tytul + u"\""_s;
}

QString Komorka(const QTableView& siatka, const QModelIndex& i)
{
    if (!i.isValid())
        return u"no cell"_s;
    return u"row %1 %2"_s.arg(i.row() + 1).arg(Kolumna(siatka, i.column()));
}

// A parameter grid's row is its cell: the value, wherever the cursor stands on the row.
bool TaSamaKomorka(const QTableView& siatka, const QModelIndex& a, const QModelIndex& b)
{
    if (dynamic_cast<const TMCfgGrid*>(&siatka) != nullptr)
        return a.row() == b.row();
    return a == b;
}

// Every column the grid shows, in the order shown.
std::vector<int> Kolumny(const QTableView& siatka)
{
    std::vector<int> kolumny;
    for (int v = 0; v < siatka.model()->columnCount(); ++v) {
        const int k = siatka.horizontalHeader()->logicalIndex(v);
        if (k >= 0 && !siatka.isColumnHidden(k))
            kolumny.push_back(k);
    }
    return kolumny;
}

// One step of the table: a digit typed on row `r`, column `k` (an editor opens where the cell takes text),
// Tab or Shift+Tab, another digit. Where the second digit went, judged once every cell of the grid is known.
struct TKrok {
    int Wiersz = 0;
    int Kolumna = 0;
    bool Naprzod = true;
    QModelIndex Opuszczona;
    QString Blad;
    // Tab left the cursor on the cell it left, and the digit opened its editor over the text just typed.
    bool Zostala = false;
};

// The grid's page shown, as the user shows it before typing into it; false where the grid takes no typing
// even then.
bool PokazSiatke(QWidget& okno, QTableView& siatka)
{
    for (QWidget* w = &siatka; w != nullptr && w != &okno; w = w->parentWidget())
        if (auto* strony = qobject_cast<QStackedWidget*>(w->parentWidget()))
            strony->setCurrentWidget(w);
    QApplication::processEvents();
    return siatka.isVisible() && siatka.isEnabled();
}

// The grid with the focus and no editor open, its cursor on row `r`, column `k`, as each step starts; false
// where the grid does not take the focus.
bool NaKomorce(QTableView& siatka, int r, int k)
{
    if (siatka.isVisible() && Edytor(siatka) != nullptr)
        QTest::keyClick(Edytor(siatka), Qt::Key_Escape);
    siatka.setFocus();
    siatka.setCurrentIndex(siatka.model()->index(r, k));
    QApplication::processEvents();
    return QApplication::focusWidget() == &siatka;
}

// What each row of the grid shows, its cells joined.
QStringList TekstySiatki(const QTableView& siatka)
{
    QStringList wiersze;
    for (int r = 0; r < siatka.model()->rowCount(); ++r) {
        QStringList komorki;
        for (int k = 0; k < siatka.model()->columnCount(); ++k)
            komorki << siatka.model()->index(r, k).data().toString();
        wiersze << komorki.join(u" | "_s);
    }
    return wiersze;
}

// Whether a cell's text shows the number typed into it: "5" as "5", "5,00" or "5,0 %".
bool PokazujeCyfre(const QString& tekst, const QString& cyfra)
{
    QString t = tekst.simplified().remove(u'%').trimmed();
    if (const int przecinek = t.indexOf(u',');
        przecinek > 0 && t.mid(przecinek + 1).count(u'0') == t.size() - przecinek - 1)
        t.truncate(przecinek);
    return t == cyfra;
}

using TKomorka = std::pair<int, int>;

// The cells of the grid that take typed text: those a typed digit opens an editor in, as (row, column) of the
// cursor while the editor is open. The digit is dropped again.
std::set<TKomorka> KomorkiZTekstem(QTableView& siatka)
{
    std::set<TKomorka> komorki;
    for (int r = 0; r < siatka.model()->rowCount(); ++r)
        for (const int k : Kolumny(siatka)) {
            if (!NaKomorce(siatka, r, k))
                continue;
            QTest::keyClicks(&siatka, u"1"_s);
            QApplication::processEvents();
            if (QWidget* edytor = Edytor(siatka)) {
                komorki.insert({siatka.currentIndex().row(), siatka.currentIndex().column()});
                QTest::keyClick(edytor, Qt::Key_Escape);
                QApplication::processEvents();
            }
        }
    return komorki;
}

// The cells of a grid that take text, found again once the grid has another number of rows (a text typed on
// an adding row adds one), the cursor put back where it stood.
class TKomorkiZTekstem
{
public:
    explicit TKomorkiZTekstem(QTableView& siatka) : FSiatka(siatka) {}

    const std::set<TKomorka>& operator()()
    {
        if (FSiatka.model()->rowCount() != FWiersze) {
            const QModelIndex biezaca = FSiatka.currentIndex();
            FKomorki = KomorkiZTekstem(FSiatka);
            FWiersze = FSiatka.model()->rowCount();
            NaKomorce(FSiatka, biezaca.row(), biezaca.column());
        }
        return FKomorki;
    }

private:
    QTableView& FSiatka;
    std::set<TKomorka> FKomorki;
    int FWiersze = -1;
};

// Where Tab (`naprzod`) or Shift+Tab from cell `od` leaves the cursor: on the next cell in the order shown
// that takes text (`zTekstem`; a parameter grid's row is its cell), never past the grid's last row or before
// its first, so that the next key reaches no other row's stored value. Forward from the last one it goes on
// to the grid's adding row where the grid ends in one that takes no typing (`dodawania`; any cell of that
// row, given as column -1), else it stays on the cell.
TKomorka Cel(const QTableView& siatka, const TKomorka& od, bool naprzod, const std::set<TKomorka>& zTekstem,
             bool dodawania)
{
    const bool wierszami = dynamic_cast<const TMCfgGrid*>(&siatka) != nullptr;
    std::vector<TKomorka> kolejnosc;
    for (int r = 0; r < siatka.model()->rowCount(); ++r)
        for (const int k : Kolumny(siatka))
            kolejnosc.push_back({r, k});
    if (!naprzod)
        std::reverse(kolejnosc.begin(), kolejnosc.end());
    const auto start = std::find(kolejnosc.begin(), kolejnosc.end(), od);
    if (start == kolejnosc.end())
        return od;
    for (auto i = std::next(start); i != kolejnosc.end(); ++i)
        if (zTekstem.count(*i) != 0 && (!wierszami || i->first != od.first))
            return *i;
    const int ostatni = siatka.model()->rowCount() - 1;
    if (naprzod && dodawania && od.first < ostatni)
        return {ostatni, -1};
    return od;
}

// Whether the cursor's cell `i` is `cel`.
bool NaCelu(const QTableView& siatka, const QModelIndex& i, const TKomorka& cel)
{
    const bool wierszami = dynamic_cast<const TMCfgGrid*>(&siatka) != nullptr;
    return i.isValid() && i.row() == cel.first && (wierszami || cel.second < 0 || i.column() == cel.second);
}

// Whether the cell `i` takes text, as `zTekstem` found the cells; a parameter grid's row is its cell.
bool ZTekstem(const QTableView& siatka, const std::set<TKomorka>& zTekstem, const QModelIndex& i)
{
    if (dynamic_cast<const TMCfgGrid*>(&siatka) == nullptr)
        return zTekstem.count({i.row(), i.column()}) != 0;
    return std::any_of(zTekstem.begin(), zTekstem.end(),
                       [&](const TKomorka& k) { return k.first == i.row(); });
}

QString Komorka(const QTableView& siatka, const TKomorka& k)
{
    if (k.second < 0)
        return u"row %1"_s.arg(k.first + 1);
    return Komorka(siatka, siatka.model()->index(k.first, k.second));
}

// The rows of `przed` that `po` no longer holds, but those `wpisane` names, which were typed into: the rows
// whose stored value a key reached. A row is found by its texts, so that a list kept in order may have moved
// the row typed into to its place.
QStringList ZmienioneWiersze(const QStringList& przed, const QStringList& po, QStringList wpisane)
{
    QStringList reszta = po;
    QStringList zmienione;
    for (int r = 0; r < przed.size(); ++r)
        if (!wpisane.removeOne(przed.at(r)) && !reszta.removeOne(przed.at(r)))
            zmienione << u"row %1 \"%2\" to \"%3\""_s.arg(r + 1).arg(przed.at(r), po.value(r));
    return zmienione;
}

// Whether a key that stepped on from `od` (`odZTekstem`: a cell that takes text) left the cursor's cell `l`
// where it belongs: on `cel`, or where a window rightly puts it instead: its correction of a step from a cell
// that takes no text to one of the same row that does, the new adding row after the adding row took the text
// typed (`wierszePrzed` rows before the key), or the entry just typed (`cyfra`), which a list kept in order
// moved to its place while the cursor stayed with it.
bool NaMiejscu(const QTableView& siatka, const QModelIndex& l, const TKomorka& od, bool odZTekstem,
               const TKomorka& cel, const std::set<TKomorka>& zTekstem, int wierszePrzed,
               const QString& cyfra)
{
    const int wiersze = siatka.model()->rowCount();
    return NaCelu(siatka, l, cel) || (!odZTekstem && l.row() == od.first && ZTekstem(siatka, zTekstem, l)) ||
           (wiersze > wierszePrzed && l.row() == wiersze - 1) ||
           (cel == od && PokazujeCyfre(l.data().toString(), cyfra));
}

// Tab and Shift+Tab from every column of the grid's first row, its last and the one before it: a digit typed
// (which opens the cell's editor where the cell takes text), the key, another digit typed and taken by Tab.
// The cursor lands on the cell `Cel` gives, the second digit in its editor where the cell takes text, the
// grid keeps the focus, and no row but the two typed into holds another value than before; no field of the
// window changes. `dodawania`: the grid ends in an adding row that takes no typing. `wgWiersza`: the window
// puts a step into another row on the cell of that row its values give, which may be another than the next
// one that takes text. `komunikaty` counts the messages shown: a text the window refuses with a word may keep
// its cell.
QStringList TabWSiatce(QWidget& okno, QTableView& siatka, bool dodawania, bool wgWiersza, bool& otwarta,
                       const int& komunikaty, int& kroki)
{
    otwarta = false;
    if (!PokazSiatke(okno, siatka))
        return {};
    QAbstractItemModel* model = siatka.model();
    TKomorkiZTekstem zTekstem(siatka);
    const auto klawisz = [](bool naprzod) {
        QTest::keyClick(QApplication::focusWidget(), naprzod ? Qt::Key_Tab : Qt::Key_Backtab,
                        naprzod ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::processEvents();
    };
    QStringList bledy;
    // The first row, the last and the one before it: the last row of data where the grid ends in its adding
    // row.
    for (const int odKonca : {-1, 1, 0})
        for (const int k : Kolumny(siatka))
            for (const bool naprzod : {true, false}) {
                // Counted anew each step: a text typed into a grid's adding row may have added a row.
                const int r = odKonca < 0 ? 0 : model->rowCount() - 1 - odKonca;
                if (r < 0 || (odKonca >= 0 && r == 0))
                    continue;
                zTekstem();
                if (!NaKomorce(siatka, r, k))
                    continue;
                ++kroki;
                const QStringList przed = TekstySiatki(siatka);
                // A digit of its own each step: a grid may refuse a value it already holds without a word.
                const QString cyfra(QChar(u'1' + kroki % 9));
                QTest::keyClicks(&siatka, cyfra);
                QApplication::processEvents();
                otwarta = otwarta || Edytor(siatka) != nullptr;
                if (!WSiatce(&siatka, QApplication::focusWidget()))
                    continue;
                const QModelIndex opuszczona = siatka.currentIndex();
                const TKomorka od{opuszczona.row(), opuszczona.column()};
                const auto przedPola = Teksty(okno, siatka);
                const int komunikatyPrzed = komunikaty;
                klawisz(naprzod);
                QWidget* fokus = QApplication::focusWidget();
                const QString skad =
                    u"%1 from %2"_s.arg(naprzod ? u"Tab"_s : u"Shift+Tab"_s, Komorka(siatka, opuszczona));
                QString blad;
                TKomorka cel = od;
                // The grid's rows as the key left them, and the row the digit typed next went to.
                QStringList poKlawiszu = przed;
                int wpisany = od.first;
                // A text the window refused with a word may keep its editor, and the key with it.
                const bool slowo = komunikaty != komunikatyPrzed;
                if (!WSiatce(&siatka, fokus)) {
                    blad = skad + u" took the focus to "_s + Nazwa(fokus);
                } else if (!slowo || Edytor(siatka) == nullptr) {
                    // The cells that take text as the key found them.
                    const std::set<TKomorka>& komorki = zTekstem();
                    cel = Cel(siatka, od, naprzod, komorki, dodawania);
                    const QModelIndex l = siatka.currentIndex();
                    poKlawiszu = TekstySiatki(siatka);
                    const bool doTekstu = ZTekstem(siatka, komorki, l);
                    // A text refused with a word may keep its cell.
                    const bool naMiejscu = (slowo && l == opuszczona) ||
                                           (wgWiersza && l.row() == cel.first && cel.first != od.first &&
                                            ZTekstem(siatka, komorki, l)) ||
                                           NaMiejscu(siatka, l, od, ZTekstem(siatka, komorki, opuszczona),
                                                     cel, komorki, przed.size(), cyfra);
                    wpisany = naMiejscu ? l.row() : cel.first;
                    QTest::keyClicks(QApplication::focusWidget(), u"7"_s);
                    QApplication::processEvents();
                    QWidget* edytor = Edytor(siatka);
                    if (!naMiejscu)
                        blad =
                            skad + u" went to "_s + Komorka(siatka, l) +
                            (edytor != nullptr ? u" over \""_s + l.data().toString() + u"\""_s : QString()) +
                            u", not to "_s + Komorka(siatka, cel);
                    else if (doTekstu && edytor == nullptr)
                        blad = skad + u": the digit typed next was lost on "_s + Komorka(siatka, l);
                    else if (edytor != nullptr && !TylkoLista(*edytor) && TekstEdytora(*edytor) != u"7"_s)
                        blad = skad + u": the digit typed next left \""_s + TekstEdytora(*edytor) +
                               u"\" in "_s + Komorka(siatka, l);
                    // The digit is taken, as the user's Tab takes it.
                    if (Edytor(siatka) != nullptr)
                        klawisz(true);
                }
                if (fokus != nullptr && okno.isAncestorOf(fokus) && !WSiatce(&siatka, fokus)) {
                    QTest::keyClicks(fokus, u"7"_s);
                    QApplication::processEvents();
                }
                for (const auto& [pole, tekst] : przedPola)
                    if (pole && pole->isVisible() && Teksty(okno, siatka)[pole] != tekst)
                        blad += u"; the digit typed next replaced \""_s + tekst + u"\" of "_s + Nazwa(pole);
                const QStringList zmienione = ZmienioneWiersze(
                    przed, TekstySiatki(siatka), {przed.value(od.first), poKlawiszu.value(wpisany)});
                if (!zmienione.isEmpty())
                    blad += (blad.isEmpty() ? skad : QString()) + u"; the keys changed "_s +
                            zmienione.join(u", "_s);
                if (siatka.isVisible() && Edytor(siatka) != nullptr)
                    QTest::keyClick(Edytor(siatka), Qt::Key_Escape);
                QApplication::processEvents();
                if (!blad.isEmpty())
                    bledy << blad;
            }
    // The window after the steps, for a look by eye.
    if (qEnvironmentVariableIsSet("TRELVO_ZRZUTY"))
        okno.grab().save(QDir::temp().filePath(u"tab_%1_%2.png"_s.arg(
            QString::fromLatin1(okno.metaObject()->className()), siatka.objectName())));
    return bledy;
}

// Where Enter leaves the cursor in a grid, as the window gives it for the grid.
enum class TEnter {
    // On to the next cell that takes text (past a row's end to the next row), the focus kept: what is typed
    // next lands in a cell. From the last one to the adding row that takes no typing, or nowhere.
    Dalej,
    // On the cell it took the text from, the focus kept.
    Zostaje,
    // On the next column, whatever the column takes, the focus kept in the window's grids.
    NastepnaKolumna,
    // Out of the grid, to the window's next field.
    NastepnePole,
    // As Dalej, but from the grid's last row out of it, to the window's next field.
    DalejDoPolaZOstatniego,
    // As Dalej, but from the last row of data on to the grid's adding row, which Enter, not typing, fills.
    DalejDoWierszaDodawania,
    // Down to the cell below; the last row's cell keeps the cursor, there being none below.
    WDol,
    // On the row the text taken went to in the grid's sorted list, or the adding row after a text added.
    ZaTekstem,
};

// From every column of the grid's first row, its last and the one before it: a digit typed (which opens the
// cell's editor where the cell takes text), Enter, then another digit. The digit typed first is taken (the
// grid shows it) or refused with a word, but in the columns of `bezSlowa`, which keep their value for a text
// that matches no entry of their list; the cursor and the focus go where `rodzaj` gives (the grid's own step
// on to the cell Tab goes to: `dodawania`, the grid ends in an adding row that takes no typing), and where
// they stay in the grid, the second digit lands in a cell that takes it. `komunikaty` counts the messages
// shown.
QStringList EnterWSiatce(QWidget& okno, QTableView& siatka, TEnter rodzaj, bool dodawania,
                         const QStringList& bezSlowa, bool& otwarta, const int& komunikaty, int& kroki)
{
    otwarta = false;
    if (!PokazSiatke(okno, siatka))
        return {};
    QAbstractItemModel* model = siatka.model();
    std::vector<TKrok> wyniki;
    std::set<std::pair<int, int>> przyjmujace;
    TKomorkiZTekstem zTekstem(siatka);
    for (const int odKonca : {-1, 1, 0})
        for (const int k : Kolumny(siatka)) {
            const int r = odKonca < 0 ? 0 : model->rowCount() - 1 - odKonca;
            if (r < 0 || (odKonca >= 0 && r == 0))
                continue;
            zTekstem();
            if (!NaKomorce(siatka, r, k))
                continue;
            const QStringList przed = TekstySiatki(siatka);
            const int wierszy = model->rowCount();
            ++kroki;
            const QString cyfra(QChar(u'1' + kroki % 9));
            QTest::keyClicks(&siatka, cyfra);
            QApplication::processEvents();
            QWidget* edytor = Edytor(siatka);
            if (edytor == nullptr)
                continue;
            otwarta = true;
            TKrok krok{r, k, true, siatka.currentIndex()};
            przyjmujace.insert({krok.Opuszczona.row(), krok.Opuszczona.column()});
            const bool lista = TylkoLista(*edytor);
            const bool juzBylo = PokazujeCyfre(krok.Opuszczona.data().toString(), cyfra);
            const bool ostatni = krok.Opuszczona.row() >= wierszy - 1;
            const auto przedPola = Teksty(okno, siatka);
            const int komunikatyPrzed = komunikaty;
            QTest::keyClick(edytor, Qt::Key_Return);
            // A window selects its row after it took a text in a posted step.
            QApplication::processEvents();
            QApplication::processEvents();
            QWidget* fokus = QApplication::focusWidget();
            const QString skad = u"Enter on \"%1\" typed in %2"_s.arg(cyfra, Komorka(siatka, krok.Opuszczona));
            if (!lista && !juzBylo && komunikaty == komunikatyPrzed && TekstySiatki(siatka) == przed &&
                !bezSlowa.contains(Kolumna(siatka, krok.Opuszczona.column())))
                krok.Blad = skad + u": the grid dropped it without a word"_s;
            TEnter oczekiwane = rodzaj;
            if (rodzaj == TEnter::DalejDoPolaZOstatniego)
                oczekiwane = ostatni ? TEnter::NastepnePole : TEnter::Dalej;
            if (rodzaj == TEnter::WDol && ostatni)
                oczekiwane = TEnter::Zostaje;
            const bool wSiatce = WSiatce(&siatka, fokus);
            QString gdzie;
            if (oczekiwane == TEnter::NastepnePole) {
                if (wSiatce || fokus == nullptr || !okno.isAncestorOf(fokus))
                    gdzie = u" kept the focus in the grid, on "_s + Komorka(siatka, siatka.currentIndex());
            } else if (oczekiwane == TEnter::NastepnaKolumna) {
                const bool wInnej = fokus != nullptr && okno.isAncestorOf(fokus) && !wSiatce &&
                                    qobject_cast<QAbstractItemView*>(fokus) != nullptr;
                if (!wInnej && !(wSiatce && siatka.currentIndex().row() == krok.Opuszczona.row() &&
                                 siatka.currentIndex().column() != krok.Opuszczona.column()))
                    gdzie = u" went to "_s + (wSiatce ? Komorka(siatka, siatka.currentIndex()) : Nazwa(fokus));
            } else if (!wSiatce) {
                gdzie = u" took the focus to "_s + Nazwa(fokus);
            } else if (komunikaty == komunikatyPrzed) {
                const QModelIndex biezaca = siatka.currentIndex();
                if (oczekiwane == TEnter::Zostaje && !TaSamaKomorka(siatka, biezaca, krok.Opuszczona))
                    gdzie = u" went on to "_s + Komorka(siatka, biezaca);
                if (oczekiwane == TEnter::WDol && (biezaca.row() != krok.Opuszczona.row() + 1 ||
                                                   biezaca.column() != krok.Opuszczona.column()))
                    gdzie = u" went to "_s + Komorka(siatka, biezaca);
                if (oczekiwane == TEnter::ZaTekstem && biezaca.row() != model->rowCount() - 1 &&
                    !PokazujeCyfre(biezaca.data().toString(), cyfra))
                    gdzie = u" went to "_s + Komorka(siatka, biezaca);
                bool wierszDodawania = rodzaj == TEnter::DalejDoWierszaDodawania &&
                                       biezaca.row() == model->rowCount() - 1 &&
                                       krok.Opuszczona.row() == model->rowCount() - 2;
                // Enter's step on goes as Tab goes: never past the last row to another row's stored value.
                if (oczekiwane == TEnter::Dalej) {
                    const std::set<TKomorka>& komorki = zTekstem();
                    const TKomorka od{krok.Opuszczona.row(), krok.Opuszczona.column()};
                    const TKomorka cel = Cel(siatka, od, true, komorki, dodawania);
                    if (!NaMiejscu(siatka, biezaca, od, true, cel, komorki, wierszy, cyfra))
                        gdzie =
                            u" went to "_s + Komorka(siatka, biezaca) + u", not to "_s + Komorka(siatka, cel);
                    wierszDodawania = !ZTekstem(siatka, komorki, biezaca);
                }
                // The editor Enter may have opened on the next cell, or the grid itself takes the digit.
                QWidget* cel = Edytor(siatka) != nullptr ? Edytor(siatka) : &siatka;
                if (Edytor(siatka) != nullptr)
                    QTest::keySequence(cel, QKeySequence::SelectAll);
                QTest::keyClicks(cel, u"7"_s);
                QApplication::processEvents();
                QWidget* nastepny = Edytor(siatka);
                if (nastepny == nullptr) {
                    if (!wierszDodawania)
                        gdzie += u": the digit typed next was lost on "_s + Komorka(siatka, siatka.currentIndex());
                } else if (!TylkoLista(*nastepny) && TekstEdytora(*nastepny) != u"7"_s)
                    gdzie += u": the digit typed next left \""_s + TekstEdytora(*nastepny) + u"\" in "_s +
                             Komorka(siatka, siatka.currentIndex());
                else if (oczekiwane == TEnter::DalejDoWierszaDodawania)
                    krok.Zostala = TaSamaKomorka(siatka, siatka.currentIndex(), krok.Opuszczona);
            }
            if (!gdzie.isEmpty())
                krok.Blad += (krok.Blad.isEmpty() ? skad : QString()) + gdzie;
            // A field the focus went to is left as it was.
            for (const auto& [pole, tekst] : przedPola)
                if (pole && Teksty(okno, siatka)[pole] != tekst)
                    krok.Blad += u"; Enter changed \""_s + tekst + u"\" of "_s + Nazwa(pole);
            if (siatka.isVisible() && Edytor(siatka) != nullptr)
                QTest::keyClick(Edytor(siatka), Qt::Key_Escape);
            QApplication::processEvents();
            wyniki.push_back(krok);
        }
    QStringList bledy;
    for (const TKrok& krok : wyniki) {
        QString blad = krok.Blad;
        // Staying put is all a grid with one cell that takes text can do.
        if (krok.Zostala && przyjmujace.size() > 1)
            blad = u"Enter in %1 stayed on it: the digit typed next replaced the text just typed"_s.arg(
                Komorka(siatka, krok.Opuszczona));
        if (!blad.isEmpty())
            bledy << blad;
    }
    return bledy;
}

// Types `tekst` into each column of the grid's last row and Enter; where that added a row (the last row is
// the grid's adding row), the same text again into the new last row and Enter: the second is added too or
// refused with a word (`komunikaty` counts the messages shown), never dropped without one, but in the
// columns of `bezSlowa`, whose rows take no text twice and say nothing. `dodajace` gets the columns whose
// adding row took the text.
QStringList PonownieWSiatce(QWidget& okno, QTableView& siatka, const QString& tekst, const QStringList& bezSlowa,
                            bool& otwarta, const int& komunikaty, QStringList& dodajace)
{
    otwarta = false;
    if (!PokazSiatke(okno, siatka))
        return {};
    QAbstractItemModel* model = siatka.model();
    // The text typed into the last row's cell of column `k` and Enter: whether it added a row, and the texts
    // of the grid as they were before.
    const auto wpisz = [&](int k, QStringList& przed) {
        const int r = model->rowCount() - 1;
        if (r < 0 || !NaKomorce(siatka, r, k))
            return false;
        przed = TekstySiatki(siatka);
        QTest::keyClicks(&siatka, tekst.left(1));
        QApplication::processEvents();
        QWidget* edytor = Edytor(siatka);
        if (edytor == nullptr || TylkoLista(*edytor))
            return false;
        otwarta = true;
        QTest::keySequence(edytor, QKeySequence::SelectAll);
        QTest::keyClicks(edytor, tekst);
        QTest::keyClick(edytor, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::processEvents();
        return model->rowCount() > r + 1;
    };
    QStringList bledy;
    for (const int k : Kolumny(siatka)) {
        QStringList przed;
        const int komunikatyPrzed = komunikaty;
        if (!wpisz(k, przed) || komunikaty != komunikatyPrzed)
            continue;
        dodajace << Kolumna(siatka, k);
        const int wierszy = model->rowCount();
        const bool dodany = wpisz(k, przed);
        if (!dodany && komunikaty == komunikatyPrzed && !bezSlowa.contains(Kolumna(siatka, k)))
            bledy << u"\"%1\" typed again on the adding row %2 of %3: %4 without a word"_s.arg(
                tekst, QString::number(wierszy), Kolumna(siatka, k),
                TekstySiatki(siatka) == przed ? u"dropped"_s : u"taken as something else"_s);
        if (siatka.isVisible() && Edytor(siatka) != nullptr)
            QTest::keyClick(Edytor(siatka), Qt::Key_Escape);
        QApplication::processEvents();
    }
    return bledy;
}

// Types `tekst` key by key into the cell of row `r`, column `k`, clicked as a clerk clicks it, then Tab. The
// keys reach the clicked row alone (its cell, the cell of the row the window's moves go to where the clicked
// one takes no text, or none), never another row's stored value, which a search by the typed key that moved
// the cursor would hand the keys after it. On the adding row of a grid whose adding row takes typed text
// (`dodawanie`) the text is added whole, from its first key, or a word says why. `komunikaty` counts the
// messages shown. The fault found, or an empty text.
QString KlawiszeWKomorce(QTableView& siatka, int r, int k, const QString& tekst, bool dodawanie,
                         const int& komunikaty)
{
    if (!NaKomorce(siatka, r, k))
        return {};
    const QStringList przed = TekstySiatki(siatka);
    const int komunikatyPrzed = komunikaty;
    const QModelIndex komorka = siatka.model()->index(r, k);
    QTest::mouseClick(siatka.viewport(), Qt::LeftButton, {}, siatka.visualRect(komorka).center());
    QApplication::processEvents();
    for (const QChar c : tekst)
        QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
    QApplication::processEvents();
    const QString wEdytorze = Edytor(siatka) != nullptr ? TekstEdytora(*Edytor(siatka)) : QString();
    if (WSiatce(&siatka, QApplication::focusWidget()))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QApplication::processEvents();
    const QStringList po = TekstySiatki(siatka);
    if (siatka.isVisible() && Edytor(siatka) != nullptr)
        QTest::keyClick(Edytor(siatka), Qt::Key_Escape);
    QApplication::processEvents();
    if (komunikaty != komunikatyPrzed)
        return {};
    const QString skad = u"\"%1\" typed on %2"_s.arg(tekst, Komorka(siatka, komorka));
    if (const QStringList zmienione = ZmienioneWiersze(przed, po, {przed.value(r)}); !zmienione.isEmpty())
        return skad + u" changed "_s + zmienione.join(u", "_s);
    if (!dodawanie || r != przed.size() - 1)
        return {};
    for (int w = 0; w < siatka.model()->rowCount(); ++w)
        for (const int kolumna : Kolumny(siatka))
            if (PokazujeCyfre(siatka.model()->index(w, kolumna).data().toString(), tekst))
                return {};
    return skad +
           (wEdytorze.isNull() ? u": no editor took it"_s : u": the editor took \""_s + wEdytorze + u"\""_s) +
           u", and the grid shows it nowhere, nothing said"_s;
}

// Runs `otworz`, which shows a window modally, and `wOknie` on the first window it shows; any window shown
// above that one meanwhile (a picker a typed text opened) is closed. False when no window showed.
bool WOknie(const std::function<void()>& otworz, const std::function<void(QDialog&)>& wOknie)
{
    QPointer<QDialog> okno;
    bool zrobione = false;
    QTimer czekaj;
    czekaj.setInterval(5);
    QObject::connect(&czekaj, &QTimer::timeout, [&] {
        auto* modalne = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modalne == nullptr || modalne == okno)
            return;
        if (okno) {
            modalne->reject();
            return;
        }
        okno = modalne;
        okno->activateWindow();
        QTest::qWaitForWindowActive(okno);
        QApplication::processEvents();
        wOknie(*okno);
        zrobione = true;
        if (okno)
            okno->QDialog::done(2);
    });
    czekaj.start();
    otworz();
    return zrobione;
}

// A driver of the kind that describes two text parameters in every set it is asked for.
std::unique_ptr<TSterownikTestowy> SterownikZParametrami(int rodzaj, const QString& typ)
{
    auto s = std::make_unique<TSterownikTestowy>(rodzaj, typ, u"Sterownik "_s + typ);
    s->QORDLLParametr = [typ](int, int i, QString& nazwa, QString& tytul, QString& domyslna, QString&,
                              QString&, int&) {
        if (i > 1)
            return 0;
        nazwa = tytul = typ + u"_P%1"_s.arg(i);
        domyslna = u"x"_s;
        return 1;
    };
    return s;
}

struct TOkno {
    const char* Nazwa;
    // The grids that take typed text in it, each of which a typed digit must reach.
    QStringList Siatki;
    std::function<void()> Otworz;
    // What the user does first so that the grid has a row to type into.
    std::function<void(QDialog&)> Przygotuj = {};
};

// The grids whose adding row takes no typing: Enter or a double click on it chooses what it adds.
const std::set<std::pair<std::string, QString>> DodawanieBezTekstu = {
    {"FmQORFormularzHarmWpisu", u"GrCeny"_s},          {"FmQORFormularzWzorca", u"GrPozycje"_s},
    {"FmQORFormularzDefinicjiKodu", u"GrSkladniki"_s}, {"FmQOREdytorZestawuGastro", u"GSkladniki"_s},
    {"FmQOREdytorZestawuGastro", u"GTowary"_s},
};

// The grids whose adding row takes typed text: a text typed there is added as a row.
const std::set<std::pair<std::string, QString>> DodawanieTekstem = {
    {"FmQORFormularzKontrahenta", u"GrOsoby"_s},      {"FmQORNumeryRejestracyjne", u"GrNumery"_s},
    {"FmQORFormularzKraju", u"GrStawki"_s},           {"FmQORFormularzTowaru", u"GrDodKody"_s},
    {"FmQORFormularzParametru", u"GrWartosci"_s},     {"FmQORFormularzKthParam", u"GrWartosci"_s},
    {"FmQORKonfiguracjaListyTekstow", u"GrTeksty"_s}, {"FmQORStawkiVat", u"GrStawki"_s},
};

void TabWSiatkach::WKazdejSiatce(const TWSiatce& wSiatce)
{
    TDmQORWDWykazy* w = Wykazy.get();
    const int towar = Pierwszy<TDmQORListaTowarow>();
    const int drugiTowar = PierwszyId(u"select max(TowId) as Id from Towar"_s);
    const int kontrahent = ZasiewCrawl::StalyKlient(B());
    const int magazyn = PierwszyId(u"select min(MagId) as Id from Magazyn"_s);
    const int sklep = PierwszyId(u"select min(SklepId) as Id from Sklep"_s);
    const auto karta = [](auto rekord) {
        return [rekord = std::shared_ptr(std::move(rekord))] { rekord->Edytuj(); };
    };

    // The rows the seed leaves out, each stored by its own module. A till of the sales floor and a cashier
    // given it, who types his own number for it.
    w->PodajParametr(252)->SetValue(u"2"_s);
    BudowyModulow::Zapisz<TDmQORKasa>(*w, [magazyn](TDmQORKasa& r) {
        r.UstawMagId(magazyn);
        r.UstawNumer(2);
        r.UstawNazwe(u"Kasa sali"_s);
        r.UstawRodzaj(1);
    });
    BudowyModulow::Zapisz<TDmQORUzytkownik>(*w, [](TDmQORUzytkownik& r) {
        r.UstawIdentyfikator(u"KASJER"_s);
        r.UstawNazwisko(u"Jan Kasjer"_s);
        r.Uprawnienia << Uprawnienie::ObslugaNaKasach;
        r.UstawKasePrzydzielona(0, true);
    });
    // A gastronomy set of the last goods item: a component of two goods.
    {
        TQORListaSkladnikowWzorcaGastro zapis(w);
        zapis.WczytajDlaTowaru(drugiTowar);
        TQORSkladnik& skladnik = *zapis.DodajSkladnik();
        skladnik.UstawNazwe(u"Dodatki"_s);
        skladnik.UstawIlosc(Currency::FromInt(1));
        skladnik.DodajTowar(towar, u"Pierwszy"_s, true, Currency::FromInt(1), Currency(), true);
        skladnik.DodajTowar(drugiTowar, u"Drugi"_s, true, Currency::FromInt(2), Currency(), false);
        zapis.Zapisz();
    }
    // The recipient's discount and fixed price on the two goods.
    w->PodajParametr(227)->SetValue(u"1"_s);
    w->PodajParametr(228)->SetValue(u"1"_s);
    // The producers' discounts of the contractor's card.
    w->PodajParametr(226)->SetValue(u"1"_s);
    {
        TQORRabatyNaWybraneTowary rabaty(w, kontrahent);
        rabaty.Wczytaj();
        rabaty.UstawRabatTowaru(towar, Currency::FromInt(5));
        rabaty.UstawStalaCene(drugiTowar, Currency::FromDouble(3.5));
        rabaty.Zapisz();
    }
    // The loss kind the head office's goods card gives an exception for the chain's shop.
    Baza().ZapiszWartoscKonfiguracji(u"RodzajeStratMiesa"_s, u"S000_Nazwa"_s, u"Ubytek"_s);
    auto centrala = Modul(nullptr, true);
    auto towarStrat = Rekord<TDmQORTowar>(towar, centrala.get());
    towarStrat->PodajNormeStrat(towarStrat->UstawNormeStrat(0, false, 0.02))->UstawNormeSklepu(sklep, 0.03);
    towarStrat->Zapisz();
    towarStrat = Rekord<TDmQORTowar>(towar, centrala.get());
    // A fiscal printer and a stock-taking collector whose drivers the installation loaded.
    const auto drukarka = SterownikZParametrami(5, u"DF_PROBA"_s);
    drukarka->LiczbaStawek = 3;
    const auto kolektor = SterownikZParametrami(3, u"INW_PROBA"_s);
    TQORListaSterownikow sterowniki;
    sterowniki << drukarka.get() << kolektor.get();
    auto zeSterownikami = Modul(&sterowniki);
    BudowyModulow::Zapisz<TDmQORKasa>(*zeSterownikami, [magazyn](TDmQORKasa& r) {
        r.UstawMagId(magazyn);
        r.UstawNumer(2);
        r.UstawNazwe(u"Drukarka zaplecza"_s);
        r.UstawRodzaj(TDmQORKasa::RodzajDrukarkiFiskalnej);
        r.UstawTyp(u"DF_PROBA"_s);
    });
    auto inwentaryzator = TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, zeSterownikami.get());
    inwentaryzator->UstawTypUrzadzenia(kolektor->Nazwa);
    // An EDI delivery of three lines of the first goods item, whose verification import counts them: the
    // counted lines take their quantities typed.
    auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, w);
    for (int lp = 1; lp <= 3; ++lp) {
        TLiniaEDI l;
        l.LP = lp;
        l.TowId = towar;
        l.Stawka = 2300;
        l.Nazwa = u"Linia %1"_s.arg(lp);
        l.Ilosc = Currency::FromInt(2);
        l.Cena = Currency::FromInt(5);
        edi->DSLinie.push_back(l);
    }
    edi->LinieZWlasnegoImportu = true;
    w->PodajParametr(591)->SetValue(u"1"_s);
    w->PodajParametr(592)->SetValue(u"1"_s);
    const auto weryfikacja = TFmQORPorownanieEDI::UstawImportWeryfikacji(
        [](TDmQORWDWykazy*, std::vector<TLiniaEDI>& linie, int, bool, const QString&, int) {
            for (TLiniaEDI& l : linie)
                l.IloscWeryf = Currency::FromInt(3);
            return true;
        });
    const auto bezWeryfikacji =
        qScopeGuard([&] { TFmQORPorownanieEDI::UstawImportWeryfikacji(weryfikacja); });

    // A price-change entry of three goods, the first three of the goods list.
    BudowyModulow::Zapisz<TDmQORHarmWpis>(*w, [this](TDmQORHarmWpis& r) {
        r.UstawNazwe(u"Promocja Tab"_s);
        r.UstawWaznyOd(TDateTime::Now());
        r.WczytajCeny();
        for (int id = -1, i = 0; i < 3; ++i) {
            id = PierwszyId(u"select min(TowId) as Id from Towar where TowId > %1"_s.arg(id));
            r.DodajTowar(id, -1);
        }
    });
    auto towary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, w);
    auto artykul = Rekord<TDmQORArtykul>(Pierwszy<TDmQORListaArtykulow>());
    auto odbiorca = Rekord<TDmQORKontrahent>(kontrahent);
    // Two persons, so that a name is typed over as well as added.
    auto osoby = Rekord<TDmQORKontrahent>(kontrahent);
    osoby->DodajOsobeKontaktowa(u"Anna"_s);
    osoby->DodajOsobeKontaktowa(u"Beata"_s);
    auto producenci = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, w);
    // The price-level change on the devices, whose caller gives the list the level to set.
    auto kasy = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, w, 12, nullptr);
    kasy->CfgKontekst.AddParam(u"PoziomCen"_s, u"0"_s);
    TQORListaSkladnikowWzorcaGastro zestaw(w);
    zestaw.WczytajDlaTowaru(drugiTowar);
    QStringList teksty{u"Kurier A"_s, u"Kurier B"_s};
    TMacSetOfIntegers zaznaczone;
    // The sizes the wizard's first step makes: two new goods of the article.
    auto rozmiary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, true, w);
    rozmiary->OtworzPusta();
    for (const QString& rozmiar : {u"M"_s, u"L"_s}) {
        rozmiary->UstawPozycje(rozmiary->DodajPustyWiersz());
        auto& t = *static_cast<TDmQORTowar*>(rozmiary->PodajElement());
        t.UstawNazwe(u"Sok "_s + rozmiar);
        t.UstawKod(u"2000000000"_s + rozmiar);
    }

    const TOkno okna[] = {
        {"FmQORFormularzUzytkownika",
         {u"GrKasy"_s},
         karta(Rekord<TDmQORUzytkownik>(PierwszyId(u"select UzId as Id from Uzytkownik where Identyfikator = "
                                                   "'KASJER'"_s)))},
        {"FmQOREdytorZestawuGastro",
         {u"GSkladniki"_s, u"GTowary"_s},
         [&] { PokazEdytorZestawuGastro(zestaw, true); }},
        {"FmQORFormularzTowaru", {u"GrDodKody"_s, u"GrStany"_s}, karta(Rekord<TDmQORTowar>(towar))},
        {"FmQORStratyTowaru",
         {u"GrSklepy"_s},
         [&] { TFmQORStratyTowaru::Pokaz(*towarStrat, 0, true, nullptr); }},
        {"FmQORFormularzDefinicjiKodu",
         {u"GrSkladniki"_s},
         karta(Rekord<TDmQORDefinicjaKodu>(-1)),
         [](QDialog& o) { dynamic_cast<TFmQORFormularzDefinicjiKodu&>(o).DodajNowySkladnik(); }},
        {"FmQORFormularzParametru",
         {u"GrWartosci"_s},
         karta(Rekord<TDmQORParametr>(Pierwszy<TDmQORListaParametrow>()))},
        {"FmQORFormularzKthParam", {u"GrWartosci"_s}, karta(Rekord<TDmQORKthParam>(-1))},
        {"FmQORNumeryRejestracyjne", {u"GrNumery"_s}, [&] { PokazNumeryRejestracyjne(*odbiorca, true); }},
        {"FmQORFormularzKraju", {u"GrStawki"_s}, karta(Rekord<TDmQORKraj>(Pierwszy<TDmQORListaKrajow>()))},
        {"FmQORNoweRozmiary2",
         {u"GrRozmiary"_s},
         [&] { TFmQORNoweRozmiary2::Pokaz(*artykul, *rozmiary, nullptr, zaznaczone); }},
        {"FmQORFormularzWzorca", {u"GrPozycje"_s}, karta(Rekord<TDmQORWzorzec>(ZasiewCrawl::Receptura(B())))},
        {"FmQORKonfiguracjaListyTekstow",
         {u"GrTeksty"_s},
         [&] {
             TFmQORKonfiguracjaListyTekstow::KonfigurujListeTekstow(teksty, u"Kurierzy"_s, u"Kurier"_s, {},
                                                                    true);
         }},
        {"FmQORFormularzKasy",
         {u"GrParametry"_s, u"GrStawki"_s},
         karta(Rekord<TDmQORKasa>(PierwszyId(u"select KasaId as Id from Kasa where Typ = 'DF_PROBA'"_s),
                                  zeSterownikami.get()))},
        {"FmQORWykKontrRabatyIStCenyTowarow",
         {u"GrDane"_s},
         [&] { PokazRabatyIStaleCeny(w, *odbiorca, *producenci); }},
        {"FmQORWykazKas",
         {u"GrParametry"_s},
         [&] {
             TFmQORWykazKas okno(nullptr, kasy.get(), 0);
             okno.Przygotuj(true);
             okno.ShowModal();
         }},
        {"FmQORInwentaryzator",
         {u"GrParametry"_s},
         [&] { TFmQORInwentaryzator::KonfigurujInwentaryzator(*inwentaryzator); }},
        {"FmQORFormularzHarmWpisu",
         {u"GrCeny"_s},
         karta(Rekord<TDmQORHarmWpis>(
             PierwszyId(u"select HarmId as Id from HarmWpis where Nazwa = 'Promocja Tab'"_s)))},
        {"FmQORFormularzKontrahenta",
         {u"GrOsoby"_s, u"GrDostProd"_s, u"GrProducenci"_s},
         karta(std::move(osoby))},
        {"FmQORStawkiVat", {u"GrStawki"_s}, [&] { PokazStawkiVat(*w); }},
        {"FmQORPorownanieEDI",
         {u"GrLinie"_s},
         [&] { IdentyfikujTowaryEDI(w, edi.get(), edi->DSLinie, {}, u"dost.edi"_s, 27, edi->WybraneLinie); },
         [](QDialog& o) {
             dynamic_cast<TFmQORPorownanieEDI&>(o).PodajStatBar()->ButtonByName(u"ImportWeryf"_s).DoClick();
         }},
        {"frm_Pola",
         {u"GridUzytkownika"_s},
         [&] {
             QStringList pola{u"00013"_s, u"12NAZWA"_s, u"05"_s};
             Tfrm_Pola okno(nullptr, TKatalogPol::Nazwy(TKatalogPol::RodzajTowary), pola,
                            TKatalogPol::RodzajTowary);
             okno.UstawSekcje(u"Szerokosc"_s, true);
             okno.exec();
         }},
        {"frm_OpisStawek",
         {u"GridOpisVAT"_s},
         [&] {
             QStringList opisy{u"23A"_s, u"08"_s};
             Tfrm_OpisStawek okno(nullptr, opisy, w);
             okno.exec();
         }},
    };
    for (const TOkno& o : okna) {
        SCOPED_TRACE(o.Nazwa);
        // A grid that takes typed text and that no digit reached fails as a fault would: unchecked, it
        // would pass whatever the keys did in it.
        QStringList znalezione, zbadane;
        EXPECT_TRUE(WOknie(o.Otworz, [&](QDialog& okno) {
            if (o.Przygotuj)
                o.Przygotuj(okno);
            for (QTableView* siatka : SiatkiZEdytorem(okno)) {
                bool otwarta = false;
                for (const QString& blad : wSiatce(o.Nazwa, okno, *siatka, otwarta))
                    ADD_FAILURE() << Nazwa(siatka).toStdString() << ": " << blad.toStdString();
                znalezione << Nazwa(siatka);
                if (otwarta)
                    zbadane << Nazwa(siatka);
            }
        })) << "did not open";
        std::cout << o.Nazwa << ": " << zbadane.join(u", "_s).toStdString() << std::endl;
        znalezione.sort();
        zbadane.sort();
        QStringList oczekiwane = o.Siatki;
        oczekiwane.sort();
        EXPECT_EQ(znalezione.join(u", "_s).toStdString(), oczekiwane.join(u", "_s).toStdString())
            << "the grids that take typed text";
        EXPECT_EQ(zbadane.join(u", "_s).toStdString(), znalezione.join(u", "_s).toStdString())
            << "the grids a typed digit reached";
    }
}

TEST_P(TabWSiatkach, TabFromEveryCellLeavesTheNextDigitInACellThatTakesIt)
{
    int kroki = 0;
    WKazdejSiatce([&](const std::string& nazwa, QWidget& okno, QTableView& siatka, bool& otwarta) {
        const bool dodawanie = DodawanieBezTekstu.count({nazwa, siatka.objectName()}) != 0;
        // A recipe's step into another position lands on the position's quantity column: income for a
        // quantity above 0, outgo for one below.
        const bool wgWiersza = nazwa == "FmQORFormularzWzorca" && siatka.objectName() == u"GrPozycje"_s;
        return TabWSiatce(okno, siatka, dodawanie, wgWiersza, otwarta, FKomunikaty, kroki);
    });
    std::cout << kroki << " steps" << std::endl;
}

// Enter after a digit typed into every column of every grid with a cell editor takes the digit and goes where
// the window gives it for the grid; where the cursor stays in the grid, the next digit lands in a cell that
// takes it.
TEST_P(TabWSiatkach, EnterTakesTheTypedTextAndGoesWhereTheGridsWindowGivesIt)
{
    // By window and grid, every other grid going on to the next cell as Tab goes, never past the last row.
    // The set editor's grids step to the next column whatever it takes; a grid whose window gives Enter no
    // rule of its own hands the focus to the window's next field, as every field does; the user's tills go
    // down to the next till and from the last one to the identifier; the norms of the shops, the parameters
    // of a till or a collector and the discounts of chosen goods and the quantities of an EDI delivery's
    // lines keep the cursor on the cell; so does the grid of the new sizes, the only field of its window; a
    // template's last position goes on to the adding row, whose Enter chooses the goods; the import files'
    // own lists go down a row; the contractor's persons, the registration numbers and the rates of a country
    // and of the program follow the entry taken to its place in their ordered list.
    const std::map<std::pair<std::string, QString>, TEnter> rodzaje = {
        {{"FmQORFormularzWzorca", u"GrPozycje"_s}, TEnter::DalejDoWierszaDodawania},
        {{"frm_Pola", u"GridUzytkownika"_s}, TEnter::WDol},
        {{"frm_OpisStawek", u"GridOpisVAT"_s}, TEnter::WDol},
        {{"FmQOREdytorZestawuGastro", u"GSkladniki"_s}, TEnter::NastepnaKolumna},
        {{"FmQOREdytorZestawuGastro", u"GTowary"_s}, TEnter::NastepnaKolumna},
        {{"FmQORFormularzUzytkownika", u"GrKasy"_s}, TEnter::DalejDoPolaZOstatniego},
        {{"FmQORStratyTowaru", u"GrSklepy"_s}, TEnter::Zostaje},
        {{"FmQORFormularzDefinicjiKodu", u"GrSkladniki"_s}, TEnter::NastepnePole},
        {{"FmQORNoweRozmiary2", u"GrRozmiary"_s}, TEnter::Zostaje},
        {{"FmQORFormularzKasy", u"GrParametry"_s}, TEnter::Zostaje},
        {{"FmQORWykKontrRabatyIStCenyTowarow", u"GrDane"_s}, TEnter::Zostaje},
        {{"FmQORPorownanieEDI", u"GrLinie"_s}, TEnter::Zostaje},
        {{"FmQORWykazKas", u"GrParametry"_s}, TEnter::NastepnePole},
        {{"FmQORInwentaryzator", u"GrParametry"_s}, TEnter::Zostaje},
        {{"FmQORFormularzKontrahenta", u"GrOsoby"_s}, TEnter::ZaTekstem},
        {{"FmQORNumeryRejestracyjne", u"GrNumery"_s}, TEnter::ZaTekstem},
        {{"FmQORFormularzKraju", u"GrStawki"_s}, TEnter::ZaTekstem},
        {{"FmQORStawkiVat", u"GrStawki"_s}, TEnter::ZaTekstem},
        {{"FmQORFormularzKontrahenta", u"GrProducenci"_s}, TEnter::NastepnePole},
        {{"FmQORFormularzKontrahenta", u"GrDostProd"_s}, TEnter::NastepnePole},
    };
    int kroki = 0;
    WKazdejSiatce([&](const std::string& nazwa, QWidget& okno, QTableView& siatka, bool& otwarta) {
        const auto it = rodzaje.find({nazwa, siatka.objectName()});
        // A price level of an extra code is one of its list's names; a text that begins none keeps the level.
        // The extra codes take a code once and say nothing of a code typed again.
        const QStringList bezSlowa = nazwa == "FmQORFormularzTowaru" && siatka.objectName() == u"GrDodKody"_s
                                         ? QStringList{u"\"Poziom cen\""_s, u"\"Kod\""_s}
                                         : QStringList();
        const bool dodawanie = DodawanieBezTekstu.count({nazwa, siatka.objectName()}) != 0;
        return EnterWSiatce(okno, siatka, it == rodzaje.end() ? TEnter::Dalej : it->second, dodawanie,
                            bezSlowa, otwarta, FKomunikaty, kroki);
    });
    std::cout << kroki << " steps" << std::endl;
}

// A text typed on a grid's adding row and typed there again is added a second time or refused with a word:
// in every grid with an adding row, each column the row takes a text in. The extra codes of a goods item take
// a code once and say nothing of a code typed again; so do the contractor's persons of a name listed already,
// in any letter case.
TEST_P(TabWSiatkach, TextTypedAgainOnAnAddingRowIsAddedOrRefusedWithAWord)
{
    QStringList siatki;
    WKazdejSiatce([&](const std::string& nazwa, QWidget& okno, QTableView& siatka, bool& otwarta) {
        QStringList bezSlowa;
        if (nazwa == "FmQORFormularzTowaru" && siatka.objectName() == u"GrDodKody"_s)
            bezSlowa << u"\"Kod\""_s;
        if (nazwa == "FmQORFormularzKontrahenta" && siatka.objectName() == u"GrOsoby"_s)
            bezSlowa << Kolumna(siatka, 0);
        QStringList dodajace;
        const QStringList bledy = PonownieWSiatce(okno, siatka, u"7"_s, bezSlowa, otwarta, FKomunikaty, dodajace);
        if (!dodajace.isEmpty())
            siatki << QString::fromStdString(nazwa) + u"/"_s + Nazwa(&siatka) + u" "_s + dodajace.join(u", "_s);
        // A grid without an adding row types nothing here.
        otwarta = true;
        return bledy;
    });
    std::cout << "adding rows: " << siatki.join(u"; "_s).toStdString() << std::endl;
    // The windows' grids with an adding row that takes typed text, so that the table checks them all.
    for (const auto& [okno, siatka] : DodawanieTekstem)
        EXPECT_TRUE(siatki.join(u";"_s).contains(QString::fromStdString(okno) + u"/"_s + siatka + u" "_s))
            << okno << "/" << siatka.toStdString();
}

// A number typed key by key into every column of every grid's first row and its last (its adding row where it
// has one), each cell clicked as a clerk clicks it, and Tab: the keys reach the clicked row alone, and an
// adding row that takes typed text adds the number whole from its first key or says why. The first key is a
// 1, which many stored cells begin with: a grid that searched its rows by the typed key would move its cursor
// to one of them and hand it the keys after.
TEST_P(TabWSiatkach, KeysTypedOnACellReachItsRowAloneAndAnAddingRowTakesTheFirstKey)
{
    WKazdejSiatce([&](const std::string& nazwa, QWidget& okno, QTableView& siatka, bool& otwarta) {
        // Whether a key opens an editor the other tests check.
        otwarta = true;
        if (!PokazSiatke(okno, siatka))
            return QStringList{};
        const bool dodawanie = DodawanieTekstem.count({nazwa, siatka.objectName()}) != 0;
        QStringList bledy;
        int krok = 0;
        for (const bool ostatni : {false, true})
            for (const int k : Kolumny(siatka)) {
                const int r = ostatni ? siatka.model()->rowCount() - 1 : 0;
                if (r < 0 || (ostatni && r == 0))
                    continue;
                // A number of its own each step: an adding row may take a text once and drop it again.
                const QString tekst = u"1"_s + QString::number(2 + krok++);
                if (const QString blad = KlawiszeWKomorce(siatka, r, k, tekst, dodawanie, FKomunikaty);
                    !blad.isEmpty())
                    bledy << blad;
            }
        return bledy;
    });
}

} // namespace
