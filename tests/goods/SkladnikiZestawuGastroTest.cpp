/*
 * Checks the components of a gastronomy set from the rules of a single component up to saving,
 * rereading and concurrent saves. Most database tests fill a list for one set, save it, load a
 * second list from the database and compare the two through Opis, which turns a list into text.
 * The others look at failed saves, at a caller's transaction and at the buffer of goods.
 * WczytajDlaTowaru binds a list to its set, so it comes before components are added or saved.
 */
#include "tests/goods/TowarTest.h"

#include "goods/QORListaSkladnikowWzorcaGastro.h"
#include "goods/QORSkladnik.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBuforTowarow.h"

// The components of a gastronomy set with their goods and the set's sale options, written and read back.
class SkladnikiZestawuGastroTest : public TowarTest
{
protected:
    // Every component with its goods, as the list holds them: "name/qty/price/flags[goods:qty:price:marks
    // ...]".
    static QStringList Opis(const TQORListaSkladnikowWzorcaGastro& lista)
    {
        QStringList wynik;
        // The five flags are mandatory, multiple choice, extra, separate prices and computed
        // price, in this order. The two marks of a goods entry are default and price from the
        // card. A mandatory component with no other flag reads 10000.
        for (int i = 0; i < lista.PodajLiczbeSkladnikow(); ++i) {
            const TQORSkladnik& s = *lista.PodajSkladnik(i);
            QString w = u"%1/%2/%3/%4%5%6%7%8"_s
                            .arg(s.PodajNazwe(), s.PodajIlosc().ToString(3), s.PodajCene().ToString(2))
                            .arg(int(s.CzyObowiazkowy()))
                            .arg(int(s.CzyWyborWielu()))
                            .arg(int(s.CzyDodatek()))
                            .arg(int(s.CzyRozneCeny()))
                            .arg(int(s.CzyWyliczenieCeny()));
            for (int k = 0; k < s.PodajLiczbeTowarow(); ++k)
                w += u" %1:%2:%3:%4%5"_s.arg(s.PodajTowId(k))
                         .arg(s.PodajIloscTowaru(k).ToString(3), s.PodajCeneTowaru(k).ToString(2))
                         .arg(int(s.CzyDomyslny(k)))
                         .arg(int(s.CzyCenaZKartyTow(k)));
            wynik << w;
        }
        return wynik;
    }
    // The number of statements the connection has run so far. The difference of two readings tells
    // whether a save touched the database at all.
    qint64 Polecenia() { return Wykazy().Baza->GetPolaczenie().GetLiczbaPolecen(); }

    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        Zestaw = Zapisany(u"700"_s);
        Kawa = Zapisany(u"701"_s);
        Herbata = Zapisany(u"702"_s);
        // A net price of 10 at a rate of 23% makes a gross price of 12.30, which the test of a
        // missing price expects.
        Baza().ExecSQL(u"update Towar set CenaDet = 10, Stawka = 2300 where TowId = :T"_s,
                       {{u"T"_s, Herbata}});
    }
    int Zestaw = -1, Kawa = -1, Herbata = -1;
};

TRELVO_NA_OBU_SILNIKACH(SkladnikiZestawuGastroTest);

// Needs no database, so it is a plain test outside the fixture.
TEST(SkladnikZestawuGastro, ZasadySkladnika)
{
    TQORSkladnik s;
    s.DodajTowar(1, u"A"_s, false, Currency::FromInt(1), Currency::FromInt(5), true);
    s.DodajTowar(2, u"B"_s, false, Currency::FromInt(1), Currency::FromInt(7), false);
    // One choice: a new default takes the mark from the old one.
    EXPECT_TRUE(s.UstawDomyslny(1, true));
    EXPECT_FALSE(s.CzyDomyslny(0));
    s.UstawWyborWielu(true);
    // With multiple choice both entries may be marked, so nothing is taken away and the result is
    // false. The mark itself is still set, as the checks after the next switch show.
    EXPECT_FALSE(s.UstawDomyslny(0, true));
    // Going back to one choice keeps the first marked entry and clears the rest.
    s.UstawWyborWielu(false);
    EXPECT_TRUE(s.CzyDomyslny(0));
    EXPECT_FALSE(s.CzyDomyslny(1));
    // The computed price needs prices per goods, and the highest of them is saved.
    s.UstawWyliczenieCeny(true);
    // The request is ignored, not remembered: it has to be repeated after separate prices are
    // turned on.
    EXPECT_FALSE(s.CzyWyliczenieCeny());
    s.UstawCene(Currency::FromInt(3));
    s.UstawRozneCeny(true);
    s.UstawWyliczenieCeny(true);
    // The highest of 5 and 7 is saved in place of the component's own price of 3. That price is
    // kept and returns once separate prices are off, which also turns the computed price off.
    EXPECT_EQ(s.PodajCeneDoZapisu(), Currency::FromInt(7));
    s.UstawRozneCeny(false);
    EXPECT_FALSE(s.CzyWyliczenieCeny());
    EXPECT_EQ(s.PodajCeneDoZapisu(), Currency::FromInt(3));
    // An index past the end is harmless: reading gives -1 and removing gives false.
    EXPECT_EQ(s.PodajTowId(5), -1);
    EXPECT_FALSE(s.UsunTowar(5));

    // Notes row 131 in both directions, as the goods record writes and reads it.
    bool r = true, c = false;
    RozbierzStalaCeneZestawu(u"0;1"_s, r, c);
    EXPECT_FALSE(r);
    EXPECT_TRUE(c);
    // A text without the second field reads as no fixed price, and c, still true from the call
    // before, has to be overwritten.
    RozbierzStalaCeneZestawu(u"1"_s, r, c);
    EXPECT_TRUE(r);
    EXPECT_FALSE(c);
    // With both options off the text is empty, so there is nothing to store in the note.
    EXPECT_EQ(FormatujStalaCeneZestawu(false, false), QString());
    EXPECT_EQ(FormatujStalaCeneZestawu(true, false), u"1;0"_s);
}

// Saves two components that between them use every flag, rereads them, and then follows an
// unchanged save, a removal and missing values.
TEST_P(SkladnikiZestawuGastroTest, ZapisIOdczytDajaToSamo)
{
    TQORListaSkladnikowWzorcaGastro lista(&Wykazy());
    lista.WczytajDlaTowaru(Zestaw);
    TQORSkladnik* napoj = lista.DodajSkladnik();
    EXPECT_EQ(napoj->PodajNazwe(), u"Składnik_1"_s);
    napoj->UstawNazwe(u"Napój"_s);
    napoj->UstawCene(Currency::FromInt(4));
    napoj->DodajTowar(Kawa, u"Towar 701"_s, true, Currency::FromInt(2), Currency::FromInt(6), true);
    napoj->DodajTowar(Herbata, u"Towar 702"_s, false, Currency::FromInt(1), Currency::FromInt(5), false);
    TQORSkladnik* dodatek = lista.DodajSkladnik();
    dodatek->UstawObowiazkowy(false);
    dodatek->UstawWyborWielu(true);
    dodatek->UstawCzyDodatek(true);
    // Separate prices must come first, since the computed price is refused without them.
    dodatek->UstawRozneCeny(true);
    dodatek->UstawWyliczenieCeny(true);
    lista.StalaCena = true;
    lista.Zapisz();
    EXPECT_EQ(Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 131"_s, {{u"T"_s, Zestaw}}),
              u"0;1"_s);

    TQORListaSkladnikowWzorcaGastro wczytana(&Wykazy());
    wczytana.WczytajDlaTowaru(Zestaw);
    EXPECT_EQ(Opis(wczytana), Opis(lista));
    EXPECT_EQ(Opis(wczytana),
              (QStringList{u"Napój/1.000/4.00/10000 "_s + QString::number(Kawa) + u":2.000:6.00:11 "_s +
                               QString::number(Herbata) + u":1.000:5.00:00"_s,
                           u"Składnik_2/1.000/0.00/01111"_s}));
    EXPECT_TRUE(wczytana.StalaCena);
    EXPECT_FALSE(wczytana.JakoReceptura);
    EXPECT_FALSE(wczytana.CzySaZmiany());

    // No change, no statement.
    const qint64 przed = Polecenia();
    wczytana.Zapisz();
    // Loading must therefore leave no change marks, or a save right after it would rewrite rows.
    EXPECT_EQ(Polecenia(), przed);

    // A removed component stays as an inactive row; a goods entry without a price reads the card's gross.
    wczytana.UsunSkladnik(1);
    wczytana.JakoReceptura = true;
    wczytana.Zapisz();
    Baza().ExecSQL(u"update TowarSkladnika set Cena = null, Ilosc = null where TowId = :T"_s,
                   {{u"T"_s, Herbata}});
    TQORListaSkladnikowWzorcaGastro po(&Wykazy());
    po.WczytajDlaTowaru(Zestaw);
    ASSERT_EQ(po.PodajLiczbeSkladnikow(), 1);
    // The price is the 12.30 computed from the card, and a missing quantity counts as 1.
    EXPECT_EQ(po.PodajSkladnik(0)->PodajCeneTowaru(1), *Currency::FromString(u"12.3"));
    EXPECT_EQ(po.PodajSkladnik(0)->PodajIloscTowaru(1), Currency::FromInt(1));
    EXPECT_TRUE(po.JakoReceptura);
    // The list read back has one component, yet the removed one is still in the table, marked as
    // not active.
    EXPECT_EQ(Liczba(u"select count(*) from SkladnikWzorca where Aktywny = 0"_s), 1);
}

// A failed save must leave both the database and the list as they were, so that the same list can
// be saved again.
TEST_P(SkladnikiZestawuGastroTest, NieudanyZapisZostawiaZnaczniki)
{
    TQORListaSkladnikowWzorcaGastro lista(&Wykazy());
    lista.WczytajDlaTowaru(Zestaw);
    lista.DodajSkladnik()->DodajTowar(Kawa, QString(), false, Currency::FromInt(1), Currency::FromInt(1),
                                      true);
    lista.JakoReceptura = true;
    // Without this table the goods entry cannot be stored, and the save fails after it has begun.
    Baza().ExecSQL(u"alter table TowarSkladnika rename to TowarSkladnikaX"_s);
    EXPECT_ANY_THROW(lista.Zapisz());
    Baza().ExecSQL(u"alter table TowarSkladnikaX rename to TowarSkladnika"_s);
    // The component must not keep an id from the save that was undone: with an id it would pass
    // for a stored row and the next save would not insert it.
    EXPECT_EQ(lista.PodajSkladnik(0)->PodajSkWzId(), -1);
    EXPECT_EQ(Liczba(u"select count(*) from SkladnikWzorca"_s), 0);
    EXPECT_EQ(Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 131"_s, {{u"T"_s, Zestaw}}),
              u"<brak>"_s);
    // The same object is saved again with no further edits, so this works only if its change marks
    // outlived the failure.
    lista.Zapisz();
    TQORListaSkladnikowWzorcaGastro wczytana(&Wykazy());
    wczytana.WczytajDlaTowaru(Zestaw);
    EXPECT_EQ(Opis(wczytana), Opis(lista));
    EXPECT_TRUE(wczytana.JakoReceptura);

    // A caller's transaction is the caller's: the save neither commits nor ends it.
    Baza().StartTransakcji();
    wczytana.PodajSkladnik(0)->UstawNazwe(u"W transakcji"_s);
    wczytana.Zapisz();
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    Baza().WycofTransakcji();
    // The rollback takes the new name away, which it could not do if the save had committed by
    // itself.
    EXPECT_EQ(Tekst(u"select Nazwa from SkladnikWzorca"_s), u"Składnik_1"_s);
}

// Two programs save new components at once, each of another set: the second, whose save reads the highest id
// while the first's is not committed, waits for it and stores its component under the next id; neither save
// is refused, which would lose the components the editor, closed on its OK, held.
TEST_P(SkladnikiZestawuGastroTest, DwaProgramyZapisujaceNoweSkladnikiNaraz)
{
    // The second set is created before the transaction starts, so the other program can see it.
    const int drugi = Zapisany(u"703"_s);
    Baza().StartTransakcji();
    TQORListaSkladnikowWzorcaGastro lista(&Wykazy());
    lista.WczytajDlaTowaru(Zestaw);
    lista.DodajSkladnik()->UstawNazwe(u"Pierwszy"_s);
    lista.Zapisz();
    EXPECT_EQ(ZapisInnegoProgramuPrzedZatwierdzeniem([&](TQORBazaDanych& baza) {
                  // The other program has its own dictionaries and list over its own database
                  // object, so the two saves meet only in the database.
                  auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &baza);
                  TQORListaSkladnikowWzorcaGastro obca(wykazy.get());
                  obca.WczytajDlaTowaru(drugi);
                  obca.DodajSkladnik()->UstawNazwe(u"Drugi"_s);
                  obca.Zapisz();
              }),
              "");
    // Counting distinct ids catches both a lost component and two components saved under one id.
    EXPECT_EQ(Liczba(u"select count(distinct SkWzId) from SkladnikWzorca where Nazwa in ('Pierwszy', 'Drugi')"_s),
              2);
}

// Saves a set with far more components than usual and checks that loading brings back each of
// them, in order and with its own goods.
TEST_P(SkladnikiZestawuGastroTest, WieleSkladnikowBezListyIdow)
{
    TQORListaSkladnikowWzorcaGastro lista(&Wykazy());
    lista.WczytajDlaTowaru(Zestaw);
    for (int i = 0; i < 255; ++i)
        lista.DodajSkladnik()->DodajTowar(i % 2 ? Kawa : Herbata, QString(), false, Currency::FromInt(1),
                                          Currency::FromInt(i), false);
    lista.Zapisz();
    // Another set's goods must not join these.
    TQORListaSkladnikowWzorcaGastro inna(&Wykazy());
    inna.WczytajDlaTowaru(Kawa);
    inna.DodajSkladnik()->DodajTowar(Herbata, QString(), false, Currency::FromInt(1), Currency::FromInt(1),
                                     false);
    inna.Zapisz();
    TQORListaSkladnikowWzorcaGastro wczytana(&Wykazy());
    wczytana.WczytajDlaTowaru(Zestaw);
    EXPECT_EQ(Opis(wczytana), Opis(lista));
    EXPECT_EQ(wczytana.PodajSkladnik(254)->PodajCeneTowaru(0), Currency::FromInt(254));
}

// The check takes the id of a saved set, not a list, and says whether one of its components holds
// goods without a CKU.
TEST_P(SkladnikiZestawuGastroTest, SkladnikBezCKU)
{
    // An id of -1, a set not saved yet, gives false.
    EXPECT_FALSE(CzyTowarSkladnikaBezCKU(&Wykazy(), -1));
    Baza().ExecSQL(u"update Towar set CKU = 'C' || Kod"_s);
    TQORListaSkladnikowWzorcaGastro lista(&Wykazy());
    lista.WczytajDlaTowaru(Zestaw);
    lista.DodajSkladnik()->DodajTowar(Kawa, QString(), false, Currency::FromInt(1), Currency(), false);
    lista.Zapisz();
    // Loaded after the update, so that the buffer holds the new CKU values.
    Wykazy().WczytajBuforTowarow(false, TQORBuforTowarow::ssId);
    EXPECT_EQ(lista.PodajNazweWzorca(), u"Towar 700"_s);
    EXPECT_FALSE(CzyTowarSkladnikaBezCKU(&Wykazy(), Zestaw));
    Baza().ExecSQL(u"update Towar set CKU = null, Zmiana = getdate() where TowId = :T"_s, {{u"T"_s, Kawa}});
    // The buffer keeps its own copy of the goods, so the changed row has to be read again before
    // the check can notice it.
    Wykazy().PodajBuforTowarow()->WczytajTowar(Kawa);
    EXPECT_TRUE(CzyTowarSkladnikaBezCKU(&Wykazy(), Zestaw));
}
