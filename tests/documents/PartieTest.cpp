/*
 * Checks the lot code by its stored results: rows for goods, documents, lots and links are written
 * directly, a lot function is called, and the columns or the loaded TQORPrtMag are compared. A
 * link's Znaczenie number decides which figures it feeds, so many expected values are sums over
 * selected meanings: 0 goes into the remaining quantity, 5 into the reservation, and 1 ties a lot
 * to the document line that created it. Errors are compared by code, 2048 for a lot that does not
 * exist and 2006 for a quantity too large to store. The later tests cover transactions, a second
 * connection, copying between lots and the sort orders of a lot's links.
 */
#include "tests/documents/PartieTest.h"

#include "documents/NumeracjaPartii.h"
#include "documents/OdswiezaniePartii.h"
#include "documents/PartiePozycji.h"
#include "documents/PrzepisanieDanychPartii.h"
#include "documents/QORPrtMag.h"
#include "documents/RuchyPartii.h"
#include "documents/ZapisyPartii.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MacSetOfIntegers.h"

using namespace Qt::StringLiterals;

// Adds nothing to the fixture; a type of its own gives the parameterised tests below their suite
// name and leaves the base free for other suites.
class PartieTest : public PartieBazaTest
{
};
TRELVO_NA_OBU_SILNIKACH(PartieTest);

TEST_P(PartieTest, ZnacznikPartiiINowyPMId)
{
    EXPECT_TRUE(Wykazy()->CzyPracaZPartiami());
    // SetUp has already marked 117, so this is a second marking and must still leave a single row.
    Baza().OznaczUpgrade(117);
    EXPECT_EQ(Liczba(u"select count(*) from UpgradeBazy where NrUpgrade = 117"_s), 1);

    // Starts as true so that the false checked below can only have been set by the call, made
    // while this test has no transaction open.
    bool wTransakcji = true;
    EXPECT_EQ(Baza().GenerujPMIdWTransakcji(wTransakcji, Towar()), 1);
    EXPECT_FALSE(wTransakcji);
    NowaPartia(7);
    // Lot 3 of another goods item is inserted last. The next id for the main item is still 7 + 1 =
    // 8, so neither the last row written nor the number of lots decides it.
    NowaPartia(3, {}, NowyTowar(u"T2"_s));
    EXPECT_EQ(Baza().GenerujPMIdWTransakcji(wTransakcji, Towar()), 8);
}

TEST_P(PartieTest, OdczytPartiiStosujeRegulyLiczb)
{
    // Each value meets one reading rule: the negative delivery becomes 0, 5.0004 is rounded so
    // that 5 - 2 leaves exactly 3 available, and the number loses its outer spaces.
    NowaPartia(1, {{u"Dostarczono"_s, -3}, {u"Pozostalo"_s, 5.0004}, {u"Rezerwacja"_s, 2},
                   {u"NrPartii"_s, u"  AB  "_s}});
    NowaPartia(2, {{u"Pozostalo"_s, -4}});
    TQORPrtMag p(Wykazy(), Towar(), -1);
    p.Wczytaj(Towar(), 1);
    EXPECT_TRUE(p.CzyWczytana());
    EXPECT_EQ(p.Dostarczono, Currency());
    EXPECT_EQ(p.PodajDostepnaIlosc(), Currency::FromInt(3));
    EXPECT_EQ(p.NrPartii, u"AB"_s);
    // Columns the row was not given read as -1 for numbers and as a null date, so "not set" stays
    // distinct from 0.
    EXPECT_EQ(p.KolejnyWDniu, -1);
    EXPECT_EQ(p.NrPozycji, -1);
    EXPECT_EQ(p.KontrId, -1);
    EXPECT_TRUE(p.DataWazn.IsNull());

    // The same object is loaded again. The remaining quantity may be negative, unlike the
    // delivered one, and the reservation of 2 from lot 1 must not survive the second read.
    p.Wczytaj(Towar(), 2);
    EXPECT_EQ(p.Pozostalo, Currency::FromInt(-4));
    EXPECT_EQ(p.Rezerwacja, Currency());
}

TEST_P(PartieTest, BrakPartiiZglasza2048IZerujeRekord)
{
    NowaPartia(1);
    const int dok = NowyDok(2, DzienMarca(1), u"PZ 1"_s);
    NowePowiazanie(1, 0, dok, 1, 5);
    Baza().ExecSQL(u"insert into SzczegPrtMag (TowId, PMId, TypDanych, Tekst) values (:T, 1, 101, 'opis')"_s,
                   {{u"T"_s, Towar()}});
    TQORPrtMag p(Wykazy(), Towar(), 1);
    p.Wczytaj(Towar(), 1);
    // Asking for the link and the detail first makes sure the object holds both, so the checks
    // after the failed read have something to find cleared.
    EXPECT_EQ(p.PodajLiczbePowiazan(), 1);
    EXPECT_EQ(p.PodajSzczegol(101), u"opis"_s);

    // A failed read must not leave the object looking like lot 1: besides raising 2048, it drops
    // the loaded flag, the links and the details.
    EXPECT_EQ(KodBleduPartii([&] { p.Wczytaj(Towar(), 99); }), 2048);
    EXPECT_FALSE(p.CzyWczytana());
    EXPECT_FALSE(p.CzyPowiazaniaWczytane());
    EXPECT_FALSE(p.CzySzczegolyWczytane());
    EXPECT_EQ(p.PodajLiczbePowiazan(), 0);
    EXPECT_EQ(p.PodajSzczegol(101), QString());
}

TEST_P(PartieTest, PowiazaniaPartiiZDanymiDokumentu)
{
    NowaPartia(1);
    const int zrodlo = NowyDok(33, DzienMarca(1), u"FV 1"_s);
    struct TPrzypadek {
        int Typ;
        const char16_t* KorNr;
        bool KorData;
    };
    // All four documents depend on the same source, so the document type alone decides: 73 takes
    // over the source's number and date, 35 and 38 only its number, and 34 neither.
    const TPrzypadek przypadki[] = {{73, u"FV 1", true}, {35, u"FV 1", false}, {38, u"FV 1", false},
                                    {34, u"", false}};
    int kolejnosc = 0;
    for (const auto& p : przypadki) {
        const int dok = NowyDok(p.Typ, DzienMarca(2), u"D%1"_s.arg(p.Typ));
        Baza().ExecSQL(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (:D, :P)"_s,
                       {{u"D"_s, dok}, {u"P"_s, zrodlo}});
        NowePowiazanie(1, 0, dok, ++kolejnosc, 1);
    }
    const int bez = NowyDok(2, DzienMarca(1), u"PZ"_s);
    // Five more links with one meaning each. The lot then has 4 + 5 = 9 link rows but loads 6,
    // because meanings 1, 2 and 9 are left out of its list.
    for (int znaczenie : {1, 2, 5, 6, 9})
        NowePowiazanie(1, znaczenie, bez, 1, znaczenie == 1 ? QVariant() : QVariant(2));

    TQORPrtMag partia(Wykazy(), Towar(), 1);
    partia.Wczytaj(Towar(), 1);
    ASSERT_EQ(partia.PodajLiczbePowiazan(), 6);
    // Valid indexes here are 0 to 5; one step outside at either end gives a null pointer, so
    // callers can probe without a range check.
    EXPECT_EQ(partia.PodajPowiazanie(-1), nullptr);
    EXPECT_EQ(partia.PodajPowiazanie(6), nullptr);
    for (int i = 0; i < 4; ++i) {
        const TQORRozPrtMag* r = partia.PodajPowiazanie(i);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->TypDok, przypadki[i].Typ);
        EXPECT_EQ(r->KorNrDok, QString::fromUtf16(przypadki[i].KorNr)) << r->TypDok;
        EXPECT_EQ(r->KorDataDok.IsNull(), !przypadki[i].KorData) << r->TypDok;
    }
    // This document is dated a day before the other four, yet its links come after theirs, so the
    // loaded order does not go by date first.
    EXPECT_EQ(partia.PodajPowiazanie(4)->Znaczenie, 5);
    EXPECT_EQ(partia.PodajPowiazanie(5)->Znaczenie, 6);
    EXPECT_TRUE(partia.PodajPowiazanie(4)->KorNrDok.isEmpty());
    EXPECT_TRUE(partia.PodajPowiazanie(4)->KorDataDok.IsNull());
}

TEST(SzczegolyPartii, UstawienieNaLiscie)
{
    TListaSzczegolowPartii lista;
    // A new entry keeps its spaces, while replacing an existing one trims the text, as the next
    // pair of lines shows.
    UstawSzczegolNaLiscie(lista, 101, u"  a  "_s);
    EXPECT_EQ(PodajSzczegolZListy(lista, 101), u"  a  "_s);
    UstawSzczegolNaLiscie(lista, 101, u" b "_s);
    EXPECT_EQ(PodajSzczegolZListy(lista, 101), u"b"_s);
    // Blank text means "no detail": it adds nothing for a type not yet listed, and below it
    // removes the entry of a type that is.
    UstawSzczegolNaLiscie(lista, 102, u"   "_s);
    EXPECT_EQ(lista.size(), 1u);
    UstawSzczegolNaLiscie(lista, 101, u"  "_s);
    EXPECT_TRUE(lista.empty());
    // Both outputs start with other values, so the checks prove that a bad index resets them as
    // well as returning false.
    int typ = 7;
    QString tekst = u"x"_s;
    EXPECT_FALSE(PodajSzczegolZListyWgIndeksu(lista, -1, typ, tekst));
    EXPECT_EQ(typ, 0);
    EXPECT_TRUE(tekst.isEmpty());
}

TEST_P(PartieTest, ZapisSzczegolowPartii)
{
    NowaPartia(1);
    // Three stored details and the edits below cover all outcomes of a save: 101 is untouched and
    // stays, 102 is emptied and loses its row, 103 is inserted, 104 is updated.
    for (int typ : {101, 102, 104})
        Baza().ExecSQL(u"insert into SzczegPrtMag (TowId, PMId, TypDanych, Tekst) values (:T, 1, :Typ, :Tekst)"_s,
                       {{u"T"_s, Towar()}, {u"Typ"_s, typ}, {u"Tekst"_s, u"opis %1"_s.arg(typ)}});
    TQORPrtMag p(Wykazy(), Towar(), 1);
    p.Wczytaj(Towar(), 1);
    p.UstawSzczegol(102, QString());
    p.UstawSzczegol(103, u"nowy"_s);
    p.UstawSzczegol(104, u"zmieniony"_s);
    p.Zapisz();
    auto q = Otworz(u"select TypDanych, Tekst from SzczegPrtMag where TowId = :T order by TypDanych"_s,
                    {{u"T"_s, Towar()}});
    QStringList zapisane;
    for (q->First(); !q->GetEof(); q->Next())
        zapisane << q->FieldByName(u"TypDanych"_s).GetAsString() + u'=' + q->FieldByName(u"Tekst"_s).GetAsString();
    EXPECT_EQ(zapisane, (QStringList{u"101=opis 101"_s, u"103=nowy"_s, u"104=zmieniony"_s}));
}

TEST_P(PartieTest, NumerPartiiZFormatuPrzyZapisie)
{
    struct TPrzypadek {
        const char* Opis;
        QString Format;
        QString Wpisany;
        QString Numer;
        int Licznik;
    };
    // The counter starts at 41 and moves only when a number is really taken from the format. That
    // needs an empty number and a format: 41 + 1 = 42, written in three digits after the lot's
    // year and month, gives 2024/03/042. A number of spaces only is stored as null but does not
    // ask for a generated one.
    const TPrzypadek przypadki[] = {
        {"numer wpisany zostaje", u"\\R/\\M/\\3N"_s, u"W1"_s, u"W1"_s, 41},
        {"numer wpisany zostaje taki, jak wpisany", u"\\R/\\M/\\3N"_s, u" W 1 "_s, u" W 1 "_s, 41},
        {"same spacje to brak numeru, bez numeru z formatu", u"\\R/\\M/\\3N"_s, u"   "_s, u"<null>"_s, 41},
        {"same spacje bez formatu", QString(), u"   "_s, u"<null>"_s, 41},
        {"numer z formatu", u"\\R/\\M/\\3N"_s, QString(), u"2024/03/042"_s, 42},
        {"bez formatu brak numeru", QString(), QString(), u"<null>"_s, 41},
    };
    int pm = 0;
    for (const auto& c : przypadki) {
        // The counter row is rebuilt for each case; otherwise the 42 left by one case would shift
        // the cases after it.
        Baza().ExecSQL(u"delete from NumDok"_s);
        Baza().ExecSQL(u"insert into NumDok (TypNumeru, Licznik, Format) values (1001, 41, :F)"_s,
                       {{u"F"_s, c.Format}});
        // The year and month in the generated number come from this Data value. The row also
        // starts with an expiry date, so the null found after the save shows that clearing the
        // date was really written.
        NowaPartia(++pm, {{u"Data"_s, TDateTime::EncodeDate(2024, 3, 5).ToQDateTime()},
                          {u"DataWazn"_s, DzienMarca(1).ToQDateTime()}});
        TQORPrtMag p(Wykazy(), Towar(), pm);
        p.Wczytaj(Towar(), pm);
        p.NadajNumerWgFormatu = true;
        p.NrPartii = c.Wpisany;
        p.DataWazn = TDateTime();
        p.Zapisz();
        EXPECT_EQ(Kolumna(pm, u"NrPartii"_s), c.Numer) << c.Opis;
        EXPECT_EQ(Kolumna(pm, u"DataWazn"_s), u"<null>"_s) << c.Opis;
        EXPECT_EQ(Liczba(u"select Licznik from NumDok where TypNumeru = 1001"_s), c.Licznik) << c.Opis;
        // The generated number goes to the row only. The object keeps what was typed, so code that
        // needs the stored number has to read the lot again.
        EXPECT_EQ(p.NrPartii, c.Wpisany) << c.Opis;
    }
}

TEST_P(PartieTest, KartaPartiiZapisujeTylkoWlasnaPartie)
{
    NowaPartia(1);
    Baza().ExecSQL(u"insert into SklepPrtMag (SklepId, SklepTowId, PMId, SklepMagId) values (3, :T, 1, 1)"_s,
                   {{u"T"_s, Towar()}});
    int wywolania = 0;
    // Stands in for the card window: it checks the document and line passed through, changes the
    // number, and returns true as if the user had confirmed.
    UstawOknoPartii([&](TQORPrtMag& p, int dokId, int kolejnosc, bool) {
        ++wywolania;
        EXPECT_EQ(dokId, 5);
        EXPECT_EQ(kolejnosc, 2);
        p.NrPartii = u"Z KARTY"_s;
        return true;
    });
    EXPECT_TRUE(PokazKartePartii(Wykazy(), Towar(), 1, -1, 5, 2, false));
    EXPECT_EQ(Kolumna(1, u"NrPartii"_s), u"Z KARTY"_s);
    // With 3 in place of -1 the card is opened for a lot that also has a row in SklepPrtMag under
    // that id. The window runs and the call returns true, but the row gets no number.
    EXPECT_TRUE(PokazKartePartii(Wykazy(), Towar(), 1, 3, 5, 2, false));
    EXPECT_EQ(Tekst(u"select coalesce(NrPartii, '-') from SklepPrtMag"_s), u"-"_s);
    EXPECT_EQ(wywolania, 2);
    // The handler would fail its own checks on -1 for the document, so the missing lot has to
    // raise 2048 before the window is called.
    EXPECT_EQ(KodBleduPartii([&] { PokazKartePartii(Wykazy(), Towar(), 9, -1, -1, -1, false); }), 2048);
    // The handler refers to the local counter, so it must be dropped before the test returns; a
    // later call would use a dead variable.
    UstawOknoPartii({});
}

TEST_P(PartieTest, ZapisyPowiazanPartii)
{
    const int dok = NowyDok(2, DzienMarca(1), u"PZ"_s);
    // The 5 passed with meaning 1 is not stored: such a link only names the creating line, and its
    // quantity column stays null, read below as -1. No lot row exists in this test, as these calls
    // work on the links alone.
    DodajRozliczeniePartii(Wykazy(), Towar(), 1, 1, dok, 1, Currency::FromInt(5), TDateTime());
    // Only this call passes a day, so three of the four links have a null Dzien. The quantity
    // 2.00004 is stored rounded, as 2.
    DodajRozliczeniePartii(Wykazy(), Towar(), 1, 0, dok, 1, *Currency::FromString(u"2.00004"), DzienMarca(1));
    DodajRozliczeniePartii(Wykazy(), Towar(), 1, 2, dok, 1, Currency::FromInt(1), TDateTime());
    DodajRozliczeniePartii(Wykazy(), Towar(), 1, 5, dok, 1, Currency::FromInt(1), TDateTime());
    EXPECT_EQ(Tekst(u"select coalesce(IloscPrt, -1) from RozPrtMag where Znaczenie = 1"_s).toDouble(), -1.0);
    EXPECT_EQ(Tekst(u"select IloscPrt from RozPrtMag where Znaczenie = 0"_s).toDouble(), 2.0);
    EXPECT_EQ(LiczbaPowiazan(u"Dzien is null"_s), 3);

    // One hundred thousand million is beyond what a link may hold. Adding and changing both refuse
    // it with 2006, and the count of 4 below shows that the refused link left no row.
    const Currency zaDuzo = Currency::FromInt(100'000'000'000LL);
    EXPECT_EQ(KodBleduPartii([&] { DodajRozliczeniePartii(Wykazy(), Towar(), 1, 0, dok, 2, zaDuzo, TDateTime()); }), 2006);
    EXPECT_EQ(KodBleduPartii([&] { UstawIloscRozliczeniaPartii(Wykazy(), Towar(), 1, 5, dok, 1, zaDuzo); }), 2006);
    UstawIloscRozliczeniaPartii(Wykazy(), Towar(), 1, 5, dok, 1, *Currency::FromString(u"3.00004"));
    EXPECT_EQ(Tekst(u"select IloscPrt from RozPrtMag where Znaczenie = 5"_s).toDouble(), 3.0);
    EXPECT_EQ(LiczbaPowiazan(), 4);

    // Removing meaning 5 takes that one link, 4 to 3. Removing meaning 2 also takes the meaning 0
    // link of the same line, 3 to 1, and leaves the creating link in place.
    UsunRozliczeniePartii(Wykazy(), Towar(), 1, 5, dok, 1);
    EXPECT_EQ(LiczbaPowiazan(), 3);
    UsunRozliczeniePartii(Wykazy(), Towar(), 1, 2, dok, 1);
    EXPECT_EQ(LiczbaPowiazan(), 1);
    EXPECT_EQ(LiczbaPowiazan(u"Znaczenie = 1"_s), 1);
}

TEST_P(PartieTest, ZapisWTransakcjiWywolujacegoCofaSieZNia)
{
    const int dok = NowyDok(2, DzienMarca(1), u"PZ"_s);
    Baza().StartTransakcji();
    DodajRozliczeniePartii(Wykazy(), Towar(), 1, 0, dok, 1, Currency::FromInt(1), TDateTime());
    DodajSzczegolPartii(Wykazy(), Towar(), 1, 101, u"opis"_s);
    // The writes must join the caller's transaction and not commit it; if they closed it, the
    // rollback below could no longer undo them.
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    EXPECT_EQ(KodBleduPartii([&] {
                  DodajRozliczeniePartii(Wykazy(), Towar(), 1, 0, dok, 2, Currency::FromInt(100'000'000'000LL),
                                         TDateTime());
              }),
              2006);
    // One rollback takes back the link and the detail together, even after a refused write in the
    // same transaction.
    Baza().WycofTransakcji();
    EXPECT_EQ(LiczbaPowiazan(), 0);
    EXPECT_EQ(Liczba(u"select count(*) from SzczegPrtMag"_s), 0);
}

TEST_P(PartieTest, OdswiezenieIlosciIStatusu)
{
    // The stored 99 is deliberately wrong, so it shows whether a refresh has touched the row.
    NowaPartia(1, {{u"Pozostalo"_s, 99}});
    NowaPartia(2, {{u"Status"_s, 2}});
    const int dok = NowyDok(2, DzienMarca(1), u"PZ"_s);
    NowePowiazanie(1, 0, dok, 1, 10);
    NowePowiazanie(1, 0, dok, 2, -3);
    NowePowiazanie(1, 0, dok, 3, QVariant());
    NowePowiazanie(1, 5, dok, 1, 2);
    NowePowiazanie(1, 5, dok, 2, 1);
    NowePowiazanie(2, 0, dok, 1, 4);

    // With no lot and no day given there is nothing to select, so the call changes nothing; it
    // does not mean "all lots".
    OdswiezDanePartii(Wykazy(), -1, -1, true, true, true, TDateTime(), false);
    EXPECT_EQ(Ilosc(1, u"Pozostalo"_s), Currency::FromInt(99));

    OdswiezDanePartii(Wykazy(), Towar(), 1, false, false, true, TDateTime(), false);
    OdswiezDanePartii(Wykazy(), Towar(), 2, false, false, true, TDateTime(), false);
    // Remaining sums meaning 0 with null counted as nothing, 10 - 3 = 7, and the reservation sums
    // meaning 5, 2 + 1 = 3. Lot 2 still has a movement, so its status 2 is kept.
    EXPECT_EQ(Ilosc(1, u"Pozostalo"_s), Currency::FromInt(7));
    EXPECT_EQ(Ilosc(1, u"Rezerwacja"_s), Currency::FromInt(3));
    EXPECT_EQ(Kolumna(2, u"Status"_s), u"2"_s);

    Baza().ExecSQL(u"delete from RozPrtMag where Znaczenie in (0, 5)"_s);
    // A creating link alone does not count as use: lot 1 falls to status 0 just like lot 2, which
    // has no links left.
    NowePowiazanie(1, 1, dok, 1, QVariant());
    for (int pm : {1, 2})
        OdswiezDanePartii(Wykazy(), Towar(), pm, false, false, true, TDateTime(), false);
    EXPECT_EQ(Kolumna(1, u"Status"_s), u"0"_s);
    EXPECT_EQ(Kolumna(2, u"Status"_s), u"0"_s);
    EXPECT_EQ(Ilosc(1, u"Pozostalo"_s), Currency());

    // A single link of meaning 6 is enough to bring the status back from 0 to 1.
    NowePowiazanie(1, 6, dok, 4, -1);
    OdswiezDanePartii(Wykazy(), Towar(), 1, false, false, true, TDateTime(), false);
    EXPECT_EQ(Kolumna(1, u"Status"_s), u"1"_s);
}

TEST_P(PartieTest, OdswiezenieDostawyZNajnizszegoDokumentu)
{
    NowaPartia(1);
    const int pierwszy = NowyDok(2, DzienMarca(1), u"PZ 1"_s, 4, 70);
    const int drugi = NowyDok(2, DzienMarca(2), u"PZ 2"_s, 5, 71);
    NowaPozycja(pierwszy, 1, Towar(), 11);
    NowaPozycja(drugi, 1, Towar(), 12);
    // The document with the higher id is linked first, so the delivery data expected below can
    // only come from choosing the lowest DokId, not the first row written.
    for (int dok : {drugi, pierwszy}) {
        NowePowiazanie(1, 1, dok, 1, QVariant());
        NowePowiazanie(1, 0, dok, 1, dok == pierwszy ? 10 : 5);
    }
    NowePowiazanie(1, 9, drugi, 1, 2);
    // This document has no creating link to the lot, so its -4 lowers the remaining quantity but
    // not the delivered one.
    const int obcy = NowyDok(5, DzienMarca(3), u"WZ"_s);
    NowePowiazanie(1, 0, obcy, 1, -4);

    OdswiezDanePartii(Wykazy(), Towar(), 1, true, true, true, TDateTime(), false);
    EXPECT_EQ(Kolumna(1, u"NrDostawy"_s), u"PZ 1"_s);
    EXPECT_EQ(Kolumna(1, u"KolejnyWDniu"_s), u"4"_s);
    EXPECT_EQ(Kolumna(1, u"KontrId"_s), u"70"_s);
    EXPECT_EQ(Kolumna(1, u"NrPozycji"_s), u"11"_s);
    // Delivered is 10 + 5 from the creating documents plus 2 from meaning 9, so 17. Remaining is
    // 10 + 5 - 4 = 11, where meaning 9 does not count.
    EXPECT_EQ(Ilosc(1, u"Dostarczono"_s), Currency::FromInt(17));
    EXPECT_EQ(Ilosc(1, u"Pozostalo"_s), Currency::FromInt(11));

    // The document's own refresh follows its new number; the lot still takes the lower DokId's data.
    Baza().ExecSQL(u"update Dok set NrDok = 'PZ 1a' where DokId = :D"_s, {{u"D"_s, pierwszy}});
    OdswiezDaneDostawyPartiiDokumentu(Wykazy(), drugi);
    EXPECT_EQ(Kolumna(1, u"NrDostawy"_s), u"PZ 1a"_s);

    // Without a creating link there is no document to take delivery data from: the number already
    // stored stays, while the delivered quantity drops to 0.
    Baza().ExecSQL(u"delete from RozPrtMag where Znaczenie = 1"_s);
    OdswiezDanePartii(Wykazy(), Towar(), 1, true, true, false, TDateTime(), false);
    EXPECT_EQ(Kolumna(1, u"NrDostawy"_s), u"PZ 1a"_s);
    EXPECT_EQ(Ilosc(1, u"Dostarczono"_s), Currency());
}

TEST_P(PartieTest, OdswiezenieWybranychPartii)
{
    NowaPartia(1);
    NowaPartia(2);
    NowaPartia(3);
    const int dok = NowyDok(2, DzienMarca(1), u"PZ"_s);
    // Lot n gets a quantity of n, so a refreshed remaining quantity shows at once which lot was
    // worked out.
    for (int pm : {1, 2, 3})
        NowePowiazanie(pm, 0, dok, pm, pm);
    Baza().ExecSQL(u"insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, Dzien) "
                   "values (:T, 2, -1, :D, 9, :Dzien)"_s,
                   {{u"T"_s, Towar()}, {u"D"_s, dok}, {u"Dzien"_s, DzienMarca(2).ToQDateTime()}});
    // With no lot given, the day selects: only lot 2 has a link with that Dzien. Lot 1 stays at 0
    // although its own link holds 1.
    OdswiezDanePartii(Wykazy(), -1, -1, false, false, false, DzienMarca(2), false);
    EXPECT_EQ(Ilosc(1, u"Pozostalo"_s), Currency());
    EXPECT_EQ(Ilosc(2, u"Pozostalo"_s), Currency::FromInt(2));

    Baza().ExecSQL(u"update PrtMag set Zmiana = :Z where PMId = 3"_s, {{u"Z"_s, DzienMarca(3).ToQDateTime()}});
    Baza().ExecSQL(u"update PrtMag set Zmiana = :Z where PMId <> 3"_s, {{u"Z"_s, DzienMarca(1).ToQDateTime()}});
    // The last argument switches the selection from the day of the links to the Zmiana date of the
    // lot, which only lot 3 has on this day.
    OdswiezDanePartii(Wykazy(), -1, -1, false, false, false, DzienMarca(3), true);
    EXPECT_EQ(Ilosc(1, u"Pozostalo"_s), Currency());
    EXPECT_EQ(Ilosc(3, u"Pozostalo"_s), Currency::FromInt(3));
}

TEST_P(PartieTest, PartiaPozycjiOdzyskiwanaTylkoGdyPasuje)
{
    const int dok = NowyDok(2, DzienMarca(1), u"PZ"_s);
    const Currency cena = *Currency::FromString(u"1.23456");
    const int pm = UtworzPartieMagazynowa(Wykazy(), Towar(), Magazyn(), cena, 2300, DzienMarca(1), 3, u"NR1"_s, DzienMarca(3),
                                          true, dok, 1, TDateTime(), nullptr, nullptr);
    EXPECT_EQ(pm, 1);
    EXPECT_EQ(LiczbaPowiazan(u"Znaczenie = 1 and IloscPrt is null"_s), 1);
    // The lookup finds the lot through its creating link, by goods, store, rate, document and
    // line.
    EXPECT_EQ(SzukajPartiiUtworzonejPrzezPozycje(Wykazy(), Towar(), Magazyn(), 2300, dok, 1), 1);

    bool odzyskana = false;
    // Saving the same line again returns lot 1, because 1.23456 and 1.2346 count as the same
    // price. The recovered lot keeps the number NR1 but takes the new, empty expiry date, and gets
    // no second creating link.
    EXPECT_EQ(UtworzPartieMagazynowa(Wykazy(), Towar(), Magazyn(), *Currency::FromString(u"1.2346"), 2300, DzienMarca(2), 4,
                                     u"INNY"_s, TDateTime(), true, dok, 1, TDateTime(), nullptr, &odzyskana),
              1);
    EXPECT_TRUE(odzyskana);
    EXPECT_EQ(Kolumna(1, u"NrPartii"_s), u"NR1"_s);
    EXPECT_EQ(Kolumna(1, u"DataWazn"_s), u"<null>"_s);
    EXPECT_EQ(LiczbaPowiazan(u"Znaczenie = 1"_s), 1);

    // Another rate or price, or a line that already moves the lot, makes a new lot.
    EXPECT_EQ(UtworzPartieMagazynowa(Wykazy(), Towar(), Magazyn(), cena, 800, DzienMarca(1), 3, u"  "_s, TDateTime(), true,
                                     dok, 1, TDateTime(), nullptr, &odzyskana),
              2);
    EXPECT_FALSE(odzyskana);
    EXPECT_EQ(Kolumna(2, u"NrPartii"_s), u"<null>"_s);
    NowePowiazanie(1, 0, dok, 1, 5);
    EXPECT_EQ(UtworzPartieMagazynowa(Wykazy(), Towar(), Magazyn(), cena, 2300, DzienMarca(1), 3, {}, TDateTime(), true, dok,
                                     1, TDateTime(), nullptr, nullptr),
              3);
    // Passing a set, even an empty one, lets a lot the line already moves be taken again, so lot 1
    // comes back. Ids in the set are passed over: without 1 and 3 only lot 2 is left, its rate
    // differs, and lot 4 is created.
    TMacSetOfIntegers pomin;
    EXPECT_EQ(UtworzPartieMagazynowa(Wykazy(), Towar(), Magazyn(), cena, 2300, DzienMarca(1), 3, {}, TDateTime(), true, dok,
                                     1, TDateTime(), &pomin, nullptr),
              1);
    pomin.Add(1);
    pomin.Add(3);
    EXPECT_EQ(UtworzPartieMagazynowa(Wykazy(), Towar(), Magazyn(), cena, 2300, DzienMarca(1), 3, {}, TDateTime(), true, dok,
                                     1, TDateTime(), &pomin, nullptr),
              4);

    // Lots with status 2 are no longer offered for recovery, so the same lookup that gave 1 now
    // gives -1.
    Baza().ExecSQL(u"update PrtMag set Status = 2"_s);
    EXPECT_EQ(SzukajPartiiUtworzonejPrzezPozycje(Wykazy(), Towar(), Magazyn(), 2300, dok, 1), -1);
}

TEST_P(PartieTest, KopiaPartii)
{
    NowaPartia(1, {{u"NrPartii"_s, u"N"_s}, {u"CenaZak"_s, 2.5}, {u"DataWazn"_s, DzienMarca(3).ToQDateTime()}});
    // The copy takes the next free id and the given rate, while the number, price and expiry date
    // come from the source.
    EXPECT_EQ(UtworzKopiePartii(Wykazy(), Towar(), 1, Magazyn(), DzienMarca(2), 7, 800), 2);
    EXPECT_EQ(Kolumna(2, u"NrPartii"_s), u"N"_s);
    EXPECT_EQ(Ilosc(2, u"CenaZak"_s), *Currency::FromString(u"2.5"));
    EXPECT_EQ(Kolumna(2, u"Stawka"_s), u"800"_s);
    EXPECT_NE(Kolumna(2, u"DataWazn"_s), u"<null>"_s);

    // A missing source raises 2048 before anything is inserted, so the count stays at the original
    // and its one copy.
    EXPECT_EQ(KodBleduPartii([&] { UtworzKopiePartii(Wykazy(), Towar(), 9, Magazyn(), DzienMarca(2), 7, 800); }), 2048);
    EXPECT_EQ(Liczba(u"select count(*) from PrtMag"_s), 2);
}

// Two programs found lots of one goods item at once, a receipt line's own and a copy a move or a rate change
// makes: the second, whose save reads the highest lot id while the first's lot is not committed, waits for it
// and takes the next id, where the key refused it and the whole document save with it.
TEST_P(PartieTest, DwaProgramyZakladajacePartieTowaruNaraz)
{
    NowaPartia(1, {{u"NrPartii"_s, u"N"_s}});
    const int dok = NowyDok(2, DzienMarca(1), u"PZ"_s);
    for (const bool kopia : {false, true}) {
        SCOPED_TRACE(kopia ? "kopia" : "nowa");
        // The first lot is created in a transaction still open when the second program begins,
        // which is the overlap being tested.
        Baza().StartTransakcji();
        const int pierwsza = UtworzPartieMagazynowa(Wykazy(), Towar(), Magazyn(), Currency::FromInt(2), 2300,
                                                    DzienMarca(1), 1, u"A"_s, TDateTime(), false, dok, 1, TDateTime(),
                                                    nullptr, nullptr);
        int druga = -1;
        EXPECT_EQ(ZapisInnegoProgramuPrzedZatwierdzeniem([&](TQORBazaDanych& baza) {
                      // The second program needs a data module of its own over the other
                      // connection; using the test's module would put both lots in one
                      // transaction.
                      auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &baza);
                      druga = kopia ? UtworzKopiePartii(wykazy.get(), Towar(), 1, Magazyn(), DzienMarca(2), 2, 800)
                                    : UtworzPartieMagazynowa(wykazy.get(), Towar(), Magazyn(), Currency::FromInt(3),
                                                             2300, DzienMarca(2), 2, u"B"_s, TDateTime(), false, dok,
                                                             2, TDateTime(), nullptr, nullptr);
                  }),
                  "");
        // The ids run on without a gap: 2 and 3 in the first pass, 4 and 5 in the second, after
        // lot 1.
        EXPECT_EQ(druga, pierwsza + 1);
        EXPECT_EQ(Kolumna(druga, u"NrPartii"_s), kopia ? u"N"_s : u"B"_s);
    }
    EXPECT_EQ(Liczba(u"select count(*) from PrtMag"_s), 5);
    // Three of the four new lots come from document lines. The copy adds no creating link, so five
    // lots have only three such links.
    EXPECT_EQ(LiczbaPowiazan(u"Znaczenie = 1"_s), 3);
}

TEST_P(PartieTest, PrzepisanieDanychPartii)
{
    const QDateTime zmiana(QDate(2020, 1, 1), QTime(0, 0));
    NowaPartia(1, {{u"NrPartii"_s, u" A "_s}, {u"DataWazn"_s, DzienMarca(3).ToQDateTime()}, {u"NrDostawy"_s, u" PZ 7 "_s},
                   {u"Dostarczono"_s, 12.5}, {u"NrPozycji"_s, 4}, {u"Data"_s, DzienMarca(1).ToQDateTime()}});
    // Same number as lot 1 after trimming and same expiry day once the time is ignored. The old
    // Zmiana shows whether the row gets written.
    NowaPartia(2, {{u"NrPartii"_s, u"A"_s}, {u"DataWazn"_s, (DzienMarca(3) + 0.5).ToQDateTime()}, {u"Zmiana"_s, zmiana}});
    Baza().ExecSQL(u"insert into SzczegPrtMag (TowId, PMId, TypDanych, Tekst) values (:T, 2, 101, 'stary')"_s,
                   {{u"T"_s, Towar()}});

    // None of these three calls has anything to change: equal data, a lot copied onto itself, and
    // no source lot. Zmiana must therefore stay in 2020.
    PrzepiszDanePartii(Wykazy(), Towar(), 2, Towar(), 1, true, true, false, false);
    PrzepiszDanePartii(Wykazy(), Towar(), 2, Towar(), 2, true, true, true, true);
    PrzepiszDanePartii(Wykazy(), Towar(), 2, Towar(), -1, true, true, true, true);
    EXPECT_EQ(Tekst(u"select Zmiana from PrtMag where PMId = 2"_s).left(10), u"2020-01-01"_s);

    // The target's own detail 101 goes, as the source has none. The source's delivery is kept as
    // text under 1101 to 1104: date, trimmed number, line and quantity.
    PrzepiszDanePartii(Wykazy(), Towar(), 2, Towar(), 1, false, false, true, true);
    TQORPrtMag cel(Wykazy(), Towar(), 2);
    cel.Wczytaj(Towar(), 2);
    EXPECT_EQ(cel.PodajSzczegol(101), QString());
    EXPECT_EQ(cel.PodajSzczegol(1101), u"20240301"_s);
    EXPECT_EQ(cel.PodajSzczegol(1102), u"PZ 7"_s);
    EXPECT_EQ(cel.PodajSzczegol(1103), u"4"_s);
    EXPECT_EQ(cel.PodajSzczegol(1104), u"12.5"_s);

    // A source that is itself a copy passes its first delivery on.
    Baza().ExecSQL(u"insert into SzczegPrtMag (TowId, PMId, TypDanych, Tekst) values (:T, 1, 1102, 'PIERWSZA')"_s,
                   {{u"T"_s, Towar()}});
    PrzepiszDanePartii(Wykazy(), Towar(), 2, Towar(), 1, false, false, false, true);
    cel.Wczytaj(Towar(), 2);
    EXPECT_EQ(cel.PodajSzczegol(1102), u"PIERWSZA"_s);

    // Lot 3 has no expiry date, and that emptiness is copied too: the target's date is cleared,
    // not kept.
    NowaPartia(3);
    PrzepiszDanePartii(Wykazy(), Towar(), 2, Towar(), 3, false, true, false, false);
    EXPECT_EQ(Kolumna(2, u"DataWazn"_s), u"<null>"_s);
}

TEST_P(PartieTest, StanPartiiIKolejnoscRuchow)
{
    NowaPartia(1);
    const int d1 = NowyDok(2, DzienMarca(1), u"b-1"_s);
    const int d2 = NowyDok(5, DzienMarca(2), u"B-2"_s);
    const int d3 = NowyDok(5, DzienMarca(3), u"a-3"_s);
    // Same day as d2 but with 1 as its number within the day against 0, so it comes after d2 in
    // time.
    const int f = NowyDok(33, DzienMarca(2), u"C-4"_s, 1);
    NowePowiazanie(1, 0, d1, 1, 10);
    NowePowiazanie(1, 0, d2, 1, -4);
    NowePowiazanie(1, 0, d3, 1, -3);
    NowePowiazanie(1, 5, f, 1, 2);
    NowePowiazanie(1, 6, f, 2, -1);
    TQORPrtMag p(Wykazy(), Towar(), 1);
    p.Wczytaj(Towar(), 1);
    ASSERT_EQ(p.PodajLiczbePowiazan(), 5);
    // Finds the link of a document and returns its stock before or after it. Meaning 6 is skipped
    // so that f stands for its meaning 5 link, and -999 is a value no link here can give.
    auto stan = [&](int dok, bool przed) {
        for (const auto& r : p.PodajListePowiazan())
            if (r.DokId == dok && r.Znaczenie != 6)
                return PodajStanPartiiPrzyRozliczeniu(p, r, przed);
        return Currency::FromInt(-999);
    };
    // In time order the stock runs 0, 10, 6, 3. A reservation does not move it, so f sees 6 both
    // before and after.
    EXPECT_EQ(stan(d1, true), Currency());
    EXPECT_EQ(stan(d2, true), Currency::FromInt(10));
    EXPECT_EQ(stan(d2, false), Currency::FromInt(6));
    EXPECT_EQ(stan(d3, false), Currency::FromInt(3));
    EXPECT_EQ(stan(f, true), Currency::FromInt(6));
    EXPECT_EQ(stan(f, false), Currency::FromInt(6));
    // The one-pass stocks give the same sums for every link.
    const auto stany = PodajStanyPartii(p);
    for (size_t i = 0; i < stany.size(); ++i) {
        const auto& r = p.PodajListePowiazan()[i];
        EXPECT_EQ(stany[i].first, PodajStanPartiiPrzyRozliczeniu(p, r, true)) << i;
        EXPECT_EQ(stany[i].second, PodajStanPartiiPrzyRozliczeniu(p, r, false)) << i;
    }

    // Order of (DokId, meaning) after each of the card's sorts.
    auto kolejnosc = [&](int kolumna, bool rosnaco) {
        // Sorts the list held by the lot itself, so each call starts from the order the previous
        // one left, and the expected orders must hold from there.
        SortujRozliczeniaPartii(p, kolumna, rosnaco);
        QStringList wynik;
        for (const auto& r : p.PodajListePowiazan())
            wynik << (r.DokId == d1 ? u"d1"_s : r.DokId == d2 ? u"d2"_s : r.DokId == d3 ? u"d3"_s : u"f"_s) +
                         QString::number(r.Znaczenie);
        return wynik.join(u' ');
    };
    // By date, then by number within the day: that is what puts f after d2, both of 2 March.
    EXPECT_EQ(kolejnosc(2, true), u"d10 d20 f5 f6 d30"_s);
    EXPECT_EQ(kolejnosc(0, false), u"f5 f6 d30 d20 d10"_s);
    // Document numbers are compared without regard to case: a-3, b-1, B-2, C-4. Comparing by
    // character code would put B-2 and C-4 first.
    EXPECT_EQ(kolejnosc(1, true), u"d30 d10 d20 f5 f6"_s);
    EXPECT_EQ(kolejnosc(3, true), u"d10 f5 f6 d30 d20"_s);
    EXPECT_EQ(kolejnosc(4, true), u"d30 d20 f5 f6 d10"_s);
    EXPECT_EQ(kolejnosc(5, true), u"f5 f6 d20 d30 d10"_s);
    EXPECT_EQ(kolejnosc(6, false), u"f5 d30 f6 d20 d10"_s);
    EXPECT_EQ(kolejnosc(7, true), u"d10 d20 f5 d30 f6"_s);
    EXPECT_EQ(kolejnosc(9, false), u"d30 f6 f5 d20 d10"_s);
}
