// The schedule entry record on both engines: defaults, reading and saving the header, shops, pairs, deleting
// and restoring, with the change registrations that send entries on to the shops.

#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/pricing/HarmWpisTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DmQORHarmWpisTest_detail
{
// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class HarmWpis : public HarmWpisTest
{
};
} // namespace DmQORHarmWpisTest_detail

using DmQORHarmWpisTest_detail::HarmWpis;

TRELVO_NA_OBU_SILNIKACH(HarmWpis);

TEST_P(HarmWpis, NowyWpisMaDomyslneWartosciRoli)
{
    for (const bool centrala : {false, true}) {
        Wykazy(centrala);
        // Taken before the entry is made, so it is a lower bound for the default start however
        // long the construction takes.
        const TDateTime przed = TDateTime::Now();
        auto w = Wpis();
        EXPECT_EQ(w->PodajTyp(), 1);
        EXPECT_EQ(w->PodajOpcje(), centrala ? u"NB"_s : QString());
        // Start and end default to one and the same moment, so a new entry spans no time until a
        // test sets its dates.
        EXPECT_EQ(w->PodajWaznyOd(), w->PodajWaznyDo());
        EXPECT_GE(w->PodajWaznyOd(), przed);
        EXPECT_TRUE(w->CzyNowy());
        EXPECT_EQ(w->PodajIloscTowarow(), 0);
        EXPECT_FALSE(w->PodajCenyBrutto().has_value());
    }
}

TEST_P(HarmWpis, OdczytIZapisNaglowka)
{
    const TDateTime od = Chwila(2024, 3, 1, 8, 0), do_ = Chwila(2024, 3, 31, 20, 0);
    // Stored values that read otherwise.
    const struct {
        int Typ, Uwzgledniony;
        const char* Opcje;
        int Typ_, Stan;
        bool N, B;
    } przypadki[] = {
        {9, 0, "bxn", 1, 0, true, true},
        {5, 2, "N", 5, 0, true, false},
        {0, 7, "", 0, 2, false, false},
        {3, 1, "b", 3, 1, false, true},
    };
    for (const auto& p : przypadki) {
        // The row is inserted directly, because the record's own setters and saving would tidy the
        // values before they could be read.
        Baza().ExecSQL(
            u"insert into HarmWpis (HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, WaznyOd, WaznyDo) "
            "values (:T, '  Wpis  ', :O, 1, :U, :Od, :Do)"_s,
            {{u"T"_s, p.Typ},
             {u"O"_s, QString::fromLatin1(p.Opcje)},
             {u"U"_s, p.Uwzgledniony},
             {u"Od"_s, od.ToQDateTime()},
             {u"Do"_s, do_.ToQDateTime()}});
        // Relies on ids growing, so that the highest one belongs to the row just inserted.
        const int id = Liczba(u"select max(HarmId) from HarmWpis"_s);
        auto w = Wpis();
        w->Wczytaj(id);
        SCOPED_TRACE(p.Typ);
        EXPECT_EQ(w->PodajTyp(), p.Typ_);
        EXPECT_EQ(w->PodajStan(), p.Stan);
        EXPECT_EQ(w->CzyDlaSklepow(), p.N);
        EXPECT_EQ(w->CzyBlokadyCen(), p.B);
        EXPECT_EQ(w->PodajNazwe(), u"Wpis"_s);
        // Saving writes the options back in the form ZakodujOpcje gives, so "bxn" does not stay in
        // the database.
        w->Zapisz();
        EXPECT_EQ(Wartosc(u"select Opcje from HarmWpis where HarmId = :Id"_s, {{u"Id"_s, id}}).toString(),
                  TDmQORHarmWpis::ZakodujOpcje(p.N, p.B));
    }
    // The text function does not replace an unknown kind with 1 as reading does; it answers with a
    // placeholder.
    EXPECT_EQ(TDmQORHarmWpis::PodajTekstTypu(9), u"???"_s);
    EXPECT_EQ(TDmQORHarmWpis::PodajTekstStanu(2), u"zakończony"_s);

    // The setters keep the other flag; names are trimmed and cut.
    auto w = Wpis();
    w->UstawDlaSklepow(true);
    w->UstawBlokadyCen(true);
    w->UstawDlaSklepow(false);
    EXPECT_EQ(w->PodajOpcje(), u"B"_s);
    w->UstawNazwe(u"  "_s + QString(50, u'x') + u" "_s);
    EXPECT_EQ(w->PodajNazwe(), QString(40, u'x'));
    // This text has 41 characters. Cutting it to 40 leaves the space at the end, so the name must
    // be trimmed after the cut as well, which leaves the 39 letters.
    w->UstawNazwe(QString(39, u'y') + u" z"_s);
    EXPECT_EQ(w->PodajNazwe(), QString(39, u'y'));
}

TEST_P(HarmWpis, ZapisaneDatyZaleznieOdRodzaju)
{
    const TDateTime od = Chwila(2024, 3, 1, 8, 0);
    // Kinds 0 and 2 keep no period of their own, so their end is saved equal to the start. For
    // kind 1 an end before the start is raised to the start. Kinds 4 and 5 lose the time of day: 1
    // March 8:00 plus 2.5 days is 3 March 20:00 and is saved as 3 March.
    const struct {
        int Typ;
        TDateTime Do, OdZapisane, DoZapisane;
    } przypadki[] = {
        {0, od + 7, od, od},
        {2, od + 7, od, od},
        {1, od - 1, od, od},
        {3, od + 2, od, od + 2},
        {4, od + 2.5, od.Date(), (od + 2.5).Date()},
        {5, od + 1, od.Date(), (od + 1).Date()},
    };
    for (const auto& p : przypadki) {
        const int id = ZapiszNowy(p.Typ, od, p.Do);
        auto w = Wpis();
        w->Wczytaj(id);
        SCOPED_TRACE(p.Typ);
        EXPECT_EQ(w->PodajWaznyOd(), p.OdZapisane);
        EXPECT_EQ(w->PodajWaznyDo(), p.DoZapisane);
        // A saved entry starts in state 0 even when its dates are long past, as they are here.
        EXPECT_EQ(w->PodajStan(), 0);
        EXPECT_TRUE(w->CzyAktywny());
    }
}

TEST_P(HarmWpis, RejestracjaZmianZOpisem)
{
    Wykazy(true);
    // The shops must exist, since reading an entry drops the ids of shops that are not in the
    // table.
    for (int s : {11, 12})
        Sklep(s);
    const int wzorzec = ZapiszNowy(4, Chwila(2024, 1, 1, 0, 0), Chwila(2024, 12, 31, 0, 0));
    auto w = Wpis();
    w->UstawWaznyOd(Chwila(2024, 3, 1, 8, 0));
    w->UstawWaznyDo(Chwila(2024, 3, 31, 20, 0));
    TMacSetOfIntegers sklepy;
    sklepy.Add(11);
    sklepy.Add(12);
    w->UstawSklepy(sklepy);
    const int id = w->Zapisz();
    // A generated entry names its pattern.
    Baza().ExecSQL(u"insert into HarmHarm (HarmId, Znaczenie, PoprzHarmId) values (:Id, 0, :W)"_s,
                   {{u"Id"_s, id}, {u"W"_s, wzorzec}});
    // The link was inserted past the record, so the entry has to be read again before it knows its
    // pattern. Only then does the next save name the pattern in its change description.
    w->Wczytaj(id);
    EXPECT_EQ(w->PodajHarmIdCyklicznego(), wzorzec);
    EXPECT_EQ(w->PodajIloscSklepow(), 2);
    w->Zapisz();
    const QStringList zmiany = ZmianyTabeli(16);
    // One change from saving the pattern and two from saving the entry, first as new (331) and
    // then as changed (332). The direct insert into HarmHarm registers none.
    ASSERT_EQ(zmiany.size(), 3);
    EXPECT_EQ(zmiany[1], u"331:%1:1/2/202403010800/202403312000"_s.arg(id));
    EXPECT_EQ(zmiany[2], u"332:%1:1/2/202403010800/202403312000/CyklHarmId:%2"_s.arg(id).arg(wzorzec));
    // The pattern is no entry of a purchase kind: turning it into one drops the link.
    w->UstawTyp(2);
    w->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from HarmHarm where HarmId = :Id"_s, {{u"Id"_s, id}}), 0);
}

TEST_P(HarmWpis, SklepyWWierszachPo250Znakow)
{
    Wykazy(true);
    TMacSetOfIntegers sklepy;
    // The ids run from 1000 to 1693, all of four digits, so with 99 separators the text has 499
    // characters and needs two rows of at most 250.
    for (int i = 0; i < 100; ++i) {
        Sklep(1000 + i * 7);
        sklepy.Add(1000 + i * 7);
    }
    auto w = Wpis();
    w->UstawSklepy(sklepy);
    const int id = w->Zapisz();
    auto q = Otworz(u"select Typ, Sciezka from Zasob where Tabela = 1021 and Id = :Id order by ZasobId"_s,
                    {{u"Id"_s, id}});
    int n = 0;
    QString razem;
    // Reading in the order of ZasobId must also be the order of the numbers in Typ, or the joined
    // text would be out of sequence.
    for (q->First(); !q->GetEof(); q->Next(), ++n) {
        const QString tekst = q->FieldByName(u"Sciezka"_s).GetAsString();
        EXPECT_EQ(q->FieldByName(u"Typ"_s).GetAsString(), u"Sklepy%1"_s.arg(n));
        EXPECT_LE(tekst.size(), 250);
        razem += tekst;
    }
    EXPECT_EQ(n, 2);
    // The separator at the seam between the rows must be kept, or the last id of one row and the
    // first of the next would run together.
    EXPECT_EQ(razem.count(u';'), 99);
    auto odczyt = Wpis();
    odczyt->Wczytaj(id);
    TMacSetOfIntegers wczytane;
    odczyt->PodajSklepy(wczytane);
    EXPECT_EQ(wczytane.Values(), sklepy.Values());

    // Head office writes the set only for an entry for chosen shops; a shop that is gone drops out on
    // reading.
    odczyt->UstawDlaSklepow(false);
    odczyt->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1021 and Id = :Id"_s, {{u"Id"_s, id}}), 0);
    // The record still holds its shops after a save that removed their rows, so turning the flag
    // back on is enough to write them again.
    odczyt->UstawDlaSklepow(true);
    odczyt->Zapisz();
    Baza().ExecSQL(u"delete from Sklep where SklepId = 1000"_s);
    odczyt->Wczytaj(id);
    EXPECT_EQ(odczyt->PodajIloscSklepow(), 99);

    // A head office whose shops keep their own databases writes the set whatever the entry's addressee.
    FWykazy->CentralaNaModemach = true;
    auto modemy = Wpis();
    modemy->Wczytaj(id);
    modemy->UstawDlaSklepow(false);
    modemy->Zapisz();
    // The 99 shops left make 494 characters, still two rows.
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1021 and Id = :Id"_s, {{u"Id"_s, id}}), 2);
}

TEST_P(HarmWpis, ParowanieWpisowPrzezPolityke)
{
    const TDateTime od = Chwila(2030, 3, 1, 8, 0);
    // The purchase entry is saved first because the sale entry needs its id to pair with.
    const int zakup = ZapiszNowy(3, od, od + 5);
    auto sprzedaz = Wpis();
    sprzedaz->UstawWaznyOd(od);
    sprzedaz->UstawWaznyDo(od + 5);
    sprzedaz->UstawDrugiHarmId(zakup);
    const int id = sprzedaz->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Polityka"_s), 1);
    const int polId = Liczba(u"select PolId from Polityka"_s);
    // Both entries carry the PolId of one shared Polityka row, which is how the pair can be found
    // from either side.
    EXPECT_EQ(Liczba(u"select count(*) from HarmWpis where PolId = :P"_s, {{u"P"_s, polId}}), 2);

    auto w = Wpis();
    w->Wczytaj(zakup);
    EXPECT_EQ(w->PodajDrugiHarmId(), id);
    const qint64 przed = Polecenia();
    // Joining two entries that already form this pair must be recognised from the reads alone.
    TDmQORHarmWpis::PolaczWpisy(Baza(), zakup, id);
    // Two reads, no write.
    EXPECT_EQ(Polecenia() - przed, 2);
    // Saving from the other side must reuse the Polityka row and not add a second one.
    w->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Polityka"_s), 1);

    // Minus one means no partner. Saving then removes the Polityka row and clears PolId in the
    // former partner too.
    w->UstawDrugiHarmId(-1);
    w->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Polityka"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from HarmWpis where PolId is not null"_s), 0);
    // A cyclic entry is never paired.
    w->UstawTyp(4);
    w->UstawDrugiHarmId(id);
    w->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Polityka"_s), 0);
}

TEST_P(HarmWpis, UsuwanieSkracaRozpoczetaPromocjeIPrzywracanie)
{
    // The offsets and the later checks use the database server's clock, so a difference from the
    // local clock cannot disturb the result.
    const TDateTime teraz = Baza().PobierzCzasSerwera();
    // TDateTime counts in days, so one second is 1/86400.
    const double sekunda = 1.0 / 86400;
    // start, end, state, kind: whether the end is cut
    const struct {
        double Od, Do;
        int Stan, Typ;
        bool Ciecie;
    } przypadki[] = {
        {-3600 * sekunda, 1, 0, 1, true},
        {30 * sekunda, 2, 0, 1, true},
        {1, 2, 0, 1, false},
        {-3, -2, 1, 3, true},
        {-3, -2, 2, 3, false},
        {-3600 * sekunda, 1, 0, 0, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Od);
        // The partner is of kind 2 for a one-off change and of kind 3 otherwise, with the same
        // dates.
        const int zakup = ZapiszNowy(p.Typ == 0 ? 2 : 3, teraz + p.Od, teraz + p.Do);
        auto w = Wpis();
        w->UstawTyp(p.Typ);
        w->UstawWaznyOd(teraz + p.Od);
        w->UstawWaznyDo(teraz + p.Do);
        w->UstawDrugiHarmId(zakup);
        const int id = w->Zapisz();
        // Saving a new entry leaves it in state 0, so the state under test has to be set in the
        // table for both entries.
        Baza().ExecSQL(u"update HarmWpis set Uwzgledniony = :U where HarmId in (:A, :B)"_s,
                       {{u"U"_s, p.Stan}, {u"A"_s, id}, {u"B"_s, zakup}});
        // Read back after saving, since saving itself may alter the end: for kind 0 it becomes the
        // start.
        const QVariant doPrzed =
            Wartosc(u"select WaznyDo from HarmWpis where HarmId = :Id"_s, {{u"Id"_s, id}});
        // Only one id is passed, yet the partner must be deleted with it.
        TDmQORHarmWpis::UsunWpis(Baza(), id, false);
        for (const int h : {id, zakup}) {
            auto odczyt = Wpis();
            odczyt->Wczytaj(h);
            EXPECT_FALSE(odczyt->CzyAktywny());
            if (p.Ciecie) {
                // A cut end lies close to the present moment. The minute of tolerance covers the
                // run time and the case that starts 30 seconds ahead.
                EXPECT_LT(std::abs(odczyt->PodajWaznyDo() - Baza().PobierzCzasSerwera()), 60 * sekunda);
            } else if (h == id) {
                EXPECT_EQ(Wartosc(u"select WaznyDo from HarmWpis where HarmId = :Id"_s, {{u"Id"_s, id}}),
                          doPrzed);
            }
        }
        const QVariant ciety = Wartosc(u"select WaznyDo from HarmWpis where HarmId = :Id"_s, {{u"Id"_s, id}});
        // Restoring starts from the partner this time, to show that the pair is followed in both
        // directions. The end that was cut is not brought back.
        TDmQORHarmWpis::PrzywrocWpis(Baza(), zakup, false);
        EXPECT_EQ(Liczba(u"select count(*) from HarmWpis where Aktywny = 1 and HarmId in (:A, :B)"_s,
                         {{u"A"_s, id}, {u"B"_s, zakup}}),
                  2);
        EXPECT_EQ(Wartosc(u"select WaznyDo from HarmWpis where HarmId = :Id"_s, {{u"Id"_s, id}}), ciety);
        const QStringList zmiany = ZmianyTabeli(16);
        // Only the last four changes are compared, because the saves above and the earlier cases
        // register theirs too. In each operation the entry that was named comes first and its
        // partner second.
        EXPECT_EQ(zmiany.mid(zmiany.size() - 4),
                  (QStringList{u"333:%1:"_s.arg(id), u"333:%1:"_s.arg(zakup), u"334:%1:"_s.arg(zakup),
                               u"334:%1:"_s.arg(id)}));
    }
    // Deleting a deleted entry or an unknown one does nothing.
    const int ile = ZmianyTabeli(16).size();
    TDmQORHarmWpis::UsunWpis(Baza(), 99999, false);
    EXPECT_EQ(ZmianyTabeli(16).size(), ile);
}

TEST_P(HarmWpis, KopiaCentraliWSklepieNieDoUsuniecia)
{
    const int id = ZapiszNowy(1, Chwila(2030, 1, 1, 0, 0), Chwila(2030, 2, 1, 0, 0));
    // A value in CentrHarmId marks the entry as a copy of one from the head office, which a shop
    // may neither delete nor restore.
    Baza().ExecSQL(u"update HarmWpis set CentrHarmId = 77 where HarmId = :Id"_s, {{u"Id"_s, id}});
    const int ile = ZmianyTabeli(16).size();
    for (const bool usun : {true, false}) {
        // Restoring needs a deleted entry. As the shop's own deletion has just been refused, the
        // row is switched off directly.
        if (!usun)
            Baza().ExecSQL(u"update HarmWpis set Aktywny = 0 where HarmId = :Id"_s, {{u"Id"_s, id}});
        try {
            usun ? TDmQORHarmWpis::UsunWpis(Baza(), id, true)
                 : TDmQORHarmWpis::PrzywrocWpis(Baza(), id, true);
            ADD_FAILURE() << "3005 expected";
        } catch (const EQORWDError& e) {
            EXPECT_EQ(e.MacCode(), 3005);
        }
        // The refusal must not leave a transaction open, or the next operation would start inside
        // it.
        EXPECT_FALSE(Baza().GetCzyWTransakcji());
    }
    EXPECT_EQ(ZmianyTabeli(16).size(), ile);
    // The zero comes from the direct update in the loop, so the refused restore has changed
    // nothing.
    EXPECT_EQ(Liczba(u"select Aktywny from HarmWpis where HarmId = :Id"_s, {{u"Id"_s, id}}), 0);
    // The head office's own database deletes it.
    TDmQORHarmWpis::PrzywrocWpis(Baza(), id, false);
    EXPECT_EQ(Liczba(u"select Aktywny from HarmWpis where HarmId = :Id"_s, {{u"Id"_s, id}}), 1);
}

TEST_P(HarmWpis, WczytanieBrakujacegoWpisu)
{
    auto w = Wpis();
    try {
        w->Wczytaj(4242);
        ADD_FAILURE();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2001);
    }
    // A failed read must leave the record new, not tied to the id that was not found.
    EXPECT_TRUE(w->CzyNowy());
}
