/*
 * Checks how TQORImportParagonu reads receipts and which of their lines it offers to a target
 * document. Most cases set numbered parameters, build goods, a receipt and a target with the
 * fixture helpers, then call DoczytajParagon. They compare its result with the messages collected
 * in Komunikaty and the rows the import holds afterwards. Answers to questions must be in
 * Odpowiedzi before the call, and Komunikaty has to be cleared wherever messages are counted
 * again. Till receipts go through OdczytajParagon and a replaceable reader instead.
 */
#include "documents/PozycjeParagonow.h"
#include "tests/exchange/ImportParagonuTest.h"

using namespace Qt::StringLiterals;

namespace
{
// Adds nothing to the base. Its name becomes the googletest suite name, which keeps these cases
// apart from others built on ImportParagonuTest.
class OdczytParagonuTest : public ImportParagonuTest
{
};
TRELVO_NA_OBU_SILNIKACH(OdczytParagonuTest);

// One row of the date table. P312 goes into parameter 312, and Odpowiedz is the prepared answer,
// supplied even in rows where no question is expected.
struct TPrzypadekDat {
    const char* Opis;
    int P312;
    TDateTime DataCelu;
    TDateTime Sprzedaz;
    TDateTime DataParagonu;
    int Odpowiedz;
    bool Przyjety;
    int Flagi; // of the only message, 0 for none
};

TEST_P(OdczytParagonuTest, MonthAndAgeOfTheReceiptAgainstTheInvoice)
{
    const TDateTime marzec = TDateTime::EncodeDate(2024, 3, 31);
    // The age limit lies between the two neighbouring rows: 2024-03-31 less 90 days is 2024-01-01
    // and is read, less 91 days is 2023-12-31 and is refused. These rows set parameter 312 to 0 so
    // that the month check cannot decide the result first. In the last row the receipt is 400 days
    // older than the sale date, yet it passes because of the target's 2013 issue date.
    const TPrzypadekDat przypadki[] = {
        {"same month passes", 1, marzec, marzec, D(2024, 3, 1), TxTools::idYes, true, 0},
        {"other month asked, No refuses", 1, marzec, marzec, D(2024, 2, 29), TxTools::idNo, false, 0x134},
        {"other month asked, Yes reads", 1, marzec, marzec, D(2024, 2, 29), TxTools::idYes, true, 0x134},
        {"blocked month refuses", 2, marzec, marzec, D(2024, 2, 29), TxTools::idYes, false, 0x10},
        {"no month check", 0, marzec, marzec, D(2024, 2, 29), TxTools::idYes, true, 0},
        {"90 days pass", 0, marzec, marzec, marzec - 90, TxTools::idYes, true, 0},
        {"91 days refuse", 0, marzec, marzec, marzec - 91, TxTools::idYes, false, 0x30},
        {"issued before 2014 is not tested", 0, D(2013, 12, 31), marzec, marzec - 400, TxTools::idYes, true,
         0},
    };
    const int tow = Towar();
    for (const TPrzypadekDat& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Parametr(312, p.P312);
        // The messages are counted per row, so those of the previous row must go first.
        Komunikaty.clear();
        Odpowiedzi = {p.Odpowiedz};
        const int par = Paragon(p.DataParagonu, {{tow, "1", "5"}});
        auto cel = Cel(36, p.DataCelu);
        cel->UstawDateDod(p.Sprzedaz);
        TQORImportParagonu import(cel.get(), nullptr);
        EXPECT_EQ(import.DoczytajParagon(par, false, false), p.Przyjety);
        EXPECT_EQ(import.PodajLiczbePozycji(), p.Przyjety ? 1 : 0);
        // ASSERT rather than EXPECT, because the next check indexes the first message and must not
        // run on an empty list.
        ASSERT_EQ(Komunikaty.size(), p.Flagi == 0 ? 0u : 1u);
        if (p.Flagi != 0) {
            EXPECT_EQ(Komunikaty[0].Flagi, p.Flagi);
        }
    }
}

// The first import uses up the whole quantity of 2. The same receipt is then offered to three
// document types: 36 and 8 get a message and a refusal, while 24 still reads it.
TEST_P(OdczytParagonuTest, FullyTakenReceiptIsRefusedForInvoicesAndReturnsOnly)
{
    const int tow = Towar();
    const int par = Paragon(D(2024, 3, 20), {{tow, "2", "5"}});
    {
        auto pierwsza = Cel(36);
        TQORImportParagonu import(pierwsza.get(), nullptr);
        ASSERT_TRUE(import.DoczytajParagon(par, false, false));
        import.ZaznaczPozycjeDomyslnie();
        ASSERT_TRUE(import.WciagnijPozycje());
        // The invoice has to be saved before the loop, since the later imports are expected to
        // find the receipt already used up.
        pierwsza->Zapisz();
    }
    // Only the first element spells out std::pair. It fixes the element type of the list, and the
    // bare braces after it convert to that type.
    for (const auto& [typ, przyjety] : {std::pair{36, false}, {8, false}, {24, true}}) {
        SCOPED_TRACE(typ);
        Komunikaty.clear();
        auto cel = Cel(typ);
        TQORImportParagonu import(cel.get(), nullptr);
        EXPECT_EQ(import.DoczytajParagon(par, false, false), przyjety);
        if (!przyjety) {
            ASSERT_EQ(Komunikaty.size(), 1u);
            EXPECT_EQ(Komunikaty[0].Tytul, u"Brak dostępnych pozycji na paragonie"_s);
        }
    }
}

// Goes through three states of one receipt: the question answered No, the question answered Yes
// with part of the quantity taken, and a last read where the remainder is offered without a
// question.
TEST_P(OdczytParagonuTest, EarlierInvoiceTextAsksOnlyWhileNothingWasTaken)
{
    const int tow = Towar();
    // Text 22 holds the earlier invoice as fields split by semicolons. The message expected below
    // shows the second one as the date 2024-03-21 and the third as the number FV 3/24.
    const int par = Paragon(D(2024, 3, 20), {{tow, "2", "5"}}, u"PAR 7"_s,
                            [](TDmQORDokument& d) { d.UstawTekst(22, u"15;20240321;FV 3/24"_s); });
    {
        Odpowiedzi = {TxTools::idNo};
        auto cel = Cel(36);
        TQORImportParagonu import(cel.get(), nullptr);
        EXPECT_FALSE(import.DoczytajParagon(par, false, false));
        ASSERT_EQ(Komunikaty.size(), 1u);
        EXPECT_EQ(Komunikaty[0].Tytul, u"Już była faktura do paragonu"_s);
        EXPECT_TRUE(Komunikaty[0].Tekst.contains(u"nr 'FV 3/24' z dnia 2024-03-21"_s));
    }
    // One of the two taken through the line links: no question.
    {
        auto pierwsza = Cel(36);
        TQORImportParagonu import(pierwsza.get(), nullptr);
        Odpowiedzi = {TxTools::idYes};
        ASSERT_TRUE(import.DoczytajParagon(par, false, false));
        import.ZaznaczPozycjeDomyslnie();
        import.DSPozycje[0].IloscDostepna = K("1");
        import.DSPozycje[0].BruttoDostepne = K("5");
        // The available amounts were lowered by hand from 2 pieces and 10 gross to 1 and 5, so
        // this transfer takes half of the line and leaves the rest for the last read.
        ASSERT_TRUE(import.WciagnijPozycje());
        pierwsza->Zapisz();
    }
    // Drops the question that was answered Yes above. Otherwise the check for an empty list would
    // fail.
    Komunikaty.clear();
    auto cel = Cel(36);
    TQORImportParagonu import(cel.get(), nullptr);
    EXPECT_TRUE(import.DoczytajParagon(par, false, false));
    EXPECT_TRUE(Komunikaty.empty());
    EXPECT_EQ(import.PodajIloscDostepna(0), K("1"));
    EXPECT_EQ(import.PodajBruttoDostepne(0), K("5"));
}

// The limit is inclusive: with a tax id in text 120, a receipt for 450 is refused to an invoice of
// kind 3, while 450.01 passes. A receipt for 10 without a tax id passes too.
TEST_P(OdczytParagonuTest, ReceiptsWithTaxIdUpTo450)
{
    const int tow = Towar();
    auto zNip = [](TDmQORDokument& d) { d.UstawTekst(120, u"5250001009"_s); };
    const int par450 = Paragon(D(2024, 3, 20), {{tow, "1", "450"}}, u"PAR 450"_s, zNip);
    const int par45001 = Paragon(D(2024, 3, 20), {{tow, "1", "450.01"}}, u"PAR 450.01"_s, zNip);
    const int bezNip = Paragon(D(2024, 3, 20), {{tow, "1", "10"}}, u"PAR 10"_s);

    // Invoices of kind 3 with the block at 2.
    Parametr(325, 2);
    for (const auto& [par, przyjety] : {std::pair{par450, false}, {par45001, true}, {bezNip, true}}) {
        Komunikaty.clear();
        auto cel = Cel(36);
        cel->UstawOpcja1(3);
        TQORImportParagonu import(cel.get(), nullptr);
        EXPECT_EQ(import.DoczytajParagon(par, false, false), przyjety) << par;
        EXPECT_EQ(Komunikaty.size(), przyjety ? 0u : 1u);
    }

    // A return: one receipt onto an empty return may switch it to kind 5.
    {
        auto zwrot = Cel(8);
        TQORImportParagonu import(zwrot.get(), nullptr);
        Odpowiedzi = {TxTools::idOK};
        EXPECT_TRUE(import.DoczytajParagon(par450, false, false));
        ASSERT_EQ(Komunikaty.size(), 1u);
        // Flags 0x31 mark the question that idOK accepts, after which the kind is 5. The plain
        // refusals further down carry 0x30 and leave the kind at 0.
        EXPECT_EQ(Komunikaty[0].Flagi, 0x31);
        EXPECT_EQ(zwrot->PodajOpcja1Kasy(), 5);
        // Kind 5 then refuses a receipt without tax id.
        Komunikaty.clear();
        EXPECT_FALSE(import.DoczytajParagon(bezNip, false, true));
        ASSERT_EQ(Komunikaty.size(), 1u);
        EXPECT_TRUE(Komunikaty[0].Tekst.startsWith(u"Wybrano paragon bez NIP lub 450zł: "_s + NrDok(bezNip)))
            << qPrintable(Komunikaty[0].Tekst);
    }
    // Two ways to lose the offer to switch the kind: the last argument is true on an empty return,
    // or the return already has a line. Both refuse with a message and no switch.
    for (const bool wiele : {true, false}) {
        Komunikaty.clear();
        auto zwrot = Cel(8);
        if (!wiele)
            Linia(*zwrot->PodajPozycje(), tow, "1", "1");
        TQORImportParagonu import(zwrot.get(), nullptr);
        EXPECT_FALSE(import.DoczytajParagon(par450, false, wiele));
        ASSERT_EQ(Komunikaty.size(), 1u);
        EXPECT_EQ(Komunikaty[0].Flagi, 0x30);
        EXPECT_EQ(zwrot->PodajOpcja1Kasy(), 0);
    }
    // Cancel keeps the kind and refuses.
    Komunikaty.clear();
    Odpowiedzi = {TxTools::idCancel};
    auto zwrot = Cel(8);
    TQORImportParagonu import(zwrot.get(), nullptr);
    EXPECT_FALSE(import.DoczytajParagon(par450, false, false));
    EXPECT_EQ(zwrot->PodajOpcja1Kasy(), 0);
}

// Reads two receipts into one import, so rows, numbers, the date range and card data have to be
// combined across calls.
TEST_P(OdczytParagonuTest, MergingSharesAndReferences)
{
    const int tow = Towar();
    const int inny = Towar();
    const int a = Paragon(D(2024, 3, 20), {{tow, "2", "5"}, {tow, "-1", "5"}}, u"PAR A"_s);
    // Text 33 carries the card data. Its first field is expected back as Karta.Numer and its third
    // as Karta.Rodzaj.
    const int b = Paragon(D(2024, 3, 22), {{tow, "1", "5"}, {inny, "0", "3"}}, u"PAR B"_s,
                          [](TDmQORDokument& d) { d.UstawTekst(33, u"123;Jan;2;20240322101500"_s); });
    auto cel = Cel(24);
    TQORImportParagonu import(cel.get(), nullptr);
    ASSERT_TRUE(import.DoczytajParagon(a, true, true));
    ASSERT_TRUE(import.DoczytajParagon(b, true, true));
    // The sold and the returned line stay apart; the line of quantity 0 gives no row.
    ASSERT_EQ(import.PodajLiczbePozycji(), 2);
    // Sales of the same goods add up across the receipts: 2 from the first and 1 from the second
    // give 3, and at a price of 5 the gross value is 15.
    EXPECT_EQ(import.PodajIlosc(0), K("3"));
    EXPECT_EQ(import.PodajIloscDostepna(0), K("3"));
    EXPECT_EQ(import.PodajBrutto(0), K("15"));
    EXPECT_EQ(import.PodajBruttoDostepne(0), K("15"));
    // The merged row refers to the receipt read last, not to the one that created the row. Only
    // the start of the text is compared.
    EXPECT_TRUE(import.PodajDaneParagonu(0).startsWith(u"D;%1;1;%2;20240322"_s.arg(b).arg(NrDok(b))))
        << qPrintable(import.PodajDaneParagonu(0));
    EXPECT_EQ(import.PodajIlosc(1), K("-1"));
    EXPECT_EQ(import.NumeryParagonow, NrDok(a) + u", "_s + NrDok(b));
    EXPECT_EQ(import.DataOd, D(2024, 3, 20));
    EXPECT_EQ(import.DataDo, D(2024, 3, 22));
    EXPECT_EQ(import.Karta.Numer, u"123"_s);
    EXPECT_EQ(import.Karta.Rodzaj, 2);
}

// The 100 paid is used up from the first line on: 60 covers the line of 60, the remaining 40 goes
// to the line of 70, and nothing is left for the line of 10.
TEST_P(OdczytParagonuTest, PaidAtTheTillIsSharedInLineOrder)
{
    const int tow = Towar();
    const int par = Paragon(D(2024, 3, 20), {{tow, "1", "60"}, {tow, "1", "70"}, {tow, "1", "10"}},
                            u"PAR 1"_s, [](TDmQORDokument& d) { d.UstawZaplacono(K("100")); });
    auto cel = Cel(36);
    TQORImportParagonu import(cel.get(), nullptr);
    ASSERT_TRUE(import.DoczytajParagon(par, false, false));
    ASSERT_EQ(import.PodajLiczbePozycji(), 3);
    EXPECT_EQ(import.PodajZaplaconoWKasieDostepne(0), K("60"));
    EXPECT_EQ(import.PodajZaplaconoWKasieDostepne(1), K("40"));
    EXPECT_EQ(import.PodajZaplaconoWKasieDostepne(2), K("0"));
}

// Of the quantities 2, -2, 2, -1 and 1, one sale of 2 cancels against the equal return. That
// leaves three rows: 2, -1 and 1. The return of 1 stays, as it does not match the sale of 2 in
// quantity.
TEST_P(OdczytParagonuTest, TillReceiptCancelsEqualSales)
{
    const int tow = Towar();
    Baza().ExecSQL(u"insert into Paragon (NrPar) values ('x')"_s);
    const int parId = Baza().PobierzAutoId();
    int k = 1;
    for (const char* ilosc : {"2", "-2", "2", "-1", "1"})
        Baza().ExecSQL(
            u"insert into PozPar (ParId, Kolejnosc, TowId, Ilosc) values (:P, :K, :T, :I)"_s,
            {{u"P"_s, parId}, {u"K"_s, k++}, {u"T"_s, tow}, {u"I"_s, QVariant::fromValue(K(ilosc))}});
    // Replaces the reader of till receipts, so the data comes from this function. It captures by
    // value and therefore does not depend on the locals of the test. An id other than the inserted
    // one throws.
    UstawCzytnikParagonuKasowego([parId, tow](TDmQORWDWykazy&, int id) {
        if (id != parId)
            throw std::runtime_error("unknown receipt");
        TQORParagonKasowy p;
        p.ParId = id;
        p.CechyPar = u"T:000000678 P:000012345"_s;
        // Half a day is added to get noon, which appears as 120000 in the reference text expected
        // below.
        p.DataCzas = TDateTime::EncodeDate(2024, 3, 30) + 0.5;
        p.Gotowka = K("100");
        p.KodKarty = u"K1"_s;
        // These lines repeat the quantities and the order of the PozPar rows inserted above.
        p.Pozycje = {{tow, 0, 2300, K("2"), {}, K("24.60")},
                     {tow, 0, 2300, K("-2"), {}, K("-24.60")},
                     {tow, 0, 2300, K("2"), K("2.46"), K("24.60")},
                     {tow, 0, 2300, K("-1"), {}, K("-12.30")},
                     {tow, 2, -1, K("1"), {}, K("0.50")}};
        return p;
    });
    auto cel = Cel(36);
    TQORImportParagonu import(cel.get(), nullptr);
    import.ParagonZDrukarki = false;
    import.OdczytajParagon(parId);
    ASSERT_EQ(import.PodajLiczbePozycji(), 3);
    EXPECT_EQ(import.PodajIlosc(0), K("2"));
    // 24.60 for 2 pieces is 12.30 gross each, and 12.30 / 1.23 gives 10 net.
    EXPECT_EQ(import.PodajCeneNetto(0), K("10"));
    // With the 2.46 added back, 27.06 for 2 pieces is 13.53 each, and 13.53 / 1.23 gives 11. Only
    // the third line has that amount, so it is the sale that survived the cancelling.
    EXPECT_EQ(import.PodajCeneDet(0), K("11"));
    // The last two fields are the numbers after T: and P: without their leading zeros, with the T
    // part first.
    EXPECT_EQ(import.PodajDaneParagonu(0),
              u"P;%1;2;T:000000678 P:000012345;20240330120000;678;12345"_s.arg(parId));
    EXPECT_EQ(import.PodajIlosc(1), K("-1"));
    EXPECT_EQ(import.PodajTypTowaru(2), 1);
    EXPECT_EQ(import.Karta.Numer, u"K1"_s);
    EXPECT_EQ(import.NumeryParagonow, u"T:000000678 P:000012345"_s);
}

// Leading zeros are cut, but a number made only of zeros is kept whole instead of becoming empty.
// The markers may come in either order, and the result is false when neither is found.
TEST(RozbiorCechParagonu, PartsAfterTheMarkers)
{
    struct {
        const char* Cechy;
        const char* P;
        const char* T;
        bool Wynik;
    } const przypadki[] = {
        {"P:000012345 T:000000678", "12345", "678", true},
        {"P:000012345", "12345", "", true},
        {"P:000000000", "000000000", "", true},
        {"T:12", "", "12", true},
        {"bez znacznikow", "", "", false},
    };
    for (const auto& p : przypadki) {
        QString czescP;
        QString czescT;
        EXPECT_EQ(TQORImportParagonu::RozbierzCechyParagonu(QString::fromLatin1(p.Cechy), czescP, czescT),
                  p.Wynik);
        EXPECT_EQ(czescP, QString::fromLatin1(p.P)) << p.Cechy;
        EXPECT_EQ(czescT, QString::fromLatin1(p.T)) << p.Cechy;
    }
}

// In these rows the packaging mark follows parameter 230 for type 36 and parameter 231 for type 8.
// Returned packaging is marked just once, with 230 at 2 and a packaging document supplied.
TEST_P(OdczytParagonuTest, InitialMarksFollowThePackagingParameters)
{
    struct {
        int Typ;
        bool Opakowania;
        int P230;
        int P231;
        // Expected marks in the order of the four rows built below: goods, packaging, returned
        // packaging, and goods with nothing left. The last is 0 throughout, whatever the
        // parameters.
        int Towar, Opakowanie, Zwrot, Brak;
    } const przypadki[] = {
        {36, false, 1, 0, 1, 1, 0, 0}, {36, true, 2, 0, 1, 1, 1, 0}, {36, true, 1, 1, 1, 1, 0, 0},
        {36, false, 0, 1, 1, 0, 0, 0}, {8, false, 0, 1, 1, 1, 0, 0}, {8, false, 2, 0, 1, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        Parametr(230, p.P230);
        Parametr(231, p.P231);
        auto cel = Cel(p.Typ);
        auto opak = Cel(37);
        TQORImportParagonu import(cel.get(), p.Opakowania ? opak.get() : nullptr);
        auto wiersz = [](int typ, const char* ilosc, const char* dostepna, int stawka) {
            TPozycjaImportuParagonu w;
            w.TypTowaru = typ;
            w.Ilosc = K(ilosc);
            w.IloscDostepna = K(dostepna);
            w.Stawka = stawka;
            return w;
        };
        import.DSPozycje = {wiersz(0, "1", "1", 2300), wiersz(1, "1", "1", -1), wiersz(1, "-1", "-1", -1),
                            wiersz(0, "1", "0", 2300)};
        import.ZaznaczPozycjeDomyslnie();
        // Comparing all four marks as one vector prints the whole pattern when a case fails.
        const std::vector<int> znaki{import.DSPozycje[0].Wybrana, import.DSPozycje[1].Wybrana,
                                     import.DSPozycje[2].Wybrana, import.DSPozycje[3].Wybrana};
        EXPECT_EQ(znaki, (std::vector<int>{p.Towar, p.Opakowanie, p.Zwrot, p.Brak}))
            << p.Typ << " " << p.Opakowania << " " << p.P230 << " " << p.P231;
    }
}
} // namespace
