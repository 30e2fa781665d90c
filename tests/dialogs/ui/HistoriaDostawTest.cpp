/*
 * Tests of a goods item's receipt history: which document lines it lists, how the current stock is
 * spread over them, and how the window presents them. The fixture stores one goods item, Dokument
 * writes documents straight into the tables, Stan sets the stock, and Wczytane loads the history
 * and turns it into short strings such as "PZ 4 4/2". Window tests hand their checks to
 * PodczasOkna before the call that opens the window, because the handler also has to close it.
 * Sorting is tested on rows built in memory.
 */
#include "dialogs/QORHistoriaDostaw.h"
#include "dialogs/ui/FmQORHistoriaDostaw.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QLabel>

namespace
{

// Receipts of one goods item on each engine: documents dated by days before today.
class HistoriaDostaw : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        // A skip in the base SetUp leaves only that function, so it has to be asked about here;
        // otherwise the statements below would still run for a skipped test.
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        // The window's title shows this number of days. Wczytane passes its own 30 to
        // PoczatekOkresu, so the two have to be changed together.
        Parametr(u"DniHistoriiDostaw"_s, u"30"_s);
        TowId = Zapisany(u"501"_s);
        MagId = Liczba(u"select MagId from Magazyn where Nazwa = 'Sklep'"_s);
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Skrot) values ('Hurtownia Alfa', 'ALFA')"_s);
        KontrId = Baza().PobierzAutoId();
    }
    // Sets the stock and rereads the goods, because Wczytane takes the stock from the loaded T(),
    // which would otherwise still hold the old one. This is an update, so the Istw row for the
    // goods and the warehouse must exist already.
    void Stan(const char* stan)
    {
        Baza().ExecSQL(u"update Istw set StanMag = :S where TowId = :T and MagId = :M"_s,
                       {{u"S"_s, QString::fromLatin1(stan)}, {u"T"_s, TowId}, {u"M"_s, MagId}});
        T().Wczytaj(TowId);
    }
    // A negative argument gives a day in the future. The hour is fixed, so two documents of one
    // day have equal dates and only KolejnyWDniu can order them.
    static QString Dzien(int dniTemu)
    {
        return QDate::currentDate().addDays(-dniTemu).toString(u"yyyy-MM-dd"_s) + u" 10:00:00"_s;
    }
    // A document with one line of the goods; returns the document's id.
    int Dokument(int typDok, int dniTemu, const QString& nr, const char* plus, const char* minus = "0",
                 int typPoz = 0, int aktywny = 1, int kolejny = 1)
    {
        // The quantity a test expects is plus less minus: "0" and "2" give a line of -2.
        // Quantities travel as text, so 1.5 is never rounded through a floating-point number.
        Baza().ExecSQL(u"insert into Dok (TypDok, MagId, Data, KolejnyWDniu, NrDok, Aktywny) "
                       "values (:Typ, :M, :D, :K, :Nr, :A)"_s,
                       {{u"Typ"_s, typDok},
                        {u"M"_s, MagId},
                        {u"D"_s, Dzien(dniTemu)},
                        {u"K"_s, kolejny},
                        {u"Nr"_s, nr},
                        {u"A"_s, aktywny}});
        // Read before the line is inserted, since it is the id of the latest insert that is wanted
        // and the next insert may replace it.
        const int dok = Baza().PobierzAutoId();
        Baza().ExecSQL(
            u"insert into PozDok (DokId, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab, CenaDet, "
            "Kolejnosc) values (:D, :T, :TP, :P, :Mi, 10, 15, 1)"_s,
            {{u"D"_s, dok},
             {u"T"_s, TowId},
             {u"TP"_s, typPoz},
             {u"P"_s, QString::fromLatin1(plus)},
             {u"Mi"_s, QString::fromLatin1(minus)}});
        return dok;
    }
    // Loads the history afresh on each call. The opening balance limit is worked out from the
    // database every time, so a test can add such a document between two calls and see the period
    // change.
    QStringList Wczytane(bool przedBO = false)
    {
        TQORHistoriaDostaw h;
        const TDateTime bo = TQORHistoriaDostaw::UstalGraniceBO(&Wykazy());
        EXPECT_TRUE(h.Wczytaj(Baza(), TowId, TQORHistoriaDostaw::PoczatekOkresu(30, bo, przedBO),
                              T().PodajStanLaczny(), bo, nullptr));
        return Opis(h);
    }
    // One string a row: number, quantity, slash, then the part still in stock. A dash stands for a
    // row without that value, which differs from 0, a receipt with nothing left.
    static QStringList Opis(const TQORHistoriaDostaw& h)
    {
        QStringList w;
        for (const TDostawaTowaru& d : h.PodajDostawy())
            w << d.NrDok + u' ' + d.Ilosc.ToShortString() + u'/' +
                     (d.Pozostalo ? d.Pozostalo->ToShortString() : u"-"_s);
        return w;
    }

    // Filled in by SetUp; they keep -1 when the test is skipped.
    int TowId = -1;
    int MagId = -1;
    int KontrId = -1;
};

TRELVO_NA_OBU_SILNIKACH(HistoriaDostaw);

TEST_P(HistoriaDostaw, TheStockIsSpreadOverTheReceiptsFromTheNewest)
{
    // With 7 in stock the newest receipt, PZ 5, keeps all its 5, PZ 4 gets the other 2 of its 4,
    // and PZ 3 gets 0. The negative lines RW 2 and ZW 1 take no share and show a dash.
    Dokument(2, 3, u"PZ 3"_s, "3");
    Dokument(2, 2, u"PZ 4"_s, "4");
    Dokument(4, 1, u"ZW 1"_s, "0", "1");
    // Same day as ZW 1 but second in it, so it is listed above ZW 1: the order within a day is
    // newest first as well.
    Dokument(2, 1, u"PZ 5"_s, "5", "0", 0, 1, 2);
    Dokument(10, 0, u"RW 2"_s, "0", "2", 7);
    Stan("7");
    EXPECT_EQ(Wczytane(),
              (QStringList{u"RW 2 -2/-"_s, u"PZ 5 5/5"_s, u"ZW 1 -1/-"_s, u"PZ 4 4/2"_s, u"PZ 3 3/0"_s}));
    Stan("0");
    EXPECT_EQ(Wczytane(),
              (QStringList{u"RW 2 -2/-"_s, u"PZ 5 5/0"_s, u"ZW 1 -1/-"_s, u"PZ 4 4/0"_s, u"PZ 3 3/0"_s}));
    // More stock than was received: 100 less 5 and 4 leaves 91 for PZ 3, yet a receipt never shows
    // more than its own 3.
    Stan("100");
    EXPECT_EQ(Wczytane().last(), u"PZ 3 3/3"_s);
}

TEST_P(HistoriaDostaw, ThePeriodIsTheConfiguredDaysCutBackToTheLatestOpeningBalance)
{
    // Both edges of the period: 31 days back is out and 30 is in. The types and the inactive flag
    // are tested inside the period, at 5 days, so that only they can keep those rows out.
    Dokument(2, 31, u"za stary"_s, "1");
    Dokument(2, 30, u"pierwszy dzień"_s, "1");
    Dokument(2, 20, u"przed BO"_s, "1");
    Dokument(5, 5, u"inny typ"_s, "1");
    Dokument(2, 5, u"nieaktywny"_s, "1", "0", 0, 0);
    // Dated two days ahead; the period has no upper end, so it is listed.
    Dokument(2, -2, u"jutrzejszy"_s, "1");
    EXPECT_EQ(Wczytane(), (QStringList{u"jutrzejszy 1/0"_s, u"przed BO 1/0"_s, u"pierwszy dzień 1/0"_s}));
    // An opening balance 10 days back moves the start of the period from day 30 to day 10, which
    // drops the rows of 20 and 30 days ago.
    Baza().ExecSQL(u"insert into Dok (TypDok, MagId, Data, Aktywny) values (14, :M, :D, 1)"_s,
                   {{u"M"_s, MagId}, {u"D"_s, Dzien(10)}});
    EXPECT_EQ(Wczytane(), (QStringList{u"jutrzejszy 1/0"_s}));
    EXPECT_EQ(Wczytane(true).size(), 3) << "the flag allows history before the opening balance";
}

// Records the percentages the filling reports.
class PostepProcentow : public TPostep
{
public:
    void UstawTekst1(const QString&) override {}
    void UstawTekst2(const QString&) override {}
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int procent) override { Procenty << procent; }
    bool CzyPrzerwac() override { return false; }
    // Runs the code in place: the test calls the filling directly, with no worker thread to switch
    // from.
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
    QList<int> Procenty;
};

// Without an opening balance the scale starts on the day of the first document of any kind, not on the
// period's first day; every 50th line reports its place on that scale.
TEST_P(HistoriaDostaw, TheProgressScaleStartsOnTheFirstDocumentsDay)
{
    // Not a receipt, so it never becomes a row, but it is the oldest document and sets the start
    // of the scale at 100 days ago.
    Dokument(5, 100, u"inny typ"_s, "1");
    for (int i = 0; i < 50; ++i)
        Dokument(2, 10, u"PZ %1"_s.arg(i), "1");
    Dokument(2, 0, u"dzisiejszy"_s, "1");
    TFmQORHistoriaDostaw okno(nullptr, T());
    PostepProcentow postep;
    ASSERT_TRUE(okno.WypelnijHistorie(postep));
    EXPECT_EQ(okno.PodajHistorie().PodajDostawy().size(), 51u);
    EXPECT_EQ(postep.Procenty, (QList<int>{0, 100, 90}));
}

TEST_P(HistoriaDostaw, ALineShowsItsSupplierInvoiceAndComments)
{
    const int dok = Dokument(2, 1, u"PZ 1"_s, "2");
    Baza().ExecSQL(u"insert into DokKontr (DokId, KontrId) values (:D, :K)"_s,
                   {{u"D"_s, dok}, {u"K"_s, KontrId}});
    // Two invoices settle the same receipt. The history must still have one row, carrying one of
    // the two numbers, which the size check below guards.
    for (const char* nr : {"FV 9", "FV 2"}) {
        Baza().ExecSQL(u"insert into Dok (TypDok, Data, NrDok, Aktywny) values (33, :D, :N, 1)"_s,
                       {{u"D"_s, Dzien(0)}, {u"N"_s, QString::fromLatin1(nr)}});
        // The invoice's id is read while the arguments are built, before this insert runs, so it
        // is still the one from the Dok insert above.
        Baza().ExecSQL(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (:F, 1, :D)"_s,
                       {{u"F"_s, Baza().PobierzAutoId()}, {u"D"_s, dok}});
    }
    // Kolejnosc 1 ties the text to the line that Dokument wrote with the same number. Znaczenie
    // decides the field: 0 fills Komentarz1 and 13 fills Komentarz2.
    Baza().ExecSQL(
        u"insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (:D, 1, 0, 'partia A')"_s,
        {{u"D"_s, dok}});
    Baza().ExecSQL(u"insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (:D, 1, 13, 'uwagi')"_s,
                   {{u"D"_s, dok}});
    TQORHistoriaDostaw h;
    ASSERT_TRUE(h.Wczytaj(Baza(), TowId, TQORHistoriaDostaw::PoczatekOkresu(30, TDateTime(), false),
                          Currency(), TDateTime(), nullptr));
    ASSERT_EQ(h.PodajDostawy().size(), 1u);
    const TDostawaTowaru& d = h.PodajDostawy()[0];
    EXPECT_EQ(d.Kontrahent, u"Hurtownia Alfa"_s);
    EXPECT_EQ(d.Skrot, u"ALFA"_s);
    EXPECT_EQ(d.Faktura, u"FV 2"_s);
    EXPECT_EQ(d.Komentarz1, u"partia A"_s);
    EXPECT_EQ(d.Komentarz2, u"uwagi"_s);
}

// A document linked to two contractors lists each of its lines under both, and the stock is spread over the
// line once. Our schema keys DokKontr by the document alone; the test makes a table keyed
// by both columns, so that a document can have two.
TEST_P(HistoriaDostaw, ADocumentOfTwoContractorsGivesTwoRowsALineCountedOnce)
{
    // The order matters: the name DokKontr is free for the renamed table only after the old one is
    // dropped.
    for (const char* sql : {"create table DokKontrPary (DokId INTEGER NOT NULL, KontrId INTEGER NOT NULL, "
                            "PRIMARY KEY (DokId, KontrId))",
                            "drop table DokKontr", "alter table DokKontrPary rename to DokKontr"})
        Baza().ExecSQL(QString::fromLatin1(sql));
    Dokument(2, 2, u"PZ 4"_s, "4");
    const int dok = Dokument(2, 1, u"PZ 5"_s, "5");
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Skrot) values ('Hurtownia Beta', 'BETA')"_s);
    const int beta = Baza().PobierzAutoId();
    // Beta is linked first although Alfa is expected first below, so the order of the rows cannot
    // come from the order of the inserts.
    for (int k : {beta, KontrId})
        Baza().ExecSQL(u"insert into DokKontr (DokId, KontrId) values (:D, :K)"_s,
                       {{u"D"_s, dok}, {u"K"_s, k}});
    Stan("7");
    // Both rows of PZ 5 show 5 of 5, but the stock falls by 5 once: 7 - 5 leaves 2 for PZ 4.
    // Counting the line twice would leave it 0.
    EXPECT_EQ(Wczytane(), (QStringList{u"PZ 5 5/5"_s, u"PZ 5 5/5"_s, u"PZ 4 4/2"_s}));
    TQORHistoriaDostaw h;
    ASSERT_TRUE(h.Wczytaj(Baza(), TowId, TQORHistoriaDostaw::PoczatekOkresu(30, TDateTime(), false),
                          Currency(), TDateTime(), nullptr));
    QStringList dostawcy;
    for (const TDostawaTowaru& d : h.PodajDostawy())
        dostawcy << d.Skrot;
    EXPECT_EQ(dostawcy, (QStringList{u"ALFA"_s, u"BETA"_s, u""_s}));
}

// Each column sorts ascending with ties newest first; a second click turns the whole order round.
TEST(HistoriaDostawSortowanie, EveryColumnSortsWithTiesNewestFirst)
{
    // Builds one row of January 2026. The net price repeats the quantity, so both columns expect
    // the same order; the contractor is read as UTF-8 because of the Ż.
    auto dostawa = [](int dzien, const char* nr, const char* ilosc, std::optional<int> pozostalo,
                      const char* kontrahent) {
        TDostawaTowaru d;
        d.Data = TDateTime::EncodeDate(2026, 1, dzien);
        d.NrDok = QString::fromLatin1(nr);
        d.Ilosc = *Currency::FromString(QString::fromLatin1(ilosc));
        if (pozostalo)
            d.Pozostalo = Currency::FromInt(*pozostalo);
        d.CenaPoRab = d.Ilosc;
        d.Kontrahent = QString::fromUtf8(kontrahent);
        return d;
    };
    // Rows by their numbers after the first and the second sort. In Ilosc, a and b tie at 1 and b,
    // a day newer, comes first. By date the first order is newest first, and a and d, of the same
    // day, keep their places relative to each other both ways.
    const struct {
        int Kolumna;
        const char* Kolejnosc;
        const char* Odwrotnie;
    } przypadki[] = {
        {TQORHistoriaDostaw::kData, "c b a d", "a d b c"},
        {TQORHistoriaDostaw::kNrDok, "a b c d", "d c b a"},
        {TQORHistoriaDostaw::kIlosc, "d b a c", "c a b d"},
        // An empty cell sorts before 0.
        {TQORHistoriaDostaw::kPozostalo, "b d c a", "a c d b"},
        {TQORHistoriaDostaw::kCenaNetto, "d b a c", "c a b d"},
        // Letter case does not count.
        {TQORHistoriaDostaw::kKontrahent, "b a c d", "d c a b"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Kolumna);
        // A new history for every column, so the direction reached in one case does not carry over
        // to the next.
        TQORHistoriaDostaw h;
        h.PodajDostawy() = {dostawa(3, "c", "2", 1, "beta"), dostawa(2, "b", "1", std::nullopt, "Alfa"),
                            dostawa(1, "a", "1", 2, "alfa"), dostawa(1, "d", "-1", std::nullopt, "Żuk")};
        auto kolejnosc = [&h] {
            QStringList l;
            for (const TDostawaTowaru& d : h.PodajDostawy())
                l << d.NrDok;
            return l.join(u' ');
        };
        // Moves the sorting off the date first. Rows start out sorted by date, newest first, so a
        // date sort straight away would count as the second click; the window test below shows
        // this, where one such sort puts the oldest row on top.
        if (p.Kolumna == TQORHistoriaDostaw::kData)
            h.Sortuj(TQORHistoriaDostaw::kNrDok);
        h.Sortuj(p.Kolumna);
        EXPECT_EQ(kolejnosc().toStdString(), p.Kolejnosc);
        h.Sortuj(p.Kolumna);
        EXPECT_EQ(kolejnosc().toStdString(), p.Odwrotnie);
    }
}

// The goods' name heads the window whole, however long: the window widens for it up to the screen, and a name
// longer than the screen ends in an ellipsis and shows whole in its tip.
TEST_P(HistoriaDostaw, TheGoodsNameHeadsTheWindowWholeOrShortenedWithItsTip)
{
    TFmQORHistoriaDostaw::Zarejestruj();
    Dokument(2, 2, u"PZ 1"_s, "4");
    for (const QString& nazwa : {QString(60, u'x'), QString(120, u'W')}) {
        T().UstawNazwe(nazwa);
        // Set inside the handler and checked after the call; without it a window that never opened
        // would pass, as none of the checks inside would run.
        bool pokazane = false;
        OknaTestowe::PodczasOkna<TFmQORHistoriaDostaw>([&](TFmQORHistoriaDostaw& okno) {
            pokazane = true;
            // Lets the pending layout and resizing finish before anything is measured.
            QApplication::processEvents();
            EXPECT_LE(okno.width(), 1280);
            EXPECT_GT(SprawdzKontrolki(okno), 0);
            const bool cala = okno.PanTowar->text() == nazwa;
            EXPECT_EQ(okno.PanTowar->toolTip(), cala ? QString() : nazwa);
            // The 60 narrow letters have to fit and the 120 wide ones must not, so both branches
            // are exercised.
            EXPECT_EQ(cala, nazwa.size() == 60);
            if (!cala) {
                EXPECT_TRUE(okno.PanTowar->text().endsWith(u'…'));
                ZachowajZdjecie(okno, u"historia_dostaw_dluga_nazwa"_s);
            }
            okno.PodajStatBar()->ButtonByName(u"Powrot"_s).DoClick();
        });
        TUslugiKartyTowaru::Biezace().OknaPomocnicze->PokazHistorieDostaw(T(), false);
        EXPECT_TRUE(pokazane);
    }
}

TEST_P(HistoriaDostaw, TheCardOpensTheWindowNewestFirstAndAStopOpensNone)
{
    TFmQORHistoriaDostaw::Zarejestruj();
    Dokument(2, 2, u"PZ 1"_s, "4");
    Dokument(2, 1, u"PZ 2"_s, "1.5");
    // Spread from the newest: PZ 2 takes 1.5 and leaves 3.5 of the 5 for PZ 1, which received 4.
    // The expected rows below show quantities with three decimals and the price with two.
    Stan("5");
    QStringList pokazane;
    OknaTestowe::PodczasOkna<TFmQORHistoriaDostaw>([&](TFmQORHistoriaDostaw& okno) {
        pokazane << okno.windowTitle() << okno.PanTowar->text();
        for (int w = 0; w < okno.GrHistoria->GetRowCount(); ++w)
            pokazane << okno.PodajTekst(TQORHistoriaDostaw::kNrDok, w) + u' ' +
                            okno.PodajTekst(TQORHistoriaDostaw::kIlosc, w) + u' ' +
                            okno.PodajTekst(TQORHistoriaDostaw::kPozostalo, w) + u' ' +
                            okno.PodajTekst(TQORHistoriaDostaw::kCenaNetto, w);
        okno.Sortuj(TQORHistoriaDostaw::kData);
        pokazane << okno.PodajTekst(TQORHistoriaDostaw::kNrDok, 0);
        EXPECT_EQ(okno.HdHistoria->GetSections().GetItem(0)->GetSecondImageIndex(), 11);
        okno.PodajStatBar()->ButtonByName(u"Powrot"_s).DoClick();
    });
    TUslugiKartyTowaru::Biezace().OknaPomocnicze->PokazHistorieDostaw(T(), false);
    EXPECT_EQ(pokazane, (QStringList{u"Historia dostaw towaru - ostatnich 30 dni"_s, u"Towar 501"_s,
                                     u"PZ 2 1,500 1,500 10,00"_s, u"PZ 1 4,000 3,500 10,00"_s, u"PZ 1"_s}));

    // The progress window reports the stop as its "Przerwij" does.
    class TPrzerwany : public TPostep
    {
    public:
        void UstawTekst1(const QString&) override {}
        void UstawTekst2(const QString&) override {}
        void UstawTekst3(const QString&) override {}
        void UstawProcent(int) override {}
        bool CzyPrzerwac() override { return true; }
        void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
    };
    // Stands in for the runner that shows the progress window. Only the interruption becomes
    // false; other exceptions pass through and fail the test instead of looking like a stop.
    UstawWykonawcePostepu([](TDmQORWDWykazy*, bool, const QList<QPixmap>*, const TOperacjaZPostepem& op) {
        TPrzerwany p;
        try {
            op(p);
        } catch (const EQORPrzerwanie&) {
            return false;
        }
        return true;
    });
    bool pokazano = false;
    OknaTestowe::PodczasOkna<TFmQORHistoriaDostaw>(
        [&](TFmQORHistoriaDostaw& okno) {
            pokazano = true;
            okno.PodajStatBar()->ButtonByName(u"Powrot"_s).DoClick();
        },
        200);
    TUslugiKartyTowaru::Biezace().OknaPomocnicze->PokazHistorieDostaw(T(), false);
    UstawWykonawcePostepu({});
    // Events run on for a while before the flag is checked, so that a window opened late would
    // still be noticed.
    QTest::qWait(300);
    EXPECT_FALSE(pokazano);
    // The handler is kept statically and outlives the test, so it is taken out here.
    TOknaPomocniczeTowaru::UstawPokazHistorieDostaw({});
}

} // namespace
