/*
 * Runs two group changes of goods against a database and reads back what they left there. The
 * kitchen printers go as a comma list into notes row 29, with NrDrukarki in Towar set beside it;
 * the default print order goes into notes row 134 alone. Most tests register a script for the
 * dialog first and then call the static PokazIWykonaj, which opens the dialog, lets the script
 * confirm it and runs the change. Messages, password checks and progress lines gathered by the
 * fixture are compared afterwards, so a test that runs several changes either clears Komunikaty in
 * between or looks at its last entry.
 */
#include "goods/DmQORTowar.h"
#include "goods/QORGrupowaZmianaDomyslnaKolejnoscWydruku.h"
#include "goods/QORGrupowaZmianaDrukarkiKuchennej.h"
#include "goods/ui/FmQORGrupowaZmianaDomyslnaKolejnoscWydruku.h"
#include "goods/ui/FmQORGrupowaZmianaDrukarkiKuchennej.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/GrupowaZmianaTest.h"
#include "tests/support/JezykTestowy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace
{

// The kitchen printers and the default print order: both kept in notes rows of the goods.
class GrupowaZmianaGastronomiiTest : public GrupowaZmianaTest
{
protected:
    // Inserts without removing a row already held under the same pair, so a test calls it once for
    // each goods and row number.
    void Notatka(int towId, int wiersz, const QString& tekst)
    {
        Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, :K, :X, 0)"_s,
                       {{u"T"_s, towId}, {u"K"_s, wiersz}, {u"X"_s, tekst}});
    }
    // The goods item's row text and NrDrukarki, "-" for none.
    QString Stan(int towId, int wiersz)
    {
        // The row count stands beside min(Tekst) so that a duplicate row can't pass for a single
        // one: "1,3/1/1" means the text 1,3, one notes row and NrDrukarki 1. Without a notes row
        // min gives null, shown as "-", and the count gives 0.
        const auto kursor = Baza().GetPolaczenie().Otworz(
            u"select (select min(Tekst) from Notatki where TowId = T.TowId and Kolejnosc = :K), "
            "(select count(*) from Notatki where TowId = T.TowId and Kolejnosc = :K), T.NrDrukarki "
            "from Towar T where T.TowId = :T"_s,
            {{u"T"_s, towId}, {u"K"_s, wiersz}});
        QVariantList w;
        // The goods has to exist in Towar: the three values are read from w without asking whether
        // a record came.
        kursor->Nastepny(w);
        auto tekst = [](const QVariant& v) { return TMField::CzyNull(v) ? u"-"_s : TMField::NaTekst(v); };
        return tekst(w[0]) + u'/' + QString::number(TMField::NaCalkowita(w[1])) + u'/' + tekst(w[2]);
    }
    // The printers' dialog ticking the boxes in the order given, confirmed.
    bool Drukarki(TDmQORWDWykazy& wykazy, const TMacSetOfIntegers& zaznaczone, std::vector<int> numery)
    {
        // Has to come before PokazIWykonaj, because the script runs while that call has the dialog
        // open.
        OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaDrukarkiKuchennej>(
            [numery](TFmQORGrupowaZmianaDrukarkiKuchennej& okno) {
                // The dialog starts with no box ticked even when the marked goods already have
                // printers, so the list written is just what the script ticks.
                for (QCheckBox* pole : okno.CbNrDrukarki)
                    EXPECT_FALSE(pole->isChecked());
                for (int n : numery) {
                    // Printer n sits at index n - 1, so the numbers passed in start at 1; a 0
                    // would turn into a huge index.
                    okno.CbNrDrukarki[size_t(n - 1)]->setChecked(true);
                    // setChecked emits no clicked signal, so the dialog is told of the change by
                    // hand, as a user's click would tell it.
                    okno.ZmianaKontrolki(okno.CbNrDrukarki[size_t(n - 1)]);
                }
                okno.PodajStatBar()->ButtonByName(u"Ok"_s).DoClick();
            });
        return TFmQORGrupowaZmianaDrukarkiKuchennej::PokazIWykonaj(&wykazy, zaznaczone);
    }
    // Confirms the print order dialog with the combo index given. Index 0 stands for no order and
    // index n is stored as the text n. Setting the index is enough here: unlike the printers'
    // boxes, the combo needs no ZmianaKontrolki before OK.
    bool Kolejnosc(TDmQORWDWykazy& wykazy, const TMacSetOfIntegers& zaznaczone, int indeks)
    {
        OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku>(
            [indeks](TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku& okno) {
                EXPECT_EQ(okno.CbGastroDomyslnaKolejnoscWydruku->currentIndex(), 0);
                okno.CbGastroDomyslnaKolejnoscWydruku->setCurrentIndex(indeks);
                okno.PodajStatBar()->ButtonByName(u"Ok"_s).DoClick();
            });
        return TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku::PokazIWykonaj(&wykazy, zaznaczone);
    }
};

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaGastronomiiTest);

TEST_P(GrupowaZmianaGastronomiiTest, TheTickedPrintersReplaceTheListAndNoTickClearsIt)
{
    // Three starting states: a has the list 2,4 and no NrDrukarki, b has NrDrukarki 1 and no notes
    // row, c has both the list 1,3 and NrDrukarki 1, which is exactly what the run below asks for.
    const int a = DodajTowar(u"1"_s);
    const int b = DodajTowar(u"2"_s, {{u"NrDrukarki"_s, 1}});
    const int c = DodajTowar(u"3"_s, {{u"NrDrukarki"_s, 1}});
    Notatka(a, 29, u"2,4"_s);
    Notatka(c, 29, u"1,3"_s);
    // Takes the first id and a count, so it stands for a, b and c only because they were added one
    // after another.
    const TMacSetOfIntegers zaznaczone = Zbior(a, 3);

    // 3 then 1 is the list 1,3: the goods that has it already is skipped.
    EXPECT_TRUE(Drukarki(Wykazy(), zaznaczone, {3, 1}));
    EXPECT_EQ(Komunikaty.front().Tekst,
              u"Czy ustawić teraz numer drukarki kuchennej na wartość \"1,3\"\r\ndla 3 towarów?"_s);
    EXPECT_EQ(Komunikaty.front().Flagi, 292);
    // One password check covers the whole run, not one for each goods.
    EXPECT_EQ(Weryfikacje, 1);
    // NrDrukarki gets the lowest number of the list, 1 out of 1,3, and each goods ends with
    // exactly one notes row: a's old 2,4 is replaced rather than joined by a second row.
    for (int id : {a, b, c})
        EXPECT_EQ(Stan(id, 29), u"1,3/1/1"_s) << id;
    // a and b make the 2 changed, c the 1 skipped, and together they are the 3 goods of the
    // question.
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja zakończona.\r\nZmieniono numer drukarki na \"1,3\" dla tylu towarów: 2.\r\n"
              "Tyle towarów pominięto: 1 bo już miały taki numer drukarki kuchennej.\r\n"_s);
    EXPECT_EQ(Komunikaty.back().Tytul, u"Grupowa zmiana nr drukarki kuchennej"_s);
    // The change log grows only for goods written, so the skipped c adds no entry.
    EXPECT_EQ(Zmiany(9).size(), 2);

    // Printer 1 alone over NrDrukarki 1 without a notes row: the lists differ, so it is written.
    const int d = DodajTowar(u"4"_s, {{u"NrDrukarki"_s, 1}});
    // Emptied so that front() below is this run's question and not the first run's.
    Komunikaty.clear();
    EXPECT_TRUE(Drukarki(Wykazy(), Zbior(d, 1), {1}));
    EXPECT_EQ(Stan(d, 29), u"1/1/1"_s);
    EXPECT_TRUE(Komunikaty.front().Tekst.endsWith(u"dla 1 towaru?"_s));
    EXPECT_TRUE(Komunikaty.back().Tekst.contains(u"tylu towarów: 1."_s));

    // No tick: no row and a null number; a goods without either is skipped.
    const int e = DodajTowar(u"5"_s);
    Komunikaty.clear();
    // Five goods with an empty list of ticks. The four that had printers lose the row itself, not
    // just its text, and get a null NrDrukarki; e has nothing to lose and is the one skipped.
    EXPECT_TRUE(Drukarki(Wykazy(), Zbior(a, 5), {}));
    for (int id : {a, b, c, d, e})
        EXPECT_EQ(Stan(id, 29), u"-/0/-"_s) << id;
    EXPECT_TRUE(Komunikaty.front().Tekst.contains(u"na wartość \"nie wybrano\"\r\ndla 5 towarów?"_s));
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja zakończona.\r\nZmieniono numer drukarki na \"nie wybrano\" dla tylu towarów: 4.\r\n"
              "Tyle towarów pominięto: 1 bo już miały taki numer drukarki kuchennej.\r\n"_s);

    // The goods record reads what the run wrote.
    EXPECT_TRUE(Drukarki(Wykazy(), Zbior(a, 1), {10, 3, 1}));
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    towar->Wczytaj(a);
    TMacSetOfIntegers numery;
    towar->PodajNumeryDrukarek(numery);
    EXPECT_EQ(numery.Values(), (std::vector<int>{1, 3, 10}));
    EXPECT_EQ(towar->PodajNrDrukarki(), 1);
    EXPECT_EQ(Stan(a, 29), u"1,3,10/1/1"_s);
}

TEST_P(GrupowaZmianaGastronomiiTest, PrinterProgressAndReportTextsAreTranslated)
{
    // Each line holds a section, a key and a text, parted by tabs. The object is a named local so
    // that it lives until the end of the test, past the last message compared.
    const TJezykTestowy jezyk("QorWyDok_FQorGDKu\tAFmProgrUstawTek_00002\tKitchen printers\n"
                              "QorWyDok_FQorGDKu\tAFmProgrUstawTek_00004\tUpdating numbers...\n"
                              "QorWyDok_FQorGDKu\tstr_00003\tDone.\n"
                              "QorWyDok_FQorGDKu\tstr_00008\tSkipped=\n"
                              "QorWyDok_FQorGDKu\tTxToolsMsgBoxstrc_str_00001\tPrinters\n"
                              "QorWyDok_FQorGDKu\tCaption\tKitchen printers of goods\n"
                              "QorWyDok_FQorGDKu\tGbNumeryCaption\tNew numbers\n"
                              "QorWyDok_FQorGDKu\tstr_00010\tSet the printers to \"\n"
                              "QorWyDok_FQorGDKu\tstr_00012\tfor \n"
                              "QorWyDok_FQorGDKu\tstr_00013\t goods item?\n"
                              "QorWyDok_FQorGDKu\tifTxToolsMsgBoxstrc_str\tPrinters?\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    const int a = DodajTowar(u"1"_s);
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaDrukarkiKuchennej>(
        [](TFmQORGrupowaZmianaDrukarkiKuchennej& okno) {
            EXPECT_EQ(okno.windowTitle(), u"Kitchen printers of goods"_s);
            EXPECT_EQ(okno.GbNumeryDrukarek->title(), u"New numbers"_s);
            // Index 1 is printer 2, hence the "2" in the question and in the report.
            okno.CbNrDrukarki[1]->setChecked(true);
            okno.ZmianaKontrolki(okno.CbNrDrukarki[1]);
            okno.PodajStatBar()->ButtonByName(u"Ok"_s).DoClick();
        });
    EXPECT_TRUE(TFmQORGrupowaZmianaDrukarkiKuchennej::PokazIWykonaj(&Wykazy(), Zbior(a, 1)));
    // The indexing below needs at least two messages, the question first and the report last.
    ASSERT_GE(Komunikaty.size(), 2u);
    EXPECT_EQ(Komunikaty[0].Tekst, u"Set the printers to \"2\"\r\nfor 1 goods item?"_s);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Printers?"_s);
    EXPECT_EQ(Postep.Linia1, u"Kitchen printers"_s);
    EXPECT_EQ(Postep.Linia2, u"Updating numbers..."_s);
    EXPECT_EQ(Komunikaty.back().Tytul, u"Printers"_s);
    // Only some of the report's pieces have an entry in the table above, so translated and Polish
    // parts stand side by side: a piece without a translation keeps its Polish text.
    EXPECT_EQ(Komunikaty.back().Tekst, u"Done.\r\nZmieniono numer drukarki na \"2\" dla tylu towarów: 1.\r\n"
                                       "Skipped=0 bo już miały taki numer drukarki kuchennej.\r\n"_s);
}

TEST_P(GrupowaZmianaGastronomiiTest, PrintOrderTextsAreTranslated)
{
    // The combo's items share one entry and are parted by a backslash and an n written as two
    // characters; a real line break there would end the table's line. The three parts become the
    // three items counted below.
    const TJezykTestowy jezyk("QorWyDok_FQorGDKW_001\tCaption\tDefault print order\n"
                              "QorWyDok_FQorGDKW_001\tCbGastroItems\t<none>\\nfirst\\nsecond\n"
                              "QorWyDok_FQorGDKW_001\tStatBarButtonsOKText\tRun\n"
                              "QorWyDok_FQorGDKW_001\tWewnZmieAFmProgrUstawTek\tWriting the order\n"
                              "QorWyDok_FQorGDKW_001\tTFmQORGrPokazIWystr_00003\tDone.\n"
                              "QorWyDok_FQorGDKW_001\tIWyTxToolsMsgBoxstrc_str_00001\tOrder\n"
                              "QorWyDok_FQorGDKW_001\tMGrPokazIWyTxToolsMsgBox\tNothing marked.\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    const int a = DodajTowar(u"1"_s);
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku>(
        [](TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku& okno) {
            EXPECT_EQ(okno.windowTitle(), u"Default print order"_s);
            QComboBox* cb = okno.CbGastroDomyslnaKolejnoscWydruku;
            ASSERT_EQ(cb->count(), 3);
            EXPECT_EQ(cb->itemText(0), u"<none>"_s);
            EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"Ok"_s).GetText(), u"Run"_s);
            cb->setCurrentIndex(2);
            okno.PodajStatBar()->ButtonByName(u"Ok"_s).DoClick();
        });
    EXPECT_TRUE(TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku::PokazIWykonaj(&Wykazy(), Zbior(a, 1)));
    // Index 2 was chosen, so row 134 holds the text 2, once. NrDrukarki stays null, since the
    // print order doesn't touch it.
    EXPECT_EQ(Stan(a, 134), u"2/1/-"_s);
    EXPECT_EQ(Postep.Linia1, u"Writing the order"_s);
    EXPECT_EQ(Komunikaty.back().Tytul, u"Order"_s);
    EXPECT_EQ(Komunikaty.back().Tekst, u"Done.\r\n"_s);
    // With an empty set the call gives false and a message that nothing is marked, and no dialog
    // script has to be registered for it.
    EXPECT_FALSE(TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku::PokazIWykonaj(&Wykazy(), TMacSetOfIntegers()));
    EXPECT_EQ(Komunikaty.back().Tekst, u"Nothing marked."_s);
}

TEST_P(GrupowaZmianaGastronomiiTest, PrintersAreLockedByGroup15AndStampTheShopsAtHeadOffice)
{
    const int wolny = DodajTowar(u"1"_s);
    const int centralny = DodajTowar(u"2"_s, {{u"CKU"_s, u"C2"_s}});
    // With this setting at 2 a shop may not change the printers of a goods that has a CKU, while
    // one without a CKU stays open to it.
    UstawKonfiguracje(u"ReplTow"_s, u"NrDrukarki"_s, u"2"_s);
    auto sklep = Sklep();
    // Locked goods don't stop the run: they are left out with a warning as the first message, the
    // rest is written and the result is still true.
    EXPECT_TRUE(Drukarki(*sklep, Zbior(wolny, 2), {2}));
    EXPECT_EQ(Stan(wolny, 29), u"2/1/2"_s);
    EXPECT_EQ(Stan(centralny, 29), u"-/0/-"_s);
    EXPECT_TRUE(Komunikaty.front().Tekst.startsWith(
        u"Zaznaczono towary, dla których centrala sieci narzuca numer drukarki kuchennej."_s));

    // The shop's flag row has to exist before the head office run, which then fills its
    // ZmianaIstotna.
    Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) values (7, :T)"_s, {{u"T"_s, wolny}});
    auto centrala = Centrala();
    // Printer 5 differs from the 2 written above; the same list again would have the goods
    // skipped.
    EXPECT_TRUE(Drukarki(*centrala, Zbior(wolny, 1), {5}));
    EXPECT_EQ(Liczba(u"select count(*) from SklepFlagi where ZmianaIstotna is not null"_s), 1);
}

TEST_P(GrupowaZmianaGastronomiiTest, PrintOrderWritesEveryUnlockedGoodsAndLeavesTowarAlone)
{
    // The three goods cover an equal order (1 has 3), a different one (2 has 5) and none at all (3
    // has no row).
    Towary(3);
    Notatka(1, 134, u"3"_s);
    Notatka(2, 134, u"5"_s);
    Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) values (7, 1)"_s);
    auto centrala = Centrala();

    // 3 over a 3 too: nothing is skipped; no question, only the password.
    EXPECT_TRUE(Kolejnosc(*centrala, Zbior(1, 3), 3));
    EXPECT_EQ(Weryfikacje, 1);
    for (int id : {1, 2, 3})
        EXPECT_EQ(Stan(id, 134), u"3/1/-"_s) << id;
    EXPECT_EQ(Teksty(), QStringList{u"Operacja zakończona.\r\n"_s});
    EXPECT_EQ(Komunikaty.back().Tytul, u"Grupowa zmiana - domyślna kolejność wydruku"_s);
    // Goods 1 is logged too although its order stays 3, whereas the printers' change logs only
    // goods whose list differs.
    EXPECT_EQ(Zmiany(9).size(), 3);
    // Neither the goods nor the shop's flag row gets a change mark, even at head office. That sets
    // this change apart from the printers' one, which does stamp the shop's row.
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Zmiana is not null or ZmianaIstotna is not null"_s),
              0);
    EXPECT_EQ(
        Liczba(u"select count(*) from SklepFlagi where Zmiana is not null or ZmianaIstotna is not null"_s),
        0);

    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    towar->Wczytaj(2);
    EXPECT_EQ(towar->PodajKolejnoscWydruku(), 3);

    // "<nie wybrano>" takes the rows away and still logs every goods.
    EXPECT_TRUE(Kolejnosc(Wykazy(), Zbior(1, 2), 0));
    EXPECT_EQ(Stan(1, 134), u"-/0/-"_s);
    EXPECT_EQ(Stan(2, 134), u"-/0/-"_s);
    EXPECT_EQ(Stan(3, 134), u"3/1/-"_s);
    // The log adds up over both runs: 3 entries from the first and 2 from the second.
    EXPECT_EQ(Zmiany(9).size(), 5);
}

// Counts its batches and fails the one named.
class KolejnoscZAwaria : public TQORGrupowaZmianaDomyslnaKolejnoscWydruku
{
public:
    using TQORGrupowaZmianaDomyslnaKolejnoscWydruku::TQORGrupowaZmianaDomyslnaKolejnoscWydruku;
    // Sizes of the batches in the order they came. The size is noted before the write, so a batch
    // that fails is listed too.
    std::vector<int> Paczki;
    // Number of the batch to fail, counted from 1; -1 never matches, so no batch fails.
    int Awaria = -1;
    void ZapiszPaczke(const TMacSetOfIntegers& paczka) override
    {
        Paczki.push_back(paczka.GetCount());
        // The base class writes first and the exception follows, so the failing batch has its rows
        // in the table when the run breaks off, and the rollback has to remove those as well.
        TQORGrupowaZmianaDomyslnaKolejnoscWydruku::ZapiszPaczke(paczka);
        if (int(Paczki.size()) == Awaria)
            throw std::runtime_error("awaria");
    }
};

TEST_P(GrupowaZmianaGastronomiiTest, PrintOrderGoesInBatchesOf250InOneTransaction)
{
    // The smallest number that needs a second batch: 250 and 1.
    Towary(251);
    const TMacSetOfIntegers zaznaczone = Zbior(1, 251);
    KolejnoscZAwaria zawodna(zaznaczone, &Wykazy());
    zawodna.Awaria = 2;
    zawodna.Kolejnosc = 2;
    // The callback stands in for the dialog and confirms at once. The result is true although the
    // run fails, so failure shows only in the messages and the data.
    EXPECT_TRUE(zawodna.PokazIWykonaj([] { return true; }));
    EXPECT_EQ(zawodna.Paczki, (std::vector<int>{250, 1}));
    // The 250 rows of the first batch, which went through, are gone as well, and so are the log
    // entries.
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 134"_s), 0);
    EXPECT_EQ(Zmiany(9).size(), 0);
    EXPECT_EQ(Teksty(), (QStringList{u"awaria"_s, u"Operacja została przerwana!\r\n"_s}));

    // A fresh object, because Paczki would go on counting from the failed run. The same goods now
    // go through, so the broken run left nothing that blocks the next.
    KolejnoscZAwaria zmiana(zaznaczone, &Wykazy());
    zmiana.Kolejnosc = 2;
    EXPECT_TRUE(zmiana.PokazIWykonaj([] { return true; }));
    EXPECT_EQ(zmiana.Paczki, (std::vector<int>{250, 1}));
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 134 and Tekst = '2'"_s), 251);
}

TEST_P(GrupowaZmianaGastronomiiTest, AllLockedPrintOrderWarnsUnderUwagaAndStops)
{
    DodajTowar(u"1"_s, {{u"CKU"_s, u"C1"_s}});
    // One setting locks the print order for the goods with a CKU and the other leaves its printers
    // open, so the two runs below must end differently on the same goods.
    UstawKonfiguracje(u"ReplTow"_s, u"GstrDomKolWydr"_s, u"2"_s);
    UstawKonfiguracje(u"ReplTow"_s, u"NrDrukarki"_s, u"0"_s);
    auto sklep = Sklep();
    const TMacSetOfIntegers zaznaczone = Zbior(1, 1);
    TQORGrupowaZmianaDomyslnaKolejnoscWydruku zmiana(zaznaczone, sklep.get());
    bool pokazano = false;
    // When no goods is left after the lock, the run throws before it calls the callback, so no
    // dialog would open; pokazano would have turned true inside it.
    EXPECT_THROW(zmiana.PokazIWykonaj([&] { return pokazano = true; }), EQORPrzerwanie);
    EXPECT_FALSE(pokazano);
    ASSERT_EQ(Komunikaty.size(), 2u);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Towary z centralną blokadą"_s);
    EXPECT_EQ(Komunikaty[1].Tekst,
              u"Wszystkie zaznaczone towary mają zablokowaną zmianę domyślnej kolejności wydruku"_s);
    EXPECT_EQ(Komunikaty[1].Tytul, u"Uwaga"_s);

    // The printers' lock group plays no part in the order: unlocked for printers, still locked here.
    TQORGrupowaZmianaDrukarkiKuchennej drukarki(zaznaczone, sklep.get());
    // Filled directly, as no dialog fills it here.
    drukarki.NoweNumery.Add(1);
    EXPECT_TRUE(drukarki.PokazIWykonaj([] { return true; }));
    EXPECT_EQ(Stan(1, 29), u"1/1/1"_s);
}

// The refused password keeps the dialog open; nothing is written.
TEST_P(GrupowaZmianaGastronomiiTest, ARefusedPasswordKeepsTheDialogOpen)
{
    Towary(1);
    HasloPrzyjete = false;
    bool otwarte = false;
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku>(
        [&](TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku& okno) {
            okno.CbGastroDomyslnaKolejnoscWydruku->setCurrentIndex(4);
            okno.PodajStatBar()->ButtonByName(u"Ok"_s).DoClick();
            // Read inside the script, right after OK, because the dialog is closed by the time
            // PokazIWykonaj returns. The cancel that follows is needed to let that call return at
            // all.
            otwarte = okno.isVisible();
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
    EXPECT_FALSE(TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku::PokazIWykonaj(&Wykazy(), Zbior(1, 1)));
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(Weryfikacje, 1);
    EXPECT_EQ(Liczba(u"select count(*) from Notatki"_s), 0);
}

// The goods windows' start-up puts both behind their menu items; the print order's item is never shown, so
// the registered operation is called.
TEST_P(GrupowaZmianaGastronomiiTest, TheMenuItemsOpenTheirDialogs)
{
    ZarejestrujOknaTowarow();
    const int towId = DodajTowar(u"1"_s);
    auto lista = Lista();
    // The print order ends with a message instead of its dialog when nothing is marked, so the
    // list needs a goods.
    lista->ZaznaczoneTowary.Add(towId);
    QStringList otwarte;
    // Takes the base class of both dialogs, so one script serves the two; it notes the title and
    // cancels, and nothing is written.
    auto zamknij = [&](TFmQORGrupowaZmianaBase& okno) {
        otwarte << okno.windowTitle();
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    };
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaDrukarkiKuchennej>(zamknij);
    lista->AkcjaGrupowaClick(agZmianaDrukarkiKuchennej);
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku>(zamknij);
    TDmQORListaTowarow::PodajOperacje(agGastroDomyslnaKolejnoscWydruku)(*lista);
    EXPECT_EQ(otwarte, (QStringList{u"Grupowa zmiana numeru drukarki kuchennej"_s,
                                    u"Grupowa zmiana - domyślna kolejność wydruku"_s}));
    // The operations are registered with the class and not with this list, so they would stay in
    // force for later tests unless they are emptied here.
    for (int akcja : {agZmianaDrukarkiKuchennej, agGastroDomyslnaKolejnoscWydruku})
        TDmQORListaTowarow::UstawOperacje(akcja, {});
}

} // namespace
