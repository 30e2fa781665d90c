/*
 * Checks the single database steps of the import against a real engine: stock levels, code lookup,
 * notes, till rows, payer links, loyalty accounts and person types. The fixture's helpers write
 * and read rows directly, and the tests call the step on a TQorAktual and compare its answer and
 * the stored rows. That object keeps state between calls, since the summing modes add up the
 * levels of earlier records; a test that changes the mode inside a loop therefore builds a new one
 * each time.
 */
#include "goods/DmQORMagazyn.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/SilnikBazy.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class KrokiSql : public SilnikBazy
{
protected:
    void Stan(int towId, int magId, const char* stan)
    {
        Wstaw(u"Istw"_s,
              {{u"TowId"_s, towId}, {u"MagId"_s, magId}, {u"StanMag"_s, QString::fromLatin1(stan)}}, false);
    }
    QString StanMag(int towId, int magId)
    {
        // Going through Currency makes the text independent of how an engine writes decimals. A
        // text that is no number becomes -1, which no test expects as a level.
        return Currency::FromString(Tekst(u"select StanMag from Istw where TowId = :T and MagId = :M"_s,
                                          {{u"T"_s, towId}, {u"M"_s, magId}}))
            .value_or(Currency::FromInt(-1))
            .ToShortString();
    }
    int Kontrahent(const QString& nip)
    {
        return Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"K "_s + nip}, {u"NIP"_s, nip}});
    }
};

TEST_P(KrokiSql, StockLevelsFollowTheSummingMode)
{
    // Stored 5, then two records of the goods and warehouse with 5 and 3.
    const struct {
        // In mode 0 the last record wins: 3. Mode 1 adds up the file's records and drops the
        // stored level: 5 + 3 = 8. Mode 2 adds them to the stored level: 5 + 5 + 3 = 13.
        int tryb;
        const char* wynik;
        // Whether the first record changes the row. In modes 0 and 1 it sets 5 over a stored 5, so
        // nothing changes; in mode 2 it makes 10.
        bool pierwszaZmiana;
    } przypadki[] = {{0, "3", false}, {1, "8", false}, {2, "13", true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tryb);
        opcje.UstawOpcje(u"ParSumowanieStanow"_s, QString::number(p.tryb));
        TQorAktual praca(&Baza(), &Wykazy(), obsluga, opcje);
        // A goods id of its own for each mode keeps the rows of the former modes out of the
        // result.
        const int towId = 100 + p.tryb;
        Stan(towId, 1, "5");
        EXPECT_EQ(praca.UstawStanMagazynowy(towId, 1, Currency::FromInt(5)), p.pierwszaZmiana);
        // The second record changes the level in each mode: from 5 to 3, from 5 to 8, from 10 to
        // 13.
        EXPECT_TRUE(praca.UstawStanMagazynowy(towId, 1, Currency::FromInt(3)));
        EXPECT_EQ(StanMag(towId, 1), QString::fromLatin1(p.wynik));
    }
}

TEST_P(KrokiSql, SummingOverTheFileCountsEachWarehouseOfAGoodsItemApart)
{
    opcje.UstawOpcje(u"ParSumowanieStanow"_s, u"1"_s);
    Stan(7, 1, "10");
    Stan(7, 2, "10");
    // One record lists both warehouses, a second one adds to both.
    Praca().UstawStanMagazynowy(7, 1, Currency::FromInt(2));
    // The running sum belongs to the pair of goods and warehouse. Warehouse 1 gets 2 + 1 = 3 and
    // warehouse 2 gets 4 + 1 = 5; a sum kept by goods alone would mix them. The stored 10 drops
    // out in this mode.
    Praca().UstawStanMagazynowy(7, 2, Currency::FromInt(4));
    Praca().UstawStanMagazynowy(7, 1, Currency::FromInt(1));
    Praca().UstawStanMagazynowy(7, 2, Currency::FromInt(1));
    EXPECT_EQ(StanMag(7, 1), u"3"_s);
    EXPECT_EQ(StanMag(7, 2), u"5"_s);
}

// A file's levels of a stored goods item and of a new one, whose rows its insert made known, in each summing
// mode, with the read buffer on as a batch has it and with it off: the same levels stored, the same changes
// reported, and the new goods item's first levels set without a read of its rows reaching the engine; only
// the warehouse missing from the rows known is asked of it. A record that lists a warehouse twice sums over
// its own first level too.
TEST_P(KrokiSql, LevelsSetOverTheRowsKnownFromMemoryAreTheOnesTheEngineGives)
{
    // The levels below name the warehouses as 1 and 2, so these two rows must receive those ids.
    for (const char* nazwa : {"M1", "M2"})
        Wstaw(u"Magazyn"_s, {{u"Nazwa"_s, QString::fromLatin1(nazwa)}});
    const int stary = Wstaw(u"Towar"_s, {{u"Kod"_s, u"S"_s}, {u"Nazwa"_s, u"S"_s}});
    Stan(stary, 1, "10");
    Stan(stary, 2, "10");
    using TStany = QList<std::pair<int, Currency>>;
    const auto ile = [](int n) { return Currency::FromInt(n); };
    // The third warehouse is none the database has.
    const TStany pierwszy{{1, ile(5)}, {2, ile(3)}, {3, ile(4)}};
    const TStany dalsze[] = {{{1, ile(2)}, {1, ile(1)}}, {{2, ile(1)}}};
    // Warehouse 1 gets 5, then 2 and 1 from one record; warehouse 2 gets 3, then 1. Mode 0 keeps
    // the last values, 1 and 1; mode 1 sums to 8 and 4. Mode 2 adds the sums to what was stored,
    // so the old item with 10 and 10 ends at 18 and 14, the new one, starting from zero, at 8 and
    // 4.
    const struct {
        int Tryb;
        const char* Stary;
        const char* Nowy;
    } przypadki[] = {{0, "1 1", "1 1"}, {1, "8 4", "8 4"}, {2, "18 14", "8 4"}};
    for (const auto& p : przypadki) {
        opcje.UstawOpcje(u"ParSumowanieStanow"_s, QString::number(p.Tryb));
        QStringList wyniki[2];
        // The pass without the buffer comes first and gives the results the buffered pass is
        // compared with.
        for (const bool zBuforem : {false, true}) {
            SCOPED_TRACE(testing::Message() << p.Tryb << (zBuforem ? " buffered" : ""));
            // A new object for each pass, or the sums of the former pass would be added to this
            // one's.
            TQorAktual praca(&Baza(), &Wykazy(), obsluga, opcje);
            TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
            if (zBuforem)
                polaczenie.WlaczBuforOdczytow();
            // The transaction is rolled back at the end of the pass, so the second pass meets the
            // same stored levels and can insert the goods N again.
            Baza().StartTransakcji();
            QStringList& wynik = wyniki[zBuforem];
            wynik << QString::number(praca.UstawStanyMagazynowe(stary, pierwszy));
            const int nowy = Wstaw(u"Towar"_s, {{u"Kod"_s, u"N"_s}, {u"Nazwa"_s, u"N"_s}});
            // Adds the new item's stock rows. This has to come before its levels are set, since
            // those rows are what the buffered pass knows from memory.
            DodajStanyTowaru(Baza(), nowy, Currency(), Currency(), Currency(), true);
            // The list of awaited statements is kept only around the new item's first levels, so
            // reads made for the old item or by later records do not enter the counts.
            polaczenie.SetSpisOczekiwan(true);
            wynik << QString::number(praca.UstawStanyMagazynowe(nowy, pierwszy));
            // The reads of the goods item's rows, and of one warehouse's row.
            std::pair<qint64, qint64> odczyty;
            const auto spis = polaczenie.GetSpisOczekiwan();
            for (auto i = spis.cbegin(); i != spis.cend(); ++i)
                if (i.key().contains(u"from Istw"_s))
                    (i.key().contains(u"and MagId"_s) ? odczyty.second : odczyty.first) += i.value();
            polaczenie.SetSpisOczekiwan(false);
            using TOdczyty = std::pair<qint64, qint64>;
            // Buffered, the item's rows are not read, and only warehouse 3, absent from them, is
            // asked for. Unbuffered, one read of the rows already shows that it is missing.
            EXPECT_EQ(odczyty, zBuforem ? TOdczyty(0, 1) : TOdczyty(1, 0));
            for (const TStany& stany : dalsze)
                for (const int towId : {stary, nowy})
                    wynik << QString::number(praca.UstawStanyMagazynowe(towId, stany));
            const auto poziomy = [&](int towId) { return StanMag(towId, 1) + u' ' + StanMag(towId, 2); };
            EXPECT_EQ(poziomy(stary), QString::fromLatin1(p.Stary));
            EXPECT_EQ(poziomy(nowy), QString::fromLatin1(p.Nowy));
            wynik << poziomy(stary) << poziomy(nowy);
            // Undone before the buffer is switched off, the reverse of the order at the start of
            // the pass.
            Baza().WycofTransakcji();
            if (zBuforem)
                polaczenie.WylaczBuforOdczytow();
        }
        // Compares what the calls returned as well as the levels, so a change reported differently
        // with the buffer fails even if the rows agree.
        EXPECT_EQ(wyniki[1], wyniki[0]) << p.Tryb;
    }
}

TEST_P(KrokiSql, AnEqualLevelWritesNothing)
{
    Stan(8, 1, "5");
    Wstaw(u"Istw"_s, {{u"TowId"_s, 8}, {u"MagId"_s, 2}, {u"StanMin"_s, 2}}, false);
    EXPECT_FALSE(Praca().UstawStanMagazynowy(8, 1, Currency::FromInt(5)));
    // nullopt stands for a level not given. The minimum equals the stored 2, so nothing is left to
    // write.
    EXPECT_FALSE(Praca().UstawStanyMinMax(8, 2, Currency::FromInt(2), std::nullopt));
    EXPECT_TRUE(Praca().UstawStanyMinMax(8, 2, Currency::FromInt(2), Currency::FromInt(9)));
    EXPECT_EQ(Liczba(u"select StanMax from Istw where TowId = 8 and MagId = 2"_s), 9);
    // Both levels changed: one statement writes the row (an engine may wait twice on it, preparing it first).
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    polaczenie.SetSpisOczekiwan(true);
    EXPECT_TRUE(Praca().UstawStanyMinMax(8, 2, Currency::FromInt(3), Currency::FromInt(11)));
    // The keys are statement texts, so two waits on the same update still count as one here.
    const QStringList teksty = polaczenie.GetSpisOczekiwan().keys();
    polaczenie.SetSpisOczekiwan(false);
    EXPECT_EQ(teksty.filter(QRegularExpression(u"^update Istw"_s)).size(), 1)
        << teksty.join(u" | "_s).toStdString();
    // Both levels in one number: 3 + 100 * 11 = 1103.
    EXPECT_EQ(Liczba(u"select StanMin + 100 * StanMax from Istw where TowId = 8 and MagId = 2"_s), 1103);
}

TEST_P(KrokiSql, AMainCodeIsFoundBeforeAnExtraCode)
{
    const int a = Wstaw(u"Towar"_s, {{u"Kod"_s, u"111"_s}, {u"Nazwa"_s, u"A"_s}});
    const int b = Wstaw(u"Towar"_s, {{u"Kod"_s, u"900"_s}, {u"Nazwa"_s, u"B"_s}});
    // The same code 111 is the main code of A and an extra code of B, so the lookup has to choose.
    Wstaw(u"KodDod"_s, {{u"TowId"_s, b}, {u"Kod"_s, u"111"_s}}, false);
    Wstaw(u"KodDod"_s, {{u"TowId"_s, b}, {u"Kod"_s, u"222"_s}}, false);
    int id = -1;
    QString glowny;
    // The answer tells where the code was found: 1 for a main code, 2 for an extra one, 0 for
    // none.
    EXPECT_EQ(Praca().ZnajdzTowarPoKodzie(u"111"_s, id, glowny), 1);
    EXPECT_EQ(id, a);
    EXPECT_EQ(glowny, u"111"_s);
    EXPECT_EQ(Praca().ZnajdzTowarPoKodzie(u"222"_s, id, glowny), 2);
    EXPECT_EQ(id, b);
    // Found by an extra code, the item is still reported with its main code, 900 and not 222.
    EXPECT_EQ(glowny, u"900"_s);
    EXPECT_EQ(Praca().ZnajdzTowarPoKodzie(u"333"_s, id, glowny), 0);
}

TEST_P(KrokiSql, NotesRowsAreReplacedAndKeepTheirText)
{
    // The quote and the semicolon must arrive as plain text; pasted into a statement, they would
    // end the literal and begin another command.
    const QString tekst = u"Chleb 'Wiejski'; drop table Towar"_s;
    Praca().ZapiszNotatkeTowaru(5, u"stary"_s, 135);
    Praca().ZapiszNotatkeTowaru(5, tekst, 135);
    EXPECT_EQ(Praca().PodajNotatkeTowaru(5, 135), tekst);
    // The second write under the same goods and number replaces the first, so one row remains.
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where TowId = 5"_s), 1);
    // The number parts the notes of one item: the text under 135 does not appear under 136.
    EXPECT_EQ(Praca().PodajNotatkeTowaru(5, 136), QString());
}

TEST_P(KrokiSql, TillRowsCountUnlessMarkedMinusOne)
{
    Wstaw(u"KasTow"_s, {{u"KasaId"_s, 1}, {u"TowId"_s, 3}, {u"FlagaExp"_s, -1}}, false);
    // A row marked -1 does not make the item sent. One row with another flag is enough, even while
    // the marked one is still there.
    EXPECT_FALSE(Praca().CzyTowarWyslanyNaKase(3));
    Wstaw(u"KasTow"_s, {{u"KasaId"_s, 2}, {u"TowId"_s, 3}, {u"FlagaExp"_s, 0}}, false);
    EXPECT_TRUE(Praca().CzyTowarWyslanyNaKase(3));
}

TEST_P(KrokiSql, PayerLinksOfBothKindsLiveSideBySide)
{
    const int k = Kontrahent(u"111"_s);
    const int odbiorca = Kontrahent(u"222"_s);
    const int platnikO = Kontrahent(u"PL 333"_s);
    const int platnikD = Kontrahent(QString());
    // Natural persons' NIPs are written as stored, for a user without right 268 as well.
    Baza().ExecSQL(u"update Kontrahent set Osoba = 1 where KontrId in (:A, :B)"_s,
                   {{u"A"_s, platnikO}, {u"B"_s, odbiorca}});
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 268"_s,
                   {{u"U"_s, Baza().GetUzId()}});
    // The right was deleted directly in the table, so the user's data is refreshed before the
    // links are written and read.
    Baza().OdswiezDaneUzytkownika(false);
    TQorAktual& p = Praca();
    // k gets one payer of kind O and another of kind D; odbiorca shares the payer of kind O, so
    // that payer has two contractors.
    p.DodajPowiazaniePlatnika(k, platnikO, u'O');
    p.DodajPowiazaniePlatnika(odbiorca, platnikO, u'O');
    p.DodajPowiazaniePlatnika(k, platnikD, u'D');
    const TQorAktual::TPlatnicy oba = p.PodajPlatnikow(k);
    EXPECT_EQ(oba.Odbiorcy, platnikO);
    EXPECT_EQ(oba.Dostawcy, platnikD);
    // 2 asks for the payer linked as O. For 1 the text is empty, the payer linked as D having been
    // stored with an empty NIP.
    EXPECT_EQ(p.PodajNIPPlatnika(k, 2), u"PL 333"_s);
    EXPECT_EQ(p.PodajNIPPlatnika(k, 1), QString());
    EXPECT_EQ(p.PodajNIPyKontrahentowPlatnika(platnikO, u'O'), (QStringList{u"111"_s, u"222"_s}));
    TMacSetOfIntegers kontrahenci;
    p.PodajKontrahentowPlatnika(kontrahenci, platnikO, u'O');
    EXPECT_EQ(kontrahenci.GetCount(), 2);
    // Removes one link, given by kind, payer and contractor. The link of kind D from the same
    // contractor has to survive.
    p.UsunPowiazaniePlatnika(u'O', platnikO, k);
    EXPECT_EQ(p.PodajPlatnikow(k).Odbiorcy, std::nullopt);
    EXPECT_EQ(p.PodajPlatnikow(k).Dostawcy, platnikD);

    Wstaw(u"Zasob"_s, {{u"Tabela"_s, 1096}, {u"Id"_s, odbiorca + 100}, {u"Typ"_s, u"O"_s}});
    // A link row that names no payer gives -1, unlike nullopt, which means there is no link. The
    // id lies 100 above the last recipient's, away from the contractors added above.
    EXPECT_EQ(p.PodajPlatnikow(odbiorca + 100).Odbiorcy, -1);
}

TEST_P(KrokiSql, ANewLoyaltyAccountIsLinkedToTheCardsOldOne)
{
    const int stare = Wstaw(u"KontoLoj"_s, {{u"KontrId"_s, 1}});
    Wstaw(u"KartaLoj"_s, {{u"KontoId"_s, stare}, {u"KodKarty"_s, u"12'3"_s}});
    // The apostrophe in the card code has to be matched as text. The repeated call must not add a
    // second link, and the unknown card 999 must add none, so one row remains.
    Praca().PowiazKontoLojalnosciowe(u"12'3"_s, 50);
    Praca().PowiazKontoLojalnosciowe(u"12'3"_s, 50);
    Praca().PowiazKontoLojalnosciowe(u"999"_s, 51);
    EXPECT_EQ(Liczba(u"select count(*) from PowKontLoj"_s), 1);
    EXPECT_EQ(Liczba(u"select StareKontoId from PowKontLoj where NoweKontoId = 50"_s), stare);
}

TEST_P(KrokiSql, APersonTypeExistsOrNot)
{
    const int typ = Wstaw(u"TypOs"_s, {{u"Nazwa"_s, u"Klient"_s}});
    EXPECT_TRUE(Praca().CzyIstniejeTypOsoby(typ));
    // The type was inserted last, so the next id is not in use.
    EXPECT_FALSE(Praca().CzyIstniejeTypOsoby(typ + 1));
    // Without a database the question is answered with false rather than failing on the null
    // pointer.
    TQorAktual bezBazy(nullptr, nullptr, obsluga, opcje);
    EXPECT_FALSE(bezBazy.CzyIstniejeTypOsoby(typ));
}

// Instantiates the parameterised tests of this suite; without it their bodies would not run.
TRELVO_NA_OBU_SILNIKACH(KrokiSql);

} // namespace
