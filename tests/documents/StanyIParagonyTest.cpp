/*
 * Checks, against a test database, the stock buffered per warehouse, the quantities left on
 * positions of receipts and documents, and the contractor found for a tax number. The helpers
 * write rows with direct SQL, so the database changes without the cached objects being told, and
 * the tests look at when those read it again. A stock buffer loads on its first lookup, reloads
 * when an index entry is wrong and merges changed goods on Odswiez(false). Source positions are
 * filled by Doczytaj and kept until Wyczysc, so new links are seen after clearing, as Dostepne
 * does.
 */
#include "documents/BuforyStanowMag.h"
#include "documents/PozycjaCennikProducenta.h"
#include "documents/PozycjeParagonow.h"
#include "tests/documents/DokumentTest.h"

using namespace Qt::StringLiterals;

namespace
{

Currency Ile(double x)
{
    return Currency::FromDouble(x);
}

// A buffer whose index a test may spoil, as rows changed behind its back would.
class BuforZIndeksem : public TQORBuforStanuMag
{
public:
    using TQORBuforStanuMag::TQORBuforStanuMag;
    // Changes the row number held for a goods id and leaves the rows alone, so the entry can point
    // at another row or past the end.
    void PrzestawIndeks(int towId, int numer) { FIndeks[towId] = numer; }
};

class StanyIParagonyTest : public DokumentBazaTest
{
protected:
    void SetUp() override
    {
        DokumentBazaTest::SetUp();
        // A skip in the base SetUp leaves just that function, so it has to be tested here before
        // the database is used.
        if (IsSkipped())
            return;
        // The line texts and quantities come with the document lines; the links need them whoever adds them.
        Baza().ExecSQL(
            u"create table if not exists TekstPoz (DokId INTEGER NOT NULL, Kolejnosc INTEGER NOT NULL, "
            "Znaczenie INTEGER NOT NULL, Tekst VARCHAR(255))"_s);
        for (const QString& kolumna : {u"IloscPlus"_s, u"IloscMinus"_s}) {
            try {
                // Returns no rows: the query is there to fail when the column is missing, and the
                // handler then adds it.
                Baza().ExecSQL(u"select "_s + kolumna + u" from PozDok where 1 = 0"_s);
            } catch (const std::exception&) {
                Baza().ExecSQL(u"alter table PozDok add column "_s + kolumna +
                               u" NUMERIC(15,4) NOT NULL DEFAULT 0"_s);
            }
        }
    }

    int Towar(const QString& kod)
    {
        Baza().ExecSQL(u"insert into Towar (Kod, Nazwa) values (:K, :K)"_s, {{u"K"_s, kod}});
        return Baza().PobierzAutoId();
    }
    // Replaces the row, so it can be called again for the same goods. It leaves Towar.Zmiana
    // alone; tests that expect a merge to see the new quantity set that date themselves.
    void Stan(int magId, int towId, const char* stan)
    {
        Baza().ExecSQL(u"delete from Istw where MagId = :M and TowId = :T"_s,
                       {{u"M"_s, magId}, {u"T"_s, towId}});
        Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag) values (:M, :T, :S)"_s,
                       {{u"M"_s, magId}, {u"T"_s, towId}, {u"S"_s, QString::fromLatin1(stan)}});
    }
    // A document with one line taking `ilosc` of the source's position (a receipt's text names it one lower).
    int Linkujacy(int typ, bool aktywny, const QString& zrodlo, int id, int pozycja, double ilosc)
    {
        // The type is stored as given, so passing 10036 makes a waiting document of type 36.
        Baza().ExecSQL(u"insert into Dok (TypDok, Aktywny) values (:T, :A)"_s,
                       {{u"T"_s, typ}, {u"A"_s, aktywny ? 1 : 0}});
        const int dok = Baza().PobierzAutoId();
        Linia(dok, 1, ilosc);
        const int wTekscie = zrodlo == u"P"_s ? pozycja - 1 : pozycja;
        Baza().ExecSQL(
            u"insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (:D, 1, 11, :T)"_s,
            {{u"D"_s, dok}, {u"T"_s, u"%1;%2;%3;x;20240305;a;b"_s.arg(zrodlo).arg(id).arg(wTekscie)}});
        return dok;
    }
    void Linia(int dok, int kolejnosc, double ilosc)
    {
        Baza().ExecSQL(u"insert into PozDok (DokId, Kolejnosc, IloscPlus) values (:D, :K, :I)"_s,
                       {{u"D"_s, dok}, {u"K"_s, kolejnosc}, {u"I"_s, ilosc}});
    }
    // A negative parId lets the database number the receipt; a given one can make it share the id
    // of a document. Positions count from 1 in the order of the quantities.
    int Paragon(std::initializer_list<double> ilosci, int parId = -1)
    {
        if (parId < 0) {
            Baza().ExecSQL(u"insert into Paragon (NrPar) values ('1/24')"_s);
            parId = Baza().PobierzAutoId();
        } else {
            Baza().ExecSQL(u"insert into Paragon (ParId, NrPar) values (:P, '2/24')"_s, {{u"P"_s, parId}});
        }
        int k = 1;
        for (double ilosc : ilosci)
            Baza().ExecSQL(u"insert into PozPar (ParId, Kolejnosc, Ilosc) values (:P, :K, :I)"_s,
                           {{u"P"_s, parId}, {u"K"_s, k++}, {u"I"_s, ilosc}});
        return parId;
    }
    // What is left of positions 1..3 of the source for the target.
    std::vector<double> Dostepne(TDmQORDokument& cel, int id, bool zParagonu)
    {
        TQORPozycjeParagonow* p = cel.PodajPozycjeParagonow();
        // Doczytaj keeps a source it has already loaded, so without clearing, a second call would
        // return the quantities from before the latest links.
        p->Wyczysc();
        p->Doczytaj(id, zParagonu);
        std::vector<double> wynik;
        for (int k = 1; k <= 3; ++k) {
            Currency ilosc;
            p->PodajDostepnaIlosc(id, zParagonu, k, ilosc);
            wynik.push_back(ilosc.ToDouble());
        }
        return wynik;
    }
};

TRELVO_NA_OBU_SILNIKACH(StanyIParagonyTest);

TEST_P(StanyIParagonyTest, BufferLoadsOnItsFirstLookUpOnly)
{
    const int t1 = Towar(u"A"_s), t2 = Towar(u"B"_s);
    Stan(Magazyn(), t1, "10.5");
    Stan(Magazyn(), t2, "-3.0004");
    BuforZIndeksem bufor(Wykazy(), Magazyn());
    Currency stan;
    bool przeladowano = false;
    EXPECT_TRUE(bufor.PodajStan(t1, stan, przeladowano));
    EXPECT_EQ(stan, Ile(10.5));
    EXPECT_TRUE(przeladowano);
    // Written after the load, so the buffer must still answer with the old quantity, stored as
    // -3.0004 and read back as -3.
    Stan(Magazyn(), t2, "99");
    EXPECT_TRUE(bufor.PodajStan(t2, stan, przeladowano));
    EXPECT_EQ(stan, Ile(-3));
    EXPECT_FALSE(przeladowano);
    // An id missing from the index gives false and zero without a reload; it takes an entry that
    // does not fit its row to cause one.
    EXPECT_FALSE(bufor.PodajStan(t2 + 100, stan, przeladowano));
    EXPECT_EQ(stan, Currency());
    EXPECT_FALSE(przeladowano);

    // A stale index entry reloads once, then finds the row or gives up.
    bufor.PrzestawIndeks(t1, 1);
    EXPECT_TRUE(bufor.PodajStan(t1, stan, przeladowano));
    EXPECT_TRUE(przeladowano);
    EXPECT_EQ(stan, Ile(10.5));
    // The reload took in the whole warehouse, not just t1, so the 99 written earlier shows up now.
    EXPECT_TRUE(bufor.PodajStan(t2, stan, przeladowano));
    EXPECT_EQ(stan, Ile(99));
    Baza().ExecSQL(u"delete from Istw where TowId = :T"_s, {{u"T"_s, t1}});
    // Row 7 is past the end and the stock is gone from the database too, so the lookup reloads,
    // finds nothing and returns false.
    bufor.PrzestawIndeks(t1, 7);
    EXPECT_FALSE(bufor.PodajStan(t1, stan, przeladowano));
    EXPECT_TRUE(przeladowano);

    // A refresh merges the goods changed since the last one, new goods included.
    const int t3 = Towar(u"C"_s);
    Stan(Magazyn(), t3, "4");
    Stan(Magazyn(), t2, "50");
    // A merge picks goods by their change date. One this far ahead is later than the previous
    // refresh, however quickly the test runs.
    Baza().ExecSQL(u"update Towar set Zmiana = '2099-01-01 00:00:00' where TowId in (:A, :B)"_s,
                   {{u"A"_s, t2}, {u"B"_s, t3}});
    bufor.Odswiez(false);
    EXPECT_TRUE(bufor.PodajStan(t3, stan, przeladowano));
    EXPECT_EQ(stan, Ile(4));
    EXPECT_TRUE(bufor.PodajStan(t2, stan, przeladowano));
    EXPECT_EQ(stan, Ile(50));
    EXPECT_FALSE(przeladowano);
}

TEST_P(StanyIParagonyTest, BuffersPerWarehouseAndThePauseWhileLoading)
{
    Baza().ExecSQL(u"with recursive n(i) as (select 1 union all select i + 1 from n where i < 1001) "
                   "insert into Istw (MagId, TowId, StanMag) select 77, i, i from n"_s);
    TQORBuforyStanowMag bufory(Wykazy());
    TQORBuforStanuMag* b77 = bufory.PodajBufor(77);
    EXPECT_EQ(bufory.PodajBufor(77), b77);
    // Asking for a warehouse creates its buffer, so this line makes the second one. b77 is still
    // used afterwards, so adding a buffer must not move the existing ones.
    EXPECT_NE(bufory.PodajBufor(78), b77);
    EXPECT_EQ(bufory.PodajLiczbeBuforow(), 2);
    int pauzy = 0;
    b77->UstawPauze([&] { ++pauzy; });
    Currency stan;
    bool przeladowano = false;
    EXPECT_TRUE(bufory.PodajStan(77, 1001, stan, przeladowano));
    EXPECT_EQ(stan, Ile(1001));
    // 1001 rows give two pauses, which fits a pause after 500 and after 1000 rows when more
    // follow.
    EXPECT_EQ(pauzy, 2);
    // A warehouse without stock counts as loaded.
    EXPECT_FALSE(bufory.PodajStan(78, 1, stan, przeladowano));
    EXPECT_TRUE(przeladowano);
    EXPECT_FALSE(bufory.PodajStan(78, 1, stan, przeladowano));
    EXPECT_FALSE(przeladowano);

    // A merge counts its own rows: two changed goods merged into a buffer of 500 rows do not pause.
    const int a = Towar(u"A"_s), b = Towar(u"B"_s);
    // These 498 rows and the two goods make 500; ids from 100001 up keep clear of the goods' own.
    Baza().ExecSQL(u"with recursive n(i) as (select 1 union all select i + 1 from n where i < 498) "
                   "insert into Istw (MagId, TowId, StanMag) select 79, 100000 + i, i from n"_s);
    Stan(79, a, "1");
    Stan(79, b, "2");
    TQORBuforStanuMag* b79 = bufory.PodajBufor(79);
    pauzy = 0;
    b79->UstawPauze([&] { ++pauzy; });
    b79->Odswiez(true);
    Stan(79, a, "5");
    Baza().ExecSQL(u"update Towar set Zmiana = '2099-01-01 00:00:00' where TowId in (:A, :B)"_s,
                   {{u"A"_s, a}, {u"B"_s, b}});
    b79->Odswiez(false);
    EXPECT_TRUE(bufory.PodajStan(79, a, stan, przeladowano));
    EXPECT_EQ(stan, Ile(5));
    // The counter runs from before the full load, so zero covers both steps: a load of exactly 500
    // rows and a merge of two.
    EXPECT_EQ(pauzy, 0);
}

TEST_P(StanyIParagonyTest, ReceiptPositionsLeftAfterOtherDocuments)
{
    const int par = Paragon({2, 1, 5});
    Linkujacy(36, true, u"P"_s, par, 1, 2);
    const int zwrot = Linkujacy(8, true, u"P"_s, par, 3, 1);
    Linkujacy(36, false, u"P"_s, par, 2, 1);
    Linkujacy(36, true, u"P"_s, par, 9, 1);
    auto faktura = Nowy();
    faktura->UstawTypDok(36);
    // Of 2, 1 and 5 the active invoice takes 2 from position 1 and the return 1 from position 3.
    // The inactive document on position 2 does not count, and the link to position 9, which the
    // receipt lacks, is ignored.
    EXPECT_EQ(Dostepne(*faktura, par, true), (std::vector<double>{0, 1, 4}));
    TQORPozycjeParagonow* p = faktura->PodajPozycjeParagonow();
    EXPECT_TRUE(p->CzyJestDostepnaIlosc(par, true));
    EXPECT_TRUE(p->CzyJestWykorzystanaIlosc(par, true));
    Currency ilosc;
    // The same id as a document is a separate source, not loaded here. Its position is not found,
    // yet the summaries below say that something is available and nothing used.
    EXPECT_FALSE(p->PodajDostepnaIlosc(par, false, 1, ilosc));
    EXPECT_TRUE(p->CzyJestDostepnaIlosc(par, false));
    EXPECT_FALSE(p->CzyJestWykorzystanaIlosc(par, false));

    // Loaded once: rows gone since are not seen until it is cleared.
    Baza().ExecSQL(u"delete from PozPar where ParId = :P"_s, {{u"P"_s, par}});
    p->Doczytaj(par, true);
    EXPECT_TRUE(p->PodajDostepnaIlosc(par, true, 3, ilosc));
    // Puts the same lines back, since the next Dostepne clears the positions and reads the receipt
    // afresh.
    Baza().ExecSQL(
        u"insert into PozPar (ParId, Kolejnosc, Ilosc) values (:P, 1, 2), (:P, 2, 1), (:P, 3, 5)"_s,
        {{u"P"_s, par}});

    // A return settled by a correction of an invoice to a receipt counts no more.
    Baza().ExecSQL(u"insert into Dok (TypDok, Aktywny) values (37, 1)"_s);
    const int korekta = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (:K, 1, :Z)"_s,
                   {{u"K"_s, korekta}, {u"Z"_s, zwrot}});
    EXPECT_EQ(Dostepne(*faktura, par, true), (std::vector<double>{0, 1, 5}));

    // A complaint counts complaints only.
    Linkujacy(24, true, u"P"_s, par, 2, 1);
    auto reklamacja = Nowy();
    reklamacja->UstawTypDok(24);
    // The invoice's 2 and the return's 1 are left out, so just the 1 taken from position 2 by the
    // other complaint is missing.
    EXPECT_EQ(Dostepne(*reklamacja, par, true), (std::vector<double>{2, 0, 5}));
}

// A waiting document (its type stored 10000 higher) has taken nothing of the receipt yet, and only an
// active correction of an invoice to a receipt of type 37 as stored settles a return.
TEST_P(StanyIParagonyTest, WaitingDocumentsTakeNothingYet)
{
    const int par = Paragon({2, 1, 5});
    Linkujacy(10036, true, u"P"_s, par, 1, 2);
    Linkujacy(10008, true, u"P"_s, par, 2, 1);
    const int zwrot = Linkujacy(8, true, u"P"_s, par, 3, 1);
    Linkujacy(10024, true, u"P"_s, par, 2, 1);
    auto faktura = Nowy();
    faktura->UstawTypDok(36);
    // Types 10036 and 10008 take nothing; the return stored as 8 does, so position 3 has 5 - 1 =
    // 4.
    EXPECT_EQ(Dostepne(*faktura, par, true), (std::vector<double>{2, 1, 4}));
    auto reklamacja = Nowy();
    reklamacja->UstawTypDok(24);
    EXPECT_EQ(Dostepne(*reklamacja, par, true), (std::vector<double>{2, 1, 5}));

    Baza().ExecSQL(u"insert into Dok (TypDok, Aktywny) values (10037, 1)"_s);
    const int korekta = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (:K, 1, :Z)"_s,
                   {{u"K"_s, korekta}, {u"Z"_s, zwrot}});
    auto druga = Nowy();
    druga->UstawTypDok(36);
    // The waiting correction 10037 does not settle the return, so position 3 stays at 4 instead of
    // going back to 5.
    EXPECT_EQ(Dostepne(*druga, par, true), (std::vector<double>{2, 1, 4}));
}

TEST_P(StanyIParagonyTest, ASavedInvoiceDoesNotCountItsOwnLinksAndSourcesStayApart)
{
    const int zrodlo = Zapisany(5);
    Linia(zrodlo, 1, 3);
    Linia(zrodlo, 2, 4);
    // The receipt gets the document's id, so a lookup by id alone would mix up the two sources.
    const int par = Paragon({6}, zrodlo);
    const int wlasny = Linkujacy(36, true, u"D"_s, zrodlo, 1, 2);
    Baza().ExecSQL(u"update Dok set MagId = :M, UzId = :U where DokId = :D"_s,
                   {{u"M"_s, Magazyn()}, {u"U"_s, Baza().GetUzId()}, {u"D"_s, wlasny}});
    Linkujacy(36, true, u"P"_s, par, 1, 1);

    auto nowa = Nowy();
    nowa->UstawTypDok(36);
    // For a new invoice the saved one's link counts, 3 - 2 = 1, and the receipt link under the
    // same id does not. The saved invoice, once loaded, gets its own 2 back and sees 3.
    EXPECT_EQ(Dostepne(*nowa, zrodlo, false)[0], 1);
    auto zapisana = Nowy();
    zapisana->Wczytaj(wlasny);
    EXPECT_EQ(Dostepne(*zapisana, zrodlo, false)[0], 3);
    // The receipt of the same id keeps its own positions and links.
    TQORPozycjeParagonow* p = zapisana->PodajPozycjeParagonow();
    // Loaded without clearing, so the receipt joins the document already held: it has 6 - 1 = 5
    // left, and position 2 of the document still has 4.
    p->Doczytaj(par, true);
    Currency ilosc;
    EXPECT_TRUE(p->PodajDostepnaIlosc(par, true, 1, ilosc));
    EXPECT_EQ(ilosc, Ile(5));
    EXPECT_TRUE(p->PodajDostepnaIlosc(zrodlo, false, 2, ilosc));
    EXPECT_EQ(ilosc, Ile(4));
}

TEST_P(StanyIParagonyTest, ProducerDataTakesTheLowerContractorOnce)
{
    auto kontrahent = [&](const char* nazwa, const char* nip, int aktywny, int osoba) {
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, NIP, Aktywny, Osoba) values (:N, :P, :A, :O)"_s,
                       {{u"N"_s, QString::fromUtf8(nazwa)},
                        {u"P"_s, QString::fromLatin1(nip)},
                        {u"A"_s, aktywny},
                        {u"O"_s, osoba}});
        return Baza().PobierzAutoId();
    };
    // Both active contractors have the same ten digits, with and without dashes. The first one
    // inserted has the lower id and is the one expected; the inactive one must not be found.
    const int pierwszy = kontrahent("Młyn", "526-000-12-46", 1, -1);
    kontrahent("Młyn bis", "5260001246", 1, 0);
    kontrahent("Stary", "111-111-11-11", 0, 0);

    struct Przypadek {
        QString Nip;
        int Id;
        QString Nazwa;
        bool Osoba, Nieokreslona;
    };
    for (const Przypadek& p : {Przypadek{u"PL 5260001246"_s, pierwszy, u"Młyn"_s, true, true},
                               {u"1111111111"_s, -1, QString(), false, false}}) {
        TQORPozycjaCennikProducenta pozycja;
        int pytania = 0;
        // Counts how often the text is asked for. The answer is kept in pozycja, so the second
        // call does not ask again, even when no contractor was found.
        auto tekst = [&] {
            ++pytania;
            return p.Nip;
        };
        QString nip, nazwa;
        int id = 0;
        // Both start as true, so the false expected for a missing contractor has to be written by
        // the call.
        bool nieokreslona = true, osoba = true;
        for (int wywolanie = 0; wywolanie < 2; ++wywolanie) {
            PodajKontrahentaPozycji(Wykazy(), pozycja, tekst, nip, id, nieokreslona, osoba, nazwa);
            EXPECT_EQ(nip, p.Nip);
            EXPECT_EQ(id, p.Id);
            EXPECT_EQ(nazwa, p.Nazwa);
            EXPECT_EQ(osoba, p.Osoba);
            EXPECT_EQ(nieokreslona, p.Nieokreslona);
        }
        EXPECT_EQ(pytania, 1);
    }
}

} // namespace
