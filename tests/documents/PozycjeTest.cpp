/*
 * Tests the lines of a document from entry to storage: keys, texts and relations, prices and
 * values, totals, and what a save writes to the line, stock, lot, supplier and change tables. A
 * typical test adds lines through PodajPozycje, saves, and loads the id into a new object to see
 * what was really stored. Setters and readers work on a current line, so UstawPozycje has to come
 * before them whenever another line is meant. Tests that replace the document's companion parts by
 * UstawCzesciDokumentu put null back at the end, since the setting is shared by the documents made
 * after it.
 */
#include "documents/CzesciDokumentu.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/DodatkoweDanePozycji.h"
#include "documents/GrupyGTU.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "tests/documents/DokumentTest.h"

using namespace Qt::StringLiterals;

#include "tests/documents/PozycjeTest.h"

namespace
{

TRELVO_NA_OBU_SILNIKACH(PozycjeTest);

TEST_P(PozycjeTest, KeysFollowTheCounterAndRepairRepeatsBeforeASave)
{
    const int tow = Towar();
    auto d = Dokument(2);
    for (int i = 0; i < 7; ++i)
        Linia(*d->PodajPozycje(), tow, "1", "1");
    const int id = d->Zapisz();
    auto w = Wczytany(id);
    TDmQORPozycjeDok& p = *w->PodajPozycje();
    // Seven stored lines have keys 1 to 7, so the new one gets 8. Deleting it does not free the
    // key: the next line gets 9.
    p.DodajPozycje(tow);
    EXPECT_EQ(p.PodajKolejnosc(), 8);
    p.UsunPozycje();
    p.DodajPozycje(tow);
    EXPECT_EQ(p.PodajKolejnosc(), 9);
    // Neither 8 nor 9 was saved, so an object loaded afresh starts again after the stored 7.
    auto z = Wczytany(id);
    z->PodajPozycje()->DodajPozycje(tow);
    EXPECT_EQ(z->PodajPozycje()->PodajKolejnosc(), 8);
    // The last line deleted before any is added: its key is not given again, so the new line takes none of
    // the rows stored under it.
    Baza().ExecSQL(u"insert into RegulaPozDok (DokId, Kolejnosc, RegulaId) values (:D, 7, 1)"_s,
                   {{u"D"_s, id}});
    auto v = Wczytany(id);
    TDmQORPozycjeDok& o = *v->PodajPozycje();
    // Index 6 is the seventh line, whose key 7 also owns the RegulaPozDok row. Giving 7 to the new
    // line would make it inherit that row; with 8 the save can remove the row.
    o.UstawPozycje(6);
    o.UsunPozycje();
    o.DodajPozycje(tow);
    EXPECT_EQ(o.PodajKolejnosc(), 8);
    v->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from RegulaPozDok where DokId = :D"_s, {{u"D"_s, id}}), 0);

    // Keys 3, 3, 0, 5 stored by another program.
    const int inny = Zapisany(2);
    // The numbers 1, 1, 3 and 4 in NrPozycji fix the reading order, so that the repaired keys can
    // be compared one by one.
    for (int k : {3, 3, 0, 5})
        Baza().ExecSQL(u"insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId) values (:D, :K, :N, :T)"_s,
                       {{u"D"_s, inny}, {u"K"_s, k}, {u"N"_s, k == 0 ? 3 : (k == 5 ? 4 : 1)}, {u"T"_s, tow}});
    auto r = Wczytany(inny);
    TDmQORPozycjeDok& q = *r->PodajPozycje();
    q.UporzadkujKolejnosci();
    QList<int> klucze;
    for (int i = 0; i < q.PodajLiczbePozycji(); ++i) {
        q.UstawPozycje(i);
        klucze.append(q.PodajKolejnosc());
    }
    // The first 3 and the 5 keep their keys. The repeated 3 and the 0 get new ones above the
    // highest, 5, in line order: 6 and 7.
    EXPECT_EQ(klucze, (QList<int>{3, 6, 7, 5}));
    // Four lines have the indexes 0 to 3, so 4 is refused with an error and not clamped.
    EXPECT_THROW(q.UstawPozycje(4), EQORWDError);
}

TEST_P(PozycjeTest, DocumentImposesRatesByTypeAndParam2)
{
    // On type 2 a Param2 above 10000 carries the rate: 12300 gives 2300 and 19950 gives 9900,
    // while 9999 imposes nothing. On type 33 it is Opcja1 that decides, 4 giving 0 and 8 giving
    // -1.
    struct {
        int typ, param2, opcja1;
        bool narzuca;
        int stawka;
    } przypadki[] = {
        {2, 12300, 0, true, 2300}, {2, 19950, 0, true, 9900}, {2, 9999, 0, false, 0},
        {33, 0, 4, true, 0},       {33, 0, 8, true, -1},      {33, 0, 1, false, 0},
    };
    for (const auto& c : przypadki) {
        auto d = Dokument(c.typ);
        d->UstawParam2(c.param2);
        d->UstawOpcja1(c.opcja1);
        d->UstawCenySpBrutto(true);
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        // 77 is none of the expected rates, so a method that answers true without setting the rate
        // would be noticed.
        int stawka = 77;
        EXPECT_EQ(p.PodajStawkeDokumentu(stawka), c.narzuca) << c.typ << " " << c.param2;
        if (c.narzuca) {
            EXPECT_EQ(stawka, c.stawka);
        }
        // This setting forces net prices even though the document was just told to use gross ones.
        if (c.typ == 33 && c.opcja1 == 4) {
            EXPECT_FALSE(p.CzyCenySpBrutto());
        }
    }
}

// A lines module without a document (lines of many documents) answers by the document columns of each row.
TEST_P(PozycjeTest, LinesOfManyDocumentsAnswerByTheirOwnDocumentColumns)
{
    const int tow = Towar();
    auto faktura = Dokument(33);
    faktura->UstawOpcja1(4);
    faktura->UstawCenySpBrutto(true);
    Linia(*faktura->PodajPozycje(), tow, "2", "10");
    const int idFaktury = faktura->Zapisz();
    auto przyjecie = Dokument(2);
    przyjecie->UstawCenySpBrutto(true);
    Linia(*przyjecie->PodajPozycje(), tow, "1", "5");
    przyjecie->Zapisz();

    auto p = TDmQORWDBase::Utworz<TDmQORPozycjeDok>(nullptr, nullptr, Wykazy());
    // The handler replaces the module's own query. It has to bring the document columns along with
    // the line's, because there is no document object to ask. The order by DokId puts the invoice,
    // saved first, at index 0.
    p->OnPrzygotujZapytanie = [](TDmQORPozycjeDok&) {
        return u"select D.TypDok, D.Opcja1, D.CenySpBrutto, P.*\r\nfrom PozDok P, Dok D\r\n"
               "where D.DokId = P.DokId\r\norder by P.DokId, P.NrPozycji"_s;
    };
    p->Wczytaj();
    ASSERT_EQ(p->PodajLiczbePozycji(), 2);
    p->UstawPozycje(0);
    EXPECT_EQ(p->PodajTypDok(), 33);
    EXPECT_FALSE(p->CzyCenySpBrutto()); // type 33 with Opcja1 4 sells at net prices
    int stawka = -5;
    EXPECT_TRUE(p->PodajStawkeDokumentu(stawka));
    EXPECT_EQ(stawka, 0);
    EXPECT_TRUE(p->CzyBezDokId() == false && p->PodajKolejnosc() == 1);
    p->UstawPozycje(1);
    EXPECT_EQ(p->PodajTypDok(), 2);
    EXPECT_TRUE(p->CzyCenySpBrutto());

    // Rows without TypDok: a strict question fails as a missing field does, the values take type 14.
    p->OnPrzygotujZapytanie = [idFaktury](TDmQORPozycjeDok&) {
        return u"select * from PozDok where DokId = "_s + QString::number(idFaktury);
    };
    p->Wczytaj();
    ASSERT_EQ(p->PodajLiczbePozycji(), 1);
    EXPECT_THROW(p->PodajTypDok(), EMException);
    EXPECT_THROW(p->CzyCenyDokumentuBrutto(), EMException);
    // With false the missing column is tolerated and the given 14 is returned; the value
    // computation below gets by without the column as well.
    EXPECT_EQ(p->PodajTypDok(false, 14), 14);
    Currency netto, podatek;
    EXPECT_NO_THROW(p->PodajWartosciPozycjiWTrybie(netto, podatek, 2, 1));
}

TEST_P(PozycjeTest, TextsAreCutTrimmedAndHoldTheLineRelations)
{
    TListaTekstowPozycji lista;
    UstawTekstPozycjiWLiscie(lista, 3, 5, false, u"  a  "_s);
    EXPECT_EQ(PodajTekstPozycjiZListy(lista, 3, 5), u"a"_s);
    // The text is cut to 255 characters, the limit that the relation texts below have to be split
    // by.
    UstawTekstPozycjiWLiscie(lista, 3, 5, false, QString(300, u'x'));
    EXPECT_EQ(PodajTekstPozycjiZListy(lista, 3, 5).size(), 255);
    // An empty text removes the entry, so the list never keeps a blank one after this call.
    UstawTekstPozycjiWLiscie(lista, 3, 5, false, {});
    EXPECT_TRUE(lista.isEmpty());
    // The entries are kept in order of key and meaning, which the search relies on. Key 2 takes
    // the indexes 0 to 2 and key 5 takes index 3.
    for (auto [k, z] : {std::pair(2, 1), std::pair(2, 4), std::pair(2, 9), std::pair(5, 1)})
        UstawTekstPozycjiWLiscie(lista, k, z, false, u"t"_s);
    int indeks = -1;
    EXPECT_TRUE(SzukajTekstuPozycji(lista, 2, 0, stPierwszyKlucza, 0, 3, indeks));
    EXPECT_EQ(indeks, 0);
    EXPECT_TRUE(SzukajTekstuPozycji(lista, 2, 0, stOstatniKlucza, 0, 3, indeks));
    EXPECT_EQ(indeks, 2);
    // For a missing entry the search answers false and still sets the index to the place where it
    // belongs: (2, 5) would go between (2, 4) and (2, 9), at 2.
    EXPECT_FALSE(SzukajTekstuPozycji(lista, 2, 5, stDokladnie, 0, 3, indeks));
    EXPECT_EQ(indeks, 2);
    int a = 0, b = 0;
    // The first number survives a bad second one, which is reported as -1, so the result has to be
    // checked before the pair is used.
    EXPECT_FALSE(RozbierzParyLiczb(u"12;x"_s, a, b));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, -1);

    const int tow = Towar();
    auto d = Dokument(2);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    Linia(p, tow, "1", "1");
    // Stored out of order and with a repeat: the line's pairs form a set.
    p.UstawTekstPozycji(22, u"2;7|1;5"_s);
    // Of these parts the blank one, 0;5 and x;1 are dropped, 7;8;9 is read as 7;8, and 1;5 repeats
    // text 22. Together with text 22 that leaves four pairs.
    p.UstawTekstPozycji(23, u"|3;9|0;5|x;1|7;8;9|1;5"_s);
    Linia(p, tow, "1", "1");
    p.UstawTekstPozycji(23, u"4;4"_s);
    p.WczytajPowiazaniaPozycji();
    p.UstawPozycje(0);
    const TMacSetOfCoords& pierwsze = *p.PodajPowiazaniaPozycji(false);
    ASSERT_EQ(pierwsze.GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pierwsze.GetValues(i), (std::vector<std::pair<int, int>>{{1, 5}, {2, 7}, {3, 9}, {7, 8}}[i]));
    p.UstawPozycje(1);
    // The second line has only text 23 with 4;4, and no relation comes of it.
    EXPECT_TRUE(p.PodajPowiazaniaPozycji(false)->GetIsEmpty());

    // 43 pairs of seven characters less the last bar: 300 characters, 255 in text 22 and 45 in 23.
    TMacSetOfCoords& pary = *p.PodajPowiazaniaPozycji(true);
    for (int i = 0; i < 43; ++i)
        pary.Add(1000 + i, 1);
    p.ZapiszPowiazaniaPozycji();
    p.UstawPozycje(0);
    // Writing back puts the pairs in order and closes them up, so everything fits into text 22 and
    // the old text 23 is cleared.
    EXPECT_EQ(p.PodajTekstPozycji(22), u"1;5|2;7|3;9|7;8"_s);
    EXPECT_TRUE(p.PodajTekstPozycji(23).isEmpty());
    p.UstawPozycje(1);
    EXPECT_EQ(p.PodajTekstPozycji(22).size(), 255);
    EXPECT_EQ(p.PodajTekstPozycji(23).size(), 45);
    EXPECT_TRUE(p.PodajTekstPozycji(24).isEmpty());

    // Relations that do not fit their ten texts refuse the save, naming the line, and nothing is stored.
    for (int i = 0; i < 400; ++i)
        pary.Add(2000 + i, 1);
    try {
        d->Zapisz();
        FAIL() << "zapisano";
    } catch (const EQORWDError& e) {
        EXPECT_TRUE(e.PodajTekstDodatkowy().contains(u"nr 2"_s)) << e.PodajTekstDodatkowy().toStdString();
    }
    // The refusal comes for a document never saved before, so not even its header row may be left.
    EXPECT_EQ(Liczba(u"select count(*) from Dok"_s), 0);
}

// A read that fails keeps nothing half-loaded: the next request reads again, and a save does not take the
// empty result for the stored rows and delete them.
TEST_P(PozycjeTest, AFailedReadIsReadAgainAndTheSaveKeepsWhatIsStored)
{
    const int tow = Towar();
    auto d = Dokument(5);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    for (const QString& t : {u"a"_s, u"b"_s}) {
        Linia(p, tow, "1", "2", 0);
        p.UstawTekstPozycji(7, t);
    }
    const int id = d->Zapisz();
    const QVariantMap dok{{u"D"_s, id}};
    Baza().ExecSQL(u"insert into DokKurs (DokId, Znaczenie, WalId, Kurs) values (:D, 0, 1, 4)"_s, dok);
    // Renaming the table makes the next read of it fail; the second call with false renames it
    // back. The restore has to come before any other statement that needs the table.
    auto ukryj = [&](const QString& tabela, bool ukryta) {
        Baza().ExecSQL(ukryta ? u"alter table "_s + tabela + u" rename to "_s + tabela + u"Poza"_s
                              : u"alter table "_s + tabela + u"Poza rename to "_s + tabela);
    };
    auto ile = [&](const QString& tabela) {
        return Liczba(u"select count(*) from "_s + tabela + u" where DokId = :D"_s, dok);
    };

    {
        auto w = Wczytany(id);
        TDmQORPozycjeDok& q = *w->PodajPozycje();
        // The second line is made current so that the test can also see that a failed read does
        // not move the position.
        q.UstawPozycje(1);
        ukryj(u"TekstPoz"_s, true);
        EXPECT_ANY_THROW(q.WczytajPowiazaniaPozycji());
        ukryj(u"TekstPoz"_s, false);
        EXPECT_EQ(q.PodajNumerPozycji(), 1);
        EXPECT_EQ(q.PodajTekstPozycji(7), u"b"_s);
        w->Zapisz();
        // Both texts are still there. Had the failed read been taken as loaded and empty, the save
        // would have deleted them.
        EXPECT_EQ(ile(u"TekstPoz"_s), 2);
    }
    {
        auto w = Wczytany(id);
        ukryj(u"PozDok"_s, true);
        EXPECT_ANY_THROW(w->PodajPozycje());
        ukryj(u"PozDok"_s, false);
        EXPECT_EQ(w->PodajPozycje()->PodajLiczbePozycji(), 2);
        ukryj(u"DokKurs"_s, true);
        EXPECT_ANY_THROW(w->PodajKursy());
        ukryj(u"DokKurs"_s, false);
        // The rates are requested again before the save, so it is the repeated read that decides
        // what is written, and the stored rate stays.
        w->PodajKursy();
        w->Zapisz();
        EXPECT_EQ(ile(u"PozDok"_s), 2);
        EXPECT_EQ(ile(u"DokKurs"_s), 1);
    }
}

TEST_P(PozycjeTest, LineValuesBySetterKindAndMode)
{
    const int tow = Towar();
    auto d = Dokument(2);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    Linia(p, tow, "3", "1.236");
    // The price 1.236 is first rounded to 1.24, so the net is 3.72 in both modes. Mode 2 takes VAT
    // from the value, 3.72 x 23 % = 0.86; mode 0 takes it per unit, 0.29 x 3 = 0.87.
    struct {
        int tryb;
        const char* netto;
        const char* vat;
    } tryby[] = {{2, "3.72", "0.86"}, {0, "3.72", "0.87"}};
    for (const auto& t : tryby) {
        Currency n, v;
        p.PodajWartosciPozycjiWTrybie(n, v, t.tryb, 0);
        EXPECT_EQ(n, K(t.netto)) << t.tryb;
        EXPECT_EQ(v, K(t.vat)) << t.tryb;
    }
    Linia(p, tow, "2", "10");
    Currency n, v;
    p.PodajWartosciPozycjiWTrybie(n, v, 3, 0);
    EXPECT_EQ(n, K("20"));
    EXPECT_EQ(v, K("4.6"));
    // 3 packs of 12 at 24 a pack.
    p.UstawIlosciWOpakowaniach(K("24"), K("12"), K("3"), Currency(), Currency());
    EXPECT_EQ(p.PodajIloscPlus(), K("36"));
    EXPECT_EQ(p.PodajCenePoRab(), K("2"));
    p.PodajWartosciPozycjiWTrybie(n, v, 2, 3);
    EXPECT_EQ(n, K("72"));

    // The price given is the one after the discount, so the price before it is worked back: 9 / (1
    // - 0.1) = 10. The value stays 2 x 9 = 18.
    p.UstawIlosciICeny(K("9"), K("2"), K("0.1"), Currency());
    EXPECT_EQ(p.PodajCenePrzedRab(), K("10"));
    EXPECT_EQ(p.PodajWartosc(), K("18"));
    EXPECT_EQ(p.PodajMetode(), 1);
    p.UstawIlosciICeny(K("9"), K("2"), K("-0.2"), Currency());
    EXPECT_EQ(p.PodajCenePrzedRab(), K("9")) << "type 2 allows no mark-up";
    // With this parameter a type 33 accepts a negative discount as a mark-up: 9 / 1.2 = 7.5 is the
    // price before it.
    UstawParametr(u"Sprzedaz"_s, u"NaFakturzeNarzutZamiastRabatu"_s, u"1"_s);
    auto f = Dokument(33);
    TDmQORPozycjeDok& q = *f->PodajPozycje();
    Linia(q, tow, "2", "9");
    q.UstawIlosciICeny(K("9"), K("2"), K("-0.2"), Currency());
    EXPECT_EQ(q.PodajWartosciWiersza().RabatProc, K("-0.2"));
    EXPECT_EQ(q.PodajCenePrzedRab(), K("7.5"));
    f->UstawCenySpBrutto(true);
    // With gross prices the net unit price is worked out from the value, 10 / 1.23 = 8.1301, and
    // is finer than the rounded 8.13 passed in.
    q.UstawCeneIWartosc(K("8.13"), K("10"), K("1"), Currency(), Currency());
    EXPECT_EQ(q.PodajCenePoRab(), K("8.1301"));

    // A value beyond what a field holds changes nothing of the line.
    const TWartosciPozycji przed = q.PodajWartosciWiersza();
    EXPECT_THROW(q.UstawIlosciICene(K("100000000"), K("100000"), Currency()), EQORWDError);
    EXPECT_EQ(q.PodajIloscPlus(), przed.IloscPlus);
    EXPECT_EQ(q.PodajCenePoRab(), przed.CenaPoRab);
    EXPECT_EQ(q.PodajMetode(), przed.Metoda);
}

// Value in and out give one unit price and the line value in less out; a line wholly negative counts as its
// opposite.
TEST_P(PozycjeTest, QuantitiesAndValuesGiveTheUnitPriceAndTheLineValue)
{
    const int tow = Towar();
    // In the first case 10 for 4 in and 3 for 1 out give one price, (10 + 3) / (4 + 1) = 2.6, and
    // the line is worth 10 - 3 = 7. With no quantity at all the price is 0, but the value of 10 is
    // kept.
    const struct {
        int Typ;
        const char *WartoscPlus, *IloscPlus, *Rabat, *WartoscMinus, *IloscMinus;
        const char *CenaPo, *CenaPrzed, *Wartosc;
    } przypadki[] = {
        {2, "10", "4", "0", "3", "1", "2.6", "2.6", "7"},
        {2, "-10", "-4", "0", "0", "0", "2.5", "2.5", "-10"},
        {2, "10", "0", "0", "0", "0", "0", "0", "10"},
        {33, "9", "4", "0.1", "0", "0", "2.25", "2.5", "9"},
        // No mark-up on a type that allows none: the discount is clamped to 0.
        {2, "9", "4", "-0.2", "0", "0", "2.25", "2.25", "9"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.Typ << " " << c.WartoscPlus << "/" << c.IloscPlus << " "
                                        << c.Rabat << " " << c.WartoscMinus << "/" << c.IloscMinus);
        auto d = Dokument(c.Typ);
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        // The line first gets ordinary figures, so the checks show that the call replaces them,
        // the method included.
        Linia(p, tow, "1", "1");
        p.UstawIlosciIWartosci(K(c.WartoscPlus), K(c.IloscPlus), K(c.Rabat), K(c.WartoscMinus),
                               K(c.IloscMinus));
        EXPECT_EQ(p.PodajMetode(), 2);
        EXPECT_EQ(p.PodajIloscPlus(), K(c.IloscPlus));
        EXPECT_EQ(p.PodajCenePoRab(), K(c.CenaPo));
        EXPECT_EQ(p.PodajCenePrzedRab(), K(c.CenaPrzed));
        EXPECT_EQ(p.PodajWartosc(), K(c.Wartosc));
    }
}

// A goods item gives the line its kind, rate, retail price, the warehouse price it holds and, on the types
// that carry it, the split-payment mark that puts the line into the split-payment breakdown.
TEST_P(PozycjeTest, AGoodsItemSetsItsValuesAndTheSplitPaymentMarkOnTheLine)
{
    const int tow = Towar();
    Stan(1, tow, "5", "2.5");
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy());
    towar->Wczytaj(tow);
    towar->UstawTypTowaru(3);
    towar->UstawStawke(800);
    towar->UstawCeneDet(K("7"));
    towar->UstawPodlegaMPP(true);
    // Asking for the price now makes the record hold the 2.5 before the row is changed to 9 below.
    ASSERT_EQ(towar->PodajCeneMag(1), K("2.5"));
    // The record's value counts, not the row as it stands now.
    Baza().ExecSQL(u"update Istw set CenaMag = 9"_s);
    const QList<int> typyMPP = {2, 4, 5, 26, 33, 34, 35, 49};
    // Types 1 and 21 are added to the list as the ones that do not carry the mark.
    for (int typ : {2, 4, 5, 26, 33, 34, 35, 49, 1, 21}) {
        SCOPED_TRACE(typ);
        auto d = Dokument(typ);
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        Linia(p, tow, "1", "10");
        // A value other than 1 is put in beforehand, so that a type without the mark can be seen
        // to leave the text alone.
        p.UstawTekstPozycji(46, u"2"_s);
        p.UstawTowar(*towar, 1);
        EXPECT_EQ(p.PodajWartosciWiersza().TypTowaru, 3);
        EXPECT_EQ(p.PodajWartosciWiersza().Stawka, 800);
        EXPECT_EQ(p.PodajCeneDet(), K("7"));
        EXPECT_EQ(p.PodajCeneMag(), K("2.5"));
        EXPECT_EQ(p.PodajTekstPozycji(46), typyMPP.contains(typ) ? u"1"_s : u"2"_s);
    }
    auto d = Dokument(33);
    d->UstawCenySpBrutto(false);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    Linia(p, tow, "1", "10");
    p.UstawCeneMag(K("3"));
    // A warehouse of -1 means none, so the 3 set by hand is not overwritten by the goods item's
    // price.
    p.UstawTowar(*towar, -1);
    EXPECT_EQ(p.PodajCeneMag(), K("3")) << "no warehouse leaves the warehouse price";
    EXPECT_EQ(p.PodajTekstPozycji(46), u"1"_s);
    // The marked line enters the document's split-payment VAT; an unmarked one does not.
    towar->UstawPodlegaMPP(false);
    Linia(p, tow, "1", "5");
    p.UstawTowar(*towar, -1);
    // The mark is removed by an empty text here, not by writing a 0.
    EXPECT_EQ(p.PodajTekstPozycji(46), QString());
    UstawCzesciDokumentu(std::make_shared<TCzesciDokumentu>());
    p.PrzeliczSumy();
    UstawCzesciDokumentu(nullptr);
    // Only the first line is marked: 10 at 8 % is 0.80. The second line's 0.40 must not be added.
    EXPECT_EQ(d->PodajKwota6(), K("0.8"));
}

// Records what the lines hand to the document's companions.
struct CzesciZapisujace : TCzesciDokumentu {
    QList<TWierszRozbicia> Rozbicie;
    int Rozliczenia = 0;
    QList<TWierszRozbicia> PodajRozbicie(TDmQORDokument&) override { return Rozbicie; }
    void UstawRozbicie(TDmQORDokument&, const QList<TWierszRozbicia>& w) override { Rozbicie = w; }
    // Counts the calls and settles nothing, so a test can tell how often a save asked for a
    // settlement.
    void RozliczDokumentPoZapisie(TDmQORDokument&, int, int, int, const TMacSetOfIntegers*) override
    {
        ++Rozliczenia;
    }
};

// A progress window in which the user has already pressed stop: the first question about it is
// answered with yes. Code meant for the window's thread is run directly in the calling one.
struct PostepPrzerywany : TPostep {
    void UstawTekst1(const QString&) override {}
    void UstawTekst2(const QString&) override {}
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int) override {}
    bool CzyPrzerwac() override { return true; }
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
};

TEST_P(PozycjeTest, TotalsRecomputeVatPerRateAndWriteAllOrNothing)
{
    auto czesci = std::make_shared<CzesciZapisujace>();
    UstawCzesciDokumentu(czesci);
    const int tow = Towar();
    // Type 33, net prices, three lines of (0.33, 0.08): 0.99 at 23 % is 0.23, not the summed 0.24.
    for (const char* p585 : {"1", "0"}) {
        // The parameter chooses whether VAT is computed again from the sum per rate (1) or added
        // up from the lines (0).
        UstawParametr(u"Inne"_s, u"PrzeliczacVatWStawkach"_s, QString::fromLatin1(p585));
        auto d = Dokument(33);
        d->UstawCenySpBrutto(false);
        for (int i = 0; i < 3; ++i)
            Linia(*d->PodajPozycje(), tow, "1", "0.33");
        d->PodajPozycje()->PrzeliczSumy();
        EXPECT_EQ(d->PodajNetto(), K("0.99"));
        EXPECT_EQ(d->PodajPodatek(), K(p585[0] == '1' ? "0.23" : "0.24")) << p585;
        ASSERT_EQ(czesci->Rozbicie.size(), 1);
        // The breakdown has to show the same VAT as the document, whichever way it was computed.
        EXPECT_EQ(czesci->Rozbicie[0].Podatek, d->PodajPodatek());
    }
    UstawParametr(u"Inne"_s, u"PrzeliczacVatWStawkach"_s, u"1"_s);
    // Gross prices from the value: four lines of (0.06, 0.01) give the gross 0.28, VAT 0.05 and net 0.23.
    {
        auto d = Dokument(33);
        d->UstawCenySpBrutto(true);
        for (int i = 0; i < 4; ++i)
            Linia(*d->PodajPozycje(), tow, "1", "0.0569");
        d->PodajPozycje()->PrzeliczSumy();
        EXPECT_EQ(d->PodajPodatek(), K("0.05"));
        EXPECT_EQ(d->PodajNetto(), K("0.23"));
    }
    // A stock-taking's shortage goes to the negative sum.
    {
        auto d = Dokument(16);
        d->UstawOpcja4(1);
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        p.DodajPozycje(tow);
        p.UstawStawke(2300);
        // Price 2 with 10 in and 12 out: the difference of -2 units is worth -4, with VAT -0.92,
        // while Netto counts the 10 units as 20.
        p.UstawIlosciICene(K("2"), K("10"), K("12"));
        p.UstawCeneMag(K("1"));
        p.PrzeliczSumy();
        EXPECT_EQ(d->PodajKwota1(), K("-4"));
        EXPECT_EQ(d->PodajKwota2(), K("-0.92"));
        EXPECT_EQ(d->PodajKwota7(), Currency());
        EXPECT_EQ(d->PodajNetto(), K("20"));
        // The warehouse-only pass rewrites the warehouse fields and nothing else.
        d->UstawNetto(K("1"));
        d->UstawKwota1(K("5"));
        p.UstawCeneMag(K("2"));
        p.PrzeliczSumy(true);
        EXPECT_EQ(d->PodajNetto(), K("1"));
        EXPECT_EQ(d->PodajKwota1(), K("5"));
        // At the new warehouse price of 2 the 10 units are worth 20, and the shortage of 2 units
        // gives -4 in Kwota5.
        EXPECT_EQ(d->PodajNettoMag(), K("20"));
        EXPECT_EQ(d->PodajKwota5(), K("-4"));

        // A stop leaves the amounts as they were.
        Linia(p, tow, "1", "1");
        PostepPrzerywany stop;
        d->UstawNettoMag(K("3"));
        EXPECT_THROW(p.PrzeliczSumy(false, &stop, 0, 0, 100), EQORPrzerwanie);
        EXPECT_EQ(d->PodajNettoMag(), K("3"));
    }
    // Type 19 computes line values from the value but its totals per unit: each follows its own rule.
    {
        auto d = Dokument(19);
        d->UstawOpcja4(1);
        d->UstawCenySpBrutto(false);
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        Linia(p, tow, "3", "1.236");
        Currency n, v;
        p.PodajWartosciPozycji(n, v, 0);
        EXPECT_EQ(v, K("0.86"));
        p.PrzeliczSumy();
        EXPECT_EQ(d->PodajPodatek(), K("0.87"));
    }
    UstawCzesciDokumentu(nullptr);
}

// With lots the warehouse values of a line are computed at six decimals, the document keeps its warehouse
// sums at six, and a field takes the value rounded to four: an issue of 0.001 at 12.3456 is worth 0.012346,
// ten of them 0.12346, stored as 0.1235 (four-decimal steps would give 0.0123 and 0.1230).
TEST_P(PozycjeTest, WarehouseValuesWithLotsKeepSixDecimalsUntilTheyAreStored)
{
    const int tow = Towar();
    // The cases without lots stand first, because lots are switched on halfway through and not off
    // again. With lots, mode 0 takes VAT per unit, 2.839488 x 0.001 = 0.002839, and mode 2 takes
    // it from the net, 0.012346 x 23 % = 0.00284.
    struct {
        bool Partie;
        int Tryb;
        const char *Netto6, *Vat6, *Netto, *Vat;
    } przypadki[] = {
        // Per unit: net p x Q, VAT the unit's VAT x Q, each step rounded to d decimals.
        {false, 0, "0.01", "0", "0.01", "0"},
        {false, 2, "0.01", "0", "0.01", "0"},
        {true, 0, "0.012346", "0.002839", "0.0123", "0.0028"},
        // From the value: the VAT of the six-decimal net.
        {true, 2, "0.012346", "0.00284", "0.0123", "0.0028"},
    };
    // A document reads its amounts with four decimals only when lots are in force as it is made.
    auto dokument = [&] {
        auto d = Dokument(5);
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        for (int i = 0; i < 10; ++i) {
            Linia(p, tow, "0.001", "20");
            p.UstawCeneMag(K("12.3456"));
        }
        return d;
    };
    auto d = dokument();
    auto l6 = [](const char* t) { return TLiczba6::FromDouble(QString::fromLatin1(t).toDouble()); };
    for (const auto& c : przypadki) {
        if (c.Partie && !Wykazy()->CzyPracaZPartiami()) {
            Baza().OznaczUpgrade(117);
            // The first document was made without lots and goes on reading its amounts with two
            // decimals, so a new one is needed after the switch.
            d = dokument();
        }
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        TLiczba6 n6, v6;
        // The same method is asked twice, once for a six-decimal result and once for a Currency,
        // and the type of the arguments decides how far the value is rounded.
        p.PodajWartosciPozycjiWTrybie(n6, v6, c.Tryb, 2);
        EXPECT_EQ(n6.Raw(), l6(c.Netto6).Raw()) << c.Partie << c.Tryb;
        EXPECT_EQ(v6.Raw(), l6(c.Vat6).Raw()) << c.Partie << c.Tryb;
        Currency n, v;
        p.PodajWartosciPozycjiWTrybie(n, v, c.Tryb, 2);
        EXPECT_EQ(n, K(c.Netto)) << c.Partie << c.Tryb;
        EXPECT_EQ(v, K(c.Vat)) << c.Partie << c.Tryb;
    }
    // Type 5 works from the value at warehouse prices.
    d->PodajPozycje()->PrzeliczSumy();
    EXPECT_EQ(d->PodajNettoMag(), K("0.1235"));
    // Ten times 0.00284 is 0.0284; adding the rounded 0.0028 instead would give 0.0280.
    EXPECT_EQ(d->PodajPodatekMag(), K("0.0284"));
}

TEST(GrupyGTU, TheValidCodesAreOneToThirteenWithTwoDigits)
{
    // The set starts with a code that is not valid, to show that filling it replaces the contents
    // and does not add to them.
    QSet<QString> grupy{QStringLiteral("99")};
    WypelnijGrupyGTU(grupy);
    EXPECT_EQ(grupy.size(), 13);
    for (const char* kod : {"01", "09", "10", "13"})
        EXPECT_TRUE(grupy.contains(QString::fromLatin1(kod))) << kod;
    // A code must have two digits, so 1 is no substitute for 01, and the range ends on both sides,
    // before 01 and after 13.
    for (const char* kod : {"99", "1", "00", "14", ""})
        EXPECT_FALSE(grupy.contains(QString::fromLatin1(kod))) << kod;
}

TEST_P(PozycjeTest, GtuGroupsListAndRefreshByDocumentRule)
{
    const int a = Towar("0", u"12"_s);
    const int b = Towar("0", u"01"_s);
    const int c = Towar();
    auto d = Dokument(33);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    // The goods come out of order, one has no group and one is repeated, yet the list has to be
    // sorted, without blanks and without repeats.
    for (int t : {a, c, b, a})
        Linia(p, t, "1", "1");
    p.OdswiezGrupyGTU();
    EXPECT_EQ(p.PodajGrupyGTU(), u"01,12"_s);

    // A receipt with a tax id lists its groups only while it counts as an invoice, that is up to
    // 450 inclusive; a grosz more and the list is empty.
    for (const char* razem : {"450", "450.01"}) {
        auto r = Dokument(21);
        r->UstawTekst(120, u"1234567890"_s);
        r->UstawRazem(K(razem));
        Linia(*r->PodajPozycje(), a, "1", "1");
        r->PodajPozycje()->OdswiezGrupyGTU();
        EXPECT_EQ(r->PodajPozycje()->PodajGrupyGTU(),
                  QString::fromLatin1(razem) == u"450"_s ? u"12"_s : QString())
            << razem;
    }
}

TEST_P(PozycjeTest, SaveWritesOnlyDifferencesInOneTransaction)
{
    auto czesci = std::make_shared<CzesciZapisujace>();
    UstawCzesciDokumentu(czesci);
    const int tow = Towar();
    auto d = Dokument(5);
    d->UstawKontrId(5);
    // This text is set but must not reach TekstDok: the count for meaning 39 below is 0.
    d->UstawTekst(39, u"nie"_s);
    d->UstawTekst(1, u"opis"_s);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    for (int i = 0; i < 3; ++i)
        Linia(p, tow, "1", "2", 0);
    p.UstawPozycje(1);
    p.UstawTekstPozycji(7, u"a"_s);
    const int id = d->Zapisz();
    EXPECT_EQ(
        Liczba(
            u"select count(distinct NrPozycji) from PozDok where DokId = :D and NrPozycji between 1 and 3"_s,
            {{u"D"_s, id}}),
        3);
    EXPECT_EQ(Liczba(u"select count(*) from TekstDok where DokId = :D and Znaczenie = 39"_s, {{u"D"_s, id}}),
              0);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 401 and TabId = :D"_s, {{u"D"_s, id}}), 1);
    EXPECT_EQ(czesci->Rozliczenia, 1);

    // An unchanged re-save writes no line or text; one changed text is one statement more.
    auto w = Wczytany(id);
    w->PodajPozycje();
    // The counter is read after loading, so the difference covers the statements of the save
    // alone.
    qint64 od = Polecenia();
    w->Zapisz();
    const qint64 bezZmian = Polecenia() - od;
    auto z = Wczytany(id);
    TDmQORPozycjeDok& q = *z->PodajPozycje();
    q.UstawPozycje(1);
    q.UstawTekstPozycji(7, u"b"_s);
    od = Polecenia();
    z->Zapisz();
    // The unchanged save is the yardstick, so the test does not depend on how many statements a
    // save needs for the header and the log.
    EXPECT_EQ(Polecenia() - od, bezZmian + 1);
    const QStringList polecenia = OstatniePolecenia(od);
    EXPECT_EQ(polecenia.filter(u"update TekstPoz"_s).size(), 1) << polecenia.join(u'\n').toStdString();
    // Neither an insert nor an update of a line may appear; the first filter looks for the insert
    // by its opening bracket.
    EXPECT_TRUE(polecenia.filter(u"PozDok ("_s).isEmpty() && polecenia.filter(u"update PozDok"_s).isEmpty());

    // Contractor change and deactivation are registered.
    z->UstawKontrId(7);
    z->UstawAktywny(false);
    z->Zapisz();
    EXPECT_EQ(Tekst(u"select Tekst from Zmiana where Akcja = 414 and TabId = :D"_s, {{u"D"_s, id}}),
              u"KontrId z 5 na 7"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 402 and TabId = :D"_s, {{u"D"_s, id}}), 1);
    // Action 404 is logged for each save of the existing document: one through w and two through
    // z. The creating save was logged as 401.
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 404 and TabId = :D"_s, {{u"D"_s, id}}), 3);
    UstawCzesciDokumentu(nullptr);
}

TEST_P(PozycjeTest, SaveModesWriteTheirShareOfTheDocument)
{
    struct Przypadek {
        int Tryb;
        bool Teksty;
        bool Czesci;
        bool Linie;
        int Rejestracje;
    };
    // Mode 0 writes everything, mode 1 leaves out the texts and lines, mode 2 only the texts. Mode
    // 9 writes the header alone and logs nothing.
    const Przypadek przypadki[] = {{0, true, true, true, 1},
                                   {1, false, true, false, 1},
                                   {2, false, true, true, 1},
                                   {9, false, false, false, 0}};
    const int tow = Towar();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Tryb);
        auto d = Dokument(5);
        d->UstawTekst(1, u"a"_s);
        Linia(*d->PodajPozycje(), tow, "1", "2", 0);
        const int id = d->Zapisz();
        const QVariantMap dok{{u"D"_s, id}};
        auto w = Wczytany(id);
        w->Tryb = p.Tryb;
        w->UstawTekst(1, u"b"_s);
        w->UstawRazem(K("9"));
        // The rates must be loaded before the row is inserted below; loaded later, they would
        // contain it and the save would keep it.
        w->PodajKursy();
        w->PodajPozycje()->UstawPozycje(0);
        w->PodajPozycje()->UstawIlosciICene(K("2"), K("3"), Currency());
        // A rate stored behind the loaded (empty) rates goes when the owned parts are rewritten.
        Baza().ExecSQL(u"insert into DokKurs (DokId, Znaczenie, WalId, Kurs) values (:D, 0, 1, 4)"_s, dok);
        w->Zapisz();
        // The header is written in every one of the four modes, so this check takes no expectation
        // from the table.
        EXPECT_EQ(Kwota(u"select Razem from Dok where DokId = :D"_s, dok), K("9"));
        EXPECT_EQ(Tekst(u"select Tekst from TekstDok where DokId = :D and Znaczenie = 1"_s, dok),
                  p.Teksty ? u"b"_s : u"a"_s);
        EXPECT_EQ(Liczba(u"select count(*) from DokKurs where DokId = :D"_s, dok), p.Czesci ? 0 : 1);
        EXPECT_EQ(Kwota(u"select IloscPlus from PozDok where DokId = :D"_s, dok), p.Linie ? K("3") : K("1"));
        EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 404 and TabId = :D"_s, dok),
                  p.Rejestracje);
    }
}

TEST_P(PozycjeTest, StockMovesByRelativeUpdatesAndFollowsTheWarehouse)
{
    Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Drugi')"_s);
    const int drugi = Baza().PobierzAutoId();
    const int tow = Towar("4");
    Stan(Magazyn(), tow, "10", "4");
    auto d = Dokument(2);
    d->UstawMagId(Magazyn());
    // The stock price becomes the weighted average: (10 x 4 + 10 x 5) / 20 = 4.5. The goods item's
    // own CenaEw takes the new purchase price, 5, and both changes are logged.
    Linia(*d->PodajPozycje(), tow, "10", "5");
    const int id = d->Zapisz();
    auto stan = [&](int mag) {
        return Kwota(u"select StanMag from Istw where MagId = :M and TowId = :T"_s,
                     {{u"M"_s, mag}, {u"T"_s, tow}});
    };
    EXPECT_EQ(stan(Magazyn()), K("20"));
    EXPECT_EQ(Kwota(u"select CenaMag from Istw where MagId = :M and TowId = :T"_s,
                    {{u"M"_s, Magazyn()}, {u"T"_s, tow}}),
              K("4.5"));
    EXPECT_EQ(Kwota(u"select CenaEw from Towar where TowId = :T"_s, {{u"T"_s, tow}}), K("5"));
    EXPECT_EQ(Tekst(u"select Tekst from Zmiana where Akcja = 212 and TabId = :T"_s, {{u"T"_s, tow}}),
              QStringLiteral("MagId = %1, z 4 na 4.5 netto").arg(Magazyn()));
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 211 and TabId = :T"_s, {{u"T"_s, tow}}), 1);

    // Another warehouse: the stock leaves the first at once and, lacking a stock row, the second gets one.
    auto w = Wczytany(id);
    // The receipt's 10 units have to leave the old warehouse, 20 - 10 = 10, and arrive in the new
    // one, which has no Istw row for these goods yet.
    w->UstawMagId(drugi);
    w->PodajPozycje();
    w->Zapisz();
    EXPECT_EQ(stan(Magazyn()), K("10"));
    EXPECT_EQ(stan(drugi), K("10"));
    // Re-saved unchanged: nothing moves.
    auto z = Wczytany(id);
    z->PodajPozycje();
    z->Zapisz();
    // Stock is changed by differences, so a save that repeated the receipt would show 20 here.
    EXPECT_EQ(stan(drugi), K("10"));
}

TEST_P(PozycjeTest, ASettledLotLineCannotGoAndTheSaveLeavesNothing)
{
    const int tow = Towar();
    auto d = Dokument(2);
    Linia(*d->PodajPozycje(), tow, "10", "1");
    // Setting the lot type makes the line found a lot in Partia, with its whole quantity still
    // remaining.
    d->PodajPozycje()->PodajDodatkoweDane()->TypPartii = 0;
    const int id = d->Zapisz();
    EXPECT_EQ(Kwota(u"select Pozostalo from Partia where DokId = :D"_s, {{u"D"_s, id}}), K("10"));
    // Re-saved, the lot stays: the lines bring their lot rows with them.
    {
        auto w = Wczytany(id);
        w->PodajPozycje();
        w->Zapisz();
        EXPECT_EQ(Liczba(u"select count(*) from Partia where DokId = :D"_s, {{u"D"_s, id}}), 1);
    }
    const int rozliczajacy = Zapisany(5);
    // Another document settles 4 of the 10 units, and from then on the line that founded the lot
    // cannot be deleted.
    Baza().ExecSQL(
        u"insert into RozliczeniePartii (RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc, Rozliczenie) "
        "values (:R, 1, :D, 1, 4)"_s,
        {{u"R"_s, rozliczajacy}, {u"D"_s, id}});
    auto w = Wczytany(id);
    w->PodajPozycje()->UsunPozycje();
    try {
        w->Zapisz();
        FAIL() << "zapisano";
    } catch (const EQORWDError& e) {
        // The caller gets the code 2045 together with the id of the settling document, so the user
        // can find what holds the line.
        EXPECT_EQ(e.MacCode(), 2045);
        EXPECT_TRUE(e.PodajTekstDodatkowy().contains(u"id dokumentu rozliczającego: "_s +
                                                     QString::number(rozliczajacy)));
    }
    // The line and its lot are both still stored, so the failed save was undone as a whole.
    EXPECT_EQ(Liczba(u"select count(*) from PozDok where DokId = :D"_s, {{u"D"_s, id}}), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Partia where DokId = :D"_s, {{u"D"_s, id}}), 1);
}

TEST_P(PozycjeTest, LockedPurchasePricesAreFoundOnlyOutsideTheBandInAShop)
{
    Baza().ExecSQL(
        u"insert into Towar (Kod, Nazwa, CKU, CenaEw, BlokCenyZak) values ('K', 'T', 'C1', 10, 1)"_s);
    const int tow = Baza().PobierzAutoId();
    // The band is 5 % of the price plus 0.20: around 10 that allows up to 10 + 0.50 + 0.20 =
    // 10.70, with the limit itself still accepted and 10.71 not.
    Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"MarginesProcBlokCenyZak"_s, u"0.05"_s);
    Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"MarginesPLNBlokCenyZak"_s, u"0.20"_s);
    auto zablokowane = [&](const char* cena, bool margines) {
        auto d = Dokument(2);
        Linia(*d->PodajPozycje(), tow, "1", cena);
        TMacSetOfIntegers s;
        return d->PodajPozycje()->PodajTowaryZBlokadaCenZakupu(s, margines);
    };
    // The same price that is found in a shop further down gives nothing as long as the program
    // does not run as one.
    EXPECT_EQ(zablokowane("10.71", true), 0) << "not a shop";
    UstawSiec(false, 2, 1);
    EXPECT_EQ(zablokowane("10.70", true), 0);
    EXPECT_EQ(zablokowane("10.71", true), 1);
    EXPECT_EQ(zablokowane("1", false), 1);
}

TEST_P(PozycjeTest, AShopsPurchaseRegistersNoCentralSupplierLockedGoodsAtItsSupplier)
{
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values ('Hurtownia Wisła')"_s);
    const int kontr = Baza().PobierzAutoId();
    auto towar = [&](const char* cku, int blok) {
        Baza().ExecSQL(u"insert into Towar (Kod, Nazwa, CKU, BlokDostawcow) values ('K', 'T', :C, :B)"_s,
                       {{u"C"_s, QString::fromLatin1(cku)}, {u"B"_s, blok}});
        return Baza().PobierzAutoId();
    };
    // The four goods differ in the central code and the supplier lock. Two are locked, and one of
    // those, dostarczany, already has the contractor as its supplier.
    const int wolny = towar("", 0), zablokowany = towar("C1", 1), dostarczany = towar("C2", 1),
              centralny = towar("C3", 0);
    Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId) values (:K, :T)"_s,
                   {{u"K"_s, kontr}, {u"T"_s, dostarczany}});
    UstawSiec(false, 2, 1);

    auto d = Dokument(2);
    d->UstawKontrId(kontr);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    for (int t : {wolny, zablokowany, dostarczany, centralny})
        Linia(p, t, "1", "2");
    TMacSetOfIntegers s;
    // With -1 no supplier is considered, so both locked goods are counted. With the contractor
    // given, the one it already supplies drops out.
    EXPECT_EQ(p.PodajTowaryZBlokadaDostawcow(s, -1), 2);
    EXPECT_EQ(p.PodajTowaryZBlokadaDostawcow(s, kontr), 1);
    EXPECT_TRUE(s.Contains(zablokowany));
    d->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca where KontrId = :K and TowId = :T"_s,
                     {{u"K"_s, kontr}, {u"T"_s, zablokowany}}),
              0);
    // The save adds the contractor for the two unlocked goods. Exactly 3 rows also shows that the
    // existing supplier row was neither lost nor doubled.
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca where KontrId = :K and TowId in (:A, :B, :C)"_s,
                     {{u"K"_s, kontr}, {u"A"_s, wolny}, {u"B"_s, dostarczany}, {u"C"_s, centralny}}),
              3);
}

} // namespace

namespace
{

TEST_P(PozycjeTest, WarehouseValuesAreRewrittenOnlyForAnActiveDocument)
{
    const int tow = Towar();
    for (bool aktywny : {true, false}) {
        auto d = Dokument(16);
        d->UstawAktywny(aktywny);
        Linia(*d->PodajPozycje(), tow, "1", "1", 0);
        const int id = d->Zapisz();
        auto w = Wczytany(id);
        w->PodajPozycje()->UstawPozycje(0);
        w->PodajPozycje()->UstawCeneMag(K("3.5"));
        // Lots are off, so the reader gives 2 decimals; the field's 4 are what is written.
        w->UstawNettoMag(K("3.5678"));
        w->UstawKwota5(K("2"));
        // Kwota1 is set as well, to show that it is not written while lots are off, even for an
        // active document.
        w->UstawKwota1(K("9"));
        // The line's warehouse price and the document's warehouse amounts go to the database
        // without a full save. For the inactive document the call leaves the stored zeros.
        w->ZapiszWartosciMagazynowe(true, TDateTime());
        const QVariantMap p{{u"D"_s, id}};
        EXPECT_EQ(Kwota(u"select CenaMag from PozDok where DokId = :D"_s, p),
                  aktywny ? K("3.5") : Currency());
        EXPECT_EQ(Kwota(u"select NettoMag from Dok where DokId = :D"_s, p),
                  aktywny ? K("3.5678") : Currency());
        EXPECT_EQ(Kwota(u"select Kwota5 from Dok where DokId = :D"_s, p), aktywny ? K("2") : Currency());
        EXPECT_EQ(Kwota(u"select Kwota1 from Dok where DokId = :D"_s, p), Currency()) << "lots are off";
    }
}

TEST_P(PozycjeTest, WarehouseValuesRewriteTheTypeAmountsOfTheTypeAndTheGivenChangeTime)
{
    struct Przypadek {
        int Typ;
        QList<int> Zapisane;
    };
    // Which amounts are rewritten depends on the type: Kwota5 and Kwota6 for 82, Kwota11 for 20,
    // none of these for 2.
    const Przypadek przypadki[] = {{82, {5, 6}}, {20, {11}}, {2, {}}};
    const TDateTime czas = TDateTime::EncodeDate(2024, 3, 5) + 0.5;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Typ);
        auto d = Dokument(p.Typ);
        const int id = d->Zapisz();
        auto w = Wczytany(id);
        // All five amounts get the same 7 in memory, so a stored 7 shows a written field and a
        // zero one that was left out.
        for (int k : {1, 5, 6, 11, 12})
            w->UstawKwota(k, K("7"));
        w->ZapiszWartosciMagazynowe(false, czas);
        for (int k : {1, 5, 6, 11, 12})
            EXPECT_EQ(Kwota(u"select Kwota%1 from Dok where DokId = :D"_s.arg(k), {{u"D"_s, id}}),
                      p.Zapisane.contains(k) ? K("7") : Currency())
                << k;
        auto q = Otworz(u"select Zmiana from Dok where DokId = :D"_s, {{u"D"_s, id}});
        // The change time is the one passed in, not the clock's; the half day added to it shows
        // that the time of day is stored too.
        EXPECT_EQ(q->FieldByName(u"Zmiana"_s).GetAsDateTime(), czas);
    }
}

} // namespace
