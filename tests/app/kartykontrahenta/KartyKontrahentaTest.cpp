// The contractor's cards as the operator meets them in the program: every service its start registers, the
// windows offscreen, the keys pressed where the focus is.

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "customers/ui/FmQORFormularzStalegoKlienta.h"
#include "customers/ui/FmQORKartaLoj.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/BazaProgramuTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Runs the step in the window of the kind once it is the modal one (a modal edit shows it in a loop of its
// own), then leaves the window if the step did not; a window that never shows fails the test.
template <class TOkno> void WOknie(std::function<void(TOkno&)> akcja)
{
    auto* zegar = new QTimer;
    auto proby = std::make_shared<int>(0);
    QObject::connect(zegar, &QTimer::timeout, [zegar, proby, akcja] {
        auto* o = dynamic_cast<TOkno*>(QApplication::activeModalWidget());
        if (o == nullptr) {
            if (++*proby > 1000) {
                zegar->deleteLater();
                zegar->stop();
                ADD_FAILURE() << "no window of the kind";
            }
            return;
        }
        zegar->stop();
        zegar->deleteLater();
        akcja(*o);
        if (o->isVisible() && o->PodajWynikModalny() == 0)
            o->UstawWynikModalny(2);
    });
    zegar->start(5);
}

// A key as the operator presses it: to the control that has the focus in the window.
void Nacisnij(QWidget& okno, const QKeySequence& klawisz)
{
    QWidget* cel = okno.focusWidget() != nullptr ? okno.focusWidget() : &okno;
    const QKeyCombination k = klawisz[0];
    QTest::keyClick(cel, k.key(), k.keyboardModifiers());
}

void Wpisz(QLineEdit* e, const QString& tekst)
{
    e->setText(tekst);
    e->setModified(true);
    emit e->editingFinished();
}

// While it lives, every window a key opens over the card is left at once (Esc, as the operator would), and
// every question is answered No.
class TZamykanieOkien
{
public:
    explicit TZamykanieOkien(QWidget& karta) : FKarta(karta)
    {
        FPoprzednia = TxTools::UstawObslugeMsgBox(
            [](const QString&, const QString&, int) { return int(TxTools::idNo); });
        QObject::connect(&FZegar, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* menu = qobject_cast<QMenu*>(w); menu != nullptr && menu->isVisible())
                    menu->close();
            QWidget* modalny = QApplication::activeModalWidget();
            if (modalny == nullptr || modalny == &FKarta)
                return;
            Otwarte << modalny->objectName() + u'/' + modalny->windowTitle();
            if (auto* okno = dynamic_cast<TFmQORWDDlgBase*>(modalny))
                okno->UstawWynikModalny(2);
            if (auto* dialog = qobject_cast<QDialog*>(modalny); dialog != nullptr && dialog->isVisible())
                dialog->reject();
        });
        FZegar.start(5);
    }
    ~TZamykanieOkien() { TxTools::UstawObslugeMsgBox(FPoprzednia); }
    QStringList Otwarte;

private:
    QWidget& FKarta;
    QTimer FZegar;
    TxTools::TObslugaMsgBox FPoprzednia;
};

// Each key of the card's status bar pressed once on each page the card shows; the card stays open after
// each.
void NacisnijKazdyKlawisz(TFmQORWDDlgBase& karta, const std::string& nazwa)
{
    TZamykanieOkien zamykanie(karta);
    TMStatusButtonBar* bar = karta.PodajStatBar();
    auto* strony = karta.findChild<QTabWidget*>(u"PgCtrl"_s);
    const int liczbaStron = strony != nullptr ? strony->count() : 1;
    int nacisniete = 0;
    for (int s = 0; s < liczbaStron; ++s) {
        if (strony != nullptr && !strony->isTabVisible(s))
            continue;
        const QString strona = strony != nullptr ? strony->widget(s)->objectName() : QString();
        for (int i = 0; i < bar->GetCount(); ++i) {
            if (strony != nullptr) {
                strony->setCurrentIndex(s);
                QApplication::processEvents();
            }
            karta.UstawStanKontrolek();
            const TMStatusButton* b = bar->GetButton(i);
            // A hidden button's key works as a shown one's; those that close the card, or hand its record
            // over to the other card, are another test's.
            if (b->HasName(u"OK"_s) || b->HasName(u"Anuluj"_s) || b->HasName(u"FormularzStalegoKlienta"_s) ||
                b->HasName(u"FormularzZwykly"_s) || !b->GetEnabled() || b->GetShortCut().isEmpty())
                continue;
            const std::string klawisz = b->GetName().toStdString() + " on " + strona.toStdString();
            Nacisnij(karta, b->GetShortCut());
            QApplication::processEvents();
            ++nacisniete;
            ASSERT_TRUE(karta.isVisible()) << nazwa << ": " << klawisz << " closed the card";
        }
    }
    EXPECT_GT(nacisniete, 0) << nazwa;
}

class KartyKontrahenta : public BazaProgramuTest
{
protected:
    void Przygotuj() override
    {
        // Regular customers under the loyalty discount rules: their short card is offered.
        Baza().ZapiszWartoscKonfiguracji(u"Inne"_s, u"RegulyRabatowe"_s, u"1"_s);
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        FWykazy->WczytajWszystkieGrupy();
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Komunikaty << tytul + u": "_s + tekst;
            return int(TxTools::idYes);
        });
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox(FPoprzednia);
        FWykazy.reset();
        BazaTest::TearDown();
    }
    TDmQORWDBase::TModul<TDmQORKontrahent> Kontrahent(int id = -1)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, FWykazy.get());
        if (id >= 0)
            k->Wczytaj(id);
        return k;
    }
    // The one value W of a statement's first row.
    QString Tekst(const QString& sql, const QVariantMap& p = {})
    {
        auto q = Otworz(sql, p);
        return q->GetEof() ? u"(none)"_s : q->FieldByName(u"W"_s).GetAsString().trimmed();
    }
    // A new regular customer given his first card in the contractor's card: the card is added there and saved
    // with him.
    int NowyStalyKlient(const QString& nazwa, const QString& kodKarty)
    {
        auto k = Kontrahent();
        WOknie<TFmQORFormularzKontrahenta>([&](TFmQORFormularzKontrahenta& o) {
            Wpisz(o.EdNazwa, nazwa);
            o.CbStalyKlient->click();
            o.PgCtrl->setCurrentWidget(o.TsOdbiorca);
            QApplication::processEvents();
            o.UstawStanKontrolek();
            TMStatusButton& dodaj = o.PodajStatBar()->ButtonByName(u"DodajTowary"_s);
            ASSERT_EQ(dodaj.GetText(), u"Dodaj kartę"_s);
            ASSERT_EQ(dodaj.GetShortCut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
            WOknie<TFmQORKartaLoj>([&](TFmQORKartaLoj& karta) {
                karta.EdKodKarty->setText(kodKarty);
                karta.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
            });
            Nacisnij(o, dodaj.GetShortCut());
            EXPECT_EQ(o.GrKarty->GetRowCount(), 1);
            EXPECT_EQ(o.GrKartyGetText(0, 0), kodKarty);
            ZachowajZdjecie(o, u"kontrahent_karta_lojalnosciowa"_s);
            Nacisnij(o, QKeySequence(Qt::Key_F2));
        });
        EXPECT_TRUE(k->Edytuj()) << Komunikaty.join(u'\n').toStdString();
        return k->PodajId();
    }

    QStringList Komunikaty;

private:
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
    TxTools::TObslugaMsgBox FPoprzednia;
};

TRELVO_NA_OBU_SILNIKACH(KartyKontrahenta);

TEST_P(KartyKontrahenta, ACardAddedToANewContractorIsSavedWithHimAndHisRegularCustomerCardOpens)
{
    const int id = NowyStalyKlient(u"Anna Stała"_s, u"5001"_s);
    ASSERT_GE(id, 0);
    const QVariantMap p{{u"Id"_s, id}};
    EXPECT_EQ(Tekst(u"select count(*) as W from KontoLoj where KontrId = :Id"_s, p), u"1"_s);
    EXPECT_EQ(Tekst(u"select c.KodKarty as W from KartaLoj c join KontoLoj a on a.KontoId = c.KontoId "
                    "where a.KontrId = :Id"_s,
                    p),
              u"5001"_s);
    EXPECT_EQ(Tekst(u"select KodKarty || '/' || KartaAktywna as W from Kontrahent where KontrId = :Id"_s, p),
              u"5001/1"_s);

    // Saved, he opens in the contractor's card, whose Ctrl+F7 hands him over to his regular-customer card.
    auto k = Kontrahent(id);
    bool krotka = false;
    WOknie<TFmQORFormularzKontrahenta>([&](TFmQORFormularzKontrahenta& o) {
        EXPECT_TRUE(o.CbStalyKlient->isChecked());
        o.PgCtrl->setCurrentWidget(o.TsOdbiorca);
        QApplication::processEvents();
        o.UstawStanKontrolek();
        WOknie<TFmQORFormularzStalegoKlienta>([&](TFmQORFormularzStalegoKlienta& s) {
            krotka = true;
            EXPECT_EQ(s.GrKarty->GetRowCount(), 1);
            EXPECT_EQ(s.EdNazwa->text(), u"Anna Stała"_s);
        });
        Nacisnij(o, QKeySequence(Qt::CTRL | Qt::Key_F7));
    });
    k->Edytuj();
    EXPECT_TRUE(krotka) << "Ctrl+F7 opened no regular-customer card";
}

// No key of a contractor's cards ends the program, on a contractor not saved yet as on a saved one, whatever
// the key opens over the card.
TEST_P(KartyKontrahenta, EveryKeyOfEachCardWorksOnANewAndOnASavedContractor)
{
    const int zapisany = NowyStalyKlient(u"Jan Stały"_s, u"5002"_s);
    ASSERT_GE(zapisany, 0);
    for (const bool nowy : {true, false}) {
        for (const bool stalyKlient : {false, true}) {
            const std::string nazwa = std::string(nowy ? "new" : "saved") +
                                      (stalyKlient ? " regular customer's card" : " contractor's card");
            SCOPED_TRACE(nazwa);
            auto k = Kontrahent(nowy ? -1 : zapisany);
            k->TrybStalegoKlienta = stalyKlient;
            bool otwarta = false;
            const auto karta = [&](TFmQORWDDlgBase& o) {
                otwarta = true;
                if (auto* kontrahent = dynamic_cast<TFmQORFormularzKontrahenta*>(&o); kontrahent && nowy) {
                    Wpisz(kontrahent->EdNazwa, u"Nowy"_s);
                    kontrahent->CbStalyKlient->click();
                }
                NacisnijKazdyKlawisz(o, nazwa);
            };
            if (stalyKlient)
                WOknie<TFmQORFormularzStalegoKlienta>(karta);
            else
                WOknie<TFmQORFormularzKontrahenta>(karta);
            k->Edytuj();
            EXPECT_TRUE(otwarta);
        }
    }
}

// Del ("Kasuj") clears the link of the field holding the focus; the bar refuses it in a text field, and the
// key goes on to the field as in any edit.
TEST_P(KartyKontrahenta, DelInTheNameFieldDeletesTheCharacterAfterTheCaret)
{
    auto k = Kontrahent();
    bool otwarta = false;
    WOknie<TFmQORFormularzKontrahenta>([&](TFmQORFormularzKontrahenta& o) {
        otwarta = true;
        Wpisz(o.EdNazwa, u"Anna"_s);
        o.EdNazwa->setFocus();
        QApplication::processEvents();
        o.UstawStanKontrolek();
        const TMStatusButton& kasuj = o.PodajStatBar()->ButtonByName(u"Kasuj"_s);
        ASSERT_TRUE(kasuj.GetEnabled());
        ASSERT_EQ(kasuj.GetShortCut(), QKeySequence(Qt::Key_Delete));
        o.EdNazwa->setCursorPosition(1);
        Nacisnij(o, QKeySequence(Qt::Key_Delete));
        EXPECT_EQ(o.EdNazwa->text(), u"Ana"_s);
        EXPECT_TRUE(o.isVisible());
    });
    k->Edytuj();
    EXPECT_TRUE(otwarta);
}

} // namespace
