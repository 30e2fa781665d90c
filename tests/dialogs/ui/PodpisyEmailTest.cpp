/*
 * Runs the signature window in its two roles: editing the stored e-mail signatures and choosing
 * one before an export. Signatures are first stored through TEmailPodpisy, the window is then
 * driven by a lambda given to PodczasOkna, and the result is read back through TEmailPodpisy.
 * Message boxes in the editing test are answered from a prepared list, so the order of clicks must
 * match the order of the answers.
 */
#include "dialogs/EmailPodpisy.h"
#include "dialogs/ui/FmQorEmailPodpis.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace
{

using namespace OknaTestowe;
using TOknoPodpisu = TFmQorEmailPodpis;

class PodpisyEmail : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        // PodajTekstPodpisu is given only the lists and yet opens this window, so the window is
        // registered before a test asks for it.
        TFmQorEmailPodpis::Zarejestruj();
    }
    static void Przycisk(TOknoPodpisu& o, const char* nazwa)
    {
        o.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa)).DoClick();
    }
    static bool Widoczny(TOknoPodpisu& o, const char* nazwa)
    {
        // isVisibleTo reports whether the button would show together with the window, so it tells
        // a button hidden on purpose from one whose window is not on screen.
        return o.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa)).isVisibleTo(&o);
    }
};

TRELVO_NA_OBU_SILNIKACH(PodpisyEmail);

TEST_P(PodpisyEmail, TheDefaultOpensTickedAndANewSignatureIsAddedLast)
{
    {
        TEmailPodpisy p(&Wykazy());
        p.Dodaj(u"Krótki"_s, u"Pozdrawiam"_s, false);
        p.Dodaj(u"Długi"_s, u"Z poważaniem\nSklep"_s, false);
        p.Zaladuj(false);
        // Positions count from 0, so 1 makes the second signature, Długi, the default one.
        p.UstawDomyslny(1, true, false);
    }
    // One answer per message, in order: OK to the missing field, OK to the saved notice, No to
    // leaving the edit, Yes to leaving it. An extra or missing message would shift every later
    // answer.
    TOdpowiedzi odpowiedzi({TxTools::idOK, TxTools::idOK, TxTools::idNo, TxTools::idYes});
    PodczasOkna<TOknoPodpisu>([&](TOknoPodpisu& o) {
        EXPECT_EQ(o.CbPodpis->currentText(), u"Długi"_s);
        EXPECT_TRUE(o.CbxDomPodpis->isChecked());
        EXPECT_EQ(o.MTresc->toPlainText(), u"Z poważaniem\nSklep"_s);
        EXPECT_FALSE(o.EdTytul->isEnabled());
        EXPECT_FALSE(Widoczny(o, "OK"));

        o.PgCtrl->setCurrentWidget(o.TsNowy);
        EXPECT_TRUE(Widoczny(o, "OK"));
        EXPECT_EQ(o.PodajStatBar()->ButtonByName(u"OK"_s).text().contains(u"Zapisz podpis"_s), true);
        o.EdNowyTytul->setText(u"Trzeci"_s);
        // The content is still empty, so this OK only brings up the message about missing fields.
        // The title typed above stays, and the second OK saves both.
        Przycisk(o, "OK");
        o.MNowyTresc->setPlainText(u"Do zobaczenia"_s);
        Przycisk(o, "OK");
        EXPECT_EQ(o.PgCtrl->currentWidget(), o.TsPodpis);
        // Two signatures existed before, so the one added last gets index 2 and is selected at
        // once.
        EXPECT_EQ(o.CbPodpis->currentIndex(), 2);
        EXPECT_EQ(o.CbPodpis->currentText(), u"Trzeci"_s);

        Przycisk(o, "Edytuj");
        EXPECT_TRUE(o.EdTytul->isEnabled());
        EXPECT_FALSE(o.CbPodpis->isEnabled());
        Przycisk(o, "Anuluj");
        EXPECT_TRUE(o.isVisible()) << "No keeps the edit open";
        Przycisk(o, "Anuluj");
    });
    TOknoPodpisu okno(nullptr, &Wykazy());
    // The result is false although a signature was saved, because the window was closed with
    // Anuluj.
    EXPECT_FALSE(okno.Pokaz());
    ASSERT_EQ(odpowiedzi.Pytania.size(), 4u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Wszystkie pola muszą być uzupełnione!"_s);
    EXPECT_EQ(odpowiedzi.Pytania[1].Tekst, u"Podpis zapisany"_s);
    EXPECT_TRUE(odpowiedzi.Pytania[2].Tekst.startsWith(u"Podpis w trybie edycji"_s));
    // A new object loads the titles from storage, so the check does not rely on what the window
    // kept in memory.
    TEmailPodpisy p(&Wykazy());
    p.Zaladuj(false);
    EXPECT_EQ(p.PodajTytuly(), (QStringList{u"Krótki"_s, u"Długi"_s, u"Trzeci"_s}));
}

// The choice before every export: only "Wybór" and "Bez wyboru", nothing editable; an empty set asks nothing.
TEST_P(PodpisyEmail, TheChoiceBeforeExportPicksOneOrNone)
{
    int okien = 0;
    // Prepares the answer for the next window and returns before that window opens. The button and
    // position are therefore captured by value, while the counter is captured by reference and
    // outlives the calls.
    auto wybierz = [&](const char* przycisk, int pozycja, int limitMs = 10000) {
        PodczasOkna<TOknoPodpisu>(
            [&okien, przycisk, pozycja](TOknoPodpisu& o) {
                ++okien;
                EXPECT_EQ(o.windowTitle(), u"Wybierz podpis"_s);
                EXPECT_TRUE(Widoczny(o, "PodpWybor"));
                EXPECT_FALSE(Widoczny(o, "Usun"));
                EXPECT_FALSE(Widoczny(o, "Edytuj"));
                EXPECT_FALSE(o.EdTytul->isEnabled());
                EXPECT_FALSE(o.CbxDomPodpis->isVisible());
                EXPECT_FALSE(o.PgCtrl->isTabVisible(o.PgCtrl->indexOf(o.TsNowy)));
                o.CbPodpis->setCurrentIndex(pozycja);
                Przycisk(o, przycisk);
            },
            limitMs);
    };
    TEmailPodpisy p(&Wykazy());
    p.ZapiszWyborPrzedEksportem(true);
    // This watch gets only 100 ms, since no window is expected. If it were still waiting later, it
    // would also act on the next window opened below and spoil the count.
    wybierz("PodpBezWyboru", 0, 100);
    EXPECT_TRUE(TEmailPodpisy::PodajTekstPodpisu(&Wykazy()).isEmpty());
    // Long enough for the watch above to give up.
    QTest::qWait(250);
    EXPECT_EQ(okien, 0) << "no signature, no choice";
    p.Dodaj(u"A"_s, u"Tekst A"_s, false);
    p.Dodaj(u"B"_s, u"Tekst B"_s, false);
    wybierz("PodpWybor", 1);
    EXPECT_EQ(TEmailPodpisy::PodajTekstPodpisu(&Wykazy()), u"Tekst B"_s);
    // Position 1 is selected here too, which shows that the button and not the selected entry
    // decides that the text is empty.
    wybierz("PodpBezWyboru", 1);
    EXPECT_TRUE(TEmailPodpisy::PodajTekstPodpisu(&Wykazy()).isEmpty());
    EXPECT_EQ(okien, 2);
}

} // namespace
