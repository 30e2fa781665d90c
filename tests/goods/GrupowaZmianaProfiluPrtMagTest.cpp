/*
 * Runs the group change of the batch-handling profile, which is stored as a number in
 * Towar.ObslugaPartii. The tests go either through the dialog, where the index of the chosen entry
 * becomes the stored number, or straight through the run object by setting Profil and calling
 * Wykonaj. They compare the goods rows, the change rows, the counters and the messages, including
 * runs that are stopped part way. The last tests cover translated texts and the menu operation.
 */
#include "goods/QORGrupowaZmianaProfiluPrtMag.h"
#include "goods/ui/FmQORWyborProfiluPrtMag.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/GrupowaZmianaTest.h"
#include "tests/support/JezykTestowy.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Change rows are compared as a set through this, so the order in which a run writes them does not
// matter.
QStringList Uporzadkowane(QStringList lista)
{
    lista.sort();
    return lista;
}

class GrupowaZmianaProfiluPrtMagTest : public GrupowaZmianaTest
{
protected:
    // The dialog choosing the profile of the index given; the items it offered are kept.
    bool Wybierz(TDmQORWDWykazy& wykazy, const TMacSetOfIntegers& zaznaczone, int profil)
    {
        // Set before Wykonaj opens the dialog. The lambda records what the window shows first and
        // only then picks the profile.
        OknaTestowe::PodczasOkna<TFmQORWyborProfiluPrtMag>([this, profil](TFmQORWyborProfiluPrtMag& okno) {
            Pozycje.clear();
            for (int i = 0; i < okno.CbProfil->count(); ++i)
                Pozycje << okno.CbProfil->itemText(i);
            Licznik = okno.MEdTowarow->text();
            EXPECT_EQ(okno.CbProfil->currentIndex(), 0);
            okno.CbProfil->setCurrentIndex(profil);
            okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
            // If OK did not close the window, Cancel does; otherwise the call that opened it would
            // go on waiting.
            if (okno.isVisible())
                okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
        return TFmQORWyborProfiluPrtMag::Wykonaj(&wykazy, zaznaczone);
    }
    // Filled by the dialog callback and replaced with each window, so they describe the last one
    // opened.
    QStringList Pozycje;
    QString Licznik;
};

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaProfiluPrtMagTest);

TEST_P(GrupowaZmianaProfiluPrtMagTest, TheProfileIsWrittenWithItsChangeRowsAndTheSameOneSkipped)
{
    Baza().OznaczUpgrade(117);
    // The number in the setting's name is the profile's number: A02 is entry 2 in the list and is
    // stored as 2.
    UstawKonfiguracje(u"ProfilePrtMag"_s, u"A00_Nazwa"_s, u"Domyślny"_s);
    UstawKonfiguracje(u"ProfilePrtMag"_s, u"A01_Nazwa"_s, u"Jeden"_s);
    UstawKonfiguracje(u"ProfilePrtMag"_s, u"A02_Nazwa"_s, u"Dwa"_s);
    const int pusty = DodajTowar(u"1"_s);
    const int jeden = DodajTowar(u"2"_s, {{u"ObslugaPartii"_s, 1}});
    const int dwa = DodajTowar(u"3"_s, {{u"ObslugaPartii"_s, 2}});
    // A null profile is set on purpose. It counts as different from 2, and its change row shows an
    // empty old value (" -> 2") where the other shows "1 -> 2".
    Baza().ExecSQL(u"update Towar set ObslugaPartii = null where TowId = :T"_s, {{u"T"_s, pusty}});
    // Just this item gets a row in SklepFlagi, so a single row is expected to have ZmianaIstotna
    // filled after the run.
    Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) values (7, :T)"_s, {{u"T"_s, jeden}});
    auto centrala = Centrala();
    EXPECT_TRUE(Wybierz(*centrala, Zbior(pusty, 3), 2));
    EXPECT_EQ(Pozycje, (QStringList{u"Domyślny"_s, u"Jeden"_s, u"Dwa"_s}));
    EXPECT_EQ(Licznik, u"3"_s);
    EXPECT_EQ(Komunikaty.front().Tekst,
              u"Czy dla zaznaczonych towarów ustawić teraz wybrany profil obsługi partii?"_s);
    EXPECT_EQ(Komunikaty.front().Flagi, 292);
    EXPECT_EQ(Weryfikacje, 1);
    // Three goods hold profile 2 at the end, but dwa had it from the start and was skipped.
    EXPECT_EQ(Liczba(u"select count(*) from Towar where ObslugaPartii = 2"_s), 3);
    // Each of the two changed goods leaves two rows, 204 and 227; the skipped one leaves none.
    EXPECT_EQ(Uporzadkowane(Zmiany(9)),
              Uporzadkowane({u"204:%1:"_s.arg(pusty), u"204:%1:"_s.arg(jeden), u"227:%1: -> 2"_s.arg(pusty),
                             u"227:%1:1 -> 2"_s.arg(jeden)}));
    EXPECT_EQ(Liczba(u"select count(*) from SklepFlagi where ZmianaIstotna is not null"_s), 1);
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja zakończona.\r\nZmieniono profil dla tylu towarów: 2.\r\n"
              "Tyle towarów pominięto: 1 bo już wcześniej miały wybrany ten profil.\r\n"_s);
    EXPECT_EQ(Komunikaty.back().Tytul, u"Grupowa zmiana profilu obsługi partii towarów"_s);
    (void)dwa;
}

TEST_P(GrupowaZmianaProfiluPrtMagTest, WithoutProfilesTheDefaultAloneIsOfferedAndNothingMarkedWarns)
{
    // Both goods start on profile 1, so choosing the default really has to write 0.
    Towary(2, u"ObslugaPartii"_s, 1);
    EXPECT_TRUE(Wybierz(Wykazy(), Zbior(1, 2), 0));
    EXPECT_EQ(Pozycje, QStringList{u"Domyślny"_s});
    EXPECT_EQ(Liczba(u"select count(*) from Towar where ObslugaPartii = 0"_s), 2);

    Komunikaty.clear();
    // No dialog callback is set for this call: with nothing marked, the warning comes in place of
    // the window.
    EXPECT_FALSE(TFmQORWyborProfiluPrtMag::Wykonaj(&Wykazy(), TMacSetOfIntegers()));
    // Stops the test here if the message is missing, since the next lines index into the list.
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tekst, u"Nie zaznaczono ani jednego towaru."_s);
    EXPECT_EQ(Komunikaty[0].Flagi, 48);
}

TEST_P(GrupowaZmianaProfiluPrtMagTest, AShopLeavesOutTheLockedGoodsSilentlyPast255Marked)
{
    Towary(256, u"ObslugaPartii"_s, 0);
    // Goods 1 and 2 get a code, but only the first also gets BlokZmian. With the setting at 1 the
    // code alone does not lock, so 256 marked goods give 255 changes.
    Baza().ExecSQL(u"update Towar set CKU = 'C' || TowId where TowId <= 2"_s);
    Baza().ExecSQL(u"update Towar set BlokZmian = 1 where TowId = 1"_s);
    UstawKonfiguracje(u"ReplTow"_s, u"ProfilPartii"_s, u"1"_s);
    auto sklep = Sklep();
    const TMacSetOfIntegers zaznaczone = Zbior(1, 256);
    TQORGrupowaZmianaProfiluPrtMag zmiana(zaznaczone, sklep.get());
    zmiana.Profil = 1;
    EXPECT_TRUE(zmiana.Wykonaj());
    EXPECT_EQ(zmiana.IleZmienionych, 255);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where ObslugaPartii = 1"_s), 255);
    EXPECT_EQ(Liczba(u"select ObslugaPartii from Towar where TowId = 1"_s), 0);
    // The summary has no line for the locked item; its absence can be seen from the count alone.
    EXPECT_EQ(Teksty(),
              QStringList{u"Operacja zakończona.\r\nZmieniono profil dla tylu towarów: 255.\r\n"_s});
}

TEST_P(GrupowaZmianaProfiluPrtMagTest, AStopInTheFirstBatchReportsItsHundredGoods)
{
    Towary(250, u"ObslugaPartii"_s, 0);
    const TMacSetOfIntegers zaznaczone = Zbior(1, 250);
    TQORGrupowaZmianaProfiluPrtMag zmiana(zaznaczone, &Wykazy());
    zmiana.Profil = 3;
    // Asked after the reading and before each batch: the third answer comes while the first is written.
    Postep.PrzerwijPrzy = 3;
    EXPECT_FALSE(zmiana.Wykonaj());
    // The batch being written when the stop arrives is finished and kept, and the message gives
    // its size.
    EXPECT_EQ(Liczba(u"select count(*) from Towar where ObslugaPartii = 3"_s), 100);
    EXPECT_EQ(Teksty(),
              QStringList{u"Operacja została przerwana!\r\nZmieniono profil dla tylu towarów: 100.\r\n"_s});
}

// Goods that already have the profile count as skipped only when the run reaches their rows.
TEST_P(GrupowaZmianaProfiluPrtMagTest, AStopCountsOnlyTheSkippedGoodsTheRunReached)
{
    Towary(250, u"ObslugaPartii"_s, 0);
    // The 125 even goods already have the profile, which leaves the 125 odd ones to change.
    Baza().ExecSQL(u"update Towar set ObslugaPartii = 3 where TowId % 2 = 0"_s);
    const TMacSetOfIntegers zaznaczone = Zbior(1, 250);
    {
        // The first batch holds the odd goods 1 to 199: the even ones up to 198 were looked at.
        TQORGrupowaZmianaProfiluPrtMag zmiana(zaznaczone, &Wykazy());
        zmiana.Profil = 3;
        Postep.PrzerwijPrzy = 3;
        EXPECT_FALSE(zmiana.Wykonaj());
    }
    // Between goods 1 and 199 lie the even numbers 2 to 198, which makes 99 skipped. Goods 200 to
    // 250 were not reached and are not counted.
    EXPECT_EQ(Teksty(),
              QStringList{u"Operacja została przerwana!\r\nZmieniono profil dla tylu towarów: 100.\r\n"
                          "Tyle towarów pominięto: 99 bo już wcześniej miały wybrany ten profil.\r\n"_s});
    Komunikaty.clear();
    // Turns the stop off, so that the second run goes through to the end.
    Postep.PrzerwijPrzy = -1;
    TQORGrupowaZmianaProfiluPrtMag reszta(zaznaczone, &Wykazy());
    reszta.Profil = 3;
    EXPECT_TRUE(reszta.Wykonaj());
    // 125 odd goods less the 100 already written leave 25. The 225 skipped are the 125 even goods
    // plus those 100, so a repeated run picks up where the stopped one ended.
    EXPECT_EQ(Teksty(),
              QStringList{u"Operacja zakończona.\r\nZmieniono profil dla tylu towarów: 25.\r\n"
                          "Tyle towarów pominięto: 225 bo już wcześniej miały wybrany ten profil.\r\n"_s});
}

TEST_P(GrupowaZmianaProfiluPrtMagTest, ProgressLinesAndTheSummaryCaptionAreTranslated)
{
    // Each line holds a group, a key and a text, separated by tabs. The two progress lines and the
    // message caption have keys of their own.
    const TJezykTestowy jezyk("QorWyDok_FQorWyPf\tAFmProgrUstawTek\tBatch profile change\n"
                              "QorWyDok_FQorWyPf\tAFmProgrUstawTek_00002\tUpdating profiles...\n"
                              "QorWyDok_FQorWyPf\tTxToolsMsgBoxstrc_str\tProfile change\n");
    // Without the loaded texts the comparisons below would fail for an unrelated reason, so the
    // test ends here.
    ASSERT_TRUE(jezyk.CzyWczytany());
    Towary(2, u"ObslugaPartii"_s, 0);
    const TMacSetOfIntegers zaznaczone = Zbior(1, 2);
    TQORGrupowaZmianaProfiluPrtMag zmiana(zaznaczone, &Wykazy());
    zmiana.Profil = 1;
    EXPECT_TRUE(zmiana.Wykonaj());
    EXPECT_EQ(Postep.Linia1, u"Batch profile change"_s);
    EXPECT_EQ(Postep.Linia2, u"Updating profiles..."_s);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Profile change"_s);
}

TEST_P(GrupowaZmianaProfiluPrtMagTest, EveryStatusBarButtonTakesItsTranslatedText)
{
    // Each key has a different text, so two buttons with swapped keys would be noticed.
    const TJezykTestowy jezyk("QorWyDok_FQorWyPf\tStatBarButtons1Text_00001\t<1>\n"
                              "QorWyDok_FQorWyPf\tStatBarButtons1Text_00002\t<2>\n"
                              "QorWyDok_FQorWyPf\tStatBarButtons1Text_00003\t<3>\n"
                              "QorWyDok_FQorWyPf\tStatBarButtons1Text_00004\t<4>\n"
                              "QorWyDok_FQorWyPf\tStatBarButtons1Text_00005\t<5>\n"
                              "QorWyDok_FQorWyPf\tStatBarButtons1Text_00006\t<6>\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    // No goods are added: the window is only built, and the run is not executed.
    const TMacSetOfIntegers zaznaczone = Zbior(1, 1);
    TQORGrupowaZmianaProfiluPrtMag zmiana(zaznaczone, &Wykazy());
    TFmQORWyborProfiluPrtMag okno(nullptr, zmiana);
    QStringList teksty;
    // The names are in the order of the key numbers: PrevCtrl takes 00001 and Anuluj takes 00006.
    for (const char* n : {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter", "OK", "Anuluj"})
        teksty << okno.PodajStatBar()->ButtonByName(QString::fromLatin1(n)).GetText();
    EXPECT_EQ(teksty, (QStringList{u"<1>"_s, u"<2>"_s, u"<3>"_s, u"<4>"_s, u"<5>"_s, u"<6>"_s}));
}

TEST_P(GrupowaZmianaProfiluPrtMagTest, TheMenuItemOpensTheDialog)
{
    ZarejestrujOknaTowarow();
    Baza().OznaczUpgrade(117);
    const int towId = DodajTowar(u"1"_s);
    auto lista = Lista();
    lista->ZaznaczoneTowary.Add(towId);
    bool otwarte = false;
    OknaTestowe::PodczasOkna<TFmQORWyborProfiluPrtMag>([&](TFmQORWyborProfiluPrtMag& okno) {
        // Shows that the callback ran, and so that the operation really opened this dialog.
        otwarte = true;
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    TDmQORListaTowarow::PodajOperacje(agZmianaProfiluPrtMag)(*lista);
    EXPECT_TRUE(otwarte);
    TDmQORListaTowarow::UstawOperacje(agZmianaProfiluPrtMag, {});
}

} // namespace
