/*
 * Drives the label printer's queue with single requests and checks the rows it leaves, the running
 * total, the data a document fills in, the port description and the conditions for starting a
 * print. Requests come from the fixture's Zadanie, are adjusted where a case needs it, and go
 * through DodajDoKolejki into DSKolejka. IleWKolejce is kept beside the rows, so both are checked
 * together. Only the last test reaches the scripted server; the others stop at the state of the
 * modules.
 */
#include "tests/printing/EtykietyTest.h"

#include "documents/DmQORDokument.h"
#include "platform/korvel/dtTools.h"

namespace
{

using KolejkaEtykietTest = EtykietyTest;

// One request of a case: fill-up flag, goods id, number, document (0 none, 1 or 2), code, a retail price.
struct TProsba {
    // The defaults make a plain request for one label of goods 5 without a document. Cases fill
    // the fields by position, so a new field belongs at the end.
    bool Uzupelnij = false;
    int TowId = 5;
    int Ile = 1;
    int Dokument = 0;
    const char* Kod = "";
    bool ZCena = false;
};

struct TPrzypadekKolejki {
    const char* Nazwa;
    std::vector<TProsba> Prosby;
    // Each row as "goods id:labels" ("-" for a row without a goods id).
    QStringList Wiersze;
    // Equals the sum of the labels in Wiersze, for example 5 for the rows "5:2" and "5:3".
    int IleWKolejce;
};

TEST_P(KolejkaEtykietTest, RowsAndCountsFollowTheRequests)
{
    // A request joins a row with the same goods and document unless it brings a code, or a price
    // without the fill-up flag. Joining adds the labels, 2 and 3 giving 5; with fill-up the larger
    // number stays, so 3 then 2 keeps 3 and 3 then 5 gives 5. A single request is held between 1
    // and 999. A negative goods id without a goods record leaves no row.
    const TPrzypadekKolejki przypadki[] = {
        {"0 labels queue 1", {{false, 5, 0}}, {u"5:1"_s}, 1},
        {"1500 labels queue 999", {{false, 5, 1500}}, {u"5:999"_s}, 999},
        {"same goods and document sum", {{false, 5, 2, 1}, {false, 5, 3, 1}}, {u"5:5"_s}, 5},
        {"fill-up 3 then 2 keeps 3", {{true, 5, 3, 1}, {true, 5, 2, 1}}, {u"5:3"_s}, 3},
        {"fill-up 3 then 5 gives 5", {{true, 5, 3, 1}, {true, 5, 5, 1}}, {u"5:5"_s}, 5},
        {"two documents two rows", {{false, 5, 2, 1}, {false, 5, 3, 2}}, {u"5:2"_s, u"5:3"_s}, 5},
        {"a code makes a new row",
         {{false, 5, 2}, {false, 5, 3, 0, "5901234123457"}},
         {u"5:2"_s, u"5:3"_s},
         5},
        {"a price makes a new row", {{false, 5, 2}, {false, 5, 3, 0, "", true}}, {u"5:2"_s, u"5:3"_s}, 5},
        {"a price with fill-up matches", {{true, 5, 2}, {true, 5, 3, 0, "", true}}, {u"5:3"_s}, 3},
        {"negative id and no record", {{false, -1, 4}}, {}, 0},
    };
    // The two made-up addresses serve only as distinct owners. Queueing may compare them but must
    // not follow them, or these cases would crash.
    TDmQORDokument* dokumenty[] = {nullptr, reinterpret_cast<TDmQORDokument*>(0x10),
                                   reinterpret_cast<TDmQORDokument*>(0x20)};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // A new printer for each case, so the queue and its total start empty.
        TDmQORDrukarkaEtykiet& d = NowaDrukarka();
        for (const TProsba& prosba : p.Prosby) {
            TZadanieEtykiety z = Zadanie(prosba.TowId, prosba.Ile, dokumenty[prosba.Dokument]);
            z.Kod = QString::fromLatin1(prosba.Kod);
            // The price stays unset otherwise, since its mere presence is what parts the rows.
            if (prosba.ZCena)
                z.CenaDet = Currency::FromInt(3);
            d.DodajDoKolejki(prosba.Uzupelnij, nullptr, z);
        }
        QStringList wiersze;
        for (const auto& w : d.DSKolejka)
            wiersze << (w.TowId ? QString::number(*w.TowId) : u"-"_s) + u':' + QString::number(w.IleEtykiet);
        EXPECT_EQ(wiersze, p.Wiersze);
        EXPECT_EQ(d.IleWKolejce, p.IleWKolejce);
    }
}

// A goods record on the request: always a row of its own, carrying the values as they were asked for.
TEST_P(KolejkaEtykietTest, AGoodsRecordIsCopiedIntoARowOfItsOwn)
{
    const int id = Towar(u"5901234123457"_s, u"Masło"_s, "4.00");
    auto t = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    t->Wczytaj(id);
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    // Goods id -1 is accepted here because a record comes with it. Two equal requests are not
    // joined: two rows of 2 labels, 4 in all.
    d.DodajDoKolejki(false, t.get(), Zadanie(-1, 2));
    d.DodajDoKolejki(false, t.get(), Zadanie(-1, 2));
    // Changed after queueing to show that the row holds its own copy: the name checked below is
    // still the old one.
    t->UstawNazwe(u"Masło extra"_s);
    ASSERT_EQ(d.DSKolejka.size(), 2u);
    const TWierszKolejkiEtykiet& w = d.DSKolejka.front();
    EXPECT_FALSE(w.TowId.has_value());
    ASSERT_TRUE(w.Kopia);
    EXPECT_EQ(w.Kopia->Id, id);
    EXPECT_EQ(w.Kopia->Nazwa, u"Masło"_s);
    EXPECT_EQ(d.IleWKolejce, 4);

    // Written back into another record: its own id stays, the id comes back.
    auto inny = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    EXPECT_EQ(w.Kopia->PrzepiszDoTowaru(*inny), id);
    EXPECT_TRUE(inny->CzyNowy());
    EXPECT_EQ(inny->PodajNazwe(), u"Masło"_s);
    EXPECT_EQ(inny->PodajCeneDet(), Currency::FromInt(4));

    // Never saved: id -1; an empty short name is generated again from the name, a long description cut.
    auto nowy = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    nowy->UstawNazwe(u"Ser żółty"_s);
    nowy->UstawOpis(1, QString(70, u'x'));
    TQORTowarDlaEtykiety kopia(*nowy);
    EXPECT_EQ(kopia.Id, -1);
    // Emptied on the copy, not on the goods record, so the name written to the target has to
    // produce a new one.
    kopia.Skrot.clear();
    auto cel = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    EXPECT_EQ(kopia.PrzepiszDoTowaru(*cel), -1);
    EXPECT_FALSE(cel->PodajSkrot().isEmpty());
    EXPECT_EQ(cel->PodajOpis(1).size(), 60);
    // A short name of its own replaces the one the name made up.
    kopia.Skrot = u"SER ZOLTY"_s;
    auto zeSkrotem = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    kopia.PrzepiszDoTowaru(*zeSkrotem);
    EXPECT_EQ(zeSkrotem->PodajSkrot(), u"SER ZOLTY"_s);
}

// The type decides which values the row gets. Type 33 puts the document's own number in both
// number fields and takes the second date, 46010. Type 5 takes the invoice number passed in,
// trimmed, and the first date, 46000, and leaves the supplier empty. Type 2 gives the supplier's
// short name and code, trimmed. Type 81 empties the invoice number and still has the supplier.
TEST_P(KolejkaEtykietTest, TheDocumentFillsItsOwnRowsByItsType)
{
    auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    dokument->UstawTypDok(33);
    dokument->UstawNrDokZPropozycji(u"PW 7/2026"_s);
    dokument->UstawDate(TDateTime(46000));
    dokument->UstawDateDod(TDateTime(46010));
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.DodajDoKolejki(false, nullptr, Zadanie(5, 1, dokument.get()));
    // A row without an owner, which the fill must pass over: its number is still unset afterwards.
    d.DodajDoKolejki(false, nullptr, Zadanie(6, 1, nullptr));
    d.UzupelnijDaneDokumentu(dokument.get(), u"FV 1"_s);
    // Bound to the first row for the rest of the test, so the later fills show through it. Adding
    // rows in between could leave the reference dangling.
    const TWierszKolejkiEtykiet& w = d.DSKolejka.front();
    EXPECT_EQ(w.NrDok.value_or(u"<null>"_s), u"PW 7/2026"_s);
    EXPECT_EQ(w.NrFakt.value_or(u"<null>"_s), u"PW 7/2026"_s);
    ASSERT_TRUE(w.DataDok);
    EXPECT_EQ(w.DataDok->Value(), 46010);
    EXPECT_FALSE(d.DSKolejka.back().NrDok.has_value());

    Baza().ExecSQL(
        u"insert into Kontrahent (Nazwa, Skrot, Kod) values ('Hurtownia Zachód', ' HZ ', ' H7 ')"_s);
    dokument->UstawKontrId(Baza().PobierzAutoId());
    dokument->UstawTypDok(5);
    d.UzupelnijDaneDokumentu(dokument.get(), u" FV 1 "_s);
    EXPECT_EQ(w.NrFakt.value_or(u"<null>"_s), u"FV 1"_s);
    // Set but empty, which the "<null>" fallback tells apart from a field that was never filled.
    EXPECT_EQ(w.NazwaDostawcy.value_or(u"<null>"_s), QString());
    EXPECT_EQ(w.DataDok->Value(), 46000);

    // A receipt names its supplier; a correction no invoice.
    dokument->UstawTypDok(2);
    d.UzupelnijDaneDokumentu(dokument.get(), u"FV 1"_s);
    EXPECT_EQ(w.NazwaDostawcy.value_or(u"<null>"_s), u"HZ"_s);
    EXPECT_EQ(w.KodDostawcy.value_or(u"<null>"_s), u"H7"_s);
    dokument->UstawTypDok(81);
    d.UzupelnijDaneDokumentu(dokument.get(), u"FV 1"_s);
    EXPECT_EQ(w.NrFakt.value_or(u"<null>"_s), QString());
    EXPECT_EQ(w.NazwaDostawcy.value_or(u"<null>"_s), u"HZ"_s);
}

TEST_P(KolejkaEtykietTest, ThePrinterDescriptionNamesThePortAndItsLine)
{
    // Kind 1 describes the parallel port, trimmed, and kind 2 the serial one with its line
    // settings. Parity 9 and stop bits 3 have no text, so their parts are left out. Kind 7 gives
    // an empty description.
    struct TPrzypadek {
        int Rodzaj;
        TMParity Parzystosc;
        TMStopBits Stop;
        QString Opis;
    } przypadki[] = {
        {1, paNone, sbOne, u"LPT2"_s},
        {2, paEven, sbOneAndHalf, u"COM3 baud=19200 parity=E data=7 stop=1.5"_s},
        {2, TMParity(9), TMStopBits(3), u"COM3 baud=19200 data=7"_s},
        {7, paNone, sbOne, QString()},
    };
    for (const auto& p : przypadki) {
        TDmQORDrukarkaEtykiet& d = NowaDrukarka();
        d.RodzajDrukarki = p.Rodzaj;
        d.PortLPT = u" LPT2 "_s;
        d.PortCOM = u"COM3"_s;
        d.BaudRate = br19200;
        d.ByteSize = bs7;
        d.Parity = p.Parzystosc;
        d.StopBits = p.Stop;
        EXPECT_EQ(d.PodajOpisDrukarki(), p.Opis);
    }
}

TEST_P(KolejkaEtykietTest, PrintingStartsOnlyWithEnoughLabelsAndAFreeModule)
{
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.Buforowanie = 10;
    // The flag does not help an empty queue. Further down it lets 3 labels print although the
    // threshold is 10, where the call without it refuses.
    EXPECT_FALSE(d.Drukuj(true));
    d.DodajDoKolejki(false, nullptr, Zadanie(Towar(u"20001"_s, u"Chleb"_s, "3.00"), 3));
    EXPECT_FALSE(d.Drukuj(false));
    // Set by hand to stand for a run in progress; it blocks even a forced print.
    d.Zajety = true;
    EXPECT_FALSE(d.Drukuj(true));
    d.Zajety = false;
    // The refused calls did not so much as connect.
    EXPECT_TRUE(Serwer->Przewod.isEmpty());
    EXPECT_TRUE(d.Drukuj(true));
    EXPECT_EQ(Serwer->Ile(u"execute maluj"_s), 1);
    EXPECT_TRUE(d.DSKolejka.empty());
    EXPECT_FALSE(d.Zajety);
}

TRELVO_NA_OBU_SILNIKACH(KolejkaEtykietTest);

} // namespace
