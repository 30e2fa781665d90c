// The crawl's seed, loaded and opened as the program does it: a record read from its list is not changed,
// and a card, of a stored record or of a new one, whose pages and showing windows were only looked at and
// whose fields were only gone through (clicked into, left by Down, Up and Enter) holds what it opened with,
// in its record and in every field, and Esc asks nothing there is to lose. Both engines, offscreen.

#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORWaluta.h"
#include "devices/DmQORKasa.h"
#include "framework/DmQORElement.h"
#include "framework/RodzajeOkien.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "pricing/DmQORHarmWpis.h"
#include "tests/crawl/KartyZasiewuCrawl.h"
#include "tests/crawl/ZasiewCrawl.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

using BudowyModulow::Nazwa;

class KartyBezZmian : public TKartyZasiewuCrawl
{
protected:
    // Runs `otworz`, which shows a window modally, and `wOknie` on each window shown modally above `nad`
    // while it runs, the first one first; false when none showed.
    static bool WOknie(const std::function<void()>& otworz, const std::function<void(TFmQORWDDlgBase&)>& wOknie,
                       QWidget* nad = nullptr)
    {
        bool pokazane = false;
        QTimer czekaj;
        czekaj.setInterval(5);
        QObject::connect(&czekaj, &QTimer::timeout, [&] {
            auto* okno = dynamic_cast<TFmQORWDDlgBase*>(QApplication::activeModalWidget());
            if (okno == nullptr || okno == nad)
                return;
            czekaj.stop();
            pokazane = true;
            okno->activateWindow();
            QTest::qWaitForWindowActive(okno);
            QApplication::processEvents();
            wOknie(*okno);
        });
        czekaj.start();
        otworz();
        return pokazane;
    }

    // Esc pressed where the focus is; a window Esc did not close is closed, and so reported.
    static bool Esc(TFmQORWDDlgBase& okno)
    {
        // Back in front, as a window is once the one it opened has closed.
        okno.activateWindow();
        QTest::qWaitForWindowActive(&okno);
        Klawisz(okno, Qt::Key_Escape);
        const bool zamkniete = !okno.isVisible();
        if (!zamkniete)
            okno.QDialog::done(2);
        return zamkniete;
    }

    // A card of the table and the questions Esc asks there.
    struct TKarta : TKartaZasiewu {
        QStringList PytaniaPrzyEsc;
        // The windows that ask before the card shows, by their titles.
        QStringList OknaPrzed;
        // A record column and the field showing it that the card's own rules fill when the field is left
        // empty: a new goods item's own code.
        std::optional<std::pair<QString, QString>> Wypelniane;
    };

    std::vector<TKarta> Karty()
    {
        std::vector<TKarta> karty;
        for (TKartaZasiewu& karta : KartyZasiewu()) {
            const std::type_index rodzaj = karta.Rodzaj;
            const bool nowy = karta.Nowy;
            karty.push_back({std::move(karta), PytaniaPrzyEsc(rodzaj, nowy), OknaPrzed(rodzaj, nowy),
                             Wypelniane(rodzaj, nowy)});
        }
        return karty;
    }

    // What Esc asks on a card left with nothing typed. A new record counts as changed from its start, so the
    // cards whose rules ask before a changed record is abandoned ask there too; a schedule entry's "Anuluj"
    // asks whenever the window may save the entry, changed or not.
    static QStringList PytaniaPrzyEsc(const std::type_index& rodzaj, bool nowy)
    {
        const QStringList pytanie{u"Czy na pewno wyjść bez zapisu?"_s};
        if (rodzaj == std::type_index(typeid(TDmQORHarmWpis)))
            return pytanie;
        if (nowy && (rodzaj == std::type_index(typeid(TDmQORKontrahent)) ||
                     rodzaj == std::type_index(typeid(TDmQORWaluta)) ||
                     rodzaj == std::type_index(typeid(TDmQORKasa))))
            return pytanie;
        return {};
    }

    // A new contractor's NIP is asked first, for the public registers to fill the card from.
    static QStringList OknaPrzed(const std::type_index& rodzaj, bool nowy)
    {
        if (nowy && rodzaj == std::type_index(typeid(TDmQORKontrahent)))
            return {u"Nowy kontrahent - podaj NIP"_s};
        return {};
    }

    // The goods card gives an own code to a main code left empty, typed or not.
    static std::optional<std::pair<QString, QString>> Wypelniane(const std::type_index& rodzaj, bool nowy)
    {
        if (nowy && rodzaj == std::type_index(typeid(TDmQORTowar)))
            return std::pair{u"Kod"_s, u"EdKodGlowny"_s};
        return std::nullopt;
    }

    // The record's columns as it holds them.
    static std::map<QString, QString> Wartosci(TDmQORElement& rekord)
    {
        std::map<QString, QString> wartosci;
        TMFields& pola = rekord.Query->GetFields();
        for (int i = 0; i < pola.GetCount(); ++i)
            if (const TMField* pole = pola.GetField(i))
                wartosci[pole->GetName()] = pole->GetIsNull() ? u"<null>"_s : pole->GetAsString();
        return wartosci;
    }

    // What differs between two such maps, "name: before -> after" each; empty when nothing.
    static std::string Roznice(const std::map<QString, QString>& przed, const std::map<QString, QString>& po)
    {
        QStringList roznice;
        std::map<QString, QString> wszystkie = przed;
        wszystkie.insert(po.begin(), po.end());
        for (const auto& [nazwa, _] : wszystkie) {
            const auto a = przed.find(nazwa);
            const auto b = po.find(nazwa);
            const QString x = a == przed.end() ? u"<none>"_s : u"\""_s + a->second + u"\""_s;
            const QString y = b == po.end() ? u"<none>"_s : u"\""_s + b->second + u"\""_s;
            if (x != y)
                roznice << nazwa + u": "_s + x + u" -> "_s + y;
        }
        return roznice.join(u"; "_s).toStdString();
    }

    // Leaves each of `pola` by the next- and the previous-field command and by Enter, each key from the field
    // clicked into again, as a clerk goes through a card with the keys and types nothing; a window a key
    // opens (a picker on Enter) is left with Esc. Up and Down step the part of a date under the caret, and
    // Enter is a new line in a memo: typing, which these keys are not there. The picker a field's Enter
    // opens is the same on every card of its class: it is opened on the first.
    void NaPolach(QWidget& karta, const QList<QPointer<QWidget>>& pola) override
    {
        const std::string klasa = Nazwa(typeid(karta));
        bool otwarte = false;
        QTimer zamykaj;
        zamykaj.setInterval(5);
        QObject::connect(&zamykaj, &QTimer::timeout, [&karta, &otwarte] {
            auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (okno == nullptr || okno == karta.window())
                return;
            otwarte = true;
            QWidget* fokus = QApplication::focusWidget();
            QTest::keyClick(fokus != nullptr && okno->isAncestorOf(fokus) ? fokus : okno, Qt::Key_Escape);
            if (okno->isVisible())
                okno->reject();
        });
        zamykaj.start();
        const auto it = PoleceniaEnter().find(klasa);
        const QStringList polecenia = it == PoleceniaEnter().end() ? QStringList() : it->second;
        FPrzejscia += int(pola.size());
        for (const QPointer<QWidget>& pole : pola)
            for (const Qt::Key klawisz : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}) {
                if (pole == nullptr || !pole->isVisible() || !pole->isEnabled())
                    break;
                const bool data = qobject_cast<QDateTimeEdit*>(pole) != nullptr;
                const bool memo = qobject_cast<QPlainTextEdit*>(pole) != nullptr ||
                                  qobject_cast<QTextEdit*>(pole) != nullptr;
                const std::pair<std::string, QString> wKlasie{klasa, pole->objectName()};
                if ((data && klawisz != Qt::Key_Return) ||
                    (klawisz == Qt::Key_Return &&
                     (memo || polecenia.contains(pole->objectName()) || FPickery.count(wKlasie))))
                    continue;
                // Back in front, as the card is once a window a key opened has closed.
                if (QApplication::activeWindow() != karta.window()) {
                    karta.window()->activateWindow();
                    (void)QTest::qWaitForWindowActive(karta.window());
                }
                pole->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                QWidget* fokus = QApplication::focusWidget();
                otwarte = false;
                QTest::keyClick(fokus != nullptr ? fokus : pole.data(), klawisz);
                QApplication::processEvents();
                if (otwarte && klawisz == Qt::Key_Return)
                    FPickery.insert(wKlasie);
            }
    }
    // The fields where Enter is a command of the card's own, not a move, by the card's class: on the goods
    // card an empty CKU gets the first free code, and a price, the margin, a discount or a mark-up has the
    // prices that follow it recalculated. Up and Down still leave them as any field.
    static const std::map<std::string, QStringList>& PoleceniaEnter()
    {
        static const std::map<std::string, QStringList> polecenia = {
            {"TFmQORFormularzTowaru",
             {u"EdCKU"_s, u"MEdCenaEw"_s, u"MEdMarza"_s, u"MEdMrvMarza"_s, u"MEdHurtRabat"_s, u"MEdNocNarzut"_s,
              u"MEdCenaDet"_s, u"MEdCenaHurt"_s, u"MEdCenaNoc"_s}},
        };
        return polecenia;
    }
    // The status-bar commands of each card that open a window only to show something (the goods of a
    // contractor in each role, a goods item's history, the lists and settings a card looks up), by the card's
    // class. Each acts from the page it belongs to.
    static const std::map<std::string, QStringList>& OknaPaska()
    {
        static const std::map<std::string, QStringList> okna = {
            {"TFmQORFormularzKontrahenta",
             {u"NumeryRej"_s, u"TowaryDostawcy"_s, u"TowaryOdbiorcy"_s, u"TowaryProducenta"_s,
              u"Pracownik"_s}},
            {"TFmQORFormularzTowaru", {u"HistoriaDostaw"_s, u"HZC"_s, u"Notatki"_s}},
            {"TFmQORFormularzKategorii", {u"Parametry"_s}},
            {"TFmQORFormularzUzytkownika", {u"Kontekst"_s, u"KonfigEmail"_s}},
            {"TFmQORFormularzHarmWpisu", {u"Kolumny"_s}},
            {"TFmQORFormularzArtykulu", {u"Kolumny"_s}},
        };
        return okna;
    }

    // What a window of the list leaves in a field of its card as its own rules give it: the notes window
    // hands back its box's text however it closed, the note and the line break the box ends it with, and the
    // card shows that text until it is saved, which trims it.
    static const std::map<std::pair<std::string, QString>, std::pair<QString, QString>>& SkutkiOkien()
    {
        static const std::map<std::pair<std::string, QString>, std::pair<QString, QString>> skutki = {
            {{"TFmQORFormularzTowaru", u"Notatki"_s}, {u"MemNotatki"_s, u"\n"_s}},
        };
        return skutki;
    }

    // Presses the card's command and leaves with Esc the window it opens; a question on the way (a new
    // record to be saved first) is answered No, as a clerk who only looks answers it. True when a window
    // showed.
    bool OtworzOknoPaska(TFmQORWDDlgBase& karta, const QString& nazwa)
    {
        TMStatusButton* przycisk = karta.PodajStatBar()->FindButton(nazwa);
        if (przycisk == nullptr || !przycisk->GetEnabled())
            return false;
        Odpowiedz = TxTools::idNo;
        const bool pokazane =
            WOknie([&] { przycisk->DoClick(); },
                   [&](TFmQORWDDlgBase& okno) { EXPECT_TRUE(Esc(okno)) << nazwa.toStdString(); }, &karta);
        Odpowiedz = TxTools::idYes;
        karta.activateWindow();
        (void)QTest::qWaitForWindowActive(&karta);
        return pokazane;
    }

    // The fields whose Enter opened a window, by the card's class.
    std::set<std::pair<std::string, QString>> FPickery;
    // The fields gone through with the keys.
    int FPrzejscia = 0;
};

TRELVO_NA_OBU_SILNIKACH(KartyBezZmian);

// Each card of the table, opened on a stored record and on a new one as the program makes it, has every page
// looked at, every field of it left by a click, Down, Up and Enter, and every window of its status bar that
// only shows opened and left with Esc, before Esc leaves the card: nothing typed, so the record, every field
// and the way out stay as the card opened.
TEST_P(KartyBezZmian, EveryPageAndShowingWindowOfEveryCardLookedAtChangesNothing)
{
    int pokazane = 0;
    std::set<std::type_index> zapisane;
    std::set<std::pair<std::string, QString>> otwarteOkna;
    for (TKarta& karta : Karty()) {
        SCOPED_TRACE(karta.Nazwa);
        if (!karta.Nowy) {
            EXPECT_FALSE(karta.Rekord->CzyZmieniony()) << "counts itself changed as soon as it is loaded";
            zapisane.insert(karta.Rodzaj);
        }
        std::map<QString, QString> rekord;
        std::map<QString, QString> pola;
        std::map<QString, QString> poObejrzeniu;
        QStringList obejrzane;
        bool zamkniete = false;
        QStringList przedKarta;
        const bool pokazana = WKarcie(
            [&] { karta.Rekord->Edytuj(); },
            [&](TFmQORWDDlgBase& okno) {
                // What the card sets as it opens (a kind its chooser ticked, a new recipient its own payer)
                // is where it starts.
                rekord = Wartosci(*karta.Rekord);
                pola = Pola(okno);
                const std::string klasa = Nazwa(typeid(okno));
                const auto it = OknaPaska().find(klasa);
                QStringList doOtwarcia = it == OknaPaska().end() ? QStringList() : it->second;
                QStringList okna;
                obejrzane = ObejrzyjStrony(okno, [&] {
                    for (const QString& nazwa : QStringList(doOtwarcia))
                        if (OtworzOknoPaska(okno, nazwa)) {
                            doOtwarcia.removeOne(nazwa);
                            otwarteOkna.insert({klasa, nazwa});
                            okna << nazwa;
                            if (const auto skutek = SkutkiOkien().find({klasa, nazwa});
                                skutek != SkutkiOkien().end())
                                pola[skutek->second.first] += skutek->second.second;
                        }
                });
                obejrzane += okna;
                poObejrzeniu = Pola(okno);
                std::map<QString, QString> poObejrzeniuRekord = Wartosci(*karta.Rekord);
                if (karta.Wypelniane) {
                    const auto& [kolumna, pole] = *karta.Wypelniane;
                    EXPECT_TRUE(rekord[kolumna].isEmpty() && pola[pole].isEmpty()) << pole.toStdString();
                    EXPECT_FALSE(poObejrzeniuRekord[kolumna].isEmpty())
                        << kolumna.toStdString() << " was not filled";
                    EXPECT_EQ(poObejrzeniu[pole], poObejrzeniuRekord[kolumna]);
                    poObejrzeniuRekord[kolumna] = rekord[kolumna];
                    poObejrzeniu[pole] = pola[pole];
                }
                EXPECT_EQ(Roznice(rekord, poObejrzeniuRekord), "")
                    << "the record changed as " << obejrzane.join(u", "_s).toStdString() << " were looked at";
                if (!karta.Nowy) {
                    EXPECT_FALSE(karta.Rekord->CzyZmieniony())
                        << "counts itself changed after " << obejrzane.join(u", "_s).toStdString()
                        << " were looked at";
                }
                Pytania.clear();
                zamkniete = Esc(okno);
            },
            przedKarta);
        EXPECT_EQ(przedKarta, karta.OknaPrzed);
        if (!pokazana) {
            ADD_FAILURE() << "the card did not show";
            continue;
        }
        ++pokazane;
        EXPECT_TRUE(zamkniete);
        EXPECT_EQ(Roznice(pola, poObejrzeniu), "")
            << "fields show other texts after " << obejrzane.join(u", "_s).toStdString() << " were looked at";
        EXPECT_EQ(Pytania.join(u" | "_s).toStdString(), karta.PytaniaPrzyEsc.join(u" | "_s).toStdString())
            << "Esc after " << obejrzane.join(u", "_s).toStdString() << " were looked at";
    }
    // The seed stores a record of most kinds: a table that reached only a few would prove little.
    const std::vector<std::type_index> formularze = RodzajeOkien::Formularzy();
    EXPECT_GE(zapisane.size(), formularze.size() / 2);
    EXPECT_GE(pokazane, int(formularze.size()));
    std::cout << pokazane << " cards, " << FPrzejscia << " fields left by Down, Up and Enter" << std::endl;
    // Each window of the list opened on some page of some card of its kind: the list stays true.
    for (const auto& [klasa, nazwy] : OknaPaska())
        for (const QString& nazwa : nazwy)
            EXPECT_TRUE(otwarteOkna.count({klasa, nazwa}))
                << klasa << "|" << nazwa.toStdString() << " opened no window";
}

// The producer's goods (Ctrl+F8) opened from his card and closed with Esc change nothing of the card.
TEST_P(KartyBezZmian, TheProducersGoodsOnlyLookedAtLeaveHisCardUnchanged)
{
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, FOkno->Wykazy.get());
    kontrahent->Wczytaj(ZasiewCrawl::StalyKlient(*FOkno->Wykazy->PodajBazeDanych()));
    kontrahent->UstawProducent(true);
    kontrahent->Wczytaj(kontrahent->Zapisz());
    ASSERT_FALSE(kontrahent->CzyZmieniony());
    bool towary = false;
    bool zamkniete = false;
    Pytania.clear();
    WOknie([&] { kontrahent->Edytuj(); },
           [&](TFmQORWDDlgBase& karta) {
               auto* strony = karta.findChild<QTabWidget*>(u"PgCtrl"_s);
               auto* producent = karta.findChild<QWidget*>(u"TsProducent"_s);
               ASSERT_TRUE(strony && producent);
               strony->setCurrentWidget(producent);
               QApplication::processEvents();
               QWidget* fokus = QApplication::focusWidget();
               towary = WOknie([&] { QTest::keyClick(fokus ? fokus : &karta, Qt::Key_F8, Qt::ControlModifier); },
                               [&](TFmQORWDDlgBase& lista) { EXPECT_TRUE(Esc(lista)); }, &karta);
               zamkniete = Esc(karta);
           });
    EXPECT_TRUE(towary) << "Ctrl+F8 showed no goods of the producer";
    EXPECT_TRUE(zamkniete);
    EXPECT_TRUE(Pytania.isEmpty()) << Pytania.join(u" | "_s).toStdString();
}

} // namespace
