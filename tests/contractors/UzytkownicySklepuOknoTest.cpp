/*
 * Drives the shop users' form with key presses and checks what reaches the contractor record and
 * the `PowiazanieSklep` table. `SetUp` saves a shop with two users; `Pokaz` opens the form on a
 * record and runs a test's steps while it is shown. The tests then ask the record for its set, and
 * one goes on to save it and read the shop again through a new record.
 */
#include "tests/contractors/KontrahentTest.h"

#include "contractors/ui/FmQORSklepPowUz.h"
#include "contractors/ui/RejestracjaOkienKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// A shop of a head office with two users assigned, its users form opened through the contractor window's
// hook.
class UzytkownicySklepuOknoTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // A skip in the base `SetUp` returns only from that method, so the steps below would still
        // run without this check.
        if (IsSkipped())
            return;
        ZarejestrujOknaKontrahentow();
        UstawSiec(true, 3, 0);
        for (const char* u : {"anna", "bartek"}) {
            Baza().ExecSQL(u"insert into Uzytkownik (Identyfikator) values (:I)"_s,
                           {{u"I"_s, QString::fromLatin1(u)}});
            // The id is taken straight after each insert, before the next one generates another.
            // Position 0 is therefore anna and position 1 bartek.
            Uzytkownicy << Baza().PobierzAutoId();
        }
        auto k = Nowy();
        k->UstawNazwa(u"Sklep Gdańsk"_s);
        k->UstawZaladowanychUzytkownikowSklepu(Zbior({Uzytkownicy[0], Uzytkownicy[1]}));
        Sklep = k->Zapisz();
    }
    void TearDown() override
    {
        TUslugiFormularzaKontrahenta::Przywroc();
        KontrahentBazaTest::TearDown();
    }
    void Pokaz(TDmQORWDWykazy* wykazy, TDmQORKontrahent& k,
               const std::function<void(TFmQORSklepPowUz&)>& uzytkownik)
    {
        // The step is queued before the form opens because the opening call returns only after the
        // form is closed; the timer fires inside the form's own event loop. Capturing by reference
        // works because the captured arguments outlive that call.
        QTimer::singleShot(0, [&] {
            auto* okno = dynamic_cast<TFmQORSklepPowUz*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            uzytkownik(*okno);
            // A step that leaves the form open would keep the test waiting for good, so the form
            // is rejected here.
            if (okno->isVisible())
                okno->reject();
        });
        TUslugiFormularzaKontrahenta::Biezace().PokazUzytkownikowSklepu(wykazy, k);
    }
    static QStringList Wiersze(TFmQORSklepPowUz& o)
    {
        QStringList w;
        for (int r = 0; r < o.GRSklepUz->GetRowCount(); ++r) {
            QString t;
            // Asks the grid's own text callback for column 0, so the test compares what the grid
            // shows, without padding.
            o.GRSklepUz->OnGetText(0, r, t);
            w << t.trimmed();
        }
        return w;
    }
    int Aktywne()
    {
        return Liczba(
            u"select count(*) from PowiazanieSklep where SklepId = :S and Typ = 1 and Aktywny <> 0"_s,
            {{u"S"_s, Sklep}});
    }

    QList<int> Uzytkownicy;
    int Sklep = -1;
};

TRELVO_NA_OBU_SILNIKACH(UzytkownicySklepuOknoTest);

// Escape after a removal leaves the record with both users; F2 after the same removal hands on the
// smaller set, which the save then writes.
TEST_P(UzytkownicySklepuOknoTest, ARemovedUserLeavesTheShopOnlyThroughOk)
{
    auto k = Nowy();
    k->Wczytaj(Sklep);
    Pokaz(Wykazy(), *k, [](TFmQORSklepPowUz& o) {
        EXPECT_EQ(o.windowTitle(), u"Ustaw użytkowników"_s);
        EXPECT_EQ(Wiersze(o), (QStringList{u"anna"_s, u"bartek"_s}));
        // Row 0 is anna. Delete takes her out of the form's rows only, as the count of 2 after
        // Escape shows.
        o.GRSklepUz->SetRow(0);
        QTest::keyClick(o.GRSklepUz, Qt::Key_Delete);
        EXPECT_EQ(Wiersze(o), QStringList{u"bartek"_s});
        QTest::keyClick(&o, Qt::Key_Escape);
        EXPECT_FALSE(o.isVisible());
    });
    TMacSetOfIntegers wybrani;
    k->PodajZaladowanychUzytkownikowSklepu(wybrani);
    EXPECT_EQ(wybrani.GetCount(), 2) << "Wyjście keeps the assignments";

    // As the contractor window does after the form: the rows come back, the one brought back last.
    k->UstawUzytkownikowSklepu(wybrani);
    Pokaz(Wykazy(), *k, [](TFmQORSklepPowUz& o) {
        EXPECT_EQ(Wiersze(o), (QStringList{u"bartek"_s, u"anna"_s}));
        // The order is now bartek, anna, so row 1 is the same user as in the first run, this time
        // confirmed with F2.
        o.GRSklepUz->SetRow(1);
        QTest::keyClick(o.GRSklepUz, Qt::Key_Delete);
        QTest::keyClick(&o, Qt::Key_F2);
        EXPECT_FALSE(o.isVisible());
    });
    k->Zapisz();
    // One of the two links is left active, and a record that reads the shop afresh finds just
    // bartek.
    EXPECT_EQ(Aktywne(), 1);
    auto ponownie = Nowy();
    ponownie->Wczytaj(Sklep);
    ponownie->WczytajUzytkownikowSklepu();
    EXPECT_EQ(ponownie->PodajLiczbeUzytkownikowSklepu(), 1);
    EXPECT_EQ(ponownie->PodajNazweUzytkownikaSklepu(0).trimmed(), u"bartek"_s);
}

TEST_P(UzytkownicySklepuOknoTest, WithoutRightZeroTheListIsReadOnlyAndOkHandsBackTheSameSet)
{
    // The right has to go before the new connection is opened, or that connection would still have
    // it.
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 0"_s);
    // Rights are read once per connection.
    const std::unique_ptr<TQORBazaDanych> baza = Db().NowePolaczenie();
    // Declared after the connection it uses, and the record after both, so they are destroyed in
    // the reverse order and the connection goes last.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
    wykazy->WczytajWszystkieGrupy();
    auto k = Nowy(wykazy.get());
    k->Wczytaj(Sklep);
    Pokaz(wykazy.get(), *k, [](TFmQORSklepPowUz& o) {
        EXPECT_FALSE(o.CzyMoznaZapisac());
        EXPECT_FALSE(o.PodajStatBar()->ButtonByName(u"Zastosuj"_s).GetEnabled());
        o.GRSklepUz->SetRow(0);
        // Delete changes nothing in a read-only list, so both rows must still be there. F2 still
        // closes the form, and the record keeps its set of 2.
        QTest::keyClick(o.GRSklepUz, Qt::Key_Delete);
        EXPECT_EQ(Wiersze(o), (QStringList{u"anna"_s, u"bartek"_s}));
        QTest::keyClick(&o, Qt::Key_F2);
        EXPECT_FALSE(o.isVisible());
    });
    TMacSetOfIntegers wybrani;
    k->PodajZaladowanychUzytkownikowSklepu(wybrani);
    EXPECT_EQ(wybrani.GetCount(), 2);
}

} // namespace
