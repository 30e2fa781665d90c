/*
 * Checks the run that sets or clears the GTU group of many marked goods, the list of GTU codes and
 * the dialog that starts the run. A run first leaves out goods whose group the head office imposes
 * on a shop, then asks for the new value through a callback, and then writes in batches of a
 * hundred, each kept on its own. The tests hand in that callback themselves, or click through the
 * real dialog, and afterwards read the tables, the run's counters, the recorded messages and the
 * recorded progress.
 */
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/GrupyGTU.h"
#include "goods/QORGrupowaZmianaGrupyGTU.h"
#include "goods/ui/FmQORGrupowaZmianaGrupyGTU.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/GrupowaZmianaTest.h"
#include "tests/goods/ZapisPostepu.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace
{

using GrupowaZmianaGTUTest = GrupowaZmianaTest;

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaGTUTest);

// The confirmed run, headless: the dialog's part is the value set.
bool Uruchom(TQORGrupowaZmianaGrupyGTU& zmiana, const QString& wartosc)
{
    // The callback stands in the dialog's place: it has to set the value before it returns true,
    // because the writing begins on that answer.
    return zmiana.PokazIWykonaj([&] {
        zmiana.NowaWartosc = wartosc;
        return true;
    });
}

// The run ends with false before it reaches the callback, with one warning as its only message.
TEST_P(GrupowaZmianaGTUTest, NothingMarkedWarnsAndShowsNoDialog)
{
    TMacSetOfIntegers pusty;
    TQORGrupowaZmianaGrupyGTU zmiana(pusty, &Wykazy());
    bool pokazano = false;
    EXPECT_FALSE(zmiana.PokazIWykonaj([&] { return pokazano = true; }));
    EXPECT_FALSE(pokazano);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tekst, u"Nie zaznaczono ani jednego towaru."_s);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Grupowa zmiana grupy GTU"_s);
    EXPECT_EQ(Komunikaty[0].Flagi, 48);
}

// In a shop the setting decides: "0" and an empty text lock nothing, "1" locks goods that have a
// CKU and BlokZmian set, and "2" locks all goods that have a CKU. Away from a shop even "2" locks
// nothing.
TEST_P(GrupowaZmianaGTUTest, OnAShopTheLockAnalysisLeavesOutWhatHeadOfficeImposes)
{
    // An empty and a null CKU both mark goods the head office does not know, so these two stay
    // free in every mode despite their BlokZmian. A null BlokZmian counts as not set.
    const int wlasny = DodajTowar(u"1"_s, {{u"CKU"_s, u""_s}, {u"BlokZmian"_s, 1}});
    const int bezCKU = DodajTowar(u"2"_s, {{u"CKU"_s, QVariant()}, {u"BlokZmian"_s, 1}});
    const int bezBlokady = DodajTowar(u"3"_s, {{u"CKU"_s, u"C3"_s}, {u"BlokZmian"_s, 0}});
    const int zBlokada = DodajTowar(u"4"_s, {{u"CKU"_s, u"C4"_s}, {u"BlokZmian"_s, 1}});
    const int blokadaNull = DodajTowar(u"5"_s, {{u"CKU"_s, u"C5"_s}, {u"BlokZmian"_s, QVariant()}});
    struct Przypadek {
        const char16_t* Tryb;
        bool WSklepie;
        std::vector<int> Zablokowane;
    };
    for (const Przypadek& p : {Przypadek{u"0", true, {}}, Przypadek{u"1", true, {zBlokada}},
                               Przypadek{u"2", true, {bezBlokady, zBlokada, blokadaNull}},
                               Przypadek{u"2", false, {}}, Przypadek{u"", true, {}}}) {
        UstawKonfiguracje(u"ReplTow"_s, u"GrupaGTU"_s, QString::fromUtf16(p.Tryb));
        auto sklep = Sklep();
        TDmQORWDWykazy* wykazy = p.WSklepie ? sklep.get() : &Wykazy();
        // 255 ids go in an IN list, 256 read every central goods: the outcome is the same.
        for (int ile : {255, 256}) {
            // Filler ids bring the set to exactly 255 or 256 and count as unlocked. With setting
            // "2" three goods are locked, leaving 252 or 253 to change.
            TMacSetOfIntegers zaznaczone = Zbior(1000, ile - 5);
            for (int id : {wlasny, bezCKU, bezBlokady, zBlokada, blokadaNull})
                zaznaczone.Add(id);
            TQORGrupowaZmianaGrupyGTU zmiana(zaznaczone, wykazy);
            zmiana.AnalizujBlokady(Postep);
            const std::string opis = QString::fromUtf16(p.Tryb).toStdString() + " " + std::to_string(ile);
            EXPECT_EQ(zmiana.IleZablokowanych, int(p.Zablokowane.size())) << opis;
            EXPECT_EQ(zmiana.DoZmiany.GetCount(), ile - int(p.Zablokowane.size())) << opis;
            for (int id : p.Zablokowane)
                EXPECT_FALSE(zmiana.DoZmiany.Contains(id)) << opis;
            EXPECT_EQ(Postep.Linia2, u"Analiza blokad z centrali..."_s);
        }
    }
}

// Some locked goods give a warning and the run goes on with the rest. When all are locked it ends
// by an exception, before any dialog.
TEST_P(GrupowaZmianaGTUTest, LockedGoodsAreWarnedOfAndAllLockedEndsSilently)
{
    const int wlasny = DodajTowar(u"1"_s, {{u"CKU"_s, u""_s}});
    const int centralny = DodajTowar(u"2"_s, {{u"CKU"_s, u"C2"_s}});
    UstawKonfiguracje(u"ReplTow"_s, u"GrupaGTU"_s, u"2"_s);
    auto sklep = Sklep();
    const QString ostrzezenie =
        u"Zaznaczono towary, dla których centrala sieci narzuca grupę GTU.\r\n"
        "Dla takich towarów zmiana w sklepie jest zablokowana.\r\n"
        "Zmiana powinna zostać przeprowadzona w centrali i przereplikowana na sklepy.\r\n"_s;

    TMacSetOfIntegers oba;
    oba.Add(wlasny);
    oba.Add(centralny);
    TQORGrupowaZmianaGrupyGTU czesc(oba, sklep.get());
    int bezBlokady = -1;
    // The locked goods are already out of DoZmiany when the callback runs, so the dialog can show
    // how many will really be changed.
    EXPECT_TRUE(czesc.PokazIWykonaj([&] {
        bezBlokady = czesc.DoZmiany.GetCount();
        czesc.NowaWartosc = u"05"_s;
        return true;
    }));
    EXPECT_EQ(bezBlokady, 1);
    // The warning comes first, and the closing message of the run may follow it.
    ASSERT_GE(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tekst, ostrzezenie);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Towary z centralną blokadą grupy GTU"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where GrupaGTU = '05'"_s), 1);

    Komunikaty.clear();
    TMacSetOfIntegers jeden;
    jeden.Add(centralny);
    TQORGrupowaZmianaGrupyGTU wszystkie(jeden, sklep.get());
    bool pokazano = false;
    // Both the warning and the second message have been shown by the time the exception leaves, so
    // a caller has nothing more to report.
    EXPECT_THROW(wszystkie.PokazIWykonaj([&] { return pokazano = true; }), EQORPrzerwanie);
    EXPECT_FALSE(pokazano);
    EXPECT_EQ(Teksty(), (QStringList{ostrzezenie,
                                     u"Wszystkie zaznaczone towary mają zablokowaną zmianę grupy GTU."_s}));
}

// 101 goods make one full batch and a second one with a single goods, so counts of 101 also prove
// that the remainder is written.
TEST_P(GrupowaZmianaGTUTest, WritesInBatchesOfAHundredWithChangeRowsAndShopStamps)
{
    Towary(101);
    // Gives each goods a row for shop 2, whose stamp a head office run has to fill.
    Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) select 2, TowId from Towar"_s);
    auto centrala = Centrala();
    const TMacSetOfIntegers zaznaczone = Zbior(1, 101);
    TQORGrupowaZmianaGrupyGTU zmiana(zaznaczone, centrala.get());
    EXPECT_TRUE(Uruchom(zmiana, u"05"_s));
    EXPECT_EQ(zmiana.IleZmienionych, 101);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where GrupaGTU = '05' and ZmianaIstotna is not null"_s),
              101);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 204 and Tabela = 9 and Tekst = ''"_s), 101);
    // Each changed goods gets two change rows, one with action 204 and no text and one with action
    // 233 and the old and new code. These goods had no code, so the text starts with the blank
    // before the arrow. Together that is 202 rows under one session.
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 233 and Tekst = ' -> 05'"_s), 101);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where SesjaId = :S"_s, {{u"S"_s, Baza().GetSesjaId()}}),
              202);
    EXPECT_EQ(Liczba(u"select count(*) from SklepFlagi where ZmianaIstotna is not null"_s), 101);
    EXPECT_EQ(Postep.Linia2, u"Aktualizacja grupy GTU..."_s);
    ASSERT_FALSE(Komunikaty.empty());
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja zakończona.\r\nPrzypisano do grupy: 05 tylu towarom: 101.\r\n"
              "Tyle towarów pominięto: 0 bo już miały tak ustawioną grupę GTU.\r\n"_s);
    EXPECT_EQ(Komunikaty.back().Flagi, 64);

    // Outside a head office no shop is stamped; a second run finds every goods at the value.
    Baza().ExecSQL(u"update SklepFlagi set ZmianaIstotna = null"_s);
    // Both tables are cleared so that whatever the second run writes would show up. It finds all
    // 101 goods at "05", so it writes no change rows.
    Baza().ExecSQL(u"delete from Zmiana"_s);
    TQORGrupowaZmianaGrupyGTU drugi(zaznaczone, &Wykazy());
    EXPECT_TRUE(Uruchom(drugi, u"05"_s));
    EXPECT_EQ(drugi.IleZmienionych, 0);
    EXPECT_EQ(drugi.IlePominietych, 101);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana"_s), 0);
}

// Each batch is a transaction of its own. Whatever ends the run early, the batches before it stay,
// the closing message counts them, and the entry still returns true because goods may have
// changed.
TEST_P(GrupowaZmianaGTUTest, AStopOrAFailureKeepsTheCommittedBatchesAndTheEntryStillAnswersTrue)
{
    Towary(250);
    const TMacSetOfIntegers zaznaczone = Zbior(1, 250);
    // Asked after the reading, then before each batch: the fourth ask comes after batch 2.
    Postep.PrzerwijPrzy = 4;
    TQORGrupowaZmianaGrupyGTU zmiana(zaznaczone, &Wykazy());
    EXPECT_TRUE(Uruchom(zmiana, u"07"_s));
    // The first ask follows the reading, the second and third let batches 1 and 2 go, and the
    // fourth stops the run: 200 of 250.
    EXPECT_EQ(Liczba(u"select count(*) from Towar where GrupaGTU = '07'"_s), 200);
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja została przerwana!\r\nPrzypisano do grupy: 07 tylu towarom: 200.\r\n"
              "Tyle towarów pominięto: 0 bo już miały tak ustawioną grupę GTU.\r\n"_s);

    // A failing statement undoes its own batch only.
    class Psujacy : public TQORGrupowaZmianaGrupyGTU
    {
    public:
        using TQORGrupowaZmianaGrupyGTU::TQORGrupowaZmianaGrupyGTU;
        void ZapiszPartie(TQORBazaDanych& baza, const QString& lista) override
        {
            // The batch is really written first and then the statement on a missing table fails,
            // so there is something for the rollback to undo.
            TQORGrupowaZmianaGrupyGTU::ZapiszPartie(baza, lista);
            if (++Partie == 2)
                baza.ExecSQL(u"update Nieistniejaca set X = 1"_s);
        }
        int Partie = 0;
    };
    // The progress object still holds the stop at the fourth ask, so it is replaced before this
    // run. Otherwise a stop could be mistaken for the failure.
    Postep = ZapisPostepu();
    Komunikaty.clear();
    Baza().ExecSQL(u"delete from Zmiana"_s);
    Psujacy psujacy(zaznaczone, &Wykazy());
    EXPECT_TRUE(Uruchom(psujacy, u"08"_s));
    EXPECT_EQ(Liczba(u"select count(*) from Towar where GrupaGTU = '08'"_s), 100);
    // Two change rows for each of the 100 goods in the first batch. The second batch's rows went
    // with its rollback.
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana"_s), 200);
    // A transaction left open would catch the next statements on this connection.
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    // The failure is reported first, then the same closing message as after a stop.
    ASSERT_EQ(Komunikaty.size(), 2u);
    EXPECT_EQ(Komunikaty[0].Flagi, 16);
    EXPECT_TRUE(Komunikaty[1].Tekst.startsWith(
        u"Operacja została przerwana!\r\nPrzypisano do grupy: 08 tylu towarom: 100."_s));
}

// Goods that already have the wanted value are counted as skipped and get neither an update nor a
// change row. For the others the old code is taken into the change text before it is overwritten.
TEST_P(GrupowaZmianaGTUTest, ChangeTextsCarryTheOldCodeAndGoodsAtTheValueAreSkipped)
{
    const int stary = DodajTowar(u"1"_s, {{u"GrupaGTU"_s, u"03"_s}});
    const int pusty = DodajTowar(u"2"_s, {{u"GrupaGTU"_s, QVariant()}});
    const int taki = DodajTowar(u"3"_s, {{u"GrupaGTU"_s, u"05"_s}});
    TMacSetOfIntegers zaznaczone;
    for (int id : {stary, pusty, taki})
        zaznaczone.Add(id);
    TQORGrupowaZmianaGrupyGTU zmiana(zaznaczone, &Wykazy());
    EXPECT_TRUE(Uruchom(zmiana, u"05"_s));
    EXPECT_EQ(zmiana.IlePominietych, 1);
    // Each entry reads as action, goods id and text. The goods at "05" appears in none of them,
    // and the one with a null code has nothing before the arrow.
    EXPECT_EQ(Zmiany(9), (QStringList{u"204:%1:"_s.arg(stary), u"204:%1:"_s.arg(pusty),
                                      u"233:%1:03 -> 05"_s.arg(stary), u"233:%1: -> 05"_s.arg(pusty)}));

    // Removing: the question for three goods, null written, "03 -> " logged; an empty text counts as none.
    Baza().ExecSQL(u"delete from Zmiana"_s);
    // The first run left all three at "05", so two are set back: one to a real code and one to an
    // empty text.
    Baza().ExecSQL(u"update Towar set GrupaGTU = '03' where TowId = :T"_s, {{u"T"_s, stary}});
    Baza().ExecSQL(u"update Towar set GrupaGTU = '' where TowId = :T"_s, {{u"T"_s, pusty}});
    TQORGrupowaZmianaGrupyGTU usun(zaznaczone, &Wykazy());
    // An empty new value means removal. The goods with the empty text is skipped and keeps that
    // text, so the two nulls counted below are the goods that had "03" and "05".
    EXPECT_TRUE(Uruchom(usun, QString()));
    // The question counts all the marked goods, 3 here, not the 2 that are changed.
    EXPECT_EQ(usun.PodajPytanie(), u"Usunąć przypisanie do grup GTU dla 3 wybranych towarów"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where GrupaGTU is null"_s), 2);
    EXPECT_EQ(usun.IlePominietych, 1);
    QStringList teksty;
    for (const QString& z : Zmiany(9))
        if (z.startsWith(u"233:"_s))
            teksty << z;
    EXPECT_EQ(teksty.size(), 2);
    EXPECT_TRUE(teksty.contains(u"233:%1:03 -> "_s.arg(stary)));

    // A code differing in case is written; the goods record reads the new group back.
    Baza().ExecSQL(u"update Towar set GrupaGTU = 'gtu' where TowId = :T"_s, {{u"T"_s, taki}});
    TMacSetOfIntegers jeden;
    jeden.Add(taki);
    TQORGrupowaZmianaGrupyGTU duze(jeden, &Wykazy());
    EXPECT_TRUE(Uruchom(duze, u"GTU"_s));
    EXPECT_EQ(duze.IleZmienionych, 1);
    // For one goods the question takes the singular form, unlike the text for three above.
    EXPECT_EQ(duze.PodajPytanie(), u"Ustawić grupę GTU: GTU dla 1 wybranego towaru"_s);
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    towar->Wczytaj(taki);
    EXPECT_EQ(towar->PodajGrupeGTU(), u"GTU"_s);
}

// Codes are plain two-digit texts from "01" to "13". The prefix "GTU_" is added only in the text
// shown to the user.
TEST(GrupyGTUTest, ThirteenCodesWithTheirDescriptions)
{
    // The entry placed here first must survive, as the codes are appended to the list: 1 and 13
    // make 14. The call with a null list does nothing.
    QStringList kody{u"brak"_s};
    PodajKodyGTU(&kody);
    PodajKodyGTU(nullptr);
    ASSERT_EQ(kody.size(), 14);
    EXPECT_EQ(kody[1], u"01"_s);
    EXPECT_EQ(kody[13], u"13"_s);
    for (const QString& kod : kody.mid(1))
        EXPECT_FALSE(PodajOpisGrupyGTU(kod).isEmpty()) << kod.toStdString();
    // A code has to match exactly: no prefix, no missing zero, no blanks, and nothing past 13.
    for (const QString& inny : {u"14"_s, u"1"_s, u"GTU_01"_s, u""_s, u" 01"_s})
        EXPECT_TRUE(PodajOpisGrupyGTU(inny).isEmpty()) << inny.toStdString();
    // The blank at the end belongs to the stored text, and the description is given back
    // untrimmed.
    EXPECT_TRUE(PodajOpisGrupyGTU(u"02"_s).endsWith(u"ustawy. "_s));
    EXPECT_TRUE(PodajOpisGrupyGTU(u"13"_s).endsWith(u"ex 52.1."_s));

    QString pokazany, tytul;
    // Takes the place of the window that shows a text, so the call below returns at once and its
    // arguments can be checked.
    UstawPokazText([&](const QString& tekst, const QString& t, bool edytowalny, bool pionowy, const QString&,
                       bool, bool zapisz) {
        pokazany = tekst;
        tytul = t;
        EXPECT_FALSE(edytowalny);
        EXPECT_TRUE(pionowy);
        EXPECT_TRUE(zapisz);
        return true;
    });
    PokazOpisGrupGTU();
    // The replacement holds references to local variables, so it has to be removed before the test
    // ends.
    UstawPokazText({});
    EXPECT_EQ(tytul, u"Opis grup GTU"_s);
    EXPECT_TRUE(pokazany.startsWith(u"GTU_01\r\nDostawa napojów"_s));
    EXPECT_TRUE(pokazany.contains(u"\r\n\r\nGTU_02\r\n"_s));
    EXPECT_EQ(pokazany.count(u"GTU_"_s), 13);
}

// The dialog offscreen: the choice reaches the run; No and a raising password keep the dialog open.
TEST_P(GrupowaZmianaGTUTest, TheDialogsChoiceReachesTheRunAndARefusalKeepsItOpen)
{
    Towary(3, u"GrupaGTU"_s, u"03"_s);
    const TMacSetOfIntegers zaznaczone = Zbior(1, 3);
    // The answers are used up in turn: 7 is the No to the first click, and each 6 is a Yes to a
    // later question.
    Odpowiedzi = {7, 6, 6, 6};
    HasloRzuca = true;
    int widziane = 0;
    // The call that shows the dialog returns only when it closes, so the steps to take inside it
    // are handed over beforehand.
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaGrupyGTU>([&](TFmQORGrupowaZmianaGrupyGTU& okno) {
        EXPECT_EQ(okno.findChild<QLineEdit*>(u"MEdTowarow"_s)->text(), u"3"_s);
        EXPECT_EQ(okno.findChild<QLineEdit*>(u"MEdBezBlokady"_s)->text(), u"3"_s);
        auto* cb = okno.findChild<QComboBox*>(u"CbGrupaGTU"_s);
        EXPECT_EQ(cb->currentText(), u"brak"_s);
        // The 13 codes and "brak", which is selected at the start and stands for no group.
        EXPECT_EQ(cb->count(), 14);
        cb->setCurrentIndex(cb->findText(u"05"_s));
        TMStatusButton& ok = okno.PodajStatBar()->ButtonByName(u"ok"_s);
        // No: still open, nothing asked of the password.
        ok.DoClick();
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(Weryfikacje, 0);
        // Yes and a raising check: still open.
        ok.DoClick();
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(Weryfikacje, 1);
        // From here the password check passes, so the third click gets through and closes the
        // dialog.
        HasloRzuca = false;
        ok.DoClick();
        widziane = 1;
    });
    EXPECT_TRUE(TFmQORGrupowaZmianaGrupyGTU::PokazIWykonaj(&Wykazy(), zaznaczone));
    // Shows that the steps inside the dialog ran to their end, since their checks would otherwise
    // be missing without notice.
    EXPECT_EQ(widziane, 1);
    // One check raised and one passed. The first click, answered No, never got that far.
    EXPECT_EQ(Weryfikacje, 2);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where GrupaGTU = '05'"_s), 3);
    ASSERT_GE(Komunikaty.size(), 1u);
    // The question names the code picked in the list, so the choice was taken over before the user
    // was asked.
    EXPECT_EQ(Komunikaty[0].Tekst, u"Ustawić grupę GTU: 05 dla 3 wybranych towarów"_s);
    EXPECT_EQ(Komunikaty[0].Flagi, 292);

    // Cancel gives false and writes nothing.
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaGrupyGTU>(
        [](TFmQORGrupowaZmianaGrupyGTU& okno) { okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick(); });
    // The goods are at "05" by now and the dialog is opened anew. Cancel leaves without a question
    // or a password check.
    EXPECT_FALSE(TFmQORGrupowaZmianaGrupyGTU::PokazIWykonaj(&Wykazy(), zaznaczone));
}

} // namespace
