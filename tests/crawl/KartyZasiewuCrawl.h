#pragma once

#include "app/ui/RejestracjaProgramu.h"
#include "app/ui/frm_main.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "customers/DmQORZgoda.h"
#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "devices/DmQORKasa.h"
#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "framework/RodzajeOkien.h"
#include "framework/ui/FmQORFormularzElementu.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORWzorzec.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/oknaprogramu/BudowyModulow.h"
#include "tests/crawl/ZasiewCrawl.h"
#include "tests/support/BazaTest.h"
#include "users/DmQORUzNaSklep.h"

#include <QAbstractButton>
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

#include <exception>
#include <functional>
#include <map>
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

    // With pusteListy a stored record is added of each kind whose list the seed leaves empty.
    explicit TKartyZasiewuCrawl(bool pusteListy = false) : FPusteListy(pusteListy) {}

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
        if (FPusteListy)
            DodajRekordyPustychList();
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
        // Another record of the kind, as the same caller makes it: new, or to be read by its id.
        std::function<TModulRekordu()> Utworz = {};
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
                karty.push_back({nazwaListy + (nowy ? " new" : " stored"), rodzaj, std::move(rekord), nowy,
                                 [l = lista.get()] { return l->UtworzElement(nullptr); }});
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

    // The seed's records a card refuses to save as they are, by the card's record and the refusal: the rules
    // hold for a record no card wrote, and nothing typed makes them savable.
    static const std::map<std::string, QString>& OdmowyZasiewu()
    {
        static const std::map<std::string, QString> odmowy = {
            // No NIP, and a contractor with no VAT status stored is an active VAT payer.
            {"shops' chooser stored", QStringLiteral("Puste pole NIP oraz zaznaczony czynny podatnik VAT.")},
            // The seed's only account of the contractor is not his default one.
            {"TDmQORListaKontBankowychKontr stored",
             QStringLiteral("Kontrahent musi mieć wskazane domyślne konto.")},
        };
        return odmowy;
    }

    // A stored record of each registered kind whose list the seed leaves empty, each with what its record
    // needs to be saved.
    void DodajRekordyPustychList()
    {
        using BudowyModulow::Zapisz;
        TDmQORWDWykazy& w = *FOkno->Wykazy;
        const auto dodaj = [&](const char* rodzaj, const std::function<void()>& zapisz) {
            try {
                zapisz();
            } catch (const std::exception& e) {
                ADD_FAILURE() << rodzaj << " was refused: " << e.what();
            }
        };
        dodaj("TDmQORZgoda", [&] {
            Zapisz<TDmQORZgoda>(w, [](TDmQORZgoda& r) {
                r.UstawNazwe(QStringLiteral("Marketing"));
                r.UstawNowyTekst(QStringLiteral("Zgadzam się na informacje handlowe."));
            });
        });
        dodaj("TDmQORParametr", [&] {
            Zapisz<TDmQORParametr>(w, [](TDmQORParametr& r) {
                r.UstawNazwe(QStringLiteral("Pojemność"));
                r.DodajWartosc(QStringLiteral("0,5 l"));
                r.DodajWartosc(QStringLiteral("1 l"));
            });
        });
        dodaj("TDmQORKthParam", [&] {
            Zapisz<TDmQORKthParam>(w, [](TDmQORKthParam& r) {
                r.UstawNazwe(QStringLiteral("Region"));
                r.DodajWartosc(QStringLiteral("Mazowsze"));
            });
        });
        dodaj("TDmQORKodWazony", [&] {
            Zapisz<TDmQORKodWazony>(w, [](TDmQORKodWazony& r) {
                r.UstawPrefix(28);
                r.UstawNazwe(QStringLiteral("Waga sklepowa"));
            });
        });
        dodaj("TDmQORKontoBankowe", [&] {
            const auto pierwszy = [&](const QString& sql) {
                return w.PodajBazeDanych()->GetPolaczenie().PierwszyWiersz(sql, {}).value(0).toInt();
            };
            const int waluta = pierwszy(QStringLiteral("select min(WalId) from Waluta"));
            const int bank = pierwszy(QStringLiteral("select min(BankId) from Bank"));
            Zapisz<TDmQORKontoBankowe>(w, [waluta, bank](TDmQORKontoBankowe& r) {
                r.UstawBankId(bank);
                r.UstawNazwe(QStringLiteral("Rachunek sklepu"));
                r.UstawNumer(QStringLiteral("61109010140000071219812874"));
                r.UstawWalId(waluta);
                r.UstawDomyslne(true);
            });
        });
        dodaj("TDmQORFormaPlatnosciKASIX", [&] {
            Zapisz<TDmQORFormaPlatnosciKASIX>(
                w, [](TDmQORFormaPlatnosciKASIX& r) { r.UstawNazwe(QStringLiteral("Karta")); });
        });
    }

    // The stored records whose cards no list of KartyZasiewu reads: the seed's till (its list reads another
    // kind of device), its shop's user, its recipe, and a barcode definition stored here.
    std::vector<TKartaZasiewu> KartyPozaListami()
    {
        std::vector<TKartaZasiewu> karty;
        TDmQORWDWykazy* w = FOkno->Wykazy.get();
        TQORBazaDanych& baza = *w->PodajBazeDanych();
        const auto wczytany = [&]<class T>(T*, const char* nazwa, const QString& sql) {
            const auto utworz = [w]() -> TModulRekordu { return TDmQORWDBase::Utworz<T>(nullptr, w); };
            TModulRekordu rekord = utworz();
            const int id = baza.GetPolaczenie().PierwszyWiersz(sql, {}).value(0).toInt();
            ASSERT_GT(id, 0) << nazwa;
            rekord->Wczytaj(id);
            karty.push_back({nazwa, typeid(T), std::move(rekord), false, utworz});
        };
        wczytany(static_cast<TDmQORKasa*>(nullptr), "the seed's till stored",
                 QStringLiteral("select min(KasaId) from Kasa"));
        wczytany(static_cast<TDmQORUzNaSklep*>(nullptr), "the seed's shop user stored",
                 QStringLiteral("select min(UzNSId) from UzNaSklep"));
        wczytany(static_cast<TDmQORWzorzec*>(nullptr), "the seed's recipe stored",
                 QStringLiteral("select min(WzId) from Wzorzec"));
        BudowyModulow::Zapisz<TDmQORDefinicjaKodu>(*w, [](TDmQORDefinicjaKodu& r) {
            r.UstawNazwe(QStringLiteral("Kod sklepowy"));
            r.DodajSkladnik(0, 13);
        });
        wczytany(static_cast<TDmQORDefinicjaKodu*>(nullptr), "a barcode definition stored",
                 QStringLiteral("select min(DKId) from DefinicjaKodu"));
        return karty;
    }

    // What each named field of the card shows: its text, its choice or its tick; a name that repeats takes
    // a prime for each time it came before.
    static std::map<QString, QString> Pola(QWidget& karta)
    {
        std::map<QString, QString> pola;
        for (const auto& [nazwa, w] : NazwanePola(karta))
            pola[nazwa] = TekstPola(*w);
        return pola;
    }
    static std::vector<std::pair<QString, QWidget*>> NazwanePola(QWidget& karta)
    {
        std::vector<std::pair<QString, QWidget*>> pola;
        std::set<QString> nazwy;
        for (QWidget* w : karta.findChildren<QWidget*>()) {
            QString nazwa = w->objectName();
            if (nazwa.isEmpty() || nazwa.startsWith(QStringLiteral("qt_")) || TekstPola(*w).isNull())
                continue;
            while (nazwy.count(nazwa))
                nazwa += u'\'';
            nazwy.insert(nazwa);
            pola.emplace_back(nazwa, w);
        }
        return pola;
    }
    // A null text for a control that shows no value.
    static QString TekstPola(QWidget& w)
    {
        QString tekst;
        if (auto* e = qobject_cast<QLineEdit*>(&w))
            tekst = e->text();
        else if (auto* c = qobject_cast<QComboBox*>(&w))
            tekst = c->currentText();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(&w))
            tekst = s->text();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(&w))
            tekst = m->toPlainText();
        else if (auto* t = qobject_cast<QTextEdit*>(&w))
            tekst = t->toPlainText();
        else if (auto* b = qobject_cast<QAbstractButton*>(&w); b != nullptr && b->isCheckable())
            tekst = b->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
        else
            return QString();
        return tekst.isNull() ? QStringLiteral("") : tekst;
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

private:
    bool FPusteListy;
};
