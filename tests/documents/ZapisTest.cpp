/*
 * Checks the save of a document header against both database engines: the refusals before it, the
 * fields it fills in, and the rows it writes or removes beside the header. Refusals are tested
 * without saving, through Odmowa, which turns the raised error into its code. The other tests save
 * and then read the tables directly, so they see what was stored and not what the object
 * remembers. Several of them set up states by SQL and load the document afterwards, as the save
 * works from the loaded header.
 */
#include "documents/NaglowekDokumentu.h"
#include "documents/RegulyTypowDokumentu.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "tests/documents/DokumentTest.h"

#include <QSet>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{

// The last closed day, matching the value 20240131 stored in the settings below; the day itself
// still belongs to the period.
const TDateTime KoniecOkresu = TDateTime::EncodeDate(2024, 1, 31);

class ZapisTest : public DokumentBazaTest
{
protected:
    // The code the check raises, 0 when the save is allowed.
    static int Odmowa(TDmQORDokument& d, TDateTime poprzednia = TDateTime())
    {
        // Runs the check alone, so nothing is written. Errors of other types are not caught and
        // fail the test.
        try {
            // The second date is the one the document is already stored with; the empty default
            // means a new document.
            d.SprawdzPrzedZapisem(poprzednia);
        } catch (const EQORWDError& e) {
            return e.MacCode();
        }
        return 0;
    }
    int Kolejny(int id)
    {
        // Read from the row, not from the object, so the check covers what was stored.
        return Liczba(u"select KolejnyWDniu from Dok where DokId = :Id"_s, {{u"Id"_s, id}});
    }
    int DodajKontrahenta()
    {
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values ('K')"_s);
        return Baza().PobierzAutoId();
    }
};

TRELVO_NA_OBU_SILNIKACH(ZapisTest);

TEST_P(ZapisTest, RefusalsComeInOrderAuthorWarehouseClosedPeriod)
{
    UstawParametr(u"Ksiegowosc"_s, u"KoniecOkresuZamknietego"_s, u"20240131"_s);
    auto d = Nowy();
    d->UstawTypDok(5);
    d->UstawDate(TDateTime::EncodeDate(2024, 1, 15));
    // Author, warehouse and date all give grounds for refusal at once. Correcting them one by one
    // shows the order: 2841 for the author comes before 2842 for the warehouse.
    d->UstawUzId(-1);
    d->UstawMagId(-1);
    EXPECT_EQ(Odmowa(*d), 2841);
    d->UstawUzId(Baza().GetUzId());
    EXPECT_EQ(Odmowa(*d), 2842);
    d->UstawMagId(Magazyn());
    // The test user has every right, 16 included: the closed period is open to it.
    EXPECT_EQ(Odmowa(*d), 0);
    EXPECT_THROW(
        {
            d->UstawMagId(-1);
            d->Zapisz();
        },
        EQORWDError);
    // Zapisz makes the same check before it writes, so the refused save leaves no row.
    EXPECT_EQ(Liczba(u"select count(*) from Dok"_s), 0);
    EXPECT_EQ(EQORWDError(2945).MacDescription(),
              u"Wolno zapisywać dokumenty tylko z datą późniejszą niż data końca okresu zamkniętego"_s);
}

TEST_P(ZapisTest, ClosedPeriodCorrectionsByTypeAndSetting)
{
    UstawParametr(u"Ksiegowosc"_s, u"KoniecOkresuZamknietego"_s, u"20240131"_s);
    // The right is removed before the second connection loads its lists. Wykazy() was loaded
    // earlier and still has it, which gives one user with the right and one without.
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 16"_s);
    // Declared before the lists that use it, so it is destroyed after them.
    const std::unique_ptr<TQORBazaDanych> bezPrawa = Db().NowePolaczenie();
    auto wykazyBezPrawa = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, bezPrawa.get());
    wykazyBezPrawa->WczytajWszystkieGrupy();
    struct Przypadek {
        bool Prawo;
        bool Fifo;
        int Typ;
        int Opcja4;
        TDateTime Data;
        bool Aktualizacja;
        int Kod;
    };
    const TDateTime wOkresie = TDateTime::EncodeDate(2024, 1, 15);
    // Type 5 inside the period is refused without the right, and also with it when the second flag
    // is set. Type 16 passes on the period's last day but not on 15 January. Type 49 passes only
    // as an update with Opcja4 at 0. One day after the end, type 5 passes without the right.
    const Przypadek przypadki[] = {
        {false, false, 5, 0, wOkresie, false, 2945},  {false, false, 14, 0, wOkresie, false, 0},
        {true, true, 5, 0, wOkresie, false, 2945},    {true, true, 31, 0, wOkresie, false, 0},
        {false, true, 16, 0, KoniecOkresu, false, 0}, {false, true, 16, 0, wOkresie, false, 2945},
        {false, false, 49, 0, wOkresie, true, 0},     {false, false, 49, 0, wOkresie, false, 2945},
        {false, false, 49, 1, wOkresie, true, 2945},  {false, false, 5, 0, KoniecOkresu + 1, false, 0},
    };
    for (const Przypadek& p : przypadki) {
        TDmQORWDWykazy* wykazy = p.Prawo ? Wykazy() : wykazyBezPrawa.get();
        // Set in every round, because both list objects are reused and would keep the previous
        // case's value.
        wykazy->PodajParametr(577)->SetAsString(p.Fifo ? u"1"_s : u"0"_s);
        auto d = Nowy(wykazy);
        d->UstawTypDok(p.Typ);
        d->UstawOpcja4(p.Opcja4);
        d->UstawDate(p.Data);
        // An update passes the same date as stored and new, so the document does not move.
        EXPECT_EQ(Odmowa(*d, p.Aktualizacja ? p.Data : TDateTime()), p.Kod)
            << p.Typ << " prawo " << p.Prawo << " fifo " << p.Fifo << " aktualizacja " << p.Aktualizacja;
    }
    // An update that moves a document out of the closed period is refused for its stored date.
    auto d = Nowy(wykazyBezPrawa.get());
    d->UstawTypDok(5);
    // The new date, 10 February, is open. The stored one, 15 January, is not, and that alone
    // decides.
    d->UstawDate(KoniecOkresu + 10);
    EXPECT_EQ(Odmowa(*d, wOkresie), 2945);
}

TEST_P(ZapisTest, RightsOfTypesAndTheStoredEndOfTheClosedPeriod)
{
    // Leaves a user with right 27 alone. It admits types 8 and 21 but not type 5.
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj <> 27"_s);
    const std::unique_ptr<TQORBazaDanych> kasjer = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, kasjer.get());
    EXPECT_TRUE(CzyUprawnionyDoTypuDokumentu(wykazy.get(), 8, 0));
    EXPECT_TRUE(CzyUprawnionyDoTypuDokumentu(wykazy.get(), 21, 0));
    EXPECT_FALSE(CzyUprawnionyDoTypuDokumentu(wykazy.get(), 5, 0));
    // A type number without a rule is refused to a limited user, while the user with full rights
    // is let through below.
    EXPECT_FALSE(CzyUprawnionyDoTypuDokumentu(wykazy.get(), 999, 0));
    EXPECT_TRUE(CzyUprawnionyDoTypuDokumentu(Wykazy(), 999, 0));

    // Without a stored row re-reading ends the closed period at the zero date.
    bool mozeNadpisac = false;
    const TDateTime dzien = TDateTime::EncodeDate(1999, 6, 1);
    // The third argument asks for the stored end to be read again. Without it, the end already
    // held in memory closes this day in 1999; with it, the missing row gives the zero date and the
    // day is open.
    EXPECT_TRUE(SprawdzOkresZamkniety(wykazy.get(), mozeNadpisac, false, dzien));
    EXPECT_FALSE(mozeNadpisac);
    EXPECT_FALSE(SprawdzOkresZamkniety(wykazy.get(), mozeNadpisac, true, dzien));
    // Written through another connection, so the cashier's lists learn of it only by reading
    // again.
    Baza().ZapiszWartoscKonfiguracji(u"Ksiegowosc"_s, u"KoniecOkresuZamknietego"_s, u"20240131"_s);
    EXPECT_TRUE(SprawdzOkresZamkniety(wykazy.get(), mozeNadpisac, true, KoniecOkresu));
    // No new reading here: the end fetched by the previous call is used, and the day after it is
    // open.
    EXPECT_FALSE(SprawdzOkresZamkniety(wykazy.get(), mozeNadpisac, false, KoniecOkresu + 1));
}

TEST_P(ZapisTest, DatesFollowTheDocumentDateByType)
{
    const TDateTime dzien = TDateTime::EncodeDate(2024, 3, 5);
    // Preset in both extra dates, so a result tells whether a date was replaced by the document
    // date or left alone.
    const TDateTime inny = TDateTime::EncodeDate(2024, 2, 1);
    struct Przypadek {
        int Typ;
        int Opcja1;
        QString Tekst119;
        TDateTime DataDod, DataPom;
    };
    // Type 2 moves the additional date unless text 119 is "1". Type 10 moves both, but with Opcja1
    // at 1 it keeps DatePom. Type 31 keeps both, and type 15 moves DatePom alone.
    const Przypadek przypadki[] = {
        {2, 0, u"1"_s, inny, inny},        {2, 0, QString(), dzien, inny}, {10, 1, QString(), dzien, inny},
        {10, 0, QString(), dzien, dzien},  {31, 0, QString(), inny, inny}, {15, 0, QString(), inny, dzien},
        {200, 0, QString(), dzien, dzien},
    };
    for (const Przypadek& p : przypadki) {
        auto d = Nowy();
        d->UstawTypDok(p.Typ);
        d->UstawOpcja1(p.Opcja1);
        d->UstawTekst(119, p.Tekst119);
        d->UstawDate(dzien);
        d->UstawDateDod(inny);
        d->UstawDatePom(inny);
        // Works from the type, option, text and dates set above, so it has to come after them.
        d->UzupelnijDaty();
        EXPECT_EQ(d->PodajDateDod(), p.DataDod) << p.Typ;
        EXPECT_EQ(d->PodajDatePom(), p.DataPom) << p.Typ;
    }
}

TEST_P(ZapisTest, EffectsOfAStockTakingFollowThePriceLevel)
{
    // A parameter of the shared lists, set before the effects are asked for.
    Wykazy()->PodajParametr(158)->SetAsString(u"1"_s);
    auto d = Nowy();
    d->UstawTypDok(16);
    d->UstawPoziomCen(5);
    TSkutkiZapisuDokumentu s = d->PodajSkutkiZapisu();
    EXPECT_TRUE(s.ModyfikujeCeneMag);
    EXPECT_TRUE(s.PomijajUjemne);
    // At level 6 the stock-taking no longer changes the warehouse price, but negative stock is
    // still skipped.
    d->UstawPoziomCen(6);
    s = d->PodajSkutkiZapisu();
    EXPECT_FALSE(s.ModyfikujeCeneMag);
    EXPECT_TRUE(s.PomijajUjemne);
    // Level 6 is still set, yet type 2 changes the price: the level matters for the stock-taking
    // and not here.
    d->UstawTypDok(2);
    s = d->PodajSkutkiZapisu();
    EXPECT_TRUE(s.ModyfikujeCeneMag && s.DopiszDostawcy && !s.DopiszOdbiorcy);
    EXPECT_TRUE(CzyTypAktualizujeCeneZakupu(16, 5, 0));
    // For type 9 the last argument decides: the same type and level give false with 0 and true
    // with 1.
    EXPECT_FALSE(CzyTypAktualizujeCeneZakupu(9, 1, 0));
    EXPECT_TRUE(CzyTypAktualizujeCeneZakupu(9, 1, 1));
}

TEST_P(ZapisTest, DayOrdinalsCountWithinTheDateAndStayWhenTheDateMoves)
{
    const TDateTime dzien = TDateTime::EncodeDate(2024, 3, 5);
    const int pierwszy = Zapisany(5, dzien);
    EXPECT_EQ(Kolejny(pierwszy), 1);
    // Raises the day's highest ordinal to 4, so the next numbers show that they follow the highest
    // and not the number of documents.
    Baza().ExecSQL(u"update Dok set KolejnyWDniu = 4 where DokId = :Id"_s, {{u"Id"_s, pierwszy}});
    const int remanent = Zapisany(16, dzien);
    // The stock-taking takes 6, leaving 5 free, and the next ordinary document continues with 7.
    EXPECT_EQ(Kolejny(remanent), 6);
    EXPECT_EQ(Kolejny(Zapisany(5, dzien)), 7);
    EXPECT_EQ(Kolejny(Zapisany(5, dzien + 1)), 1);
    auto d = Nowy();
    d->Wczytaj(remanent);
    // The target day already has a document with ordinal 1, but the moved one keeps its 6 and is
    // not numbered again.
    d->UstawDate(dzien + 1);
    d->Zapisz();
    EXPECT_EQ(Kolejny(remanent), 6);
}

// A document stored with a negative ordinal gets one over its new date when it is saved again, and keeps it.
TEST_P(ZapisTest, AnUpdateGivesAnOrdinalOnlyToADocumentWithout)
{
    const TDateTime dzien = TDateTime::EncodeDate(2024, 3, 5);
    const int id = Zapisany(5, dzien);
    // Takes ordinal 1 on the later day, so the 2 expected below shows that the number was counted
    // on the new date.
    Zapisany(5, dzien + 1);
    Baza().ExecSQL(u"update Dok set KolejnyWDniu = -1 where DokId = :Id"_s, {{u"Id"_s, id}});
    auto d = Nowy();
    d->Wczytaj(id);
    d->UstawDate(dzien + 1);
    d->Zapisz();
    EXPECT_EQ(Kolejny(id), 2);
    // The object has to learn its number too; otherwise the second save would still hold -1 and
    // number the document again.
    EXPECT_EQ(d->PodajKolejnyWDniu(), 2);
    d->Zapisz();
    EXPECT_EQ(Kolejny(id), 2);
}

TEST_P(ZapisTest, MovingADocumentLaterOrElsewhereDropsTheWarehouseMarkersFromItsOldDate)
{
    const TDateTime dzien = TDateTime::EncodeDate(2024, 3, 10);
    Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Drugi')"_s);
    const int drugi = Baza().PobierzAutoId();
    struct Przypadek {
        int Typ;
        int Przesuniecie;
        bool InnyMagazyn;
        QString Zostaja;
    };
    // Markers lie on 1, 10 and 20 March, the document on the 10th. Moved to the 15th, it drops
    // those of the 10th and 20th. Moved to the 5th, it drops none, unless the warehouse changes
    // too. Type 74 leaves them alone.
    const Przypadek przypadki[] = {
        {5, 0, false, u"20240301000000 20240310000000 20240320000000"_s},  {5, 5, false, u"20240301000000"_s},
        {5, -5, false, u"20240301000000 20240310000000 20240320000000"_s}, {5, -5, true, u"20240301000000"_s},
        {74, 5, false, u"20240301000000 20240310000000 20240320000000"_s},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.Typ << " " << p.Przesuniecie << " " << p.InnyMagazyn);
        // Restored for each case, since the previous save may have removed some.
        Baza().ExecSQL(u"delete from Zasob where Tabela = 1075"_s);
        for (const char* typ : {"20240301000000", "20240310000000", "20240320000000"})
            Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1075, :Mag, :Typ, '')"_s,
                           {{u"Mag"_s, Magazyn()}, {u"Typ"_s, QString::fromLatin1(typ)}});
        auto d = Nowy();
        // The document is first stored while the markers exist, so the first case also shows that
        // a new document on the 10th removes none.
        d->Wczytaj(Zapisany(p.Typ, dzien));
        d->UstawDate(dzien + p.Przesuniecie);
        if (p.InnyMagazyn)
            d->UstawMagId(drugi);
        d->Zapisz();
        // Looks at the old warehouse even when the document moved to the other one, because that
        // is where its past stock changed.
        auto q = Otworz(u"select Typ from Zasob where Tabela = 1075 and Id = :Mag order by Typ"_s,
                        {{u"Mag"_s, Magazyn()}});
        QStringList zostaja;
        for (q->First(); !q->GetEof(); q->Next())
            zostaja << q->FieldByName(u"Typ"_s).GetAsString().trimmed();
        EXPECT_EQ(zostaja.join(u' '), p.Zostaja);
    }
}

TEST_P(ZapisTest, ADocumentWithoutGtuGroupsLosesAStoredGroupTextAndKeepsTheOthers)
{
    // The texts are added by SQL after this save, since the test needs a group text that the
    // document's own goods do not justify.
    const int id = Zapisany(5);
    for (const auto& [znaczenie, tekst] : {std::pair{1, "opis"}, std::pair{235, "05"}})
        Baza().ExecSQL(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (:Id, :Z, :T)"_s,
                       {{u"Id"_s, id}, {u"Z"_s, znaczenie}, {u"T"_s, QString::fromLatin1(tekst)}});
    auto d = Nowy();
    d->Wczytaj(id);
    // Nothing was changed after loading, so the save itself removes text 235. Text 1 must survive
    // it.
    d->Zapisz();
    const QVariantMap p{{u"Id"_s, id}};
    EXPECT_EQ(Liczba(u"select count(*) from TekstDok where DokId = :Id and Znaczenie = 235"_s, p), 0);
    EXPECT_EQ(Tekst(u"select Tekst from TekstDok where DokId = :Id and Znaczenie = 1"_s, p), u"opis"_s);
}

TEST_P(ZapisTest, ConcurrentSavesOfOneDateNeverShareAnOrdinal)
{
    const TDateTime dzien = TDateTime::EncodeDate(2024, 3, 5);
    // One connection for each thread, declared before the threads and so still open while they
    // work.
    std::unique_ptr<TQORBazaDanych> polaczenia[2] = {Db().NowePolaczenie(), Db().NowePolaczenie()};
    std::thread watki[2];
    for (int w = 0; w < 2; ++w)
        watki[w] = std::thread([&, w] {
            // Lists and documents are built inside the thread on its own connection, so the two
            // threads meet only in the database.
            auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenia[w].get());
            wykazy->WczytajWszystkieGrupy();
            for (int i = 0; i < 40; ++i) {
                auto d = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, wykazy.get());
                d->UstawTypDok(5);
                d->UstawDate(dzien);
                d->Zapisz();
            }
        });
    // Joined before counting, as the number is final only when both loops have ended.
    for (auto& w : watki)
        w.join();
    // Two threads with 40 saves each give 80 numbers; one shared ordinal would make the distinct
    // count smaller.
    EXPECT_EQ(Liczba(u"select count(distinct KolejnyWDniu) from Dok"_s), 80);
}

// The caller's transaction around a new document's insert is rolled back after a later write of the caller
// was refused: the document is new again, and its next save stores it once, with its links, its text and a
// day ordinal of its own.
TEST_P(ZapisTest, AnInsertTheCallerRollsBackLeavesTheDocumentNewAndItsNextSaveStoresItOnce)
{
    const int k = DodajKontrahenta();
    // Holds ordinal 1 on the day, which makes 2 the right number for the document under test.
    const int poprzedni = Zapisany(5);
    auto d = Nowy();
    d->UstawTypDok(33);
    d->UstawKontrId(k);
    d->UstawPoprzedniDokId(poprzedni);
    d->UstawTekst(5, u"Uwagi"_s);
    // Makes the database refuse one particular contractor name, so the later write fails after the
    // document's insert has succeeded.
    OdmowZapisu(u"Kontrahent"_s, u"new.Nazwa = 'Odmowa'"_s);
    Baza().StartTransakcji();
    d->Zapisz();
    EXPECT_ANY_THROW(Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values ('Odmowa')"_s));
    Baza().WycofTransakcji();
    // The save had already given the object an id. If it kept that id after the rollback, the next
    // save would try to update a row that is gone.
    EXPECT_TRUE(d->CzyNowy());
    EXPECT_EQ(Liczba(u"select count(*) from Dok"_s), 1);

    const int id = d->Zapisz();
    const QVariantMap p{{u"Id"_s, id}};
    EXPECT_EQ(Liczba(u"select count(*) from Dok where TypDok = 33"_s), 1);
    EXPECT_EQ(Liczba(u"select KontrId from DokKontr where DokId = :Id"_s, p), k);
    EXPECT_EQ(Liczba(u"select PoprzedniDokId from Zaleznosc where DokId = :Id"_s, p), poprzedni);
    EXPECT_EQ(Liczba(u"select count(*) from TekstDok where DokId = :Id and Znaczenie = 5"_s, p), 1);
    // The number 2 given out in the rolled-back save is free again, so the document does not end
    // up with 3.
    EXPECT_EQ(Kolejny(id), 2);
}

TEST_P(ZapisTest, LinkRowsFollowTheHeader)
{
    const int k1 = DodajKontrahenta();
    const int k2 = DodajKontrahenta();
    const int poprzedni = Zapisany(5);
    auto d = Nowy();
    d->UstawTypDok(33);
    d->UstawKontrId(k1);
    d->UstawPoprzedniDokId(poprzedni);
    // The first save stores this value as set; the save after loading, further down, puts it to 1.
    d->UstawEksportFK(5);
    const int id = d->Zapisz();
    const QVariantMap p{{u"Id"_s, id}};
    EXPECT_EQ(Liczba(u"select EksportFK from Dok where DokId = :Id"_s, p), 5);
    EXPECT_EQ(Liczba(u"select KontrId from DokKontr where DokId = :Id"_s, p), k1);
    EXPECT_EQ(Liczba(u"select PoprzedniDokId from Zaleznosc where DokId = :Id"_s, p), poprzedni);
    // No separate payer was given, so no payer row is expected.
    EXPECT_EQ(Liczba(u"select count(*) from DokDodKth where DokId = :Id"_s, p), 0);

    // A payer equal to the new contractor leaves no payer row.
    Baza().ExecSQL(u"insert into DokDodKth (DokId, Znaczenie, KontrId) values (:Id, 1, :K)"_s,
                   {{u"Id"_s, id}, {u"K"_s, k2}});
    d->Wczytaj(id);
    EXPECT_EQ(d->PodajPlatnikId(), k2);
    EXPECT_EQ(d->PodajPoprzedniDokId(), poprzedni);
    // The payer loaded from the row is also k2. Once the contractor equals it, the row says
    // nothing more and is removed.
    d->UstawKontrId(k2);
    d->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from DokDodKth where DokId = :Id"_s, p), 0);
    EXPECT_EQ(Liczba(u"select KontrId from DokKontr where DokId = :Id"_s, p), k2);
    EXPECT_EQ(Liczba(u"select EksportFK from Dok where DokId = :Id"_s, p), 1);

    // A bulk re-save touches no link row.
    d->Wczytaj(id);
    d->UstawKontrId(k1);
    // In this mode the contractor k1 set on the object does not reach the link table, which keeps
    // k2 from the previous save.
    d->Tryb = 9;
    d->Zapisz();
    EXPECT_EQ(Liczba(u"select KontrId from DokKontr where DokId = :Id"_s, p), k2);
}

} // namespace
