/*
 * Runs the group change of the sugar fee parameters, which are stored as integer rows of
 * TowIntParam, one per goods item and meaning. A run object holds a tick and a new value for each
 * meaning; the tests fill it either directly or through the dialog's controls, then execute it and
 * compare the rows, counters and closing message. Further tests cover goods locked in a shop, a
 * stop between batches, the fee computed from the written rows, and the check of right 296 on the
 * ways into the change.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/ui/MEditor.h"
#include "goods/AkcjeGrupoweTowarow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/OplataCukrowa.h"
#include "goods/QORGrupowaZmianaOplatyCukrowej.h"
#include "goods/ui/FmQORGrupowaZmianaOplatyCukrowej.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/GrupowaZmianaTest.h"

#include <QCheckBox>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// One meaning constant serves as the value of column Znaczenie and as the index into CzyZmiana,
// NowaWartosc, CbZmiana and Wartosc, so these have to keep the same order. For example kSok
// appears as "5=" in the rows read back.
class GrupowaZmianaOplatyCukrowejTest : public GrupowaZmianaTest
{
protected:
    // The value goes in as stored, without scaling: 500 for kIleMLNapoju stands for 5 ml, since
    // that meaning is kept in hundredths.
    void Param(int towId, int znaczenie, int wartosc)
    {
        Baza().ExecSQL(u"insert into TowIntParam (TowId, Znaczenie, Param) values (:T, :Z, :P)"_s,
                       {{u"T"_s, towId}, {u"Z"_s, znaczenie}, {u"P"_s, wartosc}});
    }
    // The goods item's rows as "meaning=value", in meaning order.
    QStringList Parametry(int towId)
    {
        const auto kursor = Baza().GetPolaczenie().Otworz(
            u"select Znaczenie, Param from TowIntParam where TowId = :T order by Znaczenie"_s,
            {{u"T"_s, towId}});
        QStringList wynik;
        QVariantList w;
        while (kursor->Nastepny(w))
            wynik << u"%1=%2"_s.arg(TMField::NaCalkowita(w[0])).arg(TMField::NaCalkowita(w[1]));
        return wynik;
    }
    // Sets the tick along with the value but converts nothing, so a typed number has to pass
    // through OdczytajWartosc first.
    void Ustaw(TQORGrupowaZmianaOplatyCukrowej& z, int znaczenie, int wartosc)
    {
        z.CzyZmiana[size_t(znaczenie)] = true;
        z.NowaWartosc[size_t(znaczenie)] = wartosc;
    }
    // Flips the box instead of setting it, so a second call for the same box unticks it. The
    // handler is then called by hand to pass the new state on.
    static void Zaznacz(TFmQORGrupowaZmianaOplatyCukrowej& okno, QCheckBox* pole)
    {
        pole->setChecked(!pole->isChecked());
        okno.ZmianaKontrolki(pole);
    }
    // The cast is unchecked and fits the number meanings only; for kOplataCukrowa the widget in
    // Wartosc is a QCheckBox.
    static void Wpisz(TFmQORGrupowaZmianaOplatyCukrowej& okno, int znaczenie, const QString& tekst)
    {
        auto* e = static_cast<TMEditor*>(okno.Wartosc[size_t(znaczenie)]);
        e->setText(tekst);
        okno.ZmianaKontrolki(e);
    }
};

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaOplatyCukrowejTest);

TEST_P(GrupowaZmianaOplatyCukrowejTest, TheDialogTakesScaledNumbersAndOkWaitsForATick)
{
    const int towId = DodajTowar(u"1"_s);
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(towId);
    TQORGrupowaZmianaOplatyCukrowej zmiana(&Wykazy(), &zaznaczone);
    TFmQORGrupowaZmianaOplatyCukrowej okno(nullptr, zmiana);
    // The window is not run modally here, so its set-up steps are called by hand before the
    // control states are checked.
    okno.DostosujWszystkieKontrolki();
    okno.UstawStanKontrolek();
    TMStatusButton& ok = okno.PodajStatBar()->ButtonByName(u"Ok"_s);
    EXPECT_FALSE(ok.GetEnabled());
    for (QWidget* w : okno.Wartosc)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    Zaznacz(okno, okno.CbZmiana[kIleMLNapoju]);
    EXPECT_TRUE(ok.GetEnabled());
    EXPECT_TRUE(okno.Wartosc[kIleMLNapoju]->isEnabled());
    EXPECT_TRUE(okno.Etykiety[kIleMLNapoju][0]->isEnabled());
    // A decimal point and a decimal comma are both accepted. The stored units differ: 12.5 ml
    // times 100 gives 1250, while 0,25 g times 1000 gives 250.
    Wpisz(okno, kIleMLNapoju, u"12.5"_s);
    Zaznacz(okno, okno.CbZmiana[kIleGramCukru]);
    Wpisz(okno, kIleGramCukru, u"0,25"_s);
    Zaznacz(okno, okno.CbZmiana[kOplataCukrowa]);
    // This meaning has two boxes: the one in CbZmiana says that it is to change, the one in
    // Wartosc is the new value itself, here 1 for on.
    Zaznacz(okno, static_cast<QCheckBox*>(okno.Wartosc[kOplataCukrowa]));
    EXPECT_EQ(zmiana.NowaWartosc[kIleMLNapoju], 1250);
    EXPECT_EQ(zmiana.NowaWartosc[kIleGramCukru], 250);
    EXPECT_EQ(zmiana.NowaWartosc[kOplataCukrowa], 1);
    // The question lists the ticked meanings alone and shows the numbers in the typed units with a
    // comma, not as stored.
    EXPECT_EQ(zmiana.PodajPytanie(), u"Czy włączyć teraz opłatę cukrową\r\n"
                                     "Czy ustawić teraz ilość militrów napoju na: 12,5\r\n"
                                     "Czy ustawić teraz ilość gram cukru na: 0,25\r\n"
                                     "dla 1 towaru?\r\n"_s);

    // A number too large for the stored unit is refused before anything is taken.
    Wpisz(okno, kIleMLNapoju, u"30000000"_s);
    EXPECT_EQ(zmiana.NowaWartosc[kIleMLNapoju], 1250);
    // 30000000 ml would be stored as 3000000000, above the 32-bit limit of 2147483647. A negative
    // amount gives the same error code.
    EXPECT_EQ(KodBledu([] { TQORGrupowaZmianaOplatyCukrowej::OdczytajWartosc(kIleMLNapoju, u"30000000"_s); }),
              2406);
    EXPECT_EQ(KodBledu([] { TQORGrupowaZmianaOplatyCukrowej::OdczytajWartosc(kIleGramCukru, u"-1"_s); }),
              2406);

    Odpowiedzi = {6};
    ok.DoClick();
    EXPECT_EQ(okno.PodajWynikModalny(), 1);
    EXPECT_EQ(Komunikaty.back().Flagi, 36);
    EXPECT_EQ(Weryfikacje, 1);
    // OK has closed the dialog with result 1; the test starts the run itself, on the object the
    // dialog filled. The row 1=1250 comes from the last accepted entry, not from the refused one.
    EXPECT_TRUE(zmiana.Wykonaj());
    EXPECT_EQ(Parametry(towId), (QStringList{u"0=1"_s, u"1=1250"_s, u"2=250"_s}));

    // Takes the three ticks away again; with none left, OK has to go back to disabled.
    for (int z : {kIleMLNapoju, kIleGramCukru, kOplataCukrowa})
        Zaznacz(okno, okno.CbZmiana[size_t(z)]);
    EXPECT_FALSE(ok.GetEnabled());
}

TEST_P(GrupowaZmianaOplatyCukrowejTest, ItemsOfAFeeSwitchedOffAreHeldBackUnlessTheRunSwitchesItOn)
{
    const int bezOplaty = DodajTowar(u"1"_s);
    const int zOplata = DodajTowar(u"2"_s);
    const int flaga2 = DodajTowar(u"3"_s);
    const int gotowy = DodajTowar(u"4"_s);
    Param(zOplata, kOplataCukrowa, 1);
    Param(zOplata, kSok, 1);
    Param(zOplata, kIleMLNapoju, 500);
    Param(flaga2, kOplataCukrowa, 1);
    Param(flaga2, kSok, 2);
    Param(gotowy, kOplataCukrowa, 1);
    Param(gotowy, kSok, 1);
    // The range matches these four goods because they were created one after another.
    const TMacSetOfIntegers zaznaczone = Zbior(bezOplaty, 4);
    TQORGrupowaZmianaOplatyCukrowej sok(&Wykazy(), &zaznaczone);
    Ustaw(sok, kSok, 1);
    Ustaw(sok, kIleMLAlkoholu, 0);
    EXPECT_TRUE(sok.Wykonaj());
    EXPECT_EQ(Parametry(bezOplaty), QStringList());
    // The flag held 2 and is rewritten to 1: a value other than the requested one counts as a
    // change, even if it is not zero.
    EXPECT_EQ(Parametry(flaga2), (QStringList{u"0=1"_s, u"5=1"_s}));
    // zOplata and gotowy already hold 1 and bezOplaty is held back because its fee is off, which
    // leaves flaga2 as the single change.
    EXPECT_EQ(sok.IleZmienionych[kSok], 1);
    EXPECT_EQ(sok.IlePominietych, 3);
    EXPECT_EQ(sok.IleBezOplatyCukrowej, 1);
    EXPECT_EQ(Zmiany(9), QStringList{u"204:%1:"_s.arg(flaga2)});
    EXPECT_EQ(
        Komunikaty.back().Tekst,
        u"Operacja zakończona.\r\n\r\n"
        "Włączono znacznik \"Napój z masowym udziałem soku owocowo-warzywnego nie mniej niz 20%\" dla tylu "
        "towarów: 1\r\n"
        "Zmieniono ilość napoju alkoholowego w mililitrach na: 0 dla tylu towarów: 0\r\n"
        "Tyle towarów pominięto: 3.\r\n"
        "Tyle towarów pominięto ze względu na to, że mają wyłączoną opłatę cukrową: 1.\r\n"_s);
    EXPECT_EQ(Komunikaty.back().Tytul, u"Grupowa zmiana opłaty cukrowej"_s);

    // Switched on in the same run: both meanings are written.
    TQORGrupowaZmianaOplatyCukrowej wlacz(&Wykazy(), &zaznaczone);
    Ustaw(wlacz, kOplataCukrowa, 1);
    Ustaw(wlacz, kSok, 1);
    EXPECT_TRUE(wlacz.Wykonaj());
    EXPECT_EQ(Parametry(bezOplaty), (QStringList{u"0=1"_s, u"5=1"_s}));
    // The run's own new value for the fee counts here, not just the stored one, so bezOplaty is no
    // longer held back.
    EXPECT_EQ(wlacz.IleBezOplatyCukrowej, 0);

    // Off deletes meaning 0 alone; a number set to 0 deletes its rows.
    TQORGrupowaZmianaOplatyCukrowej wylacz(&Wykazy(), &zaznaczone);
    // This run depends on the one before it, which left the fee on for the four goods.
    Ustaw(wylacz, kOplataCukrowa, 0);
    Ustaw(wylacz, kIleMLNapoju, 0);
    EXPECT_TRUE(wylacz.Wykonaj());
    EXPECT_EQ(Parametry(zOplata), QStringList{u"5=1"_s});
    EXPECT_EQ(Parametry(flaga2), QStringList{u"5=1"_s});
    // Four fee rows go away, but just one amount row, the 500 of zOplata. That the fee is switched
    // off in the same run does not keep the amount from being removed.
    EXPECT_EQ(wylacz.IleZmienionych[kOplataCukrowa], 4);
    EXPECT_EQ(wylacz.IleZmienionych[kIleMLNapoju], 1);
}

TEST_P(GrupowaZmianaOplatyCukrowejTest, ABlankCodeNeverLocksAndTheCardComputesTheFeeWritten)
{
    const int blanki = DodajTowar(u"1"_s, {{u"CKU"_s, u"   "_s}});
    // BlokZmian is 0, yet the item is held back: with the setting at 2 a non-blank CKU is enough.
    // The code of three spaces above counts as none.
    const int centralny = DodajTowar(u"2"_s, {{u"CKU"_s, u"C2"_s}, {u"BlokZmian"_s, 0}});
    UstawKonfiguracje(u"ReplTow"_s, u"OplataCukrowa"_s, u"2"_s);
    auto sklep = Sklep();
    const TMacSetOfIntegers zaznaczone = Zbior(blanki, 2);
    TQORGrupowaZmianaOplatyCukrowej zmiana(sklep.get(), &zaznaczone);
    Ustaw(zmiana, kOplataCukrowa, 1);
    // Stored as 33000 and 5200, in hundredths of a millilitre and thousandths of a gram.
    Ustaw(zmiana, kIleMLNapoju, TQORGrupowaZmianaOplatyCukrowej::OdczytajWartosc(kIleMLNapoju, u"330"_s));
    Ustaw(zmiana, kIleGramCukru, TQORGrupowaZmianaOplatyCukrowej::OdczytajWartosc(kIleGramCukru, u"5.2"_s));
    EXPECT_TRUE(zmiana.Wykonaj());
    EXPECT_EQ(zmiana.IleZablokowanych, 1);
    EXPECT_EQ(Parametry(centralny), QStringList());
    EXPECT_TRUE(Komunikaty.back().Tekst.endsWith(
        u"Tyle towarów pominięto ze względu na blokadę centralną: 1.\r\n"_s));

    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    towar->Wczytaj(blanki);
    double naJM = 0, stala = 0;
    ObliczOplateCukrowa(*towar, naJM, stala);
    // 0.1815 is 0.55 per litre for 0.33 l. The card reads the rows the run wrote, so a mismatch
    // between the scale used for writing and the one used for reading would show here.
    EXPECT_NEAR(naJM, 0.1815, 1e-9);
}

TEST_P(GrupowaZmianaOplatyCukrowejTest, AStopKeepsTheCommittedBatchesAndReportsOnlyTheStop)
{
    Towary(250);
    const TMacSetOfIntegers zaznaczone = Zbior(1, 250);
    TQORGrupowaZmianaOplatyCukrowej zmiana(&Wykazy(), &zaznaczone);
    Ustaw(zmiana, kOplataOdMalpek, 1);
    // Asked after the reading and after each batch: the second answer stops after the first batch.
    Postep.PrzerwijPrzy = 3;
    EXPECT_FALSE(zmiana.Wykonaj());
    // A batch holds 100 goods, so 250 would need three. The first stays written although Wykonaj
    // returns false.
    EXPECT_EQ(Liczba(u"select count(*) from TowIntParam where Znaczenie = 7"_s), 100);
    EXPECT_EQ(Komunikaty.back().Tekst, u"Operacja została przerwana!\r\n"_s);
}

TEST_P(GrupowaZmianaOplatyCukrowejTest, TheMenuItemOpensTheDialog)
{
    ZarejestrujOknaTowarow();
    const int towId = DodajTowar(u"1"_s);
    auto lista = Lista();
    lista->ZaznaczoneTowary.Add(towId);
    QString tytul;
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaOplatyCukrowej>([&](TFmQORGrupowaZmianaOplatyCukrowej& okno) {
        tytul = okno.windowTitle();
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    // Calls the registered operation directly, without the list's own click handling.
    TDmQORListaTowarow::PodajOperacje(agOplataCukrowa)(*lista);
    EXPECT_TRUE(tytul.startsWith(u"Grupowa zmiana parametrów wyliczenia opłaty cukrowej"_s));
    TDmQORListaTowarow::UstawOperacje(agOplataCukrowa, {});
}

// The menu, its click, the registered operation and the entry each stand alone: a user without right 296 gets
// no dialog from any of them.
TEST_P(GrupowaZmianaOplatyCukrowejTest, EveryWayToTheChangeNeedsRight296)
{
    ZarejestrujOknaTowarow();
    int okna = 0;
    // A counter replaces the dialog. Returning false ends the change as if the user had cancelled,
    // so nothing may be written even with the right.
    TQORGrupowaZmianaOplatyCukrowej::UstawOkno([&okna](TQORGrupowaZmianaOplatyCukrowej&) {
        ++okna;
        return false;
    });
    const int towId = DodajTowar(u"1"_s);
    // The pass with the right has to come first, because the delete in the second pass is not
    // undone.
    for (const bool prawo : {true, false}) {
        SCOPED_TRACE(prawo ? "with right 296" : "without right 296");
        if (!prawo)
            Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 296"_s);
        // Rights are read once per connection.
        const std::unique_ptr<TQORBazaDanych> baza = Db().NowePolaczenie();
        // The tables object is tied to the fresh connection, which is declared before it and the
        // list and therefore outlives both.
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
        auto lista = Lista(wykazy.get());
        lista->ZaznaczoneTowary.Add(towId);
        // The menu leaves the item as designed; the operation itself refuses.
        EXPECT_TRUE(PodajStanyAkcjiGrupowych(*lista)[agOplataCukrowa].Dostepna);
        okna = 0;
        lista->AkcjaGrupowaClick(agOplataCukrowa);
        // The counter is reset once per pass and then adds up: 1, 2 and 3 with the right, 0
        // throughout without it.
        EXPECT_EQ(okna, prawo ? 1 : 0) << "the menu's click";
        TDmQORListaTowarow::PodajOperacje(agOplataCukrowa)(*lista);
        EXPECT_EQ(okna, prawo ? 2 : 0) << "the registered operation";
        EXPECT_FALSE(TQORGrupowaZmianaOplatyCukrowej::PokazIWykonaj(wykazy.get(), lista->ZaznaczoneTowary));
        EXPECT_EQ(okna, prawo ? 3 : 0) << "the entry";
    }
    EXPECT_EQ(Liczba(u"select count(*) from TowIntParam"_s), 0);
    TFmQORGrupowaZmianaOplatyCukrowej::Zarejestruj();
    TDmQORListaTowarow::UstawOperacje(agOplataCukrowa, {});
}

} // namespace
