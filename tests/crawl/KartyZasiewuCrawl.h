#pragma once

#include "app/ui/RejestracjaProgramu.h"
#include "app/ui/frm_main.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "framework/RodzajeOkien.h"
#include "framework/ui/FmQORFormularzElementu.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/xTools.h"
#include "tests/app/oknaprogramu/BudowyModulow.h"
#include "tests/crawl/ZasiewCrawl.h"
#include "tests/support/BazaTest.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

// The crawl's seed, loaded and logged into by the main window as the program starts, and the cards of every
// registered list opened on its records as the lists open them; every message box is answered with
// Odpowiedz, its text kept in Pytania.
class TKartyZasiewuCrawl : public BazaTest
{
protected:
    using TModulListy = BudowyModulow::TModulListy;
    using TModulRekordu = BudowyModulow::TModulRekordu;

    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        FPoprzedniKatalog = QDir::currentPath();
        QDir::setCurrent(FRoboczy.path());
        static const bool zarejestrowane = [] {
            ZarejestrujUslugiProgramu();
            return true;
        }();
        ASSERT_TRUE(zarejestrowane);
        const QString import = ZasiewCrawl::Importuj(Db(), FRoboczy.path());
        ASSERT_TRUE(import.isEmpty()) << import.toStdString();
        FOkno = std::make_unique<Tfrm_main>(
            QStringList{QStringLiteral("-cpar=\"Baza=%1;Id=%2;Haslo=%3\"")
                            .arg(Db().Nazwa(), TestDatabase::Uzytkownik(), TestDatabase::Haslo())},
            FProgram.path());
        // The main window logs in as it is first shown.
        FOkno->show();
        QApplication::processEvents();
        ASSERT_TRUE(FOkno->Wykazy) << "the main window did not connect";
        for (const QString& blad : ZasiewCrawl::Dodaj(*FOkno->Wykazy))
            ADD_FAILURE() << "a seed record was refused: " << blad.toStdString();
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int) {
            Pytania << tekst;
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        if (FOkno) {
            FListy.clear();
            TxTools::UstawObslugeMsgBox(FPoprzednia);
            FOkno.reset();
            QDir::setCurrent(FPoprzedniKatalog);
        }
        BazaTest::TearDown();
    }

    // A card's record: stored (the first its list reads) or new (as the list makes it for Ins, with the kind a
    // chooser presets).
    struct TKartaZasiewu {
        std::string Nazwa;
        std::type_index Rodzaj;
        TModulRekordu Rekord;
        bool Nowy;
    };

    // Every registered list's first stored record and its new one, each kind of card once of each, and the
    // contractor choosers' (suppliers, recipients, regular customers, producers, shops) in their kinds; the
    // lists stay in FListy, which their records may lean on.
    std::vector<TKartaZasiewu> KartyZasiewu()
    {
        std::vector<TKartaZasiewu> karty;
        std::set<std::pair<std::type_index, bool>> bylo;
        const auto dodaj = [&](TModulListy lista, const std::string& nazwaListy, bool kazdaKarta) {
            lista->Wczytaj();
            for (const bool nowy : {false, true}) {
                if (!nowy && lista->PodajIlosc() == 0)
                    continue;
                if (!nowy)
                    lista->UstawPozycje(0);
                TModulRekordu rekord = lista->UtworzElement(nullptr);
                if (!rekord || !CzyJestKarta(*rekord))
                    continue;
                const std::type_index rodzaj(typeid(*rekord));
                if (!bylo.insert({rodzaj, nowy}).second && !kazdaKarta)
                    continue;
                if (!nowy)
                    rekord->Wczytaj(lista->PodajId());
                karty.push_back({nazwaListy + (nowy ? " new" : " stored"), rodzaj, std::move(rekord), nowy});
            }
            FListy.push_back(std::move(lista));
        };
        for (const std::type_index& rodzaj : RodzajeOkien::Wykazow()) {
            const auto it = BudowyModulow::Budowy().find(rodzaj);
            if (it != BudowyModulow::Budowy().end() && it->second.Lista)
                dodaj(it->second.Lista(*FOkno->Wykazy), BudowyModulow::Nazwa(rodzaj), false);
        }
        for (const auto& [rodzajListy, nazwa] :
             std::vector<std::pair<int, std::string>>{{1, "suppliers' chooser"},
                                                      {2, "recipients' chooser"},
                                                      {4, "regular customers' chooser"},
                                                      {5, "producers' chooser"},
                                                      {6, "shops' chooser"}}) {
            auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, FOkno->Wykazy.get());
            lista->UstawRodzajListy(rodzajListy);
            dodaj(TModulListy(lista.release()), nazwa, true);
        }
        return karty;
    }

    // A contractor's card has a registry of its own, which also gives the regular customers' card.
    static bool CzyJestKarta(TDmQORElement& rekord)
    {
        return TDmQORElement::CzyJestFormularz(typeid(rekord)) || dynamic_cast<TDmQORKontrahent*>(&rekord);
    }

    // Runs `otworz`, which shows a card modally, and `wKarcie` on the card while it shows: a window that asks
    // before it (a new contractor's NIP) is left empty with Enter, its title in `przedKarta`. False when no
    // card showed.
    static bool WKarcie(const std::function<void()>& otworz,
                        const std::function<void(TFmQORWDDlgBase&)>& wKarcie, QStringList& przedKarta)
    {
        bool pokazana = false;
        QTimer czekaj;
        czekaj.setInterval(5);
        QSet<QWidget*> przed;
        QObject::connect(&czekaj, &QTimer::timeout, [&] {
            auto* okno = dynamic_cast<TFmQORWDDlgBase*>(QApplication::activeModalWidget());
            if (okno == nullptr || przed.contains(okno))
                return;
            okno->activateWindow();
            (void)QTest::qWaitForWindowActive(okno);
            QApplication::processEvents();
            if (dynamic_cast<TFmQORFormularzElementu*>(okno) == nullptr) {
                przed.insert(okno);
                przedKarta << okno->windowTitle();
                QWidget* fokus = QApplication::focusWidget();
                QTest::keyClick(fokus != nullptr && okno->isAncestorOf(fokus) ? fokus : okno, Qt::Key_Return);
                return;
            }
            czekaj.stop();
            pokazana = true;
            wKarcie(*okno);
        });
        czekaj.start();
        otworz();
        return pokazana;
    }

    // A key pressed where the focus is in the window, on the window itself when the focus is elsewhere.
    static void Klawisz(QWidget& okno, Qt::Key klawisz)
    {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus != nullptr && okno.isAncestorOf(fokus) ? fokus : &okno, klawisz);
        QApplication::processEvents();
    }

    // Looks at the card as a clerk who types nothing: clicks every tab of its page controls, those on its
    // pages too (the card puts the focus on the page), then into each field of the page in turn, and runs
    // `naStronie` there; then the same with the fields outside the pages; and comes back to the page and the
    // field the card opened with. Gives the pages looked at, by their captions.
    QStringList ObejrzyjStrony(TFmQORWDDlgBase& karta, const std::function<void()>& naStronie)
    {
        QStringList obejrzane;
        const QPointer<QWidget> fokus = QApplication::focusWidget();
        for (QTabWidget* strony : karta.findChildren<QTabWidget*>())
            if (Zakladki(*strony) == nullptr)
                ObejrzyjStrony(karta, *strony, naStronie, obejrzane);
        NaPolach(karta, KliknijPola(karta, nullptr));
        naStronie();
        if (fokus != nullptr && QApplication::focusWidget() != fokus) {
            fokus->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
        }
        return obejrzane;
    }
    void ObejrzyjStrony(QWidget& karta, QTabWidget& strony, const std::function<void()>& naStronie,
                        QStringList& obejrzane)
    {
        const int poczatkowa = strony.currentIndex();
        for (int i = 0; i < strony.count(); ++i) {
            if (!strony.isTabVisible(i) || !strony.isTabEnabled(i))
                continue;
            KliknijZakladke(strony, i);
            obejrzane << strony.tabText(i);
            NaPolach(karta, KliknijPola(karta, &strony));
            naStronie();
            for (QTabWidget* wewnatrz : strony.widget(i)->findChildren<QTabWidget*>())
                if (Zakladki(*wewnatrz) == &strony && wewnatrz->isVisible())
                    ObejrzyjStrony(karta, *wewnatrz, naStronie, obejrzane);
        }
        if (poczatkowa >= 0)
            KliknijZakladke(strony, poczatkowa);
    }
    // Clicks into each field that takes typed text on the shown page of `strony` (outside every page without
    // it), in the order Tab takes them, each left as the next one is clicked; gives them.
    static QList<QPointer<QWidget>> KliknijPola(QWidget& karta, const QTabWidget* strony)
    {
        QList<QPointer<QWidget>> pola;
        for (QWidget* w = karta.nextInFocusChain(); w != &karta && w != nullptr; w = w->nextInFocusChain())
            if (karta.isAncestorOf(w) && Zakladki(*w) == strony && w->isVisible() && w->isEnabled() &&
                (w->focusPolicy() & Qt::ClickFocus) && CzyPoleTekstowe(*w))
                pola << w;
        for (const QPointer<QWidget>& pole : pola)
            if (pole != nullptr && pole->isVisible() && pole->isEnabled()) {
                pole->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
            }
        return pola;
    }
    // What a table does with the fields of a page once they were clicked into.
    virtual void NaPolach(QWidget& /*karta*/, const QList<QPointer<QWidget>>& /*pola*/) {}
    static bool CzyPoleTekstowe(const QWidget& w)
    {
        if (qobject_cast<const QLineEdit*>(&w) != nullptr)
            return w.focusProxy() == nullptr;
        if (const auto* lista = qobject_cast<const QComboBox*>(&w))
            return lista->isEditable();
        return qobject_cast<const QAbstractSpinBox*>(&w) != nullptr ||
               qobject_cast<const QPlainTextEdit*>(&w) != nullptr ||
               qobject_cast<const QTextEdit*>(&w) != nullptr;
    }
    // The page control a page control sits on; none for the card's own.
    static QTabWidget* Zakladki(const QWidget& w)
    {
        for (QWidget* r = w.parentWidget(); r != nullptr; r = r->parentWidget())
            if (auto* t = qobject_cast<QTabWidget*>(r))
                return t;
        return nullptr;
    }
    static void KliknijZakladke(QTabWidget& strony, int indeks)
    {
        QTabBar* pasek = strony.tabBar();
        const QPoint punkt = pasek->tabRect(indeks).center();
        // A tab scrolled out of the bar's sight comes to it as its scroll button brings it.
        if (!pasek->rect().contains(punkt))
            strony.setCurrentIndex(indeks);
        else
            QTest::mouseClick(pasek, Qt::LeftButton, {}, punkt);
        // The card moves the focus onto the page once the change is done: a posted step.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    QTemporaryDir FProgram;
    QTemporaryDir FRoboczy;
    QString FPoprzedniKatalog;
    std::unique_ptr<Tfrm_main> FOkno;
    std::vector<TModulListy> FListy;
    TxTools::TObslugaMsgBox FPoprzednia;
    QStringList Pytania;
    int Odpowiedz = TxTools::idYes;
};
