/*
 * Checks the document object against a real database: what its setters accept, what its readers
 * give back, and what is stored. Values normally go in through setters and are saved with Zapisz,
 * then read after Wczytaj. Where a test needs a stored value that the setters would refuse, it
 * writes the row with plain SQL and loads it. The same object is often loaded several times, so
 * the tests also show that nothing is left over from the row before.
 */
#include "tests/documents/DokumentTest.h"
#include "documents/DmQORDokKursy.h"
#include "documents/DmQORListaDokumentowNastepnych.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"

using namespace Qt::StringLiterals;

namespace
{

class DokumentTest : public DokumentBazaTest
{
protected:
    // The statements run by `krok` that name a document table.
    int PoleceniaDokumentow(const std::function<void()>& krok)
    {
        // The connection keeps a list of past statements, so a recognisable one is run first to
        // mark where the counted step begins.
        const QString znacznik = u"select 1 as ZnacznikPolecen"_s;
        Otworz(znacznik);
        krok();
        const QStringList polecenia = Baza().GetPolaczenie().GetOstatniePolecenia();
        // The last marker wins, so earlier calls of this helper do not count. If none is found, od
        // stays -1 and the whole list is counted.
        int od = -1;
        for (int i = 0; i < polecenia.size(); ++i)
            if (polecenia[i].contains(u"ZnacznikPolecen"_s))
                od = i;
        int ile = 0;
        // Matches "Dok" with its exact case, so TekstDok, DokKurs and the like count as well. A
        // statement counts once however many such tables it names.
        for (int i = od + 1; i < polecenia.size(); ++i)
            ile += polecenia[i].contains(u"Dok"_s) ? 1 : 0;
        return ile;
    }
};

TRELVO_NA_OBU_SILNIKACH(DokumentTest);

TEST_P(DokumentTest, AFreshDocumentHasTheDefaults)
{
    auto d = Nowy();
    EXPECT_TRUE(d->CzyNowy());
    EXPECT_EQ(d->PodajTypDok(), 999);
    EXPECT_TRUE(d->CzyAktywny());
    EXPECT_EQ(d->PodajUzId(), Baza().GetUzId());
    EXPECT_EQ(d->PodajMagId(), Magazyn());
    for (TDateTime data : {d->PodajDate(), d->PodajDateDod(), d->PodajDatePom()})
        EXPECT_EQ(data, TDateTime::Today());
    EXPECT_EQ(d->PodajPoziomCen(), 1);
    EXPECT_EQ(d->PodajRazem(), Currency());
    EXPECT_EQ(d->PodajKwota12(), Currency());
    EXPECT_EQ(d->PodajZaplacono(), Currency());
    // -1 stands for "none" in these fields, so 0 would not do as a default.
    for (int id : {d->PodajKasaId(), d->PodajKontrId(), d->PodajPlatnikId(), d->PodajKBId(),
                   d->PodajPoprzedniDokId(), d->PodajKolejnyWDniu()})
        EXPECT_EQ(id, -1);
    EXPECT_EQ(d->PodajNrDok(), QString());
}

TEST_P(DokumentTest, WritersAndReadersKeepValuesInTheirRanges)
{
    auto d = Nowy();
    struct Typ {
        int Podany, Zapisany;
    };
    // 10005 is kept as 5, while 0, 1000 and 10000 leave no usable type and fall back to 999, the
    // type of a fresh document.
    for (const Typ& t : {Typ{10005, 5}, Typ{0, 999}, Typ{1000, 999}, Typ{10000, 999}, Typ{33, 33}}) {
        d->UstawTypDok(t.Podany);
        EXPECT_EQ(d->PodajTypDok(), t.Zapisany) << t.Podany;
    }
    // Levels just outside the range fall back to 1 instead of moving to the nearest limit.
    for (int poziom : {0, 8}) {
        d->UstawPoziomCen(poziom);
        EXPECT_EQ(d->PodajPoziomCen(), 1) << poziom;
    }
    d->UstawTerminPlat(-12000);
    EXPECT_EQ(d->PodajTerminPlat(), -9999);
    d->UstawKasaId(-5);
    EXPECT_EQ(d->PodajKasaId(), -1);
    d->UstawOpcja2(5);
    EXPECT_EQ(d->PodajOpcja2Do4(), 4);
    d->UstawOpcja2(-1);
    EXPECT_EQ(d->PodajOpcja2Do4(), 4);
    // One stored value, two readers: 8 is beyond the first one's limit and reads 0 there, while
    // the second accepts it.
    d->UstawOpcja1(8);
    EXPECT_EQ(d->PodajOpcja1Do7(), 0);
    EXPECT_EQ(d->PodajOpcja1Do8(), 8);
    d->UstawRazem(*Currency::FromString(u"12.3456"));
    EXPECT_EQ(d->PodajRazem(), *Currency::FromString(u"12.35"));
    // The amounts are parsed from text, so 1.005 is an exact half and rounds up to 1.01; as a
    // binary double it would lie slightly below the half.
    d->UstawZaplacono(*Currency::FromString(u"1.005"));
    EXPECT_EQ(d->PodajZaplacono(), *Currency::FromString(u"1.01"));
    // Beyond what a field holds: 2006, and the field keeps its value.
    const Currency zaDuzo = Currency::FromInt(100'000'000'000LL);
    // The inner catch checks the error code and throws again, because EXPECT_THROW has to see the
    // exception itself.
    EXPECT_THROW(
        try { d->UstawRazem(zaDuzo); } catch (const EQORWDError& e) {
            EXPECT_EQ(e.MacCode(), 2006);
            throw;
        },
        EQORWDError);
    EXPECT_EQ(d->PodajRazem(), *Currency::FromString(u"12.35"));
    // 99,999,999,999.9999 is the largest size accepted. Rounding it to two decimals would give
    // 100,000,000,000, which is over the limit, so it reads as 99,999,999,999.99.
    d->UstawRazem(-(zaDuzo - *Currency::FromString(u"0.0001")));
    // Accepted at the limit; read at two decimals within the limit.
    EXPECT_EQ(d->PodajRazem(), -(zaDuzo - *Currency::FromString(u"0.01")));

    // Stored values out of range read clamped.
    const int id = Zapisany(5);
    // Plain SQL goes round the setters. On reading, 20000 comes down to 9999, -3 rises to 0, and
    // level 8 becomes 1.
    Baza().ExecSQL(u"update Dok set TerminPlat = 20000, FormaPlat = -3, PoziomCen = 8 where DokId = :Id"_s,
                   {{u"Id"_s, id}});
    d->Wczytaj(id);
    EXPECT_EQ(d->PodajTerminPlat(), 9999);
    EXPECT_EQ(d->PodajFormePlat(), 0);
    EXPECT_EQ(d->PodajPoziomCen(), 1);
}

TEST_P(DokumentTest, AmountsKeepFourDecimalsWhenTheDatabaseWorksWithLots)
{
    // Marked before the document is created; from here on amounts are no longer rounded to two
    // decimals.
    Baza().OznaczUpgrade(117);
    auto d = Nowy();
    d->UstawRazem(*Currency::FromString(u"12.3456"));
    EXPECT_EQ(d->PodajRazem(), *Currency::FromString(u"12.3456"));
    // Payments stay at two decimals.
    d->UstawZaplacono(*Currency::FromString(u"1.005"));
    EXPECT_EQ(d->PodajZaplacono(), *Currency::FromString(u"1.01"));
    const Currency zaDuzo = Currency::FromInt(100'000'000'000LL);
    // The same amount as in the two-decimal test, but now it reads back whole, while the limit
    // itself stays where it was.
    d->UstawRazem(-(zaDuzo - *Currency::FromString(u"0.0001")));
    EXPECT_EQ(d->PodajRazem(), -(zaDuzo - *Currency::FromString(u"0.0001")));
    EXPECT_THROW(d->UstawRazem(zaDuzo), EQORWDError);
}

TEST_P(DokumentTest, TextsAreTrimmedCutAndRemovedByBlanks)
{
    auto d = Nowy();
    // The blanks go before the cut: cutting first would leave only 253 letters instead of 255.
    d->UstawTekst(5, u"  "_s + QString(300, u'x'));
    EXPECT_EQ(d->PodajTekst(5), QString(255, u'x'));
    // A text with meaning 1000 is dropped without an error, so the count of rows below is 2, for
    // meanings 5 and 7.
    d->UstawTekst(1000, u"obcy"_s);
    EXPECT_EQ(d->PodajTekst(1000), QString());
    d->UstawTekst(7, u" siedem "_s);
    const int id = d->Zapisz();
    EXPECT_EQ(Tekst(u"select Tekst from TekstDok where DokId = :Id and Znaczenie = 5"_s, {{u"Id"_s, id}}),
              QString(255, u'x'));
    EXPECT_EQ(Liczba(u"select count(*) from TekstDok where DokId = :Id"_s, {{u"Id"_s, id}}), 2);

    d->Wczytaj(id);
    // A text of blanks only counts as no text. The other text, meaning 7, must survive the same
    // save.
    d->UstawTekst(5, u"   "_s);
    EXPECT_EQ(d->PodajTekst(5), QString());
    d->Zapisz();
    EXPECT_EQ(Tekst(u"select Tekst from TekstDok where DokId = :Id and Znaczenie = 5"_s, {{u"Id"_s, id}}),
              u"<brak>"_s);
    EXPECT_EQ(Tekst(u"select Tekst from TekstDok where DokId = :Id and Znaczenie = 7"_s, {{u"Id"_s, id}}),
              u"siedem"_s);
}

TEST_P(DokumentTest, ALoadIsOneStatementAndPartsFollowTheRowLoaded)
{
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values ('K')"_s);
    const int kontr = Baza().PobierzAutoId();
    const int a = Zapisany(5);
    const int b = Zapisany(5);
    // Document a gets an extra contractor and no rate, b a rate and no contractor, so parts left
    // over from the other document would show at once.
    Baza().ExecSQL(u"insert into DokDodKth (DokId, Znaczenie, KontrId) values (:A, 1000, :K)"_s,
                   {{u"A"_s, a}, {u"K"_s, kontr}});
    Baza().ExecSQL(u"insert into DokKurs (DokId, Znaczenie, WalId, Kurs) values (:B, 0, 7, 4.5)"_s,
                   {{u"B"_s, b}});
    auto d = Nowy();
    // Only the load itself is counted; the contractors and rates are asked for after the step has
    // ended.
    EXPECT_EQ(PoleceniaDokumentow([&] { d->Wczytaj(a); }), 1);
    EXPECT_EQ(d->PodajDodatkowychKontrahentow()->GetCount(), 1);
    EXPECT_EQ(d->PodajKursy()->PodajLiczbeZnaczen(), 0);
    d->Wczytaj(b);
    EXPECT_EQ(d->PodajDodatkowychKontrahentow()->GetCount(), 0);
    EXPECT_EQ(d->PodajKursy()->PodajWalId(0), 7);
    // No document has this id. The failed load must leave the object as a new document, not still
    // holding b.
    EXPECT_THROW(d->Wczytaj(b + 100), EQORWDError);
    EXPECT_TRUE(d->CzyNowy());
}

TEST_P(DokumentTest, UnchangedDiscountIsNotWrittenAgain)
{
    const int id = Zapisany(33);
    Baza().ExecSQL(u"update Dok set RabatProc = 0.05 where DokId = :Id"_s, {{u"Id"_s, id}});
    auto d = Nowy();
    d->Wczytaj(id);
    // Setting the value already stored must not mark the document as changed, or a save would
    // write it for nothing.
    d->UstawRabatProc(*Currency::FromString(u"0.05"));
    EXPECT_FALSE(d->CzySaZmiany());
    // A surcharge is written only where the mark-up setting allows one; read back it may stay negative.
    d->UstawRabatProc(*Currency::FromString(u"-0.05"));
    EXPECT_EQ(d->PodajRabatProc(), Currency());
    // Written past the setter, which has just turned the same value into zero.
    Baza().ExecSQL(u"update Dok set RabatProc = -0.05 where DokId = :Id"_s, {{u"Id"_s, id}});
    d->Wczytaj(id);
    EXPECT_EQ(d->PodajRabatProc(), *Currency::FromString(u"-0.05"));
    // The stored -0.05 is not touched; with type 10 instead of 33 the reader gives zero for it.
    d->UstawTypDok(10);
    EXPECT_EQ(d->PodajRabatProc(), Currency());
}

} // namespace
