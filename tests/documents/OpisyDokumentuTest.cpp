/*
 * Checks what hangs on a document and is saved and loaded with it: the breakdown by rate, the
 * payment detail texts, the rules, the shop copies of all three, and two text helpers. The usual
 * path is to fill a part of a new document, or put rows in by SQL, call Zapisz, then look at the
 * table by SQL or through a second, freshly loaded document. Where only one part matters it is
 * built without a document and given the document id directly. Refusals are checked by error code,
 * followed by a look at what was left behind.
 */
#include "documents/DmQORRegulyDok.h"
#include "documents/DmQORRozbicieDok.h"
#include "documents/DmQORSzczegFPlatDok.h"
#include "documents/NazwyOpcjiDokumentu.h"
#include "documents/PolaTekstu.h"
#include "framework/QORWDError.h"
#include "tests/documents/DokumentTest.h"

using namespace Qt::StringLiterals;

namespace
{

// Gives the MacCode of the EQORWDError the operation throws, or 0 when it returns normally. No
// other exception type is caught here, so a different error fails the test instead of passing for
// a refusal.
int KodBledu(const std::function<void()>& operacja)
{
    try {
        operacja();
    } catch (const EQORWDError& e) {
        return e.MacCode();
    }
    return 0;
}

class OpisyDokumentuTest : public DokumentBazaTest
{
protected:
    // The table name is joined into the text because a table name cannot be a bound parameter; the
    // id is bound as D.
    int LiczbaWierszy(const QString& tabela, int dokId)
    {
        return Liczba(u"select count(*) from "_s + tabela + u" where DokId = :D"_s, {{u"D"_s, dokId}});
    }
    // The query has to name the document id as :D, the one parameter bound here.
    QString Kolumna(const QString& sql, int dokId) { return Tekst(sql, {{u"D"_s, dokId}}); }
};

TRELVO_NA_OBU_SILNIKACH(OpisyDokumentuTest);

TEST_P(OpisyDokumentuTest, BreakdownKeepsOneRowPerRateHighestFirstAndStoresFourDecimals)
{
    auto d = Nowy();
    d->UstawTypDok(33);
    TDmQORRozbicieDok* r = d->PodajRozbicie();
    EXPECT_EQ(r->PodajLiczbeStawek(), 0);
    // Rates go in out of order on purpose, so the later order check proves sorting and not just
    // insertion order. The rate -1 is accepted and ends up last.
    for (int stawka : {500, 2300, -1, 0, 800})
        r->DodajDoStawki(stawka, false, 1.1234564, 0.25, 10.006, 1);
    // A rate already present is added to its row: 1.123456 + 1 gives 2.123456 for 800, and the
    // count stays 5.
    r->DodajDoStawki(800, false, 1, 1, 1, 1);
    ASSERT_EQ(r->PodajLiczbeStawek(), 5);
    const int kolejne[] = {2300, 800, 500, 0, -1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r->PodajStawke(i), kolejne[i]) << i;
    // In memory the net keeps six decimals, so 1.1234564 becomes 1.123456, while the Det amount
    // keeps two, so 10.006 becomes 10.01.
    EXPECT_DOUBLE_EQ(r->PodajNetto(2), 1.123456);
    EXPECT_DOUBLE_EQ(r->PodajNetto(1), 2.123456);
    EXPECT_DOUBLE_EQ(r->PodajNettoDet(2), 10.01);
    EXPECT_EQ(r->PodajIndeksStawki(800), 1);
    EXPECT_EQ(r->PodajLiczbeStawek(), 5);
    double n = 0, p = 0, nd = 0, pd = 0;
    r->PodajSumy(n, p, nd, pd, true);
    // Each row is rounded to two decimals before it is summed: 4 * 1.12 + 2.12 = 6.6. Rounding
    // only the total, 6.61728, would give 6.62.
    EXPECT_DOUBLE_EQ(n, 6.6);
    EXPECT_DOUBLE_EQ(pd, 6);

    const int id = d->Zapisz();
    EXPECT_EQ(LiczbaWierszy(u"RozbicieDok"_s, id), 5);
    // The table holds fewer decimals than memory does: 1.123456 is stored as 1.1235, so a saved
    // breakdown is not bit for bit the one that was built.
    EXPECT_EQ(Kolumna(u"select Netto from RozbicieDok where DokId = :D and Stawka = 500"_s, id).toDouble(),
              1.1235);

    // A second object is loaded so that the values compared come from the table and not from the
    // memory of the document that wrote them.
    auto wczytany = Nowy();
    wczytany->Wczytaj(id);
    TDmQORRozbicieDok* w = wczytany->PodajRozbicie();
    ASSERT_EQ(w->PodajLiczbeStawek(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w->PodajStawke(i), kolejne[i]) << i;
    EXPECT_DOUBLE_EQ(w->PodajNetto(2), 1.1235);
}

TEST_P(OpisyDokumentuTest, BreakdownSaveDeletesOnlyForAStoredDocument)
{
    const int id = Zapisany(33);
    // Built without a document, so the test itself chooses the id and the flag that says whether
    // the document is new.
    auto r = TDmQORWDBase::Utworz<TDmQORRozbicieDok>(nullptr, Wykazy());
    r->DodajDoStawki(2300, true, 100, 23, 100, 23);
    r->Zapisz(id, true);
    // This empties the memory only; the stored row for 2300 stays, which is why the next save
    // brings the count to 2.
    r->Wyczysc();
    r->DodajDoStawki(800, true, 10, 0.8, 10, 0.8);
    // A new document's save adds beside what is stored; a stored one's replaces it.
    r->Zapisz(id, true);
    EXPECT_EQ(LiczbaWierszy(u"RozbicieDok"_s, id), 2);
    r->Zapisz(id, false);
    EXPECT_EQ(LiczbaWierszy(u"RozbicieDok"_s, id), 1);
    r->Wyczysc();
    // An empty breakdown still runs the delete when the document is a stored one; skipping the
    // save because there is nothing to insert would leave the old row.
    r->Zapisz(id, false);
    EXPECT_EQ(LiczbaWierszy(u"RozbicieDok"_s, id), 0);
}

TEST_P(OpisyDokumentuTest, BreakdownRefusesRatesAndRowsItDoesNotHold)
{
    auto r = TDmQORWDBase::Utworz<TDmQORRozbicieDok>(nullptr, Wykazy());
    r->DodajDoStawki(2300, true, 1, 1, 1, 1);
    // The lookup answers -1 for a rate it does not hold, and here that is an index, not the rate
    // -1, which is itself valid. Adding the same rates throws 2006 instead.
    EXPECT_EQ(r->PodajIndeksStawki(10001), -1);
    EXPECT_EQ(r->PodajIndeksStawki(-2), -1);
    EXPECT_EQ(KodBledu([&] { r->DodajDoStawki(10001, true, 5, 5, 5, 5); }), 2006);
    EXPECT_EQ(KodBledu([&] { r->DodajDoStawki(-2, true, 5, 5, 5, 5); }), 2006);
    // With one row, index 1 lies just past the end and -1 just before the start; reading and
    // writing both throw 2009.
    EXPECT_EQ(KodBledu([&] { r->PodajNetto(1); }), 2009);
    EXPECT_EQ(KodBledu([&] { r->UstawPodatek(-1, 3); }), 2009);
    ASSERT_EQ(r->PodajLiczbeStawek(), 1);
    // The refused additions of 5 left the existing row at 1, so a refusal happens before anything
    // is changed.
    EXPECT_DOUBLE_EQ(r->PodajNetto(0), 1);
}

TEST_P(OpisyDokumentuTest, FailingInsertLeavesNothingOfTheSave)
{
    // Counted before the save, so the comparison holds whatever rows the table already has.
    const int przed = Liczba(u"select count(*) from Dok"_s);
    auto d = Nowy();
    d->UstawTypDok(33);
    // A valid detail row gives the failed save a second table to leave clean: TekstDok has to be
    // empty afterwards, not only Dok unchanged.
    d->PodajSzczegolyFPlat()->QSzczegFP->Append();
    d->PodajSzczegolyFPlat()->QSzczegFP->FieldByName(u"Znaczenie"_s).SetAsInteger(1000);
    d->PodajSzczegolyFPlat()->QSzczegFP->FieldByName(u"Tekst"_s).SetAsString(u"przelew"_s);
    // The amount 1e12 is accepted in memory; the error comes only from Zapisz, when the save is
    // under way.
    d->PodajRozbicie()->DodajDoStawki(2300, true, 1e12, 0, 0, 0);
    EXPECT_EQ(KodBledu([&] { d->Zapisz(); }), 2006);
    EXPECT_EQ(Liczba(u"select count(*) from Dok"_s), przed);
    EXPECT_EQ(Liczba(u"select count(*) from TekstDok"_s), 0);

    // Amounts past what the program's fixed-point type holds are refused the same way, in the breakdown
    // and in the rules.
    for (double kwota : {1e15, -1e300}) {
        auto z = Nowy();
        z->UstawTypDok(33);
        // This time the excessive amount is the tax and the net is 0, so the refusal cannot depend
        // on the net alone.
        z->PodajRozbicie()->DodajDoStawki(800, false, 0, kwota, 0, 0);
        EXPECT_EQ(KodBledu([&] { z->Zapisz(); }), 2006) << kwota;
        // The rules get a document of their own, so the save refused above cannot influence this
        // one.
        auto r = Nowy();
        r->UstawTypDok(33);
        TKMQuery& q = *r->PodajReguly()->QRegD;
        q.Append();
        q.FieldByName(u"RegulaId"_s).SetAsInteger(1);
        q.FieldByName(u"Wartosc"_s).SetAsExtended(kwota);
        EXPECT_EQ(KodBledu([&] { r->Zapisz(); }), 2006) << kwota;
    }
    EXPECT_EQ(Liczba(u"select count(*) from Dok"_s), przed);
}

TEST_P(OpisyDokumentuTest, PaymentDetailTextsOwnMeanings1000To1999)
{
    const int id = Zapisany(33);
    // The meanings sit on both ends of the range and one step outside it: 999 and 2000 belong to
    // someone else and must be neither loaded here nor deleted by the save.
    for (int z : {999, 1000, 1500, 1999, 2000})
        Baza().ExecSQL(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (:D, :Z, :T)"_s,
                       {{u"D"_s, id}, {u"Z"_s, z}, {u"T"_s, u"t"_s + QString::number(z)}});
    auto d = Nowy();
    d->Wczytaj(id);
    TDmQORSzczegFPlatDok* t = d->PodajSzczegolyFPlat();
    ASSERT_EQ(t->PodajLiczbe(), 3);
    TKMQuery& q = *t->QSzczegFP;
    QStringList wczytane;
    for (q.First(); !q.GetEof(); q.Next())
        wczytane << q.FieldByName(u"Tekst"_s).GetAsString();
    EXPECT_EQ(wczytane, (QStringList{u"t1000"_s, u"t1500"_s, u"t1999"_s}));

    // Row 1000 is deleted, which leaves 1500 as the first row, and that row gets a text of 300
    // characters.
    q.First();
    q.Delete();
    q.First();
    q.FieldByName(u"Tekst"_s).SetAsString(QString(300, u'x'));
    d->Zapisz();
    auto r = Otworz(u"select Znaczenie, Tekst from TekstDok where DokId = :D order by Znaczenie"_s,
                    {{u"D"_s, id}});
    QStringList zapisane;
    for (r->First(); !r->GetEof(); r->Next())
        zapisane << r->FieldByName(u"Znaczenie"_s).GetAsString() + u":"_s +
                        QString::number(r->FieldByName(u"Tekst"_s).GetAsString().size());
    // Lengths are compared instead of texts: the 300 characters are cut to 255, and t999 counts as
    // 4. Meaning 1000 is gone, while 999 and 2000 outlived the rewrite of the range.
    EXPECT_EQ(zapisane, (QStringList{u"999:4"_s, u"1500:255"_s, u"1999:5"_s, u"2000:5"_s}));

    // A document without rows of its own: only the range goes.
    auto pusty = TDmQORWDBase::Utworz<TDmQORSzczegFPlatDok>(nullptr, Wykazy());
    pusty->Wczytaj(-1);
    EXPECT_EQ(pusty->PodajLiczbe(), 0);
    pusty->Zapisz(id, false);
    // The two rows left are 999 and 2000; saving as a stored document with nothing to insert
    // removed 1500 and 1999.
    EXPECT_EQ(LiczbaWierszy(u"TekstDok"_s, id), 2);
}

TEST_P(OpisyDokumentuTest, RulesKeepTheHeadOfficeRuleAndStampPointsOnlyWhenChanged)
{
    // The account holder is named by his stored name, a natural person's too, to a user without right 268.
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Osoba) values ('Jan Kowalski', 1)"_s);
    // The id is read straight after its insert, before the insert into KontoLoj produces another
    // one.
    const int kontr = Baza().PobierzAutoId();
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 268"_s,
                   {{u"U"_s, Baza().GetUzId()}});
    // The right was removed by SQL behind the program's back, so the user's data is refreshed
    // before the document is loaded.
    Baza().OdswiezDaneUzytkownika(false);
    Baza().ExecSQL(u"insert into KontoLoj (KontrId, Nazwa, Stan) values (:K, 'Karta', 12.5)"_s,
                   {{u"K"_s, kontr}});
    const int konto = Baza().PobierzAutoId();
    const int id = Zapisany(33);
    // The two rules differ where it matters later: rule 7 has an account and type 11, rule 8 has
    // no account and type 19.
    Baza().ExecSQL(
        u"insert into RegulaDok (DokId, RegulaId, Kolejnosc, Wartosc, Tekst, CentrRegulaId, TypReguly, "
        "Opcja, KontoId) values (:D, 7, 1, 2.5, 'rabat', 70, 11, 0, :Konto), "
        "(:D, 8, 1, 1, 'bez konta', null, 19, 0, null)"_s,
        {{u"D"_s, id}, {u"Konto"_s, konto}});

    auto d = Nowy();
    d->Wczytaj(id);
    TDmQORRegulyDok* r = d->PodajReguly();
    ASSERT_EQ(r->PodajLiczbe(), 2);
    // This refers to the data set inside d, so edits made through q are what the next d->Zapisz
    // stores.
    TKMQuery& q = *r->QRegD;
    q.SetPosition(0);
    EXPECT_EQ(q.FieldByName(u"NazwaKonta"_s).GetAsString(), u"Karta"_s);
    EXPECT_EQ(q.FieldByName(u"NazwaKontrahenta"_s).GetAsString(), u"Jan Kowalski"_s);
    EXPECT_DOUBLE_EQ(q.FieldByName(u"StanPkt"_s).GetAsExtended(), 12.5);
    q.SetPosition(1);
    // A rule without an account must still be loaded, with empty names and 0 points. A join that
    // dropped such rows would lose the rule at the next save.
    EXPECT_EQ(q.FieldByName(u"NazwaKonta"_s).GetAsString(), QString());
    EXPECT_EQ(q.FieldByName(u"NazwaKontrahenta"_s).GetAsString(), QString());
    EXPECT_DOUBLE_EQ(q.FieldByName(u"StanPkt"_s).GetAsExtended(), 0);

    // Nothing was edited, so ZmianaPkt has to stay null although the rules were saved;
    // CentrRegulaId 70 must come through the same save.
    d->Zapisz();
    const QString bezStempla = u"select count(*) from Dok where DokId = :D and ZmianaPkt is null"_s;
    EXPECT_EQ(Liczba(bezStempla, {{u"D"_s, id}}), 1);
    EXPECT_EQ(Kolumna(u"select CentrRegulaId from RegulaDok where DokId = :D and RegulaId = 7"_s, id),
              u"70"_s);
    EXPECT_EQ(LiczbaWierszy(u"RegulaDok"_s, id), 2);

    q.SetPosition(1);
    // Changing the value from 1 to 3 is a real difference, so this save sets ZmianaPkt.
    q.FieldByName(u"Wartosc"_s).SetAsExtended(3);
    d->Zapisz();
    EXPECT_EQ(Liczba(bezStempla, {{u"D"_s, id}}), 0);
    EXPECT_EQ(Kolumna(u"select Wartosc from RegulaDok where DokId = :D and RegulaId = 8"_s, id).toDouble(),
              3);

    // Only the rules of types 10..18 go.
    r->Wyczysc(true);
    ASSERT_EQ(r->PodajLiczbe(), 1);
    EXPECT_EQ(q.FieldByName(u"TypReguly"_s).GetAsInteger(), 19);
}

TEST_P(OpisyDokumentuTest, ShopCopiesReadTheShopTables)
{
    // A shop document is known by shop and number together. Shop 4 also has a document 9, and its
    // rate 500 must not get in, so two rates are expected and not three.
    Baza().ExecSQL(
        u"insert into SklepRozbicieDok (SklepId, SklepDokId, Stawka, Netto) values (3, 9, 800, 1), "
        "(3, 9, 2300, 2), (4, 9, 500, 5)"_s);
    // Meaning 5 lies outside 1000 to 1999, so just one of the two texts is read.
    Baza().ExecSQL(
        u"insert into SklepTekstDok (SklepId, SklepDokId, Znaczenie, Tekst) values (3, 9, 1001, 'a'), "
        "(3, 9, 5, 'b')"_s);
    Baza().ExecSQL(
        u"insert into SklepRegulaDok (SklepId, SklepDokId, SklepRegulaId, Kolejnosc, RegulaId) values "
        "(3, 9, 1, 1, 4)"_s);
    auto r = TDmQORWDBase::Utworz<TDmQORRozbicieDok>(nullptr, Wykazy());
    r->WczytajKopieSklepu(3, 9);
    ASSERT_EQ(r->PodajLiczbeStawek(), 2);
    // The rows were inserted with 800 first; the highest-first order therefore holds for shop
    // copies too.
    EXPECT_EQ(r->PodajStawke(0), 2300);
    auto t = TDmQORWDBase::Utworz<TDmQORSzczegFPlatDok>(nullptr, Wykazy());
    t->WczytajKopieSklepu(3, 9);
    EXPECT_EQ(t->PodajLiczbe(), 1);
    auto g = TDmQORWDBase::Utworz<TDmQORRegulyDok>(nullptr, Wykazy());
    g->WczytajKopieSklepu(3, 9);
    EXPECT_EQ(g->PodajLiczbe(), 1);
}

TEST_P(OpisyDokumentuTest, TextFieldExpressionRunsOnTheEngine)
{
    Baza().ExecSQL(u"insert into Dok (TypDok) values (36)"_s);
    const int dok = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (:D, 22, '15;20240305;FV 7/24')"_s,
                   {{u"D"_s, dok}});
    // The helper returns SQL text, so it is judged by running it and not by comparing strings.
    // From '15;20240305;FV 7/24' the true form gives what follows the second semicolon, and the
    // false form everything after the first.
    auto q = Otworz(u"select "_s + WyrazenieSQLPolaTekstu(true, u"T.Tekst"_s) + u" as Pole, "_s +
                        WyrazenieSQLPolaTekstu(false, u"T.Tekst"_s) +
                        u" as Reszta from TekstDok T where T.DokId = :D and T.Znaczenie = 22"_s,
                    {{u"D"_s, dok}});
    EXPECT_EQ(q->FieldByName(u"Pole"_s).GetAsString(), u"FV 7/24"_s);
    EXPECT_EQ(q->FieldByName(u"Reszta"_s).GetAsString(), u"20240305;FV 7/24"_s);
}

TEST_P(OpisyDokumentuTest, AdditionalPaymentKindTakesTheConfiguredName)
{
    EXPECT_EQ(NazwaRodzajuPlatnosciDF(6, Wykazy()), u"dodatkowa forma płatności"_s);
    // The configured name is cleaned before use: the leading space and the closing colon of '
    // Bony:' are dropped. Kind 5 keeps its built-in name.
    UstawParametr(u"Sprzedaz"_s, u"TalvoprintDodFPlat"_s, u" Bony:"_s);
    EXPECT_EQ(NazwaRodzajuPlatnosciDF(6, Wykazy()), u"Bony"_s);
    EXPECT_EQ(NazwaRodzajuPlatnosciDF(5, Wykazy()), u"przelew"_s);
}

} // namespace
