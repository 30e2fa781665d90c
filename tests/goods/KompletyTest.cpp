/*
 * Stores goods sets through TQORKomplet and checks them from two sides: the raw rows in Zasob and
 * the text a new TQORKomplet reads back. Further cases follow renames and deletions into the goods
 * whose second description names a set, run editing and choosing through replaceable window
 * handlers, and remove dated entries. Steps within a test build on one another, so counts and
 * names depend on what the earlier steps left in the database.
 */
#include "tests/goods/TowarTest.h"

#include "goods/OknaKompletow.h"
#include "goods/QORKomplet.h"
#include "goods/QORKomplety.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"

// Goods sets stored in chunks of resource entries, the goods that name them, and dated resource entries.
class KompletyTest : public TowarTest
{
protected:
    // "Id:length" of each stored chunk of the set, in order.
    QStringList Kawalki(const QString& nazwa)
    {
        // The name is bound as given, so the result depends on the stored spelling: after a rename
        // to "KAWA" the tests expect nothing under "Kawa". Length is counted in QString
        // characters, not bytes, so "krótko" gives 6.
        QStringList wynik;
        auto q = Otworz(u"select Id, Sciezka from Zasob where Tabela = 1001 and Typ = :N order by Id"_s,
                        {{u"N"_s, nazwa}});
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1:%2"_s.arg(q->FieldByName(u"Id"_s).GetAsInteger())
                         .arg(q->FieldByName(u"Sciezka"_s).GetAsString().size());
        return wynik;
    }
    void Zapisz(const QString& nazwa, const QStringList& tekst)
    {
        TQORKomplet k(&Wykazy());
        k.UstawNazwe(nazwa);
        k.Tekst() = tekst;
        k.Zapisz();
    }
    int TowarZOpisem(const QString& kod, const QString& opis2)
    {
        return Zapisany(kod, [&](TDmQORTowar& t) { t.UstawOpis(2, opis2); });
    }
};

TRELVO_NA_OBU_SILNIKACH(KompletyTest);

TEST(Komplety, NazwaINaglowekListy)
{
    // Trimmed, this is 39 x's, a blank and 5 y's. The expected name stops before the blank, so
    // shortening must not leave a trailing space.
    const QString dluga = u"   "_s + QString(39, u'x') + u" yyyyy   "_s;
    EXPECT_EQ(NormalizujNazweKompletu(dluga), QString(39, u'x'));
    EXPECT_EQ(NormalizujNazweKompletu(u"  Kawa  "_s), u"Kawa"_s);
    EXPECT_EQ(TQORKomplety::TekstPoczatku(u"Pierwsza\r\nDruga"_s), u"Pierwsza..."_s);
    EXPECT_EQ(TQORKomplety::TekstPoczatku(u"Jedna"_s), u"Jedna..."_s);
    EXPECT_EQ(TQORKomplety::TekstPoczatku(u"  "_s), u"  "_s);
}

TEST_P(KompletyTest, TekstWKawalkachWracaBezZmian)
{
    // The lengths fit lines joined by two characters in chunks of at most 255: ten lines of 5 give
    // 10 * 5 + 9 * 2 = 68, while 200 + 2 + 200 = 402 is too long, so those lines get a chunk
    // apiece. An empty text still leaves one row, of length 0.
    struct {
        const char* nazwa;
        QStringList tekst;
        QStringList kawalki;
    } const przypadki[] = {
        {"Jedna", {QString(600, u'a')}, {u"1:255"_s}},
        {"Trzy",
         {QString(200, u'a'), QString(200, u'b'), QString(200, u'c')},
         {u"1:200"_s, u"2:200"_s, u"3:200"_s}},
        {"Dziesiec", QStringList(10, u"linia"_s), {u"1:68"_s}},
        {"Pusty", {}, {u"1:0"_s}},
    };
    for (const auto& p : przypadki) {
        const QString nazwa = QString::fromLatin1(p.nazwa);
        Zapisz(nazwa, p.tekst);
        EXPECT_EQ(Kawalki(nazwa), p.kawalki) << p.nazwa;
        TQORKomplet k(&Wykazy());
        ASSERT_TRUE(k.Wczytaj(nazwa, false)) << p.nazwa;
        // Only the 600-character line changes here: what lies past 255 is lost on saving, not
        // carried into another chunk.
        QStringList oczekiwany = p.tekst;
        for (QString& l : oczekiwany)
            l.truncate(255);
        EXPECT_EQ(k.Tekst(), oczekiwany) << p.nazwa;
        EXPECT_TRUE(CzyKompletIstnieje(&Wykazy(), nazwa));
    }
    // A shorter text leaves no chunk of the longer one behind.
    TQORKomplet trzy(&Wykazy());
    trzy.Wczytaj(u"Trzy"_s, false);
    trzy.Tekst() = QStringList{u"krótko"_s};
    trzy.Zapisz();
    EXPECT_EQ(Kawalki(u"Trzy"_s), QStringList{u"1:6"_s});

    TQORKomplety lista(&Wykazy());
    lista.Wczytaj();
    // The list has one row per set, not per chunk, and opens on the first name in order, though
    // "Dziesiec" was saved third.
    EXPECT_EQ(lista.Zapytanie().GetCount(), 4);
    EXPECT_EQ(lista.PodajNazwe(), u"Dziesiec"_s);

    TQORKomplet brak(&Wykazy());
    // The flag decides how a missing set is reported: true makes the call return false, false
    // makes it throw error 2001.
    EXPECT_FALSE(brak.Wczytaj(u"Nie ma"_s, true));
    EXPECT_EQ(KodBledu([&] { brak.Wczytaj(u"Nie ma"_s, false); }), 2001);
    TQORKomplet bezNazwy(&Wykazy());
    bezNazwy.UstawNazwe(u"   "_s);
    EXPECT_EQ(KodBledu([&] { bezNazwy.Zapisz(); }), 2915);
}

TEST_P(KompletyTest, NazwyBezWzgleduNaWielkoscLiter)
{
    Parametr(u"Komplety"_s, u"2"_s);
    Zapisz(u"Kawa"_s, {u"z mlekiem"_s});
    Zapisz(u"Herbata"_s, {});
    const int kawa = TowarZOpisem(u"901"_s, u"Kawa"_s);
    TowarZOpisem(u"902"_s, u"Herbata"_s);
    // Clearing the change marks after the saves above means that a row found later must come from
    // the case-only rename.
    Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'ZmianyKonfiguracji'"_s);

    // A new set beside one that differs by case only is refused, and nothing is written.
    TQORKomplet nowy(&Wykazy());
    nowy.UstawNazwe(u"KAWA"_s);
    EXPECT_EQ(KodBledu([&] { nowy.Zapisz(); }), 2916);
    EXPECT_EQ(Kawalki(u"KAWA"_s), QStringList());

    // A case-only rename checks nothing and moves no goods; they still name the set.
    TQORKomplet k(&Wykazy());
    k.Wczytaj(u"kawa"_s, false);
    k.UstawNazwe(u"KAWA"_s);
    EXPECT_FALSE(k.CzyZmienionoNazwe());
    // Starts at -1 so that the 0 expected below proves Zapisz wrote the count.
    int ile = -1;
    k.Zapisz(&ile);
    EXPECT_EQ(ile, 0);
    EXPECT_EQ(Kawalki(u"Kawa"_s), QStringList());
    EXPECT_EQ(Kawalki(u"KAWA"_s), QStringList{u"1:9"_s});
    TMacSetOfIntegers towary;
    EXPECT_EQ(PodajTowaryKompletu(&Wykazy(), towary, u"KAWA"_s), 1);
    EXPECT_NE(
        Tekst(
            u"select ParWartosc from Konfig where ParGrupa = 'ZmianyKonfiguracji' and ParNazwa = 'Komplety'"_s),
        u"<brak>"_s);

    // A rename onto another set's name is refused.
    k.UstawNazwe(u"herbata"_s);
    EXPECT_EQ(KodBledu([&] { k.Zapisz(&ile); }), 2916);
    EXPECT_EQ(Tekst(u"select Opis2 from Towar where TowId = :T"_s, {{u"T"_s, kawa}}), u"Kawa"_s);

    // A real rename with the count moves the goods.
    k.UstawNazwe(u"Espresso"_s);
    // The goods still hold "Kawa" while the set is stored as "KAWA", so the move has to match them
    // without regard to case.
    k.Zapisz(&ile);
    EXPECT_EQ(ile, 1);
    EXPECT_EQ(Tekst(u"select Opis2 from Towar where TowId = :T"_s, {{u"T"_s, kawa}}), u"Espresso"_s);
    EXPECT_FALSE(CzyKompletIstnieje(&Wykazy(), u"Kawa"_s));

    // Deleting with the count clears the goods' column; without it they keep the name.
    UsunKomplet(&Wykazy(), u"herbata"_s);
    EXPECT_EQ(PodajTowaryKompletu(&Wykazy(), towary, u"Herbata"_s), 1);
    UsunKomplet(&Wykazy(), u"ESPRESSO"_s, &ile);
    EXPECT_EQ(ile, 1);
    EXPECT_EQ(Tekst(u"select coalesce(Opis2, '') from Towar where TowId = :T"_s, {{u"T"_s, kawa}}),
              QString());
    EXPECT_FALSE(CzyKompletIstnieje(&Wykazy(), u"Espresso"_s));

    // Sets not linked to goods move none.
    Parametr(u"Komplety"_s, u"0"_s);
    Zapisz(u"Sok"_s, {});
    TQORKomplet sok(&Wykazy());
    sok.Wczytaj(u"Sok"_s, false);
    sok.UstawNazwe(u"Nektar"_s);
    sok.Zapisz(&ile);
    EXPECT_EQ(ile, 0);
}

TEST_P(KompletyTest, EdycjaIWyborPrzezOkna)
{
    Zapisz(u"Kawa"_s, {u"z mlekiem"_s});
    QString widziana;
    // The handler holds widziana by reference, so it must not stay installed after the test;
    // Przywroc below puts the handlers back.
    TOknaKompletow::UstawEdytujKompletWOknie([&](TQORKomplet& k) {
        widziana = k.PodajNazwe() + u"|"_s + k.PodajNazweZapisana();
        k.UstawNazwe(u"Kawa 2"_s);
        k.Zapisz();
        return true;
    });
    TOknaKompletow::UstawWybierzKompletZWykazu([](TDmQORWDWykazy*, QString& nazwa) {
        nazwa = nazwa.toUpper();
        return true;
    });
    // A clone starts as new under the old name, and saves a copy.
    EXPECT_TRUE(EdytujKomplet(&Wykazy(), true, u"Kawa"_s));
    // Nothing follows the bar: with an empty saved name Zapisz adds a set instead of renaming
    // "Kawa", so both exist afterwards.
    EXPECT_EQ(widziana, u"Kawa|"_s);
    EXPECT_TRUE(CzyKompletIstnieje(&Wykazy(), u"Kawa"_s));
    EXPECT_TRUE(CzyKompletIstnieje(&Wykazy(), u"Kawa 2"_s));
    EXPECT_EQ(KodBledu([&] { EdytujKomplet(&Wykazy(), false, u"Brak"_s); }), 2001);
    // The handler's toUpper keeps blanks, so getting "KAWA" back shows that WybierzKomplet does
    // the trimming.
    QString nazwa = u"  kawa  "_s;
    EXPECT_TRUE(WybierzKomplet(&Wykazy(), nazwa));
    EXPECT_EQ(nazwa, u"KAWA"_s);
    TOknaKompletow::Przywroc();
    EXPECT_FALSE(EdytujKomplet(&Wykazy(), true, QString()));
}

TEST_P(KompletyTest, WpisyMagazynuOdDaty)
{
    // For Id 3 the limit is the midnight that starts March 15: 23:59 on the 14th stays, 08:00 on
    // the 15th goes. "niedata" goes too, as in a text comparison, where letters sort after digits.
    // The entry under Id 4 must survive although its date is past the limit.
    for (const char* typ :
         {"20260314235900", "20260315080000", "20260320000000", "niedata", "20260301000000"})
        Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1075, 3, :T, '')"_s,
                       {{u"T"_s, QString::fromLatin1(typ)}});
    Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1075, 4, '20260320000000', '')"_s);
    UsunWpisyZasobuOdDaty(&Wykazy(), 3, TDateTime::EncodeDate(2026, 3, 15));
    QStringList zostaly;
    auto q = Otworz(u"select Id, Typ from Zasob where Tabela = 1075 order by Id, Typ"_s);
    for (q->First(); !q->GetEof(); q->Next())
        zostaly << q->FieldByName(u"Id"_s).GetAsString() + u":"_s + q->FieldByName(u"Typ"_s).GetAsString();
    EXPECT_EQ(zostaly, (QStringList{u"3:20260301000000"_s, u"3:20260314235900"_s, u"4:20260320000000"_s}));
}
