// Tab and Shift+Tab in every grid with a cell editor, in each window that has one, opened as the program
// opens it on the crawl's seed, both engines, offscreen: from every column of the grid's first row, its last
// and the one before it (the last row of data where the grid ends in its adding row), a digit (which opens
// the cell's editor where the cell takes text), Tab or Shift+Tab, another digit. The second digit lands in a
// cell that takes it and the grid keeps the focus: never a cell that takes no text, never the cell just left,
// never a field of the window. A window whose grids the seed leaves without a row to type into gets the few
// rows they need first, so that no grid goes unchecked.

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
#include "exchange/DmQORInwentaryzator.h"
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

// Tab and Shift+Tab from every column of the grid's first row, its last and the one before it, each followed
// by a digit: the digit lands in a cell that takes it and the grid keeps the focus, and never goes over a
// field of the window. `komunikaty` counts the messages shown: a text the window refuses with a word keeps
// its cell.
QStringList TabWSiatce(QWidget& okno, QTableView& siatka, bool& otwarta, const int& komunikaty, int& kroki)
{
    otwarta = false;
    // The grid's page shown, as the user shows it before typing into it.
    for (QWidget* w = &siatka; w != nullptr && w != &okno; w = w->parentWidget())
        if (auto* strony = qobject_cast<QStackedWidget*>(w->parentWidget()))
            strony->setCurrentWidget(w);
    QApplication::processEvents();
    if (!siatka.isVisible() || !siatka.isEnabled())
        return {};
    QAbstractItemModel* model = siatka.model();
    std::vector<TKrok> wyniki;
    std::set<std::pair<int, int>> przyjmujace;
    const auto klawisz = [](bool naprzod) {
        QTest::keyClick(QApplication::focusWidget(), naprzod ? Qt::Key_Tab : Qt::Key_Backtab,
                        naprzod ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::processEvents();
    };
    // The first row, the last and the one before it: the last row of data where the grid ends in its adding
    // row.
    for (const int odKonca : {-1, 1, 0})
        for (const int k : Kolumny(siatka))
            for (const bool naprzod : {true, false}) {
                // Counted anew each step: a digit typed into a grid's adding row may have added a row.
                const int r = odKonca < 0 ? 0 : model->rowCount() - 1 - odKonca;
                if (r < 0 || (odKonca >= 0 && r == 0))
                    continue;
                if (siatka.isVisible() && Edytor(siatka) != nullptr)
                    QTest::keyClick(Edytor(siatka), Qt::Key_Escape);
                siatka.setFocus();
                siatka.setCurrentIndex(model->index(r, k));
                QApplication::processEvents();
                if (QApplication::focusWidget() != &siatka)
                    continue;
                ++kroki;
                TKrok krok{r, k, naprzod};
                // A digit of its own each step: a grid may refuse a value it already holds without a word.
                QTest::keyClicks(&siatka, QString(QChar(u'1' + kroki % 9)));
                QApplication::processEvents();
                if (Edytor(siatka) != nullptr) {
                    otwarta = true;
                    przyjmujace.insert({siatka.currentIndex().row(), siatka.currentIndex().column()});
                }
                if (!WSiatce(&siatka, QApplication::focusWidget()))
                    continue;
                krok.Opuszczona = siatka.currentIndex();
                const auto przed = Teksty(okno, siatka);
                const int komunikatyPrzed = komunikaty;
                klawisz(naprzod);
                QWidget* fokus = QApplication::focusWidget();
                const QString skad = u"%1 from row %2 %3"_s.arg(naprzod ? u"Tab"_s : u"Shift+Tab"_s)
                                         .arg(r + 1)
                                         .arg(Kolumna(siatka, k));
                if (!WSiatce(&siatka, fokus)) {
                    krok.Blad = skad + u" took the focus to "_s + Nazwa(fokus);
                } else if (komunikaty == komunikatyPrzed) {
                    QTest::keyClicks(fokus, u"7"_s);
                    QApplication::processEvents();
                    QWidget* edytor = Edytor(siatka);
                    if (edytor == nullptr)
                        krok.Blad = skad + u": the digit typed next was lost on "_s +
                                    Komorka(siatka, siatka.currentIndex());
                    else if (!TylkoLista(*edytor) && TekstEdytora(*edytor) != u"7"_s)
                        krok.Blad = skad + u": the digit typed next left \""_s + TekstEdytora(*edytor) +
                                    u"\" in "_s + Komorka(siatka, siatka.currentIndex());
                    else
                        krok.Zostala = TaSamaKomorka(siatka, siatka.currentIndex(), krok.Opuszczona);
                }
                if (fokus != nullptr && okno.isAncestorOf(fokus) && !WSiatce(&siatka, fokus)) {
                    QTest::keyClicks(fokus, u"7"_s);
                    QApplication::processEvents();
                }
                for (const auto& [pole, tekst] : przed)
                    if (pole && pole->isVisible() && Teksty(okno, siatka)[pole] != tekst)
                        krok.Blad +=
                            u"; the digit typed next replaced \""_s + tekst + u"\" of "_s + Nazwa(pole);
                // The probe's text dropped.
                if (Edytor(siatka) != nullptr)
                    QTest::keyClick(Edytor(siatka), Qt::Key_Escape);
                QApplication::processEvents();
                wyniki.push_back(krok);
            }
    // The window after the steps, for a look by eye.
    if (qEnvironmentVariableIsSet("TRELVO_ZRZUTY"))
        okno.grab().save(QDir::temp().filePath(u"tab_%1_%2.png"_s.arg(
            QString::fromLatin1(okno.metaObject()->className()), siatka.objectName())));
    QStringList bledy;
    for (const TKrok& krok : wyniki) {
        QString blad = krok.Blad;
        // Staying put is all a grid with one cell that takes text can do.
        if (krok.Zostala && przyjmujace.size() > 1)
            blad = u"%1 from row %2 %3 stayed on %4: the digit typed next replaced its text"_s
                       .arg(krok.Naprzod ? u"Tab"_s : u"Shift+Tab"_s)
                       .arg(krok.Wiersz + 1)
                       .arg(Kolumna(siatka, krok.Kolumna), Komorka(siatka, krok.Opuszczona));
        if (!blad.isEmpty())
            bledy << blad;
    }
    return bledy;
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

TEST_P(TabWSiatkach, TabFromEveryCellLeavesTheNextDigitInACellThatTakesIt)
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
         karta(Rekord<TDmQORKontrahent>(kontrahent))},
        {"FmQORStawkiVat", {u"GrStawki"_s}, [&] { PokazStawkiVat(*w); }},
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
    int kroki = 0;
    for (const TOkno& o : okna) {
        SCOPED_TRACE(o.Nazwa);
        // A grid that takes typed text and that no digit reached fails as a fault would: unchecked, it
        // would pass whatever Tab did in it.
        QStringList znalezione, zbadane;
        EXPECT_TRUE(WOknie(o.Otworz, [&](QDialog& okno) {
            if (o.Przygotuj)
                o.Przygotuj(okno);
            for (QTableView* siatka : SiatkiZEdytorem(okno)) {
                bool otwarta = false;
                for (const QString& blad : TabWSiatce(okno, *siatka, otwarta, FKomunikaty, kroki))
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
    std::cout << kroki << " steps" << std::endl;
}

} // namespace
