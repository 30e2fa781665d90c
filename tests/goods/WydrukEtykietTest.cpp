/*
 * Checks how the parameters of a label printout are chosen, both through TWydrukEtykiet and
 * directly on the window. The fixture puts its own callbacks in place of the message box, the
 * currency source and the window opener, so a test reads the messages from Komunikaty and answers
 * them through Odpowiedz. Tests that open the window modally queue a zero timer first, which plays
 * the user once the window's event loop runs.
 */
#include "tests/goods/TowarTest.h"

#include "framework/QORPrzerwanie.h"
#include "goods/ui/FmQORPrzedWydrukiemEtykiet.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace
{

// Two label printers, as the label printing hands them over.
class TDwieDrukarki : public TKontekstEtykiet
{
public:
    // The currencies come from the fixture's callback, which ignores its argument, so null is
    // enough here.
    TDmQORWDWykazy* PodajWykazy() override { return nullptr; }
    int PodajLiczbeDrukarek() override { return 2; }
    QString PodajOpisDrukarki(int i) override { return i == 0 ? u"Zebra"_s : u"Godex"_s; }
};

// The callbacks are registered outside the fixture object and the message one captures this, so
// TearDown has to clear them before the object goes away. The stored settings are cleared before
// each test, since values left by an earlier one would change what the window starts with.
class WydrukEtykietTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int flagi) {
            // Text and flags are joined into one entry, so a single comparison checks both, as in
            // "Nie wybrano drukarki etykiet|48".
            Komunikaty << tekst + u'|' + QString::number(flagi);
            return Odpowiedz;
        });
        TWydrukEtykiet::UstawWaluty([](TDmQORWDWykazy*) {
            // The ids 3 and 5 differ from the list positions 0 and 1, so a position returned in
            // place of an id is noticed.
            return std::vector<TWalutaEtykiety>{{3, u"EUR"_s}, {5, u"USD"_s}};
        });
        TWydrukEtykiet::UstawOkno(&WybierzParametryWydrukuEtykiet);
        auto r = Ustawienia::Uzytkownika();
        r->remove(Ustawienia::Klucz(u"WydrukSeriiEtykiet"_s));
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        TWydrukEtykiet::UstawWaluty({});
        TWydrukEtykiet::UstawOkno({});
    }
    // Asks whether the key exists at all, whatever its value, which tells a setting never written
    // from one stored as 0.
    static bool Klucz()
    {
        return Ustawienia::Uzytkownika()->contains(Ustawienia::Klucz(u"WydrukSeriiEtykiet"_s) +
                                                   u"/IloscZPozDok"_s);
    }
    TDwieDrukarki Etykiety;
    QStringList Komunikaty;
    // Read at the moment a message is shown, so a test must change it before the call that asks.
    int Odpowiedz = TxTools::idYes;
};

TEST_F(WydrukEtykietTest, BezOknaGdyNicDoPokazania)
{
    // A modal window would hold the test inside its own event loop, where this repeating timer
    // still fires and records the failure.
    QTimer* straz = new QTimer;
    straz->setInterval(5);
    QObject::connect(straz, &QTimer::timeout, [] {
        if (QApplication::activeModalWidget())
            ADD_FAILURE() << "no window is asked for";
    });
    straz->start();
    TParametryWydrukuEtykiet p;
    // No Pokaz flag is set and the printer index is within 0 to 1, so the call succeeds at once
    // and keeps the 4 copies.
    p.Drukarka = 1;
    p.IleSztuk = 4;
    EXPECT_TRUE(TWydrukEtykiet::WybierzParametryWydrukuEtykiet(Etykiety, p));
    EXPECT_EQ(p.IleSztuk, 4);
    // For a series the same call puts a yes/no question instead, and the answer No makes it return
    // false.
    p.Seria = true;
    Odpowiedz = TxTools::idNo;
    EXPECT_FALSE(TWydrukEtykiet::WybierzParametryWydrukuEtykiet(Etykiety, p));
    EXPECT_EQ(Komunikaty,
              QStringList{u"Czy wydrukować po jednej etykiecie dla każdej pozycji dokumentu?|36"_s});
    // Two printers have the indices 0 and 1, so 2 is out of range. This call goes straight to the
    // window function, with the series flag and the answer No still in force.
    p.Drukarka = 2;
    EXPECT_FALSE(WybierzParametryWydrukuEtykiet(Etykiety, p));
    // The timer has no parent to delete it.
    delete straz;
}

TEST_F(WydrukEtykietTest, SztukiDrukarkaIWaluta)
{
    TFmQORPrzedWydrukiemEtykiet o(nullptr, Etykiety);
    o.DostosujWszystkieKontrolki();
    // The rows run in order on one window and depend on it: "abc" expects 999 because that is what
    // the "1500" before it left. An out-of-range number is first corrected to the nearest limit
    // and then interrupts, while unreadable text silently restores the last good number.
    struct {
        const char* tekst;
        int ile;
        bool przerwanie;
    } const przypadki[] = {{"0", 1, true}, {"1500", 999, true}, {"abc", 999, false}, {" 12 ", 12, false}};
    for (const auto& c : przypadki) {
        o.MEdIleSztuk->setText(QString::fromLatin1(c.tekst));
        if (c.przerwanie)
            EXPECT_THROW(o.AkceptujKontrolke(o.MEdIleSztuk), EQORPrzerwanie) << c.tekst;
        else
            o.AkceptujKontrolke(o.MEdIleSztuk);
        EXPECT_EQ(o.IleSztuk, c.ile) << c.tekst;
        EXPECT_EQ(o.MEdIleSztuk->text(), QString::number(c.ile)) << c.tekst;
    }
    // A step starts from the number typed; one out of range is corrected and not stepped.
    o.MEdIleSztuk->setText(u"5"_s);
    o.MEdIleSztukButtonClick(true);
    EXPECT_EQ(o.IleSztuk, 6);
    o.MEdIleSztuk->setText(u"1500"_s);
    EXPECT_THROW(o.MEdIleSztukButtonClick(false), EQORPrzerwanie);
    EXPECT_EQ(o.MEdIleSztuk->text(), u"999"_s);
    // Setting the field alone does not change the edit box; DostosujKontrolke copies it there,
    // which matters because a step starts from the text. At 999 and at 1 the step then stays put
    // without an interruption.
    o.IleSztuk = 999;
    o.DostosujKontrolke(o.MEdIleSztuk);
    o.MEdIleSztukButtonClick(true);
    EXPECT_EQ(o.IleSztuk, 999);
    o.IleSztuk = 1;
    o.DostosujKontrolke(o.MEdIleSztuk);
    o.MEdIleSztukButtonClick(false);
    EXPECT_EQ(o.IleSztuk, 1);

    // OK without a printer warns and stays.
    o.CbDrukarka->addItem(u"Zebra"_s);
    // The list has an entry but none is selected, which is the state that must be refused.
    o.CbDrukarka->setCurrentIndex(-1);
    EXPECT_THROW(o.ObsluzPrzycisk(&o.PodajStatBar()->ButtonByName(u"OK"_s), true, true), EQORPrzerwanie);
    EXPECT_EQ(Komunikaty, QStringList{u"Nie wybrano drukarki etykiet|48"_s});
    // A modal result of 0 means the window has not been closed.
    EXPECT_EQ(o.PodajWynikModalny(), 0);

    // The checked document quantity disables the other box and the copies.
    o.CBIloscZPozycji->setChecked(true);
    o.AkceptujKontrolke(o.CBIloscZPozycji);
    EXPECT_FALSE(o.CbIloscZPozycjiTylkoDodatnie->isEnabled());
    EXPECT_FALSE(o.MEdIleSztuk->isEnabled());
    o.CBIloscZPozycji->setChecked(false);
    o.AkceptujKontrolke(o.CBIloscZPozycji);
    EXPECT_TRUE(o.CbIloscZPozycjiTylkoDodatnie->isEnabled());
}

// Enter moves on through printer and copies, and confirms at once when either of them is not asked; the OK
// button then names Enter beside its own key.
TEST_F(WydrukEtykietTest, EnterZatwierdzaGdyBrakWierszaDrukarkiLubSztuk)
{
    for (const bool drukarka : {true, false}) {
        TFmQORPrzedWydrukiemEtykiet o(nullptr, Etykiety);
        o.CbDrukarka->addItem(u"Zebra"_s);
        o.CbDrukarka->setCurrentIndex(0);
        // Visibility is set before UstawStanKontrolek, since the text of the OK button depends on
        // which rows are shown.
        o.PanDrukarka->setVisible(drukarka);
        o.DostosujWszystkieKontrolki();
        o.UstawStanKontrolek();
        EXPECT_EQ(o.PodajStatBar()->ButtonByName(u"OK"_s).GetShortCutText(),
                  drukarka ? u"F2"_s : u"F2, Enter"_s);
        bool dalej = true;
        o.ObsluzEnter(o.CbWaluta, dalej, false);
        // With the printer row hidden, Enter on the currency box clears dalej, so focus does not
        // move on, and the modal result becomes 1.
        EXPECT_EQ(dalej, drukarka);
        EXPECT_EQ(o.PodajWynikModalny(), drukarka ? 0 : 1);
    }
}

TEST_F(WydrukEtykietTest, OknoOddajeWyborIZapisujePolaPoAnulowaniu)
{
    QTimer::singleShot(0, [] {
        auto* o = dynamic_cast<TFmQORPrzedWydrukiemEtykiet*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->windowTitle(), u"Wydruk serii etykiet"_s);
        // The caller passed printer 7 of two, so the window starts with nothing selected instead
        // of falling back to the first printer.
        EXPECT_EQ(o->CbDrukarka->currentIndex(), -1);
        EXPECT_EQ(o->CbWaluta->count(), 2);
        o->CbDrukarka->setCurrentIndex(1);
        o->CbWaluta->setCurrentIndex(1);
        o->MEdIleSztuk->setText(u"3"_s);
        o->PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    TParametryWydrukuEtykiet p;
    p.Drukarka = 7;
    p.PokazDrukarke = p.PokazIleSztuk = p.PokazWalute = p.Seria = true;
    EXPECT_TRUE(TWydrukEtykiet::WybierzParametryWydrukuEtykiet(Etykiety, p));
    EXPECT_EQ(p.Drukarka, 1);
    EXPECT_EQ(p.IleSztuk, 3);
    // Position 1 in the currency box is USD, and its id 5 is returned, not the position.
    EXPECT_EQ(p.WalutaId, 5);
    // Hidden document rows: the key is neither read nor written.
    EXPECT_FALSE(Klucz());

    QTimer::singleShot(0, [] {
        auto* o = dynamic_cast<TFmQORPrzedWydrukiemEtykiet*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        // A click, unlike setChecked, also emits the clicked signal, as a user's click does.
        o->CbIloscZPozycjiTylkoDodatnie->click();
        o->PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    TParametryWydrukuEtykiet q;
    // Here the document rows are shown, so their boxes are stored even though the window is
    // cancelled: q keeps false while the setting becomes 1.
    q.PokazIleSztuk = q.PokazIloscZPozycji = true;
    EXPECT_FALSE(TWydrukEtykiet::WybierzParametryWydrukuEtykiet(Etykiety, q));
    EXPECT_FALSE(q.IloscZPozycjiTylkoDodatnie);
    auto r = Ustawienia::Uzytkownika();
    EXPECT_EQ(r->value(Ustawienia::Klucz(u"WydrukSeriiEtykiet"_s) + u"/IloscZPozDokTylkoDod"_s).toInt(), 1);
    EXPECT_EQ(r->value(Ustawienia::Klucz(u"WydrukSeriiEtykiet"_s) + u"/IloscZPozDok"_s).toInt(), 0);
}

} // namespace
