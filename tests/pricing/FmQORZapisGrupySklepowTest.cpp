/*
 * Drives the modal window that saves, picks and deletes shop groups, opened through
 * PokazZapisGrupySklepow, and checks what it leaves in Konfig. A test first stores groups, then
 * queues the answers to message boxes in TOdpowiedzi and hands PodczasOkna a callback that acts
 * inside the window. Both must be in place before the window opens, because the call returns only
 * once it has closed. The last argument chooses between saving under a typed name (true) and
 * picking a stored group (false). The name passed in is also the result.
 */
#include "pricing/ui/FmQORZapisGrupySklepow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORGrupaSklepow.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;
using OknaTestowe::TOdpowiedzi;

namespace FmQORZapisGrupySklepowTest_detail
{

// Two shops, 7 and 12, exist before each test, so a saved group takes three Konfig rows: one for
// the count and one for each shop.
class OknoGrupySklepow : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        // A skip in the base SetUp returns only from that method; without this check the inserts
        // below would still run.
        if (IsSkipped())
            return;
        for (int id : {7, 12}) {
            Baza().ExecSQL(u"insert into Kontrahent (KontrId, Nazwa) values (:Id, 'S')"_s, {{u"Id"_s, id}});
            Sklep(id);
        }
    }
    // Counts the rows of one group. The key starts with six characters, SCOUNT or S and five
    // digits, so the name begins at the seventh: S00001abc gives abc.
    int Wiersze(const QString& nazwa)
    {
        // Compared exactly: a like pattern ignores letter case on one engine and not on the other.
        return Liczba(
            u"select count(*) from Konfig where ParGrupa = 'GrupySklepow' and substr(ParNazwa, 7) = :N"_s,
            {{u"N"_s, nazwa}});
    }
};

TEST_P(OknoGrupySklepow, OdczytBezGrupZapisINadpisanie)
{
    TQORGrupaSklepow grupa(FWykazy.get());
    grupa.WczytajSklepy();
    // Read mode with nothing stored: true at once, an empty name, no window.
    QString nazwa = u"Grupa Ł"_s;
    EXPECT_TRUE(PokazZapisGrupySklepow(nazwa, grupa, false));
    EXPECT_TRUE(nazwa.isEmpty());

    // Stored in capitals, while the window later saves abc, so the question must come up for a
    // name that differs only in letter case.
    grupa.ZapiszGrupe(u"ABC"_s);
    // Answers are used in order: No for the first click on OK, Yes for the second.
    TOdpowiedzi odpowiedzi({TxTools::idNo, TxTools::idYes});
    PodczasOkna<TFmQORZapisGrupySklepow>([](TFmQORZapisGrupySklepow& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Wpisz nazwę grupy sklepów"_s);
        // OK is enabled while the focus is in the name field; on the list it is not.
        okno.EdNazwa->setFocus();
        okno.EdNazwa->clear();
        // A space types an underscore; other characters outside the name's set are refused.
        QTest::keyClicks(okno.EdNazwa, u"ab c!"_s);
        EXPECT_EQ(okno.EdNazwa->text(), u"ab_c"_s);
        okno.EdNazwa->setText(u"abc"_s);
        TMStatusButton& ok = okno.PodajStatBar()->ButtonByName(u"OK"_s);
        EXPECT_EQ(ok.GetText(), u"Zapisz"_s);
        EXPECT_TRUE(ok.GetEnabled());
        ok.DoClick();
        // Declined: the dialog stays; then overwritten.
        EXPECT_TRUE(okno.isVisible());
        ok.DoClick();
    });
    nazwa = u"Nowa"_s;
    EXPECT_TRUE(PokazZapisGrupySklepow(nazwa, grupa, true));
    EXPECT_EQ(nazwa, u"abc"_s);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
              u"Grupa o nazwie 'abc' już istnieje.\r\nCzy nadpisać istniejącą grupę o tej nazwie?"_s);
    // The count row plus one row for each of the two shops.
    EXPECT_EQ(Wiersze(u"abc"_s), 3);
    // Overwritten means replaced: the group the question named, stored as ABC, is gone, not kept beside abc.
    EXPECT_EQ(Wiersze(u"ABC"_s), 0);

    // Cancelled, the caller's name still comes back valid.
    PodczasOkna<TFmQORZapisGrupySklepow>(
        [](TFmQORZapisGrupySklepow& okno) { okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick(); });
    nazwa = u"Grupa Ł"_s;
    EXPECT_FALSE(PokazZapisGrupySklepow(nazwa, grupa, true));
    // Correcting a passed name drops the space, unlike typing, which turns it into an underscore.
    EXPECT_EQ(nazwa, u"GrupaL"_s);
}

TEST_P(OknoGrupySklepow, OdczytIUsuwanieZListy)
{
    TQORGrupaSklepow grupa(FWykazy.get());
    grupa.WczytajSklepy();
    // Saved before Alfa, so the order expected in the list is not the order of saving.
    grupa.ZapiszGrupe(u"beta"_s);
    grupa.ZapiszGrupe(u"Alfa"_s);
    TOdpowiedzi odpowiedzi({TxTools::idYes});
    PodczasOkna<TFmQORZapisGrupySklepow>([](TFmQORZapisGrupySklepow& okno) {
        EXPECT_EQ(okno.ListaGrup, (QStringList{u"Alfa"_s, u"beta"_s}));
        // Rows count from 0, so this is beta, the group that the caller's BETA means once letter
        // case is ignored.
        EXPECT_EQ(okno.GrGrupy->GetRow(), 1);
        EXPECT_TRUE(okno.EdNazwa->isHidden());
        okno.GrGrupy->setFocus();
        // Called by hand because this test does not activate the window, and the buttons follow
        // the focus.
        okno.UstawStanKontrolek();
        TMStatusButton& usun = okno.PodajStatBar()->ButtonByName(u"Usun"_s);
        EXPECT_TRUE(usun.GetVisible());
        okno.GrGrupy->SetRow(0);
        usun.DoClick();
        EXPECT_EQ(okno.ListaGrup, (QStringList{u"beta"_s}));
        // With Alfa deleted, beta has moved up to row 0.
        okno.GrGrupy->SetRow(0);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    QString nazwa = u"BETA"_s;
    EXPECT_TRUE(PokazZapisGrupySklepow(nazwa, grupa, false));
    // The caller gets the stored spelling back, not the BETA it passed in.
    EXPECT_EQ(nazwa, u"beta"_s);
    EXPECT_EQ(Wiersze(u"Alfa"_s), 0);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Czy na pewno usunąć grupę 'Alfa'?"_s);
}

// Enter on the list does not save: it copies the group's name to the name field and moves the
// focus there. Only the second Enter saves, after the overwrite question.
TEST_P(OknoGrupySklepow, EnterNaLiscieBierzeNazweIZapisuje)
{
    TQORGrupaSklepow grupa(FWykazy.get());
    grupa.WczytajSklepy();
    grupa.ZapiszGrupe(u"Alfa"_s);
    TOdpowiedzi odpowiedzi({TxTools::idYes});
    // Starts as true so that the check for false below fails if the callback never runs.
    bool okNaLiscie = true;
    QString tekst;
    PodczasOkna<TFmQORZapisGrupySklepow>([&](TFmQORZapisGrupySklepow& okno) {
        // Active, as the user's window is: the buttons follow the focus.
        okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
        okno.GrGrupy->setFocus();
        okNaLiscie = okno.PodajStatBar()->ButtonByName(u"OK"_s).GetEnabled();
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
        EXPECT_EQ(okno.focusWidget(), okno.EdNazwa);
        tekst = okno.EdNazwa->text();
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
        // If the second Enter did not close the window, cancelling lets the modal call return, and
        // the test fails instead of hanging.
        if (okno.isVisible() && okno.PodajWynikModalny() == 0)
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    QString nazwa = u"Nowa"_s;
    EXPECT_TRUE(PokazZapisGrupySklepow(nazwa, grupa, true));
    EXPECT_FALSE(okNaLiscie);
    EXPECT_EQ(tekst, u"Alfa"_s);
    EXPECT_EQ(nazwa, u"Alfa"_s);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Zapis grupy sklepów"_s);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
              u"Grupa o nazwie 'Alfa' już istnieje.\r\nCzy nadpisać istniejącą grupę o tej nazwie?"_s);
    // The name passed in was replaced by the one from the list, so nothing is stored under it.
    EXPECT_EQ(Wiersze(u"Nowa"_s), 0);
}

TRELVO_NA_OBU_SILNIKACH(OknoGrupySklepow);

} // namespace FmQORZapisGrupySklepowTest_detail
