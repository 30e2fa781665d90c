/*
 * Checks a contractor's registration numbers from the plain list up to the database. The first
 * tests use the list functions alone: each number has an entered form and a key without
 * whitespace, and the list is sorted and refuses keys that differ only in case. The fixture tests
 * then load and save lists through TQORNumeryRejKontrahenta, which compares the list with a
 * snapshot from its load to tell what changed and what to write. The last test goes through the
 * contractor record itself. Rows are prepared and read back with direct SQL, so the class under
 * test does not vouch for itself.
 */
#include "contractors/NumeryRejKontrahenta.h"
#include "tests/contractors/KontrahentTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// "text" or "text[card,card]" for a number whose card choice is on.
QStringList Opis(const TListaNumerowRej& lista)
{
    QStringList w;
    for (const auto& n : lista) {
        QString s = n->PodajNrWpisany();
        // A choice that is on with no cards yields "[]", which keeps it distinct in the
        // expectations from a choice that is off.
        if (n->CzyWyborKart()) {
            QStringList karty;
            for (int k = 0; k < n->PodajLiczbeKart(); ++k)
                karty << QString::number(n->PodajKarte(k));
            s += u'[' + karty.join(u',') + u']';
        }
        w << s;
    }
    return w;
}

// Numbers go in through DodajNumer, so the result is sorted whatever the order of the arguments,
// and an index into it refers to the sorted place.
TListaNumerowRej Lista(std::initializer_list<const char16_t*> teksty)
{
    TListaNumerowRej l;
    for (const char16_t* t : teksty)
        DodajNumer(l, QString::fromUtf16(t));
    return l;
}

TEST(NumeryRejTest, EnteredFormFoldsWhitespaceAndDropsLowControlCodes)
{
    // The entered form trims the ends and turns each inner run of whitespace into one space, while
    // the key drops whitespace altogether: "ab \r\n  cd" becomes "ab cd" and then "abcd". Neither
    // changes the case of letters, so comparisons have to ignore it themselves.
    const struct {
        QString Tekst, Wpisany, Klucz;
    } przypadki[] = {
        {u"  WX\t123 "_s, u"WX 123"_s, u"WX123"_s},
        {u"ab \r\n  cd"_s, u"ab cd"_s, u"abcd"_s},
        {u"A\u0001B\u000FC"_s, u"ABC"_s, u"ABC"_s},
        // 16 to 31 are kept as characters, so they also end a run of whitespace.
        {u"A \u0010 B"_s, u"A \u0010 B"_s, u"A\u0010B"_s},
        {u"Łódź 7"_s, u"Łódź 7"_s, u"Łódź7"_s},
        {u" \t\r\n"_s, QString(), QString()},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(NormalizujNumerRej(p.Tekst), p.Wpisany) << p.Tekst.toStdString();
        EXPECT_EQ(FormatujNumerRej(p.Tekst), p.Klucz) << p.Tekst.toStdString();
    }
}

TEST(NumeryRejTest, ListStaysSortedAndRefusesKeysEqualIgnoringCaseAndSpacing)
{
    TListaNumerowRej l = Lista({u"KR 5", u"WX123", u"AB 1"});
    EXPECT_EQ(Opis(l), (QStringList{u"AB 1"_s, u"KR 5"_s, u"WX123"_s}));

    // 99 is no valid result here, so the checks prove that the position is really written.
    int poz = 99;
    // A refused duplicate still reports where the existing number stands: "wx 123" has the key of
    // WX123, at index 2. A blank text has no such number and gives -1.
    EXPECT_EQ(DodajNumer(l, u"wx 123"_s, &poz), nullptr);
    EXPECT_EQ(poz, 2);
    EXPECT_EQ(DodajNumer(l, u"   "_s, &poz), nullptr);
    EXPECT_EQ(poz, -1);
    EXPECT_EQ(Opis(l), (QStringList{u"AB 1"_s, u"KR 5"_s, u"WX123"_s}));
    EXPECT_NE(ZnajdzNumer(l, u"k r5"_s, &poz), nullptr);
    EXPECT_EQ(poz, 1);
    EXPECT_EQ(ZnajdzNumer(l, u"KR6"_s, &poz), nullptr);
    EXPECT_EQ(poz, -1);

    // A change of case or spacing only keeps the place; a key that sorts elsewhere moves the record with its
    // cards; a blank text changes nothing; another number's key is refused.
    l[2]->DodajKarte(4);
    poz = 2;
    EXPECT_EQ(ZmienNumer(l, poz, u"wx 123"_s), l[2].get());
    EXPECT_EQ(poz, 2);
    poz = 2;
    // The position is passed by reference and follows the number: "AA 9" sorts before "AB 1", so 2
    // becomes 0. The list holds pointers and the record itself is moved, which keeps this pointer
    // usable for the later comparisons.
    TQORNumerRej* zmieniony = ZmienNumer(l, poz, u"AA 9"_s);
    ASSERT_NE(zmieniony, nullptr);
    EXPECT_EQ(poz, 0);
    EXPECT_EQ(Opis(l), (QStringList{u"AA 9[4]"_s, u"AB 1"_s, u"KR 5"_s}));
    poz = 0;
    EXPECT_EQ(ZmienNumer(l, poz, u"ZZ1"_s), zmieniony);
    EXPECT_EQ(poz, 2);
    EXPECT_EQ(Opis(l), (QStringList{u"AB 1"_s, u"KR 5"_s, u"ZZ1[4]"_s}));
    // A blank text returns the unchanged record, not null; null is left to mean that the new key
    // belongs to another number, as "kr5" does below.
    EXPECT_EQ(ZmienNumer(l, poz, u" \t"_s), zmieniony);
    EXPECT_EQ(poz, 2);
    EXPECT_EQ(ZmienNumer(l, poz, u"kr5"_s), nullptr);
    EXPECT_EQ(poz, 2);
    EXPECT_EQ(Opis(l), (QStringList{u"AB 1"_s, u"KR 5"_s, u"ZZ1[4]"_s}));

    EXPECT_TRUE(UsunNumerWgTekstu(l, u"ab1"_s));
    EXPECT_FALSE(UsunNumerWgTekstu(l, u"ab1"_s));
    // Two numbers are left after the removal, so index 2 is already out of range.
    EXPECT_FALSE(UsunNumer(l, 2));
    EXPECT_EQ(PodajNumer(l, 2), nullptr);
}

TEST(NumeryRejTest, CardsCountOnlyWhileTheChoiceIsOn)
{
    TQORNumerRej n(u"AB 1"_s);
    EXPECT_EQ(n.PodajKarte(0), -1);
    // Neither a negative id nor an empty set adds a card, and so neither turns the choice on; the
    // first real card does.
    n.DodajKarte(-3);
    EXPECT_FALSE(n.CzyWyborKart());
    n.DodajKarty(Zbior({}));
    EXPECT_FALSE(n.CzyWyborKart());
    n.DodajKarty(Zbior({9, 2}));
    EXPECT_TRUE(n.CzyWyborKart());
    // Cards are kept in ascending order, so 9 and 2 are read as 2 and 9, and an index past the end
    // gives -1.
    EXPECT_EQ(n.PodajKarte(0), 2);
    EXPECT_EQ(n.PodajKarte(2), -1);
    n.UstawWyborKart(false);
    // The set starts with a 5 to show that PodajKarty empties what it is given even when it has no
    // cards to put in.
    TMacSetOfIntegers karty = Zbior({5});
    n.PodajKarty(karty);
    EXPECT_EQ(karty.GetCount(), 0);
    EXPECT_EQ(n.PodajLiczbeKart(), 0);
    n.UstawWyborKart(true);
    // Clearing the cards leaves the choice on, unlike UstawWyborKart(false), which hides them.
    n.WyczyscKarty();
    EXPECT_TRUE(n.CzyWyborKart());
    EXPECT_EQ(n.PodajLiczbeKart(), 0);
}

TEST(NumeryRejTest, CopyReplacesMergeReplacesMatchingNumbersAndEqualityCountsCaseAndCards)
{
    TListaNumerowRej zrodlo = Lista({u"AB 1", u"KR5"});
    zrodlo[0]->DodajKarty(Zbior({3, 1}));
    zrodlo[1]->UstawWyborKart(true);

    TListaNumerowRej cel = Lista({u"ab1", u"ZZ 9"});
    cel[0]->DodajKarte(7);
    // "AB 1" has the same key as "ab1" apart from case, so it replaces that number's text and its
    // card 7 as well. KR5 is added, and ZZ 9 stays because merging removes nothing.
    ScalNumery(cel, zrodlo);
    EXPECT_EQ(Opis(cel), (QStringList{u"AB 1[1,3]"_s, u"KR5[]"_s, u"ZZ 9"_s}));

    KopiujNumery(cel, zrodlo);
    EXPECT_EQ(Opis(cel), (QStringList{u"AB 1[1,3]"_s, u"KR5[]"_s}));
    EXPECT_TRUE(CzyNumeryRowne(cel, zrodlo));
    // Cards held while the choice is off are not copied: the copy's choice turned on shows none of them.
    {
        TListaNumerowRej wylaczone = Lista({u"AB 1"});
        wylaczone[0]->DodajKarty(Zbior({4}));
        wylaczone[0]->UstawWyborKart(false);
        TListaNumerowRej kopia;
        KopiujNumery(kopia, wylaczone);
        kopia[0]->UstawWyborKart(true);
        EXPECT_EQ(Opis(kopia), QStringList{u"AB 1[]"_s});
    }

    // Case, spacing, the choice and the cards each count.
    int poz = 0;
    ZmienNumer(cel, poz, u"ab 1"_s);
    EXPECT_FALSE(CzyNumeryRowne(cel, zrodlo));
    // Copying again before each change makes the lists equal, so every check sees one difference
    // only.
    KopiujNumery(cel, zrodlo);
    cel[1]->UstawWyborKart(false);
    EXPECT_FALSE(CzyNumeryRowne(cel, zrodlo));
    KopiujNumery(cel, zrodlo);
    cel[0]->DodajKarte(2);
    EXPECT_FALSE(CzyNumeryRowne(cel, zrodlo));
    UsunWszystkieNumery(cel);
    EXPECT_FALSE(CzyNumeryRowne(cel, zrodlo));
}

class NumeryRejKontrahentaTest : public KontrahentBazaTest
{
protected:
    int Kontrahent(const QString& nazwa)
    {
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        // The id is that of the last insert, so it must be read before anything else is inserted
        // on this connection.
        return Baza().PobierzAutoId();
    }
    int Karta()
    {
        Baza().ExecSQL(u"insert into KartaLoj (KontoId) values (1)"_s);
        return Baza().PobierzAutoId();
    }
    void Numer(int kontrId, const QString& wpisany, int wyborKart)
    {
        Baza().ExecSQL(
            u"insert into NrRej (KontrId, NrFormat, NrWpisany, WyborKart) values (:K, :F, :W, :Wybor)"_s,
            {{u"K"_s, kontrId},
             {u"F"_s, FormatujNumerRej(wpisany)},
             {u"W"_s, wpisany},
             {u"Wybor"_s, wyborKart}});
    }
    // Takes the key, not the entered form, and does not require a number with that key, so a test
    // can store a link that leads nowhere.
    void Powiazanie(int kontrId, const QString& nrFormat, int kartaId)
    {
        Baza().ExecSQL(u"insert into NrRejKarta (KontrId, NrFormat, KartaId) values (:K, :F, :Karta)"_s,
                       {{u"K"_s, kontrId}, {u"F"_s, nrFormat}, {u"Karta"_s, kartaId}});
    }
    // The stored rows: "entered/key/choice", then "key:card", each group in plain text order.
    QStringList Wiersze(int kontrId)
    {
        QStringList w;
        auto q = Otworz(u"select NrWpisany, NrFormat, WyborKart from NrRej where KontrId = :K"_s,
                        {{u"K"_s, kontrId}});
        for (; !q->GetEof(); q->Next())
            w << u"%1/%2/%3"_s
                     .arg(q->FieldByName(u"NrWpisany"_s).GetAsString(),
                          q->FieldByName(u"NrFormat"_s).GetAsString())
                     .arg(q->FieldByName(u"WyborKart"_s).GetAsInteger());
        // The sort compares character codes, so capitals come before small letters: "WX 1"
        // precedes "gd 4" in the expectations.
        w.sort();
        QStringList karty;
        q = Otworz(u"select NrFormat, KartaId from NrRejKarta where KontrId = :K"_s, {{u"K"_s, kontrId}});
        for (; !q->GetEof(); q->Next())
            karty << u"%1:%2"_s.arg(q->FieldByName(u"NrFormat"_s).GetAsString())
                         .arg(q->FieldByName(u"KartaId"_s).GetAsInteger());
        karty.sort();
        return w + karty;
    }
};

TRELVO_NA_OBU_SILNIKACH(NumeryRejKontrahentaTest);

TEST_P(NumeryRejKontrahentaTest, LoadTakesTheFirstOfRepeatedKeysAndOnlyCardsOfChosenNumbers)
{
    const int k = Kontrahent(u"Klient"_s);
    const int karta = Karta();
    Numer(k, u"WX 123"_s, 1);
    // This key equals the one before it apart from case, so loading keeps only the first row, with
    // its choice on. The KR5 link is skipped because that number's choice is off, and the XX0 link
    // because it has no number.
    Numer(k, u"wx123"_s, 0);
    Numer(k, u"KR 5"_s, 0);
    Numer(Kontrahent(u"Inny"_s), u"AB 1"_s, 0);
    Powiazanie(k, u"WX123"_s, karta);
    Powiazanie(k, u"KR5"_s, karta);
    Powiazanie(k, u"XX0"_s, karta);

    TQORNumeryRejKontrahenta numery;
    EXPECT_FALSE(numery.CzyWczytane());
    EXPECT_TRUE(numery.Wczytaj(Wykazy(), k));
    EXPECT_EQ(Opis(*numery.PodajNumery()), (QStringList{u"KR 5"_s, u"WX 123[%1]"_s.arg(karta)}));
    EXPECT_FALSE(numery.CzySaZmiany());
    UsunWszystkieNumery(*numery.PodajNumery());
    EXPECT_TRUE(numery.CzySaZmiany());

    // The result tells whether numbers were found, not whether the read took place: a contractor
    // without any gives false and still counts as loaded.
    EXPECT_FALSE(numery.Wczytaj(Wykazy(), Kontrahent(u"Bez numerów"_s)));
    EXPECT_TRUE(numery.CzyWczytane());
    numery.Wyczysc();
    EXPECT_FALSE(numery.CzyWczytane());
    EXPECT_FALSE(numery.CzySaZmiany());
}

TEST_P(NumeryRejKontrahentaTest, SaveRewritesNumbersAndLinksOnlyToCardsThatStillExist)
{
    const int k = Kontrahent(u"Klient"_s);
    const int inny = Kontrahent(u"Inny"_s);
    const int karta1 = Karta(), karta2 = Karta();
    Numer(k, u"OLD 1"_s, 0);
    Numer(inny, u"AB 1"_s, 0);

    // Never loaded: nothing is written.
    TQORNumeryRejKontrahenta numery;
    numery.Zapisz(Wykazy(), k, false);
    EXPECT_EQ(Wiersze(k), QStringList{u"OLD 1/OLD1/0"_s});

    numery.Wczytaj(Wykazy(), k);
    TListaNumerowRej& lista = *numery.PodajNumery();
    UsunWszystkieNumery(lista);
    // The result can be used directly because the list was just emptied and the text is not blank;
    // otherwise DodajNumer could return null. The apostrophe must reach both the entered form and
    // the key unchanged.
    DodajNumer(lista, u"wx 1'23"_s)->DodajKarty(Zbior({karta1, karta2}));
    DodajNumer(lista, u"KR 5"_s)->UstawWyborKart(true);
    // The card disappears after it was linked in memory, so the save has to leave out its link and
    // still write the number.
    Baza().ExecSQL(u"delete from KartaLoj where KartaId = :K"_s, {{u"K"_s, karta2}});
    // With all stamps cleared, any stamp found later was set by the save. The last argument of
    // Zapisz decides on it: false leaves it empty, true marks this contractor alone.
    Baza().ExecSQL(u"update Kontrahent set Zmiana = null"_s);
    numery.Zapisz(Wykazy(), k, false);
    EXPECT_EQ(Wiersze(k), (QStringList{u"KR 5/KR5/1"_s, u"wx 1'23/wx1'23/1"_s, u"wx1'23:%1"_s.arg(karta1)}));
    EXPECT_EQ(Wiersze(inny), QStringList{u"AB 1/AB1/0"_s});
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where Zmiana is not null"_s), 0);
    // The snapshot stays as loaded: the save does not make the numbers unchanged.
    EXPECT_TRUE(numery.CzySaZmiany());

    numery.Zapisz(Wykazy(), k, true);
    EXPECT_EQ(
        Liczba(u"select count(*) from Kontrahent where Zmiana is not null and KontrId = :K"_s, {{u"K"_s, k}}),
        1);

    // A list emptied after its load deletes every row and stamps nothing.
    Baza().ExecSQL(u"update Kontrahent set Zmiana = null"_s);
    // Reading again takes a snapshot of the rows now stored; the old one still describes OLD 1,
    // and deletions are worked out from the snapshot.
    numery.Wczytaj(Wykazy(), k);
    UsunWszystkieNumery(*numery.PodajNumery());
    numery.Zapisz(Wykazy(), k, true);
    EXPECT_EQ(Wiersze(k), QStringList());
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where Zmiana is not null"_s), 0);
}

TEST_P(NumeryRejKontrahentaTest, SaveWritesWhatChangedSoAnotherProgramsNumbersAndLinksStay)
{
    const int k = Kontrahent(u"Klient"_s);
    const int karta1 = Karta(), karta2 = Karta();
    Numer(k, u"WX 1"_s, 1);
    Powiazanie(k, u"WX1"_s, karta1);
    Numer(k, u"KR 2"_s, 0);
    TQORNumeryRejKontrahenta numery;
    numery.Wczytaj(Wykazy(), k);

    // Another program adds a number and a card link between the read and the save.
    auto inne = Db().NowePolaczenie();
    inne->ExecSQL(u"insert into NrRej (KontrId, NrFormat, NrWpisany, WyborKart) values (:K, 'PO3', 'PO 3', 0)"_s,
                  {{u"K"_s, k}});
    inne->ExecSQL(u"insert into NrRejKarta (KontrId, NrFormat, KartaId) values (:K, 'WX1', :Karta)"_s,
                  {{u"K"_s, k}, {u"Karta"_s, karta2}});
    TListaNumerowRej& lista = *numery.PodajNumery();
    UsunNumerWgTekstu(lista, u"KR 2"_s);
    DodajNumer(lista, u"GD 4"_s);
    // Against the snapshot only KR 2 is gone and only GD 4 is new, so just those two are written.
    // PO 3 and the second card's link are in neither the snapshot nor the list and are left alone.
    numery.Zapisz(Wykazy(), k, false);
    EXPECT_EQ(Wiersze(k), (QStringList{u"GD 4/GD4/0"_s, u"PO 3/PO3/0"_s, u"WX 1/WX1/1"_s, u"WX1:%1"_s.arg(karta1),
                                       u"WX1:%1"_s.arg(karta2)}));

    // The card the user unlinks goes, the other program's link stays; a number retyped in other letters is
    // stored as typed.
    numery.PrzyjmijZapis();
    EXPECT_FALSE(numery.CzySaZmiany());
    ZnajdzNumer(lista, u"WX 1"_s)->WyczyscKarty();
    int pozycja = -1;
    // ZmienNumer needs an index, and the sorted place of GD 4 is looked up instead of assumed.
    ZnajdzNumer(lista, u"GD 4"_s, &pozycja);
    ZmienNumer(lista, pozycja, u"gd 4"_s);
    numery.Zapisz(Wykazy(), k, false);
    EXPECT_EQ(Wiersze(k), (QStringList{u"PO 3/PO3/0"_s, u"WX 1/WX1/1"_s, u"gd 4/gd4/0"_s, u"WX1:%1"_s.arg(karta2)}));
}

TEST_P(NumeryRejKontrahentaTest, SaveInsideTheCallersTransactionIsUndoneWithIt)
{
    const int k = Kontrahent(u"Klient"_s);
    Numer(k, u"OLD 1"_s, 0);
    TQORNumeryRejKontrahenta numery;
    // Inicjuj provides an empty list to fill without reading the stored rows.
    numery.Inicjuj();
    DodajNumer(*numery.PodajNumery(), u"NEW 2"_s);
    Baza().StartTransakcji();
    numery.Zapisz(Wykazy(), k, false);
    // The save must not commit a transaction it did not start; if it did, the rollback below could
    // no longer bring OLD 1 back.
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    Baza().WycofTransakcji();
    EXPECT_EQ(Wiersze(k), QStringList{u"OLD 1/OLD1/0"_s});
}

TEST_P(NumeryRejKontrahentaTest, ShopCopyReadsTheShopsRowsWithTheShopsCardIds)
{
    // A shop's contractor is identified by both ids. The other rows share just one of them, shop 3
    // or contractor 40, and must not appear; card 78 is likewise shop 4's.
    Baza().ExecSQL(u"insert into SklepNrRej (SklepId, SklepKontrId, NrFormat, NrWpisany, WyborKart) values "
                   "(3, 40, 'WX123', 'WX 123', 1), (3, 41, 'AB1', 'AB 1', 0), (4, 40, 'ZZ1', 'ZZ 1', 0)"_s);
    Baza().ExecSQL(u"insert into SklepNrRejKarta (SklepId, SklepKontrId, NrFormat, SklepKartaId) values "
                   "(3, 40, 'WX123', 77), (4, 40, 'WX123', 78)"_s);
    TQORNumeryRejKontrahenta numery;
    EXPECT_TRUE(numery.WczytajKopieSklepu(Wykazy(), 3, 40));
    // 77 is the card's id in the shop; no card with that number is stored on this side, so it is
    // passed on as it stands.
    EXPECT_EQ(Opis(*numery.PodajNumery()), QStringList{u"WX 123[77]"_s});
    EXPECT_FALSE(numery.WczytajKopieSklepu(Wykazy(), 3, 42));
}

TEST_P(NumeryRejKontrahentaTest, ContractorRecordSavesItsNumbersWithItselfAndCountsThemAsChanges)
{
    const int karta = Karta();
    auto k = Nowy();
    k->UstawNazwa(u"Klient"_s);
    TListaNumerowRej nowe = Lista({u"WX 123", u"KR 5"});
    ZnajdzNumer(nowe, u"wx123"_s)->DodajKarte(karta);
    // With false the given list replaces the record's numbers, with true it is merged into them.
    k->UstawNumeryRej(nowe, false);
    const int id = k->Zapisz();
    EXPECT_EQ(Wiersze(id), (QStringList{u"KR 5/KR5/0"_s, u"WX 123/WX123/1"_s, u"WX123:%1"_s.arg(karta)}));

    k->Wczytaj(id);
    EXPECT_FALSE(k->CzySaZmiany());
    TListaNumerowRej numery;
    k->PobierzNumeryRej(numery);
    EXPECT_EQ(Opis(numery), (QStringList{u"KR 5"_s, u"WX 123[%1]"_s.arg(karta)}));
    EXPECT_FALSE(k->CzySaZmiany());

    // Merging keeps the numbers the list does not hold.
    k->UstawNumeryRej(Lista({u"kr 5", u"AB 1"}), true);
    EXPECT_TRUE(k->CzySaZmiany());
    k->Zapisz();
    EXPECT_EQ(Wiersze(id),
              (QStringList{u"AB 1/AB1/0"_s, u"WX 123/WX123/1"_s, u"kr 5/kr5/0"_s, u"WX123:%1"_s.arg(karta)}));

    // Numbers stored by another station after this record read its numbers are not overwritten by an
    // update that did not touch them; reading the record again reads them anew.
    k->Wczytaj(id);
    k->PobierzNumeryRej(numery);
    // The row is inserted behind the record's back, after its numbers were read, so its list still
    // has three.
    Numer(id, u"NEW 7"_s, 0);
    k->UstawNazwa(u"Klient 2"_s);
    k->Zapisz();
    // The three numbers stored before and NEW 7 make four; a save that rewrote the record's own
    // list would leave three.
    EXPECT_EQ(Liczba(u"select count(*) from NrRej where KontrId = :K"_s, {{u"K"_s, id}}), 4);
    k->Wczytaj(id);
    k->PobierzNumeryRej(numery);
    EXPECT_EQ(numery.size(), 4u);
}

} // namespace
