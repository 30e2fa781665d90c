// Tab in every grid with a cell editor, in each window that has one, opened as the program opens it on the
// crawl's seed, both engines, offscreen: a cell edited and left by Tab keeps the focus in its grid, and the
// digit typed next goes into the grid, never over a field of the window.

#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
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
#include "framework/DmQORElement.h"
#include "exchange/DmQORInwentaryzator.h"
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
#include "goods/ui/FmQOREdytorZestawuGastro.h"
#include "goods/ui/FmQORFormularzDefinicjiKodu.h"
#include "goods/ui/FmQORStratyTowaru.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/DmQORListaHarmWpisow.h"
#include "pricing/ui/FmQORWykKontrRabatyIStCenyTowarow.h"
#include "tests/app/oknaprogramu/BudowyModulow.h"
#include "tests/crawl/ZasiewCrawl.h"
#include "tests/support/BazaTest.h"
#include "users/DmQORListaUzytkownikow.h"
#include "users/DmQORUzytkownik.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>

using namespace Qt::StringLiterals;

namespace
{

class TabWSiatkach : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        static const bool zarejestrowane = [] {
            ZarejestrujUslugiProgramu();
            return true;
        }();
        ASSERT_TRUE(zarejestrowane);
        FPoprzedniKatalog = QDir::currentPath();
        QDir::setCurrent(FRoboczy.path());
        const QString import = ZasiewCrawl::Importuj(Db(), FRoboczy.path());
        ASSERT_TRUE(import.isEmpty()) << import.toStdString();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        Wykazy->WczytajWszystkieGrupy();
        for (const QString& blad : ZasiewCrawl::Dodaj(*Wykazy))
            ADD_FAILURE() << "a seed record was refused: " << blad.toStdString();
        // A question a typed digit raises is answered No: the digit is only a probe.
        FPoprzednia = TxTools::UstawObslugeMsgBox([](const QString&, const QString&, int) { return TxTools::idNo; });
    }
    void TearDown() override
    {
        if (!FPoprzedniKatalog.isEmpty()) {
            TxTools::UstawObslugeMsgBox(FPoprzednia);
            Wykazy.reset();
            QDir::setCurrent(FPoprzedniKatalog);
        }
        BazaTest::TearDown();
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
    // A record of kind T, the stored one with `id` or a new one.
    template <class T> TDmQORWDBase::TModul<T> Rekord(int id)
    {
        auto r = TDmQORWDBase::Utworz<T>(nullptr, Wykazy.get());
        if (id >= 0)
            r->Wczytaj(id);
        else
            r->Nowy();
        return r;
    }

    TQORBazaDanych& B() { return *Wykazy->PodajBazeDanych(); }

    QTemporaryDir FRoboczy;
    QString FPoprzedniKatalog;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
    TxTools::TObslugaMsgBox FPoprzednia;
};

TRELVO_NA_OBU_SILNIKACH(TabWSiatkach);

QString Nazwa(const QWidget* w)
{
    if (w == nullptr)
        return u"nothing"_s;
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The grids of a window that take typed text: the text and data grids with a handler for it, every
// parameter grid.
std::vector<QTableView*> SiatkiZEdytorem(QWidget& okno)
{
    std::vector<QTableView*> siatki;
    // The text and data grids carry no meta-object of their own: a cast by it would take any table view.
    for (QTableView* s : okno.findChildren<QTableView*>()) {
        const auto* tekstowa = dynamic_cast<const TMTextGrid*>(s);
        const auto* danych = dynamic_cast<const TMDataGrid*>(s);
        if ((tekstowa != nullptr && tekstowa->OnAcceptText) || (danych != nullptr && danych->OnAcceptText) ||
            dynamic_cast<const TMCfgGrid*>(s) != nullptr)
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

// A digit typed on the first cell whose editor it opens, Tab, another digit: where the focus went and what
// the second digit replaced; empty when the focus stayed in the grid and nothing outside it changed. `otwarta`
// tells whether any cell took the first digit.
QString TabWSiatce(QWidget& okno, QTableView& siatka, bool& otwarta)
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
    for (int r = 0; r < std::min(model->rowCount(), 4) && !otwarta; ++r)
        for (int k = 0; k < model->columnCount() && !otwarta; ++k) {
            if (siatka.isColumnHidden(k))
                continue;
            siatka.setFocus();
            siatka.setCurrentIndex(model->index(r, k));
            QApplication::processEvents();
            if (QApplication::focusWidget() != &siatka)
                continue;
            QTest::keyClicks(&siatka, u"5"_s);
            QApplication::processEvents();
            otwarta = WSiatce(&siatka, QApplication::focusWidget()) && QApplication::focusWidget() != &siatka;
        }
    if (!otwarta)
        return {};
    const auto przed = Teksty(okno, siatka);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* fokus = QApplication::focusWidget();
    QString blad;
    if (!WSiatce(&siatka, fokus))
        blad = u"Tab took the focus to "_s + Nazwa(fokus);
    if (fokus != nullptr && okno.isAncestorOf(fokus)) {
        QTest::keyClicks(fokus, u"7"_s);
        QApplication::processEvents();
    }
    for (const auto& [pole, tekst] : przed)
        if (pole && pole->isVisible() && Teksty(okno, siatka)[pole] != tekst)
            blad += u"; the digit typed next replaced \""_s + tekst + u"\" of "_s + Nazwa(pole);
    // The probe's text dropped.
    if (WSiatce(&siatka, QApplication::focusWidget()) && QApplication::focusWidget() != &siatka)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    return blad;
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

struct TOkno {
    const char* Nazwa;
    // The grids a typed digit must reach in it.
    QStringList Siatki;
    std::function<void()> Otworz;
    // What the user does first so that the grid has a row to type into.
    std::function<void(QDialog&)> Przygotuj = {};
};

TEST_P(TabWSiatkach, TabInAGridWithAnEditorStaysInTheGrid)
{
    TDmQORWDWykazy* w = Wykazy.get();
    const int towar = Pierwszy<TDmQORListaTowarow>();
    const int kontrahent = ZasiewCrawl::StalyKlient(B());
    const auto karta = [](auto rekord) {
        return [rekord = std::shared_ptr(std::move(rekord))] { rekord->Edytuj(); };
    };

    auto towary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, w);
    auto artykul = Rekord<TDmQORArtykul>(Pierwszy<TDmQORListaArtykulow>());
    auto towarStrat = Rekord<TDmQORTowar>(towar);
    auto odbiorca = Rekord<TDmQORKontrahent>(kontrahent);
    auto producenci = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, w);
    auto inwentaryzator = TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, w);
    auto kasy = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, w, 0, nullptr);
    TQORListaSkladnikowWzorcaGastro zestaw(w);
    QStringList teksty{u"Kurier A"_s, u"Kurier B"_s};
    TMacSetOfIntegers zaznaczone;

    // A window with no grid named opens on the seed without a row its grids take a digit in; any grid of it
    // that does take one is still checked.
    const TOkno okna[] = {
        {"FmQORFormularzUzytkownika", {},
         karta(Rekord<TDmQORUzytkownik>(Pierwszy<TDmQORListaUzytkownikow>()))},
        {"FmQOREdytorZestawuGastro", {}, [&] { PokazEdytorZestawuGastro(zestaw, true); }},
        {"FmQORFormularzTowaru", {u"GrDodKody"_s}, karta(Rekord<TDmQORTowar>(towar))},
        {"FmQORStratyTowaru", {}, [&] { TFmQORStratyTowaru::Pokaz(*towarStrat, 0, true, nullptr); }},
        {"FmQORFormularzDefinicjiKodu", {u"GrSkladniki"_s}, karta(Rekord<TDmQORDefinicjaKodu>(-1)),
         [](QDialog& o) { dynamic_cast<TFmQORFormularzDefinicjiKodu&>(o).DodajNowySkladnik(); }},
        {"FmQORFormularzParametru", {u"GrWartosci"_s},
         karta(Rekord<TDmQORParametr>(Pierwszy<TDmQORListaParametrow>()))},
        {"FmQORFormularzKthParam", {u"GrWartosci"_s}, karta(Rekord<TDmQORKthParam>(-1))},
        {"FmQORNumeryRejestracyjne", {u"GrNumery"_s}, [&] { PokazNumeryRejestracyjne(*odbiorca, true); }},
        {"FmQORFormularzKraju", {u"GrStawki"_s}, karta(Rekord<TDmQORKraj>(Pierwszy<TDmQORListaKrajow>()))},
        {"FmQORNoweRozmiary2", {},
         [&] { TFmQORNoweRozmiary2::Pokaz(*artykul, *towary, nullptr, zaznaczone); }},
        {"FmQORFormularzWzorca", {u"GrPozycje"_s}, karta(Rekord<TDmQORWzorzec>(ZasiewCrawl::Receptura(B())))},
        {"FmQORKonfiguracjaListyTekstow", {u"GrTeksty"_s},
         [&] { TFmQORKonfiguracjaListyTekstow::KonfigurujListeTekstow(teksty, u"Kurierzy"_s, u"Kurier"_s, {}, true); }},
        {"FmQORFormularzKasy", {},
         karta(Rekord<TDmQORKasa>(Pierwszy<TDmQORListaKas>(0)))},
        {"FmQORWykKontrRabatyIStCenyTowarow", {}, [&] { PokazRabatyIStaleCeny(w, *odbiorca, *producenci); }},
        {"FmQORWykazKas", {}, [&] {
             TFmQORWykazKas okno(nullptr, kasy.get(), 0);
             okno.Przygotuj(true);
             okno.ShowModal();
         }},
        {"FmQORInwentaryzator", {},
         [&] { TFmQORInwentaryzator::KonfigurujInwentaryzator(*inwentaryzator); }},
        {"FmQORFormularzHarmWpisu", {u"GrCeny"_s},
         karta(Rekord<TDmQORHarmWpis>(Pierwszy<TDmQORListaHarmWpisow>()))},
    };
    for (const TOkno& o : okna) {
        SCOPED_TRACE(o.Nazwa);
        QStringList zbadane;
        EXPECT_TRUE(WOknie(o.Otworz, [&](QDialog& okno) {
            if (o.Przygotuj)
                o.Przygotuj(okno);
            for (QTableView* siatka : SiatkiZEdytorem(okno)) {
                bool otwarta = false;
                const QString blad = TabWSiatce(okno, *siatka, otwarta);
                EXPECT_TRUE(blad.isEmpty()) << Nazwa(siatka).toStdString() << ": " << blad.toStdString();
                if (otwarta)
                    zbadane << Nazwa(siatka);
            }
        })) << "did not open";
        std::cout << o.Nazwa << ": " << zbadane.join(u", "_s).toStdString() << std::endl;
        for (const QString& s : o.Siatki)
            EXPECT_TRUE(zbadane.contains(s)) << "no cell of " << s.toStdString() << " took a digit";
    }
}

} // namespace
