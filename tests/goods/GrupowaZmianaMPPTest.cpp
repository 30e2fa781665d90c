/*
 * Runs the group change of the split-payment marker against a test database, first through its run
 * object, then through its dialog, and last from the goods list's menu items. The marker is row
 * 140 of a goods item in table Notatki and the reverse-charge flag is row 139, so the tests
 * prepare and read back those rows directly. A dialog is driven by a callback that has to be set
 * before the call that opens the window, and that callback also closes it. Results are checked in
 * the table, in the run's counters and in the messages the inherited fixture collects.
 */
#include "goods/QORGrupowaZmianaMPP.h"
#include "goods/ui/FmQORGrupowaZmianaGrupyGTU.h"
#include "goods/ui/FmQORGrupowaZmianaMPP.h"
#include "goods/ui/FmQORGrupowaZmianaStatusuTowaru.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/GrupowaZmianaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class GrupowaZmianaMPPTest : public GrupowaZmianaTest
{
protected:
    void Notatka(int towId, int wiersz, const QString& tekst)
    {
        Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, :K, :X, 0)"_s,
                       {{u"T"_s, towId}, {u"K"_s, wiersz}, {u"X"_s, tekst}});
    }
    // A missing row reads as "-", which keeps a deleted marker apart from an empty or zero text.
    QString Mpp(int towId)
    {
        const auto kursor = Baza().GetPolaczenie().Otworz(
            u"select Tekst from Notatki where TowId = :T and Kolejnosc = 140"_s, {{u"T"_s, towId}});
        QVariantList w;
        return kursor->Nastepny(w) ? TMField::NaTekst(w[0]) : u"-"_s;
    }
};

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaMPPTest);

TEST_P(GrupowaZmianaMPPTest, SwitchingOnTakesInTheUnlockedGoodsSubjectToReverseCharge)
{
    // Goods 1 to 3 will be marked; goods 4 to 7 stay unmarked and differ in their row 139 and in
    // whether they carry a CKU code.
    const int zaznaczony = DodajTowar(u"1"_s);
    const int nieLiczba = DodajTowar(u"2"_s);
    const int zaznaczonyZablokowany = DodajTowar(u"3"_s, {{u"CKU"_s, u"C3"_s}});
    const int oo = DodajTowar(u"4"_s);
    const int ooZOdstepami = DodajTowar(u"5"_s);
    const int ooZablokowany = DodajTowar(u"6"_s, {{u"CKU"_s, u"C6"_s}});
    const int nieOO = DodajTowar(u"7"_s);
    Notatka(nieLiczba, 140, u"abc"_s);
    Notatka(oo, 139, u"1"_s);
    Notatka(ooZOdstepami, 139, u" 1 "_s);
    Notatka(ooZablokowany, 139, u"1"_s);
    Notatka(nieOO, 139, u"0"_s);
    // With this setting at 2, goods with a CKU code are held back in the shop. The same kind of
    // goods is free when the change works on Wykazy(), as the next test shows.
    UstawKonfiguracje(u"ReplTow"_s, u"PodlegaMPP"_s, u"2"_s);
    auto sklep = Sklep();
    TMacSetOfIntegers zaznaczone;
    for (int id : {zaznaczony, nieLiczba, zaznaczonyZablokowany})
        zaznaczone.Add(id);

    QString pytanie;
    TQORGrupowaZmianaMPP zmiana(zaznaczone, sklep.get());
    // The callback stands in for the dialog, and returning true lets the run go on. The counts are
    // ready when it is called: goods 4 and 6 are subject to reverse charge, 6 is locked, and two
    // of the three marked goods are free.
    EXPECT_TRUE(zmiana.PokazIWykonaj([&] {
        // " 1 " in row 139 is no reverse charge.
        EXPECT_EQ(zmiana.WszystkieOO.GetCount(), 2);
        EXPECT_EQ(zmiana.IleZablokowanychOO, 1);
        EXPECT_EQ(zmiana.DoZmiany.GetCount(), 2);
        pytanie = zmiana.PodajPytanie();
        return true;
    }));
    EXPECT_EQ(pytanie,
              u"Czy włączyć teraz mechanizm podzielonej płatności (MPP) \r\ndla 2 wybranych towarów oraz "
              "towarów z włączonym\npodleganiem rozliczeniu Odwrotnym Obciążeniem?"_s);
    // Two free marked goods and the unlocked goods 4 make the three changes. The text "abc" is
    // replaced and not counted as already on.
    for (int id : {zaznaczony, nieLiczba, oo})
        EXPECT_EQ(Mpp(id), u"1"_s) << id;
    for (int id : {zaznaczonyZablokowany, ooZablokowany, nieOO, ooZOdstepami})
        EXPECT_EQ(Mpp(id), u"-"_s) << id;
    EXPECT_EQ(zmiana.IleZmienionych, 3);
    EXPECT_EQ(Komunikaty.back().Tytul, u"Grupowa zmiana znacznika MPP"_s);
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja zakończona.\r\nWłączono mechanizm podzielonej płatności dla tylu "
              "towarów: 3.\r\nTyle towarów pominięto: 0 bo już miały tak ustawiony MPP.\r\n"_s);

    // Off: the marked, unlocked goods alone lose the row; a text that is no integer counts as off.
    Baza().ExecSQL(u"update Notatki set Tekst = 'abc' where Kolejnosc = 140 and TowId = :T"_s,
                   {{u"T"_s, nieLiczba}});
    TQORGrupowaZmianaMPP wylacz(zaznaczone, sklep.get());
    EXPECT_TRUE(wylacz.PokazIWykonaj([&] {
        // Without this call the run switches the marker on, as the first one did.
        wylacz.UstawWlaczMPP(false);
        return true;
    }));
    EXPECT_EQ(Mpp(zaznaczony), u"-"_s);
    EXPECT_EQ(Mpp(nieLiczba), u"abc"_s);
    EXPECT_EQ(Mpp(oo), u"1"_s);
    // The skipped one is nieLiczba, whose "abc" already counts as off and therefore stays in
    // place.
    EXPECT_EQ(wylacz.IlePominietych, 1);
    EXPECT_TRUE(wylacz.PodajPytanie().endsWith(u"dla 2 wybranych towarów?"_s));
}

TEST_P(GrupowaZmianaMPPTest, TheDialogShowsTheFourCountsAndOffDisablesTheReverseChargeBox)
{
    const int a = DodajTowar(u"1"_s);
    const int b = DodajTowar(u"2"_s, {{u"CKU"_s, u"C2"_s}});
    Notatka(b, 139, u"1"_s);
    UstawKonfiguracje(u"ReplTow"_s, u"PodlegaMPP"_s, u"2"_s);
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(a);
    zaznaczone.Add(b);
    for (bool wSklepie : {true, false}) {
        auto sklep = Sklep();
        Komunikaty.clear();
        Odpowiedzi = {6};
        QStringList liczby;
        // The texts are copied while the window is open, because the window is gone once
        // PokazIWykonaj returns.
        OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaMPP>([&](TFmQORGrupowaZmianaMPP& okno) {
            for (const char16_t* n :
                 {u"MEdTowarow", u"MEdBezBlokady", u"MEdTowarowOO", u"MEdBezBlokadyTowarowOO"})
                liczby << okno.findChild<QLineEdit*>(QString::fromUtf16(n))->text();
            EXPECT_TRUE(okno.CbPrzepiszDlaOO->isChecked());
            // The designed size at least, and the long labels whole.
            EXPECT_GE(okno.width(), 568);
            EXPECT_GE(okno.height(), 214);
            EXPECT_GE(okno.width(), okno.sizeHint().width());
            okno.CbMPP->setCurrentIndex(0);
            // The handler is called by hand after the index is set, so the check does not depend
            // on a signal reaching it. Entry 0 means off.
            okno.ZmianaKontrolki(okno.CbMPP);
            EXPECT_FALSE(okno.CbPrzepiszDlaOO->isChecked());
            EXPECT_FALSE(okno.CbPrzepiszDlaOO->isEnabled());
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
        EXPECT_FALSE(TFmQORGrupowaZmianaMPP::PokazIWykonaj(wSklepie ? sklep.get() : &Wykazy(), zaznaczone));
        // Goods b carries both the code and the reverse-charge flag. In the shop it is locked,
        // which leaves 1 of 2 marked goods and 0 of 1 reverse-charge goods; outside the shop
        // nothing is held back.
        EXPECT_EQ(liczby, wSklepie ? (QStringList{u"2"_s, u"1"_s, u"1"_s, u"0"_s})
                                   : (QStringList{u"2"_s, u"2"_s, u"1"_s, u"1"_s}));
    }
}

// The goods windows' start-up puts the group changes behind their menu items.
TEST_P(GrupowaZmianaMPPTest, TheMenuItemsOpenTheirGroupChanges)
{
    ZarejestrujOknaTowarow();
    const int towId = DodajTowar(u"1"_s);
    auto lista = Lista();
    lista->ZaznaczoneTowary.Add(towId);
    QStringList otwarte;
    // Taking the common base class lets one callback serve three different dialogs.
    auto zamknij = [&](TFmQORGrupowaZmianaBase& okno) {
        otwarte << okno.windowTitle();
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    };
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaGrupyGTU>(zamknij);
    lista->AkcjaGrupowaClick(agZmianaGTU);
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaMPP>(zamknij);
    lista->AkcjaGrupowaClick(agZmianaMPP);
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaStatusuTowaru>(zamknij);
    lista->AkcjaGrupowaClick(agZmianaStatusu);
    EXPECT_EQ(otwarte, (QStringList{u"Grupowa zmiana grupy GTU"_s,
                                    u"Grupowa zmiana znacznika mechanizmu podzielonej płatności MPP"_s,
                                    u"Grupowa zmiana statusu towaru"_s}));
    // The operations are held statically, so they are emptied here to keep them from reaching
    // later tests.
    for (int akcja : {agZmianaGTU, agZmianaMPP, agZmianaStatusu})
        TDmQORListaTowarow::UstawOperacje(akcja, {});
}

} // namespace
