// The recipient's discounts and fixed prices window offscreen, opened through the contractor window's hook
// over a saved recipient: typed and stepped discounts, fixed prices, the removal question, the producer
// filter, adding goods, copying another recipient's list, the read-only state, the in-memory sort, and the
// price list the contractor's save writes and the next opening shows.

#include "pricing/ui/FmQORWykKontrRabatyIStCenyTowarow.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/UslugiKontrahenta.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/ImportXls.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "pricing/QORRabatyNaTowaryProducenta.h"
#include "pricing/QORRabatyNaWybraneTowary.h"
#include "pricing/RabatyKontrahenta.h"
#include "pricing/RejestracjaCen.h"
#include "pricing/ui/FmQORDodajTowaryDoWybranych.h"
#include "pricing/ui/FmQORWykKontrRabatyIStCenyTowarow.h"
#include "pricing/ui/RejestracjaOkienCen.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/pricing/CennikOdbiorcyTest.h"
#include "tests/support/OknoWyboru.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;

namespace FmQORWykKontrRabatyIStCenyTowarowTest_detail
{

using TOkno = TFmQORWykKontrRabatyIStCenyTowarow;

// Discounts are kept as fractions and shown as percents, so C(0.07) is the 7 in a cell.
Currency C(double v)
{
    return Currency::FromDouble(v);
}

// Every test starts from the same saved price list: bread with a 10 % discount, butter at a fixed
// 4.50 and milk without prices. Cheese exists but is not among the recipient's goods, which leaves
// it free for the tests that add, import or copy.
class WykKontrRabaty : public CennikOdbiorcyTest
{
protected:
    void SetUp() override
    {
        CennikOdbiorcyTest::SetUp();
        // The base SetUp may have skipped the test; what follows needs its database and FWykazy.
        if (IsSkipped())
            return;
        // Settings saved under this key by an earlier run must not shape the window the tests look
        // at.
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        for (int p : {226, 227, 228})
            FWykazy->PodajParametr(p)->SetValue(u"1"_s);
        // Net sale prices, shown with the Polish decimal comma.
        FWykazy->PodajParametr(0)->SetValue(u"0"_s);
        // The default locale belongs to the whole process, so the old one is kept for TearDown to
        // put back. The expected cell texts, such as 4,50, depend on the Polish one.
        Poprzedni = QLocale();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        ZarejestrujUslugiCen();
        ZarejestrujOknaCen();
        Prod1 = Kontrahent(u"Producent A"_s, true);
        Prod2 = Kontrahent(u"Producent B"_s, true);
        // The last two numbers are the retail and the purchase price. Bread at 10 with a 10 %
        // discount sells for 9, which over a purchase price of 5 gives the margin of 80 % checked
        // in the first test.
        Chleb = Towar(u"Chleb"_s, 2300, 10, 5);
        Maslo = Towar(u"Masło"_s, 2300, 8, 4);
        Mleko = Towar(u"Mleko"_s, 500, 3, 2);
        Ser = Towar(u"Ser"_s, 500, 20, 12);
        // Bread and cheese belong to the first producer and butter to the second, while milk has
        // none. The producer filter test counts on this split.
        Baza().ExecSQL(u"update Towar set Producent = :P where TowId in (:A, :B)"_s,
                       {{u"P"_s, Prod1}, {u"A"_s, Chleb}, {u"B"_s, Ser}});
        Baza().ExecSQL(u"update Towar set Producent = :P where TowId = :A"_s,
                       {{u"P"_s, Prod2}, {u"A"_s, Maslo}});
        // The updates above went straight to the database, so the goods buffer has to read them
        // before a window works from it.
        FWykazy->PodajBuforTowarow()->WczytajZmiany();
        Odbiorca = Kontrahent(u"Odbiorca"_s, false);
        // A null price means that the row has none of that kind: bread has a discount without a
        // fixed price, butter the reverse.
        Zapisany(Odbiorca, Chleb, 0, 0.1, QVariant());
        Zapisany(Odbiorca, Maslo, 0, QVariant(), 4.5);
        // Ordered once, without prices: on the recipient's goods but not in the window.
        Zapisany(Odbiorca, Mleko, 2, QVariant(), QVariant());
        // This is the list the window builds its producer filter from. The order of adding gives
        // the positions: 0 stands for all goods, 1 for the first producer and 2 for the second.
        Producenci = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, FWykazy.get());
        Producenci->OtworzPusta();
        Producenci->DodajWierszElementu(Prod1);
        Producenci->DodajWierszElementu(Prod2);
    }
    void TearDown() override
    {
        // The list was built on FWykazy, so it goes before the base class takes its own things
        // down.
        Producenci.reset();
        // The choosers a test registers refer to that test's local variables, so they must not
        // stay registered after it.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        TUslugiKontrahenta::Przywroc();
        TUslugiFormularzaKontrahenta::Przywroc();
        QLocale::setDefault(Poprzedni);
        CennikOdbiorcyTest::TearDown();
    }

    // A contractor made here is either a producer or a recipient, not both. It is saved through
    // its module, and the id given by the save is returned.
    int Kontrahent(const QString& nazwa, bool producent)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, FWykazy.get());
        k->UstawNazwa(nazwa);
        k->UstawProducent(producent);
        k->UstawOdbiorca(!producent);
        return k->Zapisz();
    }
    // Writes the row directly, past the contractor module, so the tests begin with data that the
    // code under test did not produce.
    void Zapisany(int kontrId, int towId, double zamowil, QVariant rabat, QVariant cena)
    {
        Baza().ExecSQL(
            u"insert into Odbiorca (KontrId, TowId, Zamowil, RabatTow, StalaCena) "
            "values (:K, :T, :Z, :R, :C)"_s,
            {{u"K"_s, kontrId}, {u"T"_s, towId}, {u"Z"_s, zamowil}, {u"R"_s, rabat}, {u"C"_s, cena}});
    }
    // Each call reads into a fresh module, so what it shows comes from the database and not from
    // changes left in another one.
    TDmQORWDBase::TModul<TDmQORKontrahent> Wczytany(int id)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, FWykazy.get());
        k->Wczytaj(id);
        return k;
    }
    // Opens the window through the contractor window's hook and runs the steps inside it; the window is
    // closed with OK afterwards unless a step closed it.
    void Pokaz(TDmQORKontrahent& k, std::function<void(TOkno&)> kroki)
    {
        // Without this flag a hook that opened nothing would let the test pass, because the
        // expectations in the steps would not have run.
        bool wykonane = false;
        PodczasOkna<TOkno>([&](TOkno& okno) {
            // A failed ASSERT inside the steps returns from the steps alone, so the window is
            // still closed below and the modal call can end.
            kroki(okno);
            wykonane = true;
            if (okno.isVisible())
                okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
        TUslugiFormularzaKontrahenta::Biezace().PokazRabatyIStaleCenyTowarow(FWykazy.get(), k, *Producenci);
        EXPECT_TRUE(wykonane);
    }

    // The shown goods in order, as "Nazwa RabatTow StalaCena" with the cells' texts, one text so that a
    // failure shows them.
    static std::string Wiersze(TOkno& okno)
    {
        // An empty cell leaves its space behind: "Chleb 10 " has no fixed price, and "Masło
        // 4,50", with two spaces, has no discount.
        QStringList w;
        TMDataSetModel& m = okno.GrDane->GetModel();
        const int nazwa = Kolumna(okno, u"Nazwa"_s);
        for (int r = 0; r < m.rowCount(); ++r)
            w << m.CellText(nazwa, r) + u' ' + m.CellText(Kolumna(okno, u"RabatTow"_s), r) + u' ' +
                     m.CellText(Kolumna(okno, u"StalaCena"_s), r);
        return w.join(u'|').toStdString();
    }
    // Columns are looked up by section name; the section's index serves as the column number in
    // the model.
    static int Kolumna(TOkno& okno, const QString& nazwa)
    {
        return okno.Header->GetSections().IndexOf(okno.Header->GetSections().Find(nazwa));
    }
    // The search goes by the shown name and is repeated on each call, because sorting, filtering
    // and edits move the rows. It gives -1 when the goods are not shown.
    static int Wiersz(TOkno& okno, const QString& nazwa)
    {
        TMDataSetModel& m = okno.GrDane->GetModel();
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.CellText(Kolumna(okno, u"Nazwa"_s), r) == nazwa)
                return r;
        return -1;
    }
    // Types into the cell as the user does: the cursor on it, the text typed, Enter.
    static void Wpisz(TOkno& okno, const QString& towar, const QString& kolumna, const QString& tekst)
    {
        UstawKomorke(okno, towar, kolumna);
        // The first key opens the cell's editor, and the Enter sent to the window then writes the
        // text.
        QTest::keyClicks(okno.GrDane, tekst);
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
    }
    static void UstawKomorke(TOkno& okno, const QString& towar, const QString& kolumna)
    {
        // Typed keys reach the grid through its focus, so it is taken before the cursor is placed.
        okno.GrDane->setFocus();
        okno.GrDane->setCurrentIndex(
            okno.GrDane->GetModel().index(Wiersz(okno, towar), Kolumna(okno, kolumna)));
    }

    int Prod1 = -1, Prod2 = -1, Chleb = -1, Maslo = -1, Mleko = -1, Ser = -1, Odbiorca = -1;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> Producenci;
    QLocale Poprzedni;
};

TEST_P(WykKontrRabaty, EdycjaWracaDoKontrahentaIPonownieSiePokazuje)
{
    auto k = Wczytany(Odbiorca);
    // One No is prepared, for the question that the discount of 0 raises.
    OknaTestowe::TOdpowiedzi pytania({TxTools::idNo});
    Pokaz(*k, [&](TOkno& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Dod. rabat / stała cena dla wybranych towarów"_s);
        EXPECT_EQ(Wiersze(okno), "Chleb 10 |Masło  4,50");
        // The margin beside the discount: 9.00 against a purchase price of 5.00.
        EXPECT_EQ(okno.GrDane->GetModel().CellText(Kolumna(okno, u"MarzaDet"_s), Wiersz(okno, u"Chleb"_s)),
                  u"80,00"_s);
        // "0" is a fixed price of 0; a discount replaces the fixed price.
        Wpisz(okno, u"Masło"_s, u"StalaCena"_s, u"0"_s);
        EXPECT_EQ(Wiersze(okno), "Chleb 10 |Masło  0,00");
        Wpisz(okno, u"Masło"_s, u"RabatTow"_s, u"7"_s);
        // The typed 7 is a percent, and the fixed price of 0,00 is gone: a row carries one kind of
        // price at a time.
        EXPECT_EQ(Wiersze(okno), "Chleb 10 |Masło 7 ");
        EXPECT_TRUE(pytania.Pytania.empty());
        // "0" as the discount asks the three-way question; No keeps the goods without prices.
        Wpisz(okno, u"Chleb"_s, u"RabatTow"_s, u"0"_s);
        ASSERT_EQ(pytania.Pytania.size(), 1u);
        EXPECT_EQ(pytania.Pytania[0].Tytul, u"Wybrane towary"_s);
        EXPECT_EQ(pytania.Pytania[0].Flagi, 547);
        // Bread leaves the window because it has no price any more, yet the save below still keeps
        // it among the recipient's goods.
        EXPECT_EQ(Wiersze(okno), "Masło 7 ");
        // Esc drops a typed text unwritten and leaves the window open.
        UstawKomorke(okno, u"Masło"_s, u"RabatTow"_s);
        // The text has to be in an open editor first, as otherwise Esc would have nothing to drop.
        QTest::keyClicks(okno.GrDane, u"33"_s);
        ASSERT_TRUE(okno.GrDane->IsEditing());
        OknaTestowe::Klawisz(&okno, Qt::Key_Escape);
        EXPECT_FALSE(okno.GrDane->IsEditing());
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(Wiersze(okno), "Masło 7 ");
    });
    // Nothing was written by the window; the contractor's save writes its lists.
    EXPECT_EQ(Zapisane(Odbiorca).size(), 3);
    // Bread was taken off the list in the window, but its stored discount is still 0.1000, since
    // the changes live in the contractor module until it is saved.
    EXPECT_TRUE(Zapisane(Odbiorca).contains(QString::number(Chleb) + u":0.1000:-"_s));
    k->Zapisz();
    // Bread stays as a row with both prices empty, butter goes from 4.50 to a discount of 0.0700,
    // and milk, which the window did not show, is untouched.
    EXPECT_EQ(Zapisane(Odbiorca),
              (QStringList{QString::number(Chleb) + u":-:-"_s, QString::number(Maslo) + u":0.0700:-"_s,
                           QString::number(Mleko) + u":-:-"_s}));
    // Loading again into a new module shows that the next opening works from what was saved.
    auto ponownie = Wczytany(Odbiorca);
    Pokaz(*ponownie, [](TOkno& okno) { EXPECT_EQ(Wiersze(okno), "Masło 7 "); });
}

// What is typed stays: a cell left by Tab or by a click on another cell keeps its text, the other cell's
// editor opens on a double click, and Paste puts a copied price (grouped, with the spreadsheet's line break)
// into a cell not being edited.
TEST_P(WykKontrRabaty, WpisanyTekstZostajePoWyjsciuZKomorki)
{
    auto k = Wczytany(Odbiorca);
    Pokaz(*k, [&](TOkno& okno) {
        ASSERT_EQ(Wiersze(okno), "Chleb 10 |Masło  4,50");
        // Bread starts with a discount of 10 %, so the typed 3 also shows that a fixed price takes
        // the discount away.
        UstawKomorke(okno, u"Chleb"_s, u"StalaCena"_s);
        QTest::keyClicks(okno.GrDane, u"3"_s);
        ASSERT_TRUE(okno.GrDane->IsEditing());
        // Tab moves the focus only within an active window, and offscreen nothing else would
        // activate this one.
        QApplication::setActiveWindow(&okno);
        // The key goes to the line edit inside the cell editor, which is where a user's Tab would
        // arrive, and not to the grid.
        QTest::keyClick(okno.GrDane->GetEditor()->findChild<QLineEdit*>(u"TekstKomorki"_s), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_FALSE(okno.GrDane->IsEditing());
        EXPECT_EQ(Wiersze(okno), "Chleb  3,00|Masło  4,50");
        // The closed editor stays over its cell no more, with the typed text.
        for (QWidget* e : okno.GrDane->findChildren<QWidget*>(u"EdytorKomorki"_s))
            EXPECT_FALSE(e->isVisible());

        UstawKomorke(okno, u"Chleb"_s, u"StalaCena"_s);
        QTest::keyClicks(okno.GrDane, u"5"_s);
        const QModelIndex maslo =
            okno.GrDane->GetModel().index(Wiersz(okno, u"Masło"_s), Kolumna(okno, u"StalaCena"_s));
        // The click is sent to the viewport because visualRect gives its rectangle in viewport
        // coordinates.
        QTest::mouseDClick(okno.GrDane->viewport(), Qt::LeftButton, {},
                           okno.GrDane->visualRect(maslo).center());
        // The 5 is already written although no Enter was pressed; opening the butter cell's editor
        // closed the bread one and kept its text.
        EXPECT_EQ(Wiersze(okno), "Chleb  5,00|Masło  4,50");
        ASSERT_TRUE(okno.GrDane->IsEditing());
        // The editor opened by the double click must be gone before the paste, which is meant for
        // a cell not being edited.
        okno.GrDane->DiscardEditor();

        QGuiApplication::clipboard()->setText(u"1 234,50\n"_s);
        UstawKomorke(okno, u"Masło"_s, u"StalaCena"_s);
        QTest::keyClick(okno.GrDane, Qt::Key_V, Qt::ControlModifier);
        // Paste opens the editor with the copied text, and Enter then writes it like a typed one:
        // the grouping space and the line break do not spoil the number 1234.50.
        ASSERT_TRUE(okno.GrDane->IsEditing());
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
        EXPECT_EQ(Wiersze(okno), "Chleb  5,00|Masło  1 234,50");
    });
}

TEST_P(WykKontrRabaty, KrokiRabatuFiltrProducentaISortowanie)
{
    auto k = Wczytany(Odbiorca);
    // The discount is set in the module without saving, so seeing cheese in the window shows that
    // it lists the module's state and not the database's.
    PodajRabatyNaWybraneTowary(*k).UstawRabatTowaru(Ser, C(0.057));
    Pokaz(*k, [&](TOkno& okno) {
        EXPECT_EQ(Wiersze(okno), "Chleb 10 |Masło  4,50|Ser 6 ");
        // 5.7 % rounds to 6 % first, so the buttons step to 7 % and back to 5 %.
        UstawKomorke(okno, u"Ser"_s, u"RabatTow"_s);
        // The step buttons are children of the cell editor, so it has to be open before they are
        // looked up.
        ASSERT_TRUE(okno.GrDane->ShowEditor());
        auto* wGore = okno.GrDane->findChild<QToolButton*>(u"PrzyciskWGore"_s);
        auto* wDol = okno.GrDane->findChild<QToolButton*>(u"PrzyciskWDol"_s);
        ASSERT_TRUE(wGore != nullptr && wDol != nullptr);
        wGore->click();
        Currency rabat;
        // A step is written to the module at once, without Enter: 0.057 is rounded to 0.06 and
        // raised to 0.07.
        ASSERT_TRUE(PodajRabatyNaWybraneTowary(*k).PodajRabatTowaru(Ser, rabat));
        EXPECT_EQ(rabat, C(0.07));
        EXPECT_EQ(okno.GrDane->findChild<QLineEdit*>(u"TekstKomorki"_s)->text(), u"7"_s);
        wDol->click();
        // Two steps down from 7 % pass 6 % and end at 5 %, which is 0.05 in the module.
        wDol->click();
        ASSERT_TRUE(PodajRabatyNaWybraneTowary(*k).PodajRabatTowaru(Ser, rabat));
        EXPECT_EQ(rabat, C(0.05));
        // Discarding the editor does not undo the steps; the rows below show cheese at 5.
        okno.GrDane->DiscardEditor();

        // The first click on the discount sorts descending; the fixed-price row has none and goes last.
        okno.HeaderSectionClick(okno.Header->GetSections().Find(u"RabatTow"_s), Qt::LeftButton, {});
        EXPECT_EQ(Wiersze(okno), "Chleb 10 |Ser 5 |Masło  4,50");
        okno.HeaderSectionClick(okno.Header->GetSections().Find(u"RabatTow"_s), Qt::LeftButton, {});
        // The second click turns the order round, so butter, which has no discount, comes first.
        EXPECT_EQ(Wiersze(okno), "Masło  4,50|Ser 5 |Chleb 10 ");

        // A key moves the cursor only to the nearer of the two editable columns.
        const struct {
            const char16_t* Z;
            Qt::Key Klawisz;
            const char16_t* Do;
        } ruchy[] = {{u"Nazwa", Qt::Key_Right, u"RabatTow"},
                     {u"RabatTow", Qt::Key_Right, u"StalaCena"},
                     {u"StalaCena", Qt::Key_Right, u"StalaCena"},
                     {u"StalaCena", Qt::Key_Left, u"RabatTow"},
                     {u"CenaDet", Qt::Key_Home, u"RabatTow"}};
        // From the last editable column Right stays put, and Home from a column that cannot be
        // edited goes to the discount, not to the first column.
        for (const auto& r : ruchy) {
            UstawKomorke(okno, u"Chleb"_s, QString::fromUtf16(r.Z));
            QTest::keyClick(okno.GrDane, r.Klawisz);
            EXPECT_EQ(okno.GrDane->currentIndex().column(), Kolumna(okno, QString::fromUtf16(r.Do)))
                << QString::fromUtf16(r.Z).toStdString() << " " << r.Klawisz;
        }

        ASSERT_EQ(okno.CbTowProd->count(), 3);
        EXPECT_EQ(okno.CbTowProd->itemText(0), u"<wszystkie towary>"_s);
        // The expected rows stand in name order again, though the sort above had put butter first:
        // choosing in the filter fills the list anew. Position 0 comes last to show that all goods
        // return.
        for (const auto& [pozycja, oczekiwane] :
             {std::pair{1, "Chleb 10 |Ser 5 "}, std::pair{2, "Masło  4,50"},
              std::pair{0, "Chleb 10 |Masło  4,50|Ser 5 "}}) {
            okno.CbTowProd->setCurrentIndex(pozycja);
            // Changing the index alone is not the user's choice; the window filters when the
            // control is accepted.
            okno.AkceptujKontrolke(okno.CbTowProd);
            EXPECT_EQ(Wiersze(okno), oczekiwane) << pozycja;
        }
    });
}

TEST_P(WykKontrRabaty, DodanieTowarowIKopiaCennikaInnegoOdbiorcy)
{
    // The other recipient's list has both parts: cheese at 15 %, and discounts of 5 % and 2 % for
    // two producers.
    const int inny = Kontrahent(u"Inny odbiorca"_s, false);
    Zapisany(inny, Ser, 0, 0.15, QVariant());
    Baza().ExecSQL(u"insert into OdbProd (OdbId, ProdId, RabatProd) values (:K, :P, 0.05)"_s,
                   {{u"K"_s, inny}, {u"P"_s, Prod1}});
    // This producer is created after SetUp filled Producenci, so the filter does not know it until
    // the copy brings it in.
    const int trzeci = Kontrahent(u"Producent C"_s, true);
    Baza().ExecSQL(u"insert into OdbProd (OdbId, ProdId, RabatProd) values (:K, :P, 0.02)"_s,
                   {{u"K"_s, inny}, {u"P"_s, trzeci}});
    auto k = Wczytany(Odbiorca);
    // The discount for the second producer is there to be replaced: after the copy it must not be
    // among the producers.
    PodajRabatyProducentow(*k, 0).UstawRabatProducenta(Prod2, C(0.1));

    // The chooser offers no goods already listed; the user marks the cheese.
    bool bezPokazanych = false;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([&](TDmQORListaElementow& lista, int) {
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru& okno) {
            // The chooser reads the list just as the window prepared it, so the check covers the
            // restriction the window set.
            lista.Wczytaj();
            bezPokazanych = !lista.ZnajdzElement(Chleb, -1) && lista.ZnajdzElement(Ser, -1);
            okno.Zaznaczone.Add(-1, Ser);
            return int(TDmQORListaElementow::WynikOK);
        });
    });
    bool bezSiebie = false;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>([&](TDmQORListaElementow& lista, int) {
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru&) {
            lista.Wczytaj();
            bezSiebie = !lista.ZnajdzElement(Odbiorca, -1);
            // Nothing is marked in this chooser. Finding the other recipient last leaves the list
            // standing on that row, and that is the recipient whose prices are copied.
            EXPECT_TRUE(lista.ZnajdzElement(inny, -1));
            return int(TDmQORListaElementow::WynikOK);
        });
    });
    // The two answers belong to the two clicks on WyczyscCennik: the first is refused, the second
    // confirmed.
    OknaTestowe::TOdpowiedzi pytania({TxTools::idNo, TxTools::idYes});
    Pokaz(*k, [&](TOkno& okno) {
        // "detaliczna": the fixed price is the goods item's retail price.
        PodczasOkna<TFmQORDodajTowaryDoWybranych>([](TFmQORDodajTowaryDoWybranych& d) {
            d.PodajStatBar()->ButtonByName(u"Cena"_s).DoClick();
            d.CbCena->setCurrentIndex(0);
            d.AkceptujKontrolke(d.CbCena);
            d.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
        // The click runs two windows in turn, the goods chooser registered above and then the
        // dialog whose steps were just prepared.
        okno.PodajStatBar()->ButtonByName(u"DodajTowary"_s).DoClick();
        EXPECT_TRUE(bezPokazanych);
        // Cheese gets 20,00 because that is its retail price from SetUp.
        EXPECT_EQ(Wiersze(okno), "Chleb 10 |Masło  4,50|Ser  20,00");
        // The cursor ends on the added goods in the fixed price column, ready for a correction.
        EXPECT_EQ(okno.GrDane->GetModel().CellText(Kolumna(okno, u"Nazwa"_s), okno.GrDane->GetRow()),
                  u"Ser"_s);
        EXPECT_EQ(okno.GrDane->currentIndex().column(), Kolumna(okno, u"StalaCena"_s));

        // The copy replaces both lists and brings its producers into the filter.
        okno.PodajStatBar()->ButtonByName(u"KopiujCennik"_s).DoClick();
        EXPECT_TRUE(bezSiebie);
        // Bread and butter are gone, and cheese has the copied 15 % in place of the 20,00 just
        // added.
        EXPECT_EQ(Wiersze(okno), "Ser 15 ");
        ASSERT_EQ(okno.CbTowProd->count(), 4);
        EXPECT_EQ(okno.CbTowProd->itemText(3), u"Producent C"_s);
        // The list the caller passed in grows too, not just the combo box in the window.
        EXPECT_EQ(Producenci->PodajIlosc(), 3);

        // No keeps the list, Yes empties both of its parts.
        okno.PodajStatBar()->ButtonByName(u"WyczyscCennik"_s).DoClick();
        ASSERT_EQ(pytania.Pytania.size(), 1u);
        EXPECT_EQ(pytania.Pytania[0].Tekst, u"Czy na pewno wyczyścić cały indywidualny cennik odbiorcy?"_s);
        EXPECT_EQ(pytania.Pytania[0].Tytul, u"Czyszczenie cennika"_s);
        EXPECT_EQ(pytania.Pytania[0].Flagi, 36);
        EXPECT_EQ(Wiersze(okno), "Ser 15 ");
        TMacSetOfIntegers producenci;
        PodajRabatyProducentow(*k, 0).PodajProducentow(producenci);
        EXPECT_EQ(producenci.Values(), (std::vector<int>{Prod1, trzeci}));
        okno.PodajStatBar()->ButtonByName(u"WyczyscCennik"_s).DoClick();
        EXPECT_EQ(Wiersze(okno), "");
    });
    TMacSetOfIntegers producenci;
    // The empty lists are checked in the module after closing, since these are what a later save
    // of the contractor would write.
    EXPECT_EQ(PodajRabatyProducentow(*k, 0).PodajProducentow(producenci), 0);
    EXPECT_EQ(PodajRabatyNaWybraneTowary(*k).PodajTowary(producenci), 0);
}

TEST_P(WykKontrRabaty, ImportXlsIUsuniecieTowaru)
{
    auto k = Wczytany(Odbiorca);
    TImportXls::Zarejestruj([&](const TImportXls::TParametry& p, TMacSetOfIntegers&) {
        EXPECT_TRUE(p.TrybRabatow);
        p.ObslugaPozycji({{u"TowId"_s, Ser},
                          {u"Nazwa"_s, u"Ser"_s},
                          {u"Stawka"_s, 500},
                          {u"Cena"_s, 0},
                          {u"CenaSp"_s, 12.0}});
        return true;
    });
    // The import is registered for the whole process, so the guard removes it however the test
    // ends.
    const auto bezImportu = qScopeGuard([] { TImportXls::Zarejestruj({}); });
    // OK answers the summary after the import, Yes the question about removing bread.
    OknaTestowe::TOdpowiedzi pytania({TxTools::idOK, TxTools::idYes});
    Pokaz(*k, [&](TOkno& okno) {
        okno.PodajStatBar()->ButtonByName(u"XLS"_s).DoClick();
        EXPECT_EQ(Wiersze(okno), "Chleb 10 |Masło  4,50|Ser 12 ");
        ASSERT_EQ(pytania.Pytania.size(), 1u);
        EXPECT_TRUE(pytania.Pytania[0].Tekst.contains(u"nowe pozycje: 1"_s));
        // Yes takes a goods item the recipient never ordered off its goods altogether.
        UstawKomorke(okno, u"Chleb"_s, u"Nazwa"_s);
        okno.PodajStatBar()->ButtonByName(u"UsunTowar"_s).DoClick();
        ASSERT_EQ(pytania.Pytania.size(), 2u);
        EXPECT_TRUE(pytania.Pytania[1].Tekst.startsWith(
            u"Usunąć towar z listy ustalonych stałych cen / rabatów oraz z listy towarów odbiorcy?"_s));
        EXPECT_EQ(Wiersze(okno), "Masło  4,50|Ser 12 ");
    });
    k->Zapisz();
    // Bread has no row at all now, whereas the answer No in the first test left it with empty
    // prices. Milk was not shown and stays.
    EXPECT_EQ(Zapisane(Odbiorca),
              (QStringList{QString::number(Maslo) + u":-:4.5000"_s, QString::number(Mleko) + u":-:-"_s,
                           QString::number(Ser) + u":0.1200:-"_s}));
}

TEST_P(WykKontrRabaty, BezPrawaEdycjiWszystkoTylkoPokazuje)
{
    auto k = Wczytany(Odbiorca);
    // A person whose kind is not determined may not be changed.
    k->Pole(TDmQORKontrahent::kOsoba).SetAsInteger(-1);
    // No answers are prepared, because a window that just shows must not ask anything.
    OknaTestowe::TOdpowiedzi pytania;
    Pokaz(*k, [&](TOkno& okno) {
        EXPECT_EQ(Wiersze(okno), "Chleb 10 |Masło  4,50");
        UstawKomorke(okno, u"Chleb"_s, u"RabatTow"_s);
        // A typed 0 would normally raise the removal question; here it must not even open the
        // editor.
        QTest::keyClicks(okno.GrDane, u"0"_s);
        EXPECT_FALSE(okno.GrDane->IsEditing());
        TMStatusButtonBar& bar = *okno.PodajStatBar();
        for (const QString& nazwa : {u"DodajTowary"_s, u"XLS"_s})
            EXPECT_FALSE(bar.ButtonByName(nazwa).isEnabled()) << nazwa.toStdString();
        // The handler is called directly, past the disabled state of the buttons, so each action
        // has to refuse by itself.
        for (const QString& nazwa : {u"DodajTowary"_s, u"UsunTowar"_s, u"UsunWidoczneTowary"_s,
                                     u"KopiujCennik"_s, u"WyczyscCennik"_s, u"XLS"_s})
            okno.ObsluzPrzycisk(&bar.ButtonByName(nazwa), true, true);
        for (const QString& nazwa : {u"Obrot"_s, u"Przychod"_s, u"Rozchod"_s})
            EXPECT_FALSE(bar.ButtonByName(nazwa).isVisible()) << nazwa.toStdString();
        EXPECT_EQ(Wiersze(okno), "Chleb 10 |Masło  4,50");
    });
    EXPECT_TRUE(pytania.Pytania.empty());
    // The module reports no changes, so looking at the list leaves nothing to save.
    EXPECT_FALSE(PodajRabatyNaWybraneTowary(*k).CzySaZmiany());
}

TRELVO_NA_OBU_SILNIKACH(WykKontrRabaty);

} // namespace FmQORWykKontrRabatyIStCenyTowarowTest_detail
