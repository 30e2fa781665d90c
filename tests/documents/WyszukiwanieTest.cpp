/*
 * Tests the functions that find and change documents by id: single texts, the shop's copy of a
 * document, the link between a correction and the document before it, and the exchange rates and
 * currencies attached to a document. Rows are mostly inserted by SQL, read through a function or a
 * document object, and in some tests saved again to see what form is written. An id of -1 stands
 * for none in these interfaces and becomes null in the database when currencies are written.
 */
#include "documents/DmQORDokKursy.h"
#include "documents/DmQORDokWaluty.h"
#include "documents/WyszukiwanieDokumentow.h"
#include "framework/QORWDError.h"
#include "tests/documents/DokumentTest.h"

using namespace Qt::StringLiterals;

namespace
{

class WyszukiwanieTest : public DokumentBazaTest
{
protected:
    // A shop's copy of shop 1, its contractor 50 unmapped, pointing to the document `dokId`.
    void DodajKopie(int sklepDokId, int dokId, int typ = 33)
    {
        // A negative dokId is stored as null, which makes a copy that points to no own document.
        Baza().ExecSQL(
            u"insert into SklepDok (SklepId, SklepDokId, DokId, SklepKontrId, TypDok, Podatek, NrDok) "
            "values (1, :S, :D, 50, :T, 23, 'S/1')"_s,
            {{u"S"_s, sklepDokId}, {u"D"_s, dokId < 0 ? QVariant() : QVariant(dokId)}, {u"T"_s, typ}});
    }
    // Counts the log entries of one action, which shows whether a write was recorded and not just
    // done.
    int Zmiany(int akcja)
    {
        return Liczba(u"select count(*) from Zmiana where Akcja = :A"_s, {{u"A"_s, akcja}});
    }
};

TRELVO_NA_OBU_SILNIKACH(WyszukiwanieTest);

TEST_P(WyszukiwanieTest, OneTextIsWrittenOnlyWhenItChanges)
{
    const int id = Zapisany(5);
    // Text number 1000 is refused, and blank text where none is stored is no change, so both
    // return false and write nothing.
    EXPECT_FALSE(ZapiszTekstDokumentu(Wykazy(), id, 1000, u"x"_s, true));
    EXPECT_FALSE(ZapiszTekstDokumentu(Wykazy(), id, 5, u"  "_s, true));
    // The text is trimmed before it is stored, so the same words with other outer spaces below are
    // equal to it and cause no second write.
    EXPECT_TRUE(ZapiszTekstDokumentu(Wykazy(), id, 5, u" abc "_s, true));
    EXPECT_EQ(Zmiany(406), 1);
    EXPECT_FALSE(ZapiszTekstDokumentu(Wykazy(), id, 5, u"abc  "_s, true));
    // Cleared so that the check after the next call can prove that this call set the change time
    // again.
    Baza().ExecSQL(u"update Dok set Zmiana = null where DokId = :Id"_s, {{u"Id"_s, id}});
    // An empty text deletes the row. The last argument false leaves the log alone, so the count of
    // action 406 stays at 1.
    EXPECT_TRUE(ZapiszTekstDokumentu(Wykazy(), id, 5, QString(), false));
    EXPECT_EQ(Zmiany(406), 1);
    EXPECT_EQ(Liczba(u"select count(*) from TekstDok where DokId = :Id"_s, {{u"Id"_s, id}}), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Dok where DokId = :Id and Zmiana is not null"_s, {{u"Id"_s, id}}),
              1);
    // Longer than the column: cut as the record cuts.
    EXPECT_TRUE(ZapiszTekstDokumentu(Wykazy(), id, 6, QString(300, u'y'), false));
    QString tekst;
    EXPECT_TRUE(WczytajTekstDokumentu(Wykazy(), -1, id, 6, tekst));
    EXPECT_EQ(tekst, QString(255, u'y'));
    // A document id of -1 finds nothing and also empties the output, which still held the 255
    // characters read before.
    EXPECT_FALSE(WczytajTekstDokumentu(Wykazy(), -1, -1, 6, tekst));
    EXPECT_EQ(tekst, QString());
}

TEST_P(WyszukiwanieTest, ShopCopyOfAPointerDocument)
{
    const int wskaznik = Zapisany(65);
    TReplikaDokumentu replika;
    // The last argument decides how a missing copy is reported: false gives a plain false, true
    // raises error 2044 with the document id in its description.
    EXPECT_FALSE(ZnajdzRepliceDokumentu(Wykazy(), replika, wskaznik, false));
    try {
        ZnajdzRepliceDokumentu(Wykazy(), replika, wskaznik, true);
        // Reached just when nothing was raised, so a missing exception fails the test instead of
        // passing unnoticed.
        ADD_FAILURE() << "no 2044";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2044);
        EXPECT_TRUE(e.MacDescription().contains(QString::number(wskaznik)));
    }
    DodajKopie(7, wskaznik);
    EXPECT_TRUE(ZnajdzRepliceDokumentu(Wykazy(), replika, wskaznik, false));
    EXPECT_EQ(replika.SklepId, 1);
    EXPECT_EQ(replika.SklepDokId, 7);
    EXPECT_EQ(replika.SklepKontrId, 50);
    // The shop's contractor 50 has no own counterpart, so the own id reads -1 while the shop's id
    // is still given.
    EXPECT_EQ(replika.KontrId, -1);

    auto d = Nowy();
    d->WczytajKopieSklepu(1, 7, false);
    EXPECT_TRUE(d->CzyKopiaSklepu());
    EXPECT_EQ(d->PodajKontrId(), -1);
    EXPECT_EQ(d->PodajNrDok(), u"S/1"_s);
    try {
        // Loading copy 8, which does not exist, must not leave the data of copy 7 behind: the
        // object counts as new afterwards.
        d->WczytajKopieSklepu(1, 8, false);
        ADD_FAILURE() << "no 2031";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2031);
    }
    EXPECT_TRUE(d->CzyNowy());
}

TEST_P(WyszukiwanieTest, CorrectionAndPreCorrectionTakeTheLowestActive)
{
    const int korekta = Zapisany(34);
    int przed[2];
    for (int& id : przed) {
        auto d = Nowy();
        d->UstawTypDok(35);
        // Both documents of type 35 name the same correction as their previous document, so the
        // search has two candidates and must choose.
        d->UstawPoprzedniDokId(korekta);
        id = d->Zapisz();
    }
    EXPECT_EQ(PodajOryginalKorekty(Wykazy(), true, -1, korekta), przed[0]);
    // The way back works from the second document too, although the forward search prefers the
    // first.
    EXPECT_EQ(PodajKorekteOryginalu(Wykazy(), true, -1, przed[1]), korekta);
    Baza().ExecSQL(u"update Dok set Aktywny = 0 where DokId = :Id"_s, {{u"Id"_s, przed[0]}});
    // With true the inactive document is passed over and the next lowest id is taken; with false,
    // below, inactive ones count as well.
    EXPECT_EQ(PodajOryginalKorekty(Wykazy(), true, -1, korekta), przed[1]);
    EXPECT_EQ(PodajOryginalKorekty(Wykazy(), false, -1, korekta), przed[0]);
    EXPECT_EQ(PodajOryginalKorekty(Wykazy(), true, -1, -1), -1);
    // No document names this one as its previous, so there is nothing to find.
    EXPECT_EQ(PodajOryginalKorekty(Wykazy(), true, -1, przed[1]), -1);
}

TEST(RozbierzDateITekst, SplitsADateAndAText)
{
    // Starting values that a refused text must not change. The three refusals are an empty date,
    // no semicolon, and a first part that is no date.
    TDateTime data = TDateTime::EncodeDate(2000, 1, 1);
    QString tekst = u"bez zmian"_s;
    EXPECT_FALSE(RozbierzDateITekst(data, tekst, u";FV/1"_s));
    EXPECT_FALSE(RozbierzDateITekst(data, tekst, u"2024-03-05 FV/1"_s));
    EXPECT_FALSE(RozbierzDateITekst(data, tekst, u"nie data;FV/1"_s));
    EXPECT_EQ(tekst, u"bez zmian"_s);
    // Spaces around the date are ignored, and a text of spaces alone after the semicolon is
    // accepted as empty.
    EXPECT_TRUE(RozbierzDateITekst(data, tekst, u" 20240305 ;  "_s));
    EXPECT_EQ(data, TDateTime::EncodeDate(2024, 3, 5));
    EXPECT_EQ(tekst, QString());
}

TEST_P(WyszukiwanieTest, RatesOfOneMeaningReadAndWriteAsOne)
{
    const int id = Zapisany(33);
    // Meaning 0 has two rows, with currencies 3 and 4. They are read as a single rate, the one of
    // currency 3, so three rows make two meanings.
    Baza().ExecSQL(
        u"insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data, NrTabeli) values "
        "(:Id, 0, 3, 4.12345, null, '   '), (:Id, 0, 4, 9, null, 'X'), (:Id, 1, 5, 2, :Data, ' T/1 ')"_s,
        {{u"Id"_s, id}, {u"Data"_s, TDateTime::EncodeDate(2024, 3, 5).ToQDateTime()}});
    auto d = Nowy();
    d->Wczytaj(id);
    TDmQORDokKursy* kursy = d->PodajKursy();
    EXPECT_EQ(kursy->PodajLiczbeZnaczen(), 2);
    // Indexes outside the list give neutral values and no error: meaning 0 here, and rate 1 and
    // currency -1 further down.
    EXPECT_EQ(kursy->PodajZnaczenie(-1), 0);
    EXPECT_EQ(kursy->PodajZnaczenie(2), 0);
    EXPECT_EQ(kursy->PodajWalId(0), 3);
    // The rate is rounded to four places, 4.12345 to 4.1235.
    EXPECT_EQ(kursy->PodajKurs(0), *Currency::FromString(u"4.1235"));
    EXPECT_EQ(kursy->PodajNrTabeli(1), u"T/1"_s);
    EXPECT_EQ(kursy->PodajKurs(2), Currency::FromInt(1));
    EXPECT_EQ(kursy->PodajWalId(2), -1);
    // Saving writes the rates as they were read: two rows instead of three, a table number of
    // spaces as null and T/1 without its outer spaces.
    d->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from DokKurs where DokId = :Id"_s, {{u"Id"_s, id}}), 2);
    EXPECT_EQ(Liczba(u"select count(*) from DokKurs where DokId = :Id and Znaczenie = 0 and Data is null and "
                     "NrTabeli is null and WalId = 3"_s,
                     {{u"Id"_s, id}}),
              1);
    EXPECT_EQ(Tekst(u"select NrTabeli from DokKurs where DokId = :Id and Znaczenie = 1"_s, {{u"Id"_s, id}}),
              u"T/1"_s);
}

TEST_P(WyszukiwanieTest, AShopsUnmappedCurrencyReadsMinusOneAndIsWrittenNull)
{
    DodajKopie(7, -1);
    // Maps the shop's currency 1 to the own currency 11. Its currency 2 gets no mapping, and the
    // second amount and the rate use it.
    Baza().ExecSQL(u"insert into SklepWaluta (SklepId, SklepWalId, WalId) values (1, 1, 11)"_s);
    Baza().ExecSQL(
        u"insert into SklepDokWaluta (SklepId, SklepDokId, SklepWalId, WalKwota, Kurs, DokKwota) values "
        "(1, 7, 1, 10.005, 4.5, 45.02), (1, 7, 2, 1, 1, 1)"_s);
    Baza().ExecSQL(u"insert into SklepDokKurs (SklepId, SklepDokId, Znaczenie, SklepWalId, Kurs) values "
                   "(1, 7, 0, 2, 3)"_s);
    auto d = Nowy();
    d->WczytajKopieSklepu(1, 7, false);
    EXPECT_EQ(d->PodajKursy()->PodajWalId(0), -1);
    TDmQORDokWaluty* waluty = d->PodajWaluty();
    ASSERT_EQ(waluty->PodajLiczbeWalut(), 2);
    EXPECT_EQ(waluty->PodajWalId(0), 11);
    // The amount is rounded to two places, 10.005 to 10.01.
    EXPECT_EQ(waluty->PodajWalKwote(0), *Currency::FromString(u"10.01"));
    EXPECT_EQ(waluty->PodajWalId(1), -1);
    // Written under an own document, as any rows are: the unknown currency as null, never a made-up id.
    const int id = Zapisany(33);
    // The rows read from the copy are saved under another document's id, so Zapisz takes its
    // target from the argument and not from the source.
    waluty->Zapisz(id, true);
    d->PodajKursy()->Zapisz(id, false);
    EXPECT_EQ(
        Liczba(u"select count(*) from DokWaluta where DokId = :Id and WalId is null"_s, {{u"Id"_s, id}}), 1);
    EXPECT_EQ(Liczba(u"select count(*) from DokKurs where DokId = :Id and WalId is null"_s, {{u"Id"_s, id}}),
              1);
}

} // namespace
