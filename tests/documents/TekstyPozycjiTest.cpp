/*
 * Checks the texts and extra data that hang on document lines: references to a source line packed
 * into one text, weekly values, a sorted list of marked records, and the numbered texts kept in
 * TekstPoz or, for a shop copy, in SklepTekstPoz. The first tests call the parsing functions and
 * plain structures directly. The later ones use a database and a document's lines module, whose
 * setters and getters act on the current line, which is the one added last until another is
 * chosen.
 */
#include "documents/TekstyPozycji.h"
#include "documents/DmQORDokument.h"
#include "documents/DodatkoweDanePozycji.h"
#include "platform/korvel/MException.h"
#include "tests/documents/PozycjeTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

TEST(TekstyPozycji, ReferenceToASourceLineStoresAReceiptPositionLessOneAndReadsItBack)
{
    const TDateTime data = TDateTime::FromQDate(QDate(2024, 1, 31));
    const QString paragon = ZbudujOdwolanieDoPozycji(true, 120, 3, u"PAR/7"_s, data, u"a"_s, u"5"_s);
    EXPECT_TRUE(paragon.startsWith(u"P;120;2;PAR/7;20240131"_s)) << paragon.toStdString();
    EXPECT_TRUE(paragon.endsWith(u";a;5"_s)) << paragon.toStdString();
    TOdwolanieDoPozycji o;
    ASSERT_TRUE(RozbierzOdwolanieDoPozycji(paragon, o));
    EXPECT_TRUE(o.Paragon);
    EXPECT_EQ(o.Id, 120);
    EXPECT_EQ(o.Pozycja, 3);
    EXPECT_EQ(o.Numer, u"PAR/7"_s);
    EXPECT_EQ(o.Data.ToQDate(), QDate(2024, 1, 31));
    EXPECT_EQ(o.TekstB, u"5"_s);

    // The same o is filled again on purpose: its receipt flag was true and has to be overwritten.
    // The position of a non-receipt is written unshifted, so 4 stays 4.
    ASSERT_TRUE(RozbierzOdwolanieDoPozycji(ZbudujOdwolanieDoPozycji(false, 8, 4, {}, data, {}, {}), o));
    EXPECT_FALSE(o.Paragon);
    EXPECT_EQ(o.Pozycja, 4);

    // A negative id or position cannot be referred to and gives an empty text.
    EXPECT_EQ(ZbudujOdwolanieDoPozycji(false, -1, 4, {}, data, {}, {}), QString());
    EXPECT_EQ(ZbudujOdwolanieDoPozycji(true, 1, -1, {}, data, {}, {}), QString());
    // Six fields are one too few. The failed call also resets o, whose id was 8 after the parse
    // above.
    EXPECT_FALSE(RozbierzOdwolanieDoPozycji(u"D;1;2;x;20240131000000;a"_s, o));
    EXPECT_EQ(o.Id, -1);
    EXPECT_FALSE(RozbierzOdwolanieDoPozycji(u"D;-1;2;x;20240131000000;a;b"_s, o));
    // A text another program wrote is no reference when a number in it is none, and stops no reader.
    EXPECT_FALSE(RozbierzOdwolanieDoPozycji(u"D;x;2;x;20240131000000;a;b"_s, o));
    EXPECT_EQ(o.Id, -1);
    EXPECT_FALSE(RozbierzOdwolanieDoPozycji(u"P;12;?;x;20240305;a;b"_s, o));
    // The position must be reset to -1 itself, without the shift by one that a receipt normally
    // gets.
    EXPECT_EQ(o.Pozycja, -1);
    ASSERT_TRUE(RozbierzOdwolanieDoPozycji(u"P;12;0;x;20240305;a;b"_s, o));
    EXPECT_EQ(o.Pozycja, 1);
}

TEST(TekstyPozycji, WeekValuesNeedEightFields)
{
    // The nines are sentinels: a text that is refused must leave both outputs untouched.
    double tydzien[7] = {9, 9, 9, 9, 9, 9, 9};
    double dalsza = 9;
    EXPECT_FALSE(RozbierzWartosciTygodnia(u"1;2;3;4;5;6;7"_s, tydzien, dalsza));
    EXPECT_FALSE(RozbierzWartosciTygodnia({}, tydzien, dalsza));
    EXPECT_EQ(tydzien[0], 9);
    EXPECT_EQ(dalsza, 9);
    // The first seven fields fill the week and the eighth goes to dalsza, while the ninth, 99, is
    // ignored. A comma is accepted as the decimal sign.
    ASSERT_TRUE(RozbierzWartosciTygodnia(u"1;2;3;4;5;6;7,5;8;99"_s, tydzien, dalsza));
    EXPECT_EQ(tydzien[0], 1);
    EXPECT_EQ(tydzien[6], 7.5);
    EXPECT_EQ(dalsza, 8);
}

TEST(TekstyPozycji, MemoKeepsIdsSortedAndGivesAMarkedValueOnce)
{
    std::unique_ptr<TListaRekordow> brak;
    // A null list is allowed: marking does nothing and searching finds nothing.
    ZaznaczRekord(brak.get(), 1, 5);
    EXPECT_EQ(PodajRekordWgId(brak.get(), 1), nullptr);

    std::unique_ptr<TListaRekordow> lista = UtworzListeRekordow();
    for (int id : {9, 3, 5})
        ZaznaczRekord(lista.get(), id, id * 10.0);
    ASSERT_EQ(lista->size(), 3u);
    EXPECT_EQ((std::vector<int>{(*lista)[0].Id, (*lista)[1].Id, (*lista)[2].Id}),
              (std::vector<int>{3, 5, 9}));
    int indeks = -1;
    // A failed search reports where the id would have to be inserted: 4 belongs between 3 and 5,
    // so the index is 1. Marking relies on this order to keep the list sorted.
    EXPECT_FALSE(SzukajWgId(*lista, 4, indeks));
    EXPECT_EQ(indeks, 1);
    double w = 0;
    EXPECT_FALSE(PobierzZaznaczonyRekord(lista.get(), 4, w));
    EXPECT_TRUE(PobierzZaznaczonyRekord(lista.get(), 5, w));
    EXPECT_EQ(w, 50);
    // Taking the value removed the mark but kept the record, so a second request fails until the
    // id is marked again.
    EXPECT_FALSE(PobierzZaznaczonyRekord(lista.get(), 5, w));
    // Marking a known id reuses its record with the new value, which is why the size is still 3.
    ZaznaczRekord(lista.get(), 5, 7);
    EXPECT_TRUE(PobierzZaznaczonyRekord(lista.get(), 5, w));
    EXPECT_EQ(w, 7);
    EXPECT_EQ(lista->size(), 3u);
    ZwolnijListeRekordow(lista);
    EXPECT_EQ(lista, nullptr);
}

TEST(TekstyPozycji, ExtraDataMakesTheProducerPriceListOnFirstRequest)
{
    TQORDodatkoweDanePozycji d;
    EXPECT_EQ(d.CennikProducenta, nullptr);
    // With no settlements, index 0 is already out of range and yields the defaults -1 and zero.
    EXPECT_EQ(d.PodajLiczbeRozliczen(), 0);
    EXPECT_EQ(d.PodajPrtDokIdRozliczenia(0), -1);
    EXPECT_EQ(d.PodajIloscRozliczenia(0), Currency());
    EXPECT_EQ(d.TypPartii, -1);
    d.PodajCennikProducenta().Ustaw(u"123"_s, u"P"_s, 4, false, false);
    // The second request must return the object filled above and not make a new one.
    EXPECT_TRUE(d.PodajCennikProducenta().CzyWypelniona());
}

using TekstyPozycjiTest = PozycjeTest;
TRELVO_NA_OBU_SILNIKACH(TekstyPozycjiTest);

TEST_P(TekstyPozycjiTest, TextsLoadForAnOwnDocumentOrAShopCopyAndNothingForNoDocument)
{
    Baza().ExecSQL(u"insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values "
                   "(7, 2, 9, ' b '), (7, 1, 4, 'a'), (7, 1, 5, '  '), (8, 1, 1, 'inny')"_s);
    Baza().ExecSQL(u"insert into SklepTekstPoz (SklepId, SklepDokId, Kolejnosc, Znaczenie, Tekst) values "
                   "(3, 7, 1, 1, 's'), (4, 7, 1, 1, 'obcy')"_s);
    TListaTekstowPozycji lista;
    // Document 7 has three rows, one of them blank. The blank one is skipped with false and
    // counted with true, which gives 2 and 3. The texts come back trimmed.
    EXPECT_EQ(WczytajTekstyPozycji(lista, Wykazy(), -1, false, 7), 2);
    EXPECT_EQ(PodajTekstPozycjiZListy(lista, 1, 4), u"a"_s);
    EXPECT_EQ(PodajTekstPozycjiZListy(lista, 2, 9), u"b"_s);
    EXPECT_EQ(WczytajTekstyPozycji(lista, Wykazy(), -1, true, 7), 3);
    // A shop id switches to the shop table and picks the row of shop 3, not that of shop 4 under
    // the same document id. Each load replaces the list.
    EXPECT_EQ(WczytajTekstyPozycji(lista, Wykazy(), 3, false, 7), 1);
    EXPECT_EQ(PodajTekstPozycjiZListy(lista, 1, 1), u"s"_s);
    EXPECT_EQ(WczytajTekstyPozycji(lista, Wykazy(), -1, false, -1), 0);
    EXPECT_TRUE(lista.isEmpty());
    UstawTekstPozycjiWLiscie(lista, 1, 1, true, {});
    WyczyscTekstyPozycji(lista);
    EXPECT_TRUE(lista.isEmpty());
}

TEST_P(TekstyPozycjiTest, ExtraDataIsMadeOnlyForAnExistingLineWhenAskedFor)
{
    auto d = Dokument(2);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    EXPECT_EQ(p.PodajDodatkoweDane(), nullptr);
    Linia(p, Towar(), "1", "1");
    // Asked twice to show that the question itself creates nothing; PodajDodatkoweDane is what
    // creates the data.
    EXPECT_FALSE(p.CzySaDodatkoweDane());
    EXPECT_FALSE(p.CzySaDodatkoweDane());
    ASSERT_NE(p.PodajDodatkoweDane(), nullptr);
    EXPECT_TRUE(p.CzySaDodatkoweDane());
    EXPECT_EQ(p.PodajDodatkoweDane()->Id1, -1);
}

TEST_P(TekstyPozycjiTest, GtuRefreshFollowsTheDocumentTypeAndTheQuantityTextReadsNumbersOnly)
{
    const int a = Towar("0", u"05"_s);
    const int bez = Towar();
    // A receipt with a tax id and a total within the bound, but no text 120, is not refreshed; type 5 never.
    for (int typ : {21, 5}) {
        auto r = Dokument(typ);
        r->UstawRazem(K("10"));
        Linia(*r->PodajPozycje(), a, "1", "1");
        // The line holds 09 while its goods have 05, so a refresh that ran by mistake would be
        // visible.
        r->PodajPozycje()->UstawTekstPozycji(54, u"09"_s);
        r->PodajPozycje()->OdswiezGrupyGTU();
        EXPECT_EQ(r->PodajPozycje()->PodajTekstPozycji(54), u"09"_s) << typ;
    }

    // Goods without a group clear a group the line held.
    auto d = Dokument(33);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    Linia(p, a, "1", "1");
    Linia(p, bez, "1", "1");
    // This sets the text of the second line, whose goods have no group, because it was added last.
    p.UstawTekstPozycji(54, u"03"_s);
    p.OdswiezGrupyGTU();
    EXPECT_EQ(p.PodajTekstPozycji(54), QString());
    EXPECT_EQ(p.PodajGrupyGTU(), u"05"_s);
    // The refresh visits the lines but must return to the current one, index 1 counted from zero.
    EXPECT_EQ(p.PodajNumerPozycji(), 1);

    const struct {
        QString Tekst;
        double Ilosc;
    } przypadki[] = {{{}, 0}, {u"x"_s, 0}, {u"2,5"_s, 2.5}, {u" -3.25 "_s, -3.25}, {u"1e3"_s, 0}};
    // Comma and point both work as decimal signs, a minus and outer spaces are accepted, and a
    // text that is no plain number, such as x or 1e3, counts as 0.
    for (const auto& c : przypadki) {
        p.UstawTekstPozycji(51, c.Tekst);
        EXPECT_EQ(p.PodajIloscZTekstuPozycji(), c.Ilosc) << c.Tekst.toStdString();
    }
}

} // namespace
